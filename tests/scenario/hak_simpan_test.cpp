// The saves a right governs ask it themselves, under the save lock, from the saving user's row in
// `user1`: a user refused it is refused with the right's caption and nothing is written (no row,
// no counter); granted, the same save goes through. Each save runs as its window runs it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/database.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sql.h"
#include "core/simpan.h"
#include "cashbank/bank.h"
#include "core/pengguna.h"
#include "core/perusahaan.h"
#include "ledger/jurnal.h"
#include "ledger/kelola_akun.h"
#include "ledger/perawatan.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/mitra.h"
#include "masterdata/salesman.h"
#include "purchases/daftar_beli.h"
#include "purchases/order_beli.h"
#include "sales/order_jual.h"
#include "stock/assembling.h"
#include "stock/costing.h"
#include "stock/opname.h"
#include "stock/restock.h"
#include "cashbank/giro.h"
#include "cashbank/pembetulan.h"
#include "core/sesi.h"
#include "ledger/konsolidasi.h"
#include "ledger/saldo.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_barang.h"
#include "purchases/harga_beli.h"
#include "receivables/daftar_pos.h"
#include "receivables/pelunasan.h"
#include "receivables/posting_lunas.h"
#include "reports/isi_sales.h"
#include "sales/konfirmasi_harga.h"
#include "tests/scenario/perusahaan_uji.h"
#include "tests/support/database_uji.h"
#include "tests/scenario/transaksi_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using namespace uji::akun;

namespace {

// Name of the Qt connection, shared by the open in SetUp, the lookup of the handle and the close
// in TearDown; the three must use the same name.
const QString kKoneksiHak = QStringLiteral("hak_simpan");
// Does the preparations: opening data, capital, first purchase and sale, and the rows that refused
// attempts must find. Its own rights are not cut, so those writes go through while the cashier's
// are cut.
const QString kAdmin = QStringLiteral("01");
// The user under test. The template file lacks it: SetUp inserts its row, and aturHak rewrites its
// rights before the attempts.
const QString kKasir = QStringLiteral("02");

using uji::hari::orderKeS1;

// One save to try. Cases are brace-initialised in member order, and the default of the last member
// lets a case without preparation stop after its save.
struct Kasus {
    const char* nama;
    QList<int> posisi;  // each refused alone must stop the save
    // Gets the connection and the id of the saving user, and must let dokumen::Ditolak escape. It
    // runs once for each refused position, once for the missing user when that is asked for, and
    // once granted.
    std::function<void(const QSqlDatabase&, const QString&)> simpan;
    // What the window wrote before its save (a count and its recap), done before each attempt.
    std::function<void(const QSqlDatabase&, const QString&)> siapkan = {};
};

// Gives each test its own company file with a second user beside the administrator. Within a test
// the cases share that file, so a case starts from what the granted runs before it left.
class HakSimpan : public ::testing::Test {
protected:
    // Order matters: the clock is fixed before anything is dated, the file is built before it is
    // opened, and stock is bought before it is sold. An ASSERT here leaves only SetUp, with the
    // failure recorded.
    void SetUp() override
    {
        jam::setel(uji::kJamUsaha);
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        uji::buatPerusahaan(path);
        // The result holds an error text on failure and is empty on success, hence ASSERT_FALSE.
        const std::optional<QString> gagal = database::bukaFile(path, kKoneksiHak);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        db = QSqlDatabase::database(kKoneksiHak);
        uji::isiDataAwal(db, kAdmin);
        uji::setorModal(db, kAdmin, 10000000);
        // Something open on both sides for the receipt and the payment.
        uji::hari::beliKredit(db, kAdmin, 100, 0);
        // 10 KG at 15,000.00 with 0 paid leaves 150,000.00 owed by C1. Together with the unpaid
        // purchase above, this gives terbuka and the settlement cases an open item on each side.
        uji::hari::jualKeC1(db, kAdmin, 10, 15000, 0);
        // Copies the administrator's password value into the new row, so no password has to be
        // known here. The flag string gets one '1' for each right position, its full length.
        sql::jalankan(db, QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) "
                                         "SELECT 'KASIR1', ?, \"Password\", ?, 'a' FROM user1 WHERE user_id = ?"),
                      {kKasir, QString(hak::jumlahPosisi, QLatin1Char('1')), kAdmin});
        // The counters row of the new user. Document numbers are drawn per user, so without it the
        // cashier's documents would fail before the right is asked.
        sql::jalankan(db, QStringLiteral("INSERT INTO hitung (user_id) VALUES (?)"), {kKasir});
    }
    void TearDown() override
    {
        // The member handle is let go first: Qt expects no copy of a QSqlDatabase to be in use
        // when its connection is removed.
        db = {};
        database::tutup(kKoneksiHak);
        // Clears the fixed clock, which is global state that the next test in this process would
        // otherwise inherit.
        jam::setel({});
    }

    // Writes the rights straight into the user's row, without any session or login. That is enough
    // to change the outcome because the saves read the row from the file at the moment they run.
    void aturHak(const QString& flag)
    {
        sql::jalankan(db, QStringLiteral("UPDATE user1 SET Flag = ? WHERE user_id = ?"), {flag, kKasir});
    }

    // Each case: refused with the right's caption and nothing written for a user cut after login
    // (every right but one of the case's) and, with `penggunaHilang`, for a user id whose
    // accounting user is gone; granted, here by greyed boxes ("2", as in the menus), the same save
    // goes through.
    void ujiHak(const QList<Kasus>& kasus, bool penggunaHilang = true);

    // Outlives the connection: TearDown closes the file before the fixture's members are destroyed
    // and the directory is removed.
    QTemporaryDir dir;
    QSqlDatabase db;
};

