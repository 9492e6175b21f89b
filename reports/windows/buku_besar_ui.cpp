/*
 * Registers the one-account ledger window by name and four reports under button names of the
 * date-range window. The lambdas handed over compute nothing until they are called, so each run
 * takes the period that stands in the window then.
 */
#include "reports/windows/buku_besar_ui.h"

#include <QDateEdit>
#include <QLineEdit>

#include "core/database.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "reports/buku_besar.h"
#include "reports/neraca.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan5.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

namespace {

namespace lp = platform::laporan;

// A report of the date-range window over its period; a failure is said and nothing is shown.
template <typename Buat>
void tampilkanPeriode(Flaporan2& w, Buat buat)
{
    // `buat` gets the period twice, as dates from the pickers and as the texts in the boxes. It is
    // called inside the guard, so a failing query is caught as well as a failing preview.
    const QDate dari = w.DTPicker1->date();
    const QDate sampai = w.DTPicker2->date();
    ui::jalankanAtauLapor(&w, [&] { lp::tampilkan(&w, buat(dari, sampai, w.Text1->text(), w.Text2->text())); });
}

void daftarJurnal(const char* tombol, reports::LaporanJurnal jenis)
{
    // `jenis` is copied because the handler outlives this call; the inner lambda may refer to
    // locals since `tampilkanPeriode` calls it before returning.
    Flaporan2::daftarLaporan(QLatin1String(tombol), [jenis](Flaporan2& w) {
        tampilkanPeriode(w, [&](const QDate& dari, const QDate& sampai, const QString& mulai, const QString& akhir) {
            return reports::laporanJurnal(w.bingkai(), jenis, dari, sampai, mulai, akhir);
        });
    });
}

}  // namespace

void daftarLaporanBukuBesar()
{
    ui::daftarJendela(QStringLiteral("Flaporan5"), [](const ui::KonteksJendela& k) -> QWidget* {
        // With no session the user id is empty.
        return new Flaporan5(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    daftarJurnal("jurnal", reports::LaporanJurnal::Harian);
    daftarJurnal("Command3", reports::LaporanJurnal::Rekap);
    daftarJurnal("Bbantu", reports::LaporanJurnal::BukuBantu);
    // The period's figures are the run's own: nothing is written to the chart.
    Flaporan2::daftarLaporan(QStringLiteral("Cmd_RLharian"), [](Flaporan2& w) {
        tampilkanPeriode(w, [&](const QDate& dari, const QDate& sampai, const QString& mulai, const QString& akhir) {
            return reports::laporanRugiLabaHarian(w.bingkai(), reports::rugiLabaAntara(w.db(), dari, sampai), mulai,
                                                  akhir);
        });
    });
}

}  // namespace selvantar::reports_ui
