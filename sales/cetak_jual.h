#pragma once
// The printed sales documents. Each reads its rows with one bound query and returns the report
// with its labels set; the window shows it.
//
//     lp::tampilkan(this, cetak_jual::cetakRetur(db, txtnomorR->text(), setting.labelBiaya, setting.labelPpn));
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "platform/report/laporan.h"
#include "sales/faktur.h"

namespace selvantar::cetak_jual {

// The return print's layout, "Retur Penjualan".
QString layoutRetur();

// 'cetakharga': sales documents print unit prices and line totals unless it is "n" or "N" (a
// missing row prints them).
bool cetakHarga(const QSqlDatabase& db);

// The saved return `nomor`: its header, customer and company in the page header, a line per
// return line, the goods total, freight, VAT and grand total in the footer under the window's
// captions `labelBiaya` and `labelPpn`; without 'cetakharga' the price and total columns are
// hidden. GalatData when no such return (with lines) is stored.
platform::laporan::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const QString& labelBiaya,
                                      const QString& labelPpn);

// ---- The invoice layout `DataReport1` and the invoice preview ----

QString layoutFaktur();  // "DataReport1"

// " ada kesalahan proses , silahkan di ulangi ... ": a print that finds no invoice.
QString pesanTidakAdaFaktur();

// The four prints of an invoice: the preview of the invoice on screen (the user's scratch rows),
// the print after its save, and the sales list's reprint and delivery note.
enum class CetakFaktur { Pratinjau, Cetak, CetakUlang, SuratJalan };

// What the opener adds from its window.
struct TeksFaktur {
    bool notaMutasi = false;  // "Pengiriman ke gudang lain": titled "Nota Mutasi" (preview, print)
    QString labelBiaya = QStringLiteral("Biaya Kirim");  // 'p3' (preview, print)
    QString labelPpn = QStringLiteral("PPN");            // 'p7' (preview, print)
    QString ppnLayar;    // the preview's VAT as the window shows it
    QString jatuhTempo;  // the due date as the window shows it (preview, print)
    QString namaUser;    // "Oleh : "
};

// The invoice `nomor` on `DataReport1`, its lines in entry order, with what each print sets and
// hides; preview and print also hide prices and line totals without 'cetakharga'. GalatData
// pesanTidakAdaFaktur when there is no such invoice with lines (for the preview: among the
// scratch rows of `userId`).
platform::laporan::Laporan cetakFaktur(const QSqlDatabase& db, CetakFaktur jenis, const QString& nomor,
                                       const QString& userId, const TeksFaktur& teks);

// Replaces the user's preview rows (`hpenjualan1`, `dpenjualan1`) with the invoice on screen,
// under the save lock (KunciTerpakai when another save holds it); takes no number.
void simpanPratinjau(const QSqlDatabase& db, const QString& userId, const penjualan::Faktur& f);

// The lines of the user's last preview, in entry order (their totals quantity × price); empty
// when none is kept.
QVector<penjualan::BarisFaktur> ambilPratinjau(const QSqlDatabase& db, const QString& userId);

// "...": the lines written as the user's preview lines and merged into the user's
// `dpenjualan_gab`: lines of one item in one unit at one price become one line (their quantities
// and totals added, no discount chain, the price as `hargaasli`); any other line stays apart.
// Returns the merged lines in the order their first line came.
QVector<penjualan::BarisFaktur> gabung(const QSqlDatabase& db, const QString& userId, const penjualan::Faktur& f);

}  // namespace selvantar::cetak_jual
