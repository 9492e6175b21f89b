/*
 * Offers one parameter window to many period reports. Handlers are registered by button name
 * before a window is built; buatTombol then makes one hidden button per name and ties it to its
 * handler, which receives the window and can read the period and selectors from it. periode,
 * teksPeriode and tampilkan are the steps a handler chains to query and preview. The builders run
 * in a fixed order: Frame1 parents the period and selector rows, and muat fills boxes made before
 * it. isiSales stands apart, as it saves data instead of printing.
 */
#include "reports/windows/Flaporan2.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>

#include "core/angka.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/Dsales.h"
#include "reports/isi_sales.h"
#include "reports/windows/cetak_ui.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The map is built on the first call, so a handler can be registered from another file's static
// initialiser without depending on the order in which files are initialised.
QHash<QString, Flaporan2::Pencetak>& pencetakFlaporan2()
{
    static QHash<QString, Flaporan2::Pencetak> semua;
    return semua;
}

QGroupBox* kotakBingkai(const QString& nama, const QString& judul, QWidget* induk, const QRect& letak)
{
    QGroupBox* g = ui::bingkai(nama, judul, induk);
    g->setGeometry(letak);
    return g;
}

// An option of a frame's row; the row shares its width among the options as their texts need.
QRadioButton* pilihan(const QString& nama, const QString& teks, QGroupBox* induk)
{
    // The first option of a group creates the row; later ones join it, so options stand in the
    // order they are made.
    if (!induk->layout()) {
        auto* baris = new QHBoxLayout(induk);
        baris->setContentsMargins(2, 0, 0, 0);
        baris->setSpacing(0);
    }
    QRadioButton* r = ui::pilihan(nama, teks, induk);
    induk->layout()->addWidget(r);
    return r;
}

// The pickers share one place in the third row, so at most one of them should be shown at a time.
QToolButton* tombolPemilih(const QString& nama, QWidget* induk)
{
    auto* t = new QToolButton(induk);
    t->setObjectName(nama);
    t->setArrowType(Qt::DownArrow);
    t->setGeometry(182, 74, 22, 22);
    t->hide();
    return t;
}

}  // namespace

// A second registration under the same name replaces the first. A name that is not in
// namaTombolLaporan is stored, but no button looks it up.
void Flaporan2::daftarLaporan(const QString& tombol, Pencetak cetak) { pencetakFlaporan2().insert(tombol, std::move(cetak)); }

// These names are both the object names and the registry keys, and they are case-sensitive.
// Command2, 4, 9, 12 and 13 are absent because the window's own buttons carry those names.
const QStringList& Flaporan2::namaTombolLaporan()
{
    static const QStringList semua{
        // sales documents
        "juall", "jualperpelanggan", "juall2", "JualS1", "jualo", "pjual", "rjual", "ojual", "ojual2",
        // purchase documents
        "belil", "belio", "pbeli", "rbeli", "obeli", "obeli2",
        // sales profit
        "Command1", "Command5", "psales2", "cmdbkp",
        // ledger between dates
        "Cmd_RLharian", "jurnal", "Command3", "Bbantu",
        // receivables and payables
        "piutang", "hutang", "bpiutang", "bhutang", "ByrPiutang", "byrhutang", "byrpiutang2", "byrpiutang1",
        "BantuPiutang",
        // cash, bank, giro and vouchers
        "cmdkmasuk", "cmdkkeluar", "bmasuk", "bkeluar", "bgmasuk", "bgkeluar", "bgcair", "KVoucher",
        // stock, costing and production
        "CmdAssembling", "cmdAssOpt", "cmdCosting", "cmdMutasi", "cmdrestock", "cmdrugi",
        // item rankings and best buys
        "JBest", "Command8", "jBanyak2", "Command10", "jBanyak",
        // slow-moving stock, recaps per partner, reward
        "cmdSlow", "Command6", "Command7", "Command11"};
    return semua;
}

// The early resize does not reach resizeEvent yet: Qt holds the event back until the widget is
// about to be shown, and by then Frame1 and the option frames that resizeEvent uses exist.
Flaporan2::Flaporan2(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), bingkai_(db)
{
    setObjectName(QStringLiteral("Flaporan2"));
    setWindowTitle(QStringLiteral("Laporan"));
    // Frame1 follows the width, so the partner name and its picker button show once the
    // dispatcher widens the window.
    resize(sizeHint());
    Frame1 = kotakBingkai(QStringLiteral("Frame1"), QStringLiteral("Kisaran Tanggal"), this, QRect(4, 2, 263, 140));
    buatPeriode();
    buatPemilih();
    buatTombol();

    ui::pasangPilihSemua(txtkode);
    ui::pasangSaringAngka(txtkode, ui::SaringAngka::Minus);
    // These two registrations feed eventFilter: Enter in txtkode and the double click on Label3
    // arrive there.
    txtkode->installEventFilter(this);
    Label3->installEventFilter(this);
    ui::pasangEnterSebagaiTab(this, {txtkode});

    muat();
    ui::batasiIsian(this);
}

