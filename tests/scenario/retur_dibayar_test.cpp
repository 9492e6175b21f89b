// Returns give back what was paid, no more, on both sides: goods at the line's net price, freight
// and VAT in proportion with the last part taking the rest, counts kept with the box size each
// line was sold or bought with, and the line itself never rewritten. A table of the cases found,
// then a seeded random run of sales, purchases, adjustments, box-size changes and partial returns
// checked after every step (nothing returned beyond what was paid, every rest in range, the
// inventory accounts equal to the stock value). The random run takes its seeds from a fixed list;
// SELVANTAR_ACAK_BENIH runs one seed instead, SELVANTAR_ACAK_LANGKAH sets its number of steps.
#include <gtest/gtest.h>

#include <algorithm>

#include <QRandomGenerator>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "masterdata/retur_baris.h"
#include "purchases/baris_beli.h"
#include "purchases/daftar_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "sales/faktur.h"
#include "sales/order_jual.h"
#include "sales/retur.h"
#include "tests/support/benih_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/persediaan_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QDate kTanggal(2026, 12, 15);
const QDateTime kJam(kTanggal, QTime(9, 0));

// One line as a test types it: item, quantity, unit, unit price after the line's discounts.
struct Baris {
    QString kode;
    double jumlah = 0;
    QString satuan;
    double harga = 0;
};

