/*
 * Lets the user pick another database file and copies sales to it or from it. The opener first
 * calls `siapkanTransfer` or `siapkanAmbil` to show one command; a click on a file then puts its
 * path in `Textdata` and enables that command. `transfer` and `ambil` both open the path through
 * `bukaLain` and do their copying inside `salinAtauLapor`. When the file cannot be opened or the
 * sales copy fails, the window stays open for another try.
 */
#include "sales/windows/pilihdata.h"

#include <memory>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "ui/daftar_berkas.h"
#include "sales/transfer.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar {
pilihdata::pilihdata(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("pilihdata"));
    setWindowTitle(QStringLiteral("Lokasi Database"));

    auto* frame = new QGroupBox(QStringLiteral("Pilih file database"), this);
    berkas = new DaftarBerkas(frame, {QStringLiteral("*.db")});
    Drive1 = berkas->Drive1;
    Dir1 = berkas->Dir1;
    File1 = berkas->File1;
    auto* tataFrame = new QGridLayout(frame);
    tataFrame->addWidget(ui::label(QStringLiteral("Pilih file data gudang lain"), frame), 0, 0, 1, 2);
    tataFrame->addWidget(Drive1, 1, 0);
    tataFrame->addWidget(Dir1, 2, 0);
    tataFrame->addWidget(File1, 1, 1, 2, 1);

    auto* pilihan = new QGroupBox(QStringLiteral("Database pilihan"), this);
    Textdata = ui::kotak(QStringLiteral("Textdata"), pilihan);
    Textdata->setText(QStringLiteral(" "));
    auto* tataPilihan = new QHBoxLayout(pilihan);
    tataPilihan->addWidget(Textdata);

    tnomor = ui::kotak(QStringLiteral("tnomor"), this, true);
    tnomor->hide();
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Transfer"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Ambil"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Batal"), this);
    // One place for the two commands; the opener shows its own.
    auto* tempat = new QGridLayout;
    tempat->setContentsMargins(0, 0, 0, 0);
    // Both buttons share cell 0,0, so showing the two together would lay one over the other; call
    // only one of the `siapkan` methods per window.
    for (QPushButton* t : {Command1, Command3}) {
        tempat->addWidget(t, 0, 0);
        t->hide();
        t->setEnabled(false);
    }
    auto* tombol = new QHBoxLayout;
    tombol->addWidget(P1, 1);
    tombol->addStretch();
    tombol->addLayout(tempat);
    tombol->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(frame, 1);
    tata->addWidget(pilihan);
    tata->addWidget(tnomor);
    tata->addLayout(tombol);
    resize(560, 420);

    connect(berkas, &DaftarBerkas::fileDiklik, this, &pilihdata::pilihFile);
    connect(Command1, &QPushButton::clicked, this, &pilihdata::transfer);
    connect(Command3, &QPushButton::clicked, this, &pilihdata::ambil);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // The other warehouse's file usually lies beside this one.
    berkas->aturFolder(QFileInfo(db_.databaseName()).absolutePath());
    ui::batasiIsian(this);
}

void pilihdata::siapkanTransfer(const QString& nomor)
{
    // `transfer` reads the number from this hidden box at the click, so a later call replaces the
    // invoice to be sent.
    tnomor->setText(nomor);
    Command1->show();
}

void pilihdata::siapkanAmbil()
{
    Command3->show();
}

void pilihdata::pilihFile(const QString& path)
{
    Textdata->setText(path);
    Command1->setEnabled(true);
    // `isVisibleTo(this)` asks whether the button was shown within this window, which holds even
    // while the window itself is not on screen; `isVisible` would be false then.
    if (Command3->isVisibleTo(this))
        Command3->setEnabled(true);
}

// Turns a `Galat` raised while opening into a message and a null pointer, so callers only test the
// pointer and need no second message.
std::unique_ptr<transfer::DatabaseLain> pilihdata::bukaLain()
{
    try {
        return std::make_unique<transfer::DatabaseLain>(db_, Textdata->text());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"));
    }
    return nullptr;
}

void pilihdata::transfer()
{
    const std::unique_ptr<transfer::DatabaseLain> lain = bukaLain();
    if (!lain)
        return;
    // The lambda works on `lain->db()`, so `lain` has to outlive this call; being a local of the
    // method, it does.
    if (!salinAtauLapor(this, P1, QString(), [&](const transfer::Kemajuan& k) {
            transfer::kirim(db_, sesi_.userId, lain->db(), tnomor->text(), k);
        }))
        return;
    ui::pesan(this, QStringLiteral(" Proses Transfer Selesai"), ui::judulBawaan());
    close();
}

void pilihdata::ambil()
{
    const std::unique_ptr<transfer::DatabaseLain> lain = bukaLain();
    if (!lain)
        return;
    // Declared outside the lambda, which fills it by reference, because the count is needed after
    // the copy has ended.
    int jumlah = 0;
    if (!salinAtauLapor(this, P1, QString(),
                        [&](const transfer::Kemajuan&) { jumlah = transfer::ambil(db_, sesi_.userId, lain->db()); }))
        return;
    // With nothing pulled, `diambil` is not emitted and the window stays, so another file can be
    // chosen.
    if (jumlah == 0) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), ui::judulBawaan());
        return;
    }
    // Emitted before the price question, so listeners hear of the new sales even if the sync is
    // declined or fails.
    emit diambil();
    ui::pesan(this, QString::number(jumlah) + QStringLiteral(" data"), ui::judulBawaan());
    // The sales are here whatever becomes of the prices: a failed sync is said and passed over.
    if (ui::konfirmasi(this, QStringLiteral(" Syncronisasi Harga Jual ? "), QStringLiteral("PESAN"))) {
        transfer::HasilSinkron sinkron;
        // `sinkron` is looked at only after a successful run, since `&&` stops at a false left
        // side.
        if (salinAtauLapor(this, P1, QString(), [&](const transfer::Kemajuan& k) {
                sinkron = transfer::sinkronHarga(db_, sesi_.userId, lain->db(), k);
            }) && !sinkron.dilewati.isEmpty())
            ui::pesan(this,
                      QStringLiteral("Harga barang ini tidak diambil, nilainya di database lain tidak sah:\n") +
                          sinkron.dilewati.join(QLatin1Char('\n')),
                      ui::judulBawaan());
    }
    // Reached whether the price sync was declined, failed or done: it reports the pull of the
    // sales.
    ui::pesan(this, QStringLiteral(" Proses Ambil Selesai "), ui::judulBawaan());
    close();
}

}  // namespace selvantar
