// "Reset": the window that gives the save lock back, and its record of who did it and why.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "shell/windows/multiuser.h"
#include "tests/support/database_uji.h"

using namespace selvantar;

namespace {

// The clock is held at a fixed time so the test can compare the logged reset time exactly;
// TearDown clears it, or later tests in the same process would inherit it.
class JendelaReset : public ::testing::Test {
protected:
    void SetUp() override { jam::setel(QDateTime(QDate(2026, 3, 5), QTime(9, 30))); }
    void TearDown() override { jam::setel({}); }

    uji::DatabaseUji d;
};

}  // namespace

TEST_F(JendelaReset, ResetMembebaskanSemuaBarisDanMencatat)
{
    // The extra row 'lain' makes a reset that frees only one row fail the count below.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'n'; INSERT INTO status VALUES ('lain', 'n')"));
    const Sesi sesi{QStringLiteral("admin"), QStringLiteral("01")};
    multiuser jendela(d.db(), sesi);
    EXPECT_TRUE(jendela.Command1->isEnabled());
    // isHidden() reads the frame's own hide state; isVisible() would also depend on the window,
    // which the test never shows.
    EXPECT_TRUE(jendela.Frame2->isHidden());
    jendela.Command3->click();
    EXPECT_FALSE(jendela.Frame2->isHidden());
    jendela.Command2->click();
    EXPECT_TRUE(jendela.Frame2->isHidden());
    // No reason was typed, so this "-" is what reaches alasan in the log.
    EXPECT_EQ(jendela.Text1->text(), QStringLiteral("-"));
    jendela.Command1->click();

    EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM status WHERE Status <> 'y'"))->toInt(), 0);
    QSqlQuery q = sql::jalankan(d.db(), QStringLiteral("SELECT tanggal, oleh, alasan, modul FROM reset_log"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-03-05 09:30:00"));
    // The session's "admin" is logged in capitals.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("-"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("ACC"));
    // One reset logs one row, however many status rows it freed.
    EXPECT_FALSE(q.next());
}

TEST_F(JendelaReset, JendelaResetSaatKunciBebas)
{
    // No status row is set to 'n' here, so the buttons must start disabled.
    multiuser jendela(d.db(), Sesi{});
    EXPECT_FALSE(jendela.Command1->isEnabled());
    EXPECT_FALSE(jendela.Command3->isEnabled());
}
