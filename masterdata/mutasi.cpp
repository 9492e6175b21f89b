/*
 * Records transfers of goods between the warehouse and the shelf and moves the two stock figures
 * of each item in opposite directions. tulis converts every line to small units and checks it
 * before the first insert, then writes the header, the lines and the stock changes. The demand and
 * stock functions work on an item the caller has already read and touch no database. daftar,
 * rincian and bacaNota read stored transfers back as headers, as the lines of one transfer, and as
 * joined rows for a note.
 */
#include "masterdata/mutasi.h"

#include <cmath>

#include "core/angka.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/baris_barang.h"

namespace selvantar::mutasi {

QString prefix(Arah arah) { return arah == Arah::GudangKeEtalase ? QStringLiteral("GE") : QStringLiteral("EG"); }

kartu::Lokasi sumber(Arah arah)
{
    return arah == Arah::GudangKeEtalase ? kartu::Lokasi::Gudang : kartu::Lokasi::Etalase;
}

// The total comes from the caller and is not added up here. A transfer without lines passes the
// loop, so it is the zero total that stops it.
void periksa(const Mutasi& m, double total)
{
    if (m.ket.isEmpty() || m.noRef.isEmpty() || angka::sama(total, 0))
        throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
    for (const Baris& b : m.baris)
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
}

void tulis(Simpanan& s, const Mutasi& m)
{
    const QSqlDatabase& db = s.db();
    panjang::periksa({{m.noRef, panjang::pendek}, {m.ket, panjang::lain}});
    for (const Baris& b : m.baris)
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
    // Every line's item as it is now, under the lock, before anything is written: the window
    // checked the source when the line was entered, and another user may have sold the goods
    // since. Goods leaving the warehouse are judged as a sale's are.
    struct Pindah {
        // The code of the item read from the database, which the stock update then uses.
        QString kode;
        double jumlah;  // small units, from the warehouse to the shelf
    };
    QVector<Pindah> pindah;
    barang::AmbilGudang ambil;
    // The sign lets one UPDATE serve both directions. If a line comes to 24 small units, warehouse
    // to shelf stores 24, so jumlah_akhir falls and jumlah_etalase rises by 24; the other way
    // stores -24 and both changes reverse.
    const double arah = m.arah == Arah::GudangKeEtalase ? 1 : -1;
    for (const Baris& b : m.baris) {
        const auto brg = barang::baca(db, b.kode);
        if (!brg)
            throw GalatData(QStringLiteral("Barang %1 tidak ditemukan.").arg(b.kode));
        const double q = barang::keSatuanKecil(*brg, b.satuan, b.jumlah, 0).jumlah;
        // Only goods leaving the warehouse are collected here. They are judged together after the
        // loop, once every line has been read, so a shortage stops the save before any row is
        // written.
        if (m.arah == Arah::GudangKeEtalase)
            ambil.tambah(*brg, q);
        pindah.append({brg->kode, q * arah});
    }
    ambil.periksa(db);

    sql::jalankan(db, QStringLiteral("INSERT INTO hmutasi (nomor, tanggal, no_ref, ket) VALUES (?, ?, ?, ?)"),
                  {m.nomor, kartu::teksTanggal(m.tanggal), m.noRef, m.ket});
    for (const Baris& b : m.baris)
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO dmutasi (nomor, kode, nama, jumlah, satuan, barcode) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"),
                      {m.nomor, b.kode, b.nama, b.jumlah, b.satuan, b.barcode});
    // The source loses what the other location gains; the item's stock on hand stays.
    for (const Pindah& p : pindah)
        sql::jalankan(db,
                      QStringLiteral("UPDATE barang SET jumlah_akhir = jumlah_akhir - ?, "
                                     "jumlah_etalase = jumlah_etalase + ? WHERE kode = ?"),
                      {p.jumlah, p.jumlah, p.kode});
}

