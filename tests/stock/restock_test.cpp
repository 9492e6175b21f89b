// The re-stock service: the list's search, the posting of gains and losses at both locations
// with its books, item, stock log and document, the lock, and the note's rows.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "ledger/saldo.h"
#include "stock/restock.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/restock_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using restock::Lokasi;
using restock::Posisi;

namespace {

// Reduces search rows to their codes in the order found, so a comparison with a QStringList checks
// which rows came back, how many there are and their order.
QStringList kode(const QVector<restock::Baris>& baris)
{
    QStringList k;
    for (const auto& b : baris)
        k << b.kode;
    return k;
}

// The tests build a request with siapkan and pass it to posting, which wraps it in a save.
// GoogleTest makes a new fixture object for each TEST_F, but the cases looped inside one test
// share its database.
class ReStock : public uji::BarangReStock {
protected:
    // A re-stock as the posting window prepares it, with the numbers shown at the pick.
    restock::ReStock siapkan(const QString& kodeBarang, Posisi posisi, Lokasi lokasi, double q, double p,
                             const QString& akun) const
    {
        restock::ReStock r;
        // Both numbers are drawn for 27 February while tanggal is 5 March. The gap lets
        // PostingLabaDanRugi tell the month inside a number from the posting date. Asking for the
        // next number leaves the counter alone, as the lock test relies on.
        r.nomorJurnal = nomor::berikut(d.db(), QStringLiteral("GL"), QStringLiteral("01"), QDate(2026, 2, 27));
        r.nomorRs = nomor::berikut(d.db(), QStringLiteral("RS"), QStringLiteral("01"), QDate(2026, 2, 27));
        r.tanggal = QDate(2026, 3, 5);
        r.perkiraan = akun;
        r.namaPerkiraan = teks(QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ?"), {akun});
        r.keterangan = QStringLiteral("Re-Stock: ") + kodeBarang;
        r.posisi = posisi;
        r.lokasi = lokasi;
        r.kode = kodeBarang;
        r.nama = teks(QStringLiteral("SELECT nama FROM barang WHERE kode = ?"), {kodeBarang});
        r.satuan = QStringLiteral("KG");
        r.jumlah = q;
        // The posting compares this cost with the item's hpp and refuses a difference, so a caller
        // must pass the cost stored for the item at that moment.
        r.harga = p;
        // The sum covers both locations whatever lokasi says, because the posting uses it to
        // detect stock that moved after the pick. It has to be read before the posting it belongs
        // to.
        r.stokTotal = angka(QStringLiteral("SELECT jumlah_akhir + jumlah_etalase FROM barang WHERE kode = ?"), {kodeBarang});
        r.namaUser = QStringLiteral("ADMIN");
        r.waktu = QStringLiteral("10:00:00");
        return r;
    }

    // Runs one posting in a save of its own. When the posting throws, selesai is not reached and
    // the exception goes on to the test, which then checks that nothing was kept.
    restock::Hasil posting(const restock::ReStock& r) const
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        const restock::Hasil h = restock::posting(s, r);
        s.selesai();
        return h;
    }

    // A full recompute finds the running totals the postings left.
    void harapRecomputeSama() const
    {
        // The totals are captured before the recompute overwrites them. Taken afterwards, the
        // comparison would match the recompute with itself.
        const QStringList sebelum = semuaTotal();
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::hitungUlangPenuh(s);
        s.selesai();
        EXPECT_EQ(semuaTotal(), sebelum);
    }

    // One string per account, ordered by account so that two snapshots compare line by line. Two
    // decimals keep floating-point noise far below a cent from counting as a difference.
    QStringList semuaTotal() const
    {
        return uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ':' || printf('%.2f/%.2f/%.2f', debet1, kredit1,"
                                                 " saldo1) FROM coa ORDER BY perkiraan"));
    }

    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), QStringLiteral("01"), p); }
};

