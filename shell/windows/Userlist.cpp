/*
 * Edits the access rights of one user group, with the user list read once when the form opens.
 * Selecting a row decodes that user's stored string into the checkboxes; "Simpan" encodes the
 * boxes back into a string and stores it under the name shown. The list in memory mirrors the grid
 * row by row, so a row number serves as index into both. Derived forms only choose the group, the
 * title and the name-column width.
 */
#include "shell/windows/Userlist.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/hak.h"
#include "core/sesi.h"
#include "shell/windows/kotak_hak.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

// Copies the user id out of the session, so the Sesi object need not outlive the form.
EditHak::EditHak(const QSqlDatabase& db, const Sesi& sesi, pengguna::Kelompok kelompok, const QString& judul,
                 int lebarNama, QWidget* induk)
    : QWidget(induk), db_(db), userIdSesi_(sesi.userId), kelompok_(kelompok)
{
    setWindowTitle(judul);

    flexgrid = new QTableWidget(0, 2, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral(" Nama User")});
    flexgrid->verticalHeader()->hide();
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    flexgrid->setColumnWidth(0, 30);
    flexgrid->setColumnWidth(1, lebarNama);
    // Fits both columns without a scroll bar: with a name column of 140 and a frame width of 1,
    // this gives 30 + 140 + 2 + 4 = 176 pixels.
    flexgrid->setFixedWidth(30 + lebarNama + flexgrid->frameWidth() * 2 + 4);

    txtuser = new QLineEdit(this);
    txtuser->setObjectName(QStringLiteral("txtuser"));
    txtuser->setReadOnly(true);

    // Fills Check1 with the group's boxes; tampilkan and the save both rely on that list.
    QWidget* hak = kotakhak::buat(this, kelompok, true, Check1);

    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Keluar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* kanan = new QVBoxLayout;
    auto* baris = new QHBoxLayout;
    baris->addWidget(new QLabel(QStringLiteral("Nama User"), this));
    baris->addWidget(txtuser, 1);
    kanan->addLayout(baris);
    kanan->addWidget(hak, 1);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    kanan->addLayout(tombol);
    auto* tata = new QHBoxLayout(this);
    tata->addWidget(flexgrid);
    tata->addLayout(kanan, 1);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);
    connect(Command1, &QPushButton::clicked, this, &EditHak::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    try {
        // On failure the list stays empty after the message, so the grid gets no rows and no user
        // is selected.
        user_ = pengguna::daftar(db_, kelompok_);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    flexgrid->setRowCount(int(user_.size()));
    for (int i = 0; i < user_.size(); ++i) {
        flexgrid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        flexgrid->setItem(i, 1, new QTableWidgetItem(user_[i].nama));
    }
    // A click or an arrow key shows the user of the row reached.
    connect(flexgrid, &QTableWidget::currentCellChanged, this, [this](int baris) { tampilkan(baris); });
    // Done after the connection above, so selecting the first row already fills the name and the
    // boxes.
    if (!user_.isEmpty())
        flexgrid->setCurrentCell(0, 1);
}

void EditHak::tampilkan(int baris)
{
    // Qt reports row -1 when no cell is current; the name and boxes then stay as they are.
    if (baris < 0 || baris >= user_.size())
        return;
    txtuser->setText(user_[baris].nama);
    // The group decides how many positions are expected, whatever the length of the stored string.
    const hak::Bacaan b = hak::baca(user_[baris].flag, pengguna::jumlahHak(kelompok_));
    kotakhak::isi(Check1, b.nilai);
    // Positions the stored string does not give are shown unticked; saving completes it.
    if (!b.lengkap)
        ui::pesan(this, QStringLiteral(" Data Hak Akses untuk nama ini kurang lengkap "),
                  ui::judulBawaan(), ui::Ikon::Kritis);
}

void EditHak::Command1_Click()
{
    const QString flag = hak::tulis(kotakhak::nilai(Check1));
    const QString nama = txtuser->text();
    // Taken before the save, so the row updated afterwards is the one that was current when the
    // click came.
    const int baris = flexgrid->currentRow();
    // The copy in memory changes only after a successful save. Returning to this row then shows
    // the new rights without another read, while after a failure it shows the old ones.
    if (ui::jalankanSimpan(this, [&] { pengguna::simpanHak(db_, userIdSesi_, kelompok_, nama, flag); }) &&
        baris >= 0 && baris < user_.size())
        user_[baris].flag = flag;
}

Userlist::Userlist(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : EditHak(db, sesi, pengguna::Kelompok::Akuntansi, QStringLiteral("Edit Hak Akses"), 140, induk)
{
    setObjectName(QStringLiteral("Userlist"));
}

}  // namespace selvantar
