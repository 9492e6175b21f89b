#include "sales/cetak_jual.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "platform/report/format.h"

namespace selvantar::cetak_jual {

namespace lp = platform::laporan;

QString layoutRetur() { return QStringLiteral("rjualreport"); }

bool cetakHarga(const QSqlDatabase& db)
{
    const std::optional<QString> nilai = pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga"));
    return !nilai || nilai->compare(QStringLiteral("n"), Qt::CaseInsensitive) != 0;
}

lp::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const QString& labelBiaya,
                       const QString& labelPpn)
{
    // A customer whose row is gone still prints, with an empty address.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT hrjual.nomor, hrjual.tanggal, hrjual.no_trans, hrjual.pelanggan, hrjual.keterangan, "
                       "hrjual.total AS htotal, hrjual.biaya_kirim, hrjual.totals, hrjual.ppn, drjual.kode, drjual.nama, "
                       "drjual.jumlah, drjual.satuan, drjual.harga, drjual.total, pelanggan.alamat, pelanggan.telepon, "
                       "pelanggan.fax FROM (drjual INNER JOIN hrjual ON drjual.nomor = hrjual.nomor) "
                       "LEFT JOIN pelanggan ON hrjual.kode_pelanggan = pelanggan.kode WHERE hrjual.nomor = ? "
                       "ORDER BY drjual.ID IS NULL, drjual.ID, drjual.rowid"),
        {nomor});
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    if (data.jumlahBaris() == 0)
        throw GalatData(QStringLiteral("Transaksi %1 tidak ditemukan.").arg(nomor));
    const auto nilai = [&data](const char* kolom) { return data.nilai(0, QString::fromLatin1(kolom)); };
    const auto uang = [&nilai](const char* kolom) { return angka::standar(nilai(kolom).toDouble()); };
    const data_perusahaan::Data usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    lp::Laporan r = lp::Laporan::muat(layoutRetur());
    r.setTeks({{QStringLiteral("Label2"), nilai("nomor").toString()},
               {QStringLiteral("Label4"), lp::format(nilai("tanggal"), QStringLiteral("Short Date"))},
               {QStringLiteral("Label6"), nilai("no_trans").toString()},
               {QStringLiteral("Label8"), nilai("pelanggan").toString()},
               {QStringLiteral("Label31"), nilai("alamat").toString()},
               {QStringLiteral("Label10"), nilai("telepon").toString()},
               {QStringLiteral("Label25"), nilai("fax").toString()},
               {QStringLiteral("Label34"), nilai("keterangan").toString()},
               {QStringLiteral("Label26"), usaha.nama},
               {QStringLiteral("Label27"), usaha.alamat},
               {QStringLiteral("Label17"), uang("htotal")},
               {QStringLiteral("Label13"), uang("biaya_kirim")},
               {QStringLiteral("Label32"), uang("ppn")},
               {QStringLiteral("Label14"), uang("totals")},
               {QStringLiteral("Label12"), labelBiaya},
               {QStringLiteral("Label16"), labelPpn}});
    if (!cetakHarga(db)) {
        for (const char* nama : {"Label22", "Label23", "Text5", "Text6"})
            r.setTampil(QString::fromLatin1(nama), false);
    }
    r.setData(std::move(data));
    return r;
}

}  // namespace selvantar::cetak_jual
