/*
 * Keeps purchase orders to suppliers from entry to closing: the header in horbeli, the lines in
 * dorbeli, and the down payment in the journal and jhutang. An order is written with status 'b',
 * becomes 's' when it is fully received or closed, and counts as expired with 'k'. Saving,
 * rewriting, deleting and closing open their own Simpanan, while the receipt functions work inside
 * the one the caller passes. A receipt first checks that the order is open, books its lines with
 * terimaBaris, and then lets tutupPenerimaan set the status from what is left. Data the user saw
 * earlier is compared again under the lock before it is changed.
 */
#include "purchases/order_beli.h"

#include <algorithm>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/retur_baris.h"
#include "masterdata/baris_barang.h"
#include "masterdata/mitra.h"
#include "purchases/baris_beli.h"
#include "receivables/kredit_uang_muka.h"

namespace selvantar::order_beli {
namespace {

// Only builds the refusal; the caller has to throw it.
dokumen::Ditolak orderDihapus(const QString& noPo)
{
    return dokumen::sudahBerubah(QStringLiteral("Order %1 sudah dihapus").arg(noPo));
}

// An invalid date is stored as NULL, not as an empty text.
QVariant teksTanggal(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

// Looks the account up by its role code, so the posting follows the configured account and no
// account number is fixed here.
ledger::BarisJurnal barisPeran(const QSqlDatabase& db, const QString& kode, double debet, double kredit)
{
    const ledger::Peran p = ledger::peranWajib(db, kode);
    return {p.perkiraan, p.deskripsi, debet, kredit};
}

// The refusals the save and the rewrite share.
void periksaIsi(const QSqlDatabase& db, const OrderBeli& o)
{
    // A term that is not a whole number is passed on as an empty field, so "abc" meets the same
    // check as a term left blank, while "30" goes through as typed.
    const QString masa = bacaMasa(o.masa) ? o.masa : QString();
    dokumen::periksaIsian({o.kodePemasok, o.namaPemasok, o.referensi, o.keterangan, masa}, o.total);
    panjang::periksa({{o.namaPemasok, panjang::nama}, {o.keterangan, panjang::lain}, {o.referensi, panjang::pendek},
                      {o.masa, panjang::pendek}});
    for (const BarisOrder& b : o.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
        barang::periksaSatuan(db, b.kode, b.satuan);
        barang::periksaHarga(b.kode, b.nama, b.harga);
    }
}

// The down payment D: Dr 'umb' D against cash, the chosen bank or the giro given (`bayarbg3`,
// the purchase's giro step with the order as the document), and the order's advance row.
void tulisUangMuka(Simpanan& s, const OrderBeli& o, Tersimpan& t)
{
    ledger::Jurnal j;
    j.tanggal = o.tanggal;
    j.noRef = t.nomor;
    j.keterangan = o.keterangan;
    j.jumlah = o.totals;
    // The debit side of the advance. On its own it cannot balance, so tulisBayar has to add the
    // paying side to the same lines before periksaSeimbang looks at them.
    j.baris << barisPeran(s.db(), QStringLiteral("umb"), o.uangMuka, 0);
    t.nomorGiro = pembelian::tulisBayar(s, j.baris, o, o.uangMuka, {t.nomor, o.tanggal, o.kodePemasok, o.namaPemasok});
    ledger::periksaSeimbang(j.baris);
    t.nomorJurnal = ledger::tulisJurnal(s, j);
    // The order number is the key of this row: catatJhutang finds it again by no_ref when the
    // advance is used or credited.
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO jhutang (no_ref, kode_pemasok, debet, kredit, sisa) VALUES (?, ?, ?, 0, ?)"),
                  {t.nomor, o.kodePemasok, o.uangMuka, o.uangMuka});
}

// The header's columns from the frame, in the order of the statements below.
QVariantList kolomKepala(const OrderBeli& o)
{
    // periksaIsi has already looked at the term on both ways here, so the 0 is just a fallback,
    // and it would make the order expire on its own date.
    const int masa = bacaMasa(o.masa).value_or(0);
    // The down payment goes in twice on purpose of two columns: uang_muka is what is still unused
    // and drops to 0 in kreditkanUangMuka, while uang_muka2 keeps the amount entered and is what
    // daftar shows. With totals of 1,000,000 and 200,000 paid, sisa2 becomes 800,000. An order of
    // 10 January with a term of 30 expires on 9 February.
    return {teksTanggal(o.tanggal),
            o.kodePemasok,
            o.namaPemasok,
            o.referensi,
            o.keterangan,
            o.total,
            o.biayaKirim,
            o.totals,
            teksTanggal(o.tglKirim),
            masa,
            teksTanggal(kadaluwarsa(o.tanggal, masa)),
            o.uangMuka,
            o.uangMuka,
            o.totals - o.uangMuka};
}

// Every line as ordered: nothing received, all of it outstanding, three equal units.
void tulisBaris(Simpanan& s, const OrderBeli& o, const QString& nomor)
{
    // The ID is one above the highest in the table, so sorting by ID returns the lines in the
    // order they were entered. The item's box size is copied into konversi at this moment, and
    // terimaBaris counts with that copy later. The code is bound twice, the second time for that
    // lookup.
    for (const BarisOrder& b : o.baris)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, "
                                     "jumlah_terima, sisa, satuan1, satuan2, satuan3, harga, total, konversi) VALUES ((SELECT "
                                     "COALESCE(MAX(ID), 0) + 1 FROM dorbeli), ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, "
                                     "(SELECT konversi FROM barang WHERE kode = ?))"),
                      {nomor, b.kode, b.nama, b.jumlah, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.kode});
}

