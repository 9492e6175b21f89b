#pragma once
// Helpers of the partner tests: payables and receivables (the note and reference follow the
// number), one value read back, and driving the list windows.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTableView>

#include "core/sql.h"

namespace selvantar::uji {

inline void tambahHutang(const QSqlDatabase& db, const QString& kode, const QString& tanggal, const QString& nomor,
                         double sisa, const QString& status = QStringLiteral("b"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hutang (kode_pemasok, tanggal, nomor, keterangan, no_ref, sisa, status) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {kode, tanggal, nomor, QStringLiteral("Faktur ") + nomor, QStringLiteral("REF-") + nomor, sisa, status});
}

// A receivable of a customer, due on `jatuhTempo`.
inline void tambahPiutang(const QSqlDatabase& db, const QString& kode, const QString& tanggal,
                          const QString& jatuhTempo, const QString& nomor, double sisa,
                          const QString& status = QStringLiteral("b"))
{
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO piutang (kode_pelanggan, tanggal, jatuh_tempo, nomor, keterangan, no_ref, "
                                 "sisa, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {kode, tanggal, jatuhTempo, nomor, QStringLiteral("Faktur ") + nomor, QStringLiteral("REF-") + nomor,
                   sisa, status});
}

// The first column of the first row as text; empty without a row.
inline QString nilai(const QSqlDatabase& db, const QString& perintah, const QVariantList& v = {})
{
    const auto n = sql::satuNilai(db, perintah, v);
    return n ? n->toString() : QString();
}

// The box loses its focus as when Tab leaves it.
inline void tinggalkan(QWidget* kotak)
{
    QFocusEvent keluar(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(kotak, &keluar);
}

// The texts of one column of a grid, top to bottom.
inline QStringList kolomGrid(const QAbstractItemView* grid, int kolom)
{
    QStringList hasil;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        hasil << grid->model()->index(r, kolom).data().toString();
    return hasil;
}

inline void pilihBaris(QTableView* grid, int r) { grid->setCurrentIndex(grid->model()->index(r, 1)); }

// Windows closed with WA_DeleteOnClose are gone.
inline void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace selvantar::uji
