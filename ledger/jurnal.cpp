/*
 * Checks, stores, edits and empties journals, each held as an hjurnal header with its djurnal
 * lines, and lists them for the register. The saves run their own refusals before they write, and
 * leave the account side to Pembukuan or tulisJurnal. An edit takes two calls: muatEdit copies the
 * loaded amounts into the user's editjurnal rows, and simpanEdit compares that copy with the
 * stored lines before it posts the change. Emptying a journal keeps its header, which
 * simpanIsiUlang can then fill again.
 */
#include "ledger/jurnal.h"

#include <cmath>

#include <QSqlQuery>

#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::ledger {
namespace {

// kepalaDari reads these columns by position, so a change of order here must be made there too.
// The trailing space lets callers append their WHERE directly.
const QString kolomKepala =
    QStringLiteral("SELECT nomor, tanggal, no_ref, keterangan, jumlah, kode, Status FROM hjurnal ");

// Only the first ten characters count, which drops a time after the date. Text that is no ISO date
// gives an invalid QDate, not an error.
QDate bacaTanggal(const QVariant& nilai) { return QDate::fromString(nilai.toString().left(10), Qt::ISODate); }

KepalaJurnal kepalaDari(const QSqlQuery& q)
{
    return {q.value(0).toString(), bacaTanggal(q.value(1)), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toDouble(), q.value(5).toString(),   q.value(6).toString()};
}

QVector<KepalaJurnal> bacaKepalaSemua(QSqlQuery& q)
{
    QVector<KepalaJurnal> hasil;
    while (sql::lanjut(q))
        hasil.append(kepalaDari(q));
    return hasil;
}

KepalaJurnal kepalaAda(const QSqlDatabase& db, const QString& nomor)
{
    // Turns a missing header into a refusal, so the commands that call this need no test of their
    // own.
    auto k = bacaKepala(db, nomor);
    if (!k)
        throw GalatData(QStringLiteral("Jurnal %1 tidak ditemukan !").arg(nomor));
    return *k;
}

// A stored line with its key, for the commands that rewrite or delete it.
struct BarisSimpan {
    qint64 id = 0;
    QString perkiraan;
    double debet = 0.0;
    double kredit = 0.0;
};

QList<BarisSimpan> barisSimpan(const QSqlDatabase& db, const QString& nomor)
{
    // The order by ID matters: masihSama and simpanEdit pair these lines by index with lists that
    // were also read in ID order.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT ID, perkiraan, debet, kredit FROM djurnal WHERE nomor = ? ORDER BY ID"), {nomor});
    QList<BarisSimpan> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()});
    return hasil;
}

// Whether the stored lines are still those a window read: as many, and line by line the same
// account and, when asked, the same amounts.
bool masihSama(const QList<BarisSimpan>& tersimpan, const QList<BarisJurnal>& dibaca, bool denganJumlah = true)
{
    // Must come before the loop, which indexes tersimpan with the positions of dibaca.
    if (tersimpan.size() != dibaca.size())
        return false;
    for (qsizetype i = 0; i < dibaca.size(); ++i) {
        // Letter case alone does not count as a changed account.
        if (tersimpan[i].perkiraan.compare(dibaca[i].perkiraan, Qt::CaseInsensitive) != 0)
            return false;
        if (denganJumlah &&
            (!angka::sama(tersimpan[i].debet, dibaca[i].debet) || !angka::sama(tersimpan[i].kredit, dibaca[i].kredit)))
            return false;
    }
    return true;
}

// The refusal of a save that finds the journal's lines other than the window read them.
dokumen::Ditolak jurnalBerubah(const QString& nomor)
{
    return dokumen::sudahBerubah(QStringLiteral("Jurnal %1 sudah berubah sejak dibuka").arg(nomor));
}

// The lines as this user's edit loaded them: `editjurnal` keeps them negated.
QList<BarisJurnal> barisDimuat(const QSqlDatabase& db, const QString& userId)
{
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT perkiraan, debet, kredit FROM editjurnal WHERE user_id = ? ORDER BY ID"), {userId});
    QList<BarisJurnal> hasil;
    // The minus signs undo the negation made by muatEdit: a debit of 150 is kept as -150 and comes
    // back as 150. The description stays empty because the comparison does not look at it.
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), {}, -q.value(1).toDouble(), -q.value(2).toDouble()});
    return hasil;
}

}  // namespace

