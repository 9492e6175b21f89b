#pragma once
// Statement figures: the detail accounts of the chart filled with the debit and credit figures of
// a period, read from the journal lines (one grouped query per selection, on the covering index
// by account and date) or from the running totals for the current month. The figures are kept
// per run in memory: a statement writes nothing to `coa` but the current-year-profit mark of the
// trial balance, so two users computing at once never see each other's figures.
//
//     const reports::Periode p = reports::bacaPeriode(combo1, combo2);   // throws GalatData
//     QVector<reports::AkunLaporan> akun = reports::neraca(db, p, jam::hariIni());
//     laporan::tampilkan(this, reports::laporanNeraca(bingkai, akun, combo1, combo2));
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "platform/report/laporan.h"

namespace selvantar::reports {

class BingkaiCetak;

// A chosen month of a year, read from the window's texts.
struct Periode {
    int bulan = 0;
    int tahun = 0;
};

// The month and year texts trimmed and read as numbers (month 1-12, a four-digit year); any
// other text: GalatData "Bulan atau tahun tidak valid !".
Periode bacaPeriode(const QString& bulan, const QString& tahun);
QString pesanPeriodeSalah();
// The annual statements' period: the year text read as bacaPeriode reads it (GalatData otherwise);
// the month, which only serves the current-period test, 0 when its text is no month.
Periode bacaTahun(const QString& bulan, const QString& tahun);

// The last day of the month as the statements print it: "31 Jan" ... "31 Des", "29 Feb" in a
// leap year; the comparative statements join day and month with "-" ("31-Jan").
QString labelAkhirBulan(const Periode& periode, QChar pemisah = QLatin1Char(' '));
// The as-of label of the statements that have the current-month shortcut: today as "dd/MMM-"
// with the reports' month names ("15/Mei-"; the year label follows it) when the shortcut is
// taken, else the month-end label.
QString labelPerTanggal(const Periode& periode, const QDate& hariIni);

// The two sides of an account's figure.
struct DebetKredit {
    double debet = 0.0;
    double kredit = 0.0;
};

// Nets the two sides into one: the larger side keeps the difference, the other becomes 0 (equal
// sides give 0 on both).
DebetKredit neto(double debet, double kredit);

// The journal selections of the statements, as bound date bounds [dari, sampai).
enum class Rentang {
    SampaiAkhirBulan,  // every line up to the end of the month, earlier years included
    TahunSampaiBulan,  // the lines of the year from January to the end of the month
    Bulan,             // the lines of the month alone
    SampaiAkhirTahun,  // every line up to the end of the year
    Tahun,             // the lines of the year
};

struct BatasTanggal {
    QString dari;    // ISO date, inclusive
    QString sampai;  // ISO date, exclusive
};
BatasTanggal batasRentang(Rentang rentang, const Periode& periode);

// Which accounts a journal selection reads.
enum class AkunDibaca {
    Semua,
    LabaRugi,  // the numbers beginning "04", "05" or "06"
};

// Per account the debit and credit sums of the journal lines of a selection (one grouped query).
QHash<QString, DebetKredit> jumlahJurnal(const QSqlDatabase& db, const BatasTanggal& batas, AkunDibaca akun = AkunDibaca::Semua);

// One detail account with its figures of one statement run.
struct AkunLaporan {
    QString perkiraan, deskripsi, grup, grup2, grup3, sak, kode, kode2;
    double debet1 = 0.0, kredit1 = 0.0, saldo1 = 0.0;  // running totals as they stand
    double debet = 0.0, kredit = 0.0, saldo = 0.0;
    double debet2 = 0.0, kredit2 = 0.0, saldo2 = 0.0;
    double debet3 = 0.0, kredit3 = 0.0, saldo3 = 0.0;
};

// The detail accounts of the chart by number, every figure 0.
QVector<AkunLaporan> akunDetail(const QSqlDatabase& db);

// The profit sums of a selection by class: revenue credit − debit, cost and expense debit − credit.
struct Laba {
    double pendapatan = 0.0, hpp = 0.0, biaya = 0.0;
    double nilai() const { return pendapatan - hpp - biaya; }
};

// How a journal pass fills an account: `Neto` into `debet`/`kredit`, netted; `Bruto` into
// `debet`/`kredit` as summed; `Mutasi` into `debet2`/`kredit2` as summed.
enum class Isian { Neto, Bruto, Mutasi };

// Adds the sums of a selection to the accounts and returns the profit of the sums. A sum on an
// account that is not a detail account: GalatData "Nomor perkiraan "X" tidak ada di daftar
// perkiraan detail !".
Laba isiDariJurnal(QVector<AkunLaporan>& akun, const QHash<QString, DebetKredit>& jumlah, Isian isian);

// Places the profit into the chosen column of the current-year-profit account (link 'rl'):
// GalatData "Ada masalah pada setup RUGI LABA !" without the link or its detail account.
void tempatkanLaba(const QSqlDatabase& db, QVector<AkunLaporan>& akun, double laba, double AkunLaporan::*kolom);

// The current-month shortcut: the running totals into `debet`/`kredit`, netted or as they stand.
void isiDariSaldoBerjalan(QVector<AkunLaporan>& akun, bool dinetokan);

// The current-year-profit mark: `kode2` "d" on the account of the link 'rl', written only when the
// account lacks it, and set on the account in `akun`. False (nothing marked) without the link or
// its detail account.
bool tandaiLabaBerjalan(const QSqlDatabase& db, QVector<AkunLaporan>& akun);

// The opening figures of the worksheet and the annual statements, after the closing and movement
// passes: `saldo2` the movement and `saldo3` the closing − movement on the class's normal side,
// and `saldo3` split into `debet3`/`kredit3`. Accounts of no known class are left alone.
void hitungSaldoAwal(QVector<AkunLaporan>& akun);

// Balance sheet (a1 with the shortcut, a8 without): every line up to the month's end, netted, and
// the profit of those lines as the credit of the current-year-profit account when there are lines.
QVector<AkunLaporan> neraca(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni, bool pintasan = true);

// Trial balance (a2): the year's lines to the month's end (or, for the current month, the running
// totals), not netted; the current-year-profit account is left out of the rows and gets its
// `kode2` "d" mark when it lacks it, except in a run without lines.
QVector<AkunLaporan> neracaPercobaan(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni);

// The balance sheet of the report list (a7): the running totals as they stand, netted.
QVector<AkunLaporan> neracaBerjalan(const QSqlDatabase& db);
// The trial balance of the report list (a9): the running totals as they stand, not netted, the
// current-year-profit account marked (left out of the grouped rows). Without the link 'rl' or its
// detail account: GalatData "Ada masalah pada setup RUGI LABA !".
QVector<AkunLaporan> neracaPercobaanBerjalan(const QSqlDatabase& db);

// A month's profit and loss (a3, a10, a16): the month's sums of the accounts "04" to "06" in
// `debet`/`kredit`, `saldo` on the side of the account's `grup` (revenue credit − debit, cost of
// goods and expenses debit − credit, any other group 0), and the profit Σ(credit − debit) of
// every sum whatever its account's group.
struct RugiLaba {
    QVector<AkunLaporan> akun;
    double laba = 0.0;
};
RugiLaba rugiLabaBulan(const QSqlDatabase& db, const Periode& periode);
// The same between two days, both included (a25).
RugiLaba rugiLabaAntara(const QSqlDatabase& db, const QDate& dari, const QDate& sampai);

// The profit and loss accumulated to the month's end (a12a): every line up to then, earlier years
// included (for the current month the running totals), not netted, `saldo3` = `kredit` − `debet`;
// the current-year-profit account marked as the trial balance marks it.
QVector<AkunLaporan> rugiLabaAkumulasi(const QSqlDatabase& db, const Periode& periode, const QDate& hariIni);

// The worksheet (a14) and the annual statements (a22 annual mutation, a17 changes of equity).
enum class Lajur {
    Bulanan,         // the month
    MutasiTahunan,   // the year, every account
    PerubahanModal,  // the year, the accounts "03" printed
};
// Closing figures to the period's end in `debet`/`kredit`, netted (the running totals when the
// month and year are today's), with the profit of those lines in the current-year-profit account's
// `kredit`; the period's debits and credits in `debet2`/`kredit2`, with the period's profit in that
// account's `kredit2`; then the opening figures (hitungSaldoAwal). A period without lines writes no
// profit. For the annual statements the month only decides the current-period test.
QVector<AkunLaporan> neracaLajur(const QSqlDatabase& db, Lajur lajur, const Periode& periode, const QDate& hariIni);
// The as-of label: labelPerTanggal for the month; for a year today's label with the current-period
// shortcut, else "31 Des".
QString labelLajur(Lajur lajur, const Periode& periode, const QDate& hariIni);

// The budget comparisons (a20, a21): `debet` the balance of every line up to the month's end,
// earlier years included, in the sign of the number's prefix (the current-year-profit account: the
// profit of those lines, when there are lines); `kredit` the account's budget of the month,
// whatever year it was entered for; `saldo3` actual − budget.
QVector<AkunLaporan> anggaran(const QSqlDatabase& db, const Periode& periode);

// The daily balance sheet (a24): every line up to and including the day, earlier years included,
// netted, with the profit of those lines in the current-year-profit account's `kredit`; the
// running totals when the day is today.
QVector<AkunLaporan> neracaHarian(const QSqlDatabase& db, const QDate& tanggal, const QDate& hariIni);

// The two-period comparatives: the first period's figure in `kredit`, the second's in `debet`,
// each in the normal sign of the number's prefix.
enum class Komparasi {
    Neraca,           // a18: every line to each month's end, accounts "01" to "06"
    RugiLabaBulanan,  // a19: each month's lines, accounts "04" to "06"
    RugiLabaTahunan,  // a23: every line to each month's end, accounts "04" to "06"
};
struct HasilKomparatif {
    QVector<AkunLaporan> akun;
    // Per period: the balance sheet's liabilities and equity (credit − debit of the "02" and "03"
    // sums) plus the profit, which also goes into the current-year-profit account's column; the
    // profit alone for the profit and loss.
    double total1 = 0.0;
    double total2 = 0.0;
};
HasilKomparatif komparatif(const QSqlDatabase& db, Komparasi jenis, const Periode& pertama, const Periode& kedua);

// The four-level rows of the grouped layouts: each detail account under its sub-group, group
// account and section; accounts without all three parents are left out; each level by account
// number.
enum class Hierarki {
    Neraca,     // sections of the balance sheet
    Semua,      // every section, accounts but the current-year-profit mark
    RugiLaba,   // sections of profit and loss
};
QList<QVariantMap> barisBertingkat(const QSqlDatabase& db, const QVector<AkunLaporan>& akun, Hierarki hierarki);

// The layouts, ready to show, with the month and year texts as typed.
platform::laporan::Laporan laporanNeraca(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                         const QString& bulan, const QString& tahun);
platform::laporan::Laporan laporanNeracaGrup(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                             const QString& bulan, const QString& tahun);
platform::laporan::Laporan laporanNeracaPercobaan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                                  const QString& bulan, const QString& tahun);
platform::laporan::Laporan laporanRugiLaba(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba, const QString& bulan,
                                           const QString& tahun);
