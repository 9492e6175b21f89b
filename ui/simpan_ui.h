#pragma once
// How a window runs a save and tells the user: the lock warning, the reason of a refusal or
// failure, or the success message.
#include <functional>
#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace selvantar {
class Simpanan;
}

namespace selvantar::ui {

// What a save that stored says.
inline QString teksSudahDisimpan() { return QStringLiteral("Data sudah disimpan !"); }

// Both save helpers first refuse a shown numeric box of `induk` that does not read as a number
// (periksaKotakAngka), before `aksi` runs. Both run it through another program's restore of the
// company file ("Pakai Cadangan"): while one runs, a box names it, who runs it and the seconds
// waited, with the event loop turning and other windows' input held back; then `aksi` runs, and
// runs again from its start, its reads included, when it met the restore before anything of it was
// stored. "Batal" in that box gives the save up (false, nothing said); past the restore's limit the
// save is refused naming the restore.

// Runs `aksi` (which uses a Simpanan); true when it completed. On KunciTerpakai shows the
// four-line warning (title "Pesan"); on a refusal or failure shows its reason, prefixed by
// `pesanGagal` when given; on success shows `pesanSukses` unless it is empty. A failure that is
// not a refusal is shown under `judulGagal`.
bool jalankanSimpan(QWidget* induk, const std::function<void()>& aksi,
                    const QString& pesanSukses = teksSudahDisimpan(),
                    const QString& pesanGagal = {}, const QString& judulGagal = QStringLiteral("Pesan"));

// The same with the save helper made here: `tulis` writes through it, then the save commits.
bool jalankanSimpan(QWidget* induk, const QSqlDatabase& db, const QString& userId,
                    const std::function<void(Simpanan&)>& tulis,
                    const QString& pesanSukses = teksSudahDisimpan(),
                    const QString& pesanGagal = {});

// Runs `aksi` (which uses a Simpanan); true when it completed. A held lock shows the four-line
// warning (title "Pesan"); a refusal met under the lock (dokumen::Ditolak) shows its own text
// (title "Pesan"); any other refusal or failure shows only `pesanGagal`, titled with the program's
// name. Nothing is said on success.
bool jalankanSimpanAtau(QWidget* induk, const std::function<void()>& aksi, const QString& pesanGagal);

// Runs `aksi`, a save (or the check a window makes before asking to save), through another
// program's restore of the company file as the helpers above do, for a window that tells the user
// itself what the save ended in: true when it completed, false when the user gave the wait up
// ("Batal"); anything else it throws, a refusal past the restore's limit included, passes on.
bool simpanMelewatiPemulihan(QWidget* induk, const std::function<void()>& aksi);

// Runs `aksi` (a read, say); when it throws a Galat shows its text (title "Pesan") and returns
// false. Stopped by the user (Dibatalkan), it returns false and says nothing.
bool jalankanAtauLapor(QWidget* induk, const std::function<void()>& aksi);

}  // namespace selvantar::ui
