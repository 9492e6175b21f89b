/*
 * Stores, changes, deletes and looks up customers and suppliers with one set of functions; the
 * kind picks the table, column and setting names that are joined into the SQL, while values are
 * bound as parameters. Full rows are selected through pilihKolom, whose fixed column order
 * dariBaris relies on by position. tambah, ubah and hapus ask the user's right first, then check
 * the data, and only then write. A document being saved calls tandaiDipakai instead, which sets
 * Status to 'p', and hapus refuses a partner marked so. Deactivation in ubah is held back by open
 * documents, which jumlahTerbuka counts.
 */
#include "masterdata/mitra.h"

#include <QSet>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/setup_awal.h"
#include "core/simpan.h"
#include "core/perintah.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "masterdata/kode.h"

namespace selvantar::mitra {
namespace {

// Dates are both written and read back with this one pattern, so a change here must also fit the
// rows already stored.
const QString formatTanggal = QStringLiteral("yyyy-MM-dd");

// Table and column names, fixed here and nowhere else.
struct Tabel {
    QString nama;
    QString kunciTerakhir;
    QString langkahSetup;
    QString tabelDokumen;
    // Column of tabelDokumen that holds the partner's code: jumlahTerbuka filters on it and
    // sisaTerbuka joins on it.
    QString kolomMitra;
    int hakDaftar;  // the right of the menu its list sits in: sales for customers, purchases for suppliers
};

// Both entries are static, so a returned reference stays valid after the call; hapus keeps one to
// the table name across several statements.
const Tabel& tabel(Jenis jenis)
{
    static const Tabel pelanggan{QStringLiteral("pelanggan"), QStringLiteral("pl"), QStringLiteral("pelanggan"),
                                 QStringLiteral("piutang"), QStringLiteral("kode_pelanggan"), hak::penjualan};
    static const Tabel pemasok{QStringLiteral("pemasok"), QStringLiteral("pm"), QStringLiteral("pemasok"),
                               QStringLiteral("hutang"), QStringLiteral("kode_pemasok"), hak::pembelian};
    return jenis == Jenis::Pelanggan ? pelanggan : pemasok;
}

// Builds the SELECT up to and including the table name and a closing blank, so that a caller can
// append its WHERE directly. The 17 common columns take indexes 0 to 16, which is why kolomUmum is
// 17 and the first extra column is read at 17. A common column added here must be added to
// dariBaris and kolomUmum too. The extra columns become part of the SQL text, so they must be
// names fixed in code, not typed input.
QString pilihKolom(Jenis jenis, const QString& kolomTambahan)
{
    QString kolom = QStringLiteral(
        "SELECT kode, nama, alamat, kota, propinsi, kodepos, kontak, telepon, fax, email, keterangan, "
        "tgl_registrasi, batas_kredit, perkiraan, deskripsi, Status, status2");
    if (!kolomTambahan.isEmpty())
        kolom += QStringLiteral(", ") + kolomTambahan;
    return kolom + QStringLiteral(" FROM ") + tabel(jenis).nama + QLatin1Char(' ');
}

QString teks(const QSqlQuery& q, int i) { return q.value(i).toString(); }

bool kosong(const QString& s) { return s.trimmed().isEmpty(); }

// An invalid date becomes a null QVariant, which is bound as SQL NULL rather than as an empty
// text.
QVariant tanggal(const QDate& d) { return d.isValid() ? QVariant(d.toString(formatTanggal)) : QVariant(); }

QString sebutan(Jenis jenis)
{
    return jenis == Jenis::Pelanggan ? QStringLiteral("Pelanggan") : QStringLiteral("Pemasok");
}

// The fields an edit writes are as they were: the common ones, then the table's own columns
// (read after the common ones) against their loaded values.
bool samaIsian(const QSqlQuery& kini, const Mitra& dimuat, const Tambahan& tambahanDimuat)
{
    // The row must come from pilihKolom with the extra columns in the order of tambahanDimuat,
    // because both parts are read by position. The code and Status are not compared: a document
    // that marks the partner 'p' while the edit window is open does not make the edit stale.
    const Mitra k = dariBaris(kini);
    if (k.tglRegistrasi != dimuat.tglRegistrasi || !angka::sama(k.batasKredit, dimuat.batasKredit) ||
        k.status2.compare(dimuat.status2, Qt::CaseInsensitive) != 0)
        return false;
    // Walks the text fields through member pointers. A new text field that ubah writes belongs in
    // this list as well, or another user's change to it would be overwritten unnoticed.
    for (QString Mitra::*teks : {&Mitra::nama, &Mitra::alamat, &Mitra::kota, &Mitra::propinsi, &Mitra::kodepos,
                                 &Mitra::kontak, &Mitra::telepon, &Mitra::fax, &Mitra::email, &Mitra::keterangan,
                                 &Mitra::perkiraan, &Mitra::deskripsi})
        if (k.*teks != dimuat.*teks)
            return false;
    // Both sides are compared as text, so a number loaded as one variant type still matches the
    // same number read back as another, as long as both print alike.
    for (int i = 0; i < tambahanDimuat.nilai.size(); ++i)
        if (kini.value(kolomUmum + i).toString() != tambahanDimuat.nilai[i].toString())
            return false;
    return true;
}

}  // namespace

QString pesanTidakLengkap() { return QStringLiteral("Data harus dilengkapi ! "); }

QString pesanTidakBolehDihapus() { return QStringLiteral(" Tidak boleh dihapus"); }

int panjangKode(Jenis jenis) { return jenis == Jenis::Pelanggan ? 25 : 12; }

// The code is measured trimmed because it is stored trimmed: a supplier code typed as 12
// characters with a blank at each end still fits its limit of 12. The other texts are written as
// they are, so their outer blanks count. The account and its description are not measured here.
void periksaPanjang(Jenis jenis, const Mitra& m)
{
    panjang::periksa({{m.kode.trimmed(), panjangKode(jenis)},
                      {m.nama, panjangNama},
                      {m.alamat, panjangAlamat},
                      {m.kota, panjangKota},
                      {m.propinsi, panjangKota},
                      {m.kodepos, panjangTelepon},
                      {m.kontak, panjangKontak},
                      {m.telepon, panjangTelepon},
                      {m.fax, panjangTelepon},
                      {m.email, panjangKontak},
                      {m.keterangan, panjangKeterangan}});
}

// The credit limit and the account description are not required. The "-" that many Mitra fields
// start with counts as filled, so a caller that leaves those alone passes.
bool lengkap(const Mitra& m)
{
    for (const QString* s : {&m.perkiraan, &m.kode, &m.nama, &m.alamat, &m.keterangan, &m.kota, &m.propinsi,
                             &m.kodepos, &m.kontak, &m.telepon, &m.fax, &m.email})
        if (kosong(*s))
            return false;
    return m.tglRegistrasi.isValid();
}

// The query selects a constant, so only the presence of a row matters: no row gives an empty
// optional and therefore false.
bool kodeDipakai(const QSqlDatabase& db, Jenis jenis, const QString& kode)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM ") + tabel(jenis).nama + QStringLiteral(" WHERE kode = ?"),
                          {kode.trimmed()})
        .has_value();
}

