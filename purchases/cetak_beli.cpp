/*
 * Turns purchase documents into filled report layouts and keeps one scratch purchase per user.
 * Saved purchases and previews share one query builder and one layout filler, and differ only in
 * table names, the extra user condition and the heading; returns and orders have their own. Each
 * print follows the same path: read the joined rows, fail if there are none, take the header
 * figures from the first row, set the labels, then hand the rows to the report. simpanPreview
 * writes the preview tables, simpanSalinanGrid their lines alone; ambilPreview and cetakPreview
 * read them back.
 */
#include "purchases/cetak_beli.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "purchases/daftar_beli.h"
#include "platform/report/format.h"

namespace selvantar::pembelian {

namespace lp = platform::laporan;

namespace {

// Decides which lines gabungBaris may join. Prices are compared after rounding, so 10.001 and
// 10.004 both count as 10.00 and match; code and unit ignore case but not surrounding spaces.
bool barisSama(const BarisPembelian& a, const BarisPembelian& b)
{
    return a.kode.compare(b.kode, Qt::CaseInsensitive) == 0 && a.satuan.compare(b.satuan, Qt::CaseInsensitive) == 0 &&
           angka::bulat2(a.harga) == angka::bulat2(b.harga);
}

// The user's previewed lines replaced by these, in entry order; inside the caller's transaction.
void tulisBarisPreview(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                       const QVector<BarisPembelian>& baris)
{
    // Deletes by user alone, not by document number, so the lines of an earlier preview under
    // another number go too and are not left beside the new ones.
    sql::jalankan(db, QStringLiteral("DELETE FROM dpembelian1 WHERE user_id = ?"), {userId});
    // Nothing of a preview has been returned yet, so the rest equals the full quantity: 12 bought
    // gives jml_kembali 0 and sisa 12. The line's one unit fills all three unit columns.
    for (const BarisPembelian& b : baris)
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO dpembelian1 (user_id, nomor, kode, nama, jumlah, total, jml_kembali, "
                                     "sisa, satuan, satuan2, satuan3, harga) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"),
                      {userId, nomor, b.kode, b.nama, b.jumlah, b.total, b.jumlah, b.satuan, b.satuan, b.satuan,
                       b.harga});
}

// The rows of a print's query for one document; GalatData when there is none.
lp::DataLaporan bacaCetak(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    // The prints read their header values from row 0, so an empty result must stop here. The inner
    // joins make it empty not only for an unknown number but also for a document without lines or
    // with a supplier code that is no longer in pemasok.
    if (data.jumlahBaris() == 0)
        throw GalatData(pesanDataTidakDitemukan());
    return data;
}

// Header columns repeat on each joined row, so the first row is enough for them. Relies on
// bacaCetak having refused an empty result.
QVariant pertama(const lp::DataLaporan& data, const char* kolom) { return data.nilai(0, data.indeks(QString::fromLatin1(kolom))); }

// A NULL amount becomes 0 before it is formatted, so its label is filled the same way as for a
// stored zero.
QString uang(const lp::DataLaporan& data, const char* kolom) { return angka::standar(pertama(data, kolom).toDouble()); }

QString tanggal(const QVariant& nilai) { return lp::format(nilai, QStringLiteral("Short Date")); }

// Returns the name and hands the address back through `alamat`, which must point to a string
// because it is written unconditionally. Without a company record both come back empty and the
// print still goes on.
QString namaPerusahaan(const QSqlDatabase& db, QString* alamat)
{
    const auto usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    *alamat = usaha.alamat;
    return usaha.nama;
}

// The purchase query over the stored tables or the preview's; the document's key bound.
QString perintahPembelian(const QString& kepala, const QString& baris, const QString& syaratTambahan)
{
    // All markers are filled by a single arg call, so text put in for one is not scanned for the
    // others. When a user condition is given, the lines are also joined on user_id: two users may
    // preview the same number and would otherwise get each other's lines. The h. prefix ties the
    // two amount expressions to the header, and the alias htotal keeps the header's total apart
    // from the line's.
    return QStringLiteral(
               "SELECT h.nomor, h.tanggal, h.ppn, h.no_po, h.total AS htotal, h.uang_muka, h.biaya_kirim, h.totals, "
               "%5 AS hutang, %6 AS uang_muka2, h.pemasok, h.keterangan, pemasok.alamat, pemasok.telepon, pemasok.fax, "
               "d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total "
               "FROM %1 h INNER JOIN %2 d ON d.nomor = h.nomor%3 INNER JOIN pemasok ON pemasok.kode = h.kode_pemasok "
               "WHERE h.nomor = ?%4 ORDER BY d.ID")
        .arg(kepala, baris, syaratTambahan.isEmpty() ? QString() : QStringLiteral(" AND d.user_id = h.user_id"),
             syaratTambahan, dokumen::sqlSisaTerhutang(QStringLiteral("h."), QStringLiteral("hutang")),
             daftar_beli::sqlUangMukaDitawarkan(QStringLiteral("h.")));
}

// `DataReport3` over the rows of one purchase, with its labels set; `namaPerusahaan` heads it.
lp::Laporan laporanPembelian(const QSqlDatabase& db, lp::DataLaporan data, const QString& judul,
                             const LabelBiaya& label)
{
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("DataReport3"));
    QString alamat;
    const QString nama = namaPerusahaan(db, &alamat);
    // Trimmed because a number made of blanks must count as no order; the visibility of the order
    // labels hangs on this being empty.
    const QString noPo = pertama(data, "no_po").toString().trimmed();
    // Gives the amount paid, the down payment used and the rest together, so that Label30 and
    // Label32 come from one calculation.
    const dokumen::Bayaran bayaran =
        dokumen::bayaranDokumen(pertama(data, "totals").toDouble(), pertama(data, "uang_muka").toDouble(),
                                pertama(data, "uang_muka2").toDouble());
    // A null `judul` stands for the company name, while an empty but non-null string would be
    // printed as it is. The address label is filled in either case, so a preview shows it too.
    r.setTeks({{QStringLiteral("Label20"), judul.isNull() ? nama : judul},
               {QStringLiteral("Label21"), alamat},
               {QStringLiteral("Label2"), pertama(data, "nomor").toString()},
               {QStringLiteral("Label4"), tanggal(pertama(data, "tanggal"))},
               {QStringLiteral("Label6"), pertama(data, "pemasok").toString()},
               {QStringLiteral("Label23"), pertama(data, "alamat").toString()},
               {QStringLiteral("Label10"), pertama(data, "telepon").toString()},
               {QStringLiteral("Label19"), pertama(data, "fax").toString()},
               {QStringLiteral("Label36"), pertama(data, "keterangan").toString()},
               {QStringLiteral("Label17"), uang(data, "htotal")},
               {QStringLiteral("Label25"), label.biaya},
               {QStringLiteral("Label26"), uang(data, "biaya_kirim")},
               {QStringLiteral("Label33"), label.ppn},
               {QStringLiteral("Label34"), uang(data, "ppn")},
               {QStringLiteral("Label27"), uang(data, "totals")},
               // Paid with it and from the order's down payment: with the rest, the grand total.
               {QStringLiteral("Label30"), angka::standar(bayaran.bayar + bayaran.uangMuka)},
               {QStringLiteral("Label32"), angka::standar(bayaran.sisa)},
               {QStringLiteral("Label46"), QString::number(data.jumlahBaris())},
               {QStringLiteral("Label44"), noPo}});
    // The order line shows for a purchase received from an order.
    r.setTampil(QStringLiteral("Label43"), !noPo.isEmpty());
    r.setTampil(QStringLiteral("Label44"), !noPo.isEmpty());
    // Must stay the last use of `data`: after the move its rows are gone, so the label values and
    // the row count have to be read before.
    r.setData(std::move(data));
    return r;
}

}  // namespace

