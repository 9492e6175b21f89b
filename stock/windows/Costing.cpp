/*
 * Builds the costing window and carries its data between the widgets, the database helpers and the
 * stock line grid. The widgets hold the document's state: dokumen() gathers it from them, partly
 * from hidden ones (job code, JC number, clock), and simpan() passes that snapshot to the check
 * and the write. The account, job and purchase choosers answer through callbacks, which fill the
 * same widgets. Copying a purchase records its line count in Text3, and cekStock() later uses it
 * to decide how many grid rows to look at. The constructor needs every widget and the grid in
 * place before it picks the first job, sets the mode and calls baru().
 */
#include "stock/windows/Costing.h"

#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/job.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/mutasi.h"
#include "stock/windows/DJob.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// Both the test for the window (baru) and its creation (bukaPembelian) use this one name, so the
// button's state and what it opens cannot drift apart.
const QString namaDaftarPembelian = QStringLiteral("Htpembelian");

// Width of the name column when the cost columns are hidden, in twips (15 to the pixel).
constexpr int lebarNamaTanpaHarga = 6400;
// Qt widths are in pixels, so the name column becomes 6400 / 15 = 426 pixels, the integer division
// dropping the remainder.
constexpr int twipPerPiksel = 15;

QString pesanTambahStok()
{
    return QStringLiteral("Sebelum menyimpan, Anda harus melakukan transaksi untuk menambah jumlah stok barang yang "
                          "kurang ! ");
}

}  // namespace

