#include "ledger/kelola_akun.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"
#include "ledger/grup_perkiraan.h"

namespace selvantar::ledger {
namespace {

const QString kBelumDiisi = QStringLiteral("Masih ada data yang belum diisi!");

const akun::Kelas& kelasKe(int kelas)
{
    const QList<akun::Kelas>& semua = akun::semuaKelas();
    if (kelas < 0 || kelas >= semua.size())
        throw GalatData(kBelumDiisi);
    return semua[kelas];
}

// The display name of the class as its option shows it: the stored name, or the class's own caption.
QString namaKelas(const QSqlDatabase& db, int kelas)
{
    const QString nama = bacaNamaGrup(db).value(kelas);
    return nama.isEmpty() ? kelasKe(kelas).label : nama;
}

void periksaInduk(const IsianAkun& isian)
{
    const bool perluGrup = isian.tingkat != Tingkat::Grup;
    const bool perluSubGrup = isian.tingkat == Tingkat::Detail;
    if ((perluGrup && isian.grup2.trimmed().isEmpty()) || (perluSubGrup && isian.grup3.trimmed().isEmpty()))
        throw GalatData(kBelumDiisi);
}

AkunBagan baca(const QSqlQuery& q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(), q.value(5).toString(), q.value(6).toString()};
}

const QString kKolom = QStringLiteral("perkiraan, deskripsi, tingkat, grup, grup2, grup3, Link");

// The edit rewrites every column its window shows: refused when another user changed one of
// them (or deleted the account) after the window loaded it, so that change is not overwritten.
void periksaMasihSeperti(const QSqlDatabase& db, const QString& perkiraan, const AkunBagan& dimuat)
{
    const auto kini = bacaAkunBagan(db, perkiraan);
    if (!kini)
        throw dokumen::sudahBerubah(QStringLiteral("Perkiraan %1 sudah dihapus").arg(perkiraan));
    const auto kolom = [](const AkunBagan& a) {
        return QStringList{a.deskripsi, a.tingkat, a.grup, a.grup2, a.grup3, a.link};
    };
    if (kolom(*kini) != kolom(dimuat))
        throw dokumen::sudahBerubah(QStringLiteral("Perkiraan %1 sudah diubah sejak dibuka").arg(perkiraan));
}

}  // namespace

QString kodeTingkat(Tingkat tingkat)
{
    switch (tingkat) {
    case Tingkat::SubGrup: return QStringLiteral("SG");
    case Tingkat::Detail: return QStringLiteral("D");
    case Tingkat::Grup: break;
    }
    return QStringLiteral("G");
}

Tingkat tingkatDari(const QString& kode)
{
    if (kode.compare(QLatin1String("SG"), Qt::CaseInsensitive) == 0)
        return Tingkat::SubGrup;
    if (kode.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        return Tingkat::Detail;
    return Tingkat::Grup;
}

QString nomorLengkap(int kelas, const QString& nomor) { return kelasKe(kelas).prefix + nomor.trimmed(); }

bool nomorDipakai(const QSqlDatabase& db, const QString& perkiraan)
{
    return sql::satuNilai(db, QStringLiteral("SELECT 1 FROM coa WHERE perkiraan = ?"), {perkiraan}).has_value();
}

QString pesanNomorDipakai()
{
    return QStringLiteral("Nomor perkiraan tersebut sudah dipakai,\n     Cari nomor perkiraan yang lain! ");
}

QStringList namaInduk(const QSqlDatabase& db, int kelas, Tingkat tingkat)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT deskripsi FROM coa WHERE tingkat = ? AND substr(perkiraan, 1, 2) = ? "
                                               "ORDER BY perkiraan"),
                                {kodeTingkat(tingkat), kelasKe(kelas).prefix.left(2)});
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

QVector<AkunBagan> daftarKelas(const QSqlDatabase& db, int kelas)
{
    QVector<AkunBagan> hasil;
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT %1 FROM coa WHERE substr(perkiraan, 1, 2) = ? ORDER BY perkiraan")
                                    .arg(kKolom),
                                {kelasKe(kelas).prefix.left(2)});
    while (sql::lanjut(q))
        hasil.append(baca(q));
    return hasil;
}

std::optional<AkunBagan> bacaAkunBagan(const QSqlDatabase& db, const QString& perkiraan)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT %1 FROM coa WHERE perkiraan = ?").arg(kKolom), {perkiraan});
    if (!sql::lanjut(q))
        return std::nullopt;
    return baca(q);
}

