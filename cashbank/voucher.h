#pragma once
// Customer vouchers: the balance `pelanggan.voucher`, one `voucher` movement row per change and
// one journal per change between the link accounts 'bvc' (the expense) and 'vch' (the vouchers
// held). Three saves change balances: a top-up of one customer, a grant of one nominal to many
// customers and the reset of many balances to 0. Each runs inside the caller's `Simpanan`,
// starts from the balance stored at that moment, and writes its journal and movements under
// one GL number.
//
//     Simpanan s(db, userId);
//     const auto h = voucher::tambah(s, {kode, nama, jumlah, tanggalDibuka});
//     s.selesai();
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/report/laporan.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::voucher {

// "Proses tidak berhasil, coba cek link perkiraan": a missing customer, link or account.
QString pesanGagal();

struct TambahVoucher {
    QString kode;
    QString nama;    // as the customer window shows it
    double jumlah = 0;
    QDate tanggal;   // the day the top-up window was opened
};

struct HasilTambah {
    QString nomor;   // the journal's GL number, also on the movement row
    double saldo = 0;  // the stored balance after the top-up
};

// Said for a top-up of Rp 0.
QString pesanTambahNol();
// Said for a correction larger than the balance, naming the customer's stored balance.
QString pesanSaldoMinus(const QString& kode, double saldo);

// The refusals of a top-up against the balance stored now (GalatData): an amount of 0 at cents
// (pesanTambahNol) and a negative one that would take the balance below 0 (pesanSaldoMinus); a
// correction down to 0 at most is allowed. An unknown customer: GalatData(pesanGagal()).
void periksaTambah(const QSqlDatabase& db, const TambahVoucher& t);

// Adds `jumlah` (a minus sign makes it a correction) to the stored balance after periksaTambah:
// the balance, a "Topup Voucher" movement and the journal "Tambah Voucher: " + code (Dr 'bvc',
// Cr 'vch'). Throws GalatData(pesanGagal()) when the customer, a link or an account is missing.
HasilTambah tambah(Simpanan& simpanan, const TambahVoucher& t);

// A voucher spent on a sale that the cashier import books (Dr 'vch' in its sales journal
// `nomor`): the customer's stored balance lowers by `jumlah`, with a movement `ket` under that
// journal's number. Returns the balance after; it may go below 0 when the till took more than
// the balance held. Throws GalatData(pesanGagal()) when the customer is not on file.
double pakai(Simpanan& simpanan, const QString& kode, const QString& nama, double jumlah, const QDate& tanggal,
             const QString& nomor, const QString& ket);

struct Penerima {
    QString kode;
    QString nama;  // as listed
    // The balance the list showed; the save refuses when the stored one is no longer it. None:
    // not checked.
    std::optional<double> saldo;
};

struct HasilPosting {
    QString nomor;       // the journal's GL number
    double jumlah = 0;   // the journal's amount
    int pelanggan = 0;   // the customers whose balance changed
};

// The refusal of a grant below Rp 0: the posting adds to the balances, the reset takes them down.
QString pesanNominalMinus();

// Grants `nominal` to each customer of `penerima` still on file: its stored balance grows by
// it, with a "Posting Voucher" movement; one journal "Posting Voucher" of the whole grant
// (Dr 'bvc', Cr 'vch'). `nomorDiLayar` gives the month of the journal's number. `maju` is told
// how many customers are done. Refused (dokumen::Ditolak naming the customer, nothing written)
// when a customer's stored balance is no longer the one listed: a grant or reset saved since
// the list was read (the same list posted twice among them). GalatData(pesanNominalMinus),
// nothing written, for a nominal not above 0.
HasilPosting posting(Simpanan& simpanan, const QList<Penerima>& penerima, double nominal, const QDate& tanggal,
                     const QString& nomorDiLayar, const std::function<void(int)>& maju = {});

// Takes the stored balances of the customers to 0, each with a "Reset Voucher" movement of minus
// its balance; one journal "Reset Saldo Voucher" of their sum (Dr 'vch', Cr 'bvc'). Refused like
// posting when a balance is no longer the one listed.
HasilPosting reset(Simpanan& simpanan, const QList<Penerima>& penerima, const QDate& tanggal,
                   const QString& nomorDiLayar, const std::function<void(int)>& maju = {});

// The collective window's list: the active customers, or those of one salesman.
QStringList salesmanAktif(const QSqlDatabase& db);

// Rebuilds the user's scratch rows: one per listed customer (t1 code, t2 name, t3 salesman,
// n1 balance, n2 nominal, n3 their sum). Returns how many.
int isiDaftar(const QSqlDatabase& db, const QString& userId, const std::optional<QString>& salesman,
              double nominal);

// Reads the list back: id, t1, t2, t3, n1, n2, n3 of the user's rows, by t1 then t2.
QString perintahDaftar();

// One row of the recap: code, name, salesman and the three amounts as listed.
struct BarisRekap {
    QString kode, nama, sales;
    double saldo = 0, tambah = 0, akhir = 0;
};

// Replaces the user's scratch rows by the recap rows, in order (the rows the recap prints).
void isiRekap(const QSqlDatabase& db, const QString& userId, const QVector<BarisRekap>& rekap);

// A movement of the card.
struct Gerak {
    QDate tanggal;
    QString nomor;
    QString ket;
    double mutasi = 0;
    double sisa = 0;
};

enum class Urutan { TanggalId, IdTanggal };

// The customer's movements dated within [dari, sampai]: on screen by date then id, printed by id
// then date.
QVector<Gerak> kartu(const QSqlDatabase& db, const QString& kode, const QDate& dari, const QDate& sampai,
                     Urutan urutan = Urutan::TanggalId);

// The balance before the first movement shown: its `sisa` less its `Mutasi`.
inline double saldoAwal(const QVector<Gerak>& g) { return g.isEmpty() ? 0.0 : g.first().sisa - g.first().mutasi; }

// The printout `kartuvoucher` of the customer's movements in [dari, sampai], ordered by id, without
// its signature block: company, customer and period labels (the dates as the window shows them),
// "Jumlah Awal"/"Jumlah Akhir" in "#,###" ("-" without rows, 0 as an empty text).
platform::laporan::Laporan laporanKartu(const QSqlDatabase& db, const QString& kode, const QString& nama,
                                        const QDate& dari, const QDate& sampai, const QString& teksDari,
                                        const QString& teksSampai);

}  // namespace selvantar::voucher
