#pragma once
// What the purchase window prints and previews: the purchase slip ("Faktur Pembelian") of a saved
// purchase or of the user's last preview, the order slip ("Order Pembelian"), the return slip
// ("Retur Pembelian"), the preview's
// scratch rows (each user's own) and taking the last preview back, and the merge of equal lines.
//
//     pembelian::periksaPreview(p);                       // the frame as the save reads it
//     pembelian::simpanPreview(db, userId, p);            // under the save lock
//     laporan::tampilkan(this, pembelian::cetakPreview(db, userId, p.nomor, label13, label40));
//
// The prints throw GalatData "Data Tidak Ditemukan!" when their query finds no row (the document
// or its supplier is gone) and GalatDatabase when the query fails.
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "platform/report/laporan.h"
#include "purchases/pembelian.h"

namespace selvantar::pembelian {

// ---- merge of equal lines ("...") ----

QString pesanTidakAdaGabung();  // " Tidak ada data yang di refresh .... "

// Lines of one item with the same unit and the same price (at two decimals) become one line, in
// the order their first line appears: the quantities added, the total grown by the price × each
// quantity added. Lines that differ in unit or price stay apart.
QVector<BarisPembelian> gabungBaris(const QVector<BarisPembelian>& baris);

// The merge's copy of the grid: it replaces the user's previewed lines (the header stays).
void simpanSalinanGrid(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                       const QVector<BarisPembelian>& baris);

// ---- preview ("Preview") ----

QString pesanPreviewBelumLengkap();  // "Pilih dulu nama pemasok dan isi kolom keterangan !"
QString pertanyaanAmbilPreview();    // "Apakah Anda ingin mengambil data dari preview terakhir?"
QString pesanBelumAdaTransaksi();    // "Belum ada transaksi... "
QString pesanTidakAdaPreview();      // " Tidak ada data preview yang disimpan ..."

// GalatData with the message (title "Pesan"): supplier code or name, remark or reference empty;
// an amount paid without a way of paying.
void periksaPreview(const Pembelian& p);

// The user's scratch rows replaced by this purchase: its header and its lines as entered. Under
// the save lock, in one transaction, taking no number: KunciTerpakai when another save holds it.
void simpanPreview(const QSqlDatabase& db, const QString& userId, const Pembelian& p);

// The user's last previewed lines in entry order (each total = quantity × price) and its
// consignment tick; none when the user has no previewed line.
struct PreviewTersimpan {
    bool konsinyasi = false;
    QVector<BarisPembelian> baris;
};
std::optional<PreviewTersimpan> ambilPreview(const QSqlDatabase& db, const QString& userId);

// ---- prints ----

// The captions of the freight and VAT labels as the frame shows them (settings 'p1', 'p5').
struct LabelBiaya {
    QString biaya;
    QString ppn;
};

QString pesanDataTidakDitemukan();  // "Data Tidak Ditemukan!"

// The freight caption of the purchase documents: setting 'p1', "Biaya Kirim" without one.
QString keteranganBiaya(const QSqlDatabase& db);

// `DataReport3` of the saved purchase `nomor`, lines in entry order.
platform::laporan::Laporan cetakPembelian(const QSqlDatabase& db, const QString& nomor, const LabelBiaya& label);

// The same layout over the user's last preview of `nomor`, "Preview" in place of the company.
platform::laporan::Laporan cetakPreview(const QSqlDatabase& db, const QString& userId, const QString& nomor,
                                        const LabelBiaya& label);

// `rbelireport` of the saved return `nomor`.
platform::laporan::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const LabelBiaya& label);

// `obelireport` of the saved purchase order `noPo`, lines in entry order; `biaya` the freight
// caption. The purchase window prints it after the order's save, the order list reprints it.
platform::laporan::Laporan cetakOrder(const QSqlDatabase& db, const QString& noPo, const QString& biaya);

}  // namespace selvantar::pembelian
