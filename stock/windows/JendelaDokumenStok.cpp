/*
 * Carries the steps shared by the stock document windows, while the derived windows supply baru,
 * simpan and cetak. The constructor makes only the header; the grid, the total box and the buttons
 * stay null until pasangGrid and the derived constructor make them, and ikat then wires them
 * together. A save goes through simpanDokumen, which checks, writes, and shows the stored number.
 * Whether "Cetak" is enabled doubles as the mark that the document is saved, and the closing
 * question relies on it.
 */
#include "stock/windows/JendelaDokumenStok.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

JendelaDokumenStok::JendelaDokumenStok(const QSqlDatabase& db, const Sesi& sesi, const QString& nama,
                                       const QString& judul, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(nama);
    setWindowTitle(judul);
    stok_ui::bukaMaksimal(this);

    const stok_ui::KepalaDokumen kepala = stok_ui::kepalaDokumen(this);
    txtnomor = kepala.txtnomor;
    DTPicker1 = kepala.DTPicker1;
    Text2 = kepala.Text2;
    txtref = kepala.txtref;
    txtket = kepala.txtket;
    tataKepala_ = kepala.tata;
}

void JendelaDokumenStok::pasangGrid(const GridStok::Opsi& opsi)
{
    // The options are copied so the session can be pointed at this window's own sesi_, which
    // outlasts the call; a session set by the caller is replaced.
    GridStok::Opsi o = opsi;
    o.sesi = &sesi_;
    grid = new GridStok(db_, o, this);
    txttotal = ui::kotakJumlah(QStringLiteral("txttotal"), this);
    connect(grid, &GridStok::totalBerubah, txttotal, &QLineEdit::setText);
}

// Needs the grid and all four buttons to exist, since each is dereferenced or connected here. The
// buttons reach the derived class's simpan, baru and cetak through the virtual methods.
void JendelaDokumenStok::ikat(const QList<QWidget*>& kecuali, const QList<QWidget*>& akhirKepala)
{
    ui::pasangEnterSebagaiTab(this, grid->kotakBaris() + kecuali);
    for (QWidget* akhir : akhirKepala)
        ui::pasangEnterKeBaris({akhir}, grid->tkode);
    ui::batasiIsian(this, {{txtref, panjang::pendek}});
    // The "-" standing for no reference is typed over, not after.
    ui::pasangPilihSemua(txtref);
    connect(cmdsimpan, &QPushButton::clicked, this, &JendelaDokumenStok::simpan);
    // "/" after the lines: Enter then presses "Simpan".
    connect(grid, &GridStok::barisSelesai, cmdsimpan, [this] { cmdsimpan->setFocus(); });
    // Lines not saved are asked about first; a No keeps them.
    connect(cmdbaru, &QPushButton::clicked, this, [this] {
        if (ui::bolehBuangIsian(this))
            baru();
    });
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaDokumenStok::cetak);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // Lines that "Cetak" has not yet followed with a save are asked about before the window goes.
    ui::tanyaSebelumTutup(this, [this] { return grid->jumlahBaris() > 0 && !CmdCetak->isEnabled(); });
}

void JendelaDokumenStok::kosongkanDokumen()
{
    grid->baru();
    txtref->setText(QStringLiteral("-"));
    txttotal->setText(angka::standar(0));
}

void JendelaDokumenStok::siapDiisi()
{
    cmdsimpan->setEnabled(true);
    // Also marks the document as unsaved: with three lines typed and "Cetak" off, closing asks
    // first; after a save turns it on, the same three lines close without a question.
    CmdCetak->setEnabled(false);
    txtref->setFocus();
    txtref->selectAll();
}

void JendelaDokumenStok::tulisNomor(const QString& prefix)
{
    QString nomor;
    // The variable nomor and the namespace nomor share a name; before `::` C++ looks only for
    // namespaces and types, so the call finds the namespace. If it fails, the variable stays empty
    // and the box is cleared, not left with the old number.
    ui::jalankanAtauLapor(this, [&] { nomor = nomor::berikut(db_, prefix, sesi_.userId, jam::hariIni()); });
    txtnomor->setText(nomor);
}

bool JendelaDokumenStok::jalankanSimpan(const std::function<void()>& aksi)
{
    return ui::jalankanSimpan(this, aksi, QStringLiteral("Data sudah disimpan !"), {},
                              QStringLiteral("Tulis pesan dibawah ini !!"));
}

// The check runs before the Simpanan is made, so a refused document never starts a save. The
// number leaves the action through a captured variable, because jalankanSimpan returns only
// success or failure.
bool JendelaDokumenStok::simpanDokumen(const std::function<void()>& periksa,
                                       const std::function<QString(Simpanan&)>& tulis)
{
    QString nomor;
    const bool tersimpan = jalankanSimpan([&] {
        if (periksa)
            periksa();
        Simpanan s(db_, sesi_.userId);
        nomor = tulis(s);
        // Reached only when `tulis` returned normally; an exception from it skips this call and
        // goes to jalankanSimpan.
        s.selesai();
    });
    // The buttons and the number stay as they were, so the user can correct the document and press
    // "Simpan" again.
    if (!tersimpan)
        return false;
    txtnomor->setText(nomor);
    cmdsimpan->setEnabled(false);
    CmdCetak->setEnabled(true);
    return true;
}

// Looks the lines up by the number in txtnomor, so it belongs after simpanDokumen has put the
// stored number there. If the read fails, the grid keeps the typed lines.
void JendelaDokumenStok::tampilkanBarisTersimpan(costing::TabelBaris tabel)
{
    QVector<costing::Baris> baris;
    if (ui::jalankanAtauLapor(this, [&] { baris = costing::bacaBaris(db_, tabel, txtnomor->text()); }))
        grid->isiTersimpan(baris);
}

void JendelaDokumenStok::tampilkanNota(const std::function<platform::laporan::Laporan()>& buat)
{
    // The note is built inside the guarded call, so an error while reading its data is reported
    // just like one while showing it.
    ui::jalankanAtauLapor(this, [&] { platform::laporan::tampilkan(this, buat()); });
}

}  // namespace selvantar
