#include "masterdata/barang_ubah.h"

#include <cmath>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/jam.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/kartu_stok.h"

namespace selvantar::barang {
namespace {

using pengaturan::Bentuk;

QString teksYa(bool ya) { return pengaturan::yaTidak(ya); }

Barang bacaAda(const QSqlDatabase& db, const QString& kode)
{
    auto b = baca(db, kode);
    if (!b)
        throw GalatData(QStringLiteral("Data barang dengan kode %1 tidak ditemukan!").arg(kode));
    return *b;
}

// The item a window loaded (`dimuat`), as stored now: refused, naming the item, when it is gone
// or one of the figures or texts the window showed and the save builds on (`apa` says which)
// is no longer as loaded.
Barang bacaSepertiDimuat(const QSqlDatabase& db, const Barang& dimuat, std::initializer_list<double Barang::*> angkaDimuat,
                         std::initializer_list<QString Barang::*> teksDimuat, const QString& apa)
{
    const auto b = baca(db, dimuat.kode);
    if (!b)
        throw dokumen::sudahBerubah(QStringLiteral("Barang %1 sudah dihapus").arg(dimuat.kode));
    bool sama = true;
    for (double Barang::*a : angkaDimuat)
        sama = sama && angka::sama((*b).*a, dimuat.*a);
    for (QString Barang::*t : teksDimuat)
        sama = sama && (*b).*t == dimuat.*t;
    if (!sama)
        throw dokumen::sudahBerubah(QStringLiteral("%1 barang %2 sudah berubah").arg(apa, b->kode));
    return *b;
}

double jumlahDi(const Barang& b, kartu::Lokasi lokasi)
{
    return lokasi == kartu::Lokasi::Gudang ? b.jumlahAkhir : b.jumlahEtalase;
}

// The stored quantities must still be those the window loaded: a save would otherwise write
// back a quantity that another save has moved since, and log its balance from stale figures.
// Then the columns the save writes (`angkaDitulis`, `teksDitulis`): writing them back would undo
// what another user changed since.
DataBarang periksaDimuat(const QSqlDatabase& db, kartu::Lokasi lokasi, const Dimuat& dimuat,
                         std::initializer_list<double DataBarang::*> angkaDitulis,
                         std::initializer_list<QString DataBarang::*> teksDitulis)
{
    const auto b = bacaData(db, dimuat.kode);
    if (!b)
        throw GalatData(QStringLiteral("Data barang dengan kode %1 tidak ditemukan!").arg(dimuat.kode));
    if (!angka::sama(jumlahDi(*b, lokasi), jumlahDi(dimuat, lokasi)) || !angka::sama(b->stokDiTangan(), dimuat.stokDiTangan()))
        throw GalatData(pesanDataBerubah());
    bool sama = b->konsinyasi == dimuat.konsinyasi;
    for (double DataBarang::*a : angkaDitulis)
        sama = sama && angka::sama((*b).*a, dimuat.*a);
    for (QString DataBarang::*t : teksDitulis)
        sama = sama && (*b).*t == dimuat.*t;
    if (!sama)
        throw dokumen::sudahBerubah(QStringLiteral("Data barang %1 sudah diubah pengguna lain").arg(b->kode));
    return *b;
}

// A quantity edited by hand moves the stock as a stock adjustment does: it needs the adjustment's
// right, and its journal moves the inventory account by the change of the stock value at the
// average cost, against the item's own cost account, so the books stay equal to the stock. `b` is
// the item as the save leaves it (its accounts, consignment or not) with its stock and cost as
// stored: consignment goods are the supplier's and move no books.
void bukukanEditJumlah(Simpanan& s, const DataBarang& b, kartu::Lokasi lokasi, const Dimuat& dimuat, double baru,
                       const QString& namaUser)
{
    const double selisih = baru - jumlahDi(dimuat, lokasi);
    if (angka::sama(selisih, 0))
        return;
    s.periksaHak({hak::stockOpname});
    if (b.konsinyasi)
        return;
    PokokKeluar pokok;
    const double nilai = -pokok.keluar(b, -selisih);
    if (angka::nol(nilai))
        return;
    periksaAkunTerisi(b.kode, b.nama, AkunBarang::Persediaan, b.perkiraanBarang);
    periksaAkunTerisi(b.kode, b.nama, AkunBarang::Hpp, b.perkiraanHpp);
    ledger::Jurnal j;
    j.tanggal = jam::hariIni();
    j.kode = QStringLiteral("um");
    j.noRef = QStringLiteral("Edit Barang");
    j.keterangan = QStringLiteral("%1 %2 by: %3")
                       .arg(lokasi == kartu::Lokasi::Gudang ? QStringLiteral("Edit (Gd)") : QStringLiteral("Edit (Et)"),
                            b.kode, namaUser);
    j.jumlah = std::abs(angka::bulat2(nilai));
    j.baris = barisSelisihStok({b.perkiraanBarang, b.deskripsiBarang}, {b.perkiraanHpp, b.deskripsiHpp}, selisih > 0,
                               j.jumlah);
    ledger::tulisJurnal(s, j);
}

// Selling prices of the item's own: what the price window needs, the cost right and the right
// to change a selling price.
void periksaHakHargaJual(Simpanan& s) { s.periksaHak({hak::editHpp, hak::ubahHargaJual}); }

bool hargaBerubah(std::initializer_list<std::pair<double, double>> lamaBaru)
{
    for (const auto& [lama, baru] : lamaBaru)
        if (!angka::sama(lama, baru))
            return true;
    return false;
}

// The log row of a quantity edited by hand in a window that loaded `dimuat`; `nama` is the
// item's name as the save leaves it.
void catatEditTangan(Simpanan& s, const Barang& b, const QString& nama, kartu::Lokasi lokasi, const Dimuat& dimuat,
                     double baru, const QString& namaUser, const QTime& waktu)
{
    kartu::EditJumlah edit;
    edit.kode = b.kode;
    edit.nama = nama;
    edit.satuan = b.nunit;
    edit.lokasi = lokasi;
    edit.lama = jumlahDi(dimuat, lokasi);
    edit.baru = baru;
    edit.stokSebelum = dimuat.stokDiTangan();
    edit.hpp = dimuat.hpp;
    edit.namaUser = namaUser;
    edit.waktu = waktu;
    kartu::catatKartu(s, edit);
}

void tulisEtalase(Simpanan& s, const Etalase& e)
{
    panjang::periksa({{e.barcode, panjangBarcode},
                      {e.keterangan1, panjangKeterangan},
                      {e.keterangan2, panjangKeterangan},
                      {e.keterangan3, panjangKeterangan}});
    angka::periksaBatas({e.hargaJual1, e.hargaJual2, e.hargaJualBig2, e.hargaJualBig3, e.jumlah, e.discount});
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE barang SET barcode = ?, KD_GROUP = ?, kd_dept = ?, harga_jual1 = ?, "
                                 "harga_jual2 = ?, harga_jualBig2 = ?, harga_jualBig3 = ?, jumlah_etalase = ?, "
                                 "discount = ?, keterangan1 = ?, keterangan2 = ?, keterangan3 = ?, ppn = ? "
                                 "WHERE kode = ?"),
                  {e.barcode, e.kdGroup, e.kdDept, e.hargaJual1, e.hargaJual2, e.hargaJualBig2, e.hargaJualBig3,
                   e.jumlah, e.discount, e.keterangan1, e.keterangan2, e.keterangan3, teksYa(e.ppn), e.kode.trimmed()});
}

