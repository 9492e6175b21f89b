#include "sales/efaktur.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <QSaveFile>
#include <QVariant>
#include <sqlite3.h>

#include "core/angka.h"
#include "core/berkas_pribadi.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/ppn_baris.h"

namespace selvantar::efaktur {
namespace {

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

// The three header rows as the file holds them.
const QByteArray& judulBerkas()
{
    static const QByteArray j = [] {
        QByteArray b;
        for (const QStringList* judul : {&judulFk(), &judulLt(), &judulOf()})
            b += judul->join(QLatin1Char(',')).toLatin1() + "\r\n";
        return b;
    }();
    return j;
}

// The whole number a value rounds to, halves up.
qint64 bulatAngka(double nilai) { return static_cast<qint64>(angka::Round(nilai, 0)); }

// A rupiah total of the tax invoice: its fraction of a rupiah dropped, as the tax office rounds
// VAT (towards zero, so a negative invoice mirrors a positive one). A stored 15,427.50 is 15,427.
qint64 rupiahKeBawah(double nilai)
{
    const double bulat = std::floor(std::fabs(nilai) + 1e-6);
    return static_cast<qint64>(nilai < 0 ? -bulat : bulat);
}

// An amount in whole cents.
qint64 keSen(double nilai) { return std::llround(nilai * 100.0); }

// Digits of a fraction appended after a decimal point, trailing zeros left off; nothing when it is
// zero. `satuan` is the fraction's denominator (100 for cents).
void tambahPecahan(QByteArray& isi, qint64 pecahan, qint64 satuan)
{
    if (pecahan == 0)
        return;
    QByteArray digit;
    for (qint64 s = satuan / 10; s > 0; s /= 10)
        digit += char('0' + pecahan / s % 10);
    while (digit.endsWith('0'))
        digit.chop(1);
    isi += '.';
    isi += digit;
}

// A whole number's digits appended to the file, as QString::number writes them.
void tambahAngka(QByteArray& isi, qint64 n)
{
    char teks[24];
    const auto hasil = std::to_chars(teks, teks + sizeof teks, n);
    isi.append(teks, hasil.ptr - teks);
}

// A value counted in `satuan`ths (cents: 100) in the import format's decimal form: a point before
// the decimals, no grouping, trailing zeros left off ("16250", "15333.33", "2.5", "-0.5").
void tambahDesimal(QByteArray& isi, qint64 nilai, qint64 satuan)
{
    if (nilai < 0) {
        isi += '-';
        nilai = -nilai;
    }
    tambahAngka(isi, nilai / satuan);
    tambahPecahan(isi, nilai % satuan, satuan);
}

// Quantities are kept to a millionth: finer than any box reads, coarse enough to drop the noise a
// stored double carries.
constexpr qint64 kPerJutaan = 1000000;

// A non-negative number zero-filled to `digit` digits.
void tambahAngka(QByteArray& isi, qint64 n, int digit)
{
    char teks[24];
    const auto hasil = std::to_chars(teks, teks + sizeof teks, n);
    const qsizetype panjang = hasil.ptr - teks;
    if (panjang < digit)
        isi.append(digit - panjang, '0');
    isi.append(teks, panjang);
}

// One invoice line as the OF row takes it: its exact goods value and VAT as stored, and the
// amounts in cents the row shows once the invoice's totals are shared out over its lines.
struct BarisOf {
    qsizetype selAwal = 0;  // its KODE_OBJEK and NAMA cells as written, in the invoice's cell buffer
    qsizetype selAkhir = 0;
    qint64 jumlah = 0;      // in millionths
    double dppPersis = 0;  // the line's goods value after its own discount, before the invoice's
    double ppnPersis = 0;
    qint64 hargaSatuan = 0;  // cents: the unit price before the line's own discount, VAT left out
    qint64 hargaTotal = 0;   // cents: the unit price times the quantity
    qint64 diskon = 0;       // cents: the line's own discount and its share of the invoice's
    qint64 dpp = 0;          // cents
    qint64 ppn = 0;          // cents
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

// Shares the FK row's DPP and VAT out over the OF rows, in cents. Each line takes the DPP in
// proportion to its goods value, so what the invoice's discount and the dropped fraction of a
// rupiah take off falls on every line alike and never takes a line below zero; its DISKON is the
// rest of its HARGA_TOTAL, so every row adds up (DPP = HARGA_TOTAL - DISKON) and the rows add up to
// the FK row. Invoices saved by the sales window keep their VAT on the header only: each line then
// takes the VAT in proportion to its DPP. Lines of the cashier import carry their own VAT.
void bagiKeBaris(QVector<BarisOf>& baris, qint64 dppFaktur, qint64 ppnFaktur)
{
    const bool ppnDiBaris =
        std::any_of(baris.cbegin(), baris.cend(), [](const BarisOf& b) { return !angka::nol(b.ppnPersis); });
    double barangSemua = 0, ppnSemua = 0;
    for (const BarisOf& b : baris) {
        barangSemua += b.dppPersis;
        ppnSemua += b.ppnPersis;
    }
    const double bagianDpp = angka::nol(barangSemua) ? 0.0 : 100.0 * static_cast<double>(dppFaktur) / barangSemua;
    const double bagianPpn = angka::nol(ppnSemua) ? 0.0 : 100.0 * static_cast<double>(ppnFaktur) / ppnSemua;
    QVector<double> dpp, ppn;
    dpp.reserve(baris.size());
    ppn.reserve(baris.size());
    for (const BarisOf& b : baris)
        dpp << b.dppPersis * bagianDpp;
    const QVector<qint64> dppSen = bagiBulat(dpp, dppFaktur * 100);
    const double tarif = dppFaktur == 0 ? 0.0 : static_cast<double>(ppnFaktur) / static_cast<double>(dppFaktur);
    for (qsizetype i = 0; i < baris.size(); ++i)
        ppn << (ppnDiBaris ? baris[i].ppnPersis * bagianPpn : static_cast<double>(dppSen[i]) * tarif);
    const QVector<qint64> ppnSen = bagiBulat(ppn, ppnFaktur * 100);
    for (qsizetype i = 0; i < baris.size(); ++i) {
        baris[i].dpp = dppSen[i];
        baris[i].diskon = baris[i].hargaTotal - dppSen[i];
        baris[i].ppn = ppnSen[i];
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
// 0xFF, surrogates included).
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

// Appends a cell that needs cleaning to `isi`, noting it in `e` under its column's name with the
// characters written as "?".
void tambahBersih(QByteArray& isi, Ekspor& e, const QString& sel, const QString& nomor, const QString& judul)
{
    const SelBersih b = bersihkan(sel);
    QString asli = sel;
    asli.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString catatan = QStringLiteral("%1 %2: %3").arg(nomor, judul, asli);
    if (!b.diganti.isEmpty())
        catatan += QStringLiteral(" (ditulis \"?\": %1)").arg(b.diganti.join(QLatin1Char(' ')));
    e.dibersihkan << catatan;
    isi += b.teks.toLatin1();
}

// A column of the current row as the Qt driver reads it: text as stored, bytes as a byte array,
// whole numbers and reals as such, NULL as an empty text. Its text and its number are then what
// QVariant makes of them.
QVariant nilaiKolom(sqlite3_stmt* q, int kolom)
{
    switch (sqlite3_column_type(q, kolom)) {
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(q, kolom));
    case SQLITE_FLOAT: return sqlite3_column_double(q, kolom);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(q, kolom)), sqlite3_column_bytes(q, kolom));
    default:
        return QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(q, kolom)),
                       sqlite3_column_bytes16(q, kolom) / qsizetype(sizeof(QChar)));
    }
}

