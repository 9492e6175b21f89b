/*
 * Computes balance sheet, trial balance, worksheet, budget and profit-and-loss figures from the
 * journal and the chart of accounts, then prepares them for printing. A statement function loads
 * the detail accounts with akunDetail, turns a period into a date range, sums the journal by
 * account in jumlahJurnal and writes the sums into columns of the AkunLaporan rows. For the
 * current month several statements take the chart's running totals instead. Where profit appears
 * as a balance, it goes into the account named by the link row. The laporan functions receive
 * finished rows, select and order them, and pass them with caption texts to BingkaiCetak.
 */
#include "reports/neraca.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "ledger/saldo.h"
#include "platform/report/format.h"
#include "reports/bingkai.h"

namespace selvantar::reports {

namespace lp = platform::laporan;

namespace {

// Account numbers are compared without regard to case, as the chart's column is.
QString kunci(const QString& perkiraan) { return perkiraan.toUpper(); }

// Accepts only the ASCII digits 0 to 9, so a sign, a space inside the text or a digit of another
// script is refused before toInt sees it.
bool semuaAngka(const QString& teks)
{
    // Without this check an empty text would pass the loop and count as a number.
    if (teks.isEmpty())
        return false;
    for (const QChar c : teks)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Returns a position in the list, or -1 when the number is absent, so a caller must test the
// result before indexing. The scan is linear, which suits single lookups; untukSetiapJumlah builds
// a hash for many.
int cariAkun(const QVector<AkunLaporan>& akun, const QString& perkiraan)
{
    const QString k = kunci(perkiraan);
    for (int i = 0; i < akun.size(); ++i)
        if (kunci(akun[i].perkiraan) == k)
            return i;
    return -1;
}

QString pesanBukanDetail(const QString& perkiraan)
{
    return QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan detail !").arg(perkiraan);
}

// The current-year-profit account of the link row, when the link names one.
QString akunLabaBerjalan(const QSqlDatabase& db)
{
    // No link row and a link with a blank number both end as an empty string. Callers test for
    // that, and each decides whether a missing link is an error.
    const std::optional<ledger::Peran> rl = ledger::bacaPeran(db, QStringLiteral("rl"));
    return rl ? rl->perkiraan.trimmed() : QString();
}

// Visits the sums of a selection with their detail accounts, in no fixed order. A sum on an account
// that is not a detail account stops the statement.
template <typename Isi>
void untukSetiapJumlah(QVector<AkunLaporan>& akun, const QHash<QString, DebetKredit>& jumlah, Isi isi)
{
    // Maps the folded account number to its position, so each sum finds its row in one lookup. The
    // hash holds positions, so `isi` must not add, remove or reorder accounts.
    QHash<QString, int> indeks;
    for (int i = 0; i < akun.size(); ++i)
        indeks.insert(kunci(akun[i].perkiraan), i);
    for (auto it = jumlah.cbegin(); it != jumlah.cend(); ++it) {
        const auto ada = indeks.constFind(kunci(it.key()));
        // A number missing from the detail accounts ends the run with an error rather than
        // dropping its amount, which would leave the totals wrong without a sign. Rows visited
        // before it are already changed by then.
        if (ada == indeks.cend())
            throw GalatData(pesanBukanDetail(it.key()));
        isi(akun[*ada], it.value());
    }
}

// The profit sums by the account's group: revenue credit − debit, cost and expense debit − credit.
void tambahLaba(Laba& laba, const QString& grup, const DebetKredit& j)
{
    // For example, PENDAPATAN with credit 500 and debit 20 adds 480 to revenue, and BIAYA with
    // debit 300 adds 300 to expense. A group other than these three adds nothing, so balance-sheet
    // accounts can pass through here.
    if (grup == QLatin1String("PENDAPATAN"))
        laba.pendapatan += j.kredit - j.debet;
    else if (grup == QLatin1String("HPP"))
        laba.hpp += j.debet - j.kredit;
    else if (grup == QLatin1String("BIAYA"))
        laba.biaya += j.debet - j.kredit;
}

bool awalanDalam(const QString& perkiraan, char dari, char sampai)
{
    // Tests the second digit of a number that starts with "0": with '2' and '3' it accepts "02..."
    // and "03...". The length test comes first because the two characters are then read by index.
    return perkiraan.size() >= 2 && perkiraan[0] == QLatin1Char('0') && perkiraan[1] >= QLatin1Char(dari) &&
           perkiraan[1] <= QLatin1Char(sampai);
}

// A sum in the sign of the number's prefix: debit − credit for "01", "05", "06", else credit − debit.
double saldoMenurutNomor(const QString& perkiraan, const DebetKredit& j)
{
    return akun::debetMenurutNomor(perkiraan) ? j.debet - j.kredit : j.kredit - j.debet;
}

// Every figure of the accounts as the layouts bind them.
const QStringList& kolomAkun()
{
    // The order here must match nilaiAkun exactly, since names and values are paired by position.
    // A new column has to be added at the same place in both lists.
    static const QStringList kolom{"perkiraan", "deskripsi", "grup",    "grup2",  "grup3",   "sak",    "kode",
                                   "kode2",     "debet1",    "kredit1", "saldo1", "debet",   "kredit", "saldo",
                                   "debet2",    "kredit2",   "saldo2",  "debet3", "kredit3", "saldo3"};
    return kolom;
}

QVariantList nilaiAkun(const AkunLaporan& a)
{
    // Follows kolomAkun item by item; swapping two values here would print them under each other's
    // column without any error.
    return {a.perkiraan, a.deskripsi, a.grup,   a.grup2,  a.grup3,  a.sak,    a.kode,
            a.kode2,     a.debet1,    a.kredit1, a.saldo1, a.debet,  a.kredit, a.saldo,
            a.debet2,    a.kredit2,   a.saldo2,  a.debet3, a.kredit3, a.saldo3};
}

QVariantMap petaAkun(const AkunLaporan& a)
{
    QVariantMap peta;
    const QVariantList nilai = nilaiAkun(a);
    // Pairs name i with value i, so this loop relies on both lists having the same length.
    for (int i = 0; i < kolomAkun().size(); ++i)
        peta.insert(kolomAkun()[i], nilai[i]);
    return peta;
}

template <typename Pilih>
lp::DataLaporan dataAkun(const QVector<AkunLaporan>& akun, Pilih pilih)
{
    // Rows keep the order in which the accounts arrive. A layout that groups on a field therefore
    // needs its rows sorted by that field before they get here.
    lp::DataLaporan data(kolomAkun());
    for (const AkunLaporan& a : akun)
        if (pilih(a))
            data.tambah(nilaiAkun(a));
    return data;
}

// The period line of the statement layouts: the texts as the user left them.
QMap<QString, QString> teksPeriode(const QString& bulan, const QString& tahun)
{
    return {{QStringLiteral("Label12"), bulan}, {QStringLiteral("Label14"), tahun}};
}

// The four-level rows as the grouped layouts bind them.
lp::DataLaporan dataBertingkat(const QSqlDatabase& db, const QVector<AkunLaporan>& akun, Hierarki hierarki);

// Compares the whole code without regard to case, so "N" and "n" are the same, while an empty code
// matches none of the letters used here.
bool kode(const QString& nilai, const char* harap) { return nilai.compare(QLatin1String(harap), Qt::CaseInsensitive) == 0; }
bool akunNeraca(const AkunLaporan& a) { return kode(a.kode, "n"); }
bool akunRugiLaba(const AkunLaporan& a) { return kode(a.kode, "r"); }

// The chosen accounts in the order of the statements grouped by `kode2`: by `kode2`, then by number.
template <typename Pilih>
QVector<AkunLaporan> menurutKode2(const QVector<AkunLaporan>& akun, Pilih pilih)
{
    QVector<AkunLaporan> baris;
    for (const AkunLaporan& a : akun)
        if (pilih(a))
            baris.append(a);
    // The sort is stable, so accounts with the same `kode2` stay in the number order that
    // akunDetail read them in. With an unstable sort that second order would be lost.
    std::stable_sort(baris.begin(), baris.end(),
                     [](const AkunLaporan& x, const AkunLaporan& y) { return x.kode2.toLower() < y.kode2.toLower(); });
    return baris;
}

// The filter for callers whose rows are already chosen.
bool semua(const AkunLaporan&) { return true; }

// The report list's prints are dated by today's month ("M") and year.
QMap<QString, QString> teksBulanIni(const QDate& hariIni)
{
    return teksPeriode(QString::number(hariIni.month()), QString::number(hariIni.year()));
}

// The profit label of the profit-and-loss layouts, beside the period texts.
QMap<QString, QString> denganLaba(QMap<QString, QString> teks, double laba)
{
    teks.insert(QStringLiteral("Label10"), angka::standar(laba));
    return teks;
}

}  // namespace

QString pesanPeriodeSalah() { return QStringLiteral("Bulan atau tahun tidak valid !"); }

// Reads a period for which only the year must be valid. The month is kept when it can be read and
// is 0 otherwise; such a period fits only the ranges of batasRentang that cover or end with a
// whole year.
Periode bacaTahun(const QString& bulan, const QString& tahun)
{
    // Month "1" is a placeholder that always passes, so an error thrown here can only come from
    // the year, and it reaches the caller.
    Periode p = bacaPeriode(QStringLiteral("1"), tahun);
    try {
        p.bulan = bacaPeriode(bulan, tahun).bulan;
    } catch (const GalatData&) {
        // The year has already passed above, so the failure caught here is the month's. The 0
        // marks it as unknown.
        p.bulan = 0;
    }
    return p;
}

// Turns typed month and year texts into a checked period, or throws GalatData. Outer blanks are
// ignored and "3" and "03" both give March, but the year needs exactly four digits: "24" is
// refused.
Periode bacaPeriode(const QString& bulan, const QString& tahun)
{
    const QString b = bulan.trimmed();
    const QString t = tahun.trimmed();
    // The lengths are limited before toInt runs, so the conversion cannot overflow.
    if (!semuaAngka(b) || b.size() > 2 || !semuaAngka(t) || t.size() != 4)
        throw GalatData(pesanPeriodeSalah());
    const Periode p{b.toInt(), t.toInt()};
    // Digits alone still let through months such as "00" or "13" and the year "0000", which are
    // refused here.
    if (p.bulan < 1 || p.bulan > 12 || p.tahun < 1)
        throw GalatData(pesanPeriodeSalah());
    return p;
}

// Builds the last day of the month with its short name: February 2024 with the separator '-' gives
// "29-Feb", and February 2023 gives "28-Feb".
QString labelAkhirBulan(const Periode& periode, QChar pemisah)
{
    static const char* const nama[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                       "Jul", "Ags", "Sep", "Okt", "Nov", "Des"};
    // The month indexes the name table below, so a month of 0, as bacaTahun may return, must leave
    // here with an empty label.
    if (periode.bulan < 1 || periode.bulan > 12)
        return {};
    // The calendar supplies the length of the month, which takes care of leap years.
    const int hari = QDate(periode.tahun, periode.bulan, 1).daysInMonth();
    return QString::number(hari) + pemisah + QLatin1String(nama[periode.bulan - 1]);
}

// For the running month the label shows today, since the figures reach only that far; for another
// month it shows the month's last day.
QString labelPerTanggal(const Periode& periode, const QDate& hariIni)
{
    // This form has a two-digit day and ends in a dash, so the 5th starts as "05/".
    if (ledger::periodeBerjalan(periode.bulan, periode.tahun, hariIni))
        return hariIni.toString(QStringLiteral("dd")) + QLatin1Char('/') +
               platform::laporan::namaBulanPendek(hariIni.month()) + QLatin1Char('-');
    return labelAkhirBulan(periode);
}

// Moves both amounts to the larger side: debit 300 and credit 120 give debit 180 and credit 0,
// while debit 100 and credit 250 give credit 150. Equal amounts give 0 on both sides, and one side
// is always 0.
DebetKredit neto(double debet, double kredit)
{
    if (debet > kredit)
        return {debet - kredit, 0.0};
    return {0.0, kredit - debet};
}

// Gives the range as two date texts, the first included and the second excluded. Bulan for
// December 2023 runs from 1 December 2023 up to, but not including, 1 January 2024, so no month
// length has to be known here.
BatasTanggal batasRentang(Rentang rentang, const Periode& p)
{
    const QDate awalTahun(p.tahun, 1, 1);
    // With month 0 this date is invalid. That does no harm for SampaiAkhirTahun and Tahun, which
    // don't use it; the other ranges need a month from 1 to 12.
    const QDate awalBulan(p.tahun, p.bulan, 1);
    // Lines without a date, or dated before any year, fall outside every selection.
    const QString awalMasa = QStringLiteral("0000");
    switch (rentang) {
    case Rentang::SampaiAkhirBulan:
        return {awalMasa, sql::teksTanggal(awalBulan.addMonths(1))};
    case Rentang::TahunSampaiBulan:
        return {sql::teksTanggal(awalTahun), sql::teksTanggal(awalBulan.addMonths(1))};
    case Rentang::Bulan:
        return {sql::teksTanggal(awalBulan), sql::teksTanggal(awalBulan.addMonths(1))};
    case Rentang::SampaiAkhirTahun:
        return {awalMasa, sql::teksTanggal(awalTahun.addYears(1))};
    case Rentang::Tahun:
        return {sql::teksTanggal(awalTahun), sql::teksTanggal(awalTahun.addYears(1))};
    }
    return {};
}

namespace {

// Beyond a month, most lines of the selection are read whatever the index: the covering index
// by account and date then gives the sums without a table lookup per line and already in account
// order. Without ANALYZE figures the engine would take the date index for any date range, which
// for "everything up to June" of five years costs five times as much. Within a month the date
// index reads only that month's lines and stays the better plan.
QString indeksRentang(const BatasTanggal& batas)
{
    // The start "0000" of the open ranges is not an ISO date, so it parses as invalid, and that
    // marks the range as long below.
    const QDate dari = QDate::fromString(batas.dari, Qt::ISODate);
    const QDate sampai = QDate::fromString(batas.sampai, Qt::ISODate);
    // The end date is excluded, so a full month spans at most 31 days: 1 January to 1 February
    // counts 31 and stays short, while 1 January to 1 March counts as long.
    const bool panjang = !dari.isValid() || !sampai.isValid() || dari.daysTo(sampai) > 31;
    // INDEXED BY is binding in SQLite: the statement fails to prepare if the index is gone or
    // cannot serve it. Renaming or dropping ix_djurnal_saldo therefore needs a change here too.
    return panjang ? QStringLiteral(" INDEXED BY ix_djurnal_saldo") : QString();
}

}  // namespace

// Sums debit and credit per account over the lines with `dari` <= date < `sampai`. Accounts
// without lines in the range are absent from the result, which is how callers recognise an empty
// selection.
QHash<QString, DebetKredit> jumlahJurnal(const QSqlDatabase& db, const BatasTanggal& batas, AkunDibaca pilih)
{
    // The numbers beginning "04" to "06" are one range of the account index.
    const QString akun = pilih == AkunDibaca::LabaRugi ? QStringLiteral(" AND perkiraan >= '04' AND perkiraan < '07'")
                                                       : QString();
    // TOTAL gives 0.0 where SUM would give NULL, so a group whose amounts are all NULL still reads
    // as a number. Only the index and account clauses are inserted as text, both fixed in this
    // code; the dates are bound.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT perkiraan, TOTAL(debet), TOTAL(kredit) FROM djurnal%1 "
                                               "WHERE tanggal >= ? AND tanggal < ?%2 GROUP BY perkiraan")
                                    .arg(indeksRentang(batas), akun),
                                {batas.dari, batas.sampai});
    QHash<QString, DebetKredit> hasil;
    while (sql::lanjut(q)) {
        // Adds to the entry instead of assigning it, because two groups can arrive under one key:
        // a NULL account number and an empty one both read as an empty string.
        DebetKredit& j = hasil[q.value(0).toString()];
        j.debet += q.value(1).toDouble();
        j.kredit += q.value(2).toDouble();
    }
    return hasil;
}

