// The marks of changed days that long reports compare between their stretches: a change a report
// prints marks the days it touches; the program's own working values (a journal line's stored
// running balance, its recap mark) mark nothing, so the jobs that rewrite them by the million
// pay nothing for the marks.
#include <gtest/gtest.h>

#include <functional>

#include <QMap>
#include <QSet>
#include <QSqlQuery>

#include "core/database.h"
#include "core/sql.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// Two journal lines of 10/01/2024 with their header, and two sales (12/01 and 15/01/2024), the
// first with a line.
const char* const kIsi =
    "INSERT INTO hjurnal (nomor, tanggal, keterangan) VALUES ('GL1', '2024-01-10', 'uji');"
    "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('GL1', '2024-01-10', '01.111', 500, 0);"
    "INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES ('GL1', '2024-01-10', '03.111', 0, 500);"
    "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('J1', '2024-01-12');"
    "INSERT INTO hpenjualan (nomor, tanggal) VALUES ('J2', '2024-01-15');"
    "INSERT INTO dpenjualan (nomor, kode, total) VALUES ('J1', 'B1', 100)";

// Each table and day whose mark is counted in the file, with its count.
QMap<QString, int> tanda(const QSqlDatabase& db)
{
    QMap<QString, int> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT tabel || ' ' || tanggal, kali FROM tanggal_berubah"));
    while (q.next())
        hasil.insert(q.value(0).toString(), q.value(1).toInt());
    return hasil;
}

// The marks whose count moved between two looks.
QSet<QString> bertambah(const QMap<QString, int>& sebelum, const QMap<QString, int>& sesudah)
{
    QSet<QString> hasil;
    for (auto it = sesudah.cbegin(); it != sesudah.cend(); ++it)
        if (it.value() != sebelum.value(it.key()))
            hasil.insert(it.key());
    return hasil;
}

struct Kasus {
    const char* perintah;
    QSet<QString> ditandai;
};

// The table of changes and the days each marks, on a fresh file each.
void periksa(const std::function<void(const QSqlDatabase&)>& siapkan, const QList<Kasus>& kasus)
{
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.perintah);
        uji::DatabaseUji d;
        siapkan(d.db());
        d.jalankan(QLatin1String(kIsi));
        const auto sebelum = tanda(d.db());
        d.jalankan(QLatin1String(k.perintah));
        EXPECT_EQ(bertambah(sebelum, tanda(d.db())), k.ditandai);
    }
}

const QList<Kasus>& kasusUbah()
{
    static const QList<Kasus> kasus = {
        {"UPDATE djurnal SET saldo = 123", {}},
        {"UPDATE djurnal SET valid = 'Belum'", {}},
        {"UPDATE djurnal SET debet = debet + 1 WHERE debet > 0", {"djurnal 2024-01-10"}},
        {"UPDATE djurnal SET deskripsi = 'lain', saldo = 5 WHERE debet > 0", {"djurnal 2024-01-10"}},
        {"UPDATE djurnal SET tanggal = '2024-02-01' WHERE debet > 0", {"djurnal 2024-01-10", "djurnal 2024-02-01"}},
        {"DELETE FROM djurnal WHERE kredit > 0", {"djurnal 2024-01-10"}},
        {"UPDATE hjurnal SET keterangan = 'lain'", {"hjurnal 2024-01-10"}},
        {"UPDATE dpenjualan SET total = total + 1", {"dpenjualan 2024-01-12"}},
        {"UPDATE dpenjualan SET nomor = 'J2'", {"dpenjualan 2024-01-12", "dpenjualan 2024-01-15"}},
        {"UPDATE hpenjualan SET tanggal = '2024-03-01' WHERE nomor = 'J2'",
         {"hpenjualan 2024-01-15", "hpenjualan 2024-03-01"}},
        {"INSERT INTO dpenjualan (nomor, kode, total) VALUES ('J2', 'B2', 5)", {"dpenjualan 2024-01-15"}},
    };
    return kasus;
}

TEST(TandaTanggal, HanyaPerubahanYangDicetakLaporanMenandaiHari)
{
    periksa([](const QSqlDatabase&) {}, kasusUbah());
}

// "Daftar Saldo"'s full recompute on books whose every stored running balance is wrong rewrites
// them all and marks no day: a long report read meanwhile prints nothing that changed.
TEST(TandaTanggal, HitungUlangPenuhTidakMenandaiHari)
{
    uji::DatabaseUji d;
    d.jalankan(QLatin1String(kIsi));
    d.jalankan(QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, debet, kredit) VALUES "
                              "('GL2', '2024-01-11', '01.111', 0, 200), ('GL2', '2024-01-11', '03.111', 200, 0)"));
    const auto sebelum = tanda(d.db());
    ledger::hitungUlangPenuhBertahap(d.db(), QStringLiteral("01"));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT saldo FROM djurnal WHERE perkiraan = '01.111' ORDER BY tanggal")),
              (QStringList{"500", "300"}));
    EXPECT_EQ(tanda(d.db()), sebelum);
}

// A file whose marks were made by the previous build (every change of a journal line marked its
// old and new day) gets this build's at its opening, with the same effect as a new file's.
TEST(TandaTanggal, FileLamaMendapatTriggerBaruSaatDibuka)
{
    const auto lama = [](const QSqlDatabase& db) {
        sql::jalankan(db, QStringLiteral("DROP TRIGGER tandai_tanggal_djurnal_pindah"));
        sql::jalankan(db, QStringLiteral("DROP TRIGGER tandai_tanggal_djurnal_ubah"));
        sql::jalankan(db, QStringLiteral(
            "CREATE TRIGGER tandai_tanggal_djurnal_ubah AFTER UPDATE ON djurnal BEGIN "
            "INSERT OR IGNORE INTO tanggal_berubah (tabel, tanggal, kali) SELECT 'djurnal', substr(NEW.tanggal, 1, 10), 0; "
            "UPDATE tanggal_berubah SET kali = kali + 1 WHERE tabel = 'djurnal' AND tanggal = substr(NEW.tanggal, 1, 10); "
            "END"));
        sql::jalankan(db, QStringLiteral("UPDATE identitas_database SET nilai = 'lama' WHERE kunci = 'skema'"));
    };
    {
        uji::DatabaseUji d;
        lama(d.db());
        d.jalankan(QLatin1String(kIsi));
        const auto sebelum = tanda(d.db());
        d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = 1"));
        ASSERT_NE(tanda(d.db()), sebelum) << "the old trigger marks a balance's change";
    }
    periksa(
        [&](const QSqlDatabase& db) {
            lama(db);
            const QString nama = QStringLiteral("naik");
            ASSERT_FALSE(database::bukaFile(db.databaseName(), nama).has_value());
            database::tutup(nama);
        },
        kasusUbah());
}

}  // namespace