// An amount column: stored numbers straight, anything else as QVariant reads it.
double angkaKolom(sqlite3_stmt* q, int kolom)
{
    switch (sqlite3_column_type(q, kolom)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_double(q, kolom);
    default: return nilaiKolom(q, kolom).toDouble();
    }
}

// Whether stored text can go into the file byte for byte: plain ASCII without a separator.
bool teksPolos(QByteArrayView teks)
{
    return std::none_of(teks.begin(), teks.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || pemisah(QLatin1Char(c));
    });
}

// Appends a text column's cell to `isi`, under `judul` of the invoice `nomor`. Nearly every cell
// is plain ASCII text and goes in as its stored bytes; any other is read as the driver reads it,
// cleaned when it must be, and noted in `e`. `gabungDan`: " & " is written "&" (item names).
void tambahSel(QByteArray& isi, Ekspor& e, sqlite3_stmt* q, int kolom, const QString& nomor, const QString& judul,
               bool gabungDan = false)
{
    const int jenis = sqlite3_column_type(q, kolom);
    if (jenis == SQLITE_NULL)
        return;
    if (jenis == SQLITE_TEXT) {
        const QByteArrayView teks(reinterpret_cast<const char*>(sqlite3_column_text(q, kolom)),
                                  sqlite3_column_bytes(q, kolom));
        if (teksPolos(teks)) {
            qsizetype awal = 0;
            for (qsizetype i; gabungDan && (i = teks.indexOf(" & ", awal)) >= 0; awal = i + 3)
                isi.append(teks.sliced(awal, i - awal)).append('&');
            isi.append(teks.sliced(awal));
            return;
        }
    }
    QString sel = nilaiKolom(q, kolom).toString();
    if (gabungDan)
        sel.replace(QStringLiteral(" & "), QStringLiteral("&"));
    if (perluDibersihkan(sel))
        tambahBersih(isi, e, sel, nomor, judul);
    else
        isi += sel.toLatin1();
}

