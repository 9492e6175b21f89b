/*
 * Runs a grid of stock lines that is typed through a few editor boxes lying over the active row.
 * Enter leads from code to quantity, unit and price, and committing the price hands the row to the
 * row editor, which moves on. The cells are the data: totals, stock checks and the lines given to
 * the caller are read from them, so a value set in a box must reach its cell before anything is
 * recalculated. Each change ends in htotal, which announces the new sum. With outgoing costing on,
 * htotal also revalues all lines together, unless they were loaded as stored.
 */
#include "stock/windows/GridStok.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "masterdata/mutasi.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The editors move down to the top visible row + 5, then the grid scrolls under them.
constexpr int ambang = 5;

QString teksBarcode(const barang::Barang& b) { return b.barcode.isEmpty() ? QStringLiteral("-") : b.barcode; }

// The hidden KHpp cell: the average cost at full precision, empty when the line has none.
QString teksHpp(double hpp) { return QString::number(hpp, 'g', 17); }
// Text that is no number, an empty cell included, gives no value instead of 0, so an unknown cost
// stays distinct from a cost of zero. The 17 digits written by teksHpp are enough for a double to
// come back unchanged.
std::optional<double> bacaHpp(const QString& teks)
{
    bool ok = false;
    const double hpp = teks.toDouble(&ok);
    return ok ? std::optional<double>(hpp) : std::nullopt;
}

bool tombolEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

QLineEdit* kotakAngka(const QString& nama, QWidget* induk, ui::SaringAngka saring, ui::BentukAngka bentuk)
{
    QLineEdit* k = ui::kotak(nama, induk);
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::pasangSaringAngka(k, saring, bentuk);
    return k;
}

}  // namespace

