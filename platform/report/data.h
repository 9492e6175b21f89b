#pragma once
// The rows a report layout is bound to: named columns and rows of values, read from a query
// or built in memory. Column names are found without regard to case, as the database finds them.
#include <functional>

#include <QDate>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "core/dibatalkan.h"
#include "core/galat.h"

#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;
struct sqlite3;

namespace selvantar::sql {
class Pernyataan;
}

namespace selvantar::platform::laporan {

// A report's rows being read on a thread of their own, as the window's thread sees the read.
struct BacaanLatar {
    QFuture<void> selesai;        // finished when the read ends
    std::function<void()> batal;  // stops the read at once (the statement is interrupted)
    std::function<int()> dibaca;  // rows read so far, any time
};

// What the window's thread does while a report's rows are read on another thread: it keeps its
// event loop running (a progress bar with "Batal", say) and returns when `bacaan.selesai` has
// finished or after it called `bacaan.batal`. The windows install one (platform/report/pratinjau.h);
// with none installed, as in the services and their tests, the rows are read on the calling thread.
using PenantiBaca = std::function<void(const BacaanLatar& bacaan)>;
void setPenantiBaca(PenantiBaca penanti);

// Called between two pieces of a read in pieces (DataLaporan::dariPerintahPerPeriode), on the
// reading thread while the file is free, with the number of pieces read so far: a colleague's
// save lands there. Tests install one to save at a known point of a read; none by default.
using SelaPotongan = std::function<void(int potongan)>;
void setSelaPotongan(SelaPotongan sela);

// A piece of a read in pieces stopped at its time bound (not by "Batal", not by a fault): the
// reader of a period (baca_periode.cpp) reads it again shorter, the column store tells it from a
// fault by it.
struct PotonganLewat {};

// The piece being read on this thread ran past its bound and was stopped for it.
bool potonganLewat();

// What a report's first page says at its top when its rows were read in pieces and another
// program saved into the file between two of them: its figures may join two states of the books.
QString catatanBerubah();

// True when two values are of one type and equal, so that they print alike. Rows are compared
// this way for every column of a group's key, so the types rows are read as are compared directly.
bool samaNilai(const QVariant& x, const QVariant& y);
// A value's hash, so that values samaNilai() finds equal hash alike; nothing for a NULL number, a
// NaN, or a value of a type not hashed here.
std::optional<size_t> sidikNilai(const QVariant& v);
// The hash of a row's values in several columns: `h` so far and the next value's hash.
inline size_t gabungSidik(size_t h, size_t satu) { return h ^ (satu + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// Rows are kept by column, each value in the form its column holds: whole numbers, fractions
// and texts in typed arrays, each distinct text of a column once (a report repeats its document's
// header, customer and item names on every line), a column holding values of several types as
// values. A report over years of documents keeps millions of rows this way in a fraction of the
// memory a value per cell takes. Copies share their columns until one of them is changed.
class DataLaporan {
public:
    DataLaporan() = default;
    explicit DataLaporan(const QStringList& kolom);

    // Every row the (executed) query still has; the columns are the query's, also with no row.
    static DataLaporan dariQuery(QSqlQuery& query);
    // The same from a statement of the engine itself, not yet stepped, each value of the type
    // dariQuery reads it as. A text equal to the one above it in its column is not decoded again:
    // a report repeats its document's header, customer and item on every line.
    static DataLaporan dariMesin(sql::Pernyataan& pernyataan);
    // The rows of a statement with positional "?" values, read as dariMesin reads them. Called on
    // the program's main thread with a waiter installed (setPenantiBaca), a statement that only
    // reads the company file's tables is read on a thread of its own, over a connection of its
    // own to the same file, while the waiter keeps the windows answering; Dibatalkan when
    // the user stops it (the other thread's statement and connection closed, nothing kept). Read here as before: on another thread, inside an open transaction (its
    // rows are not committed for other connections yet), on a file in memory, or a statement
    // that writes or reads this connection's TEMP tables.
    static DataLaporan dariPerintah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});
    // The rows of a report over a period whose statement orders them by date first: its last
    // two "?" take a stretch of the period as [first day, day after the last) in ISO text, the
    // ones before them `nilai`. The period [dari, sebelum) is read one stretch of days per
    // statement, each as long as reads in about `kTahanPotonganMs`, the stretches' rows joined in
    // order; between two statements the file is free, so a colleague's save waits at most one
    // stretch, whatever the period. Read where dariPerintah reads.
    // A piece that runs past kBatasPotonganMs (the thread kept off the processor, pages read from
    // disk) is stopped where it is, its rows dropped, and read again as a shorter stretch; a
    // stretch of one day is stopped once at most. Each piece notes the file's change count in the same
    // read as its rows: when another connection saved between the first piece and a later one,
    // the rows say so (berubahSaatDibaca) and the report prints catatanBerubah().
    static DataLaporan dariPerintahPerPeriode(const QSqlDatabase& db, const QString& perintah,
                                              const QVariantList& nilai, const QDate& dari, const QDate& sebelum);
    // The same, with `pembuka` (values `nilaiPembuka`) read in the same read as the first piece,
    // its rows into `hasilPembuka`: a balance before the period belongs to the same moment.
    static DataLaporan dariPerintahPerPeriode(const QSqlDatabase& db, const QString& perintah,
                                              const QVariantList& nilai, const QDate& dari, const QDate& sebelum,
                                              const QString& pembuka, const QVariantList& nilaiPembuka,
                                              DataLaporan& hasilPembuka);
    static constexpr int kTahanPotonganMs = 50;
    static constexpr int kBatasPotonganMs = 200;
    // Rows from memory. The columns are `kolom` when given, else the keys of the first row.
    static DataLaporan dariPeta(const QList<QVariantMap>& baris, const QStringList& kolom = {});

    // Whether another connection saved into the file between two pieces of the read these rows
    // come from: they may then show no one moment of the books.
    bool berubahSaatDibaca() const { return berubah_; }
    void setBerubahSaatDibaca(bool berubah) { berubah_ = berubah; }

    // A column to order or group rows by; `tanpaBesarKecil` for a column declared COLLATE NOCASE.
    struct KunciUrut {
        int kolom = 0;
        bool tanpaBesarKecil = false;
    };
    // Orders the rows by `kunci` as the engine's ORDER BY does (empty values, then numbers, then
    // texts by their UTF-8 bytes, ASCII letters folded for NOCASE); rows of equal keys keep their
    // order. A report read by date stretches is ordered this way once the file is free.
    void urutkan(const QList<KunciUrut>& kunci);
    // Rows ordered by `kunci` already: each run of rows with equal keys becomes its first row,
    // the columns `jumlah` summed as SQL's SUM sums (whole numbers stay whole, empty values left
    // out). Sums read a stretch at a time are added up this way.
    void lipatJumlah(const QList<KunciUrut>& kunci, const QList<int>& jumlah);

    const QStringList& kolom() const { return kolom_; }
    int jumlahBaris() const { return jumlah_; }
    // -1 when there is no such column.
    int indeks(const QString& kolom) const;

    // Adds one row; missing trailing values are empty.
    void tambah(QVariantList nilai);
    // Adds a column (empty in every row) and returns its index; an existing one is reused.
    int tambahKolom(const QString& nama);

    // The value as it was read or set, of the same type.
    QVariant nilai(int baris, int kolom) const;
    void setNilai(int baris, int kolom, const QVariant& nilai);
    // By column name; an empty value for an unknown column.
    QVariant nilai(int baris, const QString& kolom) const;

    // What grouping asks of many rows, answered from the columns without building the values:
    // samaNilai() of two rows' values in a column, the type of a value, and its sidikNilai().
    bool sama(int a, int b, int kolom) const;
    int jenis(int baris, int kolom) const;
    std::optional<size_t> sidik(int baris, int kolom) const;

    struct Kolom;

private:
    // Hears every few thousand rows how many were read in all; answering false stops the read
    // with Dibatalkan.
    using Lanjut = std::function<bool(int)>;
    // Reads a report's rows on a connection of the engine.
    using Pembaca = std::function<DataLaporan(sqlite3* h, const Lanjut& lanjut)>;

    // The rows of `pernyataan` added to `ke` (whose columns, when it has none yet, become the
    // statement's); `lanjut` may be empty.
    static void bacaMesin(DataLaporan& ke, sql::Pernyataan& pernyataan, const Lanjut& lanjut);
    // The rows `pembaca` reads for `perintah`: off the window's thread when dariPerintah says so,
    // else on `db`'s own connection.
    static DataLaporan baca(const QSqlDatabase& db, const QString& perintah, const Pembaca& pembaca);
    // The rows `pembaca` reads from `berkas` on a thread and connection of their own while
    // `penanti` waits on this one.
    static DataLaporan bacaDiLatar(const QByteArray& berkas, const Pembaca& pembaca, const PenantiBaca& penanti);
    static constexpr int kLangkahKabar = 4096;  // rows between two words of progress
    Kolom& ubah(int kolom);  // the column, no longer shared with a copy
    void potong(int jumlah);  // keeps the first `jumlah` rows
    // Room for `baris` more rows, so reading them moves nothing, and for `barisNanti` (at least
    // `baris`) as the columns grow.
    void sediakan(size_t baris, size_t barisNanti);
    // The rows of the period in pieces on `h`; `pembuka` read with the first piece when not empty.
    static DataLaporan bacaPerPeriode(sqlite3* h, const Lanjut& lanjut, const QString& perintah, const QVariantList& nilai,
                                      const QDate& dari, const QDate& sebelum, const QString& pembuka,
                                      const QVariantList& nilaiPembuka, DataLaporan* hasilPembuka);
    // -1, 0 or 1 as row `a` orders before, with or after row `b` by `kunci`.
    struct KunciSiap;
    int bandingkan(const std::vector<KunciSiap>& kunci, int a, int b) const;
    std::vector<KunciSiap> siapkanKunci(const QList<KunciUrut>& kunci) const;

    QStringList kolom_;
    QHash<QString, int> indeks_;  // lower-case name -> index
    int jumlah_ = 0;
    bool berubah_ = false;
    std::vector<std::shared_ptr<Kolom>> isi_;
};

}  // namespace selvantar::platform::laporan
