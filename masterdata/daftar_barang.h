#pragma once
// What the item list and the item picker read of the items: the active items under one filter
// or search, the entries of the list's filter selectors, the check for doubled codes and the
// printout's scratch rows. Every list is one query.
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

namespace selvantar::daftar_barang {

// One listed item.
struct Baris {
    QString kode;
    QString nama;
    QString barcode;
    QString nunit;
    double jumlahAkhir = 0;    // warehouse
    double jumlahEtalase = 0;  // display shelf
    double stokMin = 0;
    double hargaJual = 0, hargaJual1 = 0, hargaJual2 = 0;

    double jumlah() const { return jumlahAkhir + jumlahEtalase; }
};

// Rounds to two decimals, halves to even (0.125 → 0.12, 0.135 → 0.14), as the lists show
// quantities.
double bulatGenap2(double nilai);

// A quantity as the lists show it: rounded as above, without thousands separators or trailing
// zeros, in the number style ("12", "12,5", "-3,25").
QString teksJumlah(double nilai);

// ---- The item list ----

enum class Saring {
    Semua,
    Konsinyasi,  // `konsinyasi` 'y'
    Perkiraan,   // `deskripsi_barang` = nilai
    Pemasok,     // `kd_pemasok` = nilai (a supplier code)
    Keterangan,  // note `keterangan` (1..3) = nilai
    Dept,        // department nilai of group `grup`
};

struct Saringan {
    Saring jenis = Saring::Semua;
    QString nilai;
    int keterangan = 1;
    QString grup;
};

// The active items the filter lets through, by code.
QVector<Baris> daftar(const QSqlDatabase& db, const Saringan& saringan = {});

enum class Cari { Kode, Nama };

// A code search of this many characters or more looks in the barcodes instead.
constexpr int panjangBarcode = 13;

// The active items, by code, whose code (or, for a text of 13 characters or more, barcode) or
// name contains the trimmed text.
QVector<Baris> cari(const QSqlDatabase& db, Cari cara, const QString& teks);

// ---- The item picker ----

// The active items by name; with a text (trimmed), those whose code or name contains it.
QVector<Baris> daftarPilih(const QSqlDatabase& db, std::optional<Cari> cara = std::nullopt,
                           const QString& teks = {});

// ---- The list's filter selectors ----

bool adaBarang(const QSqlDatabase& db);
// The distinct inventory-account descriptions of all items.
QStringList deskripsi(const QSqlDatabase& db);
// The names of all suppliers, active or not.
QStringList namaPemasok(const QSqlDatabase& db);
// The code of the first supplier with that name.
std::optional<QString> kodePemasok(const QSqlDatabase& db, const QString& nama);
// The names of the groups items are in.
QStringList grupDipakai(const QSqlDatabase& db);
// Some item's department exists.
bool adaDeptDipakai(const QSqlDatabase& db);
// The code of the first group with that name.
std::optional<QString> kodeGrup(const QSqlDatabase& db, const QString& nama);

struct Dept {
    QString kode;
    QString nama;
};
// Every department of the group.
QVector<Dept> deptGrup(const QSqlDatabase& db, const QString& kodeGrup);

// The distinct values of note 1, 2 or 3 over all items, empty ones left out.
QStringList nilaiKeterangan(const QSqlDatabase& db, int keterangan);

// The captions of the three notes (settings 'k1'..'k3'), empty where a row is missing.
QStringList judulKeterangan(const QSqlDatabase& db);

// ---- Doubled codes ----

struct KodeUrut {
    QString kode;
    bool ganda = false;  // equal, letter case ignored, to the code before it
};

// Every item's code, active or not, in code order. Codes that differ only in letter case
// come lower case first, so a double is named in upper case.
QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db);

// ---- The printout `barang` ----

struct BarisCetak {
    QString nama;
    QString kode;
    QString satuan;
    double gudang = 0;
    double etalase = 0;
    double harga = 0;
};

// Replaces the user's rows of the report scratch `temp_report` with one row per line, numbered
// from 1 (n1), in one transaction. `kemajuan` hears (done, all) now and then.
void tulisCetak(const QSqlDatabase& db, const QString& userId, const QVector<BarisCetak>& baris,
                const std::function<void(int, int)>& kemajuan = {});

// The user's scratch rows as the layout binds them: n1, t1 (name), t2 (code), n2, n3, t3, n4.
QSqlQuery bacaCetak(const QSqlDatabase& db, const QString& userId);

}  // namespace selvantar::daftar_barang
