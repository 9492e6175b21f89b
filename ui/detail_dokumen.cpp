/*
 * Builds the detail panel for one stored document and fills it from a dokumen::Detail.
 * kotakDetail() makes the figure boxes and gridDetail() the lines grid; the caller keeps both
 * results and hands them back to tampilkanDetail() for each document shown. That call overwrites
 * the figures, clears the old lines through kosongkanDetail() and writes the new ones. Nothing is
 * remembered here between calls: what is shown lives only in the widgets.
 */
#include "ui/detail_dokumen.h"

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include "core/angka.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"

namespace selvantar::ui {
namespace {

QLineEdit* angkaKotak(const QString& nama, QWidget* induk)
{
    return kotakJumlah(nama, induk);
}

}  // namespace

KotakDetail kotakDetail(QWidget* induk, const QString& namaPpn, const QString& judulPpn)
{
    // The struct gives its pointers no defaults, so each one has to be set before the return.
    KotakDetail k;
    k.txttotal = angkaKotak(QStringLiteral("txttotal"), induk);
    k.txtbiaya = angkaKotak(QStringLiteral("txtbiaya"), induk);
    k.ppn = angkaKotak(namaPpn, induk);
    k.totals = angkaKotak(QStringLiteral("totals"), induk);
    auto* frameBayar = new QGroupBox(QStringLiteral("Pembayaran"), induk);
    k.txtuangmuka = angkaKotak(QStringLiteral("txtuangmuka"), frameBayar);
    k.txtsisa = angkaKotak(QStringLiteral("txtsisa"), frameBayar);
    auto* tataBayar = new QGridLayout(frameBayar);
    tataBayar->addWidget(label(QStringLiteral("Jumlah"), frameBayar), 0, 0);
    tataBayar->addWidget(k.txtuangmuka, 0, 1);
    tataBayar->addWidget(label(QStringLiteral("Sisa"), frameBayar), 1, 0);
    tataBayar->addWidget(k.txtsisa, 1, 1);

    auto* jumlah = new QGridLayout;
    const std::pair<QString, QLineEdit*> baris[] = {{QStringLiteral("Total "), k.txttotal},
                                                    {QStringLiteral("Biaya Kirim"), k.txtbiaya},
                                                    {judulPpn, k.ppn},
                                                    {QStringLiteral("Total "), k.totals}};
    int r = 0;
    for (const auto& [teks, kotakAngka] : baris) {
        jumlah->addWidget(label(teks, induk), r, 0);
        // The increment sits in the second call, so a caption and its box share a row.
        jumlah->addWidget(kotakAngka, r++, 1);
    }
    // Made without a parent: the caller has to place it in a widget's layout.
    k.tata = new QHBoxLayout;
    k.tata->addLayout(jumlah);
    k.tata->addWidget(frameBayar);
    k.tata->addStretch();
    return k;
}

QTableWidget* gridDetail(QWidget* induk)
{
    // gridBaris() divides the widths by 15, so 4000 becomes 266 pixels, and widens a column whose
    // heading needs more.
    return gridBaris(QStringLiteral("flexgrid"),
                     {QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Nama Barang"),
                      QStringLiteral("Jumlah"), QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"),
                      QStringLiteral("Total")},
                     {560, 1200, 4000, 900, 1200, 1400, 1400}, 199, induk);  // "No." holds "199"
}

void kosongkanDetail(QTableWidget* grid)
{
    const QSignalBlocker diam(grid);
    // Column 0 is skipped because gridBaris() put the row numbers there once. takeItem() gives up
    // ownership, hence the delete, which does nothing for an empty cell.
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int k = 1; k < grid->columnCount(); ++k)
            delete grid->takeItem(r, k);
}

void tampilkanDetail(const KotakDetail& kotak, QTableWidget* grid, const dokumen::Detail& d)
{
    kotak.txttotal->setText(angka::standar(d.total));
    kotak.txtbiaya->setText(angka::standar(d.biayaKirim));
    kotak.ppn->setText(angka::standar(d.ppn));
    kotak.totals->setText(angka::standar(d.totals));
    // "Jumlah" is what paid it, with it and from the order's down payment: with the rest it
    // makes the grand total.
    kotak.txtuangmuka->setText(angka::standar(d.uangMuka + d.uangMukaDipakai));
    kotak.txtsisa->setText(angka::standar(d.sisa));
    // Without this, a document of 3 lines shown after one of 8 would keep the old rows 4 to 8.
    kosongkanDetail(grid);
    // With 199 rows, a document of 250 lines shows its first 199.
    const int n = std::min<int>(int(d.baris.size()), grid->rowCount());
    for (int r = 0; r < n; ++r) {
        const dokumen::BarisDetail& b = d.baris[r];
        const QString isi[] = {b.kode, b.nama, angka::kuantitas(b.jumlah, 12), b.satuan, angka::standar(b.harga),
                               angka::standar(b.total)};
        for (int k = 0; k < 6; ++k) {
            auto* i = new QTableWidgetItem(isi[k]);
            // Index k lands in column k + 1, so 2, 4 and 5 are the quantity, unit price and line
            // total.
            if (k == 2 || k >= 4)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, k + 1, i);
        }
    }
}

}  // namespace selvantar::ui
