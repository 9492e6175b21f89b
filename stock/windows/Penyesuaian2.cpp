/*
 * Finds items, takes the counted quantity for one row and hands that row's difference on to
 * Ppenyesuaian. The model holds only texts, so numbers are parsed back from the cells when needed:
 * typing in the count box rewrites the count cell, the difference cell is worked out from the two
 * quantity cells, and the re-stock button reads the difference from there. The current row,
 * numbered from 1, is shared by the box, the difference and the hand-over. A flag marks when code
 * fills the box, so that loading a row is not taken as typing.
 */
#include "stock/windows/Penyesuaian2.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "masterdata/windows/kendali.h"
#include "stock/opname.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Ppenyesuaian.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// A cell read as a number; none for an empty cell or text that is not one.
std::optional<double> bacaSel(const QString& teks) { return opname::bacaHitungan(teks); }

}  // namespace

// ---- The list ----

ModelReStock::ModelReStock(QObject* induk)
    : ModelArsir({{QString(), 0},
                  {QStringLiteral("Kode"), 1200},
                  {QStringLiteral("Nama "), 2700},
                  {QStringLiteral("Unit"), 1100},
                  {QStringLiteral("Jml Komputer"), 1100, true},
                  {QStringLiteral("Jml di Rak"), 1100, true},
                  {QStringLiteral("Selisih"), 1100, true},
                  {QStringLiteral("Jumlah Semua"), 0, true}},
                 induk)
{
}

void ModelReStock::setel(const QVector<restock::Baris>& baris)
{
    beginResetModel();
    baris_.clear();
    // The texts stand in the order of Kolom: the leading empty one fills column 0, so that KolKode
    // = 1 finds the code. The numbers written by angkaPolos must stay readable for bacaSel, as the
    // difference and the hand-over parse them back.
    for (const restock::Baris& b : baris)
        baris_.append({QString(), b.kode, b.nama, b.nunit, stok_ui::angkaPolos(b.jumlah), stok_ui::angkaPolos(b.hitungan),
                       stok_ui::angkaPolos(b.selisih), stok_ui::angkaPolos(b.stokTotal)});
    endResetModel();
}

// Announces only the one cell, so the view keeps its scroll position and current row while the
// user types. Indexes outside the list are ignored; JumlahKolom is 8, so k may run from 0 to 7.
void ModelReStock::setTeks(int r, int k, const QString& teks)
{
    if (r < 0 || r >= baris_.size() || k < 0 || k >= JumlahKolom)
        return;
    baris_[r][k] = teks;
    emit dataChanged(index(r, k), index(r, k));
}

int ModelReStock::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(baris_.size()); }

// ---- The window ----

