/*
 * Lists jobs for picking and hands the chosen one to a callback. `buka` builds the window, retires
 * the picker open before it, stores the receiver and shows one pick button. Loading and searching
 * both end in `muat`, which fills `daftar_` and the grid in the same order, so a grid row number
 * is also an index into `daftar_`. `pindahKe` records the row in `pilihan_`; a pick button, or
 * Enter through `pilih`, leads to `serahkan`, which closes the window before it calls the
 * receiver.
 */
#include "stock/windows/DJob.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The order is that of the `Pilih` enumerators, because a position here is cast to `Pilih` in
// `daftarkan` and picks the button member in the constructor: "CmdPilihBank" is at 2, which is
// `Pilih::Bank`.
const QStringList kTombol = {QStringLiteral("CmdPilihCos"), QStringLiteral("CmdPilihKas"),
                             QStringLiteral("CmdPilihBank"), QStringLiteral("cmdPilihHtg")};

}  // namespace

DJob* DJob::aktif() { return ui::pemilihTerbuka<DJob>().data(); }

DJob* DJob::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const QSqlDatabase& db)
{
    auto* p = new DJob(db, pemanggil);
    // The older picker's receiver is emptied, so a late click there calls nobody.
    ui::jadikanPemilihTunggal(p, [](DJob& lama) { lama.penerima_ = nullptr; });
    p->penerima_ = std::move(penerima);
    QPushButton* tombol[] = {p->CmdPilihCos, p->CmdPilihKas, p->CmdPilihBank, p->cmdPilihHtg};
    tombol[int(jenis)]->show();
    p->show();
    p->raise();
    p->activateWindow();
    p->flexgrid->setFocus();
    return p;
}

void DJob::daftarkan()
{
    ui::daftarJendela(QStringLiteral("DJob"), [](const ui::KonteksJendela& k) -> QWidget* {
        const qsizetype i = kTombol.indexOf(k.nilai.value(QStringLiteral("tombol")).toString());
        // Captured by value, since the pick comes after this opening function has returned.
        auto terima = k.penerima;
        // A missing or unknown button name gives -1 and falls back to the costing pick.
        return buka(k.induk, i < 0 ? Pilih::Costing : Pilih(i), [terima](const job::Job& j) {
            if (terima)
                terima({{QStringLiteral("kode"), j.kode}, {QStringLiteral("nama"), j.nama},
                        {QStringLiteral("grup"), j.grup}});
        });
    });
}

