/*
 * Shows the accounts of six classes on six tabs and runs adding, editing and deleting them. A list
 * is filled in one place, isiDaftar, reached directly or through the tab widget's change signal,
 * so changing tab also reads the database again. The commands take the account from the current
 * row of the visible tab and ask the database about it before acting. Adding and editing happen in
 * a separate entry window, held in isian_, whose tersimpan signal brings the view back to the
 * first tab.
 */
#include "ledger/windows/perkiraan.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/akun.h"
#include "ledger/grup_perkiraan.h"
#include "ledger/kelola_akun.h"
#include "ledger/windows/IsiPerkiraan.h"
#include "ledger/windows/alat.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

const QString kTanyaHapus = QStringLiteral("PROSES PENGHAPUSAN AKAN BERPENGARUH\n"
                                           "PADA LAPORAN KEUANGAN,\n"
                                           "APABILA ACCOUNT SUDAH PERNAH DIPAKAI.\n"
                                           "APAKAH INGIN DILANJUTKAN ?");

}  // namespace

perkiraan::perkiraan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("perkiraan"));
    setWindowTitle(QStringLiteral("Nomor Perkiraan"));

    Label7 = ledger_ui::judulBesar(QStringLiteral("Daftar Perkiraan (Akun)"), this);
    Label7->setObjectName(QStringLiteral("Label7"));

    QStringList nama;
    // The names are only headings here: after a failed read nama stays empty, the fallback heading
    // is used and the window still opens.
    try {
        nama = ledger::bacaNamaGrup(db_);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 6; ++i) {
        auto* halaman = new QWidget(SSTab1);
        // value(i) gives an empty string past the end, so a list of fewer than six names falls
        // back too.
        auto* judul = new QLabel(nama.value(i).isEmpty() ? QStringLiteral("Daftar No. Perkiraan") : nama.value(i), halaman);
        judul->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* daftar = new QTreeWidget(halaman);
        daftar->setObjectName(QStringLiteral("ListView%1").arg(i + 1));
        daftar->setRootIsDecorated(false);
        daftar->setUniformRowHeights(true);
        daftar->setHeaderLabels({QStringLiteral("No. Perkiraan "), QStringLiteral("Nama Perkiraan"), QStringLiteral("Level")});
        daftar->setColumnWidth(0, 110);
        daftar->setColumnWidth(1, 300);
        auto* tata = new QVBoxLayout(halaman);
        tata->addWidget(judul);
        tata->addWidget(daftar);
        Label << judul;
        ListView << daftar;
        SSTab1->addTab(halaman, QStringLiteral("0%1").arg(i + 1));
        // Clearing a list reports a null current item, hence the test. Text1 is created after this
        // loop, which works because the lists stay empty until the constructor's last steps.
        connect(daftar, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item)
                Text1->setText(item->text(0));
        });
    }

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Command1 = ledger_ui::buat<QPushButton>(QStringLiteral("Command1"), QStringLiteral("Isi baru"), this);
    cmdkoreksi = ledger_ui::buat<QPushButton>(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = ledger_ui::buat<QPushButton>(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    Command7 = ledger_ui::buat<QPushButton>(QStringLiteral("Command7"), QStringLiteral("Keluar"), this);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command1);
    bawah->addWidget(cmdkoreksi);
    bawah->addWidget(cmdhapus);
    bawah->addStretch(1);
    bawah->addWidget(Command7);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label7);
    tata->addWidget(SSTab1, 1);
    tata->addWidget(Text1);
    tata->addLayout(bawah);
    resize(560, 520);

    // Connected after the tabs are added, because adding the first one already changes the current
    // index. The first tab is therefore filled by the explicit call below.
    connect(SSTab1, &QTabWidget::currentChanged, this, &perkiraan::isiDaftar);
    connect(Command1, &QPushButton::clicked, this, &perkiraan::isiBaru);
    connect(cmdkoreksi, &QPushButton::clicked, this, &perkiraan::edit);
    connect(cmdhapus, &QPushButton::clicked, this, &perkiraan::hapus);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);

    isiDaftar(0);
    ui::batasiIsian(this);
}

