#pragma once
// "Penerimaan Piutang": money received from a customer set against the customer's open
// receivables. The page "Pembayaran Piutang" (`Frame1`) lists the receivables of the customer
// picked, takes the amount received against each in the editor `bayar` over column 4, and saves
// the receipt by cash, bank or giro in one save (pelunasan::simpan); it can narrow the list by a
// search, and a double click on a listed receivable changes its instalment term
// (`FrameEditJK`). The page "Transaksi Piutang" (`Frame1p`) enters a receivable by hand. What
// the window shares with the payables window is JendelaPelunasan's.
#include "receivables/windows/jendela_pelunasan.h"

class QLabel;

namespace selvantar {

class bpiutang : public JendelaPelunasan {
    Q_OBJECT
public:
    // Columns of the receipt grid.
    enum Kolom { KTanggal, KRef, KKet, KPiutang, KBayar, KSisa, KNomor, KWaktu, KAngsKe, KPotongan, JumlahKolom };

    bpiutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QTableWidget* flexgrid;
    QLineEdit* tpiutang;  // "Total Piutang "
    QLineEdit* spiutang;  // "Sisa Piutang"
    QGroupBox* Frame5;    // "Mencari data"
    QLineEdit* sKet;
    QPushButton* Command7;  // "Mulai cari"
    QPushButton* Command8;  // "Refresh"
    QPushButton* Command9;  // "Buku Bantu": shows Frame6
    // "Filter data Buku Bantu Piutang", over the search frame until "Tampilkan" or "Batal".
    QGroupBox* Frame6;
    QRadioButton* Option1;  // "Yang belum lunas saja": the open receivables printed here
    QRadioButton* Option2;  // "Semua piutang": chosen for a period in the reports window
    QPushButton* Command12; // "Tampilkan"
    QPushButton* Command11; // "Batal"

    // The instalment-term edit over the receipt grid.
    QGroupBox* FrameEditJK;
    QLabel* lblUbahJangka;  // "Ubah Jangka Waktu Angsuran"
    QLabel* lblJangkaWaktu;
    QLineEdit* txtJk;
    QLabel* lblNoJK;  // hidden: the receivable's number
    QPushButton* cmdUpdateJK;
    QPushButton* ComKeluar;

    // The receivable page (txtnomorp, flexgridp, ... as its controls are named).
    HalamanManual* Frame1p;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;
    void tulisJudul(bool dariPemilih) override;
    void pilihMitra(const QString& kode = {}) override;
    void hitungBaris(int baris) override;
    void bukaBukuBantu() override;

private:
    void tampilkanBukuBantu();
    void tutupBukuBantu();
    void muatUlang(bool cari);
    void bukaJangka(int baris);
    void simpanJangka();

    int barisJangka_ = 0;  // the receipt line whose term is being edited
};

}  // namespace selvantar
