#pragma once
// The company database's schema: every linked folder's schema.sql, compiled in under :/skema/
// and applied in folder order, plus migrations under :/migrasi/ for changes that adding tables
// and columns cannot express. A file records each migration it ran by its script's name, so a
// script runs once on every file whatever its name sorts before: name a new one for what it does
// ("<date>-<what>.sql"); a shipped one is never renamed or changed.
//
// Rules for schema.sql files, so that an older company file always opens in a newer program:
// - "CREATE TABLE IF NOT EXISTS" and "CREATE [UNIQUE] INDEX IF NOT EXISTS" only; no rows.
// - A column added later is written into its table's CREATE statement; opening an older file
//   adds it with ALTER TABLE, so it must carry a default and no PRIMARY KEY or UNIQUE.
// - A shipped column definition or table constraint that changes keeps its old text in the
//   folder's lama.sql: opening refuses a table holding one that neither the schema nor lama.sql
//   writes (`objekAsing`), so an older file would no longer open.
// - An index made unique later takes a new name: "IF NOT EXISTS" would leave an older file with
//   the plain index of the old name. Rows that break it leave it out (see `terapkan`).
// - Triggers are "CREATE TRIGGER IF NOT EXISTS ... BEGIN ...; END;" with the closing END on its
//   own after the body's last ";". A trigger whose rule changes takes a new name, and a migration
//   drops the old one. A trigger may name only tables of its own file and of the folders below.
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

namespace selvantar::skema {

// Resource paths of the schema files linked into this program, in the order they apply.
QStringList berkas();

// Brings a database up to this program's schema: creates missing tables and indexes, adds
// missing columns, runs pending migrations. One transaction; throws GalatDatabase on failure.
// A unique index that an older file's rows already break (a document number stored twice) is
// left out and the file opens with all its rows: the returned notes say which, for the user.
QStringList terapkan(const QSqlDatabase& db);

// True when `terapkan` would change nothing: the file was last brought up by a program with this
// schema and every unique index of it is there. Reads only, so a file another program is writing,
// or one that cannot be written, still opens.
bool terkini(const QSqlDatabase& db);

// The objects of a file that neither this program nor an earlier version of it made ("trigger
// zz_tanam", "view v_laba"): a trigger, view, index or table another program put in, or a table
// of the program's with a column or constraint another program wrote ("tabel hpenjualan yang
// diubah (CHECK (total < 1))"), which could refuse or turn aside every save to it. What any
// folder's schema makes counts as the program's, whichever folders this program links. A trigger runs
// inside whichever save writes its table, with that user's authority, so a file holding any is
// neither opened nor installed as a backup; this is asked before anything writes to it. Triggers of
// the program's own names are its own whatever their text: `terapkan` replaces one that differs
// before it writes a row. Reads only.
QStringList objekAsing(const QSqlDatabase& db);
// What a refusal says of them: "berisi objek database yang tidak dibuat oleh program ini: ...",
// the first ten named.
QString teksObjekAsing(const QStringList& asing);

// The migrations the file records that no version of this program up to this one has: the file was
// written by a newer version, whose rows this one would write in its older shape. Such a file is
// neither opened nor installed as a backup; this is asked before anything writes to it. Reads only.
QStringList migrasiAsing(const QSqlDatabase& db);
// What a refusal says of them: "ditulis oleh program Selvantar versi yang lebih baru (...)".
QString teksMigrasiAsing(const QStringList& asing);

// Runs the scripts under :/putuskan (each folder's putuskan/*.sql), in file-name order, inside the
// caller's transaction: each decides the facts an older program left empty on rows written after
// the file's migrations ran, from each row's own document, and records in `fakta_belum_pasti` the
// documents it cannot decide. Part of `terapkan`; `putuskanSaatDibuka` runs them on an up-to-date file.
void putuskan(const QSqlDatabase& db);
// `putuskan` in a transaction of its own, at an opening that found the file up to date. A file
// another program holds past the wait opens all the same, reading only: what is still empty is
// decided at a later opening, and every reader names a document whose facts are empty meanwhile.
void putuskanSaatDibuka(const QSqlDatabase& db);
// One of those scripts, :/putuskan/<nama>, inside the caller's transaction: a save that meets a
// row whose facts are still empty runs it first, so that rows an older program wrote since the
// opening are decided by the same rule; what the document cannot tell stays empty, listed in
// `fakta_belum_pasti`, and whoever meets it names the document instead of booking a guess.
void putuskan(const QSqlDatabase& db, const QString& nama);

// A document whose facts are still undecided, as `fakta_belum_pasti` holds it.
struct FaktaBelumPasti {
    QString jenis;
    QString nomor;
    QString fakta;
    QString alasan;
};
QList<FaktaBelumPasti> faktaBelumPasti(const QSqlDatabase& db);
// What the opening tells the user of them: which documents, why, and that the program will not
// book them at a guess; empty when there are none.
QString pesanBelumPasti(const QList<FaktaBelumPasti>& daftar);

// A fingerprint of the schema `terapkan` brings a file to: every schema file and migration compiled
// into this program and the triggers it makes in code.
const QString& sidik();

// The one message for the notes of `terapkan`: which numbers or codes repeat, in shop words,
// that the program goes on as usual, and what to do about them.
QString pesanDataGanda(const QStringList& catatan);

// Marks a database as this program's, protected by the given database password.
void tandaiMilikProgram(const QSqlDatabase& db, const QString& sandiDatabase);

// True when the database carries this program's mark and its password matches. A file the engine
// cannot read (busy, damaged, not a database) throws, as every statement does.
bool milikProgram(const QSqlDatabase& db, const QString& sandiDatabase);

// The texts the file's own rules refuse with: every RAISE(ABORT, '...') of the linked schema files.
// A statement that fails with another trigger's text is not one of the books' rules.
const QSet<QString>& teksAturan();

// Runs a script of statements separated by ";" (seed rows, fixtures). Throws GalatDatabase.
void jalankanSkrip(const QSqlDatabase& db, const QString& skrip);
// The statements of a script. A trigger's body holds statements of its own, each ended by ";":
// its pieces are joined back up to the "END" that stands alone after the body's last ";".
QStringList pecahPerintah(const QString& skrip);

// One migration script: its file name, by which a file records it, and its statements.
struct Migrasi {
    QString nama;
    QString skrip;
};

// The migrations compiled into this program, in name order.
QList<Migrasi> migrasiProgram();

// Runs, in the order given, each of `migrasi` that the file has not recorded, and records it.
// Part of `terapkan`; inside its transaction.
void jalankanMigrasi(const QSqlDatabase& db, const QList<Migrasi>& migrasi);

// `user_version`: the number of migrations the file has run. Programs before the record counted
// them there alone, in name order.
int versi(const QSqlDatabase& db);
int versiProgram();

}  // namespace selvantar::skema
