#include "purchases/pembelian.h"

#include <QSqlQuery>

#include "cashbank/bank.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/perintah.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/ppn_baris.h"
#include "masterdata/baris_barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/retur_baris.h"
#include "masterdata/mitra.h"
#include "purchases/baris_beli.h"
#include "purchases/order_beli.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::pembelian {
namespace {

QString kodeJenis(Jenis jenis)
{
    switch (jenis) {
    case Jenis::DariOrder:
        return QStringLiteral("do");
    case Jenis::Penyesuaian:
        return QStringLiteral("p");
    case Jenis::BeliLangsung:
        break;
    }
    return QStringLiteral("bl");
}

// The reference the payable's line carries: the order, the adjusted purchase or the supplier's.
QString referensiHutang(const Pembelian& p)
{
    switch (p.jenis) {
    case Jenis::DariOrder:
        return p.nomorOrder;
    case Jenis::Penyesuaian:
        return p.dariNomor;
    case Jenis::BeliLangsung:
        break;
    }
    return p.referensi;
}

struct Akun {
    QString perkiraan;
    QString deskripsi;
};

Akun akunPeran(const QSqlDatabase& db, const QString& kode)
{
    const auto peran = ledger::bacaPeran(db, kode);
    if (!peran)
        throw GalatData(QStringLiteral("Perkiraan penghubung '%1' tidak ada !").arg(kode));
    return {peran->perkiraan, peran->deskripsi};
}

QStringList kodeBarang(const Pembelian& p)
{
    QStringList kode;
    for (const BarisPembelian& b : p.baris)
        kode << b.kode;
    return kode;
}

// The debit lines of the purchase journal: each line's goods at its inventory account.
QList<ledger::BarisJurnal> barisJurnal(const QSqlDatabase& db, const barang::DaftarBarang& daftar, const Pembelian& p,
                                       bool inklusif)
{
    QVector<NilaiBarang> barang;
    for (const BarisPembelian& b : p.baris)
        // In the VAT-inclusive mode the line total holds the VAT, which goes to its own account.
        barang.append({b.kode, nilaiPersediaan(b, inklusif)});
    return barisBarang(db, daftar, barang, p.biayaKirim, p.ppn, false);
}

// The credit line of the amount paid: cash, the chosen bank, or the giro's lines with its
// register row.
void tulisPembayaran(Simpanan& s, ledger::Jurnal& j, const Pembelian& p, const QString& nomor, Tersimpan& t)
{
    t.nomorGiro = tulisBayar(s, j.baris, p, p.bayar, {nomor, p.tanggal, p.kodePemasok, p.namaPemasok});
}

QString simpanHutang(Simpanan& s, const Pembelian& p, const QString& nomor);

ledger::BarisJurnal barisUangMuka(const QSqlDatabase& db, double debet, double kredit)
{
    const Akun umb = akunPeran(db, QStringLiteral("umb"));
    return {umb.perkiraan, umb.deskripsi, debet, kredit};
}

// The receipt of an order: its payment, its down payment D and its rest against the supplier-
// advance account 'umb' and the order's advance row, the unpaid part left for the payable "Dari
// Order" of the end step. Only a receipt with neither down payment nor payment is payable at
// once, through `simpan_hutang`, and counts as settled in the advance row.
void bayarDariOrder(Simpanan& s, ledger::Jurnal& j, const Pembelian& p, double uangMuka, Tersimpan& t)
{
    const double T = p.totals;
    const double P = p.bayar;
    const QString& order = p.nomorOrder;
    if (!angka::nol(uangMuka)) {
        if (angka::nol(P)) {
            j.baris << barisUangMuka(s.db(), 0, T);
        } else {
            if (angka::bulat2(P) > angka::bulat2(T))
                j.baris << barisUangMuka(s.db(), P - T, 0);
            else if (!angka::nol(T - P))
                j.baris << barisUangMuka(s.db(), 0, T - P);
            tulisPembayaran(s, j, p, t.nomor, t);
        }
        order_beli::catatJhutang(s, order, p.kodePemasok, 0, angka::nol(P) ? T : T - P, true);
        return;
    }
    if (angka::nol(P)) {
        t.nomorHutang = simpanHutang(s, p, t.nomor);
        const mitra::AkunMitra a = mitra::akun(s.db(), mitra::Jenis::Pemasok, p.kodePemasok);
        j.baris.append({a.perkiraan, a.deskripsi, 0, p.sisa});
        order_beli::catatJhutang(s, order, p.kodePemasok, T, 0);
        return;
    }
    tulisPembayaran(s, j, p, t.nomor, t);
    if (angka::standar(P) == angka::standar(T))
        return;
    if (P > T)
        j.baris << barisUangMuka(s.db(), P - T, 0);
    else
        j.baris << barisUangMuka(s.db(), 0, T - P);
    order_beli::catatJhutang(s, order, p.kodePemasok, 0, T - P);
}

// The purchase's journal; `pemasok` is the supplier's account as the save read it under the lock.
ledger::Jurnal jurnalPembelian(Simpanan& s, const barang::DaftarBarang& daftar, const mitra::AkunMitra& pemasok,
                               const Pembelian& p, Tersimpan& t, bool inklusif, double uangMuka)
{
    const QSqlDatabase& db = s.db();
    const QString& nomor = t.nomor;
    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.kode = QStringLiteral("pb");
    j.noRef = nomor;
    j.keterangan = p.keterangan;
    j.jumlah = p.totals;
    j.baris = barisJurnal(db, daftar, p, inklusif);
    if (p.jenis == Jenis::DariOrder) {
        bayarDariOrder(s, j, p, uangMuka, t);
    } else if (angka::nol(p.sisa)) {
        tulisPembayaran(s, j, p, nomor, t);
    } else {
        if (!angka::nol(p.bayar))
            tulisPembayaran(s, j, p, nomor, t);
        j.baris.append({pemasok.perkiraan, pemasok.deskripsi, 0, p.sisa});
    }
    return j;
}

// `simpan_hutang`: the rest left owed, as an open payable with its one line.
QString simpanHutang(Simpanan& s, const Pembelian& p, const QString& nomor)
{
    pos_terbuka::Dokumen d;
    d.tanggal = p.tanggal;
    d.jatuhTempo = p.jatuhTempo;
    d.kodeMitra = p.kodePemasok;
    d.namaMitra = p.namaPemasok;
    d.noRef = nomor;
    d.keterangan = p.keterangan;
    d.jumlah = p.sisa;
    d.baris = {{referensiHutang(p), nomor, p.sisa}};
    return pos_terbuka::tulisDokumen(s, pos_terbuka::Sisi::Hutang, d);
}

void tulisKepala(Simpanan& s, const Pembelian& p, const QString& nomor, bool inklusif)
{
    const bool dariOrder = p.jenis == Jenis::DariOrder;
    QVariant noRef;
    if (p.jenis == Jenis::BeliLangsung)
        noRef = p.referensi;
    else if (p.jenis == Jenis::Penyesuaian)
        noRef = p.dariNomor;
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hpembelian (nomor, tanggal, keterangan, kode_pemasok, pemasok, total, "
                                 "biaya_kirim, ppn, totals, uang_muka, uang_muka2, hutang, cara_bayar, tipe, no_ref, "
                                 "no_po, konsinyasi, Status, persen_ppn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, 'g', ?)"),
                  {nomor, p.tanggal.toString(Qt::ISODate), p.keterangan, p.kodePemasok, p.namaPemasok, p.total,
                   p.biayaKirim, p.ppn, p.totals, p.bayar, dariOrder ? p.uangMukaOrder : 0.0, p.sisa,
                   teksCaraBayar(p.caraBayar), kodeJenis(p.jenis), noRef,
                   dariOrder ? QVariant(p.nomorOrder) : QVariant(), pengaturan::yaTidak(p.konsinyasi),
                   inklusif ? QVariant(persenPpn(s.db())) : QVariant()});
}

