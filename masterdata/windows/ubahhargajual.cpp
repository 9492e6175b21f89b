/*
 * Window for editing the six selling prices of one item, each shown beside its margin over cost.
 * Callers go through buka, which checks the user's rights, builds the window and has bukaBarang
 * read the item and fill the boxes. From then on the boxes hold the working values: Enter in a
 * price or margin box recalculates the other one from the cost shown, and simpan reads the prices
 * back from their boxes. The item as loaded is kept in dimuat_ and goes along with the save.
 */
#include "masterdata/windows/ubahhargajual.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/simpan.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The status is compared without regard to case, so "AKTIF" and "aktif" count as active too; any
// other text, an empty one included, does not.
bool aktif(const barang::Barang& b) { return b.status.compare(QLatin1String("Aktif"), Qt::CaseInsensitive) == 0; }

}  // namespace

// Builds an empty form: prices and margins start at zero, and the item's values and the price
// titles arrive with bukaBarang.
ubahhargajual::ubahhargajual(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("ubahhargajual"));
    setWindowTitle(QStringLiteral("Ubah Harga Jual"));

    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), this, true);
    for (QLineEdit* k : {Text3, Text4, Text5})
        k->setAlignment(Qt::AlignRight);

    auto* frameNormal = new QGroupBox(QStringLiteral("Harga Jual Normal Unit dan Margin"), this);
    auto* frameBig = new QGroupBox(QStringLiteral("Harga Jual Big Unit dan Margin"), this);
    // Makes one row of title, price, margin and percent sign. The widget pointers are taken by
    // reference because the row creates the widgets and stores them in the window's members.
    const auto baris = [](QGroupBox* f, QLabel*& judul, const char* namaJudul, const QString& teks, QLineEdit*& harga,
                          const char* namaHarga, QLineEdit*& margin, const char* namaMargin, int r) {
        auto* g = qobject_cast<QGridLayout*>(f->layout());
        judul = ui::label(teks, f, QString::fromLatin1(namaJudul));
        harga = ui::kotakAngka(QString::fromLatin1(namaHarga), angka::standar(0), f, ui::BentukAngka::Standar);
        margin = ui::kotakAngka(QString::fromLatin1(namaMargin), QStringLiteral("0"), f, ui::BentukAngka::Ringkas);
        g->addWidget(judul, r, 0);
        g->addWidget(harga, r, 1);
        g->addWidget(margin, r, 2);
        g->addWidget(ui::label(QStringLiteral("%"), f), r, 3);
    };
    // Each frame needs its grid before the first call of baris, which fetches it with f->layout()
    // and would otherwise work on a null pointer.
    new QGridLayout(frameNormal);
    new QGridLayout(frameBig);
    baris(frameNormal, Label12, "Label12", QStringLiteral("Harga 1"), Text6, "Text6", Text9, "Text9", 0);
    baris(frameNormal, Label13, "Label13", QStringLiteral("Harga 2"), Text7, "Text7", Text10, "Text10", 1);
    baris(frameNormal, Label14, "Label14", QStringLiteral("Harga 3"), Text8, "Text8", Text11, "Text11", 2);
    baris(frameBig, Label21, "Label21", QStringLiteral("Harga 1"), Text21, "Text21", Text12, "Text12", 0);
    baris(frameBig, Label22, "Label22", QStringLiteral("Harga 2"), Text22, "Text22", Text13, "Text13", 1);
    baris(frameBig, Label23, "Label23", QStringLiteral("Harga 3"), Text23, "Text23", Text14, "Text14", 2);

    auto* frameKonversi = new QGroupBox(QStringLiteral("Konversi Satuan"), this);
    txtNilaiSatuan = ui::kotak(QStringLiteral("txtNilaiSatuan"), frameKonversi, true);
    // The left side of the conversion is fixed at 1 and bukaBarang leaves it alone; only the count
    // on the right varies by item, as in 1 box = 12 pieces.
    txtNilaiSatuan->setText(QStringLiteral("1"));
    txtKonversi = ui::kotak(QStringLiteral("txtKonversi"), frameKonversi, true);
    txtNilaiSatuanBig = ui::kotak(QStringLiteral("txtNilaiSatuanBig"), frameKonversi, true);
    txtKonversiBig = ui::kotak(QStringLiteral("txtKonversiBig"), frameKonversi, true);
    auto* tataKonversi = new QHBoxLayout(frameKonversi);
    tataKonversi->addWidget(txtNilaiSatuan);
    tataKonversi->addWidget(txtKonversi);
    tataKonversi->addWidget(ui::label(QStringLiteral("="), frameKonversi));
    tataKonversi->addWidget(txtNilaiSatuanBig);
    tataKonversi->addWidget(txtKonversiBig);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* atas = new QGridLayout;
    const std::pair<const char*, QLineEdit*> kepala[] = {
        {"Kode", Text1}, {"Nama", Text2}, {"HPP", Text3}, {"Harga Beli ", Text4}, {"Stock", Text5}};
    int r = 0;
    for (const auto& [teks, k] : kepala) {
        atas->addWidget(ui::label(QString::fromLatin1(teks), this), r, 0);
        atas->addWidget(k, r++, 1);
    }
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(frameNormal);
    tata->addWidget(frameBig);
    tata->addWidget(frameKonversi);
    tata->addLayout(tombol);

    // Enter in a price or margin box computes its partner before moving on.
    const std::tuple<QLineEdit*, QLineEdit*, bool> pasangan[] = {
        {Text6, Text9, false},   {Text7, Text10, false},  {Text8, Text11, false},
        {Text21, Text12, true},  {Text22, Text13, true},  {Text23, Text14, true}};
    QList<QWidget*> kotakEnter;
    for (const auto& [harga, margin, besar] : pasangan) {
        kotakEnter << harga << margin;
        // The init-captures copy the pointers and the flag out of the structured binding, so each
        // handler keeps its own pair after the loop has moved on.
        connect(harga, &QLineEdit::returnPressed, this, [this, harga = harga, margin = margin, besar = besar] {
            enterHarga(harga, margin, besar);
        });
        connect(margin, &QLineEdit::returnPressed, this, [this, harga = harga, margin = margin, besar = besar] {
            enterMargin(margin, harga, besar);
        });
    }
    ui::pasangEnterSebagaiTab(this, kotakEnter);
    ui::batasiIsian(this);
    connect(cmdsimpan, &QPushButton::clicked, this, &ubahhargajual::simpan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
}