// Loads the rows of level 'D' with their classification and running totals; the statement
// functions fill the remaining amount columns. The number order matters later, as printing without
// a sort and the stable sort in menurutKode2 both build on it.
QVector<AkunLaporan> akunDetail(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, grup, grup2, grup3, sak, kode, kode2, "
                                                   "debet1, kredit1, saldo1 FROM coa WHERE tingkat = 'D' "
                                                   "ORDER BY perkiraan"));
    QVector<AkunLaporan> hasil;
    while (sql::lanjut(q)) {
        AkunLaporan a;
        a.perkiraan = q.value(0).toString();
        a.deskripsi = q.value(1).toString();
        a.grup = q.value(2).toString();
        a.grup2 = q.value(3).toString();
        a.grup3 = q.value(4).toString();
        a.sak = q.value(5).toString();
        a.kode = q.value(6).toString();
        a.kode2 = q.value(7).toString();
        a.debet1 = q.value(8).toDouble();
        a.kredit1 = q.value(9).toDouble();
        a.saldo1 = q.value(10).toDouble();
        hasil.append(a);
    }
    return hasil;
}

// Writes journal sums into the columns chosen by `isian` and returns the profit over the same
// sums. The profit is taken from the raw sums, not from the columns, so it doesn't depend on the
// way they were filled.
Laba isiDariJurnal(QVector<AkunLaporan>& akun, const QHash<QString, DebetKredit>& jumlah, Isian isian)
{
    Laba laba;
    untukSetiapJumlah(akun, jumlah, [&](AkunLaporan& a, const DebetKredit& j) {
        switch (isian) {
        case Isian::Neto: {
            // Nets against what the row already holds, so a second sum for the account still ends
            // on one side: debit 180 followed by credit 200 leaves credit 20.
            const DebetKredit n = neto(a.debet + j.debet, a.kredit + j.kredit);
            a.debet = n.debet;
            a.kredit = n.kredit;
            break;
        }
        case Isian::Bruto:
            a.debet += j.debet;
            a.kredit += j.kredit;
            break;
        // Movements go to a second pair of columns, so neracaLajur can keep the closing figures
        // and the movements in one row.
        case Isian::Mutasi:
            a.debet2 += j.debet;
            a.kredit2 += j.kredit;
            break;
        }
        tambahLaba(laba, a.grup, j);
    });
    return laba;
}