QString kodeTerakhir(const QSqlDatabase& db, Jenis jenis)
{
    return pengaturan::baca(db, pengaturan::Bentuk::Nilai, tabel(jenis).kunciTerakhir).value_or(QStringLiteral("-"));
}

QSqlQuery pilihKode(const QSqlDatabase& db, Jenis jenis, const QString& kode, const QString& kolomTambahan)
{
    return sql::jalankan(db, pilihKolom(jenis, kolomTambahan) + QStringLiteral("WHERE kode = ?"), {kode.trimmed()});
}

QSqlQuery pilihDaftar(const QSqlDatabase& db, Jenis jenis, bool aktif, Cari cara, const QString& teksCari,
                      const QString& kolomTambahan)
{
    // Placeholders are filled in order, so the status value must come first and the search pattern
    // second. Searching inactive partners by name gives "WHERE status2 = ? AND nama LIKE ? ESCAPE
    // '\'" with "ta" and the pattern bound to it.
    QString syarat = QStringLiteral("WHERE status2 = ?");
    QVariantList nilai{aktif ? QStringLiteral("a") : QStringLiteral("ta")};
    if (cara != Cari::Semua) {
        syarat += cara == Cari::Kode ? QStringLiteral(" AND kode LIKE ? ESCAPE '\\'")
                                     : QStringLiteral(" AND nama LIKE ? ESCAPE '\\'");
        nilai << sql::polaMengandung(teksCari.trimmed());
    }
    return sql::jalankan(db, pilihKolom(jenis, kolomTambahan) + syarat + QStringLiteral(" ORDER BY kode"), nilai);
}

