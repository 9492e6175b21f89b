/*
 * Lists open receivables under a filter, lets the user tick them, prints a recap of the ticked
 * ones and posts them against a chosen account. One window class serves two variants, settlement
 * and instalments; controls that belong to one variant stay null in the other, and the methods
 * test them for that. The order is tampil_piutang, cetakRekap, posting: the recap stores the
 * ticked set in rekap_ and locks the list, and the posting works from rekap_, not from the screen.
 * Free functions build the export sheet and the two recap reports from the data passed to them.
 */
#include "receivables/windows/postingpiutang.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "cashbank/windows/tanda_tangan.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/daftar_centang.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace lp = platform::laporan;
namespace lb = platform::lembar;

namespace {

// List columns: 0 the scratch row id, then the receivable's columns as the list query reads them.
enum Kolom { kId, kTanggal, kNoRef, kNama, kKeterangan, kPiutang, kBayar, kSisa, kJatuhTempo, kNomor, kKode,
             kPotongan, kAngs, kAngsKe, kSales };

// The C locale keeps the month abbreviation English whatever the system's language.
QString hariIniTeks() { return QLocale::c().toString(jam::hariIni(), QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

// Row 1 holds the headings, the ticked rows follow from row 2 and the totals close the sheet. With
// nothing ticked the totals land in row 2. Both totals arrive as texts and are read back into
// numbers, not summed from the rows.
lb::Lembar lembarPostingPiutang(const QList<QStringList>& barisDicentang, const QString& total,
                                const QString& totalPotongan)
{
    lb::Lembar l;
    // Widths, headings and dari are parallel lists: a new sheet column needs an entry in each, and
    // the column numbers tested below move with it.
    const QList<double> lebar{7, 15, 15, 20, 35, 15, 15, 15, 15, 15, 15, 15, 15, 15, 25};
    for (int k = 0; k < lebar.size(); ++k)
        l.setLebarKolom(k + 1, lebar[k]);
    const QStringList judul{"NO", "TANGGAL", "NO REFF", "NO ANG", "NAMA", "KETERANGAN", "TOTAL PIUTANG",
                            "TERBAYAR", "SISA PIUTANG", "POTONGAN", "JANGKA WAKTU", "ANGS KE", "JATUH TEMPO",
                            "NOMOR", "BAGIAN"};
    for (int k = 0; k < judul.size(); ++k)
        l.tulis(1, k + 1, judul[k]);
    // Sheet columns 2 to 15 take these list columns; 7 to 10 are the amounts, 11 and 12 counts.
    const QList<int> dari{kTanggal, kNoRef, kKode, kNama, kKeterangan, kPiutang, kBayar, kSisa, kPotongan,
                          kAngs, kAngsKe, kJatuhTempo, kNomor, kSales};
    // The sheet column is the position in dari plus 2: kPiutang at position 5 lands in column 7,
    // kPotongan at 8 in column 10, kJatuhTempo at 11 in column 13.
    const auto jumlah = [](int kolom) { return kolom >= 7 && kolom <= 10; };
    const auto hitungan = [](int kolom) { return kolom == 11 || kolom == 12; };
    const auto tanggal = [](int kolom) { return kolom == 2 || kolom == 13; };
    int baris = 2;
    for (const QStringList& r : barisDicentang) {
        l.tulisAngka(baris, 1, baris - 1, QStringLiteral("0"));
        for (int k = 0; k < dari.size(); ++k) {
            const int kolom = k + 2;
            const QString teks = r.value(dari[k]);
            // Read by the count columns: a count that is no number falls through and is written as
            // its text.
            bool angkaSah = false;
            const double nilai = angka::baca(teks, &angkaSah);
            // Amounts and counts are numbers the sheet can add; codes and texts stay text (never
            // a formula), leading zeros and all.
            if (jumlah(kolom))
                l.tulisAngka(baris, kolom, nilai);
            else if (hitungan(kolom) && angkaSah)
                l.tulisAngka(baris, kolom, nilai, QStringLiteral("0"));
            else if (tanggal(kolom))
                l.tulisTanggal(baris, kolom, teks);
            else
                l.tulis(baris, kolom, teks);
        }
        ++baris;
    }
    for (int k = 1; k <= judul.size(); ++k)
        l.tulis(baris, k, QString());
    l.tulisAngka(baris, 5, angka::baca(total));
    l.tulisAngka(baris, 6, angka::baca(totalPotongan));
    l.setTebal(1, 1, 1, 15);
    l.setWarnaIsi(1, 1, 1, 15, lb::kWarnaJudul);
    return l;
}

// Each map is one report row. Its keys must match the column names passed to dariPeta, so a new
// field has to be added in both places.
lp::Laporan rekapPostingLunas(const QSqlDatabase& db, const QVector<posting_lunas::Piutang>& rekap,
                              const QString& tanggal, const QString& saringan)
{
    QList<QVariantMap> baris;
    for (const posting_lunas::Piutang& p : rekap)
        baris << QVariantMap{{"kode_pelanggan", p.kodePelanggan}, {"nama_pelanggan", p.namaPelanggan},
                             {"tanggal", p.tanggal}, {"no_ref", p.noRef}, {"keterangan", p.keterangan},
                             {"sisa", p.sisa}};
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("PostingLunas"));
    l.setData(lp::DataLaporan::dariPeta(
        baris, {"kode_pelanggan", "nama_pelanggan", "tanggal", "no_ref", "keterangan", "sisa"}));
    l.setTeks(QStringLiteral("Label9"), tanggal);
    l.setTeks(QStringLiteral("Label14"), saringan);
    isiTandaTangan(l, db);
    return l;
}

// Differs from the settlement recap by the instalment's columns and the company heading. nilai_pot
// is computed by angsuran() per receivable, and angs_ke joins two numbers: angs 12 with angsKe 3
// prints as 12/3.
lp::Laporan rekapPostingAngsuran(const QSqlDatabase& db, const QVector<posting_lunas::Piutang>& rekap,
                                 const QString& tanggal, const QString& saringan)
{
    QList<QVariantMap> baris;
    for (const posting_lunas::Piutang& p : rekap)
        baris << QVariantMap{{"kode_pelanggan", p.kodePelanggan},
                             {"nama_pelanggan", p.namaPelanggan},
                             {"tanggal", p.tanggal},
                             {"keterangan", p.keterangan},
                             {"debet", p.debet},
                             {"sisa", p.sisa},
                             {"nilai_pot", p.angsuran()},
                             {"angs_ke", QStringLiteral("%1/%2").arg(p.angs).arg(p.angsKe)}};
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("PostingAngsuran"));
    l.setData(lp::DataLaporan::dariPeta(baris, {"kode_pelanggan", "nama_pelanggan", "tanggal", "keterangan", "debet",
                                                "sisa", "nilai_pot", "angs_ke"}));
    l.setLanskap(true);
    // The company lines keep their "-" while the company row is missing.
    if (const auto usaha = data_perusahaan::baca(db)) {
        l.setTeks(QStringLiteral("lblNamaUsaha"), usaha->nama);
        l.setTeks(QStringLiteral("lblBH"), usaha->fax);
        l.setTeks(QStringLiteral("lblNoTelp"), usaha->telepon);
        l.setTeks(QStringLiteral("lblAlamatUsaha"), usaha->alamat);
    }
    l.setTeks(QStringLiteral("Label9"), tanggal);
    l.setTeks(QStringLiteral("Label14"), saringan);
    isiTandaTangan(l, db);
    return l;
}

postingpiutang::postingpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : postingpiutang(db, userId, posting_lunas::Varian::Pelunasan, induk)
{
}

postingAngsPiutang::postingAngsPiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : postingpiutang(db, userId, posting_lunas::Varian::Angsuran, induk)
{
}

// tanggalPosting_ is taken once here and serves the document number, the preset filter dates and
// the posting, so a window left open past midnight still posts under the day it was opened.
postingpiutang::postingpiutang(const QSqlDatabase& db, const QString& userId, posting_lunas::Varian varian,
                               QWidget* induk)
    : QWidget(induk, Qt::Window), varian_(varian), db_(db), userId_(userId), tanggalPosting_(jam::hariIni())
{
    const bool angsuran = varian_ == posting_lunas::Varian::Angsuran;
    setObjectName(angsuran ? QStringLiteral("postingAngsPiutang") : QStringLiteral("postingpiutang"));
    setWindowTitle(angsuran ? QStringLiteral("Posting Angsuran Piutang") : QStringLiteral("Posting Pembayaran Piutang"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = ui::label(angsuran ? QStringLiteral("Posting Angsuran Piutang") : QStringLiteral("Posting Pelunasan Piutang"),
                       this, QStringLiteral("Label1"));
    // A QLabel has no click signal; eventFilter watches the title for the mouse release.
    Label1->installEventFilter(this);
    if (!angsuran) {
        Label4 = ui::label(QStringLiteral("Untuk pembayaran secara parsial (sebagian), lakukan pembayaran piutangnya di "
                                          "modul pembayaran yang ada di  TRANSAKSI PIUTANG"),
                           this, QStringLiteral("Label4"));
        Label4->setWordWrap(true);
    }

    buatSaringan();

    // The headings follow the order of Kolom; reading a cell by its enum value is right only while
    // both agree.
    ListView1 = new ui::DaftarCentang({QString(), "Tanggal", "No Reff", "Nama", "Keterangan", "Piutang",
                                       "Sudah di Bayar", "Sisa Piutang", "Jt Tempo", "Nomor Trans", "Kode",
                                       "Jml Potongan", "Jml Angsuran", "Angsuran ke", "Salesman"},
                                      this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Check1 = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    txtPotPiut = ui::kotak(QStringLiteral("txtPotPiut"), this, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), this);

    Frame3 = new QGroupBox(QStringLiteral("Pilih Perkiraan bentuk pembayaran ( mis : Kas )"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    txtkode = ui::kotak(QStringLiteral("txtkode"), Frame3, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), Frame3, true);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("q"), Frame3);
    auto* g3 = new QGridLayout(Frame3);
    auto* petunjuk = ui::label(QStringLiteral("Pilih perkiraan untuk penerimaan pembayaran piutang ini , misal dalam "
                                              "bentuk KAS, BANK atau perkiraan lainnya."),
                               Frame3);
    petunjuk->setWordWrap(true);
    g3->addWidget(petunjuk, 0, 0, 1, 3);
    g3->addWidget(txtkode, 1, 0);
    g3->addWidget(Command4, 1, 1);
    g3->addWidget(txtnama, 1, 2);

    Label8 = ui::label(hariIniTeks(), this, QStringLiteral("Label8"));
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    // Both variants fill tombolRekap_ and tombolPosting_, so the code after this enables and
    // connects them without asking which variant runs.
    if (angsuran) {
        cmdCetakRekapAngs = ui::tombol(QStringLiteral("cmdCetakRekapAngs"), QStringLiteral("Rekap Angsuran"), this);
        cmdPostingAngs = ui::tombol(QStringLiteral("cmdPostingAngs"), QStringLiteral("Posting Angsuran"), this);
        tombolRekap_ = cmdCetakRekapAngs;
        tombolPosting_ = cmdPostingAngs;
    } else {
        Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cetak Rekap"), this);
        Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Posting Pelunasan"), this);
        tombolRekap_ = Command2;
        tombolPosting_ = Command3;
    }
    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Export Ke Excel"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);
    // Posting needs a printed recap: cetakRekap turns this on once rekap_ is filled and shown.
    tombolPosting_->setEnabled(false);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    Label10 = ui::label(QStringLiteral("Mohon tunggu..."), this, QStringLiteral("Label10"));
    Label10->hide();

    auto* utama = new QVBoxLayout(this);
    auto* atas = new QHBoxLayout;
    atas->addWidget(Label1);
    atas->addStretch();
    atas->addWidget(ui::label(QStringLiteral("Tanggal Hari Ini"), this));
    atas->addWidget(Label8);
    atas->addWidget(ui::label(QStringLiteral("Nomor:"), this));
    atas->addWidget(txtnomor);
    utama->addLayout(atas);
    if (Label4)
        utama->addWidget(Label4);
    utama->addWidget(Frame1);
    utama->addLayout(ui::barisPilihCari(Check1, Text5, this));
    utama->addWidget(ListView1, 1);
    // The plan editor exists in the instalment window only. It comes after ListView1 because it
    // puts an event filter on the list's viewport.
    if (angsuran) {
        buatEditorJangka();
        utama->addWidget(Frame7);
    }
    auto* total = new QHBoxLayout;
    total->addWidget(ui::label(QStringLiteral("Total Piutang :"), this));
    total->addWidget(Text1);
    total->addWidget(Text3);
    total->addWidget(txtPotPiut);
    utama->addLayout(total);
    utama->addWidget(Frame3);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Label10);
    bawah->addWidget(P1, 1);
    bawah->addWidget(Command9);
    bawah->addWidget(tombolRekap_);
    bawah->addWidget(tombolPosting_);
    bawah->addWidget(Command1);
    utama->addLayout(bawah);

    connect(Command6, &QPushButton::clicked, this, [this] {
        // The settlement refreshes the salesmen first under "Pelanggan"; the instalments only
        // on a click on the title.
        if (Option2 && Option2->isChecked())
            isi_sales_piutang();
        tampil_piutang();
    });
    // The activated signal comes from the user's choice and not from filling the box in code.
    // Choosing a customer reloads the list at once, but only while the customer filter is on.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!saringPelanggan())
            return;
        aturSaringan();
        tampil_piutang();
    });
    connect(Combo2, &QComboBox::activated, this, [this] {
        if ((Option3 && Option3->isChecked()) || (chkSales && chkSales->isChecked()))
            aturSaringan();
    });
    connect(ListView1, &ui::DaftarCentang::centangBerubah, this, &postingpiutang::hitung_total);
    // Connected to clicked and not to toggled: tampil_piutang sets the box in code, and that must
    // not send a tick command to the list.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { ListView1->setSemuaCentang(on); });
    connect(Text5, &QLineEdit::returnPressed, this, &postingpiutang::cariData);
    ui::batasiIsian(this);
    connect(Command4, &QPushButton::clicked, this, [this] {
        Dperkiraan_sok::buka(
            this, ledger::SaringAkun::KecualiLaba,
            [this](const ledger::Akun& a) {
                txtkode->setText(a.perkiraan);
                txtnama->setText(a.deskripsi);
            },
            db_);
    });
    connect(tombolRekap_, &QPushButton::clicked, this, &postingpiutang::cetakRekap);
    connect(tombolPosting_, &QPushButton::clicked, this, &postingpiutang::posting);
    connect(Command9, &QPushButton::clicked, this, [this] { lb::ekspor(eksporLembar()); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // The boxes are filled before the first filter is chosen, since aturSaringan reads Combo1. A
    // failed read is reported and the window still opens, with what had been loaded.
    ui::jalankanAtauLapor(this, [this] {
        Combo1->addItems(posting_lunas::kodePelangganTerbuka(db_));
        Combo2->addItems(posting_lunas::salesTerbuka(db_));
        isiNomor();
    });
    // Starts on "Semua". The list itself stays empty until the user asks for it, so the totals
    // computed below come from no rows.
    if (angsuran)
        chkSemua->setChecked(true);
    else
        Option1->setChecked(true);
    aturSaringan();
    hitung_total();
}

// Builds the filter frame for both variants: tick boxes that can combine for the instalments,
// radio buttons for the settlement. Only one of the two sets is created, and a non-null chkSemua
// is how aturSaringan, saringan and teksSaringan recognise the instalment window.
void postingpiutang::buatSaringan()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Label2 = ui::label(QString(), Frame1, QStringLiteral("Label2"));
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), Frame1);
    DTPicker3 = ui::pemilihTanggal(QStringLiteral("DTPicker3"), Frame1);
    DTPicker2->setDate(tanggalPosting_);
    DTPicker3->setDate(tanggalPosting_);
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Tampilkan"), Frame1);

    // The settlement chooses one filter; the instalment ticks combine, each tick clearing
    // "Semua" ("Pelanggan" also "Salesman").
    QAbstractButton* semua;
    QAbstractButton* pelanggan;
    QAbstractButton* sales;
    QAbstractButton* tgl;
    if (varian_ == posting_lunas::Varian::Angsuran) {
        const auto centang = [this](const char* nama, const char* teks) {
            auto* c = new QCheckBox(QString::fromUtf8(teks), Frame1);
            c->setObjectName(QString::fromUtf8(nama));
            return c;
        };
        semua = chkSemua = centang("chkSemua", "Semua");
        pelanggan = chkPelanggan = centang("chkPelanggan", "Pelanggan");
        sales = chkSales = centang("chkSales", "Salesman");
        tgl = chkTgl = centang("chkTgl", "Dari");
        connect(chkSemua, &QCheckBox::toggled, this, &postingpiutang::aturSaringan);
        // Runs on unticking too, so a change of one of these boxes either way clears "Semua".
        // Clearing chkSales sets off its own handler, which ends in the same aturSaringan; that
        // method reads the current ticks and can run repeatedly.
        for (QCheckBox* c : {chkPelanggan, chkSales, chkTgl})
            connect(c, &QCheckBox::toggled, this, [this, c] {
                chkSemua->setChecked(false);
                if (c == chkPelanggan)
                    chkSales->setChecked(false);
                aturSaringan();
            });
    } else {
        const auto opsi = [this](const char* nama, const char* teks) {
            auto* o = new QRadioButton(QString::fromUtf8(teks), Frame1);
            o->setObjectName(QString::fromUtf8(nama));
            // A radio change signals twice, off for the old button and on for the new; reacting to
            // the on alone runs aturSaringan once.
            connect(o, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    aturSaringan();
            });
            return o;
        };
        semua = Option1 = opsi("Option1", "Semua ");
        pelanggan = Option2 = opsi("Option2", "Pelanggan");
        sales = Option3 = opsi("Option3", "Salesman");
        tgl = Option4 = opsi("Option4", "Dari");
    }
    auto* gf = new QGridLayout(Frame1);
    gf->addWidget(semua, 0, 0);
    gf->addWidget(pelanggan, 1, 0);
    gf->addWidget(Combo1, 1, 1);
    gf->addWidget(Label2, 1, 2, 1, 2);
    gf->addWidget(sales, 2, 0);
    gf->addWidget(Combo2, 2, 1);
    gf->addWidget(tgl, 3, 0);
    gf->addWidget(DTPicker2, 3, 1);
    gf->addWidget(ui::label(QStringLiteral("Sampai"), Frame1), 3, 2);
    gf->addWidget(DTPicker3, 3, 3);
    gf->addWidget(Command6, 0, 3);
}

