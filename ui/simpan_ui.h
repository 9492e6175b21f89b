#pragma once
// How a window runs a save and tells the user: the lock warning, the reason of a refusal or
// failure, or the success message.
#include <functional>
#include <QString>

class QWidget;

namespace selvantar::ui {

// Runs `aksi` (which uses a Simpanan); true when it completed. On KunciTerpakai shows the
// four-line warning (title "Pesan"); on a refusal or failure shows its reason, prefixed by
// `pesanGagal` when given; on success shows `pesanSukses` unless it is empty.
bool jalankanSimpan(QWidget* induk, const std::function<void()>& aksi,
                    const QString& pesanSukses = QStringLiteral("Data sudah disimpan !"),
                    const QString& pesanGagal = {});

}  // namespace selvantar::ui
