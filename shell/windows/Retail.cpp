/*
 * Builds the settings form in code, fills it from the stored settings and the running session, and
 * writes it back as one record. The constructor creates the widgets, connects them and then calls
 * muat; "Simpan" runs simpan, which collects the widgets into a new Setting, stores it, passes the
 * cashier mode on to the running program and closes the window. The cashier checkbox also enables
 * or disables three group boxes through aturBingkai. A new option needs a widget, a line in muat
 * and a line in simpan, or its value will not survive a round trip.
 */
#include "shell/windows/Retail.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/sesi.h"
#include "core/setting_aplikasi.h"
#include "core/simpan.h"
#include "shell/windows/MDIForm1.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and assigned in one expression.
template <typename T>
T* bernama(T* w, const char* nama)
{
    w->setObjectName(QString::fromLatin1(nama));
    return w;
}

// The caption is decoded as UTF-8, the object name as Latin-1, so names must stay plain ASCII or
// Latin-1.
QCheckBox* cek(QWidget* induk, const char* nama, const char* judul)
{
    return bernama(new QCheckBox(QString::fromUtf8(judul), induk), nama);
}

// Starts with "-" unless the caller passes other text; that dash stays visible when muat cannot
// read the settings.
QLineEdit* kotak(QWidget* induk, const char* nama, const QString& isi = QStringLiteral("-"))
{
    return bernama(new QLineEdit(isi, induk), nama);
}

}  // namespace

