/*
 * Turns the rights tables into check boxes and moves the numbers 0, 1 and 2 in and out of them.
 * buat() makes the widgets and appends them to the caller's list; isi(), nilai() and
 * centangSemua() then go by index in that list, so its order must stay as built.
 */
#include "shell/windows/kotak_hak.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "core/hak.h"

namespace selvantar::kotakhak {
namespace {


QCheckBox* kotakBaru(const hak::Posisi& p, bool editor, QWidget* induk)
{
    auto* c = new QCheckBox(editor ? p.judulEdit : p.judul, induk);
    c->setObjectName(QStringLiteral("Check1(%1)").arg(p.posisi - 1));
    // Qt steps a tristate box from grey to ticked on a click; dropping tristate afterwards keeps
    // later clicks from reaching grey again.
    QObject::connect(c, &QCheckBox::clicked, c, [c] { c->setTristate(false); });
    return c;
}

// Boxes of one page or frame in columns of at most `perKolom`.
void susun(QGridLayout* tata, const QList<QCheckBox*>& kotak, int perKolom)
{
    // Fills downwards first: at 8 per column, box 10 lands in row 2, column 1.
    for (int i = 0; i < kotak.size(); ++i)
        tata->addWidget(kotak[i], i % perKolom, i / perKolom);
    tata->setRowStretch(perKolom, 1);
    // The first unused column takes the spare width: 20 boxes at 8 give 27 / 8 = 3.
    tata->setColumnStretch(int((kotak.size() + perKolom - 1) / perKolom), 1);
}

}  // namespace

QWidget* buat(QWidget* induk, pengguna::Kelompok k, bool editor, QList<QCheckBox*>& kotak)
{
    if (k == pengguna::Kelompok::Kasir) {
        auto* frame = new QGroupBox(QStringLiteral("Hak Akses"), induk);
        frame->setObjectName(QStringLiteral("Frame1"));
        QList<QCheckBox*> semua;
        for (const hak::Posisi& p : hak::kasir())
            semua.append(kotakBaru(p, editor, frame));
        susun(new QGridLayout(frame), semua, 12);
        kotak += semua;
        return frame;
    }

    auto* tab = new QTabWidget(induk);
    tab->setObjectName(QStringLiteral("SSTab1"));
    tab->setUsesScrollButtons(false);  // every page in sight
    // Slots follow the position, not the page order. A position whose page is not in
    // hak::halaman() would leave a null here, which isi() and nilai() dereference.
    QList<QCheckBox*> perPosisi(hak::jumlahPosisi, nullptr);
    for (const QString& nama : hak::halaman()) {
        auto* halaman = new QWidget(tab);
        QList<QCheckBox*> diHalaman;
        for (const hak::Posisi& p : hak::akuntansi())
            if (p.halaman == nama)
                diHalaman.append(perPosisi[p.posisi - 1] = kotakBaru(p, editor, halaman));
        susun(new QGridLayout(halaman), diHalaman, 8);
        tab->addTab(halaman, nama);
    }
    kotak += perPosisi;
    return tab;
}

void isi(const QList<QCheckBox*>& kotak, const QList<int>& nilai)
{
    for (int i = 0; i < kotak.size(); ++i) {
        // Boxes beyond the end of a shorter list are unticked.
        const int n = i < nilai.size() ? nilai[i] : 0;
        kotak[i]->setTristate(n == 2);
        kotak[i]->setCheckState(n == 2 ? Qt::PartiallyChecked : n == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> nilai(const QList<QCheckBox*>& kotak)
{
    QList<int> hasil;
    // Grey is 2 here but 1 in Qt's enum, so a plain cast would swap it with ticked.
    for (const QCheckBox* c : kotak)
        hasil.append(c->checkState() == Qt::PartiallyChecked ? 2 : c->checkState() == Qt::Checked ? 1 : 0);
    return hasil;
}

void centangSemua(const QList<QCheckBox*>& kotak, bool centang)
{
    for (QCheckBox* c : kotak) {
        // setChecked() emits no clicked(), so the handler set in kotakBaru() does not do this.
        c->setTristate(false);
        c->setChecked(centang);
    }
}

}  // namespace selvantar::kotakhak
