/*
 * Turns a report kind and a period into rows, and the rows into a printable report with its header
 * labels filled in. A static table pairs each report kind with a layout and a query.
 * barisLaporanPos runs the query; laporanPos chooses the filter value and label texts from what
 * the window holds, gets its rows through barisLaporanPos and hands everything to the frame
 * `bingkai`. The table is indexed by the enum, so its order is tied to that of `LaporanPos` in the
 * header. The partner ledger bypasses the table: its rows and layout come from `cetak_pos`.
 */
#include "reports/laporan_pos.h"

#include "receivables/cetak_pos.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// How a report reads its rows: its layout and its query, whose placeholders are the filter (when
// `saring`) and then the period as [first day, day after the last).
struct Resep {
    // The layout binds the column aliases of `perintah`, so an alias cannot be renamed in the
    // query alone.
    const char* layout;
    // Must agree with the query text: an entry with true has three placeholders, the filter first,
    // and one with false has two.
    bool saring;
    // The joins to detail lines repeat the document's columns on each line. A receipt of 100 that
    // settles 60 and 40 gives two rows, both with `jumlah` 100, with `djumlah` 60 and 40, so a
    // document amount counts once per group and is not summed over the rows. Being inner joins,
    // they also drop a document without lines.
    const char* perintah;
};

