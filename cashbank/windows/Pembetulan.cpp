/*
 * Offers two repairs of the bank tables, each button handing a different repair function to one
 * shared routine that runs it as a save under the user's id.
 */
#include "cashbank/windows/Pembetulan.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "cashbank/pembetulan.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Pembetulan::Pembetulan(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("Pembetulan"));
    setWindowTitle(QStringLiteral("Membetulkan Tabel Bank"));
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("PROSES 1"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("PROSES 2"), this);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Command1);
    tata->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] { proses(&kasbank::betulkanKepalaBank); });
    connect(Command2, &QPushButton::clicked, this, [this] { proses(&kasbank::betulkanBarisBank); });
}

// The repair runs inside the save, so its changes are committed together or not at all. Its int
// result is dropped, so "sudah" tells only that the save succeeded, even when the repair found
// nothing to change.
void Pembetulan::proses(int (*betulkan)(Simpanan&))
{
    // The lock warning or the failure is said by the save; "sudah" only after the commit.
    if (ui::jalankanSimpan(
            this, db_, userId_, [betulkan](Simpanan& s) { betulkan(s); }, QString()))
        ui::pesan(this, QStringLiteral("sudah"), ui::judulBawaan());
}

}  // namespace selvantar
