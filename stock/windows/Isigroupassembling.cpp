/*
 * Edits one assembling group in a single form that is either in new mode or in edit mode. modeBaru
 * and modeEdit set the boxes and decide which of the two save buttons is visible, and that button
 * decides between inserting and updating. The hidden Text2 carries the group's id from modeEdit to
 * update. After each load or successful save the form's contents are recorded again through
 * tercatat_, so what was just loaded or stored does not count as unsaved typing.
 */
#include "stock/windows/Isigroupassembling.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/galat.h"
#include "masterdata/windows/kendali.h"
#include "stock/windows/dassembling.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"

namespace selvantar {

// The form starts in new mode; a caller that wants to change a group calls modeEdit afterwards,
// which overrides what modeBaru set.
Isigroupassembling::Isigroupassembling(const QSqlDatabase& db, QString userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(std::move(userId))
{
    setObjectName(QStringLiteral("Isigroupassembling"));
    setWindowTitle(QStringLiteral("Isi Data Group Assembling"));
    Label1 = kendali::judul(QString(), this, 1.3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();
    Check1 = new QCheckBox(QStringLiteral(" Tidak Aktif"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdupdate = ui::tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdexit = ui::tombol(QStringLiteral("cmdexit"), QStringLiteral("Exit"), this);

    auto* isian = new QGridLayout;
    kendali::BarisIsian baris{isian, this};
    baris.tambah(QStringLiteral("Nama Group"), Text1);
    // The checkbox goes into the row number the helper holds after adding the name row, so a box
    // added through the helper before this line moves it down.
    isian->addWidget(Check1, baris.baris, 1);
    // "Update" lies over "Simpan": one place, one of them shown.
    auto* tumpuk = new QStackedLayout;
    tumpuk->addWidget(cmdsimpan);
    tumpuk->addWidget(cmdupdate);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addLayout(tumpuk);
    tombol->addWidget(cmdexit);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addLayout(isian);
    tata->addLayout(tombol);
    resize(480, 180);

    ui::batasiIsian(this);
    ui::pasangEnterSebagaiTab(this);
    connect(cmdsimpan, &QPushButton::clicked, this, &Isigroupassembling::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &Isigroupassembling::update);
    connect(cmdexit, &QPushButton::clicked, this, &QWidget::close);
    modeBaru();
}

void Isigroupassembling::modeBaru()
{
    Label1->setText(QStringLiteral("ISI DATA GROUP ASSEMBLING"));
    Text1->clear();
    Text2->clear();
    Check1->setChecked(false);
    Check1->hide();
    cmdupdate->hide();
    cmdsimpan->show();
    Text1->setFocus();
    // Comes last, after the boxes are emptied. Recorded earlier, the clearing itself would look
    // like a change made by the user.
    tercatat_.catat();
}

// Leaves the id as text in Text2, where update reads it back as a number; without this call Text2
// is empty and the id would read as 0.
void Isigroupassembling::modeEdit(const assembling::Grup& g)
{
    Label1->setText(QStringLiteral("EDIT DATA GROUP ASSEMBLING"));
    Text2->setText(QString::number(g.id));
    Text1->setText(g.nama);
    Check1->setChecked(false);
    Check1->show();
    cmdsimpan->hide();
    cmdupdate->show();
    Text1->setFocus();
    tercatat_.catat();
}

void Isigroupassembling::simpan()
{
    // The trimmed text is used only for this test, so a name of spaces alone is refused. The
    // insert below gets the name exactly as typed.
    if (Text1->text().trimmed().isEmpty()) {
        ui::pesan(this, assembling::pesanGrupKosong());
        return;
    }
    try {
        assembling::tambahGrup(db_, userId_, Text1->text());
    } catch (const Galat&) {
        // The boxes are left untouched on failure, so the name can be corrected and saved again
        // without retyping.
        ui::pesan(this, QStringLiteral("Proses penyimpanan gagal!"));
        return;
    }
    Text1->clear();
    Text1->setFocus();
    // Recorded after the box is emptied, so the form is ready for the next group and closing it
    // now finds nothing unsaved.
    tercatat_.catat();
    grup_assembling::segarkanDaftar();
    ui::pesan(this, QStringLiteral("Data berhasil disimpan!"));
}

void Isigroupassembling::update()
{
    try {
        assembling::ubahGrup(db_, userId_, Text2->text().trimmed().toLongLong(), Text1->text(), Check1->isChecked());
    } catch (const Galat&) {
        ui::pesan(this, QStringLiteral("Proses update data tidak berhasil!"));
        return;
    }
    // Must come before close(): the boxes then match what was recorded, and the closing window has
    // no changes to ask about. A failed update returns earlier, so the window stays open with the
    // typing still counted as unsaved.
    tercatat_.catat();
    grup_assembling::segarkanDaftar();
    ui::pesan(this, QStringLiteral("Update data berhasil!"));
    close();
}

}  // namespace selvantar