// Reads the current row by the column positions pilihKolom sets and does not move the query; the
// caller must already have stepped onto a row.
Mitra dariBaris(const QSqlQuery& q)
{
    Mitra m;
    m.kode = teks(q, 0);
    m.nama = teks(q, 1);
    m.alamat = teks(q, 2);
    m.kota = teks(q, 3);
    m.propinsi = teks(q, 4);
    m.kodepos = teks(q, 5);
    m.kontak = teks(q, 6);
    m.telepon = teks(q, 7);
    m.fax = teks(q, 8);
    m.email = teks(q, 9);
    m.keterangan = teks(q, 10);
    // Only the first ten characters are parsed, so a stored "2024-03-05 00:00:00" still gives 5
    // March 2024. A text that does not fit the pattern gives an invalid date.
    m.tglRegistrasi = QDate::fromString(teks(q, 11).left(10), formatTanggal);
    m.batasKredit = q.value(12).toDouble();
    m.perkiraan = teks(q, 13);
    m.deskripsi = teks(q, 14);
    m.status = teks(q, 15);
    m.status2 = teks(q, 16);
    return m;
}

QVector<Mitra> daftar(const QSqlDatabase& db, Jenis jenis, bool aktif, Cari cara, const QString& teksCari)
{
    QSqlQuery q = pilihDaftar(db, jenis, aktif, cara, teksCari);
    QVector<Mitra> hasil;
    while (sql::lanjut(q))
        hasil.append(dariBaris(q));
    return hasil;
}

// The wording chosen per kind only completes the refusal message; the account test itself is the
// same for both.
void periksaAkun(const QSqlDatabase& db, Jenis jenis, const Mitra& m)
{
    ledger::tolakKasAtauBank(db, m.perkiraan,
                             jenis == Jenis::Pelanggan ? QStringLiteral("piutang pelanggan") : QStringLiteral("hutang pemasok"));
}

// Only active partners are counted. The query ranks accounts by number of partners, and a tie goes
// to the lower account: with 01.120 used by 5 partners and 01.121 and 01.122 by 2 each, the order
// is 01.120, 01.121, 01.122.
QString akunUsulan(const QSqlDatabase& db, Jenis jenis, const QStringList& calon)
{
    return ledger::akunUsulanDari(
        db,
        QStringLiteral("SELECT perkiraan FROM ") + tabel(jenis).nama +
            QStringLiteral(" WHERE status2 = 'a' GROUP BY perkiraan ORDER BY COUNT(*) DESC, perkiraan"),
        calon);
}

