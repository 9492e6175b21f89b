/*
 * Runs the queries behind the item list, the item picker and their filter selectors, and fills the
 * scratch rows of the printout. The item lists all pass through bacaDengan, which appends a
 * condition and an order to one shared SELECT and lets baca map the columns. The selectors turn a
 * chosen name into a code, which then serves as a filter value for daftar. For printing,
 * tulisCetak must run before bacaCetak with the same user, since the rows are kept per user.
 */
#include "masterdata/daftar_barang.h"

#include <cmath>
#include <QSqlError>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::daftar_barang {
namespace {

// baca reads these columns by position, so a change of order here must be made there too. The text
// ends inside the WHERE clause, which is why the added conditions begin with " AND".
const QString kolomBaris = QStringLiteral(
    "SELECT kode, nama, barcode, nunit, jumlah_akhir, jumlah_etalase, stok_min, harga_jual, harga_jual1, harga_jual2 "
    "FROM barang WHERE Status = 'Aktif'");

QVector<Baris> baca(QSqlQuery& q)
{
    QVector<Baris> hasil;
    while (sql::lanjut(q)) {
        Baris b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        b.barcode = q.value(2).toString();
        b.nunit = q.value(3).toString();
        b.jumlahAkhir = q.value(4).toDouble();
        b.jumlahEtalase = q.value(5).toDouble();
        b.stokMin = q.value(6).toDouble();
        b.hargaJual = q.value(7).toDouble();
        b.hargaJual1 = q.value(8).toDouble();
        b.hargaJual2 = q.value(9).toDouble();
        hasil.append(std::move(b));
    }
    return hasil;
}

QVector<Baris> bacaDengan(const QSqlDatabase& db, const QString& syarat, const QString& urut, const QVariantList& nilai)
{
    // Only the condition and the order are joined in as text, and the callers build them from
    // fixed strings; values that come from outside are bound.
    QSqlQuery q = sql::jalankan(db, kolomBaris + syarat + QStringLiteral(" ORDER BY ") + urut, nilai);
    q.setForwardOnly(true);
    return baca(q);
}

// The note columns by number; anything but 1 and 2 is the third, as the list's selector has it.
QString kolomKeterangan(int n)
{
    switch (n) {
    case 1: return QStringLiteral("keterangan1");
    case 2: return QStringLiteral("keterangan2");
    default: return QStringLiteral("keterangan3");
    }
}

// The condition of a search, bound to one LIKE pattern.
QString syaratCari(Cari cara, const QString& s)
{
    // In SQL the escape character is a single backslash: a % or _ after one stands for itself
    // instead of matching anything.
    if (cara == Cari::Nama)
        return QStringLiteral(" AND nama LIKE ? ESCAPE '\\'");
    // The caller passes the trimmed text, so outer spaces do not count: 12 characters search kode,
    // 13 search barcode.
    return s.size() >= panjangBarcode ? QStringLiteral(" AND barcode LIKE ? ESCAPE '\\'")
                                      : QStringLiteral(" AND kode LIKE ? ESCAPE '\\'");
}

QStringList teks(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {})
{
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    QStringList hasil;
    while (sql::lanjut(q))
        hasil.append(q.value(0).toString());
    return hasil;
}

std::optional<QString> satuTeks(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    const auto v = sql::satuNilai(db, perintah, nilai);
    return v ? std::optional<QString>(v->toString()) : std::nullopt;
}

}  // namespace

double bulatGenap2(double nilai)
{
    const double x = nilai * 100.0;
    // floor also serves negative values: -0.125 gives -12.5 and bawah -13, which is odd, so the
    // result is -12 / 100 = -0.12.
    const double bawah = std::floor(x);
    // A half as far as the binary value can tell (2.675 is stored just below it).
    if (std::abs(x - bawah - 0.5) < 1e-7)
        return (std::fmod(bawah, 2.0) == 0 ? bawah : bawah + 1) / 100.0;
    // Halves were settled above, so round's own rule of taking them away from zero does not come
    // into play here.
    return std::round(x) / 100.0;
}

