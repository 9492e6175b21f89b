/*
 * Builds and runs the entry form that the customer and supplier windows share. The constructor
 * makes the common boxes and rows, a derived window adds its own, and selesaiDibangun then sets
 * tab order, limits and filters and starts new mode. From there edit_ tells new from edit mode.
 * simpan and perbarui both read the boxes through dariLayar, pass their checks and leave the
 * writing to the derived window's tulisBaru or tulisUbah. tercatat_ is recorded again after the
 * form is emptied, loaded or saved, so that untouched contents do not count as unsaved work.
 */
#include "masterdata/windows/isi_mitra.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

// One pattern both writes and reads txttanggal: dariLayar parses the text that the picker or
// tampilkanEdit put there, and a second pattern would turn a good date into an invalid one.
const QString formatTanggal = ui::formatTanggal();

}  // namespace

// Leaves the window unfinished on purpose. The derived window's fields do not exist yet, and
// kosongkan and modeBaru are virtual: called from here they would run the base versions and miss
// an override. Both wait for selesaiDibangun.
IsiMitra::IsiMitra(const QSqlDatabase& db, const Sesi& sesi, const Jenis& jenis, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), jenis_(jenis)
{
    const QStringList& tip = jenis_.tip;
    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtkode->setMaxLength(jenis_.panjangKode);
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txttanggal = kotak(QStringLiteral("txttanggal"), this, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    txtbataskredit = kotak(QStringLiteral("txtbataskredit"), this);
    txtbataskredit->setAlignment(Qt::AlignRight);
    txtperkiraan = kotak(QStringLiteral("txtperkiraan"), this, true);
    deskripsi = kotak(QStringLiteral("deskripsi"), this, true);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("..."), this);
    txtkontak = kotak(QStringLiteral("txtkontak"), this);
    txtalamat = new QPlainTextEdit(this);
    txtalamat->setObjectName(QStringLiteral("txtalamat"));
    txtalamat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // By default a QPlainTextEdit puts a tab character into its text; here Tab leaves the box as
    // it does in the one-line boxes.
    txtalamat->setTabChangesFocus(true);
    // Room for three lines and 12 pixels to spare: with a line spacing of 16 that is 16 * 3 + 12 =
    // 60.
    txtalamat->setFixedHeight(txtalamat->fontMetrics().lineSpacing() * 3 + 12);
    txtkota = kotak(QStringLiteral("txtkota"), this);
    txtpropinsi = kotak(QStringLiteral("txtpropinsi"), this);
    txtkodepos = kotak(QStringLiteral("txtkodepos"), this);
    txttelepon = kotak(QStringLiteral("txttelepon"), this);
    txtfax = kotak(QStringLiteral("txtfax"), this);
    txtemail = kotak(QStringLiteral("txtemail"), this);
    txtketerangan = kotak(QStringLiteral("txtketerangan"), this);
    // Must keep the order of Jenis::tip, as the two are matched by position alone: tip[0] goes to
    // the code, tip[3] to the credit limit.
    QWidget* berTip[] = {txtkode,  txtnama,    txttanggal, txtbataskredit, txtperkiraan,
                               txtkontak, txtalamat, txtkota,    txtpropinsi,    txtkodepos,
                               txttelepon, txtfax,   txtemail,   txtketerangan};
    // The shorter list ends the loop. With ten tips, boxes 0 to 9 get one and the boxes from the
    // telephone on have none.
    for (int i = 0; i < int(std::size(berTip)) && i < tip.size(); ++i)
        berTip[i]->setToolTip(tip[i]);

    Frame1 = new QGroupBox(QStringLiteral("Status"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Aktif"), Frame1);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Tidak Aktif"), Frame1);
    Option1->setChecked(true);
    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // Boxes filled by the program are not stops of the Tab key.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(txttanggal),
                       static_cast<QWidget*>(txtperkiraan), static_cast<QWidget*>(deskripsi)})
        w->setFocusPolicy(Qt::ClickFocus);

    // isian_ starts with a null grid, and tambah uses the pointer unchecked, so the grid has to
    // exist before the first row is added. It gets its owner later, when it joins the window's
    // layout.
    isian_.grid = new QGridLayout;
    tambahBaris(QStringLiteral("Kode"), txtkode, label(jenis_.labelTerakhir, this), Text1);
    tambahBaris(QStringLiteral("Nama"), txtnama);
    tambahBaris(QStringLiteral("Tgl. Reg."), txttanggal, DTPicker1);
    tambahBaris(QStringLiteral("Batas Kredit"), txtbataskredit);
    tambahBaris(QStringLiteral("No. Perk."), txtperkiraan, deskripsi, Command1);
    tambahBaris(QStringLiteral("Kontak"), txtkontak);
    tambahBaris(QStringLiteral("Alamat"), txtalamat);
    tambahBaris(QStringLiteral("Kota"), txtkota);
    tambahBaris(QStringLiteral("Propinsi"), txtpropinsi);
    tambahBaris(QStringLiteral("Kode Pos"), txtkodepos);
    tambahBaris(QStringLiteral("Telepon"), txttelepon);
    tambahBaris(QStringLiteral("Fax"), txtfax);
    tambahBaris(QStringLiteral("Email"), txtemail);
    tambahBaris(QStringLiteral("Keterangan"), txtketerangan);
    // Spare width goes to the two middle columns; the captions and the account's "..." button keep
    // their own size.
    isian_.grid->setColumnStretch(1, 1);
    isian_.grid->setColumnStretch(2, 1);

    auto* status = new QHBoxLayout(Frame1);
    status->addWidget(Option1);
    status->addWidget(Option2);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame1);
    bawah->addStretch(1);
    bawah->addWidget(cmdsimpan);
    bawah->addWidget(cmdupdate);
    bawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian_.grid);
    tata->addLayout(bawah);

    // dateChanged is silent when the new date equals the one the picker already holds. Code that
    // sets the picker therefore also writes txttanggal itself, as selesaiDibangun and
    // tampilkanEdit do.
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { txttanggal->setText(d.toString(formatTanggal)); });
    connect(Command1, &QPushButton::clicked, this, &IsiMitra::pilihPerkiraan);
    connect(cmdsimpan, &QPushButton::clicked, this, &IsiMitra::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &IsiMitra::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

// The row counter lives in isian_, so rows appear in the order of the calls, and one added after
// the base constructor lands below "Keterangan".
void IsiMitra::tambahBaris(const QString& teks, QWidget* w, QWidget* kanan, QWidget* kanan2)
{
    isian_.tambah(teks, w, kanan, kanan2);
}

void IsiMitra::selesaiDibangun(const QList<QWidget*>& sendiri)
{
    // The registration date is skipped by Tab and Enter: it is picked with the mouse, and digits
    // meant for the credit limit never land in it.
    for (QWidget* w : {static_cast<QWidget*>(txttanggal), static_cast<QWidget*>(DTPicker1)})
        w->setFocusPolicy(Qt::ClickFocus);
    // The account's "..." stands where its row stands, so that Enter from the credit limit
    // reaches the one box the save requires that no key can type.
    QList<QWidget*> urutan{txtkode,   txtnama,     txtbataskredit, Command1,   txtkontak, txtalamat, txtkota,
                           txtpropinsi, txtkodepos, txttelepon,   txtfax,     txtemail,  txtketerangan};
    // The derived window's own fields go between the note and the status choice. The buttons
    // hidden in the current mode may stay in the list, since Tab passes over hidden widgets.
    urutan << sendiri << Option1 << Option2 << cmdsimpan << cmdupdate << cmdkeluar;
    for (int i = 1; i < urutan.size(); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{txtnama, mitra::panjangNama},
                           {txtalamat, mitra::panjangAlamat},
                           {txtkota, mitra::panjangKota},
                           {txtpropinsi, mitra::panjangKota},
                           {txtkodepos, mitra::panjangTelepon},
                           {txtkontak, mitra::panjangKontak},
                           {txttelepon, mitra::panjangTelepon},
                           {txtfax, mitra::panjangTelepon},
                           {txtemail, mitra::panjangKontak},
                           {txtketerangan, mitra::panjangKeterangan}});
    ui::pasangSaringAngka(txtbataskredit, ui::SaringAngka::Polos, ui::BentukAngka::Standar);
    for (QWidget* w : {static_cast<QWidget*>(txtalamat), static_cast<QWidget*>(txtkota),
                       static_cast<QWidget*>(txtpropinsi), static_cast<QWidget*>(txtkodepos),
                       static_cast<QWidget*>(txtkontak), static_cast<QWidget*>(txttelepon),
                       static_cast<QWidget*>(txtfax), static_cast<QWidget*>(txtemail),
                       static_cast<QWidget*>(txtketerangan), static_cast<QWidget*>(txtbataskredit)})
        ui::pasangPilihSemua(w);
    // Both boxes report to this window's eventFilter: the code box for losing the focus, the
    // address for Enter. Qt asks the filter installed last first, so these come after the general
    // key handling set up above.
    txtkode->installEventFilter(this);
    txtalamat->installEventFilter(this);
    kendali::pasangEnterMengklik(Command1);

    // Opening: registration date today, the last code saved.
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    // Written by hand because the picker may already stand on today and then sends no signal.
    txttanggal->setText(hariIni.toString(formatTanggal));
    // A failed read is reported and leaves the last code blank; the window still opens.
    ui::jalankanAtauLapor(this, [this] { Text1->setText(mitra::kodeTerakhir(db_, jenis_.mitra)); });
    kosongkan();
    modeBaru();
    // Comes last, once the date and the starting values are in, so that the defaults are not taken
    // for something the user typed.
    tercatat_.catat();
}

