#pragma once
// The account ledger ("Buku Bantu"): one account's journal lines over a date range with the
// balance before it, the period totals and the closing balance, each line with its journal's
// reference and description; the lines of one journal; and the company row its printout signs.
// Balances take the side of the account number's prefix (akun::debetMenurutNomor).
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "core/angka.h"
#include "platform/report/laporan.h"

namespace selvantar::ledger {

// A ledger's running balance, read down its lines in the order they are printed: each line's
// balance is the one above plus the line's movement on the account's side, starting from the
// balance before the range, so the last one is the balance at the range's end whatever order the
// lines were posted in (a line's stored `saldo` follows posting order, not the printed one).
class SaldoBerjalan {
public:
    SaldoBerjalan(bool sisiDebet, double awal) : sisiDebet_(sisiDebet), saldo_(awal) {}
    // The balance after a line of that debit and credit.
    double tambah(double debet, double kredit)
    {
        saldo_ += sisiDebet_ ? debet - kredit : kredit - debet;
        return saldo_;
    }

private:
    bool sisiDebet_;
    double saldo_;
};

struct BarisBukuBantu {
    qint64 id = 0;
    QString nomor;
    QDate tanggal;
    QString noRef;       // of the journal header
    QString keterangan;  // of the journal header
    QString kode;        // source kind of the journal header
    QString deskripsi;   // the line's account name
    double debet = 0.0;
    double kredit = 0.0;
};

struct BukuBantu {
    QString perkiraan;
    bool sisiDebet = true;  // by the number's prefix
    double awal = 0.0;      // balance of every line dated before the range
    // The lines in the range, by date and entry, kept as they were read (ID, nomor, tanggal,
    // no_ref, keterangan, kode, deskripsi, debet, kredit): a ledger of years is not held
    // twice, and a line is made from them when it is shown.
    platform::laporan::DataLaporan terbaca;
    int jumlahBaris() const { return terbaca.jumlahBaris(); }
    BarisBukuBantu baris(int i) const;
    double debet = 0.0;     // sums of the lines in the range
    double kredit = 0.0;
    // Another program saved into the file while the lines were read: the printout says so.
    bool berubahSaatDibaca = false;

    // The movement of the range on the account's side.
    double mutasi() const { return sisiDebet ? debet - kredit : kredit - debet; }
    // Opening balance (to two decimals, as shown) plus the movement.
    double akhir() const;
    // How a line moves the balance on the account's side.
    double gerak(const BarisBukuBantu& b) const { return sisiDebet ? b.debet - b.kredit : b.kredit - b.debet; }
    // The running balance of the listed lines, from the opening balance as shown.
    SaldoBerjalan saldoBerjalan() const { return {sisiDebet, angka::bulat2(awal)}; }
};

// The ledger of `perkiraan` from `mulai` to `sampai` (both included): the sums before the range
// and the lines in it, read a stretch of days at a time. A line whose journal header is missing is listed with an
// empty reference and description; a number shared by two headers takes the first one.
BukuBantu bacaBukuBantu(const QSqlDatabase& db, const QString& perkiraan, const QDate& mulai, const QDate& sampai);

// The question before a ledger is printed: Yes rebuilds the account's running balances first and
// prints each line's balance.
QString tanyaSaldoPerBaris();

// What the ledger's printout shows besides its lines, as the printing window has it.
struct CetakBukuBantu {
    QString mulai, sampai;  // the range as shown
    QString namaPerkiraan;
    QString saldoAwal, saldoAkhir;  // as shown
    bool saldoPerBaris = false;     // the column of each line's running balance
    // The movement column on the account's side; else debit − credit whatever the account.
    bool mutasiMenurutSisi = false;
};

// The ledger on the layout `rdbbantu` ("Laporan Detail Buku Bantu") with the company row's
// name and signatures. Throws GalatLaporan when the layout cannot be read.
platform::laporan::Laporan laporanBukuBantu(const QSqlDatabase& db, const BukuBantu& buku, const CetakBukuBantu& cetak);

struct BarisDetailJurnal {
    QString perkiraan;
    QString deskripsi;
    double debet = 0.0;
    double kredit = 0.0;
};

// Every line of the journal `nomor`, all accounts, in the order they were stored.
QVector<BarisDetailJurnal> detailJurnal(const QSqlDatabase& db, const QString& nomor);

// The company row as printouts sign it.
struct Perusahaan {
    QString nama;
    QString ketua, noKetua, bendahara, noBendahara, manajer, noManajer;
    QString lt, lb, ct, cb, rt, rb;  // captions over and under the three signatures
};

// The first `perusahaan` row; empty texts when there is none.
Perusahaan bacaPerusahaan(const QSqlDatabase& db);

}  // namespace selvantar::ledger
