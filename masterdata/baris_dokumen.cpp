/*
 * Builds document lines and keeps their unit, prices and discount chain consistent while they are
 * edited. A line carries two prices per shown unit: hargaAwal, from which discounts are counted,
 * and harga, which is charged. The editing functions change both together where needed, and total
 * values the result.
 */
#include "masterdata/baris_dokumen.h"

#include <algorithm>
#include <cmath>

#include "core/angka.h"

namespace selvantar::baris_dokumen {

Baris dariBarang(const barang::Barang& item, const QString& satuan, double harga)
{
    Baris b;
    b.kode = item.kode;
    b.nama = item.nama;
    b.nunit = item.nunit;
    b.bunit = item.bunit;
    // A conversion of 0 or less becomes 1, because gantiSatuan divides by it.
    b.konversi = item.konversi > 0 ? item.konversi : 1;
    b.satuan = satuan;
    b.hargaAwal = b.harga = harga;
    b.jumlah = 1;
    return b;
}

barang::Barang satuanBaris(const Baris& b)
{
    barang::Barang item;
    item.kode = b.kode;
    item.nama = b.nama;
    item.nunit = b.nunit;
    item.bunit = b.bunit;
    item.konversi = b.konversi > 0 ? b.konversi : 1;
    return item;
}

bool gantiSatuan(Baris& b, const QString& satuan, std::optional<double> hargaDaftar)
{
    const barang::Barang item = satuanBaris(b);
    const barang::Satuan baru = barang::jenisSatuan(item, satuan);
    const barang::Satuan lama = barang::jenisSatuan(item, b.satuan);
    if (baru == barang::Satuan::TidakDikenal)
        return false;
    // A fresh list price drops the discount chain, which belonged to the old price.
    if (!hargaTetap(b) && hargaDaftar) {
        b.hargaAwal = b.harga = *hargaDaftar;
        b.diskon.clear();
    } else if (baru != lama && lama != barang::Satuan::TidakDikenal) {
        // Both prices scale alike, so the discount chain still fits. With 12 small units in the
        // big one, 16,000 becomes 192,000, and 1/12 leads back. From an unknown old unit there is
        // no factor, so the prices stay.
        const double kali = baru == barang::Satuan::Besar ? item.konversi : 1.0 / item.konversi;
        b.hargaAwal *= kali;
        b.harga *= kali;
    }
    // Stores the item's own name of the unit, not the text passed in.
    b.satuan = baru == barang::Satuan::Besar ? item.bunit : item.nunit;
    return true;
}

double dasarDiskon(const Baris& b, std::optional<double> hargaDiketik)
{
    // The box shows the line's price until something else is typed over it.
    if (hargaDiketik && !angka::sama(*hargaDiketik, b.harga))
        return *hargaDiketik;
    return b.hargaAwal;
}

void aturHarga(Baris& b, double harga, const QString& rantai, std::optional<double> dasar)
{
    b.harga = harga;
    b.diskon = rantai;
    // With a chain but no dasar, hargaAwal stays as it was.
    if (rantai.isEmpty())
        b.hargaAwal = harga;
    else if (dasar)
        b.hargaAwal = *dasar;
}

namespace {

// The stored line's net price in the unit the line shows.
std::optional<double> hargaAsal(const Baris& b)
{
    // Only a line from dariSimpanan carries sisaAsal; the others have no stored price to compare
    // with.
    if (!b.sisaAsal)
        return std::nullopt;
    barang::Barang item = satuanBaris(b);
    return retur_baris::hargaDipilih(item, {b.sisaAsal->satuan, b.hargaBersih, b.sisaAsal->konversi}, b.satuan);
}

}  // namespace

double total(const Baris& b)
{
    // A return at the stored line's own price gives back its share of what the line charged; a
    // price typed over it is the user's.
    const std::optional<double> asal = hargaAsal(b);
    // Converted prices can differ in their last bits, hence a relative tolerance: about 0.0002 at
    // 186,000. The floor of 1.0 keeps it from shrinking to nothing for prices near 0.
    if (asal && std::abs(*asal - b.harga) <= 1e-9 * std::max(1.0, std::abs(b.harga)))
        return retur_baris::nilaiKembali(*b.sisaAsal, b.hargaBersih, satuanBaris(b), b.satuan, b.jumlah);
    return angka::bulat2(b.jumlah * b.harga);
}

Baris disepakati(const barang::Barang* item, const QString& kode, const QString& nama, const QString& satuan,
                 double jumlah, double harga, Asal asal)
{
    // Without an item the unit names stay empty, so konversiDikenal reports no box size.
    Baris b = item ? dariBarang(*item, satuan, harga) : Baris{};
    b.kode = kode;
    b.nama = nama;
    b.satuan = satuan;
    b.jumlah = jumlah;
    b.hargaAwal = b.harga = harga;
    b.asal = asal;
    return b;
}

Baris dariSimpanan(const barang::Barang& item, const retur_baris::SisaBaris& sisa, double hargaBersih,
                   const QString& satuan, double jumlah, qint64 idAsal)
{
    // The 0 is only a placeholder; the price is set below.
    Baris b = dariBarang(retur_baris::denganKonversiBaris(item, sisa.konversi), satuan, 0);
    b.asal = Asal::Baris;
    b.idAsal = idAsal;
    b.sisaAsal = sisa;
    b.hargaBersih = hargaBersih;
    b.jumlah = jumlah;
    // When hargaDipilih gives no price for satuan, the stored net price is used unconverted.
    b.hargaAwal = b.harga = retur_baris::hargaDipilih(item, {sisa.satuan, hargaBersih, sisa.konversi}, satuan)
                                .value_or(hargaBersih);
    return b;
}

}  // namespace selvantar::baris_dokumen