Penyesuaian2::Penyesuaian2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), model_(new ModelReStock(this))
{
    setObjectName(QStringLiteral("Penyesuaian2"));
    setWindowTitle(QStringLiteral("Penyesuaian"));

    auto* judul = ui::label(QStringLiteral("Re Stock Barang"), this, QStringLiteral("Label4"));
    QFont besar = judul->font();
    besar.setBold(true);
    besar.setPointSizeF(besar.pointSizeF() * 1.6);
    judul->setFont(besar);
    Label1 = ui::label(QStringLiteral("Jika Anda tidak melakukan proses stock opname secara berkala, maka Anda dapat "
                                      "menggunakan modul penyesuaian barang ini untuk menggantikan proses stock opname "
                                      "tersebut. Saat di temukan jumlah barang di gudang tidak sama dengan yang "
                                      "tertulis di komputer, Anda dapat melakukan Re Stock pada barang tersebut"),
                       this, QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    // Radio buttons exclude one another within one parent, so each pair needs its own group box:
    // with a common parent, checking Option1 would uncheck Option3.
    Frame1 = new QGroupBox(QStringLiteral("Lokasi Rak:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option3 = kendali::opsi(QStringLiteral("Option3"), QStringLiteral("Gudang"), Frame1);
    Option4 = kendali::opsi(QStringLiteral("Option4"), QStringLiteral("Etalase"), Frame1);
    Option3->setChecked(true);
    auto* tataLokasi = new QHBoxLayout(Frame1);
    tataLokasi->addWidget(Option3);
    tataLokasi->addWidget(Option4);

    Frame2 = new QGroupBox(QStringLiteral("Mencari data yang akan di sesuaikan jumlahnya"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Kode Barang"), Frame2);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Nama Barang"), Frame2);
    Option1->setChecked(true);
    Text2 = ui::kotak(QStringLiteral("Text2"), Frame2);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Mulai cari"), Frame2);
    Command4->setEnabled(false);
    auto* tataCari = new QGridLayout(Frame2);
    tataCari->addWidget(ui::label(QStringLiteral("Barang yang dicari :"), Frame2), 0, 0);
    tataCari->addWidget(Text2, 0, 1, 1, 2);
    tataCari->addWidget(Command4, 0, 3);
    tataCari->addWidget(ui::label(QStringLiteral("dicari berdasarkan :"), Frame2), 1, 0);
    tataCari->addWidget(Option1, 1, 1);
    tataCari->addWidget(Option2, 1, 2);

    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Clear"), this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the count box, as in any form; the grid would take it to move its own current
    // cell and keep the focus in the box.
    flexgrid->setTabKeyNavigation(false);
    model_->pasang(flexgrid);
    Text1 = ui::kotak(QStringLiteral("Text1"), flexgrid->viewport());
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Re Stock"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* atas = new QHBoxLayout;
    atas->addWidget(Frame1);
    atas->addWidget(Frame2, 1);
    atas->addWidget(Command3, 0, Qt::AlignBottom);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(ui::label(QStringLiteral("Setelah Anda menuliskan jumlah yang ada di gudang, pilih tombol Re Stock"),
                               this));
    bawah->addStretch();
    bawah->addWidget(Command1);
    bawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addWidget(Label1);
    tata->addLayout(atas);
    tata->addWidget(ui::label(QStringLiteral("                                           Penghitungan Jumlah Akhir Barang"),
                              this));
    tata->addWidget(flexgrid, 1);
    tata->addLayout(bawah);
    resize(900, 600);

    // The listed quantities belong to the location at search time, while reStock asks lokasi()
    // when pressed; a list kept across a change would pair one location's difference with the
    // other. A click on the location already chosen empties the list too.
    connect(Option3, &QRadioButton::clicked, this, &Penyesuaian2::clear);
    connect(Option4, &QRadioButton::clicked, this, &Penyesuaian2::clear);
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { Command4->setEnabled(!t.isEmpty()); });
    connect(Command4, &QPushButton::clicked, this, &Penyesuaian2::cari);
    connect(Command3, &QPushButton::clicked, this, &Penyesuaian2::clear);
    connect(Command1, &QPushButton::clicked, this, &Penyesuaian2::reStock);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // Model rows count from 0 and barisAktif_ from 1: a click on model row 4 calls keBaris(5),
    // which goes back to index 4.
    connect(flexgrid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            keBaris(i.row() + 1);
    });
    // The difference follows the count as it is typed, so that a count left without Enter is
    // re-stocked as the row shows it.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& teks) {
        // Text put in by code is no count, and a hidden box stands on no row. Below, the cell is
        // written before the difference, because hitungSelisih reads the cell and not the box.
        if (memuat_ || !Text1->isVisible())
            return;
        model_->setTeks(barisAktif_ - 1, ModelReStock::KolRak, teks);
        hitungSelisih();
    });
    ui::pasangPilihSemua(Text1);
    // Installed before the window's own key filter, which answers a wrong key with "Harus
    // angka!" first; this one refuses what still would not read as a count.
    ui::pasangSaringAngka(Text1, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    // Qt calls the filter installed last first, so this loop has to stay below pasangSaringAngka
    // for the window to see a key before it.
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Option1, Option2})
        w->installEventFilter(this);

    clear();
    ui::batasiIsian(this);
}

restock::Lokasi Penyesuaian2::lokasi() const
{
    return Option4->isChecked() ? restock::Lokasi::Etalase : restock::Lokasi::Gudang;
}

void Penyesuaian2::tampil()
{
    model_->pasang(flexgrid);
    if (model_->rowCount() == 0) {
        Text1->hide();
        return;
    }
    keBaris(1);
}

void Penyesuaian2::clear()
{
    // The list is emptied before the box, and the box is cleared under memuat_, so that the empty
    // text is not written into a row as a count. tampil then finds no rows and hides the box.
    barisAktif_ = 1;
    model_->setel({});
    memuat_ = true;
    Text1->clear();
    memuat_ = false;
    tampil();
}

// An empty key lists every active item; nothing found keeps the list as it was.
void Penyesuaian2::cari()
{
    // The result goes into a local list first, so a failed or empty search leaves the current list
    // alone. A successful one drops the counts typed so far, which live only in the model.
    QVector<restock::Baris> baris;
    const restock::Cari cara = Option2->isChecked() ? restock::Cari::Nama : restock::Cari::Kode;
    if (!ui::jalankanAtauLapor(this, [&] { baris = restock::cari(db_, cara, lokasi(), Text2->text()); }))
        return;
    if (kendali::laporTidakDitemukan(Text2, baris.isEmpty()))
        return;
    model_->setel(baris);
    barisAktif_ = 1;
    tampil();
}

