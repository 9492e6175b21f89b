/*
 * Keeps sales orders and the money paid ahead on them, from the first save to closing or deletion.
 * An order is a chain of `horjual` rows sharing `kd_order`: each further down payment adds a row
 * with the undelivered lines and marks the row before it "p", so only a row at "b" can be
 * continued, rewritten or invoiced. The advance is the balance of the chain's `jpiutang` rows.
 * Within an invoice's save, periksaFakturTerkunci comes first, kirimBaris then runs per line, and
 * selesaikanFaktur last. Saves on an existing order read it again under the lock and refuse one
 * that has changed.
 */
#include "sales/order_jual.h"

#include <algorithm>

#include <QDebug>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/baris_barang.h"
#include "masterdata/retur_baris.h"
#include "masterdata/mitra.h"
#include "receivables/kredit_uang_muka.h"
#include "sales/baris_jual.h"
#include "sales/hak_harga.h"

namespace selvantar::order_jual {
namespace {

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
// Only the first ten characters count, so a stored time is dropped. Empty or unreadable text gives
// an invalid date, which simpanUangMuka tests before it uses the order date.
QDate dariIso(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// Checks what can be judged from the page alone, before the lock is taken. What depends on the
// items or on the stored order is asked again inside the save. `uangMukaWajib` is set for a
// further down payment, which makes no sense with an amount of 0.
void periksa(const Order& o, bool uangMukaWajib)
{
    dokumen::periksaIsian({o.kodePelanggan, o.namaPelanggan, o.keterangan, o.referensi, o.masa}, o.total);
    panjang::periksa({{o.namaPelanggan, panjang::nama}, {o.keterangan, panjang::lain}, {o.referensi, panjang::pendek},
                      {o.masa, panjang::pendek}});
    // tulisKepala dereferences the expiry date without a test, so a term that is no whole number
    // of days has to be stopped here.
    if (!kadaluwarsa(o.tanggal, o.masa) || (uangMukaWajib && angka::sama(o.uangMuka, 0)))
        throw GalatData(dokumen::pesanBelumLengkap());
    // For a further down payment this is only the outer limit; simpanUangMuka compares the amount
    // with what is left of the order once it holds the lock.
    periksaUangMuka(o.uangMuka, o.totals);
    // Without a down payment the way of paying is not asked for.
    if (!angka::sama(o.uangMuka, 0))
        uang::periksa(o, o.uangMuka, uang::GiroDialog::BolehBerubah);
    angka::periksaBatas({o.total, o.biayaKirim, o.totals, o.uangMuka});
    for (const BarisOrder& b : o.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
        barang::periksaHarga(b.kode, b.nama, b.harga);
    }
}

// Every line's unit is its item's small or big unit, as the items stand at the save.
void periksaSatuan(const QSqlDatabase& db, const Order& o)
{
    for (const BarisOrder& b : o.baris)
        barang::periksaSatuan(db, b.kode, b.satuan);
}

// Right 59 at the save: without it each line is at the item's list price of its unit, or, on an
// order rewritten, at the price the order already held for that item and unit.
void periksaHakHarga(Simpanan& s, const QVector<BarisOrder>& baris, const QVector<BarisOrder>& tersimpan = {})
{
    const hak_harga::HakHarga hakHarga(s);
    if (hakHarga.boleh())
        return;
    for (const BarisOrder& b : baris) {
        // The list price stands first, so it is the price a refusal names when it is known. An
        // item that stood on two lines of the stored order offers both of its old prices to each
        // new line of that item and unit.
        QList<std::optional<double>> ditawarkan{
            baris_jual::hargaSatuanOrderRetur(barang::bacaWajib(s.db(), b.kode), b.satuan)};
        for (const BarisOrder& t : tersimpan)
            if (t.kode.compare(b.kode, Qt::CaseInsensitive) == 0 && t.satuan.compare(b.satuan, Qt::CaseInsensitive) == 0)
                ditawarkan << t.harga;
        hakHarga.periksa(b.kode, b.satuan, b.harga, ditawarkan);
    }
}

// The down payment's journal (Dr the way it was paid, Cr 'umj'; the giro with its register row)
// and its advance row, both under the order row's number.
void tulisUangMuka(Simpanan& s, const Order& o, const QString& nomor, Tersimpan& t)
{
    ledger::Jurnal j;
    j.tanggal = o.tanggal;
    j.noRef = nomor;
    j.keterangan = o.keterangan;
    j.jumlah = o.totals;  // the journal's amount is the order's grand total, as the list shows it
    // Appends the debit lines to the journal and returns the giro's number. The single credit on
    // 'umj' below, for the same amount, balances them.
    t.nomorGiro = penjualan::tulisBayar(s, j.baris, o, o.uangMuka,
                                        {nomor, o.tanggal, o.kodePelanggan, o.namaPelanggan, o.keterangan});
    const ledger::Peran umj = ledger::peranWajib(s.db(), QStringLiteral("umj"));
    j.baris << ledger::BarisJurnal{umj.perkiraan, umj.deskripsi, 0, o.uangMuka};
    ledger::Pembukuan buku(s);
    t.nomorJurnal = buku.tulisJurnal(j);
    // The advance starts as a credit with nothing used. A down payment of 500 gives `kredit` 500
    // and `sisa` −500; saldoUangMuka then reads 0 − 500 − 0 = −500, an unused advance of 500.
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO jpiutang (no_ref, kode_pelanggan, debet, kredit, sisa, piutang) "
                                 "VALUES (?, ?, 0, ?, ?, 0)"),
                  {nomor, o.kodePelanggan, o.uangMuka, -o.uangMuka});
}

// Writes one row of a chain, open ("b"). A new order passes its own number and date as `kdOrder`
// and `tglOrder`; a further down payment passes those of the chain. The expiry is counted from
// `tglOrder`, so paying again does not extend the term: an order of day 1 with a term of 30
// expires on day 31, even for the row added on day 20. `uang_muka` and `uang_muka2` start equal,
// but only the first is lowered later by deliveries and closing.
void tulisKepala(Simpanan& s, const Order& o, const QString& nomor, const QString& kdOrder, const QDate& tglOrder,
                 double sisa2)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO horjual (no_so, tanggal, nama_pelanggan, kode_pelanggan, no_ref, keterangan, "
                                 "total, tgl_kirim, status, biaya_kirim, masa, kadaluwarsa, totals, uang_muka, uang_muka2, "
                                 "sisa2, kd_order, tgl_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'b', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, iso(o.tanggal), o.namaPelanggan, o.kodePelanggan, o.referensi, o.keterangan, o.total,
                   iso(o.tglKirim), o.biayaKirim, o.masa.trimmed(), iso(*kadaluwarsa(tglOrder, o.masa)), o.totals,
                   o.uangMuka, o.uangMuka, sisa2, kdOrder, iso(tglOrder)});
}