// Runs each case through up to three stages: refused once for each of its positions, refused for a
// user id without a row, then granted. A case with two positions and `penggunaHilang` set is
// therefore prepared and saved four times, so a preparation must stand being repeated on top of
// its own earlier rows.
void HakSimpan::ujiHak(const QList<Kasus>& kasus, bool penggunaHilang)
{
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Cut after login: every right but the window's.
        for (int p : k.posisi) {
            // Built anew for each position, so that exactly one right is missing at a time. With a
            // single string reused, the second position would be tried with the first still cut
            // and could pass on the wrong refusal.
            QString flag(hak::jumlahPosisi, QLatin1Char('1'));
            // Positions count from 1 and string indexes from 0: right 12 is the character at index
            // 11.
            flag[p - 1] = QLatin1Char('0');
            aturHak(flag);
            if (k.siapkan)
                k.siapkan(db, kKasir);
            // Taken after the preparation, so that what the preparation wrote is not counted
            // against the refused save.
            const auto sebelum = uji::sidikBerkas(db);
            try {
                k.simpan(db, kKasir);
                // Reached only when the save did not throw. The failure is not fatal, so the
                // remaining positions and cases still run.
                ADD_FAILURE() << k.nama << " tersimpan tanpa hak " << p;
            } catch (const dokumen::Ditolak& e) {
                // The text must name position p itself. A save stopped for another reason, such as
                // bad data, also throws Ditolak and would otherwise pass as a refusal of the
                // right.
                EXPECT_EQ(e.pesan(), hak::pesanSimpanDitolak(p)) << k.nama;
            }
            EXPECT_TRUE(uji::sidikBerkas(db) == sebelum) << k.nama << " menulis tanpa hak " << p;
            // The exception has unwound the Simpanan by now; a lock still held here would block
            // the next attempt.
            EXPECT_TRUE(kunciBebas(db));
        }
        if (penggunaHilang) {
            if (k.siapkan)
                k.siapkan(db, kKasir);
            const auto sebelum = uji::sidikBerkas(db);
            // "09" has no row in `user1` in this fixture. Only the exception type is checked,
            // since the refusal need not concern one particular position.
            EXPECT_THROW(k.simpan(db, QStringLiteral("09")), dokumen::Ditolak) << k.nama;
            EXPECT_TRUE(uji::sidikBerkas(db) == sebelum) << k.nama << " menulis untuk pengguna yang tidak ada";
            EXPECT_TRUE(kunciBebas(db));
        }
        // The cashier still lacks the last position tried above, so the whole string is replaced
        // before the granted run.
        aturHak(QString(hak::jumlahPosisi, QLatin1Char('2')));
        if (k.siapkan)
            k.siapkan(db, kKasir);
        // This run really writes, and its rows stay for the cases after it and for the checks at
        // the end of the test.
        EXPECT_NO_THROW(k.simpan(db, kKasir)) << k.nama;
    }
}

// Runs `tulis` in one save of that user, as the stock windows run theirs.
void simpanStok(const QSqlDatabase& db, const QString& userId, const std::function<void(Simpanan&)>& tulis)
{
    // If `tulis` throws, selesai is skipped and `s` is destroyed on the way out, which is the path
    // a refusal takes. A `tulis` that returns normally is completed by selesai.
    Simpanan s(db, userId);
    tulis(s);
    s.selesai();
}

// One line of 1 KG of Gula at 10,000.00.
const costing::Baris kSatuGula{QStringLiteral("A"), QStringLiteral("Gula"), 1, QStringLiteral("KG"), 10000, 10000, {}};

// A usage of 1 KG of Gula charged to the electricity account. It is rebuilt for each attempt,
// because the number comes from the counter of the user who saves.
costing::Costing costingGula(const QSqlDatabase& db, const QString& userId)
{
    costing::Costing c;
    c.nomor = nomor::berikut(db, costing::kPrefix, userId, uji::kHariUsaha);
    c.tanggal = uji::kHariUsaha;
    c.noRef = QStringLiteral("-");
    c.keterangan = QStringLiteral("Pemakaian");
    c.perkiraan = kListrik;
    c.namaPerkiraan = QStringLiteral("Biaya Listrik");
    c.waktu = QStringLiteral("10:00:00");
    c.baris = {kSatuGula};
    return c;
}

// One PCS of Kopi made from 1 KG of Gula. `userId` only chooses the counter the number is drawn
// from: the template case passes kKasir here even when the save itself runs as the user without a
// row, who has no counters.
assembling::Produksi rakitKopi(const QSqlDatabase& db, const QString& userId)
{
    assembling::Produksi p;
    p.nomor = nomor::berikut(db, assembling::kPrefix, userId, uji::kHariUsaha);
    p.tanggal = uji::kHariUsaha;
    p.noRef = QStringLiteral("-");
    p.keterangan = QStringLiteral("Rakit");
    p.kode = QStringLiteral("B");
    p.nama = QStringLiteral("Kopi");
    p.jumlah = 1;
    p.satuan = QStringLiteral("PCS");
    p.waktu = QStringLiteral("10:00:00");
    p.baris = {kSatuGula};
    return p;
}

// One KG of Gula found on top of what the list shows.
restock::ReStock restockGula(const QSqlDatabase& db, const QString& userId)
{
    // Takes two numbers, one for the journal (GL) and one for the re-stock (RS), both from the
    // saving user's counters.
    restock::ReStock r;
    r.nomorJurnal = nomor::berikut(db, QStringLiteral("GL"), userId, uji::kHariUsaha);
    r.nomorRs = nomor::berikut(db, QStringLiteral("RS"), userId, uji::kHariUsaha);
    r.tanggal = uji::kHariUsaha;
    r.perkiraan = kPendapatanLain;
    r.namaPerkiraan = QStringLiteral("Pendapatan Lain-lain");
    r.keterangan = QStringLiteral("Selisih");
    r.kode = QStringLiteral("A");
    r.nama = QStringLiteral("Gula");
    r.satuan = QStringLiteral("KG");
    r.jumlah = 1;
    r.harga = 10000;
    // Warehouse plus shelf, read at the moment of the attempt: the sale, purchase, costing and
    // assembling cases before this one have moved Gula's stock, so a fixed figure would be out of
    // date. Item A must exist, as the result is dereferenced unchecked.
    r.stokTotal = sql::satuNilai(db, QStringLiteral("SELECT jumlah_akhir + jumlah_etalase FROM barang WHERE kode = 'A'"))
                      ->toDouble();
    r.waktu = QStringLiteral("10:00:00");
    return r;
}

