#pragma once
// The import of a day of the cashier program's sales into the books. Everything it needs is read
// once (`bacaImpor`); the stages then write inside the run's one save (`Simpanan`): the sales
// journal with the day's cash receipt, and the move of the imported sales to the history tables.
#include <functional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include "ledger/penghubung.h"
#include "ledger/posting.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kasir {

// (phase text, sale code or empty, step), told as the run goes; the window mirrors it in its
// labels and progress bar.
using KemajuanImpor = std::function<void(const QString& fase, const QString& kode, int langkah)>;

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
    double hpp = 0;  // cost of the whole line
    double ppn = 0;
};

struct Akun {
    QString perkiraan;
    QString deskripsi;
};

struct AkunBarang {
    Akun pendapatan;
    Akun hpp;
    Akun persediaan;
};

// What the stages read, once per run. Codes are keyed folded to upper case.
struct DataImpor {
    QVector<JualImpor> penjualan;               // in the order the cashier program wrote them
    QHash<QString, QVector<BarisImpor>> baris;  // each sale's lines by ID
    bool statusPpn = true;                      // switch 'statusppn' is not "n"
    bool includePpn = true;                     // switch 'includeppn' is not "n"
    QHash<QString, ledger::Peran> penghubung;   // `penghubung1` by role
    QHash<QString, Akun> pelanggan;             // customers of the sales
    QHash<QString, AkunBarang> barang;          // items of the lines
    QHash<QString, Akun> pemasok;               // consignment suppliers of the lines

    const QVector<BarisImpor>& barisDari(const QString& kdTransaksi) const;
};

// Which pending sales of the day are taken.
enum class Pilihan {
    SemuaTertunda,  // every pending sale ('b')
    HanyaBalance,   // pending sales the balance check marked 'a'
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

}  // namespace selvantar::kasir
