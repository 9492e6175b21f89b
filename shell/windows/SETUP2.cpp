/*
 * Shows a fixed closing message with a short list of optional tasks. Its only action is "OK",
 * which closes the window; it opens nothing further and stores nothing.
 */
#include "shell/windows/SETUP2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kontrol.h"

namespace selvantar {

SETUP2::SETUP2(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("SETUP2"));
    setWindowTitle(QStringLiteral("Setup Awal Selesai"));

    auto* tata = new QVBoxLayout(this);
    auto* selamat = ui::label(
        QStringLiteral("SELAMAT !!!  Proses setup awal sudah selesai. Untuk setup-setup tambahan seperti :"), this);
    selamat->setWordWrap(true);
    tata->addWidget(selamat);
    // Each entry becomes its own label, added in list order. The layout is filled from top to
    // bottom, so the loop must stay between the opening and the closing sentence.
    for (const char* baris : {"- mengisi data bank ", "- mengisi data BG ", "- menambah user / mengatur hak akses"})
        tata->addWidget(ui::label(QString::fromUtf8(baris), this));
    tata->addWidget(ui::label(QStringLiteral("bisa Anda kerjakan sendiri sewaktu - waktu."), this));
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("OK"), this);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tata->addStretch();
    tata->addLayout(tombol);
    setMinimumWidth(380);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace selvantar