void perkiraan::segarkanDaftar() { isiDaftar(SSTab1->currentIndex()); }

void perkiraan::isiDaftar(int tab)
{
    // The tab widget reports -1 when it has no current tab.
    if (tab < 0 || tab >= ListView.size())
        return;
    QTreeWidget* daftar = ListView[tab];
    QList<QTreeWidgetItem*> baris;
    // The rows are built before the old ones are cleared. If the read fails, baris is empty and
    // the list ends up empty instead of showing old accounts.
    try {
        for (const ledger::AkunBagan& a : ledger::daftarKelas(db_, tab))
            baris << new QTreeWidgetItem({a.perkiraan, a.deskripsi, a.tingkat});
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    daftar->clear();
    daftar->addTopLevelItems(baris);
    if (!baris.isEmpty())
        daftar->setCurrentItem(baris.first());
}

QString perkiraan::terpilih() const
{
    // Tabs and ListView were filled in the same loop, so one index serves both. An empty result
    // means no row is current, and the callers stop on it.
    const QTreeWidgetItem* item = ListView[SSTab1->currentIndex()]->currentItem();
    return item ? item->text(0) : QString();
}

IsiPerkiraan* perkiraan::bukaIsian()
{
    // isian_ is a QPointer, so it turns null once the closed window is deleted. While the window
    // is open it is reused, which also keeps tersimpan connected once per window.
    if (isian_) {
        ledger_ui::munculkan(isian_);
        return isian_;
    }
    isian_ = new IsiPerkiraan(db_, sesi_);
    connect(isian_, &IsiPerkiraan::tersimpan, this, &perkiraan::setelahSimpan);
    ledger_ui::tampilkanDiSamping(this, isian_);
    return isian_;
}

void perkiraan::isiBaru() { bukaIsian()->modeBaru(); }

void perkiraan::edit()
{
    const QString nomor = terpilih();
    if (nomor.isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan dulu !"));
        return;
    }
    // The row on screen may be old, so the form gets the account as stored now.
    std::optional<ledger::AkunBagan> akun;
    try {
        akun = ledger::bacaAkunBagan(db_, nomor);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    if (!akun) {
        isiDaftar(SSTab1->currentIndex());  // deleted meanwhile
        return;
    }
    bukaIsian()->modeEdit(*akun, SSTab1->currentIndex());
}

void perkiraan::hapus()
{
    const QString nomor = terpilih();
    if (nomor.isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan dulu !"));
        return;
    }
    // An account something still holds is refused before the question; the save asks again
    // under the lock.
    QString alasan;
    // The lambda fills alasan; an empty text after a successful run means nothing prevents the
    // deletion.
    if (!ui::jalankanAtauLapor(this, [&] { alasan = ledger::alasanTidakDihapus(db_, nomor); }))
        return;
    if (!alasan.isEmpty()) {
        ui::pesan(this, alasan);
        return;
    }
    if (!ui::konfirmasi(this, kTanyaHapus))
        return;
    ui::jalankanSimpan(
        this,
        [&] {
            // selesai is reached only when hapusAkun returns without throwing.
            Simpanan s(db_, sesi_.userId);
            ledger::hapusAkun(s, nomor);
            s.selesai();
        },
        QString());
    // Refilled whatever the outcome, so a refused delete also shows the present state.
    isiDaftar(SSTab1->currentIndex());
}

void perkiraan::setelahSimpan()
{
    // Setting the index a tab widget already has emits no signal, so the first tab needs a direct
    // refill.
    if (SSTab1->currentIndex() == 0)
        isiDaftar(0);
    else
        SSTab1->setCurrentIndex(0);  // fills it
}

}  // namespace selvantar