// Gula counted one KG above the warehouse, and the user's recap of it.
void hitungGula(const QSqlDatabase& db, const QString& userId)
{
    // Counts against the warehouse column alone, unlike restockGula, because the count and the
    // recap below are both for Lokasi::Gudang. With 87 KG in the warehouse the count entered is
    // "88", a difference of one KG.
    const double gudang =
        sql::satuNilai(db, QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'A'"))->toDouble();
    opname::simpanHitungan(db, userId, QStringLiteral("A"), opname::Lokasi::Gudang, QString::number(gudang + 1));
    opname::Pilihan p;
    p.nilai = QStringLiteral("Persediaan Barang Dagang");
    // The recap comes after the count, since it lists the difference the count has just created.
    // Its rows land in `penyesuaian` under `userId`.
    opname::rekapSelisih(db, userId, p, opname::Lokasi::Gudang);
}

// Gula's count and the user's recap of it as they stood before the user's right was cut: counted
// and recapped by the administrator, the recap then the user's.
void rekapGulaSebelumDipotong(const QSqlDatabase& db, const QString& userId)
{
    // The cashier's right is already cut when a preparation runs, and both the count and the recap
    // ask that right, so the administrator does them.
    hitungGula(db, kAdmin);
    // Rows handed over for an earlier attempt are removed first; otherwise they would stay beside
    // the new ones and the user would hold Gula's difference twice.
    sql::jalankan(db, QStringLiteral("DELETE FROM penyesuaian WHERE user_id = ?"), {userId});
    sql::jalankan(db, QStringLiteral("UPDATE penyesuaian SET user_id = ? WHERE user_id = ?"), {userId, kAdmin});
}

// Carries the two accounts and the time but no items: what gets posted is the recap prepared for
// the saving user. That is why its case needs rekapGulaSebelumDipotong before each attempt.
opname::PostingSelisih postingGudang()
{
    opname::PostingSelisih p;
    p.perkiraanPendapatan = kPendapatanLain;
    p.namaPendapatan = QStringLiteral("Pendapatan Lain-lain");
    p.perkiraanBiaya = kSelisih;
    p.namaBiaya = QStringLiteral("Selisih Persediaan");
    p.waktu = QStringLiteral("10:00:00");
    return p;
}

}  // namespace

TEST_F(HakSimpan, SetiapSimpananMenanyakanHakPenggunanya)
{
    using pos_terbuka::Sisi;
    // A case with two positions must be stopped by either one alone: a sale needs both
    // transaksiJual and fakturJual, and holding just one is not enough.
    const QList<Kasus> kasus = {
        {"jurnal tangan", {hak::jurnalBaru},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::jurnalTangan(d, u, kListrik, kKas, 50000); }},
        {"faktur penjualan", {hak::transaksiJual, hak::fakturJual},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::jualKeC1(d, u, 2, 15000, 30000); }},
        {"pembelian", {hak::transaksiBeli, hak::fakturBeli},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::beliKredit(d, u, 5, 0); }},
        {"order pembelian", {hak::transaksiBeli, hak::orderBeli},
         [](const QSqlDatabase& d, const QString& u) { order_beli::simpan(d, u, orderKeS1(d, u)); }},
        {"kas keluar", {hak::transaksiKas},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::bayarBiaya(d, u, kListrik, 25000); }},
        {"penerimaan piutang", {hak::transaksiPiutang},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::lunasiTertua(d, u, Sisi::Piutang, 1000); }},
        {"pembayaran hutang", {hak::transaksiHutang},
         [](const QSqlDatabase& d, const QString& u) { uji::hari::lunasiTertua(d, u, Sisi::Hutang, 1000); }},
        {"costing", {hak::costing},
         [](const QSqlDatabase& d, const QString& u) {
             // The document is built inside the callback, for the user being tried, so each
             // attempt carries a number from that user's own counter.
             simpanStok(d, u, [&](Simpanan& s) { costing::simpan(s, costingGula(d, u)); });
         }},
        {"assembling", {hak::assembling},
         [](const QSqlDatabase& d, const QString& u) {
             simpanStok(d, u, [&](Simpanan& s) { assembling::simpan(s, rakitKopi(d, u)); });
         }},
        {"re-stock", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) {
             simpanStok(d, u, [&](Simpanan& s) { restock::posting(s, restockGula(d, u)); });
         }},
        {"posting stock opname", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) {
             // Works on the recap left by the preparation. The granted run posts it, which is why
             // the preparation makes a new one instead of looking for an old one.
             simpanStok(d, u, [](Simpanan& s) { opname::postingSelisih(s, postingGudang()); });
         },
         rekapGulaSebelumDipotong},
    };
    // The documents draw their numbers from the saving user's counters before the lock: a user id
    // without them fails earlier, so only the cut is tried here.
    ujiHak(kasus, false);
    // ujiHak compares messages with the output of the same function, so it would not notice a
    // change of wording. Here the text itself is pinned once, caption and second line included.
    EXPECT_EQ(hak::pesanSimpanDitolak(hak::fakturJual),
              QStringLiteral("Anda tidak punya hak akses: Membuat Transaksi Penjualan (Penjualan).\nData tidak disimpan."));
}

