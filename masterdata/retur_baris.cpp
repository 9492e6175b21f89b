#include "masterdata/retur_baris.h"

#include <algorithm>
#include <cmath>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/ppn_baris.h"

namespace selvantar::retur_baris {

SisaBaris bacaSisa(const QSqlQuery& q, int kolom)
{
    const QVariant kembali = q.value(kolom + 6);
    return {q.value(kolom).toDouble(),     q.value(kolom + 1).toString(), q.value(kolom + 2).toString(),
            q.value(kolom + 3).toDouble(), q.value(kolom + 4).toDouble(), q.value(kolom + 5).toDouble(),
            kembali.isNull() ? std::nullopt : std::optional(kembali.toDouble())};
}

barang::Barang denganKonversiBaris(const barang::Barang& item, double konversiBaris)
{
    barang::Barang b = item;
    if (konversiBaris > 0)
        b.konversi = konversiBaris;
    return b;
}

void periksaKonversiBaris(const barang::Barang& item, double konversiBaris, const QString& satuan)
{
    if (konversiBaris > 0 && barang::jenisSatuan(item, satuan) == barang::Satuan::Besar &&
        !angka::sama(konversiBaris, item.konversi))
        throw dokumen::sudahBerubah(barang::keadaanKonversi(item, konversiBaris));
}

bool kurangiSisa(SisaBaris& b, const barang::Barang& item, const QString& satuan, double jumlah, bool kembali)
{
    using barang::Satuan;
    const barang::Barang baris = denganKonversiBaris(item, b.konversi);
    const Satuan u = barang::jenisSatuan(baris, satuan);
    const Satuan hitung = barang::jenisSatuan(baris, b.satuan3);
    if (u == Satuan::TidakDikenal || hitung == Satuan::TidakDikenal)
        return false;
    const double k = baris.konversi;
    double keluar = jumlah;
    if (u == Satuan::Kecil && hitung == Satuan::Besar) {
        // The counts move to the small unit, the line's own conversion: what is left stays what it was.
        b.jmlKembali *= k;
        b.sisa *= k;
        b.satuan3 = baris.nunit;
    } else if (u == Satuan::Besar && hitung == Satuan::Kecil) {
        keluar = jumlah * k;
    }
    b.sisa -= keluar;
    if (kembali)
        b.jmlKembali += keluar;
    return true;
}

double hargaSisa(const SisaBaris& b, double hargaBersih)
{
    const bool dalamSatuanBaris = b.satuan3.isEmpty() || b.satuan3.compare(b.satuan, Qt::CaseInsensitive) == 0;
    return dalamSatuanBaris || b.konversi <= 0 ? hargaBersih : hargaBersih / b.konversi;
}

double nilaiBaris(const SisaBaris& b, double hargaBersih) { return angka::bulat2(b.jumlah * hargaBersih); }

namespace {

// The line's quantity counted in the unit its rest is kept in (`satuan3`).
double jumlahDalamSisa(const SisaBaris& b)
{
    const bool dalamSatuanBaris = b.satuan3.isEmpty() || b.satuan3.compare(b.satuan, Qt::CaseInsensitive) == 0;
    return dalamSatuanBaris || b.konversi <= 0 ? b.jumlah : b.jumlah * b.konversi;
}

// The charge of the part of the line gone once `pergi` of its `semua` units (of its rest's unit)
// are gone, in proportion, to the cent; all of it once everything is gone: how a line that kept
// no value of its returns counts what went.
double nilaiPergi(double nilai, double semua, double pergi)
{
    if (semua <= 0 || std::abs(pergi - semua) <= 1e-9 * std::max(1.0, semua))
        return pergi >= semua ? nilai : 0;
    return angka::bulat2(nilai * (pergi / semua));
}

// What of the line's charge is gone: as kept, or in proportion for a line that kept none.
double nilaiTerambil(const SisaBaris& b, double hargaBersih)
{
    if (b.nilaiKembali)
        return *b.nilaiKembali;
    const double semua = jumlahDalamSisa(b);
    return semua <= 0 ? 0 : nilaiPergi(nilaiBaris(b, hargaBersih), semua, semua - b.sisa);
}

// What a part of a line whose VAT comes on top of its net price takes, goods and VAT.
struct BagianBayar {
    double barang = 0;
    double ppn = 0;
};

// A figure's share `f` of a line's `semua`, to the cent; all of it once the line is gone.
double sampaiBagian(double semua, double f) { return f >= 1 - 1e-9 ? angka::bulat2(semua) : angka::bulat2(semua * f); }

// The part worth `persis` (unrounded, at the line's net price) of a line whose VAT comes on top
// (`ppnTambahan`). The line's quantity gone before it and with it give the shares: what was paid
// (charge and VAT) and the VAT are each shared once, and the part takes the difference of the
// shares after and before it, so the parts of a line add up to what was paid for it and each is
// its share of that to the cent; its goods are what is left of it once its VAT is taken out.
std::optional<BagianBayar> bagianBayar(const SisaBaris& b, double hargaBersih, double persis)
{
    const double barang = b.jumlah * hargaBersih;
    const double kuantitas = jumlahDalamSisa(b);
    if (angka::nol(b.ppnTambahan) || barang <= 0 || kuantitas <= 0)
        return std::nullopt;
    const double sebelum = std::clamp((kuantitas - b.sisa) / kuantitas, 0.0, 1.0);
    const double sesudah = std::min(1.0, sebelum + persis / barang);
    const double dibayar = nilaiBaris(b, hargaBersih) + b.ppnTambahan;
    const double kotor = sampaiBagian(dibayar, sesudah) - sampaiBagian(dibayar, sebelum);
    const double ppn = sampaiBagian(b.ppnTambahan, sesudah) - sampaiBagian(b.ppnTambahan, sebelum);
    return BagianBayar{angka::bulat2(kotor - ppn), angka::bulat2(ppn)};
}

}  // namespace

double nilaiSisa(const SisaBaris& b, double hargaBersih)
{
    if (jumlahDalamSisa(b) <= 0)
        return angka::bulat2(b.sisa * hargaSisa(b, hargaBersih));
    return angka::bulat2(nilaiBaris(b, hargaBersih) - nilaiTerambil(b, hargaBersih));
}

double nilaiKembali(const SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& satuan,
                    double jumlah)
{
    const std::optional<double> harga = hargaDipilih(item, {b.satuan, hargaBersih, b.konversi}, satuan);
    double nilai = angka::bulat2(jumlah * harga.value_or(hargaBersih));
    SisaBaris sesudah = b;
    if (jumlahDalamSisa(b) <= 0 || !kurangiSisa(sesudah, item, satuan, jumlah, false))
        return nilai;
    const double sisa = nilaiSisa(b, hargaBersih);
    // Nothing of the line left after the part: it takes exactly the rest. A part beyond the rest
    // is refused by the save, naming what is left.
    if (std::abs(sesudah.sisa) <= 1e-9 * std::max(1.0, std::abs(b.jumlah)))
        return sisa;
    if (harga)
        if (const std::optional<BagianBayar> bagian = bagianBayar(b, hargaBersih, jumlah * *harga))
            nilai = bagian->barang;
    return sesudah.sisa < 0 ? nilai : std::min(nilai, sisa);
}

bool ambil(SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& satuan, double jumlah,
           bool kembali)
{
    const double terambil = nilaiTerambil(b, hargaBersih);
    const double nilai = nilaiKembali(b, hargaBersih, item, satuan, jumlah);
    if (!kurangiSisa(b, item, satuan, jumlah, kembali))
        return false;
    b.nilaiKembali = angka::bulat2(terambil + nilai);
    return true;
}

void periksaNilaiKembali(const SisaBaris& b, double hargaBersih, const barang::Barang& item, const QString& kode,
                         const QString& satuan, double jumlah, double harga, double total, const QString& namaDokumen)
{
    const std::optional<double> hargaBaris = hargaDipilih(item, {b.satuan, hargaBersih, b.konversi}, satuan);
    if (!hargaBaris || std::abs(*hargaBaris - harga) > 1e-9 * std::max(1.0, std::abs(harga)))
        return;
    const double nilai = nilaiKembali(b, hargaBersih, item, satuan, jumlah);
    if (!angka::sama(nilai, total))
        throw dokumen::sudahBerubah(QStringLiteral("Barang %1 pada %2: %3 %4 kembali senilai %5, bukan %6")
                                        .arg(kode, namaDokumen, angka::kuantitas(jumlah), satuan,
                                             angka::standar(nilai), angka::standar(total)));
}

Tawaran tawaranSisa(const SisaBaris& b, double hargaBersih, const std::optional<barang::Barang>& item)
{
    const double harga = hargaSisa(b, hargaBersih);
    if (item && b.konversi > 0 && !angka::sama(b.konversi, item->konversi) &&
        barang::jenisSatuan(*item, b.satuan3) == barang::Satuan::Besar)
        return {b.sisa * b.konversi, item->nunit, harga / b.konversi};
    return {b.sisa, b.satuan3, harga};
}

std::optional<double> hargaDipilih(const barang::Barang& item, const Dipilih& d, const QString& satuan)
{
    using barang::Satuan;
    const barang::Barang baris = denganKonversiBaris(item, d.konversi);
    const Satuan u = barang::jenisSatuan(baris, satuan);
    const Satuan asal = barang::jenisSatuan(baris, d.satuan);
    if (u == Satuan::TidakDikenal || asal == Satuan::TidakDikenal)
        return std::nullopt;
    if (u == asal)
        return d.harga;
    return u == Satuan::Kecil ? d.harga / baris.konversi : d.harga * baris.konversi;
}

namespace {

struct Tabel {
    QString kepala;
    QString baris;
    QString retur;
};

// Table names come from this fixed list only.
Tabel tabel(Sisi sisi)
{
    if (sisi == Sisi::Penjualan)
        return {QStringLiteral("hpenjualan"), QStringLiteral("dpenjualan"), QStringLiteral("hrjual")};
    return {QStringLiteral("hpembelian"), QStringLiteral("dpembelian"), QStringLiteral("hrbeli")};
}

}  // namespace

Dokumen bacaDokumen(const QSqlDatabase& db, Sisi sisi, const QString& nomor)
{
    const Tabel t = tabel(sisi);
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT h.biaya_kirim, h.ppn, "
                       "(SELECT SUM(r.biaya_kirim) FROM %2 r WHERE r.no_trans = h.nomor), "
                       "(SELECT SUM(r.ppn) FROM %2 r WHERE r.no_trans = h.nomor) "
                       "FROM %1 h WHERE h.nomor = ? ORDER BY h.rowid LIMIT 1")
            .arg(t.kepala, t.retur),
        {nomor.trimmed()});
    Dokumen d;
    if (!sql::lanjut(q))
        return d;
    d.ada = true;
    d.biayaKirim = q.value(0).toDouble();
    d.ppn = q.value(1).toDouble();
    d.kembaliBiayaKirim = q.value(2).toDouble();
    d.kembaliPpn = q.value(3).toDouble();
    q.finish();
    // The goods as the returns value them, line by line: what is left of a line is its charge
    // less what its gone part is worth, the rule each part of it was valued by.
    QSqlQuery b = sql::jalankan(
        db,
        QStringLiteral("SELECT jumlah, satuan, satuan3, jml_kembali, sisa, konversi, nilai_kembali, harga_bersih "
                       "FROM %1 WHERE nomor = ?")
            .arg(t.baris),
        {nomor.trimmed()});
    while (sql::lanjut(b)) {
        const SisaBaris s = bacaSisa(b, 0);
        const double hargaBersih = b.value(7).toDouble();
        d.nilaiBarang += nilaiBaris(s, hargaBersih);
        d.sisaBarang += nilaiSisa(s, hargaBersih);
    }
    d.nilaiBarang = angka::bulat2(d.nilaiBarang);
    d.sisaBarang = angka::bulat2(d.sisaBarang);
    return d;
}