// 4065 x 2940 twips at 15 to the pixel.
QSize Flaporan2::sizeHint() const { return {271, 196}; }

void Flaporan2::buatPeriode()
{
    reports_ui::buatPeriode(*this, Frame1, 20, 46);

    // The printed captions of the additional charge and the tax; never shown.
    QLineEdit** keterangan[] = {&Text3, &Text4, &Text5, &Text6};
    // The array holds the addresses of the fields, so the loop sets the fields themselves; i = 0
    // makes Text3 and i = 3 makes Text6.
    for (int i = 0; i < 4; ++i) {
        *keterangan[i] = ui::kotak(QStringLiteral("Text%1").arg(i + 3), this);
        (*keterangan[i])->hide();
    }
}

void Flaporan2::buatPemilih()
{
    // The third row of the frame holds one selector at a time: a partner, or a list.
    Label5 = ui::label(QStringLiteral("Pelanggan"), Frame1, QStringLiteral("Label5"));
    Label5->setGeometry(8, 76, 70, 20);
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame1, true);
    txtkode->setGeometry(80, 74, 100, 22);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame1);
    // The box ends at 206 + 210 = 416, past the 263 pixels the frame starts with. A window 424
    // wide gives a frame of 416 and shows the box whole.
    txtnama->setGeometry(206, 74, 210, 22);
    Command4 = tombolPemilih(QStringLiteral("Command4"), Frame1);
    Command9 = tombolPemilih(QStringLiteral("Command9"), Frame1);
    Command13 = tombolPemilih(QStringLiteral("Command13"), Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, txtkode, txtnama})
        w->hide();

    Label3 = ui::label(QStringLiteral("Nama Sales"), Frame1, QStringLiteral("Label3"));
    Label4 = ui::label(QStringLiteral("Nama Bank"), Frame1, QStringLiteral("Label4"));
    Combo1 = ui::daftarPilihan(QStringLiteral("Combo1"), Frame1, false);
    Combo2 = ui::daftarPilihan(QStringLiteral("Combo2"), Frame1, false);
    Combo3 = ui::daftarPilihan(QStringLiteral("Combo3"), Frame1, true);
    // Both labels lie exactly on Label5, and the lists below start at the left edge of txtkode.
    // Showing one selector therefore means keeping the others hidden.
    for (QLabel* l : {Label3, Label4}) {
        l->setGeometry(8, 76, 70, 20);
        l->hide();
    }
    for (QComboBox* c : {Combo1, Combo2, Combo3}) {
        c->setGeometry(80, 74, 148, 22);
        c->hide();
    }

    // The fourth row: one option group, or the assembling groups.
    const QRect baris(4, 100, 255, 36);
    FrameGroup = kotakBingkai(QStringLiteral("FrameGroup"), QStringLiteral("Pilih Group Assembling"), Frame1, baris);
    Combo4 = ui::daftarPilihan(QStringLiteral("Combo4"), FrameGroup, true);
    Combo4->setGeometry(8, 12, 230, 20);
    Combo4->setEditText(QStringLiteral("Combo4"));
    Frame2 = kotakBingkai(QStringLiteral("Frame2"), QStringLiteral("Dengan HPP"), Frame1, baris);
    Option1 = pilihan(QStringLiteral("Option1"), QStringLiteral("Ya"), Frame2);
    Option2 = pilihan(QStringLiteral("Option2"), QStringLiteral("Tidak"), Frame2);
    Frame3 = kotakBingkai(QStringLiteral("Frame3"), {}, Frame1, baris);
    Option3 = pilihan(QStringLiteral("Option3"), QStringLiteral("Semua"), Frame3);
    Option4 = pilihan(QStringLiteral("Option4"), QStringLiteral("Dari Gudang"), Frame3);
    Option5 = pilihan(QStringLiteral("Option5"), QStringLiteral("Dari Etalase"), Frame3);
    FrameBkp = kotakBingkai(QStringLiteral("FrameBkp"), {}, Frame1, baris);
    OptSemuaBrg = pilihan(QStringLiteral("OptSemuaBrg"), QStringLiteral("Semua"), FrameBkp);
    OptBKP = pilihan(QStringLiteral("OptBKP"), QStringLiteral("BKP"), FrameBkp);
    OptNonBkp = pilihan(QStringLiteral("OptNonBkp"), QStringLiteral("Non BKP"), FrameBkp);
    // Qt makes radio buttons with the same parent exclusive, so with a first option checked here a
    // group has one choice from the start and a handler need not deal with none.
    for (QRadioButton* r : {Option1, Option3, OptSemuaBrg})
        r->setChecked(true);
    for (QGroupBox* g : {FrameGroup, Frame2, Frame3, FrameBkp})
        g->hide();

    // Each pick lands in this window: the picker serves the window that opened it last.
    const auto tulis = [this](const QString& kode, const QString& nama) {
        txtkode->setText(kode);
        txtnama->setText(nama);
    };
    // tulis is copied into the connection and again into the pick callback, because the local is
    // gone once buatPemilih returns. The three pickers write the same two boxes, so a later pick
    // replaces an earlier one of another kind.
    connect(Command4, &QToolButton::clicked, this, [this, tulis] {
        Dpelanggan2::buka(this, Dpelanggan2::Pilih::LaporanSaring,
                          [tulis](const Dpelanggan2::Terpilih& p) { tulis(p.kode, p.nama); }, Sesi{.userId = userId_},
                          db_);
    });
    connect(Command9, &QToolButton::clicked, this, [this, tulis] {
        DPemasok2::buka(this, DPemasok2::Pilih::LaporanSaring,
                        [tulis](const DPemasok2::Terpilih& p) { tulis(p.kode, p.nama); }, Sesi{.userId = userId_},
                        db_);
    });
    connect(Command13, &QToolButton::clicked, this, [this, tulis] {
        Dsales::buka(this, Dsales::Pilih::Laporan, [tulis](const Dsales::Terpilih& s) { tulis(s.kodes, s.namas); },
                     userId_, db_);
    });
}

