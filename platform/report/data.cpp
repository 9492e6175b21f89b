#include "platform/report/data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "core/sql.h"

namespace selvantar::platform::laporan {

bool samaNilai(const QVariant& x, const QVariant& y)
{
    const int jenis = x.typeId();
    if (jenis != y.typeId())
        return false;
    switch (jenis) {
    case QMetaType::QString:
        return *static_cast<const QString*>(x.constData()) == *static_cast<const QString*>(y.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(x.constData()) == *static_cast<const qlonglong*>(y.constData());
    case QMetaType::Double: {
        const double a = *static_cast<const double*>(x.constData());
        const double b = *static_cast<const double*>(y.constData());
        return a == b && std::signbit(a) == std::signbit(b);  // 0 and -0 may print differently
    }
    default:
        return x == y;
    }
}

std::optional<size_t> sidikNilai(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return qHash(*static_cast<const QString*>(v.constData()));
    case QMetaType::LongLong:
        if (v.isNull())
            return std::nullopt;
        return qHash(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Double: {
        const double x = *static_cast<const double*>(v.constData());
        if (v.isNull() || std::isnan(x))
            return std::nullopt;
        return qHash(x) ^ (std::signbit(x) ? 1 : 0);
    }
    default:
        return std::nullopt;
    }
}

namespace {

// Room for a column's values. A large one (a report of years holds tens of megabytes in a
// column) is mapped on its own in pages of 2 MB where the system gives them: filling it then
// stops for a new page once every 2 MB instead of once every 4 kB.
template <typename T>
struct RuangKolom {
    using value_type = T;
    RuangKolom() = default;
    template <typename U>
    RuangKolom(const RuangKolom<U>&) noexcept
    {
    }
    static constexpr size_t kBesar = size_t(4) << 20;
    static constexpr size_t kHalamanBesar = size_t(2) << 20;

    T* allocate(size_t n)
    {
#ifdef __linux__
        const size_t panjang = ukuranPeta(n);
        if (panjang >= kBesar) {
            // One page of 2 MB more than asked, so that the room can start on such a page.
            void* p = ::mmap(nullptr, panjang + kHalamanBesar, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            char* mentah = static_cast<char*>(p);
            char* awal = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(mentah) + kHalamanBesar - 1) &
                                                 ~uintptr_t(kHalamanBesar - 1));
            if (awal > mentah)
                ::munmap(mentah, size_t(awal - mentah));
            if (const size_t sisa = size_t(mentah + panjang + kHalamanBesar - (awal + panjang)); sisa > 0)
                ::munmap(awal + panjang, sisa);
            ::madvise(awal, panjang, MADV_HUGEPAGE);  // a hint: without such pages it works as before
            return reinterpret_cast<T*>(awal);
        }
#endif
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept
    {
#ifdef __linux__
        if (const size_t panjang = ukuranPeta(n); panjang >= kBesar) {
            ::munmap(p, panjang);
            return;
        }
#endif
        std::allocator<T>().deallocate(p, n);
    }
    friend bool operator==(const RuangKolom&, const RuangKolom&) { return true; }

private:
    // `n` values in whole pages of 4 kB.
    static size_t ukuranPeta(size_t n) { return (n * sizeof(T) + 4095) & ~size_t(4095); }
};

template <typename T>
using Deret = std::vector<T, RuangKolom<T>>;

// Two values summed as SQL's SUM sums them: empty values left out, whole numbers stay whole.
QVariant tambahJumlah(const QVariant& x, const QVariant& y)
{
    if (y.isNull())
        return x;
    if (x.isNull())
        return y;
    if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong)
        return QVariant(x.toLongLong() + y.toLongLong());
    return QVariant(x.toDouble() + y.toDouble());
}

}  // namespace

// One column's values. A column takes the type of its first value that is not empty; its empty
// values (NULL) are marked apart and read back as the first of them was read, all of a column's
// empty values being of one type as they come from a query. A value of another type, or an empty
// value of another type, turns the column into a column of values.
struct DataLaporan::Kolom {
    enum class Jenis : quint8 { Kosong, Bulat, Pecahan, Teks, Campur };

