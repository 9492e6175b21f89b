#pragma once
// The save of the cash and bank transaction window: one receipt or payment of the company's
// cash or one of its banks, spread over counter-accounts. One save writes the book entry, the
// journal "kas" whose every line moves its account through the posting rule, and, for a payment
// charged to a job, the job's cost.
#include <optional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "cashbank/buku.h"
#include "ledger/posting.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kasbank {

struct Transaksi {
    Buku buku = Buku::Kas;
    Arah arah = Arah::Masuk;
    QString nomorDiLayar;  // the book number the page shows; its month and year are kept
    QDate tanggal;
    QString noRef = QStringLiteral("-");
    QString keterangan;
    // The bank page's bank code; its name, account number and account come from `bank` at the
    // save, so a code retyped without Enter never goes out under the previous bank's name.
    QString kodeBank;
    // The lines as they stand; the header, the book lines and the journal all take these. Each
    // line's account name is taken from `coa` at the save, whatever the grid showed.
    QList<BarisBuku> baris;
    // A payment charged to a job: the job's code (empty: none) and the JC number shown.
    // A receipt is never charged, whatever is given here.
    QString kodeJob;
    QString nomorJcDiLayar;
};

struct HasilTransaksi {
    QString nomor;        // the stored KM/KK or BM/BK number
    QString nomorJurnal;  // the stored GL number
    QString nomorJc;      // the stored JC number; empty when nothing was charged to a job
    // What was stored, for the window to show: the bank of a bank voucher and the lines with
    // their account names.
    std::optional<bank::Databank> bank;
    QList<BarisBuku> baris;
};

// Said, followed by the reason, when a voucher cannot be saved (title "Pesan").
QString pesanGagalSimpan();

// True when the voucher is charged to a job: a payment with a job chosen.
bool dibebankanKeJob(const Transaksi& t);

// The journal lines of a voucher: the cash or bank line first, then one counter line per
// voucher line. `valid` is "Belum" on the cash line, on a bank payment's bank line and on a
// payment's counter lines, empty on the others.
QList<ledger::BarisJurnal> barisJurnal(const Transaksi& t, const AkunKas& akun);

// "Jumlah perkiraan <perkiraan> harus lebih dari 0 !": the page fixes whether money comes in or
// goes out, so a line's amount below 0 or at 0 has no meaning.
QString pesanJumlahBaris(const QString& perkiraan);

// Inside the caller's save, before anything is written: the voucher as it will be stored. The
// bank of a bank voucher is in `bank`, every line's amount is above 0 (pesanJumlahBaris), every
// line's account is a detail account (its name taken from `coa`), a job charged exists, the reference and the description fit the journal's
// columns. GalatData with the reason otherwise.
Transaksi periksa(const QSqlDatabase& db, const Transaksi& t);

// Checks (see periksa), then writes the book entry (its number from the user's KM or BM
// counter), the journal "kas" (GL counter) and for a job-charged payment the job's cost (JC
// counter), in this order, inside the caller's save.
HasilTransaksi simpanTransaksi(Simpanan& simpanan, const Transaksi& t);

}  // namespace selvantar::kasbank