Tersimpan tulis(Simpanan& s, const OrderBeli& o)
{
    Tersimpan t;
    // The number comes first because the giro, the journal, the jhutang row, the header and the
    // lines all carry it.
    t.nomor = s.ambilNomor(o.nomor);
    mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, o.kodePemasok, mitra::Syarat::Aktif);
    // Without a down payment no journal and no jhutang row are written, and the giro and journal
    // numbers in the result stay unset. catatJhutang adds the missing row when it is first needed.
    if (!angka::nol(o.uangMuka))
        tulisUangMuka(s, o, t);
    QVariantList nilai = kolomKepala(o);
    // The number goes in front because no_po is the first column of the insert; tulisUlang appends
    // it instead, for its WHERE at the end.
    nilai.prepend(t.nomor);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO horbeli (no_po, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                 "total, biaya_kirim, totals, tgl_kirim, masa, kadaluwarsa, uang_muka, uang_muka2, "
                                 "sisa2, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'b')"),
                  nilai);
    tulisBaris(s, o, t.nomor);
    return t;
}

// Replaces the lines wholesale, which sets the received quantities back to 0 and copies the item's
// box size anew. It may therefore run only after periksaBelumBerubah has found nothing received.
// Status goes back to 'b', so an order that had expired is open again.
void tulisUlang(Simpanan& s, const OrderBeli& o)
{
    QVariantList nilai = kolomKepala(o);
    nilai.append(o.nomor);
    sql::jalankan(
        s.db(),
        QStringLiteral("UPDATE horbeli SET tanggal = ?, kode_pemasok = ?, nama_pemasok = ?, no_ref = ?, keterangan = ?, "
                       "total = ?, biaya_kirim = ?, totals = ?, tgl_kirim = ?, masa = ?, kadaluwarsa = ?, uang_muka = ?, "
                       "uang_muka2 = ?, sisa2 = ?, Status = 'b' WHERE no_po = ?"),
        nilai);
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM dorbeli WHERE no_po = ?"), {o.nomor});
    tulisBaris(s, o, o.nomor);
}

}  // namespace

GagalUpdate::GagalUpdate(const QString& alasan) : Galat(pesanUpdateGagal() + QLatin1Char('\n') + alasan) {}

QString pesanUpdateGagal() { return QStringLiteral("Proses update data tidak berhasil!"); }

