#include "sales/retur.h"

#include <algorithm>

#include <QHash>
#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/baris_barang.h"
#include "core/skema.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mitra.h"
#include "masterdata/retur_baris.h"
#include "receivables/pos_terbuka.h"
#include "sales/barang_jual.h"
#include "sales/baris_jual.h"
#include "sales/hak_harga.h"

namespace selvantar::penjualan {
namespace {

using pos_terbuka::Sisi;

// A receivable number chosen for the rest (not "t", not empty).
bool adaPiutangDipilih(const Retur& r)
{
    return !r.nomorPiutang.isEmpty() && r.nomorPiutang != QStringLiteral("t");
}

// The outstanding amount of the open receivable `nomor`, as stored now; none when it is not open.
std::optional<double> sisaPiutang(const QSqlDatabase& db, const QString& nomor)
{
    const std::optional<QVariant> v = sql::satuNilai(
        db, QStringLiteral("SELECT sisa FROM piutang WHERE nomor = ? AND status = 'b' ORDER BY rowid LIMIT 1"),
        {nomor.trimmed()});
    if (!v)
        return std::nullopt;
    return v->toDouble();
}

bool menutupSisa(double sisaPiutang, double sisaRetur) { return angka::bulat2(sisaPiutang) >= angka::bulat2(sisaRetur); }

// Why the receivable chosen for the rest cannot take it (empty when it can): it is no longer
// open, or what is left on it is smaller than the rest. Read before the lock and again under it,
// since a receipt or another return may reduce it in between.
QString piutangTidakMenutup(const QSqlDatabase& db, const Retur& r)
{
    if (angka::nol(r.sisa) || !adaPiutangDipilih(r))
        return {};
    const QString nomor = r.nomorPiutang.trimmed();
    const std::optional<double> sisa = sisaPiutang(db, nomor);
    if (!sisa)
        return QStringLiteral("Piutang %1 tidak ada atau sudah lunas !").arg(nomor);
    if (!menutupSisa(*sisa, r.sisa))
        return QStringLiteral("Sisa piutang %1 tinggal %2, lebih kecil dari sisa retur %3 !")
            .arg(nomor, angka::standar(*sisa), angka::standar(r.sisa));
    return {};
}

void tulisKepala(Simpanan& s, const Retur& r, const QString& nomor)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hrjual (nomor, tanggal, no_trans, keterangan, kode_pelanggan, pelanggan, "
                                 "cara_bayar, total, biaya_kirim, totals, ppn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, r.tanggal.toString(Qt::ISODate),
                   r.nomorJual.isEmpty() ? QStringLiteral("-") : r.nomorJual, r.keterangan, r.kodePelanggan,
                   r.namaPelanggan, teksCaraBayarRetur(r), r.total, r.biayaKirim, r.totals, r.ppn});
    for (const BarisRetur& b : r.baris) {
        if (angka::nol(b.jumlah))
            continue;
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO drjual (ID, nomor, kode, nama, jumlah, total, harga, satuan) "
                                     "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM drjual), ?, ?, ?, ?, ?, ?, ?)"),
                      {nomor, b.kode, b.nama, b.jumlah, b.total, b.harga, b.satuan});
    }
}

// What of a cashier consignment line's supplier's share comes back with the units returned.
struct BagianPemasok {
    QString kodePemasok;
    double jumlah = 0;
};

// The share of the line's rest before less that of its rest after: the line's share (`hpp`, of
// its whole quantity) for the units counted in small units with the line's own box, to the cent,
// so that the parts of every return of the line add up to the whole share.
double bagianKembali(const retur_baris::SisaBaris& sebelum, const retur_baris::SisaBaris& sesudah,
                     const barang::Barang& item, double bagianBaris)
{
    const barang::Barang menurutBaris = retur_baris::denganKonversiBaris(item, sebelum.konversi);
    const auto kecil = [&](const QString& satuan, double jumlah) {
        return barang::keSatuanKecil(menurutBaris, satuan, jumlah, 0).jumlah;
    };
    const double terjual = kecil(sebelum.satuan, sebelum.jumlah);
    if (angka::nol(terjual))
        return 0;
    const auto bagianSisa = [&](const retur_baris::SisaBaris& b) {
        return angka::bulat2(bagianBaris * kecil(b.satuan3, b.sisa) / terjual);
    };
    return angka::bulat2(bagianSisa(sebelum) - bagianSisa(sesudah));
}

