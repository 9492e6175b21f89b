#pragma once
// The lists of detail accounts that the account picker offers: one per kind of caller, and the
// search by number or by name. Each is one query ordered by account number.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace selvantar::ledger {

// A detail account as a picker hands it to the window that asked for it.
struct Akun {
    QString perkiraan;
    QString deskripsi;
    QString grup;
    QString tingkat;
};

// Which detail accounts a caller is offered.
enum class SaringAkun {
    KecualiLaba,  // every detail account but the current-year profit account (`kode2` "d")
    Aktiva,       // class AKTIVA
    Hutang,       // class HUTANG
    Modal,        // class MODAL, the profit account included
    Pendapatan,   // class PENDAPATAN
    Hpp,          // class HPP
    Biaya,        // class BIAYA
    BiayaHpp,     // classes BIAYA and HPP
    PendapatanHpp,  // classes PENDAPATAN and HPP
};

enum class CariAkun {
    Nomor,  // the account number contains the text
    Nama,   // the account name contains the text
};

QVector<Akun> daftarAkun(const QSqlDatabase& db, SaringAkun saring);

// Said when an account number typed into a box is not among the accounts that box takes.
QString pesanAkunDiluarDaftar(const QString& perkiraan);

// Every detail account whose number or name contains the trimmed text, whatever the caller's
// list; an empty text lists them all. `%`, `_` and quotes in the text match themselves.
QVector<Akun> cariAkun(const QSqlDatabase& db, CariAkun cara, const QString& teks);

}  // namespace selvantar::ledger

namespace selvantar::ledger {

// The detail account of that number (trimmed, letter case ignored), for a number typed where
// only detail accounts take postings.
std::optional<Akun> akunDetail(const QSqlDatabase& db, const QString& perkiraan);

}  // namespace selvantar::ledger
