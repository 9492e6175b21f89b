/*
 * Shows the received giros that are not yet cleared and passes the highlighted one to the giro
 * entry dialog. Opening checks the user's right first, then takes over from any earlier list,
 * stores the caller's chain and shows the pick button that belongs to that caller. The constructor
 * reads the register once into daftar_ and fills the model from it in the same order, so a row
 * number in the table is also an index into daftar_. Enter, a double-click and the button all end
 * in pilih, which builds the giro from daftar_, closes the list and continues the chain.
 */
#include "cashbank/windows/Dbg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "cashbank/windows/databg.h"
#include "core/angka.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// The columns of the received list read from the register.
int kolom(const giro::Daftar& d, const char* nama) { return int(d.kolom().indexOf(QLatin1String(nama))); }

}  // namespace

Dbg* Dbg::aktif() { return ui::pemilihTerbuka<Dbg>().data(); }

Dbg* Dbg::buka(const RantaiGiro& rantai)
{
    // The received giros are listed only to a user who may pass them on.
    Sesi sesi = rantai.sesi;
    if (!ui::bolehDenganHak(&sesi, rantai.pemanggil, giro::hakTeruskan()))
        return nullptr;
    auto* d = new Dbg(rantai.db, rantai.pemanggil);
    // The earlier list loses its chain here, so it can no longer deliver a giro to the window that
    // opened it: pilih does nothing while the chain has no caller.
    ui::jadikanPemilihTunggal(d, [](Dbg& lama) { lama.rantai_ = {}; });
    d->rantai_ = rantai;
    // A caller that gives no giro has no button, and the list then opens with nothing to pick by.
    if (QPushButton* t = d->tombolPilih(rantai.jenis))
        t->show();
    kendali::tampilkanJendela(d);
    d->flexgrid->setFocus();
    return d;
}

Dbg::Dbg(const QSqlDatabase& db, QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("Dbg"));
    setWindowTitle(QStringLiteral("Pilih BG"));

    // The register number is kept, hidden, for the pick.
    model_ = new ModelDaftar({{QStringLiteral("Nomor"), 0},
                              {QStringLiteral("No. BG"), 1200},
                              {QStringLiteral("Nama Bank"), 1500},
                              {QStringLiteral("Jumlah"), 1400, true},
                              {QStringLiteral("Tgl. Cair"), 1200}},
                             this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    model_->pasang(flexgrid);

    QPushButton** pilihan[] = {&Command1, &Command2, &Command3, &Command4, &Command5};
    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    for (int i = 0; i < 5; ++i) {
        *pilihan[i] = kendali::tombolPilih(QStringLiteral("Command%1").arg(i + 1), this);
        // The five buttons share one slot. The window served is told by rantai_, not by the button
        // clicked.
        connect(*pilihan[i], &QPushButton::clicked, this, &Dbg::pilih);
        tombolBawah->addWidget(*pilihan[i]);
    }
    cmdbatal = ui::tombol(QStringLiteral("cmdbatal"), QStringLiteral("Batal"), this);
    tombolBawah->addWidget(cmdbatal);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("Daftar BG"), this, 1.3));
    tata->addWidget(flexgrid, 1);
    tata->addLayout(tombolBawah);
    resize(460, 320);

    flexgrid->installEventFilter(this);
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pilihDariDaftar();
    });
    connect(cmdbatal, &QPushButton::clicked, this, &QWidget::close);

    // When the read fails the window stays usable but empty: no row is current, so pilih returns
    // at its row check.
    if (!ui::jalankanAtauLapor(this, [&] { daftar_ = giro::daftar(db, giro::Status::MasukBelumCair); }))
        return;
    const int noBg = kolom(daftar_, "no_bg");
    const int bank = kolom(daftar_, "bank");
    const int tglCair = kolom(daftar_, "tgl_cair");
    QVector<QStringList> baris;
    baris.reserve(daftar_.jumlahBaris());
    for (int r = 0; r < daftar_.jumlahBaris(); ++r) {
        const QString tanggal = daftar_.sel(r, tglCair).toString();
        // Only the first ten characters are parsed, so "2024-03-05 00:00:00" gives 5 March 2024.
        // Text that is no ISO date is shown as stored.
        const QDate d = QDate::fromString(tanggal.left(10), Qt::ISODate);
        baris.append({daftar_.sel(r, 0).toString(), daftar_.sel(r, noBg).toString(), daftar_.sel(r, bank).toString(),
                      angka::standar(daftar_.jumlah(r)), d.isValid() ? d.toString(ui::formatTanggal()) : tanggal});
    }
    model_->setel(std::move(baris));
    // Column 0 holds the hidden register number, so the current cell starts in column 1.
    if (daftar_.jumlahBaris() > 0)
        flexgrid->setCurrentIndex(model_->index(0, 1));
}

QPushButton* Dbg::tombolPilih(PemanggilGiro p) const
{
    // The enum value is the index, so this order must follow PemanggilGiro, and memberiGiro may
    // accept only values 0 to 4.
    QPushButton* const tombol[] = {Command1, Command2, Command3, Command4, Command5};
    return memberiGiro(p) ? tombol[int(p)] : nullptr;
}

void Dbg::pilihDariDaftar()
{
    // isHidden tells whether the button itself was hidden, whatever the state of the window around
    // it, so the one shown by buka is found.
    for (QPushButton* t : {Command1, Command2, Command3, Command4, Command5})
        if (!t->isHidden()) {
            t->click();
            return;
        }
}

void Dbg::pilih()
{
    // With no current cell the row is -1, which the range check below turns away.
    const int r = flexgrid->currentIndex().row();
    if (!rantai_.pemanggil || r < 0 || r >= daftar_.jumlahBaris())
        return;
    const databg::GiroDaftar g{daftar_.sel(r, 0).toString(), daftar_.sel(r, kolom(daftar_, "no_bg")).toString(),
                               daftar_.sel(r, kolom(daftar_, "bank")).toString(), daftar_.jumlah(r),
                               QDate::fromString(daftar_.sel(r, kolom(daftar_, "tgl_cair")).toString().left(10),
                                                 Qt::ISODate)};
    // The chain and the giro are local copies, so nothing after close() reads this window's
    // members, whatever closing does to them.
    const RantaiGiro rantai = rantai_;
    close();
    databg::bukaDariDaftar(rantai, g);
}

bool Dbg::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == flexgrid && kendali::tombolEnter(event)) {
        pilihDariDaftar();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