class ReturDibayar : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        d.jalankan(QStringLiteral(
            "UPDATE jumlahakhir SET Status = 'y';"
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Abadi', '01.121', "
            "'Piutang Dagang');"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'CV Sumber', '02.111', "
            "'Hutang Dagang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, harga_beli, harga_jual, ppn, "
            "perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, perkiraan_barang, "
            "deskripsi_barang) VALUES "
            "('A1', 'Gula', 'PCS', 'DUS', 12, 1000, 5, 5, 20000, 'y', '04.111', 'Penjualan', '05.111', 'HPP', "
            "'01.131', 'Persediaan'),"
            "('B1', 'Kopi', 'PCS', 'PAK', 10, 1000, 5, 5, 20000, 'n', '04.111', 'Penjualan', '05.111', 'HPP', "
            "'01.131', 'Persediaan')"));
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli"), QStringLiteral("11"));
        inklusif(false);
    }
    void TearDown() override { jam::setel({}); }

    void inklusif(bool ya) const
    {
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"),
                          pengaturan::yaTidak(ya));
    }

    QString nomorBaru(const QString& awalan) const { return nomor::berikut(d.db(), awalan, kUser, kTanggal); }

    // A sale paid in cash; an adjustment of `dariNomor` when given.
    QString jual(const QVector<Baris>& baris, double biaya, double ppn, const QString& dariNomor = {}) const
    {
        penjualan::Faktur f;
        f.nomor = nomorBaru(dariNomor.isEmpty() ? QStringLiteral("ST") : QStringLiteral("SA"));
        f.tanggal = f.jatuhTempo = kTanggal;
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.keterangan = QStringLiteral("Jual");
        if (!dariNomor.isEmpty()) {
            f.jenis = penjualan::Jenis::Penyesuaian;
            f.dariNomor = dariNomor;
        }
        for (const Baris& b : baris) {
            const double total = angka::bulat2(b.jumlah * b.harga);
            f.baris.append({b.kode, b.kode, b.jumlah, b.satuan, b.harga, total, {}, b.harga});
            f.total += total;
        }
        f.biayaKirim = biaya;
        f.ppn = ppn;
        f.totals = angka::bulat2(f.total + biaya + ppn);
        // A correction downwards leaves the customer a credit.
        f.bayar = std::max(0.0, f.totals);
        f.sisa = f.totals - f.bayar;
        return penjualan::simpan(d.db(), kUser, f, kJam).nomor;
    }

    // A purchase paid in cash; in the VAT-inclusive mode its lines split as the window splits them.
    QString beli(const QVector<Baris>& baris, double biaya, double ppn, const QString& dariNomor = {}) const
    {
        const bool termasuk = pembelian::termasukPpn(d.db());
        pembelian::Pembelian p;
        p.nomor = nomorBaru(dariNomor.isEmpty() ? QStringLiteral("PT") : QStringLiteral("PA"));
        p.tanggal = p.jatuhTempo = kTanggal;
        p.keterangan = QStringLiteral("Beli");
        p.referensi = QStringLiteral("INV");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("CV Sumber");
        if (!dariNomor.isEmpty()) {
            p.jenis = pembelian::Jenis::Penyesuaian;
            p.dariNomor = dariNomor;
        }
        double ppnBaris = 0;
        for (const Baris& b : baris) {
            pembelian::BarisPembelian l{b.kode, b.kode, b.jumlah, b.satuan, b.harga, angka::bulat2(b.jumlah * b.harga),
                                        {}, {}, {}};
            if (termasuk) {
                const pembelian::Dpp s = pembelian::pisahPpn(b.jumlah, b.harga, 11, true, b.kode == QLatin1String("A1"));
                l.dpp = s.dpp;
                l.ppn = s.ppn;
                ppnBaris += s.ppn;
            }
            p.total += termasuk ? *l.dpp : l.total;
            p.baris.append(l);
        }
        p.total = angka::bulat2(p.total);
        p.biayaKirim = biaya;
        p.ppn = termasuk ? angka::bulat2(ppnBaris) : ppn;
        p.totals = angka::bulat2(p.total + biaya + p.ppn);
        p.bayar = std::max(0.0, p.totals);
        p.sisa = p.totals - p.bayar;
        return pembelian::simpan(d.db(), kUser, p).nomor;
    }

    // The pick of a whole sale, each line cut to `bagian` of what it offers (whole units), a line
    // offered in the big unit returned in small units when `kecil`; freight and VAT as the page
    // works them out; all refunded in cash. Empty when nothing would come back.
    std::optional<penjualan::Retur> returJual(const QString& nomor, double bagian, bool kecil) const
    {
        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(d.db(), nomor);
        penjualan::Retur r;
        r.nomor = nomorBaru(QStringLiteral("SR"));
        r.tanggal = kTanggal;
        r.kodePelanggan = p->kodePelanggan;
        r.namaPelanggan = p->pelanggan;
        r.keterangan = QStringLiteral("Pengembalian barang");
        r.nomorJual = nomor;
        for (penjualan::BarisRetur b : p->baris) {
            potong(b, bagian, kecil);
            r.baris.append(b);
            r.total += b.total;
        }
        if (angka::bulat2(r.total) <= 0)
            return std::nullopt;
        const retur_baris::Beban beban = penjualan::bebanRetur(d.db(), nomor, penjualan::kembaliRetur(d.db(), nomor, r.baris));
        r.biayaKirim = beban.biayaKirim;
        r.ppn = beban.ppn;
        r.totals = r.bayar = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        return r;
    }

    // The same on the purchase side, through the purchase list's lines and the frame's totals.
    std::optional<pembelian::ReturPembelian> returBeli(const QString& nomor, double bagian, bool kecil) const
    {
        pembelian::ReturPembelian r;
        r.nomor = nomorBaru(QStringLiteral("PR"));
        r.tanggal = kTanggal;
        r.keterangan = QStringLiteral("Pengembalian barang");
        r.kodePemasok = QStringLiteral("S01");
        r.namaPemasok = QStringLiteral("CV Sumber");
        r.dariPembelian = nomor;
        for (const daftar_beli::BarisSisa& s : daftar_beli::barisSisa(d.db(), nomor)) {
            penjualan::BarisRetur b{s.kode, s.nama, s.sisa, s.satuan3, s.harga, s.total, 0,
                                    s.konversi, s.sisaBeli, s.hargaBersih};
            potong(b, bagian, kecil);
            r.baris.append({b.kode, b.nama, b.jumlah, b.satuan, b.harga, b.total, {}, {}, {}});
        }
        if (angka::bulat2(pembelian::nilaiBarangRetur(r.baris)) <= 0)
            return std::nullopt;
        const pembelian::JumlahRetur j = pembelian::jumlahRetur(d.db(), r.baris, nomor);
        const pembelian::BebanRetur beban = pembelian::bebanRetur(d.db(), nomor, pembelian::kembaliRetur(d.db(), nomor, r.baris));
        r.total = j.total;
        r.biayaKirim = beban.biayaKirim;
        r.ppn = j.ppn.value_or(beban.ppn);
        r.totals = r.refund = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        return r;
    }

    // A picked line cut to `bagian` of it, in small units when asked, at the price it keeps.
    void potong(penjualan::BarisRetur& b, double bagian, bool kecil) const
    {
        const barang::Barang item = barang::bacaWajib(d.db(), b.kode);
        const retur_baris::Dipilih dipilih{b.satuan, b.harga, b.konversi};
        if (kecil && barang::jenisSatuan(item, b.satuan) == barang::Satuan::Besar) {
            b.jumlah *= b.konversi;
            b.satuan = item.nunit;
        }
        b.jumlah = std::floor(b.jumlah * bagian + 1e-9);
        b.harga = *retur_baris::hargaDipilih(item, dipilih, b.satuan);
        // Valued as the return page values a picked line: its part of what the line charged.
        b.total = b.sisaJual ? retur_baris::nilaiKembali(*b.sisaJual, b.hargaBersih, item, b.satuan, b.jumlah)
                             : angka::bulat2(b.jumlah * b.harga);
    }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, p);
        return q.next() ? q.value(0) : QVariant();
    }
    double angkaDari(const QString& perintah, const QVariantList& p = {}) const { return nilai(perintah, p).toDouble(); }

    // What every document's returns gave back against what it finally moved and was paid, and every
    // line's rest within its quantity; `jejak` names the run when it fails.
    void harapTidakLebih(const std::string& jejak) const
    {
        struct Sisi {
            const char* kepala;
            const char* baris;
            const char* retur;
            const char* awalan;
        };
        for (const Sisi& s : {Sisi{"hpenjualan", "dpenjualan", "hrjual", "ST"}, Sisi{"hpembelian", "dpembelian", "hrbeli", "PT"}}) {
            QSqlQuery q = sql::jalankan(
                d.db(),
                QStringLiteral("SELECT h.nomor, h.total + COALESCE((SELECT SUM(a.total) FROM %1 a WHERE a.no_ref = h.nomor "
                               "AND a.tipe = 'p'), 0), h.biaya_kirim, h.ppn, h.totals + COALESCE((SELECT SUM(a.totals) "
                               "FROM %1 a WHERE a.no_ref = h.nomor AND a.tipe = 'p'), 0), "
                               "(SELECT COALESCE(SUM(r.total), 0) FROM %2 r WHERE r.no_trans = h.nomor), "
                               "(SELECT COALESCE(SUM(r.biaya_kirim), 0) FROM %2 r WHERE r.no_trans = h.nomor), "
                               "(SELECT COALESCE(SUM(r.ppn), 0) FROM %2 r WHERE r.no_trans = h.nomor), "
                               "(SELECT COALESCE(SUM(r.totals), 0) FROM %2 r WHERE r.no_trans = h.nomor), "
                               "(SELECT COUNT(*) FROM %2 r WHERE r.no_trans = h.nomor) + "
                               "(SELECT COUNT(*) FROM %1 a WHERE a.no_ref = h.nomor AND a.tipe = 'p') "
                               "FROM %1 h WHERE h.nomor LIKE '%3%'")
                    .arg(QLatin1String(s.kepala), QLatin1String(s.retur), QLatin1String(s.awalan)));
            while (q.next()) {
                const QString nomor = q.value(0).toString();
                // Each part, a return or an adjustment, rounds its goods to the cent on its own.
                const double sen = 0.01 * q.value(9).toInt() + 0.001;
                EXPECT_LE(q.value(5).toDouble(), q.value(1).toDouble() + sen) << jejak << " barang " << nomor.toStdString();
                EXPECT_LE(q.value(6).toDouble(), q.value(2).toDouble() + 0.001) << jejak << " ongkir " << nomor.toStdString();
                EXPECT_LE(q.value(7).toDouble(), q.value(3).toDouble() + 0.001) << jejak << " ppn " << nomor.toStdString();
                EXPECT_LE(q.value(8).toDouble(), q.value(4).toDouble() + sen) << jejak << " kas " << nomor.toStdString();
            }
            QSqlQuery b = sql::jalankan(
                d.db(),
                QStringLiteral("SELECT nomor, kode, sisa, jumlah * (CASE WHEN satuan3 = satuan THEN 1 ELSE konversi END) "
                               "FROM %1 WHERE jumlah > 0").arg(QLatin1String(s.baris)));
            while (b.next()) {
                EXPECT_GE(b.value(2).toDouble(), -1e-6) << jejak << " sisa " << b.value(0).toString().toStdString();
                EXPECT_LE(b.value(2).toDouble(), b.value(3).toDouble() + 1e-6)
                    << jejak << " sisa " << b.value(0).toString().toStdString();
            }
        }
    }

    // Both recomputes rebuild the inventory accounts from their lines: still the stock value.
    void harapNilaiStokSetelahHitungUlang(const std::string& jejak) const
    {
        for (const bool penuh : {false, true}) {
            Simpanan s(d.db(), kUser);
            if (penuh)
                ledger::hitungUlangPenuh(s);
            else
                ledger::hitung_ulang_total(s, hak::saldoPerkiraan);
            s.selesai();
            EXPECT_TRUE(uji::persediaanSamaNilaiStok(d.db()))
                << jejak << (penuh ? ", hitung ulang penuh" : ", hitung ulang total");
        }
    }

    // The opening stock (at first 2 × 1,000 at 5.00) booked against the owner's capital, so that
    // the books start equal to the stock value.
    void bukuPersediaanAwal() const
    {
        const double nilai = angkaDari(QStringLiteral("SELECT SUM(ROUND(hpp * jumlah_akhir, 2)) FROM barang"));
        Simpanan s(d.db(), kUser);
        ledger::Jurnal j;
        j.tanggal = kTanggal;
        j.keterangan = QStringLiteral("Persediaan awal");
        j.jumlah = nilai;
        j.baris = {{QStringLiteral("01.131"), QStringLiteral("Persediaan"), nilai, 0},
                   {QStringLiteral("03.111"), QStringLiteral("Modal Disetor"), 0, nilai}};
        ledger::tulisJurnal(s, j);
        s.selesai();
    }

    uji::DatabaseUji d;
};

