// The bank windows offscreen: "Daftar Bank" with "Isi Data Bank", and the picker "Pilih Bank"
// with its openers.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "cashbank/bank.h"
#include "cashbank/windows/Bank.h"
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Isibank.h"
#include "core/galat.h"
#include "cashbank/windows/daftar.h"
#include "core/database.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "masterdata/kode.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/dua_pengguna.h"
#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

using namespace selvantar;

namespace {

const QString pesanKunci = QStringLiteral(
    "User lain sedang melakukan penyimpanan.\nTunggu beberapa saat lagi !!\n"
    "Jika tidak ada user lain yang sedang menyimpan,\nAnda perlu melakukan proses RESET dari MENU LAIN-LAIN.");

class JendelaBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        uji::mulaiHariUji(sesi);
        d.jalankan(QStringLiteral(
            "INSERT INTO bank (kode, nama, perkiraan, deskripsi, penabung, no_rek, alamat, telepon, fax) VALUES "
            "('MDR', 'Bank Mandiri', '01.113', 'Bank Mandiri', 'Toko', '222', 'Jl. B', '022-2', '022-3'),"
            "('BCA', 'Bank BCA', '01.112', 'Bank BCA', 'Toko', '111', 'Jl. A', '022-1', '-'),"
            "('ONL', 'Bank O''Neil', '01.112', 'Bank BCA', '', '333', '', '', '')"));
    }
    void TearDown() override
    {
        uji::hapusTertunda();
        jam::setel({});
    }

    QStringList kodeBank() const { return uji::kolom(d.db(), QStringLiteral("SELECT kode FROM bank ORDER BY rowid")); }
    static QStringList kolomDaftar(const QTableWidget* t, int k = 0)
    {
        QStringList hasil;
        for (int r = 0; r < t->rowCount(); ++r)
            hasil << t->item(r, k)->text();
        return hasil;
    }

    Sesi sesi;
    uji::DatabaseUji d;
};

TEST_F(JendelaBank, DaftarMenampilkanBankDanDetailnya)
{
    Bank w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Daftar Bank"));
    EXPECT_EQ(kolomDaftar(w.ListView1), (QStringList{"MDR", "BCA", "ONL"}));
    EXPECT_EQ(w.ListView1->horizontalHeaderItem(4)->text(), QStringLiteral("Nomor Rekening"));
    EXPECT_EQ(w.txtalamat->text(), QStringLiteral("Jl. B"));
    w.ListView1->selectRow(1);
    EXPECT_EQ(w.txttelepon->text(), QStringLiteral("022-1"));
    EXPECT_EQ(w.txtfax->text(), QStringLiteral("-"));

    // Right and Left walk the four buttons.
    w.show();
    w.cmdisi->setFocus();
    QTest::keyClick(w.cmdisi, Qt::Key_Right);
    QTest::keyClick(w.cmdkoreksi, Qt::Key_Right);
    EXPECT_EQ(w.focusWidget(), w.cmdhapus);
    QTest::keyClick(w.cmdhapus, Qt::Key_Left);
    EXPECT_EQ(w.focusWidget(), w.cmdkoreksi);

    // "Edit" or "Hapus" with nothing selected does nothing.
    ui::PerekamPesan perekam;
    w.ListView1->clearSelection();
    w.cmdkoreksi->click();
    w.cmdhapus->click();
    EXPECT_FALSE(w.isian());
    EXPECT_TRUE(perekam.semua().isEmpty());
    EXPECT_EQ(kodeBank().size(), 3);
}

