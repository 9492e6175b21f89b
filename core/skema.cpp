#include "core/skema.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDebug>

#include "core/galat.h"
#include "core/jam.h"
#include "core/sandi.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::skema {
namespace {

QString bacaResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatDatabase(QStringLiteral("Skema %1 tidak dapat dibaca").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList isiFolder(const QString& folder)
{
    QStringList hasil;
    const QStringList nama = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& n : nama)
        hasil << folder + QLatin1Char('/') + n;
    return hasil;
}

// Splits SQL text at `pemisah` where it stands outside quotes and parentheses, dropping "--"
// comments and empty pieces: a script into its statements at ";", the inside of a CREATE TABLE
// into its column definitions at ",". One splitter for both, so a quoted default holding a comma
// or a bracket never cuts a column definition in two.
QStringList pisahDiLuar(QStringView teks, QChar pemisah)
{
    QStringList hasil;
    QString kini;
    QChar kutip;
    int dalam = 0;
    const auto tutupPotongan = [&] {
        if (!kini.trimmed().isEmpty())
            hasil << kini.trimmed();
        kini.clear();
    };
    for (qsizetype i = 0; i < teks.size(); ++i) {
        const QChar c = teks[i];
        if (kutip.isNull() && c == QLatin1Char('-') && i + 1 < teks.size() && teks[i + 1] == QLatin1Char('-')) {
            while (i < teks.size() && teks[i] != QLatin1Char('\n'))
                ++i;
            kini += QLatin1Char('\n');
            continue;
        }
        if (kutip.isNull() && (c == QLatin1Char('\'') || c == QLatin1Char('"')))
            kutip = c;
        else if (c == kutip)
            kutip = QChar();
        else if (kutip.isNull() && c == QLatin1Char('('))
            ++dalam;
        else if (kutip.isNull() && c == QLatin1Char(')'))
            --dalam;
        if (kutip.isNull() && dalam == 0 && c == pemisah)
            tutupPotongan();
        else
            kini += c;
    }
    tutupPotongan();
    return hasil;
}

}  // namespace

