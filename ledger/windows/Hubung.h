#pragma once
// "Nomor Perkiraan Penghubung": the link accounts of the posting roles in six tabs, each with its
// own "Simpan", the charge and tax captions, and the setup check. Two maintenance tools open by
// key from the tab strip: Space shows the journal-date repair, "p" opens the bank-table repair.
#include <functional>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "ledger/penghubung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace selvantar {
struct Sesi;

class Hubung : public QWidget {
    Q_OBJECT
public:
    // `bukaJendela` opens a window of another folder by name (the bank-table repair); without
    // it the key "p" does nothing.
    Hubung(const QSqlDatabase& db, const Sesi& sesi, std::function<void(const QString&)> bukaJendela = {},
           QWidget* induk = nullptr);

    enum Tab { BiayaKirim, Kas, UangMuka, RugiLaba, Pajak, BG };

    QTabWidget* SSTab1;
    // Account number and name of each role, and the button ("q") that opens the account picker.
    QLineEdit *t1, *t2, *t3, *t4, *t5, *t6, *t11, *t12, *t13, *t14, *t15, *t16, *t17, *t18, *t19, *t20;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QPushButton *Command1, *Command2, *Command8, *Command9, *Command10, *Command6, *Command12, *Command11,
        *Command3, *Command4, *Command18;
    // Captions ("p1", "p3", "p5", "p7") and percentages ("p2", "p4", "p6", "p8").
    QLineEdit *Text12, *Text11, *Text14, *Text13, *Text7, *Text8, *Text9, *Text10;
    // "Simpan" of each tab.
    QPushButton *cmdsimpan, *Command7, *Command13, *Command14, *Command15, *Command17;
    QPushButton* Command5;   // "Apakah ada yang belum di isi ?"
    QPushButton* Command16;  // "TANGGAL TABEL DJURNAL YG KOSONG", hidden until Space

    // Shows the stored values of one tab.
    void muatTab(int tab);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct KotakPeran {
        QString kode;
        int tab;
        QLineEdit* nomor;
        QLineEdit* nama;
        QPushButton* pilih;
    };
    struct KotakNilai {
        QString kunci;
        int tab;
        QLineEdit* kotak;
    };

    void buatTampilan();
    QWidget* barisPeran(QWidget* induk, const char* kode, int tab, QLineEdit*& nomor, const char* namaNomor,
                        QLineEdit*& nama, const char* namaNama, QPushButton*& pilih, const char* namaPilih);
    QLineEdit* kotakNilai(QWidget* induk, const char* kunci, int tab, const char* nama, bool persen);
    void pilihAkun(const KotakPeran& k);
    void simpanTab(int tab);
    void periksaSetup();
    void isiTanggalJurnal();

    QSqlDatabase db_;
    QString userId_;
    std::function<void(const QString&)> bukaJendela_;
    QList<KotakPeran> peran_;
    QList<KotakNilai> nilai_;
    QHash<int, ledger::TabPenghubung> dimuat_;  // each tab as loaded: its save checks it again
};

}  // namespace selvantar