platform::laporan::Laporan laporanRugiLabaGrup(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba,
                                               const QString& bulan, const QString& tahun);
// `label` the as-of label (labelPerTanggal).
platform::laporan::Laporan laporanRugiLabaAkumulasi(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                                    const QString& label, const QString& tahun);
// `label` the as-of label (labelLajur), `tahun` the year text as typed.
platform::laporan::Laporan laporanNeracaLajur(const BingkaiCetak& bingkai, Lajur lajur, const QVector<AkunLaporan>& akun,
                                              const QString& label, const QString& tahun);
// `neraca` the balance sheet against budget (a20), else the profit and loss (a21).
platform::laporan::Laporan laporanAnggaran(const BingkaiCetak& bingkai, bool neraca, const QVector<AkunLaporan>& akun,
                                           const QString& bulan, const QString& tahun);
// `tanggal` the day as the window shows it.
platform::laporan::Laporan laporanNeracaHarian(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                               const QString& tanggal);
// The profit and loss between two days (a25), with the days as the window shows them.
platform::laporan::Laporan laporanRugiLabaHarian(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba,
                                                 const QString& mulai, const QString& sampai);
// The report list's prints, dated by today's month ("M") and year.
platform::laporan::Laporan laporanNeracaBerjalan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                                 const QDate& hariIni);
platform::laporan::Laporan laporanNeracaPercobaanBerjalan(const BingkaiCetak& bingkai, const QVector<AkunLaporan>& akun,
                                                          const QDate& hariIni);
platform::laporan::Laporan laporanRugiLabaBulanIni(const BingkaiCetak& bingkai, const RugiLaba& rugiLaba,
                                                   const QDate& hariIni);

// The comparative texts, as typed, of the two periods.
struct TeksKomparatif {
    QString bulan1, tahun1, bulan2, tahun2;
};
platform::laporan::Laporan laporanKomparatif(const BingkaiCetak& bingkai, Komparasi jenis, const HasilKomparatif& hasil,
                                             const TeksKomparatif& teks);

}  // namespace selvantar::reports
