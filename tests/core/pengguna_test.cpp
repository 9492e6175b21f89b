// Users of both groups without windows: adding, rights strings, passwords, and what the rights
// tables give the user windows.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSemaphore>

#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/login.h"
#include "core/pengguna.h"
#include "core/sandi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
using pengguna::Alasan;
using pengguna::Kelompok;

TEST(TabelHak, HalamanDanJudul)
{
    const QList<hak::Posisi>& a = hak::akuntansi();
    ASSERT_EQ(a.size(), hak::jumlahPosisi);
    QSet<QString> halamanDipakai;
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].posisi, i + 1);
        EXPECT_TRUE(hak::halaman().contains(a[i].halaman)) << a[i].posisi;
        EXPECT_FALSE(a[i].judul.isEmpty());
        halamanDipakai.insert(a[i].halaman);
    }
    EXPECT_EQ(halamanDipakai.size(), hak::halaman().size());
    EXPECT_EQ(hak::halaman().first(), QStringLiteral("File"));
    EXPECT_EQ(hak::halaman().last(), QStringLiteral("Lain-lain"));
    // Captions keep their spaces, and the editor's where it differs.
    EXPECT_EQ(a[24].judul, QStringLiteral("Melihat Daftar Brng"));
    EXPECT_EQ(a[24].judulEdit, QStringLiteral("Melihat Daftar  Barang"));
    EXPECT_EQ(a[35].judulEdit, QStringLiteral("Membuat data baru dan Setting aplikasi "));
    EXPECT_EQ(a[29].halaman, QStringLiteral("File"));
    EXPECT_EQ(a[0].judulEdit, QStringLiteral("Jurnal"));
    EXPECT_EQ(a[58].judul, QStringLiteral("Boleh Merubah Harga Jual"));

    const QList<hak::Posisi>& k = hak::kasir();
    ASSERT_EQ(k.size(), hak::jumlahPosisiKasir);
    EXPECT_EQ(k[1].judul, QStringLiteral("Menghitung Ulang Persediaan "));
    EXPECT_EQ(k[1].judulEdit, QStringLiteral("Menghitung ulang persediaan"));
    EXPECT_EQ(k[12].judulEdit, QStringLiteral("Mencetak ulang Struk "));
    EXPECT_EQ(k[22].judul, QStringLiteral("Tidak boleh Menonaktifkan Fastkey"));
    EXPECT_EQ(k[5].judulEdit, k[5].judul);
}

TEST(TabelHak, BacaDanTulis)
{
    EXPECT_EQ(hak::tulis({1, 0, 2, 1}), QStringLiteral("1021"));
    const struct {
        const char* flag;
        QList<int> nilai;
        bool lengkap;
    } kasus[] = {
        {"1021", {1, 0, 2, 1}, true},
        {"10211", {1, 0, 2, 1}, true},  // a longer string gives its first positions
        {"10", {1, 0, 0, 0}, false},
        {"", {0, 0, 0, 0}, false},
        {"1x31", {1, 0, 0, 1}, false},  // not a box value
    };
    for (const auto& c : kasus) {
        const hak::Bacaan b = hak::baca(QString::fromLatin1(c.flag), 4);
        EXPECT_EQ(b.nilai, c.nilai) << c.flag;
        EXPECT_EQ(b.lengkap, c.lengkap) << c.flag;
    }
}

