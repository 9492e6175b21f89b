/*
 * Fills the job report layouts. A print gathers its rows by query, through temp_report or from a
 * computed list, passes them to siapkan for the layout and company labels, then sets its own
 * heading texts on the report it gets back. bahanTerpakai only computes; its result is what
 * laporanTerpakai prints. Job status and an optional period select the cost lines in the same way
 * for biayaJob and bahanTerpakai. The only rows written here are the user's own in temp_report.
 */
#include "stock/cetak_job.h"

#include <algorithm>

#include <QHash>
#include <QSqlQuery>

#include "core/galat.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kartu_stok.h"

namespace selvantar::cetak_job {

namespace {

// The cost lines of an active job, or of a finished one.
QString tabelBiaya(job::Status status)
{
    // Any status other than Aktif reads the history table.
    return status == job::Status::Aktif ? QStringLiteral("jobcosting") : QStringLiteral("jobcostinghis");
}

// The condition on the period, with its two bound values appended to `nilai`.
QString syaratPeriode(const std::optional<Periode>& periode, QVariantList& nilai)
{
    // No period adds neither text nor values, so placeholders and bound values still match.
    if (!periode)
        return {};
    // The upper bound is the day after the last one, with "<", so a row stamped with a time on the
    // last day is still in: up to 31 March becomes below 1 April. The values go at the end of the
    // list, so the caller must put the job code in first.
    nilai << kartu::teksTanggal(periode->dari) << kartu::teksTanggal(periode->sampai.addDays(1));
    return QStringLiteral(" AND tanggal >= ? AND tanggal < ?");
}

lp::Laporan siapkan(const QSqlDatabase& db, const QString& layout, lp::DataLaporan data)
{
    lp::Laporan r = lp::Laporan::muat(layout);
    r.setData(std::move(data));
    // The layouts without a signature block take the company name only.
    QMap<QString, QString> teks = data_perusahaan::teksLabel(db);
    // Each company label is looked up in the layout and set only when an element was found; a name
    // the layout lacks is passed over.
    for (auto it = teks.cbegin(); it != teks.cend(); ++it) {
        int bagian = -1;
        int elemen = -1;
        if (r.tataLetak().cari(it.key(), &bagian, &elemen) && elemen >= 0)
            r.setTeks(it.key(), it.value());
    }
    return r;
}

}  // namespace

// Heading and lines have different sources: the heading comes from the job passed in, so edits not
// yet saved are printed, while the materials come from jobbahan under j.kode. Without a company
// row the address and telephone are left empty.
lp::Laporan perintahKerja(const QSqlDatabase& db, const job::Job& j)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, jumlah, satuan FROM jobbahan WHERE nomor = ? ORDER BY rowid"), {j.kode});
    lp::Laporan r = siapkan(db, QStringLiteral("CtkSPKJob"), lp::DataLaporan::dariQuery(q));
    const auto p = data_perusahaan::baca(db);
    const QString tanggal = QStringLiteral("DD/MM/YYYY");
    r.setTeks({{QStringLiteral("lblAlamat"), p ? p->alamat : QString()},
               {QStringLiteral("lblTlpn"), p ? p->telepon : QString()},
               {QStringLiteral("Label12"), j.kode},
               {QStringLiteral("lblTglTrans"), lp::format(j.tgltrans, tanggal)},
               {QStringLiteral("Label45"), j.nmpelanggan},
               {QStringLiteral("Label8"), j.nama},
               {QStringLiteral("Label41"), lp::format(j.tanggalmulai, tanggal)},
               {QStringLiteral("Label42"), lp::format(j.tanggalsampai, tanggal)},
               {QStringLiteral("lblCatatan"), j.catatan},
               {QStringLiteral("Label15"), j.tjawab}});
    return r;
}

