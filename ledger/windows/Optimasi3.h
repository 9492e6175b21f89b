#pragma once
// "Kompressi Database": deletes the closed documents up to a cut-off date, step by step, and
// sums the journal up to it into one opening journal ("Rekap Jurnal "); with "Jalankan langsung
// tombol berikutnya" ticked a step runs every later one after it and ends in the recap. Also the
// quick recompute of the account totals and the way to the unbalanced journals. Each step is one
// save: a step that fails changes nothing, keeps its button and stops the chain.
#include <array>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/perawatan.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace selvantar {

class Optimasi3 : public QWidget {
    Q_OBJECT
public:
    Optimasi3(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Runs the button at `posisi` of the chain (0..13 the purge steps, 14 the recap) as a
    // click on it does, and with `Check1` ticked every later one.
    void jalankanDari(int posisi);

    // "Hitung Ulang Saldo" after its question.
    void hitungUlangSaldo();

    // The step buttons and the recap, in chain order (`Command4` ... `Command12`, `Command1`).
    std::array<QPushButton*, ledger::kJumlahLangkah + 1> tombol{};

    QGroupBox* Frame3;      // "Kondisi Fiskal"
    QDateEdit* DTPicker1;
    QLineEdit* Text2;       // the cut-off date, as the picker sets it
    QCheckBox* Check1;      // "Jalankan langsung tombol berikutnya"
    QProgressBar* P1;       // lines of the current block; accounts in the recompute
    QProgressBar* P2;       // documents of the current step; the recap's blocks
    QLabel* lblpersen;      // P2 as "n%"
    QLabel* lbljudul;       // the step's progress title
    QLabel* lblkunci;       // the document's key; the account's number in the recompute
    QLabel* lblbaris;       // the line's field; the account's name in the recompute
    QPushButton* cmdbatal;  // "Batal": stops the running step or recap between two of its saves
    QPushButton* Command17; // "Cari Jurnal tidak balance "
    QPushButton* Command18; // "Hitung Ulang Saldo"
    QPushButton* Command14; // "Keluar", once the recap has run
    QLineEdit* txtnomor;    // the opening journal's number as shown; kept out of sight

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Hasil { Gagal, Kosong, Selesai };
    Hasil jalankanLangkah(int posisi);
    bool rekap();  // false when not run or failed
    // The recap after its question: first, while heading accounts hold lines up to the cut-off,
    // asks for the first of them where its lines go (false: the recap waits for that pick).
    bool rekapSetelahInduk();
    void tanyaPindahInduk(const ledger::IndukBerbaris& induk);
    // The heading's lines moved onto the detail account picked, then the recap goes on.
    void pindahkanInduk(const QString& induk, const QString& detail);
    QDate batas() const;
    void tampilkanKemajuan(bool tampil);
    void segarkan();

    QSqlDatabase db_;
    Sesi sesi_;
    bool sibuk_ = false;
    bool batal_ = false;
    // What the steps of the current run kept (an order's unused down payment, a voucher of a job
    // still open), a sentence a step, told at its end.
    QStringList dilewati_;
};

}  // namespace selvantar