// ---- merge ----

QString pesanTidakAdaGabung() { return QStringLiteral(" Tidak ada data yang di refresh .... "); }

// Each incoming line is looked up among the results so far: the first of its kind is appended, a
// later one is folded into it. Two at 10.00 with total 20.00, followed by three of the same, give
// quantity 5 and total 50.00. The input is left untouched, so comparing the two sizes tells
// whether anything was merged.
QVector<BarisPembelian> gabungBaris(const QVector<BarisPembelian>& baris)
{
    QVector<BarisPembelian> hasil;
    for (const BarisPembelian& b : baris) {
        auto it = std::find_if(hasil.begin(), hasil.end(), [&](const BarisPembelian& g) { return barisSama(g, b); });
        if (it == hasil.end()) {
            BarisPembelian g = b;
            // Cleared on every line, also one that finds no partner: tax figures carried over from
            // the first line would no longer fit once quantities are added to it.
            g.dpp.reset();
            g.ppn.reset();
            hasil.append(g);
            continue;
        }
        // Only the added quantity is priced, at the first line's price. The total the first line
        // came with stays in, and the later line's own total is not read. Rounding at each step
        // keeps the sum at two decimals.
        it->total = angka::bulat2(it->total + it->harga * b.jumlah);
        it->jumlah += b.jumlah;
    }
    return hasil;
}

