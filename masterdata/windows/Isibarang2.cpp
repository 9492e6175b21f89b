/*
 * Builds and runs the form in which one item's display-shelf data are entered or edited. The
 * constructor creates and wires the boxes and loads captions, notes and groups; after that a
 * bukaBaru or bukaEdit call fills in the item and sets the mode. Choosing a group reloads the
 * departments, and both choices end as codes in txtgrup and txtdept, which is where dariLayar
 * reads them. simpan and perbarui write what dariLayar gathers and close the window once that has
 * succeeded. dimuat_ keeps the item as loaded for edit mode, while tercatat_ holds the box
 * contents that count as unchanged.
 */
#include "masterdata/windows/Isibarang2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/isi_barang_bersama.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "masterdata/barang.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

// With bisaDiketik the box also takes free text. NoInsert keeps Enter from adding that text to the
// list, so the list goes on showing just what was loaded into it.
QComboBox* kotakPilihan(const QString& nama, QWidget* induk, bool bisaDiketik)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(bisaDiketik);
    if (bisaDiketik)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Returns the position of the first entry whose code matches, ignoring case: "g01" finds "G01".
// Blanks are not trimmed, so "G01 " does not match. Without a match the result is -1, which
// callers must test before using it as an index.
int cariKode(const QVector<barang::Kelompok>& daftar, const QString& kode)
{
    for (int i = 0; i < daftar.size(); ++i)
        if (daftar[i].kode.compare(kode, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

Isibarang2::Isibarang2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Isibarang2"));
    setWindowTitle(QStringLiteral("Isi Barang untuk Etalase"));

    Frame1 = new QGroupBox(QStringLiteral("Data Barang"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtkode = kotak(QStringLiteral("txtkode"), Frame1, true);
    txtnama = kotak(QStringLiteral("txtnama"), Frame1, true);
    // Click focus takes both boxes out of the Tab order; their text comes from bukaBaru or
    // bukaEdit.
    for (QLineEdit* k : {txtkode, txtnama})
        k->setFocusPolicy(Qt::ClickFocus);
    txtbarcode = kotak(QStringLiteral("txtbarcode"), Frame1);
    txtbarcode->setMaxLength(barang::panjangBarcode);
    namagrup = kotakPilihan(QStringLiteral("namagrup"), Frame1, false);
    txtgrup = kotak(QStringLiteral("txtgrup"), Frame1, true);
    namadept = kotakPilihan(QStringLiteral("namadept"), Frame1, false);
    txtdept = kotak(QStringLiteral("txtdept"), Frame1, true);
    // The code boxes follow the two lists beside them through pilihGroup and pilihDept, so Tab
    // passes over them too.
    for (QLineEdit* k : {txtgrup, txtdept})
        k->setFocusPolicy(Qt::ClickFocus);

    Label5 = label(QString(), Frame1, QStringLiteral("Label5"));
    txtjual1 = kotak(QStringLiteral("txtjual1"), Frame1);
    Label4 = label(QString(), Frame1, QStringLiteral("Label4"));
    txtjual = kotak(QStringLiteral("txtjual"), Frame1);
    LabelHargaJualB1 = label(QString(), Frame1, QStringLiteral("LabelHargaJualB1"));
    txtjual1BU = kotak(QStringLiteral("txtjual1BU"), Frame1);
    LabelHargaJualB2 = label(QString(), Frame1, QStringLiteral("LabelHargaJualB2"));
    txtjual2BU = kotak(QStringLiteral("txtjual2BU"), Frame1);
    LabelKonversi = label(QString(), Frame1, QStringLiteral("LabelKonversi"));
    Labelnunit = label(QString(), Frame1, QStringLiteral("Labelnunit"));
    txtjumlah = kotak(QStringLiteral("txtjumlah"), Frame1);
    txtdiskon = kotak(QStringLiteral("txtdiskon"), Frame1);
    for (QLineEdit* k : {txtjual1, txtjual, txtjual1BU, txtjual2BU, txtjumlah, txtdiskon})
        k->setAlignment(Qt::AlignRight);
    txtket1 = label(QString(), Frame1, QStringLiteral("txtket1"));
    Combo2 = kotakPilihan(QStringLiteral("Combo2"), Frame1, true);
    txtket2 = label(QString(), Frame1, QStringLiteral("txtket2"));
    Combo1 = kotakPilihan(QStringLiteral("Combo1"), Frame1, true);
    txtket3 = label(QString(), Frame1, QStringLiteral("txtket3"));
    Combo3 = kotakPilihan(QStringLiteral("Combo3"), Frame1, true);
    OptionBKP = kendali::opsi(QStringLiteral("OptionBKP"), QStringLiteral("BKP"), Frame1);
    OptionNONBKP = kendali::opsi(QStringLiteral("OptionNONBKP"), QStringLiteral("NON-BKP"), Frame1);

    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text3 = kotak(QStringLiteral("Text3"), this, true);
    Text4 = kotak(QStringLiteral("Text4"), this, true);
    Label3 = label(QString(), this, QStringLiteral("Label3"));
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text4), static_cast<QWidget*>(Label3)})
        w->hide();
    // The clock writes to a hidden label, and perbarui reads its time back from that label. Label3
    // therefore has to stay even though it is not seen.
    Timer1 = kendali::pasangJam(Label3, this);

    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    Command1->hide();

    // ---- layout ----
    auto* isian = new QGridLayout(Frame1);
    int baris = 0;
    // Adds one row and moves the row counter on. A single field spans columns 1 and 2, as txtkode
    // does; with a second field each gets one column, as namagrup and txtgrup do.
    const auto tambah = [&](QWidget* judul, QWidget* a, QWidget* b = nullptr) {
        isian->addWidget(judul, baris, 0);
        isian->addWidget(a, baris, 1, 1, b ? 1 : 2);
        if (b)
            isian->addWidget(b, baris, 2);
        ++baris;
    };
    tambah(label(QStringLiteral("Kode Barang"), Frame1), txtkode);
    tambah(label(QStringLiteral("Nama Barang"), Frame1), txtnama);
    tambah(label(QStringLiteral("Barcode"), Frame1), txtbarcode);
    tambah(label(QStringLiteral("Nama Group"), Frame1), namagrup, txtgrup);
    tambah(label(QStringLiteral("Nama Departemen"), Frame1), namadept, txtdept);
    tambah(Label5, txtjual1);
    tambah(Label4, txtjual);
    auto* satuanBesar = new QHBoxLayout;
    satuanBesar->addWidget(label(QStringLiteral("Harga Jual Big Unit :"), Frame1));
    satuanBesar->addWidget(label(QStringLiteral("1 ="), Frame1));
    satuanBesar->addWidget(LabelKonversi);
    satuanBesar->addWidget(Labelnunit);
    satuanBesar->addStretch(1);
    // This row is a layout, not a widget, so it cannot go through tambah. It spans all three
    // columns and advances baris itself; otherwise the next row would land on top of it.
    isian->addLayout(satuanBesar, baris++, 0, 1, 3);
    tambah(LabelHargaJualB1, txtjual1BU);
    tambah(LabelHargaJualB2, txtjual2BU);
    tambah(label(QStringLiteral("Jumlah di etalase"), Frame1), txtjumlah);
    tambah(label(QStringLiteral("Diskon"), Frame1), txtdiskon);
    tambah(txtket1, Combo2);
    tambah(txtket2, Combo1);
    tambah(txtket3, Combo3);
    tambah(OptionBKP, OptionNONBKP);
    isian->setColumnStretch(1, 1);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdsimpan);
    bawah->addWidget(Command1);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Frame1);
    tata->addLayout(bawah);
    resize(480, 560);

    // ---- behaviour ----
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{Combo1, barang::panjangKeterangan},
                           {Combo2, barang::panjangKeterangan},
                           {Combo3, barang::panjangKeterangan}});
    for (QLineEdit* k : {txtjual1, txtjual, txtjual1BU, txtjual2BU, txtjumlah, txtdiskon}) {
        // The four prices get the standard number format, the shelf quantity and the discount the
        // compact one.
        const bool harga = k != txtjumlah && k != txtdiskon;
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus,
                              harga ? ui::BentukAngka::Standar : ui::BentukAngka::Ringkas);
        ui::pasangPilihSemua(k);
    }
    connect(namagrup, &QComboBox::currentIndexChanged, this, &Isibarang2::pilihGroup);
    connect(namadept, &QComboBox::currentIndexChanged, this, &Isibarang2::pilihDept);
    connect(cmdsimpan, &QPushButton::clicked, this, &Isibarang2::simpan);
    connect(Command1, &QPushButton::clicked, this, &Isibarang2::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Opening: the captions (their rows added when missing), the note values, the groups.
    barang::JudulEtalase judul;
    QStringList ket[3];
    bool kunciJumlah = false;
    // The results go into variables declared outside, so the window can still be built when
    // reading fails: whatever was not read stays empty, and the quantity box is not locked by this
    // setting.
    ui::jalankanAtauLapor(this, [&] {
        judul = barang::judulEtalase(db_);
        for (int n = 0; n < 3; ++n)
            ket[n] = barang::nilaiKeterangan(db_, n + 1);
        kunciJumlah = pengaturan::aktif(db_, QStringLiteral("ubahharga"));
    });
    Label5->setText(judul.h2);
    LabelHargaJualB1->setText(judul.h2);
    Label4->setText(judul.h3);
    LabelHargaJualB2->setText(judul.h3);
    txtket1->setText(judul.k1);
    txtket2->setText(judul.k2);
    txtket3->setText(judul.k3);
    // The box names do not follow the note numbers: Combo2 holds note 1, Combo1 note 2 and Combo3
    // note 3. bukaEdit and dariLayar use the same pairing, so a change here has to be made in all
    // three places.
    Combo2->addItems(ket[0]);
    Combo1->addItems(ket[1]);
    Combo3->addItems(ket[2]);
    txtjumlah->setEnabled(!kunciJumlah);
    // The starting values of a new item are set here once. bukaBaru does not touch these boxes
    // again and relies on them.
    for (QLineEdit* k : {txtjual1, txtjual, txtjual1BU, txtjual2BU})
        k->setText(angka::standar(0));
    txtjumlah->setText(QStringLiteral("0"));
    txtdiskon->setText(QStringLiteral("0"));
    // A dash stands for "no barcode", because simpan refuses an empty barcode box.
    txtbarcode->setText(QStringLiteral("-"));
    // Has to follow addItems: filling an empty list selects its first entry and would put that
    // text in the box in place of the dash.
    for (QComboBox* c : {Combo2, Combo1, Combo3})
        c->setEditText(QStringLiteral("-"));
    OptionNONBKP->setChecked(true);
    isiGroup();
}

