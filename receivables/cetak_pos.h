#pragma once
// The printouts of the receivable and payable windows, the side being the parameter: the slip of
// a saved receipt or payment, the slip of a receivable or payable entered by hand, and the
// partner's subsidiary ledger ("Buku Bantu") of open items grouped by partner. Each reads its rows
// with one bound query and returns the report with its header labels set; the window adds the
// signature block and shows it.
//
//     lp::Laporan r = cetak_pos::slipPelunasan(db, Sisi::Piutang, txtnomor->text());
//     isiTandaTangan(r, db);
//     lp::tampilkan(this, r);
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::cetak_pos {

using pos_terbuka::Sisi;

// The layouts: DataReport9 / DataReport5 (receipt / payment), DataReport4 / Datareport2
// (receivable / payable by hand), tPiutangR3 / tHutangR3 (the ledger).
QString layoutSlipPelunasan(Sisi sisi);
QString layoutSlipManual(Sisi sisi);
QString layoutBukuBantu(Sisi sisi);

// " Nama Pelanggan Belum dipilih..." / " Nama Pemasok Belum dipilih...": a ledger or a payment
// history asked for without a partner.
QString pesanMitraBelumDipilih(Sisi sisi);

// The slip of receipt or payment `nomor` as stored: the header from its row, one detail row per
// line in the order stored (none for a document of 0), the total in `Label17`. GalatData when
// no such document is stored; GalatDatabase when the query fails.
platform::laporan::Laporan slipPelunasan(const QSqlDatabase& db, Sisi sisi, const QString& nomor);

// The slip of receivable or payable `nomor` entered by hand, likewise: its typed lines and its
// amount as the total.
platform::laporan::Laporan slipManual(const QSqlDatabase& db, Sisi sisi, const QString& nomor);

// Which items the ledger lists: the open ones ('b') only, or every state; within a period when
// both dates are valid (the reports window's period).
struct SaringanBukuBantu {
    bool belumLunasSaja = true;
    QDate dari;
    QDate sampai;
};

// The partner's items by date (kode, nama, nomor, tanggal, no_ref, keterangan, debet, kredit,
// sisa under the side's column names), for the ledger layout to group by partner.
platform::laporan::DataLaporan barisBukuBantu(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra,
                                               const SaringanBukuBantu& saringan = {});

// The ledger of partner `kodeMitra` (trimmed) with the company name and the partner in its page
// header: a customer's name as its items carry it, a supplier's code and name as given.
platform::laporan::Laporan bukuBantu(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra,
                                     const QString& namaMitra, const SaringanBukuBantu& saringan = {});

}  // namespace selvantar::cetak_pos
