#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include <QDir>
#include <QScopeGuard>
#include <QSysInfo>

#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/bergiliran.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/support/jam_potongan_uji.h"
#include "tests/support/pemulihan_lain.h"
#include "tests/support/penyimpan_lain.h"
#include "tests/support/waktu_uji.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

using namespace selvantar;

namespace {

class Simpan : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30)));
        d.jalankan(QStringLiteral("CREATE TABLE dokumen_uji (nomor TEXT, baris INTEGER)"));
    }
    void TearDown() override { jam::setel({}); }

    QString statusKunci() const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi='simpan'"))->toString();
    }
    int jumlah(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }
    int penghitungST() const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT ST FROM hitung WHERE user_id='01'"))->toInt();
    }

    // A save of a header and four lines, as a document window does it.
    QString simpanDokumen(const QSqlDatabase& db, const QString& nomorDiLayar, bool gagalDiTengah = false)
    {
        Simpanan s(db, QStringLiteral("01"));
        const QString nomor = s.ambilNomor(nomorDiLayar);
        for (int i = 1; i <= 4; ++i) {
            if (gagalDiTengah && i == 3)
                sql::jalankan(db, QStringLiteral("INSERT INTO tabel_tidak_ada VALUES (1)"));
            sql::jalankan(db, QStringLiteral("INSERT INTO dokumen_uji (nomor, baris) VALUES (?, ?)"), {nomor, i});
        }
        s.selesai();
        return nomor;
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Simpan, NomorDariPenghitungSaatDisimpan)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET ST = 41 WHERE user_id = '01'"));
    EXPECT_EQ(simpanDokumen(d.db(), QStringLiteral("ST0326010042")), QStringLiteral("ST0326010042"));
    EXPECT_EQ(penghitungST(), 42);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 4);

    // A second window that showed the same number stores the next one.
    EXPECT_EQ(simpanDokumen(d.db(), QStringLiteral("ST0326010042")), QStringLiteral("ST0326010043"));
    // A window opened in February and saved in March keeps February.
    EXPECT_EQ(simpanDokumen(d.db(), QStringLiteral("ST0226010044")), QStringLiteral("ST0226010044"));
}

// A batch takes many numbers in one save; each counter is stored once, at the commit.
TEST_F(Simpan, BanyakNomorDalamSatuSimpanan)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET RY = 9997, GL = 5 WHERE user_id = '01'"));
    const QDate maret(2026, 3, 1);
    const auto penghitung = [&](const char* kolom) {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM hitung WHERE user_id='01'")
                                          .arg(QLatin1String(kolom)))->toInt();
    };
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        QStringList nomor;
        for (int i = 0; i < 4; ++i) {
            nomor << s.ambilNomor(QStringLiteral("RY"), maret);
            if (i == 1)
                nomor << s.ambilNomor(QStringLiteral("GL"), maret);
        }
        s.selesai();
        // 9999 wraps to 1 inside the run as it does across saves.
        EXPECT_EQ(nomor, QStringList({QStringLiteral("RY0326019998"), QStringLiteral("RY0326019999"),
                                      QStringLiteral("GL0326010006"), QStringLiteral("RY0326010001"),
                                      QStringLiteral("RY0326010002")}));
    }
    EXPECT_EQ(penghitung("RY"), 2);
    EXPECT_EQ(penghitung("GL"), 6);

    // A failed save gives its numbers back; the next save goes on from the stored counter.
    EXPECT_THROW(
        {
            Simpanan s(d.db(), QStringLiteral("01"));
            s.ambilNomor(QStringLiteral("RY"), maret);
            s.ambilNomor(QStringLiteral("RY"), maret);
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO tabel_tidak_ada VALUES (1)"));
        },
        GalatDatabase);
    EXPECT_EQ(penghitung("RY"), 2);
    Simpanan s(d.db(), QStringLiteral("01"));
    EXPECT_EQ(s.ambilNomor(QStringLiteral("RY"), maret), QStringLiteral("RY0326010003"));
    s.selesai();
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));

    // A user without a counter row is told so on every number.
    Simpanan tanpa(d.db(), QStringLiteral("99"));
    EXPECT_THROW(tanpa.ambilNomor(QStringLiteral("RY"), maret), GalatData);
    EXPECT_THROW(tanpa.ambilNomor(QStringLiteral("RY"), maret), GalatData);
}

