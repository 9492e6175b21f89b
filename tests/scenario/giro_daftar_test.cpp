// A received giro taken from the list is a paper of a fixed value: every save that passes one on
// (a customer's credit refunded, a supplier paid, a purchase, a purchase order's down payment, a
// sales return refunded) takes exactly its register value out of the received giros' account.
// A value typed over it is refused under the lock with nothing written; the register's value goes
// through. After each case 01.122 equals the uncleared received giros.
#include <gtest/gtest.h>

#include <functional>

#include "cashbank/giro.h"
#include "core/dokumen.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "purchases/order_beli.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "sales/retur.h"
#include "tests/scenario/uji_perusahaan.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using namespace uji::akun;

namespace {

const QString kGiroMasuk = QStringLiteral("01.122");

class GiroDaftar : public uji::UjiPerusahaan {
public:
    GiroDaftar() : UjiPerusahaan(QStringLiteral("giro_daftar")) {}

    double giroBelumCair() const
    {
        return uji::satu(db, QStringLiteral("SELECT IFNULL(SUM(jumlah), 0) FROM bg WHERE Status = 'mb'")).toDouble();
    }

    // A giro of 10,000.00 received from C1 with a receipt of C1's invoice of that much.
    QString terimaGiro(const QString& noBg) const
    {
        uji::hari::jualKeC1(db, kAdmin, 1, 10000, 0);
        const auto terbuka = pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Piutang, QStringLiteral("C1"));
        giro::BayarGiro g;
        g.noBg = noBg;
        g.bank = QStringLiteral("BNI");
        g.tglCair = uji::kHariUsaha.addDays(30);
        g.nilai = g.jumlahBayar = 10000;
        g.arah = giro::Jenis::Masuk;
        return lunasiDenganGiro(pos_terbuka::Sisi::Piutang, terbuka.last().nomor, 10000, terbuka.last().sisa, g)
            .nomorGiro;
    }

    // The giro from the list as "Isi BG" hands it over, at `nilai` for the amount `jumlah` the
    // page pays; a value below the amount leaves the rest to the cash account.
    static giro::BayarGiro dariDaftar(const QString& nomor, const QString& noBg, double nilai, double jumlah)
    {
        giro::BayarGiro g;
        g.noBg = noBg;
        g.bank = QStringLiteral("BNI");
        g.tglCair = uji::kHariUsaha.addDays(30);
        g.nilai = nilai;
        g.jumlahBayar = jumlah;
        if (nilai < jumlah) {
            g.akunSisa = kKas;
            g.namaAkunSisa = QStringLiteral("Kas");
        }
        g.nomorDiteruskan = nomor;
        g.arah = giro::Jenis::Keluar;
        return g;
    }

    // C1's credit of 10,000.00: a hand return of 1 KG of A kept in C1's favour.
    QString kreditC1()
    {
        penjualan::Retur r;
        r.nomor = nomor::berikut(db, QStringLiteral("SR"), kAdmin, uji::kHariUsaha);
        r.tanggal = uji::kHariUsaha;
        r.kodePelanggan = QStringLiteral("C1");
        r.namaPelanggan = QStringLiteral("Toko Sumber");
        r.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), 10000, 10000}};
        r.total = r.totals = r.sisa = 10000;
        r.nomorPiutang = QStringLiteral("t");
        return penjualan::simpanRetur(db, kAdmin, r, uji::kJamUsaha).nomorPiutang;
    }

    // `jumlah` of the open item `pos` (C1's or S1's, its balance `sisa`) settled by the giro `g`.
    pelunasan::Hasil lunasiDenganGiro(pos_terbuka::Sisi sisi, const QString& pos, double jumlah, double sisa,
                                      const giro::BayarGiro& g) const
    {
        const bool piutang = sisi == pos_terbuka::Sisi::Piutang;
        pelunasan::Pelunasan p;
        p.nomorDiLayar = nomor::berikut(db, piutang ? QStringLiteral("RY") : QStringLiteral("PY"), kAdmin,
                                        uji::kHariUsaha);
        p.tanggal = uji::kHariUsaha;
        p.kodeMitra = piutang ? QStringLiteral("C1") : QStringLiteral("S1");
        p.namaMitra = piutang ? QStringLiteral("Toko Sumber") : QStringLiteral("PT Gula Manis");
        p.keterangan = QStringLiteral("BG dari daftar");
        p.baris = {{pos, pos, QStringLiteral("-"), jumlah, sisa}};
        p.caraBayar = uang::CaraBayar::BG;
        p.giro = g;
        Simpanan s(db, kAdmin);
        const pelunasan::Hasil h = pelunasan::simpan(s, sisi, p);
        s.selesai();
        return h;
    }

    QString kredit;  // C1's credit the first path refunds
};

// The five saves that pass a giro on, each paying `jumlah` with the giro `g`.
struct Jalur {
    const char* nama;
    std::function<void(GiroDaftar&, const giro::BayarGiro& g, double jumlah)> simpan;
};