void simpanSalinanGrid(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                       const QVector<BarisPembelian>& baris)
{
    // The delete and the inserts share one transaction, so a failed insert does not leave the user
    // with half a grid. No header is written, which is why ambilPreview has to cope with lines
    // that have none.
    dalamTransaksi(db, [&] { tulisBarisPreview(db, userId, nomor, baris); });
}

// ---- preview ----

QString pesanPreviewBelumLengkap() { return QStringLiteral("Pilih dulu nama pemasok dan isi kolom keterangan !"); }

QString pertanyaanAmbilPreview() { return QStringLiteral("Apakah Anda ingin mengambil data dari preview terakhir?"); }

QString pesanBelumAdaTransaksi() { return QStringLiteral("Belum ada transaksi... "); }

QString pesanTidakAdaPreview() { return QStringLiteral(" Tidak ada data preview yang disimpan ..."); }

void periksaPreview(const Pembelian& p)
{
    // Blanks alone count as empty. All four fields are checked before the payment, so an
    // incomplete frame is reported ahead of a missing way of paying.
    for (const QString& s : {p.kodePemasok, p.namaPemasok, p.keterangan, p.referensi})
        if (s.trimmed().isEmpty())
            throw GalatData(pesanPreviewBelumLengkap());
    dokumen::periksaCaraBayar(p.bayar, p.caraBayar != CaraBayar::BelumDipilih);
}

void simpanPreview(const QSqlDatabase& db, const QString& userId, const Pembelian& p)
{
    // The reference depends on the kind: the typed one for a direct purchase, dariNomor for an
    // adjustment. For a purchase from an order it stays a null variant and is stored as NULL; the
    // order's number goes to no_po instead.
    QVariant noRef;
    if (p.jenis == Jenis::BeliLangsung)
        noRef = p.referensi;
    else if (p.jenis == Jenis::Penyesuaian)
        noRef = p.dariNomor;
    // Down payment and order number are written only for a purchase from an order. Other kinds get
    // 0 and NULL, so values left in `p` from an order do not reach the preview.
    const bool dariOrder = p.jenis == Jenis::DariOrder;
    Simpanan s(db, userId);
    // The old header goes first, whatever its number, so the user keeps a single header row and
    // ambilPreview can read the consignment tick by user alone.
    sql::jalankan(db, QStringLiteral("DELETE FROM hpembelian1 WHERE user_id = ?"), {userId});
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hpembelian1 (user_id, nomor, tanggal, keterangan, kode_pemasok, pemasok, "
                                 "biaya_kirim, ppn, totals, total, uang_muka, uang_muka2, no_ref, no_po, cara_bayar, "
                                 "hutang, konsinyasi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {userId, p.nomor, p.tanggal.toString(Qt::ISODate), p.keterangan, p.kodePemasok, p.namaPemasok,
                   p.biayaKirim, p.ppn, p.totals, p.total, p.bayar, dariOrder ? p.uangMukaOrder : 0.0, noRef,
                   dariOrder ? QVariant(p.nomorOrder) : QVariant(), teksCaraBayar(p.caraBayar), p.sisa,
                   p.konsinyasi ? QStringLiteral("y") : QStringLiteral("n")});
    // The lines carry the header's number because cetakPreview joins the two on nomor and user_id.
    // The save is completed only after both parts are written, so they are stored together.
    tulisBarisPreview(db, userId, p.nomor, p.baris);
    s.selesai();
}