// A counter that went round within the month would give a number a journal already carries: the
// save is refused with the kind, the month and the user named, and writes nothing. Another month
// has its own numbers.
TEST_F(Simpan, PenghitungBerputarTidakMemakaiNomorYangSudahAda)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET GL = 9999 WHERE user_id = '01';"
                              "INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0326010001', '2026-03-01')"));
    const auto simpanJurnal = [&](const QDate& tanggal) {
        Simpanan s(d.db(), QStringLiteral("01"));
        const QString nomor = s.ambilNomor(QStringLiteral("GL"), tanggal);
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES (?, ?)"),
                      {nomor, tanggal.toString(Qt::ISODate)});
        s.selesai();
        return nomor;
    };
    uji::harusDitolak(d.db(), [&] { simpanJurnal(QDate(2026, 3, 5)); },
                      {QStringLiteral("Nomor GL bulan 03/2026 untuk User ID 01 sudah habis"),
                       QStringLiteral("GL0326010001 sudah dipakai")});
    EXPECT_EQ(simpanJurnal(QDate(2026, 4, 1)), QStringLiteral("GL0426010001"));
    EXPECT_EQ(simpanJurnal(QDate(2026, 3, 5)), QStringLiteral("GL0326010002"));
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

// Two programs of one user save journals at once from a counter about to go round: every number
// is stored once, and once the month's numbers come round again both are refused.
TEST_F(Simpan, DuaProgramBerebutNomorTidakPernahMenyimpanNomorSama)
{
    d.jalankan(QStringLiteral("UPDATE hitung SET GL = 9990 WHERE user_id = '01';"
                              "INSERT INTO hjurnal (nomor, tanggal) VALUES ('GL0326010001', '2026-03-01')"));
    const int perProgram = 8;
    const auto program = [&](const QString& nama, QStringList& ditolak) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
            db.setDatabaseName(d.path());
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
            db.open();
            for (int i = 0; i < perProgram; ++i) {
                try {
                    Simpanan s(db, QStringLiteral("01"));
                    const QString nomor = s.ambilNomor(QStringLiteral("GL"), QDate(2026, 3, 5));
                    sql::jalankan(db, QStringLiteral("INSERT INTO hjurnal (nomor, tanggal) VALUES (?, '2026-03-05')"),
                                  {nomor});
                    s.selesai();
                } catch (const Galat& g) {
                    ditolak << g.pesan();
                }
            }
        }
        QSqlDatabase::removeDatabase(nama);
    };
    QStringList ditolakA;
    QStringList ditolakB;
    std::thread a(program, QStringLiteral("program_a"), std::ref(ditolakA));
    std::thread b(program, QStringLiteral("program_b"), std::ref(ditolakB));
    a.join();
    b.join();

    // 9991 to 9999 are free, then 0001 is taken: nine journals, the other seven saves refused.
    EXPECT_EQ(jumlah(QStringLiteral("hjurnal")), 10);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT COUNT(DISTINCT nomor) FROM hjurnal")),
              QStringList{QStringLiteral("10")});
    EXPECT_EQ(ditolakA.size() + ditolakB.size(), 2 * perProgram - 9);
    for (const QString& pesan : ditolakA + ditolakB)
        EXPECT_TRUE(pesan.contains(QLatin1String("sudah habis"))) << pesan.toStdString();
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

TEST_F(Simpan, KunciTerpakaiTidakMenulisApaPun)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    ui::PerekamPesan perekam;
    const bool ok = ui::jalankanSimpan(nullptr, [&] { simpanDokumen(d.db(), QStringLiteral("ST0326010001")); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks,
              QStringLiteral("User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
                             "Jika tidak ada user lain yang sedang menyimpan,\n"
                             "Anda perlu melakukan proses RESET dari MENU LAIN-LAIN."));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Peringatan);
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 0);
    EXPECT_EQ(penghitungST(), 0);
    EXPECT_EQ(statusKunci(), QStringLiteral("n"));
}

