#pragma once
// The yardstick of a list window's speed test, measured in the same run as the window: the bare
// query of the rows it shows, every column read, written into a plain grid of as many columns.
// A list compared with it fails on a slow fill or an extra pass, not on a busy machine.
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVector>

#include "core/sql.h"

namespace selvantar::uji {

// Milliseconds to read `perintah` and show its rows in a plain grid with `kolom` columns.
inline qint64 msDaftarBaku(const QSqlDatabase& db, const QString& perintah, int kolom)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = sql::jalankan(db, perintah);
    QVector<QStringList> baris;
    while (q.next()) {
        QStringList sel;
        for (int k = 0; k < kolom; ++k)
            sel << q.value(k).toString();
        baris.append(sel);
    }
    QTableWidget grid(int(baris.size()), kolom);
    for (int r = 0; r < baris.size(); ++r)
        for (int k = 0; k < kolom; ++k)
            grid.setItem(r, k, new QTableWidgetItem(baris[r][k]));
    return t.elapsed();
}

}  // namespace selvantar::uji
