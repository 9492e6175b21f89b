#include "purchases/pembelian.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mitra.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::pembelian {
namespace {

bool nol(double nilai) { return angka::sama(nilai, 0); }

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

QVariant teksCaraBayar(CaraBayar cara)
{
    switch (cara) {
    case CaraBayar::Kas:
        return QStringLiteral("Kas");
    case CaraBayar::Bank:
        return QStringLiteral("Bank");
    case CaraBayar::BG:
        return QStringLiteral("BG");
    case CaraBayar::BelumDipilih:
        break;
    }
    return {};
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

// The payment and rest of an order's receipt: its down payment against the payable.
void bayarDariOrder(ledger::Jurnal&, const Pembelian&) { throw BelumTersedia(QStringLiteral("Pembelian dari order")); }

// The order's lines and header after its receipt, and the payable for its shortfall.
void selesaikanOrder(Simpanan&, const Pembelian&) { throw BelumTersedia(QStringLiteral("Pembelian dari order")); }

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

Akun akunPersediaan(const QSqlDatabase& db, const QString& kode)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT perkiraan_barang, deskripsi_barang FROM barang WHERE kode = ?"), {kode});
    if (!q.next())
        throw GalatData(barang::pesanTidakAda(kode));
    return {q.value(0).toString(), q.value(1).toString()};
}

// The debit lines of the purchase journal, in the order they are written: items (one line per
// inventory account, in the order the accounts first appear), freight, VAT.
QList<ledger::BarisJurnal> barisJurnal(const QSqlDatabase& db, const Pembelian& p, bool inklusif)
{
    ledger::BarisPerAkun persediaan;
    for (const BarisPembelian& b : p.baris) {
        const Akun a = akunPersediaan(db, b.kode);
        // In the VAT-inclusive mode the line total holds the VAT, which goes to its own account.
        persediaan.tambah(a.perkiraan, a.deskripsi, inklusif ? b.dpp.value_or(0) : b.total, 0);
    }
    QList<ledger::BarisJurnal> baris = persediaan.baris();
    if (!nol(p.biayaKirim)) {
        const Akun a = akunPeran(db, QStringLiteral("bkb"));
        baris.append({a.perkiraan, a.deskripsi, p.biayaKirim, 0});
    }
    if (!nol(p.ppn)) {
        const Akun a = akunPeran(db, QStringLiteral("pb"));
        baris.append({a.perkiraan, a.deskripsi, p.ppn, 0});
    }
    return baris;
}

// The credit line of the amount paid: cash, the chosen bank, or the giro's lines with its
// register row.
void tulisPembayaran(Simpanan& s, ledger::Jurnal& j, const Pembelian& p, const QString& nomor, Tersimpan& t)
{
    switch (p.caraBayar) {
    case CaraBayar::BG: {
        const giro::GiroTercatat g =
            bayarbg2(s, *p.giro, p.bayar, {nomor, p.tanggal, p.kodePemasok, p.namaPemasok});
        j.baris << g.baris;
        t.nomorGiro = g.nomor;
        return;
    }
    case CaraBayar::Bank:
        j.baris.append({p.perkiraanBank, p.deskripsiBank, 0, p.bayar});
        return;
    case CaraBayar::Kas:
    case CaraBayar::BelumDipilih:
        break;
    }
    const Akun kas = akunPeran(s.db(), QStringLiteral("kas"));
    j.baris.append({kas.perkiraan, kas.deskripsi, 0, p.bayar});
}

ledger::Jurnal jurnalPembelian(Simpanan& s, const Pembelian& p, Tersimpan& t, bool inklusif)
{
    const QSqlDatabase& db = s.db();
    const QString& nomor = t.nomor;
    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.kode = QStringLiteral("pb");
    j.noRef = nomor;
    j.keterangan = p.keterangan;
    j.jumlah = p.totals;
    j.baris = barisJurnal(db, p, inklusif);
    if (p.jenis == Jenis::DariOrder) {
        bayarDariOrder(j, p);
    } else if (nol(p.sisa)) {
        tulisPembayaran(s, j, p, nomor, t);
    } else {
        if (!nol(p.bayar))
            tulisPembayaran(s, j, p, nomor, t);
        const mitra::AkunMitra a = mitra::akun(db, mitra::Jenis::Pemasok, p.kodePemasok);
        j.baris.append({a.perkiraan, a.deskripsi, 0, p.sisa});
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

void tulisKepala(Simpanan& s, const Pembelian& p, const QString& nomor)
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
                                 "no_po, konsinyasi, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "'g')"),
                  {nomor, p.tanggal.toString(Qt::ISODate), p.keterangan, p.kodePemasok, p.namaPemasok, p.total,
                   p.biayaKirim, p.ppn, p.totals, p.bayar, dariOrder ? p.uangMukaOrder : 0.0, p.sisa,
                   teksCaraBayar(p.caraBayar), kodeJenis(p.jenis), noRef,
                   dariOrder ? QVariant(p.nomorOrder) : QVariant(), pengaturan::yaTidak(p.konsinyasi)});
}