TEST_F(JendelaBank, IsiBaruMenolakKodeTerpakaiLaluMenyimpan)
{
    ui::PerekamPesan perekam;
    Bank w(d.db(), sesi);
    w.show();
    w.cmdisi->click();
    Isibank* isi = w.isian();
    ASSERT_TRUE(isi);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(isi->isVisible());
    EXPECT_FALSE(isi->cmdupdate->isVisibleTo(isi));

    // A used code in other case: said on leaving the box and again at "Simpan".
    isi->kode->setText(QStringLiteral(" bca "));
    uji::tinggalkan(isi->kode);
    isi->cmdsimpan->click();
    ASSERT_EQ(perekam.semua().size(), 2);
    for (const ui::CatatanPesan& c : perekam.semua()) {
        EXPECT_EQ(c.teks, QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! "));
        EXPECT_EQ(c.judul, QStringLiteral("PESAN"));
    }
    EXPECT_EQ(kodeBank().size(), 3);
    perekam.bersihkan();

    // Without an account, or with one the chart does not hold, nothing is saved and the account
    // box takes the focus.
    isi->kode->setText(QStringLiteral(" BNI "));
    isi->nama->setText(QStringLiteral("Bank BNI"));
    for (const char* akun : {"", "09.999"}) {
        isi->perkiraan->setText(QString::fromLatin1(akun));
        isi->cmdsimpan->click();
        EXPECT_EQ(perekam.teks(), QStringList{bank::pesanAkunKosong(QStringLiteral("BNI"))});
        EXPECT_EQ(isi->focusWidget(), isi->perkiraan);
        perekam.bersihkan();
    }
    EXPECT_EQ(kodeBank().size(), 3);

    // The account through the account picker, then a new bank saved trimmed; the boxes are
    // emptied for the next one and the list refilled.
    isi->Command1->click();
    uji::pilihAkunDiPemilih(QStringLiteral("01.113"));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Bank Mandiri"));
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    EXPECT_EQ(kodeBank(), (QStringList{"MDR", "BCA", "ONL", "BNI"}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT perkiraan || ' ' || deskripsi FROM bank WHERE kode = 'BNI'")),
              QStringList{"01.113 Bank Mandiri"});
    EXPECT_TRUE(isi->kode->text().isEmpty());
    EXPECT_TRUE(isi->deskripsi->text().isEmpty());
    EXPECT_EQ(w.ListView1->rowCount(), 4);

    // "Keluar" shows the list again.
    isi->cmdkeluar->click();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(JendelaBank, UpdateDanHapus)
{
    ui::PerekamPesan perekam;
    Bank w(d.db(), sesi);
    w.ListView1->selectRow(1);
    w.cmdkoreksi->click();
    Isibank* isi = w.isian();
    ASSERT_TRUE(isi);
    EXPECT_TRUE(isi->kode->isReadOnly());
    EXPECT_FALSE(isi->cmdsimpan->isVisibleTo(isi));
    EXPECT_EQ(isi->nama->text(), QStringLiteral("Bank BCA"));
    // Leaving the locked code says nothing.
    uji::tinggalkan(isi->kode);
    isi->kode->setText(QStringLiteral("XYZ"));  // cannot be typed; set anyway, it changes nothing
    isi->kode->setText(QStringLiteral("BCA"));
    isi->nama->setText(QStringLiteral("BCA Pusat"));
    QPointer<Isibank> tertutup(isi);
    isi->cmdupdate->click();
    uji::hapusTertunda();
    EXPECT_FALSE(tertutup);
    EXPECT_EQ(perekam.terakhir(), QStringLiteral("Data sudah disimpan !"));
    perekam.bersihkan();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT nama FROM bank WHERE kode = 'BCA'")),
              QStringList{"BCA Pusat"});
    EXPECT_EQ(kolomDaftar(w.ListView1, 1), (QStringList{"Bank Mandiri", "BCA Pusat", "Bank O'Neil"}));

    // "Hapus" asks; No keeps the bank, Yes deletes it.
    w.ListView1->selectRow(0);
    perekam.jawabBerikut(false);
    w.cmdhapus->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Anda yakin ingin menghapus data ini?"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi"));
    EXPECT_TRUE(perekam.semua()[0].pertanyaan);
    EXPECT_EQ(kodeBank().size(), 3);
    w.cmdhapus->click();
    EXPECT_EQ(kodeBank(), (QStringList{"BCA", "ONL"}));
    EXPECT_EQ(kolomDaftar(w.ListView1), (QStringList{"BCA", "ONL"}));
    EXPECT_EQ(perekam.semua().size(), 2);
}