// The steps depend on their order: the barcode length starts at 13, is set to 3, and then loses
// its row. The key's length decides whether it is looked up among codes or barcodes.
TEST_F(ReStock, CariKodeBarcodeNamaDanKunciApaAdanya)
{
    const auto db = d.db();
    EXPECT_EQ(restock::panjangBarcode(db), 13);
    // Inactive items never appear; an empty key lists every active item.
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("  "))).size(), 3);
    // B03 is asked for by its exact code and still yields nothing, so being inactive outweighs a
    // full match.
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("B03"))), QStringList{});
    // LIKE's characters and the quote are plain characters of the key.
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("%_'"))),
              QStringList{QStringLiteral("B%_'9")});
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Nama, Lokasi::Gudang, QStringLiteral("pasir"))),
              QStringList{QStringLiteral("B01")});
    // A key as long as the setting looks among the barcodes, also for a code search.
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("8991234567890"))),
              QStringList{QStringLiteral("B01")});
    // With a length of 3, the three-character key B01 now counts as a barcode and no longer finds
    // the item by its code.
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = '3' WHERE aplikasi = 'barcode'"));
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("B01"))), QStringList{});
    // 456 is no part of the code B01 but does occur inside 8991234567890, so a barcode search also
    // accepts a fragment.
    EXPECT_EQ(kode(restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("456"))),
              QStringList{QStringLiteral("B01")});
    // Without the setting row the standard length holds.
    d.jalankan(QStringLiteral("DELETE FROM tambahan WHERE aplikasi = 'barcode'"));
    EXPECT_EQ(restock::panjangBarcode(db), 13);

    // Each location shows its own quantity, count and stored difference; the total counts both.
    const auto gd = restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("B01"));
    const auto et = restock::cari(db, restock::Cari::Kode, Lokasi::Etalase, QStringLiteral("B01"));
    ASSERT_EQ(gd.size(), 1);
    ASSERT_EQ(et.size(), 1);
    // The difference is count minus quantity: 12 - 10 = 2 in the warehouse and 4 - 6 = -2 on the
    // shelf. The total is 10 + 6 = 16 in both rows. These small whole numbers are exact in a
    // double, so plain equality will do.
    EXPECT_EQ((std::array{gd[0].jumlah, gd[0].hitungan, gd[0].selisih, gd[0].stokTotal}),
              (std::array{10.0, 12.0, 2.0, 16.0}));
    EXPECT_EQ((std::array{et[0].jumlah, et[0].hitungan, et[0].selisih, et[0].stokTotal}),
              (std::array{6.0, 4.0, -2.0, 16.0}));
}