// Builds the editor of one receivable's plan, hidden until bukaJangka fills it from a row;
// simpanJangka writes it back.
void postingpiutang::buatEditorJangka()
{
    Frame7 = new QGroupBox(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    lblUbahJangka = ui::label(QStringLiteral("Ubah Jangka Waktu Angsuran"), Frame7, QStringLiteral("lblUbahJangka"));
    lblNoJK = ui::label(QStringLiteral("NoJK"), Frame7, QStringLiteral("lblNoJK"));
    txtJk = ui::kotak(QStringLiteral("txtJk"), Frame7);
    txtAngske = ui::kotak(QStringLiteral("txtAngske"), Frame7);
    ComUpdate = ui::tombol(QStringLiteral("ComUpdate"), QStringLiteral("Update"), Frame7);
    ComKeluar = ui::tombol(QStringLiteral("ComKeluar"), QStringLiteral("Keluar"), Frame7);
    auto* g = new QGridLayout(Frame7);
    g->addWidget(lblUbahJangka, 0, 0, 1, 4);
    g->addWidget(lblNoJK, 1, 0, 1, 4);
    g->addWidget(ui::label(QStringLiteral("Jangka Waktu"), Frame7), 2, 0);
    g->addWidget(txtJk, 2, 1);
    g->addWidget(ui::label(QStringLiteral("Angsuran Ke"), Frame7), 2, 2);
    g->addWidget(txtAngske, 2, 3);
    g->addWidget(ComUpdate, 3, 2);
    g->addWidget(ComKeluar, 3, 3);
    Frame7->hide();
    connect(ComUpdate, &QPushButton::clicked, this, &postingpiutang::simpanJangka);
    connect(ComKeluar, &QPushButton::clicked, Frame7, &QWidget::hide);
    // Mouse events of an item view arrive at its viewport, so a filter on ListView1 itself would
    // miss the double click.
    ListView1->viewport()->installEventFilter(this);
    for (QLineEdit* k : {txtJk, txtAngske})
        ui::pasangSaringAngka(k, ui::SaringAngka::Polos, ui::BentukAngka::Ringkas);
}

void postingpiutang::isiNomor()
{
    txtnomor->setText(nomor::berikut(db_, QStringLiteral("RY"), userId_, tanggalPosting_));
}

// Handles two gestures: a release on the title refreshes the salesmen and reloads the list, and a
// double click in the list opens the plan editor. Neither acts once the recap has locked Frame1
// and ListView1. The title's event is passed on, the double click is consumed.
bool postingpiutang::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == Label1 && e->type() == QEvent::MouseButtonRelease && Frame1->isEnabled()) {
        isi_sales_piutang();
        tampil_piutang();
    }
    // Frame7 is null in the settlement window, which ends the test there and leaves the double
    // click to the list.
    if (Frame7 && obj == ListView1->viewport() && e->type() == QEvent::MouseButtonDblClick &&
        ListView1->isEnabled()) {
        // The press before it has selected the row under the pointer.
        bukaJangka();
        return true;
    }
    return QWidget::eventFilter(obj, e);
}

