#include "shell/windows/MDIForm1.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "core/database.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/lokasi.h"
#include "core/menu_utama.h"
#include "core/rahasia.h"
#include "shell/windows/Menu.h"
#include "shell/windows/frmSplash.h"
#include "shell/windows/lukisan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

namespace selvantar {
namespace {

// The window of the area in use before `sub`: the most recently active other one in sight.
QMdiSubWindow* jendelaSebelum(const QMdiArea* area, const QMdiSubWindow* sub)
{
    const QList<QMdiSubWindow*> riwayat = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = riwayat.crbegin(); it != riwayat.crend(); ++it)
        if (*it != sub && (*it)->isVisible() && !(*it)->isMinimized())
            return *it;
    return nullptr;
}

// A window of its own over the program (a partner's entry window, a picker, a message) gives the
// keyboard back to the main window when it closes. For a moment the keyboard is nowhere, and the
// platform then gives it to the area's first window, the launcher, over the window the user came
// from. This watches such windows: the area's window in use when one showed comes back to the
// front once it is hidden, whenever the launcher comes up before the user's next key or click.
class KembaliKePembuka : public QObject {
public:
    KembaliKePembuka(QMainWindow* utama, QMdiArea* area, std::function<const QWidget*()> launcher)
        : QObject(utama), utama_(utama), area_(area), launcher_(std::move(launcher))
    {
        qApp->installEventFilter(this);
        connect(area_, &QMdiArea::subWindowActivated, this,
                [this] { QTimer::singleShot(0, this, &KembaliKePembuka::pulihkan); });
    }

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        const QEvent::Type jenis = event->type();
        // What the user does next is their own choice of window.
        if (jenis == QEvent::MouseButtonPress || jenis == QEvent::KeyPress) {
            kembaliKe_ = nullptr;
            return false;
        }
        if (jenis != QEvent::Show && jenis != QEvent::Hide && jenis != QEvent::WindowActivate)
            return false;
        auto* w = qobject_cast<QWidget*>(objek);
        if (!w || !w->isWindow())
            return false;
        if (w == utama_) {
            if (jenis == QEvent::WindowActivate)
                QTimer::singleShot(0, this, &KembaliKePembuka::pulihkan);
            return false;
        }
        if (!jendelaLuar(w))
            return false;
        if (jenis == QEvent::Show) {
            pembuka_[w] = area_->activeSubWindow();
        } else if (jenis == QEvent::Hide && w->isHidden() && pembuka_.contains(w)) {
            kembaliKe_ = pembuka_.take(w);
            QTimer::singleShot(0, this, &KembaliKePembuka::pulihkan);
        }
        return false;
    }

private:
    // A window of its own of this program, over the main window: not a pop-up, a tool tip or a
    // frame of the area.
    bool jendelaLuar(const QWidget* w) const
    {
        const Qt::WindowType t = w->windowType();
        return (t == Qt::Window || t == Qt::Dialog) && !qobject_cast<const QMdiSubWindow*>(w);
    }

    void pulihkan()
    {
        if (!kembaliKe_ || !utama_->isActiveWindow())
            return;
        const QMdiSubWindow* depan = area_->activeSubWindow();
        const QWidget* launcher = launcher_();
        if ((!depan || (launcher && depan->widget() == launcher)) && kembaliKe_->isVisible() &&
            !kembaliKe_->isMinimized() && kembaliKe_->widget() != launcher)
            area_->setActiveSubWindow(kembaliKe_);
    }

    QMainWindow* utama_;
    QMdiArea* area_;
    std::function<const QWidget*()> launcher_;
    QHash<const QWidget*, QPointer<QMdiSubWindow>> pembuka_;
    QPointer<QMdiSubWindow> kembaliKe_;  // until the user's next key or click
};