// The description labels the bank's book: it always is the name of the bank's account in the
// chart. The box only shows it; a typed account number brings its name, and a save (new or
// update) stores the chart's name whatever description it was handed.
TEST_F(JendelaBank, DeskripsiMengikutiPerkiraan)
{
    ui::PerekamPesan perekam;
    Bank w(d.db(), sesi);
    w.cmdisi->click();
    Isibank* isi = w.isian();
    ASSERT_TRUE(isi);
    EXPECT_TRUE(isi->deskripsi->isReadOnly());
    EXPECT_EQ(isi->deskripsi->focusPolicy(), Qt::NoFocus);
    isi->kode->setText(QStringLiteral("BNI"));
    isi->nama->setText(QStringLiteral("Bank BNI"));
    isi->perkiraan->setFocus();
    QTest::keyClicks(isi->perkiraan, QStringLiteral("01.113"));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Bank Mandiri"));
    QTest::keyClick(isi->perkiraan, Qt::Key_Backspace);
    EXPECT_TRUE(isi->deskripsi->text().isEmpty());
    QTest::keyClick(isi->perkiraan, Qt::Key_2);
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Bank BCA"));
    isi->deskripsi->setText(QStringLiteral("TOKO BERKAH MINGGU"));  // cannot be typed; set anyway
    isi->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});

    // Straight through the services too, the way the window's saves call them.
    Simpanan s(d.db(), QStringLiteral("01"));
    bank::tambah(s, {QStringLiteral("BRI"), QStringLiteral("Bank BRI"), QStringLiteral("01.113"), QStringLiteral("Ketikan")});
    const bank::Bank mdr = *bank::baca(d.db(), QStringLiteral("MDR"));
    bank::Bank ubahan = mdr;
    ubahan.perkiraan = QStringLiteral("01.112");
    ubahan.deskripsi = QStringLiteral("Ketikan");
    bank::ubah(s, ubahan, mdr);
    s.selesai();
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode || ' ' || perkiraan || ' ' || deskripsi FROM bank "
                                                "WHERE kode IN ('BNI', 'BRI', 'MDR') ORDER BY kode")),
              (QStringList{"BNI 01.112 Bank BCA", "BRI 01.113 Bank Mandiri", "MDR 01.112 Bank BCA"}));

    // An older row with a typed description opens showing the account's name.
    d.jalankan(QStringLiteral("UPDATE bank SET deskripsi = 'Ketikan lama' WHERE kode = 'BCA'"));
    isi->modeEdit(*bank::baca(d.db(), QStringLiteral("BCA")));
    EXPECT_EQ(isi->deskripsi->text(), QStringLiteral("Bank BCA"));
}

