// The inventory account against the stock value, to the cent, when the average cost carries more
// decimals than money: A is bought 1 KG at 1,000.00 and 2 KG at 1,001.00, so it stands at 3 KG of
// 1,000.666… each (3,002.00). Each kind of issue then takes the 3 KG out one at a time, in three
// saves; booked at 1 × cost rounded each time (1,000.67) the three would take 3,002.01 and leave
// the account at −0.01 with no stock. After every save, and after both recomputes, the account
// must equal the stock value the stock value lists show. A cashier line whose cost the cashier
// program wrote to the cent is taken out at the average cost all the same.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/hak.h"
#include "core/angka.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "ledger/saldo.h"
#include "stock/costing.h"
#include "stock/opname.h"
#include "stock/restock.h"
#include "tests/scenario/buku_uji.h"
#include "tests/scenario/perusahaan_uji.h"
#include "tests/scenario/transaksi_uji.h"
#include "tests/support/persediaan_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QString kKoneksi = QStringLiteral("persediaan_nilai_stok");
using namespace uji::akun;

enum class Keluar { Faktur, Kasir, KasirSen, Costing, ReStock, Opname };

class PersediaanNilaiStok : public ::testing::TestWithParam<Keluar> {
protected:
    void SetUp() override
    {
        jam::setel(uji::kJamUsaha);
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        uji::buatPerusahaan(path);
        ASSERT_FALSE(database::bukaFile(path, kKoneksi));
        db = QSqlDatabase::database(kKoneksi);
        uji::isiDataAwal(db, kUser);
        beli(1, 1000);
        beli(2, 1001);
    }
    void TearDown() override
    {
        db = {};
        database::tutup(kKoneksi);
        jam::setel({});
    }

    // A credit purchase of A from S1.
    void beli(double kg, double harga)
    {
        pembelian::Pembelian p = uji::hari::pembelianS1(db, kUser);
        p.baris.append({QStringLiteral("A"), QStringLiteral("Gula"), kg, QStringLiteral("KG"), harga, kg * harga, {}, {}});
        p.total = p.totals = p.sisa = kg * harga;
        pembelian::simpan(db, kUser, p);
    }

    // 1 KG of A sold at the cashier, its line's cost at the average cost the cashier program read
    // (or that cost to the cent, as the cashier program writes a line's cost), and the day imported.
    void kasir1(int ke, bool keSen = false)
    {
        const double rataRata = barang::bacaWajib(db, QStringLiteral("A")).hpp;
        const double hpp = keSen ? angka::bulat2(rataRata) : rataRata;
        uji::hari::tulisJualKasir(db, {QStringLiteral("K%1").arg(ke), QStringLiteral("Kas"), QStringLiteral("UMUM"),
                                       QStringLiteral("Umum"), 1500, 1500, 0,
                                       {{QStringLiteral("A"), 1, QStringLiteral("KG"), 1500, hpp, {}}}});
        uji::hari::imporHariKasir(db, kUser);
    }

