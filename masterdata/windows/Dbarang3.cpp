/*
 * Runs a picker window that lists items, lets the user search by code or name, and hands the
 * chosen item to a callback the opener supplied. `buka` creates the window, and the constructor
 * loads the list and keeps the current row's code and name in two hidden boxes. A pick goes
 * through `jalankan`, which closes the window and then calls the callback. One picker is
 * registered at a time, and opening another closes the earlier one without a pick. A receiver can
 * pass its result to `tulisBaris`, which writes the item and its price into the opener's grid row
 * and boxes.
 */
#include "masterdata/windows/Dbarang3.h"

#include <utility>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

#include "core/angka.h"
#include "core/sesi.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_barang.h"
#include "ui/baris_grid.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::tombol;
using Baris = daftar_barang::Baris;

// The registered picker, or null. QPointer turns null when the widget is destroyed, so `aktif()`
// cannot return a dangling pointer even if the picker goes away with its parent.
QPointer<Dbarang3>& terbuka()
{
    static QPointer<Dbarang3> p;
    return p;
}

// The order matters: `pilih()` walks this list and stops at JobSelesai, so a kind placed after it
// would not react to Enter. The constructor also connects the buttons from this list, so a kind
// left out has a button that does nothing.
constexpr Dbarang3::Pilih semuaJenis[] = {
    Dbarang3::Pilih::Jual,      Dbarang3::Pilih::Beli,     Dbarang3::Pilih::OrderBeli, Dbarang3::Pilih::OrderJual,
    Dbarang3::Pilih::ReturBeli, Dbarang3::Pilih::ReturJual, Dbarang3::Pilih::Costing,  Dbarang3::Pilih::Produksi,
    Dbarang3::Pilih::Mutasi,    Dbarang3::Pilih::Estimasi, Dbarang3::Pilih::Laporan,   Dbarang3::Pilih::Produksi2,
    Dbarang3::Pilih::JobSelesai};

// The kinds whose pick is written into an opener's row; for the other three `tulisBaris` returns
// without touching anything.
bool pilihanGrid(Dbarang3::Pilih j)
{
    return j != Dbarang3::Pilih::Laporan && j != Dbarang3::Pilih::Produksi2 && j != Dbarang3::Pilih::JobSelesai;
}

// Both layouts have the same columns and differ in widths and one heading. The widths add up to
// the same: 1200 + 6250 + 700 = 8150 normally, 1200 + 4850 + 3 x 700 = 8150 for the cashier. The
// fourth column shows `jumlahAkhir` under either heading.
QVector<ModelBarang::KolomBarang> kolomGrid(bool kasir)
{
    using daftar_barang::teksJumlah;
    const auto kode = [](const Baris& b) { return b.kode; };
    const auto nama = [](const Baris& b) { return b.nama; };
    const auto gudang = [](const Baris& b) { return teksJumlah(b.jumlahAkhir); };
    const auto etalase = [](const Baris& b) { return teksJumlah(b.jumlahEtalase); };
    const auto total = [](const Baris& b) { return teksJumlah(b.jumlah()); };
    const auto stokMin = [](const Baris& b) { return teksJumlah(b.stokMin); };
    return {{{QString(), 0}, {}},
            {{QStringLiteral("Kode"), 1200}, kode},
            {{QStringLiteral("Nama Barang"), kasir ? 4850 : 6250}, nama},
            {{kasir ? QStringLiteral("Gudang") : QStringLiteral("Jumlah"), 700, true}, gudang},
            {{QStringLiteral("Etalase"), kasir ? 700 : 0, true}, etalase},
            {{QStringLiteral("Total"), kasir ? 700 : 0, true}, total},
            {{QStringLiteral("Stk Min"), 0, true}, stokMin},
            {{QStringLiteral("Harga Beli"), 0}, {}},
            {{QString(), 0}, {}},
            {{QString(), 0}, {}}};
}

}  // namespace

Dbarang3* Dbarang3::aktif() { return terbuka().data(); }

Dbarang3* Dbarang3::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima)
{
    return buka(pemanggil, jenis, std::move(penerima), Opsi{});
}

Dbarang3* Dbarang3::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Opsi& opsi, const QSqlDatabase& db)
{
    // The earlier opener loses its picker: its pick could otherwise land after it moved on.
    if (Dbarang3* lama = terbuka()) {
        lama->penerima_ = nullptr;
        lama->close();
    }
    // The cashier flag is passed in because the constructor already builds the columns and loads
    // the list, before `sesi_` is set below. Without a session the normal layout is used.
    auto* p = new Dbarang3(db, opsi.sesi && opsi.sesi->kasir, pemanggil);
    // Without a window flag a widget with a parent would be drawn inside the caller. It has to be
    // set before `show()`, since changing window flags hides a widget.
    p->setWindowFlag(Qt::Dialog);
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->sesi_ = opsi.sesi;
    p->kodeProduk_ = opsi.kodeProduk;
    // The shown button is also how the picker remembers its kind: `pilih()` looks for the first
    // one that is not hidden.
    p->tombolPilih(jenis)->show();
    p->Command1->setVisible(opsi.isiBaru);
    p->penerima_ = std::move(penerima);
    terbuka() = p;
    p->show();
    p->raise();
    p->activateWindow();
    p->flexgrid->setFocus();
    return p;
}