TEST_F(Simpan, GagalDiTengahTidakMeninggalkanApaPun)
{
    ui::PerekamPesan perekam;
    const bool ok = ui::jalankanSimpan(nullptr, [&] { simpanDokumen(d.db(), QStringLiteral("ST0326010001"), true); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].ikon, ui::Ikon::Kritis);
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 0);
    EXPECT_EQ(penghitungST(), 0);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
    // And the next save works.
    EXPECT_TRUE(ui::jalankanSimpan(nullptr, [&] { simpanDokumen(d.db(), QStringLiteral("ST0326010001")); }));
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
}

TEST_F(Simpan, DuaKoneksiBerebutKunciHanyaSatuMenang)
{
    const QSqlDatabase a = d.sambungan(QStringLiteral("a"), 200);
    const QSqlDatabase b = d.sambungan(QStringLiteral("b"), 200);
    Simpanan pertama(a, QStringLiteral("01"));
    EXPECT_THROW(Simpanan kedua(b, QStringLiteral("01")), KunciTerpakai);
    pertama.ambilNomor(QStringLiteral("ST0326010001"));
    pertama.selesai();
    // Once the first is done, the other one can save.
    Simpanan kedua(b, QStringLiteral("01"));
    EXPECT_EQ(kedua.ambilNomor(QStringLiteral("ST0326010001")), QStringLiteral("ST0326010002"));
    kedua.selesai();
}

TEST_F(Simpan, PembacaMenahanFileSaatCommitJadiPesanFileDipakai)
{
    // A reader keeps its read transaction past the saver's busy timeout: the save has its write
    // lock, but COMMIT cannot get the file. The user is told another program holds the file and to
    // wait, not the engine's words, and not the taken save lock's advice to reset it.
    const QSqlDatabase penyimpan = d.sambungan(QStringLiteral("penyimpan"), 100);
    const QSqlDatabase pembaca = d.sambungan(QStringLiteral("pembaca"));
    sql::jalankan(pembaca, QStringLiteral("BEGIN"));
    sql::satuNilai(pembaca, QStringLiteral("SELECT COUNT(*) FROM status"));
    ui::PerekamPesan perekam;
    EXPECT_FALSE(ui::jalankanSimpan(nullptr, [&] { simpanDokumen(penyimpan, QStringLiteral("ST0326010001")); }));
    sql::jalankan(pembaca, QStringLiteral("COMMIT"));
    EXPECT_EQ(perekam.teks(), QStringList{FileDipakai().pesan()});
    EXPECT_FALSE(FileDipakai().pesan().contains(QStringLiteral("RESET")));
    // It names what can hold the file, in the user's words (here a long report reading), and
    // what to do.
    for (const char* sebab : {"rekan yang sedang menyimpan", "laporan panjang yang sedang dibaca", "penyalinan (BackUp)",
                              "pemeriksaan file database", "Tunggu sampai pekerjaan itu selesai, lalu coba lagi"})
        EXPECT_TRUE(FileDipakai().pesan().contains(QLatin1String(sebab))) << sebab;
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 0);
    EXPECT_EQ(penghitungST(), 0);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));

    // A writer holding the file at BEGIN IMMEDIATE says the same.
    Simpanan lain(d.db(), QStringLiteral("01"));
    EXPECT_THROW(simpanDokumen(penyimpan, QStringLiteral("ST0326010001")), FileDipakai);
}

TEST_F(Simpan, GalatDatabaseTanpaTeksMesin)
{
    // The engine's English goes to the log; the user reads one Indonesian sentence.
    try {
        sql::jalankan(d.db(), QStringLiteral("INSERT INTO tabel_tidak_ada VALUES (1)"));
        ADD_FAILURE() << "no error";
    } catch (const GalatDatabase& g) {
        EXPECT_EQ(g.pesan(), sql::pesanGagal());
        EXPECT_FALSE(g.pesan().contains(QLatin1String("no such table")));
    }
}

