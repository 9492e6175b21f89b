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
//   8. a stock count finds A at 79 KG against 80: a shortage of 10,000.00 on 05.112.
// By hand, at the day's end:
//   01.111 cash     10,000,000 + 100,000 + 200,000 − 500,000 − 150,000        =  9,650,000
//   01.121 C1                   200,000 − 200,000                             =          0
//   01.131 stock     1,240,000 − 200,000 − 10,000                             =  1,030,000
//   02.111 S1        1,240,000 − 500,000                                      =    740,000
//   03.111 capital                                                            = 10,000,000
//   04.111 sales                                                              =    300,000
//   05.111 cost of sales 200,000; 05.112 count shortage 10,000; 06.122 power 150,000
//   profit 300,000 − 200,000 − 10,000 − 150,000                               =    (60,000)
//   balance sheet: 9,650,000 + 1,030,000 = 10,680,000 = 740,000 + 10,000,000 − 60,000
//   stock: A 100 − 20 − 1 = 79 KG at 10,000; B 48 PCS (warehouse 24, shelf 24) at 5,000; R 5
//          inventory = 79 × 10,000 + 48 × 5,000 = 1,030,000
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "cashbank/transaksi.h"
#include "core/angka.h"
#include "core/berkas_database.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/saldo.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/kartu_barang.h"
#include "masterdata/mitra.h"
#include "masterdata/mutasi.h"
#include "purchases/pembelian.h"
#include "receivables/pelunasan.h"
#include "reports/neraca.h"
#include "sales/faktur.h"
#include "stock/opname.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QDate kHari(2025, 3, 15);
const QDateTime kJam(kHari, QTime(10, 0));

const QString kKas = QStringLiteral("01.111");
const QString kPiutang = QStringLiteral("01.121");
const QString kPersediaan = QStringLiteral("01.131");
const QString kHutang = QStringLiteral("02.111");
const QString kModal = QStringLiteral("03.111");
const QString kLaba = QStringLiteral("03.122");
const QString kPenjualan = QStringLiteral("04.111");
const QString kHpp = QStringLiteral("05.111");
const QString kSelisih = QStringLiteral("05.112");
const QString kListrik = QStringLiteral("06.122");

bool sama(double a, double b) { return angka::sama(a, b); }