Costing::Costing(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaDokumenStok(db, sesi, QStringLiteral("Costing"), QStringLiteral("Costing"), induk)
{
    // When reading a setting fails, the flag concerned keeps its false default: job costing stays
    // off and the costs stay hidden. The settings are read before the widgets are built because
    // Frame2's visibility and the grid's columns depend on them.
    ui::jalankanAtauLapor(this, [&] {
        jobcosting_ = pengaturan::aktif(db_, QStringLiteral("jobcosting"));
        // Costs show only when the setting says "n"; without the row they stay hidden.
        tampilHarga_ = pengaturan::baca(db_, pengaturan::Bentuk::Saklar, QStringLiteral("hidehpp")) ==
                       std::optional<QString>(QStringLiteral("n"));
    });

    Frame1 = new QGroupBox(
        QStringLiteral("Pilih Perkiraan untuk alokasi biaya saat persediaan diatas di keluarkan dari gudang"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame1);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame1, true);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("..."), Frame1);
    kendali::pasangEnterMengklik(Command3);
    auto* tataAkun = new QHBoxLayout(Frame1);
    tataAkun->addWidget(ui::label(QStringLiteral("Perkiraan"), Frame1));
    tataAkun->addWidget(txtkode);
    tataAkun->addWidget(Command3);
    tataAkun->addWidget(txtnama, 1);

    Frame2 = new QGroupBox(QStringLiteral("Job Costing"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Check1 = new QCheckBox(QStringLiteral("Alokasikan costing ini untuk perkerjaan (Job Costing)  :"), Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Pilih Job"), Frame2);
    Text4 = ui::kotak(QStringLiteral("Text4"), Frame2, true);
    txtKerja = ui::kotak(QStringLiteral("txtKerja"), Frame2, true);
    // Never shown, yet it is where dokumen() takes the job code from; Text4 only displays it. Code
    // that changes the job must go through pilihJob() so that the two agree.
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
    txtGroup = ui::kotak(QStringLiteral("txtGroup"), Frame2, true);
    txtGroup->hide();
    auto* tataJob = new QGridLayout(Frame2);
    tataJob->addWidget(Check1, 0, 0, 1, 3);
    tataJob->addWidget(Command2, 1, 0);
    tataJob->addWidget(Text4, 1, 1);
    tataJob->addWidget(txtKerja, 1, 2);
    Frame2->setVisible(jobcosting_);

    txtnomor1 = ui::kotak(QStringLiteral("txtnomor1"), this, true);
    txtnomor1->hide();
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text3->hide();
    // The clock runs in a hidden label because dokumen() reads the document's time from it at the
    // moment of the save.
    Label7 = ui::label(QString(), this, QStringLiteral("Label7"));
    Label7->hide();
    Timer1 = kendali::pasangJam(Label7, this);

    GridStok::Opsi opsi;
    opsi.pilih = Dbarang3::Pilih::Costing;
    // The location is fixed: the grid is told the warehouse whatever the line, since a costing
    // takes goods from there.
    opsi.lokasiStok = []() -> std::optional<kartu::Lokasi> { return kartu::Lokasi::Gudang; };
    opsi.kunci13 = true;
    opsi.satuanMenerima = true;
    opsi.keluarHpp = true;
    pasangGrid(opsi);
    // The columns are hidden, not removed, so the GridStok column numbers keep their meaning.
    if (!tampilHarga_) {
        grid->flexgrid->setColumnHidden(GridStok::KHarga, true);
        grid->flexgrid->setColumnHidden(GridStok::KTotal, true);
        grid->flexgrid->setColumnWidth(GridStok::KNama, lebarNamaTanpaHarga / twipPerPiksel);
    }

    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Dari Pembelian"), this);
    cmd_cek = ui::tombol(QStringLiteral("cmd_cek"), QStringLiteral("Cek Stock"), this);
    cmd_cek->hide();
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), this);
    CmdCetak = ui::tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    QGroupBox* bantuan = stok_ui::bantuan(QStringLiteral("Apa itu Costing ?"),
                                          QStringLiteral("Costing adalah proses mengeluarkan / mengambil barang dari "
                                                         "gudang yang dialokasikan sebagai biaya"),
                                          this);

    auto* kiri = new QVBoxLayout;
    kiri->addLayout(tataKepala());
    kiri->addWidget(Frame1);
    auto* kanan = new QVBoxLayout;
    kanan->addWidget(Frame2);
    kanan->addWidget(bantuan);
    kanan->addStretch();
    auto* atas = new QHBoxLayout;
    atas->addLayout(kiri, 3);
    atas->addLayout(kanan, 2);
    QHBoxLayout* bawah = stok_ui::barisBawah(this, {Command1, cmd_cek, cmdsimpan, cmdbaru, CmdCetak, cmdkeluar}, txttotal);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(stok_ui::bingkai(QStringLiteral("Detail Transaksi"), grid, this), 1);
    tata->addLayout(bawah);
    resize(1000, 680);

    ikat();

    // The signal comes only on a change, so the constructor also calls aturMode() once for the
    // initial unticked state.
    connect(Check1, &QCheckBox::toggled, this, &Costing::aturMode);
    // The lambda drops the signal's checked flag and leaves `diketik` empty, which opens the plain
    // list.
    connect(Command3, &QPushButton::clicked, this, [this] { bukaAkun(); });
    // An expense account's number may be typed: Enter (or leaving the box) takes it from the
    // list of expense accounts, and with nothing typed opens that list.
    ui::pasangKodeDiketik(txtkode, [this](const QString& kode) { bukaAkun(kode); });
    connect(Command2, &QPushButton::clicked, this, &Costing::bukaJob);
    connect(Command1, &QPushButton::clicked, this, &Costing::bukaPembelian);
    connect(cmd_cek, &QPushButton::clicked, this, &Costing::cekStock);
    // textActivated fires for a user's choice only, so the setCurrentIndex inside pilihJob() does
    // not call pilihJob() again.
    connect(Combo1, &QComboBox::textActivated, this, &Costing::pilihJob);

    // The job chooser holds the active jobs of now; the first one is shown.
    QStringList kodeJob;
    // If the read fails the list stays empty, the chooser has no entry and both job boxes keep
    // their "-".
    ui::jalankanAtauLapor(this, [&] { kodeJob = job::daftarKode(db_); });
    Combo1->addItems(kodeJob);
    Text4->setText(QStringLiteral("-"));
    txtKerja->setText(QStringLiteral("-"));
    if (!kodeJob.isEmpty())
        pilihJob(kodeJob.first());

    aturMode();
    baru();
}

// The account boxes and the job button exclude each other. Switching only enables or disables
// them: an account already typed keeps its text, and dokumen() passes it on beside modeJob, which
// tells which of the two applies.
void Costing::aturMode()
{
    const bool modeJob = Check1->isChecked();
    Command2->setEnabled(modeJob);
    for (QWidget* w : {static_cast<QWidget*>(txtkode), static_cast<QWidget*>(txtnama), static_cast<QWidget*>(Command3)})
        w->setEnabled(!modeJob);
}

// Reads the job afresh by its code. When the read fails or no such job exists, it returns before
// touching a widget, so the job chosen earlier stays whole.
void Costing::pilihJob(const QString& kode)
{
    std::optional<job::Job> j;
    if (!ui::jalankanAtauLapor(this, [&] { j = job::baca(db_, kode); }) || !j)
        return;
    // A job made after the window opened is not in the chooser yet: it joins it.
    int i = Combo1->findText(j->kode, Qt::MatchFixedString);
    // findText gives -1 when the code is absent; the match ignores case. With three codes listed,
    // a new one is appended at index 3, which is count() - 1.
    if (i < 0) {
        Combo1->addItem(j->kode);
        i = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(i);
    Text4->setText(j->kode);
    txtKerja->setText(j->nama);
    txtGroup->setText(j->grup);
}

void Costing::tulisNomorDanJc()
{
    // Filled one after the other inside the guarded read: if the second number fails, the first is
    // still shown and the JC box is left empty.
    QString nomor;
    QString nomorJc;
    // A user without a counter row is told so; the save then draws the numbers itself.
    ui::jalankanAtauLapor(this, [&] {
        nomor = nomor::berikut(db_, costing::kPrefix, sesi_.userId, jam::hariIni());
        nomorJc = nomor::berikut(db_, costing::kPrefixJob, sesi_.userId, jam::hariIni());
    });
    txtnomor->setText(nomor);
    txtnomor1->setText(nomorJc);
}

void Costing::baru()
{
    kosongkanDokumen();
    for (QLineEdit* k : {txtkode, txtnama})
        k->clear();
    // Every new costing starts as the first one does: "-" for no remark, typed over or kept.
    txtket->setText(QStringLiteral("-"));
    // A new document has no copied lines, so the count a former purchase left must go, along with
    // the check button that relies on it.
    Text3->setText(QStringLiteral("0"));
    cmd_cek->hide();
    tulisNomorDanJc();
    // Undoes the disabling done by simpan(), but only where the purchase list window is there to
    // be opened.
    Command1->setEnabled(ui::adaJendela(namaDaftarPembelian));
    siapDiisi();
}

costing::Costing Costing::dokumen() const
{
    costing::Costing c;
    c.nomor = txtnomor->text();
    c.tanggal = DTPicker1->date();
    c.noRef = txtref->text();
    c.keterangan = txtket->text();
    // The tick counts only while the job costing setting is on; with it off, the document is an
    // expense costing.
    c.modeJob = jobcosting_ && Check1->isChecked();
    c.perkiraan = txtkode->text();
    c.namaPerkiraan = txtnama->text();
    c.kodeJob = Combo1->currentText();
    c.nomorJc = txtnomor1->text();
    c.waktu = kartu::teksWaktu(kendali::waktuJam(Label7));
    c.baris = grid->baris();
    return c;
}

// Stops first on figures in the grid that cannot be read. The document is then taken once, so the
// check and the write work on the same values even if a widget changes between them.
void Costing::simpan()
{
    if (!grid->angkaTerbaca())
        return;
    const costing::Costing c = dokumen();
    costing::Hasil h;
    // Keeps the whole result in `h` for the steps after the save, while simpanDokumen receives
    // just the number.
    const auto tulis = [&](Simpanan& s) {
        h = costing::simpan(s, c);
        return h.nomor;
    };
    if (!simpanDokumen([&] { costing::periksa(db_, c); }, tulis))
        return;
    // Reached only after a successful save. The JC box is replaced only when the save returned
    // such a number; otherwise the one shown stays.
    tampilkanBarisTersimpan(costing::TabelBaris::Costing);
    if (!h.nomorJc.isEmpty())
        txtnomor1->setText(h.nomorJc);
    // Stays off until baru(), because a purchase copied now would replace the lines of the saved
    // document on screen.
    Command1->setEnabled(false);
    ui::segarkanDaftarTerbuka(QStringLiteral("HCosting"));
}

// Looks the note up in the database by the number shown, so it prints what was stored and not what
// the grid holds.
void Costing::cetak()
{
    tampilkanNota([&] { return costing::nota(db_, txtnomor->text(), costing::notaTanpaHarga(db_)); });
}

// ---- the copy of a purchase ---------------------------------------------------------------------

void Costing::bukaPembelian()
{
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("pilih"), QStringLiteral("Cmd_Costing"));
    // The list is a window of its own and answers later; the guarded pointer turns null if this
    // window is gone by then, and the pick is dropped.
    QPointer<Costing> saya(this);
    k.penerima = [saya](const QVariantMap& v) {
        if (!saya)
            return;
        QVector<costing::BarisPembelian> baris;
        for (const QVariant& isi : v.value(QStringLiteral("baris")).toList()) {
            const QVariantMap m = isi.toMap();
            baris.append({m.value(QStringLiteral("kode")).toString(), m.value(QStringLiteral("nama")).toString(),
                          m.value(QStringLiteral("sisa")).toDouble(), m.value(QStringLiteral("satuan3")).toString()});
        }
        saya->dariPembelian(v.value(QStringLiteral("nomor")).toString(), baris);
    };
    if (QWidget* w = ui::buatJendela(namaDaftarPembelian, k)) {
        // Having a parent, the list would otherwise be embedded in this window; the flag makes it
        // a separate one, and closing it deletes it.
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

// Prices the lines into a local list first: if that fails, the remark, the grid and the count are
// all still as they were.
void Costing::dariPembelian(const QString& nomor, const QVector<costing::BarisPembelian>& baris)
{
    QVector<costing::Baris> harga;
    if (!ui::jalankanAtauLapor(this, [&] { harga = costing::dariPembelian(db_, baris); }))
        return;
    txtket->setText(QStringLiteral(" Dari: ") + nomor);
    grid->isi(harga);
    Text3->setText(QString::number(harga.size()));
    cmd_cek->setEnabled(true);
    cmd_cek->show();
}

void Costing::cekStock()
{
    // Rows may have been removed or added since the copy. With 5 lines copied, a grid of 3 is
    // checked to row 3, and a grid of 7 only to row 5.
    const int jumlah = std::min(Text3->text().toInt(), grid->jumlahBaris());
    for (int r = 1; r <= jumlah; ++r) {
        std::optional<barang::Barang> b;
        if (!ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, grid->sel(r, GridStok::KKode)); }))
            return;
        if (!b || !mutasi::kurangDiGudang(*b, grid->sel(r, GridStok::KSatuan), grid->jumlah(r)))
            continue;
        ui::pesan(this, mutasi::pesanKurangDiGudang(b->nama), ui::judulBawaan());
        // On the last row there is nothing to continue with, so the question is skipped and the
        // check ends as if the user had declined.
        if (r == jumlah || !ui::konfirmasi(this, mutasi::pertanyaanLanjut())) {
            ui::pesan(this, pesanTambahStok(), QStringLiteral("Pesan"));
            return;
        }
    }
    ui::pesan(this, QStringLiteral("Jumlah stok mencukupi, Anda bisa melanjutkan penyimpanan !"), ui::judulBawaan());
    cmd_cek->hide();
}