namespace {

class Pengguna : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Beside the template's ADMIN (id 01): one cashier user.
        d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) VALUES "
                                  "('Kasir1', 'K1', '%1', '%2', 'r'); INSERT INTO hitung (user_id) VALUES ('K1')")
                       .arg(*sandi::MixChars(QStringLiteral("kasir123")), QString(23, QLatin1Char('1'))));
    }

    pengguna::Baru baru(Kelompok k, const QString& nama, const QString& id, const QString& sandiTeks,
                        const QString& ulangi = QStringLiteral("="))
    {
        const QString flag = k == Kelompok::Akuntansi ? QStringLiteral("1").repeated(50) + QStringLiteral("021000112")
                                                      : QStringLiteral("10").repeated(11) + QStringLiteral("1");
        return {k, nama, id, sandiTeks, ulangi == QLatin1String("=") ? sandiTeks : ulangi, flag};
    }

    int jumlah(const QString& tabel) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel))->toInt();
    }

    QString kolom(const QString& kolomNama, const QString& nama) const
    {
        return sql::satuNilai(d.db(), QStringLiteral("SELECT %1 FROM user1 WHERE \"User\" = ?").arg(kolomNama), {nama})
            ->toString();
    }

    std::optional<Alasan> alasanTambah(const pengguna::Baru& b)
    {
        try {
            pengguna::tambah(d.db(), QStringLiteral("01"), b);
        } catch (const pengguna::Ditolak& t) {
            return t.alasan();
        }
        return std::nullopt;
    }

    std::optional<Alasan> alasanGanti(const QString& nama, const QString& lama, const QString& baruTeks,
                                      const QString& ulangi)
    {
        try {
            pengguna::gantiSandi(d.db(), QStringLiteral("01"), nama, lama, baruTeks, ulangi);
        } catch (const pengguna::Ditolak& t) {
            return t.alasan();
        }
        return std::nullopt;
    }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(Pengguna, TambahDitolakTanpaMenulis)
{
    const auto A = Kelompok::Akuntansi;
    const auto K = Kelompok::Kasir;
    const struct {
        pengguna::Baru baru;
        Alasan alasan;
    } kasus[] = {
        {baru(A, "", "02", "abc"), Alasan::DataKosong},
        {baru(A, "Budi", "", "abc"), Alasan::DataKosong},
        {baru(A, "Budi", "02", "", ""), Alasan::DataKosong},
        {baru(A, "Budi", "02", "abc", ""), Alasan::DataKosong},
        {baru(A, "   ", "02", "abc"), Alasan::DataKosong},  // nobody could log in by that name
        {baru(A, "Budi", " ", "abc"), Alasan::DataKosong},
        {baru(A, "Budi", "02", "abc", "abd"), Alasan::SandiBeda},
        {baru(A, "Budi", "02", "abc", "ABC"), Alasan::SandiBeda},
        {baru(A, "Budi", "02", " abc"), Alasan::SandiBerspasi},
        {baru(K, "Budi", "02", "abc "), Alasan::SandiBerspasi},
        {baru(A, "Budi", "EX", "abc"), Alasan::IdTerlarang},
        {baru(K, "Budi", "02", QStringLiteral("a") + QChar(255)), Alasan::SandiTakTerbaca},
        {baru(K, "Budi", "02", QStringLiteral("ab\u20ac")), Alasan::SandiTakTerbaca},
        {baru(A, "admin", "02", "abc"), Alasan::NamaTerpakai},
        {baru(A, " ADMIN ", "02", "abc"), Alasan::NamaTerpakai},
        {baru(A, "KASIR1", "02", "abc"), Alasan::NamaTerpakai},  // either group
        {baru(K, "Admin", "02", "abc"), Alasan::NamaTerpakai},
        {baru(A, "Budi", "01", "abc"), Alasan::IdTerpakai},
        {baru(A, "Budi", "k1", "abc"), Alasan::IdTerpakai},
        {baru(K, "Budi", "01", "abc"), Alasan::IdTerpakai},
    };
    for (const auto& c : kasus) {
        EXPECT_EQ(alasanTambah(c.baru), c.alasan) << c.baru.nama.toStdString() << "/" << c.baru.userId.toStdString()
                                                  << "/" << c.baru.sandi.toStdString();
    }
    EXPECT_EQ(jumlah(QStringLiteral("user1")), 2);
    EXPECT_EQ(jumlah(QStringLiteral("hitung")), 2);
    EXPECT_TRUE(kunciBebas(d.db()));
    EXPECT_EQ(pengguna::teks(Alasan::IdTerlarang), QStringLiteral(" Gunakan Kde yang lain..."));
    EXPECT_EQ(pengguna::teks(Alasan::NamaTerpakai), QStringLiteral("User tersebut sudah terdaftar. Cari yang lain ! "));
    EXPECT_EQ(pengguna::teks(Alasan::IdTerpakai), QStringLiteral("User ID sudah dipakai. Cari yang lain ! "));
    EXPECT_EQ(pengguna::teks(Alasan::SandiBerspasi), QStringLiteral("Ulangi pengisian password !"));
}

