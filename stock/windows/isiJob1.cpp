/*
 * Enters, edits, shows and finishes a job in one window, with mode_ deciding which buttons and
 * boxes are open. The loading modes go through isiDari(), which fills the boxes and keeps the
 * stored job in dimuat_, and end in aturMode(). On the way back isian() turns the boxes into a
 * job::Job for saving and printing. tercatat_ is told whenever the contents match what is stored
 * or no longer matter, always before the window closes itself. Each successful write emits
 * diubah().
 */
#include "stock/windows/isiJob1.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Dpelanggan2.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/windows/Dbarang3.h"
#include "platform/report/pratinjau.h"
#include "stock/cetak_job.h"
#include "stock/penyelesaian.h"
#include "stock/windows/Estimasi.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

namespace {

// The messages the job window gives without a title of their own carry the program's name.
void pesanProgram(QWidget* w, const QString& teks) { ui::pesan(w, teks, ui::judulBawaan()); }

}  // namespace

isiJob1::isiJob1(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("isiJob1"));
    setWindowTitle(QStringLiteral("Pekerjaan (Job)"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtNama = kotak(QStringLiteral("txtNama"), this);
    txtGroup = kotak(QStringLiteral("txtGroup"), this);
    tkode = kotak(QStringLiteral("tkode"), this, true);
    tnama = kotak(QStringLiteral("tnama"), this, true);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("..."), this);
    txtKdJawab = kotak(QStringLiteral("txtKdJawab"), this, true);
    txtJawab = kotak(QStringLiteral("txtJawab"), this);
    cmdPemasok = tombol(QStringLiteral("cmdPemasok"), QStringLiteral("..."), this);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), this);
    DTPicker3 = ui::pemilihTanggal(QStringLiteral("DTPicker3"), this);
    txtMulai = ui::kotakTanggal(QStringLiteral("txtMulai"), DTPicker1, this);
    txtSampai = ui::kotakTanggal(QStringLiteral("txtSampai"), DTPicker2, this);
    txtTglTrans = ui::kotakTanggal(QStringLiteral("txtTglTrans"), DTPicker3, this);
    txtKodeProses = kotak(QStringLiteral("txtKodeProses"), this, true);
    txtNamaProses = kotak(QStringLiteral("txtNamaProses"), this, true);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("..."), this);
    txtestbahan = ui::kotakJumlah(QStringLiteral("txtestbahan"), this);
    txtRealbahan = ui::kotakJumlah(QStringLiteral("txtRealbahan"), this);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("..."), this);
    txtestbiaya = ui::kotakAngka(QStringLiteral("txtestbiaya"), angka::standar(0), this, ui::BentukAngka::Standar,
                                 ui::SaringAngka::Polos);
    txtRealbiaya = ui::kotakJumlah(QStringLiteral("txtRealbiaya"), this);
    txtCatatan = new QPlainTextEdit(QStringLiteral("-"), this);
    txtCatatan->setObjectName(QStringLiteral("txtCatatan"));
    txtCatatan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notes for the next box instead of putting a tab into the text.
    txtCatatan->setTabChangesFocus(true);

    frameHasil = new QGroupBox(QStringLiteral("Pilih Hasil Barang Jadi"), this);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("..."), frameHasil);
    txtKodeBrg = kotak(QStringLiteral("txtKodeBrg"), frameHasil, true);
    lblNamaBrg = kotak(QStringLiteral("lblNamaBrg"), frameHasil, true);
    lblQty = kotak(QStringLiteral("lblQty"), frameHasil);
    lblQty->setAlignment(Qt::AlignRight);
    ui::pasangSaringAngka(lblQty, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    txtSatuan = kotak(QStringLiteral("txtSatuan"), frameHasil, true);
    txtHPP = kotak(QStringLiteral("txtHPP"), frameHasil, true);
    txtHPP->setAlignment(Qt::AlignRight);
    {
        auto* g = new QGridLayout(frameHasil);
        const std::pair<const char*, QWidget*> isi[] = {{"Kode", txtKodeBrg}, {"Nama Barang", lblNamaBrg},
                                                        {"Qty", lblQty},     {"Satuan", txtSatuan},
                                                        {"HPP", txtHPP}};
        // Captions go in row 0 and boxes in row 1. `k` moves on once per pair, so after the five
        // pairs it is 5 and the pick button lands in the column after "HPP".
        int k = 0;
        for (const auto& [teks, w] : isi) {
            g->addWidget(label(QString::fromLatin1(teks), frameHasil), 0, k);
            g->addWidget(w, 1, k++);
        }
        g->addWidget(Command3, 1, k);
    }

    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("Selesai "), this);
    CmdCetak = tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // ---- layout ----
    auto* nama = new QGroupBox(QStringLiteral("Nama Pekerjaan"), this);
    auto* gNama = new QGridLayout(nama);
    kendali::BarisIsian b{gNama, nama};
    b.tambah(QStringLiteral("Kode"), txtkode);
    b.tambah(QStringLiteral("Nama"), txtNama);
    b.tambah(QStringLiteral("Group"), txtGroup);
    b.tambah(QStringLiteral("Pelanggan"), tkode, tnama, Command1);
    b.tambah(QStringLiteral("Penanggung Jawab"), txtKdJawab, txtJawab, cmdPemasok);
    b.tambah(QStringLiteral("Perkiraan Barang Dalam Proses"), txtKodeProses, txtNamaProses, Command2);

    auto* tgl = new QGroupBox(QStringLiteral("Tanggal Pengerjaan"), this);
    auto* gTgl = new QGridLayout(tgl);
    kendali::BarisIsian t{gTgl, tgl};
    t.tambah(QStringLiteral("Mulai"), txtMulai, DTPicker1);
    t.tambah(QStringLiteral("Sampai"), txtSampai, DTPicker2);
    t.tambah(QStringLiteral("Transaksi"), txtTglTrans, DTPicker3);

    auto* bahan = new QGroupBox(QStringLiteral("Biaya Bahan"), this);
    auto* gBahan = new QGridLayout(bahan);
    gBahan->addWidget(label(QStringLiteral("Estimasi Rp."), bahan), 0, 0);
    gBahan->addWidget(txtestbahan, 0, 1);
    gBahan->addWidget(Command4, 0, 2);
    gBahan->addWidget(label(QStringLiteral("Realisasi Rp."), bahan), 1, 0);
    gBahan->addWidget(txtRealbahan, 1, 1);
    auto* lain = new QGroupBox(QStringLiteral("Biaya Lain"), this);
    auto* gLain = new QGridLayout(lain);
    gLain->addWidget(label(QStringLiteral("Estimasi Rp."), lain), 0, 0);
    gLain->addWidget(txtestbiaya, 0, 1);
    gLain->addWidget(label(QStringLiteral("Realisasi Rp."), lain), 1, 0);
    gLain->addWidget(txtRealbiaya, 1, 1);
    auto* biaya = new QHBoxLayout;
    biaya->addWidget(bahan);
    biaya->addWidget(lain);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    // The first three share one place: aturMode() shows at most one of them, and a hidden button
    // takes no room in the row.
    for (QPushButton* p : {cmdsimpan, cmdupdate, cmdhapus, CmdCetak, cmdkeluar})
        tombolBawah->addWidget(p);
    auto* tata = new QVBoxLayout(this);
    judul_ = kendali::judul(QStringLiteral("Pekerjaan (Job)"), this);
    tata->addWidget(judul_, 0, Qt::AlignLeft);
    tata->addWidget(nama);
    tata->addWidget(tgl);
    tata->addLayout(biaya);
    tata->addWidget(label(QStringLiteral("Catatan"), this));
    tata->addWidget(txtCatatan, 1);
    tata->addWidget(frameHasil);
    tata->addLayout(tombolBawah);
    resize(640, 620);

    // ---- behaviour ----
    // What the pickers and the estimate fill is shown, not typed: it looks so and is off the
    // keyboard's way, so that typing never lands in a box that drops it.
    for (QLineEdit* k : {tkode, tnama, txtKdJawab, txtKodeProses, txtNamaProses, txtestbahan, txtRealbahan,
                         txtRealbiaya, txtKodeBrg, lblNamaBrg, txtSatuan, txtHPP})
        ui::kotakTampil(k);
    ui::pasangEnterSebagaiTab(this);
    // The limits come from the job module, so that a text typed here fits what it accepts.
    ui::batasiIsian(this, {{txtkode, job::panjangKode},
                           {txtNama, job::panjangNama},
                           {txtGroup, job::panjangGrup},
                           {txtJawab, job::panjangJawab}});
    ui::pasangPilihSemua(txtestbahan);
    // Qt calls the filter installed last first, so eventFilter() sees the events of these two
    // boxes before any filter put on them earlier.
    txtkode->installEventFilter(this);
    lblQty->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, &isiJob1::pilihHasil);
    connect(cmdhapus, &QPushButton::clicked, this, &isiJob1::selesai);
    connect(CmdCetak, &QPushButton::clicked, this, &isiJob1::cetak);
    connect(Command1, &QPushButton::clicked, this, &isiJob1::pilihPelanggan);
    connect(cmdPemasok, &QPushButton::clicked, this, &isiJob1::pilihPemasok);
    connect(Command2, &QPushButton::clicked, this, &isiJob1::pilihAkun);
    connect(Command4, &QPushButton::clicked, this, &isiJob1::bukaEstimasi);
    connect(cmdsimpan, &QPushButton::clicked, this, &isiJob1::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &isiJob1::update);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    // The window starts as a new job. modeEdit(), modeLihat() or modeSelesai() may then be called
    // on top, so aturMode() has to set each state in both directions.
    modeBaru();
}

