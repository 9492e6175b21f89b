/*
 * Checks how a document's money is paid and turns it into journal lines. periksa tests the chosen
 * way against the amount and throws when they do not fit. Inside the save, tulisUang appends the
 * lines: cash and bank come from barisUang, a giro from the document's own callback. barisUang
 * tests the bank and the giro again, so it does not lean on periksa having run.
 */
#include "cashbank/uang.h"

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/penghubung.h"

namespace selvantar::uang {

QString teksCara(CaraBayar cara)
{
    switch (cara) {
    case CaraBayar::Bank:
        return QStringLiteral("Bank");
    case CaraBayar::BG:
        return QStringLiteral("BG");
    case CaraBayar::Kas:
    case CaraBayar::BelumDipilih:
        break;
    }
    return QStringLiteral("Kas");
}

void periksa(const Uang& u, double jumlah, GiroDialog giroDialog)
{
    dokumen::periksaCaraBayar(jumlah, u.caraBayar != CaraBayar::BelumDipilih);
    // An amount that counts as zero ends the check, so a leftover "BG" without its giro is not
    // refused.
    if (angka::nol(jumlah))
        return;
    // A bank needs both a code and an account here; blanks count as missing.
    if (u.caraBayar == CaraBayar::Bank &&
        (!u.bank || u.bank->kode.trimmed().isEmpty() || u.bank->perkiraan.trimmed().isEmpty()))
        throw GalatData(dokumen::pesanPilihCaraBayar());
    if (u.caraBayar != CaraBayar::BG)
        return;
    // An empty message means the giro passes. HarusSama hands over the optional itself, so
    // periksaSimpan also gets the case without a giro.
    const QString pesan = giroDialog == GiroDialog::HarusSama ? giro::periksaSimpan(u.giro, jumlah)
                          : u.giro                          ? giro::periksa(*u.giro, jumlah)
                                                            : giro::pesanDataKurang();
    if (!pesan.isEmpty())
        throw GalatData(pesan);
}

QList<ledger::BarisJurnal> barisUang(const QSqlDatabase& db, kasbank::Arah arah, const Uang& u, double jumlah)
{
    const bool masuk = arah == kasbank::Arah::Masuk;
    if (u.caraBayar == CaraBayar::BG) {
        if (!u.giro)
            throw GalatData(giro::pesanDataKurang());
        // Checked again against the amount as it is now; the rest is that amount less the value.
        return giro::barisJurnal(db, masuk ? giro::Jenis::Masuk : giro::Jenis::Keluar, *u.giro, jumlah);
    }
    kasbank::AkunKas akun;
    if (u.caraBayar == CaraBayar::Bank) {
        if (!u.bank || u.bank->kode.trimmed().isEmpty() || u.bank->perkiraan.trimmed().isEmpty())
            throw GalatData(QStringLiteral("Bank belum dipilih."));
        const bank::Databank b = bank::kini(db, *u.bank);
        akun = {b.perkiraan, b.deskripsi};
    } else {
        const auto kas = ledger::bacaPeran(db, QStringLiteral("kas"));
        if (!kas || kas->perkiraan.trimmed().isEmpty())
            throw GalatData(QStringLiteral("Perkiraan penghubung kas belum diisi."));
        akun = {kas->perkiraan, kas->deskripsi};
    }
    // One side carries the amount: 250000 with Masuk gives debit 250000 and credit 0, with Keluar
    // the reverse.
    return {{akun.perkiraan, akun.deskripsi, masuk ? jumlah : 0.0, masuk ? 0.0 : jumlah}};
}

QString tulisUang(Simpanan& s, QList<ledger::BarisJurnal>& baris, kasbank::Arah arah, const Uang& u, double jumlah,
                  const CatatGiro& catatGiro)
{
    if (u.caraBayar != CaraBayar::BG) {
        baris << barisUang(s.db(), arah, u, jumlah);
        return {};
    }
    if (!u.giro)
        throw GalatData(giro::pesanDataKurang());
    // The callback's result already holds the giro's lines, so barisUang is not called as well;
    // that would book the money twice.
    const giro::GiroTercatat g = catatGiro(s, *u.giro, jumlah);
    baris << g.baris;
    return g.nomor;
}

}  // namespace selvantar::uang
