#pragma once
// The company database file and the program's shared connection `koneksi`.
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "core/galat.h"

namespace selvantar::database {

inline constexpr const char* namaContoh = "selvantar.db";

// How long a statement waits for another program's save before it gives up, in ms.
inline constexpr int tungguBawaan = 10000;

// Why a company file could not be opened, and the text naming the file and the cause.
struct GagalBuka {
    SebabGagal sebab;
    QString teks;
    // Opening changed the file: the engine replayed a journal left beside it (the text says so
    // and names the copies kept from before).
    bool diubahSaatDibuka = false;
};

// Called while an opening checks the file on a copy of it (the first time before the copy starts,
// then as it copies and every few thousand steps of the engine), so that a window can say what is
// going on and stay responsive. It must not use the connection being checked.
using SelaPeriksa = std::function<void()>;

// `bukaFile` with the cause. Opening reads only, unless the file's schema is behind this
// program's or rows an older program wrote wait for their facts (skema::putuskanSaatDibuka, left
// for a later opening while another program holds the file): a file another program is writing
// opens (only a copy or a recompute's last step keeps it from being read), and a file that cannot
// be written or whose disk is full is named as such. A file a newer version wrote (a migration this
// program does not know) is refused before anything writes to it. When a rollback journal lay beside the file and the engine replayed it, the full
// integrity check runs (indexes against their tables too), and the file stays marked as owing it
// (a "<file>.perlu-diperiksa" beside it) until it passes: every later opening runs it again, and
// refuses a damaged file, however the first one ended. Whether the journal is one the engine
// replays is judged by the engine's own rule under a lock that keeps saves out: another
// program's save under way is left to finish, with no copy, no mark, no check and no message; a
// journal whose header was never written, which the engine ignores, is removed with no copy and
// no check. A file the replay changed keeps the copy of itself and its
// journal from before opening (the newest pair only): a damaged one names it in the failure, a
// sound one opens and `diubah` receives the text saying that the last unfinished save was undone
// and naming the copy. `tungguMs` is how long the opening waits for another program; the
// connection then waits `tungguBawaan` as every other does.
std::optional<GagalBuka> bukaFileRinci(const QString& path, const QString& namaKoneksi = {},
                                       QStringList* catatan = nullptr, int tungguMs = tungguBawaan,
                                       QString* diubah = nullptr, const SelaPeriksa& sela = {});

// The file at `path` owes the full integrity check: an opening replayed a journal into it, or a
// statement met damage there, and the check has not passed since ("<file>.perlu-diperiksa" lies beside it). A copy of it is no backup,
// and whatever takes its place must pass that check.
bool perluPeriksa(const QString& path);
// A statement met damage in the database file (the engine's corrupt or not-a-database answer): it
// now owes the full check, which the next opening runs, offering the remembered backup when it
// fails. A file that is no database at all gets no mark (every opening refuses it anyway).
void tandaiRusak(const QString& path);
// The file now holds only what passed the full check (a restore put a checked backup into it):
// the mark goes.
void lunasPeriksa(const QString& path);

// Lets a connection on a company file wait for a colleague's restore: past its own wait
// (`tungguMs`) it goes on waiting while a restore of the file runs (see tanda_pemulihan), up to
// `maksMs`, and is then refused with the restore named (`sql::gagal`). `saatMenunggu` is called
// once per wait that goes on for a restore. Call it after each opening: the driver's opening sets
// its own wait. It replaces the engine's busy timeout, so `PRAGMA busy_timeout` then reads 0 and
// setting it drops this wait: the program's shared connection, whose wait the login shortens that
// way, keeps the engine's own (a colleague's save there is refused after it, naming the restore).
void tungguPemulihan(const QSqlDatabase& db, int tungguMs = tungguBawaan, int maksMs = -1,
                     const std::function<void()>& saatMenunggu = {});

// The copies from before opening ("<name>-sebelum-dibuka-<time>.db" and its "-journal") that an
// opening cut off (a crash, a killed program) left in `folder`: per company file the oldest whole
// pair is kept, as the file was before any replay, and the others go. Copies of an opening still
// running stay. Returns the copies kept, for pesanSalinanTerputus.
QStringList rapikanSalinanTerputus(const QString& folder);
QString pesanSalinanTerputus(const QStringList& disimpan);

// Opens a company database file on a connection of the given name (the default connection
// when empty): the file must exist, be this program's database and match the database
// password; then it is brought up to the current schema. On failure the connection is
// removed and the reason returned. What the schema upgrade has to tell the user (data that
// keeps an index from being made) is logged and, when asked, added to `catatan`.
std::optional<QString> bukaFile(const QString& path, const QString& namaKoneksi = {}, QStringList* catatan = nullptr);

// Creates a new, empty file with the current schema and this program's mark, on its own
// connection that stays open under the given name. Throws GalatDatabase.
QSqlDatabase buatFile(const QString& path, const QString& namaKoneksi);

// The connection `nama` (empty: the default one) to the file at `path` with the program's
// settings, not yet opened and not checked: what `buatFile` opens, for a file copied from one it made.
QSqlDatabase sambung(const QString& path, const QString& nama, int tungguMs = tungguBawaan);

void tutup(const QString& namaKoneksi);

// Another company database file, open on a connection of its own while this object lives
// (consolidation, the transfer of sales): it is checked and brought up as `bukaFile` does, never
// created, and it is not the file `dipakai` works on, whose save lock would be taken twice.
// Otherwise GalatData with the reason.
class FileLain {
public:
    FileLain(const QSqlDatabase& dipakai, const QString& path);
    ~FileLain();
    FileLain(const FileLain&) = delete;
    FileLain& operator=(const FileLain&) = delete;

