#include "purchases/retur_beli.h"

#include <algorithm>
#include <cmath>

#include <QSqlQuery>

#include "cashbank/bayar_giro.h"
#include "cashbank/buku.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "masterdata/barang.h"
#include "masterdata/baris_barang.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/mitra.h"
#include "masterdata/ppn_baris.h"
#include "masterdata/retur_baris.h"
#include "purchases/baris_beli.h"
#include "receivables/pos_terbuka.h"

namespace selvantar::pembelian {
namespace {

// The refund moves money only when there is one and the return is not a consignment.
bool adaRefund(const ReturPembelian& r) { return !r.konsinyasi && !angka::nol(r.refund); }

QString pesanSisaBelumDitentukan()
{
    return QStringLiteral("Sisa retur belum ditentukan: potong hutang atau simpan sebagai hutang negatif !");
}

// The journal: the refund (cash, bank or giro), the rest on the supplier's account, against the
// goods per inventory account, freight and VAT.
ledger::Jurnal jurnalRetur(const QSqlDatabase& db, const ReturPembelian& r, const QString& nomor,
                           const mitra::AkunMitra& pemasok, bool inklusif)
{
    ledger::Jurnal j;
    j.tanggal = r.tanggal;
    j.kode = QStringLiteral("pb");
    j.noRef = nomor;
    j.keterangan = r.keterangan;
    j.jumlah = r.totals;
    if (adaRefund(r))
        j.baris = pelunasan::barisUang(db, kasbank::Arah::Masuk, r, r.refund);
    if (!angka::nol(r.sisa))
        j.baris.append({pemasok.perkiraan, pemasok.deskripsi, r.sisa, 0});
    QVector<NilaiBarang> nilaiBarang;
    QStringList kode;
    for (const BarisRetur& b : r.baris) {
        nilaiBarang.append({b.kode, nilaiPersediaan(b, inklusif)});
        kode << b.kode;
    }
    j.baris += barisBarang(db, barang::DaftarBarang(db, kode), nilaiBarang, r.biayaKirim, r.ppn, true);
    return j;
}

// The money of the refund besides the journal: a cash refund's voucher, a giro's register row.
// A bank refund has its journal line only.
void catatRefund(Simpanan& s, const ReturPembelian& r, const QString& nomor, const mitra::AkunMitra& pemasok,
                 ReturTersimpan& t)
{
    if (r.caraBayar == uang::CaraBayar::Kas) {
        kasbank::Entri e;
        e.buku = kasbank::Buku::Kas;
        e.arah = kasbank::Arah::Masuk;
        e.tanggal = r.tanggal;
        e.noRef = nomor;
        e.keterangan = r.keterangan;
        e.baris = {{pemasok.perkiraan, pemasok.deskripsi, r.refund}};
        t.nomorKas = kasbank::tulisBuku(s, e);
    } else if (r.caraBayar == uang::CaraBayar::BG) {
        // A giro received from the supplier, who stands in both partner columns; the bank's name
        // and account are those of a giro the company gives, so a received one has none.
        giro::GiroBaru baru = giro::giroBaru(*r.giro);
        baru.namaBank.clear();
        baru.perkiraan.clear();
        baru.deskripsi.clear();
        baru.kodePelanggan = baru.kodePemasok = r.kodePemasok;
        baru.pelanggan = baru.pemasok = r.namaPemasok;
        baru.tglTerima = r.tanggal;
        baru.noRef = nomor;
        t.nomorGiro = giro::catatRegister(s, giro::Jenis::Masuk, *r.giro, baru);
    }
}

// The payable chosen to take the rest, as it stands under the lock: the chooser offered it open
// and covering the rest, and another user may have paid it since.
void periksaHutangDipilih(const QSqlDatabase& db, const ReturPembelian& r)
{
    const QString nomor = r.nomorHutang.trimmed();
    const auto terbuka = pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Hutang, r.kodePemasok.trimmed());
    for (const pelanggan::PiutangTerbuka& h : terbuka) {
        if (h.nomor.trimmed().compare(nomor, Qt::CaseInsensitive) != 0)
            continue;
        if (angka::bulat2(h.sisa) < angka::bulat2(r.sisa))
            throw dokumen::sudahBerubah(QStringLiteral("Hutang %1 tinggal %2, kurang dari sisa retur %3")
                                            .arg(nomor, angka::standar(h.sisa), angka::standar(r.sisa)));
        return;
    }
    throw dokumen::sudahBerubah(QStringLiteral("Hutang %1 sudah lunas").arg(nomor));
}

// The rest: the chosen payable reduced through a payment, or a negative payable.
QString catatSisa(Simpanan& s, const ReturPembelian& r, const QString& nomor)
{
    pos_terbuka::SisaRetur sisa;
    if (r.potong == PotongHutang::Pilihan) {
        periksaHutangDipilih(s.db(), r);
        sisa.nomorItem = r.nomorHutang;
        sisa.noRefItem = r.noRefHutang;
    }
    sisa.tanggal = r.tanggal;
    sisa.kodeMitra = r.kodePemasok;
    sisa.namaMitra = r.namaPemasok;
    sisa.noRetur = nomor;
    sisa.keterangan = r.keterangan;
    sisa.keteranganBayar = QStringLiteral("retur- ") + nomor;
    sisa.caraBayar = uang::teksCara(r.caraBayar);
    if (r.caraBayar == uang::CaraBayar::Bank)
        sisa.kodeBank = r.bank ? r.bank->kode : QString();
    if (r.caraBayar == uang::CaraBayar::BG && r.giro)
        sisa.noBg = r.giro->noBg;
    sisa.jumlah = r.sisa;
    return pos_terbuka::catatSisaRetur(s, pos_terbuka::Sisi::Hutang, sisa);
}

void tulisKepala(Simpanan& s, const ReturPembelian& r, const QString& nomor)
{
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hrbeli (nomor, tanggal, no_trans, keterangan, kode_pemasok, pemasok, "
                                 "cara_bayar, total, biaya_kirim, ppn, totals, konsinyasi) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, r.tanggal.toString(Qt::ISODate),
                   r.dariPembelian.trimmed().isEmpty() ? QStringLiteral("-") : r.dariPembelian.trimmed(), r.keterangan,
                   r.kodePemasok, r.namaPemasok, uang::teksCara(r.caraBayar), r.total, r.biayaKirim, r.ppn, r.totals,
                   pengaturan::yaTidak(r.konsinyasi)});
}