TEST_F(Simpan, TanpaBarisKunciDibuatkan)
{
    d.jalankan(QStringLiteral("DELETE FROM status"));
    simpanDokumen(d.db(), QStringLiteral("ST0326010001"));
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

// Another program's save holds the file longer than the reset waits: the reset is refused with a
// text that says to wait, never one that tells the user to reset; nothing is written.
TEST_F(Simpan, ResetSaatPenyimpananLamaMenyuruhMenunggu)
{
    const QSqlDatabase lain = d.sambungan(QStringLiteral("reset"), 200);
    Simpanan s(d.db(), QStringLiteral("01"));
    try {
        resetKunci(lain, QStringLiteral("01"), QStringLiteral("-"));
        ADD_FAILURE() << "reset while a save holds the file";
    } catch (const KunciTerpakai&) {
        ADD_FAILURE() << "told as a taken lock";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), pesanResetMenunggu());
        EXPECT_FALSE(g.pesan().contains(QStringLiteral("RESET")));
    }
    s.selesai();
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM reset_log"))->toInt(), 0);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

// A long command of many pieces beside a colleague who saves every 100 ms with the program's own
// busy wait: every one of the colleague's saves gets in, after one piece at most, so about one
// between each two pieces of a quarter of a second, and as many beside quick pieces, which leave
// the file a shorter while (the whole hand-over after a quarter of a second of them). Without the
// hand-over the colleague's saves met the next piece each time and got in rarely before the
// command ended.
TEST_F(Simpan, PerintahPanjangMemberiJalanSimpananYangMenunggu)
{
    const struct {
        int potongan, tahanMs, paling;
    } kasus[] = {{12, 250, 10}, {100, 10, 5}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.tahanMs);
        sql::jalankan(d.db(), QStringLiteral("DELETE FROM dokumen_uji"));
        uji::PenyimpanLain lain(d.path(), 100, database::tungguBawaan);
        lain.tungguMulai();
        SimpananBergiliran giliran(d.db(), QStringLiteral("01"));
        for (int i = 0; i < k.potongan; ++i)
            giliran.potong([&](Simpanan&) {
                sql::jalankan(d.db(), QStringLiteral("INSERT INTO dokumen_uji (nomor, baris) VALUES ('PANJANG', ?)"), {i});
                std::this_thread::sleep_for(std::chrono::milliseconds(k.tahanMs));
            });
        lain.berhenti();
        EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), k.potongan);
        EXPECT_EQ(lain.ditolak(), 0);
        EXPECT_GE(lain.disimpan(), k.paling);
        uji::catatWaktu("Simpan: simpanan lain menunggu di samping " + std::to_string(k.potongan) + " potongan (ms)",
                        lain.terlamaMs(), 1000, "1 s");
        EXPECT_EQ(statusKunci(), QStringLiteral("y"));
    }
}