double totalDebet(const QList<BarisJurnal>& baris)
{
    double total = 0.0;
    for (const BarisJurnal& b : baris)
        total += b.debet;
    return total;
}

double totalKredit(const QList<BarisJurnal>& baris)
{
    double total = 0.0;
    for (const BarisJurnal& b : baris)
        total += b.kredit;
    return total;
}

void periksaSeimbang(const QList<BarisJurnal>& baris)
{
    // Only the totals are compared, so a single line need not balance. One debit of 100 against
    // two credits of 60 and 40 passes.
    if (!angka::sama(totalDebet(baris), totalKredit(baris)))
        throw GalatData(QStringLiteral("Jumlah debet dan kredit harus sama !"));
}

QString pesanBarisTangan(const BarisJurnal& b)
{
    // An amount that is no number or past the ceiling is the ceiling check's to name.
    if (!std::isfinite(b.debet) || !std::isfinite(b.kredit))
        return {};
    // Rounding comes first so that a trace left by floating-point arithmetic is not called
    // negative: -0.004 rounds to zero and passes this test, while -0.01 is refused.
    if (angka::bulat2(b.debet) < 0 || angka::bulat2(b.kredit) < 0)
        return QStringLiteral("Debet dan kredit perkiraan %1 tidak boleh kurang dari 0 !").arg(b.perkiraan.trimmed());
    // A line may carry both sides (the online ledger sends such lines), never neither.
    if (angka::nol(b.debet) && angka::nol(b.kredit))
        return QStringLiteral("Debet dan kredit tidak boleh sama-sama 0 !");
    return {};
}

void periksaBarisTangan(const QList<BarisJurnal>& baris)
{
    for (const BarisJurnal& b : baris)
        if (const QString pesan = pesanBarisTangan(b); !pesan.isEmpty())
            throw GalatData(pesan);
}

QString pesanAkunLaba(const QSqlDatabase& db, const QString& perkiraan)
{
    // Either mark is enough: the account's own kode2 or its entry under 'rl' in penghubung. An
    // account that carries just one of them is still refused.
    const auto nama = sql::satuNilai(
        db,
        QStringLiteral("SELECT deskripsi FROM coa WHERE perkiraan = ? AND (kode2 = 'd' OR perkiraan IN "
                       "(SELECT perkiraan FROM penghubung WHERE kode = 'rl'))"),
        {perkiraan.trimmed()});
    if (!nama)
        return {};
    return QStringLiteral("Perkiraan %1 %2 menampung laba tahun berjalan, yang dihitung dari semua pendapatan dan "
                          "biaya: perkiraan ini tidak dapat diisi dengan jurnal manual !")
        .arg(perkiraan.trimmed(), nama->toString());
}

void periksaBukanAkunLaba(const QSqlDatabase& db, const QList<BarisJurnal>& baris)
{
    for (const BarisJurnal& b : baris)
        if (const QString pesan = pesanAkunLaba(db, b.perkiraan); !pesan.isEmpty())
            throw GalatData(pesan);
}

QString pesanAkunInduk(const QSqlDatabase& db, const QString& perkiraan)
{
    // Picks its row the same way as cariPerkiraan, so both judge the same account if a number
    // occurs twice. An empty answer does not prove that the account exists.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT perkiraan, deskripsi, tingkat FROM coa WHERE perkiraan = ? ORDER BY rowid LIMIT 1"),
        {perkiraan.trimmed()});
    if (!sql::lanjut(q) || tingkatDetail(q.value(2).toString()))
        return {};
    return pesanPerkiraanInduk(q.value(0).toString(), q.value(1).toString());
}

namespace {

// The lines as the hand journal writes them: each account's name from `coa` at the save (the
// grid's may be another account's when the number was retyped without Enter). A number not in
// the chart keeps its text for the posting's refusal.
QList<BarisJurnal> denganNamaAkun(const QSqlDatabase& db, QList<BarisJurnal> baris)
{
    // The list was taken by value, so the caller's own lines keep their names. The account number
    // stays as typed; trimming serves the lookup only.
    for (BarisJurnal& b : baris)
        if (const auto akun = cariPerkiraan(db, b.perkiraan.trimmed()))
            b.deskripsi = akun->deskripsi;
    return baris;
}

}  // namespace

