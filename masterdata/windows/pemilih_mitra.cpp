/*
 * Builds the shared picker window and routes its buttons, keys and searches to the virtual methods
 * of the concrete picker. A search ends in tampilkanBaris, which fills the grid and makes the
 * first row the choice through pindahKe; a pick then goes from pilih to jalankan with the button's
 * index in tombol_. That index ties the parts together: tampilkan shows a button by it, and the
 * click handlers pass it on. ambilKode runs the same steps, search, row choice and pick, without
 * the user.
 */
#include "masterdata/windows/pemilih_mitra.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"

namespace selvantar {

using ui::kotak;
using ui::tombol;

PemilihMitra::PemilihMitra(const QSqlDatabase& db, const Bentuk& bentuk, QWidget* induk)
    : QWidget(induk), db_(db), bentuk_(bentuk)
{
    model_ = new ModelDaftar(bentuk_.kolom, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text2->hide();

    isiBaru_ = tombol(bentuk_.tombolIsiBaru, QStringLiteral("Isi baru"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    // Each call appends to tombol_, so the order of creation decides a button's index.
    const auto buatPilih = [this](const QString& nama) {
        QPushButton* t = kendali::tombolPilih(nama, this);
        if (!bentuk_.tipPilih.isEmpty())
            t->setToolTip(bentuk_.tipPilih);
        tombol_.append(t);
        return t;
    };
    // The order here gives the shared buttons indices 0 to 7, from cmdpilih to Command7, so the
    // first name in tombolLain gets index 8. Reordering the entries would change what tampilkan
    // shows and what jalankan receives.
    const std::pair<const char*, QPushButton* PemilihMitra::*> bersama[jumlahPilihBersama] = {
        {"cmdpilih", &PemilihMitra::cmdpilih}, {"cmdpilih2", &PemilihMitra::cmdpilih2},
        {"Command1", &PemilihMitra::Command1}, {"command2", &PemilihMitra::command2},
        {"Command4", &PemilihMitra::Command4}, {"Command5", &PemilihMitra::Command5},
        {"Command6", &PemilihMitra::Command6}, {"Command7", &PemilihMitra::Command7}};
    for (const auto& [nama, anggota] : bersama)
        this->*anggota = buatPilih(QLatin1String(nama));
    for (const QString& nama : bentuk_.tombolLain)
        buatPilih(nama);

    // The model goes in before the layout is made, because a view has no selection model to report
    // row changes until its model is set.
    model_->pasang(flexgrid);
    const kendali::PencarianPemilih c = kendali::susunPemilih(
        this, flexgrid, QStringLiteral("Tulis yang dicari"), QStringLiteral("Text3"), QStringLiteral("Command3"),
        isiBaru_, tombol_, cmdkeluar, [this](int r) { pindahKe(r); },
        [this] { pilih(); });
    Text3 = c.teks;
    Text3->setToolTip(bentuk_.tipCari);
    Option1 = c.kode;
    Option2 = c.nama;
    Option2->setText(bentuk_.teksNama);
    Command3 = c.cari;
    resize(460, 440);

    flexgrid->installEventFilter(this);
    Text3->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);

    // ---- behaviour ----
    connect(Command3, &QPushButton::clicked, this, [this] { Option1->isChecked() ? cari1() : cari2(); });
    connect(isiBaru_, &QPushButton::clicked, this, [this] { isiBaru(); });
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // The index is captured by value, so each button keeps its own number after the loop ends.
    for (int i = 0; i < tombol_.size(); ++i)
        connect(tombol_[i], &QPushButton::clicked, this, [this, i] { jalankan(i); });
    ui::batasiIsian(this);
}

void PemilihMitra::tampilkan(int jenis)
{
    // jenis must be a valid index into tombol_; the other pick buttons are left as they are.
    tombol_[jenis]->show();
    show();
    raise();
    activateWindow();
    flexgrid->setFocus();
}

void PemilihMitra::cari1() { cariDengan(mitra::Cari::Kode); }
void PemilihMitra::cari2() { cariDengan(mitra::Cari::Nama); }

void PemilihMitra::tampilkanBaris(QVector<QStringList> baris)
{
    // Read before the move on the next line, after which baris can no longer be relied on to tell.
    const bool kosong = baris.isEmpty();
    model_->setel(std::move(baris));
    if (kosong) {
        Text1->clear();
        Text2->clear();
        kosongkanPilihan();
        return;
    }
    // The row change may already run pindahKe through the grid, so pindahKe must cope with being
    // called twice for the same row.
    flexgrid->setCurrentIndex(model_->index(0, bentuk_.kolomKode));
    pindahKe(0);
}

void PemilihMitra::fokusGrid() { flexgrid->setFocus(); }

void PemilihMitra::pilih()
{
    // isHidden looks at the button's own state, whereas isVisible would also be false while the
    // window itself is not on screen.
    for (int i = 0; i < tombol_.size(); ++i)
        if (!tombol_[i]->isHidden()) {
            jalankan(i);
            return;
        }
}

void PemilihMitra::ambilKode(const QString& kode)
{
    const QString dicari = kode.trimmed();
    if (dicari.isEmpty())
        return;
    Text3->setText(dicari);
    Option1->setChecked(true);
    cari1();
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QModelIndex sel = model_->index(r, bentuk_.kolomKode);
        // The whole code must match apart from case: "a12" picks "A12" but passes over "A123".
        if (sel.data().toString().compare(dicari, Qt::CaseInsensitive) != 0)
            continue;
        flexgrid->setCurrentIndex(sel);
        pindahKe(r);
        pilih();
        // The pick may already have closed the picker through serahkan, so the loop must not go
        // on.
        return;
    }
}

// Deletion on close is deferred, so the shared QPointer would still name this picker for a while
// if it were not cleared here. The comparison keeps a picker from clearing an entry that names
// another one, and terbuka_ is null unless bukaUntuk opened the picker.
void PemilihMitra::closeEvent(QCloseEvent* event)
{
    // A closed picker is on its way out: the next opening makes a new one.
    if (terbuka_ && *terbuka_ == this)
        *terbuka_ = nullptr;
    QWidget::closeEvent(event);
}

// Returning true stops the key from reaching the control as well. Space is taken from the grid
// alone, so it can still be typed in the search text.
bool PemilihMitra::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == flexgrid) {
            pilih();
            return true;
        }
        if (objek == Text3) {
            Option1->isChecked() ? cari1() : cari2();
            return true;
        }
        if (objek == Option1 || objek == Option2) {
            Text3->setFocus();
            return true;
        }
    } else if (objek == flexgrid && kendali::tombolSpasi(event)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