QString ekorHambatan(Hambatan h)
{
    switch (h) {
    case Hambatan::MasihAdaStok:
        return QStringLiteral("Persediaan barang di gudang / etalase masih ada !");
    case Hambatan::BelumDiupdate:
        return QStringLiteral("Data jumlah barang masih belum di-Update ! ");
    case Hambatan::BelumDiimport:
        return QStringLiteral("Masih ada transaksi barang yang belum di-Import !");
    case Hambatan::Tidak:
        break;
    }
    return {};
}

QVector<BarisBarang> bacaBaris(QSqlQuery q)
{
    QVector<BarisBarang> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return hasil;
}

}  // namespace

std::optional<DataBarang> bacaData(const QSqlDatabase& db, const QString& kode)
{
    const auto dasar = baca(db, kode);
    if (!dasar)
        return std::nullopt;
    DataBarang d;
    static_cast<Barang&>(d) = *dasar;
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral(
            "SELECT b.barcode, b.stok_min, b.discount, b.perkiraan_barang, b.deskripsi_barang, "
            "b.perkiraan_pendapatan, b.deskripsi_pendapatan, b.perkiraan_hpp, b.deskripsi_hpp, b.kd_pemasok, "
            "(SELECT p.nama FROM pemasok p WHERE p.kode = b.kd_pemasok ORDER BY p.rowid LIMIT 1), "
            "b.KD_GROUP, b.kd_dept, "
            "(SELECT g.NM_GROUP FROM TBL_GROUP g WHERE g.KD_GROUP = b.KD_GROUP ORDER BY g.rowid LIMIT 1), "
            "(SELECT t.NAMA_DEPT FROM TBL_DEPT t WHERE t.CODE_DEPT = b.kd_dept AND t.CODE_GROUP = b.KD_GROUP "
            " ORDER BY t.rowid LIMIT 1), "
            "b.keterangan1, b.keterangan2, b.keterangan3, b.ppn, b.konsinyasi FROM barang b WHERE b.kode = ?"),
        {kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    d.barcode = q.value(0).toString();
    d.stokMin = q.value(1).toDouble();
    d.discount = q.value(2).toDouble();
    d.perkiraanBarang = q.value(3).toString();
    d.deskripsiBarang = q.value(4).toString();
    d.perkiraanPendapatan = q.value(5).toString();
    d.deskripsiPendapatan = q.value(6).toString();
    d.perkiraanHpp = q.value(7).toString();
    d.deskripsiHpp = q.value(8).toString();
    d.kdPemasok = q.value(9).toString();
    d.namaPemasok = q.value(10).toString();
    d.kdGroup = q.value(11).toString();
    d.kdDept = q.value(12).toString();
    d.namaGroup = q.value(13).toString();
    d.namaDept = q.value(14).toString();
    d.keterangan1 = q.value(15).toString();
    d.keterangan2 = q.value(16).toString();
    d.keterangan3 = q.value(17).toString();
    d.ppn = q.value(18).toString();
    d.konsinyasi = q.value(19).toString().compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
    return d;
}

QString pesanDataBerubah()
{
    return QStringLiteral("Jumlah barang ini sudah berubah sejak data dibuka.\n"
                          "Tutup lalu buka lagi data barang ini, kemudian ulangi perubahannya.");
}

// ---- New item ----

QString kodeTerakhir(const QSqlDatabase& db)
{
    return pengaturan::baca(db, Bentuk::Nilai, QStringLiteral("br")).value_or(QStringLiteral("-"));
}

void pastikanKodeTerakhir(const QSqlDatabase& db)
{
    pengaturan::pastikan(db, Bentuk::Nilai, QStringLiteral("br"), QStringLiteral("-"));
}

void simpanBaru(Simpanan& s, const BarangBaru& baru)
{
    // Items are added from the item list and from the item picker of the documents: the stock
    // menu's right governs both.
    s.periksaHak({hak::persediaan});
    tambah(s, baru);
    pengaturan::tulis(s.db(), Bentuk::Nilai, QStringLiteral("br"), baru.kode);
    setup_awal::tandaiSelesai(s.db(), QStringLiteral("barang"));
}

// ---- Display-shelf data ----

JudulEtalase judulEtalase(const QSqlDatabase& db)
{
    const struct {
        const char* kunci;
        const char* bawaan;
        QString JudulEtalase::*isi;
    } baris[] = {
        {"h1", "Cover", &JudulEtalase::h1},        {"h2", "Harga Jual 1", &JudulEtalase::h2},
        {"h3", "Harga Jual 2", &JudulEtalase::h3},
        {"k1", "Supplier", &JudulEtalase::k1},     {"k2", "Letak Rak", &JudulEtalase::k2},
        {"k3", "Expired", &JudulEtalase::k3},
    };
    JudulEtalase j;
    for (const auto& b : baris) {
        const QString kunci = QString::fromLatin1(b.kunci);
        pengaturan::pastikan(db, Bentuk::Nilai, kunci, QString::fromLatin1(b.bawaan));
        j.*b.isi = pengaturan::baca(db, Bentuk::Nilai, kunci).value_or(QString::fromLatin1(b.bawaan));
    }
    return j;
}

void simpanEtalase(Simpanan& s, const Etalase& e)
{
    // The shelf data of an item just added follows the new item's right.
    s.periksaHak({hak::persediaan});
    bacaAda(s.db(), e.kode.trimmed());
    tulisEtalase(s, e);
}

void perbaruiEtalase(Simpanan& s, const Etalase& e, const Dimuat& dimuat, const QString& namaUser,
                     const QTime& waktu)
{
    s.periksaHak({hak::daftarBarang});
    const DataBarang b = periksaDimuat(
        s.db(), kartu::Lokasi::Etalase, dimuat,
        {&DataBarang::hargaJual1, &DataBarang::hargaJual2, &DataBarang::hargaJualBig2, &DataBarang::hargaJualBig3,
         &DataBarang::discount},
        {&DataBarang::barcode, &DataBarang::kdGroup, &DataBarang::kdDept, &DataBarang::keterangan1,
         &DataBarang::keterangan2, &DataBarang::keterangan3, &DataBarang::ppn});
    if (hargaBerubah({{b.hargaJual1, e.hargaJual1}, {b.hargaJual2, e.hargaJual2}, {b.hargaJualBig2, e.hargaJualBig2},
                      {b.hargaJualBig3, e.hargaJualBig3}}))
        periksaHakHargaJual(s);
    bukukanEditJumlah(s, b, kartu::Lokasi::Etalase, dimuat, e.jumlah, namaUser);
    catatEditTangan(s, b, b.nama, kartu::Lokasi::Etalase, dimuat, e.jumlah, namaUser, waktu);
    tulisEtalase(s, e);
}

QVector<Kelompok> daftarGroup(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT KD_GROUP, NM_GROUP FROM TBL_GROUP ORDER BY rowid"));
    QVector<Kelompok> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString()});
    return hasil;
}