QString simpanJurnalBaru(Simpanan& simpanan, const QString& nomorDiLayar, const QDate& tanggal, const QString& noRef,
                         const QString& keterangan, const QList<BarisJurnal>& baris, NamaAkun nama)
{
    // These two checks work on the lines alone, so they come ahead of the one that queries the
    // chart.
    periksaBarisTangan(baris);
    periksaSeimbang(baris);
    periksaBukanAkunLaba(simpanan.db(), baris);
    panjang::periksa({{noRef, panjangNoRef}, {keterangan, panjangKeterangan}});
    simpanan.periksaHak({hak::jurnalBaru});
    Jurnal j;
    j.nomor = nomorDiLayar;
    // The number comes from the counter, so the stored one can differ from nomorDiLayar. Callers
    // must go on with the returned number.
    j.penomoran = Jurnal::Penomoran::DariPenghitung;
    j.tanggal = tanggal;
    j.noRef = noRef;
    j.keterangan = keterangan;
    // The balance check has passed, so the credit total would give the same amount to two
    // decimals.
    j.jumlah = totalDebet(baris);
    // These two values decide how the register treats the journal later: "um" puts it on the Umum
    // tab through kodeTab, and "e" lets gerbangJurnal open it for edit and delete.
    j.kode = QStringLiteral("um");
    j.status = QStringLiteral("e");
    j.baris = nama == NamaAkun::DariDaftar ? denganNamaAkun(simpanan.db(), baris) : baris;
    return tulisJurnal(simpanan, j);
}

void simpanIsiUlang(Simpanan& simpanan, const QString& nomor, const QDate& tanggal, const QList<BarisJurnal>& baris)
{
    // Re-entry, edit and delete of a journal are the register's work, and ask its right.
    simpanan.periksaHak({hak::melihatJurnal});
    periksaBarisTangan(baris);
    periksaSeimbang(baris);
    periksaBukanAkunLaba(simpanan.db(), baris);
    // Called for its refusal only; the header itself is not needed here.
    kepalaAda(simpanan.db(), nomor);
    // Re-entry follows a delete of the lines: lines already there were entered by another user
    // (or window) meanwhile, and a second set would count the journal twice.
    if (!barisSimpan(simpanan.db(), nomor).isEmpty())
        throw dokumen::sudahBerubah(QStringLiteral("Jurnal %1 sudah diisi kembali").arg(nomor));
    Pembukuan(simpanan).tulisBaris(nomor, tanggal, denganNamaAkun(simpanan.db(), baris));
}

std::optional<AkunJurnal> cariPerkiraan(const QSqlDatabase& db, const QString& nomor)
{
    // The number is matched as given, so a caller with typed text trims it first, as
    // denganNamaAkun does.
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT perkiraan, deskripsi FROM coa WHERE perkiraan = ? ORDER BY rowid LIMIT 1"), {nomor});
    if (!sql::lanjut(q))
        return std::nullopt;
    return AkunJurnal{q.value(0).toString(), q.value(1).toString()};
}

JurnalEdit muatEdit(const QSqlDatabase& db, const QString& userId, const QString& nomor)
{
    JurnalEdit e;
    e.kepala = kepalaAda(db, nomor);
    e.baris = barisJurnal(db, nomor);

    // Scratch rows of this user only: another user's edit keeps its own.
    dalamTransaksi(db, [&] {
        // The copy has no journal number, so a user has one loaded journal at a time. Loading a
        // second replaces the rows of the first, and saving the first is then refused unless both
        // have the same accounts and amounts. Delete and inserts share one transaction so that no
        // half-filled copy remains.
        sql::jalankan(db, QStringLiteral("DELETE FROM editjurnal WHERE user_id = ?"), {userId});
        for (const BarisJurnal& b : std::as_const(e.baris))
            sql::jalankan(
                db, QStringLiteral("INSERT INTO editjurnal (user_id, perkiraan, debet, kredit) VALUES (?, ?, ?, ?)"),
                {userId, b.perkiraan, -b.debet, -b.kredit});
    });
    return e;
}

