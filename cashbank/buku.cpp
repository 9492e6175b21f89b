/*
 * Turns one cash or bank entry into a header row plus one dkasbank row per counter-account, all
 * under one number. The entry is checked first, then the header's account is resolved, then the
 * number is drawn, and only then are rows inserted. Direction decides the number's prefix, the
 * tipe code and which of debet or kredit each insert fills; the book decides the header table.
 */
#include "cashbank/buku.h"

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"

namespace selvantar::kasbank {
namespace {

// The account the header names: the bank's, the one given, or the 'kas' link's.
AkunKas akunKepala(const Simpanan& s, const Entri& e)
{
    // Dereferences the optional bank unchecked, so periksa must have run on the entry first.
    if (e.buku == Buku::Bank)
        return {e.bank->perkiraan, e.bank->deskripsi};
    if (e.akunKas)
        return *e.akunKas;
    const ledger::Peran kas = ledger::peranWajib(s.db(), QStringLiteral("kas"));
    return {kas.perkiraan, kas.deskripsi};
}

void periksa(const Entri& e)
{
    if (e.baris.isEmpty() && !e.bolehTanpaBaris)
        throw GalatData(QStringLiteral("Tidak ada rincian transaksi yang disimpan!"));
    if (e.buku == Buku::Bank && (!e.bank || e.bank->kosong()))
        throw GalatData(QStringLiteral("Bank belum dipilih!"));
}

}  // namespace

QString prefix(Buku buku, Arah arah)
{
    if (buku == Buku::Kas)
        return arah == Arah::Masuk ? QStringLiteral("KM") : QStringLiteral("KK");
    return arah == Arah::Masuk ? QStringLiteral("BM") : QStringLiteral("BK");
}

QString tipe(Arah arah) { return arah == Arah::Masuk ? QStringLiteral("i") : QStringLiteral("o"); }

double jumlah(const Entri& e)
{
    double total = 0;
    for (const BarisBuku& b : e.baris)
        total += b.jumlah;
    return total;
}

QString tulisBuku(Simpanan& s, const Entri& e)
{
    // Must stay ahead of akunKepala, which relies on the bank being present; both precede
    // ambilNomor, so a refused entry has drawn no number.
    periksa(e);
    const AkunKas akun = akunKepala(s, e);
    // Takes the place of the first two characters on screen: a number shown as KM0524... saved as
    // a cash payment is requested as KK0524..., because mid(2) keeps only what follows the old
    // prefix.
    const QString awalan = prefix(e.buku, e.arah);
    // A number made now takes today's month, never the entry's date.
    const QString nomor = e.nomorDiLayar.isEmpty() ? s.ambilNomor(awalan, jam::hariIni())
                                                   : s.ambilNomor(awalan + e.nomorDiLayar.mid(2));
    const QString tanggal = e.tanggal.toString(Qt::ISODate);
    const bool masuk = e.arah == Arah::Masuk;
    // Only the side that carries the amount is written; the other keeps its default 0.
    const QString sisiKepala = masuk ? QStringLiteral("debet") : QStringLiteral("kredit");
    // Lines take the side opposite the header so the entry balances: a receipt with lines of 100
    // and 50 stores debet 150 in the header and kredit 100 and 50 below it.
    const QString sisiBaris = masuk ? QStringLiteral("kredit") : QStringLiteral("debet");

    if (e.buku == Buku::Kas) {
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO hkasbank (nomor, tanggal, no_ref, keterangan, %1, tipe, perkiraan, "
                                     "deskripsi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(sisiKepala),
                      {nomor, tanggal, e.noRef, e.keterangan, jumlah(e), tipe(e.arah), akun.perkiraan, akun.deskripsi});
    } else {
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO hbank (nomor, tanggal, no_ref, keterangan, %1, tipe, kode_bank, "
                                     "nama_bank, perkiraan, deskripsi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(sisiKepala),
                      {nomor, tanggal, e.noRef, e.keterangan, jumlah(e), tipe(e.arah), e.bank->kode, e.bank->nama,
                       akun.perkiraan, akun.deskripsi});
    }
    // Both books share this table, and nomor ties a line to its header; an allowed empty entry
    // simply skips the loop.
    for (const BarisBuku& b : e.baris)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO dkasbank (nomor, tanggal, perkiraan, deskripsi, %1) "
                                     "VALUES (?, ?, ?, ?, ?)")
                          .arg(sisiBaris),
                      {nomor, tanggal, b.perkiraan, b.deskripsi, b.jumlah});
    return nomor;
}

}  // namespace selvantar::kasbank