// Loads the groups and selects the first one, which in turn loads its departments. Without any
// group both code boxes stay empty, and simpan then refuses to save.
void Isibarang2::isiGroup()
{
    ui::jalankanAtauLapor(this, [this] { group_ = barang::daftarGroup(db_); });
    {
        // The first addItem on an empty list already changes the current index. Unblocked, that
        // would run pilihGroup in the middle of the filling and once more below.
        const QSignalBlocker tahan(namagrup);
        namagrup->clear();
        for (const barang::Kelompok& g : group_)
            namagrup->addItem(g.nama);
    }
    if (!group_.isEmpty()) {
        namagrup->setCurrentIndex(0);
        // Called directly because index 0 has been current since the filling, so
        // setCurrentIndex(0) sends no signal.
        pilihGroup(0);
    }
}

// Takes over the code of the chosen group and reloads the departments under it. The index is valid
// for group_ because the list was filled from it in the same order; the guard also catches the -1
// that an empty list reports.
void Isibarang2::pilihGroup(int i)
{
    if (i < 0 || i >= group_.size())
        return;
    txtgrup->setText(group_[i].kode);
    // Emptied before reading, so that a failed read cannot leave the previous group's departments
    // on offer under the new group.
    dept_.clear();
    ui::jalankanAtauLapor(this, [&] { dept_ = barang::daftarDept(db_, group_[i].kode); });
    {
        const QSignalBlocker tahan(namadept);
        namadept->clear();
        for (const barang::Kelompok& d : dept_)
            namadept->addItem(d.nama);
    }
    if (dept_.isEmpty()) {
        // The former group's department code must not remain beside the new group. With the box
        // empty, simpan refuses to save until a group with departments is chosen.
        txtdept->clear();
        ui::pesan(this, QStringLiteral("Group ") + group_[i].nama + QStringLiteral(" belum mempunyai departemen !"),
                  QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        return;
    }
    namadept->setCurrentIndex(0);
    // Direct call for the same reason as in isiGroup: the index is already 0 and no signal would
    // come.
    pilihDept(0);
}

void Isibarang2::pilihDept(int i)
{
    if (i >= 0 && i < dept_.size())
        txtdept->setText(dept_[i].kode);
}

void Isibarang2::bukaBaru(const QString& kode, const QString& nama, double konversi, const QString& nunit, bool bkp)
{
    edit_ = false;
    kunciSesuaiHak(sesi_, {txtjual1, txtjual, txtjual1BU, txtjual2BU}, txtjumlah, true);
    (bkp ? OptionBKP : OptionNONBKP)->setChecked(true);
    txtkode->setText(kode);
    txtnama->setText(nama);
    LabelKonversi->setText(angka::kuantitas(konversi, 6));
    Labelnunit->setText(nunit);
    Text2->setText(nunit);
    cmdsimpan->show();
    Command1->hide();
    setWindowTitle(QStringLiteral("Isi Barang untuk Etalase"));
    txtbarcode->setFocus();
    // Has to stay last: the boxes as filled here become the unchanged state, and anything set
    // afterwards would count as typed by the user.
    tercatat_.catat();
}

// Reads the item first and takes the BKP choice from its VAT status. If reading fails or no item
// has this code, the window stays as it was.
void Isibarang2::bukaBaru(const QString& kode)
{
    std::optional<barang::Barang> b;
    if (ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, kode); }) && b)
        bukaBaru(b->kode, b->nama, b->konversi, b->nunit, barang::kenaPpn(*b));
}

