/*
 * Turns an unused down payment into an open item and a matching journal. The item is written
 * first, then the journal, both through the caller's Simpanan, and both numbers are returned.
 */
#include "receivables/kredit_uang_muka.h"

#include "core/simpan.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/mitra.h"

namespace selvantar::kredit_uang_muka {

Tercatat catat(Simpanan& s, pos_terbuka::Sisi sisi, const Kredit& k)
{
    const bool pelanggan = sisi == pos_terbuka::Sisi::Piutang;
    pos_terbuka::Dokumen d;
    d.tanggal = k.tanggal;
    d.jatuhTempo = k.jatuhTempo;
    d.kodeMitra = k.kodeMitra;
    d.namaMitra = k.namaMitra;
    d.noRef = k.noRefItem;
    d.keterangan = k.keterangan;
    d.sales = k.sales;
    // Only the item is negative: a credit of 250 is stored with amount and balance -250, while the
    // journal posts 250. With `nomor` left empty, the item's number takes today's month, whatever
    // `tanggal` says.
    d.jumlah = -k.jumlah;
    Tercatat t;
    t.nomorItem = pos_terbuka::tulisDokumen(s, sisi, d);

    const ledger::Peran uangMuka = ledger::peranWajib(s.db(), pelanggan ? QStringLiteral("umj") : QStringLiteral("umb"));
    const mitra::AkunMitra mitra =
        mitra::akun(s.db(), pelanggan ? mitra::Jenis::Pelanggan : mitra::Jenis::Pemasok, k.kodeMitra);
    // The last two values are debit and credit: 250 and 0 here for a customer, 0 and 250 for a
    // supplier; `keMitra` mirrors them, so the journal balances.
    const ledger::BarisJurnal dariUangMuka{uangMuka.perkiraan, uangMuka.deskripsi, pelanggan ? k.jumlah : 0.0,
                                           pelanggan ? 0.0 : k.jumlah};
    const ledger::BarisJurnal keMitra{mitra.perkiraan, mitra.deskripsi, pelanggan ? 0.0 : k.jumlah,
                                      pelanggan ? k.jumlah : 0.0};
    ledger::Jurnal j;
    j.tanggal = k.tanggal;
    j.noRef = k.noRefJurnal;
    j.keterangan = k.keterangan;
    j.jumlah = k.jumlah;
    // The debit line comes first for either side.
    j.baris = pelanggan ? QList<ledger::BarisJurnal>{dariUangMuka, keMitra} : QList<ledger::BarisJurnal>{keMitra, dariUangMuka};
    t.nomorJurnal = ledger::tulisJurnal(s, j);
    return t;
}

QString keterangan(const QString& nomorOrder) { return QStringLiteral("Sisa uang muka order %1").arg(nomorOrder); }

}  // namespace selvantar::kredit_uang_muka