// Spaces around the number are ignored: " 30 " gives 30. An empty text, a word or "30.5" gives no
// value, which callers can tell from a term of 0.
std::optional<int> bacaMasa(const QString& teks)
{
    bool ok = false;
    const int hari = teks.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return hari;
}

// Counts calendar days. An invalid date stays invalid and so ends up as NULL through teksTanggal.
QDate kadaluwarsa(const QDate& tanggal, int masa) { return tanggal.addDays(masa); }

// The checks of a new order: its contents and its payment. The rewrite uses periksaIsi alone, as
// tulisUlang posts no payment.
void periksa(const QSqlDatabase& db, const OrderBeli& o)
{
    periksaIsi(db, o);
    uang::periksa(o, o.uangMuka, uang::GiroDialog::HarusSama);
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const OrderBeli& o)
{
    // Runs before the Simpanan is opened, so a badly filled order is refused before a number is
    // taken or a right is asked.
    periksa(db, o);
    return dokumen::simpan<pembelian::GagalProses>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiBeli, hak::orderBeli});
        return tulis(s, o);
    });
}

namespace {

// The order as the rewrite compares it: every header value but the status (an order that expired
// while it was edited is dated again by the rewrite), and every line.
dokumen::Terbaca terbaca(const OrderDibaca& o)
{
    // The unused advance is among the compared values, so an order whose advance was credited
    // after loading is refused; otherwise the rewrite would put the old amount back. Values are
    // compared by position, so both sides must be built by this function.
    const KepalaOrder& k = o.kepala;
    dokumen::Terbaca t;
    t.kepala = {k.noPo,  k.tanggal,  k.kodePemasok, k.namaPemasok, k.noRef, k.keterangan, k.total,
                k.biayaKirim, k.totals, k.tglKirim, k.masa,     k.uangMuka,    k.uangMuka2};
    for (const BarisTersimpan& b : o.baris)
        t.baris.append({b.kode, b.nama, b.jumlahOrder, b.satuan1, b.harga, b.total, b.jumlahTerima, b.satuan2, b.sisa,
                        b.satuan3});
    return t;
}

// The rewrite's re-check under the lock: the order still as "Edit" loaded it, nothing received.
void periksaBelumBerubah(const QSqlDatabase& db, const QString& noPo, const OrderDibaca& dibaca)
{
    const std::optional<OrderDibaca> kini = bacaOrder(db, noPo);
    if (!kini)
        throw orderDihapus(noPo);
    // Asked before the general comparison, which would notice a changed received quantity as well,
    // so that the user is told about the receipt and not just about a change.
    if (!bolehEdit(kini->baris))
        throw dokumen::sudahBerubah(QStringLiteral("Order %1 sudah diterima, tidak bisa diubah lagi").arg(noPo));
    dokumen::periksaOrderTidakBerubah(noPo, terbaca(dibaca), terbaca(*kini));
}

}  // namespace

void perbarui(const QSqlDatabase& db, const QString& userId, const OrderBeli& o, const OrderDibaca& dibaca)
{
    periksaIsi(db, o);
    dokumen::simpan<GagalUpdate>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiBeli, hak::orderBeli});
        // Must come before tulisUlang, and inside the lock: checked earlier, a receipt could still
        // slip in between the check and the deletion of the lines.
        periksaBelumBerubah(s.db(), o.nomor, dibaca);
        tulisUlang(s, o);
        return true;
    });
}

// ---- The order list ----

QString kodeStatus(Tab tab)
{
    // The open tab leaves the switch and takes the 'b' at the end, which also gives the function a
    // return value after the switch.
    switch (tab) {
    case Tab::SudahDikirim:
        return QStringLiteral("s");
    case Tab::Kadaluwarsa:
        return QStringLiteral("k");
    case Tab::BelumDikirim:
        break;
    }
    return QStringLiteral("b");
}