// Puts the profit into the linked account, with `kolom` selecting the amount column. Throws
// GalatData when the link is missing, blank or names no detail account.
void tempatkanLaba(const QSqlDatabase& db, QVector<AkunLaporan>& akun, double laba, double AkunLaporan::*kolom)
{
    const QString rl = akunLabaBerjalan(db);
    const int i = rl.isEmpty() ? -1 : cariAkun(akun, rl);
    if (i < 0)
        throw GalatData(ledger::pesanLinkLabaRugi());
    // Replaces the column's value rather than adding to it, so this must run after the journal
    // sums are filled in. The sign is kept: a negative profit stays in the same column and does
    // not move to the other side.
    akun[i].*kolom = laba;
}

// Sets the current-year-profit mark in `kode2`, both in the chart and in the loaded rows. Returns
// false and changes nothing when no usable link exists, leaving it to the caller whether that is
// an error. A report run can therefore write to the database.
bool tandaiLabaBerjalan(const QSqlDatabase& db, QVector<AkunLaporan>& akun)
{
    const QString rl = akunLabaBerjalan(db);
    const int i = rl.isEmpty() ? -1 : cariAkun(akun, rl);
    if (i < 0)
        return false;
    const QString tanda = akun::kode2LabaBerjalan();
    // Asks the database for the stored mark; a NULL reads as an empty text and so counts as
    // missing.
    const auto kode2 = sql::satuNilai(db, QStringLiteral("SELECT kode2 FROM coa WHERE perkiraan = ? AND tingkat = 'D'"),
                                      {akun[i].perkiraan});
    // Written only when missing, in one short transaction.
    if (kode2 && kode2->toString().compare(tanda, Qt::CaseInsensitive) != 0)
        dalamTransaksi(db, [&] {
            sql::jalankan(db, QStringLiteral("UPDATE coa SET kode2 = ? WHERE perkiraan = ? AND tingkat = 'D'"),
                          {tanda, akun[i].perkiraan});
        });
    // The loaded row was read before the update, so it needs the mark as well for the filters
    // later in the same run.
    akun[i].kode2 = tanda;
    return true;
}