// The whole quantity starts as the rest to deliver, and the three unit columns start alike:
// `satuan1` for the ordered, `satuan2` for the delivered and `satuan3` for the remaining quantity.
// `ID` is the highest in the table plus one, which keeps the lines in the order they are given
// when they are read back by `ID`. The item's box size is copied into `konversi`, because
// kirimBaris later counts with this stored size and not with the item's current one.
void tulisBaris(Simpanan& s, const QString& nomor, const QVector<BarisOrder>& baris)
{
    for (const BarisOrder& b : baris)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO dorjual (ID, no_so, kode_barang, nama_barang, jumlah_order, jumlah_kirim, "
                                     "sisa, satuan1, satuan2, satuan3, harga, total, konversi) VALUES "
                                     "((SELECT COALESCE(MAX(ID), 0) + 1 FROM dorjual), ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, "
                                     "(SELECT konversi FROM barang WHERE kode = ?))"),
                      {nomor, b.kode, b.nama, b.jumlah, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.kode});
}

// Reads by position: the order of these indexes must match the column list in bacaKepala.
KepalaOrder dariBaris(const QSqlQuery& q)
{
    KepalaOrder k;
    k.noSo = q.value(0).toString();
    k.kdOrder = q.value(1).toString();
    k.kodePelanggan = q.value(2).toString();
    k.namaPelanggan = q.value(3).toString();
    k.referensi = q.value(4).toString();
    k.keterangan = q.value(5).toString();
    k.masa = q.value(6).toString();
    k.status = q.value(7).toString();
    k.tanggal = dariIso(q.value(8));
    k.tglKirim = dariIso(q.value(9));
    k.tglOrder = dariIso(q.value(10));
    k.total = q.value(11).toDouble();
    k.biayaKirim = q.value(12).toDouble();
    k.totals = q.value(13).toDouble();
    k.uangMuka = q.value(14).toDouble();
    k.uangMuka2 = q.value(15).toDouble();
    k.sisa2 = q.value(16).toDouble();
    return k;
}

bool samaStatus(const QString& a, const QString& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; }

// The chain an order row belongs to: its first order's number (`kd_order`), the row's own for a
// row saved before chains were kept.
QString kodeRantai(const KepalaOrder& k) { return k.kdOrder.isEmpty() ? k.noSo : k.kdOrder; }

// The down payments order row `h` received: `uang_muka2` over the rows of its chain (kodeRantai).
const QString kUangMukaRantai = QStringLiteral(
    "(SELECT TOTAL(c.uang_muka2) FROM horjual c WHERE c.no_so = h.no_so "
    "OR c.kd_order = CASE WHEN COALESCE(h.kd_order, '') = '' THEN h.no_so ELSE h.kd_order END)");

// What became of order row `noSo` whose status is now `status` (empty: the row is gone), for a
// save that found it other than the window had read it.
QString keadaanKini(const QString& noSo, const QString& status)
{
    const QString s = status.trimmed().toLower();
    QString keadaan = QStringLiteral("Order %1 sudah dihapus");
    if (s == QLatin1String("p"))
        keadaan = QStringLiteral("Order %1 sudah dilanjutkan dengan uang muka berikutnya");
    else if (s == QLatin1String("s"))
        keadaan = QStringLiteral("Order %1 sudah dikirim seluruhnya atau ditutup");
    else if (s == QLatin1String("k"))
        keadaan = QStringLiteral("Order %1 sudah kadaluwarsa");
    else if (s == QLatin1String("b"))
        keadaan = QStringLiteral("Order %1 sudah terbuka kembali");
    else if (!s.isEmpty())
        keadaan = QStringLiteral("Order %1 sudah berubah");
    return keadaan.arg(noSo);
}

}  // namespace

GagalSimpan::GagalSimpan(const QString& alasan) : Galat(pesanGagal())
{
    // The user is told to check the document; the cause goes to the log.
    qWarning().noquote() << "Penyimpanan order gagal:" << alasan;
}

