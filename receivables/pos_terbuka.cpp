#include "receivables/pos_terbuka.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::pos_terbuka {

int hakTransaksi(Sisi sisi) { return sisi == Sisi::Piutang ? hak::transaksiPiutang : hak::transaksiHutang; }
namespace {

// The tables and columns of one side. Names come from this fixed list only.
struct Tabel {
    QString dokumen;       // piutang, hutang
    QString baris;         // its lines
    QString bayar;         // receipts, payments
    QString barisBayar;    // their lines
    QString kode;          // the partner's code column
    QString nama;          // the partner's name column of documents and lines
    QString namaBayar;     // the partner's name column of receipts and payments
    QString jumlah;        // the amount column of documents and lines
    QString lunas;         // the settled column
    QString tanggalItem;   // the item's date on a settlement line
    QString tanggalBayar;  // the settlement's date on its line
    QString namaItem;      // how a message names an item
};

const Tabel& tabel(Sisi sisi)
{
    static const Tabel piutang{
        QStringLiteral("piutang"),    QStringLiteral("dtrpiutang"),     QStringLiteral("bpiutang"),
        QStringLiteral("dbpiutang"),  QStringLiteral("kode_pelanggan"), QStringLiteral("nama_pelanggan"),
        QStringLiteral("pelanggan"),  QStringLiteral("debet"),          QStringLiteral("kredit"),
        QStringLiteral("tanggal_st"), QStringLiteral("tanggal_ry"),     QStringLiteral("Piutang")};
    static const Tabel hutang{
        QStringLiteral("hutang"),     QStringLiteral("dtrhutang"),    QStringLiteral("bhutang"),
        QStringLiteral("dbhutang"),   QStringLiteral("kode_pemasok"), QStringLiteral("nama_pemasok"),
        QStringLiteral("pemasok"),    QStringLiteral("kredit"),       QStringLiteral("debet"),
        QStringLiteral("tanggal_pt"), QStringLiteral("tanggal_py"),   QStringLiteral("Hutang")};
    return sisi == Sisi::Piutang ? piutang : hutang;
}

// Dates are stored as ISO text; a date not given is left empty.
QVariant teksTanggal(const QDate& t) { return t.isValid() ? QVariant(t.toString(Qt::ISODate)) : QVariant(); }

QDate bacaTanggal(const QVariant& v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// The number to store: the side's prefix with the month of the shown number, or today's month;
// the sequence from the counter as it stands inside the save.
QString ambilNomor(Simpanan& s, const QString& prefix, const QString& nomorDiLayar)
{
    if (nomorDiLayar.trimmed().isEmpty())
        return s.ambilNomor(prefix, jam::hariIni());
    return s.ambilNomor(prefix + nomorDiLayar.trimmed().mid(2));
}

QString insert(const QString& tabel, const QStringList& kolom)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabel, kolom.join(QStringLiteral(", ")),
             QStringList(kolom.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// The settlement statements of one side, built once: a batch runs them thousands of times.
struct PerintahPelunasan {
    QString bayar;          // the receipt or payment
    QString barisBayar;     // its line
    QString baca;           // the item as stored
    QString lunas;          // the item settled
    QString lunasAngsuran;  // the same, counting an instalment
};

PerintahPelunasan buatPerintah(Sisi sisi)
{
    const Tabel& t = tabel(sisi);
    const QString lunas = QStringLiteral("UPDATE %1 SET %2 = IFNULL(%2, 0) + ?, sisa = ?, "
                                         "status = CASE WHEN ? THEN 'l' ELSE status END%3 WHERE rowid = ?");
    return {insert(t.bayar, {QStringLiteral("nomor"), QStringLiteral("tanggal"), t.kode, t.namaBayar,
                             QStringLiteral("jumlah"), QStringLiteral("cara_bayar"), QStringLiteral("kode_bank"),
                             QStringLiteral("no_bg"), QStringLiteral("keterangan")}),
            insert(t.barisBayar, {QStringLiteral("nomor"), QStringLiteral("no_ref"), QStringLiteral("keterangan"),
                                  QStringLiteral("jumlah"), QStringLiteral("sebelumnya"), QStringLiteral("sisa"),
                                  t.tanggalItem, t.tanggalBayar}),
            // A number repeats only after a counter has gone round; the open item is the one meant,
            // else the first. Two lookups walked in the number index's order rather than one sort.
            QStringLiteral("SELECT rowid, sisa, no_ref, keterangan, tanggal, status FROM %1 WHERE rowid = "
                           "COALESCE((SELECT rowid FROM %1 WHERE nomor = ? AND status = 'b' ORDER BY rowid LIMIT 1), "
                           "(SELECT rowid FROM %1 WHERE nomor = ? ORDER BY rowid LIMIT 1))")
                .arg(t.dokumen),
            lunas.arg(t.dokumen, t.lunas, QString()),
            lunas.arg(t.dokumen, t.lunas, QStringLiteral(", angs_ke = IFNULL(angs_ke, 0) + ?"))};
}

const PerintahPelunasan& perintah(Sisi sisi)
{
    static const PerintahPelunasan piutang = buatPerintah(Sisi::Piutang);
    static const PerintahPelunasan hutang = buatPerintah(Sisi::Hutang);
    return sisi == Sisi::Piutang ? piutang : hutang;
}

}  // namespace

QString prefixDokumen(Sisi sisi) { return sisi == Sisi::Piutang ? QStringLiteral("RN") : QStringLiteral("PN"); }

QString prefixPembayaran(Sisi sisi) { return sisi == Sisi::Piutang ? QStringLiteral("RY") : QStringLiteral("PY"); }

QString pesanItemKecil(Sisi sisi)
{
    const QString item = sisi == Sisi::Piutang ? QStringLiteral("piutang") : QStringLiteral("hutang");
    return QStringLiteral("  Jumlah %1 yang dipilih tidak boleh lebih kecil. \n"
                          "Jika tidak ada yang lebih besar, %1 akan disimpan \n"
                          "                      dalam jumlah negatif !")
        .arg(item);
}

QString tulisDokumen(Simpanan& s, Sisi sisi, const Dokumen& d)
{
    const Tabel& t = tabel(sisi);
    // Amounts may come from outside (an import): each must be finite and within the ceiling.
    angka::periksaBatas({d.jumlah});
    double totalBaris = 0;
    for (const BarisDokumen& b : d.baris) {
        angka::periksaBatas({b.jumlah});
        totalBaris += b.jumlah;
    }
    if (!d.baris.isEmpty() && !angka::sama(totalBaris, d.jumlah))
        throw GalatData(QStringLiteral("Jumlah rincian %1 tidak sama dengan jumlah %2 !")
                            .arg(t.namaItem.toLower(), t.namaItem.toLower()));
    panjang::periksa({{d.noRef, panjangNoRef}, {d.keterangan, panjangKeterangan}});
    for (const BarisDokumen& b : d.baris)
        panjang::periksa({{b.noRef, panjangNoRef}, {b.keterangan, panjangKeterangan}});

    const QString nomor = ambilNomor(s, prefixDokumen(sisi), d.nomor);
    QStringList kolom{QStringLiteral("nomor"), QStringLiteral("tanggal"), QStringLiteral("jatuh_tempo"),
                      t.kode, t.nama, QStringLiteral("keterangan"), QStringLiteral("no_ref"), t.jumlah, t.lunas,
                      QStringLiteral("sisa"), QStringLiteral("status")};
    QVariantList nilai{nomor, teksTanggal(d.tanggal), teksTanggal(d.jatuhTempo), d.kodeMitra, d.namaMitra,
                       d.keterangan, d.noRef, d.jumlah, 0.0, d.jumlah, QStringLiteral("b")};
    if (sisi == Sisi::Piutang) {
        kolom << QStringLiteral("sales") << QStringLiteral("angs") << QStringLiteral("angs_ke")
              << QStringLiteral("nilai_pot");
        nilai << d.sales << d.angs << d.angsKe << d.nilaiPot;
    }
    sql::jalankan(s.db(), insert(t.dokumen, kolom), nilai);

    const QString perintahBaris =
        insert(t.baris, {QStringLiteral("nomor"), t.kode, t.nama, QStringLiteral("no_ref"),
                         QStringLiteral("keterangan"), t.jumlah, QStringLiteral("tanggal"), QStringLiteral("tgl_tagih")});
    for (const BarisDokumen& b : d.baris)
        sql::jalankan(s.db(), perintahBaris,
                      {nomor, d.kodeMitra, d.namaMitra, b.noRef, b.keterangan, b.jumlah, teksTanggal(d.tanggal),
                       teksTanggal(d.tglTagih)});
    return nomor;
}

QString tulisPembayaran(Simpanan& s, Sisi sisi, const Pembayaran& p) { return Pelunasan(s, sisi).tulisPembayaran(p); }

BarisPembayaran lunasi(Simpanan& s, Sisi sisi, const QString& nomor, double jumlah, int langkahAngsKe,
                       const std::function<void(const BarisPembayaran&)>& periksa)
{
    return Pelunasan(s, sisi).lunasi(nomor, jumlah, langkahAngsKe, periksa);
}

QSqlQuery& Pelunasan::jalankan(const QString& perintah, const QVariantList& nilai)
{
    auto it = siap_.find(perintah);
    if (it == siap_.end()) {
        QSqlQuery q(s_.db());
        q.setForwardOnly(true);
        if (!q.prepare(perintah))
            sql::gagal(q);
        it = siap_.insert(perintah, q);
    }
    QSqlQuery& q = it.value();
    for (int i = 0; i < nilai.size(); ++i)
        q.bindValue(i, nilai[i]);
    if (!q.exec())
        sql::gagal(q);
    return q;
}

QString Pelunasan::tulisPembayaran(const Pembayaran& p)
{
    double jumlah = 0;
    for (const BarisPembayaran& b : p.baris)
        jumlah += b.jumlah;

    panjang::periksa({{p.keterangan, panjangKeterangan}});
    const PerintahPelunasan& perintahSisi = perintah(sisi_);
    const QString nomor = ambilNomor(s_, prefixPembayaran(sisi_), p.nomor);
    // The receipt's description holds 50 characters.
    jalankan(perintahSisi.bayar, {nomor, teksTanggal(p.tanggal), p.kodeMitra, p.namaMitra, jumlah, p.caraBayar,
                                  p.kodeBank, p.noBg, p.keterangan.left(50)});
    for (const BarisPembayaran& b : p.baris)
        jalankan(perintahSisi.barisBayar, {nomor, b.noRef, b.keterangan, b.jumlah, b.sebelumnya, b.sisa,
                                           teksTanggal(b.tanggalItem), teksTanggal(p.tanggal)});
    return nomor;
}

BarisPembayaran Pelunasan::lunasi(const QString& nomor, double jumlah, int langkahAngsKe,
                                  const std::function<void(const BarisPembayaran&)>& periksa)
{
    const Tabel& t = tabel(sisi_);
    const PerintahPelunasan& perintahSisi = perintah(sisi_);
    const QString dicari = nomor.trimmed();
    QSqlQuery& q = jalankan(perintahSisi.baca, {dicari, dicari});
    if (!sql::lanjut(q))
        throw GalatData(QStringLiteral("%1 nomor %2 tidak ditemukan !").arg(t.namaItem, dicari));
    // Only open items are listed to be settled; one settled since (by another user, or another
    // window) must not be paid again.
    if (q.value(5).toString().compare(QLatin1String("l"), Qt::CaseInsensitive) == 0) {
        q.finish();
        throw dokumen::sudahBerubah(QStringLiteral("%1 %2 sudah lunas").arg(t.namaItem, dicari));
    }

    BarisPembayaran baris;
    baris.noRef = q.value(2).toString();
    baris.keterangan = q.value(3).toString();
    baris.tanggalItem = bacaTanggal(q.value(4));
    baris.jumlah = jumlah;
    baris.sebelumnya = q.value(1).toDouble();
    const QVariant rowid = q.value(0);
    q.finish();
    // Rounded, so that an item paid in parts reaches exactly 0.
    baris.sisa = angka::bulat2(baris.sebelumnya - jumlah);
    const bool lunas = baris.sisa == 0.0;
    if (lunas)
        baris.sisa = 0.0;  // not a negative zero
    if (periksa)
        periksa(baris);
    // Only receivables count their instalments.
    const bool angsuran = sisi_ == Sisi::Piutang && langkahAngsKe != 0;
    QVariantList nilai{jumlah, baris.sisa, lunas};
    if (angsuran)
        nilai << langkahAngsKe;
    nilai << rowid;
    jalankan(angsuran ? perintahSisi.lunasAngsuran : perintahSisi.lunas, nilai);
    return baris;
}

QString catatSisaRetur(Simpanan& s, Sisi sisi, const SisaRetur& r)
{
    if (r.nomorItem.trimmed().isEmpty()) {
        Dokumen d;
        d.tanggal = r.tanggal;
        d.jatuhTempo = r.jatuhTempo;
        d.kodeMitra = r.kodeMitra;
        d.namaMitra = r.namaMitra;
        d.noRef = r.noRetur;
        d.keterangan = r.keterangan;
        d.jumlah = -r.jumlah;
        return tulisDokumen(s, sisi, d);
    }
    Pelunasan p(s, sisi);
    // Chosen while it covered the rest; smaller now (settled in part since): a refusal the
    // return's save passes on as it is, said before the item is written.
    BarisPembayaran lunas = p.lunasi(r.nomorItem, r.jumlah, 0, [&](const BarisPembayaran& l) {
        if (angka::bulat2(l.sebelumnya) < angka::bulat2(r.jumlah))
            throw dokumen::Ditolak(pesanItemKecil(sisi));
    });
    if (!r.noRefItem.isEmpty())
        lunas.noRef = r.noRefItem;
    lunas.keterangan = r.keteranganBayar;
    Pembayaran bayar;
    bayar.tanggal = r.tanggal;
    bayar.kodeMitra = r.kodeMitra;
    bayar.namaMitra = r.namaMitra;
    bayar.caraBayar = r.caraBayar;
    bayar.kodeBank = r.kodeBank;
    bayar.noBg = r.noBg;
    bayar.keterangan = r.keteranganBayar;
    bayar.baris = {lunas};
    return p.tulisPembayaran(bayar);
}

}  // namespace selvantar::pos_terbuka