QVector<Kelompok> daftarDept(const QSqlDatabase& db, const QString& kdGroup)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT CODE_DEPT, NAMA_DEPT FROM TBL_DEPT WHERE CODE_GROUP = ? ORDER BY rowid"), {kdGroup});
    QVector<Kelompok> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString()});
    return hasil;
}

QStringList nilaiKeterangan(const QSqlDatabase& db, int nomor)
{
    // The column comes from this fixed list only.
    static const char* const kolom[] = {"keterangan1", "keterangan2", "keterangan3"};
    if (nomor < 1 || nomor > 3)
        return {};
    const QString k = QString::fromLatin1(kolom[nomor - 1]);
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT DISTINCT %1 FROM barang WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY %1").arg(k));
    QStringList hasil;
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

// ---- Deactivation and deletion ----

Hambatan hambatan(const QSqlDatabase& db, const Barang& b)
{
    if (!angka::sama(b.jumlahAkhir, 0) || !angka::sama(b.jumlahEtalase, 0))
        return Hambatan::MasihAdaStok;
    if (sql::satuNilai(db, QStringLiteral("SELECT 1 FROM TDL_DETAILTRANSAKSI WHERE Status = 'b' AND kode = ? LIMIT 1"),
                       {b.kode}))
        return Hambatan::BelumDiupdate;
    if (sql::satuNilai(db,
                       QStringLiteral("SELECT 1 FROM TBL_TRANSAKSI t JOIN TDL_DETAILTRANSAKSI d "
                                      "ON d.KD_TRANSAKSI = t.KD_TRANSAKSI WHERE t.Status = 'b' AND d.kode = ? LIMIT 1"),
                       {b.kode}))
        return Hambatan::BelumDiimport;
    return Hambatan::Tidak;
}

QString pesanTidakBisaDihapus(Hambatan h)
{
    return h == Hambatan::Tidak ? QString() : QStringLiteral("Tidak bisa dihapus. ") + ekorHambatan(h);
}

QString pesanTidakBisaDinonaktifkan(Hambatan h)
{
    return h == Hambatan::Tidak ? QString() : QStringLiteral("Tidak bisa dinon-aktifkan. ") + ekorHambatan(h);
}

void hapus(Simpanan& s, const QString& kode)
{
    s.periksaHak({hak::daftarBarang});
    const Barang b = bacaAda(s.db(), kode);
    const Hambatan h = hambatan(s.db(), b);
    if (h != Hambatan::Tidak)
        throw BarangDitolak(pesanTidakBisaDihapus(h));
    s.tentang(QStringLiteral("Barang %1").arg(b.kode));
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM barang WHERE kode = ?"), {b.kode});
}

bool adaBarang(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang LIMIT 1")).has_value();
}

// ---- Item edit and cost edit ----

namespace {

// The first day a till sale of the item still waits to be imported; none when none waits.
std::optional<QDate> hariKasirMenunggu(const QSqlDatabase& db, const QString& kode)
{
    const std::optional<QVariant> hari =
        sql::satuNilai(db,
                       QStringLiteral("SELECT MIN(substr(t.TGL_TRANSAKSI, 1, 10)) FROM TDL_DETAILTRANSAKSI d "
                                      "JOIN TBL_TRANSAKSI t ON t.KD_TRANSAKSI = d.KD_TRANSAKSI "
                                      "WHERE t.Status = 'b' AND d.kode = ?"),
                       {kode});
    if (!hari || hari->isNull())
        return std::nullopt;
    return QDate::fromString(hari->toString(), Qt::ISODate);
}

// Whether every waiting till line of the item in its big unit was written with the box
// `konversi`, as the file shows it (kartu::konversiDitulis). A line that tells no box does not
// count as written with it.
bool semuaDitulisDenganKonversi(const QSqlDatabase& db, const DataBarang& b, double konversi)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT d.satuan, k.konversi "
                       "FROM TDL_DETAILTRANSAKSI d JOIN TBL_TRANSAKSI t ON t.KD_TRANSAKSI = d.KD_TRANSAKSI "
                       "LEFT JOIN hpp_baris_kasir k ON k.ID = d.ID WHERE t.Status = 'b' AND d.kode = ?"),
        {b.kode});
    const barang::Barang& item = b;
    while (sql::lanjut(q)) {
        const kartu::BarisKasirDitulis baris{q.value(0).toString(), q.value(1)};
        // A line in the small unit counts the same whatever the box.
        if (barang::jenisSatuan(item, baris.satuan) != barang::Satuan::Besar)
            continue;
        const std::optional<double> ditulis = kartu::konversiDitulis(item, baris);
        if (!ditulis || !angka::sama(*ditulis, konversi))
            return false;
    }
    return true;
}

