// The previous release (commit 1fd15c2) on the oldest version's file: it opens it, which brings
// it up to its own schema, and writes what a shop writes with it. Run by tulis.sh; arguments: the
// company file and the month, "februari" (the first days after its upgrade) or "maret" (after a
// later version has opened the file on another computer): each a purchase with VAT typed on the
// taxed goods beside a NON-BKP item, and a till day with VAT on top.
#include <QCoreApplication>

#include "penulis.h"

using namespace penulis;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        gagal(QStringLiteral("pakai: februari <file.db> februari|maret"));
    const bool maret = QString::fromLocal8Bit(argv[2]) == QLatin1String("maret");
    const int bulan = maret ? 3 : 2;
    saat(QDate(2026, bulan, 2));
    const QSqlDatabase db = buka(QString::fromLocal8Bit(argv[1]));

    langkah("pembelian BKP + NON-BKP", [&] {
        beli(db, QDate(2026, bulan, 3), QStringLiteral("S001"),
             {{QStringLiteral("B001"), 10, QStringLiteral("PCS"), 14000}, {QStringLiteral("B003"), 5, QStringLiteral("PCS"), 5000}},
             15400, true);
    });
    langkah("hari kasir", [&] {
        const QDate hari(2026, bulan, 5);
        jualTill(db, QStringLiteral("KA-26%1-0001").arg(hari.toString(QStringLiteral("MMdd"))), hari,
                 QStringLiteral("10:00:00"), {{QStringLiteral("B001"), 1, QStringLiteral("PCS"), 16000, 1760}});
        saat(hari, QTime(17, 0));
        imporHariTill(db, hari);
    });
    database::tutup(QStringLiteral("penulis"));
    return 0;
}
