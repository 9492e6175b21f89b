// The due-date reminder: what counts as due today, its two messages, and the due-date lists it
// opens by name from the main window's "&Reminder".
#include <gtest/gtest.h>

#include <memory>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/database.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/pengingat.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Reminder.h"
#include "shell/windows/daftar.h"
#include "tests/support/database_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using pengingat::Jenis;

namespace {

const QDate kHariIni(2026, 3, 15);

class Pengingat : public ::testing::Test {
protected:
    Pengingat() { jam::setel(QDateTime(kHariIni, QTime(10, 0))); }
    ~Pengingat() override { jam::setel({}); }

    uji::DatabaseUji d;
    ui::PerekamPesan perekam;
};

// Only an open document due on the day itself counts: not one due the day before, not a settled
// one; a due date with a time of day still falls on its day.
TEST_F(Pengingat, HanyaYangTerbukaDanJatuhTempoHariItu)
{
    for (const char* tabel : {"piutang", "hutang"}) {
        const Jenis jenis = QByteArray(tabel) == "piutang" ? Jenis::Piutang : Jenis::Hutang;
        const QString t = QString::fromLatin1(tabel);
        d.jalankan(QStringLiteral("INSERT INTO %1 (nomor, jatuh_tempo, status) VALUES "
                                  "('A', '2026-03-14', 'b'), ('B', '2026-03-15', 'l'), ('C', '2026-03-16', 'b')")
                       .arg(t));
        EXPECT_FALSE(pengingat::adaJatuhTempo(d.db(), jenis, kHariIni)) << tabel;
        EXPECT_TRUE(pengingat::adaJatuhTempo(d.db(), jenis, kHariIni.addDays(-1))) << tabel;
        d.jalankan(QStringLiteral("INSERT INTO %1 (nomor, jatuh_tempo, status) VALUES ('D', '2026-03-15 00:00:00', 'b')")
                       .arg(t));
        EXPECT_TRUE(pengingat::adaJatuhTempo(d.db(), jenis, kHariIni)) << tabel;
    }
}

// Nothing due: each button says so and still opens its list (a stand-in here); something due:
// the list opens without a word. Opened from the main window's menu.
TEST_F(Pengingat, TombolDariMenuUtama)
{
    daftarJendelaCore();
    static QStringList dibuka;
    dibuka.clear();
    for (const char* nama : {"Bpiutang2", "Bhutang2"})
        ui::daftarJendela(QString::fromLatin1(nama), [nama](const ui::KonteksJendela& k) {
            dibuka << QString::fromLatin1(nama);
            return new QWidget(k.induk);
        });
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    {
        MDIForm1 m(database::koneksi(), QStringLiteral("ADMIN"));
        m.sesi().userId = QStringLiteral("01");
        m.sesi().hak = QString(hak::jumlahPosisi, QLatin1Char('1'));
        m.terapkanHak();
        m.show();
        ASSERT_TRUE(m.item(QStringLiteral("m81"))->isEnabled());
        m.item(QStringLiteral("m81"))->trigger();
        auto* w = m.findChild<Reminder*>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Reminder"));
        EXPECT_EQ(w->Command2->text(), QStringLiteral("Piutang Yang Harus Ditagih "));
        EXPECT_EQ(w->Command1->text(), QStringLiteral("Hutang Yang Harus Dibayar "));

        w->Command2->click();
        w->Command1->click();
        EXPECT_EQ(perekam.teks(), (QStringList{QStringLiteral("Tidak ada piutang yang ditagih hari ini !"),
                                              QStringLiteral("Tidak ada hutang yang harus dibayar hari ini !")}));
        EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
        EXPECT_EQ(dibuka, (QStringList{QStringLiteral("Bpiutang2"), QStringLiteral("Bhutang2")}));

        perekam.bersihkan();
        d.jalankan(QStringLiteral("INSERT INTO piutang (nomor, jatuh_tempo, status) VALUES ('P', '2026-03-15', 'b')"));
        w->Command2->click();
        EXPECT_TRUE(perekam.semua().isEmpty());
    }
    database::tutup({});
}

// Without the due-date lists yet, the buttons say their message and open nothing.
TEST_F(Pengingat, TanpaDaftarJatuhTempo)
{
    if (ui::adaJendela(QStringLiteral("Bhutang2")))
        GTEST_SKIP() << "a due-date list is registered in this process";
    Reminder w(d.db(), Sesi{});
    const auto jendela = QApplication::topLevelWidgets().size();
    w.Command1->click();
    EXPECT_EQ(perekam.teks(), QStringList{QStringLiteral("Tidak ada hutang yang harus dibayar hari ini !")});
    EXPECT_EQ(QApplication::topLevelWidgets().size(), jendela);
}

}  // namespace
