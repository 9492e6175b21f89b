#pragma once
// "Jurnal Tidak Balance": the journals of a date range whose debit and credit totals differ by
// more than 10, with their printout; and, behind a double click on the list's title, the
// search for journal lines without a header.
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "ledger/jurnal_salah.h"
#include "platform/report/laporan.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace selvantar {
struct Sesi;

class JurnalSalah : public QWidget {
    Q_OBJECT
public:
    JurnalSalah(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The layout `CetakJsalah` bound to these rows.
    static platform::laporan::Laporan laporanCetak(const QList<ledger::JurnalTidakBalance>& baris);

    QGroupBox* Frame1;  // "Kisaran Tanggal"
    QDateEdit* DTPicker1;  // "Dari"
    QLineEdit* Txttgl1;
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Txttgl2;
    QLabel* Label3;        // the list's title; a double click shows Command2
    QTableWidget* flexgrid;
    QProgressBar* P1;
    QPushButton* Command1;   // "Tampilkan"
    QPushButton* Command3;   // "Cetak"
    QPushButton* Command2;   // "Djurnal tanpa Hjurnal"
    QPushButton* cmdkeluar;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void tampilkan();
    void cetak();
    void cariTanpaKepala();
    void isiGrid(const QList<ledger::JurnalTidakBalance>& baris);
    ledger::KemajuanCek kemajuan();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
