#pragma once
// "Posting Pembayaran Piutang": many open receivables settled in one run. The user narrows the
// open receivables, unticks those not to settle, chooses the receiving account, prints the recap
// (which freezes the list and the filters) and posts exactly the printed set.
//
// The same window collects one instalment of each receivable ("Posting Angsuran Piutang",
// `postingAngsPiutang` below): its filters are ticks that combine, building the list stores each
// receivable's instalment, a double click edits a receivable's instalment plan, and its recap
// and posting buttons carry their own names and texts. A control of one variant only is null
// in the other.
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

// The instalment recap: the landscape layout `PostingAngsuran` with the company lines, its rows
// (a receivable without a plan with no instalment), date, filter and signature block.
platform::laporan::Laporan rekapPostingAngsuran(const QSqlDatabase& db, const QVector<posting_lunas::Piutang>& rekap,
                                                const QString& tanggal, const QString& saringan);

class postingpiutang : public QWidget {
    Q_OBJECT
public:
    postingpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    posting_lunas::Varian varian() const { return varian_; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4 = nullptr;  // the hint on partial payments (settlement)
    QLabel* Label8;
    QLabel* Label10;
    // Settlement filter: one option at a time.
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    // Instalment filter ticks.
    QCheckBox* chkSemua = nullptr;
    QCheckBox* chkPelanggan = nullptr;
    QCheckBox* chkSales = nullptr;
    QCheckBox* chkTgl = nullptr;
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
    // Recap and posting: "Cetak Rekap" and "Posting Pelunasan" of the settlement...
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    // ... "Rekap Angsuran" and "Posting Angsuran" of the instalments.
    QPushButton* cmdCetakRekapAngs = nullptr;
    QPushButton* cmdPostingAngs = nullptr;
    QPushButton* Command9;
    QPushButton* Command1;
    QProgressBar* P1;
    // The instalment plan editor, shown by a double click on the list (instalments only).
    QGroupBox* Frame7 = nullptr;
    QLabel* lblUbahJangka = nullptr;
    QLabel* lblNoJK = nullptr;
    QLineEdit* txtJk = nullptr;
    QLineEdit* txtAngske = nullptr;
    QPushButton* ComUpdate = nullptr;
    QPushButton* ComKeluar = nullptr;

    // The filter as the options (or ticks) and boxes give it.
    posting_lunas::Saringan saringan() const;
    // What the recap prints as its filter.
    QString teksSaringan() const;
    // The recap set of the last recap print.
    const QVector<posting_lunas::Piutang>& rekap() const { return rekap_; }

    // The commands (also what the buttons and the title click do).
    void isi_sales_piutang();
    void tampil_piutang();
    void cetakRekap();
    void posting();
    void cariData();
    platform::lembar::Lembar eksporLembar() const;
    // The plan editor: opened for the selected row (a double click), stored by "Update".
    void bukaJangka();
    void simpanJangka();

protected:
    postingpiutang(const QSqlDatabase& db, const QString& userId, posting_lunas::Varian varian, QWidget* induk);
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void buatSaringan();
    void buatEditorJangka();
    void aturSaringan();
    bool saringPelanggan() const;
    void hitung_total();
    void isiNomor();

    posting_lunas::Varian varian_;
    QSqlDatabase db_;
    QString userId_;
    QDate tanggalPosting_;   // fixed when the window opens (Text4)
    bool salesDisegarkan_ = false;  // Check2
    QVector<posting_lunas::Piutang> rekap_;
    QPushButton* tombolRekap_ = nullptr;    // Command2 or cmdCetakRekapAngs
    QPushButton* tombolPosting_ = nullptr;  // Command3 or cmdPostingAngs
};

// "Posting Angsuran Piutang": the instalment variant of the window above.
class postingAngsPiutang : public postingpiutang {
    Q_OBJECT
public:
    postingAngsPiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);
};

}  // namespace selvantar