void Flaporan2::buatTombol()
{
    for (const QString& nama : namaTombolLaporan()) {
        QPushButton* t = ui::tombol(nama, QStringLiteral("OK"), this);
        t->setGeometry(8, 148, 80, 26);
        t->hide();
        // The registry is asked once, while the window is built. A handler registered later does
        // not enable the buttons of a window that is already open.
        const auto it = pencetakFlaporan2().constFind(nama);
        if (it == pencetakFlaporan2().constEnd()) {
            t->setEnabled(false);
        } else {
            // The click works on its own copy of the handler, so later changes to the registry
            // cannot leave it with a dangling reference.
            const Pencetak cetak = *it;
            connect(t, &QPushButton::clicked, this, [this, cetak] { cetak(*this); });
        }
        // Disabled buttons are kept as well, so serahkan and tombolLaporan find them by name; an
        // unknown name gives a null pointer.
        tombol_.insert(nama, t);
    }
    Command12 = ui::tombol(QStringLiteral("Command12"), QStringLiteral("..."), this);
    Command12->setGeometry(94, 148, 30, 26);
    Command12->hide();
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command2->setGeometry(185, 148, 80, 26);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setGeometry(4, 178, 263, 14);
    P1->hide();

    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command12, &QPushButton::clicked, this, &Flaporan2::isiSales);
}

void Flaporan2::muat()
{
    // Today is read once, so both ends of the period get the same day even if midnight passes
    // meanwhile.
    const QDate hariIni = jam::hariIni();
    for (QDateEdit* p : {DTPicker1, DTPicker2})
        p->setDate(hariIni);
    // A date edit signals only a changed date, so the texts are written here directly and do not
    // depend on that signal.
    Text1->setText(hariIni.toString(ui::formatTanggal()));
    Text2->setText(hariIni.toString(ui::formatTanggal()));

    const std::pair<QLineEdit*, const char*> keterangan[] = {{Text3, "p3"}, {Text4, "p7"}, {Text5, "p1"}, {Text6, "p5"}};
    // A setting that does not exist gives an empty caption. An exception ends the loop, and the
    // captions after it keep the text they had.
    ui::jalankanAtauLapor(this, [&] {
        for (const auto& [kotak, kunci] : keterangan)
            kotak->setText(pengaturan::baca(db_, pengaturan::Bentuk::Nilai, QLatin1String(kunci)).value_or(QString()));
    });
}

