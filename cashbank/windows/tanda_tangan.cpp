#include "cashbank/windows/tanda_tangan.h"

#include "core/perusahaan.h"

namespace selvantar {

void isiTandaTangan(platform::laporan::Laporan& laporan, const QSqlDatabase& db)
{
    // The company name is each layout's own business: only the signature labels are set.
    QMap<QString, QString> teks = data_perusahaan::teksLabel(db, QStringLiteral("-"));
    teks.remove(QStringLiteral("-"));
    laporan.setTeks(teks);
}

}  // namespace selvantar