// Two users on one bank: A reads the list, B changes or deletes the bank, A's "Update" or
// "Hapus" from what it read is refused naming the bank, nothing written.
TEST_F(JendelaBank, DuaPenggunaBankBerubah)
{
    const auto simpan = [](const QSqlDatabase& db, const std::function<void(Simpanan&)>& tulis) {
        Simpanan s(db, QStringLiteral("01"));
        tulis(s);
        s.selesai();
    };
    const struct {
        const char* nama;
        std::function<void(Simpanan&, const bank::Bank&)> b, a;
        const char* alasan;
    } kasus[] = {
        {"update after a change",
         [](Simpanan& s, const bank::Bank& x) { bank::ubah(s, {x.kode, QStringLiteral("Oleh B"), x.perkiraan}, x); },
         [](Simpanan& s, const bank::Bank& x) { bank::ubah(s, {x.kode, QStringLiteral("Oleh A"), x.perkiraan}, x); },
         "Data bank BCA sudah diubah"},
        {"delete after a change",
         [](Simpanan& s, const bank::Bank& x) { bank::ubah(s, {x.kode, QStringLiteral("Oleh B 2"), x.perkiraan}, x); },
         [](Simpanan& s, const bank::Bank& x) { bank::hapus(s, x); }, "Data bank BCA sudah diubah"},
        {"update after a delete", [](Simpanan& s, const bank::Bank& x) { bank::hapus(s, x); },
         [](Simpanan& s, const bank::Bank& x) { bank::ubah(s, {x.kode, QStringLiteral("Oleh A"), x.perkiraan}, x); },
         "Bank BCA sudah dihapus"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        uji::DuaPengguna dua(d);
        const bank::Bank dibacaA = *bank::baca(dua.a, QStringLiteral("BCA"));
        const bank::Bank dibacaB = *bank::baca(dua.b, QStringLiteral("BCA"));
        simpan(dua.b, [&](Simpanan& s) { k.b(s, dibacaB); });
        uji::harusDitolak(dua.a, [&] { simpan(dua.a, [&](Simpanan& s) { k.a(s, dibacaA); }); },
                          QString::fromUtf8(k.alasan));
    }
}

TEST_F(JendelaBank, KunciTerpakaiTidakMenulisApaPun)
{
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    ui::PerekamPesan perekam;
    Bank w(d.db(), sesi);
    Isibank isi(d.db(), sesi.userId);
    isi.kode->setText(QStringLiteral("BNI"));
    isi.perkiraan->setText(QStringLiteral("01.112"));
    isi.cmdsimpan->click();
    // The bank typed was not stored: another bank loaded over it asks first.
    isi.modeEdit({QStringLiteral("BCA"), QStringLiteral("Baru"), QStringLiteral("01.112")});
    isi.cmdupdate->click();
    w.ListView1->selectRow(0);
    w.cmdhapus->click();
    EXPECT_EQ(perekam.teks(), (QStringList{pesanKunci, ui::teksBelumDisimpan(), pesanKunci,
                                           QStringLiteral("Anda yakin ingin menghapus data ini?"), pesanKunci}));
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode || ' ' || nama FROM bank ORDER BY rowid")),
              (QStringList{"MDR Bank Mandiri", "BCA Bank BCA", "ONL Bank O'Neil"}));
}

// The entry boxes take no more than their columns; the save refuses longer text whatever a
// window let through.
TEST_F(JendelaBank, TeksDibatasiPanjangKolom)
{
    ui::PerekamPesan perekam;
    Isibank isi(d.db(), sesi.userId);
    EXPECT_EQ(isi.kode->maxLength(), bank::panjangKode);
    EXPECT_EQ(isi.nama->maxLength(), bank::panjangNama);
    EXPECT_EQ(isi.alamat->maxLength(), bank::panjangAlamat);
    EXPECT_EQ(isi.telepon->maxLength(), bank::panjangNoRek);
    bank::Bank b;
    b.kode = QStringLiteral("BNI");
    b.nama = QString(bank::panjangNama + 1, QLatin1Char('n'));
    {
        Simpanan s(d.db(), sesi.userId);
        EXPECT_THROW(bank::tambah(s, b), GalatData);
    }
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT kode FROM bank WHERE kode = 'BNI'")), QStringList{});
}