// The lines of the purchase returned whole, in the order entered, each taken by one return
// line: the first line of the return's item that no earlier return line took. The purchase
// list hands over every line of the purchase in that order, so line i meets line i, also when
// the purchase holds one item twice.
class BarisAsal {
public:
    BarisAsal(const QSqlDatabase& db, const QString& nomorBeli) : nomorBeli_(nomorBeli.trimmed())
    {
        if (nomorBeli_.isEmpty())
            return;
        QSqlQuery q = sql::jalankan(db,
                                    QStringLiteral("SELECT rowid, kode, jumlah, satuan, satuan3, jml_kembali, sisa, "
                                                   "konversi, nilai_kembali, harga_bersih, IFNULL(ppn, 0), ppn_terpisah, %1 "
                                                   "FROM dpembelian WHERE nomor = ? ORDER BY id, rowid")
                                        .arg(ppn_baris::sqlBelumPasti({})),
                                    {nomorBeli_});
        while (sql::lanjut(q)) {
            const retur_baris::PpnTersimpan p = retur_baris::bacaPpnTersimpan(q, 2);
            retur_baris::tolakBelumPasti(p, QStringLiteral("Pembelian ") + nomorBeli_);
            baris_.append({q.value(0).toLongLong(), q.value(1).toString(), p.isi, p.hargaBersih, false, p});
        }
        ada_ = !baris_.isEmpty() ||
               sql::satuNilai(db, QStringLiteral("SELECT 1 FROM hpembelian WHERE nomor = ?"), {nomorBeli_}).has_value();
    }

