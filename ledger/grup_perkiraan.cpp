/*
 * Reads and rewrites the display names of the account classes as plain lists. Position alone ties
 * a name to its class, so callers must hand names back in the order they were read. The save tests
 * the right and the whole list before its first write, then carries each name into three tables.
 */
#include "ledger/grup_perkiraan.h"

#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/akun.h"

namespace selvantar::ledger {

QStringList bacaNamaGrup(const QSqlDatabase& db)
{
    QStringList hasil;
    for (const akun::Kelas& k : akun::semuaKelas()) {
        // With duplicate rows the one with the lowest rowid wins. A missing row still adds an
        // entry, so later names keep their positions.
        hasil << sql::satuNilai(db, QStringLiteral("SELECT sak FROM psak WHERE grup = ? ORDER BY rowid LIMIT 1"),
                                {k.grup})
                     .value_or(QVariant())
                     .toString();
    }
    return hasil;
}

void simpanNamaGrup(Simpanan& simpanan, const QStringList& nama)
{
    // The account groups sit in the journal menu, and answer to its right.
    simpanan.periksaHak({hak::jurnal});
    const QList<akun::Kelas>& kelas = akun::semuaKelas();
    if (nama.size() != kelas.size())
        throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
    for (const QString& n : nama) {
        if (n.trimmed().isEmpty())
            throw GalatData(QStringLiteral("Masih ada data yang belum diisi!"));
    }
    const QSqlDatabase& db = simpanan.db();
    for (qsizetype i = 0; i < kelas.size(); ++i) {
        // Name first, class second: every statement below binds its placeholders in this order.
        const QVariantList nilai{nama[i], kelas[i].grup};
        // A class whose row went missing gets it back rather than losing its name.
        if (sql::jumlahBerubah(db, QStringLiteral("UPDATE psak SET sak = ? WHERE grup = ?"), nilai) == 0)
            sql::jalankan(db, QStringLiteral("INSERT INTO psak (sak, grup) VALUES (?, ?)"), nilai);
        sql::jalankan(db, QStringLiteral("UPDATE coa SET sak = ? WHERE grup = ?"), nilai);
        sql::jalankan(db, QStringLiteral("UPDATE coakelompok SET sak = ? WHERE kelompok = ?"), nilai);
    }
}

}  // namespace selvantar::ledger
