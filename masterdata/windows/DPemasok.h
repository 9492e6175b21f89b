#pragma once
// "Daftar Pemasok": the active suppliers with their address panel, search by code or name,
// entry of a new supplier, edit, delete, the list of inactive suppliers, the spreadsheet export
// and the check for repeated codes. It is also the first-time setup wizard's supplier step:
// the wizard shows "Lanjut" (`Command6`) and disables "Mulai cari", "Refresh", "Hapus" and
// "Edit" by name; "Lanjut", and closing the list when "Lanjut" is shown, emit
// `langkahSetupSelesai()` for the wizard's checklist.
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/pemasok.h"
#include "platform/spreadsheet/lembar.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class IsiPemasok;
class ModelDaftar;
class PMSTA;

class DPemasok : public QWidget {
    Q_OBJECT
public:
    // `sesi` may be null (no login state: the setup wizard is then taken as not running); the
    // list clears its `setup` switch when it closes during the wizard.
    DPemasok(const QSqlDatabase& db, Sesi* sesi, QWidget* induk = nullptr);

    // Reload with every active supplier; the first becomes the current row.
    void isi_data();
    // The same reload after an Update.
    void isi_data2();
    // Headers and widths of the grid.
    void tampil();
    // Search by code, by name (the search text, trimmed).
    void cari();
    void cari2();

    // The supplier of the current row, if any.
    const pemasok::Pemasok* pemasokKini() const;

    // The worksheet the export writes: title, the twelve headings and one row per supplier with
    // its open payables (`sisaHutang`, by code as listed), with the automatic format or not.
    static platform::lembar::Lembar lembarEkspor(const QVector<pemasok::Pemasok>& daftar,
                                                 const QHash<QString, double>& sisaHutang, bool formatOtomatis);

    QLabel* Label1;  // title "Daftar Pemasok"; a double click shows the repeated-code check
    QTableView* flexgrid;
    QGroupBox* Frame1;  // "Data Alamat "
    QLineEdit* txtalamat;
    QLineEdit* txtkota;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QLineEdit* txtemail;
    QLineEdit* txtkodepos;
    QGroupBox* Frame2;  // "Pencarian Data"
    QLineEdit* Text1;
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* Command3;  // "Refresh"
    QPushButton* Command1;  // "Isi baru"
    QPushButton* cmdkoreksi;  // "Edit"
    QPushButton* cmdhapus;    // "Hapus"
    QPushButton* cmdkeluar;   // " Pemasok Tidak Aktif"
    QPushButton* Command10;   // "Export Ke Excel"
    QPushButton* Command4;    // "Keluar"
    QPushButton* Command6;    // "Lanjut"
    QPushButton* Command5;    // "Cek Data Double"
    QLabel* Label10;

    // The entry window this list opened, if it is open.
    IsiPemasok* isian() const;
    PMSTA* tidakAktif() const;

signals:
    void langkahSetupSelesai();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void muat(QVector<pemasok::Pemasok> daftar, int batasArsir, int barisKini = 0);
    void cariDengan(pemasok::Cari cara);
    void tampilkanAlamat();
    IsiPemasok* bukaIsian();
    void tampilkanDiri();
    void isiBaru();
    void koreksi();
    void hapus();
    void bukaTidakAktif();
    void ekspor();
    void cekDataDouble();
    void aturanSetupSaatTutup();

    QSqlDatabase db_;
    Sesi* sesi_;
    QPointer<QWidget> utama_;  // the main window, parent of the wizard's closing page
    ModelDaftar* model_;
    QVector<pemasok::Pemasok> daftar_;
    QPointer<IsiPemasok> isian_;
    QPointer<PMSTA> tidakAktif_;
};

}  // namespace selvantar
