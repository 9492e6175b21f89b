#pragma once
// The one way a command changes the books. A `Simpanan` begins an immediate transaction and
// takes the save lock (the `status` row 'simpan'); `selesai` gives the lock back and commits.
// If anything throws before that, the destructor rolls everything back: rows, counters and
// the lock itself, so a failed save never leaves the lock taken.
//
//     Simpanan s(db, userId);
//     const QString nomor = s.ambilNomor(nomorDiLayar);   // raises the counter, under the lock
//     ... write header, lines, journals ...
//     s.selesai();
#include <functional>
#include <initializer_list>
#include <map>
#include <QDate>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "core/nomor_dokumen.h"

namespace selvantar {

class Simpanan {
public:
    // Throws KunciTerpakai when the lock is taken (or another writer keeps the file busy).
    Simpanan(const QSqlDatabase& db, QString userId);
    ~Simpanan();
    Simpanan(const Simpanan&) = delete;
    Simpanan& operator=(const Simpanan&) = delete;

    const QSqlDatabase& db() const { return db_; }
    const QString& userId() const { return userId_; }

    // The number to store for a document whose number the window shows: the prefix and
    // "MMYY" of the shown number, the user id, and the sequence from the counter as it is
    // now; the counter is raised. An empty shown number takes today's month. A number a
    // document of its kind already carries is refused (dokumen::Ditolak): the counter has gone
    // round within the month.
    QString ambilNomor(const QString& nomorDiLayar);

    // A number made on the side of a save (the journal of a sales invoice, say).
    QString ambilNomor(const QString& prefix, const QDate& tanggal);

    // What the save is writing now ("PR0326010001, barang B002"): a rule of the file that refuses
    // one of its writes names it in the refusal (`pesanDitolakFile`). Until a save says otherwise
    // it is the first number the save drew, its document's.
    void tentang(const QString& subjek) { subjek_ = subjek; }
    const QString& subjek() const { return subjek_; }

    // The saving user's rights, read under the lock from `user1` (the accounting user of this
    // save's user id): every position given must be granted, else the save is refused
    // (dokumen::Ditolak, hak::pesanSimpanDitolak naming the first refused) before it writes. A
    // user id no accounting user carries is refused as well.
    void periksaHak(std::initializer_list<int> posisi);
    // Whether the saving user holds the right at `posisi`, read as periksaHak reads it: for a
    // right that decides what the save accepts rather than whether it runs.
    bool punyaHak(int posisi) const;

    // Notes a journal whose lines this save writes, changes or deletes, before it touches them
    // (the posting rule notes every journal it writes). Its difference as it stands now is kept.
    void catatJurnal(const QString& nomor);

    // Releases the lock and commits. Refused (dokumen::Ditolak): a journal the save noted whose
    // debits and credits now differ by a cent or more, and by more than before the save. Throws
    // GalatDatabase when the commit fails. Either way everything is then rolled back.
    void selesai();

private:
    void batal() noexcept;
    void lepasDariRantai() noexcept;
    void periksaJurnalSeimbang();

    QSqlDatabase db_;
    QString userId_;
    bool terbuka_ = false;
    bool kunciDiambil_ = false;
    // The counters this save has raised, as they stand: read on a counter's first number and
    // stored once when the save commits (a batch takes thousands of numbers). Nothing else
    // writes them meanwhile: the save holds the file's write lock from its first statement.
    std::map<nomor::Penghitung, int> hitung_;
    // The journals noted, by their number in capitals: the number as written and its difference
    // (debit less credit) before the save touched it.
    QMap<QString, std::pair<QString, double>> jurnal_;
    QString subjek_;
    // The save that ran on this thread before this one began (saves on two files may overlap).
    Simpanan* sebelumnya_ = nullptr;
};

// While one lives on this thread, a save (`Simpanan`, `dalamTransaksi`) that meets another
// program's restore of its file gives up after its first busy wait (FileDipakai naming the restore)
// instead of waiting on here: its caller waits for the restore where the user sees it, and runs the
// whole save again, its reads before the transaction included, when nothing of it was stored
// (ui::jalankanSimpan). Without one a save waits for the restore here, as a service or a worker
// thread does.
class PemulihanDitungguPemanggil {
public:
    PemulihanDitungguPemanggil();
    ~PemulihanDitungguPemanggil();
    PemulihanDitungguPemanggil(const PemulihanDitungguPemanggil&) = delete;
    PemulihanDitungguPemanggil& operator=(const PemulihanDitungguPemanggil&) = delete;

    // A save on this thread committed since this began.
    bool adaYangDisimpan() const { return disimpan_; }

private:
    friend void catatTersimpan();
    PemulihanDitungguPemanggil* sebelumnya_;
    bool disimpan_ = false;
};

// Names what a save writes for the length of a scope (one item's stock line, say), then gives
// the save back the subject it had.
class SubjekSementara {
public:
    SubjekSementara(Simpanan& s, const QString& subjek) : s_(s), sebelumnya_(s.subjek()) { s_.tentang(subjek); }
    ~SubjekSementara() { s_.tentang(sebelumnya_); }
    SubjekSementara(const SubjekSementara&) = delete;
    SubjekSementara& operator=(const SubjekSementara&) = delete;

private:
    Simpanan& s_;
    QString sebelumnya_;
};

// The refusal's text of a rule the file itself keeps (a trigger's `aturan`), as the user reads
// it: what the running save was writing, the rule, and that nothing was saved.
QString pesanDitolakFile(const QString& aturan);

// True unless the lock row reads taken ('n'); the reset window asks this.
bool kunciBebas(const QSqlDatabase& db);

// Runs `kerja` in one immediate transaction, without the save lock: all of it or nothing. For
// writes that do not touch the books (rows a window adds with their defaults, the lock reset).
void dalamTransaksi(const QSqlDatabase& db, const std::function<void()>& kerja);

// The rights check of Simpanan::periksaHak for a write that holds the file otherwise: inside
// `dalamTransaksi`, or a save in another file whose user is logged in to `db`. Refused
// (dokumen::Ditolak, hak::pesanSimpanDitolak naming the first refused position) unless `userId`'s
// accounting user in `db` holds every position now.
// `sebagianTersimpan`: a long command's piece, after earlier pieces were saved (the refusal says so).
void periksaHak(const QSqlDatabase& db, const QString& userId, std::initializer_list<int> posisi,
                bool sebagianTersimpan = false);

}  // namespace selvantar

namespace selvantar {

// The reset of the save lock: every `status` row back to 'y' and one `reset_log` row
// (now, the user's name, the reason or "-", "ACC"), in one transaction. While another program's
// save holds the file past the busy timeout: GalatData `pesanResetMenunggu()`, nothing written.
void resetKunci(const QSqlDatabase& db, const QString& userId, const QString& alasan);

// "User lain sedang melakukan penyimpanan yang lama. ..." : wait, the lock frees itself.
QString pesanResetMenunggu();

}  // namespace selvantar
