#pragma once
// Company database files beside the one in use: the consistent copy (backup) and the checks and
// scratch files that go with it.
//
// A copy is one consistent state of the file even while other users save, and never keeps them
// waiting long: the file's bytes are copied first with no hold on it, then made one state of it
// under read transactions of at most about a second each, between which waiting saves get in
// (see `salin`). A copy is written to a scratch file in the target's folder, checked with
// SQLite's quick check and only then moved onto the target name: a failed copy leaves the
// target as it was, and says why (the disk full, no right to write there, the system's words). A copy that is cut off leaves its
// scratch file; the next copy into that folder, or the next start, removes it.
//
// Everything here opens its own connections, so a copy may run on a thread of its own.
#include <functional>
#include <optional>
#include <sys/types.h>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace selvantar::berkas_database {

// Database files carry this extension; a typed name without it gets it.
inline constexpr const char* ekstensi = ".db";

// Copy progress: bytes copied so far and the file's size. Once the pages are copied the copy is put
// on the disk and checked, which has no measure: then `total` is `memeriksa`.
using Kemajuan = std::function<void(qint64 selesai, qint64 total)>;
inline constexpr qint64 memeriksa = -1;

// The full path of a database file named in a box: the folder, then the typed name with the
// extension added when missing. An empty name, or one with a path separator or "..", is refused
// with GalatData.
QString pathDariNama(const QString& folder, const QString& namaDiketik);

// Both paths name the same file (also through links, "." and ".." in the path, or another mount
// of its folder: the file's device and inode).
bool fileSama(const QString& a, const QString& b);

// The permission bits a copy of `sumber` gets: never more open than the source, nor than the
// user's umask allows (the stricter of the two). A copy holds everything its source holds
// (password hashes, the online key).
mode_t modeSalinan(const QString& sumber);

// Copies a database file to `tujuan` (replacing a file of that name only when the copy is
// complete and checked), with the mode `modeSalinan` gives; a copy that takes the place of a file
// (a restore, `menggantikan`) keeps that file's mode instead, so that it is shared with whom the
// file was, and with nobody else. A file that owes its full check (`database::perluPeriksa`) is
// not copied: GalatDatabase (SebabGagal::Rusak) says so and what to do. Throws GalatDatabase;
// then `tujuan` is untouched.
void salin(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan = {},
           const QString& menggantikan = {});

// A copy of `sumber` at `tujuan` that `siapkan` works on first (given the path of a scratch file
// beside the target, on which it may open connections of its own and must close them) before it is
// checked and takes the target's name; as private as `modeSalinan` of the source. Throws
// GalatDatabase and what `siapkan` throws; then nothing was created or replaced.
void salinLaluSiapkan(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan,
                      const std::function<void(const QString&)>& siapkan);

// Copies the file at `sumber` byte for byte as it is, damaged or not (nothing is checked), to
// `tujuan` (a file of that name is replaced only once the copy is whole and on the disk), with the
// file's own mode, the way `salin` copies: without holding the file but for short rounds between
// which colleagues' saves get in. Returns the copy's change counter (the four bytes of its header
// that every commit moves on): a caller that then holds the file compares it with
// `penghitungPerubahan` to know that nobody wrote the file since. Throws GalatDatabase; then
// `tujuan` is untouched.
QByteArray salinApaAdanya(const QString& sumber, const QString& tujuan, const Kemajuan& kemajuan = {});
// Such a copy brought up to date in place, only what differs written: in the same short rounds
// (returning its change counter), or under a lock the caller holds on the file through `db`
// (read through the engine's own descriptor, so no lock this process holds on the file is dropped).
QByteArray perbaruiSalinan(const QString& sumber, const QString& tujuan);
void perbaruiSalinan(const QSqlDatabase& db, const QString& tujuan);
QByteArray penghitungPerubahan(const QSqlDatabase& db);

// Runs `kerja` on a consistent copy of `sumber`, taken as `salin` takes one (the file is held only
// for short rounds, between which colleagues' saves get in), in a hidden scratch file beside it,
// the owner's alone, that goes afterwards: work that would hold the file for long holds only the
// copy. `kemajuan` is told as the bytes are copied. Throws GalatDatabase when no copy can be made
// (the disk full, the folder read-only), and what `kerja` throws. `folder`, when given, holds the
// scratch file instead of the source's folder (a backup may lie where nothing can be written).
void denganSalinan(const QString& sumber, const Kemajuan& kemajuan, const std::function<void(const QString&)>& kerja,
                   const QString& folder = {});

// Removes the scratch files that copies of this program left in `folder` when they were cut
// off (a crash, a killed program), with their lock files; files of copies still running, and
// every other file, stay. A copy holds a lock file beside its scratch file and touches it as it
// goes: the copy is taken for cut off when the lock names a process of this machine that is gone
// (or a process of an earlier boot), or when the lock was not touched for `kunciBasiMenit`
// minutes (a copy of another machine sharing the folder). Every copy does it in its target's
// folder first; the program does it at start. Returns how many scratch files went.
inline constexpr int kunciBasiMenit = 60;
int bersihkanSementara(const QString& folder);

// SQLite's quick check of a file (pages, b-trees, records, NOT NULL and CHECK rules), or with
// `penuh` its full check (each index against its table too); the first complaint, or nothing when
// it is sound.
// `berdetak`, when given, is called now and then while it runs (the full check of a large file
// takes minutes).
std::optional<QString> periksaUtuh(const QString& path, bool penuh = false, const std::function<void()>& berdetak = {});

}  // namespace selvantar::berkas_database
