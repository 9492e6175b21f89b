/*
 * Corrects the data of an existing item. bukaBarang fills the boxes from a loaded record and keeps
 * that record in dimuat_; perbarui checks the input, gathers it with dariLayar and hands both the
 * new values and the loaded record to barang::koreksi. An item must therefore be opened before
 * anything is saved. After a successful save the window closes and the change is announced through
 * BeritaBarang.
 */
#include "masterdata/windows/Kbarang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "masterdata/barang.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

Kbarang::Kbarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : IsianBarang(db, sesi, induk)
{
    setObjectName(QStringLiteral("Kbarang"));
    setWindowTitle(QStringLiteral("Koreksi Data Barang"));

    Label1 = kendali::judul(QStringLiteral("Koreksi Data Barang"), this, 1.4);

    txtkode = kotak(QStringLiteral("txtkode"), this, true);
    txtkode->setToolTip(QStringLiteral(" Kode barang tidak bisa diedit "));
    // Tab passes over the box, but it can still be clicked to select and copy the code.
    txtkode->setFocusPolicy(Qt::ClickFocus);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtjual = kotak(QStringLiteral("txtjual"), this);
    txtjualBig = kotak(QStringLiteral("txtjualBig"), this);
    buatAkun(txtjual);
    txtpemasok = kotak(QStringLiteral("txtpemasok"), this, true);
    txtpemasok->setFocusPolicy(Qt::ClickFocus);
    cmdpemasok = tombol(QStringLiteral("cmdpemasok"), QStringLiteral("..."), this);
    Check1 = new QCheckBox(QStringLiteral("Barang ini sudah tidak aktif "), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkChkKonsi = new QCheckBox(QStringLiteral("Konsinyasi"), this);
    chkChkKonsi->setObjectName(QStringLiteral("chkChkKonsi"));

    Frame2 = new QGroupBox(QStringLiteral("Satuan"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame3 = new QGroupBox(QStringLiteral("Konversi"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    buatSatuan(Frame2, Frame3);
    // The small unit is shown here, not changed.
    normal1->setReadOnly(true);
    normal1->setEnabled(false);

    txtjumlah = kotak(QStringLiteral("txtjumlah"), this);
    Label14 = label(QString(), this, QStringLiteral("Label14"));
    Text4 = kotak(QStringLiteral("Text4"), this, true);
    Text4->setFocusPolicy(Qt::NoFocus);
    Label15 = label(QString(), this, QStringLiteral("Label15"));
    txtstok = kotak(QStringLiteral("txtstok"), this);
    for (QLineEdit* k : {txtjual, txtjualBig, txtjumlah, Text4, txtstok})
        k->setAlignment(Qt::AlignRight);
    kunciSesuaiHak(sesi_, {txtjual, txtjualBig}, txtjumlah);

    // Hidden boxes that receive the loaded quantity, the stock on hand and the cost when an item
    // is opened.
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text3 = kotak(QStringLiteral("Text3"), this, true);
    Label13 = label(QString(), this, QStringLiteral("Label13"));
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Label13)})
        w->hide();
    // The clock runs in the hidden Label13, and perbarui takes the time of the correction from
    // there.
    Timer1 = kendali::pasangJam(Label13, this);

    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // ---- layout ----
    kendali::BarisIsian isian{new QGridLayout, this};
    isian.tambah(QStringLiteral("Kode Barang"), txtkode);
    isian.tambah(QStringLiteral("Nama Barang"), txtnama);
    auto* jumlah = new QHBoxLayout;
    jumlah->addWidget(txtjumlah);
    jumlah->addWidget(Label14);
    jumlah->addWidget(label(QStringLiteral("(Normal Unit)"), this));
    jumlah->addWidget(label(QStringLiteral("atau"), this));
    jumlah->addWidget(Text4);
    jumlah->addWidget(Label15);
    jumlah->addWidget(label(QStringLiteral("(Big Unit)"), this));
    // This row is built by hand because it holds two quantities with their units. Label and boxes
    // share isian.baris, which moves on only once the boxes are placed.
    isian.grid->addWidget(label(QStringLiteral("Jumlah "), this), isian.baris, 0);
    isian.grid->addLayout(jumlah, isian.baris++, 1, 1, 3);
    isian.tambah(QStringLiteral("Harga Jual Normal"), txtjual);
    isian.tambah(QStringLiteral("Harga Jual Big Unit"), txtjualBig);
    isian.tambah(QStringLiteral("Minimum Level "), txtstok);
    isian.grid->addWidget(label(QStringLiteral("Nomor Perkiraan Penghubung :"), this), isian.baris++, 0, 1, 4);
    susunAkun(isian);
    isian.tambah(QStringLiteral("Supllier / Pemasok"), txtKdPemasok, txtpemasok, cmdpemasok);
    isian.grid->addWidget(label(QStringLiteral("Konsinyasi"), this), isian.baris, 0);
    isian.grid->addWidget(chkChkKonsi, isian.baris++, 1);
    susunBkp(isian);
    // Both frames stand side by side, so the row counter is raised only with the second.
    isian.grid->addWidget(Frame2, isian.baris, 0, 1, 2);
    isian.grid->addWidget(Frame3, isian.baris++, 2, 1, 2);
    isian.grid->addWidget(Check1, isian.baris++, 0, 1, 4);
    isian.grid->setColumnStretch(1, 1);
    isian.grid->setColumnStretch(2, 2);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdupdate);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addLayout(isian.grid);
    tata->addLayout(bawah);
    resize(600, 560);

    QWidget* urutan[] = {txtnama,     txtjumlah,  txtjual,     txtjualBig, txtstok,      pbarang, Command2,
                         ppendapatan, Command3,   phpp,        Command4,   cmdpemasok,   chkChkKonsi, OptionBKP,
                         OptionNONBKP, big1,      konversi,    Check1,     cmdupdate,    cmdkeluar};
    // Each call links one widget to the next, so the array order is the Tab order. A new input box
    // has to be added to the array at its place to be reached in sequence.
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    // ---- behaviour ----
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{txtnama, barang::panjangNama}});
    // The number forms match how bukaBarang writes these boxes: prices in the standard form,
    // quantities, minimum level and conversion in the short one. The conversion also gets a
    // different filter from the others, Titik instead of TitikMinus.
    for (QLineEdit* k : {txtjual, txtjualBig})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    for (QLineEdit* k : {txtjumlah, txtstok})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Ringkas);
    ui::pasangSaringAngka(konversi, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    for (QLineEdit* k : {txtjumlah, txtjual, txtjualBig, txtstok, konversi})
        ui::pasangPilihSemua(k);
    txtnama->installEventFilter(this);
    connect(cmdpemasok, &QPushButton::clicked, this,
            [this] { pilihPemasok(DPemasok2::Pilih::BarangEdit, txtpemasok); });
    connect(cmdupdate, &QPushButton::clicked, this, &Kbarang::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &Kbarang::keluar);

    // With the setting "ubahharga" on, the quantity box is disabled, and dariLayar then uses the
    // loaded quantity instead of the text.
    bool kunciJumlah = false;
    ui::jalankanAtauLapor(this, [&] { kunciJumlah = pengaturan::aktif(db_, QStringLiteral("ubahharga")); });
    txtjumlah->setEnabled(!kunciJumlah);
}

