/*
 * Gives the master-data windows their common parts: tests for keys and focus changes used in event
 * filters, checks that show a message and put the focus back, the opening of windows, partner
 * actions on the database, and ready-made panels and picker layouts. The panels do not know the
 * list they serve; the owner passes callbacks for searching, reloading, moving and picking.
 * Database work runs through the ui helpers, which report a failure to the user, and where a
 * caller has to react it gets a bool.
 */
#include "masterdata/windows/kendali.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/setup_awal.h"
#include "core/simpan.h"
#include "masterdata/kode.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar::kendali {

// Turns a width in twips into pixels at 15 twips each, enlarged with the font: ten digits 60
// pixels wide count as scale 1. With digits 90 wide, 1500 twips give 1500 / 15 * 1.5 = 150. A
// narrower font does not shrink the result, as the scale never falls below 1.
int lebarTwip(const QWidget* w, int twip)
{
    const double skala = std::max(1.0, w->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    // The division is done in whole numbers before the scaling, so 1510 twips also count as 100
    // pixels.
    return static_cast<int>(twip / 15 * skala);
}

// The last widget of a row stretches to the right edge: a alone covers columns 1 to 3, with b it
// keeps column 1 and b covers 2 and 3, with c each has one column. Pass c together with b, since
// without b the first widget already covers column 3.
void BarisIsian::tambah(const QString& teks, QWidget* a, QWidget* b, QWidget* c)
{
    QLabel* label = ui::label(teks, induk);
    label->setBuddy(a);  // the caption a message names the box by
    grid->addWidget(label, baris, 0);
    grid->addWidget(a, baris, 1, 1, b ? 1 : 3);
    if (b)
        grid->addWidget(b, baris, 2, 1, c ? 1 : 2);
    if (c)
        grid->addWidget(c, baris, 3);
    ++baris;
}

void aturGrid(QTableView* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // The hidden header still governs the row heights; Fixed keeps them from being changed by hand
    // or fitted to the contents.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

bool tombolEnter(const QEvent* event)
{
    // The type has to be tested before the cast: it is what proves that the event is a QKeyEvent.
    // The two tests below rely on the same order.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(event)->key();
    // Qt::Key_Return is the main key and Qt::Key_Enter the one on the number pad.
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

bool tombolSpasi(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Space;
}

bool tombolEsc(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

namespace {

// The event filter of pasangEnterMengklik, owned by its button.
class EnterMengklik : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the key here, so that Enter does not also move the focus on. The
    // unchecked cast holds because pasangEnterMengklik, which takes a QPushButton, is what
    // installs this filter.
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (!tombolEnter(event))
            return false;
        static_cast<QPushButton*>(objek)->click();
        return true;
    }
};

}  // namespace

// The button is the filter's parent and deletes it. Qt asks the filter installed last first, so
// call this after installing another filter on the same button that takes Enter.
void pasangEnterMengklik(QPushButton* tombol) { tombol->installEventFilter(new EnterMengklik(tombol)); }

// Stops at the first box that cannot be read, so the user gets one message at a time, with the
// text selected for typing over. Callers run it before converting the text to a number.
bool angkaTerbaca(std::initializer_list<QLineEdit*> kotak)
{
    for (QLineEdit* k : kotak) {
        // Read as the box reads it: a quantity in the number style, an amount as money.
        bool terbaca = false;
        ui::bacaKotak(k, &terbaca);
        if (terbaca)
            continue;
        ui::pesan(k->window(), ui::pesanKotakTidakTerbaca(k), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        k->setFocus();
        k->selectAll();
        return false;
    }
    return true;
}

// Losing the focus to another window or to a popup menu does not count as leaving. Otherwise a
// check would run when the user switches programs, and again when the check's own message box
// takes the focus.
bool meninggalkan(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason alasan = static_cast<const QFocusEvent*>(event)->reason();
    return alasan != Qt::ActiveWindowFocusReason && alasan != Qt::PopupFocusReason;
}

void tolakKode(QLineEdit* kotakKode)
{
    ui::pesan(kotakKode->window(), kode::pesanDipakai(), kode::judulDipakai());
    // Comes after the message, so that the cursor stands in the code box once the message is
    // closed.
    kotakKode->setFocus();
}

bool bacaAtauLapor(QWidget* w, const std::function<void()>& baca) { return ui::jalankanAtauLapor(w, baca); }

// True means "nothing found, and the user has been told", so a caller can stop there; the caller
// itself works out kosong.
bool laporTidakDitemukan(QLineEdit* teksCari, bool kosong)
{
    if (!kosong)
        return false;
    ui::pesan(teksCari->window(), QStringLiteral("Data Tidak Ditemukan!"), ui::judulBawaan());
    teksCari->selectAll();
    teksCari->setFocus();
    return true;
}

void tampilkanJendela(QWidget* w)
{
    // Inside an MDI area the frame around the widget has to be shown and activated too, since
    // showing a child does not show its hidden parent. For a window of its own the cast gives null
    // and this part is skipped.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->show();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    }
    w->show();
    w->raise();
    w->activateWindow();
}

// Gives null when no window could be made for the name. The window deletes itself on closing, so a
// caller that keeps the pointer longer needs a QPointer.
QWidget* bukaDenganNama(const QString& nama, Sesi* sesi, QWidget* induk, const QVariantMap& nilai)
{
    QWidget* w = ui::buatJendela(nama, {sesi, induk, nilai});
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A widget made as a child of induk would be drawn inside it; the flag makes it a window of
    // its own. Changing the flag hides a widget, so show() has to follow.
    if (!w->isWindow())
        w->setWindowFlag(Qt::Dialog);
    w->show();
    return w;
}

QLabel* judul(const QString& teks, QWidget* induk, double skala)
{
    QLabel* l = ui::label(teks, induk, QStringLiteral("Label1"));
    QFont besar = l->font();
    // Uses fractional sizes, so 9 points at a scale of 1.5 give 13.5. The font must be set in
    // points: for one set in pixels pointSizeF() is -1.
    besar.setPointSizeF(besar.pointSizeF() * skala);
    besar.setBold(true);
    l->setFont(besar);
    return l;
}

PanelAlamat::PanelAlamat(QWidget* induk) : QGroupBox(QStringLiteral("Data Alamat "), induk)
{
    setObjectName(QStringLiteral("Frame1"));
    txtalamat = ui::kotak(QStringLiteral("txtalamat"), this, true);
    txtkota = ui::kotak(QStringLiteral("txtkota"), this, true);
    txttelepon = ui::kotak(QStringLiteral("txttelepon"), this, true);
    txtfax = ui::kotak(QStringLiteral("txtfax"), this, true);
    txtemail = ui::kotak(QStringLiteral("txtemail"), this, true);
    txtkodepos = ui::kotak(QStringLiteral("txtkodepos"), this, true);
    auto* tata = new QGridLayout(this);
    const std::pair<const char*, QLineEdit*> isi[] = {{"Alamat", txtalamat}, {"Kota", txtkota},
                                                      {"Telepon", txttelepon}, {"Fax", txtfax},
                                                      {"Email", txtemail},     {"Kode Pos", txtkodepos}};
    int baris = 0;
    // The table's order is the order on the screen. baris goes up in the second call, after the
    // caption has taken the same row.
    for (const auto& [teks, k] : isi) {
        tata->addWidget(ui::label(QString::fromLatin1(teks), this), baris, 0);
        tata->addWidget(k, baris++, 1);
    }
}

// Overwrites all six boxes, so a partner with blank fields leaves nothing of the one shown before.
void PanelAlamat::tampilkan(const mitra::Mitra& m)
{
    txtalamat->setText(m.alamat);
    txtkota->setText(m.kota);
    txttelepon->setText(m.telepon);
    txtfax->setText(m.fax);
    txtemail->setText(m.email);
    txtkodepos->setText(m.kodepos);
}

// The owner supplies both actions, and neither may be empty, as calling an empty std::function
// throws. cari is told just whether to look by code or by name; the owner reads the text from
// Text1 itself.
PanelCari::PanelCari(QWidget* induk, std::function<void(mitra::Cari)> cari, std::function<void()> segarkan)
    : QGroupBox(QStringLiteral("Pencarian Data"), induk), cari_(std::move(cari))
{
    setObjectName(QStringLiteral("Frame2"));
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Option1 = opsi(QStringLiteral("Option1"), QStringLiteral("Berdasarkan Kode"), this);
    Option2 = opsi(QStringLiteral("Option2"), QStringLiteral("Berdasarkan Nama"), this);
    Option1->setChecked(true);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Mulai cari"), this);
    Command2->setEnabled(false);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Refresh"), this);

    auto* tata = new QGridLayout(this);
    tata->addWidget(ui::label(QStringLiteral("Tulis yang dicari"), this), 0, 0);
    tata->addWidget(Text1, 0, 1, 1, 2);
    tata->addWidget(Option1, 1, 1);
    tata->addWidget(Option2, 1, 2);
    tata->addWidget(Command2, 2, 1);
    tata->addWidget(Command3, 2, 2);

    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { Command2->setEnabled(!t.isEmpty()); });
    connect(Command2, &QPushButton::clicked, this, &PanelCari::mulai);
    connect(Command3, &QPushButton::clicked, this, [this, segarkan = std::move(segarkan)] {
        // The list is reloaded while the search text is still there, and the text goes afterwards.
        segarkan();
        Text1->clear();
        Command2->setEnabled(false);
    });
}

void PanelCari::mulai() { cari_(Option1->isChecked() ? mitra::Cari::Kode : mitra::Cari::Nama); }

// Enter starts the search directly and not through Command2, so it also works while that button is
// disabled: cari_ has to be ready for an empty text.
bool PanelCari::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Text1 && tombolEnter(event)) {
        mulai();
        return true;
    }
    return QGroupBox::eventFilter(objek, event);
}

