/*
 * Connects the sales report buttons of the date-range window to one shared handler. The table in
 * daftarLaporanJual pairs each button with a report kind, and the kind decides whether a partner
 * code is required before the report is built and shown.
 */
#include "reports/windows/laporan_jual_ui.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>

#include "platform/report/pratinjau.h"
#include "reports/laporan_jual.h"
#include "reports/laporan_pos.h"
#include "reports/windows/Flaporan2.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

namespace {

using reports::LaporanJual;

// A sales report of the window's period. The reports of one customer or salesman are refused
// without one picked; a failure is said and nothing is shown.
void daftarJual(const char* tombol, LaporanJual jenis)
{
    Flaporan2::daftarLaporan(QLatin1String(tombol), [jenis](Flaporan2& w) {
        // Checked before anything is read. Kinds that need no partner run even with an empty code.
        if (reports::perluKodeMitra(jenis) && w.txtkode->text().isEmpty()) {
            ui::pesan(&w, reports::pesanPilihMitra(pos_terbuka::Sisi::Piutang), ui::judulBawaan());
            return;
        }
        // The order follows the fields of PilihanJual; all are texts, so a swapped pair would
        // compile unnoticed.
        const reports::PilihanJual p{w.Text1->text(), w.Text2->text(), w.txtkode->text(),
                                     w.txtnama->text(), w.Text3->text(),  w.Text4->text()};
        // Building and showing share one guard.
        ui::jalankanAtauLapor(&w, [&] {
            platform::laporan::tampilkan(&w, reports::laporanJual(w.bingkai(), jenis, w.DTPicker1->date(),
                                                                  w.DTPicker2->date(), p));
        });
    });
}

}  // namespace

void daftarLaporanJual()
{
    // The button name is the key of the registration, upper and lower case included, as in
    // "JualS1".
    const struct {
        const char* tombol;
        LaporanJual jenis;
    } semua[] = {{"juall", LaporanJual::Langsung},   {"jualperpelanggan", LaporanJual::LangsungPelanggan},
                 {"juall2", LaporanJual::Pelanggan}, {"JualS1", LaporanJual::Salesman},
                 {"jualo", LaporanJual::DariOrder},  {"pjual", LaporanJual::Penyesuaian},
                 {"rjual", LaporanJual::Retur},      {"ojual", LaporanJual::Order},
                 {"ojual2", LaporanJual::DetailOrder}};
    for (const auto& l : semua)
        daftarJual(l.tombol, l.jenis);
}

}  // namespace selvantar::reports_ui