QString teksJumlah(double nilai)
{
    // Rounding comes first so that ringkas, asked for two decimals, has no half left to decide in
    // its own way.
    const double b = bulatGenap2(nilai);
    return angka::ringkas(b, 2);
}

QVector<Baris> daftar(const QSqlDatabase& db, const Saringan& s)
{
    switch (s.jenis) {
    case Saring::Semua:
        return bacaDengan(db, {}, QStringLiteral("kode"), {});
    case Saring::Konsinyasi:
        return bacaDengan(db, QStringLiteral(" AND konsinyasi = 'y'"), QStringLiteral("kode"), {});
    case Saring::Perkiraan:
        return bacaDengan(db, QStringLiteral(" AND deskripsi_barang = ?"), QStringLiteral("kode"), {s.nilai});
    case Saring::Pemasok:
        return bacaDengan(db, QStringLiteral(" AND kd_pemasok = ?"), QStringLiteral("kode"), {s.nilai});
    case Saring::Keterangan:
        // A column name cannot be bound as a value, so it is inserted as text, limited to the
        // three names kolomKeterangan can return.
        return bacaDengan(db, QStringLiteral(" AND %1 = ?").arg(kolomKeterangan(s.keterangan)), QStringLiteral("kode"),
                          {s.nilai});
    case Saring::Dept:
        // Both codes must match, so a department code that occurs in two groups lists only the
        // items of the chosen one.
        return bacaDengan(db, QStringLiteral(" AND kd_dept = ? AND KD_GROUP = ?"), QStringLiteral("kode"),
                          {s.nilai, s.grup});
    }
    // Reached only when jenis holds a value outside the enum.
    return {};
}

QVector<Baris> cari(const QSqlDatabase& db, Cari cara, const QString& teks)
{
    const QString s = teks.trimmed();
    return bacaDengan(db, syaratCari(cara, s), QStringLiteral("kode"), {sql::polaMengandung(s)});
}

QVector<Baris> daftarPilih(const QSqlDatabase& db, std::optional<Cari> cara, const QString& teks)
{
    // Without cara the text is ignored and the picker gets the active items unfiltered.
    if (!cara)
        return bacaDengan(db, {}, QStringLiteral("nama"), {});
    const QString s = teks.trimmed();
    // Unlike cari, a code search here stays with kode however long the text is.
    const QString syarat = *cara == Cari::Nama ? QStringLiteral(" AND nama LIKE ? ESCAPE '\\'")
                                               : QStringLiteral(" AND kode LIKE ? ESCAPE '\\'");
    return bacaDengan(db, syarat, QStringLiteral("nama"), {sql::polaMengandung(s)});
}

bool adaBarang(const QSqlDatabase& db)
{
    // There is no condition on Status, so an inactive item counts as well.
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM barang LIMIT 1")).has_value();
}

QStringList deskripsi(const QSqlDatabase& db)
{
    return teks(db, QStringLiteral("SELECT DISTINCT deskripsi_barang FROM barang WHERE deskripsi_barang IS NOT NULL "
                                   "ORDER BY deskripsi_barang"));
}

QStringList namaPemasok(const QSqlDatabase& db)
{
    return teks(db, QStringLiteral("SELECT nama FROM pemasok ORDER BY nama, rowid"));
}

std::optional<QString> kodePemasok(const QSqlDatabase& db, const QString& nama)
{
    // When suppliers share a name, the lowest rowid decides, so the same name leads to the same
    // code each time.
    return satuTeks(db, QStringLiteral("SELECT kode FROM pemasok WHERE nama = ? ORDER BY rowid LIMIT 1"), {nama});
}

QStringList grupDipakai(const QSqlDatabase& db)
{
    // The items are not limited to active ones, so a group may be offered whose list then comes
    // out empty.
    return teks(db, QStringLiteral("SELECT DISTINCT NM_GROUP FROM TBL_GROUP WHERE KD_GROUP IN "
                                   "(SELECT KD_GROUP FROM barang) ORDER BY NM_GROUP"));
}

bool adaDeptDipakai(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM TBL_DEPT WHERE CODE_DEPT IN (SELECT kd_dept FROM barang) "
                                             "LIMIT 1"))
        .has_value();
}

