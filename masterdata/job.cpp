/*
 * Reads and writes job rows, and charges costs to active jobs. Full rows are read through
 * bacaSemua and dariBaris, while tambah and ubah take their values from nilaiIsian, so the column
 * lists and the code that reads or binds them must keep one order. A status picks the table for
 * reading, but the writes go to `job` alone. Actual costs start at 0 in tambah and are raised in
 * catatBiaya; ubah leaves them untouched.
 */
#include "masterdata/job.h"

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kode.h"

namespace selvantar::job {

namespace {

// Table names come from this fixed choice, never from input.
QString tabel(Status status) { return status == Status::Aktif ? QStringLiteral("job") : QStringLiteral("jobhis"); }

// dariBaris reads these by position, 0 for rowid to 17 for catatan, so a column added or moved
// here must be added or moved there too.
const QString kKolom = QStringLiteral(
    "rowid, kode, nama, grup, realbahan, realbiaya, kdpelanggan, nmpelanggan, tjawab, kdjawab, tanggalmulai, "
    "tanggalsampai, tgltrans, estbahan, estbiaya, kdperkiraan, nmperkiraan, catatan");

// Expects a row selected with kKolom. A NULL cost reads as 0, and a date that is empty or not ISO
// text becomes an invalid QDate, which iso() later turns back into an empty string.
Job dariBaris(const QSqlQuery& q)
{
    Job j;
    j.id = q.value(0).toLongLong();
    j.kode = q.value(1).toString();
    j.nama = q.value(2).toString();
    j.grup = q.value(3).toString();
    j.realbahan = q.value(4).toDouble();
    j.realbiaya = q.value(5).toDouble();
    j.kdpelanggan = q.value(6).toString();
    j.nmpelanggan = q.value(7).toString();
    j.tjawab = q.value(8).toString();
    j.kdjawab = q.value(9).toString();
    j.tanggalmulai = QDate::fromString(q.value(10).toString(), Qt::ISODate);
    j.tanggalsampai = QDate::fromString(q.value(11).toString(), Qt::ISODate);
    j.tgltrans = QDate::fromString(q.value(12).toString(), Qt::ISODate);
    j.estbahan = q.value(13).toDouble();
    j.estbiaya = q.value(14).toDouble();
    j.kdperkiraan = q.value(15).toString();
    j.nmperkiraan = q.value(16).toString();
    j.catatan = q.value(17).toString();
    return j;
}

QVector<Job> bacaSemua(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    QVector<Job> hasil;
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    while (sql::lanjut(q))
        hasil.append(dariBaris(q));
    return hasil;
}

QString iso(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

// The values the job window writes, in the order of kKolomIsian.
const QString kKolomIsian = QStringLiteral(
    "nama, grup, kdpelanggan, nmpelanggan, tjawab, kdjawab, tanggalmulai, tanggalsampai, estbahan, estbiaya, "
    "kdperkiraan, nmperkiraan, tgltrans, catatan");

// Serves both as the values to write and as the form in which ubah compares two jobs. A note of
// blanks alone becomes "-", while any other note keeps its outer spaces; name and group are
// trimmed.
QVariantList nilaiIsian(const Job& j)
{
    return {j.nama.trimmed(), j.grup.trimmed(), j.kdpelanggan, j.nmpelanggan, j.tjawab, j.kdjawab,
            iso(j.tanggalmulai), iso(j.tanggalsampai), j.estbahan, j.estbiaya, j.kdperkiraan, j.nmperkiraan,
            iso(j.tgltrans), j.catatan.trimmed().isEmpty() ? QStringLiteral("-") : j.catatan};
}

}  // namespace

QStringList daftarKode(const QSqlDatabase& db)
{
    QStringList kode;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT kode FROM job ORDER BY kode"));
    while (sql::lanjut(q))
        kode << q.value(0).toString();
    return kode;
}

// The code is bound, while the columns and table are put into the text, since SQL cannot bind
// names. No row gives nullopt, which callers must test before use.
std::optional<Job> baca(const QSqlDatabase& db, const QString& kode, Status status)
{
    const QVector<Job> j = bacaSemua(
        db, QStringLiteral("SELECT %1 FROM %2 WHERE kode = ? ORDER BY kode LIMIT 1").arg(kKolom, tabel(status)),
        {kode.trimmed()});
    if (j.isEmpty())
        return std::nullopt;
    return j.first();
}

bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM job WHERE kode = ?"), {kode.trimmed()}).has_value();
}

QString pesanBelumLengkap() { return QStringLiteral(" Data belum lengkap ... "); }
QString pesanUpdateGagal() { return QStringLiteral("Proses update data tidak berhasil!"); }

bool lengkap(const Job& j)
{
    return !j.kode.trimmed().isEmpty() && !j.nama.trimmed().isEmpty() && !j.grup.trimmed().isEmpty() &&
           !j.kdpelanggan.trimmed().isEmpty();
}

namespace {

// The code is measured trimmed, as it is stored; the other texts are measured as typed, so their
// outer spaces count towards the limit.
void periksaPanjang(const Job& j)
{
    panjang::periksa({{j.kode.trimmed(), panjangKode},
                      {j.nama, panjangNama},
                      {j.grup, panjangGrup},
                      {j.tjawab, panjangJawab}});
}

}  // namespace

void tambah(Simpanan& s, const Job& baru)
{
    // The job list sits in the stock menu, and answers to its right.
    s.periksaHak({hak::persediaan});
    const QString kodeBaru = baru.kode.trimmed();
    if (!lengkap(baru))
        throw GalatData(pesanBelumLengkap());
    periksaPanjang(baru);
    // Checked again here, under the save's transaction: the box's own check may be stale.
    if (kodeDipakai(s.db(), kodeBaru))
        throw GalatData(kode::pesanDipakai());
    // The code goes first, then the fourteen values of nilaiIsian, filling the fifteen
    // placeholders; the two actual costs are literal zeros in the statement.
    QVariantList nilai{kodeBaru};
    nilai += nilaiIsian(baru);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO job (kode, %1, realbahan, realbiaya) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)")
                      .arg(kKolomIsian),
                  nilai);
}

