#include "core/angka.h"

#include <cmath>
#include <QLocale>
#include <QRegularExpression>

#include "core/galat.h"

namespace selvantar::angka {

QString standar(double nilai)
{
    static const QLocale c = [] {
        QLocale l(QLocale::C);
        l.setNumberOptions(QLocale::DefaultNumberOptions);  // C omits grouping unless told
        return l;
    }();
    QString teks = c.toString(bulat2(nilai), 'f', 2);  // C locale: "," groups, "." decimals
    if (teks == QLatin1String("-0.00"))
        teks = QStringLiteral("0.00");
    return teks;
}

double baca(const QString& teks, bool* ok)
{
    QString bersih = teks.trimmed();
    bersih.remove(QLatin1Char(','));
    if (bersih.isEmpty()) {
        if (ok)
            *ok = true;
        return 0.0;
    }
    bool baik = false;
    const double nilai = bersih.toDouble(&baik);
    if (ok)
        *ok = baik;
    return baik ? nilai : 0.0;
}

namespace {

// An amount's text without its "Rp" and sign, split into its whole part (separators removed)
// and its decimals; false when it has none of the accepted forms.
bool uraiJumlah(const QString& teks, bool* negatif, QString* utuh)
{
    static const QRegularExpression depan(QStringLiteral("^(-?)\\s*(?:[Rr][Pp]\\s*(-?))?\\s*(.*)$"));
    static const QRegularExpression bentuk[] = {
        QRegularExpression(QStringLiteral("^([0-9]+)$")),                                  // 1500000
        QRegularExpression(QStringLiteral("^([0-9]*)\\.([0-9]{1,2})$")),                   // 1500000.50, .5
        QRegularExpression(QStringLiteral("^([0-9]+),([0-9]{1,2})$")),                     // 15,50
        QRegularExpression(QStringLiteral("^([1-9][0-9]{0,2}(?:\\.[0-9]{3})+)(?:,([0-9]{1,2}))?$")),  // 1.500.000,50
        QRegularExpression(QStringLiteral("^([1-9][0-9]{0,2}(?:,[0-9]{3})+)(?:\\.([0-9]{1,2}))?$")),  // 1,500,000.50
    };
    const QRegularExpressionMatch m = depan.match(teks.trimmed());
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(2).isEmpty()))
        return false;
    const QString badan = m.captured(3);
    for (const QRegularExpression& b : bentuk) {
        const QRegularExpressionMatch c = b.match(badan);
        if (!c.hasMatch() || (c.captured(1).isEmpty() && c.captured(2).isEmpty()))
            continue;
        *negatif = !m.captured(1).isEmpty() || !m.captured(2).isEmpty();
        QString angka = c.captured(1);
        angka.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        if (angka.isEmpty())
            angka = QStringLiteral("0");
        if (!c.captured(2).isEmpty())
            angka += QLatin1Char('.') + c.captured(2);
        *utuh = angka;
        return true;
    }
    return false;
}

}  // namespace

double bacaJumlah(const QString& teks, bool* ok)
{
    if (ok)
        *ok = false;
    if (teks.trimmed().isEmpty()) {
        if (ok)
            *ok = true;
        return 0.0;
    }
    bool negatif = false;
    QString angka;
    if (!uraiJumlah(teks, &negatif, &angka))
        return 0.0;
    bool baik = false;
    const double nilai = angka.toDouble(&baik);
    if (!baik)
        return 0.0;
    if (ok)
        *ok = true;
    return negatif ? -nilai : nilai;
}

bool awalJumlah(const QString& teks)
{
    // Every start of an accepted form becomes one with at most three more digits or "p0".
    bool negatif = false;
    QString angka;
    for (const char* lanjut : {"", "0", "00", "000", "p0"})
        if (uraiJumlah(teks + QLatin1String(lanjut), &negatif, &angka))
            return true;
    return teks.trimmed().isEmpty();
}

QString ringkas(double nilai, int desimal)
{
    QString teks = QString::number(nilai, 'f', desimal);
    while (teks.endsWith(QLatin1Char('0')))
        teks.chop(1);
    if (teks.endsWith(QLatin1Char('.')))
        teks.chop(1);
    return teks == QLatin1String("-0") ? QStringLiteral("0") : teks;
}

double bulat2(double nilai) { return std::round(nilai * 100.0) / 100.0; }

double Round(double nilai, int digit)
{
    const double skala = std::pow(10.0, digit);
    return std::floor(nilai * skala + 0.5) / skala;
}

bool sama(double a, double b) { return std::llround(a * 100.0) == std::llround(b * 100.0); }

bool dalamBatas(double nilai)
{
    // Cents as a whole number, once the value is known to fit one.
    constexpr long long batasSen = 99999999999999LL;
    return std::isfinite(nilai) && std::abs(nilai) < 1e13 && std::llround(std::abs(nilai) * 100.0) <= batasSen;
}

QString pesanTerlaluBesar()
{
    return QStringLiteral("Nilai terlalu besar !\nNilai paling besar yang dapat diisi adalah %1.").arg(standar(batasJumlah));
}

void periksaBatas(std::initializer_list<double> nilai)
{
    for (const double n : nilai)
        if (!dalamBatas(n))
            throw GalatData(pesanTerlaluBesar());
}

bool adalahAngka(const QVariant& nilai)
{
    switch (nilai.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

}  // namespace selvantar::angka