// Copies the running totals of the chart into `debet` and `kredit` without reading the journal.
// These totals carry no date, so they can't answer for an earlier period.
void isiDariSaldoBerjalan(QVector<AkunLaporan>& akun, bool dinetokan)
{
    for (AkunLaporan& a : akun) {
        const DebetKredit n = dinetokan ? neto(a.debet1, a.kredit1) : DebetKredit{a.debet1, a.kredit1};
        a.debet = n.debet;
        a.kredit = n.kredit;
    }
}

// Derives the opening balance by going backwards from the closing figures and the movements. Both
// column pairs must be filled first, including the profit in the linked account.
void hitungSaldoAwal(QVector<AkunLaporan>& akun)
{
    for (AkunLaporan& a : akun) {
        const akun::Kelas* kelas = akun::kelasDari(a.grup);
        // Without a known class there is no normal side to work from, so the row's opening columns
        // stay as they are.
        if (!kelas)
            continue;
        a.saldo2 = akun::geserSaldo(a.grup, a.debet2, a.kredit2);
        // Closing less movement is opening: a closing of 500 with a movement of 150 gives 350, and
        // the same closing with a movement of 700 gives -200.
        a.saldo3 = akun::geserSaldo(a.grup, a.debet, a.kredit) - a.saldo2;
        // The opening figure on the class's side when positive, else on the other side.
        double& sisiNormal = kelas->debetNormal ? a.debet3 : a.kredit3;
        double& sisiLain = kelas->debetNormal ? a.kredit3 : a.debet3;
        // On a debit-normal account 350 goes to `debet3`, while -200 goes to `kredit3` as 200. The
        // other column gets 0 each time.
        sisiNormal = a.saldo3 > 0 ? a.saldo3 : 0.0;
        sisiLain = a.saldo3 > 0 ? 0.0 : -a.saldo3;
    }
}

namespace {

// The closing figures: the running totals when `pintasan` (they already carry the profit in the
// current-year-profit account), else the lines of `batas` netted with their profit as that
// account's credit; a selection without lines leaves every figure 0.
void isiPenutup(const QSqlDatabase& db, QVector<AkunLaporan>& akun, bool pintasan, const BatasTanggal& batas)
{
    // Returns before any profit is placed; placing it here would overwrite the profit the running
    // totals already hold.
    if (pintasan) {
        isiDariSaldoBerjalan(akun, true);
        return;
    }
    const QHash<QString, DebetKredit> jumlah = jumlahJurnal(db, batas);
    // Returning here also means that a period without lines needs no link row, since tempatkanLaba
    // would throw without one.
    if (jumlah.isEmpty())
        return;
    const Laba laba = isiDariJurnal(akun, jumlah, Isian::Neto);
    // The profit has to come after the netting, which would otherwise fold it into the account's
    // own debit and credit.
    tempatkanLaba(db, akun, laba.nilai(), &AkunLaporan::kredit);
}

}  // namespace

// Balance sheet at the end of a month, covering every dated line up to then. The running totals
// are used only if the caller allows it and the period is the current month; otherwise the journal
// is summed.
QVector<AkunLaporan> neraca(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni, bool pintasan)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    isiPenutup(db, akun, pintasan && ledger::periodeBerjalan(periode.bulan, periode.tahun, hariIni),
               batasRentang(Rentang::SampaiAkhirBulan, periode));
    return akun;
}

// Worksheet with closing, movement and opening figures per account. The monthly form works on one
// month; the other two take the whole year, so their month matters only for spotting the current
// period.
QVector<AkunLaporan> neracaLajur(const QSqlDatabase& db, Lajur lajur, const Periode& periode, const QDate& hariIni)
{
    const bool tahunan = lajur != Lajur::Bulanan;
    QVector<AkunLaporan> akun = akunDetail(db);
    isiPenutup(db, akun, ledger::periodeBerjalan(periode.bulan, periode.tahun, hariIni),
               batasRentang(tahunan ? Rentang::SampaiAkhirTahun : Rentang::SampaiAkhirBulan, periode));
    const QHash<QString, DebetKredit> mutasi = jumlahJurnal(db, batasRentang(tahunan ? Rentang::Tahun : Rentang::Bulan, periode));
    // A period without movement leaves the movement columns untouched, and the opening balance
    // then equals the closing one.
    if (!mutasi.isEmpty()) {
        const Laba laba = isiDariJurnal(akun, mutasi, Isian::Mutasi);
        // The profit of the movements alone goes beside the closing profit, so the opening profit
        // comes out as their difference, like any other balance.
        tempatkanLaba(db, akun, laba.nilai(), &AkunLaporan::kredit2);
    }
    // Must stay last: it reads the closing and the movement columns filled above.
    hitungSaldoAwal(akun);
    return akun;
}

// The label follows the date the figures reach: today in the current month, the month's end for
// the monthly form, and otherwise 31 December of the year for the yearly forms.
QString labelLajur(Lajur lajur, const Periode& periode, const QDate& hariIni)
{
    if (lajur == Lajur::Bulanan || ledger::periodeBerjalan(periode.bulan, periode.tahun, hariIni))
        return labelPerTanggal(periode, hariIni);
    return labelAkhirBulan({12, periode.tahun});
}

