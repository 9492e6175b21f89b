#include <gtest/gtest.h>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/anggaran.h"
#include "ledger/buku_bantu.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

class BukuBantu : public ::testing::Test {
protected:
    BukuBantu()
    {
        // Lines entered out of date order; two on 2026-02-10 in the order of their ID. A number
        // stored twice, as an older file may hold it (opened without the unique index).
        d.jalankan(QStringLiteral(
            "DROP INDEX ux_hjurnal_nomor;"
            "INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, kode) VALUES "
            "('GL0126010001', '2026-01-05', 'R1', 'Pinjaman', 'um'),"
            "('GL0226010001', '2026-02-10', 'R2', 'Bayar', 'kas'),"
            "('GL0226010002', '2026-02-10', 'R3', 'Tambah', 'um'),"
            "('GL0226010002', '2026-02-11', 'R3b', 'Kembar', 'um'),"
            "('GL0226010003', '2026-02-28 15:30:00', 'R4', 'Sore', 'um');"
            "INSERT INTO djurnal (ID, nomor, tanggal, perkiraan, deskripsi, debet, kredit) VALUES "
            "(1, 'GL0126010001', '2026-01-05', '01.111', 'Kas', 1000, 0),"
            "(2, 'GL0126010001', '2026-01-05', '02.111', 'Hutang Dagang', 0, 1000),"
            "(5, 'GL0226010002', '2026-02-10', '02.111', 'Hutang Dagang', 0, 700),"
            "(3, 'GL0226010001', '2026-02-10', '02.111', 'Hutang Dagang', 200, 0),"
            "(4, 'GL0226010001', '2026-02-10', '01.111', 'Kas', 0, 200),"
            "(6, 'GL0226010002', '2026-02-10', '06.121', 'Biaya Gaji', 700, 0),"
            "(7, 'GL9999', '2026-02-12', '02.111', 'Hutang Dagang', 0, 1),"
            "(8, 'GL0226010003', '2026-02-28 15:30:00', '02.111', 'Hutang Dagang', 0, 50)"));
    }
    uji::DatabaseUji d;
};

}  // namespace

TEST_F(BukuBantu, AkunSisiKreditDenganSaldoAwal)
{
    const ledger::BukuBantu b = ledger::bacaBukuBantu(d.db(), QStringLiteral("02.111"), QDate(2026, 2, 1), QDate(2026, 2, 28));
    EXPECT_FALSE(b.sisiDebet);
    EXPECT_EQ(angka::standar(b.awal), QStringLiteral("1,000.00"));
    // By date, then entry; a line whose header is missing is not listed; the header number shared
    // by two headers gives its first one, once; a line of the last day with a time of day counts.
    ASSERT_EQ(b.jumlahBaris(), 3);
    EXPECT_EQ(b.baris(0).id, 3);
    EXPECT_EQ(b.baris(1).id, 5);
    EXPECT_EQ(b.baris(1).noRef, QStringLiteral("R3"));
    EXPECT_EQ(b.baris(1).keterangan, QStringLiteral("Tambah"));
    EXPECT_EQ(b.baris(1).kode, QStringLiteral("um"));
    EXPECT_EQ(b.baris(2).id, 8);
    EXPECT_EQ(b.baris(2).noRef, QStringLiteral("R4"));
    EXPECT_EQ(angka::standar(b.debet), QStringLiteral("200.00"));
    EXPECT_EQ(angka::standar(b.kredit), QStringLiteral("750.00"));
    EXPECT_EQ(angka::standar(b.mutasi()), QStringLiteral("550.00"));
    EXPECT_EQ(angka::standar(b.akhir()), QStringLiteral("1,550.00"));
}

