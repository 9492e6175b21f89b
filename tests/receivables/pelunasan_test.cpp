// The save of a customer receipt against a real company database: the receipt and its lines, the
// receivables settled from their stored balance with their instalment counters, the journal "pt"
// and its postings, the cash book, bank book or giro register, and what a refused save leaves.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "receivables/pelunasan.h"
#include "tests/ledger/akun_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"

using namespace selvantar;
using namespace selvantar::uji;
using uang::CaraBayar;
using pos_terbuka::Sisi;

namespace {

const QString kUser = QStringLiteral("01");
const QString kBg = QStringLiteral("01.122");  // the 'bg' link of the template

class Pelunasan : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko Sinar', '01.121', "
            "'Piutang Dagang');"
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, no_rek) VALUES ('BCA', 'Bank BCA', '01.112', "
            "'Bank BCA', '0123');"
            "UPDATE hitung SET RY = 4, GL = 10, KM = 2, BM = 1, GM = 0 WHERE user_id = '01'"));
        // A sale's receivable (counter 0) and one entered by hand (counter 1).
        piutang(QStringLiteral("RN0326010001"), 1000, 0);
        piutang(QStringLiteral("RN0326010002"), 800, 1);
    }
    void TearDown() override { jam::setel({}); }

    void piutang(const QString& nomor, double sisa, int angsKe)
    {
        sql::jalankan(d.db(),
                      QStringLiteral("INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, "
                                     "no_ref, debet, sisa, angs, angs_ke, status) VALUES (?, '2026-03-01', 'C01', "
                                     "'Toko Sinar', ?, ?, ?, ?, 1, ?, 'b')"),
                      {nomor, QStringLiteral("Faktur ") + nomor, QStringLiteral("REF-") + nomor, sisa, sisa, angsKe});
    }

    // A cash receipt of the page with the amounts typed against both receivables.
    static pelunasan::Pelunasan halaman(double bayar1, double bayar2 = 0)
    {
        pelunasan::Pelunasan p;
        p.nomorDiLayar = QStringLiteral("RY0326010005");
        p.tanggal = QDate(2026, 3, 4);
        p.kodeMitra = QStringLiteral("C01");
        p.namaMitra = QStringLiteral("Toko Sinar");
        p.keterangan = QStringLiteral("Terima dari Toko Sinar");
        p.baris = {{QStringLiteral("RN0326010001"), QStringLiteral("REF-RN0326010001"), QStringLiteral("Faktur 1"), bayar1},
                   {QStringLiteral("RN0326010002"), QStringLiteral("REF-RN0326010002"), QStringLiteral("Faktur 2"), bayar2}};
        return p;
    }

    // The page as loaded just now: each row shows its receivable's stored balance.
    pelunasan::Pelunasan dimuat(pelunasan::Pelunasan p) const
    {
        for (pelunasan::Baris& b : p.baris)
            b.sisaDimuat = sql::satuNilai(d.db(), QStringLiteral("SELECT sisa FROM piutang WHERE nomor = ?"), {b.nomor})
                               .value_or(0)
                               .toDouble();
        return p;
    }

    pelunasan::Hasil simpan(const pelunasan::Pelunasan& p, const QSqlDatabase& db)
    {
        Simpanan s(db, kUser);
        const pelunasan::Hasil h = pelunasan::simpan(s, Sisi::Piutang, p);
        s.selesai();
        return h;
    }
    pelunasan::Hasil simpan(const pelunasan::Pelunasan& p) { return simpan(p, d.db()); }

    QStringList baris(const QString& perintah) const { return kolom(d.db(), perintah); }
    QString satu(const QString& perintah) const
    {
        const QStringList b = baris(perintah);
        return b.isEmpty() ? QString() : b.first();
    }
    void harapHitungUlangSama() { uji::harapHitungUlangTetap(d.db()); }
    // The journal's lines: account, debit, credit, valid.
    QStringList jurnal(const QString& nomor) const
    {
        return baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit || ' ' || valid FROM djurnal "
                                    "WHERE nomor = '%1' ORDER BY rowid")
                         .arg(nomor));
    }

    static giro::BayarGiro giro(double nilai, double jumlahBayar)
    {
        giro::BayarGiro g;
        g.noBg = QStringLiteral("BG-77");
        g.bank = QStringLiteral("Mandiri");
        g.tglCair = QDate(2026, 4, 1);
        g.nilai = nilai;
        g.jumlahBayar = jumlahBayar;
        if (nilai < jumlahBayar) {
            g.akunSisa = kGaji;
            g.namaAkunSisa = QStringLiteral("Biaya Gaji");
        }
        return g;
    }

    DatabaseUji d;
};

}  // namespace