QString pesanGagal()
{
    return QStringLiteral("Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda!!");
}

QString pesanUangMukaLebih(double totals)
{
    return QStringLiteral("Uang muka tidak boleh lebih dari total seluruhnya order (%1) !").arg(angka::standar(totals));
}

QString pesanUangMukaLebihSisa(double sisa, double totals)
{
    return QStringLiteral("Uang muka tidak boleh lebih dari sisa order (%1 dari total seluruhnya %2) !")
        .arg(angka::standar(sisa), angka::standar(totals));
}

// Returns an empty text when the amount fits, else the message to show. `totals` is given only
// when earlier down payments may have reduced the rest, and selects the message that names both
// figures. For an order of 1000 with 300 paid the rest is 700: 700 passes, 700.01 is refused. Both
// sides are rounded first, so a stray fraction of a cent does not refuse a full payment.
QString keadaanUangMuka(double uangMuka, double sisa, std::optional<double> totals)
{
    if (angka::bulat2(uangMuka) <= angka::bulat2(sisa))
        return {};
    return totals ? pesanUangMukaLebihSisa(sisa, *totals) : pesanUangMukaLebih(sisa);
}

void periksaUangMuka(double uangMuka, double totals)
{
    if (const QString pesan = keadaanUangMuka(uangMuka, totals); !pesan.isEmpty())
        throw GalatData(pesan);
}

// Reads the term as a number of days. "14" gives the date fourteen days later and "0" the same
// day; an empty text, "2 minggu", "-1" or an invalid date gives none, which callers take as an
// incomplete form.
std::optional<QDate> kadaluwarsa(const QDate& tanggal, const QString& masa)
{
    bool ok = false;
    const int hari = masa.trimmed().toInt(&ok);
    if (!ok || hari < 0 || !tanggal.isValid())
        return std::nullopt;
    return tanggal.addDays(hari);
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Order& o)
{
    periksa(o, false);
    return dokumen::simpan<GagalSimpan>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiJual, hak::orderJual});
        periksaSatuan(s.db(), o);
        periksaHakHarga(s, o.baris);
        Tersimpan t;
        // The number is drawn before anything else is written, since the journal, the advance row,
        // the header and the lines all carry it.
        t.nomor = s.ambilNomor(o.nomor);
        mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, o.kodePelanggan, mitra::Syarat::Aktif);
        if (!angka::sama(o.uangMuka, 0))
            tulisUangMuka(s, o, t.nomor, t);
        // A new order starts its own chain, so its number and date serve as the chain's too. Of
        // 1000 with 300 paid, `sisa2` starts at 700.
        tulisKepala(s, o, t.nomor, t.nomor, o.tanggal, o.totals - o.uangMuka);
        tulisBaris(s, t.nomor, o.baris);
        return t;
    });
}

// Adds a down payment to an open order by writing a new row for it. The stored row supplies the
// chain, the order date, the amount still unpaid and the lines; the page supplies the payment and
// the other header values.
Tersimpan simpanUangMuka(const QSqlDatabase& db, const QString& userId, const Order& o)
{
    periksa(o, true);
    return dokumen::simpan<GagalSimpan>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiJual, hak::orderJual});
        // Read under the lock: another user may have continued or delivered it since it was picked.
        const KepalaOrder kini = bacaTerbuka(s.db(), o.lanjutan);
        // The page shows the order's totals; an "Update" of the order since changed them.
        if (!angka::sama(kini.totals, o.totals))
            throw dokumen::sudahBerubah(QStringLiteral("Order %1 sudah diubah, total seluruhnya kini %2")
                                            .arg(o.lanjutan, angka::standar(kini.totals)));
        // Under the lock: the down payments saved since the page read the order count too.
        if (const QString pesan = keadaanUangMuka(o.uangMuka, kini.sisa2, kini.totals); !pesan.isEmpty())
            throw dokumen::Ditolak(pesan);
        Tersimpan t;
        // Its own number, also right after an order was saved under the number on screen.
        t.nomor = s.ambilNomor(o.nomor);
        mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, o.kodePelanggan, mitra::Syarat::Aktif);
        tulisUangMuka(s, o, t.nomor, t);
        const QString kdOrder = kodeRantai(kini);
        const QDate tglOrder = kini.tglOrder.isValid() ? kini.tglOrder : kini.tanggal;
        // The rest goes on from the row before, not from the grand total: with 700 left and 200
        // paid now, the new row holds 500.
        tulisKepala(s, o, t.nomor, kdOrder, tglOrder, kini.sisa2 - o.uangMuka);
        // The lines come from the stored order, not from `o.baris`, so no price right is asked
        // here. Of 10 ordered and 4 delivered, the new row has 6 ordered and none delivered.
        tulisBaris(s, t.nomor, bacaBarisSisa(s.db(), o.lanjutan));
        // The new row now carries the undelivered goods. With "p" the old one fails bacaTerbuka,
        // so the same rest cannot be delivered or continued a second time.
        sql::jalankan(s.db(), QStringLiteral("UPDATE horjual SET status = 'p' WHERE no_so = ?"), {o.lanjutan});
        return t;
    });
}

