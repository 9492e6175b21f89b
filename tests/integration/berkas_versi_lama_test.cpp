// One small shop's company file as the earlier versions of the program wrote it through their own
// services (data/berkas_lama/, made by tulis.sh): January by the oldest version, then the previous
// release's upgrade and its February, and a March it wrote after this version had opened the file
// on another computer. Opened as this version opens a file, the books stay as they were, every
// older document can be returned with the VAT and the goods it was booked with, and each fact
// filled in for an older row comes from its own document; where the document cannot tell, the
// row is named and nothing is booked at a guess.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "core/angka.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_barang.h"
#include "purchases/daftar_beli.h"
#include "purchases/retur_beli.h"
#include "sales/efaktur.h"
#include "sales/retur.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

const QString kUser = QStringLiteral("01");
const QString kKoneksi = QStringLiteral("berkas_versi_lama");
const QDate kHariRetur(2026, 3, 10);

// What a return gave back: the goods (a purchase return: what left the stock), the VAT, and for a
// sales return its cost journal's amount.
struct Kembali {
    double barang = 0;
    double ppn = 0;
};

class BerkasVersiLama : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(kHariRetur, QTime(9, 0))); }
    void TearDown() override
    {
        tutup();
        jam::setel({});
    }

    void tutup()
    {
        db_ = {};
        database::tutup(kKoneksi);
    }

    QString path() const { return dir_.filePath(QStringLiteral("lama.db")); }

    // The file from its SQL text, as the earlier version left it; not opened yet.
    void muat(const QString& nama)
    {
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/berkas_lama/%1.sql").arg(nama));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nama.toStdString();
        QString skrip = QString::fromUtf8(f.readAll());
        for (const char* bungkus : {"PRAGMA foreign_keys=OFF;\n", "BEGIN TRANSACTION;\n", "COMMIT;\n"})
            skrip.remove(QLatin1String(bungkus));
        QFile::remove(path());
        mentah([&](const QSqlDatabase& db) {
            QSqlDatabase(db).transaction();
            skema::jalankanSkrip(db, skrip);
            QSqlDatabase(db).commit();
        });
    }

    // The file on a plain connection, as an earlier version or the sqlite3 shell sees it.
    void mentah(const std::function<void(const QSqlDatabase&)>& kerja) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mentah"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            kerja(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("mentah"));
    }

    // Opened as the program opens a company file; the failure's text when it is refused.
    std::optional<QString> buka()
    {
        const std::optional<QString> gagal = database::bukaFile(path(), kKoneksi);
        if (!gagal)
            db_ = QSqlDatabase::database(kKoneksi);
        return gagal;
    }

    void muatDanBuka(const QString& nama)
    {
        muat(nama);
        const std::optional<QString> gagal = buka();
        ASSERT_FALSE(gagal) << gagal->toStdString();
    }

    QStringList baris(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return uji::baris(db_, perintah, nilai);
    }
    QString nilai(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return baris(perintah, nilai).value(0);
    }
    double angka(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return sql::satuNilai(db_, perintah, nilai).value_or(0).toDouble();
    }

    // Every stored figure of the books: journal lines with their running totals, journal headers,
    // the chart's totals, the stock card, the items' quantities and costs, open items.
    static QStringList buku(const QSqlDatabase& db)
    {
        QStringList hasil;
        for (const char* perintah :
             {"SELECT * FROM djurnal ORDER BY ID", "SELECT * FROM hjurnal ORDER BY nomor",
              "SELECT perkiraan, debet1, kredit1, saldo1 FROM coa ORDER BY perkiraan",
              "SELECT * FROM keluar_masuk2 ORDER BY id",
              "SELECT kode, jumlah_akhir, jumlah_etalase, hpp, konversi, keluar, masuk FROM barang ORDER BY kode",
              "SELECT * FROM piutang ORDER BY nomor", "SELECT * FROM hutang ORDER BY nomor",
              "SELECT * FROM dtrpiutang ORDER BY rowid", "SELECT * FROM dtrhutang ORDER BY rowid"})
            hasil += uji::baris(db, QString::fromLatin1(perintah));
        return hasil;
    }

    // The fact table of undecided documents, empty while the file has none (or no such table).
    QStringList belumPasti(const QString& nomor) const
    {
        if (!db_.tables().contains(QStringLiteral("fakta_belum_pasti")))
            return {};
        return baris(QStringLiteral("SELECT jenis || ' ' || fakta FROM fakta_belum_pasti WHERE nomor = ? ORDER BY 1"),
                     {nomor});
    }

    // ---- Returns, as the return pages fill them ----

    // A sales return of the lines `jumlah` gives a quantity for (by position in the sale, the
    // line), valued and with the VAT as the page fills them, refunded in cash.
    Kembali returJual(const QString& nomor,
                      const std::function<double(int, const penjualan::BarisRetur&)>& jumlah) const
    {
        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db_, nomor);
        if (!p)
            throw GalatData(QStringLiteral("tidak ada penjualan ") + nomor);
        penjualan::Retur r;
        r.tanggal = kHariRetur;
        r.nomor = nomor::berikut(db_, QStringLiteral("SR"), kUser, r.tanggal);
        r.kodePelanggan = p->kodePelanggan;
        r.namaPelanggan = p->pelanggan;
        r.keterangan = QStringLiteral("Retur");
        r.nomorJual = nomor;
        for (int i = 0; i < p->baris.size(); ++i) {
            penjualan::BarisRetur b = p->baris[i];
            const double n = jumlah(i, b);
            if (angka::nol(n))
                continue;
            b.jumlah = n;
            b.total = retur_baris::nilaiKembali(*b.sisaJual, b.hargaBersih, barang::bacaWajib(db_, b.kode), b.satuan, n);
            r.baris.append(b);
            r.total += b.total;
        }
        const retur_baris::Beban beban = penjualan::bebanRetur(db_, nomor, penjualan::kembaliRetur(db_, nomor, r.baris));
        r.biayaKirim = beban.biayaKirim;
        r.ppn = beban.ppn;
        r.totals = r.bayar = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        penjualan::simpanRetur(db_, kUser, r, jam::sekarang());
        return {r.total, r.ppn};
    }

    // A purchase return of the lines `jumlah` gives a quantity for, every line of the purchase on
    // the page, refunded in cash; the goods are what leaves the stock.
    Kembali returBeli(const QString& nomor,
                      const std::function<double(int, const daftar_beli::BarisSisa&)>& jumlah) const
    {
        pembelian::ReturPembelian r;
        r.tanggal = kHariRetur;
        r.nomor = nomor::berikut(db_, QStringLiteral("PR"), kUser, r.tanggal);
        r.keterangan = QStringLiteral("Retur");
        const QStringList pemasok =
            uji::baris(db_, QStringLiteral("SELECT kode_pemasok, pemasok FROM hpembelian WHERE nomor = ?"), {nomor})
                .value(0)
                .split(QLatin1Char('|'));
        r.kodePemasok = pemasok.value(0);
        r.namaPemasok = pemasok.value(1);
        r.dariPembelian = nomor;
        const QVector<daftar_beli::BarisSisa> sisa = daftar_beli::barisSisa(db_, nomor);
        for (int i = 0; i < sisa.size(); ++i) {
            const daftar_beli::BarisSisa& s = sisa[i];
            const double n = jumlah(i, s);
            const double total = angka::sama(n, s.sisa) ? s.total : angka::bulat2(n * s.harga);
            r.baris.append({s.kode, s.nama, n, s.satuan3, s.harga, total, {}, {}, {}});
        }
        const pembelian::JumlahRetur j = pembelian::jumlahRetur(db_, r.baris, nomor);
        const pembelian::BebanRetur beban =
            pembelian::bebanRetur(db_, nomor, pembelian::kembaliRetur(db_, nomor, r.baris));
        r.total = j.total;
        r.biayaKirim = beban.biayaKirim;
        r.ppn = j.ppn.value_or(beban.ppn);
        r.totals = r.refund = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        const double stok = angka(QStringLiteral("SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = '01.131'"));
        pembelian::simpanRetur(db_, kUser, r);
        return {angka::bulat2(stok - angka(QStringLiteral(
                                         "SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = '01.131'"))),
                r.ppn};
    }

    static std::function<double(int, const penjualan::BarisRetur&)> kodeJual(const QString& kode, double n)
    {
        return [=](int, const penjualan::BarisRetur& b) { return b.kode == kode ? n : 0.0; };
    }
    // All that is left of the purchase's lines of `kode`, in the unit the page offers it in.
    static std::function<double(int, const daftar_beli::BarisSisa&)> semuaBeli(const QString& kode)
    {
        return [=](int, const daftar_beli::BarisSisa& b) { return b.kode == kode ? b.sisa : 0.0; };
    }

    // The number of the one document of `tabel` the condition picks (fixed by the tests).
    QString nomorDari(const char* tabel, const QString& syarat, const QVariantList& nilai = {}) const
    {
        const QStringList n = baris(QStringLiteral("SELECT nomor FROM %1 WHERE %2 ORDER BY nomor")
                                        .arg(QLatin1String(tabel), syarat),
                                    nilai);
        EXPECT_EQ(n.size(), 1) << syarat.toStdString() << ": " << n.join(QLatin1Char(',')).toStdString();
        return n.value(0);
    }

    // The waiting till day of 29/01 with only the sale `kode` left in it (the till's other sales
    // of that day set aside, so that each check meets its own line), then the day as the cashier
    // window takes it. False when "Cek Data" or the import refuses it, naming the sale.
    bool imporHanya(const QString& kode, QString* alasan)
    {
        sql::jalankan(db_, QStringLiteral("DELETE FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI <> ? AND KD_TRANSAKSI IN "
                                          "(SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE TGL_TRANSAKSI = '2026-01-29')"),
                      {kode});
        sql::jalankan(db_, QStringLiteral("DELETE FROM TBL_TRANSAKSI WHERE KD_TRANSAKSI <> ? AND TGL_TRANSAKSI = '2026-01-29'"),
                      {kode});
        const QDate hari(2026, 1, 29);
        try {
            Simpanan s(db_, kUser);
            kartu::updateKartuKasir(s, hak::imporKasir);
            kasir::cek_balance(db_, hari);
            s.selesai();
            const kasir::HasilCekData cek = kasir::cekData(db_, hari);
            if (!cek.bersih()) {
                *alasan = cek.uraian();
                return false;
            }
            kasir::imporHari(db_, kUser, {hari, kHariRetur, QStringLiteral("Penjualan kasir")});
        } catch (const GalatData& g) {
            *alasan = g.pesan();
            return false;
        }
        return true;
    }

    // A sale the import refused: the refusal names it, its box is among the undecided facts, and
    // nothing of it is booked.
    void dinamaiTanpaDibukukan(const QString& kode, const QString& alasan) const
    {
        EXPECT_TRUE(alasan.contains(kode)) << alasan.toStdString();
        EXPECT_TRUE(belumPasti(kode).join(QLatin1Char(',')).contains(QLatin1String("konversi"))) << kode.toStdString();
        EXPECT_EQ(nilai("SELECT COUNT(*) FROM dpenjualan WHERE nomor = ?", {kode}), "0");
    }

    QTemporaryDir dir_;
    QSqlDatabase db_;
};

