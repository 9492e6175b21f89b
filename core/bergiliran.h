#pragma once
// Long commands that rewrite many rows (a recompute, the compression) on a file others keep
// saving in: a series of short saves that hand the file to a waiting save between them, and
// that the user can stop between two of them.
#include <functional>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>

#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/simpan.h"

namespace selvantar {

// Asked between the pieces of a long command: true when the user stopped it.
using Berhenti = std::function<bool()>;

// How long a long command leaves the file free after each of its saves, in ms. A save that waits
// for the file sleeps in the engine's busy handler and tries again at most 100 ms later; a
// command that began its next save at once would nearly always be first again, and the
// colleague's save would be refused when its busy wait ran out. Left free a little longer than
// that, the file is taken by the waiting save at its next try.
inline constexpr int jedaSerahMs = 150;

// A long command as short saves of `userId`'s, each holding the save lock for one piece. After
// each piece the file is left free for `jedaSerahMs`, and before each piece `berhenti` is asked:
// a stop throws Dibatalkan there, between two saves, so the file is as the last piece left it.
class SimpananBergiliran {
public:
    SimpananBergiliran(const QSqlDatabase& db, QString userId, Berhenti berhenti = {});

    // One piece in a save of its own; returns how long that save held the lock, in ms. Throws
    // what the save throws (KunciTerpakai past the busy wait), or Dibatalkan before it starts.
    qint64 potong(const std::function<void(Simpanan&)>& tulis);

    // The user's rights asked again inside a piece: a right cut meanwhile stops the command there,
    // saying whether earlier pieces were saved (they stay; running it again finishes it).
    void periksaHak(Simpanan& s, std::initializer_list<int> posisi) const;

private:
    QSqlDatabase db_;
    QString userId_;
    Berhenti berhenti_;
    int selesai_ = 0;  // pieces saved
};

// How many rows one statement of such a long read takes at most: a piece of about a few tenths of
// a second on a large file. Tests make it small to cut a few rows into many pieces.
inline constexpr qint64 barisPerBacaBergiliran = 40000;

// A long read in many statements outside any save (the gathering of a full recompute, the
// selection of a purge step). A save that waits for the file cannot commit while one of them
// runs, and the next starts at once: after about 0.6 s of such reading `setelahBaca` leaves the
// file free for `jedaSerahMs`, as between the pieces of a write. It also asks `berhenti` there:
// a stop throws Dibatalkan between two statements, before anything is written.
class BacaBergiliran {
public:
    explicit BacaBergiliran(Berhenti berhenti = {});
    // Called after each statement of the read.
    void setelahBaca();

private:
    QElapsedTimer jam_;
    Berhenti berhenti_;
};

// Throws Dibatalkan when `berhenti` says the user stopped the long command.
void periksaBerhenti(const Berhenti& berhenti);

}  // namespace selvantar