// The period is that of the delivery date, not the order date, and includes both end days. A start
// after the end gives an empty list. The query sets no order, so a caller that needs one has to
// sort.
QVector<RingkasOrder> daftar(const QSqlDatabase& db, Tab tab, const QDate& dari, const QDate& sampai)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT no_po, tanggal, nama_pemasok, totals, uang_muka2, tgl_kirim, "
                                               "keterangan FROM horbeli WHERE status = ? AND tgl_kirim BETWEEN ? AND ?"),
                                {kodeStatus(tab), dari.toString(Qt::ISODate), sampai.toString(Qt::ISODate)});
    QVector<RingkasOrder> hasil;
    // Only the first ten characters of a stored date are read, so a time behind the date does not
    // make it invalid.
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), QDate::fromString(q.value(1).toString().left(10), Qt::ISODate),
                      q.value(2).toString(), q.value(3).toDouble(), q.value(4).toDouble(),
                      QDate::fromString(q.value(5).toString().left(10), Qt::ISODate), q.value(6).toString()});
    return hasil;
}

// Reads by column position, so the select list and the KepalaOrder initializer have to change
// together. An unknown number gives no value; callers under the lock turn that into orderDihapus.
std::optional<KepalaOrder> bacaKepala(const QSqlDatabase& db, const QString& noPo)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT no_po, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                               "total, biaya_kirim, totals, tgl_kirim, masa, status, uang_muka, "
                                               "uang_muka2 FROM horbeli WHERE no_po = ?"),
                                {noPo});
    if (!sql::lanjut(q))
        return std::nullopt;
    const auto tanggal = [&](int i) { return QDate::fromString(q.value(i).toString().left(10), Qt::ISODate); };
    return KepalaOrder{q.value(0).toString(),  tanggal(1),
                       q.value(2).toString(),  q.value(3).toString(),
                       q.value(4).toString(),  q.value(5).toString(),
                       q.value(6).toDouble(),  q.value(7).toDouble(),
                       q.value(8).toDouble(),  tanggal(9),
                       q.value(10).toInt(),    q.value(11).toString(),
                       q.value(12).toDouble(), q.value(13).toDouble()};
}

namespace {

// The order matters to two readers: bacaSatuBaris counts from 0, and terimaBaris from 1 because it
// selects rowid in front. konversi stands last and is read by terimaBaris alone, at position 11.
const QString kolomBaris = QStringLiteral(
    "kode_barang, nama_barang, jumlah_order, satuan1, harga, total, jumlah_terima, satuan2, sisa, satuan3, konversi");

BarisTersimpan bacaSatuBaris(const QSqlQuery& q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
            q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toString(),
            q.value(8).toDouble(), q.value(9).toString()};
}

// Unit names count as equal despite case and outer spaces: " pcs" matches "PCS".
bool sama(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

// Sorting by ID keeps the order of entry, which the rewrite relies on when it compares the lines
// it loaded with those now stored. An order without lines, or an unknown one, gives an empty list.
QVector<BarisTersimpan> bacaBaris(const QSqlDatabase& db, const QString& noPo)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT %1 FROM dorbeli WHERE no_po = ? ORDER BY ID").arg(kolomBaris),
                                {noPo});
    QVector<BarisTersimpan> hasil;
    while (sql::lanjut(q))
        hasil.append(bacaSatuBaris(q));
    return hasil;
}

QVector<BarisTersimpan> bacaBarisBelumDiterima(const QSqlDatabase& db, const QString& noPo)
{
    QVector<BarisTersimpan> baris = bacaBaris(db, noPo);
    // The small tolerance drops rests that come from floating point: 0.8 ordered and received as
    // 0.7 and 0.1 leaves about 1e-16. Lines received beyond the order have a negative rest and go
    // too.
    baris.removeIf([](const BarisTersimpan& b) { return b.sisa <= 1e-9; });
    return baris;
}

// The order's freight less what its purchases have already charged: 50,000 agreed and 30,000
// charged leave 20,000. Charges above the agreed amount give 0, not a negative rest.
double sisaBiayaKirim(const QSqlDatabase& db, const KepalaOrder& k)
{
    const double diterima =
        sql::satuNilai(db, QStringLiteral("SELECT COALESCE(SUM(biaya_kirim), 0) FROM hpembelian WHERE no_po = ?"), {k.noPo})
            .value_or(0)
            .toDouble();
    return std::max(0.0, angka::bulat2(k.biayaKirim - diterima));
}

