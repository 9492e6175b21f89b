#pragma once
// Journals and the posting rule. Every journal line of every window moves its account's
// running totals (`debet1`, `kredit1`, `saldo1`) through `posting_baris`, inside a save
// (`Simpanan`), so a journal is stored whole or not at all.
//
//     Simpanan s(db, sesi.userId);
//     ledger::Jurnal j;
//     j.tanggal = tanggal; j.kode = QStringLiteral("kas"); ...
//     j.baris = {{kas, namaKas, 1000, 0}, {pendapatan, namaPendapatan, 0, 1000}};
//     const QString nomor = ledger::tulisJurnal(s, j);
//     s.selesai();
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

struct BarisJurnal {
    QString perkiraan;
    QString deskripsi;  // the account's name as the window shows it
    double debet = 0.0;
    double kredit = 0.0;
    QString valid = QStringLiteral("Belum");
};

struct Jurnal {
    // How the stored number is made.
    enum class Penomoran {
        // A new "GL" number from the user's counter at the save: the month and year of `nomor`
        // when a window shows one, otherwise the current month; the counter is raised.
        DariPenghitung,
        // `nomor` as given: a number already taken in this save (a document that shares it).
        SudahDiambil,
    };

    QString nomor;
    Penomoran penomoran = Penomoran::DariPenghitung;
    QDate tanggal;
    QString noRef;
    QString keterangan;
    double jumlah = 0.0;
    QString kode;    // source kind: "um", "kas", "pb", "pj", "hpp", "ht", "pt", "py" or empty
    QString status;  // "e" for journals entered by hand, "ko" for consolidation, else empty
    QList<BarisJurnal> baris;
};

// Lines of one kind merged per account (letter case ignored), in the order the accounts first
// appear: a document's lines on their items' inventory, revenue or cost accounts.
class BarisPerAkun {
public:
    // Adds to the line on that account, or starts one with this description.
    void tambah(const QString& perkiraan, const QString& deskripsi, double debet, double kredit);
    const QList<BarisJurnal>& baris() const { return baris_; }

private:
    QList<BarisJurnal> baris_;
    QHash<QString, qsizetype> indeks_;  // by account number folded to upper case
};

// Posts lines within one save. It reads each account's class once and the 'rl' link at most
// once, and keeps its statements prepared, so a save that posts many lines (or several
// journals) pays for the look-ups once. Accounts are assumed not to change class during the
// save that uses it.
class Pembukuan {
public:
    explicit Pembukuan(Simpanan& simpanan);
    ~Pembukuan();
    Pembukuan(const Pembukuan&) = delete;
    Pembukuan& operator=(const Pembukuan&) = delete;

    // Checks, before anything is written, that every account exists and, when one of them is a
    // revenue, cost or expense account, that the 'rl' link names an existing account.
    // Throws GalatData with the reason.
    void periksa(const QStringList& perkiraan);

    // Checks, before a new line is written, that every account is a detail account: the
    // statements read detail accounts only, so a line on a heading account would drop out of
    // them and leave the balance sheet out of balance. Throws GalatData(pesanPerkiraanInduk).
    void periksaDetail(const QStringList& perkiraan);

    // The posting rule for one line with debit d and credit c on account A:
    // A.debet1 += d; A.kredit1 += c; A.saldo1 moves by the normal side of A's class (exact,
    // case-sensitive class name; any other name leaves it); when A is PENDAPATAN, HPP or BIAYA,
    // the account R of the 'rl' link gets R.saldo1 += c − d and then R.kredit1 := R.saldo1,
    // R.debet1 untouched. Throws GalatData for a missing account or link.
    void posting_baris(const QString& perkiraan, double debet, double kredit);

    // Takes a stored line back off its account (its journal line is being deleted).
    void balikBaris(const QString& perkiraan, double debet, double kredit);

    // Moves the account by the change of a stored line from (debet0, kredit0) to (debet1, kredit1).
    void ubahBaris(const QString& perkiraan, double debet0, double kredit0, double debet1, double kredit1);

    // Header and lines of a journal, in this order: the header, then for each line its posting
    // and the line itself with `valid` as given. Every account is checked first. Returns the
    // stored number.
    QString tulisJurnal(const Jurnal& jurnal);

    // Lines added under an existing header (re-entry after its lines were deleted): no header,
    // no new number.
    void tulisBaris(const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris);

private:
    struct Siap;
    Siap& siap();
    // Posts and stores the lines; their accounts are already checked.
    void tulisSemua(const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris);
    QString grupDari(const QString& perkiraan);
    QString akunLaba();

    Simpanan& simpanan_;
    QHash<QString, QString> grup_;  // by account number folded to upper case
    QHash<QString, QString> induk_;  // the heading accounts among them, with their names
    std::optional<QString> akunLaba_;
    QDate hariIni_;
    std::unique_ptr<Siap> siap_;
};

// One journal written inside the save `simpanan` (see Pembukuan::tulisJurnal).
QString tulisJurnal(Simpanan& simpanan, const Jurnal& jurnal);

// The posting rule for one line, on its own (see Pembukuan::posting_baris).
void posting_baris(Simpanan& simpanan, const QString& perkiraan, double debet, double kredit);

// The text of the failure when the 'rl' link is missing or names no account.
QString pesanLinkLabaRugi();

// Whether an account's level (`tingkat`) is that of a detail account, the only kind a journal
// line may post to.
bool tingkatDetail(const QString& tingkat);

// The refusal of a journal line on a heading account, naming it.
QString pesanPerkiraanInduk(const QString& perkiraan, const QString& nama);

}  // namespace selvantar::ledger
