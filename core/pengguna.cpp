#include "core/pengguna.h"

#include <QSqlQuery>

#include "core/hak.h"
#include "core/login.h"
#include "core/sandi.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::pengguna {
namespace {

// A password the login could never match, because it trims what is typed.
bool berspasi(const QString& sandiTeks) { return sandiTeks != sandiTeks.trimmed(); }

// The password as the group keeps it.
QString simpananSandi(Kelompok k, const QString& sandiTeks)
{
    if (k == Kelompok::Akuntansi)
        return sandi::hashPengguna(sandiTeks);
    const auto acak = sandi::MixChars(sandiTeks);
    if (!acak)
        throw Ditolak(Alasan::SandiTakTerbaca);
    return *acak;
}

bool hakSah(Kelompok k, const QString& flag)
{
    const hak::Bacaan b = hak::baca(flag, jumlahHak(k));
    return b.lengkap && flag.size() == jumlahHak(k);
}

bool ada(const QSqlDatabase& db, const char* kolom, const QString& nilai)
{
    // The column comes from the two fixed names below; the value is bound.
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM user1 WHERE %1 = ? LIMIT 1").arg(QLatin1String(kolom)),
                          {nilai})
        .has_value();
}

}  // namespace

QString kode(Kelompok k) { return k == Kelompok::Akuntansi ? QStringLiteral("a") : QStringLiteral("r"); }

namespace {

// Users and their rights are set by a user who holds the password right, and the cashier right
// too for cashier users: a window left open after the administrator cut them writes nothing.
void periksaHakPengaturan(Simpanan& s, Kelompok k)
{
    if (k == Kelompok::Akuntansi)
        s.periksaHak({hak::pengaturanPassword});
    else
        s.periksaHak({hak::pengaturanPassword, hak::passwordKasir});
}

}  // namespace

int jumlahHak(Kelompok k) { return k == Kelompok::Akuntansi ? hak::jumlahPosisi : hak::jumlahPosisiKasir; }

QString teks(Alasan a)
{
    switch (a) {
    case Alasan::DataKosong:
        return QStringLiteral("Data harus dilengkapi !");
    case Alasan::SandiBeda:
    case Alasan::SandiBerspasi:
        return QStringLiteral("Ulangi pengisian password !");
    case Alasan::SandiTakTerbaca:
        return QStringLiteral("Password mengandung karakter yang tidak dapat dipakai !");
    case Alasan::IdTerlarang:
        return QStringLiteral(" Gunakan Kde yang lain...");
    case Alasan::NamaTerpakai:
        return QStringLiteral("User tersebut sudah terdaftar. Cari yang lain ! ");
    case Alasan::IdTerpakai:
        return QStringLiteral("User ID sudah dipakai. Cari yang lain ! ");
    case Alasan::IsianKosong:
        return QStringLiteral("User dan Password harus diisi !");
    case Alasan::SandiBaruBeda:
        return QStringLiteral("Ulangi pengisian password baru !");
    case Alasan::TidakTerdaftar:
        return QStringLiteral("User tidak terdaftar ! ");
    case Alasan::SandiDitolak:
        return login::teksDitolak();
    case Alasan::Menunggu:
        return QStringLiteral("User ini sedang diperiksa program lain. Tunggu sebentar !");
    }
    return {};
}

bool idTerlarang(Kelompok k, const QString& userId)
{
    return k == Kelompok::Akuntansi && userId.trimmed() == QLatin1String("EX");
}