std::optional<QString> kodeGrup(const QSqlDatabase& db, const QString& nama)
{
    return satuTeks(db, QStringLiteral("SELECT KD_GROUP FROM TBL_GROUP WHERE NM_GROUP = ? ORDER BY rowid LIMIT 1"),
                    {nama});
}

QVector<Dept> deptGrup(const QSqlDatabase& db, const QString& kodeGrup)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT CODE_DEPT, NAMA_DEPT FROM TBL_DEPT WHERE CODE_GROUP = ? ORDER BY rowid"), {kodeGrup});
    QVector<Dept> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString()});
    return hasil;
}

QStringList nilaiKeterangan(const QSqlDatabase& db, int keterangan)
{
    // arg replaces each %1 in the text, so one call puts the same column in all four places.
    return teks(db, QStringLiteral("SELECT DISTINCT %1 FROM barang WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY %1")
                        .arg(kolomKeterangan(keterangan)));
}

QStringList judulKeterangan(const QSqlDatabase& db)
{
    QStringList judul;
    // A missing setting still adds an empty entry, so the list has three entries and note n has
    // its caption at index n - 1.
    for (const char* kunci : {"k1", "k2", "k3"})
        judul.append(pengaturan::baca(db, pengaturan::Bentuk::Nilai, QString::fromLatin1(kunci)).value_or(QString()));
    return judul;
}

QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db)
{
    // In binary order lower case letters sort after upper case ones, so DESC puts "ab1" before
    // "AB1". The loop looks back just one row and depends on equal codes being neighbours: ab1,
    // AB1, AB1 gives false, true, true.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode FROM barang ORDER BY kode, kode COLLATE BINARY DESC, ID"));
    QVector<KodeUrut> hasil;
    QString sebelum;
    // Keeps an empty first code from matching the still empty sebelum and being marked as a
    // double.
    bool pertama = true;
    while (sql::lanjut(q)) {
        const QString kode = q.value(0).toString();
        hasil.append({kode, !pertama && kode.compare(sebelum, Qt::CaseInsensitive) == 0});
        sebelum = kode;
        pertama = false;
    }
    return hasil;
}

void tulisCetak(const QSqlDatabase& db, const QString& userId, const QVector<BarisCetak>& baris,
                const std::function<void(int, int)>& kemajuan)
{
    const int semua = int(baris.size());
    // Deleting and inserting share one transaction, so the old rows are not given up unless the
    // new ones are all written. With no lines, only the delete takes effect.
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        QSqlQuery q(db);
        // Prepared once and run per line. The eight values are bound by position, so the
        // addBindValue calls must keep the order of the question marks: user_id, t1 to t3, n1 to
        // n4.
        q.prepare(QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, t5, n1, n2, n3, n4, n5, "
                                 "c1, c2, c3, c4, c5) VALUES (?, ?, ?, ?, '', '', ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)"));
        for (int i = 0; i < semua; ++i) {
            const BarisCetak& b = baris[i];
            q.addBindValue(userId);
            q.addBindValue(b.nama);
            q.addBindValue(b.kode);
            q.addBindValue(b.satuan);
            q.addBindValue(i + 1);
            q.addBindValue(b.gudang);
            q.addBindValue(b.etalase);
            q.addBindValue(b.harga);
            if (!q.exec())
                sql::gagal(q);
            // For 2,500 lines kemajuan hears 1000, 2000 and 2500; for exactly 1,000 it is called
            // once, since both conditions meet on the last line.
            if (kemajuan && (i % 1000 == 999 || i + 1 == semua))
                kemajuan(i + 1, semua);
        }
    });
}

QSqlQuery bacaCetak(const QSqlDatabase& db, const QString& userId)
{
    // Sorting by n1 restores the order in which tulisCetak was given the lines.
    return sql::jalankan(db,
                         QStringLiteral("SELECT n1, t1, t2, n2, n3, t3, n4 FROM temp_report WHERE user_id = ? "
                                        "ORDER BY n1"),
                         {userId});
}

}  // namespace selvantar::daftar_barang
