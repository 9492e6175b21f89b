/*
 * Catches a refusal inside the action, so the outer wrapper sees a normal return, and shows the
 * refusal's text once that wrapper has finished.
 */
#include "receivables/windows/simpan_atau.h"

#include "core/dokumen.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

bool jalankanSimpanAtauDitolak(QWidget* induk, const std::function<void()>& aksi, const QString& pesanGagal)
{
    QString alasan;
    const bool selesai = ui::jalankanSimpanAtau(
        induk,
        [&] {
            try {
                aksi();
            } catch (const dokumen::Ditolak& d) {
                // The save has rolled back on the way out of `aksi`.
                alasan = d.pesan();
            }
        },
        pesanGagal);
    // After a refusal `selesai` is ignored, since the wrapper saw the action return normally.
    if (alasan.isEmpty())
        return selesai;
    ui::pesan(induk, alasan, QStringLiteral("Pesan"));
    return false;
}

}  // namespace selvantar