// The supplier of a consignment line imported before lines kept their supplier, as its sale's own
// documents tell it (its cashier history, its consignment payables): decided at every opening, and
// again here for a sale an older program imported since. Where they cannot tell, the share is
// charged to nobody at a guess: refused, naming the sale.
QString pemasokDariJual(const QSqlDatabase& db, const QString& nomorJual, const QVariant& rowid, const QString& kode)
{
    skema::putuskan(db, QStringLiteral("pemasok-baris-jual.sql"));
    const QString pemasok =
        sql::satuNilai(db, QStringLiteral("SELECT TRIM(COALESCE(kd_pemasok, '')) FROM dpenjualan WHERE rowid = ?"), {rowid})
            .value_or(QVariant())
            .toString();
    if (!pemasok.isEmpty())
        return pemasok;
    // Told as it is, not as a failure of the save: the window shows a Ditolak's own words.
    throw dokumen::Ditolak(QStringLiteral("Pemasok barang %1 pada penjualan %2 tidak dapat dipastikan: penjualan itu diimpor "
                                          "program versi lama tanpa kode pemasok per barang, dan hutang konsinyasi "
                                          "penjualan itu tidak menunjukkan pemasok barang ini (hutang pemasok lain "
                                          "sudah dihapus Kompresi Database, atau jumlahnya sama). Retur barang %1 dari "
                                          "penjualan ini tidak dapat dibukukan ke pemasoknya !")
                               .arg(kode, nomorJual));
}

// The sale line a row of a whole-sale return comes back to: the one the pick filled it from, or,
// for a row typed in, the sale's first line of that item. Its counts move with its own box size;
// its price stays what was sold. A consignment line hands back its supplier's share of the units.
std::optional<BagianPemasok> kembalikanKeJual(Simpanan& s, const QString& nomorJual, const BarisRetur& b,
                                              const barang::Barang& item, const hak_harga::HakHarga& hakHarga)
{
    // The supplier of a line imported before the line kept it: pemasokDariJual.
    const QString kolom = QStringLiteral(
        "SELECT rowid, jumlah, satuan, satuan3, jml_kembali, sisa, konversi, nilai_kembali, harga_bersih, "
        "konsinyasi, hpp, kd_pemasok, kode, IFNULL(ppn, 0) FROM dpenjualan WHERE nomor = ? AND ");
    QSqlQuery q = b.idJual != 0
                      ? sql::jalankan(s.db(), kolom + QStringLiteral("ID = ?"), {nomorJual, b.idJual})
                      : sql::jalankan(s.db(), kolom + QStringLiteral("kode = ? ORDER BY rowid LIMIT 1"),
                                      {nomorJual, b.kode});
    if (!sql::lanjut(q)) {
        // The page still shows the sale: another user may have purged it since (compression).
        if (!sql::satuNilai(s.db(),
                            QStringLiteral("SELECT 1 FROM hpenjualan WHERE nomor = ? UNION ALL "
                                           "SELECT 1 FROM dpenjualan WHERE nomor = ?"),
                            {nomorJual, nomorJual}))
            throw dokumen::sudahBerubah(dokumen::teksTidakAdaLagi(QStringLiteral("Penjualan"), nomorJual));
        throw GalatData(QStringLiteral("Barang %1 tidak ada pada penjualan %2 !").arg(b.kode, nomorJual));
    }
    const QVariant rowid = q.value(0);
    retur_baris::SisaBaris t = retur_baris::bacaSisa(q, 1);
    t.ppnTambahan = q.value(13).toDouble();
    const double hargaBersih = q.value(8).toDouble();
    const bool konsinyasi = q.value(9).toString().compare(QLatin1String("y"), Qt::CaseInsensitive) == 0;
    const double bagianBaris = q.value(10).toDouble();
    QString kodePemasok = q.value(11).toString();
    const QString kodeBarang = q.value(12).toString();
    q.finish();
    if (konsinyasi && kodePemasok.trimmed().isEmpty() && !angka::nol(b.jumlah))
        kodePemasok = pemasokDariJual(s.db(), nomorJual, rowid, kodeBarang);
    retur_baris::periksaKonversiBaris(item, t.konversi, b.satuan);
    const retur_baris::SisaBaris sebelum = t;
    retur_baris::periksaNilaiKembali(t, hargaBersih, item, b, QStringLiteral("penjualan ") + nomorJual);
    // What comes back of a sale is what the sale charged for it, never more, whoever typed the
    // price; without right 59 the price is the sale's own.
    hakHarga.periksa(b.kode, b.satuan, b.harga, {retur_baris::hargaDipilih(item, {t.satuan, hargaBersih, t.konversi}, b.satuan)});
    if (const double dijual = retur_baris::nilaiKembali(t, hargaBersih, item, b.satuan, b.jumlah);
        angka::bulat2(b.total) > angka::bulat2(dijual))
        throw dokumen::Ditolak(pesanMelebihiJual(b, nomorJual, dijual));
    if (!retur_baris::ambil(t, hargaBersih, item, b.satuan, b.jumlah, true))
        return std::nullopt;
    // The page was filled with what was left to return as the pick read it; another return of
    // the sale may have taken part of it since.
    if (t.sisa < 0 && !angka::nol(t.sisa))
        throw dokumen::sudahBerubah(
            QStringLiteral("Barang %1 pada penjualan %2 tinggal %3 %4 yang belum diretur")
                .arg(b.kode, nomorJual, angka::kuantitas(sebelum.sisa), sebelum.satuan3));
    retur_baris::tulisSisa(s, QStringLiteral("dpenjualan"), t, rowid);
    if (!konsinyasi)
        return std::nullopt;
    return BagianPemasok{kodePemasok, bagianKembali(sebelum, t, item, bagianBaris)};
}