TEST_F(ReStock, PostingLabaDanRugi)
{
    // One posting and what it should change. The three totals are shifts against the values read
    // just before the posting, not final balances, so a case does not depend on what earlier ones
    // left behind.
    struct Kasus {
        const char* nama;
        QString kode;
        Posisi posisi;
        Lokasi lokasi;
        double q, p;
        QString akun;
        // The expected moves: inventory, chosen account, 'rl' (debet1, kredit1, saldo1 each).
        uji::Total persediaan, pilihan, laba;
        // Columns of barang for the location in question. They are names rather than values, so
        // they go into the SQL text with arg() and cannot be bound to a placeholder.
        const char* kolomJumlah;
        const char* kolomHitung;
        const char* kolomBeda;
    };
    const Kasus kasus[] = {
        {"gain of 3 at 1,000 in the warehouse on revenue", QStringLiteral("B01"), Posisi::Laba, Lokasi::Gudang, 3,
         1000, uji::kPendapatanLain, {3000, 0, 3000}, {0, 3000, 3000}, {0, 3000, 3000}, "jumlah_akhir", "manual",
         "beda"},
        {"loss of 2 at 500 on the shelf on an expense", QStringLiteral("B02"), Posisi::Rugi, Lokasi::Etalase, 2, 500,
         uji::kBiayaLain, {0, 1000, -1000}, {1000, 0, 1000}, {0, -1000, -1000}, "jumlah_etalase", "manual_e",
         "beda_e"},
        // A cost-of-goods account taking a gain is credited on its own side.
        {"gain of 3 on the cost-of-goods account", QStringLiteral("B01"), Posisi::Laba, Lokasi::Gudang, 3, 1000,
         uji::kSelisihHpp, {3000, 0, 3000}, {0, 3000, -3000}, {0, 3000, 3000}, "jumlah_akhir", "manual", "beda"},
        // No cost: the amounts are 0 while the quantity and the log move.
        {"gain at cost 0", QStringLiteral("B%_'9"), Posisi::Laba, Lokasi::Gudang, 4, 0, uji::kPendapatanLain,
         {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, "jumlah_akhir", "manual", "beda"},
    };
    // The cases run on one database without a reset. B01 is posted twice in the warehouse, 10 to
    // 13 and then 13 to 16, so the starting values are read again on each pass.
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        const bool laba = k.posisi == Posisi::Laba;
        const auto sebelumP = uji::total(d.db(), uji::kPersediaan);
        const auto sebelumA = uji::total(d.db(), k.akun);
        const auto sebelumL = uji::total(d.db(), uji::kLabaBerjalan);
        const QString kolomBarang = QStringLiteral("SELECT %1 FROM barang WHERE kode = ?");
        const double jumlahSebelum = angka(kolomBarang.arg(QLatin1String(k.kolomJumlah)), {k.kode});
        // A gain adds to masuk and a loss to keluar. Both grow by the positive quantity, and the
        // sign shows only in the stock.
        const double masukKeluar = angka(kolomBarang.arg(laba ? "masuk" : "keluar"), {k.kode});
        const double stok = angka(QStringLiteral("SELECT jumlah_akhir + jumlah_etalase FROM barang WHERE kode = ?"),
                                  {k.kode});
        const int gl = penghitung(nomor::Penghitung::GL);
        const int rs = penghitung(nomor::Penghitung::RS);

        // Prepared inside the loop because the numbers, the stock total and the cost must match
        // what the previous case left. A request built before the loop would carry an outdated
        // stock total and be refused.
        const restock::ReStock r = siapkan(k.kode, k.posisi, k.lokasi, k.q, k.p, k.akun);
        const restock::Hasil h = posting(r);

        // The numbers keep the shown month and take the counters' next sequence.
        EXPECT_EQ(h.nomorJurnal, r.nomorJurnal);
        EXPECT_EQ(h.nomorRs, r.nomorRs);
        EXPECT_TRUE(h.nomorRs.startsWith(QStringLiteral("RS022601")));
        // One step in all for preparing and posting together: the number shown by siapkan is not
        // used up until the posting takes it.
        EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl + 1);
        EXPECT_EQ(penghitung(nomor::Penghitung::RS), rs + 1);
        const double t = k.q * k.p;
        EXPECT_DOUBLE_EQ(h.total, t);

        QSqlQuery j = sql::jalankan(d.db(), QStringLiteral("SELECT kode, no_ref, keterangan, jumlah, tanggal FROM "
                                                           "hjurnal WHERE nomor = ?"),
                                    {h.nomorJurnal});
        ASSERT_TRUE(j.next());
        EXPECT_EQ(j.value(0).toString(), QStringLiteral("um"));
        EXPECT_EQ(j.value(1).toString(), QStringLiteral("Re-Stock"));
        EXPECT_EQ(j.value(2).toString(), QStringLiteral("Re-Stock: ") + k.kode);
        EXPECT_DOUBLE_EQ(j.value(3).toDouble(), t);
        // The journal carries the posting date in March although its number was drawn for
        // February.
        EXPECT_EQ(j.value(4).toString(), QStringLiteral("2026-03-05"));
        // The debit line first; the lines carry the journal number.
        const QStringList baris = uji::kolom(
            d.db(), QStringLiteral("SELECT perkiraan || '/' || debet || '/' || kredit || '/' || valid FROM djurnal "
                                   "WHERE nomor = '%1' ORDER BY id")
                        .arg(h.nomorJurnal));
        // A gain debits inventory and credits the chosen account; a loss swaps the two. The amount
        // stays positive either way.
        const QString dr = laba ? uji::kPersediaan : k.akun;
        const QString cr = laba ? k.akun : uji::kPersediaan;
        // One decimal matches the text SQL makes of a real number when joining it: 3 x 1000 reads
        // 3000.0, and the case without cost reads 0.0.
        const QString nilai = QString::number(t, 'f', 1);
        EXPECT_EQ(baris, (QStringList{dr + "/" + nilai + "/0.0/Belum", cr + "/0.0/" + nilai + "/Belum"}));

        uji::harapGeser(d.db(), uji::kPersediaan, sebelumP, k.persediaan);
        uji::harapGeser(d.db(), k.akun, sebelumA, k.pilihan);
        uji::harapGeser(d.db(), uji::kLabaBerjalan, sebelumL, k.laba);
        // A loss lowers the credit of the running profit instead of raising its debit: the loss of
        // 2 at 500 moves it by -1000. Credit and balance therefore stay equal after gains and
        // losses alike.
        const uji::Total rl = uji::total(d.db(), uji::kLabaBerjalan);
        EXPECT_DOUBLE_EQ(rl.kredit1, rl.saldo1);

        // The location reaches the count; its count and difference follow.
        const double baru = jumlahSebelum + (laba ? k.q : -k.q);
        EXPECT_DOUBLE_EQ(angka(kolomBarang.arg(QLatin1String(k.kolomJumlah)), {k.kode}), baru);
        // The count is overwritten with the new quantity, even where the posting differs from the
        // counted gap. In the first case 10 + 3 = 13 replaces a count of 12, which leaves a
        // difference of 0.
        EXPECT_DOUBLE_EQ(angka(kolomBarang.arg(QLatin1String(k.kolomHitung)), {k.kode}), baru);
        EXPECT_DOUBLE_EQ(angka(kolomBarang.arg(QLatin1String(k.kolomBeda)), {k.kode}), 0);
        EXPECT_DOUBLE_EQ(angka(kolomBarang.arg(laba ? "masuk" : "keluar"), {k.kode}), masukKeluar + k.q);

        QSqlQuery log = sql::jalankan(d.db(), QStringLiteral("SELECT masuk, keluar, harga, total, namaP, sisa, tanggal, "
                                                             "waktu, inv_code FROM keluar_masuk2 WHERE no_ref = ?"),
                                      {h.nomorJurnal});
        ASSERT_TRUE(log.next());
        EXPECT_DOUBLE_EQ(log.value(0).toDouble(), laba ? k.q : 0);
        EXPECT_DOUBLE_EQ(log.value(1).toDouble(), laba ? 0 : k.q);
        EXPECT_DOUBLE_EQ(log.value(2).toDouble(), k.p);
        EXPECT_DOUBLE_EQ(log.value(3).toDouble(), t);
        EXPECT_EQ(log.value(4).toString(), (laba ? QStringLiteral("Re-Stock (+) by: ") : QStringLiteral("Re-Stock (-) by: ")) +
                                               QStringLiteral("ADMIN"));
        // Both locations counted, although one moved.
        EXPECT_DOUBLE_EQ(log.value(5).toDouble(), stok + (laba ? k.q : -k.q));
        EXPECT_DOUBLE_EQ(h.sisa, log.value(5).toDouble());
        EXPECT_EQ(log.value(6).toString(), QStringLiteral("2026-03-05"));
        EXPECT_EQ(log.value(7).toString(), QStringLiteral("10:00:00"));
        EXPECT_EQ(log.value(8).toString(), k.kode);
        // A posting writes a single log row under its journal number.
        EXPECT_FALSE(log.next());

        EXPECT_EQ(teks(QStringLiteral("SELECT posisi || '/' || lokasi || '/' || perkiraan_no || '/' || tanggal FROM "
                                      "hstock WHERE nomor = ?"),
                       {h.nomorRs}),
                  QStringLiteral("%1/%2/%3/2026-03-05")
                      .arg(laba ? "Laba" : "Rugi", k.lokasi == Lokasi::Gudang ? "Gudang" : "Etalase", k.akun));
        QSqlQuery ds = sql::jalankan(
            d.db(), QStringLiteral("SELECT kode, jumlah, harga, total, laba, rugi FROM dstock WHERE nomor = ?"),
            {h.nomorRs});
        ASSERT_TRUE(ds.next());
        EXPECT_EQ(ds.value(0).toString(), k.kode);
        EXPECT_DOUBLE_EQ(ds.value(1).toDouble(), k.q);
        EXPECT_DOUBLE_EQ(ds.value(2).toDouble(), k.p);
        EXPECT_DOUBLE_EQ(ds.value(3).toDouble(), t);
        // The value goes into laba or rugi according to the position, with 0 in the other column,
        // while total holds it in both cases.
        EXPECT_DOUBLE_EQ(ds.value(4).toDouble(), laba ? t : 0);
        EXPECT_DOUBLE_EQ(ds.value(5).toDouble(), laba ? 0 : t);
    }
    // Checked after the loop, so the recompute has to reproduce the combined effect of the gains,
    // the loss and the posting without value.
    harapRecomputeSama();
}

