#include "cashbank/windows/databg.h"

#include <optional>
#include <utility>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/jam.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

// What `Label9` says for a giro taken from the received list; the payment to a supplier leaves it
// as it was.
std::optional<QString> keteranganTransfer(PemanggilGiro p)
{
    switch (p) {
    case PemanggilGiro::Pembelian:
    case PemanggilGiro::OrderPembelian: return QStringLiteral("Transfer BG - Pembelian");
    case PemanggilGiro::ReturPenjualan: return QStringLiteral("Transfer BG - Penjualan");
    case PemanggilGiro::PiutangManual: return QStringLiteral("Transfer BG - Piutang");
    default: return std::nullopt;
    }
}

QLineEdit* kotakJumlah(const QString& nama, QWidget* induk, bool bacaSaja)
{
    QLineEdit* k = ui::kotak(nama, induk, bacaSaja);
    k->setAlignment(Qt::AlignRight);
    k->setText(angka::standar(0));
    return k;
}

}  // namespace

databg* databg::aktif() { return ui::pemilihTerbuka<databg>().data(); }

databg::databg(QWidget* induk) : QWidget(induk)
{
    setObjectName(QStringLiteral("databg"));
    setWindowTitle(QStringLiteral("Isi BG"));

    Label6 = kendali::judul(QStringLiteral("Data BG"), this, 1.3);
    Label6->setObjectName(QStringLiteral("Label6"));
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this);
    txtbank = ui::kotak(QStringLiteral("txtbank"), this);
    txtbank->setText(QStringLiteral("-"));
    txtnamabank = ui::kotak(QStringLiteral("txtnamabank"), this, true);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("q"), this);
    Label8 = ui::label(QStringLiteral("Pekiraan"), this, QStringLiteral("Label8"));
    txtperkiraan = ui::kotak(QStringLiteral("txtperkiraan"), this, true);
    txtdeskripsi = ui::kotak(QStringLiteral("txtdeskripsi"), this, true);
    aturBankPerusahaan(false);
    // The due date is chosen with its picker; the box shows what was chosen.
    text2 = ui::kotak(QStringLiteral("text2"), this, true);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), this);
    Text1 = kotakJumlah(QStringLiteral("Text1"), this, false);
    Text3 = kotakJumlah(QStringLiteral("Text3"), this, true);
    Text4 = kotakJumlah(QStringLiteral("Text4"), this, true);
    txtkode = ui::kotak(QStringLiteral("txtkode"), this, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), this, true);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("q"), this);
    Command3->setEnabled(false);
    Label9 = ui::label(QString(), this, QStringLiteral("Label9"));
    Label9->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("OK"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Batal"), this);

    auto* isian = new QGridLayout;
    kendali::BarisIsian baris{isian, this};
    baris.tambah(QStringLiteral("No. BG"), txtnomor);
    isian->addWidget(ui::label(QStringLiteral("Bank"), this), baris.baris, 0);
    isian->addWidget(txtbank, baris.baris, 1);
    isian->addWidget(txtnamabank, baris.baris, 2);
    isian->addWidget(Command4, baris.baris++, 3);
    isian->addWidget(Label8, baris.baris, 0);
    isian->addWidget(txtperkiraan, baris.baris, 1);
    isian->addWidget(txtdeskripsi, baris.baris++, 2, 1, 2);
    baris.tambah(QStringLiteral("Tgl. Cair"), text2, DTPicker2);
    baris.tambah(QStringLiteral("Nilai BG"), Text1);
    baris.tambah(QStringLiteral("Jumlah Bayar"), Text3);
    baris.tambah(QStringLiteral("Sisa Bayar"), Text4);

    auto* akun = new QGroupBox(QStringLiteral("Pilih Perkiraan (akun) Jika ada sisa Pembayaran"), this);
    auto* akunTata = new QHBoxLayout(akun);
    txtkode->setParent(akun);
    txtnama->setParent(akun);
    Command3->setParent(akun);
    akunTata->addWidget(txtkode);
    akunTata->addWidget(txtnama, 2);
    akunTata->addWidget(Command3);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addWidget(Label9);
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(Command1);
    tombolBawah->addWidget(Command2);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label6);
    tata->addLayout(isian);
    tata->addWidget(akun);
    tata->addLayout(tombolBawah);
    resize(520, 360);

    ui::pasangEnterSebagaiTab(this, {Text1, Text3});
    ui::batasiIsian(this, {{txtnomor, giro::panjangNoRef}});
    ui::pasangSaringAngka(Text1, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(Text1);
    ui::pasangPilihSemua(Text3);
    for (QPushButton* t : {Command4, Command3, Command1, Command2})
        kendali::pasangEnterMengklik(t);
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
    txtbank->installEventFilter(this);

    connect(DTPicker2, &QDateEdit::dateChanged, text2,
            [this](const QDate& d) { text2->setText(d.toString(ui::formatTanggal())); });
    connect(Text1, &QLineEdit::textChanged, this, &databg::hitung);
    connect(Text3, &QLineEdit::textChanged, this, &databg::hitung);
    connect(Command4, &QPushButton::clicked, this, &databg::pilihBank);
    connect(txtbank, &QLineEdit::textEdited, this, &databg::ikutiKodeBank);
    connect(Command3, &QPushButton::clicked, this, &databg::pilihAkun);
    connect(Command1, &QPushButton::clicked, this, &databg::ok);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    setelTglCair(jam::hariIni());
}