TEST_F(Pelunasan, TerimaKas)
{
    const Total kas = total(d.db(), kKas), piut = total(d.db(), kPiutang);
    const auto h = simpan(halaman(500));
    EXPECT_EQ(h.nomor, QStringLiteral("RY0326010005"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tanggal || '|' || kode_pelanggan || '|' || pelanggan || '|' "
                                  "|| jumlah || '|' || cara_bayar || '|' || keterangan FROM bpiutang")),
              QStringLiteral("RY0326010005|2026-03-04|C01|Toko Sinar|500.0|Kas|Terima dari Toko Sinar"));
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || '|' || no_ref || '|' || keterangan || '|' || jumlah || '|' || "
                                   "sebelumnya || '|' || sisa || '|' || tanggal_st || '|' || tanggal_ry FROM dbpiutang")),
              QStringList{"RY0326010005|REF-RN0326010001|Faktur 1|500.0|1000.0|500.0|2026-03-01|2026-03-04"});
    // The paid one settled and one step on; the other untouched.
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || ' ' || kredit || ' ' || sisa || ' ' || angs_ke || ' ' || status "
                                   "FROM piutang ORDER BY nomor")),
              (QStringList{"RN0326010001 500.0 500.0 1 b", "RN0326010002 0.0 800.0 1 b"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringLiteral("GL0326010011|pt|RY0326010005|500.0"));
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{"01.111 500.0 0.0 Belum", "01.121 0.0 500.0 Belum"}));
    harapGeser(d.db(), kKas, kas, {500, 0, 500});
    harapGeser(d.db(), kPiutang, piut, {0, 500, -500});
    EXPECT_EQ(h.nomorBuku, QStringLiteral("KM0326010003"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || no_ref || '|' || tipe || '|' || debet || '|' || perkiraan "
                                  "FROM hkasbank")),
              QStringLiteral("KM0326010003|RY0326010005|i|500.0|01.111"));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank")),
              QStringList{"01.121 0.0 500.0"});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hbank")).toInt() + satu("SELECT COUNT(*) FROM bg").toInt(), 0);
    harapHitungUlangSama();
}

TEST_F(Pelunasan, GiroDenganKekuranganDanBank)
{
    auto p = halaman(1000);
    p.caraBayar = CaraBayar::BG;
    p.giro = giro(700, 1000);
    const auto h = simpan(p);
    EXPECT_EQ(jurnal(h.nomorJurnal),
              (QStringList{kBg + " 700.0 0.0 Belum", kGaji + " 300.0 0.0 Belum", "01.121 0.0 1000.0 Belum"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT cara_bayar || '|' || no_bg FROM bpiutang")), QStringLiteral("BG|BG-77"));
    EXPECT_EQ(h.nomorGiro, QStringLiteral("GM0326010001"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || Status || '|' || Bank || '|' || no_bg || '|' || tgl_cair || "
                                  "'|' || jumlah || '|' || kode_pelanggan || '|' || pelanggan || '|' || tgl_terima || "
                                  "'|' || no_ref || '|' || IFNULL(nama_bank, '') || IFNULL(perkiraan, '') || "
                                  "IFNULL(kode_pemasok, '') FROM bg")),
              QStringLiteral("GM0326010001|mb|Mandiri|BG-77|2026-04-01|700.0|C01|Toko Sinar|2026-03-04|"
                             "RY0326010005|"));
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM hkasbank")), QStringLiteral("0"));

    // By bank: the bank this page keeps, account and name copied into the bank book.
    auto b = halaman(0, 300);
    b.caraBayar = CaraBayar::Bank;
    b.bank = {QStringLiteral("BCA"), QStringLiteral("Bank BCA"), QStringLiteral("0123"), QStringLiteral("01.112"),
              QStringLiteral("Bank BCA")};
    const auto hb = simpan(b);
    EXPECT_EQ(hb.nomorBuku, QStringLiteral("BM0326010002"));
    EXPECT_EQ(satu(QStringLiteral("SELECT cara_bayar || '|' || kode_bank FROM bpiutang WHERE nomor = '%1'").arg(hb.nomor)),
              QStringLiteral("Bank|BCA"));
    EXPECT_EQ(satu(QStringLiteral("SELECT no_ref || '|' || kode_bank || '|' || nama_bank || '|' || perkiraan || '|' "
                                  "|| debet || '|' || tipe FROM hbank")),
              hb.nomor + QStringLiteral("|BCA|Bank BCA|01.112|300.0|i"));
    EXPECT_EQ(jurnal(hb.nomorJurnal), (QStringList{"01.112 300.0 0.0 Belum", "01.121 0.0 300.0 Belum"}));
    harapHitungUlangSama();
}

TEST_F(Pelunasan, AngsKe)
{
    // Each case: the receipts against (RN…1 from a sale, RN…2 by hand); then both counters and balances.
    const struct Kasus {
        const char* nama;
        QVector<QPair<double, double>> penerimaan;
        QString harap;
    } kasus[] = {
        {"sale paid once, hand-made paid twice", {{1000, 300}, {0, 200}}, "0 1 l|300 3 b"},
        {"a negative amount lowers the counter and raises the balance", {{-50, 0}}, "1050 -1 b|800 1 b"},
        {"paid above the balance stays open", {{1200, 0}}, "-200 1 b|800 1 b"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        d.jalankan(QStringLiteral("UPDATE piutang SET kredit = 0, sisa = debet, status = 'b', "
                                  "angs_ke = CASE nomor WHEN 'RN0326010001' THEN 0 ELSE 1 END"));
        for (const auto& [a, b] : k.penerimaan)
            simpan(dimuat(halaman(a, b)));
        EXPECT_EQ(baris(QStringLiteral("SELECT sisa || ' ' || angs_ke || ' ' || status FROM piutang ORDER BY nomor"))
                      .join('|')
                      .replace(QStringLiteral(".0 "), QStringLiteral(" ")),
                  k.harap);
    }
    EXPECT_EQ(pelunasan::langkahAngsKe(0.004), 0);
    EXPECT_EQ(pelunasan::angsKeTersimpan(d.db(), Sisi::Piutang, QStringLiteral("RN0326010002")), 1);
}

// A receipt that pays nothing would only use up a number: refused as incomplete, nothing written.
TEST_F(Pelunasan, TanpaJumlahDitolak)
{
    const QStringList sebelum = baris(QStringLiteral("SELECT nomor || kredit || sisa || angs_ke FROM piutang"));
    try {
        simpan(halaman(0, 0));
        ADD_FAILURE() << "a receipt of nothing was saved";
    } catch (const GalatData& e) {
        EXPECT_EQ(e.pesan(), QStringLiteral("Masih ada data yang belum diisi!"));
    }
    for (const char* tabel : {"bpiutang", "dbpiutang", "hjurnal", "djurnal", "hkasbank", "hbank", "dkasbank", "bg"})
        EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))), QStringLiteral("0"))
            << tabel;
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || kredit || sisa || angs_ke FROM piutang")), sebelum);
}

