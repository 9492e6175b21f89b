#pragma once
// Keeping the chart of accounts: new accounts, edits and deletions, and the lists the account
// windows show. The number of a new account is its class prefix ("01." ... "06.") followed by
// the part the user types; class codes follow the class (akun::semuaKelas()); parents are named
// by their `deskripsi` within the class.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

enum class Tingkat { Grup, SubGrup, Detail };

// "G", "SG", "D".
QString kodeTingkat(Tingkat tingkat);
// The level of a stored code, without regard to case; Grup for anything else.
Tingkat tingkatDari(const QString& kode);

struct IsianAkun {
    int kelas = 0;     // index in akun::semuaKelas()
    QString nomor;     // new account: the part after the prefix; edit: the whole number
    QString nama;
    QString link;      // number in the consolidation target; empty keeps what is stored
    Tingkat tingkat = Tingkat::Grup;
    QString grup2;     // parent group (sub-group and detail)
    QString grup3;     // parent sub-group (detail)
};

struct AkunBagan {
    QString perkiraan;
    QString deskripsi;
    QString tingkat;
    QString grup;
    QString grup2;
    QString grup3;
    QString link;
};

// At most this many characters follow the prefix of a new account's number.
inline constexpr int panjangNomor = 8;
// The longest account name.
inline constexpr int panjangNama = panjang::nama;

// The class prefix followed by the typed part: kelas 5 and "500" give "06.500".
QString nomorLengkap(int kelas, const QString& nomor);

// The number names an account already.
bool nomorDipakai(const QSqlDatabase& db, const QString& perkiraan);

// "Nomor perkiraan tersebut sudah dipakai," and "     Cari nomor perkiraan yang lain! " on two lines.
QString pesanNomorDipakai();

// Names of the group ("G") or sub-group ("SG") accounts of a class, by number: the parents a
// sub-group or a detail account may name.
QStringList namaInduk(const QSqlDatabase& db, int kelas, Tingkat tingkat);

// Every account whose number begins with the class's two digits, all levels, by number.
QVector<AkunBagan> daftarKelas(const QSqlDatabase& db, int kelas);

std::optional<AkunBagan> bacaAkunBagan(const QSqlDatabase& db, const QString& perkiraan);

// Adds the account and returns its number. Throws GalatData "Masih ada data yang belum diisi!"
// when the number part, the name or a parent the level needs is empty, and pesanNomorDipakai()
// when the number names an account already. Every amount starts at 0.
QString simpanAkunBaru(Simpanan& simpanan, const IsianAkun& isian);

// Rewrites the name, the consolidation number (when given), the class columns and the columns
// of the level of the account `isian.nomor` (the whole number, which never changes); level
// columns the new level does not use keep their values. The account the 'rl' link names keeps
// its "d" mark. Throws GalatData "Masih ada data yang belum diisi!" for an empty name.
// `dimuat` is the account as the edit window loaded it: when the stored account is gone or its
// name, consolidation number, class or level columns are no longer those (another user saved
// first), the update is refused (dokumen::Ditolak naming the account) and nothing is written.
// A detail account made a group or a sub-group is refused (dokumen::Ditolak with
// alasanTidakJadiInduk) while something holds it.
void perbaruiAkun(Simpanan& simpanan, const IsianAkun& isian, const AkunBagan& dimuat);

// Why the account may not be deleted, naming what holds it: a journal line (its number), a
// running total not 0, a link role, a bank, an item, a customer, a supplier or a job not finished
// (its code), as
// "Perkiraan 06.124 tidak dapat dihapus, sudah dipakai di jurnal GL0226020001 !". Empty when
// nothing does. Tables of folders a database was built without are passed over.
QString alasanTidakDihapus(const QSqlDatabase& db, const QString& perkiraan);

// Why the detail account may not become a heading, naming what holds it as alasanTidakDihapus
// does: "Perkiraan 01.141 tidak dapat dijadikan perkiraan induk, dipakai sebagai perkiraan
// penghubung "pb" !". Empty when nothing does.
QString alasanTidakJadiInduk(const QSqlDatabase& db, const QString& perkiraan);

// Deletes the account. Refused (dokumen::Ditolak with alasanTidakDihapus, read under the lock:
// another user may have posted to it since the list was shown) while something holds it; the
// file refuses the same while a journal line, a link account, a bank, an item, a partner or a job
// names it.
void hapusAkun(Simpanan& simpanan, const QString& perkiraan);

}  // namespace selvantar::ledger
