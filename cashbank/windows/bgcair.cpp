/*
 * Lets the user clear one received giro into cash or a bank account, with a fee taken into
 * account. The opener constructs the window and then calls isiGiro(), which must come before a
 * clearing because the hidden register number it sets is what gets saved. Enter in the fee box
 * passes through the event filter to konfirmasiBiaya(), which only refreshes the shown figures;
 * cairkan() reads the boxes again by itself. The bank boxes are filled by the picker and count
 * only while "Bank" is checked. A successful clearing emits dicairkan and closes the window, while
 * a failed one leaves it open with its entries.
 */
#include "cashbank/windows/bgcair.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cashbank/pencairan.h"
#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

QString pesanBelumLengkap() { return QStringLiteral("Data harus dilengkapi !"); }

}  // namespace

// The day is taken once, here. A window opened before midnight and used after it still writes the
// earlier date.
bgcair::bgcair(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), dibuka_(jam::hariIni())
{
    setObjectName(QStringLiteral("bgcair"));
    setWindowTitle(QStringLiteral("Pencairan BG"));

    text1 = ui::kotak(QStringLiteral("text1"), this, true);
    text2 = ui::kotak(QStringLiteral("text2"), this, true);
    text2->setAlignment(Qt::AlignRight);
    Text5 = ui::kotak(QStringLiteral("Text5"), this);
    Text5->setAlignment(Qt::AlignRight);
    // The fee starts as a written zero because an empty box may not read as a number, and
    // cairkan() refuses a fee that does not.
    Text5->setText(angka::standar(0));
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text3->hide();
    Text4->hide();

    auto* jenis = new QGroupBox(QStringLiteral("Jenis Perkiraan Untuk Menyimpan Dana Pencairan"), this);
    optkas = kendali::opsi(QStringLiteral("optkas"), QStringLiteral("Kas"), jenis);
    optbank = kendali::opsi(QStringLiteral("optbank"), QStringLiteral("Bank"), jenis);
    Frame3 = new QWidget(jenis);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame3, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame3, true);
    tperkiraan = ui::kotak(QStringLiteral("tperkiraan"), Frame3, true);
    tdeskripsi = ui::kotak(QStringLiteral("tdeskripsi"), Frame3, true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("q"), Frame3);
    Command1->setToolTip(QStringLiteral("Pilih Bank"));
    auto* bankTata = new QGridLayout(Frame3);
    bankTata->setContentsMargins(0, 0, 0, 0);
    bankTata->addWidget(txtkode, 0, 0);
    bankTata->addWidget(txtnama, 0, 1);
    bankTata->addWidget(Command1, 0, 2);
    bankTata->addWidget(tperkiraan, 1, 0);
    bankTata->addWidget(tdeskripsi, 1, 1);
    auto* jenisTata = new QVBoxLayout(jenis);
    auto* opsiTata = new QHBoxLayout;
    opsiTata->addWidget(optkas);
    opsiTata->addWidget(optbank);
    opsiTata->addStretch(1);
    jenisTata->addLayout(opsiTata);
    jenisTata->addWidget(Frame3);

    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cairkan"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Batal"), this);
    // A child hidden explicitly stays hidden when its window is shown, so the opener has to call
    // show() on this button itself.
    Command2->hide();

    auto* isian = new QGridLayout;
    kendali::BarisIsian baris{isian, this};
    baris.tambah(QStringLiteral("Nomor BG"), text1);
    baris.tambah(QStringLiteral("Jumlah Yang Dicairkan"), text2);
    baris.tambah(QStringLiteral("Biaya Administrasi"), Text5);
    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command2);
    tombolBawah->addWidget(Command3);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("Pencairan BG"), this));
    tata->addLayout(isian);
    tata->addWidget(jenis);
    tata->addWidget(Text3);
    tata->addWidget(Text4);
    tata->addLayout(tombolBawah);
    resize(460, 320);

    ui::pasangEnterSebagaiTab(this, {Text5});
    ui::batasiIsian(this);
    ui::pasangSaringAngka(Text5, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(Text5);
    // Qt asks the filter installed last first. Keeping this line after the other set-up of Text5
    // lets konfirmasiBiaya() get Enter before any filter installed earlier.
    Text5->installEventFilter(this);
    for (QPushButton* t : {Command1, Command2, Command3})
        kendali::pasangEnterMengklik(t);

    // Back on "Kas" the bank stays filled in; the save then ignores it.
    connect(optkas, &QRadioButton::clicked, Frame3, &QWidget::hide);
    // The clicked signal comes from the user alone, so checking the button in code opens no
    // picker. Clicking "Bank" while it is already chosen opens the picker again.
    connect(optbank, &QRadioButton::clicked, this, [this] {
        Frame3->show();
        pilihBank();
    });
    connect(Command1, &QPushButton::clicked, this, &bgcair::pilihBank);
    connect(Command2, &QPushButton::clicked, this, &bgcair::cairkan);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);

    Text4->setText(dibuka_.toString(QStringLiteral("dd/MM/yy")));
    optkas->setChecked(true);
    // The setChecked() above sends no clicked signal, so the bank part has to be hidden by hand to
    // match "Kas".
    Frame3->hide();
}