namespace {

// The row as the rewrite compares it: every header value but the status (bacaTerbuka holds that
// to "b"), and every line.
dokumen::Terbaca terbaca(const OrderDibaca& o)
{
    const KepalaOrder& k = o.kepala;
    dokumen::Terbaca t;
    t.kepala = {k.noSo,    k.kdOrder,  k.kodePelanggan, k.namaPelanggan, k.referensi, k.keterangan,
                k.masa,    k.tanggal,  k.tglKirim,      k.tglOrder,      k.total,     k.biayaKirim,
                k.totals,  k.uangMuka, k.uangMuka2,     k.sisa2};
    for (const BarisOrder& b : o.baris)
        t.baris.append({b.kode, b.nama, b.jumlah, b.satuan, b.harga, b.total});
    return t;
}

}  // namespace

// Rewrites the header and lines of an open order in place. `dibaca` is the order as the page
// loaded it and is compared with the file under the lock. bacaTerbuka must run before that
// comparison: it throws when the row is gone, which is what allows the result of bacaOrder to be
// dereferenced without a test.
void ubah(const QSqlDatabase& db, const QString& userId, const Order& o, const OrderDibaca& dibaca)
{
    dokumen::periksaIsian({o.kodePelanggan, o.namaPelanggan, o.keterangan, o.referensi, o.masa}, o.total);
    panjang::periksa({{o.namaPelanggan, panjang::nama}, {o.keterangan, panjang::lain}, {o.referensi, panjang::pendek},
                      {o.masa, panjang::pendek}});
    if (!kadaluwarsa(o.tanggal, o.masa))
        throw GalatData(dokumen::pesanBelumLengkap());
    angka::periksaBatas({o.total, o.biayaKirim, o.totals, o.uangMuka});
    periksaUangMuka(o.uangMuka, o.totals);
    for (const BarisOrder& b : o.baris)
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
    Simpanan s(db, userId);
    s.periksaHak({hak::transaksiJual, hak::orderJual});
    periksaSatuan(s.db(), o);
    // The page was loaded from an open order with nothing delivered: a rewrite of an order
    // delivered, continued or expired since would open it again.
    bacaTerbuka(s.db(), o.nomor);
    if (adaTerkirim(s.db(), o.nomor))
        throw dokumen::sudahBerubah(QStringLiteral("Order %1 sudah mulai dikirim").arg(o.nomor));
    // Another user's "Update" since "Edit" would be lost under this one.
    dokumen::periksaOrderTidakBerubah(o.nomor, terbaca(dibaca), terbaca(*bacaOrder(s.db(), o.nomor)));
    // Comes after the comparison on purpose: `dibaca.baris` is held by the page, and only once it
    // is known to match the file may its prices count as prices the order already held.
    periksaHakHarga(s, o.baris, dibaca.baris);
    // The page shows the order's own dates (the list's "Edit" loads them); `kd_order` and
    // `tgl_order` stay.
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE horjual SET tanggal = ?, nama_pelanggan = ?, kode_pelanggan = ?, no_ref = ?, "
                                 "keterangan = ?, total = ?, tgl_kirim = ?, biaya_kirim = ?, masa = ?, "
                                 "kadaluwarsa = ?, totals = ?, uang_muka = ?, uang_muka2 = ?, sisa2 = ? WHERE no_so = ?"),
                  {iso(o.tanggal), o.namaPelanggan, o.kodePelanggan, o.referensi, o.keterangan, o.total, iso(o.tglKirim),
                   o.biayaKirim, o.masa.trimmed(), iso(*kadaluwarsa(o.tanggal, o.masa)), o.totals, o.uangMuka,
                   o.uangMuka, o.totals - o.uangMuka, o.nomor});
    // The lines are replaced as a whole, and tulisBaris starts each at nothing delivered. That
    // loses nothing only because adaTerkirim has already ruled out a delivery. The new lines also
    // take the items' box sizes as they are now.
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM dorjual WHERE no_so = ?"), {o.nomor});
    tulisBaris(s, o.nomor, o.baris);
    s.selesai();
}

// Sums the advance rows of all orders in the chain. Below 0 is money paid and not yet used, above
// 0 is what was charged beyond the down payments. With 500 paid and 300 charged, 300 − 500 − 0 =
// −200; when 700 is charged it is +200.
double saldoUangMuka(const QSqlDatabase& db, const QString& kdOrder)
{
    return sql::satuNilai(db,
                          QStringLiteral("SELECT COALESCE(SUM(debet), 0) - COALESCE(SUM(kredit), 0) - "
                                         "COALESCE(SUM(piutang), 0) FROM jpiutang WHERE no_ref IN "
                                         "(SELECT no_so FROM horjual WHERE kd_order = ?)"),
                          {kdOrder})
        .value_or(0)
        .toDouble();
}

// Turns the balance round and cuts it at 0: −200 gives 200 still unused, while a chain charged
// beyond its down payments has nothing left.
double sisaUangMuka(const QSqlDatabase& db, const QString& kdOrder)
{
    return std::max(0.0, -saldoUangMuka(db, kdOrder));
}

double sisaUangMuka(const QSqlDatabase& db, const KepalaOrder& k) { return sisaUangMuka(db, kodeRantai(k)); }

