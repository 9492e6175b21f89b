/*
 * Lets the user set which ledger account stands for each linking role, such as cash or tax, along
 * with the captions and percentages of charges and taxes. While the tabs are built, each account
 * row and value box is entered in `peran_` or `nilai_` with its code and tab. Loading and saving
 * walk these two lists instead of naming controls. `muatTab` fills a tab and keeps what it read in
 * `dimuat_`, and `simpanTab` hands that back as the baseline for the new contents. The controls
 * must therefore exist before the constructor connects signals and loads the first tab.
 */
#include "ledger/windows/Hubung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/penghubung.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

QPushButton* tombol(QWidget* induk, const char* nama, const QString& judul)
{
    auto* b = new QPushButton(judul, induk);
    b->setObjectName(QString::fromLatin1(nama));
    return b;
}

QLabel* label(QWidget* induk, const QString& teks)
{
    auto* l = new QLabel(teks, induk);
    l->setWordWrap(true);
    return l;
}

// A tab's frame with its "Simpan" below.
QGroupBox* bingkaiTab(QTabWidget* tab, const QString& judulTab, const QString& judulBingkai, QPushButton*& simpan,
                      const char* namaSimpan)
{
    // The "Simpan" button belongs to the page, not the group box, and reaches the caller through
    // the `simpan` reference. The group box is returned without a layout; the caller installs one.
    auto* halaman = new QWidget(tab);
    auto* bingkai = new QGroupBox(judulBingkai, halaman);
    simpan = tombol(halaman, namaSimpan, QStringLiteral("Simpan"));
    auto* tata = new QVBoxLayout(halaman);
    tata->addWidget(bingkai);
    tata->addStretch();
    auto* bawah = new QHBoxLayout;
    bawah->addStretch();
    bawah->addWidget(simpan);
    tata->addLayout(bawah);
    // The order of these calls fixes the tab indexes. They have to agree with the tab constants,
    // because `currentChanged` passes the index to `muatTab`, which compares it with the `tab`
    // stored beside each box.
    tab->addTab(halaman, judulTab);
    return bingkai;
}

}  // namespace

Hubung::Hubung(const QSqlDatabase& db, const Sesi& sesi, std::function<void(const QString&)> bukaJendela,
               QWidget* induk)
    : QWidget(induk), db_(db), userId_(sesi.userId), bukaJendela_(std::move(bukaJendela))
{
    setObjectName(QStringLiteral("Hubung"));
    setWindowTitle(QStringLiteral("Nomor Perkiraan Penghubung"));
    // Lets the window itself hold the focus, one of the states in which `keyPressEvent` accepts
    // its maintenance keys.
    setFocusPolicy(Qt::StrongFocus);
    buatTampilan();

    // The lambda takes its own copy of `k`, so the click handler does not depend on the list
    // element or the loop variable staying alive.
    for (const KotakPeran& k : peran_)
        connect(k.pilih, &QPushButton::clicked, this, [this, k] { pilihAkun(k); });
    const std::pair<QPushButton*, int> simpan[] = {{cmdsimpan, BiayaKirim}, {Command7, Kas},   {Command13, UangMuka},
                                                   {Command14, RugiLaba},   {Command15, Pajak}, {Command17, BG}};
    // `tab = tab` makes a plain variable out of the structured binding, which cannot be captured
    // directly before C++20.
    for (const auto& [b, tab] : simpan)
        connect(b, &QPushButton::clicked, this, [this, tab = tab] { simpanTab(tab); });
    connect(Command5, &QPushButton::clicked, this, &Hubung::periksaSetup);
    connect(Command16, &QPushButton::clicked, this, &Hubung::isiTanggalJurnal);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Hubung::muatTab);
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this);

    SSTab1->setCurrentIndex(BiayaKirim);
    // `setCurrentIndex` emits nothing when that tab is already current, and the first tab added
    // became current before the signal was connected. Without this call the window could open with
    // empty boxes.
    muatTab(BiayaKirim);
}

