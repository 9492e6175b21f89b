#pragma once
// Journals entered by hand and the journal register: the balance check, the save of a new
// journal, the re-entry of a journal's lines under its kept header, the edit of a stored journal
// (its old amounts kept per user in `editjurnal`), the delete that reverses a journal's lines,
// which journals may be edited or deleted, and the register's lists and search. Every change of
// the books goes through a `Simpanan` and the posting rule (ledger/posting.h).
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

#include "ledger/posting.h"

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::ledger {

// A journal header as the register lists it and the journal window shows it.
struct KepalaJurnal {
    QString nomor;
    QDate tanggal;
    QString noRef;
    QString keterangan;
    double jumlah = 0.0;
    QString kode;
    QString status;
};

// ---- entry -------------------------------------------------------------------------------

double totalDebet(const QList<BarisJurnal>& baris);
double totalKredit(const QList<BarisJurnal>& baris);

// Throws GalatData "Jumlah debet dan kredit harus sama !" unless the debit and credit totals
// agree to two decimals. No lines pass.
void periksaSeimbang(const QList<BarisJurnal>& baris);

// The rule of a line of a journal typed by hand: neither side below 0, not both 0.
// The refusal names the account; empty when the line is taken.
QString pesanBarisTangan(const BarisJurnal& b);
// GalatData(pesanBarisTangan) for the first line refused.
void periksaBarisTangan(const QList<BarisJurnal>& baris);

// The current year's profit account (the 'rl' link, marked in the chart) takes no line typed by
// hand: the statements put the year's profit there in place of its own lines, so such a line
// would leave every balance sheet and trial balance out of balance by its amount. The refusal
// naming the account and saying why; empty for any other account.
QString pesanAkunLaba(const QSqlDatabase& db, const QString& perkiraan);
// GalatData(pesanAkunLaba) for the first line on that account.
void periksaBukanAkunLaba(const QSqlDatabase& db, const QList<BarisJurnal>& baris);

// A heading account takes no journal line (Pembukuan::periksaDetail): the refusal naming it;
// empty for a detail account or a number not in the chart.
QString pesanAkunInduk(const QSqlDatabase& db, const QString& perkiraan);

// A journal entered by hand (`kode` "um", `Status` "e", amount = the debit total), its number
// built from the user's GL counter with the month and year of the number shown. Returns the
// stored number. Refused for a user without "Membuat Jurnal baru" (Simpanan::periksaHak).
// The longest reference and description of a journal typed by hand.
inline constexpr int panjangNoRef = panjang::pendek;
inline constexpr int panjangKeterangan = panjang::lain;

// Where a saved line's account name comes from: the chart at the save (a journal typed by hand,
// whose grid may still show a retyped account's old name), or as given (the online ledger's lines).
enum class NamaAkun { DariDaftar, SepertiDiberikan };

QString simpanJurnalBaru(Simpanan& simpanan, const QString& nomorDiLayar, const QDate& tanggal, const QString& noRef,
                         const QString& keterangan, const QList<BarisJurnal>& baris,
                         NamaAkun nama = NamaAkun::DariDaftar);

// Lines entered again under the kept header of a journal whose lines were deleted: no header is
// added and no counter raised. Throws GalatData when there is no such header, and
// dokumen::Ditolak when the journal has lines again (entered meanwhile by another user).
void simpanIsiUlang(Simpanan& simpanan, const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris);

// The account of that number, any level, for a number typed in the journal window (which then
// refuses a heading account with pesanAkunInduk, saying why, rather than as not found).
struct AkunJurnal {
    QString perkiraan;
    QString deskripsi;
};
std::optional<AkunJurnal> cariPerkiraan(const QSqlDatabase& db, const QString& nomor);

// ---- edit --------------------------------------------------------------------------------

struct JurnalEdit {
    KepalaJurnal kepala;
    QList<BarisJurnal> baris;  // in the order they were stored
};

// Loads a journal for edit: its header and lines, and the user's rows of `editjurnal` (replaced)
// with each line's account and negated amounts, in the same order. Throws GalatData when there
// is no such journal.
JurnalEdit muatEdit(const QSqlDatabase& db, const QString& userId, const QString& nomor);

// "Update": the header gets the new date, reference, description and debit total; the i-th
// stored line gets the i-th new amounts, the date and `valid` "Belum", and its account moves by
// the change from the amounts kept at the load. The user's `editjurnal` rows are emptied.
// The lines must still be those loaded (same accounts and amounts; another user may have
// changed or deleted them since): otherwise dokumen::Ditolak naming the journal and nothing is
// written.
void simpanEdit(Simpanan& simpanan, const QString& nomor, const QDate& tanggal, const QString& noRef,
                const QString& keterangan, const QList<BarisJurnal>& baris);

// ---- register ----------------------------------------------------------------------------

// The register's tabs after "Semua", in order, with the `kode` each lists.
enum class TabJurnal { Semua, Kas, Pembelian, Penjualan, Hutang, Piutang, Hpp, Umum };
QString kodeTab(TabJurnal tab);  // empty for Semua

// The headers of a month: for Semua every kind ordered by number, for the other tabs that
// tab's kind in the order stored. One query.
QVector<KepalaJurnal> daftarJurnal(const QSqlDatabase& db, int bulan, int tahun, TabJurnal tab);

// Journals of any date whose number or description contains the text (without regard to
// case), by date and then number.
QVector<KepalaJurnal> cariJurnal(const QSqlDatabase& db, const QString& teks);

std::optional<KepalaJurnal> bacaKepala(const QSqlDatabase& db, const QString& nomor);

// The lines of a journal in the order stored.
QList<BarisJurnal> barisJurnal(const QSqlDatabase& db, const QString& nomor);

// Which of the register's commands a chosen journal allows.
struct Gerbang {
    bool edit = false;
    bool hapus = false;
    bool tidakSeimbang = false;  // the difference is shown
    double selisih = 0.0;        // credit total − debit total
};
// Unbalanced at two decimals: delete only, difference shown. Balanced: edit and delete for a
// journal entered by hand ("e") or written by consolidation ("ko"), neither for any other.
Gerbang gerbangJurnal(double debet, double kredit, const QString& status);

// Reverses every line of the journal on its account and deletes the lines; the header stays
// for re-entry. `dilihat` are the lines the register showed: when the stored lines are no longer
// those (deleted or re-entered meanwhile) the delete is refused (dokumen::Ditolak) with nothing
// changed. A line whose account is missing makes the whole delete fail (GalatData) with
// nothing changed. Returns the header.
KepalaJurnal hapusBarisJurnal(Simpanan& simpanan, const QString& nomor, const QList<BarisJurnal>& dilihat);

// ---- slip --------------------------------------------------------------------------------

struct SlipJurnal {
    KepalaJurnal kepala;
    QList<BarisJurnal> baris;
    QString namaPerusahaan;
    QString alamatPerusahaan;
};
// A stored journal with the company's name and address; empty when there is no such journal.
std::optional<SlipJurnal> slipJurnal(const QSqlDatabase& db, const QString& nomor);

}  // namespace selvantar::ledger