TEST_F(Pengguna, TambahAkuntansiLaluBisaLogin)
{
    const pengguna::Baru b = baru(Kelompok::Akuntansi, " Budi ", "ex", "rahasia1");
    ASSERT_EQ(alasanTambah(b), std::nullopt);

    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT \"User\", user_id, \"Password\", Flag, kelompok FROM user1 "
                                                       "WHERE user_id = 'ex'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Budi"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("ex"));
    EXPECT_TRUE(q.value(2).toString().startsWith(QLatin1String("$argon2id$")));
    EXPECT_EQ(q.value(3).toString(), b.flag);
    EXPECT_EQ(q.value(3).toString().size(), 59);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("a"));
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT GL+ST+SO+SR+PT+PO+PR+RN+RY+PN+PY+KM+BM+GM+JC+ct+pp+rs "
                                                    "FROM hitung WHERE user_id = 'ex'"))
                  ->toInt(),
              0);

    const login::Pemeriksaan p = login::periksa(d.db(), QStringLiteral("BUDI"), QStringLiteral("rahasia1"));
    EXPECT_EQ(p.hasil, login::Hasil::Berhasil);
    EXPECT_EQ(p.userId, QStringLiteral("ex"));
    EXPECT_EQ(p.flag, b.flag);
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("Budi"), QStringLiteral("RAHASIA1")).hasil,
              login::Hasil::SandiSalah);
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(Pengguna, TambahKasirBolehEX)
{
    const pengguna::Baru b = baru(Kelompok::Kasir, "Sari", "EX", "Kasir-9");
    ASSERT_EQ(alasanTambah(b), std::nullopt);
    EXPECT_EQ(kolom(QStringLiteral("user_id"), QStringLiteral("Sari")), QStringLiteral("EX"));
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Sari")).size(), 23);
    EXPECT_EQ(kolom(QStringLiteral("kelompok"), QStringLiteral("Sari")), QStringLiteral("r"));
    // The cashier program reads the scrambled form.
    EXPECT_EQ(kolom(QStringLiteral("\"Password\""), QStringLiteral("Sari")), *sandi::MixChars(QStringLiteral("Kasir-9")));
    EXPECT_TRUE(sql::satuNilai(d.db(), QStringLiteral("SELECT 1 FROM hitung WHERE user_id = 'EX'")).has_value());
    // Cashier users do not log in here.
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("Sari"), QStringLiteral("Kasir-9")).hasil,
              login::Hasil::TidakTerdaftar);
}

TEST_F(Pengguna, TambahSemuaAtauTidakSama)
{
    // The counters row cannot be written: the user row goes too, and the lock is free again.
    sql::jalankan(d.db(),
                  QStringLiteral("CREATE TRIGGER tolak_hitung BEFORE INSERT ON hitung BEGIN SELECT RAISE(ABORT, 'x'); END"));
    EXPECT_THROW(pengguna::tambah(d.db(), QStringLiteral("01"), baru(Kelompok::Akuntansi, "Budi", "02", "abc")),
                 GalatDatabase);
    EXPECT_EQ(jumlah(QStringLiteral("user1")), 2);
    EXPECT_TRUE(kunciBebas(d.db()));
    d.jalankan(QStringLiteral("DROP TRIGGER tolak_hitung"));

    // A counters row left by a user removed outside the program keeps counting, so no document
    // number is issued twice.
    d.jalankan(QStringLiteral("INSERT INTO hitung (user_id, GL) VALUES ('02', 17)"));
    ASSERT_EQ(alasanTambah(baru(Kelompok::Akuntansi, "Budi", "02", "abc")), std::nullopt);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT GL FROM hitung WHERE user_id = '02'"))->toInt(), 17);

    // Another save holding the lock: nothing is written.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    EXPECT_THROW(pengguna::tambah(d.db(), QStringLiteral("01"), baru(Kelompok::Akuntansi, "Cici", "03", "abc")),
                 KunciTerpakai);
    EXPECT_EQ(jumlah(QStringLiteral("user1")), 3);
}

