/*
 * Runs the window for one manual journal: a heading, a grid of debit and credit lines, and their
 * totals. Lines are typed in boxes floating over the current row; Enter leads from the account to
 * the amounts, catatBaris writes the cells and hands the line to editor_, whose signal refreshes
 * the totals. aturMode switches between a new journal, the re-entry of lines under an existing
 * heading, and the edit of amounts, and shows the save button that belongs to each. The saves
 * share simpanDengan, which stops on an unrecorded line, reads the grid and checks the balance
 * before the write. The printout is built from the stored journal, not from the boxes.
 */
#include "ledger/windows/Isijurnal.h"

#include <algorithm>

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "platform/report/pratinjau.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/tanya_tutup.h"

namespace selvantar {
namespace {

// The order must match the header captions and the width table in the constructor. JumlahKolom is
// the column count and has to stay last.
enum Kolom { KNo, KPerkiraan, KNama, KDebet, KKredit, JumlahKolom };

// Hands back the same pointer with its own type, so a widget can be created, given its tip and
// assigned in one expression.
template <typename W>
W* denganTip(W* w, const QString& tip)
{
    w->setToolTip(tip);
    return w;
}

// An amount box read as a number rounded to two decimals, as the grid shows it; text that is
// no number (a lone "-" or ".") reads as 0.
double nilaiKotak(const QLineEdit* k)
{
    bool ok = false;
    const double v = angka::baca(k->text(), &ok);
    return ok ? angka::bulat2(v) : 0.0;
}

// Used for a failed save and also thrown by barisGrid when an amount cell cannot be read.
const QString pesanGagal = QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!");

}  // namespace

Isijurnal::Isijurnal(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Isijurnal"));
    setWindowTitle(QStringLiteral("Transaksi Jurnal"));

    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    Text2 = denganTip(ui::kotak(QStringLiteral("Text2"), this, true),
                      QStringLiteral(" Pilih tanggal transaksi dengan menekan tombol sebelah kanan "));
    DTPicker1 =
        denganTip(ui::pemilihTanggal(QStringLiteral("DTPicker1"), this), QStringLiteral("Pilih tanggal transaksi"));
    txtref =
        denganTip(ui::kotak(QStringLiteral("txtref"), this), QStringLiteral(" Isi No referensi atau No JV disini "));
    txtket = denganTip(ui::kotak(QStringLiteral("txtket"), this),
                       QStringLiteral(" Isikan keterangan mengenai jurnal yang akan dibuat "));

    flexgrid = new QTableWidget(0, JumlahKolom, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("No. Perkiraan"),
                                         QStringLiteral("Nama Perkiraan"), QStringLiteral("Debet"),
                                         QStringLiteral("Kredit")});
    // Cells cannot be edited in place; changes go through the floating boxes and so through the
    // checks on a line.
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab in a line box moves the focus on (and so leaves the box), never the grid's current cell.
    flexgrid->setTabKeyNavigation(false);
    flexgrid->verticalHeader()->hide();
    flexgrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    flexgrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widths of the columns in twips, at 15 to the pixel for digits 6 pixels wide, grown with
    // the font in use.
    const int lebar[] = {500, 1300, 3270, 1500, 1500};
    // The ten digits at 6 pixels make 60. A font that needs 75 gives a scale of 1.25, and a
    // smaller font still gets 1.0, so columns do not shrink below their base width.
    const double skala = std::max(1.0, flexgrid->fontMetrics().horizontalAdvance(QStringLiteral("0123456789")) / 60.0);
    int lebarGrid = 0;
    for (int k = 0; k < JumlahKolom; ++k) {
        // The division by 15 is a whole-number one: 1300 gives 86, and at a scale of 1.25 the
        // column becomes 107 pixels.
        flexgrid->setColumnWidth(k, static_cast<int>(lebar[k] / 15 * skala));
        lebarGrid += flexgrid->columnWidth(k);
    }
    // Leaves room for the vertical scroll bar beside the columns, so its appearance does not cover
    // the credit column or force sideways scrolling.
    flexgrid->setMinimumWidth(lebarGrid + flexgrid->verticalScrollBar()->sizeHint().width() + 4);

