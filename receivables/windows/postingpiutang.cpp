#include "receivables/windows/postingpiutang.h"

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
#include "core/sql.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/daftar_centang.h"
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

QString judulProgram() { return QCoreApplication::applicationName(); }

QString hariIniTeks() { return QLocale::c().toString(jam::hariIni(), QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

lb::Lembar lembarPostingPiutang(const QList<QStringList>& barisDicentang, const QString& total,
                                const QString& totalPotongan)
{
    lb::Lembar l;
    const QList<double> lebar{7, 15, 15, 20, 35, 15, 15, 15, 15, 15, 15, 15, 15, 15, 25};
    for (int k = 0; k < lebar.size(); ++k)
        l.setLebarKolom(k + 1, lebar[k]);
    const QStringList judul{"NO", "TANGGAL", "NO REFF", "NO ANG", "NAMA", "KETERANGAN", "TOTAL PIUTANG",
                            "TERBAYAR", "SISA PIUTANG", "POTONGAN", "JANGKA WAKTU", "ANGS KE", "JATUH TEMPO",
                            "NOMOR", "BAGIAN"};
    for (int k = 0; k < judul.size(); ++k)
        l.tulis(1, k + 1, judul[k]);
    // Sheet columns 2 to 15 take these list columns; 7 to 10 are the amounts.
    const QList<int> dari{kTanggal, kNoRef, kKode, kNama, kKeterangan, kPiutang, kBayar, kSisa, kPotongan,
                          kAngs, kAngsKe, kJatuhTempo, kNomor, kSales};
    int baris = 2;
    for (const QStringList& r : barisDicentang) {
        l.tulis(baris, 1, QString::number(baris - 1));
        for (int k = 0; k < dari.size(); ++k) {
            const QString teks = r.value(dari[k]);
            // Every cell is written as text, never as a formula; the amounts as their texts.
            l.tulis(baris, k + 2, (k + 2 >= 7 && k + 2 <= 10) ? angka::standar(angka::baca(teks)) : teks);
        }
        ++baris;
    }
    for (int k = 1; k <= judul.size(); ++k)
        l.tulis(baris, k, QString());
    l.tulis(baris, 5, total);
    l.tulis(baris, 6, totalPotongan);
    l.setTebal(1, 1, 1, 15);
    l.setWarnaIsi(1, 1, 1, 15, lb::kWarnaJudul);
    return l;
}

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

postingpiutang::postingpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), userId_(userId), tanggalPosting_(jam::hariIni())
{
    setObjectName(QStringLiteral("postingpiutang"));
    setWindowTitle(QStringLiteral("Posting Pembayaran Piutang"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label1 = ui::label(QStringLiteral("Posting Pelunasan Piutang"), this, QStringLiteral("Label1"));
    Label1->installEventFilter(this);
    Label4 = ui::label(QStringLiteral("Untuk pembayaran secara parsial (sebagian), lakukan pembayaran piutangnya di "
                                      "modul pembayaran yang ada di  TRANSAKSI PIUTANG"),
                       this, QStringLiteral("Label4"));
    Label4->setWordWrap(true);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    const auto opsi = [this](const char* nama, const char* teks) {
        auto* o = new QRadioButton(QString::fromUtf8(teks), Frame1);
        o->setObjectName(QString::fromUtf8(nama));
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                aturSaringan();
        });
        return o;
    };
    Option1 = opsi("Option1", "Semua ");
    Option2 = opsi("Option2", "Pelanggan");
    Option3 = opsi("Option3", "Salesman");
    Option4 = opsi("Option4", "Dari");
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
    auto* gf = new QGridLayout(Frame1);
    gf->addWidget(Option1, 0, 0);
    gf->addWidget(Option2, 1, 0);
    gf->addWidget(Combo1, 1, 1);
    gf->addWidget(Label2, 1, 2, 1, 2);
    gf->addWidget(Option3, 2, 0);
    gf->addWidget(Combo2, 2, 1);
    gf->addWidget(Option4, 3, 0);
    gf->addWidget(DTPicker2, 3, 1);
    gf->addWidget(ui::label(QStringLiteral("Sampai"), Frame1), 3, 2);
    gf->addWidget(DTPicker3, 3, 3);
    gf->addWidget(Command6, 0, 3);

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
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Cetak Rekap"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Posting Pelunasan"), this);
    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Export Ke Excel"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);
    Command3->setEnabled(false);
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
    utama->addWidget(Label4);
    utama->addWidget(Frame1);
    auto* cari = new QHBoxLayout;
    cari->addWidget(Check1);
    cari->addStretch();
    cari->addWidget(ui::label(QStringLiteral("Cari Data :"), this));
    cari->addWidget(Text5);
    utama->addLayout(cari);
    utama->addWidget(ListView1, 1);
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
    bawah->addWidget(Command2);
    bawah->addWidget(Command3);
    bawah->addWidget(Command1);
    utama->addLayout(bawah);

    connect(Command6, &QPushButton::clicked, this, [this] {
        if (Option2->isChecked())
            isi_sales_piutang();
        tampil_piutang();
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!Option2->isChecked())
            return;
        aturSaringan();
        tampil_piutang();
    });
    connect(Combo2, &QComboBox::activated, this, [this] {
        if (Option3->isChecked())
            aturSaringan();
    });
    connect(ListView1, &ui::DaftarCentang::centangBerubah, this, &postingpiutang::hitung_total);
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { ListView1->setSemuaCentang(on); });
    connect(Text5, &QLineEdit::returnPressed, this, &postingpiutang::cariData);
    connect(Command4, &QPushButton::clicked, this, [this] {
        Dperkiraan_sok::buka(
            this, ledger::SaringAkun::KecualiLaba,
            [this](const ledger::Akun& a) {
                txtkode->setText(a.perkiraan);
                txtnama->setText(a.deskripsi);
            },
            db_);
    });
    connect(Command2, &QPushButton::clicked, this, &postingpiutang::cetakRekap);
    connect(Command3, &QPushButton::clicked, this, &postingpiutang::postingPelunasan);
    connect(Command9, &QPushButton::clicked, this, [this] { lb::ekspor(eksporLembar()); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    ui::jalankanAtauLapor(this, [this] {
        Combo1->addItems(posting_lunas::kodePelangganTerbuka(db_));
        Combo2->addItems(posting_lunas::salesTerbuka(db_));
        isiNomor();
    });
    Option1->setChecked(true);
    aturSaringan();
    hitung_total();
}

void postingpiutang::isiNomor()
{
    txtnomor->setText(nomor::berikut(db_, QStringLiteral("RY"), userId_, tanggalPosting_));
}

bool postingpiutang::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == Label1 && e->type() == QEvent::MouseButtonRelease && Frame1->isEnabled()) {
        isi_sales_piutang();
        tampil_piutang();
    }
    return QWidget::eventFilter(obj, e);
}

