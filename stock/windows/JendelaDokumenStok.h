#pragma once
// What the stock document windows typed in the stock line grid (transfer, costing, assembling)
// have in common: the document header ("No. Transaksi", "Tanggal", "No. Ref.", "Keterangan"), the
// grid with the total box under it, the four buttons "Simpan" (or its window's word), "Transaksi
// Baru", "Cetak" and "Keluar", and the steps every such document takes: a new document, a save
// that shows the stored number, a print of the stored document.
//
// A window builds itself in this order, so that Tab walks its boxes as they are laid out: the
// header (made here), its own frames, pasangGrid(), its buttons in its own order, its layout,
// then ikat().
#include <functional>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

#include "core/sesi.h"
#include "platform/report/laporan.h"
#include "stock/windows/GridStok.h"

class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Simpanan;

class JendelaDokumenStok : public QWidget {
    Q_OBJECT
public:
    // "Transaksi Baru".
    virtual void baru() = 0;
    // "Simpan" (or the window's word for it).
    virtual void simpan() = 0;
    // "Cetak": the stored document's note.
    virtual void cetak() = 0;

    GridStok* grid = nullptr;
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text2;  // the date as text
    QLineEdit* txtref;
    QLineEdit* txtket;
    QLineEdit* txttotal = nullptr;
    // Made by each window, in the order its Tab walks them.
    QPushButton* cmdsimpan = nullptr;
    QPushButton* cmdbaru = nullptr;
    QPushButton* CmdCetak = nullptr;
    QPushButton* cmdkeluar = nullptr;

protected:
    // The window named `nama`, titled `judul`, opening maximized, with its header made.
    JendelaDokumenStok(const QSqlDatabase& db, const Sesi& sesi, const QString& nama, const QString& judul,
                       QWidget* induk);

    // The rows of the header, for a window that adds its own.
    QGridLayout* tataKepala() const { return tataKepala_; }

    // The line grid and the total box it announces its total in.
    void pasangGrid(const GridStok::Opsi& opsi);

    // Once everything is made and laid out: Enter moves on as Tab (except in the grid's editors
    // and `kecuali`) and, from each box of `akhirKepala` that ends the header (a transfer's two
    // direction options, either of which is the one Tab reaches), to the first line's code box;
    // the reference is limited, the four buttons do their steps, and closing with lines not saved
    // asks first (ui/tanya_tutup.h).
    void ikat(const QList<QWidget*>& kecuali = {}, const QList<QWidget*>& akhirKepala = {});

    // The start of "Transaksi Baru": the lines emptied, reference "-", total "0".
    void kosongkanDokumen();
    // Its end: "Simpan" on, "Cetak" off, the reference focused.
    void siapDiisi();

    // The next number of `prefix` for this user, shown; a user without a counter row is told so
    // and sees none (the save then draws the number itself).
    void tulisNomor(const QString& prefix);

    // Runs a save and tells the user, as every stock document does ("Data sudah disimpan !").
    bool jalankanSimpan(const std::function<void()>& aksi);
    // A document save: `periksa` (may be empty) then `tulis` through one save helper, which gives
    // the stored number. Stored: the number shown, "Simpan" off, "Cetak" on.
    bool simpanDokumen(const std::function<void()>& periksa, const std::function<QString(Simpanan&)>& tulis);

    // After a save: the stored document's lines in `tabel`, with the values the save posted.
    void tampilkanBarisTersimpan(costing::TabelBaris tabel);

    // Shows the note `buat` makes; a failure is told.
    void tampilkanNota(const std::function<platform::laporan::Laporan()>& buat);

    QSqlDatabase db_;
    Sesi sesi_;

private:
    QGridLayout* tataKepala_;
};

}  // namespace selvantar