// The line's row, its stock-log row, and the item's quantities, last price and average cost. The
// cost is what the inventory account was debited with: in the VAT-inclusive mode the line's DPP,
// so that later cost journals take out of inventory what went into it.
kartu::Tercatat tulisBaris(Simpanan& s, barang::DaftarBarang& daftar, const Pembelian& p, const QString& nomor,
                          const BarisPembelian& b, bool inklusif, double ppn, const QString& waktu)
{
    // The line keeps the box size it was priced with (checked against the item under the lock),
    // its net price, which is its price (a purchase has no discount beyond its lines'), and its
    // VAT as the one rule decides it now: its returns read it, whatever the setting is then.
    barang::Barang& brg = daftar.wajib(b.kode);
    const ppn_baris::PpnBaris fakta = ppn_baris::dariBarang(brg, inklusif);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                                 "harga, total, jml_kembali, sisa, konversi, harga_bersih, bkp, ppn, ppn_terpisah) "
                                 "VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM dpembelian), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "0, ?, ?, ?, ?, ?, ?)"),
                  {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.jumlah,
                   brg.konversi, b.harga, ppn_baris::teksKena(fakta), ppn, ppn_baris::teksTerpisah(fakta)});

    kartu::Gerak g = gerakBaris(brg, b, p.tanggal, nomor, p.namaPemasok, waktu, false);
    return kartu::catatPembelian(s, g, nilaiPersediaan(b, inklusif), brg);
}