// T + F + V of a return as stored: goods, freight, VAT.
QString angkaRetur(const QSqlDatabase& db, const QString& tabel, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT total, biaya_kirim, ppn FROM %1 WHERE nomor = ?").arg(tabel),
                                {nomor});
    if (!q.next())
        return {};
    return QStringLiteral("%1|%2|%3").arg(angka::bulat2(q.value(0).toDouble())).arg(angka::bulat2(q.value(1).toDouble()))
        .arg(angka::bulat2(q.value(2).toDouble()));
}

// A sale with a line discount, freight and VAT returned in two parts: the goods at the price
// paid, freight and VAT in proportion, the second part taking exactly what is left.
TEST_F(ReturDibayar, ReturJualBertahapMengembalikanYangDibayar)
{
    // 10 PCS at 16,000 less 10 % and 5 PCS at 6,500; freight 10,000, VAT 17,650.
    const QString st = jual({{"A1", 10, "PCS", 14400}, {"B1", 5, "PCS", 6500}}, 10000, 17650);
    std::optional<penjualan::Retur> r = returJual(st, 0.4, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->baris[0].harga, 14400);
    const QString sr1 = penjualan::simpanRetur(d.db(), kUser, *r, kJam).nomor;
    // 4 × 14,400 + 2 × 6,500 = 70,600 of 176,500: 40 %.
    EXPECT_EQ(angkaRetur(d.db(), "hrjual", sr1), QStringLiteral("70600|4000|7060"));
    r = returJual(st, 1, false);
    const QString sr2 = penjualan::simpanRetur(d.db(), kUser, *r, kJam).nomor;
    EXPECT_EQ(angkaRetur(d.db(), "hrjual", sr2), QStringLiteral("105900|6000|10590"));
    // The sold lines keep what was sold.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT harga, sisa FROM dpenjualan WHERE nomor = ? ORDER BY ID"), {st}),
              (QStringList{"14400|0", "6500|0"}));
    harapTidakLebih("T1");

    // A part whose freight the page worked out before other returns took theirs is refused: it
    // is now the last part, which takes the cent the others rounded away.
    const QString st2 = jual({{"B1", 3, "PCS", 1000}}, 1000, 0);
    std::optional<penjualan::Retur> basi = returJual(st2, 1.0 / 3, false);
    EXPECT_EQ(basi->biayaKirim, 333.33);
    for (int i = 0; i < 2; ++i)
        penjualan::simpanRetur(d.db(), kUser, *returJual(st2, 0.5, false), kJam);
    basi->nomor = nomorBaru(QStringLiteral("SR"));
    uji::harusDitolak(d.db(), [&] { penjualan::simpanRetur(d.db(), kUser, *basi, kJam); },
                      {QStringLiteral("biaya kirim dan PPN yang kembali dengan barang ini ") + angka::standar(333.34)});
}

