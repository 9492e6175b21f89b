#pragma once
// The saves of a business day on the company file of perusahaan_uji.h, each through the service
// its window calls and in the window's own save; every save is dated the day and answers with
// the numbers it stored.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "core/hak.h"
#include "cashbank/transaksi.h"
#include "core/galat.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "ledger/jurnal.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/mutasi.h"
#include "purchases/order_beli.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "sales/faktur.h"
#include "tests/scenario/perusahaan_uji.h"

namespace selvantar::uji::hari {

// A hand journal moving `jumlah` from one account to another.
inline QString jurnalTangan(const QSqlDatabase& db, const QString& userId, const QString& debet,
                            const QString& kredit, double jumlah)
{
    Simpanan s(db, userId);
    const QString nomor = ledger::simpanJurnalBaru(s, {}, kHariUsaha, QStringLiteral("-"), QStringLiteral("Jurnal umum"),
                                                   {{debet, QStringLiteral("-"), jumlah, 0},
                                                    {kredit, QStringLiteral("-"), 0, jumlah}});
    s.selesai();
    return nomor;
}

// The purchase page of a purchase from S1 with no lines yet, nothing paid.
inline pembelian::Pembelian pembelianS1(const QSqlDatabase& db, const QString& userId)
{
    pembelian::Pembelian p;
    p.nomor = nomor::berikut(db, QStringLiteral("PT"), userId, kHariUsaha);
    p.tanggal = kHariUsaha;
    p.jatuhTempo = kHariUsaha.addDays(30);
    p.keterangan = QStringLiteral("Beli gula");
    p.referensi = QStringLiteral("INV-S1");
    p.kodePemasok = QStringLiteral("S1");
    p.namaPemasok = QStringLiteral("PT Gula Manis");
    return p;
}

// The purchase order page of 10 KG of A from S1 at 10,000.00, no down payment.
inline order_beli::OrderBeli orderKeS1(const QSqlDatabase& db, const QString& userId)
{
    order_beli::OrderBeli o;
    o.nomor = nomor::berikut(db, QStringLiteral("PO"), userId, kHariUsaha);
    o.tanggal = kHariUsaha;
    o.kodePemasok = QStringLiteral("S1");
    o.namaPemasok = QStringLiteral("PT Gula Manis");
    o.referensi = QStringLiteral("-");
    o.keterangan = QStringLiteral("Order gula");
    o.tglKirim = kHariUsaha.addDays(3);
    o.masa = QStringLiteral("30");
    o.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 10, QStringLiteral("KG"), 10000, 100000}};
    o.total = o.totals = 100000;
    return o;
}

// A purchase on credit from S1, no VAT or freight: A `kg` KG at 10,000.00 and B `dus` DUS at
// 60,000.00 (lines with nothing bought left out).
inline pembelian::Tersimpan beliKredit(const QSqlDatabase& db, const QString& userId, double kg, double dus)
{
    pembelian::Pembelian p = pembelianS1(db, userId);
    p.keterangan = QStringLiteral("Beli gula dan kopi");
    if (kg > 0)
        p.baris.append({QStringLiteral("A"), QStringLiteral("Gula"), kg, QStringLiteral("KG"), 10000, kg * 10000, {}, {}});
    if (dus > 0)
        p.baris.append({QStringLiteral("B"), QStringLiteral("Kopi"), dus, QStringLiteral("DUS"), 60000, dus * 60000, {}, {}});
    p.total = p.totals = p.sisa = kg * 10000 + dus * 60000;
    return pembelian::simpan(db, userId, p);
}

// `jumlah` small units of an item moved from the warehouse to the shelf.
inline QString pindahKeEtalase(const QSqlDatabase& db, const QString& userId, const QString& kode,
                               const QString& nama, double jumlah)
{
    Simpanan s(db, userId);
    mutasi::Mutasi m;
    m.nomor = s.ambilNomor(nomor::berikut(db, QStringLiteral("GE"), userId, kHariUsaha));
    m.tanggal = kHariUsaha;
    m.noRef = QStringLiteral("-");
    m.ket = QStringLiteral("Isi rak");
    m.baris = {{kode, nama, jumlah, barang::bacaWajib(db, kode).nunit, {}}};
    mutasi::tulis(s, m);
    s.selesai();
    return m.nomor;
}

// A sales invoice to C1, no VAT or freight: A `kg` KG at `harga`, `bayar` of it in cash and the
// rest on credit.
inline penjualan::Tersimpan jualKeC1(const QSqlDatabase& db, const QString& userId, double kg, double harga,
                                     double bayar)
{
    penjualan::Faktur f;
    f.nomor = nomor::berikut(db, QStringLiteral("ST"), userId, kHariUsaha);
    f.tanggal = kHariUsaha;
    f.jatuhTempo = kHariUsaha.addDays(30);
    f.kodePelanggan = QStringLiteral("C1");
    f.namaPelanggan = QStringLiteral("Toko Sumber");
    f.keterangan = QStringLiteral("Jual gula");
    f.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), kg, QStringLiteral("KG"), harga, kg * harga, {}, harga}};
    f.total = f.totals = kg * harga;
    f.bayar = bayar;
    f.sisa = f.totals - bayar;
    return penjualan::simpan(db, userId, f, kJamUsaha);
}