    // The returned quantity written into the line the return line takes, counted with the line's
    // own box size; the line's price stays what was paid. Refused (dokumen::Ditolak naming the
    // purchase and the item) when it is more than the line has left to return, in the line's
    // unit: the window read that rest before the lock, and another return of the purchase may
    // have taken it since; when the purchase has no line of the item left for a line that returns
    // something, which would bring goods and money back that were never bought; and for a
    // big-unit return of a line whose item's box changed since (retur_baris::periksaKonversiBaris).
    void kembalikan(Simpanan& s, const barang::Barang& b, const BarisRetur& retur)
    {
        if (nomorBeli_.isEmpty())
            return;
        if (Asal* a = ambilBaris(retur.kode)) {
            // A line set to 0 still stands for its purchase line, so the lines after it meet
            // theirs; it takes nothing off it.
            if (angka::nol(retur.jumlah))
                return;
            retur_baris::periksaKonversiBaris(b, a->isi.konversi, retur.satuan);
            const retur_baris::SisaBaris sebelum = a->isi;
            retur_baris::periksaNilaiKembali(a->isi, a->hargaBersih, b, retur, QStringLiteral("pembelian ") + nomorBeli_);
            if (!retur_baris::ambil(a->isi, a->hargaBersih, b, retur.satuan, retur.jumlah, true))
                return;
            if (angka::bulat2(a->isi.sisa) < 0)
                throw dokumen::Ditolak(
                    QStringLiteral("Pembelian %1: barang %2 tinggal %3 %4 yang bisa diretur.\n"
                                   "Data tidak disimpan: kurangi jumlah returnya !")
                        .arg(nomorBeli_, retur.kode, QString::number(sebelum.sisa), sebelum.satuan3));
            retur_baris::tulisSisa(s, QStringLiteral("dpembelian"), a->isi, a->rowid);
            return;
        }
        // The page still shows the purchase: another user may have purged it since (compression).
        if (!angka::nol(retur.jumlah) && !ada_)
            throw dokumen::sudahBerubah(dokumen::teksTidakAdaLagi(QStringLiteral("Pembelian"), nomorBeli_));
        if (!angka::nol(retur.jumlah))
            throw dokumen::sudahBerubah(
                QStringLiteral("Pembelian %1: barang %2 tidak ada lagi yang bisa diretur").arg(nomorBeli_, retur.kode));
    }

    // The DPP and VAT of a return line against the purchase, taking its purchase line as
    // kembalikan does: the part carries its share of the line's own VAT (the parts of a line add
    // up to the line's VAT, the part that empties it takes what it has left), which comes out of
    // its value where the line's price held its VAT and on top of it where it did not, as the
    // purchase was saved. None for a line with no purchase line to come from.
    struct Bagian {
        Dpp dpp;
        bool dalamHarga = false;
    };
    std::optional<Bagian> pisahBagian(const BarisRetur& retur)
    {
        const Asal* a = nomorBeli_.isEmpty() ? nullptr : ambilBaris(retur.kode);
        if (!a)
            return std::nullopt;
        const double ppn = angka::nol(retur.total) ? 0.0 : retur_baris::ppnBagianBaris(a->ppn, retur.total);
        const bool dalam = a->ppn.dalamHarga;
        return Bagian{{dalam ? angka::bulat2(retur.total - ppn) : angka::bulat2(retur.total), ppn}, dalam};
    }

private:
    struct Asal {
        qint64 rowid = 0;
        QString kode;
        retur_baris::SisaBaris isi;
        double hargaBersih = 0;
        bool dipakai = false;
        retur_baris::PpnTersimpan ppn;
    };

    // The purchase line a return line of `kode` takes: the first of the item no earlier return
    // line took, marked taken; none when the purchase has none left.
    Asal* ambilBaris(const QString& kode)
    {
        for (Asal& a : baris_) {
            if (a.dipakai || a.kode.compare(kode, Qt::CaseInsensitive) != 0)
                continue;
            a.dipakai = true;
            return &a;
        }
        return nullptr;
    }

    QString nomorBeli_;
    bool ada_ = false;
    QVector<Asal> baris_;
};

