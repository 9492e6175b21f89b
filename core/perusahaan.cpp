/*
 * Reads the company row, checks and saves the company data, and saves the report captions kept in
 * that same row. The reads take the row of lowest rowid, so they agree on one company even if the
 * table holds several rows. Data and captions have separate saves, and each names only its own
 * columns, so saving one leaves the other as it was. Both work on the Simpanan the caller hands in
 * and refuse bad input by throwing GalatData. For reports, labelTandaTangan ties label names to
 * columns, and teksLabel builds its query and its result from that list.
 */
#include "core/hak.h"
#include "core/perusahaan.h"

#include <algorithm>
#include <iterator>

#include <QSqlQuery>

#include "core/galat.h"
#include "core/panjang.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::data_perusahaan {

std::optional<Data> baca(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, nama, alamat, telepon, fax, ketua, no_ketua, bendahara, "
                                                   "no_bendahara, manajer, no_manajer FROM perusahaan ORDER BY rowid LIMIT 1"));
    if (!sql::lanjut(q))
        return std::nullopt;
    Data d;
    // Entry i receives column i of the SELECT: `fax` has index 4 in both. A column added to one
    // must go to the same place in the other, and the loop's 11 must grow with them.
    QString* kolom[] = {&d.kode, &d.nama, &d.alamat, &d.telepon, &d.fax, &d.ketua, &d.no_ketua,
                        &d.bendahara, &d.no_bendahara, &d.manajer, &d.no_manajer};
    for (int i = 0; i < 11; ++i)
        *kolom[i] = q.value(i).toString();
    return d;
}

std::optional<Footer> bacaFooter(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT lt, lb, ct, cb, rt, rb FROM perusahaan ORDER BY rowid LIMIT 1"));
    if (!sql::lanjut(q))
        return std::nullopt;
    // Filled by position, in the order Footer declares its fields. All six are strings, so a
    // swapped pair would still compile and print the captions in the wrong places.
    return Footer{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                  q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
}

const QList<QPair<QString, QString>>& labelTandaTangan()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The second text of each pair goes into the SQL of teksLabel as a column name and must
    // exist in `perusahaan`.
    static const QList<QPair<QString, QString>> label{
        {QStringLiteral("lbllt"), QStringLiteral("lt")},
        {QStringLiteral("lbllb"), QStringLiteral("lb")},
        {QStringLiteral("lblKetua"), QStringLiteral("ketua")},
        {QStringLiteral("lblNoKetua"), QStringLiteral("no_ketua")},
        {QStringLiteral("lblct"), QStringLiteral("ct")},
        {QStringLiteral("lblcb"), QStringLiteral("cb")},
        {QStringLiteral("lblBendahara"), QStringLiteral("bendahara")},
        {QStringLiteral("lblNoBendahara"), QStringLiteral("no_bendahara")},
        {QStringLiteral("lblrt"), QStringLiteral("rt")},
        {QStringLiteral("lblrb"), QStringLiteral("rb")},
        {QStringLiteral("lblManajer"), QStringLiteral("manajer")},
        {QStringLiteral("lblNoManajer"), QStringLiteral("no_manajer")},
    };
    return label;
}

QMap<QString, QString> teksLabel(const QSqlDatabase& db, const QString& labelNama)
{
    // `nama` goes first, ahead of the twelve label columns, which shifts each label's column by
    // one in the result.
    QStringList kolom{QStringLiteral("nama")};
    for (const auto& [label, k] : labelTandaTangan())
        kolom << k;
    // The column names come from the fixed list above.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM perusahaan ORDER BY rowid LIMIT 1").arg(kolom.join(QStringLiteral(", "))));
    QMap<QString, QString> teks;
    if (!sql::lanjut(q))
        return teks;
    teks.insert(labelNama, q.value(0).toString());
    // Label i sits in column i + 1, because column 0 is the name: "lbllt" (0) reads column 1 and
    // "lblNoManajer" (11) reads column 12. A `labelNama` equal to one of these label names would
    // be overwritten here.
    for (int i = 0; i < labelTandaTangan().size(); ++i)
        teks.insert(labelTandaTangan()[i].first, q.value(i + 1).toString());
    return teks;
}

