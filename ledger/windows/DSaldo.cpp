/*
 * Lists the account balances of one month, either the running totals or balances worked out for
 * another period. `berjalan_` records which of the two is in `saldo_`, and tampilkanDaftar turns
 * `saldo_` into rows, filtered by class. Changing the month or year loads anew; changing the class
 * of a computed period only filters again. A recompute locks the controls and, when it succeeds,
 * ends back on the current period. The ledger and budget windows are opened from here, and the
 * export takes the rows as listed.
 */
#include "ledger/windows/DSaldo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/akun.h"
#include "ledger/windows/Anggaran.h"
#include "ledger/windows/Bbantu.h"
#include "ledger/windows/alat.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/tahan_masukan.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

namespace lb = platform::lembar;

QLabel* labelTersembunyi(const QString& nama, QWidget* induk)
{
    auto* l = new QLabel(induk);
    l->setObjectName(nama);
    l->hide();
    return l;
}

// The class name the export writes in front of an account, by its number's first two digits.
QString kelasMenurutNomor(const QString& perkiraan)
{
    // The first class in list order that fits wins, and a number that fits none is given the group
    // of the last class. Account 1105, for example, takes the first class whose prefix begins with
    // 11.
    for (const akun::Kelas& k : akun::semuaKelas()) {
        if (perkiraan.startsWith(k.prefix.left(2)))
            return k.grup;
    }
    return akun::semuaKelas().last().grup;
}

constexpr int kTahunAwal = 2005;
// The widest balance the amount boxes take, with its sign.
const QString kSaldoTerlebar = QStringLiteral("-999,999,999,999.99");

}  // namespace