void isiJob1::aturMode(Mode mode)
{
    mode_ = mode;
    const bool selesai = mode == Mode::Selesai;
    const QString judul = selesai ? QStringLiteral("Penyelesaian Pekerjaan") : QStringLiteral("Pekerjaan (Job)");
    setWindowTitle(judul);
    judul_->setText(judul);
    // A new job shows "Simpan", an edited one "Update" and a finishing one "Selesai "; Mode::Lihat
    // shows none of them.
    cmdsimpan->setVisible(mode == Mode::Baru);
    // simpan() switches the button off after a save, so the next mode has to switch it on again.
    cmdsimpan->setEnabled(true);
    cmdupdate->setVisible(mode == Mode::Edit);
    cmdhapus->setVisible(selesai);
    frameHasil->setVisible(selesai);
    // The finished item of an earlier visit must not carry over into the next mode.
    for (QLineEdit* k : {txtKodeBrg, lblNamaBrg, lblQty, txtSatuan, txtHPP})
        k->clear();
    // The code identifies the job, so it is open for a new one alone. This also lifts the lock
    // that bukaEstimasi() puts on it when a new job is started.
    txtkode->setReadOnly(mode != Mode::Baru);
    // Finishing changes nothing of the job itself: its boxes look so and are off the keyboard's
    // way, which goes from the finished item's pick to its quantity.
    for (QLineEdit* k : {txtNama, txtGroup, txtJawab, txtestbiaya})
        ui::kotakTampil(k, selesai);
    for (QPushButton* t : {Command1, Command2, cmdPemasok, Command4})
        t->setEnabled(!selesai);
    // A stored job prints its work order.
    CmdCetak->setEnabled(mode == Mode::Edit || mode == Mode::Lihat);
    // Every mode starts from what the window now holds: the job loaded, or an empty one.
    tercatat_.catat();
}

