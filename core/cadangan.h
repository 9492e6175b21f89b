#pragma once
// Backups of a company file: the newest one of each, remembered beside the program in
// "Cadangan.txt" (one line per company file: its path and its backup's, each in double quotes,
// separated by a TAB), so that a company file found damaged at start can be restored from it
// without first opening anything else; and the restore itself ("Pakai Cadangan").
#include <functional>
#include <optional>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include "core/database.h"

namespace selvantar::cadangan {

inline constexpr const char* namaFile = "Cadangan.txt";

// Remembers `pathCadangan` as the newest backup of `pathDatabase`; lines naming backups that are
// no longer there go. A failure to write it costs only the offer at start; the backup itself
// stands, so it is logged, not thrown.
void catat(const QString& folderProgram, const QString& pathDatabase, const QString& pathCadangan);

// The newest backup remembered for `pathDatabase`, when that file still exists.
std::optional<QString> terakhir(const QString& folderProgram, const QString& pathDatabase);

// A restore as the company file records it (table `pemulihan`): when it was done, from which
// backup and when that was made, by whom (the system user and the machine), and where the file
// as it was before the restore was kept.
struct Pemulihan {
    QString kode;              // tells one restore from every other, in whatever copy of the file
    QDateTime waktu;           // UTC
    QString cadangan;
    QDateTime waktuCadangan;   // UTC; invalid when unknown
    QString oleh;
    QString salinanRusak;
};

// The newest restore the file records; none in a file never restored (or one whose schema is older
// than the record).
std::optional<Pemulihan> pemulihanTerakhir(const QSqlDatabase& db);

// What a restore means for whoever worked in the file: from which backup and when it was made,
// by whom and when it was put back, that what was saved after the backup was made must be entered
// again, and where the file from before the restore is.
QString teksPemulihan(const Pemulihan& pemulihan);

// Whether the user's own backup holds what the backup the file was restored from lacks: it is
// another file than that one (compared as files, by whatever path each is reached) and was made
// later, to the second as the record keeps the used backup's time.
bool lebihBaruDariYangDipakai(const QString& milikSendiri, const Pemulihan& pemulihan);

// What a program saw of a damaged file when it met it: the newest restore the file recorded then
// ("" for none, "?" when that could not be read, the file held past `tungguMs`), and when it
// looked. A restore runs only while the file still shows it: one a colleague made meanwhile is
// never made again over what was saved since. Where the witness could not read the file, a
// restore recorded from the moment it looked on counts as made meanwhile, an earlier one as the
// restore the damage was met in.
struct Saksi {
    QString pemulihanTerakhir;
    QDateTime ditemui;  // UTC; invalid when unknown
};
Saksi saksi(const QString& pathRusak, int tungguMs = database::tungguBawaan);

// Who restores: the system user (from the environment, else the system's user database) and the
// machine, for the record.
QString pemulihSekarang();

// The steps of a restore, in their order; `pakai` names each as it begins it, the first, the
// second and the fourth again as they go on, and the second and third again when the damaged
// file's copy is taken once more.
enum class LangkahPulih { Menyiapkan, MenyimpanRusak, Mengunci, Memasang, Selesai };

// How "Pakai Cadangan" ended.
struct HasilPulih {
    bool dipasang = false;  // the backup is in the file now; otherwise a colleague restored it first
    Pemulihan pemulihan;    // the restore the file now holds: this one, or the colleague's
};

// Puts the backup into the damaged company file itself, under its own name, so that every program
// that holds the file, by whatever path and as whatever user, reads the backup's data at its next
// read and saves into it; "Lokasi.txt" is not touched. In order:
//   - the damaged file's copy gets its name, the restore's own from then on (reserved exclusively,
//     so that two restorers pressed in the same second never share one);
//   - a copy of the backup, beside it, is given the full check (each index against its table too),
//     whatever the damaged file owed, brought up to this
//     program's schema and given the restore's row (so the row and the data arrive in one step);
//     a backup that fails it is refused (GalatDatabase, SebabGagal::Rusak), naming the damage and
//     what to do, and nothing changes;
//   - the damaged file is kept byte for byte beside it, "<name>-rusak-<yyyyMMdd-HHmmss>.db" ("-2"...
//     when taken), copied without holding the file (colleagues save meanwhile);
//   - the damaged file's write lock is taken with the engine's online backup, with a mark beside
//     the file (tanda_pemulihan) that tells colleagues who meet the busy file to wait for it;
//   - the file is looked at again: restored by a colleague since `saksi`, nothing more is done and
//     this restore's own copy goes (the colleague's stays: it is the one the file's record names); changed since the copy (its change counter moved), the lock is let go and the
//     copy taken again, and after a few such rounds brought up to date under the lock;
//   - the backup's pages are written into the file and committed: the restore's only long hold;
//   - the file's mark of owing the full check goes, the backup having passed it.
// `langkah` is told often during the check, so that a window can show that it goes on.
// Cut off anywhere, the engine's journal leaves the file as it was (damaged) or restored whole,
// and `rapikanTerputus` tidies what the restore left. Throws GalatDatabase, saying what to do, when
// the file cannot take the backup in place.
HasilPulih pakai(const QString& pathCadangan, const QString& pathRusak, const Saksi& saksi, const QString& oleh,
                 const std::function<void(LangkahPulih)>& langkah = {});

// What a restore cut off (a killed program) left beside the company file, once an opening has dealt
// with the file: its mark for colleagues goes, a journal the engine ignores goes, and a copy of the
// damaged file whose restore never got into the file goes too (the file still holds the same; so
// does a name reserved for a copy never made). One whose restore cannot be read from the file
// stays: returned, for `pesanTerputus` to name. Copies of restores running now stay untouched.
QStringList rapikanTerputus(const QString& pathDatabase);
QString pesanTerputus(const QStringList& disimpan);

}  // namespace selvantar::cadangan
