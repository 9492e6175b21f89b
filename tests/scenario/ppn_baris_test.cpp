// One rule for VAT on every line: whether a line is taxed and whether its VAT sits inside its total
// are decided when it is written, and the journal, the stored line, the returns, the tax export,
// "Penjualan BKP / Non BKP" and the profit per item all read them. A table of documents over an
// item never flagged (N), one flagged "BKP" (Y), one "NON-BKP" (T) and a consignment item never
// flagged (K), every figure against hand arithmetic at 11 %; then a purchase returned after the
// VAT-inclusive setting changed, the till's settings read alike by every step, and the lines of an
// older file given both facts on opening.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/sql.h"
#include "integration/impor_kasir.h"
#include "integration/kasir.h"
#include "ledger/saldo.h"
#include "purchases/daftar_beli.h"
#include "purchases/pembelian.h"
#include "purchases/retur_beli.h"
#include "reports/laba_jual.h"
#include "sales/efaktur.h"
#include "sales/faktur.h"
#include "sales/retur.h"
#include "tests/integration/kasir_uji.h"
#include "tests/support/database_uji.h"

using namespace selvantar;
namespace lp = platform::laporan;

namespace {

const QString kUser = QStringLiteral("01");
const QDate kHari(2025, 2, 28);
const QString kTanggal = QStringLiteral("2025-02-28");
const QDateTime kJam(QDate(2025, 3, 1), QTime(9, 0));

enum class Jenis { Faktur, BeliTerpisah, BeliTermasuk, KasirDiAtas, KasirDalam };

// One line: as it is entered, then what every reader must find.
struct Baris {
    QString kode;
    double jumlah = 0;
    double harga = 0;
    double ppnKasir = 0;  // the VAT a till gave the line
    double hpp = 0;       // a till line's cost (a consignment line's: the supplier's share)
    // Stored: taxed, its own VAT, VAT on top ('y') or inside ('n').
    QString bkp;
    double ppn = 0;
    QString terpisah;
    // A return of `kembali` units of it: the goods (what leaves stock on a purchase) and the VAT.
    double kembali = 0;
    double kembaliBarang = 0;
    double kembaliPpn = 0;
    double laba = 0;  // its profit in "Penjualan BKP / Non BKP" (sales only)
};

struct Dokumen {
    const char* nama;
    Jenis jenis;
    double ppn;         // the VAT typed on an invoice or on a purchase at VAT-exclusive prices
    double akunPpn;     // 02.121 (credit) or 01.141 (debit) after the save
    double persediaan;  // 01.131 debit after a purchase
    QVector<Baris> baris;
};

bool penjualan(Jenis j) { return j == Jenis::Faktur || j == Jenis::KasirDiAtas || j == Jenis::KasirDalam; }
bool kasir(Jenis j) { return j == Jenis::KasirDiAtas || j == Jenis::KasirDalam; }

class PpnBaris : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(kJam);
        baru();
    }
    void TearDown() override { jam::setel({}); }

    void baru()
    {
        d = std::make_unique<uji::DatabaseUji>();
        d->jalankan(QStringLiteral(
            "INSERT INTO pelanggan (kode, nama, perkiraan, deskripsi, alamat, npwp) VALUES "
            "('C01', 'Toko Abadi', '01.121', 'Piutang Dagang', 'Jl. Melati 1', '01.234.567.8-901.000');"
            "INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'CV Sumber', '02.111', 'Hutang');"
            "INSERT INTO barang (kode, nama, nunit, bunit, konversi, jumlah_akhir, hpp, harga_beli, harga_jual, ppn, "
            "konsinyasi, kd_pemasok, perkiraan_pendapatan, deskripsi_pendapatan, perkiraan_hpp, deskripsi_hpp, "
            "perkiraan_barang, deskripsi_barang) VALUES "
            "('N', 'Gula', 'PCS', 'DUS', 12, 1000, 14000, 14000, 16000, NULL, 'n', 'CASH', '04.111', 'Penjualan', "
            "'05.111', 'HPP', '01.131', 'Persediaan'),"
            "('Y', 'Minyak', 'PCS', 'DUS', 12, 1000, 30000, 30000, 34000, 'y', 'n', 'CASH', '04.111', 'Penjualan', "
            "'05.111', 'HPP', '01.131', 'Persediaan'),"
            "('T', 'Teh', 'PCS', 'DUS', 12, 1000, 5000, 5000, 6500, 'n', 'n', 'CASH', '04.111', 'Penjualan', "
            "'05.111', 'HPP', '01.131', 'Persediaan'),"
            "('K', 'Titipan', 'PCS', 'PCS', 1, 1000, 9000, 9000, 12000, NULL, 'y', 'S01', '04.111', 'Penjualan', "
            "'05.111', 'HPP', '01.131', 'Persediaan')"));
        setel("ppnbeli", "11");
        setel("includeppnbeli", "n");
        setel("statusppn", "y");
        setel("includeppn", "n");
    }

    QSqlDatabase db() const { return d->db(); }
    void setel(const char* kunci, const char* nilai) const
    {
        pengaturan::tulis(db(), pengaturan::Bentuk::Saklar, QLatin1String(kunci), QLatin1String(nilai));
    }
    QString nomorBaru(const QString& awalan) const { return nomor::berikut(db(), awalan, kUser, kHari); }

    // The balance of an account: debit less credit over every journal.
    double saldo(const char* akun) const
    {
        return sql::satuNilai(db(), QStringLiteral("SELECT TOTAL(debet) - TOTAL(kredit) FROM djurnal WHERE perkiraan = ?"),
                              {QLatin1String(akun)})
            ->toDouble();
    }

    QString simpan(const Dokumen& dok) const
    {
        switch (dok.jenis) {
        case Jenis::Faktur:
            return jual(dok);
        case Jenis::BeliTerpisah:
        case Jenis::BeliTermasuk:
            return beli(dok.baris, dok.jenis == Jenis::BeliTermasuk, dok.ppn);
        case Jenis::KasirDiAtas:
        case Jenis::KasirDalam:
            return jualKasir(dok);
        }
        return {};
    }

    QString jual(const Dokumen& dok) const
    {
        penjualan::Faktur f;
        f.nomor = nomorBaru(QStringLiteral("ST"));
        f.tanggal = f.jatuhTempo = kHari;
        f.kodePelanggan = QStringLiteral("C01");
        f.namaPelanggan = QStringLiteral("Toko Abadi");
        f.keterangan = QStringLiteral("Jual");
        for (const Baris& b : dok.baris) {
            const double total = angka::bulat2(b.jumlah * b.harga);
            f.baris.append({b.kode, b.kode, b.jumlah, QStringLiteral("PCS"), b.harga, total, {}, b.harga});
            f.total += total;
        }
        f.ppn = dok.ppn;
        f.totals = f.bayar = angka::bulat2(f.total + f.ppn);
        return penjualan::simpan(db(), kUser, f, kJam).nomor;
    }

    // A cash purchase as the window sends it: at VAT-inclusive prices each line with the DPP and
    // VAT worked out by hand (`harga` holds the VAT of a taxed line), its VAT box their sum.
    QString beli(const QVector<Baris>& baris, bool termasuk, double ppn) const
    {
        setel("includeppnbeli", termasuk ? "y" : "n");
        pembelian::Pembelian p;
        p.nomor = nomorBaru(QStringLiteral("PT"));
        p.tanggal = p.jatuhTempo = kHari;
        p.keterangan = QStringLiteral("Beli");
        p.referensi = QStringLiteral("INV");
        p.kodePemasok = QStringLiteral("S01");
        p.namaPemasok = QStringLiteral("CV Sumber");
        p.ppn = termasuk ? 0 : ppn;
        for (const Baris& b : baris) {
            pembelian::BarisPembelian l{b.kode, b.kode, b.jumlah, QStringLiteral("PCS"), b.harga,
                                        angka::bulat2(b.jumlah * b.harga), {}, {}, {}};
            if (termasuk) {
                l.ppn = b.ppn;
                l.dpp = angka::bulat2(l.total - b.ppn);
                p.ppn += b.ppn;
            }
            p.total += termasuk ? *l.dpp : l.total;
            p.baris.append(l);
        }
        p.total = angka::bulat2(p.total);
        p.totals = p.bayar = angka::bulat2(p.total + p.ppn);
        return pembelian::simpan(db(), kUser, p).nomor;
    }

    // A till sale to C01 paid in cash, written as the cashier program writes it, then the day's
    // stock card update, balance check and import.
    QString jualKasir(const Dokumen& dok) const
    {
        setel("includeppn", dok.jenis == Jenis::KasirDalam ? "y" : "n");
        double nilai = 0;
        for (const Baris& b : dok.baris) {
            uji::tambahBaris(db(), {.jual = "KS1", .kode = b.kode, .jumlah = b.jumlah, .harga = b.harga, .hpp = b.hpp,
                                    .ppn = b.ppnKasir, .konsinyasi = b.kode == QLatin1String("K") ? "y" : "n",
                                    .pemasok = b.kode == QLatin1String("K") ? "S01" : ""});
            nilai += b.jumlah * b.harga;
        }
        const double total = dok.jenis == Jenis::KasirDalam ? nilai : nilai + dok.ppn;
        uji::tambahJual(db(), {.kode = "KS1", .tanggal = kTanggal, .total = total, .ppn = dok.ppn, .kdPelanggan = "C01",
                               .pembayaran = total, .dibayar = total});
        imporKasir();
        return QStringLiteral("KS1");
    }

    void imporKasir() const
    {
        d->jalankan(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = 's' WHERE Status = 'b'"));
        kasir::cek_balance(db(), kHari);
        kasir::imporHari(db(), kUser, {kHari, kHari, QStringLiteral("Penjualan 28-02-2025")});
    }

    // A return of `jumlah` of the line `kode` alone, picked from the whole sale and valued as the
    // return page values it, VAT as the page fills it, refunded in cash. Its VAT.
    double returJual(const QString& nomor, const QString& kode, double jumlah) const
    {
        return returJualBagian(nomor, kode, jumlah).second;
    }
    // The same return: its goods and its VAT.
    std::pair<double, double> returJualBagian(const QString& nomor, const QString& kode, double jumlah) const
    {
        const std::optional<penjualan::PenjualanRetur> p = penjualan::bacaPenjualanRetur(db(), nomor);
        penjualan::Retur r;
        r.nomor = nomorBaru(QStringLiteral("SR"));
        r.tanggal = kHari;
        r.kodePelanggan = p->kodePelanggan;
        r.namaPelanggan = p->pelanggan;
        r.keterangan = QStringLiteral("Retur");
        r.nomorJual = nomor;
        for (penjualan::BarisRetur b : p->baris) {
            if (b.kode != kode)
                continue;
            b.jumlah = jumlah;
            b.total = retur_baris::nilaiKembali(*b.sisaJual, b.hargaBersih, barang::bacaWajib(db(), kode), b.satuan,
                                                jumlah);
            r.baris.append(b);
            r.total += b.total;
        }
        const retur_baris::Beban beban = penjualan::bebanRetur(db(), nomor, penjualan::kembaliRetur(db(), nomor, r.baris));
        r.biayaKirim = beban.biayaKirim;
        r.ppn = beban.ppn;
        r.totals = r.bayar = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        penjualan::simpanRetur(db(), kUser, r, kJam);
        return {r.total, r.ppn};
    }

    // A return of `jumlah` of the line `kode` from the purchase as the return page fills it (every
    // line of the purchase, the others at 0); goods and VAT as stored.
    std::pair<double, double> returBeli(const QString& nomor, const QString& kode, double jumlah) const
    {
        pembelian::ReturPembelian r;
        r.nomor = nomorBaru(QStringLiteral("PR"));
        r.tanggal = kHari;
        r.keterangan = QStringLiteral("Retur");
        r.kodePemasok = QStringLiteral("S01");
        r.namaPemasok = QStringLiteral("CV Sumber");
        r.dariPembelian = nomor;
        for (const daftar_beli::BarisSisa& s : daftar_beli::barisSisa(db(), nomor)) {
            const double n = s.kode == kode ? jumlah : 0;
            r.baris.append({s.kode, s.nama, n, s.satuan3, s.hargaBersih, angka::bulat2(n * s.hargaBersih), {}, {}, {}});
        }
        const pembelian::JumlahRetur j = pembelian::jumlahRetur(db(), r.baris, nomor);
        const pembelian::BebanRetur beban =
            pembelian::bebanRetur(db(), nomor, pembelian::kembaliRetur(db(), nomor, r.baris));
        r.total = j.total;
        r.biayaKirim = beban.biayaKirim;
        r.ppn = j.ppn.value_or(beban.ppn);
        r.totals = r.refund = angka::bulat2(r.total + r.biayaKirim + r.ppn);
        pembelian::simpanRetur(db(), kUser, r);
        return {r.total, r.ppn};
    }

    QStringList barisTersimpan(const QString& nomor, bool beli) const
    {
        return uji::baris(db(), QStringLiteral("SELECT kode, bkp, printf('%.2f', ppn), ppn_terpisah FROM %1 "
                                               "WHERE nomor = ? ORDER BY rowid")
                                    .arg(beli ? QLatin1String("dpembelian") : QLatin1String("dpenjualan")),
                          {nomor});
    }

    // The tax export of the sale: its FK row's DPP and VAT, and its OF rows as
    // "code|unit price|quantity|discount|DPP|VAT".
    std::pair<QString, QStringList> efakturDari(const QString& nomor) const
    {
        const efaktur::Ekspor e = efaktur::susun(db(), {{nomor, true}}, 1);
        QString fk;
        QStringList of;
        const auto angka2 = [](const QString& s) { return QString::number(s.toDouble(), 'f', 2); };
        for (const QString& b : QString::fromLatin1(efaktur::teks(e)).split(QStringLiteral("\r\n"))) {
            const QStringList c = b.split(QLatin1Char(','));
            if (c.value(0) == QLatin1String("FK") && c.value(1) == QLatin1String("01"))
                fk = angka2(c.value(10)) + QLatin1Char('|') + angka2(c.value(11));
            else if (c.value(0) == QLatin1String("OF") && c.value(1) != QLatin1String("KODE_OBJEK"))
                of << QStringList{c.value(1), angka2(c.value(3)), angka2(c.value(4)), angka2(c.value(6)),
                                  angka2(c.value(7)), angka2(c.value(8))}
                          .join(QLatin1Char('|'));
        }
        return {fk, of};
    }

    // The account balances, as the postings left them and after a full recompute: the same.
    void harapSamaSetelahHitungUlang() const
    {
        const char* saldoAkun = "SELECT perkiraan, printf('%.2f|%.2f|%.2f', debet1, kredit1, saldo1) FROM coa ORDER BY perkiraan";
        const QStringList sebelum = uji::baris(db(), saldoAkun);
        Simpanan s(db(), kUser);
        ledger::hitungUlangPenuh(s);
        s.selesai();
        EXPECT_EQ(uji::baris(db(), saldoAkun), sebelum);
    }

    QStringList laporanBkp(reports::JenisBkp jenis) const
    {
        const lp::DataLaporan data = reports::barisLabaBarang(db(), jenis, kHari, kHari);
        QStringList hasil;
        for (int i = 0; i < data.jumlahBaris(); ++i)
            hasil << data.nilai(i, QStringLiteral("kode")).toString() + QLatin1Char('|') +
                         QString::number(data.nilai(i, QStringLiteral("laba")).toDouble(), 'f', 2);
        hasil.sort();
        return hasil;
    }

    std::unique_ptr<uji::DatabaseUji> d;
};