TEST_F(Pengguna, DaftarDanSimpanHak)
{
    d.jalankan(QStringLiteral("INSERT INTO user1 (\"User\", user_id, \"Password\", Flag, kelompok) VALUES "
                              "('Kasir2', 'K2', 'x', '101', 'r')"));
    const QList<pengguna::Ringkas> kasir = pengguna::daftar(d.db(), Kelompok::Kasir);
    ASSERT_EQ(kasir.size(), 2);
    EXPECT_EQ(kasir[0].nama, QStringLiteral("Kasir1"));
    EXPECT_EQ(kasir[1].flag, QStringLiteral("101"));
    ASSERT_EQ(pengguna::daftar(d.db(), Kelompok::Akuntansi).size(), 1);

    // ADMIN keeps the password rights (32, and 43 for cashier users) that the saves below ask.
    QString flag = QStringLiteral("0").repeated(58) + QStringLiteral("2");
    flag[31] = flag[42] = QLatin1Char('1');
    pengguna::simpanHak(d.db(), QStringLiteral("01"), Kelompok::Akuntansi, QStringLiteral(" admin "), flag);
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("ADMIN")), flag);
    pengguna::simpanHak(d.db(), QStringLiteral("01"), Kelompok::Kasir, QStringLiteral("Kasir2"),
                        QString(23, QLatin1Char('1')));
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Kasir2")), QString(23, QLatin1Char('1')));

    // Each editor reaches its own group only, and stores only a whole string.
    try {
        pengguna::simpanHak(d.db(), QStringLiteral("01"), Kelompok::Akuntansi, QStringLiteral("Kasir1"), flag);
        ADD_FAILURE();
    } catch (const pengguna::Ditolak& t) {
        EXPECT_EQ(t.alasan(), Alasan::TidakTerdaftar);
    }
    EXPECT_THROW(pengguna::simpanHak(d.db(), QStringLiteral("01"), Kelompok::Kasir, QStringLiteral("Kasir1"),
                                     QString(22, QLatin1Char('1'))),
                 GalatData);
    EXPECT_THROW(pengguna::simpanHak(d.db(), QStringLiteral("01"), Kelompok::Kasir, QStringLiteral("Kasir1"),
                                     QString(23, QLatin1Char('3'))),
                 GalatData);
    EXPECT_EQ(kolom(QStringLiteral("Flag"), QStringLiteral("Kasir1")), QString(23, QLatin1Char('1')));
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(Pengguna, GantiSandiDitolak)
{
    const struct {
        const char* nama;
        const char* lama;
        const char* baru;
        const char* ulangi;
        Alasan alasan;
    } kasus[] = {
        {"", "admin123", "baru1", "baru1", Alasan::IsianKosong},
        {"ADMIN", "", "baru1", "baru1", Alasan::IsianKosong},
        {"ADMIN", "admin123", "", "", Alasan::IsianKosong},
        {"ADMIN", "admin123", "baru1", "baru2", Alasan::SandiBaruBeda},
        {"ADMIN", "admin123", "baru1 ", "baru1 ", Alasan::SandiBerspasi},
        // An unknown name and a wrong old password: one answer.
        {"BUDI", "admin123", "baru1", "baru1", Alasan::SandiDitolak},
        {"ADMIN", "ADMIN123", "baru1", "baru1", Alasan::SandiDitolak},
        {"Kasir1", "kasir12", "baru1", "baru1", Alasan::SandiDitolak},
        {"Kasir1", "kasir123", "b\u20ac", "b\u20ac", Alasan::SandiTakTerbaca},
    };
    const QString hashLama = kolom(QStringLiteral("\"Password\""), QStringLiteral("ADMIN"));
    // Each case after the pause of the one before.
    QDateTime saat(QDate(2026, 3, 5), QTime(9, 0));
    for (const auto& c : kasus) {
        jam::setel(saat = saat.addSecs(10));
        EXPECT_EQ(alasanGanti(QString::fromUtf8(c.nama), QString::fromUtf8(c.lama), QString::fromUtf8(c.baru),
                              QString::fromUtf8(c.ulangi)),
                  c.alasan)
            << c.nama << "/" << c.lama << "/" << c.baru;
    }
    jam::setel({});
    EXPECT_EQ(kolom(QStringLiteral("\"Password\""), QStringLiteral("ADMIN")), hashLama);
    EXPECT_EQ(pengguna::teks(Alasan::SandiBaruBeda), QStringLiteral("Ulangi pengisian password baru !"));
    EXPECT_EQ(pengguna::teks(Alasan::SandiDitolak), QStringLiteral("User atau Password salah ! "));
}