// The supplier's share that comes back comes off what the shop owes the supplier for the sale:
// off the sale's open payable as far as it goes, and what was already paid becomes a claim on
// the supplier (a payable below 0), as a purchase return leaves it.
void kembalikanBagianPemasok(Simpanan& s, const Retur& r, const QString& nomorRetur, const QString& kodePemasok,
                             double jumlah)
{
    if (angka::bulat2(jumlah) <= 0)
        return;
    QSqlQuery m = mitra::pilihKode(s.db(), mitra::Jenis::Pemasok, kodePemasok);
    const QString nama = sql::lanjut(m) ? mitra::dariBaris(m).nama : QString();
    m.finish();
    pos_terbuka::SisaRetur sisa;
    sisa.tanggal = r.tanggal;
    sisa.kodeMitra = kodePemasok;
    sisa.namaMitra = nama;
    sisa.noRetur = nomorRetur;
    sisa.keterangan = r.keterangan;
    sisa.keteranganBayar = QStringLiteral("retur- ") + nomorRetur;
    // No money moves to the supplier: the payment that takes the share off the payable is a
    // set-off by the return, and says so wherever payments are listed.
    sisa.caraBayar = caraSetoffRetur();
    QSqlQuery h = sql::jalankan(s.db(),
                                QStringLiteral("SELECT nomor, sisa FROM hutang WHERE no_ref = ? AND kode_pemasok = ? "
                                               "AND status = 'b' AND sisa > 0 ORDER BY rowid LIMIT 1"),
                                {r.nomorJual.trimmed(), kodePemasok});
    if (sql::lanjut(h)) {
        sisa.nomorItem = h.value(0).toString();
        sisa.jumlah = std::min(jumlah, angka::bulat2(h.value(1).toDouble()));
        h.finish();
        pos_terbuka::catatSisaRetur(s, Sisi::Hutang, sisa);
        jumlah = angka::bulat2(jumlah - sisa.jumlah);
    }
    h.finish();
    if (angka::nol(jumlah))
        return;
    sisa.nomorItem.clear();
    sisa.jumlah = jumlah;
    pos_terbuka::catatSisaRetur(s, Sisi::Hutang, sisa);
}

