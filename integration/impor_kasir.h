#pragma once
// The import of a day of the cashier program's sales into the books. Everything it needs is read
// once (`bacaImpor`); the stages then write inside the run's one save (`Simpanan`): the sales
// journal with the day's cash receipt, and the move of the imported sales to the history tables.
#include <functional>
#include <optional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "ledger/penghubung.h"
#include "core/galat.h"
#include "integration/kasir.h"
#include "core/panjang.h"
#include "ledger/posting.h"
#include "masterdata/kartu_barang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kasir {

// (phase text, sale code or empty, step, steps of the bar), told as the run goes; the window
// mirrors it in its labels and progress bar. The bar counts the sales while their documents are
// written, then four passes over them (customers, revenue, cost, inventory).
using KemajuanImpor = std::function<void(const QString& fase, const QString& kode, int langkah, int semua)>;

// An amount of the cashier program that is not sound (kartu::salahNilaiKasir): what is wrong and
// its column and value, `kolom ("nilai")`.
using NilaiSalah = kartu::NilaiSalah;

// A selected sale's header. The four amounts the receivable tests need stay as stored: an empty
// one refuses the import.
struct JualImpor {
    QString kdTransaksi;
    QVariant tanggal;  // TGL_TRANSAKSI as stored
    QString kdPelanggan;
    QString pelanggan;
    QString caraBayar;
    QVariant total, pembayaran, dibayar, kembali;
    double nilaidiscglobal = 0;
    double voucher = 0;
    double ppn = 0;
    double hpp = 0;
    QVector<NilaiSalah> nilaiSalah;  // the amounts read above that are not sound (kartu::nilaiKasir)
};

// A line of a selected sale.
struct BarisImpor {
    QString kode;
    QString nama;
    QString satuan;
    QString konsinyasi;  // 'y' consignment, 'n' own stock
    QString kdPemasok;
    double jumlah = 0;
    double harga = 0;
    double hpp = 0;  // cost of the whole line, at the average cost the cashier program read
    double ppn = 0;
    double diskon = 0;  // the line's own discount, on its whole
    double sisa = 0;   // stock on hand after the line, as the cashier program left it
    double pokok = 0;  // what the books take out of inventory for the line (bacaImpor)
    // The small units in the item's big unit the line counts with (kartu::barangMenurutBarisKasir:
    // the box it was written with); 0 when the item is unknown.
    double konversi = 0;
    bool satuanDikenal = true;  // false: the item is on file and has no such unit
    bool konversiPasti = true;  // false: a big-unit line whose box is undecided (kartu::barangMenurutBarisKasir)
    bool diKartu = true;        // false: "Update Kartu" did not find its item ('x'), its goods are off the card
    QVector<NilaiSalah> nilaiSalah;  // the amounts read above that are not sound (kartu::nilaiKasir)
};

struct Akun {
    QString perkiraan;
    QString deskripsi;
};

// A customer or supplier of the sales: its account and its name on file.
struct Mitra {
    Akun akun;
    QString kode;  // as on file
    QString nama;
};

struct AkunBarang {
    Akun pendapatan;
    Akun hpp;
    Akun persediaan;
    QString kode, nama;  // as on file, to name an item left without an account
};

// What the stages read, once per run. Codes are keyed folded to upper case.
struct DataImpor {
    QVector<JualImpor> penjualan;               // in the order the cashier program wrote them
    QHash<QString, QVector<BarisImpor>> baris;  // each sale's lines by ID
    kasir::PpnKasir ppn = kasir::PpnKasir::DalamHarga;  // how the till charges VAT (kasir::ppnKasir)
    QHash<QString, ledger::Peran> penghubung;   // `penghubung1` by role
    QHash<QString, Mitra> pelanggan;            // customers of the sales
    QHash<QString, AkunBarang> barang;          // items of the lines
    QHash<QString, Mitra> pemasok;              // consignment suppliers of the lines

    const QVector<BarisImpor>& barisDari(const QString& kdTransaksi) const;
};

// Which pending sales of the day are taken.
enum class Pilihan {
    // Every pending sale ('b') but those the balance check marked unbalanced ('t'): their header
    // and lines disagree, and the day's sales journal would not balance with them. They stay
    // pending, named in the result.
    SemuaTertunda,
    HanyaBalance,   // pending sales the balance check marked 'a'
    TidakBalance,   // pending sales the balance check marked 't', whose amounts are still checked
};

