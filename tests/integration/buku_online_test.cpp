#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include "core/angka.h"
#include "core/simpan.h"
#include "integration/buku_online.h"
#include "ledger/saldo.h"
#include "tests/support/database_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/support/dua_pengguna.h"
#include "tests/integration/server_uji.h"

using namespace selvantar;
using namespace selvantar::bukuonline;
using namespace selvantar::uji;

namespace {

const QString kKunci = QStringLiteral("a&b c+rahasia");

// Everything Qt's message handler receives while a test runs.
QStringList* tertangkap = nullptr;
void tangkap(QtMsgType, const QMessageLogContext&, const QString& pesan)
{
    if (tertangkap)
        tertangkap->append(pesan);
}

class BukuOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        tertangkap = &pesanQt;
        lama = qInstallMessageHandler(tangkap);
    }
    void TearDown() override
    {
        qInstallMessageHandler(lama);
        tertangkap = nullptr;
        for (const QString& p : pesanQt)
            EXPECT_FALSE(p.contains(QStringLiteral("rahasia"))) << p.toStdString();
    }

    Sambungan sambungan(const ServerUji& server, int batasWaktuMs = 5000) const
    {
        return {server.alamat(), kKunci, QStringLiteral("toko db"), batasWaktuMs};
    }

    // Sends one request and waits for its answer.
    Jawaban kirim(const Sambungan& s, Permintaan p, const QString& id = {})
    {
        Jawaban hasil;
        bool datang = false;
        QEventLoop loop;
        klien.kirim(s, p, id, [&](const Jawaban& j) {
            hasil = j;
            datang = true;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!datang)
            loop.exec();
        EXPECT_TRUE(datang);
        return hasil;
    }

    QStringList pesanQt;
    QtMessageHandler lama = nullptr;
    Klien klien;
};

TEST_F(BukuOnline, RequestsCarryTheirKeysEncoded)
{
    ServerUji server;
    server.atur("/rest-api/api/ledger", {200, "OK", R"({"data":[]})"});
    server.atur("/rest-api/api/dledger", {200, "OK", R"({"data":[]})"});
    server.atur("/rest-api/api/arecieve", {200, "OK", R"({"data":[]})"});
    EXPECT_TRUE(kirim(sambungan(server), Permintaan::Jurnal).berhasil());
    EXPECT_TRUE(kirim(sambungan(server), Permintaan::Detail, " 17 ").berhasil());
    EXPECT_TRUE(kirim(sambungan(server), Permintaan::Piutang, "2025-03-01").berhasil());
    ASSERT_EQ(server.tercatat().size(), 3);
    const QStringList jalur = {"/rest-api/api/ledger", "/rest-api/api/dledger", "/rest-api/api/arecieve"};
    const QStringList id = {"", "17", "2025-03-01"};
    for (int i = 0; i < 3; ++i) {
        const PermintaanTercatat& p = server.tercatat()[i];
        EXPECT_EQ(p.jalur, jalur[i]);
        EXPECT_EQ(p.query.value("QVX-KEY"), kKunci);
        EXPECT_EQ(p.query.value("dbname"), "toko db");
        EXPECT_EQ(p.query.value("id"), id[i]);
        EXPECT_EQ(p.query.contains("id"), i > 0);
    }
}

TEST_F(BukuOnline, FailedAnswersHaveTheirOwnTexts)
{
    ServerUji server;
    server.atur("/rest-api/api/ledger", {404, "Not Found", "{}"});
    server.atur("/rest-api/api/dledger", {500, "Internal Server Error", "oops"});
    server.atur("/rest-api/api/arecieve", {.diam = true});
    EXPECT_EQ(teksGagal(kirim(sambungan(server), Permintaan::Jurnal)), "Status 404 Not Found");
    EXPECT_EQ(teksGagal(kirim(sambungan(server), Permintaan::Detail, "1")), "Status 500 Internal Server Error");
    EXPECT_EQ(teksGagal(kirim(sambungan(server, 300), Permintaan::Piutang, "1")), "Layanan Quovexa tidak menjawab");

    server.atur("/rest-api/api/ledger", {.putus = true});
    EXPECT_EQ(teksGagal(kirim(sambungan(server), Permintaan::Jurnal)), "Tidak dapat terhubung ke layanan Quovexa");

    // A body cut in the middle never reads as a whole answer.
    server.atur("/rest-api/api/ledger", {200, "OK", R"({"data":[{"Id":1,"tanggal":"2025-03-01"}]})", 0, true});
    const Jawaban potong = kirim(sambungan(server), Permintaan::Jurnal);
    if (potong.berhasil())
        EXPECT_THROW(bacaDaftarJurnal(potong.isi), GalatJawaban);
    else
        EXPECT_EQ(teksGagal(potong), "Tidak dapat terhubung ke layanan Quovexa");

    // Nobody listening.
    quint16 port = 0;
    {
        ServerUji tutup;
        port = QUrl(tutup.alamat()).port();
    }
    const Sambungan kosong{QStringLiteral("http://127.0.0.1:%1").arg(port), kKunci, "db", 2000};
    EXPECT_EQ(teksGagal(kirim(kosong, Permintaan::Jurnal)), "Tidak dapat terhubung ke layanan Quovexa");
}

