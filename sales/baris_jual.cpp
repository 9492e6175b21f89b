/*
 * Answers the questions of a sales line: which item, what price, which discount, and whether stock
 * or order suffices. Single lookups go to the window's cache, while the whole-document checks read
 * each item from the database as they reach it. Prices and quantities both depend on the kind of
 * unit barang::jenisSatuan finds, and quantities are compared only after conversion to small
 * units.
 */
#include "sales/baris_jual.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/sql.h"

namespace selvantar::baris_jual {

using barang::Satuan;

Kunci kunciFaktur(const QString& kode, int panjangBarcode)
{
    // The limit itself belongs to the barcode side: with panjangBarcode 8, a text of 7 characters
    // is a code and one of 8 a barcode.
    return kode.trimmed().size() < panjangBarcode ? Kunci::Kode : Kunci::Barcode;
}

Kunci kunciRetur(const QString& kode)
{
    return kode.trimmed().size() < panjangBarcodeRetur ? Kunci::Kode : Kunci::Barcode;
}

const barang::Barang* cari(const CacheBarang& cache, const QString& kode, Kunci kunci)
{
    const QString k = kode.trimmed();
    // Without this an item stored with an empty code would be found for an empty box.
    if (k.isEmpty())
        return nullptr;
    return kunci == Kunci::Kode ? cache.kode(k) : cache.barcode(k);
}

double hargaDasar(const barang::Barang& b, DasarHarga dasar, bool besar)
{
    switch (dasar) {
    case DasarHarga::Hpp:
        // A big unit holds konversi small ones: with hpp 500 and konversi 12 it costs 6000.
        return besar ? b.hpp * b.konversi : b.hpp;
    case DasarHarga::Cover:
        // Cover takes level 1, so the level passed is one above the digit in the other names: H1
        // asks for 2 and H2 for 3.
        return barang::hargaJual(b, 1, besar);
    case DasarHarga::H1:
        return barang::hargaJual(b, 2, besar);
    case DasarHarga::H2:
        return barang::hargaJual(b, 3, besar);
    }
    return 0;
}

std::optional<double> hargaSatuan(const barang::Barang& b, DasarHarga dasar, const QString& satuan)
{
    const Satuan s = barang::jenisSatuan(b, satuan);
    if (s == Satuan::TidakDikenal)
        return std::nullopt;
    return hargaDasar(b, dasar, s == Satuan::Besar);
}

std::optional<double> hargaSatuanOrderRetur(const barang::Barang& b, const QString& satuan)
{
    return hargaSatuan(b, DasarHarga::Cover, satuan);
}

bool dibawahHpp(const barang::Barang& b, const QString& satuan, double harga)
{
    const auto hpp = hargaSatuan(b, DasarHarga::Hpp, satuan);
    // The optional is tested first, as a foreign unit has no cost to compare. A price equal to the
    // cost is not below it.
    return hpp && harga < *hpp;
}

Diskon tambahDiskon(const Diskon& kini, const QString& persen)
{
    const double p = angka::baca(persen);
    barang::periksaDiskon(p);
    Diskon d;
    // Each percentage works on the price left by the one before: 1000 less 10 gives 900, then less
    // 5 gives 855, not the 850 of a single 15.
    d.harga = kini.harga - kini.harga * p / 100;
    const QString teks = persen.trimmed();
    d.rantai = kini.rantai.isEmpty() ? teks : kini.rantai + QLatin1Char(':') + teks;
    return d;
}

double jumlahKecil(const barang::Barang& b, const QString& satuan, double jumlah)
{
    // Every unit but the big one counts as small, a foreign one included, which is why
    // cekStokFaktur skips such lines before comparing. With konversi 12, 3 big units give 36.
    return barang::jenisSatuan(b, satuan) == Satuan::Besar ? jumlah * b.konversi : jumlah;
}

bool melebihiStok(const barang::Barang& b, const QString& satuan, double jumlah)
{
    return jumlahKecil(b, satuan, jumlah) > b.jumlahAkhir;
}

std::optional<SisaOrder> sisaOrder(const QSqlDatabase& db, const QString& noSo, const QString& kode)
{
    // An order may name the item on several lines; without the sort the database would be free to
    // pick any of them.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT sisa, satuan3 FROM dorjual WHERE no_so = ? AND kode_barang = ? ORDER BY rowid LIMIT 1"),
        {noSo, kode.trimmed()});
    if (!sql::lanjut(q))
        return std::nullopt;
    return SisaOrder{q.value(0).toDouble(), q.value(1).toString()};
}

bool melebihiOrder(const barang::Barang& b, const SisaOrder& s, const QString& satuan, double jumlah)
{
    // The two units may differ: 2 big units left at konversi 12 are 24, so a line of 24 small ones
    // fits and 25 does not.
    return jumlahKecil(b, satuan, jumlah) > jumlahKecil(b, s.satuan, s.sisa);
}

HasilStok cekStokFaktur(const QSqlDatabase& db, const QVector<Baris>& baris)
{
    HasilStok h;
    for (int i = 0; i < baris.size(); ++i) {
        const Baris& l = baris.at(i);
        const auto b = barang::baca(db, l.kode.trimmed());
        if (!b) {
            h.hilang = l.kode;
            return h;
        }
        // Set after the item is found but before the unit test, so a line skipped for its unit
        // counts and the one with the missing item does not: missing on the third line leaves 2.
        h.diperiksa = i + 1;
        // A line in another unit than the item's two is not checked.
        if (barang::jenisSatuan(*b, l.satuan) == Satuan::TidakDikenal)
            continue;
        if (melebihiStok(*b, l.satuan, l.jumlah)) {
            h.kurang.append(i);
            h.namaKurang.append(b->nama);
        }
    }
    return h;
}

HasilStatus cekStatusRetur(const QSqlDatabase& db, const QVector<Baris>& baris)
{
    HasilStatus h;
    for (const Baris& l : baris) {
        const auto b = barang::baca(db, l.kode.trimmed());
        if (!b) {
            h.hilang = l.kode;
            return h;
        }
        // The loop ends at the first line that fails either way, so a result never names both a
        // missing and an inactive item.
        if (barang::tidakAktif(*b)) {
            h.kodeTidakAktif = b->kode;
            h.namaTidakAktif = b->nama;
            return h;
        }
    }
    return h;
}

QString pesanGagal(int nomor)
{
    // A number outside 1 to 9 gives a null string.
    switch (nomor) {
    case 1: return QStringLiteral("-1- Ada kesalahan proses, silahkan ulangi .. ");
    case 2: return QStringLiteral("-2- Ada kesalahan proses, silahkan ulangi...");
    case 3: return QStringLiteral(" -3- Ada kesalahan proses, silahkan di ulangi...... ");
    case 4: return QStringLiteral(" -4- Ada kesalahan proses, silahkan ulangi...");
    case 5: return QStringLiteral(" -5- Ada kesalahan proses, silahkan ulangi ...");
    case 6: return QStringLiteral(" -6- Ada kesalahan proses, silahkan ulangi...");
    case 7: return QStringLiteral(" -7- Ada kesalahan proses, silahkan ulangi...");
    case 8: return QStringLiteral(" -8- Ada kesalahan proses, silahkan di ulangi");
    case 9: return QStringLiteral(" -9- Ada kesalahan proses, silahkan di ulangi");
    default: return {};
    }
}

QString pesanBarangHilang(const QString& kode)
{
    return QStringLiteral("Data barang dengan kode %1 tidak ditemukan!").arg(kode);
}

}  // namespace selvantar::baris_jual
