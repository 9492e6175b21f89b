/*
 * Reads and writes customer records by adding five columns to the partner code in mitra. Reads
 * have mitra select its common columns followed by kolomSendiri, and dariBaris turns each row into
 * a Pelanggan; saves pass the extra columns back as a Tambahan. The voucher balance and the
 * password are set when a customer is created and left out of later edits. The password and
 * receivable queries go straight to their tables and trim the code before comparing it.
 */
#include "masterdata/pelanggan.h"

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/panjang.h"
#include "core/sql.h"
#include "masterdata/salesman.h"

namespace selvantar::pelanggan {
namespace {

constexpr auto jenis = mitra::Jenis::Pelanggan;

// The customer's own columns after the common ones, in the order dariBaris reads them.
const QString kolomSendiri = QStringLiteral("kode_sales, nama_sales, npwp, barcode, voucher");

Pelanggan dariBaris(const QSqlQuery& q)
{
    Pelanggan p;
    static_cast<mitra::Mitra&>(p) = mitra::dariBaris(q);
    // The own columns start right after the shared ones, so these five offsets follow kolomUmum
    // when the shared list grows.
    constexpr int k = mitra::kolomUmum;
    p.kodeSales = q.value(k).toString();
    p.namaSales = q.value(k + 1).toString();
    p.npwp = q.value(k + 2).toString();
    p.barcode = q.value(k + 3).toString();
    p.voucher = q.value(k + 4).toDouble();
    return p;
}

// Names and values pair up by position, so both lists must change together. The voucher is left
// out because ubah passes this list too, and an edit must not write back a balance that was loaded
// earlier.
mitra::Tambahan dataSales(const Pelanggan& p)
{
    return {{QStringLiteral("kode_sales"), QStringLiteral("nama_sales"), QStringLiteral("npwp"),
             QStringLiteral("barcode")},
            {p.kodeSales, p.namaSales, p.npwp, p.barcode}};
}

// The customer's own typed columns; the salesman's code and name are a salesman's.
void periksaPanjangSendiri(const Pelanggan& p)
{
    panjang::periksa({{p.kodeSales, salesman::panjangKode},
                      {p.namaSales, panjang::nama},
                      {p.npwp, panjang::pendek},
                      {p.barcode, panjang::pendek}});
}

}  // namespace

QString pesanTanpaSalesman() { return QStringLiteral("Data Salesman harus diisi / di pilih ! "); }

QString pesanMasihBerpiutang()
{
    return QStringLiteral(" Maaf Pelanggan ini masih memiliki Piutang, Tidak bisa di Non Aktifkan... ");
}

// A code without a name, or a name without a code, counts as no salesman, and so do blanks.
bool adaSalesman(const Pelanggan& p) { return !p.kodeSales.trimmed().isEmpty() && !p.namaSales.trimmed().isEmpty(); }

std::optional<Pelanggan> baca(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = mitra::pilihKode(db, jenis, kode, kolomSendiri);
    if (!sql::lanjut(q))
        return std::nullopt;
    return dariBaris(q);
}

QVector<Pelanggan> daftar(const QSqlDatabase& db, bool aktif, Cari cara, const QString& teks)
{
    QSqlQuery q = mitra::pilihDaftar(db, jenis, aktif, cara, teks, kolomSendiri);
    QVector<Pelanggan> hasil;
    while (sql::lanjut(q))
        hasil.append(dariBaris(q));
    return hasil;
}

// The checks run in order and the first to fail decides the message: lengths, then the required
// fields, then the salesman.
void tambah(Simpanan& s, const Pelanggan& p)
{
    periksaPanjangSendiri(p);
    if (!lengkap(p))
        throw GalatData(mitra::pesanTidakLengkap());
    if (!adaSalesman(p))
        throw GalatData(pesanTanpaSalesman());
    // A new row needs starting values for the two columns that dataSales omits; whatever voucher
    // `p` holds is ignored.
    mitra::Tambahan t = dataSales(p);
    t.kolom << QStringLiteral("voucher") << QStringLiteral("pass");
    t.nilai << 0.0 << QString(QLatin1String(""));
    mitra::tambah(s, jenis, p, t);
}

void ubah(Simpanan& s, const Pelanggan& p, const Pelanggan& dimuat)
{
    periksaPanjangSendiri(p);
    // The salesman data goes in twice, as edited and as loaded, so that a change to these columns
    // by another user can be noticed as well.
    mitra::ubah(s, jenis, p, dimuat, pesanMasihBerpiutang(), dataSales(p), dataSales(dimuat));
}

QStringList semuaNama(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nama FROM pelanggan ORDER BY nama"));
    QStringList hasil;
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

// A missing `pass` is read as empty, and an unknown code gives no row; both answer false.
bool punyaSandi(const QSqlDatabase& db, const QString& kode)
{
    const auto n = sql::satuNilai(
        db, QStringLiteral("SELECT COALESCE(pass, '') <> '' FROM pelanggan WHERE kode = ?"), {kode.trimmed()});
    return n && n->toBool();
}

bool sandiCocok(const QSqlDatabase& db, const QString& kode, const QString& ketikan)
{
    const auto n = sql::satuNilai(db, QStringLiteral("SELECT COALESCE(pass, '') FROM pelanggan WHERE kode = ?"),
                                  {kode.trimmed()});
    // Only the typed text is trimmed, and letter case counts. A customer without a password
    // matches an empty entry, while an unknown code matches nothing.
    return n && n->toString() == ketikan.trimmed();
}

void gantiSandi(Simpanan& s, const QString& kode, const QString& lama, const QString& baru)
{
    s.periksaHak({hak::penjualan});
    // Tested before the password because sandiCocok is also false for a deleted customer, who
    // would then be reported as having a changed password.
    if (!mitra::kodeDipakai(s.db(), jenis, kode))
        throw dokumen::sudahBerubah(QStringLiteral("Pelanggan %1 sudah dihapus").arg(kode.trimmed()));
    if (!sandiCocok(s.db(), kode, lama))
        throw dokumen::sudahBerubah(QStringLiteral("Password pelanggan %1 sudah diganti").arg(kode.trimmed()));
    sql::jalankan(s.db(), QStringLiteral("UPDATE pelanggan SET pass = ? WHERE kode = ?"), {baru, kode.trimmed()});
}

// Both sums come from one query, so they describe the same set of rows. With 100 due today and 50
// due tomorrow, `terbuka` is 150 and `jatuhTempo` 100. A receivable without a due date counts only
// in `terbuka`, and TOTAL gives 0 instead of NULL when nothing is open.
TotalPiutang totalPiutang(const QSqlDatabase& db, const QString& kode, const QDate& hariIni)
{
    // Due dates are ISO text, with or without a time: the first ten characters compare as dates.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT TOTAL(sisa), TOTAL(CASE WHEN substr(jatuh_tempo, 1, 10) <= ? "
                                               "THEN sisa ELSE 0 END) FROM piutang "
                                               "WHERE kode_pelanggan = ? AND status = 'b'"),
                                {hariIni.toString(QStringLiteral("yyyy-MM-dd")), kode.trimmed()});
    TotalPiutang t;
    if (sql::lanjut(q)) {
        t.terbuka = q.value(0).toDouble();
        t.jatuhTempo = q.value(1).toDouble();
    }
    return t;
}

QVector<PiutangTerbuka> piutangTerbuka(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT tanggal, nomor, keterangan, no_ref, sisa, angs, angs_ke, nilai_pot "
                                               "FROM piutang WHERE kode_pelanggan = ? AND status = 'b' "
                                               "ORDER BY tanggal, nomor"),
                                {kode.trimmed()});
    QVector<PiutangTerbuka> hasil;
    // The date is cut to ten characters because a stored time would make the parse fail; text that
    // is no date gives an invalid QDate.
    while (sql::lanjut(q))
        hasil.append({QDate::fromString(q.value(0).toString().left(10), QStringLiteral("yyyy-MM-dd")),
                      q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toDouble(),
                      q.value(5), q.value(6), q.value(7).toDouble()});
    return hasil;
}

}  // namespace selvantar::pelanggan