// A waiting till line counts its quantity in the item's units as the till knew them: the stock
// card and the import read it with the item's box and unit names of the moment. Changing them
// under it would take another quantity out of the books than the till took off the stock, or
// leave the line with a unit the item no longer has; refused (BarangDitolak) until that day is
// imported. Only putting the box back to the one every waiting line was written with (changed
// under them by a version that did not refuse it) is taken: it is what those lines count.
void periksaSatuanKasir(const QSqlDatabase& db, const DataBarang& b, const Koreksi& k)
{
    const bool satuanBerubah = k.nunit.trimmed().compare(b.nunit.trimmed(), Qt::CaseInsensitive) != 0 ||
                               k.bunit.trimmed().compare(b.bunit.trimmed(), Qt::CaseInsensitive) != 0;
    if (!satuanBerubah && angka::sama(k.konversi, b.konversi))
        return;
    if (!satuanBerubah && semuaDitulisDenganKonversi(db, b, k.konversi))
        return;
    if (const std::optional<QDate> hari = hariKasirMenunggu(db, b.kode))
        throw BarangDitolak(QStringLiteral("Satuan dan konversi barang %1 tidak bisa diubah. Masih ada penjualan "
                                           "kasir tanggal %2 yang belum di-Import !")
                                .arg(b.kode, hari->toString(QStringLiteral("dd-MM-yyyy"))));
}

}  // namespace

