/*
 * Turns values into printed text by a pattern that is parsed once and then applied as often as
 * needed. The constructor of Format recognises a few named patterns, sorts the rest into number or
 * date patterns, and parses them into sections or pieces; a pattern it can't use ends in a
 * GalatLaporan there, not at printing. terapkan() then reads the value as a number or a date, as
 * the parsed kind asks, and falls back to plain text when the value doesn't fit. Copies of a
 * Format share one parsed result, which nothing here changes after construction.
 */
#include "platform/report/format.h"

#include <cmath>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>

#include "core/angka.h"
#include "platform/report/galat_laporan.h"

namespace selvantar::platform::laporan {

namespace {

// Indexed by month minus one, so callers check the range 1 to 12 first. The texts are read with
// fromLatin1, so a name added here must stay within Latin-1.
const char* const kBulan[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                              "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
const char* const kBulanPendek[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                    "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};

// Takes the whole pattern for the message, also when only one section of it is at fault. It
// doesn't return, so the parsers carry on after a check without handling the failed case.
[[noreturn]] void salah(const QString& pola, const QString& alasan)
{
    throw GalatLaporan(QStringLiteral("Format \"%1\" tidak dapat dipakai: %2.").arg(pola, alasan));
}

// One section of a number format: literal text before and after the digits.
struct BagianAngka {
    QString depan;
    QString belakang;
    int minBulat = 0;    // zeros before the point: digits always shown
    // Holds the position of the last zero after the point, not a count of zeros: "0.0#" gives 1
    // with a maksDesimal of 2, while "0.#0" gives 2.
    int minDesimal = 0;  // zeros after the point
    int maksDesimal = 0; // zeros and hashes after the point
    bool kelompok = false;
    // Also set by a point alone. While false, the section prints its literal text without the
    // number.
    bool adaDigit = false;
};

// One piece of a date format: a field (d, m, y, h, n, s with its length) or literal text.
struct PotonganTanggal {
    // Holds the field after "mm" has been resolved, so minutes are stored as 'n' and 'm' means a
    // month.
    QChar jenis;  // 0 for literal text
    int panjang = 0;
    QString teks;
};

enum class Jenis { Polos, Standar, Angka, Tanggal };

// Splits on ';' outside quotes and escapes.
QStringList pisahBagian(const QString& pola)
{
    QStringList hasil{QString()};
    bool kutip = false;
    for (int i = 0; i < pola.size(); ++i) {
        const QChar c = pola[i];
        if (c == QLatin1Char('"'))
            kutip = !kutip;
        // The escaped character is copied together with its backslash, so "\;" doesn't split and
        // "\"" doesn't open a quote. Inside quotes a backslash is ordinary text, as it is for
        // bacaBagianAngka().
        if (!kutip && c == QLatin1Char('\\') && i + 1 < pola.size()) {
            hasil.last() += c;
            hasil.last() += pola[++i];
            continue;
        }
        if (!kutip && c == QLatin1Char(';'))
            hasil.append(QString());
        else
            hasil.last() += c;
    }
    return hasil;
}

// Walks the section once in three states: before the digits, in the digits, and after them. For
// "#,##0.00 kg" it yields kelompok true, minBulat 1, minDesimal and maksDesimal 2, and " kg" in
// belakang. `pola` serves the error text only.
BagianAngka bacaBagianAngka(const QString& pola, const QString& bagian)
{
    BagianAngka b;
    bool titik = false;
    bool selesaiDigit = false;
    for (int i = 0; i < bagian.size(); ++i) {
        const QChar c = bagian[i];
        QString literal;
        if (c == QLatin1Char('"')) {
            const int tutup = bagian.indexOf(QLatin1Char('"'), i + 1);
            if (tutup < 0)
                salah(pola, QStringLiteral("tanda kutip tidak ditutup"));
            literal = bagian.mid(i + 1, tutup - i - 1);
            i = tutup;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < bagian.size())
                literal = bagian[++i];
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            // A number is written as one block between depan and belakang, so a pattern such as
            // "0-0" has no place to keep its middle text and is refused.
            if (selesaiDigit)
                salah(pola, QStringLiteral("teks di tengah angka"));
            b.adaDigit = true;
            if (titik) {
                ++b.maksDesimal;
                if (c == QLatin1Char('0'))
                    b.minDesimal = b.maksDesimal;
            } else if (c == QLatin1Char('0')) {
                ++b.minBulat;
            }
            continue;
        } else if (c == QLatin1Char(',') && b.adaDigit && !titik && !selesaiDigit) {
            b.kelompok = true;
            continue;
        } else if (c == QLatin1Char('.') && !titik && !selesaiDigit) {
            titik = true;
            b.adaDigit = true;
            continue;
        } else if (c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('%')) {
            salah(pola, QStringLiteral("\"%1\" tidak didukung dalam format angka").arg(c));
        } else {
            literal = c;
        }
        // The first literal after a placeholder ends the digits for good; a later '#' or '0' then
        // fails the check above.
        if (b.adaDigit) {
            selesaiDigit = true;
            b.belakang += literal;
        } else {
            b.depan += literal;
        }
    }
    return b;
}

QList<PotonganTanggal> bacaTanggal(const QString& pola)
{
    QList<PotonganTanggal> hasil;
    // Joins neighbouring literal characters into one piece, so "dd/mm" has three pieces and
    // terapkan() loops over few of them.
    auto tambahTeks = [&hasil](const QString& t) {
        if (!hasil.isEmpty() && hasil.last().jenis.isNull())
            hasil.last().teks += t;
        else
            hasil.append({QChar(), 0, t});
    };
    QChar jamTerakhir;  // 'h' when the last field was an hour: "mm" then means minutes
    for (int i = 0; i < pola.size(); ++i) {
        const QChar c = pola[i];
        const QChar k = c.toLower();
        if (c == QLatin1Char('"')) {
            const int tutup = pola.indexOf(QLatin1Char('"'), i + 1);
            if (tutup < 0)
                salah(pola, QStringLiteral("tanda kutip tidak ditutup"));
            tambahTeks(pola.mid(i + 1, tutup - i - 1));
            i = tutup;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < pola.size())
                tambahTeks(pola[++i]);
        } else if (QStringLiteral("dmyhns").contains(k)) {
            // A run of the same letter, in either case, is one field, so "yyyymmdd" splits into
            // three fields without separators.
            int n = 1;
            while (i + n < pola.size() && pola[i + n].toLower() == k)
                ++n;
            i += n - 1;
            QChar jenis = k;
            // Literal text in between doesn't clear jamTerakhir: "hh:mm" reads as hours and
            // minutes, "dd/mm" as day and month. Three or four letters stay a month name even
            // after an hour.
            if (k == QLatin1Char('m') && n <= 2 && jamTerakhir == QLatin1Char('h'))
                jenis = QLatin1Char('n');
            const bool sah = (jenis == QLatin1Char('d') && n <= 2) || (jenis == QLatin1Char('m') && n <= 4) ||
                             (jenis == QLatin1Char('y') && (n == 2 || n == 4)) ||
                             (QStringLiteral("hns").contains(jenis) && n <= 2);
            if (!sah)
                salah(pola, QStringLiteral("\"%1\" tidak dikenal dalam format tanggal").arg(QString(n, c)));
            hasil.append({jenis, n, QString()});
            // Stores the resolved field, so after "hh:mm" a further "mm" is a month again.
            jamTerakhir = jenis;
        } else if (c.isLetter() || c == QLatin1Char('#') || c == QLatin1Char('0')) {
            salah(pola, QStringLiteral("\"%1\" tidak dikenal dalam format tanggal").arg(c));
        } else {
            tambahTeks(c);
        }
    }
    return hasil;
}

// Whether the format (outside quotes) uses digit placeholders or date letters.
void kenali(const QString& pola, bool* angka, bool* tanggal)
{
    *angka = *tanggal = false;
    // An unclosed quote is not reported here; the rest of the pattern is skipped and the parser
    // chosen afterwards raises the error. Unquoted text counts too: in "0 pcs" the 's' is a date
    // letter, so the constructor finds digits and date mixed.
    bool kutip = false;
    for (int i = 0; i < pola.size(); ++i) {
        const QChar c = pola[i];
        if (c == QLatin1Char('"'))
            kutip = !kutip;
        else if (kutip)
            continue;
        else if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('#') || c == QLatin1Char('0'))
            *angka = true;
        else if (QStringLiteral("dmyhnsDMYHNS").contains(c))
            *tanggal = true;
    }
}

// The date of the first ten characters of `t` as yyyy-MM-dd. Dates come as plain digits almost
// always (this runs for every printed field), and those are read here directly.
QDate tanggalIso(const QString& t)
{
    // The caller must have checked that there are ten characters with dashes at positions 4 and 7;
    // the loop indexes without testing and skips those two.
    int angka[8];
    int k = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        angka[k++] = c - u'0';
    }
    const int tahun = angka[0] * 1000 + angka[1] * 100 + angka[2] * 10 + angka[3];
    return QDate(tahun, angka[4] * 10 + angka[5], angka[6] * 10 + angka[7]);  // invalid when no such day
}

