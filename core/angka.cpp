#include "core/angka.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <string_view>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include "core/galat.h"

namespace selvantar::angka {

namespace {

std::atomic<GayaAngka> gayaDipakai{GayaAngka::Indonesia};

// Where the choice is kept: the user's own settings of this program, beside the main window's
// size and place.
const char* const kunciGaya = "Angka/gaya";
QString teksGaya(GayaAngka g) { return g == GayaAngka::Inggris ? QStringLiteral("inggris") : QStringLiteral("indonesia"); }

GayaAngka lain(GayaAngka g) { return g == GayaAngka::Indonesia ? GayaAngka::Inggris : GayaAngka::Indonesia; }

// A number shown in style `g`: digits grouped by threes with its separator or not grouped, and
// any number of decimals after its mark. False when the text has another form. With `ketat`
// a grouped number starts with 1 to 9 ("0.125" is no thousands) and a decimal mark may end the
// text ("2," is two): how a quantity is typed.
bool bacaDalamGaya(const QString& teks, GayaAngka g, double* nilai, bool ketat = false)
{
    static const QRegularExpression pola[] = {
        // Indonesia, then Inggris; each loose, then strict.
        QRegularExpression(QStringLiteral("^([-+]?)([0-9]{1,3}(?:\\.[0-9]{3})+|[0-9]*)(?:,([0-9]+))?$")),
        QRegularExpression(QStringLiteral("^([-+]?)([0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]+))?$")),
        QRegularExpression(QStringLiteral("^(-?)([1-9][0-9]{0,2}(?:\\.[0-9]{3})+|[0-9]*)(?:,([0-9]*))?$")),
        QRegularExpression(QStringLiteral("^(-?)([1-9][0-9]{0,2}(?:,[0-9]{3})+|[0-9]*)(?:\\.([0-9]*))?$")),
    };
    const QRegularExpressionMatch m = pola[(g == GayaAngka::Indonesia ? 0 : 1) + (ketat ? 2 : 0)].match(teks);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    QString utuh = m.captured(2);
    utuh.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    const QString mesin = m.captured(1) + (utuh.isEmpty() ? QStringLiteral("0") : utuh) + QLatin1Char('.') +
                          (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3));
    bool ok = false;
    *nilai = mesin.toDouble(&ok);
    return ok;
}

// Plain text with "." as its decimal point, as QString reads it.
double bacaMesin(const QString& bersih, bool* ok)
{
    bool baik = false;
    const double nilai = bersih.toDouble(&baik);
    if (ok)
        *ok = baik;
    return baik ? nilai : 0.0;
}

}  // namespace

GayaAngka gaya() { return gayaDipakai.load(std::memory_order_relaxed); }
void aturGaya(GayaAngka g) { gayaDipakai.store(g, std::memory_order_relaxed); }

GayaAngka gayaTersimpan()
{
    const QSettings simpanan(QStringLiteral("Selvantar"), QCoreApplication::applicationName());
    return simpanan.value(QLatin1String(kunciGaya)).toString() == teksGaya(GayaAngka::Inggris) ? GayaAngka::Inggris
                                                                                                : GayaAngka::Indonesia;
}

void simpanGaya(GayaAngka g)
{
    QSettings(QStringLiteral("Selvantar"), QCoreApplication::applicationName()).setValue(QLatin1String(kunciGaya), teksGaya(g));
    aturGaya(g);
}

QChar tandaDesimal() { return gaya() == GayaAngka::Indonesia ? QLatin1Char(',') : QLatin1Char('.'); }
QChar tandaRibuan() { return gaya() == GayaAngka::Indonesia ? QLatin1Char('.') : QLatin1Char(','); }

QString keGaya(QString teks)
{
    if (gaya() == GayaAngka::Inggris)
        return teks;
    for (QChar& c : teks) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return teks;
}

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
    return keGaya(teks);
}

double baca(const QString& teks, bool* ok)
{
    QString bersih = teks.trimmed();
    if (bersih.isEmpty()) {
        if (ok)
            *ok = true;
        return 0.0;
    }
    double nilai = 0.0;
    for (const GayaAngka g : {gaya(), lain(gaya())}) {
        if (bacaDalamGaya(bersih, g, &nilai)) {
            if (ok)
                *ok = true;
            return nilai;
        }
    }
    // What the reader took before there were styles ("1,2345.5", "1e5").
    bersih.remove(QLatin1Char(','));
    return bacaMesin(bersih, ok);
}

