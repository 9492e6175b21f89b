#include "sales/total_jual.h"

#include "core/angka.h"
#include "core/dokumen.h"

namespace selvantar::total_jual {
namespace {

double n(const QString& teks) { return angka::baca(teks); }
QString s(double nilai) { return angka::standar(nilai); }

// A freight or VAT amount after the goods total changed: its percentage of the new total when a
// percentage is set; with none set (0, or not a number) the amount the user typed stays.
QString ikutPersen(const QString& jumlah, double barang, const QString& persen)
{
    bool ok = false;
    const double p = angka::baca(persen, &ok);
    return ok && !angka::sama(p, 0) ? s(barang * p / 100) : jumlah;
}

QString sisaFaktur(const Faktur& f) { return s(dokumen::sisaSetelahUangMuka(n(f.totals), n(f.bayar), n(f.uangMuka))); }

void totalsFaktur(Faktur& f)
{
    f.totals = s(n(f.total) + n(f.biaya) + n(f.ppn));
    f.sisa = sisaFaktur(f);
}

void totalsRetur(Retur& r)
{
    r.totals = s(n(r.total) + n(r.biaya) + n(r.ppn));
    r.sisa = s(n(r.totals) - n(r.bayar));
}

}  // namespace

double jumlahKolom(const QStringList& teks)
{
    double jumlah = 0;
    for (const QString& t : teks)
        jumlah += n(t);
    return jumlah;
}

QString rapikan(const QString& teks)
{
    return teks.trimmed().isEmpty() ? QStringLiteral("0") : s(n(teks));
}

void htotal(Faktur& f, double barang, double barangKenaPpn)
{
    const QString baru = s(barang);
    const QString kena = s(barangKenaPpn);
    if (baru != f.total || kena != f.kenaPpn)
        f.ppn = ikutPersen(f.ppn, barangKenaPpn, f.persenPpn);
    if (baru != f.total)
        f.biaya = ikutPersen(f.biaya, barang, f.persenBiaya);
    f.total = baru;
    f.kenaPpn = kena;
    totalsFaktur(f);
}

void ketikBiayaPpn(Faktur& f)
{
    f.biaya = rapikan(f.biaya);
    f.ppn = rapikan(f.ppn);
    totalsFaktur(f);
}

void ketikBayar(Faktur& f)
{
    f.bayar = rapikan(f.bayar);
    f.sisa = sisaFaktur(f);
}

void htotalo(Order& o, double barang)
{
    o.total = s(barang);
    hitungSisaOrder(o);
}

void hitungSisaOrder(Order& o)
{
    o.totals = s(n(o.total) + n(o.biaya));
    const double kurang = o.kurangTampil ? n(o.kurang) : 0;
    o.sisa = s(n(o.totals) - kurang - n(o.uangMuka));
}

void htotalr(Retur& r, double barang)
{
    r.total = s(barang);
    totalsRetur(r);
}

void ketikBiayaPpnRetur(Retur& r)
{
    r.biaya = rapikan(r.biaya);
    r.ppn = rapikan(r.ppn);
    totalsRetur(r);
}

bool ketikBayarRetur(Retur& r)
{
    r.bayar = rapikan(r.bayar);
    const double sisa = n(r.totals) - n(r.bayar);
    if (angka::bulat2(sisa) < 0) {
        r.bayar = QStringLiteral("0");
        r.sisa = r.totals;
        return false;
    }
    r.sisa = s(sisa);
    return true;
}

bool adaSisaRetur(const Retur& r) { return angka::bulat2(n(r.sisa)) != 0.0; }

}  // namespace selvantar::total_jual
