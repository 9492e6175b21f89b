#pragma once
// The saves of the term and due-date editors report any failure with one fixed text; a refusal
// met under the save lock (the item was settled or deleted by another user since the list was
// read) says instead what changed.
#include <functional>
#include <QString>

class QWidget;

namespace selvantar {

// Runs `aksi` (which uses a Simpanan) like ui::jalankanSimpanAtau, but shows the text of a
// dokumen::Ditolak (title "Pesan") instead of `pesanGagal`. True when the save completed.
bool jalankanSimpanAtauDitolak(QWidget* induk, const std::function<void()>& aksi, const QString& pesanGagal);

}  // namespace selvantar
