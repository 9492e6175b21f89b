#pragma once
#include <optional>
// "Transaksi Selvantar Cashier": one day of the cashier program's sales on its way into the books.
// The user picks a day that still has pending sales, looks at its sales and their lines, puts
// every pending line on the stock card ("Update Kartu", which then checks the day's balances)
// and checks the day for repeated sale codes ("Cek Data"). The buttons mirror what the chosen
// day still needs; choosing another day asks for both again.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelKasir;

class JRetail : public QWidget {
    Q_OBJECT
public:
    JRetail(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The day chosen and what it still needs before its import.
    const kasir::PersiapanHari& persiapan() const { return persiapan_; }
    // The chosen day has pending sales to import.
    bool adaPenjualan() const { return adaPenjualan_; }

    // The rows the grids show (for the window's users and its tests).
    const ModelKasir* modelHari() const { return modelHari_; }
    const ModelKasir* modelDetail() const { return modelDetail_; }

    QFrame* Frame1;
    QLabel* Label3;
    QLabel* Label13;
    QLineEdit* Text3;
    QDateEdit* DTPicker2;
    QLabel* Label7;
    QLabel* Label10;
    QGroupBox* Frame3;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label12;
    QGroupBox* Frame4;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QCheckBox* Check5;
    QCheckBox* Check6;
    QCheckBox* Check7;
    QCheckBox* Check8;
    QCheckBox* Check9;
    QCheckBox* Check10;
    QGroupBox* Frame2;
    QComboBox* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QProgressBar* P1;
    QLabel* Label1;
    QLineEdit* txtket;
    QLabel* Label5;
    QTableView* flexgrid;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label9;
    QLineEdit* Text2;
    QTableView* FlexGrid1;
    QLabel* Label16;
    QLineEdit* Text4;
    QLabel* Label8;
    QLabel* Label11;
    QPushButton* Command2;    // "Backup"
    QPushButton* Command3;    // "Update Kartu"
    QPushButton* cmdCekData;  // "Cek Data"
    QPushButton* cmdsimpan;   // "Import Jurnal"
    QPushButton* Command1;    // "Keluar"
    QCheckBox* Check11;       // the day grid's column widths are set
    QCheckBox* Check12;       // the detail grid's column widths are set

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void muat();
    void pilihHari(const QDate& hari);
    void tampil_hari();
    void tampil();
    void tampil_detail();
    void tampilkanBaris(int baris);
    void updateKartu();
    void cekData();
    void backup();
    void imporJurnal();
    // Runs the import and shows its progress; true when it was committed.
    // The run's result, or none when it failed (and the window said why).
    std::optional<kasir::HasilImpor> jalankanImpor(const kasir::PermintaanImpor& permintaan);
    void setelahImpor(const kasir::HasilImpor& hasil);
    // The days offered, under the closing rule; no day chosen yet.
    void isiDaftarHari();
    void tampilImporTerakhir();
    // Runs a command with every button off and the progress repainting, then sets the buttons
    // from the day's state.
    void jalankanPerintah(const std::function<void()>& kerja);
    void aturTombol();
    void kemajuan(int kini, int semua);

    QSqlDatabase db_;
    Sesi sesi_;
    kasir::PersiapanHari persiapan_;
    bool adaPenjualan_ = false;
    bool sibuk_ = false;
    ModelKasir* modelHari_;
    ModelKasir* modelDetail_;
    QVector<QString> kodeHari_;  // the sale code of each day grid row
};

}  // namespace selvantar