void bgcair::isiGiro(const QString& nomor, const QString& noBg, double jumlah)
{
    // The full value is kept as a number, apart from the text box, because that box later shows
    // the amount after the fee.
    jumlahGiro_ = jumlah;
    text1->setText(noBg);
    text2->setText(angka::standar(jumlah));
    Text3->setText(nomor);
}

// Works from jumlahGiro_ and not from the shown amount, so pressing Enter twice or correcting the
// fee never deducts it twice. A fee that is no number gives a message and leaves the figures and
// the focus alone.
void bgcair::konfirmasiBiaya()
{
    bool ok = false;
    const double biaya = angka::baca(Text5->text(), &ok);
    if (!ok) {
        ui::pesan(this, pesanBelumLengkap());
        return;
    }
    Text5->setText(angka::standar(biaya));
    text2->setText(angka::standar(giro::jumlahDicairkan(jumlahGiro_, biaya)));
    focusNextChild();
}

// The boxes change only inside the callback, so until a bank is picked they keep the earlier
// choice.
void bgcair::pilihBank()
{
    Dbank::buka(
        this, Dbank::Pilih::CairGiro,
        [this](const bank::Databank& b) {
            txtkode->setText(b.kode);
            txtnama->setText(b.nama);
            tperkiraan->setText(b.perkiraan);
            tdeskripsi->setText(b.deskripsi);
        },
        db_);
}

void bgcair::cairkan()
{
    giro::PencairanMasuk p;
    p.nomor = Text3->text();
    p.tanggal = dibuka_;
    bool ok = false;
    // The fee as typed counts, confirmed with Enter or not.
    p.biaya = angka::baca(Text5->text(), &ok);
    if (optbank->isChecked()) {
        // A missing bank shares the flag with an unreadable fee, so either one or both together
        // lead to a single message and nothing is saved.
        if (txtkode->text().isEmpty() || txtnama->text().isEmpty())
            ok = false;
        // The values go in by position, so their order must match Databank. This window does not
        // keep the third one and passes it empty.
        p.bank = bank::Databank{txtkode->text(), txtnama->text(), QString(), tperkiraan->text(), tdeskripsi->text()};
    }
    if (!ok) {
        ui::pesan(this, pesanBelumLengkap());
        return;
    }
    // On failure the window stays open, and the opener is not told of a clearing.
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { giro::cairkanMasuk(s, p); }))
        return;
    emit dicairkan();
    close();
}

// Returning true swallows the key, so Enter does not act a second time after konfirmasiBiaya() has
// moved the focus itself.
bool bgcair::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Text5 && kendali::tombolEnter(event)) {
        konfirmasiBiaya();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