// Calls `saat` when the window it watches is hidden by its own close (not by its frame or the
// program going), before anything else takes the keyboard.
class SaatDisembunyikan : public QObject {
public:
    SaatDisembunyikan(QWidget* w, std::function<void()> saat) : QObject(w), w_(w), saat_(std::move(saat))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objek, QEvent* event) override
    {
        if (objek == w_ && event->type() == QEvent::Hide && w_->isHidden())
            saat_();
        return false;
    }

private:
    QWidget* w_;
    std::function<void()> saat_;
};

constexpr const char* namaProduk = "Selvantar";

// Where the main window's size and place are kept between runs (the user's QSettings).
const QString organisasiPengaturan = QStringLiteral("Selvantar");
const QString kunciGeometri = QStringLiteral("JendelaUtama/geometri");

struct ItemMenu {
    int tingkat;          // 0 = directly under "&Menu"
    const char* nama;
    const char* judul;
    const char* jendela;  // the window it opens; null for a sub-menu or a command of its own
    bool pemisah;         // a separator stands before it
};

// The whole "&Menu", in order. A sub-menu is an item followed by items one level deeper.
constexpr ItemMenu daftarMenu[] = {
    {0, "mfile", "&File Data", nullptr, false},
    {1, "m", "Membuat &Data Baru", "Form1", false},
    {1, "m101", "Ubah &Lokasi Database", "database", false},
    {1, "MnBD", "B&ackUp Database", "Optimasi2", false},
    {1, "m99", "&Compress Database", "Optimasi", false},
    {0, "oper", "&Operasional", nullptr, false},
    {1, "mjurnal", "&Jurnal", nullptr, false},
    {2, "m11", "Daftar J&urnal", "Hjurnal", false},
    {2, "m12", "&Isi Jurnal Baru", "Isijurnal", false},
    {2, "m15", "I&mport Jurnal dari kasir", "JRetail", false},
    {2, "m83", "Daftar &Saldo", "DSaldo", false},
    {2, "m82", "Re&konsiliasi Perkiraan", "valid", false},
    {2, "mks", "Konsolidasi &Neraca", "Konsolidasi", false},
    {2, "m13", "&Daftar Perkiraan", "perkiraan", true},
    {2, "mGr", "&Group Perkiraan", "sak", false},
    {2, "m14", "&Perkiraan Penghubung", "Hubung", false},
    {1, "m2", "&Penjualan", nullptr, false},
    {2, "m21", "&Transaksi Penjualan", "Tpenjualan", false},
    {2, "m22", "&Daftar Order Penjualan", "Hopenjualan", false},
    {2, "m25", "D&aftar Trans. Penjualan", "Htpenjualan", false},
    {2, "mppn", "&Export PPN Keluaran", "postingppnkeluaran", false},
    {2, "m23", "Daftar &Pelanggan", "Dpelanggan", true},
    {2, "m24", "Daftar &Salesman", "Dsales", false},
    {1, "m3", "Pi&utang", nullptr, false},
    {2, "m31", "&Transaksi Piutang", "bpiutang", false},
    {2, "m32", "&Daftar Piutang", "Htpiutang", false},
    {2, "mAngPiut", "Posting Angsuran Piutang", "postingAngsPiutang", false},
    {2, "m33", "Posting Pe&lunasan Piutang", "postingpiutang", false},
    {1, "m4", "Pem&belian", nullptr, false},
    {2, "m41", "&Transaksi Pembelian", "TPembelian", false},
    {2, "m42", "&Daftar Order Pembelian", "Hopembelian", false},
    {2, "m44", "D&aftar Trans. Pembelian", "Htpembelian", false},
    {2, "m43", "Daftar &Pemasok", "DPemasok", true},
    {1, "m5", "&Hutang", nullptr, false},
    {2, "m51", "&Transaksi Hutang", "bhutang", false},
    {2, "m52", "&Daftar Hutang", "Hthutang", false},
    {1, "m6", "&Kas-Bank-BG", nullptr, false},
    {2, "m61", "&Transaksi Kas-Bank", "Tkas", false},
    {2, "m64", "&Isi Data BG", "Isibg", false},
    {2, "m62", "&Daftar Bank", "Bank", true},
    {2, "m63", "Daftar &BG", "BG", false},
    {1, "m7", "Per&sediaan", nullptr, false},
    {2, "m71", "Persediaan &Barang", "Dbarang", false},
    {2, "mdm", "&Daftar Mutasi Barang", "DMutasi", false},
    {2, "mdk", "Daftar Pe&kerjaan (Job)", "job", false},
    {2, "m73", "&Costing", "Costing", true},
    {2, "m75", "&Mutasi", "Mutasi", false},
    {2, "mGroupA", "&Group Assembling", "dassembling", false},
    {2, "m991", "&Assembling", "Produksi", false},
    {2, "m72", "Stock O&pname", "Penyesuaian", true},
    {2, "MnP", "Pe&nyesuaian Per Barang", "Penyesuaian2", false},
    {1, "m8", "&Lain-Lain", nullptr, false},
    {2, "m86", "Konfirmasi &Harga", "cekhpp", false},
    {2, "m81", "&Reminder", "Reminder", false},
    {2, "m89", "Setting &Aplikasi", "Retail", true},
    {2, "m84", "Data &Perusahaan", "perusahaan", false},
    {2, "mnRs", "Cek Re&gional Setting", nullptr, false},
    {2, "m810", "&Jurnal Tidak Balance", "JurnalSalah", true},
    {2, "m87", "Re&set (unlock saving)", "multiuser", false},
    {2, "rol", "Remote Online", nullptr, false},
    {2, "m87a", "Info &Versi", nullptr, false},
    {1, "mpass", "User / Pass&word", nullptr, false},
    {2, "m9", "&Tambah User", "frmtambah", false},
    {2, "m91", "&Edit Password", "ganti", false},
    {2, "m92", "Edit &Hak Akses", "Userlist", false},
    {2, "mpr", "Password &Kasir", nullptr, true},
    {3, "mpr1", "&Tambah User", "frmtambah2", false},
    {3, "mpr2", "&Edit Password ", "ganti", false},
    {3, "mpr3", "Edit &Hak Akses", "UserList2", false},
    {1, "m85", "&Daftar Laporan", "Laporan", true},
    {1, "mcal", "&Calculator", nullptr, false},
    {1, "mrst", "&Reset", "multiuser", false},
    {1, "mkel", "K&eluar", nullptr, true},
};