void isiJob1::modeBaru()
{
    for (QLineEdit* k : {txtkode, txtNama, txtGroup, tkode, tnama, txtKdJawab, txtJawab, txtKodeProses, txtNamaProses})
        k->clear();
    for (QLineEdit* k : {txtestbahan, txtRealbahan, txtestbiaya, txtRealbiaya})
        k->setText(angka::standar(0));
    txtCatatan->setPlainText(QStringLiteral("-"));
    for (QDateEdit* p : {DTPicker1, DTPicker2, DTPicker3}) {
        p->setDate(jam::hariIni());
        emit p->dateChanged(p->date());  // the box shows today even when the picker held it already
    }
    // Comes last because aturMode() records the contents; recorded earlier, the emptied boxes
    // would count as changes.
    aturMode(Mode::Baru);
}

bool isiJob1::modeEdit(const QString& kode)
{
    // If no active job has this code, the result is false and the mode stays as it was. The caller
    // then has to drop the window, as it holds no such job.
    if (!isiDari(kode, job::Status::Aktif))
        return false;
    aturMode(Mode::Edit);
    // The code is locked in this mode, so the name is the first box to type in.
    txtNama->setFocus();
    return true;
}

bool isiJob1::modeLihat(const QString& kode)
{
    // Looks among the finished jobs; the code of a job still active gives false here.
    if (!isiDari(kode, job::Status::Selesai))
        return false;
    aturMode(Mode::Lihat);
    return true;
}