// The session is held by reference and the main window by plain pointer, so both must outlive this
// form. The session is not const because simpan may change its cashier flag.
Retail::Retail(const QSqlDatabase& db, Sesi& sesi, MDIForm1* utama, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), utama_(utama)
{
    setObjectName(QStringLiteral("Retail"));
    setWindowTitle(QStringLiteral("Setting Aplikasi"));
    SSTab1 = bernama(new QTabWidget(this), "SSTab1");

    // "Properties"
    auto* sifat = new QWidget(SSTab1);
    Check12 = cek(sifat, "Check12", "Update Harga Jual Otomatis berdasarkan ");
    // Starts empty rather than with the default "-", since the box stands before a "%" sign.
    persenHarga = kotak(sifat, "persenHarga", QString());
    persenHarga->setMaximumWidth(60);
    Check10 = cek(sifat, "Check10", "Sembunyikan Nilai HPP di modul Costing");
    Check9 = cek(sifat, "Check9", "Saya ingin mengaktifkan fungsi Job Costing");
    Check2 = cek(sifat, "Check2", "Beri Peringatan jika saya menjual di bawah Harga Pokok");
    Check3 = cek(sifat, "Check3", "Harga Jual per barang pada Nota Penjualan boleh ditampilkan");
    Check4 = cek(sifat, "Check4", "Tidak Boleh Menjual jika jumlah barang = 0");
    Check5 = cek(sifat, "Check5", "Tidak boleh mengedit Jumlah barang secara manual");
    Check6 = cek(sifat, "Check6", "Saya ingin mengaktifkan fungsi- fungsi untuk multi gudang");
    Check8 = cek(sifat, "Check8", "Tidak boleh menjual kepada pelanggan yang mempunyai piutang lewat jatuh tempo");
    auto* tataSifat = new QVBoxLayout(sifat);
    auto* barisPersen = new QHBoxLayout;
    barisPersen->addWidget(Check12);
    barisPersen->addWidget(persenHarga);
    barisPersen->addWidget(new QLabel(QStringLiteral("%"), sifat));
    barisPersen->addStretch();
    tataSifat->addLayout(barisPersen);
    // The list sets the order on screen, which does not follow the numbers in the names. Check12
    // is left out because it already sits in the percentage row above.
    for (QCheckBox* c : {Check10, Check9, Check2, Check3, Check4, Check5, Check6, Check8})
        tataSifat->addWidget(c);
    tataSifat->addStretch();
    SSTab1->addTab(sifat, QStringLiteral("Properties"));

    // The companion cashier program
    auto* kasir = new QWidget(SSTab1);
    Check1 = cek(kasir, "Check1", "Saya juga Menggunakan Selvantar Cashier");
    Frame5 = bernama(new QGroupBox(QStringLiteral("Password"), kasir), "Frame5");
    // Parented to Frame5, so disabling that frame greys this box out too, without changing its
    // tick.
    Check11 = cek(Frame5, "Check11", "Aktifkan PASSWORD pelanggan, saat transaksi Selvantar Cashier menambah piutang");
    (new QVBoxLayout(Frame5))->addWidget(Check11);
    Frame4 = bernama(new QGroupBox(QStringLiteral("Label pada harga jual"), kasir), "Frame4");
    Text2 = kotak(Frame4, "Text2");
    Text3 = kotak(Frame4, "Text3");
    Text4 = kotak(Frame4, "Text4");
    auto* tataHarga = new QFormLayout(Frame4);
    tataHarga->addRow(QStringLiteral("Harga Cover"), Text2);
    tataHarga->addRow(QStringLiteral("Harga Jual 1"), Text3);
    tataHarga->addRow(QStringLiteral("Harga Jual 2"), Text4);
    Frame6 = bernama(new QGroupBox(QStringLiteral("Keterangan (Option) Lain"), kasir), "Frame6");
    txtket1 = kotak(Frame6, "txtket1");
    txtket2 = kotak(Frame6, "txtket2");
    txtket3 = kotak(Frame6, "txtket3");
    auto* tataKet = new QFormLayout(Frame6);
    tataKet->addRow(QStringLiteral("Keterangan 1"), txtket1);
    tataKet->addRow(QStringLiteral("Keterangan 2"), txtket2);
    tataKet->addRow(QStringLiteral("Keterangan 3"), txtket3);
    auto* tataKasir = new QVBoxLayout(kasir);
    tataKasir->addWidget(Check1);
    tataKasir->addWidget(Frame5);
    auto* barisLabel = new QHBoxLayout;
    barisLabel->addWidget(Frame4);
    barisLabel->addWidget(Frame6);
    tataKasir->addLayout(barisLabel);
    tataKasir->addStretch();
    SSTab1->addTab(kasir, QStringLiteral("Selvantar Cashier"));

    // The online ledger service
    auto* online = new QWidget(SSTab1);
    Check13 = cek(online, "Check13", "Saya juga Menggunakan Quovexa");
    Text1 = kotak(online, "Text1");
    Text5 = kotak(online, "Text5");
    // The key shows as "*" unless the user asks to see it.
    Text5->setEchoMode(QLineEdit::Password);
    Text5->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    cmdLihat = bernama(new QToolButton(online), "cmdLihat");
    cmdLihat->setText(QStringLiteral("Lihat"));
    // Checkable, so one click shows the key and the next hides it again; the toggled handler below
    // switches the echo mode.
    cmdLihat->setCheckable(true);
    auto* barisKunci = new QHBoxLayout;
    barisKunci->addWidget(Text5, 1);
    barisKunci->addWidget(cmdLihat);
    auto* tataOnline = new QFormLayout(online);
    tataOnline->addRow(Check13);
    tataOnline->addRow(QStringLiteral("DB Name"), Text1);
    tataOnline->addRow(QStringLiteral("API Key"), barisKunci);
    SSTab1->addTab(online, QStringLiteral("Quovexa"));

    // "Footer Laporan"
    auto* footer = new QWidget(SSTab1);
    txtKiriAtas = kotak(footer, "txtKiriAtas");
    txtKiriBawah = kotak(footer, "txtKiriBawah");
    txtTengahAtas = kotak(footer, "txtTengahAtas");
    txtTengahBawah = kotak(footer, "txtTengahBawah");
    txtKananAtas = kotak(footer, "txtKananAtas");
    txtKananBawah = kotak(footer, "txtKananBawah");
    auto* tataFooter = new QFormLayout(footer);
    tataFooter->addRow(new QLabel(QStringLiteral("Pengaturan untuk keterangan di tanda tangan pada laporan "), footer));
    tataFooter->addRow(QStringLiteral("Kiri Atas"), txtKiriAtas);
    tataFooter->addRow(QStringLiteral("Kiri Bawah"), txtKiriBawah);
    tataFooter->addRow(QStringLiteral("Tengah Atas"), txtTengahAtas);
    tataFooter->addRow(QStringLiteral("Tengah Bawah"), txtTengahBawah);
    tataFooter->addRow(QStringLiteral("Kanan Atas"), txtKananAtas);
    tataFooter->addRow(QStringLiteral("Kanan Bawah"), txtKananBawah);
    SSTab1->addTab(footer, QStringLiteral("Footer Laporan"));

    // Placed beside the buttons, outside the tabs, so it stays in view whichever tab is open.
    Check7 = cek(this, "Check7", "Saya menggunakan Format Nota Penjualan Kecil ( Bukan Standard)");
    cmdpilih = bernama(new QPushButton(QStringLiteral("Simpan"), this), "cmdpilih");
    Command1 = bernama(new QPushButton(QStringLiteral("Keluar"), this), "Command1");
    auto* tombol = new QHBoxLayout;
    tombol->addWidget(Check7);
    tombol->addStretch();
    tombol->addWidget(cmdpilih);
    tombol->addWidget(Command1);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(SSTab1);
    tata->addLayout(tombol);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);
    // Connected before muat runs, so a tick set while loading already reaches the frames.
    connect(Check1, &QCheckBox::toggled, this, &Retail::aturBingkai);
    // Only the display changes: text() gives the real key in either echo mode, so saving works
    // whether it is shown or hidden.
    connect(cmdLihat, &QToolButton::toggled, Text5,
            [this](bool lihat) { Text5->setEchoMode(lihat ? QLineEdit::Normal : QLineEdit::Password); });
    connect(cmdpilih, &QPushButton::clicked, this, &Retail::simpan);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Runs last because it writes to nearly every widget created above.
    muat();
}