    Jenis jenis = Jenis::Kosong;  // Kosong: every value so far empty
    Deret<qint64> bulat;
    Deret<double> pecahan;
    Deret<quint32> teks;  // per row: the index of its text
    // Each distinct text once (once per run of rows without the table) as its UTF-8 bytes, one
    // after another in `bita`: text i runs from awalKata[i] to awalKata[i + 1]. Held so, a text
    // read from the engine is looked up and kept without being decoded, and a million document
    // numbers take a few bytes each instead of a string each.
    Deret<char> bita;
    Deret<size_t> awalKata{0};
    Deret<size_t> sidikKata;  // the hash of each text's bytes
    // The texts added while the table is in use, decoded once: a text that comes again is one
    // shared string. A text added later is decoded from its bytes each time it is asked for.
    Deret<QString> kata;
    // Finds a text's index by its hash, open addressing with a free slot of kKosong:
    // the hash is worked out once per text read, and a slot takes four bytes.
    std::vector<quint32> meja;
    static constexpr quint32 kKosong = ~quint32(0);
    // A column whose texts seldom come again (document numbers) gains nothing from the table
    // but its cost: once few of the texts looked up were there, new texts are only added, a text
    // then possibly held twice, and rows compare by their texts.
    bool tanpaMeja = false;
    quint32 dicari = 0;    // texts looked up in the table
    quint32 ditemukan = 0;  // of them, found there
    static constexpr quint32 kCobaMeja = 4096;
    Deret<QVariant> campur;
    std::vector<bool> kosong;  // the empty values of a typed column; left empty while there are none
    QVariant contohKosong;     // how an empty value reads
    bool adaContoh = false;

    bool kosongDi(int r) const { return jenis == Jenis::Kosong || (size_t(r) < kosong.size() && kosong[size_t(r)]); }

    QVariant nilai(int r) const
    {
        if (jenis == Jenis::Campur)
            return campur[size_t(r)];
        if (kosongDi(r))
            return contohKosong;
        switch (jenis) {
        case Jenis::Bulat: return QVariant(qlonglong(bulat[size_t(r)]));
        case Jenis::Pecahan: return QVariant(pecahan[size_t(r)]);
        default: return QVariant(teksKata(teks[size_t(r)]));
        }
    }

    size_t jumlahKata() const { return sidikKata.size(); }
    QByteArrayView bitaKata(size_t i) const
    {
        return {bita.data() + awalKata[i], qsizetype(awalKata[i + 1] - awalKata[i])};
    }
    QString teksKata(size_t i) const { return i < kata.size() ? kata[i] : teksDariBita(bitaKata(i)); }

    // A text as the engine's bytes read: an empty one too is an empty string, not a null one.
    static QString teksDariBita(QByteArrayView b) { return QString::fromUtf8(b.isNull() ? QByteArrayView("", 0) : b); }
    static size_t sidikBita(QByteArrayView b) { return qHashBits(b.data(), size_t(b.size())); }
    // Whether bytes read back as the text they came from, and so can stand for it: UTF-8 without
    // a byte-order mark at its start (reading drops it).
    static bool bitaPolos(QByteArrayView b) { return b.isValidUtf8() && !b.startsWith("\xEF\xBB\xBF"); }
    // Whether a text's UTF-8 bytes read back as the same text: no lone surrogate, no mark at its start.
    static bool teksPolos(const QString& t) { return QStringView(t).isValidUtf16() && !t.startsWith(QChar(0xFEFF)); }

    static Jenis jenisDari(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::LongLong: return Jenis::Bulat;
        case QMetaType::Double: return Jenis::Pecahan;
        case QMetaType::QString: return Jenis::Teks;
        default: return Jenis::Campur;
        }
    }

    // The index of text `t` (teksPolos), added when it is new.
    quint32 simpanKata(const QString& t)
    {
        // Lines of one document mostly follow each other: their texts are the row's above.
        const QByteArray b = t.toUtf8();
        if (!teks.empty() && bitaKata(teks.back()) == QByteArrayView(b))
            return teks.back();
        return simpanBita(b, &t);
    }

