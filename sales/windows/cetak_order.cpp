/*
 * Fills the order slip from one query. The order's own fields are taken from the first row of the
 * result, and all rows become the report's data. The options then decide which down payments are
 * shown, whether the heading changes and whether prices may be hidden, so a first print and a
 * reprint share one layout. An order without rows still gives a report, with the order's own
 * labels left as the layout has them.
 */
#include "sales/windows/cetak_order.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "sales/order_jual.h"
#include "ui/kontrol.h"

namespace selvantar::cetak_order {

namespace lp = platform::laporan;

lp::Laporan laporan(const QSqlDatabase& db, const QString& noSo, const Pilihan& p)
{
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("ojualreport"));
    QSqlQuery q = order_jual::barisCetak(db, noSo);
    r.setData(lp::DataLaporan::dariQuery(q));
    const lp::DataLaporan& d = r.data();
    if (d.jumlahBaris() > 0) {
        // Order fields are read from row 0 only, so these helpers may be called only after the row
        // count has been checked.
        const auto teks = [&](const char* kolom) { return d.nilai(0, QString::fromLatin1(kolom)).toString(); };
        const auto uang = [&](const char* kolom) {
            return angka::standar(d.nilai(0, QString::fromLatin1(kolom)).toDouble());
        };
        // Keeps the date part of a stored timestamp: "2024-03-05T10:20:00" is cut to "2024-03-05"
        // before it is parsed.
        const auto tanggal = [&](const char* kolom) {
            return ui::teksTanggal(QDate::fromString(teks(kolom).left(10), Qt::ISODate));
        };
        r.setTeks({{QStringLiteral("Label26"), teks("no_so")},
                   {QStringLiteral("Label28"), tanggal("tanggal")},
                   {QStringLiteral("Label30"), teks("nama_pelanggan")},
                   {QStringLiteral("Label10"), tanggal("tgl_kirim")},
                   {QStringLiteral("Label2"), teks("keterangan")},
                   {QStringLiteral("Label40"), teks("alamat")},
                   {QStringLiteral("Label32"), teks("telepon")},
                   {QStringLiteral("Label34"), teks("fax")},
                   {QStringLiteral("Label5"), uang("htotal")},
                   {QStringLiteral("Label19"), uang("biaya_kirim")},
                   {QStringLiteral("Label20"), uang("totals")},
                   {QStringLiteral("Label25"), uang("sisa2")}});
        const double totals = d.nilai(0, QStringLiteral("totals")).toDouble();
        const double sisa2 = d.nilai(0, QStringLiteral("sisa2")).toDouble();
        const double uangMuka2 = d.nilai(0, QStringLiteral("uang_muka2")).toDouble();
        if (p.ulang) {
            r.setTeks(QStringLiteral("Label23"), angka::standar(0));
            // With totals 1000 and sisa2 400, the reprint shows 600 as paid.
            r.setTeks(QStringLiteral("Label44"), angka::standar(totals - sisa2));
        } else {
            r.setTeks(QStringLiteral("Label23"), uang("uang_muka2"));
            // With a new payment of 200 and 300 paid before, this shows 500. For a first down
            // payment the label keeps the layout's text.
            if (p.lanjutan)
                r.setTeks(QStringLiteral("Label44"), angka::standar(uangMuka2 + p.terbayar));
        }
    }
    if (!p.ulang && p.lanjutan)
        r.setTeks(QStringLiteral("Label38"), QStringLiteral("Pembayaran Uang Muka"));
    if (!p.labelBiaya.isEmpty())
        r.setTeks(QStringLiteral("Label17"), p.labelBiaya);
    if (p.perusahaan) {
        r.setTeks(QStringLiteral("Label35"), p.perusahaan->nama);
        r.setTeks(QStringLiteral("Label36"), p.perusahaan->alamat);
    }
    if (!p.ulang) {
        // An absent setting reads as empty and prices print; "n" or " N " hides them.
        const QString harga =
            pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga")).value_or(QString()).trimmed();
        if (harga.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
            for (const char* nama : {"Label15", "Label16", "Text5", "Text6"})
                r.setTampil(QString::fromLatin1(nama), false);
    }
    return r;
}

}  // namespace selvantar::cetak_order
