/*
 * Drives the online import window against a local test server and a test database, from opening it
 * to the rows an import leaves behind. One fixture fixes the clock, the user, the settings and the
 * server's answers; a derived one adds a customer, raised counters and two receivables for the
 * import itself. A test sets the answers, opens the window, fetches the list, picks an entry and
 * turns the event loop until both follow-up answers are in. Only then does it press import and
 * compare messages and table rows. Answers must be set before the click that requests them, and
 * the message recorder is cleared wherever an exact list of messages is compared later.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include "core/angka.h"
#include "core/database.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ui/pesan.h"
#include "core/pengaturan.h"
#include "integration/windows/SimpleClientMain.h"
#include "integration/windows/daftar.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Isijurnal.h"
#include "integration/windows/model_kasir.h"
#include "tests/integration/server_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/pemulihan_lain.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// The ampersand and the space would split or garble a query string that is not encoded, so
// comparing the received key with this one also checks the encoding.
const QString kKunci = QStringLiteral("kunci&rahasia 7");

// Entry 18 has no user or status, which gives the list an empty cell to show. Its date differs
// from entry 17's, and that matters because receivables are requested by date.
const QByteArray kDaftar = R"({"data":[{"Id":17,"tanggal":"2025-03-01","user":"ana","deskripsi":"Gaji","status":"b",
  "status2":"a","tanggalia":"2025-03-02"},{"Id":18,"tanggal":"2025-03-05","deskripsi":"Sewa"}]})";
// Amounts come both as JSON numbers and as quoted text, and both must count. The debits
// 12345678.91 and 9876543.21 add up to 22222222.12, the single credit, so the entry balances. The
// second line has no user.
const QByteArray kDetail = R"({"data":[{"Id":1,"kode":"K","tanggal":"2025-03-01","nomor":"06.121","deskripsi":"Gaji",
  "debet":12345678.91,"kredit":0,"user":"ana","status":"b"},{"Id":2,"kode":"K","tanggal":"2025-03-01",
  "nomor":"01.111","deskripsi":"Kas","debet":"9876543.21","kredit":"22222222.12","status":"b"}]})";
const QByteArray kPiutang = R"({"data":[{"Id":4,"tanggal":"2025-03-01","kode":"C01","deskripsi":"Toko","nilai":75.5}]})";

class KlienOnline : public ::testing::Test {
protected:
    // The members are built before this body runs, so settings and answers are in place before a
    // test opens a window.
    KlienOnline()
    {
        // Document numbers and booking dates follow this clock: 15 March 2025 gives the 0325 in
        // GL0325010001 and the 2025-03-15 of the imported rows.
        jam::setel(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        sesi.userId = QStringLiteral("01");
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Nilai, QStringLiteral("c1"), QStringLiteral("toko"));
        pengaturan::tulis(d.db(), pengaturan::Bentuk::Nilai, QStringLiteral("c2"), kKunci);
        server.atur("/rest-api/api/ledger", {200, "OK", kDaftar});
        server.atur("/rest-api/api/dledger", {200, "OK", kDetail});
        server.atur("/rest-api/api/arecieve", {200, "OK", kPiutang});
    }
    // The time was set through a free function and not in a member, so it would outlast the
    // fixture; an empty QDateTime takes it back for the tests that follow.
    ~KlienOnline() override { jam::setel({}); }

    // The window takes its time limit and the server's address as arguments, so a test can shorten
    // the wait for a server that stays silent. The caller owns the window, which lives in the test
    // body and is therefore destroyed before the fixture's database and server.
    std::unique_ptr<SimpleClientMain> buka(int batasWaktuMs = 5000)
    {
        return std::make_unique<SimpleClientMain>(d.db(), sesi, nullptr, bukuonline::Batas{batasWaktuMs},
                                                  server.alamat());
    }
    // Lets the answers in until `syarat` holds (or five seconds pass).
    // Waits for what the test expects; the bound only ends a test that would otherwise hang, so
    // it is generous enough for a machine busy with other work.
    static bool tunggu(const std::function<bool()>& syarat)
    {
        // The bound is 60000 ms. Events are handled in turns of up to 20 ms, and the condition is
        // checked before each turn, so a condition that already holds returns without handling any
        // event.
        QDeadlineTimer batas(60000);
        while (!syarat() && !batas.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more after the loop, so an answer handled in the last turn still counts. The
        // condition runs many times and must not change anything.
        return syarat();
    }
    static void klik(SimpleClientMain& w, int baris)
    {
        // Emits the view's signal instead of sending a mouse event, so it needs no screen position
        // and works on a window that was never shown.
        emit w.FlexGrid->clicked(w.modelDaftar()->index(baris, 1));
    }
    // The window with its list and the first entry's answers in.
    std::unique_ptr<SimpleClientMain> denganEntri(int batasWaktuMs = 5000)
    {
        // Fetches the list only; picking an entry stays with the caller, who may change the
        // server's answers first. Since two rows are awaited, a list answer set by a test must
        // hold two entries.
        auto w = buka(batasWaktuMs);
        w->cmdQuery->click();
        EXPECT_TRUE(tunggu([&] { return w->modelDaftar()->rowCount() == 2; }));
        return w;
    }
    int permintaan(const QString& jalur) const
    {
        // Counts requests whose path matches exactly; the query part is recorded separately and
        // plays no role here.
        return static_cast<int>(std::count_if(server.tercatat().begin(), server.tercatat().end(),
                                              [&](const PermintaanTercatat& p) { return p.jalur == jalur; }));
    }
    PermintaanTercatat tercatat(const QString& jalur) const
    {
        // Gives the first request recorded for the path. With none it gives an empty record, so
        // the caller's comparison fails with a readable message.
        for (const PermintaanTercatat& p : server.tercatat())
            if (p.jalur == jalur)
                return p;
        return {};
    }
    static void jeda(int ms)
    {
        // Unlike the conditional wait, this runs its full time while events are handled: the way
        // to show that something late changes nothing.
        QDeadlineTimer batas(ms);
        while (!batas.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QStringList isiBuku() const
    {
        // One text of journal count, journal line count and the user's GL counter. "0 0 0" is an
        // untouched book; one import of two lines with the counter at 41 gives "1 2 42".
        return baris(d.db(), "SELECT (SELECT COUNT(*) FROM hjurnal) || ' ' || (SELECT COUNT(*) FROM djurnal) || ' ' "
                             "|| (SELECT GL FROM hitung WHERE user_id = '01')");
    }

    Sesi sesi;
    DatabaseUji d;
    ServerUji server;
    ui::PerekamPesan perekam;  // every message the window gives
};

TEST_F(KlienOnline, OpensWithTheNextNumberAndTheCompanysService)
{
    auto w = buka();
    EXPECT_EQ(w->windowTitle(), "Impot Jurnal Quovexa");
    // Month 03, year 25, user 01, then the counter plus one in four digits: a counter of 0 gives
    // 0001, and the import tests' 41 gives 0042.
    EXPECT_EQ(w->txtnomor->text(), "GL0325010001");
    // Showing the next number does not take it: the counter is still 0, so another save may use
    // that number first.
    EXPECT_EQ(isiBuku(), QStringList{"0 0 0"});
    EXPECT_EQ(w->Text19->text(), "toko");
    // displayText is what the field draws, with the echo mode applied, while text() would return
    // the key itself.
    EXPECT_NE(w->Text2->displayText(), kKunci);
    EXPECT_EQ(w->Text7->text(), "15/03/2025");
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command2->isEnabled());
    // The window is not shown here, so isVisible would be false for all its children. isHidden
    // tells whether the panel itself was hidden.
    EXPECT_TRUE(w->Frame1->isHidden());
    w->Command3->click();
    EXPECT_FALSE(w->Frame1->isHidden());
}

TEST_F(KlienOnline, ListOnceThenAnEntrysLinesAndReceivables)
{
    auto w = denganEntri();
    EXPECT_EQ(permintaan("/rest-api/api/ledger"), 1);
    EXPECT_EQ(server.tercatat()[0].query.value("QVX-KEY"), kKunci);
    EXPECT_EQ(server.tercatat()[0].query.value("dbname"), "toko");
    EXPECT_FALSE(w->cmdQuery->isEnabled());
    // QAbstractButton::click does nothing on a disabled button, so the request count stays at one.
    w->cmdQuery->click();
    EXPECT_EQ(permintaan("/rest-api/api/ledger"), 1);
    EXPECT_EQ(w->modelDaftar()->teks(1, 3), "");  // no user
    EXPECT_EQ(w->modelDaftar()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "User ");

    klik(*w, 0);
    // Checked before any event is handled, so the wait cursor has to be set within the click
    // itself and not when an answer arrives.
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    // Holds only once the lines and the receivables have both been accepted; a refusal of either
    // one keeps it false.
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(w->txtket->text(), "Gaji QVX 2025-03-01");
    EXPECT_EQ(tercatat("/rest-api/api/dledger").query.value("id"), "17");
    // Both requests use the parameter "id", but with different meanings: the lines are asked for
    // by the entry's Id, the receivables by its date.
    EXPECT_EQ(tercatat("/rest-api/api/arecieve").query.value("id"), "2025-03-01");

    QStringList judul;
    // Starts at 1 because column 0 is a hidden column without a place in the expected headings.
    for (int k = 1; k < w->modelDetail()->columnCount(); ++k)
        judul << w->modelDetail()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(judul, (QStringList{"Id", "Kode", "Tanggal ", "Nomor", "Deskripsi", "Debet", "Kredit", "User", "Status"}));
    EXPECT_TRUE(w->FlexGrid1->isColumnHidden(0));
    EXPECT_EQ(w->Text4->text(), "22,222,222.12");
    EXPECT_EQ(w->Text5->text(), "22,222,222.12");
    EXPECT_EQ(w->modelDetail()->teks(1, 8), "");
    // The service sent just "Toko"; the prefix is added on this side and is booked with the
    // receivable later.
    EXPECT_EQ(w->modelPiutang()->teks(0, 4), "AR- Toko");
    EXPECT_EQ(w->Text6->text(), "75.50");
    // The text view keeps the lines, not their CR LF ends.
    EXPECT_EQ(w->txtJSON1->toPlainText(),
              bukuonline::teksJson(QString::fromUtf8(kDetail)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(w->Text1->isReadOnly());
    EXPECT_TRUE(w->Command2->isEnabled());
}

TEST_F(KlienOnline, BadAnswersEmptyTheirGrid)
{
    struct Kasus {
        const char* nama;
        JawabanServer jawaban;
        QString teks;
    };
    // The texts are beginnings only, since some reasons go on with details of the fault. The cases
    // cover HTTP status, unreadable JSON, the wrong shape, a wrong amount, silence, a dropped
    // connection and a redirect.
    const QVector<Kasus> kasus = {
        {"404", {404, "Not Found", "{}"}, "Status 404 Not Found"},
        {"500", {500, "Internal Server Error", "x"}, "Status 500 Internal Server Error"},
        {"html", {200, "OK", "<html>"}, "Jawaban tidak dapat dibaca: "},
        {"no data", {200, "OK", R"({"rows":[]})"}, "Jawaban tidak sesuai: "},
        {"text amount", {200, "OK", R"({"data":[{"debet":"abc","kredit":0}]})"}, "Jawaban tidak sesuai: "},
        {"no answer", {.diam = true}, "Layanan Quovexa tidak menjawab"},
        {"dropped", {.putus = true}, "Tidak dapat terhubung ke layanan Quovexa"},
        // Plain http to 0.0.0.0 is no loopback address: refused before a connection is tried,
        // which would stay on this machine.
        {"redirect to another machine",
         {.status = 302, .alasan = "Found", .lokasi = "http://0.0.0.0:9/rest-api/api/dledger?id=17"},
         "Alamat layanan Quovexa harus https"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Each case first loads a good answer, so that the bad one has rows, totals and readiness
        // to take away.
        server.atur("/rest-api/api/dledger", {200, "OK", kDetail});
        // 400 ms keeps the case of the silent server short, while the other answers come well
        // within it.
        auto w = denganEntri(400);
        klik(*w, 0);
        ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
        EXPECT_TRUE(perekam.semua().isEmpty());
        server.atur("/rest-api/api/dledger", k.jawaban);
        klik(*w, 0);
        // The good answer's text begins with a brace and the reason that replaces it does not, so
        // this waits for the second answer and not for leftovers of the first.
        ASSERT_TRUE(tunggu([&] { return !w->txtJSON1->toPlainText().startsWith('{'); }));
        EXPECT_TRUE(w->txtJSON1->toPlainText().startsWith(k.teks)) << w->txtJSON1->toPlainText().toStdString();
        // Told where the user sees it, not only in the hidden panel.
        ASSERT_EQ(perekam.semua().size(), 1);
        EXPECT_TRUE(perekam.terakhir().startsWith("Detail Jurnal tidak dapat diambil dari layanan Quovexa:\n" + k.teks))
            << perekam.terakhir().toStdString();
        EXPECT_EQ(perekam.semua().first().ikon, ui::Ikon::Peringatan);
        // The recorder is shared by all cases; without clearing it, the next case's check that the
        // good answer gave no message would fail.
        perekam.bersihkan();
        EXPECT_EQ(w->modelDetail()->rowCount(), 0);
        EXPECT_EQ(w->Text4->text(), "0.00");
        EXPECT_FALSE(w->siapImpor());
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
        // A fetch, good or bad, writes nothing to the book; only the import does.
        EXPECT_EQ(isiBuku(), QStringList{"0 0 0"});
    }
}

TEST_F(KlienOnline, ALateAnswerOfAnEarlierChoiceChangesNothing)
{
    auto w = denganEntri();
    // The last value holds this answer back for 400 ms, so the answer to the second choice can
    // overtake it.
    server.atur("/rest-api/api/dledger", {200, "OK", kDetail, 400});
    klik(*w, 0);
    server.atur("/rest-api/api/dledger",
                {200, "OK", R"({"data":[{"Id":9,"nomor":"01.112","debet":5,"kredit":0}]})"});
    klik(*w, 1);
    // The description follows the choice at once, before the new lines have arrived.
    EXPECT_EQ(w->txtket->text(), "Sewa QVX 2025-03-05");
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    // Both requests must have reached the server; otherwise no earlier choice would be left whose
    // answer could come late.
    ASSERT_TRUE(tunggu([&] { return permintaan("/rest-api/api/dledger") == 2; }));
    // Let the first choice's delayed answer arrive too.
    jeda(800);
    // The wait of 800 ms is twice the delay. A late answer let in would show two rows and
    // 22,222,222.12 in place of one row and 5.00.
    EXPECT_EQ(w->modelDetail()->rowCount(), 1);
    EXPECT_EQ(w->modelDetail()->teks(0, 1), "9");
    EXPECT_EQ(w->Text4->text(), "5.00");
}

TEST_F(KlienOnline, TheKeyIsNeverShownAndAnEmptyAddressSendsNothing)
{
    auto w = denganEntri();
    klik(*w, 0);
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    // Opens the hidden panel first, so the fields are searched in the state where the user can see
    // them.
    w->Command3->click();
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->displayText().contains(kKunci)) << e->objectName().toStdString();
    // Searches for one plain word of the key: it stays the same under percent-encoding, so a
    // request address shown with the encoded key would be caught as well.
    for (const QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
        EXPECT_FALSE(e->toPlainText().contains(QStringLiteral("rahasia"))) << e->objectName().toStdString();
    for (const QLabel* l : w->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(QStringLiteral("rahasia")));

    const int sebelum = static_cast<int>(server.tercatat().size());
    // An address of one space counts as not set, just like an empty one.
    SimpleClientMain tanpaAlamat(d.db(), sesi, nullptr, bukuonline::Batas{5000}, QStringLiteral(" "));
    tanpaAlamat.cmdQuery->click();
    EXPECT_EQ(tanpaAlamat.txtJSON->toPlainText(), "Alamat layanan Quovexa belum diatur (alamat_buku_online).");
    // The whole list is compared, so this also shows that the good answers earlier in the test
    // gave no message.
    EXPECT_EQ(perekam.teks(), QStringList{"Pilih Jurnal tidak dapat diambil dari layanan Quovexa:\n"
                                          "Alamat layanan Quovexa belum diatur (alamat_buku_online)."});
    // A request started by the click would go out only when events are handled, so the count is
    // compared after a turn of the loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.tercatat().size(), sebelum);
}

// A trickling server or an answer past the size limit: the window tells why, stops waiting and
// offers the list again.
TEST_F(KlienOnline, ASlowOrHugeAnswerIsToldAndTheWindowGoesOn)
{
    struct Kasus {
        JawabanServer jawaban;
        bukuonline::Batas batas;
        QString pesan;
    };
    // Pieces 20 ms apart never leave a gap of 200 ms, so the time limit has to cover the whole
    // answer. The second case has ample time but allows 100 bytes, fewer than the answer holds.
    for (const Kasus& k : {Kasus{{.tetesMs = 20}, {200, 1000}, "Layanan Quovexa tidak menjawab"},
                           Kasus{{200, "OK", kDetail}, {5000, 100}, "Jawaban layanan Quovexa terlalu besar"}}) {
        server.atur("/rest-api/api/ledger", k.jawaban);
        SimpleClientMain w(d.db(), sesi, nullptr, k.batas, server.alamat());
        w.cmdQuery->click();
        // The button is given back only after a failure; a list that arrived keeps it disabled.
        // The click must disable it at once, or this wait would end at its first check.
        EXPECT_TRUE(tunggu([&] { return w.cmdQuery->isEnabled(); })) << k.pesan.toStdString();
        EXPECT_EQ(w.txtJSON->toPlainText(), k.pesan);
        EXPECT_EQ(perekam.terakhir(), "Pilih Jurnal tidak dapat diambil dari layanan Quovexa:\n" + k.pesan);
        EXPECT_EQ(w.modelDaftar()->rowCount(), 0);
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(KlienOnline, TenThousandLinesInOneReset)
{
    QByteArray isi = "{\"data\":[";
    // The comma goes before each line but the first, which keeps the array valid JSON. 10000 lines
    // of 1.5 make the expected total of 15,000.00.
    for (int i = 0; i < 10000; ++i)
        isi += (i ? "," : "") + QByteArray("{\"Id\":") + QByteArray::number(i) + ",\"debet\":1.5,\"kredit\":0}";
    isi += "]}";
    server.atur("/rest-api/api/dledger", {200, "OK", isi});
    auto w = denganEntri();
    // Attached after the list is in and before the choice, so it counts only the resets of this
    // one choice. Filling the grid row by row would not give the expected two.
    QSignalSpy reset(w->modelDetail(), &QAbstractItemModel::modelReset);
    klik(*w, 0);
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    EXPECT_EQ(w->modelDetail()->rowCount(), 10000);
    EXPECT_EQ(w->Text4->text(), "15,000.00");
    EXPECT_EQ(reset.count(), 2);  // emptied at the choice, filled by the answer
}

}  // namespace

namespace {

// The import of the chosen entry.
class ImporOnline : public KlienOnline {
protected:
    ImporOnline()
    {
        // The base fixture has already run, so this adds to its database. The counters are raised
        // from 0 so that the numbers taken, GL 0042 and RN 0007 onwards, show that counting goes
        // on from the stored values.
        d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi) VALUES "
                                  "('C01', 'Toko Satu', '01.121', 'Piutang');"
                                  "UPDATE hitung SET GL = 41, RN = 6 WHERE user_id = '01'"));
        // Replaces the base fixture's answer. The second row's code is in lower case and must
        // still find customer C01, and its amount is text with three decimals that is booked as
        // 1234.57.
        server.atur("/rest-api/api/arecieve",
                    {200, "OK", R"({"data":[{"Id":1,"kode":"C01","deskripsi":"Toko","nilai":75.5},
                                            {"Id":2,"kode":"c01","deskripsi":"Toko 2","nilai":"1234.567"}]})"});
    }
    // The window with the first entry's answers in, shown.
    std::unique_ptr<SimpleClientMain> siap()
    {
        auto w = denganEntri();
        klik(*w, 0);
        EXPECT_TRUE(tunggu([&] { return w->siapImpor(); }));
        // A successful import closes the window and a refusal leaves it open; isVisible can tell
        // these apart only if the window was shown before.
        w->show();
        return w;
    }
    QStringList semuaBaris() const
    {
        // A snapshot for comparing before and after a refused import. It covers whole rows, with
        // the counters and the save lock too, so a number used up or a lock left behind shows as a
        // difference.
        QStringList hasil = isiBuku();
        // A table name cannot be bound as a parameter, so the names from this fixed list are put
        // into the text. Ordering by rowid makes two snapshots comparable.
        for (const char* t : {"hjurnal", "djurnal", "piutang", "dtrpiutang", "pelanggan", "coa", "hitung", "status"})
            hasil += baris(d.db(), QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t)));
        return hasil;
    }
};

TEST_F(ImporOnline, TheEntryBecomesAJournalWithItsReceivables)
{
    auto w = siap();
    EXPECT_EQ(w->txtnomor->text(), "GL0325010042");
    EXPECT_EQ(w->modelPiutang()->teks(1, 5), "1,234.57");
    // The same user saves a journal by hand meanwhile: the import takes the next number.
    {
        // Takes GL0325010042, the number the window still shows. The save is finished and its
        // object gone before the import is pressed, so the two saves follow each other.
        Simpanan s(d.db(), QStringLiteral("01"));
        ledger::simpanJurnalBaru(s, QStringLiteral("GL0325010042"), QDate(2025, 3, 15), "x", "x",
                                 {{"01.111", "Kas", 1, 0}, {"03.111", "Modal", 0, 1}});
        s.selesai();
    }
    EXPECT_TRUE(w->Command2->isEnabled());
    w->txtref->setText(QStringLiteral("REF-9"));
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Import Success !"});
    EXPECT_FALSE(w->isVisible());
    // The journal carries the day of the import, while the entry's own date survives in the
    // description. The amount is the total of one side, not of both.
    EXPECT_EQ(baris(d.db(), "SELECT nomor, tanggal, no_ref, keterangan, kode, Status, jumlah FROM hjurnal "
                            "WHERE no_ref = 'REF-9'"),
              QStringList{"GL0325010043|2025-03-15|REF-9|Gaji QVX 2025-03-01|um|e|22222222.12"});
    EXPECT_EQ(baris(d.db(), "SELECT perkiraan, debet, kredit, valid FROM djurnal WHERE nomor = 'GL0325010043' "
                            "ORDER BY ID"),
              (QStringList{"06.121|12345678.91|0|Belum", "01.111|9876543.21|22222222.12|Belum"}));
    // The numbers go on from the counter 6, so 7 and 8 are used. The name comes from the customer
    // record, the text from the service, and the due date equals the booking date.
    EXPECT_EQ(baris(d.db(), "SELECT nomor, kode_pelanggan, nama_pelanggan, no_ref, keterangan, debet, kredit, sisa, "
                            "tanggal, jatuh_tempo, status FROM piutang ORDER BY rowid"),
              (QStringList{"RN0325010007|C01|Toko Satu|import-qvx|AR- Toko|75.5|0|75.5|2025-03-15|2025-03-15|b",
                           "RN0325010008|C01|Toko Satu|import-qvx|AR- Toko 2|1234.57|0|1234.57|2025-03-15|2025-03-15|b"}));
    EXPECT_EQ(baris(d.db(), "SELECT nomor, kode_pelanggan, no_ref, debet, tanggal, tgl_tagih FROM dtrpiutang "
                            "ORDER BY rowid"),
              (QStringList{"RN0325010007|C01|import-qvx|75.5|2025-03-15|2025-03-15",
                           "RN0325010008|C01|import-qvx|1234.57|2025-03-15|2025-03-15"}));
    EXPECT_EQ(baris(d.db(), "SELECT Status FROM pelanggan WHERE kode = 'C01'"), QStringList{"p"});
    EXPECT_EQ(w->txtnomorp->text(), "RN0325010008");
    // GL went from 41 to 43 through the manual journal and the import, RN from 6 to 8 through the
    // two receivables.
    EXPECT_EQ(baris(d.db(), "SELECT GL || ' ' || RN FROM hitung WHERE user_id = '01'"), QStringList{"43 8"});
    // 'y' means that saving is free again; the lock test sets 'n' to imitate another user's save.
    EXPECT_EQ(baris(d.db(), "SELECT Status FROM status WHERE transaksi = 'simpan'"), QStringList{"y"});
}

TEST_F(ImporOnline, RefusalsAndFailuresKeepNothing)
{
    struct Kasus {
        const char* nama;
        QByteArray detail, piutang;
        QString pesan;
    };
    // A balanced entry on two accounts of the chart, so in the cases that use it the refusal can
    // come only from the receivables.
    const QByteArray baik = R"({"data":[{"nomor":"01.111","debet":100,"kredit":0},{"nomor":"04.111","debet":0,"kredit":100}]})";
    // These answers all pass the fetch and are refused only at the import. In the unknown customer
    // case the first receivable is valid, so booking row by row without undoing would leave
    // traces. The unbalanced case differs by 0.01. In the last one each amount passes alone, but a
    // side adds up to 1999999999998.
    const QVector<Kasus> kasus = {
        {"unknown customer", baik, R"({"data":[{"Id":1,"kode":"C01","nilai":5},{"Id":2,"kode":"C09","nilai":6}]})",
         "Import gagal!!! Masih ada perkiraan dan atau kode pelanggan yang belum di setup !\n"
         "Pelanggan dengan kode : C09 tidak ditemukan!"},
        {"account not in the chart",
         R"({"data":[{"nomor":"09.999","debet":100,"kredit":0},{"nomor":"04.111","debet":0,"kredit":100}]})",
         R"({"data":[]})",
         "Import gagal!!! Masih ada perkiraan dan atau kode pelanggan yang belum di setup !\n"
         "Nomor perkiraan \"09.999\" tidak ada di daftar perkiraan !"},
        {"negative receivable", baik, R"({"data":[{"Id":1,"kode":"C01","nilai":-50000}]})",
         "Nilai piutang pelanggan C01 harus lebih dari 0 !\n\"nilai\" piutang data ke-1 (pelanggan C01) entri Quovexa "
         "ID 17\nData dari layanan Quovexa: perbaiki di layanan Quovexa, lalu ambil datanya lagi."},
        {"receivable without Id", baik, R"({"data":[{"kode":"C01","nilai":5}]})",
         "Piutang data ke-1 (pelanggan C01) entri Quovexa ID 17 tidak mempunyai ID: tanpa ID, data yang sudah diimpor "
         "tidak dapat dikenali dan akan dibukukan dua kali.\nData dari layanan Quovexa: perbaiki di layanan Quovexa, "
         "lalu ambil datanya lagi."},
        {"heading accounts",
         R"({"data":[{"nomor":"01.110","debet":7000,"kredit":0},{"nomor":"04.100","debet":0,"kredit":7000}]})",
         R"({"data":[]})",
         "Perkiraan 01.110 KAS DAN BANK adalah perkiraan induk: jurnal hanya dapat diisi pada perkiraan detail !"},
        {"unbalanced",
         R"({"data":[{"nomor":"01.111","debet":100,"kredit":0},{"nomor":"04.111","debet":0,"kredit":99.99}]})",
         R"({"data":[]})", "Jumlah debet dan kredit harus sama !"},
        // Not a setup problem: told without the setup line.
        {"total above the ceiling",
         R"({"data":[{"nomor":"01.111","debet":999999999999,"kredit":0},{"nomor":"01.111","debet":999999999999,"kredit":0},
                     {"nomor":"04.111","debet":0,"kredit":999999999999},{"nomor":"04.111","debet":0,"kredit":999999999999}]})",
         R"({"data":[]})", angka::pesanTerlaluBesar()},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        server.atur("/rest-api/api/dledger", {200, "OK", k.detail});
        server.atur("/rest-api/api/arecieve", {200, "OK", k.piutang});
        auto w = siap();
        // Taken once the window is ready, so the comparison covers exactly what the press does.
        const QStringList sebelum = semuaBaris();
        perekam.bersihkan();
        w->Command2->click();
        EXPECT_EQ(perekam.teks(), QStringList{k.pesan});
        EXPECT_EQ(semuaBaris(), sebelum);
        EXPECT_TRUE(w->isVisible());
        // The button stays usable, so the user can try again after correcting the cause.
        EXPECT_TRUE(w->Command2->isEnabled());
    }
    // The customer added, one press imports once.
    d.jalankan(QStringLiteral("INSERT INTO pelanggan (kode, nama) VALUES ('C09', 'Baru')"));
    server.atur("/rest-api/api/dledger", {200, "OK", baik});
    server.atur("/rest-api/api/arecieve",
                {200, "OK", R"({"data":[{"Id":1,"kode":"C01","nilai":5},{"Id":2,"kode":"C09","nilai":6}]})"});
    auto w = siap();
    perekam.bersihkan();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Import Success !"});
    // One journal after seven refusals and one success: none of the refused tries left anything
    // behind.
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*) FROM hjurnal"), QStringList{"1"});
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*) FROM piutang"), QStringList{"2"});
}

// An amount no book can hold never reaches the grid: the answer is refused with its reason and
// the import is not offered. The typed texts take no more than their columns.
TEST_F(ImporOnline, ImpossibleAmountsAreNotOfferedAndTypedTextsFitTheirColumns)
{
    // "inf" converts to a floating-point value, so checking only that the text converts would let
    // it through. It is refused as too large, whereas "nan" is told as no number.
    server.atur("/rest-api/api/arecieve", {200, "OK", R"({"data":[{"kode":"C01","nilai":"inf"}]})"});
    auto w = denganEntri();
    klik(*w, 0);
    EXPECT_TRUE(tunggu([&] { return w->txtJSON2->toPlainText().startsWith("Nilai terlalu besar !"); }))
        << w->txtJSON2->toPlainText().toStdString();
    // The two answers arrive in no fixed order, so the lines get a wait of their own. They are
    // shown even though the receivables were refused, yet the import stays closed.
    EXPECT_TRUE(tunggu([&] { return w->modelDetail()->rowCount() > 0; }));
    EXPECT_EQ(w->modelPiutang()->rowCount(), 0);
    EXPECT_TRUE(perekam.terakhir().startsWith("Piutang tidak dapat diambil dari layanan Quovexa:\nNilai terlalu besar !"))
        << perekam.terakhir().toStdString();
    EXPECT_FALSE(w->siapImpor());
    EXPECT_FALSE(w->Command2->isEnabled());
    // The limits are the ledger's own constants, so the fields and the save agree on what fits.
    EXPECT_EQ(w->txtket->maxLength(), ledger::panjangKeterangan);
    EXPECT_EQ(w->txtref->maxLength(), ledger::panjangNoRef);
}

// The service hands the receivables of a date to every entry of that date: the second entry's
// journal is booked, the receivables already imported are left out and named. "nan" is told as no
// number, and what the service sends is stored without control characters.
TEST_F(ImporOnline, TwoEntriesOfADateBookTheirReceivablesOnce)
{
    // The raw string leaves the escapes to the JSON parser: a direction override, a NUL and a
    // bell. All three are gone from the description, leaving "Sewa bulan".
    server.atur("/rest-api/api/ledger",
                {200, "OK", R"({"data":[{"Id":17,"tanggal":"2025-03-01","deskripsi":"Gaji"},
                                        {"Id":18,"tanggal":"2025-03-01","deskripsi":"Sewa\u202e\u0000\u0007 bulan"}]})"});
    auto w = siap();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Import Success !"});
    ASSERT_EQ(baris(d.db(), "SELECT COUNT(*) FROM piutang"), QStringList{"2"});

    // A new window fetches the list afresh; the previous one is destroyed by this assignment,
    // after the new one is ready.
    w = denganEntri();
    klik(*w, 1);
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    w->show();
    EXPECT_EQ(w->txtket->text(), "Sewa bulan QVX 2025-03-01");
    perekam.bersihkan();
    w->Command2->click();
    // Still a success, as the journal itself is new. Each receivable left out is named with its
    // Id, the code as the service wrote it, and the number it was booked under the first time.
    EXPECT_EQ(perekam.teks(),
              QStringList{"Import Success !\n\nPiutang berikut sudah pernah diimpor dan tidak dibukukan lagi:\n"
                          "ID 1: C01 75.50 (RN0325010007)\nID 2: c01 1,234.57 (RN0325010008)"});
    EXPECT_EQ(baris(d.db(), "SELECT keterangan FROM hjurnal ORDER BY rowid"),
              (QStringList{"Gaji QVX 2025-03-01", "Sewa bulan QVX 2025-03-01"}));
    // 75.50 and 1234.57 make 1310.07, so the second import added neither rows nor amounts.
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*), ROUND(SUM(sisa), 2) FROM piutang"), QStringList{"2|1310.07"});
    // This table links the service's Id to the number booked here; a repeated receivable can be
    // recognised and named by it.
    EXPECT_EQ(baris(d.db(), "SELECT id, nomor FROM impor_qvx_piutang ORDER BY id"),
              (QStringList{"1|RN0325010007", "2|RN0325010008"}));

    // "nan" is no number, not a number too large.
    server.atur("/rest-api/api/arecieve", {200, "OK", R"({"data":[{"kode":"C01","nilai":"nan"}]})"});
    w = denganEntri();
    perekam.bersihkan();
    klik(*w, 0);
    // A refused answer never makes the window ready to import, so the message is what is awaited.
    ASSERT_TRUE(tunggu([&] { return perekam.semua().size() == 1; }));
    EXPECT_EQ(perekam.terakhir(), "Piutang tidak dapat diambil dari layanan Quovexa:\n"
                                  "Jawaban tidak sesuai: \"nilai\" data ke-1 bukan angka");
}

// The receivables come by the entry's date: an `Id` booked from one date's answer that comes
// again in another date's is not the same receivable, and skipping it would book the entry's
// journal without it. The entry is refused whole, naming it, and nothing is booked.
TEST_F(ImporOnline, AReceivableIdOfAnotherDatesAnswerRefusesTheEntry)
{
    auto w = siap();
    w->Command2->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Import Success !"});

    w = denganEntri();
    klik(*w, 1);  // entry 18 of 2025-03-05, the same receivables answer
    ASSERT_TRUE(tunggu([&] { return w->siapImpor(); }));
    w->show();
    // Holds the first import's rows, so the comparison shows both that nothing was added and that
    // nothing booked earlier was changed.
    const QStringList sebelum = semuaBaris();
    perekam.bersihkan();
    w->Command2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith(
        "Piutang ID 1: C01 75.50 entri Quovexa ID 18 sudah diimpor sebagai RN0325010007 dari data piutang tanggal "
        "2025-03-01, bukan 2025-03-05"))
        << perekam.terakhir().toStdString();
    EXPECT_TRUE(perekam.terakhir().contains("Data tidak disimpan."));
    EXPECT_EQ(semuaBaris(), sebelum);
    EXPECT_TRUE(w->isVisible());
}

// An entry the service lists without an `Id`: nothing would tell a second import of it, so every
// try is refused, naming it, and nothing is booked.
TEST_F(ImporOnline, AnEntryWithoutAnIdIsNotBooked)
{
    // Only the first entry lacks the Id. It still has a date, so its receivables can be fetched
    // and the window gets as far as offering the import.
    server.atur("/rest-api/api/ledger", {200, "OK", R"({"data":[{"tanggal":"2025-03-01","deskripsi":"tanpa Id"},
                                                   {"Id":18,"tanggal":"2025-03-05","deskripsi":"Sewa"}]})"});
    // The second round shows that a refused try leaves nothing that would make the next one pass.
    for (int coba = 1; coba <= 2; ++coba) {
        SCOPED_TRACE(coba);
        auto w = siap();
        EXPECT_EQ(w->Text1->text(), "");
        const QStringList sebelum = semuaBaris();
        perekam.bersihkan();
        w->Command2->click();
        // Without an Id the message has only the description to name the entry by.
        EXPECT_EQ(perekam.teks(),
                  QStringList{"Entri Quovexa \"tanpa Id QVX 2025-03-01\" tidak mempunyai ID: tanpa ID, data yang sudah "
                              "diimpor tidak dapat dikenali dan akan dibukukan dua kali.\nData dari layanan Quovexa: "
                              "perbaiki di layanan Quovexa, lalu ambil datanya lagi."});
        EXPECT_EQ(semuaBaris(), sebelum);
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*) FROM hjurnal"), QStringList{"0"});
}

// A colleague's restore of the file running at the click: the import waits for it in the box
// naming it, the window answering, then books the entry once.
TEST_F(ImporOnline, ARestoreIsWaitedForInABoxThenTheEntryLands)
{
    auto w = siap();
    // The program's busy wait, short here.
    sql::jalankan(d.db(), QStringLiteral("PRAGMA busy_timeout = 50"));
    perekam.bersihkan();
    // The click is handed over as a function so that it happens while the restore holds the file.
    // What comes back is the text of the waiting box, checked separately from the recorded
    // messages.
    const QString kotak = klikSaatPemulihan(d.path(), [&] { w->Command2->click(); });
    EXPECT_TRUE(kotak.startsWith(QStringLiteral("Menunggu pemulihan file database"))) << kotak.toStdString();
    EXPECT_EQ(perekam.teks(), QStringList{"Import Success !"});
    EXPECT_FALSE(w->isVisible());
    // One journal, two lines and the counter moved from 41 to 42: the wait did not lead to a
    // second booking or a skipped number.
    EXPECT_EQ(isiBuku(), QStringList{"1 2 42"});
    EXPECT_EQ(baris(d.db(), "SELECT COUNT(*) FROM piutang"), QStringList{"2"});
}

TEST_F(ImporOnline, ALockTakenWritesNothing)
{
    auto w = siap();
    // Sets the lock by hand once the window is ready, so it is the press that meets it and not the
    // opening.
    sql::jalankan(d.db(), QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"));
    const QStringList sebelum = semuaBaris();
    perekam.bersihkan();
    w->Command2->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_TRUE(perekam.terakhir().startsWith("User lain sedang melakukan penyimpanan."));
    EXPECT_EQ(perekam.terakhir().split('\n').size(), 4);
    EXPECT_EQ(semuaBaris(), sebelum);
    EXPECT_FALSE(w->Command1->isEnabled());
    // The lock belongs to someone else's save and will pass, so the import remains on offer.
    EXPECT_TRUE(w->Command2->isEnabled());
}

// "Import QVX" of the journal register opens the client window, as the program registers it.
TEST(JurnalImporQvx, AClickOpensTheClient)
{
    // Has no fixture, so the clock is not fixed here; that is why only the first two letters of
    // the number are compared further down.
    DatabaseUji d;
    d.jalankan(QStringLiteral("INSERT INTO tambahan (aplikasi, Status) VALUES ('qvx', 'y')"));
    ASSERT_FALSE(database::bukaFile(d.path()));
    // The windows must be registered before the click, because the register opens the client
    // through that registration.
    daftarJendelaIntegration();
    Sesi sesi;
    sesi.userId = QStringLiteral("01");
    {
        // The inner block ends the register's life before the database is closed below.
        Hjurnal h(d.db(), sesi);
        h.show();
        ASSERT_TRUE(h.Command4->isVisible());
        ASSERT_TRUE(h.Command4->isEnabled());
        h.Command4->click();
        SimpleClientMain* klien = nullptr;
        // The click hands back no pointer, so the client is looked for among the top-level
        // windows, and only a visible one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* k = qobject_cast<SimpleClientMain*>(w); k && k->isVisible())
                klien = k;
        ASSERT_TRUE(klien);
        EXPECT_EQ(klien->windowTitle(), QStringLiteral("Impot Jurnal Quovexa"));
        EXPECT_EQ(klien->txtnomor->text().left(2), QStringLiteral("GL"));
        // The test takes over the window it found and deletes it while the register and the
        // database connection still exist.
        delete klien;
    }
    // Closed last, after both windows are gone, so no window is left with a closed connection.
    database::tutup({});
}

}  // namespace
