#pragma once
// Users of both groups in `user1`: adding one (with its counters row), its rights string and its
// password. Accounting users' passwords are kept as Argon2id hashes; cashier users' in the
// scrambled form the companion cashier program reads. Every change runs as one save.
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "core/galat.h"

namespace selvantar::pengguna {

enum class Kelompok {
    Akuntansi,  // 'a': logs in to this program
    Kasir,      // 'r': used by the companion cashier program only
};

// The `kelompok` letter.
QString kode(Kelompok k);

// Length of the group's rights string (59 or 23).
int jumlahHak(Kelompok k);

// Why a user window's input was refused; each has its own text and the box that takes the focus.
enum class Alasan {
    DataKosong,        // a box of the add-user window is empty
    SandiBeda,         // the password and its repetition differ
    SandiBerspasi,     // the password begins or ends with a blank: the login could never match it
    SandiTakTerbaca,   // a character the cashier program's scrambling cannot carry
    IdTerlarang,       // the id "EX" of an accounting user
    NamaTerpakai,      // a user of that name exists in either group
    IdTerpakai,        // a user with that id exists in either group
    IsianKosong,       // a box of the change-password window is empty
    SandiBaruBeda,     // the new password and its repetition differ
    TidakTerdaftar,    // no user of that name (the rights window)
    SandiDitolak,      // no user of that name, or the old password does not match: one answer
    Menunggu,          // not checked yet: another program is checking the name (login::Hasil::Menunggu)
};

// The text the windows show for it.
QString teks(Alasan a);

class Ditolak : public GalatData {
public:
    explicit Ditolak(Alasan a) : GalatData(teks(a)), alasan_(a) {}
    Alasan alasan() const { return alasan_; }

private:
    Alasan alasan_;
};

// The id box of the accounting add-user window refuses "EX".
bool idTerlarang(Kelompok k, const QString& userId);

struct Baru {
    Kelompok kelompok = Kelompok::Akuntansi;
    QString nama;    // as typed
    QString userId;  // as typed
    QString sandi;   // as typed
    QString ulangi;  // the repetition, as typed
    QString flag;    // the rights string, jumlahHak(kelompok) digits
};

// Adds the user and its `hitung` row with every counter 0, all or nothing. Name and id are
// stored without outer blanks (the login looks them up trimmed); both must be unused in either
// group, whatever their case. Throws Ditolak, KunciTerpakai or GalatDatabase.
void tambah(const QSqlDatabase& db, const QString& userIdSesi, const Baru& baru);

struct Ringkas {
    QString nama;
    QString flag;
};

// The users of one group, in the order they were added. Passwords are not read.
QList<Ringkas> daftar(const QSqlDatabase& db, Kelompok k);

// Stores a user's rights string. Throws Ditolak(TidakTerdaftar) when the group has no user of
// that name (trimmed, any case), GalatData when the string is not jumlahHak(k) digits.
void simpanHak(const QSqlDatabase& db, const QString& userIdSesi, Kelompok k, const QString& nama,
               const QString& flag);

// "Ubah Password" for a user of either group: the old password (trimmed) must match, checked as
// "Login" checks one (login::periksa: one answer for an unknown name and a wrong password, the
// refusal counted for the name's pause, outside the save so the hash holds no one's save); the
// new one is stored as the user's group keeps passwords. The caller waits login::sisaJeda first.
// Throws Ditolak, KunciTerpakai or GalatDatabase.
void gantiSandi(const QSqlDatabase& db, const QString& userIdSesi, const QString& nama, const QString& lama,
                const QString& baru, const QString& ulangi);

}  // namespace selvantar::pengguna
