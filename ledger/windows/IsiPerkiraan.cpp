/*
 * Runs the entry form for one ledger account, new or loaded for change. Ticking a class sets the
 * prefix, and class and level together decide which parent lists are filled and shown. modeBaru
 * and modeEdit fill the boxes, set the locks and show the matching save button, then record the
 * contents so that later typing can be told from what was loaded. Both saves collect the boxes
 * through isian, write inside a Simpanan and call selesai last. On success the form emits
 * tersimpan, then stands ready for another account after an insert or closes after an update.
 */
#include "ledger/windows/IsiPerkiraan.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/akun.h"
#include "ledger/grup_perkiraan.h"
#include "ledger/windows/alat.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ledger/kelola_akun.h"

namespace selvantar {
namespace {

QComboBox* daftar(const QString& nama, QWidget* induk)
{
    // Sized by a character count, so the list keeps a usable width even while it has no entries.
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setMinimumContentsLength(24);
    return c;
}

// Fills a parent list; a stored parent the class no longer offers stays selectable as it is.
void isiInduk(QComboBox* c, const QStringList& nama, const QString& pilihan = {})
{
    c->clear();
    c->addItems(nama);
    // A null choice means that no parent was given, and the first name stays current. An empty
    // string that is not null still counts as a stored parent and is looked up like one.
    if (!pilihan.isNull()) {
        // Names A and B with a stored C become C, A, B with C current; a stored B stays at index
        // 1. The index is looked up again because an insert at 0 moves the others.
        if (c->findText(pilihan, Qt::MatchExactly) < 0)
            c->insertItem(0, pilihan);
        c->setCurrentIndex(c->findText(pilihan, Qt::MatchExactly));
    }
}

bool tombolEnter(const QEvent* event)
{
    // The type is tested first because the cast to QKeyEvent below is valid for key events alone.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<const QKeyEvent*>(event)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

IsiPerkiraan::IsiPerkiraan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("IsiPerkiraan"));
    setWindowTitle(QStringLiteral("Isi No. Perkiraan"));

