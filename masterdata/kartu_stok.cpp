#include "masterdata/kartu_stok.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"

namespace selvantar::kartu {
namespace {

QVariant teksAtauNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

qint64 tulisBaris(const QSqlDatabase& db, const Gerak& g, const QString& nama, double sisa)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, "
                       "keluar, harga, sisa, total, nomor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {g.kode, g.tanggal.isValid() ? QVariant(teksTanggal(g.tanggal)) : QVariant(), g.noRef, nama, g.namaP,
         g.satuan, g.waktu, g.masuk, g.keluar, g.harga, sisa, g.total ? QVariant(*g.total) : QVariant(0.0),
         teksAtauNull(g.nomor)});
    return q.lastInsertId().toLongLong();
}

}  // namespace

QString kolomJumlah(Lokasi lokasi)
{
    return lokasi == Lokasi::Gudang ? QStringLiteral("jumlah_akhir") : QStringLiteral("jumlah_etalase");
}

QString teksTanggal(const QDate& tanggal) { return tanggal.toString(QStringLiteral("yyyy-MM-dd")); }

QString teksWaktu(const QTime& waktu) { return waktu.toString(QStringLiteral("HH:mm:ss")); }

Tercatat catatGerak(Simpanan& s, const Gerak& g)
{
    const barang::Barang b = barang::bacaWajib(s.db(), g.kode);
    const double sisa = g.sisa.value_or(b.stokDiTangan() + g.masuk - g.keluar);
    if (g.ubahGudang || g.tambahPenghitung) {
        const double jumlah = g.ubahGudang ? g.masuk - g.keluar : 0.0;
        const double masuk = g.tambahPenghitung ? g.masuk : 0.0;
        const double keluar = g.tambahPenghitung ? g.keluar : 0.0;
        // The column comes from the fixed pair of location columns.
        const QString kolom = kolomJumlah(g.lokasi);
        sql::jalankan(s.db(),
                      QStringLiteral("UPDATE barang SET %1 = COALESCE(%1, 0) + ?, masuk = COALESCE(masuk, 0) + ?, "
                                     "keluar = COALESCE(keluar, 0) + ? WHERE kode = ?")
                          .arg(kolom),
                      {jumlah, masuk, keluar, g.kode});
    }
    const QString nama = g.nama.isEmpty() ? b.nama : g.nama;
    const QString satuan = g.satuan.isEmpty() ? b.nunit : g.satuan;
    Gerak baris = g;
    baris.satuan = satuan;
    return {tulisBaris(s.db(), baris, nama, sisa), sisa};
}

Tercatat catatPembelian(Simpanan& s, const Gerak& g, double nilai)
{
    const Tercatat t = catatGerak(s, g);
    // The cost is averaged over the stock on hand after the line was added.
    const barang::Barang b = barang::bacaWajib(s.db(), g.kode);
    const double hpp = barang::hppRataRata(b.hpp, b.stokDiTangan(), g.masuk, nilai);
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE barang SET jumlah_beli = COALESCE(jumlah_beli, 0) + ?, "
                                 "total_beli = COALESCE(total_beli, 0) + ?, harga_beli = ?, tgl_beli = ?, hpp = ? "
                                 "WHERE kode = ?"),
                  {g.masuk, nilai, g.harga, teksTanggal(g.tanggal), hpp, g.kode});
    return t;
}

bool catatKartu(Simpanan& s, const EditJumlah& e)
{
    if (angka::sama(e.lama, e.baru))
        return false;
    Gerak g;
    g.kode = e.kode;
    g.tanggal = jam::hariIni();
    g.noRef = QStringLiteral("000000");
    g.namaP = (e.lokasi == Lokasi::Gudang ? QStringLiteral("Edit (Gd) by: ") : QStringLiteral("Edit (Et) by: ")) +
              e.namaUser;
    g.satuan = e.satuan;
    g.waktu = teksWaktu(e.waktu);
    if (e.baru > e.lama)
        g.masuk = e.baru - e.lama;
    else
        g.keluar = e.lama - e.baru;
    g.harga = angka::bulat2(e.hpp);  // the cost as the window shows it
    tulisBaris(s.db(), g, e.nama, e.stokSebelum + e.baru - e.lama);
    return true;
}

}  // namespace selvantar::kartu