// A line at VAT-inclusive prices is split as the one rule splits it, at the rate now: a split the
// window worked out otherwise (its item's flag changed since, or the rate) is refused, for the
// line to be entered again, rather than stored against what the line's VAT says.
void periksaPisah(const barang::DaftarBarang& daftar, const BarisPembelian& b, double persen)
{
    const barang::Barang* brg = daftar.cari(b.kode);
    if (!brg)
        return;  // the save refuses a missing item when it reaches its line
    const Dpp d = pisahBaris(b.jumlah, b.harga, persen, ppn_baris::dariBarang(*brg, true));
    if (!angka::sama(d.dpp, b.dpp.value_or(0)) || !angka::sama(d.ppn, b.ppn.value_or(0)))
        throw GalatData(QStringLiteral("DPP dan PPN barang %1 - %2 adalah %3 dan %4, bukan %5 dan %6: isi ulang barisnya !")
                            .arg(b.kode, b.nama, angka::standar(d.dpp), angka::standar(d.ppn),
                                 angka::standar(b.dpp.value_or(0)), angka::standar(b.ppn.value_or(0))));
}

// Each line's own VAT: at VAT-inclusive prices the VAT its price holds, else its share of the
// purchase's VAT among the taxed lines (ppn_baris::bagiPpn).
QVector<double> ppnPerBaris(barang::DaftarBarang& daftar, const Pembelian& p, bool inklusif)
{
    QVector<double> total;
    QVector<bool> kena;
    for (const BarisPembelian& b : p.baris) {
        total << b.total;
        kena << ppn_baris::dariBarang(daftar.wajib(b.kode), inklusif).kena;
    }
    if (!inklusif)
        return ppn_baris::bagiPpn(p.ppn, total, kena);
    QVector<double> hasil;
    for (const BarisPembelian& b : p.baris)
        hasil << angka::bulat2(b.ppn.value_or(0));
    return hasil;
}

// The refusals before the lock (see periksa), with the VAT mode already read.
void periksaIsi(const QSqlDatabase& db, const Pembelian& p, bool inklusif)
{
    dokumen::periksaIsian({p.kodePemasok, p.namaPemasok, p.keterangan, p.referensi}, p.total);
    panjang::periksa({{p.namaPemasok, panjang::nama}, {p.keterangan, panjang::lain}, {p.referensi, panjang::pendek}});
    uang::periksa(p, p.bayar, uang::GiroDialog::HarusSama);
    const barang::DaftarBarang daftar(db, kodeBarang(p));
    const double persen = inklusif ? persenPpn(db) : 0;
    double barisBarang = 0;
    double barisPpn = 0;
    for (const BarisPembelian& b : p.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah, p.jenis == Jenis::Penyesuaian);
        daftar.periksaSatuan(b.kode, b.satuan);
        barang::periksaHarga(b.kode, b.nama, b.harga);
        if (inklusif && !b.dpp)
            throw GalatData(QStringLiteral("DPP dan PPN barang %1 - %2 belum dihitung, isi ulang barisnya !")
                                .arg(b.kode, b.nama));
        if (inklusif)
            periksaPisah(daftar, b, persen);
        barisBarang += nilaiPersediaan(b, inklusif);
        barisPpn += b.ppn.value_or(0);
    }
    // VAT-inclusive prices carry their own VAT: the VAT box is the lines' VAT.
    if (inklusif && !angka::sama(angka::bulat2(p.ppn), angka::bulat2(barisPpn)))
        throw GalatData(QStringLiteral("PPN %1 tidak sama dengan PPN baris-barisnya %2, hitung ulang transaksi Anda !")
                            .arg(angka::standar(p.ppn), angka::standar(angka::bulat2(barisPpn))));
    dokumen::periksaJumlah({p.total, p.biayaKirim, p.ppn, p.totals, p.uangMukaOrder, p.bayar, p.sisa}, barisBarang);
}