    // The line editors float over the current row, inside the grid's viewport.
    QWidget* layar = flexgrid->viewport();
    tkode = denganTip(ui::kotak(QStringLiteral("tkode"), layar),
                      QStringLiteral(" Piliih Nomer perkiraan dengan menekan tombol Enter "));
    debet = denganTip(ui::kotak(QStringLiteral("debet"), layar), QStringLiteral(" Masukkan Nilai Debet "));
    kredit = denganTip(ui::kotak(QStringLiteral("kredit"), layar), QStringLiteral(" Masukkan Nilai Kredit "));
    debet->setAlignment(Qt::AlignRight);
    kredit->setAlignment(Qt::AlignRight);
    tombol = ui::tombol(QStringLiteral("tombol"), QStringLiteral("X"), layar);
    ui::pasangSaringAngka(debet, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangSaringAngka(kredit, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);

    tdebet = denganTip(ui::kotak(QStringLiteral("tdebet"), this, true), QStringLiteral(" Total Debet "));
    tkredit = denganTip(ui::kotak(QStringLiteral("tkredit"), this, true), QStringLiteral(" Total Kredit "));
    selisih = denganTip(ui::kotak(QStringLiteral("selisih"), this, true),
                        QStringLiteral(" Sebelum disimpan , selisih harus = 0 "));
    for (QLineEdit* t : {tdebet, tkredit, selisih})
        t->setAlignment(Qt::AlignRight);

    cmdsimpan = denganTip(ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this),
                          QStringLiteral(" Simpan Transaksi Jurnal diatas"));
    CmdSimpan2 = denganTip(ui::tombol(QStringLiteral("CmdSimpan2"), QStringLiteral("Simpan"), this),
                           QStringLiteral(" Simpan transaksi diatas "));
    Command3 = denganTip(ui::tombol(QStringLiteral("Command3"), QStringLiteral("Update"), this),
                         QStringLiteral(" Update Transaksi jurnal diatas"));
    Command2 = denganTip(ui::tombol(QStringLiteral("Command2"), QStringLiteral("Transaksi Baru"), this),
                         QStringLiteral(" Membuat transaksi jurnal manual baru "));
    Command1 = denganTip(ui::tombol(QStringLiteral("Command1"), QStringLiteral("Cetak"), this),
                         QStringLiteral(" Mencetak transaksi jurnal yang sudah di simpan "));
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    Frame2 = new QGroupBox(QStringLiteral("Catatan :"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* catatan = new QVBoxLayout(Frame2);
    auto* teksCatatan =
        new QLabel(QStringLiteral("Saat Edit jurnal tidak boleh menambah atau mengganti nomor perkiraan"), Frame2);
    teksCatatan->setWordWrap(true);
    catatan->addWidget(teksCatatan);

    // ---- layout ----
    auto* kepala = new QGridLayout;
    kepala->addWidget(ui::label(QStringLiteral("Nomor"), this), 0, 0);
    kepala->addWidget(txtnomor, 0, 1);
    kepala->addWidget(ui::label(QStringLiteral("Tanggal"), this), 0, 2);
    auto* tanggal = new QHBoxLayout;
    tanggal->addWidget(Text2, 1);
    tanggal->addWidget(DTPicker1);
    kepala->addLayout(tanggal, 0, 3);
    kepala->addWidget(ui::label(QStringLiteral("No Reff"), this), 1, 0);
    kepala->addWidget(txtref, 1, 1);
    kepala->addWidget(ui::label(QStringLiteral("Keterangan"), this), 2, 0);
    kepala->addWidget(txtket, 2, 1, 1, 3);
    kepala->setColumnStretch(1, 1);
    kepala->setColumnStretch(3, 1);

    auto* total = new QHBoxLayout;
    total->addWidget(Frame2, 1);
    total->addStretch();
    auto* angkaTotal = new QGridLayout;
    angkaTotal->addWidget(ui::label(QStringLiteral("Total"), this), 0, 0);
    angkaTotal->addWidget(tdebet, 0, 1);
    angkaTotal->addWidget(tkredit, 0, 2);
    angkaTotal->addWidget(ui::label(QStringLiteral("Selisih"), this), 1, 0);
    angkaTotal->addWidget(selisih, 1, 1);
    total->addLayout(angkaTotal);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Command2);
    tombolBawah->addWidget(Command1);
    tombolBawah->addStretch();
    // The three save buttons share one place: the shown one covers the others.
    tombolBawah->addWidget(cmdsimpan);
    tombolBawah->addWidget(CmdSimpan2);
    tombolBawah->addWidget(Command3);
    tombolBawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(kepala);
    tata->addWidget(flexgrid, 1);
    tata->addLayout(total);
    tata->addLayout(tombolBawah);
    resize(flexgrid->minimumWidth() + 30, 520);

    // From the description straight into the first line.
    setTabOrder(txtref, txtket);
    setTabOrder(txtket, tkode);
    setTabOrder(tkode, debet);
    setTabOrder(debet, kredit);
    // These three boxes act on Enter themselves in eventFilter, so they are named to the helper as
    // having their own.
    ui::pasangEnterSebagaiTab(this, {tkode, debet, kredit});
    ui::batasiIsian(this, {{txtref, ledger::panjangNoRef}, {txtket, ledger::panjangKeterangan}});
    for (QLineEdit* k : {tkode, debet, kredit})
        k->installEventFilter(this);

    // ---- behaviour ----
    // Only the account box writes through to its cell while typed: the amounts reach the grid
    // when their line is recorded.
    editor_ = new ui::EditorBaris({.grid = flexgrid,
                                   .kotak = {{tkode, KPerkiraan, true}, {debet, KDebet}, {kredit, KKredit}},
                                   .tombolHapus = tombol,
                                   .kolomHapus = KNo,
                                   .kolomData = {KPerkiraan, KNama, KDebet, KKredit},
                                   .ambang = 7},
                                  this);
    editor_->aturan().setHapusDariBarisKosong(true);
    // Entering an editor selects its text, also when a mouse click put the caret in it (the
    // amounts are given that by the line editor).
    ui::pasangPilihSemua(tkode);
    // The totals follow the line changes the editor reports, so the methods that record a line do
    // not compute them.
    connect(editor_, &ui::EditorBaris::barisBerubah, this, &Isijurnal::hitungTotal);
    // Text2 merely displays the date. The saves take it from the picker through tanggal().
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Text2->setText(d.toString(ui::formatTanggal())); });
    // Lines not saved are asked about first; a No keeps them.
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (ui::bolehBuangIsian(this))
            transaksiBaru();
    });
    connect(cmdsimpan, &QPushButton::clicked, this, &Isijurnal::simpanBaru);
    connect(CmdSimpan2, &QPushButton::clicked, this, &Isijurnal::simpanIsiUlang);
    connect(Command3, &QPushButton::clicked, this, &Isijurnal::update);
    connect(Command1, &QPushButton::clicked, this, &Isijurnal::cetak);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    // Written directly as well, because dateChanged stays silent if the picker already holds
    // today.
    Text2->setText(hariIni.toString(ui::formatTanggal()));
    // The date is set above and not in transaksiBaru, so a further journal in the same window
    // keeps the date chosen last.
    transaksiBaru();
    // Lines typed for a new journal or re-entered for a deleted one, not yet saved. A journal
    // loaded for editing is already stored.
    ui::tanyaSebelumTutup(this, [this] {
        // isHidden tells whether the button itself was hidden; isVisible would also be false while
        // the whole window is not shown. A button disabled after a good save no longer counts as
        // waiting, so a saved journal closes without a question.
        const auto menunggu = [](const QPushButton* simpan) { return !simpan->isHidden() && simpan->isEnabled(); };
        return aturan().jumlahBaris() > 0 && (menunggu(cmdsimpan) || menunggu(CmdSimpan2));
    });
}

