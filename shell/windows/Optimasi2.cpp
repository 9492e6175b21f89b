/*
 * Copies the database in use to a chosen folder and name, then closes or goes on to the
 * compression. Three save buttons lead to the same copy routine and differ in what follows; the
 * event filter and pakaiTombol() keep one of them showing. The routine checks the user's right,
 * settles the target, copies with progress, records the copy and then announces it through
 * `tersalin()`. A step that fails ends it there, with the window still open.
 */
#include "shell/windows/Optimasi2.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/berkas_database.h"
#include "core/cadangan.h"
#include "core/galat.h"
#include "core/lokasi.h"
#include "ui/daftar_berkas.h"
#include "ui/pembuka.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/formulir.h"

namespace selvantar {

Optimasi2::Optimasi2(const QSqlDatabase& db, QWidget* induk, Sesi* sesi) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Optimasi2"));
    setWindowTitle(QStringLiteral("Meng-Copy Database"));

    auto* judul = ui::label(QStringLiteral("Database"), this);
    QFont tebal = judul->font();
    tebal.setBold(true);
    tebal.setPointSize(tebal.pointSize() + 4);
    judul->setFont(tebal);

    berkas = new DaftarBerkas(this, {QStringLiteral("*.db")});
    // These three point at the lists inside `berkas`, so reading them or `berkas` gives the same
    // choice; here they are just placed in this window's layout.
    Drive1 = berkas->Drive1;
    Dir1 = berkas->Dir1;
    File1 = berkas->File1;
    auto* lokasi = new QGroupBox(QStringLiteral("Lokasi Penyimpanan"), this);
    auto* tataLokasi = new QGridLayout(lokasi);
    tataLokasi->addWidget(Drive1, 0, 0);
    tataLokasi->addWidget(Dir1, 1, 0);
    // Spans both rows, so the file list stands as tall as the drive box and folder list together.
    tataLokasi->addWidget(File1, 0, 1, 2, 1);

    auto* nama = new QGroupBox(QStringLiteral("Nama untuk Database (Hasil BackUp)"), this);
    Text1 = ui::kotak(QStringLiteral("Text1"), nama);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral(" Butuh Saran?"), nama);
    auto* tataNama = new QHBoxLayout(nama);
    tataNama->addWidget(Text1, 1);
    tataNama->addWidget(Command1);

    Frame4 = new QGroupBox(QStringLiteral("Saran"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* saran = ui::label(QStringLiteral("Sebaiknya Anda memberikan nama sesuai dengan periode transaksi - "
                                           "transaksi yang ada dalam database, misalnya:            "),
                            Frame4);
    saran->setWordWrap(true);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("OK"), Frame4);
    auto* tataSaran = new QVBoxLayout(Frame4);
    tataSaran->addWidget(saran);
    for (const char* contoh : {"- Januari_2005", "- Jan05-Mar05", "- 17Jan05-31Jan05"})
        tataSaran->addWidget(ui::label(QString::fromUtf8(contoh), Frame4));
    tataSaran->addWidget(Command2, 0, Qt::AlignRight);
    Frame4->hide();

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    CmdSimpan2 = ui::tombol(QStringLiteral("CmdSimpan2"), QStringLiteral("Simpan"), this);
    CmdSimpan3 = ui::tombol(QStringLiteral("CmdSimpan3"), QStringLiteral("Simpan"), this);
    // Hidden before the filters are installed below, leaving `cmdsimpan` as the starting mode.
    CmdSimpan2->hide();
    CmdSimpan3->hide();
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Batal"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    auto* tempatSimpan = new QGridLayout;
    tempatSimpan->setContentsMargins(0, 0, 0, 0);
    // All three lie in one grid cell. Hidden widgets take no room in a layout, so whichever is
    // shown appears in the same spot.
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3})
        tempatSimpan->addWidget(b, 0, 0);
    auto* tombol = new QHBoxLayout;
    tombol->addWidget(P1, 1);
    tombol->addStretch();
    tombol->addLayout(tempatSimpan);
    tombol->addWidget(Command3);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addWidget(lokasi, 1);
    tata->addWidget(nama);
    tata->addWidget(Frame4);
    tata->addLayout(tombol);
    resize(520, 440);

    connect(Command1, &QPushButton::clicked, Frame4, &QWidget::show);
    connect(Command2, &QPushButton::clicked, this, [this] {
        Frame4->hide();
        Text1->setFocus();
        Text1->selectAll();
    });
    connect(cmdsimpan, &QPushButton::clicked, this, [this] { simpan(Lanjut::Kompres); });
    // This button and the next do the same after the copy; they stay separate because showing one
    // of them selects the mode, and with it whether the advice button is visible.
    connect(CmdSimpan2, &QPushButton::clicked, this, [this] { simpan(Lanjut::Tutup); });
    connect(CmdSimpan3, &QPushButton::clicked, this, [this] { simpan(Lanjut::Tutup); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    // The filter must be on these two before an opener shows one, since that is how the window
    // learns its mode.
    CmdSimpan2->installEventFilter(this);
    CmdSimpan3->installEventFilter(this);
    Text1->installEventFilter(this);

    berkas->aturFolder(QDir::homePath());
    Text1->setText(QStringLiteral("Selvantar"));
    ui::batasiIsian(this);
}

// The name is selected, ready to be typed over, whenever the window comes up.
void Optimasi2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
}

