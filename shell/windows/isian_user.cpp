/*
 * Makes the entry boxes, compares a repeated password on Enter, and turns a refused save into a
 * returned reason.
 */
#include "shell/windows/isian_user.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar::isianuser {

QLineEdit* kotak(QWidget* induk, const char* nama, int panjang, bool sandi)
{
    auto* e = new QLineEdit(induk);
    e->setObjectName(QString::fromLatin1(nama));
    e->setMaxLength(panjang);
    if (sandi)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

void pasangUlangi(QLineEdit* sandiBaru, QLineEdit* ulangi)
{
    QObject::connect(ulangi, &QLineEdit::returnPressed, ulangi, [sandiBaru, ulangi] {
        if (sandiBaru->text() != ulangi->text()) {
            ui::pesan(ulangi->window(), QStringLiteral("Harus sama dengan password sebelumnya !"));
            ulangi->clear();
            ulangi->setFocus();
            return;
        }
        // A made-up Tab key press lets Qt pick the next box in the tab order; sendEvent() handles
        // it before returning, so the event can live on the stack.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(ulangi, &tab);
    });
}

bool simpan(QWidget* jendela, const std::function<void()>& aksi, std::optional<pengguna::Alasan>& alasan)
{
    alasan.reset();
    const bool jadi = ui::jalankanSimpan(
        jendela,
        [&] {
            try {
                aksi();
            } catch (const pengguna::Ditolak& d) {
                alasan = d.alasan();
            }
        },
        QString());
    // The refusal was caught inside the helper's action, so the helper may report success for it;
    // `alasan` has to be checked as well.
    return jadi && !alasan;
}

}  // namespace selvantar::isianuser