TEST_F(Pelunasan, KeteranganPanjang)
{
    const QString panjang = QStringLiteral("Terima dari Toko Sinar untuk faktur bulan Februari 2026 lunas");
    ASSERT_EQ(panjang.size(), 61);
    auto kas = halaman(100);
    kas.keterangan = panjang;
    simpan(kas);
    auto bank = halaman(100);
    bank.keterangan = panjang;
    bank.caraBayar = CaraBayar::Bank;
    bank.bank = {QStringLiteral("BCA"), QStringLiteral("Bank BCA"), {}, QStringLiteral("01.112"), QStringLiteral("Bank BCA")};
    simpan(bank);
    const QString lima = panjang.left(50);
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan FROM bpiutang")), (QStringList{lima, lima}));
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan FROM hjurnal")), (QStringList{lima, lima}));
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan FROM hkasbank")), QStringList{lima});
    EXPECT_EQ(baris(QStringLiteral("SELECT keterangan FROM hbank")), QStringList{panjang});
}

TEST_F(Pelunasan, DuaJendelaSamaSaldo)
{
    // Both windows loaded the balance of 1000; each settles from what is stored at its save.
    const QSqlDatabase lain = d.sambungan(QStringLiteral("lain"));
    simpan(halaman(400));
    simpan(halaman(300), lain);
    EXPECT_EQ(satu(QStringLiteral("SELECT kredit || ' ' || sisa || ' ' || angs_ke FROM piutang WHERE nomor = "
                                  "'RN0326010001'")),
              QStringLiteral("700.0 300.0 2"));
    EXPECT_EQ(baris(QStringLiteral("SELECT sebelumnya || ' ' || sisa FROM dbpiutang ORDER BY rowid")),
              (QStringList{"1000.0 600.0", "600.0 300.0"}));
    harapHitungUlangSama();
}

TEST_F(Pelunasan, DitolakTanpaTulisan)
{
    const struct Kasus {
        const char* nama;
        CaraBayar cara;
        std::optional<giro::BayarGiro> giro;
    } kasus[] = {
        {"bank not chosen", CaraBayar::Bank, std::nullopt},
        {"giro not given", CaraBayar::BG, std::nullopt},
        {"giro above the amount now", CaraBayar::BG, giro(1500, 1500)},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        auto p = halaman(1000);
        p.caraBayar = k.cara;
        p.giro = k.giro;
        EXPECT_THROW(simpan(p), GalatData);
        for (const char* tabel : {"bpiutang", "dbpiutang", "hjurnal", "bg"})
            EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))), QStringLiteral("0"));
    }
    // A customer without an account.
    d.jalankan(QStringLiteral("UPDATE pelanggan SET perkiraan = ''"));
    EXPECT_THROW(simpan(halaman(10)), GalatData);
    EXPECT_EQ(satu(QStringLiteral("SELECT printf('%.2f', sisa) FROM piutang WHERE nomor = 'RN0326010001'")),
              QStringLiteral("1000.00"));
}

