// January of a small shop on the oldest version's own services (commit 0f34e60), into a copy of
// that version's sample company: invoices, purchases, till days, consignment. Run by tulis.sh;
// argument: the company file.
#include <QCoreApplication>

#include "ledger/perawatan.h"
#include "penulis.h"

using namespace penulis;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        gagal(QStringLiteral("pakai: januari <file.db>"));
    const QSqlDatabase db = buka(QString::fromLocal8Bit(argv[1]));

    // The sample's two pending till days, imported as the shop would before its own month.
    saat(QDate(2026, 1, 22));
    langkah("impor 20/01 dan 21/01", [&] {
        imporHariTill(db, QDate(2026, 1, 20));
        imporHariTill(db, QDate(2026, 1, 21));
    });

    // The flags as the shelf-data window stores them: B001 and B002 BKP, B003 NON-BKP; B004 and
    // B005 never flagged.
    langkah("tanda PPN", [&] {
        tandaiPpn(db, QStringLiteral("B001"), true);
        tandaiPpn(db, QStringLiteral("B002"), true);
        tandaiPpn(db, QStringLiteral("B003"), false);
    });

    // Two consignment items of two suppliers, sold at one price for one share, as the item
    // window stores them.
    langkah("barang titipan", [&] {
        for (const auto& [kode, nama, pemasok] :
             {std::tuple{"B006", "Keripik Titipan", "S002"}, std::tuple{"B007", "Kacang Titipan", "S001"}})
            sql(db,
                QStringLiteral("INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, jumlah_awal, "
                               "hpp, harga_jual, harga_jualBig, harga_beli, perkiraan_barang, deskripsi_barang, "
                               "perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, "
                               "konsinyasi, kd_pemasok, Status, KD_GROUP, kd_dept, stok_min) "
                               "SELECT ?, ?, 'PCS', 'PCS', 1, 10, 10, 0, 12000, 12000, 9000, perkiraan_barang, "
                               "deskripsi_barang, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, "
                               "deskripsi_hpp, 'y', ?, 'Aktif', KD_GROUP, kd_dept, 1 FROM barang WHERE kode = 'B003'"),
                {QString::fromUtf8(kode), QString::fromUtf8(nama), QString::fromUtf8(pemasok)});
    });

    // Invoices with VAT typed on the header: on credit, B001 taxed beside B003 NON-BKP, VAT 11 % of
    // B001's 32,000 alone; in cash, two taxed items, VAT 11 % of all the goods.
    langkah("faktur BKP + NON-BKP", [&] {
        jual(db, QDate(2026, 1, 22), QStringLiteral("C001"),
             {{QStringLiteral("B001"), 2, QStringLiteral("PCS"), 16000}, {QStringLiteral("B003"), 2, QStringLiteral("PCS"), 6500}},
             3520, false);
    });
    langkah("faktur tunai", [&] {
        jual(db, QDate(2026, 1, 22), QStringLiteral("C002"),
             {{QStringLiteral("B001"), 1, QStringLiteral("PCS"), 16000}, {QStringLiteral("B004"), 1, QStringLiteral("LSN"), 45000}},
             6710, true);
    });

    // Purchases at VAT-inclusive prices: the window splits the lines of flagged items only.
    pengaturan::tulis(db, pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("y"));
    langkah("pembelian termasuk PPN", [&] {
        beli(db, QDate(2026, 1, 23), QStringLiteral("S001"),
             {{QStringLiteral("B002"), 6, QStringLiteral("PCS"), 33300}, {QStringLiteral("B005"), 1, QStringLiteral("DUS"), 77700}},
             0, true);
        beli(db, QDate(2026, 1, 23), QStringLiteral("S001"),
             {{QStringLiteral("B001"), 10, QStringLiteral("PCS"), 15540}, {QStringLiteral("B003"), 5, QStringLiteral("PCS"), 5000}},
             0, false);
    });
    pengaturan::tulis(db, pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"), QStringLiteral("n"));
    // B005, never flagged when it was bought, flagged BKP afterwards.
    langkah("B005 BKP", [&] { tandaiPpn(db, QStringLiteral("B005"), true); });

    // Till days with VAT on top of the prices.
    pengaturan::tulis(db, pengaturan::Bentuk::Saklar, QStringLiteral("statusppn"), QStringLiteral("y"));
    pengaturan::tulis(db, pengaturan::Bentuk::Saklar, QStringLiteral("includeppn"), QStringLiteral("n"));

    // Consignment at the till: one sale of both suppliers' goods, S001's payable paid in full and
    // then compressed away with the till history; a second sale whose S002 payable is half paid.
    langkah("titipan 24/01", [&] {
        jualTill(db, QStringLiteral("KA-260124-0001"), QDate(2026, 1, 24), QStringLiteral("10:00:00"),
                 {{QStringLiteral("B006"), 1, QStringLiteral("PCS"), 12000, 0, 9000, QStringLiteral("S002")},
                  {QStringLiteral("B007"), 1, QStringLiteral("PCS"), 12000, 0, 9000, QStringLiteral("S001")}});
        saat(QDate(2026, 1, 24), QTime(17, 0));
        imporHariTill(db, QDate(2026, 1, 24));
    });
    langkah("bayar S001, kompresi", [&] {
        bayarHutang(db, QDate(2026, 1, 25), QStringLiteral("S001"),
                    nomorHutang(db, QStringLiteral("S001"), QStringLiteral("KA-260124-0001")), 9000);
        saat(QDate(2026, 1, 25), QTime(18, 0));
        dalamSimpanan(db, [](Simpanan& s) {
            ledger::hapusLangkah(s, ledger::LangkahKompresi::HutangLunas, QDate(2026, 1, 25));
        });
        dalamSimpanan(db, [](Simpanan& s) {
            ledger::hapusLangkah(s, ledger::LangkahKompresi::HistoriKasir, QDate(2026, 1, 25));
        });
    });
    langkah("titipan 26/01", [&] {
        jualTill(db, QStringLiteral("KA-260126-0001"), QDate(2026, 1, 26), QStringLiteral("10:00:00"),
                 {{QStringLiteral("B006"), 2, QStringLiteral("PCS"), 12000, 0, 18000, QStringLiteral("S002")},
                  {QStringLiteral("B007"), 1, QStringLiteral("PCS"), 12000, 0, 9000, QStringLiteral("S001")}});
        jualTill(db, QStringLiteral("KA-260126-0002"), QDate(2026, 1, 26), QStringLiteral("11:00:00"),
                 {{QStringLiteral("B001"), 2, QStringLiteral("PCS"), 16000, 3520},
                  {QStringLiteral("B003"), 1, QStringLiteral("PCS"), 6500, 0}});
        saat(QDate(2026, 1, 26), QTime(17, 0));
        imporHariTill(db, QDate(2026, 1, 26));
        bayarHutang(db, QDate(2026, 1, 27), QStringLiteral("S002"),
                    nomorHutang(db, QStringLiteral("S002"), QStringLiteral("KA-260126-0001")), 9000);
    });

    // Boxes of B002 bought with VAT on top, left owed.
    langkah("pembelian B002", [&] {
        beli(db, QDate(2026, 1, 28), QStringLiteral("S001"), {{QStringLiteral("B002"), 3, QStringLiteral("DUS"), 180000}}, 59400,
             false);
    });
    // 29/01, left waiting for the next import. The first sale, two box lines of B004 in one sale
    // (one time), is put on the stock card by this version's "Update Kartu", which notes no box.
    langkah("dua LSN satu penjualan", [&] {
        jualTill(db, QStringLiteral("KA-260129-0001"), QDate(2026, 1, 29), QStringLiteral("09:00:00"),
                 {{QStringLiteral("B004"), 1, QStringLiteral("LSN"), 45000},
                  {QStringLiteral("B004"), 2, QStringLiteral("LSN"), 45000}});
        saat(QDate(2026, 1, 29), QTime(9, 30));
        updateKartu(db);
    });
    // A box of B001 at 14,000 whose average then moves to 16,000 before the import. This version
    // notes the average of every till line; a till line of before that note has none, and the
    // line here is given that shape (the one thing written by hand).
    langkah("DUS B001, rata-rata lalu naik", [&] {
        jualTill(db, QStringLiteral("KA-260129-0002"), QDate(2026, 1, 29), QStringLiteral("10:00:00"),
                 {{QStringLiteral("B001"), 1, QStringLiteral("DUS"), 186000}});
        sql(db, QStringLiteral("DELETE FROM hpp_baris_kasir WHERE ID IN (SELECT ID FROM TDL_DETAILTRANSAKSI "
                               "WHERE KD_TRANSAKSI = 'KA-260129-0002')"));
    });
    // A box of B005 the till wrote with no cost, whose box this version then changed 24 -> 20.
    langkah("DUS B005, isi dus diubah", [&] {
        jualTill(db, QStringLiteral("KA-260129-0003"), QDate(2026, 1, 29), QStringLiteral("11:00:00"),
                 {{QStringLiteral("B005"), 1, QStringLiteral("DUS"), 78000, 0, 0.0}});
        const std::optional<barang::DataBarang> d = barang::bacaData(db, QStringLiteral("B005"));
        barang::Koreksi k;
        k.kode = d->kode;
        k.nama = d->nama;
        k.hargaJual = d->hargaJual;
        k.hargaJualBig = d->hargaJualBig;
        k.perkiraanBarang = d->perkiraanBarang;
        k.deskripsiBarang = d->deskripsiBarang;
        k.perkiraanPendapatan = d->perkiraanPendapatan;
        k.deskripsiPendapatan = d->deskripsiPendapatan;
        k.perkiraanHpp = d->perkiraanHpp;
        k.deskripsiHpp = d->deskripsiHpp;
        k.kdPemasok = d->kdPemasok;
        k.nunit = d->nunit;
        k.bunit = d->bunit;
        k.konversi = 20;
        k.stokMin = d->stokMin;
        k.jumlah = d->jumlahAkhir;
        k.konsinyasi = d->konsinyasi;
        saat(QDate(2026, 1, 29), QTime(12, 0));
        dalamSimpanan(db, [&](Simpanan& s) { barang::koreksi(s, k, barang::Dimuat(*d), kUser, QTime(12, 0)); });
    });
    // B001's average 14,000 -> 16,000: as many PCS as are left, bought at 18,000 (VAT on top).
    langkah("B001 naik", [&] {
        const double stok = angka(db, QStringLiteral("SELECT jumlah_akhir + jumlah_etalase FROM barang WHERE kode = 'B001'"));
        beli(db, QDate(2026, 1, 30), QStringLiteral("S001"), {{QStringLiteral("B001"), stok, QStringLiteral("PCS"), 18000}},
             stok * 18000 * 0.11, true);
    });
    database::tutup(QStringLiteral("penulis"));
    return 0;
}
