#pragma once
// Transfers of stock between the warehouse (`jumlah_akhir`) and the display shelf
// (`jumlah_etalase`): a header in `hmutasi`, one `dmutasi` line per item moved. A transfer
// moves only the two location quantities: no stock-log row, no journal, no change of cost, and
// the item's stock on hand stays the same. The transfer window and the purchase list's move to
// the shelf both write through `tulis`, inside their own save:
//
//     Simpanan s(db, userId);
//     m.nomor = s.ambilNomor(nomorDiLayar);   // "GE"/"EG" numbers draw on the `ct` counter
//     mutasi::tulis(s, m);
//     s.selesai();
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::mutasi {

enum class Arah { GudangKeEtalase, EtalaseKeGudang };

// The number prefix of a direction, the only place a transfer keeps it: "GE" or "EG".
QString prefix(Arah arah);

// The location a direction takes the goods from.
kartu::Lokasi sumber(Arah arah);

struct Baris {
    QString kode;
    QString nama;
    double jumlah = 0;  // in the line's unit
    QString satuan;
    QString barcode;    // null for the lines of a purchase moved to the shelf
};

struct Mutasi {
    QString nomor;  // as stored
    QDate tanggal;
    QString noRef;
    QString ket;
    Arah arah = Arah::GudangKeEtalase;
    QVector<Baris> baris;
};

// The description of a transfer made by the purchase list's move to the shelf.
inline QString ketDariPembelian() { return QStringLiteral("Dari Transaksi Pembelian"); }

// Refused with GalatData "Masih ada data yang belum diisi!" when the description or the
// reference is empty or the lines' value (`total`, as shown) is zero at two decimals.
void periksa(const Mutasi& m, double total);

// Writes the header, the lines in order, and for each line moves its item's quantity from the
// source location to the other: a small-unit line by its quantity, a big-unit line by
// `konversi` times it, a line in neither unit not at all. Two lines of one item move it twice.
// With "no negative stock" (barang::stokMinusDilarang) a transfer to the shelf is judged first,
// under the lock, by the sale's rule (barang::AmbilGudang): the lines of an item taking more
// than its warehouse holds now are refused with dokumen::Ditolak naming it and what is left
// (barang::pesanStokKurang), nothing written. Otherwise nothing checks the stock, so the source
// may go negative (a shelf taken below 0 is left to the file's own rule). Throws GalatData when a
// line's item no longer exists (the save then rolls back).
void tulis(Simpanan& s, const Mutasi& m);

// The quantity a line asks of its source in small units, rounded to a whole number with halves
// going to the even neighbour: `konversi` times the quantity for the big unit, else the quantity.
double permintaan(const barang::Barang& b, const QString& satuan, double jumlah);

// How a stock check reads a line's request: rounded to whole small units (`permintaan`, the
// transfer and the costing) or exactly as asked (the assembling).
enum class Permintaan { Bulat, Tepat };

// A line's request in small units, read as `cara` says.
double diminta(const barang::Barang& b, const QString& satuan, double jumlah, Permintaan cara);

// True when that request, with `sudahDiminta` (what the document's other lines of the item ask,
// read the same way), is above the quantity at `lokasi` (asking for exactly what is there
// passes): one item on one line or on several is held to the same stock.
bool melebihiStok(const barang::Barang& b, kartu::Lokasi lokasi, const QString& satuan, double jumlah,
                  Permintaan cara = Permintaan::Bulat, double sudahDiminta = 0);

// True when a line asks more of the warehouse than it holds, compared as they are stored (no
// rounding): `konversi` × the quantity for the big unit; a line in neither unit is never short.
bool kurangDiGudang(const barang::Barang& b, const QString& satuan, double jumlah);

// "Jumlah stok " + name + " di gudang tidak mencukupi"
QString pesanKurangDiGudang(const QString& nama);
// "Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"
QString pertanyaanLanjut();

// ---- reading ----

struct Kepala {
    QString nomor;
    QString tanggal;  // as stored (ISO)
    QString noRef;
    QString ket;
};

// The headers dated from `dari` to `sampai`, both days included, as the database returns them;
// none when `dari` is after `sampai`.
QVector<Kepala> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai);

// The lines of one transfer in their own units, in the order entered.
QVector<Baris> rincian(const QSqlDatabase& db, const QString& nomor);

// The note's rows: the company's name, address, telephone and fax (cnama, calamat, ctelepon,
// cfax), the header (nomor, tanggal, ket, no_ref) and the line (kode, nama, jumlah, satuan,
// barcode), one row per line in the order entered.
QSqlQuery bacaNota(const QSqlDatabase& db, const QString& nomor);

}  // namespace selvantar::mutasi