const Resep& resep(LaporanPos jenis)
{
    // One entry per LaporanPos value, in the enum's order; a new report goes in at the same
    // position in both. The document number in the ORDER BY keeps two documents of one day from
    // mixing their lines, which would split the groups, and the closing `rowid` keeps the lines in
    // a fixed order.
    static const Resep semua[] = {
        {"rpiutang", false,
         "SELECT p.nomor AS nomor, p.tanggal AS tanggal, p.keterangan AS keteranganp, p.no_ref AS no_ref, "
         "d.nama_pelanggan AS nama_pelanggan, d.keterangan AS keterangan, d.debet AS debet, p.status AS status "
         "FROM dtrpiutang d INNER JOIN piutang p ON d.nomor = p.nomor "
         "WHERE p.status = 'b' AND p.tanggal >= ? AND p.tanggal < ? ORDER BY p.tanggal, p.nomor, d.rowid"},
        {"rhutang", false,
         "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.keterangan AS keteranganh, h.no_ref AS no_refh, "
         "d.nama_pemasok AS nama_pemasok, d.keterangan AS keterangan, d.kredit AS kredit, h.kredit AS kredith, "
         "h.status AS status FROM dtrhutang d INNER JOIN hutang h ON d.nomor = h.nomor "
         "WHERE h.status = 'b' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"rbpiutang", false,
         "SELECT b.nomor AS nomor, b.tanggal AS tanggal, b.kode_pelanggan AS kode_pelanggan, b.jumlah AS jumlah, "
         "b.keterangan AS keterangan, b.pelanggan AS pelanggan, b.status AS status, b.cara_bayar AS cara_bayar, "
         "d.no_ref AS no_ref, d.jumlah AS djumlah, d.keterangan AS dketerangan "
         "FROM bpiutang b INNER JOIN dbpiutang d ON b.nomor = d.nomor "
         "WHERE b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor, d.rowid"},
        {"rbhutang", false,
         "SELECT b.nomor AS nomor, b.tanggal AS tanggal, b.kode_pemasok AS kode_pemasok, b.jumlah AS jumlah, "
         "b.keterangan AS keterangan, b.pemasok AS pemasok, b.status AS status, b.cara_bayar AS cara_bayar, "
         "d.no_ref AS no_ref, d.jumlah AS djumlah, d.keterangan AS dketerangan "
         "FROM bhutang b INNER JOIN dbhutang d ON b.nomor = d.nomor "
         "WHERE b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor, d.rowid"},
        {"tPiutangR4", true,
         "SELECT b.tanggal AS tanggal, b.kode_pelanggan AS kode, b.pelanggan AS nama, b.nomor AS nomor, "
         "b.keterangan AS keterangan, b.jumlah AS jumlah, b.cara_bayar AS cara, d.no_ref AS no_ref, "
         "d.keterangan AS ket, d.jumlah AS jum, d.sebelumnya AS belum, d.sisa AS sisa, d.tanggal_st AS tanggal_st "
         "FROM dbpiutang d INNER JOIN bpiutang b ON d.nomor = b.nomor "
         "WHERE b.kode_pelanggan = ? AND b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor, d.rowid"},
        {"tHutangR4", true,
         "SELECT b.tanggal AS tanggal, b.kode_pemasok AS kode, b.pemasok AS nama, b.nomor AS nomor, "
         "b.keterangan AS keterangan, b.jumlah AS jumlah, b.cara_bayar AS cara, d.no_ref AS no_ref, "
         "d.keterangan AS ket, d.jumlah AS jum, d.sebelumnya AS belum, d.sisa AS sisa, d.tanggal_pt AS tanggal_pt "
         "FROM dbhutang d INNER JOIN bhutang b ON d.nomor = b.nomor "
         "WHERE b.kode_pemasok = ? AND b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor, d.rowid"},
        // The salesman the customer has now, not the one of the receipt.
        {"tPiutangR5", true,
         "SELECT p.kode_sales AS kode, b.nomor AS nomor, b.tanggal AS tanggal, b.jumlah AS jumlah, "
         "b.pelanggan AS pelanggan, p.nama_sales AS nsales "
         "FROM bpiutang b INNER JOIN pelanggan p ON b.kode_pelanggan = p.kode "
         "WHERE p.nama_sales = ? AND b.tanggal >= ? AND b.tanggal < ? ORDER BY b.tanggal, b.nomor"},
        {"kmasukr", false,
         "SELECT h.nomor AS nomor, h.keterangan AS keterangan, h.tanggal AS tanggal, h.no_ref AS no_ref, "
         "h.tipe AS tipe, d.perkiraan AS perkiraan, d.deskripsi AS deskripsi, d.kredit AS kredit "
         "FROM hkasbank h INNER JOIN dkasbank d ON h.nomor = d.nomor "
         "WHERE h.tipe = 'i' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"kkeluarr", false,
         "SELECT h.nomor AS nomor, h.keterangan AS keterangan, h.tanggal AS tanggal, h.no_ref AS no_ref, "
         "h.tipe AS tipe, d.perkiraan AS perkiraan, d.deskripsi AS deskripsi, d.debet AS debet "
         "FROM hkasbank h INNER JOIN dkasbank d ON h.nomor = d.nomor "
         "WHERE h.tipe = 'o' AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"bmasukr", true,
         "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.nama_bank AS nama_bank, b.no_rek AS no_rek, "
         "h.keterangan AS keterangan, h.no_ref AS no_ref, h.tipe AS tipe, d.perkiraan AS perkiraan, "
         "d.deskripsi AS deskripsi, d.kredit AS kredit "
         "FROM (hbank h INNER JOIN bank b ON h.kode_bank = b.kode) INNER JOIN dkasbank d ON h.nomor = d.nomor "
         "WHERE h.nama_bank = ? AND h.tipe = 'i' AND h.tanggal >= ? AND h.tanggal < ? "
         "ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"bkeluarr", true,
         "SELECT h.nomor AS nomor, h.tanggal AS tanggal, h.nama_bank AS nama_bank, b.no_rek AS no_rek, "
         "h.keterangan AS keterangan, h.no_ref AS no_ref, h.tipe AS tipe, d.perkiraan AS perkiraan, "
         "d.deskripsi AS deskripsi, d.debet AS debet "
         "FROM (hbank h INNER JOIN bank b ON h.kode_bank = b.kode) INNER JOIN dkasbank d ON h.nomor = d.nomor "
         "WHERE h.nama_bank = ? AND h.tipe = 'o' AND h.tanggal >= ? AND h.tanggal < ? "
         "ORDER BY h.tanggal, h.nomor, d.rowid"},
        {"bgmasukr", false,
         "SELECT * FROM bg WHERE status = 'mb' AND tgl_terima >= ? AND tgl_terima < ? ORDER BY tgl_terima, rowid"},
        {"bgkeluarr", false,
         "SELECT * FROM bg WHERE status = 'kb' AND tgl_terima >= ? AND tgl_terima < ? ORDER BY tgl_terima, rowid"},
        {"bgcairr", false,
         "SELECT * FROM bg WHERE status = 'ms' AND tgl_cair >= ? AND tgl_cair < ? ORDER BY tgl_cair, rowid"},
    };
    // The enum value is the index, with no range check: KasMasuk is 7 and picks the eighth entry,
    // `kmasukr`.
    return semua[static_cast<int>(jenis)];
}

}  // namespace

