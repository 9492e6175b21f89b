// A writer for the crash tests, built for the tests only: it opens a company file as the program
// does and saves in a loop through the services the windows call. It can kill itself (SIGKILL)
// when a chosen statement of a save starts, so a seed replays the same kill every time.
//
//   penggerak <file> <user> <seed> [bunuh] [batas] [jeda] [jenis]
//   penggerak <file> pulih <backup> [langkah] [kali] [tahan]
//     "Pakai Cadangan" of <file> from <backup> as the start window does it, the file looked at
//     first, with the clock at the tests' business moment; killed when step number <langkah> of
//     the restore (0 the backup's copy made ready, 1 the damaged file's copy, 2 the lock, 3 the
//     backup written in, 4 the end) begins for the <kali>th time (default 1); -1 or none: never.
//     With <tahan>, it prints "tahan" when that step first begins and goes on only once a line
//     arrives on stdin (so that two restorers meet at one step). Prints "pulih <1|0> <code>
//     <copy>" (0: a colleague restored it first; the code of the restore the file holds and the
//     copy of the damaged file it names).
//     user   the user who saves; "kasir" plays the cashier program instead: it only writes
//            today's sales, one after another
//     bunuh  0: never; N: when the Nth statement run inside a save starts; "sql:<text>": when the
//            first statement inside a save whose text holds <text> starts
//     batas  the number of saves after which it stops (default 1000)
//     jeda   milliseconds to wait between saves, as a person at a window does (default 0)
//     jenis  the kinds of save to draw from, separated by commas (default all)
//
// Its lines on stdout, each flushed at once:
//   pragma <journal_mode> <synchronous> <busy_timeout>
//   mulai <jenis>                               a save begins
//   simpan <jenis> <rows> <number> [<number>...]  the save committed: the rows it wrote, the numbers
//                                               it stored
//   lewat <jenis>                               nothing to do for that kind now
//   tolak <jenis> <reason>                      the save was refused before writing anything
//   gagal <jenis> <reason>                      a save failed; the writer stops with exit code 2
// and on stderr, just before a kill, "bunuh <statement count> <statement>".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include "core/cadangan.h"
#include "core/database.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sql.h"
#include "integration/buku_online.h"
#include "tests/scenario/transaksi_uji.h"

using namespace selvantar;

