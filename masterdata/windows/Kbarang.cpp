#include "masterdata/windows/Kbarang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

enum Akun { Persediaan, Pendapatan, Hpp };

}  // namespace

Kbarang::Kbarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Kbarang"));
    setWindowTitle(QStringLiteral("Koreksi Data Barang"));

    Label1 = label(QStringLiteral("Koreksi Data Barang"), this, QStringLiteral("Label1"));
    QFont besar = Label1->font();
    besar.setPointSizeF(besar.pointSizeF() * 1.4);
    besar.setBold(true);
    Label1->setFont(besar);

    txtkode = kotak(QStringLiteral("txtkode"), this, true);
    txtkode->setToolTip(QStringLiteral(" Kode barang tidak bisa diedit "));
    txtkode->setFocusPolicy(Qt::ClickFocus);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtjual = kotak(QStringLiteral("txtjual"), this);
    txtjualBig = kotak(QStringLiteral("txtjualBig"), this);
    pbarang = kotak(QStringLiteral("pbarang"), this, true);
    pb = kotak(QStringLiteral("pb"), this, true);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("..."), this);
    ppendapatan = kotak(QStringLiteral("ppendapatan"), this, true);
    pp = kotak(QStringLiteral("pp"), this, true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("..."), this);
    phpp = kotak(QStringLiteral("phpp"), this, true);
    ph = kotak(QStringLiteral("ph"), this, true);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("..."), this);
    txtKdPemasok = kotak(QStringLiteral("txtKdPemasok"), this, true);
    txtpemasok = kotak(QStringLiteral("txtpemasok"), this, true);
    cmdpemasok = tombol(QStringLiteral("cmdpemasok"), QStringLiteral("..."), this);
    for (QLineEdit* k : {pbarang, pb, ppendapatan, pp, phpp, ph, txtKdPemasok, txtpemasok})
        k->setFocusPolicy(Qt::ClickFocus);
    Check1 = new QCheckBox(QStringLiteral("Barang ini sudah tidak aktif "), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    chkChkKonsi = new QCheckBox(QStringLiteral("Konsinyasi"), this);
    chkChkKonsi->setObjectName(QStringLiteral("chkChkKonsi"));

    Frame2 = new QGroupBox(QStringLiteral("Satuan"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    normal1 = kotak(QStringLiteral("normal1"), Frame2, true);
    normal1->setEnabled(false);
    big1 = kotak(QStringLiteral("big1"), Frame2);
    Frame3 = new QGroupBox(QStringLiteral("Konversi"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    big2 = kotak(QStringLiteral("big2"), Frame3, true);
    konversi = kotak(QStringLiteral("konversi"), Frame3);
    normal2 = kotak(QStringLiteral("normal2"), Frame3, true);
    for (QLineEdit* cermin : {big2, normal2})
        cermin->setFocusPolicy(Qt::NoFocus);

    txtjumlah = kotak(QStringLiteral("txtjumlah"), this);
    Label14 = label(QString(), this, QStringLiteral("Label14"));
    Text4 = kotak(QStringLiteral("Text4"), this, true);
    Text4->setFocusPolicy(Qt::NoFocus);
    Label15 = label(QString(), this, QStringLiteral("Label15"));
    txtstok = kotak(QStringLiteral("txtstok"), this);
    for (QLineEdit* k : {txtjual, txtjualBig, txtjumlah, Text4, txtstok, konversi})
        k->setAlignment(Qt::AlignRight);

    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text2 = kotak(QStringLiteral("Text2"), this, true);
    Text3 = kotak(QStringLiteral("Text3"), this, true);
    Label13 = label(QString(), this, QStringLiteral("Label13"));
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Label13)})
        w->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // ---- layout ----
    auto* satuan = new QGridLayout(Frame2);
    satuan->addWidget(label(QStringLiteral("Normal Unit"), Frame2), 0, 0);
    satuan->addWidget(normal1, 0, 1);
    satuan->addWidget(label(QStringLiteral("Big Unit"), Frame2), 1, 0);
    satuan->addWidget(big1, 1, 1);
    auto* konv = new QHBoxLayout(Frame3);
    konv->addWidget(label(QStringLiteral("1"), Frame3));
    konv->addWidget(big2);
    konv->addWidget(label(QStringLiteral("="), Frame3));
    konv->addWidget(konversi);
    konv->addWidget(normal2);

    auto* isian = new QGridLayout;
    int baris = 0;
    const auto tambah = [&](const QString& teks, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        isian->addWidget(label(teks, this), baris, 0);
        isian->addWidget(a, baris, 1, 1, b ? 1 : 3);
        if (b)
            isian->addWidget(b, baris, 2, 1, c ? 1 : 2);
        if (c)
            isian->addWidget(c, baris, 3);
        ++baris;
    };
    tambah(QStringLiteral("Kode Barang"), txtkode);
    tambah(QStringLiteral("Nama Barang"), txtnama);
    auto* jumlah = new QHBoxLayout;
    jumlah->addWidget(txtjumlah);
    jumlah->addWidget(Label14);
    jumlah->addWidget(label(QStringLiteral("(Normal Unit)"), this));
    jumlah->addWidget(label(QStringLiteral("atau"), this));
    jumlah->addWidget(Text4);
    jumlah->addWidget(Label15);
    jumlah->addWidget(label(QStringLiteral("(Big Unit)"), this));
    isian->addWidget(label(QStringLiteral("Jumlah "), this), baris, 0);
    isian->addLayout(jumlah, baris++, 1, 1, 3);
    tambah(QStringLiteral("Harga Jual Normal"), txtjual);
    tambah(QStringLiteral("Harga Jual Big Unit"), txtjualBig);
    tambah(QStringLiteral("Minimum Level "), txtstok);
    isian->addWidget(label(QStringLiteral("Nomor Perkiraan Penghubung :"), this), baris++, 0, 1, 4);
    tambah(QStringLiteral("Persediaan"), pbarang, pb, Command2);
    tambah(QStringLiteral("Pendapatan"), ppendapatan, pp, Command3);
    tambah(QStringLiteral("HPP"), phpp, ph, Command4);
    tambah(QStringLiteral("Supllier / Pemasok"), txtKdPemasok, txtpemasok, cmdpemasok);
    isian->addWidget(label(QStringLiteral("Konsinyasi"), this), baris, 0);
    isian->addWidget(chkChkKonsi, baris++, 1);
    isian->addWidget(Frame2, baris, 0, 1, 2);
    isian->addWidget(Frame3, baris++, 2, 1, 2);
    isian->addWidget(Check1, baris++, 0, 1, 4);
    isian->setColumnStretch(1, 1);
    isian->setColumnStretch(2, 2);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdupdate);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1);
    tata->addLayout(isian);
    tata->addLayout(bawah);
    resize(600, 560);

    QWidget* urutan[] = {txtnama,  txtjumlah, txtjual,    txtjualBig,  txtstok, Command2, Command3,  Command4,
                         cmdpemasok, chkChkKonsi, big1, konversi, Check1,  cmdupdate, cmdkeluar};
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    // ---- behaviour ----
    ui::pasangEnterSebagaiTab(this);
    for (QLineEdit* k : {txtjumlah, txtjual, txtjualBig, txtstok})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus);
    ui::pasangSaringAngka(konversi, ui::SaringAngka::Titik);
    for (QLineEdit* k : {txtjumlah, txtjual, txtjualBig, txtstok, konversi})
        ui::pasangPilihSemua(k);
    for (QObject* o : {static_cast<QObject*>(txtnama), static_cast<QObject*>(txtjual),
                       static_cast<QObject*>(txtjualBig), static_cast<QObject*>(Command2),
                       static_cast<QObject*>(Command3), static_cast<QObject*>(Command4)})
        o->installEventFilter(this);
    connect(normal1, &QLineEdit::textChanged, normal2, &QLineEdit::setText);
    connect(big1, &QLineEdit::textChanged, big2, &QLineEdit::setText);
    connect(Command2, &QPushButton::clicked, this, [this] { pilihAkun(Persediaan); });
    connect(Command3, &QPushButton::clicked, this, [this] { pilihAkun(Pendapatan); });
    connect(Command4, &QPushButton::clicked, this, [this] { pilihAkun(Hpp); });
    connect(cmdpemasok, &QPushButton::clicked, this, &Kbarang::pilihPemasok);
    connect(cmdupdate, &QPushButton::clicked, this, &Kbarang::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &Kbarang::keluar);
    connect(Timer1, &QTimer::timeout, this,
            [this] { Label13->setText(kartu::teksWaktu(jam::sekarang().time())); });

    bool kunciJumlah = false;
    ui::jalankanAtauLapor(this, [&] { kunciJumlah = pengaturan::aktif(db_, QStringLiteral("ubahharga")); });
    txtjumlah->setEnabled(!kunciJumlah);
    Label13->setText(kartu::teksWaktu(jam::sekarang().time()));
    Timer1->start();
}

