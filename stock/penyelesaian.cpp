#include "stock/penyelesaian.h"

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/daftar_akun.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/job.h"
#include "masterdata/kartu_stok.h"

namespace selvantar::penyelesaian {

namespace {

// The columns `job` and `jobhis` share, in the order both are written.
const QString kKolomJob = QStringLiteral(
    "kode, nama, grup, kdpelanggan, nmpelanggan, tjawab, kdjawab, tanggalmulai, tanggalsampai, tgltrans, estbahan, "
    "estbiaya, realbahan, realbiaya, kdperkiraan, nmperkiraan, catatan");
const QString kKolomBiaya = QStringLiteral("tanggal, nomor, jenis, kode, grup, noreff, keterangan, total");

void periksaAkun(const QSqlDatabase& db, const QString& perkiraan, const QString& peran)
{
    if (perkiraan.trimmed().isEmpty() || !ledger::akunDetail(db, perkiraan))
        throw GalatData(QStringLiteral("Perkiraan %1 \"%2\" tidak ada dalam daftar perkiraan.").arg(peran, perkiraan));
}

// The finished goods enter on their item's inventory account: one left empty is named with the
// item and the box to fill.
void periksaAkunBarangJadi(const QSqlDatabase& db, const barang::Barang& b)
{
    barang::periksaAkunTerisi(b.kode, b.nama, barang::AkunBarang::Persediaan, b.perkiraanBarang);
    periksaAkun(db, b.perkiraanBarang, QStringLiteral("persediaan barang"));
}

// Refused when the finish is dated before the job's own work.
void periksaTanggal(const QSqlDatabase& db, const job::Job& j, const QDate& tanggal)
{
    if (!tanggal.isValid())
        throw GalatData(QStringLiteral("Tanggal transaksi belum diisi !"));
    const QDate awal = tanggalPalingAwal(db, j);
    if (awal.isValid() && tanggal < awal)
        throw GalatData(QStringLiteral("Tanggal transaksi tidak boleh sebelum %1, tanggal pekerjaan job %2 !")
                            .arg(awal.toString(QStringLiteral("dd/MM/yyyy")), j.kode.trimmed()));
}

}  // namespace

QDate tanggalPalingAwal(const QSqlDatabase& db, const job::Job& j)
{
    const auto biaya =
        sql::satuNilai(db, QStringLiteral("SELECT MAX(tanggal) FROM jobcosting WHERE kode = ?"), {j.kode.trimmed()});
    const QDate terakhir = biaya ? QDate::fromString(biaya->toString().left(10), Qt::ISODate) : QDate();
    if (!terakhir.isValid())
        return j.tanggalmulai;
    return j.tanggalmulai.isValid() ? std::max(j.tanggalmulai, terakhir) : terakhir;
}

double NilaiPekerjaan::total() const { return angka::bulat2(bahan + biaya); }

NilaiPekerjaan nilaiPekerjaan(const QSqlDatabase& db, const job::Job& j)
{
    // A charged payment's book lines name the accounts it debited; only the work-in-progress
    // account's part waits there for the finish.
    const auto biaya = sql::satuNilai(
        db,
        QStringLiteral("SELECT IFNULL(SUM(debet - kredit), 0) FROM dkasbank WHERE perkiraan = ? "
                       "AND nomor IN (SELECT noreff FROM jobcosting WHERE kode = ? AND jenis = ?)"),
        {j.kdperkiraan.trimmed(), j.kode.trimmed(), job::kJenisBiaya});
    return {j.realbahan, angka::bulat2(biaya ? biaya->toDouble() : 0)};
}

double hargaSatuan(double realbahan, double jumlah) { return jumlah > 0 ? angka::bulat2(realbahan / jumlah) : 0; }

QString pesanPilihBarang() { return QStringLiteral("Pilih hasil barang terlebih dahulu"); }
QString pesanJumlahSalah() { return QStringLiteral("Maaf Jumlah salah! "); }
QString pesanBerhasil() { return QStringLiteral("Data berhasil disimpan"); }

void periksa(const QSqlDatabase& db, const Selesai& s)
{
    if (s.kodeBarang.trimmed().isEmpty())
        throw GalatData(pesanPilihBarang());
    if (!(s.jumlah > 0))
        throw GalatData(pesanJumlahSalah());
    const auto j = job::baca(db, s.kodeJob);
    if (!j)
        throw GalatData(job::pesanJobTidakAda(s.kodeJob));
    const barang::Barang b = barang::bacaWajib(db, s.kodeBarang);
    if (angka::sama(b.stokDiTangan() + s.jumlah, 0))
        throw GalatData(QStringLiteral(" Penyelesaian menghasilkan barang jadi dengan jumlah akhir = 0, silahkan "
                                       "ulangi... "));
    periksaTanggal(db, *j, s.tanggal);
    periksaAkunBarangJadi(db, b);
    periksaAkun(db, j->kdperkiraan, QStringLiteral("barang dalam proses"));
}

job::Job jobMasihAktif(const QSqlDatabase& db, const QString& kode)
{
    const auto j = job::baca(db, kode);
    if (!j)
        throw dokumen::sudahBerubah(QStringLiteral("Job %1 sudah diselesaikan atau dihapus").arg(kode.trimmed()));
    return *j;
}

Hasil selesaikan(Simpanan& simpanan, const Selesai& s)
{
    // Jobs are finished from the job list, in the stock menu.
    simpanan.periksaHak({hak::persediaan});
    const QSqlDatabase& db = simpanan.db();
    const job::Job j = jobMasihAktif(db, s.kodeJob);
    // The unit cost the user confirmed was worked from the value shown: a costing or a payment
    // charged to the job since then changes what the finish would book.
    const double nilai = nilaiPekerjaan(db, j).total();
    if (!angka::sama(nilai, s.nilai))
        throw dokumen::sudahBerubah(QStringLiteral("Nilai job %1 sudah berubah (%2, sekarang %3)")
                                        .arg(j.kode.trimmed(), angka::standar(s.nilai), angka::standar(nilai)));
    // A cost charged since the window opened may lie after the date typed.
    periksaTanggal(db, j, s.tanggal);
    const barang::Barang b = barang::bacaWajib(db, s.kodeBarang);
    // The item's accounts may have been emptied since the check before the lock.
    periksaAkunBarangJadi(db, b);
    Hasil h;
    h.total = nilai;
    h.harga = hargaSatuan(h.total, s.jumlah);

    // The column lists are the fixed ones above; the code is bound.
    sql::jalankan(db, QStringLiteral("INSERT INTO jobhis (%1) SELECT %1 FROM job WHERE kode = ?").arg(kKolomJob), {j.kode});
    sql::jalankan(db, QStringLiteral("UPDATE jobhis SET tgltrans = ? WHERE rowid = last_insert_rowid()"),
                  {sql::teksTanggal(s.tanggal)});
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO jobcostinghis (%1) SELECT %1 FROM jobcosting WHERE kode = ? ORDER BY rowid")
                      .arg(kKolomBiaya),
                  {j.kode});