// The freight and VAT of a whole-sale return as the sale stands under the lock: what its goods
// carry back. The window worked them out before the lock, and another return of the sale may have
// taken its part since.
void periksaBeban(const QSqlDatabase& db, const Retur& r)
{
    const QString nomorJual = r.nomorJual.trimmed();
    if (nomorJual.isEmpty())
        return;
    const retur_baris::Beban beban = bebanRetur(db, nomorJual, kembaliRetur(db, nomorJual, r.baris));
    if (beban.adaDokumen)
        retur_baris::periksaBeban(beban, r.biayaKirim, r.ppn, QStringLiteral("Penjualan ") + nomorJual);
}

DokumenJual dokumen(const Retur& r, const QString& nomor)
{
    return {nomor, r.tanggal, r.kodePelanggan, r.namaPelanggan, r.keterangan};
}

// The refund's credit lines, with its book entry or giro row.
void tulisRefund(Simpanan& s, ledger::Jurnal& j, const Retur& r, ReturTersimpan& t)
{
    const DokumenJual d = dokumen(r, t.nomor);
    t.nomorGiro = uang::tulisUang(s, j.baris, kasbank::Arah::Keluar, r, r.bayar,
                                  [&](Simpanan& s, const giro::BayarGiro& g, double j) { return bayarbg3(s, g, j, d); });
    if (r.caraBayar == CaraBayar::Bank)
        t.nomorBuku = tulis_bank_keluar(s, d, bank::kini(s.db(), *r.bank), r.bayar);
    else if (r.caraBayar != CaraBayar::BG)
        t.nomorBuku = tulis_kas_keluar(s, d, r.bayar);
}

// The rest: the chosen receivable reduced by it with a receipt, or a negative receivable.
void tulisSisa(Simpanan& s, const Retur& r, ReturTersimpan& t)
{
    pos_terbuka::SisaRetur sisa;
    const bool dipilih = adaPiutangDipilih(r);
    if (dipilih)
        sisa.nomorItem = r.nomorPiutang;
    sisa.tanggal = sisa.jatuhTempo = r.tanggal;
    sisa.kodeMitra = r.kodePelanggan;
    sisa.namaMitra = r.namaPelanggan;
    sisa.noRetur = t.nomor;
    sisa.keterangan = r.keterangan;
    sisa.keteranganBayar = QStringLiteral("retur- ") + t.nomor;
    if (r.caraBayar == CaraBayar::Bank) {
        sisa.caraBayar = QStringLiteral("Bank");
        sisa.kodeBank = r.bank ? r.bank->kode : QString();
    } else if (r.caraBayar == CaraBayar::BG) {
        sisa.caraBayar = QStringLiteral("BG");
        sisa.noBg = r.giro ? r.giro->noBg : QString();
    }
    sisa.jumlah = r.sisa;
    if (const QString pesan = piutangTidakMenutup(s.db(), r); !pesan.isEmpty())
        throw dokumen::Ditolak(pesan);
    (dipilih ? t.nomorBayar : t.nomorPiutang) = pos_terbuka::catatSisaRetur(s, Sisi::Piutang, sisa);
}

