#include "shell/windows/databasebaru.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/berkas_database.h"
#include "core/database_baru.h"
#include "core/database.h"
#include "core/lokasi.h"
#include "core/sesi.h"
#include "shell/windows/MDIForm1.h"
#include "ui/daftar_berkas.h"
#include "shell/windows/jenisusaha.h"
#include "ui/pembuka.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/formulir.h"

namespace selvantar {

databasebaru::databasebaru(const QSqlDatabase& db, Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("databasebaru"));
    setWindowTitle(QStringLiteral("Database Baru"));

    berkas = new DaftarBerkas(this, {QStringLiteral("*.db")});
    Drive1 = berkas->Drive1;
    Dir1 = berkas->Dir1;
    File1 = berkas->File1;
    auto* lokasiBaru = new QGroupBox(QStringLiteral("Lokasi penyimpanan data baru Anda"), this);
    auto* tataLokasi = new QGridLayout(lokasiBaru);
    tataLokasi->addWidget(ui::label(QStringLiteral("Drive"), lokasiBaru), 0, 0);
    tataLokasi->addWidget(Drive1, 1, 0);
    tataLokasi->addWidget(ui::label(QStringLiteral("Folder"), lokasiBaru), 2, 0);
    tataLokasi->addWidget(Dir1, 3, 0);
    tataLokasi->addWidget(ui::label(QStringLiteral("File-file yang ada"), lokasiBaru), 0, 1);
    tataLokasi->addWidget(File1, 1, 1, 3, 1);

    auto* nama = new QGroupBox(QStringLiteral("Nama file data"), this);
    Text1 = ui::kotak(QStringLiteral("Text1"), nama);
    auto* tataNama = new QVBoxLayout(nama);
    tataNama->addWidget(ui::label(QStringLiteral("Tulis nama file data Anda disini"), nama));
    tataNama->addWidget(Text1);

    auto* jenis = new QGroupBox(QStringLiteral("Jenis Usaha"), this);
    Text3 = ui::kotak(QStringLiteral("Text3"), jenis, true);
    Text2 = ui::kotak(QStringLiteral("Text2"), jenis, true);
    Text2->setMaximumWidth(70);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Pilih"), jenis);
    auto* tataJenis = new QGridLayout(jenis);
    tataJenis->addWidget(ui::label(QStringLiteral("Pilih Jenis Usaha Anda :"), jenis), 0, 0, 1, 3);
    tataJenis->addWidget(Text3, 1, 0);
    tataJenis->addWidget(Text2, 1, 1);
    tataJenis->addWidget(Command1, 1, 2);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Batal"), this);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    auto* tombol = new QHBoxLayout;
    tombol->addWidget(P1, 1);
    tombol->addStretch();
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(Command3);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(lokasiBaru, 1);
    tata->addWidget(nama);
    tata->addWidget(jenis);
    tata->addLayout(tombol);
    resize(560, 520);

    connect(Command1, &QPushButton::clicked, this, &databasebaru::pilihJenis);
    connect(cmdsimpan, &QPushButton::clicked, this, &databasebaru::simpan);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);

    // The user's own folder stands where a fixed first drive would.
    berkas->aturFolder(QDir::homePath());
    Text1->setText(QStringLiteral("Selvantar"));
    ui::batasiIsian(this);
    // Enter goes from the name to the business type's "Pilih" and on to "Simpan", as Tab does.
    ui::pasangEnterSebagaiTab(this);
}

// The name is selected, ready to be typed over, whenever the window comes up.
void databasebaru::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
}

void databasebaru::pilihJenis()
{
    auto* pemilih = new jenisusaha(db_, [this](const QString& kode, const QString& jenis) {
        Text2->setText(kode);
        Text3->setText(jenis);
        show();
        activateWindow();
        cmdsimpan->setFocus();  // the type chosen, Enter saves instead of reopening the picker
    }, this);
    pemilih->show();
}

void databasebaru::simpan()
{
    const QString dipakai = db_.databaseName();
    const std::optional<QString> tujuanAda = tujuanBerkas(this, *berkas, Text1, dipakai);
    if (!tujuanAda)
        return;
    const QString tujuan = *tujuanAda;
    // The windows open belong to the company file in use: they close before another one takes
    // its place (a sale left open would otherwise be saved against the new company), each with
    // unsaved work asking first; a "Tidak" keeps everything and makes nothing.
    if (auto* utama = dynamic_cast<MDIForm1*>(utamaDari(this)); utama && !utama->tutupJendelaLain(this))
        return;
    if (!salinAtauLapor(this, P1, QStringLiteral("Database baru gagal dibuat ! "),
                        [&](const berkas_database::Kemajuan& kemajuan) {
                            database_baru::buatDariTemplate(lokasi::pathTemplate(), tujuan, Text2->text(), kemajuan);
                        }))
        return;
    // Only a database that was made whole becomes the program's.
    if (const auto alasan = database::ganti(tujuan)) {
        ui::pesan(this, *alasan, QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    if (!lokasi::tulis(lokasi::folderProgram(), tujuan)) {
        database::ganti(dipakai);
        ui::pesan(this, QStringLiteral("File Lokasi.txt tidak dapat ditulis !"), QStringLiteral("Pesan"),
                  ui::Ikon::Kritis);
        return;
    }
    emit berkasBaruDipakai();
    ui::pesan(this, QStringLiteral("Lokasi database baru sudah disimpan !"));
    sesi_.setup = true;
    bukaDari(this, QStringLiteral("SETUP"));
    close();
}

}  // namespace selvantar