// One return line: its row, the purchase line it came from, its stock-log row and the item's
// quantities, purchase totals and average cost. A line set to 0 returns nothing and writes
// nothing: it only keeps its place among the purchase's lines.
kartu::Tercatat tulisBaris(Simpanan& s, const ReturPembelian& r, const QString& nomor, const BarisRetur& b,
                           BarisAsal& asal, bool inklusif, const QString& waktu)
{
    const barang::Barang brg = barang::bacaWajib(s.db(), b.kode);
    asal.kembalikan(s, brg, b);
    if (angka::nol(b.jumlah))
        return {};
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO drbeli (ID, nomor, kode, nama, jumlah, satuan, harga, total) "
                                 "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM drbeli), ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.harga, b.total});
    kartu::Gerak g = gerakBaris(brg, b, r.tanggal, nomor, r.namaPemasok, waktu, true);
    return kartu::catatReturBeli(s, g, nilaiPersediaan(b, inklusif));
}

// The freight and VAT of a whole return as the purchase stands under the lock: what the goods
// carry back (bebanRetur; in the VAT-inclusive mode the lines' own VAT, held to what the purchase
// has left, jumlahRetur). The window worked them out before the lock, and another return of the
// purchase may have taken its part since. In the VAT-inclusive mode the lines are split again as
// the purchase lines stand now, the split the save writes.
void periksaBeban(const QSqlDatabase& db, ReturPembelian& r)
{
    const QString nomorBeli = r.dariPembelian.trimmed();
    if (nomorBeli.isEmpty())
        return;
    const BebanRetur beban = bebanRetur(db, nomorBeli, kembaliRetur(db, nomorBeli, r.baris));
    if (!beban.adaDokumen)
        return;  // nothing to carry back from; its lines refuse what it no longer has
    BebanRetur harap = beban;
    harap.ppn = jumlahRetur(db, r.baris, nomorBeli).ppn.value_or(beban.ppn);
    retur_baris::periksaBeban(harap, r.biayaKirim, r.ppn, QStringLiteral("Pembelian ") + nomorBeli);
}

ReturTersimpan tulis(Simpanan& s, ReturPembelian r, bool inklusif, const QString& waktu)
{
    // The warehouse as it is now: the window's stock check ran on what it held then.
    QStringList kode;
    for (const BarisRetur& b : r.baris)
        kode << b.kode;
    periksaGudang(s.db(), CekStok::Retur, barang::DaftarBarang(s.db(), kode), r.baris);
    periksaBeban(s.db(), r);
    ReturTersimpan t;
    t.nomor = s.ambilNomor(r.nomor);
    const mitra::AkunMitra pemasok = mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, r.kodePemasok);
    if (!r.konsinyasi) {
        const ledger::Jurnal j = jurnalRetur(s.db(), r, t.nomor, pemasok, inklusif);
        ledger::periksaSeimbang(j.baris);
        t.nomorJurnal = ledger::tulisJurnal(s, j);
        if (adaRefund(r))
            catatRefund(s, r, t.nomor, pemasok, t);
        if (!angka::nol(r.sisa))
            t.nomorHutang = catatSisa(s, r, t.nomor);
    }
    tulisKepala(s, r, t.nomor);
    BarisAsal asal(s.db(), r.dariPembelian);
    kartu::SelisihNilai selisih;
    for (const BarisRetur& b : r.baris)
        selisih.tambah(b.kode, tulisBaris(s, r, t.nomor, b, asal, inklusif, waktu));
    selisih.bukukan(s, t.nomorJurnal, r.tanggal);
    return t;
}

}  // namespace

GagalRetur::GagalRetur(const QString& alasan) : GagalProses(pesanGagalRetur(), alasan) {}

QString pesanSisaNegatif() { return QStringLiteral("Sisa tidak boleh negatif !"); }

QString pesanPilihPemasok() { return QStringLiteral("Pilih pemasok terlebih dahulu !"); }

QString pesanTransaksiDulu() { return QStringLiteral("Lakukan transaksi terlebih dahulu !"); }

QString pesanTidakAdaHutang() { return QStringLiteral("Tidak ada hutang pada pemasok tersebut !"); }

QString pertanyaanHutangNegatif()
{
    return QStringLiteral("       Jika sisa pembayaran tidak digabungkan dengan\n"
                          " hutang yang lain, maka akan disimpan dalam jumlah negatif ! ");
}