void Isibarang2::bukaEdit(const QString& kode)
{
    if (const auto b = kendali::bacaBarangDibuka(this, [&] { return barang::bacaData(db_, kode); }))
        bukaEdit(*b);
}

// Fills every box from the item and swaps "Simpan" for "Update". The order matters: the
// departments can only be searched once pilihGroup has loaded those of the item's group.
void Isibarang2::bukaEdit(const barang::DataBarang& b)
{
    edit_ = true;
    kunciSesuaiHak(sesi_, {txtjual1, txtjual, txtjual1BU, txtjual2BU}, txtjumlah);
    txtkode->setText(b.kode);
    txtnama->setText(b.nama);
    txtbarcode->setText(b.barcode);
    (b.bkp() ? OptionBKP : OptionNONBKP)->setChecked(true);
    if (const int g = cariKode(group_, b.kdGroup); g >= 0) {
        {
            const QSignalBlocker tahan(namagrup);
            namagrup->setCurrentIndex(g);
        }
        pilihGroup(g);
        if (const int d = cariKode(dept_, b.kdDept); d >= 0) {
            // Blocked because only the shown name has to change here; the department code is
            // written below.
            const QSignalBlocker tahan(namadept);
            namadept->setCurrentIndex(d);
        }
    }
    // Written after the lists, because pilihGroup has just put the group's first department in
    // txtdept. For an item in department "D3" the box may hold "D1" until here. It also keeps the
    // item's own codes when they are not in the lists.
    txtgrup->setText(b.kdGroup);
    txtdept->setText(b.kdDept);
    Text2->setText(b.nunit);
    Labelnunit->setText(b.nunit);
    LabelKonversi->setText(angka::kuantitas(b.konversi, 6));
    txtjual1->setText(angka::standar(b.hargaJual1));
    txtjual->setText(angka::standar(b.hargaJual2));
    txtjual1BU->setText(angka::standar(b.hargaJualBig2));
    txtjual2BU->setText(angka::standar(b.hargaJualBig3));
    txtjumlah->setText(angka::kuantitas(b.jumlahEtalase, 6));
    txtdiskon->setText(QString::number(b.discount));
    Combo2->setEditText(b.keterangan1);
    Combo1->setEditText(b.keterangan2);
    Combo3->setEditText(b.keterangan3);
    // Kept for two uses: perbarui passes it on beside the new values, and dariLayar takes the
    // shelf quantity from it when that box is locked.
    dimuat_ = b;
    Text1->setText(angka::kuantitas(b.jumlahEtalase, 6));
    Text3->setText(angka::kuantitas(b.stokDiTangan(), 6));
    Text4->setText(angka::standar(b.hpp));
    cmdsimpan->hide();
    Command1->show();
    setWindowTitle(QStringLiteral("Edit Barang untuk Etalase"));
    Frame1->setTitle(QStringLiteral("Edit Data Barang"));
    txtbarcode->setFocus();
    tercatat_.catat();
}