// A user id no accounting user carries saves nothing; the template's ADMIN saves everything.
TEST_F(HakSimpan, PenggunaTanpaBarisDitolak)
{
    // The same journal is tried twice with equal accounts and amount. Only the user differs, so
    // the refusal can come from nothing but the user id.
    const auto sebelum = uji::sidikBerkas(db);
    EXPECT_THROW(uji::hari::jurnalTangan(db, QStringLiteral("09"), kListrik, kKas, 50000), dokumen::Ditolak);
    EXPECT_TRUE(uji::sidikBerkas(db) == sebelum);
    EXPECT_NO_THROW(uji::hari::jurnalTangan(db, kAdmin, kListrik, kKas, 50000));
}

namespace {

// Runs `tulis` in one save of that user, as the list windows run their deletes and edits.
void simpanDengan(const QSqlDatabase& db, const QString& userId, const std::function<void(Simpanan&)>& tulis)
{
    // Completes the save only when `tulis` returns. An exception from it passes through to ujiHak,
    // with selesai never called.
    Simpanan s(db, userId);
    tulis(s);
    s.selesai();
}

// The least an item needs here: a code, a name, units and its three accounts. Prices and stock
// keep their defaults, so the item has no quantity and no documents standing in the way of its
// delete.
barang::BarangBaru barangBaru(const QString& kode)
{
    barang::BarangBaru b;
    b.kode = kode;
    b.nama = QStringLiteral("Teh");
    // Small and big unit are the same, so the conversion between them has to be 1.
    b.nunit = b.bunit = QStringLiteral("PCS");
    b.konversi = 1;
    b.perkiraanBarang = kPersediaan;
    b.deskripsiBarang = QStringLiteral("Persediaan Barang Dagang");
    b.perkiraanPendapatan = kPenjualan;
    b.deskripsiPendapatan = QStringLiteral("Penjualan Barang Dagang");
    b.perkiraanHpp = kHpp;
    b.deskripsiHpp = QStringLiteral("Harga Pokok Penjualan");
    return b;
}

// A new partner saved by that user, as the partner entry window saves it.
void tambahMitra(const QSqlDatabase& db, const QString& userId, mitra::Jenis jenis, const QString& kode)
{
    mitra::Mitra m;
    m.kode = kode;
    m.nama = QStringLiteral("Baru");
    // The control account follows the kind of partner: receivables for a customer, payables for a
    // supplier.
    m.perkiraan = jenis == mitra::Jenis::Pelanggan ? kPiutang : kHutang;
    m.deskripsi = QStringLiteral("Akun");
    m.tglRegistrasi = uji::kHariUsaha;
    // Runs as `userId`, so the same helper serves both as the save under test and, through
    // adaMitra with kAdmin, as a preparation.
    simpanDengan(db, userId, [&](Simpanan& s) { mitra::tambah(s, jenis, m); });
}

// A partner no document uses, added by the administrator unless it is there.
void adaMitra(const QSqlDatabase& db, mitra::Jenis jenis, const QString& kode)
{
    // A table name cannot be bound as a parameter, so it is chosen from the enum and put into the
    // text; the code itself is bound.
    const QString tabel = jenis == mitra::Jenis::Pelanggan ? QStringLiteral("pelanggan") : QStringLiteral("pemasok");
    // Refused attempts leave the partner in place, so it is there from the second preparation on.
    // Adding it again would be a duplicate code.
    if (uji::baris(db, QStringLiteral("SELECT kode FROM %1 WHERE kode = ?").arg(tabel), {kode}).isEmpty())
        tambahMitra(db, kAdmin, jenis, kode);
}

}  // namespace