// Takes the first line by ID even if it is fully received, unlike terimaBaris, which prefers a
// line with something left.
std::optional<BarisTersimpan> barisBarang(const QSqlDatabase& db, const QString& noPo, const QString& kode)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM dorbeli WHERE no_po = ? AND kode_barang = ? ORDER BY ID LIMIT 1").arg(kolomBaris),
        {noPo, kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    return bacaSatuBaris(q);
}

// One received quantity on any line closes the whole order to editing. An order without lines may
// be edited.
bool bolehEdit(const QVector<BarisTersimpan>& baris)
{
    double diterima = 0;
    for (const BarisTersimpan& b : baris)
        diterima += b.jumlahTerima;
    return angka::nol(diterima);
}

std::optional<OrderDibaca> bacaOrder(const QSqlDatabase& db, const QString& noPo)
{
    std::optional<KepalaOrder> kepala = bacaKepala(db, noPo);
    if (!kepala)
        return std::nullopt;
    return OrderDibaca{std::move(*kepala), bacaBaris(db, noPo)};
}

QString pesanHapus() { return QStringLiteral("Anda yakin ingin menghapus data ini?"); }

// Deletes lines and header only if the order still has the status of the tab it was picked from
// and no advance is left on it. A refusal leaves the function before s.selesai(), which is reached
// only after both deletes.
void hapus(const QSqlDatabase& db, const QString& userId, const QString& noPo, Tab tab)
{
    Simpanan s(db, userId);
    s.periksaHak({hak::daftarOrderBeli});
    // The list showed the order on this tab; another user may have deleted it or reopened it
    // ("Update" of an order that expired while it was edited) since.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT status, uang_muka FROM horbeli WHERE no_po = ?"), {noPo});
    if (!sql::lanjut(q))
        throw orderDihapus(noPo);
    const QString status = q.value(0).toString();
    const double uangMuka = q.value(1).toDouble();
    // Both values are copied out by now; this ends the read of horbeli before rows are deleted
    // from it.
    q.finish();
    if (status.trimmed().compare(kodeStatus(tab), Qt::CaseInsensitive) != 0)
        throw dokumen::sudahBerubah(QStringLiteral("Status order %1 sudah berubah").arg(noPo));
    // An unused advance would lose the order it belongs to, so it has to be credited first, as
    // tutup does. Amounts that round to 0.00 do not count.
    if (angka::bulat2(uangMuka) > 0)
        throw dokumen::Ditolak(dokumen::pesanUangMukaTersisa(noPo, uangMuka));
    sql::jalankan(db, QStringLiteral("DELETE FROM dorbeli WHERE no_po = ?"), {noPo});
    sql::jalankan(db, QStringLiteral("DELETE FROM horbeli WHERE no_po = ?"), {noPo});
    s.selesai();
}

// ---- Receipt ----

double periksaTerbuka(Simpanan& s, const QString& noPo, double uangMukaDipilih)
{
    QSqlQuery q =
        sql::jalankan(s.db(), QStringLiteral("SELECT status, uang_muka FROM horbeli WHERE no_po = ?"), {noPo});
    if (!sql::lanjut(q))
        throw orderDihapus(noPo);
    // Trimmed and put in lower case, so a stored "S " is compared as "s" with the codes of
    // kodeStatus.
    const QString status = q.value(0).toString().trimmed().toLower();
    if (status == kodeStatus(Tab::SudahDikirim))
        throw dokumen::sudahBerubah(QStringLiteral("Order %1 sudah diterima seluruhnya atau ditutup").arg(noPo));
    if (status == kodeStatus(Tab::Kadaluwarsa))
        throw dokumen::sudahBerubah(QStringLiteral("Order %1 sudah kadaluwarsa").arg(noPo));
    // Catches whatever is left, an empty status included: a receipt goes on only with 'b'.
    if (status != kodeStatus(Tab::BelumDikirim))
        throw dokumen::sudahBerubah(QStringLiteral("Order %1 tidak terbuka lagi").arg(noPo));
    const double uangMuka = q.value(1).toDouble();
    // Compared at two decimals, so a difference in the floating-point tail is no change. What is
    // returned is the stored amount, not the one the user picked.
    if (angka::bulat2(uangMuka) != angka::bulat2(uangMukaDipilih))
        throw dokumen::sudahBerubah(QStringLiteral("Uang muka order %1 sudah berubah").arg(noPo));
    return uangMuka;
}