lp::DataLaporan barisLaporanPos(const QSqlDatabase& db, LaporanPos jenis, const QDate& dari, const QDate& sampai,
                                const QString& saring)
{
    const Resep& r = resep(jenis);
    // The filter is passed just for queries that have a placeholder for it, so the bound values
    // match the placeholders in number. An empty `saring` still counts as a filter where the
    // report has one: it is compared as an empty string and does not widen the report to all
    // partners or banks.
    return barisPeriodeUrutTanggal(db, QLatin1String(r.perintah), dari, sampai, r.saring ? std::optional(saring) : std::nullopt);
}

lp::Laporan laporanPos(const BingkaiCetak& bingkai, LaporanPos jenis, const QDate& dari, const QDate& sampai,
                       const PilihanPos& pilihan)
{
    // The period is printed from the window's own texts, while the rows are chosen by `dari` and
    // `sampai`; the caller has to keep the two in step.
    QMap<QString, QString> teks{{QStringLiteral("Label6"), pilihan.mulai}, {QStringLiteral("Label8"), pilihan.sampai}};
    // Starts as the bank or salesman name; the two histories replace it with the partner code
    // below. Reports without a filter may carry any value here, since barisLaporanPos leaves it
    // out.
    QString saring = pilihan.pilihan;
    switch (jenis) {
    // Supplier payments put their own title and partner caption into the labels, then share the
    // name and the code filter with the customer history. The fallthrough is needed: without it
    // `saring` would stay the bank or salesman name and be compared with a supplier code.
    case LaporanPos::HistoriHutang:
        teks.insert(QStringLiteral("Label4"), QStringLiteral("Buku Bantu Pembayaran Hutang (per Pemasok)"));
        teks.insert(QStringLiteral("Label18"), QStringLiteral("Pemasok"));
        [[fallthrough]];
    case LaporanPos::HistoriPiutang:
        teks.insert(QStringLiteral("Label24"), pilihan.nama);
        saring = pilihan.kode;  // as typed: blanks around it find nothing
        break;
    // The label that shows the chosen name differs by layout: `Label17` for the salesman and bank
    // receipt reports, `Label19` for bank payments.
    case LaporanPos::PiutangSales:
    case LaporanPos::BankMasuk: teks.insert(QStringLiteral("Label17"), pilihan.pilihan); break;
    case LaporanPos::BankKeluar: teks.insert(QStringLiteral("Label19"), pilihan.pilihan); break;
    default: break;
    }
    // Layout and rows are both looked up by the same `jenis`, so the columns fit the layout. An
    // error in the query comes out of barisLaporanPos before the frame prepares anything.
    return bingkai.siapkan(QLatin1String(resep(jenis).layout), barisLaporanPos(bingkai.db(), jenis, dari, sampai, saring),
                           teks);
}

QString pesanPilihMitra(pos_terbuka::Sisi sisi)
{
    return sisi == pos_terbuka::Sisi::Piutang ? QStringLiteral("Pilih pelanggan dulu !")
                                              : QStringLiteral("Pilih pemasok dulu !");
}

lp::Laporan laporanBukuBantuMitra(const BingkaiCetak& bingkai, pos_terbuka::Sisi sisi, const QString& kode,
                                  const QString& namaKosong, const std::optional<PeriodeMitra>& periode)
{
    cetak_pos::SaringanBukuBantu saringan;
    // Without a period the filter keeps its defaults, which list the open items. With one, settled
    // items have to be let in explicitly, as setting the dates alone would still leave them out.
    if (periode) {
        saringan.belumLunasSaja = false;
        saringan.dari = periode->dari;
        saringan.sampai = periode->sampai;
    }
    // Not const, because the rows are moved into the report at the end.
    lp::DataLaporan data = cetak_pos::barisBukuBantu(bingkai.db(), sisi, kode, saringan);
    // The page header names the first group's partner as its items carry it.
    const QString kolomNama =
        sisi == pos_terbuka::Sisi::Piutang ? QStringLiteral("nama_pelanggan") : QStringLiteral("nama_pemasok");
    // Row 0 exists only when there are rows, hence the check before reading it. The name is copied
    // out here, before `data` is moved from; read after the move it could be gone.
    const QString nama = data.jumlahBaris() > 0 ? data.nilai(0, kolomNama).toString() : namaKosong;
    return bingkai.siapkan(cetak_pos::layoutBukuBantu(sisi), std::move(data), {{QStringLiteral("Label6"), nama}});
}

}  // namespace selvantar::reports
