#include "ledger/perawatan.h"

#include <algorithm>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// Dates are ISO text, with or without a time: "up to and including the day" is everything before
// the next day's start. A row without a date is never taken.
QString sampaiTanggal(const QString& kolom) { return QStringLiteral("%1 <> '' AND %1 < ?").arg(kolom); }

QString hariBerikut(const QDate& batas) { return batas.addDays(1).toString(Qt::ISODate); }

// ---- purge ---------------------------------------------------------------------------------

// One table a step purges. Names come from this fixed list only.
struct TabelHapus {
    const char* kepala;       // header table
    const char* tanggal;      // its date column
    const char* syarat;       // further condition on the header, or nullptr
    const char* kunci;        // the header's key: shown, and what its lines are found by
    const char* baris;        // line table, or nullptr
    const char* kunciBaris;   // the lines' column holding the header's key
    const char* tampilBaris;  // the line's field shown; without lines, a field of the header row
    const char* judul;        // progress title
    const char* teksKepala;   // shown in place of the key (the cash and bank tables), or nullptr
};

QList<TabelHapus> tabelLangkah(LangkahKompresi langkah)
{
    switch (langkah) {
    case LangkahKompresi::Penjualan:
        return {{"hpenjualan", "tanggal", nullptr, "nomor", "dpenjualan", "nomor", "kode",
                 " Proses Penghapusan Data Transaksi Penjualan...", nullptr}};
    case LangkahKompresi::PembayaranPiutang:
        return {{"bpiutang", "tanggal", nullptr, "nomor", "dbpiutang", "nomor", "no_ref",
                 " Proses Penghapusan Data Pembayaran Piutang...", nullptr}};
    case LangkahKompresi::OrderJual:
        return {{"horjual", "tanggal", "status = 's'", "no_so", "dorjual", "no_so", "kode_barang",
                 " Proses Penghapusan Data Order Penjualan yang sudah terkirim ...", nullptr}};
    case LangkahKompresi::ReturJual:
        return {{"hrjual", "tanggal", nullptr, "nomor", "drjual", "nomor", "kode",
                 " Proses Penghapusan Data Retur Penjualan  ...", nullptr}};
    case LangkahKompresi::PiutangLunas:
        return {{"piutang", "tanggal", "status = 'l'", "nomor", "dtrpiutang", "nomor", "no_ref",
                 " Proses Penghapusan Data Piutang yang sudah lunas  ...", nullptr}};
    case LangkahKompresi::Pembelian:
        return {{"hpembelian", "tanggal", nullptr, "nomor", "dpembelian", "nomor", "kode",
                 " Proses Penghapusan Data Transaksi Pembelian  ...", nullptr}};
    case LangkahKompresi::PembayaranHutang:
        return {{"bhutang", "tanggal", nullptr, "nomor", "dbhutang", "nomor", "no_ref",
                 " Proses Penghapusan Data Pembayaran Hutang  ...", nullptr}};
    case LangkahKompresi::OrderBeli:
        return {{"horbeli", "tanggal", "status = 's'", "no_po", "dorbeli", "no_po", "kode_barang",
                 " Proses Penghapusan Data Order pembelian diterima ...", nullptr}};
    case LangkahKompresi::ReturBeli:
        return {{"hrbeli", "tanggal", nullptr, "nomor", "drbeli", "nomor", "kode",
                 " Proses Penghapusan Data Retur Pembelian ...", nullptr}};
    case LangkahKompresi::HutangLunas:
        return {{"hutang", "tanggal", "status = 'l'", "nomor", "dtrhutang", "nomor", "keterangan",
                 " Proses Penghapusan Data Hutang yang sudah lunas ...", nullptr}};
    case LangkahKompresi::Kasir:
        // A sale the cashier import has not taken yet ('b') stays, whatever its date: its
        // journal and stock movements do not exist yet.
        return {{"TBL_TRANSAKSI", "TGL_TRANSAKSI", "IFNULL(Status, '') <> 'b'", "KD_TRANSAKSI",
                 "TDL_DETAILTRANSAKSI", "KD_TRANSAKSI", "kode",
                 " Proses Penghapusan Data Transaksi Penjualan Selvantar Cashier  ...", nullptr}};
    case LangkahKompresi::HistoriKasir:
        return {{"TBL_TRANSAKSIHIS", "TGL_TRANSAKSI", nullptr, "KD_TRANSAKSI", "TDL_DETAILTRANSAKSIHIS",
                 "KD_TRANSAKSI", "kode", " Proses Penghapusan Data Histori Penjualan Selvantar Cashier  ...",
                 nullptr}};
    case LangkahKompresi::KartuPersediaan:
        return {{"keluar_masuk2", "tanggal", nullptr, "inv_code", nullptr, nullptr, "no_ref",
                 " Proses Penghapusan Data Kartu Persediaan  ...", nullptr}};
    case LangkahKompresi::KasBank:
        // The voucher lines go by their own date, not with their header.
        return {{"hkasbank", "tanggal", nullptr, "nomor", nullptr, nullptr, "nomor",
                 " Proses Penghapusan Data Transaksi Kas Bank ...", "tabel hkasbank"},
                {"hbank", "tanggal", nullptr, "nomor", nullptr, nullptr, "nomor",
                 " Proses Penghapusan Data Detail Transaksi Bank ...", "tabel hbank "},
                {"dkasbank", "tanggal", nullptr, "nomor", nullptr, nullptr, "nomor",
                 " Proses Penghapusan Data Detail Transksi Kas  ...", " tabel dkasbank"}};
    }
    throw GalatData(QStringLiteral("Langkah kompresi tidak dikenal"));
}

