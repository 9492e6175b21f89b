/*
 * Lets the user release the save lock and leave a reason with it. The constructor builds the
 * window and enables the buttons according to the lock's state; the reason box and the button that
 * opens it take turns being visible. A click on Command1 runs reset(), which passes the user id
 * and the current text to resetKunci() and closes the window on success.
 */
#include "shell/windows/multiuser.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar {
namespace {
QLabel* keterangan(const QString& teks, QWidget* induk)
{
    auto* l = new QLabel(teks, induk);
    l->setWordWrap(true);
    return l;
}
}  // namespace

// Copies just the user id from the session, so the window keeps no reference to it.
multiuser::multiuser(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), userId_(sesi.userId)
{
    setObjectName(QStringLiteral("multiuser"));
    setWindowTitle(QStringLiteral("Reset"));

    Command1 = new QPushButton(QStringLiteral("Reset"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("Catatan Reset"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Frame2 = new QGroupBox(QStringLiteral("Catatan Kesalahan"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // The dash is the reason handed over when the user never opens the frame.
    Text1 = new QLineEdit(QStringLiteral("-"), Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command2 = new QPushButton(QStringLiteral("OK"), Frame2);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* bingkai = new QHBoxLayout(Frame2);
    bingkai->addWidget(Text1);
    bingkai->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(keterangan(QStringLiteral("Silahkan pilih tombol ini untuk melakukan RESET, sebaiknya pastikan "
                                              "tidak ada user (lainnya) yang sedang melakukan proses penyimpanan"),
                               this));
    tata->addWidget(Command1);
    tata->addWidget(keterangan(QStringLiteral("Jika Anda harus melakukan proses RESET ini, maka ada kemungkinan "
                                              "terjadi kesalahan pada transaksi yang terjadi sebelumnya, sebaiknya "
                                              "nanti Anda periksa lagi hasil dari transaksi yang terjadi sebelumnya"),
                               this));
    tata->addWidget(Command3);
    tata->addWidget(Frame2);
    // Hidden explicitly, so it stays hidden when the window itself is shown.
    Frame2->hide();

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);

    connect(Command3, &QPushButton::clicked, this, [this] {
        Frame2->show();
        Command3->hide();
    });
    // OK merely folds the frame away. The text stays in Text1, and reset() reads it from there
    // whether or not OK was clicked.
    connect(Command2, &QPushButton::clicked, this, [this] {
        Frame2->hide();
        Command3->show();
    });
    connect(Command1, &QPushButton::clicked, this, &multiuser::reset);

    // Nothing to reset while the lock is free.
    const bool terkunci = !kunciBebas(db_);
    Command1->setEnabled(terkunci);
    Command3->setEnabled(terkunci);
}

void multiuser::reset()
{
    try {
        resetKunci(db_, userId_, Text1->text());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        // The window stays open with the reason still typed in, so the user can try again.
        return;
    }
    close();
}

}  // namespace selvantar