// Code, name and account start blank because the user must supply them. The address and contact
// boxes start with "-", which tunjukkanYangKosong counts as filled, so a partner without a fax
// number needs no typing there.
void IsiMitra::kosongkan()
{
    for (QLineEdit* k : {txtkode, txtnama, txtperkiraan, deskripsi})
        k->clear();
    for (QLineEdit* k : {txtkota, txtpropinsi, txtkodepos, txtkontak, txttelepon, txtfax, txtemail, txtketerangan})
        k->setText(QStringLiteral("-"));
    txtalamat->setPlainText(QStringLiteral("-"));
    txtbataskredit->setText(angka::standar(0));
    Option1->setChecked(true);
}

// Called again in new mode it throws nothing away: the boxes keep what was typed and the focus
// returns to the code. Coming from edit mode, a No to the question returns before edit_ or a
// button has changed, so the edit goes on as it was.
void IsiMitra::modeBaru()
{
    if (edit_) {
        if (!ui::bolehBuangIsian(this))
            return;
        kosongkan();
        tercatat_.catat();
    }
    edit_ = false;
    cmdupdate->hide();
    Frame1->hide();
    cmdsimpan->show();
    txtkode->setReadOnly(false);
    txtkode->setFocus();
}

// The question is asked before anything is touched: on false the earlier contents, mode and
// recorded state are all still in place.
bool IsiMitra::tampilkanEdit(const mitra::Mitra& m)
{
    if (!ui::bolehBuangIsian(this))
        return false;
    edit_ = true;
    // Kept apart from the boxes, which the user is about to change, so that tulisUbah can compare
    // the stored partner with the one loaded.
    dimuat_ = m;
    txtkode->setText(m.kode);
    txtnama->setText(m.nama);
    if (m.tglRegistrasi.isValid()) {
        DTPicker1->setDate(m.tglRegistrasi);
        txttanggal->setText(m.tglRegistrasi.toString(formatTanggal));
    } else {
        // The picker cannot show "no date" and keeps its earlier one. That does no harm to the
        // result, because dariLayar reads the box and not the picker.
        txttanggal->clear();
    }
    txtbataskredit->setText(angka::standar(m.batasKredit));
    txtperkiraan->setText(m.perkiraan);
    deskripsi->setText(m.deskripsi);
    txtkontak->setText(m.kontak);
    txtalamat->setPlainText(m.alamat);
    txtkota->setText(m.kota);
    txtpropinsi->setText(m.propinsi);
    txtkodepos->setText(m.kodepos);
    txttelepon->setText(m.telepon);
    txtfax->setText(m.fax);
    txtemail->setText(m.email);
    txtketerangan->setText(m.keterangan);
    (m.aktif() ? Option1 : Option2)->setChecked(true);
    cmdsimpan->hide();
    cmdupdate->show();
    Frame1->show();
    // perbarui counts open documents by the code on the screen, so a code changed here would ask
    // about another partner.
    txtkode->setReadOnly(true);
    txtnama->setFocus();
    tercatat_.catat();
    return true;
}

