#include "ledger/konsolidasi.h"

#include <optional>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// A path left empty names no target.
const QString& tujuanDiisi(const QString& path)
{
    if (path.trimmed().isEmpty())
        throw GalatData(pesanTujuanTidakDitemukan());
    return path;
}

struct AkunTujuan {
    QString perkiraan;
    QString deskripsi;
};

std::optional<AkunTujuan> cariAkunTujuan(const QSqlDatabase& tujuan, const QString& link)
{
    QSqlQuery q = sql::jalankan(tujuan,
                                QStringLiteral("SELECT perkiraan, deskripsi FROM coa WHERE perkiraan = ? "
                                               "ORDER BY rowid LIMIT 1"),
                                {link});
    if (!sql::lanjut(q))
        return std::nullopt;
    return AkunTujuan{q.value(0).toString(), q.value(1).toString()};
}

QString pesanTidakDitemukan(const QString& deskripsi)
{
    return QStringLiteral("Perkiraan tujuan untuk perkiraan ") + deskripsi + QStringLiteral(" tidak ditemukan !");
}

QList<AkunKonsolidasi> akunAtauGagal(const QSqlDatabase& sumber)
{
    QList<AkunKonsolidasi> akun = akunKonsolidasi(sumber);
    if (akun.isEmpty())
        throw GalatData(QStringLiteral("Link perkiraan tujuan belum diisi !"));
    return akun;
}

}  // namespace

QString pesanTujuanTidakDitemukan() { return QStringLiteral("Database tujuan tidak ditemukan !"); }

// The file in use is never a target: its own save lock would stand in the way, and a month's
// movement sent into itself would count twice.
DatabaseTujuan::DatabaseTujuan(const QSqlDatabase& sumber, const QString& path)
try : database::FileLain(sumber, tujuanDiisi(path)) {
} catch (const GalatData&) {
    throw GalatData(pesanTujuanTidakDitemukan());
}

void hitungMutasi(Simpanan& simpanan, int bulan, int tahun)
{
    simpanan.periksaHak({hak::rekonsiliasi});
    const QDate awal(tahun, bulan, 1);
    if (!awal.isValid())
        throw GalatData(QStringLiteral("Periode tidak valid !"));
    const QVariantList rentang{awal.toString(Qt::ISODate), awal.addMonths(1).toString(Qt::ISODate)};
    sql::jalankan(simpanan.db(),
                  QStringLiteral("UPDATE coa SET "
                                 "debet2 = (SELECT TOTAL(d.debet) FROM djurnal d WHERE d.perkiraan = coa.perkiraan "
                                 "          AND d.tanggal >= ? AND d.tanggal < ?), "
                                 "kredit2 = (SELECT TOTAL(d.kredit) FROM djurnal d WHERE d.perkiraan = coa.perkiraan "
                                 "          AND d.tanggal >= ? AND d.tanggal < ?) "
                                 "WHERE tingkat = 'D'"),
                  rentang + rentang);
    // Class names compare exactly, as the posting rule compares them.
    sql::jalankan(simpanan.db(),
                  QStringLiteral("UPDATE coa SET saldo2 = CASE "
                                 "WHEN grup IN ('AKTIVA', 'HPP', 'BIAYA') THEN debet2 - kredit2 "
                                 "ELSE kredit2 - debet2 END "
                                 "WHERE tingkat = 'D' AND grup IN ('AKTIVA', 'HPP', 'BIAYA', 'HUTANG', 'MODAL', "
                                 "'PENDAPATAN')"));
}

QList<AkunKonsolidasi> akunKonsolidasi(const QSqlDatabase& sumber)
{
    QList<AkunKonsolidasi> hasil;
    QSqlQuery q = sql::jalankan(sumber,
                                QStringLiteral("SELECT perkiraan, deskripsi, Link, debet2, kredit2, saldo2 FROM coa "
                                               "WHERE TRIM(IFNULL(Link, '')) <> '' ORDER BY rowid"));
    while (sql::lanjut(q)) {
        AkunKonsolidasi a{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble()};
        if (!angka::sama(a.saldo2, 0.0))
            hasil << a;
    }
    return hasil;
}