// Asks only whether the order exists and has a line for each item. Whether enough of the item is
// left is decided by kirimBaris, on the line it picks.
void periksaFaktur(const QSqlDatabase& db, const QString& noSo, const QStringList& kodeBarang)
{
    if (!bacaKepala(db, noSo))
        throw GalatData(QStringLiteral("Order %1 tidak ditemukan !").arg(noSo));
    for (const QString& kode : kodeBarang)
        if (!sql::satuNilai(db, QStringLiteral("SELECT 1 FROM dorjual WHERE no_so = ? AND kode_barang = ? LIMIT 1"),
                            {noSo, kode}))
            throw GalatData(QStringLiteral("Barang %1 tidak ada di order %2 !").arg(kode, noSo));
}

void periksaFakturTerkunci(const QSqlDatabase& db, const QString& noSo, double uangMukaDilihat, double biayaKirim)
{
    const KepalaOrder k = bacaTerbuka(db, noSo);
    // Compared for equality, not for a minimum: an advance that has grown since the page read it
    // is refused just like one that has shrunk.
    const double kini = sisaUangMuka(db, kodeRantai(k));
    if (!angka::sama(kini, uangMukaDilihat))
        throw dokumen::sudahBerubah(QStringLiteral("Uang muka order %1 yang belum terpakai tinggal %2")
                                        .arg(noSo, angka::standar(kini)));
    // Named by the number the customer was given, the chain's first.
    dokumen::periksaBiayaKirimOrder(kodeRantai(k), k.biayaKirim, sisaBiayaKirim(db, k), biayaKirim);
}

// Books a use of the advance on one order row: `debet` for what is charged to it, `piutang` for a
// correction of the balance without a charge. The balance is summed over the chain, so it does not
// matter which of its rows takes the entry.
void ubahUangMuka(Simpanan& s, const QString& noSo, const QString& kodePelanggan, double debet, double piutang)
{
    // SQLite evaluates the right-hand sides with the values from before the update, so `sisa` has
    // to add the new debit itself. Where several rows carry the number, only the oldest is
    // changed; changing each would count the amount more than once.
    const int berubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE jpiutang SET debet = debet + ?, piutang = piutang + ?, sisa = debet + ? - kredit "
                       "WHERE rowid = (SELECT rowid FROM jpiutang WHERE no_ref = ? ORDER BY rowid LIMIT 1)"),
        {debet, piutang, debet, noSo});
    // An order saved without a down payment has no advance row yet, because tulisUangMuka was not
    // called for it. The charge then opens one, with nothing on the credit side.
    if (berubah == 0)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO jpiutang (no_ref, kode_pelanggan, debet, kredit, sisa, piutang) "
                                     "VALUES (?, ?, ?, 0, ?, ?)"),
                      {noSo, kodePelanggan, debet, debet, piutang});
}

// Adds a delivery of `jumlah` in `satuan` to an order line and works out the rest. The branches
// differ by the unit delivered now, the unit ordered, and the unit earlier deliveries were counted
// in. `item` must carry the box size of the order line. The quantity is not limited here: a rest
// below 0 is left for the caller to refuse.
void kirim(BarisKirim& b, const barang::Barang& item, const QString& satuan, double jumlah)
{
    using barang::Satuan;
    const Satuan grid = barang::jenisSatuan(item, satuan);
    const Satuan dipesan = barang::jenisSatuan(item, b.satuan1);
    const Satuan dikirim = barang::jenisSatuan(item, b.satuan2);
    const double k = item.konversi;
    const bool adaKirim = !angka::sama(b.jumlahKirim, 0);
    // Switches a line ordered in boxes to counting in small units, price included, because the
    // rest is later read together with `satuan3` and `harga`. For 5 boxes of 12 at 120000 and 6
    // pieces delivered, the rest is 60 − 6 = 54 pieces at 10000 each. It may run once per line, or
    // the price would be divided again; afterwards `satuan2` is the small unit and later
    // deliveries take the branches that leave the price alone.
    const auto keKecil = [&](double kirimKecil) {
        b.jumlahKirim = kirimKecil;
        b.satuan2 = b.satuan3 = item.nunit;
        b.sisa = k * b.jumlahOrder - b.jumlahKirim;
        b.harga = b.harga / k;
    };
    if (grid == Satuan::Kecil && dipesan == Satuan::Kecil) {
        b.jumlahKirim += jumlah;
        b.sisa = b.jumlahOrder - b.jumlahKirim;
    } else if (grid == Satuan::Kecil && dipesan == Satuan::Besar) {
        // Pieces from a line ordered in boxes. If pieces were counted before, they are just added.
        // If whole boxes were, those are converted first: 2 boxes of 12 and now 6 pieces make 24 +
        // 6 = 30 delivered, and of 5 boxes 60 − 30 = 30 pieces remain.
        if (adaKirim && dikirim == Satuan::Kecil) {
            b.jumlahKirim += jumlah;
            b.sisa = k * b.jumlahOrder - b.jumlahKirim;
        } else if (adaKirim && dikirim == Satuan::Besar) {
            keKecil(k * b.jumlahKirim + jumlah);
        } else if (!adaKirim) {
            keKecil(jumlah);
        }
    } else if (grid == Satuan::Besar && dipesan == Satuan::Besar) {
        // Boxes from a line ordered in boxes stay in boxes until a delivery in pieces has switched
        // the line. From then on boxes are converted: after 6 pieces, 2 boxes of 12 make 6 + 24 =
        // 30 delivered, and the ordered boxes are multiplied by 12 before the rest is taken.
        if (adaKirim && dikirim == Satuan::Besar) {
            b.jumlahKirim += jumlah;
            b.sisa = b.jumlahOrder - b.jumlahKirim;
        } else if (adaKirim && dikirim == Satuan::Kecil) {
            b.jumlahKirim += k * jumlah;
            b.sisa = k * b.jumlahOrder - b.jumlahKirim;
        } else if (!adaKirim) {
            b.jumlahKirim = jumlah;
            b.sisa = b.jumlahOrder - jumlah;
        }
    } else if (grid == Satuan::Besar && dipesan == Satuan::Kecil) {
        // The order itself is in small units, so only the delivery is converted: 2 boxes of 12 on
        // an order of 30 pieces leave 6.
        b.jumlahKirim += k * jumlah;
        b.sisa = b.jumlahOrder - b.jumlahKirim;
    }
}

