/*
 * Takes goods out of the warehouse at average cost, charges them to an expense or job account, and
 * lists and prints the result. periksa tests the input beforehand; simpan then works inside the
 * caller's Simpanan. There tulisBaris has to run first, because it fills the barang and nilai
 * vectors of the Pengeluaran, which totalNilai, tulisJurnalHpp and catatKeluar read by line index.
 * The stored lines, the header total and the journal thus share one set of values. The list and
 * print functions only read.
 */
#include "stock/costing.h"

#include <cmath>
#include <functional>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/baris_barang.h"
#include "masterdata/job.h"
#include "masterdata/kartu_stok.h"
#include "stock/penyelesaian.h"

namespace selvantar::costing {

namespace lp = platform::laporan;

namespace {

// Blanks count as missing, so a field of spaces cannot pass the checks below.
bool kosong(const QString& teks) { return teks.trimmed().isEmpty(); }

// The account a costing charges: the expense account, or the job's work-in-progress account.
struct AkunDibebani {
    QString perkiraan;
    QString nama;
};

// A job-mode costing debits the job's work-in-progress account: a job without one is refused by
// name, before anything is written.
void periksaAkunJob(const job::Job& j)
{
    // The code is what the journal's debit is posted to, so the test is on it and not on the
    // account's name.
    if (kosong(j.kdperkiraan))
        throw GalatData(pesanJobTanpaPerkiraan(j.kode, j.nama));
}

AkunDibebani akunDibebani(const QSqlDatabase& db, const Costing& c)
{
    if (!c.modeJob)
        return {c.perkiraan.trimmed(), c.namaPerkiraan};
    // The job is read afresh here, and its account replaces whatever c.perkiraan holds; in expense
    // mode the input's own account is used without a read.
    const job::Job j = penyelesaian::jobMasihAktif(db, c.kodeJob);
    periksaAkunJob(j);
    return {j.kdperkiraan, j.nmperkiraan};
}

QString teksTanggal(const QDate& tanggal) { return kartu::teksTanggal(tanggal); }

}  // namespace

// Rounds once per line: 3 × 1.114 = 3.342 becomes 3.34.
double nilaiBaris(double jumlah, double harga) { return angka::bulat2(jumlah * harga); }
double nilaiBaris(const Baris& b) { return nilaiBaris(b.jumlah, b.harga); }

double total(const QSqlDatabase& db, const QVector<Baris>& baris)
{
    // The closing rounding clears the residue that adding decimals in binary leaves, as when 0.1 +
    // 0.2 gives 0.30000000000000004.
    double t = 0;
    for (double n : nilaiKeluar(db, baris))
        t += n;
    return angka::bulat2(t);
}

QString pesanBelumLengkap() { return QStringLiteral("Masih ada data yang belum diisi!"); }

QString pesanJobTanpaPerkiraan(const QString& kodeJob, const QString& namaJob)
{
    return QStringLiteral("Job %1 (%2) belum punya perkiraan barang dalam proses !\n"
                          "Isi dulu perkiraannya di data job.")
        .arg(kodeJob.trimmed(), namaJob.trimmed());
}

void periksa(const QSqlDatabase& db, const Costing& c)
{
    // Job mode skips the account fields, since akunDibebani takes the account from the job.
    const bool akunKosong = !c.modeJob && (kosong(c.perkiraan) || kosong(c.namaPerkiraan));
    // The total stands last because it reads an item per line, and the cheaper tests can end the
    // check before it. A costing without lines totals 0 and is refused here too.
    if (akunKosong || kosong(c.keterangan) || kosong(c.noRef) || angka::sama(total(db, c.baris), 0))
        throw GalatData(pesanBelumLengkap());
    if (c.modeJob) {
        if (kosong(c.kodeJob))
            throw GalatData(pesanBelumLengkap());
        // A job finished or deleted since the window listed it is refused as such.
        periksaAkunJob(penyelesaian::jobMasihAktif(db, c.kodeJob));
    }
    // The total test alone does not catch a missing item: 2 × 5.00 on an unknown code still counts
    // as 10.00 through nilaiBaris. This pass looks at each line by itself, reading the item before
    // its unit and price are compared with it.
    for (const Baris& b : c.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
        const barang::Barang item = barang::bacaWajib(db, b.kode);
        barang::periksaSatuan(db, b.kode, b.satuan);
        periksaBarisKeluar(item, b);
    }
}

Hasil simpan(Simpanan& s, const Costing& c)
{
    s.periksaHak({hak::costing});
    panjang::periksa({{c.noRef, panjang::pendek}, {c.keterangan, panjang::lain}});
    // Rights, text lengths and the account are settled before a number is taken or a row written.
    const AkunDibebani akun = akunDibebani(s.db(), c);
    Hasil h;
    // Without a number the prefix and date ask for one; otherwise the number shown is handed over.
    // From here on use h.nomor, the number stored, and not c.nomor.
    h.nomor = c.nomor.isEmpty() ? s.ambilNomor(kPrefix, c.tanggal) : s.ambilNomor(c.nomor);

    // The two empty members are barang and nilai, which tulisBaris fills.
    Pengeluaran keluar{h.nomor, c.tanggal, c.keterangan, c.waktu, c.baris, {}, {}};
    tulisBaris(s.db(), TabelBaris::Costing, keluar);
    // Has to follow tulisBaris: before it nilai is empty and the sum would be 0.
    h.total = totalNilai(keluar);
    // The code goes into KodePerkiraan and the account's name into perkiraan, although
    // AkunDibebani calls the code perkiraan.
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO hcosting (nomor, tanggal, no_ref, keterangan, KodePerkiraan, perkiraan, "
                                 "totals) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {h.nomor, teksTanggal(c.tanggal), c.noRef, c.keterangan, akun.perkiraan, akun.nama, h.total});
    h.nomorJurnal = tulisJurnalHpp(s, keluar, akun.perkiraan, akun.nama, h.total);
    // The stock rows come after the lines are valued, and they use the items as tulisBaris read
    // them, not a second read.
    kartu::Pencatat pencatat(s);
    catatKeluar(pencatat, keluar, akun.nama);

    // In expense mode this is skipped and h.nomorJc stays empty.
    if (c.modeJob) {
        job::Biaya biaya;
        biaya.nomorDiLayar = c.nomorJc;
        biaya.tanggal = c.tanggal;
        biaya.kode = c.kodeJob;
        // Ties the job's cost line to this costing by its stored number.
        biaya.noreff = h.nomor;
        biaya.keterangan = c.keterangan;
        biaya.total = h.total;
        biaya.jenis = job::kJenisBahan;
        h.nomorJc = job::catatBiaya(s, biaya);
    }
    return h;
}

namespace {

// The table comes from this fixed list.
QString namaTabel(TabelBaris tabel)
{
    // There is no default case, so a compiler that checks enum switches can point out a new table
    // left out here. The return below serves only a value outside the list.
    switch (tabel) {
    case TabelBaris::Costing: return QStringLiteral("dcosting");
    case TabelBaris::Produksi: return QStringLiteral("dproduksi");
    case TabelBaris::Recurring: return QStringLiteral("drassembling");
    }
    return QStringLiteral("dcosting");
}

}  // namespace

namespace {

// The lines under the number, each with its total from `nilai`.
void simpanBaris(const QSqlDatabase& db, TabelBaris tabel, const QString& nomor, const QVector<Baris>& baris,
                 const std::function<double(int)>& nilai)
{
    // A table name cannot be a bound value, so it is put into the text from namaTabel; the line's
    // data is bound.
    const QString perintah = QStringLiteral("INSERT INTO %1 (nomor, kode, nama, jumlah, satuan, harga, total, barcode) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(namaTabel(tabel));
    // The index given to nilai is the line's position, so the caller's values must run parallel to
    // baris. b.total is not stored.
    for (int i = 0; i < baris.size(); ++i) {
        const Baris& b = baris[i];
        sql::jalankan(db, perintah, {nomor, b.kode, b.nama, b.jumlah, b.satuan, b.harga, nilai(i), b.barcode});
    }
}

}  // namespace

void simpanBaris(const QSqlDatabase& db, TabelBaris tabel, const QString& nomor, const QVector<Baris>& baris)
{
    // The whole list is valued before the first insert, because the value of a line can depend on
    // earlier lines of the same item.
    const QVector<double> nilai = nilaiKeluar(db, baris);
    simpanBaris(db, tabel, nomor, baris, [&nilai](int i) { return nilai[i]; });
}

namespace {

// A line's value at its item's average cost: the change of the item's stock value.
double nilaiKeluar(barang::PokokKeluar& pokok, const barang::Barang& item, const Baris& b)
{
    // With a unit of 12 small units, a line of 2 leaves as 24. pokok comes by reference because it
    // carries what earlier lines took from the item.
    const barang::JumlahKecil k = barang::keSatuanKecil(item, b.satuan, b.jumlah, b.harga);
    return k.dikenal ? pokok.keluar(item, k.jumlah) : nilaiBaris(b);
}

// The unit value shown may round the average cost either way at its half cent.
constexpr double selisihTampil = 0.005 + 1e-7;

}  // namespace

void periksaBarisKeluar(const barang::Barang& item, const Baris& b)
{
    // Tested before the price: when the average has moved, the user is told to refill the line,
    // not that the price typed is wrong. A line without hppDibaca goes straight to the price test.
    if (b.hppDibaca && !angka::sama(*b.hppDibaca, item.hpp))
        throw dokumen::Ditolak(pesanHppBerubah(b.kode));
    const std::optional<double> hpp = barang::hppSatuan(item, b.satuan);
    // An average of 10.125 accepts both 10.12 and 10.13, each 0.005 away, with 1e-7 to absorb
    // binary error; 10.14 is 0.015 away and refused. Written as a negated <= so that a NaN price
    // is refused as well. A unit without an average is not compared here; periksa tests units with
    // periksaSatuan.
    if (hpp && !(std::abs(b.harga - *hpp) <= selisihTampil))
        throw GalatData(pesanHargaBukanHpp(b.kode));
}

QString pesanHargaBukanHpp(const QString& kode)
{
    return QStringLiteral("Harga satuan barang %1 harus HPP rata-ratanya: barang keluar dari gudang dengan HPP "
                          "rata-rata, agar nilai persediaan sama dengan stoknya.")
        .arg(kode.trimmed());
}

QVector<double> nilaiKeluar(const QSqlDatabase& db, const QVector<Baris>& baris)
{
    // One PokokKeluar serves the whole list, so a second line of an item is valued after the
    // first. A new one per line would value both from the same starting stock.
    barang::PokokKeluar pokok;
    QVector<double> nilai;
    nilai.reserve(baris.size());
    for (const Baris& b : baris) {
        const std::optional<barang::Barang> item = barang::baca(db, b.kode);
        // A missing item still gets an entry instead of an exception, so the result keeps one
        // value per line and positions match.
        nilai.append(item ? nilaiKeluar(pokok, *item, b) : nilaiBaris(b));
    }
    return nilai;
}

double totalNilai(const Pengeluaran& p)
{
    double t = 0;
    for (double n : p.nilai)
        t += n;
    return angka::bulat2(t);
}

QVector<Baris> bacaBaris(const QSqlDatabase& db, TabelBaris tabel, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT kode, nama, jumlah, satuan, harga, total, barcode FROM %1 WHERE nomor = ? ORDER BY ID")
            .arg(namaTabel(tabel)),
        {nomor});
    // hppDibaca stays empty on lines read back, so saving them again skips the moved-cost test but
    // still compares the price with the current average.
    QVector<Baris> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toString(),
                      q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toString()});
    return hasil;
}