double ppnBagianBaris(const PpnTersimpan& baris, double nilai, std::optional<double> persis)
{
    if (persis)
        if (const std::optional<BagianBayar> bagian = bagianBayar(baris.isi, baris.hargaBersih, *persis);
            bagian && angka::sama(bagian->barang, nilai))
            return bagian->ppn;
    const double semua = nilaiBaris(baris.isi, baris.hargaBersih);
    const double sebelum = angka::bulat2(semua - nilaiSisa(baris.isi, baris.hargaBersih));
    return ppn_baris::ppnBagian(baris.ppn, semua, sebelum, nilai);
}

std::optional<PpnTersimpan> bacaPpnBaris(const QSqlDatabase& db, Sisi sisi, const QString& nomor, qint64 idBaris,
                                         const QString& kode)
{
    const QString pilih = QStringLiteral("SELECT jumlah, satuan, satuan3, jml_kembali, sisa, konversi, nilai_kembali, "
                                         "harga_bersih, IFNULL(ppn, 0), ppn_terpisah, %2 FROM %1 WHERE nomor = ? AND ")
                              .arg(tabel(sisi).baris, ppn_baris::sqlBelumPasti({}));
    QSqlQuery q = idBaris != 0
                      ? sql::jalankan(db, pilih + QStringLiteral("ID = ?"), {nomor.trimmed(), idBaris})
                      : sql::jalankan(db, pilih + QStringLiteral("kode = ? ORDER BY rowid LIMIT 1"), {nomor.trimmed(), kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    PpnTersimpan baris = bacaPpnTersimpan(q, 0);
    tolakBelumPasti(baris, (sisi == Sisi::Penjualan ? QStringLiteral("Penjualan ") : QStringLiteral("Pembelian ")) +
                               nomor.trimmed());
    // A sales line's net price holds none of its VAT, inside its total or on top of it.
    if (sisi == Sisi::Penjualan)
        baris.isi.ppnTambahan = baris.ppn;
    return baris;
}

void tolakBelumPasti(const PpnTersimpan& baris, const QString& namaDokumen)
{
    if (baris.belumPasti)
        throw dokumen::Ditolak(ppn_baris::pesanBelumPasti({namaDokumen}));
}

PpnTersimpan bacaPpnTersimpan(const QSqlQuery& q, int kolom)
{
    return {bacaSisa(q, kolom), q.value(kolom + 7).toDouble(), q.value(kolom + 8).toDouble(),
            q.value(kolom + 9).toString().trimmed().compare(QLatin1String("n"), Qt::CaseInsensitive) == 0,
            q.value(kolom + 10).toBool()};
}

void tulisSisa(Simpanan& s, const QString& tabelBaris, const SisaBaris& b, const QVariant& rowid)
{
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE %1 SET jml_kembali = ?, sisa = ?, satuan2 = ?, satuan3 = ?, nilai_kembali = ? "
                                 "WHERE rowid = ?")
                      .arg(tabelBaris),
                  {b.jmlKembali, b.sisa, b.satuan3, b.satuan3, b.nilaiKembali ? QVariant(*b.nilaiKembali) : QVariant(),
                   rowid});
}