// A small-unit return of a big-unit line, before and after the item's box changed, on both
// sides: the line keeps its price and box, what is left counts with the line's box and comes
// back at the price paid.
TEST_F(ReturDibayar, KotakBerubahTidakMengubahBarisTersimpan)
{
    const QString st = jual({{"A1", 2, "DUS", 186000}}, 0, 0);
    const QString pt = beli({{"A1", 2, "DUS", 12000}}, 0, 0);
    penjualan::Retur rj = *returJual(st, 0.25, true);  // 6 of 24 PCS
    EXPECT_EQ(rj.baris[0].satuan, QStringLiteral("PCS"));
    EXPECT_EQ(rj.baris[0].harga, 15500);
    penjualan::simpanRetur(d.db(), kUser, rj, kJam);
    pembelian::simpanRetur(d.db(), kUser, *returBeli(pt, 0.25, true));
    sql::jalankan(d.db(), QStringLiteral("UPDATE barang SET konversi = 10 WHERE kode = 'A1'"));

    // The reprint and the tax invoice read the line: still 2 DUS at 186,000.
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT jumlah, satuan, harga, konversi, sisa, satuan3 FROM dpenjualan")),
              QStringList{"2|DUS|186000|12|18|PCS"});
    const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(d.db(), st);
    EXPECT_EQ(p->baris[0].jumlah, 18);
    EXPECT_EQ(p->baris[0].harga, 15500);
    EXPECT_EQ(daftar_beli::barisSisa(d.db(), pt)[0].sisa, 18);
    EXPECT_EQ(daftar_beli::barisSisa(d.db(), pt)[0].harga, 1000);

    // The rest comes back whole, no more: 18 PCS each side.
    penjualan::simpanRetur(d.db(), kUser, *returJual(st, 1, true), kJam);
    pembelian::simpanRetur(d.db(), kUser, *returBeli(pt, 1, true));
    EXPECT_EQ(angkaDari(QStringLiteral("SELECT SUM(total) FROM hrjual")), 372000);
    EXPECT_EQ(angkaDari(QStringLiteral("SELECT SUM(total) FROM hrbeli")), 24000);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT harga, sisa FROM dpembelian")), QStringList{"12000|0"});
    harapTidakLebih("kotak");

    // A big-unit return against a line whose box changed is refused, naming the change, and the
    // file's own rule counts with the line's box.
    const QString pt2 = beli({{"A1", 1, "DUS", 10000}}, 0, 0);
    sql::jalankan(d.db(), QStringLiteral("UPDATE barang SET konversi = 24 WHERE kode = 'A1'"));
    pembelian::ReturPembelian besar = *returBeli(pt2, 1, false);
    besar.baris[0].satuan = QStringLiteral("DUS");
    besar.baris[0].jumlah = 1;
    besar.baris[0].harga = besar.baris[0].total = besar.total = besar.totals = besar.refund = 10000;
    uji::harusDitolak(d.db(), [&] { pembelian::simpanRetur(d.db(), kUser, besar); },
                      {QStringLiteral("Isi satuan DUS barang A1 sudah berubah dari 10 menjadi 24 PCS")});
    EXPECT_THROW(sql::jalankan(d.db(),
                               QStringLiteral("UPDATE dpembelian SET satuan2 = 'PCS', satuan3 = 'PCS', sisa = 24 "
                                              "WHERE nomor = ?"),
                               {pt2}),
                 Galat);
}