// The code and the date are trimmed, the other one-line boxes are taken as typed. The credit limit
// is converted without a check here, so callers run kendali::angkaTerbaca first, as simpan and
// perbarui do.
mitra::Mitra IsiMitra::dariLayar() const
{
    mitra::Mitra m;
    m.kode = txtkode->text().trimmed();
    m.nama = txtnama->text();
    // A line break left after the last line is no part of the address.
    m.alamat = txtalamat->toPlainText();
    // Takes spaces and tabs as well as line breaks, from the end only: "Jl. A", break, "Blok B",
    // break, space becomes "Jl. A", break, "Blok B". An address of nothing but blanks ends up
    // empty.
    while (!m.alamat.isEmpty() && m.alamat.back().isSpace())
        m.alamat.chop(1);
    m.kota = txtkota->text();
    m.propinsi = txtpropinsi->text();
    m.kodepos = txtkodepos->text();
    m.kontak = txtkontak->text();
    m.telepon = txttelepon->text();
    m.fax = txtfax->text();
    m.email = txtemail->text();
    m.keterangan = txtketerangan->text();
    // Blank text gives an invalid QDate, the same value tampilkanEdit shows as an empty box.
    m.tglRegistrasi = QDate::fromString(txttanggal->text().trimmed(), formatTanggal);
    m.batasKredit = angka::baca(txtbataskredit->text());
    m.perkiraan = txtperkiraan->text();
    m.deskripsi = deskripsi->text();
    // In new mode the Status frame is hidden and kosongkan has chosen Option1, so a new partner is
    // written as "a".
    m.status2 = Option2->isChecked() ? QStringLiteral("ta") : QStringLiteral("a");
    return m;
}