QString simpanAkunBaru(Simpanan& simpanan, const IsianAkun& isian)
{
    // The chart of accounts sits in the journal menu, and answers to its right.
    simpanan.periksaHak({hak::jurnal});
    const QSqlDatabase& db = simpanan.db();
    if (isian.nomor.trimmed().isEmpty() || isian.nama.trimmed().isEmpty())
        throw GalatData(kBelumDiisi);
    panjang::periksa({{isian.nomor.trimmed(), panjangNomor}, {isian.nama, panjangNama}, {isian.link, panjangNomor}});
    periksaInduk(isian);
    const akun::Kelas& k = kelasKe(isian.kelas);
    const QString perkiraan = nomorLengkap(isian.kelas, isian.nomor);
    // Checked again here, under the lock: the warning when the box was left may be stale.
    if (nomorDipakai(db, perkiraan))
        throw GalatData(pesanNomorDipakai());
    const bool grup2 = isian.tingkat != Tingkat::Grup;
    const bool grup3 = isian.tingkat == Tingkat::Detail;
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, Link, grup, kode, kode2, sak, tingkat, grup2, grup3) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {perkiraan, isian.nama, isian.link.isEmpty() ? QVariant() : QVariant(isian.link), k.grup, k.kode,
                   k.kode2, namaKelas(db, isian.kelas), kodeTingkat(isian.tingkat),
                   grup2 ? isian.grup2 : QStringLiteral(""), grup3 ? isian.grup3 : QStringLiteral("")});
    return perkiraan;
}

void perbaruiAkun(Simpanan& simpanan, const IsianAkun& isian, const AkunBagan& dimuat)
{
    simpanan.periksaHak({hak::jurnal});
    const QSqlDatabase& db = simpanan.db();
    if (isian.nama.trimmed().isEmpty())
        throw GalatData(kBelumDiisi);
    panjang::periksa({{isian.nama, panjangNama}, {isian.link, panjangNomor}});
    periksaInduk(isian);
    periksaMasihSeperti(db, isian.nomor, dimuat);
    // A detail account that something posts to, or that holds lines or a balance, stays a detail
    // account: as a heading it would drop out of the statements and refuse every document that
    // posts to it. Read under the lock, as the deletion is.
    const std::optional<AkunBagan> tersimpan = bacaAkunBagan(db, isian.nomor);
    if (tersimpan && tingkatDari(tersimpan->tingkat) == Tingkat::Detail && isian.tingkat != Tingkat::Detail) {
        const QString alasan = alasanTidakJadiInduk(db, isian.nomor);
        if (!alasan.isEmpty())
            throw dokumen::Ditolak(alasan);
    }
    const akun::Kelas& k = kelasKe(isian.kelas);
    // The account the 'rl' link names stays marked as the current-year-profit account.
    const bool akunLaba = sql::satuNilai(db,
                                         QStringLiteral("SELECT 1 FROM penghubung WHERE kode = 'rl' AND perkiraan = ?"),
                                         {isian.nomor})
                              .has_value();
    QStringList set{QStringLiteral("deskripsi = ?"), QStringLiteral("grup = ?"), QStringLiteral("kode = ?"),
                    QStringLiteral("kode2 = ?"), QStringLiteral("sak = ?"), QStringLiteral("tingkat = ?")};
    QVariantList nilai{isian.nama, k.grup, k.kode, akunLaba ? akun::kode2LabaBerjalan() : k.kode2,
                       namaKelas(db, isian.kelas), kodeTingkat(isian.tingkat)};
    if (!isian.link.isEmpty()) {
        set << QStringLiteral("Link = ?");
        nilai << isian.link;
    }
    if (isian.tingkat != Tingkat::Grup) {
        set << QStringLiteral("grup2 = ?");
        nilai << isian.grup2;
    }
    if (isian.tingkat == Tingkat::Detail) {
        set << QStringLiteral("grup3 = ?");
        nilai << isian.grup3;
    }
    nilai << isian.nomor;
    if (sql::jumlahBerubah(db, QStringLiteral("UPDATE coa SET %1 WHERE perkiraan = ?").arg(set.join(QStringLiteral(", "))),
                           nilai) == 0)
        throw GalatData(QStringLiteral("Proses update data tidak berhasil!"));
}

