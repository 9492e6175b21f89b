/*
 * Lets a user replace a password, with the attempts spaced by pauses. Command1_Click() first waits
 * out what is left of the typed name's pause, then simpanSekarang() tries the change; success
 * closes the window, and a refusal is sorted by its reason into a message, a retry or another
 * pause. The waits go through tahan(), whose `ditahan_` flag keeps a second click from starting a
 * parallel run.
 */
#include "shell/windows/ganti.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/login.h"
#include "core/pengguna.h"
#include "core/sesi.h"
#include "shell/windows/isian_user.h"
#include "shell/windows/jeda_sandi.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar {

ganti::ganti(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), userIdSesi_(sesi.userId)
{
    setObjectName(QStringLiteral("ganti"));
    setWindowTitle(QStringLiteral("Ubah Password"));

    txtuser = isianuser::kotak(this, "txtuser", 20, false);
    txtPassword = isianuser::kotak(this, "txtPassword", 12, true);
    baru1 = isianuser::kotak(this, "baru1", 12, true);
    baru2 = isianuser::kotak(this, "baru2", 12, true);
    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* isian = new QFormLayout;
    isian->addRow(QStringLiteral("User Name"), txtuser);
    isian->addRow(QStringLiteral("Password Lama"), txtPassword);
    isian->addRow(QStringLiteral("Password Baru"), baru1);
    isian->addRow(QStringLiteral("Ulangi Password Baru"), baru2);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(tombol);

    ui::pasangEnterSebagaiTab(this, {baru2});

    ui::batasiIsian(this);
    isianuser::pasangUlangi(baru1, baru2);
    connect(Command1, &QPushButton::clicked, this, &ganti::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void ganti::Command1_Click()
{
    if (ditahan_)
        return;
    // The name is read before the wait and again in simpanSekarang(); both give the same text
    // because the boxes are greyed in between.
    tahan(login::sisaJeda(db_, txtuser->text()), [this] { simpanSekarang(); });
}

void ganti::simpanSekarang()
{
    using pengguna::Alasan;
    std::optional<Alasan> alasan;
    const bool jadi = isianuser::simpan(
        this,
        [&] {
            pengguna::gantiSandi(db_, userIdSesi_, txtuser->text(), txtPassword->text(), baru1->text(),
                                 baru2->text());
        },
        alasan);
    if (jadi)
        close();
    // No reason is set after a success, nor after a failure that was not a refusal; in the second
    // case the window stays open.
    if (!alasan)
        return;
    const QString teks = pengguna::teks(*alasan);
    switch (*alasan) {
    case Alasan::IsianKosong:
        ui::bunyi();
        ui::pesan(this, teks, QStringLiteral("Pesan"), ui::Ikon::Informasi);
        txtuser->setFocus();
        break;
    case Alasan::SandiBaruBeda:
    case Alasan::SandiBerspasi:
    case Alasan::SandiTakTerbaca:
        ui::pesan(this, teks);
        baru1->clear();
        baru2->clear();
        baru1->setFocus();
        break;
    case Alasan::Menunggu:  // another program is checking this name: wait its turn, then save again
        // No message appears and the input stays; the whole save runs again after the wait, as
        // often as this reason comes back.
        tahan(login::jedaMenunggu(db_, txtuser->text()), [this] { simpanSekarang(); });
        break;
    default:  // an unknown name or a wrong old password: one answer, and the name's pause
        // Started before the message, so that a running pause has already greyed the boxes while
        // the message is up. The focus is set in the continuation because a disabled box cannot
        // take it.
        tahan(login::sisaJeda(db_, txtuser->text()), [this] {
            txtPassword->setFocus();
            txtPassword->selectAll();
        });
        ui::pesan(this, teks);
        break;
    }
}

void ganti::tahan(std::chrono::milliseconds jeda, std::function<void()> lanjut)
{
    ditahan_ = true;
    jedasandi::tahan(this, {txtuser, txtPassword, baru1, baru2, Command1, Command2}, jeda,
                     [this, lanjut = std::move(lanjut)] {
                         // Cleared before `lanjut`, which may itself call tahan() for the next
                         // pause; clearing it afterwards would wipe the flag that pause has just
                         // set.
                         ditahan_ = false;
                         lanjut();
                     });
}

}  // namespace selvantar
