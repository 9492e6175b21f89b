#include "sales/faktur.h"

#include <algorithm>
#include <cmath>

#include <QSqlQuery>

#include "cashbank/buku.h"
#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "masterdata/barang.h"
#include "masterdata/ppn_baris.h"
#include "masterdata/baris_barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mitra.h"
#include "masterdata/retur_baris.h"
#include "masterdata/pelanggan.h"
#include "receivables/kredit_uang_muka.h"
#include "receivables/pos_terbuka.h"
#include "sales/order_jual.h"
#include "sales/barang_jual.h"
#include "sales/baris_jual.h"
#include "sales/hak_harga.h"
#include "sales/setting_jual.h"

namespace selvantar::penjualan {
namespace {

// `cara_bayar`: cash (or no way chosen) with nothing paid leaves everything on credit.
QString teksCaraBayar(const Faktur& f) { return penjualan::teksCaraBayar(f.caraBayar, f.bayar, QStringLiteral("Hutang")); }

DokumenJual dokumen(const Faktur& f, const QString& nomor)
{
    return {nomor, f.tanggal, f.kodePelanggan, f.namaPelanggan, f.keterangan};
}

// A line in small units: the quantity and price the stock log takes.
barang::JumlahKecil keKecil(const BarangJual& b, const BarisFaktur& baris)
{
    return penjualan::keKecil(b, baris.satuan, baris.jumlah, baris.harga);
}

ledger::BarisJurnal debet(const QString& perkiraan, const QString& deskripsi, double nilai)
{
    return {perkiraan, deskripsi, nilai, 0};
}

ledger::BarisJurnal kredit(const QString& perkiraan, const QString& deskripsi, double nilai)
{
    return {perkiraan, deskripsi, 0, nilai};
}

// The payment line of the amount paid now, with the giro's register number, if any.
QString tulisPembayaran(Simpanan& s, ledger::Jurnal& j, const Faktur& f, const QString& nomor)
{
    return tulisBayar(s, j.baris, f, f.bayar, dokumen(f, nomor));
}

// `simpan_piutang`: an amount left on credit as an open receivable with its one line, whose
// reference is `noRefBaris`.
QString simpan_piutang(Simpanan& s, const Faktur& f, const QString& nomor, double jumlah, const QString& noRefBaris)
{
    pos_terbuka::Dokumen d;
    d.tanggal = f.tanggal;
    d.jatuhTempo = f.jatuhTempo;
    d.kodeMitra = f.kodePelanggan;
    d.namaMitra = f.namaPelanggan;
    d.noRef = nomor;
    d.keterangan = f.keterangan;
    d.sales = f.sales;
    d.jumlah = jumlah;
    d.baris = {{noRefBaris, nomor, jumlah}};
    return pos_terbuka::tulisDokumen(s, pos_terbuka::Sisi::Piutang, d);
}

// The debit side of an invoice of an order: the down-payment line on 'umj' for what the invoice
// bills beyond what is paid now (T − J; a credit when more was paid, none when they agree),
// charged to the order row's advance, then the payment line of what is paid now. Nothing is
// left on credit here: the receivable, if any, comes after the lines (piutangDariOrder).
QString bayarDariOrder(Simpanan& s, ledger::Jurnal& j, const Faktur& f, const QString& nomor)
{
    const double selisih = f.totals - f.bayar;
    if (!angka::nol(selisih)) {
        const ledger::Peran umj = ledger::peranWajib(s.db(), QStringLiteral("umj"));
        j.baris << (selisih > 0 ? debet(umj.perkiraan, umj.deskripsi, selisih)
                                : kredit(umj.perkiraan, umj.deskripsi, -selisih));
        order_jual::ubahUangMuka(s, f.nomorOrder, f.kodePelanggan, selisih, 0);
    }
    return angka::nol(f.bayar) ? QString() : tulisPembayaran(s, j, f, nomor);
}

// What the order's invoices billed beyond every down payment of its chain (`lebih` above 0): a
// receivable of the invoice with its line on the order, a journal of its own (Dr the customer,
// Cr 'umj', under the order's number), and the advance row's `piutang` raised so that it is
// booked once. Down payments left unused once the order is delivered (`lebih` below 0) go the
// other way: the customer's credit (kredit_uang_muka::catat), so no money stays
// on an order that no invoice can use any more. Returns the item's and the journal's numbers.
std::pair<QString, QString> piutangDariOrder(Simpanan& s, ledger::Pembukuan& buku, const Faktur& f,
                                             const QString& nomor, const mitra::AkunMitra& akun, double lebih)
{
    order_jual::ubahUangMuka(s, f.nomorOrder, f.kodePelanggan, 0, lebih);
    if (lebih < 0) {
        const kredit_uang_muka::Tercatat t = kredit_uang_muka::catat(
            s, pos_terbuka::Sisi::Piutang,
            {f.tanggal, f.jatuhTempo, f.kodePelanggan, f.namaPelanggan, nomor, f.nomorOrder, f.keterangan, f.sales, -lebih});
        return {t.nomorItem, t.nomorJurnal};
    }
    const QString piutang = simpan_piutang(s, f, nomor, lebih, f.nomorOrder);
    const ledger::Peran umj = ledger::peranWajib(s.db(), QStringLiteral("umj"));
    ledger::Jurnal j;
    j.tanggal = f.tanggal;
    j.noRef = f.nomorOrder;
    j.keterangan = f.keterangan;
    j.jumlah = lebih;
    j.baris = {debet(akun.perkiraan, akun.deskripsi, lebih), kredit(umj.perkiraan, umj.deskripsi, lebih)};
    return {piutang, buku.tulisJurnal(j)};
}

void tulisKepala(Simpanan& s, const Faktur& f, const QString& nomor, double hpp)
{
    const bool dariOrder = f.jenis == Jenis::DariOrder;
    QVariant noRef;
    if (f.jenis == Jenis::JualLangsung)
        noRef = f.referensi;
    else if (f.jenis == Jenis::Penyesuaian)
        noRef = f.dariNomor;
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hpenjualan (ID, nomor, tanggal, keterangan, kode_pelanggan, pelanggan, "
                                 "sales, total, biaya_kirim, ppn, totals, uang_muka, uang_muka2, piutang, cara_bayar, "
                                 "tipe, no_ref, no_so, hpp) VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM hpenjualan), "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, f.tanggal.toString(Qt::ISODate), f.keterangan, f.kodePelanggan, f.namaPelanggan, f.sales,
                   f.total, f.biayaKirim, f.ppn, f.totals, f.bayar, dariOrder ? f.uangMukaOrder : 0.0, f.sisa,
                   teksCaraBayar(f), kodeJenis(f.jenis), noRef, dariOrder ? QVariant(f.nomorOrder) : QVariant(), hpp});
}

// An invoice's VAT comes on top of its goods: its lines hold none of it.
ppn_baris::PpnBaris ppnBarisFaktur(const barang::Barang& item) { return ppn_baris::dariBarang(item, false); }

// What a line carries of its invoice's VAT and cost, so that reports summing lines agree with
// the invoice.
struct NilaiBaris {
    double ppn = 0;  // its share of the invoice's VAT, charged on top of its total
    double hpp = 0;  // the cost it took out of stock
};

// Each line's share of the invoice's VAT: the VAT is charged on top of the taxable goods only, so
// a line of VAT-free goods carries none and each taxable line its share by its total, to the cent
// (ppn_baris::bagiPpn). An invoice with VAT and no taxable line is refused.
QVector<double> ppnPerBaris(const Faktur& f, DaftarBarang& daftar)
{
    QVector<bool> kena;
    QVector<double> total;
    for (const BarisFaktur& b : f.baris) {
        kena << ppnBarisFaktur(daftar[b.kode].barang).kena;
        total << b.total;
    }
    if (!kena.contains(true) && !angka::nol(f.ppn))
        throw dokumen::Ditolak(pesanPpnTanpaBkp());
    return ppn_baris::bagiPpn(f.ppn, total, kena);
}

// The line's row, its stock-log row, and the item's issued and warehouse quantities.
// The line keeps the box size it was priced with (checked against the item under the lock) and
// its net price, which is its price: an invoice has no discount of its own beyond its lines'.
void tulisBaris(Simpanan& s, kartu::Pencatat& kartu, const Faktur& f, const QString& nomor, const QString& waktu,
                const BarisFaktur& b, const barang::Barang& item, const barang::JumlahKecil& kecil, const NilaiBaris& nilai)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                                 "harga, total, Disc, hargaasli, jml_kembali, sisa, konversi, harga_bersih, ppn, hpp, "
                                 "ppn_terpisah, bkp) "
                                 "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM dpenjualan), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.diskon,
                   b.hargaAsli, b.jumlah, item.konversi, b.harga, nilai.ppn, nilai.hpp,
                   ppn_baris::teksTerpisah(ppnBarisFaktur(item)), ppn_baris::teksKena(ppnBarisFaktur(item))});
    kartu::Gerak g;
    g.kode = b.kode;
    g.nama = b.nama;
    g.tanggal = f.tanggal;
    g.noRef = nomor;
    g.namaP = f.namaPelanggan;
    g.satuan = b.satuan;
    g.waktu = waktu;
    g.keluar = kecil.jumlah;
    g.harga = kecil.harga;
    kartu.catatGerak(g);
}