ReturTersimpan tulis(Simpanan& s, const Retur& r, const QString& waktu)
{
    periksaBeban(s.db(), r);
    ReturTersimpan t;
    t.nomor = s.ambilNomor(r.nomor);
    const mitra::AkunMitra akunPelanggan = mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, r.kodePelanggan);
    tulisKepala(s, r, t.nomor);

    ledger::Jurnal jual;
    ledger::Jurnal hpp;
    for (ledger::Jurnal* j : {&jual, &hpp}) {
        j->tanggal = r.tanggal;
        j->noRef = t.nomor;
        j->keterangan = r.keterangan;
    }
    jual.kode = QStringLiteral("pj");
    jual.jumlah = r.totals;
    hpp.kode = QStringLiteral("hpp");

    // Per line: the sale line, the stock log and the warehouse, the revenue and the cost.
    const hak_harga::HakHarga hakHarga(s);
    DaftarBarang daftar(s.db());
    kartu::Pencatat kartu(s);
    ledger::BarisPerAkun pendapatan;
    ledger::BarisPerAkun persediaan;
    ledger::BarisPerAkun biaya;
    ledger::BarisPerAkun pemasok;
    QStringList urutanPemasok;
    QHash<QString, double> bagianPemasok;
    barang::PokokKeluar pokok;
    for (const BarisRetur& b : r.baris) {
        // A line set to 0 returns nothing: no document line, so no stock-card row either.
        if (angka::nol(b.jumlah))
            continue;
        const BarangJual& item = daftar[b.kode];
        if (r.nomorJual.isEmpty() && !hakHarga.boleh())
            hakHarga.periksa(b.kode, b.satuan, b.harga,
                             {baris_jual::hargaSatuanOrderRetur(barang::bacaWajib(s.db(), b.kode), b.satuan)});
        const std::optional<BagianPemasok> bagian =
            r.nomorJual.isEmpty() ? std::nullopt : kembalikanKeJual(s, r.nomorJual, b, item.barang, hakHarga);
        const barang::JumlahKecil kecil = keKecil(item, b.satuan, b.jumlah, b.harga);
        kartu::Gerak g;
        g.kode = b.kode;
        g.nama = b.nama;
        g.tanggal = r.tanggal;
        g.noRef = t.nomor;
        g.namaP = r.namaPelanggan;
        g.satuan = b.satuan;
        g.waktu = waktu;
        g.masuk = kecil.jumlah;
        g.harga = kecil.harga;
        kartu.catatGerak(g);
        periksaAkun(item, !bagian);
        if (bagian) {
            // The sale booked the supplier's share on the supplier and only the margin as revenue;
            // the goods were never the shop's, so they carry no cost back.
            const mitra::AkunMitra akun = mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, bagian->kodePemasok);
            pendapatan.tambah(item.pendapatan.perkiraan, item.pendapatan.deskripsi, b.total - bagian->jumlah, 0);
            pemasok.tambah(akun.perkiraan, akun.deskripsi, bagian->jumlah, 0);
            if (!bagianPemasok.contains(bagian->kodePemasok.toUpper()))
                urutanPemasok << bagian->kodePemasok;
            bagianPemasok[bagian->kodePemasok.toUpper()] += bagian->jumlah;
            pokok.keluar(item.barang, -kecil.jumlah);
            continue;
        }
        pendapatan.tambah(item.pendapatan.perkiraan, item.pendapatan.deskripsi, b.total, 0);
        const double c = -pokok.keluar(item.barang, -kecil.jumlah);
        persediaan.tambah(item.persediaan.perkiraan, item.persediaan.deskripsi, c, 0);
        biaya.tambah(item.hpp.perkiraan, item.hpp.deskripsi, 0, c);
        t.hpp += c;
    }

    // The sales journal: revenue, freight and VAT back, then where the value goes.
    jual.baris = pendapatan.baris() + pemasok.baris();
    if (!angka::nol(r.biayaKirim))
        jual.baris << barisPeran(s.db(), QStringLiteral("bkj"), r.biayaKirim, 0);
    if (!angka::nol(r.ppn))
        jual.baris << barisPeran(s.db(), QStringLiteral("pj"), r.ppn, 0);
    if (!angka::nol(r.bayar))
        tulisRefund(s, jual, r, t);
    if (!angka::nol(r.sisa)) {
        jual.baris << ledger::BarisJurnal{akunPelanggan.perkiraan, akunPelanggan.deskripsi, 0, r.sisa};
        tulisSisa(s, r, t);
    }
    for (const QString& kode : std::as_const(urutanPemasok))
        kembalikanBagianPemasok(s, r, t.nomor, kode, angka::bulat2(bagianPemasok.value(kode.toUpper())));
    ledger::periksaSeimbang(jual.baris);
    ledger::Pembukuan buku(s);
    t.nomorJurnal = buku.tulisJurnal(jual);

    // Goods that carry no cost back (consignment goods, or items at a cost of 0) write no cost
    // journal: it would book nothing.
    for (const ledger::BarisJurnal& b : persediaan.baris() + biaya.baris())
        if (!angka::nol(b.debet) || !angka::nol(b.kredit))
            hpp.baris << b;
    hpp.jumlah = t.hpp;
    if (!hpp.baris.isEmpty())
        t.nomorJurnalHpp = buku.tulisJurnal(hpp);
    return t;
}

}  // namespace

