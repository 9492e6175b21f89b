#include "stock/restock.h"

#include <cmath>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/daftar_barang.h"
#include "stock/opname.h"

namespace selvantar::restock {
namespace {

QString teksPosisi(Posisi p) { return p == Posisi::Laba ? QStringLiteral("Laba") : QStringLiteral("Rugi"); }

QString teksLokasi(Lokasi l) { return l == Lokasi::Gudang ? QStringLiteral("Gudang") : QStringLiteral("Etalase"); }

// The item read inside the save, refused when its stock on hand or its average cost is no longer
// what the list showed: the difference to book was worked from that stock (another re-stock, a
// sale or a posting since then would make it book the difference a second time or a wrong one),
// and it is valued at that cost (at another, the inventory account would part from the stock value).
barang::Barang barangMasihSama(const QSqlDatabase& db, const ReStock& r)
{
    const barang::Barang b = barang::bacaWajib(db, r.kode);
    if (!angka::sama(b.stokDiTangan(), r.stokTotal))
        throw dokumen::sudahBerubah(QStringLiteral("Stok barang %1 sudah berubah sejak daftar dibaca (%2, sekarang %3)")
                                        .arg(r.kode, angka::kuantitas(r.stokTotal),
                                             angka::kuantitas(b.stokDiTangan())));
    if (!angka::sama(b.hpp, r.harga))
        throw dokumen::sudahBerubah(
            QStringLiteral("HPP rata-rata barang %1 sudah berubah sejak daftar dibaca (%2, sekarang %3)")
                .arg(r.kode, angka::standar(r.harga), angka::standar(b.hpp)));
    return b;
}

// The quantity moved is positive, and a loss leaves the location at the count, which is 0 or
// more: a count below 0 would book a loss of more than the location holds.
void periksaJumlah(const barang::Barang& b, const ReStock& r)
{
    if (!(r.jumlah >= 0.000001))
        throw GalatData(QStringLiteral("Jumlah Re-Stock barang %1 harus lebih dari 0 !").arg(r.kode.trimmed()));
    const double diLokasi = r.lokasi == Lokasi::Gudang ? b.jumlahAkhir : b.jumlahEtalase;
    if (r.posisi == Posisi::Rugi && diLokasi - r.jumlah < -0.000001)
        throw GalatData(opname::pesanHitunganMinus(r.kode));
}

}  // namespace

int panjangBarcode(const QSqlDatabase& db)
{
    const auto nilai = pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("barcode"));
    bool ok = false;
    const int panjang = nilai ? nilai->trimmed().toInt(&ok) : 0;
    return ok ? panjang : daftar_barang::panjangBarcode;
}

QVector<Baris> cari(const QSqlDatabase& db, Cari cara, Lokasi lokasi, const QString& kunci)
{
    const QString k = kunci.trimmed();
    QString kolom = QStringLiteral("nama");
    if (cara == Cari::Kode)
        kolom = k.size() < panjangBarcode(db) ? QStringLiteral("kode") : QStringLiteral("barcode");
    const bool gudang = lokasi == Lokasi::Gudang;
    // The columns come from the fixed names above; the key is bound.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT kode, nama, nunit, %1, %2, %3, IFNULL(jumlah_akhir, 0) + IFNULL(jumlah_etalase, 0) "
                       "FROM barang WHERE %4 LIKE ? ESCAPE '\\' AND Status = 'Aktif'")
            .arg(kartu::kolomJumlah(lokasi), gudang ? QStringLiteral("manual") : QStringLiteral("manual_e"),
                 gudang ? QStringLiteral("beda") : QStringLiteral("beda_e"), kolom),
        {sql::polaMengandung(k)});
    QVector<Baris> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                      q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble()});
    return hasil;
}

double total(double jumlah, double harga) { return angka::bulat2(jumlah * harga); }

Hasil posting(Simpanan& s, const ReStock& r)
{
    s.periksaHak({hak::stockOpname});
    panjang::periksa({{r.keterangan, panjang::lain}});
    const bool laba = r.posisi == Posisi::Laba;
    const barang::Barang b = barangMasihSama(s.db(), r);
    periksaJumlah(b, r);
    // At the average cost the value is the change of the item's stock value.
    barang::PokokKeluar pokok;
    const double t = std::abs(pokok.keluar(b, laba ? -r.jumlah : r.jumlah, r.harga));
    barang::periksaAkunTerisi(b.kode, b.nama, barang::AkunBarang::Persediaan, b.perkiraanBarang);
    ledger::Jurnal j;
    j.nomor = r.nomorJurnal;
    j.tanggal = r.tanggal;
    j.noRef = QStringLiteral("Re-Stock");
    j.keterangan = r.keterangan;
    j.jumlah = t;
    j.kode = QStringLiteral("um");
    j.baris = barang::barisSelisihStok({b.perkiraanBarang, b.deskripsiBarang}, {r.perkiraan, r.namaPerkiraan}, laba,
                                       t);

    Hasil h;
    h.total = t;
    h.nomorJurnal = ledger::tulisJurnal(s, j);

    kartu::Gerak g;
    g.kode = r.kode;
    g.tanggal = r.tanggal;
    g.noRef = h.nomorJurnal;
    g.nama = r.nama;
    g.satuan = r.satuan;
    g.harga = r.harga;
    g.total = t;
    g.waktu = r.waktu;
    g.lokasi = r.lokasi;
    (laba ? g.masuk : g.keluar) = r.jumlah;
    g.namaP = (laba ? QStringLiteral("Re-Stock (+) by: ") : QStringLiteral("Re-Stock (-) by: ")) + r.namaUser;
    h.sisa = kartu::catatGerak(s, g).sisa;
    opname::samakanHitungan(s.db(), r.kode, r.lokasi);

    h.nomorRs = s.ambilNomor(r.nomorRs);
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hstock (nomor, tanggal, perkiraan_no, perkiraan_desc, keterangan, posisi, "
                                 "lokasi) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {h.nomorRs, kartu::teksTanggal(r.tanggal), r.perkiraan, r.namaPerkiraan, r.keterangan,
                   teksPosisi(r.posisi), teksLokasi(r.lokasi)});
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO dstock (nomor, kode, nama, jumlah, satuan, harga, total, laba, rugi) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {h.nomorRs, r.kode, r.nama, r.jumlah, r.satuan, r.harga, t, laba ? t : 0.0, laba ? 0.0 : t});
    return h;
}

QSqlQuery bacaNota(const QSqlDatabase& db, const QString& nomorRs)
{
    return sql::jalankan(
        db,
        QStringLiteral("SELECT h.nomor, h.tanggal, h.perkiraan_no, h.perkiraan_desc, h.posisi, h.lokasi, h.keterangan, "
                       "d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total FROM dstock d "
                       "INNER JOIN hstock h ON d.nomor = h.nomor WHERE h.nomor = ? ORDER BY d.ID"),
        {nomorRs});
}

}  // namespace selvantar::restock
