/*
 * Puts together the add-user form shared by two user groups, and its accounting variant. The base
 * constructor lays out boxes, rights and buttons but leaves `Command2` blank, for the derived
 * constructor to label and connect. "Simpan" gathers the input into one value and runs the insert
 * through isianuser::simpan; success closes the window, and a refusal goes to tolak(), which shows
 * the text and moves the focus. The event filter reaches the same tolak() earlier, when a
 * forbidden id is left behind.
 */
#include "shell/windows/frmtambah.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/hak.h"
#include "core/sesi.h"
#include "shell/windows/isian_user.h"
#include "shell/windows/kotak_hak.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar {
namespace {

QPushButton* tombol(QWidget* induk, const char* nama, const QString& judul)
{
    auto* b = new QPushButton(judul, induk);
    b->setObjectName(QString::fromLatin1(nama));
    return b;
}

}  // namespace

// `sesi` is read here once, for the user id, which is kept as a copy, so the window does not need
// the session object afterwards.
TambahUser::TambahUser(const QSqlDatabase& db, const Sesi& sesi, pengguna::Kelompok kelompok, const QString& judul,
                       QWidget* induk)
    : QWidget(induk), db_(db), userIdSesi_(sesi.userId), kelompok_(kelompok)
{
    setWindowTitle(judul);

    txtuser = isianuser::kotak(this, "txtuser", 20, false);
    txtid = isianuser::kotak(this, "txtid", 2, false);
    baru1 = isianuser::kotak(this, "baru1", 12, true);
    baru2 = isianuser::kotak(this, "baru2", 12, true);
    auto* isian = new QFormLayout;
    isian->addRow(QStringLiteral("Nama User"), txtuser);
    isian->addRow(QStringLiteral("User ID"), txtid);
    isian->addRow(QStringLiteral("Password "), baru1);
    isian->addRow(QStringLiteral("Ulangi Password"), baru2);
    txtid->setMaximumWidth(60);

    QWidget* hak = kotakhak::buat(this, kelompok, false, Check1);

    // "Simpan" first in the Tab and Enter order after the rights, before the button left of it.
    Command1 = tombol(this, "Command1", QStringLiteral("Simpan"));
    Command2 = tombol(this, "Command2", QString());
    Command3 = tombol(this, "Command3", QStringLiteral("Keluar"));
    barisTombol_ = new QHBoxLayout;
    barisTombol_->addWidget(Command2);
    barisTombol_->addStretch();
    barisTombol_->addWidget(Command1);
    barisTombol_->addWidget(Command3);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addWidget(hak, 1);
    tata->addLayout(barisTombol_);

    ui::pasangEnterSebagaiTab(this, {baru2});

    ui::batasiIsian(this);
    txtid->installEventFilter(this);
    isianuser::pasangUlangi(baru1, baru2);
    connect(Command1, &QPushButton::clicked, this, &TambahUser::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    // Comes last, when the boxes are as the user first sees them, so an untouched form has nothing
    // to ask about on closing.
    tercatat_.catat();
}

bool TambahUser::eventFilter(QObject* objek, QEvent* event)
{
    // Leaving the id box with the refused id empties it and keeps the focus there.
    // Switching to another window is not leaving the box.
    if (objek == txtid && event->type() == QEvent::FocusOut) {
        // The cast holds because Qt delivers FocusOut as a QFocusEvent. A context menu opened on
        // the box arrives with PopupFocusReason, so using it does not trigger the check.
        const Qt::FocusReason sebab = static_cast<QFocusEvent*>(event)->reason();
        if (sebab != Qt::ActiveWindowFocusReason && sebab != Qt::PopupFocusReason &&
            pengguna::idTerlarang(kelompok_, txtid->text()))
            tolak(pengguna::Alasan::IdTerlarang);
    }
    return QWidget::eventFilter(objek, event);
}

void TambahUser::Command1_Click()
{
    const pengguna::Baru baru{kelompok_, txtuser->text(), txtid->text(), baru1->text(), baru2->text(),
                              hak::tulis(kotakhak::nilai(Check1))};
    std::optional<pengguna::Alasan> alasan;
    // Three outcomes: saved, refused with a reason, or failed without one. In the last case
    // neither branch runs and the window stays open with its input.
    if (isianuser::simpan(this, [&] { pengguna::tambah(db_, userIdSesi_, baru); }, alasan)) {
        // Must precede close(), or the closing question would come up for a user that has just
        // been added.
        tercatat_.catat();
        close();
    } else if (alasan)
        tolak(*alasan);
}

void TambahUser::tolak(pengguna::Alasan alasan)
{
    using pengguna::Alasan;
    const QString teks = pengguna::teks(alasan);
    switch (alasan) {
    case Alasan::DataKosong:
        ui::bunyi();
        ui::pesan(this, teks, QStringLiteral("Pesan"), ui::Ikon::Informasi);
        txtuser->setFocus();
        break;
    case Alasan::IdTerlarang:
        ui::pesan(this, teks, ui::judulBawaan());
        txtid->clear();
        txtid->setFocus();
        break;
    case Alasan::NamaTerpakai:
        ui::pesan(this, teks);
        txtuser->setFocus();
        break;
    case Alasan::IdTerpakai:
        ui::pesan(this, teks);
        txtid->setFocus();
        break;
    default:  // the password and its repetition
        ui::pesan(this, teks);
        baru1->clear();
        baru2->clear();
        baru1->setFocus();
        break;
    }
}

frmtambah::frmtambah(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : TambahUser(db, sesi, pengguna::Kelompok::Akuntansi, QStringLiteral("Tambah User"), induk)
{
    setObjectName(QStringLiteral("frmtambah"));
    Command4 = tombol(this, "Command4", QStringLiteral("Tidak bisa semua"));
    // The row holds `Command2` at 0, the stretch at 1, `Command1` at 2 and `Command3` at 3;
    // inserting at 1 puts this button beside `Command2` and pushes the stretch to 2.
    barisTombol_->insertWidget(1, Command4);
    Command4->hide();
    Command2->setText(QStringLiteral("Bisa Semua"));
    connect(Command2, &QPushButton::clicked, this, &frmtambah::toggle);
    connect(Command4, &QPushButton::clicked, this, [this] {
        toggle();
        Command4->hide();
    });
}

// One button ticks every box and then offers to clear them, and back.
void frmtambah::toggle()
{
    // The caption is the state: boxes ticked by hand are not looked at. This literal must match
    // the captions set in the constructor and below to the letter, since the comparison is
    // case-sensitive.
    if (Command2->text() == QLatin1String("Bisa Semua")) {
        kotakhak::centangSemua(Check1, true);
        Command4->show();
        Command2->setText(QStringLiteral("Tidak Bisa Semua"));
    } else {
        kotakhak::centangSemua(Check1, false);
        Command2->setText(QStringLiteral("Bisa Semua"));
    }
}

}  // namespace selvantar
