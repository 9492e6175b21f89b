/*
 * Reads items from the barang table and holds the rules applied to them: units and conversion,
 * prices and markup, average cost, the value of stock going out, default accounts, adding an item
 * and closing the stock period. The readers turn rows into Barang values by column position, and
 * the calculating functions work on those values without touching the database. Broken rules are
 * reported by throwing, with message texts mostly built by small functions here. The two writers,
 * tambah and tutupStok, work inside a save that the caller opens and finishes.
 */
#include "masterdata/barang.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/perintah.h"
#include "core/sql.h"
#include "ledger/daftar_akun.h"
#include "ledger/penghubung.h"
#include "masterdata/kode.h"

namespace selvantar::barang {
namespace {
// Case is ignored but spaces are not: "PCS" equals "pcs", while "PCS " differs.
bool namaSama(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

namespace {

// The first item a condition on one bound value finds.
// The code, name and units of a row whose first columns are kode, nama, nunit, bunit, konversi.
Barang satuanDari(const QSqlQuery& q)
{
    Barang b;
    b.kode = q.value(0).toString();
    b.nama = q.value(1).toString();
    b.nunit = q.value(2).toString();
    b.bunit = q.value(3).toString();
    // A NULL conversion reads as 0, a value keSatuanKecil has to allow for.
    b.konversi = q.value(4).toDouble();
    return b;
}

// The same with the quantities on hand, the row's next columns `jumlah_akhir`, `jumlah_etalase`
// (a NULL reads as 0, as the stock writes COALESCE it).
Barang stokDari(const QSqlQuery& q)
{
    Barang b = satuanDari(q);
    b.jumlahAkhir = q.value(5).toDouble();
    b.jumlahEtalase = q.value(6).toDouble();
    return b;
}

// syarat is a column name placed straight into the SQL text, so it must be a fixed name from the
// code; nilai is bound. When several rows match, the one with the lowest rowid is taken.
std::optional<Barang> bacaSatu(const QSqlDatabase& db, const QString& syarat, const QString& nilai)
{
    sql::Perintah baca(
        db, QStringLiteral("SELECT kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_etalase, jumlah_awal, hpp, "
                           "harga_beli, harga_jual, harga_jual1, harga_jual2, harga_jualBig, harga_jualBig2, "
                           "harga_jualBig3, Status, barcode, ppn, perkiraan_barang, deskripsi_barang "
                           "FROM barang WHERE %1 = ? ORDER BY rowid LIMIT 1")
                .arg(syarat));
    QSqlQuery& q = baca.jalankan({nilai});
    if (!sql::lanjut(q))
        return std::nullopt;
    // The first seven columns are read by stokDari; the indexes from 7 on follow the SELECT's
    // order, so a column added there shifts them.
    Barang b = stokDari(q);
    b.jumlahAwal = q.value(7).toDouble();
    b.hpp = q.value(8).toDouble();
    b.hargaBeli = q.value(9).toDouble();
    b.hargaJual = q.value(10).toDouble();
    b.hargaJual1 = q.value(11).toDouble();
    b.hargaJual2 = q.value(12).toDouble();
    b.hargaJualBig = q.value(13).toDouble();
    b.hargaJualBig2 = q.value(14).toDouble();
    b.hargaJualBig3 = q.value(15).toDouble();
    b.status = q.value(16).toString();
    b.barcode = q.value(17).toString();
    b.ppn = q.value(18).toString();
    b.perkiraanBarang = q.value(19).toString();
    b.deskripsiBarang = q.value(20).toString();
    return b;
}

}  // namespace

std::optional<Barang> baca(const QSqlDatabase& db, const QString& kode)
{
    return bacaSatu(db, QStringLiteral("kode"), kode);
}

std::optional<Barang> cariKunci(const QSqlDatabase& db, const QString& kunci, int panjangBarcode)
{
    const QString k = kunci.trimmed();
    if (k.isEmpty())
        return std::nullopt;
    // Length alone decides the column, and the other one is not tried. With a barcode length of
    // 13, "A12" is looked up as a code and a 13-digit scan as a barcode. With 0, any key is
    // treated as a barcode.
    return bacaSatu(db, k.size() < panjangBarcode ? QStringLiteral("kode") : QStringLiteral("barcode"), k);
}

int panjangBarcodeDari(const QString& teks)
{
    // Takes the leading digits: "13 digit" gives 13 and "abc" gives 0. At most nine digits are
    // converted so the number fits an int; a longer run would overflow and toInt would return 0.
    const QString t = teks.trimmed();
    int n = 0;
    while (n < t.size() && t.at(n) >= u'0' && t.at(n) <= u'9')
        ++n;
    return n == 0 ? 0 : t.left(std::min(n, 9)).toInt();
}

Satuan jenisSatuan(const Barang& b, const QString& satuan)
{
    // The small unit is tested first. When both units have the same name, which periksaKonversi
    // allows at a conversion of 1, the answer is Kecil.
    if (namaSama(satuan, b.nunit))
        return Satuan::Kecil;
    if (namaSama(satuan, b.bunit))
        return Satuan::Besar;
    return Satuan::TidakDikenal;
}

std::optional<double> hppSatuan(const Barang& b, const QString& satuan)
{
    switch (jenisSatuan(b, satuan)) {
    case Satuan::Kecil:
        return b.hpp;
    case Satuan::Besar:
        // With a cost of 500 per small unit and 12 to the big one, the big unit costs 6000.
        return b.konversi * b.hpp;
    case Satuan::TidakDikenal:
        break;
    }
    // An unknown unit gives no value, so it can't be mistaken for a cost of 0.
    return std::nullopt;
}

QString pesanTidakAda(const QString& kode)
{
    return QStringLiteral("Barang dengan kode : %1 tidak ditemukan!").arg(kode.toUpper());
}

Barang bacaWajib(const QSqlDatabase& db, const QString& kode)
{
    auto b = baca(db, kode);
    if (!b)
        throw GalatData(pesanTidakAda(kode));
    return *b;
}

// Only "n" exempts an item. An empty or unexpected value counts as taxable.
bool kenaPpn(const QString& ppn) { return ppn.trimmed().compare(QLatin1String("n"), Qt::CaseInsensitive) != 0; }

QSet<QString> kodeBebasPpn(const QSqlDatabase& db, const QStringList& kode)
{
    const DaftarBarang daftar(db, kode);
    QSet<QString> hasil;
    // Codes not found are left out of the result, so nilaiKenaPpn counts them as taxable. The keys
    // are trimmed and upper case, and a caller testing membership must prepare its codes the same
    // way.
    for (const QString& k : kode)
        if (const Barang* b = daftar.cari(k); b && !kenaPpn(*b))
            hasil.insert(k.trimmed().toUpper());
    return hasil;
}

double nilaiKenaPpn(const QSqlDatabase& db, const QVector<QPair<QString, double>>& baris)
{
    QStringList kode;
    for (const auto& [k, nilai] : baris)
        kode << k;
    // One lookup for all lines instead of one per line. With a taxable line of 1000 and an exempt
    // one of 500 the result is 1000; rounding happens once, on the sum.
    const QSet<QString> bebas = kodeBebasPpn(db, kode);
    double jumlah = 0;
    for (const auto& [k, nilai] : baris)
        if (!bebas.contains(k.trimmed().toUpper()))
            jumlah += nilai;
    return angka::bulat2(jumlah);
}

bool tidakAktif(const Barang& b)
{
    // Any other status, including an empty one, counts as active.
    return b.status.trimmed().compare(QLatin1String("Tidak Aktif"), Qt::CaseInsensitive) == 0;
}

void periksaAktif(const Barang& b)
{
    if (tidakAktif(b))
        throw dokumen::sudahBerubah(QStringLiteral("Barang %1 - %2 sudah tidak aktif").arg(b.kode, b.nama));
}

QString keadaanKonversi(const Barang& b, double konversiDilihat)
{
    // konversiDilihat is the conversion the caller worked with, b holds the present one: 12 seen
    // and 24 stored reads as a change from 12 to 24.
    return QStringLiteral("Isi satuan %1 barang %2 sudah berubah dari %3 menjadi %4 %5")
        .arg(b.bunit, b.kode, angka::kuantitas(konversiDilihat), angka::kuantitas(b.konversi),
             b.nunit);
}

QString pesanSatuanAsing(const Barang& b, const QString& satuan)
{
    // All values go into a single arg call, so a "%1" inside an item name is not taken for a
    // placeholder.
    return QStringLiteral("Satuan \"%1\" bukan satuan barang %2 - %3 (%4 atau %5) !")
        .arg(satuan, b.kode, b.nama, b.nunit, b.bunit);
}

// Fills just the code, name, units and conversion. The other fields keep their defaults, so the
// result must not be used for stock, cost or prices.
std::optional<Barang> bacaSatuan(const QSqlDatabase& db, const QString& kode)
{
    sql::Perintah baca(db, QStringLiteral("SELECT kode, nama, nunit, bunit, konversi FROM barang WHERE kode = ? "
                                          "ORDER BY rowid LIMIT 1"));
    QSqlQuery& q = baca.jalankan({kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    return satuanDari(q);
}

namespace {

void tolakSatuanAsing(const Barang* b, const QString& satuan)
{
    // A null item passes: this check concerns the unit, and a missing item has to be caught
    // elsewhere, for example by wajib.
    if (b && jenisSatuan(*b, satuan) == Satuan::TidakDikenal)
        throw GalatData(pesanSatuanAsing(*b, satuan));
}

// An item code as the database's NOCASE collation compares it: ASCII letters folded only.
QString kunciKode(const QString& kode)
{
    // toUpper would also turn "é" into "É", giving one key to two codes that the database keeps
    // apart.
    QString kunci = kode;
    for (QChar& c : kunci)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return kunci;
}

// Codes per statement; well under the engine's limit of bound values.
constexpr qsizetype kKodePerBaca = 400;

}  // namespace

void periksaSatuan(const QSqlDatabase& db, const QString& kode, const QString& satuan)
{
    const auto b = bacaSatuan(db, kode);
    tolakSatuanAsing(b ? &*b : nullptr, satuan);
}

DaftarBarang::DaftarBarang(const QSqlDatabase& db, const QStringList& kode)
{
    // Codes differing only in ASCII case are asked for once; the first spelling is the one bound.
    QStringList belum;
    QSet<QString> diminta;
    for (const QString& k : kode)
        if (!diminta.contains(kunciKode(k))) {
            diminta.insert(kunciKode(k));
            belum << k;
        }
    // 950 distinct codes are read as 400, 400 and 150. An empty list runs no statement at all.
    for (qsizetype awal = 0; awal < belum.size(); awal += kKodePerBaca) {
        const QStringList bagian = belum.mid(awal, kKodePerBaca);
        const QVariantList nilai(bagian.cbegin(), bagian.cend());
        // Only the number of "?" is built here; the codes themselves are bound.
        sql::Perintah baca(db, QStringLiteral("SELECT kode, nama, nunit, bunit, konversi, jumlah_akhir, "
                                              "jumlah_etalase, hpp, perkiraan_barang, deskripsi_barang, Status, ppn "
                                              "FROM barang WHERE kode IN (%1)")
                                   .arg(QStringList(bagian.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        QSqlQuery& q = baca.jalankan(nilai);
        while (sql::lanjut(q)) {
            Barang b = stokDari(q);
            b.hpp = q.value(7).toDouble();
            b.perkiraanBarang = q.value(8).toString();
            b.deskripsiBarang = q.value(9).toString();
            b.status = q.value(10).toString();
            b.ppn = q.value(11).toString();
            // Keyed by the stored code after folding, so cari finds the item in whichever ASCII
            // case it is asked for.
            barang_.insert(kunciKode(b.kode), b);
        }
    }
}

const Barang* DaftarBarang::cari(const QString& kode) const
{
    // Null means the code was not requested or has no row. The pointer leads into barang_, so it
    // must not outlive this object.
    const auto it = barang_.constFind(kunciKode(kode));
    return it == barang_.constEnd() ? nullptr : &*it;
}

const Barang& DaftarBarang::wajib(const QString& kode) const
{
    if (const Barang* b = cari(kode))
        return *b;
    throw GalatData(pesanTidakAda(kode));
}

Barang& DaftarBarang::wajib(const QString& kode)
{
    // Reuses the const lookup. Removing const is allowed because this object is itself not const.
    // Changes made through the reference stay in this copy and do not reach the database.
    return const_cast<Barang&>(std::as_const(*this).wajib(kode));
}

void DaftarBarang::periksaSatuan(const QString& kode, const QString& satuan) const
{
    tolakSatuanAsing(cari(kode), satuan);
}

QString pesanDiskonDiLuarBatas() { return QStringLiteral("Diskon harus antara 0 dan 100 % !"); }

void periksaDiskon(double persen)
{
    // Both ends are allowed: 0 and 100 pass.
    if (persen < 0 || persen > 100)
        throw GalatData(pesanDiskonDiLuarBatas());
}

void periksaHarga(const QString& kode, const QString& nama, double harga)
{
    // The rounded price is tested, so a tiny negative left by arithmetic that rounds to 0 is
    // accepted.
    if (angka::bulat2(harga) < 0)
        throw GalatData(QStringLiteral("Harga barang %1 - %2 tidak boleh kurang dari 0 !").arg(kode, nama));
}

JumlahKecil keSatuanKecil(const Barang& b, const QString& satuan, double jumlah, double harga)
{
    // Quantity and price move in opposite directions, so the line's value is kept: 2 boxes at
    // 12000 with 12 in a box become 24 pieces at 1000, both 24000. The last member is false only
    // for an unknown unit, and then the zeros are not a real quantity or price.
    switch (jenisSatuan(b, satuan)) {
    case Satuan::Kecil:
        return {jumlah, harga, true};
    case Satuan::Besar:
        // A conversion below 1 cannot be saved; an older row holding 0 must not divide by it.
        if (b.konversi > 0)
            return {jumlah * b.konversi, harga / b.konversi, true};
        return {jumlah, harga, true};
    case Satuan::TidakDikenal:
        break;
    }
    return {0, 0, false};
}

double hargaJual(const Barang& b, int level, bool besar)
{
    // Field numbers lag the level for small units: level 2 reads hargaJual1 and level 3 reads
    // hargaJual2. A level outside 1 to 3 gives 0.
    switch (level) {
    case 1:
        return besar ? b.hargaJualBig : b.hargaJual;
    case 2:
        return besar ? b.hargaJualBig2 : b.hargaJual1;
    case 3:
        return besar ? b.hargaJualBig3 : b.hargaJual2;
    default:
        return 0;
    }
}

std::optional<double> markup(double harga, double hpp)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // costs.
    if (!(hpp > 0))
        return std::nullopt;
    // A price of 1250 on a cost of 1000 gives 25.
    return harga / hpp * 100.0 - 100.0;
}

std::optional<double> markupBesar(double hargaBesar, double hpp, double konversi)
{
    // The cost is first raised to the big unit: 13200 against 1000 x 12 gives 10. A conversion of
    // 0 makes that cost 0 and so gives no markup.
    return markup(hargaBesar, hpp * konversi);
}

double hargaMarkup(double hpp, double persen)
{
    // Rounded to a whole number before the last two digits are looked at: 1149.6 becomes 1150 and
    // goes up to 1200, not to 1150.
    const double bulat = std::nearbyint(hpp + hpp * persen / 100.0);
    // The last two digits decide: below 50 goes up to the fifty, from 50 to the next hundred.
    const double duaDigit = std::fmod(bulat, 100.0);
    // A cost of 1000 with 12 percent makes 1120 and ends at 1150. Exact steps move up as well:
    // 1100 becomes 1150 and 1150 becomes 1200.
    return bulat - duaDigit + (duaDigit >= 50 ? 100 : 50);
}

QString teksMarkup(std::optional<double> persen)
{
    // No markup shows as blank, distinct from a markup of 0.
    if (!persen)
        return {};
    return angka::ringkas(*persen, 2);
}

double hppRataRata(double hpp, double stokSetelah, double q, double nilai)
{
    // Without stock left after the movement there is nothing to average over, so the old cost
    // stays. The test also prevents a division by zero.
    if (!(stokSetelah > 0))
        return hpp;
    // stokSetelah already includes q. With 10 held at 100 and 5 received for 800 in total, the
    // result is (10 x 100 + 800) / 15 = 120.
    return ((stokSetelah - q) * hpp + nilai) / stokSetelah;
}

// Takes the stock before the receipt and a unit cost, where hppRataRata wants the stock after it
// and a total: hitungHpp(100, 10, 5, 160) also gives 120.
double hitungHpp(double hpp, double stokSebelum, double q, double c)
{
    // The purchase rule's arithmetic over the stock after the receipt, including its guard.
    return hppRataRata(hpp, stokSebelum + q, q, q * c);
}

double nilaiStok(double jumlah, double hpp) { return angka::bulat2(jumlah * hpp); }

double nilaiStokKeluar(double sisa, double q, double hpp)
{
    // The cost going out is the drop in the rounded stock value, not q times the cost rounded by
    // itself. Taking 3 down to 2 and then 2 down to 1 adds up to the value of 3 less the value of
    // 1, so rounding differences do not pile up over many small movements.
    return angka::bulat2(nilaiStok(sisa + q, hpp) - nilaiStok(sisa, hpp));
}

double PokokKeluar::keluar(const Barang& b, double q)
{
    // b keeps the stock as it was read, so the quantity already taken through this object is
    // remembered per code. A code not seen before starts at 0.
    double& dipindah = dipindah_[b.kode.toUpper()];
    // Must be computed before dipindah grows. With 10 on hand, taking 4 values the step from 10 to
    // 6, and taking 3 more values the step from 6 to 3.
    const double sebelum = b.stokDiTangan() - dipindah;
    dipindah += q;
    return nilaiStokKeluar(sebelum - q, q, b.hpp);
}

double PokokKeluar::keluar(const Barang& b, double q, double harga)
{
    // A price equal to the current cost is valued by the stock difference; another price is simply
    // multiplied by the quantity.
    if (angka::sama(harga, b.hpp))
        return keluar(b, q);
    dipindah_[b.kode.toUpper()] += q;  // the stock moves all the same
    return angka::bulat2(q * harga);
}

CekKonversi periksaKonversi(double konversi, const QString& nunit, const QString& bunit)
{
    if (konversi < 1)
        return CekKonversi::KurangDariSatu;
    // Equal unit names are accepted only at a conversion of exactly 1. At 12, jenisSatuan would
    // take the big unit for the small one and the conversion would be skipped.
    if (konversi > 1 && namaSama(nunit, bunit))
        return CekKonversi::SatuanSama;
    return CekKonversi::Baik;
}

QString pesanKonversi(CekKonversi hasil)
{
    switch (hasil) {
    case CekKonversi::KurangDariSatu:
        return QStringLiteral("Konversi Minimal 1 ");
    case CekKonversi::SatuanSama:
        return QStringLiteral("Satuan Normal Unit dan Big Unit tidak boleh sama ");
    case CekKonversi::Baik:
        break;
    }
    return {};
}

QString pesanKodeDipakai() { return kode::pesanDipakai(); }

bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang WHERE kode = ?"), {kode}).has_value();
}

void periksaPanjang(const QString& nama, const QString& nunit, const QString& bunit)
{
    panjang::periksa({{nama, panjangNama}, {nunit, panjangSatuan}, {bunit, panjangSatuan}});
}

QString sebutanBukanPersediaan(const QSqlDatabase& db, const QString& perkiraan)
{
    // An empty result means no objection was found; otherwise the text says what kind of account
    // it is. Cash and bank are asked first and win over the kinds tested below.
    if (QString uang = ledger::sebutanKasAtauBank(db, perkiraan); !uang.isEmpty())
        return uang;
    const QString nomor = perkiraan.trimmed();
    if (nomor.isEmpty())
        return {};
    // The cash account's sub-group holds the banks the bank list has not named yet; the class of
    // the debts and the partners' accounts hold what is owed; a receivable is named so in the
    // chart, or is a customer's account or one the giro and cashier links use for money to come.
    const auto sebutan = sql::satuNilai(
        db,
        QStringLiteral(
            "SELECT CASE "
            "WHEN EXISTS (SELECT 1 FROM coa k JOIN penghubung p ON p.kode = 'kas' AND p.perkiraan = k.perkiraan "
            "             WHERE k.grup3 = c.grup3 AND k.grup3 <> '') THEN 'perkiraan kas dan bank' "
            "WHEN c.grup = 'HUTANG' OR EXISTS (SELECT 1 FROM pemasok WHERE perkiraan = c.perkiraan) "
            "  THEN 'perkiraan hutang' "
            "WHEN c.deskripsi LIKE '%piutang%' OR c.grup3 LIKE '%piutang%' "
            "  OR EXISTS (SELECT 1 FROM pelanggan WHERE perkiraan = c.perkiraan) "
            "  OR EXISTS (SELECT 1 FROM penghubung WHERE kode = 'bg' AND perkiraan = c.perkiraan) "
            "  OR EXISTS (SELECT 1 FROM penghubung1 WHERE kode IN ('krd', 'lln') AND nomor = c.perkiraan) "
            "  THEN 'perkiraan piutang' "
            "ELSE '' END FROM coa c WHERE c.perkiraan = ?"),
        {nomor});
    // An account absent from coa returns no row and ends up as an empty text, the same as an
    // account without objection.
    return sebutan.value_or(QVariant()).toString();
}

void periksaAkunPersediaan(const QSqlDatabase& db, const QString& perkiraan)
{
    ledger::tolakSebagai(db, perkiraan, sebutanBukanPersediaan(db, perkiraan), QStringLiteral("persediaan barang"));
}

QString akunPersediaanUsulan(const QSqlDatabase& db, const QStringList& calon)
{
    // The items' most used account first, then the chart's inventory accounts, then the rest.
    QStringList urutan;
    QSqlQuery dipakai = sql::jalankan(db, QStringLiteral("SELECT perkiraan_barang FROM barang WHERE Status = 'Aktif' "
                                                         "GROUP BY perkiraan_barang ORDER BY COUNT(*) DESC, perkiraan_barang"));
    while (sql::lanjut(dipakai))
        if (calon.contains(dipakai.value(0).toString(), Qt::CaseInsensitive))
            urutan << dipakai.value(0).toString();
    QSqlQuery persediaan = sql::jalankan(db, QStringLiteral("SELECT perkiraan FROM coa WHERE deskripsi LIKE '%persediaan%' "
                                                            "OR grup3 LIKE '%persediaan%' ORDER BY perkiraan"));
    while (sql::lanjut(persediaan))
        if (calon.contains(persediaan.value(0).toString(), Qt::CaseInsensitive))
            urutan << persediaan.value(0).toString();
    // The candidates themselves come last, so one that no item uses and no inventory name marks
    // can still be suggested.
    urutan << calon;
    // An account the items use most is still skipped when it turns out to be cash, debt or
    // receivable. If none passes, the result is empty.
    for (const QString& perkiraan : std::as_const(urutan))
        if (!perkiraan.trimmed().isEmpty() && sebutanBukanPersediaan(db, perkiraan).isEmpty())
            return perkiraan;
    return {};
}

QString namaKotakAkun(AkunBarang jenis)
{
    switch (jenis) {
    case AkunBarang::Persediaan: return QStringLiteral("Persediaan");
    case AkunBarang::Pendapatan: return QStringLiteral("Pendapatan");
    case AkunBarang::Hpp: break;
    }
    return QStringLiteral("HPP");
}

namespace {

ledger::SaringAkun saringAkun(AkunBarang jenis)
{
    switch (jenis) {
    case AkunBarang::Persediaan: return ledger::SaringAkun::Aktiva;
    case AkunBarang::Pendapatan: return ledger::SaringAkun::Pendapatan;
    case AkunBarang::Hpp: break;
    }
    return ledger::SaringAkun::Hpp;
}

}  // namespace

namespace {

// The account of column `kolom` (a fixed name below) that the active items use most, among `calon`.
QString akunTerbanyak(const QSqlDatabase& db, const QLatin1String kolom, const QStringList& calon)
{
    // A column name cannot be bound as a value, so it is put into the text; the one arg call fills
    // all three places. kolom must therefore stay a fixed name.
    return ledger::akunUsulanDari(db,
                                  QStringLiteral("SELECT %1 FROM barang WHERE Status = 'Aktif' "
                                                 "GROUP BY %1 ORDER BY COUNT(*) DESC, %1")
                                      .arg(kolom),
                                  calon);
}

}  // namespace

QString akunUsulan(const QSqlDatabase& db, AkunBarang jenis, const QStringList& calon)
{
    // Inventory has its own search because its candidates must also pass sebutanBukanPersediaan;
    // the other two kinds go by use among active items.
    switch (jenis) {
    case AkunBarang::Persediaan: return akunPersediaanUsulan(db, calon);
    case AkunBarang::Pendapatan: return akunTerbanyak(db, QLatin1String("perkiraan_pendapatan"), calon);
    case AkunBarang::Hpp: break;
    }
    return akunTerbanyak(db, QLatin1String("perkiraan_hpp"), calon);
}

KodeNama akunUsulan(const QSqlDatabase& db, AkunBarang jenis)
{
    // The accounts allowed for this kind serve twice: as candidates, and to find the name
    // belonging to the number chosen.
    const QVector<ledger::Akun> daftar = ledger::daftarAkun(db, saringAkun(jenis));
    QStringList calon;
    for (const ledger::Akun& a : daftar)
        calon << a.perkiraan;
    const QString nomor = akunUsulan(db, jenis, calon);
    // Compared without case, since the suggestion may carry the spelling stored with an item and
    // not the chart's. The chart's spelling is returned; with no match both parts are empty.
    for (const ledger::Akun& a : daftar)
        if (a.perkiraan.compare(nomor, Qt::CaseInsensitive) == 0)
            return {a.perkiraan, a.deskripsi};
    return {};
}

KodeNama pemasokAwal(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, nama FROM pemasok WHERE kode = 'CASH'"));
    // Without a supplier coded CASH both parts stay empty.
    if (!sql::lanjut(q))
        return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

QString pesanAkunKosong(AkunBarang jenis)
{
    return QStringLiteral("Data harus dilengkapi ! Perkiraan %1 belum diisi.").arg(namaKotakAkun(jenis));
}

void periksaAkunTerisi(const QString& kode, const QString& nama, AkunBarang jenis, const QString& perkiraan)
{
    if (!perkiraan.trimmed().isEmpty())
        return;
    // The text has five places but three values: %3, the account's label, is used twice.
    throw dokumen::Ditolak(
        QStringLiteral("Barang %1 %2 belum mempunyai perkiraan %3.\nIsi perkiraan %3 di Koreksi Data Barang "
                       "(Persediaan Barang, Edit), lalu simpan transaksi ini lagi. Data belum disimpan.")
            .arg(kode.trimmed(), nama.trimmed(), namaKotakAkun(jenis)));
}

// All checks come before the INSERT, so a refused item writes nothing here. Those that need no
// database run first, and the code is then looked up on the save's own connection.
void tambah(Simpanan& s, const BarangBaru& baru)
{
    const CekKonversi cek = periksaKonversi(baru.konversi, baru.nunit, baru.bunit);
    if (cek != CekKonversi::Baik)
        throw GalatData(pesanKonversi(cek));
    if (baru.kode.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
    panjang::periksa({{baru.kode, panjangKode}});
    periksaPanjang(baru.nama, baru.nunit, baru.bunit);
    // The product is checked too, since it is stored as total_beli and can pass the limit while
    // both factors are within it.
    angka::periksaBatas({baru.hargaBeli, baru.hargaJual, baru.hargaJualBig, baru.jumlah, baru.stokMin, baru.konversi,
                         baru.jumlah * baru.hargaBeli});
    if (kodeDipakai(s.db(), baru.kode))
        throw GalatData(pesanKodeDipakai());
    // An item without its accounts would be stored as sound and refused at its first purchase or
    // sale.
    const std::pair<AkunBarang, const QString*> akun[] = {{AkunBarang::Persediaan, &baru.perkiraanBarang},
                                                          {AkunBarang::Pendapatan, &baru.perkiraanPendapatan},
                                                          {AkunBarang::Hpp, &baru.perkiraanHpp}};
    // The message names the first account missing, in the order inventory, income, cost of goods.
    for (const auto& [jenis, perkiraan] : akun)
        if (perkiraan->trimmed().isEmpty())
            throw GalatData(pesanAkunKosong(jenis));
    periksaAkunPersediaan(s.db(), baru.perkiraanBarang);
    // The opening quantity goes into three columns, and the purchase price serves as the first
    // cost. With 10 at 500, jumlah_awal, jumlah_akhir and jumlah_beli are 10, total_beli is 5000,
    // and harga_beli and hpp are 500.
    sql::jalankan(
        s.db(),
        QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_awal, jumlah_akhir, jumlah_beli, "
                       "total_beli, harga_beli, hpp, harga_jual, harga_jualBig, stok_min, konsinyasi, "
                       "perkiraan_barang, deskripsi_barang, perkiraan_pendapatan, deskripsi_pendapatan, "
                       "perkiraan_hpp, deskripsi_hpp, kd_pemasok, ppn, Status, KD_GROUP, kd_dept) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Aktif', '999', "
                       "'999')"),
        {baru.kode, baru.nama, baru.nunit, baru.bunit, baru.konversi, baru.jumlah, baru.jumlah, baru.jumlah,
         baru.jumlah * baru.hargaBeli, baru.hargaBeli, baru.hargaBeli, baru.hargaJual, baru.hargaJualBig, baru.stokMin,
         baru.konsinyasi ? QStringLiteral("y") : QStringLiteral("n"), baru.perkiraanBarang, baru.deskripsiBarang,
         baru.perkiraanPendapatan, baru.deskripsiPendapatan, baru.perkiraanHpp, baru.deskripsiHpp, baru.kdPemasok,
         baru.bkp ? QStringLiteral("y") : QStringLiteral("n")});
}

void tutupStok(Simpanan& s)
{
    // Run from the stock count window.
    s.periksaHak({hak::stockOpname});
    // Closes all items at once, as there is no WHERE. An item with 30 in jumlah_akhir and 5 in
    // jumlah_etalase starts the next period at 35 with its movement totals at 0. COALESCE is
    // needed because NULL plus a number is NULL.
    sql::jalankan(s.db(), QStringLiteral("UPDATE barang SET jumlah_awal = COALESCE(jumlah_akhir, 0) + "
                                         "COALESCE(jumlah_etalase, 0), jumlah_beli = 0, total_beli = 0, masuk = 0, "
                                         "keluar = 0"));
    // tanggalTutupStok reads this text back, so the two formats must stay the same.
    const QString tanggal = jam::hariIni().toString(QStringLiteral("dd/MM/yy"));
    // A database made before any close may lack the row; the date must not be lost then.
    if (sql::jumlahBerubah(s.db(), QStringLiteral("UPDATE tambahan SET aplikasi = ? WHERE Status = 'op'"), {tanggal}) == 0)
        sql::jalankan(s.db(), QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES (?, 'op')"), {tanggal});
}

std::optional<QDate> tanggalTutupStok(const QSqlDatabase& db)
{
    const auto nilai = sql::satuNilai(db, QStringLiteral("SELECT aplikasi FROM tambahan WHERE Status = 'op'"));
    // No row means no close was recorded; text that is not a date gives the same answer below.
    if (!nilai)
        return std::nullopt;
    // Stored "DD/MM/YY": two-digit years are of this century.
    QDate d = QDate::fromString(nilai->toString().trimmed(), QStringLiteral("dd/MM/yy"));
    if (!d.isValid())
        return std::nullopt;
    // Qt reads a two-digit year as 19xx, so "05/03/24" arrives as 1924 and becomes 2024.
    if (d.year() < 2000)
        d = d.addYears(100);
    return d;
}

}  // namespace selvantar::barang