struct Dokumen {
    qint64 rowid = 0;
    QVariant kunci;
    QString tampil;  // the header row's own field, for tables without lines
};

// The headers a step takes: dated up to the cut-off (the one bound value) and the table's own
// condition.
QString syaratHapus(const TabelHapus& t)
{
    QString syarat = sampaiTanggal(QLatin1String(t.tanggal));
    if (t.syarat)
        syarat += QStringLiteral(" AND ") + QLatin1String(t.syarat);
    return syarat;
}

QVector<Dokumen> pilihDokumen(const QSqlDatabase& db, const TabelHapus& t, const QString& sampai)
{
    const QString syarat = syaratHapus(t);
    const QString tampil = t.baris ? QStringLiteral("NULL") : QLatin1String(t.tampilBaris);
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT rowid, %1, %2 FROM %3 WHERE %4 ORDER BY rowid")
                                    .arg(QLatin1String(t.kunci), tampil, QLatin1String(t.kepala), syarat),
                                {sampai});
    QVector<Dokumen> hasil;
    while (q.next())
        hasil.push_back({q.value(0).toLongLong(), q.value(1), q.value(2).toString()});
    return hasil;
}

QString tandaTanya(qsizetype n)
{
    QStringList t;
    t.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        t << QStringLiteral("?");
    return t.join(QLatin1Char(','));
}