// Runs `q` again for the invoice number `nomor`, bound as the Qt driver binds a text: its UTF-16
// as it is (the caller keeps it), a null text as NULL.
void ikatNomor(sql::Pernyataan& q, const QString& nomor)
{
    sqlite3_reset(q.p());
    const int rc = nomor.isNull() ? sqlite3_bind_null(q.p(), 1)
                                  : sqlite3_bind_text16(q.p(), 1, nomor.constData(), int(nomor.size() * sizeof(QChar)),
                                                        SQLITE_STATIC);
    if (rc != SQLITE_OK)
        sql::gagalMesin(q.h());
}

// NPWP: the 15 digits the importer reads, without the dots and dash it is usually stored with (a
// 16-digit NPWP that is a 15-digit one with a "0" before it gives those 15); a buyer without one is
// written as fifteen zeros. A stored NPWP that is neither (another count of digits, letters) is
// written as zeros too and noted in `e` under the invoice `nomor`, so the user can correct it.
void tambahNpwp(Ekspor& e, sqlite3_stmt* h, int kolom, const QString& nomor)
{
    constexpr int digitNpwp = 15;
    const QString tersimpan = nilaiKolom(h, kolom).toString().trimmed();
    QByteArray digit;
    bool lain = false;
    for (const QChar c : tersimpan) {
        if (c.isDigit() && c.unicode() < 0x80)
            digit += char(c.unicode());
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && !c.isSpace())
            lain = true;
    }
    const bool tanpaNpwp = digit.count('0') == digit.size();  // empty, "-" or all zeros
    if (digit.size() == digitNpwp + 1 && digit.startsWith('0'))
        digit.remove(0, 1);
    if (!lain && digit.size() == digitNpwp) {
        e.isi += digit;
        return;
    }
    e.isi.append(digitNpwp, '0');
    if (!tanpaNpwp || lain)
        e.npwpDiganti << QStringLiteral("%1: %2").arg(nomor, tersimpan);
}

// Two digits of a date's day, month or year.
void tambahDuaDigit(QByteArray& isi, int n)
{
    isi.append(char('0' + n / 10 % 10)).append(char('0' + n % 10));
}