    // The index of the text whose bytes are `b` (bitaPolos), added when it is new; `teksnya` is
    // the text itself when the caller has it.
    quint32 simpanBita(QByteArrayView b, const QString* teksnya)
    {
        const size_t h = sidikBita(b);
        if (tanpaMeja)
            return tambahKata(b, h, teksnya);
        if (jumlahKata() * 2 >= meja.size())
            perbesarMeja();
        ++dicari;
        const size_t topeng = meja.size() - 1;
        for (size_t p = h & topeng;; p = (p + 1) & topeng) {
            const quint32 i = meja[p];
            if (i == kKosong) {
                if (dicari >= kCobaMeja && ditemukan < dicari / 4) {
                    tanpaMeja = true;
                    meja = {};
                } else {
                    meja[p] = quint32(jumlahKata());
                }
                return tambahKata(b, h, teksnya);
            }
            if (sidikKata[i] == h && bitaKata(i) == b) {
                ++ditemukan;
                return i;
            }
        }
    }

    quint32 tambahKata(QByteArrayView b, size_t sidik, const QString* teksnya)
    {
        const size_t i = jumlahKata();
        bita.insert(bita.end(), b.begin(), b.end());
        awalKata.push_back(bita.size());
        sidikKata.push_back(sidik);
        if (!tanpaMeja && kata.size() == i)
            kata.push_back(teksnya ? *teksnya : teksDariBita(b));
        return quint32(i);
    }

    // A new row `n` holding the text whose bytes the engine gave as `b`; false when the column
    // does not hold texts or the bytes do not stand for their text (the row is then written as
    // a value).
    bool tambahBita(QByteArrayView b, int n)
    {
        if (jenis != Jenis::Teks || teks.size() != size_t(n))
            return false;
        quint32 i = 0;
        // Lines of one document mostly follow each other: their texts are the row's above.
        if (n > 0 && !kosongDi(n - 1) && bitaKata(teks.back()) == b)
            i = teks.back();
        else if (bitaPolos(b))
            i = simpanBita(b, nullptr);
        else
            return false;
        if (!kosong.empty())
            kosong.push_back(false);
        teks.push_back(i);
        return true;
    }

    // A new row `n` holding number `x`, when the column holds numbers of its type (`j`).
    template <typename T>
    bool tambahAngka(Deret<T>& v, Jenis j, T x, int n)
    {
        if (jenis != j || v.size() != size_t(n))
            return false;
        if (!kosong.empty())
            kosong.push_back(false);
        v.push_back(x);
        return true;
    }

    // Whether rows `a` and `b` (neither empty) hold the same text.
    bool kataSama(int a, int b) const
    {
        const quint32 x = teks[size_t(a)];
        const quint32 y = teks[size_t(b)];
        return x == y || (tanpaMeja && sidikKata[x] == sidikKata[y] && bitaKata(x) == bitaKata(y));
    }

    // The table at least doubled, and to more than twice `kataNanti` slots.
    void perbesarMeja(size_t kataNanti = 0)
    {
        size_t ukuran = std::max<size_t>(64, meja.size() * 2);
        while (ukuran <= kataNanti * 2)
            ukuran *= 2;
        meja.assign(ukuran, kKosong);
        const size_t topeng = meja.size() - 1;
        for (size_t i = 0; i < jumlahKata(); ++i) {
            size_t p = sidikKata[i] & topeng;
            while (meja[p] != kKosong)
                p = (p + 1) & topeng;
            meja[p] = quint32(i);
        }
    }

    // Holds `n` rows as values from now on.
    void keCampur(int n)
    {
        Deret<QVariant> semua;
        semua.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            semua.push_back(nilai(r));
        *this = Kolom();
        jenis = Jenis::Campur;
        campur = std::move(semua);
    }

    // Takes type `j` with `n` empty rows before it.
    void jadikan(Jenis j, int n)
    {
        jenis = j;
        if (j == Jenis::Teks && n > 0)
            simpanKata(QString());  // what the empty rows point at
        bulat.resize(j == Jenis::Bulat ? size_t(n) : 0);
        pecahan.resize(j == Jenis::Pecahan ? size_t(n) : 0);
        teks.resize(j == Jenis::Teks ? size_t(n) : 0);
        kosong.assign(size_t(n), true);
    }

    // Whether value `v` can be held as this column holds its values, taking a type or an empty
    // value's form when it has none yet; `n` rows are held so far.
    bool muat(const QVariant& v, int n)
    {
        if (jenis == Jenis::Campur)
            return false;
        if (v.isNull()) {
            if (!adaContoh) {
                contohKosong = v;
                adaContoh = true;
            }
            return v.typeId() == contohKosong.typeId();
        }
        const Jenis j = jenisDari(v);
        // A text whose bytes would read back as another is kept as a value.
        if (j == Jenis::Teks && !teksPolos(*static_cast<const QString*>(v.constData())))
            return false;
        if (jenis == Jenis::Kosong && j != Jenis::Campur)
            jadikan(j, n);
        return j == jenis;
    }