void databg::setelTglCair(const QDate& tanggal)
{
    DTPicker2->setDate(tanggal);
    text2->setText(tanggal.toString(ui::formatTanggal()));
}

QDate databg::tglCairBaru(const RantaiGiro& rantai)
{
    return rantai.tanggal.isValid() ? rantai.tanggal : jam::hariIni();
}

databg* databg::ambil(const RantaiGiro& rantai)
{
    QPointer<databg>& d = ui::pemilihTerbuka<databg>();
    if (!d) {
        d = new databg(rantai.pemanggil);
        d->setAttribute(Qt::WA_DeleteOnClose);
    } else if (d->parentWidget() != rantai.pemanggil) {
        // The dialog and its last values pass to the window that opens it now.
        d->setParent(rantai.pemanggil);
    }
    d->setWindowFlag(Qt::Dialog);
    d->rantai_ = rantai;
    return d;
}

void databg::aturBankPerusahaan(bool tampil)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtnamabank, Command4, Label8, txtperkiraan, txtdeskripsi})
        w->setVisible(tampil);
    for (QLineEdit* k : {txtnamabank, txtperkiraan, txtdeskripsi})
        k->setText(tampil ? QString() : QStringLiteral("-"));
}

databg* databg::bukaTerima(const RantaiGiro& rantai)
{
    databg* d = ambil(rantai);
    d->aturBankPerusahaan(false);
    for (QLineEdit* k : {d->txtnomor, d->txtbank, d->txtkode, d->txtnama})
        k->clear();
    d->nomorDiteruskan_.clear();
    d->kunciGiroDaftar(false);
    // A giro received is never one passed on: no transfer caption left from a giro dropped earlier.
    d->Label9->hide();
    d->setelTglCair(tglCairBaru(rantai));
    d->isiJumlah(rantai.jumlahBayar, rantai.jumlahBayar);
    d->tampilkan();
    return d;
}

databg* databg::bukaBaru(const RantaiGiro& rantai)
{
    databg* d = ambil(rantai);
    d->aturBankPerusahaan(true);
    for (QLineEdit* k : {d->txtnomor, d->txtbank, d->txtkode, d->txtnama})
        k->clear();
    d->nomorDiteruskan_.clear();
    d->kunciGiroDaftar(false);
    d->Label9->hide();
    d->setelTglCair(tglCairBaru(rantai));
    d->isiJumlah(rantai.jumlahBayar, rantai.jumlahBayar);
    d->tampilkan();
    return d;
}

databg* databg::bukaDariDaftar(const RantaiGiro& rantai, const GiroDaftar& g)
{
    databg* d = ambil(rantai);
    d->nomorDiteruskan_ = g.nomor;
    d->txtnomor->setText(g.noBg);
    d->txtbank->setText(g.bank);
    d->kunciGiroDaftar(true);
    // The drawer's bank is all a received giro has: no bank of the company's list beside it.
    d->aturBankPerusahaan(false);
    d->setelTglCair(g.tglCair.isValid() ? g.tglCair : tglCairBaru(rantai));
    if (const auto keterangan = keteranganTransfer(rantai.jenis)) {
        d->Label9->setText(*keterangan);
        d->Label9->show();
    }
    d->isiJumlah(g.jumlah, rantai.jumlahBayar);
    d->tampilkan();
    return d;
}

void databg::isiJumlah(double nilai, double jumlahBayar)
{
    {
        // Both boxes first, so the window's giro frame hears of the pair once.
        const QSignalBlocker tahan1(Text1);
        const QSignalBlocker tahan3(Text3);
        Text1->setText(angka::standar(nilai));
        Text3->setText(angka::standar(jumlahBayar));
    }
    hitung();
}

void databg::kunciGiroDaftar(bool kunci)
{
    for (QLineEdit* k : {txtnomor, txtbank, Text1})
        ui::kotakTampil(k, kunci);
}

void databg::tampilkan()
{
    kendali::tampilkanJendela(this);
    if (txtnomor->isReadOnly())
        Command1->setFocus();
    else
        txtnomor->setFocus();
}

void databg::hitung()
{
    // A value that is not a number counts as nothing here; "OK" refuses it.
    const double nilai = angka::baca(Text1->text());
    const double sisa = angka::baca(Text3->text()) - nilai;
    Text4->setText(angka::standar(sisa));
    Command3->setEnabled(giro::adaSisa(nilai, angka::baca(Text3->text())));
    if (rantai_.pemanggil && rantai_.penerima.berubah)
        rantai_.penerima.berubah(nilai, sisa);
}

