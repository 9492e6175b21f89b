#pragma once
// The line grid of the stock documents (transfer, costing, assembling, job estimate): 199 item
// lines of code, name, quantity, unit, unit value, total and a hidden barcode, typed through
// floating editors over the current line (ui::EditorBaris):
// - the code editor `tkode`: Enter looks the key up by the item key rule (shorter than the
//   'barcode' setting: a code, else a barcode), refuses an inactive item, fills the line at the
//   item's average cost; an empty or unknown key opens the item picker;
// - the quantity editor `txtjumlah`: Enter prices the line by its unit (`tunit`); what is typed
//   re-totals the line at once, as a typed unit value does;
// - the unit editor `Text1` with its list `List1` (Down opens it): Enter runs the stock check
//   (`cek_stok`) when the document has one; a unit clicked with the mouse is priced unchecked;
// - the value editor `jual`: Enter commits the line and moves on (`posisi`);
// - "X" (`tombol`) removes the current line.
// What a document states differently is an option (Opsi), not a copy of this grid. The total of
// the lines is announced through totalBerubah (`htotal`).
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QWidget>

#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mutasi.h"
#include "masterdata/windows/Dbarang3.h"
#include "stock/costing.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace selvantar {

namespace ui {
class EditorBaris;
}

class GridStok : public QWidget {
    Q_OBJECT
public:
    // KHpp (hidden): the item's average cost the line was priced from, for the save to compare.
    enum Kolom { KNo, KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KBarcode, KHpp, JumlahKolom };
    static constexpr int barisMaks = 199;

    struct Opsi {
        Dbarang3::Pilih pilih = Dbarang3::Pilih::Mutasi;  // the picker's pick kind
        // The location whose stock Enter on the unit checks the line against, asked at each
        // check; unset: no check (the line is priced by its unit).
        std::function<std::optional<kartu::Lokasi>()> lokasiStok;
        // How that check reads the request: rounded to whole small units, or as typed.
        mutasi::Permintaan permintaan = mutasi::Permintaan::Bulat;
        // Pricing by unit finds the item by the fixed 13-character key rule, not by its code.
        bool kunci13 = false;
        // Enter on the unit, after a passed check, also commits the line (a refused line stays
        // in its editors, reset, for the quantity to be typed again).
        bool satuanMenerima = false;
        // An assembling's finished item, asked at each line: no line starts before it is
        // chosen, and no line names it (typed or picked).
        std::function<QString()> kodeProduk;
        // The item picker opened from an empty code box offers "Isi Baru" (a new item).
        bool isiBaruBilaKosong = false;
        // Who is logged in: the picker's cashier columns and "Isi Baru"'s item window follow it.
        Sesi* sesi = nullptr;
        // Costing and assembling: lines leave at their items' average cost. Enter on a unit value
        // typed over it is refused (costing::periksaBarisKeluar), and every line's total is the
        // value the save posts (costing::nilaiKeluar), not quantity × the rounded value shown.
        bool keluarHpp = false;
    };

    GridStok(const QSqlDatabase& db, const Opsi& opsi, QWidget* induk = nullptr);

    // A new document: the lines emptied, the editors over line 1, the total announced.
    void baru();
    // Lines written from outside (a copied document): each the cells of columns KKode to
    // KBarcode, and KHpp when given. Earlier lines are emptied, the editors hidden until a row is clicked, the total
    // announced.
    void isi(const QVector<QStringList>& baris);
    // The same from document lines: quantities as plain numbers, values in "Standard".
    void isi(const QVector<costing::Baris>& baris);
    // A saved document's lines as stored, their totals kept as they were posted (nothing is
    // worked out again until the next document).
    void isiTersimpan(const QVector<costing::Baris>& baris);
    // The lines as the document saves them, each with the average cost it was priced from.
    QVector<costing::Baris> baris() const;
    // True when every line's quantity and unit value read as numbers; otherwise says so (a
    // cell left with "-" or emptied would be saved as 0).
    bool angkaTerbaca();
    // The sum of column 6 over the lines, announced as "Standard" text; with keluarHpp each
    // line's column 6 is first the value the save would post.
    void htotal();
    double total() const;
    // Commits the edited line and moves the editors to the next.
    void posisi();
    // Prices the edited line by its unit at the item's average cost.
    void tunit();
    // The stock check of the edited line (Enter on the unit).
    void cek_stok();

    int jumlahBaris() const;
    int barisAktif() const;
    // What the document's other lines of that item ask of the stock, in small units.
    double dimintaBarisLain(const barang::Barang& b) const;
    // A cell; `baris` counts lines from 1.
    QString sel(int baris, int kolom) const;
    // A line's quantity, read as its quantity box reads it (angka::bacaKuantitas).
    double jumlah(int baris, bool* terbaca = nullptr) const;
    ui::EditorBaris* editor() const { return editor_; }
    // The editors and the list that keep their own Enter (for the window's Enter-as-Tab).
    QList<QWidget*> kotakBaris() const;

    QTableWidget* flexgrid;
    QLineEdit* tkode;
    QLineEdit* txtjumlah;
    QLineEdit* Text1;
    QListWidget* List1;
    QLineEdit* jual;
    QPushButton* tombol;

signals:
    void totalBerubah(const QString& teks);
    // "/" in the empty code box: the lines are done, the window's save comes next.
    void barisSelesai();

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    QString kodeProduk() const;
    void enterKode();
    void bukaPemilih(bool isiBaru);
    void enterHarga();
    void bukaDaftarSatuan();
    void pilihSatuan(bool periksa);
    // A letter typed in the unit box: the item's unit that the letters typed so far begin, if any.
    void ketikSatuan(const QString& huruf);
    void isiDaftarSatuan();
    std::optional<barang::Barang> barangBaris() const;
    // Column 6 of the edited line: its quantity × unit cost cells (costing::nilaiBaris).
    void tulisTotalBaris();
    // After a typed quantity or cost: the line's total and the document's.
    void hitungUlangBaris();
    void tulis(int kolom, const QString& teks);
    void isiSel(const QVector<QStringList>& baris);
    // keluarHpp: column 6 of every line from costing::nilaiKeluar.
    void tulisNilaiKeluar();
    // keluarHpp: a unit value typed over the average cost is said and put back.
    bool hargaDiterima();

    QSqlDatabase db_;
    Opsi opsi_;
    int panjangBarcode_ = 0;
    bool barisTerakhirDiterima_ = false;  // line 199 was committed: the grid is full
    bool tersimpan_ = false;              // the lines are a saved document's, as stored
    QString satuanDiketik_;               // letters typed in the unit box since it was entered
    ui::EditorBaris* editor_;
};

}  // namespace selvantar