// MASA_PAJAK, TAHUN_PAJAK and TANGGAL_FAKTUR ("MM", the year, "dd/MM/yyyy": the importer reads a
// two-digit year as another century); all three empty for a stored date that does not read.
void tambahTanggal(QByteArray& isi, const QDate& tanggal)
{
    if (!tanggal.isValid()) {
        isi += ",,";
        return;
    }
    tambahDuaDigit(isi, tanggal.month());
    isi += ',';
    tambahAngka(isi, tanggal.year());
    isi += ',';
    tambahDuaDigit(isi, tanggal.day());
    isi += '/';
    tambahDuaDigit(isi, tanggal.month());
    isi += '/';
    tambahAngka(isi, tanggal.year());
}

// The FK row of the invoice `nomor` from its header row `h` (the columns of `susun`'s query):
// FK, KD_JENIS_TRANSAKSI, FG_PENGGANTI, NOMOR_FAKTUR (the list position's serial), the date's
// three cells, NPWP, NAMA, ALAMAT_LENGKAP, JUMLAH_DPP, JUMLAH_PPN, then JUMLAH_PPNBM 0, no
// ID_KETERANGAN_TAMBAHAN, no down payment, no REFERENSI.
void tambahBarisFk(Ekspor& e, sqlite3_stmt* h, qint64 seri, const QString& nomor, qint64 dpp, qint64 ppn)
{
    e.isi += "FK,01,0,";
    tambahAngka(e.isi, seri, digitSeri);
    e.isi += ',';
    tambahTanggal(e.isi, QDate::fromString(nilaiKolom(h, 0).toString().left(10), Qt::ISODate));
    e.isi += ',';
    tambahNpwp(e, h, 5, nomor);
    e.isi += ',';
    tambahSel(e.isi, e, h, 1, nomor, judulFk()[8]);
    e.isi += ',';
    tambahSel(e.isi, e, h, 6, nomor, judulFk()[9]);
    e.isi += ',';
    tambahAngka(e.isi, dpp);
    e.isi += ',';
    tambahAngka(e.isi, ppn);
    e.isi += ",0,,0,0,0,0,\r\n";
}

// Reads the lines of the invoice `nomor` into `of`. Their KODE_OBJEK and NAMA cells wait in
// `selOf` (noted in file order all the same): the amounts need every line of the invoice.
// Reads the invoice's taxable lines into `of`; returns the goods value of its lines of VAT-free
// goods, which a tax invoice leaves out, or none when a line's facts are still empty.
std::optional<double> bacaBarisOf(Ekspor& e, sql::Pernyataan& baris, const QString& nomor, QVector<BarisOf>& of,
                                  QByteArray& selOf)
{
    ikatNomor(baris, nomor);
    of.resize(0);
    selOf.resize(0);
    double bebasPpn = 0;
    bool belumPasti = false;
    while (baris.langkah()) {
        sqlite3_stmt* b = baris.p();
        if (sqlite3_column_int(b, 8) != 0) {
            belumPasti = true;
            continue;
        }
        if (sqlite3_column_int(b, 7) == 0) {
            bebasPpn += angkaKolom(b, 4) - angkaKolom(b, 5);
            continue;
        }
        BarisOf o;
        o.selAwal = selOf.size();
        tambahSel(selOf, e, b, 0, nomor, judulOf()[1]);
        selOf += ',';
        tambahSel(selOf, e, b, 1, nomor, judulOf()[2], true);
        o.selAkhir = selOf.size();
        const double harga = angkaKolom(b, 2);
        const double jumlah = angkaKolom(b, 3);
        o.ppnPersis = angkaKolom(b, 5);
        o.dppPersis = angkaKolom(b, 4) - o.ppnPersis;
        o.jumlah = std::llround(jumlah * kPerJutaan);
        // The value before the line's own discount, scaled as the stored total is, so that a line
        // whose total holds its VAT is priced without it: an invoice line's original price
        // (`hargaasli`; its price is after its discounts), a till line's price (its total is
        // after its own discount).
        const double total = angkaKolom(b, 4);
        const double hargaAsli = std::max(angkaKolom(b, 6), harga);
        const double sebelum = hargaAsli * jumlah;
        const double sebelumDiskon = total > 0 && sebelum - total >= 0.005 ? o.dppPersis * (sebelum / total) : o.dppPersis;
        o.hargaSatuan = o.jumlah != 0 ? keSen(sebelumDiskon / (static_cast<double>(o.jumlah) / kPerJutaan))
                                      : keSen(hargaAsli);
        o.hargaTotal = std::llround(static_cast<double>(o.hargaSatuan) * static_cast<double>(o.jumlah) / kPerJutaan);
        of << o;
    }
    if (belumPasti)
        return std::nullopt;
    return bebasPpn;
}