// Accepts a date, a date with time, or text starting with yyyy-MM-dd; numbers are not taken as
// dates. The outputs hold a usable result only when it returns true. `adaJam` tells whether the
// time differs from midnight, so a timestamp at exactly 00:00:00 counts as a bare date.
bool keTanggal(const QVariant& v, QDateTime* hasil, bool* adaJam)
{
    if (v.typeId() == QMetaType::QDate) {
        *hasil = QDateTime(v.toDate(), QTime(0, 0));
        *adaJam = false;
        return v.toDate().isValid();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        *hasil = v.toDateTime();
        *adaJam = hasil->time() != QTime(0, 0);
        return hasil->isValid();
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString t = v.toString().trimmed();
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return false;
    const QDate d = tanggalIso(t);
    if (!d.isValid())
        return false;
    QTime j(0, 0);
    *adaJam = false;
    // Only the start of the time is read: "2024-03-05T10:20:30.123" gives 10:20:30, and a zone
    // suffix is dropped without converting. Text with no readable time, such as "2024-03-05 abc",
    // is no date at all and prints as it stands.
    if (t.size() > 10) {
        if (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T'))
            return false;
        const QString sisa = t.mid(11);
        j = QTime::fromString(sisa.left(8), QStringLiteral("HH:mm:ss"));
        if (!j.isValid())
            j = QTime::fromString(sisa.left(5), QStringLiteral("HH:mm"));
        if (!j.isValid())
            return false;
        *adaJam = j != QTime(0, 0);
    }
    *hasil = QDateTime(d, j);
    return true;
}

QString dua(int n)
{
    // Numbers outside two digits take the general route, since the direct one below can build
    // exactly two characters.
    if (n < 0 || n > 99)
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QChar c[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(c, 2);
}

// The fallback for every kind of format when the value doesn't fit it. Dates are tried first, so
// text in ISO form also prints as dd/MM/yyyy.
QString teksPolos(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    QDateTime w;
    bool adaJam = false;
    if (keTanggal(v, &w, &adaJam)) {
        QString t = w.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (adaJam)
            t += w.time().toString(QStringLiteral(" HH:mm:ss"));
        return t;
    }
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole numbers print without a point or exponent. The finite and 1e15 tests come before
        // the cast, which is undefined for values a qint64 can't hold.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3, not
        // 0.30000000000000004.
        return angka::keGaya(QString::number(d, 'g', 15));
    }
    default:
        return v.toString();
    }
}

// Expects digits only; the sign and decimals are added by the callers. A separator goes in
// wherever the digits left are a multiple of three: for "1234567" before index 1 (six left) and
// index 4 (three left).
QString kelompokkan(const QString& digit)
{
    QString hasil;
    const int n = digit.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            hasil += angka::tandaRibuan();
        hasil += digit[i];
    }
    return hasil;
}