void koreksi(Simpanan& s, const Koreksi& k, const Dimuat& dimuat, const QString& namaUser, const QTime& waktu)
{
    s.periksaHak({hak::daftarBarang});
    const CekKonversi cek = periksaKonversi(k.konversi, k.nunit, k.bunit);
    if (cek != CekKonversi::Baik)
        throw GalatData(pesanKonversi(cek));
    periksaPanjang(k.nama, k.nunit, k.bunit);
    angka::periksaBatas({k.hargaJual, k.hargaJualBig, k.konversi, k.stokMin, k.jumlah});
    const DataBarang b = periksaDimuat(
        s.db(), kartu::Lokasi::Gudang, dimuat,
        {&DataBarang::hargaJual, &DataBarang::hargaJualBig, &DataBarang::konversi, &DataBarang::stokMin},
        {&DataBarang::nama, &DataBarang::perkiraanBarang, &DataBarang::deskripsiBarang, &DataBarang::perkiraanPendapatan,
         &DataBarang::deskripsiPendapatan, &DataBarang::perkiraanHpp, &DataBarang::deskripsiHpp, &DataBarang::kdPemasok,
         &DataBarang::status, &DataBarang::nunit, &DataBarang::bunit, &DataBarang::ppn});
    // An older item already kept on such an account may still be edited; it is not moved onto one.
    if (k.perkiraanBarang.trimmed().compare(b.perkiraanBarang.trimmed(), Qt::CaseInsensitive) != 0)
        periksaAkunPersediaan(s.db(), k.perkiraanBarang);
    periksaSatuanKasir(s.db(), b, k);
    if (hargaBerubah({{b.hargaJual, k.hargaJual}, {b.hargaJualBig, k.hargaJualBig}}))
        periksaHakHargaJual(s);
    if (k.tidakAktif) {
        const Hambatan h = hambatan(s.db(), b);
        if (h != Hambatan::Tidak)
            throw BarangDitolak(pesanTidakBisaDinonaktifkan(h));
    }
    // The stock moved lives on the accounts the edit leaves, so one "Update" can name the item's
    // accounts and correct its quantity.
    DataBarang sesudah = b;
    sesudah.perkiraanBarang = k.perkiraanBarang;
    sesudah.deskripsiBarang = k.deskripsiBarang;
    sesudah.perkiraanHpp = k.perkiraanHpp;
    sesudah.deskripsiHpp = k.deskripsiHpp;
    sesudah.konsinyasi = k.konsinyasi;
    bukukanEditJumlah(s, sesudah, kartu::Lokasi::Gudang, dimuat, k.jumlah, namaUser);
    sql::jalankan(
        s.db(),
        QStringLiteral("UPDATE barang SET harga_jual = ?, harga_jualBig = ?, nama = ?, perkiraan_barang = ?, "
                       "deskripsi_barang = ?, perkiraan_pendapatan = ?, deskripsi_pendapatan = ?, perkiraan_hpp = ?, "
                       "deskripsi_hpp = ?, kd_pemasok = ?, manual = 0, Status = ?, nunit = ?, bunit = ?, "
                       "konversi = ?, stok_min = ?, jumlah_akhir = ?, konsinyasi = ?, ppn = ? WHERE kode = ?"),
        {k.hargaJual, k.hargaJualBig, k.nama, k.perkiraanBarang, k.deskripsiBarang, k.perkiraanPendapatan,
         k.deskripsiPendapatan, k.perkiraanHpp, k.deskripsiHpp, k.kdPemasok,
         k.tidakAktif ? QStringLiteral("Tidak Aktif") : QStringLiteral("Aktif"), k.nunit, k.bunit, k.konversi,
         k.stokMin, k.jumlah, teksYa(k.konsinyasi), teksYa(k.bkp), b.kode});
    catatEditTangan(s, b, k.nama, kartu::Lokasi::Gudang, dimuat, k.jumlah, namaUser, waktu);
}