// Sets actual against budget: `debet` holds the balance up to the end of the month, `kredit` the
// month's budget and `saldo3` the difference. An actual of 120 against a budget of 100 gives 20.
QVector<AkunLaporan> anggaran(const QSqlDatabase& db, const Periode& periode)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    const QHash<QString, DebetKredit> jumlah = jumlahJurnal(db, batasRentang(Rentang::SampaiAkhirBulan, periode));
    Laba laba;
    untukSetiapJumlah(akun, jumlah, [&](AkunLaporan& a, const DebetKredit& j) {
        // Only numbers beginning "01" to "06" get an actual figure, in the sign of their prefix.
        // The profit below goes by group and counts every sum.
        if (awalanDalam(a.perkiraan, '1', '6'))
            a.debet = saldoMenurutNomor(a.perkiraan, j);
        tambahLaba(laba, a.grup, j);
    });
    // Runs after the loop so the profit replaces whatever the loop put into the linked account. An
    // empty selection skips it and needs no link.
    if (!jumlah.isEmpty())
        tempatkanLaba(db, akun, laba.nilai(), &AkunLaporan::debet);

    // Every account's budget of the month, so that a budget nobody spent still shows. The column
    // is one of b1 ... b12 by the month read as a number.
    if (periode.bulan < 1 || periode.bulan > 12)
        throw GalatData(pesanPeriodeSalah());
    // The month becomes part of a column name, which cannot be bound as a parameter; the range
    // check above limits it to b1 through b12.
    QHash<QString, double> rencana;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, b%1 FROM coa WHERE tingkat = 'D'").arg(periode.bulan));
    while (sql::lanjut(q))
        rencana.insert(kunci(q.value(0).toString()), q.value(1).toDouble());
    for (AkunLaporan& a : akun) {
        // An account without an entry, or with a NULL budget, gets 0, so its difference equals the
        // actual.
        a.kredit = rencana.value(kunci(a.perkiraan));
        a.saldo3 = a.debet - a.kredit;
    }
    return akun;
}

// Balance sheet at the close of one day. Today's comes from the running totals; for another day
// the journal is summed up to the following day, excluded, so that `tanggal` itself counts.
QVector<AkunLaporan> neracaHarian(const QSqlDatabase& db, const QDate& tanggal, const QDate& hariIni)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    // Lines without a date fall outside, as in every selection.
    isiPenutup(db, akun, tanggal == hariIni, {QStringLiteral("0000"), sql::teksTanggal(tanggal.addDays(1))});
    return akun;
}

namespace {

// The unnetted figures of the trial balance and the accumulated profit and loss: the running
// totals for the current month, else the lines of the selection; then the current-year-profit
// mark, except in a run whose selection has no line.
QVector<AkunLaporan> brutoDanTanda(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni, Rentang rentang)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    bool tandai = true;
    if (ledger::periodeBerjalan(periode.bulan, periode.tahun, hariIni)) {
        // Debit and credit stay side by side here, since the trial balance shows both totals of an
        // account and not their difference.
        isiDariSaldoBerjalan(akun, false);
    } else {
        const QHash<QString, DebetKredit> jumlah = jumlahJurnal(db, batasRentang(rentang, periode));
        isiDariJurnal(akun, jumlah, Isian::Bruto);
        tandai = !jumlah.isEmpty();
    }
    // The result is ignored, so a missing link doesn't stop these statements, in contrast to
    // neracaPercobaanBerjalan.
    if (tandai)
        tandaiLabaBerjalan(db, akun);
    return akun;
}

}  // namespace

// Trial balance from 1 January to the end of the chosen month, or the running totals for the
// current month, without the current-year-profit account.
QVector<AkunLaporan> neracaPercobaan(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni)
{
    QVector<AkunLaporan> akun = brutoDanTanda(db, periode, hariIni, Rentang::TahunSampaiBulan);
    // The account is recognised by the link as well as by its mark, because a selection without
    // lines skips the marking. An empty link must not be compared, or it would match an account
    // with a blank number.
    const QString rl = akunLabaBerjalan(db);
    // The profit account never shows in the trial balance, marked in this run or not.
    akun.erase(std::remove_if(akun.begin(), akun.end(),
                              [&](const AkunLaporan& a) {
                                  return (!rl.isEmpty() && kunci(a.perkiraan) == kunci(rl)) ||
                                         a.kode2.compare(akun::kode2LabaBerjalan(), Qt::CaseInsensitive) == 0;
                              }),
               akun.end());
    return akun;
}

// Balance sheet from the running totals alone, whatever the month, so it needs neither a period
// nor the journal.
QVector<AkunLaporan> neracaBerjalan(const QSqlDatabase& db)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    isiDariSaldoBerjalan(akun, true);
    return akun;
}

// Trial balance from the running totals. The profit account stays in the rows with its mark, and
// barisBertingkat leaves it out later by that mark.
QVector<AkunLaporan> neracaPercobaanBerjalan(const QSqlDatabase& db)
{
    QVector<AkunLaporan> akun = akunDetail(db);
    isiDariSaldoBerjalan(akun, false);
    // The mark is what keeps the profit account off the print, so without a usable link the
    // statement stops here.
    if (!tandaiLabaBerjalan(db, akun))
        throw GalatData(ledger::pesanLinkLabaRugi());
    return akun;
}

namespace {

RugiLaba rugiLaba(const QSqlDatabase& db, const BatasTanggal& batas)
{
    // Starts with all detail accounts, so those without lines in the range remain in the result
    // with zero figures.
    RugiLaba hasil{akunDetail(db), 0.0};
    const QHash<QString, DebetKredit> jumlah = jumlahJurnal(db, batas, AkunDibaca::LabaRugi);
    untukSetiapJumlah(hasil.akun, jumlah, [&](AkunLaporan& a, const DebetKredit& j) {
        a.debet += j.debet;
        a.kredit += j.kredit;
        // The figure follows the account's group; the profit counts every line by its number.
        a.saldo = akun::labaRugi(a.grup) ? akun::geserSaldo(a.grup, a.debet, a.kredit) : 0.0;
        // Credit less debit gives one formula for revenue and cost: revenue with credit 500 and
        // debit 20 adds 480, then an expense with debit 300 brings the profit to 180. It works
        // because jumlahJurnal reads only the "04" to "06" numbers here.
        hasil.laba += j.kredit - j.debet;
    });
    return hasil;
}

}  // namespace

// Profit and loss of a single month, always from the journal, even for the current month.
RugiLaba rugiLabaBulan(const QSqlDatabase& db, const Periode& periode)
{
    return rugiLaba(db, batasRentang(Rentang::Bulan, periode));
}

// Profit and loss between two days, both included: the range excludes its end, so the day after
// `sampai` is passed. If `sampai` lies before `dari`, no line matches and the profit is 0.
RugiLaba rugiLabaAntara(const QSqlDatabase& db, const QDate& dari, const QDate& sampai)
{
    return rugiLaba(db, {sql::teksTanggal(dari), sql::teksTanggal(sampai.addDays(1))});
}

