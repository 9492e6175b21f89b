#pragma once
// Maintenance of a company file: the compression (closed documents up to a cut-off date purged,
// step by step, then every journal line up to that date summed into one opening journal) and
// the deletion of every journal.
//
// Each command is one save: it runs inside a `Simpanan`, so it holds the save lock and is all or
// nothing; a step that fails leaves its documents in place. A purge step and the recap also come
// in pieces of short saves, for a large file others keep saving in. The work goes in blocks of rows and
// tells the caller after each block, so a window can move its progress bars in between.
//
// The purge reads and deletes documents of the sales, purchases, receivables, cashier and cash
// and bank folders by their table names only: it needs their tables in the file, not their code.
#include <functional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "core/bergiliran.h"

namespace selvantar::ledger {

// The fourteen purge steps, in the order the compression chains them.
enum class LangkahKompresi {
    Penjualan = 1,     // invoices and their lines
    PembayaranPiutang, // customer receipts
    OrderJual,         // delivered sales orders ('s')
    ReturJual,
    PiutangLunas,      // settled receivables ('l')
    Pembelian,
    PembayaranHutang,
    OrderBeli,         // received purchase orders ('s')
    ReturBeli,
    HutangLunas,       // settled payables ('l')
    Kasir,             // cashier sales already imported (not 'b')
    HistoriKasir,
    KartuPersediaan,   // the stock log
    KasBank,           // cash and bank voucher headers and lines, each by its own date
};
inline constexpr int kJumlahLangkah = 14;

// Where a purge is, told after each block of documents.
struct KemajuanHapus {
    QString judul;         // what is being deleted (" Proses Penghapusan Data ...")
    QString kunci;         // the last document's key (for cash and bank: which table)
    QString baris;         // the field of its last line (for cash and bank: the voucher number)
    int dokumen = 0;       // documents of the current table done
    int semuaDokumen = 0;
    int barisDihapus = 0;  // lines deleted with the last block
    int kepalaDihapus = 0; // headers deleted with the last block
};
using LaporHapus = std::function<void(const KemajuanHapus&)>;

// The documents of one step up to and including `batas`: each header with its lines (the lines
// whose key is the header's). Returns how many headers went; 0 when there was nothing to delete.
// A delivered or received order whose down payment is not used up, a sale whose consignment
// payable (`hutang.no_ref` its number) is still open, and a cash or bank voucher
// charged to a job not yet finished (its header and its lines, whatever their dates), stay, so
// that the rest of the step (and the steps after it) can go on: its number is put in `dilewati`
// when given, once.
int hapusLangkah(Simpanan& simpanan, LangkahKompresi langkah, const QDate& batas, const LaporHapus& lapor = {},
                 QStringList* dilewati = nullptr);

// What the compression tells of the documents a step kept: "Order <numbers> tidak dihapus,
// masih memiliki uang muka yang belum terpakai."; for the cash and bank step "Transaksi kas bank
// <numbers> tidak dihapus, masih dibebankan ke job yang belum selesai."; for the sales step
// "Penjualan <numbers> tidak dihapus, hutang konsinyasinya kepada pemasok belum lunas atau barang
// konsinyasinya masih dapat diretur."
QString pesanDilewati(LangkahKompresi langkah, const QStringList& nomor);

// The same step for a file others keep saving in: the documents are chosen by reads of at most
// `barisPerBaca` rowids each, each sized by the time the last one took (short statements that
// leave the file free now and then), then each block of documents (headers with their lines) is
// deleted in a save of its own (`userId`'s, through `SimpananBergiliran`), so the save lock is
// held for one block at a time and handed to a waiting save after each. The first block holds 500
// documents; the next ones are sized to hold the lock about `tahanPotonganMs` each, from how long
// the last one held it. Each block takes only the headers that still meet the step's condition
// under the lock; a block deleted stays deleted when a later one fails (KunciTerpakai past the
// busy wait) or the user stops the step (`berhenti`, Dibatalkan), as the step run again takes the
// rest.
int hapusLangkahBertahap(const QSqlDatabase& db, const QString& userId, LangkahKompresi langkah, const QDate& batas,
                         const LaporHapus& lapor = {}, QStringList* dilewati = nullptr,
                         const Berhenti& berhenti = {}, qint64 barisPerBaca = barisPerBacaBergiliran);

// Told during the recap and the deletion of all journals: blocks done and blocks in all.
using LaporBlok = std::function<void(int selesai, int semua)>;

struct HasilRekap {
    QString nomor;       // the opening journal's stored number
    double jumlah = 0.0; // its amount: the credits summed
    int barisDebet = 0;  // opening lines written
    int barisKredit = 0;
};

// "Rekap Jurnal": every journal line dated up to and including `batas` (opening lines of an
// earlier recap among them, which first become ordinary lines again) is replaced by opening
// lines, for each account one with the sum of its debits and one with the sum of its credits
// (never netted), each only when the account has such lines, marked 'Valid' and dated `batas`,
// under one new header "Saldo Awal" (`no_ref` "-", `jumlah` the credit total). Headers dated up
// to `batas` go; lines after it stay, whatever their header. The header's number is taken from
// the user's GL counter inside this save, keeping the month and year of `nomorDiLayar`.
// Account totals are not touched: the opening lines carry exactly what they replace.
HasilRekap rekapJurnal(Simpanan& simpanan, const QDate& batas, const QString& nomorDiLayar,
                       const LaporBlok& lapor = {});

// A heading account that still holds journal lines dated up to a recap's cut-off (left by an older
// version: a compression of before carried them into its opening journal, or a document's journal
// holds one), with up to 11 of those journals' numbers, in order.
struct IndukBerbaris {
    QString perkiraan;
    QString deskripsi;
    QString grup;  // its class
    QStringList jurnal;
};
// The heading accounts with lines up to `batas`, in account order: the recap refuses while any
// does.
QList<IndukBerbaris> indukBerbaris(const QSqlDatabase& db, const QDate& batas);

// Moves every journal line on the heading account `induk` dated up to `batas`, in whatever journal,
// onto the detail account `detail` of the same class (the line takes its name), and the running
// totals with them; the number of lines moved. Refused (GalatData) for an account not on file, an
// `induk` that is a detail account, a `detail` that is not one, or one of another class.
int pindahkanBarisInduk(Simpanan& simpanan, const QString& induk, const QString& detail, const QDate& batas);

// The same recap for a file others keep saving in: in pieces, each a save of its own (`userId`'s,
// through `SimpananBergiliran`) holding the lock for a range of lines or headers sized to about
// `tahanPotonganMs` from the time the last one took (the first of each pass small), the lock
// handed to a waiting save after each. Between pieces every account's lines sum
// to what they did, the opening journal balances and its header carries its amount, and a
// journal whose lines up to the cut-off moved into it has lost its header (dated up to the
// cut-off) in the same piece: the register never lists a journal without lines that the recap
// emptied, and no line the recap leaves loses its header to it. A journal saved, edited or
// re-dated into the range meanwhile is folded whole by a later piece, at the latest the last. A piece
// refused past the busy wait, a stop (`berhenti`, Dibatalkan) or a killed program leaves the
// pieces before it done, and a recap run again folds their opening lines in like an earlier
// recap's.
HasilRekap rekapJurnalBertahap(const QSqlDatabase& db, const QString& userId, const QDate& batas,
                               const QString& nomorDiLayar, const LaporBlok& lapor = {},
                               const Berhenti& berhenti = {});

struct HasilHapusJurnal {
    int kepala = 0;
    int baris = 0;
};

// Every journal header and line of the file. Account totals and counters stay as they are.
HasilHapusJurnal hapusSemuaJurnal(Simpanan& simpanan, const LaporBlok& lapor = {});

}  // namespace selvantar::ledger
