/*
 * Lists stored purchases, reads single ones in detail, and moves a purchase's goods from the
 * warehouse to the display shelf. The list works in two steps: daftar gives row keys only, and
 * bacaBaris fetches the records for the keys asked for. The move has two as well: rencanaEtalase
 * judges the lines without writing, and pindahKeEtalase judges the lines it is given again inside
 * the save before it writes. Both judge through Gudang, which carries the remaining stock from
 * line to line, so the order of the lines affects the outcome.
 */
#include "purchases/daftar_beli.h"

#include <QHash>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/retur_baris.h"
#include "masterdata/barang.h"

namespace selvantar::daftar_beli {
namespace {

// The warehouse quantity of each item as the lines judged so far leave it.
class Gudang {
public:
    explicit Gudang(const QSqlDatabase& db) : db_(db) {}

    // Judges one line and, when it moves, takes it from the warehouse.
    Keadaan nilai(const mutasi::Baris& baris)
    {
        // Keyed in upper case, so lines that write one item's code differently draw on the same
        // stock instead of each seeing all of it.
        const QString kunci = baris.kode.toUpper();
        if (!barang_.contains(kunci))
            barang_.insert(kunci, barang::bacaWajib(db_, baris.kode));
        // A reference into the hash, so the deduction below is still there for the item's next
        // line. Only this copy changes, not the database.
        barang::Barang& b = barang_[kunci];
        if (barang::jenisSatuan(b, baris.satuan) == barang::Satuan::TidakDikenal)
            return Keadaan::Lewat;
        if (mutasi::kurangDiGudang(b, baris.satuan, baris.jumlah))
            return Keadaan::Kurang;
        // Only a line that moves takes stock, counted in the small unit. With 10 in the warehouse,
        // lines of 6, 5 and 4 give Pindah, Kurang and Pindah: 6 leaves 4, 5 is short and takes
        // nothing, and 4 still fits.
        b.jumlahAkhir -= barang::keSatuanKecil(b, baris.satuan, baris.jumlah, 0).jumlah;
        return Keadaan::Pindah;
    }

private:
    QSqlDatabase db_;
    QHash<QString, barang::Barang> barang_;
};

QVector<mutasi::Baris> barisDibeli(const QSqlDatabase& db, const QString& nomor)
{
    // Rows without an id come last and rowid settles ties, so the lines are judged in the same
    // order at each reading.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, jumlah, satuan FROM dpembelian WHERE nomor = ? ORDER BY id IS NULL, id, rowid"),
        {nomor});
    QVector<mutasi::Baris> hasil;
    while (sql::lanjut(q)) {
        mutasi::Baris b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        b.jumlah = q.value(2).toDouble();
        b.satuan = q.value(3).toString();
        hasil.append(b);  // barcode stays null
    }
    return hasil;
}

}  // namespace

// ISO dates sort as text in date order, so plain comparison works. With an end day of 2024-01-31
// the bound is below 2024-02-01, which still takes in "2024-01-31 14:05".
QVector<qint64> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai)
{
    // Stored dates may carry a time: the end day counts whole.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT rowid FROM hpembelian WHERE tanggal >= ? AND tanggal < ? ORDER BY tanggal, nomor"),
        {dari.toString(Qt::ISODate), sampai.addDays(1).toString(Qt::ISODate)});
    QVector<qint64> hasil;
    while (sql::lanjut(q))
        hasil.append(q.value(0).toLongLong());
    return hasil;
}

QVector<Pembelian> bacaBaris(const QSqlDatabase& db, const QVector<qint64>& kunci)
{
    if (kunci.isEmpty())
        return {};
    // One bound variable per key, so the number of keys is limited by what SQLite allows in a
    // statement: pass a page, not a whole list.
    QStringList tanda(kunci.size(), QStringLiteral("?"));
    QVariantList nilai;
    for (qint64 k : kunci)
        nilai.append(k);
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT rowid, nomor, tanggal, no_po, kode_pemasok, pemasok, keterangan, "
                                               "cara_bayar, Status FROM hpembelian WHERE rowid IN (%1)")
                                    .arg(tanda.join(QLatin1Char(','))),
                                nilai);
    // IN promises no row order, so the records are collected by key and then laid out in the order
    // of `kunci`. A key given twice gets its record twice.
    QHash<qint64, Pembelian> baca;
    while (sql::lanjut(q))
        baca.insert(q.value(0).toLongLong(),
                    {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                     q.value(5).toString(), q.value(6).toString(), q.value(7).toString(), q.value(8).toString()});
    QVector<Pembelian> hasil;
    hasil.reserve(kunci.size());
    for (qint64 k : kunci)
        hasil.append(baca.value(k));
    return hasil;
}

QString sqlUangMukaDitawarkan(const QString& h)
{
    // The one argument fills both places of %1. IFNULL turns a missing down payment into 0, so
    // that arithmetic on the result does not become NULL.
    return QStringLiteral("(CASE WHEN %1konsinyasi = 'y' THEN 0 ELSE IFNULL(%1uang_muka2, 0) END)").arg(h);
}

std::optional<dokumen::Detail> detail(const QSqlDatabase& db, const QString& nomor)
{
    return dokumen::bacaDetail(db, {QStringLiteral("hpembelian"), QStringLiteral("dpembelian"),
                                    QStringLiteral("id IS NULL, id, rowid"), sqlUangMukaDitawarkan()},
                               nomor);
}

