#include "core/login.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/pengaturan.h"
#include "core/sandi.h"
#include "core/sql.h"

namespace selvantar::login {

Pemeriksaan periksa(const QSqlDatabase& db, const QString& namaDiketik, const QString& sandiDiketik)
{
    if (namaDiketik.isEmpty() || sandiDiketik.isEmpty())
        return {Hasil::Kosong};
    const QString nama = namaDiketik.trimmed();
    const QString sandi = sandiDiketik.trimmed();
    // A name with a quote is never a registered name.
    if (nama.contains(QLatin1Char('\'')))
        return {Hasil::TidakTerdaftar};

    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT user_id, \"Password\", Flag FROM user1 "
                                               "WHERE kelompok = 'a' COLLATE NOCASE AND \"User\" = ? "
                                               "ORDER BY rowid LIMIT 1"),
                                {nama});
    if (!q.next()) {
        // The same check against a hash of no one's password.
        static const QString hashTiruan = sandi::hashPengguna(QStringLiteral("tidak ada"));
        sandi::cocokPengguna(sandi, hashTiruan);
        return {Hasil::TidakTerdaftar};
    }
    if (!sandi::cocokPengguna(sandi, q.value(1).toString()))
        return {Hasil::SandiSalah};
    return {Hasil::Berhasil, q.value(0).toString(), q.value(2).toString()};
}

std::chrono::milliseconds jedaSetelahSalah(int kaliSalah)
{
    constexpr int detikTerlama = 5;
    return std::chrono::seconds(std::clamp(kaliSalah, 1, detikTerlama));
}

bool setupBelumSelesai(const QSqlDatabase& db)
{
    const auto status = sql::satuNilai(
        db, QStringLiteral("SELECT Status FROM ceksetup WHERE nama = 'setup' ORDER BY rowid LIMIT 1"));
    return status && status->toString() == QLatin1String("b");
}

bool modeKasir(const QSqlDatabase& db) { return pengaturan::aktif(db, QStringLiteral("retail")); }

}  // namespace selvantar::login