// The payable "Dari Order" of a receipt: its own rest S = T − D − P when above 0, for every
// receipt but the one already payable at once (no down payment, nothing paid), with its journal
// "Hutang dari Order" moving it from 'umb' to the supplier's account. So an order's payables add
// up to what was received less its down payment and the payments, and 'umb' is back at 0 once
// the down payment is used.
void hutangDariOrder(Simpanan& s, const Pembelian& p, double uangMuka, Tersimpan& t)
{
    const double rest = p.totals - uangMuka - p.bayar;
    if ((angka::nol(uangMuka) && angka::nol(p.bayar)) || angka::bulat2(rest) <= 0)
        return;
    pos_terbuka::Dokumen d;
    d.tanggal = p.tanggal;
    d.jatuhTempo = p.jatuhTempo;
    d.kodeMitra = p.kodePemasok;
    d.namaMitra = p.namaPemasok;
    d.noRef = t.nomor;
    d.keterangan = QStringLiteral("Dari Order");
    d.jumlah = rest;
    d.baris = {{p.nomorOrder, t.nomor, rest}};
    t.nomorHutangOrder = pos_terbuka::tulisDokumen(s, pos_terbuka::Sisi::Hutang, d);

    const mitra::AkunMitra a = mitra::akun(s.db(), mitra::Jenis::Pemasok, p.kodePemasok);
    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.noRef = p.nomorOrder;
    j.keterangan = QStringLiteral("Hutang dari Order");
    j.jumlah = rest;
    j.baris = {barisUangMuka(s.db(), rest, 0), {a.perkiraan, a.deskripsi, 0, rest}};
    t.nomorJurnalOrder = ledger::tulisJurnal(s, j);
}