// Every check comes before the insert, so a refusal leaves the partner table, the last-code
// setting and the setup step as they were.
void tambah(Simpanan& s, Jenis jenis, const Mitra& m, const Tambahan& tambahan)
{
    s.periksaHak({tabel(jenis).hakDaftar});
    if (!lengkap(m))
        throw GalatData(pesanTidakLengkap());
    periksaPanjang(jenis, m);
    periksaAkun(s.db(), jenis, m);
    angka::periksaBatas({m.batasKredit});
    const QString kode = m.kode.trimmed();
    if (kodeDipakai(s.db(), jenis, kode))
        throw GalatData(kode::pesanDipakai());
    QStringList kolom{QStringLiteral("kode"),       QStringLiteral("nama"),        QStringLiteral("alamat"),
                      QStringLiteral("kota"),       QStringLiteral("propinsi"),    QStringLiteral("kodepos"),
                      QStringLiteral("kontak"),     QStringLiteral("telepon"),     QStringLiteral("fax"),
                      QStringLiteral("email"),      QStringLiteral("keterangan"),  QStringLiteral("tgl_registrasi"),
                      QStringLiteral("batas_kredit"), QStringLiteral("perkiraan"), QStringLiteral("deskripsi")};
    QVariantList nilai{kode,      m.nama,    m.alamat,     m.kota,  m.propinsi,
                       m.kodepos, m.kontak,  m.telepon,    m.fax,   m.email,
                       m.keterangan, tanggal(m.tglRegistrasi), m.batasKredit, m.perkiraan, m.deskripsi};
    // The table's own columns go between the common ones and the two states. Names and values must
    // be appended in the same order, since the insert pairs them by position alone.
    kolom << tambahan.kolom << QStringLiteral("Status") << QStringLiteral("status2");
    nilai << tambahan.nilai << QStringLiteral("b") << QStringLiteral("a");
    QStringList tanda;
    // One "?" per column: 15 common columns and 2 states give 17, and two extra columns would give
    // 19.
    tanda.fill(QStringLiteral("?"), kolom.size());
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO ") + tabel(jenis).nama + QStringLiteral(" (") +
                      kolom.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                      tanda.join(QStringLiteral(", ")) + QLatin1Char(')'),
                  nilai);
    // A database made before any partner may lack the setting row: it is added then.
    pengaturan::tulis(s.db(), pengaturan::Bentuk::Nilai, tabel(jenis).kunciTerakhir, kode);
    setup_awal::tandaiSelesai(s.db(), tabel(jenis).langkahSetup);
}

void ubah(Simpanan& s, Jenis jenis, const Mitra& m, const Mitra& dimuat, const QString& pesanMasihTerbuka,
          const Tambahan& tambahan, const Tambahan& tambahanDimuat)
{
    s.periksaHak({tabel(jenis).hakDaftar});
    // The row is found by the code as loaded, not by the one in m, so a code changed in m has no
    // effect on the stored partner.
    const QString kode = dimuat.kode.trimmed();
    periksaPanjang(jenis, m);
    periksaAkun(s.db(), jenis, m);
    angka::periksaBatas({m.batasKredit});
    // The window loaded the partner before the lock; writing every field back would undo what
    // another user changed since, or fail on a partner deleted since.
    QSqlQuery kini = pilihKode(s.db(), jenis, kode, tambahanDimuat.kolom.join(QStringLiteral(", ")));
    if (!sql::lanjut(kini))
        throw dokumen::sudahBerubah(QStringLiteral("%1 %2 sudah dihapus").arg(sebutan(jenis), kode));
    if (!samaIsian(kini, dimuat, tambahanDimuat))
        throw dokumen::sudahBerubah(QStringLiteral("%1 %2 sudah diubah pengguna lain").arg(sebutan(jenis), kode));
    // The test looks at the wanted state, not at a change of state, so saving an already inactive
    // partner that has an open document is refused as well. The count is taken in the same save as
    // the update.
    if (!m.aktif() && jumlahTerbuka(s.db(), jenis, kode) > 0)
        throw GalatData(pesanMasihTerbuka);
    QStringList kolom{QStringLiteral("tgl_registrasi"), QStringLiteral("nama"),      QStringLiteral("alamat"),
                      QStringLiteral("kota"),           QStringLiteral("perkiraan"), QStringLiteral("deskripsi"),
                      QStringLiteral("propinsi"),       QStringLiteral("kodepos"),   QStringLiteral("kontak"),
                      QStringLiteral("telepon"),        QStringLiteral("fax"),       QStringLiteral("email"),
                      QStringLiteral("keterangan"),     QStringLiteral("batas_kredit"), QStringLiteral("status2")};
    QVariantList nilai{tanggal(m.tglRegistrasi), m.nama,    m.alamat,  m.kota,
                       m.perkiraan,              m.deskripsi, m.propinsi, m.kodepos,
                       m.kontak,                 m.telepon, m.fax,     m.email,
                       m.keterangan,             m.batasKredit,
                       m.aktif() ? QStringLiteral("a") : QStringLiteral("ta")};
    kolom << tambahan.kolom;
    // The code goes last because its placeholder, the one in the WHERE clause, is the last in the
    // statement.
    nilai << tambahan.nilai << kode;
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE ") + tabel(jenis).nama + QStringLiteral(" SET ") +
                      kolom.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE kode = ?"),
                  nilai);
}