// The size of the next piece from the last one's: planned size, units it did, wall time.
TEST(UkuranPotongan, BerikutnyaMenurutWaktu)
{
    ASSERT_EQ(tahanPotonganMs, 250);
    const struct {
        qint64 ukuran, dikerjakan, ms, harap;
        const char* kasus;
    } kasus[] = {
        {1000, 1000, 250, 1000, "on its aim: the same"},
        {1000, 1000, 10, 2000, "quick: twice, no more"},
        {1000, 1000, 0, 2000, "under a millisecond: twice"},
        {1000, 1000, 400, 625, "a little over: the pace that fits the aim"},
        {1000, 1000, 1250, 200, "five times over: a fifth"},
        {1000, 1000, 5000, 50, "twenty times over (a busy machine): a twentieth at once"},
        {1000, 1000, 10000000, 1, "never below the least"},
        {1000, 10, 0, 1000, "the end of an account, quick: says nothing of a larger piece"},
        {1000, 100, 500, 50, "the end of an account, slow: its pace"},
        {150000, 150000, 10, 200000, "never past the most"},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(ukuranBerikut(k.ukuran, k.dikerjakan, k.ms, 1, 200000), k.harap) << k.kasus;
    // A command that lets its pieces grow faster: by their pace, up to that many times.
    EXPECT_EQ(ukuranBerikut(1000, 1000, 10, 1, 200000, 16), 16000);
    EXPECT_EQ(ukuranBerikut(1000, 1000, 50, 1, 200000, 16), 5000);
}

// The file is left to a waiting save before the next piece of a long command (of the same one
// or the next), for what is owed since the last piece let it go: after a quick piece its hold and
// a little more, the whole hand-over once pieces have held the file for the pieces' aim since the
// last whole one; reading meanwhile counts, and nothing is left after the last piece.
TEST_F(Simpan, JedaSerahMenurutTahananSebelumPotonganBerikut)
{
    qint64 sekarang = 1000;
    setJamPotongan([&] { return sekarang; });
    QList<qint64> jeda;
    setJedaSerah([&](qint64 ms) { jeda << ms; });
    const auto pulihkan = qScopeGuard([] {
        setJamPotongan({});
        setJedaSerah({});
    });
    const auto isi = [&](qint64 tahan) {
        return [&, tahan](Simpanan&) {
            sql::jalankan(d.db(), QStringLiteral("INSERT INTO dokumen_uji (nomor, baris) VALUES ('PANJANG', 1)"));
            sekarang += tahan;
        };
    };
    {
        SimpananBergiliran giliran(d.db(), QStringLiteral("01"));
        giliran.potong(isi(10));
        EXPECT_EQ(jeda, QList<qint64>{}) << "the first piece: nothing owed";
        giliran.potong(isi(100));   // after a hold of 10: 30
        sekarang += 50;             // reading between two pieces
        giliran.potong(isi(200));   // after a hold of 100: 120, less the reading
        giliran.potong(isi(10));    // 310 held since the last whole hand-over: the whole
        sekarang += jedaSerahMs;    // reading longer than any hand-over
        giliran.potong(isi(10));
    }
    EXPECT_EQ(jeda, (QList<qint64>{30, 70, jedaSerahMs})) << "none after the last piece";
    SimpananBergiliran berikut(d.db(), QStringLiteral("01"));
    UkuranPotongan ukuran(10, 10);
    berikut.potongDalamBatas(ukuran, [&](Simpanan& s, qint64 n) {
        isi(0)(s);
        return n;
    });
    EXPECT_EQ(jeda, (QList<qint64>{30, 70, jedaSerahMs, 30})) << "the next command's first piece";
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 6);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

// A piece of a save of its own is timed on the pieces' clock, the wait for the lock left out,
// and the next piece sized from it: a slow piece shrinks the next at once (never below a quarter
// of the first), then quick ones grow it back.
TEST_F(Simpan, PotonganLambatMengecilkanYangBerikut)
{
    uji::JamPotonganUji jam;
    SimpananBergiliran giliran(d.db(), QStringLiteral("01"));
    UkuranPotongan ukuran(1000, 100000);
    QList<qint64> dicoba;
    for (const qint64 ms : {1, 1, 10000, 1, 1}) {
        jam.langkah = ms;
        giliran.potong(ukuran, [&](Simpanan&, qint64 n) {
            dicoba << n;
            return n;
        });
    }
    EXPECT_EQ(dicoba, (QList<qint64>{1000, 2000, 4000, 250, 500}));
    EXPECT_EQ(ukuran.ukuran(), 1000);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
}

// A piece whose statements run past their bound (every one here, as on a machine too busy for
// any) is undone whole, the lock with it, and tried again at half its size; the least one runs
// to its end. Only that last run's rows stay.
TEST_F(Simpan, PotonganLewatBatasDibatalkanUtuhLaluDicobaLebihKecil)
{
    uji::SemuaBacaanLewatBatas lewat;
    SimpananBergiliran giliran(d.db(), QStringLiteral("01"));
    UkuranPotongan ukuran(8, 100);
    QList<qint64> dicoba;
    giliran.potongDalamBatas(ukuran, [&](Simpanan&, qint64 n) {
        dicoba << n;
        sql::jalankan(d.db(),
                      QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 2000) "
                                     "INSERT INTO dokumen_uji (nomor, baris) SELECT 'PANJANG', i FROM r "
                                     "WHERE i % 1000 < ?"),
                      {n / 2});
        return n;
    });
    EXPECT_EQ(dicoba, (QList<qint64>{8, 4, 2, 2}));
    EXPECT_EQ(lewat.dihentikan, 3);
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 2);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
    EXPECT_TRUE(kunciBebas(d.db()));
}

