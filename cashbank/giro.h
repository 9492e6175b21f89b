#pragma once
// The giro register (`bg`): every giro the company receives or issues, from the day it is taken
// or given until it is cleared or passed on. Every window that takes or gives a giro writes it
// through here, inside its own save, so the numbering, the states and the refusal of a row that
// another user has moved on are the same everywhere.
//
// Writing, inside the caller's Simpanan (one transaction under the save lock):
//
//     Simpanan s(db, userId);
//     giro::GiroBaru g;
//     g.noBg = noBgDariDialog;
//     g.bank = bankPenarik;                        // received: the drawer's bank as typed
//     g.kodePelanggan = kode;  g.pelanggan = nama;  // who gave it
//     g.tglTerima = tanggalFaktur;  g.tglCair = jatuhTempo;
//     g.jumlah = jumlah;                           // stored exactly as given
//     g.noRef = nomorFaktur;
//     const QString nomorBg = giro::catat(s, giro::Jenis::Masuk, g);   // "GM" + MMYY + user + seq
//     ...
//     giro::teruskan(s, nomorBgDipilih);           // a received giro given on as payment: 'mb' → 'mp'
//     giro::setelBank(s, nomorBg, bankPilihan);    // the bank an issued giro is drawn on
//     giro::cairkan(s, giro::Jenis::Keluar, nomorBg, tanggal);          // 'kb' → 'ks'
//     s.selesai();
//
// The state changes re-read the row under the lock: a row that is missing or no longer in the
// state the change starts from is refused with dokumen::Ditolak (a message naming the giro, fit
// to show, which a trading document's save passes on as it is) and nothing is written, so two
// users working from lists loaded earlier can never both move one giro.
//
// Reading, for the giro list: `daftar` gives one state's giros with their total from one query;
// `cari` the same narrowed by the giro's number or the partner's name.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "cashbank/bank.h"
#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::giro {

// Received (taken from a partner) or issued (given by the company).
enum class Jenis { Masuk, Keluar };

// The life-cycle states, each with its `Status` code.
enum class Status {
    MasukBelumCair,  // 'mb' received, not yet cleared
    MasukSudahCair,  // 'ms' received and cleared into cash or a bank
    MasukDiteruskan, // 'mp' received and passed on as payment
    KeluarBelumCair, // 'kb' issued, not yet cleared
    KeluarSudahCair, // 'ks' issued and cleared from the bank
};

QString kode(Status s);  // "mb", "ms", "mp", "kb", "ks"

// The prefix of a register number: "GM" or "GK" (both draw on the counter `GM`).
QString prefix(Jenis j);

// `tipe` as the manual entry writes it: "i" or "o".
QString tipe(Jenis j);

// Lengths of a giro's typed texts: its cheque number and reference, and its bank.
inline constexpr int panjangNoRef = panjang::pendek;
inline constexpr int panjangBank = panjang::nama;

// A giro to add. Each writer fills the columns its window writes; the others stay empty.
struct GiroBaru {
    // The manual entry's number on screen: its month and year are kept, the sequence comes from
    // the counter at the save and the prefix follows the kind. Empty: this month's number.
    QString nomorDiLayar;
    QString noBg;       // the number printed on the cheque
    QString bank;       // `Bank`
    QString namaBank;   // issued: the bank's name
    QString perkiraan;  // issued: the ledger account it is drawn on
    QString deskripsi;  // and that account's name
    QString kodePelanggan;
    QString pelanggan;
    QString kodePemasok;
    QString pemasok;
    QDate tglTerima;    // the day received or issued
    QDate tglCair;      // the earliest day it can be cashed
    double jumlah = 0;  // stored as given; a writer that rounds rounds before
    QString noRef;      // the document that took or gave it
    QString tipe;       // "i"/"o" from the manual entry (see tipe()); empty from every other writer
};