void simpanEdit(Simpanan& simpanan, const QString& nomor, const QDate& tanggal, const QString& noRef,
                const QString& keterangan, const QList<BarisJurnal>& baris)
{
    simpanan.periksaHak({hak::melihatJurnal});
    periksaSeimbang(baris);
    const QSqlDatabase& db = simpanan.db();
    kepalaAda(db, nomor);

    // The lines must be those the edit loaded, and the window may not have changed an account.
    const QList<BarisJurnal> dimuat = barisDimuat(db, simpanan.userId());
    const QList<BarisSimpan> simpan = barisSimpan(db, nomor);
    // The first comparison includes amounts and detects a change made since the load. The second
    // looks at accounts only, because the window's amounts are expected to differ. Together they
    // also prove that the three lists have equal length, which the indexing below depends on.
    if (!masihSama(simpan, dimuat) || !masihSama(simpan, baris, false))
        throw jurnalBerubah(nomor);
    // A line changed here follows the rule of a line typed by hand; one left as it was loaded
    // stays, so that an older journal can still be corrected line by line.
    for (qsizetype i = 0; i < baris.size(); ++i)
        if (!angka::sama(baris[i].debet, dimuat[i].debet) || !angka::sama(baris[i].kredit, dimuat[i].kredit)) {
            // The same three rules are asked for each changed line before the first write: the
            // amounts, the profit account, and the heading account.
            if (const QString pesan = pesanBarisTangan(baris[i]); !pesan.isEmpty())
                throw GalatData(pesan);
            periksaBukanAkunLaba(db, {baris[i]});
            if (const QString pesan = pesanAkunInduk(db, baris[i].perkiraan); !pesan.isEmpty())
                throw GalatData(pesan);
        }

    // A missing account fails at its line; the save then takes everything back.
    simpanan.catatJurnal(nomor);
    Pembukuan p(simpanan);
    sql::jalankan(
        db, QStringLiteral("UPDATE hjurnal SET tanggal = ?, no_ref = ?, keterangan = ?, jumlah = ? WHERE nomor = ?"),
        {sql::teksTanggal(tanggal), sql::teksIsi(noRef), sql::teksIsi(keterangan), totalDebet(baris), nomor});
    // Prepared once and run for each line. Lines with unchanged amounts are updated too, since
    // they take the new date and go back to 'Belum'.
    QSqlQuery ubah =
        sql::siapkan(db, QStringLiteral("UPDATE djurnal SET debet = ?, kredit = ?, tanggal = ?, valid = 'Belum' WHERE ID = ?"));
    for (qsizetype i = 0; i < baris.size(); ++i) {
        const BarisJurnal& b = baris[i];
        sql::jalankan(ubah, {b.debet, b.kredit, sql::teksTanggal(tanggal), simpan[i].id});
        // Old and new amounts go together so that the account moves by the change alone: a debit
        // loaded as 100 and saved as 150 moves it by 50. The loaded amounts can stand for the
        // stored ones because masihSama has matched them.
        p.ubahBaris(simpan[i].perkiraan, dimuat[i].debet, dimuat[i].kredit, b.debet, b.kredit);
    }
    // With the copy gone, a second save of a journal that has lines is refused until muatEdit
    // loads it again.
    sql::jalankan(db, QStringLiteral("DELETE FROM editjurnal WHERE user_id = ?"), {simpanan.userId()});
}

QString kodeTab(TabJurnal tab)
{
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a new tab without a code. The return after the switch covers a value outside the enum.
    switch (tab) {
    case TabJurnal::Semua: return {};
    case TabJurnal::Kas: return QStringLiteral("kas");
    case TabJurnal::Pembelian: return QStringLiteral("pb");
    case TabJurnal::Penjualan: return QStringLiteral("pj");
    case TabJurnal::Hutang: return QStringLiteral("ht");
    case TabJurnal::Piutang: return QStringLiteral("pt");
    case TabJurnal::Hpp: return QStringLiteral("hpp");
    case TabJurnal::Umum: return QStringLiteral("um");
    }
    return {};
}

QVector<KepalaJurnal> daftarJurnal(const QSqlDatabase& db, int bulan, int tahun, TabJurnal tab)
{
    const QDate awal(tahun, bulan, 1);
    // A month such as 0 or 13 gives an empty list without a query.
    if (!awal.isValid())
        return {};
    // A range on the stored ISO text, so the date index serves the month.
    const QVariantList periode{sql::teksTanggal(awal), sql::teksTanggal(awal.addMonths(1))};
    const QString dalamBulan = QStringLiteral("WHERE tanggal >= ? AND tanggal < ? ");
    // The tab's code is bound last because its placeholder follows the two dates.
    QSqlQuery q = tab == TabJurnal::Semua
                      ? sql::jalankan(db, kolomKepala + dalamBulan + QStringLiteral("ORDER BY nomor"), periode)
                      : sql::jalankan(db, kolomKepala + dalamBulan + QStringLiteral("AND kode = ? ORDER BY rowid"),
                                      periode + QVariantList{kodeTab(tab)});
    return bacaKepalaSemua(q);
}

