#include "integration/impor_kasir.h"

#include <algorithm>
#include <cmath>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include "cashbank/buku.h"
#include "cashbank/voucher.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "core/panjang.h"
#include "integration/kasir.h"
#include "ledger/jurnal.h"
#include "masterdata/barang.h"
#include "core/skema.h"
#include "masterdata/mitra.h"
#include "masterdata/ppn_baris.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::kasir {
namespace {

// The columns the history keeps, in the order the history tables list them.
const QString kKolomKepalaHistori = QStringLiteral(
    "KD_TRANSAKSI, KD_COUNTER, KD_KASIR, KD_SALES, TGL_TRANSAKSI, pembayaran, Dibayar, waktu, KEMBALI, harian, "
    "bulanan, nilaidiscglobal, kembalidisc, voucher, total, kd_pelanggan, Status, pelanggan, hpp, cara_bayar, "
    "keterangan, keterangan2, ppn, status2");
const QString kKolomBarisHistori = QStringLiteral(
    "KD_TRANSAKSI, kode, nama, HARGA_BARANG, discount, JUMLAH_BARANG, barcode, harian, bulanan, retur, satuan, "
    "Status, hpp, ppn, konsinyasi, kd_pemasok");

// The selected sales of a day, as a condition on TBL_TRANSAKSI with the day's two bounds.
QString syaratPilihan(Pilihan pilihan)
{
    switch (pilihan) {
    case Pilihan::HanyaBalance:
        return QStringLiteral("Status = 'b' AND status2 = 'a' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?");
    case Pilihan::TidakBalance:
        return QStringLiteral("Status = 'b' AND status2 = 't' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?");
    case Pilihan::SemuaTertunda:
        break;
    }
    return QStringLiteral("Status = 'b' AND status2 IS NOT 't' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?");
}

QString kunci(const QString& kode) { return kode.toUpper(); }

// Amounts are compared at cents, as the cashier grids and the balance check compare them.
bool bukanNol(double nilai) { return !angka::sama(nilai, 0.0); }

// The rows of a code list, first row per code: customers, items or suppliers of the selected sales.
template <typename Isi>
void bacaPerKode(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai, Isi&& isi)
{
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    while (sql::lanjut(q))
        isi(kunci(q.value(0).toString()), q);
}

// The day's pending sales must be those the window showed: a sale another user imported since
// would be missing from this run, and one that appeared since would be imported unseen.
void periksaYangDilihat(const QSqlDatabase& db, const QDate& hari, const QStringList& dilihat)
{
    QStringList kini;
    for (const Penjualan& p : penjualanHari(db, hari).penjualan)
        kini << p.kdTransaksi;
    QStringList hilang;
    for (const QString& k : dilihat)
        if (!kini.contains(k))
            hilang << k;
    QStringList baru;
    for (const QString& k : std::as_const(kini))
        if (!dilihat.contains(k))
            baru << k;
    if (hilang.isEmpty() && baru.isEmpty())
        return;
    QStringList sebab;
    if (!hilang.isEmpty())
        sebab << QStringLiteral("%1 penjualan sudah diimpor (%2)").arg(hilang.size()).arg(hilang.join(QStringLiteral(", ")));
    if (!baru.isEmpty())
        sebab << QStringLiteral("ada %1 penjualan baru (%2)").arg(baru.size()).arg(baru.join(QStringLiteral(", ")));
    throw dokumen::sudahBerubah(QStringLiteral("Penjualan kasir tanggal %1 sudah berubah sejak ditampilkan: %2")
                                    .arg(hari.toString(QStringLiteral("dd-MM-yyyy")), sebab.join(QStringLiteral("; "))));
}

QString pesanBarangDihapus(const BarisImpor& b)
{
    return QStringLiteral("Barang dengan kode : %1 ,nama : %2 sudah dihapus!").arg(b.kode.toUpper(), b.nama.toUpper());
}

QString pesanNilaiKosong(const JualImpor& j)
{
    return QStringLiteral("Penjualan %1 masih ada nilai yang kosong !").arg(j.kdTransaksi);
}

// An amount of the header the receivable tests need, kept as stored: an empty one is told as
// such by wajibAngka; any other that is not sound is noted as kartu::nilaiKasir notes it.
QVariant angkaKepala(const QVariant& nilai, const QString& kolom, QVector<NilaiSalah>& salah, bool tidakNegatif = false)
{
    if (!nilai.isNull() && !nilai.toString().isEmpty())
        kartu::nilaiKasir(nilai, kolom, salah, tidakNegatif);
    return nilai;
}

// Refuses (GalatData) a sale an amount of which, of its header or of a line, is not sound,
// naming each by what is wrong with it.
void periksaAngka(const DataImpor& data, const JualImpor& j)
{
    QVector<NilaiSalah> salah = j.nilaiSalah;
    for (const BarisImpor& b : data.barisDari(j.kdTransaksi))
        salah += b.nilaiSalah;
    if (salah.isEmpty())
        return;
    QStringList bagian;
    for (const kartu::SalahNilai jenis :
         {kartu::SalahNilai::BukanAngka, kartu::SalahNilai::TerlaluBesar, kartu::SalahNilai::DiBawahNol}) {
        QStringList nama;
        for (const NilaiSalah& n : std::as_const(salah))
            if (n.salah == jenis)
                nama << n.nama;
        if (!nama.isEmpty())
            bagian << QStringLiteral("nilai %1 di kolom %2").arg(kartu::teksSalahNilai(jenis), nama.join(QStringLiteral(", ")));
    }
    throw GalatData(QStringLiteral("Penjualan %1 : %2 !").arg(j.kdTransaksi, bagian.join(QStringLiteral("; "))));
}

double wajibAngka(const JualImpor& j, const QVariant& nilai)
{
    if (!angka::adalahAngka(nilai))
        throw GalatData(pesanNilaiKosong(j));
    return nilai.toDouble();
}

// The header amounts the payment is read from hold numbers (wajibAngka). An empty `total` is what
// holds such a sale as "tidak balance", so a held sale is named for it too, as a sale the run
// takes is.
void periksaKosong(const JualImpor& j)
{
    for (const QVariant* nilai : {&j.total, &j.pembayaran, &j.dibayar, &j.kembali})
        wajibAngka(j, *nilai);
}

const AkunBarang& barangDari(const DataImpor& data, const BarisImpor& b)
{
    const auto it = data.barang.constFind(kunci(b.kode));
    if (it == data.barang.constEnd())
        throw GalatData(pesanBarangDihapus(b));
    return *it;
}

// The account of `jenis` a line's item books on; an item left without it refuses the sale, named
// with the box to fill, instead of a journal line on no account.
const Akun& akunBarang(const DataImpor& data, const BarisImpor& b, barang::AkunBarang jenis)
{
    const AkunBarang& item = barangDari(data, b);
    const Akun& akun = jenis == barang::AkunBarang::Pendapatan ? item.pendapatan
                       : jenis == barang::AkunBarang::Hpp      ? item.hpp
                                                               : item.persediaan;
    barang::periksaAkunTerisi(item.kode, item.nama, jenis, akun.perkiraan);
    return akun;
}

// A customer or supplier with its account; `jenis` names which in the refusal.
const Mitra& mitraDari(const QHash<QString, Mitra>& daftar, const QString& kode, const QString& jenis)
{
    const auto it = daftar.constFind(kunci(kode));
    if (it == daftar.constEnd())
        throw GalatData(QStringLiteral("%1 dengan kode : %2 tidak ada di daftar %3!").arg(jenis, kode, jenis.toLower()));
    if (it->akun.perkiraan.trimmed().isEmpty())
        throw GalatData(QStringLiteral("%1 dengan kode : %2 belum mempunyai perkiraan!").arg(jenis, kode));
    return *it;
}

const Mitra& pelangganDari(const DataImpor& data, const JualImpor& j)
{
    return mitraDari(data.pelanggan, j.kdPelanggan, QStringLiteral("Pelanggan"));
}

const Mitra& pemasokDari(const DataImpor& data, const BarisImpor& b)
{
    return mitraDari(data.pemasok, b.kdPemasok, QStringLiteral("Pemasok"));
}

bool konsinyasi(const BarisImpor& b) { return b.konsinyasi.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0; }

// The cashier program lowers the stock itself and writes what it left and the line's cost. The
// books take out the change of the item's rounded stock value that the move made, as the
// program's own saves do (barang::PokokKeluar), so the inventory account keeps equal to the stock
// value; the line's cost rounded on its own would drift from it by cents. The move is valued at the
// average cost the item had when the cashier program wrote the line (`rataSaatJual`, kept by the
// file itself): whatever was saved since, a purchase dated before the sale's day included, moved
// the average of the stock that was left, not of the goods already gone. A line the cashier
// program costed otherwise leaves the difference on the item's cost-of-goods-sold account (the
// cost line takes the same value), where a purchase's value rests go too (kartu::SelisihNilai). A
// line written before the file kept that cost is valued at the cost the cashier program wrote for
// it (its `hpp`, at the average it read, per small unit), the best witness of what the goods left
// at; at the item's average now only when it wrote none. A consignment line, or one whose item or
// unit is unknown, keeps the cashier program's cost.
double pokokKasir(const BarisImpor& b, const std::optional<barang::Barang>& item, std::optional<double> rataSaatJual)
{
    if (konsinyasi(b) || !item)
        return b.hpp;
    const barang::JumlahKecil k = barang::keSatuanKecil(*item, b.satuan, b.jumlah, b.harga);
    if (!k.dikenal || std::abs(k.jumlah) < 0.000001)
        return b.hpp;
    const double rataBaris = std::abs(b.hpp / k.jumlah);
    const double rata = rataSaatJual ? *rataSaatJual : angka::nol(b.hpp) ? item->hpp : rataBaris;
    return barang::nilaiStokKeluar(b.sisa, k.jumlah, rata);
}

// Every line must say whether it is sold on consignment: one that says neither would fall out of
// every pass and leave the journal unbalanced.
void periksaKonsinyasi(const JualImpor& j, const QVector<BarisImpor>& baris)
{
    for (const BarisImpor& b : baris)
        if (!konsinyasi(b) && b.konsinyasi.compare(QLatin1String("n"), Qt::CaseInsensitive) != 0)
            throw GalatData(QStringLiteral("Penjualan %1 : barang %2 tidak jelas konsinyasi atau bukan (\"%3\")!")
                                .arg(j.kdTransaksi, b.kode, b.konsinyasi));
}

// What one sale puts on the payment side of the sales journal.
struct BayarJual {
    double kas = 0, debit = 0, kredit = 0, lain = 0;  // the money, by payment line
    // On the customer's account: what the customer still owes, or below 0 what was left with the
    // shop in the customer's favour (sisaPelanggan).
    double pelanggan = 0;
};

// What a sale leaves with its customer, from the change (`KEMBALI`), the money handed over
// (`Dibayar`) and the sale's `total`. A change below 0 is the shortfall, owed whole. Otherwise the
// customer handed over `Dibayar` and took `KEMBALI` back: what of that is beyond `total` stays
// with the shop in the customer's favour (below 0), a change beyond what was due is owed.
double sisaPelanggan(double kembali, double dibayar, double total)
{
    return angka::bulat2(kembali) < 0 ? -kembali : total - (dibayar - kembali);
}

BayarJual bayarJual(const JualImpor& j)
{
    const double total = wajibAngka(j, j.total);
    const double bayar = wajibAngka(j, j.pembayaran);
    const double dibayar = wajibAngka(j, j.dibayar);
    const double kembali = wajibAngka(j, j.kembali);

    BayarJual hasil;
    const QString cara = j.caraBayar.toLower();
    if (cara == QLatin1String("kas"))
        hasil.kas = bayar;
    else if (cara == QLatin1String("debit"))
        hasil.debit = bayar;
    else if (cara == QLatin1String("kredit"))
        hasil.kredit = bayar;
    else if (cara == QLatin1String("lain-lain"))
        hasil.lain = bayar;
    else if (cara == QLatin1String("hutang"))
        // A sale left owing moves no money of its own kind; what the customer handed over with it
        // and did not take back is cash at the till, as its document keeps it (PisahPiutang).
        hasil.kas = dibayar - std::max(kembali, 0.0);
    // The money booked and the customer's part must come to the sale's total: figures that say
    // otherwise leave the sale's journal unbalanced, and "Cek Data" names it.
    hasil.pelanggan = sisaPelanggan(kembali, dibayar, total);
    return hasil;
}

// The running sums of the customer pass.
struct Jumlah {
    double kas = 0, debit = 0, kredit = 0, lain = 0;
    double ppn = 0, diskon = 0, voucher = 0;
};

// Customer pass of one sale: adds to the sums and to the customer lines.
void pasPelanggan(const DataImpor& data, const JualImpor& j, Jumlah& jumlah, ledger::BarisPerAkun& pelanggan)
{
    const BayarJual bayar = bayarJual(j);
    jumlah.diskon += j.nilaidiscglobal;
    jumlah.voucher += j.voucher;
    jumlah.kas += bayar.kas;
    jumlah.debit += bayar.debit;
    jumlah.kredit += bayar.kredit;
    jumlah.lain += bayar.lain;
    jumlah.ppn += j.ppn;
    if (bukanNol(bayar.pelanggan)) {
        const Akun& akun = pelangganDari(data, j).akun;
        pelanggan.tambah(akun.perkiraan, akun.deskripsi, std::max(bayar.pelanggan, 0.0), std::max(-bayar.pelanggan, 0.0));
    }
}

// The line's VAT as the one rule decides it: taxed when the till gave it VAT, and that VAT inside
// its price (and so not revenue) unless the till's settings put it on top.
ppn_baris::PpnBaris ppnBaris(const DataImpor& data, const BarisImpor& b)
{
    return ppn_baris::dariKasir(b.ppn, data.ppn != kasir::PpnKasir::DiAtasHarga);
}

// What a line sold brings in before the sale's discounts: its price × quantity, less the VAT
// inside the price, which the VAT line credits.
double pendapatanBaris(const DataImpor& data, const BarisImpor& b)
{
    const double nilai = b.harga * b.jumlah;
    return ppnBaris(data, b).dalamHarga ? nilai - b.ppn : nilai;
}

// What a line was sold for: its price × quantity less its own discount, with the VAT inside its
// price where the till put it there. The stored line keeps it as its total, so the tax export,
// the reports and the returns read the line as the till sold it.
double nilaiTerjual(const BarisImpor& b) { return b.harga * b.jumlah - b.diskon; }

// Revenue pass of one sale: own lines on their item's revenue account, the consignment margin
// (what the line brings in less the supplier's share) on it too, and the supplier's share on the
// supplier's account.
void pasPendapatan(const DataImpor& data, const JualImpor& j, ledger::BarisPerAkun& pendapatan)
{
    const QVector<BarisImpor>& baris = data.barisDari(j.kdTransaksi);
    periksaKonsinyasi(j, baris);
    for (const BarisImpor& b : baris) {
        if (konsinyasi(b))
            continue;
        const Akun& akun = akunBarang(data, b, barang::AkunBarang::Pendapatan);
        if (!qFuzzyIsNull(b.jumlah))
            pendapatan.tambah(akun.perkiraan, akun.deskripsi, 0, pendapatanBaris(data, b));
    }
    for (const BarisImpor& b : baris) {
        if (!konsinyasi(b))
            continue;
        const Akun& akun = akunBarang(data, b, barang::AkunBarang::Pendapatan);
        if (!qFuzzyIsNull(b.jumlah))
            pendapatan.tambah(akun.perkiraan, akun.deskripsi, 0, pendapatanBaris(data, b) - b.hpp);
    }
    for (const BarisImpor& b : baris) {
        if (!konsinyasi(b))
            continue;
        const Akun& pemasok = pemasokDari(data, b).akun;
        barangDari(data, b);
        if (!qFuzzyIsNull(b.jumlah))
            pendapatan.tambah(pemasok.perkiraan, pemasok.deskripsi, 0, b.hpp);
    }
}

// Merged lines that came to nothing are not written: they would move no total.
void tambahBerisi(QList<ledger::BarisJurnal>& tujuan, const QList<ledger::BarisJurnal>& baris)
{
    for (const ledger::BarisJurnal& b : baris)
        if (bukanNol(b.debet) || bukanNol(b.kredit))
            tujuan.append(b);
}

// A journal with no line is not written: it would book nothing. Its number is then empty.
QString tulisBerisi(ledger::Pembukuan& pembukuan, const ledger::Jurnal& jurnal)
{
    return jurnal.baris.isEmpty() ? QString() : pembukuan.tulisJurnal(jurnal);
}

// The header both journals of a run share: a new "GL" number of this month, the date the user
// chose, "Import" as reference and the description cut to what the journal list shows.
ledger::Jurnal kepalaJurnal(const QString& keterangan, const QDate& tanggalJurnal, const QString& kode)
{
    ledger::Jurnal jurnal;
    jurnal.tanggal = tanggalJurnal;
    jurnal.noRef = QStringLiteral("Import");
    jurnal.keterangan = keterangan.left(49);
    jurnal.kode = kode;
    return jurnal;
}

void tambahLink(QList<ledger::BarisJurnal>& tujuan, const DataImpor& data, const QString& peran, double debet,
                double kredit)
{
    const ledger::Peran p = ledger::peranWajib(data.penghubung, peran);
    tujuan.append({p.perkiraan, p.deskripsi, debet, kredit});
}

}  // namespace