TEST_F(Pengguna, GantiSandiKeduaKelompok)
{
    // The old password is compared trimmed, as the login does.
    ASSERT_EQ(alasanGanti(QStringLiteral(" admin"), QStringLiteral(" admin123 "), QStringLiteral("Baru-77"),
                          QStringLiteral("Baru-77")),
              std::nullopt);
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("Baru-77")).hasil, login::Hasil::Berhasil);
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil,
              login::Hasil::SandiSalah);

    ASSERT_EQ(alasanGanti(QStringLiteral("KASIR1"), QStringLiteral("kasir123"), QStringLiteral("Laci9"),
                          QStringLiteral("Laci9")),
              std::nullopt);
    EXPECT_EQ(kolom(QStringLiteral("\"Password\""), QStringLiteral("Kasir1")), *sandi::MixChars(QStringLiteral("Laci9")));
    EXPECT_TRUE(kunciBebas(d.db()));
}

TEST_F(Pengguna, SandiAkuntansiTidakTerbacaDariBerkas)
{
    const QString sandiBaru = QStringLiteral("Rahasia77");
    const QString sandiGanti = QStringLiteral("Ganti5150");
    ASSERT_EQ(alasanTambah(baru(Kelompok::Akuntansi, "Budi", "02", sandiBaru)), std::nullopt);
    ASSERT_EQ(alasanGanti(QStringLiteral("ADMIN"), QStringLiteral("admin123"), sandiGanti, sandiGanti), std::nullopt);

    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT \"Password\" FROM user1 WHERE kelompok = 'a'"));
    while (q.next())
        EXPECT_TRUE(q.value(0).toString().startsWith(QLatin1String("$argon2id$")));

    QFile berkas(d.path());
    ASSERT_TRUE(berkas.open(QIODevice::ReadOnly));
    const QByteArray isi = berkas.readAll();
    for (const QString& s : {sandiBaru, sandiGanti, QStringLiteral("admin123")}) {
        EXPECT_FALSE(isi.contains(s.toUtf8())) << s.toStdString();
        EXPECT_FALSE(isi.contains(sandi::MixChars(s)->toLatin1())) << s.toStdString();
        EXPECT_FALSE(isi.contains(sandi::UnmixChars(s)->toLatin1())) << s.toStdString();
    }
}

// The tries at a name as the company file keeps them; 0 when it keeps none.
int kaliDiBerkas(const QSqlDatabase& db, const char* nama)
{
    return sql::satuNilai(db, QStringLiteral("SELECT COALESCE(MAX(kali), 0) FROM login_salah WHERE nama = ?"),
                          {QString::fromLatin1(nama)})
        ->toInt();
}

// The pause after refused passwords is one rule for every window that checks one, kept in the
// company file: a second connection on the file sees it, it runs down with the clock and never
// beyond the whole pause (a clock set back holds no one longer), a name the file does not hold
// pauses alike, and a good password clears it.
TEST_F(Pengguna, JedaSandiDisimpanDenganUser)
{
    const QDateTime awal(QDate(2026, 3, 5), QTime(9, 0));
    jam::setel(awal);
    const auto sisa = [](const QSqlDatabase& db, const char* nama) {
        return int(login::sisaJeda(db, QString::fromLatin1(nama)).count());
    };
    EXPECT_EQ(sisa(d.db(), "ADMIN"), 0);
    // Two tries a second apart, the second as soon as the first one's pause is over.
    for (const char* salah : {"tebak1", "tebak2"}) {
        jam::setel(awal.addMSecs(std::strcmp(salah, "tebak1") == 0 ? -1000 : 0));
        EXPECT_EQ(login::periksa(d.db(), QStringLiteral("admin "), QString::fromLatin1(salah)).hasil,
                  login::Hasil::SandiSalah);
    }
    // "Ubah Password" counts on the same name, a cashier user's too.
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("Kasir1"), QStringLiteral("salah"), login::Lingkup::SemuaKelompok).hasil,
              login::Hasil::SandiSalah);
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ORANG"), QStringLiteral("salah")).hasil,
              login::Hasil::TidakTerdaftar);

    const QSqlDatabase lain = d.sambungan(QStringLiteral("jeda_lain"));
    const struct {
        qint64 detikMs;  // the clock after the refusals
        int admin, kasir, orang;
    } kasus[] = {
        {0, 2000, 1000, 1000},
        {700, 1300, 300, 300},
        {1500, 500, 0, 0},
        {-3600 * 1000, 2000, 1000, 1000},  // the clock set back: the whole pause, no more
    };
    for (const auto& k : kasus) {
        jam::setel(awal.addMSecs(k.detikMs));
        EXPECT_EQ(sisa(lain, "Admin"), k.admin) << k.detikMs;
        EXPECT_EQ(sisa(d.db(), "kasir1"), k.kasir) << k.detikMs;
        EXPECT_EQ(sisa(lain, "orang"), k.orang) << k.detikMs;
    }
    EXPECT_EQ(kaliDiBerkas(d.db(), "ADMIN"), 2);

    jam::setel(awal.addSecs(10));
    EXPECT_EQ(login::periksa(lain, QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil, login::Hasil::Berhasil);
    EXPECT_EQ(kaliDiBerkas(d.db(), "ADMIN"), 0);
    EXPECT_EQ(login::periksa(lain, QStringLiteral("ADMIN"), QStringLiteral("x")).hasil, login::Hasil::SandiSalah);
    EXPECT_EQ(sisa(d.db(), "ADMIN"), 1000);
    jam::setel({});
}

