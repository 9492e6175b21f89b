#include "sales/faktur.h"

#include <QSqlQuery>

#include "cashbank/buku.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "masterdata/barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mitra.h"
#include "masterdata/pelanggan.h"
#include "receivables/pos_terbuka.h"
#include "sales/barang_jual.h"

namespace selvantar::penjualan {
namespace {

bool nol(double nilai) { return angka::sama(nilai, 0); }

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

// The steps of an invoice made from a sales order (its debit side against the order's down
// payments, each delivered order line before the invoice line, and the order's header with the
// receivable for what is billed beyond the down payments after the lines) come with the order
// work. Until then such an invoice is refused inside the save, which keeps nothing of it.
void bayarDariOrder(Simpanan&, ledger::Jurnal&, const Faktur&)
{
    throw BelumTersedia(QStringLiteral("Penjualan dari order"));
}

// The payment line of the amount paid now: cash, the chosen bank, or the giro's lines (with its
// register row). Returns the giro's register number, if any.
QString tulisPembayaran(Simpanan& s, ledger::Jurnal& j, const Faktur& f, const QString& nomor)
{
    switch (f.caraBayar) {
    case CaraBayar::BG: {
        const GiroTercatat g = bayarbg(s, *f.giro, f.bayar, dokumen(f, nomor));
        j.baris << g.baris;
        return g.nomor;
    }
    case CaraBayar::Bank:
        j.baris << debet(f.bank->perkiraan, f.bank->deskripsi, f.bayar);
        return {};
    case CaraBayar::Kas:
    case CaraBayar::BelumDipilih:
        break;
    }
    j.baris << barisPeran(s.db(), QStringLiteral("kas"), f.bayar, 0);
    return {};
}

// `simpan_piutang`: the rest left on credit as an open receivable with its one line.
QString simpan_piutang(Simpanan& s, const Faktur& f, const QString& nomor)
{
    pos_terbuka::Dokumen d;
    d.tanggal = f.tanggal;
    d.jatuhTempo = f.jatuhTempo;
    d.kodeMitra = f.kodePelanggan;
    d.namaMitra = f.namaPelanggan;
    d.noRef = nomor;
    d.keterangan = f.keterangan;
    d.sales = f.sales;
    d.jumlah = f.sisa;
    d.baris = {{f.jenis == Jenis::Penyesuaian ? f.dariNomor : f.referensi, nomor, f.sisa}};
    return pos_terbuka::tulisDokumen(s, pos_terbuka::Sisi::Piutang, d);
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

// The line's row, its stock-log row, and the item's issued and warehouse quantities.
void tulisBaris(Simpanan& s, kartu::Pencatat& kartu, const Faktur& f, const QString& nomor, const QString& waktu,
                const BarisFaktur& b, const barang::JumlahKecil& kecil)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO dpenjualan (ID, nomor, kode, nama, jumlah, satuan, satuan2, satuan3, "
                                 "harga, total, Disc, hargaasli, jml_kembali, sisa) "
                                 "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM dpenjualan), ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, 0, ?)"),
                  {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total, b.diskon,
                   b.hargaAsli, b.jumlah});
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
};

// The credit side of the sales journal (freight, VAT, revenue per account) and the whole cost
// journal: cost per account, then inventory per account, each c = small units × average cost.
void barisBarang(const QSqlDatabase& db, const Faktur& f, DaftarBarang& daftar, Jurnal2& j)
{
    if (!nol(f.biayaKirim))
        j.jual.baris << barisPeran(db, QStringLiteral("bkj"), 0, f.biayaKirim);
    if (!nol(f.ppn))
        j.jual.baris << barisPeran(db, QStringLiteral("pj"), 0, f.ppn);
    ledger::BarisPerAkun pendapatan;
    ledger::BarisPerAkun biaya;
    ledger::BarisPerAkun persediaan;
    double hpp = 0;
    for (const BarisFaktur& b : f.baris) {
        const BarangJual& item = daftar[b.kode];
        pendapatan.tambah(item.pendapatan.perkiraan, item.pendapatan.deskripsi, 0, b.total);
        // The average cost carries more decimals than money: each line's cost is booked to the cent,
        // so the running totals and a recompute from the journal lines agree.
        const double c = angka::bulat2(keKecil(item, b).jumlah * item.barang.hpp);
        biaya.tambah(item.hpp.perkiraan, item.hpp.deskripsi, c, 0);
        persediaan.tambah(item.persediaan.perkiraan, item.persediaan.deskripsi, 0, c);
        hpp += c;
    }
    j.jual.baris << pendapatan.baris();
    j.hpp.baris = biaya.baris() + persediaan.baris();
    j.hpp.jumlah = hpp;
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
    Tersimpan t;
    t.nomor = s.ambilNomor(f.nomor);
    const mitra::AkunMitra akunPelanggan = mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, f.kodePelanggan);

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
    if (f.jenis == Jenis::DariOrder) {
        bayarDariOrder(s, j.jual, f);
    } else if (nol(f.sisa)) {
        t.nomorGiro = tulisPembayaran(s, j.jual, f, t.nomor);
    } else {
        t.nomorPiutang = simpan_piutang(s, f, t.nomor);
        if (!nol(f.bayar))
            t.nomorGiro = tulisPembayaran(s, j.jual, f, t.nomor);
        j.jual.baris << debet(akunPelanggan.perkiraan, akunPelanggan.deskripsi, f.sisa);
    }
    DaftarBarang daftar(s.db());
    barisBarang(s.db(), f, daftar, j);
    t.hpp = j.hpp.jumlah;