// The key travels in the address: a plain http address of another machine is refused before any
// request, saying why; https anywhere and http to this machine go out.
TEST_F(BukuOnline, HttpKeKomputerLainDitolak)
{
    const struct {
        const char* alamat;
        bool aman;
    } kasus[] = {
        {"https://buku.example.com", true},  {"HTTPS://buku.example.com:8443/x", true},
        {"http://127.0.0.1:8080", true},     {"http://localhost:8080", true},
        {"http://[::1]:8080", true},         {"http://127.8.9.10", true},
        {"http://192.0.2.10:8080", false},   {"http://buku.example.com", false},
        {"http://localhost.example.com", false}, {"ftp://127.0.0.1", false},
        {"buku.example.com", false},
    };
    for (const auto& k : kasus)
        EXPECT_EQ(alamatAman(QUrl(QString::fromLatin1(k.alamat))), k.aman) << k.alamat;

    const Jawaban j = kirim({QStringLiteral("http://192.0.2.10:8080"), kKunci, "db", 60000}, Permintaan::Jurnal);
    EXPECT_EQ(j.kegagalan, Jawaban::Kegagalan::TidakAman);
    EXPECT_EQ(teksGagal(j), "Alamat layanan Quovexa harus https: API Key tidak dikirim tanpa enkripsi ke komputer lain "
                            "(http hanya untuk layanan di komputer ini)");
}

// A redirect meets the rule of the first address at every hop. Plain http to 0.0.0.0 stands for
// another machine: the rule refuses it as no loopback address, yet a connection to it would stay
// on this machine, so a check that failed would show here as the key arriving at `lain`. It is
// refused before anything is sent there, and nothing of that host's answer comes back; a
// redirect the rule allows is followed.
TEST_F(BukuOnline, ARedirectMeetsTheSameAddressRule)
{
    ServerUji asal;
    ServerUji lain;
    lain.atur("/rest-api/api/dledger", {200, "OK", R"({"data":[{"nomor":"01.111","debet":777,"kredit":0}]})"});
    const QString port = QString::number(QUrl(lain.alamat()).port());
    const struct {
        QString ke;
        bool diikuti;
    } kasus[] = {{QStringLiteral("http://0.0.0.0:") + port, false}, {lain.alamat(), true}};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ke.toStdString());
        JawabanServer pindah{302, "Found", {}};
        pindah.lokasi = (k.ke + QStringLiteral("/rest-api/api/dledger?QVX-KEY=") +
                         QString::fromLatin1(QUrl::toPercentEncoding(kKunci)) + QStringLiteral("&dbname=db&id=17"))
                            .toUtf8();
        asal.atur("/rest-api/api/dledger", pindah);
        const qsizetype sebelum = lain.tercatat().size();
        const Jawaban j = kirim(sambungan(asal), Permintaan::Detail, "17");
        if (k.diikuti) {
            EXPECT_TRUE(j.berhasil());
            ASSERT_EQ(lain.tercatat().size(), sebelum + 1);
            EXPECT_EQ(lain.tercatat().last().query.value("QVX-KEY"), kKunci);
            EXPECT_EQ(bacaDetail(j.isi).baris.size(), 1);
        } else {
            EXPECT_EQ(j.kegagalan, Jawaban::Kegagalan::TidakAman);
            EXPECT_TRUE(j.isi.isEmpty());
            EXPECT_EQ(teksGagal(j), "Alamat layanan Quovexa harus https: API Key tidak dikirim tanpa enkripsi ke "
                                    "komputer lain (http hanya untuk layanan di komputer ini)");
            EXPECT_EQ(lain.tercatat().size(), sebelum);
        }
    }
    EXPECT_FALSE(alamatAman(QUrl(QStringLiteral("http://0.0.0.0:8080"))));
}

