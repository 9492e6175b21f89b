#pragma once
// The page of a receivables or payables window on which an open item is entered by hand
// ("Transaksi Piutang" of `bpiutang`, "Transaksi Hutang" of `bhutang`): the partner, dates,
// reference and description, the lines typed in the floating editors ("X" removes one), the
// total, the way the money goes (the window's "Cara Bayar" chooses) and the save
// (transaksi_manual::simpan). One class for both sides: they differ in their names, the partner
// picker, the giro dialog's opening and, for payables, the job the total may be charged to.
// The window owns the bank it keeps and hands it in.
#include <optional>
#include <QGroupBox>
#include <QSqlDatabase>

#include "cashbank/bayar_giro.h"
#include "core/sesi.h"
#include "receivables/transaksi_manual.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace selvantar {

class BankDokumen;

namespace ui {
class EditorBaris;
}

class HalamanManual : public QGroupBox {
    Q_OBJECT
public:
    // Columns of the line grid: the two typed ones and the one "X" lies over.
    enum Kolom { KKeterangan, KJumlah, KHapus, JumlahKolom };

    HalamanManual(pos_terbuka::Sisi sisi, const QSqlDatabase& db, const Sesi& sesi, const BankDokumen& bank,
                  QWidget* induk);
    ~HalamanManual() override;

    pos_terbuka::Sisi sisi() const { return sisi_; }

    // `bersihkan_piutang` / `bersihkan_hutang`: the page emptied with a new number, "Kas".
    void bersihkan();
    // `siapkan_piutang` / `siapkan_hutang`: the same with both dates today.
    void siapkan();
    // "Transaksi Baru": bersihkan, and for payables a new JC number and no job.
    void baru();

    // The way of payment the window's "Cara Bayar" chose. pilihGiro opens the giro dialogs for
    // the total; false (said, nothing opened) when the total is 0.
    void pilihKasAtauBank();
    bool pilihGiro();

    // The payables' job frame follows the job-costing switch.
    void tampilkanJob(bool tampil);

    int jumlahBaris() const;
    int barisAktif() const;
    // Lines, or an amount typed in the editor, that "Simpan" has not yet stored.
    bool belumDisimpan() const;
    QString sel(int baris, int kolom) const;

    QLineEdit* nomor;          // txtnomorp / txtnomorh
    QDateEdit* tanggal;        // DTPicker1p / DTPicker1h
    QLineEdit* teksTanggal;    // Text5p / Text5h
    QDateEdit* jatuhTempo;     // DTPicker2
    QLineEdit* teksJatuhTempo; // Text3
    QLineEdit* kode;           // txtkodep / txtkodeh
    QLineEdit* nama;           // txtnamap / txtnamah
    QPushButton* pilihMitra;   // Command1p / Command1h
    QLineEdit* ref;            // txtrefp / txtrefh
    QLineEdit* keterangan;     // tketp / tketh
    QTableWidget* grid;        // flexgridp / flexgridh
    QLineEdit* ketEditor;      // txtketp / txtketh
    QLineEdit* jumlahEditor;   // txtjumlahp / txtjumlahh
    QPushButton* hapus;        // tombolp / tombolh
    QLineEdit* total;          // txttotalp / txttotalh
    QGroupBox* frameCara;      // Frame2p, never shown
    QRadioButton* optKas;      // optkasp / optkash
    QRadioButton* optBank;     // optbankp / optbankh
    QRadioButton* optBg;       // optbgp / optbgh
    QPushButton* simpanTombol; // cmdsimpanp / cmdsimpanh
    QPushButton* cetak;        // Command3
    QPushButton* baruTombol;   // Command4
    QPushButton* keluar;       // Command4p / cmdkeluarh
    // Payables only (null for receivables).
    QGroupBox* frameJob = nullptr;       // FraJobCosting
    QCheckBox* pilihAlokasi = nullptr;   // chkPilihAlokasi1
    QPushButton* pilihJob = nullptr;     // cmdPilih
    QLineEdit* kodeJob = nullptr;        // txtKdJob
    QLineEdit* namaJob = nullptr;        // txtNamaJob
    QLineEdit* nomorJc = nullptr;        // txtnomor1

signals:
    // The page went back to cash (emptied, or a giro refused): the window's "Cara Bayar" follows.
    void keKas();

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void nomorBaru();
    void nomorJcBaru();
    // The partner picker; a typed `kode` is searched for and taken when it is one.
    void bukaPemilihMitra(const QString& kode = {});
    void bukaPemilihJob();
    void aturJob();
    void enterJumlah();
    void hitungTotal();
    void simpan();

    pos_terbuka::Sisi sisi_;
    QSqlDatabase db_;
    Sesi sesi_;
    const BankDokumen& bank_;
    ui::EditorBaris* editor_ = nullptr;
    std::optional<giro::BayarGiro> giro_;  // the giro as its dialog handed it over
};

}  // namespace selvantar
