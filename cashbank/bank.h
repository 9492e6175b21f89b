#pragma once
// The company's banks (`bank`): each names the ledger account its money is posted to. The list
// and entry windows add, change and delete them; the bank picker lists and searches them; the
// bank book copies a bank's code, name, account and account name into each entry.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::bank {

// Lengths of a bank's typed texts.
inline constexpr int panjangKode = panjang::pendek;
inline constexpr int panjangNama = panjang::nama;      // also the saver's name
inline constexpr int panjangNoRek = panjang::pendek;   // also the telephone and the fax
inline constexpr int panjangAlamat = panjang::alamat;

// One bank row, every column text.
struct Bank {
    QString kode;
    QString nama;
    QString perkiraan;  // the ledger account of the bank's money
    QString deskripsi;  // that account's name, taken from the chart at the save
    QString penabung;
    QString noRek;
    QString alamat;
    QString telepon;
    QString fax;

    bool operator==(const Bank&) const = default;
};

// A bank chosen in the picker, as the window that chose it keeps it for its save and shows it.
// Each window keeps its own: a pick in one window never changes another window's bank.
struct Databank {
    QString kode;
    QString nama;
    QString noRek;
    QString perkiraan;
    QString deskripsi;

    bool kosong() const { return kode.isEmpty() && nama.isEmpty() && perkiraan.isEmpty(); }
};

Databank dataPilihan(const Bank& b);

// The messages of the entry window (title "Pesan"; the used code is said by kode::pesanDipakai,
// title "PESAN").
QString pesanSimpanGagal();  // "Proses penyimpanan gagal!"
QString pesanUpdateGagal();  // "Proses update data tidak berhasil!"

// Every bank in the order they were added.
QVector<Bank> daftar(const QSqlDatabase& db);

// The banks whose code or name contains `teks` (its "'", "%" and "_" match themselves), by name.
QVector<Bank> cari(const QSqlDatabase& db, const QString& teks);

// The bank of that code (trimmed, letter case ignored).
std::optional<Bank> baca(const QSqlDatabase& db, const QString& kode);

// The bank a document's payment was chosen with, as `bank` holds it now: its account may have
// been moved since the window read it, and the money goes where the bank says now. Refused
// (dokumen::Ditolak naming the bank) when the bank is gone or names no account.
Databank kini(const QSqlDatabase& db, const Databank& dipilih);

// A bank's money is posted to its account: a bank without one (or with an account the chart
// does not hold) is refused, GalatData pesanAkunKosong naming the bank. Returns the account's
// name in the chart, which the save stores as the bank's description.
QString periksaAkun(const QSqlDatabase& db, const Bank& b);

// The name of the account `perkiraan` (trimmed) in the chart; empty when the chart has none.
QString namaAkun(const QSqlDatabase& db, const QString& perkiraan);
QString pesanAkunKosong(const QString& kode);  // "Nomor Perkiraan bank <kode> harus diisi ..."

// A bank has this code (trimmed, letter case ignored).
bool kodeDipakai(const QSqlDatabase& db, const QString& kode);

// "Simpan": a new bank, its code trimmed, its description the account's name in the chart (the
// one given is not used). A used code is refused with GalatData kode::pesanDipakai(), a missing
// account by periksaAkun; nothing is written.
void tambah(Simpanan& simpanan, Bank b);

// "Update": the bank of `b.kode` (trimmed) gets the other eight fields; its code never changes.
// `dibaca` is the bank as the window read it; the account is checked as by tambah. Refused (dokumen::Ditolak naming the bank, nothing
// written) when the stored bank is gone or is no longer that (another user changed it since).
void ubah(Simpanan& simpanan, Bank b, const Bank& dibaca);

// "Hapus": deletes the bank `dibaca` as the window listed it, refused like ubah when it is gone
// or changed since. Entries that used it keep their copies.
void hapus(Simpanan& simpanan, const Bank& dibaca);

}  // namespace selvantar::bank