TEST_F(Pelunasan, BacaTerbukaDanCari)
{
    d.jalankan(QStringLiteral("UPDATE piutang SET keterangan = 'Diskon 5%' WHERE nomor = 'RN0326010002'"));
    piutang(QStringLiteral("RN0326010003"), 50, 0);
    d.jalankan(QStringLiteral("UPDATE piutang SET status = 'l' WHERE nomor = 'RN0326010003'"));
    const auto semua = pelunasan::bacaTerbuka(d.db(), Sisi::Piutang, QStringLiteral("c01"));
    ASSERT_EQ(semua.size(), 2);
    EXPECT_EQ(semua[1].nomor, QStringLiteral("RN0326010002"));
    EXPECT_EQ(semua[1].angsKe.toInt(), 1);
    const auto cari = pelunasan::bacaTerbuka(d.db(), Sisi::Piutang, QStringLiteral("C01"), QStringLiteral("5%"));
    ASSERT_EQ(cari.size(), 1);
    EXPECT_EQ(cari[0].nomor, QStringLiteral("RN0326010002"));
    EXPECT_TRUE(pelunasan::bacaTerbuka(d.db(), Sisi::Piutang, QStringLiteral("C01"), QStringLiteral("'")).isEmpty());
}

namespace {

// A supplier with two open payables of 500 and 300.
class BayarHutang : public Pelunasan {
protected:
    void SetUp() override
    {
        Pelunasan::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'CV Maju', '02.111', 'Hutang');"
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa, "
            "status) VALUES ('PN0326010001', '2026-03-01', 'S01', 'CV Maju', 'Beli A', 'PB-1', 500, 0, 500, 'b'), "
            "('PN0326010002', '2026-03-02', 'S01', 'CV Maju', 'Beli B', 'PB-2', 300, 0, 300, 'b');"
            "UPDATE hitung SET PY = 8 WHERE user_id = '01'"));
    }

    static pelunasan::Pelunasan bayar(double a, double b)
    {
        pelunasan::Pelunasan p;
        p.nomorDiLayar = QStringLiteral("PY0326010009");
        p.tanggal = QDate(2026, 3, 4);
        p.kodeMitra = QStringLiteral("S01");
        p.namaMitra = QStringLiteral("CV Maju");
        p.keterangan = QStringLiteral("Bayar ke CV Maju");
        p.baris = {{QStringLiteral("PN0326010001"), QStringLiteral("PB-1"), QStringLiteral("Beli A"), a},
                   {QStringLiteral("PN0326010002"), QStringLiteral("PB-2"), QStringLiteral("Beli B"), b}};
        return p;
    }

    pelunasan::Hasil simpanBayar(const pelunasan::Pelunasan& p)
    {
        Simpanan s(d.db(), kUser);
        const pelunasan::Hasil h = pelunasan::simpan(s, Sisi::Hutang, p);
        s.selesai();
        return h;
    }

    QStringList hutang() const
    {
        return baris(QStringLiteral("SELECT nomor || ' ' || debet || ' ' || sisa || ' ' || status FROM hutang ORDER BY "
                                    "nomor"));
    }
};

}  // namespace

TEST_F(BayarHutang, Kas)
{
    const Total kas = total(d.db(), kKas), hut = total(d.db(), kHutang);
    const auto h = simpanBayar(bayar(500, 300));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || kode_pemasok || '|' || pemasok || '|' || jumlah || '|' || "
                                  "cara_bayar || '|' || keterangan FROM bhutang")),
              QStringLiteral("PY0326010009|S01|CV Maju|800.0|Kas|Bayar ke CV Maju"));
    EXPECT_EQ(baris(QStringLiteral("SELECT no_ref || '|' || jumlah || '|' || sebelumnya || '|' || sisa || '|' || "
                                   "tanggal_pt || '|' || tanggal_py FROM dbhutang ORDER BY rowid")),
              (QStringList{"PB-1|500.0|500.0|0.0|2026-03-01|2026-03-04", "PB-2|300.0|300.0|0.0|2026-03-02|2026-03-04"}));
    EXPECT_EQ(hutang(), (QStringList{"PN0326010001 500.0 0.0 l", "PN0326010002 300.0 0.0 l"}));
    EXPECT_EQ(satu(QStringLiteral("SELECT kode || '|' || no_ref || '|' || jumlah FROM hjurnal")),
              QStringLiteral("ht|PY0326010009|800.0"));
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{"02.111 800.0 0.0 Belum", "01.111 0.0 800.0 Belum"}));
    harapGeser(d.db(), kHutang, hut, {800, 0, -800});
    harapGeser(d.db(), kKas, kas, {0, 800, -800});
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || tipe || '|' || no_ref || '|' || kredit FROM hkasbank")),
              QStringLiteral("KK0326010003|o|PY0326010009|800.0"));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank")),
              QStringList{"02.111 800.0 0.0"});
    harapHitungUlangSama();
}