void postingpiutang::aturSaringan()
{
    Combo1->setEnabled(Option2->isChecked());
    Combo2->setEnabled(Option3->isChecked());
    const bool dari = Option4->isChecked();
    DTPicker2->setEnabled(dari);
    DTPicker3->setEnabled(dari);
    if (Option2->isChecked()) {
        Label2->show();
        const auto nama = sql::satuNilai(db_, QStringLiteral("SELECT nama FROM pelanggan WHERE kode = ?"),
                                         {Combo1->currentText()});
        if (nama)
            Label2->setText(nama->toString());
    } else if (!Option3->isChecked()) {
        Label2->hide();
    }
}

posting_lunas::Saringan postingpiutang::saringan() const
{
    using posting_lunas::Saring;
    if (Option2->isChecked())
        return {Saring::Pelanggan, Combo1->currentText(), {}, {}};
    if (Option3->isChecked())
        return {Saring::Salesman, Combo2->currentText(), {}, {}};
    if (Option4->isChecked())
        return {Saring::Dari, {}, DTPicker2->date(), DTPicker3->date()};
    return {};
}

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
        Combo2->clear();
        Combo2->addItems(posting_lunas::salesTerbuka(db_));
    });
}

void postingpiutang::tampil_piutang()
{
    Text5->clear();
    ui::jalankanAtauLapor(this, [this] {
        posting_lunas::isiDaftar(db_, userId_, saringan());
        QSqlQuery q = sql::jalankan(db_, posting_lunas::perintahDaftar(), {userId_});
        ListView1->isi(q, {kPiutang, kBayar, kSisa, kPotongan});
    });
    Check1->setChecked(true);
    hitung_total();
}