void kurangiSisaDokumen(Simpanan& s, Sisi sisi, const QString& nomor, const barang::Barang& item,
                        const QString& satuan, double jumlah)
{
    const QString tabelBaris = tabel(sisi).baris;
    QSqlQuery q = sql::jalankan(s.db(),
                                QStringLiteral("SELECT rowid, jumlah, satuan, satuan3, jml_kembali, sisa, konversi, "
                                               "nilai_kembali, harga_bersih FROM %1 WHERE nomor = ? AND kode = ? "
                                               "ORDER BY sisa <= 0, id, rowid")
                                    .arg(tabelBaris),
                                {nomor.trimmed(), item.kode});
    struct Baris {
        QVariant rowid;
        SisaBaris isi;
        double hargaBersih = 0;
    };
    QVector<Baris> daftar;
    while (sql::lanjut(q))
        daftar.append({q.value(0), bacaSisa(q, 1), q.value(8).toDouble()});
    q.finish();
    double tinggal = jumlah;
    double sisaSemula = 0;
    for (Baris& b : daftar) {
        if (angka::bulat2(tinggal) <= 0 || angka::bulat2(b.isi.sisa) <= 0)
            break;
        // The line's rest in the adjustment's unit, by the line's own box size.
        const barang::Barang satuanBaris = denganKonversiBaris(item, b.isi.konversi);
        const barang::Satuan u = barang::jenisSatuan(satuanBaris, satuan);
        const barang::Satuan hitung = barang::jenisSatuan(satuanBaris, b.isi.satuan3);
        double sisa = b.isi.sisa;
        if (u == barang::Satuan::Kecil && hitung == barang::Satuan::Besar)
            sisa *= satuanBaris.konversi;
        else if (u == barang::Satuan::Besar && hitung == barang::Satuan::Kecil)
            sisa /= satuanBaris.konversi;
        sisaSemula += sisa;
        const double ambil = std::min(sisa, tinggal);
        if (!retur_baris::ambil(b.isi, b.hargaBersih, item, satuan, ambil, false))
            continue;
        b.isi.sisa = std::max(0.0, b.isi.sisa);
        tinggal -= ambil;
        tulisSisa(s, tabelBaris, b.isi, b.rowid);
    }
    // Goods already returned cannot be corrected off the document as well.
    if (!daftar.isEmpty() && angka::bulat2(tinggal) > 0)
        throw dokumen::Ditolak(QStringLiteral("Barang %1 pada %2 tinggal %3 %4 yang belum diretur, tidak dapat "
                                              "dikurangi %5 %4 !")
                                   .arg(item.kode, nomor.trimmed(), angka::kuantitas(sisaSemula), satuan,
                                        angka::kuantitas(jumlah)));
}