// ---- grid -----------------------------------------------------------------------------------

QString Isijurnal::sel(int baris, int kolom) const { return editor_->teks(baris, kolom); }

void Isijurnal::setSel(int baris, int kolom, const QString& teks) { editor_->tulis(baris, kolom, teks); }

// ---- line editors ---------------------------------------------------------------------------

bool Isijurnal::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // Just key presses matter here; other events go on to the base class untouched.
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const auto* tombolKunci = static_cast<QKeyEvent*>(peristiwa);
    // "/" in the empty account box ends the lines, as in the sales window: the keyboard goes on
    // to the save, which Enter then presses.
    if (objek == tkode && ui::akhirBaris(tkode, tombolKunci)) {
        tombolSimpan()->setFocus();
        return true;
    }
    if (tombolKunci->key() != Qt::Key_Return && tombolKunci->key() != Qt::Key_Enter)
        return QWidget::eventFilter(objek, peristiwa);
    // Each box has its own method for Enter. The key is consumed afterwards, so no other handler
    // moves the focus a second time.
    if (objek == tkode)
        enterAkun();
    else if (objek == debet)
        enterDebet();
    else if (objek == kredit)
        enterKredit();
    return true;
}

// Enter in the account box has several outcomes: in edit mode it moves on, with an empty box it
// opens the account list, and with a typed number it looks the account up. A number that is
// unknown or refused keeps the focus here, and an accepted one starts the line at zero amounts.
void Isijurnal::enterAkun()
{
    if (mode_ == Mode::Edit) {
        // The account stays; Enter only moves on to the amounts.
        debet->setFocus();
        return;
    }
    // Without the editors on show there is no current row to fill.
    if (!editor_->tampil())
        return;
    const QString nomor = tkode->text().trimmed();
    if (nomor.isEmpty()) {
        // The list calls back later, when this window may already be gone. The QPointer turns null
        // in that case and the choice is dropped.
        QPointer<Isijurnal> saya(this);
        Dperkiraan_sok::buka(
            this, ledger::SaringAkun::KecualiLaba,
            [saya](const ledger::Akun& a) {
                if (saya)
                    saya->akunDipilih(a.perkiraan, a.deskripsi);
            },
            db_);
        return;
    }
    std::optional<ledger::AkunJurnal> akun;
    QString ditolak;
    try {
        akun = ledger::cariPerkiraan(db_, nomor);
        // The second check runs only if the first gave no reason, so a refused account shows a
        // single message.
        if (akun)
            ditolak = ledger::pesanAkunLaba(db_, akun->perkiraan);
        if (akun && ditolak.isEmpty())
            ditolak = ledger::pesanAkunInduk(db_, akun->perkiraan);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    if (!akun) {
        ui::pesan(this, QStringLiteral("Data tidak ditemukan"), ui::judulBawaan());
        tkode->setFocus();
        return;
    }
    // The account lists leave the current year's profit and the heading accounts out; a typed
    // number is refused the same, saying why.
    if (!ditolak.isEmpty()) {
        ui::pesan(this, ditolak);
        tkode->setFocus();
        tkode->selectAll();
        return;
    }
    // The box takes the number from the record found, not the text as typed. Both amounts go back
    // to 0 in cells and boxes, so an amount recorded for the former account, say 500, is not
    // carried over to the new one.
    const int r = aturan().barisAktif();
    tkode->setText(akun->perkiraan);
    setSel(r, KNama, akun->deskripsi);
    setSel(r, KDebet, angka::standar(0));
    setSel(r, KKredit, angka::standar(0));
    debet->setText(angka::standar(0));
    kredit->setText(angka::standar(0));
    debet->setFocus();
}

QPushButton* Isijurnal::tombolSimpan() const
{
    // aturMode shows one of the three per mode, so the first that is not hidden is the one in use.
    // isHidden keeps this right before the window itself is shown.
    for (QPushButton* t : {cmdsimpan, CmdSimpan2, Command3})
        if (!t->isHidden())
            return t;
    return cmdsimpan;
}

// Called back from the account list, whose filter has already left out the accounts that enterAkun
// would refuse; the checks are therefore not repeated.
void Isijurnal::akunDipilih(const QString& perkiraan, const QString& nama)
{
    tkode->setText(perkiraan);
    setSel(aturan().barisAktif(), KNama, nama);
    debet->setText(angka::standar(0));
    kredit->setText(angka::standar(0));
    debet->setFocus();
}

void Isijurnal::enterDebet()
{
    // An amount other than 0 completes the line as a debit at once: 250 is recorded as debit 250
    // and credit 0, whatever the credit box holds. With 0 the keyboard moves on to the credit.
    const double nilai = nilaiKotak(debet);
    if (!angka::sama(nilai, 0))
        catatBaris(true, nilai);
    else
        kredit->setFocus();
}

void Isijurnal::enterKredit()
{
    const double nilaiKredit = nilaiKotak(kredit);
    const double nilaiDebet = nilaiKotak(debet);
    // The credit is tested first and wins if both boxes hold an amount: with debit 100 and credit
    // 40, the line becomes credit 40 and debit 0.
    if (!angka::sama(nilaiKredit, 0)) {
        catatBaris(false, nilaiKredit);
    } else if (!angka::sama(nilaiDebet, 0)) {
        // A debit typed without Enter and a credit left at 0: the line is a debit.
        catatBaris(true, nilaiDebet);
    } else {
        ui::pesan(this, QStringLiteral("Debet dan kredit tidak boleh sama-sama 0 !"));
        kredit->setFocus();
    }
}

// Records one side of a line and sets the other to 0, so a line entered by hand carries a debit or
// a credit but not both.
void Isijurnal::catatBaris(bool sisiDebet, double nilai)
{
    // The line is first built apart from the grid and checked. A refusal leaves the cells as they
    // were and returns the focus to the side being entered.
    ledger::BarisJurnal b{tkode->text(), {}, sisiDebet ? nilai : 0.0, sisiDebet ? 0.0 : nilai};
    if (const QString pesan = ledger::pesanBarisTangan(b); !pesan.isEmpty()) {
        ui::pesan(this, pesan);
        (sisiDebet ? debet : kredit)->setFocus();
        return;
    }
    const int r = aturan().barisAktif();
    setSel(r, KPerkiraan, tkode->text());
    setSel(r, KDebet, angka::standar(sisiDebet ? nilai : 0.0));
    setSel(r, KKredit, angka::standar(sisiDebet ? 0.0 : nilai));
    // Comes after the cells are filled, since the editor takes over the row as it then stands.
    editor_->terima();
}

void Isijurnal::hitungTotal()
{
    double d = 0;
    double k = 0;
    // Rows count from 1, and jumlahBaris covers the recorded lines alone. A line still being typed
    // below them does not enter the totals.
    for (int r = 1; r <= aturan().jumlahBaris(); ++r) {
        d += angka::baca(sel(r, KDebet));
        k += angka::baca(sel(r, KKredit));
    }
    tdebet->setText(angka::standar(d));
    tkredit->setText(angka::standar(k));
    // Both sums are rounded before the subtraction, so binary fractions leave no false difference:
    // three debits of 0.1 against one credit of 0.3 give 0. The sign shows the heavier side: debit
    // 100 and credit 120 give -20.
    selisih->setText(angka::standar(angka::bulat2(d) - angka::bulat2(k)));
}

QList<ledger::BarisJurnal> Isijurnal::barisGrid() const
{
    QList<ledger::BarisJurnal> hasil;
    for (int r = 1; r <= aturan().jumlahBaris(); ++r) {
        bool okDebet = false;
        bool okKredit = false;
        ledger::BarisJurnal b;
        b.perkiraan = sel(r, KPerkiraan).trimmed();
        b.deskripsi = sel(r, KNama);
        b.debet = angka::baca(sel(r, KDebet), &okDebet);
        b.kredit = angka::baca(sel(r, KKredit), &okKredit);
        // hitungTotal reads amounts without asking whether they are numbers. Here an unreadable
        // cell stops the save, because it would otherwise be stored as some other amount.
        if (!okDebet || !okKredit)
            throw GalatData(pesanGagal);
        hasil.append(b);
    }
    return hasil;
}

// Returns the row whose boxes differ from what is recorded, or 0 for none. Rows start at 1, so 0
// is free for that meaning and the result can be tested as a condition.
int Isijurnal::barisBelumDicatat() const
{
    if (!editor_->tampil())
        return 0;
    const int r = aturan().barisAktif();
    // The current row lies below the recorded ones, so there are no recorded values to compare
    // with. It counts as pending as soon as an account or an amount other than 0 is in the boxes.
    if (r > aturan().jumlahBaris()) {
        const bool kosong = tkode->text().trimmed().isEmpty() && angka::sama(nilaiKotak(debet), 0) &&
                            angka::sama(nilaiKotak(kredit), 0);
        return kosong ? 0 : r;
    }
    // On a recorded row the boxes are compared with the cells: 150 typed over a recorded 100
    // returns this row, while the same value written differently does not.
    const bool sama = tkode->text().trimmed() == sel(r, KPerkiraan).trimmed() &&
                      angka::sama(nilaiKotak(debet), angka::baca(sel(r, KDebet))) &&
                      angka::sama(nilaiKotak(kredit), angka::baca(sel(r, KKredit)));
    return sama ? 0 : r;
}

QDate Isijurnal::tanggal() const { return DTPicker1->date(); }

// ---- modes ----------------------------------------------------------------------------------

void Isijurnal::aturMode(Mode mode)
{
    mode_ = mode;
    const bool edit = mode == Mode::Edit;
    cmdsimpan->setVisible(mode == Mode::Baru);
    // The save buttons are enabled again on each change of mode, because a successful save leaves
    // its button disabled.
    cmdsimpan->setEnabled(true);
    CmdSimpan2->setVisible(mode == Mode::IsiUlang);
    CmdSimpan2->setEnabled(true);
    Command3->setVisible(edit);
    Command3->setEnabled(true);
    for (QWidget* w :
         {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdkeluar)})
        w->setVisible(!edit);
    tkode->setReadOnly(edit);
    // An edit changes amounts only: no line is added or removed.
    editor_->setBarisTetap(edit);
    Frame2->setVisible(edit);
}