DSaldo::DSaldo(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("DSaldo"));
    setWindowTitle(QStringLiteral("Daftar Saldo"));

    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int b = 1; b <= 12; ++b)
        Combo2->addItem(QString::number(b));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    // std::max keeps the list from being empty when the clock stands before 2005; with the year
    // 2008 it holds 2005 to 2008.
    for (int t = kTahunAwal; t <= std::max(kTahunAwal, jam::hariIni().year()); ++t)
        Combo3->addItem(QString::number(t));

    auto* kelas = new QGroupBox(QStringLiteral("Pilih Group No. Perkiraan"), this);
    Combo1 = new QComboBox(kelas);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(QStringLiteral("Semua"));
    // Index 0 stands for all classes, so entry k of semuaKelas() sits at index k + 1.
    // tampilkanDaftar undoes this shift and depends on both keeping the same order.
    for (const akun::Kelas& k : akun::semuaKelas())
        Combo1->addItem(k.label);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAlternatingRowColors(true);
    ListView1->setHeaderLabels({QStringLiteral("No. Perkiraan"), QStringLiteral("Nama Perkiraan"), QStringLiteral("Tkt"),
                                QStringLiteral("Saldo")});
    // The name column takes what the window gives, so the balance keeps its width in view at
    // any window size.
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListView1->setColumnWidth(0, 100);
    ListView1->setColumnWidth(2, 40);
    ListView1->setColumnWidth(3, ListView1->fontMetrics().horizontalAdvance(kSaldoTerlebar) + 16);

    Command3 = ledger_ui::buat<QPushButton>(QStringLiteral("Command3"), QStringLiteral("Hitung Ulang"), this);
    Command1 = ledger_ui::buat<QPushButton>(QStringLiteral("Command1"), QStringLiteral("Hitung Ulang"), this);
    Command1->hide();
    Command5 = ledger_ui::buat<QPushButton>(QStringLiteral("Command5"), QStringLiteral("Buku Bantu"), this);
    Command4 = ledger_ui::buat<QPushButton>(QStringLiteral("Command4"), QStringLiteral("Anggaran"), this);
    Command9 = ledger_ui::buat<QPushButton>(QStringLiteral("Command9"), QStringLiteral("Export Ke Excel"), this);
    Command2 = ledger_ui::buat<QPushButton>(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    cmdbatal = ledger_ui::buat<QPushButton>(QStringLiteral("cmdbatal"), QStringLiteral("Batal"), this);
    cmdbatal->hide();
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    Label5 = labelTersembunyi(QStringLiteral("Label5"), this);
    Label6 = labelTersembunyi(QStringLiteral("Label6"), this);
    Label7 = labelTersembunyi(QStringLiteral("Label7"), this);

    // ---- layout ----
    QLabel* judul = ledger_ui::judulBesar(QStringLiteral("Daftar Saldo perkiraan (akun)"), this);

    auto* periode = new QHBoxLayout;
    periode->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    periode->addWidget(Combo2);
    periode->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    periode->addWidget(Combo3);
    auto* tataKelas = new QHBoxLayout(kelas);
    tataKelas->addWidget(Combo1);
    periode->addWidget(kelas);
    periode->addStretch(1);

    auto* kemajuan = new QHBoxLayout;
    kemajuan->addWidget(P1, 1);
    kemajuan->addWidget(Label5);
    kemajuan->addWidget(Label6, 1);
    kemajuan->addWidget(Label7);
    kemajuan->addWidget(cmdbatal);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command3);
    bawah->addWidget(Command1);
    bawah->addWidget(Command5);
    bawah->addWidget(Command4);
    bawah->addWidget(Command9);
    bawah->addStretch(1);
    bawah->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addLayout(periode);
    tata->addWidget(ListView1, 1);
    tata->addLayout(kemajuan);
    tata->addLayout(bawah);
    resize(620, 560);

    // Connected after the combos are filled, because adding the first entry to an empty combo
    // already emits currentIndexChanged and would start a read.
    connect(Combo2, &QComboBox::currentIndexChanged, this, &DSaldo::gantiPeriode);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &DSaldo::gantiPeriode);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &DSaldo::gantiKelas);
    connect(Command3, &QPushButton::clicked, this, &DSaldo::hitungUlang);
    connect(Command1, &QPushButton::clicked, this, &DSaldo::hitungUlangPenuh);
    connect(Command5, &QPushButton::clicked, this, &DSaldo::bukaBukuBantu);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &DSaldo::bukaBukuBantu);
    connect(Command4, &QPushButton::clicked, this, &DSaldo::bukaAnggaran);
    connect(Command9, &QPushButton::clicked, this, &DSaldo::ekspor);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdbatal, &QPushButton::clicked, this, [this] { batal_ = true; });

    kembaliKeBerjalan();
    ui::batasiIsian(this);
}

int DSaldo::bulan() const { return Combo2->currentText().trimmed().toInt(); }
int DSaldo::tahun() const { return Combo3->currentText().trimmed().toInt(); }

void DSaldo::kembaliKeBerjalan()
{
    const QDate hariIni = jam::hariIni();
    {
        // Each of the three changes could otherwise start its own load through gantiPeriode or
        // gantiKelas. The blockers end with this block, and one isi_data0 follows. The month combo
        // starts at index 0, so March, month 3, is index 2.
        const QSignalBlocker a(Combo2), b(Combo3), c(Combo1);
        Combo2->setCurrentIndex(hariIni.month() - 1);
        Combo3->setCurrentIndex(Combo3->findText(QString::number(hariIni.year())));
        Combo1->setCurrentIndex(0);
    }
    isi_data0();
}

void DSaldo::gantiPeriode()
{
    {
        // Another period is listed whole, every class.
        const QSignalBlocker tahan(Combo1);
        // Unblocked, this could run gantiKelas while `berjalan_` still described the period being
        // left, and so load or draw a list that is replaced at once.
        Combo1->setCurrentIndex(0);
    }
    if (ledger::periodeBerjalan(bulan(), tahun(), jam::hariIni()))
        isi_data0();
    else
        isi_data();
}

void DSaldo::gantiKelas()
{
    // The running totals are read afresh; a past period's balances are the ones computed last.
    if (berjalan_)
        isi_data0();
    else
        tampilkanDaftar();
}