// The item with no window of its own that needs the companion cashier program besides its right.
bool itemKasir(const QString& nama) { return nama == QLatin1String("mpr"); }

// Windows that need the companion cashier program: the display shelf is its stock.
bool jendelaKasir(const QString& nama) { return nama == QLatin1String("Mutasi"); }

struct IkonToolbar {
    const char* jendela;
    const char* keterangan;
    lukisan::Simbol simbol;
    QColor warna;
};

const IkonToolbar ikonToolbar[] = {
    {"Hjurnal", "Daftar Jurnal", lukisan::Simbol::Buku, QColor(0x6a, 0x3d, 0x9a)},
    {"Tpenjualan", "Transaksi Penjualan", lukisan::Simbol::Keranjang, QColor(0x2e, 0x8b, 0x57)},
    {"TPembelian", "Transaksi Pembelian", lukisan::Simbol::Truk, QColor(0xc0, 0x6a, 0x1e)},
    {"Tkas", "Transaksi Kas-Bank", lukisan::Simbol::Uang, QColor(0x1f, 0x6f, 0xb2)},
    {"Dbarang", "Persediaan Barang", lukisan::Simbol::Kotak, QColor(0x8b, 0x5a, 0x2b)},
    {"bhutang", "Transaksi Hutang", lukisan::Simbol::Keluar, QColor(0xb0, 0x3a, 0x2e)},
    {"bpiutang", "Transaksi Piutang", lukisan::Simbol::Masuk, QColor(0x00, 0x83, 0x8f)},
};