void Isijurnal::transaksiBaru()
{
    editor_->kosongkan();
    try {
        // The number shown is provisional. The save returns the number the journal was stored
        // under, and simpanBaru then puts that one in the box.
        txtnomor->setText(nomor::berikut(db_, QStringLiteral("GL"), sesi_.userId, jam::hariIni()));
    } catch (const Galat&) {
        txtnomor->clear();  // no counter for this user: the save says why
    }
    txtref->clear();
    txtket->clear();
    tdebet->setText(angka::standar(0));
    tkredit->setText(angka::standar(0));
    selisih->setText(angka::standar(0));
    // The mode comes before the editors appear, so lines fixed by an earlier edit can be added and
    // removed again.
    aturMode(Mode::Baru);
    editor_->tampilkan();
    txtref->setFocus();
}

// Keeps the number, date and texts of an existing heading and starts with no lines. The number is
// taken from the heading and not from the counter, and simpanIsiUlang stores the new lines under
// it.
void Isijurnal::mulaiIsiUlang(const ledger::KepalaJurnal& kepala)
{
    editor_->kosongkan();
    txtnomor->setText(kepala.nomor);
    DTPicker1->setDate(kepala.tanggal);
    Text2->setText(kepala.tanggal.toString(ui::formatTanggal()));
    txtref->setText(kepala.noRef);
    txtket->setText(kepala.keterangan);
    tdebet->setText(angka::standar(0));
    tkredit->setText(angka::standar(0));
    selisih->setText(angka::standar(0));
    aturMode(Mode::IsiUlang);
    editor_->tampilkan();
    // The heading is already filled, so the keyboard starts at the first account.
    tkode->setFocus();
}