// Builds one account row and hands its three controls back through the reference parameters, so
// they must be assigned before the row is entered in `peran_`. The order of calls within a tab is
// also the order of its roles when loading and saving.
QWidget* Hubung::barisPeran(QWidget* induk, const char* kode, int tab, QLineEdit*& nomor, const char* namaNomor,
                            QLineEdit*& nama, const char* namaNama, QPushButton*& pilih, const char* namaPilih)
{
    auto* baris = new QWidget(induk);
    nomor = new QLineEdit(baris);
    nomor->setObjectName(QString::fromLatin1(namaNomor));
    // Number and name are read-only so that they change together, from a load or from the account
    // picker, and cannot be typed apart.
    nomor->setReadOnly(true);
    nomor->setMaximumWidth(110);
    nama = new QLineEdit(baris);
    nama->setObjectName(QString::fromLatin1(namaNama));
    nama->setReadOnly(true);
    pilih = tombol(baris, namaPilih, QStringLiteral("q"));
    pilih->setFixedWidth(28);
    auto* tata = new QHBoxLayout(baris);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(nomor);
    tata->addWidget(nama, 1);
    tata->addWidget(pilih);
    peran_.append({QString::fromLatin1(kode), tab, nomor, nama, pilih});
    return baris;
}

// Makes a value box and enters it in `nilai_` under its key. A percentage box takes two
// characters, so "11" fits and "100" does not; a caption may have 30.
QLineEdit* Hubung::kotakNilai(QWidget* induk, const char* kunci, int tab, const char* nama, bool persen)
{
    auto* k = new QLineEdit(induk);
    k->setObjectName(QString::fromLatin1(nama));
    k->setMaxLength(persen ? 2 : 30);
    if (persen) {
        k->setMaximumWidth(40);
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Ringkas);
    }
    nilai_.append({QString::fromLatin1(kunci), tab, k});
    return k;
}