// One check at a time per name across programs: a second program pressing "OK" while the first
// one's try is being checked, or before its pause is over, is told to wait and has its password
// not checked, counted nothing; a name the file does not hold is kept in the file as a registered
// one is, so that a fresh program meets the same pause for either and the pause tells no one
// which names exist; the moment is kept in UTC, so that a program in another time zone reads it
// alike.
TEST_F(Pengguna, JedaSandiSatuGiliranDanSamaUntukSemuaNama)
{
    const QDateTime awal(QDate(2026, 3, 5), QTime(9, 0));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("giliran_lain"));
    for (const char* nama : {"ADMIN", "BUDI"}) {
        SCOPED_TRACE(nama);
        jam::setel(awal);
        const login::Hasil ditolak =
            std::strcmp(nama, "ADMIN") == 0 ? login::Hasil::SandiSalah : login::Hasil::TidakTerdaftar;
        EXPECT_EQ(login::periksa(d.db(), QString::fromLatin1(nama), QStringLiteral("tebak")).hasil, ditolak);
        // The other program at the same moment, and half a second on: not checked, not counted.
        for (const int ms : {0, 500}) {
            jam::setel(awal.addMSecs(ms));
            EXPECT_EQ(login::periksa(lain, QString::fromLatin1(nama), QStringLiteral("tebak2")).hasil,
                      login::Hasil::Menunggu);
        }
        EXPECT_EQ(kaliDiBerkas(lain, nama), 1);
        EXPECT_EQ(login::sisaJeda(lain, QString::fromLatin1(nama)).count(), 500);
        jam::setel(awal.addMSecs(1000));
        EXPECT_EQ(login::periksa(lain, QString::fromLatin1(nama), QStringLiteral("tebak2")).hasil, ditolak);
        EXPECT_EQ(kaliDiBerkas(d.db(), nama), 2);
        EXPECT_EQ(login::sisaJeda(d.db(), QString::fromLatin1(nama)).count(), 2000);
    }

    // The last try's moment is stored in UTC, whatever zone the program runs in.
    const QString terakhir =
        sql::satuNilai(d.db(), QStringLiteral("SELECT terakhir FROM login_salah WHERE nama = 'budi'"))->toString();
    EXPECT_TRUE(terakhir.endsWith(QLatin1Char('Z'))) << qPrintable(terakhir);
    EXPECT_EQ(QDateTime::fromString(terakhir, Qt::ISODateWithMs), awal.addMSecs(1000).toUTC());
    // A try started in another zone (its stamp in UTC) holds here as it does there.
    sql::jalankan(d.db(), QStringLiteral("UPDATE login_salah SET kali = 1, terakhir = ? WHERE nama = 'ADMIN'"),
                  {awal.addMSecs(700).toUTC().toString(Qt::ISODateWithMs)});
    EXPECT_EQ(login::sisaJeda(lain, QStringLiteral("ADMIN")).count(), 700);

    // The right password while the other program's try runs waits its turn too, then gets in and
    // clears the count.
    EXPECT_EQ(login::periksa(lain, QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil, login::Hasil::Menunggu);
    jam::setel(awal.addMSecs(2000));
    EXPECT_EQ(login::periksa(lain, QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil, login::Hasil::Berhasil);
    EXPECT_EQ(kaliDiBerkas(d.db(), "ADMIN"), 0);
    jam::setel({});
}

// A last try stamped ahead of this program's clock, by a machine whose clock runs ahead or by this
// one before its clock was set back, holds the name for its pause from the moment it is read, no
// longer: then the right password is checked and gets in.
TEST_F(Pengguna, JedaSandiBerstempelDiDepanTidakMenahanLebihLama)
{
    const QDateTime awal(QDate(2026, 3, 5), QTime(9, 0));
    const QSqlDatabase lain = d.sambungan(QStringLiteral("jam_depan"));
    const auto sisa = [](const QSqlDatabase& db) { return int(login::sisaJeda(db, QStringLiteral("admin")).count()); };
    const auto masuk = [&] { return login::periksa(lain, QStringLiteral("ADMIN"), QStringLiteral("admin123")).hasil; };
    const struct {
        const char* apa;
        qint64 depanMs;  // how far the stamp is ahead of this program's clock
        int kali;
        int jeda;
    } kasus[] = {
        {"another machine 300 s ahead", 300 * 1000, 1, 1000},
        {"another machine 120 s ahead, after four refusals", 120 * 1000, 4, 4000},
        {"another machine a day ahead, after many", 24 * 3600 * 1000, 12, 5000},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.apa);
        jam::setel(awal);
        sql::jalankan(d.db(), QStringLiteral("INSERT OR REPLACE INTO login_salah (nama, kali, terakhir) VALUES ('ADMIN', ?, ?)"),
                      {k.kali, awal.addMSecs(k.depanMs).toUTC().toString(Qt::ISODateWithMs)});
        // First read half a second on: the pause runs from then, for either connection.
        jam::setel(awal.addMSecs(500));
        EXPECT_EQ(sisa(lain), k.jeda);
        jam::setel(awal.addMSecs(500 + k.jeda - 1));
        EXPECT_EQ(sisa(d.db()), 1);
        EXPECT_EQ(masuk(), login::Hasil::Menunggu);
        jam::setel(awal.addMSecs(500 + k.jeda));
        EXPECT_EQ(masuk(), login::Hasil::Berhasil);
        EXPECT_EQ(kaliDiBerkas(d.db(), "ADMIN"), 0);
    }

    // This program's own refusal, then its clock set back 88 s.
    jam::setel(awal);
    EXPECT_EQ(login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("salah")).hasil, login::Hasil::SandiSalah);
    jam::setel(awal.addSecs(-88));
    EXPECT_EQ(sisa(lain), 1000);
    jam::setel(awal.addSecs(-88).addMSecs(1000));
    EXPECT_EQ(masuk(), login::Hasil::Berhasil);
    jam::setel({});
}

