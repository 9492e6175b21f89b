/*
 * Works out the figures of a purchase line and checks them against an order or the stock.
 * Quantities are brought to the item's small unit before they are compared; a unit the item does
 * not have gives no value, and each caller decides what that means. Nothing is kept between calls.
 */
#include "purchases/baris_beli.h"

#include <cmath>

#include "core/angka.h"
#include "masterdata/baris_barang.h"
#include "purchases/pembelian.h"

namespace selvantar::pembelian {

namespace {

// The line's quantity in small units; none for a unit that is neither of the item's.
std::optional<double> keKecil(const barang::Barang& b, const QString& satuan, double jumlah)
{
    switch (barang::jenisSatuan(b, satuan)) {
    case barang::Satuan::Kecil:
        return jumlah;
    case barang::Satuan::Besar:
        return jumlah * b.konversi;
    case barang::Satuan::TidakDikenal:
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> hargaSatuan(const barang::Barang& b, const QString& satuan)
{
    // The price follows from converting one unit: with konversi 12 and hargaBeli 500 the big unit
    // costs 6000.
    const std::optional<double> n = keKecil(b, satuan, 1);
    if (!n)
        return std::nullopt;
    return *n * b.hargaBeli;
}

Dpp pisahBaris(double jumlah, double harga, double persen, const ppn_baris::PpnBaris& ppn)
{
    return pisahPpn(jumlah, harga, persen, ppn.dalamHarga, ppn.kena);
}

Dpp pisahPpn(double jumlah, double harga, double persen, bool inklusif, bool barangPpn)
{
    const double total = angka::bulat2(jumlah * harga);
    if (!inklusif || !barangPpn || 100.0 + persen == 0.0)
        return {total, 0};
    // 2 at 5550 with 11 percent: total 11100, PPN 11100 × 11 / 111 = 1100, DPP 10000. DPP comes by
    // subtraction, so the two parts still add up to the total after rounding.
    const double ppn = angka::bulat2(jumlah * harga * persen / (100.0 + persen));
    return {angka::bulat2(total - ppn), ppn};
}

double potongDiskon(double harga, double persen)
{
    barang::periksaDiskon(persen);
    return angka::bulat2(harga - harga * persen / 100.0);
}

CekOrder cekOrder(const barang::Barang& b, const SisaOrder& order, double jumlah, const QString& satuan)
{
    const double sisa = keKecil(b, order.satuan, order.sisa).value_or(order.sisa);
    // Rounded as the current rounding mode does, to the nearest and halves to even.
    const double diminta = std::nearbyint(keKecil(b, satuan, jumlah).value_or(jumlah));
    // Only the comparison uses the rounded quantity: 24.5 asked against 24 left passes as 24, and
    // the line keeps its 24.5.
    if (diminta <= sisa)
        return {true, jumlah, satuan, hargaSatuan(b, satuan).value_or(0)};
    return {false, order.sisa, order.satuan, hargaSatuan(b, order.satuan).value_or(0)};
}

bool stokKurang(CekStok cek, const barang::Barang& b, const QString& satuan, double jumlah)
{
    const std::optional<double> kecil = keKecil(b, satuan, jumlah);
    if (!kecil)
        return false;
    // The quantity is negative when stock goes down: with 5 in stock, -6 is short because 5 < 6,
    // while -5 still passes.
    if (cek == CekStok::Penyesuaian)
        return b.jumlahAkhir < -*kecil;
    return *kecil > b.jumlahAkhir;
}

void periksaGudang(const QSqlDatabase& db, CekStok cek, const barang::DaftarBarang& daftar,
                   const QVector<BarisPembelian>& baris)
{
    barang::AmbilGudang ambil;
    for (const BarisPembelian& b : baris) {
        const barang::Barang* brg = daftar.cari(b.kode);
        if (!brg)
            continue;  // the save refuses a missing item when it reaches its line
        const std::optional<double> kecil = keKecil(*brg, b.satuan, b.jumlah);
        if (!kecil)
            continue;  // not checked, as in the window
        // Turned so that a positive figure leaves the warehouse: an adjustment of -3 takes out 3,
        // and one of +3 is not collected.
        const double keluar = cek == CekStok::Retur ? *kecil : -*kecil;
        if (keluar > 0)
            ambil.tambah(*brg, keluar);
    }
    ambil.periksa(db);
}

}  // namespace selvantar::pembelian