// Delivers one invoice line on one order line and returns what that line has left; the quantity is
// not spread over several lines. When the order holds the item twice, say 10 and 5, a first call
// for 10 brings the first line to 0 and the next call then finds the line of 5.
double kirimBaris(Simpanan& s, const QString& noSo, const barang::Barang& item, const QString& satuan,
                  double jumlah)
{
    // The item's first line with something left to deliver (an order may hold the item twice),
    // else its first line.
    QSqlQuery q = sql::jalankan(s.db(),
                                QStringLiteral("SELECT rowid, jumlah_order, jumlah_kirim, sisa, satuan1, satuan2, satuan3, "
                                               "harga, konversi FROM dorjual WHERE no_so = ? AND kode_barang = ? "
                                               "ORDER BY sisa <= 0, ID, rowid LIMIT 1"),
                                {noSo, item.kode});
    if (!sql::lanjut(q))
        throw GalatData(QStringLiteral("Barang %1 tidak ada di order %2 !").arg(item.kode, noSo));
    const qint64 id = q.value(0).toLongLong();
    BarisKirim b{q.value(1).toDouble(),  q.value(2).toDouble(),  q.value(3).toDouble(), q.value(4).toString(),
                 q.value(5).toString(), q.value(6).toString(), q.value(7).toDouble()};
    // Kept for the refusal below: kirim overwrites the rest and may change its unit, while the
    // message has to name what was left before this delivery.
    const BarisKirim sebelum = b;
    // The order line counts with the box size it was ordered with.
    retur_baris::periksaKonversiBaris(item, q.value(8).toDouble(), satuan);
    kirim(b, retur_baris::denganKonversiBaris(item, q.value(8).toDouble()), satuan, jumlah);
    // The invoice was filled from the order's rest as the pick read it; another invoice may have
    // delivered part of it since.
    if (b.sisa < 0 && !angka::sama(b.sisa, 0))
        throw dokumen::sudahBerubah(QStringLiteral("Barang %1 pada order %2 tinggal %3 %4 yang belum dikirim")
                                        .arg(item.kode, noSo, angka::kuantitas(sebelum.sisa), sebelum.satuan3));
    // The units and the price are written with the quantities because kirim may have switched the
    // line to small units. The ordered quantity and `satuan1` stay as ordered.
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE dorjual SET jumlah_kirim = ?, sisa = ?, satuan2 = ?, satuan3 = ?, harga = ? "
                                 "WHERE rowid = ?"),
                  {b.jumlahKirim, b.sisa, b.satuan2, b.satuan3, b.harga, id});
    return b.sisa;
}

// Closes an invoice's work on the order, so it must run after the last kirimBaris: the remaining
// quantity is read from the lines as they are then. A charge made through ubahUangMuka counts in
// the returned balance only if it was written before this call.
SelesaiFaktur selesaikanFaktur(Simpanan& s, const QString& noSo)
{
    const auto k = bacaKepala(s.db(), noSo);
    if (!k)
        throw GalatData(QStringLiteral("Order %1 tidak ditemukan !").arg(noSo));
    const double b = saldoUangMuka(s.db(), kodeRantai(*k));
    // Every line of the order counts, not only those the invoice delivered.
    const double sisaKirim = dokumen::sisaOrder(s.db(), QStringLiteral("dorjual"), QStringLiteral("no_so"), noSo);
    const bool terkirim = angka::nol(sisaKirim);
    // A delivered order keeps no advance: what is still unused becomes the customer's credit.
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE horjual SET sisa = ?, uang_muka = ?, status = CASE WHEN ? THEN 's' ELSE status "
                                 "END WHERE no_so = ?"),
                  {sisaKirim, terkirim ? 0.0 : std::max(0.0, -b), terkirim, noSo});
    return {b, terkirim};
}

std::optional<KepalaOrder> bacaKepala(const QSqlDatabase& db, const QString& noSo)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT no_so, kd_order, kode_pelanggan, nama_pelanggan, no_ref, keterangan, masa, status, "
                       "tanggal, tgl_kirim, tgl_order, total, biaya_kirim, totals, uang_muka, uang_muka2, sisa2 "
                       "FROM horjual WHERE no_so = ? LIMIT 1"),
        {noSo});
    if (!sql::lanjut(q))
        return std::nullopt;
    return dariBaris(q);
}

// A missing row is treated as an empty status, which is not "b", so it is refused with the text
// for a deleted order. The dereference at the end is therefore reached only with a row present.
KepalaOrder bacaTerbuka(const QSqlDatabase& db, const QString& noSo)
{
    const std::optional<KepalaOrder> k = bacaKepala(db, noSo);
    const QString status = k ? k->status : QString();
    if (!samaStatus(status, QStringLiteral("b")))
        throw dokumen::sudahBerubah(keadaanKini(noSo, status));
    return *k;
}