// Has to run before the receipt stores its own freight in hpembelian, since sisaBiayaKirim would
// then count that amount as already charged.
void periksaBiayaKirimTerkunci(const QSqlDatabase& db, const QString& noPo, double biayaKirim)
{
    const std::optional<KepalaOrder> k = bacaKepala(db, noPo);
    if (!k)
        throw orderDihapus(noPo);
    dokumen::periksaBiayaKirimOrder(noPo, k->biayaKirim, sisaBiayaKirim(db, *k), biayaKirim);
}

// Adds to the order's jhutang row, or creates it. In the UPDATE the right-hand sides see the old
// columns, so sisa becomes the new kredit less the new debet: a row with debet 200,000 and kredit
// 0 that is credited 200,000 ends with sisa 0. Hence both amounts are bound twice.
void catatJhutang(Simpanan& s, const QString& noPo, const QString& kodePemasok, double debet, double kredit,
                  bool adaUangMuka)
{
    const int berubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE jhutang SET debet = debet + ?, kredit = kredit + ?, sisa = kredit + ? - (debet + ?) "
                       "WHERE no_ref = ?"),
        {debet, kredit, kredit, debet, noPo});
    if (berubah > 0)
        return;
    // An order with an advance got its row in tulisUangMuka; if it is gone, a new row would hide
    // the lost debit, so this stops instead.
    if (adaUangMuka)
        throw GalatData(QStringLiteral("Data uang muka order %1 tidak ditemukan !").arg(noPo));
    sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO jhutang (no_ref, kode_pemasok, debet, kredit, sisa) VALUES (?, ?, ?, ?, ?)"),
                      {noPo, kodePemasok, debet, kredit, kredit - debet});
}

// Works out the line after receiving `q` in `satuan`, without writing anything. satuan1 stays the
// unit ordered, satuan2 and satuan3 are those of the received and remaining quantities. Example
// with 5 boxes of 12 at 120,000: receiving 6 pieces first gives 6 received, 5 x 12 - 6 = 54 left
// and a price of 10,000 per piece; one more box then gives 6 + 12 = 18 received and 42 left.
TerimaBaris terimaSatuan(const barang::Barang& b, const BarisTersimpan& o, const QString& satuan, double q)
{
    const double k = b.konversi;
    const QString& N = b.nunit;
    const QString& B = b.bunit;
    const double jt = o.jumlahTerima;
    const double jo = o.jumlahOrder;
    TerimaBaris t{jt, o.sisa, o.satuan2, o.satuan3, o.harga};
    // Turns the line from boxes to pieces, price included. It may run only while the line still
    // counts in boxes, as a second run would divide the price again; a box size of 0 leaves the
    // price as it is.
    const auto jadiKecil = [&] {
        t.satuan2 = t.satuan3 = N;
        t.harga = k != 0 ? o.harga / k : o.harga;
    };
    const bool diterima = !angka::nol(jt);
    if (sama(satuan, N) && sama(o.satuan1, N)) {
        t.jumlahTerima = jt + q;
        t.sisa = jo - t.jumlahTerima;
    } else if (sama(satuan, N) && sama(o.satuan1, B)) {
        // The line already counts in pieces, so its price was divided by an earlier receipt and is
        // left alone.
        if (diterima && sama(o.satuan2, N)) {
            t.jumlahTerima = jt + q;
        } else if (diterima && sama(o.satuan2, B)) {
            // Earlier receipts were in boxes and are converted first: 2 boxes of 12 and 6 pieces
            // make 30.
            t.jumlahTerima = k * jt + q;
            jadiKecil();
        } else if (!diterima) {
            t.jumlahTerima = q;
            jadiKecil();
        } else {
            return t;
        }
        // jumlahOrder stays in boxes, the unit ordered, so it is multiplied before the pieces are
        // taken off.
        t.sisa = k * jo - t.jumlahTerima;
    } else if (sama(satuan, B) && sama(o.satuan1, B)) {
        // Box on box needs no conversion until a receipt by the piece has switched the line; from
        // then on boxes are added as pieces.
        if (diterima && sama(o.satuan2, B)) {
            t.jumlahTerima = jt + q;
            t.sisa = jo - t.jumlahTerima;
        } else if (diterima && sama(o.satuan2, N)) {
            t.jumlahTerima = jt + k * q;
            t.sisa = k * jo - t.jumlahTerima;
        } else if (!diterima) {
            t.jumlahTerima = q;
            t.sisa = jo - t.jumlahTerima;
        }
    } else if (sama(satuan, B) && sama(o.satuan1, N)) {
        // Ordered by the piece and delivered by the box: the order is already in pieces, so only
        // the delivery is converted.
        t.jumlahTerima = jt + k * q;
        t.sisa = jo - t.jumlahTerima;
    }
    return t;
}

