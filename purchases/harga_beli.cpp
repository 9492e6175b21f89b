/*
 * Sets first selling prices by a markup over the average cost, and prepares two prints, a price
 * check and shelf labels, from the lines of a purchase. Each print takes two steps: a writer fills
 * the user's rows in temp_report through tulisSementara, then the matching print function loads
 * those rows into a report layout. Both prints share the same rows per user, so a print function
 * has to run before the other writer replaces them. The price update stands apart: it works inside
 * the caller's Simpanan with a percentage read beforehand by persenJual.
 */
#include "purchases/harga_beli.h"

#include <optional>
#include <QSqlError>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"

namespace selvantar::harga_beli {
namespace {

namespace lp = platform::laporan;

// The item of a purchase line as the prints look it up: among the active items only.
std::optional<barang::Barang> barangAktif(const QSqlDatabase& db, const QString& kode)
{
    // An item with any other status is handled as missing, so its purchase line still prints but
    // with empty item fields. The comparison ignores case, not surrounding spaces.
    auto b = barang::baca(db, kode);
    if (b && b->status.compare(QLatin1String("Aktif"), Qt::CaseInsensitive) != 0)
        b.reset();
    return b;
}

// A margin as the price check prints it: unrounded, empty over a cost of 0.
QString teksMargin(std::optional<double> m) { return m ? QString::number(*m, 'g', 15) : QString(); }

// QVariant() is stored as NULL, which keeps a missing item apart from a price of 0. `nilai` is
// worked out before the call, so callers need an expression that is valid even when `b` is empty.
QVariant atauKosong(const std::optional<barang::Barang>& b, double nilai)
{
    return b ? QVariant(nilai) : QVariant();
}

// Replaces the user's scratch rows with one row per line, `isi` binding the line's values (in
// the order of `kolom`) after the user id.
void tulisSementara(const QSqlDatabase& db, const QString& userId, const QString& kolom,
                    const QVector<dokumen::BarisDetail>& baris, const Kemajuan& kemajuan,
                    const std::function<QVariantList(int, const dokumen::BarisDetail&)>& isi)
{
    const int semua = int(baris.size());
    // The delete and the inserts share one transaction, so the old rows go together with the
    // arrival of the new ones. A purchase without lines just clears them.
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        // The user id, then one value per column.
        QStringList tanda(kolom.count(QLatin1Char(',')) + 2, QStringLiteral("?"));
        QSqlQuery q(db);
        // `kolom` alone sets the number of marks: six names hold five commas, and five plus two
        // gives seven, one for the user id and six for the values. The list `isi` returns must
        // have that same length.
        q.prepare(QStringLiteral("INSERT INTO temp_report (user_id, %1) VALUES (%2)").arg(kolom, tanda.join(',')));
        for (int i = 0; i < semua; ++i) {
            // Values bind by position, and the position starts over after exec, so one prepared
            // statement serves each row.
            q.addBindValue(userId);
            for (const QVariant& v : isi(i, baris[i]))
                q.addBindValue(v);
            if (!q.exec())
                sql::gagal(q);
            if (kemajuan)
                kemajuan(i + 1, semua);
        }
    });
}

QString namaPerusahaan(const QSqlDatabase& db)
{
    const auto p = data_perusahaan::baca(db);
    return p ? p->nama : QString();
}

}  // namespace

QString pesanPersenKosong() { return QStringLiteral("Nilai persentase harga jual belum diisi !"); }
QString pesanUpdateSelesai() { return QStringLiteral("Proses update harga jual selesai !"); }

double persenJual(const QSqlDatabase& db)
{
    const QString teks =
        pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("nilaipersenjual")).value_or(QString()).trimmed();
    bool ok = false;
    const double p = teks.toDouble(&ok);
    if (!ok)
        throw GalatData(pesanPersenKosong());
    return p;
}

// Works from the stored average cost and not from the present selling price, so a code listed
// twice, or a second run with the same percentage, gives the same price. Items are read with
// barang::baca, without the active-only filter of the prints.
void updateHargaJual(Simpanan& s, const QStringList& kode, double persen)
{
    s.periksaHak({hak::daftarTransaksiBeli});
    for (const QString& k : kode) {
        const auto b = barang::baca(s.db(), k);
        if (!b)
            continue;
        sql::jalankan(s.db(), QStringLiteral("UPDATE barang SET harga_jual = ? WHERE kode = ?"),
                      {barang::hargaMarkup(b->hpp, persen), b->kode});
    }
}

