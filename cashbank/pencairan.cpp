/*
 * Turns an uncleared giro into a cleared one and posts its value to the ledger and to the cash or
 * bank book. Received and issued giros take the same path: check the right, change the state, read
 * the row back, write the journal, then the book entry. The state changes before anything is
 * posted, so an exception in a later step relies on the caller's save being abandoned as a whole.
 */
#include "cashbank/pencairan.h"

#include <QSqlQuery>

#include "cashbank/buku.h"
#include "cashbank/giro.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"

namespace selvantar::giro {
namespace {

// The giro as stored now.
struct GiroTersimpan {
    QString noBg;
    double jumlah = 0;
    bank::Databank bank;  // issued: the bank account it is drawn on
};

// Moves the giro to its cleared state, which refuses one that is gone or no longer uncleared,
// then reads what the clearing posts from the row itself.
GiroTersimpan cairkanDanBaca(Simpanan& s, Jenis jenis, const QString& nomor, const QDate& tanggal)
{
    // Must come first: a giro that was already cleared is refused here, before a second journal or
    // book entry can be written.
    cairkan(s, jenis, nomor, tanggal);
    QSqlQuery q = sql::jalankan(
        s.db(), QStringLiteral("SELECT no_bg, jumlah, Bank, nama_bank, perkiraan, deskripsi FROM bg WHERE nomor = ?"),
        {nomor});
    sql::lanjut(q);  // there: it was changed just now
    GiroTersimpan g;
    g.noBg = q.value(0).toString();
    g.jumlah = q.value(1).toDouble();
    // The third field is the bank's account number, left empty because the query takes none from
    // the giro row.
    g.bank = {q.value(2).toString(), q.value(3).toString(), QString(), q.value(4).toString(), q.value(5).toString()};
    return g;
}

}  // namespace

QString pesanBankGiroKosong() { return QStringLiteral(" Isi (pilih) dulu nama Bank rekening giro nya "); }

HasilPencairan cairkanMasuk(Simpanan& s, const PencairanMasuk& p)
{
    s.periksaHak({hak::daftarGiro});
    const GiroTersimpan g = cairkanDanBaca(s, Jenis::Masuk, p.nomor, p.tanggal);
    // With a giro of 1,000,000 and a fee of 5,000, n is 995,000: the journal debits 995,000 and
    // 5,000 and credits 1,000,000.
    const double n = jumlahDicairkan(g.jumlah, p.biaya);
    const ledger::Peran bg = ledger::peranWajib(s.db(), QStringLiteral("bg"));
    // One account serves both the journal's debit and the cash entry, so the two agree. The 'kas'
    // link is looked up only without a bank; a clearing into a bank does not depend on it.
    const kasbank::AkunKas tujuan = [&]() -> kasbank::AkunKas {
        if (p.bank)
            return {p.bank->perkiraan, p.bank->deskripsi};
        const ledger::Peran kas = ledger::peranWajib(s.db(), QStringLiteral("kas"));
        return {kas.perkiraan, kas.deskripsi};
    }();

    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.noRef = p.nomor;
    j.keterangan = QStringLiteral("Pencairan BG : ") + g.noBg;
    j.jumlah = n;
    j.baris.append({tujuan.perkiraan, tujuan.deskripsi, n, 0});
    // Without a fee the 'ag' link is not needed and the journal has two lines.
    if (!angka::sama(p.biaya, 0)) {
        const ledger::Peran ag = ledger::peranWajib(s.db(), QStringLiteral("ag"));
        j.baris.append({ag.perkiraan, ag.deskripsi, p.biaya, 0});
    }
    j.baris.append({bg.perkiraan, bg.deskripsi, 0, n + p.biaya});

    HasilPencairan h;
    h.jumlah = n;
    h.nomorJurnal = ledger::tulisJurnal(s, j);

    kasbank::Entri e;
    e.buku = p.bank ? kasbank::Buku::Bank : kasbank::Buku::Kas;
    e.arah = kasbank::Arah::Masuk;
    e.tanggal = p.tanggal;
    e.noRef = p.nomor;
    // The bank entry names the bank instead of the giro.
    e.keterangan = p.bank ? QStringLiteral("Pencairan BG") : j.keterangan;
    e.bank = p.bank;
    if (!p.bank)
        e.akunKas = tujuan;
    // The book records only the money that arrived, so its line is n; the fee appears in the
    // journal alone.
    e.baris = {{bg.perkiraan, bg.deskripsi, n}};
    h.nomorBuku = kasbank::tulisBuku(s, e);
    return h;
}

HasilPencairan cairkanKeluar(Simpanan& s, const QString& nomor, const QDate& tanggal)
{
    s.periksaHak({hak::daftarGiro});
    const GiroTersimpan g = cairkanDanBaca(s, Jenis::Keluar, nomor, tanggal);
    // The giro's state has already changed here, so this refusal also counts on the save being
    // dropped.
    if (g.bank.perkiraan.isEmpty())
        throw GalatData(pesanBankGiroKosong());
    const ledger::Peran hg = ledger::peranWajib(s.db(), QStringLiteral("hg"));

    ledger::Jurnal j;
    j.tanggal = tanggal;
    j.noRef = nomor;
    j.keterangan = QStringLiteral("Pencairan BG Keluar: ") + g.noBg;
    j.jumlah = g.jumlah;
    j.baris = {{hg.perkiraan, hg.deskripsi, g.jumlah, 0}, {g.bank.perkiraan, g.bank.deskripsi, 0, g.jumlah}};

    HasilPencairan h;
    h.jumlah = g.jumlah;
    h.nomorJurnal = ledger::tulisJurnal(s, j);

    kasbank::Entri e;
    e.buku = kasbank::Buku::Bank;
    e.arah = kasbank::Arah::Keluar;
    e.tanggal = tanggal;
    e.noRef = nomor;
    e.keterangan = QStringLiteral("Pencairan BG");
    e.bank = g.bank;
    // The amount stays positive; `arah` says that it leaves the bank.
    e.baris = {{hg.perkiraan, hg.deskripsi, g.jumlah}};
    h.nomorBuku = kasbank::tulisBuku(s, e);
    return h;
}

}  // namespace selvantar::giro
