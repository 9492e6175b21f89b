/*
 * Warns that starting new company data sets the active data aside, and opens the `databasebaru`
 * window only if the user agrees.
 */
#include "shell/windows/Form1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/pembuka.h"
#include "ui/kontrol.h"

namespace selvantar {

// `Qt::Dialog` makes this plain widget a window of its own even with a parent. It returns no
// result to its opener; the answer takes effect in the button handlers.
Form1::Form1(QWidget* induk) : QWidget(induk, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pesan"));

    auto* teks = ui::label(QStringLiteral("Jika Anda ingin membuat data perusahaan baru, maka data aktif saat ini tidak "
                                          "akan digunakan lagi.  Anda harus memulai pengisian data dari awal. Apakah "
                                          "Anda ingin melanjutkan ?"),
                           this);
    teks->setWordWrap(true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Ya"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Tidak "), this);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    tombol->addStretch();
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(teks);
    tata->addLayout(tombol);
    // Only the width is fixed; the wrapped text decides the height.
    setFixedWidth(400);

    connect(Command1, &QPushButton::clicked, this, [this] {
        // Opened while this window still exists, since it is passed along as the opener; closing
        // comes after.
        bukaDari(this, QStringLiteral("databasebaru"));
        close();
    });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace selvantar