// Reads the item by its code and passes it to the overload below. When the read yields no item,
// the form keeps what it held.
void Kbarang::bukaBarang(const QString& kode)
{
    if (const auto b = kendali::bacaBarangDibuka(this, [&] { return barang::bacaData(db_, kode); }))
        bukaBarang(*b);
}

// Puts a loaded item on the screen and makes it the base for the next save. The big-unit quantity
// is the quantity divided by the conversion, so 30 small units at 12 per big unit show as 2.5; a
// conversion of zero or less leaves that box empty, which also avoids dividing by zero.
void Kbarang::bukaBarang(const barang::DataBarang& b)
{
    txtkode->setText(b.kode);
    txtnama->setText(b.nama);
    txtjual->setText(angka::standar(b.hargaJual));
    txtjualBig->setText(angka::standar(b.hargaJualBig));
    pbarang->setText(b.perkiraanBarang);
    pb->setText(b.deskripsiBarang);
    ppendapatan->setText(b.perkiraanPendapatan);
    pp->setText(b.deskripsiPendapatan);
    phpp->setText(b.perkiraanHpp);
    ph->setText(b.deskripsiHpp);
    txtKdPemasok->setText(b.kdPemasok);
    txtpemasok->setText(b.namaPemasok);
    Check1->setChecked(b.tidakAktif());
    chkChkKonsi->setChecked(b.konsinyasi);
    pilihBkp(b.bkp());
    normal1->setText(b.nunit);
    big1->setText(b.bunit);
    konversi->setText(angka::kuantitas(b.konversi, 6));
    Label14->setText(b.nunit);
    Label15->setText(b.bunit);
    // "###.##": at most two decimals; teksMarkup writes numbers in that form.
    Text4->setText(b.konversi > 0 ? barang::teksMarkup(b.jumlahAkhir / b.konversi) : QString());
    txtstok->setText(angka::kuantitas(b.stokMin, 6));
    txtjumlah->setText(angka::kuantitas(b.jumlahAkhir, 6));
    // Kept whole, since perbarui passes it to barang::koreksi beside the new values.
    dimuat_ = b;
    Text1->setText(angka::kuantitas(b.jumlahAkhir, 6));
    Text2->setText(angka::kuantitas(b.stokDiTangan(), 6));
    Text3->setText(angka::standar(b.hpp));
    txtnama->setFocus();
    // Has to come after the last box is filled, otherwise the loading itself would count as an
    // unsaved change.
    tercatat_.catat();
}