namespace {

// What holds the account, as a refusal names it ("sudah dipakai di jurnal GL0226020001"): a
// journal line, a running total not 0, a link role, a bank, an item, a customer, a supplier or a
// job.
// Empty when nothing does.
QString pemakaiAkun(const QSqlDatabase& db, const QString& perkiraan)
{
    // The places that name an account, each with what the refusal says of the row it finds.
    // Table and column names come from this fixed list; the later folders' tables are looked up
    // only in a database that has them.
    static const struct {
        const char* tabel;
        const char* perintah;
        const char* sebutan;
    } tempat[] = {
        {"djurnal", "SELECT nomor FROM djurnal WHERE perkiraan = ? LIMIT 1", "sudah dipakai di jurnal %1"},
        {"coa",
         "SELECT saldo1 FROM coa WHERE perkiraan = ? AND (abs(debet1) >= 0.005 OR abs(kredit1) >= 0.005 "
         "OR abs(saldo1) >= 0.005)",
         "masih mempunyai saldo %1"},
        {"penghubung", "SELECT kode FROM penghubung WHERE perkiraan = ? LIMIT 1",
         "dipakai sebagai perkiraan penghubung \"%1\""},
        {"penghubung1", "SELECT kode FROM penghubung1 WHERE nomor = ? LIMIT 1",
         "dipakai sebagai perkiraan penghubung kasir \"%1\""},
        {"bank", "SELECT kode FROM bank WHERE perkiraan = ? COLLATE NOCASE LIMIT 1", "dipakai oleh bank %1"},
        {"barang",
         "SELECT kode FROM barang WHERE perkiraan_barang = ? OR perkiraan_pendapatan = ? OR perkiraan_hpp = ? LIMIT 1",
         "dipakai oleh barang %1"},
        {"pelanggan", "SELECT kode FROM pelanggan WHERE perkiraan = ? LIMIT 1", "dipakai oleh pelanggan %1"},
        {"pemasok", "SELECT kode FROM pemasok WHERE perkiraan = ? LIMIT 1", "dipakai oleh pemasok %1"},
        // A job not finished yet: its costing and its finish post to its work-in-progress account.
        {"job", "SELECT kode FROM job WHERE kdperkiraan = ? COLLATE NOCASE LIMIT 1", "dipakai oleh job %1"},
    };
    for (const auto& t : tempat) {
        if (!sql::adaTabel(db, QLatin1String(t.tabel)))
            continue;
        const QString perintah = QLatin1String(t.perintah);
        const QVariantList nomor(perintah.count(QLatin1Char('?')), perkiraan);
        const auto nilai = sql::satuNilai(db, perintah, nomor);
        if (!nilai)
            continue;
        const QString apa = QString::fromLatin1(t.tabel) == QLatin1String("coa") ? angka::standar(nilai->toDouble())
                                                                                : nilai->toString();
        return QString::fromLatin1(t.sebutan).arg(apa);
    }
    return {};
}

// "Perkiraan <nomor> tidak dapat <apa>, <pemakai> !", or empty when nothing holds the account.
QString alasanDitolak(const QSqlDatabase& db, const QString& perkiraan, const QString& apa)
{
    const QString pemakai = pemakaiAkun(db, perkiraan);
    return pemakai.isEmpty() ? QString() : QStringLiteral("Perkiraan %1 tidak dapat %2, %3 !").arg(perkiraan, apa, pemakai);
}

}  // namespace

QString alasanTidakDihapus(const QSqlDatabase& db, const QString& perkiraan)
{
    return alasanDitolak(db, perkiraan, QStringLiteral("dihapus"));
}

QString alasanTidakJadiInduk(const QSqlDatabase& db, const QString& perkiraan)
{
    return alasanDitolak(db, perkiraan, QStringLiteral("dijadikan perkiraan induk"));
}

void hapusAkun(Simpanan& simpanan, const QString& perkiraan)
{
    simpanan.periksaHak({hak::jurnal});
    // Read again under the lock: another user may have posted to it since the list was shown.
    const QString alasan = alasanTidakDihapus(simpanan.db(), perkiraan);
    if (!alasan.isEmpty())
        throw dokumen::Ditolak(alasan);
    simpanan.tentang(QStringLiteral("Perkiraan %1").arg(perkiraan));
    sql::jalankan(simpanan.db(), QStringLiteral("DELETE FROM coa WHERE perkiraan = ?"), {perkiraan});
}

}  // namespace selvantar::ledger