TEST_F(GiroDaftar, NilaiDaftarSajaYangDiteruskan)
{
    const Jalur jalur[] = {
        {"pengembalian kredit pelanggan",
         [](GiroDaftar& t, const giro::BayarGiro& g, double jumlah) {
             t.lunasiDenganGiro(pos_terbuka::Sisi::Piutang, t.kredit, -jumlah, -10000, g);
         }},
        {"pembayaran hutang",
         [](GiroDaftar& t, const giro::BayarGiro& g, double jumlah) {
             const auto bon = pelunasan::bacaTerbuka(t.db, pos_terbuka::Sisi::Hutang, QStringLiteral("S1"));
             t.lunasiDenganGiro(pos_terbuka::Sisi::Hutang, bon[0].nomor, jumlah, bon[0].sisa, g);
         }},
        {"pembelian",
         [](GiroDaftar& t, const giro::BayarGiro& g, double jumlah) {
             pembelian::Pembelian p = uji::hari::pembelianS1(t.db, kAdmin);
             p.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), jumlah, jumlah, {}, {}}};
             p.total = p.totals = p.bayar = jumlah;
             p.caraBayar = uang::CaraBayar::BG;
             p.giro = g;
             pembelian::simpan(t.db, kAdmin, p);
         }},
        {"uang muka order pembelian",
         [](GiroDaftar& t, const giro::BayarGiro& g, double jumlah) {
             order_beli::OrderBeli o = uji::hari::orderKeS1(t.db, kAdmin);
             o.uangMuka = jumlah;
             o.caraBayar = uang::CaraBayar::BG;
             o.giro = g;
             order_beli::simpan(t.db, kAdmin, o);
         }},
        {"pengembalian retur penjualan",
         [](GiroDaftar& t, const giro::BayarGiro& g, double jumlah) {
             penjualan::Retur r;
             r.nomor = nomor::berikut(t.db, QStringLiteral("SR"), kAdmin, uji::kHariUsaha);
             r.tanggal = uji::kHariUsaha;
             r.kodePelanggan = QStringLiteral("C1");
             r.namaPelanggan = QStringLiteral("Toko Sumber");
             r.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), jumlah, jumlah}};
             r.total = r.totals = r.bayar = jumlah;
             r.caraBayar = uang::CaraBayar::BG;
             r.giro = g;
             penjualan::simpanRetur(t.db, kAdmin, r, uji::kJamUsaha);
         }},
    };
    int giro = 0;
    for (const Jalur& j : jalur) {
        SCOPED_TRACE(j.nama);
        const QString noBg = QStringLiteral("BG-%1").arg(++giro);
        const QString nomor = terimaGiro(noBg);
        ASSERT_FALSE(nomor.isEmpty());
        if (kredit.isEmpty())
            kredit = kreditC1();
        // The books before: the giro of 10,000.00 in 01.122 with the other uncleared giros.
        EXPECT_TRUE(uji::samaSen(saldo(kGiroMasuk), giroBelumCair()));
        EXPECT_TRUE(uji::samaSen(giroBelumCair(), 10000));
        const double kas = saldo(kKas);

        // Typed over: 15,000.00 for a page of 15,000.00, and 6,000.00 with 4,000.00 on the cash for
        // a page of 10,000.00. Refused naming the giro and both values, nothing written.
        const struct {
            double nilai, jumlah;
        } diketik[] = {{15000, 15000}, {6000, 10000}};
        for (const auto& k : diketik) {
            SCOPED_TRACE(k.nilai);
            if (std::string(j.nama) == "pengembalian kredit pelanggan" && k.jumlah > 10000)
                continue;  // the credit is 10,000.00: more is refused for the credit, not the giro
            const QString pesan = giro::pesanNilaiTeruskan(noBg, 10000, k.nilai);
            EXPECT_TRUE(pesan.contains(QStringLiteral("10.000,00")) || pesan.contains(QStringLiteral("10,000.00")));
            uji::harusDitolak(db, [&] { j.simpan(*this, dariDaftar(nomor, noBg, k.nilai, k.jumlah), k.jumlah); },
                              pesan);
            EXPECT_EQ(uji::satu(db, QStringLiteral("SELECT Status FROM bg WHERE nomor = ?"), {nomor}).toString(),
                      QStringLiteral("mb"));
            EXPECT_TRUE(uji::samaSen(saldo(kGiroMasuk), 10000));
            EXPECT_TRUE(uji::samaSen(saldo(kKas), kas));
        }

        // At the register's value the giro goes on whole: 01.122 down by exactly 10,000.00.
        j.simpan(*this, dariDaftar(nomor, noBg, 10000, 10000), 10000);
        EXPECT_EQ(uji::satu(db, QStringLiteral("SELECT Status FROM bg WHERE nomor = ?"), {nomor}).toString(),
                  QStringLiteral("mp"));
        EXPECT_TRUE(uji::samaSen(saldo(kGiroMasuk), 0)) << saldo(kGiroMasuk);
        EXPECT_TRUE(uji::samaSen(saldo(kGiroMasuk), giroBelumCair()));
        EXPECT_TRUE(uji::samaSen(saldo(kKas), kas));
    }
    uji::harapUtuh(db);
    uji::harapTotalDariJurnal(db);
}

}  // namespace