void ubahHpp(Simpanan& s, const Barang& dimuat, const QString& nama, double hargaBeli, double hpp)
{
    s.periksaHak({hak::editHpp});
    panjang::periksa({{nama, panjangNama}});
    angka::periksaBatas({hargaBeli, hpp});
    // The typed cost replaces the one shown: it must still be the one stored.
    const Barang b = bacaSepertiDimuat(s.db(), dimuat, {&Barang::hargaBeli, &Barang::hpp}, {&Barang::nama},
                                       QStringLiteral("Harga beli / HPP"));
    sql::jalankan(s.db(), QStringLiteral("UPDATE barang SET nama = ?, harga_beli = ?, hpp = ? WHERE kode = ?"),
                  {nama, hargaBeli, hpp, b.kode});
}

void ubahHargaJual(Simpanan& s, const Barang& dimuat, const HargaJual& h)
{
    // Reached from the item list and the purchase list, both only with the cost right.
    periksaHakHargaJual(s);
    angka::periksaBatas({h.hargaJual, h.hargaJual1, h.hargaJual2, h.hargaJualBig, h.hargaJualBig2, h.hargaJualBig3});
    // The window showed these prices with their margins over the cost and the conversion.
    const auto b = bacaSepertiDimuat(s.db(), dimuat,
                                     {&Barang::hpp, &Barang::konversi, &Barang::hargaJual, &Barang::hargaJual1,
                                      &Barang::hargaJual2, &Barang::hargaJualBig, &Barang::hargaJualBig2,
                                      &Barang::hargaJualBig3},
                                     {}, QStringLiteral("Harga jual / HPP"));
    if (b.status.compare(QLatin1String("Aktif"), Qt::CaseInsensitive) != 0)
        throw GalatData(pesanTidakAda(b.kode));
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE barang SET harga_jual = ?, harga_jual1 = ?, harga_jual2 = ?, "
                                 "harga_jualBig = ?, harga_jualBig2 = ?, harga_jualBig3 = ? WHERE kode = ?"),
                  {angka::bulat2(h.hargaJual), angka::bulat2(h.hargaJual1), angka::bulat2(h.hargaJual2),
                   angka::bulat2(h.hargaJualBig), angka::bulat2(h.hargaJualBig2), angka::bulat2(h.hargaJualBig3),
                   b.kode});
}