// An empty result has two meanings: no partner had the code, or the deleted one was the last row
// left in the table.
std::optional<QString> hapus(Simpanan& s, Jenis jenis, const QString& kode)
{
    s.periksaHak({tabel(jenis).hakDaftar});
    const QString& t = tabel(jenis).nama;
    QSqlQuery q =
        sql::jalankan(s.db(), QStringLiteral("SELECT rowid, Status FROM ") + t + QStringLiteral(" WHERE kode = ?"),
                      {kode.trimmed()});
    if (!sql::lanjut(q))
        return std::nullopt;
    const qlonglong baris = q.value(0).toLongLong();
    if (q.value(1).toString().compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
        throw GalatData(pesanTidakBolehDihapus());
    // The neighbour is sought by rowid, not in code order. With rowids 3, 5 and 9, deleting 5
    // returns the code of 9, and deleting 9 finds nothing after it and returns the code of 5.
    auto tetangga = sql::satuNilai(
        s.db(), QStringLiteral("SELECT kode FROM ") + t + QStringLiteral(" WHERE rowid > ? ORDER BY rowid LIMIT 1"),
        {baris});
    if (!tetangga)
        tetangga = sql::satuNilai(
            s.db(), QStringLiteral("SELECT kode FROM ") + t + QStringLiteral(" WHERE rowid < ? ORDER BY rowid DESC LIMIT 1"),
            {baris});
    s.tentang(QStringLiteral("%1 %2").arg(sebutan(jenis), kode.trimmed()));
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE rowid = ?"), {baris});
    if (!tetangga)
        return std::nullopt;
    return tetangga->toString();
}

namespace {

// Takes a query whose first two columns are the account and its description, and steps onto its
// first row itself. A caller must not have stepped already, or the row would be skipped and the
// partner reported as not found.
AkunMitra akunDari(QSqlQuery& q, Jenis jenis, const QString& kode)
{
    if (!sql::lanjut(q))
        throw GalatData(QStringLiteral("%1 dengan kode : %2 tidak ditemukan!").arg(sebutan(jenis), kode));
    return {q.value(0).toString(), q.value(1).toString()};
}

}  // namespace

// Marks and reads in one statement: RETURNING gives back the updated row, and no row means that no
// partner has the code. Columns 0 and 1 are placed as akunDari expects them. With Syarat::Ada an
// inactive partner is accepted and marked too.
AkunMitra tandaiDipakai(Simpanan& s, Jenis jenis, const QString& kode, Syarat syarat)
{
    sql::Perintah tandai(s.db(), QStringLiteral("UPDATE ") + tabel(jenis).nama +
                                     QStringLiteral(" SET Status = 'p' WHERE kode = ? "
                                                    "RETURNING perkiraan, deskripsi, status2, nama"));
    QSqlQuery& q = tandai.jalankan({kode});
    if (syarat == Syarat::Aktif) {
        if (!sql::lanjut(q))
            throw dokumen::sudahBerubah(
                QStringLiteral("%1 dengan kode : %2 tidak ditemukan (sudah dihapus)").arg(sebutan(jenis), kode.trimmed()));
        if (q.value(2).toString().trimmed().compare(QLatin1String("ta"), Qt::CaseInsensitive) == 0)
            throw dokumen::sudahBerubah(QStringLiteral("%1 %2 - %3 sudah tidak aktif")
                                            .arg(sebutan(jenis), kode.trimmed(), q.value(3).toString().trimmed()));
        return {q.value(0).toString(), q.value(1).toString()};
    }
    return akunDari(q, jenis, kode);
}

AkunMitra akun(const QSqlDatabase& db, Jenis jenis, const QString& kode)
{
    sql::Perintah baca(
        db, QStringLiteral("SELECT perkiraan, deskripsi FROM ") + tabel(jenis).nama + QStringLiteral(" WHERE kode = ?"));
    return akunDari(baca.jalankan({kode}), jenis, kode);
}

// Only status2 changes; Status keeps telling whether a document uses the partner. A code that no
// partner has updates nothing and raises no error.
void aktifkan(Simpanan& s, Jenis jenis, const QString& kode)
{
    s.periksaHak({tabel(jenis).hakDaftar});
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE ") + tabel(jenis).nama + QStringLiteral(" SET status2 = 'a' WHERE kode = ?"),
                  {kode.trimmed()});
}