// Books a receipt on one line of the order and returns that line's rest. `sisa <= 0` sorts as 0
// for open lines and 1 for finished ones, which puts open lines first. The quantity is checked
// against that single line; nothing spills over to a second line of the same item.
double terimaBaris(Simpanan& s, const QString& noPo, const barang::Barang& item, const QString& satuan, double jumlah)
{
    // The item's first line with something left to receive (an order may hold the item twice),
    // else its first line.
    QSqlQuery q = sql::jalankan(
        s.db(),
        QStringLiteral("SELECT rowid, %1 FROM dorbeli WHERE no_po = ? AND kode_barang = ? "
                       "ORDER BY sisa <= 0, ID, rowid LIMIT 1")
            .arg(kolomBaris),
        {noPo, item.kode});
    if (!sql::lanjut(q))
        throw GalatData(QStringLiteral("Barang %1 tidak ada pada order %2 !").arg(item.kode, noPo));
    // The update goes by rowid because order number and item code may match two lines.
    const qlonglong id = q.value(0).toLongLong();
    BarisTersimpan o;
    o.jumlahOrder = q.value(3).toDouble();
    o.satuan1 = q.value(4).toString();
    o.harga = q.value(5).toDouble();
    o.jumlahTerima = q.value(7).toDouble();
    o.satuan2 = q.value(8).toString();
    o.sisa = q.value(9).toDouble();
    o.satuan3 = q.value(10).toString();
    // The order line counts with the box size it was ordered with.
    retur_baris::periksaKonversiBaris(item, q.value(11).toDouble(), satuan);
    // The check and the calculation below use `b`, which carries the line's own box size, and not
    // `item`.
    const barang::Barang b = retur_baris::denganKonversiBaris(item, q.value(11).toDouble());
    // The window cut the line to the rest it read; another receipt may have taken it since.
    if (!pembelian::cekOrder(b, {o.sisa, o.satuan3}, jumlah, satuan).lolos)
        throw dokumen::sudahBerubah(QStringLiteral("Order %1: barang %2 tinggal %3 %4 yang belum diterima")
                                        .arg(noPo, b.kode, QString::number(o.sisa), o.satuan3));
    const TerimaBaris t = terimaSatuan(b, o, satuan, jumlah);
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE dorbeli SET jumlah_terima = ?, sisa = ?, satuan2 = ?, satuan3 = ?, harga = ? "
                                 "WHERE rowid = ?"),
                  {t.jumlahTerima, t.sisa, t.satuan2, t.satuan3, t.harga, id});
    return t.sisa;
}