// Row 1 holds the title and row 2 the headings, so a caller's data starts at row 3. Sheet columns
// count from 1, hence kolom[0] goes to column 1.
platform::lembar::Lembar lembarDaftar(const QString& judul, const QStringList& kolom)
{
    platform::lembar::Lembar l;
    l.tulis(1, 1, judul);
    l.setHuruf(1, 1, QStringLiteral("Verdana"), true);
    for (int k = 0; k < kolom.size(); ++k)
        l.tulis(2, k + 1, kolom[k]);
    return l;
}

// Goes through the codes in the order given and stops with a message at each one marked ganda.
// When the read fails the list stays empty and the loop is skipped; the button and the label are
// hidden in either case.
void cekKodeGanda(QWidget* w, const QSqlDatabase& db, mitra::Jenis jenis, QPushButton* tombol, QLabel* label)
{
    QVector<mitra::KodeUrut> kode;
    ui::jalankanAtauLapor(w, [&] { kode = mitra::periksaKodeGanda(db, jenis); });
    for (const mitra::KodeUrut& k : kode) {
        label->setText(k.kode);
        if (k.ganda)
            ui::pesan(w, QStringLiteral("Cek Kode = ") + k.kode, ui::judulBawaan());
    }
    tombol->hide();
    label->hide();
}