std::optional<QString> pengingatBelumDiisi(const QSqlDatabase& db)
{
    // An empty table, a NULL name and a name of blanks only all count as not entered and give the
    // reminder.
    const auto nama = sql::satuNilai(db, QStringLiteral("SELECT nama FROM perusahaan ORDER BY rowid LIMIT 1"));
    if (nama && !nama->toString().trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("Data Perusahaan belum diisi, sehingga laporan tercetak tanpa nama perusahaan. Isi dahulu "
                          "lewat menu Operasional > Lain-Lain > Data Perusahaan.");
}

void periksa(const Data& d)
{
    // Blanks alone count as empty, but the trimming serves this test only: the text is stored as
    // typed. The signatories' names and numbers may stay empty. This test comes first, so input
    // with both an empty box and an overlong text gets this message.
    for (const QString* wajib : {&d.kode, &d.nama, &d.alamat, &d.telepon, &d.fax})
        if (wajib->trimmed().isEmpty())
            throw GalatData(QStringLiteral("Data harus dilengkapi !"));
    // The company window's own words for a text longer than its column.
    if (!panjang::muat({{d.kode, panjang::pendek},
                      {d.nama, panjang::nama},
                      {d.alamat, panjang::alamat},
                      {d.telepon, panjang::pendek},
                      {d.fax, panjang::pendek},
                      {d.ketua, panjang::nama},
                      {d.no_ketua, panjang::pendek},
                      {d.bendahara, panjang::nama},
                      {d.no_bendahara, panjang::pendek},
                      {d.manajer, panjang::nama},
                      {d.no_manajer, panjang::pendek}}))
        throw GalatData(QStringLiteral("isian terlalu panjang!"));
}

void simpan(Simpanan& s, const Data& d)
{
    // The company data sits in the "Lain-Lain" menu, and answers to its right.
    s.periksaHak({hak::lainLain});
    periksa(d);
    // Every column except the code, in the order in which both statements below list them. The
    // UPDATE needs the code last, for its WHERE, and the INSERT needs it first, so each branch
    // adds it at its own end.
    const QVariantList isi{d.nama, d.alamat, d.telepon, d.ketua, d.no_ketua, d.bendahara, d.no_bendahara,
                           d.manajer, d.no_manajer, d.fax};
    // Whether the table has any row, not whether this code exists, chooses between rewriting and
    // adding; so a second company row is never added here.
    if (sql::satuNilai(s.db(), QStringLiteral("SELECT 1 FROM perusahaan LIMIT 1"))) {
        QVariantList nilai = isi;
        nilai << d.kode;
        // The row is sought by its code and the code is not among the columns set. With "A1"
        // stored, saving "A2" changes 0 rows and is refused below instead of passing as a save
        // that did nothing. The subquery keeps the change to one row if a code occurs twice.
        const int diubah = sql::jumlahBerubah(
            s.db(),
            QStringLiteral("UPDATE perusahaan SET nama = ?, alamat = ?, telepon = ?, ketua = ?, no_ketua = ?, "
                           "bendahara = ?, no_bendahara = ?, manajer = ?, no_manajer = ?, fax = ? "
                           "WHERE rowid = (SELECT rowid FROM perusahaan WHERE kode = ? ORDER BY rowid LIMIT 1)"),
            nilai);
        if (diubah == 0)
            throw GalatData(QStringLiteral("isian terlalu panjang!"));
    } else {
        QVariantList nilai{d.kode};
        nilai << isi;
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO perusahaan (kode, nama, alamat, telepon, ketua, no_ketua, bendahara, "
                                     "no_bendahara, manajer, no_manajer, fax) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      nilai);
    }
    // Reached only after a row was rewritten or added, since each refusal above leaves by an
    // exception.
    setup_awal::tandaiSelesai(s.db(), QStringLiteral("perusahaan"));
}

// Asks for no right itself: setting_aplikasi::simpan checks hak::dataBaru before it calls this.
void simpanFooter(Simpanan& s, const Footer& f)
{
    // The number of changed rows also answers whether a company row exists, so no SELECT is needed
    // beforehand.
    const int diubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE perusahaan SET lt = ?, lb = ?, ct = ?, cb = ?, rt = ?, rb = ? "
                       "WHERE rowid = (SELECT rowid FROM perusahaan ORDER BY rowid LIMIT 1)"),
        {f.lt, f.lb, f.ct, f.cb, f.rt, f.rb});
    if (diubah != 0)
        return;
    // A new company whose data are not entered yet has no row to keep them with: with nothing
    // typed (the boxes show "-" then) there is nothing to keep, and the other settings still save;
    // with something typed the save says what is missing first.
    const QString* const isi[] = {&f.lt, &f.lb, &f.ct, &f.cb, &f.rt, &f.rb};
    // All six must be blank or "-" to pass: "-" in one box and blanks in the other five write
    // nothing and return normally, while a single real caption is enough to throw.
    if (!std::all_of(std::begin(isi), std::end(isi), [](const QString* t) {
            return t->trimmed().isEmpty() || t->trimmed() == QLatin1String("-");
        }))
        throw GalatData(pesanFooterTanpaPerusahaan());
}

QString pesanFooterTanpaPerusahaan()
{
    return QStringLiteral("Footer Laporan disimpan bersama Data Perusahaan, yang belum diisi. Isi dahulu "
                          "\"Data Perusahaan\", lalu simpan lagi (atau kosongkan Footer Laporan).");
}

}  // namespace selvantar::data_perusahaan
