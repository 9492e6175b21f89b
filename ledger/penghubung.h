#pragma once
// Link accounts: the `penghubung` row of each posting role names the account the documents post
// to. The link-account window edits them with the charge and tax captions ("p1" … "p8" of the
// settings), keeps the current-year-profit mark of the chart in step with the 'rl' link, and
// checks that every role names an existing account.
#include <optional>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

struct Peran {
    QString kode;       // the role: "kas", "rl", "bkb" ...
    QString perkiraan;  // its account
    QString deskripsi;  // the account's name
};

// A settings value row the window writes beside the links ("p1" … "p8").
struct NilaiPengaturan {
    QString kunci;
    QString isi;
};

// Where a role's link row stands: the ledger's links (`penghubung`), or the second table
// (`penghubung1`: the cashier import and the customer vouchers, account in `nomor`).
enum class DaftarPeran { Penghubung, Penghubung1 };

// The link row of a role; empty optional when the database has none.
std::optional<Peran> bacaPeran(const QSqlDatabase& db, const QString& kode,
                               DaftarPeran daftar = DaftarPeran::Penghubung);

// Every role of one list with its first link row, by role folded to lower case, in one query (a
// run that needs several roles reads them once).
QHash<QString, Peran> bacaSemuaPeran(const QSqlDatabase& db, DaftarPeran daftar = DaftarPeran::Penghubung);

// GalatData "Perkiraan penghubung <kode> belum diisi!" when the role has no link row or the row
// names no account; the role itself otherwise.
Peran peranWajib(const QHash<QString, Peran>& peran, const QString& kode);

// The link row of a role a save cannot do without: GalatData "Perkiraan penghubung <kode> belum
// diisi!" when there is none or it names no account.
Peran peranWajib(const QSqlDatabase& db, const QString& kode, DaftarPeran daftar = DaftarPeran::Penghubung);

// Every role needs its number and name: GalatData "Masih ada data yang belum diisi!".
void periksaPeran(const QList<Peran>& peran);

// What one tab of the link-account window shows: its roles and its settings values.
struct TabPenghubung {
    QList<Peran> peran;
    QList<NilaiPengaturan> nilai;
};

// The stored roles (Penghubung list) and settings values of those codes and keys, in the order
// given; a role or value without its row reads empty.
TabPenghubung bacaTab(const QSqlDatabase& db, const QStringList& kodePeran, const QStringList& kunciNilai);

// Writes the roles' accounts and the settings values within one save. Saving the 'rl' role also
// moves the profit mark: every MODAL detail account gets `kode2` "1" and the 'rl' account "d".
// A role or setting without its row, or an 'rl' account that is not a MODAL detail account,
// fails the whole save: GalatData "Proses penyimpanan gagal!". `dimuat` is the tab as the window
// loaded it: when a role or value of it was changed meanwhile (another user saved the tab first)
// the save is refused (dokumen::Ditolak naming the role) and nothing is written.
void simpanPenghubung(Simpanan& simpanan, const TabPenghubung& isian, const TabPenghubung& dimuat);

// What makes the account a place money is kept, for the partner windows that must not take it as
// a receivable or payable account: "perkiraan kas" when the 'kas' link of either list names it
// (the cash book's account), "perkiraan bank <code>" when a bank's row names it (the bank book's
// account); empty otherwise. A database without the bank table has no bank accounts.
QString sebutanKasAtauBank(const QSqlDatabase& db, const QString& perkiraan);

// The refusal of an account that holds money where a window asks for another kind (a partner's
// receivable or payable, an item's inventory): GalatData "Perkiraan 01.111 Kas adalah perkiraan
// kas, tidak dapat dipakai sebagai perkiraan <kegunaan> !". Nothing for any other account.
void tolakKasAtauBank(const QSqlDatabase& db, const QString& perkiraan, const QString& kegunaan);

// The same refusal for an account of the kind `sebutan` ("perkiraan piutang", ...) names; nothing
// when `sebutan` is empty.
void tolakSebagai(const QSqlDatabase& db, const QString& perkiraan, const QString& sebutan, const QString& kegunaan);

// The account an account picker opens on when its box is empty: the first of `dipakai` (the
// accounts the records of its kind use, most used first) that `calon` (the picker's list) holds,
// else the first of `calon`, passing over the cash and bank accounts and the other accounts of
// the cash account's sub-group, which Enter would otherwise take. Empty when none is left.
QString akunUsulan(const QSqlDatabase& db, const QStringList& dipakai, const QStringList& calon);

// `akunUsulan` with `dipakai` read by `perintahDipakai` (its first column, in order).
QString akunUsulanDari(const QSqlDatabase& db, const QString& perintahDipakai, const QStringList& calon);

// The setup check, over the link rows in stored order: "Masih ada yang kosong !" at the first
// row without an account, the role's own message at the first row whose account does not
// exist, else "Tidak ada masalah pada setup perkiraan penghubung !". Writes nothing.
QString periksaPenghubung(const QSqlDatabase& db);

// The maintenance tool of the window: every journal line without a date takes the date of its
// journal header; lines whose header is missing stay as they are. Returns how many changed.
int isiTanggalJurnalKosong(Simpanan& simpanan);

}  // namespace selvantar::ledger