Tersimpan tulis(Simpanan& s, const Pembelian& p, bool inklusif, const QString& waktu)
{
    Tersimpan t;
    t.nomor = s.ambilNomor(p.nomor);
    const bool dariOrder = p.jenis == Jenis::DariOrder;
    // The order as it is now: another receipt may have received it or used its down payment.
    const double uangMuka = dariOrder ? order_beli::periksaTerbuka(s, p.nomorOrder, p.uangMukaOrder) : 0.0;
    if (dariOrder)
        order_beli::periksaBiayaKirimTerkunci(s.db(), p.nomorOrder, p.biayaKirim);
    if (!p.nomorMutasi.isEmpty())
        terimaMutasi(s, p.nomorMutasi);
    const mitra::AkunMitra pemasok = mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, p.kodePemasok, mitra::Syarat::Aktif);
    // The lines' items as they are now, read once for the journal and the stock log (nothing
    // else in this save moves them).
    barang::DaftarBarang daftar(s.db(), kodeBarang(p));
    // With "no negative stock", lines lowering the stock (an adjustment's) may not take more than
    // the warehouse holds now: the window's stock check ran on what it held then.
    periksaGudang(s.db(), CekStok::Penyesuaian, daftar, p.baris);
    for (const BarisPembelian& b : p.baris) {
        const barang::Barang& item = daftar.wajib(b.kode);
        // A sale handed over from another warehouse is received as it was sent, its items' status
        // copied from there; a line the user typed must still name an item that may be bought.
        if (p.nomorMutasi.isEmpty())
            barang::periksaAktif(item);
        if (b.konversi && barang::jenisSatuan(item, b.satuan) == barang::Satuan::Besar &&
            !angka::sama(*b.konversi, item.konversi))
            throw dokumen::sudahBerubah(barang::keadaanKonversi(item, *b.konversi));
    }
    if (!p.konsinyasi) {
        const ledger::Jurnal j = jurnalPembelian(s, daftar, pemasok, p, t, inklusif, uangMuka);
        ledger::periksaSeimbang(j.baris);
        t.nomorJurnal = ledger::tulisJurnal(s, j);
        if (!angka::nol(p.sisa) && !dariOrder)
            t.nomorHutang = simpanHutang(s, p, t.nomor);
    }
    tulisKepala(s, p, t.nomor, inklusif);
    kartu::SelisihNilai selisih;
    const QVector<double> ppnBaris = ppnPerBaris(daftar, p, inklusif);
    for (qsizetype i = 0; i < p.baris.size(); ++i) {
        const BarisPembelian& b = p.baris[i];
        selisih.tambah(b.kode, tulisBaris(s, daftar, p, t.nomor, b, inklusif, ppnBaris[i], waktu));
        // A correction downwards lowers what can still be returned of the purchase it corrects.
        if (p.jenis == Jenis::Penyesuaian && b.jumlah < 0)
            retur_baris::kurangiSisaDokumen(s, retur_baris::Sisi::Pembelian, p.dariNomor, daftar.wajib(b.kode),
                                            b.satuan, -b.jumlah);
        if (dariOrder)
            order_beli::terimaBaris(s, p.nomorOrder, barang::bacaWajib(s.db(), b.kode), b.satuan, b.jumlah);
    }
    selisih.bukukan(s, t.nomorJurnal, p.tanggal);
    if (!dariOrder)
        return t;
    // A consignment receipt leaves the order's down payment for the next receipt.
    std::optional<double> uangMukaSisa;
    if (!p.konsinyasi)
        uangMukaSisa = angka::bulat2(p.totals) >= angka::bulat2(p.bayar + uangMuka) ? 0.0
                                                                                  : p.bayar + uangMuka - p.totals;
    const bool diterima = order_beli::tutupPenerimaan(s, p.nomorOrder, uangMukaSisa);
    if (!p.konsinyasi)
        hutangDariOrder(s, p, uangMuka, t);
    // An order received in full keeps no down payment: what no receipt used becomes the supplier's
    // credit, as a sales order delivered in full gives its rest to the customer.
    if (diterima)
        t.nomorKreditOrder = order_beli::kreditkanUangMuka(s, p.nomorOrder, p.tanggal, t.nomor).nomorItem;
    return t;
}

}  // namespace

double nilaiPersediaan(const BarisPembelian& b, bool inklusif)
{
    // In the VAT-inclusive mode the line total holds the VAT, which goes to its own account.
    return inklusif ? b.dpp.value_or(0) : b.total;
}

QList<ledger::BarisJurnal> barisBarang(const QSqlDatabase& db, const barang::DaftarBarang& daftar,
                                       const QVector<NilaiBarang>& barang, double biayaKirim, double ppn, bool kredit)
{
    const auto sisi = [kredit](double nilai) { return kredit ? std::pair{0.0, nilai} : std::pair{nilai, 0.0}; };
    ledger::BarisPerAkun persediaan;
    for (const NilaiBarang& b : barang) {
        const auto& brg = daftar.wajib(b.kode);
        const auto [debet, kreditNilai] = sisi(b.nilai);
        persediaan.tambah(brg.perkiraanBarang, brg.deskripsiBarang, debet, kreditNilai);
    }
    QList<ledger::BarisJurnal> baris = persediaan.baris();
    const std::pair<const char*, double> lain[] = {{"bkb", biayaKirim}, {"pb", ppn}};
    for (const auto& [kode, nilai] : lain) {
        if (angka::nol(nilai))
            continue;
        const Akun a = akunPeran(db, QString::fromLatin1(kode));
        const auto [debet, kreditNilai] = sisi(nilai);
        baris.append({a.perkiraan, a.deskripsi, debet, kreditNilai});
    }
    return baris;
}

kartu::Gerak gerakBaris(const barang::Barang& brg, const BarisPembelian& b, const QDate& tanggal, const QString& nomor,
                        const QString& namaPemasok, const QString& waktu, bool keluar)
{
    const barang::JumlahKecil kecil = barang::keSatuanKecil(brg, b.satuan, b.jumlah, b.harga);
    if (!kecil.dikenal)
        throw GalatData(barang::pesanSatuanAsing(brg, b.satuan));
    kartu::Gerak g;
    g.kode = b.kode;
    g.nama = b.nama;
    g.tanggal = tanggal;
    g.noRef = nomor;
    g.namaP = namaPemasok;
    g.satuan = b.satuan;
    g.waktu = waktu;
    (keluar ? g.keluar : g.masuk) = kecil.jumlah;
    g.harga = kecil.harga;
    return g;
}

