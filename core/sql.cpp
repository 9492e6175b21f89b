#include "core/sql.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

#include <sqlite3.h>

#include "core/database.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/log_program.h"
#include "core/perintah.h"
#include "core/simpan.h"
#include "core/skema.h"
#include "core/tanda_pemulihan.h"

namespace selvantar::sql {

namespace {

// The engine's primary and extended result codes of a failed statement; 0 when the driver gave none.
int kodeMesin(const QSqlError& galat)
{
    bool ok = false;
    const int kode = galat.nativeErrorCode().toInt(&ok);
    return ok ? kode : 0;
}

}  // namespace

SebabGagal sebabMesin(int kode)
{
    // SQLite's result codes; the extended code keeps the primary one in its low byte.
    switch (kode) {
    case 1032:  // SQLITE_READONLY_DBMOVED: the file was unlinked or replaced under the connection
        return SebabGagal::Dipindah;
    default:
        break;
    }
    switch (kode & 0xff) {
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return SebabGagal::Sibuk;
    case 8:   // SQLITE_READONLY
        return SebabGagal::HanyaBaca;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return SebabGagal::Rusak;
    case 13:  // SQLITE_FULL
        return SebabGagal::DiskPenuh;
    case 14:  // SQLITE_CANTOPEN: the file or its folder is gone or cannot be reached
        return SebabGagal::Dipindah;
    default:
        return SebabGagal::Lain;
    }
}

QString teksSebab(SebabGagal sebab)
{
    switch (sebab) {
    case SebabGagal::TidakAda:
        return QStringLiteral("file database tidak ada");
    case SebabGagal::Sibuk:
        return QStringLiteral("file database sedang dipakai program lain, misalnya rekan yang sedang menyimpan, laporan "
                              "panjang yang sedang dibaca, penyalinan (BackUp) atau pemeriksaan file database");
    case SebabGagal::HanyaBaca:
        return QStringLiteral("file database atau foldernya hanya dapat dibaca (read-only), perubahan tidak dapat ditulis");
    case SebabGagal::Dipindah:
        return QStringLiteral("file database dipindahkan, diganti atau dihapus ketika program berjalan, atau foldernya "
                              "tidak dapat dijangkau (jaringan terputus?)");
    case SebabGagal::DiskPenuh:
        return QStringLiteral("disk tempat file database sudah penuh");
    case SebabGagal::Rusak:
        return QStringLiteral("file database rusak");
    case SebabGagal::BukanMilik:
        return QStringLiteral("bukan database program ini atau password databasenya berbeda");
    case SebabGagal::Lain:
        break;
    }
    return {};
}

bool fileSibuk(const QSqlError& galat) { return sebabMesin(kodeMesin(galat)) == SebabGagal::Sibuk; }

sqlite3* mesin(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString pesanGagal(SebabGagal sebab)
{
    const QString alasan = teksSebab(sebab);
    QString teks = QStringLiteral("Perintah database gagal");
    if (!alasan.isEmpty())
        teks += QStringLiteral(": ") + alasan;
    teks += QStringLiteral(".\n");
    // The start is where the file is checked and its backup offered.
    if (sebab == SebabGagal::Rusak)
        teks += QStringLiteral("Tutup program ini lalu buka lagi: saat dibuka, file database diperiksa dan cadangan "
                               "terakhirnya ditawarkan (\"Pakai Cadangan\").\n");
    return teks + logprogram::rujukan();
}

std::optional<QString> aturanFile(const QSqlError& galat)
{
    // RAISE(ABORT, ...) ends the statement with SQLITE_CONSTRAINT and the trigger's text, which
    // must be one of the rules the schema gives the file.
    constexpr int sqliteConstraint = 19;
    bool ok = false;
    const int kode = galat.nativeErrorCode().toInt(&ok) & 0xff;
    const QString teks = galat.databaseText();
    if (!ok || kode != sqliteConstraint || !skema::teksAturan().contains(teks))
        return std::nullopt;
    return teks;
}

namespace {

// The program's schema declares no CHECK: one that refused a statement is a rule another program
// wrote into the file after it was opened (opening refuses a file holding one). Named, with what
// to do, since no save to that table can succeed.
std::optional<QString> aturanAsing(const QSqlError& galat)
{
    constexpr int sqliteConstraintCheck = 275;
    if (kodeMesin(galat) != sqliteConstraintCheck)
        return std::nullopt;
    return QStringLiteral("Perintah database gagal: file database menolak perubahan ini dengan aturan yang tidak dibuat "
                          "oleh program ini (%1). Data tidak disimpan.\nFile database itu telah diubah oleh program lain: "
                          "pakai cadangan yang baik atau hubungi tim support Selvantar.\n")
               .arg(galat.databaseText()) +
           logprogram::rujukan();
}

}  // namespace

void gagal(const QSqlError& galat) { gagal(galat, QString()); }

void gagal(const QSqlError& galat, const QString& pathFile)
{
    if (const std::optional<QString> aturan = aturanFile(galat))
        throw dokumen::Ditolak(pesanDitolakFile(*aturan));
    // A statement stopped on purpose (a long read past its bound, "Batal") is no fault to log.
    if ((kodeMesin(galat) & 0xff) != SQLITE_INTERRUPT)
        qWarning().noquote() << "Perintah database gagal:" << galat.text() << "(kode" << galat.nativeErrorCode() << ")";
    const SebabGagal sebab = sebabMesin(kodeMesin(galat));
    // Damage met anywhere leads to the start's check and the offer of the backup. Not for the
    // program's own scratch copies (hidden files), which go when their work ends.
    if (sebab == SebabGagal::Rusak && !pathFile.isEmpty() && !QFileInfo(pathFile).fileName().startsWith(QLatin1Char('.')) &&
        QFileInfo(pathFile).isFile())
        database::tandaiRusak(pathFile);
    if (sebab == SebabGagal::Sibuk) {
        // A colleague's restore holds the file: the user waits for it, not for a save.
        if (const std::optional<QString> pemulihan = pathFile.isEmpty() ? std::nullopt : tanda_pemulihan::berjalan(pathFile))
            throw FileDipakai(*pemulihan, pathFile);
        throw FileDipakai();
    }
    if (const std::optional<QString> asing = aturanAsing(galat))
        throw GalatDatabase(*asing);
    throw GalatDatabase(pesanGagal(sebab), sebab);
}

namespace {

// The engine's statement under a query; null once the connection's close finalized it.
sqlite3_stmt* pernyataan(const QSqlQuery& q)
{
    const QVariant v = q.result() ? q.result()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(v.constData());
}

// The statements a connection has run through `jalankan`, `satuNilai` and `jumlahBerubah`, kept
// prepared for the next call of the same text: preparing costs more than running most of them.
// It is a child of the connection's driver, so it goes when the connection is removed, and a
// close of the connection (which finalizes every statement) empties it at its next use. A statement is only kept once it
// has run to its end, so it holds no read lock and no rows, and it is taken out while it runs, so a
// nested call of the same text prepares its own. SQLite prepares a kept statement again by itself
// after a change of the schema.
class Tersimpan : public QObject {
public:
    explicit Tersimpan(QSqlDriver* driver) : QObject(driver) {}

    // The prepared statement for `perintah` (last run with `jumlahNilai` values, unless that is
    // -1), taken out of the store, or nothing; a statement the connection's close has finalized
    // empties the whole store, as a close finalizes every statement at once.
    std::optional<QSqlQuery> ambil(const QString& perintah, qsizetype jumlahNilai)
    {
        const auto it = perintah_.find(perintah);
        if (it == perintah_.end())
            return std::nullopt;
        if (!masihSiap(*it)) {
            perintah_.clear();
            return std::nullopt;
        }
        QSqlQuery q = std::move(*it);
        perintah_.erase(it);
        // A call with another number of values than the last one must not run with stale ones.
        if (jumlahNilai >= 0 && q.boundValues().size() != jumlahNilai)
            return std::nullopt;
        return q;
    }

    // Keeps a statement that has run to its end (SQLite's DONE, or reset by `finish`), which holds
    // no lock and no rows.
    void simpan(const QString& perintah, QSqlQuery& q)
    {
        // Texts built at run time could grow the store without end; a full store starts again.
        if (perintah_.size() >= batas)
            perintah_.clear();
        perintah_.insert(perintah, std::move(q));
    }

    static Tersimpan* dari(const QSqlDatabase& db, bool buat)
    {
        QSqlDriver* driver = db.driver();
        if (!driver)
            return nullptr;
        // By its type, not qobject_cast's: other helpers hang their own objects on the driver too.
        for (QObject* anak : driver->children())
            if (auto* ada = dynamic_cast<Tersimpan*>(anak))
                return ada;
        return buat ? new Tersimpan(driver) : nullptr;
    }

private:
    static constexpr qsizetype batas = 256;

    // False once the connection was closed, which finalizes the statement under the query.
    static bool masihSiap(const QSqlQuery& q) { return pernyataan(q) != nullptr; }

    QHash<QString, QSqlQuery> perintah_;
};

QSqlQuery siapkanAtauAmbil(const QSqlDatabase& db, Tersimpan* tersimpan, const QString& perintah,
                           const QVariantList& nilai)
{
    if (tersimpan) {
        if (std::optional<QSqlQuery> q = tersimpan->ambil(perintah, nilai.size()))
            return std::move(*q);
    }
    return siapkan(db, perintah);
}

// Runs `perintah` through the connection's store: `selesai` gives what the caller gets from the
// executed query and whether the statement may be kept for the next call (not when the caller
// still reads its rows). A statement that failed is not kept.
template <typename F>
auto jalankanTersimpan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai, F selesai)
{
    Tersimpan* tersimpan = db.isOpen() ? Tersimpan::dari(db, true) : nullptr;
    QSqlQuery q = siapkanAtauAmbil(db, tersimpan, perintah, nilai);
    jalankan(q, nilai);
    auto hasil = selesai(q);
    if (tersimpan && hasil.second)
        tersimpan->simpan(perintah, q);
    return std::move(hasil.first);
}

}  // namespace

Perintah::Perintah(const QSqlDatabase& db, const QString& teks) : db_(db), teks_(teks)
{
    Tersimpan* tersimpan = db.isOpen() ? Tersimpan::dari(db, false) : nullptr;
    std::optional<QSqlQuery> ada = tersimpan ? tersimpan->ambil(teks, -1) : std::nullopt;
    q_ = ada ? std::move(*ada) : siapkan(db, teks);
}

Perintah::~Perintah()
{
    if (!utuh_ || !db_.isOpen())
        return;
    q_.finish();
    if (Tersimpan* tersimpan = Tersimpan::dari(db_, true))
        tersimpan->simpan(teks_, q_);
}

QSqlQuery& Perintah::jalankan(const QVariantList& nilai)
{
    utuh_ = false;
    sql::jalankan(q_, nilai);
    utuh_ = true;
    return q_;
}

QSqlQuery jalankan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    // A statement without rows (an INSERT, UPDATE or DELETE) is done once run and is kept, so
    // that the caller may still ask its changed rows or last id (which SQLite keeps per
    // connection, not per statement). A SELECT's rows belong to the caller, who gets that query
    // for their own.
    return jalankanTersimpan(db, perintah, nilai, [](QSqlQuery& q) {
        const bool selesai = !q.isSelect();
        // Reset in the engine only: the query stays active for its changed rows and last id.
        if (selesai)
            sqlite3_reset(pernyataan(q));
        return std::pair<QSqlQuery, bool>(q, selesai);
    });
}