// A try while a colleague's save holds the file is not held for the wait meant for saves: it is
// answered while the colleague still holds the file, counted in this program so that its pause
// holds, and the connection keeps its own wait for later statements.
TEST_F(Pengguna, JedaSandiTidakMenungguSimpananRekan)
{
    const QDateTime awal(QDate(2026, 3, 5), QTime(9, 0));
    jam::setel(awal);
    sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 60000"));
    QSemaphore dipegang, lepaskan;
    std::atomic<bool> dilepas = false;
    std::thread rekan([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rekan_simpan"));
            db.setDatabaseName(d.path());
            db.open();
            sql::jalankan(db, QStringLiteral("BEGIN IMMEDIATE"));
            sql::jalankan(db, QStringLiteral("UPDATE user1 SET Flag = Flag WHERE 0"));
            dipegang.release();
            // Lets go once the try is answered, or in any case after a while.
            lepaskan.tryAcquire(1, 20000);
            dilepas = true;
            sql::jalankan(db, QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rekan_simpan"));
    });
    dipegang.acquire();
    const login::Hasil hasil = login::periksa(d.db(), QStringLiteral("ADMIN"), QStringLiteral("tebak")).hasil;
    const bool dijawabSaatDipegang = !dilepas;
    lepaskan.release();
    rekan.join();
    EXPECT_EQ(hasil, login::Hasil::SandiSalah);
    EXPECT_TRUE(dijawabSaatDipegang);
    EXPECT_EQ(login::sisaJeda(d.db(), QStringLiteral("ADMIN")).count(), 1000);
    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("PRAGMA busy_timeout"))->toInt(), 60000);
    jam::setel({});
}
