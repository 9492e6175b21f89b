/*
 * Shows the kinds of business from the database and passes the chosen one to a callback. isi()
 * fills the list once; moving to a row makes klik() look that row up again and copy it into the
 * two boxes, and pilih() hands over the boxes, not the row, then closes. Enter in the list, a
 * double-click and "Pilih" all end in pilih().
 */
#include "shell/windows/jenisusaha.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/berkas_database.h"
#include "core/database_baru.h"
#include "core/galat.h"
#include "ui/baris_aktif.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/formulir.h"

namespace selvantar {

jenisusaha::jenisusaha(const QSqlDatabase& db, Penerima penerima, QWidget* induk)
    : QWidget(induk, Qt::Dialog), db_(db), penerima_(std::move(penerima))
{
    setObjectName(QStringLiteral("jenisusaha"));
    setWindowTitle(QStringLiteral("Pilih Jenis Usaha Anda"));
    // Closing deletes the window, so it must be created with `new` and not be used by the caller
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("Kode"), QStringLiteral("file"), QStringLiteral("Jenis Usaha"),
                                QStringLiteral("ID"), QStringLiteral("Keterangan")});
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    // Start values: "Pilih" with no row looked up yet passes on the code "0000" and this text.
    Text1->setText(QStringLiteral("DAGANG-UMUM"));
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    Text2->setText(QStringLiteral("0000"));
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Pilih"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* pilihan = new QGridLayout;
    pilihan->addWidget(ui::label(QStringLiteral("Jenis Usaha"), this), 0, 0);
    pilihan->addWidget(Text1, 0, 1);
    pilihan->addWidget(ui::label(QStringLiteral("Kode"), this), 1, 0);
    pilihan->addWidget(Text2, 1, 1);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ListView1);
    tata->addLayout(pilihan);
    tata->addLayout(tombol);
    resize(560, 360);

    ui::ikutiBarisAktif(ListView1, [this](int baris) { klik(ListView1->topLevelItem(baris)); });
    ui::pasangEnterMemilih(ListView1, [this] { pilih(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        klik(item);
        pilih();
    });
    connect(Command1, &QPushButton::clicked, this, &jenisusaha::pilih);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // The rows must be in before the columns are measured, or the widths would fit the headings
    // alone.
    isi();
    // Every column as wide as what it holds and its heading, the window wide enough for them
    // within the screen: "DAGANG-UMUM" and the descriptions read whole.
    int lebar = 0;
    for (int k = 0; k < ListView1->columnCount(); ++k) {
        ListView1->resizeColumnToContents(k);
        lebar += ListView1->columnWidth(k);
    }
    const int tepi = width() - ListView1->viewport()->width() + ListView1->verticalScrollBar()->sizeHint().width();
    // The window does not shrink below its present width, and the screen space caps it: from 560,
    // a need of 700 gives 700, a need of 400 stays at 560, and 700 with 640 available gives 640.
    resize(std::min(std::max(width(), lebar + tepi), ui::ruangJendela(this).width()), height());
    ui::batasiIsian(this);
}

void jenisusaha::isi()
{
    try {
        for (const database_baru::JenisUsaha& j : database_baru::daftarJenisUsaha(db_))
            new QTreeWidgetItem(ListView1, {j.kode, j.file, j.jenis, j.id, j.keterangan});
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void jenisusaha::klik(QTreeWidgetItem* item)
{
    if (!item)
        return;
    try {
        // Column 0 is the key; when no record answers to it, the boxes keep what they held.
        if (const auto j = database_baru::jenisUsaha(db_, item->text(0))) {
            Text1->setText(j->jenis);
            Text2->setText(j->kode);
        }
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void jenisusaha::pilih()
{
    // Code first, then name, the reverse of the box numbers. The call comes before close(), which
    // lets the window be deleted.
    if (penerima_)
        penerima_(Text2->text(), Text1->text());
    close();
}

}  // namespace selvantar