// |nilai| in one section, rounded half away from zero.
QString tulisAngka(const BagianAngka& b, double mutlak)
{
    if (!b.adaDigit)
        return b.depan + b.belakang;
    // For 1234.5 in "#,##0.00" the scale is 100, the text "1234.50", split into "1234" and "50";
    // the whole part is then grouped and joined with the style's decimal mark.
    const double skala = std::pow(10.0, b.maksDesimal);
    const double bulat = std::round(mutlak * skala) / skala;
    const QString t = QString::number(bulat, 'f', b.maksDesimal);
    const int titik = t.indexOf(QLatin1Char('.'));
    QString bulatan = titik < 0 ? t : t.left(titik);
    QString desimal = titik < 0 ? QString() : t.mid(titik + 1);
    // Drops only zeros that a '#' stands for: 1.5 in "0.0#" is first "1.50", then "1.5", while 1
    // keeps one zero as "1.0".
    while (desimal.size() > b.minDesimal && desimal.endsWith(QLatin1Char('0')))
        desimal.chop(1);
    // Without a '0' before the point, a zero whole part is left out: 0.5 in "#.##" has only its
    // decimals, and 0 in "#,###" leaves no digits.
    if (bulatan == QLatin1String("0") && b.minBulat == 0)
        bulatan.clear();
    // Padding comes before grouping, so the added zeros get separators too. With "000" the number
    // 7 becomes "007".
    while (bulatan.size() < b.minBulat)
        bulatan.prepend(QLatin1Char('0'));
    if (b.kelompok)
        bulatan = kelompokkan(bulatan);
    QString hasil = b.depan + bulatan;
    if (!desimal.isEmpty())
        hasil += angka::tandaDesimal() + desimal;
    return hasil + b.belakang;
}