// "Batal" between pieces: the pieces before it stay, the one asked about is not begun, and the
// lock is free.
TEST_F(Simpan, PerintahPanjangBerhentiDiAntaraPotongan)
{
    int potongan = 0;
    SimpananBergiliran giliran(d.db(), QStringLiteral("01"), [&] { return potongan == 3; });
    const auto jalankan = [&] {
        for (int i = 0; i < 10; ++i)
            giliran.potong([&](Simpanan&) {
                sql::jalankan(d.db(), QStringLiteral("INSERT INTO dokumen_uji (nomor, baris) VALUES ('PANJANG', ?)"), {i});
                ++potongan;
            });
    };
    EXPECT_THROW(jalankan(), Dibatalkan);
    EXPECT_EQ(jumlah(QStringLiteral("dokumen_uji")), 3);
    EXPECT_EQ(statusKunci(), QStringLiteral("y"));
    EXPECT_TRUE(kunciBebas(d.db()));
}

// A save clicked while another program restores the company file, and one whose check before its
// transaction meets a restore that began after the click: each waits for the restore with a box
// that names it, who runs it and the seconds so far, while the event loop keeps turning (a timer
// fires during the wait, and it alone ends the restore); then the save runs from its start and
// lands in the restored file, never refused after the busy wait.
TEST(SimpanSaatPemulihan, MenungguDenganKotakLaluMendarat)
{
    for (const bool diTengah : {false, true}) {
        SCOPED_TRACE(diTengah ? "restore begins during the save" : "restore runs at the click");
        uji::DatabaseUji d;
        uji::KoneksiProgram program(d.path());
        ASSERT_TRUE(program.terbuka());
        const QSqlDatabase db = database::koneksi();
        // The program's busy wait, short here.
        sql::jalankan(db, QStringLiteral("PRAGMA busy_timeout = 50"));
        uji::PemulihanProgramLain pemulih(d.path());
        if (!diTengah)
            ASSERT_TRUE(pemulih.ambil());

        ui::PerekamPesan perekam;
        int kali = 0;
        // The window's timer: it fires only while an event loop turns, and it alone ends the restore.
        std::optional<uji::LepasSaatKotakTampil> lepas(std::in_place, pemulih);
        const bool disimpan = ui::jalankanSimpan(nullptr, [&] {
            if (++kali == 1 && diTengah)
                ASSERT_TRUE(pemulih.ambil());
            // What a save checks before its transaction.
            sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM reset_log"));
            Simpanan s(db, QStringLiteral("01"));
            sql::jalankan(db, QStringLiteral("INSERT INTO reset_log (oleh, alasan) VALUES ('01', 'selama pemulihan')"));
            s.selesai();
        });
        const QString teksKotak = lepas->teksKotak();
        lepas.reset();
        EXPECT_TRUE(pemulih.selesai());
        EXPECT_TRUE(disimpan);
        EXPECT_EQ(perekam.teks(), QStringList{ui::teksSudahDisimpan()});
        EXPECT_EQ(kali, diTengah ? 2 : 1);
        for (const QString& bagian : {QStringLiteral("Menunggu pemulihan file database dari cadangan (\"Pakai Cadangan\")"),
                                      QStringLiteral("oleh program di komputer %1").arg(QSysInfo::machineHostName()),
                                      QStringLiteral(" detik"), QDir::toNativeSeparators(d.path())})
            EXPECT_TRUE(teksKotak.contains(bagian)) << qPrintable(bagian) << "\n" << qPrintable(teksKotak);
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM reset_log WHERE alasan = 'selama pemulihan'"))
                      ->toInt(),
                  1);
    }
}
