/*
 * Reads, checks and saves the link accounts, the table rows that tie a role code such as "kas" or
 * "rl" to an account number, and answers which accounts are cash or bank accounts. Settings
 * windows load a tab with bacaTab and hand that same copy back to simpanPenghubung, which compares
 * it with the database before it writes. Other code fetches a role through peranWajib, from a
 * single query or from the hash bacaSemuaPeran builds. Where a role code has several rows, the one
 * with the lowest rowid counts, for reading and for saving alike. Failures leave as GalatData or a
 * dokumen exception, so a caller that gets a value back need not test it again.
 */
#include "ledger/penghubung.h"

#include <QSet>
#include <QSqlQuery>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/perintah.h"
#include "core/sql.h"
#include "ledger/akun.h"

namespace selvantar::ledger {
namespace {

QString pesanGagal() { return QStringLiteral("Proses penyimpanan gagal!"); }

// The setup check's message for a role whose account is missing.
QString pesanMasalah(const QString& kode)
{
    static const struct {
        const char* kode;
        const char* pesan;
    } daftar[] = {
        {"bkb", "Ada masalah pada setup ONGKOS KIRIM PEMBELIAN !"},
        {"bkj", "Ada masalah pada setup ONGKOS KIRIM PENJUALAN !"},
        {"kas", "Ada masalah pada setup KAS !"},
        {"umb", "Ada masalah pada setup UANG MUKA PEMBELIAN !"},
        {"umj", "Ada masalah pada setup UANG MUKA PENJUALAN !"},
        {"rl", "Ada masalah pada setup RUGI LABA !"},
        {"pb", "Ada masalah pada setup PPN PEMBELIAN !"},
        {"pj", "Ada masalah pada setup PPN PENJUALAN !"},
        {"bg", "Ada masalah pada setup BG !"},
        {"ag", "Ada masalah pada setup BIAYA ADMINISTRASI BG!"},
        {"hg", "Ada masalah pada setup BG KELUAR !"},
    };
    // Codes match without regard to case; a code outside the table falls through to the general
    // message, so "xy" gives "Ada masalah pada setup XY !".
    for (const auto& d : daftar)
        if (kode.compare(QLatin1String(d.kode), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(d.pesan);
    return QStringLiteral("Ada masalah pada setup %1 !").arg(kode.toUpper());
}

// Moves the current-year-profit mark in coa to one account. The reset must come first: run second,
// it would wipe the mark just set.
void tandaiAkunLaba(const QSqlDatabase& db, const QString& perkiraan)
{
    // Both updates share this condition, so the mark can only land on a detail account of class
    // MODAL. Any other number changes no row and ends in the exception below.
    const QString syarat = QStringLiteral("tingkat = 'D' AND grup = 'MODAL' COLLATE NOCASE");
    sql::jalankan(db, QStringLiteral("UPDATE coa SET kode2 = '1' WHERE ") + syarat);
    const int diubah = sql::jumlahBerubah(
        db, QStringLiteral("UPDATE coa SET kode2 = ? WHERE perkiraan = ? AND ") + syarat,
        {akun::kode2LabaBerjalan(), perkiraan});
    if (diubah == 0)
        throw GalatData(pesanGagal());
}

}  // namespace

// The two lists differ in the column that holds the account number, perkiraan or nomor; both come
// back as Peran::perkiraan. No value means there is no row, while a row with a blank number is
// still returned. The code in the result is the caller's spelling, not the stored one.
std::optional<Peran> bacaPeran(const QSqlDatabase& db, const QString& kode, DaftarPeran daftar)
{
    sql::Perintah baca(
        db, daftar == DaftarPeran::Penghubung
                ? QStringLiteral("SELECT perkiraan, deskripsi FROM penghubung WHERE kode = ? ORDER BY rowid LIMIT 1")
                : QStringLiteral("SELECT nomor, deskripsi FROM penghubung1 WHERE kode = ? ORDER BY rowid LIMIT 1"));
    QSqlQuery& q = baca.jalankan({kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    return Peran{kode, q.value(0).toString(), q.value(1).toString()};
}

// One query serves many lookups. Keys are lower case, whereas Peran::kode keeps the stored
// spelling, so look up with a lowered code or through peranWajib.
QHash<QString, Peran> bacaSemuaPeran(const QSqlDatabase& db, DaftarPeran daftar)
{
    QSqlQuery q = sql::jalankan(db, daftar == DaftarPeran::Penghubung
                                        ? QStringLiteral("SELECT kode, perkiraan, deskripsi FROM penghubung ORDER BY rowid")
                                        : QStringLiteral("SELECT kode, nomor, deskripsi FROM penghubung1 ORDER BY rowid"));
    QHash<QString, Peran> hasil;
    while (sql::lanjut(q)) {
        const QString kode = q.value(0).toString();
        // The first row of a role counts, as bacaPeran reads it.
        if (!hasil.contains(kode.toLower()))
            hasil.insert(kode.toLower(), Peran{kode, q.value(1).toString(), q.value(2).toString()});
    }
    return hasil;
}

namespace {

Peran wajibAda(const std::optional<Peran>& p, const QString& kode)
{
    // A missing row and a blank number are refused alike; an empty description passes.
    if (!p || p->perkiraan.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Perkiraan penghubung %1 belum diisi!").arg(kode));
    return *p;
}

}  // namespace

Peran peranWajib(const QHash<QString, Peran>& peran, const QString& kode)
{
    const auto it = peran.constFind(kode.toLower());
    return wajibAda(it == peran.constEnd() ? std::nullopt : std::optional<Peran>(*it), kode);
}

Peran peranWajib(const QSqlDatabase& db, const QString& kode, DaftarPeran daftar)
{
    return wajibAda(bacaPeran(db, kode, daftar), kode);
}

void periksaPeran(const QList<Peran>& peran)
{
    for (const Peran& p : peran)
        if (p.perkiraan.isEmpty() || p.deskripsi.isEmpty())
            throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
}

// Both result lists keep the order and length of the lists asked for, with empty text standing in
// for a missing role or setting. periksaMasihSeperti depends on this to compare by index.
TabPenghubung bacaTab(const QSqlDatabase& db, const QStringList& kodePeran, const QStringList& kunciNilai)
{
    TabPenghubung t;
    for (const QString& kode : kodePeran)
        t.peran.append(bacaPeran(db, kode).value_or(Peran{kode, {}, {}}));
    for (const QString& kunci : kunciNilai)
        t.nilai.append({kunci, pengaturan::baca(db, pengaturan::Bentuk::Nilai, kunci).value_or(QString())});
    return t;
}

namespace {

// The tab as stored now must be the tab the window loaded, or the save would put back roles
// and values another user has just changed.
void periksaMasihSeperti(const QSqlDatabase& db, const TabPenghubung& dimuat)
{
    QStringList kode;
    for (const Peran& p : dimuat.peran)
        kode << p.kode;
    QStringList kunci;
    for (const NilaiPengaturan& n : dimuat.nilai)
        kunci << n.kunci;
    // Read with the codes and keys of the loaded tab, so position i means the same role on both
    // sides. A row deleted meanwhile reads as empty and counts as a change if it held something.
    const TabPenghubung kini = bacaTab(db, kode, kunci);
    for (qsizetype i = 0; i < kini.peran.size(); ++i)
        if (kini.peran[i].perkiraan != dimuat.peran[i].perkiraan || kini.peran[i].deskripsi != dimuat.peran[i].deskripsi)
            throw dokumen::sudahBerubah(
                QStringLiteral("Perkiraan penghubung %1 sudah diubah sejak dibuka").arg(dimuat.peran[i].kode));
    for (qsizetype i = 0; i < kini.nilai.size(); ++i)
        if (kini.nilai[i].isi != dimuat.nilai[i].isi)
            throw dokumen::sudahBerubah(
                QStringLiteral("Pengaturan %1 sudah diubah sejak dibuka").arg(dimuat.nilai[i].kunci));
}

}  // namespace

void simpanPenghubung(Simpanan& s, const TabPenghubung& isian, const TabPenghubung& dimuat)
{
    // The link accounts sit in the journal menu, and answer to its right.
    s.periksaHak({hak::jurnal});
    periksaPeran(isian.peran);
    // Must precede the first update, or the comparison would meet this save's own values.
    periksaMasihSeperti(s.db(), dimuat);
    // Only the first row of the role is updated, the one bacaPeran reads. Nothing is inserted: a
    // role without a row makes the save fail.
    for (const Peran& p : isian.peran) {
        const int diubah = sql::jumlahBerubah(
            s.db(),
            QStringLiteral("UPDATE penghubung SET perkiraan = ?, deskripsi = ? WHERE rowid = "
                           "(SELECT rowid FROM penghubung WHERE kode = ? ORDER BY rowid LIMIT 1)"),
            {p.perkiraan, p.deskripsi, p.kode});
        if (diubah == 0)
            throw GalatData(pesanGagal());
    }
    for (const NilaiPengaturan& n : isian.nilai)
        if (!pengaturan::ubah(s.db(), pengaturan::Bentuk::Nilai, n.kunci, n.isi))
            throw GalatData(pesanGagal());
    // The mark in coa follows the "rl" role, so it is set again whenever a tab containing that
    // role is saved, even with the number unchanged.
    for (const Peran& p : isian.peran)
        if (p.kode.compare(QLatin1String("rl"), Qt::CaseInsensitive) == 0)
            tandaiAkunLaba(s.db(), p.perkiraan);
}

// Stops at the first row in trouble, in table order, and reports that one only. If the first row
// names an account not in coa and the second is blank, the message is about the first. Reads
// penghubung, not penghubung1.
QString periksaPenghubung(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT p.kode, p.perkiraan, "
                                                   "EXISTS (SELECT 1 FROM coa c WHERE c.perkiraan = p.perkiraan) "
                                                   "FROM penghubung p ORDER BY p.rowid"));
    while (sql::lanjut(q)) {
        if (q.value(1).toString().trimmed().isEmpty())
            return QStringLiteral("Masih ada yang kosong !");
        if (!q.value(2).toBool())
            return pesanMasalah(q.value(0).toString());
    }
    return QStringLiteral("Tidak ada masalah pada setup perkiraan penghubung !");
}

// Returns the phrase a refusal uses, or empty text when the account is neither. Cash is tested
// first, so an account that is both is called cash; with several banks on one account, the lowest
// code is named.
QString sebutanKasAtauBank(const QSqlDatabase& db, const QString& perkiraan)
{
    const QString nomor = perkiraan.trimmed();
    // Without this return a blank number could match a link or bank row whose own number is blank.
    if (nomor.isEmpty())
        return {};
    if (sql::satuNilai(db,
                       QStringLiteral("SELECT 1 FROM penghubung WHERE kode = 'kas' AND perkiraan = ? COLLATE NOCASE "
                                      "UNION ALL SELECT 1 FROM penghubung1 WHERE kode = 'kas' AND nomor = ?"),
                       {nomor, nomor}))
        return QStringLiteral("perkiraan kas");
    // The bank table belongs to the cash and bank folder: a database built without it has none.
    if (sql::adaTabel(db, QStringLiteral("bank"))) {
        if (const auto bank = sql::satuNilai(
                db, QStringLiteral("SELECT kode FROM bank WHERE perkiraan = ? COLLATE NOCASE ORDER BY kode LIMIT 1"), {nomor}))
            return QStringLiteral("perkiraan bank %1").arg(bank->toString());
    }
    return {};
}

void tolakKasAtauBank(const QSqlDatabase& db, const QString& perkiraan, const QString& kegunaan)
{
    tolakSebagai(db, perkiraan, sebutanKasAtauBank(db, perkiraan), kegunaan);
}

void tolakSebagai(const QSqlDatabase& db, const QString& perkiraan, const QString& sebutan, const QString& kegunaan)
{
    // An empty phrase means there is no objection, which lets tolakKasAtauBank pass its lookup
    // straight on.
    if (sebutan.isEmpty())
        return;
    // An account not in coa yields an empty name and is refused all the same.
    const QString nama =
        sql::satuNilai(db, QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ?"), {perkiraan.trimmed()})
            .value_or(QVariant())
            .toString();
    // All four texts go into one arg call, so a "%3" inside an account name is not taken for a
    // placeholder.
    throw GalatData(QStringLiteral("Perkiraan %1 %2 adalah %3, tidak dapat dipakai sebagai perkiraan %4 !")
                        .arg(perkiraan.trimmed(), nama, sebutan, kegunaan));
}

// Suggests an account: first the earliest entry of `dipakai` that is also in `calon`, then the
// earliest of `calon`, skipping money accounts; empty if none is left. With dipakai {A, B} and
// calon {C, B}, B wins if allowed, since A is no candidate.
QString akunUsulan(const QSqlDatabase& db, const QStringList& dipakai, const QStringList& calon)
{
    // The accounts of the cash account's sub-group hold money too (the banks the bank list has not
    // named yet).
    QSqlQuery uang = sql::jalankan(
        db, QStringLiteral("SELECT c.perkiraan FROM coa c JOIN coa k ON k.grup3 = c.grup3 AND k.grup3 <> '' "
                           "JOIN penghubung p ON p.kode = 'kas' AND p.perkiraan = k.perkiraan"));
    // The join above excludes an empty grup3, which would otherwise tie together all accounts
    // without a sub-group. Numbers are kept in upper case to match the test in `boleh`.
    QSet<QString> lewati;
    while (sql::lanjut(uang))
        lewati.insert(uang.value(0).toString().toUpper());
    const auto boleh = [&](const QString& perkiraan) {
        // The set is tested before sebutanKasAtauBank, which queries the database for each account
        // it is given.
        return !perkiraan.trimmed().isEmpty() && !lewati.contains(perkiraan.trimmed().toUpper()) &&
               sebutanKasAtauBank(db, perkiraan).isEmpty();
    };
    for (const QString& perkiraan : dipakai)
        if (calon.contains(perkiraan, Qt::CaseInsensitive) && boleh(perkiraan))
            return perkiraan;
    for (const QString& perkiraan : calon)
        if (boleh(perkiraan))
            return perkiraan;
    return {};
}

// The command runs without bound values and its first column supplies the numbers. Its ORDER BY
// decides the preference, as akunUsulan takes the first that fits.
QString akunUsulanDari(const QSqlDatabase& db, const QString& perintahDipakai, const QStringList& calon)
{
    QStringList dipakai;
    QSqlQuery q = sql::jalankan(db, perintahDipakai);
    while (sql::lanjut(q))
        dipakai << q.value(0).toString();
    return akunUsulan(db, dipakai, calon);
}

// Gives undated journal lines the date of their header and returns how many lines were updated.
// The EXISTS condition leaves lines without a header out of both the update and the count.
int isiTanggalJurnalKosong(Simpanan& s)
{
    s.periksaHak({hak::jurnal});
    return sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE djurnal SET tanggal = "
                       "(SELECT h.tanggal FROM hjurnal h WHERE h.nomor = djurnal.nomor ORDER BY h.rowid LIMIT 1) "
                       "WHERE (tanggal IS NULL OR tanggal = '') "
                       "AND EXISTS (SELECT 1 FROM hjurnal h WHERE h.nomor = djurnal.nomor)"));
}

}  // namespace selvantar::ledger