void postingpiutang::hitung_total()
{
    Text1->setText(angka::standar(ListView1->jumlahKolom(kSisa)));
    Text3->setText(QString::number(ListView1->jumlahDicentang()));
    txtPotPiut->setText(angka::standar(ListView1->jumlahKolom(kPotongan)));
}

void postingpiutang::cariData()
{
    if (ListView1->jumlahBaris() == 0)
        return;
    if (ListView1->cari(Text5->text(), kKeterangan) != ui::DaftarCentang::Cari::Ketemu)
        ui::pesan(this, QStringLiteral("Data tidak ditemukan"), judulProgram());
}

void postingpiutang::cetakRekap()
{
    if (ListView1->jumlahBaris() == 0) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), judulProgram());
        return;
    }
    QStringList ya, tidak;
    for (int b = 0; b < ListView1->jumlahBaris(); ++b)
        (ListView1->dicentang(b) ? ya : tidak) << ListView1->teks(b, kNomor);
    try {
        rekap_ = posting_lunas::tandai_posting(db_, userId_, ya, tidak);
        lp::tampilkan(this, rekapPostingLunas(db_, rekap_, hariIniTeks(), posting_lunas::teksSaringan(saringan())));
    } catch (const Galat& g) {
        ui::pesan(this,
                  QStringLiteral("Preview tidak bisa ditampilkan, cek tanggal sistem komputer !\r\n"
                                 "* Jika tanggal sistem tidak cocok, betulkan lalu restart program.\r\n"
                                 "* Jika tanggal sistem tidak bermasalah, hubungi Customer Support- Korvendal.\r\n") +
                      g.pesan(),
                  judulProgram());
        return;
    }
    Command3->setEnabled(true);
    ListView1->setEnabled(false);
    Text5->setEnabled(false);
    Frame1->setEnabled(false);
    Check1->setEnabled(false);
}

void postingpiutang::postingPelunasan()
{
    if (txtkode->text().trimmed().isEmpty() || txtnama->text().trimmed().isEmpty()) {
        ui::pesan(this, QStringLiteral("Masih ada data yang belum diisi!"));
        return;
    }
    if (rekap_.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Tidak ada data...."), judulProgram());
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral(" Apakah yakin ingin melakukan pelunasan data ini ? "),
                        QStringLiteral("PESAN")))
        return;
    P1->setRange(0, int(rekap_.size()));
    P1->setValue(0);
    P1->show();
    const posting_lunas::Posting p{rekap_, txtkode->text(), txtnama->text(), tanggalPosting_, txtnomor->text()};
    const bool berhasil = ui::jalankanSimpan(
        this, [&] { posting_lunas::posting(db_, userId_, p, [this](int n) { P1->setValue(n); }); },
        QStringLiteral("Posting Selesai !"));
    P1->hide();
    ui::jalankanAtauLapor(this, [this] { isiNomor(); });
    if (!berhasil)
        return;
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Command1->setFocus();
}

lb::Lembar postingpiutang::eksporLembar() const
{
    return lembarPostingPiutang(ListView1->barisDicentang(), Text1->text(), txtPotPiut->text());
}

}  // namespace selvantar
