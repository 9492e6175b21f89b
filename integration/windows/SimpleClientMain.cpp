/*
 * Fetches journal entries from an online bookkeeping service over one client and posts a chosen
 * entry, with its receivables, to the local database. Control runs in steps: the list is loaded,
 * picking a row requests its detail lines and the receivables of its date, and the import button
 * opens once the answers are in. The requests are asynchronous, so a running choice number ties
 * each answer to the row it was asked for. What was fetched is kept in member tables beside the
 * grids, and the import reads those tables together with the id and date that were requested.
 * Failures of the service are shown both in the JSON panes and in a message.
 */
#include "integration/windows/SimpleClientMain.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/pengaturan.h"
#include "core/rahasia.h"
#include "integration/windows/model_kasir.h"
#include "ledger/jurnal.h"
#include "masterdata/windows/kendali.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::label;
using ui::tombol;

// Headers of the three grids (column 0 hidden), trailing spaces as the service's users know them.
const QStringList judulDaftar = {"", "Id", "Tanggal", "User ", "Deskripsi", "status", "Status2", "Tanggal-IA"};
// Widths are in twips and match the headings by position. A width of 0 hides the column, so a
// heading added or removed needs the same change here.
const int lebarDaftar[] = {0, 900, 1200, 1500, 2800, 1000, 1000, 1200};
const QStringList judulDetailJurnal = {"", "Id", "Kode", "Tanggal ", "Nomor", "Deskripsi", "Debet", "Kredit", "User",
                                 "Status"};
const int lebarDetailJurnal[] = {0, 500, 700, 1000, 1000, 2500, 1200, 1200, 900, 700};
const QStringList judulPiutang = {"", "Id", "Tanggal", "Kode ", "Deskripsi", "Nilai", "User", "Status"};
// The last width is -1: neither hidden nor sized, so Status stays visible at the view's default
// width.
const int lebarPiutang[] = {0, 900, 1200, 1500, 2600, 1500, 900, -1};

// N is deduced from the width array, not from the model, so only columns that have an entry in the
// array are hidden or sized.
template <std::size_t N>
QTableView* grid(const QString& nama, ModelKasir* model, const int (&lebar)[N], QWidget* induk)
{
    QTableView* g = gridBaca(nama, model, induk);
    for (std::size_t k = 0; k < N; ++k) {
        g->setColumnHidden(static_cast<int>(k), lebar[k] == 0);
        if (lebar[k] > 0)
            g->setColumnWidth(static_cast<int>(k), kendali::lebarTwip(g, lebar[k]));
    }
    return g;
}

// A grid's rows with the hidden column 0 in front.
QVector<QStringList> barisGrid(const bukuonline::Tabel& t)
{
    QVector<QStringList> hasil;
    hasil.reserve(t.baris.size());
    for (const QStringList& b : t.baris)
        hasil.append(QStringList{QString()} + b);
    return hasil;
}

QPlainTextEdit* teksJson(const QString& nama, QWidget* induk)
{
    auto* t = new QPlainTextEdit(induk);
    t->setObjectName(nama);
    t->setReadOnly(true);
    return t;
}

}  // namespace