// Profit and loss from the earliest dated line to the end of the month, not from the start of the
// year. The current month uses the running totals.
QVector<AkunLaporan> rugiLabaAkumulasi(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni)
{
    QVector<AkunLaporan> akun = brutoDanTanda(db, periode, hariIni, Rentang::SampaiAkhirBulan);
    // One sign for all accounts: revenue with credit 500 shows 500, an expense with debit 300
    // shows -300.
    for (AkunLaporan& a : akun)
        a.saldo3 = a.kredit - a.debet;
    return akun;
}

namespace {

// One period of a comparative into `kolom` of the accounts; returns the period's total.
double isiPeriodeKomparatif(const QSqlDatabase& db, QVector<AkunLaporan>& akun, Komparasi jenis,
                            const Periode& periode, double AkunLaporan::*kolom)
{
    // Only the monthly comparison is limited to its month. The balance sheet and the yearly
    // comparison both accumulate everything up to the month's end.
    const Rentang rentang = jenis == Komparasi::RugiLabaBulanan ? Rentang::Bulan : Rentang::SampaiAkhirBulan;
    const QHash<QString, DebetKredit> jumlah = jumlahJurnal(db, batasRentang(rentang, periode));
    // A period without lines leaves its column at the initial figures and has a total of 0; the
    // other period can still be compared with it, and no link is needed.
    if (jumlah.isEmpty())
        return 0.0;
    const bool neraca = jenis == Komparasi::Neraca;
    double pasiva = 0.0;
    Laba laba;
    untukSetiapJumlah(akun, jumlah, [&](AkunLaporan& a, const DebetKredit& j) {
        // The balance sheet fills accounts "01" to "06", the profit and loss only "04" to "06".
        if (awalanDalam(a.perkiraan, neraca ? '1' : '4', '6'))
            a.*kolom = saldoMenurutNomor(a.perkiraan, j);
        // Collects liabilities and equity as credit less debit, whichever sign the row itself
        // shows.
        if (neraca && awalanDalam(a.perkiraan, '2', '3'))
            pasiva += j.kredit - j.debet;
        tambahLaba(laba, a.grup, j);
    });
    if (!neraca)
        return laba.nilai();
    // Overwrites the linked account's figure in this period's column, and so has to follow the
    // loop.
    tempatkanLaba(db, akun, laba.nilai(), kolom);
    // The period's profit belongs to the equity side: liabilities of 600, equity of 1000 and a
    // profit of 250 give a total of 1850.
    return pasiva + laba.nilai();
}

}  // namespace

// Fills the same rows twice, once per period. The first period goes to `kredit` and the second to
// `debet`, so neither run disturbs the other; laporanKomparatif relies on this assignment for its
// captions.
HasilKomparatif komparatif(const QSqlDatabase& db, Komparasi jenis, const Periode& pertama, const Periode& kedua)
{
    HasilKomparatif hasil;
    hasil.akun = akunDetail(db);
    hasil.total1 = isiPeriodeKomparatif(db, hasil.akun, jenis, pertama, &AkunLaporan::kredit);
    hasil.total2 = isiPeriodeKomparatif(db, hasil.akun, jenis, kedua, &AkunLaporan::debet);
    return hasil;
}

// Joins each account to its section, group and subgroup and returns one flat row per account. The
// levels are linked by name: a group's key equals the section name, a subgroup's key the group's
// description, and an account's `grup3` the subgroup's description. An account whose chain breaks
// at some level does not appear.
QList<QVariantMap> barisBertingkat(const QSqlDatabase& db, const QVector<AkunLaporan>& akun, Hierarki hierarki)
{
    // `kunci` holds the name of the level above, by which a heading is attached to its parent.
    struct Induk {
        QString perkiraan, deskripsi, kunci;
    };
    const auto bacaInduk = [&](const QString& tingkat, const QString& kolomKunci) {
        QList<Induk> hasil;
        QSqlQuery q = sql::jalankan(
            db, QStringLiteral("SELECT perkiraan, deskripsi, %1 FROM coa WHERE tingkat = ? ORDER BY perkiraan").arg(kolomKunci),
            {tingkat});
        while (sql::lanjut(q))
            hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        return hasil;
    };
    // The column names come from this fixed list, never from typed text.
    const QList<Induk> grup = bacaInduk(QStringLiteral("G"), QStringLiteral("grup"));
    const QList<Induk> subgrup = bacaInduk(QStringLiteral("SG"), QStringLiteral("grup2"));

    QString saringan;
    if (hierarki == Hierarki::Neraca)
        saringan = QStringLiteral(" WHERE kode = 'n'");
    else if (hierarki == Hierarki::RugiLaba)
        saringan = QStringLiteral(" WHERE kode = 'r'");
    // The filter works on the section's code, not the account's, so an account belongs to a
    // statement through the section it hangs under. The rowid order sets the order of the
    // sections.
    QSqlQuery bagian = sql::jalankan(db, QStringLiteral("SELECT kelompok, sak FROM coakelompok%1 ORDER BY rowid").arg(saringan));

    QList<QVariantMap> hasil;
    int urut = 0;
    while (sql::lanjut(bagian)) {
        const QString kelompok = bagian.value(0).toString();
        const QString sak = bagian.value(1).toString();
        // Counts every section read, even one that ends up without rows. It gives the layout a
        // number to keep the sections in this order, and it separates two sections of the same
        // name.
        ++urut;
        for (const Induk& g : grup) {
            // This and the two comparisons below are exact, including upper and lower case, so
            // headings must be spelled in the chart as their children refer to them.
            if (g.kunci != kelompok)
                continue;
            for (const Induk& sg : subgrup) {
                if (sg.kunci != g.deskripsi)
                    continue;
                for (const AkunLaporan& a : akun) {
                    if (a.grup3 != sg.deskripsi)
                        continue;
                    // Only the trial balance drops the marked profit account; the balance sheet
                    // needs it, as it carries the period's profit.
                    if (hierarki == Hierarki::Semua &&
                        a.kode2.compare(akun::kode2LabaBerjalan(), Qt::CaseInsensitive) == 0)
                        continue;
                    // Starts from all the account's own columns and adds the headings above it, so
                    // a layout can bind either from the same row.
                    QVariantMap baris = petaAkun(a);
                    baris.insert(QStringLiteral("urut_kelompok"), urut);
                    baris.insert(QStringLiteral("kelompok"), kelompok);
                    baris.insert(QStringLiteral("sak_kelompok"), sak);
                    baris.insert(QStringLiteral("perkiraan_grup"), g.perkiraan);
                    baris.insert(QStringLiteral("nama_grup"), g.deskripsi);
                    baris.insert(QStringLiteral("perkiraan_subgrup"), sg.perkiraan);
                    baris.insert(QStringLiteral("nama_subgrup"), sg.deskripsi);
                    hasil.append(baris);
                }
            }
        }
    }
    return hasil;
}

