/*
 * Saves a hand-entered receivable or payable with its bookings, and reads, computes and stores
 * instalment terms. The side settles the direction throughout: a receivable sends money out, a
 * payable brings it in. The save first resolves the partner, the money accounts and the job, then
 * writes the open item, whose number the money entry and the job cost carry. A typed term goes
 * through bacaJangka before ubahJangka stores it with the amount that follows. Both saving
 * functions work inside the caller's Simpanan and leave selesai to the caller.
 */
#include "receivables/transaksi_manual.h"

#include <cmath>
#include <QVariant>

#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/job.h"

namespace selvantar::transaksi_manual {
namespace {

// The partner in use from now on (it can no longer be deleted). Names come from this fixed list.
void tandaiMitra(Simpanan& s, Sisi sisi, const QString& kode)
{
    const QString perintah = sisi == Sisi::Piutang ? QStringLiteral("UPDATE pelanggan SET Status = 'p' WHERE kode = ?")
                                                   : QStringLiteral("UPDATE pemasok SET Status = 'p' WHERE kode = ?");
    // The update doubles as the existence check: no changed row means no partner has this code.
    // SQLite counts a matched row even when its value stays the same, so a partner already at 'p'
    // passes.
    if (kode.trimmed().isEmpty() || sql::jumlahBerubah(s.db(), perintah, {kode.trimmed()}) == 0)
        throw GalatData(pesanGagal());
}

}  // namespace

double jumlah(const Transaksi& t)
{
    double total = 0;
    for (const Baris& b : t.baris)
        total += b.jumlah;
    return total;
}

kasbank::Arah arahUang(Sisi sisi) { return sisi == Sisi::Piutang ? kasbank::Arah::Keluar : kasbank::Arah::Masuk; }

QString pesanGagal() { return QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!"); }

Hasil simpan(Simpanan& s, Sisi sisi, const Transaksi& t)
{
    s.periksaHak({pos_terbuka::hakTransaksi(sisi)});
    const QSqlDatabase& db = s.db();
    const kasbank::Arah arah = arahUang(sisi);
    const bool keluar = arah == kasbank::Arah::Keluar;
    const double total = jumlah(t);

    // Everything is checked before anything is written.
    tandaiMitra(s, sisi, t.kodeMitra);
    const kasbank::AkunKas mitra = pelunasan::akunMitra(db, sisi, t.kodeMitra);
    QList<ledger::BarisJurnal> baris = pelunasan::barisUang(db, arah, t, total);
    if (t.kodeJob)
        job::periksa(db, *t.kodeJob);

    pos_terbuka::Dokumen d;
    d.nomor = t.nomorDiLayar;
    d.tanggal = t.tanggal;
    d.jatuhTempo = t.jatuhTempo;
    d.tglTagih = t.jatuhTempo;
    d.kodeMitra = t.kodeMitra;
    d.namaMitra = t.namaMitra;
    d.noRef = t.noRef;
    d.keterangan = t.keterangan;
    d.jumlah = total;
    if (sisi == Sisi::Piutang) {
        // One instalment of the whole amount.
        d.angs = 1;
        d.angsKe = 1;
        d.nilaiPot = total;
    }
    // The page has one reference for the whole transaction, so each document line repeats it.
    for (const Baris& b : t.baris)
        d.baris.append({t.noRef, b.keterangan, b.jumlah});
    Hasil hasil;
    // This has to come before the money entry and the job cost, because both take the number
    // returned here.
    hasil.nomor = pos_terbuka::tulisDokumen(s, sisi, d);

    ledger::Jurnal j;
    j.tanggal = t.tanggal;
    j.kode = pelunasan::kodeJurnal(sisi);
    j.noRef = t.noRef;
    j.keterangan = t.keterangan;
    j.jumlah = total;
    // The partner's account line by line: debited for a receivable (before the money), credited
    // for a payable (after it).
    QList<ledger::BarisJurnal> barisMitra;
    for (const Baris& b : t.baris)
        barisMitra.append({mitra.perkiraan, mitra.deskripsi, keluar ? b.jumlah : 0.0, keluar ? 0.0 : b.jumlah});
    // Receivable lines of 100 and 250 give debits of 100 and 250 followed by the money rows for
    // 350. For a payable the money rows for 350 come first, then credits of 100 and 250.
    j.baris = keluar ? barisMitra + baris : baris + barisMitra;
    hasil.nomorJurnal = ledger::tulisJurnal(s, j);

    // Runs after the document and the journal, since it is handed the document number and a hasil
    // that already holds the journal number.
    pelunasan::catatUang(
        s, arah, t,
        {sisi, t.tanggal, hasil.nomor, t.keterangan, t.keterangan, mitra, t.kodeMitra, t.namaMitra, total}, hasil);

    if (t.kodeJob) {
        job::Biaya b;
        b.nomorDiLayar = t.nomorJcDiLayar;
        b.tanggal = t.tanggal;
        b.kode = *t.kodeJob;
        b.noreff = hasil.nomor;
        b.keterangan = t.keterangan;
        b.total = total;
        hasil.nomorJc = job::catatBiaya(s, b);
    }
    return hasil;
}

// ---- instalment term ----

QString pesanBelumDiisi() { return QStringLiteral("Masih ada data yang belum diisi!"); }
QString pesanDataSalah() { return QStringLiteral("Data Salah"); }

int bacaJangka(const QString& teks)
{
    if (teks.trimmed().isEmpty())
        throw GalatData(pesanBelumDiisi());
    bool ok = false;
    const double nilai = angka::baca(teks, &ok);
    if (!ok || !std::isfinite(nilai))
        throw GalatData(pesanDataSalah());
    // Zero counts as not filled in, like an empty box, while values such as -3 or 2.5 fall through
    // to "Data Salah" below.
    if (nilai == 0.0)
        throw GalatData(pesanBelumDiisi());
    // A number of instalments: whole, above 0, within a 16-bit counter.
    if (nilai < 1 || nilai > 32767 || nilai != std::floor(nilai))
        throw GalatData(pesanDataSalah());
    // The checks above leave only whole values from 1 to 32767, so the conversion loses nothing.
    return int(nilai);
}

// The result is not rounded: 1,000 over 3 gives 333.333... The term must not be 0, which
// bacaJangka guarantees for typed terms.
double nilaiAngsuran(double debet, int angs) { return debet / angs; }

double ubahJangka(Simpanan& s, const QString& nomor, int angs)
{
    s.periksaHak({hak::transaksiPiutang});
    // The open receivable of that number first, should a number have come round again.
    const auto debet = sql::satuNilai(s.db(),
                                      QStringLiteral("SELECT IFNULL(debet, 0) FROM piutang WHERE nomor = ? "
                                                     "ORDER BY status = 'b' DESC, rowid LIMIT 1"),
                                      {nomor.trimmed()});
    // An unknown number is refused here, before the update. A receivable whose debet is NULL is
    // read as 0, so it is accepted and gets an instalment of 0.
    if (nomor.trimmed().isEmpty() || !debet)
        throw GalatData(pesanDataSalah());
    const double nilai = nilaiAngsuran(debet->toDouble(), angs);
    // The inner select repeats the ordering of the read above, so the row updated is the one whose
    // debet was divided, and only that row when the number occurs twice. Change both orderings
    // together.
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE piutang SET angs = ?, nilai_pot = ? WHERE rowid = (SELECT rowid FROM piutang "
                                 "WHERE nomor = ? ORDER BY status = 'b' DESC, rowid LIMIT 1)"),
                  {angs, nilai, nomor.trimmed()});
    return nilai;
}

}  // namespace selvantar::transaksi_manual