// Returning true consumes the key, so the widget itself does not get it. A space on a search
// option moves on to the search text.
bool Penyesuaian2::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Text2 && kendali::tombolEnter(peristiwa)) {
        cari();
        return true;
    }
    if ((objek == Option1 || objek == Option2) && kendali::tombolSpasi(peristiwa)) {
        Text2->setFocus();
        return true;
    }
    if (objek == Text1 && peristiwa->type() == QEvent::KeyPress) {
        // The count cell already follows the typing; the difference is worked out again here for a
        // count left as it was loaded.
        if (kendali::tombolEnter(peristiwa)) {
            hitungSelisih();
            Command1->setFocus();
            return true;
        }
        return stok_ui::tolakBukanAngka(this, static_cast<QKeyEvent*>(peristiwa));
    }
    return QWidget::eventFilter(objek, peristiwa);
}

// The box over the row's count (rows from 1), loaded with it, focused and selected.
void Penyesuaian2::keBaris(int baris)
{
    if (baris < 1 || baris > model_->rowCount())
        return;
    // The row is set before the box is loaded, as later typing goes to that row. Scrolling comes
    // before visualRect, which gives the cell's place at the current scroll position. The text
    // comes from the cell, so a count typed earlier shows again when the user returns to the row.
    barisAktif_ = baris;
    const QModelIndex i = model_->index(baris - 1, ModelReStock::KolRak);
    flexgrid->setCurrentIndex(i);
    flexgrid->scrollTo(i);
    Text1->setGeometry(flexgrid->visualRect(i));
    stok_ui::muatKotak(Text1, model_->teks(i.row(), i.column()), memuat_);
}

// The difference is the count less the computer's quantity.
void Penyesuaian2::hitungSelisih()
{
    const int r = barisAktif_ - 1;
    if (r < 0 || r >= model_->rowCount())
        return;
    // A count of 8 against 10 in the computer gives -2, a shortage; 12 gives 2, a surplus. If
    // either cell does not read as a number, the difference becomes empty, which reStock refuses.
    const auto rak = bacaSel(model_->teks(r, ModelReStock::KolRak));
    const auto komputer = bacaSel(model_->teks(r, ModelReStock::KolKomputer));
    model_->setTeks(r, ModelReStock::KolSelisih, rak && komputer ? stok_ui::angkaPolos(*rak - *komputer) : QString());
}

// Takes only the current row; counts typed in other rows are not handed on. On an empty list r is
// 0 and fails the row check, so the first message ends it.
void Penyesuaian2::reStock()
{
    const int r = barisAktif_ - 1;
    const auto selisih = r >= 0 && r < model_->rowCount() ? bacaSel(model_->teks(r, ModelReStock::KolSelisih))
                                                          : std::nullopt;
    const auto total = selisih ? bacaSel(model_->teks(r, ModelReStock::KolSemua)) : std::nullopt;
    if (!selisih || !total) {
        ui::pesan(this, QStringLiteral("Proses tidak berhasil"), ui::judulBawaan());
        return;
    }
    if (angka::sama(*selisih, 0)) {
        ui::pesan(this,
                  QStringLiteral("Hasil penghitungan komputer sudah sama dengan\n         hasil penghitungan manual!!"),
                  ui::judulBawaan());
        return;
    }
    Ppenyesuaian::BarangReStock b;
    b.kode = model_->teks(r, ModelReStock::KolKode);
    b.nama = model_->teks(r, ModelReStock::KolNama);
    b.satuan = model_->teks(r, ModelReStock::KolUnit);
    // The sign goes along: a count of 8 against 10 is handed on as -2.
    b.selisih = *selisih;
    b.stokTotal = *total;
    b.lokasi = lokasi();
    sembunyikanOpname();
    Ppenyesuaian::bukaReStock(this, b, sesi_, db_);
}

// The stock-count window steps aside while a single item is re-stocked.
void Penyesuaian2::sembunyikanOpname()
{
    // In an MDI area the window sits in a QMdiSubWindow frame; hiding only the inner widget would
    // leave the frame standing empty. Hidden rather than closed, the window keeps its selection.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* opname = qobject_cast<Penyesuaian*>(w)) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(opname->parentWidget()))
                sub->hide();
            else
                opname->hide();
        }
    }
}

}  // namespace selvantar
