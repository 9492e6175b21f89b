#pragma once
// Thin helpers over QSqlQuery: every statement with outside values binds them as
// parameters, and a failing statement throws (see `gagal`).
#include <initializer_list>
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include "core/galat.h"

struct sqlite3;
struct sqlite3_stmt;

namespace selvantar::sql {

// The engine's own handle of an open connection, for what QtSql does not offer (online backup,
// copying many rows without a QVariant per value): the Qt driver and the program use the same
// SQLite library. Null when the driver gives none.
sqlite3* mesin(const QSqlDatabase& db);

// The text of a rule of the file itself (a trigger's RAISE) that refused the statement, if that
// is what failed it.
std::optional<QString> aturanFile(const QSqlError& galat);

// The end of a failed statement. A rule of the file itself (a trigger) refuses the save:
// dokumen::Ditolak with the rule's text, naming what the save was at (`pesanDitolakFile`).
// Otherwise the engine's own text goes to the log, never to the user: a file another
// connection kept busy past the busy timeout (at BEGIN, at a write or at COMMIT) throws
// FileDipakai; a CHECK another program wrote into the file, GalatDatabase naming it and what to
// do; anything else GalatDatabase with `pesanGagal` of its cause.
[[noreturn]] void gagal(const QSqlError& galat);
// The same for a statement on the file at `pathFile`: a busy file that a colleague's restore holds
// (tanda_pemulihan) is refused naming the restore.
[[noreturn]] void gagal(const QSqlError& galat, const QString& pathFile);

// The same for a statement of `q`, on the file it ran on (named by the engine). Damage met there
// (the engine's corrupt or not-a-database answer) marks that file as owing the full check
// (database::tandaiRusak), and the user is told to close the program and start it again.
[[noreturn]] void gagal(const QSqlQuery& q);

// What the user can act on, from the engine's result code (extended or primary).
SebabGagal sebabMesin(int kode);

// The cause in the user's words ("disk tempat file database sudah penuh"); empty for Lain.
QString teksSebab(SebabGagal sebab);

// What the user is told of a failed statement: its cause when known, and where the log is.
QString pesanGagal(SebabGagal sebab = SebabGagal::Lain);

// True for an engine error of a busy or locked file.
bool fileSibuk(const QSqlError& galat);

// Prepares and runs one statement with positional "?" parameters; throws on failure.
QSqlQuery jalankan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});

// The next row of a statement's rows: true for a row, false at their real end. A step that failed
// (damage in a table's later pages, a busy or vanished file) throws as `gagal` does, so a list
// never passes for whole when it stopped short. Every walk over a query's rows goes through it.
bool lanjut(QSqlQuery& q);

// A statement prepared once, to be run many times with `jalankan` below; throws when it does not
// prepare.
QSqlQuery siapkan(const QSqlDatabase& db, const QString& perintah);

// Runs a statement made by `siapkan` with these positional values; throws on failure.
void jalankan(QSqlQuery& q, const QVariantList& nilai);

// The first column of the first row, or an empty optional when there is no row.
std::optional<QVariant> satuNilai(const QSqlDatabase& db, const QString& perintah,
                                  const QVariantList& nilai = {});

// Number of rows the last statement changed.
int jumlahBerubah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});

bool adaTabel(const QSqlDatabase& db, const QString& tabel);

// A text to store: empty rather than NULL when left empty, so readers compare it one way.
QString teksIsi(const QString& teks);

// A date as the file stores it, "YYYY-MM-DD".
QString teksTanggal(const QDate& tanggal);

// A failure of the engine itself, reported as `gagal` reports one of QtSql.
[[noreturn]] void gagalMesin(sqlite3* h);

// A statement prepared on the engine itself and finalized when it goes: for reading or copying
// hundreds of thousands of rows without a QVariant per value. Fails as `jalankan` does.
class Pernyataan {
public:
    Pernyataan(sqlite3* h, const QString& perintah);
    // Prepared on the connection's engine, with positional "?" values bound.
    Pernyataan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai);
    ~Pernyataan();
    Pernyataan(const Pernyataan&) = delete;
    Pernyataan& operator=(const Pernyataan&) = delete;

    void ikat(int i, const QVariant& v);  // i from 1
    // The next row; false past the last.
    bool langkah();
    // A column of the current row, from 0: as text (empty for NULL), or as a number.
    QString teks(int kolom) const;
    double angka(int kolom) const;

    sqlite3_stmt* p() const { return p_; }
    sqlite3* h() const { return h_; }

private:
    sqlite3* h_;
    sqlite3_stmt* p_ = nullptr;
};

// A LIKE pattern (used with ESCAPE '\') matching any text that contains `teks`; the text's own
// "%", "_" and "\" match themselves.
QString polaMengandung(const QString& teks);

}  // namespace selvantar::sql
