/*
 * Holds the fixed table of account classes and answers from it how a class behaves: whether it
 * belongs to profit and loss, and which way a debit or credit moves its balance. The class
 * questions go through one exact lookup by name, while the side by number looks at the account
 * number alone and never consults the table.
 */
#include "ledger/akun.h"

namespace selvantar::akun {

const QList<Kelas>& semuaKelas()
{
    static const QList<Kelas> kelas = {
        {QStringLiteral("AKTIVA"), QStringLiteral("01."), QStringLiteral("n"), QStringLiteral("1"), QStringLiteral("Aktiva"), true},
        {QStringLiteral("HUTANG"), QStringLiteral("02."), QStringLiteral("n"), QStringLiteral("1"), QStringLiteral("Hutang"), false},
        {QStringLiteral("MODAL"), QStringLiteral("03."), QStringLiteral("n"), QStringLiteral("1"), QStringLiteral("Modal"), false},
        {QStringLiteral("PENDAPATAN"), QStringLiteral("04."), QStringLiteral("r"), QStringLiteral("a"), QStringLiteral("Pendapatan"), false},
        {QStringLiteral("HPP"), QStringLiteral("05."), QStringLiteral("r"), QStringLiteral("b"), QStringLiteral("HPP"), true},
        {QStringLiteral("BIAYA"), QStringLiteral("06."), QStringLiteral("r"), QStringLiteral("c"), QStringLiteral("Biaya"), true},
    };
    return kelas;
}

const Kelas* kelasDari(const QString& grup)
{
    for (const Kelas& k : semuaKelas()) {
        // The pointer goes into the static table, so callers may keep it.
        if (k.grup == grup)  // QString == is case-sensitive, as the rule wants
            return &k;
    }
    return nullptr;
}

bool labaRugi(const QString& grup)
{
    const Kelas* k = kelasDari(grup);
    return k && k->kode == QLatin1String("r");
}

double geserSaldo(const QString& grup, double debet, double kredit)
{
    const Kelas* k = kelasDari(grup);
    if (!k)
        return 0.0;
    // A credit of 150 gives +150 on HUTANG but -150 on AKTIVA.
    return k->debetNormal ? debet - kredit : kredit - debet;
}

bool debetMenurutNomor(const QString& perkiraan)
{
    // "05.10" gives "05", a debit side; a number shorter than two characters matches none and
    // counts as credit side.
    const QString awal = perkiraan.left(2);
    return awal == QLatin1String("01") || awal == QLatin1String("05") || awal == QLatin1String("06");
}

}  // namespace selvantar::akun