std::optional<Asal> asal(const QSqlDatabase& db, const QString& nomor)
{
    // Should several rows carry the number, the one with the lowest rowid is taken.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT nomor, tanggal, kode_pemasok, pemasok, biaya_kirim, ppn, totals, "
                                               "konsinyasi, Status FROM hpembelian WHERE nomor = ? ORDER BY rowid LIMIT 1"),
                                {nomor});
    if (!sql::lanjut(q))
        return std::nullopt;
    Asal a;
    a.nomor = q.value(0).toString();
    a.tanggal = q.value(1).toString();
    a.kodePemasok = q.value(2).toString();
    a.pemasok = q.value(3).toString();
    a.biayaKirim = q.value(4).toDouble();
    a.ppn = q.value(5).toDouble();
    a.totals = q.value(6).toDouble();
    a.konsinyasi = q.value(7).toString().compare(QLatin1String("n"), Qt::CaseInsensitive) != 0;
    a.diEtalase = statusEtalase(q.value(8).toString());
    return a;
}

QVector<BarisSisa> barisSisa(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT kode, nama, harga_bersih, sisa, satuan, satuan3, konversi, jumlah, "
                                               "jml_kembali, nilai_kembali FROM dpembelian WHERE nomor = ? "
                                               "ORDER BY id IS NULL, id, rowid"),
                                {nomor});
    QVector<BarisSisa> hasil;
    while (sql::lanjut(q)) {
        retur_baris::SisaBaris sisa;
        sisa.sisa = q.value(3).toDouble();
        sisa.satuan = q.value(4).toString();
        sisa.satuan3 = q.value(5).toString();
        sisa.konversi = q.value(6).toDouble();
        sisa.jumlah = q.value(7).toDouble();
        sisa.jmlKembali = q.value(8).toDouble();
        // NULL is kept apart from a stored 0: without a value the field stays unset.
        if (!q.value(9).isNull())
            sisa.nilaiKembali = q.value(9).toDouble();
        const QString kode = q.value(0).toString();
        const double hargaBersih = q.value(2).toDouble();
        // The item may be gone from the master data, and the line is offered all the same. Its
        // total is then plain price times rest, rounded: 3 at 2.50 give 7.50.
        const std::optional<barang::Barang> item = barang::bacaSatuan(db, kode);
        const retur_baris::Tawaran t = retur_baris::tawaranSisa(sisa, hargaBersih, item);
        const double total = item ? retur_baris::nilaiKembali(sisa, hargaBersih, *item, t.satuan, t.jumlah)
                                  : angka::bulat2(t.harga * t.jumlah);
        hasil.append({kode, q.value(1).toString(), t.harga, t.jumlah, t.satuan, sisa.konversi, total, sisa, hargaBersih});
    }
    return hasil;
}

QVector<BarisEtalase> rencanaEtalase(const QSqlDatabase& db, const QString& nomor)
{
    // One instance for the whole purchase, so that lines of the same item share its stock. Nothing
    // is reserved, so the stock may have changed by the time of the move.
    Gudang gudang(db);
    QVector<BarisEtalase> hasil;
    for (const mutasi::Baris& b : barisDibeli(db, nomor))
        hasil.append({b, gudang.nilai(b)});
    return hasil;
}

QString pindahKeEtalase(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                        const QVector<mutasi::Baris>& baris)
{
    // Opened before anything is read, so the checks below and the writes after them belong to one
    // save.
    Simpanan s(db, userId);
    s.periksaHak({hak::mutasiBarang});
    const auto beli = asal(db, nomor);
    if (!beli)
        throw dokumen::sudahBerubah(QStringLiteral("Transaksi pembelian %1 tidak ditemukan").arg(nomor));
    // Another user may have moved it while the questions were open: moving it twice would take
    // the goods out of the warehouse twice.
    if (beli->diEtalase)
        throw dokumen::sudahBerubah(QStringLiteral("Transaksi pembelian %1 sudah dipindahkan ke etalase").arg(nomor));
    mutasi::Mutasi m;
    m.arah = mutasi::Arah::GudangKeEtalase;
    // What was judged before the lock is judged again as the warehouse stands now; a line in
    // neither unit moves nothing and gets no transfer line.
    Gudang gudang(db);
    // A single short line ends the whole move by the throw, while a line judged Lewat is just left
    // out.
    for (const mutasi::Baris& b : baris) {
        const Keadaan k = gudang.nilai(b);
        if (k == Keadaan::Kurang)
            throw GalatData(mutasi::pesanKurangDiGudang(b.nama));
        if (k == Keadaan::Pindah)
            m.baris.append(b);
    }
    // Drawn only after the lines have passed, so a refused move asks for no number. It is drawn
    // for today, although the transfer itself bears the purchase's date.
    m.nomor = s.ambilNomor(mutasi::prefix(m.arah), jam::hariIni());
    // The first ten characters are the day; a time stored after it is cut off before parsing.
    m.tanggal = QDate::fromString(beli->tanggal.left(10), Qt::ISODate);
    m.noRef = beli->nomor;
    m.ket = mutasi::ketDariPembelian();
    mutasi::tulis(s, m);
    // Written in the same save as the transfer, because this mark is what the check on diEtalase
    // relies on to refuse a second move.
    sql::jalankan(db, QStringLiteral("UPDATE hpembelian SET Status = 'e' WHERE nomor = ?"), {beli->nomor});
    s.selesai();
    return m.nomor;
}

}  // namespace selvantar::daftar_beli