// A service behind a chain of redirects on allowed addresses is reached with one request a hop,
// up to five hops; a longer chain, or one whose last hop leaves the rule, ends with its own text
// and nothing of a further hop is asked for.
TEST_F(BukuOnline, ARedirectChainIsFollowedOnceAHop)
{
    ServerUji lain;
    const QString keLain = QStringLiteral("http://0.0.0.0:%1").arg(QUrl(lain.alamat()).port());
    const QByteArray detail = R"({"data":[{"nomor":"01.111","debet":501,"kredit":0}]})";
    const struct {
        int hop;
        bool keLuar;  // the last hop points at another machine over plain http
        Jawaban::Kegagalan hasil;
    } kasus[] = {
        {1, false, Jawaban::Kegagalan::Tidak},
        {3, false, Jawaban::Kegagalan::Tidak},
        {5, false, Jawaban::Kegagalan::Tidak},
        {6, false, Jawaban::Kegagalan::TerlaluBanyakPengalihan},
        {4, true, Jawaban::Kegagalan::TidakAman},
    };
    const int kode[] = {301, 302, 303, 307, 308};
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.hop);
        ServerUji server;
        const auto jalur = [](int i) { return QStringLiteral("/h%1/rest-api/api/dledger").arg(i); };
        for (int i = 0; i < k.hop; ++i) {
            JawabanServer pindah{kode[i % 5], "Moved", {}};
            const QString tujuan = (k.keLuar && i == k.hop - 1) ? keLain + jalur(i + 1) : jalur(i + 1);
            pindah.lokasi = (tujuan + QStringLiteral("?QVX-KEY=") +
                             QString::fromLatin1(QUrl::toPercentEncoding(kKunci)) + QStringLiteral("&dbname=db&id=17"))
                                .toUtf8();
            server.atur(jalur(i), pindah);
        }
        server.atur(jalur(k.hop), {200, "OK", detail});
        lain.atur(jalur(k.hop), {200, "OK", detail});
        const Jawaban j = kirim({server.alamat() + QStringLiteral("/h0"), kKunci, "db", 5000}, Permintaan::Detail, "17");
        EXPECT_EQ(j.kegagalan, k.hasil) << teksGagal(j).toStdString();
        QStringList diminta;
        for (const PermintaanTercatat& p : server.tercatat())
            diminta << p.jalur;
        QStringList harap;
        for (int i = 0; i <= std::min(k.hop, batasPengalihan); ++i)
            if (!(k.keLuar && i == k.hop))
                harap << jalur(i);
        EXPECT_EQ(diminta, harap);
        if (k.hasil == Jawaban::Kegagalan::Tidak) {
            EXPECT_TRUE(j.berhasil());
            EXPECT_EQ(server.tercatat().last().query.value("QVX-KEY"), kKunci);
            EXPECT_EQ(bacaDetail(j.isi).jumlah1, 501);
        } else {
            EXPECT_TRUE(j.isi.isEmpty());
        }
    }
    EXPECT_TRUE(lain.tercatat().isEmpty());
    Jawaban banyak;
    banyak.kegagalan = Jawaban::Kegagalan::TerlaluBanyakPengalihan;
    EXPECT_EQ(teksGagal(banyak), "Layanan Quovexa mengalihkan permintaan lebih dari 5 kali");
}

// A server that sends a byte now and then, or an answer larger than the limit, ends the request
// with its own text at once: the window never waits for ever nor holds a huge answer.
TEST_F(BukuOnline, ADeadlineAndASizeLimitEndTheRequest)
{
    ServerUji server;
    const auto dengan = [&](int waktuMs, qint64 ukuran) {
        return Sambungan{server.alamat(), kKunci, QStringLiteral("db"), Batas{waktuMs, ukuran}};
    };
    server.atur("/rest-api/api/ledger", {.tetesMs = 20});
    QElapsedTimer jam;
    jam.start();
    EXPECT_EQ(teksGagal(kirim(dengan(300, 1000), Permintaan::Jurnal)), "Layanan Quovexa tidak menjawab");
    uji::catatWaktu("BukuOnline: permintaan dihentikan batas waktu 300 ms (ms)", jam.elapsed(), 2000, "2 s");

    const QByteArray besar = R"({"data":[)" + QByteArray(20000, ' ') + "]}";
    for (const bool tanpaPanjang : {false, true}) {
        JawabanServer j{200, "OK", besar};
        j.tanpaPanjang = tanpaPanjang;
        server.atur("/rest-api/api/ledger", j);
        EXPECT_EQ(teksGagal(kirim(dengan(5000, 10000), Permintaan::Jurnal)), "Jawaban layanan Quovexa terlalu besar")
            << tanpaPanjang;
        const Jawaban muat = kirim(dengan(5000, besar.size()), Permintaan::Jurnal);
        EXPECT_TRUE(muat.berhasil()) << tanpaPanjang;
        EXPECT_EQ(muat.isi.size(), besar.size());
    }
    // The defaults suit real use: half a minute, two megabytes.
    EXPECT_EQ(Batas{}.waktuMs, 30000);
    EXPECT_EQ(Batas{}.ukuran, 2 * 1024 * 1024);
}

TEST_F(BukuOnline, HttpsRefusesASelfSignedCertificate)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    ServerUji server(QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/sertifikat_uji.pem"),
                     QStringLiteral(QT_TESTCASE_SOURCEDIR "/data/kunci_uji.pem"));
    server.atur("/rest-api/api/ledger", {200, "OK", R"({"data":[]})"});
    EXPECT_EQ(teksGagal(kirim(sambungan(server), Permintaan::Jurnal)), "Sertifikat layanan Quovexa tidak sah");
    EXPECT_TRUE(server.tercatat().isEmpty());
}