// The two journals of an invoice, built before anything of them is written.
struct Jurnal2 {
    ledger::Jurnal jual;
    ledger::Jurnal hpp;
    QVector<double> pokokBaris;  // each line's cost, in the lines' order
};

// The credit side of the sales journal (freight, VAT, revenue per account) and the whole cost
// journal: cost per account, then inventory per account, each c the change of the item's stock
// value (barang::PokokKeluar).
void barisBarang(const QSqlDatabase& db, const Faktur& f, DaftarBarang& daftar, Jurnal2& j)
{
    if (!angka::nol(f.biayaKirim))
        j.jual.baris << barisPeran(db, QStringLiteral("bkj"), 0, f.biayaKirim);
    if (!angka::nol(f.ppn))
        j.jual.baris << barisPeran(db, QStringLiteral("pj"), 0, f.ppn);
    ledger::BarisPerAkun pendapatan;
    ledger::BarisPerAkun biaya;
    ledger::BarisPerAkun persediaan;
    double hpp = 0;
    barang::PokokKeluar pokok;
    for (const BarisFaktur& b : f.baris) {
        const BarangJual& item = daftar[b.kode];
        periksaAkun(item);
        pendapatan.tambah(item.pendapatan.perkiraan, item.pendapatan.deskripsi, 0, b.total);
        const double c = pokok.keluar(item.barang, keKecil(item, b).jumlah);
        biaya.tambah(item.hpp.perkiraan, item.hpp.deskripsi, c, 0);
        persediaan.tambah(item.persediaan.perkiraan, item.persediaan.deskripsi, 0, c);
        j.pokokBaris << c;
        hpp += c;
    }
    j.jual.baris << pendapatan.baris();
    j.hpp.baris = biaya.baris() + persediaan.baris();
    j.hpp.jumlah = hpp;
}

