#include "purchases/order_beli.h"

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/mitra.h"

namespace selvantar::order_beli {
namespace {

bool nol(double nilai) { return angka::sama(nilai, 0); }

QVariant teksTanggal(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

ledger::BarisJurnal barisPeran(const QSqlDatabase& db, const QString& kode, double debet, double kredit)
{
    const ledger::Peran p = ledger::peranWajib(db, kode);
    return {p.perkiraan, p.deskripsi, debet, kredit};
}

// The refusals the save and the rewrite share.
void periksaIsi(const QSqlDatabase& db, const OrderBeli& o)
{
    const QString masa = bacaMasa(o.masa) ? o.masa : QString();
    dokumen::periksaIsian({o.kodePemasok, o.namaPemasok, o.referensi, o.keterangan, masa}, o.total);
    for (const BarisOrder& b : o.baris)
        barang::periksaSatuan(db, b.kode, b.satuan);
}

// The down payment D: Dr 'umb' D against cash, the chosen bank or the giro given (`bayarbg3`,
// the purchase's giro step with the order as the document), and the order's advance row.
void tulisUangMuka(Simpanan& s, const OrderBeli& o, Tersimpan& t)
{
    ledger::Jurnal j;
    j.tanggal = o.tanggal;
    j.noRef = t.nomor;
    j.keterangan = o.keterangan;
    j.jumlah = o.totals;
    j.baris << barisPeran(s.db(), QStringLiteral("umb"), o.uangMuka, 0);
    switch (o.caraBayar) {
    case pembelian::CaraBayar::BG: {
        const giro::GiroTercatat g =
            pembelian::bayarbg2(s, *o.giro, o.uangMuka, {t.nomor, o.tanggal, o.kodePemasok, o.namaPemasok});
        j.baris << g.baris;
        t.nomorGiro = g.nomor;
        break;
    }
    case pembelian::CaraBayar::Bank:
        j.baris << ledger::BarisJurnal{o.bank->perkiraan, o.bank->deskripsi, 0, o.uangMuka};
        break;
    case pembelian::CaraBayar::Kas:
    case pembelian::CaraBayar::BelumDipilih:
        j.baris << barisPeran(s.db(), QStringLiteral("kas"), 0, o.uangMuka);
        break;
    }
    ledger::periksaSeimbang(j.baris);
    t.nomorJurnal = ledger::tulisJurnal(s, j);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO jhutang (no_ref, kode_pemasok, debet, kredit, sisa) VALUES (?, ?, ?, 0, ?)"),
                  {t.nomor, o.kodePemasok, o.uangMuka, o.uangMuka});
}

// The header's columns from the frame, in the order of the statements below.
QVariantList kolomKepala(const OrderBeli& o)
{
    const int masa = bacaMasa(o.masa).value_or(0);
    return {teksTanggal(o.tanggal),
            o.kodePemasok,
            o.namaPemasok,
            o.referensi,
            o.keterangan,
            o.total,
            o.biayaKirim,
            o.totals,
            teksTanggal(o.tglKirim),
            masa,
            teksTanggal(kadaluwarsa(o.tanggal, masa)),
            o.uangMuka,
            o.uangMuka,
            o.totals - o.uangMuka};
}

// Every line as ordered: nothing received, all of it outstanding, three equal units.
void tulisBaris(Simpanan& s, const OrderBeli& o, const QString& nomor)
{
    for (const BarisOrder& b : o.baris)
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO dorbeli (ID, no_po, kode_barang, nama_barang, jumlah_order, "
                                     "jumlah_terima, sisa, satuan1, satuan2, satuan3, harga, total) VALUES ((SELECT "
                                     "COALESCE(MAX(ID), 0) + 1 FROM dorbeli), ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)"),
                      {nomor, b.kode, b.nama, b.jumlah, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total});
}

Tersimpan tulis(Simpanan& s, const OrderBeli& o)
{
    Tersimpan t;
    t.nomor = s.ambilNomor(o.nomor);
    mitra::tandaiDipakai(s, mitra::Jenis::Pemasok, o.kodePemasok);
    if (!nol(o.uangMuka))
        tulisUangMuka(s, o, t);
    QVariantList nilai = kolomKepala(o);
    nilai.prepend(t.nomor);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO horbeli (no_po, tanggal, kode_pemasok, nama_pemasok, no_ref, keterangan, "
                                 "total, biaya_kirim, totals, tgl_kirim, masa, kadaluwarsa, uang_muka, uang_muka2, "
                                 "sisa2, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'b')"),
                  nilai);
    tulisBaris(s, o, t.nomor);
    return t;
}

void tulisUlang(Simpanan& s, const OrderBeli& o)
{
    QVariantList nilai = kolomKepala(o);
    nilai.append(o.nomor);
    const int berubah = sql::jumlahBerubah(
        s.db(),
        QStringLiteral("UPDATE horbeli SET tanggal = ?, kode_pemasok = ?, nama_pemasok = ?, no_ref = ?, keterangan = ?, "
                       "total = ?, biaya_kirim = ?, totals = ?, tgl_kirim = ?, masa = ?, kadaluwarsa = ?, uang_muka = ?, "
                       "uang_muka2 = ?, sisa2 = ?, Status = 'b' WHERE no_po = ?"),
        nilai);
    if (berubah == 0)
        throw GalatData(QStringLiteral("Order nomor %1 tidak ditemukan !").arg(o.nomor));
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM dorbeli WHERE no_po = ?"), {o.nomor});
    tulisBaris(s, o, o.nomor);
}

}  // namespace

GagalUpdate::GagalUpdate(const QString& alasan) : Galat(pesanUpdateGagal() + QLatin1Char('\n') + alasan) {}

QString pesanUpdateGagal() { return QStringLiteral("Proses update data tidak berhasil!"); }

std::optional<int> bacaMasa(const QString& teks)
{
    bool ok = false;
    const int hari = teks.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return hari;
}

QDate kadaluwarsa(const QDate& tanggal, int masa) { return tanggal.addDays(masa); }

void periksa(const QSqlDatabase& db, const OrderBeli& o)
{
    periksaIsi(db, o);
    if (nol(o.uangMuka))
        return;
    dokumen::periksaCaraBayar(o.uangMuka, o.caraBayar != pembelian::CaraBayar::BelumDipilih);
    if (o.caraBayar == pembelian::CaraBayar::Bank && (!o.bank || o.bank->perkiraan.trimmed().isEmpty()))
        throw GalatData(dokumen::pesanPilihCaraBayar());
    if (o.caraBayar == pembelian::CaraBayar::BG)
        if (const QString pesan = giro::periksaSimpan(o.giro, o.uangMuka); !pesan.isEmpty())
            throw GalatData(pesan);
}

Tersimpan simpan(const QSqlDatabase& db, const QString& userId, const OrderBeli& o)
{
    periksa(db, o);
    return dokumen::simpan<pembelian::GagalProses>(db, userId, [&](Simpanan& s) { return tulis(s, o); });
}

void perbarui(const QSqlDatabase& db, const QString& userId, const OrderBeli& o)
{
    periksaIsi(db, o);
    dokumen::simpan<GagalUpdate>(db, userId, [&](Simpanan& s) {
        tulisUlang(s, o);
        return true;
    });
}

}  // namespace selvantar::order_beli
