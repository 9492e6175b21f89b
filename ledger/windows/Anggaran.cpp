#include "ledger/windows/Anggaran.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/anggaran.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/alat.h"
#include "platform/report/format.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Anggaran::Anggaran(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Anggaran"));
    setWindowTitle(QStringLiteral("Isi Anggaran"));

    const auto kotak = [this](const QString& nama, bool bacaSaja) {
        auto* k = new QLineEdit(this);
        k->setObjectName(nama);
        k->setReadOnly(bacaSaja);
        return k;
    };
    txtkode = kotak(QStringLiteral("txtkode"), true);
    txtnama = kotak(QStringLiteral("txtnama"), true);
    Command3 = ledger_ui::buat<QPushButton>(QStringLiteral("Command3"), QStringLiteral("▼"), this);
    Command3->setToolTip(QStringLiteral("Pilih Perkiraan"));
    Command3->setMaximumWidth(32);
    Text5 = kotak(QStringLiteral("Text5"), false);
    Text5->setMaxLength(4);
    ui::pasangSaringAngka(Text5, ui::SaringAngka::Polos);

    flexgrid = new QTableWidget(12, 2, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    flexgrid->verticalHeader()->hide();
    flexgrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The padded heading puts "Jumlah" over the amounts, as the grid was designed.
    flexgrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    flexgrid->horizontalHeader()->setStretchLastSection(true);
    Text1 = new QLineEdit(flexgrid->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(Text1, ui::SaringAngka::Minus, ui::BentukAngka::Standar);
    Text4 = kotak(QStringLiteral("Text4"), true);
    Text4->setAlignment(Qt::AlignRight);
    Command1 = ledger_ui::buat<QPushButton>(QStringLiteral("Command1"), QStringLiteral("Simpan"), this);
    Command2 = ledger_ui::buat<QPushButton>(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* atas = new QGridLayout;
    atas->addWidget(new QLabel(QStringLiteral("Perkiraan"), this), 0, 0);
    atas->addWidget(txtkode, 0, 1);
    atas->addWidget(Command3, 0, 2);
    atas->addWidget(txtnama, 0, 3);
    atas->addWidget(new QLabel(QStringLiteral("Tahun"), this), 1, 0);
    atas->addWidget(Text5, 1, 1);
    atas->setColumnStretch(3, 1);

    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    total->addWidget(Text4);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(Command1);
    bawah->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(total);
    tata->addLayout(bawah);
    resize(620, 470);  // wide enough for an account's whole name beside its code

    ui::pasangEnterSebagaiTab(this, {Text1, Text5});

    ui::batasiIsian(this);
    // A number may be typed in "Perkiraan" as in other windows; Enter looks it up. Installed after
    // Enter-as-Tab, so that it sees the Enter first.
    ui::pasangKodeDiketik(txtkode, [this](const QString& kode) { pilihAkun(kode); });
    // Installed after the numeric filter, so it sees a key first.
    Text1->installEventFilter(this);
    Text5->installEventFilter(this);

    // Another account reloads the grid; what is being typed does not, nor the account put back
    // when the typing is left.
    connect(txtkode, &QLineEdit::textChanged, this, [this](const QString& kode) {
        if (!txtkode->isModified() && kode != kodeDimuat_)
            isi_data();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { pilihAkun(); });
    connect(flexgrid, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (catatBulan())
            pindahKe(r + 1);
        hitungTotal();
    });
    // The month's cell follows the box as it is typed, as the box reads it ("1.000.000" is a
    // million); while the text reads as no amount the cell keeps what it last read.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& teks) {
        if (const std::optional<QString> isi = ui::teksUntukSel(Text1, teks))
            flexgrid->item(baris_ - 1, 1)->setText(*isi);
    });
    // The editor stays over its cell when the grid is resized or scrolled.
    connect(flexgrid->horizontalHeader(), &QHeaderView::sectionResized, this, &Anggaran::letakkanEditor);
    connect(flexgrid->verticalScrollBar(), &QScrollBar::valueChanged, this, &Anggaran::letakkanEditor);
    connect(Command1, &QPushButton::clicked, this, &Anggaran::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    tampil();
    Text5->setText(QString::number(jam::hariIni().year()));
    letakkanEditor();
}

void Anggaran::tampil()
{
    flexgrid->clear();
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("Bulan"), QString(42, QLatin1Char(' ')) + QStringLiteral("Jumlah ")});
    for (int r = 0; r < 12; ++r) {
        flexgrid->setItem(r, 0, new QTableWidgetItem(platform::laporan::namaBulan(r + 1)));
        auto* jumlah = new QTableWidgetItem;
        jumlah->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        flexgrid->setItem(r, 1, jumlah);
    }
    // Widths in twips at 15 to the pixel.
    flexgrid->setColumnWidth(0, 1500 / 15);
    flexgrid->setColumnWidth(1, 2500 / 15);
}