void tulisBaris(const QSqlDatabase& db, TabelBaris tabel, Pengeluaran& p)
{
    // Both vectors are emptied first, so a Pengeluaran used before does not keep old entries that
    // would shift the indexes.
    p.barang.clear();
    p.barang.reserve(p.baris.size());
    p.nilai.clear();
    barang::PokokKeluar pokok;
    for (const Baris& b : p.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
        p.barang.append(barang::bacaWajib(db, b.kode));
        periksaBarisKeluar(p.barang.last(), b);
        p.nilai.append(nilaiKeluar(pokok, p.barang.last(), b));
    }
    // Written only after every line has passed the loop, so a refused line throws before any line
    // is inserted.
    simpanBaris(db, tabel, p.nomor, p.baris, [&p](int i) { return p.nilai[i]; });
}

QString pesanHppBerubah(const QString& kode)
{
    // Only the text of the refusal is taken; periksaBarisKeluar throws it in a Ditolak of its own.
    return dokumen::sudahBerubah(
               QStringLiteral("HPP rata-rata barang %1 sudah berubah sejak barisnya diisi, isi ulang baris barang itu")
                   .arg(kode.trimmed()))
        .pesan();
}

// Needs p as tulisBaris left it, and total equal to totalNilai(p), or the debit would differ from
// the sum of the credits.
QString tulisJurnalHpp(Simpanan& s, const Pengeluaran& p, const QString& perkiraan, const QString& deskripsi,
                       double total)
{
    // The debit first; each inventory account's credit joins the line already on that account,
    // the debit line included when the debited account is itself one of them.
    ledger::BarisPerAkun susun;
    susun.tambah(perkiraan, deskripsi, total, 0);
    // For a total of 30.00 with lines of 10.00 and 5.00 on one inventory account and 15.00 on
    // another, the journal gets a debit of 30.00 and two credits of 15.00.
    for (int i = 0; i < p.baris.size(); ++i) {
        const barang::Barang& b = p.barang[i];
        barang::periksaAkunTerisi(b.kode, b.nama, barang::AkunBarang::Persediaan, b.perkiraanBarang);
        susun.tambah(b.perkiraanBarang, b.deskripsiBarang, 0, p.nilai[i]);
    }
    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.noRef = p.nomor;
    j.keterangan = p.keterangan;
    j.jumlah = total;
    j.kode = QStringLiteral("hpp");
    j.baris = susun.baris();
    return ledger::tulisJurnal(s, j);
}

