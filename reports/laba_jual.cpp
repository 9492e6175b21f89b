#include "reports/laba_jual.h"

#include <cmath>

#include "core/dokumen.h"
#include "core/galat.h"
#include "reports/bingkai.h"
#include "masterdata/ppn_baris.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

QString sqlUserNomor(const QString& kolom) { return QStringLiteral("substr(substr(%1, -6), 1, 2)").arg(kolom); }

// ---- Profit per sale ----

lp::DataLaporan barisLabaJual(const QSqlDatabase& db, LabaJual jenis, const QDate& dari, const QDate& sampai,
                              const QString& saring)
{
    // A till sale keeps its goods before its discounts (`Disc`, booked on the discount account):
    // what it was sold for is after them, as the books take it.
    const QString kolom = QStringLiteral("h.nomor, h.tanggal, h.pelanggan, h.total - IFNULL(h.Disc, 0) AS total, h.hpp, "
                                         "h.total - IFNULL(h.Disc, 0) - h.hpp AS laba");
    // The user's and the salesman's sales carry their customer's current salesman.
    const QString denganPelanggan =
        QStringLiteral("SELECT p.kode_sales AS kode, %1, p.nama_sales AS nsales, %2 "
                       "FROM hpenjualan h INNER JOIN pelanggan p ON h.kode_pelanggan = p.kode "
                       "WHERE %3 = ? COLLATE NOCASE AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal");
    const QString userNomor = sqlUserNomor(QStringLiteral("h.nomor"));
    switch (jenis) {
    case LabaJual::Semua:
        return barisPeriodeUrutTanggal(
            db, QStringLiteral("SELECT %1 FROM hpenjualan h WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal").arg(kolom),
            dari, sampai);
    case LabaJual::User:
        // The group key says whether characters 7 and 8 are the id the number carries: one group
        // for numbers of the usual twelve characters, a second for numbers of another length
        // that differ there.
        return barisPeriodeUrutTanggal(
            db,
            denganPelanggan.arg(kolom, QStringLiteral("(substr(h.nomor, 7, 2) = %1 COLLATE NOCASE) AS kduser").arg(userNomor),
                                userNomor),
            dari, sampai, saring);
    case LabaJual::Sales:
        return barisPeriodeUrutTanggal(db, denganPelanggan.arg(kolom, QStringLiteral("h.sales"), QStringLiteral("h.sales")), dari,
                            sampai, saring);
    }
    return {};
}

QStringList elemenHpp(LabaJual jenis)
{
    if (jenis == LabaJual::Semua)
        return {QStringLiteral("Label9"), QStringLiteral("Label13"), QStringLiteral("Line4"), QStringLiteral("Line5"),
                QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Function1"), QStringLiteral("Function3"),
                QStringLiteral("Line6")};
    return {QStringLiteral("Label9"),    QStringLiteral("Label13"),   QStringLiteral("Line5"),
            QStringLiteral("Line6"),     QStringLiteral("Text7"),     QStringLiteral("Text8"),
            QStringLiteral("Function3"), QStringLiteral("Function1"), QStringLiteral("Line7"),
            QStringLiteral("Function4"), QStringLiteral("Function6"), QStringLiteral("Line8")};
}

lp::Laporan laporanLabaJual(const BingkaiCetak& bingkai, LabaJual jenis, const QDate& dari, const QDate& sampai,
                            const PilihanLaba& pilihan)
{
    QMap<QString, QString> teks = teksDariSampai(pilihan.mulai, pilihan.sampai);
    lp::TataLetak tata = lp::TataLetak::muat(jenis == LabaJual::Semua ? QStringLiteral("DataReport81")
                                                                      : QStringLiteral("DataReport8"));
    QString saring;
    if (jenis == LabaJual::User) {
        tata.grup = {{QStringLiteral("kduser")}};
        teks.insert(QStringLiteral("Label16"), QStringLiteral("Nama User            :"));
        teks.insert(QStringLiteral("Label11"), QStringLiteral("Laporan Penjualan per User"));
        saring = pilihan.userId;
    } else if (jenis == LabaJual::Sales) {
        saring = pilihan.nama;
    }
    if (jenis != LabaJual::Semua)
        teks.insert(QStringLiteral("Label17"), pilihan.nama);
    lp::Laporan r = bingkai.siapkan(lp::Laporan(std::move(tata)), barisLabaJual(bingkai.db(), jenis, dari, sampai, saring),
                                    teks);
    if (!pilihan.denganHpp)
        for (const QString& elemen : elemenHpp(jenis))
            r.setTampil(elemen, false);
    return r;
}

// ---- Profit per item ----

QString namaJenisBkp(JenisBkp jenis)
{
    switch (jenis) {
    case JenisBkp::Bkp: return QStringLiteral("BKP");
    case JenisBkp::NonBkp: return QStringLiteral("Non BKP");
    case JenisBkp::Semua: break;
    }
    return QStringLiteral("Semua");
}

