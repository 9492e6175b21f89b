// The stock saves that book an item's inventory account refuse an item stored without it, naming
// the item and the box to fill, and write nothing: the stock-count posting and the job finish.
#include <gtest/gtest.h>

#include <functional>

#include "core/galat.h"
#include "core/simpan.h"
#include "stock/opname.h"
#include "stock/penyelesaian.h"
#include "tests/stock/costing_uji.h"
#include "tests/stock/selisih_uji.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

class AkunBarangKosong : public CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        isiBarang(d);
        // The finished goods of job J-01.
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang, jumlah_akhir,"
            " jumlah_etalase, hpp, Status) VALUES"
            " ('F', 'Meja', 'PCS', 'PCS', 1, '01.131', 'Persediaan Barang Dagang', 1, 0, 0, 'Aktif')"));
    }

    // Everything the saves write, to compare before and after a refusal.
    QStringList isi() const
    {
        QStringList hasil;
        for (const char* t : {"hjurnal", "djurnal", "keluar_masuk2", "jobhis", "job", "penyesuaian", "barang", "coa"})
            hasil += baris(d.db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return hasil;
    }

    QString simpan(const std::function<void(Simpanan&)>& kerja) const
    {
        try {
            Simpanan s(d.db(), QStringLiteral("01"));
            kerja(s);
            s.selesai();
        } catch (const GalatData& g) {
            return g.pesan();
        }
        return QStringLiteral("(disimpan)");
    }
};

QString pesanTanpaPersediaan(const QString& barang)
{
    return QStringLiteral("Barang %1 belum mempunyai perkiraan Persediaan.\nIsi perkiraan Persediaan di Koreksi Data "
                          "Barang (Persediaan Barang, Edit), lalu simpan transaksi ini lagi. Data belum disimpan.")
        .arg(barang);
}

}  // namespace

// The account is emptied after the window read the item (the recap, the finish's check), as a
// second user would in "Koreksi Data Barang": the save itself names it.
TEST_F(AkunBarangKosong, SimpanStokMenyebutBarangDanKotaknya)
{
    struct Kasus {
        const char* nama;
        std::function<void()> siapkan;
        QString kode;  // the item whose account is emptied
        std::function<void(Simpanan&)> simpan;
        QString barang;
    };
    const QList<Kasus> kasus = {
        {"stock opname",
         [&] { ASSERT_EQ(opname::rekapSelisih(d.db(), QStringLiteral("01"), pilihanGrup(), opname::Lokasi::Gudang), 2); },
         QStringLiteral("A02"),
         [](Simpanan& s) {
             opname::PostingSelisih p;
             p.lokasi = opname::Lokasi::Gudang;
             p.perkiraanPendapatan = QStringLiteral("04.212");
             p.namaPendapatan = QStringLiteral("Pendapatan Lain-lain");
             p.perkiraanBiaya = QStringLiteral("05.112");
             p.namaBiaya = QStringLiteral("Selisih Persediaan");
             p.waktu = QStringLiteral("10:15:30");
             opname::postingSelisih(s, p);
         },
         QStringLiteral("A02 Beras")},
        {"penyelesaian job",
         [&] {
             penyelesaian::periksa(d.db(), {QStringLiteral("J-01"), QStringLiteral("F"), 1, QStringLiteral("10:00:00"), 0,
                                            QDate(2026, 3, 5)});
         },
         QStringLiteral("F"),
         [](Simpanan& s) {
             penyelesaian::selesaikan(s, {QStringLiteral("J-01"), QStringLiteral("F"), 1, QStringLiteral("10:00:00"), 0,
                                          QDate(2026, 3, 5)});
         },
         QStringLiteral("F Meja")},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        k.siapkan();
        d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_barang = '' WHERE kode = '%1'").arg(k.kode));
        const QStringList sebelum = isi();
        EXPECT_EQ(simpan(k.simpan), pesanTanpaPersediaan(k.barang));
        EXPECT_EQ(isi(), sebelum);
        EXPECT_TRUE(kunciBebas(d.db()));
        d.jalankan(QStringLiteral("UPDATE barang SET perkiraan_barang = '01.131' WHERE kode = '%1'").arg(k.kode));
    }
}