// The day's selected sales with their lines, settings, links, customers, items and suppliers.
DataImpor bacaImpor(const QSqlDatabase& db, const QDate& hari, Pilihan pilihan);

// The sales journal in memory, ready for `Pembukuan::tulisJurnal`, and the day's cash sum.
struct JurnalPenjualan {
    ledger::Jurnal jurnal;
    double kas = 0;
    QString akunKas;  // the 'kas' link's account, when there is cash
    QString namaKas;
};

// Builds the sales journal of the selected sales: customer lines, payment lines, discount,
// voucher, revenue and consignment lines, output VAT. Throws GalatData, naming the sale, code or
// item, where the journal cannot be made whole.
JurnalPenjualan susunJurnalPenjualan(const DataImpor& data, const QString& keterangan, const QDate& tanggalJurnal,
                                     const KemajuanImpor& kemajuan = {});

struct HasilJurnalPenjualan {
    QString nomorJurnal;
    QString nomorKas;  // empty when there was no cash
};

// Writes the sales journal through the posting rule and, when there is cash, the day's cash
// receipt in the cash book (no journal of its own: the sales journal's cash line posts it).
HasilJurnalPenjualan tulisJurnalPenjualan(Simpanan& simpanan, ledger::Pembukuan& pembukuan, const DataImpor& data,
                                          const QString& keterangan, const QDate& tanggalJurnal,
                                          const KemajuanImpor& kemajuan = {});

// `pindah_histori`: the day's imported sales (`Status` 's') and all their lines, whatever their
// own status, copied into the history tables with `noJurnal`, then deleted from the cashier
// tables. Set-based: a few statements whatever the number of sales. Returns the sales moved.
int pindah_histori(Simpanan& simpanan, const QDate& hari, const QString& noJurnal,
                   const KemajuanImpor& kemajuan = {});

// ---- The run ----

// The link check before a run, over the `penghubung1` rows in stored order: the first row that
// names no account stops it (`kosong`); the first whose account is not in the chart gives its
// role's message (none for the roles without one) and the run may still go on.
struct CekPenghubung {
    bool kosong = false;
    QString pesan;
};
CekPenghubung cekPenghubungKasir(const QSqlDatabase& db);
QString pesanPenghubungKosong();  // "Masih ada setup penghubung yang kosong !"

// The refusals of a day not prepared for its import.
QString pesanBelumUpdateKartu();  // "Pastikan Anda sudah melakukan update kartu terlebih dahulu!"
QString pesanBelumCekData();      // "Pastikan Anda sudah cek data import terlebih dahulu!"

// The day is no longer prepared: the cashier program wrote a line that is not on the stock card
// yet, or repeated a sale code, after the checks. Both preparations are needed again.
class BelumSiap : public GalatData {
public:
    using GalatData::GalatData;
};

// The selection is empty: nothing was written.
class TidakAdaPenjualan : public GalatData {
public:
    using GalatData::GalatData;
};

// True when a sale of the day, imported or not, is marked 't' by the balance check.
bool adaMasalah(const QSqlDatabase& db, const QDate& hari);

// A sale's receivable and paid parts for its sales document, from the cashier header's change,
// amount handed over and total: the receivable is what the sales journal leaves on the customer
// (what is still owed; below 0, what was left with the shop in the customer's favour), the paid
// part the rest of the total.
struct PisahPiutang {
    double piutang = 0;
    double uangMuka = 0;
};
PisahPiutang pisahPiutang(double kembali, double dibayar, double total);

// One `hpenjualan` row per selected sale (its number the cashier's code) and one `dpenjualan` row
// per line.
void tulisDokumenPenjualan(Simpanan& simpanan, const DataImpor& data, const KemajuanImpor& kemajuan = {});

// What the sales leave with their customers and suppliers, as the sales journal `nomorJurnal`
// books it, so that the customers' receivables and voucher balances and the suppliers' payables
// keep agreeing with their accounts: a sale's customer lines become an open receivable of the
// customer dated the sale's day ("RN", referring to the sale; below 0, the money left in the
// customer's favour, as a return's rest is kept); each consignment supplier's share of a sale an
// open payable ("PN"); a voucher spent is taken off the customer's voucher balance with its
// movement under the journal's number.
void tulisPosMitra(Simpanan& simpanan, const DataImpor& data, const QString& nomorJurnal);