// ---- pickers ------------------------------------------------------------------------------------

void Costing::bukaAkun(const QString& diketik)
{
    QPointer<Costing> saya(this);
    Dperkiraan_sok* p = Dperkiraan_sok::buka(
        this, ledger::SaringAkun::BiayaHpp,
        [saya](const ledger::Akun& a) {
            if (!saya)
                return;
            saya->txtkode->setText(a.perkiraan);
            saya->txtnama->setText(a.deskripsi);
            // The account is the last box of the heading: the lines' item code is typed next.
            if (saya->grid->tkode->isVisibleTo(saya))
                saya->grid->tkode->setFocus();
            else
                saya->grid->flexgrid->setFocus();
        },
        db_);
    // The callback that fills the boxes is already set by buka(), so a typed number and a pick
    // from the list arrive the same way.
    if (!diketik.isEmpty())
        p->ambilDiketik(diketik);
}

// Only the code is taken from the pick; pilihJob() reads the job again, so every way of choosing
// one fills the same boxes.
void Costing::bukaJob()
{
    QPointer<Costing> saya(this);
    DJob::buka(
        this, DJob::Pilih::Costing,
        [saya](const job::Job& j) {
            if (saya)
                saya->pilihJob(j.kode);
        },
        db_);
}

}  // namespace selvantar