// `jumlah` in cash against the partner's oldest open item (C1's receivable or S1's payable);
// none when the partner has nothing open.
inline std::optional<pelunasan::Hasil> lunasiTertua(const QSqlDatabase& db, const QString& userId,
                                                    pos_terbuka::Sisi sisi, std::optional<double> jumlah = {})
{
    const bool piutang = sisi == pos_terbuka::Sisi::Piutang;
    const QString kode = piutang ? QStringLiteral("C1") : QStringLiteral("S1");
    const QVector<pelanggan::PiutangTerbuka> terbuka = pelunasan::bacaTerbuka(db, sisi, kode);
    if (terbuka.isEmpty())
        return std::nullopt;
    pelunasan::Pelunasan p;
    p.nomorDiLayar = nomor::berikut(db, piutang ? QStringLiteral("RY") : QStringLiteral("PY"), userId, kHariUsaha);
    p.tanggal = kHariUsaha;
    p.kodeMitra = kode;
    p.namaMitra = piutang ? QStringLiteral("Toko Sumber") : QStringLiteral("PT Gula Manis");
    p.keterangan = QStringLiteral("Pelunasan");
    p.baris = {{terbuka[0].nomor, terbuka[0].nomor, QStringLiteral("-"), jumlah.value_or(terbuka[0].sisa),
                terbuka[0].sisa}};
    Simpanan s(db, userId);
    const pelunasan::Hasil h = pelunasan::simpan(s, sisi, p);
    s.selesai();
    return h;
}

// A cash payment of an expense.
inline kasbank::HasilTransaksi bayarBiaya(const QSqlDatabase& db, const QString& userId, const QString& perkiraan,
                                          double jumlah)
{
    kasbank::Transaksi t;
    t.buku = kasbank::Buku::Kas;
    t.arah = kasbank::Arah::Keluar;
    t.nomorDiLayar = nomor::berikut(db, QStringLiteral("KK"), userId, kHariUsaha);
    t.tanggal = kHariUsaha;
    t.keterangan = QStringLiteral("Biaya");
    t.baris = {{perkiraan, QStringLiteral("Biaya"), jumlah}};
    Simpanan s(db, userId);
    const kasbank::HasilTransaksi h = kasbank::simpanTransaksi(s, t);
    s.selesai();
    return h;
}

// ---- The cashier program's day ----

struct BarisKasir {
    QString kode;
    double jumlah = 0;
    QString satuan;
    double harga = 0;  // per `satuan`
    double hpp = 0;    // of the whole line
    QString pemasok;   // the supplier of a consignment line, else empty
};

struct JualKasir {
    QString kode;
    QString caraBayar;  // "Kas", "Debit", "Kredit", "Lain-lain" or "Hutang"
    QString kdPelanggan = QStringLiteral("UMUM");
    QString pelanggan = QStringLiteral("Umum");
    double pembayaran = 0, dibayar = 0, kembali = 0;
    QVector<BarisKasir> baris;
};

// A sale written as the cashier program writes it, no discounts: header and lines in one
// transaction, the day closed, the shelf lowered by each line and each line's `sisa` the item's
// stock on hand after it.
inline void tulisJualKasir(const QSqlDatabase& db, const JualKasir& j)
{
    double total = 0, hpp = 0;
    for (const BarisKasir& b : j.baris) {
        total += b.harga * b.jumlah;
        hpp += b.hpp;
    }
    sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, waktu, "
                                 "kd_pelanggan, pelanggan, total, cara_bayar, pembayaran, Dibayar, KEMBALI, "
                                 "nilaidiscglobal, kembalidisc, voucher, ppn, hpp, closing) "
                                 "VALUES (?, 'C1', 'K', ?, '10:00:00', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, 's')"),
                  {j.kode, kHariUsaha.toString(Qt::ISODate), j.kdPelanggan, j.pelanggan, total, j.caraBayar,
                   j.pembayaran, j.dibayar, j.kembali, hpp});
    for (const BarisKasir& b : j.baris) {
        const barang::Barang item = barang::bacaWajib(db, b.kode);
        const double kecil = barang::keSatuanKecil(item, b.satuan, b.jumlah, b.harga).jumlah;
        sql::jalankan(db, QStringLiteral("UPDATE barang SET jumlah_etalase = jumlah_etalase - ? WHERE kode = ?"),
                      {kecil, b.kode});
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, "
                                     "HARGA_BARANG, discount, hpp, ppn, konsinyasi, kd_pemasok, waktu, sisa) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, '10:00:00', ?)"),
                      {j.kode, b.kode, item.nama, b.jumlah, b.satuan, b.harga, b.hpp,
                       b.pemasok.isEmpty() ? QStringLiteral("n") : QStringLiteral("y"), b.pemasok,
                       item.stokDiTangan() - kecil});
    }
    sql::jalankan(db, QStringLiteral("COMMIT"));
}

// The day's cashier sales into the books as the cashier window takes them: the stock card update
// with the balance check in one save, the duplicate check, then the import.
inline kasir::HasilImpor imporHariKasir(const QSqlDatabase& db, const QString& userId)
{
    Simpanan s(db, userId);
    kartu::updateKartuKasir(s, hak::daftarBarang);
    kasir::cek_balance(db, kHariUsaha);
    s.selesai();
    if (!kasir::kodeDouble(db, kHariUsaha).isEmpty())
        throw GalatData(QStringLiteral("kode penjualan kasir ganda"));
    return kasir::imporHari(db, userId, {kHariUsaha, kHariUsaha, QStringLiteral("Penjualan kasir"),
                                         kasir::Pilihan::SemuaTertunda});
}

}  // namespace selvantar::uji::hari