giro::BayarGiro databg::isian() const
{
    giro::BayarGiro g;
    g.noBg = txtnomor->text();
    g.bank = txtbank->text();
    g.namaBank = txtnamabank->text();
    g.perkiraan = txtperkiraan->text();
    g.deskripsi = txtdeskripsi->text();
    g.tglCair = QDate::fromString(text2->text(), ui::formatTanggal());
    g.nilai = giro::bacaNilai(Text1->text());
    g.jumlahBayar = giro::bacaNilai(Text3->text());
    // An account left from an earlier giro is not this one's unless this one has a rest.
    if (Command3->isEnabled()) {
        g.akunSisa = txtkode->text();
        g.namaAkunSisa = txtnama->text();
    }
    g.nomorDiteruskan = nomorDiteruskan_;
    g.arah = arahGiro(rantai_.jenis);
    return g;
}

void databg::ok()
{
    const giro::BayarGiro g = isian();
    if (const QString pesan = giro::periksa(g, g.jumlahBayar); !pesan.isEmpty()) {
        ui::pesan(this, pesan);
        return;
    }
    if (giroPerusahaan() && g.perkiraan.trimmed().isEmpty()) {
        ui::pesan(this, giro::pesanBankTidakAda(g.bank));
        txtbank->setFocus();
        return;
    }
    // The giro is handed over once; the hidden dialog keeps its fields for the next opening.
    const PenerimaGiro penerima = std::exchange(rantai_.penerima, PenerimaGiro{});
    sembunyikan();
    if (rantai_.pemanggil && penerima.ok)
        penerima.ok(g);
}

void databg::lepas()
{
    rantai_.penerima = {};
    sembunyikan();
}

void databg::sembunyikan()
{
    // A bank or account picked after this would land in a giro already handed over or given up.
    if (Dbank* p = Dbank::aktif(); p && p->parentWidget() == this)
        p->close();
    if (Dperkiraan_sok* p = Dperkiraan_sok::aktif(); p && p->parentWidget() == this)
        p->close();
    hide();
}

void databg::closeEvent(QCloseEvent* event)
{
    // "Batal": the dialog goes, and the next opening makes a fresh one with the defaults.
    rantai_.penerima = {};
    if (ui::pemilihTerbuka<databg>() == this)
        ui::pemilihTerbuka<databg>() = nullptr;
    QWidget::closeEvent(event);
}

void databg::pilihBank()
{
    Dbank::buka(
        this, Dbank::Pilih::DataGiro,
        [this](const bank::Databank& b) {
            txtbank->setText(b.kode);
            txtnamabank->setText(b.nama);
            txtperkiraan->setText(b.perkiraan);
            txtdeskripsi->setText(b.deskripsi);
            // On to the clearing date: Enter on "q" again would only open the list again.
            DTPicker2->setFocus();
        },
        rantai_.db);
}

bool databg::giroPerusahaan() const { return !Command4->isHidden(); }

void databg::ikutiKodeBank()
{
    if (!giroPerusahaan())
        return;
    std::optional<bank::Databank> b;
    ui::jalankanAtauLapor(this, [&] { b = giro::bankGiro(rantai_.db, txtbank->text()); });
    // A code the list does not hold shows no other bank's name or account.
    txtnamabank->setText(b ? b->nama : QString());
    txtperkiraan->setText(b ? b->perkiraan : QString());
    txtdeskripsi->setText(b ? b->deskripsi : QString());
}

void databg::pilihAkun()
{
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::Aktiva,
        [this](const ledger::Akun& a) {
            txtkode->setText(a.perkiraan);
            txtnama->setText(a.deskripsi);
        },
        rantai_.db);
}

bool databg::eventFilter(QObject* objek, QEvent* event)
{
    // Enter rewrites an amount in the standard form and moves on, or refuses what reads as no
    // number.
    if ((objek == Text1 || objek == Text3) && kendali::tombolEnter(event)) {
        auto* kotak = static_cast<QLineEdit*>(objek);
        bool terbaca = false;
        const double nilai = angka::baca(kotak->text(), &terbaca);
        if (!terbaca) {
            ui::pesan(this, ui::pesanAngkaTidakTerbaca());
            return true;
        }
        kotak->setText(angka::standar(nilai));
        focusNextChild();
        return true;
    }
    // An issued giro's bank: Enter on a code the bank list holds goes on to the clearing date past
    // "q"; on one it does not hold, the bank list opens to pick from.
    if (objek == txtbank && giroPerusahaan() && kendali::tombolEnter(event)) {
        if (txtperkiraan->text().trimmed().isEmpty())
            pilihBank();
        else
            DTPicker2->setFocus();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