void Kbarang::bukaBarang(const QString& kode)
{
    std::optional<barang::DataBarang> b;
    if (!ui::jalankanAtauLapor(this, [&] { b = barang::bacaData(db_, kode); }))
        return;
    if (!b) {
        ui::pesan(this, QStringLiteral("Tidak ada data !"), QStringLiteral("Pesan"));
        return;
    }
    bukaBarang(*b);
}

void Kbarang::bukaBarang(const barang::DataBarang& b)
{
    txtkode->setText(b.kode);
    txtnama->setText(b.nama);
    txtjual->setText(angka::standar(b.hargaJual));
    txtjualBig->setText(angka::standar(b.hargaJualBig));
    pbarang->setText(b.perkiraanBarang);
    pb->setText(b.deskripsiBarang);
    ppendapatan->setText(b.perkiraanPendapatan);
    pp->setText(b.deskripsiPendapatan);
    phpp->setText(b.perkiraanHpp);
    ph->setText(b.deskripsiHpp);
    txtKdPemasok->setText(b.kdPemasok);
    txtpemasok->setText(b.namaPemasok);
    Check1->setChecked(b.tidakAktif());
    chkChkKonsi->setChecked(b.konsinyasi);
    normal1->setText(b.nunit);
    big1->setText(b.bunit);
    konversi->setText(QString::number(b.konversi));
    Label14->setText(b.nunit);
    Label15->setText(b.bunit);
    // "###.##": at most two decimals; teksMarkup writes numbers in that form.
    Text4->setText(b.konversi > 0 ? barang::teksMarkup(b.jumlahAkhir / b.konversi) : QString());
    txtstok->setText(QString::number(b.stokMin));
    txtjumlah->setText(QString::number(b.jumlahAkhir));
    dimuat_ = {b.jumlahAkhir, b.stokDiTangan(), b.hpp};
    Text1->setText(QString::number(b.jumlahAkhir));
    Text2->setText(QString::number(b.stokDiTangan()));
    Text3->setText(angka::standar(b.hpp));
    txtnama->setFocus();
}

