/*
 * Handles the approval of a sale price below cost through a stored request that the seller's and
 * the supervisor's windows both work on. The seller waits in konfirmasi, which reads the answer on
 * demand, withdraws the request and reports the outcome through one of two callbacks. When another
 * request is in the way, konfirmasi2 lets the seller try again or clear the others. The supervisor
 * sees the waiting requests in cekhpp and allows or refuses the one in its fields. The windows
 * never call each other; they meet only in the database.
 */
#include "sales/windows/konfirmasi_harga.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/sql.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// The three windows stay above every other window from the moment they open.
void diAtas(QDialog* d, const QString& nama, const QString& judul)
{
    d->setObjectName(nama);
    d->setWindowTitle(judul);
    // Set before the window is shown, because changing window flags on a visible widget hides it.
    d->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The dialog deletes itself once closed, so it must be created with new, and a caller must not
    // keep a plain pointer to it.
    d->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace

// ---- konfirmasi ---------------------------------------------------------------------------------

konfirmasi::konfirmasi(const QSqlDatabase& db, konfirmasi_harga::Permintaan permintaan, bool denganPesan,
                       std::function<void()> diterima, std::function<void()> ditolak, QWidget* induk)
    : QDialog(induk),
      db_(db),
      permintaan_(std::move(permintaan)),
      diterima_(std::move(diterima)),
      ditolak_(std::move(ditolak))
{
    diAtas(this, QStringLiteral("konfirmasi"), QStringLiteral("Konfirmasi"));
    // Blocks the other windows of this program while the price is undecided, so the line cannot be
    // changed underneath the request.
    setWindowModality(Qt::ApplicationModal);
    auto* l = new QVBoxLayout(this);
    Label1 = ui::label(
        QStringLiteral("Harga tersebut dibawah harga rata-rata.        Konfirmasikan terlebih dahulu !! "), this,
        QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // The caller may leave the explanation out; the button alone then remains.
    Label1->setVisible(denganPesan);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("OK, sudah di konfirmasi"), this);
    l->addWidget(Label1);
    l->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &konfirmasi::bacaJawaban);
    ui::batasiIsian(this);
}

// The answer is looked up once for each click, with no timer behind it. While it is still
// Menunggu, or when the lookup fails, the window stays open and the seller can click again.
void konfirmasi::bacaJawaban()
{
    konfirmasi_harga::Jawaban j = konfirmasi_harga::Jawaban::Menunggu;
    if (!ui::jalankanAtauLapor(this, [&] { j = konfirmasi_harga::jawaban(db_, permintaan_); }))
        return;
    if (j != konfirmasi_harga::Jawaban::Menunggu)
        selesai(j);
}

// The request is withdrawn before the outcome is passed on. If that fails, the window stays open
// and neither callback runs, so the seller can try again.
void konfirmasi::selesai(konfirmasi_harga::Jawaban j)
{
    if (!ui::jalankanAtauLapor(this, [&] { konfirmasi_harga::tarik(db_, permintaan_); }))
        return;
    // Must come before close(), which runs closeEvent at once: with the flag still false,
    // closeEvent would withdraw the request a second time and call ditolak_ even for an allowed
    // price.
    selesai_ = true;
    // The callbacks below are members, yet still valid here: the deletion on close is deferred
    // until control is back in the event loop.
    close();
    // A request deleted meanwhile ("Hapus Data konfirmasi yang lain") counts as refused.
    if (j == konfirmasi_harga::Jawaban::Boleh) {
        if (diterima_)
            diterima_();
    } else if (ditolak_) {
        ditolak_();
    }
}

void konfirmasi::closeEvent(QCloseEvent* e)
{
    if (!selesai_) {
        // Closing without reading the answer gives the request up: the seller prices the line
        // again whatever the supervisor said.
        selesai_ = true;
        // A failed withdrawal is reported but does not keep the window open; ditolak_ runs either
        // way.
        ui::jalankanAtauLapor(this, [&] { konfirmasi_harga::tarik(db_, permintaan_); });
        if (ditolak_)
            ditolak_();
    }
    QDialog::closeEvent(e);
}