QSqlQuery siapkan(const QSqlDatabase& db, const QString& perintah)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(perintah))
        gagal(q.lastError(), db.databaseName());
    return q;
}

void jalankan(QSqlQuery& q, const QVariantList& nilai)
{
    for (int i = 0; i < nilai.size(); ++i)
        q.bindValue(i, nilai[i]);
    if (!q.exec())
        gagal(q);
}

bool lanjut(QSqlQuery& q)
{
    if (q.next())
        return true;
    // QtSql ends the rows the same way at their end and on a failed step; only the error tells.
    if (q.lastError().isValid())
        gagal(q);
    return false;
}

std::optional<QVariant> satuNilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    return jalankanTersimpan(db, perintah, nilai, [](QSqlQuery& q) {
        std::optional<QVariant> v = lanjut(q) ? std::optional<QVariant>(q.value(0)) : std::nullopt;
        q.finish();
        return std::pair<std::optional<QVariant>, bool>(std::move(v), true);
    });
}

int jumlahBerubah(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
{
    return jalankanTersimpan(db, perintah, nilai, [](QSqlQuery& q) {
        const int n = q.numRowsAffected();
        q.finish();
        return std::pair<int, bool>(n, true);
    });
}

QString teksIsi(const QString& teks) { return teks.isNull() ? QStringLiteral("") : teks; }

QString teksTanggal(const QDate& tanggal) { return tanggal.toString(Qt::ISODate); }

bool adaTabel(const QSqlDatabase& db, const QString& tabel)
{
    // The engine finds the name in the schema it already holds (ASCII letter case ignored, a view
    // not counted), where the statement below reads every row of sqlite_master: the saves ask
    // this for every number they take.
    // Any other answer than found or not found (a busy file) goes to the statement, which throws.
    if (sqlite3* h = mesin(db)) {
        const QByteArray nama = tabel.toUtf8();
        const int hasil = sqlite3_table_column_metadata(h, "main", nama.constData(), nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr);
        if (hasil == SQLITE_OK || hasil == SQLITE_ERROR)
            return hasil == SQLITE_OK;
    }
    return satuNilai(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                     {tabel}).has_value();
}

void gagalMesin(sqlite3* h)
{
    const char* file = h ? sqlite3_db_filename(h, "main") : nullptr;
    gagal(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(h)), QSqlError::StatementError,
                    QString::number(sqlite3_extended_errcode(h))),
          file ? QString::fromUtf8(file) : QString());
}