const QVector<BarisImpor>& DataImpor::barisDari(const QString& kdTransaksi) const
{
    static const QVector<BarisImpor> kosong;
    const auto it = baris.constFind(kunci(kdTransaksi));
    return it == baris.constEnd() ? kosong : *it;
}

DataImpor bacaImpor(const QSqlDatabase& db, const QDate& hari, Pilihan pilihan)
{
    DataImpor data;
    const QString syarat = syaratPilihan(pilihan);
    const QVariantList rentang = rentangHari(hari);
    const QString kodeJual = QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE ") + syarat;
    const QString kodeBaris =
        QStringLiteral("SELECT %2 FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI IN (%1)").arg(kodeJual);

    {
        QSqlQuery q = sql::jalankan(db,
                                    QStringLiteral("SELECT KD_TRANSAKSI, TGL_TRANSAKSI, kd_pelanggan, pelanggan, "
                                                   "cara_bayar, total, pembayaran, Dibayar, KEMBALI, nilaidiscglobal, "
                                                   "voucher, ppn, hpp, kembalidisc FROM TBL_TRANSAKSI WHERE %1 "
                                                   "ORDER BY rowid")
                                        .arg(syarat),
                                    rentang);
        while (sql::lanjut(q)) {
            JualImpor j;
            j.kdTransaksi = q.value(0).toString();
            j.tanggal = q.value(1);
            j.kdPelanggan = q.value(2).toString();
            j.pelanggan = q.value(3).toString();
            j.caraBayar = q.value(4).toString();
            // Amounts a till writes as they come, but text (which SQLite keeps as written) or an
            // empty value would read as 0 and silently book nothing, one past the ceiling would
            // book what the till did not mean, and a total or a voucher below 0 means no sale: a
            // consistent one would book money going out with the goods, or grant voucher balance.
            // Each is noted with its column and value, and the checks refuse the sale naming them.
            j.total = angkaKepala(q.value(5), QStringLiteral("total"), j.nilaiSalah, true);
            j.pembayaran = angkaKepala(q.value(6), QStringLiteral("pembayaran"), j.nilaiSalah);
            j.dibayar = angkaKepala(q.value(7), QStringLiteral("Dibayar"), j.nilaiSalah);
            j.kembali = angkaKepala(q.value(8), QStringLiteral("KEMBALI"), j.nilaiSalah);
            j.nilaidiscglobal = kartu::nilaiKasir(q.value(9), u"nilaidiscglobal", j.nilaiSalah);
            j.voucher = kartu::nilaiKasir(q.value(10), u"voucher", j.nilaiSalah, true);
            // VAT below 0 would book a claim on the tax office and revenue above what was paid.
            j.ppn = kartu::nilaiKasir(q.value(11), u"ppn", j.nilaiSalah, true);
            j.hpp = kartu::nilaiKasir(q.value(12), u"hpp", j.nilaiSalah);
            // Read by the balance check alone: a sale it holds for it is named here.
            kartu::nilaiKasir(q.value(13), u"kembalidisc", j.nilaiSalah);
            data.penjualan.append(std::move(j));
        }
    }
    {
        QSqlQuery q = sql::jalankan(
            db,
            QStringLiteral("SELECT d.KD_TRANSAKSI, d.kode, d.nama, d.satuan, d.konsinyasi, d.kd_pemasok, "
                           "d.JUMLAH_BARANG, d.HARGA_BARANG, d.hpp, d.ppn, d.discount, d.sisa, h.hpp, h.konversi, d.Status "
                           "FROM TDL_DETAILTRANSAKSI d LEFT JOIN hpp_baris_kasir h ON h.ID = d.ID "
                           "WHERE d.KD_TRANSAKSI IN (%1) ORDER BY d.ID")
                .arg(kodeJual),
            rentang);
        // Per item code, read once for all the lines that sell it: its units and average cost.
        QHash<QString, std::optional<barang::Barang>> items;
        while (sql::lanjut(q)) {
            BarisImpor b{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                         q.value(5).toString()};
            // The line's amounts by the same rule as the header's, and as the stock card reads
            // its quantity and price.
            const QString barangIni = QStringLiteral(" barang ") + b.kode;
            b.diKartu = q.value(14).toString().compare(QLatin1String("x"), Qt::CaseInsensitive) != 0;
            const kartu::JumlahHarga jh = kartu::jumlahHargaKasir(q.value(6), q.value(7), barangIni, b.nilaiSalah);
            b.jumlah = jh.jumlah;
            b.harga = jh.harga;
            // On a consignment line the cost is the supplier's share of the sale: what the shop
            // owes for goods it sold, never a claim on the supplier.
            b.hpp = kartu::nilaiKasir(q.value(8), u"hpp", b.nilaiSalah, konsinyasi(b), barangIni);
            b.ppn = kartu::nilaiKasir(q.value(9), u"ppn", b.nilaiSalah, true, barangIni);
            b.diskon = kartu::nilaiKasir(q.value(10), u"discount", b.nilaiSalah, false, barangIni);
            b.sisa = kartu::nilaiKasir(q.value(11), u"sisa", b.nilaiSalah, false, barangIni);
            auto item = items.find(kunci(b.kode));
            if (item == items.end())
                item = items.insert(kunci(b.kode), barang::baca(db, b.kode));
            // The line counts with the box it was written with, as the card counted it; a sale with
            // a line whose box is undecided is held (periksaJual), never counted at the item's box.
            std::optional<barang::Barang> dataBarang = *item;
            if (dataBarang) {
                const std::optional<barang::Barang> menurutBaris =
                    kartu::barangMenurutBarisKasir(*dataBarang, {b.satuan, q.value(13)});
                b.konversiPasti = menurutBaris.has_value();
                if (menurutBaris)
                    dataBarang = menurutBaris;
            }
            b.pokok = pokokKasir(b, dataBarang, q.isNull(12) ? std::nullopt : std::optional<double>(q.value(12).toDouble()));
            if (dataBarang) {
                b.konversi = dataBarang->konversi;
                b.satuanDikenal = barang::keSatuanKecil(*dataBarang, b.satuan, b.jumlah, b.harga).dikenal;
            }
            data.baris[kunci(q.value(0).toString())].append(std::move(b));
        }
    }

    data.ppn = kasir::ppnKasir(db);
    data.penghubung = ledger::bacaSemuaPeran(db, ledger::DaftarPeran::Penghubung1);

    const auto akunDari = [](const QSqlQuery& q, int kolom) {
        return Akun{q.value(kolom).toString(), q.value(kolom + 1).toString()};
    };
    const auto mitraBaris = [&](const QSqlQuery& q) {
        return Mitra{akunDari(q, 1), q.value(0).toString(), q.value(3).toString()};
    };
    bacaPerKode(db,
                QStringLiteral("SELECT kode, perkiraan, deskripsi, nama FROM pelanggan WHERE kode IN "
                               "(SELECT kd_pelanggan FROM TBL_TRANSAKSI WHERE %1) ORDER BY rowid")
                    .arg(syarat),
                rentang, [&](const QString& kode, const QSqlQuery& q) {
                    if (!data.pelanggan.contains(kode))
                        data.pelanggan.insert(kode, mitraBaris(q));
                });
    bacaPerKode(db,
                QStringLiteral("SELECT kode, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, "
                               "perkiraan_barang, deskripsi_barang, nama FROM barang WHERE kode IN (%1) ORDER BY rowid")
                    .arg(kodeBaris.arg(QStringLiteral("kode"))),
                rentang, [&](const QString& kode, const QSqlQuery& q) {
                    if (!data.barang.contains(kode))
                        data.barang.insert(kode, AkunBarang{akunDari(q, 1), akunDari(q, 3), akunDari(q, 5),
                                                             q.value(0).toString(), q.value(7).toString()});
                });
    bacaPerKode(db,
                QStringLiteral("SELECT kode, perkiraan, deskripsi, nama FROM pemasok WHERE kode IN (%1) ORDER BY rowid")
                    .arg(kodeBaris.arg(QStringLiteral("kd_pemasok"))),
                rentang, [&](const QString& kode, const QSqlQuery& q) {
                    if (!data.pemasok.contains(kode))
                        data.pemasok.insert(kode, mitraBaris(q));
                });
    return data;
}