void Anggaran::letakkanEditor()
{
    Text1->setGeometry(flexgrid->visualItemRect(flexgrid->item(baris_ - 1, 1)));
    Text1->show();
}

void Anggaran::pindahKe(int baris)
{
    baris_ = baris;
    flexgrid->setCurrentCell(baris - 1, 1);
    flexgrid->scrollToItem(flexgrid->item(baris - 1, 1));
    letakkanEditor();
    Text1->setText(flexgrid->item(baris - 1, 1)->text());
    Text1->setFocus();
    Text1->selectAll();
}

// Puts what the box reads into its month's cell; says why not, keeping the box as typed, when
// it reads as no amount, so that no other number is stored for the month.
bool Anggaran::catatBulan()
{
    if (!Text1->isVisible() || Text1->text().trimmed().isEmpty())
        return true;
    bool terbaca = false;
    const double nilai = ui::bacaKotak(Text1, &terbaca);
    if (!terbaca) {
        ui::pesan(this, ui::pesanKotakTidakTerbaca(Text1), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        Text1->setFocus();
        return false;
    }
    const QString isi = angka::standar(nilai);
    flexgrid->item(baris_ - 1, 1)->setText(isi);
    Text1->setText(isi);
    return true;
}

void Anggaran::hitungTotal()
{
    double total = 0.0;
    for (int r = 0; r < 12; ++r)
        total += angka::baca(flexgrid->item(r, 1)->text());
    Text4->setText(angka::standar(total));
}

void Anggaran::isi_data()
{
    kodeDimuat_ = txtkode->text();
    std::optional<ledger::Anggaran> jumlah;
    try {
        jumlah = ledger::bacaAnggaran(db_, txtkode->text(), Text5->text());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    for (int r = 0; r < 12; ++r)
        flexgrid->item(r, 1)->setText(angka::standar(jumlah ? (*jumlah)[r] : 0.0));
    flexgrid->scrollToTop();
    pindahKe(1);
    hitungTotal();
}

bool Anggaran::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Text1 && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, event);
    const auto* tombol = static_cast<QKeyEvent*>(event);
    const bool enter = tombol->key() == Qt::Key_Return || tombol->key() == Qt::Key_Enter;
    if (objek == Text5 && enter) {
        isi_data();
        return true;
    }
    if (objek != Text1)
        return QWidget::eventFilter(objek, event);
    if (txtkode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan yang akan diisi !!"));
        return true;
    }
    if (!enter)
        return false;
    if (catatBulan() && baris_ < 12)
        pindahKe(baris_ + 1);
    hitungTotal();
    Text1->selectAll();
    return true;
}

void Anggaran::pilihAkun(const QString& kode)
{
    Dperkiraan_sok* p = Dperkiraan_sok::buka(this, ledger::SaringAkun::KecualiLaba, [this](const ledger::Akun& a) {
        txtnama->setText(a.deskripsi);
        txtkode->setText(a.perkiraan);
    }, db_);
    if (kode.isEmpty())
        return;
    if (p->pindahKeAkun(kode)) {
        p->pilih();
        return;
    }
    // No such account in the list: what was typed waits in the picker's search box.
    p->Option1->setChecked(true);
    p->Text3->setText(kode);
    p->Text3->setFocus();
}

void Anggaran::simpan()
{
    ledger::Anggaran jumlah{};
    for (int r = 0; r < 12; ++r)
        jumlah[r] = angka::baca(flexgrid->item(r, 1)->text());
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            ledger::simpanAnggaran(s, txtkode->text(), Text5->text(), jumlah);
            s.selesai();
        },
        ui::teksSudahDisimpan(), QStringLiteral("Proses penyimpanan gagal!"));
    if (!tersimpan)
        return;
    tampil();
    baris_ = 1;
    flexgrid->scrollToTop();
    letakkanEditor();
    Text1->clear();
    Text4->clear();
    {
        // Emptied for the next account; nothing to load until one is chosen.
        const QSignalBlocker tahan(txtkode);
        txtkode->clear();
    }
    kodeDimuat_.clear();
    txtnama->clear();
    Command3->setFocus();
}

}  // namespace selvantar