Dbarang3::Dbarang3(const QSqlDatabase& db, bool kasir, QWidget* induk) : QWidget(induk), db_(db), kasir_(kasir)
{
    setObjectName(QStringLiteral("Dbarang3"));
    setWindowTitle(QStringLiteral("Pilih Barang"));

    model_ = new ModelBarang(this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    // Text1 and Text3 hold the code and name of the current row. They stay hidden but are what
    // `jalankan` reads, so they must follow each change of row.
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->hide();
    Text3 = kotak(QStringLiteral("Text3"), this, true);
    Text3->hide();

    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Isi Baru"), this);
    Command1->hide();
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    const auto pilihan = [this](const char* nama) { return kendali::tombolPilih(QString::fromLatin1(nama), this); };
    tjual = pilihan("tjual");
    tbeli = pilihan("tbeli");
    obeli = pilihan("obeli");
    ojual = pilihan("ojual");
    rbeli = pilihan("rbeli");
    rjual = pilihan("rjual");
    cmdCosting = pilihan("cmdCosting");
    cmdproduksi = pilihan("cmdproduksi");
    cmdMutasi = pilihan("cmdMutasi");
    cmd_estimasi = pilihan("cmd_estimasi");
    cmdlaporan = pilihan("cmdlaporan");
    cmdProduksi2 = pilihan("cmdProduksi2");
    cmdJobDone = pilihan("cmdJobDone");

    tampil();
    // `tombolPilih` returns the member pointers, so all the buttons have to be created before this
    // loop and the connections below.
    QList<QPushButton*> semuaPilih;
    for (Pilih j : semuaJenis)
        semuaPilih.append(tombolPilih(j));
    const kendali::PencarianPemilih c = kendali::susunPemilih(
        this, flexgrid, QStringLiteral("Tulis yang Anda cari"), QStringLiteral("Text2"), QStringLiteral("Command2"),
        Command1, semuaPilih, cmdkeluar, [this](int r) { pindahKe(r); }, [this] { pilih(); });
    Text2 = c.teks;
    Option1 = c.kode;
    Option2 = c.nama;
    Command2 = c.cari;
    resize(620, 460);

    flexgrid->installEventFilter(this);
    Text2->installEventFilter(this);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);

    // ---- behaviour ----
    connect(Command2, &QPushButton::clicked, this, &Dbarang3::cari);
    connect(Command1, &QPushButton::clicked, this, &Dbarang3::isiBaru);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    for (Pilih j : semuaJenis)
        connect(tombolPilih(j), &QPushButton::clicked, this, [this, j] { jalankan(j); });

    // Loaded last, because filling the list selects the first row and writes to the model, the
    // grid and the hidden boxes.
    isi_data();
    ui::batasiIsian(this);
}

QPushButton* Dbarang3::tombolPilih(Pilih jenis) const
{
    switch (jenis) {
    case Pilih::Jual: return tjual;
    case Pilih::Beli: return tbeli;
    case Pilih::OrderBeli: return obeli;
    case Pilih::OrderJual: return ojual;
    case Pilih::ReturBeli: return rbeli;
    case Pilih::ReturJual: return rjual;
    case Pilih::Costing: return cmdCosting;
    case Pilih::Produksi: return cmdproduksi;
    case Pilih::Mutasi: return cmdMutasi;
    case Pilih::Estimasi: return cmd_estimasi;
    case Pilih::Laporan: return cmdlaporan;
    case Pilih::Produksi2: return cmdProduksi2;
    case Pilih::JobSelesai: return cmdJobDone;
    }
    return tjual;
}

void Dbarang3::tampil()
{
    model_->setKolom(kolomGrid(kasir_));
    model_->pasang(flexgrid);
}

void Dbarang3::isi_data()
{
    // The read finishes before `muat` is entered, so a read that throws leaves the current list in
    // place.
    ui::jalankanAtauLapor(this, [this] { muat(daftar_barang::daftarPilih(db_)); });
}

