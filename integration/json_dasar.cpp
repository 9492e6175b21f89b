/*
 * Reads a double from the left of a text in two steps: the longest prefix that forms a number is
 * copied into a plain string, and std::from_chars converts that copy. The digit counts and the
 * exponent gathered on the way matter only when from_chars reports a value out of range.
 */
#include "integration/json_dasar.h"

#include <charconv>
#include <limits>
#include <string>

namespace selvantar::json_dasar {

namespace {

bool digit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

double angkaDariKiri(QStringView teks)
{
    const qsizetype n = teks.size();
    qsizetype i = 0;
    bool negatif = false;
    // from_chars takes no leading plus, so the sign is set aside and applied at the end.
    if (i < n && (teks[i] == u'+' || teks[i] == u'-')) {
        negatif = teks[i] == u'-';
        ++i;
    }
    // The longest prefix that forms a number, copied without its sign for from_chars.
    std::string angka;
    qsizetype digitBulat = 0;     // digits before the point, leading zeros left out
    qsizetype nolSetelahTitik = 0; // zeros after the point before the first other digit
    bool adaDigit = false;
    bool sudahBermakna = false;
    for (; i < n && digit(teks[i]); ++i) {
        angka += static_cast<char>(teks[i].unicode());
        adaDigit = true;
        if (teks[i] != u'0' || sudahBermakna) {
            sudahBermakna = true;
            ++digitBulat;
        }
    }
    if (i < n && teks[i] == u'.') {
        angka += '.';
        for (++i; i < n && digit(teks[i]); ++i) {
            angka += static_cast<char>(teks[i].unicode());
            adaDigit = true;
            if (!sudahBermakna) {
                if (teks[i] == u'0')
                    ++nolSetelahTitik;
                else
                    sudahBermakna = true;
            }
        }
    }
    // No digits, or only zeros: the result is plain 0 whatever the sign.
    if (!adaDigit || !sudahBermakna)
        return 0.0;

    long long pangkat = 0;
    if (i < n && (teks[i] == u'e' || teks[i] == u'E')) {
        qsizetype j = i + 1;
        bool pangkatNegatif = false;
        if (j < n && (teks[j] == u'+' || teks[j] == u'-')) {
            pangkatNegatif = teks[j] == u'-';
            ++j;
        }
        // The exponent joins only when a digit follows, so "2e+" gives 2.
        if (j < n && digit(teks[j])) {
            angka += pangkatNegatif ? "e-" : "e";
            for (; j < n && digit(teks[j]); ++j) {
                angka += static_cast<char>(teks[j].unicode());
                // Growth stops at six digits to keep pangkat from overflowing.
                if (pangkat < 100000)
                    pangkat = pangkat * 10 + (teks[j].unicode() - u'0');
            }
            if (pangkatNegatif)
                pangkat = -pangkat;
        }
    }

    double nilai = 0.0;
    const auto hasil = std::from_chars(angka.data(), angka.data() + angka.size(), nilai);
    if (hasil.ec == std::errc::result_out_of_range) {
        // Out of range: its order of magnitude says whether it overflowed or underflowed.
        const long long besaran = pangkat + (digitBulat > 0 ? digitBulat : -nolSetelahTitik);
        nilai = besaran > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negatif ? -nilai : nilai;
}

}  // namespace selvantar::json_dasar