void Isijurnal::mulaiEdit(const ledger::JurnalEdit& jurnal)
{
    // The editors wait for a click on the line to change.
    editor_->sembunyikan();
    editor_->kosongkan();
    const ledger::KepalaJurnal& k = jurnal.kepala;
    txtnomor->setText(k.nomor);
    DTPicker1->setDate(k.tanggal);
    Text2->setText(k.tanggal.toString(ui::formatTanggal()));
    txtref->setText(k.noRef);
    txtket->setText(k.keterangan);
    int r = 0;
    for (const ledger::BarisJurnal& b : jurnal.baris) {
        // Raised before use, so the first line goes to row 1, the row at which hitungTotal and
        // barisGrid begin to read.
        ++r;
        setSel(r, KPerkiraan, b.perkiraan);
        setSel(r, KNama, b.deskripsi);
        setSel(r, KDebet, angka::standar(b.debet));
        setSel(r, KKredit, angka::standar(b.kredit));
    }
    // Tells the editor how many rows were filled. It has to come before hitungTotal, which sums no
    // further than jumlahBaris.
    editor_->muat(r);
    aturMode(Mode::Edit);
    hitungTotal();
}

// ---- saves ----------------------------------------------------------------------------------

bool Isijurnal::simpanDengan(const std::function<void(const QList<ledger::BarisJurnal>&)>& simpan,
                             const QString& pesanSukses)
{
    // What the boxes show over a line is saved only once Enter has recorded it.
    if (const int r = barisBelumDicatat()) {
        ui::pesan(this,
                  QStringLiteral("Baris %1 belum dicatat: tekan Enter pada nilainya, atau kosongkan barisnya.").arg(r));
        (debet->isVisible() ? static_cast<QWidget*>(debet) : flexgrid)->setFocus();
        return false;
    }
    // The grid is read inside the callback because barisGrid and periksaSeimbang can throw, and
    // jalankanSimpan turns a failure into its message and a false result.
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            const QList<ledger::BarisJurnal> baris = barisGrid();
            // Unbalanced lines are refused before the lock is asked for.
            ledger::periksaSeimbang(baris);
            // Handlers are tried in order: a Ditolak leaves by the first one unchanged, while
            // other GalatData goes on as a plain Galat. Errors from reading the grid or from the
            // balance check arise before this block and keep their own type.
            try {
                simpan(baris);
            } catch (const dokumen::Ditolak&) {
                throw;  // its own reason, said as it is
            } catch (const GalatData& g) {
                throw Galat(g.pesan());  // said after the save's own failure text
            }
        },
        pesanSukses, pesanGagal);
    // An open journal register lists the journal at once.
    if (tersimpan)
        ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    return tersimpan;
}

