/*
 * Fills a company database with the starting rows of one business type and reads the list of those
 * types. A new company goes through buatDariTemplate, which hands a fresh copy of the template to
 * a callback; that callback opens the copy, runs isiTemplate on it and closes it again.
 * isiTemplate works from one table of pairs, whose order decides both the deleting and the
 * inserting, so a change to that order changes what the file accepts. The template rows sit in the
 * same database as the live tables, which is why the copy needs no second connection.
 */
#include "core/database_baru.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>

#include "core/database.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::database_baru {
namespace {

// The five pairs of the template fill, in the order they are filled. Names come from this list
// only.
struct PasanganTemplate {
    const char* tabel;
    const char* tabelTemplate;
    // Used both as the target list and as the SELECT list, so the names must exist in both tables.
    const char* kolom;  // copied
    const char* nol;    // set to 0 (null when none)
    const char* urut;
    // The rows name accounts of the chart: a new chart empties them even without rows of its own.
    bool menamaiPerkiraan = false;
};

// The chart must stay the first entry: the link tables after it name its accounts, and isiTemplate
// recognises a new chart by comparing with entry 0.
constexpr PasanganTemplate pasanganTemplate[] = {
    {"coa", "coa_template", "perkiraan, deskripsi, tingkat, grup, grup2, grup3, saldo, kode, kode2, tahun, Link, sak",
     "debet, kredit, saldo1, saldo2, saldo3, debet1, kredit1, debet2, kredit2, debet3, kredit3, "
     "b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11, b12",
     "perkiraan"},
    {"penghubung", "penghubung_template", "kode, perkiraan, deskripsi", nullptr, "kode", true},
    {"penghubung1", "penghubung1_template", "kode, nomor, deskripsi", nullptr, "kode", true},
    {"TBL_DEPT", "TBL_DEPT_template", "CODE_DEPT, CODE_GROUP, NAMA_DEPT, JUMLAH_BARANG", nullptr, "CODE_DEPT"},
    {"TBL_GROUP", "TBL_GROUP_template", "KD_GROUP, NM_GROUP, JUMLAH_DEPT, JUMLAH_BARANG", nullptr, "KD_GROUP"},
};

}  // namespace

void isiTemplate(const QSqlDatabase& db, const QString& kodecoa)
{
    // Deletes and inserts stand or fall together: an error halfway must not leave tables emptied
    // but not refilled.
    dalamTransaksi(db, [&] {
        std::vector<const PasanganTemplate*> diisi;
        for (const PasanganTemplate& p : pasanganTemplate) {
            const auto ada = sql::satuNilai(
                db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kodecoa = ?").arg(QLatin1String(p.tabelTemplate)),
                {kodecoa});
            // Entries are added in the order of the list, so if the chart has rows it is at the
            // front; the test for a new chart relies on this.
            if (ada && ada->toInt() > 0)
                diisi.push_back(&p);
        }
        // Emptied last to first: the file refuses to delete an account a link account still names.
        const bool baganBaru = !diisi.empty() && diisi.front() == &pasanganTemplate[0];
        // With template rows only for coa and TBL_DEPT, this empties TBL_DEPT, penghubung1,
        // penghubung and then coa, and leaves TBL_GROUP alone.
        for (auto it = std::rbegin(pasanganTemplate); it != std::rend(pasanganTemplate); ++it)
            if (std::find(diisi.begin(), diisi.end(), &*it) != diisi.end() || (baganBaru && it->menamaiPerkiraan))
                sql::jalankan(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(it->tabel)));
        for (const PasanganTemplate* pasangan : diisi) {
            const PasanganTemplate& p = *pasangan;
            const QString tabel = QString::fromLatin1(p.tabel);
            const QString tabelTemplate = QString::fromLatin1(p.tabelTemplate);
            const QString kolom = QString::fromLatin1(p.kolom);
            QString kolomTujuan = kolom;
            QString nilai = kolom;
            if (p.nol) {
                const QStringList nol = QString::fromLatin1(p.nol).split(QStringLiteral(", "));
                kolomTujuan += QStringLiteral(", ") + nol.join(QStringLiteral(", "));
                // One literal 0 per name in `nol`, so the value list stays as long as the target
                // list: two names add ", 0, 0".
                nilai += QStringLiteral(", ") + QStringList(nol.size(), QStringLiteral("0")).join(QStringLiteral(", "));
            }
            // Table and column names cannot be bound, so they are put into the text from the fixed
            // list; the business type is bound. Inserting in list order puts the accounts in place
            // before the links that name them.
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE kodecoa = ? ORDER BY %5")
                              .arg(tabel, kolomTujuan, nilai, tabelTemplate, QString::fromLatin1(p.urut)),
                          {kodecoa});
        }
    });
}

void buatDariTemplate(const QString& pathTemplate, const QString& tujuan, const QString& kodecoa,
                      const berkas_database::Kemajuan& kemajuan)
{
    if (!QFileInfo(pathTemplate).isFile())
        throw GalatDatabase(QStringLiteral("Database template tidak ditemukan: %1").arg(pathTemplate));
    // Checked before any copying, since the finished copy takes the target's name and would
    // replace the template itself.
    if (berkas_database::fileSama(pathTemplate, tujuan))
        throw GalatDatabase(QStringLiteral("File tujuan sama dengan database template."));
    // The template is the program's; the new file is the shop's, as private as its umask asks.
    // The fill runs only on the fresh copy, on a connection of its own.
    berkas_database::salinLaluSiapkan(pathTemplate, tujuan, kemajuan, [&](const QString& sementara) {
        const QString nama = QStringLiteral("database_baru");
        // Set up before the opening, so the connection is closed on every way out, including a
        // refused file or a fill that throws.
        const auto tutupNanti = qScopeGuard([&] { database::tutup(nama); });
        if (const auto alasan = database::bukaFile(sementara, nama))
            throw GalatDatabase(*alasan);
        // `false` keeps Qt from opening the connection by itself; bukaFile has already done so.
        // The handle is a temporary that ends with this statement, before the guard closes the
        // connection.
        isiTemplate(QSqlDatabase::database(nama, false), kodecoa);
    });
}

QList<JenisUsaha> daftarJenisUsaha(const QSqlDatabase& db)
{
    QList<JenisUsaha> hasil;
    // The values fill JenisUsaha by position, so the column order here must follow the order of
    // its fields, as in jenisUsaha below.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT kode, file, jenis, id, keterangan FROM jenisusaha ORDER BY kode"));
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()});
    return hasil;
}

std::optional<JenisUsaha> jenisUsaha(const QSqlDatabase& db, const QString& kode)
{
    // Should several rows carry the code, the one with the lowest rowid is taken, so the answer
    // stays the same from call to call.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, file, jenis, id, keterangan FROM jenisusaha WHERE kode = ? ORDER BY rowid LIMIT 1"),
        {kode});
    if (!sql::lanjut(q))
        return std::nullopt;
    return JenisUsaha{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toString()};
}

}  // namespace selvantar::database_baru