// Builds the correction from the boxes. It relies on dimuat_ when the quantity box is disabled.
// isEnabled is also false while the whole window is disabled, so a call made at such a time would
// take the loaded quantity and drop a typed one.
barang::Koreksi Kbarang::dariLayar() const
{
    barang::Koreksi k;
    k.kode = txtkode->text().trimmed();
    k.nama = txtnama->text();
    k.hargaJual = angka::baca(txtjual->text());
    k.hargaJualBig = angka::baca(txtjualBig->text());
    tulisAkun(k);
    k.tidakAktif = Check1->isChecked();
    k.nunit = normal1->text();
    k.bunit = big1->text();
    k.konversi = ui::bacaKotak(konversi);
    k.stokMin = ui::bacaKotak(txtstok);
    // A quantity that may not be typed stays as loaded.
    k.jumlah = txtjumlah->isEnabled() ? ui::bacaKotak(txtjumlah) : dimuat_.jumlahAkhir;
    k.konsinyasi = chkChkKonsi->isChecked();
    k.bkp = OptionBKP->isChecked();
    return k;
}

void Kbarang::perbarui()
{
    // Checked before dariLayar turns the texts into numbers, so an unreadable entry stops the save
    // at this point.
    if (!kendali::angkaTerbaca({txtjual, txtjualBig, txtstok, txtjumlah, konversi}))
        return;
    // Read once: the values checked by konversiDiterima are the same ones written in the save.
    const barang::Koreksi k = dariLayar();
    if (!konversiDiterima(k.konversi, k.nunit, k.bunit))
        return;
    const QTime waktu = kendali::waktuJam(Label13);
    // If the save fails the window stays open with the typed values, and neither the snapshot nor
    // the other windows are touched.
    if (!kendali::simpanBarang(
            this, db_, sesi_.userId,
            [&](Simpanan& s) { barang::koreksi(s, k, dimuat_, sesi_.namaUser, waktu); },
            QStringLiteral("Proses penyimpanan gagal!")))
        return;
    // As every other save of the item does, so that "Update" is not taken for a click that did nothing.
    tercatat_.catat();
    ui::pesan(this, ui::teksSudahDisimpan());
    // The snapshot was renewed just before, so closing finds no unsaved changes to ask about.
    close();
    BeritaBarang::berubah();
}

bool Kbarang::eventFilter(QObject* objek, QEvent* event)
{
    // Esc in the name box acts like "Keluar". Returning true ends the handling there, so the key
    // reaches neither the base class filter nor the box.
    if (objek == txtnama && kendali::tombolEsc(event)) {
        keluar();
        return true;
    }
    return IsianBarang::eventFilter(objek, event);
}

}  // namespace selvantar