// A consignment item's sale split its price between the supplier's share and the margin, and only
// the sale tells that split: a return not tied to it would charge the supplier's share to revenue
// and leave it owed to the supplier. So such a return is refused, saying how to make it.
void periksaKonsinyasiTanpaJual(const QSqlDatabase& db, const BarisRetur& b)
{
    if (angka::nol(b.jumlah))
        return;
    const std::optional<QVariant> pemasok = sql::satuNilai(
        db, QStringLiteral("SELECT kd_pemasok FROM barang WHERE kode = ? AND konsinyasi = 'y'"), {b.kode.trimmed()});
    if (!pemasok)
        return;
    const QString sebab = QStringLiteral("Barang %1 %2 adalah barang konsinyasi pemasok %3: returnya harus dari "
                                         "penjualannya, agar bagian pemasok ikut dikembalikan.")
                              .arg(b.kode.trimmed(), b.nama.trimmed(), pemasok->toString());
    // The compression keeps such a sale while its goods can come back; one an earlier version's
    // compression took is gone, and pointing to it would send the user looking for nothing.
    if (!sql::satuNilai(db,
                        QStringLiteral("SELECT 1 FROM dpenjualan WHERE kode = ? AND sisa > 0.000001 LIMIT 1"),
                        {b.kode.trimmed()}))
        throw GalatData(sebab + QStringLiteral("\nTidak ada penjualan barang ini yang masih dapat diretur (sudah "
                                               "diretur seluruhnya, atau dihapus Kompresi Database program versi "
                                               "lama), sehingga bagian pemasoknya tidak dapat dikembalikan !"));
    throw GalatData(sebab + QStringLiteral("\nCentang \"%1\" lalu pilih penjualannya !").arg(teksReturSemua()));
}

QString caraSetoffRetur() { return QStringLiteral("Retur"); }

QString teksReturSemua() { return QStringLiteral("Retur semua barang dari sebuah transaksi penjualan yang lalu"); }

QString pesanMelebihiJual(const BarisRetur& b, const QString& nomorJual, double dijual)
{
    return QStringLiteral("Barang %1 pada penjualan %2: %3 %4 kembali senilai %5, lebih dari harga jualnya %6.\n"
                          "Retur dari penjualan tidak boleh melebihi harga jual. Data tidak disimpan.")
        .arg(b.kode.trimmed(), nomorJual, angka::kuantitas(b.jumlah), b.satuan, angka::standar(b.total),
             angka::standar(dijual));
}

QString pesanGagalRetur()
{
    return QStringLiteral("Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda!!");
}

QString pesanSisaNegatif()
{
    return QStringLiteral("       Jika sisa pembayaran tidak digabungkan dengan\n"
                          " piutang yang lain, maka akan disimpan dalam jumlah negatif ! ");
}

QString teksCaraBayarRetur(const Retur& r)
{
    return teksCaraBayar(r.caraBayar, r.bayar, QStringLiteral("Potong Piutang"));
}

bool perluTanyaSisa(const Retur& r) { return !angka::nol(r.sisa) && r.nomorPiutang.isEmpty(); }

void periksaRetur(const QSqlDatabase& db, const Retur& r)
{
    dokumen::periksaIsian({r.kodePelanggan, r.namaPelanggan, r.keterangan}, r.total);
    panjang::periksa({{r.namaPelanggan, panjang::nama}, {r.keterangan, panjang::lain}});
    uang::periksa(r, r.bayar, uang::GiroDialog::BolehBerubah);
    const bool returSemua = !r.nomorJual.trimmed().isEmpty();
    for (const BarisRetur& b : r.baris) {
        barang::periksaJumlahRetur(b.kode, b.nama, b.jumlah, returSemua);
        barang::periksaSatuan(db, b.kode, b.satuan);
        barang::periksaHarga(b.kode, b.nama, b.harga);
        if (!returSemua)
            periksaKonsinyasiTanpaJual(db, b);
    }
    if (const QString pesan = piutangTidakMenutup(db, r); !pesan.isEmpty())
        throw GalatData(pesan);
}