namespace {

struct Pembunuh {
    long long ke = 0;      // statement count to die at; 0 for none
    QByteArray pola;       // or the text of the statement to die at
    long long hitung = 0;  // statements run inside saves so far
};
Pembunuh pembunuh;

int jejak(unsigned jenis, void*, void* p, void* x)
{
    if (jenis != SQLITE_TRACE_STMT)
        return 0;
    sqlite3_stmt* stmt = static_cast<sqlite3_stmt*>(p);
    // Only statements inside a save count: a kill there must leave no trace of that save.
    if (sqlite3_get_autocommit(sqlite3_db_handle(stmt)))
        return 0;
    ++pembunuh.hitung;
    const char* teks = static_cast<const char*>(x);
    const bool kena = (pembunuh.ke > 0 && pembunuh.hitung == pembunuh.ke) ||
                      (!pembunuh.pola.isEmpty() && teks && std::strstr(teks, pembunuh.pola.constData()));
    if (kena) {
        std::fprintf(stderr, "bunuh %lld %s\n", pembunuh.hitung, teks ? teks : "");
        std::fflush(stderr);
        std::raise(SIGKILL);
    }
    return 0;
}

sqlite3* pegangan(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void cetak(const QString& baris)
{
    std::fputs(baris.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The numbers a save stored, in the order its result names them; empty ones left out.
QStringList daftarNomor(std::initializer_list<QString> semua)
{
    QStringList hasil;
    for (const QString& n : semua) {
        if (!n.isEmpty())
            hasil << n;
    }
    return hasil;
}

int pulih(const QStringList& arg)
{
    const int bunuhDi = arg.size() > 4 ? arg[4].toInt() : -1;
    int sisa = arg.size() > 5 ? arg[5].toInt() : 1;
    int tahanDi = arg.size() > 6 ? arg[6].toInt() : -1;
    jam::setel(uji::kJamUsaha);
    try {
        const cadangan::Saksi saksi = cadangan::saksi(arg[1]);
        const cadangan::HasilPulih hasil =
            cadangan::pakai(arg[3], arg[1], saksi, QStringLiteral("penggerak"), [&](cadangan::LangkahPulih l) {
                if (int(l) == tahanDi) {
                    tahanDi = -1;
                    cetak(QStringLiteral("tahan"));
                    char baris[8];
                    if (!std::fgets(baris, sizeof baris, stdin))
                        std::exit(3);
                }
                if (int(l) == bunuhDi && --sisa == 0) {
                    std::fprintf(stderr, "bunuh langkah %d\n", bunuhDi);
                    std::fflush(stderr);
                    std::raise(SIGKILL);
                }
            });
        cetak(QStringLiteral("pulih %1 %2 %3")
                  .arg(hasil.dipasang ? 1 : 0)
                  .arg(hasil.pemulihan.kode, hasil.pemulihan.salinanRusak));
        return 0;
    } catch (const Galat& e) {
        cetak(QStringLiteral("gagal pulih %1").arg(e.pesan().simplified()));
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    if (arg.size() >= 4 && arg[2] == QLatin1String("pulih"))
        return pulih(arg);
    if (arg.size() < 4) {
        std::fprintf(stderr, "pakai: penggerak <file> <user> <seed> [bunuh] [batas] [jeda] [jenis]\n");
        return 1;
    }
    const QString path = arg[1], userId = arg[2];
    std::mt19937 acak(arg[3].toUInt());
    if (arg.size() > 4) {
        if (arg[4].startsWith(QLatin1String("sql:")))
            pembunuh.pola = arg[4].mid(4).toUtf8();
        else
            pembunuh.ke = arg[4].toLongLong();
    }
    const int batas = arg.size() > 5 ? arg[5].toInt() : 1000;
    const int jeda = arg.size() > 6 ? arg[6].toInt() : 0;
    const QStringList hanya = arg.size() > 7 ? arg[7].split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();

    jam::setel(uji::kJamUsaha);
    if (const std::optional<QString> gagal = database::bukaFile(path, QStringLiteral("penggerak"))) {
        std::fprintf(stderr, "%s\n", gagal->toUtf8().constData());
        return 1;
    }
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("penggerak"));
    const auto pragma = [&](const char* nama) {
        return sql::satuNilai(db, QStringLiteral("PRAGMA %1").arg(QLatin1String(nama)))->toString();
    };
    cetak(QStringLiteral("pragma %1 %2 %3").arg(pragma("journal_mode"), pragma("synchronous"), pragma("busy_timeout")));
    sqlite3* h = pegangan(db);
    if (!h)
        return 1;
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, jejak, nullptr);

    const auto angka = [&](int dari, int sampai) { return std::uniform_int_distribution<int>(dari, sampai)(acak); };
    // A cashier sale's code holds no user id where a document number keeps one.
    int urutKasir = 0;
    const auto jualKasir = [&] {
        const int dus = angka(0, 1), pcs = angka(1, 3);
        uji::hari::JualKasir j{QStringLiteral("KASIRXX%1-%2").arg(arg[3]).arg(++urutKasir), QStringLiteral("Kas")};
        j.baris.append({QStringLiteral("B"), double(pcs), QStringLiteral("PCS"), 8000, pcs * 5000.0, {}});
        if (dus > 0)
            j.baris.append({QStringLiteral("B"), 1, QStringLiteral("DUS"), 90000, 60000, {}});
        j.pembayaran = j.dibayar = pcs * 8000.0 + dus * 90000.0;
        uji::hari::tulisJualKasir(db, j);
        return j.kode;
    };
    if (userId == QLatin1String("kasir")) {
        for (int i = 0; i < batas; ++i) {
            if (jeda > 0 && i > 0)
                QThread::msleep(jeda);
            try {
                cetak(QStringLiteral("kasir %1").arg(jualKasir()));
            } catch (const Galat& e) {
                cetak(QStringLiteral("gagal kasir %1").arg(e.pesan().simplified()));
                return 2;
            }
        }
        return 0;
    }

    QStringList jenisSimpan = {QStringLiteral("jurnal"), QStringLiteral("beli"),  QStringLiteral("jual"),
                               QStringLiteral("terima"), QStringLiteral("bayar"), QStringLiteral("kas"),
                               QStringLiteral("mutasi"), QStringLiteral("kasir"), QStringLiteral("online")};
    if (!hanya.isEmpty())
        jenisSimpan = hanya;
    for (int i = 0; i < batas; ++i) {
        if (jeda > 0 && i > 0)
            QThread::msleep(jeda);
        const QString jenis = jenisSimpan[angka(0, int(jenisSimpan.size()) - 1)];
        const int kg = angka(1, 20), dus = angka(0, 3), ribu = angka(1, 500);
        cetak(QStringLiteral("mulai %1").arg(jenis));
        const sqlite3_int64 sebelum = sqlite3_total_changes64(h);
        QStringList tersimpan;
        try {
            using pos_terbuka::Sisi;
            if (jenis == QLatin1String("jurnal")) {
                tersimpan = daftarNomor({uji::hari::jurnalTangan(db, userId, uji::akun::kListrik, uji::akun::kKas, ribu * 1000.0)});
            } else if (jenis == QLatin1String("beli")) {
                const pembelian::Tersimpan t = uji::hari::beliKredit(db, userId, kg, dus);
                tersimpan = daftarNomor({t.nomor, t.nomorJurnal, t.nomorHutang});
            } else if (jenis == QLatin1String("jual")) {
                const penjualan::Tersimpan t = uji::hari::jualKeC1(db, userId, kg, 15000, kg * 5000.0);
                tersimpan = daftarNomor({t.nomor, t.nomorJurnal, t.nomorJurnalHpp, t.nomorPiutang, t.nomorGiro});
            } else if (jenis == QLatin1String("terima") || jenis == QLatin1String("bayar")) {
                const auto hasil =
                    uji::hari::lunasiTertua(db, userId, jenis == QLatin1String("terima") ? Sisi::Piutang : Sisi::Hutang);
                if (!hasil) {
                    cetak(QStringLiteral("lewat %1").arg(jenis));
                    continue;
                }
                tersimpan = daftarNomor({hasil->nomor, hasil->nomorJurnal, hasil->nomorBuku, hasil->nomorGiro});
            } else if (jenis == QLatin1String("kasir")) {
                // The cashier program's sales of the moment, then the day's import as the window runs it.
                for (int k = angka(1, 2); k > 0; --k)
                    jualKasir();
                const kasir::HasilImpor h = uji::hari::imporHariKasir(db, userId);
                tersimpan = daftarNomor({h.nomorJurnal, h.nomorKas, h.nomorHpp});
            } else if (jenis == QLatin1String("online")) {
                // An entry of the online ledger service as its window imports it, values fixed.
                const double jumlah = ribu * 1000.0;
                bukuonline::EntriImpor e;
                e.nomorDiLayar = nomor::berikut(db, QStringLiteral("GL"), userId, uji::kHariUsaha);
                e.tanggal = uji::kHariUsaha;
                e.noRef = QStringLiteral("E1");
                e.keterangan = QStringLiteral("Jasa online");
                e.baris = {{uji::akun::kPiutang, QStringLiteral("Piutang"), jumlah, 0},
                           {uji::akun::kPendapatanLain, QStringLiteral("Pendapatan Jasa"), 0, jumlah}};
                // The service's ids: the journal number the entry is shown with is this user's next
                // one, so no entry imported before carries it.
                e.idLayanan = e.nomorDiLayar;
                e.piutang = {{QStringLiteral("C1"), QStringLiteral("AR- Jasa"), jumlah, e.nomorDiLayar}};
                Simpanan s(db, userId);
                const bukuonline::HasilImporEntri h = bukuonline::imporEntri(s, e);
                s.selesai();
                tersimpan = daftarNomor({h.nomorJurnal}) + h.nomorPiutang;
            } else if (jenis == QLatin1String("kas")) {
                const kasbank::HasilTransaksi t = uji::hari::bayarBiaya(db, userId, uji::akun::kListrik, ribu * 1000.0);
                tersimpan = daftarNomor({t.nomor, t.nomorJurnal, t.nomorJc});
            } else {
                tersimpan = daftarNomor({uji::hari::pindahKeEtalase(db, userId, QStringLiteral("B"), QStringLiteral("Kopi"), 1)});
            }
        } catch (const GalatData& e) {
            // Refused before writing, as a window would say it: another writer paid the item first,
            // or the cashier program wrote into the day after its checks.
            cetak(QStringLiteral("tolak %1 %2").arg(jenis, e.pesan().simplified()));
            continue;
        } catch (const Galat& e) {
            cetak(QStringLiteral("gagal %1 %2").arg(jenis, e.pesan().simplified()));
            return 2;
        }
        cetak(QStringLiteral("simpan %1 %2 %3")
                  .arg(jenis)
                  .arg(sqlite3_total_changes64(h) - sebelum)
                  .arg(tersimpan.join(QLatin1Char(' '))));
    }
    return 0;
}
