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

// How long a long command leaves the file free between two of its saves, in ms. A save that waits
// for the file sleeps in the engine's busy handler and tries again at most 100 ms later; a
// command that began its next save at once would nearly always be first again, and the
// colleague's save would be refused when its busy wait ran out. Left free a little longer than
// that, the file is taken by the waiting save at its next try. The time is owed before the next
// save, not slept after each: reading between two saves leaves the file to a waiting save as well
// (it takes the file while we only read), so only what is left of it is slept, and nothing after
// the last save of a command. After a quick save less is owed (a save that came meanwhile has
// waited little, and its busy wait tries again soon), the whole once saves have held the file for
// `tahanPotonganMs` since the last whole one. No waiting save can be seen from here (the engine's
// locks name no one waiting for them), so the time is left whether or not someone waits.
inline constexpr int jedaSerahMs = 150;

// How long one piece of a long command may hold the file, in ms: a statement of a long read, or
// a save of a long write. A colleague's save that meets the piece waits about that long, plus the
// last sleep of its busy wait (up to 100 ms) and its own work, so well under a second even when a
// busy machine stretches a piece to twice or three times its aim.
inline constexpr qint64 tahanPotonganMs = 250;

// The size of the next piece of a long command, from the last one: it was planned at `ukuran`
// units (lines, documents, ids), did `dikerjakan` of them (fewer at the end of an account or a
// range) and took `ms` by the wall clock, time the machine gave to other work included, since that
// is what a waiting colleague waits. The next piece does as many units as that pace fits in
// `tahanPotonganMs`: a piece that overran shrinks the next at once, to a tenth when it took ten
// times its aim; one that was quick grows the next to at most `tumbuh` times what it did (a quick
// small piece says little about a large one), never below what it was planned at. Within `kecil`
// and `besar`.
qint64 ukuranBerikut(qint64 ukuran, qint64 dikerjakan, qint64 ms, qint64 kecil, qint64 besar, qint64 tumbuh = 2);

// The milliseconds pieces are timed by: a steady clock, or the one a test set.
qint64 waktuPotonganMs();
// Tests: a clock of their own to make pieces seem slow or quick; an empty one: the real clock.
void setJamPotongan(std::function<qint64()> jam);

// The pieces of one kind of a long command (the statements of a read, the saves of a write): each
// sized by `ukuranBerikut` from how long the last one took. The first is small, so that a command
// that meets a busy machine or a slow file holds the file briefly from its start. None is smaller
// than a quarter of the first: a piece that small that still runs long is slow for what its size
// does not change (the flush of each commit on a busy disk, a statement's own set-up), and
// smaller ones would only make many more of them, each with its hand-over.
class UkuranPotongan {
public:
    // Starts at `awal` units (or `besar`, when smaller), grows to at most `besar`, each piece to
    // at most `tumbuh` times the last (`ukuranBerikut`).
    UkuranPotongan(qint64 awal, qint64 besar, qint64 tumbuh = 2);

    qint64 ukuran() const { return ukuran_; }

    // A piece of `ukuran()` starts now (timed on `waktuPotonganMs`); `selesai` after it sizes the
    // next from its time and the units it did.
    void mulai();
    void selesai(qint64 dikerjakan);
    // The same from a time measured elsewhere (how long a save held the lock).
    void catat(qint64 ms, qint64 dikerjakan);
    // The piece begun by `mulai` was stopped at its bound (`bacaDalamBatas`): the next is at most
    // half of it, less when its pace says so, never below the least. True when it was the least
    // already: a piece that small is slow for what its size does not change, and is read again
    // whole rather than stopped for ever.
    bool terhenti();

private:
    qint64 ukuran_;
    qint64 kecil_;
    qint64 besar_;
    qint64 tumbuh_;
    qint64 mulai_ = 0;
};

// A long command as short saves of `userId`'s, each holding the save lock for one piece. Before
// each piece the file is left free for what is owed of `jedaSerahMs` since the last piece of any
// long command of this program (a command of many steps runs each in one of these), and
// `berhenti` is asked:
// a stop throws Dibatalkan there, between two saves, so the file is as the last piece left it.
class SimpananBergiliran {
public:
    SimpananBergiliran(const QSqlDatabase& db, QString userId, Berhenti berhenti = {});

