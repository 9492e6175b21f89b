/*
 * Shows the re-stock of one item, posts it and prints its note. setBaris puts the item into the
 * single grid row, and proses reads the values back from the widgets, hidden ones included, so the
 * widgets are the state that is posted. Posting gives back the two document numbers; they go into
 * their boxes, and cetak loads the note from the database with them. A successful posting also
 * disables the post button and enables the print button. On closing, a parent that is the re-stock
 * list is emptied and shown again.
 */
#include "stock/windows/PenyesuaianB.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/perusahaan.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/pratinjau.h"
#include "stock/restock.h"
#include "stock/windows/Penyesuaian2.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;

lp::Laporan notaReStock(const QSqlDatabase& db, const QString& nomorRs, const QString& nomorJurnal)
{
    QSqlQuery q = restock::bacaNota(db, nomorRs);
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    const auto perusahaan = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CtkReStock"));
    // The head fields are read from the first row; without rows each of them is an empty text.
    const auto kepala = [&](const char* kolom) {
        return data.jumlahBaris() > 0 ? data.nilai(0, QString::fromLatin1(kolom)).toString() : QString();
    };
    // The first ten characters are the yyyy-MM-dd part, so a time behind it is dropped. An empty
    // or unreadable text gives an invalid date, which prints as an empty text.
    const QDate tanggal = QDate::fromString(kepala("tanggal").left(10), Qt::ISODate);
    r.setTeks({{QStringLiteral("Label2"), kepala("nomor")},
               {QStringLiteral("Label4"), tanggal.toString(ui::formatTanggal())},
               {QStringLiteral("Label20"), perusahaan.nama},
               {QStringLiteral("Label36"), nomorJurnal},
               {QStringLiteral("Label21"), perusahaan.alamat},
               {QStringLiteral("Label8"), kepala("keterangan")},
               {QStringLiteral("Label56"), perusahaan.telepon},
               {QStringLiteral("Label6"), kepala("perkiraan_no")},
               {QStringLiteral("Label23"), kepala("perkiraan_desc")},
               {QStringLiteral("Label48"), kepala("posisi")},
               {QStringLiteral("Label17"), kepala("lokasi")}});
    // The data is moved in last, because kepala reads from it by reference until the head fields
    // are set.
    r.setData(std::move(data));
    return r;
}

PenyesuaianB::PenyesuaianB(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("PenyesuaianB"));
    setWindowTitle(QStringLiteral("Penyesuaian Barang"));

    txtnomorrs = ui::kotak(QStringLiteral("txtnomorrs"), this);
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this);
    // The user cannot type in a disabled box, but proses still reads its text; the account boxes
    // below work the same way.
    txtnomorrs->setEnabled(false);
    txtnomor->setEnabled(false);
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    DTPicker1->setDate(jam::hariIni());
    // Set by hand once, since dateChanged is connected only further down.
    Text2->setText(DTPicker1->date().toString(ui::formatTanggal()));
    txtkode = ui::kotak(QStringLiteral("txtkode"), this);
    txtnama = ui::kotak(QStringLiteral("txtnama"), this);
    txtkode->setEnabled(false);
    txtnama->setEnabled(false);
    txtket = ui::kotak(QStringLiteral("txtket"), this);
    untung = kendali::opsi(QStringLiteral("untung"), QStringLiteral("Keuntungan"), this);
    rugi = kendali::opsi(QStringLiteral("rugi"), QStringLiteral("Kerugian"), this);

    auto* bingkai = new QGroupBox(QStringLiteral("Data Barang"), this);
    flexgrid = new QTableWidget(1, JumlahKolom, bingkai);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("Kode"), QStringLiteral("Nama Barang"),
                                         QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                         QStringLiteral("Harga Satuan"), QStringLiteral("Total"),
                                         QStringLiteral("jumlah")});
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();
    // One width for each column before KolStok; a new visible column needs a width here too, or
    // the loop reads past the array.
    const int lebar[] = {900, 3500, 900, 1200, 1200, 1700};
    for (int k = 0; k < KolStok; ++k)
        flexgrid->setColumnWidth(k, kendali::lebarTwip(flexgrid, lebar[k]));
    flexgrid->setColumnHidden(KolStok, true);
    // A new QTableWidget has no items, and setBaris and teksSel use item(0, k) without a check.
    for (int k = 0; k < JumlahKolom; ++k)
        flexgrid->setItem(0, k, new QTableWidgetItem);
    beli = ui::kotak(QStringLiteral("beli"), flexgrid->viewport());
    beli->setEnabled(false);
    beli->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* tataGrid = new QVBoxLayout(bingkai);
    tataGrid->addWidget(flexgrid);

    // Hidden, but not idle: proses takes the total stock from Text1, the location from Check1
    // (checked means Gudang) and the time from Label5. Removing one would take its value out of
    // the posting.
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Check1 = new QCheckBox(QStringLiteral("Gudang"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Label5 = ui::label(QString(), this, QStringLiteral("Label5"));
    Timer1 = kendali::pasangJam(Label5, this);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Check1, Label5})
        w->hide();

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Proses"), this);
    CmdCetak = ui::tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    cmdsimpan->setEnabled(false);
    CmdCetak->setEnabled(false);

    auto* isian = new QGridLayout;
    kendali::BarisIsian baris{isian, this};
    baris.tambah(QStringLiteral("Nomor"), txtnomorrs);
    baris.tambah(QStringLiteral("Nomor Jurnal"), txtnomor);
    baris.tambah(QStringLiteral("Tanggal"), Text2, DTPicker1);
    baris.tambah(QStringLiteral("Perkiraan"), txtkode, txtnama);
    baris.tambah(QStringLiteral("Keterangan"), txtket);
    baris.tambah(QString(), untung, rugi);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    for (QPushButton* b : {cmdsimpan, CmdCetak, Command2})
        tombol->addWidget(b);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addWidget(bingkai, 1);
    tata->addLayout(tombol);
    resize(820, 360);

    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this);

    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Text2->setText(d.toString(ui::formatTanggal())); });
    connect(cmdsimpan, &QPushButton::clicked, this, &PenyesuaianB::proses);
    connect(CmdCetak, &QPushButton::clicked, this, &PenyesuaianB::cetak);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

