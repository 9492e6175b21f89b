#pragma once
// The receivable, payable, cash, bank and giro reports over a period (both days included) and the
// partner reports of one customer or supplier. Each is one bound query whose rows the layout groups;
// nothing is written.
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "platform/report/laporan.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::reports {

class BingkaiCetak;

enum class LaporanPos {
    Piutang,         // f2 `rpiutang`: lines of the period's receivables still open, per document
    Hutang,          // e2 `rhutang`: the same for payables
    BayarPiutang,    // f3 `rbpiutang`: receipts with the receivables they settled, per receipt
    BayarHutang,     // e3 `rbhutang`: payments, likewise
    HistoriPiutang,  // f10 `tPiutangR4`: one customer's receipts (code as typed)
    HistoriHutang,   // e10 `tHutangR4`: one supplier's payments (code as typed)
    PiutangSales,    // f11a `tPiutangR5`: receipts of the customers whose salesman is now the name
    KasMasuk,        // g1 `kmasukr`: cash receipts' lines, per document
    KasKeluar,       // g2 `kkeluarr`
    BankMasuk,       // g3 `bmasukr`: one bank's receipts (by its name), per document
    BankKeluar,      // g4 `bkeluarr`
    GiroMasuk,       // g5 `bgmasukr`: giros received, not cleared, by the day received
    GiroKeluar,      // g6 `bgkeluarr`: giros issued, not cleared, by the day issued
    GiroCair,        // g7 `bgcairr`: giros received and cleared, by the clearing day
};

// What a report shows besides its rows, as the window has it.
struct PilihanPos {
    QString mulai, sampai;  // the period's texts
    QString kode, nama;     // the partner (histories)
    QString pilihan;        // the bank or salesman name
};

// The rows the layout binds; `saring` is the partner code, the bank or the salesman where the
// report has one. Throws GalatDatabase.
platform::laporan::DataLaporan barisLaporanPos(const QSqlDatabase& db, LaporanPos jenis, const QDate& dari,
                                               const QDate& sampai, const QString& saring = {});
platform::laporan::Laporan laporanPos(const BingkaiCetak& bingkai, LaporanPos jenis, const QDate& dari,
                                      const QDate& sampai, const PilihanPos& pilihan);

// "Pilih pelanggan dulu !" / "Pilih pemasok dulu !": a payment history without a partner.
QString pesanPilihMitra(pos_terbuka::Sisi sisi);

// The partner's ledger (`tPiutangR3` / `tHutangR3`) with the name of its first group in `Label6`
// (`namaKosong` when nothing is listed): its open items whatever their date, or, with `periode`,
// every item of the period.
struct PeriodeMitra {
    QDate dari, sampai;
};
platform::laporan::Laporan laporanBukuBantuMitra(const BingkaiCetak& bingkai, pos_terbuka::Sisi sisi,
                                                 const QString& kode, const QString& namaKosong,
                                                 const std::optional<PeriodeMitra>& periode = std::nullopt);

}  // namespace selvantar::reports