// Window kinds that stand on their own above the main window rather than inside it.
bool jendelaLepas(const QWidget* w)
{
    switch (w->windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

void tampilkanTombol(QWidget* jendela, const char* nama)
{
    if (auto* tombol = jendela->findChild<QWidget*>(QString::fromLatin1(nama)))
        tombol->setVisible(true);
}

// The window a toolbar icon (1..7) opens.
QString targetIkon(int k) { return QString::fromLatin1(ikonToolbar[k - 1].jendela); }

}  // namespace


MDIForm1::MDIForm1(const QSqlDatabase& db, const QString& namaUser, QWidget* induk)
    : QMainWindow(induk), db_(db)
{
    // Windows made from here on, this one's own included, find it as their main window.
    ui::daftarkanJendelaUtama(this, this);
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromLatin1(namaProduk));
    // Every window opened under this one stays within reach as it shows and grows.
    ui::pasangJagaDiLayar();
    setWindowIcon(QIcon(lukisan::logo(64)));
    sesi_.namaUser = namaUser;

    mdiArea = new QMdiArea(this);
    new KembaliKePembuka(this, mdiArea, [this]() -> const QWidget* { return launcher.data(); });
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(0x5b, 0x6f, 0x86));
    // A window that closes hands the focus to the one used before it, not to the first one
    // opened (the launcher), which would come up over the others.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A click into a window beside a maximized one (a report) keeps that window at its size:
    // maximized under the mouse, the click would land on another row, and restored it would
    // come back shrunk.
    mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    mdiArea->viewport()->setMouseTracking(true);
    mdiArea->viewport()->installEventFilter(this);

    buatToolbar();
    Text2->setText(namaUser);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAttribute(Qt::WA_StyledBackground);
    Picture2->setStyleSheet(QStringLiteral("#Picture2 { background: #1b3a5c; } QLabel { color: #dfe8f2; }"));
    Picture2->setFixedHeight(22);
    Picture2->setMouseTracking(true);
    Picture2->installEventFilter(this);
    auto* bawah = new QHBoxLayout(Picture2);
    bawah->setContentsMargins(10, 0, 10, 0);
    bawah->addStretch();
    bawah->addWidget(new QLabel(QStringLiteral("%1 - Akuntansi & Persediaan").arg(QLatin1String(namaProduk)), Picture2));

    auto* tengah = new QWidget(this);
    auto* tata = new QVBoxLayout(tengah);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->setSpacing(0);
    tata->addWidget(Picture1);
    tata->addWidget(mdiArea, 1);
    tata->addWidget(Picture2);
    setCentralWidget(tengah);

    buatMenu();
    // The size and place the user left the window at; the first time, the whole screen.
    QSettings simpanan(organisasiPengaturan, QCoreApplication::applicationName());
    if (!restoreGeometry(simpanan.value(kunciGeometri).toByteArray())) {
        resize(1040, 720);
        ui::tengahkanDiLayar(this);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    muat();
}

MDIForm1::~MDIForm1() { ui::lepasJendelaUtama(this); }

void MDIForm1::buatMenu()
{
    QMenu* utama = menuBar()->addMenu(QStringLiteral("&Menu"));
    utama->setObjectName(QStringLiteral("mnuMenu"));
    QMenu* tingkat[4] = {utama, nullptr, nullptr, nullptr};
    const int jumlah = int(std::size(daftarMenu));
    for (int i = 0; i < jumlah; ++i) {
        const ItemMenu& m = daftarMenu[i];
        const QString nama = QString::fromLatin1(m.nama);
        QMenu* induk = tingkat[m.tingkat];
        if (m.pemisah)
            induk->addSeparator();
        const bool subMenu = i + 1 < jumlah && daftarMenu[i + 1].tingkat > m.tingkat;
        QAction* aksi;
        if (subMenu) {
            QMenu* sub = induk->addMenu(QString::fromUtf8(m.judul));
            sub->setObjectName(nama);
            tingkat[m.tingkat + 1] = sub;
            aksi = sub->menuAction();
            // Opening a group of the operations hides the toolbar's highlight.
            if (m.tingkat == 1)
                connect(sub, &QMenu::aboutToShow, this, &MDIForm1::Sembunyi);
        } else {
            aksi = induk->addAction(QString::fromUtf8(m.judul));
            connect(aksi, &QAction::triggered, this, [this, nama] { jalankanItem(nama); });
        }
        aksi->setObjectName(nama);
        item_.insert(nama, aksi);
        if (m.jendela)
            target_.insert(nama, QString::fromLatin1(m.jendela));
    }
}

