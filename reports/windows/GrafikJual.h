#pragma once
// "Grafik Penjualan": the sales of one month day by day, or of one year month by month, as a
// line or bar chart in millions of rupiah, for all sales, one customer or the sales entered by
// one user, with the period's total in full; "Cetak" prints a picture of the window fitted to the
// page. The customer list opens it with the customer and user names (`isiDaftar`). The chart is
// drawn only on "Refresh" or on choosing an option of "Perhitungan" or "Bentuk".
#include <functional>
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;

class QChartView;

namespace selvantar {

class GrafikJual : public QWidget {
    Q_OBJECT
public:
    explicit GrafikJual(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The customer and user lists, the first of each chosen (which fills its code).
    void isiDaftar(const QStringList& pelanggan, const QStringList& user);

    // `buat_grafik`: reads the period's sales and draws them.
    void buat_grafik();
    // The values drawn: per day or month, in millions.
    const QList<double>& nilaiGrafik() const { return nilai_; }

    // The window's picture now, printed fitted to the page of `printer` once `pilihPrinter`
    // (the print dialog), if given, agrees.
    void cetakKe(QPrinter& printer, const std::function<bool()>& pilihPrinter = {});

    QGroupBox* Frame1;
    QComboBox* Combo1;  // month
    QComboBox* Combo2;  // year
    QPushButton* CmdRefresh;
    QGroupBox* Frame2;
    QRadioButton* Option1;  // "1 Bulan"
    QRadioButton* Option2;  // "1 Tahun"
    QGroupBox* Frame3;
    QRadioButton* Option4;  // "Garis"
    QRadioButton* Option5;  // "Batang"
    QGroupBox* Frame4;
    QRadioButton* OptSemua;
    QRadioButton* OptPelanggan;
    QRadioButton* OptUser;
    QComboBox* Combo3;  // customers
    QComboBox* Combo4;  // users
    QLineEdit* txtkodepel;
    QLineEdit* txtkodeuser;
    QLabel* Label4;
    QLabel* Label6;
    QChartView* MSChart1;
    QLineEdit* txttotal;
    QProgressBar* P1;
    QLabel* Picture1;
    QPushButton* Command1;  // "Cetak"
    QPushButton* Command2;  // "Keluar"

private:
    void buatKendali();
    void gambar();
    void cetak();

    QSqlDatabase db_;
    QList<double> nilai_;
};

}  // namespace selvantar