// Scales and rounds exactly as tulisAngka() does, so the choice of section agrees with the digits
// that will be printed. Change both together.
bool nolSetelahBulat(const BagianAngka& b, double mutlak)
{
    const double skala = std::pow(10.0, b.maksDesimal);
    return std::round(mutlak * skala) == 0.0;
}

}  // namespace

struct Format::Isi {
    // The default makes an empty Format print values plainly.
    Jenis jenis = Jenis::Polos;
    QList<BagianAngka> bagian;  // positive, negative, zero
    QList<PotonganTanggal> tanggal;
};

Format::Format() : isi_(std::make_shared<Isi>()) {}
Format::~Format() = default;
Format::Format(const Format&) = default;
Format& Format::operator=(const Format&) = default;

Format::Format(const QString& pola) : pola_(pola)
{
    auto isi = std::make_shared<Isi>();
    // Only the name lookup uses the trimmed, lower-case text; a custom pattern is parsed as given,
    // so its outer spaces are printed. Names must be tested before kenali(), which would take the
    // letters of "standard" or "fixed" for date fields.
    const QString nama = pola.trimmed().toLower();
    if (nama.isEmpty()) {
        isi->jenis = Jenis::Polos;
    } else if (nama == QLatin1String("standard")) {
        isi->jenis = Jenis::Standar;
    } else if (nama == QLatin1String("general number")) {
        isi->jenis = Jenis::Polos;
    } else if (nama == QLatin1String("fixed")) {
        isi->jenis = Jenis::Angka;
        isi->bagian = {bacaBagianAngka(pola, QStringLiteral("0.00"))};
    } else if (nama == QLatin1String("short date") || nama == QLatin1String("short time") ||
               nama == QLatin1String("long time")) {
        isi->jenis = Jenis::Tanggal;
        isi->tanggal = bacaTanggal(nama == QLatin1String("short date")   ? QStringLiteral("dd/mm/yyyy")
                                   : nama == QLatin1String("short time") ? QStringLiteral("hh:nn")
                                                                         : QStringLiteral("hh:nn:ss"));
    } else {
        bool angka = false;
        bool tanggal = false;
        kenali(pola, &angka, &tanggal);
        if (angka && tanggal)
            salah(pola, QStringLiteral("angka dan tanggal tercampur"));
        if (tanggal) {
            isi->jenis = Jenis::Tanggal;
            isi->tanggal = bacaTanggal(pola);
        } else if (angka) {
            isi->jenis = Jenis::Angka;
            const QStringList bagian = pisahBagian(pola);
            if (bagian.size() > 3)
                salah(pola, QStringLiteral("lebih dari tiga bagian"));
            for (const QString& b : bagian)
                isi->bagian.append(bacaBagianAngka(pola, b));
            // terapkan() rounds by the first section and falls back to it for negative numbers and
            // zero, so it must have digits. The later sections may be text only, as the last one
            // in `0;(0);"-"`.
            if (!isi->bagian.first().adaDigit)
                salah(pola, QStringLiteral("bagian pertama tanpa angka"));
        } else {
            salah(pola, QStringLiteral("format tidak dikenal"));
        }
    }
    isi_ = std::move(isi);
}

