/*
 * Edits the display names of six account classes in six text boxes. The constructor builds the
 * boxes and isi loads the stored names into them; perbarui writes all six back in one save and
 * closes the window on success. Position ties a name to its class throughout: box, class label and
 * list entry share the index 0 to 5.
 */
#include "ledger/windows/sak.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/akun.h"
#include "ledger/grup_perkiraan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

sak::sak(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), userId_(sesi.userId)
{
    setObjectName(QStringLiteral("sak"));
    setWindowTitle(QStringLiteral("Setup Grup Perkiraan"));

    auto* isian = new QFormLayout;
    // Addresses of the member pointers let the loop assign the fields, so index 0 sets Text1 and
    // index 5 sets Text6.
    QLineEdit** kotak[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    const QList<akun::Kelas>& kelas = akun::semuaKelas();
    for (int i = 0; i < 6; ++i) {
        auto* t = new QLineEdit(QStringLiteral("-"), this);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        // A group's name reads whole ("BEBAN POKOK PENJUALAN").
        t->setMinimumWidth(t->fontMetrics().averageCharWidth() * 40);
        *kotak[i] = t;
        isian->addRow(kelas[i].label, t);
    }

    CmdUpdate = new QPushButton(QStringLiteral("Update"), this);
    CmdUpdate->setObjectName(QStringLiteral("CmdUpdate"));
    cmdkeluar = new QPushButton(QStringLiteral("Keluar"), this);
    cmdkeluar->setObjectName(QStringLiteral("cmdkeluar"));

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(CmdUpdate);
    tombol->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(tombol);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);
    connect(CmdUpdate, &QPushButton::clicked, this, &sak::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    isi();
}

void sak::isi()
{
    try {
        // Read before a box is touched, so a failure leaves all of them as they were. A missing
        // name becomes an empty box, which perbarui refuses until it is filled.
        const QStringList nama = ledger::bacaNamaGrup(db_);
        QLineEdit* const kotak[] = {Text1, Text2, Text3, Text4, Text5, Text6};
        for (int i = 0; i < 6; ++i)
            kotak[i]->setText(nama.value(i));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void sak::perbarui()
{
    const QStringList nama{Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(), Text6->text()};
    for (const QString& n : nama) {
        // Spaces alone count as empty, but the text is saved untrimmed.
        if (n.trimmed().isEmpty()) {
            ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"));
            return;
        }
    }
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, userId_);
            ledger::simpanNamaGrup(s, nama);
            s.selesai();
        },
        QStringLiteral("Daftar Perkiraan sudah di Update!"));
    // After a failed save the window stays open with the typed names.
    if (tersimpan)
        close();
}

}  // namespace selvantar
