/*
 * Sets up the shared single-item chooser for receivables; all behaviour beyond these settings
 * comes from the base, which also takes over the receiver by move.
 */
#include "receivables/windows/Dpiutang.h"

#include <utility>

namespace selvantar {

Dpiutang::Dpiutang(const QSqlDatabase& db, const QString& kodePelanggan, double sisaRetur, Penerima penerima, QWidget* induk)
    : PemilihPosTunggal(db,
                        {pos_terbuka::Sisi::Piutang, QStringLiteral("Dpiutang"), QStringLiteral("Daftar Piutang"), 1600, 2000, false,
                         pos_terbuka::pesanItemKecil(pos_terbuka::Sisi::Piutang)},
                        kodePelanggan, sisaRetur, std::move(penerima), induk)
{
}

}  // namespace selvantar
