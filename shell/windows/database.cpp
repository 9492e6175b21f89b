/*
 * Lets the user pick a database file and makes it the one named in "Lokasi.txt". A click in the
 * file list only fills `Text1`, and `simpan` reads nothing but that box, so the box is the single
 * hand-over between choosing and saving. The connection in use is not switched here: the new path
 * is written and the program is then ended through a replaceable exit function shared by all
 * instances of the window.
 */
#include "shell/windows/database.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/lokasi.h"
#include "shell/windows/MDIForm1.h"
#include "ui/daftar_berkas.h"
#include "ui/pembuka.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {
// The function-local static is made at first use and returned by reference, so what `setelKeluar`
// assigns is what `simpan` later calls, for the rest of the process.
std::function<void()>& keluarProgram()
{
    static std::function<void()> keluar = [] { QCoreApplication::exit(0); };
    return keluar;
}
}  // namespace

// `keluar` must hold a callable: `simpan` calls it unchecked, and an empty `std::function` throws
// `std::bad_function_call`.
void JendelaDatabase::setelKeluar(std::function<void()> keluar) { keluarProgram() = std::move(keluar); }

JendelaDatabase::JendelaDatabase(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("database"));
    setWindowTitle(QStringLiteral("Lokasi Database"));

    berkas = new DaftarBerkas(this, {QStringLiteral("*.db")});
    Drive1 = berkas->Drive1;
    Dir1 = berkas->Dir1;
    File1 = berkas->File1;
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Simpan"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* pilih = new QGroupBox(QStringLiteral("Pilih Lokasi Database : "), this);
    auto* tataPilih = new QGridLayout(pilih);
    tataPilih->addWidget(ui::label(QStringLiteral("Drive :"), pilih), 0, 0);
    tataPilih->addWidget(Drive1, 1, 0);
    tataPilih->addWidget(ui::label(QStringLiteral("Folder :"), pilih), 2, 0);
    tataPilih->addWidget(Dir1, 3, 0);
    tataPilih->addWidget(ui::label(QStringLiteral("Nama file data"), pilih), 0, 1);
    // Starts at row 1 and spans 3 rows, so the file list stands beside the drive box, the folder
    // label and the folder list (rows 1 to 3).
    tataPilih->addWidget(File1, 1, 1, 3, 1);
    tataPilih->addWidget(ui::label(QStringLiteral("Lokasi database terpilih :"), pilih), 4, 0, 1, 2);
    tataPilih->addWidget(Text1, 5, 0, 1, 2);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(pilih, 1);
    tata->addLayout(tombol);
    resize(540, 420);

    connect(berkas, &DaftarBerkas::fileDiklik, Text1, &QLineEdit::setText);
    connect(Command1, &QPushButton::clicked, this, &JendelaDatabase::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    berkas->aturFolder(QDir::homePath());
    // Until a file is clicked the box shows the stored path, or nothing when none is read; saving
    // then writes that text back.
    Text1->setText(lokasi::baca(lokasi::folderProgram()).value_or(QString()));
    ui::batasiIsian(this);
}

void JendelaDatabase::simpan()
{
    if (!ui::konfirmasi(this,
                        QStringLiteral("Anda yakin ingin memakai database ini?, Pastikan Anda mengetahui password "
                                       "untuk Login nya"),
                        QStringLiteral("KONFIRMASI"), ui::Ikon::Tanya))
        return;
    // The program ends on the new location: every other window closes first, each with unsaved
    // work asking, and a "Tidak" keeps the program, that work and the old location.
    if (auto* utama = dynamic_cast<MDIForm1*>(utamaDari(this)); utama && !utama->tutupJendelaLain(this))
        return;
    // Comes after both questions, so a refusal at either leaves the old location in place. When
    // the write fails the program keeps running with this window open.
    if (!lokasi::tulis(lokasi::folderProgram(), Text1->text().trimmed())) {
        ui::pesan(this, QStringLiteral("File Lokasi.txt tidak dapat ditulis !"), QStringLiteral("Pesan"),
                  ui::Ikon::Kritis);
        return;
    }
    ui::pesan(this, QStringLiteral("Lokasi baru sudah disimpan ! "));
    // The first call fetches the stored function, the second runs it. The default only asks the
    // event loop to end, so control still returns here.
    keluarProgram()();
}

}  // namespace selvantar
