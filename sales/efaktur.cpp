#include "sales/efaktur.h"

#include <algorithm>

#include <QSaveFile>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/berkas_pribadi.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::efaktur {
namespace {

constexpr int kKolom = 19;
constexpr qint64 kSeriTerbesar = 9999999999999LL;

// The three header rows. The LT row names the columns of the import template's LT record; no LT
// data row is ever written.
const QStringList& judulFk()
{
    static const QStringList j{"FK",        "KD_JENIS_TRANSAKSI",     "FG_PENGGANTI", "NOMOR_FAKTUR",  "MASA_PAJAK",
                               "TAHUN_PAJAK", "TANGGAL_FAKTUR",       "NPWP",         "NAMA",          "ALAMAT_LENGKAP",
                               "JUMLAH_DPP",  "JUMLAH_PPN",           "JUMLAH_PPNBM", "ID_KETERANGAN_TAMBAHAN",
                               "FG_UANG_MUKA", "UANG_MUKA_DPP",       "UANG_MUKA_PPN", "UANG_MUKA_PPNBM", "REFERENSI"};
    return j;
}

const QStringList& judulLt()
{
    static const QStringList j{"LT",        "NPWP",      "NAMA",      "JALAN",    "BLOK",     "NOMOR",  "RT",
                               "RW",        "KECAMATAN", "KELURAHAN", "KABUPATEN", "PROPINSI", "KODE_POS",
                               "NOMOR_TELEPON", "",      "",          "",         "",         ""};
    return j;
}

const QStringList& judulOf()
{
    static const QStringList j{"OF",  "KODE_OBJEK", "NAMA", "HARGA_SATUAN", "JUMLAH_BARANG", "HARGA_TOTAL", "DISKON",
                               "DPP", "PPN",        "TARIF_PPNBM", "PPNBM", "", "", "", "", "", "", "", ""};
    return j;
}

// An amount as the template wants it: the whole number it rounds to, no grouping, no decimals.
qint64 bulatAngka(double nilai) { return static_cast<qint64>(angka::Round(nilai, 0)); }
QString bulat(double nilai) { return QString::number(bulatAngka(nilai)); }

// One invoice line as the OF row takes it: its exact goods value and VAT as stored, and the whole
// amounts the row shows once the invoice's totals are shared out over its lines.
struct BarisOf {
    QString kode;
    QString nama;
    double harga = 0;
    double jumlah = 0;
    double total = 0;
    double dppPersis = 0;  // the line's goods value before the invoice's discount
    double ppnPersis = 0;
    qint64 hargaTotal = 0;
    qint64 diskon = 0;
    qint64 dpp = 0;
    qint64 ppn = 0;
};

// Whole amounts for parts whose exact values add up to `jumlah`. Each part is the rounded running
// sum less the rounded running sum before it, so each stays within one of its own value, none
// turns negative while the parts are not, and together they make `jumlah` exactly: the tax
// office's importer refuses OF rows that do not add up to their FK row. Whatever the stored
// figures leave over beyond rounding goes on the last part.
QVector<qint64> bagiBulat(const QVector<double>& bagian, qint64 jumlah)
{
    QVector<qint64> hasil;
    double berjalan = 0;
    qint64 sebelumnya = 0;
    for (const double b : bagian) {
        berjalan += b;
        const qint64 sampaiDiSini = bulatAngka(berjalan);
        hasil << sampaiDiSini - sebelumnya;
        sebelumnya = sampaiDiSini;
    }
    if (!hasil.isEmpty())
        hasil.last() += jumlah - sebelumnya;
    return hasil;
}

// Shares the FK row's DPP (after the invoice's discount) and VAT out over the OF rows. Each line
// takes the discount in proportion to its goods value; its DPP is what is left of it, and the
// row's HARGA_TOTAL is its DPP plus its DISKON, so every row adds up and the rows add up to the
// FK row. Invoices saved by the sales window keep their VAT on the header only: each line then
// takes the VAT in proportion to its DPP. Lines of the cashier import carry their own VAT.
void bagiKeBaris(QVector<BarisOf>& baris, double dppPersis, qint64 dppFaktur, qint64 ppnFaktur)
{
    const bool ppnDiBaris =
        std::any_of(baris.cbegin(), baris.cend(), [](const BarisOf& b) { return !angka::nol(b.ppnPersis); });
    double barangSemua = 0;
    for (const BarisOf& b : baris)
        barangSemua += b.dppPersis;
    const double sisa = angka::nol(barangSemua) ? 0.0 : dppPersis / barangSemua;
    const double tarif = angka::nol(dppPersis) ? 0.0 : static_cast<double>(ppnFaktur) / dppPersis;
    QVector<double> dpp, diskon, ppn;
    for (const BarisOf& b : baris) {
        dpp << b.dppPersis * sisa;
        diskon << b.dppPersis - dpp.last();
        ppn << (ppnDiBaris ? b.ppnPersis : dpp.last() * tarif);
    }
    const QVector<qint64> dppBulat = bagiBulat(dpp, dppFaktur);
    const QVector<qint64> diskonBulat = bagiBulat(diskon, bulatAngka(barangSemua) - dppFaktur);
    const QVector<qint64> ppnBulat = bagiBulat(ppn, ppnFaktur);
    for (qsizetype i = 0; i < baris.size(); ++i) {
        baris[i].dpp = dppBulat[i];
        baris[i].diskon = diskonBulat[i];
        baris[i].hargaTotal = dppBulat[i] + diskonBulat[i];
        baris[i].ppn = ppnBulat[i];
    }
}

// The template has no quoting: a comma, CR or LF inside a cell would shift or break the record,
// and a double quote would open a quoted field for every CSV reader, merging the records after
// it. Each is written as a space.
bool pemisah(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('"');
}

// Whether the cell has anything to clean: a separator, or a character Latin-1 lacks (any above
// 0xFF, surrogates included). Nearly every cell has none and is written as it is, without a copy.
bool perluDibersihkan(const QString& sel)
{
    return std::any_of(sel.cbegin(), sel.cend(), [](QChar c) { return c.unicode() > 0xFF || pemisah(c); });
}

// The cell as it is written (8-bit text), and the characters it had to write as "?" because
// Latin-1 lacks them, each once.
struct SelBersih {
    QString teks;
    QStringList diganti;
};

SelBersih bersihkan(const QString& sel)
{
    SelBersih b;
    for (const char32_t c : sel.toUcs4()) {
        if (c > 0xFF) {
            const QString huruf = QString::fromUcs4(&c, 1);
            if (!b.diganti.contains(huruf))
                b.diganti << huruf;
            b.teks += QLatin1Char('?');
        } else {
            const QChar q(c);
            b.teks += pemisah(q) ? QLatin1Char(' ') : q;
        }
    }
    return b;
}

// Adds a data row, cleaning its cells and noting each cleaned one under its column's name, with
// the characters written as "?".
void tambahBaris(Ekspor& e, QStringList sel, const QStringList& judul, const QString& nomor)
{
    while (sel.size() < kKolom)
        sel << QString();
    for (int k = 0; k < kKolom; ++k) {
        if (!perluDibersihkan(sel[k]))
            continue;
        const SelBersih b = bersihkan(sel[k]);
        QString asli = sel[k];
        asli.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QString catatan = QStringLiteral("%1 %2: %3").arg(nomor, judul[k], asli);
        if (!b.diganti.isEmpty())
            catatan += QStringLiteral(" (ditulis \"?\": %1)").arg(b.diganti.join(QLatin1Char(' ')));
        e.dibersihkan << catatan;
        sel[k] = b.teks;
    }
    e.baris << sel;
}

}  // namespace