void Dbarang3::cari()
{
    const auto cara = Option1->isChecked() ? daftar_barang::Cari::Kode : daftar_barang::Cari::Nama;
    // Collected apart from the model, so a failed search leaves the list as it was.
    QVector<Baris> hasil;
    if (!ui::jalankanAtauLapor(this, [&] { hasil = daftar_barang::daftarPilih(db_, cara, Text2->text()); }))
        return;
    // Nothing found: the list and the current item stay as they were.
    if (hasil.isEmpty()) {
        ui::pesan(this, QStringLiteral("Data Tidak Ditemukan!"), ui::judulBawaan());
        Text2->selectAll();
        Text2->setFocus();
        return;
    }
    muat(std::move(hasil));
    flexgrid->setFocus();
}

// Searches as if the user had typed the code: " A01 " is put in the box as "A01" and the code
// option stays checked for later searches. A blank code changes nothing.
void Dbarang3::cariKode(const QString& kode)
{
    if (kode.trimmed().isEmpty())
        return;
    Text2->setText(kode.trimmed());
    Option1->setChecked(true);
    cari();
}

void Dbarang3::muat(QVector<Baris> daftar)
{
    model_->setel(std::move(daftar));
    if (model_->rowCount() == 0) {
        // With Text1 empty, `jalankan` returns at once, so nothing can be picked from an empty
        // list.
        Text1->clear();
        Text3->clear();
        return;
    }
    // Column 1, because column 0 has width 0.
    flexgrid->setCurrentIndex(model_->index(0, 1));
    // Called directly, so the hidden boxes are right without relying on a notice from the view.
    pindahKe(0);
}

void Dbarang3::pindahKe(int baris)
{
    Text1->setText(model_->baris(baris).kode);
    Text3->setText(model_->baris(baris).nama);
}

// Carries out the pick for the kind the picker was opened for. It tests `isHidden()`, the button's
// own state, which does not depend on the window being visible. JobSelesai ends the search, so
// that kind is carried out only by a click on its own button.
void Dbarang3::pilih()
{
    for (Pilih j : semuaJenis) {
        if (j == Pilih::JobSelesai)
            break;
        if (!tombolPilih(j)->isHidden()) {
            jalankan(j);
            return;
        }
    }
}

// Delivers the current item at most once: without a receiver or a current code it does nothing.
// Laporan takes just the code and name from the hidden boxes; the other kinds read the item again,
// so prices and units are those stored now, not those of when the list was loaded. Each early
// return leaves the receiver in place and the picker open.
void Dbarang3::jalankan(Pilih jenis)
{
    if (!penerima_ || Text1->text().isEmpty())
        return;
    Terpilih t{jenis, {}};
    if (jenis == Pilih::Laporan) {
        t.barang.kode = Text1->text();
        t.barang.nama = Text3->text();
    } else {
        std::optional<barang::Barang> b;
        if (!ui::jalankanAtauLapor(this, [&] { b = barang::baca(db_, Text1->text().trimmed()); }))
            return;
        if (!b) {
            // Deleted since the list was read.
            ui::pesan(this, QStringLiteral("Data Tidak Ditemukan!"), ui::judulBawaan());
            return;
        }
        t.barang = *b;
    }
    // Spaces around the code and letter case are ignored, so "ab1 " counts as the same item as
    // "AB1".
    if (jenis == Pilih::Produksi &&
        t.barang.kode.trimmed().compare(kodeProduk_.trimmed(), Qt::CaseInsensitive) == 0) {
        // Nothing reaches the production and the picker stays open for another choice.
        ui::pesan(this, pesanSamaDenganProduk(), ui::judulBawaan());
        return;
    }
    // Moved into a local, so a second trigger finds no receiver and the call below needs nothing
    // of the closed picker. `closeEvent` has by then cleared the registration, so the receiver may
    // open a picker itself.
    const Penerima terima = std::exchange(penerima_, nullptr);
    // Closed first, so the focus the receiver gives its own box stays there.
    close();
    terima(t);
}

void Dbarang3::isiBaru()
{
    // The new-item window opens over the picker, which stays open.
    QWidget* w = ui::buatJendela(QStringLiteral("Isibarang"), {sesi_, this, {}});
    if (!w)
        return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Dialog);
    w->show();
    w->raise();
    w->activateWindow();
}

// The price that goes with a pick, or nothing when no price is to be written. Only Jual looks at
// `opsi`: with H1 it gives `hargaJual1`, while OrderJual with H1 still gives `hargaJual`.
std::optional<double> Dbarang3::harga(const Terpilih& t, HargaFaktur opsi)
{
    const barang::Barang& b = t.barang;
    switch (t.jenis) {
    case Pilih::Jual:
        switch (opsi) {
        case HargaFaktur::Hpp: return b.hpp;
        case HargaFaktur::Cover: return b.hargaJual;
        case HargaFaktur::H1: return b.hargaJual1;
        case HargaFaktur::H2: return b.hargaJual2;
        case HargaFaktur::Tidak: return std::nullopt;
        }
        return std::nullopt;
    case Pilih::Beli:
    case Pilih::OrderBeli:
    case Pilih::ReturBeli:
        return b.hargaBeli;
    case Pilih::Costing:
    case Pilih::Produksi:
    case Pilih::Produksi2:
        return b.hpp;
    case Pilih::OrderJual:
    case Pilih::ReturJual:
    case Pilih::Mutasi:
    case Pilih::Estimasi:
        return b.hargaJual;
    case Pilih::Laporan:
    case Pilih::JobSelesai:
        return std::nullopt;
    }
    return std::nullopt;
}

