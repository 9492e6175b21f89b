#include "sales/transfer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"

namespace selvantar::transfer {
namespace {

// The rights each side asks. The push is made from the sales window after an invoice; the pull,
// the price list taken over and the pick of a pulled sale serve the purchase window's "Ambil dari
// gudang lain", the sale becoming a purchase of this file.
const std::initializer_list<int> hakKirim = {hak::transaksiJual, hak::fakturJual};
const std::initializer_list<int> hakTerima = {hak::transaksiBeli, hak::fakturBeli};

// The columns each transfer table takes; the same lists read the source and write the target.
const QString kolomKepala = QStringLiteral(
    "nomor, tanggal, keterangan, kode_pelanggan, pelanggan, biaya_kirim, ppn, total, uang_muka, no_ref, cara_bayar, "
    "piutang");
const QString kolomBaris = QStringLiteral("nomor, kode, nama, jumlah, total, sisa, satuan, satuan2, satuan3, harga");
// What a snapshot keeps of an item; the stock and cost columns are left out of a new item.
const QString kolomBarangBaru = QStringLiteral(
    "harga_beli, harga_jual, nama, kode, perkiraan_hpp, deskripsi_hpp, deskripsi_pendapatan, deskripsi_barang, "
    "perkiraan_barang, perkiraan_pendapatan, stok_min, Status, nunit, bunit, konversi, KD_GROUP, kd_dept, barcode, "
    "harga_jual1, harga_jual2, keterangan1, keterangan2, keterangan3, tgl_beli");
const QString kolomStok = QStringLiteral("hpp, jumlah_awal, jumlah_akhir, jumlah_beli, total_beli");
const QString kolomSnapshot = kolomBarangBaru + QStringLiteral(", ") + kolomStok;
const QString kolomHarga = QStringLiteral("kode, nama, barcode, harga_jual, harga_jual1, harga_jual2");

// Placeholders for a column list.
QString tanya(const QString& kolom)
{
    return QStringList(kolom.count(QLatin1Char(',')) + 1, QStringLiteral("?")).join(QStringLiteral(", "));
}

// The chosen path, trimmed; an empty one names no file.
QString dipilih(const QString& path)
{
    const QString p = path.trimmed();
    if (p.isEmpty())
        throw GalatData(pesanHarusDipilih());
    return p;
}

// Progress is reported every so many rows: a repaint per row would cost more than the row.
constexpr int langkahKemajuan = 500;

// Every row `pilih` reads on `dari` written into `ke` by `tulis`, whose placeholders take the
// row's columns in order. The values pass from engine to engine as they are stored: a price list
// holds tens of thousands of rows. Returns how many rows `tulis` changed.
// A row `ambil` turns down (when given) is not written.
int salinBaris(const QSqlDatabase& dari, const QString& pilih, const QVariantList& nilaiPilih, const QSqlDatabase& ke,
               const QString& tulis, const Kemajuan& kemajuan = {}, qint64 total = 0,
               const std::function<bool(sqlite3_stmt*)>& ambil = {})
{
    sql::Pernyataan baca(dari, pilih, nilaiPilih);
    sql::Pernyataan tulisan(sql::mesin(ke), tulis);
    const int kolom = sqlite3_column_count(baca.p());
    qint64 n = 0;
    int berubah = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(baca.p())) == SQLITE_ROW) {
        if (ambil && !ambil(baca.p())) {
            if (kemajuan && ++n % langkahKemajuan == 0)
                kemajuan(n, total);
            continue;
        }
        for (int i = 0; i < kolom; ++i)
            if (sqlite3_bind_value(tulisan.p(), i + 1, sqlite3_column_value(baca.p(), i)) != SQLITE_OK)
                sql::gagalMesin(tulisan.h());
        if (sqlite3_step(tulisan.p()) != SQLITE_DONE)
            sql::gagalMesin(tulisan.h());
        berubah += sqlite3_changes(tulisan.h());
        sqlite3_reset(tulisan.p());
        if (kemajuan && ++n % langkahKemajuan == 0)
            kemajuan(n, total);
    }
    if (rc != SQLITE_DONE)
        sql::gagalMesin(baca.h());
    if (kemajuan)
        kemajuan(n, total);
    return berubah;
}