TEST_F(JendelaBank, PemilihMengambilBankPertamaDanMencari)
{
    QWidget tkas;
    QList<bank::Databank> diterima;
    Dbank* p = Dbank::buka(&tkas, Dbank::Pilih::Kas, [&](const bank::Databank& b) { diterima << b; }, d.db());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Pilih Bank"));
    EXPECT_TRUE(p->cmdpilih->isVisibleTo(p));
    EXPECT_FALSE(p->Command1->isVisibleTo(p));
    EXPECT_EQ(p->cmdpilih->toolTip(), QStringLiteral(" Tombol untuk memilih nama Bank "));
    EXPECT_TRUE(p->Command6->toolTip().isEmpty());
    // The search box is the first stop of the tab order.
    QWidget* pertama = p->nextInFocusChain();
    while (pertama != p && !(pertama->focusPolicy() & Qt::TabFocus))
        pertama = pertama->nextInFocusChain();
    EXPECT_EQ(pertama, p->Text7);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("MDR"));

    // No match: said, list and choice unchanged, the box emptied.
    ui::PerekamPesan perekam;
    p->Text7->setText(QStringLiteral("zzz"));
    QTest::keyClick(p->Text7, Qt::Key_Return);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data Tidak Ditemukan!"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_EQ(kolomDaftar(p->ListView1), (QStringList{"MDR", "BCA", "ONL"}));
    EXPECT_TRUE(p->Text7->text().isEmpty());

    // A quote and the wildcards are plain text; a search leaves the choice as it was.
    struct Kasus {
        const char* teks;
        QStringList kode;
    };
    for (const Kasus& k : {Kasus{"O'Neil", {"ONL"}}, Kasus{"%", {}}, Kasus{"_", {}}, Kasus{"bank", {"BCA", "MDR", "ONL"}}}) {
        SCOPED_TRACE(k.teks);
        perekam.bersihkan();
        p->Text7->setText(QString::fromUtf8(k.teks));
        QTest::keyClick(p->Text7, Qt::Key_Return);
        if (k.kode.isEmpty())
            EXPECT_EQ(perekam.teks(), QStringList{"Data Tidak Ditemukan!"});
        else
            EXPECT_EQ(kolomDaftar(p->ListView1), k.kode);
        EXPECT_EQ(p->Text1->text(), QStringLiteral("MDR"));
    }

    // Moving to a row chooses it; Enter in the list picks through `cmdpilih`.
    p->ListView1->selectRow(2);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("Bank O'Neil"));
    QTest::keyClick(p->ListView1, Qt::Key_Return);
    ASSERT_EQ(diterima.size(), 1);
    EXPECT_EQ(diterima[0].kode, QStringLiteral("ONL"));
    EXPECT_EQ(diterima[0].noRek, QStringLiteral("333"));
    EXPECT_EQ(diterima[0].perkiraan, QStringLiteral("01.112"));
    EXPECT_EQ(diterima[0].deskripsi, QStringLiteral("Bank BCA"));
    uji::hapusTertunda();
    EXPECT_FALSE(Dbank::aktif());

    // "Pilih" at once takes the first bank.
    p = Dbank::buka(&tkas, Dbank::Pilih::Kas, [&](const bank::Databank& b) { diterima << b; }, d.db());
    p->cmdpilih->click();
    ASSERT_EQ(diterima.size(), 2);
    EXPECT_EQ(diterima[1].kode, QStringLiteral("MDR"));
    EXPECT_EQ(diterima[1].nama, QStringLiteral("Bank Mandiri"));
}

// The giro dialogs' pickers take the highlighted bank on Enter like every other opener's: in the
// empty search box it opens on, and in the list.
TEST_F(JendelaBank, EnterMemilihUntukGiro)
{
    QWidget giro;
    QStringList diterima;
    for (Dbank::Pilih jenis : {Dbank::Pilih::CairGiro, Dbank::Pilih::DataGiro, Dbank::Pilih::BankGiroKeluar}) {
        SCOPED_TRACE(int(jenis));
        Dbank* p = Dbank::buka(&giro, jenis, [&](const bank::Databank& b) { diterima << b.kode; }, d.db());
        QTest::keyClick(p->Text7, Qt::Key_Return);
        EXPECT_EQ(diterima, QStringList{"MDR"});
        uji::hapusTertunda();
        EXPECT_FALSE(Dbank::aktif());

        p = Dbank::buka(&giro, jenis, [&](const bank::Databank& b) { diterima << b.kode; }, d.db());
        p->ListView1->selectRow(1);
        QTest::keyClick(p->ListView1, Qt::Key_Return);
        EXPECT_EQ(diterima, (QStringList{"MDR", "BCA"}));
        diterima.clear();
        uji::hapusTertunda();
    }
}