double bacaKuantitas(const QString& teks, bool* ok)
{
    const QString bersih = teks.trimmed();
    double nilai = 0.0;
    bool terbaca = bersih.isEmpty();
    // The style in use decides a text both would read ("1.000", "1,250"); a text only the other
    // style reads ("2.5" in the Indonesian one, where a dot groups exactly three digits) means
    // what it can only mean.
    for (const GayaAngka g : {gaya(), lain(gaya())})
        if (!terbaca && bacaDalamGaya(bersih, g, &nilai, true))
            terbaca = true;
    if (ok)
        *ok = terbaca;
    return terbaca ? nilai : 0.0;
}

bool awalKuantitas(const QString& teks)
{
    // Every start of a quantity becomes one with at most three more digits.
    bool ok = false;
    for (const char* lanjut : {"", "0", "00", "000"}) {
        bacaKuantitas(teks + QLatin1String(lanjut), &ok);
        if (ok)
            return true;
    }
    return false;
}

QString pesanKuantitasTidakTerbaca(const QString& teks)
{
    const QString contoh = gaya() == GayaAngka::Indonesia
                               ? QStringLiteral("titik sebagai pemisah ribuan dan koma sebagai tanda desimal, misalnya "
                                                "1.000 atau 2,5")
                               : QStringLiteral("koma sebagai pemisah ribuan dan titik sebagai tanda desimal, misalnya "
                                                "1,000 atau 2.5");
    // A quantity cell left empty has no text to name.
    if (teks.trimmed().isEmpty())
        return QStringLiteral("Jumlah belum diisi !\nKetik jumlah dengan %1.").arg(contoh);
    return QStringLiteral("Jumlah \"%1\" tidak dapat dibaca !\nKetik jumlah dengan %2.").arg(teks.trimmed(), contoh);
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

QString ringkas(double nilai, int desimal) { return keGaya(polos(nilai, desimal)); }

QString kuantitas(double nilai, int digit) { return keGaya(QString::number(nilai, 'g', digit)); }

QString polos(double nilai, int desimal)
{
    QString teks = QString::number(nilai, 'f', desimal);
    while (teks.endsWith(QLatin1Char('0')))
        teks.chop(1);
    if (teks.endsWith(QLatin1Char('.')))
        teks.chop(1);
    return teks == QLatin1String("-0") ? QStringLiteral("0") : teks;
}

long long sen(double nilai)
{
    if (!std::isfinite(nilai) || std::abs(nilai) >= 1e15)
        return std::llround(std::clamp(nilai, -9e16, 9e16) * 100.0);
    // Far below half a cent: 0, and a leftover like 1e-300 of a subtraction would not fit the
    // fixed-point text below.
    if (std::abs(nilai) < 0.001)
        return 0;
    // The shortest text that reads back as this double is the decimal value the amount was
    // typed or stored as ("0.145", where the double itself lies a little below it).
    char teks[64];
    const auto hasil = std::to_chars(teks, teks + sizeof teks, std::abs(nilai), std::chars_format::fixed);
    if (hasil.ec != std::errc())
        return std::llround(nilai * 100.0);
    const std::string_view digit(teks, hasil.ptr - teks);
    long long sen = 0;
    int desimal = -1;  // digits read after the point
    bool naik = false;
    for (const char c : digit) {
        if (c == '.') {
            desimal = 0;
            continue;
        }
        if (desimal == 2) {
            naik = c >= '5';
            break;
        }
        sen = sen * 10 + (c - '0');
        if (desimal >= 0)
            ++desimal;
    }
    for (desimal = std::max(desimal, 0); desimal < 2; ++desimal)
        sen *= 10;
    if (naik)
        ++sen;
    return nilai < 0 ? -sen : sen;
}

double bulat2(double nilai)
{
    if (!std::isfinite(nilai))
        return nilai;
    return double(sen(nilai)) / 100.0;
}

double bagian(double nilai, double dari, double semua)
{
    const __int128 penyebut = sen(semua);
    if (penyebut == 0)
        return 0;
    __int128 pembilang = __int128(sen(nilai)) * sen(dari);
    // Half away from zero on the exact quotient.
    const bool negatif = (pembilang < 0) != (penyebut < 0);
    const __int128 p = pembilang < 0 ? -pembilang : pembilang;
    const __int128 q = penyebut < 0 ? -penyebut : penyebut;
    __int128 hasil = (2 * p + q) / (2 * q);
    return double(negatif ? -hasil : hasil) / 100.0;
}

double Round(double nilai, int digit)
{
    const double skala = std::pow(10.0, digit);
    return std::floor(nilai * skala + 0.5) / skala;
}

bool sama(double a, double b) { return sen(a) == sen(b); }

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