QString sen(double n) { return QString::number(n, 'f', 2); }

// ---- What the opening leaves alone ----

// Each file, opened by this version, keeps every journal line with its running total, every
// header, the chart's totals, the stock card, the items' stock and cost and every open item.
TEST_F(BerkasVersiLama, PembukaanTidakMengubahBuku)
{
    for (const char* nama : {"januari", "februari", "maret"}) {
        SCOPED_TRACE(nama);
        muat(QString::fromLatin1(nama));
        QStringList sebelum;
        mentah([&](const QSqlDatabase& db) { sebelum = buku(db); });
        ASSERT_FALSE(buka());
        EXPECT_EQ(buku(db_), sebelum);
        tutup();
    }
}

// ---- The findings, each on the file as the earlier version left it ----

// F1: an invoice of the oldest version with B003 (NON-BKP) beside B001, VAT typed as 11 % of
// B001's 32,000 alone (3,520). B003 carried no VAT: its return gives none back and it is no part
// of the tax invoice; B001's return then gives back the whole 3,520. The same after the previous
// release's upgrade shared the header's VAT over both lines.
TEST_F(BerkasVersiLama, F1BarisNonBkpFakturLamaTanpaPpn)
{
    for (const char* nama : {"januari", "februari"}) {
        SCOPED_TRACE(nama);
        muatDanBuka(QString::fromLatin1(nama));
        const QString faktur = nomorDari("hpenjualan", QStringLiteral("kode_pelanggan = 'C001' AND tanggal = '2026-01-22'"));
        EXPECT_EQ(nilai("SELECT printf('%.2f', ppn) FROM hpenjualan WHERE nomor = ?", {faktur}), "3520.00");

        const efaktur::Ekspor e = efaktur::susun(db_, {{faktur, true}}, 1);
        const QString isi = QString::fromLatin1(e.isi);
        EXPECT_TRUE(isi.contains(QLatin1String("OF,B001,"))) << isi.toStdString();
        EXPECT_FALSE(isi.contains(QLatin1String("OF,B003,"))) << isi.toStdString();

        const Kembali teh = returJual(faktur, kodeJual(QStringLiteral("B003"), 2));
        EXPECT_EQ(sen(teh.barang), "13000.00");
        EXPECT_EQ(sen(teh.ppn), "0.00");
        const Kembali gula = returJual(faktur, kodeJual(QStringLiteral("B001"), 2));
        EXPECT_EQ(sen(gula.barang), "32000.00");
        EXPECT_EQ(sen(gula.ppn), "3520.00");
        tutup();
    }
}

