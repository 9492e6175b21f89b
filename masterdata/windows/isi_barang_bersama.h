#pragma once
// What "Isi Data Barang" (a new item) and "Koreksi Data Barang" (an item's edit) share: the
// item's linking accounts with their pickers, the supplier's code, the units and conversion with
// the conversion check before a save, the rows of their grid, and leaving for the item list. Each
// window creates, lays out and reads the rest itself.
#include <QLineEdit>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/windows/DPemasok2.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace selvantar {

namespace kendali {
struct BarisIsian;
}

// An item's own selling prices and its quantity take typing only from a user the save lets
// change them (barang::koreksi, barang::perbaruiEtalase): the prices need the price window's
// rights (12 and 59), the quantity the stock adjustment's (26). `terbuka` opens them all (a new
// item's data); so does a window made without a login.
void kunciSesuaiHak(const Sesi& sesi, std::initializer_list<QLineEdit*> harga, QLineEdit* jumlah,
                    bool terbuka = false);

class IsianBarang : public QWidget {
    Q_OBJECT
public:
    // The linking accounts, each a number and a description (read-only) and a picker button.
    QLineEdit* pbarang;
    QLineEdit* pb;
    QPushButton* Command2;  // inventory account
    QLineEdit* ppendapatan;
    QLineEdit* pp;
    QPushButton* Command3;  // revenue account
    QLineEdit* phpp;
    QLineEdit* ph;
    QPushButton* Command4;  // cost-of-goods-sold account
    QLineEdit* txtKdPemasok;
    // "Satuan" and "Konversi": 1 big2 = konversi normal2, big2 and normal2 copying big1 and normal1.
    QLineEdit* normal1;
    QLineEdit* big1;
    QLineEdit* big2;
    QLineEdit* konversi;
    QLineEdit* normal2;
    // "BKP" / "NON-BKP" (the item's `ppn` flag): whether its goods carry VAT on a sales invoice.
    QRadioButton* OptionBKP;
    QRadioButton* OptionNONBKP;

protected:
    IsianBarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk);

    // Creates the account rows and the supplier's code box. An account number may be typed into
    // its box (Enter takes it, see pilihAkun); the names and the supplier's code are reached by
    // click only. Enter on an account button opens its picker as a click does; after a pick the
    // focus moves to the next account's number box, and after the last to `setelahHpp`. The
    // window puts each number box before its button in the tab order.
    void buatAkun(QWidget* setelahHpp);
    // Where the focus goes after the HPP pick, for a window whose box is made after the accounts.
    void aturSetelahHpp(QWidget* setelahHpp) { setelahHpp_ = setelahHpp; }
    // Creates the unit boxes in their two frames and lays them out.
    void buatSatuan(QGroupBox* satuan, QGroupBox* konversi);
    // The three account rows of the grid.
    void susunAkun(kendali::BarisIsian& isian);
    // Creates the "BKP" / "NON-BKP" choice in a row "PPN" of the grid, "BKP" chosen; the arrow
    // keys move between the two.
    void susunBkp(kendali::BarisIsian& isian);
    void pilihBkp(bool bkp);
    // Fills the three accounts with those a new item is given (barang::akunUsulan).
    void isiAkunUsulan();
    // False after saying which account box is empty, with the focus on it.
    bool akunTerisi();

    // The accounts and the supplier's code, into the fields of those names of a new item or an
    // item's edit.
    template <class Isian>
    void tulisAkun(Isian& b) const
    {
        b.perkiraanBarang = pbarang->text();
        b.deskripsiBarang = pb->text();
        b.perkiraanPendapatan = ppendapatan->text();
        b.deskripsiPendapatan = pp->text();
        b.perkiraanHpp = phpp->text();
        b.deskripsiHpp = ph->text();
        b.kdPemasok = txtKdPemasok->text();
    }

    // Opens the supplier picker for this kind of item window; the pick fills the supplier's code
    // and `nama`, and the focus moves to `setelah` when one is given.
    void pilihPemasok(DPemasok2::Pilih untuk, QLineEdit* nama, QWidget* setelah = nullptr);

    // The conversion check before a save: false after saying the refusal, with the focus on the
    // box to correct.
    bool konversiDiterima(double nilai, const QString& nunit, const QString& bunit);

    // "Keluar" (and Esc): the item list comes forward.
    void keluar();

    QSqlDatabase db_;
    Sesi sesi_;

private:
    // Opens the account picker for one of the three accounts; an account number typed into its
    // box is taken at once when the list holds it, said otherwise.
    void pilihAkun(int jenis, const QString& diketik = {});

    QWidget* setelahHpp_ = nullptr;
};

}  // namespace selvantar
