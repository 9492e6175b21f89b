#include "shell/windows/SETUP1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/setup_awal.h"
#include "ui/langkah_setup.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"

namespace selvantar {

void LabelLangkah::sudah()
{
    setText(QStringLiteral("sudah"));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
}

SETUP1::SETUP1(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("SETUP1"));
    setWindowTitle(QStringLiteral("Setup Awal"));

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ui::label(QStringLiteral("Untuk memulai pengisian,pilih tombol - tombol di samping kanan "), this));
    auto* baris = new QGridLayout;
    int r = 0;
    for (const langkah_setup::Langkah& l : langkah_setup::semua()) {
        auto* status = new LabelLangkah(QStringLiteral("belum"), this);
        status->setObjectName(l.label);
        auto* isi = ui::tombol(l.tombolIsi, QStringLiteral("Isi disini"), this);
        // A step whose window is not in this program yet cannot be opened.
        isi->setEnabled(ui::adaJendela(l.jendela));
        baris->addWidget(ui::label(QStringLiteral("Anda "), this), r, 0);
        baris->addWidget(status, r, 1);
        baris->addWidget(ui::label(l.teks, this), r, 2);
        baris->addWidget(isi, r, 3);
        label_.insert(l.nama, status);
        tombol_.insert(l.nama, isi);
        const QString nama = l.nama;
        connect(isi, &QPushButton::clicked, this, [this, nama] {
            if (const langkah_setup::Langkah* langkah = langkah_setup::cari(nama))
                langkah_setup::buka(this, *langkah, this, SLOT(muat()));
        });
        ++r;
    }
    baris->setColumnStretch(2, 1);
    tata->addLayout(baris);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("OK, Saya ingin memulai"), this);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command7);
    tata->addLayout(tombol);

    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    // A step done in a window opened outside the wizard (a salesman saved from the launcher's
    // list) shows as soon as the user comes back to the checklist.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* lama, QWidget* baru) {
        if (baru && isAncestorOf(baru) && !(lama && isAncestorOf(lama)))
            muat();
    });
    muat();
}

bool SETUP1::event(QEvent* peristiwa)
{
    // Its own window activated, or (inside the main window) its frame: by the title bar, a
    // click anywhere on it or the window menu.
    if (peristiwa->type() == QEvent::WindowActivate)
        muat();
    if (peristiwa->type() == QEvent::Show)
        if (auto* bingkai = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(bingkai, &QMdiSubWindow::aboutToActivate, this, &SETUP1::muat, Qt::UniqueConnection);
    return QWidget::event(peristiwa);
}

// A click on its text or its labels, which take no focus.
void SETUP1::mousePressEvent(QMouseEvent* peristiwa)
{
    muat();
    QWidget::mousePressEvent(peristiwa);
}

void SETUP1::muat()
{
    try {
        for (auto it = label_.cbegin(); it != label_.cend(); ++it)
            if (setup_awal::selesai(db_, it.key()))
                it.value()->sudah();
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

}  // namespace selvantar