// Deletes, the purchase list's move to the shelf and the master-data saves ask the right of the
// window they come from under the lock, as the documents do: a user cut after login, or whose
// user row is gone, is refused with nothing written; granted, the same save goes through.
TEST_F(HakSimpan, HapusDanDataIndukMenanyakanHak)
{
    using mitra::Jenis;
    // A hand journal for the register's delete, made anew before each attempt; a purchase for
    // the move to the shelf.
    auto jurnal = std::make_shared<QString>();
    // Held by pointer because the preparation and the save are separate lambdas, each with its own
    // copy of what it captures: one fills in the number, the other reads it. The test also needs
    // it after the run, to look the purchase up.
    auto beli = std::make_shared<QString>();
    // Cases that delete need their row back before each attempt; cases that add need nothing,
    // because refused attempts leave no row behind and the granted run comes last.
    const QList<Kasus> kasus = {
        {"hapus order penjualan", {hak::daftarOrderJual},
         [](const QSqlDatabase& d, const QString& u) {
             // The status passed is the 'k' that the preparation stores on the row, so the order
             // is found in the state the caller says it saw.
             order_jual::hapus(d, u, QStringLiteral("SO0325019999"), QStringLiteral("k"));
         },
         [](const QSqlDatabase& d, const QString&) {
             // OR IGNORE keeps the row that survived a refused attempt, where a plain INSERT would
             // fail on the existing number.
             sql::jalankan(d, QStringLiteral("INSERT OR IGNORE INTO horjual (no_so, tanggal, status, kode_pelanggan) "
                                             "VALUES ('SO0325019999', '2025-03-01', 'k', 'C1')"));
         }},
        {"hapus order pembelian", {hak::daftarOrderBeli},
         [](const QSqlDatabase& d, const QString& u) {
             order_beli::hapus(d, u, QStringLiteral("PO0325019999"), order_beli::Tab::Kadaluwarsa);
         },
         [](const QSqlDatabase& d, const QString&) {
             // Looks for the row first and inserts only when it is gone, so one copy exists
             // however many attempts were refused.
             if (uji::kolom(d, QStringLiteral("SELECT no_po FROM horbeli WHERE no_po = 'PO0325019999'")).isEmpty())
                 sql::jalankan(d, QStringLiteral("INSERT INTO horbeli (no_po, tanggal, status, kode_pemasok) "
                                                 "VALUES ('PO0325019999', '2025-03-01', 'k', 'S1')"));
         }},
        {"pindah pembelian ke etalase", {hak::mutasiBarang},
         [beli](const QSqlDatabase& d, const QString& u) {
             // The plan for the shelf is read from the purchase, and only its movement lines are
             // passed on to the save.
             QVector<mutasi::Baris> baris;
             for (const daftar_beli::BarisEtalase& b : daftar_beli::rencanaEtalase(d, *beli))
                 baris.append(b.baris);
             daftar_beli::pindahKeEtalase(d, u, *beli, baris);
         },
         [beli](const QSqlDatabase& d, const QString&) {
             // Bought once and kept: a refused move leaves the purchase as it was, so later
             // attempts reuse the same number. Buying again would add stock and payables for
             // nothing.
             if (beli->isEmpty())
                 *beli = uji::hari::beliKredit(d, kAdmin, 5, 0).nomor;
         }},
        {"hapus barang", {hak::daftarBarang},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { barang::hapus(s, QStringLiteral("N")); });
         },
         [](const QSqlDatabase& d, const QString&) {
             if (!barang::bacaData(d, QStringLiteral("N")))
                 simpanDengan(d, kAdmin, [](Simpanan& s) { barang::tambah(s, barangBaru(QStringLiteral("N"))); });
         }},
        {"barang baru", {hak::persediaan},
         [](const QSqlDatabase& d, const QString& u) {
             // Code T is used by no other case, so the granted run is the first to create it, and
             // the check below finds exactly one.
             simpanDengan(d, u, [](Simpanan& s) { barang::simpanBaru(s, barangBaru(QStringLiteral("T"))); });
         }},
        {"hapus pelanggan", {hak::penjualan},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { mitra::hapus(s, Jenis::Pelanggan, QStringLiteral("C9")); });
         },
         [](const QSqlDatabase& d, const QString&) { adaMitra(d, Jenis::Pelanggan, QStringLiteral("C9")); }},
        {"hapus pemasok", {hak::pembelian},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { mitra::hapus(s, Jenis::Pemasok, QStringLiteral("S9")); });
         },
         [](const QSqlDatabase& d, const QString&) { adaMitra(d, Jenis::Pemasok, QStringLiteral("S9")); }},
        {"salesman baru", {hak::penjualan},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) {
                 salesman::tambah(s, {QStringLiteral("SL8"), QStringLiteral("Ani"), {}, {}, {}});
             });
         }},
        {"hapus salesman", {hak::penjualan},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { salesman::hapus(s, QStringLiteral("SL9")); });
         },
         [](const QSqlDatabase& d, const QString&) {
             // Adds SL9 only when it is absent, in one statement, so repeated preparations do not
             // pile up rows.
             sql::jalankan(d, QStringLiteral("INSERT INTO salesman (kodes, namas) SELECT 'SL9', 'Budi' "
                                             "WHERE NOT EXISTS (SELECT 1 FROM salesman WHERE kodes = 'SL9')"));
         }},
        {"hapus perkiraan", {hak::jurnal},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { ledger::hapusAkun(s, QStringLiteral("06.199")); });
         },
         [](const QSqlDatabase& d, const QString&) {
             // The new account copies its grouping columns from the electricity account, so it
             // sits in a valid place in the chart. It has no journals, which leaves the delete
             // nothing but the right to fail on.
             if (uji::kolom(d, QStringLiteral("SELECT perkiraan FROM coa WHERE perkiraan = '06.199'")).isEmpty())
                 sql::jalankan(d, QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, grup, kode, kode2, sak, "
                                                 "tingkat, grup2, grup3) SELECT '06.199', 'Biaya Uji', grup, kode, "
                                                 "kode2, sak, tingkat, grup2, grup3 FROM coa WHERE perkiraan = ?"),
                               {kListrik});
         }},
        {"hapus bank", {hak::daftarBank},
         [](const QSqlDatabase& d, const QString& u) {
             // Read before the save begins and handed over whole, as a list window holds the row
             // it shows. The dereference relies on the preparation having added BX.
             const bank::Bank b = *bank::baca(d, QStringLiteral("BX"));
             simpanDengan(d, u, [&](Simpanan& s) { bank::hapus(s, b); });
         },
         [](const QSqlDatabase& d, const QString&) {
             if (!bank::baca(d, QStringLiteral("BX")))
                 simpanDengan(d, kAdmin, [&](Simpanan& s) {
                     bank::tambah(s, {QStringLiteral("BX"), QStringLiteral("Bank X"), kBank,
                                      QStringLiteral("Bank"), {}, {}, {}, {}, {}});
                 });
         }},
        {"hapus baris jurnal", {hak::melihatJurnal},
         [jurnal](const QSqlDatabase& d, const QString& u) {
             // The lines are read outside the save and passed along with the number, so the delete
             // knows what the user was looking at.
             const auto dilihat = ledger::barisJurnal(d, *jurnal);
             simpanDengan(d, u, [&](Simpanan& s) { ledger::hapusBarisJurnal(s, *jurnal, dilihat); });
         },
         [jurnal](const QSqlDatabase& d, const QString&) {
             *jurnal = uji::hari::jurnalTangan(d, kAdmin, kListrik, kKas, 1000);
         }},
        {"kompresi", {hak::kompresi},
         [](const QSqlDatabase& d, const QString& u) {
             // Up to the business day itself, so the sales made in SetUp fall within it; the
             // granted run leaves `hpenjualan` empty, as checked below.
             ledger::hapusLangkahBertahap(d, u, ledger::LangkahKompresi::Penjualan, uji::kHariUsaha);
         }},
        {"data perusahaan", {hak::lainLain},
         [](const QSqlDatabase& d, const QString& u) {
             data_perusahaan::Data data;
             data.kode = QStringLiteral("01");
             data.nama = QStringLiteral("TOKO UJI");
             data.alamat = data.telepon = data.fax = QStringLiteral("-");
             simpanDengan(d, u, [&](Simpanan& s) { data_perusahaan::simpan(s, data); });
         }},
        {"hak akses pengguna", {hak::pengaturanPassword},
         [](const QSqlDatabase& d, const QString& u) {
             // Writes a full set of rights to ADMIN, so the administrator loses nothing by the
             // granted run. The right asked is that of the saving user, not of the user being
             // edited.
             pengguna::simpanHak(d, u, pengguna::Kelompok::Akuntansi, QStringLiteral("ADMIN"),
                                 QString(hak::jumlahPosisi, QLatin1Char('1')));
         }},
    };
    // Leaves the missing-user stage on, unlike the documents above: these saves are called without
    // a number drawn for the user first, so the user id reaches the question of the right.
    ujiHak(kasus);
    // What the granted runs wrote.
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT no_so FROM horjual WHERE no_so = 'SO0325019999'")).isEmpty());
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT kode FROM barang WHERE kode = 'N'")).isEmpty());
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT kode FROM barang WHERE kode = 'T'")), QStringList{"T"});
    EXPECT_TRUE(daftar_beli::asal(db, *beli)->diEtalase);
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT kodes FROM salesman WHERE kodes = 'SL9'")).isEmpty());
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT nomor FROM hpenjualan")).isEmpty());
}

