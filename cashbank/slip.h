#pragma once
// The printouts of a saved cash or bank voucher: the short validation print (the entry and its
// lines as stored) and the full receipt (company heading, lines, total, the amount in words
// and three signature places), plus the amount in Indonesian words the receipt prints.
//
//     lp::Laporan r = kasbank::slipValidasi(db, Buku::Bank, Arah::Keluar, "BK0326010002");
//     laporan::tampilkan(this, r);
#include <QSqlDatabase>
#include <QString>

#include "cashbank/buku.h"
#include "platform/report/laporan.h"

namespace selvantar::kasbank {

// The words of one group of three digits ("215", "001") at its place: 1 milliards, 2 millions,
// 3 thousands, 4 units. Every word ends in a blank but the "SE" of a lone thousand, which the
// caller's "RIBU " completes.
QString terbilang_grup(const QString& grup, int posisi);

// An amount in Indonesian words, always ending in "RUPIAH": "SATU JUTA SERIBU RUPIAH". The
// amount counts to four decimals; the words spell it rounded to a whole number. Amounts whose
// plain text ("-1250000.75") reaches 13 characters give "Melebihi batas maksimum !RUPIAH";
// a negative amount is "MINUS " and the words of its size.
QString terbilang(double jumlah);

// The layout of each printout: DataReport10..13 for the validation of a cash receipt, cash
// payment, bank receipt, bank payment; SlipTransKas and SlipTransBank for the receipt.
QString layoutValidasi(Buku buku, Arah arah);
QString layoutTandaTerima(Buku buku);

// The validation print of a stored entry, everything read from the books: the heading line
// and `Label17` (the header amount) from the entry's header, one detail row per stored line.
// An entry without lines prints its heading and no row. GalatData when no such entry exists.
platform::laporan::Laporan slipValidasi(const QSqlDatabase& db, Buku buku, Arah arah, const QString& nomor);

// What the receipt's heading takes from the window, as the window shows it after the save.
struct KepalaSlip {
    QString nomor;
    QString tanggal;
    QString noRef;
    QString keterangan;
    QString total;  // the total box's "Standard" text
    QString kodeBank;
    QString namaBank;
    QString namaUser;  // the cashier signing
};

// The receipt: the lines of entry `k.nomor` read from the books, everything else as given,
// the company heading from the company row.
platform::laporan::Laporan slipTandaTerima(const QSqlDatabase& db, Buku buku, Arah arah, const KepalaSlip& k);

}  // namespace selvantar::kasbank
