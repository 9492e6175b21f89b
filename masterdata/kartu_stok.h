#pragma once
// The stock log (`keluar_masuk2`): every stock-moving save writes its rows through here, inside
// its `Simpanan`, so that the item's quantities and the logged balance move together.
//
//     Simpanan s(db, sesi.userId);
//     const QString nomor = s.ambilNomor(nomorDiLayar);
//     for (each line) {
//         const auto k = barang::keSatuanKecil(item, line.satuan, line.jumlah, line.harga);
//         kartu::Gerak g;
//         g.kode = line.kode; g.tanggal = tanggal; g.noRef = nomor; g.namaP = pelanggan;
//         g.satuan = line.satuan; g.waktu = kartu::teksWaktu(jam); g.keluar = k.jumlah; g.harga = k.harga;
//         kartu::catatGerak(s, g);          // a purchase line calls catatPembelian instead
//     }
//     s.selesai();
//
// References (`no_ref`) and notes (`namaP`) by writer: a document's number and its partner's
// name; "000000" with "Edit (Gd) by: "/"Edit (Et) by: " + user for a hand edit (catatKartu);
// the cashier's KD_TRANSAKSI with the sale's customer; "StckOp"/"-" with "Stock Opname" for a
// stock count; "Job" with the job's customer and `nomor` the job code.
#include <memory>
#include <optional>
#include <QDate>
#include <QString>
#include <QTime>

namespace selvantar {
class Simpanan;
}
namespace selvantar::barang {
struct Barang;
}

namespace selvantar::kartu {

// How dates and times of day are stored in the log, so that both sort as text.
QString teksTanggal(const QDate& tanggal);  // "YYYY-MM-DD"
QString teksWaktu(const QTime& waktu);      // "HH:MM:SS"

// Where an item's quantity is kept: the warehouse (`jumlah_akhir`) or the display shelf
// (`jumlah_etalase`).
enum class Lokasi { Gudang, Etalase };

// The `barang` column of the location's quantity.
QString kolomJumlah(Lokasi lokasi);

// One movement of one item, quantities and price in the item's small unit.
struct Gerak {
    QString kode;
    QDate tanggal;
    QString noRef;
    QString namaP;
    QString satuan;   // the unit the line was entered in; empty: the item's small unit
    QString waktu;    // teksWaktu of the saving window's clock
    QString nama;     // empty: the item's name now
    double masuk = 0;
    double keluar = 0;
    double harga = 0;
    std::optional<double> total;  // value of the movement (stock counts, re-stock adjustments)
    QString nomor;                // job code of a completed job's finished item

    // The location whose quantity moves.
    Lokasi lokasi = Lokasi::Gudang;
    // The quantity of `lokasi` moves by masuk − keluar.
    bool ubahGudang = true;
    // The period counters `masuk` and `keluar` grow by the movement.
    bool tambahPenghitung = true;
    // A stock count's posting: the location's count difference (`beda` / `beda_e`) goes to 0
    // in the same row update, and its count (`manual` / `manual_e`) becomes `hitungan` when given.
    bool hapusSelisih = false;
    std::optional<double> hitungan;
    // The balance to log when the writer counted it itself (the cashier program); otherwise
    // the stock on hand before the movement + masuk − keluar.
    std::optional<double> sisa;
};

struct Tercatat {
    qint64 id = 0;    // the new log row
    double sisa = 0;  // stock on hand after the movement, as logged
    // A purchase line or its return: what the item's inventory account holds beyond the item's
    // stock value (on hand × average cost, to the cent) once the line's value is booked. Nil while
    // stock is left for the average cost to take the value into; a receipt or return that leaves
    // none (or less than none) leaves the rest here, for SelisihNilai.
    double selisihNilai = 0;
};

// The rests of a save's purchase lines (Tercatat::selisihNilai), booked under the save's own
// journal so that every inventory account stays equal to its items' stock value: each item's
// inventory account moved onto that value against the item's cost account.
class SelisihNilai {
public:
    void tambah(const QString& kode, const Tercatat& t);
    // Lines added under the journal `nomor` of this save; nothing when every rest is nil.
    void bukukan(Simpanan& s, const QString& nomor, const QDate& tanggal) const;

private:
    QList<std::pair<QString, double>> selisih_;
};

// Logs movements within one save, its statements prepared once, so a save that moves many
// items (a stock count's posting) pays for the preparing once.
class Pencatat {
public:
    explicit Pencatat(Simpanan& s);
    ~Pencatat();
    Pencatat(const Pencatat&) = delete;
    Pencatat& operator=(const Pencatat&) = delete;

    // Logs one movement and moves the item's quantities. Throws GalatData when the item is
    // missing.
    Tercatat catatGerak(const Gerak& g);

private:
    struct Siap;
    Simpanan& simpanan_;
    std::unique_ptr<Siap> siap_;
};

// One movement on its own (see Pencatat::catatGerak).
Tercatat catatGerak(Simpanan& s, const Gerak& g);

// A purchase line received: the movement of catatGerak (g.masuk = q small units at g.harga
// each), then jumlah_beli += q, total_beli += nilai, harga_beli := g.harga, tgl_beli := the
// date, and the moving-average cost over the new stock on hand.
// The save books `nilai` (to the cent) on the item's inventory account; the average cost takes it
// into the item's stock value while there is stock on hand after the movement.
Tercatat catatPembelian(Simpanan& s, const Gerak& g, double nilai);
// The same for a save that read its items once (barang::DaftarBarang): `barang` holds the item's
// cost and quantities as this save last read or moved them, is used instead of reading them
// again, and is moved along.
Tercatat catatPembelian(Simpanan& s, const Gerak& g, double nilai, barang::Barang& barang);

// A produced receipt (a finished job or assembling): the movement of catatGerak (g.masuk = q small
// units at a unit cost of g.harga, shown), then the average cost over the stock on hand after it
// by the purchase rule with the receipt's booked value `nilai`: the unit cost is rounded to the
// cent, and the item's stock value has to grow by what its inventory account was debited.
// Returns the new average cost.
double catatHasilProduksi(Simpanan& s, const Gerak& g, double nilai);

// A purchase line returned to its supplier, the reverse of catatPembelian: the movement of
// catatGerak (g.keluar = q small units at g.harga each) logged as an issue but counted as a
// negative purchase (masuk −= q, keluar unchanged), then jumlah_beli −= q, total_beli −= nilai,
// and the average cost taken back over the stock on hand after the return, S:
// (hpp × (S + q) − nilai) ÷ S when S > 0, else unchanged. The last price and date stay.
Tercatat catatReturBeli(Simpanan& s, const Gerak& g, double nilai);

// A quantity edited by hand in the item edit (warehouse) or the display-shelf window (shelf).
struct EditJumlah {
    QString kode;
    QString nama;
    QString satuan;      // the item's small unit
    Lokasi lokasi = Lokasi::Gudang;
    double lama = 0;     // quantity before the edit
    double baru = 0;     // quantity after the edit
    double stokSebelum = 0;  // stock on hand (warehouse + shelf) before the edit
    double hpp = 0;      // the average cost the window shows
    QString namaUser;
    QTime waktu;         // the editing window's clock
};

// `catat_kartu`: one log row for a hand edit, reference "000000", dated today. The item's
// quantities are the editing window's to write. Returns false (and writes nothing) when the
// quantity did not change.
bool catatKartu(Simpanan& s, const EditJumlah& e);

}  // namespace selvantar::kartu