// Makes the given button the one showing. It is reached from the filter when that button has just
// been shown; show() then changes nothing and sends no new event, so the two don't call each other
// endlessly.
void Optimasi2::pakaiTombol(QPushButton* simpan)
{
    for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3})
        if (b != simpan)
            b->hide();
    simpan->show();
    // Set in both directions, so the advice button returns when the window leaves the `CmdSimpan2`
    // mode.
    Command1->setVisible(simpan != CmdSimpan2);
}

// `cmdsimpan` has no event filter, so showing it directly would leave another save button beside
// it; switching to it has to go through here.
void Optimasi2::rancangan() { pakaiTombol(cmdsimpan); }

// The save button an opener shows is the only one: the window is one, whoever opened it last.
bool Optimasi2::eventFilter(QObject* objek, QEvent* event)
{
    // Qt sends ShowToParent when the button itself is unhidden, even while the window isn't on
    // screen yet. An ordinary Show event would wait for the window.
    if (event->type() == QEvent::ShowToParent && (objek == CmdSimpan2 || objek == CmdSimpan3))
        pakaiTombol(static_cast<QPushButton*>(objek));
    // Enter after the name goes on to the save shown, which the next Enter presses.
    if (objek == Text1 && event->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key, Enter the one on the number pad.
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter) {
            for (QPushButton* b : {cmdsimpan, CmdSimpan2, CmdSimpan3})
                if (!b->isHidden())
                    b->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

void Optimasi2::simpan(Lanjut lanjut)
{
    // The right as the file holds it now: the administrator may have taken it away since the
    // window opened.
    if (!ui::bolehBuka(QStringLiteral("Optimasi2"), {sesi_, this}))
        return;
    const QString sumber = db_.databaseName();
    // No value means there is no target to write to; the window stays open for another try.
    const std::optional<QString> tujuan = tujuanBerkas(this, *berkas, Text1, sumber);
    if (!tujuan)
        return;
    // On a thread of its own: the check of a large copy takes long, and the window must not freeze.
    // The copy takes the target's name only once it is whole and checked.
    if (!salinDiLatarAtauLapor(this, P1, QStringLiteral("Database gagal dicopy ! "),
                               [&](const berkas_database::Kemajuan& kemajuan) {
                                   // `sumber` and `tujuan` are captured by reference. That holds
                                   // because the call returns its result before this method goes
                                   // on, so both outlive the copy.
                                   berkas_database::salin(sumber, *tujuan, kemajuan);
                               }))
        return;
    // Offered at start should this file ever be found damaged.
    cadangan::catat(lokasi::folderProgram(), sumber, *tujuan);
    ui::pesan(this, QStringLiteral("Database sudah dicopy !"));
    // Emitted before anything else opens and before close(), and reached after a successful copy
    // alone, so a receiver may rely on the copy being there.
    emit tersalin();
    if (lanjut == Lanjut::Kompres)
        bukaDari(this, QStringLiteral("Optimasi3"));
    close();
}

}  // namespace selvantar
