#include "receivables/posting_lunas.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::posting_lunas {
namespace {

const QString kKolom = QStringLiteral(
    "tanggal, nomor, no_ref, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, sisa, jatuh_tempo, sales, "
    "nilai_pot, angs, angs_ke");
const QString kUrut = QStringLiteral(" ORDER BY kode_pelanggan, tanggal, rowid");

// The filter's condition on open receivables and its bound values; dates compare as ISO text,
// both ends included.
QString syarat(const Saringan& s, QVariantList& nilai)
{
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
    case Saring::Semua:
        break;
    }
    return QStringLiteral("status = 'b'");
}

QStringList daftarNilai(const QSqlDatabase& db, const QString& perintah)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah);
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

}  // namespace

QString teksSaringan(const Saringan& s)
{
    switch (s.jenis) {
    case Saring::Pelanggan:
    case Saring::Salesman:
        return s.nilai;
    case Saring::Dari:
        return s.dari.toString(QStringLiteral("dd-MM-yyyy"));
    case Saring::Semua:
        break;
    }
    return QStringLiteral("Semua");
}

int isiDaftar(const QSqlDatabase& db, const QString& userId, const Saringan& s)
{
    QVariantList nilai{userId};
    const QString kondisi = syarat(s, nilai);
    int jumlah = 0;
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        jumlah = sql::jumlahBerubah(
            db,
            QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, n1, n2, n3, n4, "
                           "n5, c1, c2, c3, c4, c5) "
                           "SELECT ?, tanggal, nomor, no_ref, kode_pelanggan, nama_pelanggan, keterangan, jatuh_tempo, "
                           "sales, '', '', IFNULL(debet, 0), IFNULL(kredit, 0), IFNULL(sisa, 0), IFNULL(nilai_pot, 0), "
                           "IFNULL(angs, 0), IFNULL(angs_ke, 0), 0, 0, 0, 0 FROM piutang WHERE ") +
                kondisi + kUrut,
            nilai);
    });
    return jumlah;
}

QString perintahDaftar()
{
    return QStringLiteral("SELECT id, t1, t3, t5, t6, n1, n2, n3, t7, t2, t4, n4, n5, c1, t8 FROM temp_report "
                          "WHERE user_id = ? ORDER BY t1, t2");
}

void isi_sales_piutang(const QSqlDatabase& db, const QString& userId)
{
    Simpanan s(db, userId);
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

QStringList salesTerbuka(const QSqlDatabase& db)
{
    return daftarNilai(db, QStringLiteral("SELECT DISTINCT IFNULL(sales, '') FROM piutang WHERE status = 'b' "
                                          "ORDER BY 1"));
}

QVector<Piutang> tandai_posting(const QSqlDatabase& db, const QString& userId, const QStringList& dicentang,
                                const QStringList& tidakDicentang)
{
    QVector<Piutang> rekap;
    Simpanan s(db, userId);
    QSqlQuery tandai(db);
    tandai.prepare(QStringLiteral("UPDATE piutang SET status2 = ? WHERE nomor = ? AND status = 'b'"));
    const auto tulis = [&](const QStringList& nomor, const QString& nilai) {
        for (const QString& n : nomor) {
            tandai.addBindValue(nilai);
            tandai.addBindValue(n);
            if (!tandai.exec())
                sql::gagal(tandai.lastError());
        }
    };
    tulis(tidakDicentang, QStringLiteral("n"));
    tulis(dicentang, QStringLiteral("y"));

    // Exactly the ticked rows: a receivable that came to match the filter later is not listed.
    sql::jalankan(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS rekap_lunas (nomor TEXT COLLATE NOCASE)"));
    sql::jalankan(db, QStringLiteral("DELETE FROM rekap_lunas"));
    QSqlQuery isi(db);
    isi.prepare(QStringLiteral("INSERT INTO rekap_lunas (nomor) VALUES (?)"));
    for (const QString& n : dicentang) {
        isi.addBindValue(n);
        if (!isi.exec())
            sql::gagal(isi.lastError());
    }
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT nomor, tanggal, no_ref, kode_pelanggan, nama_pelanggan, keterangan, debet, kredit, "
                           "sisa FROM piutang WHERE status = 'b' AND status2 = 'y' "
                           "AND nomor IN (SELECT nomor FROM rekap_lunas)") +
                kUrut);
    while (q.next()) {
        Piutang p;
        p.nomor = q.value(0).toString();
        p.tanggal = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        p.noRef = q.value(2).toString();
        p.kodePelanggan = q.value(3).toString();
        p.namaPelanggan = q.value(4).toString();
        p.keterangan = q.value(5).toString();
        p.debet = q.value(6).toDouble();
        p.kredit = q.value(7).toDouble();
        p.sisa = q.value(8).toDouble();
        rekap << p;
    }
    sql::jalankan(db, QStringLiteral("DELETE FROM rekap_lunas"));
    s.selesai();
    return rekap;
}

