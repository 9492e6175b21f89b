#pragma once
// A new company database made from the template, and the business types the template offers.
#include <optional>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "core/berkas_database.h"

namespace selvantar::database_baru {

// Replaces the chart of accounts, the link accounts, the cashier link accounts and the item
// departments and groups by the template rows of one business type (`kodecoa`), in one
// transaction. A template table without rows for the type leaves its live table as it is, but
// a new chart empties both link tables: their rows name the old chart's accounts, which the file
// refuses to delete while a link names them. Running totals and budgets of the new accounts are 0.
void isiTemplate(const QSqlDatabase& db, const QString& kodecoa);

// A new company database at `tujuan`: a copy of the template file, filled for the business type
// on its own connection in one transaction and checked; only then does it take the target name.
// Throws GalatDatabase; then nothing was created or replaced.
void buatDariTemplate(const QString& pathTemplate, const QString& tujuan, const QString& kodecoa,
                      const berkas_database::Kemajuan& kemajuan = {});

struct JenisUsaha {
    QString kode;
    QString file;
    QString jenis;
    QString id;
    QString keterangan;
};

// The business types, by code.
QList<JenisUsaha> daftarJenisUsaha(const QSqlDatabase& db);

// The business type of that code, if there is one.
std::optional<JenisUsaha> jenisUsaha(const QSqlDatabase& db, const QString& kode);

}  // namespace selvantar::database_baru