QString f2(double n) { return QString::number(n, 'f', 2); }

TEST_F(PpnBaris, SetiapPembacaMembacaFaktaBarisYangSama)
{
    // Sales: N 16,000 + 1,760, Y 34,000 + 3,740, T 2 × 6,500 without VAT (and K 12,000 without
    // VAT at the till): VAT 5,500 on taxable goods of 50,000. Purchases: N 10 × 14,000, Y 5 × 30,000,
    // T 10 × 5,000: VAT 31,900 on 290,000, at VAT-inclusive prices N 15,540 = 14,000 + 1,540 and
    // Y 33,300 = 30,000 + 3,300 a unit.
    const QVector<Baris> jual = {
        {"N", 1, 16000, 0, 0, "y", 1760, "y", 1, 16000, 1760, 2000},
        {"Y", 1, 34000, 0, 0, "y", 3740, "y", 1, 34000, 3740, 4000},
        {"T", 2, 6500, 0, 0, "n", 0, "y", 2, 13000, 0, 3000},
    };
    const QVector<Baris> kasirDiAtas = {
        {"N", 1, 16000, 1760, 14000, "y", 1760, "y", 1, 16000, 1760, 2000},
        {"Y", 1, 34000, 3740, 30000, "y", 3740, "y", 1, 34000, 3740, 4000},
        {"T", 2, 6500, 0, 10000, "n", 0, "y", 2, 13000, 0, 3000},
        {"K", 1, 12000, 0, 9000, "n", 0, "y", 1, 12000, 0, 3000},
    };
    QVector<Baris> kasirDalam = kasirDiAtas;
    for (Baris& b : kasirDalam) {
        b.harga += b.ppnKasir;
        b.terpisah = "n";
    }
    QVector<Baris> beliTerpisah = {
        {"N", 10, 14000, 0, 0, "y", 15400, "y", 2, 28000, 3080, 0},
        {"Y", 5, 30000, 0, 0, "y", 16500, "y", 1, 30000, 3300, 0},
        {"T", 10, 5000, 0, 0, "n", 0, "y", 10, 50000, 0, 0},
    };
    const QVector<Baris> beliTermasuk = {
        {"N", 10, 15540, 0, 0, "y", 15400, "n", 2, 28000, 3080, 0},
        {"Y", 5, 33300, 0, 0, "y", 16500, "n", 1, 30000, 3300, 0},
        {"T", 10, 5000, 0, 0, "n", 0, "n", 10, 50000, 0, 0},
    };
    const Dokumen dokumen[] = {
        {"faktur, PPN di atas harga", Jenis::Faktur, 5500, 5500, 0, jual},
        {"kasir, PPN di atas harga (includeppn n)", Jenis::KasirDiAtas, 5500, 5500, 0, kasirDiAtas},
        {"kasir, PPN termasuk harga (includeppn y)", Jenis::KasirDalam, 5500, 5500, 0, kasirDalam},
        {"pembelian, harga belum termasuk PPN", Jenis::BeliTerpisah, 31900, 31900, 340000, beliTerpisah},
        {"pembelian, harga termasuk PPN (includeppnbeli y)", Jenis::BeliTermasuk, 0, 31900, 340000, beliTermasuk},
    };
    for (const Dokumen& dok : dokumen) {
        SCOPED_TRACE(dok.nama);
        baru();
        const QString nomor = simpan(dok);
        const bool sisiJual = penjualan(dok.jenis);

        // The journal and the stored lines.
        EXPECT_DOUBLE_EQ(sisiJual ? -saldo("02.121") : saldo("01.141"), dok.akunPpn);
        if (!sisiJual)
            EXPECT_DOUBLE_EQ(saldo("01.131"), dok.persediaan);
        QStringList harap;
        for (const Baris& b : dok.baris)
            harap << QStringList{b.kode, b.bkp, f2(b.ppn), b.terpisah}.join(QLatin1Char('|'));
        EXPECT_EQ(barisTersimpan(nomor, !sisiJual), harap);

        if (sisiJual) {
            // The tax invoice holds the taxed lines at their price before VAT; the report sorts
            // the lines as stored and takes a till's VAT out of totals that hold it.
            QStringList of, bkp, nonBkp;
            for (const Baris& b : dok.baris) {
                const double harga = angka::bulat2(b.harga - b.ppnKasir * (dok.jenis == Jenis::KasirDalam));
                if (b.bkp == QLatin1String("y"))
                    of << QStringList{b.kode, f2(harga), f2(b.jumlah), f2(0), f2(b.jumlah * harga), f2(b.ppn)}.join('|');
                (b.bkp == QLatin1String("y") ? bkp : nonBkp) << b.kode + QLatin1Char('|') + f2(b.laba);
            }
            bkp.sort();
            nonBkp.sort();
            const auto [fk, barisOf] = efakturDari(nomor);
            EXPECT_EQ(fk, QStringLiteral("50000.00|5500.00"));
            EXPECT_EQ(barisOf, of);
            EXPECT_EQ(laporanBkp(reports::JenisBkp::Bkp), bkp);
            EXPECT_EQ(laporanBkp(reports::JenisBkp::NonBkp), nonBkp);
        }

        // Each line returned on its own, the VAT-free ones while taxed goods are still left: each
        // gives back its own VAT, and the VAT account and stock follow the returns.
        double ppnSisa = dok.akunPpn;
        double persediaan = dok.persediaan;
        for (auto it = dok.baris.crbegin(); it != dok.baris.crend(); ++it) {
            const Baris& b = *it;
            SCOPED_TRACE(b.kode.toStdString());
            if (sisiJual) {
                EXPECT_DOUBLE_EQ(returJual(nomor, b.kode, b.kembali), b.kembaliPpn);
            } else {
                const auto [barang, ppn] = returBeli(nomor, b.kode, b.kembali);
                EXPECT_DOUBLE_EQ(barang, b.kembaliBarang);
                EXPECT_DOUBLE_EQ(ppn, b.kembaliPpn);
                persediaan -= b.kembaliBarang;
                EXPECT_NEAR(saldo("01.131"), persediaan, 0.001);
            }
            ppnSisa -= b.kembaliPpn;
            EXPECT_NEAR(sisiJual ? -saldo("02.121") : saldo("01.141"), ppnSisa, 0.001);
        }
    }
}