// With "no negative stock" no invoice may take more of an item than the warehouse holds now, under
// the lock: the window's checks ran on what the file held then, and they can be passed by.
void periksaStok(const QSqlDatabase& db, const Faktur& f, DaftarBarang& daftar)
{
    barang::AmbilGudang ambil;
    for (const BarisFaktur& b : f.baris) {
        const BarangJual& item = daftar[b.kode];
        ambil.tambah(item.barang, keKecil(item, b).jumlah);
    }
    ambil.periksa(db);
}

// What each line was priced with, read again under the lock (see the top of faktur.h).
void periksaDasarHarga(const QSqlDatabase& db, const Faktur& f, DaftarBarang& daftar)
{
    const bool cekHarga = setting_jual::baca(db).cekharga;
    for (const BarisFaktur& b : f.baris) {
        const barang::Barang& item = daftar[b.kode].barang;
        const bool besar = barang::jenisSatuan(item, b.satuan) == barang::Satuan::Besar;
        if (besar && b.konversi && !angka::sama(*b.konversi, item.konversi))
            throw dokumen::sudahBerubah(barang::keadaanKonversi(item, *b.konversi));
        if (!cekHarga)
            continue;
        const double hpp = besar ? item.hpp * item.konversi : item.hpp;
        // A price never held against the cost (its box left without Enter) passes only at or
        // above the cost: below it the supervisor has to approve it first.
        if (!b.hpp) {
            if (angka::bulat2(b.harga) < angka::bulat2(hpp))
                throw dokumen::Ditolak(pesanDibawahHpp(item, b.satuan, hpp, b.harga));
            continue;
        }
        if (angka::bulat2(b.harga) < angka::bulat2(hpp) && angka::bulat2(hpp) > angka::bulat2(*b.hpp))
            throw dokumen::sudahBerubah(keadaanHargaPokok(item, b.satuan, hpp, b.harga));
    }
}

