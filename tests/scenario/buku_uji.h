#pragma once
// Checks of a whole company file, worked out from the stored rows by the test's own SQL and
// never through the services under test: balanced journals, no line without its header, running
// totals equal to the journal lines summed by the account's group, a full recompute on a copy
// that changes nothing, each item's stock log equal to its stock, every cashier sale pending or
// imported whole, and counters that rose by exactly the numbers stored under them. The scripted day and the crash runs share them.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "core/angka.h"
#include "core/berkas_database.h"
#include "core/database.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"

namespace selvantar::uji {

inline bool samaSen(double a, double b) { return angka::sama(a, b); }

inline QVariant satu(const QSqlDatabase& db, const QString& perintah, const QVariantList& ikatan = {})
{
    QSqlQuery q = sql::jalankan(db, perintah, ikatan);
    return q.next() ? q.value(0) : QVariant();
}

// Header tables with their line tables, joined by the document's number.
struct KepalaBaris {
    const char* kepala;
    const char* baris;
};
inline constexpr KepalaBaris kKepalaBaris[] = {
    {"hjurnal", "djurnal"},       {"hkasbank", "dkasbank"}, {"hmutasi", "dmutasi"},
    {"hpembelian", "dpembelian"}, {"hpenjualan", "dpenjualan"}, {"hutang", "dtrhutang"},
    {"bhutang", "dbhutang"},      {"piutang", "dtrpiutang"},  {"bpiutang", "dbpiutang"},
    {"hstock", "dstock"},         {"hrbeli", "drbeli"},       {"hrjual", "drjual"},
};

// Every journal balanced to the cent and every line under a stored header.
inline void harapUtuh(const QSqlDatabase& db)
{
    QSqlQuery timpang = sql::jalankan(
        db, QStringLiteral("SELECT nomor FROM djurnal GROUP BY nomor HAVING round(SUM(debet), 2) <> round(SUM(kredit), 2)"));
    while (timpang.next())
        ADD_FAILURE() << "jurnal tidak seimbang: " << timpang.value(0).toString().toStdString();
    for (const KepalaBaris& kb : kKepalaBaris) {
        const QString perintah =
            QStringLiteral("SELECT DISTINCT b.nomor FROM %1 b WHERE NOT EXISTS (SELECT 1 FROM %2 h WHERE h.nomor = b.nomor)")
                .arg(QLatin1String(kb.baris), QLatin1String(kb.kepala));
        QSqlQuery q = sql::jalankan(db, perintah);
        while (q.next())
            ADD_FAILURE() << kb.baris << " tanpa kepala: " << q.value(0).toString().toStdString();
    }
}

// Every detail account's debet1, kredit1 and saldo1 equal to its journal lines summed by its
// group (debit-normal assets, costs and expenses; credit-normal the rest); the current-year
// profit account's saldo1 is its own lines plus every revenue, cost and expense line.
inline void harapTotalDariJurnal(const QSqlDatabase& db)
{
    const QString laba = satu(db, QStringLiteral("SELECT perkiraan FROM penghubung WHERE kode = 'rl' LIMIT 1")).toString();
    const double labaBaris = satu(db, QStringLiteral("SELECT IFNULL(SUM(d.kredit - d.debet), 0) FROM djurnal d "
                                                     "JOIN coa c ON c.perkiraan = d.perkiraan "
                                                     "WHERE c.grup IN ('PENDAPATAN', 'HPP', 'BIAYA')"))
                                 .toDouble();
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT c.perkiraan, c.grup, c.debet1, c.kredit1, c.saldo1, "
                           "IFNULL((SELECT SUM(debet) FROM djurnal d WHERE d.perkiraan = c.perkiraan), 0), "
                           "IFNULL((SELECT SUM(kredit) FROM djurnal d WHERE d.perkiraan = c.perkiraan), 0) "
                           "FROM coa c WHERE c.tingkat = 'D'"));
    int akun = 0;
    while (q.next()) {
        ++akun;
        const QString perkiraan = q.value(0).toString();
        const QString grup = q.value(1).toString();
        const double debet = q.value(5).toDouble(), kredit = q.value(6).toDouble();
        const bool debetNormal =
            grup == QLatin1String("AKTIVA") || grup == QLatin1String("HPP") || grup == QLatin1String("BIAYA");
        double saldo = debetNormal ? debet - kredit : kredit - debet;
        if (perkiraan.compare(laba, Qt::CaseInsensitive) == 0) {
            saldo += labaBaris;
        } else {
            EXPECT_TRUE(samaSen(q.value(2).toDouble(), debet)) << perkiraan.toStdString() << " debet1";
            EXPECT_TRUE(samaSen(q.value(3).toDouble(), kredit)) << perkiraan.toStdString() << " kredit1";
        }
        EXPECT_TRUE(samaSen(q.value(4).toDouble(), saldo))
            << perkiraan.toStdString() << " saldo1 " << q.value(4).toDouble() << ", dari jurnal " << saldo;
    }
    EXPECT_GT(akun, 0);
}