// F2: a purchase at VAT-inclusive prices where the window split B002 (flagged then: 6 × 33,300 =
// 180,000 + 19,800) and not B005 (never flagged: 77,700 to stock whole), B005 flagged BKP
// afterwards. The header's 19,800 is 199,800 × 11/111: B002 alone carried it. Each line's return
// takes off the stock what it brought in and gives back its own VAT.
TEST_F(BerkasVersiLama, F2PembelianTermasukPpnMenurutDokumennya)
{
    muatDanBuka(QStringLiteral("januari"));
    const QString beli = nomorDari("hpembelian", QStringLiteral("tanggal = '2026-01-23' AND nomor IN "
                                                                 "(SELECT nomor FROM dpembelian WHERE kode = 'B002')"));
    EXPECT_EQ(nilai("SELECT printf('%.2f', ppn) FROM hpembelian WHERE nomor = ?", {beli}), "19800.00");
    EXPECT_EQ(nilai("SELECT ppn FROM barang WHERE kode = 'B005'"), "y");

    const Kembali dus = returBeli(beli, semuaBeli(QStringLiteral("B005")));
    EXPECT_EQ(sen(dus.barang), "77700.00");
    EXPECT_EQ(sen(dus.ppn), "0.00");
    const Kembali minyak = returBeli(beli, semuaBeli(QStringLiteral("B002")));
    EXPECT_EQ(sen(minyak.barang), "180000.00");
    EXPECT_EQ(sen(minyak.ppn), "19800.00");
}

