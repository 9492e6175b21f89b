#pragma once
// The change watch of a report read in stretches of days: whether a colleague's save touched the
// days a read has already read.
#include <optional>

#include <QDate>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace selvantar::platform::laporan {

// The file's change count as this connection sees it: it moves when another connection saves.
qint64 versiData(sqlite3* h);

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
    JagaTerbaca(sqlite3* h, const QStringList& perintah, QString bawah);

    // In the read of a piece of the days [awal, akhir), after its rows: the marks of the days
    // before `awal` against those the previous piece saw over the same days.
    void bacaTanda(sqlite3* h, const QDate& awal, const QDate& akhir);

    // After a piece was read whole at change count `versi`: true when a save since the previous
    // piece touched what was read before it.
    bool berubahSejak(qint64 versi);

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

}  // namespace selvantar::platform::laporan
