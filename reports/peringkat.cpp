/*
 * Ranks items from the stock log of a period and marks the slow-moving ones. A ranking runs
 * through peringkat: sumber reads the log rows with each item's rows put side by side, lipat folds
 * them into one row per item, a sort sets the print order, and for the attribute ranking
 * saringAtribut then keeps the items of the chosen value. dataPeringkat turns the result into the
 * table that the layout named by layoutPeringkat prints. The slow stock part stands apart:
 * tandaiSlow rewrites the `slow` column of `barang`, and the statement from perintahSlow lists
 * what it marked, so the marking has to come first.
 */
#include "reports/peringkat.h"

#include <algorithm>
#include <QHash>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// A sales movement: an invoice ("ST…") or a cashier sale, whose code is 10 characters long.
const QString kJual = QStringLiteral("(k.no_ref LIKE 'ST%' OR length(k.no_ref) = 10)");

// The rows a ranking folds: inv_code, nama, masuk, keluar, satuan, harga, then the item's
// warehouse and shelf quantity where the ranking shows today's stock, then the row's id. Read a
// stretch of days at a time (off the window's thread, the file free between stretches), then
// each item's rows put together in the order they were written.
lp::DataLaporan sumber(const QSqlDatabase& db, const PermintaanPeringkat& p)
{
    // lipat reads these columns by position (0 to 5, and 6 and 7 for the stock of BestBuy), so
    // their order is fixed; `_id` goes last so that it shifts none of them.
    static const QString kolom = QStringLiteral("SELECT k.inv_code, k.nama, k.masuk, k.keluar, k.satuan, k.harga");
    static const QString id = QStringLiteral(", k.id AS _id");
    // This tail begins with AND, so each selection below must already have a WHERE; that is why
    // the value ranking carries `WHERE 1`. Its two date placeholders come after any placeholder of
    // the selection itself.
    const QString periode = QStringLiteral(" AND k.tanggal >= ? AND k.tanggal < ? ORDER BY k.tanggal");
    QVariantList nilai;
    QString perintah;
    switch (p.jenis) {
    case JenisPeringkat::BestBuy:
        perintah = kolom + QStringLiteral(", b.jumlah_akhir, b.jumlah_etalase") + id +
                   QStringLiteral(" FROM barang b INNER JOIN keluar_masuk2 k ON b.kode = k.inv_code WHERE ") + kJual;
        break;
    case JenisPeringkat::BestBuyUser:
        // A negative start counts from the end: for "ST12AB3456" the two characters are "AB", the
        // same ones userDariReferensi takes.
        perintah = kolom + id + QStringLiteral(" FROM keluar_masuk2 k WHERE ") + kJual +
                   QStringLiteral(" AND substr(k.no_ref, -6, 2) = ?");
        nilai << p.userId;
        break;
    case JenisPeringkat::Nominal:
        perintah = kolom + id + QStringLiteral(" FROM keluar_masuk2 k WHERE 1");
        break;
    case JenisPeringkat::BarangMasuk:
        perintah = kolom + id + QStringLiteral(" FROM keluar_masuk2 k WHERE k.no_ref LIKE 'PT%'");
        break;
    case JenisPeringkat::Atribut:
        perintah = kolom + id + QStringLiteral(" FROM keluar_masuk2 k WHERE ") + kJual;
        break;
    case JenisPeringkat::Kuantitas:
        // A column name cannot be bound as a parameter, so it is written into the text, and only
        // after kolomAtributSah has accepted it; the value itself stays bound.
        perintah = kolom + id + QStringLiteral(" FROM barang b INNER JOIN keluar_masuk2 k ON b.kode = k.inv_code "
                                               "WHERE b.%1 = ?").arg(kolomAtributSah(p.kolom));
        nilai << p.nilai;
        break;
    }
    // Dates of the stock log are days: the day after the last bounds the period.
    lp::DataLaporan data = lp::DataLaporan::dariPerintahPerPeriode(db, perintah + periode, nilai, p.mulai,
                                                                   p.sampai.addDays(1));
    // The statement orders by date, which mixes the items. lipat compares a row only with the item
    // before it, so without this sort one item would open several ranking rows.
    data.urutkan({{0, true}, {data.indeks(QStringLiteral("_id")), false}});
    return data;
}