namespace {

lp::DataLaporan dataBertingkat(const QSqlDatabase& db, const QVector<AkunLaporan>& akun, Hierarki hierarki)
{
    QStringList kolom = kolomAkun();
    // These names must equal the keys that barisBertingkat inserts; a key added there reaches the
    // layouts only when it is listed here too.
    kolom << "urut_kelompok" << "kelompok" << "sak_kelompok" << "perkiraan_grup" << "nama_grup"
          << "perkiraan_subgrup" << "nama_subgrup";
    return lp::DataLaporan::dariPeta(barisBertingkat(db, akun, hierarki), kolom);
}

}  // namespace

// Prints only accounts with code "n", in number order, and uses the month and year texts as given
// without checking them.
lp::Laporan laporanNeraca(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun, const QString& bulan,
                          const QString& tahun)
{
    return bingkai.siapkan(QStringLiteral("DataReport6"), dataAkun(akun, akunNeraca), teksPeriode(bulan, tahun),
                           QStringLiteral("Label4"));
}

// Here the sections decide what is printed, not the account's own code as in laporanNeraca. The
// database is needed again for the headings.
lp::Laporan laporanNeracaGrup(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun, const QString& bulan,
                              const QString& tahun)
{
    return bingkai.siapkan(QStringLiteral("grupneraca"), dataBertingkat(bingkai.db(), akun, Hierarki::Neraca),
                           teksPeriode(bulan, tahun), QStringLiteral("Label4"));
}

lp::Laporan laporanNeracaPercobaan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                   const QString& bulan, const QString& tahun)
{
    // The layout's third amount column shows `saldo3`: here the running balance at printing.
    QVector<AkunLaporan> baris = akun;
    // Works on a copy, so the caller's rows keep the `saldo3` they came with.
    for (AkunLaporan& a : baris)
        a.saldo3 = a.saldo1;
    return bingkai.siapkan(QStringLiteral("DataReport21"), dataAkun(baris, semua),
                           teksPeriode(bulan, tahun), QStringLiteral("Label4"));
}

// Prints accounts with code "r". The profit comes finished from the calculation and is not summed
// again from the printed rows, so an account the filter leaves out still counts in it.
lp::Laporan laporanRugiLaba(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba, const QString& bulan,
                            const QString& tahun)
{
    return bingkai.siapkan(QStringLiteral("DataReport51"), dataAkun(rugiLaba.akun, akunRugiLaba),
                           denganLaba(teksPeriode(bulan, tahun), rugiLaba.laba), QStringLiteral("Label4"));
}

// Uses the same layout as laporanRugiLaba, but with a first and a last day in place of month and
// year.
lp::Laporan laporanRugiLabaHarian(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba, const QString& mulai,
                                  const QString& sampai)
{
    // The month and year captions carry the two days instead.
    QMap<QString, QString> teks = denganLaba(teksPeriode(QString(), sampai), rugiLaba.laba);
    teks.insert(QStringLiteral("Label13"), mulai);
    teks.insert(QStringLiteral("Label15"), QStringLiteral("Sampai"));
    teks.insert(QStringLiteral("Label6"), QStringLiteral("Laporan Rugi Laba Harian"));
    return bingkai.siapkan(QStringLiteral("DataReport51"), dataAkun(rugiLaba.akun, akunRugiLaba), teks,
                           QStringLiteral("Label4"));
}

// The grouped counterpart of laporanRugiLaba: same profit label, but the rows come through the
// sections with code 'r'.
lp::Laporan laporanRugiLabaGrup(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba, const QString& bulan,
                                const QString& tahun)
{
    return bingkai.siapkan(QStringLiteral("GrupRugiLaba"), dataBertingkat(bingkai.db(), rugiLaba.akun, Hierarki::RugiLaba),
                           denganLaba(teksPeriode(bulan, tahun), rugiLaba.laba), QStringLiteral("Label4"));
}

lp::Laporan laporanRugiLabaAkumulasi(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun, const QString& label,
                                     const QString& tahun)
{
    // Revenue, cost of goods, expenses: by `kode2`, then by number.
    const QVector<AkunLaporan> baris = menurutKode2(akun, [](const AkunLaporan& a) {
        // An account with another `kode2` or none is left out, which also keeps out the marked
        // profit account that rugiLabaAkumulasi may carry.
        return kode(a.kode2, "a") || kode(a.kode2, "b") || kode(a.kode2, "c");
    });
    return bingkai.siapkan(QStringLiteral("DataReport23"), dataAkun(baris, semua), teksPeriode(label, tahun),
                           QStringLiteral("Label4"));
}

lp::Laporan laporanNeracaLajur(const BingkaiCetak& bingkai, Lajur lajur, const QVector<AkunLaporan>& akun,
                               const QString& label, const QString& tahun)
{
    // Accounts without a statement code, and the current-year-profit account once marked, are
    // computed but not printed.
    const QVector<AkunLaporan> baris = menurutKode2(akun, [lajur](const AkunLaporan& a) {
        // The equity statement narrows the worksheet rows further to numbers beginning "03"; the
        // other two print all that have a usable code.
        return !a.kode2.isEmpty() && !kode(a.kode2, "d") &&
               (lajur != Lajur::PerubahanModal || a.perkiraan.startsWith(QLatin1String("03")));
    });
    // The layout is shared by the three; each sets its own title.
    const QString judul = lajur == Lajur::Bulanan        ? QStringLiteral("Laporan Neraca Lajur")
                          : lajur == Lajur::MutasiTahunan ? QStringLiteral("Mutasi Neraca Tahunan")
                                                          : QStringLiteral("Perubahan Modal (Ekuitas) Tahunan");
    QMap<QString, QString> teks = teksPeriode(label, tahun);
    teks.insert(QStringLiteral("Label6"), judul);
    return bingkai.siapkan(QStringLiteral("Report_NeracaLajur"), dataAkun(baris, semua), teks, QStringLiteral("Label4"));
}

