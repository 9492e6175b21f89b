// The push of a sale into another company database whose price list is replaced by the
// sender's 50,000 active items, against the same delete and 50,000 inserts in a bare transaction
// on that file (the rows already in memory, one prepared statement).
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QVector>

#include "bench/pasangan.h"
#include "bench/ukuran.h"
#include "core/sql.h"
#include "sales/transfer.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// Sets both the number of items in the sender's file and, through the first push, the size of the
// price list being replaced.
const int jumlahBarang = bench::ukuran(50000);
// Must stay equal to the number written out in the script of berkas(), in the sale's header and in
// its lines.
const QString nomor = QStringLiteral("ST0326010001");

struct Berkas {
    uji::DatabaseUji toko;
    uji::DatabaseUji lain;
};

// Builds the pair of files on the first call and hands the same pair to both benchmarks, so the
// second works on the file the first has pushed into.
Berkas& berkas()
{
    static Berkas b;
    static bool terisi = false;
    if (!terisi) {
        terisi = true;
        // Prices follow the row index: item 7 is B000007 with 1007, 997 and 987. The sale takes
        // the items with ID 1 to 5 at 1000 each, which makes the header's total of 5000.
        b.toko.jalankan(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO barang (kode, nama, barcode, harga_jual, harga_jual1, harga_jual2, Status) "
                "SELECT printf('B%06d', i), 'Barang ' || i, printf('899%010d', i), 1000 + i, 990 + i, 980 + i, "
                "'Aktif' FROM n;"
                "INSERT INTO hpenjualan (ID, nomor, tanggal, pelanggan, total) VALUES "
                "(1, 'ST0326010001', '2026-03-05', 'Gudang B', 5000);"
                "INSERT INTO dpenjualan (nomor, kode, nama, jumlah, satuan, harga, total) "
                "SELECT 'ST0326010001', kode, nama, 1, 'PCS', 1000, 1000 FROM barang WHERE ID <= 5")
                .arg(jumlahBarang));
        // The file holds a price list of the same size, which every push replaces.
        transfer::DatabaseLain lain(b.toko.db(), b.lain.path());
        // Done here, outside any timed loop, so that the first measured push already has a full
        // list to replace.
        transfer::kirim(b.toko.db(), QStringLiteral("01"), lain.db(), nomor);
    }
    return b;
}

void BM_KirimGanti50RibuHarga(benchmark::State& state)
{
    Berkas& b = berkas();
    transfer::DatabaseLain lain(b.toko.db(), b.lain.path());
    // Counts the progress calls, so the service is timed with a callback attached, if a very cheap
    // one.
    qint64 langkah = 0;
    for (auto _ : state)
        transfer::kirim(b.toko.db(), QStringLiteral("01"), lain.db(), nomor, [&](qint64, qint64) { ++langkah; });
    benchmark::DoNotOptimize(langkah);
}

void BM_InsertPolosSatuTransaksi(benchmark::State& state)
{
    Berkas& b = berkas();
    struct Harga {
        QString kode, nama, barcode;
        double jual, jual1, jual2;
    };
    QVector<Harga> harga;
    // Read before the loop, so the baseline times only the writing. The filter keeps the active
    // items, those the push is meant to send.
    QSqlQuery q =
        sql::jalankan(b.toko.db(), QStringLiteral("SELECT kode, nama, barcode, harga_jual, harga_jual1, "
                                                  "harga_jual2 FROM barang WHERE Status = 'Aktif' ORDER BY ID"));
    while (q.next())
        harga.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                      q.value(4).toDouble(), q.value(5).toDouble()});
    const QSqlDatabase db = b.lain.db();
    for (auto _ : state) {
        // A plain BEGIN takes no lock yet; the DELETE below is the first statement to need the
        // write lock.
        sql::jalankan(db, QStringLiteral("BEGIN"));
        // Emptying the table in every round keeps its size steady; otherwise each round would add
        // another 50,000 rows.
        sql::jalankan(db, QStringLiteral("DELETE FROM barangsync"));
        // Prepared once per round and then run for every item, so the SQL text is parsed once and
        // not 50,000 times.
        QSqlQuery tulis(db);
        tulis.prepare(
            QStringLiteral("INSERT INTO barangsync (kode, nama, barcode, harga_jual, harga_jual1, harga_jual2) "
                           "VALUES (?, ?, ?, ?, ?, ?)"));
        for (const Harga& h : harga) {
            // Positions count from 0 and follow the column list of the INSERT; a column added
            // there shifts the ones after it.
            tulis.bindValue(0, h.kode);
            tulis.bindValue(1, h.nama);
            tulis.bindValue(2, h.barcode);
            tulis.bindValue(3, h.jual);
            tulis.bindValue(4, h.jual1);
            tulis.bindValue(5, h.jual2);
            tulis.exec();
        }
        // Inside the timed loop, so the cost of bringing the whole change to disk belongs to each
        // round.
        sql::jalankan(db, QStringLiteral("COMMIT"));
    }
}

}  // namespace

// Five rounds for both, in wall time, so the two figures are taken the same way.
BENCHMARK(BM_KirimGanti50RibuHarga)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_InsertPolosSatuTransaksi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    // The BM_ strings repeat the names of the registered functions; rename them together.
    return bench::jalankanPasangan(argc, argv,
                                   {{"Transfer penjualan, ganti 50.000 harga", "BM_KirimGanti50RibuHarga",
                                     "BM_InsertPolosSatuTransaksi", "DELETE dan INSERT yang sama dalam transaksi polos",
                                     0}});
}