// ---- konfirmasi2 --------------------------------------------------------------------------------

konfirmasi2::konfirmasi2(const QSqlDatabase& db, QString userId, std::function<bool()> coba,
                         std::function<void()> ditutup, QWidget* induk)
    : QDialog(induk), db_(db), userId_(std::move(userId)), coba_(std::move(coba)), ditutup_(std::move(ditutup))
{
    diAtas(this, QStringLiteral("konfirmasi2"), QStringLiteral("Pesan"));
    setWindowModality(Qt::ApplicationModal);
    auto* l = new QVBoxLayout(this);
    Label1 = ui::label(QStringLiteral("Harga tersebut dibawah harga rata-rata.  User lain sedang melakukan konfirmasi "
                                      "harga. Tunggu beberapa saat lagi untuk melakukan konfirmasi ....."),
                       this, QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Mencoba Konfirmasi"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Hapus Data konfirmasi yang lain"), this);
    // Stays hidden until Space is pressed, since it removes the requests of other sellers too.
    Command2->hide();
    l->addWidget(Label1);
    l->addWidget(Command1);
    l->addWidget(Command2);
    // A focused push button takes Space as a click, so the dialog's keyPressEvent would not see
    // the key; the filter catches it first.
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // coba_ returns true when this window is no longer needed; on false it stays open for
        // another try.
        if (coba_ && coba_())
            close();
    });
    connect(Command2, &QPushButton::clicked, this, &konfirmasi2::hapusLain);
    ui::batasiIsian(this);
}

// Success only hides the button again. The window stays, and the seller still has to press
// Command1 to place a request.
void konfirmasi2::hapusLain()
{
    // A request left by a seller whose program ended blocks everyone: this is the way out.
    if (ui::jalankanAtauLapor(this, [&] { konfirmasi_harga::hapusSemua(db_, userId_); }))
        Command2->hide();
}

bool konfirmasi2::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Command1 && peristiwa->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(peristiwa)->key() == Qt::Key_Space) {
        Command2->show();
        // Swallows the key, so that Space reveals the second button without also pressing the
        // first.
        return true;
    }
    return QDialog::eventFilter(objek, peristiwa);
}

void konfirmasi2::keyPressEvent(QKeyEvent* e)
{
    // Covers Space when the focus is not on Command1 and the focused widget has not used the key
    // itself.
    if (e->key() == Qt::Key_Space) {
        Command2->show();
        return;
    }
    QDialog::keyPressEvent(e);
}

void konfirmasi2::closeEvent(QCloseEvent* e)
{
    if (ditutup_) {
        // Moved out and cleared before the call, so the callback runs at most once even if another
        // close event arrives while it is running. The explicit nullptr is needed because a
        // moved-from std::function has no guaranteed state.
        auto d = std::move(ditutup_);
        ditutup_ = nullptr;
        d();
    }
    QDialog::closeEvent(e);
}

// ---- cekhpp -------------------------------------------------------------------------------------

