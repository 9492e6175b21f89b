#pragma once
// What the purchase list reads and writes: the purchases of a date range, the figures and lines
// of one, what its picks hand over (the purchase an adjustment or a return refers to, the lines
// still returnable), and the move of a purchase's goods from the warehouse to the display shelf.
//
//     const auto daftar = daftar_beli::daftar(db, dari, sampai);
//     const auto rencana = daftar_beli::rencanaEtalase(db, nomor);   // ask about the short lines
//     daftar_beli::pindahKeEtalase(db, userId, nomor, dipindah);     // one save
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "core/dokumen.h"
#include "masterdata/mutasi.h"
#include "masterdata/retur_baris.h"

namespace selvantar::daftar_beli {

// A purchase's `Status` "e": its goods were moved to the display shelf.
inline bool statusEtalase(const QString& status) { return status.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0; }

struct Pembelian {
    QString nomor;
    QString tanggal;  // as stored
    QString noPo;
    QString kodePemasok;
    QString pemasok;
    QString keterangan;
    QString caraBayar;
    QString status;  // "g" saved, "e" moved to the display shelf

    bool diEtalase() const { return statusEtalase(status); }
};

// The purchases dated from `dari` to `sampai`, both days included, by date then number, as row
// keys: one query that reads the date index only, so a year of purchases lists at once.
QVector<qint64> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai);

// The purchases of those row keys, in the order given; a key no longer stored gives an empty
// record. One query (the list asks for the rows it draws, a page at a time).
QVector<Pembelian> bacaBaris(const QSqlDatabase& db, const QVector<qint64>& kunci);

// The order's down payment a purchase was offered, as SQL over `hpembelian`'s columns (`h`: the
// table's alias with its dot, or empty): a consignment receipt uses none, as the purchase reports
// count it.
QString sqlUangMukaDitawarkan(const QString& h = {});

// The purchase `nomor` with its lines in entry order; none when it is not stored.
std::optional<dokumen::Detail> detail(const QSqlDatabase& db, const QString& nomor);

// The purchase a pick hands over: its number, supplier and the figures a return starts from.
struct Asal {
    QString nomor;
    QString tanggal;  // as stored
    QString kodePemasok;
    QString pemasok;
    double biayaKirim = 0;
    double ppn = 0;
    double totals = 0;
    bool konsinyasi = false;  // anything but "n"
    bool diEtalase = false;   // already moved to the display shelf
};
std::optional<Asal> asal(const QSqlDatabase& db, const QString& nomor);

// A line as far as it is not yet returned (retur_baris::tawaranSisa): `sisa` in `satuan3` at the
// line's net price `harga` for that unit; `konversi` is the line's own box size.
struct BarisSisa {
    QString kode;
    QString nama;
    double harga = 0;
    double sisa = 0;
    QString satuan3;
    double konversi = 0;
    // What the rest gives back (retur_baris::nilaiKembali), and the purchase line's counts and
    // net price per its own unit by which a part of it is valued.
    double total = 0;
    retur_baris::SisaBaris sisaBeli;
    double hargaBersih = 0;
};
// Every line of the purchase in entry order, also one returned in full (sisa 0).
QVector<BarisSisa> barisSisa(const QSqlDatabase& db, const QString& nomor);

// ---- Move to the display shelf ----

enum class Keadaan {
    Pindah,  // moves
    Kurang,  // asks more of the warehouse than it holds
    Lewat,   // its unit is neither of the item's: moves nothing
};

struct BarisEtalase {
    mutasi::Baris baris;  // the purchase line as bought, without barcode
    Keadaan keadaan = Keadaan::Pindah;
};

// The purchase's lines in entry order, each judged against the warehouse as the lines before it
// would leave it. GalatData when a line's item no longer exists.
QVector<BarisEtalase> rencanaEtalase(const QSqlDatabase& db, const QString& nomor);

// In one save of the user: a "GE" transfer (number on the `ct` counter, dated with the purchase,
// reference the purchase, "Dari Transaksi Pembelian") of `baris` from the warehouse to the shelf
// through the transfer writer, and the purchase marked "e". Under the lock, a purchase gone or
// already moved ("e") is refused (dokumen::Ditolak naming it) and a line that has become short
// since it was judged refuses the whole move with mutasi::pesanKurangDiGudang. Returns the
// transfer's number.
QString pindahKeEtalase(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                        const QVector<mutasi::Baris>& baris);

}  // namespace selvantar::daftar_beli