bool postingpiutang::saringPelanggan() const
{
    return (Option2 && Option2->isChecked()) || (chkPelanggan && chkPelanggan->isChecked());
}

// Brings the input boxes in line with the chosen filter and is run after each change of it. It
// changes no tick or radio button, so it cannot set off its own signals again.
void postingpiutang::aturSaringan()
{
    bool pelanggan, sales, dari;
    if (chkSemua) {
        // "Semua" disables every box; otherwise each ticked filter's box is enabled.
        const bool semua = chkSemua->isChecked();
        pelanggan = !semua && chkPelanggan->isChecked();
        sales = !semua && chkSales->isChecked();
        dari = !semua && chkTgl->isChecked();
        Label2->setVisible(pelanggan);
    } else {
        pelanggan = Option2->isChecked();
        sales = Option3->isChecked();
        dari = Option4->isChecked();
        // The customer's name stays shown while "Salesman" is chosen.
        if (!pelanggan && !sales)
            Label2->hide();
    }
    Combo1->setEnabled(pelanggan);
    Combo2->setEnabled(sales);
    DTPicker2->setEnabled(dari);
    DTPicker3->setEnabled(dari);
    if (pelanggan) {
        Label2->show();
        const auto nama = sql::satuNilai(db_, QStringLiteral("SELECT nama FROM pelanggan WHERE kode = ?"),
                                         {Combo1->currentText()});
        if (nama)
            Label2->setText(nama->toString());
    }
}