void tulisCekHarga(const QSqlDatabase& db, const QString& userId, const QVector<dokumen::BarisDetail>& baris,
                   const Kemajuan& kemajuan)
{
    const barang::JudulEtalase judul = barang::judulEtalase(db);
    tulisSementara(
        db, userId,
        QStringLiteral("n1, t1, t2, t3, n2, t4, t5, t6, n3, n5, c1, t7, t8, t9, n4, c2, c3, c4, c5"), baris,
        kemajuan, [&](int i, const dokumen::BarisDetail& d) {
            const auto b = barangAktif(db, d.kode);
            // An empty item stands in when none was found, so the fields below can be read without
            // a check each; atauKosong then discards what they give.
            const barang::Barang x = b.value_or(barang::Barang{});
            // The stock is counted in the small unit: a line bought by the box shows its pieces.
            const barang::JumlahKecil kecil = barang::keSatuanKecil(x, d.satuan, d.jumlah, d.harga);
            // Without an active item or a known unit the quantity stays as the line has it. The
            // same figure is taken off the stock further down: 24 pieces bought with 30 on hand
            // show 6 before the purchase.
            const double dibeli = b && kecil.dikenal ? kecil.jumlah : d.jumlah;
            // The values follow the column list above position by position; a column added or
            // moved there has to be added or moved here too.
            return QVariantList{i + 1,
                                d.nama,
                                d.kode,
                                angka::standar(d.harga),
                                dibeli,
                                judul.h1,
                                judul.h2,
                                judul.h3,
                                atauKosong(b, angka::bulat2(x.hargaJual)),
                                atauKosong(b, angka::bulat2(x.hargaJual1)),
                                atauKosong(b, angka::bulat2(x.hargaJual2)),
                                b ? teksMargin(barang::markup(x.hargaJual, x.hpp)) : QString(),
                                b ? teksMargin(barang::markup(x.hargaJual1, x.hpp)) : QString(),
                                b ? teksMargin(barang::markup(x.hargaJual2, x.hpp)) : QString(),
                                atauKosong(b, angka::bulat2(x.hpp)),
                                // The stock before this purchase, as the check shows it.
                                atauKosong(b, x.stokDiTangan() - dibeli),
                                0,
                                0,
                                0};
        });
}

lp::Laporan cetakCekHarga(const QSqlDatabase& db, const QString& userId, const QString& nomor, const QString& tanggal)
{
    QSqlQuery q = sql::jalankan(db,
                                // The margins are kept unrounded as text; printed as numbers, in
                                // the number style with two decimals (none over a cost of 0).
                                QStringLiteral("SELECT n1, t1, t2, t3, n2, t4, t5, t6, n3, n5, c1, "
                                               "CAST(NULLIF(t7, '') AS REAL) AS t7, CAST(NULLIF(t8, '') AS REAL) AS t8, "
                                               "CAST(NULLIF(t9, '') AS REAL) AS t9, n4, c2 "
                                               "FROM temp_report WHERE user_id = ? ORDER BY n1, id"),
                                {userId});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CekHarga"));
    r.setData(lp::DataLaporan::dariQuery(q));
    r.setTeks(QStringLiteral("Label2"), namaPerusahaan(db));
    r.setTeks(QStringLiteral("Label12"), nomor);
    r.setTeks(QStringLiteral("Label14"), tanggal);
    return r;
}

void tulisGondola(const QSqlDatabase& db, const QString& userId, const QVector<dokumen::BarisDetail>& baris,
                  const Kemajuan& kemajuan)
{
    tulisSementara(db, userId, QStringLiteral("n1, t1, t2, t4, t5, n3"), baris, kemajuan,
                   [&](int i, const dokumen::BarisDetail& d) {
                       // Name and code come from the purchase line, so a label is written even
                       // when the item is no longer active; unit, barcode and price then stay
                       // empty.
                       const auto b = barangAktif(db, d.kode);
                       return QVariantList{i + 1,
                                           d.nama,
                                           d.kode,
                                           b ? b->nunit : QString(),
                                           b ? b->barcode : QString(),
                                           atauKosong(b, b ? angka::bulat2(b->hargaJual) : 0.0)};
                   });
}

lp::Laporan cetakGondola(const QSqlDatabase& db, const QString& userId)
{
    // n1 holds the line number and serves for sorting alone, which keeps the labels in the order
    // of the purchase.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT t1, t2, t4, t5, n3 FROM temp_report WHERE user_id = ? ORDER BY n1, id"), {userId});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("dbrlabel1"));
    r.setData(lp::DataLaporan::dariQuery(q));
    return r;
}

}  // namespace selvantar::harga_beli