// The rows pass through temp_report under the user's ID, so each run replaces that user's previous
// list and leaves other users' rows alone.
lp::Laporan daftarPekerjaan(const QSqlDatabase& db, const QString& userId, const QVector<BarisDaftar>& baris,
                            const QString& saring, const QString& nilaiSaring, const QString& totalBahan,
                            const QString& totalBiaya)
{
    // Clearing and filling are one transaction: a failed insert does not leave half a list. An
    // empty list still clears the old rows, so the report comes out without lines.
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        for (int i = 0; i < baris.size(); ++i) {
            const BarisDaftar& b = baris[i];
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, n1) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {userId, b.kode, b.nama, b.grup, b.pelanggan, b.mulai, b.sampai, b.bahan, b.biaya, i + 1});
        }
    });
    // n1 holds the position from 1 and is also the sort key, which keeps the order the caller
    // gave.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT n1, t1, t2, t3, t4, t5, t6, t7, t8 FROM temp_report WHERE user_id = ? ORDER BY n1"),
        {userId});
    lp::Laporan r = siapkan(db, QStringLiteral("ctkJobList"), lp::DataLaporan::dariQuery(q));
    r.setTeks({{QStringLiteral("Label11"), saring},
               {QStringLiteral("Label12"), nilaiSaring},
               {QStringLiteral("Label24"), totalBahan},
               {QStringLiteral("Label25"), totalBiaya}});
    return r;
}

lp::Laporan biayaJob(const QSqlDatabase& db, job::Status status, const KepalaJob& k, const std::optional<Periode>& periode)
{
    // The job code is bound first, as its placeholder stands before the two that syaratPeriode may
    // add.
    QVariantList nilai{k.kode.trimmed()};
    const QString syarat = syaratPeriode(periode, nilai);
    // The table comes from the fixed choice above; the values are bound.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT tanggal, nomor, jenis, grup, noreff, keterangan, total FROM %1 "
                                               "WHERE kode = ?%2 ORDER BY tanggal, rowid")
                                    .arg(tabelBiaya(status), syarat),
                                nilai);
    lp::Laporan r = siapkan(db, QStringLiteral("CtkDetailJob"), lp::DataLaporan::dariQuery(q));
    r.setTeks({{QStringLiteral("Label12"), k.kode.trimmed()},
               {QStringLiteral("Label8"), k.nama.trimmed()},
               {QStringLiteral("Label45"), k.pelanggan.trimmed()},
               {QStringLiteral("Label41"), k.mulai.trimmed()},
               {QStringLiteral("Label42"), k.sampai.trimmed()},
               {QStringLiteral("Label38"), k.realBahan.trimmed()},
               {QStringLiteral("Label39"), k.realBiaya.trimmed()},
               {QStringLiteral("Label15"), k.penanggungJawab.trimmed()},
               {QStringLiteral("Label46"), k.estBahan.trimmed()},
               {QStringLiteral("Label47"), k.estBiaya.trimmed()}});
    // Without a period the four labels are hidden, the fixed ones along with the two dates. With
    // one, Label59 takes the first day and Label61 the last day itself, not the day after that the
    // query uses.
    for (const char* label : {"Label58", "Label60", "Label59", "Label61"})
        r.setTampil(QString::fromLatin1(label), periode.has_value());
    if (periode) {
        r.setTeks(QStringLiteral("Label59"), lp::format(periode->dari, QStringLiteral("DD/MM/YYYY")));
        r.setTeks(QStringLiteral("Label61"), lp::format(periode->sampai, QStringLiteral("DD/MM/YYYY")));
    }
    return r;
}