bool isiJob1::modeSelesai(const QString& kode)
{
    if (!isiDari(kode, job::Status::Aktif))
        return false;
    // Works on dimuat_, so it must follow isiDari(). It also runs before aturMode(), so a failed
    // valuation does not put the window in finishing mode. The total stays in nilaiSelesai_, from
    // which hitungHpp() derives the unit price and which selesai() books.
    if (!ui::jalankanAtauLapor(this, [&] { nilaiSelesai_ = penyelesaian::nilaiPekerjaan(db_, *dimuat_).total(); }))
        return false;
    aturMode(Mode::Selesai);
    // The finish is booked on the date this box shows: today until the user picks another.
    DTPicker3->setDate(jam::hariIni());
    // Written directly as well, since the picker emits no change when it already holds today, and
    // the box would keep the job's stored date.
    txtTglTrans->setText(ui::teksTanggal(DTPicker3->date()));
    // The job's own boxes are shown only: what is done next is picking the finished item.
    Command3->setFocus();
    return true;
}

bool isiJob1::isiDari(const QString& kode, job::Status status)
{
    std::optional<job::Job> j;
    // A failed read and an unknown code both leave before a box or dimuat_ is touched.
    if (!ui::jalankanAtauLapor(this, [&] { j = job::baca(db_, kode, status); }) || !j)
        return false;
    // Kept as loaded, because update() passes it to job::ubah() next to the new values.
    dimuat_ = j;
    txtkode->setText(j->kode);
    txtNama->setText(j->nama);
    txtGroup->setText(j->grup);
    tkode->setText(j->kdpelanggan);
    tnama->setText(j->nmpelanggan);
    txtKdJawab->setText(j->kdjawab);
    txtJawab->setText(j->tjawab);
    // A picker cannot hold an empty date, so one without a valid stored date is left where it
    // stands.
    const std::pair<QDateEdit*, QDate> tanggalJob[] = {
        {DTPicker1, j->tanggalmulai}, {DTPicker2, j->tanggalsampai}, {DTPicker3, j->tgltrans}};
    for (const auto& [p, d] : tanggalJob)
        if (d.isValid())
            p->setDate(d);
    // Set after the pickers, whose changes may have written to these boxes. The stored dates thus
    // have the last word, and they are what isian() reads back.
    txtMulai->setText(ui::teksTanggal(j->tanggalmulai));
    txtSampai->setText(ui::teksTanggal(j->tanggalsampai));
    txtTglTrans->setText(ui::teksTanggal(j->tgltrans));
    txtKodeProses->setText(j->kdperkiraan);
    txtNamaProses->setText(j->nmperkiraan);
    txtestbahan->setText(angka::standar(j->estbahan));
    txtestbiaya->setText(angka::standar(j->estbiaya));
    txtRealbahan->setText(angka::standar(j->realbahan));
    txtRealbiaya->setText(angka::standar(j->realbiaya));
    txtCatatan->setPlainText(j->catatan);
    return true;
}

// Collects the boxes into a job. The two realised amounts are not read back, so the result keeps
// the defaults of job::Job for them.
job::Job isiJob1::isian() const
{
    job::Job j;
    // Spaces around the code are cut, so " J01 " becomes "J01"; the other texts are taken as
    // typed.
    j.kode = txtkode->text().trimmed();
    j.nama = txtNama->text();
    j.grup = txtGroup->text();
    j.kdpelanggan = tkode->text();
    j.nmpelanggan = tnama->text();
    j.tjawab = txtJawab->text();
    j.kdjawab = txtKdJawab->text();
    // The dates come from the text boxes, not the pickers. A text that does not fit the format
    // gives an invalid QDate.
    j.tanggalmulai = QDate::fromString(txtMulai->text(), ui::formatTanggal());
    j.tanggalsampai = QDate::fromString(txtSampai->text(), ui::formatTanggal());
    j.tgltrans = QDate::fromString(txtTglTrans->text(), ui::formatTanggal());
    // The amounts were written with angka::standar() and must be read by its counterpart, which
    // knows the separators.
    j.estbahan = angka::baca(txtestbahan->text());
    j.estbiaya = angka::baca(txtestbiaya->text());
    j.kdperkiraan = txtKodeProses->text();
    j.nmperkiraan = txtNamaProses->text();
    j.catatan = txtCatatan->toPlainText();
    return j;
}

