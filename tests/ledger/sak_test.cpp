/*
 * Checks the window that renames the six account groups, and that it is registered under its name.
 * The names are loaded from psak into six text boxes, and one click on CmdUpdate writes them to
 * psak, coakelompok and every coa account of the group. The tests compare the tables before and
 * after that click, for a good save, for an empty box and for a save lock held by someone else.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "core/sesi.h"
#include "core/sql.h"
#include "ledger/windows/daftar.h"
#include "ledger/windows/sak.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Returns the first column of each row as text, in the order of the query; a query expected to
// give several rows therefore needs its own ORDER BY.
QStringList daftar(const QSqlDatabase& db, const QString& perintah)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, perintah);
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

class JendelaSak : public ::testing::Test {
protected:
    JendelaSak() { sesi.userId = QStringLiteral("01"); }

    uji::DatabaseUji d;
    Sesi sesi;
    ui::PerekamPesan perekam;
};

}  // namespace

TEST_F(JendelaSak, MemuatNamaDariPsak)
{
    sak w(d.db(), sesi);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setup Grup Perkiraan"));
    const QStringList isi{w.Text1->text(), w.Text2->text(), w.Text3->text(),
                          w.Text4->text(), w.Text5->text(), w.Text6->text()};
    // The CASE puts the groups in the order of the boxes, from AKTIVA in Text1 to HPP in Text5;
    // what is left, BIAYA, is number 6 and belongs to Text6.
    EXPECT_EQ(isi, daftar(d.db(), QStringLiteral("SELECT sak FROM psak ORDER BY CASE grup WHEN 'AKTIVA' THEN 1 "
                                                 "WHEN 'HUTANG' THEN 2 WHEN 'MODAL' THEN 3 WHEN 'PENDAPATAN' THEN 4 "
                                                 "WHEN 'HPP' THEN 5 ELSE 6 END")));
    EXPECT_EQ(w.Text6->text(), QStringLiteral("BEBAN USAHA"));
}

TEST_F(JendelaSak, KotakKosongDitolak)
{
    sak w(d.db(), sesi);
    w.Text3->clear();
    // A good change next to the empty Text3: one blank box must hold back the other five as well,
    // so BIAYA keeps its old name.
    w.Text6->setText(QStringLiteral("BEBAN"));
    QTest::mouseClick(w.CmdUpdate, Qt::LeftButton);
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Masih ada data yang belum diisi!")});
    EXPECT_EQ(perekam.semua().last().judul, QStringLiteral("Pesan"));
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT sak FROM psak WHERE grup = 'BIAYA'")),
              QStringList{QStringLiteral("BEBAN USAHA")});
}

TEST_F(JendelaSak, GantiNamaBiayaMenulisUlangSemuaTabel)
{
    // An account whose class is none of the six keeps its display name.
    d.jalankan(QStringLiteral("INSERT INTO coa (perkiraan, deskripsi, tingkat, grup, sak) "
                              "VALUES ('06.997', 'Lain', 'D', 'biaya', 'LAMA')"));
    // Taken before the update as the reference for accounts that must not change. It includes
    // 06.997, because SQLite by default tells 'biaya' from 'BIAYA' when comparing.
    const QStringList lainSebelum =
        daftar(d.db(), QStringLiteral("SELECT perkiraan || '=' || sak FROM coa WHERE grup <> 'BIAYA' ORDER BY perkiraan"));

    sak w(d.db(), sesi);
    w.show();
    w.Text6->setText(QStringLiteral("BEBAN OPERASIONAL"));
    QTest::mouseClick(w.CmdUpdate, Qt::LeftButton);

    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Daftar Perkiraan sudah di Update!")});
    EXPECT_FALSE(w.isVisible());
    // DISTINCT with a single result shows that no BIAYA account kept the old name.
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT DISTINCT sak FROM coa WHERE grup = 'BIAYA'")),
              QStringList{QStringLiteral("BEBAN OPERASIONAL")});
    // All three levels occur in this group, so the check above covers the heading accounts as well
    // as the detail ones, and the levels themselves are unchanged.
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT DISTINCT tingkat FROM coa WHERE grup = 'BIAYA' ORDER BY 1")),
              (QStringList{"D", "G", "SG"}));
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT sak FROM coakelompok WHERE kelompok = 'BIAYA'")),
              QStringList{QStringLiteral("BEBAN OPERASIONAL")});
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT sak FROM psak WHERE grup = 'BIAYA'")),
              QStringList{QStringLiteral("BEBAN OPERASIONAL")});
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT perkiraan || '=' || sak FROM coa WHERE grup <> 'BIAYA' ORDER BY perkiraan")),
              lainSebelum);
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT Status FROM status WHERE transaksi = 'simpan'")),
              QStringList{QStringLiteral("y")});
}

TEST_F(JendelaSak, KunciTerpakaiTidakMenulis)
{
    // The lock is held before the window is built: opening and editing still work, and only the
    // click is refused.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    sak w(d.db(), sesi);
    w.Text1->setText(QStringLiteral("HARTA"));
    QTest::mouseClick(w.CmdUpdate, Qt::LeftButton);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(QStringLiteral("User lain sedang melakukan penyimpanan.")));
    // 'HARTA' reached no account; the whole group still has its former name.
    EXPECT_EQ(daftar(d.db(), QStringLiteral("SELECT DISTINCT sak FROM coa WHERE grup = 'AKTIVA'")),
              QStringList{QStringLiteral("ASET")});
}

TEST(RegistriLedger, JendelaSakTerdaftar)
{
    // Registration has to run before the lookup. No fixture is used, since neither a database nor
    // a session is needed to ask for a name.
    daftarJendelaLedger();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("sak")));
}
