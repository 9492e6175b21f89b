#include "receivables/windows/Dhutang.h"

#include <utility>

namespace selvantar {

Dhutang::Dhutang(const QSqlDatabase& db, const QString& kodePemasok, double sisaRetur, Penerima penerima, QWidget* induk)
    : PemilihPosTunggal(db,
                        {pos_terbuka::Sisi::Hutang, QStringLiteral("Dhutang"), QStringLiteral("Daftar Hutang"), 1300, 1200, true,
                         QStringLiteral("  Jumlah hutang yang dipilih tidak boleh lebih kecil. \n"
                                        "Jika tidak ada yang lebih besar, hutang akan disimpan \n"
                                        "                      dalam jumlah negatif !")},
                        kodePemasok, sisaRetur, std::move(penerima), induk)
{
}

}  // namespace selvantar
