#pragma once
// Document numbers: prefix (2) + "MMYY" + user id + four-digit sequence from the user's counter
// in `hitung`. One function per concern, the counter being a parameter.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::nomor {

// The eighteen counters of `hitung`.
enum class Penghitung { GL, ST, SO, SR, PT, PO, PR, RN, RY, PN, PY, KM, BM, GM, JC, CT, PP, RS };

// The `hitung` column of a counter ("GL", ..., "ct", "pp", "rs").
QString kolom(Penghitung p);

// The counter a prefix draws on: KM and KK share KM, GE and EG share ct, and so on.
// Throws GalatData for an unknown prefix.
Penghitung penghitungUntuk(const QString& prefix);

// The four-digit sequence for a counter value: (counter + 1) cut to its last four digits,
// "0000" becoming "0001".
QString urutan(int nilaiPenghitung);

// prefix + "MMYY" of the date + user id + urutan(counter).
QString bangun(const QString& prefix, const QDate& tanggal, const QString& userId, int nilaiPenghitung);

// The user's counter as stored; throws GalatData when the user has no `hitung` row.
int baca(const QSqlDatabase& db, const QString& userId, Penghitung p);

// The number a window shows for a new document: built from the counter as it is now.
QString berikut(const QSqlDatabase& db, const QString& prefix, const QString& userId, const QDate& tanggal);

// A counter's value after one more number: raised by one, 10000 wrapping to 1.
int naik(int nilaiPenghitung);

// True when a document of the number's kind already carries `nomor`: the header tables of that
// prefix (one row per document) are searched. A counter that has gone round gives such numbers.
bool dipakai(const QSqlDatabase& db, const QString& nomor);

// The refusal of a save whose counter gives a number already used (`nomor`, of user `userId`).
QString pesanHabis(const QString& nomor, const QString& userId);

// Stores the user's counter.
void tulis(const QSqlDatabase& db, const QString& userId, Penghitung p, int nilaiPenghitung);

// `tambah_hitung_<col>`: raises the user's counter by one (`naik`); returns its new value.
int tambahHitung(const QSqlDatabase& db, const QString& userId, Penghitung p);

}  // namespace selvantar::nomor
