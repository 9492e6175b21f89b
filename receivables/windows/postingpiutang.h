#pragma once
// "Posting Pembayaran Piutang": many open receivables settled in one run. The user narrows the
// open receivables, unticks those not to settle, chooses the receiving account, prints the recap
// (which freezes the list and the filters) and posts exactly the printed set.
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

#include "platform/report/laporan.h"
#include "platform/spreadsheet/lembar.h"
#include "receivables/posting_lunas.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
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

// The export of the ticked rows: headers, widths, one row per ticked row (texts stay text,
// the four amounts as their "Standard" texts) and the totals row.
platform::lembar::Lembar lembarPostingPiutang(const QList<QStringList>& barisDicentang, const QString& total,
                                              const QString& totalPotongan);

// The recap of the set printed: the layout `PostingLunas` with its rows, date, filter and
// signature block.
platform::laporan::Laporan rekapPostingLunas(const QSqlDatabase& db, const QVector<posting_lunas::Piutang>& rekap,
                                             const QString& tanggal, const QString& saringan);

class postingpiutang : public QWidget {
    Q_OBJECT
public:
    postingpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label8;
    QLabel* Label10;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QDateEdit* DTPicker2;
    QDateEdit* DTPicker3;
    QPushButton* Command6;
    QGroupBox* Frame1;
    ui::DaftarCentang* ListView1;
    QCheckBox* Check1;
    QLineEdit* Text1;
    QLineEdit* Text3;
    QLineEdit* txtPotPiut;
    QLineEdit* Text5;
    QGroupBox* Frame3;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command4;
    QLineEdit* txtnomor;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command9;
    QPushButton* Command1;
    QProgressBar* P1;

    // The filter as the options and boxes give it.
    posting_lunas::Saringan saringan() const;
    // The recap set of the last "Cetak Rekap".
    const QVector<posting_lunas::Piutang>& rekap() const { return rekap_; }

    // The commands (also what the buttons and the title click do).
    void isi_sales_piutang();
    void tampil_piutang();
    void cetakRekap();
    void postingPelunasan();
    void cariData();
    platform::lembar::Lembar eksporLembar() const;

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void aturSaringan();
    void hitung_total();
    void isiNomor();

    QSqlDatabase db_;
    QString userId_;
    QDate tanggalPosting_;   // fixed when the window opens (Text4)
    bool salesDisegarkan_ = false;  // Check2
    QVector<posting_lunas::Piutang> rekap_;
};

}  // namespace selvantar
