/*
 * Holds a worksheet in memory as rows of cells that grow as they are written. The writing and
 * formatting methods reach their cells through one private accessor that extends the grid, while
 * reading goes through a lookup that leaves it alone. Outline levels sit in a second list parallel
 * to the rows, so both must change length together. Subtotalling rebuilds everything below the
 * heading, so a data row may have another number afterwards.
 */
#include "platform/spreadsheet/lembar.h"

#include <algorithm>

#include "core/angka.h"

namespace selvantar::platform::lembar {

namespace {

const Sel& selKosong()
{
    static const Sel kosong;
    return kosong;
}

}  // namespace

bool Sel::kosong() const
{
    // The number format is not looked at: a cell with that alone counts as empty and the writer
    // skips it.
    return (nilai.isNull() || !nilai.isValid()) && rumus.isEmpty() && !warnaIsi.isValid() && !otomatis && !tebal &&
           huruf.isEmpty();
}

Lembar::Lembar(const QString& nama) : nama_(nama) {}

// The reference lasts only until a later call grows the same row or the sheet.
Sel& Lembar::ubah(int baris, int kolom)
{
    Q_ASSERT(baris >= 1 && kolom >= 1);
    // Each new row gets its level at once, which lets tingkatBaris and subtotal index both lists
    // by the same row.
    while (sel_.size() < baris) {
        sel_.append(QList<Sel>());
        tingkat_.append(0);
    }
    QList<Sel>& b = sel_[baris - 1];
    if (b.size() < kolom)
        b.resize(kolom);
    return b[kolom - 1];
}

void Lembar::tulis(int baris, int kolom, const QVariant& nilai)
{
    Sel& s = ubah(baris, kolom);
    s.nilai = nilai;
    // A formula left here would win over the new value, as the writer looks at it first.
    s.rumus.clear();
}

void Lembar::tulisAngka(int baris, int kolom, double nilai, const QString& format)
{
    tulis(baris, kolom, nilai);
    ubah(baris, kolom).formatAngka = format;
}

void Lembar::tulisTanggal(int baris, int kolom, const QDate& tanggal)
{
    tulis(baris, kolom, tanggal.isValid() ? QVariant(tanggal) : QVariant(QString()));
}

void Lembar::tulisTanggal(int baris, int kolom, const QString& tersimpan)
{
    const QDate tanggal = QDate::fromString(tersimpan.trimmed().left(10), Qt::ISODate);
    if (tanggal.isValid())
        tulisTanggal(baris, kolom, tanggal);
    else
        tulis(baris, kolom, tersimpan);
}

const Sel& Lembar::sel(int baris, int kolom) const
{
    if (baris < 1 || baris > sel_.size() || kolom < 1 || kolom > sel_[baris - 1].size())
        return selKosong();
    return sel_[baris - 1][kolom - 1];
}

void Lembar::setHuruf(int baris, int kolom, const QString& nama, bool tebal)
{
    Sel& s = ubah(baris, kolom);
    s.huruf = nama;
    s.tebal = tebal;
}

void Lembar::setTebal(int baris1, int kolom1, int baris2, int kolom2, bool tebal)
{
    for (int b = baris1; b <= baris2; ++b)
        for (int k = kolom1; k <= kolom2; ++k)
            ubah(b, k).tebal = tebal;
}

void Lembar::setWarnaIsi(int baris1, int kolom1, int baris2, int kolom2, const QColor& warna)
{
    for (int b = baris1; b <= baris2; ++b)
        for (int k = kolom1; k <= kolom2; ++k)
            ubah(b, k).warnaIsi = warna;
}

void Lembar::formatOtomatis(int baris1, int kolom1, int baris2, int kolom2)
{
    for (int b = baris1; b <= baris2; ++b)
        for (int k = kolom1; k <= kolom2; ++k)
            ubah(b, k).otomatis = true;
}

void Lembar::setLebarKolom(int kolom, double lebar) { lebar_.insert(kolom, lebar); }

double Lembar::lebarKolom(int kolom) const { return lebar_.value(kolom, -1); }

int Lembar::jumlahKolom() const
{
    int n = 0;
    for (const QList<Sel>& b : sel_)
        n = std::max(n, int(b.size()));
    return n;
}

int Lembar::tingkatBaris(int baris) const
{
    return baris >= 1 && baris <= tingkat_.size() ? tingkat_[baris - 1] : 0;
}

// The data rows are taken out and put back run by run. With heading row 2 and groups A, A, B in
// rows 3 to 5, the sheet ends as A, A, "A Total", B, "B Total" and "Grand Total" in rows 3 to 8.
// Only neighbouring equal values form a run, so unsorted rows can give a group several totals.
void Lembar::subtotal(int barisJudul, int kolomGrup, const QList<int>& kolomJumlah)
{
    const int awalData = barisJudul + 1;
    if (awalData > sel_.size())
        return;
    const QList<QList<Sel>> data = sel_.mid(awalData - 1);
    sel_.resize(barisJudul);
    tingkat_.resize(barisJudul);

    auto tulisJumlah = [&](int barisTotal, const QString& label, int dari, int sampai, const QList<double>& jumlah) {
        Sel& judul = ubah(barisTotal, kolomGrup);
        judul.nilai = label;
        judul.tebal = true;
        for (int i = 0; i < kolomJumlah.size(); ++i) {
            const int k = kolomJumlah[i];
            Sel& s = ubah(barisTotal, k);
            s.nilai = jumlah[i];
            s.tebal = true;
            s.rumus = QStringLiteral("SUBTOTAL(9,%1%2:%1%3)").arg(hurufKolom(k)).arg(dari).arg(sampai);
            // The total reads like the column above it.
            s.formatAngka = sel(sampai, k).formatAngka;
        }
        tingkat_[barisTotal - 1] = 1;
    };

    QList<double> semua(kolomJumlah.size(), 0.0);
    int i = 0;
    while (i < data.size()) {
        const auto nilaiGrup = [&](int r) {
            // Compared as text; a row too short to reach the group column counts as having an
            // empty one.
            return kolomGrup <= data[r].size() ? data[r][kolomGrup - 1].nilai.toString() : QString();
        };
        const QString grup = nilaiGrup(i);
        const int dari = int(sel_.size()) + 1;
        QList<double> jumlah(kolomJumlah.size(), 0.0);
        for (; i < data.size() && nilaiGrup(i) == grup; ++i) {
            sel_.append(data[i]);
            tingkat_.append(2);
            for (int j = 0; j < kolomJumlah.size(); ++j) {
                const int k = kolomJumlah[j];
                if (k <= data[i].size() && angka::adalahAngka(data[i][k - 1].nilai))
                    jumlah[j] += data[i][k - 1].nilai.toDouble();
            }
        }
        const int sampai = int(sel_.size());
        tulisJumlah(sampai + 1, grup + QStringLiteral(" Total"), dari, sampai, jumlah);
        for (int j = 0; j < jumlah.size(); ++j)
            semua[j] += jumlah[j];
    }
    const int akhir = int(sel_.size());
    // The range takes in the group totals too, but SUBTOTAL skips cells that are themselves
    // SUBTOTALs, so nothing is counted twice.
    tulisJumlah(akhir + 1, QStringLiteral("Grand Total"), awalData, akhir, semua);
    // Undoes the level 1 the helper just gave this row, index akhir being row akhir + 1.
    tingkat_[akhir] = 0;
}

QString hurufKolom(int kolom)
{
    QString hasil;
    while (kolom > 0) {
        // There is no zero digit, hence the - 1: 28 leaves 1, "B", and then 1 leaves 0, "A", so
        // "AB". A column of 0 or less gives an empty text.
        const int sisa = (kolom - 1) % 26;
        hasil.prepend(QChar(u'A' + sisa));
        kolom = (kolom - 1) / 26;
    }
    return hasil;
}

}  // namespace selvantar::platform::lembar