// ---- Inactive items ----

QVector<BarisBarang> daftarTidakAktif(const QSqlDatabase& db)
{
    return bacaBaris(sql::jalankan(
        db, QStringLiteral("SELECT Status, kode, nama FROM barang WHERE Status = 'Tidak Aktif' ORDER BY kode")));
}

QVector<BarisBarang> cariTidakAktif(const QSqlDatabase& db, CariBarang cara, const QString& teks)
{
    const QString kolom = cara == CariBarang::Kode ? QStringLiteral("kode") : QStringLiteral("nama");
    return bacaBaris(sql::jalankan(db,
                                   QStringLiteral("SELECT Status, kode, nama FROM barang WHERE Status = 'Tidak Aktif' "
                                                  "AND %1 LIKE ? ESCAPE '\\' ORDER BY kode")
                                       .arg(kolom),
                                   {sql::polaMengandung(teks.trimmed())}));
}

void aktifkan(Simpanan& s, const QString& kode)
{
    s.periksaHak({hak::daftarBarang});
    const Barang b = bacaAda(s.db(), kode);
    sql::jalankan(s.db(), QStringLiteral("UPDATE barang SET Status = 'Aktif' WHERE kode = ?"), {b.kode});
}

QList<ledger::BarisJurnal> barisSelisihStok(const ledger::BarisJurnal& persediaan, const ledger::BarisJurnal& lawan,
                                            bool masuk, double nilai)
{
    ledger::BarisJurnal debet = masuk ? persediaan : lawan;
    ledger::BarisJurnal kredit = masuk ? lawan : persediaan;
    debet.debet = nilai;
    debet.kredit = 0;
    kredit.debet = 0;
    kredit.kredit = nilai;
    return {debet, kredit};
}

}  // namespace selvantar::barang
