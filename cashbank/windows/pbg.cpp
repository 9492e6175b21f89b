/*
 * Builds a chooser with two frames of five buttons and shows the one pair that fits the kind of
 * window asking. buka() stores the chain before it shows the pair, because a click hands that
 * stored chain to lanjut(). lanjut() opens the next dialog and closes the chooser if one came
 * back; with no window in the chain it does nothing.
 */
#include "cashbank/windows/pbg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cashbank/windows/Dbg.h"
#include "cashbank/windows/databg.h"
#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"

namespace selvantar {
namespace {

// A frame of the chooser: its explanation over the five windows' buttons.
QGroupBox* bingkai(QWidget* induk, const QString& judul, const QString& teks, const QList<QPushButton*>& tombol)
{
    auto* b = new QGroupBox(judul, induk);
    auto* tata = new QVBoxLayout(b);
    auto* label = ui::label(teks, b);
    label->setWordWrap(true);
    tata->addWidget(label);
    for (QPushButton* t : tombol) {
        t->setParent(b);
        // Hidden explicitly, a button stays hidden when its window is shown; buka() later shows
        // one in each frame.
        t->hide();
        tata->addWidget(t, 0, Qt::AlignRight);
    }
    return b;
}

}  // namespace

pbg* pbg::aktif() { return ui::pemilihTerbuka<pbg>().data(); }

pbg* pbg::buka(const RantaiGiro& rantai)
{
    auto* p = new pbg(rantai.pemanggil);
    // The callback empties the chain of the chooser being replaced, so a click that still reached
    // it would open nothing.
    ui::jadikanPemilihTunggal(p, [](pbg& lama) { lama.rantai_ = {}; });
    p->rantai_ = rantai;
    // The kind must be one that memberiGiro() accepts, as both lookups give null for any other.
    p->tombolAmbil(rantai.jenis)->show();
    p->tombolBaru(rantai.jenis)->show();
    kendali::tampilkanJendela(p);
    p->tombolBaru(rantai.jenis)->setFocus();
    return p;
}

pbg::pbg(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("pbg"));
    setWindowTitle(QStringLiteral("BG"));

    const auto tombol = [this](int n, const QString& teks) {
        QPushButton* t = ui::tombol(QStringLiteral("Command%1").arg(n), teks, this);
        kendali::pasangEnterMengklik(t);
        return t;
    };
    const QString ambil = QStringLiteral("Ambil Dari Daftar");
    const QString baru = QStringLiteral("Buat BG Baru");
    Command1 = tombol(1, ambil);
    Command3 = tombol(3, ambil);
    Command4 = tombol(4, ambil);
    Command5 = tombol(5, ambil);
    Command6 = tombol(6, ambil);
    Command7 = tombol(7, baru);
    Command8 = tombol(8, baru);
    Command2 = tombol(2, baru);
    Command9 = tombol(9, baru);
    Command10 = tombol(10, baru);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(bingkai(this, QStringLiteral("Membuat BG baru"),
                            QStringLiteral("Jika Anda ingin mengeluarkan / membuat BG Baru dari Bank Anda Sendiri, "
                                           "maka Buat BG Baru :"),
                            {Command7, Command8, Command2, Command9, Command10}));
    tata->addWidget(bingkai(this, QStringLiteral("Ambil BG yang ada"),
                            QStringLiteral("Jika Anda ingin menggunakan BG dari daftar BG yang Anda punya (yang belum "
                                           "dicairkan) untuk melakukan transaksi, maka Ambil dari daftar :"),
                            {Command1, Command3, Command4, Command5, Command6}));
    resize(420, 260);

    // One handler serves the whole frame, because the window's kind travels in rantai_ and not in
    // the button.
    for (QPushButton* t : {Command1, Command3, Command4, Command5, Command6})
        connect(t, &QPushButton::clicked, this, [this] { lanjut(Dbg::buka); });
    for (QPushButton* t : {Command7, Command8, Command2, Command9, Command10})
        connect(t, &QPushButton::clicked, this, [this] { lanjut(databg::bukaBaru); });
}

QPushButton* pbg::tombolAmbil(PemanggilGiro p) const
{
    // The place in the array is the numeric value of the kind: value 0 gives Command1, value 3
    // gives Command5. memberiGiro() is asked before the array is read, so a kind it accepts needs
    // an entry both here and in tombolBaru().
    QPushButton* const tombol[] = {Command1, Command3, Command4, Command5, Command6};
    return memberiGiro(p) ? tombol[int(p)] : nullptr;
}

QPushButton* pbg::tombolBaru(PemanggilGiro p) const
{
    // Position counts, not the number in the name: value 2 gives Command2, which stands between
    // Command8 and Command9.
    QPushButton* const tombol[] = {Command7, Command8, Command2, Command9, Command10};
    return memberiGiro(p) ? tombol[int(p)] : nullptr;
}

void pbg::lanjut(const std::function<QWidget*(const RantaiGiro&)>& buka)
{
    if (!rantai_.pemanggil)
        return;
    // A copy, so the chain handed on stays whole even if rantai_ is emptied while the next dialog
    // opens.
    const RantaiGiro rantai = rantai_;
    if (buka(rantai))
        close();
}

}  // namespace selvantar