// Builds the controls, lays them out, then reads the connection settings and connects the signals
// last. The models and the client are children of the window and go with it.
SimpleClientMain::SimpleClientMain(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk,
                                   const bukuonline::Batas& batas, const QString& alamat)
    : QWidget(induk),
      db_(db),
      sesi_(sesi),
      klien_(new bukuonline::Klien(this)),
      modelDaftar_(new ModelKasir(judulDaftar, this)),
      modelDetail_(new ModelKasir(judulDetailJurnal, this)),
      modelPiutang_(new ModelKasir(judulPiutang, this))
{
    setObjectName(QStringLiteral("SimpleClientMain"));
    setWindowTitle(QStringLiteral("Impot Jurnal Quovexa"));

    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    txtnomor->setText(QStringLiteral("-"));
    Text19 = ui::kotak(QStringLiteral("Text19"), this, true);
    Text19->setText(QStringLiteral("-"));
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    // The key is never shown.
    Text2->setEchoMode(QLineEdit::Password);
    cmdQuery = tombol(QStringLiteral("cmdQuery"), QStringLiteral("Ambil Data Jurnal"), this);
    FlexGrid = grid(QStringLiteral("FlexGrid"), modelDaftar_, lebarDaftar, this);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text1->setText(QStringLiteral("-"));
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text3->setText(QStringLiteral("-"));
    txtket = ui::kotak(QStringLiteral("txtket"), this);
    txtket->setText(QStringLiteral("-"));
    txtref = ui::kotak(QStringLiteral("txtref"), this);
    txtref->setText(QStringLiteral("-"));
    Text7 = ui::kotak(QStringLiteral("Text7"), this, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral(" Import Jurnal dan Piutang"), this);
    // Stays off until a chosen entry has been fetched; terimaEntri() decides when it opens.
    Command2->setEnabled(false);
    FlexGrid1 = grid(QStringLiteral("FlexGrid1"), modelDetail_, lebarDetailJurnal, this);
    Text4 = ui::kotak(QStringLiteral("Text4"), this, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), this, true);
    FlexGrid2 = grid(QStringLiteral("FlexGrid2"), modelPiutang_, lebarPiutang, this);
    Text6 = ui::kotak(QStringLiteral("Text6"), this);
    for (QLineEdit* t : {Text4, Text5, Text6}) {
        t->setText(angka::standar(0));
        t->setAlignment(Qt::AlignRight);
    }
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("JSON Result"), this);
    txtnomorp = ui::kotak(QStringLiteral("txtnomorp"), this);
    txtnomorp->setText(QStringLiteral("Text8"));
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("2. Tampilkan Detail dan Piutang"), this);
    // Off until a row is picked, so the "-" standing in Text1 is not sent as an id.
    Command1->setEnabled(false);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    txtJSON = teksJson(QStringLiteral("txtJSON"), Frame1);
    txtJSON1 = teksJson(QStringLiteral("txtJSON1"), Frame1);
    txtJSON2 = teksJson(QStringLiteral("txtJSON2"), Frame1);
    auto* tataJson = new QGridLayout(Frame1);
    tataJson->addWidget(label(QStringLiteral("JSON Result"), Frame1), 0, 0, 1, 3);
    int k = 0;
    // Each pair takes one column: the heading in row 1 uses k, then the text below it in row 2
    // uses the same k and moves it on.
    for (const auto& [judul, teks] : {std::pair{QStringLiteral("Jurnal"), txtJSON},
                                      std::pair{QStringLiteral("Detail"), txtJSON1},
                                      std::pair{QStringLiteral("Piutang"), txtJSON2}}) {
        tataJson->addWidget(label(judul, Frame1), 1, k);
        tataJson->addWidget(teks, 2, k++);
    }
    Frame1->hide();

    auto* atas = new QGridLayout;
    atas->addWidget(txtnomor, 0, 0, 1, 2);
    atas->addWidget(label(QStringLiteral("DB Name"), this, QStringLiteral("Label5")), 1, 0);
    atas->addWidget(Text19, 1, 1);
    atas->addWidget(label(QStringLiteral("API Key"), this, QStringLiteral("Label6")), 2, 0);
    atas->addWidget(Text2, 2, 1);
    atas->addWidget(cmdQuery, 3, 0, 1, 2);
    auto* pilihan = new QGridLayout;
    int r = 0;
    for (const auto& [judul, nama, kotak] :
         {std::tuple{QStringLiteral("ID"), QStringLiteral("Label7"), Text1},
          std::tuple{QStringLiteral("Transaksi"), QStringLiteral("Label8"), Text3},
          std::tuple{QStringLiteral("Keterangan"), QStringLiteral("Label13"), txtket},
          std::tuple{QStringLiteral("No Reff"), QStringLiteral("Label14"), txtref},
          std::tuple{QStringLiteral("Tanggal"), QStringLiteral("Label12"), Text7}}) {
        pilihan->addWidget(label(judul, this, nama), r, 0);
        pilihan->addWidget(kotak, r++, 1);
    }
    // After five rows r is 5, so r - 1 is row 4, the "Tanggal" row, and the picker sits beside
    // Text7.
    pilihan->addWidget(DTPicker1, r - 1, 2);
    auto* jumlahDetail = new QHBoxLayout;
    jumlahDetail->addStretch();
    jumlahDetail->addWidget(Text4);
    jumlahDetail->addWidget(Text5);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Text6);
    bawah->addWidget(Command3);
    bawah->addWidget(txtnomorp);
    bawah->addWidget(Command1);
    bawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(label(QStringLiteral("Pilih Jurnal"), this, QStringLiteral("Label3")));
    tata->addWidget(FlexGrid, 2);
    tata->addLayout(pilihan);
    tata->addWidget(label(QStringLiteral("Detail Jurnal"), this, QStringLiteral("Label4")));
    tata->addWidget(FlexGrid1, 2);
    tata->addLayout(jumlahDetail);
    tata->addWidget(label(QStringLiteral("Piutang"), this, QStringLiteral("Label9")));
    tata->addWidget(FlexGrid2, 1);
    tata->addLayout(bawah);
    tata->addWidget(Frame1, 2);

    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    // Written by hand because dateChanged is connected only at the end of the constructor; from
    // then on the picker keeps Text7 current.
    Text7->setText(ui::teksTanggal(hariIni));
    // An address given by the caller wins; an empty one falls back to the configured default.
    sambungan_.alamat = alamat.isEmpty() ? rahasia::alamatBukuOnline() : alamat;
    sambungan_.batas = batas;
    // The steps run in order, so an exception in one skips those after it: if no number can be
    // drawn up, neither setting is read.
    ui::jalankanAtauLapor(this, [&] {
        txtnomor->setText(nomor::berikut(db_, QStringLiteral("GL"), sesi_.userId, hariIni));
        // Without a stored c1 the database name becomes "-".
        sambungan_.namaDatabase =
            pengaturan::baca(db_, pengaturan::Bentuk::Nilai, QStringLiteral("c1")).value_or(QStringLiteral("-"));
        sambungan_.kunci =
            pengaturan::baca(db_, pengaturan::Bentuk::Nilai, QStringLiteral("c2")).value_or(rahasia::kunciBukuOnline());
    });
    Text19->setText(sambungan_.namaDatabase);
    Text2->setText(sambungan_.kunci);

    // The limits are the ledger's own constants, so a change there reaches these fields too.
    ui::batasiIsian(this, {{txtket, ledger::panjangKeterangan}, {txtref, ledger::panjangNoRef}});

    connect(cmdQuery, &QPushButton::clicked, this, &SimpleClientMain::ambilDaftar);
    // Moving to a row is enough to load it: pilihEntri() fills the fields and sends the requests
    // itself.
    ui::ikutiBarisAktif(FlexGrid, [this](int baris) { pilihEntri(baris); });
    connect(Command1, &QPushButton::clicked, this, &SimpleClientMain::tampilkanDetail);
    connect(Command2, &QPushButton::clicked, this, &SimpleClientMain::imporJurnal);
    // Tests isHidden(), the frame's own flag, rather than isVisible(), which is also false
    // whenever the parent window is not showing.
    connect(Command3, &QPushButton::clicked, this, [this] { Frame1->setVisible(Frame1->isHidden()); });
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text7->setText(ui::teksTanggal(d)); });
}