    // Every account of both journals is checked before either is written.
    ledger::Pembukuan buku(s);
    buku.periksa(akun(j));
    ledger::periksaSeimbang(j.jual.baris);
    t.nomorJurnal = buku.tulisJurnal(j.jual);

    tulisKepala(s, f, t.nomor, t.hpp);
    kartu::Pencatat kartu(s);
    for (const BarisFaktur& b : f.baris)
        tulisBaris(s, kartu, f, t.nomor, waktu, b, keKecil(daftar[b.kode], b));
    t.nomorJurnalHpp = buku.tulisJurnal(j.hpp);
    return t;
}

}  // namespace

QString teksCaraBayar(CaraBayar cara, double bayar, const QString& tanpaBayar)
{
    switch (cara) {
    case CaraBayar::Bank:
        return QStringLiteral("Bank");
    case CaraBayar::BG:
        return QStringLiteral("BG");
    case CaraBayar::Kas:
    case CaraBayar::BelumDipilih:
        break;
    }
    return nol(bayar) ? tanpaBayar : QStringLiteral("Kas");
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

QString judulGagal() { return QStringLiteral("Tulis pesan dibawah ini !!kemudian periksa transaksi Anda"); }

void periksa(const QSqlDatabase& db, const Faktur& f, const QDate& hariIni)
{
    dokumen::periksaIsian({f.kodePelanggan, f.namaPelanggan, f.keterangan, f.referensi}, f.total);
    dokumen::periksaCaraBayar(f.bayar, f.caraBayar != CaraBayar::BelumDipilih);
    if (f.caraBayar == CaraBayar::Bank && (!f.bank || f.bank->perkiraan.trimmed().isEmpty()))
        throw GalatData(dokumen::pesanPilihCaraBayar());
    if (f.jenis != Jenis::DariOrder && !nol(f.uangMukaOrder))
        throw GalatData(pesanUangMukaTanpaOrder());
    for (const BarisFaktur& b : f.baris)
        barang::periksaSatuan(db, b.kode, b.satuan);
    if (pengaturan::aktif(db, QStringLiteral("jatuhtempo")) && angka::bulat2(f.sisa) > 0 &&
        angka::bulat2(pelanggan::totalPiutang(db, f.kodePelanggan, hariIni).jatuhTempo) > 0)
        throw GalatData(pesanJatuhTempo());
    if (f.caraBayar == CaraBayar::BG) {
        if (!f.giro)
            throw GalatData(giro::pesanDataKurang());
        if (const QString pesan = giro::periksa(*f.giro, f.bayar); !pesan.isEmpty())
            throw GalatData(pesan);
    }
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const Faktur& f, const QDateTime& jam)
{
    periksa(db, f, jam.date());
    const QString waktu = kartu::teksWaktu(jam.time());
    return dokumen::simpan<GagalSimpan>(db, userId, [&](Simpanan& s) { return tulis(s, f, waktu); });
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
