// A day of business on a fresh company file, driven through the services the windows call, and
// checked after every step against the test's own sums over the stored rows, never against the
// services under test.
//
// The day, 15 March 2025, in a company made from the template (business type '0000'):
//   1. items A "Gula" (KG, SAK of 50) and B "Kopi" (PCS, DUS of 12); R "Rokok" on consignment for
//      S2, 5 put on the shelf by hand; customers C1 and UMUM, suppliers S1 and S2;
//   2. opening capital 10,000,000.00 by a hand journal;
//   3. a credit purchase from S1: A 100 KG at 10,000.00 and B 4 DUS at 60,000.00 = 1,240,000.00;
//   4. B 24 PCS moved from the warehouse to the shelf;
//   5. a sale to C1: A 20 KG at 15,000.00 = 300,000.00, 100,000.00 in cash, 200,000.00 on credit;
//      its cost 20 × 10,000.00 = 200,000.00;
//   6. C1 pays the 200,000.00 in cash; S1 is paid 500,000.00 in cash;
//   7. electricity 150,000.00 paid in cash;
//   8. the cashier program's day: K1 in cash, B 2 PCS at 8,000.00 (cost 10,000.00; 20,000.00
//      handed over, 4,000.00 change); K2 for C1 on credit, B 1 DUS at 90,000.00 (cost 60,000.00);
//      K3 by debit card, R 1 at 30,000.00, of which 25,000.00 is S2's consignment share; then the
//      card update, both checks and the import;
//   9. one entry of the online ledger service: Dr 01.121 500,000.00, Cr 04.212 500,000.00, with a
//      receivable of 500,000.00 for C1;
//  10. a stock count finds A at 79 KG against 80: a shortage of 10,000.00 on 05.112.
// By hand, at the day's end:
//   01.111 cash     10,000,000 + 100,000 + 200,000 − 500,000 − 150,000 + 16,000 =  9,666,000
//   01.112 bank (the debit card's account)                                    =     30,000
//   01.121 C1                   200,000 − 200,000 + 90,000 + 500,000          =    590,000
//   01.131 stock     1,240,000 − 200,000 − 10,000 − 60,000 − 10,000           =    960,000
//   02.111 S1 and S2 1,240,000 − 500,000 + 25,000                             =    765,000
//   03.111 capital                                                            = 10,000,000
//   04.111 sales     300,000 + 16,000 + 90,000 + 5,000 (R's margin)           =    411,000
//   04.212 the online entry's income                                          =    500,000
//   05.111 cost of sales 200,000 + 10,000 + 60,000 = 270,000; 05.112 count shortage 10,000;
//   06.122 power 150,000
//   profit 411,000 + 500,000 − 270,000 − 10,000 − 150,000                     =    481,000
//   balance sheet: 9,666,000 + 30,000 + 590,000 + 960,000 = 11,246,000
//                = 765,000 + 10,000,000 + 481,000
//   stock: A 100 − 20 − 1 = 79 KG at 10,000; B 48 − 2 − 12 = 34 PCS (warehouse 24, shelf 10) at
//          5,000; R 4; inventory = 79 × 10,000 + 34 × 5,000 = 960,000
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/database.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_barang.h"
#include "receivables/pelunasan.h"
#include "reports/neraca.h"
#include "sales/faktur.h"
#include "stock/opname.h"
#include "integration/buku_online.h"
#include "reports/bingkai.h"
#include "reports/laporan_pos.h"
#include "tests/integration/server_uji.h"
#include "tests/scenario/buku_uji.h"
#include "tests/scenario/perusahaan_uji.h"
#include "tests/scenario/transaksi_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QDate kHari = uji::kHariUsaha;
const QDateTime kJam = uji::kJamUsaha;
using namespace uji::akun;

using uji::samaSen;
bool sama(double a, double b) { return samaSen(a, b); }