    // One piece in a save of its own; returns how long that save held the lock, in ms (on
    // `waktuPotonganMs`, the wait for the lock left out). Throws what the save throws
    // (KunciTerpakai past the busy wait), or Dibatalkan before it starts.
    qint64 potong(const std::function<void(Simpanan&)>& tulis);

    // One piece of `ukuran.ukuran()` units: `tulis` gets that size and returns how many units it
    // did; the next piece is sized from how long the save held the lock.
    void potong(UkuranPotongan& ukuran, const std::function<qint64(Simpanan&, qint64)>& tulis);

    // The same, the piece's statements stopped in the engine once they have held the file past
    // `batasBacaMs` (a busy machine stretched the piece): the save is then undone whole and the
    // piece tried again smaller, the least one run to its end. `tulis` must keep nothing of a run
    // that did not end: it may run again.
    void potongDalamBatas(UkuranPotongan& ukuran, const std::function<qint64(Simpanan&, qint64)>& tulis);

    // The user's rights asked again inside a piece: a right cut meanwhile stops the command there,
    // saying whether earlier pieces were saved (they stay; running it again finishes it).
    void periksaHak(Simpanan& s, std::initializer_list<int> posisi) const;

private:
    QSqlDatabase db_;
    QString userId_;
    Berhenti berhenti_;
    int selesai_ = 0;  // pieces saved
};

// How many rows one statement of such a long read takes at most; within that, each statement is
// sized by its time (`UkuranPotongan`). Tests make it small to cut a few rows into many pieces.
inline constexpr qint64 barisPerBacaBergiliran = 200000;

// The first statement of such a read: small, then grown by the statements' times.
inline constexpr qint64 barisBacaAwal = 2000;

// A long read in many statements outside any save (the gathering of a full recompute, the
// selection of a purge step). A save that waits for the file commits as soon as the statement
// running ends (it holds the file's pending lock, so our next statement waits for it), so each
// statement is sized to about `tahanPotonganMs`; after about 0.6 s of reading `setelahBaca` also
// leaves the file free for `jedaSerahMs`, as between the pieces of a write. It asks `berhenti`
// there: a stop throws Dibatalkan between two statements, before anything is written.
class BacaBergiliran {
public:
    explicit BacaBergiliran(Berhenti berhenti = {});
    // Called after each statement of the read.
    void setelahBaca();

private:
    QElapsedTimer jam_;
    Berhenti berhenti_;
};

// How long one statement of a long read may run, in ms, before it is stopped and read again
// shorter: a busy machine can stretch a statement sized at `tahanPotonganMs` many times over, and
// the sizing hears of it only once the statement has ended, while a colleague's save waits.
inline constexpr qint64 batasBacaMs = 2 * tahanPotonganMs;

// Runs `baca`, one statement of a long read, and stops it in the engine once it has run past
// `batasBacaMs` by the wall clock: false then, and the file free. The caller drops the rows read
// so far and reads the range again; the engine may also report the stop just after the
// statement's last step, when a write into a scratch table has been done all the same, so such a
// write must bear being done again. Outside a transaction only: inside one a stop would roll back
// the whole transaction, so there it runs to its end. Anything else that goes wrong throws.
bool bacaDalamBatas(const QSqlDatabase& db, const std::function<void()>& baca);

// Tests: asked while a statement of `bacaDalamBatas` runs, in place of the wall clock: true stops
// it there. An empty one: the wall clock.
void setLewatBatasBaca(std::function<bool()> lewat);

// Tests: told the ms a long command leaves the file free before its next piece, in place of
// sleeping them. An empty one: sleeps.
void setJedaSerah(std::function<void(qint64)> jeda);

// Throws Dibatalkan when `berhenti` says the user stopped the long command.
void periksaBerhenti(const Berhenti& berhenti);

}  // namespace selvantar