lp::Laporan laporanAnggaran(const BingkaiCetak& bingkai, bool neraca, const QVector<AkunLaporan>& akun,
                            const QString& bulan, const QString& tahun)
{
    // The layout is loaded here instead of being named to `siapkan`, because its grouping has to
    // change before the report is built.
    lp::TataLetak tata = lp::Laporan::muat(QStringLiteral("DataReport21")).tataLetak();
    // One group per `grup`, `sak` on the balance sheet, its accounts by number: the outer level
    // goes by `kode`, which every balance-sheet account shares, so a marked profit account between
    // two equity accounts splits nothing.
    if (neraca && !tata.grup.isEmpty())
        tata.grup.first() = QStringList{QStringLiteral("kode")};
    // The balance sheet keeps the number order its changed grouping expects. The profit and loss
    // keeps the layout's own grouping and is therefore sorted by `kode2`.
    const QVector<AkunLaporan> baris = neraca ? akun : menurutKode2(akun, akunRugiLaba);
    QMap<QString, QString> teks = teksPeriode(bulan, tahun);
    teks.insert(QStringLiteral("Label6"), neraca ? QStringLiteral("Laporan Neraca Actual VS Budget")
                                                 : QStringLiteral("Laporan Rugi Laba Actual VS Budget"));
    teks.insert(QStringLiteral("Label9"), QStringLiteral("Actual "));
    teks.insert(QStringLiteral("Label10"), QStringLiteral("Anggaran"));
    teks.insert(QStringLiteral("Label16"), QStringLiteral("Selisih"));
    lp::Laporan laporan = bingkai.siapkan(lp::Laporan(tata), dataAkun(baris, neraca ? akunNeraca : akunRugiLaba), teks,
                                          QStringLiteral("Label4"));
    // No grand totals: actual and budget of unlike accounts do not add up.
    for (const char* nama : {"Line1", "Label3", "Function1", "Function2"})
        laporan.setTampil(QLatin1String(nama), false);
    return laporan;
}

// Uses the layout of laporanNeraca for a single day: the day takes the place of the month, and the
// year caption and its text are passed empty.
lp::Laporan laporanNeracaHarian(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun, const QString& tanggal)
{
    const QMap<QString, QString> teks{
        {QStringLiteral("Label6"), QStringLiteral("Laporan Neraca Harian")},
        {QStringLiteral("Label12"), tanggal},
        {QStringLiteral("Label13"), QStringLiteral("Sampai")},
        {QStringLiteral("Label14"), QString()},
        {QStringLiteral("Label15"), QString()},
    };
    return bingkai.siapkan(QStringLiteral("DataReport6"), dataAkun(akun, akunNeraca), teks, QStringLiteral("Label4"));
}

// Dated by the month of `hariIni`, which fits the running totals that neracaBerjalan delivers.
lp::Laporan laporanNeracaBerjalan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun, const QDate& hariIni)
{
    return bingkai.siapkan(QStringLiteral("DataReport14"), dataBertingkat(bingkai.db(), akun, Hierarki::Neraca),
                           teksBulanIni(hariIni), QStringLiteral("Label4"));
}

// Takes the sections of both statements, since a trial balance lists balance-sheet and
// profit-and-loss accounts together.
lp::Laporan laporanNeracaPercobaanBerjalan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                           const QDate& hariIni)
{
    return bingkai.siapkan(QStringLiteral("grupNeracaP"), dataBertingkat(bingkai.db(), akun, Hierarki::Semua),
                           teksBulanIni(hariIni), QStringLiteral("Label4"));
}

lp::Laporan laporanRugiLabaBulanIni(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba, const QDate& hariIni)
{
    return bingkai.siapkan(QStringLiteral("DataReport15"), dataBertingkat(bingkai.db(), rugiLaba.akun, Hierarki::RugiLaba),
                           denganLaba(teksBulanIni(hariIni), rugiLaba.laba), QStringLiteral("Label4"));
}

// Shows the second period in the left column and the first in the right, as komparatif filled
// `debet` and `kredit`. The texts and the figures must come from the same pair of periods, because
// nothing here compares them.
lp::Laporan laporanKomparatif(const BingkaiCetak& bingkai, Komparasi jenis, const HasilKomparatif& hasil,
                              const TeksKomparatif& teks)
{
    const bool neraca = jenis == Komparasi::Neraca;
    // Reads the typed texts again, so an invalid month or year throws GalatData here. Month "2"
    // and year "2024" become "29-Feb-2024"; the year is appended exactly as typed.
    const auto labelPeriode = [](const QString& bulan, const QString& tahun) {
        return labelAkhirBulan(bacaPeriode(bulan, tahun), QLatin1Char('-')) + QLatin1Char('-') + tahun;
    };
    const QString judul = neraca ? QStringLiteral("Laporan Neraca Komparatif")
                          : jenis == Komparasi::RugiLabaBulanan ? QStringLiteral("Laporan Rugi Laba Bulanan Komparatif")
                                                                : QStringLiteral("Laporan Rugi Laba Tahunan Komparatif");
    // The first period's total stands under the right column: `label19` on the balance sheet,
    // `label31` on the profit and loss.
    const QString totalKanan = neraca ? QStringLiteral("label19") : QStringLiteral("label31");
    const QMap<QString, QString> label{
        {QStringLiteral("Label6"), judul},
        {QStringLiteral("Label12"), neraca ? QStringLiteral("Per") : QStringLiteral("Per ")},
        {QStringLiteral("Label14"),
         labelPeriode(teks.bulan2, teks.tahun2) + QStringLiteral(" dan ") + labelPeriode(teks.bulan1, teks.tahun1)},
        {QStringLiteral("Label9"), teks.bulan2 + QLatin1Char('/') + teks.tahun2},
        {QStringLiteral("Label10"), teks.bulan1 + QLatin1Char('/') + teks.tahun1},
        {QStringLiteral("label3"), neraca ? QStringLiteral("Total Pasiva") : QStringLiteral("R/L")},
        {QStringLiteral("label30"), angka::standar(hasil.total2)},
        {totalKanan, angka::standar(hasil.total1)},
    };
    // Only accounts of the chosen statement become rows. The balance sheet's totals still include
    // the period's profit, because komparatif worked them out over all the accounts beforehand.
    lp::Laporan laporan = bingkai.siapkan(QStringLiteral("DataReport6"),
                                          dataAkun(hasil.akun, neraca ? akunNeraca : akunRugiLaba), label,
                                          QStringLiteral("Label4"));
    for (const QString& nama : {QStringLiteral("label3"), QStringLiteral("label32"), QStringLiteral("Line1"),
                                QStringLiteral("label30"), totalKanan})
        laporan.setTampil(nama, true);
    // The footers' sums give way to the two totals above, and so do their captions: the group
    // footer's "Total" and the report footer's.
    laporan.setTampil(QStringLiteral("Function1"), false);
    // Adding up the rows would mix the assets with the liabilities and equity on the balance
    // sheet, so the layout's own sums cannot stand for the totals computed in komparatif.
    laporan.setTampil(QStringLiteral("Function2"), false);
    laporan.setTampil(QStringLiteral("Label5"), false);
    laporan.setTampil(QStringLiteral("Label11"), false);
    return laporan;
}

}  // namespace selvantar::reports