QString pesanTotalBerubah()
{
    return QStringLiteral("Total retur tidak sesuai dengan baris-barisnya, hitung ulang transaksi Anda !");
}

QString pesanGagalRetur()
{
    return QStringLiteral("Ada masalah dalam proses , coba periksa transaksi Anda dan Anda restart program Anda !!");
}

Refund hitungRefund(double totals, double refund)
{
    Refund h;
    h.sisa = angka::bulat2(totals - refund);
    h.ditolak = h.sisa < 0;
    h.potongHutang = !h.ditolak && h.sisa != 0.0;
    return h;
}

QString periksaPotongHutang(const QSqlDatabase& db, const QString& kodePemasok, double total)
{
    if (kodePemasok.trimmed().isEmpty())
        return pesanPilihPemasok();
    if (angka::nol(total))
        return pesanTransaksiDulu();
    if (pelunasan::bacaTerbuka(db, pos_terbuka::Sisi::Hutang, kodePemasok.trimmed()).isEmpty())
        return pesanTidakAdaHutang();
    return {};
}

bool perluTanyaSisa(const ReturPembelian& r)
{
    return !r.konsinyasi && !angka::nol(r.sisa) && r.potong == PotongHutang::Belum;
}

void periksaIsiRetur(const ReturPembelian& r)
{
    dokumen::periksaIsian({r.kodePemasok, r.namaPemasok, r.keterangan}, r.total);
    panjang::periksa({{r.namaPemasok, panjang::nama}, {r.keterangan, panjang::lain}});
    // A line below 0 (an adjustment picked as the purchase) is named before the rest it makes
    // negative is asked about or refused.
    for (const BarisRetur& b : r.baris)
        barang::periksaJumlahRetur(b.kode, b.nama, b.jumlah, !r.dariPembelian.trimmed().isEmpty());
}

void periksaRetur(const QSqlDatabase& db, const ReturPembelian& r)
{
    periksaIsiRetur(r);
    if (angka::bulat2(r.sisa) < 0)
        throw GalatData(pesanSisaNegatif());
    if (!r.konsinyasi && !angka::nol(r.sisa) &&
        (r.potong == PotongHutang::Belum || (r.potong == PotongHutang::Pilihan && r.nomorHutang.trimmed().isEmpty())))
        throw GalatData(pesanSisaBelumDitentukan());
    // The refund's lines are only read here: a bank not chosen, no 'kas' link or a giro that
    // no longer fits the refund stops the save before the lock.
    if (adaRefund(r))
        pelunasan::barisUang(db, kasbank::Arah::Masuk, r, r.refund);
    for (const BarisRetur& b : r.baris) {
        barang::periksaSatuan(db, b.kode, b.satuan);
        barang::periksaHarga(b.kode, b.nama, b.harga);
    }
}

