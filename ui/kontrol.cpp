#include "ui/kontrol.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selvantar::ui {

QPushButton* tombol(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* t = new QPushButton(teks, induk);
    t->setObjectName(nama);
    return t;
}

QLabel* label(const QString& teks, QWidget* induk, const QString& nama)
{
    auto* l = new QLabel(teks, induk);
    if (!nama.isEmpty())
        l->setObjectName(nama);
    return l;
}

QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja)
{
    auto* k = new QLineEdit(induk);
    k->setObjectName(nama);
    k->setReadOnly(bacaSaja);
    return k;
}

QDateEdit* pemilihTanggal(const QString& nama, QWidget* induk)
{
    auto* p = new QDateEdit(induk);
    p->setObjectName(nama);
    p->setCalendarPopup(true);
    p->setDisplayFormat(formatTanggal());
    return p;
}

QString teksTanggal(const QDate& tanggal) { return tanggal.isValid() ? tanggal.toString(formatTanggal()) : QString(); }

QLineEdit* kotakTanggal(const QString& nama, QDateEdit* pemilih, QWidget* induk)
{
    QLineEdit* k = kotak(nama, induk, true);
    QObject::connect(pemilih, &QDateEdit::dateChanged, k, [k](const QDate& d) { k->setText(teksTanggal(d)); });
    return k;
}

}  // namespace selvantar::ui
