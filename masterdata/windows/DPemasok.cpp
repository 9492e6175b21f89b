/*
 * Fits the general partner list to suppliers: it hands the base its titles, column widths, read
 * functions and export layout, and opens the supplier entry window for new and edited records.
 * That window's signals come back to refresh the list or bring it forward. The same window serves
 * as a setup step, where `Command6` being shown decides whether closing reports the step as done.
 */
#include "masterdata/windows/DPemasok.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "core/angka.h"
#include "ui/langkah_setup.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/PMSTA.h"
#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

DPemasok::DPemasok(const QSqlDatabase& db, Sesi* sesi, QWidget* induk)
    : DaftarMitra(db, sesi,
                  {mitra::Jenis::Pemasok,
                   QStringLiteral("Daftar Pemasok"),
                   kolomGrid(QStringLiteral("Pemasok"), {1400, 5240, 1200, 1200}),
                   1,
                   QStringLiteral(" Pemasok Tidak Aktif"),
                   QStringLiteral("Command5")},
                  {&pemasok::daftar, &pemasok::baca, &DPemasok::lembarEkspor},
                  induk)
{
    setObjectName(QStringLiteral("DPemasok"));
    Command5 = tombolCek_;
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Lanjut"), this);
    Command6->hide();
    // Inserted one place before the end, so the last item of the row stays last: in a row of 8
    // items it goes in at index 7 and the former last one moves to 8.
    bawah_->insertWidget(bawah_->count() - 1, Command6);
    resize(900, 520);

    connect(Command6, &QPushButton::clicked, this, [this] {
        emit langkahSetupSelesai();
        close();
    });

    isi_data();
}

IsiPemasok* DPemasok::isian() const { return isian_; }
// Null when the base has no such window, since `qobject_cast` passes null through.
PMSTA* DPemasok::tidakAktif() const { return qobject_cast<PMSTA*>(DaftarMitraDasar::tidakAktif()); }

void DPemasok::tampil() { model_->pasang(flexgrid); }

IsiPemasok* DPemasok::bukaIsian()
{
    // Without a login state the entry window gets a default `Sesi`.
    IsiPemasok* w = IsiPemasok::buka(db_, sesi_ ? *sesi_ : Sesi{}, this);
    // `Qt::UniqueConnection` keeps one connection per signal even if `buka` returns a window that
    // was connected before. It works with member-function slots, not with lambdas.
    connect(w, &IsiMitra::disimpan, this, &DPemasok::isi_data, Qt::UniqueConnection);
    connect(w, &IsiMitra::diubah, this, &DPemasok::isi_data2, Qt::UniqueConnection);
    connect(w, &IsiMitra::ditutup, this, &DPemasok::tampilkanDiri, Qt::UniqueConnection);
    // Held in a `QPointer`, so `isian()` gives null once the window is destroyed.
    isian_ = w;
    return w;
}

void DPemasok::isiBaru() { bukaIsian()->modeBaru(); }

void DPemasok::edit(const pemasok::Pemasok& m) { bukaIsian()->modeEdit(m); }

DaftarTidakAktif* DPemasok::buatTidakAktif() { return new PMSTA(db_, userId(), this); }

// The column numbers in the callback must follow the order of the headings: ALAMAT is the fifth
// heading and is written to column 5, PENGHUBUNG the twelfth and written to column 12.
platform::lembar::Lembar DPemasok::lembarEkspor(const QVector<pemasok::Pemasok>& daftar,
                                                const QHash<QString, double>& sisaHutang, bool formatOtomatis)
{
    return lembarMitra(
        QStringLiteral("DAFTAR PEMASOK"),
        {QStringLiteral("KODE"), QStringLiteral("NAMA"), QStringLiteral("TGL REG"), QStringLiteral("BATAS KREDIT"),
         QStringLiteral("ALAMAT"), QStringLiteral("KOTA"), QStringLiteral("TELEPON"), QStringLiteral("FAX"),
         QStringLiteral("EMAIL"), QStringLiteral("KODEPOS"), QStringLiteral("HUTANG"), QStringLiteral("PENGHUBUNG")},
        daftar, formatOtomatis, [&](platform::lembar::Lembar& l, int baris, const pemasok::Pemasok& p) {
            // Telephone numbers are written as text, so "0812" keeps its zero.
            l.tulis(baris, 5, p.alamat);
            l.tulis(baris, 6, p.kota);
            l.tulis(baris, 7, p.telepon);
            l.tulis(baris, 8, p.fax);
            l.tulis(baris, 9, p.email);
            l.tulis(baris, 10, p.kodepos);
            // A supplier with no entry in `sisaHutang` is exported with 0, not with an empty cell.
            l.tulisAngka(baris, 11, angka::bulat2(sisaHutang.value(p.kode, 0.0)));
            l.tulis(baris, 12, p.deskripsi);
        });
}

void DPemasok::aturanSetupSaatTutup()
{
    // The wizard's closing rule for its last step lives with the wizard.
    bool laporLangkah = true;
    // `laporLangkah` keeps its starting value true when there is no session or the call throws, so
    // `Command6` alone then decides. `isHidden` is used because `isVisible` would also be false
    // whenever the window itself is not on screen.
    if (sesi_)
        ui::jalankanAtauLapor(this, [&] { laporLangkah = langkah_setup::tutupDaftarPemasok(this, db_, *sesi_); });
    if (laporLangkah && !Command6->isHidden())
        emit langkahSetupSelesai();
}

void DPemasok::closeEvent(QCloseEvent* event)
{
    // The setup rule runs before the event is passed on, while the window is still open.
    aturanSetupSaatTutup();
    QWidget::closeEvent(event);
}

}  // namespace selvantar