// The part of an invoice's goods charged after its discount (`dppSemua`) that its taxable lines
// `of` hold, beside lines of VAT-free goods worth `bebasPpn` at the lines' values.
double dppKenaPpn(double dppSemua, const QVector<BarisOf>& of, double bebasPpn)
{
    if (angka::nol(bebasPpn))
        return dppSemua;
    double kena = 0;
    for (const BarisOf& o : of)
        kena += o.dppPersis;
    const double semua = kena + bebasPpn;
    return angka::nol(semua) ? 0.0 : dppSemua * kena / semua;
}

QString pesanTanpaBkp(const QString& nomor)
{
    return QStringLiteral("%1: semua barangnya NON-BKP (tidak kena PPN)").arg(nomor);
}

// The OF rows: OF, KODE_OBJEK, NAMA, HARGA_SATUAN, JUMLAH_BARANG, HARGA_TOTAL, DISKON, DPP, PPN,
// TARIF_PPNBM 0, PPNBM 0, and the eight cells the OF record leaves empty.
void tambahBarisOf(QByteArray& isi, const QVector<BarisOf>& of, const QByteArray& selOf)
{
    for (const BarisOf& o : of) {
        isi += "OF,";
        isi.append(QByteArrayView(selOf).sliced(o.selAwal, o.selAkhir - o.selAwal));
        isi += ',';
        tambahDesimal(isi, o.hargaSatuan, 100);
        isi += ',';
        tambahDesimal(isi, o.jumlah, kPerJutaan);
        for (const qint64 sen : {o.hargaTotal, o.diskon, o.dpp, o.ppn}) {
            isi += ',';
            tambahDesimal(isi, sen, 100);
        }
        isi += ",0,0,,,,,,,,\r\n";
    }
}

}  // namespace

