#pragma once
// What the drivers of the earlier versions share: each is compiled against its own commit's
// headers and links that commit's service libraries, so only calls whose shape both of those
// versions have belong here. The till itself is not ours: its sales are written as the cashier
// program writes them (docs/cashier-tables.md).
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/kartu_barang.h"
#include "purchases/baris_beli.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "sales/faktur.h"

namespace penulis {

using namespace selvantar;

inline const QString kUser = QStringLiteral("01");

[[noreturn]] inline void gagal(const QString& apa)
{
    std::fprintf(stderr, "penulis: %s\n", qPrintable(apa));
    std::exit(1);
}

// Opens the company file as the program does, which brings it up to this version's schema.
inline QSqlDatabase buka(const QString& path)
{
    if (const std::optional<QString> g = database::bukaFile(path, QStringLiteral("penulis")))
        gagal(*g);
    return QSqlDatabase::database(QStringLiteral("penulis"));
}

inline void saat(const QDate& hari, const QTime& jam = QTime(9, 0)) { jam::setel(QDateTime(hari, jam)); }

inline void sql(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    QSqlQuery q(db);
    q.prepare(perintah);
    for (const QVariant& v : nilai)
        q.addBindValue(v);
    if (!q.exec())
        gagal(perintah + QStringLiteral(": ") + q.lastError().text());
}

inline double angka(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    QSqlQuery q(db);
    q.prepare(perintah);
    for (const QVariant& v : nilai)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        gagal(perintah + QStringLiteral(": ") + q.lastError().text());
    return q.value(0).toDouble();
}

// A step of the month; a refusal stops the whole run, naming the step.
inline void langkah(const char* nama, const std::function<void()>& kerja)
{
    try {
        kerja();
    } catch (const Galat& g) {
        gagal(QString::fromUtf8(nama) + QStringLiteral(": ") + g.pesan());
    }
    std::printf("ok %s\n", nama);
}

inline void dalamSimpanan(const QSqlDatabase& db, const std::function<void(Simpanan&)>& kerja)
{
    Simpanan s(db, kUser);
    kerja(s);
    s.selesai();
}

// ---- The till ----

struct BarisTill {
    QString kode;
    double jumlah = 1;
    QString satuan = QStringLiteral("PCS");
    double harga = 0;
    double ppn = 0;
    // The line's cost as the till wrote it; none: quantity in small units × the item's average.
    std::optional<double> hpp;
    QString pemasok;  // a consignment line's supplier; its cost is the supplier's share
};

// One sale as the cashier program writes it: the header, its lines in entry order (one time for
// the whole sale), each with the stock after it, and the items' warehouse quantities lowered.
inline void jualTill(const QSqlDatabase& db, const QString& kodeJual, const QDate& hari, const QString& waktu,
                     const QVector<BarisTill>& baris)
{
    double total = 0, ppn = 0, hpp = 0;
    for (const BarisTill& b : baris) {
        const barang::Barang brg = barang::bacaWajib(db, b.kode);
        const double kecil = b.jumlah * (b.satuan.compare(brg.bunit, Qt::CaseInsensitive) == 0 &&
                                                 brg.bunit.compare(brg.nunit, Qt::CaseInsensitive) != 0
                                             ? brg.konversi
                                             : 1);
        const double biaya = b.hpp.value_or(kecil * brg.hpp);
        const bool titipan = !b.pemasok.isEmpty();
        sql(db,
            QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSI (KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, "
                           "HARGA_BARANG, discount, hpp, ppn, konsinyasi, kd_pemasok, waktu, sisa, Status) "
                           "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 'b')"),
            {kodeJual, brg.kode, brg.nama, b.jumlah, b.satuan, b.harga, biaya, b.ppn,
             titipan ? QStringLiteral("y") : QStringLiteral("n"), titipan ? QVariant(b.pemasok) : QVariant(QString()),
             waktu, brg.jumlahAkhir - kecil});
        sql(db, QStringLiteral("UPDATE barang SET jumlah_akhir = jumlah_akhir - ? WHERE kode = ?"), {kecil, brg.kode});
        total += b.jumlah * b.harga + b.ppn;
        ppn += b.ppn;
        hpp += biaya;
    }
    sql(db,
        QStringLiteral("INSERT INTO TBL_TRANSAKSI (KD_TRANSAKSI, KD_COUNTER, KD_KASIR, TGL_TRANSAKSI, waktu, "
                       "kd_pelanggan, pelanggan, total, cara_bayar, pembayaran, Dibayar, KEMBALI, nilaidiscglobal, "
                       "kembalidisc, voucher, ppn, hpp, Status, closing) "
                       "VALUES (?, 'C1', 'K1', ?, ?, 'UMUM', 'UMUM', ?, 'Kas', ?, ?, 0, 0, 0, 0, ?, ?, 'b', 's')"),
        {kodeJual, hari.toString(Qt::ISODate), waktu, total, total, total, ppn, hpp});
}

// "Update Kartu" of the cashier window: the waiting lines onto the stock card.
inline void updateKartu(const QSqlDatabase& db)
{
    dalamSimpanan(db, [](Simpanan& s) { kartu::updateKartuKasir(s, hak::imporKasir); });
}

// The day as the cashier window takes it: "Update Kartu", the balance check, "Cek Data", "Import".
inline void imporHariTill(const QSqlDatabase& db, const QDate& hari)
{
    dalamSimpanan(db, [&](Simpanan& s) {
        kartu::updateKartuKasir(s, hak::imporKasir);
        kasir::cek_balance(db, hari);
    });
    const kasir::HasilCekData cek = kasir::cekData(db, hari);
    if (!cek.bersih())
        gagal(QStringLiteral("Cek Data %1: %2").arg(hari.toString(Qt::ISODate), cek.uraian()));
    kasir::imporHari(db, kUser, {hari, hari, QStringLiteral("Penjualan kasir")});
}

// ---- Items ----

// The shelf-data window's "PPN" box: how these versions flag an item BKP or NON-BKP.
inline void tandaiPpn(const QSqlDatabase& db, const QString& kode, bool bkp)
{
    const std::optional<barang::DataBarang> d = barang::bacaData(db, kode);
    if (!d)
        gagal(kode);
    barang::Etalase e;
    e.kode = d->kode;
    e.barcode = d->barcode;
    e.kdGroup = d->kdGroup;
    e.kdDept = d->kdDept;
    e.hargaJual1 = d->hargaJual1;
    e.hargaJual2 = d->hargaJual2;
    e.hargaJualBig2 = d->hargaJualBig2;
    e.hargaJualBig3 = d->hargaJualBig3;
    e.jumlah = d->jumlahEtalase;
    e.discount = d->discount;
    e.keterangan1 = d->keterangan1;
    e.keterangan2 = d->keterangan2;
    e.keterangan3 = d->keterangan3;
    e.ppn = bkp;
    dalamSimpanan(db, [&](Simpanan& s) { barang::perbaruiEtalase(s, e, barang::Dimuat(*d), kUser, QTime(9, 0)); });
}

// ---- Documents ----

struct BarisDokumen {
    QString kode;
    double jumlah = 0;
    QString satuan = QStringLiteral("PCS");
    double harga = 0;
};

// A window's grid line of the item as it reads it now, priced as typed.
template <class Baris>
Baris barisDokumen(const barang::Barang& brg, const BarisDokumen& b)
{
    Baris l;
    l.kode = brg.kode;
    l.nama = brg.nama;
    l.jumlah = b.jumlah;
    l.satuan = b.satuan;
    l.harga = b.harga;
    l.total = b.jumlah * b.harga;
    l.konversi = brg.konversi;
    return l;
}

// A purchase as the purchase window saves it. With 'includeppnbeli' on, each line is split as the
// window splits it (the VAT inside the lines of items flagged for it) and the VAT box is their VAT;
// otherwise the VAT typed comes on top. Paid in cash, or left owed to the supplier.
inline pembelian::Tersimpan beli(const QSqlDatabase& db, const QDate& hari, const QString& pemasok,
                                 const QVector<BarisDokumen>& baris, double ppnDiketik, bool tunai)
{
    saat(hari);
    const bool inklusif = pembelian::termasukPpn(db);
    const double persen = pembelian::persenPpn(db);
    pembelian::Pembelian p;
    p.tanggal = hari;
    p.nomor = nomor::berikut(db, QStringLiteral("PT"), kUser, hari);
    p.keterangan = QStringLiteral("Pembelian");
    p.kodePemasok = pemasok;
    p.namaPemasok = pemasok;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT nama FROM pemasok WHERE kode = ?"));
        q.addBindValue(pemasok);
        if (q.exec() && q.next())
            p.namaPemasok = q.value(0).toString();
    }
    p.referensi = QStringLiteral("INV-") + hari.toString(QStringLiteral("MMdd"));
    p.jatuhTempo = hari.addDays(30);
    double ppnBaris = 0;
    for (const BarisDokumen& b : baris) {
        const barang::Barang brg = barang::bacaWajib(db, b.kode);
        auto l = barisDokumen<pembelian::BarisPembelian>(brg, b);
        if (inklusif) {
            const pembelian::Dpp d =
                pembelian::pisahPpn(b.jumlah, b.harga, persen, true, pembelian::barangKenaPpn(brg));
            l.dpp = d.dpp;
            l.ppn = d.ppn;
            ppnBaris += d.ppn;
            p.total += d.dpp;
        } else {
            p.total += l.total;
        }
        p.baris.push_back(l);
    }
    p.ppn = inklusif ? ppnBaris : ppnDiketik;
    p.totals = p.total + p.ppn;
    p.bayar = tunai ? p.totals : 0;
    p.sisa = p.totals - p.bayar;
    return pembelian::simpan(db, kUser, p);
}