// Turns the controls into the filter that posting_lunas takes. An empty Saringan stands for every
// receivable, and Saring::Tidak for a combination of ticks that has no filter of its own.
posting_lunas::Saringan postingpiutang::saringan() const
{
    using posting_lunas::Saring;
    const QDate dari = DTPicker2->date();
    const QDate sampai = DTPicker3->date();
    if (chkSemua) {
        // The combinations of ticks that select something; any other selects nothing.
        const int centang = (chkSemua->isChecked() ? 1 : 0) | (chkPelanggan->isChecked() ? 2 : 0) |
                            (chkSales->isChecked() ? 4 : 0) | (chkTgl->isChecked() ? 8 : 0);
        // Each tick is one bit: "Salesman" with "Dari" is 4 + 8 = 12 and filters by both, while
        // "Pelanggan" with "Dari" is 2 + 8 = 10 and falls to the default.
        switch (centang) {
        case 1:
            return {};
        case 2:
            return {Saring::Pelanggan, Combo1->currentText(), {}, {}};
        case 4:
            return {Saring::Salesman, Combo2->currentText(), {}, {}};
        case 8:
            return {Saring::Dari, {}, dari, sampai};
        case 4 | 8:
            return {Saring::SalesmanDari, Combo2->currentText(), dari, sampai};
        default:
            return {Saring::Tidak, {}, {}, {}};
        }
    }
    if (Option2->isChecked())
        return {Saring::Pelanggan, Combo1->currentText(), {}, {}};
    if (Option3->isChecked())
        return {Saring::Salesman, Combo2->currentText(), {}, {}};
    if (Option4->isChecked())
        return {Saring::Dari, {}, dari, sampai};
    return {};
}