inline QStringList semuaTotal(const QSqlDatabase& db)
{
    QStringList hasil;
    QSqlQuery q =
        sql::jalankan(db, QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan"));
    while (q.next())
        hasil << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), angka::standar(q.value(1).toDouble()),
                                                   angka::standar(q.value(2).toDouble()),
                                                   angka::standar(q.value(3).toDouble()));
    return hasil;
}

// A full recompute from the journal, run on a consistent copy of the file at `salinan`, leaves
// every total as the file holds it.
inline void harapHitungUlangSama(const QSqlDatabase& db, const QString& path, const QString& salinan)
{
    QFile::remove(salinan);
    berkas_database::salin(path, salinan);
    const QString nama = QStringLiteral("uji_salinan");
    {
        const std::optional<QString> gagal = database::bukaFile(salinan, nama);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        QSqlDatabase copy = QSqlDatabase::database(nama);
        Simpanan s(copy, QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
        EXPECT_EQ(semuaTotal(copy), semuaTotal(db));
    }
    database::tutup(nama);
    QFile::remove(salinan);
}

// For every item the stock log's receipts less issues equal its warehouse plus shelf, counting the
// cashier lines the cashier program has taken off the shelf but the card update has not logged yet
// (Status 'b'); without such lines its last running balance says the same.
inline void harapKartuSamaStok(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT b.kode, b.jumlah_akhir + b.jumlah_etalase, "
                           "IFNULL((SELECT SUM(IFNULL(masuk, 0) - IFNULL(keluar, 0)) FROM keluar_masuk2 k "
                           "WHERE k.inv_code = b.kode), 0), "
                           "(SELECT sisa FROM keluar_masuk2 k WHERE k.inv_code = b.kode ORDER BY k.id DESC LIMIT 1), "
                           "IFNULL((SELECT SUM(CASE WHEN t.satuan = b.bunit AND b.bunit <> b.nunit "
                           "THEN t.JUMLAH_BARANG * b.konversi ELSE t.JUMLAH_BARANG END) FROM TDL_DETAILTRANSAKSI t "
                           "WHERE t.kode = b.kode AND t.Status = 'b'), 0) "
                           "FROM barang b"));
    while (q.next()) {
        const std::string kode = q.value(0).toString().toStdString();
        const double stok = q.value(1).toDouble(), belumDicatat = q.value(4).toDouble();
        EXPECT_TRUE(samaSen(q.value(2).toDouble(), stok + belumDicatat))
            << kode << " kartu " << q.value(2).toDouble() << ", stok " << stok << " + kasir " << belumDicatat;
        if (!q.value(3).isNull() && samaSen(belumDicatat, 0))
            EXPECT_TRUE(samaSen(q.value(3).toDouble(), stok)) << kode << " sisa terakhir";
    }
}

// Every cashier sale is either pending with its lines, or imported whole: its history header with
// lines and its journal's number, its sales document; never both.
inline void harapKasirUtuh(const QSqlDatabase& db)
{
    const auto harapKosong = [&](const char* apa, const QString& perintah) {
        QSqlQuery q = sql::jalankan(db, perintah);
        while (q.next())
            ADD_FAILURE() << apa << ": " << q.value(0).toString().toStdString();
    };
    harapKosong("penjualan kasir tanpa baris",
                QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI t WHERE NOT EXISTS "
                               "(SELECT 1 FROM TDL_DETAILTRANSAKSI d WHERE d.KD_TRANSAKSI = t.KD_TRANSAKSI)"));
    harapKosong("baris kasir tanpa kepala",
                QStringLiteral("SELECT KD_TRANSAKSI FROM TDL_DETAILTRANSAKSI d WHERE NOT EXISTS "
                               "(SELECT 1 FROM TBL_TRANSAKSI t WHERE t.KD_TRANSAKSI = d.KD_TRANSAKSI)"));
    harapKosong("histori tanpa baris, faktur atau jurnal",
                QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSIHIS t WHERE NOT EXISTS "
                               "(SELECT 1 FROM TDL_DETAILTRANSAKSIHIS d WHERE d.KD_TRANSAKSI = t.KD_TRANSAKSI) "
                               "OR NOT EXISTS (SELECT 1 FROM hpenjualan h WHERE h.nomor = t.KD_TRANSAKSI) "
                               "OR NOT EXISTS (SELECT 1 FROM hjurnal j WHERE j.nomor = t.no_jurnal)"));
    harapKosong("baris histori tanpa kepala",
                QStringLiteral("SELECT KD_TRANSAKSI FROM TDL_DETAILTRANSAKSIHIS d WHERE NOT EXISTS "
                               "(SELECT 1 FROM TBL_TRANSAKSIHIS t WHERE t.KD_TRANSAKSI = d.KD_TRANSAKSI)"));
    harapKosong("tertunda dan sudah diimpor",
                QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI t WHERE EXISTS "
                               "(SELECT 1 FROM TBL_TRANSAKSIHIS h WHERE h.KD_TRANSAKSI = t.KD_TRANSAKSI)"));
}