TEST_F(BayarHutang, GiroBaruDanDiteruskan)
{
    // 700 of the 800, the rest 100 to the account of the dialog.
    auto p = bayar(500, 300);
    p.caraBayar = CaraBayar::BG;
    p.giro = giro(700, 800);
    p.giro->bank = QStringLiteral("BCA");  // the company's own giro is drawn on a bank of its list
    const Total hg = total(d.db(), kGiroKeluar);
    const auto h = simpanBayar(p);
    EXPECT_EQ(jurnal(h.nomorJurnal),
              (QStringList{"02.111 800.0 0.0 Belum", kGiroKeluar + " 0.0 700.0 Belum", kGaji + " 0.0 100.0 Belum"}));
    harapGeser(d.db(), kGiroKeluar, hg, {0, 700, 700});
    EXPECT_EQ(satu(QStringLiteral("SELECT cara_bayar || '|' || no_bg FROM bhutang")), QStringLiteral("BG|BG-77"));
    EXPECT_EQ(satu(QStringLiteral("SELECT nomor || '|' || Status || '|' || jumlah || '|' || kode_pelanggan || '|' || "
                                  "pelanggan || '|' || kode_pemasok || '|' || pemasok || '|' || no_ref FROM bg")),
              QStringLiteral("GK0326010001|kb|700.0|S01|CV Maju|S01|CV Maju|PY0326010009"));

    // A received giro passed on: that row 'mp', no new row, the credit on the received-giro link.
    d.jalankan(QStringLiteral("UPDATE hutang SET debet = 0, sisa = kredit, status = 'b';"
                              "INSERT INTO bg (nomor, no_bg, jumlah, Status) VALUES ('GM0326019999', 'X', 800, 'mb')"));
    auto t = bayar(500, 300);
    t.caraBayar = CaraBayar::BG;
    t.giro = giro(800, 800);
    t.giro->nomorDiteruskan = QStringLiteral("GM0326019999");
    const auto ht = simpanBayar(t);
    EXPECT_EQ(jurnal(ht.nomorJurnal), (QStringList{"02.111 800.0 0.0 Belum", kBg + " 0.0 800.0 Belum"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || ' ' || Status FROM bg ORDER BY rowid")),
              (QStringList{"GK0326010001 kb", "GM0326019999 mp"}));
    harapHitungUlangSama();
}

namespace {

// Two users on one partner's open items: A loads the page as the window does (each item with
// its balance), B saves a receipt or payment first, then A saves.
struct KasusDuaPengguna {
    const char* nama;
    Sisi sisi;
    double bayarB;       // what B pays on the first item
    double bayarA;       // what A typed against the balance A's page loaded
    const char* alasan;  // A's refusal names the item; empty: A's save fits and is stored
    double sisaAkhir;    // the first item's balance after both, when A's save is stored
};

class PelunasanDuaPengguna : public BayarHutang, public ::testing::WithParamInterface<KasusDuaPengguna> {
protected:
    static QString nomorPertama(Sisi sisi)
    {
        return sisi == Sisi::Piutang ? QStringLiteral("RN0326010001") : QStringLiteral("PN0326010001");
    }

    // The page as loaded on `db`, `jumlah` typed against the first item only.
    static pelunasan::Pelunasan dimuat(const QSqlDatabase& db, Sisi sisi, double jumlah)
    {
        pelunasan::Pelunasan p = sisi == Sisi::Piutang ? halaman(0) : bayar(0, 0);
        p.baris.clear();
        for (const auto& item : pelunasan::bacaTerbuka(db, sisi, p.kodeMitra))
            p.baris.append({item.nomor, item.noRef, item.keterangan, item.nomor == nomorPertama(sisi) ? jumlah : 0.0,
                            item.sisa});
        return p;
    }

    static void simpanDi(const QSqlDatabase& db, Sisi sisi, const pelunasan::Pelunasan& p)
    {
        Simpanan s(db, kUser);
        pelunasan::simpan(s, sisi, p);
        s.selesai();
    }

    double sisaPertama(Sisi sisi) const
    {
        return satu(QStringLiteral("SELECT sisa FROM %1 WHERE nomor = '%2'")
                        .arg(sisi == Sisi::Piutang ? QStringLiteral("piutang") : QStringLiteral("hutang"),
                             nomorPertama(sisi)))
            .toDouble();
    }
};

}  // namespace

TEST_P(PelunasanDuaPengguna, AMenyimpanSetelahB)
{
    const KasusDuaPengguna& k = GetParam();
    uji::DuaPengguna dua(d);
    const pelunasan::Pelunasan halamanA = dimuat(dua.a, k.sisi, k.bayarA);
    pelunasan::Pelunasan halamanB = dimuat(dua.b, k.sisi, k.bayarB);
    if (k.bayarB == 0) {
        // B pays another item only: a receipt of nothing is not saved.
        ASSERT_GE(halamanB.baris.size(), 2);
        halamanB.baris.last().jumlah = 10;
    }
    simpanDi(dua.b, k.sisi, halamanB);
    if (*k.alasan) {
        uji::harusDitolak(dua.a, [&] { simpanDi(dua.a, k.sisi, halamanA); }, QString::fromUtf8(k.alasan));
        return;
    }
    simpanDi(dua.a, k.sisi, halamanA);
    EXPECT_DOUBLE_EQ(sisaPertama(k.sisi), k.sisaAkhir);
    harapHitungUlangSama();
}

INSTANTIATE_TEST_SUITE_P(
    Pelunasan, PelunasanDuaPengguna,
    ::testing::Values(
        KasusDuaPengguna{"receivable settled by B", Sisi::Piutang, 1000, 400, "Piutang RN0326010001 sudah lunas", 0},
        KasusDuaPengguna{"receivable left below A's amount", Sisi::Piutang, 700, 400,
                         "Sisa piutang RN0326010001 sekarang 300.00", 0},
        KasusDuaPengguna{"receipt above the balance A saw, changed since", Sisi::Piutang, 100, 1200,
                         "Sisa piutang RN0326010001 sekarang 900.00", 0},
        KasusDuaPengguna{"receivable paid in part by B, A's part would still fit", Sisi::Piutang, 300, 500,
                         "Sisa piutang RN0326010001 sekarang 700.00, bukan 1,000.00", 0},
        KasusDuaPengguna{"B's receipt leaves the balance as A loaded it", Sisi::Piutang, 0, 500, "", 500},
        KasusDuaPengguna{"payable settled by B", Sisi::Hutang, 500, 200, "Hutang PN0326010001 sudah lunas", 0},
        KasusDuaPengguna{"payable left below A's amount", Sisi::Hutang, 300, 300,
                         "Sisa hutang PN0326010001 sekarang 200.00", 0},
        KasusDuaPengguna{"payable paid in part twice", Sisi::Hutang, 200, 200,
                         "Sisa hutang PN0326010001 sekarang 300.00, bukan 500.00", 0},
        KasusDuaPengguna{"B's payment leaves the balance as A loaded it", Sisi::Hutang, 0, 200, "", 300}),
    [](const auto& info) {
        QString nama = QString::fromUtf8(info.param.nama);
        nama.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return nama.toStdString();
    });

// A receipt above the balance the page shows, the balance unchanged: taken as typed, the
// receivable left below 0 and open.
TEST_F(Pelunasan, LebihDariSisaYangDitampilkan)
{
    auto p = halaman(1200);
    p.baris[0].sisaDimuat = 1000;
    simpan(p);
    EXPECT_EQ(satu(QStringLiteral("SELECT sisa || ' ' || status FROM piutang WHERE nomor = 'RN0326010001'")),
              QStringLiteral("-200.0 b"));
}

TEST_F(BayarHutang, KosongLebihDanNegatif)
{
    // Nothing entered: refused, no number used, nothing written.
    EXPECT_THROW(simpanBayar(bayar(0, 0)), GalatData);
    for (const char* tabel : {"bhutang", "dbhutang", "hjurnal", "hkasbank", "bg"})
        EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabel))), QStringLiteral("0"));
    EXPECT_EQ(hutang(), (QStringList{"PN0326010001 0.0 500.0 b", "PN0326010002 0.0 300.0 b"}));

    // Another window paid 200 of the first meanwhile: 500 is now above its balance, refused
    // naming the payable.
    d.jalankan(QStringLiteral("UPDATE hutang SET debet = 200, sisa = 300 WHERE nomor = 'PN0326010001'"));
    try {
        simpanBayar(bayar(500, 0));
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("Sisa hutang PN0326010001 sekarang 300.00"))) << g.pesan().toStdString();
    }
    // Above the balance the page showed, unchanged: the payment window's own refusal.
    auto lebih = bayar(400, 0);
    lebih.baris[0].sisaDimuat = 300;
    try {
        simpanBayar(lebih);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), pelunasan::pesanBayarLebih());
    }
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bhutang")), QStringLiteral("0"));

    // A negative amount raises the balance.
    simpanBayar(bayar(0, -50));
    EXPECT_EQ(hutang(), (QStringList{"PN0326010001 200.0 300.0 b", "PN0326010002 -50.0 350.0 b"}));
    harapHitungUlangSama();
}