qint64 hitung(const QSqlDatabase& db, const QString& perintah)
{
    return sql::satuNilai(db, perintah).value_or(0).toLongLong();
}

// The three tables a waiting sale fills, in the order they are copied and deleted.
struct TabelMutasi {
    const char* nama;
    QString kolom;
    QString tambahan;  // fixed columns of the copy here
    QString nilaiTambahan;
};

const TabelMutasi tabelMutasi[] = {
    {"hpenjualan2", kolomKepala, QStringLiteral(", tipe, cek"), QStringLiteral(", 'jl', 'N'")},
    {"dpenjualan2", kolomBaris, QStringLiteral(", jml_kembali"), QStringLiteral(", 0")},
    {"barangmulti", QStringLiteral("nomor, ") + kolomSnapshot, {}, {}},
};

QString pesanSatuanSalah(const QString& kode)
{
    return QStringLiteral("Satuan Salah, Kode : '") + kode + QStringLiteral("'");
}

QString pesanTanpaSnapshot(const QString& kode)
{
    return QStringLiteral("Kode Barang : '") + kode +
           QStringLiteral("' tidak ada di data barang maupun di data transfer, proses dibatalkan.");
}

// The snapshot's units of an item this database lacks; none without a snapshot.
std::optional<barang::Barang> bacaSnapshot(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, nunit, bunit FROM barangmulti WHERE kode = ? ORDER BY rowid LIMIT 1"),
        {kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    barang::Barang b;
    b.kode = q.value(0).toString();
    b.nama = q.value(1).toString();
    b.nunit = q.value(2).toString();
    b.bunit = q.value(3).toString();
    return b;
}

// Why a row of the price list (nama, barcode, harga_jual, harga_jual1, harga_jual2, kode) cannot
// be taken over, in the user's words; empty when it can: a name, and three prices that are
// numbers of 0 or more within the ceiling (a text, NULL, infinite or negative price is refused).
QString alasanHargaDitolak(sqlite3_stmt* baris)
{
    const QString nama = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(baris, 0)));
    if (sqlite3_column_type(baris, 0) == SQLITE_NULL || nama.trimmed().isEmpty())
        return QStringLiteral("nama barang kosong");
    static const char* const judul[] = {"Harga Jual", "Harga Jual 1", "Harga Jual 2"};
    for (int i = 0; i < 3; ++i) {
        const int kolom = 2 + i;
        const int jenis = sqlite3_column_type(baris, kolom);
        const double harga = sqlite3_column_double(baris, kolom);
        if ((jenis != SQLITE_INTEGER && jenis != SQLITE_FLOAT) || !(harga >= 0) || !angka::dalamBatas(harga)) {
            const char* isi = reinterpret_cast<const char*>(sqlite3_column_text(baris, kolom));
            return QStringLiteral("%1 \"%2\" bukan harga yang sah").arg(QLatin1String(judul[i]),
                                                                       isi ? QString::fromUtf8(isi) : QStringLiteral("kosong"));
        }
    }
    return {};
}

}  // namespace

QString pesanHarusDipilih()
{
    return QStringLiteral("Database harus di pilih!");
}
QString pesanSudahDiproses()
{
    return QStringLiteral(" Transaksi ini sudah pernah di proses...");
}
QString pesanBarangLengkap()
{
    return QStringLiteral(" data barang lengkap, siap untuk Proses Transfer");
}

QString pesanBarangBaru(const BarangBaru& b)
{
    return QStringLiteral("Kode Barang baru  : '") + b.kode + QStringLiteral("' : '") + b.nama +
           QStringLiteral("' \nakan ditambahkan di data barang...");
}

DatabaseLain::DatabaseLain(const QSqlDatabase& dipakai, const QString& path)
    : database::FileLain(dipakai, dipilih(path))
{
}