// A block of documents of one table: the headers, then their lines.
void hapusBlok(const QSqlDatabase& db, const TabelHapus& t, const QString& sampai, const Dokumen* awal,
               const Dokumen* akhir, KemajuanHapus& k)
{
    QVariantList rowid;
    QVariantList kunci;
    for (const Dokumen* d = awal; d != akhir; ++d) {
        rowid << d->rowid;
        if (!d->kunci.isNull())
            kunci << d->kunci;
    }
    const Dokumen& terakhir = *(akhir - 1);
    k.kunci = t.teksKepala ? QLatin1String(t.teksKepala) : terakhir.kunci.toString();
    k.barisDihapus = 0;
    if (t.baris && !terakhir.kunci.isNull()) {
        k.baris = sql::satuNilai(db,
                                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid DESC LIMIT 1")
                                     .arg(QLatin1String(t.tampilBaris), QLatin1String(t.baris),
                                          QLatin1String(t.kunciBaris)),
                                 {terakhir.kunci})
                      .value_or(QVariant())
                      .toString();
    } else {
        k.baris = t.baris ? QString() : terakhir.tampil;
    }
    // The selection's own condition again: a block deleted in a save of its own meets the rows
    // as other users left them since the selection, and a row they reopened (or a new row that
    // took a deleted one's rowid) stays, with its lines.
    rowid << sampai;
    k.kepalaDihapus = sql::jumlahBerubah(db,
                  QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2) AND %3")
                      .arg(QLatin1String(t.kepala), tandaTanya(rowid.size() - 1), syaratHapus(t)),
                  rowid);
    // The lines go with their header, but never from under a header that stays and carries the
    // same key (a number used twice): those lines may be its own.
    if (t.baris && !kunci.isEmpty())
        k.barisDihapus = sql::jumlahBerubah(
            db,
            QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3) AND NOT EXISTS (SELECT 1 FROM %4 h WHERE h.%5 = %1.%2)")
                .arg(QLatin1String(t.baris), QLatin1String(t.kunciBaris), tandaTanya(kunci.size()),
                     QLatin1String(t.kepala), QLatin1String(t.kunci)),
            kunci);
}

constexpr qsizetype kBlokDokumen = 500;

// ---- journal blocks ------------------------------------------------------------------------

// Ranges of `kolom` (the row id) covering every row of the table, about `ukuran` rows each,
// found by walking the primary key once.
QVector<std::pair<qint64, qint64>> blokId(const QSqlDatabase& db, const QString& tabel, const QString& kolom,
                                          int ukuran)
{
    QVector<std::pair<qint64, qint64>> hasil;
    QSqlQuery batas = sql::jalankan(db, QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2").arg(kolom, tabel));
    if (!batas.next() || batas.value(0).isNull())
        return hasil;
    qint64 dari = batas.value(0).toLongLong();
    const qint64 akhir = batas.value(1).toLongLong();
    for (;;) {
        const auto berikut =
            sql::satuNilai(db, QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? ORDER BY %1 LIMIT 1 OFFSET ?")
                                   .arg(kolom, tabel),
                           {dari, ukuran});
        if (!berikut) {
            hasil.push_back({dari, akhir});
            return hasil;
        }
        const qint64 b = berikut->toLongLong();
        hasil.push_back({dari, b - 1});
        dari = b;
    }
}

constexpr int kBlokBaris = 20000;

struct SisiAkun {
    qint64 idPertama = 0;  // the first line met on this side; 0 when the account has none
    double jumlah = 0.0;
};

struct AkunRekap {
    QString perkiraan;
    SisiAkun debet;
    SisiAkun kredit;
};

struct BarisAwal {
    qint64 idPertama;
    QString perkiraan;
    double jumlah;
};

}  // namespace

namespace {

// Runs the writes of one block of a step: inside the caller's save, or in a save of its own.
using DalamSimpanan = std::function<void(const std::function<void()>&)>;

int hapusLangkahDengan(const QSqlDatabase& db, LangkahKompresi langkah, const QDate& batas, const LaporHapus& lapor,
                       const DalamSimpanan& dalamSimpanan)
{
    const QString sampai = hariBerikut(batas);
    const QList<TabelHapus> tabel = tabelLangkah(langkah);

    QList<QVector<Dokumen>> dokumen;
    int jumlah = 0;
    for (const TabelHapus& t : tabel) {
        dokumen << pilihDokumen(db, t, sampai);
        jumlah += int(dokumen.last().size());
    }
    if (jumlah == 0)
        return 0;

    int dihapus = 0;
    for (qsizetype i = 0; i < tabel.size(); ++i) {
        const QVector<Dokumen>& daftar = dokumen[i];
        KemajuanHapus k;
        k.judul = QLatin1String(tabel[i].judul);
        k.semuaDokumen = int(daftar.size());
        for (qsizetype awal = 0; awal < daftar.size(); awal += kBlokDokumen) {
            const qsizetype akhir = std::min(awal + kBlokDokumen, daftar.size());
            dalamSimpanan([&] { hapusBlok(db, tabel[i], sampai, daftar.constData() + awal, daftar.constData() + akhir, k); });
            dihapus += k.kepalaDihapus;
            k.dokumen = int(akhir);
            if (lapor)
                lapor(k);
        }
    }
    return dihapus;
}

}  // namespace