    // Row `r` of `n` (r == n: a new row) becomes `v`.
    void tulis(int r, int n, const QVariant& v)
    {
        if (jenis != Jenis::Campur && !muat(v, n))
            keCampur(n);
        if (jenis == Jenis::Campur) {
            if (r == n)
                campur.push_back(v);
            else
                campur[size_t(r)] = v;
            return;
        }
        const bool kosongkah = v.isNull();
        if (kosongkah && kosong.empty() && jenis != Jenis::Kosong)
            kosong.assign(size_t(n), false);
        if (!kosong.empty()) {
            if (r == n)
                kosong.push_back(kosongkah);
            else
                kosong[size_t(r)] = kosongkah;
        }
        switch (jenis) {
        case Jenis::Kosong: return;
        case Jenis::Bulat: taruh(bulat, r, kosongkah ? 0 : *static_cast<const qlonglong*>(v.constData())); return;
        case Jenis::Pecahan: taruh(pecahan, r, kosongkah ? 0.0 : *static_cast<const double*>(v.constData())); return;
        default: {
            const quint32 i = kosongkah ? 0 : simpanKata(*static_cast<const QString*>(v.constData()));
            taruh(teks, r, i);
            return;
        }
        }
    }

    // A new row `n` holding the same text as row n − 1, when `sama` says so and the column holds
    // texts; false leaves the row to be written.
    bool ulangTeks(int n, bool sama)
    {
        if (!sama || jenis != Jenis::Teks || teks.size() != size_t(n) || n == 0 || kosongDi(n - 1))
            return false;
        if (!kosong.empty())
            kosong.push_back(false);
        teks.push_back(teks.back());
        return true;
    }

    // Room for `n` more rows (and as many new texts) without moving what is held: a read makes it
    // before a piece, while the file is free, so that the piece never stops to move a column of
    // millions of rows. Grows by doubling, as the vectors themselves would, or at once to `nanti`
    // more rows (at least `n`): the rows still to come, so that a column of millions of rows is
    // not moved to a larger place again and again.
    void sediakan(size_t n, size_t nanti)
    {
        const auto cadang = [](auto& v, size_t perlu) {
            if (v.capacity() < perlu)
                v.reserve(std::max(perlu, v.capacity() * 2));
        };
        switch (jenis) {
        case Jenis::Kosong: break;
        case Jenis::Bulat: cadang(bulat, bulat.size() + nanti); break;
        case Jenis::Pecahan: cadang(pecahan, pecahan.size() + nanti); break;
        case Jenis::Teks: {
            cadang(teks, teks.size() + nanti);
            // New texts: as many as rows where the texts so far were mostly new, else as the
            // table holds them, a stretch at a time.
            const size_t kataNanti = tanpaMeja ? nanti : n;
            cadang(awalKata, awalKata.size() + kataNanti);
            cadang(sidikKata, sidikKata.size() + kataNanti);
            // As many bytes a text as the texts so far took.
            cadang(bita, bita.size() + kataNanti * (bita.size() / std::max<size_t>(1, jumlahKata()) + 1));
            if (!tanpaMeja) {
                cadang(kata, kata.size() + n);
                if ((jumlahKata() + n) * 2 >= meja.size())
                    perbesarMeja(jumlahKata() + n);
            }
            break;
        }
        case Jenis::Campur: cadang(campur, campur.size() + nanti); break;
        }
        if (!kosong.empty())
            cadang(kosong, kosong.size() + nanti);
    }

    // Keeps the first `n` rows.
    void potong(int n)
    {
        const size_t m = size_t(n);
        if (jenis == Jenis::Campur)
            campur.resize(std::min(campur.size(), m));
        bulat.resize(std::min(bulat.size(), m));
        pecahan.resize(std::min(pecahan.size(), m));
        teks.resize(std::min(teks.size(), m));
        kosong.resize(std::min(kosong.size(), m));
    }