TEST(BacaJawaban, GridsAndSums)
{
    const Tabel detail = bacaDetail(QStringLiteral(
        R"({"data":[{"Id":1,"kode":"K","tanggal":"2025-03-01","nomor":"01.111","deskripsi":"Kas","debet":12345678.91,
            "kredit":0,"user":"ana","status":"a"},
           {"Id":"2","kode":"K","tanggal":"2025-03-01","nomor":"04.111","deskripsi":"Jual","debet":"9876543.21",
            "kredit":"0.5","status":null}]})"));
    ASSERT_EQ(detail.baris.size(), 2);
    EXPECT_EQ(detail.baris[0], (QStringList{"1", "K", "2025-03-01", "01.111", "Kas", "12,345,678.91", "0.00", "ana", "a"}));
    EXPECT_EQ(detail.baris[1], (QStringList{"2", "K", "2025-03-01", "04.111", "Jual", "9,876,543.21", "0.50", "", ""}));
    EXPECT_EQ(angka::standar(detail.jumlah1), "22,222,222.12");
    EXPECT_DOUBLE_EQ(detail.jumlah2, 0.5);

    const Tabel piutang = bacaPiutang(
        QStringLiteral(R"({"data":[{"Id":5,"tanggal":"2025-03-01","kode":"C01","deskripsi":"Toko","nilai":250.5}]})"));
    EXPECT_EQ(piutang.baris[0], (QStringList{"5", "2025-03-01", "C01", "AR- Toko", "250.50", "", ""}));
    EXPECT_DOUBLE_EQ(piutang.jumlah1, 250.5);

    const Tabel daftar = bacaDaftarJurnal(QStringLiteral(R"({"data":[{"Id":17,"tanggal":"2025-03-01","deskripsi":"Gaji"}]})"));
    EXPECT_EQ(daftar.baris[0], (QStringList{"17", "2025-03-01", "", "Gaji", "", "", ""}));
    EXPECT_TRUE(bacaDetail(QStringLiteral(R"({"data":[]})")).baris.isEmpty());
}

TEST(BacaJawaban, BadAnswersSayWhy)
{
    struct Kasus {
        QString isi;
        QString awal;
    };
    for (const Kasus& k :
         {Kasus{"<html>", "Jawaban tidak dapat dibaca: "}, Kasus{R"({"list":[]})", "Jawaban tidak sesuai: "},
          Kasus{R"({"data":[{"debet":"abc","kredit":0}]})", "Jawaban tidak sesuai: \"debet\" data ke-1"},
          Kasus{R"({"data":[{"debet":1}]})", "Jawaban tidak sesuai: \"kredit\" data ke-1"},
          Kasus{R"({"data":[{"debet":null,"kredit":0}]})", "Jawaban tidak sesuai: \"debet\""},
          // Numbers no book can hold.
          Kasus{R"({"data":[{"debet":1e20,"kredit":0}]})", "Nilai terlalu besar !"},
          Kasus{R"({"data":[{"debet":0,"kredit":"inf"}]})", "Nilai terlalu besar !"},
          Kasus{R"({"data":[{"debet":"-inf","kredit":0}]})", "Nilai terlalu besar !"},
          // "nan" reads as a double, but it is no amount.
          Kasus{R"({"data":[{"debet":"nan","kredit":0}]})", "Jawaban tidak sesuai: \"debet\" data ke-1 bukan angka"},
          Kasus{R"({"data":[{"debet":0,"kredit":" NaN "}]})", "Jawaban tidak sesuai: \"kredit\" data ke-1 bukan angka"},
          Kasus{R"({"data":[{"debet":"-nan","kredit":0}]})", "Jawaban tidak sesuai: \"debet\" data ke-1 bukan angka"},
          Kasus{R"({"data":[{"debet":1000000000000,"kredit":0}]})", "Nilai terlalu besar !"}}) {
        try {
            bacaDetail(k.isi);
            ADD_FAILURE() << k.isi.toStdString();
        } catch (const GalatJawaban& g) {
            EXPECT_TRUE(g.pesan().startsWith(k.awal)) << g.pesan().toStdString();
        }
    }
}

TEST(BacaJawaban, TenThousandLines)
{
    QString isi = QStringLiteral("{\"data\":[");
    for (int i = 0; i < 10000; ++i)
        isi += QStringLiteral("%1{\"Id\":%2,\"debet\":1.25,\"kredit\":\"0\"}").arg(i ? "," : "").arg(i);
    isi += QStringLiteral("]}");
    const Tabel t = bacaDetail(isi);
    EXPECT_EQ(t.baris.size(), 10000);
    EXPECT_DOUBLE_EQ(t.jumlah1, 12500);
}

TEST(BacaJawaban, TextViewIsReindented)
{
    EXPECT_EQ(teksJson(QStringLiteral(R"({"data":[1]})")), "{\r\n    \"data\": [\r\n        1\r\n    ]\r\n}");
}