    Frame1 = new QGroupBox(QStringLiteral("Group No. Perkiraan"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QStringList nama;
    try {
        nama = ledger::bacaNamaGrup(db_);
    } catch (const Galat&) {
        // The design captions stand in.
    }
    // The array holds the addresses of the public members, so one loop can create the options. Its
    // order fixes the class index: Option1 is class 0 and Option6 is class 5.
    QRadioButton** kelas[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
    auto* tataKelas = new QGridLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        // Stored names replace the built-in labels one by one. With names for the first two
        // classes, options 3 to 6 keep the labels of akun::semuaKelas, as value(i) is empty past
        // the end of the list.
        const QString teks = nama.value(i).isEmpty() ? akun::semuaKelas()[i].label : nama.value(i);
        *kelas[i] = ledger_ui::buat<QRadioButton>(QStringLiteral("Option%1").arg(i + 1), teks, Frame1);
        opsiKelas_ << *kelas[i];
        // Fills two columns of three from the top down: i = 4 lands in row 1, column 1.
        tataKelas->addWidget(*kelas[i], i % 3, i / 3);
    }

    Text1 = ledger_ui::buat<QLineEdit>(QStringLiteral("Text1"), this);
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setMaximumWidth(40);
    txtnomor = ledger_ui::buat<QLineEdit>(QStringLiteral("txtnomor"), this);
    txtnama = ledger_ui::buat<QLineEdit>(QStringLiteral("txtnama"), this);
    Text2 = ledger_ui::buat<QLineEdit>(QStringLiteral("Text2"), this);
    Text2->setMaxLength(ledger::panjangNomor);

    Frame2 = new QGroupBox(QStringLiteral("Tingkatan No. Perkiraan"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Radio buttons exclude one another within their parent, so the separate frames let a class
    // and a level be ticked at the same time.
    Option7 = ledger_ui::buat<QRadioButton>(QStringLiteral("Option7"), QStringLiteral("Grup"), Frame2);
    Option8 = ledger_ui::buat<QRadioButton>(QStringLiteral("Option8"), QStringLiteral("Sub Grup"), Frame2);
    Option9 = ledger_ui::buat<QRadioButton>(QStringLiteral("Option9"), QStringLiteral("Detail"), Frame2);
    opsiTingkat_ = {Option7, Option8, Option9};
    auto* tataTingkat = new QHBoxLayout(Frame2);
    for (QRadioButton* o : opsiTingkat_)
        tataTingkat->addWidget(o);

    Combo1 = daftar(QStringLiteral("Combo1"), this);
    Combo3 = daftar(QStringLiteral("Combo3"), this);
    Combo2 = daftar(QStringLiteral("Combo2"), this);
    labelCombo1_ = new QLabel(QStringLiteral("Grup"), this);
    labelCombo3_ = new QLabel(QStringLiteral("Grup"), this);
    labelCombo2_ = new QLabel(QStringLiteral("Sub Grup"), this);

    cmdsimpan = ledger_ui::buat<QPushButton>(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    Command1 = ledger_ui::buat<QPushButton>(QStringLiteral("Command1"), QStringLiteral("Update"), this);
    cmdkeluar = ledger_ui::buat<QPushButton>(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // ---- layout ----
    QLabel* judul = ledger_ui::judulBesar(QStringLiteral("Isi Data Perkiraan (akun)"), this);

    auto* isian = new QGridLayout;
    auto* nomor = new QHBoxLayout;
    nomor->addWidget(Text1);
    nomor->addWidget(txtnomor, 1);
    isian->addWidget(new QLabel(QStringLiteral("No. Perkiraan"), this), 0, 0);
    isian->addLayout(nomor, 0, 1);
    isian->addWidget(new QLabel(QStringLiteral("Nama Perkiraan"), this), 1, 0);
    isian->addWidget(txtnama, 1, 1);
    isian->addWidget(new QLabel(QStringLiteral("No Perk. Konsolidasi"), this), 2, 0);
    isian->addWidget(Text2, 2, 1);

    auto* induk2 = new QGridLayout;
    induk2->addWidget(labelCombo1_, 0, 0);
    induk2->addWidget(Combo1, 0, 1);
    induk2->addWidget(labelCombo3_, 1, 0);
    induk2->addWidget(Combo3, 1, 1);
    induk2->addWidget(labelCombo2_, 2, 0);
    induk2->addWidget(Combo2, 2, 1);
    induk2->setColumnStretch(1, 1);

    auto* tombol = new QHBoxLayout;
    tombol->addStretch(1);
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(Command1);
    tombol->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addWidget(Frame1);
    tata->addLayout(isian);
    tata->addWidget(Frame2);
    tata->addLayout(induk2);
    tata->addStretch(1);
    tata->addLayout(tombol);
    // Never squeezed below what its options and boxes need, also in a frame of the program's area
    // and when a level shows its group lists.
    tata->setSizeConstraint(QLayout::SetMinimumSize);
    resize(460, 430);

    // ---- behaviour ----
    QList<QWidget*> punyaEnter;
    // The options have an Enter of their own, handled in eventFilter, and are named as such to the
    // general Enter-as-Tab helper.
    for (QRadioButton* o : opsiKelas_ + opsiTingkat_) {
        punyaEnter << o;
        o->installEventFilter(this);
    }
    ui::pasangEnterSebagaiTab(this, punyaEnter);
    ui::batasiIsian(this, {{txtnama, ledger::panjangNama}});
    txtnomor->installEventFilter(this);
    for (int i = 0; i < 6; ++i)
        connect(opsiKelas_[i], &QRadioButton::toggled, this, [this, i](bool aktif) {
            // toggled also fires for the option that loses its tick; the test makes a change of
            // class run pilihKelas once.
            if (aktif)
                pilihKelas(i);
        });
    for (QRadioButton* o : opsiTingkat_)
        connect(o, &QRadioButton::toggled, this, [this](bool aktif) {
            if (aktif)
                pilihTingkat();
        });
    connect(cmdsimpan, &QPushButton::clicked, this, &IsiPerkiraan::simpan);
    connect(Command1, &QPushButton::clicked, this, &IsiPerkiraan::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    modeBaru();
}

int IsiPerkiraan::kelas() const
{
    // The position in the list is the class index used throughout the form; with nothing ticked
    // the first class is assumed.
    for (int i = 0; i < opsiKelas_.size(); ++i)
        if (opsiKelas_[i]->isChecked())
            return i;
    return 0;
}

ledger::Tingkat IsiPerkiraan::tingkat() const
{
    if (Option9->isChecked())
        return ledger::Tingkat::Detail;
    if (Option8->isChecked())
        return ledger::Tingkat::SubGrup;
    return ledger::Tingkat::Grup;
}

// k indexes the class list directly and must lie within it; the option handlers pass 0 to 5.
void IsiPerkiraan::pilihKelas(int k)
{
    Text1->setText(akun::semuaKelas()[k].prefix);
    // Parents belong to the class: a level already chosen offers the new class's parents.
    if (!Option7->isChecked())
        pilihTingkat();
}

// Refilling clears the lists, so a parent picked earlier is dropped whenever the level or its
// class changes. modeEdit therefore puts its stored parents in after this call.
void IsiPerkiraan::pilihTingkat()
{
    const ledger::Tingkat t = tingkat();
    const bool sub = t == ledger::Tingkat::SubGrup;
    const bool detail = t == ledger::Tingkat::Detail;
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(labelCombo1_)})
        w->setVisible(sub);
    for (QWidget* w : {static_cast<QWidget*>(Combo3), static_cast<QWidget*>(labelCombo3_),
                       static_cast<QWidget*>(Combo2), static_cast<QWidget*>(labelCombo2_)})
        w->setVisible(detail);
    // The names are read before isiInduk clears anything, so a failed read leaves that list with
    // its former entries.
    try {
        if (sub)
            isiInduk(Combo1, ledger::namaInduk(db_, kelas(), ledger::Tingkat::Grup));
        if (detail) {
            isiInduk(Combo3, ledger::namaInduk(db_, kelas(), ledger::Tingkat::Grup));
            isiInduk(Combo2, ledger::namaInduk(db_, kelas(), ledger::Tingkat::SubGrup));
        }
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
    // The group lists take room: the window grows so "Simpan" stays in sight below them.
    if (isVisible())
        ledger_ui::tumbuhkanKeIsi(this);
}

bool IsiPerkiraan::modeBaru()
{
    // Asked before anything is touched, so a refusal leaves the form exactly as it was.
    if (!ui::bolehBuangIsian(this))
        return false;
    edit_ = false;
    txtnomor->clear();
    txtnama->clear();
    txtnomor->setReadOnly(false);
    // Brings back the limit for a typed number, which modeEdit lifts.
    txtnomor->setMaxLength(ledger::panjangNomor);
    Text1->show();
    Frame1->setEnabled(true);
    cmdsimpan->show();
    Command1->hide();
    // setChecked emits toggled on a change alone. If the option is already ticked no handler runs,
    // so pilihKelas and pilihTingkat are called directly as well.
    Option1->setChecked(true);
    pilihKelas(0);
    Option7->setChecked(true);
    pilihTingkat();
    Combo1->clear();
    Combo2->clear();
    Combo3->clear();
    Option1->setFocus();
    // Recorded after the reset, so the defaults set here do not count as typing.
    tercatat_.catat();
    return true;
}

bool IsiPerkiraan::modeEdit(const ledger::AkunBagan& akun, int k)
{
    if (!ui::bolehBuangIsian(this))
        return false;
    edit_ = true;
    dimuat_ = akun;
    // QLineEdit cuts text that exceeds its maximum length. 32767 is Qt's own default and lets a
    // stored number show whole.
    txtnomor->setMaxLength(32767);
    txtnomor->setText(akun.perkiraan);
    txtnama->setText(akun.deskripsi);
    if (!akun.link.isEmpty())
        Text2->setText(akun.link);
    // The class is ticked before the level because pilihTingkat reads it through kelas() to find
    // the parents. An index outside the list falls back to Option1.
    opsiKelas_.value(k, Option1)->setChecked(true);
    Text1->setText(akun::semuaKelas().value(k).prefix);
    switch (ledger::tingkatDari(akun.tingkat)) {
    case ledger::Tingkat::SubGrup:
        Option8->setChecked(true);
        pilihTingkat();
        // Fills the list a second time, now with the stored parent selected; done before
        // pilihTingkat, the choice would be wiped.
        isiInduk(Combo1, ledger::namaInduk(db_, k, ledger::Tingkat::Grup), akun.grup2);
        break;
    case ledger::Tingkat::Detail:
        Option9->setChecked(true);
        pilihTingkat();
        isiInduk(Combo2, ledger::namaInduk(db_, k, ledger::Tingkat::SubGrup), akun.grup3);
        isiInduk(Combo3, ledger::namaInduk(db_, k, ledger::Tingkat::Grup), akun.grup2);
        break;
    case ledger::Tingkat::Grup:
        Option7->setChecked(true);
        pilihTingkat();
        break;
    }
    cmdsimpan->hide();
    Command1->show();
    // The number box holds the whole stored number in this mode, so a prefix beside it would show
    // twice.
    Text1->hide();
    txtnomor->setReadOnly(true);
    Frame1->setEnabled(false);
    txtnama->setFocus();
    tercatat_.catat();
    return true;
}

bool IsiPerkiraan::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtnomor && event->type() == QEvent::FocusOut) {
        // Switching to another window is not leaving the box.
        const Qt::FocusReason sebab = static_cast<QFocusEvent*>(event)->reason();
        if (sebab != Qt::ActiveWindowFocusReason && sebab != Qt::PopupFocusReason)
            periksaNomor();
        // Not consumed: the box still has to process its own loss of focus.
        return false;
    }
    if (tombolEnter(event)) {
        if (opsiKelas_.contains(objek)) {
            txtnomor->setFocus();
            return true;
        }
        // The save button of the current mode is chosen, since the other one is hidden and cannot
        // take the focus.
        if (opsiTingkat_.contains(objek)) {
            (edit_ ? Command1 : cmdsimpan)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

void IsiPerkiraan::periksaNomor()
{
    // Silent in edit mode, where the number is fixed, for an empty box, and while the warning is
    // already open. The last case keeps a focus change caused by the message from raising a second
    // one.
    if (edit_ || memeriksa_ || txtnomor->text().trimmed().isEmpty())
        return;
    bool dipakai = false;
    try {
        dipakai = ledger::nomorDipakai(db_, ledger::nomorLengkap(kelas(), txtnomor->text()));
    } catch (const Galat&) {
        return;  // the save checks it again
    }
    if (!dipakai)
        return;
    memeriksa_ = true;
    ui::pesan(this, ledger::pesanNomorDipakai(), QStringLiteral("PESAN"));
    memeriksa_ = false;
    // After the focus change under way has finished.
    QTimer::singleShot(0, txtnomor, [this] { txtnomor->setFocus(); });
}

ledger::IsianAkun IsiPerkiraan::isian() const
{
    ledger::IsianAkun i;
    i.kelas = kelas();
    // In new mode this is the part typed after the prefix; in edit mode it is the full stored
    // number.
    i.nomor = txtnomor->text();
    i.nama = txtnama->text();
    i.link = Text2->text();
    i.tingkat = tingkat();
    // grup2 comes from Combo1 for a sub-group but from Combo3 for a detail account; a group leaves
    // both parents unset.
    if (i.tingkat == ledger::Tingkat::SubGrup)
        i.grup2 = Combo1->currentText();
    if (i.tingkat == ledger::Tingkat::Detail) {
        i.grup2 = Combo3->currentText();
        i.grup3 = Combo2->currentText();
    }
    return i;
}

void IsiPerkiraan::simpan()
{
    const ledger::IsianAkun i = isian();
    bool dipakai = false;
    try {
        // An unfilled number or name skips the query, and the form goes on to the save as it is.
        dipakai = !i.nomor.trimmed().isEmpty() && !i.nama.trimmed().isEmpty() &&
                  ledger::nomorDipakai(db_, ledger::nomorLengkap(i.kelas, i.nomor));
    } catch (const Galat&) {
        // The save says what went wrong.
    }
    if (dipakai) {
        ui::pesan(this, ledger::pesanNomorDipakai(), QStringLiteral("PESAN"));
        txtnomor->setFocus();
        return;
    }
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            // The Simpanan lives for one attempt, and selesai is reached only if simpanAkunBaru
            // returns without throwing.
            Simpanan s(db_, sesi_.userId);
            ledger::simpanAkunBaru(s, i);
            s.selesai();
        },
        QString(), QStringLiteral("Proses penyimpanan gagal!"));
    if (!jadi)
        return;
    // Ready for the next account; the consolidation number stays.
    tercatat_.catat();
    // The contents were recorded just above, so the question in modeBaru finds nothing unsaved and
    // the reset goes through.
    modeBaru();
    emit tersimpan();
}

void IsiPerkiraan::perbarui()
{
    const ledger::IsianAkun i = isian();
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            // Takes the new values together with the account as modeEdit loaded it.
            ledger::perbaruiAkun(s, i, dimuat_);
            s.selesai();
        },
        QString(), QStringLiteral("Proses update data tidak berhasil!"));
    if (!jadi)
        return;
    // Recorded before close, so that closing finds no unsaved change to ask about.
    tercatat_.catat();
    emit tersimpan();
    close();
}

}  // namespace selvantar