int isiDaftar(const QSqlDatabase& db, const QString& userId, const std::optional<Rentang>& rentang)
{
    int jumlah = 0;
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        QString perintah = QStringLiteral(
            "INSERT INTO temp_report (user_id, t1, t2, t3, t4, n1, n2, n3, t5, t6) "
            "SELECT ?, tanggal, nomor, kode_pelanggan, pelanggan, IFNULL(totals, 0), IFNULL(%1, 0), "
            "IFNULL(ppn, 0), cara_bayar, keterangan FROM hpenjualan")
                               .arg(dokumen::sqlSisaTerhutang({}, QStringLiteral("piutang")));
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
    e.isi = judulBerkas();
    // Entry order for invoices that share a number and for each invoice's lines (the lines'
    // rowid order comes with the index on their number, without a sort). Read straight from the
    // engine: the file takes each value once, as 8-bit text.
    sql::Pernyataan kepala(
        db, QStringLiteral("SELECT h.tanggal, h.pelanggan, IFNULL(h.totals, 0), IFNULL(h.ppn, 0), IFNULL(h.Disc, 0), "
                           "p.npwp, p.alamat, p.rowid IS NOT NULL, IFNULL(h.biaya_kirim, 0) FROM hpenjualan h "
                           "LEFT JOIN pelanggan p ON p.kode = h.kode_pelanggan WHERE h.nomor = ? "
                           "ORDER BY h.ID IS NULL, h.ID, h.rowid"),
        {});
    // Each line as it was stored: whether it was taxed, and its own VAT where its total holds it
    // (a till's line at VAT-inclusive prices); VAT on top of a line's total is not in it.
    const QString d = QStringLiteral("d.");
    sql::Pernyataan baris(db, QStringLiteral("SELECT d.kode, d.nama, IFNULL(d.harga, 0), IFNULL(d.jumlah, 0), "
                                             "IFNULL(d.total, 0), %1, IFNULL(d.hargaasli, 0), %2, %3 "
                                             "FROM dpenjualan d WHERE d.nomor = ? ORDER BY d.rowid")
                                  .arg(ppn_baris::sqlPpnDalamTotal(d), ppn_baris::sqlKena(d), ppn_baris::sqlBelumPasti(d)),
                          {});
    QVector<BarisOf> of;
    QByteArray selOf;  // the KODE_OBJEK and NAMA cells of the invoice's OF rows
    for (qsizetype p = 0; p <= terakhir; ++p) {
        if (!daftar[p].dicentang)
            continue;
        const QString& nomor = daftar[p].nomor;
        ikatNomor(kepala, nomor);
        int ditemukan = 0, tanpaPelanggan = 0;
        while (kepala.langkah()) {
            ++ditemukan;
            sqlite3_stmt* h = kepala.p();
            if (sqlite3_column_int(h, 7) == 0) {
                ++tanpaPelanggan;
                continue;
            }
            const double ppn = angkaKolom(h, 3);
            // The DPP is what the goods were charged, after the invoice's discount: the VAT is
            // that base's rate. The invoice's VAT is reckoned on the goods alone, so its freight
            // stays out of the DPP too: with it, the FK row's VAT would no longer be the rate of
            // its DPP and no OF row could carry it.
            // Goods sold VAT-free stay off the tax invoice: its DPP is the taxable goods' part. The
            // lines are read first for it; what their cells needed cleaning is said after the FK
            // row's, in the file's order.
            const qsizetype sebelumOf = e.dibersihkan.size();
            const std::optional<double> bacaan = bacaBarisOf(e, baris, nomor, of, selOf);
            const QStringList dibersihkanOf = e.dibersihkan.mid(sebelumOf);
            e.dibersihkan.resize(sebelumOf);
            // A line an older program left undecided would be a guess either way.
            if (!bacaan) {
                e.dilewati << QStringLiteral("%1: %2").arg(nomor, ppn_baris::pesanBelumPasti({QStringLiteral("Penjualan ") + nomor}));
                continue;
            }
            const double bebasPpn = *bacaan;
            if (of.isEmpty() && !angka::nol(bebasPpn)) {
                e.dilewati << pesanTanpaBkp(nomor);
                continue;
            }
            const qint64 dpp = rupiahKeBawah(dppKenaPpn(angkaKolom(h, 2) - ppn - angkaKolom(h, 8), of, bebasPpn));
            const qint64 ppnFaktur = rupiahKeBawah(ppn);
            tambahBarisFk(e, h, seriAwal + p, nomor, dpp, ppnFaktur);
            e.dibersihkan += dibersihkanOf;
            bagiKeBaris(of, dpp, ppnFaktur);
            tambahBarisOf(e.isi, of, selOf);
        }
        if (ditemukan == 0)
            e.dilewati << QStringLiteral("%1: faktur tidak ditemukan").arg(nomor);
        else if (tanpaPelanggan > 0)
            e.dilewati << QStringLiteral("%1: data pelanggan tidak ditemukan").arg(nomor);
    }
    sqlite3_reset(kepala.p());
    sqlite3_reset(baris.p());
    return e;
}

QByteArray teks(const Ekspor& ekspor) { return ekspor.isi; }

void tulis(const QString& berkas, const Ekspor& ekspor)
{
    QSaveFile f(berkas);
    if (!f.open(QIODevice::WriteOnly) || !berkas_pribadi::hanyaPemilik(f) || f.write(ekspor.isi) < 0 || !f.commit())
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
