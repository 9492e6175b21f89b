#include "ledger/perawatan.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>
#include <QVector>

#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/cache_besar.h"
#include "ledger/posting.h"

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
    // A header (alias `h`) that the step keeps although it is due, and names: an order whose
    // down payment is not used up yet (the file refuses to delete it, and with it gone the money
    // could be neither used nor refunded), a voucher charged to a job not yet finished. nullptr:
    // every due header goes.
    const char* tetap = nullptr;
};

// The sales order's chain (the row, or the rows continuing it) still holds a down payment that
// no invoice used; the same sum the file's delete rule of `horjual` makes.
const char* const kOrderJualBerUangMuka =
    "(SELECT TOTAL(kredit) + TOTAL(piutang) - TOTAL(debet) FROM jpiutang "
    "WHERE no_ref = h.no_so OR no_ref IN (SELECT no_so FROM horjual "
    "WHERE kd_order = CASE WHEN COALESCE(h.kd_order, '') = '' THEN h.no_so ELSE h.kd_order END)) >= 0.005";

// A cash or bank voucher (its header or one of its lines) charged to a job still open: the job's
// finish takes what the voucher debited to the job's work-in-progress account from the voucher's
// lines, so with them gone that part would stay on the account with no job to take it out.
const char* const kKasBankJobTerbuka =
    "h.nomor IN (SELECT jc.noreff FROM jobcosting jc JOIN job j ON j.kode = jc.kode WHERE jc.jenis = 'BL')";

// A cashier sale of consignment goods whose payable to the supplier is still open, or whose
// consignment goods can still come back: a return of its goods is made through the sale, the
// only record of the supplier's share to take off that payable or claim back once it is paid, so
// the sale stays while either does. The lines are looked up per sale on their number's index:
// a list of every such line would read all the sale lines of the file in each statement, at five
// years a third of a second whatever the statement's range.
const char* const kJualKonsinyasiTerutang =
    "(h.nomor IN (SELECT no_ref FROM hutang WHERE status = 'b') "
    "OR EXISTS (SELECT 1 FROM dpenjualan d WHERE d.nomor = h.nomor AND d.konsinyasi = 'y' AND d.sisa > 0.000001))";

// A delivered order goes only with the last of its deliveries: while an invoice (a receipt) of it
// is dated after the cut-off it stays, so that the reports of that later month still list the
// delivery with its order. The placeholder takes the day after the cut-off.
const char* const kOrderJualTerkirim =
    "status = 's' AND NOT EXISTS (SELECT 1 FROM hpenjualan j WHERE j.no_so = h.no_so AND j.tanggal >= ?)";
const char* const kOrderBeliDiterima =
    "status = 's' AND NOT EXISTS (SELECT 1 FROM hpembelian j WHERE j.no_po = h.no_po AND j.tanggal >= ?)";

QList<TabelHapus> tabelLangkah(LangkahKompresi langkah)
{
    switch (langkah) {
    case LangkahKompresi::Penjualan:
        return {{"hpenjualan", "tanggal", nullptr, "nomor", "dpenjualan", "nomor", "kode",
                 " Proses Penghapusan Data Transaksi Penjualan...", nullptr, kJualKonsinyasiTerutang}};
    case LangkahKompresi::PembayaranPiutang:
        return {{"bpiutang", "tanggal", nullptr, "nomor", "dbpiutang", "nomor", "no_ref",
                 " Proses Penghapusan Data Pembayaran Piutang...", nullptr}};
    case LangkahKompresi::OrderJual:
        return {{"horjual", "tanggal", kOrderJualTerkirim, "no_so", "dorjual", "no_so", "kode_barang",
                 " Proses Penghapusan Data Order Penjualan yang sudah terkirim ...", nullptr, kOrderJualBerUangMuka}};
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
        return {{"horbeli", "tanggal", kOrderBeliDiterima, "no_po", "dorbeli", "no_po", "kode_barang",
                 " Proses Penghapusan Data Order pembelian diterima ...", nullptr, "h.uang_muka >= 0.005"}};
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
                 " Proses Penghapusan Data Transaksi Kas Bank ...", "tabel hkasbank", kKasBankJobTerbuka},
                {"hbank", "tanggal", nullptr, "nomor", nullptr, nullptr, "nomor",
                 " Proses Penghapusan Data Detail Transaksi Bank ...", "tabel hbank ", kKasBankJobTerbuka},
                {"dkasbank", "tanggal", nullptr, "nomor", nullptr, nullptr, "nomor",
                 " Proses Penghapusan Data Detail Transksi Kas  ...", " tabel dkasbank", kKasBankJobTerbuka}};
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

// The values of syaratHapus's placeholders: the day after the cut-off, for the date and for each
// one of the table's own condition.
QVariantList nilaiSyarat(const TabelHapus& t, const QString& sampai)
{
    const qsizetype n = t.syarat ? std::count(t.syarat, t.syarat + std::strlen(t.syarat), '?') : 0;
    return QVariantList(1 + n, sampai);
}

