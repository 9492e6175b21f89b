#include "platform/report/baca_periode.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QElapsedTimer>

#include <sqlite3.h>

#include "core/sql.h"
#include "platform/report/data.h"
#include "platform/report/jaga_terbaca.h"

namespace selvantar::platform::laporan {

namespace {

// The piece being read on this thread ran past its bound and was stopped for it.
thread_local bool lewatBatas = false;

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

SelaPotongan& selaTerpasang()
{
    static SelaPotongan sela;
    return sela;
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

}  // namespace

bool potonganLewat() { return lewatBatas; }

void setSelaPotongan(SelaPotongan sela) { selaTerpasang() = std::move(sela); }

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
    bool pembukaTerbaca = false;
    std::optional<qint64> versiPembuka;  // the change count the balance before the period was read at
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
        QElapsedTimer jamBaris;
        qint64 nsBaris = 0;
        std::optional<qint64> versi;
        try {
            BacaanPotongan bacaan(h, transaksi);
            if (transaksi)
                versi = versiData(h);
            // The balance before the period is read once. A first stretch stopped at its bound
            // keeps it when nobody saved since it was read: the retry then sees the same books.
            if (potongan == 0 && hasilPembuka && !(pembukaTerbaca && versi == versiPembuka)) {
                sql::Pernyataan q(h, pembuka);
                ikatSemua(q, nilaiPembuka);
                *hasilPembuka = DataLaporan();
                bacaMesin(*hasilPembuka, q, {});
                pembukaTerbaca = true;
                versiPembuka = versi;
            }
            // The stretch's own rows, without the balance read with the first: what sizes the
            // next, and what its bound times (the balance of years before may well take longer).
            jam.jam.start();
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

}  // namespace selvantar::platform::laporan
