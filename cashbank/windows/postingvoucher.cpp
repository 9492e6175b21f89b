/*
 * Lists customers with their voucher balance, the amount to add and the balance afterwards, then
 * posts the addition or resets the balances of the ticked ones. isi_daftar_voucher() fills the
 * list and keeps the nominal it used in nominalDaftar_. cetakRekap() copies the ticked rows to
 * rekap_, shows the recap, locks the inputs and enables the posting button. posting() then works
 * from rekap_ and nominalDaftar_, not from the list or the nominal box, while resetSaldo() takes
 * the live ticks and needs no recap. Both save through ui::jalankanSimpan.
 */
#include "cashbank/windows/postingvoucher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "masterdata/windows/kendali.h"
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

// List columns: the scratch row's id, then the customer and the three amounts.
enum Kolom { kId, kKode, kNama, kSales, kSaldo, kTambah, kAkhir };

QString pesanTidakAdaData() { return QStringLiteral(" Tidak ada data...."); }

}  // namespace

QString pesanNominalBerubah()
{
    return QStringLiteral("Nominal Voucher sudah diubah setelah daftar ditampilkan.\n"
                          "Tekan \"Tampilkan\" lagi agar daftar dan rekap memakai nominal yang baru.");
}

// Row 1 holds the headings, each ticked customer gets a row below, and the totals follow directly.
// Three customers fill rows 2 to 4 and put the totals in row 5; with none, the totals land in row
// 2.
lb::Lembar lembarPostingVoucher(const QList<QStringList>& barisDicentang, const QString& totalSaldo,
                                const QString& totalTambah, const QString& totalAkhir)
{
    lb::Lembar l;
    const QList<double> lebar{7, 15, 30, 25, 15, 15, 15};
    const QStringList judul{"No", "Kode", "Nama", "Salesman", "Saldo Voucher", "Tambah Voucher",
                            "Saldo Setelah Posting"};
    // Widths and headings are matched by position, so the two lists must stay equally long. Sheet
    // columns count from 1, hence k + 1.
    for (int k = 0; k < judul.size(); ++k) {
        l.setLebarKolom(k + 1, lebar[k]);
        l.tulis(1, k + 1, judul[k]);
    }
    l.setTebal(1, 1, 1, 7);
    l.setWarnaIsi(1, 1, 1, 7, lb::kWarnaJudul);
    int baris = 2;
    for (const QStringList& r : barisDicentang) {
        // The running number takes the place of the list's id column: row 2 gets 1. From there
        // list column k goes to sheet column k + 1, so kKode (1) lands in column 2.
        l.tulisAngka(baris, 1, baris - 1, QStringLiteral("0"));
        // Codes, names and salesmen are written as text, so the sheet keeps leading zeros; the
        // amounts as numbers the sheet can add.
        for (int k = kKode; k <= kSales; ++k)
            l.tulis(baris, k + 1, r.value(k));
        for (int k = kSaldo; k <= kAkhir; ++k)
            l.tulisAngka(baris, k + 1, angka::baca(r.value(k)));
        ++baris;
    }
    // The totals are not summed here but come from the caller's texts, so the sheet agrees with
    // what the caller shows. After the loop baris already points to the row below the last
    // customer.
    l.tulisAngka(baris, 5, angka::baca(totalSaldo));
    l.tulisAngka(baris, 6, angka::baca(totalTambah));
    l.tulisAngka(baris, 7, angka::baca(totalAkhir));
    return l;
}

lp::Laporan rekapPostVoucher(const QVector<voucher::BarisRekap>& rekap, const QString& tanggal, const QString& nominal)
{
    QList<QVariantMap> baris;
    for (const voucher::BarisRekap& r : rekap)
        baris << QVariantMap{{"t1", r.kode}, {"t2", r.nama}, {"t3", r.sales},
                             {"n1", r.saldo}, {"n2", r.tambah}, {"n3", r.akhir}};
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("PostVoucher"));
    // The field names must match the keys used in the maps above. They are passed separately, so
    // they are given even when there are no rows.
    l.setData(lp::DataLaporan::dariPeta(baris, {"t1", "t2", "t3", "n1", "n2", "n3"}));
    l.setTeks(QStringLiteral("Label9"), tanggal);
    l.setTeks(QStringLiteral("Label14"), nominal);
    return l;
}