ubahhargajual* ubahhargajual::buka(const QSqlDatabase& db, const Sesi& sesi, const QString& kode, QWidget* induk)
{
    // Its save asks the cost right and the right to change a selling price.
    if (!sesi.CEditHpp || !sesi.EditJual) {
        ui::pesan(induk, QStringLiteral(" Tidak bisa edit harga jual... keterbatasan hak akses.."), ui::judulBawaan());
        return nullptr;
    }
    // The window is returned without being shown. When induk is given, Qt's parent ownership
    // deletes the window along with it.
    auto* w = new ubahhargajual(db, sesi, induk);
    if (!w->bukaBarang(kode)) {
        // The reason has already been told to the user by bukaBarang, so the unused window is just
        // removed.
        delete w;
        return nullptr;
    }
    return w;
}

bool ubahhargajual::bukaBarang(const QString& kode)
{
    std::optional<barang::Barang> b;
    barang::JudulEtalase judul;
    // Both reads share one guarded call, so if either fails no box has been touched yet.
    if (!ui::jalankanAtauLapor(this, [&] {
            judul = barang::judulEtalase(db_);
            b = barang::baca(db_, kode);
        }))
        return false;
    // An unknown code and an inactive item end in the same message; the test for an empty result
    // must come first, since aktif dereferences it.
    if (!b || !aktif(*b)) {
        kendali::laporTidakAdaData(this);
        return false;
    }
    // Kept whole because simpan passes it to ubahHargaJual beside the new prices.
    dimuat_ = *b;
    Text1->setText(b->kode);
    Text2->setText(b->nama);
    Text3->setText(angka::standar(b->hpp));
    Text4->setText(angka::standar(b->hargaBeli));
    Text5->setText(angka::kuantitas(b->stokDiTangan()));
    // The field numbers run one behind the titles here: the first price is hargaJual, the second
    // hargaJual1, the third hargaJual2. simpan must keep the same pairing.
    const std::tuple<QLineEdit*, QLineEdit*, double> kecil[] = {
        {Text6, Text9, b->hargaJual}, {Text7, Text10, b->hargaJual1}, {Text8, Text11, b->hargaJual2}};
    for (const auto& [harga, margin, nilai] : kecil) {
        harga->setText(angka::standar(nilai));
        margin->setText(barang::teksMarkup(barang::markup(nilai, b->hpp)));
    }
    // For the big unit the numbers do match the position: hargaJualBig, then hargaJualBig2 and
    // hargaJualBig3. Their margins also need the conversion, because hpp is the cost of one small
    // unit.
    const std::tuple<QLineEdit*, QLineEdit*, double> besar[] = {
        {Text21, Text12, b->hargaJualBig}, {Text22, Text13, b->hargaJualBig2}, {Text23, Text14, b->hargaJualBig3}};
    for (const auto& [harga, margin, nilai] : besar) {
        harga->setText(angka::standar(nilai));
        margin->setText(barang::teksMarkup(barang::markupBesar(nilai, b->hpp, b->konversi)));
    }
    // The line reads as 1 bunit = konversi nunit, so the big unit's name belongs on the left.
    txtKonversi->setText(b->bunit);
    txtNilaiSatuanBig->setText(angka::kuantitas(b->konversi));
    txtKonversiBig->setText(b->nunit);
    // The two frames share one set of titles, so the first title heads the first price of both
    // units, and so on.
    for (QLabel* l : {Label12, Label21})
        l->setText(judul.h1);
    for (QLabel* l : {Label13, Label22})
        l->setText(judul.h2);
    for (QLabel* l : {Label14, Label23})
        l->setText(judul.h3);
    // Has to follow the last setText, so that the values just loaded are the ones later typing is
    // measured against.
    tercatat_.catat();
    return true;
}