// F3: the previous release saved a purchase (B001 10 × 14,000 with VAT 15,400 typed on it, B003 5
// × 5,000 NON-BKP) and a till sale with VAT on top (B001 16,000 + 1,760) after this version had
// opened the file. Their lines are decided at this opening: the purchase's B001 gives back its
// 15,400, the till sale is on the tax invoice with its 1,760 and its return gives that back.
TEST_F(BerkasVersiLama, F3BarisVersiLamaSetelahPembukaanDiputuskanLagi)
{
    muatDanBuka(QStringLiteral("maret"));
    const QString beli = nomorDari("hpembelian", QStringLiteral("tanggal = '2026-03-03'"));
    const QString kasir = QStringLiteral("KA-260305-0001");

    const efaktur::Ekspor e = efaktur::susun(db_, {{kasir, true}}, 1);
    EXPECT_TRUE(e.dilewati.isEmpty()) << e.dilewati.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QString::fromLatin1(e.isi).contains(QLatin1String("OF,B001,"))) << e.isi.toStdString();

    const Kembali teh = returBeli(beli, semuaBeli(QStringLiteral("B003")));
    EXPECT_EQ(sen(teh.barang), "25000.00");
    EXPECT_EQ(sen(teh.ppn), "0.00");
    const Kembali gula = returBeli(beli, semuaBeli(QStringLiteral("B001")));
    EXPECT_EQ(sen(gula.barang), "140000.00");
    EXPECT_EQ(sen(gula.ppn), "15400.00");
    const Kembali till = returJual(kasir, kodeJual(QStringLiteral("B001"), 1));
    EXPECT_EQ(sen(till.barang), "16000.00");
    EXPECT_EQ(sen(till.ppn), "1760.00");
}