void cekLink(const QSqlDatabase& sumber, const QSqlDatabase& tujuan)
{
    for (const AkunKonsolidasi& a : akunAtauGagal(sumber)) {
        if (!cariAkunTujuan(tujuan, a.link))
            throw GalatData(pesanTidakDitemukan(a.deskripsi.toUpper()));
    }
}

QString konsolidasi(const QSqlDatabase& sumber, const QString& userId, const QSqlDatabase& tujuan,
                    const QDate& tanggal, const QString& keterangan)
{
    if (keterangan.trimmed().isEmpty() || !tanggal.isValid())
        throw GalatData(QStringLiteral("Keterangan dan tanggal harus diisi!"));
    akunAtauGagal(sumber);

    Simpanan simpanSumber(sumber, userId);
    // The user is known in this file only (the target's user ids are its own people): the window's
    // right is asked here, before the target is taken.
    simpanSumber.periksaHak({hak::rekonsiliasi});
    Simpanan simpanTujuan(tujuan, userId);

    // Read again under the lock, and every counterpart found before the first write.
    const QList<AkunKonsolidasi> akun = akunAtauGagal(sumber);
    QList<AkunTujuan> pasangan;
    for (const AkunKonsolidasi& a : akun) {
        const auto t = cariAkunTujuan(tujuan, a.link);
        if (!t)
            throw GalatData(pesanTidakDitemukan(a.deskripsi));
        pasangan << *t;
    }

    const QString nomor = simpanSumber.ambilNomor(QStringLiteral("GL"), jam::hariIni());
    // The number comes from the source's counter; the target's own journals may carry it already,
    // and two journals under one number there would be one for every later edit and report. The
    // refusal leaves the counter where it was, so the same user would draw the same number again:
    // the user is told so, and that another user's numbers differ.
    if (nomor::dipakai(tujuan, nomor))
        throw GalatData(QStringLiteral("Nomor %1 sudah dipakai di database tujuan.\nKonsolidasi tidak disimpan.\n"
                                       "Nomor ini diambil dari nomor urut jurnal (GL) user %2 di database ini, "
                                       "sehingga user %2 akan mendapat nomor yang sama setiap kali mencoba lagi. "
                                       "Lakukan konsolidasi ini dengan login sebagai user lain.")
                            .arg(nomor, userId.trimmed()));
    const QString hari = tanggal.toString(Qt::ISODate);
    sql::jalankan(tujuan,
                  QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, kode, Status) "
                                 "VALUES (?, ?, 'Konsolidasi', ?, '', 'ko')"),
                  {nomor, hari, sql::teksIsi(keterangan)});
    simpanTujuan.catatJurnal(nomor);
    for (qsizetype i = 0; i < akun.size(); ++i) {
        const AkunKonsolidasi& a = akun[i];
        const AkunTujuan& t = pasangan[i];
        // Gross: the month's debits and its credits each as a line of their own.
        if (!angka::sama(a.debet2, 0.0))
            sql::jalankan(tujuan,
                          QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, valid) "
                                         "VALUES (?, ?, ?, ?, ?, 'Belum')"),
                          {nomor, hari, t.perkiraan, sql::teksIsi(t.deskripsi), a.debet2});
        if (!angka::sama(a.kredit2, 0.0))
            sql::jalankan(tujuan,
                          QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, kredit, valid) "
                                         "VALUES (?, ?, ?, ?, ?, 'Belum')"),
                          {nomor, hari, t.perkiraan, sql::teksIsi(t.deskripsi), a.kredit2});
    }
    // The target first: if it fails, the source's counter goes back with it.
    simpanTujuan.selesai();
    simpanSumber.selesai();
    return nomor;
}

}  // namespace selvantar::ledger