JurnalPenjualan susunJurnalPenjualan(const DataImpor& data, const QString& keterangan, const QDate& tanggalJurnal,
                                     const KemajuanImpor& kemajuan)
{
    const int n = static_cast<int>(data.penjualan.size());
    const auto lapor = [&](const QString& fase, const QString& kode, int langkah) {
        if (kemajuan)
            kemajuan(fase, kode, langkah, 4 * n);
    };

    JurnalPenjualan hasil;
    hasil.jurnal = kepalaJurnal(keterangan, tanggalJurnal, QStringLiteral("pj"));
    ledger::Jurnal& jurnal = hasil.jurnal;

    Jumlah jumlah;
    ledger::BarisPerAkun pelanggan;
    for (int i = 0; i < n; ++i) {
        lapor(QStringLiteral("Membuat Jurnal"), data.penjualan[i].kdTransaksi, i + 1);
        pasPelanggan(data, data.penjualan[i], jumlah, pelanggan);
    }
    tambahBerisi(jurnal.baris, pelanggan.baris());

    lapor(QStringLiteral("Membuat Jurnal Pembayaran"), QString(), n);
    // Each kind of money its own line, when it holds any (also when the kinds' sum comes to 0,
    // which would leave the journal out of balance).
    if (bukanNol(jumlah.kas)) {
        const ledger::Peran kas = ledger::peranWajib(data.penghubung, QStringLiteral("kas"));
        jurnal.baris.append({kas.perkiraan, kas.deskripsi, jumlah.kas, 0});
        hasil.kas = jumlah.kas;
        hasil.akunKas = kas.perkiraan;
        hasil.namaKas = kas.deskripsi;
    }
    if (bukanNol(jumlah.debit))
        tambahLink(jurnal.baris, data, QStringLiteral("dbt"), jumlah.debit, 0);
    if (bukanNol(jumlah.kredit))
        tambahLink(jurnal.baris, data, QStringLiteral("krd"), jumlah.kredit, 0);
    if (bukanNol(jumlah.lain))
        tambahLink(jurnal.baris, data, QStringLiteral("lln"), jumlah.lain, 0);
    if (bukanNol(jumlah.diskon))
        tambahLink(jurnal.baris, data, QStringLiteral("dsk"), jumlah.diskon, 0);
    if (bukanNol(jumlah.voucher))
        tambahLink(jurnal.baris, data, QStringLiteral("vch"), jumlah.voucher, 0);

    ledger::BarisPerAkun pendapatan;
    for (int i = 0; i < n; ++i) {
        lapor(QStringLiteral(" Detail Jurnal Pendapatan .. "), data.penjualan[i].kdTransaksi, n + i + 1);
        pasPendapatan(data, data.penjualan[i], pendapatan);
    }
    tambahBerisi(jurnal.baris, pendapatan.baris());
    if (bukanNol(jumlah.ppn))
        tambahLink(jurnal.baris, data, QStringLiteral("ppn"), 0, jumlah.ppn);
    return hasil;
}

