#pragma once
// The supplier record (`pemasok`) and its rules: a complete new supplier with an unused code,
// changes that may not deactivate a supplier who is still owed money, deletion only of a
// supplier no document uses, reactivation, and the lists and searches of active and inactive
// suppliers. Also what the supplier windows read of the payables (`hutang`, kept by receivables).
#include <optional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "masterdata/mitra.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::pemasok {

using Pemasok = mitra::Mitra;
using Cari = mitra::Cari;
using KodeUrut = mitra::KodeUrut;

// Messages of the supplier windows (titles: "Pesan", none, "Pesan").
inline QString pesanTidakLengkap() { return mitra::pesanTidakLengkap(); }
QString pesanMasihBerhutang();
inline QString pesanTidakBolehDihapus() { return mitra::pesanTidakBolehDihapus(); }

// Every field a new supplier needs is filled (blanks count as empty).
inline bool lengkap(const Pemasok& p) { return mitra::lengkap(p); }

// A supplier, active or not, has this code (letter case ignored).
inline bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return mitra::kodeDipakai(db, mitra::Jenis::Pemasok, kode);
}

// The supplier with this code (trimmed, letter case ignored), active or not.
std::optional<Pemasok> baca(const QSqlDatabase& db, const QString& kode);

// Active ('a') or inactive ('ta') suppliers in code order; with Kode or Nama only those whose
// code or name contains the trimmed text, letter case ignored.
inline QVector<Pemasok> daftar(const QSqlDatabase& db, bool aktif, Cari cara = Cari::Semua, const QString& teks = {})
{
    return mitra::daftar(db, mitra::Jenis::Pemasok, aktif, cara, teks);
}

// The code of the last supplier saved (setting 'pm'); "-" while there is none.
inline QString kodeTerakhir(const QSqlDatabase& db) { return mitra::kodeTerakhir(db, mitra::Jenis::Pemasok); }

// A new supplier, 'b' and active, its code trimmed; the setting 'pm' takes its code and the
// setup step 'pemasok' is done. Throws GalatData (pesanTidakLengkap, or the used-code message).
inline void tambah(Simpanan& s, const Pemasok& p) { mitra::tambah(s, mitra::Jenis::Pemasok, p); }

// Rewrites an existing supplier's fields and its active state; the code and `Status` stay.
// Throws GalatData(pesanMasihBerhutang) when it would become inactive with an open payable;
// refused, naming the supplier, when it was deleted or changed since the window loaded it
// (`dimuat`, see mitra::ubah).
inline void ubah(Simpanan& s, const Pemasok& p, const Pemasok& dimuat)
{
    mitra::ubah(s, mitra::Jenis::Pemasok, p, dimuat, pesanMasihBerhutang());
}

// Deletes an unused supplier. Returns the code of the supplier that followed it in the table
// (the one before it when it was the last), if any. Throws GalatData(pesanTidakBolehDihapus)
// for a used supplier. A code no supplier has deletes nothing.
inline std::optional<QString> hapus(Simpanan& s, const QString& kode)
{
    return mitra::hapus(s, mitra::Jenis::Pemasok, kode);
}

// Makes an inactive supplier active again.
inline void aktifkan(Simpanan& s, const QString& kode) { mitra::aktifkan(s, mitra::Jenis::Pemasok, kode); }

// All codes, active and inactive, in code order, each with whether it repeats the code before it.
inline QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db)
{
    return mitra::periksaKodeGanda(db, mitra::Jenis::Pemasok);
}

// ---- Payables, as the supplier windows read them ----

struct HutangTerbuka {
    QDate tanggal;
    QString nomor;
    QString keterangan;
    QString noRef;
    double sisa = 0;
};

// Open payables ('b') of a supplier.
inline int jumlahHutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    return mitra::jumlahTerbuka(db, mitra::Jenis::Pemasok, kode);
}

// The sum of `sisa` of the open payables per supplier code (as stored in `pemasok`); suppliers
// with none are left out.
inline QHash<QString, double> sisaHutangTerbuka(const QSqlDatabase& db)
{
    return mitra::sisaTerbuka(db, mitra::Jenis::Pemasok);
}

// The supplier's open payables by date, then number.
QVector<HutangTerbuka> hutangTerbuka(const QSqlDatabase& db, const QString& kode);

}  // namespace selvantar::pemasok
