/*
 * Lists the assembling groups that are switched off and switches the current row's group on again.
 * The grid, its loading and the lookup of the chosen `ID` come from the grup_assembling helpers,
 * so this list behaves like the active one. After a successful switch both lists are read again,
 * which moves the group from this one to the other.
 */
#include "stock/windows/groupAssTA.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "masterdata/windows/kendali.h"
#include "stock/windows/dassembling.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar {

groupAssTA::groupAssTA(const QSqlDatabase& db, QString userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(std::move(userId))
{
    setObjectName(QStringLiteral("groupAssTA"));
    setWindowTitle(QStringLiteral("Group Assembling Tidak Aktif"));
    flexgrid = grup_assembling::grid(5940, this);
    // Two picture buttons: switch on, close.
    cmdaktif = ui::tombol(QStringLiteral("cmdaktif"), QString(), this);
    cmdaktif->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // The buttons have no caption, so the tooltips are where their meaning is put in words.
    cmdaktif->setToolTip(QStringLiteral("Aktifkan"));
    cmdtutup = ui::tombol(QStringLiteral("cmdtutup"), QString(), this);
    cmdtutup->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdtutup->setToolTip(QStringLiteral("Keluar"));

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(cmdaktif);
    tombol->addWidget(cmdtutup);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("Daftar Group Assembling Tidak Aktif"), this));
    tata->addWidget(flexgrid, 1);
    tata->addLayout(tombol);
    resize(560, 460);

    connect(cmdaktif, &QPushButton::clicked, this, &groupAssTA::aktifkan);
    connect(cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
}

// `false` asks for the inactive groups; dassembling passes `true` to the same helper.
void groupAssTA::isi_data() { grup_assembling::isi(flexgrid, db_, false); }

void groupAssTA::aktifkan()
{
    const QString judul = ui::judulBawaan();
    try {
        const qint64 id = grup_assembling::idTerpilih(flexgrid);
        // Thrown so that having no current row ends in the handler below, with the same message as
        // a failed switch.
        if (id == 0)
            throw GalatData(QStringLiteral("Tidak ada data !"));
        assembling::aktifkanGrup(db_, userId_, id);
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral("Tidak ada data !"), judul);
        return;
    }
    // The lists are refreshed before the message, so they already show the change while the user
    // reads it.
    grup_assembling::segarkanDaftar();
    ui::pesan(this, QStringLiteral("Data berhasil diaktifkan !"), judul);
}

}  // namespace selvantar