QString postingpiutang::teksSaringan() const
{
    if (!chkSemua)
        return posting_lunas::teksSaringan(saringan());
    // The instalment recap names the salesman unless every receivable is listed.
    return saringan().jenis == posting_lunas::Saring::Semua ? QStringLiteral("Semua") : Combo2->currentText();
}

// Refreshes the salesmen on the open receivables, at most once with success per window:
// salesDisegarkan_ is set after the save went through, so a failed run can be tried again.
void postingpiutang::isi_sales_piutang()
{
    if (salesDisegarkan_)
        return;
    Label10->show();
    P1->setRange(0, 0);
    P1->show();
    const bool berhasil = ui::jalankanSimpan(this, [this] { posting_lunas::isi_sales_piutang(db_, userId_); }, {});
    P1->hide();
    Label10->hide();
    if (!berhasil)
        return;
    salesDisegarkan_ = true;
    ui::jalankanAtauLapor(this, [this] {
        // Reloaded because the refresh may have changed which salesmen have open receivables. The
        // earlier choice is lost and the box stands on its first entry.
        Combo2->clear();
        Combo2->addItems(posting_lunas::salesTerbuka(db_));
    });
}

// Loads the list in two steps: isiDaftar prepares the rows for this user under the current filter,
// then the list query reads them back by userId_. Both run in one guarded block, so a failure in
// the first skips the second.
void postingpiutang::tampil_piutang()
{
    Text5->clear();
    ui::jalankanAtauLapor(this, [this] {
        posting_lunas::isiDaftar(db_, userId_, saringan(), varian_);
        QSqlQuery q = sql::jalankan(db_, posting_lunas::perintahDaftar(), {userId_});
        ListView1->isi(q, {kPiutang, kBayar, kSisa, kPotongan});
    });
    Check1->setChecked(true);
    hitung_total();
}