// A purchase is returned in the mode it was bought in, whatever the VAT-inclusive setting says by
// then: the unit went into stock at 30,000 with 3,300 of input VAT, and 33,300 was paid for it.
TEST_F(PpnBaris, PembelianDireturSepertiSaatDibeli)
{
    for (const bool termasuk : {false, true}) {
        SCOPED_TRACE(termasuk ? "bought at VAT-inclusive prices" : "bought at VAT-exclusive prices");
        baru();
        const Baris y{"Y", 5, termasuk ? 33300.0 : 30000.0, 0, 0, "y", 16500, termasuk ? "n" : "y"};
        const QString nomor = beli({y}, termasuk, 16500);
        setel("includeppnbeli", termasuk ? "n" : "y");
        const auto [barang, ppn] = returBeli(nomor, "Y", 1);
        EXPECT_DOUBLE_EQ(barang, 30000);
        EXPECT_DOUBLE_EQ(ppn, 3300);
        EXPECT_DOUBLE_EQ(saldo("01.131"), 120000);
        EXPECT_DOUBLE_EQ(saldo("01.141"), 13200);
        EXPECT_DOUBLE_EQ(sql::satuNilai(db(), QStringLiteral("SELECT totals FROM hrbeli"))->toDouble(), 33300);
    }
}