    // 1 KG of A out by costing to the electricity expense, at the average cost.
    void costing1()
    {
        Simpanan s(db, kUser);
        costing::Costing c;
        c.nomor = nomor::berikut(db, costing::kPrefix, kUser, uji::kHariUsaha);
        c.tanggal = uji::kHariUsaha;
        c.noRef = QStringLiteral("-");
        c.keterangan = QStringLiteral("Pemakaian");
        c.perkiraan = kListrik;
        c.namaPerkiraan = QStringLiteral("Biaya Listrik");
        c.waktu = QStringLiteral("10:00:00");
        const double hpp = barang::bacaWajib(db, QStringLiteral("A")).hpp;
        c.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), hpp, hpp, {}, hpp}};
        costing::simpan(s, c);
        s.selesai();
    }

    // 1 KG of A found missing by a re-stock, at the average cost as the window shows it.
    void hilang1()
    {
        const barang::Barang a = barang::bacaWajib(db, QStringLiteral("A"));
        Simpanan s(db, kUser);
        restock::ReStock r;
        r.nomorJurnal = nomor::berikut(db, QStringLiteral("GL"), kUser, uji::kHariUsaha);
        r.nomorRs = nomor::berikut(db, QStringLiteral("RS"), kUser, uji::kHariUsaha);
        r.tanggal = uji::kHariUsaha;
        r.perkiraan = kSelisih;
        r.namaPerkiraan = QStringLiteral("Selisih Persediaan");
        r.keterangan = QStringLiteral("Hilang");
        r.posisi = restock::Posisi::Rugi;
        r.kode = a.kode;
        r.nama = a.nama;
        r.satuan = a.nunit;
        r.jumlah = 1;
        r.harga = angka::bulat2(a.hpp);
        r.stokTotal = a.stokDiTangan();
        r.namaUser = QStringLiteral("Admin");
        r.waktu = QStringLiteral("10:00:00");
        restock::posting(s, r);
        s.selesai();
    }

    // A stock count of A one KG short of what is recorded, posted.
    void hitungKurang1()
    {
        const barang::Barang a = barang::bacaWajib(db, QStringLiteral("A"));
        const double manual = a.jumlahAkhir - 1;
        sql::jalankan(db, QStringLiteral("UPDATE barang SET manual = ?, beda = -1 WHERE kode = 'A'"), {manual});
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO penyesuaian (user_id, kode, nama, satuan, komputer, manual, selisih, "
                                     "hpp) VALUES (?, 'A', 'Gula', 'KG', ?, ?, -1, ?)"),
                      {kUser, a.jumlahAkhir, manual, a.hpp});
        Simpanan s(db, kUser);
        opname::PostingSelisih p;
        p.perkiraanPendapatan = kPendapatanLain;
        p.namaPendapatan = QStringLiteral("Pendapatan Lain");
        p.perkiraanBiaya = kSelisih;
        p.namaBiaya = QStringLiteral("Selisih Persediaan");
        p.waktu = QStringLiteral("10:00:00");
        opname::postingSelisih(s, p, {});
        s.selesai();
    }

    void recompute(bool penuh)
    {
        Simpanan s(db, kUser);
        if (penuh)
            ledger::hitungUlangPenuh(s);
        else
            ledger::hitung_ulang_total(s, hak::saldoPerkiraan);
        s.selesai();
    }

    QTemporaryDir dir;
    QSqlDatabase db;
};

TEST_P(PersediaanNilaiStok, SetiapPengeluaranMengikutiNilaiStok)
{
    ASSERT_TRUE(uji::persediaanSamaNilaiStok(db));
    for (int i = 0; i < 3; ++i) {
        switch (GetParam()) {
        case Keluar::Faktur: uji::hari::jualKeC1(db, kUser, 1, 1500, 0); break;
        case Keluar::Kasir: kasir1(i); break;
        case Keluar::KasirSen: kasir1(i, true); break;
        case Keluar::Costing: costing1(); break;
        case Keluar::ReStock: hilang1(); break;
        case Keluar::Opname: hitungKurang1(); break;
        }
        EXPECT_TRUE(uji::persediaanSamaNilaiStok(db)) << "pengeluaran ke-" << i + 1;
    }
    EXPECT_TRUE(uji::samaSen(uji::satu(db, QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = ?"), {kPersediaan})
                                 .toDouble(),
                             0));
    for (const bool penuh : {false, true}) {
        recompute(penuh);
        EXPECT_TRUE(uji::persediaanSamaNilaiStok(db)) << (penuh ? "hitung ulang penuh" : "hitung ulang total");
    }
}

INSTANTIATE_TEST_SUITE_P(Pengeluaran, PersediaanNilaiStok,
                         ::testing::Values(Keluar::Faktur, Keluar::Kasir, Keluar::KasirSen, Keluar::Costing,
                                           Keluar::ReStock, Keluar::Opname));

}  // namespace