namespace {

// Small units in one unit of a sales line `d` of item `b`: a line in the item's big unit counts the
// box size it was sold with; its small unit, or a unit the item no longer knows, counts one.
const QString kSatuanKecilBaris = QStringLiteral(
    "CASE WHEN d.satuan = b.bunit AND NOT d.satuan = IFNULL(b.nunit, '') "
    "THEN CASE WHEN d.konversi > 0 THEN d.konversi ELSE MAX(b.konversi, 1) END ELSE 1 END");

// A sale of the period whose lines an older program left undecided would count in the report at a
// guess: the report is refused, naming the first ten.
void tolakPenjualanBelumPasti(const QSqlDatabase& db, const QDate& dari, const QDate& sampai)
{
    const lp::DataLaporan belum = barisPeriode(
        db,
        QStringLiteral("SELECT DISTINCT 'Penjualan ' || h.nomor FROM hpenjualan h JOIN dpenjualan d ON d.nomor = h.nomor "
                       "WHERE %1 AND h.tanggal >= ? AND h.tanggal < ? ORDER BY h.nomor LIMIT 10")
            .arg(ppn_baris::sqlBelumPasti(QStringLiteral("d."))),
        dari, sampai);
    QStringList dokumen;
    for (int i = 0; i < belum.jumlahBaris(); ++i)
        dokumen << belum.nilai(i, 0).toString();
    if (!dokumen.isEmpty())
        throw GalatData(ppn_baris::pesanBelumPasti(dokumen));
}

// The part of the discount on a sale's whole (a till's change discount) that line `d` bore: what
// its net price, decided when it was written, leaves below its total after its own discount and
// the VAT that total holds (`ppnDalam`). An invoice line's net price is its price: nothing, the
// rounding of its total aside.
QString sqlBagianDiskonJual(const QString& ppnDalam)
{
    const QString lebih = QStringLiteral("(d.total - %1 - d.harga_bersih * d.jumlah)").arg(ppnDalam);
    return QStringLiteral("(CASE WHEN d.harga_bersih <> 0 AND %1 >= 0.005 THEN %1 ELSE 0 END)").arg(lebih);
}

}  // namespace

lp::DataLaporan barisLabaBarang(const QSqlDatabase& db, JenisBkp jenis, const QDate& dari, const QDate& sampai)
{
    tolakPenjualanBelumPasti(db, dari, sampai);
    // A line is "BKP" as it was stored when it was written, the fact the tax export reads too.
    const QString kenaPpn = ppn_baris::sqlKena(QStringLiteral("d."));
    QString pajak;
    if (jenis == JenisBkp::Bkp)
        pajak = kenaPpn + QStringLiteral(" AND ");
    else if (jenis == JenisBkp::NonBkp)
        pajak = QStringLiteral("NOT ") + kenaPpn + QStringLiteral(" AND ");
    // Each stretch of days summed per item by the engine, the stretches' sums added up here. A
    // line's total is what it was sold for after its own discount; its VAT comes off its profit
    // only where its total holds it (a till's at VAT-inclusive prices), and so does its part of
    // its sale's discount, so that the items' profit is the books'.
    const QString ppnDalam = ppn_baris::sqlPpnDalamTotal(QStringLiteral("d."));
    lp::DataLaporan data = barisPeriodeUrutTanggal(
        db,
        QStringLiteral("SELECT d.kode, d.nama, SUM(d.jumlah * %2) AS jumlah, SUM(d.ppn) AS ppn, SUM(d.hpp) AS hpp, "
                       "SUM(d.total) AS total, "
                       "SUM(d.total - d.hpp - %3 - %4) AS laba "
                       "FROM dpenjualan d INNER JOIN hpenjualan h ON d.nomor = h.nomor "
                       "LEFT JOIN barang b ON b.kode = d.kode "
                       "WHERE %1h.tanggal >= ? AND h.tanggal < ? GROUP BY d.kode, d.nama")
            .arg(pajak, kSatuanKecilBaris, ppnDalam, sqlBagianDiskonJual(ppnDalam)),
        dari, sampai);
    const QList<lp::DataLaporan::KunciUrut> kunci{{0, true}, {1, false}};
    data.urutkan(kunci);
    data.lipatJumlah(kunci, {2, 3, 4, 5, 6});
    return data;
}

lp::Laporan laporanLabaBarang(const BingkaiCetak& bingkai, lp::DataLaporan data, JenisBkp jenis, const QString& mulai,
                              const QString& sampai)
{
    QMap<QString, QString> teks = teksDariSampai(mulai, sampai);
    teks.insert(QStringLiteral("Label27"), namaJenisBkp(jenis));
    return bingkai.siapkan(QStringLiteral("KMBarangBkp"), std::move(data), teks);
}

// ---- Recaps per partner ----