// The prices the order's lines of the item offer in `satuan`, each by the line's own box size in
// the other unit: an order may hold the item on more than one line, at more than one price.
QList<std::optional<double>> hargaOrder(const QSqlDatabase& db, const QString& noSo, const barang::Barang& item,
                                        const QString& satuan)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT harga, satuan1, konversi FROM dorjual WHERE no_so = ? AND "
                                               "kode_barang = ? ORDER BY rowid"),
                                {noSo, item.kode});
    QList<std::optional<double>> hasil;
    while (sql::lanjut(q)) {
        const double konversi = q.value(2).toDouble() > 0 ? q.value(2).toDouble() : item.konversi;
        hasil << retur_baris::hargaDipilih(item, {q.value(1).toString(), q.value(0).toDouble(), konversi}, satuan);
    }
    return hasil;
}

// Right 59 at the save: without it a line stays at a price the page offered it, one of the
// price basis in its unit, or its order line's.
void periksaHakHarga(Simpanan& s, const Faktur& f)
{
    const hak_harga::HakHarga hakHarga(s);
    if (hakHarga.boleh())
        return;
    using baris_jual::DasarHarga;
    for (const BarisFaktur& b : f.baris) {
        // The item's prices as they stand now (the save's item list reads no prices).
        const barang::Barang item = barang::bacaWajib(s.db(), b.kode);
        QList<std::optional<double>> ditawarkan;
        if (f.jenis == Jenis::DariOrder)
            ditawarkan << hargaOrder(s.db(), f.nomorOrder, item, b.satuan);
        for (const DasarHarga d : {DasarHarga::Cover, DasarHarga::H1, DasarHarga::H2, DasarHarga::Hpp})
            ditawarkan << baris_jual::hargaSatuan(item, d, b.satuan);
        hakHarga.periksa(b.kode, b.satuan, b.harga, ditawarkan);
    }
}

QStringList akun(const Jurnal2& j)
{
    QStringList hasil;
    for (const ledger::Jurnal* jurnal : {&j.jual, &j.hpp})
        for (const ledger::BarisJurnal& b : jurnal->baris)
            hasil << b.perkiraan;
    return hasil;
}

Tersimpan tulis(Simpanan& s, const Faktur& f, const QString& waktu)
{
    if (f.jenis == Jenis::DariOrder)
        order_jual::periksaFakturTerkunci(s.db(), f.nomorOrder, f.uangMukaOrder, f.biayaKirim);
    Tersimpan t;
    t.nomor = s.ambilNomor(f.nomor);
    const mitra::AkunMitra akunPelanggan = mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, f.kodePelanggan, mitra::Syarat::Aktif);

    Jurnal2 j;
    for (ledger::Jurnal* jurnal : {&j.jual, &j.hpp}) {
        jurnal->tanggal = f.tanggal;
        jurnal->noRef = t.nomor;
        jurnal->keterangan = f.keterangan;
    }
    j.jual.kode = QStringLiteral("pj");
    j.jual.jumlah = f.totals;
    j.hpp.kode = QStringLiteral("hpp");

    // Debit side: the payment and what is left on credit.
    const bool dariOrder = f.jenis == Jenis::DariOrder;
    if (dariOrder) {
        t.nomorGiro = bayarDariOrder(s, j.jual, f, t.nomor);
    } else if (angka::nol(f.sisa)) {
        t.nomorGiro = tulisPembayaran(s, j.jual, f, t.nomor);
    } else {
        t.nomorPiutang =
            simpan_piutang(s, f, t.nomor, f.sisa, f.jenis == Jenis::Penyesuaian ? f.dariNomor : f.referensi);
        if (!angka::nol(f.bayar))
            t.nomorGiro = tulisPembayaran(s, j.jual, f, t.nomor);
        j.jual.baris << debet(akunPelanggan.perkiraan, akunPelanggan.deskripsi, f.sisa);
    }
    DaftarBarang daftar(s.db());
    periksaStok(s.db(), f, daftar);
    periksaDasarHarga(s.db(), f, daftar);
    periksaHakHarga(s, f);
    barisBarang(s.db(), f, daftar, j);
    t.hpp = j.hpp.jumlah;

    // Every account of both journals is checked before either is written.
    ledger::Pembukuan buku(s);
    buku.periksa(akun(j));
    ledger::periksaSeimbang(j.jual.baris);
    t.nomorJurnal = buku.tulisJurnal(j.jual);

    tulisKepala(s, f, t.nomor, t.hpp);
    kartu::Pencatat kartu(s);
    // An order's lines are delivered line by line; what remains of all of them decides whether
    // the order is done.
    const QVector<double> ppnBaris = ppnPerBaris(f, daftar);
    for (qsizetype i = 0; i < f.baris.size(); ++i) {
        const BarisFaktur& b = f.baris[i];
        if (dariOrder)
            order_jual::kirimBaris(s, f.nomorOrder, daftar[b.kode].barang, b.satuan, b.jumlah);
        tulisBaris(s, kartu, f, t.nomor, waktu, b, daftar[b.kode].barang, keKecil(daftar[b.kode], b),
                   {ppnBaris[i], j.pokokBaris[i]});
        // A correction downwards lowers what can still be returned of the sale it corrects.
        if (f.jenis == Jenis::Penyesuaian && b.jumlah < 0)
            retur_baris::kurangiSisaDokumen(s, retur_baris::Sisi::Penjualan, f.dariNomor, daftar[b.kode].barang,
                                            b.satuan, -b.jumlah);
    }
    if (dariOrder) {
        const auto [lebih, terkirim] = order_jual::selesaikanFaktur(s, f.nomorOrder);
        if (angka::bulat2(lebih) > 0 || (terkirim && angka::bulat2(lebih) < 0))
            std::tie(t.nomorPiutang, t.nomorJurnalOrder) = piutangDariOrder(s, buku, f, t.nomor, akunPelanggan, lebih);
    }
    t.nomorJurnalHpp = buku.tulisJurnal(j.hpp);
    return t;
}

}  // namespace