TEST_F(ReStock, KunciTerpakaiTidakMenulisApaPun)
{
    // An 'n' in this row means another save holds the lock; 'y' means it is free.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    const QStringList total = semuaTotal();
    const int gl = penghitung(nomor::Penghitung::GL);
    const int rs = penghitung(nomor::Penghitung::RS);
    // The request is built after the counters were read, yet they must be unchanged below, so
    // neither preparing nor the refused posting may take a number.
    EXPECT_THROW(posting(siapkan(QStringLiteral("B01"), Posisi::Laba, Lokasi::Gudang, 3, 1000, uji::kPendapatanLain)),
                 KunciTerpakai);
    EXPECT_EQ(semuaTotal(), total);
    EXPECT_EQ(penghitung(nomor::Penghitung::GL), gl);
    EXPECT_EQ(penghitung(nomor::Penghitung::RS), rs);
    for (const char* tabel : {"hjurnal", "djurnal", "keluar_masuk2", "hstock", "dstock"})
        EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))), 0) << tabel;
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B01'")), 10);
}

TEST_F(ReStock, BarangHilangMembatalkanSemua)
{
    // Built before the item is deleted, because siapkan reads the name and stock from its row. The
    // item thus vanishes between the pick and the posting.
    const restock::ReStock r = siapkan(QStringLiteral("B01"), Posisi::Rugi, Lokasi::Gudang, 1, 1000, uji::kBiayaLain);
    d.jalankan(QStringLiteral("DELETE FROM barang WHERE kode = 'B01'"));
    EXPECT_THROW(posting(r), GalatData);
    for (const char* tabel : {"hjurnal", "djurnal", "keluar_masuk2", "hstock", "dstock"})
        EXPECT_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))), 0) << tabel;
    // The failed save must give the lock back. Left at 'n', it would make the next posting throw
    // KunciTerpakai.
    EXPECT_EQ(teks(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")), QStringLiteral("y"));
}

// Two users re-stock one item from lists read before either posted: the second posting finds the
// stock moved and is refused, so the count's difference of 2 is booked once.
TEST_F(ReStock, DuaPenggunaDariDaftarLamaHanyaSatuYangDibukukan)
{
    uji::DuaPengguna dua(d);
    // Reads the list through the given user's connection and takes quantity and stock total from
    // that row: a difference of 2 and a total of 16.
    const auto dariDaftar = [&](const QSqlDatabase& db) {
        const QVector<restock::Baris> daftar = restock::cari(db, restock::Cari::Kode, Lokasi::Gudang, QStringLiteral("B01"));
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions need a function returning
        // void and this lambda returns the request.
        EXPECT_EQ(daftar.size(), 1);
        restock::ReStock r = siapkan(QStringLiteral("B01"), Posisi::Laba, Lokasi::Gudang, daftar[0].selisih, 1000,
                                     uji::kPendapatanLain);
        r.stokTotal = daftar[0].stokTotal;
        return r;
    };
    // Both requests must exist before either posting. B then raises the total from 16 to 18, so
    // the 16 in A's request no longer holds.
    const restock::ReStock dilihatA = dariDaftar(dua.a);
    const restock::ReStock dilihatB = dariDaftar(dua.b);
    {
        Simpanan s(dua.b, QStringLiteral("01"));
        restock::posting(s, dilihatB);
        s.selesai();
    }
    uji::harusDitolak(dua.a, [&] {
        Simpanan s(dua.a, QStringLiteral("01"));
        restock::posting(s, dilihatA);
        s.selesai();
    }, QStringList{QStringLiteral("B01"), QStringLiteral("sudah berubah")});
    // 10 + 2 = 12: B's posting stands, and A's would have made it 14.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B01'")), 12);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hstock")), 1);
}

// The average cost moved after the list was read (an edited purchase, say): valued at the cost the
// window shows, the inventory account would part from the stock value, so the posting is refused.
TEST_F(ReStock, HppBerubahSejakDaftarDitolak)
{
    const restock::ReStock r = siapkan(QStringLiteral("B01"), Posisi::Rugi, Lokasi::Gudang, 1, 1000, uji::kBiayaLain);
    // Only the cost changes here; the stock total still agrees, so the refusal must come from the
    // cost check. A difference of 0.25 is enough.
    d.jalankan(QStringLiteral("UPDATE barang SET hpp = 1000.25 WHERE kode = 'B01'"));
    uji::harusDitolak(d.db(), [&] { posting(r); }, QStringList{QStringLiteral("B01"), QStringLiteral("HPP")});
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hstock")), 0);
}

TEST_F(ReStock, NotaMembacaDokumenTersimpan)
{
    const restock::Hasil h =
        posting(siapkan(QStringLiteral("B02"), Posisi::Rugi, Lokasi::Etalase, 2, 500, uji::kBiayaLain));
    // A second document, so that reading the note has something to leave out. It also totals
    // 1,000, which means the code and position tell the two apart, not the amount.
    posting(siapkan(QStringLiteral("B01"), Posisi::Laba, Lokasi::Gudang, 1, 1000, uji::kPendapatanLain));
    QSqlQuery q = restock::bacaNota(d.db(), h.nomorRs);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("nomor")).toString(), h.nomorRs);
    EXPECT_EQ(q.value(QStringLiteral("kode")).toString(), QStringLiteral("B02"));
    EXPECT_EQ(q.value(QStringLiteral("posisi")).toString(), QStringLiteral("Rugi"));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("total")).toDouble(), 1000);
    EXPECT_FALSE(q.next());
}

}  // namespace