    ledger::Jurnal jurnal;
    jurnal.tanggal = s.tanggal;
    jurnal.noRef = QStringLiteral("Job");
    jurnal.keterangan = QStringLiteral("Penyelesaian Job ") + j.nama;
    jurnal.jumlah = h.total;
    jurnal.kode = QStringLiteral("hpp");
    jurnal.baris = {{b.perkiraanBarang, b.deskripsiBarang, h.total, 0}, {j.kdperkiraan, j.nmperkiraan, 0, h.total}};
    h.nomorJurnal = ledger::tulisJurnal(simpanan, jurnal);

    kartu::Gerak g;
    g.kode = b.kode;
    g.tanggal = s.tanggal;
    g.noRef = QStringLiteral("Job");
    g.nomor = j.kode;
    g.nama = b.nama;
    g.satuan = b.nunit;
    g.harga = h.harga;
    g.namaP = j.nmpelanggan;
    g.waktu = s.waktu;
    g.masuk = s.jumlah;
    // Only the warehouse quantity and the cost change on the item.
    g.tambahPenghitung = false;
    h.hppBaru = kartu::catatHasilProduksi(simpanan, g, h.total);

    sql::jalankan(db, QStringLiteral("DELETE FROM job WHERE kode = ?"), {j.kode});
    sql::jalankan(db, QStringLiteral("DELETE FROM jobcosting WHERE kode = ?"), {j.kode});
    return h;
}

}  // namespace selvantar::penyelesaian