void Hubung::buatTampilan()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QString akun = QStringLiteral("Perkiraan (Akun)");
    const QString deskripsi = QStringLiteral("Deskripsi");

    // A purchase or sales sub-frame: the account with its caption and percentage.
    const auto subBingkai = [&](QWidget* induk, const QString& judul, QWidget* baris, QLineEdit* caption,
                                QLineEdit* persen, const QString& labelPersen) {
        // The caption and percentage boxes were created on the tab's frame and move into this
        // sub-frame here. Their entries in `nilai_` hold pointers, so the move does not affect
        // loading or saving.
        auto* f = new QGroupBox(judul, induk);
        auto* g = new QGridLayout(f);
        g->addWidget(label(f, akun + QStringLiteral(" / ") + deskripsi), 0, 0, 1, 4);
        g->addWidget(baris, 1, 0, 1, 4);
        caption->setParent(f);
        persen->setParent(f);
        g->addWidget(caption, 2, 0);
        g->addWidget(label(f, labelPersen), 2, 1);
        g->addWidget(persen, 2, 2);
        g->addWidget(label(f, QStringLiteral("%")), 2, 3);
        return f;
    };

    // "Biaya Kirim"
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("Biaya Kirim"),
                                  QStringLiteral("Biaya-biaya tambahan saat transaksi pembelian dan penjualan"), cmdsimpan,
                                  "cmdsimpan");
        QWidget* bkb = barisPeran(b, "bkb", BiayaKirim, t1, "t1", t2, "t2", Command1, "Command1");
        // The odd keys p1, p3, p5 and p7 are free captions, the even ones p2, p4, p6 and p8 the
        // percentages beside them. A swapped key would store a caption as a percentage.
        Text12 = kotakNilai(b, "p1", BiayaKirim, "Text12", false);
        Text11 = kotakNilai(b, "p2", BiayaKirim, "Text11", true);
        QWidget* bkj = barisPeran(b, "bkj", BiayaKirim, t3, "t3", t4, "t4", Command2, "Command2");
        Text14 = kotakNilai(b, "p3", BiayaKirim, "Text14", false);
        Text13 = kotakNilai(b, "p4", BiayaKirim, "Text13", true);
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(subBingkai(b, QStringLiteral("Transaksi Pembelian"), bkb, Text12, Text11,
                                   QStringLiteral("Auto Charge")));
        tata->addWidget(subBingkai(b, QStringLiteral("Transaksi Penjualan"), bkj, Text14, Text13,
                                   QStringLiteral("Auto Charge")));
    }
    // "Kas "
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("Kas "), QStringLiteral("Kas dan BG"), Command7, "Command7");
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(label(b, QStringLiteral("Perkiraan yang menandai CARA BAYAR KAS atau yang mewakili pada modul "
                                                "KAS MASUK dan KAS KELUAR : ")));
        tata->addWidget(barisPeran(b, "kas", Kas, t5, "t5", t6, "t6", Command8, "Command8"));
    }
    // "Uang Muka"
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("Uang Muka"), QStringLiteral("Uang Muka"), Command13, "Command13");
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk menampung Piutang Uang Muka pada saat kita melakukan "
                                                "Order Pembelian :")));
        tata->addWidget(barisPeran(b, "umb", UangMuka, t11, "t11", t12, "t12", Command9, "Command9"));
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk menampung Hutang Uang Muka pada saat terdapat Order "
                                                "Penjualan :")));
        tata->addWidget(barisPeran(b, "umj", UangMuka, t13, "t13", t14, "t14", Command10, "Command10"));
    }
    // "Rugi / Laba"
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("Rugi / Laba"), QStringLiteral("Rugi / Laba"), Command14,
                                  "Command14");
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk menampung Nilai Laba Tahun Berjalan :")));
        tata->addWidget(barisPeran(b, "rl", RugiLaba, t15, "t15", t16, "t16", Command6, "Command6"));
    }
    // "Pajak"
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("Pajak"),
                                  QStringLiteral("Pajak saat transaksi pembelian dan penjualan"), Command15, "Command15");
        QWidget* pb = barisPeran(b, "pb", Pajak, t17, "t17", t18, "t18", Command12, "Command12");
        Text7 = kotakNilai(b, "p5", Pajak, "Text7", false);
        Text8 = kotakNilai(b, "p6", Pajak, "Text8", true);
        QWidget* pj = barisPeran(b, "pj", Pajak, t19, "t19", t20, "t20", Command11, "Command11");
        Text9 = kotakNilai(b, "p7", Pajak, "Text9", false);
        Text10 = kotakNilai(b, "p8", Pajak, "Text10", true);
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(subBingkai(b, QStringLiteral("Transaksi Pembelian"), pb, Text7, Text8, QStringLiteral("Nilai")));
        tata->addWidget(subBingkai(b, QStringLiteral("Transaksi Penjualan"), pj, Text9, Text10, QStringLiteral("Nilai")));
    }
    // "BG "
    {
        QGroupBox* b = bingkaiTab(SSTab1, QStringLiteral("BG "), QStringLiteral("Bilyet Giro (BG)"), Command17, "Command17");
        auto* tata = new QVBoxLayout(b);
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk mencatat Penerimaan Pembayaran menggunakan  BG  (Aktiva)")));
        tata->addWidget(barisPeran(b, "bg", BG, Text1, "Text1", Text2, "Text2", Command3, "Command3"));
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk biaya Administrasi Pencairan BG  (Biaya)")));
        tata->addWidget(barisPeran(b, "ag", BG, Text3, "Text3", Text4, "Text4", Command4, "Command4"));
        tata->addWidget(label(b, QStringLiteral("Perkiraan untuk mencatat BG keluar yang belum di cairkan (Hutang)")));
        // Here `Text6` is the number and `Text5` the name, the reverse of the numbering in the two
        // rows above.
        tata->addWidget(barisPeran(b, "hg", BG, Text6, "Text6", Text5, "Text5", Command18, "Command18"));
    }

    Command5 = tombol(this, "Command5", QStringLiteral("Apakah ada yang belum di isi ?"));
    Command16 = tombol(this, "Command16", QStringLiteral("TANGGAL TABEL DJURNAL YG KOSONG"));
    // Hidden explicitly, so showing the window does not reveal it; the Space key in
    // `keyPressEvent` does.
    Command16->hide();

    auto* judul = new QLabel(QStringLiteral("Perkiraan penghubung"), this);
    QFont f = judul->font();
    f.setBold(true);
    // Scaled from the default font: 10 points become 13.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command5);
    bawah->addWidget(Command16);
    bawah->addStretch();
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addWidget(SSTab1, 1);
    tata->addLayout(bawah);
    resize(640, 420);
}

