/*
 * Answers each account list, search and single lookup with one shared query, which callers vary
 * only by a condition and its bound values. The shared part already restricts the result to detail
 * accounts and orders it by number, so none of the entry points can return a heading account.
 */
#include "ledger/daftar_akun.h"

#include <QSqlQuery>

#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// Ends in AND, so a condition must follow; one with a bare OR would need parentheses, or it would
// escape the detail restriction.
const QString kolom = QStringLiteral("SELECT perkiraan, deskripsi, grup, tingkat FROM coa WHERE tingkat = 'D' AND ");

QVector<Akun> baca(const QSqlDatabase& db, const QString& syarat, const QVariantList& nilai = {})
{
    QSqlQuery q = sql::jalankan(db, kolom + syarat + QStringLiteral(" ORDER BY perkiraan"), nilai);
    QVector<Akun> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return hasil;
}

// The class lists compare the class name as the database compares text, without regard to case.
QString syaratSaring(SaringAkun saring)
{
    switch (saring) {
    case SaringAkun::KecualiLaba: return QStringLiteral("kode2 <> 'd'");
    case SaringAkun::Aktiva: return QStringLiteral("grup = 'AKTIVA' COLLATE NOCASE");
    case SaringAkun::Hutang: return QStringLiteral("grup = 'HUTANG' COLLATE NOCASE");
    case SaringAkun::Modal: return QStringLiteral("grup = 'MODAL' COLLATE NOCASE");
    case SaringAkun::Pendapatan: return QStringLiteral("grup = 'PENDAPATAN' COLLATE NOCASE");
    case SaringAkun::Hpp: return QStringLiteral("grup = 'HPP' COLLATE NOCASE");
    case SaringAkun::Biaya: return QStringLiteral("grup = 'BIAYA' COLLATE NOCASE");
    case SaringAkun::BiayaHpp: return QStringLiteral("grup COLLATE NOCASE IN ('BIAYA', 'HPP')");
    case SaringAkun::PendapatanHpp: return QStringLiteral("grup COLLATE NOCASE IN ('PENDAPATAN', 'HPP')");
    }
    // Reached only by a value outside the enum: the condition is false for every row, so the list
    // comes back empty instead of unfiltered.
    return QStringLiteral("0");
}

}  // namespace

QVector<Akun> daftarAkun(const QSqlDatabase& db, SaringAkun saring) { return baca(db, syaratSaring(saring)); }

QString pesanAkunDiluarDaftar(const QString& perkiraan)
{
    return QStringLiteral("Perkiraan %1 tidak ada dalam daftar ini, silahkan pilih dari daftar.").arg(perkiraan);
}

QVector<Akun> cariAkun(const QSqlDatabase& db, CariAkun cara, const QString& teks)
{
    // The ESCAPE clause names the backslash as the mark that makes % and _ in the typed text
    // literal.
    const QString syarat = cara == CariAkun::Nomor ? QStringLiteral("perkiraan LIKE ? ESCAPE '\\'")
                                                   : QStringLiteral("deskripsi LIKE ? ESCAPE '\\'");
    return baca(db, syarat, {sql::polaMengandung(teks.trimmed())});
}

std::optional<Akun> akunDetail(const QSqlDatabase& db, const QString& perkiraan)
{
    const QVector<Akun> akun = baca(db, QStringLiteral("perkiraan = ?"), {perkiraan.trimmed()});
    // A heading account's number ends here as well, since the shared query filters it out.
    if (akun.isEmpty())
        return std::nullopt;
    return akun.first();
}

}  // namespace selvantar::ledger
