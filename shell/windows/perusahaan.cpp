/*
 * Edits the company's data, both on its own and as a step of the setup wizard. The constructor
 * builds the boxes and muat() fills them from the database; simpan() collects them, checks them
 * and writes them under a Simpanan. The wizard is recognised by Command4 not being hidden: a save
 * then enables that button instead of closing the window. lanjutkan() and closeEvent() share
 * langkahDilaporkan_, so that the finished step is signalled once, however the window is closed.
 */
#include "shell/windows/perusahaan.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/perusahaan.h"
#include "core/sesi.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"
#include "core/panjang.h"

namespace selvantar {
namespace {
QLineEdit* kotak(QWidget* induk, const char* nama, const QString& isi = {})
{
    auto* k = new QLineEdit(isi, induk);
    k->setObjectName(QString::fromLatin1(nama));
    return k;
}
}  // namespace

perusahaan::perusahaan(const QSqlDatabase& db, Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("perusahaan"));
    setWindowTitle(QStringLiteral("Data Perusahaan"));

    txtkode = kotak(this, "txtkode");
    txtkode->setMaximumWidth(90);
    txtnama = kotak(this, "txtnama");
    // A shop's full name reads whole wherever the window opens (the wizard's window is small).
    txtnama->setMinimumWidth(txtnama->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('N'))));
    txtalamat = kotak(this, "txtalamat");
    txttelepon = kotak(this, "txttelepon");
    txtfax = kotak(this, "txtfax");

    auto* usaha = new QFormLayout;
    usaha->addRow(QStringLiteral("Kode"), txtkode);
    usaha->addRow(QStringLiteral("Nama Usaha"), txtnama);
    usaha->addRow(QStringLiteral("Alamat"), txtalamat);
    usaha->addRow(QStringLiteral("Telepon"), txttelepon);
    // txtfax holds the text labelled "Badan Hukum", and it is read from and saved to the field
    // `fax`; the name does not match the label.
    usaha->addRow(QStringLiteral("Badan Hukum"), txtfax);

    auto* pengurus = new QGroupBox(QStringLiteral("Data Pengurus / Pengelola"), this);
    // With no row in the table yet, an officer box left alone is saved as a dash; muat()
    // overwrites the dashes when a row exists.
    const QString strip = QStringLiteral("-");
    txtKetua = kotak(pengurus, "txtKetua", strip);
    txtNoKetua = kotak(pengurus, "txtNoKetua", strip);
    txtBendahara = kotak(pengurus, "txtBendahara", strip);
    txtNoBendahara = kotak(pengurus, "txtNoBendahara", strip);
    txtManajer = kotak(pengurus, "txtManajer", strip);
    txtNoManajer = kotak(pengurus, "txtNoManajer", strip);
    auto* tataPengurus = new QFormLayout(pengurus);
    tataPengurus->addRow(QStringLiteral("Ketua"), txtKetua);
    tataPengurus->addRow(QStringLiteral("No. Ketua"), txtNoKetua);
    tataPengurus->addRow(QStringLiteral("Bendahara"), txtBendahara);
    tataPengurus->addRow(QStringLiteral("No. Bendahara"), txtNoBendahara);
    tataPengurus->addRow(QStringLiteral("Manajer"), txtManajer);
    tataPengurus->addRow(QStringLiteral("No. Manajer"), txtNoManajer);

    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command4 = new QPushButton(QStringLiteral("Lanjutkan"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    // Starts hidden and disabled. Whoever opens the window as a wizard step has to show it, and
    // simpan() enables it after a successful save.
    Command4->setEnabled(false);
    Command4->hide();

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    tombol->addWidget(Command4);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(usaha);
    tata->addWidget(pengurus);
    tata->addLayout(tombol);

    ui::pasangEnterSebagaiTab(this);
    // The lengths the company data is checked against when it is saved.
    ui::batasiIsian(this, {{txtkode, panjang::pendek},
                           {txtnama, panjang::nama},
                           {txtalamat, panjang::alamat},
                           {txttelepon, panjang::pendek},
                           {txtfax, panjang::pendek},
                           {txtKetua, panjang::nama},
                           {txtNoKetua, panjang::pendek},
                           {txtBendahara, panjang::nama},
                           {txtNoBendahara, panjang::pendek},
                           {txtManajer, panjang::nama},
                           {txtNoManajer, panjang::pendek}});
    connect(Command1, &QPushButton::clicked, this, &perusahaan::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &perusahaan::lanjutkan);

    muat();
    // Comes after muat(), so the loaded values are already in the boxes; simpan() repeats the call
    // after each successful save.
    tercatat_.catat();
}

void perusahaan::muat()
{
    try {
        const auto data = data_perusahaan::baca(db_);
        // An empty table: the first save adds the row with the code typed here.
        txtkode->setReadOnly(data.has_value());
        // Leaves the boxes as built, with the code open for typing.
        if (!data)
            return;
        txtkode->setText(data->kode);
        txtnama->setText(data->nama);
        txtalamat->setText(data->alamat);
        txttelepon->setText(data->telepon);
        txtfax->setText(data->fax);
        txtKetua->setText(data->ketua);
        txtNoKetua->setText(data->no_ketua);
        txtBendahara->setText(data->bendahara);
        txtNoBendahara->setText(data->no_bendahara);
        txtManajer->setText(data->manajer);
        txtNoManajer->setText(data->no_manajer);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

// Saves all boxes as one record. The same button serves for the first row and for later changes.
void perusahaan::simpan()
{
    data_perusahaan::Data d;
    d.kode = txtkode->text();
    d.nama = txtnama->text();
    d.alamat = txtalamat->text();
    d.telepon = txttelepon->text();
    d.fax = txtfax->text();
    d.ketua = txtKetua->text();
    d.no_ketua = txtNoKetua->text();
    d.bendahara = txtBendahara->text();
    d.no_bendahara = txtNoBendahara->text();
    d.manajer = txtManajer->text();
    d.no_manajer = txtNoManajer->text();

    // The lambda uses `d` by reference, so it has to run before this function returns; the result
    // tells whether the save went through.
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            data_perusahaan::periksa(d);  // before the lock: a missing field is not a save
            // If the write below throws, selesai() is skipped and `s` is destroyed without it, so
            // selesai() must stay the last step.
            Simpanan s(db_, sesi_.userId);
            data_perusahaan::simpan(s, d);
            s.selesai();
        },
        ui::teksSudahDisimpan(), QStringLiteral("isian terlalu panjang!"));
    // On failure the window stays open with the typed text and Command1 still enabled.
    if (!tersimpan)
        return;

    tercatat_.catat();
    // isHidden() asks whether the button itself was hidden. isVisible() would also be false while
    // the parent window is not on screen, and would miss the wizard.
    const bool wizard = !Command4->isHidden();
    if (wizard)
        Command4->setEnabled(true);
    // Sent before close(), so receivers get the new name while the window is still open.
    emit namaTersimpan(d.nama);
    // In the wizard the window stays open after this, and the way on is Command4, not a second
    // save.
    Command1->setEnabled(false);
    if (!wizard)
        close();
}

void perusahaan::lanjutkan()
{
    // Set before the signal and before close(): closeEvent() runs inside close() and would
    // otherwise send the signal a second time.
    langkahDilaporkan_ = true;
    emit langkahSetupSelesai();
    close();
}

// Closing the window while the wizard runs ends the wizard for good.
void perusahaan::closeEvent(QCloseEvent* event)
{
    // The session's own flag is the fallback: if akhiriWizard() throws, the test below still knows
    // whether the wizard was running.
    bool wizard = sesi_.setup;
    try {
        // Called on every close, including those outside the wizard; the returned value decides
        // whether a step has to be reported.
        wizard = setup_awal::akhiriWizard(db_, sesi_);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    // Covers leaving by "Keluar" or the title bar during the wizard: the step is reported even
    // when nothing was saved. After lanjutkan() the flag is already set and this is skipped.
    if (wizard && !Command4->isHidden() && !langkahDilaporkan_) {
        langkahDilaporkan_ = true;
        emit langkahSetupSelesai();
    }
    // Reached after an error too, so a failure to end the wizard shows a message but does not keep
    // the window open.
    QWidget::closeEvent(event);
}

}  // namespace selvantar