HasilJurnalPenjualan tulisJurnalPenjualan(Simpanan& simpanan, ledger::Pembukuan& pembukuan, const DataImpor& data,
                                          const QString& keterangan, const QDate& tanggalJurnal,
                                          const KemajuanImpor& kemajuan)
{
    const JurnalPenjualan susunan = susunJurnalPenjualan(data, keterangan, tanggalJurnal, kemajuan);
    HasilJurnalPenjualan hasil;
    hasil.nomorJurnal = tulisBerisi(pembukuan, susunan.jurnal);
    if (bukanNol(susunan.kas)) {
        kasbank::Entri e;
        e.buku = kasbank::Buku::Kas;
        e.arah = kasbank::Arah::Masuk;
        e.tanggal = tanggalJurnal;
        e.noRef = hasil.nomorJurnal;
        e.keterangan = QStringLiteral("retail");
        e.akunKas = kasbank::AkunKas{susunan.akunKas, susunan.namaKas};
        // The counter side is stored as the cashier program's sales name it; no account of the
        // chart, and no posting: the journal's cash line is the posting.
        e.baris = {{QStringLiteral("retail"), QStringLiteral("retail"), susunan.kas}};
        hasil.nomorKas = kasbank::tulisBuku(simpanan, e);
    }
    return hasil;
}

