/*
 * Sets or changes a customer's password. buka first asks whether the customer has one and arranges
 * the window to suit: without one, the new password can be saved at once; with one, Enter in the
 * old-password box runs periksaLama, which unlocks the new box and the save button when it
 * matches. The enabled state of Text2 is the record that this step is done, and simpan relies on
 * it. A successful save closes the window, which then deletes itself.
 */
#include "masterdata/windows/PasKasir.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "masterdata/pelanggan.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// Used for the old and the new password alike. The two need the same length limit, or a password
// accepted as new could not be typed in full as the old one later.
QLineEdit* kotakSandi(const QString& nama, QWidget* induk)
{
    QLineEdit* k = ui::kotak(nama, induk);
    k->setEchoMode(QLineEdit::Password);
    k->setMaxLength(15);
    return k;
}

}  // namespace

// The returned pointer is valid until the window closes, since closing deletes it; null means the
// lookup failed and was reported.
PasKasir* PasKasir::buka(QWidget* induk, const QSqlDatabase& db, const QString& userId, const QString& kode,
                         const QString& nama)
{
    bool ada = false;
    // Asked before the window is created, so a failed read leaves nothing to clean up.
    if (!ui::jalankanAtauLapor(induk, [&] { ada = pelanggan::punyaSandi(db, kode); }))
        return nullptr;
    auto* w = new PasKasir(db, userId, induk);
    // A widget with a parent would otherwise be drawn inside it; the dialog flag makes it a window
    // of its own.
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->Text3->setText(kode);
    w->Text4->setText(nama);
    // The constructor leaves Text2 enabled and the save button off, so each branch changes just
    // what differs: a customer with a password gets Text2 locked, one without gets the button
    // switched on.
    if (ada) {
        w->Text2->setEnabled(false);
    } else {
        w->Label3->hide();
        w->Text1->hide();
        w->cmdsimpan->setEnabled(true);
    }
    w->show();
    (ada ? w->Text1 : w->Text2)->setFocus();
    return w;
}

PasKasir::PasKasir(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("PasKasir"));
    setWindowTitle(QStringLiteral("Password Pelanggan"));

    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text3->setFocusPolicy(Qt::ClickFocus);
    Text4->setFocusPolicy(Qt::ClickFocus);
    Label3 = ui::label(QStringLiteral("Password Lama :"), this, QStringLiteral("Label3"));
    Text1 = kotakSandi(QStringLiteral("Text1"), this);
    Text2 = kotakSandi(QStringLiteral("Text2"), this);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdsimpan->setEnabled(false);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* isian = new QGridLayout;
    isian->addWidget(ui::label(QStringLiteral("Kode   :"), this), 0, 0);
    isian->addWidget(Text3, 0, 1);
    isian->addWidget(ui::label(QStringLiteral("Nama  :"), this), 1, 0);
    isian->addWidget(Text4, 1, 1);
    isian->addWidget(Label3, 2, 0);
    isian->addWidget(Text1, 2, 1);
    isian->addWidget(ui::label(QStringLiteral("Password Baru  :"), this), 3, 0);
    isian->addWidget(Text2, 3, 1);
    isian->setColumnStretch(1, 1);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch(1);
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(tombol);
    resize(360, 180);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, cmdsimpan);
    setTabOrder(cmdsimpan, cmdkeluar);
    // Enter in the old password checks it; in the new one it moves on.
    ui::pasangEnterSebagaiTab(this, {Text1});
    ui::batasiIsian(this);
    // The filter catches Enter here for the check, which is why Text1 is passed to the
    // Enter-as-Tab setup as an exception.
    Text1->installEventFilter(this);
    connect(cmdsimpan, &QPushButton::clicked, this, &PasKasir::simpan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

// A failed read and a wrong password both leave the new box and the save button as they were, so
// the user can try again.
void PasKasir::periksaLama()
{
    bool cocok = false;
    if (!ui::jalankanAtauLapor(this, [&] { cocok = pelanggan::sandiCocok(db_, Text3->text(), Text1->text()); }))
        return;
    if (!cocok) {
        ui::pesan(this, QStringLiteral(" Password salah... "), ui::judulBawaan());
        return;
    }
    cmdsimpan->setEnabled(true);
    Text2->setEnabled(true);
    Text2->setFocus();
}

// A locked Text2 means the old password has not been accepted yet, so the user is sent back to it
// before any question is asked.
void PasKasir::simpan()
{
    if (!Text2->isEnabled()) {
        ui::pesan(this, QStringLiteral(" Masukkan Password lama terlebih dahulu ... "),
                  ui::judulBawaan());
        Text1->setFocus();
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral("Yakin ingin mengganti password dengan yang baru ?"),
                        QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
        return;
    const QString kode = Text3->text();
    // Read from the hidden box when the customer had no password, which gives an empty text.
    const QString lama = Text1->text();
    const QString baru = Text2->text();
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { pelanggan::gantiSandi(s, kode, lama, baru); },
                            QString()))
        return;
    ui::pesan(this, QStringLiteral(" Password baru sudah disimpan... "), ui::judulBawaan());
    close();
}

// Enter is consumed whatever the check finds; on a match periksaLama has already moved the focus
// itself.
bool PasKasir::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Text1 && kendali::tombolEnter(event)) {
        periksaLama();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