namespace {

struct ResepRekap {
    const char* tabel;
    const char* kode;
    const char* nama;
    const char* sisa;       // what is left on credit
    const char* lainLain;   // further sums, as c1.. columns
    const char* kolomUrut;  // where the sequence number goes
    const char* layout;
};

const ResepRekap& resep(Rekap jenis)
{
    static const ResepRekap jual{"hpenjualan", "kode_pelanggan", "pelanggan", "piutang",
                                 "SUM(ppn) AS c1, SUM(voucher) AS c2, SUM(Disc) AS c3", "t1", "jualperpel"};
    static const ResepRekap beli{"hpembelian", "kode_pemasok", "pemasok", "hutang", "SUM(ppn) AS c1", "c2",
                                 "beliperpem"};
    return jenis == Rekap::Penjualan ? jual : beli;
}

// One row per partner in code order, its code and name from the document that comes first by
// date and number, its `jumlah` (sums of a document's values, as columns) summed over its
// documents, then the sequence number.
lp::DataLaporan rekapPerMitra(const QSqlDatabase& db, const QString& tabel, const QString& kode, const QString& nama,
                              const QString& jumlah, const QString& kolomUrut, const QDate& dari, const QDate& sampai)
{
    // Each stretch of days summed per partner by the engine (a stretch's documents are a few
    // thousand, sorted by partner in a fraction of reading them row by row here), the stretches'
    // sums added up here, in the stretches' order. With MIN as the statement's one MIN or MAX,
    // the code and name are the engine's from the row holding that least `_awal`: the stretch's
    // first document by date, each day's in number order as the text compares them; across the
    // stretches, the first stretch's row of a partner comes first and is the row kept.
    lp::DataLaporan data =
        barisPeriodeUrutTanggal(db,
                                QStringLiteral("SELECT %2 AS t2, %3 AS t3, %4, MIN(tanggal || char(1) || nomor) AS _awal "
                                               "FROM %1 WHERE tanggal >= ? AND tanggal < ? GROUP BY %2")
                                    .arg(tabel, kode, nama, jumlah),
                                dari, sampai);
    const int awal = data.indeks(QStringLiteral("_awal"));
    QList<int> jumlahKolom;
    for (int k = 2; k < awal; ++k)
        jumlahKolom << k;
    data.urutkan({{0, true}});
    data.lipatJumlah({{0, true}}, jumlahKolom);
    const int urut = data.tambahKolom(kolomUrut);
    for (int i = 0; i < data.jumlahBaris(); ++i)
        data.setNilai(i, urut, QString::number(i + 1));
    return data;
}

}  // namespace

lp::DataLaporan barisRekap(const QSqlDatabase& db, Rekap jenis, const QDate& dari, const QDate& sampai)
{
    const ResepRekap& r = resep(jenis);
    const QString jumlah =
        QStringLiteral("SUM(total) AS n1, SUM(biaya_kirim) AS n2, SUM(totals) AS n3, SUM(uang_muka) AS n4, "
                       "SUM(%1) AS n5, %2")
            .arg(dokumen::sqlSisaTerhutang({}, QLatin1String(r.sisa)), QLatin1String(r.lainLain));
    return rekapPerMitra(db, QLatin1String(r.tabel), QLatin1String(r.kode), QLatin1String(r.nama), jumlah,
                         QLatin1String(r.kolomUrut), dari, sampai);
}

lp::Laporan laporanRekap(const BingkaiCetak& bingkai, Rekap jenis, lp::DataLaporan data, const QString& mulai,
                         const QString& sampai)
{
    return bingkai.siapkan(QLatin1String(resep(jenis).layout), std::move(data), teksDariSampai(mulai, sampai));
}

// ---- Reward ----

lp::DataLaporan barisReward(const QSqlDatabase& db, double pool, const QDate& dari, const QDate& sampai)
{
    lp::DataLaporan data = rekapPerMitra(db, QStringLiteral("hpenjualan"), QStringLiteral("kode_pelanggan"),
                                         QStringLiteral("pelanggan"), QStringLiteral("SUM(total) AS n1"),
                                         QStringLiteral("t1"), dari, sampai);
    const int n1 = data.indeks(QStringLiteral("n1"));
    double semua = 0;
    for (int i = 0; i < data.jumlahBaris(); ++i)
        semua += data.nilai(i, n1).toDouble();
    if (data.jumlahBaris() > 0 && std::abs(semua) < 0.005)
        throw GalatData(pesanPenjualanNol());
    const int n5 = data.tambahKolom(QStringLiteral("n5"));
    for (int i = 0; i < data.jumlahBaris(); ++i)
        data.setNilai(i, n5, pool * data.nilai(i, n1).toDouble() / semua);
    return data;
}

lp::Laporan laporanReward(const BingkaiCetak& bingkai, lp::DataLaporan data, const QString& poolTeks,
                          const QString& mulai, const QString& sampai)
{
    QMap<QString, QString> teks = teksDariSampai(mulai, sampai);
    teks.insert(QStringLiteral("Label20"), poolTeks);
    return bingkai.siapkan(QStringLiteral("JualPerPel1"), std::move(data), teks);
}

QString pesanRewardKosong() { return QStringLiteral(" Anda belum memasukkan nilai Rewards... "); }
QString pesanPenjualanNol() { return QStringLiteral(" Total penjualan periode ini 0, reward tidak bisa dibagi !"); }
QString pesanUserTakTerdaftar() { return QStringLiteral("User tidak terdaftar ! "); }

}  // namespace selvantar::reports