// Works from the displayed text, so the cost carries the rounding of its box. With a cost of 1,000
// and 12 small units in the big one, the base is 1,000 for a small-unit price and 12,000 for a
// big-unit one.
double ubahhargajual::dasar(bool besar) const
{
    const double hpp = angka::baca(Text3->text());
    return besar ? hpp * angka::baca(txtNilaiSatuanBig->text()) : hpp;
}

// The price is read once, before its box is rewritten in standard format, and the margin is worked
// out from that same number.
void ubahhargajual::enterHarga(QLineEdit* harga, QLineEdit* margin, bool besar)
{
    const double nilai = angka::baca(harga->text());
    margin->setText(barang::teksMarkup(barang::markup(nilai, dasar(besar))));
    harga->setText(angka::standar(nilai));
    focusNextChild();
}

// The margin is a percentage added to the cost, not a share of the price: 25 on a base of 12,000
// gives 12,000 + 0.25 * 12,000 = 15,000. With a base of zero the price becomes zero whatever the
// margin.
void ubahhargajual::enterMargin(QLineEdit* margin, QLineEdit* harga, bool besar)
{
    const double persen = ui::bacaKotak(margin);
    const double pokok = dasar(besar);
    harga->setText(angka::standar(pokok + persen / 100.0 * pokok));
    margin->setText(barang::teksMarkup(persen));
    focusNextChild();
}

void ubahhargajual::simpan()
{
    // Checked before anything is read or written; the margin boxes are left out because margins
    // are not saved and count only through the price that enterMargin puts in its box.
    if (!kendali::angkaTerbaca({Text6, Text7, Text8, Text21, Text22, Text23}))
        return;
    barang::HargaJual h;
    h.hargaJual = angka::baca(Text6->text());
    h.hargaJual1 = angka::baca(Text7->text());
    h.hargaJual2 = angka::baca(Text8->text());
    h.hargaJualBig = angka::baca(Text21->text());
    h.hargaJualBig2 = angka::baca(Text22->text());
    h.hargaJualBig3 = angka::baca(Text23->text());
    // On a false result the window stays open with the typed prices in place.
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { barang::ubahHargaJual(s, dimuat_, h); }, {}))
        return;
    // Must come before close(), or the prices just saved would still count as unsaved typing and
    // bring up the question.
    tercatat_.catat();
    ui::pesan(this, QStringLiteral(" Harga Jual baru sudah di simpan ... "), ui::judulBawaan());
    BeritaBarang::berubah();
    close();
}

}  // namespace selvantar
