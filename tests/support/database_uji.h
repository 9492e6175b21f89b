#pragma once
// A company database for one test: a fresh file in a temporary folder, built from the real
// schema of every linked folder, with the template's seed rows unless asked otherwise.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <ostream>

// Failed expectations print texts as texts, not as the bytes of their characters.
inline void PrintTo(const QString& teks, std::ostream* os) { *os << '"' << teks.toStdString() << '"'; }

namespace selvantar::uji {

class DatabaseUji {
public:
    enum class Isi { Template, Sample, Kosong };
    explicit DatabaseUji(Isi isi = Isi::Template);
    ~DatabaseUji();
    DatabaseUji(const DatabaseUji&) = delete;
    DatabaseUji& operator=(const DatabaseUji&) = delete;

    QSqlDatabase db() const;
    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }
    const QString& namaKoneksi() const { return nama_; }

    // Runs statements separated by ";" (fixture rows).
    void jalankan(const QString& skrip) const;

    // A second, independent connection to the same file (for two users at once).
    QSqlDatabase sambungan(const QString& nama, int busyTimeoutMs = 10000) const;

private:
    QTemporaryDir dir_;
    QString path_;
    QString nama_;
    mutable QStringList sambungan_;
};

// A plain SQLite file of another program at `path`: one table, none of this program's marks.
// False when it could not be made.
bool buatFileAsing(const QString& path);

// The program's own connection (the one windows opened by name work on) on the file at `path`
// while it lives; `terbuka` says whether it opened.
class KoneksiProgram {
public:
    explicit KoneksiProgram(const QString& path);
    ~KoneksiProgram();
    KoneksiProgram(const KoneksiProgram&) = delete;
    KoneksiProgram& operator=(const KoneksiProgram&) = delete;
    bool terbuka() const { return terbuka_; }

private:
    bool terbuka_;
};

// A file's bytes (empty when it cannot be read), and a file written with `isi` (false when it
// could not be).
QByteArray isiFile(const QString& path);
bool tulisFile(const QString& path, const QByteArray& isi);

// Damage the quick check sees, as a bad sector leaves it: `tabel`'s root page is of no kind the
// engine knows, so every read of that table meets SQLITE_CORRUPT. The
// file's change counter moves too, so that a program holding the file reads the page again.
void rusakkanHalaman(const QString& path, const QString& tabel);

// The same damage on a leaf page in the middle of `tabel` (whose root must have children): a read
// in rowid order gets about half the rows before it meets it.
void rusakkanHalamanTengah(const QString& path, const QString& tabel);

// Damage only the full check sees: the customers' table gains a row that its indexes lack (its
// root page taken from a copy that saved one more customer), so a look-up by name answers wrongly.
void barisTanpaIndeks(const QString& path);

// A file's permission bits (0644, say); -1 when it is not there.
int modeFile(const QString& path);

// The process's umask set while it lives, then put back.
class UmaskSementara {
public:
    explicit UmaskSementara(unsigned umask);
    ~UmaskSementara();
    UmaskSementara(const UmaskSementara&) = delete;
    UmaskSementara& operator=(const UmaskSementara&) = delete;

private:
    unsigned lama_;
};

// The first column of every row of a query, as text, in order.
QStringList kolom(const QSqlDatabase& db, const QString& perintah);

// Every row of a query, its columns as text joined by "|", in order.
QStringList baris(const QSqlDatabase& db, const QString& perintah, const QVariantList& nilai = {});

// Writes `skrip` as an older file's rows, written before the file kept its rules: the rule
// triggers ("tolak…") are taken out, the rows written, and the rules put back as opening the file
// puts them. Returns the names of the rules, in name order.
QStringList tulisBerkasLama(const QSqlDatabase& db, const QString& skrip);

// Writes `skrip` as lines an earlier version saved, before each line kept its VAT facts, and
// opens the file as this version does: the lines take them from their documents once (the VAT
// migrations run again over the lines that have none).
void tulisBarisLama(const QSqlDatabase& db, const QString& skrip);

// Runs the *.sql of data/<sub> against the database: each "<nn>-<folder>.sql" whose folder's
// schema is linked into the test.
void isiSeed(const QSqlDatabase& db, const QString& sub);

}  // namespace selvantar::uji