// The day is read once, when the window opens. The label, the document number, the posting and the
// reset all use hariIni_, so they agree even if midnight passes while the window is open.
postingvoucher::postingvoucher(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), userId_(userId), hariIni_(jam::hariIni())
{
    setObjectName(QStringLiteral("postingvoucher"));
    setWindowTitle(QStringLiteral("Posting Voucher"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Semua "), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option3 = new QRadioButton(QStringLiteral("Salesman"), Frame1);
    Option3->setObjectName(QStringLiteral("Option3"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Tampilkan"), Frame1);
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral("Tampilkan"), Frame1);
    Text7 = ui::kotak(QStringLiteral("Text7"), Frame1);
    Text7->setText(angka::standar(0));
    auto* gf = new QGridLayout(Frame1);
    gf->addWidget(Option1, 0, 0);
    gf->addWidget(Command6, 0, 2);
    gf->addWidget(Option3, 1, 0);
    gf->addWidget(Combo2, 1, 1);
    gf->addWidget(Command5, 1, 2);
    gf->addWidget(ui::label(QStringLiteral("Nominal Voucher / Pelanggan Rp."), Frame1), 2, 0);
    gf->addWidget(Text7, 2, 1);

    // The C locale keeps the month names in English whatever the system language is. The recap
    // prints this label's text as its date.
    Label8 = ui::label(QLocale::c().toString(hariIni_, QStringLiteral("dd-MMM-yyyy")), this, QStringLiteral("Label8"));
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    auto* frameAkun = new QGroupBox(QStringLiteral("Nomor Perkiraan"), this);
    txtkode = ui::kotak(QStringLiteral("txtkode"), frameAkun, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), frameAkun, true);
    Text5 = ui::kotak(QStringLiteral("Text5"), frameAkun, true);
    Text6 = ui::kotak(QStringLiteral("Text6"), frameAkun, true);
    auto* ga = new QGridLayout(frameAkun);
    ga->addWidget(ui::label(QStringLiteral("Perkiraan Penampung Simpanan Voucher"), frameAkun), 0, 0);
    ga->addWidget(txtkode, 0, 1);
    ga->addWidget(txtnama, 0, 2);
    ga->addWidget(ui::label(QStringLiteral("Perkiraan Biaya Pengeluaran Voucher"), frameAkun), 1, 0);
    ga->addWidget(Text5, 1, 1);
    ga->addWidget(Text6, 1, 2);

    // The headings follow the order of Kolom, by which the rest of the code reads the rows; the
    // blank one belongs to kId. A column added to one must be added to the other.
    ListView1 = new ui::DaftarCentang(
        {QString(), "Kode", "Nama", "Sales", "Saldo Voucher", "Tambah", "Saldo Setelah Posting"}, this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnWidth(kId, 20);
    Check1 = new QCheckBox(QStringLiteral("Pilih Semua"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text9 = ui::kotak(QStringLiteral("Text9"), this, true);
    Text8 = ui::kotak(QStringLiteral("Text8"), this, true);
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cetak Rekap"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Posting"), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral(" Reset Saldo"), this);
    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Export Ke Excel"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);
    Command3->setEnabled(false);

    auto* utama = new QVBoxLayout(this);
    auto* atas = new QHBoxLayout;
    atas->addWidget(kendali::judul(QStringLiteral("Posting Pemberian Voucher"), this));
    atas->addStretch();
    atas->addWidget(ui::label(QStringLiteral("Tanggal Hari Ini"), this));
    atas->addWidget(Label8);
    atas->addWidget(ui::label(QStringLiteral("Nomor:"), this));
    atas->addWidget(txtnomor);
    utama->addLayout(atas);
    auto* catatan = ui::label(QStringLiteral("Untuk penambahan voucher secara perorangan, silahkan masuk ke form EDIT "
                                             "Pelanggan"),
                              this);
    utama->addWidget(catatan);
    auto* tengah = new QHBoxLayout;
    tengah->addWidget(Frame1);
    tengah->addWidget(frameAkun, 1);
    utama->addLayout(tengah);
    utama->addWidget(Check1);
    utama->addWidget(ListView1, 1);
    auto* total = new QHBoxLayout;
    total->addWidget(ui::label(QStringLiteral("Jumlah"), this));
    total->addWidget(Text3);
    total->addWidget(ui::label(QStringLiteral("Pelanggan"), this));
    total->addStretch();
    total->addWidget(ui::label(QStringLiteral("Total :"), this));
    total->addWidget(Text9);
    total->addWidget(Text8);
    total->addWidget(Text1);
    utama->addLayout(total);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(P1, 1);
    for (QPushButton* b : {Command9, Command2, Command3, Command4, Command1})
        bawah->addWidget(b);
    utama->addLayout(bawah);
    resize(1000, 650);

    // Whole rupiahs, signed; Enter runs the enabled "Tampilkan".
    ui::pasangSaringAngka(Text7, ui::SaringAngka::Minus, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(Text7);
    ui::batasiIsian(this);
    // aturSaringan() leaves one of the two buttons enabled, so when Command6 is off the focus
    // belongs to Command5.
    connect(Text7, &QLineEdit::returnPressed, this, [this] {
        (Command6->isEnabled() ? Command6 : Command5)->setFocus();
    });
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing Option3 switches Option1 off and fires this as well.
    connect(Option1, &QRadioButton::toggled, this, &postingvoucher::aturSaringan);
    connect(Command6, &QPushButton::clicked, this, &postingvoucher::isi_daftar_voucher);
    connect(Command5, &QPushButton::clicked, this, &postingvoucher::isi_daftar_voucher);
    connect(ListView1, &ui::DaftarCentang::centangBerubah, this, &postingvoucher::hitung_total_voucher);
    // setChecked() does not emit clicked, so ticking the box from code after a refill does not run
    // through here and leaves the rows as they are.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { ListView1->setSemuaCentang(on); });
    connect(Command2, &QPushButton::clicked, this, &postingvoucher::cetakRekap);
    connect(Command3, &QPushButton::clicked, this, &postingvoucher::posting);
    connect(Command4, &QPushButton::clicked, this, &postingvoucher::resetSaldo);
    connect(Command9, &QPushButton::clicked, this, [this] { lb::ekspor(eksporLembar()); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    ui::jalankanAtauLapor(this, [this] {
        Combo2->addItems(voucher::salesmanAktif(db_));
        isiNomor();
        // A missing link leaves its boxes empty; the posting and the reset then refuse.
        const auto isi = [this](const QString& kode, QLineEdit* nomor, QLineEdit* nama) {
            if (const auto p = ledger::bacaPeran(db_, kode, ledger::DaftarPeran::Penghubung1)) {
                nomor->setText(p->perkiraan);
                nama->setText(p->deskripsi);
            }
        };
        // These four boxes are for display: posting() and resetSaldo() do not read them.
        isi(QStringLiteral("bvc"), Text5, Text6);
        isi(QStringLiteral("vch"), txtkode, txtnama);
    });
    Option1->setChecked(true);
    aturSaringan();
    hitung_total_voucher();
}

// Keeps exactly one "Tampilkan" enabled, on which the Enter key in Text7 relies. The salesman box
// is open only together with its own button.
void postingvoucher::aturSaringan()
{
    const bool semua = Option1->isChecked();
    Combo2->setEnabled(!semua);
    Command5->setEnabled(!semua);
    Command6->setEnabled(semua);
}

// The number shown here is the one handed to the posting and the reset, so both ask for a new one
// when they are done.
void postingvoucher::isiNomor() { txtnomor->setText(nomor::berikut(db_, QStringLiteral("GL"), userId_, hariIni_)); }

double postingvoucher::nominalDiLayar() const { return angka::baca(Text7->text()); }

void postingvoucher::isi_daftar_voucher()
{
    // The flag tells text that is no number from a real zero. Zero and negative nominals pass here
    // and can be listed; posting() refuses them.
    bool terbaca = false;
    angka::baca(Text7->text(), &terbaca);
    if (!terbaca) {
        ui::pesan(this, ui::pesanAngkaTidakTerbaca());
        Text7->setFocus();
        return;
    }
    // No value asks for all customers; a name limits the list to that salesman.
    const std::optional<QString> sales =
        Option3->isChecked() ? std::optional<QString>(Combo2->currentText()) : std::nullopt;
    // A range of 0 to 0 puts the bar in Qt's busy state, as the number of rows is not known yet.
    P1->setRange(0, 0);
    P1->show();
    // Fixed at the moment of listing, because the rows are built with it. cetakRekap() compares
    // the box with it and posting() grants it, so a later edit of the box cannot slip into either.
    nominalDaftar_ = nominalDiLayar();
    const bool berhasil = ui::jalankanAtauLapor(this, [&] {
        // The rows must be built before the query below reads them back; both steps use the same
        // userId_.
        voucher::isiDaftar(db_, userId_, sales, nominalDaftar_);
        QSqlQuery q = sql::jalankan(db_, voucher::perintahDaftar(), {userId_});
        ListView1->isi(q, {kSaldo, kTambah, kAkhir});
    });
    P1->hide();
    // nominalDaftar_ has already changed, so rows left from the earlier list would no longer
    // belong to it.
    if (!berhasil)
        ListView1->kosongkan();
    Check1->setChecked(true);
    hitung_total_voucher();
}

// These boxes are read again elsewhere: the reset's question quotes Text3, and the export takes
// its totals from Text9, Text8 and Text1. They must therefore be refreshed whenever the ticks or
// the rows change.
void postingvoucher::hitung_total_voucher()
{
    Text3->setText(QString::number(ListView1->jumlahDicentang()));
    Text9->setText(angka::standar(ListView1->jumlahKolom(kSaldo)));
    Text8->setText(angka::standar(ListView1->jumlahKolom(kTambah)));
    Text1->setText(angka::standar(ListView1->jumlahKolom(kAkhir)));
}

// The balance is parsed back from the cell text, so a receiver carries the balance as it was
// listed, not one read anew from the database.
QList<voucher::Penerima> postingvoucher::penerimaDicentang() const
{
    QList<voucher::Penerima> hasil;
    for (const QStringList& r : ListView1->barisDicentang())
        hasil.append({r.value(kKode), r.value(kNama), angka::baca(r.value(kSaldo))});
    return hasil;
}

// Prepares the bar for the given number of steps and returns the function that moves it. The
// returned function uses this window, so it must not outlive it, and the caller hides P1
// afterwards.
std::function<void(int)> postingvoucher::kemajuan(int semua)
{
    // With no receivers the range would be 0 to 0, which Qt shows as a busy bar; the lower bound
    // of 1 avoids that.
    P1->setRange(0, qMax(semua, 1));
    P1->setValue(0);
    P1->show();
    return [this](int n) {
        P1->setValue(n);
        // Lets the bar repaint during the save while clicks and keys wait in the queue, so the
        // user cannot start a second posting or reset in the middle of this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void postingvoucher::cetakRekap()
{
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, pesanTidakAdaData(), ui::judulBawaan());
        return;
    }
    // The rows carry the nominal of the list; a different one in the box would be printed beside
    // them and granted by the posting.
    if (!angka::sama(nominalDiLayar(), nominalDaftar_)) {
        // For example, a list made with 50,000 is refused once the box reads 75,000; listing again
        // brings the two into line.
        ui::pesan(this, pesanNominalBerubah());
        Text7->setFocus();
        return;
    }
    QVector<voucher::BarisRekap> rekap;
    for (const QStringList& r : ListView1->barisDicentang())
        rekap.append({r.value(kKode), r.value(kNama), r.value(kSales), angka::baca(r.value(kSaldo)),
                      angka::baca(r.value(kTambah)), angka::baca(r.value(kAkhir))});
    const bool berhasil = ui::jalankanAtauLapor(this, [&] {
        voucher::isiRekap(db_, userId_, rekap);
        lp::tampilkan(this, rekapPostVoucher(rekap, Label8->text(), angka::standar(nominalDaftar_)));
    });
    // After a failure nothing is locked and rekap_ keeps its former content, so the recap can be
    // tried again.
    if (!berhasil)
        return;
    // From here the ticks, the filter and the nominal are frozen, so that what gets posted is what
    // the recap showed. The reset is closed too, since it would change the balances the recap
    // carries. Command2 stays open for showing the recap again. Nothing below unlocks the inputs,
    // so a new round needs a new window.
    rekap_ = rekap;
    Command3->setEnabled(true);
    ListView1->setEnabled(false);
    Frame1->setEnabled(false);
    Check1->setEnabled(false);
    Command4->setEnabled(false);
    Text7->setReadOnly(true);
}

void postingvoucher::posting()
{
    // The nominal of the list, not the box, is what gets granted. Zero and negative values can
    // come this far through the list and the recap, and are refused before the user is asked to
    // confirm.
    const double nominal = nominalDaftar_;
    if (angka::sama(nominal, 0)) {
        ui::pesan(this, QStringLiteral("Nominal Penambahan Voucher tidak boleh Rp 0,- ! , ulangi proses dari awal "));
        return;
    }
    if (nominal < 0) {
        ui::pesan(this, voucher::pesanNominalMinus());
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral(" Apakah yakin ingin melakukan posting penambahan voucher ? "),
                        QStringLiteral("PESAN")))
        return;
    QList<voucher::Penerima> penerima;
    // Each receiver carries the balance from before the addition. A customer listed with 20,000
    // under a nominal of 50,000 is passed as 20,000, and the 50,000 goes separately.
    for (const voucher::BarisRekap& r : rekap_)
        penerima.append({r.kode, r.nama, r.saldo});
    const auto maju = kemajuan(int(penerima.size()));
    const bool berhasil = ui::jalankanSimpan(
        this, db_, userId_,
        [&](Simpanan& s) { voucher::posting(s, penerima, nominal, hariIni_, txtnomor->text(), maju); },
        QStringLiteral(" Posting Voucher Selesai..."));
    P1->hide();
    // Done after success and failure alike, and in a call of its own, so trouble in reading the
    // number does not alter the result of the posting.
    ui::jalankanAtauLapor(this, [this] { isiNomor(); });
    // After a failure rekap_ and the button stay as they were, so the same posting can be tried
    // again.
    if (!berhasil)
        return;
    // rekap_ is still filled, so another click would grant the same nominal to the same customers
    // a second time.
    Command3->setEnabled(false);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
}

void postingvoucher::resetSaldo()
{
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, pesanTidakAdaData(), ui::judulBawaan());
        return;
    }
    if (!ui::konfirmasi(this,
                        QStringLiteral("Apakah Anda yakin akan me reset saldo voucher : ") + Text3->text() +
                            QStringLiteral(" data ?"),
                        QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
        return;
    // Read once and passed on, so the bar's length and the reset work from the same set of rows.
    const QList<voucher::Penerima> penerima = penerimaDicentang();
    const auto maju = kemajuan(int(penerima.size()));
    // No success text is given here, because the message comes at the end, after the list has been
    // refreshed.
    const bool berhasil = ui::jalankanSimpan(
        this, db_, userId_, [&](Simpanan& s) { voucher::reset(s, penerima, hariIni_, txtnomor->text(), maju); }, {});
    P1->hide();
    ui::jalankanAtauLapor(this, [this] { isiNomor(); });
    if (!berhasil)
        return;
    // Lists again so the balances on screen are those after the reset; this also takes the nominal
    // now in the box.
    isi_daftar_voucher();
    ui::pesan(this, QStringLiteral(" Reset Saldo Selesai.... "), ui::judulBawaan());
}

// Customers without a tick do not reach the sheet; the totals are the texts now in the boxes under
// the list.
lb::Lembar postingvoucher::eksporLembar() const
{
    return lembarPostingVoucher(ListView1->barisDicentang(), Text9->text(), Text8->text(), Text1->text());
}

}  // namespace selvantar
