#include "reports/laporan_beli.h"

#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// The query of a report; its placeholders are the period.
const char* perintah(LaporanBeli jenis)
{
    switch (jenis) {
    case LaporanBeli::Langsung:
        // The line columns first: the layout's detail prints them in this order.
        return "SELECT d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, "
               "d.total AS total, h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, h.cara_bayar AS cara_bayar, "
               "h.total AS totalh, h.biaya_kirim AS bkirim, h.totals AS totals, h.uang_muka AS uang_muka, h.ppn AS ppn, "
               "h.hutang AS sisa, h.pemasok AS pemasok, h.tipe AS tipe "
               "FROM dpembelian d INNER JOIN hpembelian h ON d.nomor = h.nomor "
               "WHERE h.tipe = 'bl' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid";
    case LaporanBeli::DariOrder:
        // Every receipt of an order, whether or not the order is still kept (deleting a received
        // or closed order leaves its receipts purchases from an order); "Jumlah Bayar" is what was
        // paid with the receipt, "Uang Muka" what it used of the order's down payment: the receipt
        // keeps the unused down payment it was offered and used of it what it billed beyond the
        // amount paid with it (a consignment receipt none), leaving the rest of that owed.
        return "SELECT d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, "
               "d.total AS total, h.nomor AS nomor, h.tanggal AS tanggal, h.no_po AS no_po, h.pemasok AS pemasok, "
               "h.tipe AS tipe, h.cara_bayar AS cara_bayar, h.total AS totalh, h.biaya_kirim AS biaya, "
               "h.totals AS totals, h.uang_muka AS bayar, "
               "CASE WHEN h.konsinyasi = 'y' THEN 0 ELSE MIN(h.totals - h.uang_muka, IFNULL(h.uang_muka2, 0)) END "
               "AS uang_muka, "
               "MAX(0, h.totals - h.uang_muka - CASE WHEN h.konsinyasi = 'y' THEN 0 ELSE IFNULL(h.uang_muka2, 0) END) "
               "AS hutang "
               "FROM dpembelian d INNER JOIN hpembelian h ON d.nomor = h.nomor "
               "WHERE h.tipe = 'do' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid";
    case LaporanBeli::Penyesuaian:
        return "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.no_ref AS no_ref, h.cara_bayar AS cara_bayar, "
               "h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, h.uang_muka AS uang_muka, "
               "h.hutang AS hutang, h.pemasok AS pemasok, d.kode AS kode, d.nama AS nama, d.jumlah AS jumlah, "
               "d.satuan AS satuan, d.harga AS harga, d.total AS totald, h.tipe AS tipe "
               "FROM dpembelian d INNER JOIN hpembelian h ON d.nomor = h.nomor "
               "WHERE h.tipe = 'p' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid";
    case LaporanBeli::Retur:
        return "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.pemasok AS pemasok, h.no_trans AS no_trans, "
               "h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, d.kode AS kode, d.nama AS nama, "
               "d.jumlah AS jumlah, d.satuan AS satuan, d.harga AS harga, d.total AS total "
               "FROM drbeli d INNER JOIN hrbeli h ON d.nomor = h.nomor "
               "WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid";
    case LaporanBeli::Order:
        // The order's down payment (`uang_muka2`) and what is left of it (`sisa2`) print as its
        // "Uang Muka" and "Sisa".
        return "SELECT h.no_po AS no_po, h.tanggal AS tanggal, h.nama_pemasok AS pemasok, h.masa AS masa, "
               "h.total AS totalh, h.biaya_kirim AS biaya_kirim, h.totals AS totals, h.uang_muka2 AS uang_muka, "
               "h.sisa2 AS sisa, h.status AS status, d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, "
               "d.jumlah_order AS jumlah_order, d.satuan1 AS satuan1, d.harga AS harga, d.total AS total "
               "FROM dorbeli d INNER JOIN horbeli h ON d.no_po = h.no_po "
               "WHERE h.status = 'b' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.no_po, d.rowid";
    case LaporanBeli::OrderDetail:
        return "SELECT h.no_po AS no_po, h.tanggal AS tanggal, h.nama_pemasok AS pemasok, h.masa AS masa, "
               "h.status AS status, d.kode_barang AS kode_barang, d.nama_barang AS nama_barang, "
               "d.jumlah_order AS jumlah_order, d.satuan1 AS satuan1, d.jumlah_terima AS jumlah_terima, "
               "d.satuan2 AS satuan2, d.sisa AS sisa, d.satuan3 AS satuan3 "
               "FROM dorbeli d INNER JOIN horbeli h ON d.no_po = h.no_po "
               "WHERE h.status = 'b' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.no_po, d.rowid";
    }
    return nullptr;
}

QString layout(LaporanBeli jenis)
{
    static const char* const nama[] = {"belilr", "belior", "belipr", "rbelir", "obelir", "obelir2"};
    return QLatin1String(nama[static_cast<int>(jenis)]);
}

}  // namespace

lp::DataLaporan barisLaporanBeli(const QSqlDatabase& db, LaporanBeli jenis, const QDate& dari, const QDate& sampai)
{
    return barisPeriodeUrutTanggal(db, QLatin1String(perintah(jenis)), dari, sampai);
}

lp::Laporan laporanBeli(const BingkaiCetak& bingkai, LaporanBeli jenis, const QDate& dari, const QDate& sampai,
                        const PilihanBeli& pilihan)
{
    QMap<QString, QString> teks = teksDariSampai(pilihan.mulai, pilihan.sampai);
    if (jenis == LaporanBeli::Langsung) {
        // The document footer's captions, then the report footer's.
        teks.insert(QStringLiteral("Label20"), pilihan.biaya);
        teks.insert(QStringLiteral("Label33"), pilihan.pajak);
        teks.insert(QStringLiteral("Label28"), pilihan.biaya);
        teks.insert(QStringLiteral("Label38"), pilihan.pajak);
    }
    return bingkai.siapkan(layout(jenis), barisLaporanBeli(bingkai.db(), jenis, dari, sampai), teks);
}

}  // namespace selvantar::reports
