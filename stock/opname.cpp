#include "stock/opname.h"

#include <QSqlError>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang_ubah.h"

namespace selvantar::opname {
namespace {

// The selection's filter; the column comes from this fixed list only, the value is bound.
QString saringan(const Pilihan& p)
{
    static const char* const kolom[] = {"deskripsi_barang", "keterangan1", "keterangan2", "keterangan3"};
    const int i = p.cara == Pilihan::Cara::Perkiraan ? 0 : qBound(1, p.keterangan, 3);
    return QStringLiteral("%1 = ? AND Status = 'Aktif'").arg(QLatin1String(kolom[i]));
}

// The columns each reset writes, per location; the right-hand sides read the row as it was.
QString kolomReset(Lokasi lokasi, Reset cara)
{
    const bool gudang = lokasi == Lokasi::Gudang;
    const QString hitung = gudang ? QStringLiteral("manual") : QStringLiteral("manual_e");
    const QString beda = gudang ? QStringLiteral("beda") : QStringLiteral("beda_e");
    const QString jumlah = gudang ? QStringLiteral("jumlah_akhir") : QStringLiteral("jumlah_etalase");
    const QString mobile = gudang ? QStringLiteral("stock_mobile") : QStringLiteral("stock_mobile_e");
    switch (cara) {
    case Reset::Nol:
        return QStringLiteral("%1 = 0, %2 = 0 - IFNULL(%3, 0)").arg(hitung, beda, jumlah);
    case Reset::Jumlah:
        return QStringLiteral("%1 = IFNULL(%3, 0), %2 = 0").arg(hitung, beda, jumlah);
    case Reset::Mobile:
        return QStringLiteral("%1 = IFNULL(%4, 0), %2 = IFNULL(%4, 0) - IFNULL(%3, 0), %4 = 0")
            .arg(hitung, beda, jumlah, mobile);
    }
    return {};
}

}  // namespace

QStringList daftarGrup(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT deskripsi_barang FROM barang "
                                                   "WHERE deskripsi_barang IS NOT NULL ORDER BY deskripsi_barang"));
    QStringList hasil;
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

int nomorKeterangan(const barang::JudulEtalase& judul, const QString& caption)
{
    if (caption == judul.k1)
        return 1;
    if (caption == judul.k2)
        return 2;
    return 3;
}

QVector<BarisHitung> daftarBarang(const QSqlDatabase& db, const Pilihan& p)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT ID, kode, nama, nunit, jumlah_akhir, jumlah_etalase, manual, manual_e, hpp FROM barang "
                       "WHERE %1 ORDER BY nama")
            .arg(saringan(p)),
        {p.nilai});
    QVector<BarisHitung> hasil;
    while (q.next()) {
        BarisHitung b;
        b.id = q.value(0).toLongLong();
        b.kode = q.value(1).toString();
        b.nama = q.value(2).toString();
        b.nunit = q.value(3).toString();
        b.jumlahAkhir = q.value(4).toDouble();
        b.jumlahEtalase = q.value(5).toDouble();
        b.manual = q.value(6).toDouble();
        b.manualE = q.value(7).toDouble();
        b.hpp = q.value(8).toDouble();
        hasil.append(b);
    }
    return hasil;
}

std::optional<double> bacaHitungan(const QString& teks)
{
    bool ok = false;
    const double nilai = teks.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return nilai;
}

double simpanHitungan(const QSqlDatabase& db, const QString& kode, Lokasi lokasi, const QString& teks)
{
    const std::optional<double> hitungan = bacaHitungan(teks);
    if (!hitungan)
        throw GalatData(QStringLiteral("Jumlah hitungan harus angka."));
    const QString perintah =
        lokasi == Lokasi::Gudang
            ? QStringLiteral("UPDATE barang SET manual = ?, beda = ? - IFNULL(jumlah_akhir, 0) WHERE kode = ?")
            : QStringLiteral("UPDATE barang SET manual_e = ?, beda_e = ? - IFNULL(jumlah_etalase, 0) WHERE kode = ?");
    if (sql::jumlahBerubah(db, perintah, {*hitungan, *hitungan, kode}) != 1)
        throw GalatData(QStringLiteral("Barang %1 tidak ada.").arg(kode));
    return *hitungan;
}

void samakanHitungan(const QSqlDatabase& db, const QString& kode, Lokasi lokasi)
{
    const QString perintah =
        QStringLiteral("UPDATE barang SET %1 WHERE kode = ?").arg(kolomReset(lokasi, Reset::Jumlah));
    if (sql::jumlahBerubah(db, perintah, {kode}) != 1)
        throw GalatData(QStringLiteral("Barang %1 tidak ada.").arg(kode));
}

int reset(const QSqlDatabase& db, const Pilihan& p, Lokasi lokasi, Reset cara, const Kemajuan& kemajuan)
{
    int semua = 0;
    dalamTransaksi(db, [&] {
        // The items first, in the grid's order, then one update per item, so that the progress can be
        // told.
        QVector<qint64> id;
        const QString perintah = QStringLiteral("SELECT ID FROM barang WHERE %1 ORDER BY nama").arg(saringan(p));
        QSqlQuery daftar = sql::jalankan(db, perintah, {p.nilai});
        while (daftar.next())
            id.append(daftar.value(0).toLongLong());
        daftar.finish();
        semua = int(id.size());
        if (kemajuan)
            kemajuan(0, semua);

        QSqlQuery ubah(db);
        if (!ubah.prepare(QStringLiteral("UPDATE barang SET %1 WHERE ID = ?").arg(kolomReset(lokasi, cara))))
            throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(ubah.lastError().text()));
        for (int i = 0; i < semua; ++i) {
            ubah.bindValue(0, id[i]);
            if (!ubah.exec())
                throw GalatDatabase(QStringLiteral("Perintah database gagal: %1").arg(ubah.lastError().text()));
            if (kemajuan)
                kemajuan(i + 1, semua);
        }
    });
    return semua;
}

}  // namespace selvantar::opname
