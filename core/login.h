#pragma once
// The login check of an accounting user and the two switches the login reads.
#include <chrono>

#include <QSqlDatabase>
#include <QString>

namespace selvantar::login {

enum class Hasil {
    Kosong,          // the name or the password box is empty
    TidakTerdaftar,  // no accounting user of that name
    SandiSalah,      // the password does not match
    Berhasil,
};

struct Pemeriksaan {
    Hasil hasil = Hasil::Kosong;
    QString userId;  // of the user found, on success
    QString flag;    // the user's rights string, on success
};

// Checks a name and password as typed. The emptiness test is on the text as typed; then both are
// trimmed; the name is found among accounting users whatever its case, the password is compared
// exactly against the user's stored hash. Cashier users cannot log in here. An unknown name takes
// as long to answer as a wrong password: the time tells no one which names exist.
Pemeriksaan periksa(const QSqlDatabase& db, const QString& namaDiketik, const QString& sandiDiketik);

// The pause after the `kaliSalah`-th refused login in a row before the next try is taken: a
// second for the first, a second more for each after it, at most five. A user who mistyped waits
// a moment; guessing many passwords takes hours. Nothing ever locks the owner out.
std::chrono::milliseconds jedaSetelahSalah(int kaliSalah);

// The first-time setup is still open (`ceksetup` 'setup' reads 'b'); false without that row.
bool setupBelumSelesai(const QSqlDatabase& db);

// The companion cashier program is in use (setting 'retail' reads 'y'); false without that row.
bool modeKasir(const QSqlDatabase& db);

}  // namespace selvantar::login