GridStok::GridStok(const QSqlDatabase& db, const Opsi& opsi, QWidget* induk) : QWidget(induk), db_(db), opsi_(opsi)
{
    flexgrid = ui::gridBaris(QStringLiteral("flexgrid"),
                             {QStringLiteral("No."), QStringLiteral("Kode"), QStringLiteral("Nama Barang"),
                              QStringLiteral("Jumlah"), QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"),
                              QStringLiteral("Total"), QStringLiteral("Barcode"), QStringLiteral("HPP")},
                             {500, 900, 3500, 900, 1200, 1200, 1700}, barisMaks, this);
    flexgrid->setColumnHidden(KBarcode, true);
    // Hidden, yet part of the row: baris() reads both cells back and passes them on for costing.
    flexgrid->setColumnHidden(KHpp, true);
    // Tab in a line editor moves on to the next editor, as in any form; the grid would take it
    // to move its own current cell and keep the focus in the editor.
    flexgrid->setTabKeyNavigation(false);

    QWidget* layar = flexgrid->viewport();
    tkode = ui::kotak(QStringLiteral("tkode"), layar);
    txtjumlah = kotakAngka(QStringLiteral("txtjumlah"), layar, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    Text1 = ui::kotak(QStringLiteral("Text1"), layar, true);
    jual = kotakAngka(QStringLiteral("jual"), layar, ui::SaringAngka::Minus, ui::BentukAngka::Standar);
    List1 = new QListWidget(layar);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    tombol = ui::tombol(QStringLiteral("tombol"), QStringLiteral("X"), layar);
    for (QLineEdit* k : {tkode, txtjumlah, Text1, jual}) {
        ui::pasangPilihSemua(k);
        k->installEventFilter(this);
    }
    List1->installEventFilter(this);

    // Has to exist before the connections below, since their slots read and write the cells
    // through it.
    editor_ = new ui::EditorBaris({.grid = flexgrid,
                                   .kotak = {{tkode, KKode, true},
                                             {txtjumlah, KJumlah, true},
                                             {Text1, KSatuan, true},
                                             {jual, KHarga, true}},
                                   .tombolHapus = tombol,
                                   .kolomHapus = KNo,
                                   .kolomData = {KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KBarcode, KHpp},
                                   .ambang = ambang,
                                   .barisMaks = barisMaks},
                                  this);
    connect(editor_, &ui::EditorBaris::barisBerubah, this, &GridStok::htotal);
    // The quantity and the cost are copied into their cells as they are typed; the line's total
    // and the document's follow at once, so a line left without Enter shows (and saves) its value.
    for (QLineEdit* k : {txtjumlah, jual})
        connect(k, &QLineEdit::textChanged, this, &GridStok::hitungUlangBaris);
    // A clicked line or one moved up by "X" offers its item's units.
    connect(flexgrid, &QTableWidget::cellClicked, this, &GridStok::isiDaftarSatuan);
    connect(List1, &QListWidget::itemClicked, this, [this] { pilihSatuan(false); });
    // Drops what the row editor itself attached to the button, so that one click runs only the
    // slot below, with its check for a row past the lines.
    disconnect(tombol, nullptr, editor_, nullptr);
    connect(tombol, &QPushButton::clicked, this, [this] {
        // Past the lines there is nothing to remove.
        if (barisAktif() > jumlahBaris())
            return;
        editor_->hapusBaris();
        // With a line gone the last row is free again, so the next commit there must not be
        // refused as one too many.
        barisTerakhirDiterima_ = false;
        isiDaftarSatuan();
    });

    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(flexgrid);

    // Read once, when the grid is created; a later change of the setting reaches only grids made
    // after it.
    panjangBarcode_ = barang::panjangBarcodeDari(
        pengaturan::baca(db_, pengaturan::Bentuk::Saklar, QStringLiteral("barcode")).value_or(QString()));
}

QList<QWidget*> GridStok::kotakBaris() const { return {tkode, txtjumlah, Text1, jual, List1}; }

int GridStok::jumlahBaris() const { return editor_->aturan().jumlahBaris(); }
int GridStok::barisAktif() const { return editor_->aturan().barisAktif(); }
QString GridStok::sel(int baris, int kolom) const { return editor_->teks(baris, kolom); }
double GridStok::jumlah(int baris, bool* terbaca) const { return angka::bacaKuantitas(sel(baris, KJumlah), terbaca); }
void GridStok::tulis(int kolom, const QString& teks) { editor_->tulis(barisAktif(), kolom, teks); }

void GridStok::baru()
{
    // A new list is live again: htotal may revalue outgoing lines, which it leaves alone while
    // stored ones are shown.
    tersimpan_ = false;
    List1->clear();
    List1->hide();
    editor_->kosongkan();
    editor_->tampilkan();
    barisTerakhirDiterima_ = false;
    htotal();
}

void GridStok::isi(const QVector<QStringList>& baris)
{
    tersimpan_ = false;
    isiSel(baris);
}

void GridStok::isiSel(const QVector<QStringList>& baris)
{
    List1->clear();
    List1->hide();
    editor_->kosongkan();
    // Rows beyond the grid's limit are dropped without a message.
    const int n = std::min(int(baris.size()), int(barisMaks));
    // Grid rows count from 1 and the list from 0, and its first text belongs to KKode. A row with
    // fewer texts leaves the remaining cells empty, so one that ends at the barcode has no average
    // cost.
    for (int r = 1; r <= n; ++r)
        for (int k = KKode; k <= KHpp; ++k)
            editor_->tulis(r, k, baris[r - 1].value(k - KKode));
    editor_->muat(n);
    editor_->sembunyikan();
    // A full grid counts its last row as already committed, so pressing Enter through it again
    // brings the limit message.
    barisTerakhirDiterima_ = n >= barisMaks;
    htotal();
}

namespace {

QVector<QStringList> selDari(const QVector<costing::Baris>& baris)
{
    QVector<QStringList> sel;
    sel.reserve(baris.size());
    for (const costing::Baris& b : baris)
        sel.append({b.kode, b.nama, angka::kuantitas(b.jumlah), b.satuan, angka::standar(b.harga),
                    angka::standar(b.total), b.barcode, b.hppDibaca ? teksHpp(*b.hppDibaca) : QString()});
    return sel;
}

}  // namespace

void GridStok::isi(const QVector<costing::Baris>& baris) { isi(selDari(baris)); }

void GridStok::isiTersimpan(const QVector<costing::Baris>& baris)
{
    // Set before the cells are filled, because isiSel ends in htotal, which would otherwise
    // replace the stored totals with values worked out at today's costs.
    tersimpan_ = true;
    isiSel(selDari(baris));
}

QVector<costing::Baris> GridStok::baris() const
{
    // Says nothing about numbers it can't read; a caller that is going to save runs angkaTerbaca
    // first, as the estimate window does.
    QVector<costing::Baris> hasil;
    for (int r = 1; r <= jumlahBaris(); ++r)
        hasil.append({sel(r, KKode), sel(r, KNama), jumlah(r), sel(r, KSatuan),
                      angka::baca(sel(r, KHarga)), angka::baca(sel(r, KTotal)), sel(r, KBarcode), bacaHpp(sel(r, KHpp))});
    return hasil;
}

bool GridStok::angkaTerbaca()
{
    // Stops at the first bad cell, so the user gets one message at a time. A blank quantity or
    // price is refused as well, even where the parser would accept it; a grid without lines
    // passes.
    for (int r = 1; r <= jumlahBaris(); ++r) {
        for (int k : {KJumlah, KHarga}) {
            bool terbaca = false;
            if (k == KJumlah)
                jumlah(r, &terbaca);
            else
                angka::baca(sel(r, k), &terbaca);
            if (!terbaca || sel(r, k).trimmed().isEmpty()) {
                ui::pesan(this,
                          k == KJumlah ? angka::pesanKuantitasTidakTerbaca(sel(r, k)) : ui::pesanAngkaTidakTerbaca(),
                          QStringLiteral("Pesan"), ui::Ikon::Peringatan);
                return false;
            }
        }
    }
    return true;
}

double GridStok::total() const
{
    // Adds up the total cells as they are shown instead of multiplying again, so the sum agrees
    // with the column on screen even where the cells were rounded.
    double jumlah = 0;
    for (int r = 1; r <= jumlahBaris(); ++r)
        jumlah += angka::baca(sel(r, KTotal));
    return jumlah;
}

void GridStok::htotal()
{
    // The cells must hold the new values before the sum is taken and announced. Stored lines keep
    // the totals they were loaded with.
    if (opsi_.keluarHpp && !tersimpan_)
        tulisNilaiKeluar();
    emit totalBerubah(angka::standar(total()));
}

void GridStok::tulisNilaiKeluar()
{
    QVector<double> nilai;
    // All lines go into one call, and the results come back in line order, value 0 for row 1. If
    // it fails, the error is reported and the old totals stay in place.
    if (!ui::jalankanAtauLapor(this, [&] { nilai = costing::nilaiKeluar(db_, baris()); }))
        return;
    for (int r = 1; r <= nilai.size(); ++r)
        editor_->tulis(r, KTotal, angka::standar(nilai[r - 1]));
}

void GridStok::tulisTotalBaris()
{
    // The posted values are written for all lines at once by htotal.
    if (opsi_.keluarHpp)
        return;
    // Uses the cells, not the boxes, so a box that was just changed must already have been copied
    // into its cell.
    const int r = barisAktif();
    tulis(KTotal, angka::standar(costing::nilaiBaris(jumlah(r), angka::baca(sel(r, KHarga)))));
}

void GridStok::hitungUlangBaris()
{
    // A row without an item (an empty one being loaded) has no total.
    if (sel(barisAktif(), KKode).trimmed().isEmpty())
        return;
    tulisTotalBaris();
    htotal();
}

// ---- the item of the line -------------------------------------------------------------------------

std::optional<barang::Barang> GridStok::barangBaris() const
{
    const QString kode = tkode->text().trimmed();
    if (kode.isEmpty())
        return std::nullopt;
    // One of two lookups, by option: a key search with the fixed barcode length, or a plain read
    // by item code. Both go to the database on each call, so callers see the item as it is now.
    return opsi_.kunci13 ? barang::cariKunci(db_, kode, barang::panjangBarcodeTetap) : barang::baca(db_, kode);
}

void GridStok::isiDaftarSatuan()
{
    List1->clear();
    List1->hide();
    if (const auto b = barangBaris())
        List1->addItems({b->nunit, b->bunit});
}

// ---- code ---------------------------------------------------------------------------------------

QString GridStok::kodeProduk() const { return opsi_.kodeProduk ? opsi_.kodeProduk().trimmed() : QString(); }

void GridStok::enterKode()
{
    // Where the lines are materials for a product, the product has to be known first; without it
    // the comparison further down could not keep the product out of its own materials.
    if (opsi_.kodeProduk && kodeProduk().isEmpty()) {
        ui::pesan(this, QStringLiteral(" Silahkan pilih Kode Barang yang dihasilkan terlebih dahulu ..."),
                  ui::judulBawaan());
        return;
    }
    // The box may hold something other than the item's code, which is why the code found is
    // written back below. If nothing is found, the picker opens instead.
    const auto b = barang::cariKunci(db_, tkode->text(), panjangBarcode_);
    if (!b) {
        bukaPemilih(opsi_.isiBaruBilaKosong && tkode->text().trimmed().isEmpty());
        return;
    }
    if (b->status.compare(QLatin1String("Tidak Aktif"), Qt::CaseInsensitive) == 0) {
        ui::pesan(this, QStringLiteral("Status barang TIDAK AKTIF"), QStringLiteral("Pesan"));
        return;
    }
    if (opsi_.kodeProduk && b->kode.trimmed().compare(kodeProduk(), Qt::CaseInsensitive) == 0) {
        ui::pesan(this, Dbarang3::pesanSamaDenganProduk(), ui::judulBawaan());
        return;
    }
    tkode->setText(b->kode);
    tulis(KNama, b->nama);
    // Price and total start out equal because the quantity is set to 1 below: an item with an
    // average cost of 2500 starts at 2500 and 2500.
    tulis(KHarga, angka::standar(b->hpp));
    tulis(KTotal, angka::standar(b->hpp));
    tulis(KBarcode, teksBarcode(*b));
    // The price cell holds formatted text, so the cost is kept here at full precision. It is
    // written before the boxes change, since their textChanged recalculates the line at once.
    tulis(KHpp, teksHpp(b->hpp));
    Text1->setText(b->nunit);
    List1->clear();
    List1->addItems({b->nunit, b->bunit});
    jual->setText(sel(barisAktif(), KHarga));
    txtjumlah->setText(QStringLiteral("1"));
    editor_->aturan().barisDitulis();
    htotal();
    txtjumlah->setFocus();
}

void GridStok::bukaPemilih(bool isiBaru)
{
    // The picker calls back later, when this grid may already be destroyed; the guarded pointer is
    // then null and the choice is dropped.
    QPointer<GridStok> saya(this);
    Dbarang3::buka(
        window(), opsi_.pilih,
        [saya](const Dbarang3::Terpilih& t) {
            if (!saya)
                return;
            saya->editor_->tampilkan();
            Dbarang3::tulisBaris(t, {saya->flexgrid, &saya->editor_->aturan(), saya->tkode, nullptr, saya->Text1,
                                     saya->List1, saya->jual, saya->txtjumlah, {}, [saya] { saya->htotal(); }});
            saya->tulis(KHpp, teksHpp(t.barang.hpp));
        },
        {.sesi = opsi_.sesi, .isiBaru = isiBaru, .kodeProduk = kodeProduk()}, db_);
}

// ---- unit and value -----------------------------------------------------------------------------

void GridStok::tunit()
{
    // Sets the price to the average cost for the unit in the box, replacing a price typed earlier.
    // Without an item, or a cost for that unit, the price stays and only the total is
    // recalculated. Callers follow up with htotal, which under outgoing costing is the one that
    // writes the line totals.
    const auto b = barangBaris();
    if (const auto harga = b ? barang::hppSatuan(*b, Text1->text()) : std::nullopt) {
        tulis(KHarga, angka::standar(*harga));
        tulis(KHpp, teksHpp(b->hpp));
        jual->setText(sel(barisAktif(), KHarga));
    }
    tulisTotalBaris();
    if (b)
        tulis(KBarcode, teksBarcode(*b));
}

double GridStok::dimintaBarisLain(const barang::Barang& b) const
{
    double hasil = 0;
    // The active row is left out because its quantity goes into the stock check separately. If
    // rows 1 and 3 hold the same item and row 3 is active, the result is row 1's demand alone;
    // counting row 3 here would charge it twice.
    for (int r = 1; r <= jumlahBaris(); ++r)
        if (r != barisAktif() && sel(r, KKode).compare(b.kode, Qt::CaseInsensitive) == 0)
            hasil += mutasi::diminta(b, sel(r, KSatuan), jumlah(r), opsi_.permintaan);
    return hasil;
}

void GridStok::cek_stok()
{
    // No location means no stock check: the item isn't even read and the line takes the normal
    // path to the price.
    const std::optional<kartu::Lokasi> lokasi = opsi_.lokasiStok ? opsi_.lokasiStok() : std::nullopt;
    // Read afresh: another window may have moved the stock since the line was started.
    const auto b = lokasi ? barangBaris() : std::nullopt;
    const bool lebih = b && mutasi::melebihiStok(*b, *lokasi, Text1->text(), ui::bacaKotak(txtjumlah),
                                                  opsi_.permintaan, dimintaBarisLain(*b));
    // Too much asked puts the line back to 1 of the item's nunit at average cost, so the total
    // equals the price again, and returns to the quantity. Only a stock check that found an item
    // gets here, so b holds a value.
    if (lebih) {
        ui::pesan(this, QStringLiteral("Jumlah pengambilan melebihi stok yang tersedia!"), QStringLiteral("Pesan"));
        txtjumlah->setText(QStringLiteral("1"));
        Text1->setText(b->nunit);
        tulis(KHarga, angka::standar(b->hpp));
        tulis(KHpp, teksHpp(b->hpp));
        jual->setText(sel(barisAktif(), KHarga));
        tulis(KTotal, angka::standar(b->hpp));
        htotal();
        txtjumlah->setFocus();
    } else {
        tunit();
        htotal();
        jual->setFocus();
    }
    // With this option Enter on the unit already commits the line, without waiting for Enter in
    // the price box. A line just refused for lack of stock stays open.
    if (opsi_.satuanMenerima && !lebih) {
        tulisTotalBaris();
        htotal();
        posisi();
    }
}

void GridStok::bukaDaftarSatuan()
{
    if (List1->count() == 0)
        return;
    const QRect r = Text1->geometry();
    // Right under the unit box and tall enough for the two units: a box 24 high and a frame of 1
    // give 50.
    List1->setGeometry(r.x(), r.bottom() + 1, r.width(), r.height() * 2 + 2 * List1->frameWidth());
    const auto ada = List1->findItems(Text1->text(), Qt::MatchExactly);
    List1->setCurrentItem(ada.isEmpty() ? List1->item(0) : ada.first());
    List1->show();
    List1->raise();
    List1->setFocus();
}

void GridStok::pilihSatuan(bool periksa)
{
    if (QListWidgetItem* i = List1->currentItem())
        Text1->setText(i->text());
    List1->hide();
    // Enter in the list goes on as Enter in the unit box does, through the stock check. A mouse
    // click only reprices the line and returns to the unit box, so the check follows with the next
    // Enter there.
    if (periksa) {
        cek_stok();
    } else {
        tunit();
        htotal();
        Text1->setFocus();
    }
}

void GridStok::ketikSatuan(const QString& huruf)
{
    const auto cari = [this](const QString& awal) -> QString {
        for (int i = 0; i < List1->count(); ++i)
            if (List1->item(i)->text().startsWith(awal, Qt::CaseInsensitive))
                return List1->item(i)->text();
        return {};
    };
    // Letters typed in a row build up a prefix. With the units PCS and PACK, "p" picks PCS as the
    // first match and a following "a" makes "pa", which picks PACK. An "x" after that fits neither
    // as "pax" nor alone, so the prefix is cleared and PACK stays.
    QString satuan = cari(satuanDiketik_ + huruf);
    if (!satuan.isEmpty()) {
        satuanDiketik_ += huruf;
    } else {
        // A letter that begins no unit after the others starts the name afresh.
        satuan = cari(huruf);
        satuanDiketik_ = satuan.isEmpty() ? QString() : huruf;
    }
    if (satuan.isEmpty() || satuan == Text1->text())
        return;
    Text1->setText(satuan);
    tunit();
    htotal();
}

bool GridStok::hargaDiterima()
{
    // Only outgoing lines have their price checked, and a code that finds no item is let through
    // here.
    if (!opsi_.keluarHpp)
        return true;
    const auto b = barangBaris();
    if (!b)
        return true;
    costing::Baris baris;
    baris.kode = b->kode;
    baris.satuan = Text1->text();
    baris.harga = angka::baca(jual->text());
    try {
        costing::periksaBarisKeluar(*b, baris);
        return true;
    } catch (const GalatData& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"));
    }
    // A refused price is replaced by the average cost for the unit, and the focus stays on the
    // price so the line isn't committed.
    tunit();
    htotal();
    jual->setFocus();
    return false;
}

void GridStok::enterHarga()
{
    // A line without an item is not a line.
    if (tkode->text().trimmed().isEmpty())
        return;
    if (!hargaDiterima())
        return;
    // Rewrites the typed price in the standard format first, so box, cell and line total all rest
    // on the same number.
    jual->setText(angka::standar(angka::baca(jual->text())));
    tulisTotalBaris();
    htotal();
    posisi();
}

void GridStok::posisi()
{
    const int r = barisAktif();
    List1->clear();
    List1->hide();
    tulis(KKode, tkode->text());
    tulis(KJumlah, txtjumlah->text());
    tulis(KSatuan, Text1->text());
    tulis(KHarga, angka::standar(angka::baca(jual->text())));
    // The last row has no row after it: the editors stay on it, and committing it once more asks
    // for a 200th line.
    if (r >= barisMaks && barisTerakhirDiterima_) {
        ui::pesan(this, QStringLiteral("Jumlah baris transaksi sudah mencapai batas 199 baris !"),
                  QStringLiteral("Pesan"));
        return;
    }
    // The first Enter on the last row passes and sets this flag; the second finds it set and gets
    // the message. On an earlier row it is cleared.
    barisTerakhirDiterima_ = r >= barisMaks;
    editor_->terima();
}

// ---- keys ---------------------------------------------------------------------------------------

bool GridStok::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == List1) {
        // Losing the focus closes the list, so it can't stay open over the rows.
        if (peristiwa->type() == QEvent::FocusOut) {
            List1->hide();
        } else if (peristiwa->type() == QEvent::KeyRelease) {
            // On release the list has already moved its current item, so the box shows the unit
            // just reached. The price follows only when the choice is confirmed.
            if (QListWidgetItem* i = List1->currentItem())
                Text1->setText(i->text());
        } else if (peristiwa->type() == QEvent::KeyPress && tombolEnter(static_cast<QKeyEvent*>(peristiwa))) {
            pilihSatuan(true);
            return true;
        }
        return QWidget::eventFilter(objek, peristiwa);
    }
    // Each visit to the unit box starts a new prefix; letters from an earlier line must not count
    // towards this one.
    if (objek == Text1 && peristiwa->type() == QEvent::FocusIn)
        satuanDiketik_.clear();
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const auto* k = static_cast<QKeyEvent*>(peristiwa);
    // Tested ahead of the Enter handling below, so a key that ends the list of lines never starts
    // a code lookup.
    if (objek == tkode && ui::akhirBaris(tkode, k)) {
        emit barisSelesai();
        return true;
    }
    if (objek == Text1 && k->key() == Qt::Key_Down) {
        bukaDaftarSatuan();
        return true;
    }
    // The unit is chosen from the item's two, by the list or by typing its name here; a letter
    // must never pass on to another column's box.
    if (objek == Text1 && !tombolEnter(k) && !k->text().isEmpty() && k->text().at(0).isPrint()) {
        ketikSatuan(k->text());
        return true;
    }
    if (!tombolEnter(k))
        return QWidget::eventFilter(objek, peristiwa);
    // Each handler sets the next focus itself or leaves it to the row editor, so Enter is consumed
    // here and does not also act on the box.
    if (objek == tkode) {
        enterKode();
    } else if (objek == txtjumlah) {
        tunit();
        htotal();
        Text1->setFocus();
    } else if (objek == Text1) {
        cek_stok();
    } else if (objek == jual) {
        enterHarga();
    }
    return true;
}

}  // namespace selvantar