GagalProses::GagalProses(const QString& alasan) : GagalProses(pesanGagalProses(), alasan) {}

GagalProses::GagalProses(const QString& pesan, const QString& alasan)
    : Galat(pesan + QLatin1Char('\n') + alasan), alasan_(alasan)
{
}

QVariant teksCaraBayar(CaraBayar cara)
{
    return cara == CaraBayar::BelumDipilih ? QVariant() : QVariant(uang::teksCara(cara));
}

QString pesanBelumLengkap() { return dokumen::pesanBelumLengkap(); }

QString pesanPilihCaraBayar() { return dokumen::pesanPilihCaraBayar(); }

QString pesanGagalProses()
{
    return QStringLiteral("Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda!!");
}

bool termasukPpn(const QSqlDatabase& db)
{
    const auto nilai = pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("includeppnbeli"));
    return nilai && nilai->trimmed().compare(QLatin1String("n"), Qt::CaseInsensitive) != 0;
}

double persenPpn(const QSqlDatabase& db)
{
    return angka::baca(pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("ppnbeli")).value_or(QString()));
}

void periksa(const QSqlDatabase& db, const Pembelian& p) { periksaIsi(db, p, termasukPpn(db)); }

void terimaMutasi(Simpanan& s, const QString& nomor)
{
    // The transfer tables are the sales side's (sales/transfer.h); the receipt is this save's.
    const std::optional<QVariant> cek = sql::satuNilai(
        s.db(), QStringLiteral("SELECT IFNULL(cek, '') FROM hpenjualan2 WHERE nomor = ? ORDER BY rowid LIMIT 1"),
        {nomor});
    if (!cek)
        throw dokumen::sudahBerubah(QStringLiteral("Transaksi %1 sudah tidak ada").arg(nomor));
    if (cek->toString().trimmed().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
        throw dokumen::sudahBerubah(QStringLiteral("Transaksi %1 sudah pernah di proses").arg(nomor));
    sql::jalankan(s.db(), QStringLiteral("UPDATE hpenjualan2 SET cek = 'Y' WHERE nomor = ?"), {nomor});
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM barangmulti WHERE nomor = ?"), {nomor});
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Pembelian& p)
{
    const bool inklusif = termasukPpn(db);
    periksaIsi(db, p, inklusif);
    const QString waktu = kartu::teksWaktu(jam::sekarang().time());
    return dokumen::simpan<GagalProses>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiBeli, hak::fakturBeli});
        return tulis(s, p, inklusif, waktu);
    });
}

// ---- Giro payments ----

QString tulisBayar(Simpanan& s, QList<ledger::BarisJurnal>& baris, const uang::Uang& u, double jumlah,
                   const giro::DokumenGiro& d)
{
    return uang::tulisUang(s, baris, kasbank::Arah::Keluar, u, jumlah,
                           [&](Simpanan& s, const giro::BayarGiro& g, double j) { return bayarbg2(s, g, j, d); });
}

giro::GiroTercatat bayarbg2(Simpanan& s, const giro::BayarGiro& g, double jumlah, const giro::DokumenGiro& d)
{
    return giro::beriGiro(s, g, jumlah, d);
}

giro::GiroTercatat bayarbg(Simpanan& s, const giro::BayarGiro& g, double jumlah, const giro::DokumenGiro& d)
{
    // `simpan_bg`: the bank's name and account of a received giro are not written.
    giro::GiroBaru baru = giro::giroBaru(g);
    baru.namaBank.clear();
    baru.perkiraan.clear();
    baru.deskripsi.clear();
    baru.kodePelanggan = baru.kodePemasok = d.kodeMitra;
    baru.pelanggan = baru.pemasok = d.namaMitra;
    baru.tglTerima = d.tanggal;
    baru.noRef = d.nomor;
    return giro::catatGiro(s, giro::Jenis::Masuk, g, jumlah, baru);
}

}  // namespace selvantar::pembelian
