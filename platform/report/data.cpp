#include "platform/report/data.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <QSqlQuery>
#include <QSqlRecord>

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

constexpr int kKolomBeda = 64;        // columns a row's bits can tell apart
constexpr size_t kBarisMulai = 32768;  // rows read before the comparing thread starts

quint32 padatkan(size_t h) { return quint32(h ^ (quint64(h) >> 32)); }

}  // namespace

// Compares each row with the row before it, column by column, and hashes the values that
// changed, on a thread of its own while the reading thread goes on. Rows are handed over in
// stretches of their values' addresses (a row's values stay where they are once stored); the
// stretches and the room for what is found are allocated by the reading thread.
class PembandingBaris {
public:
    static constexpr size_t kBaris = size_t(1) << DataLaporan::kGeser;

    explicit PembandingBaris(int kolom)
        : kolom_(kolom), jenis_(size_t(kolom), QMetaType::UnknownType), benang_([this] { kerja(); })
    {
        tanda_->kolom = kolom;
    }
    PembandingBaris(const PembandingBaris&) = delete;
    PembandingBaris& operator=(const PembandingBaris&) = delete;
    ~PembandingBaris() { tutup(); }

    // Hands over `baris` in stretches and empties it.
    void kirimSemua(std::vector<const QVariant*>& baris)
    {
        for (size_t i = 0; i < baris.size(); i += kBaris)
            kirim({baris.begin() + i, baris.begin() + std::min(i + kBaris, baris.size())});
        baris.clear();
    }

    // Into `d`, once the thread has gone through every row handed over.
    void serahkan(DataLaporan& d)
    {
        tutup();
        d.tanda_ = std::move(tanda_);
        const quint64 semua = kolom_ == kKolomBeda ? ~quint64(0) : (quint64(1) << kolom_) - 1;
        d.bedaDiketahui_ = semua;
        d.sidikBersih_ = semua & ~kotor_;
    }

private:
    void kirim(std::vector<const QVariant*> baris)
    {
        auto p = std::make_unique<Potongan>();
        tanda_->beda.emplace_back(new quint64[baris.size()]);
        tanda_->sidik.emplace_back(new quint32[baris.size() * size_t(kolom_)]);
        p->baris = std::move(baris);
        p->beda = tanda_->beda.back().get();
        p->sidik = tanda_->sidik.back().get();
        {
            const std::lock_guard kunci(m_);
            antre_.push_back(p.get());
        }
        ada_.notify_one();
        semua_.push_back(std::move(p));
    }

    struct Potongan {
        std::vector<const QVariant*> baris;
        quint64* beda = nullptr;
        quint32* sidik = nullptr;
    };

    void tutup()
    {
        {
            const std::lock_guard kunci(m_);
            selesai_ = true;
        }
        ada_.notify_one();
        if (benang_.joinable())
            benang_.join();
    }

    void kerja()
    {
        const QVariant* sebelum = nullptr;
        const quint32* sidikSebelum = nullptr;
        for (;;) {
            Potongan* p = nullptr;
            {
                std::unique_lock kunci(m_);
                ada_.wait(kunci, [&] { return !antre_.empty() || selesai_; });
                if (antre_.empty())
                    return;
                p = antre_.front();
                antre_.pop_front();
            }
            for (size_t i = 0; i < p->baris.size(); ++i) {
                const QVariant* b = p->baris[i];
                quint32* sidik = p->sidik + i * size_t(kolom_);
                quint64 beda = 0;
                for (int k = 0; k < kolom_; ++k) {
                    if (sebelum && samaNilai(b[k], sebelum[k])) {
                        sidik[k] = sidikSebelum[k];
                        continue;
                    }
                    beda |= quint64(1) << k;
                    catat(k, b[k], &sidik[k]);
                }
                p->beda[i] = beda;
                sebelum = b;
                sidikSebelum = sidik;
            }
        }
    }