QStringList pecahPerintah(const QString& skrip)
{
    static const QRegularExpression reTrigger(QStringLiteral(R"(^CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?TRIGGER\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList hasil;
    bool dalamTrigger = false;
    for (const QString& potongan : pisahDiLuar(skrip, QLatin1Char(';'))) {
        if (dalamTrigger) {
            hasil.last() += QStringLiteral(";\n") + potongan;
            dalamTrigger = potongan.compare(QLatin1String("END"), Qt::CaseInsensitive) != 0;
            continue;
        }
        hasil << potongan;
        dalamTrigger = reTrigger.match(potongan).hasMatch();
    }
    return hasil;
}

namespace {

// The column definitions of a CREATE TABLE statement.
QStringList definisiKolom(const QString& perintah)
{
    const qsizetype buka = perintah.indexOf(QLatin1Char('('));
    const qsizetype tutup = perintah.lastIndexOf(QLatin1Char(')'));
    if (buka < 0 || tutup < buka)
        return {};
    return pisahDiLuar(QStringView(perintah).mid(buka + 1, tutup - buka - 1), QLatin1Char(','));
}

QString namaKolom(const QString& definisi)
{
    static const QRegularExpression re(QStringLiteral(R"(^["`\[]?([A-Za-z_][A-Za-z0-9_]*))"));
    return re.match(definisi).captured(1);
}

bool bukanKolom(const QString& definisi)
{
    static const QRegularExpression re(QStringLiteral(R"(^(PRIMARY|UNIQUE|CHECK|FOREIGN|CONSTRAINT)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(definisi).hasMatch();
}

QSet<QString> kolomAda(const QSqlDatabase& db, const QString& tabel)
{
    QSet<QString> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabel});
    while (sql::lanjut(q))
        hasil.insert(q.value(0).toString().toLower());
    return hasil;
}

void terapkanTabel(const QSqlDatabase& db, const QString& perintah, const QString& tabel)
{
    if (!sql::adaTabel(db, tabel)) {
        sql::jalankan(db, perintah);
        return;
    }
    const QSet<QString> ada = kolomAda(db, tabel);
    for (const QString& def : definisiKolom(perintah)) {
        if (bukanKolom(def) || ada.contains(namaKolom(def).toLower()))
            continue;
        // The table name comes from the compiled-in schema, never from input.
        sql::jalankan(db, QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(tabel, def));
    }
}

// Up to three values the rows repeat in the columns of a unique index, with how often each
// appears ("GL0325010001 (2 kali)").
QStringList contohGanda(const QSqlDatabase& db, const QString& tabel, const QString& kolom)
{
    QStringList hasil;
    // The names come from the compiled-in schema, never from input.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT %1, COUNT(*) FROM \"%2\" GROUP BY %1 "
                                                   "HAVING COUNT(*) > 1 ORDER BY 1 LIMIT 3")
                                        .arg(kolom, tabel));
    while (sql::lanjut(q)) {
        QStringList nilai;
        for (int i = 0; i < q.record().count() - 1; ++i)
            nilai << q.value(i).toString();
        hasil << QStringLiteral("%1 (%2 kali)").arg(nilai.join(QStringLiteral(" / ")), q.value(q.record().count() - 1).toString());
    }
    return hasil;
}

// What the user calls the rows of a table a unique index keeps apart, for the report of repeats;
// a table not listed is named as it is.
QString namaDataGanda(const QString& tabel)
{
    static const QHash<QString, QString> nama = {
        {QStringLiteral("hjurnal"), QStringLiteral("Nomor jurnal")},
        {QStringLiteral("hkasbank"), QStringLiteral("Nomor transaksi kas")},
        {QStringLiteral("hbank"), QStringLiteral("Nomor transaksi bank")},
        {QStringLiteral("bg"), QStringLiteral("Nomor giro")},
        {QStringLiteral("bank"), QStringLiteral("Kode bank")},
        {QStringLiteral("horjual"), QStringLiteral("Nomor order penjualan")},
        {QStringLiteral("hpenjualan"), QStringLiteral("Nomor faktur penjualan")},
        {QStringLiteral("hrjual"), QStringLiteral("Nomor retur penjualan")},
        {QStringLiteral("horbeli"), QStringLiteral("Nomor order pembelian")},
        {QStringLiteral("hpembelian"), QStringLiteral("Nomor faktur pembelian")},
        {QStringLiteral("hrbeli"), QStringLiteral("Nomor retur pembelian")},
        {QStringLiteral("hutang"), QStringLiteral("Nomor hutang")},
        {QStringLiteral("bhutang"), QStringLiteral("Nomor pembayaran hutang")},
        {QStringLiteral("piutang"), QStringLiteral("Nomor piutang")},
        {QStringLiteral("bpiutang"), QStringLiteral("Nomor pelunasan piutang")},
        {QStringLiteral("coa"), QStringLiteral("Nomor perkiraan")},
        {QStringLiteral("barang"), QStringLiteral("Kode barang")},
        {QStringLiteral("pemasok"), QStringLiteral("Kode pemasok")},
        {QStringLiteral("pelanggan"), QStringLiteral("Kode pelanggan")},
        {QStringLiteral("salesman"), QStringLiteral("Kode salesman")},
        {QStringLiteral("job"), QStringLiteral("Kode job")},
        {QStringLiteral("jobcosting"), QStringLiteral("Nomor biaya job")},
        {QStringLiteral("hmutasi"), QStringLiteral("Nomor mutasi barang")},
        {QStringLiteral("user1"), QStringLiteral("User ID")},
        {QStringLiteral("hstock"), QStringLiteral("Nomor penyesuaian stok")},
        {QStringLiteral("hcosting"), QStringLiteral("Nomor costing")},
        {QStringLiteral("hproduksi"), QStringLiteral("Nomor produksi")},
    };
    return nama.value(tabel.toLower(), QStringLiteral("Data tabel %1").arg(tabel));
}

// A unique index an older file's rows already break is left out, rows and all, and reported in
// shop words: the file still opens, and the saves refuse to add another repeat of their own.
void terapkanIndeksUnik(const QSqlDatabase& db, const QString& perintah, const QRegularExpressionMatch& m,
                        QStringList& catatan)
{
    QSqlQuery q(db);
    if (q.exec(perintah))
        return;
    const QString nama = m.captured(1);
    const QString tabel = m.captured(2);
    const QString kolom = m.captured(3).simplified();
    const QStringList ganda = contohGanda(db, tabel, kolom);
    if (ganda.isEmpty())
        sql::gagal(q);
    catatan << QStringLiteral("%1 yang dipakai lebih dari sekali: %2").arg(namaDataGanda(tabel), ganda.join(QStringLiteral(", ")));
    qWarning().noquote() << catatan.constLast() << QStringLiteral("(indeks %1 tidak dibuat)").arg(nama);
}

// A rule trigger of the schema: its name and its text from the name on, which is how the engine
// keeps it (after "CREATE TRIGGER ", whatever came between).
const QRegularExpression& reTriggerAturan()
{
    static const QRegularExpression re(
        QStringLiteral(R"(^CREATE\s+TRIGGER\s+(?:IF\s+NOT\s+EXISTS\s+)?((\w+)[\s\S]*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// A trigger of the schema replaces the one of that name the file holds: "IF NOT EXISTS" alone
// would keep an older body (or one changed by hand), and the file would be stamped current with
// a rule that is not the program's.
void terapkanTrigger(const QSqlDatabase& db, const QString& perintah, const QString& nama)
{
    // The name comes from the compiled-in schema, never from input.
    sql::jalankan(db, QStringLiteral("DROP TRIGGER IF EXISTS \"%1\"").arg(nama));
    sql::jalankan(db, perintah);
}

void terapkanBerkas(const QSqlDatabase& db, const QString& path, QStringList& catatan)
{
    static const QRegularExpression reTabel(
        QStringLiteral(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?["`\[]?([A-Za-z_][A-Za-z0-9_]*))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reIndeksUnik(
        QStringLiteral(R"(^CREATE\s+UNIQUE\s+INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+)\s+ON\s+(\w+)\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& perintah : pecahPerintah(bacaResource(path))) {
        if (const auto m = reTabel.match(perintah); m.hasMatch())
            terapkanTabel(db, perintah, m.captured(1));
        else if (const auto u = reIndeksUnik.match(perintah); u.hasMatch())
            terapkanIndeksUnik(db, perintah, u, catatan);
        else if (const auto t = reTriggerAturan().match(perintah); t.hasMatch())
            terapkanTrigger(db, perintah, t.captured(2));
        else
            sql::jalankan(db, perintah);
    }
}

QString nilaiIdentitas(const QSqlDatabase& db, const QString& kunci)
{
    if (!sql::adaTabel(db, QStringLiteral("identitas_database")))
        return {};
    return sql::satuNilai(db, QStringLiteral("SELECT nilai FROM identitas_database WHERE kunci = ?"), {kunci})
        .value_or(QVariant())
        .toString();
}

void tulisIdentitas(const QSqlDatabase& db, const QString& kunci, const QString& nilai)
{
    sql::jalankan(db, QStringLiteral("INSERT OR REPLACE INTO identitas_database (kunci, nilai) VALUES (?, ?)"),
                  {kunci, nilai});
}

}  // namespace

void jalankanSkrip(const QSqlDatabase& db, const QString& skrip)
{
    for (const QString& perintah : pecahPerintah(skrip))
        sql::jalankan(db, perintah);
}

QStringList berkas() { return isiFolder(QStringLiteral(":/skema")); }

const QSet<QString>& teksAturan()
{
    static const QSet<QString> teks = [] {
        static const QRegularExpression re(QStringLiteral(R"(RAISE\s*\(\s*ABORT\s*,\s*'([^']*)'\s*\))"),
                                           QRegularExpression::CaseInsensitiveOption);
        QSet<QString> hasil;
        for (const QString& path : berkas()) {
            auto cocok = re.globalMatch(bacaResource(path));
            while (cocok.hasNext())
                hasil.insert(cocok.next().captured(1));
        }
        return hasil;
    }();
    return teks;
}

int versiProgram() { return static_cast<int>(isiFolder(QStringLiteral(":/migrasi")).size()); }

namespace {

// The names of the migrations the file has recorded.
QSet<QString> migrasiTerpasang(const QSqlDatabase& db)
{
    QSet<QString> hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nama FROM migrasi_terpasang"));
    while (sql::lanjut(q))
        hasil.insert(q.value(0).toString());
    return hasil;
}

}  // namespace

void jalankanMigrasi(const QSqlDatabase& db, const QList<Migrasi>& migrasi)
{
    QSet<QString> terpasang = migrasiTerpasang(db);
    for (const Migrasi& m : migrasi) {
        if (terpasang.contains(m.nama))
            continue;
        jalankanSkrip(db, m.skrip);
        sql::jalankan(db, QStringLiteral("INSERT INTO migrasi_terpasang (nama, dipasang) VALUES (?, ?)"),
                      {m.nama, jam::sekarang().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
        terpasang.insert(m.nama);
    }
    // PRAGMA takes no bound parameters; the value is our own count. A program that still counts
    // by position then finds nothing of its own left to run.
    sql::jalankan(db, QStringLiteral("PRAGMA user_version = %1")
                          .arg(sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM migrasi_terpasang"))->toInt()));
}

int versi(const QSqlDatabase& db)
{
    return sql::satuNilai(db, QStringLiteral("PRAGMA user_version")).value_or(0).toInt();
}

QList<Migrasi> migrasiProgram()
{
    QList<Migrasi> hasil;
    for (const QString& path : isiFolder(QStringLiteral(":/migrasi")))
        hasil.push_back({QFileInfo(path).fileName(), bacaResource(path)});
    return hasil;
}

namespace {

// The scripts shipped while a file counted its migrations in `user_version` alone, in the order
// it counted them: a file at n had run the first n. Fixed for good; later scripts are only ever
// recorded by name.
const QStringList kMigrasiBerhitung{
    QStringLiteral("20261214-laporan.sql"),           QStringLiteral("20261216-judul-total-pos.sql"),
    QStringLiteral("20261216-konversi-baris-beli.sql"), QStringLiteral("20261216-konversi-baris-jual.sql"),
    QStringLiteral("20261216-nomor-baris-beli.sql"),    QStringLiteral("20261216-nomor-baris-jual.sql"),
};

// A file that has recorded no migration by name takes the record of what its `user_version`
// counted.
void catatMigrasiBerhitung(const QSqlDatabase& db)
{
    if (sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM migrasi_terpasang"))->toInt() > 0)
        return;
    const int dihitung = std::min<int>(versi(db), int(kMigrasiBerhitung.size()));
    for (int i = 0; i < dihitung; ++i)
        sql::jalankan(db, QStringLiteral("INSERT INTO migrasi_terpasang (nama) VALUES (?)"), {kMigrasiBerhitung[i]});
}

// Every migration of this program is recorded in the file.
bool migrasiLengkap(const QSqlDatabase& db)
{
    if (!sql::adaTabel(db, QStringLiteral("migrasi_terpasang")))
        return false;
    const QSet<QString> terpasang = migrasiTerpasang(db);
    const QList<Migrasi> program = migrasiProgram();
    return std::all_of(program.begin(), program.end(), [&](const Migrasi& m) { return terpasang.contains(m.nama); });
}

// The dated documents a report read in stretches of days keys on: each change of one marks its
// table and day in `tanggal_berubah`. A table dated by its own columns names them; lines dated by
// their header name the header and the key that joins them. Lines saved before their header are
// marked by the header's own insert. `dibaca`, where given, are the only columns whose change
// marks a day: the others are the program's own working values that no report prints (a journal
// line's stored running balance, rewritten by the full recompute, and its recap mark), and
// marking each of the million lines such a job rewrites would cost more than the job.
struct TabelBertanggal {
    const char* tabel;
    QList<const char*> kolom;
    const char* kepala = nullptr;
    const char* kunci = nullptr;
    QList<const char*> dibaca = {};
};

const QList<TabelBertanggal>& tabelBertanggal()
{
    static const QList<TabelBertanggal> daftar = {
        {"hjurnal", {"tanggal"}},
        {"djurnal", {"tanggal"}, nullptr, nullptr, {"ID", "nomor", "tanggal", "perkiraan", "deskripsi", "debet", "kredit"}},
        {"keluar_masuk2", {"tanggal"}},
        {"hkasbank", {"tanggal"}},
        {"hbank", {"tanggal"}},
        {"dkasbank", {"tanggal"}},
        {"bg", {"tgl_terima", "tgl_cair"}},
        {"piutang", {"tanggal"}},
        {"dtrpiutang", {"tanggal"}},
        {"hutang", {"tanggal"}},
        {"dtrhutang", {"tanggal"}},
        {"bpiutang", {"tanggal"}},
        {"bhutang", {"tanggal"}},
        {"dbpiutang", {}, "bpiutang", "nomor"},
        {"dbhutang", {}, "bhutang", "nomor"},
        {"hpenjualan", {"tanggal"}},
        {"hrjual", {"tanggal"}},
        {"horjual", {"tanggal"}},
        {"dpenjualan", {}, "hpenjualan", "nomor"},
        {"drjual", {}, "hrjual", "nomor"},
        {"dorjual", {}, "horjual", "no_so"},
        {"hpembelian", {"tanggal"}},
        {"hrbeli", {"tanggal"}},
        {"horbeli", {"tanggal"}},
        {"dpembelian", {}, "hpembelian", "nomor"},
        {"drbeli", {}, "hrbeli", "nomor"},
        {"dorbeli", {}, "horbeli", "no_po"},
    };
    return daftar;
}

// A trigger that marks a table's days: its name, the tables it needs and its statement.
struct TriggerTanda {
    QString nama;
    QStringList tabel;
    QString perintah;
};

const QList<TriggerTanda>& triggerTandaTanggal()
{
    static const QList<TriggerTanda> daftar = [] {
        // One day of `baris` (NEW or OLD) marked; the day is the date's first ten characters. Two
        // plain statements rather than an upsert, so that a program on an older engine (the
        // cashier's) still reads the file's schema: the count raised, and the day's row added
        // only where there was none to raise (`changes()` in a trigger's statement counts the
        // statement before it), so that a day marked before, as most are, costs one statement.
        const auto tandai = [](const TabelBertanggal& t, const QString& baris) {
            const auto satuHari = [&t](const QString& hari) {
                return QStringLiteral("    UPDATE tanggal_berubah SET kali = kali + 1 WHERE tabel = '%1' AND tanggal = %2;\n"
                                      "    INSERT OR IGNORE INTO tanggal_berubah (tabel, tanggal, kali) SELECT '%1', d, 1 "
                                      "FROM (SELECT %2 AS d) WHERE changes() = 0 AND d IS NOT NULL;\n")
                    .arg(QLatin1String(t.tabel), hari);
            };
            if (t.kepala)
                return satuHari(QStringLiteral("(SELECT substr(COALESCE(h.tanggal, ''), 1, 10) FROM %1 h WHERE h.%2 = %3.%2 "
                                               "ORDER BY h.rowid LIMIT 1)")
                                    .arg(QLatin1String(t.kepala), QLatin1String(t.kunci), baris));
            QString hasil;
            for (const char* kolom : t.kolom)
                hasil += satuHari(QStringLiteral("substr(COALESCE(%1.%2, ''), 1, 10)").arg(baris, QLatin1String(kolom)));
            return hasil;
        };
        // A row marks its day when added, removed or changed (NEW's day); a change that moves it
        // to another day (or, for lines, to another header) marks the day it leaves too, so an
        // edit that keeps the date runs half the statements.
        const auto kolomDaftar = [](const QList<const char*>& kolom, const QString& pola, const char* antara) {
            QStringList hasil;
            for (const char* k : kolom)
                hasil << pola.arg(QLatin1String(k));
            return hasil.join(QLatin1String(antara));
        };
        QList<TriggerTanda> hasil;
        for (const TabelBertanggal& t : tabelBertanggal()) {
            QStringList perlu{QLatin1String(t.tabel)};
            if (t.kepala)
                perlu << QLatin1String(t.kepala);
            const QList<const char*> kolomHari = t.kepala ? QList<const char*>{t.kunci} : t.kolom;
            const QString ubah = t.dibaca.isEmpty() ? QStringLiteral("UPDATE")
                                                    : QStringLiteral("UPDATE OF ") + kolomDaftar(t.dibaca, QStringLiteral("%1"), ", ");
            const struct {
                const char* nama;
                QString peristiwa;
                QString baris;
                QString syarat;
            } aksi[] = {
                {"tambah", QStringLiteral("INSERT"), QStringLiteral("NEW"), {}},
                {"hapus", QStringLiteral("DELETE"), QStringLiteral("OLD"), {}},
                {"ubah", ubah, QStringLiteral("NEW"), {}},
                {"pindah", QStringLiteral("UPDATE OF ") + kolomDaftar(kolomHari, QStringLiteral("%1"), ", "),
                 QStringLiteral("OLD"),
                 QStringLiteral(" WHEN ") + kolomDaftar(kolomHari, QStringLiteral("OLD.%1 IS NOT NEW.%1"), " OR ")},
            };
            for (const auto& a : aksi) {
                const QString nama = QStringLiteral("tandai_tanggal_%1_%2").arg(QLatin1String(t.tabel), QLatin1String(a.nama));
                hasil.append({nama, perlu,
                              QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 ON %3%4\nBEGIN\n%5END")
                                  .arg(nama, a.peristiwa, QLatin1String(t.tabel), a.syarat, tandai(t, a.baris))});
            }
        }
        return hasil;
    }();
    return daftar;
}

// The day-marking triggers whose tables this file has (a program or test linking fewer folders
// has fewer tables).
QList<TriggerTanda> triggerTandaBerlaku(const QSqlDatabase& db)
{
    QList<TriggerTanda> hasil;
    for (const TriggerTanda& t : triggerTandaTanggal())
        if (sql::adaTabel(db, QStringLiteral("tanggal_berubah")) &&
            std::all_of(t.tabel.begin(), t.tabel.end(), [&](const QString& tabel) { return sql::adaTabel(db, tabel); }))
            hasil << t;
    return hasil;
}

// A fingerprint of every schema file and migration compiled into this program: a file last
// brought up with the same one needs nothing from `terapkan`.
const QString& sidikSkema()
{
    static const QString sidik = [] {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QString& path : berkas() + isiFolder(QStringLiteral(":/migrasi"))) {
            h.addData(path.toUtf8());
            h.addData(bacaResource(path).toUtf8());
        }
        for (const TriggerTanda& t : triggerTandaTanggal())
            h.addData(t.perintah.toUtf8());
        return QString::fromLatin1(h.result().toHex());
    }();
    return sidik;
}

// Names of the unique indexes the schema files make. One an older file's repeats kept out is
// looked for again at every opening, so its note keeps being shown until the rows are mended.
const QStringList& indeksUnik()
{
    static const QStringList nama = [] {
        static const QRegularExpression re(
            QStringLiteral(R"(CREATE\s+UNIQUE\s+INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+))"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList hasil;
        for (const QString& path : berkas()) {
            auto cocok = re.globalMatch(bacaResource(path));
            while (cocok.hasNext())
                hasil << cocok.next().captured(1);
        }
        return hasil;
    }();
    return nama;
}

// The schema's rule triggers by name in lower case: their text from the name on, its spaces
// made single.
const QHash<QString, QString>& triggerAturan()
{
    static const QHash<QString, QString> teks = [] {
        QHash<QString, QString> hasil;
        for (const QString& path : berkas())
            for (const QString& perintah : pecahPerintah(bacaResource(path)))
                if (const auto m = reTriggerAturan().match(perintah); m.hasMatch())
                    hasil.insert(m.captured(2).toLower(), m.captured(1).simplified());
        return hasil;
    }();
    return teks;
}

// A trigger's text as the engine keeps it, from its name on with its spaces made single: how two
// triggers are compared.
QString teksTrigger(const QString& perintah) { return reTriggerAturan().match(perintah).captured(1).simplified(); }

// Every trigger this program makes, rule triggers and day-marking ones, by name in lower case:
// its text as `teksTrigger` gives it.
const QHash<QString, QString>& triggerProgram()
{
    static const QHash<QString, QString> teks = [] {
        QHash<QString, QString> hasil = triggerAturan();
        for (const TriggerTanda& t : triggerTandaTanggal())
            hasil.insert(t.nama.toLower(), teksTrigger(t.perintah));
        return hasil;
    }();
    return teks;
}

// The triggers the file holds, by name in lower case: their text as `teksTrigger` gives it.
QHash<QString, QString> triggerFile(const QSqlDatabase& db)
{
    QHash<QString, QString> ada;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT lower(name), sql FROM sqlite_master WHERE type = 'trigger'"));
    while (sql::lanjut(q))
        ada.insert(q.value(0).toString(), teksTrigger(q.value(1).toString()));
    return ada;
}

// The triggers of the file that carry a name of this program's with another text: an earlier
// version's rule, or one changed by hand.
QStringList triggerBerubah(const QSqlDatabase& db)
{
    QStringList hasil;
    const QHash<QString, QString> ada = triggerFile(db);
    for (auto t = ada.constKeyValueBegin(); t != ada.constKeyValueEnd(); ++t)
        if (triggerProgram().contains(t->first) && triggerProgram().value(t->first) != t->second)
            hasil << t->first;
    return hasil;
}

// Every rule trigger of the schema is in the file with the schema's body, and no trigger of the
// program's names holds another: one dropped or changed by another program is put back by
// `terapkan`.
bool triggerSesuai(const QSqlDatabase& db)
{
    const QHash<QString, QString> ada = triggerFile(db);
    const QHash<QString, QString>& skema = triggerAturan();
    const QList<TriggerTanda> tanda = triggerTandaBerlaku(db);
    return std::all_of(skema.keyValueBegin(), skema.keyValueEnd(),
                       [&](const auto& t) { return ada.value(t.first) == t.second; }) &&
           std::all_of(tanda.begin(), tanda.end(),
                       [&](const TriggerTanda& t) { return ada.value(t.nama.toLower()) == teksTrigger(t.perintah); }) &&
           triggerBerubah(db).isEmpty();
}

// The pieces of a CREATE TABLE statement, as they are compared: each column definition and table
// constraint, and last what follows the closing parenthesis (WITHOUT ROWID), each with its spaces
// made single and in lower case. Each piece comes with its text as written, for naming it.
QList<std::pair<QString, QString>> bagianTabel(const QString& perintah)
{
    static const QRegularExpression spasi(QStringLiteral(R"(\s*([(),])\s*)"));
    const auto rapikan = [](const QString& teks) {
        return std::pair<QString, QString>(teks.simplified().toLower().replace(spasi, QStringLiteral("\\1")),
                                           teks.simplified());
    };
    QList<std::pair<QString, QString>> hasil;
    for (const QString& d : definisiKolom(perintah))
        hasil << rapikan(d);
    const QString ekor = perintah.mid(perintah.lastIndexOf(QLatin1Char(')')) + 1);
    hasil << rapikan(ekor);
    hasil.last().first.prepend(QLatin1Char(')'));
    return hasil;
}

// The tables, indexes and triggers an opened file may hold: what every folder's schema and this
// program's code make, and what earlier versions made (each folder's lama.sql), whichever folders
// this program links. Triggers of earlier versions only with the text they made; tables only with
// columns and constraints the schema or an earlier version wrote, by table name in lower case.
struct ObjekDikenal {
    QSet<QString> tabel;
    QHash<QString, QSet<QString>> bagianTabel;
    QSet<QString> indeks;
    QSet<QString> trigger;
    QHash<QString, QString> triggerLama;
};

const ObjekDikenal& objekDikenal()
{
    static const ObjekDikenal dikenal = [] {
        static const QRegularExpression re(
            QStringLiteral(R"(^CREATE\s+(?:UNIQUE\s+)?(TABLE|INDEX)\s+(?:IF\s+NOT\s+EXISTS\s+)?["`\[]?(\w+))"),
            QRegularExpression::CaseInsensitiveOption);
        ObjekDikenal hasil;
        for (QDirIterator it(QStringLiteral(":/skema-semua"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            const bool lama = QFileInfo(path).fileName() == QLatin1String("lama.sql");
            for (const QString& p : pecahPerintah(bacaResource(path))) {
                if (const auto m = re.match(p); m.hasMatch() && m.captured(1).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0) {
                    hasil.tabel.insert(m.captured(2).toLower());
                    for (const auto& bagian : bagianTabel(p))
                        hasil.bagianTabel[m.captured(2).toLower()].insert(bagian.first);
                } else if (m.hasMatch())
                    hasil.indeks.insert(m.captured(2).toLower());
                else if (const auto t = reTriggerAturan().match(p); t.hasMatch() && lama)
                    hasil.triggerLama.insert(t.captured(2).toLower(), teksTrigger(p));
                else if (t.hasMatch())
                    hasil.trigger.insert(t.captured(2).toLower());
            }
        }
        for (const TriggerTanda& t : triggerTandaTanggal())
            hasil.trigger.insert(t.nama.toLower());
        return hasil;
    }();
    return dikenal;
}

// The columns and constraints of a table of the program's that neither this program nor an
// earlier version wrote (a CHECK added by hand, a column made UNIQUE ... ON CONFLICT REPLACE), as
// the file writes them. A file may lack some that the program writes: an older one, which
// opening brings up to date.
QStringList bagianAsing(const QString& tabel, const QString& perintah)
{
    const QSet<QString>& dikenal = objekDikenal().bagianTabel.value(tabel.toLower());
    QStringList hasil;
    // Nothing after the closing parenthesis makes a plain table, which refuses no row.
    for (const auto& [banding, tertulis] : bagianTabel(perintah))
        if (!dikenal.contains(banding) && banding != QLatin1String(")"))
            hasil << tertulis;
    return hasil;
}

// Whether an object the file holds is one this program, or an earlier version of it, made; the
// engine's own tables and indexes count as such.
bool objekDikenalProgram(const QString& jenis, const QString& nama, const QVariant& perintah)
{
    const ObjekDikenal& dikenal = objekDikenal();
    const QString kecil = nama.toLower();
    const QString teks = perintah.toString();
    if (jenis == QLatin1String("table"))
        return (dikenal.tabel.contains(kecil) && teks.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive) &&
                bagianAsing(nama, teks).isEmpty()) ||
               QStringList{QStringLiteral("sqlite_sequence"), QStringLiteral("sqlite_stat1"), QStringLiteral("sqlite_stat4")}
                   .contains(kecil);
    if (jenis == QLatin1String("index"))
        return dikenal.indeks.contains(kecil) || (perintah.isNull() && kecil.startsWith(QLatin1String("sqlite_autoindex_")));
    if (jenis == QLatin1String("trigger"))
        return dikenal.trigger.contains(kecil) ||
               (dikenal.triggerLama.contains(kecil) && dikenal.triggerLama.value(kecil) == teksTrigger(teks));
    return false;
}

// The engine's word for a kind of object, in the user's.
QString namaJenis(const QString& jenis)
{
    if (jenis == QLatin1String("table"))
        return QStringLiteral("tabel");
    if (jenis == QLatin1String("index"))
        return QStringLiteral("indeks");
    return jenis;
}

}  // namespace

const QString& sidik() { return sidikSkema(); }

bool terkini(const QSqlDatabase& db)
{
    if (nilaiIdentitas(db, QStringLiteral("skema")) != sidikSkema() || !migrasiLengkap(db))
        return false;
    QSet<QString> ada;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'index'"));
    while (sql::lanjut(q))
        ada.insert(q.value(0).toString());
    return std::all_of(indeksUnik().begin(), indeksUnik().end(),
                       [&](const QString& nama) { return ada.contains(nama.toLower()); }) &&
           triggerSesuai(db);
}

QStringList objekAsing(const QSqlDatabase& db)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"));
    while (sql::lanjut(q)) {
        const QString jenis = q.value(0).toString();
        const QString nama = q.value(1).toString();
        if (objekDikenalProgram(jenis, nama, q.value(2)))
            continue;
        // A table of the program's name with rules of another's: named with what was changed.
        const QStringList diubah = jenis == QLatin1String("table") && objekDikenal().tabel.contains(nama.toLower())
                                       ? bagianAsing(nama, q.value(2).toString())
                                       : QStringList();
        hasil << (diubah.isEmpty() ? QStringLiteral("%1 %2").arg(namaJenis(jenis), nama)
                                   : QStringLiteral("tabel %1 yang diubah (%2)").arg(nama, diubah.join(QStringLiteral("; "))));
    }
    return hasil;
}

QString teksObjekAsing(const QStringList& asing)
{
    constexpr int paling = 10;
    QString daftar = asing.mid(0, paling).join(QStringLiteral(", "));
    if (asing.size() > paling)
        daftar += QStringLiteral(" dan %1 lainnya").arg(asing.size() - paling);
    return QStringLiteral("berisi objek database yang tidak dibuat oleh program ini: %1. Objek seperti itu dapat "
                          "menjalankan perintahnya sendiri atau menolak data ketika data disimpan")
        .arg(daftar);
}

namespace {

// The file names of every migration any folder ships, whichever folders this program links.
const QSet<QString>& migrasiDikenal()
{
    static const QSet<QString> nama = [] {
        QSet<QString> hasil;
        for (QDirIterator it(QStringLiteral(":/migrasi-semua"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            hasil.insert(QFileInfo(it.next()).fileName());
        for (const Migrasi& m : migrasiProgram())
            hasil.insert(m.nama);
        return hasil;
    }();
    return nama;
}

}  // namespace

QStringList migrasiAsing(const QSqlDatabase& db)
{
    QStringList hasil;
    if (!sql::adaTabel(db, QStringLiteral("migrasi_terpasang")))
        return hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT nama FROM migrasi_terpasang ORDER BY nama"));
    while (sql::lanjut(q))
        if (!migrasiDikenal().contains(q.value(0).toString()))
            hasil << q.value(0).toString();
    return hasil;
}

QString teksMigrasiAsing(const QStringList& asing)
{
    return QStringLiteral("ditulis oleh program Selvantar versi yang lebih baru (perubahan database yang tidak dikenal "
                          "versi ini: %1)")
        .arg(asing.join(QStringLiteral(", ")));
}

void putuskan(const QSqlDatabase& db)
{
    for (const QString& path : isiFolder(QStringLiteral(":/putuskan")))
        jalankanSkrip(db, bacaResource(path));
}

void putuskan(const QSqlDatabase& db, const QString& nama)
{
    jalankanSkrip(db, bacaResource(QStringLiteral(":/putuskan/") + nama));
}

void putuskanSaatDibuka(const QSqlDatabase& db)
{
    try {
        dalamTransaksi(db, [&] { putuskan(db); });
    } catch (const FileDipakai&) {
        qWarning().noquote() << "Fakta baris yang masih kosong belum diputuskan: file database sedang dipakai program lain";
    }
}

QList<FaktaBelumPasti> faktaBelumPasti(const QSqlDatabase& db)
{
    QList<FaktaBelumPasti> hasil;
    if (!sql::adaTabel(db, QStringLiteral("fakta_belum_pasti")))
        return hasil;
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT jenis, nomor, fakta, IFNULL(alasan, '') FROM fakta_belum_pasti "
                                                   "ORDER BY jenis, nomor, fakta"));
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return hasil;
}

QString pesanBelumPasti(const QList<FaktaBelumPasti>& daftar)
{
    if (daftar.isEmpty())
        return {};
    constexpr int paling = 20;
    QStringList baris;
    for (const FaktaBelumPasti& f : daftar.mid(0, paling))
        baris << QStringLiteral("- %1 %2 (%3): %4").arg(f.jenis, f.nomor, f.fakta, f.alasan);
    if (daftar.size() > paling)
        baris << QStringLiteral("- dan %1 lainnya").arg(daftar.size() - paling);
    return QStringLiteral("Dokumen berikut ditulis oleh program versi lama, dan isinya sendiri tidak cukup untuk "
                          "menentukan PPN, satuan atau pemasok barisnya:\n") +
           baris.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nProgram tidak menebaknya: retur, e-Faktur dan laporan yang memakai dokumen itu akan "
                          "menyebut nomornya dan tidak membukukannya. Hubungi tim support Selvantar untuk "
                          "melengkapinya. Pesan ini muncul setiap kali database dibuka sampai dokumen itu lengkap.");
}

QStringList terapkan(const QSqlDatabase& db)
{
    QStringList catatan;
    dalamTransaksi(db, [&] {
        catatan.clear();
        // A trigger of the program's names with another text goes before any statement writes a
        // row (the migrations do): it runs none of it. Each is made again below with its own text.
        for (const QString& nama : triggerBerubah(db))
            sql::jalankan(db, QStringLiteral("DROP TRIGGER \"%1\"").arg(nama));
        for (const QString& path : berkas())
            terapkanBerkas(db, path, catatan);
        catatMigrasiBerhitung(db);
        jalankanMigrasi(db, migrasiProgram());
        putuskan(db);
        // After the migrations, so that an older file's upgrade, which rewrites whole tables, does
        // not mark every day of them.
        for (const TriggerTanda& t : triggerTandaBerlaku(db))
            terapkanTrigger(db, t.perintah, t.nama);
        tulisIdentitas(db, QStringLiteral("skema"), sidikSkema());
    });
    return catatan;
}

QString pesanDataGanda(const QStringList& catatan)
{
    return QStringLiteral("Database ini menyimpan nomor atau kode yang sama untuk lebih dari satu data "
                          "(dibuat oleh program versi lama):\n") +
           catatan.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nSemua data tetap tersimpan dan program dapat dipakai seperti biasa; nomor yang "
                          "dibuat sekarang tidak akan mengulang nomor tersebut.\nUntuk merapikannya, hubungi tim "
                          "support Selvantar. Pesan ini muncul setiap kali database dibuka sampai data tersebut "
                          "dirapikan.");
}

void tandaiMilikProgram(const QSqlDatabase& db, const QString& sandiDatabase)
{
    tulisIdentitas(db, QStringLiteral("aplikasi"), QStringLiteral("selvantar"));
    tulisIdentitas(db, QStringLiteral("sandi"), sandi::hashDatabase(sandiDatabase));
}

bool milikProgram(const QSqlDatabase& db, const QString& sandiDatabase)
{
    return nilaiIdentitas(db, QStringLiteral("aplikasi")) == QLatin1String("selvantar") &&
           sandi::cocokDatabase(sandiDatabase, nilaiIdentitas(db, QStringLiteral("sandi")));
}

}  // namespace selvantar::skema