// The line's row, its stock-log row, and the item's quantities, last price and average cost.
void tulisBaris(Simpanan& s, const Pembelian& p, const QString& nomor, const BarisPembelian& b)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO dpembelian (id, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                                 "harga, total, jml_kembali, sisa) "
                                 "VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM dpembelian), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "0, ?)"),
                  {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.jumlah});

    const barang::JumlahKecil kecil = barang::keSatuanKecil(barang::bacaWajib(s.db(), b.kode), b.satuan, b.jumlah, b.harga);
    if (!kecil.dikenal)
        throw GalatData(QStringLiteral("Satuan %1 bukan satuan barang %2 !").arg(b.satuan, b.kode));
    kartu::Gerak g;
    g.kode = b.kode;
    g.nama = b.nama;
    g.tanggal = p.tanggal;
    g.noRef = nomor;
    g.namaP = p.namaPemasok;
    g.satuan = b.satuan;
    g.waktu = p.waktu;
    g.masuk = kecil.jumlah;
    g.harga = kecil.harga;
    kartu::catatPembelian(s, g, b.total);
}

// The refusals before the lock (see periksa), with the VAT mode already read.
void periksaIsi(const QSqlDatabase& db, const Pembelian& p, bool inklusif)
{
    dokumen::periksaIsian({p.kodePemasok, p.namaPemasok, p.keterangan, p.referensi}, p.total);
    dokumen::periksaCaraBayar(p.bayar, p.caraBayar != CaraBayar::BelumDipilih);
    if (p.caraBayar == CaraBayar::BG && !nol(p.bayar))
        if (const QString pesan = giro::periksaSimpan(p.giro, p.bayar); !pesan.isEmpty())
            throw GalatData(pesan);
    for (const BarisPembelian& b : p.baris) {
        barang::periksaSatuan(db, b.kode, b.satuan);
        if (inklusif && !b.dpp)
            throw GalatData(QStringLiteral("DPP dan PPN barang %1 - %2 belum dihitung, isi ulang barisnya !")
                                .arg(b.kode, b.nama));
    }
}

Tersimpan tulis(Simpanan& s, const Pembelian& p, bool inklusif)
{
    Tersimpan t;
    t.nomor = s.ambilNomor(p.nomor);
    mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, p.kodePemasok);
    if (!p.konsinyasi) {
        const ledger::Jurnal j = jurnalPembelian(s, p, t, inklusif);
        ledger::periksaSeimbang(j.baris);
        t.nomorJurnal = ledger::tulisJurnal(s, j);
        if (!nol(p.sisa))
            t.nomorHutang = simpanHutang(s, p, t.nomor);
    }
    tulisKepala(s, p, t.nomor);
    for (const BarisPembelian& b : p.baris)
        tulisBaris(s, p, t.nomor, b);
    if (p.jenis == Jenis::DariOrder)
        selesaikanOrder(s, p);
    return t;
}

}  // namespace

GagalProses::GagalProses(const QString& alasan)
    : Galat(pesanGagalProses() + QLatin1Char('\n') + alasan), alasan_(alasan)
{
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

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Pembelian& p)
{
    const bool inklusif = termasukPpn(db);
    periksaIsi(db, p, inklusif);
    return dokumen::simpan<GagalProses>(db, userId, [&](Simpanan& s) { return tulis(s, p, inklusif); });
}

// ---- Giro payments ----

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