namespace {

// A giro of 1,000 not cashed yet: given to supplier S1 (CEK-1, the register may still set its
// bank), or received from customer C1 (CEK-M, which the payment below passes on).
QString giroBelumCair(const QSqlDatabase& db, giro::Jenis jenis)
{
    // The direction decides the cheque number, the partner and the status searched for, so the two
    // giros never get mixed up.
    const bool masuk = jenis == giro::Jenis::Masuk;
    const QString noBg = masuk ? QStringLiteral("CEK-M") : QStringLiteral("CEK-1");
    // A giro is reused only while it still has its first status, "mb" received or "kb" given. Once
    // the granted payment has turned CEK-M into "mp", this no longer finds it and a new one would
    // be recorded.
    if (const auto ada = sql::satuNilai(db, QStringLiteral("SELECT nomor FROM bg WHERE no_bg = ? AND Status = ?"),
                                        {noBg, masuk ? QStringLiteral("mb") : QStringLiteral("kb")}))
        return ada->toString();
    giro::GiroBaru g;
    g.noBg = noBg;
    if (masuk) {
        g.kodePelanggan = QStringLiteral("C1");
        g.pelanggan = QStringLiteral("Toko Sumber");
    } else {
        g.kodePemasok = QStringLiteral("S1");
        g.pemasok = QStringLiteral("PT Gula Manis");
    }
    g.tglTerima = g.tglCair = uji::kHariUsaha;
    g.jumlah = 1000;
    g.noRef = QStringLiteral("-");
    QString nomor;
    // The number is known only once the giro is recorded, so the callback hands it out through the
    // captured variable.
    simpanDengan(db, kAdmin, [&](Simpanan& s) { nomor = giro::catat(s, jenis, g); });
    return nomor;
}
QString giroKeluar(const QSqlDatabase& db) { return giroBelumCair(db, giro::Jenis::Keluar); }
QString giroMasuk(const QSqlDatabase& db) { return giroBelumCair(db, giro::Jenis::Masuk); }

// 1,000 of S1's oldest bill paid with that giro, taken from the list ("Ambil Dari Daftar").
void bayarDenganGiroMasuk(const QSqlDatabase& db, const QString& userId)
{
    const auto bon = pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Hutang, QStringLiteral("S1"));
    // Leaves this helper only, not the test; it keeps bon[0] from being read on an empty list.
    ASSERT_FALSE(bon.isEmpty());
    pelunasan::Pelunasan p;
    // The number on screen keeps only its month: the save numbers it from the counter.
    p.nomorDiLayar = nomor::bangun(QStringLiteral("PY"), uji::kHariUsaha, userId, 1);
    p.tanggal = uji::kHariUsaha;
    p.kodeMitra = QStringLiteral("S1");
    p.namaMitra = QStringLiteral("PT Gula Manis");
    p.keterangan = QStringLiteral("Bayar dengan BG");
    // Pays 1,000 of what is left on the bill. The same 1,000 has to appear as the giro's value and
    // amount paid below, and is the amount giroBelumCair gave CEK-M.
    p.baris = {{bon[0].nomor, bon[0].nomor, QStringLiteral("-"), 1000, bon[0].sisa}};
    p.caraBayar = uang::CaraBayar::BG;
    giro::BayarGiro g;
    g.noBg = QStringLiteral("CEK-M");
    g.bank = QStringLiteral("Bank Pelanggan");
    g.tglCair = uji::kHariUsaha;
    g.nilai = g.jumlahBayar = 1000;
    // The cheque came in from C1 but leaves here for S1, so the payment counts as outgoing
    // although the giro was recorded as incoming.
    g.arah = giro::Jenis::Keluar;
    // Finds the giro the preparation recorded. If it had to be created here, the administrator's
    // write would fall between the two fingerprints and look like a write by the refused user.
    g.nomorDiteruskan = giroMasuk(db);
    p.giro = g;
    simpanDengan(db, userId, [&](Simpanan& s) { pelunasan::simpan(s, pos_terbuka::Sisi::Hutang, p); });
}

// The number of the first open item of a side.
QString terbuka(const QSqlDatabase& db, const QString& tabel)
{
    // Lowest rowid first, so repeated calls name the same item as long as it stays open (status
    // 'b'). At least one must be open, since the result is dereferenced; SetUp leaves one in each
    // table.
    return sql::satuNilai(db, QStringLiteral("SELECT nomor FROM %1 WHERE status = 'b' ORDER BY rowid LIMIT 1").arg(tabel))
        ->toString();
}

