/*
 * Settles open receivables in batches, either in full or by one instalment each. A filter becomes
 * an SQL condition that copies the matching receivables into the user's rows of `temp_report`; the
 * numbers ticked there come back to be marked in `status2` and read out as a recap, and that recap
 * is what gets posted, with one receipt per receivable and one journal for the run. Changes to
 * `piutang` are made inside a `Simpanan` after the right is checked, so an exception before
 * `selesai()` leaves nothing stored. The recap is read in one save and posted in a later one, so
 * the posting compares it with the stored rows again and refuses the run when they differ.
 */
#include "receivables/posting_lunas.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::posting_lunas {
namespace {

// The batch postings have no right of their own: the receivables sub-menu they sit in governs them.
constexpr int hakPosting = hak::piutang;

const QString kKolom = QStringLiteral(
    "tanggal, nomor, no_ref, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, sisa, jatuh_tempo, sales, "
    "nilai_pot, angs, angs_ke");
// The rowid settles ties between receivables of the same customer and date, so the recap has a
// fixed order; the posting numbers its receipts in the order of the recap it is given.
const QString kUrut = QStringLiteral(" ORDER BY kode_pelanggan, tanggal, rowid");

// The filter's condition on open receivables and its bound values; dates compare as ISO text,
// both ends included.
QString syarat(const Saringan& s, QVariantList& nilai)
{
    // The values are appended in the order of the question marks in the returned text. A statement
    // that has placeholders of its own before this condition must bind those first.
    switch (s.jenis) {
    case Saring::Pelanggan:
        nilai << s.nilai;
        return QStringLiteral("kode_pelanggan = ? AND status = 'b'");
    case Saring::Salesman:
        nilai << s.nilai;
        return QStringLiteral("sales = ? AND status = 'b'");
    case Saring::Dari:
        nilai << s.dari.toString(Qt::ISODate) << s.sampai.toString(Qt::ISODate);
        // The stored date may carry a time; its first ten characters are the day.
        return QStringLiteral("substr(tanggal, 1, 10) BETWEEN ? AND ? AND status = 'b'");
    case Saring::SalesmanDari:
        nilai << s.nilai << s.dari.toString(Qt::ISODate) << s.sampai.toString(Qt::ISODate);
        return QStringLiteral("sales = ? AND substr(tanggal, 1, 10) BETWEEN ? AND ? AND status = 'b'");
    // A constant false condition: the list is still cleared and refilled, but with no rows.
    case Saring::Tidak:
        return QStringLiteral("0");
    case Saring::Semua:
        break;
    }
    return QStringLiteral("status = 'b'");
}

// The instalment rule in SQL, the one place it is written: the list and the term editor both
// store it. `angs` is the plan's number of instalments (above 0 wherever this runs).
const QString kAngsuran = QStringLiteral(
    "CASE WHEN round(sisa, 2) < round(debet * 1.0 / angs, 2) "
    "OR round((sisa - round(debet * 1.0 / angs, 2)) * 100) < angs "
    "THEN sisa ELSE round(debet * 1.0 / angs, 2) END");

QStringList daftarNilai(const QSqlDatabase& db, const QString& perintah)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah);
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

}  // namespace

// The two date filters give their start date alone; the end date and the salesman are not part of
// the text.
QString teksSaringan(const Saringan& s)
{
    switch (s.jenis) {
    case Saring::Pelanggan:
    case Saring::Salesman:
        return s.nilai;
    case Saring::Dari:
    case Saring::SalesmanDari:
        return s.dari.toString(QStringLiteral("dd-MM-yyyy"));
    case Saring::Tidak:
        return QString();
    case Saring::Semua:
        break;
    }
    return QStringLiteral("Semua");
}

QString rumusAngsuran() { return kAngsuran; }