// A due header that the step keeps all the same (see `tetap`).
QString syaratTetap(const TabelHapus& t)
{
    return t.tetap ? QLatin1String(t.tetap) : QStringLiteral("0");
}

// The due documents of the table, in rowid order; those its `tetap` keeps are named in
// `dilewati` instead. Read a range of rowids at a time, each range one short statement from the
// range's first row on, sized by how long the last one took and at most `barisPerBaca`: a single
// statement choosing a million rows would hold the file for seconds, and a save waiting for it
// would wait that long. Outside a save a statement that runs past its bound is stopped and its
// range read again shorter, and `baca` leaves the file free now and then between the ranges.
QVector<Dokumen> pilihDokumen(const QSqlDatabase& db, const TabelHapus& t, const QString& sampai, QStringList& dilewati,
                              qint64 barisPerBaca, BacaBergiliran* baca)
{
    const QString tabel = QLatin1String(t.kepala);
    const QString tampil = t.baris ? QStringLiteral("NULL") : QLatin1String(t.tampilBaris);
    QSqlQuery awal = sql::siapkan(db, QStringLiteral("SELECT MIN(rowid) FROM %1 WHERE rowid >= ?").arg(tabel));
    // The rowid range, never the date index: the range is what bounds the statement's work.
    QSqlQuery q = sql::siapkan(db, QStringLiteral("SELECT rowid, %1, %2, %3 FROM %4 AS h NOT INDEXED "
                                                  "WHERE rowid BETWEEN ? AND ? AND %5 ORDER BY rowid")
                                       .arg(QLatin1String(t.kunci), tampil, syaratTetap(t), tabel, syaratHapus(t)));
    QVector<Dokumen> hasil;
    UkuranPotongan ukuran(barisBacaAwal, barisPerBaca);
    // The next range runs to its end: the last was stopped at the least size.
    bool bacaUtuh = false;
    qint64 dari = std::numeric_limits<qint64>::min();
    for (;;) {
        sql::jalankan(awal, {dari});
        if (!sql::lanjut(awal) || awal.value(0).isNull())
            break;
        dari = awal.value(0).toLongLong();
        awal.finish();
        const qint64 banyak = ukuran.ukuran();
        const qint64 ke = dari > std::numeric_limits<qint64>::max() - banyak ? std::numeric_limits<qint64>::max()
                                                                               : dari + banyak - 1;
        const qsizetype adaHasil = hasil.size();
        const qsizetype adaDilewati = dilewati.size();
        // Room for every row the statement may choose, made before it starts while the file is
        // free: grown inside the statement, a list of a million documents is moved whole, which
        // a busy machine stretches past the statement's bound where the engine cannot stop it,
        // and a colleague's save waits for the file all that time.
        if (hasil.capacity() - adaHasil < banyak)
            hasil.reserve(std::max(adaHasil + qsizetype(banyak), 2 * hasil.capacity()));
        const auto pilih = [&] {
            sql::jalankan(q, QVariantList{dari, ke} + nilaiSyarat(t, sampai));
            while (sql::lanjut(q)) {
                if (q.value(3).toBool())
                    dilewati << q.value(1).toString();
                else
                    hasil.push_back({q.value(0).toLongLong(), q.value(1), q.value(2).toString()});
            }
        };
        ukuran.mulai();
        bool selesai = true;
        if (bacaUtuh)
            pilih();
        else
            selesai = bacaDalamBatas(db, pilih);
        q.finish();
        if (!selesai) {
            // Stopped past its bound: the same range again, shorter, its rows read so far dropped.
            hasil.resize(adaHasil);
            dilewati.resize(adaDilewati);
            bacaUtuh = ukuran.terhenti();
            if (baca)
                baca->setelahBaca();
            continue;
        }
        bacaUtuh = false;
        ukuran.selesai(banyak);
        if (baca)
            baca->setelahBaca();
        if (ke == std::numeric_limits<qint64>::max())
            break;
        dari = ke + 1;
    }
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
    // took a deleted one's rowid), or an order that took a down payment meanwhile, stays, with
    // its lines.
    const qsizetype banyakRowid = rowid.size();
    rowid += nilaiSyarat(t, sampai);
    k.kepalaDihapus = sql::jumlahBerubah(db,
                  QStringLiteral("DELETE FROM %1 AS h WHERE rowid IN (%2) AND %3 AND NOT (%4)")
                      .arg(QLatin1String(t.kepala), tandaTanya(banyakRowid), syaratHapus(t), syaratTetap(t)),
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

// The documents of the first block of a step, and the most of one.
constexpr qint64 kBlokDokumen = 500;
constexpr qint64 kBlokDokumenPaling = 16000;

// ---- journal blocks ------------------------------------------------------------------------

// The tables the recap walks in blocks of row ids.
enum class TabelBlok { BarisJurnal, KepalaJurnal };

// Ranges of the row id covering every row of the table, about `ukuran` rows each, found by
// walking the primary key once. An engine takes no name as a bound value, so the table and its
// row id are spliced in: they come from the choice here alone, never from a caller's text; every
// value is bound.
QVector<std::pair<qint64, qint64>> blokId(const QSqlDatabase& db, TabelBlok tabelBlok, int ukuran)
{
    const bool baris = tabelBlok == TabelBlok::BarisJurnal;
    const QLatin1String tabel(baris ? "djurnal" : "hjurnal");
    const QLatin1String kolom(baris ? "ID" : "rowid");
    QVector<std::pair<qint64, qint64>> hasil;
    // Each end on its own (MIN and MAX in one select read the whole table), and the statement
    // ended before the walk: left open, it would keep the file from a colleague's save throughout.
    QSqlQuery batas = sql::jalankan(
        db, QStringLiteral("SELECT (SELECT MIN(%1) FROM %2), (SELECT MAX(%1) FROM %2)").arg(kolom, tabel));
    if (!sql::lanjut(batas) || batas.value(0).isNull())
        return hasil;
    qint64 dari = batas.value(0).toLongLong();
    const qint64 akhir = batas.value(1).toLongLong();
    batas.finish();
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

// Ids of the ranges the recap walks (its progress counts them), of the first piece of each of
// its passes, and the most of one piece.
constexpr int kBlokBaris = 20000;
// Journals named per heading account when the recap finds lines on one.
constexpr int kJurnalIndukDisebut = 10;
constexpr qint64 kPotonganRekapAwal = 1000;
constexpr qint64 kPotonganRekapPaling = 8 * kBlokBaris;

}  // namespace

QString pesanDilewati(LangkahKompresi langkah, const QStringList& nomor)
{
    const QString daftar = nomor.join(QStringLiteral(", "));
    if (langkah == LangkahKompresi::KasBank)
        return QStringLiteral("Transaksi kas bank %1 tidak dihapus, masih dibebankan ke job yang belum selesai.")
            .arg(daftar);
    if (langkah == LangkahKompresi::Penjualan)
        return QStringLiteral("Penjualan %1 tidak dihapus, hutang konsinyasinya kepada pemasok belum lunas atau "
                              "barang konsinyasinya masih dapat diretur.")
            .arg(daftar);
    return QStringLiteral("Order %1 tidak dihapus, masih memiliki uang muka yang belum terpakai.").arg(daftar);
}

namespace {

// Runs the writes of one block of a step inside the caller's save, or in a save of its own sized
// by `ukuran`: `tulis` gets the block's size and says how many documents it did.
using DalamSimpanan = std::function<void(UkuranPotongan& ukuran, const std::function<qint64(qint64)>& tulis)>;

// `bergiliran`: a step of saves of its own (`dalamSimpanan`), whose blocks are sized from their
// holds and whose reading leaves the file free now and then.
int hapusLangkahDengan(const QSqlDatabase& db, LangkahKompresi langkah, const QDate& batas, const LaporHapus& lapor,
                       QStringList* dilewati, const DalamSimpanan& dalamSimpanan, bool bergiliran,
                       qint64 barisPerBaca = barisPerBacaBergiliran, const Berhenti& berhenti = {})
{
    const QString sampai = hariBerikut(batas);
    const QList<TabelHapus> tabel = tabelLangkah(langkah);

    QList<QVector<Dokumen>> dokumen;
    QStringList tetap;
    int jumlah = 0;
    BacaBergiliran baca(berhenti);
    for (const TabelHapus& t : tabel) {
        dokumen << pilihDokumen(db, t, sampai, tetap, barisPerBaca, bergiliran ? &baca : nullptr);
        jumlah += int(dokumen.last().size());
    }
    // A voucher kept is met in its header and in each of its lines: named once.
    tetap.removeDuplicates();
    if (dilewati)
        *dilewati = tetap;
    if (jumlah == 0)
        return 0;

    int dihapus = 0;
    for (qsizetype i = 0; i < tabel.size(); ++i) {
        const QVector<Dokumen>& daftar = dokumen[i];
        KemajuanHapus k;
        k.judul = QLatin1String(tabel[i].judul);
        k.semuaDokumen = int(daftar.size());
        // Each block sized by how long the last one held the lock (in one save: all the same).
        UkuranPotongan blok(kBlokDokumen, kBlokDokumenPaling);
        for (qsizetype awal = 0, akhir = 0; awal < daftar.size(); awal = akhir) {
            dalamSimpanan(blok, [&](qint64 ukuran) {
                akhir = std::min(awal + qsizetype(ukuran), daftar.size());
                hapusBlok(db, tabel[i], sampai, daftar.constData() + awal, daftar.constData() + akhir, k);
                return qint64(akhir - awal);
            });
            dihapus += k.kepalaDihapus;
            k.dokumen = int(akhir);
            if (lapor)
                lapor(k);
        }
    }
    return dihapus;
}

}  // namespace

int hapusLangkah(Simpanan& simpanan, LangkahKompresi langkah, const QDate& batas, const LaporHapus& lapor,
                 QStringList* dilewati)
{
    simpanan.periksaHak({hak::kompresi});
    return hapusLangkahDengan(
        simpanan.db(), langkah, batas, lapor, dilewati,
        [](UkuranPotongan& ukuran, const std::function<qint64(qint64)>& tulis) { tulis(ukuran.ukuran()); }, false);
}

int hapusLangkahBertahap(const QSqlDatabase& db, const QString& userId, LangkahKompresi langkah, const QDate& batas,
                         const LaporHapus& lapor, QStringList* dilewati, const Berhenti& berhenti, qint64 barisPerBaca)
{
    SimpananBergiliran giliran(db, userId, berhenti);
    const CacheBesar cache(db);
    return hapusLangkahDengan(db, langkah, batas, lapor, dilewati,
                              [&](UkuranPotongan& ukuran, const std::function<qint64(qint64)>& tulis) {
        // A block stopped past its bound is undone whole and chosen again from the rows as they
        // are then: deleting it again does the same.
        giliran.potongDalamBatas(ukuran, [&](Simpanan& s, qint64 banyak) {
            // Each piece asks again: a right cut meanwhile stops the run at the next piece.
            giliran.periksaHak(s, {hak::kompresi});
            return tulis(banyak);
        });
    }, true, barisPerBaca, berhenti);
}

namespace {

// One side of an account's opening line while the recap builds it.
struct SisiAwal {
    qint64 idPertama = 0;  // the first line summed into it; 0 while the account has none
    QVariant deskripsi;    // that line's description, which the opening line takes
    qint64 idBaris = 0;    // the opening line written for it so far
};

struct AkunAwal {
    QString perkiraan;
    SisiAwal debet;
    SisiAwal kredit;
};

// Writes one line of the opening journal; its ID.
qint64 tulisBarisAwal(const QSqlDatabase& db, const QString& nomor, const QDate& tanggal, const QString& perkiraan,
                      const QVariant& deskripsi, double debet, double kredit)
{
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("INSERT INTO djurnal (nomor, tanggal, perkiraan, deskripsi, debet, kredit, "
                                               "valid) VALUES (?, ?, ?, ?, ?, ?, 'Valid')"),
                                {nomor, sql::teksTanggal(tanggal), perkiraan, deskripsi, debet, kredit});
    return q.lastInsertId().toLongLong();
}

// An older file may hold journal lines on a heading account, written before journals were kept to
// detail accounts (an earlier compression even carried such lines into its opening journal, and
// a document's journal may hold one). Carried into the opening journal they could never be
// corrected there, and the statements, which read detail accounts, would stay apart for good. So
// the recap refuses while such lines lie up to its cut-off; "Rekap Jurnal" first moves them, for
// each heading, onto the detail account the user picks (pindahkanBarisInduk), whatever journal
// holds them. No new line can reach a heading account (the file refuses it), so what is read here
// stays true while the recap runs.
void periksaBarisInduk(const QSqlDatabase& db, const QDate& batas)
{
    const QList<IndukBerbaris> induk = indukBerbaris(db, batas);
    if (induk.isEmpty())
        return;
    QStringList baris;
    for (const IndukBerbaris& i : induk)
        for (const QString& nomor : i.jurnal)
            baris << QStringLiteral("%1 perkiraan %2").arg(nomor, i.perkiraan);
    baris.sort();
    if (baris.size() > kJurnalIndukDisebut) {
        baris.resize(kJurnalIndukDisebut);
        baris << QStringLiteral("dan lainnya");
    }
    throw GalatData(QStringLiteral("Rekap jurnal tidak dilakukan: jurnal berikut masih mempunyai baris pada perkiraan "
                                   "induk, yang tidak dapat dibawa ke saldo awal:\n") +
                    baris.join(QLatin1Char('\n')) +
                    QStringLiteral("\nPindahkan baris itu ke perkiraan detail lebih dahulu (\"Rekap Jurnal\" di "
                                   "\"Kompressi Database\" menanyakan perkiraan detailnya), kemudian ulangi rekap "
                                   "jurnal."));
}

// The recap in pieces, each one of the caller's writes (`DalamSimpanan`): the lines are marked,
// the opening header written, then the journals met in each block of lines, and after them those
// met in each block of headers, are folded whole (their lines up to the cut-off summed into the
// opening lines, then deleted with their header), and a last piece folds what others saved or
// re-dated into the range meanwhile and puts the opening lines in order. A header goes only with
// its journal, chosen by number under the lock, never by its date alone: a journal edited while
// the recap runs is folded whole or stays whole with its header.
// After every piece each account's lines still sum to what they did, and the opening journal is
// balanced, so others may save and read in between.
class RekapBertahap {
public:
    // Runs one piece and says how long it held the lock; nullopt inside the caller's one save,
    // where the pieces need no sizing.
    using Tulis = std::function<std::optional<qint64>(const std::function<void(Simpanan&)>&)>;

    RekapBertahap(const QSqlDatabase& db, const QDate& batas, const LaporBlok& lapor, Tulis tulis)
        : db_(db), batas_(batas), sampai_(hariBerikut(batas)), lapor_(lapor), tulis_(std::move(tulis))
    {
    }

    HasilRekap jalankan(const QString& nomorDiLayar)
    {
        periksaBarisInduk(db_, batas_);
        const auto blokBaris = blokId(db_, TabelBlok::BarisJurnal, kBlokBaris);
        const auto blokKepala = blokId(db_, TabelBlok::KepalaJurnal, kBlokBaris);
        semua_ = int(blokBaris.size()) * 2 + int(blokKepala.size()) + 1;
        maju(0);

        // Opening lines of an earlier recap become ordinary lines and are summed again, and no
        // line is left without a mark.
        Rentang tandai;
        for (const auto& [dari, ke] : blokBaris) {
            sepanjang(tandai, dari, ke, [&](Simpanan&, qint64 d, qint64 k) {
                sql::jalankan(db_,
                              QStringLiteral("UPDATE djurnal SET valid = 'Belum' WHERE ID BETWEEN ? AND ? "
                                             "AND (valid IS NULL OR valid = '' OR valid = 'Valid')"),
                              {d, k});
            });
            maju();
        }
        nomorDiLayar_ = nomorDiLayar;
        Rentang pindah;
        for (const auto& [dari, ke] : blokBaris) {
            sepanjang(pindah, dari, ke, [&](Simpanan& s, qint64 d, qint64 k) { lipat(s, pilihBaris(d, k)); });
            maju();
        }
        // Headers without a line up to the cut-off, and journals re-dated into it after the line
        // pass went by their lines.
        Rentang kepala;
        for (const auto& [dari, ke] : blokKepala) {
            sepanjang(kepala, dari, ke, [&](Simpanan& s, qint64 d, qint64 k) { lipat(s, pilihKepala(d, k)); });
            maju();
        }
        // What others saved or re-dated since, and the opening lines in order.
        tulis_([&](Simpanan& s) {
            lipatSisa(s);
            tutup(s);
        });
        maju();
        return hasil_;
    }

private:
    // The ids one piece of a kind covers, as the last piece of that kind left it.
    struct Rentang {
        UkuranPotongan ukuran{kPotonganRekapAwal, kPotonganRekapPaling};
    };

    // `kerja` over the ids `dari`..`ke` in pieces of a save each, every piece sized from how
    // long the last one of its kind held the lock.
    void sepanjang(Rentang& r, qint64 dari, qint64 ke, const std::function<void(Simpanan&, qint64, qint64)>& kerja)
    {
        for (qint64 d = dari; d <= ke;) {
            const qint64 k = ke - d < r.ukuran.ukuran() ? ke : d + r.ukuran.ukuran() - 1;
            const std::optional<qint64> ms = tulis_([&](Simpanan& s) { kerja(s, d, k); });
            if (ms)
                r.ukuran.catat(*ms, k - d + 1);
            d = k + 1;
        }
    }

    void maju(int langkah = 1)
    {
        selesai_ += langkah;
        if (lapor_)
            lapor_(selesai_, semua_);
    }

    // The header, written by the first piece that moves lines (or by the last piece), so that the
    // opening journal has its number before any line moves into it and is never left without
    // lines by a stop.
    void buka(Simpanan& s)
    {
        if (!hasil_.nomor.isEmpty())
            return;
        // An opening journal is a "GL" journal, whatever the window showed.
        hasil_.nomor = nomorDiLayar_.startsWith(QLatin1String("GL")) ? s.ambilNomor(nomorDiLayar_)
                                                                    : s.ambilNomor(QStringLiteral("GL"), jam::hariIni());
        sql::jalankan(db_,
                      QStringLiteral("INSERT INTO hjurnal (nomor, tanggal, no_ref, keterangan, jumlah) "
                                     "VALUES (?, ?, '-', 'Saldo Awal', 0)"),
                      {hasil_.nomor, batas_.toString(Qt::ISODate)});
    }

    // The journals one piece folds: the numbers `nomor` selects (with its values `nilai`), read
    // from `djurnal` or, with `dariKepala`, from `hjurnal`; and lines without a number that meet
    // `tanpaNomor` (none when it is empty). A journal is chosen by its number, so that all its
    // lines up to the cut-off go in the same piece as its header, however it was edited meanwhile.
    struct Pilihan {
        QString nomor;
        QVariantList nilai;
        bool dariKepala = false;
        QString tanpaNomor;
        QVariantList nilaiTanpaNomor;

        // The lines' condition on their number. Without lines lacking a number it names the
        // numbers alone: an alternative that is never true (`nomor IS NULL AND 0`) keeps the
        // engine from finding the lines by their numbers, and it walks an index of the whole
        // journal instead, in every piece whatever its size.
        QString syaratNomor() const
        {
            return tanpaNomor.isEmpty() ? QStringLiteral("nomor IN (%1)").arg(nomor)
                                        : QStringLiteral("(nomor IN (%1) OR (nomor IS NULL AND %2))").arg(nomor, tanpaNomor);
        }
    };

    // The journals with a line up to the cut-off among the lines `dari`..`ke`, and those lines
    // without a number.
    Pilihan pilihBaris(qint64 dari, qint64 ke) const
    {
        return {QStringLiteral("SELECT nomor FROM djurnal WHERE ID BETWEEN ? AND ? AND ") +
                    sampaiTanggal(QStringLiteral("tanggal")),
                {dari, ke, sampai_}, false, QStringLiteral("ID BETWEEN ? AND ?"), {dari, ke}};
    }

    // The journals whose header, dated up to the cut-off, is among the rowids `dari`..`ke`.
    Pilihan pilihKepala(qint64 dari, qint64 ke) const
    {
        return {QStringLiteral("SELECT nomor FROM hjurnal WHERE rowid BETWEEN ? AND ? AND ") +
                    sampaiTanggal(QStringLiteral("tanggal")),
                {dari, ke, sampai_}, true};
    }

    // Every journal still with a line up to the cut-off (and such lines without a number), then
    // every one still with a header up to it: what others saved or re-dated into the range while
    // the passes ran. After the passes the date indexes hold little else up to the cut-off.
    void lipatSisa(Simpanan& s)
    {
        const QString sampai = sampaiTanggal(QStringLiteral("tanggal"));
        lipat(s, {QStringLiteral("SELECT nomor FROM djurnal WHERE ") + sampai, {sampai_}, false, QStringLiteral("1")});
        lipat(s, {QStringLiteral("SELECT nomor FROM hjurnal WHERE ") + sampai, {sampai_}, true});
    }

    // Folds the chosen journals whole: their lines up to the cut-off are summed into the opening
    // lines and deleted, and their headers dated up to the cut-off deleted with them. The opening
    // journal's own rows are never among them.
    void lipat(Simpanan& s, const Pilihan& p)
    {
        buka(s);
        s.catatJurnal(hasil_.nomor);
        const QString baris = QStringLiteral("%1 AND nomor IS NOT ? AND %2")
                                  .arg(sampaiTanggal(QStringLiteral("tanggal")), p.syaratNomor());
        const QVariantList nilaiBaris = QVariantList{sampai_, hasil_.nomor} + p.nilai + p.nilaiTanpaNomor;
        // Each account's sums with the first line of each side. Accounts compare without regard
        // to case.
        QSqlQuery q = sql::jalankan(db_,
                                    QStringLiteral("SELECT perkiraan, TOTAL(debet), MIN(CASE WHEN debet <> 0 THEN ID END), "
                                                   "TOTAL(kredit), MIN(CASE WHEN kredit <> 0 THEN ID END) "
                                                   "FROM djurnal WHERE ") + baris + QStringLiteral(" GROUP BY perkiraan"),
                                    nilaiBaris);
        while (sql::lanjut(q)) {
            const QString perkiraan = q.value(0).toString();
            AkunAwal& a = akun_[perkiraan.toUpper()];
            if (a.perkiraan.isNull())
                a.perkiraan = perkiraan;
            tambah(a, a.debet, q.value(1).toDouble(), q.value(2), true);
            tambah(a, a.kredit, q.value(3).toDouble(), q.value(4), false);
        }
        // The journals lose their headers in the same piece as their lines, so that a stop
        // between pieces leaves no header with an amount and no lines. The table the numbers are
        // read from is emptied last.
        const auto hapusBaris = [&] { sql::jalankan(db_, QStringLiteral("DELETE FROM djurnal WHERE ") + baris, nilaiBaris); };
        const auto hapusKepala = [&] {
            sql::jalankan(db_,
                          QStringLiteral("DELETE FROM hjurnal WHERE nomor IN (%1) AND %2 AND nomor IS NOT ?")
                              .arg(p.nomor, sampaiTanggal(QStringLiteral("tanggal"))),
                          p.nilai + QVariantList{sampai_, hasil_.nomor});
        };
        if (p.dariKepala) {
            hapusBaris();
            hapusKepala();
        } else {
            hapusKepala();
            hapusBaris();
        }
        // The opening header carries what moved in.
        sql::jalankan(db_,
                      QStringLiteral("UPDATE hjurnal SET jumlah = (SELECT TOTAL(kredit) FROM djurnal WHERE nomor = ?) "
                                     "WHERE nomor = ?"),
                      {hasil_.nomor, hasil_.nomor});
    }

    void tambah(const AkunAwal& a, SisiAwal& sisi, double jumlah, const QVariant& idPertama, bool debet)
    {
        if (idPertama.isNull())
            return;
        const qint64 id = idPertama.toLongLong();
        if (sisi.idPertama == 0 || id < sisi.idPertama) {
            sisi.idPertama = id;
            sisi.deskripsi =
                sql::satuNilai(db_, QStringLiteral("SELECT deskripsi FROM djurnal WHERE ID = ?"), {id}).value_or(QVariant());
        }
        if (sisi.idBaris) {
            sql::jalankan(db_,
                          debet ? QStringLiteral("UPDATE djurnal SET debet = debet + ? WHERE ID = ?")
                                : QStringLiteral("UPDATE djurnal SET kredit = kredit + ? WHERE ID = ?"),
                          {jumlah, sisi.idBaris});
            return;
        }
        sisi.idBaris = tulisBarisAwal(db_, hasil_.nomor, batas_, a.perkiraan, sisi.deskripsi, debet ? jumlah : 0.0,
                                      debet ? 0.0 : jumlah);
    }

    // One opening line per account and side, debits first, each side in the order its accounts
    // were first met, each with the description of that first line; the header takes the
    // credit total.
    void tutup(Simpanan& s)
    {
        buka(s);
        s.catatJurnal(hasil_.nomor);
        struct Baris {
            qint64 idPertama;
            const AkunAwal* akun;
            const SisiAwal* sisi;
            double jumlah;
        };
        QVector<Baris> debet;
        QVector<Baris> kredit;
        // Each opening line's sum as the pieces left it, in one read: a side's line holds only that side.
        QHash<qint64, double> jumlah;
        QSqlQuery q = sql::jalankan(db_, QStringLiteral("SELECT ID, debet + kredit FROM djurnal WHERE nomor = ?"),
                                    {hasil_.nomor});
        while (sql::lanjut(q))
            jumlah.insert(q.value(0).toLongLong(), q.value(1).toDouble());
        for (const AkunAwal& a : std::as_const(akun_)) {
            if (a.debet.idBaris)
                debet.push_back({a.debet.idPertama, &a, &a.debet, jumlah.value(a.debet.idBaris)});
            if (a.kredit.idBaris)
                kredit.push_back({a.kredit.idPertama, &a, &a.kredit, jumlah.value(a.kredit.idBaris)});
        }
        const auto urut = [](const Baris& x, const Baris& y) { return x.idPertama < y.idPertama; };
        std::sort(debet.begin(), debet.end(), urut);
        std::sort(kredit.begin(), kredit.end(), urut);
        sql::jalankan(db_, QStringLiteral("DELETE FROM djurnal WHERE nomor = ?"), {hasil_.nomor});
        const auto tulis = [&](const QVector<Baris>& daftar, bool sisiDebet) {
            for (const Baris& b : daftar)
                tulisBarisAwal(db_, hasil_.nomor, batas_, b.akun->perkiraan, b.sisi->deskripsi,
                               sisiDebet ? b.jumlah : 0.0, sisiDebet ? 0.0 : b.jumlah);
        };
        tulis(debet, true);
        tulis(kredit, false);
        hasil_.barisDebet = int(debet.size());
        hasil_.barisKredit = int(kredit.size());
        for (const Baris& b : std::as_const(kredit))
            hasil_.jumlah += b.jumlah;
        sql::jalankan(db_, QStringLiteral("UPDATE hjurnal SET jumlah = ? WHERE nomor = ?"), {hasil_.jumlah, hasil_.nomor});
    }

    QSqlDatabase db_;
    QDate batas_;
    QString sampai_;
    LaporBlok lapor_;
    Tulis tulis_;
    QHash<QString, AkunAwal> akun_;
    QString nomorDiLayar_;
    HasilRekap hasil_;
    int selesai_ = 0;
    int semua_ = 0;
};

}  // namespace

HasilRekap rekapJurnal(Simpanan& simpanan, const QDate& batas, const QString& nomorDiLayar, const LaporBlok& lapor)
{
    simpanan.periksaHak({hak::kompresi});
    return RekapBertahap(simpanan.db(), batas, lapor,
                         [&](const std::function<void(Simpanan&)>& tulis) -> std::optional<qint64> {
                             tulis(simpanan);
                             return std::nullopt;
                         })
        .jalankan(nomorDiLayar);
}

HasilRekap rekapJurnalBertahap(const QSqlDatabase& db, const QString& userId, const QDate& batas,
                               const QString& nomorDiLayar, const LaporBlok& lapor, const Berhenti& berhenti)
{
    SimpananBergiliran giliran(db, userId, berhenti);
    return RekapBertahap(db, batas, lapor,
                         [&](const std::function<void(Simpanan&)>& tulis) -> std::optional<qint64> {
                             return giliran.potong([&](Simpanan& s) {
                                 giliran.periksaHak(s, {hak::kompresi});
                                 tulis(s);
                             });
                         })
        .jalankan(nomorDiLayar);
}

QList<IndukBerbaris> indukBerbaris(const QSqlDatabase& db, const QDate& batas)
{
    const QVariant sampai = hariBerikut(batas);
    // The heading accounts first (a few), then each one's lines by the account's index: the
    // journal is never walked whole.
    QList<IndukBerbaris> hasil;
    QSqlQuery a = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, grup FROM coa "
                                                   "WHERE tingkat IS NOT 'D' COLLATE NOCASE ORDER BY perkiraan"));
    while (sql::lanjut(a)) {
        IndukBerbaris i{a.value(0).toString(), a.value(1).toString(), a.value(2).toString(), {}};
        QSqlQuery q = sql::jalankan(db,
                                    QStringLiteral("SELECT DISTINCT nomor FROM djurnal WHERE perkiraan = ? AND ") +
                                        sampaiTanggal(QStringLiteral("tanggal")) +
                                        QStringLiteral(" ORDER BY nomor LIMIT %1").arg(kJurnalIndukDisebut + 1),
                                    {i.perkiraan, sampai});
        while (sql::lanjut(q))
            i.jurnal << q.value(0).toString();
        if (!i.jurnal.isEmpty())
            hasil << i;
    }
    return hasil;
}