void catatKeluar(kartu::Pencatat& pencatat, const Pengeluaran& p, const QString& namaP)
{
    for (int i = 0; i < p.baris.size(); ++i) {
        const Baris& b = p.baris[i];
        kartu::Gerak g;
        g.kode = b.kode;
        g.tanggal = p.tanggal;
        g.noRef = p.nomor;
        g.namaP = namaP;
        g.nama = b.nama;
        g.satuan = b.satuan;
        g.waktu = p.waktu;
        // The row counts its quantity in the small unit, so its price is per small unit too: the
        // average cost the goods leave at, not the unit cost of a line typed in the big unit.
        g.harga = p.barang[i].hpp;
        // Only the quantity is taken from the conversion. A line of 2 at 18.00 in a unit of 12 is
        // logged as 24 at 1.50.
        g.keluar = barang::keSatuanKecil(p.barang[i], b.satuan, b.jumlah, b.harga).jumlah;
        pencatat.catatGerak(g);
    }
}

QVector<Baris> dariPembelian(const QSqlDatabase& db, const QVector<BarisPembelian>& baris)
{
    // 199 lines pass and 200 are refused as a whole; nothing is cut off silently.
    if (baris.size() > barisMaks)
        throw GalatData(QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "));
    QVector<Baris> hasil;
    hasil.reserve(baris.size());
    for (const BarisPembelian& p : baris) {
        const auto b = barang::baca(db, p.kode);
        // A missing item and an unknown unit both give 0, but only the missing item leaves
        // hppDibaca empty. That field holds the average per small unit, while harga is per the
        // line's unit.
        const double harga = b ? barang::hppSatuan(*b, p.satuan).value_or(0) : 0;
        hasil.append({p.kode, p.nama, p.sisa, p.satuan, harga, nilaiBaris(p.sisa, harga), {},
                      b ? std::optional<double>(b->hpp) : std::nullopt});
    }
    return hasil;
}

// ---- the list ----

namespace {

// kepalaDari reads these columns by position, so a change of order here must be made there and in
// Kepala too.
const QString kKolomKepala =
    QStringLiteral("nomor, tanggal, KodePerkiraan, perkiraan, no_ref, keterangan, totals");

Kepala kepalaDari(const QSqlQuery& q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(), q.value(5).toString(), q.value(6).toDouble()};
}

}  // namespace

