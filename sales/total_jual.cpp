/*
 * Recomputes the amount texts of the invoice, order and return pages, parsing the stored texts and
 * writing formatted ones back. Goods, freight and tax feed the grand total and that feeds the
 * rest, so a rule that changes an earlier amount ends by running the later steps. State lives only
 * in the struct passed in.
 */
#include "sales/total_jual.h"

#include "core/angka.h"
#include "core/dokumen.h"

namespace selvantar::total_jual {
namespace {

double n(const QString& teks) { return angka::baca(teks); }
QString s(double nilai) { return angka::standar(nilai); }

QString sisaFaktur(const Faktur& f) { return s(dokumen::sisaSetelahUangMuka(n(f.totals), n(f.bayar), n(f.uangMuka))); }

void totalsFaktur(Faktur& f)
{
    f.totals = s(n(f.total) + n(f.biaya) + n(f.ppn));
    // Reads totals back as text, so totals must already be written.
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
    // Starts from the previous total and kenaPpn, against which ikutBarang can tell whether the
    // goods changed; the percentages are not copied back.
    dokumen::BiayaPpn b{f.total, f.kenaPpn, f.persenBiaya, f.biaya, f.persenPpn, f.ppn};
    dokumen::ikutBarang(b, barang, barangKenaPpn);
    f.total = b.total;
    f.kenaPpn = b.kenaPpn;
    f.biaya = b.biaya;
    f.ppn = b.ppn;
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
    // A hidden box counts as 0 whatever text it holds: totals 100, kurang 30, uangMuka 20 leave 50
    // when shown, 80 when hidden.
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
    // Rounding first keeps a tiny negative floating-point residue from refusing a full refund.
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