// Does nothing in edit mode, where the partner's own code is of course in use, and lets a blank
// code pass so that the user can leave the box; the completeness test catches it at the save.
void IsiMitra::periksaKode()
{
    if (edit_ || txtkode->text().trimmed().isEmpty())
        return;
    bool dipakai = false;
    if (ui::jalankanAtauLapor(this, [&] { dipakai = mitra::kodeDipakai(db_, jenis_.mitra, txtkode->text()); }) &&
        dipakai)
        kendali::tolakKode(txtkode);
}

// Says which box is still empty, the first in the order of the form, and puts the focus there
// (on the lookup button for the account, which is picked, not typed).
void IsiMitra::tunjukkanYangKosong()
{
    // The order decides which box is named when several are empty, so it follows the rows of the
    // form.
    QWidget* const wajib[] = {txtkode,   txtnama,   txttanggal, txtbataskredit, txtperkiraan, txtkontak, txtalamat,
                              txtkota,   txtpropinsi, txtkodepos, txttelepon,   txtfax,       txtemail,  txtketerangan};
    for (QWidget* kotak : wajib) {
        // The address is the one entry that is not a QLineEdit, so a failed cast means txtalamat.
        const auto* baris = qobject_cast<QLineEdit*>(kotak);
        const QString isi = baris ? baris->text() : txtalamat->toPlainText();
        if (!isi.trimmed().isEmpty())
            continue;
        QString nama;
        // The caption is found through the buddy that BarisIsian::tambah sets. A required box
        // placed without it would be reported with no name.
        for (const QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == kotak)
                nama = label->text();
        ui::pesan(this, mitra::pesanTidakLengkap() + QStringLiteral("\n%1 belum diisi.").arg(nama));
        QWidget* fokus = kotak == txtperkiraan ? static_cast<QWidget*>(Command1)
                         : kotak == txttanggal ? static_cast<QWidget*>(DTPicker1)
                                               : kotak;
        fokus->setFocus();
        return;
    }
    // Reached when every box listed holds text and mitra::lengkap still refused: the general
    // message is shown without a box name.
    ui::pesan(this, mitra::pesanTidakLengkap());
}

// Tests what is on the screen first, then the window's own rule, the account and the code, and
// writes last. A refusal at any step returns with the boxes untouched, so the user corrects one
// thing and tries again.
void IsiMitra::simpan()
{
    if (!kendali::angkaTerbaca({txtbataskredit}))
        return;
    const mitra::Mitra m = dariLayar();
    // The credit limit is also tested as text, because the partner holds just a number and cannot
    // tell an empty box from a 0.
    if (!mitra::lengkap(m) || txtbataskredit->text().trimmed().isEmpty()) {
        tunjukkanYangKosong();
        return;
    }
    if (!bolehSimpan() || !akunBoleh(m))
        return;
    // The code is tested again here: a code typed and never left must not slip through.
    bool dipakai = false;
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = mitra::kodeDipakai(db_, jenis_.mitra, m.kode); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { tulisBaru(s); }, QString(),
                            QStringLiteral("Proses penyimpanan gagal!")))
        return;
    // Not before the save has succeeded: after a failure the typed data must still be there. m was
    // read earlier, so its code is still at hand for the last-code box.
    kosongkan();
    Text1->setText(m.kode);
    tercatat_.catat();
    ui::pesan(this, ui::teksSudahDisimpan(), QStringLiteral("Pesan"));
    // Ready for the next partner, whose code is typed first.
    txtkode->setFocus();
    emit disimpan();
}