QVector<Kepala> daftar(const QSqlDatabase& db, const QDate& dari, const QDate& sampai)
{
    // Dates are stored as ISO text; the upper bound takes any time of day of the last date.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT %1 FROM hcosting WHERE tanggal >= ? AND tanggal < ? "
                                               "ORDER BY tanggal, nomor")
                                    .arg(kKolomKepala),
                                {teksTanggal(dari), teksTanggal(sampai.addDays(1))});
    QVector<Kepala> hasil;
    while (sql::lanjut(q))
        hasil.append(kepalaDari(q));
    return hasil;
}

std::optional<Kepala> bacaKepala(const QSqlDatabase& db, const QString& nomor)
{
    // Should a number occur more than once, the row with the lowest rowid is returned.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM hcosting WHERE nomor = ? ORDER BY rowid LIMIT 1").arg(kKolomKepala), {nomor});
    if (!sql::lanjut(q))
        return std::nullopt;
    return kepalaDari(q);
}

QVector<Baris> rincian(const QSqlDatabase& db, const QString& nomor) { return bacaBaris(db, TabelBaris::Costing, nomor); }

// ---- prints ----

bool notaTanpaHarga(const QSqlDatabase& db) { return pengaturan::aktif(db, QStringLiteral("hidehpp")); }