TEST(ImporEntri, LinesFollowThePostingRuleAndMatchARecompute)
{
    DatabaseUji d;
    const auto totals = [&] {
        return baris(d.db(), "SELECT perkiraan, debet1, kredit1, saldo1 FROM coa WHERE perkiraan IN "
                             "('01.111', '03.111', '03.122', '04.111', '06.121') ORDER BY perkiraan");
    };
    {
        Simpanan s(d.db(), QStringLiteral("01"));
        imporEntri(s, {"", QDate(2025, 3, 15), "A", "Entri A",
                       {{"01.111", "Kas", 150, 0}, {"04.111", "Jual", 0, 100}, {"03.111", "Modal", 0, 50}}, {}, "1"});
        imporEntri(s, {"", QDate(2025, 3, 15), "B", "Entri B",
                       {{"06.121", "Gaji", 50, 0}, {"01.111", "Kas", 0, 50}}, {}, "2"});
        s.selesai();
    }
    // Revenue and expense move the current-year profit (its kredit1 follows its saldo1); capital does not.
    EXPECT_EQ(totals(), (QStringList{"01.111|150|50|100", "03.111|0|50|50", "03.122|0|50|50", "04.111|0|100|100",
                                     "06.121|50|0|50"}));
    EXPECT_EQ(baris(d.db(), "SELECT kode, Status, jumlah, no_ref FROM hjurnal ORDER BY rowid"),
              (QStringList{"um|e|150|A", "um|e|50|B"}));
    const QStringList sebelum = totals();
    Simpanan s(d.db(), QStringLiteral("01"));
    ledger::hitungUlangPenuh(s);
    s.selesai();
    EXPECT_EQ(totals(), sebelum);
}

// One entry of the service fetched in two windows: B imports it, A's import of the same entry is
// refused, naming the entry and B's journal; the same holds for A importing it a second time.
TEST(ImporEntri, AnEntryIsPostedOnce)
{
    DatabaseUji d;
    DuaPengguna dua(d);
    const EntriImpor entri{"", QDate(2025, 3, 15), "A", "Entri 17", {{"01.111", "Kas", 150, 0}, {"04.111", "Jual", 0, 150}},
                           {{"C01", "AR- Toko", 150, "4"}}, "17"};
    d.jalankan("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko', '01.121', 'Piutang')");
    const auto impor = [&](const QSqlDatabase& db) {
        Simpanan s(db, QStringLiteral("01"));
        const HasilImporEntri h = imporEntri(s, entri);
        s.selesai();
        return h;
    };
    const HasilImporEntri olehB = impor(dua.b);
    for (const QSqlDatabase& db : {dua.a, dua.b})
        harusDitolak(db, [&] { impor(db); }, {"17", olehB.nomorJurnal});
    // Another entry still goes in.
    EntriImpor lain = entri;
    lain.idLayanan = QStringLiteral("18");
    lain.piutang[0].idLayanan = QStringLiteral("5");
    Simpanan s(dua.a, QStringLiteral("01"));
    imporEntri(s, lain);
    s.selesai();
    EXPECT_EQ(kolom(d.db(), "SELECT COUNT(*) FROM hjurnal WHERE kode = 'um'"), QStringList{"2"});
}

// The receivables come by the entry's date, so two entries of one date bring the same ones: each
// is booked once, with whichever entry comes first; the later entry's journal still goes in, and
// the receivables left out are named. Two windows on one file meet the same rule.
TEST(ImporEntri, AReceivableOfTheServiceIsBookedOnce)
{
    DatabaseUji d;
    DuaPengguna dua(d);
    d.jalankan("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko', '01.121', 'Piutang')");
    const auto entri = [](const char* id, QVector<PiutangEntri> piutang) {
        return EntriImpor{"", QDate(2025, 3, 1), "A", QStringLiteral("Entri %1").arg(id),
                          {{"01.111", "Kas", 150, 0}, {"04.111", "Jual", 0, 150}}, piutang, id, "2025-03-01"};
    };
    const auto impor = [](const QSqlDatabase& db, const EntriImpor& e) {
        Simpanan s(db, QStringLiteral("01"));
        const HasilImporEntri h = imporEntri(s, e);
        s.selesai();
        return h;
    };
    const HasilImporEntri h17 = impor(dua.a, entri("17", {{"C01", "AR- Toko", 500, "4"}}));
    ASSERT_EQ(h17.nomorPiutang.size(), 1);
    EXPECT_TRUE(h17.dilewati.isEmpty());
    // Entry 18 of the same date, from the other window: receivable 4 again, and a new one.
    const HasilImporEntri h18 = impor(dua.b, entri("18", {{"C01", "AR- Toko", 500, "4"}, {"C01", "AR- Toko", 20, "5"}}));
    EXPECT_EQ(h18.nomorPiutang.size(), 1);
    EXPECT_EQ(h18.dilewati, QStringList{"ID 4: C01 500.00 (" + h17.nomorPiutang.first() + ")"});
    EXPECT_EQ(kolom(d.db(), "SELECT COUNT(*) FROM hjurnal WHERE kode = 'um'"), QStringList{"2"});
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*), SUM(sisa) FROM piutang WHERE kode_pelanggan = 'C01'"),
              QStringList{"2|520"});
    EXPECT_EQ(pesanPiutangDilewati(h18.dilewati),
              "Piutang berikut sudah pernah diimpor dan tidak dibukukan lagi:\n" + h18.dilewati.join('\n'));
}