// Runs after each load and each change of ticks. Text1 takes the rest, Text3 the number of ticked
// rows and txtPotPiut the instalment amounts; the first and last are also the totals of the
// export.
void postingpiutang::hitung_total()
{
    Text1->setText(angka::standar(ListView1->jumlahKolom(kSisa)));
    Text3->setText(QString::number(ListView1->jumlahDicentang()));
    txtPotPiut->setText(angka::standar(ListView1->jumlahKolom(kPotongan)));
}

void postingpiutang::cariData()
{
    ListView1->cariAtauLapor(Text5->text(), kKeterangan);
}

// Marks the ticked and unticked receivables in the database, keeps the set that comes back and
// previews it. Success locks the window for posting; a Galat from either step is shown and returns
// before the locking lines.
void postingpiutang::cetakRekap()
{
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), ui::judulBawaan());
        return;
    }
    QStringList ya, tidak;
    // Each row goes into exactly one list, identified by its number and not its position, so the
    // marking covers the unticked rows as well.
    for (int b = 0; b < ListView1->jumlahBaris(); ++b)
        (ListView1->dicentang(b) ? ya : tidak) << ListView1->teks(b, kNomor);
    try {
        rekap_ = posting_lunas::tandai_posting(db_, userId_, ya, tidak);
        const auto susun = varian_ == posting_lunas::Varian::Angsuran ? rekapPostingAngsuran : rekapPostingLunas;
        lp::tampilkan(this, susun(db_, rekap_, hariIniTeks(), teksSaringan()));
    } catch (const Galat& g) {
        ui::pesan(this,
                  QStringLiteral("Preview tidak bisa ditampilkan, cek tanggal sistem komputer !\r\n"
                                 "* Jika tanggal sistem tidak cocok, betulkan lalu restart program.\r\n"
                                 "* Jika tanggal sistem tidak bermasalah, hubungi Customer Support- Korvendal.\r\n") +
                      g.pesan(),
                  ui::judulBawaan());
        return;
    }
    // From here rekap_, the printed recap and the ticks have to agree, so the list, its search,
    // the filter and "Pilih Semua" are switched off. The recap button stays on and prints the same
    // ticks again.
    tombolPosting_->setEnabled(true);
    ListView1->setEnabled(false);
    Text5->setEnabled(false);
    Frame1->setEnabled(false);
    Check1->setEnabled(false);
    // The printed set is frozen: no plan changes any more.
    if (Frame7)
        Frame7->hide();
}