// Gathers the boxes without checking them; simpan and perbarui test the numbers first. With the
// quantity box locked, an edited item loaded with 12 on the shelf yields 12 again, and a new one
// yields 0.
barang::Etalase Isibarang2::dariLayar() const
{
    barang::Etalase e;
    e.kode = txtkode->text().trimmed();
    e.barcode = txtbarcode->text();
    e.kdGroup = txtgrup->text();
    e.kdDept = txtdept->text();
    // Caption h2 belongs to hargaJual1 and hargaJualBig2, caption h3 to hargaJual2 and
    // hargaJualBig3: the numbers in the field names differ by one between small and big unit.
    e.hargaJual1 = angka::baca(txtjual1->text());
    e.hargaJual2 = angka::baca(txtjual->text());
    e.hargaJualBig2 = angka::baca(txtjual1BU->text());
    e.hargaJualBig3 = angka::baca(txtjual2BU->text());
    // A quantity that may not be typed keeps what the item holds.
    e.jumlah = txtjumlah->isEnabled() ? ui::bacaKotak(txtjumlah) : (edit_ ? dimuat_.jumlahEtalase : 0.0);
    e.discount = angka::baca(txtdiskon->text());
    e.keterangan1 = Combo2->currentText();
    e.keterangan2 = Combo1->currentText();
    e.keterangan3 = Combo3->currentText();
    e.ppn = OptionBKP->isChecked();
    return e;
}