namespace {

// A supplier's credit of 500 (an order's unused down payment) beside its two bills.
class KreditPemasok : public BayarHutang {
protected:
    void SetUp() override
    {
        BayarHutang::SetUp();
        d.jalankan(QStringLiteral(
            "INSERT INTO hutang (nomor, tanggal, kode_pemasok, nama_pemasok, keterangan, no_ref, kredit, debet, sisa, "
            "status) VALUES ('PN0326010003', '2026-03-03', 'S01', 'CV Maju', 'Sisa uang muka order PO1', 'PO1', -500, "
            "0, -500, 'b')"));
    }
    pelunasan::Pelunasan bayarDenganKredit(double kredit, double bonA, double bonB = 0) const
    {
        pelunasan::Pelunasan p = bayar(bonA, bonB);
        p.baris[0].sisaDimuat = 500;
        p.baris[1].sisaDimuat = 300;
        p.baris << pelunasan::Baris{QStringLiteral("PN0326010003"), QStringLiteral("PO1"), QStringLiteral("Kredit"),
                                    kredit, -500.0};
        return p;
    }
};

}  // namespace

// Part of a supplier's credit pays a bill; the rest stays its credit for the next one. More than
// the credit, or than a bill, is refused writing nothing.
TEST_F(KreditPemasok, DipakaiSebagian)
{
    const Total kas = total(d.db(), kKas), hut = total(d.db(), kHutang);
    // More than the credit names it; more than a bill says the payment is too large.
    const struct {
        double kredit, bon;
        QString pesan;
    } lebih[] = {{-600, 100, pelunasan::pesanKembaliLebih(QStringLiteral("PN0326010003"), -500, -600)},
                 {-300, 600, pelunasan::pesanBayarLebih()}};
    for (const auto& [kredit, bon, pesan] : lebih) {
        try {
            simpanBayar(bayarDenganKredit(kredit, bon));
            ADD_FAILURE() << "saved " << kredit << " " << bon;
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), pesan);
        }
    }
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bhutang")), QStringLiteral("0"));

    // 300 of the credit and 200 in cash pay the first bill.
    const auto h = simpanBayar(bayarDenganKredit(-300, 500));
    EXPECT_EQ(hutang(), (QStringList{"PN0326010001 500.0 0.0 l", "PN0326010002 0.0 300.0 b",
                                     "PN0326010003 -300.0 -200.0 b"}));
    EXPECT_EQ(jurnal(h.nomorJurnal), (QStringList{"02.111 200.0 0.0 Belum", "01.111 0.0 200.0 Belum"}));
    harapGeser(d.db(), kKas, kas, {0, 200, -200});
    harapGeser(d.db(), kHutang, hut, {200, 0, -200});
    // What is left of it is offered again and can be used whole.
    QStringList terbuka;
    for (const pelanggan::PiutangTerbuka& t : pelunasan::bacaTerbuka(d.db(), Sisi::Hutang, QStringLiteral("S01")))
        terbuka << QStringLiteral("%1 %2").arg(t.nomor).arg(t.sisa);
    EXPECT_EQ(terbuka, (QStringList{"PN0326010002 300", "PN0326010003 -200"}));
    auto sisa = bayarDenganKredit(-200, 0, 200);
    sisa.baris.last().sisaDimuat = -200;
    simpanBayar(sisa);
    EXPECT_EQ(hutang(), (QStringList{"PN0326010001 500.0 0.0 l", "PN0326010002 200.0 100.0 b",
                                     "PN0326010003 -500.0 0.0 l"}));
    harapHitungUlangSama();
}

