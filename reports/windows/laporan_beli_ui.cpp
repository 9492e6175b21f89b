/*
 * Connects the purchase report buttons of the date-range window to one shared handler. Each button
 * differs only in the LaporanBeli kind it carries.
 */
#include "reports/windows/laporan_beli_ui.h"

#include <QDateEdit>
#include <QLineEdit>

#include "platform/report/pratinjau.h"
#include "reports/laporan_beli.h"
#include "reports/windows/Flaporan2.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

namespace {

using reports::LaporanBeli;

// A report of the period; none of them asks for a supplier. A failure is said and nothing is shown.
void daftarBeli(const char* tombol, LaporanBeli jenis)
{
    // The kind is captured by value, because the handler runs at a later click, long after this
    // call has ended.
    Flaporan2::daftarLaporan(QLatin1String(tombol), [jenis](Flaporan2& w) {
        // The texts are read at the click, and the report runs for the pickers' dates.
        const reports::PilihanBeli p{w.Text1->text(), w.Text2->text(), w.Text5->text(), w.Text6->text()};
        ui::jalankanAtauLapor(&w, [&] {
            platform::laporan::tampilkan(
                &w, reports::laporanBeli(w.bingkai(), jenis, w.DTPicker1->date(), w.DTPicker2->date(), p));
        });
    });
}

}  // namespace

void daftarLaporanBeli()
{
    // A new purchase report needs only a row here, with the button's exact name.
    const struct {
        const char* tombol;
        LaporanBeli jenis;
    } semua[] = {{"belil", LaporanBeli::Langsung},   {"belio", LaporanBeli::DariOrder}, {"pbeli", LaporanBeli::Penyesuaian},
                 {"rbeli", LaporanBeli::Retur},      {"obeli", LaporanBeli::Order},     {"obeli2", LaporanBeli::OrderDetail}};
    for (const auto& l : semua)
        daftarBeli(l.tombol, l.jenis);
}

}  // namespace selvantar::reports_ui
