/*
 * Shows two buttons, one for receivables and one for payables, and both end in the same check. A
 * click asks the database whether anything falls due today, shows a message if nothing does, and
 * then opens the matching list window by name. A failed query ends the click before either step.
 * The window only reads, and it keeps its own QSqlDatabase handle for the queries.
 */
#include "shell/windows/Reminder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/jam.h"
#include "core/pengingat.h"
#include "ui/pembuka.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// Wraps an existing button and a word-wrapped explanation in a titled group box. The button is
// created with the form as parent; adding it to this layout moves it under the box, so the box
// then owns it.
QGroupBox* bingkai(const QString& judul, QPushButton* tombol, const QString& teks, QWidget* induk)
{
    auto* b = new QGroupBox(judul, induk);
    QLabel* keterangan = ui::label(teks, b);
    keterangan->setWordWrap(true);
    auto* tata = new QVBoxLayout(b);
    tata->addWidget(tombol);
    tata->addWidget(keterangan);
    return b;
}

}  // namespace

Reminder::Reminder(const QSqlDatabase& db, const Sesi&, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("Reminder"));
    setWindowTitle(QStringLiteral("Reminder"));

    QLabel* judul = ui::label(QStringLiteral("Reminder (pengingat)"), this);
    QFont f = judul->font();
    f.setBold(true);
    // Scales the default size, so the heading stays 1.3 times the normal text: 10 pt becomes 13
    // pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);

    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Piutang Yang Harus Ditagih "), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Hutang Yang Harus Dibayar "), this);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addWidget(bingkai(QStringLiteral("Piutang"), Command2,
                            QStringLiteral("Untuk melihat daftar pelanggan yang seharusnya sudah melakukan pembayaran "
                                           "lihat datanya disini"),
                            this));
    tata->addWidget(bingkai(QStringLiteral("Hutang"), Command1,
                            QStringLiteral("Jika Anda ingin mengatur pembayaran hutang Anda, maka Anda dapat melihat "
                                           "jadwal hutang yang jatuh tempo disini"),
                            this));
    tata->addStretch();

    // The flag picks the side: true for receivables, false for payables.
    connect(Command2, &QPushButton::clicked, this, [this] { periksa(true); });
    connect(Command1, &QPushButton::clicked, this, [this] { periksa(false); });
}

// Says when nothing is due today, then opens the due-date list in either case (where the user
// can pick another day).
void Reminder::periksa(bool piutang)
{
    bool ada = false;
    // The query runs inside the wrapper, which gives false on failure. Returning here keeps an
    // unread `ada`, still false, from being announced as "nothing due".
    if (!ui::jalankanAtauLapor(this, [&] {
            ada = pengingat::adaJatuhTempo(db_, piutang ? pengingat::Jenis::Piutang : pengingat::Jenis::Hutang,
                                           jam::hariIni());
        }))
        return;
    if (!ada)
        ui::pesan(this, piutang ? QStringLiteral("Tidak ada piutang yang ditagih hari ini !")
                                : QStringLiteral("Tidak ada hutang yang harus dibayar hari ini !"));

    // The due-date lists belong to a later folder: opened by name, like the main window's menu
    // opens them; nothing opens while none is there.
    bukaDari(this, piutang ? QStringLiteral("Bpiutang2") : QStringLiteral("Bhutang2"));
}

}  // namespace selvantar