// A VAT-inclusive purchase returned in parts ends with nothing of its VAT left, and its line's
// DPP all taken back: after each part the line has given back the split of the goods returned so
// far (5.00: 4.50 and 0.50; 10.00: 9.01 and 0.99; all 15.00: 13.51 and 1.49), whatever the parts,
// and the last takes what is left.
TEST_F(ReturDibayar, PpnTermasukBertahapHabisTepat)
{
    inklusif(true);
    const QString pt = beli({{"A1", 3, "PCS", 5}}, 0, 0);
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT total, ppn FROM hpembelian")), QStringList{"13.51|1.49"});
    for (double bagian : {1.0 / 3, 0.5, 1.0})
        pembelian::simpanRetur(d.db(), kUser, *returBeli(pt, bagian, false));
    EXPECT_EQ(uji::baris(d.db(), QStringLiteral("SELECT total, ppn FROM hrbeli ORDER BY rowid")),
              (QStringList{"4.5|0.5", "4.51|0.49", "4.5|0.5"}));
    EXPECT_NEAR(angkaDari(QStringLiteral("SELECT total_beli FROM barang WHERE kode = 'A1'")), 0, 0.001);
    harapTidakLebih("T7");
}

// A whole-document return after a correction downwards offers what the document finally moved.
TEST_F(ReturDibayar, ReturSetelahPenyesuaian)
{
    const QString pt = beli({{"B1", 24, "PCS", 3000}}, 0, 0);
    beli({{"B1", -4, "PCS", 3000}}, 0, 0, pt);
    EXPECT_EQ(daftar_beli::barisSisa(d.db(), pt)[0].sisa, 20);
    const QString st = jual({{"A1", 5, "PCS", 16000}}, 0, 0);
    jual({{"A1", -2, "PCS", 16000}}, 0, 0, st);
    EXPECT_EQ(penjualan::bacaPenjualanRetur(d.db(), st)->baris[0].jumlah, 3);
    pembelian::simpanRetur(d.db(), kUser, *returBeli(pt, 1, false));
    penjualan::simpanRetur(d.db(), kUser, *returJual(st, 1, false), kJam);
    EXPECT_EQ(angkaDari(QStringLiteral("SELECT total FROM hrbeli")), 60000);
    EXPECT_EQ(angkaDari(QStringLiteral("SELECT total FROM hrjual")), 48000);
    harapTidakLebih("F4");
    // Nothing left: a further correction downwards of either is refused.
    EXPECT_THROW(jual({{"A1", -1, "PCS", 16000}}, 0, 0, st), dokumen::Ditolak);
}