TEST_F(JendelaBank, DuaPembukaMenyimpanBankMasingMasing)
{
    // Stand-ins for the sales and purchase windows, each keeping its own bank.
    struct Pembuka {
        QWidget w;
        QGroupBox* Frame12 = new QGroupBox(&w);
        QGroupBox* Frame20 = new QGroupBox(&w);
        QLineEdit* Text6 = new QLineEdit(&w);
        BankDokumen bank{Frame12, Text6, Frame20};
    };
    Pembuka jual, beli;
    jual.Frame12->hide();

    Dbank* p1 = jual.bank.pilih(&jual.w, Dbank::Pilih::Penjualan, d.db());
    EXPECT_TRUE(p1->Command4->isVisibleTo(p1));
    p1->ListView1->selectRow(1);
    QTest::keyClick(p1->ListView1, Qt::Key_Return);
    uji::hapusTertunda();
    EXPECT_EQ(jual.bank.data().kode, QStringLiteral("BCA"));
    EXPECT_EQ(jual.Text6->text(), QStringLiteral("Bank BCA"));
    EXPECT_TRUE(jual.Frame12->isVisibleTo(&jual.w));
    EXPECT_FALSE(jual.Frame20->isVisibleTo(&jual.w));

    // The sales window opens the picker again, then the purchase window takes it over.
    QPointer<Dbank> lama = jual.bank.pilih(&jual.w, Dbank::Pilih::Penjualan, d.db());
    Dbank* p2 = beli.bank.pilih(&beli.w, Dbank::Pilih::Pembelian, d.db());
    uji::hapusTertunda();
    EXPECT_FALSE(lama);
    EXPECT_EQ(Dbank::aktif(), p2);
    EXPECT_TRUE(p2->Command3->isVisibleTo(p2));
    p2->Command3->click();
    EXPECT_EQ(beli.bank.data().kode, QStringLiteral("MDR"));
    EXPECT_EQ(beli.Text6->text(), QStringLiteral("Bank Mandiri"));
    EXPECT_EQ(jual.bank.data().kode, QStringLiteral("BCA"));
    EXPECT_EQ(jual.Text6->text(), QStringLiteral("Bank BCA"));
}

TEST_F(JendelaBank, MenuUtamaMembukaDaftarBank)
{
    ui::PerekamPesan perekam;
    daftarJendelaCashbank();
    ASSERT_FALSE(database::bukaFile(d.path()));
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        uji::masukDenganSemuaHak(m);
        ASSERT_TRUE(m.item(QStringLiteral("m62"))->isEnabled());
        auto* peluncur = m.findChild<QLabel*>(QStringLiteral("Label13"));
        ASSERT_TRUE(peluncur);
        EXPECT_TRUE(peluncur->isEnabled());
        m.item(QStringLiteral("m62"))->trigger();
        auto* daftar = qobject_cast<Bank*>(m.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(daftar);
        EXPECT_EQ(daftar->ListView1->rowCount(), 3);
        m.close();
    }
    database::tutup(QString::fromLatin1(QSqlDatabase::defaultConnection));
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.teks().join(QLatin1Char('|')).toStdString();
}

TEST(SampelBank, DuaBankPadaAkunBank)
{
    uji::DatabaseUji d(uji::DatabaseUji::Isi::Sample);
    EXPECT_EQ(uji::kolom(d.db(), QStringLiteral("SELECT b.nama || ' ' || b.perkiraan || ' ' || c.deskripsi FROM bank b "
                                                "JOIN coa c ON c.perkiraan = b.perkiraan ORDER BY b.rowid")),
              (QStringList{"Bank BCA 01.112 Bank BCA", "Bank Mandiri 01.113 Bank Mandiri"}));
}

}  // namespace
