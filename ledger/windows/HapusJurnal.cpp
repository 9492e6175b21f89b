/*
 * Deletes all journals after a sequence of steps, each of which unlocks the next. An accepted
 * password enables Command1, which opens the window registered as Optimasi2; that window's
 * tersalin signal enables Command2, and Command2 runs hapus. The enabled state of the two buttons
 * is what carries the progress from step to step.
 */
#include "ledger/windows/HapusJurnal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/rahasia.h"
#include "core/simpan.h"
#include "ui/pembuka.h"
#include "ledger/perawatan.h"
#include "ledger/windows/alat.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {

HapusJurnal::HapusJurnal(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("HapusJurnal"));
    setWindowTitle(QStringLiteral("Hapus Jurnal"));

    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Text1->setEchoMode(QLineEdit::Password);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("BackUp Data"), this);
    Command1->setEnabled(false);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Hapus Jurnal"), this);
    Command2->setEnabled(false);
    P1 = ledger_ui::buat<QProgressBar>(QStringLiteral("P1"), this);
    P1->hide();

    auto* tombol = new QHBoxLayout;
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ledger_ui::judulBesar(QStringLiteral("Menghapus Seluruh Jurnal"), this));
    tata->addWidget(ui::label(QStringLiteral("Masukkan Password"), this));
    tata->addWidget(Text1);
    tata->addLayout(tombol);
    tata->addWidget(P1);
    tata->addStretch(1);

    connect(Text1, &QLineEdit::returnPressed, this, &HapusJurnal::periksaSandi);
    connect(Command1, &QPushButton::clicked, this, &HapusJurnal::bukaCadangan);
    connect(Command2, &QPushButton::clicked, this, &HapusJurnal::hapus);
    ui::batasiIsian(this);
}

void HapusJurnal::periksaSandi()
{
    if (rahasia::cocokSandiPerawatan(Text1->text())) {
        Command1->setEnabled(true);
        return;
    }
    ui::pesan(this, QStringLiteral("Password Salah !"), ui::judulBawaan());
    Text1->setFocus();
}

// The backup window in its mode for this window: its own save button, no advice; its copy,
// once checked, unlocks the deletion.
void HapusJurnal::bukaCadangan()
{
    // The setup may run again on a window that is already open; UniqueConnection keeps the signal
    // from being connected twice.
    bukaDari(this, QStringLiteral("Optimasi2"), [this](QWidget* w) {
        if (auto* simpan = w->findChild<QWidget*>(QStringLiteral("CmdSimpan2")))
            simpan->setVisible(true);
        // The backup window belongs to the shell, above this folder: its signal by name.
        connect(w, SIGNAL(tersalin()), this, SLOT(cadanganSelesai()), Qt::UniqueConnection);
    });
}

// Found by its text in SLOT(), so renaming it breaks the connection at run time, not at compile
// time.
void HapusJurnal::cadanganSelesai() { Command2->setEnabled(true); }

void HapusJurnal::hapus()
{
    P1->setValue(0);
    P1->show();
    const bool jadi = ui::jalankanSimpan(
        this, db_, sesi_.userId,
        [&](Simpanan& s) {
            // The callback gets the count done and the total: 50 of 200 fills a quarter of the
            // bar.
            ledger::hapusSemuaJurnal(s, [this](int selesai, int semua) {
                P1->setMaximum(semua);
                P1->setValue(selesai);
                // Lets the bar repaint while the deletion occupies this thread. Clicks and keys
                // are held back, so nobody can start a second run or close the window halfway.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        },
        {});
    P1->hide();
    // After a failed run the window stays open, with no completion message.
    if (!jadi)
        return;
    ui::pesan(this, QStringLiteral("Proses hapus jurnal sudah selesai !"), ui::judulBawaan());
    close();
}

}  // namespace selvantar