// An invoice made from an order counts with the order line's box: after the box changed it is
// refused, naming the change, instead of issuing the new box at the old box's price.
TEST_F(ReturDibayar, FakturDariOrderMemakaiKotakOrder)
{
    order_jual::Order o;
    o.nomor = nomorBaru(QStringLiteral("SO"));
    o.tanggal = o.tglKirim = kTanggal;
    o.kodePelanggan = QStringLiteral("C01");
    o.namaPelanggan = QStringLiteral("Toko Abadi");
    o.keterangan = QStringLiteral("Order");
    o.masa = QStringLiteral("30");
    o.baris = {{"A1", "Gula", 1, "DUS", 120000, 120000}};
    o.total = o.totals = 120000;
    const QString so = order_jual::simpan(d.db(), kUser, o).nomor;
    EXPECT_EQ(angkaDari(QStringLiteral("SELECT konversi FROM dorjual")), 12);
    sql::jalankan(d.db(), QStringLiteral("UPDATE barang SET konversi = 24 WHERE kode = 'A1'"));
    penjualan::Faktur f;
    f.nomor = nomorBaru(QStringLiteral("ST"));
    f.tanggal = f.jatuhTempo = kTanggal;
    f.kodePelanggan = QStringLiteral("C01");
    f.namaPelanggan = QStringLiteral("Toko Abadi");
    f.keterangan = QStringLiteral("Dari order");
    f.jenis = penjualan::Jenis::DariOrder;
    f.nomorOrder = so;
    f.baris = {{"A1", "Gula", 1, "DUS", 120000, 120000, {}, 120000}};
    f.total = f.totals = f.bayar = 120000;
    uji::harusDitolak(d.db(), [&] { penjualan::simpan(d.db(), kUser, f, kJam); },
                      {QStringLiteral("Isi satuan DUS barang A1 sudah berubah dari 12 menjadi 24 PCS")});
}

