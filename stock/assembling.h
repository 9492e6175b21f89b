#pragma once
// Assembling: one finished item made from materials taken out of the warehouse, valued at the
// materials' cost. The save is one `Simpanan`: the "PP" document (`hproduksi`/`dproduksi`), one
// "hpp" journal (Dr the finished item's inventory account T, Cr each material inventory account
// its share), the finished item's stock-log row with its new average cost (kartu::catatHasilProduksi),
// and one stock-log row per material.
//
//     assembling::periksa(db, p);               // "Masih ada data yang belum diisi!" and the like
//     if (!ui::konfirmasi(...)) return;
//     if (assembling::stokAkhirNol(db, p)) ...  // refused before the lock
//     Simpanan s(db, sesi.userId);
//     const assembling::Hasil h = assembling::simpan(s, p);
//     s.selesai();
//
// Besides: the assembling groups (`gassembling`), the note "Nota Assembling" and the recurring
// templates (`hrassembling`/`drassembling`) taken back at today's average cost.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/report/laporan.h"
#include "stock/costing.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::assembling {

inline const QString kPrefix = QStringLiteral("PP");

// ---- groups ----

struct Grup {
    qint64 id = 0;
    QString nama;
};

// The active ('a') or inactive ('t') groups by `ID`.
QVector<Grup> daftarGrup(const QSqlDatabase& db, bool aktif);
// The names an assembling offers: the active groups by `ID`.
QStringList namaGrupAktif(const QSqlDatabase& db);
std::optional<Grup> bacaGrup(const QSqlDatabase& db, qint64 id);

QString pesanGrupKosong();       // "Data masih kosong, silahkan dilengkapi terlebih dahulu !"
QString pesanTidakAdaGrupAktif();  // " Belum ada data grup assembling !"

// The groups are kept from the stock menu: every change below asks `userId`'s right "Persediaan"
// as the file holds it, inside its transaction (dokumen::Ditolak, nothing written, without it).

// A new active group; an empty name (spaces only) is refused with pesanGrupKosong. Names may
// repeat. Returns its `ID`.
qint64 tambahGrup(const QSqlDatabase& db, const QString& userId, const QString& nama);
// The group's name, and 't' when switched off, else 'a'. An empty name is kept as typed.
// GalatData when the group is gone.
void ubahGrup(const QSqlDatabase& db, const QString& userId, qint64 id, const QString& nama, bool tidakAktif);
// Back to 'a'. GalatData when the group is gone.
void aktifkanGrup(const QSqlDatabase& db, const QString& userId, qint64 id);

// ---- the document ----

// A material line of the stock line grid: quantity and price in the line's unit.
using Baris = costing::Baris;

struct Produksi {
    QString nomor;  // the "PP" number shown; its month and year are kept
    QDate tanggal;
    QString noRef;
    QString keterangan;
    QString kode;    // the finished item
    QString nama;
    double jumlah = 0;  // q, in its small unit
    QString satuan;
    QString teksHarga;  // c as the window shows it ("Standard" text): empty means not filled;
                        // the save values the receipt at hargaSatuan(T, q)
    QString grup;       // the group's name
    QString waktu;      // kartu::teksWaktu of the window's clock
    QVector<Baris> baris;
};

// T: the material total to the cent, as the save posts it (costing::total).
double total(const QSqlDatabase& db, const Produksi& p);
// c: the unit cost shown for a material total and a finished quantity, to the cent; 0 when the
// quantity is not above 0 (so nothing divides by 0).
double hargaSatuan(double total, double jumlah);

QString pesanBelumLengkap();  // "Masih ada data yang belum diisi!"
QString pesanJumlahSalah();   // "Maaf Jumlah salah! "
QString pesanStokAkhirNol();  // " Assembling menghasilkan barang jadi dengan jumlah akhir = 0, ..."
QString tanyaProses();        // " Apakah yakin ingin melakukan proses assembling data ini ? "

// The checks before the question (GalatData): description, reference, the finished item's code,
// name, quantity, unit and unit cost filled and T not 0 (pesanBelumLengkap); a finished
// quantity above 0 (pesanJumlahSalah); every item there and every line's unit one of its
// item's two units.
void periksa(const QSqlDatabase& db, const Produksi& p);

// The finished item's stock on hand plus q is exactly 0: its average has no value there.
bool stokAkhirNol(const QSqlDatabase& db, const Produksi& p);

struct Hasil {
    QString nomor;        // the "PP" number stored
    QString nomorJurnal;  // the "GL" journal
    double total = 0;     // T
    double hppBaru = 0;   // the finished item's new average cost
};

// Writes the assembling inside the save: the zero-stock check again (the stock may have moved
// since the question), the header and lines under a "PP" number from the `pp` counter; the
// journal ("hpp", reference the PP number, amount T): Dr the finished item's inventory account
// T, then each material's inventory account its line's value (costing::nilaiKeluar), merged per
// account with any line of the journal, the debit line included; the finished item's stock-log
// row (`masuk` q at c = hargaSatuan(T, q), whatever `teksHarga` says; `namaP` the first 40
// characters of the description) with its warehouse raised by q and its `hpp` by
// kartu::catatHasilProduksi with the value T; per line a stock-log row (`keluar` in small
// units, `harga` the material's average cost per small unit, `namaP` the finished code + "(Produksi)") with the warehouse
// lowered. Throws GalatData (the save then rolls back); a material whose average cost moved
// since its line was priced is refused naming it (costing::tulisBaris).
Hasil simpan(Simpanan& s, const Produksi& p);

// "Nota Assembling" of one document: the finished item in "Hasil Produksi", the lines in "Bahan
// Baku" in the order entered, their total and two signature places.
platform::laporan::Laporan nota(const QSqlDatabase& db, const QString& nomor);

// ---- recurring templates ----

struct Template {
    QString nomor;
    QString keterangan;
    QString kode;
    QString nama;
    double jumlah = 0;
    QString satuan;
    double total = 0;
};

// Templates belong to the assembling window: storing and deleting one asks `userId`'s right
// "Merakit / campur Barang" as the file holds it, inside the transaction (dokumen::Ditolak,
// nothing written, without it).

// Stores the document on screen as a template (no lock: it posts nothing), header and lines in
// one transaction.
void simpanRecurring(const QSqlDatabase& db, const QString& userId, const Produksi& p);

// Every template as stored; with `cari`, those whose description contains it, by number.
QVector<Template> daftarRecurring(const QSqlDatabase& db, const std::optional<QString>& cari = std::nullopt);
// A template's lines as stored, in the order entered.
QVector<Baris> rincianRecurring(const QSqlDatabase& db, const QString& nomor);

// A template taken for a new assembling: its lines repriced at each item's average cost of now
// (× `konversi` for the big unit; that cost kept as read), the total and the unit cost total ÷
// quantity.
struct Ambilan {
    Template kepala;
    QVector<Baris> baris;
    double total = 0;
    double hargaSatuan = 0;
    // The first material that is gone: the take stops there and counts no line.
    std::optional<QString> bahanHilang;
};

QString pesanPilihDulu();  // " Pilih Data terlebih dahulu ... "
// " Barang dengan kode :" code " TIDAK ADA, ulangi proses dari awal.."
QString pesanBahanTidakAda(const QString& kode);

// GalatData pesanPilihDulu when the template is gone.
Ambilan ambilRecurring(const QSqlDatabase& db, const QString& nomor);

// The template's lines and header, in one transaction.
void hapusRecurring(const QSqlDatabase& db, const QString& userId, const QString& nomor);

}  // namespace selvantar::assembling