// Posts what the last recap returned. The account, a non-empty rekap_ and the user's confirmation
// are checked before anything is written; a recap printed with no ticks can leave rekap_ empty.
void postingpiutang::posting()
{
    if (txtkode->text().trimmed().isEmpty() || txtnama->text().trimmed().isEmpty()) {
        ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"));
        return;
    }
    if (rekap_.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), ui::judulBawaan());
        return;
    }
    const bool angsuran = varian_ == posting_lunas::Varian::Angsuran;
    if (!ui::konfirmasi(this,
                        angsuran ? QStringLiteral(" Apakah yakin ingin melakukan Angsuran Piutang ini ? ")
                                 : QStringLiteral(" Apakah yakin ingin melakukan pelunasan data ini ? "),
                        QStringLiteral("PESAN")))
        return;
    P1->setRange(0, int(rekap_.size()));
    P1->setValue(0);
    P1->show();
    const posting_lunas::Posting p{rekap_, txtkode->text(), txtnama->text(), tanggalPosting_, txtnomor->text(),
                                   varian_};
    const bool berhasil = ui::jalankanSimpan(
        this, [&] { posting_lunas::posting(db_, userId_, p, [this](int n) { P1->setValue(n); }); },
        QStringLiteral("Posting Selesai !"));
    P1->hide();
    // A number is fetched whether or not the posting went through, so a retry asks again and does
    // not reuse the text left on the screen.
    ui::jalankanAtauLapor(this, [this] { isiNomor(); });
    // On failure both buttons stay on and rekap_ is kept, so the same set can be posted again.
    if (!berhasil)
        return;
    // Nothing turns these on again: one window makes one successful posting, and a further one
    // needs a new window.
    tombolRekap_->setEnabled(false);
    tombolPosting_->setEnabled(false);
    Command1->setFocus();
}