// Folds one item's rows into its ranking row: the first row opens it (counting 1, or its value
// for the value ranking), a later one counts only with a quantity.
QList<BarisPeringkat> lipat(const lp::DataLaporan& q, JenisPeringkat jenis)
{
    // BarangMasuk counts and values the incoming quantity, the other rankings the outgoing one.
    const bool masuk = jenis == JenisPeringkat::BarangMasuk;
    const bool nominal = jenis == JenisPeringkat::Nominal;
    const bool stok = jenis == JenisPeringkat::BestBuy;
    QList<BarisPeringkat> hasil;
    QString kodeTerakhir;
    for (int r = 0; r < q.jumlahBaris(); ++r) {
        const QString kode = q.nilai(r, 0).toString();
        const double qMasuk = q.nilai(r, 2).toDouble();
        const double qKeluar = q.nilai(r, 3).toDouble();
        const double harga = q.nilai(r, 5).toDouble();
        const double hitung = masuk ? qMasuk : qKeluar;
        // Codes that differ only in case fold together, under the spelling, name and unit of the
        // first row.
        if (hasil.isEmpty() || kode.compare(kodeTerakhir, Qt::CaseInsensitive) != 0) {
            BarisPeringkat b;
            b.kode = kode;
            b.nama = q.nilai(r, 1).toString();
            b.satuan = q.nilai(r, 4).toString();
            b.beli = qMasuk;
            b.jual = qKeluar;
            // Outgoing quantities 2, 0 and 3 at a price of 100 give a count of 2 and a `nilai` of
            // 200 + 300 = 500: the middle row adds to neither. In the value ranking the same rows
            // give a `total` of 500 and `nilai` stays 0.
            b.total = nominal ? harga * qKeluar : 1;
            b.nilai = nominal ? 0 : harga * hitung;
            // The stock belongs to the item and not to the movement, so it is taken once from the
            // opening row and never summed.
            if (stok) {
                b.totals = q.nilai(r, 6).toDouble();
                b.etalase = q.nilai(r, 7).toDouble();
                b.barcode = *b.totals + *b.etalase;
            }
            hasil.append(std::move(b));
            kodeTerakhir = kode;
            continue;
        }
        BarisPeringkat& b = hasil.last();
        b.beli += qMasuk;
        b.jual += qKeluar;
        // For the value ranking a later row with a quantity of zero or less leaves `total` alone,
        // although `jual` above has already taken it in.
        if (nominal) {
            if (qKeluar > 0)
                b.total += harga * qKeluar;
        } else if (hitung != 0) {
            b.total += 1;
            b.nilai += harga * hitung;
        }
    }
    return hasil;
}

