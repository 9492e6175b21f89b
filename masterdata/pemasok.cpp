#include "masterdata/pemasok.h"

#include <QSqlQuery>

#include "core/setup_awal.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kode.h"

namespace selvantar::pemasok {
namespace {

const QString formatTanggal = QStringLiteral("yyyy-MM-dd");

const QString kolom = QStringLiteral(
    "SELECT kode, nama, alamat, kota, propinsi, kodepos, kontak, telepon, fax, email, keterangan, tgl_registrasi, "
    "batas_kredit, perkiraan, deskripsi, Status, status2 FROM pemasok ");

QString teks(const QSqlQuery& q, int i) { return q.value(i).toString(); }

Pemasok dariBaris(const QSqlQuery& q)
{
    Pemasok p;
    p.kode = teks(q, 0);
    p.nama = teks(q, 1);
    p.alamat = teks(q, 2);
    p.kota = teks(q, 3);
    p.propinsi = teks(q, 4);
    p.kodepos = teks(q, 5);
    p.kontak = teks(q, 6);
    p.telepon = teks(q, 7);
    p.fax = teks(q, 8);
    p.email = teks(q, 9);
    p.keterangan = teks(q, 10);
    p.tglRegistrasi = QDate::fromString(teks(q, 11).left(10), formatTanggal);
    p.batasKredit = q.value(12).toDouble();
    p.perkiraan = teks(q, 13);
    p.deskripsi = teks(q, 14);
    p.status = teks(q, 15);
    p.status2 = teks(q, 16);
    return p;
}

bool kosong(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

QString pesanTidakLengkap() { return QStringLiteral("Data harus dilengkapi ! "); }

QString pesanMasihBerhutang()
{
    return QStringLiteral(" Maaf Kita masih memiliki hutang di pemasok ini, Tidak bisa di Non Aktifkan... ");
}

QString pesanTidakBolehDihapus() { return QStringLiteral(" Tidak boleh dihapus"); }

bool lengkap(const Pemasok& p)
{
    for (const QString* s : {&p.perkiraan, &p.kode, &p.nama, &p.alamat, &p.keterangan, &p.kota, &p.propinsi,
                             &p.kodepos, &p.kontak, &p.telepon, &p.fax, &p.email})
        if (kosong(*s))
            return false;
    return p.tglRegistrasi.isValid();
}

bool kodeDipakai(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM pemasok WHERE kode = ?"), {kode.trimmed()}).has_value();
}

std::optional<Pemasok> baca(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db, kolom + QStringLiteral("WHERE kode = ?"), {kode.trimmed()});
    if (!q.next())
        return std::nullopt;
    return dariBaris(q);
}

QVector<Pemasok> daftar(const QSqlDatabase& db, bool aktif, Cari cara, const QString& teksCari)
{
    QString syarat = QStringLiteral("WHERE status2 = ?");
    QVariantList nilai{aktif ? QStringLiteral("a") : QStringLiteral("ta")};
    if (cara != Cari::Semua) {
        syarat += cara == Cari::Kode ? QStringLiteral(" AND kode LIKE ? ESCAPE '\\'")
                                     : QStringLiteral(" AND nama LIKE ? ESCAPE '\\'");
        nilai << sql::polaMengandung(teksCari.trimmed());
    }
    QSqlQuery q = sql::jalankan(db, kolom + syarat + QStringLiteral(" ORDER BY kode"), nilai);
    QVector<Pemasok> hasil;
    while (q.next())
        hasil.append(dariBaris(q));
    return hasil;
}

QString kodeTerakhir(const QSqlDatabase& db)
{
    return pengaturan::baca(db, pengaturan::Bentuk::Nilai, QStringLiteral("pm")).value_or(QStringLiteral("-"));
}

void tambah(Simpanan& s, const Pemasok& p)
{
    if (!lengkap(p))
        throw GalatData(pesanTidakLengkap());
    const QString kode = p.kode.trimmed();
    if (kodeDipakai(s.db(), kode))
        throw GalatData(kode::pesanDipakai());
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO pemasok (kode, nama, alamat, kota, propinsi, kodepos, kontak, telepon, fax, "
                                 "email, keterangan, tgl_registrasi, batas_kredit, perkiraan, deskripsi, Status, status2) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'b', 'a')"),
                  {kode, p.nama, p.alamat, p.kota, p.propinsi, p.kodepos, p.kontak, p.telepon, p.fax, p.email,
                   p.keterangan, p.tglRegistrasi.toString(formatTanggal), p.batasKredit, p.perkiraan, p.deskripsi});
    // A database made before any supplier may lack the row: it is added then.
    pengaturan::tulis(s.db(), pengaturan::Bentuk::Nilai, QStringLiteral("pm"), kode);
    setup_awal::tandaiSelesai(s.db(), QStringLiteral("pemasok"));
}

void ubah(Simpanan& s, const Pemasok& p)
{
    const QString kode = p.kode.trimmed();
    if (!p.aktif() && jumlahHutangTerbuka(s.db(), kode) > 0)
        throw GalatData(pesanMasihBerhutang());
    const int berubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE pemasok SET tgl_registrasi = ?, nama = ?, alamat = ?, kota = ?, perkiraan = ?, "
                       "deskripsi = ?, propinsi = ?, kodepos = ?, kontak = ?, telepon = ?, fax = ?, email = ?, "
                       "keterangan = ?, batas_kredit = ?, status2 = ? WHERE kode = ?"),
        {p.tglRegistrasi.isValid() ? QVariant(p.tglRegistrasi.toString(formatTanggal)) : QVariant(), p.nama, p.alamat,
         p.kota, p.perkiraan, p.deskripsi, p.propinsi, p.kodepos, p.kontak, p.telepon, p.fax, p.email, p.keterangan,
         p.batasKredit, p.aktif() ? QStringLiteral("a") : QStringLiteral("ta"), kode});
    if (berubah == 0)
        throw Galat(QStringLiteral("Pemasok dengan kode %1 tidak ditemukan.").arg(kode));
}