// At VAT-inclusive prices an item never flagged is split as the item window shows it, "BKP": the
// save refuses a line left whole, and a return typed by hand splits it too.
TEST_F(PpnBaris, BarangTanpaTandaDipisahSebagaiBkp)
{
    setel("includeppnbeli", "y");
    pembelian::Pembelian p;
    p.nomor = nomorBaru(QStringLiteral("PT"));
    p.tanggal = p.jatuhTempo = kHari;
    p.keterangan = p.referensi = QStringLiteral("Beli");
    p.kodePemasok = QStringLiteral("S01");
    p.namaPemasok = QStringLiteral("CV Sumber");
    p.baris = {{"N", "Gula", 10, "PCS", 15540, 155400, 155400.0, 0.0, {}}};
    p.total = p.totals = p.bayar = 155400;
    try {
        pembelian::simpan(db(), kUser, p);
        ADD_FAILURE() << "no refusal";
    } catch (const GalatData& g) {
        EXPECT_EQ(g.pesan(), QStringLiteral("DPP dan PPN barang N - Gula adalah 140,000.00 dan 15,400.00, bukan "
                                            "155,400.00 dan 0.00: isi ulang barisnya !"));
    }

    QVector<pembelian::BarisRetur> retur{{"N", "Gula", 1, "PCS", 15540, 15540, {}, {}, {}}};
    const pembelian::JumlahRetur j = pembelian::jumlahRetur(db(), retur);
    EXPECT_DOUBLE_EQ(j.total, 14000);
    EXPECT_DOUBLE_EQ(j.ppn.value_or(-1), 1540);
}