QVector<KepalaJurnal> cariJurnal(const QSqlDatabase& db, const QString& teks)
{
    // instr looks for the literal text, so a percent sign or underscore typed by the user is an
    // ordinary character, which it would not be with LIKE.
    QSqlQuery q = sql::jalankan(db,
                                kolomKepala + QStringLiteral("WHERE instr(upper(nomor), upper(?)) > 0 "
                                                             "OR instr(upper(keterangan), upper(?)) > 0 "
                                                             "ORDER BY tanggal, nomor"),
                                {teks, teks});
    return bacaKepalaSemua(q);
}

std::optional<KepalaJurnal> bacaKepala(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(db, kolomKepala + QStringLiteral("WHERE nomor = ? ORDER BY rowid LIMIT 1"), {nomor});
    if (!sql::lanjut(q))
        return std::nullopt;
    return kepalaDari(q);
}

QList<BarisJurnal> barisJurnal(const QSqlDatabase& db, const QString& nomor)
{
    // Same order as barisSimpan, so lines read here can later be handed to hapusBarisJurnal and
    // compared position by position.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT perkiraan, deskripsi, debet, kredit, valid FROM djurnal WHERE nomor = ? ORDER BY ID"),
        {nomor});
    QList<BarisJurnal> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                      q.value(4).toString()});
    return hasil;
}

Gerbang gerbangJurnal(double debet, double kredit, const QString& status)
{
    Gerbang g;
    // Imbalance is judged before status, so an unbalanced journal can be deleted whatever wrote
    // it, but not edited. Debit 100 and credit 90 give a selisih of -10 with hapus set and edit
    // left false.
    if (!angka::sama(debet, kredit)) {
        g.hapus = true;
        g.tidakSeimbang = true;
        g.selisih = kredit - debet;
        return g;
    }
    // For a balanced journal the status decides both commands together, without regard to letter
    // case.
    const bool olehTangan = status.compare(QLatin1String("e"), Qt::CaseInsensitive) == 0 ||
                            status.compare(QLatin1String("ko"), Qt::CaseInsensitive) == 0;
    g.edit = olehTangan;
    g.hapus = olehTangan;
    return g;
}

KepalaJurnal hapusBarisJurnal(Simpanan& simpanan, const QString& nomor, const QList<BarisJurnal>& dilihat)
{
    simpanan.periksaHak({hak::melihatJurnal});
    const QSqlDatabase& db = simpanan.db();
    const KepalaJurnal kepala = kepalaAda(db, nomor);
    const QList<BarisSimpan> baris = barisSimpan(db, nomor);
    // The amounts are compared as well, so the user deletes exactly what the register showed.
    if (!masihSama(baris, dilihat))
        throw jurnalBerubah(nomor);
    QStringList akun;
    for (const BarisSimpan& b : baris)
        akun << b.perkiraan;

    Pembukuan p(simpanan);
    // All accounts are checked before the first reversal, so that the refusal can name the journal
    // along with the reason. Left to the loop below, a bad account would surface only after
    // earlier lines were reversed.
    try {
        p.periksa(akun);
    } catch (const GalatData& g) {
        throw GalatData(QStringLiteral("Jurnal %1 tidak dihapus.\n%2").arg(nomor, g.pesan()));
    }
    simpanan.catatJurnal(nomor);
    // The reversal works from the lines read above, the same ones that were compared with dilihat.
    for (const BarisSimpan& b : baris)
        p.balikBaris(b.perkiraan, b.debet, b.kredit);
    // Removes by journal number, not by line ID, so it relies on the reversed list holding every
    // line of that number.
    sql::jalankan(db, QStringLiteral("DELETE FROM djurnal WHERE nomor = ?"), {nomor});
    return kepala;
}

std::optional<SlipJurnal> slipJurnal(const QSqlDatabase& db, const QString& nomor)
{
    const auto kepala = bacaKepala(db, nomor);
    if (!kepala)
        return std::nullopt;
    SlipJurnal s;
    s.kepala = *kepala;
    s.baris = barisJurnal(db, nomor);
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nama, alamat FROM perusahaan ORDER BY rowid LIMIT 1"));
    // Without a company row both texts stay empty and the slip is still returned.
    if (sql::lanjut(q)) {
        s.namaPerusahaan = q.value(0).toString();
        s.alamatPerusahaan = q.value(1).toString();
    }
    return s;
}

}  // namespace selvantar::ledger