// False stands for a No as well as for a failed delete. tetangga is filled from inside the save,
// so rely on it just when the result is true.
bool hapusMitra(QWidget* w, const QSqlDatabase& db, const QString& userId, mitra::Jenis jenis, const QString& kode,
                std::optional<QString>& tetangga)
{
    if (!ui::konfirmasi(w, QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("Konfirmasi"),
                        ui::Ikon::Tanya))
        return false;
    return ui::jalankanSimpan(
        w, db, userId, [&](Simpanan& s) { tetangga = mitra::hapus(s, jenis, kode); }, QString());
}

// Without a session there is no setup to end and nothing happens; a failure is reported and the
// caller goes on.
void akhiriSetup(QWidget* w, const QSqlDatabase& db, Sesi* sesi)
{
    if (sesi)
        ui::jalankanAtauLapor(w, [&] { setup_awal::akhiriWizard(db, *sesi); });
}

QPushButton* tombolPilih(const QString& nama, QWidget* induk)
{
    QPushButton* t = ui::tombol(nama, QStringLiteral("Pilih"), induk);
    // Starts hidden: a window opened for picking has to show it.
    t->hide();
    return t;
}

// Arranges a picker's grid, search frame and buttons and connects the row events. The grid must
// already have its model: before that selectionModel() is null, and a model set later brings a new
// selection model without this connection. pemilih must not have a layout yet, and kiri may be
// null. The search button is returned unconnected, so starting the search is left to the caller.
PencarianPemilih susunPemilih(QWidget* pemilih, QTableView* grid, const QString& judul, const QString& namaTeks,
                              const QString& namaCari, QPushButton* kiri, const QList<QPushButton*>& pilihan,
                              QPushButton* keluar, const std::function<void(int)>& pindah,
                              const std::function<void()>& pilih)
{
    auto* bingkai = new QGroupBox(pemilih);
    PencarianPemilih c;
    c.teks = ui::kotak(namaTeks, bingkai);
    c.kode = opsi(QStringLiteral("Option1"), QStringLiteral("Berdasar Kode"), bingkai);
    c.nama = opsi(QStringLiteral("Option2"), QStringLiteral("Berdasar Nama"), bingkai);
    c.nama->setChecked(true);
    c.cari = ui::tombol(namaCari, QStringLiteral("Mulai cari"), bingkai);
    c.cari->setEnabled(false);

    auto* tataCari = new QVBoxLayout(bingkai);
    auto* barisTeks = new QHBoxLayout;
    barisTeks->addWidget(ui::label(judul, bingkai));
    barisTeks->addWidget(c.teks, 1);
    barisTeks->addWidget(c.cari);
    tataCari->addLayout(barisTeks);
    auto* barisCara = new QHBoxLayout;
    barisCara->addWidget(c.kode);
    barisCara->addWidget(c.nama);
    barisCara->addStretch(1);
    tataCari->addLayout(barisCara);

    auto* tombolBawah = new QHBoxLayout;
    if (kiri)
        tombolBawah->addWidget(kiri);
    tombolBawah->addStretch(1);
    for (QPushButton* t : pilihan)
        tombolBawah->addWidget(t);
    tombolBawah->addWidget(keluar);

    auto* tata = new QVBoxLayout(pemilih);
    tata->addWidget(grid, 1);
    tata->addWidget(bingkai);
    tata->addLayout(tombolBawah);

    // Tab (and Space on the grid) goes from the list to the search, then to the buttons.
    QList<QWidget*> urutan = {grid, c.teks, c.cari, c.kode, c.nama};
    if (kiri)
        urutan.append(kiri);
    for (QPushButton* t : pilihan)
        urutan.append(t);
    urutan.append(keluar);
    for (int i = 1; i < urutan.size(); ++i)
        QWidget::setTabOrder(urutan[i - 1], urutan[i]);

    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, pemilih,
                     [pindah](const QModelIndex& kini) {
                         // Without a current row the index is invalid and its row is -1, which
                         // pindah must not receive.
                         if (kini.isValid())
                             pindah(kini.row());
                     });
    // The callbacks are copied into the connections, which last as long as pemilih, so whatever
    // they capture has to live that long too.
    QObject::connect(grid, &QAbstractItemView::doubleClicked, pemilih, [pilih](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    // c is a local that is gone after the return, so the connection takes the button's pointer and
    // not c.
    QPushButton* cari = c.cari;
    QObject::connect(c.teks, &QLineEdit::textChanged, cari, [cari](const QString& t) { cari->setEnabled(!t.isEmpty()); });
    // Returned by value: the struct just points at the controls, which belong to the search frame
    // and go with it.
    return c;
}

}  // namespace selvantar::kendali