int pindah_histori(Simpanan& simpanan, const QDate& hari, const QString& noJurnal, const KemajuanImpor& kemajuan)
{
    const QString fase = QStringLiteral(" Memindah data penjualan ke History...");
    if (kemajuan)
        kemajuan(fase, QString(), 0, 1);
    const QSqlDatabase& db = simpanan.db();
    const QVariantList rentang = rentangHari(hari);
    const QString dipilih = QStringLiteral("Status = 's' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?");
    const QString kodeDipilih = QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE ") + dipilih;

    const int dipindah = sql::jumlahBerubah(
        db,
        QStringLiteral("INSERT INTO TBL_TRANSAKSIHIS (%1, no_jurnal) SELECT %1, ? FROM TBL_TRANSAKSI WHERE %2 "
                       "ORDER BY rowid")
            .arg(kKolomKepalaHistori, dipilih),
        QVariantList{noJurnal} + rentang);
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO TDL_DETAILTRANSAKSIHIS (%1) SELECT %1 FROM TDL_DETAILTRANSAKSI "
                                 "WHERE KD_TRANSAKSI IN (%2) ORDER BY ID")
                      .arg(kKolomBarisHistori, kodeDipilih),
                  rentang);
    sql::jalankan(db, QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI IN (%1)").arg(kodeDipilih),
                  rentang);
    sql::jalankan(db, QStringLiteral("DELETE FROM TBL_TRANSAKSI WHERE ") + dipilih, rentang);
    if (kemajuan)
        kemajuan(fase, QString(), 1, 1);
    return dipindah;
}

CekPenghubung cekPenghubungKasir(const QSqlDatabase& db)
{
    // The message of each role; the others (the voucher's, say) have none.
    static const QHash<QString, QString> pesan = {
        {QStringLiteral("kas"), QStringLiteral("Ada masalah pada setup Kas Kecil di Selvantar Cashier !")},
        {QStringLiteral("dsk"), QStringLiteral("Ada masalah pada setup Diskon di Selvantar Cashier!")},
        {QStringLiteral("dbt"), QStringLiteral("Ada masalah pada setup Akun Debit di Selvantar Cashier !")},
        {QStringLiteral("krd"), QStringLiteral("Ada masalah pada setup Akun Kredit di Selvantar Cashier!")},
        {QStringLiteral("lln"), QStringLiteral("Ada masalah pada setup Akun Lain-lain di Selvantar Cashier !")},
        {QStringLiteral("ppn"), QStringLiteral("Ada masalah pada setup Akun Lain-lain di Selvantar Cashier !")},
    };
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT p.kode, p.nomor, c.perkiraan IS NOT NULL FROM penghubung1 p "
                                                   "LEFT JOIN coa c ON c.perkiraan = p.nomor ORDER BY p.rowid"));
    CekPenghubung hasil;
    while (sql::lanjut(q)) {
        if (q.value(1).toString().trimmed().isEmpty()) {
            hasil.kosong = true;
            return hasil;
        }
        if (!q.value(2).toBool()) {
            hasil.pesan = pesan.value(q.value(0).toString().toLower());
            return hasil;
        }
    }
    return hasil;
}

QString pesanPenghubungKosong() { return QStringLiteral("Masih ada setup penghubung yang kosong !"); }

QString pesanBelumUpdateKartu() { return QStringLiteral("Pastikan Anda sudah melakukan update kartu terlebih dahulu!"); }

QString pesanBelumCekData() { return QStringLiteral("Pastikan Anda sudah cek data import terlebih dahulu!"); }

bool adaMasalah(const QSqlDatabase& db, const QDate& hari)
{
    return sql::satuNilai(db,
                          QStringLiteral("SELECT 1 FROM TBL_TRANSAKSI WHERE status2 = 't' AND TGL_TRANSAKSI >= ? "
                                         "AND TGL_TRANSAKSI < ? LIMIT 1"),
                          rentangHari(hari))
        .has_value();
}

PisahPiutang pisahPiutang(double kembali, double dibayar, double total)
{
    const double piutang = sisaPelanggan(kembali, dibayar, total);
    return {piutang, total - piutang};
}