void MDIForm1::buatToolbar()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAttribute(Qt::WA_StyledBackground);
    Picture1->setStyleSheet(QStringLiteral("#Picture1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                           "stop:0 #3d6d99, stop:1 #24496e); } #Picture1 QLabel { color: white; }"));
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    auto* tata = new QHBoxLayout(Picture1);
    tata->setContentsMargins(8, 4, 12, 4);
    tata->setSpacing(4);

    static const char huruf[] = "abcd";
    for (int k = 0; k < 7; ++k) {
        auto* tempat = new QWidget(Picture1);
        tempat->setFixedSize(46, 46);
        ikon[k] = new QLabel(tempat);
        ikon[k]->setObjectName(QStringLiteral("ikon%1").arg(k + 1));
        ikon[k]->setGeometry(5, 5, 36, 36);
        ikon[k]->setPixmap(lukisan::ubin(ikonToolbar[k].simbol, 36, ikonToolbar[k].warna));
        ikon[k]->setToolTip(QString::fromLatin1(ikonToolbar[k].keterangan));
        ikon[k]->installEventFilter(this);
        const QRect letak[4] = {QRect(0, 0, 46, 2), QRect(0, 0, 2, 46), QRect(0, 44, 46, 2), QRect(44, 0, 2, 46)};
        for (int s = 0; s < 4; ++s) {
            auto* g = new QFrame(tempat);
            g->setObjectName(QStringLiteral("grs%1%2").arg(k + 1).arg(QLatin1Char(huruf[s])));
            g->setGeometry(letak[s]);
            g->setAutoFillBackground(true);
            g->hide();
            grs[k][s] = g;
        }
        tata->addWidget(tempat);
    }
    tata->addStretch();
    tata->addWidget(new QLabel(QStringLiteral("User : "), Picture1));
    Text2 = new QLineEdit(QStringLiteral("Text2"), Picture1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setFixedWidth(170);
    tata->addWidget(Text2);
}

// The load, in this order: highlight off, the launcher (with its notices), the caption from the
// company, expired orders marked.
void MDIForm1::muat()
{
    Sembunyi();
    launcher = new Menu(db_, this);
    QMdiSubWindow* sub = mdiArea->addSubWindow(launcher);
    sub->move(0, 0);
    sub->show();
    // Closing the launcher ends the program: it stays until every window let the program close
    // (queued: the launcher's own frame is closing when it asks).
    launcher->aturPenutup([this] {
        if (menutup_)
            return true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    });

    tampilkanJudul();
    try {
        const QDate hariIni = jam::hariIni();
        utama::tandaiKadaluwarsa(db_, utama::Order::Beli, hariIni);
        utama::tandaiKadaluwarsa(db_, utama::Order::Jual, hariIni);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    perbaruiKendali();
}

void MDIForm1::tampilkanJudul()
{
    try {
        const auto nama = utama::namaPerusahaan(db_);
        QString judul = nama ? *nama : QFileInfo(db_.databaseName()).completeBaseName();
        // Documents typed into the sample are not the shop's books: the title says where they go.
        if (database::diContoh(lokasi::folderProgram()))
            judul += QStringLiteral(" - DATA CONTOH");
        setWindowTitle(judul);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void MDIForm1::terapkanHak()
{
    hak::terapkanKotak(sesi_);
    sesi_.hakBerlaku = true;
    matiHak_ = hak::dimatikan(sesi_.hak, hak::Jenis::Menu) + hak::dimatikan(sesi_.hak, hak::Jenis::Ikon) +
               hak::dimatikan(sesi_.hak, hak::Jenis::Area);
    // A notice stays as the launcher's load left it, unless its reminder is not granted.
    if (launcher)
        for (const QString& nama : hak::dimatikan(sesi_.hak, hak::Jenis::Pengingat))
            if (auto* tombol = launcher->findChild<QWidget*>(nama))
                tombol->hide();
    perbaruiKendali();
}

void MDIForm1::aturKasir(bool kasir)
{
    sesi_.kasir = kasir;
    perbaruiKendali();
    // An open purchase list shows or hides its transfer to the display shelf at once.
    if (QWidget* daftar = jendelaTerbuka(QStringLiteral("Htpembelian")))
        if (auto* etalase = daftar->findChild<QWidget*>(QStringLiteral("cmdEtalase")))
            etalase->setVisible(sesi_.kasir && sesi_.CEtalase);
}

// Every item, icon and area: on when its window is there, its right granted and, for the two
// cashier items, the cashier add-on in use.
void MDIForm1::perbaruiKendali()
{
    for (auto it = item_.cbegin(); it != item_.cend(); ++it) {
        const QString& nama = it.key();
        bool aktif = !matiHak_.contains(nama) && (!itemKasir(nama) || sesi_.kasir);
        if (target_.contains(nama))
            aktif = aktif && jendelaTersedia(target_.value(nama));
        it.value()->setEnabled(aktif);
    }
    for (int k = 0; k < 7; ++k)
        ikon[k]->setEnabled(!matiHak_.contains(ikon[k]->objectName()) && ui::adaJendela(targetIkon(k + 1)));
    if (launcher)
        launcher->aturArea(matiHak_);
}

bool MDIForm1::jendelaTersedia(const QString& nama) const
{
    return ui::adaJendela(nama) && (!jendelaKasir(nama) || sesi_.kasir);
}

void MDIForm1::jalankanItem(const QString& nama)
{
    if (nama == QLatin1String("MnBD")) {
        bukaJendela(target_.value(nama), [](QWidget* w) { tampilkanTombol(w, "CmdSimpan3"); });
    } else if (nama == QLatin1String("m25")) {
        bukaJendela(target_.value(nama), [](QWidget* w) { tampilkanTombol(w, "Command4"); });
    } else if (nama == QLatin1String("m24")) {
        bukaJendela(target_.value(nama), [](QWidget* w) { tampilkanTombol(w, "Command3"); });
    } else if (nama == QLatin1String("m44")) {
        daftarTransPembelian();
    } else if (nama == QLatin1String("m72")) {
        stockOpname();
    } else if (nama == QLatin1String("m86")) {
        konfirmasiHarga();
    } else if (nama == QLatin1String("mnRs")) {
        bukaJendela(QStringLiteral("RegionalSetting"));
    } else if (nama == QLatin1String("rol")) {
        if (!QDesktopServices::openUrl(QUrl(rahasia::alamatRemoteOnline())))
            ui::pesan(this, QStringLiteral("Program Browser tidak ada"), ui::judulBawaan());
    } else if (nama == QLatin1String("m87a")) {
        infoVersi();
    } else if (nama == QLatin1String("mcal")) {
        mulaiProgram({QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
                      QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")},
                     QStringLiteral("Program Calculator tidak ada"));
    } else if (nama == QLatin1String("mkel")) {
        close();
    } else if (target_.contains(nama)) {
        bukaJendela(target_.value(nama));
    }
}

void MDIForm1::stockOpname()
{
    try {
        if (utama::adaBarang(db_))
            bukaJendela(QStringLiteral("Penyesuaian"));
        else
            ui::pesan(this, QStringLiteral("Data Barang Belum Ada !"), ui::judulBawaan());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void MDIForm1::konfirmasiHarga()
{
    try {
        if (utama::adaKonfirmasiHarga(db_))
            bukaJendela(QStringLiteral("cekhpp"));
        else
            ui::pesan(this, QStringLiteral("Belum ada konfirmasi harga !"));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void MDIForm1::daftarTransPembelian()
{
    bukaJendela(QStringLiteral("Htpembelian"), [this](QWidget* w) { aturDaftarPembelian(w, sesi_); });
}

// Starts the first of the desktop's programs that is installed.
void MDIForm1::mulaiProgram(const QStringList& kandidat, const QString& pesanTidakAda)
{
    for (const QString& program : kandidat) {
        const QString path = QStandardPaths::findExecutable(program);
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    ui::pesan(this, pesanTidakAda, ui::judulBawaan());
}

void MDIForm1::infoVersi()
{
    auto* splash = new frmSplash(this);
    splash->Label3->setText(QStringLiteral("1"));
    splash->show();
}

QWidget* MDIForm1::jendelaTerbuka(const QString& nama) const
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == nama)
            return sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nama && w->isVisible() && w->parentWidget() == this)
            return w;
    return nullptr;
}

QWidget* MDIForm1::bukaJendela(const QString& nama, const std::function<void(QWidget*)>& atur,
                               const QVariantMap& nilai)
{
    // The user's right first, for a window open already as well as a new one.
    if (!ui::bolehBuka(nama, {&sesi_, this, nilai}))
        return nullptr;
    // Switched off with the cashier add-on on every path, as in the menu and the launcher.
    if (jendelaKasir(nama) && !sesi_.kasir)
        return nullptr;
    // A mode alone ("mode": the journal window to edit) still brings an open window forward.
    const bool satuRekaman = !nilai.isEmpty() && !(nilai.size() == 1 && nilai.contains(QStringLiteral("mode")));
    QWidget* ada = satuRekaman ? nullptr : jendelaTerbuka(nama);
    if (ada) {
        // A list brought forward shows what was saved since it was filled, by anyone.
        ui::segarkanBilaDaftar(ada);
        if (atur)
            atur(ada);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(ada->parentWidget())) {
            if (sub->isMinimized())
                sub->showNormal();
            // A window may have stepped aside (the stock count while an item is re-stocked):
            // asking for it again shows it.
            sub->show();
            ada->show();
            mdiArea->setActiveSubWindow(sub);
        } else {
            ada->show();
            ada->raise();
            ada->activateWindow();
        }
        return ada;
    }

    QWidget* w = ui::buatJendela(nama, {&sesi_, this, nilai});
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (atur)
        atur(w);
    if (jendelaLepas(w)) {
        w->show();
        return w;
    }
    // The size the window asked for itself; its frame in the area would otherwise open at the
    // layout's smallest size, cutting lists and headings.
    const QSize diminta = w->testAttribute(Qt::WA_Resized) ? w->size() : QSize();
    QMdiSubWindow* sub = mdiArea->addSubWindow(w);
    // The window closing itself (after its save, say) takes its frame with it (queued: the frame
    // may be what is deleting it), and the window in use before it comes back to the front. For
    // a moment the keyboard is nowhere, and the platform then gives it to the first window of the
    // area, the launcher, which would come up over the window the user came from. A window the
    // user opened since is left in front.
    auto sebelum = std::make_shared<QPointer<QMdiSubWindow>>();
    new SaatDisembunyikan(w, [this, sub, sebelum] { *sebelum = jendelaSebelum(mdiArea, sub); });
    connect(
        w, &QObject::destroyed, sub,
        [this, sub, sebelum] {
            sub->close();
            const QMdiSubWindow* depan = mdiArea->activeSubWindow();
            const bool keLauncher = !depan || depan == sub || (launcher && depan->widget() == launcher);
            if (keLauncher && *sebelum && (*sebelum)->isVisible())
                mdiArea->setActiveSubWindow(*sebelum);
        },
        Qt::QueuedConnection);
    sub->show();
    if (mdiArea->isVisible())
        letakkanDiArea(sub, diminta);
    mdiArea->setActiveSubWindow(sub);
    return w;
}

void MDIForm1::letakkanDiArea(QMdiSubWindow* sub, const QSize& diminta)
{
    const QWidget* w = sub->widget();
    const QRect ruang = mdiArea->viewport()->rect();
    QRect letak = sub->geometry();
    if (diminta.isValid() && w->size() != diminta)
        letak.setSize((diminta + sub->size() - w->size()).expandedTo(letak.size()));
    // The whole frame in sight: no wider or taller than the area, and moved back inside it
    // where the area's own placing (beside the launcher, cascaded) would push it out.
    letak.setSize(letak.size().boundedTo(ruang.size()).expandedTo(sub->minimumSizeHint()));
    letak.moveLeft(std::max(0, std::min(letak.left(), ruang.width() - letak.width())));
    letak.moveTop(std::max(0, std::min(letak.top(), ruang.height() - letak.height())));
    if (letak != sub->geometry())
        sub->setGeometry(letak);
}

void MDIForm1::Sembunyi()
{
    for (auto& baris : grs)
        for (QFrame* g : baris)
            g->hide();
}

void MDIForm1::sorot(int k, bool ditekan)
{
    Sembunyi();
    // Raised: light top and left, dark bottom and right; pressed the other way round.
    const QColor gelap = palette().color(QPalette::WindowText);
    const QColor terang = Qt::white;
    for (int s = 0; s < 4; ++s) {
        QFrame* g = grs[k - 1][s];
        QPalette p = g->palette();
        p.setColor(QPalette::Window, (s < 2) != ditekan ? terang : gelap);
        g->setPalette(p);
        g->show();
    }
}

bool MDIForm1::eventFilter(QObject* objek, QEvent* event)
{
    if (event->type() == QEvent::MouseMove &&
        (objek == Picture1 || objek == Picture2 || objek == mdiArea->viewport())) {
        Sembunyi();
        return false;
    }
    for (int k = 0; k < 7; ++k) {
        if (objek != ikon[k])
            continue;
        switch (event->type()) {
        case QEvent::Enter:
            sorot(k + 1, false);
            break;
        case QEvent::MouseButtonPress:
            sorot(k + 1, true);
            break;
        case QEvent::MouseButtonRelease: {
            sorot(k + 1, false);
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A disabled icon still sends its mouse events here: it opens nothing.
            if (mouse->button() == Qt::LeftButton && ikon[k]->isEnabled() &&
                ikon[k]->rect().contains(mouse->position().toPoint())) {
                bukaJendela(targetIkon(k + 1));
                Sembunyi();
            }
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(objek, event);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Nothing is saved on the way out, but a window holding unsaved work asks, and its "Tidak"
    // keeps the program open with everything in place. The window's size and place are kept.
    if (!menutup_ && !tutupSemuaJendela()) {
        event->ignore();
        return;
    }
    QSettings(organisasiPengaturan, QCoreApplication::applicationName()).setValue(kunciGeometri, saveGeometry());
    event->accept();
}

bool MDIForm1::tutupSemuaJendela()
{
    menutup_ = true;
    // The launcher last: it would otherwise be gone when a later window keeps the program open.
    if (!tutupJendelaLain(nullptr) || (launcher && !launcherTutup())) {
        menutup_ = false;
        return false;
    }
    return true;
}

bool MDIForm1::launcherTutup()
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget() == launcher)
            return sub->close();
    return true;
}

bool MDIForm1::tutupJendelaLain(const QWidget* kecuali)
{
    const auto memuat = [kecuali](const QWidget* w) { return kecuali && (w == kecuali || w->isAncestorOf(kecuali)); };
    QList<QWidget*> jendela;
    // Windows standing on their own (dialogs) first, then the area's.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible() && !memuat(w))
            jendela << w;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (!(launcher && sub->widget() == launcher) && !memuat(sub))
            jendela << sub;
    for (QWidget* w : jendela)
        if (!w->close())
            return false;
    return true;
}

}  // namespace selvantar