void ubah(Simpanan& s, const Job& j, const Job& dimuat)
{
    s.periksaHak({hak::persediaan});
    // Read again within the save, so the comparison below sees the row as it stands now and not as
    // the window remembers it.
    const std::optional<Job> kini = baca(s.db(), j.kode);
    if (!kini)
        throw GalatData(pesanUpdateGagal());
    periksaPanjang(j);
    // Actual costs are not among the compared values: a cost charged while the window was open,
    // say realbiaya going from 0 to 500, does not refuse the save, and the UPDATE does not put the
    // old cost back.
    if (nilaiIsian(*kini) != nilaiIsian(dimuat))
        throw dokumen::sudahBerubah(QStringLiteral("Job %1 sudah diubah pengguna lain").arg(kini->kode));
    QVariantList nilai = nilaiIsian(j);
    // The code is bound last, for the WHERE; the values before it follow the SET list, which
    // repeats the order of kKolomIsian.
    nilai << j.kode.trimmed();
    const int berubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE job SET nama = ?, grup = ?, kdpelanggan = ?, nmpelanggan = ?, tjawab = ?, kdjawab = ?, "
                       "tanggalmulai = ?, tanggalsampai = ?, estbahan = ?, estbiaya = ?, kdperkiraan = ?, "
                       "nmperkiraan = ?, tgltrans = ?, catatan = ? WHERE kode = ?"),
        nilai);
    if (berubah != 1)
        throw GalatData(pesanUpdateGagal());
}

// The value is used only with a customer or group filter, and is matched as given, without
// trimming; for Semua it is ignored.
QVector<Job> daftar(const QSqlDatabase& db, Status status, Saring saring, const QString& nilai)
{
    QString syarat;
    QVariantList ikat;
    if (saring == Saring::Pelanggan) {
        syarat = QStringLiteral(" WHERE kdpelanggan = ?");
        ikat << nilai;
    } else if (saring == Saring::Grup) {
        syarat = QStringLiteral(" WHERE grup = ?");
        ikat << nilai;
    }
    return bacaSemua(db, QStringLiteral("SELECT %1 FROM %2%3 ORDER BY kode").arg(kKolom, tabel(status), syarat), ikat);
}

Pilihan pilihan(const QSqlDatabase& db, Status status)
{
    // The column name is put into the SQL text, so it must stay one of the literals passed below.
    auto kolom = [&](const QString& nama) {
        QStringList hasil;
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(nama, tabel(status)));
        while (sql::lanjut(q))
            hasil << q.value(0).toString();
        return hasil;
    };
    return {kolom(QStringLiteral("kdpelanggan")), kolom(QStringLiteral("grup"))};
}

QVector<Job> cari(const QSqlDatabase& db, Cari cara, const QString& teks)
{
    const QString kolom = cara == Cari::Kode ? QStringLiteral("kode") : QStringLiteral("nama");
    // The ESCAPE character here has to agree with the one sql::polaMengandung puts before
    // wildcards; otherwise a typed % or _ would stop being taken literally.
    return bacaSemua(db, QStringLiteral("SELECT %1 FROM job WHERE %2 LIKE ? ESCAPE '\\' ORDER BY kode").arg(kKolom, kolom),
                     {sql::polaMengandung(teks.trimmed())});
}

QString pesanJobTidakAda(const QString& kode)
{
    return QStringLiteral("Job \"%1\" tidak ada dalam daftar job.").arg(kode.trimmed());
}

void periksa(const QSqlDatabase& db, const QString& kode)
{
    // A blank code is refused without a query.
    if (kode.trimmed().isEmpty() || !baca(db, kode))
        throw GalatData(pesanJobTidakAda(kode));
}

QString catatBiaya(Simpanan& s, const Biaya& b)
{
    // The job is looked up before a number is taken, so an unknown job uses up no JC number.
    const auto j = baca(s.db(), b.kode);
    if (b.kode.trimmed().isEmpty() || !j)
        throw GalatData(pesanJobTidakAda(b.kode));
    // Any kind other than "CT" counts as "BL", and this one flag sets both the kind on the cost
    // line and the column raised, so the two cannot disagree.
    const bool bahan = b.jenis == kJenisBahan;
    const double total = b.total;
    // With no number on screen, the bare prefix "JC" is passed instead. The result, not the number
    // shown, is what gets stored and returned.
    const QString nomor = s.ambilNomor(b.nomorDiLayar.isEmpty() ? QStringLiteral("JC") : b.nomorDiLayar);
    // Code and group come from the job row, not from the caller's typing. The line and the raise
    // below belong together: a "CT" total of 250 adds a line of 250 and takes realbahan from 1000
    // to 1250, leaving realbiaya alone. The addition is done in SQL, on the stored cost.
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO jobcosting (tanggal, nomor, jenis, kode, grup, noreff, keterangan, total) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {b.tanggal.toString(Qt::ISODate), nomor, bahan ? kJenisBahan : kJenisBiaya, j->kode, j->grup, b.noreff,
                   b.keterangan, total});
    // The column comes from this fixed choice.
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE job SET %1 = %1 + ? WHERE kode = ?")
                      .arg(bahan ? QStringLiteral("realbahan") : QStringLiteral("realbiaya")),
                  {total, j->kode});
    return nomor;
}

}  // namespace selvantar::job