void isiJob1::simpan()
{
    // Read once, so that the completeness check, the code check and the save all judge the same
    // values.
    const job::Job baru = isian();
    if (!job::lengkap(baru)) {
        pesanProgram(this, job::pesanBelumLengkap());
        return;
    }
    // A used code is refused here too, with the message of leaving the code box.
    bool dipakai = false;
    // If the check itself fails, nothing is saved: whether the code is free is then unknown.
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = job::kodeDipakai(db_, baru.kode); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { job::tambah(s, baru); }))
        return;
    // The window stays open after the save. The button goes off so that a second click does not
    // add the same job again, and printing opens because the job is now stored.
    cmdsimpan->setEnabled(false);
    CmdCetak->setEnabled(true);
    tercatat_.catat();
    emit diubah();
}

void isiJob1::update()
{
    if (!dimuat_)  // "Update" is shown only for a job that "Edit" loaded
        return;
    const job::Job j = isian();
    // Takes both the new values and the job as it was loaded, so job::ubah() can tell what it
    // started from.
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { job::ubah(s, j, *dimuat_); }, QString()))
        return;
    // Recorded before close(), so that the saved boxes do not count as unsaved changes when the
    // window goes.
    tercatat_.catat();
    emit diubah();
    close();
}

void isiJob1::bukaEstimasi()
{
    // The estimate is stored by job code, so without a code there is nothing to keep it under.
    if (txtkode->text().trimmed().isEmpty()) {
        pesanProgram(this, QStringLiteral("Silahkan isi kode pekerjaan terlebih dahulu"));
        txtkode->setFocus();
        return;
    }
    // The estimate's lines are kept under this code: it cannot change from here on.
    txtkode->setReadOnly(true);
    auto* w = new Estimasi(db_, sesi_, this);
    // Being a child of this window, the estimate would be drawn inside it without this flag. It is
    // still destroyed together with it, or earlier when closed.
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->muat(txtkode->text());
    // The text that the estimate's signal carries goes straight into the box, which the user
    // cannot type in. Qt drops the connection when either side is destroyed.
    connect(w, &Estimasi::tersimpan, txtestbahan, &QLineEdit::setText);
    w->show();
}

void isiJob1::pilihHasil()
{
    // The picker answers through a callback, possibly after this window is gone. The guarded
    // pointer is null by then, and the answer is ignored.
    QPointer<isiJob1> saya(this);
    Dbarang3::Opsi opsi;
    // A pointer to this window's own member, so it is good for as long as the window exists.
    opsi.sesi = &sesi_;
    opsi.isiBaru = true;
    Dbarang3::buka(
        this, Dbarang3::Pilih::JobSelesai,
        [saya](const Dbarang3::Terpilih& t) {
            if (!saya)
                return;
            saya->txtKodeBrg->setText(t.barang.kode);
            saya->lblNamaBrg->setText(t.barang.nama);
            // The quantity is set before hitungHpp(), which reads it from the box. Starting at 1
            // gives the user a price at once, to be worked out again when the quantity changes.
            saya->lblQty->setText(QStringLiteral("1"));
            saya->txtSatuan->setText(t.barang.nunit);
            saya->hitungHpp();
            saya->lblQty->setFocus();
        },
        opsi, db_);
}

void isiJob1::hitungHpp()
{
    // Uses the job value fixed by modeSelesai() and the quantity as it stands. Whether the
    // quantity is a valid number is not asked here; selesai() checks that before booking.
    txtHPP->setText(angka::standar(penyelesaian::hargaSatuan(nilaiSelesai_, ui::bacaKotak(lblQty))));
}