lp::Laporan nota(const QSqlDatabase& db, const QString& nomor, bool tanpaHarga, const QString& cetakUlangOleh)
{
    // Each row carries one line plus the repeated header and company columns. The LEFT JOIN on 1 =
    // 1 keeps the lines even when perusahaan is empty, leaving the company columns null.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT p.nama AS cnama, p.alamat AS calamat, p.telepon AS ctelepon, p.fax AS cfax, h.nomor, "
                       "h.tanggal, h.keterangan, h.totals, h.no_ref, h.KodePerkiraan, h.perkiraan, d.kode, d.nama, "
                       "d.jumlah, d.satuan, d.harga, d.total "
                       "FROM dcosting d INNER JOIN hcosting h ON d.nomor = h.nomor "
                       "LEFT JOIN (SELECT * FROM perusahaan ORDER BY rowid LIMIT 1) p ON 1 = 1 "
                       "WHERE h.nomor = ? ORDER BY d.ID"),
        {nomor});
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    // Header values come from the first row; without rows the empty QVariant turns into empty
    // text.
    const auto kepala = [&](const char* kolom) {
        return data.jumlahBaris() > 0 ? data.nilai(0, QString::fromLatin1(kolom)) : QVariant();
    };
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CtkCosting"));
    r.setTeks(data_perusahaan::teksLabel(db, QStringLiteral("Label20")));
    r.setTeks({{QStringLiteral("Label21"), kepala("calamat").toString()},
               {QStringLiteral("Label56"), kepala("ctelepon").toString()},
               {QStringLiteral("Label2"), kepala("nomor").toString()},
               {QStringLiteral("Label4"), lp::format(kepala("tanggal"), QStringLiteral("DD/MM/YYYY"))},
               {QStringLiteral("Label24"), kepala("KodePerkiraan").toString()},
               {QStringLiteral("Label26"), kepala("perkiraan").toString()},
               {QStringLiteral("Label36"), kepala("no_ref").toString()},
               {QStringLiteral("Label48"), kepala("keterangan").toString()},
               {QStringLiteral("lblUser"), cetakUlangOleh}});
    const bool ulang = !cetakUlangOleh.isEmpty();
    for (const char* nama : {"Label50", "Label51", "lblUser"})
        r.setTampil(QString::fromLatin1(nama), ulang);
    // Hiding works on the layout alone, with the same rows loaded either way, so a new price or
    // total field has to be named here too.
    for (const char* nama : {"Label16", "Label17", "txtHarga", "txtTotal", "Label60", "Label61", "txtTotals", "Line5"})
        r.setTampil(QString::fromLatin1(nama), !tanpaHarga);
    // Moved last, since kepala reads data by reference and has to be finished with it.
    r.setData(std::move(data));
    return r;
}

lp::Laporan laporanHarian(const QSqlDatabase& db, const QDate& dari, const QDate& sampai, const QString& teksDari,
                          const QString& teksSampai)
{
    // Uses the same date bounds as daftar, with the day after sampai left out. The inner join
    // drops a costing that has no lines.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total, d.barcode, h.nomor, h.tanggal, "
                       "h.no_ref, h.keterangan, h.totals, h.KodePerkiraan AS kodeperkiraan, h.perkiraan "
                       "FROM hcosting h INNER JOIN dcosting d ON d.nomor = h.nomor "
                       "WHERE h.tanggal >= ? AND h.tanggal < ? ORDER BY h.tanggal, h.nomor, d.ID"),
        {teksTanggal(dari), teksTanggal(sampai.addDays(1))});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("pCosting"));
    r.setData(lp::DataLaporan::dariQuery(q));
    r.setTeks(data_perusahaan::teksLabel(db));
    // "Periode :" start "Sampai" end, as the report list's daily prints name them.
    r.setTeks(QStringLiteral("Label6"), teksDari);
    r.setTeks(QStringLiteral("Label8"), teksSampai);
    return r;
}

}  // namespace selvantar::costing