int isiDaftar(const QSqlDatabase& db, const QString& userId, const std::optional<Rentang>& rentang)
{
    int jumlah = 0;
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        QString perintah = QStringLiteral(
            "INSERT INTO temp_report (user_id, t1, t2, t3, t4, n1, n2, n3, t5, t6) "
            "SELECT ?, tanggal, nomor, kode_pelanggan, pelanggan, IFNULL(totals, 0), IFNULL(piutang, 0), "
            "IFNULL(ppn, 0), cara_bayar, keterangan FROM hpenjualan");
        QVariantList nilai{userId};
        if (rentang) {
            // Stored dates may carry a time: the end day counts whole.
            perintah += QStringLiteral(" WHERE tanggal >= ? AND tanggal < ?");
            nilai << rentang->dari.toString(Qt::ISODate) << rentang->sampai.addDays(1).toString(Qt::ISODate);
        }
        jumlah = sql::jumlahBerubah(db, perintah + QStringLiteral(" ORDER BY tanggal"), nilai);
    });
    return jumlah;
}

QString perintahDaftar()
{
    return QStringLiteral("SELECT id, t1, t2, t3, t4, n1, n2, n3, t5, t6 FROM temp_report WHERE user_id = ? "
                          "ORDER BY t1, t2");
}

std::optional<qint64> bacaSeri(const QString& teks)
{
    const QString t = teks.trimmed();
    if (t.isEmpty() || t.size() > digitSeri)
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toLongLong();
}

QString pesanSeriSalah()
{
    return QStringLiteral("Nomor Seri Faktur Pajak harus berupa angka bulat, paling banyak %1 digit!").arg(digitSeri);
}