// Runs at each change of tab, so the boxes are filled again from the database and an edit not yet
// saved is replaced on returning to the tab.
void Hubung::muatTab(int tab)
{
    QStringList kode;
    for (const KotakPeran& k : peran_)
        if (k.tab == tab)
            kode << k.kode;
    QStringList kunci;
    for (const KotakNilai& k : nilai_)
        if (k.tab == tab)
            kunci << k.kunci;
    ledger::TabPenghubung t;
    // The whole tab is read before a box is touched. On an error the boxes and the baseline in
    // `dimuat_` both stay as they were.
    try {
        t = ledger::bacaTab(db_, kode, kunci);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    // A role without its row shows empty boxes; its save then fails.
    for (const KotakPeran& k : peran_) {
        if (k.tab != tab)
            continue;
        // The result is matched by position and has to follow the order of the requested codes. On
        // the BG tab the codes are bg, ag, hg, so "ag" takes entry 1.
        const ledger::Peran& p = t.peran.at(kode.indexOf(k.kode));
        k.nomor->setText(p.perkiraan);
        k.nama->setText(p.deskripsi);
    }
    for (const KotakNilai& k : nilai_)
        if (k.tab == tab)
            k.kotak->setText(t.nilai.at(kunci.indexOf(k.kunci)).isi);
    // Kept only after a successful read, as the baseline for the next save of this tab.
    dimuat_[tab] = t;
}

void Hubung::pilihAkun(const KotakPeran& k)
{
    // The profit role is chosen among the equity accounts, itself included; every other role
    // among all accounts but the profit account.
    const auto saring = k.kode == QLatin1String("rl") ? ledger::SaringAkun::Modal : ledger::SaringAkun::KecualiLaba;
    QLineEdit* nomor = k.nomor;
    QLineEdit* nama = k.nama;
    // The callback holds the two box pointers, not the reference `k`. A choice only changes the
    // boxes; nothing is stored until the tab's "Simpan".
    Dperkiraan_sok::buka(
        this, saring,
        [nomor, nama](const ledger::Akun& a) {
            nomor->setText(a.perkiraan);
            nama->setText(a.deskripsi);
        },
        db_);
}

void Hubung::simpanTab(int tab)
{
    // Takes the tab's contents from the boxes in the same list order as `muatTab`. Other tabs are
    // not included, so their unsaved edits are not written.
    ledger::TabPenghubung isian;
    for (const KotakPeran& k : peran_)
        if (k.tab == tab)
            isian.peran.append({k.kode, k.nomor->text(), k.nama->text()});
    for (const KotakNilai& k : nilai_)
        if (k.tab == tab)
            isian.nilai.append({k.kunci, k.kotak->text()});

    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            ledger::periksaPeran(isian.peran);  // before the lock: empty boxes are not a save
            Simpanan s(db_, userId_);
            // The baseline goes along with the new contents: with "110" loaded and "111" chosen,
            // the call gets both. A tab that was never loaded passes an empty baseline. If this
            // throws, `selesai` is not reached.
            ledger::simpanPenghubung(s, isian, dimuat_.value(tab));
            s.selesai();
        },
        ui::teksSudahDisimpan(), QStringLiteral("Proses penyimpanan gagal!"));
    // What is stored now is what the tab shows: a second "Simpan" checks against it.
    if (tersimpan)
        dimuat_[tab] = isian;
}

// The result of the check is shown as text whatever it says. A failure of the check itself appears
// with a warning icon, not the critical one used for a failed load.
void Hubung::periksaSetup()
{
    try {
        ui::pesan(this, ledger::periksaPenghubung(db_));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
    }
}

// Uses the same sequence as `simpanTab`, with `selesai` last. The outcome is not needed here,
// since no box or baseline in this window depends on it.
void Hubung::isiTanggalJurnal()
{
    ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, userId_);
            ledger::isiTanggalJurnalKosong(s);
            s.selesai();
        },
        QStringLiteral("sudah"));
}

// The maintenance keys count only on the tab strip, or on the window when no control has the focus.
void Hubung::keyPressEvent(QKeyEvent* event)
{
    // Keys that a child ignores arrive here too: a focused button passes "p" on to its parent.
    // Without this test, pressing it there would open another window.
    QWidget* fokus = focusWidget();
    const bool bebas = !fokus || fokus == this || fokus == SSTab1 || fokus == SSTab1->tabBar();
    // Only a plain Space counts. The button then stays visible, as nothing here hides it again.
    if (bebas && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        Command16->show();
        return;
    }
    // Compares the typed text, not the key code, so "P" with Shift does not match. Without a
    // `bukaJendela_` callback the key is consumed and nothing opens.
    if (bebas && event->text() == QLatin1String("p")) {
        if (bukaJendela_)
            bukaJendela_(QStringLiteral("Pembetulan"));
        return;
    }
    // Other keys get the default handling, which lets them travel on to the parent.
    QWidget::keyPressEvent(event);
}

}  // namespace selvantar