    // Row i becomes the row `urutan[i]` was.
    void susunUlang(const std::vector<int>& urutan)
    {
        const auto atur = [&urutan](auto& v) {
            if (v.empty())
                return;
            std::remove_reference_t<decltype(v)> baru;
            baru.reserve(urutan.size());
            for (const int r : urutan)
                baru.push_back(v[size_t(r)]);
            v = std::move(baru);
        };
        atur(bulat);
        atur(pecahan);
        atur(teks);
        atur(campur);
        atur(kosong);
    }

    template <typename T, typename U>
    static void taruh(Deret<T>& v, int r, U x)
    {
        if (size_t(r) == v.size())
            v.push_back(T(x));
        else
            v[size_t(r)] = T(x);
    }
};

DataLaporan::DataLaporan(const QStringList& kolom)
{
    for (const QString& k : kolom)
        tambahKolom(k);
}

DataLaporan DataLaporan::dariQuery(QSqlQuery& query)
{
    const QSqlRecord r = query.record();
    QStringList kolom;
    for (int i = 0; i < r.count(); ++i)
        kolom << r.fieldName(i);
    DataLaporan d(kolom);
    const int n = int(kolom.size());
    while (sql::lanjut(query)) {
        for (int i = 0; i < n; ++i)
            d.isi_[size_t(i)]->tulis(d.jumlah_, d.jumlah_, query.value(i));
        ++d.jumlah_;
    }
    return d;
}

DataLaporan DataLaporan::dariMesin(sql::Pernyataan& pernyataan)
{
    DataLaporan d;
    bacaMesin(d, pernyataan, {});
    return d;
}

void DataLaporan::bacaMesin(DataLaporan& d, sql::Pernyataan& pernyataan, const Lanjut& lanjut)
{
    sqlite3_stmt* st = pernyataan.p();
    const int n = sqlite3_column_count(st);
    if (d.isi_.empty()) {
        QStringList kolom;
        for (int i = 0; i < n; ++i)
            kolom << QString::fromUtf8(sqlite3_column_name(st, i));
        d = DataLaporan(kolom);
    }
    std::vector<Kolom*> kolom(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        kolom[size_t(i)] = d.isi_[size_t(i)].get();
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            if (rc == SQLITE_INTERRUPT && potonganLewat())
                throw PotonganLewat();
            sql::gagalMesin(pernyataan.h());
        }
        const int r = d.jumlah_;
        for (int i = 0; i < n; ++i) {
            Kolom& k = *kolom[size_t(i)];
            // A value of the type its column holds goes straight in; any other as a value.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const int panjang = sqlite3_column_bytes(st, i);
                if (!k.tambahBita(QByteArrayView(t, panjang), r))
                    k.tulis(r, r, QVariant(QString::fromUtf8(t, panjang)));
                break;
            }
            case SQLITE_INTEGER: {
                const qint64 x = sqlite3_column_int64(st, i);
                if (!k.tambahAngka(k.bulat, Kolom::Jenis::Bulat, x, r))
                    k.tulis(r, r, QVariant(qlonglong(x)));
                break;
            }
            case SQLITE_FLOAT: {
                const double x = sqlite3_column_double(st, i);
                if (!k.tambahAngka(k.pecahan, Kolom::Jenis::Pecahan, x, r))
                    k.tulis(r, r, QVariant(x));
                break;
            }
            case SQLITE_BLOB:
                k.tulis(r, r, QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                                  sqlite3_column_bytes(st, i))));
                break;
            default:
                // As QtSql's driver gives them: a NULL reads as an empty text value.
                k.tulis(r, r, QVariant(QMetaType::fromType<QString>()));
                break;
            }
        }
        ++d.jumlah_;
        if (lanjut && d.jumlah_ % kLangkahKabar == 0 && !lanjut(d.jumlah_))
            throw Dibatalkan();
    }
}