void DSaldo::segarkanDaftar()
{
    if (berjalan_)
        isi_data0();
    else
        isi_data();
}

void DSaldo::isi_data0()
{
    berjalan_ = true;
    try {
        saldo_ = ledger::saldoBerjalan(db_);
    } catch (const Galat& g) {
        // On a failed read the list is emptied, so the balances of another period cannot stay on
        // show under the chosen month.
        saldo_.clear();
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    tampilkanDaftar();
}

void DSaldo::isi_data()
{
    berjalan_ = false;
    P1->setValue(0);
    P1->show();
    // The window takes no input while the balances are worked out, so the month, year and class
    // cannot be changed during the run. Both resets stand after the handler and so also follow a
    // Galat.
    setEnabled(false);
    try {
        saldo_ = ledger::saldoPeriode(db_, bulan(), tahun(), ledger_ui::kemajuanDi(P1));
    } catch (const Galat& g) {
        saldo_.clear();
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    setEnabled(true);
    P1->hide();
    tampilkanDaftar();
}

void DSaldo::tampilkanDaftar()
{
    const int k = Combo1->currentIndex();
    // Index 0 and -1 both leave `grup` empty, which means no filter. Otherwise the index is one
    // too high for semuaKelas(): index 3 reads entry 2.
    const QString grup = k > 0 ? akun::semuaKelas().at(k - 1).grup : QString();
    QList<QTreeWidgetItem*> baris;
    for (const ledger::SaldoAkun& a : std::as_const(saldo_)) {
        if (!grup.isEmpty() && a.grup != grup)
            continue;
        // The export reads the balance back from this cell, so the text must stay one that
        // angka::baca understands.
        auto* item = new QTreeWidgetItem({a.perkiraan, a.deskripsi, a.tingkat, angka::standar(a.saldo)});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        baris.append(item);
    }
    ListView1->clear();
    // clear() deletes the old items, and the new ones, made without a parent, pass to the tree
    // here. The first is made current so that the ledger button has an account to open.
    ListView1->addTopLevelItems(baris);
    if (!baris.isEmpty())
        ListView1->setCurrentItem(baris.first());
}

void DSaldo::hitungUlang()
{
    if (!ui::konfirmasi(this, QStringLiteral("Apakah Anda yakin ingin menghitung ulang saldo ?")))
        return;
    // The answer picks the kind: yes presses the hidden Command1, whose click runs
    // hitungUlangPenuh before returning, and no recomputes only the totals.
    if (ui::konfirmasi(this, QStringLiteral("Pilih Yes (Y) untuk menghitung ulang saldo per akun per transaksi \n"
                                            "Pilih No  (N) untuk menghitung ulang total saldo akhir per akun saja ")))
        Command1->click();
    else
        jalankanHitung(false);
}

void DSaldo::hitungUlangPenuh() { jalankanHitung(true); }

void DSaldo::tampilkanKemajuan(bool tampil, bool penuh)
{
    for (QWidget* w : std::initializer_list<QWidget*>{P1, Label5, Label6, Label7})
        w->setVisible(tampil);
    // Batal shows only for the full recompute, the one kind that looks at `batal_`. Hiding works
    // for both kinds, because `tampil` is then false.
    cmdbatal->setVisible(tampil && penuh);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Combo3, ListView1, Command3, Command1, Command5,
                                                      Command4, Command9, Command2})
        w->setEnabled(!tampil);
}