std::optional<OrderDibaca> bacaOrder(const QSqlDatabase& db, const QString& noSo)
{
    std::optional<KepalaOrder> k = bacaKepala(db, noSo);
    if (!k)
        return std::nullopt;
    return OrderDibaca{std::move(*k), bacaBarisSisa(db, noSo)};
}

// Gives the quantity still to deliver with the unit it is counted in, `satuan3`, and the price
// that belongs to that unit. While nothing is delivered this equals the ordered quantity, which is
// what the comparison in ubah relies on. The fixed sort order matters there too, since the lines
// are compared as lists.
QVector<BarisOrder> bacaBarisSisa(const QSqlDatabase& db, const QString& noSo)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT kode_barang, nama_barang, sisa, satuan3, harga, total FROM dorjual "
                                               "WHERE no_so = ? ORDER BY ID, rowid"),
                                {noSo});
    QVector<BarisOrder> hasil;
    while (sql::lanjut(q))
        hasil.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
                         q.value(4).toDouble(), q.value(5).toDouble()});
    return hasil;
}

QVector<BarisOrder> bacaBarisBelumDikirim(const QSqlDatabase& db, const QString& noSo)
{
    QVector<BarisOrder> baris = bacaBarisSisa(db, noSo);
    // The small margin drops a rest that is only a rounding trace of fractional quantities, such
    // as 1e-12, along with lines at or below 0.
    baris.removeIf([](const BarisOrder& b) { return b.jumlah <= 1e-9; });
    return baris;
}

double sisaBiayaKirim(const QSqlDatabase& db, const KepalaOrder& k)
{
    // Adds the freight of the invoices made from whichever row of the chain. The test on `no_so`
    // also finds those of a row whose `kd_order` is empty.
    const double dikirim = sql::satuNilai(db,
                                          QStringLiteral("SELECT COALESCE(SUM(biaya_kirim), 0) FROM hpenjualan WHERE "
                                                         "no_so IN (SELECT no_so FROM horjual WHERE kd_order = ? OR no_so = ?)"),
                                          {kodeRantai(k), k.noSo})
                               .value_or(0)
                               .toDouble();
    // An order with freight of 50 of which 20 was invoiced leaves 30; when 60 was invoiced the
    // result is 0, not −10.
    return std::max(0.0, angka::bulat2(k.biayaKirim - dikirim));
}

double uangMukaTerbayar(const QSqlDatabase& db, const KepalaOrder& k)
{
    // The inserted subquery refers to the outer row as `h`, so the table must keep that alias. A
    // chain with payments of 300 and 200 gives 500 for either of its rows.
    return sql::satuNilai(db, QStringLiteral("SELECT %1 FROM horjual h WHERE h.no_so = ? LIMIT 1").arg(kUangMukaRantai),
                          {k.noSo})
        .value_or(0)
        .toDouble();
}

QSqlQuery barisDetail(const QSqlDatabase& db, const QString& noSo)
{
    return sql::jalankan(db,
                         QStringLiteral("SELECT kode_barang, nama_barang, jumlah_order, satuan1, harga, total, jumlah_kirim, "
                                        "satuan2, sisa, satuan3 FROM dorjual WHERE no_so = ? ORDER BY ID, rowid"),
                         {noSo});
}

bool adaTerkirim(const QSqlDatabase& db, const QString& noSo)
{
    // One line with a delivered quantity is enough; ubah then refuses to rewrite the order.
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM dorjual WHERE no_so = ? AND jumlah_kirim <> 0 LIMIT 1"),
                          {noSo})
        .has_value();
}

QSqlQuery daftar(const QSqlDatabase& db, const QString& status, const QDate& dari, const QDate& sampai)
{
    // `tgl_kirim` is stored as a date, so the range's end takes the whole day.
    return sql::jalankan(db,
                         QStringLiteral("SELECT no_so, tanggal, nama_pelanggan, totals, %1, tgl_kirim, keterangan "
                                        "FROM horjual h WHERE status = ? AND tgl_kirim >= ? AND tgl_kirim < ? "
                                        "ORDER BY rowid")
                             .arg(kUangMukaRantai),
                         {status, iso(dari), iso(sampai.addDays(1))});
}

QSqlQuery barisCetak(const QSqlDatabase& db, const QString& noSo)
{
    // Gives one row per order line with the header values repeated on each. The header's total is
    // renamed `htotal` because the line has a `total` of its own. A customer no longer in
    // `pelanggan` only leaves the address columns empty, while an order without lines gives no
    // rows.
    return sql::jalankan(
        db,
        QStringLiteral("SELECT h.no_so, h.tanggal, h.nama_pelanggan, h.tgl_kirim, h.keterangan, h.total AS htotal, "
                       "h.biaya_kirim, h.totals, h.uang_muka2, h.sisa2, p.alamat, p.telepon, p.fax, "
                       "d.kode_barang AS kode, d.nama_barang AS nama, d.jumlah_order AS jumlah, d.satuan1 AS satuan, "
                       "d.harga, d.total FROM dorjual d JOIN horjual h ON d.no_so = h.no_so "
                       "LEFT JOIN pelanggan p ON p.kode = h.kode_pelanggan WHERE h.no_so = ? ORDER BY d.ID, d.rowid"),
        {noSo});
}