void tambah(const QSqlDatabase& db, const QString& userIdSesi, const Baru& baru)
{
    const QString nama = baru.nama.trimmed();
    const QString id = baru.userId.trimmed();
    if (baru.nama.isEmpty() || baru.userId.isEmpty() || baru.sandi.isEmpty() || baru.ulangi.isEmpty() ||
        nama.isEmpty() || id.isEmpty())
        throw Ditolak(Alasan::DataKosong);
    if (baru.sandi != baru.ulangi)
        throw Ditolak(Alasan::SandiBeda);
    if (berspasi(baru.sandi))
        throw Ditolak(Alasan::SandiBerspasi);
    if (idTerlarang(baru.kelompok, id))
        throw Ditolak(Alasan::IdTerlarang);
    if (!hakSah(baru.kelompok, baru.flag))
        throw GalatData(QStringLiteral("Data Hak Akses tidak lengkap !"));
    // Hashing takes a moment: done before the save holds the file.
    const QString sandiSimpan = simpananSandi(baru.kelompok, baru.sandi);

    Simpanan s(db, userIdSesi);
    periksaHakPengaturan(s, baru.kelompok);
    // Checked under the save, so two windows cannot add the same name or id.
    if (ada(db, "\"User\"", nama))
        throw Ditolak(Alasan::NamaTerpakai);
    if (ada(db, "user_id", id))
        throw Ditolak(Alasan::IdTerpakai);
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {nama, id, sandiSimpan, baru.flag, kode(baru.kelompok)});
    // A counters row left behind by a user removed outside the program keeps its counters, so
    // the new user never issues a number that is already in the books.
    sql::jalankan(db, QStringLiteral("INSERT OR IGNORE INTO hitung (user_id) VALUES (?)"), {id});
    s.selesai();
}

QList<Ringkas> daftar(const QSqlDatabase& db, Kelompok k)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT \"User\", Flag FROM user1 WHERE kelompok = ? ORDER BY rowid"), {kode(k)});
    QList<Ringkas> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString()});
    return hasil;
}

void simpanHak(const QSqlDatabase& db, const QString& userIdSesi, Kelompok k, const QString& nama,
               const QString& flag)
{
    if (!hakSah(k, flag))
        throw GalatData(QStringLiteral("Data Hak Akses tidak lengkap !"));
    Simpanan s(db, userIdSesi);
    periksaHakPengaturan(s, k);
    const int berubah = sql::jumlahBerubah(
        db,
        QStringLiteral("UPDATE user1 SET Flag = ? WHERE rowid = "
                       "(SELECT rowid FROM user1 WHERE kelompok = ? AND \"User\" = ? ORDER BY rowid LIMIT 1)"),
        {flag, kode(k), nama.trimmed()});
    if (berubah == 0)
        throw Ditolak(Alasan::TidakTerdaftar);
    s.selesai();
}

void gantiSandi(const QSqlDatabase& db, const QString& userIdSesi, const QString& nama, const QString& lama,
                const QString& baru, const QString& ulangi)
{
    if (nama.isEmpty() || lama.isEmpty() || baru.isEmpty() || ulangi.isEmpty())
        throw Ditolak(Alasan::IsianKosong);
    if (baru != ulangi)
        throw Ditolak(Alasan::SandiBaruBeda);
    if (berspasi(baru))
        throw Ditolak(Alasan::SandiBerspasi);

    const login::Pemeriksaan p = login::periksa(db, nama, lama, login::Lingkup::SemuaKelompok);
    if (p.hasil == login::Hasil::Menunggu)
        throw Ditolak(Alasan::Menunggu);
    if (p.hasil != login::Hasil::Berhasil)
        throw Ditolak(Alasan::SandiDitolak);
    const Kelompok k = p.kelompok == QLatin1String("r") ? Kelompok::Kasir : Kelompok::Akuntansi;
    const QString sandiSimpan = simpananSandi(k, baru);

    Simpanan s(db, userIdSesi);
    // Only over the password that was checked: another window may have changed it meanwhile.
    if (sql::jumlahBerubah(db, QStringLiteral("UPDATE user1 SET \"Password\" = ? WHERE rowid = ? AND \"Password\" = ?"),
                           {sandiSimpan, p.baris, p.tersimpan}) == 0)
        throw Ditolak(Alasan::SandiDitolak);
    s.selesai();
}

}  // namespace selvantar::pengguna