// An `Id` the service reused for another customer or amount is not the receivable booked before:
// skipping it would book the entry's journal with no customer owing it, so the entry is refused
// whole, naming both. Also for a row kept before the customer and amount were (its receivable
// tells them), for an `Id` listed twice in one answer (as one receivable or two, the entry's
// journal would be booked with one of them), and for one booked from another date's answer.
TEST(ImporEntri, AReceivableIdReusedForOtherDataRefusesTheEntry)
{
    DatabaseUji d;
    d.jalankan("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko', '01.121', 'Piutang'), "
               "('C02', 'Warung', '01.121', 'Piutang')");
    const auto entri = [](const char* id, QVector<PiutangEntri> piutang, const char* tanggal = "2025-03-01") {
        return EntriImpor{"", QDate(2025, 3, 1), "A", QStringLiteral("Entri %1").arg(id),
                          {{"01.121", "Piutang", 99000, 0}, {"04.111", "Jual", 0, 99000}}, piutang, id, tanggal};
    };
    const auto impor = [&](const EntriImpor& e) {
        Simpanan s(d.db(), QStringLiteral("01"));
        const HasilImporEntri h = imporEntri(s, e);
        s.selesai();
        return h;
    };
    const QString rn = impor(entri("17", {{"C01", "AR- Toko", 10000, "R50"}})).nomorPiutang.value(0);
    const auto isi = [&] {
        return kolom(d.db(), "SELECT (SELECT COUNT(*) FROM djurnal) || '/' || (SELECT COUNT(*) FROM piutang) || '/' || "
                             "(SELECT COUNT(*) FROM impor_qvx)");
    };
    struct Kasus {
        const char* nama;
        QVector<PiutangEntri> piutang;
        bool barisLama;  // the row of R50 as kept before it held the customer and amount
        QString baru;
        QString sebelumnya;
        const char* tanggal = "2025-03-01";  // of the answer the receivables came in
    };
    for (const Kasus& k : {
             Kasus{"another customer", {{"C02", "AR- Warung", 99000, "R50"}}, false, "ID R50: C02 99,000.00",
                   "ID R50: C01 10,000.00 (" + rn + ")"},
             Kasus{"another amount", {{"C01", "AR- Toko", 99000, "R50"}}, false, "ID R50: C01 99,000.00",
                   "ID R50: C01 10,000.00 (" + rn + ")"},
             Kasus{"a row of before", {{"C02", "AR- Warung", 99000, "R50"}}, true, "ID R50: C02 99,000.00",
                   "ID R50: C01 10,000.00 (" + rn + ")"},
             Kasus{"twice in the entry", {{"C02", "AR- Warung", 99000, "R51"}, {"C01", "AR- Toko", 99000, "R51"}},
                   false, "ID R51: C01 99,000.00", "ID R51: C02 99,000.00 (dua kali dalam entri ini)"},
             Kasus{"the same twice in the entry", {{"C01", "AR- Toko", 49500, "R52"}, {"C01", "AR- Toko", 49500, "R52"}},
                   false, "ID R52: C01 49,500.00", "tercantum dua kali dalam data piutang tanggal 2025-03-01"},
             Kasus{"the same in another date's answer", {{"C01", "AR- Toko", 10000, "R50"}}, false,
                   "ID R50: C01 10,000.00", "sudah diimpor sebagai " + rn + " dari data piutang tanggal 2025-03-01, "
                   "bukan 2025-03-02", "2025-03-02"},
         }) {
        if (k.barisLama)
            d.jalankan("UPDATE impor_qvx_piutang SET kode_pelanggan = NULL, jumlah = NULL");
        const QStringList sebelum = isi();
        try {
            impor(entri("18", k.piutang, k.tanggal));
            ADD_FAILURE() << k.nama;
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan().contains(k.sebelumnya)) << k.nama << ": " << g.pesan().toStdString();
            EXPECT_TRUE(g.pesan().startsWith("Piutang " + k.baru + " entri Quovexa ID 18"))
                << k.nama << ": " << g.pesan().toStdString();
        }
        EXPECT_EQ(isi(), sebelum) << k.nama;
    }
    // The same receivable handed again is still left out, the entry booked.
    EXPECT_EQ(impor(entri("19", {{"C01", "AR- Toko", 10000, "R50"}})).dilewati,
              QStringList{"ID R50: C01 10,000.00 (" + rn + ")"});
    // A row an earlier version wrote keeps no date (the oldest, no customer or amount either):
    // whichever date's answer lists its `Id` again, nothing tells it is the same receivable, and
    // the entry is refused whole rather than booked without it.
    d.jalankan("UPDATE impor_qvx_piutang SET tanggal = NULL, kode_pelanggan = NULL, jumlah = NULL WHERE id = 'R50'");
    for (const char* tanggal : {"2025-03-01", "2025-03-02"}) {
        const QStringList sebelum = isi();
        try {
            impor(entri("20", {{"C01", "AR- Toko", 10000, "R50"}}, tanggal));
            ADD_FAILURE() << tanggal;
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan().startsWith("Piutang ID R50: C01 10,000.00 entri Quovexa ID 20 sudah diimpor sebagai " +
                                             rn + " oleh versi program sebelumnya"))
                << g.pesan().toStdString();
            EXPECT_TRUE(g.pesan().contains(QStringLiteral("data tanggal %1: jurnal entri ini tidak dapat dibukukan "
                                                          "tanpa piutangnya").arg(QLatin1String(tanggal))));
        }
        EXPECT_EQ(isi(), sebelum) << tanggal;
    }
}