// True for a giro's value above 0.00 and within the amount ceiling.
bool nilaiDiterima(double jumlah);

// The refusal of a giro whose value is 0.00 (or below).
QString pesanNilaiKosong();

// Adds a received ('mb') or issued ('kb') giro inside the caller's save, numbered from the
// user's `GM` counter (raised). Returns the stored number. The lengths of the typed texts and
// the value are checked (GalatData): a giro may have no number, bank or partner, but its value
// is above 0.00 (pesanNilaiKosong) and within the ceiling.
QString catat(Simpanan& simpanan, Jenis jenis, const GiroBaru& g);

// The rights passing a received giro on needs: to see the received list ("Melihat Daftar BG")
// and to fill in a giro ("Mengisi Data BG"), as a new giro does. "Pilih BG" asks them before it
// lists anything; the save asks them again.
const QList<int>& hakTeruskan();

// Passes a received giro on as payment: 'mb' → 'mp'; nothing else changes (it keeps the
// partner who gave it). Refused (dokumen::Ditolak, naming the right) unless the saving user
// holds hakTeruskan; refused (dokumen::Ditolak, pesanNilaiTeruskan) when `nilai`, the value the
// document books for it, is not the register's value to the cent: the paper goes on whole.
void teruskan(Simpanan& simpanan, const QString& nomor, double nilai);

// "BG No : <no> bernilai <register> di daftar BG, tidak dapat diteruskan senilai <nilai>. ..."
QString pesanNilaiTeruskan(const QString& noBg, double nilaiDaftar, double nilai);

// Gives an issued, uncleared giro ('kb') its bank: `Bank` = code, `nama_bank` = name,
// `perkiraan`, `deskripsi` = the bank's ledger account. May be done any number of times.
void setelBank(Simpanan& simpanan, const QString& nomor, const bank::Databank& b);

// Clears a giro: 'mb' → 'ms' (received) or 'kb' → 'ks' (issued), with `tgl_dicairkan`.
void cairkan(Simpanan& simpanan, Jenis jenis, const QString& nomor, const QDate& tanggal);

// ---- Lists ----

enum class CariMenurut { NoBg, Nama };

// One list of the giro list window: the giros of one state, as its query gives them.
class Daftar {
public:
    // The query's columns ("nomor" first, "jumlah" among them).
    const QStringList& kolom() const { return kolom_; }
    int kolomJumlah() const { return kolomJumlah_; }
    int jumlahBaris() const { return kolom_.isEmpty() ? 0 : int(nilai_.size() / kolom_.size()); }
    // A cell as stored (dates as ISO text, `jumlah` as a number).
    const QVariant& sel(int baris, int kolom) const { return nilai_[baris * kolom_.size() + kolom]; }
    double jumlah(int baris) const { return sel(baris, kolomJumlah_).toDouble(); }
    // The sum of every giro's amount.
    double total() const { return total_; }

private:
    friend Daftar daftar(const QSqlDatabase& db, Status s);
    friend Daftar cari(const QSqlDatabase& db, Jenis jenis, CariMenurut menurut, const QString& teks);
    static Daftar baca(const QSqlDatabase& db, Status s, const QString& saring, const QVariantList& nilai);
    QStringList kolom_;
    int kolomJumlah_ = 0;
    QVector<QVariant> nilai_;
    double total_ = 0;
};

// The columns a state's list shows, in order. The 'mp' list shows who gave the giro (the
// customer pair): passing on records no new holder.
QStringList kolomDaftar(Status s);

// Every giro of that state, in the order they were written, with their total.
Daftar daftar(const QSqlDatabase& db, Status s);

// The uncleared giros of one side whose number, or partner's name (customer for received,
// supplier for issued), contains `teks`; letter case is ignored and "'", "%" and "_" match
// themselves.
Daftar cari(const QSqlDatabase& db, Jenis jenis, CariMenurut menurut, const QString& teks);

}  // namespace selvantar::giro