QString kodeJenis(Jenis jenis)
{
    switch (jenis) {
    case Jenis::DariOrder:
        return QStringLiteral("do");
    case Jenis::Penyesuaian:
        return QStringLiteral("p");
    case Jenis::JualLangsung:
        break;
    }
    return QStringLiteral("jl");
}

QString teksCaraBayar(CaraBayar cara, double bayar, const QString& tanpaBayar)
{
    const bool tunai = cara == CaraBayar::Kas || cara == CaraBayar::BelumDipilih;
    return tunai && angka::nol(bayar) ? tanpaBayar : uang::teksCara(cara);
}

QString pesanStokKurang(const barang::Barang& item) { return barang::pesanStokKurang(item); }

QString keadaanHargaPokok(const barang::Barang& item, const QString& satuan, double hpp, double harga)
{
    return QStringLiteral("Harga pokok barang %1 sudah naik menjadi %2 per %3, harga jual %4 perlu dikonfirmasi lagi")
        .arg(item.kode, angka::standar(hpp), satuan, angka::standar(harga));
}

QString pesanDibawahHpp(const barang::Barang& item, const QString& satuan, double hpp, double harga)
{
    return QStringLiteral("Harga jual %1 per %2 untuk barang %3 dibawah harga rata-rata %4. Konfirmasikan terlebih "
                          "dahulu !!")
        .arg(angka::standar(harga), satuan, item.kode, angka::standar(hpp));
}

QString pesanJatuhTempo()
{
    return QStringLiteral(
        "Maaf penyimpanan gagal , Pelanggan tersebut masih memiliki piutang yang sudah jatuh tempo, !");
}

QString pesanUangMukaTanpaOrder()
{
    return QStringLiteral("Uang muka order hanya dapat dipakai pada penjualan \"Dari Order\" !");
}

QString pesanPpnTanpaBkp()
{
    return QStringLiteral("Semua barang pada faktur ini NON-BKP (tidak kena PPN), PPN harus 0 !");
}

QString judulGagal() { return QStringLiteral("Tulis pesan dibawah ini !!kemudian periksa transaksi Anda"); }

bool sisaKasJadiPiutang(const Faktur& f)
{
    return f.caraBayar == CaraBayar::Kas && angka::nol(f.bayar) && angka::bulat2(f.sisa) > 0;
}

QString tanyaSisaJadiPiutang(const Faktur& f)
{
    return QStringLiteral("Sisa Rp %1 dijadikan piutang %2?").arg(angka::standar(f.sisa), f.namaPelanggan.trimmed());
}

namespace {

bool adaBarangKenaPpn(const QSqlDatabase& db, const Faktur& f)
{
    QStringList kode;
    for (const BarisFaktur& b : f.baris)
        kode << b.kode;
    const QSet<QString> bebas = barang::kodeBebasPpn(db, kode);
    return std::any_of(kode.cbegin(), kode.cend(), [&](const QString& k) { return !bebas.contains(k.trimmed().toUpper()); });
}

}  // namespace

