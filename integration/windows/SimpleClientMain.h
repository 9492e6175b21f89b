#pragma once
// "Impot Jurnal Quovexa": the online ledger service's entries brought in view. The list of entries
// is fetched once per opening; a click on an entry fetches its lines and its receivables, shown
// with their sums; " Import Jurnal dan Piutang" posts a complete choice as a journal with its
// receivables.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "integration/buku_online.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelKasir;

class SimpleClientMain : public QWidget {
    Q_OBJECT
public:
    // `sambungan.alamat` empty: the address of the program's settings; key and database name
    // come from the company file ('c2', 'c1').
    SimpleClientMain(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr,
                     const bukuonline::Batas& batas = {}, const QString& alamat = {});

    // Both answers of the chosen entry arrived and were read, with lines to import.
    bool siapImpor() const { return detailSiap_ && piutangSiap_; }
    const ModelKasir* modelDaftar() const { return modelDaftar_; }
    const ModelKasir* modelDetail() const { return modelDetail_; }
    const ModelKasir* modelPiutang() const { return modelPiutang_; }

    QLineEdit* txtnomor;
    QLineEdit* Text19;
    QLineEdit* Text2;
    QPushButton* cmdQuery;
    QTableView* FlexGrid;
    QLineEdit* Text1;
    QLineEdit* Text3;
    QLineEdit* txtket;
    QLineEdit* txtref;
    QLineEdit* Text7;
    QDateEdit* DTPicker1;
    QPushButton* Command2;
    QTableView* FlexGrid1;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QTableView* FlexGrid2;
    QLineEdit* Text6;
    QPushButton* Command3;
    QLineEdit* txtnomorp;
    QPushButton* Command1;
    QFrame* Frame1;
    QPlainTextEdit* txtJSON;
    QPlainTextEdit* txtJSON1;
    QPlainTextEdit* txtJSON2;

private:
    void ambilDaftar();
    void pilihEntri(int baris);
    void tampilkanDetail();
    // Shows one answer of the chosen entry in its grid, text field and sums.
    void terimaEntri(const bukuonline::Jawaban& j, bool detail);
    void selesaiMenunggu();
    // A request that failed or an answer that cannot be shown: told in a message, `bagian` the
    // heading of the part it was for ("Pilih Jurnal", "Detail Jurnal", "Piutang"); the "JSON
    // Result" panel keeps it too.
    void laporGagal(const QString& bagian, const QString& alasan);
    // " Import Jurnal dan Piutang": the chosen entry into the books in one save.
    void imporJurnal();

    QSqlDatabase db_;
    Sesi sesi_;
    bukuonline::Sambungan sambungan_;
    bukuonline::Klien* klien_;
    ModelKasir* modelDaftar_;
    ModelKasir* modelDetail_;
    ModelKasir* modelPiutang_;
    int pilihan_ = 0;  // which choice the answers in flight belong to
    QString idDiminta_;  // the entry `Id` the lines in flight or shown were asked for
    QString tanggalDiminta_;  // the date the receivables in flight or shown were asked for
    bool detailSiap_ = false;
    bool piutangSiap_ = false;
    bukuonline::Tabel detail_;   // the last lines answer, as read
    bukuonline::Tabel piutang_;  // the last receivables answer
};

}  // namespace selvantar