// "Update Kartu", "Cek Data" and the import read the till's VAT settings alike: a sale whose VAT
// disagrees with them is held, and named with the setting to check.
TEST_F(PpnBaris, PengaturanPpnKasirDibacaSatuAturan)
{
    struct Kasus {
        const char* nama;
        const char* statusppn;
        const char* includeppn;
        QString alasan;
    };
    const Kasus kasus[] = {
        {"till VAT off", "n", "n", "PPN-nya 1,760.00, padahal PPN kasir tidak aktif: periksa pengaturan statusppn !"},
        {"VAT on top, settings inside", "y", "y",
         "PPN-nya 1,760.00 di luar harga, padahal pengaturan includeppn 'y': periksa pengaturan includeppn !"},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        setel("statusppn", k.statusppn);
        setel("includeppn", k.includeppn);
        uji::tambahBaris(db(), {.jual = "KS1", .kode = "N", .jumlah = 1, .harga = 16000, .hpp = 14000, .ppn = 1760});
        uji::tambahJual(db(), {.kode = "KS1", .tanggal = kTanggal, .total = 17760, .ppn = 1760, .kdPelanggan = "C01",
                               .pembayaran = 17760, .dibayar = 17760});
        d->jalankan(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = 's'"));
        const kasir::HasilBalance balance = kasir::cek_balance(db(), kHari);
        EXPECT_EQ(uji::kolom(db(), "SELECT status2 FROM TBL_TRANSAKSI"), QStringList{"t"});
        EXPECT_EQ(balance.ppnTidakSesuai, QStringList{"Penjualan KS1 tidak balance: " + k.alasan});
        if (QLatin1String(k.statusppn) == QLatin1String("n"))
            EXPECT_EQ(kasir::cekData(db(), kHari).uraian(), "Penjualan KS1 tidak dapat diimpor: " + k.alasan);
        EXPECT_DOUBLE_EQ(saldo("02.121"), 0);
    }
}

// Lines of an older file take both facts once, from what their document shows, and keep the VAT
// it charged; items never flagged are flagged as shown. Afterwards the readers agree: a till sale
// whose VAT came on top is exported at its goods' value, and its VAT-free line's return gives
// nothing back.
TEST_F(PpnBaris, BarisLamaMendapatFaktaDariDokumennya)
{
    d->jalankan(QStringLiteral(
        // Till sales as an older import stored them: VAT on top (the lines add up to the goods) and inside.
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, totals, tipe, no_ref) VALUES "
        "(1, 'KA', '2025-02-28', 'C01', 'Toko Abadi', 63000, 5500, 68500, 'jl', '-'),"
        "(2, 'KD', '2025-02-28', 'C01', 'Toko Abadi', 63000, 5500, 68500, 'jl', '-'),"
        "(3, 'ST1', '2025-02-28', 'C01', 'Toko Abadi', 29000, 1760, 30760, 'jl', ''),"
        "(4, 'ST2', '2025-02-28', 'C01', 'Toko Abadi', 29000, 0, 29000, 'jl', '');"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa, ppn, hpp, "
        "konversi, harga_bersih, ppn_terpisah) VALUES "
        "(1, 'KA', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 16000, 16000, 1, 1760, 14000, 12, 16000, 'n'),"
        "(2, 'KA', 'Y', 'Minyak', 1, 'PCS', 'PCS', 'PCS', 34000, 34000, 1, 3740, 30000, 12, 34000, 'n'),"
        "(3, 'KA', 'T', 'Teh', 2, 'PCS', 'PCS', 'PCS', 6500, 13000, 2, 0, 10000, 12, 6500, 'n'),"
        "(4, 'KD', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 17760, 17760, 1, 1760, 14000, 12, 16000, 'n'),"
        "(5, 'KD', 'Y', 'Minyak', 1, 'PCS', 'PCS', 'PCS', 37740, 37740, 1, 3740, 30000, 12, 34000, 'n'),"
        "(6, 'KD', 'T', 'Teh', 2, 'PCS', 'PCS', 'PCS', 6500, 13000, 2, 0, 10000, 12, 6500, 'n'),"
        // Invoices: one with VAT on its first line only, one without VAT.
        "(7, 'ST1', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 16000, 16000, 1, 1760, 14000, 12, 16000, 'y'),"
        "(8, 'ST1', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 13000, 13000, 1, 0, 14000, 12, 13000, 'y'),"
        "(9, 'ST2', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 16000, 16000, 1, 0, 14000, 12, 16000, 'y'),"
        "(10, 'ST2', 'T', 'Teh', 2, 'PCS', 'PCS', 'PCS', 6500, 13000, 2, 0, 10000, 12, 6500, 'y');"
        // Purchases: VAT-exclusive (3,300 on Y and N), and VAT-inclusive whose never-flagged N
        // the older program left whole.
        "INSERT INTO hpembelian (nomor, tanggal, kode_pemasok, pemasok, total, ppn, totals, tipe, persen_ppn) VALUES "
        "('PT1', '2025-02-28', 'S01', 'CV Sumber', 45000, 3300, 48300, 'bl', NULL),"
        "('PT2', '2025-02-28', 'S01', 'CV Sumber', 305400, 16500, 321900, 'bl', 11);"
        "INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa, konversi, "
        "harga_bersih, bkp) VALUES "
        "(1, 'PT1', 'Y', 'Minyak', 1, 'PCS', 'PCS', 'PCS', 30000, 30000, 1, 12, 30000, 'y'),"
        "(2, 'PT1', 'T', 'Teh', 1, 'PCS', 'PCS', 'PCS', 5000, 5000, 1, 12, 5000, 'n'),"
        "(3, 'PT1', 'N', 'Gula', 1, 'PCS', 'PCS', 'PCS', 10000, 10000, 1, 12, 10000, NULL),"
        "(4, 'PT2', 'Y', 'Minyak', 5, 'PCS', 'PCS', 'PCS', 33300, 166500, 5, 12, 33300, 'y'),"
        "(5, 'PT2', 'N', 'Gula', 10, 'PCS', 'PCS', 'PCS', 15540, 155400, 10, 12, 15540, 'y');"
        "UPDATE dpembelian SET ppn = NULL, ppn_terpisah = NULL;"
        "UPDATE dpenjualan SET bkp = NULL;"
        "DELETE FROM migrasi_terpasang WHERE nama LIKE '20261218-ppn-%'"));
    skema::terapkan(db());
    EXPECT_EQ(uji::baris(db(), "SELECT kode, ppn FROM barang ORDER BY kode"),
              (QStringList{"K|y", "N|y", "T|n", "Y|y"}));
    EXPECT_EQ(uji::baris(db(), "SELECT nomor, kode, bkp, ppn_terpisah FROM dpenjualan ORDER BY ID"),
              (QStringList{"KA|N|y|y", "KA|Y|y|y", "KA|T|n|y", "KD|N|y|n", "KD|Y|y|n", "KD|T|n|n", "ST1|N|y|y",
                           "ST1|N|n|y", "ST2|N|y|y", "ST2|T|n|y"}));
    EXPECT_EQ(uji::baris(db(), "SELECT nomor, kode, bkp, printf('%.2f', ppn), ppn_terpisah FROM dpembelian ORDER BY id"),
              (QStringList{"PT1|Y|y|2475.00|y", "PT1|T|n|0.00|y", "PT1|N|y|825.00|y", "PT2|Y|y|16500.00|n",
                           "PT2|N|y|0.00|n"}));

    EXPECT_EQ(efakturDari("KA").first, QStringLiteral("50000.00|5500.00"));
    EXPECT_DOUBLE_EQ(returJual("KA", "T", 2), 0);
    EXPECT_DOUBLE_EQ(returJual("KA", "N", 1), 1760);
    // The VAT-inclusive purchase's N went into stock whole: it comes back whole, without VAT.
    const auto [barang, ppn] = returBeli("PT2", "N", 2);
    EXPECT_DOUBLE_EQ(barang, 31080);
    EXPECT_DOUBLE_EQ(ppn, 0);
}