void kirim(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain, const QString& nomor,
           const Kemajuan& kemajuan)
{
    if (!sql::satuNilai(db, QStringLiteral("SELECT 1 FROM hpenjualan WHERE nomor = ?"), {nomor}))
        throw GalatData(QStringLiteral("Transaksi penjualan ") + nomor + QStringLiteral(" tidak ditemukan !"));
    const qint64 jumlahHarga = hitung(db, QStringLiteral("SELECT COUNT(*) FROM barang WHERE Status = 'Aktif'"));

    Simpanan simpan(lain, userId);
    // The user is known only in this file (the other file's user ids are its own people): the
    // push is the sales window's, so it asks that window's rights here, while the other file is
    // held. The other file's user decides what to take, by the pull and the purchase's save.
    periksaHak(db, userId, hakKirim);
    salinBaris(
        db, QStringLiteral("SELECT %1 FROM hpenjualan WHERE nomor = ? ORDER BY rowid LIMIT 1").arg(kolomKepala),
        {nomor}, lain,
        QStringLiteral("INSERT INTO hpenjualan2 (%1, tipe) VALUES (%2, 'jl')").arg(kolomKepala, tanya(kolomKepala)));
    // The lines in entry order, each with its item as it is now, whatever its status.
    salinBaris(
        db, QStringLiteral("SELECT %1 FROM dpenjualan WHERE nomor = ? ORDER BY ID IS NULL, ID, rowid").arg(kolomBaris),
        {nomor}, lain,
        QStringLiteral("INSERT INTO dpenjualan2 (%1, jml_kembali) VALUES (%2, 0)").arg(kolomBaris, tanya(kolomBaris)));
    QStringList kolomB;
    for (const QString& k : kolomSnapshot.split(QStringLiteral(", ")))
        kolomB << QStringLiteral("b.") + k;
    salinBaris(
        db,
        QStringLiteral("SELECT d.nomor, %1 FROM dpenjualan d JOIN barang b ON b.kode = d.kode WHERE d.nomor = ? "
                       "ORDER BY d.ID IS NULL, d.ID, d.rowid")
            .arg(kolomB.join(QStringLiteral(", "))),
        {nomor}, lain,
        QStringLiteral("INSERT INTO barangmulti (nomor, %1) VALUES (?, %2)").arg(kolomSnapshot, tanya(kolomSnapshot)));

    // The price list is this database's, whole.
    sql::jalankan(lain, QStringLiteral("DELETE FROM barangsync"));
    salinBaris(db, QStringLiteral("SELECT %1 FROM barang WHERE Status = 'Aktif' ORDER BY ID").arg(kolomHarga), {}, lain,
               QStringLiteral("INSERT INTO barangsync (%1) VALUES (%2)").arg(kolomHarga, tanya(kolomHarga)), kemajuan,
               jumlahHarga);
    simpan.selesai();
}

int ambil(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain)
{
    // The other file stays locked from the first read to the delete, so what is deleted there is
    // exactly what was copied; a push meanwhile waits for it.
    Simpanan simpanLain(lain, userId);
    const int jumlah = int(hitung(lain, QStringLiteral("SELECT COUNT(*) FROM hpenjualan2")));
    if (jumlah == 0)
        return 0;
    std::vector<qint64> batas;
    for (const TabelMutasi& t : tabelMutasi)
        batas.push_back(
            hitung(lain, QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1").arg(QLatin1String(t.nama))));

    {
        Simpanan simpanSini(db, userId);
        simpanSini.periksaHak(hakTerima);
        for (std::size_t i = 0; i < std::size(tabelMutasi); ++i) {
            const TabelMutasi& t = tabelMutasi[i];
            const QString nama = QLatin1String(t.nama);
            salinBaris(lain, QStringLiteral("SELECT %1 FROM %2 WHERE rowid <= ? ORDER BY rowid").arg(t.kolom, nama),
                       {batas[i]}, db,
                       QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4%5)")
                           .arg(nama, t.kolom, t.tambahan, tanya(t.kolom), t.nilaiTambahan));
        }
        simpanSini.selesai();
    }
    for (std::size_t i = 0; i < std::size(tabelMutasi); ++i)
        sql::jalankan(lain, QStringLiteral("DELETE FROM %1 WHERE rowid <= ?").arg(QLatin1String(tabelMutasi[i].nama)),
                      {batas[i]});
    simpanLain.selesai();
    return jumlah;
}

HasilSinkron sinkronHarga(const QSqlDatabase& db, const QString& userId, const QSqlDatabase& lain,
                          const Kemajuan& kemajuan)
{
    const qint64 jumlah = hitung(lain, QStringLiteral("SELECT COUNT(*) FROM barangsync"));
    Simpanan simpan(db, userId);
    simpan.periksaHak(hakTerima);
    HasilSinkron hasil;
    QSqlQuery adaDiSini = sql::siapkan(db, QStringLiteral("SELECT 1 FROM barang WHERE kode = ?"));
    // The other file is input: a row whose name or prices could not be stored is passed over,
    // named when it would have changed an item here.
    const auto ambil = [&](sqlite3_stmt* baris) {
        const QString alasan = alasanHargaDitolak(baris);
        if (alasan.isEmpty())
            return true;
        const QString kode = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(baris, 5)));
        sql::jalankan(adaDiSini, {kode});
        if (sql::lanjut(adaDiSini))
            hasil.dilewati << QStringLiteral("%1: %2").arg(kode, alasan);
        adaDiSini.finish();
        return false;
    };
    hasil.berubah = salinBaris(
        lain, QStringLiteral("SELECT nama, barcode, harga_jual, harga_jual1, harga_jual2, kode FROM barangsync"), {},
        db,
        QStringLiteral("UPDATE barang SET nama = ?, barcode = ?, harga_jual = ?, harga_jual1 = ?, harga_jual2 = ? "
                       "WHERE kode = ?"),
        kemajuan, jumlah, ambil);
    simpan.selesai();
    return hasil;
}