void Isijurnal::simpanBaru()
{
    // Declared outside the callback so that the number given by the save is still there to be
    // shown after it.
    QString nomor;
    const bool tersimpan = simpanDengan(
        [&](const QList<ledger::BarisJurnal>& baris) {
            Simpanan s(db_, sesi_.userId);
            nomor = ledger::simpanJurnalBaru(s, txtnomor->text(), tanggal(), txtref->text(), txtket->text(), baris);
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"));
    if (!tersimpan)
        return;
    txtnomor->setText(nomor);
    // Stops the same lines from being saved twice and lets the window close without a question.
    // The next transaksiBaru enables the button again through aturMode.
    cmdsimpan->setEnabled(false);
}

void Isijurnal::simpanIsiUlang()
{
    const bool tersimpan = simpanDengan(
        [&](const QList<ledger::BarisJurnal>& baris) {
            Simpanan s(db_, sesi_.userId);
            ledger::simpanIsiUlang(s, txtnomor->text(), tanggal(), baris);
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"));
    // After a failure the button stays enabled, so the lines can be corrected and saved again.
    if (tersimpan)
        CmdSimpan2->setEnabled(false);
}

void Isijurnal::update()
{
    const bool tersimpan = simpanDengan(
        [&](const QList<ledger::BarisJurnal>& baris) {
            Simpanan s(db_, sesi_.userId);
            ledger::simpanEdit(s, txtnomor->text(), tanggal(), txtref->text(), txtket->text(), baris);
            s.selesai();
        },
        QString());
    // Closing is the sign of success here. After a failure the window stays open with the amounts
    // as typed.
    if (tersimpan)
        close();
}

// ---- printout -------------------------------------------------------------------------------

platform::laporan::Laporan Isijurnal::laporanCetak(const ledger::SlipJurnal& slip)
{
    namespace lp = platform::laporan;
    // The order of these names must match the order of the values given to tambah below.
    lp::DataLaporan data(
        {QStringLiteral("perkiraan"), QStringLiteral("deskripsi"), QStringLiteral("debet"), QStringLiteral("kredit")});
    for (const ledger::BarisJurnal& b : slip.baris)
        data.tambah({b.perkiraan, b.deskripsi, b.debet, b.kredit});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("isijurnalr"));
    // The rows are moved into the report, so they must all have been added by now.
    r.setData(std::move(data));
    // The keys name the text fields of the loaded layout; a field renamed there has to be renamed
    // here too.
    r.setTeks({{QStringLiteral("lblNama"), slip.namaPerusahaan},
               {QStringLiteral("lblAlamat"), slip.alamatPerusahaan},
               {QStringLiteral("lblTanggal"), slip.kepala.tanggal.toString(ui::formatTanggal())},
               {QStringLiteral("lblNomor"), slip.kepala.nomor},
               {QStringLiteral("lblReferensi"), slip.kepala.noRef},
               {QStringLiteral("lblKeterangan"), slip.kepala.keterangan}});
    return r;
}

void Isijurnal::cetak()
{
    try {
        // Reads the journal back from the database by the number shown, so lines not yet saved do
        // not reach the printout.
        const auto slip = ledger::slipJurnal(db_, txtnomor->text());
        if (slip) {
            platform::laporan::tampilkan(this, laporanCetak(*slip));
            return;
        }
    } catch (const Galat&) {
        // said below
    }
    // Reached when no journal is found under the number and when reading or showing it raises a
    // Galat; both give the same message.
    ui::pesan(this, QStringLiteral("Tidak bisa di cetak"), ui::judulBawaan());
}

}  // namespace selvantar
