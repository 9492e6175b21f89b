#pragma once
// The rows a report layout is bound to: named columns and rows of values, read from a query
// or built in memory. Column names are found without regard to case, as the database finds them.
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QSqlQuery;

namespace selvantar::platform::laporan {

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

private:
    QStringList kolom_;
    QHash<QString, int> indeks_;  // lower-case name -> index
    QList<QVariantList> baris_;
};

}  // namespace selvantar::platform::laporan