// Doesn't fail on a value of the wrong kind: one that can't be read as the pattern needs is
// printed by teksPolos(), and a null one gives an empty text.
QString Format::terapkan(const QVariant& nilai) const
{
    if (nilai.isNull() || !nilai.isValid())
        return QString();
    switch (isi_->jenis) {
    case Jenis::Polos:
        return teksPolos(nilai);
    case Jenis::Standar: {
        double d = 0;
        return bacaAngka(nilai, &d) ? angka::standar(d) : teksPolos(nilai);
    }
    case Jenis::Angka: {
        double d = 0;
        if (!bacaAngka(nilai, &d))
            return teksPolos(nilai);
        const QList<BagianAngka>& b = isi_->bagian;
        const double mutlak = std::fabs(d);
        // A negative number that rounds to zero is treated as zero: -0.004 in "0.00" prints
        // without a minus.
        const bool negatif = d < 0 && !nolSetelahBulat(b[0], mutlak);
        if (negatif)
            return b.size() >= 2 && !(b[1].depan.isEmpty() && b[1].belakang.isEmpty() && !b[1].adaDigit)
                       ? tulisAngka(b[1], mutlak)
                       : QLatin1Char('-') + tulisAngka(b[0], mutlak);
        // Zero is judged by the decimals of the first section, and the third then gets exactly
        // 0.0, so what was rounded away can't reappear if it shows more decimals.
        if (b.size() >= 3 && nolSetelahBulat(b[0], mutlak))
            return tulisAngka(b[2], 0.0);
        return tulisAngka(b[0], mutlak);
    }
    case Jenis::Tanggal: {
        QDateTime w;
        bool adaJam = false;
        if (!keTanggal(nilai, &w, &adaJam))
            return teksPolos(nilai);
        QString hasil;
        for (const PotonganTanggal& p : isi_->tanggal) {
            const QDate d = w.date();
            const QTime j = w.time();
            switch (p.jenis.unicode()) {
            case 0: hasil += p.teks; break;
            case 'd': hasil += p.panjang == 1 ? QString::number(d.day()) : dua(d.day()); break;
            case 'm':
                // One or two letters give the number, three the short name and four the full one.
                hasil += p.panjang == 1   ? QString::number(d.month())
                         : p.panjang == 2 ? dua(d.month())
                         : p.panjang == 3 ? namaBulanPendek(d.month())
                                          : namaBulan(d.month());
                break;
            // Two letters keep the last two digits, so 2005 prints as "05".
            case 'y': hasil += p.panjang == 2 ? dua(d.year() % 100) : QString::number(d.year()); break;
            case 'h': hasil += p.panjang == 1 ? QString::number(j.hour()) : dua(j.hour()); break;
            case 'n': hasil += p.panjang == 1 ? QString::number(j.minute()) : dua(j.minute()); break;
            case 's': hasil += p.panjang == 1 ? QString::number(j.second()) : dua(j.second()); break;
            default: break;
            }
        }
        return hasil;
    }
    }
    return QString();
}

// Parses the pattern on each call and throws for a bad one; to print many values by one pattern,
// keep a Format and call terapkan().
QString format(const QVariant& nilai, const QString& pola) { return Format(pola).terapkan(nilai); }

// Callers must go by the returned flag, not by `hasil`.
bool bacaAngka(const QVariant& v, double* hasil)
{
    if (angka::adalahAngka(v)) {
        *hasil = v.toDouble();
        return true;
    }
    *hasil = 0;
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return false;
    // The plain form with a decimal point is tried before angka::baca(), so the text "1.234" is
    // read as a fraction just above one, while "1.234.567" fails here and goes on to the second
    // reading.
    bool ok = false;
    *hasil = t.toDouble(&ok);
    if (!ok)
        *hasil = angka::baca(t, &ok);
    return ok;
}


// A month outside 1 to 12 gives an empty text instead of reading past the table.
QString namaBulan(int bulan)
{
    return bulan >= 1 && bulan <= 12 ? QString::fromLatin1(kBulan[bulan - 1]) : QString();
}

QString namaBulanPendek(int bulan)
{
    return bulan >= 1 && bulan <= 12 ? QString::fromLatin1(kBulanPendek[bulan - 1]) : QString();
}

}  // namespace selvantar::platform::laporan