// Replaces the user's list with the receivables that match the filter and returns how many were
// inserted. The instalment variant also recomputes `nilai_pot` on the receivables themselves,
// which is why it needs the right and a save, while the settlement variant writes nothing but
// `temp_report`.
int isiDaftar(const QSqlDatabase& db, const QString& userId, const Saringan& s, Varian varian)
{
    QVariantList nilai;
    const QString kondisi = syarat(s, nilai);
    // Shared by both variants. The user's old rows go first, otherwise a second fill would list
    // receivables twice; other users' rows are untouched.
    const auto tulisDaftar = [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        // The instalment list shows no instalment for a receivable without a plan.
        const QString potongan = varian == Varian::Angsuran
                                     ? QStringLiteral("CASE WHEN angs > 0 THEN IFNULL(nilai_pot, 0) ELSE 0 END")
                                     : QStringLiteral("IFNULL(nilai_pot, 0)");
        // The user id is bound first because its placeholder stands in the select list, ahead of
        // those of the condition. The columns are positional: `n4` takes the instalment, `n5` the
        // number of instalments and `c1` the instalment counter, and `perintahDaftar` reads them
        // back under these names.
        return sql::jumlahBerubah(
            db,
            QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, n1, n2, n3, n4, "
                           "n5, c1, c2, c3, c4, c5) "
                           "SELECT ?, tanggal, nomor, no_ref, kode_pelanggan, nama_pelanggan, keterangan, jatuh_tempo, "
                           "sales, '', '', IFNULL(debet, 0), IFNULL(kredit, 0), IFNULL(sisa, 0), ") +
                potongan +
                QStringLiteral(", IFNULL(angs, 0), IFNULL(angs_ke, 0), 0, 0, 0, 0 FROM piutang WHERE ") + kondisi +
                kUrut,
            QVariantList{userId} + nilai);
    };
    int jumlah = 0;
    if (varian == Varian::Pelunasan) {
        dalamTransaksi(db, [&] { jumlah = tulisDaftar(); });
        return jumlah;
    }
    // The instalments are stored on the receivables, so under the save lock like any save.
    Simpanan simpan(db, userId);
    simpan.periksaHak({hakPosting});
    // Runs before the list is filled so that the list copies the new values; `angs > 0` keeps the
    // division valid. For a debit of 1000 in 3 instalments the result is 333.33; once two are paid
    // the balance is 333.34, the cent left over is fewer than 3 cents, and the whole 333.34
    // becomes the last instalment. For 200 in 3 it is 66.67, and the last balance of 66.66, being
    // smaller, is taken as it is.
    sql::jalankan(db, QStringLiteral("UPDATE piutang SET nilai_pot = ") + kAngsuran +
                          QStringLiteral(" WHERE angs > 0 AND ") + kondisi,
                  nilai);
    jumlah = tulisDaftar();
    simpan.selesai();
    return jumlah;
}

// Stores a new term for an open receivable and returns the instalment that follows from it. Zero
// or negative values are refused before a save is opened.
double ubahJangka(const QSqlDatabase& db, const QString& userId, const QString& nomor, int angs, int angsKe)
{
    if (angs <= 0 || angsKe <= 0)
        throw GalatData(QStringLiteral("Tidak boleh diisi 0 !!!"));
    Simpanan s(db, userId);
    s.periksaHak({hakPosting});
    // The instalment follows from the new term, so the term is stored first.
    const QString syaratNomor = QStringLiteral(" WHERE nomor = ? AND status = 'b'");
    if (sql::jumlahBerubah(db, QStringLiteral("UPDATE piutang SET angs = ?, angs_ke = ?") + syaratNomor,
                           {angs, angsKe, nomor.trimmed()}) == 0)
        // Settled or deleted since the list was read.
        throw dokumen::sudahBerubah(QStringLiteral("Piutang %1 sudah tidak terbuka lagi").arg(nomor.trimmed()));
    // This needs a statement of its own: the expressions of an UPDATE read the row as it was
    // before, so setting `nilai_pot` together with `angs` would divide by the old number of
    // instalments.
    sql::jalankan(db, QStringLiteral("UPDATE piutang SET nilai_pot = ") + kAngsuran + syaratNomor,
                  {nomor.trimmed()});
    const double potongan =
        sql::satuNilai(db, QStringLiteral("SELECT nilai_pot FROM piutang") + syaratNomor, {nomor.trimmed()})
            .value_or(0.0)
            .toDouble();
    s.selesai();
    return potongan;
}