// A till line keeps what it was sold for after its own discount, and every reader takes that:
// the tax invoice's DPP is the taxed goods' net, "Penjualan BKP / Non BKP" and the profit per sale
// come to what the books show. N 2 × 16,000 (cost 14,000) beside T 3 × 6,500 (cost 5,000, sold
// without VAT), a line discount on one of them.
TEST_F(PpnBaris, BarisKasirDibacaSetelahDiskonnya)
{
    struct BarisJual {
        const char* kode;
        double harga;
        double jumlah;
        double diskon;
        double ppn;
        double hpp;
    };
    struct Kasus {
        const char* nama;
        bool dalam;  // 'includeppn' y
        QVector<BarisJual> baris;
        double ppn;
        QStringList total;  // stored lines' totals
        QString fk;
        QStringList of;
        QStringList bkp, nonBkp;
        double laba;  // profit per sale, the books' too
        double kembalidisc = 0;  // the discount on the change
    };
    const Kasus kasus[] = {
        // VAT on top, 11 % of 30,000. Books: 04.111 51,500, discount 2,000, cost 43,000.
        {"discount on the taxed line, VAT on top", false,
         {{"N", 16000, 2, 2000, 3300, 28000}, {"T", 6500, 3, 0, 0, 15000}}, 3300, {"N|30000.00", "T|19500.00"},
         "30000.00|3300.00", {"N|16000.00|2.00|2000.00|30000.00|3300.00"}, {"N|2000.00"}, {"T|4500.00"}, 6500},
        // The discount on the VAT-free tea: the taxed goods are 32,000, the VAT 3,520.
        {"discount on the VAT-free line, VAT on top", false,
         {{"N", 16000, 2, 0, 3520, 28000}, {"T", 6500, 3, 1500, 0, 15000}}, 3520, {"N|32000.00", "T|18000.00"},
         "32000.00|3520.00", {"N|16000.00|2.00|0.00|32000.00|3520.00"}, {"N|4000.00"}, {"T|3000.00"}, 7000},
        // Prices holding their VAT: 2 × 17,760 less 2,220 is 33,300, of which 3,300 VAT.
        {"discount on the taxed line, VAT inside", true,
         {{"N", 17760, 2, 2220, 3300, 28000}, {"T", 6500, 3, 0, 0, 15000}}, 3300, {"N|33300.00", "T|19500.00"},
         "30000.00|3300.00", {"N|16000.00|2.00|2000.00|30000.00|3300.00"}, {"N|2000.00"}, {"T|4500.00"}, 6500},
        // 500 off the change, shared by the goods' values: N bore 500 × 32,000 / 51,500 = 310.68, T
        // 189.32. The tax invoice's DPP is the taxed goods' part of the 51,000 charged.
        {"discount on the change, VAT on top", false,
         {{"N", 16000, 2, 0, 3520, 28000}, {"T", 6500, 3, 0, 0, 15000}}, 3520, {"N|32000.00", "T|19500.00"},
         "31689.00|3520.00", {"N|16000.00|2.00|311.00|31689.00|3520.00"}, {"N|3689.32"}, {"T|4310.68"}, 8000, 500},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        setel("includeppn", k.dalam ? "y" : "n");
        double nilai = 0, diskon = 0, hpp = 0;
        for (const BarisJual& b : k.baris) {
            uji::tambahBaris(db(), {.jual = "KS1", .kode = b.kode, .jumlah = b.jumlah, .harga = b.harga, .hpp = b.hpp,
                                    .ppn = b.ppn, .diskon = b.diskon});
            nilai += b.harga * b.jumlah;
            diskon += b.diskon;
            hpp += b.hpp;
        }
        const double total = nilai - diskon - k.kembalidisc + (k.dalam ? 0 : k.ppn);
        uji::tambahJual(db(), {.kode = "KS1", .tanggal = kTanggal, .total = total, .kembalidisc = k.kembalidisc,
                               .ppn = k.ppn, .kdPelanggan = "C01", .pembayaran = total, .dibayar = total,
                               .nilaidiscglobal = diskon + k.kembalidisc, .hpp = hpp});
        imporKasir();

        EXPECT_EQ(uji::baris(db(), "SELECT kode, printf('%.2f', total) FROM dpenjualan ORDER BY ID"), k.total);
        const auto [fk, of] = efakturDari(QStringLiteral("KS1"));
        EXPECT_EQ(fk, k.fk);
        EXPECT_EQ(of, k.of);
        EXPECT_EQ(laporanBkp(reports::JenisBkp::Bkp), k.bkp);
        EXPECT_EQ(laporanBkp(reports::JenisBkp::NonBkp), k.nonBkp);
        const lp::DataLaporan perJual = reports::barisLabaJual(db(), reports::LabaJual::Semua, kHari, kHari, {});
        ASSERT_EQ(perJual.jumlahBaris(), 1);
        EXPECT_DOUBLE_EQ(perJual.nilai(0, QStringLiteral("laba")).toDouble(), k.laba);
        const double labaBuku =
            sql::satuNilai(db(), QStringLiteral("SELECT TOTAL(kredit) - TOTAL(debet) FROM djurnal WHERE perkiraan LIKE '04.%' "
                                                "OR perkiraan LIKE '05.%'"))
                ->toDouble();
        EXPECT_NEAR(labaBuku, k.laba, 0.001);
        harapSamaSetelahHitungUlang();
    }
}

