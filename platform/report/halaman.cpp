/*
 * Answers questions about the texts of laid-out pages: one page's texts in reading order, those of
 * a named element, or whether an exact text is there; the document joins its pages' answers in
 * page order.
 */
#include "platform/report/halaman.h"

#include <algorithm>

namespace selvantar::platform::laporan {

QStringList Halaman::semuaTeks() const
{
    QList<const TeksHalaman*> urut;
    urut.reserve(teks.size());
    for (const TeksHalaman& t : teks)
        urut.append(&t);
    // Tops compare exactly, so a text even slightly lower follows the whole row above it; texts
    // with the same corner keep their layout order.
    std::stable_sort(urut.begin(), urut.end(), [](const TeksHalaman* a, const TeksHalaman* b) {
        if (a->kotak.top() != b->kotak.top())
            return a->kotak.top() < b->kotak.top();
        return a->kotak.left() < b->kotak.left();
    });
    QStringList hasil;
    for (const TeksHalaman* t : urut)
        hasil << t->isi;
    return hasil;
}

QStringList Halaman::teksDari(const QString& elemen) const
{
    QStringList hasil;
    for (const TeksHalaman& t : teks)
        if (t.nama.compare(elemen, Qt::CaseInsensitive) == 0)
            hasil << t.isi;
    return hasil;
}

bool Halaman::ada(const QString& isi) const
{
    return std::any_of(teks.cbegin(), teks.cend(), [&](const TeksHalaman& t) { return t.isi == isi; });
}

QStringList Dokumen::teksDari(const QString& elemen) const
{
    QStringList hasil;
    for (const Halaman& h : halaman)
        hasil << h.teksDari(elemen);
    return hasil;
}

}  // namespace selvantar::platform::laporan
