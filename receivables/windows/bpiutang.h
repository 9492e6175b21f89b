#pragma once
// "Penerimaan Piutang": money received from a customer set against the customer's open
// receivables. The page "Pembayaran Piutang" (`Frame1`) lists the receivables of the customer
// picked, takes the amount received against each in the editor `bayar` over column 4, and saves
// the receipt by cash, bank or giro in one save (pelunasan::simpan); a double click on a listed
// receivable changes its instalment term (`FrameEditJK`). The page "Transaksi Piutang"
// (`Frame1p`) enters a receivable by hand. `Combo1` switches pages, `Combo2` chooses the way of
// payment of the page shown; the bank chosen is kept by this window.
#include <memory>
#include <optional>
#include <QSqlDatabase>
#include <QWidget>

#include "cashbank/bayar_giro.h"
#include "core/sesi.h"
#include "receivables/pelunasan.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace selvantar {

class BankDokumen;
class HalamanManual;

namespace ui {
class EditorBaris;
}

class bpiutang : public QWidget {
    Q_OBJECT
public:
    // Columns of the receipt grid.
    enum Kolom { KTanggal, KRef, KKet, KPiutang, KBayar, KSisa, KNomor, KWaktu, KAngsKe, KPotongan, JumlahKolom };

    bpiutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
    ~bpiutang() override;

    // The receipt page set up: line 1, no lines, today's date, a new RY number, its headers,
    // 200 rows, "Cetak" off.
    void siapkan_bayar();
    // A new receipt: the page emptied (the date kept), "Kas", a new RY number, "Simpan" on.
    void bersihkan_bayar();

    // Lines loaded and the editor's row.
    int jumlahBaris() const;
    int barisAktif() const;
    // The text of a grid cell; `baris` counts lines from 1.
    QString sel(int baris, int kolom) const;
    // The bank this window keeps.
    const bank::Databank& bankDipilih() const;

    QComboBox* Combo1;  // "Jenis Transaksi"
    QComboBox* Combo2;  // "Cara Bayar"
    QGroupBox* Frame12;
    QLineEdit* Text6;       // the bank's name
    QPushButton* Command1;  // "q": the bank picker again
    QRadioButton* optbaru;  // hidden flag
    QLineEdit* Text7;       // hidden: a received giro's register number
    QLineEdit* Text1;       // takes the focus when the editor leaves the grid
    QCheckBox* Check1;      // hidden flags: the grid layouts were set once
    QCheckBox* Check2;

    QGroupBox* Frame1;  // "Isi Penerimaan Piutang"
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text5;  // hidden: the date as text
    QLineEdit* txtkode;
    QPushButton* Command2;  // "q": the customer picker
    QLineEdit* txtnama;
    QLineEdit* txtket;
    QTableWidget* flexgrid;
    QLineEdit* bayar;
    QGroupBox* Frame3;
    QLineEdit* tpiutang;
    QLineEdit* tbayar;
    QLineEdit* spiutang;
    QGroupBox* Frame2;  // never shown: Combo2 chooses
    QRadioButton* optkas;
    QRadioButton* optbank;
    QRadioButton* optbg;
    QGroupBox* Frame5;  // "Mencari data"
    QLineEdit* sKet;
    QPushButton* Command7;  // "Mulai cari"
    QPushButton* Command8;  // "Refresh"
    QPushButton* cmdsimpan;
    QPushButton* Command5;  // "Transaksi Baru"
    QPushButton* Command6;  // "Cetak"
    QPushButton* Command9;  // "Buku Bantu"
    QPushButton* Command10;  // "Histori Bayar"
    QPushButton* Command13;  // "Reminder"
    QPushButton* cmdkeluar;

    // The instalment-term edit over the receipt grid.
    QGroupBox* FrameEditJK;
    QLabel* lblUbahJangka;  // "Ubah Jangka Waktu Angsuran"
    QLabel* lblJangkaWaktu;
    QLineEdit* txtJk;
    QLabel* lblNoJK;  // hidden: the receivable's number
    QPushButton* cmdUpdateJK;
    QPushButton* ComKeluar;

    // The receivable page, its controls named as the page names them (txtnomorp, flexgridp, ...).
    HalamanManual* Frame1p;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void gantiHalaman();
    void pilihCara(int posisi);
    void pilihKas();
    void pilihBank();
    void pilihGiro();
    void keKas();
    void bukaJangka(int baris);
    void simpanJangka();
    void nomor_ry();
    void tulisJudul(bool dariPemilih);
    void pilihPelanggan();
    void muatUlang(bool cari);
    void enterBayar();
    void hitungBaris(int baris);
    void hitungTotal();
    void bukaReminder();
    void simpan();

    QSqlDatabase db_;
    Sesi sesi_;
    ui::EditorBaris* editor_ = nullptr;
    std::unique_ptr<BankDokumen> bank_;
    std::optional<giro::BayarGiro> giro_;  // the giro as "Isi BG" handed it over
    int barisJangka_ = 0;                  // the receipt line whose term is being edited
};

}  // namespace selvantar
