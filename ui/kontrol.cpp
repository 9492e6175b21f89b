#include "ui/kontrol.h"

#include <memory>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "ui/pesan.h"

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

QGroupBox* bingkai(const QString& nama, const QString& judul, QWidget* induk)
{
    auto* g = new QGroupBox(judul, induk);
    g->setObjectName(nama);
    return g;
}

QRadioButton* pilihan(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* r = new QRadioButton(teks, induk);
    r->setObjectName(nama);
    return r;
}

QComboBox* daftarPilihan(const QString& nama, QWidget* induk, bool bisaDiketik)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(bisaDiketik);
    return c;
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
    // The picker beside it takes the typing; the copy would take the focus and drop the keys.
    k->setFocusPolicy(Qt::NoFocus);
    k->setText(teksTanggal(pemilih->date()));
    QObject::connect(pemilih, &QDateEdit::dateChanged, k, [k](const QDate& d) { k->setText(teksTanggal(d)); });
    return k;
}

void tanggalMengikuti(QDateEdit* tanggal, QDateEdit* ikut)
{
    auto sebelum = std::make_shared<QDate>(tanggal->date());
    QObject::connect(tanggal, &QDateEdit::dateChanged, ikut, [ikut, sebelum](const QDate& baru) {
        const bool belumDiatur = ikut->date() == *sebelum;
        *sebelum = baru;
        if (belumDiatur || ikut->date() < baru)
            ikut->setDate(baru);
    });
    // Checked as the box is left, not as it is typed: "05012027" passes through 05/12/2026.
    QObject::connect(ikut, &QDateEdit::editingFinished, ikut, [tanggal, ikut] {
        if (ikut->date() >= tanggal->date())
            return;
        ikut->setDate(tanggal->date());
        pesan(ikut->window(), QStringLiteral("Tanggal tidak boleh sebelum tanggal transaksi !"));
    });
}

KisaranTanggal kisaranTanggal(QWidget* induk)
{
    KisaranTanggal k;
    k.frame = new QGroupBox(QStringLiteral("Kisaran Tanggal"), induk);
    k.DTPicker1 = pemilihTanggal(QStringLiteral("DTPicker1"), k.frame);
    k.DTPicker2 = pemilihTanggal(QStringLiteral("DTPicker2"), k.frame);
    k.Text1 = kotakTanggal(QStringLiteral("Text1"), k.DTPicker1, k.frame);
    k.Text2 = kotakTanggal(QStringLiteral("Text2"), k.DTPicker2, k.frame);
    k.Text1->hide();
    k.Text2->hide();
    k.tata = new QHBoxLayout(k.frame);
    k.tata->addWidget(label(QStringLiteral("Dari"), k.frame));
    k.tata->addWidget(k.DTPicker1);
    k.tata->addWidget(label(QStringLiteral("Sampai"), k.frame));
    k.tata->addWidget(k.DTPicker2);
    return k;
}

QTableView* daftarBaris(const QString& nama, QAbstractItemModel* model, QWidget* induk)
{
    auto* v = new QTableView(induk);
    v->setObjectName(nama);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    return v;
}

}  // namespace selvantar::ui