// Follows the steps of simpan without bolehSimpan and without the used-code test, since the locked
// code is this partner's own.
void IsiMitra::perbarui()
{
    if (!kendali::angkaTerbaca({txtbataskredit}))
        return;
    const mitra::Mitra m = dariLayar();
    if (!mitra::lengkap(m) || txtbataskredit->text().trimmed().isEmpty()) {
        tunjukkanYangKosong();
        return;
    }
    if (!akunBoleh(m))
        return;
    // Open documents are counted just for a partner being made inactive; for an active one the
    // value stays 0 and no query runs. With "Tidak Aktif" chosen, a count of 3 stops the update
    // and a count of 0 lets it go on.
    int terbuka = 0;
    if (!m.aktif() &&
        !ui::jalankanAtauLapor(this, [&] { terbuka = mitra::jumlahTerbuka(db_, jenis_.mitra, m.kode); }))
        return;
    if (terbuka > 0) {
        ui::pesan(this, jenis_.pesanMasihTerbuka, ui::judulBawaan());
        return;
    }
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { tulisUbah(s); }, QString(),
                            QStringLiteral("Proses update data tidak berhasil!")))
        return;
    tercatat_.catat();
    // Sent before close(), because a window made by bukaSatu is deleted once closed. Nothing may
    // use its members after that call.
    emit diubah();
    close();
}

// periksaAkun hands back no value that is read here: a refused account shows up as a failed run,
// just like a database error. In both cases the text has been shown and the focus goes to the
// lookup button.
bool IsiMitra::akunBoleh(const mitra::Mitra& m)
{
    // Said before the lock with its own text; the save checks it again.
    if (ui::jalankanAtauLapor(this, [&] { mitra::periksaAkun(db_, jenis_.mitra, m); }))
        return true;
    Command1->setFocus();
    return false;
}

void IsiMitra::pilihPerkiraan()
{
    // The pick arrives through a callback that may come after this window is gone. The QPointer is
    // null by then, where a captured this would dangle.
    QPointer<IsiMitra> diri(this);
    Dperkiraan_sok* p = Dperkiraan_sok::buka(this, jenis_.akun, [diri](const ledger::Akun& a) {
        if (!diri)
            return;
        diri->txtperkiraan->setText(a.perkiraan);
        diri->deskripsi->setText(a.deskripsi);
        // On to the box after the account, as Enter goes.
        diri->txtkontak->setFocus();
    }, db_);
    // It opens on the partner's account, or on the usual receivable (payable) account: never on
    // the list's first row, the cash, which Enter would take.
    if (p->pindahKeAkun(txtperkiraan->text()))
        return;
    // Runs when the picker could not move to the account in the box. The suggestion is chosen from
    // the numbers the picker lists, so that it can be found there.
    ui::jalankanAtauLapor(this, [&] {
        p->pindahKeAkun(mitra::akunUsulan(db_, jenis_.mitra, p->nomorTerdaftar()));
    });
}

// The code box's focus event is passed on after the check, as the box needs it to end its own
// editing state. Enter in the address is swallowed, or the editor would add a line break.
bool IsiMitra::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtkode && kendali::meninggalkan(event)) {
        periksaKode();
    } else if (objek == txtalamat && kendali::tombolEnter(event)) {
        // The address moves on with Enter like every other box; it takes no line breaks typed
        // (an address kept with several lines still shows and saves them).
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

// Empties the slot bukaSatu looks in, or it would bring forward a window waiting to be deleted.
// The comparison spares a newer window that has taken the slot, and terbuka_ is null for a window
// not made by bukaSatu.
void IsiMitra::closeEvent(QCloseEvent* event)
{
    // A closed window is on its way out: the next opening makes a new one.
    if (terbuka_ && *terbuka_ == this)
        *terbuka_ = nullptr;
    QWidget::closeEvent(event);
    emit ditutup();
}

}  // namespace selvantar
