#pragma once
// The customer record (`pelanggan`) and its rules (the partner rules of mitra.h plus the
// customer's salesman, tax number, barcode, voucher balance and cashier password), and what the
// customer windows and the customer picker read of the receivables (`piutang`, kept by
// receivables).
#include <optional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "masterdata/mitra.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pelanggan {

struct Pelanggan : mitra::Mitra {
    QString kodeSales;
    QString namaSales;
    QString npwp = QStringLiteral("-");
    QString barcode = QStringLiteral("-");
    double voucher = 0;  // changed only by the voucher windows
};

using Cari = mitra::Cari;
using KodeUrut = mitra::KodeUrut;

// Messages of the customer windows (titles "Pesan", "Pesan", none).
QString pesanTanpaSalesman();
QString pesanMasihBerpiutang();

// Every field a new customer needs is filled; the salesman is tested apart (pesanTanpaSalesman).
inline bool lengkap(const Pelanggan& p) { return mitra::lengkap(p); }
bool adaSalesman(const Pelanggan& p);

// A customer, active or not, has this code (letter case ignored).
inline bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return mitra::kodeDipakai(db, mitra::Jenis::Pelanggan, kode);
}

// The customer with this code (trimmed, letter case ignored), active or not.
std::optional<Pelanggan> baca(const QSqlDatabase& db, const QString& kode);

// Active ('a') or inactive ('ta') customers in code order; with Kode or Nama only those whose
// code or name contains the trimmed text, letter case ignored.
QVector<Pelanggan> daftar(const QSqlDatabase& db, bool aktif, Cari cara = Cari::Semua, const QString& teks = {});

// The code of the last customer saved (setting 'pl'); "-" while there is none.
inline QString kodeTerakhir(const QSqlDatabase& db) { return mitra::kodeTerakhir(db, mitra::Jenis::Pelanggan); }

// A new customer, 'b', active, voucher 0 and no password, its code trimmed; the setting 'pl'
// takes its code and the setup step 'pelanggan' is done. Throws GalatData (the incomplete,
// no-salesman or used-code message).
void tambah(Simpanan& s, const Pelanggan& p);

// Rewrites an existing customer's fields, salesman and active state; the code, `Status`, the
// voucher balance and the password stay. Throws GalatData(pesanMasihBerpiutang) when it would
// become inactive with an open receivable; refused, naming the customer, when it was deleted or
// changed since the window loaded it (`dimuat`, see mitra::ubah).
void ubah(Simpanan& s, const Pelanggan& p, const Pelanggan& dimuat);

// Deletes an unused customer; see mitra::hapus.
inline std::optional<QString> hapus(Simpanan& s, const QString& kode)
{
    return mitra::hapus(s, mitra::Jenis::Pelanggan, kode);
}

inline void aktifkan(Simpanan& s, const QString& kode) { mitra::aktifkan(s, mitra::Jenis::Pelanggan, kode); }

inline QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db)
{
    return mitra::periksaKodeGanda(db, mitra::Jenis::Pelanggan);
}

// Every customer's name, active and inactive, by name (the sales chart's customer box).
QStringList semuaNama(const QSqlDatabase& db);

// ---- The password the companion cashier program asks for ----
// It is kept as that program reads it; nothing here shows or logs it.

// The customer has a password (a `pass` neither empty nor missing).
bool punyaSandi(const QSqlDatabase& db, const QString& kode);

// The typed password, trimmed, is exactly the customer's.
bool sandiCocok(const QSqlDatabase& db, const QString& kode, const QString& ketikan);

// Stores the new password as typed. `lama` is the old password the window checked (empty when
// the customer had none): refused, naming the customer, when it no longer matches (another user
// set or changed the password since) or the customer is gone.
void gantiSandi(Simpanan& s, const QString& kode, const QString& lama, const QString& baru);

// ---- Receivables, as the customer windows read them ----

struct PiutangTerbuka {
    QDate tanggal;
    QString nomor;
    QString keterangan;
    QString noRef;
    double sisa = 0;
    QVariant angs;    // instalments, as stored
    QVariant angsKe;  // instalment number, as stored
    double nilaiPot = 0;
};

// Open receivables ('b') of a customer.
inline int jumlahPiutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    return mitra::jumlahTerbuka(db, mitra::Jenis::Pelanggan, kode);
}

// The sum of `sisa` of the open receivables per customer code (as stored in `pelanggan`).
inline QHash<QString, double> sisaPiutangTerbuka(const QSqlDatabase& db)
{
    return mitra::sisaTerbuka(db, mitra::Jenis::Pelanggan);
}

// The sums of `sisa` of a customer's open receivables: all of them, and those due on or before
// `hariIni`.
struct TotalPiutang {
    double terbuka = 0;
    double jatuhTempo = 0;
};
TotalPiutang totalPiutang(const QSqlDatabase& db, const QString& kode, const QDate& hariIni);

// The customer's open receivables by date, then number.
QVector<PiutangTerbuka> piutangTerbuka(const QSqlDatabase& db, const QString& kode);

}  // namespace selvantar::pelanggan
