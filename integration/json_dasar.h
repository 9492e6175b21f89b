#pragma once
// What the JSON reader and the JSON node share: the key-ordered dictionary both build, and the
// lenient reading of a number from the left.
#include <QHash>
#include <QString>
#include <QStringView>
#include <unordered_map>
#include <vector>

namespace selvantar::json_dasar {

// Keys kept in the order of first appearance; a key stored again keeps its place and takes
// the new value. Answers hold many small objects, so lookups scan while an object is small and
// use a hash once it has grown.
template <typename V>
class KamusUrut {
public:
    qsizetype jumlah() const { return static_cast<qsizetype>(anggota_.size()); }
    const QString& kunci(qsizetype i) const { return anggota_[static_cast<size_t>(i)].kunci; }
    V& nilai(qsizetype i) { return anggota_[static_cast<size_t>(i)].nilai; }
    const V& nilai(qsizetype i) const { return anggota_[static_cast<size_t>(i)].nilai; }
    void cadangkan(qsizetype n) { anggota_.reserve(static_cast<size_t>(n)); }

    // The place of the key, or -1 when it is absent.
    qsizetype cari(const QString& kunci) const
    {
        if (!indeks_.isEmpty())
            return indeks_.value(kunci, -1);
        for (size_t i = 0; i < anggota_.size(); ++i)
            if (anggota_[i].kunci == kunci)
                return static_cast<qsizetype>(i);
        return -1;
    }

    V& pasang(const QString& kunci, V nilai)
    {
        const qsizetype ada = cari(kunci);
        if (ada >= 0) {
            anggota_[static_cast<size_t>(ada)].nilai = std::move(nilai);
            return anggota_[static_cast<size_t>(ada)].nilai;
        }
        anggota_.push_back({kunci, std::move(nilai)});
        if (!indeks_.isEmpty())
            indeks_.insert(kunci, jumlah() - 1);
        else if (jumlah() > batasPindai)
            bangunIndeks();
        return anggota_.back().nilai;
    }

    void hapus(const QString& kunci)
    {
        const qsizetype ada = cari(kunci);
        if (ada < 0)
            return;
        anggota_.erase(anggota_.begin() + ada);
        indeks_.clear();
        if (jumlah() > batasPindai)
            bangunIndeks();
    }

    void kosongkan()
    {
        anggota_.clear();
        indeks_.clear();
    }

private:
    static constexpr qsizetype batasPindai = 16;

    struct Anggota {
        QString kunci;
        V nilai;
    };

    void bangunIndeks()
    {
        indeks_.reserve(jumlah() * 2);
        for (qsizetype i = 0; i < jumlah(); ++i)
            indeks_.insert(kunci(i), i);
    }

    std::vector<Anggota> anggota_;
    QHash<QString, qsizetype> indeks_;
};

// Answers repeat the same short texts (keys, dates, codes, status letters) in every entry: a
// reading keeps one copy of each and shares it, up to a bounded number of distinct texts.
class TeksBersama {
public:
    QString ambil(QStringView teks)
    {
        if (teks.size() > panjangMaksimum)
            return teks.toString();
        const auto ada = peta_.find(teks);
        if (ada != peta_.end())
            return ada->second;
        QString baru = teks.toString();
        if (peta_.size() < jumlahMaksimum)
            peta_.emplace(QStringView(baru), baru);  // the view points into the kept copy
        return baru;
    }

private:
    static constexpr qsizetype panjangMaksimum = 32;
    static constexpr size_t jumlahMaksimum = 4096;

    struct Hash {
        size_t operator()(QStringView v) const noexcept { return qHash(v); }
    };
    std::unordered_map<QStringView, QString, Hash> peta_;
};

// The characters a number may be gathered from.
inline bool karakterAngka(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'e' || u == u'E' || u == u'+' || u == u'-';
}

// The number read from the left of the text for as long as it forms one ("1-2" gives 1, "-"
// gives 0, "2e3" gives 2000), "." always being the decimal point whatever the locale. A value
// beyond the range of a double gives an infinity of its sign, one too small gives zero.
double angkaDariKiri(QStringView teks);

// The value of a hexadecimal digit, or -1.
inline int nilaiHeksa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// How deep objects and arrays may nest: deeper text is refused rather than let the reading
// (and later the freeing of the tree) run the stack out.
constexpr int kedalamanMaksimum = 512;

}  // namespace selvantar::json_dasar