// T8m: a box of B001 (12 PCS, costed 168,000 at 14,000) waiting without a noted average while
// the average moved to 16,000. Its box is 12 (returned whole, 12 PCS come back for 186,000), or the
// sale is named and left waiting; never 10.5 (168,000 / 16,000), which is no unit of the item.
TEST_F(BerkasVersiLama, T8mDusTanpaCatatanBukanIsiTebakan)
{
    muatDanBuka(QStringLiteral("januari"));
    const QString kode = QStringLiteral("KA-260129-0002");
    ASSERT_EQ(nilai("SELECT printf('%.0f', hpp) FROM barang WHERE kode = 'B001'"), "16000");
    QString alasan;
    if (!imporHanya(kode, &alasan))
        return dinamaiTanpaDibukukan(kode, alasan);
    EXPECT_EQ(baris("SELECT keluar FROM keluar_masuk2 WHERE no_ref = ?", {kode}), QStringList{"12"});
    EXPECT_EQ(baris("SELECT konversi FROM dpenjualan WHERE nomor = ?", {kode}), QStringList{"12"});
    const double stok = angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B001'");
    const Kembali dus = returJual(kode, [](int, const penjualan::BarisRetur& b) { return b.jumlah; });
    EXPECT_EQ(sen(dus.barang), "186000.00");
    EXPECT_DOUBLE_EQ(angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B001'"), stok + 12);
}

// U2: a box of B005 the till wrote with no cost, waiting while the oldest version changed B005's
// box 24 -> 20. The till took 24 (its stock after the line says so): the import counts 24, or
// names the sale and leaves it waiting; never 20.
TEST_F(BerkasVersiLama, U2DusYangIsinyaDiubahVersiLama)
{
    muatDanBuka(QStringLiteral("januari"));
    const QString kode = QStringLiteral("KA-260129-0003");
    ASSERT_EQ(nilai("SELECT printf('%.0f', konversi) FROM barang WHERE kode = 'B005'"), "20");
    const double stokSebelum = angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B005'");
    QString alasan;
    if (!imporHanya(kode, &alasan))
        return dinamaiTanpaDibukukan(kode, alasan);
    EXPECT_EQ(baris("SELECT keluar FROM keluar_masuk2 WHERE no_ref = ?", {kode}), QStringList{"24"});
    EXPECT_EQ(baris("SELECT konversi FROM dpenjualan WHERE nomor = ?", {kode}), QStringList{"24"});
    // The import moved no stock the till had not moved.
    EXPECT_DOUBLE_EQ(angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B005'"), stokSebelum);
}

// T11: B004 1 LSN and 2 LSN in one sale (one time), put on the card by the oldest version, which
// noted no box: each line counts its own card row, box 12 both; cost 36 PCS at the noted average;
// the second line returned whole brings its 24 PCS back for 90,000.
TEST_F(BerkasVersiLama, T11DuaDusSatuPenjualanMasingMasingBarisKartunya)
{
    muatDanBuka(QStringLiteral("januari"));
    const QString kode = QStringLiteral("KA-260129-0001");
    EXPECT_EQ(baris("SELECT keluar FROM keluar_masuk2 WHERE no_ref = ? ORDER BY id", {kode}),
              (QStringList{"12", "24"}));
    const double rata = angka("SELECT hpp FROM hpp_baris_kasir WHERE ID = (SELECT MIN(ID) FROM TDL_DETAILTRANSAKSI "
                              "WHERE KD_TRANSAKSI = ?)",
                              {kode});
    ASSERT_GT(rata, 0);
    QString alasan;
    ASSERT_TRUE(imporHanya(kode, &alasan)) << alasan.toStdString();
    EXPECT_EQ(baris("SELECT printf('%g %g', jumlah, konversi) FROM dpenjualan WHERE nomor = ? ORDER BY ID", {kode}),
              (QStringList{"1 12", "2 12"}));
    EXPECT_EQ(nilai("SELECT printf('%.2f', TOTAL(kredit)) FROM djurnal WHERE perkiraan = '01.131' AND nomor = "
                    "(SELECT no_jurnal FROM TBL_TRANSAKSIHIS WHERE KD_TRANSAKSI = ?)",
                    {kode}),
              sen(36 * rata));
    const double stok = angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B004'");
    const Kembali lusin = returJual(kode, [](int i, const penjualan::BarisRetur& b) { return i == 1 ? b.jumlah : 0.0; });
    EXPECT_EQ(sen(lusin.barang), "90000.00");
    EXPECT_DOUBLE_EQ(angka("SELECT jumlah_akhir FROM barang WHERE kode = 'B004'"), stok + 24);
}

// T6e: the oldest version's consignment till sale of B006 (S002) and B007 (S001), both 12,000 with
// a share of 9,000, its lines without their supplier; S001's payable paid and compressed away with
// the till history. A return of one B007 leaves S002's 9,000 alone: it is claimed from S001, or the
// return is refused naming the sale, nothing written.
TEST_F(BerkasVersiLama, T6eReturTitipanTidakMengenaiPemasokLain)
{
    muatDanBuka(QStringLiteral("januari"));
    const QString kode = QStringLiteral("KA-260124-0001");
    ASSERT_EQ(baris("SELECT kode_pemasok, printf('%.0f', sisa) FROM hutang WHERE no_ref = ? OR nomor IN "
                    "(SELECT nomor FROM dtrhutang WHERE keterangan = ?) ORDER BY nomor",
                    {kode, kode}),
              QStringList{"S002|9000"});
    const QStringList sebelum = buku(db_);
    const char* hutangS001 = "SELECT TOTAL(sisa) FROM hutang WHERE kode_pemasok = 'S001'";
    const double s001 = angka(hutangS001);
    try {
        returJual(kode, kodeJual(QStringLiteral("B007"), 1));
    } catch (const GalatData& g) {
        EXPECT_TRUE(g.pesan().contains(kode)) << g.pesan().toStdString();
        EXPECT_EQ(buku(db_), sebelum);
        return;
    }
    EXPECT_EQ(nilai("SELECT printf('%.2f', TOTAL(sisa)) FROM hutang WHERE kode_pemasok = 'S002' AND no_ref = ?", {kode}),
              "9000.00");
    EXPECT_EQ(sen(angka(hutangS001) - s001), "-9000.00");
}

// V1: a file a newer version wrote (a migration this version does not know) is refused before
// anything is written, saying a newer version wrote it; the file is byte for byte as it was.
TEST_F(BerkasVersiLama, V1BerkasVersiBaruDitolakUtuh)
{
    muat(QStringLiteral("januari"));
    mentah([](const QSqlDatabase& db) {
        sql::jalankan(db, QStringLiteral("INSERT INTO migrasi_terpasang (nama) VALUES ('20270301-versi-baru.sql')"));
    });
    const auto isi = [&] {
        QFile f(path());
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray sebelum = isi();
    const std::optional<QString> gagal = buka();
    ASSERT_TRUE(gagal);
    EXPECT_TRUE(gagal->contains(QLatin1String("versi"), Qt::CaseInsensitive)) << gagal->toStdString();
    EXPECT_EQ(isi(), sebelum);
}

// ---- Every older document returned whole ----

// Each invoice, till sale of own goods and purchase the earlier versions saved, returned whole
// after this version opened its file: the VAT given back is the VAT the document booked, to the
// cent; a sales return gives back the revenue its lines booked, and a purchase return takes off
// the stock what the purchase put on it.
TEST_F(BerkasVersiLama, SetiapDokumenLamaDireturSepertiDibukukan)
{
    for (const char* nama : {"januari", "februari", "maret"}) {
        SCOPED_TRACE(nama);
        muatDanBuka(QString::fromLatin1(nama));
        for (const QString& jual :
             baris("SELECT nomor FROM hpenjualan WHERE nomor NOT IN (SELECT nomor FROM dpenjualan WHERE konsinyasi = 'y') "
                   "ORDER BY nomor")) {
            SCOPED_TRACE(jual.toStdString());
            const QString ppn = nilai("SELECT printf('%.2f', ppn) FROM hpenjualan WHERE nomor = ?", {jual});
            const QString barang = nilai("SELECT printf('%.2f', TOTAL(harga_bersih * jumlah)) FROM dpenjualan "
                                         "WHERE nomor = ?",
                                         {jual});
            const Kembali k = returJual(jual, [](int, const penjualan::BarisRetur& b) { return b.jumlah; });
            EXPECT_EQ(sen(k.ppn), ppn);
            EXPECT_EQ(sen(k.barang), barang);
        }
        for (const QString& beli : baris("SELECT nomor FROM hpembelian ORDER BY nomor")) {
            SCOPED_TRACE(beli.toStdString());
            const QString ppn = nilai("SELECT printf('%.2f', ppn) FROM hpembelian WHERE nomor = ?", {beli});
            const QString stok =
                nilai("SELECT printf('%.2f', TOTAL(debet) - TOTAL(kredit)) FROM djurnal WHERE perkiraan = '01.131' "
                      "AND nomor IN (SELECT nomor FROM hjurnal WHERE no_ref = ?)",
                      {beli});
            const Kembali k = returBeli(beli, [](int, const daftar_beli::BarisSisa& s) { return s.sisa; });
            EXPECT_EQ(sen(k.ppn), ppn);
            EXPECT_EQ(sen(k.barang), stok);
        }
        tutup();
    }
}

}  // namespace