std::optional<PreviewTersimpan> ambilPreview(const QSqlDatabase& db, const QString& userId)
{
    PreviewTersimpan hasil;
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, jumlah, satuan, harga FROM dpembelian1 WHERE user_id = ? ORDER BY ID"),
        {userId});
    while (sql::lanjut(q)) {
        BarisPembelian b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        b.jumlah = q.value(2).toDouble();
        b.satuan = q.value(3).toString();
        // The price is rounded first and the total worked out from it, not read from the table: 3
        // at a stored 10.204 become 10.20 and 30.60, where the unrounded price would give 30.61.
        b.harga = angka::bulat2(q.value(4).toDouble());
        b.total = angka::bulat2(b.jumlah * b.harga);
        hasil.baris.append(b);
    }
    // The lines decide whether there is a preview: a header alone counts as none.
    if (hasil.baris.isEmpty())
        return std::nullopt;
    const auto konsinyasi =
        sql::satuNilai(db, QStringLiteral("SELECT konsinyasi FROM hpembelian1 WHERE user_id = ?"), {userId});
    // Without a header row the tick stays off, as when only simpanSalinanGrid has written. With
    // one, a value other than "n", in either case, counts as consignment.
    hasil.konsinyasi = konsinyasi && konsinyasi->toString().trimmed().compare(QLatin1String("n"), Qt::CaseInsensitive) != 0;
    return hasil;
}

// ---- prints ----

LabelBiaya bacaLabelBiaya(const QSqlDatabase& db)
{
    using pengaturan::Bentuk;
    // Each caption falls back on its own, so one may come from the settings while the other uses
    // its default.
    return {pengaturan::baca(db, Bentuk::Nilai, QStringLiteral("p1")).value_or(QStringLiteral("Biaya Kirim")),
            pengaturan::baca(db, Bentuk::Nilai, QStringLiteral("p5")).value_or(QStringLiteral("PPN"))};
}

QString pesanDataTidakDitemukan() { return QStringLiteral("Data Tidak Ditemukan!"); }

lp::Laporan cetakPembelian(const QSqlDatabase& db, const QString& nomor, const LabelBiaya& label)
{
    // The empty extra condition drops both the user filter and the user join, and the null title
    // further down makes laporanPembelian print the company name.
    const QString perintah = perintahPembelian(QStringLiteral("hpembelian"), QStringLiteral("dpembelian"), QString());
    return laporanPembelian(db, bacaCetak(db, perintah, {nomor.trimmed()}), QString(), label);
}

lp::Laporan cetakPreview(const QSqlDatabase& db, const QString& userId, const QString& nomor, const LabelBiaya& label)
{
    // The condition begins with AND because it is put straight after the number test. Its
    // placeholder is therefore the second one, and the values must be bound in the order number,
    // user.
    const QString perintah = perintahPembelian(QStringLiteral("hpembelian1"), QStringLiteral("dpembelian1"),
                                               QStringLiteral(" AND h.user_id = ?"));
    return laporanPembelian(db, bacaCetak(db, perintah, {nomor.trimmed(), userId}), QStringLiteral("Preview"), label);
}