namespace {

// The VAT returned goods `k` carry back when their lines' own is not known: the document's VAT in
// the proportion of the goods.
double ppnSebanding(const Dokumen& d, const Kembali& k, double sisaPpn)
{
    return std::min(angka::bagian(d.ppn, std::min(k.barang, d.nilaiBarang), d.nilaiBarang), sisaPpn);
}

}  // namespace

Beban bagiBeban(const Dokumen& d, const Kembali& k)
{
    Beban b;
    if (!d.ada || angka::bulat2(d.nilaiBarang) <= 0)
        return b;
    b.adaDokumen = true;
    b.sisaBiayaKirim = std::max(0.0, angka::bulat2(d.biayaKirim - d.kembaliBiayaKirim));
    b.sisaPpn = std::max(0.0, angka::bulat2(d.ppn - d.kembaliPpn));
    const double nilaiKembali = k.barang;
    if (angka::bulat2(nilaiKembali) <= 0)
        return b;
    if (angka::bulat2(nilaiKembali) >= angka::bulat2(d.sisaBarang)) {
        b.biayaKirim = b.sisaBiayaKirim;
        b.ppn = b.sisaPpn;
        return b;
    }
    // On whole cents: a share on a half cent comes out the same on the page and under the lock.
    const double kembali = std::min(nilaiKembali, d.nilaiBarang);
    b.biayaKirim = std::min(angka::bagian(d.biayaKirim, kembali, d.nilaiBarang), b.sisaBiayaKirim);
    b.ppn = k.ppn ? std::max(0.0, std::min(angka::bulat2(*k.ppn), b.sisaPpn)) : ppnSebanding(d, k, b.sisaPpn);
    return b;
}

Beban bebanRetur(const QSqlDatabase& db, Sisi sisi, const QString& nomor, const Kembali& k)
{
    return bagiBeban(bacaDokumen(db, sisi, nomor), k);
}

void periksaBeban(const Beban& beban, double biayaKirim, double ppn, const QString& namaDokumen)
{
    if (angka::sama(biayaKirim, beban.biayaKirim) && angka::sama(ppn, beban.ppn))
        return;
    throw dokumen::sudahBerubah(QStringLiteral("%1: biaya kirim dan PPN yang kembali dengan barang ini %2 dan %3, "
                                               "bukan %4 dan %5")
                                    .arg(namaDokumen, angka::standar(beban.biayaKirim), angka::standar(beban.ppn),
                                         angka::standar(biayaKirim), angka::standar(ppn)));
}

}  // namespace selvantar::retur_baris