// Loads the list of entries. A service error and an unreadable answer both end up in gagal and
// share the failure path at the end.
void SimpleClientMain::ambilDaftar()
{
    if (sambungan_.alamat.trimmed().isEmpty()) {
        txtJSON->setPlainText(bukuonline::pesanAlamatKosong());
        laporGagal(QStringLiteral("Pilih Jurnal"), bukuonline::pesanAlamatKosong());
        return;
    }
    setCursor(Qt::WaitCursor);
    // Off while the request runs, so a second click cannot start another. Only the failure path
    // turns it on again; after a successful load it stays off.
    cmdQuery->setEnabled(false);
    klien_->kirim(sambungan_, bukuonline::Permintaan::Jurnal, QString(), [this](const bukuonline::Jawaban& j) {
        unsetCursor();
        QString gagal = j.berhasil() ? QString() : bukuonline::teksGagal(j);
        if (gagal.isEmpty()) {
            try {
                // The answer is parsed in full before the model is touched, so a parse error never
                // leaves a half-filled list.
                modelDaftar_->setel(barisGrid(bukuonline::bacaDaftarJurnal(j.isi)));
                txtJSON->setPlainText(bukuonline::teksJson(j.isi));
                return;
            } catch (const bukuonline::GalatJawaban& g) {
                gagal = g.pesan();
            }
        }
        // A failed list may be fetched again.
        txtJSON->setPlainText(gagal);
        modelDaftar_->kosongkan();
        cmdQuery->setEnabled(true);
        laporGagal(QStringLiteral("Pilih Jurnal"), gagal);
    });
}