int pindahkanBarisInduk(Simpanan& simpanan, const QString& induk, const QString& detail, const QDate& batas)
{
    simpanan.periksaHak({hak::kompresi});
    const QSqlDatabase& db = simpanan.db();
    const auto baca = [&](const QString& perkiraan) {
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, deskripsi, tingkat, grup FROM coa "
                                                       "WHERE perkiraan = ?"),
                                    {perkiraan.trimmed()});
        if (!sql::lanjut(q))
            throw GalatData(QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan !").arg(perkiraan));
        return std::tuple{q.value(0).toString(), q.value(1).toString(),
                          q.value(2).toString().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0,
                          q.value(3).toString()};
    };
    const auto [nomorInduk, namaInduk, indukDetail, grupInduk] = baca(induk);
    const auto [nomorDetail, namaDetail, detailDetail, grupDetail] = baca(detail);
    if (indukDetail)
        throw GalatData(QStringLiteral("Perkiraan %1 %2 bukan perkiraan induk !").arg(nomorInduk, namaInduk));
    if (!detailDetail)
        throw GalatData(QStringLiteral("Perkiraan %1 %2 adalah perkiraan induk: pilih perkiraan detail !")
                            .arg(nomorDetail, namaDetail));
    // The lines keep their class: their sums stay on the same side of the statements, and a
    // revenue or expense line keeps the current year's profit as it is.
    if (grupDetail != grupInduk)
        throw GalatData(QStringLiteral("Perkiraan %1 %2 bukan kelompok %3 seperti perkiraan %4 !")
                            .arg(nomorDetail, namaDetail, grupInduk, nomorInduk));
    simpanan.tentang(QStringLiteral("Perkiraan %1").arg(nomorInduk));
    const QVariantList nilai{nomorInduk, hariBerikut(batas)};
    const QString syarat = QStringLiteral("perkiraan = ? AND ") + sampaiTanggal(QStringLiteral("tanggal"));
    QSqlQuery jumlah = sql::jalankan(
        db, QStringLiteral("SELECT COUNT(*), TOTAL(debet), TOTAL(kredit) FROM djurnal WHERE ") + syarat, nilai);
    sql::lanjut(jumlah);
    const int baris = jumlah.value(0).toInt();
    const double debet = jumlah.value(1).toDouble();
    const double kredit = jumlah.value(2).toDouble();
    jumlah.finish();
    if (baris == 0)
        return 0;
    sql::jalankan(db, QStringLiteral("UPDATE djurnal SET perkiraan = ?, deskripsi = ? WHERE ") + syarat,
                  QVariantList{nomorDetail, namaDetail} + nilai);
    // The running totals follow the lines, as they would had the lines been posted there.
    Pembukuan pembukuan(simpanan);
    pembukuan.balikBaris(nomorInduk, debet, kredit);
    pembukuan.posting_baris(nomorDetail, debet, kredit);
    return baris;
}

HasilHapusJurnal hapusSemuaJurnal(Simpanan& simpanan, const LaporBlok& lapor)
{
    // Reached only from the journal register.
    simpanan.periksaHak({hak::melihatJurnal});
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
