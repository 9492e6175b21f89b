#include "platform/report/data.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace selvantar::platform::laporan {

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
        QVariantList baris;
        baris.reserve(n);
        for (int i = 0; i < n; ++i)
            baris.append(query.value(i));
        d.baris_.append(std::move(baris));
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

void DataLaporan::tambah(QVariantList nilai)
{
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

void DataLaporan::setNilai(int baris, int kolom, const QVariant& nilai) { baris_[baris][kolom] = nilai; }

QVariant DataLaporan::nilai(int baris, const QString& kolom) const
{
    const int i = indeks(kolom);
    return i < 0 ? QVariant() : baris_.at(baris).at(i);
}

}  // namespace selvantar::platform::laporan