// The attribute ranking: each item's stock on hand and attributes from the master, then only
// the items of the chosen value (compared trimmed); codes missing from the master are noted.
QList<BarisPeringkat> saringAtribut(const QSqlDatabase& db, QList<BarisPeringkat> baris, const PermintaanPeringkat& p,
                                    QStringList& tidakKetemu)
{
    const QString kolom = kolomAtributSah(p.kolom);
    // Maps the lower-cased code to its place in `baris`, so the master is read in one pass and a
    // difference in case does not lose an item.
    QHash<QString, int> posisi;
    for (int i = 0; i < baris.size(); ++i)
        posisi.insert(baris[i].kode.toLower(), i);
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, jumlah_akhir + jumlah_etalase, keterangan1, keterangan2, "
                                                   "keterangan3 FROM barang"));
    // Stays false for a code the master pass never meets; such a row is reported in `tidakKetemu`
    // instead of being compared on empty attributes.
    QList<bool> ketemu(baris.size(), false);
    while (sql::lanjut(q)) {
        const auto it = posisi.constFind(q.value(0).toString().toLower());
        if (it == posisi.cend())
            continue;
        BarisPeringkat& b = baris[*it];
        b.sisa = q.value(1).toDouble();
        b.keterangan1 = q.value(2).toString();
        b.keterangan2 = q.value(3).toString();
        b.keterangan3 = q.value(4).toString();
        ketemu[*it] = true;
    }
    const QString dicari = p.nilai.trimmed();
    QList<BarisPeringkat> hasil;
    // Walking the rows in their given order keeps the print order that peringkat has already set.
    for (int i = 0; i < baris.size(); ++i) {
        if (!ketemu[i]) {
            tidakKetemu << baris[i].kode;
            continue;
        }
        const BarisPeringkat& b = baris[i];
        // The last branch can stand for keterangan3 because kolomAtributSah let only the three
        // names through. The comparison below is case-sensitive.
        const QString& nilai = kolom == QLatin1String("keterangan1")   ? b.keterangan1
                               : kolom == QLatin1String("keterangan2") ? b.keterangan2
                                                                       : b.keterangan3;
        if (nilai == dicari)
            hasil.append(b);
    }
    return hasil;
}

}  // namespace

HasilPeringkat peringkat(const QSqlDatabase& db, const PermintaanPeringkat& p)
{
    const lp::DataLaporan q = sumber(db, p);
    HasilPeringkat h;
    h.baris = lipat(q, p.jenis);
    h.berubahSaatDibaca = q.berubahSaatDibaca();
    // The print order: the ranking figure, largest first, ties by code.
    const bool kuantitas = p.jenis == JenisPeringkat::Kuantitas;
    // Kuantitas ranks by pieces sold, the others by `total`. Totals of B 5, A 3 and C 5 print as
    // B, C, A.
    std::stable_sort(h.baris.begin(), h.baris.end(), [kuantitas](const BarisPeringkat& a, const BarisPeringkat& b) {
        const double x = kuantitas ? a.jual : a.total;
        const double y = kuantitas ? b.jual : b.total;
        if (x != y)
            return x > y;
        return a.kode.compare(b.kode, Qt::CaseInsensitive) < 0;
    });
    // Must be set before the attribute filter, which may empty the rows of a period that did have
    // sales.
    h.adaData = !h.baris.isEmpty();
    if (p.jenis == JenisPeringkat::Atribut && h.adaData)
        h.baris = saringAtribut(db, std::move(h.baris), p, h.tidakKetemu);
    return h;
}

lp::DataLaporan dataPeringkat(const QList<BarisPeringkat>& baris, bool berubahSaatDibaca)
{
    // The names here and the values added below pair up by position, so a new column needs both
    // lists changed at the same place.
    lp::DataLaporan data({QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("beli"), QStringLiteral("jual"),
                          QStringLiteral("satuan"), QStringLiteral("total"), QStringLiteral("Nilai"), QStringLiteral("totals"),
                          QStringLiteral("etalase"), QStringLiteral("barcode"), QStringLiteral("sisa"),
                          QStringLiteral("keterangan1"), QStringLiteral("keterangan2"), QStringLiteral("keterangan3")});
    // An absent figure becomes a null cell, which keeps "this ranking has no stock column" apart
    // from a stock of 0.
    const auto angka = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
    for (const BarisPeringkat& b : baris)
        data.tambah({b.kode, b.nama, b.beli, b.jual, b.satuan, b.total, b.nilai, angka(b.totals), angka(b.etalase),
                     angka(b.barcode), angka(b.sisa), b.keterangan1, b.keterangan2, b.keterangan3});
    data.setBerubahSaatDibaca(berubahSaatDibaca);
    return data;
}

QString kolomAtribut(const QString& kunci)
{
    if (kunci == QLatin1String("k1"))
        return QStringLiteral("keterangan1");
    if (kunci == QLatin1String("k2"))
        return QStringLiteral("keterangan2");
    // With this fallback the result is always a name that kolomAtributSah accepts.
    return QStringLiteral("keterangan3");
}

