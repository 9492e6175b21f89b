// Both readers against damaged answers: every cut and every one-character deletion of a real
// answer either reads or fails with the reader's own error, in bounded time, and deep nesting is
// refused instead of running the stack out.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <functional>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "integration/jnode.h"
#include "integration/json.h"

using namespace selvantar;

namespace {

// An answer of the journal-lines request, laid out as the service sends it, with the forms the
// readers must cope with: escapes, a long number, null, nesting, line breaks and tabs.
const QString contohJawaban = QStringLiteral(
    "{\r\n"
    "\t\"status\": true,\r\n"
    "\t\"pesan\": \"OK \\\"lengkap\\\"\\n\\u00e9\",\r\n"
    "\t\"data\": [\r\n"
    "\t\t{\"Id\": 12, \"kode\": \"JU-0012\", \"tanggal\": \"2026-03-05\", \"nomor\": \"1101.001\",\r\n"
    "\t\t \"deskripsi\": \"Penjualan tunai\", \"debet\": 1500000.5, \"kredit\": 0, \"user\": null, \"status\": \"1\"},\r\n"
    "\t\t{\"Id\": 13, \"kode\": \"JU-0012\", \"tanggal\": \"2026-03-05\", \"nomor\": \"4101.001\",\r\n"
    "\t\t \"deskripsi\": \"Pendapatan \\/ toko\", \"debet\": -0.25, \"kredit\": 1234567890123456789, \"user\": \"budi\", \"status\": \"1\"}\r\n"
    "\t],\r\n"
    "\t\"halaman\": {\"ke\": 1, \"dari\": [1, 2e3, false]}\r\n"
    "}\r\n");

enum class Hasil { Terbaca, GalatnyaSendiri, GalatLain };

Hasil coba(const std::function<void()>& baca)
{
    try {
        baca();
        return Hasil::Terbaca;
    } catch (const GalatJson& g) {
        return g.nomor() == 10001 && g.uraian().startsWith(QStringLiteral("Error parsing JSON:\r\n"))
                   ? Hasil::GalatnyaSendiri
                   : Hasil::GalatLain;
    } catch (const GalatJNode& g) {
        return g.nomor() == 5 ? Hasil::GalatnyaSendiri : Hasil::GalatLain;
    } catch (...) {
        return Hasil::GalatLain;
    }
}

struct HasilKasus {
    QString teks;
    Hasil json;
    Hasil node;
    qint64 nanodetik;
};

std::vector<QString> teksRusak()
{
    std::vector<QString> semua;
    for (qsizetype i = 0; i <= contohJawaban.size(); ++i)
        semua.push_back(contohJawaban.left(i));
    for (qsizetype i = 0; i < contohJawaban.size(); ++i)
        semua.push_back(QString(contohJawaban).remove(i, 1));
    return semua;
}

}  // namespace

TEST(JsonTahan, ContohJawabanTerbacaUtuh)
{
    const NilaiJson jawaban = baca_json(contohJawaban);
    const NilaiJson& data = *jawaban.cari(QStringLiteral("data"));
    ASSERT_EQ(data.jumlah(), 2);
    EXPECT_EQ(data.elemen(1).cari(QStringLiteral("kredit"))->teks(), QStringLiteral("1234567890123456789"));
    EXPECT_TRUE(data.elemen(0).cari(QStringLiteral("user"))->adalahNull());
    EXPECT_EQ(jawaban.cari(QStringLiteral("pesan"))->teks(), QStringLiteral("OK \"lengkap\"\r\n\u00e9"));

    JNode node;
    node.setJSON(contohJawaban);
    EXPECT_EQ(node.Value("data").node()->Value(1).node()->Value("kredit").angka(), 1234567890123456789.0);
    EXPECT_TRUE(node.JSON(QStringLiteral("    ")).startsWith(QStringLiteral("{\r\n    \"status\": true,\r\n")));
}

TEST(JsonTahan, PotonganDanHapusanTidakMacetAtauRusak)
{
    // The cases run on a worker thread: one that never ends shows as a failure with its text
    // instead of a test run that never ends.
    const std::vector<QString> semua = teksRusak();
    std::atomic<size_t> sedang{0};
    std::vector<HasilKasus> hasil;
    std::promise<void> selesai;
    std::future<void> tunggu = selesai.get_future();
    qint64 nsBaku = 0;
    std::thread([&semua, &sedang, &hasil, &nsBaku, selesai = std::move(selesai)]() mutable {
        QElapsedTimer jam;
        // The yardstick, on this thread in this run: both readers over the intact answer, which
        // is as long as any damaged one.
        constexpr int kaliBaku = 20;
        jam.start();
        for (int i = 0; i < kaliBaku; ++i) {
            baca_json(contohJawaban);
            JNode n;
            n.setJSON(contohJawaban);
            n.JSON(QStringLiteral("    "));
        }
        nsBaku = jam.nsecsElapsed() / kaliBaku;
        for (size_t i = 0; i < semua.size(); ++i) {
            sedang = i;
            const QString& teks = semua[i];
            jam.start();
            const Hasil json = coba([&] { baca_json(teks); });
            const Hasil node = coba([&] {
                JNode n;
                n.setJSON(teks);
                n.JSON(QStringLiteral("    "));
            });
            hasil.push_back({teks, json, node, jam.nsecsElapsed()});
        }
        selesai.set_value();
    }).detach();
    if (tunggu.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "reading did not end: " << qPrintable(semua[sedang]);
        std::_Exit(1);  // the stuck thread cannot be stopped
    }

    const qsizetype panjangAkar = contohJawaban.trimmed().size();
    // A damaged text costs about what the intact one does: all of them together within ten times
    // the yardstick each (a reader that backtracks or rescans goes far beyond), plus a second for
    // a loaded machine.
    qint64 nsSemua = 0;
    for (const HasilKasus& k : hasil)
        nsSemua += k.nanodetik;
    EXPECT_LT(nsSemua, 10 * nsBaku * qint64(hasil.size()) + 1'000'000'000)
        << "yardstick " << nsBaku << " ns for each of " << hasil.size() << " texts";
    for (const HasilKasus& k : hasil) {
        EXPECT_NE(k.json, Hasil::GalatLain) << qPrintable(k.teks);
        EXPECT_NE(k.node, Hasil::GalatLain) << qPrintable(k.teks);
        // A text cut before the root's closing bracket can never read.
        if (contohJawaban.startsWith(k.teks) && k.teks.size() < panjangAkar) {
            EXPECT_EQ(k.json, Hasil::GalatnyaSendiri) << qPrintable(k.teks);
            EXPECT_EQ(k.node, Hasil::GalatnyaSendiri) << qPrintable(k.teks);
        }
    }
}

TEST(JsonTahan, BersarangTerlaluDalamDitolak)
{
    const QString dalam = QString(100000, u'[') + QString(100000, u']');
    try {
        baca_json(dalam);
        ADD_FAILURE() << "deep nesting read";
    } catch (const GalatJson& g) {
        EXPECT_TRUE(g.uraian().endsWith(QStringLiteral("Expecting no more than 512 nested levels")));
    }
    JNode n;
    EXPECT_THROW(n.setJSON(dalam), GalatJNode);

    // 512 levels still read.
    const QString cukup = QString(512, u'[') + QString(512, u']');
    EXPECT_EQ(baca_json(cukup).jumlah(), 1);
    n.setJSON(cukup);
    EXPECT_EQ(n.JSON(), cukup);
}
