#pragma once
// The rules of a purchase line as the purchase window enters it: the price of the line's unit,
// the VAT contained in a VAT-inclusive line, a chain of discounts, the check of a receipt
// against what is left of its order, and the stock checks of an adjustment and of a return.
// Plain values in, plain values out: the window reads its boxes and writes back what comes out.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"
#include "masterdata/ppn_baris.h"

namespace selvantar::pembelian {

// The item's last purchase price for the line's unit: `harga_beli` for the small unit,
// `konversi` × `harga_beli` for the big one; none for a unit that is neither.
std::optional<double> hargaSatuan(const barang::Barang& b, const QString& satuan);

// A line's amount before VAT (DPP) and its VAT (PPN), both in cents, adding up to the line total
// in cents.
struct Dpp {
    double dpp = 0;
    double ppn = 0;
};

// The split of a line of `jumlah` at `harga`: when purchase prices include VAT (`inklusif`) and
// the line is taxed (`barangPpn`), PPN is the VAT contained in the line, jumlah × harga × persen ÷
// (100 + persen); otherwise the whole line is DPP and PPN is 0.
Dpp pisahPpn(double jumlah, double harga, double persen, bool inklusif, bool barangPpn);

// The same for a line with its VAT facts as the one rule decides them (ppn_baris::dariBarang):
// taxed, and its price holding its VAT.
Dpp pisahBaris(double jumlah, double harga, double persen, const ppn_baris::PpnBaris& ppn);

// A price less `persen` percent, in cents: each discount of a chain applies to the price the
// previous one left. A percentage outside 0 to 100 is refused (GalatData).
double potongDiskon(double harga, double persen);

// What is left to receive of one order line: its `sisa` in its unit `satuan3`.
struct SisaOrder {
    double sisa = 0;
    QString satuan;
};

// A receipt line checked against its order line. When it asks for more than is left (both in
// small units, the asked quantity rounded to a whole number, halves to even) the line is cut back
// to the order's rest in the order's unit, priced by hargaSatuan.
struct CekOrder {
    bool lolos = true;
    double jumlah = 0;
    QString satuan;
    double harga = 0;
};
CekOrder cekOrder(const barang::Barang& b, const SisaOrder& order, double jumlah, const QString& satuan);

// The two stock checks, which compare the warehouse stock only.
enum class CekStok {
    Penyesuaian,  // an adjustment lowers the stock by a negative quantity; a positive one is never short
    Retur,        // a return takes its quantity out of the warehouse
};

// True when the warehouse stock `jumlahAkhir` of the item cannot give the line's quantity; a unit
// that is neither of the item's is not checked.
bool stokKurang(CekStok cek, const barang::Barang& b, const QString& satuan, double jumlah);

struct BarisPembelian;

// The same rule in the save, under the lock, with the items `daftar` as the save read them
// (barang::AmbilGudang): the lines of one item count together, a return's every line, an
// adjustment's lines that lower the stock. With "no negative stock", dokumen::Ditolak naming the
// item and what is left when they take more than the warehouse holds.
void periksaGudang(const QSqlDatabase& db, CekStok cek, const barang::DaftarBarang& daftar,
                   const QVector<BarisPembelian>& baris);

}  // namespace selvantar::pembelian