// A sales invoice as the invoice window saves it, VAT typed on the header.
inline penjualan::Tersimpan jual(const QSqlDatabase& db, const QDate& hari, const QString& pelanggan,
                                 const QVector<BarisDokumen>& baris, double ppn, bool tunai)
{
    saat(hari);
    penjualan::Faktur f;
    f.tanggal = hari;
    f.jatuhTempo = hari.addDays(30);
    f.nomor = nomor::berikut(db, QStringLiteral("ST"), kUser, hari);
    f.kodePelanggan = pelanggan;
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT nama, kode_sales FROM pelanggan WHERE kode = ?"));
        q.addBindValue(pelanggan);
        if (q.exec() && q.next()) {
            f.namaPelanggan = q.value(0).toString();
            f.sales = q.value(1).toString();
        }
    }
    f.keterangan = QStringLiteral("Penjualan");
    for (const BarisDokumen& b : baris) {
        auto l = barisDokumen<penjualan::BarisFaktur>(barang::bacaWajib(db, b.kode), b);
        l.hargaAsli = b.harga;
        f.total += l.total;
        f.baris.push_back(l);
    }
    f.ppn = ppn;
    f.totals = f.total + ppn;
    f.bayar = tunai ? f.totals : 0;
    f.sisa = f.totals - f.bayar;
    return penjualan::simpan(db, kUser, f, jam::sekarang());
}

