/*
 * Shows a static welcome page with a single button. "OK" opens the window registered as SETUP1 and
 * then closes this one; nothing is read or stored here.
 */
#include "shell/windows/SETUP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pembuka.h"
#include "ui/kontrol.h"

namespace selvantar {

SETUP::SETUP(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("SETUP"));
    setWindowTitle(QStringLiteral("Selamat Datang"));

    auto* halo = ui::label(QStringLiteral("Hallo..."), this);
    // Works on a copy of the label's font, since a widget's font changes only through setFont. The
    // same bold copy then serves the second line.
    QFont tebal = halo->font();
    tebal.setBold(true);
    halo->setFont(tebal);
    auto* sambutan = ui::label(QStringLiteral("Selamat datang di program Selvantar Duduvivazu "), this);
    sambutan->setFont(tebal);
    auto* panduan = ui::label(
        QStringLiteral("Tampilan berikut akan memandu Anda untuk melakukan setup awal sebelum memulai penggunaan "
                       "program ini. Anda dapat mengisinya satu persatu, atau bisa juga Anda mengisinya nanti di "
                       "menu Setup"),
        this);
    panduan->setWordWrap(true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("OK"), this);

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(halo);
    tata->addWidget(sambutan);
    tata->addWidget(panduan);
    tata->addStretch();
    tata->addLayout(tombol);
    setMinimumWidth(420);

    // The page has one thing to do: Enter does it at once.
    Command1->setFocus();

    // The next page is opened first because this widget is passed along as the place it is opened
    // from; closing comes after that call returns.
    connect(Command1, &QPushButton::clicked, this, [this] {
        bukaDari(this, QStringLiteral("SETUP1"));
        close();
    });
}

}  // namespace selvantar