void periksa(const QSqlDatabase& db, const Faktur& f, const QDate& hariIni)
{
    dokumen::periksaIsian({f.kodePelanggan, f.namaPelanggan, f.keterangan, f.referensi}, f.total);
    panjang::periksa({{f.namaPelanggan, panjang::nama}, {f.sales, panjang::nama}, {f.keterangan, panjang::lain},
                      {f.referensi, panjang::pendek}});
    uang::periksa(f, f.bayar, uang::GiroDialog::BolehBerubah);
    if (f.jenis != Jenis::DariOrder && !angka::nol(f.uangMukaOrder))
        throw GalatData(pesanUangMukaTanpaOrder());
    if (f.jenis == Jenis::DariOrder) {
        QStringList kode;
        for (const BarisFaktur& b : f.baris)
            kode << b.kode;
        order_jual::periksaFaktur(db, f.nomorOrder, kode);
    }
    double barisBarang = 0;
    for (const BarisFaktur& b : f.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah, f.jenis == Jenis::Penyesuaian);
        barang::periksaSatuan(db, b.kode, b.satuan);
        barang::periksaHarga(b.kode, b.nama, b.harga);
        barisBarang += b.total;
    }
    dokumen::periksaJumlah({f.total, f.biayaKirim, f.ppn, f.totals, f.uangMukaOrder, f.bayar, f.sisa}, barisBarang);
    if (!angka::nol(f.ppn) && !adaBarangKenaPpn(db, f))
        throw GalatData(pesanPpnTanpaBkp());
    if (pengaturan::aktif(db, QStringLiteral("jatuhtempo")) && angka::bulat2(f.sisa) > 0 &&
        angka::bulat2(pelanggan::totalPiutang(db, f.kodePelanggan, hariIni).jatuhTempo) > 0)
        throw GalatData(pesanJatuhTempo());
}

QString tulisBayar(Simpanan& s, QList<ledger::BarisJurnal>& baris, const uang::Uang& u, double jumlah,
                   const DokumenJual& d)
{
    return uang::tulisUang(s, baris, kasbank::Arah::Masuk, u, jumlah,
                           [&](Simpanan& s, const giro::BayarGiro& g, double j) { return bayarbg(s, g, j, d); });
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Faktur& f, const QDateTime& jam)
{
    periksa(db, f, jam.date());
    const QString waktu = kartu::teksWaktu(jam.time());
    return dokumen::simpan<GagalSimpan>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiJual, hak::fakturJual});
        return tulis(s, f, waktu);
    });
}

// ---- Payment records ----

GiroTercatat bayarbg(Simpanan& s, const giro::BayarGiro& g, double jumlah, const DokumenJual& d)
{
    // `tulis_bg_masuk`: the customer's pair only.
    giro::GiroBaru baru = giro::giroBaru(g);
    baru.kodePelanggan = d.kodePelanggan;
    baru.pelanggan = d.namaPelanggan;
    baru.tglTerima = d.tanggal;
    baru.noRef = d.nomor;
    return giro::catatGiro(s, giro::Jenis::Masuk, g, jumlah, baru);
}

GiroTercatat bayarbg3(Simpanan& s, const giro::BayarGiro& g, double jumlah, const DokumenJual& d)
{
    // `tulis_bg_keluar`: a new giro given to the customer names it in both pairs.
    return giro::beriGiro(s, g, jumlah, {d.nomor, d.tanggal, d.kodePelanggan, d.namaPelanggan});
}

namespace {

// A refund paid out of the cash or a bank book, its one line on the customer's account.
QString tulisRefund(Simpanan& s, const DokumenJual& d, const std::optional<bank::Databank>& b, double jumlah)
{
    const mitra::AkunMitra akun = mitra::akun(s.db(), mitra::Jenis::Pelanggan, d.kodePelanggan);
    kasbank::Entri e;
    e.buku = b ? kasbank::Buku::Bank : kasbank::Buku::Kas;
    e.arah = kasbank::Arah::Keluar;
    e.tanggal = d.tanggal;
    e.noRef = d.nomor;
    e.keterangan = d.keterangan;
    e.bank = b;
    e.baris = {{akun.perkiraan, akun.deskripsi, jumlah}};
    return kasbank::tulisBuku(s, e);
}

}  // namespace

QString tulis_kas_keluar(Simpanan& s, const DokumenJual& d, double jumlah) { return tulisRefund(s, d, {}, jumlah); }

QString tulis_bank_keluar(Simpanan& s, const DokumenJual& d, const bank::Databank& b, double jumlah)
{
    return tulisRefund(s, d, b, jumlah);
}

}  // namespace selvantar::penjualan