void gagal(const QSqlQuery& q)
{
    sqlite3_stmt* p = pernyataan(q);
    const char* file = p ? sqlite3_db_filename(sqlite3_db_handle(p), "main") : nullptr;
    gagal(q.lastError(), file ? QString::fromUtf8(file) : QString());
}

Pernyataan::Pernyataan(sqlite3* h, const QString& perintah) : h_(h)
{
    if (!h_)
        throw GalatDatabase(pesanGagal());
    if (sqlite3_prepare_v2(h_, perintah.toUtf8().constData(), -1, &p_, nullptr) != SQLITE_OK)
        gagalMesin(h_);
}

Pernyataan::Pernyataan(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai)
    : Pernyataan(mesin(db), perintah)
{
    for (int i = 0; i < nilai.size(); ++i)
        ikat(i + 1, nilai[i]);
}

Pernyataan::~Pernyataan() { sqlite3_finalize(p_); }

void Pernyataan::ikat(int i, const QVariant& v)
{
    // As QtSql's driver binds them.
    int rc = SQLITE_OK;
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::UnknownType: rc = sqlite3_bind_null(p_, i); break;
    case QMetaType::Double: rc = sqlite3_bind_double(p_, i, v.toDouble()); break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: rc = sqlite3_bind_int64(p_, i, v.toLongLong()); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob(p_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        rc = sqlite3_bind_text(p_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        gagalMesin(h_);
}

bool Pernyataan::langkah()
{
    const int rc = sqlite3_step(p_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        gagalMesin(h_);
    return false;
}

QString Pernyataan::teks(int kolom) const
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(p_, kolom));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(p_, kolom)) : QString();
}

double Pernyataan::angka(int kolom) const { return sqlite3_column_double(p_, kolom); }

QString polaMengandung(const QString& teks)
{
    QString pola = teks;
    pola.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    pola.replace(QLatin1Char('%'), QLatin1String("\\%"));
    pola.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + pola + QLatin1Char('%');
}

}  // namespace selvantar::sql