int hapusLangkah(Simpanan& simpanan, LangkahKompresi langkah, const QDate& batas, const LaporHapus& lapor)
{
    return hapusLangkahDengan(simpanan.db(), langkah, batas, lapor, [](const std::function<void()>& tulis) { tulis(); });
}

int hapusLangkahBertahap(const QSqlDatabase& db, const QString& userId, LangkahKompresi langkah, const QDate& batas,
                         const LaporHapus& lapor)
{
    return hapusLangkahDengan(db, langkah, batas, lapor, [&](const std::function<void()>& tulis) {
        Simpanan s(db, userId);
        tulis();
        s.selesai();
    });
}

HasilRekap rekapJurnal(Simpanan& simpanan, const QDate& batas, const QString& nomorDiLayar, const LaporBlok& lapor)
{
    const QSqlDatabase& db = simpanan.db();
    const QString sampai = hariBerikut(batas);
    HasilRekap hasil;
    // An opening journal is a "GL" journal, whatever the window showed.
    hasil.nomor = nomorDiLayar.startsWith(QLatin1String("GL"))
                      ? simpanan.ambilNomor(nomorDiLayar)
                      : simpanan.ambilNomor(QStringLiteral("GL"), jam::hariIni());
    simpanan.catatJurnal(hasil.nomor);

    const auto blokBaris = blokId(db, QStringLiteral("djurnal"), QStringLiteral("ID"), kBlokBaris);
    const auto blokKepala = blokId(db, QStringLiteral("hjurnal"), QStringLiteral("rowid"), kBlokBaris);
    const int semua = int(blokBaris.size()) * 3 + int(blokKepala.size());
    int selesai = 0;
    const auto maju = [&] {
        ++selesai;
        if (lapor)
            lapor(selesai, semua);
    };
    if (lapor)
        lapor(0, semua);

    // Opening lines of an earlier recap become ordinary lines and are summed again, and no line
    // is left without a mark.
    for (const auto& [dari, ke] : blokBaris) {
        sql::jalankan(db,
                      QStringLiteral("UPDATE djurnal SET valid = 'Belum' WHERE ID BETWEEN ? AND ? "
                                     "AND (valid IS NULL OR valid = '' OR valid = 'Valid')"),
                      {dari, ke});
        maju();
    }

    // The sums of each account's debits and credits up to the cut-off, with the first line of
    // each side, gathered block by block in line order. Accounts compare without regard to case.
    QHash<QString, AkunRekap> akun;
    const QString jumlahBlok = QStringLiteral(
        "SELECT perkiraan, TOTAL(debet), MIN(CASE WHEN debet <> 0 THEN ID END), "
        "TOTAL(kredit), MIN(CASE WHEN kredit <> 0 THEN ID END) "
        "FROM djurnal WHERE ID BETWEEN ? AND ? AND %1 AND IFNULL(valid, '') <> 'Valid' GROUP BY perkiraan")
                                   .arg(sampaiTanggal(QStringLiteral("tanggal")));
    for (const auto& [dari, ke] : blokBaris) {
        QSqlQuery q = sql::jalankan(db, jumlahBlok, {dari, ke, sampai});
        while (q.next()) {
            const QString perkiraan = q.value(0).toString();
            AkunRekap& a = akun[perkiraan.toUpper()];
            if (a.perkiraan.isNull())
                a.perkiraan = perkiraan;
            const auto tambah = [&](SisiAkun& sisi, int kolomJumlah, int kolomId) {
                if (q.value(kolomId).isNull())
                    return;
                if (sisi.idPertama == 0)
                    sisi.idPertama = q.value(kolomId).toLongLong();
                sisi.jumlah += q.value(kolomJumlah).toDouble();
            };
            tambah(a.debet, 1, 2);
            tambah(a.kredit, 3, 4);
        }
        maju();
    }

    // One opening line per account and side, debits first, each side in the order its accounts
    // were first met; each takes the description of that first line.
    QVector<BarisAwal> debet;
    QVector<BarisAwal> kredit;
    for (const AkunRekap& a : std::as_const(akun)) {
        if (a.debet.idPertama)
            debet.push_back({a.debet.idPertama, a.perkiraan, a.debet.jumlah});
        if (a.kredit.idPertama)
            kredit.push_back({a.kredit.idPertama, a.perkiraan, a.kredit.jumlah});
    }
    const auto urut = [](const BarisAwal& x, const BarisAwal& y) { return x.idPertama < y.idPertama; };
    std::sort(debet.begin(), debet.end(), urut);
    std::sort(kredit.begin(), kredit.end(), urut);
    const QString tanggal = batas.toString(Qt::ISODate);
    const auto tulis = [&](const QVector<BarisAwal>& daftar, bool sisiDebet) {
        for (const BarisAwal& b : daftar) {
            const QVariant deskripsi =
                sql::satuNilai(db, QStringLiteral("SELECT deskripsi FROM djurnal WHERE ID = ?"), {b.idPertama})
                    .value_or(QVariant());
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, valid) "
                                         "VALUES (?, ?, ?, ?, ?, ?, 'Valid')"),
                          {hasil.nomor, tanggal, b.perkiraan, deskripsi, sisiDebet ? b.jumlah : 0.0,
                           sisiDebet ? 0.0 : b.jumlah});
        }
    };
    tulis(debet, true);
    tulis(kredit, false);
    hasil.barisDebet = int(debet.size());
    hasil.barisKredit = int(kredit.size());
    for (const BarisAwal& b : std::as_const(kredit))
        hasil.jumlah += b.jumlah;

    // The lines summed go (the opening lines written above lie past the last block); so do the
    // headers up to the cut-off, while lines after it stay whatever their header.
    const QString hapusBaris =
        QStringLiteral("DELETE FROM djurnal WHERE ID BETWEEN ? AND ? AND %1 AND IFNULL(valid, '') <> 'Valid'")
            .arg(sampaiTanggal(QStringLiteral("tanggal")));
    for (const auto& [dari, ke] : blokBaris) {
        sql::jalankan(db, hapusBaris, {dari, ke, sampai});
        maju();
    }
    const QString hapusKepala = QStringLiteral("DELETE FROM hjurnal WHERE rowid BETWEEN ? AND ? AND %1")
                                    .arg(sampaiTanggal(QStringLiteral("tanggal")));
    for (const auto& [dari, ke] : blokKepala) {
        sql::jalankan(db, hapusKepala, {dari, ke, sampai});
        maju();
    }

    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                 "VALUES (?, ?, '-', 'Saldo Awal', ?)"),
                  {hasil.nomor, tanggal, hasil.jumlah});
    return hasil;
}

HasilHapusJurnal hapusSemuaJurnal(Simpanan& simpanan, const LaporBlok& lapor)
{
    const QSqlDatabase& db = simpanan.db();
    HasilHapusJurnal hasil;
    hasil.kepala = sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM hjurnal"))->toInt();
    hasil.baris = sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM djurnal"))->toInt();
    const int semua = hasil.kepala + hasil.baris;
    if (lapor)
        lapor(0, semua);
    // Whole tables at once: the engine drops their pages instead of deleting row by row.
    sql::jalankan(db, QStringLiteral("DELETE FROM hjurnal"));
    if (lapor)
        lapor(hasil.kepala, semua);
    sql::jalankan(db, QStringLiteral("DELETE FROM djurnal"));
    if (lapor)
        lapor(semua, semua);
    return hasil;
}

}  // namespace selvantar::ledger