QString Dbarang3::pesanSamaDenganProduk()
{
    return QStringLiteral(
        " Maaf ,Barang yang Anda pilih sama dengan barang yang di hasilkan, silahkan pilih yang lain ...");
}

// Takes 11% PPN out of a price that includes it: 111000 gives 100000.
double Dbarang3::tanpaPpn(double hargaBeli) { return hargaBeli * 100.0 / 111.0; }

// Fills whatever the opener supplied; each target in `b` may be missing and is then skipped. The
// grid row needs both `grid` and `aturan`.
void Dbarang3::tulisBaris(const Terpilih& t, const BarisPemanggil& b)
{
    if (!pilihanGrid(t.jenis))
        return;
    const barang::Barang& brg = t.barang;
    if (b.aturan)
        b.aturan->barisDitulis();
    if (b.kode)
        b.kode->setText(brg.kode);
    // Without an `opsiHarga` a Jual pick has no price, while the other grid kinds still get
    // theirs.
    const auto h = harga(t, b.opsiHarga ? b.opsiHarga() : HargaFaktur::Tidak);
    if (b.grid && b.aturan) {
        // `barisAktif()` counts from 1: active row 3 is index 2, and a grid of two rows grows to
        // three.
        const int r = b.aturan->barisAktif() - 1;
        if (r >= b.grid->rowCount())
            b.grid->setRowCount(r + 1);
        const auto sel = [&](int k, const QString& teks) {
            // Columns the grid does not have are skipped, so narrower grids can use the same
            // column numbers. An existing cell is reused, which keeps its other properties.
            if (k >= b.grid->columnCount())
                return;
            if (QTableWidgetItem* i = b.grid->item(r, k))
                i->setText(teks);
            else
                b.grid->setItem(r, k, new QTableWidgetItem(teks));
        };
        if (t.jenis == Pilih::Jual)
            sel(1, brg.kode);
        sel(2, brg.nama);
        // Without a price these cells keep what they held.
        if (h) {
            sel(5, angka::standar(*h));
            sel(6, angka::standar(*h));
            if (t.jenis == Pilih::Jual)
                sel(8, angka::standar(*h));
        }
        if (t.jenis == Pilih::Beli) {
            // A purchase price of 111000 is split into 100000 in column 7 and 11000 in column 8.
            // The tax is the remainder, so both parts add up to the price before formatting.
            const double dasar = tanpaPpn(brg.hargaBeli);
            sel(7, angka::standar(dasar));
            sel(8, angka::standar(brg.hargaBeli - dasar));
        }
    }
    if (b.nama)
        b.nama->setText(brg.nama);
    if (b.satuan)
        b.satuan->setText(brg.nunit);
    if (b.daftarSatuan) {
        // Cleared first, or the units of an earlier pick would stay in the list.
        b.daftarSatuan->clear();
        b.daftarSatuan->addItems({brg.nunit, brg.bunit});
    }
    if (b.harga && h)
        b.harga->setText(angka::standar(*h));
    if (b.jumlah)
        b.jumlah->setText(QStringLiteral("1"));
    // Called after price and quantity are in their boxes, so a total worked out from them sees the
    // new values.
    if (b.htotal)
        b.htotal();
    if (b.jumlah)
        b.jumlah->setFocus();
}

void Dbarang3::closeEvent(QCloseEvent* event)
{
    // Unregisters at once, since deletion on close comes later and `aktif()` would return a closed
    // picker until then. The comparison keeps an older picker from removing a newer one's
    // registration.
    if (terbuka() == this)
        terbuka() = nullptr;
    QWidget::closeEvent(event);
}

// Keyboard control: Enter picks in the grid and searches in the text box; Space leaves the grid
// for the next control, or on a search option checks it and moves to the text box. Returning true
// keeps the key from the widget itself, so a Space does not also end up as input there. Other keys
// pass through.
bool Dbarang3::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == flexgrid) {
            pilih();
            return true;
        }
        if (objek == Text2) {
            cari();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (objek == flexgrid) {
            focusNextChild();
            return true;
        }
        if (objek == Option1 || objek == Option2) {
            static_cast<QRadioButton*>(objek)->setChecked(true);
            Text2->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
