#pragma once
// The rows a report layout is bound to: named columns and rows of values, read from a query
// or built in memory. Column names are found without regard to case, as the database finds them.
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace selvantar::platform::laporan {

// True when two values are of one type and equal, so that they print alike. Rows are compared
// this way for every column of a group's key, so the types rows are read as are compared directly.
bool samaNilai(const QVariant& x, const QVariant& y);
// A value's hash, so that values samaNilai() finds equal hash alike; nothing for a NULL number, a
// NaN, or a value of a type not hashed here.
std::optional<size_t> sidikNilai(const QVariant& v);
// The hash of a row's values in several columns: `h` so far and the next value's hash.
inline size_t gabungSidik(size_t h, size_t satu) { return h ^ (satu + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

class DataLaporan {
public:
    DataLaporan() = default;
    explicit DataLaporan(const QStringList& kolom);

    // Every row the (executed) query still has; the columns are the query's, also with no row.
    static DataLaporan dariQuery(QSqlQuery& query);
    // Rows from memory. The columns are `kolom` when given, else the keys of the first row.
    static DataLaporan dariPeta(const QList<QVariantMap>& baris, const QStringList& kolom = {});

    const QStringList& kolom() const { return kolom_; }
    int jumlahBaris() const { return int(baris_.size()); }
    // -1 when there is no such column.
    int indeks(const QString& kolom) const;

    // Adds one row; missing trailing values are empty.
    void tambah(QVariantList nilai);
    // Adds a column (empty in every row) and returns its index; an existing one is reused.
    int tambahKolom(const QString& nama);

    const QVariant& nilai(int baris, int kolom) const { return baris_.at(baris).at(kolom); }
    void setNilai(int baris, int kolom, const QVariant& nilai);
    // By column name; an empty value for an unknown column.
    QVariant nilai(int baris, const QString& kolom) const;

    // Grouping helps: a long query's rows are compared with the row before them, and their values
    // hashed, on another thread while they are read, so that grouping them needs no pass over
    // them. The columns `kolom` as a bit mask when their bits are known; nothing when not.
    std::optional<quint64> topengBeda(const QList<int>& kolom) const;
    // The columns in which row `baris` differs from the row before it (the first row differs in
    // every column), a bit per column.
    quint64 bedaBaris(int baris) const { return tanda_->beda[size_t(baris) >> kGeser][size_t(baris) & kSisa]; }
    // True when the values of the columns of `topeng` were hashed as read, each column holding
    // values of one type that hash as they compare; sidikBaris() then gives a row's hash.
    bool adaSidik(quint64 topeng) const { return (sidikBersih_ & topeng) == topeng; }
    size_t sidikBaris(int baris, const QList<int>& kolom) const;

private:
    QStringList kolom_;
    QHash<QString, int> indeks_;  // lower-case name -> index
    // What the comparing thread found, in the stretches of rows it was handed; never changed, so
    // copies share it.
    struct Tanda {
        int kolom = 0;
        // Left unset when allocated: the comparing thread writes every element.
        std::vector<std::unique_ptr<quint64[]>> beda;   // [stretch][row]
        std::vector<std::unique_ptr<quint32[]>> sidik;  // [stretch][row * kolom + column]
    };
    friend class PembandingBaris;
    static constexpr int kGeser = 10;  // 1,024 rows a stretch
    static constexpr size_t kSisa = (size_t(1) << kGeser) - 1;

    QList<QVariantList> baris_;
    std::shared_ptr<const Tanda> tanda_;
    quint64 bedaDiketahui_ = 0;  // columns whose bits tanda_ holds (a value set since drops one)
    quint64 sidikBersih_ = 0;    // columns whose hashes tanda_ holds, as adaSidik() says
};

}  // namespace selvantar::platform::laporan