// Till lines an older import stored at their price × quantity take, once, what they were sold
// for after their own discount: from the till's history of the sale where it is kept, else from
// their net price (with the VAT their total holds). An invoice and a sale without a discount keep
// theirs.
TEST_F(PpnBaris, BarisKasirLamaMendapatTotalSetelahDiskon)
{
    d->jalankan(QStringLiteral(
        "INSERT INTO hpenjualan (ID, nomor, tanggal, kode_pelanggan, pelanggan, total, ppn, Disc, totals, tipe, no_ref) "
        "VALUES (1, 'KH', '2025-02-28', 'C01', 'Toko Abadi', 51500, 3300, 2000, 52800, 'jl', '-'),"
        "(2, 'KT', '2025-02-28', 'C01', 'Toko Abadi', 51720, 3300, 2720, 52300, 'jl', '-'),"
        "(3, 'ST1', '2025-02-28', 'C01', 'Toko Abadi', 32000, 3520, 0, 35520, 'jl', '');"
        "INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, harga, total, sisa, ppn, hpp, "
        "konversi, harga_bersih, ppn_terpisah, bkp) VALUES "
        "(1, 'KH', 'N', 'Gula', 2, 'PCS', 'PCS', 'PCS', 16000, 32000, 2, 3300, 28000, 12, 15000, 'y', 'y'),"
        "(2, 'KH', 'T', 'Teh', 3, 'PCS', 'PCS', 'PCS', 6500, 19500, 3, 0, 15000, 12, 6500, 'y', 'n'),"
        // VAT inside; 500 of change discount beside the 2,220 on N: its net price holds both.
        "(3, 'KT', 'N', 'Gula', 2, 'PCS', 'PCS', 'PCS', 17760, 35520, 2, 3300, 28000, 12, 14848.484848, 'n', 'y'),"
        "(4, 'KT', 'T', 'Teh', 3, 'PCS', 'PCS', 'PCS', 6500, 19500, 3, 0, 15000, 12, 6434.343434, 'n', 'n'),"
        "(5, 'ST1', 'N', 'Gula', 2, 'PCS', 'PCS', 'PCS', 16000, 32000, 2, 3520, 28000, 12, 16000, 'y', 'y');"
        "INSERT INTO TDL_DETAILTRANSAKSIHIS (KD_TRANSAKSI, kode, HARGA_BARANG, JUMLAH_BARANG, discount, ppn) VALUES "
        "('KH', 'N', 16000, 2, 2000, 3300), ('KH', 'T', 6500, 3, 0, 0);"
        "DELETE FROM migrasi_terpasang WHERE nama = '20261218-total-baris-kasir.sql'"));
    skema::terapkan(db());
    // KT by its net prices: the change discount of 500 shared over 49,500 of goods after their own
    // discount: N 33,300 less 303.03, T 19,500 less 196.97.
    EXPECT_EQ(uji::baris(db(), "SELECT nomor, kode, printf('%.2f', total) FROM dpenjualan ORDER BY ID"),
              (QStringList{"KH|N|30000.00", "KH|T|19500.00", "KT|N|32996.97", "KT|T|19303.03", "ST1|N|32000.00"}));
    EXPECT_EQ(efakturDari("KH").first, QStringLiteral("30000.00|3300.00"));
}

