#pragma once
// The assembling tests' company: the costing company with a finished item P ("Parsel") on the
// work-in-progress account 01.133, 15 in the warehouse and 5 on the shelf at an average cost of 10.
#include <gtest/gtest.h>

#include "core/angka.h"
#include "core/nomor_dokumen.h"
#include "stock/assembling.h"
#include "tests/stock/costing_uji.h"

namespace selvantar::uji {

inline const QString kPanjang = QStringLiteral("Paket lebaran untuk pelanggan tetap tahun ini, edisi khusus");

class AssemblingUji : public CostingUji {
protected:
    void SetUp() override
    {
        CostingUji::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, perkiraan_barang, deskripsi_barang, jumlah_akhir,"
            " jumlah_etalase, masuk, hpp, Status) VALUES"
            " ('P', 'Parsel', 'PCS', 'PCS', 1, '01.133', 'Barang Dalam Proses', 15, 5, 0, 10, 'Aktif')"));
    }

    // Must-show lines: A 2 at 1,000, C 1 BOX at 2,400, B 3 at 500: 5,900.00, for 4 parcels.
    assembling::Produksi contoh() const
    {
        assembling::Produksi p;
        p.nomor = nomor::berikut(d.db(), assembling::kPrefix, QStringLiteral("01"), QDate(2026, 3, 5));
        p.tanggal = QDate(2026, 3, 5);
        p.noRef = QStringLiteral("-");
        p.keterangan = kPanjang;
        p.kode = QStringLiteral("P");
        p.nama = QStringLiteral("Parsel");
        p.jumlah = 4;
        p.satuan = QStringLiteral("PCS");
        p.grup = QStringLiteral("Lebaran");
        p.waktu = QStringLiteral("10:00:00");
        p.baris = {{QStringLiteral("A"), QStringLiteral("Kertas"), 2, QStringLiteral("PCS"), 1000, 2000, QStringLiteral("8991234567890")},
                   {QStringLiteral("C"), QStringLiteral("Map"), 1, QStringLiteral("BOX"), 2400, 2400, QStringLiteral("-")},
                   {QStringLiteral("B"), QStringLiteral("Tinta"), 3, QStringLiteral("PCS"), 500, 1500, QStringLiteral("-")}};
        p.teksHarga = angka::standar(assembling::hargaSatuan(assembling::total(d.db(), p), p.jumlah));
        return p;
    }

    // Warehouse, shelf, in, out and average cost of an item.
    QString stok(const char* kode) const
    {
        return baris(d.db(), QStringLiteral("SELECT jumlah_akhir, jumlah_etalase, masuk, keluar, hpp FROM barang "
                                            "WHERE kode = ?"),
                     {QString::fromLatin1(kode)})
            .value(0);
    }

    double hpp(const char* kode) const
    {
        return angka(QStringLiteral("SELECT hpp FROM barang WHERE kode = ?"), {QString::fromLatin1(kode)});
    }
};

}  // namespace selvantar::uji