// A purchase into stock below zero, and a purchase return that empties the stock at a price other
// than the average cost, leave no rest of value on the inventory account: each save books it to
// the item's cost account.
TEST_F(ReturDibayar, PenerimaanTanpaSisaStokMengikutiNilaiStok)
{
    sql::jalankan(d.db(), QStringLiteral("UPDATE barang SET jumlah_akhir = 0 WHERE kode = 'A1'"));
    bukuPersediaanAwal();
    const QString stok = QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A1'");
    jual({{"A1", 5, "PCS", 10000}}, 0, 0);
    beli({{"A1", 3, "PCS", 6}}, 0, 0);
    EXPECT_EQ(angkaDari(stok), -2);
    EXPECT_TRUE(uji::persediaanSamaNilaiStok(d.db())) << "beli ke stok minus";
    const QString pt = beli({{"A1", 10, "PCS", 5.5}}, 0, 0);
    jual({{"A1", 3, "PCS", 10000}}, 0, 0);
    pembelian::simpanRetur(d.db(), kUser, *returBeli(pt, 0.5, true));
    EXPECT_EQ(angkaDari(stok), 0);
    EXPECT_TRUE(uji::persediaanSamaNilaiStok(d.db())) << "retur menghabiskan stok";
    harapNilaiStokSetelahHitungUlang("menghabiskan stok");
}

// Seeded random sequences on both sides; purchases in one VAT mode for the whole run.
class ReturDibayarAcak : public ReturDibayar, public ::testing::WithParamInterface<unsigned> {
protected:
    void jalankanAcak(bool termasukPpn);
};

