/*
 * Lets the user choose between Indonesian and English number style. The style in use is
 * preselected when the window is built, and "Simpan" hands the choice to `angka`, confirms it and
 * closes. "Keluar" closes without storing anything. Windows already open keep the old style until
 * reopened, as the note on the form says.
 */
#include "shell/windows/RegionalSetting.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar {

RegionalSetting::RegionalSetting(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("RegionalSetting"));
    setWindowTitle(QStringLiteral("Regional Setting"));

    auto* frame = ui::bingkai(QStringLiteral("Frame1"), QStringLiteral("Format Angka"), this);
    // The examples are written out rather than formatted, so each option shows its own style
    // whichever is in use.
    optIndonesia = ui::pilihan(QStringLiteral("optIndonesia"), QStringLiteral("Indonesia : 1.234.567,50"), frame);
    // Radio buttons with the same parent exclude each other in Qt, so sharing `frame` is what
    // makes these two a pair.
    optInggris = ui::pilihan(QStringLiteral("optInggris"), QStringLiteral("Inggris : 1,234,567.50"), frame);
    auto* tataFrame = new QVBoxLayout(frame);
    tataFrame->addWidget(optIndonesia);
    tataFrame->addWidget(optInggris);
    (angka::gaya() == angka::GayaAngka::Inggris ? optInggris : optIndonesia)->setChecked(true);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(frame);
    tata->addWidget(ui::label(QStringLiteral("Jendela yang sedang terbuka memakai format baru setelah dibuka kembali."),
                              this));
    // Takes up the spare height, so the buttons stay at the bottom when the window is enlarged.
    tata->addStretch();
    tata->addLayout(tombol);

    connect(cmdsimpan, &QPushButton::clicked, this, &RegionalSetting::simpan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    ui::pasangEnterSebagaiTab(this);
}

void RegionalSetting::simpan()
{
    // Asking one button is enough: one of the pair is checked from the start, so "not Inggris"
    // means Indonesia.
    angka::simpanGaya(optInggris->isChecked() ? angka::GayaAngka::Inggris : angka::GayaAngka::Indonesia);
    ui::pesan(this, QStringLiteral("Data sudah disimpan !"));
    close();
}

}  // namespace selvantar
