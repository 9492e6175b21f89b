/*
 * Records one giro, received or issued, in the register and then makes itself ready for the next.
 * The option buttons hold the kind, and it decides the number's prefix, the partner picker and
 * which partner fields are saved. pilihJenis is the one place that brings buttons, label and
 * number into line with the kind, and the constructor, the options and the clearing after a save
 * all go through it. simpan reads the boxes into a GiroBaru, stops at an amount that is unreadable
 * or not accepted, and clears the window only when the save succeeds.
 */
#include "cashbank/windows/Isibg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Isibg::Isibg(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Isibg"));
    setWindowTitle(QStringLiteral("Isi Data BG"));

    nomor = ui::kotak(QStringLiteral("nomor"), this, true);
    txtref = ui::kotak(QStringLiteral("txtref"), this);
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this);
    txtkode = ui::kotak(QStringLiteral("txtkode"), this, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), this, true);
    txtbank = ui::kotak(QStringLiteral("txtbank"), this);
    txtjumlah = ui::kotak(QStringLiteral("txtjumlah"), this);
    txtjumlah->setAlignment(Qt::AlignRight);
    txtjumlah->setText(angka::standar(0));
    // The dates are typed or chosen in their pickers; the boxes show what was chosen.
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), this);
    // Each date box is tied to its picker, and simpan reads the date from the box, not from the
    // picker.
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, this);
    text2 = ui::kotakTanggal(QStringLiteral("text2"), DTPicker2, this);
    Label7 = ui::label(QStringLiteral("Pelanggan"), this, QStringLiteral("Label7"));
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("..."), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("..."), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Simpan"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* jenisBg = new QGroupBox(QStringLiteral("Jenis BG"), this);
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("BG Masuk"), jenisBg);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("BG Keluar"), jenisBg);
    auto* jenisTata = new QHBoxLayout(jenisBg);
    jenisTata->addWidget(Option1);
    jenisTata->addWidget(Option2);
    jenisTata->addStretch(1);

    auto* bingkai = new QGroupBox(QStringLiteral("Isi BG"), this);
    auto* isian = new QGridLayout(bingkai);
    kendali::BarisIsian baris{isian, bingkai};
    baris.tambah(QStringLiteral("Nomor"), nomor);
    baris.tambah(QStringLiteral("No. Ref."), txtref);
    baris.tambah(QStringLiteral("No. BG"), txtnomor);
    // The label, code, name and buttons share one grid row, so the row counter is moved on only
    // with the last of them, the button layout.
    isian->addWidget(Label7, baris.baris, 0);
    isian->addWidget(txtkode, baris.baris, 1);
    isian->addWidget(txtnama, baris.baris, 2);
    auto* tombolMitra = new QHBoxLayout;
    tombolMitra->addWidget(Command3);
    tombolMitra->addWidget(Command4);
    // Both partner buttons sit in the same cell; pilihJenis keeps one of them visible at a time.
    isian->addLayout(tombolMitra, baris.baris++, 3);
    baris.tambah(QStringLiteral("Nama Bank"), txtbank);
    baris.tambah(QStringLiteral("Nilai BG"), txtjumlah);
    baris.tambah(QStringLiteral("Tgl. Terima"), Text1, DTPicker1);
    baris.tambah(QStringLiteral("Tgl. Cair"), text2, DTPicker2);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command1);
    tombolBawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(kendali::judul(QStringLiteral("Isi Data BG"), this));
    tata->addWidget(jenisBg);
    tata->addWidget(bingkai);
    tata->addLayout(tombolBawah);
    resize(560, 380);

    ui::pasangEnterSebagaiTab(this, {txtnomor, txtjumlah});
    ui::batasiIsian(this, {{txtref, giro::panjangNoRef}, {txtnomor, giro::panjangNoRef}, {txtbank, giro::panjangBank}});
    ui::pasangSaringAngka(txtjumlah, ui::SaringAngka::Titik, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(txtjumlah);
    for (QPushButton* t : {Command3, Command4, Command1, Command2})
        kendali::pasangEnterMengklik(t);
    // These are the two boxes named in pasangEnterSebagaiTab above; their Enter is handled in
    // eventFilter.
    txtnomor->installEventFilter(this);
    txtjumlah->installEventFilter(this);

    // clicked is not emitted by setChecked, so when pilihJenis checks an option itself it is not
    // called a second time.
    connect(Option1, &QRadioButton::clicked, this, [this] { pilihJenis(giro::Jenis::Masuk); });
    connect(Option2, &QRadioButton::clicked, this, [this] { pilihJenis(giro::Jenis::Keluar); });
    connect(Command3, &QPushButton::clicked, this, &Isibg::pilihMitra);
    connect(Command4, &QPushButton::clicked, this, &Isibg::pilihMitra);
    connect(Command1, &QPushButton::clicked, this, &Isibg::simpan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // The dates are set to today only here. Clearing after a save leaves them alone, so a run of
    // giros with the same dates needs them chosen once.
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    DTPicker2->setDate(hariIni);
    // Comes last because it needs the boxes, options and buttons in place, and it also fetches the
    // first number.
    pilihJenis(giro::Jenis::Masuk);
}

// Only Option2 is asked, so with neither option checked the kind is received.
giro::Jenis Isibg::jenis() const { return Option2->isChecked() ? giro::Jenis::Keluar : giro::Jenis::Masuk; }

void Isibg::pilihJenis(giro::Jenis j)
{
    // The option must be checked before nomor_bg runs, because nomor_bg takes the kind from
    // jenis() and not from this argument. In the other order the number would carry the prefix of
    // the previous kind.
    const bool masuk = j == giro::Jenis::Masuk;
    (masuk ? Option1 : Option2)->setChecked(true);
    Command3->setVisible(masuk);
    Command4->setVisible(!masuk);
    Label7->setText(masuk ? QStringLiteral("Pelanggan") : QStringLiteral("Pemasok"));
    nomor_bg();
}

void Isibg::nomor_bg()
{
    ui::jalankanAtauLapor(this, [this] {
        // If the number cannot be fetched, setText is not reached and the box keeps what it
        // showed.
        nomor->setText(nomor::berikut(db_, giro::prefix(jenis()), sesi_.userId, jam::hariIni()));
    });
}

void Isibg::pilihMitra()
{
    // Both pickers fill the same boxes through this function. The receivers hold it by copy, as a
    // pick may come after pilihMitra has returned.
    const auto isi = [this](const QString& kode, const QString& nama) {
        txtkode->setText(kode);
        txtnama->setText(nama);
        txtbank->setFocus();
    };
    // The kind is read at the click, so the picker always matches the option checked at that
    // moment.
    if (jenis() == giro::Jenis::Masuk)
        Dpelanggan2::buka(
            this, Dpelanggan2::Pilih::Giro, [isi](const Dpelanggan2::Terpilih& p) { isi(p.kode, p.nama); }, sesi_,
            db_);
    else
        DPemasok2::buka(
            this, DPemasok2::Pilih::Giro, [isi](const DPemasok2::Terpilih& p) { isi(p.kode, p.nama); }, sesi_,
            db_);
}

void Isibg::simpan()
{
    // The kind is read once, so the fields filled below, the type and the call to giro::catat
    // cannot disagree.
    const giro::Jenis j = jenis();
    const bool masuk = j == giro::Jenis::Masuk;
    giro::GiroBaru g;
    // The number on the screen was fetched earlier and goes along under its own field; the save
    // does its own numbering.
    g.nomorDiLayar = nomor->text();
    g.noRef = txtref->text();
    g.noBg = txtnomor->text();
    g.bank = txtbank->text();
    // Read as the box reads, whether or not the click on "Simpan" left it; it then shows it.
    if (!ui::periksaKotakAngka(this))
        return;
    // Read only after periksaKotakAngka has accepted the window's number boxes, so the text is
    // known to be a number here.
    g.jumlah = ui::bacaKotak(txtjumlah);
    // An amount that is refused gets the focus with its text selected, so that typing replaces it.
    // Nothing has been written yet.
    if (!giro::nilaiDiterima(g.jumlah)) {
        ui::pesan(this, giro::pesanNilaiKosong());
        txtjumlah->setFocus();
        txtjumlah->selectAll();
        return;
    }
    // The text is parsed with the format the date boxes are written in. Another format here would
    // give an invalid date.
    g.tglTerima = QDate::fromString(Text1->text(), ui::formatTanggal());
    g.tglCair = QDate::fromString(text2->text(), ui::formatTanggal());
    // The partner's code and name go to the customer fields for a received giro and to the
    // supplier fields for an issued one; the other pair is left unset.
    g.tipe = giro::tipe(j);
    (masuk ? g.kodePelanggan : g.kodePemasok) = txtkode->text();
    (masuk ? g.pelanggan : g.pemasok) = txtnama->text();
    // When the save fails the boxes keep their contents, so the user can try again without typing
    // the giro anew.
    if (ui::jalankanSimpan(
            this, db_, sesi_.userId, [&](Simpanan& s) { giro::catat(s, j, g); }, QString(),
            QStringLiteral("Proses penyimpanan gagal!"))) {
        // Lists already open under this name are reloaded so that they show the new giro.
        ui::segarkanDaftarTerbuka(QStringLiteral("BG"));
        bersihkan_bg();
    }
}

void Isibg::bersihkan_bg()
{
    for (QLineEdit* k : {txtref, txtnomor, txtbank, txtkode, txtnama})
        k->clear();
    txtjumlah->setText(QStringLiteral("0"));
    // Returns to the received kind even after an issued giro, and fetches a fresh number, since
    // the one shown belonged to the giro just saved.
    pilihJenis(giro::Jenis::Masuk);
    txtref->setFocus();
}

bool Isibg::eventFilter(QObject* objek, QEvent* event)
{
    // Everything but Enter goes on to the default handling, so the boxes take ordinary typing as
    // usual.
    if (!kendali::tombolEnter(event))
        return QWidget::eventFilter(objek, event);
    // Enter in the giro's number goes to the partner picker's button of the chosen kind.
    if (objek == txtnomor) {
        (jenis() == giro::Jenis::Masuk ? Command3 : Command4)->setFocus();
        // Returning true ends the key here. Otherwise the box would receive the same Enter after
        // the focus has already moved.
        return true;
    }
    // Enter moves on once the box shows the amount it read (the box refuses what reads as no
    // number before this is reached).
    if (objek == txtjumlah) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