std::optional<QString> hapus(Simpanan& s, const QString& kode)
{
    QSqlQuery q = sql::jalankan(s.db(), QStringLiteral("SELECT rowid, Status FROM pemasok WHERE kode = ?"), {kode.trimmed()});
    if (!q.next())
        return std::nullopt;
    const qlonglong baris = q.value(0).toLongLong();
    if (q.value(1).toString().compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
        throw GalatData(pesanTidakBolehDihapus());
    auto tetangga = sql::satuNilai(
        s.db(), QStringLiteral("SELECT kode FROM pemasok WHERE rowid > ? ORDER BY rowid LIMIT 1"), {baris});
    if (!tetangga)
        tetangga = sql::satuNilai(
            s.db(), QStringLiteral("SELECT kode FROM pemasok WHERE rowid < ? ORDER BY rowid DESC LIMIT 1"), {baris});
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM pemasok WHERE rowid = ?"), {baris});
    if (!tetangga)
        return std::nullopt;
    return tetangga->toString();
}

void aktifkan(Simpanan& s, const QString& kode)
{
    sql::jalankan(s.db(), QStringLiteral("UPDATE pemasok SET status2 = 'a' WHERE kode = ?"), {kode.trimmed()});
}

QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode FROM pemasok ORDER BY kode"));
    QVector<KodeUrut> hasil;
    QString sebelum;
    bool pertama = true;
    while (q.next()) {
        const QString kode = q.value(0).toString();
        const bool ganda = !pertama && kode.trimmed().compare(sebelum, Qt::CaseInsensitive) == 0;
        hasil.append({kode, ganda});
        sebelum = kode.trimmed();
        pertama = false;
    }
    return hasil;
}

int jumlahHutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hutang WHERE kode_pemasok = ? AND status = 'b'"),
                          {kode.trimmed()})
        .value_or(0)
        .toInt();
}

QHash<QString, double> sisaHutangTerbuka(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT p.kode, SUM(h.sisa) FROM pemasok p JOIN hutang h "
                                                   "ON h.kode_pemasok = p.kode AND h.status = 'b' GROUP BY p.kode"));
    QHash<QString, double> hasil;
    while (q.next())
        hasil.insert(q.value(0).toString(), q.value(1).toDouble());
    return hasil;
}

QVector<HutangTerbuka> hutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT tanggal, nomor, keterangan, no_ref, sisa FROM hutang "
                                               "WHERE kode_pemasok = ? AND status = 'b' ORDER BY tanggal, rowid"),
                                {kode.trimmed()});
    QVector<HutangTerbuka> hasil;
    while (q.next())
        hasil.append({QDate::fromString(teks(q, 0).left(10), formatTanggal), teks(q, 1), teks(q, 2), teks(q, 3),
                      q.value(4).toDouble()});
    return hasil;
}

}  // namespace selvantar::pemasok