barang::Koreksi Kbarang::dariLayar() const
{
    barang::Koreksi k;
    k.kode = txtkode->text().trimmed();
    k.nama = txtnama->text();
    k.hargaJual = angka::baca(txtjual->text());
    k.hargaJualBig = angka::baca(txtjualBig->text());
    k.perkiraanBarang = pbarang->text();
    k.deskripsiBarang = pb->text();
    k.perkiraanPendapatan = ppendapatan->text();
    k.deskripsiPendapatan = pp->text();
    k.perkiraanHpp = phpp->text();
    k.deskripsiHpp = ph->text();
    k.kdPemasok = txtKdPemasok->text();
    k.tidakAktif = Check1->isChecked();
    k.nunit = normal1->text();
    k.bunit = big1->text();
    k.konversi = angka::baca(konversi->text());
    k.stokMin = angka::baca(txtstok->text());
    // A quantity that may not be typed stays as loaded.
    k.jumlah = txtjumlah->isEnabled() ? angka::baca(txtjumlah->text()) : dimuat_.jumlah;
    k.konsinyasi = chkChkKonsi->isChecked();
    return k;
}

void Kbarang::perbarui()
{
    const barang::Koreksi k = dariLayar();
    switch (barang::periksaKonversi(k.konversi, k.nunit, k.bunit)) {
    case barang::CekKonversi::KurangDariSatu:
        ui::pesan(this, barang::pesanKonversi(barang::CekKonversi::KurangDariSatu));
        konversi->setFocus();
        return;
    case barang::CekKonversi::SatuanSama:
        ui::pesan(this, barang::pesanKonversi(barang::CekKonversi::SatuanSama));
        big1->setFocus();
        big1->selectAll();
        return;
    case barang::CekKonversi::Baik:
        break;
    }
    const QTime waktu = QTime::fromString(Label13->text(), QStringLiteral("HH:mm:ss"));
    if (!kendali::simpanBarang(
            this, db_, sesi_.userId,
            [&](Simpanan& s) { barang::koreksi(s, k, dimuat_, sesi_.namaUser, waktu); },
            QStringLiteral("Proses penyimpanan gagal!")))
        return;
    close();
    BeritaBarang::berubah();
}

void Kbarang::pilihAkun(int jenis)
{
    static const ledger::SaringAkun saring[] = {ledger::SaringAkun::Aktiva, ledger::SaringAkun::Pendapatan,
                                                ledger::SaringAkun::Hpp};
    QPointer<Kbarang> diri(this);
    Dperkiraan_sok::buka(this, saring[jenis], [diri, jenis](const ledger::Akun& a) {
        if (!diri)
            return;
        switch (jenis) {
        case Persediaan:
            diri->pbarang->setText(a.perkiraan);
            diri->pb->setText(a.deskripsi);
            diri->Command3->setFocus();
            break;
        case Pendapatan:
            diri->ppendapatan->setText(a.perkiraan);
            diri->pp->setText(a.deskripsi);
            diri->Command4->setFocus();
            break;
        default:
            diri->phpp->setText(a.perkiraan);
            diri->ph->setText(a.deskripsi);
            diri->txtjual->setFocus();
            break;
        }
    }, db_);
}

void Kbarang::pilihPemasok()
{
    QPointer<Kbarang> diri(this);
    DPemasok2::buka(this, DPemasok2::Pilih::BarangEdit, [diri](const DPemasok2::Terpilih& p) {
        if (!diri)
            return;
        diri->txtKdPemasok->setText(p.kode);
        diri->txtpemasok->setText(p.nama);
    }, db_);
}

void Kbarang::keluar()
{
    BeritaBarang::mintaDaftar();
    close();
}

bool Kbarang::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtnama && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        keluar();
        return true;
    }
    if ((objek == txtjual || objek == txtjualBig) && event->type() == QEvent::FocusOut) {
        auto* k = static_cast<QLineEdit*>(objek);
        k->setText(angka::standar(angka::baca(k->text())));
    } else if ((objek == Command2 || objek == Command3 || objek == Command4) && kendali::tombolEnter(event)) {
        static_cast<QPushButton*>(objek)->click();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
