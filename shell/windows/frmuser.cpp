#include "shell/windows/frmuser.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "core/galat.h"
#include "core/login.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/frmSplash.h"
#include "shell/windows/jeda_sandi.h"
#include "shell/windows/lukisan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar {
namespace {

// The splash beside the login rather than over it: above it, or below, left or right of it,
// whichever first fits on the screen, centred on the login along that side.
void letakkanDiLuar(QWidget* splash, const QRect& login)
{
    const QScreen* layar = splash->screen();
    if (!layar)
        return;
    const QRect area = layar->availableGeometry();
    const QSize u = splash->size();
    constexpr int sela = 8;
    const int tengahX = login.center().x() - u.width() / 2;
    const int tengahY = login.center().y() - u.height() / 2;
    for (const QPoint& p : {QPoint(tengahX, login.top() - sela - u.height()), QPoint(tengahX, login.bottom() + sela),
                            QPoint(login.left() - sela - u.width(), tengahY), QPoint(login.right() + sela, tengahY)}) {
        QRect r(p, u);
        // Slid along its side into the screen where it sticks out at an end.
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - u.width() + 1)));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - u.height() + 1)));
        if (area.contains(r) && !r.intersects(login)) {
            splash->move(r.topLeft());
            return;
        }
    }
}

}  // namespace

frmuser::frmuser(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("frmuser"));
    setWindowTitle(QStringLiteral("Login"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(lukisan::logo(72));

    txtuser = new QLineEdit(this);
    txtuser->setObjectName(QStringLiteral("txtuser"));
    txtuser->setMaxLength(20);
    txtpassword = new QLineEdit(this);
    txtpassword->setObjectName(QStringLiteral("txtpassword"));
    txtpassword->setEchoMode(QLineEdit::Password);
    // As long as the add-user and change-password windows allow.
    txtpassword->setMaxLength(12);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Batal"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* isian = new QGridLayout;
    isian->addWidget(new QLabel(QStringLiteral("User Name"), this), 0, 0);
    isian->addWidget(txtuser, 0, 1);
    isian->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
    isian->addWidget(txtpassword, 1, 1);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(Command1);
    tombol->addWidget(Command2);
    isian->addLayout(tombol, 2, 0, 1, 2);
    auto* tata = new QHBoxLayout(this);
    tata->setContentsMargins(18, 18, 18, 18);
    tata->setSpacing(18);
    tata->addWidget(Picture1, 0, Qt::AlignTop);
    tata->addLayout(isian);
    txtuser->setMinimumWidth(200);
    setFixedSize(sizeHint());
    ui::tengahkanDiLayar(this);

    ui::pasangEnterSebagaiTab(this, {txtpassword});

    ui::batasiIsian(this);
    txtuser->installEventFilter(this);
    txtpassword->installEventFilter(this);
    connect(txtpassword, &QLineEdit::returnPressed, this, &frmuser::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &frmuser::Command1_Click);
    // "Batal" ends the program: nothing else is open yet. Also during a pause, whose check is then
    // never run.
    connect(Command2, &QPushButton::clicked, this, [this] {
        dibatalkan_ = true;
        if (splash_)
            splash_->close();
        close();
    });
}

MDIForm1* frmuser::utama() const { return utama_; }
frmSplash* frmuser::splash() const { return splash_; }

void frmuser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (splashDitampilkan_)
        return;
    // The splash comes with the login and stays on top, beside it where the screen has room, so
    // that it hides no box; it never takes the keyboard from the login, and closes itself.
    splashDitampilkan_ = true;
    splash_ = new frmSplash;
    splash_->setAttribute(Qt::WA_ShowWithoutActivating);
    splash_->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    splash_->adjustSize();
    letakkanDiLuar(splash_, frameGeometry());
    splash_->show();
    splash_->raise();
}

bool frmuser::eventFilter(QObject* objek, QEvent* event)
{
    // Each box selects its whole text when it gets the focus.
    if (event->type() == QEvent::FocusIn)
        if (auto* kotak = qobject_cast<QLineEdit*>(objek))
            QTimer::singleShot(0, kotak, &QLineEdit::selectAll);
    return QWidget::eventFilter(objek, event);
}

void frmuser::Command1_Click()
{
    if (ditahan_)
        return;
    tahan(login::sisaJeda(db_, txtuser->text()), [this] { periksaSekarang(); });
}

void frmuser::periksaSekarang()
{
    login::Pemeriksaan hasil;
    try {
        hasil = login::periksa(db_, txtuser->text(), txtpassword->text());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    switch (hasil.hasil) {
    case login::Hasil::Kosong:
        ui::bunyi();
        ui::pesan(this, QStringLiteral("User dan Password harus diisi !"), QStringLiteral("Pesan"),
                  ui::Ikon::Informasi);
        txtuser->setFocus();
        return;
    case login::Hasil::TidakTerdaftar:
    case login::Hasil::SandiSalah:
        tolak();
        return;
    case login::Hasil::Menunggu:  // another program is checking this name: wait its turn, then check
        tahan(login::jedaMenunggu(db_, txtuser->text()), [this] { periksaSekarang(); });
        return;
    case login::Hasil::Berhasil:
        break;
    }
    try {
        masuk(hasil.userId, hasil.flag);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

// A wrong name is answered as a wrong password, so the answer tells no one which names exist;
// the next try waits the pause the refusal started.
void frmuser::tolak()
{
    tahan(login::sisaJeda(db_, txtuser->text()), [this] {
        txtpassword->setFocus();
        txtpassword->selectAll();
    });
    ui::pesan(this, login::teksDitolak());
}

// While a pause runs the boxes and "OK" take nothing; "Batal" stays for the mouse, but does not
// take the focus from the greyed boxes, so that a key typed on meanwhile cannot press it.
void frmuser::tahan(std::chrono::milliseconds jeda, std::function<void()> lanjut)
{
    ditahan_ = true;
    const Qt::FocusPolicy fokusBatal = Command2->focusPolicy();
    Command2->setFocusPolicy(Qt::NoFocus);
    jedasandi::tahan(this, {txtuser, txtpassword, Command1}, jeda,
                     [this, fokusBatal, lanjut = std::move(lanjut)] {
                         ditahan_ = false;
                         Command2->setFocusPolicy(fokusBatal);
                         if (!dibatalkan_)
                             lanjut();
                     });
}

// The steps after a good password, in this order.
void frmuser::masuk(const QString& userId, const QString& flag)
{
    // The user name as typed, then the main window's load (launcher, caption, expired orders).
    auto* m = new MDIForm1(db_, txtuser->text());
    m->setAttribute(Qt::WA_DeleteOnClose);
    utama_ = m;
    m->show();
    // The main window takes clicks as soon as it is shown: the splash, which stays on top of
    // everything, would swallow them until its timer ran out.
    if (splash_)
        splash_->close();

    Sesi& sesi = m->sesi();
    if (login::setupBelumSelesai(db_)) {
        sesi.setup = true;
        m->bukaJendela(QStringLiteral("SETUP"));
    }
    sesi.userId = userId;
    sesi.kasir = login::modeKasir(db_);
    sesi.hak = flag;
    // Every window opened from now on reads the rights again from this file.
    sesi.koneksi = db_.connectionName();
    m->terapkanHak();
    close();
}

}  // namespace selvantar