QString pesanRekapBerubah()
{
    return QStringLiteral("Data piutang sudah berubah sejak rekap dicetak, silahkan cetak rekap ulang !");
}

HasilPosting posting(const QSqlDatabase& db, const QString& userId, const Posting& p,
                     const std::function<void(int)>& maju)
{
    HasilPosting hasil;
    Simpanan s(db, userId);

    // Each customer's receivable account, credited with its own customers' sum, in the order
    // the recap first reaches it.
    QSqlQuery akun(db);
    akun.prepare(QStringLiteral("SELECT perkiraan, deskripsi FROM pelanggan WHERE kode = ?"));
    QHash<QString, QPair<QString, QString>> akunPelanggan;
    QVector<ledger::BarisJurnal> kredit;
    QHash<QString, int> barisAkun;

    pos_terbuka::Pelunasan pelunasan(s, pos_terbuka::Sisi::Piutang);
    QString nomorDiLayar = p.nomorDiLayar;
    int selesai = 0;
    for (const Piutang& r : p.rekap) {
        pos_terbuka::Pembayaran bayar;
        bayar.nomor = nomorDiLayar;
        bayar.tanggal = p.tanggal;
        bayar.kodeMitra = r.kodePelanggan;
        bayar.namaMitra = r.namaPelanggan;
        bayar.caraBayar = QStringLiteral("Kas");
        bayar.keterangan = QStringLiteral("Auto Posting");
        // The recap's values are what gets settled: a receivable no longer open with the balance
        // of the recap refuses the whole run (the save rolls back what was written).
        const pos_terbuka::BarisPembayaran baris = pelunasan.lunasi(r.nomor, r.sisa);
        if (!angka::sama(baris.sebelumnya, r.sisa) || baris.sisa != 0.0)
            throw GalatData(pesanRekapBerubah());
        bayar.baris << baris;
        const QString nomor = pelunasan.tulisPembayaran(bayar);
        hasil.nomorBayar << nomor;
        nomorDiLayar = nomor;  // the next receipt keeps its month
        hasil.total += r.sisa;

        const QString kunci = r.kodePelanggan.toUpper();
        if (!akunPelanggan.contains(kunci)) {
            akun.addBindValue(r.kodePelanggan);
            if (!akun.exec())
                sql::gagal(akun.lastError());
            if (!akun.next() || akun.value(0).toString().trimmed().isEmpty())
                throw GalatData(QStringLiteral("Perkiraan piutang pelanggan %1 belum diisi !").arg(r.kodePelanggan));
            akunPelanggan.insert(kunci, {akun.value(0).toString(), akun.value(1).toString()});
        }
        const auto& [perkiraan, deskripsi] = akunPelanggan.value(kunci);
        const QString kunciAkun = perkiraan.toUpper();
        if (!barisAkun.contains(kunciAkun)) {
            barisAkun.insert(kunciAkun, kredit.size());
            kredit.append({perkiraan, deskripsi, 0.0, 0.0});
        }
        kredit[barisAkun.value(kunciAkun)].kredit += r.sisa;
        if (maju)
            maju(++selesai);
    }

    if (!p.rekap.isEmpty()) {
        ledger::Jurnal j;
        j.tanggal = p.tanggal;
        j.kode = QStringLiteral("pt");
        j.noRef = QStringLiteral("Auto");
        j.keterangan = QStringLiteral("Posting Pelunasan Piutang");
        j.jumlah = hasil.total;
        j.baris << ledger::BarisJurnal{p.perkiraan, p.namaPerkiraan, hasil.total, 0.0};
        for (const ledger::BarisJurnal& b : kredit)
            j.baris << b;
        hasil.nomorJurnal = ledger::tulisJurnal(s, j);
    }
    s.selesai();
    return hasil;
}

}  // namespace selvantar::posting_lunas
