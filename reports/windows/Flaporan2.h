#pragma once
// "Laporan": the parameter window of the reports over a period. It holds the period (two
// read-only date texts fed by their date pickers), a few selectors that the report list's
// dispatcher shows per report (a partner, a salesman, a user, a bank, an assembling group,
// three option groups) and one "OK" button per report, all hidden and at one place; the
// dispatcher shows the chosen report's button. The receivable and payable windows open their
// own copy with one button, a partner code and a name (`serahkan`).
//
// A report handler is added by name (`daftarLaporan`); a button without one stays disabled.
// Handlers share the report steps below: the period as bound dates, one query, the printing
// frame with the company name and the period texts, the preview.
//
// Hidden in the window: a double click on "Nama Sales" shows "...", which gives every sale its
// customer's current salesman.
#include <functional>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include "reports/bingkai.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace selvantar {

class Flaporan2 : public QWidget {
    Q_OBJECT
public:
    using Pencetak = std::function<void(Flaporan2& jendela)>;

    // The handler of a report button; windows made afterwards have that button enabled.
    static void daftarLaporan(const QString& tombol, Pencetak cetak);
    // The 55 report buttons, by name.
    static const QStringList& namaTombolLaporan();

    Flaporan2(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // The receivable or payable window's hand-over: only that report button shown and the
    // partner's code and name written; the partner fields stay hidden and the width as it is.
    void serahkan(const QString& tombol, const QString& kode, const QString& nama);

    QPushButton* tombolLaporan(const QString& nama) const { return tombol_.value(nama); }

    // The report steps. The period from the pickers as ISO dates, start then end, to bind.
    QVariantList periode() const;
    // The period texts as they stand, under the labels of the page header.
    QMap<QString, QString> teksPeriode(const QString& labelDari = QStringLiteral("Label6"),
                                       const QString& labelSampai = QStringLiteral("Label8")) const;
    // Rows of `perintah` (values bound) in `layout` with the company name, the signature block
    // and `teks`, shown in the preview. A failure is said; false then.
    bool tampilkan(const QString& layout, const QString& perintah, const QVariantList& nilai,
                   const QMap<QString, QString>& teks);
    const reports::BingkaiCetak& bingkai() const { return bingkai_; }
    const QSqlDatabase& db() const { return db_; }

    // "...": every sale takes its customer's current salesman, in one save.
    void isiSales();

    QGroupBox* Frame1;
    QLabel* label1;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QLineEdit* Text2;
    QDateEdit* DTPicker2;
    QLineEdit* Text3;  // sales additional-charge caption ('p3')
    QLineEdit* Text4;  // sales tax caption ('p7')
    QLineEdit* Text5;  // purchase additional-charge caption ('p1')
    QLineEdit* Text6;  // purchase tax caption ('p5')
    QLabel* Label5;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QToolButton* Command4;   // customer picker
    QToolButton* Command9;   // supplier picker
    QToolButton* Command13;  // salesman picker
    QLabel* Label3;
    QComboBox* Combo1;  // salesmen
    QLabel* Label4;
    QComboBox* Combo2;  // banks
    QComboBox* Combo3;  // users
    QGroupBox* FrameGroup;
    QComboBox* Combo4;  // assembling groups
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame3;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QGroupBox* FrameBkp;
    QRadioButton* OptSemuaBrg;
    QRadioButton* OptBKP;
    QRadioButton* OptNonBkp;
    QPushButton* Command2;   // "Keluar"
    QPushButton* Command12;  // "...": the salesman fill utility
    QProgressBar* P1;

    // The design's client area, which the main window's frame takes when it opens.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buatPeriode();
    void buatPemilih();
    void buatTombol();
    void muat();
    void enterKode();

    QSqlDatabase db_;
    QString userId_;
    reports::BingkaiCetak bingkai_;
    QMap<QString, QPushButton*> tombol_;
    bool ditengahkan_ = false;
};

}  // namespace selvantar