// The till's VAT is judged as its other values: below 0, or on the header while its lines carry
// other VAT, the sale is refused and named by "Cek Data" and by the import, and nothing is booked.
// B: T 2 × 6,500 for C01 in cash.
TEST_F(PpnBaris, PpnKasirDinilaiSepertiNilaiLain)
{
    struct Kasus {
        const char* nama;
        bool dalam;
        QVector<double> ppnBaris;
        double ppn;      // the header's
        QString alasan;  // empty: imported
    };
    const Kasus kasus[] = {
        {"VAT inside, below 0", true, {-1288.29}, -1288.29,
         "Penjualan KS1 : nilai di bawah 0 di kolom ppn (\"-1288.29\"), ppn barang T (\"-1288.29\") !"},
        {"VAT on top, below 0", false, {-1430}, -1430,
         "Penjualan KS1 : nilai di bawah 0 di kolom ppn (\"-1430\"), ppn barang T (\"-1430\") !"},
        {"VAT on the header only", false, {0}, 1430,
         "PPN-nya 1,430.00, padahal jumlah PPN barangnya 0.00: periksa kolom ppn penjualan dan barangnya !"},
        {"lines short of the header", false, {700, 700}, 1430,
         "PPN-nya 1,430.00, padahal jumlah PPN barangnya 1,400.00: periksa kolom ppn penjualan dan barangnya !"},
        {"VAT on the lines only", false, {715, 715}, 0,
         "PPN-nya 0.00, padahal jumlah PPN barangnya 1,430.00: periksa kolom ppn penjualan dan barangnya !"},
        {"lines adding up to the header", false, {715, 715}, 1430, {}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        setel("includeppn", k.dalam ? "y" : "n");
        double ppnBaris = 0;
        for (const double ppn : k.ppnBaris) {
            const double jumlah = 2.0 / k.ppnBaris.size();
            uji::tambahBaris(db(), {.jual = "KS1", .kode = "T", .jumlah = jumlah, .harga = 6500, .hpp = 5000 * jumlah,
                                    .ppn = ppn});
            ppnBaris += ppn;
        }
        // The header balances with the VAT it carries, so the balance check passes it.
        const double total = 13000 + (k.dalam ? 0 : k.ppn);
        uji::tambahJual(db(), {.kode = "KS1", .tanggal = kTanggal, .total = total, .ppn = k.ppn, .kdPelanggan = "C01",
                               .pembayaran = total, .dibayar = total, .hpp = 10000});
        d->jalankan(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = 's'"));
        kasir::cek_balance(db(), kHari);
        EXPECT_EQ(kasir::cekData(db(), kHari).uraian(),
                  k.alasan.isEmpty() ? QString() : "Penjualan KS1 tidak dapat diimpor: " + k.alasan);
        try {
            kasir::imporHari(db(), kUser, {kHari, kHari, QStringLiteral("Penjualan 28-02-2025")});
        } catch (const Galat&) {
        }
        EXPECT_EQ(uji::kolom(db(), "SELECT nomor FROM hpenjualan"),
                  k.alasan.isEmpty() ? QStringList{"KS1"} : QStringList{});
        EXPECT_DOUBLE_EQ(-saldo("02.121"), k.alasan.isEmpty() ? k.ppn : 0.0);
        harapSamaSetelahHitungUlang();
    }
}

// A returned part of a till line gives back its share of what was paid, rounded once, its VAT
// taken out of that figure: goods and VAT never pass the part's price, and the parts add up to
// what was paid. N sold without a discount, returned one piece at a time.
TEST_F(PpnBaris, BagianReturDibulatkanSekali)
{
    struct Bagian {
        double barang;
        double ppn;
    };
    struct Kasus {
        const char* nama;
        bool dalam;
        double jumlah;
        double harga;
        double ppn;
        QVector<Bagian> bagian;  // each piece's goods and VAT
    };
    const Kasus kasus[] = {
        // 13,000 paid, of which 1,288.29 VAT (13,000 × 11/111): each piece 6,500.00.
        {"2 pieces, VAT inside", true, 2, 6500, 1288.29, {{5855.85, 644.15}, {5855.86, 644.14}}},
        // 19,500 paid, 1,932.43 VAT: the VAT shares 644.14, 1,288.29, 1,932.43.
        {"3 pieces, VAT inside", true, 3, 6500, 1932.43,
         {{5855.86, 644.14}, {5855.85, 644.15}, {5855.86, 644.14}}},
        {"2 pieces, VAT on top", false, 2, 6500, 1430, {{6500, 715}, {6500, 715}}},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        baru();
        setel("includeppn", k.dalam ? "y" : "n");
        uji::tambahBaris(db(), {.jual = "KS1", .kode = "N", .jumlah = k.jumlah, .harga = k.harga,
                                .hpp = 14000 * k.jumlah, .ppn = k.ppn});
        const double dibayar = k.jumlah * k.harga + (k.dalam ? 0 : k.ppn);
        uji::tambahJual(db(), {.kode = "KS1", .tanggal = kTanggal, .total = dibayar, .ppn = k.ppn, .kdPelanggan = "C01",
                               .pembayaran = dibayar, .dibayar = dibayar, .hpp = 14000 * k.jumlah});
        imporKasir();
        const double kas = saldo("01.111");
        double kembali = 0;
        for (const Bagian& b : k.bagian) {
            const auto [barang, ppn] = returJualBagian(QStringLiteral("KS1"), QStringLiteral("N"), 1);
            EXPECT_DOUBLE_EQ(barang, b.barang);
            EXPECT_DOUBLE_EQ(ppn, b.ppn);
            kembali += b.barang + b.ppn;
        }
        EXPECT_NEAR(kembali, dibayar, 0.001);
        EXPECT_NEAR(kas - saldo("01.111"), dibayar, 0.001);
        EXPECT_NEAR(saldo("02.121"), 0, 0.001);
        harapSamaSetelahHitungUlang();
    }
}

}  // namespace