namespace {

// Each line's net unit price, which a return gives back: its price less its own discount, less
// its VAT where the VAT is in the price (the sale's VAT comes back on top, in proportion), and
// less its share of the rest of the sale's discount (`nilaidiscglobal` beyond the lines' own: the
// change discount), shared by the lines' value after their own. The lines then add up to the
// goods the sales journal books, and a return of everything gives back what was charged. The
// voucher is a payment, not a discount: it takes no share.
QVector<double> hargaBersih(const DataImpor& data, const JualImpor& j)
{
    const QVector<BarisImpor>& baris = data.barisDari(j.kdTransaksi);
    QVector<double> nilai;
    double semua = 0;
    double diskonBaris = 0;
    for (const BarisImpor& b : baris) {
        nilai << nilaiTerjual(b) - (ppnBaris(data, b).dalamHarga ? b.ppn : 0.0);
        semua += nilai.last();
        diskonBaris += b.diskon;
    }
    const double diskonSisa = j.nilaidiscglobal - diskonBaris;
    const double bagian = angka::nol(diskonSisa) || angka::bulat2(semua) <= 0
                              ? 1.0
                              : std::clamp(1 - diskonSisa / semua, 0.0, 1.0);
    QVector<double> hasil;
    for (int i = 0; i < baris.size(); ++i)
        hasil << (qFuzzyIsNull(baris[i].jumlah) ? baris[i].harga : nilai[i] * bagian / baris[i].jumlah);
    return hasil;
}

// An open receivable or payable a sale leaves, dated its day, referring to the sale; one below 0
// (money left in the partner's favour) has no line. A till writes no terms: a customer's credit
// falls due after the terms a shop usually gives (tempoPiutangKasir), so that it does not count
// as overdue against the customer the day it is taken; a consignment supplier's share is due on
// the day.
void tulisPos(Simpanan& simpanan, pos_terbuka::Sisi sisi, const Mitra& mitra, const JualImpor& j,
              const QString& keterangan, double jumlah)
{
    pos_terbuka::Dokumen d;
    d.tanggal = tanggalDari(j.tanggal);
    d.jatuhTempo = sisi == pos_terbuka::Sisi::Piutang ? d.tanggal.addDays(tempoPiutangKasir) : d.tanggal;
    d.kodeMitra = mitra.kode;
    d.namaMitra = mitra.nama;
    d.noRef = j.kdTransaksi;
    d.keterangan = keterangan;
    d.jumlah = jumlah;
    if (jumlah > 0)
        d.baris = {{QStringLiteral("-"), j.kdTransaksi, jumlah}};
    pos_terbuka::tulisDokumen(simpanan, sisi, d);
}

}  // namespace

void tulisPosMitra(Simpanan& simpanan, const DataImpor& data, const QString& nomorJurnal)
{
    for (const JualImpor& j : data.penjualan) {
        const double sisa = bayarJual(j).pelanggan;
        if (bukanNol(sisa))
            tulisPos(simpanan, pos_terbuka::Sisi::Piutang, pelangganDari(data, j), j, QStringLiteral("Penjualan"), sisa);

        // Each consignment supplier's share of the sale, as the revenue pass books it.
        QStringList urutan;
        QHash<QString, double> bagian;
        for (const BarisImpor& b : data.barisDari(j.kdTransaksi)) {
            if (!konsinyasi(b) || qFuzzyIsNull(b.jumlah))
                continue;
            if (!bagian.contains(kunci(b.kdPemasok)))
                urutan << kunci(b.kdPemasok);
            bagian[kunci(b.kdPemasok)] += b.hpp;
        }
        for (const QString& kode : std::as_const(urutan))
            if (bukanNol(bagian.value(kode)))
                tulisPos(simpanan, pos_terbuka::Sisi::Hutang, mitraDari(data.pemasok, kode, QStringLiteral("Pemasok")),
                         j, QStringLiteral("Konsinyasi"), bagian.value(kode));

        if (bukanNol(j.voucher)) {
            const Mitra& pelanggan = pelangganDari(data, j);
            voucher::pakai(simpanan, pelanggan.kode, pelanggan.nama, j.voucher, tanggalDari(j.tanggal), nomorJurnal,
                           QStringLiteral("Penjualan ") + j.kdTransaksi);
        }
    }
}