    QSqlDatabase db() const;

private:
    QString nama_;
};

// Which file `buka_database` settles on, from "Lokasi.txt" in the program's folder.
struct PilihanDatabase {
    QString path;              // the file opened; empty when none could be
    bool pakaiContoh = false;  // the sample: "Lokasi.txt" is missing or names no file
    QStringList catatan;       // what the schema upgrade of that file has to tell the user
    // The documents whose facts an older program left empty and their own document cannot decide
    // (skema::pesanBelumPasti); empty when there are none.
    QString belumPasti;
    // Opening replayed a journal left beside the file, which changed it and passed the full
    // check: the text saying that the last unfinished save was undone and naming the copies
    // kept from before; empty otherwise.
    QString diubahSaatDibuka;
    // "Lokasi.txt" named a file that a restore of the previous version of the program replaced
    // by another file: the restored file was opened in its place and "Lokasi.txt" now names it;
    // the text says so.
    QString pindah;
    // The file "Lokasi.txt" names is there but could not be opened: why. Nothing was opened in
    // its place; the user chooses what comes next.
    std::optional<GagalBuka> gagal;
};

// Opens `koneksi` (the default connection) once for the run; later calls keep it. The sample is
// opened only when "Lokasi.txt" is missing, empty or names no file. A file a restore of the
// previous version replaced gives way to the restored file (pengganti_lama::penggantiTerakhir);
// when the note saying so cannot be read, nothing is opened and `gagal` names it.
PilihanDatabase buka(const QString& folderProgram, int tungguMs = tungguBawaan, const SelaPeriksa& sela = {});

// The sample database beside the program, opened as `koneksi` (when the user chooses it).
QString pathContoh(const QString& folderProgram);
PilihanDatabase bukaContoh(const QString& folderProgram);

// Whether `koneksi` works on the sample database.
bool diContoh(const QString& folderProgram);

// The shared connection of the program.
QSqlDatabase koneksi();

// Points the shared connection at another company database file, which must pass the checks of
// `bukaFile` first. Every handle on the shared connection follows. On failure the connection
// stays on its file and the reason is returned.
std::optional<QString> ganti(const QString& path);

}  // namespace selvantar::database
