#pragma once
// The sales profit reports of a period (per sale for all sales, for one login user or for one
// salesman, and per item split by taxed and untaxed lines), the recaps of the sales and purchase
// headers per partner, and the reward shared among the customers by their sales. Every report is
// read with one query; the recaps and the reward are computed per run in memory, so two users'
// runs never mix. Nothing is written.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

// The SQL of the user id a sales number `kolom` carries: the two characters before its last four
// (of a shorter number, its first two).
QString sqlUserNomor(const QString& kolom);

// ---- Profit per sale: `laba` = total − hpp of the header ----

enum class LabaJual {
    Semua,  // d12 `DataReport81`: every sale of the period by date
    User,   // d13 `DataReport8`: the sales whose number carries the user's id, one group
    Sales,  // d8 `DataReport8`: the sales of one salesman, per the customer's current salesman
};

struct PilihanLaba {
    QString mulai, sampai;   // the period's texts
    bool denganHpp = true;   // "Dengan HPP": "Ya"
    QString nama;            // the user's (User) or the salesman's (Sales) name as chosen
    QString userId;          // User: the id of that name
};

// The rows the layout binds: nomor, tanggal, pelanggan, total, hpp, laba; User and Sales add
// kode, nsales (the customer's salesman code and name) and kduser or sales. Sales whose
// customer is missing are left out there. Throws GalatDatabase.
platform::laporan::DataLaporan barisLabaJual(const QSqlDatabase& db, LabaJual jenis, const QDate& dari,
                                             const QDate& sampai, const QString& saring = {});
platform::laporan::Laporan laporanLabaJual(const BingkaiCetak& bingkai, LabaJual jenis, const QDate& dari,
                                           const QDate& sampai, const PilihanLaba& pilihan);

// What "Tidak" hides: the cost and profit captions, rules, fields and sums of the layout.
QStringList elemenHpp(LabaJual jenis);

// ---- Profit per item: `laba` = Σ(total − hpp − ppn) of the lines ----

enum class JenisBkp { Semua, Bkp, NonBkp };  // every line, lines with tax, lines without

// "Semua", "BKP", "Non BKP".
QString namaJenisBkp(JenisBkp jenis);

// Per item of the period's sale lines (kode, nama, jumlah, ppn, hpp, total, laba), by code; the
// quantity in the item's small unit. A sale of the period whose lines' facts are still empty is
// named (GalatData), not counted at a guess.
// Throws GalatDatabase.
platform::laporan::DataLaporan barisLabaBarang(const QSqlDatabase& db, JenisBkp jenis, const QDate& dari,
                                               const QDate& sampai);
// `KMBarangBkp` with those rows, the period texts and the option's caption.
platform::laporan::Laporan laporanLabaBarang(const BingkaiCetak& bingkai, platform::laporan::DataLaporan data,
                                             JenisBkp jenis, const QString& mulai, const QString& sampai);

// ---- Recaps per partner of the period's headers, every kind ----

enum class Rekap {
    Penjualan,  // d15 `jualperpel`: per customer; t1 the number; c1 ppn, c2 voucher, c3 Disc
    Pembelian,  // c10 `beliperpem`: per supplier; c1 ppn, c2 the number
};

// One row per partner code in code order: t1 (sales) or c2 (purchases) the number 1, 2, 3 ...;
// t2 the code, t3 the name on the partner's first document by date and number; n1 total,
// n2 biaya_kirim, n3 totals, n4 uang_muka, n5 piutang or hutang. No row without a document.
// Throws GalatDatabase.
platform::laporan::DataLaporan barisRekap(const QSqlDatabase& db, Rekap jenis, const QDate& dari, const QDate& sampai);
platform::laporan::Laporan laporanRekap(const BingkaiCetak& bingkai, Rekap jenis, platform::laporan::DataLaporan data,
                                        const QString& mulai, const QString& sampai);

// ---- Reward shared among the customers ----

// Per customer in code order: t1 the number, t2 the code, t3 the first sale's name, n1 the sales,
// n5 the share pool × n1 / Σ n1. Empty without a sale; GalatData when the sales sum to 0.
// Throws GalatDatabase.
platform::laporan::DataLaporan barisReward(const QSqlDatabase& db, double pool, const QDate& dari, const QDate& sampai);
// `JualPerPel1`; `poolTeks` the amount as typed.
platform::laporan::Laporan laporanReward(const BingkaiCetak& bingkai, platform::laporan::DataLaporan data,
                                         const QString& poolTeks, const QString& mulai, const QString& sampai);

QString pesanRewardKosong();    // " Anda belum memasukkan nilai Rewards... "
QString pesanPenjualanNol();    // " Total penjualan periode ini 0, reward tidak bisa dibagi !"
QString pesanUserTakTerdaftar();  // "User tidak terdaftar ! "

}  // namespace selvantar::reports
