#include "platform/report/data.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPromise>
#include <QSet>
#include <QThread>

#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __unix__
#include <sys/stat.h>
#endif

#include "core/database.h"
#include "core/sql.h"

namespace selvantar::platform::laporan {

namespace {

// A piece of a read in pieces stopped at its time bound (not by "Batal", not by a fault).
struct PotonganLewat {};

// The piece being read on this thread ran past its bound and was stopped for it.
thread_local bool lewatBatas = false;
bool potonganLewat() { return lewatBatas; }

}  // namespace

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
    while (query.next()) {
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

PenantiBaca& penantiTerpasang()
{
    static PenantiBaca penanti;
    return penanti;
}

// Notes a read of any schema but the file's own ("temp", an attached file) while a statement is
// prepared.
int catatSkemaLain(void* lain, int aksi, const char*, const char*, const char* skema, const char*)
{
    if (aksi == SQLITE_READ && skema && std::strcmp(skema, "main") != 0)
        *static_cast<bool*>(lain) = true;
    return SQLITE_OK;
}

// The file another connection can read the statement's rows from, or empty when the rows must be
// read on `h` itself: in a transaction, from memory, a statement that writes or reads TEMP tables
// (or does not prepare: read here, it fails as it always did).
QByteArray berkasUntukLatar(sqlite3* h, const QString& perintah)
{
    if (!h || sqlite3_get_autocommit(h) == 0)
        return {};
    const char* berkas = sqlite3_db_filename(h, "main");
    if (!berkas || !*berkas)
        return {};
    bool lain = false;
    sqlite3_stmt* st = nullptr;
    sqlite3_set_authorizer(h, catatSkemaLain, &lain);
    const int rc = sqlite3_prepare_v2(h, perintah.toUtf8().constData(), -1, &st, nullptr);
    sqlite3_set_authorizer(h, nullptr, nullptr);
    const bool bacaSaja = rc == SQLITE_OK && st && sqlite3_stmt_readonly(st);
    sqlite3_finalize(st);
    return bacaSaja && !lain ? QByteArray(berkas) : QByteArray();
}

// What the reading thread and the waiting one share: the reader's connection while it is open,
// so that "Batal" can interrupt its statement, and whether it was stopped.
struct KendaliBaca {
    std::mutex kunci;
    sqlite3* h = nullptr;
    std::atomic<bool> batal{false};
    std::atomic<int> dibaca{0};

    void hentikan()
    {
        batal = true;
        std::lock_guard<std::mutex> g(kunci);
        if (h)
            sqlite3_interrupt(h);
    }
};

// The first stretch of a period read in pieces: a week, then as many days as read in the time
// one statement may hold the file at the rate the last stretch read, at least a quarter of it and
// a day. A quiet week says little about a busy quarter, so a stretch grows at most eightfold: a
// stretch that still reads far longer than aimed at is stopped at its bound and read shorter.
// A short stretch reads dearer a day than a long one (each statement starts afresh and sends
// every group it sums), so a report of a year reaches its full stretch within three of them.
constexpr qint64 kHariPotonganAwal = 7;
constexpr qint64 kTumbuhPotongan = 8;

qint64 panjangPotongan(qint64 hari, qint64 nanodetik)
{
    const double paling = double(hari * kTumbuhPotongan);
    const double hasil = nanodetik <= 0 ? paling : double(hari) * DataLaporan::kTahanPotonganMs * 1e6 / double(nanodetik);
    return qint64(std::clamp(hasil, double(std::max<qint64>(1, hari / 4)), paling));
}

// The days [awal, sebelum) left hold about one stretch of `hari` days more: read them in this one,
// rather than a last stretch of a few days that costs a statement of its own.
bool sisaSatuPotongan(qint64 sisa, qint64 hari) { return sisa <= hari + hari / 2; }

// The reading connection's busy wait: the program's, in steps of a millisecond, so that a piece
// starts as soon as a colleague's commit ends (the engine's own wait sleeps up to 100 ms a time,
// and a report of many pieces beside a colleague who saves often would sleep much of its time).
int tungguRapat(void*, int kali)
{
    if (kali >= database::tungguBawaan)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// A reading connection to the file, opened as a report's read wants it: read only, used by one
// thread at a time, waiting for a colleague's commit in steps of a millisecond.
sqlite3* bukaSambunganBaca(const QByteArray& berkas)
{
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(berkas.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        try {
            sql::gagalMesin(h);
        } catch (...) {
            sqlite3_close_v2(h);
            throw;
        }
    }
    sqlite3_busy_handler(h, &tungguRapat, nullptr);
    return h;
}

// Which file a path names now (device and inode), none where that cannot be told.
using IdentitasBerkas = std::pair<quint64, quint64>;
std::optional<IdentitasBerkas> identitasBerkas(const QByteArray& berkas)
{
#ifdef __unix__
    struct stat st {};
    if (::stat(berkas.constData(), &st) == 0)
        return IdentitasBerkas{quint64(st.st_dev), quint64(st.st_ino)};
#else
    Q_UNUSED(berkas);
#endif
    return std::nullopt;
}

// A reading connection and the file it has open, as its path named it when it was opened.
struct SambunganBaca {
    sqlite3* h = nullptr;
    QByteArray berkas;
    std::optional<IdentitasBerkas> identitas;  // none: not known, never kept
};

// The reading connection of the last read that ended well, kept for the next read of the same
// file: a new connection reads the file's whole schema (hundreds of tables, indexes and triggers)
// before its first statement, which costs a short report more than its rows. It is kept only
// while its path still names the file it was opened on (a restore puts another file under the
// name, maybe while a read runs), and a read takes it for itself, so two reads at once never
// share it. Between reads it holds no lock: a colleague saves as beside no connection at all.
class SambunganTersimpan {
public:
    ~SambunganTersimpan() { sqlite3_close_v2(s_.h); }

    // A connection to `berkas`: the kept one when its path still names its file, else a new one.
    SambunganBaca ambil(const QByteArray& berkas)
    {
        std::unique_lock<std::mutex> g(kunci_);
        SambunganBaca s = std::exchange(s_, {});
        g.unlock();
        if (s.h && s.berkas == berkas && masihBerkasnya(s))
            return s;
        sqlite3_close_v2(s.h);
        // Known only when the name named one file before the opening and after it.
        const std::optional<IdentitasBerkas> sebelum = identitasBerkas(berkas);
        sqlite3* h = bukaSambunganBaca(berkas);
        const std::optional<IdentitasBerkas> sesudah = identitasBerkas(berkas);
        return {h, berkas, sebelum == sesudah ? sesudah : std::nullopt};
    }

    // `s`, after a read that ended well, kept for the next read while its path names its file.
    void simpan(SambunganBaca s)
    {
        if (!masihBerkasnya(s)) {
            sqlite3_close_v2(s.h);
            return;
        }
        std::unique_lock<std::mutex> g(kunci_);
        std::swap(s_, s);
        g.unlock();
        sqlite3_close_v2(s.h);
    }

private:
    static bool masihBerkasnya(const SambunganBaca& s) { return s.identitas && identitasBerkas(s.berkas) == s.identitas; }

    std::mutex kunci_;
    SambunganBaca s_;
};

SambunganTersimpan& sambunganTersimpan()
{
    static SambunganTersimpan s;
    return s;
}

SelaPotongan& selaTerpasang()
{
    static SelaPotongan sela;
    return sela;
}

// The file's change count as this connection sees it: it moves when another connection saves.
qint64 versiData(sqlite3* h)
{
    sql::Pernyataan q(h, QStringLiteral("PRAGMA data_version"));
    return q.langkah() ? sqlite3_column_int64(q.p(), 0) : 0;
}

// Stops a piece's statement once it has run past its bound (none: 0).
struct JamPotongan {
    QElapsedTimer jam;
    qint64 batas = 0;
    bool lewat = false;

    static int periksa(void* p)
    {
        auto* j = static_cast<JamPotongan*>(p);
        if (j->batas > 0 && j->jam.elapsed() > j->batas) {
            j->lewat = true;
            lewatBatas = true;
            return 1;
        }
        return 0;
    }
};

// One piece's read on `h`: its own read transaction when the connection has none open (so that
// the change count and the rows are of one moment), the bound on its time; both undone when the
// piece ends, however it ends.
class BacaanPotongan {
public:
    BacaanPotongan(sqlite3* h, bool transaksi) : h_(h), transaksi_(transaksi)
    {
        lewatBatas = false;
        if (transaksi_ && sqlite3_exec(h_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            sql::gagalMesin(h_);
    }
    // From here on the piece's statement stops once `jam` runs past its bound.
    void batasi(JamPotongan& jam) { sqlite3_progress_handler(h_, 1000, &JamPotongan::periksa, &jam); }
    void lepasBatas() { sqlite3_progress_handler(h_, 0, nullptr, nullptr); }
    ~BacaanPotongan()
    {
        sqlite3_progress_handler(h_, 0, nullptr, nullptr);
        lewatBatas = false;
        if (transaksi_ && !sqlite3_get_autocommit(h_))
            sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
    }
    BacaanPotongan(const BacaanPotongan&) = delete;
    BacaanPotongan& operator=(const BacaanPotongan&) = delete;

private:
    sqlite3* h_;
    bool transaksi_;
};

void ikatSemua(sql::Pernyataan& q, const QVariantList& nilai)
{
    for (int i = 0; i < nilai.size(); ++i)
        q.ikat(i + 1, nilai[i]);
}

// Notes each table of the file's own that a statement reads while it is prepared.
int catatTabelDibaca(void* tabel, int aksi, const char* nama, const char*, const char* skema, const char*)
{
    if (aksi == SQLITE_READ && nama && skema && std::strcmp(skema, "main") == 0)
        static_cast<QSet<QString>*>(tabel)->insert(QString::fromUtf8(nama).toLower());
    return SQLITE_OK;
}

// Whether a colleague's save touched what a read in stretches of days has already read. Every
// change of a dated document marks its table and day in `tanggal_berubah` (core/skema.cpp); each
// piece reads, in the read of its rows, the marks of the tables its statements read over the days
// read so far. A save into days not read yet (a colleague's sale of today) leaves those of the
// days read alone: the rows are then those of the books as they stood at the last piece. A file
// without the marks can only tell that it changed at all (its change count).
class JagaTerbaca {
public:
    // `bawah`: the first day read (the period's, or none when an opening balance reads all days
    // before it).
    JagaTerbaca(sqlite3* h, const QStringList& perintah, QString bawah) : bawah_(std::move(bawah))
    {
        QSet<QString> tabel;
        sqlite3_set_authorizer(h, catatTabelDibaca, &tabel);
        for (const QString& p : perintah) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h, p.toUtf8().constData(), -1, &st, nullptr);
            sqlite3_finalize(st);
        }
        sqlite3_set_authorizer(h, nullptr, nullptr);
        tabel_ = tabel.values();
        QStringList tanya;
        for (qsizetype i = 0; i < tabel_.size(); ++i)
            tanya << QStringLiteral("?");
        perintah_ = QStringLiteral("SELECT TOTAL(CASE WHEN tanggal < ? THEN kali END), TOTAL(kali) FROM tanggal_berubah "
                                   "WHERE tanggal >= ? AND tanggal < ? AND tabel IN (%1)")
                        .arg(tanya.join(QLatin1Char(',')));
        sqlite3_stmt* st = nullptr;
        ada_ = !tabel_.isEmpty() && sqlite3_prepare_v2(h, perintah_.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK;
        sqlite3_finalize(st);
    }

    // In the read of a piece of the days [awal, akhir), after its rows: the marks of the days
    // before `awal` against those the previous piece saw over the same days.
    void bacaTanda(sqlite3* h, const QDate& awal, const QDate& akhir)
    {
        if (!ada_)
            return;
        sql::Pernyataan q(h, perintah_);
        q.ikat(1, awal.toString(Qt::ISODate));
        q.ikat(2, bawah_);
        q.ikat(3, akhir.toString(Qt::ISODate));
        for (qsizetype i = 0; i < tabel_.size(); ++i)
            q.ikat(int(i) + 4, tabel_[i]);
        if (q.langkah())
            tanda_ = {sqlite3_column_double(q.p(), 0), sqlite3_column_double(q.p(), 1)};
    }

    // After a piece was read whole at change count `versi`: true when a save since the previous
    // piece touched what was read before it.
    bool berubahSejak(qint64 versi)
    {
        const bool pertama = !versi_;
        const bool lain = versi_ && *versi_ != versi;
        versi_ = versi;
        const double sebelumnya = tandaTerbaca_;
        tandaTerbaca_ = tanda_.semua;
        if (pertama || !lain)
            return false;
        return !ada_ || tanda_.terbaca != sebelumnya;
    }

private:
    struct Tanda {
        double terbaca = 0;  // the days read before this piece
        double semua = 0;    // and this piece's
    };
    QString bawah_;
    QStringList tabel_;
    QString perintah_;
    bool ada_ = false;
    Tanda tanda_;
    double tandaTerbaca_ = 0;
    std::optional<qint64> versi_;
};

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

void setPenantiBaca(PenantiBaca penanti) { penantiTerpasang() = std::move(penanti); }

void setSelaPotongan(SelaPotongan sela) { selaTerpasang() = std::move(sela); }

QString catatanBerubah()
{
    return QStringLiteral("Catatan: data berubah selama laporan ini dibaca (pengguna lain menyimpan). "
                          "Angkanya bisa tidak dari satu saat; tampilkan ulang laporan ini.");
}

DataLaporan DataLaporan::bacaDiLatar(const QByteArray& berkas, const Pembaca& pembaca, const PenantiBaca& penanti)
{
    auto kendali = std::make_shared<KendaliBaca>();
    QPromise<void> janji;
    std::optional<DataLaporan> hasil;
    std::exception_ptr galat;
    std::thread pembacaLatar([&] {
        janji.start();
        SambunganBaca sambungan;
        sqlite3* h = nullptr;
        try {
            // Only reads: the file's own rules and schema are the window's connection's business.
            // Used by this thread alone (sqlite3_interrupt may come from another: it needs no
            // lock), so without the engine's lock around every call.
            sambungan = sambunganTersimpan().ambil(berkas);
            h = sambungan.h;
            {
                std::lock_guard<std::mutex> g(kendali->kunci);
                kendali->h = h;
            }
            if (kendali->batal)
                throw Dibatalkan();
            hasil = pembaca(h, [&kendali](int n) {
                kendali->dibaca = n;
                return !kendali->batal;
            });
        } catch (...) {
            galat = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> g(kendali->kunci);
            kendali->h = nullptr;
        }
        // A read stopped or failed may have left its connection mid-statement: only one that
        // ended well is kept.
        if (h && !galat && !kendali->batal && sqlite3_get_autocommit(h))
            sambunganTersimpan().simpan(std::move(sambungan));
        else
            sqlite3_close_v2(h);
        janji.finish();
    });
    const BacaanLatar bacaan{janji.future(), [kendali] { kendali->hentikan(); },
                             [kendali] { return kendali->dibaca.load(); }};
    try {
        penanti(bacaan);
    } catch (...) {
        kendali->hentikan();
        pembacaLatar.join();
        throw;
    }
    // The waiter may return early (the program ends): the read stops, its connection closed.
    if (!bacaan.selesai.isFinished())
        kendali->hentikan();
    pembacaLatar.join();
    if (kendali->batal)
        throw Dibatalkan();
    if (galat)
        std::rethrow_exception(galat);
    return std::move(*hasil);
}

DataLaporan DataLaporan::baca(const QSqlDatabase& db, const QString& perintah, const Pembaca& pembaca)
{
    const PenantiBaca& penanti = penantiTerpasang();
    const QCoreApplication* app = QCoreApplication::instance();
    if (penanti && app && QThread::currentThread() == app->thread()) {
        const QByteArray berkas = berkasUntukLatar(sql::mesin(db), perintah);
        if (!berkas.isEmpty())
            return bacaDiLatar(berkas, pembaca, penanti);
    }
    return pembaca(sql::mesin(db), {});
}

DataLaporan DataLaporan::dariPerintah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    return baca(db, perintah, [&](sqlite3* h, const Lanjut& lanjut) {
        sql::Pernyataan q(h, perintah);
        for (int i = 0; i < nilai.size(); ++i)
            q.ikat(i + 1, nilai[i]);
        DataLaporan d;
        bacaMesin(d, q, lanjut);
        return d;
    });
}

DataLaporan DataLaporan::dariPerintahPerPeriode(const QSqlDatabase& db, const QString& perintah,
                                                const QVariantList& nilai, const QDate& dari, const QDate& sebelum)
{
    return baca(db, perintah, [&](sqlite3* h, const Lanjut& lanjut) {
        return bacaPerPeriode(h, lanjut, perintah, nilai, dari, sebelum, {}, {}, nullptr);
    });
}

DataLaporan DataLaporan::dariPerintahPerPeriode(const QSqlDatabase& db, const QString& perintah,
                                                const QVariantList& nilai, const QDate& dari, const QDate& sebelum,
                                                const QString& pembuka, const QVariantList& nilaiPembuka,
                                                DataLaporan& hasilPembuka)
{
    return baca(db, perintah, [&](sqlite3* h, const Lanjut& lanjut) {
        return bacaPerPeriode(h, lanjut, perintah, nilai, dari, sebelum, pembuka, nilaiPembuka, &hasilPembuka);
    });
}

DataLaporan DataLaporan::bacaPerPeriode(sqlite3* h, const Lanjut& lanjut, const QString& perintah,
                                        const QVariantList& nilai, const QDate& dari, const QDate& sebelum,
                                        const QString& pembuka, const QVariantList& nilaiPembuka,
                                        DataLaporan* hasilPembuka)
{
    DataLaporan d;
    // Inside a transaction of the caller every piece sees one moment already.
    const bool transaksi = sqlite3_get_autocommit(h) != 0;
    // An opening balance reads every day before the period: any of them is read with the first
    // piece. Every stored day sorts after "0000".
    JagaTerbaca jaga(h, hasilPembuka ? QStringList{perintah, pembuka} : QStringList{perintah},
                     hasilPembuka ? QStringLiteral("0000") : dari.toString(Qt::ISODate));
    qint64 hari = kHariPotonganAwal;
    int potongan = 0;
    QDate awal = dari;
    double barisPerHari = 0.0;  // the most a stretch has read per day so far
    bool hariDiulang = false;   // the one day read now was stopped once already
    do {
        const QDate akhir = sisaSatuPotongan(awal.daysTo(sebelum), hari) ? sebelum : awal.addDays(hari);
        const qint64 panjang = awal.daysTo(akhir);
        const int sebelumnya = d.jumlah_;
        // Room for the stretch's rows, with a half to spare, and for the rest of the period at the
        // rate read so far, with a quarter to spare, made while the file is free. A few busy days
        // at the start say little about years: the room grows at most eightfold at a time.
        const size_t barisPotongan = size_t(barisPerHari * 1.5 * double(panjang)) + 64;
        const qint64 hariTerbaca = dari.daysTo(awal);
        const size_t barisSisa =
            hariTerbaca > 0 ? size_t(double(d.jumlah_) / double(hariTerbaca) * 1.25 * double(awal.daysTo(sebelum))) : 0;
        d.sediakan(barisPotongan,
                   std::max(barisPotongan, std::min(barisSisa, 8 * (size_t(d.jumlah_) + barisPotongan))));
        JamPotongan jam;
        // A day cannot be cut shorter: stopped once, so that a waiting save gets in, it is read
        // whole the next time.
        jam.batas = panjang > 1 || !hariDiulang ? kBatasPotonganMs : 0;
        jam.jam.start();
        QElapsedTimer jamBaris;
        qint64 nsBaris = 0;
        std::optional<qint64> versi;
        try {
            BacaanPotongan bacaan(h, transaksi);
            if (transaksi)
                versi = versiData(h);
            if (potongan == 0 && hasilPembuka) {
                sql::Pernyataan q(h, pembuka);
                ikatSemua(q, nilaiPembuka);
                *hasilPembuka = DataLaporan();
                bacaMesin(*hasilPembuka, q, {});
            }
            // The stretch's own rows, without the balance read with the first: what sizes the next.
            jamBaris.start();
            sql::Pernyataan q(h, perintah);
            ikatSemua(q, nilai);
            q.ikat(int(nilai.size()) + 1, awal.toString(Qt::ISODate));
            q.ikat(int(nilai.size()) + 2, akhir.toString(Qt::ISODate));
            bacaan.batasi(jam);
            bacaMesin(d, q, lanjut);
            nsBaris = jamBaris.nsecsElapsed();
            // The rows are all read: the marks of one moment with them, however long that took.
            bacaan.lepasBatas();
            if (transaksi)
                jaga.bacaTanda(h, awal, akhir);
        } catch (const PotonganLewat&) {
            // Stopped at its bound: the stretch again, as long as its rows read in the aim so far.
            d.potong(sebelumnya);
            hariDiulang = panjang <= 1;
            hari = panjang <= 1 ? 1
                                : std::clamp<qint64>(panjang * kTahanPotonganMs / std::max<qint64>(jam.jam.elapsed(), 1),
                                                     1, panjang / 2);
            continue;
        }
        // The statement is gone: the file is free until the next stretch.
        hariDiulang = false;
        barisPerHari = std::max(barisPerHari, double(d.jumlah_ - sebelumnya) / double(std::max<qint64>(1, panjang)));
        if (versi && jaga.berubahSejak(*versi))
            d.berubah_ = true;
        ++potongan;
        awal = akhir;
        if (const SelaPotongan& sela = selaTerpasang(); sela && awal < sebelum)
            sela(potongan);
        if (lanjut && !lanjut(d.jumlah_))
            throw Dibatalkan();
        hari = panjangPotongan(panjang, nsBaris);
    } while (awal < sebelum);
    return d;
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
    std::stable_sort(urutan.begin(), urutan.end(), [&](int a, int b) { return bandingkan(siap, a, b) < 0; });
    for (size_t k = 0; k < isi_.size(); ++k)
        ubah(int(k)).susunUlang(urutan);
}

void DataLaporan::lipatJumlah(const QList<KunciUrut>& kunci, const QList<int>& jumlah)
{
    const std::vector<KunciSiap> siap = siapkanKunci(kunci);
    DataLaporan hasil(kolom_);
    hasil.berubah_ = berubah_;
    const auto tambahkan = [](const QVariant& x, const QVariant& y) {
        if (y.isNull())
            return x;
        if (x.isNull())
            return y;
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong)
            return QVariant(x.toLongLong() + y.toLongLong());
        return QVariant(x.toDouble() + y.toDouble());
    };
    for (int r = 0; r < jumlah_;) {
        QVariantList baris;
        for (int k = 0; k < kolom_.size(); ++k)
            baris << nilai(r, k);
        int s = r + 1;
        for (; s < jumlah_ && bandingkan(siap, r, s) == 0; ++s)
            for (const int k : jumlah)
                baris[k] = tambahkan(baris[k], nilai(s, k));
        hasil.tambah(std::move(baris));
        r = s;
    }
    *this = std::move(hasil);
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