void tulisDokumenPenjualan(Simpanan& simpanan, const DataImpor& data, const KemajuanImpor& kemajuan)
{
    QSqlQuery kepala(simpanan.db());
    QSqlQuery baris(simpanan.db());
    // Each row takes the next `ID` as the invoice save numbers its rows: a return's pick of the
    // sale follows its lines by it, and prints and the tax export sort by it.
    kepala.prepare(QStringLiteral("INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, "
                                  "total, ppn, Disc, voucher, totals, cara_bayar, tipe, no_ref, piutang, uang_muka, hpp) "
                                  "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM hpenjualan), ?, ?, 'Penjualan', ?, ?, "
                                  "?, ?, ?, ?, ?, ?, 'jl', '-', ?, ?, ?)"));
    baris.prepare(QStringLiteral("INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, harga, jml_kembali, sisa, "
                                 "satuan, satuan2, satuan3, hpp, ppn, konsinyasi, total, harga_bersih, konversi, kd_pemasok, "
                                 "bkp, ppn_terpisah) "
                                 "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM dpenjualan), ?, ?, ?, ?, ?, 0, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const auto jalankan = [](QSqlQuery& q, const QVariantList& nilai) {
        for (int i = 0; i < nilai.size(); ++i)
            q.bindValue(i, nilai[i]);
        if (!q.exec())
            sql::gagal(q);
    };
    for (int i = 0; i < data.penjualan.size(); ++i) {
        const JualImpor& j = data.penjualan[i];
        if (kemajuan)
            kemajuan(QStringLiteral("Copy data Penjualan ke Selvantar Duduvivazu=..."), j.kdTransaksi, i + 1,
                     static_cast<int>(data.penjualan.size()));
        const double total = wajibAngka(j, j.total);
        const PisahPiutang pisah =
            pisahPiutang(wajibAngka(j, j.kembali), wajibAngka(j, j.dibayar), total);
        const QVector<BarisImpor>& barisJual = data.barisDari(j.kdTransaksi);
        // The sale's cost moves with its lines' cost as the books took it.
        double hpp = j.hpp;
        for (const BarisImpor& b : barisJual)
            hpp += b.pokok - b.hpp;
        // What the voucher paid is paid with the sale: the sales list's rest is what is owed.
        jalankan(kepala, {j.kdTransaksi, j.tanggal, j.kdPelanggan, j.pelanggan,
                          total + j.voucher - j.ppn + j.nilaidiscglobal, j.ppn, j.nilaidiscglobal, j.voucher,
                          total + j.voucher, j.caraBayar, pisah.piutang, pisah.uangMuka + j.voucher, hpp});
        const QVector<double> bersih = hargaBersih(data, j);
        for (int k = 0; k < barisJual.size(); ++k) {
            const BarisImpor& b = barisJual[k];
            const ppn_baris::PpnBaris ppn = ppnBaris(data, b);
            jalankan(baris, {j.kdTransaksi, b.kode, b.nama, b.jumlah, b.harga, b.jumlah, b.satuan, b.satuan, b.satuan,
                             b.pokok, b.ppn, b.konsinyasi, nilaiTerjual(b), bersih[k], b.konversi,
                             konsinyasi(b) ? QVariant(b.kdPemasok) : QVariant(), ppn_baris::teksKena(ppn),
                             ppn_baris::teksTerpisah(ppn)});
        }
    }
}

ledger::Jurnal susunJurnalHpp(const DataImpor& data, const QString& keterangan, const QDate& tanggalJurnal,
                              const KemajuanImpor& kemajuan)
{
    ledger::Jurnal jurnal = kepalaJurnal(keterangan, tanggalJurnal, QStringLiteral("hpp"));
    const int n = static_cast<int>(data.penjualan.size());
    // Two passes as the progress shows them: the cost side, then the inventory side. Consignment
    // lines carry no cost of the company's own.
    const auto pas = [&](const QString& fase, int langkahAwal, barang::AkunBarang jenis, const auto& tambah) {
        for (int i = 0; i < n; ++i) {
            const JualImpor& j = data.penjualan[i];
            if (kemajuan)
                kemajuan(fase, j.kdTransaksi, langkahAwal + i + 1, 4 * n);
            for (const BarisImpor& b : data.barisDari(j.kdTransaksi))
                if (!konsinyasi(b))
                    tambah(akunBarang(data, b, jenis), b.pokok);
        }
    };
    ledger::BarisPerAkun hpp;
    ledger::BarisPerAkun persediaan;
    pas(QStringLiteral(" Detail Jurnal HPP ... "), 2 * n, barang::AkunBarang::Hpp, [&](const Akun& akun, double nilai) {
        hpp.tambah(akun.perkiraan, akun.deskripsi, nilai, 0);
    });
    pas(QStringLiteral(" Detail Jurnal Persediaan ... "), 3 * n, barang::AkunBarang::Persediaan,
        [&](const Akun& akun, double nilai) { persediaan.tambah(akun.perkiraan, akun.deskripsi, 0, nilai); });
    tambahBerisi(jurnal.baris, hpp.baris());
    tambahBerisi(jurnal.baris, persediaan.baris());
    return jurnal;
}

namespace {

// The amounts and texts of one sale (periksaMasuk), unnamed.
void periksaMasukJual(const DataImpor& data, const JualImpor& j)
{
    // Each amount, and a line's quantity × price, was noted as it was read (kartu::nilaiKasir).
    periksaAngka(data, j);
    panjang::periksa({{j.kdTransaksi, panjangKode}, {j.pelanggan, mitra::panjangNama}});
    for (const BarisImpor& b : data.barisDari(j.kdTransaksi))
        panjang::periksa({{b.nama, barang::panjangNama}, {b.satuan, barang::panjangSatuan}});
}

// A sale that carries VAT (in its header or a line) while the till charges none is refused,
// naming the setting to check (kasir::ppnTidakSesuai). So is one whose header's VAT is not what
// its lines carry: the journal books the header's, while the lines' own VAT decides which goods
// were taxed for the tax export, the reports and the returns.
void periksaPpn(const DataImpor& data, const JualImpor& j)
{
    double ppnBarang = 0;
    for (const BarisImpor& b : data.barisDari(j.kdTransaksi))
        ppnBarang += b.ppn;
    if (const QString alasan = kasir::ppnTidakSesuai(data.ppn, angka::nol(j.ppn) ? ppnBarang : j.ppn);
        !alasan.isEmpty())
        throw GalatData(alasan);
    if (!angka::sama(j.ppn, ppnBarang))
        throw GalatData(QStringLiteral("PPN-nya %1, padahal jumlah PPN barangnya %2: periksa kolom ppn penjualan "
                                       "dan barangnya !")
                            .arg(angka::standar(j.ppn), angka::standar(ppnBarang)));
}

// A journal whose debits and credits differ by a cent or more is refused (GalatData).
void periksaSeimbang(const ledger::Jurnal& jurnal)
{
    const double selisih = ledger::totalDebet(jurnal.baris) - ledger::totalKredit(jurnal.baris);
    if (!angka::sama(selisih, 0))
        throw GalatData(QStringLiteral("jurnalnya tidak seimbang: debet dan kredit selisih %1 !").arg(angka::standar(selisih)));
}

// Why the import would refuse the sale on its own (GalatData): its amounts and texts, a unit its
// item does not have, a big-unit line whose box is undecided, or a line whose item "Update Kartu"
// did not find (its goods would miss the stock card), the customer a voucher is taken from,
// and its part of the two journals, which must be whole and balance by itself.
void periksaJual(const DataImpor& data, const JualImpor& j)
{
    periksaMasukJual(data, j);
    for (const BarisImpor& b : data.barisDari(j.kdTransaksi)) {
        if (!b.satuanDikenal)
            throw GalatData(QStringLiteral("Satuan %1 tidak dikenal untuk barang dengan kode : %2 !").arg(b.satuan, b.kode));
        if (!b.konversiPasti)
            throw GalatData(kartu::teksKonversiBelumPasti(j.kdTransaksi, b.satuan, b.kode) + QStringLiteral(" !"));
        // A line "Update Kartu" found no item for: booked, its goods would never reach the card.
        // While its item is missing it is named as such; once found, the next update carries it.
        if (!b.diKartu) {
            barangDari(data, b);
            throw GalatData(QStringLiteral("Barang dengan kode : %1 belum masuk kartu stok, jalankan Update Kartu lagi !")
                                .arg(b.kode.toUpper()));
        }
    }
    if (bukanNol(j.voucher))
        pelangganDari(data, j);
    periksaPpn(data, j);
    DataImpor satu = data;
    satu.penjualan = {j};
    periksaSeimbang(susunJurnalPenjualan(satu, QString(), QDate()).jurnal);
    susunJurnalHpp(satu, QString(), QDate());
}

// Why the day's journals would be refused when every sale passes on its own: merged per account,
// a line may go over the ceiling, and cents left by each sale may add up to an unbalanced day.
// Empty when they would be written.
QString periksaJurnalHari(const DataImpor& data)
{
    try {
        const ledger::Jurnal jual = susunJurnalPenjualan(data, QString(), QDate()).jurnal;
        const ledger::Jurnal hpp = susunJurnalHpp(data, QString(), QDate());
        for (const ledger::Jurnal* jurnal : {&jual, &hpp}) {
            for (const ledger::BarisJurnal& b : jurnal->baris)
                angka::periksaBatas({b.debet, b.kredit});
            periksaSeimbang(*jurnal);
        }
    } catch (const GalatData& g) {
        return g.pesan();
    }
    return {};
}

}  // namespace

void periksaData(const DataImpor& data, HasilCekData& hasil)
{
    hasil.ditolak = periksaPenjualan(data);
    if (hasil.ditolak.isEmpty())
        hasil.jurnalHari = periksaJurnalHari(data);
}

void periksaHari(const QSqlDatabase& db, const QDate& hari, const DataImpor& data, HasilCekData& hasil)
{
    periksaData(data, hasil);
    const DataImpor tertahan = bacaImpor(db, hari, Pilihan::TidakBalance);
    for (const JualImpor& j : tertahan.penjualan) {
        try {
            periksaAngka(tertahan, j);
            periksaKosong(j);
            periksaPpn(tertahan, j);
        } catch (const GalatData& g) {
            hasil.ditolak.append({j.kdTransaksi, g.pesan()});
        }
    }
}

void periksaMasuk(const DataImpor& data)
{
    for (const JualImpor& j : data.penjualan) {
        try {
            periksaMasukJual(data, j);
        } catch (const GalatData& g) {
            // Named, for the user to find the sale in the cashier program.
            throw GalatData(QStringLiteral("%1\nPenjualan %2").arg(g.pesan(), j.kdTransaksi));
        }
    }
}

QVector<PenjualanDitolak> periksaPenjualan(const DataImpor& data)
{
    QVector<PenjualanDitolak> hasil;
    for (const JualImpor& j : data.penjualan) {
        try {
            periksaJual(data, j);
        } catch (const GalatData& g) {
            hasil.append({j.kdTransaksi, g.pesan()});
        }
    }
    return hasil;
}


namespace {

// The day's pending sales the balance check marked unbalanced, by code.
QStringList kodeTidakBalance(const QSqlDatabase& db, const QDate& hari)
{
    QStringList kode;
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b' AND "
                                               "status2 = 't' AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ? "
                                               "ORDER BY KD_TRANSAKSI"),
                                rentangHari(hari));
    while (sql::lanjut(q))
        kode << q.value(0).toString();
    return kode;
}

}  // namespace

