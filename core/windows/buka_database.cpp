#include "core/windows/buka_database.h"

#include <QCoreApplication>

#include "core/database.h"
#include "core/lokasi.h"
#include "core/skema.h"
#include "ui/pesan.h"

namespace selvantar {

bool buka_database(QWidget* induk)
{
    const database::PilihanDatabase pilihan = database::buka(lokasi::folderProgram());
    const QString judul = QCoreApplication::applicationName();
    if (pilihan.pakaiContoh)
        ui::pesan(induk, QStringLiteral("Database / file Lokasi.txt tidak di temukan, Anda memakai data contoh"),
                  judul, ui::Ikon::Informasi);
    if (pilihan.path.isEmpty()) {
        ui::pesan(induk, QStringLiteral("Database contoh tidak ditemukan "), judul, ui::Ikon::Kritis);
        return false;
    }
    // Repeats an older file holds: one message for all of them.
    if (!pilihan.catatan.isEmpty())
        ui::pesan(induk, skema::pesanDataGanda(pilihan.catatan), judul, ui::Ikon::Peringatan);
    return true;
}

}  // namespace selvantar