Penerimaan periksa(const QSqlDatabase& db, const QString& nomor)
{
    const std::optional<QVariant> cek = sql::satuNilai(
        db, QStringLiteral("SELECT IFNULL(cek, '') FROM hpenjualan2 WHERE nomor = ? ORDER BY rowid LIMIT 1"), {nomor});
    const std::optional<daftar_jual::Detail> d = daftar_jual::detail(db, nomor, daftar_jual::Sumber::Mutasi);
    if (!cek || !d)
        throw GalatData(QStringLiteral("Transaksi ") + nomor + QStringLiteral(" tidak ditemukan !"));
    Penerimaan p;
    p.baris = d->baris;
    if (cek->toString().trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) {
        p.sudahDiproses = true;
        return p;
    }
    if (!p.baris.isEmpty() && !sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang LIMIT 1")))
        throw GalatData(QStringLiteral(" daftar barang Anda kosong, isi data Anda, minimal 1 jenis barang.. "));
    QVector<barang::Barang> baru;
    for (const daftar_jual::BarisDetail& b : p.baris) {
        std::optional<barang::Barang> brg = barang::baca(db, b.kode);
        if (!brg) {
            const auto ada = std::find_if(baru.begin(), baru.end(), [&](const barang::Barang& x) {
                return x.kode.compare(b.kode, Qt::CaseInsensitive) == 0;
            });
            if (ada != baru.end()) {
                brg = *ada;
            } else {
                brg = bacaSnapshot(db, b.kode);
                if (!brg)
                    throw GalatData(pesanTanpaSnapshot(b.kode));
                baru << *brg;
                p.barangBaru << BarangBaru{b.kode, b.nama};
            }
        }
        if (barang::jenisSatuan(*brg, b.satuan) == barang::Satuan::TidakDikenal)
            throw GalatData(pesanSatuanSalah(b.kode));
    }
    return p;
}

Penerimaan terima(const QSqlDatabase& db, const QString& userId, const QString& nomor, const Penerimaan& diperiksa)
{
    Simpanan simpan(db, userId);
    simpan.periksaHak(hakTerima);
    const Penerimaan p = periksa(db, nomor);
    // The user was told the sale was waiting; received by another user since, it would fill a
    // second purchase without the warning.
    if (p.sudahDiproses && !diperiksa.sudahDiproses)
        throw dokumen::sudahBerubah(QStringLiteral("Transaksi %1 sudah diproses oleh user lain").arg(nomor));
    for (const BarangBaru& b : p.barangBaru)
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO barang (%1, %2) SELECT %1, 0, 0, 0, 0, 0 FROM barangmulti "
                                     "WHERE kode = ? ORDER BY rowid LIMIT 1")
                          .arg(kolomBarangBaru, kolomStok),
                      {b.kode});
    // The sale is marked received by the purchase that receives it (pembelian::terimaMutasi), so a
    // purchase left unsaved leaves it waiting and a second purchase of it is refused.
    simpan.selesai();
    return p;
}

}  // namespace selvantar::transfer