class HariUsaha : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("toko.db"));
        berkas_database::buatDariTemplate(QStringLiteral(SELVANTAR_BUILD_DIR "/New/data.db"), path,
                                          QStringLiteral("0000"));
        const std::optional<QString> gagal = database::bukaFile(path, kKoneksi);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        db = QSqlDatabase::database(kKoneksi);
        hitungAwal = semuaHitung();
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

    void siapkanData()
    {
        Simpanan s(db, kUser);
        const auto barangBaru = [](QString kode, QString nama, QString nunit, QString bunit, double konversi) {
            barang::BarangBaru b;
            b.kode = kode;
            b.nama = nama;
            b.nunit = nunit;
            b.bunit = bunit;
            b.konversi = konversi;
            b.perkiraanBarang = kPersediaan;
            b.deskripsiBarang = QStringLiteral("Persediaan Barang Dagang");
            b.perkiraanPendapatan = kPenjualan;
            b.deskripsiPendapatan = QStringLiteral("Penjualan Barang Dagang");
            b.perkiraanHpp = kHpp;
            b.deskripsiHpp = QStringLiteral("Harga Pokok Penjualan");
            return b;
        };
        barang::tambah(s, barangBaru(QStringLiteral("A"), QStringLiteral("Gula"), QStringLiteral("KG"),
                                     QStringLiteral("SAK"), 50));
        barang::tambah(s, barangBaru(QStringLiteral("B"), QStringLiteral("Kopi"), QStringLiteral("PCS"),
                                     QStringLiteral("DUS"), 12));
        barang::BarangBaru r = barangBaru(QStringLiteral("R"), QStringLiteral("Rokok"), QStringLiteral("PCS"),
                                          QStringLiteral("PCS"), 1);
        r.konsinyasi = true;
        r.kdPemasok = QStringLiteral("S2");
        barang::tambah(s, r);

        const auto mitraBaru = [](QString kode, QString nama, QString perkiraan, QString deskripsi) {
            mitra::Mitra m;
            m.kode = kode;
            m.nama = nama;
            m.perkiraan = perkiraan;
            m.deskripsi = deskripsi;
            m.tglRegistrasi = kHari;
            return m;
        };
        mitra::tambah(s, mitra::Jenis::Pelanggan,
                      mitraBaru(QStringLiteral("C1"), QStringLiteral("Toko Sumber"), kPiutang,
                                QStringLiteral("Piutang Dagang")));
        mitra::tambah(s, mitra::Jenis::Pelanggan,
                      mitraBaru(QStringLiteral("UMUM"), QStringLiteral("Umum"), kPiutang,
                                QStringLiteral("Piutang Dagang")));
        mitra::tambah(s, mitra::Jenis::Pemasok,
                      mitraBaru(QStringLiteral("S1"), QStringLiteral("PT Gula Manis"), kHutang,
                                QStringLiteral("Hutang Dagang")));
        mitra::tambah(s, mitra::Jenis::Pemasok,
                      mitraBaru(QStringLiteral("S2"), QStringLiteral("CV Rokok Jaya"), kHutang,
                                QStringLiteral("Hutang Dagang")));
        s.selesai();

        // R's five on the shelf, put there by hand in the item's shelf data.
        Simpanan e(db, kUser);
        barang::Etalase et;
        et.kode = QStringLiteral("R");
        et.jumlah = 5;
        barang::perbaruiEtalase(e, et, {0, 0, 0}, QStringLiteral("Admin"), kJam.time());
        e.selesai();
    }

    void modalAwal()
    {
        Simpanan s(db, kUser);
        ledger::simpanJurnalBaru(s, {}, kHari, QStringLiteral("-"), QStringLiteral("Modal awal"),
                                 {{kKas, QStringLiteral("Kas"), 10000000, 0},
                                  {kModal, QStringLiteral("Modal Disetor"), 0, 10000000}});
        s.selesai();
    }

    void beliKredit()
    {
        pembelian::Pembelian p;
        p.nomor = nomor::berikut(db, QStringLiteral("PT"), kUser, kHari);
        p.tanggal = kHari;
        p.jatuhTempo = kHari.addDays(30);
        p.keterangan = QStringLiteral("Beli gula dan kopi");
        p.referensi = QStringLiteral("INV-S1-01");
        p.kodePemasok = QStringLiteral("S1");
        p.namaPemasok = QStringLiteral("PT Gula Manis");
        p.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 100, QStringLiteral("KG"), 10000, 1000000, {}, {}},
                   {QStringLiteral("B"), QStringLiteral("Kopi"), 4, QStringLiteral("DUS"), 60000, 240000, {}, {}}};
        p.total = p.totals = p.sisa = 1240000;
        p.waktu = QStringLiteral("10:00:00");
        const pembelian::Tersimpan t = pembelian::simpan(db, kUser, p);
        EXPECT_FALSE(t.nomorHutang.isEmpty());
    }

    void pindahKeEtalase()
    {
        Simpanan s(db, kUser);
        mutasi::Mutasi m;
        m.nomor = s.ambilNomor(nomor::berikut(db, QStringLiteral("GE"), kUser, kHari));
        m.tanggal = kHari;
        m.noRef = QStringLiteral("-");
        m.ket = QStringLiteral("Isi rak kopi");
        m.baris = {{QStringLiteral("B"), QStringLiteral("Kopi"), 24, QStringLiteral("PCS"), {}}};
        mutasi::tulis(s, m);
        s.selesai();
    }

    penjualan::Tersimpan jualKeC1()
    {
        penjualan::Faktur f;
        f.nomor = nomor::berikut(db, QStringLiteral("ST"), kUser, kHari);
        f.tanggal = kHari;
        f.jatuhTempo = kHari.addDays(30);
        f.kodePelanggan = QStringLiteral("C1");
        f.namaPelanggan = QStringLiteral("Toko Sumber");
        f.keterangan = QStringLiteral("Jual gula");
        f.baris = {{QStringLiteral("A"), QStringLiteral("Gula"), 20, QStringLiteral("KG"), 15000, 300000, {}, 15000}};
        f.total = f.totals = 300000;
        f.bayar = 100000;
        f.sisa = 200000;
        return penjualan::simpan(db, kUser, f, kJam);
    }

    void lunasi(pos_terbuka::Sisi sisi, const QString& kodeMitra, const QString& namaMitra, double jumlah)
    {
        const QVector<pelanggan::PiutangTerbuka> terbuka = pelunasan::bacaTerbuka(db, sisi, kodeMitra);
        ASSERT_EQ(terbuka.size(), 1);
        pelunasan::Pelunasan p;
        p.nomorDiLayar = nomor::berikut(db, sisi == pos_terbuka::Sisi::Piutang ? QStringLiteral("RY")
                                                                                : QStringLiteral("PY"),
                                        kUser, kHari);
        p.tanggal = kHari;
        p.kodeMitra = kodeMitra;
        p.namaMitra = namaMitra;
        p.keterangan = QStringLiteral("Pelunasan");
        p.baris = {{terbuka[0].nomor, terbuka[0].nomor, QStringLiteral("-"), jumlah}};
        Simpanan s(db, kUser);
        pelunasan::simpan(s, sisi, p);
        s.selesai();
    }

    void bayarListrik()
    {
        kasbank::Transaksi t;
        t.buku = kasbank::Buku::Kas;
        t.arah = kasbank::Arah::Keluar;
        t.nomorDiLayar = nomor::berikut(db, QStringLiteral("KK"), kUser, kHari);
        t.tanggal = kHari;
        t.keterangan = QStringLiteral("Listrik Maret");
        t.baris = {{kListrik, QStringLiteral("Biaya Listrik"), 150000}};
        Simpanan s(db, kUser);
        kasbank::simpanTransaksi(s, t);
        s.selesai();
    }

    void hitungStok()
    {
        opname::simpanHitungan(db, QStringLiteral("A"), opname::Lokasi::Gudang, QStringLiteral("79"));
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

    // Every journal balanced to the cent, and every account's running totals equal to the
    // journal lines summed by the account's group; then a full recompute on a copy agrees.
    void harapBukuBenar(const char* langkah)
    {
        SCOPED_TRACE(langkah);
        QSqlQuery timpang = sql::jalankan(
            db, QStringLiteral("SELECT nomor, round(SUM(debet), 2), round(SUM(kredit), 2) FROM djurnal GROUP BY nomor "
                               "HAVING round(SUM(debet), 2) <> round(SUM(kredit), 2)"));
        while (timpang.next())
            ADD_FAILURE() << "jurnal timpang " << timpang.value(0).toString().toStdString();
        EXPECT_EQ(nilai(QStringLiteral("SELECT COUNT(*) FROM djurnal d WHERE NOT EXISTS "
                                       "(SELECT 1 FROM hjurnal h WHERE h.nomor = d.nomor)"))
                      .toInt(),
                  0);

        // Profit and loss lines move the current-year profit account as well.
        const double labaBaris = angkaDari(QStringLiteral(
            "SELECT IFNULL(SUM(d.kredit - d.debet), 0) FROM djurnal d JOIN coa c ON c.perkiraan = d.perkiraan "
            "WHERE c.grup IN ('PENDAPATAN', 'HPP', 'BIAYA')"));
        QSqlQuery q = sql::jalankan(
            db, QStringLiteral("SELECT c.perkiraan, c.grup, c.debet1, c.kredit1, c.saldo1, "
                               "IFNULL((SELECT SUM(debet) FROM djurnal d WHERE d.perkiraan = c.perkiraan), 0), "
                               "IFNULL((SELECT SUM(kredit) FROM djurnal d WHERE d.perkiraan = c.perkiraan), 0) "
                               "FROM coa c WHERE c.tingkat = 'D'"));
        int akun = 0;
        while (q.next()) {
            ++akun;
            const QString perkiraan = q.value(0).toString();
            const QString grup = q.value(1).toString();
            const double debet = q.value(5).toDouble(), kredit = q.value(6).toDouble();
            const bool debetNormal = grup == QLatin1String("AKTIVA") || grup == QLatin1String("HPP") ||
                                     grup == QLatin1String("BIAYA");
            double saldo = debetNormal ? debet - kredit : kredit - debet;
            if (perkiraan == kLaba) {
                saldo += labaBaris;
            } else {
                EXPECT_TRUE(sama(q.value(2).toDouble(), debet)) << perkiraan.toStdString() << " debet1";
                EXPECT_TRUE(sama(q.value(3).toDouble(), kredit)) << perkiraan.toStdString() << " kredit1";
            }
            EXPECT_TRUE(sama(q.value(4).toDouble(), saldo))
                << perkiraan.toStdString() << " saldo1 " << q.value(4).toDouble() << " harap " << saldo;
        }
        EXPECT_GT(akun, 0);
        harapHitungUlangSama();
    }

    // A full recompute from the journal, run on a copy of the file, leaves every total as it is.
    void harapHitungUlangSama()
    {
        const QString salinan = dir.filePath(QStringLiteral("salinan.db"));
        QFile::remove(salinan);
        ASSERT_TRUE(QFile::copy(path, salinan));
        {
            const std::optional<QString> gagal = database::bukaFile(salinan, QStringLiteral("salinan"));
            ASSERT_FALSE(gagal);
            QSqlDatabase copy = QSqlDatabase::database(QStringLiteral("salinan"));
            Simpanan s(copy, kUser);
            ledger::hitungUlangPenuh(s);
            s.selesai();
            EXPECT_EQ(semuaTotal(copy), semuaTotal(db));
        }
        database::tutup(QStringLiteral("salinan"));
    }

    static QStringList semuaTotal(const QSqlDatabase& d)
    {
        QStringList hasil;
        QSqlQuery q = sql::jalankan(
            d, QStringLiteral("SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan"));
        while (q.next())
            hasil << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), angka::standar(q.value(1).toDouble()),
                                                       angka::standar(q.value(2).toDouble()),
                                                       angka::standar(q.value(3).toDouble()));
        return hasil;
    }

    double saldo1(const QString& perkiraan) const
    {
        return angkaDari(QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = ?"), {perkiraan});
    }

    // For every item the stock log's receipts less issues equal its warehouse plus shelf, and
    // its last running balance says the same.
    void harapKartuSamaStok()
    {
        QSqlQuery q = sql::jalankan(
            db, QStringLiteral("SELECT b.kode, b.jumlah_akhir + b.jumlah_etalase, "
                               "IFNULL((SELECT SUM(IFNULL(masuk, 0) - IFNULL(keluar, 0)) FROM keluar_masuk2 k "
                               "WHERE k.inv_code = b.kode), 0), "
                               "(SELECT sisa FROM keluar_masuk2 k WHERE k.inv_code = b.kode ORDER BY k.id DESC LIMIT 1) "
                               "FROM barang b"));
        while (q.next()) {
            const std::string kode = q.value(0).toString().toStdString();
            EXPECT_TRUE(sama(q.value(2).toDouble(), q.value(1).toDouble()))
                << kode << " kartu " << q.value(2).toDouble() << " stok " << q.value(1).toDouble();
            EXPECT_TRUE(sama(q.value(3).toDouble(), q.value(1).toDouble())) << kode << " sisa terakhir";
        }
    }

    // Every counter of the user, keyed by its `hitung` column.
    QHash<QString, int> semuaHitung() const
    {
        QHash<QString, int> hasil;
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT * FROM hitung WHERE user_id = ?"), {kUser});
        EXPECT_TRUE(q.next());
        for (int i = 0; i < q.record().count(); ++i)
            hasil.insert(q.record().fieldName(i).toUpper(), q.value(i).toInt());
        return hasil;
    }

    // The numbers stored under the user, each once, from the tables that keep a document's
    // number: each raised its counter by one, and nothing else did.
    void harapNomorSesuaiHitung()
    {
        static const QStringList kolom = {
            QStringLiteral("hjurnal.nomor"),  QStringLiteral("hpembelian.nomor"), QStringLiteral("hpenjualan.nomor"),
            QStringLiteral("piutang.nomor"),  QStringLiteral("hutang.nomor"),     QStringLiteral("bpiutang.nomor"),
            QStringLiteral("bhutang.nomor"),  QStringLiteral("hkasbank.nomor"),   QStringLiteral("hmutasi.nomor"),
            QStringLiteral("hstock.nomor"),   QStringLiteral("bg.nomor")};
        QSet<QString> nomorUser;
        for (const QString& k : kolom) {
            const QString tabel = k.section(QLatin1Char('.'), 0, 0), nama = k.section(QLatin1Char('.'), 1);
            const QString perintah = QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1").arg(nama, tabel);
            QSqlQuery q = sql::jalankan(db, perintah);
            while (q.next()) {
                const QString n = q.value(0).toString();
                EXPECT_EQ(q.value(1).toInt(), 1) << tabel.toStdString() << " " << n.toStdString() << " ganda";
                if (n.mid(6, kUser.size()) == kUser)
                    nomorUser.insert(n.toUpper());
            }
        }
        QHash<QString, int> dipakai;
        for (const QString& n : std::as_const(nomorUser))
            ++dipakai[nomor::kolom(nomor::penghitungUntuk(n.left(2))).toUpper()];
        const QHash<QString, int> sekarang = semuaHitung();
        for (auto it = sekarang.cbegin(); it != sekarang.cend(); ++it) {
            if (it.key() == QLatin1String("USER_ID"))
                continue;
            EXPECT_EQ(it.value() - hitungAwal.value(it.key()), dipakai.value(it.key())) << it.key().toStdString();
        }
    }

    static constexpr const char* kKoneksi = "hari_usaha";
    QTemporaryDir dir;
    QString path;
    QSqlDatabase db;
    QHash<QString, int> hitungAwal;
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
    beliKredit();
    harapBukuBenar("pembelian");
    pindahKeEtalase();
    harapBukuBenar("mutasi");
    const penjualan::Tersimpan jual = jualKeC1();
    EXPECT_TRUE(sama(jual.hpp, 200000));
    harapBukuBenar("penjualan");
    lunasi(pos_terbuka::Sisi::Piutang, QStringLiteral("C1"), QStringLiteral("Toko Sumber"), 200000);
    harapBukuBenar("penerimaan");
    lunasi(pos_terbuka::Sisi::Hutang, QStringLiteral("S1"), QStringLiteral("PT Gula Manis"), 500000);
    harapBukuBenar("pembayaran");
    bayarListrik();
    harapBukuBenar("listrik");
    hitungStok();
    harapBukuBenar("stock opname");

    // Month end.
    const std::pair<QString, double> harap[] = {
        {kKas, 9650000},      {kPiutang, 0},  {kPersediaan, 1030000}, {kHutang, 740000},
        {kModal, 10000000},   {kLaba, -60000}, {kPenjualan, 300000},  {kHpp, 200000},
        {kSelisih, 10000},    {kListrik, 150000}};
    for (const auto& [perkiraan, saldo] : harap)
        EXPECT_TRUE(sama(saldo1(perkiraan), saldo)) << perkiraan.toStdString() << " " << saldo1(perkiraan);

    // Stock: quantities, locations and average costs; inventory equals quantity × cost.
    const auto stok = [&](const QString& kode) { return barang::bacaWajib(db, kode); };
    EXPECT_TRUE(sama(stok(QStringLiteral("A")).stokDiTangan(), 79));
    EXPECT_TRUE(sama(stok(QStringLiteral("A")).hpp, 10000));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).jumlahAkhir, 24));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).jumlahEtalase, 24));
    EXPECT_TRUE(sama(stok(QStringLiteral("B")).hpp, 5000));
    EXPECT_TRUE(sama(stok(QStringLiteral("R")).stokDiTangan(), 5));
    harapKartuSamaStok();
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT SUM((jumlah_akhir + jumlah_etalase) * hpp) FROM barang "
                                              "WHERE IFNULL(konsinyasi, '') <> 'y'")),
                     saldo1(kPersediaan)));

    // Receivables and payables: the open items carry the control accounts.
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT IFNULL(SUM(sisa), 0) FROM piutang")), saldo1(kPiutang)));
    EXPECT_TRUE(sama(angkaDari(QStringLiteral("SELECT IFNULL(SUM(sisa), 0) FROM hutang")), saldo1(kHutang)));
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
    EXPECT_TRUE(sama(rl.laba, -60000));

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
    EXPECT_TRUE(sama(aktiva, 10680000)) << aktiva;
    EXPECT_TRUE(sama(pasiva, 10680000)) << pasiva;
    const QVector<reports::AkunLaporan> berjalan = reports::neraca(db, maret, kHari);
    const QVector<reports::AkunLaporan> dariJurnal = reports::neraca(db, maret, kHari, false);
    ASSERT_EQ(berjalan.size(), dariJurnal.size());
    for (int i = 0; i < berjalan.size(); ++i) {
        // A loss may stand as a debit on one and as a negative credit on the other.
        EXPECT_TRUE(sama(berjalan[i].debet - berjalan[i].kredit, dariJurnal[i].debet - dariJurnal[i].kredit))
            << berjalan[i].perkiraan.toStdString();
    }

    // B's movement card: the purchase's 48 in, nothing out yet; the shelf move is no movement.
    const kartu::Tampilan kartuB = kartu::urutTanggal(db, QStringLiteral("B"), kHari, kHari);
    EXPECT_TRUE(sama(kartuB.totalMasuk, 48));
    EXPECT_TRUE(sama(kartuB.totalKeluar, 0));
    ASSERT_TRUE(kartuB.akhir);
    EXPECT_TRUE(sama(*kartuB.akhir, 48));

    harapNomorSesuaiHitung();
    EXPECT_EQ(nilai(QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")).toString(),
              QStringLiteral("y"));
    EXPECT_EQ(nilai(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

}  // namespace