// The printed balance of each line is the one above plus the line on the account's side, from
// the opening balance, ending on the closing one: not the line's stored balance, which here is
// stale and would count the line without a header.
TEST_F(BukuBantu, SaldoPerBarisMengikutiBarisYangDicetak)
{
    d.jalankan(QStringLiteral("UPDATE djurnal SET saldo = 9"));
    const ledger::BukuBantu b = ledger::bacaBukuBantu(d.db(), QStringLiteral("02.111"), QDate(2026, 2, 1), QDate(2026, 2, 28));
    ledger::CetakBukuBantu cetak;
    cetak.saldoPerBaris = true;
    const platform::laporan::Laporan l = ledger::laporanBukuBantu(d.db(), b, cetak);
    QStringList saldo;
    for (int r = 0; r < l.data().jumlahBaris(); ++r)
        saldo << angka::standar(l.data().nilai(r, QStringLiteral("saldo")).toDouble());
    EXPECT_EQ(saldo, (QStringList{QStringLiteral("800.00"), QStringLiteral("1,500.00"), QStringLiteral("1,550.00")}));
    EXPECT_EQ(saldo.last(), angka::standar(b.akhir()));
}

TEST_F(BukuBantu, RentangTanpaBarisTetapMenunjukkanSaldoAwal)
{
    const ledger::BukuBantu b = ledger::bacaBukuBantu(d.db(), QStringLiteral("01.111"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_TRUE((b.jumlahBaris() == 0));
    EXPECT_EQ(angka::standar(b.awal), QStringLiteral("800.00"));
    EXPECT_EQ(angka::standar(b.mutasi()), QStringLiteral("0.00"));
    EXPECT_EQ(angka::standar(b.akhir()), QStringLiteral("800.00"));

    // A range starting on the first posting day opens at 0.
    const ledger::BukuBantu awal = ledger::bacaBukuBantu(d.db(), QStringLiteral("01.111"), QDate(2026, 1, 5), QDate(2026, 1, 5));
    EXPECT_EQ(awal.awal, 0.0);
    EXPECT_EQ(angka::standar(awal.akhir()), QStringLiteral("1,000.00"));
}

TEST_F(BukuBantu, DetailJurnalSemuaAkun)
{
    const auto detail = ledger::detailJurnal(d.db(), QStringLiteral("GL0226010001"));
    ASSERT_EQ(detail.size(), 2);
    EXPECT_EQ(detail[0].perkiraan, QStringLiteral("02.111"));
    EXPECT_EQ(detail[1].perkiraan, QStringLiteral("01.111"));
    EXPECT_TRUE(ledger::detailJurnal(d.db(), QStringLiteral("TIDAK-ADA")).isEmpty());
}

TEST(Anggaran, SatuTahunPerAkun)
{
    uji::DatabaseUji d;
    ledger::Anggaran a{};
    for (int i = 0; i < 12; ++i)
        a[i] = 100.0 * (i + 1);
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanAnggaran(s, QStringLiteral("06.121"), QStringLiteral("2024"), a);
        s.selesai();
    }
    EXPECT_EQ(ledger::bacaAnggaran(d.db(), QStringLiteral("06.121"), QStringLiteral("2024")), a);
    EXPECT_FALSE(ledger::bacaAnggaran(d.db(), QStringLiteral("06.121"), QStringLiteral("2025")).has_value());

    ledger::Anggaran b{};
    b[4] = 1500;
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanAnggaran(s, QStringLiteral("06.121"), QStringLiteral("2025"), b);
        s.selesai();
    }
    EXPECT_EQ(ledger::bacaAnggaran(d.db(), QStringLiteral("06.121"), QStringLiteral("2025")), b);
    EXPECT_FALSE(ledger::bacaAnggaran(d.db(), QStringLiteral("06.121"), QStringLiteral("2024")).has_value());

    const struct {
        QString perkiraan, tahun, pesan;
    } salah[] = {
        {QString(), QStringLiteral("2025"), QStringLiteral("Proses penyimpanan gagal!")},
        {QStringLiteral("09.999"), QStringLiteral("2025"), QStringLiteral("Proses penyimpanan gagal!")},
        {QStringLiteral("06.121"), QStringLiteral("25"), QStringLiteral("Masih ada data yang belum diisi!")},
    };
    for (const auto& s : salah) {
        try {
            Simpanan sim(d.db(), QStringLiteral("01"));
            ledger::simpanAnggaran(sim, s.perkiraan, s.tahun, a);
            ADD_FAILURE() << "saved " << s.perkiraan.toStdString();
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), s.pesan);
        }
    }
    EXPECT_EQ(ledger::bacaAnggaran(d.db(), QStringLiteral("06.121"), QStringLiteral("2025")), b);
}