void ReturDibayarAcak::jalankanAcak(bool termasukPpn)
{
    inklusif(termasukPpn);
    const int langkah = qEnvironmentVariableIsSet("SELVANTAR_ACAK_LANGKAH")
                            ? qEnvironmentVariableIntValue("SELVANTAR_ACAK_LANGKAH")
                            : 40;
    const quint32 benih = GetParam();
    QRandomGenerator acak(benih);
    bukuPersediaanAwal();
    const std::string jejak = "benih " + std::to_string(benih) + " (SELVANTAR_ACAK_BENIH), PPN termasuk " +
                              (termasukPpn ? "y" : "n");
    QStringList jualan, belian;
    const auto pilih = [&](const QStringList& daftar) { return daftar[int(acak.bounded(daftar.size()))]; };
    const auto barisAcak = [&] {
        QVector<Baris> baris;
        for (const char* kode : {"A1", "B1"}) {
            if (acak.bounded(3) == 0)
                continue;
            const bool besar = acak.bounded(2) == 0;
            // Prices with odd cents, as a chain of line discounts leaves them.
            const double harga = angka::bulat2((besar ? 120000 : 10000) * (0.7 + acak.bounded(300) / 1000.0) + 0.37);
            baris.append({QLatin1String(kode), double(1 + acak.bounded(6)), besar ? (kode[0] == 'A' ? "DUS" : "PAK") : "PCS",
                          harga});
        }
        if (baris.isEmpty())
            baris.append({QStringLiteral("B1"), 7, QStringLiteral("PCS"), 1234.57});
        return baris;
    };
    for (int i = 0; i < langkah && !HasFailure(); ++i) {
        const std::string di = jejak + ", langkah " + std::to_string(i);
        try {
            switch (acak.bounded(8)) {
            case 0:
            case 1: {
                const double biaya = acak.bounded(3) == 0 ? 0 : angka::bulat2(acak.bounded(100000) / 100.0);
                // B1 is VAT-free goods: a sale of B1 alone charges no VAT.
                const QVector<Baris> baris = barisAcak();
                const double ppn = angka::bulat2(acak.bounded(2000000) / 100.0);
                const bool kenaPpn =
                    std::any_of(baris.cbegin(), baris.cend(), [](const Baris& b) { return b.kode == QStringLiteral("A1"); });
                jualan << jual(baris, biaya, kenaPpn ? ppn : 0.0);
                belian << beli(barisAcak(), biaya, angka::bulat2(acak.bounded(2000000) / 100.0));
                break;
            }
            case 2:
                sql::jalankan(d.db(), QStringLiteral("UPDATE barang SET konversi = ? WHERE kode = ?"),
                              {double(6 + acak.bounded(20)), acak.bounded(2) ? QStringLiteral("A1") : QStringLiteral("B1")});
                break;
            case 3:
                if (!jualan.isEmpty()) {
                    const QString st = pilih(jualan);
                    const auto p = penjualan::bacaPenjualanRetur(d.db(), st);
                    if (!p->baris.isEmpty() && p->baris[0].jumlah >= 1)
                        jual({{p->baris[0].kode, -1, p->baris[0].satuan, p->baris[0].harga}}, 0, 0, st);
                }
                break;
            case 4:
                if (!belian.isEmpty()) {
                    const QString pt = pilih(belian);
                    const auto sisa = daftar_beli::barisSisa(d.db(), pt);
                    if (!sisa.isEmpty() && sisa[0].sisa >= 1)
                        beli({{sisa[0].kode, -1, sisa[0].satuan3, sisa[0].harga}}, 0, 0, pt);
                }
                break;
            case 5:
            case 6:
                if (!jualan.isEmpty())
                    if (const auto r = returJual(pilih(jualan), acak.bounded(11) / 10.0, acak.bounded(2) == 0))
                        penjualan::simpanRetur(d.db(), kUser, *r, kJam);
                break;
            default:
                if (!belian.isEmpty())
                    if (const auto r = returBeli(pilih(belian), acak.bounded(11) / 10.0, acak.bounded(2) == 0))
                        pembelian::simpanRetur(d.db(), kUser, *r);
                break;
            }
        } catch (const dokumen::Ditolak& g) {
            // A big-unit line whose box changed is refused; anything else is a fault.
            if (!g.pesan().contains(QStringLiteral("sudah berubah dari")))
                ADD_FAILURE() << di << ": " << g.pesan().toStdString();
        } catch (const Galat& g) {
            ADD_FAILURE() << di << ": " << g.pesan().toStdString();
        }
        harapTidakLebih(di);
        EXPECT_TRUE(uji::persediaanSamaNilaiStok(d.db())) << di;
    }
    harapNilaiStokSetelahHitungUlang(jejak);
}

TEST_P(ReturDibayarAcak, UrutanAcakTidakPernahMengembalikanLebih) { jalankanAcak(false); }
TEST_P(ReturDibayarAcak, UrutanAcakPpnTermasukTidakPernahMengembalikanLebih) { jalankanAcak(true); }

// Seeds that once found a fault, then a few more.
INSTANTIATE_TEST_SUITE_P(Benih, ReturDibayarAcak,
                         ::testing::ValuesIn(uji::daftarBenih("SELVANTAR_ACAK_BENIH",
                                                              {1867324377, 3532257621, 327553114, 565138004, 13091057,
                                                               1773352405, 1760252920, 2300791786, 20261217, 4242})),
                         uji::namaBenih);

}  // namespace
