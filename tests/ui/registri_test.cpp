// Windows opened through the registry: where the focus is when they are shown.
#include <gtest/gtest.h>

#include <functional>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/registri.h"

using namespace selvantar;

namespace {

// A window of controls in this order, each named; the names that start with "-" are read-only,
// "~" disabled, "." hidden; "tombol" is a button, "combo" a fixed list, "isian" an editable combo,
// "tanggal" a date box; `fokus` is the control the window chooses itself (none when empty).
QWidget* jendelaDari(const QStringList& kendali, const QString& fokus, QWidget* induk)
{
    auto* w = new QWidget(induk);
    auto* tata = new QVBoxLayout(w);
    for (const QString& kode : kendali) {
        const QString nama = kode.mid(kode.front().isLetter() ? 0 : 1);
        QWidget* k = nullptr;
        if (nama.startsWith(QLatin1String("tombol")))
            k = new QPushButton(nama, w);
        else if (nama.startsWith(QLatin1String("combo")) || nama.startsWith(QLatin1String("isian"))) {
            auto* c = new QComboBox(w);
            c->setEditable(nama.startsWith(QLatin1String("isian")));
            k = c;
        } else if (nama.startsWith(QLatin1String("tanggal")))
            k = new QDateEdit(w);
        else {
            auto* e = new QLineEdit(w);
            e->setReadOnly(kode.startsWith(QLatin1Char('-')));
            k = e;
        }
        k->setObjectName(nama);
        k->setEnabled(!kode.startsWith(QLatin1Char('~')));
        k->setVisible(!kode.startsWith(QLatin1Char('.')));
        tata->addWidget(k);
    }
    if (!fokus.isEmpty())
        w->findChild<QWidget*>(fokus)->setFocus();
    return w;
}

QString fokusSetelahTampil(const QStringList& kendali, const QString& fokus, bool mdi)
{
    static int nomor = 0;
    const QString nama = QStringLiteral("UjiFokus%1").arg(++nomor);
    ui::daftarJendela(nama, [kendali, fokus](const ui::KonteksJendela& k) { return jendelaDari(kendali, fokus, k.induk); });
    QMdiArea area;
    area.resize(800, 600);
    QWidget* w = ui::buatJendela(nama, {nullptr, mdi ? &area : nullptr, {}});
    if (mdi) {
        area.show();
        QApplication::setActiveWindow(&area);
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->show();
        area.setActiveSubWindow(sub);
    } else {
        w->show();
        QApplication::setActiveWindow(w);
    }
    QApplication::processEvents();
    const QString hasil = w->focusWidget() ? w->focusWidget()->objectName() : QString();
    if (!mdi)
        delete w;
    return hasil;
}

}  // namespace

TEST(FokusAwal, KotakKetikPertamaMenerimaFokus)
{
    struct Kasus {
        QStringList kendali;
        QString fokusSendiri;
        QString harapan;
    };
    const QList<Kasus> kasus = {
        // Buttons, read-only, fixed lists, disabled and hidden boxes are passed over.
        {{"tombolA", "-txtnomor", "combo1", "~txtmati", ".txtsembunyi", "txtref", "txtket"}, {}, "txtref"},
        {{"-txtnomor", "tanggal1", "txtref"}, {}, "tanggal1"},
        {{"combo1", "isian1", "txtref"}, {}, "isian1"},
        // A window that chose its own control keeps it.
        {{"txtref", "txtket", "tombolA"}, "txtket", "txtket"},
        {{"txtref", "tombolA"}, "tombolA", "tombolA"},
    };
    for (bool mdi : {false, true})
        for (const Kasus& k : kasus)
            EXPECT_EQ(fokusSetelahTampil(k.kendali, k.fokusSendiri, mdi), k.harapan)
                << k.kendali.join(QLatin1Char(' ')).toStdString() << (mdi ? " in the MDI area" : "");
}