void isiJob1::selesai()
{
    if (txtKodeBrg->text().trimmed().isEmpty()) {
        pesanProgram(this, penyelesaian::pesanPilihBarang());
        return;
    }
    bool angkaSah = false;
    const double jumlah = ui::bacaKotak(lblQty, &angkaSah);
    // Written as "not greater than 0" so that zero, negative values and NaN are all refused,
    // besides a text that is no number.
    if (!angkaSah || !(jumlah > 0)) {
        pesanProgram(this, penyelesaian::pesanJumlahSalah());
        lblQty->setFocus();
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral("Project : ") + txtNama->text() + QStringLiteral(" Selesai ?"))) {
        // Answered already: the finish is not wanted, so nothing is left to ask about.
        tercatat_.catat();
        close();
        return;
    }
    penyelesaian::Selesai s;
    s.kodeJob = txtkode->text().trimmed();
    s.kodeBarang = txtKodeBrg->text().trimmed();
    s.jumlah = jumlah;
    // The time is that of the click, while the date further down is the one picked in DTPicker3,
    // so a finish can be booked on another day.
    s.waktu = kartu::teksWaktu(jam::sekarang().time());
    // The value worked out when the finish was opened, the same one the shown price comes from.
    s.nilai = nilaiSelesai_;
    s.tanggal = DTPicker3->date();
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            // The check comes before the Simpanan exists, so an error it throws ends the save
            // before anything is written.
            penyelesaian::periksa(db_, s);
            Simpanan simpanan(db_, sesi_.userId);
            penyelesaian::selesaikan(simpanan, s);
            // Reached when the booking raised no error; an exception in selesaikan() skips it.
            simpanan.selesai();
        },
        QString(), {}, QStringLiteral("Tulis pesan dibawah ini !!"));
    if (!tersimpan)
        return;
    // Recorded first, then the lists are told, and the window closes after the message has been
    // read.
    tercatat_.catat();
    emit diubah();
    pesanProgram(this, penyelesaian::pesanBerhasil());
    close();
}

void isiJob1::cetak()
{
    // The job is taken from the boxes as they stand, so in edit mode changes not yet saved are
    // passed on for printing too.
    const job::Job j = isian();
    ui::jalankanAtauLapor(this, [&] { platform::laporan::tampilkan(this, cetak_job::perintahKerja(db_, j)); });
}

void isiJob1::pilihPelanggan()
{
    QPointer<isiJob1> saya(this);
    Dpelanggan2::buka(
        this, Dpelanggan2::Pilih::Job,
        [saya](const Dpelanggan2::Terpilih& p) {
            if (!saya)
                return;
            // Code and name are set together because both boxes are closed to typing; that keeps
            // them a matching pair.
            saya->tkode->setText(p.kode);
            saya->tnama->setText(p.nama);
            saya->txtJawab->setFocus();
        },
        sesi_, db_);
}

void isiJob1::pilihPemasok()
{
    QPointer<isiJob1> saya(this);
    DPemasok2::buka(
        this, DPemasok2::Pilih::Job,
        [saya](const DPemasok2::Terpilih& p) {
            if (!saya)
                return;
            // The supplier's name is a starting text: the user may change txtJawab afterwards,
            // while the code box next to it cannot be typed in.
            saya->txtKdJawab->setText(p.kode);
            saya->txtJawab->setText(p.nama);
        },
        sesi_, db_);
}

void isiJob1::pilihAkun()
{
    QPointer<isiJob1> saya(this);
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::Aktiva,
        [saya](const ledger::Akun& a) {
            if (!saya)
                return;
            saya->txtKodeProses->setText(a.perkiraan);
            saya->txtNamaProses->setText(a.deskripsi);
            saya->txtestbahan->setFocus();
        },
        db_);
}

bool isiJob1::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == lblQty) {
        // Enter or leaving the quantity prices the item; Enter stays here.
        if (kendali::tombolEnter(event)) {
            // Enter is swallowed after pricing, so the focus stays on the quantity and the user
            // sees the new price before finishing.
            hitungHpp();
            return true;
        }
        // Leaving the box prices it as well, but the event goes on, because the box still has to
        // handle its own loss of focus.
        if (event->type() == QEvent::FocusOut)
            hitungHpp();
        return QWidget::eventFilter(objek, event);
    }
    // The check runs for new jobs alone, since the code is locked in the other modes. An empty
    // code passes, so the user can leave the box; simpan() still tests for completeness.
    if (objek == txtkode && mode_ == Mode::Baru && kendali::meninggalkan(event) &&
        !txtkode->text().trimmed().isEmpty()) {
        bool dipakai = false;
        // The code is refused when the lookup worked and found it in use. After a failed lookup
        // the user sees the error but may go on, and simpan() asks again before storing.
        if (ui::jalankanAtauLapor(this, [&] { dipakai = job::kodeDipakai(db_, txtkode->text()); }) && dipakai)
            kendali::tolakKode(txtkode);
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