JumlahRetur jumlahRetur(const QSqlDatabase& db, QVector<BarisRetur>& baris, const QString& dariPembelian)
{
    JumlahRetur j;
    const bool dariBeli = !dariPembelian.trimmed().isEmpty();
    // Lines typed by hand follow the setting as it is now: at VAT-inclusive prices each is split
    // as a purchase line is; otherwise their VAT is typed.
    const bool inklusif = !dariBeli && termasukPpn(db);
    if (!dariBeli && !inklusif) {
        for (const BarisRetur& b : baris)
            j.total += nilaiPersediaan(b, false);
        j.total = angka::bulat2(j.total);
        return j;
    }
    const double persen = inklusif ? persenPpn(db) : 0;
    double ppn = 0;
    // The line a difference to what the purchase has left lands on: the last carrying VAT, else
    // the last with goods; and whether its price held its VAT.
    BarisRetur* terakhir = nullptr;
    bool terakhirDalam = inklusif;
    bool terakhirKena = false;
    BarisAsal asal(db, dariPembelian);
    for (BarisRetur& b : baris) {
        std::optional<Dpp> d;
        bool dalam = inklusif;
        if (dariBeli) {
            if (const auto bagian = asal.pisahBagian(b)) {
                d = bagian->dpp;
                dalam = bagian->dalamHarga;
            }
        } else if (const std::optional<barang::Barang> brg = barang::baca(db, b.kode)) {
            d = pisahBaris(1, b.total, persen, ppn_baris::dariBarang(*brg, true));
        }
        const Dpp isi = d.value_or(Dpp{angka::bulat2(b.total), 0});
        b.dpp = isi.dpp;
        b.ppn = isi.ppn;
        ppn += isi.ppn;
        const bool kena = !angka::nol(isi.ppn);
        if (kena || (!terakhirKena && !angka::nol(b.total))) {
            terakhir = &b;
            terakhirDalam = dalam;
            terakhirKena = kena;
        }
    }
    ppn = angka::bulat2(ppn);
    // Returned from a purchase, the lines' VAT is held to what the purchase has left of its own,
    // and the last goods take exactly that rest. The lines' parts already add up to it; what they
    // miss (parts returned by an older program, a correction that took part of a line, lines that
    // kept no VAT of their own) lands on the last line carrying VAT, else the last with goods, and
    // out of its DPP where its price held its VAT.
    if (dariBeli) {
        const BebanRetur beban = bebanRetur(db, dariPembelian, kembaliRetur(db, dariPembelian, baris));
        if (beban.adaDokumen && terakhir && !angka::sama(beban.ppn, ppn)) {
            const double selisih = angka::bulat2(beban.ppn - ppn);
            *terakhir->ppn = angka::bulat2(*terakhir->ppn + selisih);
            if (terakhirDalam)
                *terakhir->dpp = angka::bulat2(*terakhir->dpp - selisih);
            ppn = beban.ppn;
        }
    }
    for (const BarisRetur& b : baris)
        j.total += nilaiPersediaan(b, true);
    j.total = angka::bulat2(j.total);
    j.ppn = ppn;
    return j;
}

BebanRetur bebanRetur(const QSqlDatabase& db, const QString& nomorBeli, const retur_baris::Kembali& kembali)
{
    return retur_baris::bebanRetur(db, retur_baris::Sisi::Pembelian, nomorBeli, kembali);
}

double nilaiBarangRetur(const QVector<BarisRetur>& baris) { return retur_baris::nilaiBarang(baris); }

retur_baris::Kembali kembaliRetur(const QSqlDatabase& db, const QString& nomorBeli, const QVector<BarisRetur>& baris)
{
    // Each return line meets the purchase line the save takes for it (BarisAsal).
    BarisAsal asal(db, nomorBeli);
    double ppn = 0;
    for (const BarisRetur& b : baris)
        if (const auto d = asal.pisahBagian(b))
            ppn += d->dpp.ppn;
    return {nilaiBarangRetur(baris), angka::bulat2(ppn)};
}

ReturTersimpan simpanRetur(const QSqlDatabase& db, const QString& userId, const ReturPembelian& r)
{
    periksaRetur(db, r);
    // The lines as this save splits them, and the figures it stores checked against them: a
    // goods total, VAT or grand total that no longer adds up is refused before anything moves.
    ReturPembelian retur = r;
    // The VAT a return from a purchase carries back is checked under the lock (periksaBeban), against
    // the purchase as its other returns leave it, naming it.
    const JumlahRetur j = jumlahRetur(db, retur.baris, retur.dariPembelian);
    const bool ppnDiperiksaDiKunci = !retur.dariPembelian.trimmed().isEmpty();
    if (!angka::sama(angka::bulat2(retur.total), j.total) ||
        (j.ppn && !ppnDiperiksaDiKunci && !angka::sama(angka::bulat2(retur.ppn), *j.ppn)) ||
        !angka::sama(angka::bulat2(retur.totals), angka::bulat2(retur.total + retur.biayaKirim + retur.ppn)) ||
        !angka::sama(angka::bulat2(retur.totals), angka::bulat2(retur.refund + retur.sisa)))
        throw GalatData(pesanTotalBerubah());
    const bool inklusif = j.ppn.has_value();
    const QString waktu = kartu::teksWaktu(jam::sekarang().time());
    return dokumen::simpan<GagalRetur>(db, userId, [&](Simpanan& s) {
        s.periksaHak({hak::transaksiBeli, hak::returBeli});
        return tulis(s, retur, inklusif, waktu);
    });
}

}  // namespace selvantar::pembelian