// isi follows the order of the columns and must hold JumlahKolom texts, the total stock last in
// the hidden column. proses reads the same price text again, so the posted price is the one the
// total was worked from.
void PenyesuaianB::setBaris(const QString& kode, const QString& nama, const QString& satuan, double jumlah,
                            double hpp, double stokTotal)
{
    const QString harga = angka::standar(hpp);
    // The total is worked from the price as shown.
    const double total = restock::total(jumlah, angka::baca(harga));
    const QString isi[] = {kode, nama, angka::kuantitas(jumlah), satuan, harga, angka::standar(total),
                           angka::kuantitas(stokTotal)};
    for (int k = 0; k < JumlahKolom; ++k)
        flexgrid->item(0, k)->setText(isi[k]);
    for (int k : {KolJumlah, KolHarga, KolTotal})
        flexgrid->item(0, k)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    beli->setText(harga);
    letakkanBeli();
}

QString PenyesuaianB::teksSel(int kolom) const { return flexgrid->item(0, kolom)->text(); }

// visualItemRect answers in viewport coordinates, which fit because the box is a child of the
// viewport. The box does not follow the cell by itself, so it is placed again after new contents
// and after a resize.
void PenyesuaianB::letakkanBeli() { beli->setGeometry(flexgrid->visualItemRect(flexgrid->item(0, KolHarga))); }

void PenyesuaianB::resizeEvent(QResizeEvent* peristiwa)
{
    QWidget::resizeEvent(peristiwa);
    letakkanBeli();
}

void PenyesuaianB::proses()
{
    restock::ReStock r;
    r.nomorJurnal = txtnomor->text();
    r.nomorRs = txtnomorrs->text();
    r.tanggal = DTPicker1->date();
    r.perkiraan = txtkode->text();
    r.namaPerkiraan = txtnama->text();
    r.keterangan = txtket->text();
    // Anything but untung counts as a loss, also when neither option is checked.
    r.posisi = untung->isChecked() ? restock::Posisi::Laba : restock::Posisi::Rugi;
    r.lokasi = Check1->isChecked() ? restock::Lokasi::Gudang : restock::Lokasi::Etalase;
    r.kode = teksSel(KolKode);
    r.nama = teksSel(KolNama);
    r.satuan = teksSel(KolSatuan);
    r.jumlah = angka::bacaKuantitas(teksSel(KolJumlah));
    r.harga = angka::baca(teksSel(KolHarga));
    r.stokTotal = angka::bacaKuantitas(Text1->text());
    r.namaUser = sesi_.namaUser;
    r.waktu = Label5->text();

    restock::Hasil h;
    // h is filled inside the save and used only once that has succeeded; after a failure the
    // method returns before it touches the numbers or the buttons.
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { h = restock::posting(s, r); }, QString()))
        return;
    // cetak finds the note by nomorRs and prints nomorJurnal on it, so both are put in before
    // printing is enabled.
    txtnomor->setText(h.nomorJurnal);
    txtnomorrs->setText(h.nomorRs);
    ui::pesan(this, QStringLiteral(" data sudah di Re-Stock ... "), ui::judulBawaan());
    // Once disabled, the button cannot post the same entries a second time. The print button is
    // enabled before it gets the focus, which a disabled widget cannot take.
    cmdsimpan->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdCetak->setFocus();
}

void PenyesuaianB::cetak()
{
    // The note is read from the database and not from the grid, so it shows what was stored. The
    // optional is dereferenced only after the load has succeeded.
    std::optional<lp::Laporan> r;
    if (!ui::jalankanAtauLapor(this, [&] { r = notaReStock(db_, txtnomorrs->text(), txtnomor->text()); }))
        return;
    lp::tampilkan(this, *r);
}

// However it closes, the re-stock list behind it starts empty again.
void PenyesuaianB::closeEvent(QCloseEvent* peristiwa)
{
    QWidget::closeEvent(peristiwa);
    // The listed quantities may be out of date after a posting, so they are dropped and the next
    // re-stock starts from a new search. With a parent of another type nothing more happens.
    if (auto* daftar = qobject_cast<Penyesuaian2*>(parentWidget())) {
        daftar->clear();
        kendali::tampilkanJendela(daftar);
    }
}

}  // namespace selvantar