// Enables or disables the three cashier groups together. Their contents are kept, and simpan still
// reads and stores them while they are disabled.
void Retail::aturBingkai(bool aktif)
{
    for (QGroupBox* f : {Frame4, Frame5, Frame6})
        f->setEnabled(aktif);
}

void Retail::muat()
{
    // Cashier mode as the program runs with it, not as the table says.
    Check1->setChecked(sesi_.kasir);
    // Called directly because toggled fires only on a change. Check1 starts unticked, so with
    // cashier mode off setChecked(false) emits nothing and the frames would stay enabled.
    aturBingkai(sesi_.kasir);
    try {
        // The whole record is read before the first widget is touched. If reading throws, the
        // fields keep their starting values, while Check1 and the frames already show the
        // session's mode.
        const setting_aplikasi::Setting s = setting_aplikasi::buka(db_);
        txtKiriAtas->setText(s.footer.lt);
        txtKiriBawah->setText(s.footer.lb);
        txtTengahAtas->setText(s.footer.ct);
        txtTengahBawah->setText(s.footer.cb);
        txtKananAtas->setText(s.footer.rt);
        txtKananBawah->setText(s.footer.rb);
        Check2->setChecked(s.cekharga);
        Check12->setChecked(s.persenjual);
        // The percentage is carried as text in both directions; nothing here parses it or checks
        // its range.
        persenHarga->setText(s.nilaipersenjual);
        Check3->setChecked(s.cetakharga);
        Check9->setChecked(s.jobcosting);
        Check10->setChecked(s.hidehpp);
        // Box numbers and field names do not run in parallel, so each pair here must match its
        // counterpart in simpan. Check5, for instance, goes with ubahharga in both.
        Check5->setChecked(s.ubahharga);
        Check6->setChecked(s.gudang);
        Check7->setChecked(s.notakecil);
        Check8->setChecked(s.jatuhtempo);
        Check11->setChecked(s.pascas);
        Check13->setChecked(s.qvx);
        Check4->setChecked(s.stokNolDilarang);
        Text2->setText(s.h1);
        Text3->setText(s.h2);
        Text4->setText(s.h3);
        txtket1->setText(s.k1);
        txtket2->setText(s.k2);
        txtket3->setText(s.k3);
        Text1->setText(s.c1);
        Text5->setText(s.c2);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void Retail::simpan()
{
    // Starts from a fresh Setting and fills it from the widgets alone, so a field not assigned
    // below would be stored with its default, not with its previous value.
    setting_aplikasi::Setting s;
    // Filled by position: left, centre, right, with top before bottom in each pair. Swapping two
    // entries would move a signature text to another place without a compile error.
    s.footer = {txtKiriAtas->text(), txtKiriBawah->text(), txtTengahAtas->text(),
                txtTengahBawah->text(), txtKananAtas->text(), txtKananBawah->text()};
    // muat takes this tick from the session instead of the record, but it is stored with the
    // record like the other options.
    s.retail = Check1->isChecked();
    s.cekharga = Check2->isChecked();
    s.cetakharga = Check3->isChecked();
    s.stokNolDilarang = Check4->isChecked();
    s.ubahharga = Check5->isChecked();
    s.gudang = Check6->isChecked();
    s.notakecil = Check7->isChecked();
    s.jatuhtempo = Check8->isChecked();
    s.jobcosting = Check9->isChecked();
    s.hidehpp = Check10->isChecked();
    s.pascas = Check11->isChecked();
    s.persenjual = Check12->isChecked();
    s.qvx = Check13->isChecked();
    s.c1 = Text1->text();
    s.c2 = Text5->text();
    s.nilaipersenjual = persenHarga->text();
    s.h1 = Text2->text();
    s.h2 = Text3->text();
    s.h3 = Text4->text();
    s.k1 = txtket1->text();
    s.k2 = txtket2->text();
    s.k3 = txtket3->text();

    // The lambda runs within the save wrapper, whose result decides what follows. The write is
    // made under the session's user id.
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan simpanan(db_, sesi_.userId);
            setting_aplikasi::simpan(simpanan, s);
            // Reached only when the store call above returns normally; an exception skips it.
            simpanan.selesai();
        },
        QString(), QStringLiteral("penyimpanan gagal"));
    // After a failed save the form stays open with the user's entries, and the running cashier
    // mode is left as it was.
    if (!tersimpan)
        return;
    // Cashier mode changes at once for the running program.
    if (utama_)
        utama_->aturKasir(s.retail);
    else
        sesi_.kasir = s.retail;
    // Comes after the mode switch, so the program already runs in the new mode when the user reads
    // this.
    ui::pesan(this, QStringLiteral("Data sudah disimpan !"));
    close();
}

}  // namespace selvantar
