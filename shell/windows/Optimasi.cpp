/*
 * Introduces the compression and leads on to it by one of two ways. "Lanjutkan" opens the backup
 * window in its compression mode, while the space bar on "Batal" goes straight to the compression
 * window; either way this window then closes. An ordinary click on "Batal" just closes it.
 */
#include "shell/windows/Optimasi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/Optimasi2.h"
#include "ui/pembuka.h"
#include "ui/kontrol.h"

namespace selvantar {

Optimasi::Optimasi(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("Optimasi"));
    setWindowTitle(QStringLiteral("BackUp / Compress Database"));

    auto* teks = ui::label(
        QStringLiteral("BackUp / Compress Database merupakan suatu proses rekap data yang bertujuan untuk meningkatkan "
                       "kecepatan software. Sebelum memulai proses ini, data-data yang dianggap bermasalah harus "
                       "dibetulkan terlebih dahulu. Proses ini dilakukan dengan cara meng-copy (mem-backup) database "
                       "kemudian menghapus data-data yang tidak diperlukan lagi."),
        this);
    teks->setWordWrap(true);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Lanjutkan"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Batal"), this);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command2);
    tombol->addWidget(Command1);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(teks);
    tata->addLayout(tombol);
    setMinimumWidth(420);

    // The backup window in its compression mode: its own "Simpan" as designed.
    connect(Command2, &QPushButton::clicked, this, [this] {
        // The backup window may already be open with another save button showing, so rancangan()
        // puts back the one that continues to the compression.
        bukaDari(this, QStringLiteral("Optimasi2"), [](QWidget* w) {
            if (auto* backup = qobject_cast<Optimasi2*>(w))
                backup->rancangan();
        });
        close();
    });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    Command1->installEventFilter(this);
}

// The space bar on "Batal" goes to the compression at once, without a backup.
bool Optimasi::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Command1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Acts on the first press alone: a held key repeats, and the repeats would open the window
        // again.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            bukaDari(this, QStringLiteral("Optimasi3"));
            close();
        }
        // Press and release are both swallowed. A push button clicks when the space bar is
        // released, so letting these through would also set off the plain "Batal".
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