// A payment to a supplier of part or all of one open payable, in cash.
inline void bayarHutang(const QSqlDatabase& db, const QDate& hari, const QString& pemasok, const QString& nomorHutang,
                        double jumlah)
{
    saat(hari);
    pelunasan::Pelunasan p;
    p.nomorDiLayar = nomor::berikut(db, QStringLiteral("PY"), kUser, hari);
    p.tanggal = hari;
    p.kodeMitra = pemasok;
    p.namaMitra = pemasok;
    p.keterangan = QStringLiteral("Pembayaran");
    const double sisa = angka(db, QStringLiteral("SELECT sisa FROM hutang WHERE nomor = ?"), {nomorHutang});
    p.baris = {{nomorHutang, QStringLiteral("-"), QStringLiteral("Konsinyasi"), jumlah, sisa}};
    dalamSimpanan(db, [&](Simpanan& s) { pelunasan::simpan(s, pos_terbuka::Sisi::Hutang, p); });
}

inline QString nomorHutang(const QSqlDatabase& db, const QString& pemasok, const QString& noRef)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT h.nomor FROM hutang h JOIN dtrhutang d ON d.nomor = h.nomor "
                             "WHERE h.kode_pemasok = ? AND (h.no_ref = ? OR d.keterangan = ?) ORDER BY h.nomor"));
    q.addBindValue(pemasok);
    q.addBindValue(noRef);
    q.addBindValue(noRef);
    if (!q.exec() || !q.next())
        gagal(QStringLiteral("hutang %1 %2 tidak ada").arg(pemasok, noRef));
    return q.value(0).toString();
}

}  // namespace penulis