// The caller binds the user id and reads the columns by position, so their order here must not
// change without the reader. Rows come by date, then number, not by customer as they were
// inserted.
QString perintahDaftar()
{
    return QStringLiteral("SELECT id, t1, t3, t5, t6, n1, n2, n3, t7, t2, t4, n4, n5, c1, t8 FROM temp_report "
                          "WHERE user_id = ? ORDER BY t1, t2");
}

// Overwrites the salesman on receivables, settled ones included, with the one held by their
// customer.
void isi_sales_piutang(const QSqlDatabase& db, const QString& userId)
{
    Simpanan s(db, userId);
    s.periksaHak({hakPosting});
    // The last condition spares receivables whose customer code is not in `pelanggan`; without it
    // the subquery would find nothing and set their salesman to NULL.
    sql::jalankan(db, QStringLiteral("UPDATE piutang SET sales = (SELECT p.nama_sales FROM pelanggan p "
                                     "WHERE p.kode = piutang.kode_pelanggan) "
                                     "WHERE kode_pelanggan IN (SELECT kode FROM pelanggan)"));
    s.selesai();
}

QStringList kodePelangganTerbuka(const QSqlDatabase& db)
{
    return daftarNilai(db, QStringLiteral("SELECT DISTINCT kode_pelanggan FROM piutang WHERE status = 'b' "
                                          "ORDER BY kode_pelanggan"));
}

// A NULL and an empty salesman come out as one entry. `ORDER BY 1` sorts on the selected
// expression.
QStringList salesTerbuka(const QSqlDatabase& db)
{
    return daftarNilai(db, QStringLiteral("SELECT DISTINCT IFNULL(sales, '') FROM piutang WHERE status = 'b' "
                                          "ORDER BY 1"));
}

// Stores the ticks in `status2` and returns the recap of the ticked receivables that are still
// open. One settled since the list was read is neither marked nor returned, so the recap can be
// shorter than the ticked list.
QVector<Piutang> tandai_posting(const QSqlDatabase& db, const QString& userId, const QStringList& dicentang,
                                const QStringList& tidakDicentang)
{
    QVector<Piutang> rekap;
    Simpanan s(db, userId);
    s.periksaHak({hakPosting});
    QSqlQuery tandai(db);
    tandai.prepare(QStringLiteral("UPDATE piutang SET status2 = ? WHERE nomor = ? AND status = 'b'"));
    const auto tulis = [&](const QStringList& nomor, const QString& nilai) {
        for (const QString& n : nomor) {
            tandai.addBindValue(nilai);
            tandai.addBindValue(n);
            if (!tandai.exec())
                sql::gagal(tandai);
        }
    };
    // The unticked numbers are written first, so a number present in both lists ends up ticked.
    tulis(tidakDicentang, QStringLiteral("n"));
    tulis(dicentang, QStringLiteral("y"));

    // Exactly the ticked rows: a receivable that came to match the filter later is not listed.
    sql::jalankan(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS rekap_lunas (nomor TEXT COLLATE NOCASE)"));
    // A temporary table lives as long as its connection, so it may already exist from an earlier
    // run; it is emptied before use.
    sql::jalankan(db, QStringLiteral("DELETE FROM rekap_lunas"));
    QSqlQuery isi(db);
    isi.prepare(QStringLiteral("INSERT INTO rekap_lunas (nomor) VALUES (?)"));
    for (const QString& n : dicentang) {
        isi.addBindValue(n);
        if (!isi.exec())
            sql::gagal(isi);
    }
    // Passing the numbers through a table spares the query one placeholder per ticked row, and
    // `IN` returns a receivable once even when its number was ticked twice.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, "
                           "sisa, IFNULL(angs, 0), IFNULL(angs_ke, 0), IFNULL(nilai_pot, 0) "
                           "FROM piutang WHERE status = 'b' AND status2 = 'y' "
                           "AND nomor IN (SELECT nomor FROM rekap_lunas)") +
                kUrut);
    while (sql::lanjut(q)) {
        Piutang p;
        p.nomor = q.value(0).toString();
        // The stored date may be followed by a time, which the ISO date format would not accept.
        p.tanggal = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        p.noRef = q.value(2).toString();
        p.kodePelanggan = q.value(3).toString();
        p.namaPelanggan = q.value(4).toString();
        p.keterangan = q.value(5).toString();
        p.debet = q.value(6).toDouble();
        p.kredit = q.value(7).toDouble();
        p.sisa = q.value(8).toDouble();
        p.angs = q.value(9).toInt();
        p.angsKe = q.value(10).toInt();
        p.nilaiPot = q.value(11).toDouble();
        rekap << p;
    }
    sql::jalankan(db, QStringLiteral("DELETE FROM rekap_lunas"));
    s.selesai();
    return rekap;
}