// Checks, writes, asks whether another item follows, then tells the others and closes. Every
// failed step returns with the window open and the input intact.
void Isibarang2::simpan()
{
    if (!kendali::angkaTerbaca({txtjual1, txtjual, txtjual1BU, txtjual2BU, txtjumlah, txtdiskon}))
        return;
    for (QLineEdit* k : {txtbarcode, txtgrup, txtdept, txtjual1, txtjual, txtjumlah, txtdiskon}) {
        // Blanks alone count as empty. The big-unit prices and the notes are not among the boxes
        // required here.
        if (k->text().trimmed().isEmpty()) {
            ui::pesan(this, QStringLiteral("Data harus dilengkapi !"), QStringLiteral("Pesan"));
            return;
        }
    }
    const barang::Etalase e = dariLayar();
    if (!kendali::simpanBarang(this, db_, sesi_.userId, [&](Simpanan& s) { barang::simpanEtalase(s, e); },
                               QStringLiteral("Proses penyimpanan gagal!")))
        return;
    // Marks the stored contents as unchanged, so that closing below finds nothing unsaved.
    tercatat_.catat();
    // The data are already stored at this point. The answer decides nothing here and only travels
    // on with the signal.
    const bool lagi = ui::konfirmasi(this,
                                     QStringLiteral("Data barang untuk etalase sudah disimpan.\n"
                                                    "Apakah Anda ingin menyimpan barang baru ?"),
                                     QStringLiteral("Konfirmasi"));
    BeritaBarang::berubah();
    emit etalaseBaruDisimpan(lagi);
    close();
}

// Unlike simpan it passes the loaded item, the user name and the time along with the new values,
// and it closes without a question or a signal.
void Isibarang2::perbarui()
{
    if (!kendali::angkaTerbaca({txtjual1, txtjual, txtjual1BU, txtjual2BU, txtjumlah, txtdiskon}))
        return;
    const barang::Etalase e = dariLayar();
    // Read once before the save starts, so the time handed over does not depend on how long saving
    // takes.
    const QTime waktu = kendali::waktuJam(Label3);
    if (!kendali::simpanBarang(
            this, db_, sesi_.userId,
            [&](Simpanan& s) { barang::perbaruiEtalase(s, e, dimuat_, sesi_.namaUser, waktu); },
            QStringLiteral("Proses penyimpanan gagal!")))
        return;
    tercatat_.catat();
    close();
}

}  // namespace selvantar