// The columns that keep a document's number, one per kind of number.
inline const QStringList& kolomNomor()
{
    static const QStringList kolom = {
        QStringLiteral("hjurnal.nomor"),   QStringLiteral("hpembelian.nomor"), QStringLiteral("hpenjualan.nomor"),
        QStringLiteral("piutang.nomor"),   QStringLiteral("hutang.nomor"),     QStringLiteral("bpiutang.nomor"),
        QStringLiteral("bhutang.nomor"),   QStringLiteral("hkasbank.nomor"),   QStringLiteral("hmutasi.nomor"),
        QStringLiteral("hstock.nomor"),    QStringLiteral("bg.nomor"),         QStringLiteral("hrbeli.nomor"),
        QStringLiteral("hrjual.nomor")};
    return kolom;
}

// Every number stored under the user (its id after the prefix and "MMYY"), in capitals; a number
// kept twice in one table fails the test.
inline QSet<QString> nomorTersimpan(const QSqlDatabase& db, const QString& userId)
{
    QSet<QString> hasil;
    for (const QString& k : kolomNomor()) {
        const QString tabel = k.section(QLatin1Char('.'), 0, 0), kolom = k.section(QLatin1Char('.'), 1);
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT %1, COUNT(*) FROM %2 WHERE substr(%1, 7, %3) = ? "
                                                       "GROUP BY %1")
                                            .arg(kolom, tabel)
                                            .arg(userId.size()),
                                    {userId});
        while (q.next()) {
            const QString n = q.value(0).toString().toUpper();
            EXPECT_EQ(q.value(1).toInt(), 1) << tabel.toStdString() << " menyimpan " << n.toStdString() << " dua kali";
            hasil.insert(n);
        }
    }
    return hasil;
}

// The user's counters by their `hitung` column in capitals.
inline QHash<QString, int> hitungPengguna(const QSqlDatabase& db, const QString& userId)
{
    QHash<QString, int> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT * FROM hitung WHERE user_id = ?"), {userId});
    if (!q.next()) {
        ADD_FAILURE() << "tidak ada penghitung untuk " << userId.toStdString();
        return hasil;
    }
    for (int i = 0; i < q.record().count(); ++i) {
        const QString kolom = q.record().fieldName(i).toUpper();
        if (kolom != QLatin1String("USER_ID"))
            hasil.insert(kolom, q.value(i).toInt());
    }
    return hasil;
}

// The numbers of a set per counter.
inline QHash<QString, int> perPenghitung(const QSet<QString>& nomor)
{
    QHash<QString, int> hasil;
    for (const QString& n : nomor)
        ++hasil[nomor::kolom(nomor::penghitungUntuk(n.left(2))).toUpper()];
    return hasil;
}

// Since `awal` (counters) and `nomorAwal` (numbers then stored), each counter of the user rose by
// exactly the numbers stored under it since; so the next number any counter gives is not stored.
inline void harapHitungSesuaiNomor(const QSqlDatabase& db, const QString& userId, const QHash<QString, int>& awal,
                                   const QSet<QString>& nomorAwal)
{
    const QHash<QString, int> dipakai = perPenghitung(nomorTersimpan(db, userId) - nomorAwal);
    const QHash<QString, int> sekarang = hitungPengguna(db, userId);
    for (auto it = sekarang.cbegin(); it != sekarang.cend(); ++it)
        EXPECT_EQ(it.value() - awal.value(it.key()), dipakai.value(it.key()))
            << "penghitung " << it.key().toStdString() << " pengguna " << userId.toStdString();
}

// All the checks of the books at once.
inline void harapBukuBenar(const QSqlDatabase& db, const QString& path, const QString& salinan)
{
    harapUtuh(db);
    harapTotalDariJurnal(db);
    harapKartuSamaStok(db);
    harapKasirUtuh(db);
    harapHitungUlangSama(db, path, salinan);
}

}  // namespace selvantar::uji