cekhpp::cekhpp(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QDialog(induk), db_(db), sesi_(sesi)
{
    diAtas(this, QStringLiteral("cekhpp"), QStringLiteral("Konfirmasi Penjualan dibawah HPP"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(ui::label(QStringLiteral("Konfirmasi Harga Jual Barang"), this));
    FlexGrid = new QTableWidget(this);
    FlexGrid->setObjectName(QStringLiteral("FlexGrid"));
    FlexGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(FlexGrid);

    auto* isian = new QGridLayout;
    int baris = 0;
    // Adds one row to the form: caption, box and, if a pointer is passed, a unit label in the
    // third column that isi fills later. It moves baris on, so the order of the calls is the order
    // on screen.
    auto tambah = [&](const QString& nama, const QString& judul, QLabel** satuan = nullptr,
                      const QString& namaSatuan = {}) {
        QLineEdit* k = ui::kotak(nama, this, true);
        isian->addWidget(ui::label(judul, this), baris, 0);
        isian->addWidget(k, baris, 1);
        if (satuan) {
            *satuan = ui::label(QStringLiteral("Satuan"), this, namaSatuan);
            isian->addWidget(*satuan, baris, 2);
        }
        ++baris;
        return k;
    };
    // A heading spans the three columns and takes a row of its own, hence the baris++ outside
    // tambah.
    isian->addWidget(ui::label(QStringLiteral("Konfirmasi Penjualan"), this), baris++, 0, 1, 3);
    Text1 = tambah(QStringLiteral("Text1"), QStringLiteral("Pelanggan Anda"));
    Text2 = tambah(QStringLiteral("Text2"), QStringLiteral("Kode Pelanggan"));
    Text3 = tambah(QStringLiteral("Text3"), QStringLiteral("Ingin Membeli"));
    Text4 = tambah(QStringLiteral("Text4"), QStringLiteral("Kode Barang"));
    Text5 = tambah(QStringLiteral("Text5"), QStringLiteral("Dengan Harga Rp"));
    Text6 = tambah(QStringLiteral("Text6"), QStringLiteral("Sebanyak"), &Label8, QStringLiteral("Label8"));
    isian->addWidget(ui::label(QStringLiteral("Informasi mengenai barang ini"), this), baris++, 0, 1, 3);
    Text7 = tambah(QStringLiteral("Text7"), QStringLiteral("Jumlah yang Anda punya"), &Label15,
                   QStringLiteral("Label15"));
    Text8 = tambah(QStringLiteral("Text8"), QStringLiteral("Harga Pokok Penjualan (HPP)"));
    Text9 = tambah(QStringLiteral("Text9"), QStringLiteral("Harga beli terakhir"));
    l->addLayout(isian);

    auto* rugi = new QGroupBox(QStringLiteral("Kalkulasi selisih kerugian"), this);
    auto* lr = new QGridLayout(rugi);
    Text10 = ui::kotak(QStringLiteral("Text10"), rugi, true);
    Text11 = ui::kotak(QStringLiteral("Text11"), rugi, true);
    lr->addWidget(ui::label(QStringLiteral("Per Barang Rp."), rugi), 0, 0);
    lr->addWidget(Text10, 0, 1);
    lr->addWidget(ui::label(QStringLiteral("Semua       Rp."), rugi), 1, 0);
    lr->addWidget(Text11, 1, 1);
    l->addWidget(rugi);

    auto* bawah = new QGridLayout;
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    DTPicker1->setDate(jam::hariIni());
    tgl = ui::kotakTanggal(QStringLiteral("tgl"), DTPicker1, this);
    bawah->addWidget(ui::label(QStringLiteral("Tanggal"), this), 0, 0);
    bawah->addWidget(DTPicker1, 0, 1);
    bawah->addWidget(tgl, 0, 2);
    bawah->addWidget(ui::label(QStringLiteral("Bagaimana menurut Anda?"), this), 1, 0, 1, 3);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Boleh"), this);
    cmdbatal = ui::tombol(QStringLiteral("cmdbatal"), QStringLiteral("Tidak Boleh"), this);
    bawah->addWidget(Command1, 2, 1);
    bawah->addWidget(cmdbatal, 2, 2);
    l->addLayout(bawah);

    connect(Command1, &QPushButton::clicked, this, [this] { putuskan(true); });
    connect(cmdbatal, &QPushButton::clicked, this, [this] { putuskan(false); });
    // Comes after all widgets have been built, because it writes into the grid and the fields.
    isi();
    ui::batasiIsian(this);
}

// Replaces the field names of the first five columns with readable captions; columns beyond those
// keep the names isi gave them. It has to follow isi's setColumnCount, since the loop also stops
// at the current column count.
void cekhpp::tampil()
{
    const QStringList judul = {QStringLiteral("Kode Barang"), QStringLiteral("Nama Barang"), QStringLiteral("Satuan"),
                               QStringLiteral("HPP"), QStringLiteral("Harga Jual")};
    const int lebar[] = {1400, 2500, 1400, 1400, 1400};
    for (int k = 0; k < judul.size() && k < FlexGrid->columnCount(); ++k) {
        FlexGrid->setHorizontalHeaderItem(k, new QTableWidgetItem(judul.at(k)));
        // Integer division: 1400 becomes 93 pixels and 2500 becomes 166.
        FlexGrid->setColumnWidth(k, lebar[k] / 15);  // twips to pixels
    }
    // Pads a short list with blank rows up to five; a longer list keeps its length.
    FlexGrid->setRowCount(std::max(FlexGrid->rowCount(), 5));
}

void cekhpp::isi()
{
    // The grid shows every waiting request with the table's columns in their order; the fields
    // show the oldest, the one the buttons answer.
    ui::jalankanAtauLapor(this, [&] {
        // Sorting by rowid puts the earliest inserted request first. SELECT * ties the grid to the
        // table's column order, on which the money format and the captions below depend.
        QSqlQuery q = sql::jalankan(db_, QStringLiteral("SELECT * FROM cekhpp WHERE Status = 'k' ORDER BY rowid"));
        const QSqlRecord r = q.record();
        FlexGrid->setColumnCount(r.count());
        QStringList kepala;
        for (int k = 0; k < r.count(); ++k)
            kepala << r.fieldName(k);
        FlexGrid->setHorizontalHeaderLabels(kepala);
        int baris = 0;
        while (sql::lanjut(q)) {
            FlexGrid->setRowCount(baris + 1);
            for (int k = 0; k < r.count(); ++k) {
                // Counted from 0, these are the columns captioned "HPP" and "Harga Jual"; a table
                // column inserted before them would shift the format to the wrong values.
                const bool uang = k == 3 || k == 4;
                const QString teks = uang ? angka::standar(q.value(k).toDouble()) : q.value(k).toString();
                FlexGrid->setItem(baris, k, new QTableWidgetItem(teks));
            }
            ++baris;
        }
        tampil();
        // Reached only if the grid query succeeded; after an error permintaan_ stays empty.
        permintaan_ = konfirmasi_harga::menunggu(db_);
    });
    // With nothing waiting, the window still opens with blank fields, and putuskan gives the
    // message if a button is pressed.
    if (!permintaan_)
        return;
    const konfirmasi_harga::Permintaan& p = *permintaan_;
    Text1->setText(p.pelanggan);
    Text2->setText(p.kodePelanggan);
    Text3->setText(p.nama);
    Text4->setText(p.kode);
    Text5->setText(angka::standar(p.hargaJual));
    Text6->setText(angka::kuantitas(p.jumlah));
    Label8->setText(p.satuan);
    Text7->setText(angka::kuantitas(p.jumlahGudang));
    Label15->setText(p.satuanGudang);
    Text8->setText(angka::standar(p.hpp));
    Text9->setText(angka::standar(p.beli));
    Text10->setText(angka::standar(p.rugiBarang()));
    Text11->setText(angka::standar(p.rugiSemua()));
}

// Answers the request that was loaded when the window opened, not whichever is oldest by now. If
// saving fails while that request is still waiting, the window stays open so the supervisor can
// press again.
void cekhpp::putuskan(bool boleh)
{
    if (!permintaan_) {
        ui::pesan(this, konfirmasi_harga::pesanHilang(), QStringLiteral("Pesan"));
        close();
        return;
    }
    // The date stored with the decision is the one in DTPicker1, which starts as today but can be
    // changed.
    if (ui::jalankanAtauLapor(
            this, [&] { konfirmasi_harga::putuskan(db_, sesi_, *permintaan_, boleh, DTPicker1->date()); })) {
        close();
        return;
    }
    // The request is gone (the seller gave up): nothing is left to answer.
    if (konfirmasi_harga::jawaban(db_, *permintaan_) != konfirmasi_harga::Jawaban::Menunggu)
        close();
}

}  // namespace selvantar