// A credit given back in cash or through the bank is money going out of a receipt (a payment to
// the customer) and into a payment (the supplier's refund): the journal and the book carry the
// amount itself, on the money's own side, never a negative receipt or payment.
TEST_F(KreditPemasok, KreditDikembalikanTunai)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, kredit, sisa, "
        "angs, angs_ke, status) VALUES ('RN0326010003', '2026-03-03', 'C01', 'Toko Sinar', 'Sisa uang muka order "
        "SO1', 'SO1', 0, -110, 1, 0, 'b')"));
    const Total kas = total(d.db(), kKas), piut = total(d.db(), kPiutang), hut = total(d.db(), kHutang);

    pelunasan::Pelunasan pelanggan = halaman(0);
    // Never more than the credit: the customer's side refuses as the supplier's does, writing nothing.
    pelanggan.baris = {{QStringLiteral("RN0326010003"), QStringLiteral("SO1"), QStringLiteral("Kredit"), -120, -110.0}};
    try {
        simpan(pelanggan);
        ADD_FAILURE() << "saved";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), pelunasan::pesanKembaliLebih(QStringLiteral("RN0326010003"), -110, -120));
    }
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM bpiutang")), QStringLiteral("0"));
    pelanggan.baris = {{QStringLiteral("RN0326010003"), QStringLiteral("SO1"), QStringLiteral("Kredit"), -110, -110.0}};
    const pelunasan::Hasil ry = simpan(pelanggan);
    EXPECT_EQ(jurnal(ry.nomorJurnal), (QStringList{"01.121 110.0 0.0 Belum", "01.111 0.0 110.0 Belum"}));
    EXPECT_EQ(ry.nomorBuku.left(2), QStringLiteral("KK"));

    const pelunasan::Hasil py = simpanBayar(bayarDenganKredit(-500, 0));
    EXPECT_EQ(jurnal(py.nomorJurnal), (QStringList{"01.111 500.0 0.0 Belum", "02.111 0.0 500.0 Belum"}));
    EXPECT_EQ(py.nomorBuku.left(2), QStringLiteral("KM"));

    EXPECT_EQ(baris(QStringLiteral("SELECT no_ref || '|' || tipe || '|' || debet || '|' || kredit FROM hkasbank "
                                   "ORDER BY rowid")),
              (QStringList{"RY0326010005|o|0.0|110.0", "PY0326010009|i|500.0|0.0"}));
    EXPECT_EQ(baris(QStringLiteral("SELECT perkiraan || ' ' || debet || ' ' || kredit FROM dkasbank ORDER BY rowid")),
              (QStringList{"01.121 110.0 0.0", "02.111 0.0 500.0"}));
    harapGeser(d.db(), kKas, kas, {500, 110, 390});
    harapGeser(d.db(), kPiutang, piut, {110, 0, 110});
    harapGeser(d.db(), kHutang, hut, {0, 500, 500});
    EXPECT_EQ(satu(QStringLiteral("SELECT COUNT(*) FROM piutang WHERE status = 'b' AND sisa < 0")), QStringLiteral("0"));
    harapHitungUlangSama();
}