void DSaldo::jalankanHitung(bool penuh)
{
    P1->setValue(0);
    // Cleared for each run; left over from a cancelled one, it would be reported to the next at
    // its first check.
    batal_ = false;
    tampilkanKemajuan(true, penuh);
    // Only the totals run assigns this, so a full one that succeeds is followed by the closing
    // message.
    bool adaBaris = true;
    const bool selesai = ui::jalankanSimpan(
        this,
        [&] {
            const ledger::KemajuanSaldo k = ledger_ui::kemajuanDi(P1, Label5, Label6, Label7);
            if (penuh) {
                // In short saves: others keep saving while a large file is recomputed, and between
                // the pieces the window paints and answers "Batal", and only that.
                const ui::TahanMasukan hanyaBatal(cmdbatal);
                QElapsedTimer jam;
                ledger::hitungUlangPenuhBertahap(db_, sesi_.userId, k, [&] {
                    // The timer is invalid until the first call, so events are handled at once and
                    // then at most every 40 ms. If pieces end at 0, 15, 30 and 45 ms, the first
                    // and the last handle events. `batal_` is returned after that, so a click just
                    // handled is reported right away.
                    if (!jam.isValid() || jam.elapsed() >= 40) {
                        QCoreApplication::processEvents();
                        jam.start();
                    }
                    return batal_;
                });
                return;
            }
            Simpanan s(db_, sesi_.userId);
            adaBaris = ledger::hitung_ulang_total(s, hak::saldoPerkiraan, k);
            s.selesai();
        },
        QString());
    // The controls come back before the result is checked, so a run that did not succeed leaves
    // the window usable, with the old list still on it.
    tampilkanKemajuan(false, penuh);
    if (!selesai)
        return;
    if (adaBaris)
        ui::pesan(this, QStringLiteral("Hitung ulang selesai !"));
    // Back on the current period with every class, as when the window opens.
    kembaliKeBerjalan();
}

void DSaldo::bukaBukuBantu()
{
    if (!sesi_.CBbantu) {
        ui::pesan(this, QStringLiteral(" Maaf keterbatasan Hak Akses... "));
        return;
    }
    const QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan dulu !"));
        return;
    }
    if (bbantu_) {
        ledger_ui::munculkan(bbantu_);
    } else {
        bbantu_ = new Bbantu(db_, sesi_);
        ledger_ui::tampilkanDiSamping(this, bbantu_);
    }
    // Only the number and name go over. Bbantu keeps its own dates, today to today in a new
    // window, whatever month is chosen here. setAkun reloads even for the account already shown.
    bbantu_->setAkun(item->text(0), item->text(1));
}

void DSaldo::bukaAnggaran()
{
    if (anggaran_) {
        ledger_ui::munculkan(anggaran_);
        return;
    }
    anggaran_ = new Anggaran(db_, sesi_);
    ledger_ui::tampilkanDiSamping(this, anggaran_);
}

lb::Lembar DSaldo::lembarEkspor(bool formatOtomatis) const
{
    lb::Lembar l;
    l.tulis(1, 1, QStringLiteral("DAFTAR SALDO"));
    l.setHuruf(1, 1, QStringLiteral("Verdana"), true);
    l.tulis(2, 2, QStringLiteral("NO.PERKIRAAN"));
    l.tulis(2, 3, QStringLiteral("DESKRIPSI"));
    l.tulis(2, 4, QStringLiteral("SALDO"));
    const int jumlah = ListView1->topLevelItemCount();
    for (int i = 0; i < jumlah; ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        // Rows 1 and 2 hold the title and the headings, so 10 accounts fill rows 3 to 12, and
        // jumlah + 2 below is the last of them.
        const int r = i + 3;
        l.tulis(r, 1, kelasMenurutNomor(item->text(0)));
        l.tulis(r, 2, item->text(0));
        l.tulis(r, 3, item->text(1));
        l.tulisAngka(r, 4, angka::baca(item->text(3)));
    }
    // An empty list has no rows to format or total; the range would end at row 2, before its
    // start.
    if (jumlah > 0) {
        if (formatOtomatis)
            l.formatOtomatis(3, 2, jumlah + 2, 4);
        l.subtotal(2, 1, {4});
    }
    return l;
}

void DSaldo::ekspor()
{
    const std::optional<bool> otomatis = ui::tanyaEkspor(this, ListView1->topLevelItemCount());
    if (!otomatis)
        return;
    const lb::HasilEkspor hasil = lb::ekspor(lembarEkspor(*otomatis));
    ui::kabariEkspor(this, hasil.berkas, hasil.dibuka);
}

}  // namespace selvantar