// Compares each code only with the row before it, so repeats are found when the sort puts them
// side by side. Rows arriving as "A01", "a01 ", "B02" are flagged false, true, false.
QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db, Jenis jenis)
{
    QSqlQuery q =
        sql::jalankan(db, QStringLiteral("SELECT kode FROM ") + tabel(jenis).nama + QStringLiteral(" ORDER BY kode"));
    QVector<KodeUrut> hasil;
    QString sebelum;
    // Needed because sebelum starts empty: without it, a blank code in the first row would count
    // as a repeat.
    bool pertama = true;
    while (sql::lanjut(q)) {
        const QString kode = q.value(0).toString();
        const bool ganda = !pertama && kode.trimmed().compare(sebelum, Qt::CaseInsensitive) == 0;
        hasil.append({kode, ganda});
        sebelum = kode.trimmed();
        pertama = false;
    }
    return hasil;
}

int jumlahTerbuka(const QSqlDatabase& db, Jenis jenis, const QString& kode)
{
    const Tabel& t = tabel(jenis);
    return sql::satuNilai(db,
                          QStringLiteral("SELECT COUNT(*) FROM ") + t.tabelDokumen + QStringLiteral(" WHERE ") +
                              t.kolomMitra + QStringLiteral(" = ? AND status = 'b'"),
                          {kode.trimmed()})
        .value_or(0)
        .toInt();
}

// The inner join drops documents whose code matches no partner, and the grouping uses the partner
// table's spelling of the code. Open documents of 100 and 250 for one partner give a single entry
// of 350.
QHash<QString, double> sisaTerbuka(const QSqlDatabase& db, Jenis jenis)
{
    const Tabel& t = tabel(jenis);
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT m.kode, SUM(d.sisa) FROM ") + t.nama +
                                        QStringLiteral(" m JOIN ") + t.tabelDokumen + QStringLiteral(" d ON d.") +
                                        t.kolomMitra + QStringLiteral(" = m.kode AND d.status = 'b' GROUP BY m.kode"));
    QHash<QString, double> hasil;
    while (sql::lanjut(q))
        hasil.insert(q.value(0).toString(), q.value(1).toDouble());
    return hasil;
}

}  // namespace selvantar::mitra
