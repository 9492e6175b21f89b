/*
 * Sets up the shared single-item chooser for payables by handing its base template the side, the
 * window's names, its settings and message, and the caller's receiver.
 */
#include "receivables/windows/Dhutang.h"

#include <utility>

namespace selvantar {

Dhutang::Dhutang(const QSqlDatabase& db, const QString& kodePemasok, double sisaRetur, Penerima penerima, QWidget* induk)
    : PemilihPosTunggal(db,
                        {pos_terbuka::Sisi::Hutang, QStringLiteral("Dhutang"), QStringLiteral("Daftar Hutang"), 1300, 1200, true,
                         pos_terbuka::pesanItemKecil(pos_terbuka::Sisi::Hutang)},
                        kodePemasok, sisaRetur, std::move(penerima), induk)
{
}

}  // namespace selvantar