// Runs after the lines are booked, since it sets the status from their remaining quantities.
// Without a value for `uangMuka` the stored advance is left alone, whereas 0 records that nothing
// of it remains. Returns true when the order is complete.
bool tutupPenerimaan(Simpanan& s, const QString& noPo, std::optional<double> uangMuka)
{
    // Every line of the order counts, not only those the receipt took.
    const double sisa = dokumen::sisaOrder(s.db(), QStringLiteral("dorbeli"), QStringLiteral("no_po"), noPo);
    const QString status = angka::nol(sisa) ? kodeStatus(Tab::SudahDikirim) : kodeStatus(Tab::BelumDikirim);
    if (uangMuka)
        sql::jalankan(s.db(), QStringLiteral("UPDATE horbeli SET sisa = ?, status = ?, uang_muka = ? WHERE no_po = ?"),
                      {sisa, status, *uangMuka, noPo});
    else
        sql::jalankan(s.db(), QStringLiteral("UPDATE horbeli SET sisa = ?, status = ? WHERE no_po = ?"),
                      {sisa, status, noPo});
    return angka::nol(sisa);
}

// Credits the unused advance as an open item, clears it from jhutang and sets it to 0 on the
// order. When nothing is left it writes nothing and returns an empty result, so a second call for
// the same order credits nothing.
Ditutup kreditkanUangMuka(Simpanan& s, const QString& noPo, const QDate& tanggal, const QString& noRefItem)
{
    const std::optional<KepalaOrder> k = bacaKepala(s.db(), noPo);
    if (!k)
        throw orderDihapus(noPo);
    Ditutup hasil;
    hasil.kredit = angka::bulat2(k->uangMuka);
    if (hasil.kredit <= 0)
        return {};
    const kredit_uang_muka::Tercatat t = kredit_uang_muka::catat(
        s, pos_terbuka::Sisi::Hutang,
        {tanggal, {}, k->kodePemasok, k->namaPemasok, noRefItem, noPo, kredit_uang_muka::keterangan(noPo), {},
         hasil.kredit});
    hasil.nomorItem = t.nomorItem;
    hasil.nomorJurnal = t.nomorJurnal;
    // Passing true makes a missing jhutang row an error, since an advance on the order implies
    // that one was written.
    catatJhutang(s, noPo, k->kodePemasok, 0, hasil.kredit, true);
    sql::jalankan(s.db(), QStringLiteral("UPDATE horbeli SET uang_muka = 0 WHERE no_po = ?"), {noPo});
    return hasil;
}

Ditutup tutup(const QSqlDatabase& db, const QString& userId, const QString& noPo, Tab tab, double kreditDitanya,
              const QDate& tanggal)
{
    return dokumen::simpan<pembelian::GagalProses>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::daftarOrderBeli, hak::orderBeli});
        const std::optional<KepalaOrder> k = bacaKepala(s.db(), noPo);
        if (!k)
            throw orderDihapus(noPo);
        if (k->status.trimmed().compare(kodeStatus(tab), Qt::CaseInsensitive) != 0)
            throw dokumen::sudahBerubah(QStringLiteral("Status order %1 sudah berubah").arg(noPo));
        // A completed order has only its advance left to settle, so without one there is nothing
        // to close. Open and expired orders go on even with no advance, as their status still has
        // to change.
        if (tab == Tab::SudahDikirim && angka::bulat2(k->uangMuka) <= 0)
            throw dokumen::Ditolak(dokumen::pesanTidakPerluDitutup(noPo));
        // The credit the user agreed to must still be the amount on the order; negative amounts
        // count as 0 on both sides.
        dokumen::periksaUangMukaDitanya(noPo, std::max(k->uangMuka, 0.0), std::max(kreditDitanya, 0.0));
        const Ditutup hasil = kreditkanUangMuka(s, noPo, tanggal, noPo);
        // Written whether or not an advance was credited. The lines keep their remaining
        // quantities, so a closed order still shows what was not delivered.
        sql::jalankan(s.db(), QStringLiteral("UPDATE horbeli SET Status = 's' WHERE no_po = ?"), {noPo});
        return hasil;
    });
}

}  // namespace selvantar::order_beli