// What the service sends is stored without control characters or marks that turn the writing.
TEST(ImporEntri, ControlCharactersAreLeftOut)
{
    EXPECT_EQ(teksBersih(QStringLiteral("Gaji \u202e\u0000\u0007 \U0001F600 \u0645\u0631\ta\r\nb\u2066c\u0085")),
              QStringLiteral("Gaji  \U0001F600 \u0645\u0631 a  bc"));
    const Tabel t = bacaDetail(QStringLiteral(R"({"data":[{"nomor":"01.111","deskripsi":"Kas\u0000\u202e!","debet":1,"kredit":0}]})"));
    EXPECT_EQ(t.baris[0][4], "Kas!");

    DatabaseUji d;
    d.jalankan("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko', '01.121', 'Piutang')");
    Simpanan s(d.db(), QStringLiteral("01"));
    imporEntri(s, {"", QDate(2025, 3, 1), QStringLiteral("R\u0007"), QStringLiteral("Gaji\u202e\u0000 Maret"),
                   {{"01.111", QStringLiteral("Kas\u0007"), 1, 0}, {"04.111", "Jual", 0, 1}},
                   {{"C01", QStringLiteral("AR- \u202eToko"), 1, "9"}}, "21"});
    s.selesai();
    EXPECT_EQ(baris(d.db(), "SELECT no_ref, keterangan FROM hjurnal"), QStringList{"R|Gaji Maret"});
    EXPECT_EQ(baris(d.db(), "SELECT deskripsi FROM djurnal ORDER BY ID"), (QStringList{"Kas", "Jual"}));
    EXPECT_EQ(baris(d.db(), "SELECT keterangan FROM piutang"), QStringList{"AR- Toko"});
}