namespace {

// Only the large unit is multiplied; any other unit, known or not, leaves the quantity as typed.
// With a conversion of 12, 1.5 large units are 18 small ones.
double permintaanTepat(const barang::Barang& b, const QString& satuan, double jumlah)
{
    return barang::jenisSatuan(b, satuan) == barang::Satuan::Besar ? b.konversi * jumlah : jumlah;
}

}  // namespace

double permintaan(const barang::Barang& b, const QString& satuan, double jumlah)
{
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(permintaanTepat(b, satuan, jumlah));
}

double diminta(const barang::Barang& b, const QString& satuan, double jumlah, Permintaan cara)
{
    return cara == Permintaan::Bulat ? permintaan(b, satuan, jumlah) : permintaanTepat(b, satuan, jumlah);
}

// sudahDiminta must be in small units and is added without rounding. Asking for exactly what is
// there is allowed: with 24 in stock and a conversion of 12, one large unit passes with 12 already
// asked and exceeds with 13. The mode can decide the result: 2.5 small units against a stock of 2
// pass when rounded and exceed when exact.
bool melebihiStok(const barang::Barang& b, kartu::Lokasi lokasi, const QString& satuan, double jumlah,
                  Permintaan cara, double sudahDiminta)
{
    const double ada = lokasi == kartu::Lokasi::Gudang ? b.jumlahAkhir : b.jumlahEtalase;
    return diminta(b, satuan, jumlah, cara) + sudahDiminta > ada;
}

// A unit the conversion does not recognise gives false, so false alone does not prove that the
// stock is enough.
bool kurangDiGudang(const barang::Barang& b, const QString& satuan, double jumlah)
{
    const auto kecil = barang::keSatuanKecil(b, satuan, jumlah, 0);
    return kecil.dikenal && kecil.jumlah > b.jumlahAkhir;
}

QString pesanKurangDiGudang(const QString& nama)
{
    return QStringLiteral("Jumlah stok ") + nama + QStringLiteral(" di gudang tidak mencukupi");
}

QString pertanyaanLanjut() { return QStringLiteral("Apakah Anda ingin melanjutkan dengan item barang berikutnya ?"); }

// A last day of 31 March becomes "before 1 April", which keeps a transfer stored with an afternoon
// time on the 31st.
QVector<Kepala> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai)
{
    // Dates may carry a time of day: everything before the day after the last one counts.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT nomor, tanggal, no_ref, ket FROM hmutasi "
                                               "WHERE tanggal >= ? AND tanggal < ?"),
                                {kartu::teksTanggal(dari), kartu::teksTanggal(sampai.addDays(1))});
    QVector<Kepala> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return hasil;
}

// Sorted by ID like bacaNota, so both give the lines in the same sequence. An unknown number gives
// an empty list.
QVector<Baris> rincian(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, jumlah, satuan, barcode FROM dmutasi WHERE nomor = ? ORDER BY ID"),
        {nomor});
    QVector<Baris> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
                      q.value(4).toString()});
    return hasil;
}

// The subquery yields at most one company row, so the join does not multiply the lines; without a
// company row the lines still come, with its columns null. A transfer that has no lines gives no
// row at all, because the query starts from dmutasi.
QSqlQuery bacaNota(const QSqlDatabase& db, const QString& nomor)
{
    return sql::jalankan(
        db,
        QStringLiteral("SELECT p.nama AS cnama, p.alamat AS calamat, p.telepon AS ctelepon, p.fax AS cfax, "
                       "h.nomor, h.tanggal, h.ket, h.no_ref, d.kode, d.nama, d.jumlah, d.satuan, d.barcode "
                       "FROM dmutasi d INNER JOIN hmutasi h ON d.nomor = h.nomor "
                       "LEFT JOIN (SELECT nama, alamat, telepon, fax FROM perusahaan LIMIT 1) p "
                       "WHERE h.nomor = ? ORDER BY d.ID"),
        {nomor});
}

}  // namespace selvantar::mutasi