void SimpleClientMain::pilihEntri(int baris)
{
    // A row outside the list, such as -1 when no row is active, leaves the current choice alone.
    if (baris < 0 || baris >= modelDaftar_->rowCount())
        return;
    Text1->setText(modelDaftar_->teks(baris, 1));
    Text3->setText(modelDaftar_->teks(baris, 2));
    // Columns 4 and 2 are the description and the date: "Penjualan" on date D gives "Penjualan QVX
    // D". Each pick overwrites what the user typed here.
    txtket->setText(modelDaftar_->teks(baris, 4) + QStringLiteral(" QVX ") + modelDaftar_->teks(baris, 2));
    Command1->setEnabled(true);
    tampilkanDetail();
}

// Requests both halves of an entry, for a newly picked row or for the id in Text1 when Command1 is
// pressed. Everything from the previous choice is cleared before sending, so old lines cannot be
// imported under the new id.
void SimpleClientMain::tampilkanDetail()
{
    if (sambungan_.alamat.trimmed().isEmpty()) {
        laporGagal(QStringLiteral("Detail Jurnal"), bukuonline::pesanAlamatKosong());
        return;
    }
    // Each call takes a new number and its callbacks keep a copy. If row A got 1 and row B then
    // got 2, A's late answers compare 1 with 2 and are dropped.
    const int pilihan = ++pilihan_;
    // Remembered because Text1 can be edited after an answer arrives; the import must name the
    // entry that was fetched, not what the field says by then.
    idDiminta_ = Text1->text().trimmed();
    tanggalDiminta_ = Text3->text().trimmed();
    detailSiap_ = false;
    piutangSiap_ = false;
    detail_ = {};
    piutang_ = {};
    Command2->setEnabled(false);
    setCursor(Qt::WaitCursor);
    modelDetail_->kosongkan();
    modelPiutang_->kosongkan();
    for (QLineEdit* t : {Text4, Text5, Text6})
        t->setText(angka::standar(0));
    // An answer for an earlier choice changes nothing.
    for (const bool detail : {true, false})
        klien_->kirim(sambungan_, detail ? bukuonline::Permintaan::Detail : bukuonline::Permintaan::Piutang,
                      (detail ? Text1 : Text3)->text().trimmed(), [this, pilihan, detail](const bukuonline::Jawaban& j) {
                          if (pilihan == pilihan_)
                              terimaEntri(j, detail);
                      });
}

// Takes one half of the entry; the two answers may come in either order, and each fills only its
// own pane, grid, totals and flag.
void SimpleClientMain::terimaEntri(const bukuonline::Jawaban& j, bool detail)
{
    QPlainTextEdit* teks = detail ? txtJSON1 : txtJSON2;
    ModelKasir* model = detail ? modelDetail_ : modelPiutang_;
    QString gagal = j.berhasil() ? QString() : bukuonline::teksGagal(j);
    bukuonline::Tabel tabel;
    if (gagal.isEmpty()) {
        try {
            tabel = detail ? bukuonline::bacaDetail(j.isi) : bukuonline::bacaPiutang(j.isi);
            teks->setPlainText(bukuonline::teksJson(j.isi));
        } catch (const bukuonline::GalatJawaban& g) {
            gagal = g.pesan();
            // Drops whatever was parsed before the error, so the grid goes empty and the totals
            // show zero.
            tabel = {};
        }
    }
    if (!gagal.isEmpty())
        teks->setPlainText(gagal);
    // One reset for the whole answer, however long.
    model->setel(barisGrid(tabel));
    if (detail) {
        // The totals must be read before tabel is moved into detail_ below.
        Text4->setText(angka::standar(tabel.jumlah1));
        Text5->setText(angka::standar(tabel.jumlah2));
        // A journal without lines cannot be imported, so an empty detail does not count as ready.
        detailSiap_ = gagal.isEmpty() && !tabel.baris.isEmpty();
        detail_ = std::move(tabel);
    } else {
        Text6->setText(angka::standar(tabel.jumlah1));
        // An empty receivables list does count as ready: a date may simply have none.
        piutangSiap_ = gagal.isEmpty();
        piutang_ = std::move(tabel);
    }
    Command2->setEnabled(siapImpor());
    // Runs for each answer, so another choice can be made while the second one is still on its
    // way; the choice number keeps them apart.
    selesaiMenunggu();
    // Told last, when the grids, flags and buttons already reflect the failure.
    if (!gagal.isEmpty())
        laporGagal(detail ? QStringLiteral("Detail Jurnal") : QStringLiteral("Piutang"), gagal);
}

