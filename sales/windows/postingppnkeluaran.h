#pragma once
// "Export Faktur Pajak Keluaran": the user lists the sales invoices of all time or of a period,
// ticks the ones to report, types the first tax-invoice serial number and writes the tax office's
// e-Faktur import file. The window also stores the serial and the count of serials allotted.
#include <functional>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace selvantar {

namespace ui {
class DaftarCentang;
}

class postingppnkeluaran : public QWidget {
    Q_OBJECT
public:
    postingppnkeluaran(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QRadioButton* Option1;  // "Semua "
    QRadioButton* Option4;  // "Dari"
    QDateEdit* DTPicker2;
    QDateEdit* DTPicker3;
    QPushButton* Command6;  // "Tampilkan"
    QCheckBox* Check1;      // "Pilih Semua"
    ui::DaftarCentang* ListView1;
    QLineEdit* Text1;  // the ticked invoices' total
    QLineEdit* Text3;  // how many are ticked
    QLineEdit* Text5;  // search on the customer name
    QLineEdit* txtNoSeri;
    QLineEdit* txt_jml;
    QPushButton* cmd_simpan;
    QPushButton* Command9;  // "Proses"
    QPushButton* Command1;  // "Keluar"
    QProgressBar* P1;

    // Asks where to write the file; an empty name means cancelled. The save dialog unless a
    // test puts another chooser here.
    std::function<QString()> pilihBerkas;

    // The commands (what the buttons and Enter in the search box do).
    void isi_faktur();
    void hitung_pilihan();
    void cariData();
    void simpan();
    void proses();

private:
    void aturRentang();

    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
