// The two JSON readers against Qt's own on an answer of the online ledger service: `baca_json`
// against QJsonDocument::fromJson of the same text, and the node's read and indented write
// against fromJson plus toJson(Indented). Arg is the answer's size in MB (50,000 entries a 10 MB).
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include "bench/pasangan.h"
#include "bench/ukuran.h"
#include "integration/jnode.h"
#include "integration/json.h"

using namespace selvantar;

namespace {

// An answer of the journal-lines request with 5,000 entries of 200 characters per MB.
QString jawaban(int mb)
{
    const int jumlah = bench::ukuran(mb * 5000);
    QString teks;
    // Room for 200 characters and a comma per entry, plus the wrapper, so the text does not grow
    // by repeated reallocation. The cast makes the product in qsizetype instead of int.
    teks.reserve(qsizetype(jumlah) * 201 + 64);
    teks += QStringLiteral(R"({"status":true,"data":[)");
    for (int i = 0; i < jumlah; ++i) {
        QString entri = QStringLiteral(R"({"Id":%1,"kode":"JU-2603-%2","tanggal":"2026-03-05","nomor":"1101.001",)"
                                       R"("debet":%3,"kredit":0,"user":"admin","status":"1","deskripsi":"Penjualan tunai )")
                            .arg(i)
                            .arg(i % 10000, 4, 10, QLatin1Char('0'))
                            .arg(1500000.5 + i);
        // Pads the still open description with x and then closes the string and the object. An
        // entry of 150 characters gets 47 x and the two closing ones, 199 in all; its comma makes
        // 200. A longer template would have to stay within 197.
        entri += QString(199 - entri.size() - 2, u'x') + QStringLiteral("\"}");
        if (i > 0)
            teks += u',';
        teks += entri;
    }
    teks += QStringLiteral("]}");
    return teks;
}

const QString& teksJawaban(int mb)
{
    // Both texts are built at the first call, whichever size is asked for, and then shared. Any
    // argument other than 10 gets the 20 MB text, so a new size needs its own case.
    static QString sepuluh = jawaban(10);
    static QString duapuluh = jawaban(20);
    return mb == 10 ? sepuluh : duapuluh;
}

void BM_QJsonFromJson(benchmark::State& state)
{
    // Converted ahead of the loop, so the Qt side is timed on parsing alone.
    const QByteArray utf8 = teksJawaban(int(state.range(0))).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(utf8));
}

void BM_BacaJson(benchmark::State& state)
{
    const QString& teks = teksJawaban(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(baca_json(teks));
}

void BM_QJsonBacaTulis(benchmark::State& state)
{
    const QByteArray utf8 = teksJawaban(int(state.range(0))).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(utf8).toJson(QJsonDocument::Indented));
}

void BM_JNodeBacaTulis(benchmark::State& state)
{
    const QString& teks = teksJawaban(int(state.range(0)));
    for (auto _ : state) {
        // A new node per pass, so its construction and destruction are part of the measured time,
        // as they are for the temporary QJsonDocument.
        JNode node;
        node.setJSON(teks);
        benchmark::DoNotOptimize(node.JSON(QStringLiteral("    "), 0));
    }
}

}  // namespace

BENCHMARK(BM_QJsonFromJson)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_BacaJson)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_QJsonBacaTulis)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_JNodeBacaTulis)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    // The names must follow the registrations above, argument included. The 20 MB runs appear in
    // no pair.
    return bench::jalankanPasangan(
        argc, argv,
        {{"Baca JSON 10 MB (baca_json)", "BM_BacaJson/10", "BM_QJsonFromJson/10", "QJsonDocument::fromJson", 0},
         {"Baca dan tulis JSON 10 MB (JNode)", "BM_JNodeBacaTulis/10", "BM_QJsonBacaTulis/10",
          "QJsonDocument::fromJson lalu toJson(Indented)", 0}});
}