void Flaporan2::serahkan(const QString& tombol, const QString& kode, const QString& nama)
{
    // A single pass shows the wanted button and hides the rest, so an earlier choice cannot stay
    // visible. A name that matches no button hides them all.
    for (QPushButton* t : std::as_const(tombol_))
        t->setVisible(t->objectName() == tombol);
    txtkode->setText(kode);
    txtnama->setText(nama);
}

// Reads the pickers and not Text1 and Text2, whose format is meant for display. The ISO form is
// year-month-day, as in 2024-03-05, and the start is at index 0, so a query must bind its start
// placeholder first.
QVariantList Flaporan2::periode() const
{
    return {DTPicker1->date().toString(Qt::ISODate), DTPicker2->date().toString(Qt::ISODate)};
}

// Passes on the texts as shown in the window, so the printed header reads as the user saw it. The
// keys name the layout's labels; a layout with other label names needs its own arguments.
QMap<QString, QString> Flaporan2::teksPeriode(const QString& labelDari, const QString& labelSampai) const
{
    return {{labelDari, Text1->text()}, {labelSampai, Text2->text()}};
}

// The query is handed over as a function, so it runs inside tampilkanLaporan along with the
// showing. It captures perintah and nilai by reference and must therefore run before this call
// returns.
bool Flaporan2::tampilkan(const QString& layout, const QString& perintah, const QVariantList& nilai,
                          const QMap<QString, QString>& teks)
{
    return reports_ui::tampilkanLaporan(this, bingkai_, layout, [&] { return bingkai_.baris(perintah, nilai); }, teks);
}

void Flaporan2::isiSales()
{
    P1->setRange(0, 0);  // one statement: busy, with no steps to count
    P1->show();
    // Painted at once, since the save below keeps the event loop from running and an ordinary
    // update would come too late.
    P1->repaint();
    const bool selesai = ui::jalankanSimpan(
        this, db_, userId_, [](Simpanan& s) { reports::isiSalesPenjualan(s); }, QString());
    // Hidden before the result is looked at, so the bar goes away after a failure too.
    P1->hide();
    if (!selesai)
        return;  // said already; "..." stays for another try
    ui::pesan(this, QStringLiteral(" update selesai "));
    // After a success the button goes back into hiding; another double click on Label3 brings it
    // out again.
    Command12->hide();
}

// txtkode has two uses, told apart by its read-only state: read-only it holds a partner code,
// otherwise an amount typed by the user.
void Flaporan2::enterKode()
{
    // A partner code stays as it is ("007" is a code, not seven): Enter moves on like Tab.
    if (txtkode->isReadOnly()) {
        focusNextChild();
        return;
    }
    // The reward amount: written back in the "Standard" form, then its report button.
    bool angkaSah = false;
    // Text that is not a number stays as typed, but the focus still moves on to the report button.
    const double nilai = angka::baca(txtkode->text(), &angkaSah);
    if (angkaSah)
        txtkode->setText(angka::standar(nilai));
    // The pointer is used without a test, so Command11 must stay in namaTombolLaporan; a missing
    // name would give null here.
    tombol_.value(QStringLiteral("Command11"))->setFocus();
}

// Returning true consumes the event, so neither the label nor the box sees it. Other events go on
// to the base class.
bool Flaporan2::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Label3 && event->type() == QEvent::MouseButtonDblClick) {
        Command12->show();
        return true;
    }
    if (objek == txtkode && event->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both are needed.
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter) {
            enterKode();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

// Keeps 4 pixels free on either side at each level. At the opening width of 271 the frame becomes
// 263 and the option groups 255, the sizes they were built with; only widths change.
void Flaporan2::resizeEvent(QResizeEvent* event)
{
    Frame1->resize(width() - 8, Frame1->height());
    for (QGroupBox* g : {FrameGroup, Frame2, Frame3, FrameBkp})
        g->resize(Frame1->width() - 8, g->height());
    QWidget::resizeEvent(event);
}

void Flaporan2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event also comes when a hidden window is shown again. The flag limits centring to the
    // first time, so a window the user has moved stays where it was put.
    if (ditengahkan_)
        return;
    ditengahkan_ = true;
    // Centred where it opens: in the main window's work area, or on the screen.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = sub->mdiArea()) {
            const QRect ruang = area->viewport()->rect();
            // The subwindow is measured with its frame. In an area of 800 x 600 the centre is
            // (399, 299), so a subwindow of 300 x 220 goes to (249, 189).
            sub->move(ruang.center() - QPoint(sub->width() / 2, sub->height() / 2));
        }
    } else if (isWindow()) {
        ui::tengahkanDiLayar(this);
    }
}

}  // namespace selvantar