QString kolomAtributSah(const QString& kolom)
{
    // The match is exact, case included; this list is what keeps other text out of the statements
    // built with the column name.
    static const QStringList boleh{QStringLiteral("keterangan1"), QStringLiteral("keterangan2"), QStringLiteral("keterangan3")};
    if (!boleh.contains(kolom))
        throw GalatData(QStringLiteral("Kolom keterangan \"%1\" tidak dikenal.").arg(kolom));
    return kolom;
}

QString layoutPeringkat(JenisPeringkat jenis)
{
    switch (jenis) {
    case JenisPeringkat::Nominal: return QStringLiteral("KMBarang3");
    case JenisPeringkat::BarangMasuk: return QStringLiteral("KMBarang5");
    case JenisPeringkat::Kuantitas: return QStringLiteral("KMBarang2");
    case JenisPeringkat::BestBuy:
    case JenisPeringkat::BestBuyUser:
    case JenisPeringkat::Atribut: break;
    }
    return QStringLiteral("KMBarang4");
}

std::optional<QString> idUser(const QSqlDatabase& db, const QString& nama)
{
    // If several users share the name, the one with the lowest rowid is taken.
    const auto id = sql::satuNilai(db, QStringLiteral("SELECT user_id FROM user1 WHERE \"user\" = ? ORDER BY rowid LIMIT 1"),
                                   {nama});
    if (!id)
        return std::nullopt;
    return id->toString();
}

// "ST12AB3456" gives "456" preceded by "AB3", that is "AB3456", and from it "AB". For references
// of at least six characters this agrees with the selection of BestBuyUser.
QString userDariReferensi(const QString& noRef) { return noRef.right(6).left(2); }

QString pemberitahuanPeringkat(JenisPeringkat jenis)
{
    switch (jenis) {
    case JenisPeringkat::BestBuy:
    case JenisPeringkat::Atribut:
        return QStringLiteral(" Pastikan Anda sudah melakukan update kartu ,untuk hasil yang lebih valid...");
    case JenisPeringkat::BestBuyUser:
    case JenisPeringkat::BarangMasuk:
        return QStringLiteral(" Pastikan Anda sudah melakukan update kartu (etalase) untuk hasil yang lebih valid...");
    case JenisPeringkat::Nominal:
    case JenisPeringkat::Kuantitas: break;
    }
    return {};
}

QString pesanPeringkatKosong() { return QStringLiteral("Belum ada data !"); }

bool tandaiSlow(const QSqlDatabase& db, const QDate& mulai, const QDate& sampai)
{
    // Only asks whether `barang` has a row at all, so an empty master opens no transaction.
    if (!sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang LIMIT 1")))
        return false;
    dalamTransaksi(db, [&] {
        // Every item is written, either "N" or "Y", so marks of an earlier period do not survive.
        // BETWEEN includes both days, and one matching movement is enough for "N", whatever its
        // quantity.
        sql::jalankan(db, QStringLiteral(
            "UPDATE barang SET slow = CASE WHEN EXISTS (SELECT 1 FROM keluar_masuk2 k WHERE k.inv_code = barang.kode "
            "AND k.tanggal BETWEEN ? AND ? AND (k.no_ref LIKE 'ST%' OR k.no_ref LIKE 'PT%' OR length(k.no_ref) = 10)) "
            "THEN 'N' ELSE 'Y' END"),
            {sql::teksTanggal(mulai), sql::teksTanggal(sampai)});
    });
    return true;
}

QString perintahSlow()
{
    // The two stocks are tested as a sum: 3 and 0 is listed, 2 and -2 is not. If either is NULL
    // the sum is NULL and the item is left out.
    return QStringLiteral("SELECT kode, nama, jumlah_akhir + jumlah_etalase AS jumlah_total, nunit, hpp, perkiraan_barang, "
                          "deskripsi_barang, NULL AS total FROM barang "
                          "WHERE slow = 'Y' AND jumlah_akhir + jumlah_etalase > 0 ORDER BY nama, kode");
}

}  // namespace selvantar::reports
