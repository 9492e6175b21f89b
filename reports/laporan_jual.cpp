#include "reports/laporan_jual.h"

#include "core/dokumen.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// The sale header and its lines as every sales list prints them, the document's values then the
// line's, with `saringan` ahead of the period. What paid it ("uang_muka") counts the part of an
// order's down payment it used, so that with its rest it makes its grand total.
QString perintahPenjualan(const char* saringan)
{
    return QStringLiteral(
               "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, h.keterangan AS keterangan, "
               "h.cara_bayar AS cara_bayar, h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.ppn AS ppn, "
               "h.totals AS totals, h.uang_muka + ") +
           dokumen::sqlUangMukaTerpakai(QStringLiteral("h."), QStringLiteral("IFNULL(h.uang_muka2, 0)")) +
           QStringLiteral(" AS uang_muka, ") +
           dokumen::sqlSisaTerhutang(QStringLiteral("h."), QStringLiteral("piutang")) +
           QStringLiteral(" AS piutang, h.pelanggan AS pelanggan, d.kode AS kode, d.nama AS nama, "
                          "d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, d.total AS totald, "
                          "h.tipe AS tipe FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor WHERE ") +
           QLatin1String(saringan) +
           QStringLiteral(" h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid");
}

// How a report reads its rows: its layout and its query, whose placeholders are the filter (when
// `saring`) and then the period as [first day, day after the last).
struct Resep {
    const char* layout;
    bool saring;
    QString perintah;
};

const Resep& resep(LaporanJual jenis)
{
    static const Resep semua[] = {
        {"juallr", false, perintahPenjualan("h.tipe = 'jl' AND")},
        {"juallr", true, perintahPenjualan("h.kode_pelanggan = ? AND h.tipe = 'jl' AND")},
        {"juallR2", true, perintahPenjualan("h.kode_pelanggan = ? AND")},
        {"juallR2", true, perintahPenjualan("h.sales = ? AND")},
        // Every delivery of the period, whether or not its order is still kept: deleting a
        // delivered or closed order is housekeeping and leaves its invoices sales from an order.
        // The sale keeps the order's unused down payment it was offered; it used of that only what
        // it billed beyond the amount paid with it, and left the rest of that on credit.
        {"jualor", false,
         "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.no_so AS no_so, h.pelanggan AS pelanggan, h.tipe AS tipe, "
         "h.cara_bayar AS cara_bayar, h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, "
         "h.uang_muka AS bayar, "
         "MIN(h.totals - h.uang_muka, IFNULL(h.uang_muka2, 0)) AS uang_muka, "
         "MAX(0, h.totals - h.uang_muka - IFNULL(h.uang_muka2, 0)) AS piutang, d.kode AS kode, d.nama AS nama, "
         "d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, d.total AS total "
         "FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor WHERE h.tipe = 'do' AND "
         "h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"jualpr", false, perintahPenjualan("h.tipe = 'p' AND")},
        {"rjualr", false,
         "SELECT h.nomor AS nomor, h.ppn AS ppn, h.cara_bayar AS cara_bayar, h.keterangan AS keterangan, "
         "h.tanggal AS tanggal, h.pelanggan AS pelanggan, h.no_trans AS no_trans, h.total AS totalh, "
         "h.biaya_kirim AS biaya_kirim, h.totals AS totals, d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, "
         "d.satuan AS satuan, d.harga AS harga, d.total AS total "
         "FROM drjual d INNER JOIN hrjual h ON d.nomor = h.nomor "
         "WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"ojualr", false,
         "SELECT h.no_so AS no_so, h.tanggal AS tanggal, h.nama_pelanggan AS pelanggan, h.masa AS masa, "
         "h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, h.uang_muka2 AS uang_muka, "
         "h.sisa2 AS sisa, h.status AS status, d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, "
         "d.jumlah_order AS jumlah_order, d.satuan1 AS satuan1, d.harga AS harga, d.total AS total "
         "FROM dorjual d INNER JOIN horjual h ON d.no_so = h.no_so WHERE h.status = 'b' AND "
         "h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.no_so, d.rowid"},
        {"ojualr2", false,
         "SELECT h.no_so AS no_so, h.tanggal AS tanggal, h.nama_pelanggan AS pelanggan, h.masa AS masa, "
         "h.status AS status, d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, "
         "d.jumlah_order AS jumlah_order, d.satuan1 AS satuan1, d.jumlah_kirim AS jumlah_kirim, "
         "d.satuan2 AS satuan2, d.sisa AS sisa, d.satuan3 AS satuan3 "
         "FROM dorjual d INNER JOIN horjual h ON d.no_so = h.no_so WHERE h.status = 'b' AND "
         "h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.no_so, d.rowid"},
    };
    return semua[static_cast<int>(jenis)];
}

}  // namespace

bool perluKodeMitra(LaporanJual jenis) { return jenis == LaporanJual::Pelanggan || jenis == LaporanJual::Salesman; }

lp::DataLaporan barisLaporanJual(const QSqlDatabase& db, LaporanJual jenis, const QDate& dari, const QDate& sampai,
                                 const QString& saring)
{
    const Resep& r = resep(jenis);
    return barisPeriodeUrutTanggal(db, r.perintah, dari, sampai, r.saring ? std::optional(saring) : std::nullopt);
}

lp::Laporan laporanJual(const BingkaiCetak& bingkai, LaporanJual jenis, const QDate& dari, const QDate& sampai,
                        const PilihanJual& pilihan)
{
    QMap<QString, QString> teks = teksDariSampai(pilihan.mulai, pilihan.sampai);
    QStringList tampil;
    QString saring = pilihan.kode;
    // The charge and tax captions of the settings, in the document and the report footers.
    const auto keterangan = [&](const char* biayaGrup, const char* ppnGrup, const char* biayaAkhir, const char* ppnAkhir) {
        teks.insert(QLatin1String(biayaGrup), pilihan.biayaKirim);
        teks.insert(QLatin1String(ppnGrup), pilihan.ppn);
        teks.insert(QLatin1String(biayaAkhir), pilihan.biayaKirim);
        teks.insert(QLatin1String(ppnAkhir), pilihan.ppn);
    };
    switch (jenis) {
    case LaporanJual::Langsung: keterangan("Label20", "Label40", "Label29", "Label41"); break;
    case LaporanJual::LangsungPelanggan:
        teks.insert(QStringLiteral("Label39"), pilihan.nama);
        tampil << QStringLiteral("Label38") << QStringLiteral("Label39");
        break;
    case LaporanJual::Pelanggan:
        teks.insert(QStringLiteral("Label24"), pilihan.nama);
        keterangan("Label20", "Label45", "Label30", "Label46");
        break;
    case LaporanJual::Salesman:
        teks.insert(QStringLiteral("Label24"), pilihan.nama);
        teks.insert(QStringLiteral("Label18"), QStringLiteral("Salesman"));
        tampil << QStringLiteral("text4");
        saring = pilihan.nama;  // the name as written in the sale
        break;
    default: break;
    }
    lp::Laporan r = bingkai.siapkan(QLatin1String(resep(jenis).layout),
                                    barisLaporanJual(bingkai.db(), jenis, dari, sampai, saring), teks);
    for (const QString& nama : std::as_const(tampil))
        r.setTampil(nama, true);
    return r;
}

}  // namespace selvantar::reports