namespace {

// Texts as the engine compares them: UTF-8 bytes, ASCII letters folded for NOCASE.
int bandingkanTeks(QByteArrayView a, QByteArrayView b, bool tanpaBesarKecil)
{
    const qsizetype n = std::min(a.size(), b.size());
    if (!tanpaBesarKecil) {
        const int c = n > 0 ? std::memcmp(a.data(), b.data(), size_t(n)) : 0;
        if (c != 0)
            return c < 0 ? -1 : 1;
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = uchar(a[i]) >= 'A' && uchar(a[i]) <= 'Z' ? uchar(a[i]) + 32 : uchar(a[i]);
        const unsigned char y = uchar(b[i]) >= 'A' && uchar(b[i]) <= 'Z' ? uchar(b[i]) + 32 : uchar(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Two values as the engine's ORDER BY orders them: empty, numbers, texts, the rest.
int bandingkanNilai(const QVariant& x, const QVariant& y, bool tanpaBesarKecil)
{
    const auto kelas = [](const QVariant& v) {
        if (v.isNull())
            return 0;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double: return 1;
        case QMetaType::QString: return 2;
        default: return 3;
        }
    };
    const int kx = kelas(x);
    const int ky = kelas(y);
    if (kx != ky)
        return kx < ky ? -1 : 1;
    if (kx == 1) {
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong) {
            const qlonglong a = x.toLongLong();
            const qlonglong b = y.toLongLong();
            return a < b ? -1 : a > b ? 1 : 0;
        }
        const double a = x.toDouble();
        const double b = y.toDouble();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if (kx == 2)
        return bandingkanTeks(x.toString().toUtf8(), y.toString().toUtf8(), tanpaBesarKecil);
    if (kx == 3)
        return bandingkanTeks(x.toByteArray(), y.toByteArray(), false);
    return 0;
}

}  // namespace

QString catatanBerubah()
{
    return QStringLiteral("Catatan: data berubah selama laporan ini dibaca (pengguna lain menyimpan). "
                          "Angkanya bisa tidak dari satu saat; tampilkan ulang laporan ini.");
}

void DataLaporan::sediakan(size_t baris, size_t barisNanti)
{
    for (size_t k = 0; k < isi_.size(); ++k)
        ubah(int(k)).sediakan(baris, barisNanti);
}

void DataLaporan::potong(int jumlah)
{
    for (size_t k = 0; k < isi_.size(); ++k)
        ubah(int(k)).potong(jumlah);
    jumlah_ = std::min(jumlah_, jumlah);
}

struct DataLaporan::KunciSiap {
    const Kolom* k = nullptr;
    bool tanpaBesarKecil = false;
    std::vector<quint32> peringkat;  // a text column: each distinct text's place in the order
};

std::vector<DataLaporan::KunciSiap> DataLaporan::siapkanKunci(const QList<KunciUrut>& kunci) const
{
    std::vector<KunciSiap> siap;
    for (const KunciUrut& u : kunci) {
        KunciSiap s;
        s.k = isi_[size_t(u.kolom)].get();
        s.tanpaBesarKecil = u.tanpaBesarKecil;
        if (s.k->jenis == Kolom::Jenis::Teks) {
            // Each distinct text is compared once; texts equal under the collation share a place.
            const size_t n = s.k->jumlahKata();
            std::vector<QByteArrayView> utf8(n);
            std::vector<quint32> urut(n);
            for (size_t i = 0; i < n; ++i) {
                utf8[i] = s.k->bitaKata(i);
                urut[i] = quint32(i);
            }
            std::sort(urut.begin(), urut.end(), [&](quint32 a, quint32 b) {
                return bandingkanTeks(utf8[a], utf8[b], s.tanpaBesarKecil) < 0;
            });
            s.peringkat.assign(n, 0);
            quint32 tempat = 0;
            for (size_t i = 0; i < n; ++i) {
                if (i > 0 && bandingkanTeks(utf8[urut[i - 1]], utf8[urut[i]], s.tanpaBesarKecil) != 0)
                    ++tempat;
                s.peringkat[urut[i]] = tempat;
            }
        }
        siap.push_back(std::move(s));
    }
    return siap;
}

int DataLaporan::bandingkan(const std::vector<KunciSiap>& kunci, int a, int b) const
{
    using J = Kolom::Jenis;
    for (const KunciSiap& s : kunci) {
        const Kolom& k = *s.k;
        int hasil = 0;
        if (k.jenis == J::Campur || k.kosongDi(a) || k.kosongDi(b)) {
            hasil = bandingkanNilai(k.nilai(a), k.nilai(b), s.tanpaBesarKecil);
        } else if (k.jenis == J::Teks) {
            const quint32 x = s.peringkat[k.teks[size_t(a)]];
            const quint32 y = s.peringkat[k.teks[size_t(b)]];
            hasil = x < y ? -1 : x > y ? 1 : 0;
        } else if (k.jenis == J::Bulat) {
            const qint64 x = k.bulat[size_t(a)];
            const qint64 y = k.bulat[size_t(b)];
            hasil = x < y ? -1 : x > y ? 1 : 0;
        } else {
            const double x = k.pecahan[size_t(a)];
            const double y = k.pecahan[size_t(b)];
            hasil = x < y ? -1 : x > y ? 1 : 0;
        }
        if (hasil != 0)
            return hasil;
    }
    return 0;
}

void DataLaporan::urutkan(const QList<KunciUrut>& kunci)
{
    const std::vector<KunciSiap> siap = siapkanKunci(kunci);
    std::vector<int> urutan(static_cast<size_t>(jumlah_));
    for (int r = 0; r < jumlah_; ++r)
        urutan[size_t(r)] = r;
    const bool semuaTeks =
        std::all_of(siap.begin(), siap.end(), [](const KunciSiap& s) { return s.k->jenis == Kolom::Jenis::Teks; });
    if (semuaTeks) {
        // Keys of texts only (codes and names): ordered by their places, one counting pass per key
        // from the last to the first, each keeping the order of the pass before. A report of years
        // gives hundreds of thousands of rows to order; this takes a fraction of comparing them.
        std::vector<int> lain(urutan.size());
        for (auto s = siap.rbegin(); s != siap.rend(); ++s) {
            const Kolom& k = *s->k;
            // An empty value orders first, then each text by its place.
            const auto tempat = [&](int r) {
                return k.kosongDi(r) ? size_t(0) : size_t(s->peringkat[k.teks[size_t(r)]]) + 1;
            };
            std::vector<int> mulai(s->peringkat.size() + 2, 0);
            for (const int r : urutan)
                ++mulai[tempat(r) + 1];
            for (size_t i = 1; i < mulai.size(); ++i)
                mulai[i] += mulai[i - 1];
            for (const int r : urutan)
                lain[size_t(mulai[tempat(r)]++)] = r;
            urutan.swap(lain);
        }
    } else {
        std::stable_sort(urutan.begin(), urutan.end(), [&](int a, int b) { return bandingkan(siap, a, b) < 0; });
    }
    for (size_t k = 0; k < isi_.size(); ++k)
        ubah(int(k)).susunUlang(urutan);
}

void DataLaporan::lipatJumlah(const QList<KunciUrut>& kunci, const QList<int>& jumlah)
{
    // The first row of each run of equal keys; the run ends where the next begins.
    const std::vector<KunciSiap> siap = siapkanKunci(kunci);
    std::vector<int> awal;
    for (int r = 0; r < jumlah_; ++r)
        if (awal.empty() || bandingkan(siap, awal.back(), r) != 0)
            awal.push_back(r);
    // Each longer run's sums, added in row order from its columns as read: a column of whole
    // numbers or of fractions without building a value per cell (the stretches of a long report
    // give thousands of rows to fold), any other as values.
    struct Jumlah {
        int baris, kolom;
        QVariant nilai;
    };
    std::vector<Jumlah> hasil;
    for (const int k : jumlah) {
        const Kolom& c = *isi_[size_t(k)];
        for (size_t g = 0; g < awal.size(); ++g) {
            const int dari = awal[g];
            const int sampai = g + 1 < awal.size() ? awal[g + 1] : jumlah_;
            if (sampai - dari < 2 || c.jenis == Kolom::Jenis::Kosong)
                continue;
            QVariant x;
            if (c.jenis == Kolom::Jenis::Bulat || c.jenis == Kolom::Jenis::Pecahan) {
                bool ada = false;
                qint64 b = 0;
                double p = 0.0;
                for (int r = dari; r < sampai; ++r) {
                    if (c.kosongDi(r))
                        continue;
                    if (c.jenis == Kolom::Jenis::Bulat)
                        b = ada ? b + c.bulat[size_t(r)] : c.bulat[size_t(r)];
                    else
                        p = ada ? p + c.pecahan[size_t(r)] : c.pecahan[size_t(r)];
                    ada = true;
                }
                if (!ada)
                    continue;
                x = c.jenis == Kolom::Jenis::Bulat ? QVariant(qlonglong(b)) : QVariant(p);
            } else {
                x = c.nilai(dari);
                for (int r = dari + 1; r < sampai; ++r)
                    x = tambahJumlah(x, c.nilai(r));
            }
            hasil.push_back({int(g), k, std::move(x)});
        }
    }
    for (size_t k = 0; k < isi_.size(); ++k)
        ubah(int(k)).susunUlang(awal);
    jumlah_ = int(awal.size());
    for (const Jumlah& j : hasil)
        setNilai(j.baris, j.kolom, j.nilai);
}

DataLaporan DataLaporan::dariPeta(const QList<QVariantMap>& baris, const QStringList& kolom)
{
    DataLaporan d(kolom.isEmpty() && !baris.isEmpty() ? baris.first().keys() : kolom);
    for (const QVariantMap& peta : baris) {
        QVariantList nilai(d.kolom_.size());
        for (auto it = peta.cbegin(); it != peta.cend(); ++it) {
            const int i = d.indeks(it.key());
            if (i >= 0)
                nilai[i] = it.value();
        }
        d.tambah(std::move(nilai));
    }
    return d;
}

int DataLaporan::indeks(const QString& kolom) const { return indeks_.value(kolom.toLower(), -1); }

DataLaporan::Kolom& DataLaporan::ubah(int kolom)
{
    std::shared_ptr<Kolom>& k = isi_[size_t(kolom)];
    if (k.use_count() > 1)
        k = std::make_shared<Kolom>(*k);
    return *k;
}

void DataLaporan::tambah(QVariantList nilai)
{
    nilai.resize(kolom_.size());
    for (int k = 0; k < kolom_.size(); ++k)
        ubah(k).tulis(jumlah_, jumlah_, nilai[k]);
    ++jumlah_;
}

int DataLaporan::tambahKolom(const QString& nama)
{
    const int ada = indeks(nama);
    if (ada >= 0)
        return ada;
    kolom_.append(nama);
    const int i = int(kolom_.size()) - 1;
    indeks_.insert(nama.toLower(), i);
    auto k = std::make_shared<Kolom>();
    // The rows there are already hold nothing in it.
    k->adaContoh = jumlah_ > 0;
    isi_.push_back(std::move(k));
    return i;
}

QVariant DataLaporan::nilai(int baris, int kolom) const { return isi_[size_t(kolom)]->nilai(baris); }

void DataLaporan::setNilai(int baris, int kolom, const QVariant& nilai) { ubah(kolom).tulis(baris, jumlah_, nilai); }

QVariant DataLaporan::nilai(int baris, const QString& kolom) const
{
    const int i = indeks(kolom);
    return i < 0 ? QVariant() : nilai(baris, i);
}

bool DataLaporan::sama(int a, int b, int kolom) const
{
    const Kolom& k = *isi_[size_t(kolom)];
    using J = Kolom::Jenis;
    if (k.jenis == J::Campur || k.kosongDi(a) || k.kosongDi(b))
        return samaNilai(k.nilai(a), k.nilai(b));
    switch (k.jenis) {
    case J::Bulat: return k.bulat[size_t(a)] == k.bulat[size_t(b)];
    case J::Pecahan: {
        const double x = k.pecahan[size_t(a)];
        const double y = k.pecahan[size_t(b)];
        return x == y && std::signbit(x) == std::signbit(y);
    }
    default: return k.kataSama(a, b);
    }
}

int DataLaporan::jenis(int baris, int kolom) const
{
    const Kolom& k = *isi_[size_t(kolom)];
    using J = Kolom::Jenis;
    if (k.jenis == J::Campur)
        return k.campur[size_t(baris)].typeId();
    if (k.kosongDi(baris))
        return k.contohKosong.typeId();
    return k.jenis == J::Bulat ? QMetaType::LongLong : k.jenis == J::Pecahan ? QMetaType::Double : QMetaType::QString;
}

std::optional<size_t> DataLaporan::sidik(int baris, int kolom) const
{
    const Kolom& k = *isi_[size_t(kolom)];
    if (k.jenis == Kolom::Jenis::Teks) {
        if (!k.kosongDi(baris))
            return k.sidikKata[k.teks[size_t(baris)]];
        // An empty value read as a text equals the empty text: it hashes as that text's bytes.
        if (k.contohKosong.typeId() == QMetaType::QString)
            return Kolom::sidikBita({});
    }
    return sidikNilai(k.nilai(baris));
}

}  // namespace selvantar::platform::laporan