// Whatever reaches the import (a grid the window filled, or a caller of its own): an impossible
// amount, a missing account or customer, or a text too long refuses the whole entry; only the
// missing setup is told as one.
TEST(ImporEntri, RefusalsKeepNothingAndSayTheirOwnReason)
{
    DatabaseUji d;
    d.jalankan("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES ('C01', 'Toko', '01.121', 'Piutang')");
    const EntriImpor baik{"", QDate(2025, 3, 15), "A", "Entri", {{"01.111", "Kas", 150, 0}, {"04.111", "Jual", 0, 150}},
                          {{"C01", "AR- Toko", 150, "4"}}, "17"};
    const auto isi = [&] {
        return baris(d.db(), "SELECT (SELECT COUNT(*) FROM hjurnal) || ' ' || (SELECT COUNT(*) FROM piutang) || ' ' || "
                             "(SELECT COUNT(*) FROM dtrpiutang) || ' ' || (SELECT COUNT(*) FROM impor_qvx)") +
               baris(d.db(), "SELECT perkiraan, saldo1 FROM coa ORDER BY perkiraan") +
               baris(d.db(), "SELECT * FROM hitung") + baris(d.db(), "SELECT kode, Status FROM pelanggan");
    };
    struct Kasus {
        const char* nama;
        std::function<void(EntriImpor&)> ubah;
        QString awal;
        QString juga;
        bool setup;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Receivable 7 was imported before (by a version that kept no date of its answer).
    d.jalankan("INSERT INTO impor_qvx_piutang (id, nomor, kode_pelanggan, jumlah) VALUES ('7', 'RN0325019999', 'C01', 75)");
    const auto piutangBernilai = [](double v) {
        return [v](EntriImpor& e) { e.piutang = {{"C01", "AR- Toko", 150, "4"}, {"C01", "AR- Toko", v, "5"}}; };
    };
    for (const Kasus& k : {
             Kasus{"receivable 1e20", piutangBernilai(1e20), "Nilai terlalu besar !", "", false},
             Kasus{"receivable inf", piutangBernilai(inf), "Nilai terlalu besar !", "", false},
             Kasus{"receivable nan", piutangBernilai(std::nan("")),
                   "\"nilai\" piutang data ke-2 (pelanggan C01) entri Quovexa ID 17 bukan angka !", "", false},
             Kasus{"line inf", [&](EntriImpor& e) { e.baris = {{"01.111", "Kas", inf, 0}, {"04.111", "Jual", 0, inf}}; },
                   "Nilai terlalu besar !", "", false},
             Kasus{"customer", [](EntriImpor& e) { e.piutang.append({"C09", "AR- X", 5, "9"}); }, pesanImporGagal(),
                   "C09", true},
             // A receivable is an amount owed: 0 and below are refused by name, as a negative
             // journal line is.
             Kasus{"receivable 0", piutangBernilai(0.004),
                   "Nilai piutang pelanggan C01 harus lebih dari 0 !\n\"nilai\" piutang data ke-2 (pelanggan C01) "
                   "entri Quovexa ID 17\nData dari layanan Quovexa: perbaiki di layanan Quovexa", "", false},
             Kasus{"receivable -50000", piutangBernilai(-50000), "Nilai piutang pelanggan C01 harus lebih dari 0 !",
                   "", false},
             // Without its `Id` nothing would tell a second import of the same entry or receivable:
             // refused, naming it, rather than booked again.
             Kasus{"entry without Id", [](EntriImpor& e) { e.idLayanan = QStringLiteral(" "); },
                   "Entri Quovexa \"Entri\" tidak mempunyai ID: tanpa ID, data yang sudah diimpor tidak dapat "
                   "dikenali dan akan dibukukan dua kali.\nData dari layanan Quovexa", "", false},
             Kasus{"receivable without Id",
                   [](EntriImpor& e) { e.piutang.append({"C01", "AR- Toko", 40000, ""}); },
                   "Piutang data ke-2 (pelanggan C01) entri Quovexa ID 17 tidak mempunyai ID", "", false},
             // Lines on heading accounts would leave the statements out of balance.
             Kasus{"heading accounts",
                   [](EntriImpor& e) {
                       e.baris = {{"01.110", "KAS DAN BANK", 150, 0}, {"04.100", "PENDAPATAN USAHA", 0, 150}};
                   },
                   "Perkiraan 01.110 KAS DAN BANK adalah perkiraan induk: jurnal hanya dapat diisi pada perkiraan "
                   "detail !", "", false},
             Kasus{"account", [](EntriImpor& e) { e.baris[1].perkiraan = "09.999"; }, pesanImporGagal(), "09.999",
                   true},
             // A text too long names its field and the entry; one of the service's answer names its
             // key, its row in the answer and where it must be shortened.
             Kasus{"description", [](EntriImpor& e) { e.keterangan = QString(101, 'x'); }, "Data terlalu panjang !",
                   "\nKeterangan entri Quovexa ID 17", false},
             Kasus{"line description", [](EntriImpor& e) { e.baris[1].deskripsi = QString(51, 'x'); },
                   "Data terlalu panjang !\nPaling banyak 50 karakter.\n\"deskripsi\" detail jurnal data ke-2 "
                   "(perkiraan 04.111) entri Quovexa ID 17 terlalu panjang.\nData dari layanan Quovexa: perbaiki di "
                   "layanan Quovexa, lalu ambil datanya lagi.", "", false},
             Kasus{"receivable description", [](EntriImpor& e) { e.piutang[0].keterangan = QString(101, 'x'); },
                   "Data terlalu panjang !",
                   "\n\"deskripsi\" piutang data ke-1 (pelanggan C01) entri Quovexa ID 17 terlalu panjang.\n"
                   "Data dari layanan Quovexa", false},
             // Its row as the answer listed it, also after a receivable imported before was left out.
             Kasus{"receivable description after one left out",
                   [](EntriImpor& e) {
                       e.piutang = {{"C01", "AR- Toko", 75, "7"}, {"C01", QString(101, 'x'), 75, "6"}};
                   },
                   "Data terlalu panjang !", "\n\"deskripsi\" piutang data ke-2 (pelanggan C01)", false},
         }) {
        const QStringList sebelum = isi();
        EntriImpor e = baik;
        k.ubah(e);
        try {
            Simpanan s(d.db(), QStringLiteral("01"));
            imporEntri(s, e);
            s.selesai();
            ADD_FAILURE() << k.nama;
        } catch (const GalatData& g) {
            EXPECT_TRUE(g.pesan().startsWith(k.awal)) << k.nama << ": " << g.pesan().toStdString();
            EXPECT_TRUE(g.pesan().contains(k.juga)) << k.nama;
            EXPECT_EQ(dynamic_cast<const BelumDisetup*>(&g) != nullptr, k.setup) << k.nama;
        }
        EXPECT_EQ(isi(), sebelum) << k.nama;
    }
}

// The empty address's message is checked where it is shown (simple_client_test).
TEST(AlamatPermintaan, PathJoinedAndValuesEncoded)
{
    const QUrl url = alamatPermintaan({"http://host:8080/", "k&y", "d b"}, Permintaan::Detail, "7");
    EXPECT_EQ(url.path(), "/rest-api/api/dledger");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("QVX-KEY", QUrl::FullyDecoded), "k&y");
}

}  // namespace