void postingpiutang::bukaJangka()
{
    if (!Frame7)
        return;
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, QStringLiteral("Data belum ada"), ui::judulBawaan());
        return;
    }
    const QModelIndex i = ListView1->currentIndex();
    if (!i.isValid())
        return;
    // lblNoJK also serves as the key: simpanJangka reads the number from it, so moving to another
    // row while the editor is open does not change which receivable is saved.
    lblNoJK->setText(ListView1->teks(i.row(), kNomor));
    txtJk->setText(ListView1->teks(i.row(), kAngs));
    txtAngske->setText(ListView1->teks(i.row(), kAngsKe));
    Frame7->show();
    txtJk->setFocus();
}

void postingpiutang::simpanJangka()
{
    // Both numbers are whole numbers above 0; an empty box counts as 0.
    bool okJk = true, okKe = true;
    const double jk = angka::baca(txtJk->text(), &okJk);
    const double ke = angka::baca(txtAngske->text(), &okKe);
    // Zero is refused first with its own message; text that is no number passes this test and is
    // caught by the next one.
    if ((okJk && jk == 0.0) || (okKe && ke == 0.0)) {
        ui::pesan(this, QStringLiteral("Tidak boleh diisi 0 !!!"));
        return;
    }
    // 12 passes; 2.5 differs from its floor, -3 is not above 0, and 1000000 reaches the limit. The
    // limit also keeps the casts to int below in range.
    const auto bulat = [](bool ok, double n) { return ok && n > 0 && n == std::floor(n) && n < 1e6; };
    if (!bulat(okJk, jk) || !bulat(okKe, ke)) {
        ui::pesan(this, QStringLiteral("Data Salah"), ui::judulBawaan());
        return;
    }
    const QString nomor = lblNoJK->text();
    double potongan = 0;
    if (!ui::jalankanSimpanAtau(
            this, [&] { potongan = posting_lunas::ubahJangka(db_, userId_, nomor, int(jk), int(ke)); },
            QStringLiteral("Data Salah")))
        return;
    Frame7->hide();
    // The edited row shows its new plan; the totals keep their values until the ticks change.
    for (int b = 0; b < ListView1->jumlahBaris(); ++b) {
        // Rows are matched by number and the loop does not stop at the first match, so each row
        // with that number is updated.
        if (ListView1->teks(b, kNomor) != nomor)
            continue;
        ListView1->setTeks(b, kPotongan, angka::standar(potongan));
        ListView1->setTeks(b, kAngs, QString::number(int(jk)));
        ListView1->setTeks(b, kAngsKe, QString::number(int(ke)));
    }
}

// Takes the totals from the display fields, so they match the window and are not a fresh sum of
// the rows.
lb::Lembar postingpiutang::eksporLembar() const
{
    return lembarPostingPiutang(ListView1->barisDicentang(), Text1->text(), txtPotPiut->text());
}

}  // namespace selvantar