    // Hashes a value of column `k` that differs from the one above it; the column's hashes are of
    // no use when its values are of more than one type, or of one not hashed.
    void catat(int k, const QVariant& v, quint32* sidik)
    {
        const int t = v.typeId();
        if (jenis_[size_t(k)] == QMetaType::UnknownType)
            jenis_[size_t(k)] = t;
        const std::optional<size_t> h = t == jenis_[size_t(k)] ? sidikNilai(v) : std::nullopt;
        if (!h)
            kotor_ |= quint64(1) << k;
        *sidik = padatkan(h.value_or(0));
    }

    const int kolom_;
    std::vector<int> jenis_;  // each column's type, UnknownType before its first value
    quint64 kotor_ = 0;       // columns whose hashes are of no use
    std::shared_ptr<DataLaporan::Tanda> tanda_ = std::make_shared<DataLaporan::Tanda>();
    std::mutex m_;
    std::condition_variable ada_;
    std::deque<Potongan*> antre_;
    bool selesai_ = false;
    std::vector<std::unique_ptr<Potongan>> semua_;
    std::thread benang_;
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
    std::optional<PembandingBaris> pembanding;
    std::vector<const QVariant*> belum;  // rows not yet handed to the comparing thread
    while (query.next()) {
        QVariantList baris;
        baris.reserve(n);
        for (int i = 0; i < n; ++i)
            baris.append(query.value(i));
        if (n > 0 && n <= kKolomBeda) {
            belum.push_back(baris.constData());
            // The thread starts once the query proves long, with the rows read so far.
            if (belum.size() >= (pembanding ? PembandingBaris::kBaris : kBarisMulai)) {
                if (!pembanding)
                    pembanding.emplace(n);
                pembanding->kirimSemua(belum);
            }
        }
        d.baris_.append(std::move(baris));
    }
    // A shorter query's rows are compared only if they are grouped, when they are: quickly enough
    // then, and a thread would cost its reading more than it spares.
    if (pembanding) {
        pembanding->kirimSemua(belum);
        pembanding->serahkan(d);
    }
    return d;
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
        d.baris_.append(std::move(nilai));
    }
    return d;
}

int DataLaporan::indeks(const QString& kolom) const { return indeks_.value(kolom.toLower(), -1); }

size_t DataLaporan::sidikBaris(int baris, const QList<int>& kolom) const
{
    const quint32* sidik = tanda_->sidik[size_t(baris) >> kGeser].get() + (size_t(baris) & kSisa) * size_t(tanda_->kolom);
    size_t h = 0;
    for (int k : kolom)
        h = gabungSidik(h, sidik[k]);
    return h;
}

std::optional<quint64> DataLaporan::topengBeda(const QList<int>& kolom) const
{
    if (!tanda_)
        return std::nullopt;
    quint64 topeng = 0;
    for (int k : kolom) {
        if (k < 0 || k >= kKolomBeda || !(bedaDiketahui_ & (quint64(1) << k)))
            return std::nullopt;
        topeng |= quint64(1) << k;
    }
    return topeng;
}

void DataLaporan::tambah(QVariantList nilai)
{
    // The new row has not been compared with the one before it.
    tanda_.reset();
    bedaDiketahui_ = 0;
    sidikBersih_ = 0;
    nilai.resize(kolom_.size());
    baris_.append(std::move(nilai));
}

int DataLaporan::tambahKolom(const QString& nama)
{
    const int ada = indeks(nama);
    if (ada >= 0)
        return ada;
    kolom_.append(nama);
    const int i = int(kolom_.size()) - 1;
    indeks_.insert(nama.toLower(), i);
    for (QVariantList& b : baris_)
        b.resize(kolom_.size());
    return i;
}

void DataLaporan::setNilai(int baris, int kolom, const QVariant& nilai)
{
    baris_[baris][kolom] = nilai;
    if (kolom < kKolomBeda) {
        bedaDiketahui_ &= ~(quint64(1) << kolom);
        sidikBersih_ &= ~(quint64(1) << kolom);
    }
}

QVariant DataLaporan::nilai(int baris, const QString& kolom) const
{
    const int i = indeks(kolom);
    return i < 0 ? QVariant() : baris_.at(baris).at(i);
}

}  // namespace selvantar::platform::laporan