class HariUsaha : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("toko.db"));
        uji::buatPerusahaan(path);
        const std::optional<QString> gagal = database::bukaFile(path, kKoneksi);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        db = QSqlDatabase::database(kKoneksi);
        hitungAwal = uji::hitungPengguna(db, kUser);
        nomorAwal = uji::nomorTersimpan(db, kUser);
    }
    void TearDown() override
    {
        db = {};
        database::tutup(kKoneksi);
        jam::setel({});
    }

    QVariant nilai(const QString& perintah, const QVariantList& ikatan = {}) const
    {
        QSqlQuery q = sql::jalankan(db, perintah, ikatan);
        return q.next() ? q.value(0) : QVariant();
    }
    double angkaDari(const QString& perintah, const QVariantList& ikatan = {}) const
    {
        return nilai(perintah, ikatan).toDouble();
    }

    // ---- the day ----

    void siapkanData() { uji::isiDataAwal(db, kUser); }

    void modalAwal() { uji::setorModal(db, kUser, 10000000); }

    // One entry of the online ledger service, served on 127.0.0.1: its lines and its receivable
    // fetched and read as the client window does, then imported.
    void imporEntriOnline()
    {
        uji::ServerUji server;
        server.atur(QStringLiteral("/rest-api/api/dledger"),
                    {200, "OK",
                     R"({"data":[{"Id":1,"kode":"E1","tanggal":"2025-03-15","nomor":"01.121","deskripsi":"Piutang",)"
                     R"("debet":500000,"kredit":0},{"Id":2,"kode":"E1","tanggal":"2025-03-15","nomor":"04.212",)"
                     R"("deskripsi":"Pendapatan Jasa","debet":0,"kredit":500000}]})"});
        server.atur(QStringLiteral("/rest-api/api/arecieve"),
                    {200, "OK",
                     R"({"data":[{"Id":9,"tanggal":"2025-03-15","kode":"C1","deskripsi":"Jasa","nilai":500000}]})"});
        const bukuonline::Sambungan sambungan{server.alamat(), QStringLiteral("kunci"), QStringLiteral("toko"), 5000};
        const bukuonline::Tabel detail =
            bukuonline::bacaDetail(ambil(sambungan, bukuonline::Permintaan::Detail, QStringLiteral("1")));
        const bukuonline::Tabel piutang =
            bukuonline::bacaPiutang(ambil(sambungan, bukuonline::Permintaan::Piutang, QStringLiteral("2025-03-15")));
        bukuonline::EntriImpor e;
        e.nomorDiLayar = nomor::berikut(db, QStringLiteral("GL"), kUser, kHari);
        e.tanggal = kHari;
        e.noRef = QStringLiteral("E1");
        e.keterangan = QStringLiteral("Jasa online");
        e.baris = bukuonline::barisJurnal(detail);
        e.piutang = bukuonline::daftarPiutang(piutang);
        e.idLayanan = QStringLiteral("1");
        Simpanan s(db, kUser);
        const bukuonline::HasilImporEntri h = bukuonline::imporEntri(s, e);
        s.selesai();
        EXPECT_EQ(h.nomorPiutang.size(), 1);
    }

    // One request's answer body, waited for.
    QString ambil(const bukuonline::Sambungan& sambungan, bukuonline::Permintaan permintaan, const QString& id)
    {
        bukuonline::Klien klien;
        bukuonline::Jawaban jawaban;
        bool datang = false;
        QEventLoop loop;
        klien.kirim(sambungan, permintaan, id, [&](const bukuonline::Jawaban& j) {
            jawaban = j;
            datang = true;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!datang)
            loop.exec();
        EXPECT_TRUE(jawaban.berhasil()) << bukuonline::teksGagal(jawaban).toStdString();
        return jawaban.isi;
    }

    void hitungStok()
    {
        opname::simpanHitungan(db, kUser, QStringLiteral("A"), opname::Lokasi::Gudang, QStringLiteral("79"));
        opname::Pilihan p;
        p.nilai = QStringLiteral("Persediaan Barang Dagang");
        ASSERT_EQ(opname::rekapSelisih(db, kUser, p, opname::Lokasi::Gudang), 1);
        opname::PostingSelisih ps;
        ps.perkiraanPendapatan = kPenjualan;
        ps.namaPendapatan = QStringLiteral("Penjualan Barang Dagang");
        ps.perkiraanBiaya = kSelisih;
        ps.namaBiaya = QStringLiteral("Selisih Persediaan");
        ps.waktu = QStringLiteral("10:00:00");
        Simpanan s(db, kUser);
        const std::optional<opname::HasilPosting> h = opname::postingSelisih(s, ps);
        s.selesai();
        ASSERT_TRUE(h);
        EXPECT_TRUE(sama(h->jumlah, 10000));
    }

    // ---- the test's own checks over the stored rows ----

    void harapBukuBenar(const char* langkah)
    {
        SCOPED_TRACE(langkah);
        uji::harapBukuBenar(db, path, dir.filePath(QStringLiteral("salinan.db")));
    }

    double saldo1(const QString& perkiraan) const
    {
        return angkaDari(QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = ?"), {perkiraan});
    }

    static constexpr const char* kKoneksi = "hari_usaha";
    QTemporaryDir dir;
    QString path;
    QSqlDatabase db;
    QHash<QString, int> hitungAwal;
    QSet<QString> nomorAwal;
};

TEST_F(HariUsaha, SatuHariPembukuanCocokDenganHitunganSendiri)
{
    EXPECT_EQ(nilai(QStringLiteral("PRAGMA journal_mode")).toString().toLower(), QStringLiteral("delete"));
    EXPECT_EQ(nilai(QStringLiteral("PRAGMA synchronous")).toInt(), 2);  // FULL
    EXPECT_EQ(nilai(QStringLiteral("PRAGMA busy_timeout")).toInt(), 10000);

    siapkanData();
    harapBukuBenar("data awal");
    modalAwal();
    harapBukuBenar("modal");
    EXPECT_FALSE(uji::hari::beliKredit(db, kUser, 100, 4).nomorHutang.isEmpty());
    harapBukuBenar("pembelian");
    uji::hari::pindahKeEtalase(db, kUser, QStringLiteral("B"), QStringLiteral("Kopi"), 24);
    harapBukuBenar("mutasi");
    const penjualan::Tersimpan jual = uji::hari::jualKeC1(db, kUser, 20, 15000, 100000);
    EXPECT_TRUE(sama(jual.hpp, 200000));
    harapBukuBenar("penjualan");
    ASSERT_EQ(pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Piutang, QStringLiteral("C1")).size(), 1);
    EXPECT_TRUE(uji::hari::lunasiTertua(db, kUser, pos_terbuka::Sisi::Piutang, 200000));
    harapBukuBenar("penerimaan");
    ASSERT_EQ(pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Hutang, QStringLiteral("S1")).size(), 1);
    EXPECT_TRUE(uji::hari::lunasiTertua(db, kUser, pos_terbuka::Sisi::Hutang, 500000));
    harapBukuBenar("pembayaran");
    uji::hari::bayarBiaya(db, kUser, kListrik, 150000);
    harapBukuBenar("listrik");
    using uji::hari::JualKasir;
    uji::hari::tulisJualKasir(db, JualKasir{QStringLiteral("K1"), QStringLiteral("Kas"), QStringLiteral("UMUM"),
                                            QStringLiteral("Umum"), 16000, 20000, 4000,
                                            {{QStringLiteral("B"), 2, QStringLiteral("PCS"), 8000, 10000, {}}}});
    uji::hari::tulisJualKasir(db, JualKasir{QStringLiteral("K2"), QStringLiteral("Hutang"), QStringLiteral("C1"),
                                            QStringLiteral("Toko Sumber"), 0, 0, -90000,
                                            {{QStringLiteral("B"), 1, QStringLiteral("DUS"), 90000, 60000, {}}}});
    uji::hari::tulisJualKasir(db, JualKasir{QStringLiteral("K3"), QStringLiteral("Debit"), QStringLiteral("UMUM"),
                                            QStringLiteral("Umum"), 30000, 30000, 0,
                                            {{QStringLiteral("R"), 1, QStringLiteral("PCS"), 30000, 25000,
                                              QStringLiteral("S2")}}});
    const kasir::HasilImpor kasirHari = uji::hari::imporHariKasir(db, kUser);
    EXPECT_EQ(kasirHari.penjualan, 3);
    harapBukuBenar("kasir");
    imporEntriOnline();
    harapBukuBenar("buku online");
    hitungStok();
    harapBukuBenar("stock opname");

    // Month end.
    const std::pair<QString, double> harap[] = {
        {kKas, 9666000},    {kBank, 30000},     {kPiutang, 590000},  {kPersediaan, 960000},
        {kHutang, 765000},  {kModal, 10000000}, {kLaba, 481000},     {kPenjualan, 411000},
        {kPendapatanLain, 500000}, {kHpp, 270000}, {kSelisih, 10000}, {kListrik, 150000}};
    for (const auto& [perkiraan, saldo] : harap)
        EXPECT_TRUE(sama(saldo1(perkiraan), saldo)) << perkiraan.toStdString() << " " << saldo1(perkiraan);

    // Stock: quantities, locations and average costs; inventory equals quantity × cost.
    const auto stok = [&](const QString& kode) { return barang::bacaWajib(db, kode); };
    EXPECT_TRUE(sama(stok(QStringLiteral("A")).stokDiTangan(), 79));
    EXPECT_TRUE(sama(stok(QStringLiteral("A")).hpp, 10000));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).jumlahAkhir, 24));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).jumlahEtalase, 10));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).hpp, 5000));
    EXPECT_TRUE(sama(stok(QStringLiteral("R")).stokDiTangan(), 4));
    uji::harapKartuSamaStok(db);
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT SUM((jumlah_akhir + jumlah_etalase) * hpp) FROM barang "
                                              "WHERE IFNULL(konsinyasi, '') <> 'y'")),
                     saldo1(kPersediaan)));

    // Receivables and payables: the open items alone carry the control accounts, among them the
    // unpaid part of the imported cashier sale and the consignment share of its line, which the
    // cashier import leaves as open items of the customer and the supplier.
    const double piutangKasir = angkaDari(QStringLiteral(
        "SELECT IFNULL(SUM(sisa), 0) FROM piutang WHERE no_ref IN (SELECT KD_TRANSAKSI FROM TBL_TRANSAKSIHIS)"));
    const double konsinyasi = angkaDari(QStringLiteral(
        "SELECT IFNULL(SUM(sisa), 0) FROM hutang WHERE no_ref IN (SELECT KD_TRANSAKSI FROM TBL_TRANSAKSIHIS)"));
    EXPECT_TRUE(sama(piutangKasir, 90000)) << piutangKasir;
    EXPECT_TRUE(sama(konsinyasi, 25000)) << konsinyasi;
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT IFNULL(SUM(sisa), 0) FROM piutang")), saldo1(kPiutang)));
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT IFNULL(SUM(sisa), 0) FROM hutang")), saldo1(kHutang)));

    // The cashier day is all in history under the cost journal's number; nothing is pending.
    EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM TBL_TRANSAKSI")).toInt(), 0);
    EXPECT_EQ(nilai(QStringLiteral("SELECT group_concat(KD_TRANSAKSI || ' ' || no_jurnal, ', ') FROM "
                                   "(SELECT * FROM TBL_TRANSAKSIHIS ORDER BY KD_TRANSAKSI)"))
                  .toString(),
              QStringLiteral("K1 %1, K2 %1, K3 %1").arg(kasirHari.nomorHpp));
    // C1's open items: the cashier credit sale K2's and the online entry's receivables; the
    // invoice's is settled. (The ledger's layout prints whole amounts.)
    const platform::laporan::Dokumen posC1 =
        reports::laporanBukuBantuMitra(reports::BingkaiCetak(db), pos_terbuka::Sisi::Piutang, QStringLiteral("C1"), {})
            .susun();
    EXPECT_EQ(posC1.teksDari(QStringLiteral("sisa")), (QStringList{QStringLiteral("90,000"), QStringLiteral("500,000")}));
    EXPECT_EQ(nilai(QStringLiteral("SELECT status FROM piutang WHERE nomor = ?"), {jual.nomorPiutang})
                  .toString(),
              QStringLiteral("l"));

    // Statements of March through the report services.
    const reports::Periode maret{3, 2025};
    const QVector<reports::AkunLaporan> percobaan = reports::neracaPercobaan(db, maret, kHari);
    double debet = 0, kredit = 0;
    for (const reports::AkunLaporan& a : percobaan) {
        debet += a.debet;
        kredit += a.kredit;
    }
    EXPECT_TRUE(sama(debet, kredit));
    EXPECT_TRUE(sama(debet, angkaDari(QStringLiteral("SELECT SUM(debet) FROM djurnal WHERE tanggal >= '2025-03-01' "
                                                     "AND tanggal < '2025-04-01'"))));
    const reports::RugiLaba rl = reports::rugiLabaBulan(db, maret);
    EXPECT_TRUE(sama(rl.laba, 481000));

    // The balance sheet balances, and the one from the running totals equals the one grouped
    // from the journal lines.
    const auto sisi = [](const QVector<reports::AkunLaporan>& akun) {
        double aktiva = 0, pasiva = 0;
        for (const reports::AkunLaporan& a : akun) {
            if (a.grup == QLatin1String("AKTIVA"))
                aktiva += a.debet - a.kredit;
            else if (a.grup == QLatin1String("HUTANG") || a.grup == QLatin1String("MODAL"))
                pasiva += a.kredit - a.debet;
        }
        return std::pair{aktiva, pasiva};
    };
    const auto [aktiva, pasiva] = sisi(reports::neraca(db, maret, kHari));
    EXPECT_TRUE(sama(aktiva, 11246000)) << aktiva;
    EXPECT_TRUE(sama(pasiva, 11246000)) << pasiva;
    const QVector<reports::AkunLaporan> berjalan = reports::neraca(db, maret, kHari);
    const QVector<reports::AkunLaporan> dariJurnal = reports::neraca(db, maret, kHari, false);
    ASSERT_EQ(berjalan.size(), dariJurnal.size());
    for (int i = 0; i < berjalan.size(); ++i) {
        // A loss may stand as a debit on one and as a negative credit on the other.
        EXPECT_TRUE(sama(berjalan[i].debet - berjalan[i].kredit, dariJurnal[i].debet - dariJurnal[i].kredit))
            << berjalan[i].perkiraan.toStdString();
    }

    // B's movement card: the purchase's 48 in, K1's 2 and K2's 12 out; the shelf move is no
    // movement.
    const kartu::Tampilan kartuB = kartu::urutTanggal(db, QStringLiteral("B"), kHari, kHari);
    EXPECT_TRUE(sama(kartuB.totalMasuk, 48));
    EXPECT_TRUE(sama(kartuB.totalKeluar, 14));
    ASSERT_TRUE(kartuB.akhir);
    EXPECT_TRUE(sama(*kartuB.akhir, 34));
    QStringList keluarB;
    for (const kartu::BarisKartu& b : kartuB.baris) {
        if (b.keluar && *b.keluar > 0)
            keluarB << QStringLiteral("%1 %2").arg(b.noRef).arg(*b.keluar);
    }
    EXPECT_EQ(keluarB, (QStringList{QStringLiteral("K1 2"), QStringLiteral("K2 12")}));

    uji::harapHitungSesuaiNomor(db, kUser, hitungAwal, nomorAwal);
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    EXPECT_EQ(nilai(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The file opens again as the program opens it.
    db = {};
    database::tutup(kKoneksi);
    EXPECT_EQ(database::bukaFile(path, kKoneksi), std::nullopt);
}

}  // namespace
