#pragma once
// Helpers of the master-data tests: the day and login the window tests run under, payables and
// receivables (the note and reference follow the number), one value read back, and driving the
// list and entry windows, with the scenarios the customer and supplier windows share through
// their common partner classes.
#include <gtest/gtest.h>

#include <string>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTableView>

#include "core/jam.h"
#include "core/sesi.h"
#include "core/sql.h"
#include "shell/windows/MDIForm1.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/daftar_mitra.h"
#include "masterdata/windows/isi_mitra.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/pesan.h"

namespace selvantar::uji {

// The window tests run on 5 March 2026 at ten, logged in as the sample's ADMIN (id 01): the dates
// the windows fill in and save are checked against that day. TearDown puts the clock back with
// jam::setel({}).
inline void mulaiHariUji(Sesi& sesi)
{
    jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    sesi.namaUser = QStringLiteral("ADMIN");
    sesi.userId = QStringLiteral("01");
}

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

// The texts of one row of a grid, left to right.
inline QStringList barisGrid(const QAbstractItemView* grid, int r)
{
    QStringList hasil;
    for (int k = 0; k < grid->model()->columnCount(); ++k)
        hasil << grid->model()->index(r, k).data().toString();
    return hasil;
}

// The headings of a grid, and the columns it hides.
inline QStringList judulGrid(const QAbstractItemView* grid)
{
    QStringList hasil;
    for (int k = 0; k < grid->model()->columnCount(); ++k)
        hasil << grid->model()->headerData(k, Qt::Horizontal).toString();
    return hasil;
}
inline QList<int> kolomTersembunyi(const QTableView* grid)
{
    QList<int> hasil;
    for (int k = 0; k < grid->model()->columnCount(); ++k)
        if (grid->isColumnHidden(k))
            hasil << k;
    return hasil;
}

inline void pilihBaris(QTableView* grid, int r) { grid->setCurrentIndex(grid->model()->index(r, 1)); }

// Windows closed with WA_DeleteOnClose are gone.
inline void hapusTertunda() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A double click on a label, as on a list's title to show its repeated-code check.
inline void klikGanda(QWidget* w)
{
    QMouseEvent dobel(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dobel);
}

// The main window's menus as the sample's ADMIN (id 01) has them, with every right.
inline void masukDenganSemuaHak(MDIForm1& m)
{
    m.sesi().userId = QStringLiteral("01");
    m.sesi().hak = QString(59, QLatin1Char('1'));
    m.terapkanHak();
}

// The account picker a lookup button opened: the account `kode` searched by its code and picked.
inline void pilihAkunDiPemilih(const QString& kode)
{
    Dperkiraan_sok* akun = Dperkiraan_sok::aktif();
    ASSERT_TRUE(akun) << "the account picker is not open";
    akun->Option1->setChecked(true);
    akun->Text3->setText(kode);
    akun->cari();
    akun->pilih();
}

// ---- what the customer and supplier windows share through their partner classes ----
// The failures name the window, as both kinds run the same checks.

inline std::string judulJendela(const QWidget* w) { return w->window()->windowTitle().toStdString(); }

// An entry window in edit mode: "Update" and the Status frame instead of "Simpan", the code locked.
inline void harapModeEdit(IsiMitra* isi)
{
    EXPECT_TRUE(isi->cmdupdate->isVisibleTo(isi)) << judulJendela(isi);
    EXPECT_FALSE(isi->cmdsimpan->isVisibleTo(isi)) << judulJendela(isi);
    EXPECT_TRUE(isi->Frame1->isVisibleTo(isi)) << judulJendela(isi);
    EXPECT_TRUE(isi->txtkode->isReadOnly()) << judulJendela(isi);
}

// "Tidak Aktif" and "Update" while the partner still has open documents: refused with `pesan`,
// the only message.
inline void nonaktifDitolak(IsiMitra* isi, ui::PerekamPesan& perekam, const QString& pesan)
{
    isi->Option2->setChecked(true);
    isi->cmdupdate->click();
    ASSERT_EQ(perekam.semua().size(), 1) << judulJendela(isi);
    EXPECT_EQ(perekam.semua()[0].teks, pesan) << judulJendela(isi);
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan()) << judulJendela(isi);
}

// "Hapus" on the current partner, one already used: asked first, then refused.
inline void hapusDitolak(DaftarMitraDasar* w, ui::PerekamPesan& perekam)
{
    w->cmdhapus->click();
    ASSERT_EQ(perekam.semua().size(), 2) << judulJendela(w);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Anda yakin ingin menghapus data ini?")) << judulJendela(w);
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Konfirmasi")) << judulJendela(w);
    EXPECT_TRUE(perekam.semua()[0].pertanyaan) << judulJendela(w);
    EXPECT_EQ(perekam.semua()[1].teks, QStringLiteral(" Tidak boleh dihapus")) << judulJendela(w);
    EXPECT_EQ(perekam.semua()[1].judul, QStringLiteral("Pesan")) << judulJendela(w);
}

// "Export Ke Excel" of a list showing `baris` partners, Yes to the export and No to auto format:
// both questions asked and one workbook handed to the spreadsheet program (stood in for here; the
// file is removed again).
inline void eksporTanpaFormatOtomatis(DaftarMitraDasar* w, ui::PerekamPesan& perekam, int baris)
{
    QStringList dibuka;
    platform::lembar::setPembuka([&](const QString& berkas) {
        dibuka << berkas;
        return true;
    });
    perekam.jawabBerikut(true);
    perekam.jawabBerikut(false);
    w->Command10->click();
    platform::lembar::setPembuka({});
    EXPECT_EQ(perekam.teks(),
              (QStringList{QStringLiteral("Anda yakin ingin mengekspor %1 baris data ke excel? ").arg(baris),
                           QStringLiteral("Apakah ingin menggunakan auto format cell? ")}))
        << judulJendela(w);
    ASSERT_EQ(dibuka.size(), 1) << judulJendela(w);
    QFile::remove(dibuka[0]);
}

}  // namespace selvantar::uji