ReturTersimpan simpanRetur(const QSqlDatabase& db, const QString& userId, const Retur& r, const QDateTime& jam)
{
    periksaRetur(db, r);
    const QString waktu = kartu::teksWaktu(jam.time());
    return dokumen::simpan<GagalRetur>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiJual, hak::returJual});
        return tulis(s, r, waktu);
    });
}

std::optional<PenjualanRetur> bacaPenjualanRetur(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery h = sql::jalankan(
        db,
        QStringLiteral("SELECT nomor, kode_pelanggan, pelanggan FROM hpenjualan WHERE nomor = ? ORDER BY rowid LIMIT 1"),
        {nomor.trimmed()});
    if (!sql::lanjut(h))
        return std::nullopt;
    PenjualanRetur p;
    p.nomor = h.value(0).toString();
    p.kodePelanggan = h.value(1).toString();
    p.pelanggan = h.value(2).toString();
    QSqlQuery d = sql::jalankan(db,
                                QStringLiteral("SELECT kode, nama, harga_bersih, sisa, satuan, satuan3, konversi, ID, jumlah, "
                                               "jml_kembali, nilai_kembali, IFNULL(ppn, 0) FROM dpenjualan WHERE nomor = ? "
                                               "ORDER BY ID IS NULL, ID, rowid"),
                                {p.nomor});
    while (sql::lanjut(d)) {
        retur_baris::SisaBaris sisa;
        sisa.sisa = d.value(3).toDouble();
        sisa.satuan = d.value(4).toString();
        sisa.satuan3 = d.value(5).toString();
        sisa.konversi = d.value(6).toDouble();
        sisa.jumlah = d.value(8).toDouble();
        sisa.jmlKembali = d.value(9).toDouble();
        if (!d.value(10).isNull())
            sisa.nilaiKembali = d.value(10).toDouble();
        sisa.ppnTambahan = d.value(11).toDouble();
        BarisRetur b;
        b.kode = d.value(0).toString();
        b.nama = d.value(1).toString();
        const std::optional<barang::Barang> item = barang::bacaSatuan(db, b.kode);
        const retur_baris::Tawaran t = retur_baris::tawaranSisa(sisa, d.value(2).toDouble(), item);
        b.jumlah = t.jumlah;
        b.satuan = t.satuan;
        b.harga = t.harga;
        b.hargaBersih = d.value(2).toDouble();
        b.total = item ? retur_baris::nilaiKembali(sisa, b.hargaBersih, *item, b.satuan, b.jumlah)
                       : angka::bulat2(b.harga * b.jumlah);
        b.idJual = d.value(7).toLongLong();
        b.konversi = sisa.konversi;
        b.sisaJual = sisa;
        p.baris << b;
    }
    const retur_baris::Beban beban = bebanRetur(db, p.nomor, kembaliRetur(db, p.nomor, p.baris));
    p.biayaKirim = beban.biayaKirim;
    p.ppn = beban.ppn;
    return p;
}

retur_baris::Beban bebanRetur(const QSqlDatabase& db, const QString& nomorJual, const retur_baris::Kembali& kembali)
{
    return retur_baris::bebanRetur(db, retur_baris::Sisi::Penjualan, nomorJual, kembali);
}

double nilaiBarangRetur(const QVector<BarisRetur>& baris) { return retur_baris::nilaiBarang(baris); }

retur_baris::Kembali kembaliRetur(const QSqlDatabase& db, const QString& nomorJual, const QVector<BarisRetur>& baris)
{
    return retur_baris::kembaliKe(db, retur_baris::Sisi::Penjualan, nomorJual, baris,
                                  [](const BarisRetur& b) { return b.idJual; });
}

}  // namespace selvantar::penjualan