QString pesanRekapBerubah(const QString& nomor)
{
    return QStringLiteral("Data piutang %1 sudah berubah sejak rekap dicetak, silahkan cetak rekap ulang !")
        .arg(nomor.trimmed());
}

// Posts the recap as one unit: a single refused receivable undoes the receipts, settlements and
// journal of the whole run. `maju`, when given, receives a running count that includes skipped
// receivables and so ends at the size of the recap; it is called before the save is complete.
HasilPosting posting(const QSqlDatabase& db, const QString& userId, const Posting& p,
                     const std::function<void(int)>& maju)
{
    HasilPosting hasil;
    Simpanan s(db, userId);
    s.periksaHak({hakPosting});

    // Each customer's receivable account, credited with its own customers' sum, in the order
    // the recap first reaches it.
    QSqlQuery akun(db);
    akun.prepare(QStringLiteral("SELECT perkiraan, deskripsi FROM pelanggan WHERE kode = ?"));
    // Accounts are cached by customer code, so a customer with many receivables is looked up once.
    // `barisAkun` holds positions in `kredit` rather than pointers, because appending may move the
    // lines.
    QHash<QString, QPair<QString, QString>> akunPelanggan;
    QVector<ledger::BarisJurnal> kredit;
    QHash<QString, int> barisAkun;

    const bool angsuran = p.varian == Varian::Angsuran;
    // An instalment is collected only from a receivable whose counter and instalment are still
    // those of the recap (its balance is checked against the settlement line below).
    QSqlQuery tetap(db);
    tetap.setForwardOnly(true);
    // Should several rows share a number, the open one sorts first, as the comparison yields 1 for
    // it and 0 for the others.
    if (angsuran)
        tetap.prepare(QStringLiteral("SELECT status, IFNULL(angs_ke, 0), IFNULL(nilai_pot, 0) FROM piutang "
                                     "WHERE nomor = ? ORDER BY status = 'b' DESC, rowid LIMIT 1"));

    pos_terbuka::Pelunasan pelunasan(s, pos_terbuka::Sisi::Piutang);
    QString nomorDiLayar = p.nomorDiLayar;
    int selesai = 0;
    for (const Piutang& r : p.rekap) {
        const double jumlah = angsuran ? r.angsuran() : r.sisa;
        if (angsuran && jumlah == 0.0) {
            // No plan, nothing to collect.
            if (maju)
                maju(++selesai);
            continue;
        }
        // The counter check also stops a recap from being posted twice. With a counter of 2 in the
        // recap, the first run moves the stored one to 3, and a second run with the same recap
        // finds 3 and is refused.
        if (angsuran) {
            tetap.addBindValue(r.nomor);
            if (!tetap.exec())
                sql::gagal(tetap);
            const bool tidakBerubah = sql::lanjut(tetap) &&
                                      tetap.value(0).toString().compare(QLatin1String("b"), Qt::CaseInsensitive) == 0 &&
                                      tetap.value(1).toInt() == r.angsKe &&
                                      angka::sama(tetap.value(2).toDouble(), r.nilaiPot);
            tetap.finish();
            if (!tidakBerubah)
                throw dokumen::Ditolak(pesanRekapBerubah(r.nomor));
        }
        pos_terbuka::Pembayaran bayar;
        bayar.nomor = nomorDiLayar;
        bayar.tanggal = p.tanggal;
        bayar.kodeMitra = r.kodePelanggan;
        bayar.namaMitra = r.namaPelanggan;
        bayar.caraBayar = QStringLiteral("Kas");
        bayar.keterangan = QStringLiteral("Auto Posting");
        // The recap's values are what gets settled: a receivable no longer open with the balance
        // of the recap refuses the whole run (the save rolls back what was written).
        const pos_terbuka::BarisPembayaran baris = pelunasan.lunasi(r.nomor, jumlah, angsuran ? 1 : 0);
        // The check follows the settlement because the returned line holds the balance found in
        // this save. If the recap says 500 and 200 has been paid since, the line shows 300 before
        // and -200 after, and the throw undoes it. In a full settlement the balance must be
        // exactly 0, the value at which the item becomes settled; `lunasi` rounds it to two
        // decimals, so the exact comparison holds.
        if (!angka::sama(baris.sebelumnya, r.sisa) || (!angsuran && baris.sisa != 0.0))
            throw dokumen::Ditolak(pesanRekapBerubah(r.nomor));
        bayar.baris << baris;
        const QString nomor = pelunasan.tulisPembayaran(bayar);
        hasil.nomorBayar << nomor;
        nomorDiLayar = nomor;  // the next receipt keeps its month
        hasil.total += jumlah;

        // Upper case makes spellings of a code that differ only in case share one lookup.
        const QString kunci = r.kodePelanggan.toUpper();
        if (!akunPelanggan.contains(kunci)) {
            akun.addBindValue(r.kodePelanggan);
            if (!akun.exec())
                sql::gagal(akun);
            // A customer that is missing or has a blank account stops the run, since its credit
            // would have no account in the journal.
            if (!sql::lanjut(akun) || akun.value(0).toString().trimmed().isEmpty())
                throw GalatData(QStringLiteral("Perkiraan piutang pelanggan %1 belum diisi !").arg(r.kodePelanggan));
            akunPelanggan.insert(kunci, {akun.value(0).toString(), akun.value(1).toString()});
        }
        // `value()` returns a copy, which the reference keeps alive until the end of this pass of
        // the loop.
        const auto& [perkiraan, deskripsi] = akunPelanggan.value(kunci);
        const QString kunciAkun = perkiraan.toUpper();
        // Customers with the same account share one credit line. If A owes 100 and 200 on account
        // X and B owes 50 on Y, the lines are X 300 and Y 50; with B on X as well there is one
        // line of 350.
        if (!barisAkun.contains(kunciAkun)) {
            barisAkun.insert(kunciAkun, kredit.size());
            kredit.append({perkiraan, deskripsi, 0.0, 0.0});
        }
        kredit[barisAkun.value(kunciAkun)].kredit += jumlah;
        if (maju)
            maju(++selesai);
    }

    // With an empty recap, or one whose instalments were all zero, no journal is written and
    // `nomorJurnal` keeps its initial value.
    if (!hasil.nomorBayar.isEmpty()) {
        ledger::Jurnal j;
        j.tanggal = p.tanggal;
        j.kode = QStringLiteral("pt");
        j.noRef = QStringLiteral("Auto");
        j.keterangan = angsuran ? QStringLiteral("Posting Angsuran Piutang") : QStringLiteral("Posting Pelunasan Piutang");
        j.jumlah = hasil.total;
        // One debit of the total stands against the credit lines. Both are built from the same
        // amounts, so they balance: 350 against 300 and 50 in the example above.
        j.baris << ledger::BarisJurnal{p.perkiraan, p.namaPerkiraan, hasil.total, 0.0};
        for (const ledger::BarisJurnal& b : kredit)
            j.baris << b;
        // The journal is written through the same save as the receipts, so neither is stored
        // without the other.
        hasil.nomorJurnal = ledger::tulisJurnal(s, j);
    }
    s.selesai();
    return hasil;
}

}  // namespace selvantar::posting_lunas
