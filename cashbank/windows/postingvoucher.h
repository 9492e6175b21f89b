#pragma once
// "Posting Voucher": one nominal voucher amount granted to each ticked customer of a list (all
// active customers, or one salesman's). The user builds the list, unticks whom to leave out,
// prints the recap (which freezes the list) and posts it; the same window resets the ticked
// balances to 0 and exports the ticked rows.
#include <QDate>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "cashbank/voucher.h"
#include "platform/report/laporan.h"
#include "platform/spreadsheet/lembar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace selvantar {

namespace ui {
class DaftarCentang;
}

// The export: headings, one row per ticked list row (running number, code, name and salesman as
// text, the three amounts in the "Standard" format), then the totals under E to G.
platform::lembar::Lembar lembarPostingVoucher(const QList<QStringList>& barisDicentang, const QString& totalSaldo,
                                              const QString& totalTambah, const QString& totalAkhir);

// The recap `PostVoucher` of the recap rows, with its date and nominal labels.
platform::laporan::Laporan rekapPostVoucher(const QVector<voucher::BarisRekap>& rekap, const QString& tanggal,
                                            const QString& nominal);

// Said when the recap is asked for after the nominal was changed without building the list again.
QString pesanNominalBerubah();

class postingvoucher : public QWidget {
    Q_OBJECT
public:
    postingvoucher(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QGroupBox* Frame1;  // the filter
    QRadioButton* Option1;
    QRadioButton* Option3;
    QComboBox* Combo2;
    QPushButton* Command6;  // "Tampilkan" of "Semua "
    QPushButton* Command5;  // "Tampilkan" of "Salesman"
    QLineEdit* Text7;       // the nominal per customer
    QLabel* Label8;         // today, the date of the posting and the reset
    QLineEdit* txtnomor;
    QLineEdit* txtkode;  // 'vch'
    QLineEdit* txtnama;
    QLineEdit* Text5;  // 'bvc'
    QLineEdit* Text6;
    QCheckBox* Check1;
    ui::DaftarCentang* ListView1;
    QLineEdit* Text3;
    QLineEdit* Text9;
    QLineEdit* Text8;
    QLineEdit* Text1;
    QProgressBar* P1;
    QPushButton* Command2;  // "Cetak Rekap"
    QPushButton* Command3;  // "Posting"
    QPushButton* Command4;  // " Reset Saldo"
    QPushButton* Command9;  // "Export Ke Excel"
    QPushButton* Command1;  // "Keluar"

    // The commands (what the buttons do).
    void isi_daftar_voucher();
    void cetakRekap();
    void posting();
    void resetSaldo();
    platform::lembar::Lembar eksporLembar() const;

private:
    void aturSaringan();
    void hitung_total_voucher();
    void isiNomor();
    double nominalDiLayar() const;
    QList<voucher::Penerima> penerimaDicentang() const;
    std::function<void(int)> kemajuan(int semua);

    QSqlDatabase db_;
    QString userId_;
    QDate hariIni_;
    // The nominal the list was built with: what the recap prints and the posting grants.
    double nominalDaftar_ = 0;
    QVector<voucher::BarisRekap> rekap_;
};

}  // namespace selvantar
