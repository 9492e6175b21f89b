#pragma once
// The cashier program's sales as the import reads them before it runs: the days with sales still
// to import, one day's sales and a sale's lines, the balance check that marks each sale of a day,
// the duplicate check, and which of the two preparations a chosen day still needs.
//
// A day is a calendar date. A sale whose `TGL_TRANSAKSI` carries a time of day belongs to its
// date, so every day query takes the range [day, next day) of the ISO text, which also lets
// the indexes on the date serve it.
#include <functional>
#include <optional>

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace selvantar::kasir {

// (step done, steps in all), told after each step of a long run.
using Kemajuan = std::function<void(int, int)>;

// The bounds of a day over the ISO text of `TGL_TRANSAKSI`, for "TGL_TRANSAKSI >= ? AND
// TGL_TRANSAKSI < ?": from the day itself to the next one, so "2025-03-01 10:00:00" is on 1 March.
QVariantList rentangHari(const QDate& hari);

// The date part of a stored `TGL_TRANSAKSI`, whatever time of day it carries.
QDate tanggalDari(const QVariant& nilai);

// ---- Settings ----

// True when the switch row `kunci` reads "n"; a missing row does not.
bool saklarTidak(const QSqlDatabase& db, const QString& kunci);

// The closing rule (switch 'closing' is "y"): only days with a sale its cashier closed are
// offered, and the cashiers who have not closed are named. A missing row leaves it off.
bool aturanClosing(const QSqlDatabase& db);

// How the till charges VAT, the one reading of its two switches that "Update Kartu", "Cek Data"
// and the import share: none when 'statusppn' is "n"; on top of the line prices when
// 'includeppn' is "n"; otherwise inside them. Missing rows count as not "n".
enum class PpnKasir { Tanpa, DiAtasHarga, DalamHarga };
PpnKasir ppnKasir(const QSqlDatabase& db);

// Why a sale carrying VAT `ppn` disagrees with the till's VAT mode, naming the setting to check:
// a till that charges no VAT; or VAT that came on top of the prices (`diAtasHarga` true) or inside
// them (false) where the till's settings say otherwise. Empty when it agrees or cannot be told.
QString ppnTidakSesuai(PpnKasir mode, double ppn, std::optional<bool> diAtasHarga = std::nullopt);

// The last imported day (value row 'im', "DD/MM/YY"); an invalid date when the row is missing,
// empty or not a date.
QDate imporTerakhir(const QSqlDatabase& db);

// ---- Days ----

// The days that have a pending sale (`Status` 'b'), earliest first; under the closing rule only
// those with a pending sale whose `closing` is 's'.
QVector<QDate> daftarHari(const QSqlDatabase& db, bool aturanClosing);

// A day on which a cashier has sales not yet closed (`closing` 'b').
struct BelumTutup {
    QDate hari;
    QString kasir;  // KD_KASIR
};

// Every (day, cashier) with a sale not closed, by day then cashier.
QVector<BelumTutup> belumTutup(const QSqlDatabase& db);

// ---- A day's sales ----

// A pending sale as the day grid shows it.
struct Penjualan {
    QString kdCounter;
    QString kdTransaksi;
    QVariant tanggal;  // as stored
    QString kdPelanggan;
    QString pelanggan;
    double total = 0;
    QString caraBayar;
    QString status;
    QString status2;  // 't' paints the row
    QVariant kembalidisc;
    QVariant voucher;
};

struct HariKasir {
    QVector<Penjualan> penjualan;  // in the order the cashier program wrote them
    double jumlah = 0;             // sum of their `total`
};

// The day's pending sales (`Status` 'b'), closed or not, or only those closed (`closing` 's').
// One query.
HariKasir penjualanHari(const QSqlDatabase& db, const QDate& hari, bool hanyaTutup = false);

// A line of a sale as the detail grid shows it.
struct BarisPenjualan {
    qint64 id = 0;
    QString kdTransaksi;
    QString kode;
    QString nama;
    double jumlah = 0;
    QString satuan;
    double discount = 0;
    double harga = 0;
    double total = 0;  // price × quantity
};

// The sale's lines by `ID`.
QVector<BarisPenjualan> barisPenjualan(const QSqlDatabase& db, const QString& kdTransaksi);

// ---- Checks ----

struct HasilBalance {
    int diperiksa = 0;          // headers of the day, any `Status`
    int tidakBalance = 0;       // marked 't' (without lines included)
    int tanpaBaris = 0;         // sales without lines
    double totalTanpaBaris = 0; // sum of their `total`
    // Sales held because their VAT disagrees with the till's settings, each naming the setting
    // to check (ppnTidakSesuai).
    QStringList ppnTidakSesuai;
};

// `cek_balance`: marks every header of the day, imported or not, in `status2`: 'a' when
//   total + kembalidisc + voucher + Σ discount (− ppn unless the VAT is inside the prices,
//   ppnKasir) = Σ price × quantity,
// each line's discount and price × quantity taken at two decimals and the sides compared at
// cents; 't' for a sale without lines, one that does not agree, one with an empty amount in its
// header or a line, or one carrying VAT while the till charges none (named in ppnTidakSesuai,
// as is a sale that would agree with its VAT taken the other way). Runs inside the caller's transaction (a save).
HasilBalance cek_balance(const QSqlDatabase& db, const QDate& hari, const Kemajuan& kemajuan = {});

// The codes of the day's pending sales that another sale carries too (letter case aside): a
// pending sale of any day, or an imported one (in the history or among the sales documents). A
// line knows its sale by the code alone, so a code used twice would mix two sales. In code order.
QStringList kodeDouble(const QSqlDatabase& db, const QDate& hari);

// The codes of the day's pending sales that have no line, in code order.
QStringList kodeTanpaBaris(const QSqlDatabase& db, const QDate& hari);

// A pending sale the import would refuse, and why.
struct PenjualanDitolak {
    QString kode;
    QString alasan;
};

// What "Cek Data" finds on a day; the import runs only on a clean day.
struct HasilCekData {
    QStringList kodeDouble;
    QStringList tanpaBaris;
    // The sales the import would refuse (kasir::periksaData); looked for only when no code
    // is repeated, for a repeated code mixes the lines of two sales.
    QVector<PenjualanDitolak> ditolak;
    // Why the day's journals as a whole would be refused although each sale passes; empty when
    // they would not.
    QString jurnalHari;

    bool bersih() const
    {
        return kodeDouble.isEmpty() && tanpaBaris.isEmpty() && ditolak.isEmpty() && jurnalHari.isEmpty();
    }
    // One line per finding, naming the sales; empty when clean.
    QString uraian() const;
    // The code of the last sale found, for the window's label; empty when clean.
    QString kodeTerakhir() const;
};
HasilCekData cekData(const QSqlDatabase& db, const QDate& hari);

// Which preparations the chosen day still needs before its import: the stock card update and a
// clean duplicate check. They belong to one day: choosing any day asks for both again.
class PersiapanHari {
public:
    // The day now chosen; both preparations are needed again.
    void pilihHari(const QDate& hari);
    const QDate& hari() const { return hari_; }

    void kartuDiupdate() { perluKartu_ = false; }
    void dataBersih() { perluCek_ = false; }

    bool perluUpdateKartu() const { return perluKartu_; }
    bool perluCekData() const { return perluCek_; }
    bool siap() const { return !perluKartu_ && !perluCek_; }

private:
    QDate hari_;
    bool perluKartu_ = true;
    bool perluCek_ = true;
};

}  // namespace selvantar::kasir