// A pending below-cost request of Gula, filed by the administrator unless one is there.
konfirmasi_harga::Permintaan permintaanGula(const QSqlDatabase& db)
{
    // Returning the waiting request makes this usable twice in an attempt: the preparation files
    // it, and the save then finds it without writing.
    if (const auto p = konfirmasi_harga::menunggu(db))
        return *p;
    konfirmasi_harga::Permintaan p = konfirmasi_harga::permintaanDari(
        *barang::baca(db, QStringLiteral("A")), QStringLiteral("KG"), 1, 1, QStringLiteral("C1"),
        QStringLiteral("Toko Budi"), kAdmin);
    return *konfirmasi_harga::ajukan(db, p);
}

qint64 grupAssembling(const QSqlDatabase& db)
{
    // The pattern covers the name before and after the rename case: "Roti" becomes "Roti Manis"
    // and both match 'Roti%'. Searching for the exact name would add a second group once the
    // rename had gone through.
    if (const auto id = sql::satuNilai(db, QStringLiteral("SELECT ID FROM gassembling WHERE nama LIKE 'Roti%'")))
        return id->toLongLong();
    return assembling::tambahGrup(db, kAdmin, QStringLiteral("Roti"));
}

}  // namespace

// The saves outside the documents and the master-data lists ask the right of the window they come
// from, as those do: the price-confirmation channel, the assembling groups and templates, a due
// date moved from the reminder, the purchase list's selling-price update, the cashier stock-card
// update, the recomputes and the other maintenance commands, partners added from the pickers.
TEST_F(HakSimpan, PerintahLainMenanyakanHakJendelanya)
{
    using pos_terbuka::Sisi;
    // Kept in a variable because both due-date cases set it and the check at the end compares
    // against it.
    const QDate tempo = uji::kHariUsaha.addDays(40);
    const QList<Kasus> kasus = {
        {"hapus permintaan konfirmasi harga", {hak::transaksiJual, hak::fakturJual},
         [](const QSqlDatabase& d, const QString& u) { konfirmasi_harga::hapusSemua(d, u); },
         [](const QSqlDatabase& d, const QString&) { permintaanGula(d); }},
        {"konfirmasi harga", {hak::konfirmasiHarga},
         [](const QSqlDatabase& d, const QString& u) {
             // The session read at login still grants it: the file decides.
             Sesi sesi;
             // The session is given every right on purpose, while the user's row has one cut: a
             // save that trusted the session would go through and fail the case.
             sesi.userId = u;
             sesi.hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
             konfirmasi_harga::putuskan(d, sesi, permintaanGula(d), true, uji::kHariUsaha);
         },
         [](const QSqlDatabase& d, const QString&) {
             // Requests already decided are cleared and a waiting one (status 'k') is kept, so
             // permintaanGula files a new one only when none is waiting.
             sql::jalankan(d, QStringLiteral("DELETE FROM cekhpp WHERE Status <> 'k'"));
             permintaanGula(d);
         }},
        {"grup assembling baru", {hak::persediaan},
         [](const QSqlDatabase& d, const QString& u) { assembling::tambahGrup(d, u, QStringLiteral("Kue")); }},
        {"ubah grup assembling", {hak::persediaan},
         [](const QSqlDatabase& d, const QString& u) {
             assembling::ubahGrup(d, u, grupAssembling(d), QStringLiteral("Roti Manis"), true);
         },
         [](const QSqlDatabase& d, const QString&) { grupAssembling(d); }},
        {"aktifkan grup assembling", {hak::persediaan},
         [](const QSqlDatabase& d, const QString& u) { assembling::aktifkanGrup(d, u, grupAssembling(d)); },
         [](const QSqlDatabase& d, const QString&) { grupAssembling(d); }},
        {"simpan template assembling", {hak::assembling},
         [](const QSqlDatabase& d, const QString& u) { assembling::simpanRecurring(d, u, rakitKopi(d, kKasir)); }},
        {"hapus template assembling", {hak::assembling},
         [](const QSqlDatabase& d, const QString& u) { assembling::hapusRecurring(d, u, QStringLiteral("PPTETAP")); },
         [](const QSqlDatabase& d, const QString&) {
             if (!sql::satuNilai(d, QStringLiteral("SELECT 1 FROM hrassembling WHERE nomor = 'PPTETAP'"))) {
                 assembling::Produksi p = rakitKopi(d, kAdmin);
                 // The fixed number replaces the one just drawn, so the delete case and the check
                 // at the end can name the template.
                 p.nomor = QStringLiteral("PPTETAP");
                 assembling::simpanRecurring(d, kAdmin, p);
             }
         }},
        {"jatuh tempo piutang", {hak::transaksiPiutang},
         [tempo](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [&](Simpanan& s) {
                 // The first open receivable is looked up at each attempt; moving its due date
                 // leaves it open, so the check at the end finds the same one.
                 daftar_pos::ubahJatuhTempo(s, Sisi::Piutang, terbuka(d, QStringLiteral("piutang")), tempo);
             });
         }},
        {"jatuh tempo hutang", {hak::transaksiHutang},
         [tempo](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [&](Simpanan& s) {
                 daftar_pos::ubahJatuhTempo(s, Sisi::Hutang, terbuka(d, QStringLiteral("hutang")), tempo);
             });
         }},
        {"update harga jual", {hak::daftarTransaksiBeli},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { harga_beli::updateHargaJual(s, {QStringLiteral("A")}, 25); });
         }},
        {"update kartu kasir", {hak::imporKasir},
         [](const QSqlDatabase& d, const QString& u) {
             // The right is handed in by the caller here, as in the two recompute cases that pass
             // saldoPerkiraan and bukuBantu. The case lists the same position, so the refusal must
             // name the right that was passed.
             simpanDengan(d, u, [](Simpanan& s) { kartu::updateKartuKasir(s, hak::imporKasir); });
         }},
        {"hitung ulang total", {hak::saldoPerkiraan},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { ledger::hitung_ulang_total(s, hak::saldoPerkiraan); });
         }},
        {"hitung ulang penuh bertahap", {hak::saldoPerkiraan},
         [](const QSqlDatabase& d, const QString& u) { ledger::hitungUlangPenuhBertahap(d, u); }},
        {"hitung ulang satu perkiraan", {hak::bukuBantu},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { ledger::hitung_ulang_perkiraan(s, hak::bukuBantu, kKas); });
         }},
        {"tutup stok", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) { simpanDengan(d, u, [](Simpanan& s) { barang::tutupStok(s); }); }},
        {"mutasi konsolidasi", {hak::rekonsiliasi},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { ledger::hitungMutasi(s, 3, 2025); });
         }},
        {"pembetulan tabel bank", {hak::jurnal},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { kasbank::betulkanBarisBank(s); });
         }},
        {"isi sales penjualan", {hak::bukaLaporan},
         [](const QSqlDatabase& d, const QString& u) {
             simpanDengan(d, u, [](Simpanan& s) { reports::isiSalesPenjualan(s); });
         }},
        {"isi sales piutang", {hak::piutang},
         [](const QSqlDatabase& d, const QString& u) { posting_lunas::isi_sales_piutang(d, u); }},
        {"jangka angsuran piutang", {hak::piutang},
         [](const QSqlDatabase& d, const QString& u) {
             posting_lunas::ubahJangka(d, u, terbuka(d, QStringLiteral("piutang")), 3, 1);
         }},
        {"bank giro keluar", {hak::daftarGiro},
         [](const QSqlDatabase& d, const QString& u) {
             // Only looks up the giro that the preparation recorded, so nothing is written before
             // the right is asked.
             const QString nomor = giroKeluar(d);
             const bank::Databank b{QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, kBank, QStringLiteral("Bank")};
             simpanDengan(d, u, [&](Simpanan& s) { giro::setelBank(s, nomor, b); });
         },
         [](const QSqlDatabase& d, const QString&) { giroKeluar(d); }},
        {"giro diteruskan", {hak::isiGiro, hak::daftarGiro}, bayarDenganGiroMasuk,
         [](const QSqlDatabase& d, const QString&) { giroMasuk(d); }},
        {"pelanggan baru", {hak::penjualan},
         [](const QSqlDatabase& d, const QString& u) { tambahMitra(d, u, mitra::Jenis::Pelanggan, QStringLiteral("C7")); }},
        {"pemasok baru", {hak::pembelian},
         [](const QSqlDatabase& d, const QString& u) { tambahMitra(d, u, mitra::Jenis::Pemasok, QStringLiteral("S7")); }},
        {"hitungan stok", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) {
             opname::simpanHitungan(d, u, QStringLiteral("A"), opname::Lokasi::Gudang, QStringLiteral("7"));
         }},
        {"reset hitungan stok", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) {
             opname::Pilihan p;
             p.nilai = QStringLiteral("Persediaan Barang Dagang");
             opname::reset(d, u, p, opname::Lokasi::Gudang, opname::Reset::Nol);
         }},
        {"rekap selisih stok", {hak::stockOpname},
         [](const QSqlDatabase& d, const QString& u) {
             // The cases before this one have changed Gula's count, so the preparation counts it
             // anew, one KG over the warehouse, to give the recap a difference to list.
             opname::Pilihan p;
             p.nilai = QStringLiteral("Persediaan Barang Dagang");
             opname::rekapSelisih(d, u, p, opname::Lokasi::Gudang);
         },
         rekapGulaSebelumDipotong},
    };
    ujiHak(kasus);
    // What the granted runs wrote.
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT kode FROM cekhpp WHERE Status = 'k'")).isEmpty());
    // Exactly one row, for A: the approval in "konfirmasi harga" went through once, and none of
    // the refused attempts left a row of its own.
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT kode FROM jualrugi")), QStringList{"A"});
    // Name and status are joined, so "Kuea" is the group Kue with status 'a'. Kue has the lower ID
    // because its case runs before the first preparation that creates Roti. "Roti Manisa" shows
    // the rename, and that no second Roti group was added.
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT nama || Status FROM gassembling ORDER BY ID")),
              (QStringList{"Kuea", "Roti Manisa"}));
    // "jangka angsuran piutang" ran later on the same receivable, so this also requires that
    // changing the terms left the new due date alone.
    EXPECT_EQ(uji::baris(db, QStringLiteral("SELECT jatuh_tempo FROM piutang WHERE nomor = ?"),
                         {terbuka(db, QStringLiteral("piutang"))}),
              QStringList{tempo.toString(Qt::ISODate)});
    EXPECT_TRUE(uji::kolom(db, QStringLiteral("SELECT nomor FROM hrassembling WHERE nomor = 'PPTETAP'")).isEmpty());
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT kode FROM pelanggan WHERE kode = 'C7'")), QStringList{"C7"});
    // One row only: CEK-1 carries the bank set by "bank giro keluar", and CEK-M, though passed on
    // to S1, is not listed under that supplier's code.
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT Bank FROM bg WHERE kode_pemasok = 'S1'")), QStringList{"BCA"});
    // Status "mb" became "mp" when the payment passed the cheque on. A single row also shows that
    // the same giro was reused through all the attempts.
    EXPECT_EQ(uji::kolom(db, QStringLiteral("SELECT Status FROM bg WHERE no_bg = 'CEK-M'")), QStringList{"mp"});
    // The last case's recap, held under the cashier's id: Gula once, although the preparation
    // handed over a recap before each attempt.
    EXPECT_EQ(uji::baris(db, QStringLiteral("SELECT kode FROM penyesuaian WHERE user_id = ?"), {kKasir}), QStringList{"A"});
}
