#pragma once
// "Transaksi Kas-Bank": money received into or paid out of the company's cash (page `Frame1`) or
// one of its banks (page `Frame1b`), spread over counter-accounts typed into a line grid. One
// page shows at a time, chosen in `Combo1`; the two are twins built from one description and
// differ only in the bank fields and the row at which the grid starts to scroll. "Simpan" writes
// the book entry, the journal and, for a payment charged to a job, the job's cost, in one save.
#include <memory>
#include <QSqlDatabase>
#include <QWidget>

#include "cashbank/transaksi.h"
#include "core/sesi.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace selvantar {

namespace ui {
class AturanBaris;
class EditorBaris;
}  // namespace ui

class Tkas : public QWidget {
    Q_OBJECT
public:
    Tkas(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
    ~Tkas() override;

    // The cash page set up afresh: the grid emptied, "Kas Masuk", new numbers, "Simpan" enabled.
    void bersihkan_kas();
    void siapkan_kas();
    // The same for the bank page, its bank emptied.
    void bersihkan_bank();
    void siapkan_bank();
    // The bank of the code typed in `txtkodeb`; not found: code and name emptied, picker opened.
    void cari_bank();

    // The line state of each page's grid.
    const ui::AturanBaris& aturanKas() const;
    const ui::AturanBaris& aturanBank() const;
    // The text of a grid cell; `baris` counts lines from 1, `kolom` as headed (0 "No." .. 3 "Jumlah").
    QString sel(const QTableWidget* grid, int baris, int kolom) const;

    // Colours of a page: a receipt's and a payment's.
    static QColor warnaMasuk();
    static QColor warnaKeluar();

    QComboBox* Combo1;  // "Transaksi Kas" / "Transaksi Bank"

    // Cash page.
    QGroupBox* Frame1;
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text2;  // the date as text
    QLineEdit* txtref;
    QLineEdit* txtket;
    QGroupBox* Frame2;
    QRadioButton* Option1;  // "Kas Masuk"
    QRadioButton* Option2;  // "Kas Keluar"
    QTableWidget* flexgrid;
    QLineEdit* tkode;
    QLineEdit* txtjumlah;
    QPushButton* tombol;  // "X"
    QLineEdit* txttotal;
    QGroupBox* Frame3;  // "Job Costing"
    QCheckBox* Check1;
    QComboBox* Combo2;
    QPushButton* Command9;  // "Pilih": the job picker
    QLineEdit* Text1;       // job code
    QLineEdit* txtKerja;    // job name
    QLineEdit* txtGroup;    // job group, hidden
    QLineEdit* txtnomor1;   // JC number
    QPushButton* cmdsimpan;
    QPushButton* Command2;  // "Transaksi Baru"
    QPushButton* Command1;  // "Cetak"
    QPushButton* cmdkeluar;
    QGroupBox* Frame5;      // "Cetak ": the print frame, hidden until "Cetak"
    QRadioButton* Option4;  // "Validasi"
    QRadioButton* Option3;  // "Tanda Terima"
    QPushButton* Command5;  // "Cetak"
    QPushButton* Command6;  // "Batal"

    // Bank page.
    QGroupBox* Frame1b;
    QLineEdit* txtnomorb;
    QDateEdit* DTPicker1b;
    QLineEdit* Text2b;
    QLineEdit* txtrefb;
    QLineEdit* txtketb;
    QGroupBox* Frame2b;
    QRadioButton* Optbank1;  // "Bank Masuk"
    QRadioButton* Optbank2;  // "Bank Keluar"
    QLineEdit* txtkodeb;
    QLineEdit* txtnamab;
    QLineEdit* txtrekb;
    QPushButton* Command3b;  // "q": the bank picker
    QTableWidget* flexgridb;
    QLineEdit* tkodeb;
    QLineEdit* txtjumlahb;
    QPushButton* tombolb;
    QLineEdit* txttotalb;
    QGroupBox* Frame7;
    QCheckBox* Check2;
    QComboBox* Combo3;
    QPushButton* Command10;
    QLineEdit* Text3;
    QLineEdit* txtkerja1;
    QLineEdit* TxtGroup1;
    QLineEdit* txtnomor2;
    QPushButton* cmdsimpanb;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* cmdkeluarb;
    QGroupBox* Frame6;
    QRadioButton* Option5;  // "Validasi"
    QRadioButton* Option6;  // "Tanda Terima"
    QPushButton* Command8;  // "Cetak"
    QPushButton* Command7;  // "Batal"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    struct Halaman;

    Halaman buatHalaman(kasbank::Buku buku);
    void ikatHalaman(Halaman& h);
    void pilihJenis();
    void aturArah(Halaman& h);
    void aturJob(Halaman& h);
    void isiJob(Halaman& h, const QString& kode);
    void tampilkanJob(Halaman& h, const QString& kode, const QString& nama, const QString& grup);
    void pilihJob(Halaman& h);
    void isiNomor(Halaman& h);
    void isi_nomor_jc();
    void tulisNomorJc(const QString& jc);
    void bersihkan(Halaman& h);
    void enterAkun(Halaman& h);
    void akunDipilih(Halaman& h, const QString& perkiraan, const QString& nama);
    void enterJumlah(Halaman& h);
    void hitungTotal(Halaman& h);
    void pilihBank();
    void tampilkanBank(const QString& kode, const QString& nama, const QString& noRek);
    void simpan(Halaman& h);
    void tampilkanTersimpan(Halaman& h, const kasbank::HasilTransaksi& hasil);
    void tampilCetak(Halaman& h);
    void cetak(Halaman& h);

    QSqlDatabase db_;
    Sesi sesi_;
    bool jobcosting_ = false;  // the job-costing switch
    std::unique_ptr<Halaman> kas_;
    std::unique_ptr<Halaman> bank_;
};

}  // namespace selvantar
