#pragma once
// "Daftar BG": the giro register in five lists by state, each with its total: received giros not
// yet cleared and cleared, issued giros not yet cleared, cleared, and received giros passed on.
// The two uncleared lists can be searched and refreshed and their giros cleared ("Cairkan"); a
// double-click on an issued giro sets the bank it is drawn on through the bank picker. Each list is read by one query.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

#include "cashbank/giro.h"
#include "ui/registri.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace selvantar {

class bgcair;

class BG : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    BG(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // Re-reads the list of one state with its captions, amounts and total; the side's "Cairkan"
    // follows whether an uncleared list has giros. Windows that change the register call it for
    // the lists they changed.
    void tampil(giro::Status status);

    // Every list re-read, as when the window opens: when it is brought forward, or when a save
    // elsewhere tells the open giro lists that the register changed.
    void segarkanDaftar() override;

    // "Cari" of one side: its uncleared list narrowed to the search text (received side trimmed).
    void cari(giro::Jenis jenis);

    // Received "Cairkan": the clearing window for the giro of the current row (null with none).
    bgcair* cairkanMasuk();
    // Issued "Cairkan": asks, then clears the giro of the current row from its bank.
    void cairkanKeluar();

    // Double-click on the issued list's row `baris`: asks, then opens the bank picker for it.
    void pilihBankGiro(int baris);

    // The list of a state and its total box.
    QTableView* grid(giro::Status status) const;
    QLineEdit* kotakTotal(giro::Status status) const;

    QTabWidget* SSTab3;  // outer: "BG Masuk", "BG Keluar"
    QTabWidget* SSTab1;  // received: 'mb', 'ms'
    QTabWidget* SSTab2;  // issued: 'kb', 'ks', 'mp'
    QTableView* flexgrid;   // 'mb'
    QTableView* flexgrid2;  // 'ms'
    QTableView* flexgrid3;  // 'kb'
    QTableView* flexgrid4;  // 'ks'
    QTableView* flexgrid5;  // 'mp'
    QLineEdit* Text1;  // totals, in the order of the lists
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;  // hidden: the day the window was opened, "DD/MM/YY"
    QLineEdit* Text7;  // received search text
    QLineEdit* Text8;  // issued search text
    QRadioButton* Option1;  // received: "No. BG"
    QRadioButton* Option2;  // received: "Nama"
    QRadioButton* Option3;  // issued: "Nama"
    QRadioButton* Option4;  // issued: "No. BG"
    QPushButton* Command1;  // received "Cairkan"
    QPushButton* Command2;  // issued "Cairkan"
    QPushButton* Command3;  // received "Cari"
    QPushButton* Command4;  // issued "Cari"
    QPushButton* Command5;  // issued "Refresh"
    QPushButton* Command6;  // received "Refresh"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    class Model;
    Model* model(giro::Status status) const;
    void tunjukkan(giro::Status status, const giro::Daftar& d);
    void aturCairkan(giro::Jenis jenis, bool adaGiro);
    QWidget* halaman(giro::Status status, const QString& judul1, const QString& judul2);
    QWidget* panelCari(giro::Jenis jenis);

    QSqlDatabase db_;
    QString userId_;
    QDate dibuka_;  // the day in Text6: the date of an issued giro's clearing
    // By state, in the order of giro::Status.
    QTableView* grid_[5];
    QLineEdit* total_[5];
};

}  // namespace selvantar
