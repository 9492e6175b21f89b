#pragma once
// The line rule of a document grid: lines 1..jumlah_baris are filled without gaps, and
// baris_aktif is the row the line editors and pickers write into. Each document window keeps
// its own AturanBaris.
class QAbstractButton;
class QTableWidget;

namespace selvantar::ui {

class AturanBaris {
public:
    // New or cleared document.
    void mulaiBaru()
    {
        barisAktif_ = 1;
        jumlahBaris_ = 0;
    }

    // A saved document or a list loaded with this many lines.
    void muat(int jumlah)
    {
        jumlahBaris_ = jumlah;
        barisAktif_ = 1;
    }

    struct Pilihan {
        int baris;        // the row that becomes current (1-based)
        bool bolehHapus;  // the remove-line button's state
    };

    // The user selects row r (1-based): beyond the first empty line moves back to it.
    Pilihan pilih(int r)
    {
        if (r > jumlahBaris_ + 1) {
            barisAktif_ = jumlahBaris_ + 1;
            return {barisAktif_, false};
        }
        barisAktif_ = r;
        return {barisAktif_, bolehHapus(r)};
    }

    // The remove-line button's state on row r (1-based, at most the first empty row).
    bool bolehHapus(int r) const { return r <= jumlahBaris_ || hapusDariBarisKosong_; }

    // "X" on the first empty row takes the line recorded last (the hand journal's way); by
    // default it is disabled there.
    void setHapusDariBarisKosong(bool boleh) { hapusDariBarisKosong_ = boleh; }

    // A line editor or picker filled row baris_aktif.
    void barisDitulis()
    {
        if (jumlahBaris_ < barisAktif_)
            ++jumlahBaris_;
    }

    // The line under the current row was deleted (on the first empty row: the last line). The
    // current row stays, unless it would then lie past the first empty row.
    void barisDihapus()
    {
        if (jumlahBaris_ > 0)
            --jumlahBaris_;
        if (barisAktif_ > jumlahBaris_ + 1)
            barisAktif_ = jumlahBaris_ + 1;
    }

    int barisAktif() const { return barisAktif_; }
    int jumlahBaris() const { return jumlahBaris_; }

private:
    int barisAktif_ = 1;
    int jumlahBaris_ = 0;
    bool hapusDariBarisKosong_ = false;
};

// Applies the rule to a grid whose row 0 is the first line: a click past the first empty line
// moves back to it and the remove-line button follows the rule.
void ikatGrid(QTableWidget* grid, QAbstractButton* tombolHapus, AturanBaris* aturan);

}  // namespace selvantar::ui