DJob::DJob(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("DJob"));
    setWindowTitle(QStringLiteral("Daftar Job"));
    // The columns must stay in the order in which `muat` fills a row. The first holds the job's id
    // at width 0, which is why the current cell is put in column 1.
    model_ = new ModelDaftar({{QString(), 0},
                              {QStringLiteral("Kode"), 1100},
                              {QStringLiteral("Job / Project"), 2400},
                              {QStringLiteral("Pelanggan"), 1600},
                              {QStringLiteral("Pengg.Jawab"), 1200},
                              {QStringLiteral("Mulai"), 1000},
                              {QStringLiteral("Sampai"), 1000}},
                             this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text3->hide();
    QList<QPushButton*> tombol;
    for (const QString& nama : kTombol)
        tombol.append(kendali::tombolPilih(nama, this));
    CmdPilihCos = tombol[0];
    CmdPilihKas = tombol[1];
    CmdPilihBank = tombol[2];
    cmdPilihHtg = tombol[3];
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    const kendali::PencarianPemilih c = kendali::susunPemilih(
        this, flexgrid, QStringLiteral("Tulis yang dicari"), QStringLiteral("Text2"), QStringLiteral("Command2"),
        nullptr, tombol, cmdkeluar, [this](int r) { pindahKe(r); }, [this] { pilih(); });
    Text2 = c.teks;
    Option1 = c.kode;
    Option1->setText(QStringLiteral("Berdasarkan Kode"));
    Option2 = c.nama;
    Option2->setText(QStringLiteral("Berdasarkan Nama"));
    Command2 = c.cari;
    // The cast relies on `susunPemilih` having given this window a QVBoxLayout, so the title can
    // only be added after that call.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, kendali::judul(QStringLiteral("Daftar Pekerjaan (Job)"), this));
    ui::pasangPilihSemua(Text2);
    resize(620, 440);

    for (QObject* o : {static_cast<QObject*>(flexgrid), static_cast<QObject*>(Text2), static_cast<QObject*>(Option1),
                       static_cast<QObject*>(Option2)})
        o->installEventFilter(this);
    connect(Command2, &QPushButton::clicked, this, [this] { Option1->isChecked() ? cari1() : cari2(); });
    for (QRadioButton* o : {Option1, Option2})
        connect(o, &QRadioButton::clicked, Text2, [this] { Text2->setFocus(); });
    for (QPushButton* t : tombol)
        connect(t, &QPushButton::clicked, this, &DJob::serahkan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    ui::batasiIsian(this);
}

void DJob::isi_data()
{
    QVector<job::Job> hasil;
    if (ui::jalankanAtauLapor(this, [&] { hasil = job::daftar(db_, job::Status::Aktif); }))
        muat(std::move(hasil));
}

void DJob::cari1() { cariDengan(job::Cari::Kode); }
void DJob::cari2() { cariDengan(job::Cari::Nama); }

void DJob::cariDengan(job::Cari cara)
{
    if (auto hasil = kendali::cari(Text2, [&] { return job::cari(db_, cara, Text2->text()); })) {
        muat(std::move(*hasil));
        flexgrid->setFocus();
    }
}

void DJob::muat(QVector<job::Job> daftar)
{
    daftar_ = std::move(daftar);
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const job::Job& j : daftar_)
        baris.append({QString::number(j.id), j.kode, j.nama, j.nmpelanggan, j.tjawab, ui::teksTanggal(j.tanggalmulai),
                      ui::teksTanggal(j.tanggalsampai)});
    model_->setel(std::move(baris));
    // The old row number means nothing in the new list, so the choice is dropped before the first
    // row is taken. An empty list leaves it at -1, which `serahkan` checks for.
    pilihan_ = -1;
    Text1->clear();
    Text3->clear();
    if (!daftar_.isEmpty()) {
        flexgrid->setCurrentIndex(model_->index(0, 1));
        pindahKe(0);
    }
}

void DJob::pindahKe(int baris)
{
    if (baris < 0 || baris >= daftar_.size())
        return;
    pilihan_ = baris;
    Text1->setText(daftar_[baris].kode);
    Text3->setText(daftar_[baris].nama);
}

void DJob::pilih()
{
    // `isHidden` reads the button's own show or hide state, whereas `isVisible` would also depend
    // on the window being on screen.
    for (QPushButton* t : {CmdPilihCos, CmdPilihKas, CmdPilihBank})
        if (!t->isHidden()) {
            serahkan();
            return;
        }
}

void DJob::serahkan()
{
    // With no job there is nothing to hand over, and the picker stays for "Keluar".
    if (pilihan_ < 0)
        return;
    // Taking the receiver out leaves `penerima_` empty, so a second click cannot deliver again.
    // Receiver and job are held in locals before `close`, so the call after it does not touch the
    // picker.
    const Penerima terima = std::exchange(penerima_, nullptr);
    const job::Job j = daftar_[pilihan_];
    close();
    if (terima)
        terima(j);
}

void DJob::closeEvent(QCloseEvent* event)
{
    // A closed picker is on its way out: the next opening makes a new one.
    if (ui::pemilihTerbuka<DJob>() == this)
        ui::pemilihTerbuka<DJob>() = nullptr;
    QWidget::closeEvent(event);
}

bool DJob::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == flexgrid)
            pilih();
        else if (objek == Text2)
            Option1->isChecked() ? cari1() : cari2();
        else
            Text2->setFocus();
        return true;
    }
    if (objek == flexgrid && kendali::tombolSpasi(event)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
