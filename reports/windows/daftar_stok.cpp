#include "reports/windows/daftar_stok.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include "core/database.h"
#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_stok.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan6.h"
#include "reports/windows/Flaporan8.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/pengirim.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// A report of the date-range window over its period, with the period under the page header.
void tampilkanPeriode(Flaporan2& w, const reports::PerintahLaporan& p)
{
    w.tampilkan(p.layout, p.perintah, p.nilai, w.teksPeriode());
}

reports::ArahMutasi arahMutasi(const Flaporan2& w)
{
    if (w.Option3->isChecked())
        return reports::ArahMutasi::Semua;
    return w.Option4->isChecked() ? reports::ArahMutasi::DariGudang : reports::ArahMutasi::DariEtalase;
}

}  // namespace

void daftarLaporanStok()
{
    for (const QString& operasi : reports::operasiDaftar())
        reports_ui::daftarCetak(operasi, [operasi](Laporan& daftar) {
            ui::jalankanAtauLapor(&daftar, [&] {
                platform::laporan::tampilkan(&daftar, reports::laporanDaftar(daftar.bingkai(), operasi, jam::hariIni()));
            });
        });

    Flaporan2::daftarLaporan(QStringLiteral("CmdAssembling"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahAssembling(w.DTPicker1->date(), w.DTPicker2->date()));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdAssOpt"), [](Flaporan2& w) {
        const QString grup = w.Combo4->currentText();
        const reports::PerintahLaporan p = reports::perintahAssembling(w.DTPicker1->date(), w.DTPicker2->date(), grup);
        QMap<QString, QString> teks = w.teksPeriode();
        teks.insert(QStringLiteral("Label31"), grup);
        w.tampilkan(p.layout, p.perintah, p.nilai, teks);
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdCosting"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahCosting(w.DTPicker1->date(), w.DTPicker2->date()));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdrugi"), [](Flaporan2& w) {
        // The below-cost log prints no period.
        const reports::PerintahLaporan p = reports::perintahJualRugi(w.DTPicker1->date(), w.DTPicker2->date());
        w.tampilkan(p.layout, p.perintah, p.nilai, {});
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdMutasi"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahMutasi(w.DTPicker1->date(), w.DTPicker2->date(), arahMutasi(w)));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdrestock"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahRestock(w.DTPicker1->date(), w.DTPicker2->date()));
    });

    ui::daftarJendela(QStringLiteral("Flaporan6"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan6(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Flaporan8"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Flaporan8(database::koneksi(), k.induk);
        w->isiGrup();
        return w;
    });
}

}  // namespace selvantar