lp::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const LabelBiaya& label)
{
    // Totals, freight and tax are printed as the return stores them; unlike a purchase, nothing
    // here is split into paid and owed.
    lp::DataLaporan data = bacaCetak(
        db,
        QStringLiteral("SELECT h.nomor, h.tanggal, h.ppn, h.no_trans, h.keterangan, h.pemasok, h.total AS htotal, "
                       "h.biaya_kirim, h.totals, pemasok.alamat, pemasok.telepon, pemasok.fax, d.kode, d.nama, d.jumlah, "
                       "d.satuan, d.harga, d.total "
                       "FROM hrbeli h INNER JOIN drbeli d ON d.nomor = h.nomor "
                       "INNER JOIN pemasok ON pemasok.kode = h.kode_pemasok WHERE h.nomor = ? ORDER BY d.ID"),
        {nomor.trimmed()});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("rbelireport"));
    QString alamat;
    const QString nama = namaPerusahaan(db, &alamat);
    r.setTeks({{QStringLiteral("Label26"), nama},
               {QStringLiteral("Label27"), alamat},
               {QStringLiteral("Label2"), pertama(data, "nomor").toString()},
               {QStringLiteral("Label4"), tanggal(pertama(data, "tanggal"))},
               {QStringLiteral("Label6"), pertama(data, "no_trans").toString()},
               {QStringLiteral("Label8"), pertama(data, "pemasok").toString()},
               {QStringLiteral("Label31"), pertama(data, "alamat").toString()},
               {QStringLiteral("Label10"), pertama(data, "telepon").toString()},
               {QStringLiteral("Label25"), pertama(data, "fax").toString()},
               {QStringLiteral("Label34"), pertama(data, "keterangan").toString()},
               {QStringLiteral("Label17"), uang(data, "htotal")},
               {QStringLiteral("Label12"), label.biaya},
               {QStringLiteral("Label13"), uang(data, "biaya_kirim")},
               {QStringLiteral("Label16"), label.ppn},
               {QStringLiteral("Label32"), uang(data, "ppn")},
               {QStringLiteral("Label14"), uang(data, "totals")}});
    r.setData(std::move(data));
    return r;
}

lp::Laporan cetakOrder(const QSqlDatabase& db, const QString& noPo, const QString& biaya)
{
    // The order tables name their line columns differently, so these are aliased to kode, nama,
    // jumlah and satuan, the names the purchase and return queries deliver.
    lp::DataLaporan data = bacaCetak(
        db,
        QStringLiteral("SELECT h.no_po, h.no_ref, h.keterangan, h.tanggal, h.nama_pemasok, h.tgl_kirim, h.total AS htotal, "
                       "h.uang_muka2, h.biaya_kirim, h.totals, h.sisa2, pemasok.alamat, pemasok.telepon, pemasok.fax, "
                       "d.kode_barang AS kode, d.nama_barang AS nama, d.jumlah_order AS jumlah, d.satuan1 AS satuan, "
                       "d.harga, d.total FROM horbeli h INNER JOIN dorbeli d ON d.no_po = h.no_po "
                       "INNER JOIN pemasok ON pemasok.kode = h.kode_pemasok WHERE h.no_po = ? ORDER BY d.ID"),
        {noPo.trimmed()});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("obelireport"));
    QString alamat;
    const QString nama = namaPerusahaan(db, &alamat);
    // The supplier's name comes from the order itself, but address, telephone and fax from the
    // current supplier record, so a reprint shows an address changed since the order. Down payment
    // and rest are the order's stored figures, not worked out again.
    r.setTeks({{QStringLiteral("Label20"), nama},
               {QStringLiteral("Label21"), alamat},
               {QStringLiteral("Label2"), pertama(data, "no_po").toString()},
               {QStringLiteral("Label38"), pertama(data, "no_ref").toString()},
               {QStringLiteral("Label4"), tanggal(pertama(data, "tanggal"))},
               {QStringLiteral("Label10"), tanggal(pertama(data, "tgl_kirim"))},
               {QStringLiteral("Label6"), pertama(data, "nama_pemasok").toString()},
               {QStringLiteral("Label24"), pertama(data, "alamat").toString()},
               {QStringLiteral("Label7"), pertama(data, "telepon").toString()},
               {QStringLiteral("Label19"), pertama(data, "fax").toString()},
               {QStringLiteral("Label36"), pertama(data, "keterangan").toString()},
               {QStringLiteral("Label25"), uang(data, "htotal")},
               {QStringLiteral("Label27"), biaya},
               {QStringLiteral("Label28"), uang(data, "biaya_kirim")},
               {QStringLiteral("Label29"), uang(data, "totals")},
               {QStringLiteral("Label32"), uang(data, "uang_muka2")},
               {QStringLiteral("Label34"), uang(data, "sisa2")}});
    r.setData(std::move(data));
    return r;
}

}  // namespace selvantar::pembelian
