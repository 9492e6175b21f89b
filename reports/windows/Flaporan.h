#pragma once
// "Laporan": the month and year of a statement. The report list shows it with one of its stacked
// "OK" buttons made visible; each button computes its statement from the texts of the month and
// year lists and shows its layout. The statement buttons are disabled while one computes.
#include <functional>
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"
#include "reports/neraca.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace selvantar {

namespace reports_ui {
// The month items " 1" ... " 12".
void isiBulan(QComboBox* daftar);
// The years from `dari` to `sampai`, each with a leading blank.
void isiTahun(QComboBox* daftar, int dari, int sampai);
// An editable list at its place in its frame, showing today's month (" M") or year ("YYYY").
QComboBox* buatDaftarPeriode(QGroupBox* bingkai, const QString& nama);
// The statement windows' progress bar `P1`, hidden until a statement runs.
QProgressBar* buatProgres(QWidget* induk, const QRect& tempat);
// One of the report buttons that lie on one another at one place, hidden until shown.
QPushButton* buatTombolOk(QWidget* induk, const QString& nama, const QRect& tempat);
// A statement button's run: `periksa` reads the period (its GalatData is said and nothing runs),
// then, with `tombol` disabled and `p1` busy, `laporan` computes and its report is shown; a
// failure is said and nothing is shown.
void jalankanLaporan(QWidget* jendela, QProgressBar* p1, const QList<QPushButton*>& tombol,
                     const std::function<void()>& periksa,
                     const std::function<platform::laporan::Laporan()>& laporan);
}  // namespace reports_ui

class Flaporan : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The statements of the buttons.
    void Command3_Click();          // balance sheet
    void btnneracasubgrup_Click();  // grouped balance sheet, always from the journal
    void Command5_Click();          // trial balance
    void Command4_Click();          // monthly profit and loss
    void btnrlsubgrup_Click();      // grouped monthly profit and loss
    void Command1_Click();          // profit and loss accumulated to the month's end
    void Command6_Click();          // worksheet
    void btnmutasitahunan_Click();  // annual balance mutation (the year alone)
    void btnperubahanmodal_Click(); // annual changes of equity (the year alone)
    void btnanggaranRL_Click();     // profit and loss against budget
    void btnanggaranNeraca_Click(); // balance sheet against budget

    QGroupBox* Frame1;
    QLabel* Label1;
    QGroupBox* Frame2;
    QComboBox* Combo1;
    QGroupBox* Frame3;
    QComboBox* Combo2;
    QProgressBar* P1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* btnneracasubgrup;
    QPushButton* Command5;
    QPushButton* Command4;
    QPushButton* btnrlsubgrup;
    QPushButton* Command1;
    QPushButton* Command6;
    QPushButton* btnperubahanmodal;
    QPushButton* btnmutasitahunan;
    QPushButton* btnanggaranNeraca;
    QPushButton* btnanggaranRL;

private:
    // Reads the period, disables the statement buttons, runs `laporan` and shows what it returns.
    using BacaPeriode = reports::Periode (*)(const QString& bulan, const QString& tahun);
    void jalankan(const std::function<platform::laporan::Laporan(const QString& bulan, const QString& tahun)>& laporan,
                  BacaPeriode baca = reports::bacaPeriode);
    void jalankanLajur(reports::Lajur lajur);
    void jalankanAnggaran(bool neraca);

    QSqlDatabase db_;
    reports::BingkaiCetak bingkai_;
    QList<QPushButton*> tombolLaporan_;
};

}  // namespace selvantar