// Days after the sale's day that a customer's receivable from the till falls due.
inline constexpr int tempoPiutangKasir = 30;

// The sales of `data` the import would refuse, each with the reason: an amount or a text it cannot
// store, an item, customer or supplier it cannot find, a unit the item does not have, or its part
// of the journals not balancing on its own. In the order of the sales.
QVector<PenjualanDitolak> periksaPenjualan(const DataImpor& data);

// What "Cek Data" and the import's own check under the lock both find on the sales a run takes,
// read once (bacaImpor): the sales it would refuse (periksaPenjualan) and, when each passes, why
// the day's journals as a whole would be refused (an amount merged per account over the ceiling,
// or a day that does not balance to the cent).
void periksaData(const DataImpor& data, HasilCekData& hasil);

// periksaData, then the amounts of the day's sales the balance check holds ('t'), which no run
// takes: one that is not sound (kartu::salahNilaiKasir) is named as for a sale the run takes
// (in `ditolak`), for the cashier program to put right, rather than left as "tidak balance".
void periksaHari(const QSqlDatabase& db, const QDate& hari, const DataImpor& data, HasilCekData& hasil);

// The cost journal: the cost of every own line (`BarisImpor::pokok`) debited on its item's cost
// account, then credited on its inventory account, one line per account.
ledger::Jurnal susunJurnalHpp(const DataImpor& data, const QString& keterangan, const QDate& tanggalJurnal,
                              const KemajuanImpor& kemajuan = {});

// The longest sale code: it becomes the number of the sales document.
inline constexpr int panjangKode = panjang::pendek;

// Every amount the import takes from the cashier tables must be a finite number within the
// ceiling, and every text it stores must fit its column: otherwise GalatData naming the sale
// ("Nilai terlalu besar !" or "Data terlalu panjang !"), and nothing of the day is imported.
void periksaMasuk(const DataImpor& data);

// What answering "No" to the question about unbalanced sales leaves: the day's pending sales the
// balance check marked unbalanced, which stay pending (no journal is stored unbalanced).
struct SelisihSemua {
    int tidakBalance = 0;
    QStringList kode;  // their codes, in code order
    // "Jika Tidak: penjualan yang balance diimpor; n penjualan tidak balance tetap menunggu: T1, T2."
    QString uraian() const;
};
SelisihSemua selisihJikaSemua(const QSqlDatabase& db, const QDate& hari);

struct PermintaanImpor {
    QDate hari;           // the sales' day
    QDate tanggalJurnal;  // the journals' and the cash receipt's date
    QString keterangan;   // the journals' description
    Pilihan pilihan = Pilihan::SemuaTertunda;
    // The codes of the day's pending sales as the window showed them. The run refuses, naming
    // the day and the sales, when the day's pending sales are no longer exactly these (another
    // user imported some, or a new one reached the stock card). None: a run without a window.
    std::optional<QStringList> dilihat;
};

struct HasilImpor {
    int penjualan = 0;
    QString nomorJurnal;  // the sales journal
    QString nomorKas;     // the cash receipt, empty without cash
    QString nomorHpp;     // the cost journal; empty when the sales moved no goods of the company's own
    QStringList tertunda;  // pending sales left out as unbalanced, by code
};

// "Penjualan tidak balance tidak diimpor dan tetap menunggu: T1, T2" (empty when none were left).
QString pesanTertunda(const QStringList& kode);

// `imporHari`: the whole import of a day in one save of the user: the day checked again, the
// selection, the sales documents, the sales journal and cash receipt, the cost journal, the sales
// marked 's', their move to history and the last-import day, and what the sales leave with their
// customers and suppliers (tulisPosMitra). A journal without lines is not written; the moved
// sales keep the cost journal's number, or the sales journal's when there is none. Any failure
// leaves nothing of it.
// Throws KunciTerpakai, BelumSiap, TidakAdaPenjualan, dokumen::Ditolak (the day changed since it
// was shown) or the refusal or failure that stopped it.
HasilImpor imporHari(const QSqlDatabase& db, const QString& userId, const PermintaanImpor& permintaan,
                     const KemajuanImpor& kemajuan = {});

}  // namespace selvantar::kasir