SelisihSemua selisihJikaSemua(const QSqlDatabase& db, const QDate& hari)
{
    SelisihSemua hasil;
    hasil.kode = kodeTidakBalance(db, hari);
    hasil.tidakBalance = static_cast<int>(hasil.kode.size());
    return hasil;
}

QString SelisihSemua::uraian() const
{
    return QStringLiteral("Jika Tidak: penjualan yang balance diimpor; %1 penjualan tidak balance tetap menunggu: %2.")
        .arg(tidakBalance)
        .arg(kode.join(QStringLiteral(", ")));
}

QString pesanTertunda(const QStringList& kode)
{
    if (kode.isEmpty())
        return {};
    return QStringLiteral("Penjualan tidak balance tidak diimpor dan tetap menunggu: %1").arg(kode.join(QStringLiteral(", ")));
}

HasilImpor imporHari(const QSqlDatabase& db, const QString& userId, const PermintaanImpor& p,
                     const KemajuanImpor& kemajuan)
{
    const auto lapor = [&](const QString& fase) {
        if (kemajuan)
            kemajuan(fase, QString(), 0, 1);
    };
    Simpanan s(db, userId);
    s.periksaHak({hak::imporKasir});
    // Boxes of lines an older program carried since the file was opened, decided as at the opening.
    skema::putuskan(db, QStringLiteral("konversi-baris-kasir.sql"));
    // The cashier program may have written since the checks: the day is checked again under the
    // lock, where nothing can change it any more.
    const QVariantList rentang = rentangHari(p.hari);
    if (sql::satuNilai(db,
                       QStringLiteral("SELECT 1 FROM TDL_DETAILTRANSAKSI WHERE Status = 'b' AND KD_TRANSAKSI IN "
                                      "(SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b' "
                                      "AND TGL_TRANSAKSI >= ? AND TGL_TRANSAKSI < ?) LIMIT 1"),
                       rentang))
        throw BelumSiap(pesanBelumUpdateKartu());
    HasilCekData cek{kodeDouble(db, p.hari), kodeTanpaBaris(db, p.hari), {}, {}};
    const auto belumBersih = [&] {
        if (!cek.bersih())
            throw BelumSiap(pesanBelumCekData() + QLatin1Char('\n') + cek.uraian());
    };
    belumBersih();

    if (p.dilihat)
        periksaYangDilihat(db, p.hari, *p.dilihat);

    for (const char* fase : {"Check data Kas Bank ...", "Check data Barang ...", "Check data Jurnal ...",
                             "Check data Pelanggan ..."})
        lapor(QString::fromLatin1(fase));
    lapor(QStringLiteral("Cari data yang siap di Import ..."));
    const DataImpor data = bacaImpor(db, p.hari, p.pilihan);
    // What "Cek Data" refuses besides, over the sales this run takes and those it holds.
    periksaHari(db, p.hari, data, cek);
    belumBersih();
    const QStringList tertunda = kodeTidakBalance(db, p.hari);
    if (data.penjualan.isEmpty())
        throw TidakAdaPenjualan(p.pilihan == Pilihan::HanyaBalance ? QStringLiteral(" Semua data yang balance sudah di import ... ")
                                : tertunda.isEmpty()                ? QStringLiteral("Tidak ada transaksi yang siap di-import !")
                                                                    : pesanTertunda(tertunda));
    periksaMasuk(data);

    HasilImpor hasil;
    hasil.penjualan = static_cast<int>(data.penjualan.size());
    hasil.tertunda = tertunda;
    tulisDokumenPenjualan(s, data, kemajuan);
    ledger::Pembukuan pembukuan(s);
    const HasilJurnalPenjualan jual = tulisJurnalPenjualan(s, pembukuan, data, p.keterangan, p.tanggalJurnal, kemajuan);
    hasil.nomorJurnal = jual.nomorJurnal;
    hasil.nomorKas = jual.nomorKas;
    tulisPosMitra(s, data, hasil.nomorJurnal);
    hasil.nomorHpp = tulisBerisi(pembukuan, susunJurnalHpp(data, p.keterangan, p.tanggalJurnal, kemajuan));

    sql::jalankan(db, QStringLiteral("UPDATE TBL_TRANSAKSI SET Status = 's' WHERE ") + syaratPilihan(p.pilihan),
                  rentang);
    pindah_histori(s, p.hari, hasil.nomorHpp.isEmpty() ? hasil.nomorJurnal : hasil.nomorHpp, kemajuan);
    pengaturan::tulis(db, pengaturan::Bentuk::Nilai, QStringLiteral("im"), p.hari.toString(QStringLiteral("dd/MM/yy")));
    s.selesai();
    return hasil;
}

}  // namespace selvantar::kasir
