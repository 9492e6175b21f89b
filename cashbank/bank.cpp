/*
 * Reads and writes the rows of the `bank` table and ties each bank to an account in the chart,
 * `coa`. Reads share one column list and one row reader, and a lookup by code goes through `baca`.
 * The writes take a `Simpanan`, check the user's right first, and run their other checks before
 * the statement, reporting a refusal by throwing. Changing or deleting also needs the bank as the
 * window read it, which is compared with the stored row before anything is written.
 */
#include "cashbank/bank.h"

#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/kode.h"

namespace selvantar::bank {
namespace {

// The order matters: `bacaSemua` reads these columns by position and the INSERT in `tambah` binds
// its nine values in the same order.
const char* const kolomBank = "kode, nama, perkiraan, deskripsi, penabung, no_rek, alamat, telepon, fax";

QVector<Bank> bacaSemua(QSqlQuery q)
{
    QVector<Bank> hasil;
    while (sql::lanjut(q)) {
        Bank b;
        // Pointers in the order of `kolomBank`, so column i lands in the i-th field; all are
        // QString, so a swapped pair would still compile.
        QString* isi[] = {&b.kode,     &b.nama,  &b.perkiraan, &b.deskripsi, &b.penabung,
                          &b.noRek,    &b.alamat, &b.telepon,  &b.fax};
        for (int i = 0; i < int(std::size(isi)); ++i)
            *isi[i] = q.value(i).toString();
        hasil.append(std::move(b));
    }
    return hasil;
}

// `syarat` becomes part of the SQL text, so values belong in bound `?` parameters, as `cari` and
// `baca` do.
QString pilih(const char* syarat)
{
    return QStringLiteral("SELECT %1 FROM bank %2").arg(QLatin1String(kolomBank), QLatin1String(syarat));
}

}  // namespace

// Filled by position in the order of `Databank`, where the account number comes before the ledger
// account, unlike in `Bank`. The description is the one stored with the bank, not looked up in the
// chart.
Databank dataPilihan(const Bank& b) { return {b.kode, b.nama, b.noRek, b.perkiraan, b.deskripsi}; }

QString pesanSimpanGagal() { return QStringLiteral("Proses penyimpanan gagal!"); }
QString pesanUpdateGagal() { return QStringLiteral("Proses update data tidak berhasil!"); }

QVector<Bank> daftar(const QSqlDatabase& db) { return bacaSemua(sql::jalankan(db, pilih("ORDER BY rowid"))); }

QVector<Bank> cari(const QSqlDatabase& db, const QString& teks)
{
    const QString pola = sql::polaMengandung(teks);
    return bacaSemua(sql::jalankan(
        db, pilih("WHERE kode LIKE ? ESCAPE '\\' OR nama LIKE ? ESCAPE '\\' ORDER BY nama COLLATE NOCASE, rowid"),
        {pola, pola}));
}

std::optional<Bank> baca(const QSqlDatabase& db, const QString& kode)
{
    QVector<Bank> hasil = bacaSemua(sql::jalankan(db, pilih("WHERE kode = ? LIMIT 1"), {kode.trimmed()}));
    if (hasil.isEmpty())
        return std::nullopt;
    return hasil.first();
}

bool kodeDipakai(const QSqlDatabase& db, const QString& kode) { return baca(db, kode).has_value(); }

QString pesanAkunKosong(const QString& kode)
{
    return QStringLiteral("Nomor Perkiraan bank %1 harus diisi dengan perkiraan yang ada, tekan \"q\" untuk memilihnya !")
        .arg(kode.trimmed());
}

namespace {

// The account's name in the chart; none when the chart does not hold the account.
std::optional<QString> deskripsiAkun(const QSqlDatabase& db, const QString& perkiraan)
{
    // A blank account counts as missing without a query. An account the chart holds under an empty
    // name still gives a value, so `periksaAkun` accepts it, while `namaAkun` returns empty text
    // for both cases.
    const QString akun = perkiraan.trimmed();
    if (akun.isEmpty())
        return std::nullopt;
    const auto nama = sql::satuNilai(db, QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ?"), {akun});
    if (!nama)
        return std::nullopt;
    return nama->toString();
}

}  // namespace

QString namaAkun(const QSqlDatabase& db, const QString& perkiraan) { return deskripsiAkun(db, perkiraan).value_or(QString()); }

QString periksaAkun(const QSqlDatabase& db, const Bank& b)
{
    const std::optional<QString> nama = deskripsiAkun(db, b.perkiraan);
    if (!nama)
        throw GalatData(pesanAkunKosong(b.kode));
    return *nama;
}

Databank kini(const QSqlDatabase& db, const Databank& dipilih)
{
    // Only the code of `dipilih` is used; the other fields come from the stored row.
    const std::optional<Bank> b = baca(db, dipilih.kode);
    if (!b)
        throw dokumen::sudahBerubah(QStringLiteral("Bank %1 sudah dihapus").arg(dipilih.kode.trimmed()));
    if (b->perkiraan.trimmed().isEmpty())
        throw dokumen::Ditolak(pesanAkunKosong(b->kode));
    return dataPilihan(*b);
}

namespace {

void periksaPanjang(const Bank& b)
{
    // The account and description are not measured: `periksaAkun` requires the account to be in
    // the chart and supplies the description.
    panjang::periksa({{b.kode.trimmed(), panjangKode},
                      {b.nama, panjangNama},
                      {b.penabung, panjangNama},
                      {b.noRek, panjangNoRek},
                      {b.alamat, panjangAlamat},
                      {b.telepon, panjangNoRek},
                      {b.fax, panjangNoRek}});
}

}  // namespace

void tambah(Simpanan& s, Bank b)
{
    s.periksaHak({hak::daftarBank});
    b.kode = b.kode.trimmed();
    periksaPanjang(b);
    if (kodeDipakai(s.db(), b.kode))
        throw GalatData(kode::pesanDipakai());
    // The description labels the bank's book: it is the account's own name, whatever the box held.
    b.deskripsi = periksaAkun(s.db(), b);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO bank (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(QLatin1String(kolomBank)),
                  {b.kode, b.nama, b.perkiraan, b.deskripsi, b.penabung, b.noRek, b.alamat, b.telepon, b.fax});
}

namespace {

// The bank is still stored as the window read it.
void periksaTetap(const QSqlDatabase& db, const Bank& dibaca)
{
    const std::optional<Bank> sekarang = baca(db, dibaca.kode);
    if (!sekarang)
        throw dokumen::sudahBerubah(QStringLiteral("Bank %1 sudah dihapus").arg(dibaca.kode.trimmed()));
    // Compares all nine fields exactly, so even a changed fax number refuses the save.
    if (!(*sekarang == dibaca))
        throw dokumen::sudahBerubah(QStringLiteral("Data bank %1 sudah diubah").arg(dibaca.kode.trimmed()));
}

}  // namespace

void ubah(Simpanan& s, Bank b, const Bank& dibaca)
{
    s.periksaHak({hak::daftarBank});
    // This check looks up `dibaca.kode` while the UPDATE below goes by `b.kode`, so the caller
    // must pass the same bank in both.
    periksaTetap(s.db(), dibaca);
    periksaPanjang(b);
    b.deskripsi = periksaAkun(s.db(), b);
    const int diubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE bank SET nama = ?, perkiraan = ?, deskripsi = ?, penabung = ?, no_rek = ?, alamat = ?, "
                       "telepon = ?, fax = ? WHERE kode = ?"),
        {b.nama, b.perkiraan, b.deskripsi, b.penabung, b.noRek, b.alamat, b.telepon, b.fax, b.kode.trimmed()});
    if (diubah == 0)
        throw GalatData(pesanUpdateGagal());
}

void hapus(Simpanan& s, const Bank& dibaca)
{
    s.periksaHak({hak::daftarBank});
    periksaTetap(s.db(), dibaca);
    // The code needs no trimming here: `periksaTetap` has just found it identical to the stored
    // one.
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM bank WHERE kode = ?"), {dibaca.kode});
}

}  // namespace selvantar::bank