// Works in two steps: the job's 'CT' cost lines give the costing numbers, then the lines of those
// costings are added up per item. Status and period act on the first step alone; the costing lines
// are not filtered by date.
HasilTerpakai bahanTerpakai(const QSqlDatabase& db, job::Status status, const QString& kode,
                            const std::optional<Periode>& periode)
{
    QVariantList nilai{kode.trimmed()};
    const QString syarat = syaratPeriode(periode, nilai);
    QSqlQuery biaya = sql::jalankan(
        db,
        QStringLiteral("SELECT noreff FROM %1 WHERE kode = ? AND jenis = 'CT'%2 ORDER BY rowid").arg(tabelBiaya(status), syarat),
        nilai);
    QStringList costing;
    while (sql::lanjut(biaya))
        costing << biaya.value(0).toString();
    // Also thrown when the job has 'CT' lines but none within the period.
    if (costing.isEmpty())
        throw GalatData(QStringLiteral("nomor : ") + kode.trimmed() + QStringLiteral(" Belum ada data"));

    HasilTerpakai h;
    // Holds positions in h.bahan, not pointers, because appending may move the elements.
    QHash<QString, int> indeks;  // by item code folded to upper case
    for (const QString& nomor : costing) {
        QSqlQuery q = sql::jalankan(
            db, QStringLiteral("SELECT kode, nama, satuan, harga, jumlah FROM dcosting WHERE nomor = ? ORDER BY kode, ID"),
            {nomor});
        bool ada = false;
        while (sql::lanjut(q)) {
            ada = true;
            const QString k = q.value(0).toString();
            const double harga = q.value(3).toDouble();
            const double jumlah = q.value(4).toDouble();
            const auto it = indeks.constFind(k.toUpper());
            if (it == indeks.cend()) {
                indeks.insert(k.toUpper(), int(h.bahan.size()));
                // The values follow the field order of BahanTerpakai: sisa 1, jual, nilai, then
                // total1 left at 0 until the end. Code, name and unit stay as on the item's first
                // line, so AB1 and ab1 become one row under the spelling met first.
                h.bahan.append({k, q.value(1).toString(), q.value(2).toString(), 1, jumlah, harga * jumlah, 0});
                continue;
            }
            BahanTerpakai& b = h.bahan[*it];
            // Two lines of 2 at 500 and 3 at 600 give jual 5, nilai 2800 and sisa 2. A further
            // line with quantity 0 changes none of them.
            b.jual += jumlah;
            if (jumlah != 0)
                b.sisa += 1;
            b.nilai += harga * jumlah;
        }
        // A costing without lines does not stop the count; it is noted in kosong for the caller to
        // show.
        if (!ada)
            h.kosong << QStringLiteral(" Nomor : ") + nomor + QStringLiteral(" Belum ada data !");
    }
    // The average is weighted by quantity and taken after all lines are in: 2800 over 5 is 560,
    // where the plain mean of 500 and 600 would be 550. The test for 0 avoids a division by zero.
    for (BahanTerpakai& b : h.bahan)
        b.total1 = b.jual != 0 ? b.nilai / b.jual : 0;
    // Must come after the adding up, since sorting makes the positions in indeks stale. Being
    // stable, it leaves items with equal counts in the order they were first met.
    std::stable_sort(h.bahan.begin(), h.bahan.end(),
                     [](const BahanTerpakai& a, const BahanTerpakai& b) { return a.sisa > b.sisa; });
    return h;
}

// Prints hasil.bahan in the order given and does not touch hasil.kosong, so the caller has to
// report those messages itself. The database serves just the company labels here.
lp::Laporan laporanTerpakai(const QSqlDatabase& db, const HasilTerpakai& hasil, const QString& namaJob)
{
    QList<QVariantMap> baris;
    for (const BahanTerpakai& b : hasil.bahan)
        baris.append({{QStringLiteral("sisa"), b.sisa},
                      {QStringLiteral("kode"), b.kode},
                      {QStringLiteral("nama"), b.nama},
                      {QStringLiteral("jual"), b.jual},
                      {QStringLiteral("satuan"), b.satuan},
                      {QStringLiteral("total1"), b.total1},
                      {QStringLiteral("nilai"), b.nilai}});
    // The column names listed here must match the keys of the maps above.
    lp::Laporan r = siapkan(db, QStringLiteral("CtkTerpakaiJob"),
                            lp::DataLaporan::dariPeta(baris, {QStringLiteral("sisa"), QStringLiteral("kode"),
                                                              QStringLiteral("nama"), QStringLiteral("jual"),
                                                              QStringLiteral("satuan"), QStringLiteral("total1"),
                                                              QStringLiteral("nilai")}));
    r.setTeks(QStringLiteral("Label11"), namaJob.trimmed());
    return r;
}

}  // namespace selvantar::cetak_job