Ekspor susun(const QSqlDatabase& db, const QVector<Pilihan>& daftar, qint64 seriAwal)
{
    qsizetype terakhir = -1;
    for (qsizetype p = 0; p < daftar.size(); ++p)
        if (daftar[p].dicentang)
            terakhir = p;
    if (seriAwal < 0 || (terakhir >= 0 && seriAwal + terakhir > kSeriTerbesar))
        throw GalatData(pesanSeriSalah());

    Ekspor e;
    e.baris << judulFk() << judulLt() << judulOf();
    // Entry order for invoices that share a number and for each invoice's lines (the lines'
    // rowid order comes with the index on their number, without a sort).
    QSqlQuery kepala = sql::siapkan(
        db, QStringLiteral("SELECT h.tanggal, h.pelanggan, IFNULL(h.totals, 0), IFNULL(h.ppn, 0), IFNULL(h.Disc, 0), "
                           "p.npwp, p.alamat, p.rowid IS NOT NULL, IFNULL(h.biaya_kirim, 0) FROM hpenjualan h "
                           "LEFT JOIN pelanggan p ON p.kode = h.kode_pelanggan WHERE h.nomor = ? "
                           "ORDER BY h.ID IS NULL, h.ID, h.rowid"));
    QSqlQuery baris = sql::siapkan(db, QStringLiteral("SELECT kode, nama, IFNULL(harga, 0), IFNULL(jumlah, 0), "
                                                 "IFNULL(total, 0), IFNULL(ppn, 0) FROM dpenjualan WHERE nomor = ? "
                                                 "ORDER BY rowid"));
    for (qsizetype p = 0; p <= terakhir; ++p) {
        if (!daftar[p].dicentang)
            continue;
        const QString& nomor = daftar[p].nomor;
        const QString seri = QStringLiteral("%1").arg(seriAwal + p, digitSeri, 10, QLatin1Char('0'));
        sql::jalankan(kepala, {nomor});
        int ditemukan = 0, tanpaPelanggan = 0;
        while (kepala.next()) {
            ++ditemukan;
            if (!kepala.value(7).toBool()) {
                ++tanpaPelanggan;
                continue;
            }
            const QDate tanggal = QDate::fromString(kepala.value(0).toString().left(10), Qt::ISODate);
            const double totals = kepala.value(2).toDouble();
            const double ppn = kepala.value(3).toDouble();
            // The DPP is what the goods were charged, after the invoice's discount: the VAT is
            // that base's rate. The invoice's VAT is reckoned on the goods alone, so its freight
            // stays out of the DPP too: with it, the FK row's VAT would no longer be the rate of
            // its DPP and no OF row could carry it.
            const double dppPersis = totals - ppn - kepala.value(8).toDouble();
            const qint64 dpp = bulatAngka(dppPersis);
            tambahBaris(e,
                        {"FK", "01", "0", seri, tanggal.isValid() ? tanggal.toString(QStringLiteral("MM")) : QString(),
                         tanggal.isValid() ? QString::number(tanggal.year()) : QString(),
                         tanggal.toString(QStringLiteral("dd/MM/yy")), kepala.value(5).toString(),
                         kepala.value(1).toString(), kepala.value(6).toString(), QString::number(dpp), bulat(ppn),
                         "0", QString(), "0", "0", "0", "0", QString()},
                        judulFk(), nomor);
            sql::jalankan(baris, {nomor});
            QVector<BarisOf> of;
            while (baris.next()) {
                BarisOf b;
                b.kode = baris.value(0).toString();
                b.nama = baris.value(1).toString().replace(QStringLiteral(" & "), QStringLiteral("&"));
                b.harga = baris.value(2).toDouble();
                b.jumlah = baris.value(3).toDouble();
                b.total = baris.value(4).toDouble();
                b.ppnPersis = baris.value(5).toDouble();
                b.dppPersis = b.total - b.ppnPersis;
                of << b;
            }
            baris.finish();
            bagiKeBaris(of, dppPersis, dpp, bulatAngka(ppn));
            for (const BarisOf& b : of)
                tambahBaris(e,
                            {"OF", b.kode, b.nama, bulat(b.harga), bulat(b.jumlah), QString::number(b.hargaTotal),
                             QString::number(b.diskon), QString::number(b.dpp), QString::number(b.ppn), "0", "0"},
                            judulOf(), nomor);
        }
        kepala.finish();
        if (ditemukan == 0)
            e.dilewati << QStringLiteral("%1: faktur tidak ditemukan").arg(nomor);
        else if (tanpaPelanggan > 0)
            e.dilewati << QStringLiteral("%1: data pelanggan tidak ditemukan").arg(nomor);
    }
    return e;
}

QByteArray teks(const Ekspor& ekspor)
{
    QString semua;
    for (const QStringList& b : ekspor.baris)
        semua += b.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    return semua.toLatin1();
}

void tulis(const QString& berkas, const Ekspor& ekspor)
{
    QSaveFile f(berkas);
    if (!f.open(QIODevice::WriteOnly) || !berkas_pribadi::hanyaPemilik(f) || f.write(teks(ekspor)) < 0 || !f.commit())
        throw Galat(QStringLiteral("File %1 tidak dapat ditulis.").arg(berkas));
}

QString pesanSimpanGagal() { return QStringLiteral("Update data tidak berhasil!"); }

void simpanSeri(const QSqlDatabase& db, const QString& userId, const QString& noSeri, const QString& jumlah)
{
    if (!bacaSeri(noSeri) || !bacaSeri(jumlah))
        throw GalatData(pesanSimpanGagal());
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::penjualan});
        for (const auto& [kunci, isi] : {std::pair{QStringLiteral("nonsfp"), noSeri.trimmed()},
                                         std::pair{QStringLiteral("jmlnsfp"), jumlah.trimmed()}})
            if (!pengaturan::ubah(db, pengaturan::Bentuk::Saklar, kunci, isi))
                throw GalatData(pesanSimpanGagal());
    });
}

}  // namespace selvantar::efaktur
