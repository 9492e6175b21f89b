#pragma once
// The login check of an accounting user and the two switches the login reads.
#include <chrono>

#include <QSqlDatabase>
#include <QString>

namespace selvantar::login {

enum class Hasil {
    Kosong,          // the name or the password box is empty
    TidakTerdaftar,  // no user of that name
    SandiSalah,      // the password does not match
    Berhasil,
    Menunggu,        // not checked: a try at this name is under way in another program, or its
                     // pause still runs; check again after `sisaJeda`
};

// Which users a check looks among: "Login" takes accounting users only; "Ubah Password" changes
// the password of a user of either group.
enum class Lingkup { Akuntansi, SemuaKelompok };

struct Pemeriksaan {
    Hasil hasil = Hasil::Kosong;
    QString userId;    // of the user found, on success
    QString flag;      // the user's rights string, on success
    QString kelompok;  // 'a' or 'r', on success
    QString tersimpan;  // the password as the file held it when checked, on success (never shown)
    qint64 baris = 0;   // the user's rowid, on success
};

// The one answer of every window that checks a password, for an unknown name and a wrong
// password alike: the answer tells no one which names exist.
QString teksDitolak();

// Checks a name and password as typed. The emptiness test is on the text as typed; then both are
// trimmed; the name is found among the users of `lingkup` whatever its case, the password is
// compared exactly against the user's stored password (an accounting user's hash, a cashier
// user's scrambled text). An unknown name takes as long to answer as a wrong password.
// Each try is counted for the name as it starts and the right password clears the count (see
// sisaJeda); an empty box counts nothing. Only one program at a time checks a name: a try that
// meets another's, or a pause not yet over, is answered `Menunggu` unchecked.
Pemeriksaan periksa(const QSqlDatabase& db, const QString& namaDiketik, const QString& sandiDiketik,
                    Lingkup lingkup = Lingkup::Akuntansi);

// The pause after the `kaliSalah`-th refused try in a row before the next try is taken: a
// second for the first, a second more for each after it, at most five. A user who mistyped waits
// a moment; guessing many passwords takes hours. Nothing ever locks the owner out.
std::chrono::milliseconds jedaSetelahSalah(int kaliSalah);

// What is left of the pause after the last try at this name (as typed, trimmed, any case) before
// a window may check it again; zero when none. The count and the moment of the last try are kept
// in the company file for every name typed, registered or not, so closing the window, starting the
// program again or a second program on the same file meets the same pause whatever the name; only
// a file that cannot be written (or stays busy past a short wait) leaves the count to this
// program. Moments are kept in UTC and read from the one clock (core/jam.h); a last try stamped
// later than that clock counts from the moment this program first read it, so a machine whose
// clock runs ahead, or this one's clock set back, holds a name no longer than its pause.
std::chrono::milliseconds sisaJeda(const QSqlDatabase& db, const QString& namaDiketik);

// How long a window waits before checking again after `Menunggu`: the pause left, and at least
// a moment, for the other program's check to end.
std::chrono::milliseconds jedaMenunggu(const QSqlDatabase& db, const QString& namaDiketik);

// The first-time setup is still open (`ceksetup` 'setup' reads 'b'); false without that row.
bool setupBelumSelesai(const QSqlDatabase& db);

// The companion cashier program is in use (setting 'retail' reads 'y'); false without that row.
bool modeKasir(const QSqlDatabase& db);

}  // namespace selvantar::login