void SimpleClientMain::laporGagal(const QString& bagian, const QString& alasan)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the reason text is
    // left as it is.
    ui::pesan(this, QStringLiteral("%1 tidak dapat diambil dari layanan Quovexa:\n%2").arg(bagian, alasan),
              QStringLiteral("Pesan"), ui::Ikon::Peringatan);
}

// Opens Text1 for typing with its text selected, so a new id replaces the old one and Command1 can
// fetch it.
void SimpleClientMain::selesaiMenunggu()
{
    Text1->setReadOnly(false);
    Text1->setFocus();
    Text1->selectAll();
    Command1->setEnabled(true);
    unsetCursor();
}

// Posts the fetched entry in one save: gather, check the balance, write, then close the window and
// report.
void SimpleClientMain::imporJurnal()
{
    if (!siapImpor())
        return;
    Command1->setEnabled(false);
    bukuonline::EntriImpor entri;
    entri.nomorDiLayar = txtnomor->text();
    entri.tanggal = DTPicker1->date();
    entri.noRef = txtref->text();
    entri.keterangan = txtket->text();
    // Lines and receivables come from the stored tables, not from the grids' display text.
    entri.baris = bukuonline::barisJurnal(detail_);
    entri.piutang = bukuonline::daftarPiutang(piutang_);
    entri.idLayanan = idDiminta_;
    entri.tanggalPiutang = tanggalDiminta_;
    try {
        // Checked before a save is opened, so an entry whose debits and credits differ never
        // reaches the database.
        ledger::periksaSeimbang(entri.baris);
    } catch (const GalatData& g) {
        ui::pesan(this, g.pesan());
        return;
    }
    // Declared outside the lambda because the result is read after the save has ended.
    bukuonline::HasilImporEntri hasil;
    try {
        const bool selesai = ui::simpanMelewatiPemulihan(this, [&] {
            Simpanan s(db_, sesi_.userId);
            hasil = bukuonline::imporEntri(s, entri);
            // The save is completed only here; an exception from imporEntri() skips this line.
            s.selesai();
        });
        // False means the save was not carried through, so the window stays open and no success is
        // reported.
        if (!selesai)
            return;
    } catch (const KunciTerpakai& k) {
        ui::pesan(this, k.pesan(), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        return;
    } catch (const Galat& g) {
        // Nothing of it was kept: the window stays as it is for another try. Only a missing
        // account or customer is told as a setup problem (its text says so); every other reason
        // is told as it is.
        ui::pesan(this, g.pesan());
        return;
    }
    // An import may create several receivable numbers; the field shows just the last, so with
    // three it shows the third.
    if (!hasil.nomorPiutang.isEmpty())
        txtnomorp->setText(hasil.nomorPiutang.last());
    Command2->setEnabled(false);
    close();
    QString selesai = QStringLiteral("Import Success !");
    // Skipped receivables do not fail the import, so they are listed below the success text for
    // the user to follow up.
    if (!hasil.dilewati.isEmpty())
        selesai += QStringLiteral("\n\n") + bukuonline::pesanPiutangDilewati(hasil.dilewati);
    ui::pesan(this, selesai);
}

}  // namespace selvantar