// Deletes an order that has no unused advance, with its lines and the superseded rows of its
// chain. The status must still be the one the list showed. The unused advance has to be worked out
// before the first delete, because saldoUangMuka finds the advance rows through `horjual`.
void hapus(const QSqlDatabase& db, const QString& userId, const QString& noSo, const QString& statusDilihat)
{
    Simpanan s(db, userId);
    s.periksaHak({hak::daftarOrderJual});
    // The list showed the row in one tab; delivered or continued since, it is no longer the row
    // the user chose to delete.
    const std::optional<KepalaOrder> k = bacaKepala(s.db(), noSo);
    const QString kini = k ? k->status : QString();
    if (!k || !samaStatus(kini, statusDilihat))
        throw dokumen::sudahBerubah(keadaanKini(noSo, kini));
    // The chain's advance rows are found through its order rows: with this row gone, money paid
    // and not yet used could be neither used by an invoice nor refunded.
    const double uangMuka = sisaUangMuka(s.db(), kodeRantai(*k));
    if (angka::bulat2(uangMuka) > 0)
        throw dokumen::Ditolak(dokumen::pesanUangMukaTersisa(noSo, uangMuka));
    // The rows it superseded ('p') go with it: no window lists them, and left alone their
    // advance rows would read as the chain's unused down payment once this row's are gone.
    const QString hapusRantai = QStringLiteral("no_so IN (SELECT no_so FROM horjual WHERE kd_order = ? AND status = 'p' "
                                               "AND no_so <> ?)");
    // The lines go first: both deletes find their rows through `horjual`, so with the headers gone
    // the lines of the superseded orders could no longer be found.
    for (const char* tabel : {"dorjual", "horjual"})
        sql::jalankan(s.db(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(tabel), hapusRantai),
                      {kodeRantai(*k), noSo});
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM dorjual WHERE no_so = ?"), {noSo});
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM horjual WHERE no_so = ?"), {noSo});
    s.selesai();
}

// Closes an order by hand and turns its unused advance into a credit of the customer.
// `kreditDitanya` is the credit the caller worked with, and is held against the one found under
// the lock. The result keeps empty numbers and a credit of 0 when there was no unused advance.
Ditutup tutup(const QSqlDatabase& db, const QString& userId, const QString& noSo, const QString& statusDilihat,
              double kreditDitanya, const QDate& tanggal)
{
    Ditutup hasil;
    dokumen::simpan<GagalSimpan>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::daftarOrderJual, hak::orderJual});
        const std::optional<KepalaOrder> k = bacaKepala(s.db(), noSo);
        const QString kini = k ? k->status : QString();
        if (!k || !samaStatus(kini, statusDilihat) || samaStatus(kini, QStringLiteral("p")))
            throw dokumen::sudahBerubah(keadaanKini(noSo, kini));
        hasil.kredit = angka::bulat2(sisaUangMuka(s.db(), *k));
        // A delivered order has nothing left to close but its money, so it goes on only while an
        // unused advance remains.
        if (samaStatus(kini, QStringLiteral("s")) && hasil.kredit <= 0)
            throw dokumen::Ditolak(dokumen::pesanTidakPerluDitutup(noSo));
        // Amounts below 0 count as 0 on both sides, so that only a real credit can make the two
        // differ.
        dokumen::periksaUangMukaDitanya(noSo, std::max(hasil.kredit, 0.0), std::max(kreditDitanya, 0.0));
        if (hasil.kredit > 0) {
            const kredit_uang_muka::Tercatat t = kredit_uang_muka::catat(
                s, pos_terbuka::Sisi::Piutang,
                {tanggal, {}, k->kodePelanggan, k->namaPelanggan, noSo, noSo, kredit_uang_muka::keterangan(noSo), {},
                 hasil.kredit});
            hasil.nomorItem = t.nomorItem;
            hasil.nomorJurnal = t.nomorJurnal;
            // Takes the credit out of the advance, or it could be used twice. With 500 paid and
            // nothing charged, `piutang` becomes −500 and the chain's balance 0 − 500 + 500 = 0. A
            // chain paid as 300 and 200 also comes to 0, although the whole 500 is booked on this
            // one row.
            ubahUangMuka(s, noSo, k->kodePelanggan, 0, -hasil.kredit);
        }
        // The lines keep their undelivered quantities; it is the status "s" that stops further
        // invoices, through bacaTerbuka.
        sql::jalankan(s.db(), QStringLiteral("UPDATE horjual SET status = 's', uang_muka = 0 WHERE no_so = ?"), {noSo});
        return true;
    });
    return hasil;
}

QSqlQuery riwayatBayar(const QSqlDatabase& db, const QString& kodePelanggan, const QString& kdOrder)
{
    // Lists the rows of the chain whatever their status, as the superseded ones hold the earlier
    // payments. It reads `uang_muka2` because `uang_muka` is lowered as the advance is used. An
    // order of 1000 paid 300 and then 200 shows 300 with 700 left, then 200 with 500 left.
    return sql::jalankan(db,
                         QStringLiteral("SELECT no_so AS nomor, tanggal, keterangan, uang_muka2 AS debet, sisa2 AS sisa "
                                        "FROM horjual WHERE kode_pelanggan = ? AND kd_order = ? ORDER BY tanggal, no_so"),
                         {kodePelanggan, kdOrder});
}

}  // namespace selvantar::order_jual
