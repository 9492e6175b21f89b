// A long direct sales report (d1) as a user meets it: the rows read, page 1 shown, the page count
// worked out, the last page turned to, then the PDF written page by page; the peak memory of each
// step (VmHWM, reset before the step) beside the time, against the bare query of the same rows.
// SKALA_LAPORAN (default 1) multiplies the year's 40,000 direct sales of 5 lines; 7.5 gives about
// the 1.5 million lines of five busy years. HALAMAN_PDF (default 2,000; 0 for all) limits the
// pages written, CARA_LAMA=1 lays every page out first and writes the PDF from them, as the
// preview did before it painted page by page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/laporan_bench.h"
#include "bench/ukuran.h"
#include "platform/report/lukis.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_jual.h"

using namespace selvantar;
namespace lp = selvantar::platform::laporan;

namespace {

double angkaLingkungan(const char* nama, double bawaan)
{
    const char* teks = std::getenv(nama);
    return teks && *teks ? std::atof(teks) : bawaan;
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double memoriMb(const char* baris)
{
    std::ifstream status("/proc/self/status");
    const std::string awal = std::string(baris) + ":";
    for (std::string s; std::getline(status, s);)
        if (s.rfind(awal, 0) == 0)
            return std::atof(s.c_str() + awal.size()) / 1024.0;
    return 0;
}

// Starts a new peak at the memory in use now.
void mulaiPuncak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void lapor(const char* langkah, double detik)
{
    std::printf("  %-34s %9.3f s   puncak %7.1f MB   terpakai %7.1f MB\n", langkah, detik, memoriMb("VmHWM"),
                memoriMb("VmRSS"));
    std::fflush(stdout);
}

constexpr const char* kPolos =
    "SELECT h.nomor, h.tanggal, h.no_ref, h.keterangan, h.cara_bayar, h.total, h.biaya_kirim, h.ppn, h.totals, "
    "h.uang_muka, h.piutang, h.pelanggan, d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total, h.tipe FROM dpenjualan d "
    "INNER JOIN hpenjualan h ON d.nomor = h.nomor WHERE h.tipe = 'jl' AND h.tanggal >= ? AND h.tanggal < ? "
    "ORDER BY h.tanggal, h.nomor, d.rowid";

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double skala = angkaLingkungan("SKALA_LAPORAN", 1);
    const int batasPdf = int(angkaLingkungan("HALAMAN_PDF", 2000));
    const bool caraLama = angkaLingkungan("CARA_LAMA", 0) != 0;
    const int faktur = bench::ukuran(int(50000 * skala));
    try {
        std::printf("Menyiapkan %d penjualan (skala %.2f)...\n", faktur, skala);
        std::fflush(stdout);
        const bench::BerkasJurnal berkas(bench::skripPenjualanLangsung(faktur));
        bench::Salinan s(berkas.path());
        const QVariantList tahun{QStringLiteral("2023-01-01"), QStringLiteral("2024-01-01")};
        bench::bacaPolos(s.db(), kPolos, tahun);  // the file into the page cache
        std::printf("Laporan penjualan langsung setahun (d1), %s:\n", caraLama ? "cara lama" : "halaman demi halaman");
        mulaiPuncak();
        const double polos = bench::waktu([&] { bench::bacaPolos(s.db(), kPolos, tahun); });
        lapor("SELECT polos", polos);

        const reports::BingkaiCetak bingkai(s.db());
        std::optional<lp::Laporan> l;
        std::optional<lp::SusunanBertahap> susunan;
        // The rows read and page 1 laid out, as "OK" in the report window does; `cara` names the way.
        auto sampaiHalamanPertama = [&](const char* cara, double polosDiSamping) {
            mulaiPuncak();
            const double baris = bench::waktu([&] {
                l.emplace(reports::laporanJual(bingkai, reports::LaporanJual::Langsung, QDate(2023, 1, 1),
                                               QDate(2023, 12, 31),
                                               {"01/01/2023", "31/12/2023", {}, {}, "Biaya Kirim", "PPN"}));
            });
            std::printf("  %s: %d baris\n", cara, l->data().jumlahBaris());
            lapor("baris dibaca", baris);
            const double pertama = bench::waktu([&] { susunan.emplace(l->susunBertahap()); });
            lapor("halaman pertama", pertama);
            std::printf("  halaman pertama %s %.3f s = %.2fx SELECT polos (target <= 1.5)\n", cara, baris + pertama,
                        (baris + pertama) / polosDiSamping);
            bench::catatAngka(std::string("Laporan panjang d1: halaman pertama ") + cara,
                              "query polos yang sama, tiap nilai dibaca", (baris + pertama) / polosDiSamping, 1.5);
        };
        sampaiHalamanPertama("di utas jendela", polos);
        // As the program reads them: on a thread and connection of their own while the window's
        // event loop runs, the bare query again beside it.
        lp::pasangPenantiBaca();
        const double polosLagi = bench::waktu([&] { bench::bacaPolos(s.db(), kPolos, tahun); });
        lapor("SELECT polos lagi", polosLagi);
        sampaiHalamanPertama("di utas sendiri", polosLagi);
        lp::setPenantiBaca({});
        const double hitung = bench::waktu([&] { susunan->terimaHitungan(susunan->tugasHitung()()); });
        const int halaman = susunan->jumlahHalaman();
        std::printf("  %d halaman\n", halaman);
        lapor("jumlah halaman", hitung);
        lapor("halaman terakhir", bench::waktu([&] { benchmark::DoNotOptimize(susunan->halaman(halaman - 1)); }));

        const int tulis = batasPdf > 0 ? std::min(batasPdf, halaman) : halaman;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("laporan.pdf"));
        mulaiPuncak();
        double pdfDetik = 0;
        if (caraLama) {
            lp::Dokumen dok;
            lapor("susun semua halaman", bench::waktu([&] { dok = l->susun(); }));
            dok.halaman.resize(tulis);
            pdfDetik = bench::waktu([&] { lp::simpanPdf(dok, pdf); });
        } else {
            const lp::SumberHalaman sumber = susunan->sumber();
            pdfDetik = bench::waktu([&] {
                lp::simpanPdf(sumber, pdf, [&](int selesai, int) {
                    if (selesai == tulis / 10 || selesai == tulis / 2)
                        std::printf("  PDF %6d halaman: terpakai %7.1f MB\n", selesai, memoriMb("VmRSS"));
                    return tulis == halaman || selesai < tulis;
                });
            });
            // Stopped short of the last page the file is not kept: the time and memory are what count.
        }
        lapor("PDF", pdfDetik);
        std::printf("  PDF %d halaman: %.2f ms per halaman\n", tulis, pdfDetik * 1000 / tulis);
    } catch (const Galat& g) {
        std::fprintf(stderr, "%s\n", g.pesan().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