// A giro filled in for one way of the money, the page's total turned over since: the save refuses
// it by name and writes nothing, so a giro from the list never comes back as a second received
// row, nor a customer's giro as one of ours drawn on our bank. The way it was filled in for still
// saves, one row per giro.
TEST_F(KreditPemasok, GiroBerlawananArahDitolak)
{
    d.jalankan(QStringLiteral(
        "INSERT INTO piutang (nomor, tanggal, kode_pelanggan, nama_pelanggan, keterangan, no_ref, kredit, sisa, "
        "angs, angs_ke, status) VALUES ('RN0326010003', '2026-03-03', 'C01', 'Toko Sinar', 'Sisa uang muka order "
        "SO1', 'SO1', 0, -400, 1, 0, 'b');"
        "INSERT INTO bg (nomor, no_bg, Bank, kode_pelanggan, pelanggan, jumlah, Status) VALUES "
        "('GM0326019999', 'BG-77', 'BCA', 'C02', 'Toko Lain', 400, 'mb')"));
    const QString dariDaftar = QStringLiteral("GM0326019999");
    const struct Kasus {
        const char* nama;
        Sisi sisi;
        const char* item;    // the row the amount is typed on
        double jumlah;       // the amount typed there now
        giro::Jenis diisi;   // the way the giro was filled in for
        bool diteruskan;     // taken from the list
        giro::Jenis arah;    // the way the money goes now
    } kasus[] = {
        {"giro from the list, refund turned to a receipt", Sisi::Piutang, "RN0326010003", 400, giro::Jenis::Keluar,
         true, giro::Jenis::Masuk},
        {"our new giro, refund turned to a receipt", Sisi::Piutang, "RN0326010003", 400, giro::Jenis::Keluar, false,
         giro::Jenis::Masuk},
        {"customer's giro, receipt turned to a refund", Sisi::Piutang, "RN0326010003", -400, giro::Jenis::Masuk, false,
         giro::Jenis::Keluar},
        {"giro from the list, payment turned to the supplier's refund", Sisi::Hutang, "PN0326010003", -400,
         giro::Jenis::Keluar, true, giro::Jenis::Masuk},
        {"supplier's giro, refund turned to a payment", Sisi::Hutang, "PN0326010001", 400, giro::Jenis::Masuk, false,
         giro::Jenis::Keluar},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        pelunasan::Pelunasan p = k.sisi == Sisi::Piutang ? halaman(0) : bayar(0, 0);
        p.baris = {{QString::fromLatin1(k.item), QStringLiteral("-"), QStringLiteral("-"), k.jumlah}};
        p.caraBayar = CaraBayar::BG;
        p.giro = giro(400, 400);
        p.giro->bank = QStringLiteral("BCA");  // a bank of our list: the drawer's bank as typed, or ours
        p.giro->arah = k.diisi;
        if (k.diteruskan)
            p.giro->nomorDiteruskan = dariDaftar;
        const auto sebelum = uji::sidikBerkas(d.db());
        try {
            Simpanan s(d.db(), kUser);
            pelunasan::simpan(s, k.sisi, p);
            s.selesai();
            ADD_FAILURE() << "saved";
        } catch (const GalatData& g) {
            EXPECT_EQ(g.pesan(), giro::pesanArahBerubah(*p.giro, k.arah));
            EXPECT_TRUE(g.pesan().startsWith(QStringLiteral("BG No : BG-77 "))) << g.pesan().toStdString();
        }
        EXPECT_TRUE(uji::sidikBerkas(d.db()) == sebelum);
    }

    // The giro from the list pays the bill it was taken for: passed on, still one row.
    pelunasan::Pelunasan p = bayar(400, 0);
    p.caraBayar = CaraBayar::BG;
    p.giro = giro(400, 400);
    p.giro->arah = giro::Jenis::Keluar;
    p.giro->nomorDiteruskan = dariDaftar;
    simpanBayar(p);
    EXPECT_EQ(baris(QStringLiteral("SELECT nomor || ' ' || no_bg || ' ' || Status FROM bg")),
              QStringList{"GM0326019999 BG-77 mp"});
    harapHitungUlangSama();
}
