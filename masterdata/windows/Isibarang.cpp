#include "masterdata/windows/Isibarang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/windows/DPemasok2.h"
#include "masterdata/windows/Isibarang2.h"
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

Isibarang::Isibarang(const QSqlDatabase& db, const Sesi& sesi, bool setup, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), setup_(setup)
{
    setObjectName(QStringLiteral("Isibarang"));
    setWindowTitle(QStringLiteral("Isi Data Barang"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtkode->setMaxLength(20);
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    Text1->setFocusPolicy(Qt::ClickFocus);
    txtnama = kotak(QStringLiteral("txtnama"), this);

    Frame1 = new QGroupBox(QStringLiteral("Satuan"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    normal1 = kotak(QStringLiteral("normal1"), Frame1);
    big1 = kotak(QStringLiteral("big1"), Frame1);
    Frame2 = new QGroupBox(QStringLiteral("Konversi"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    big2 = kotak(QStringLiteral("big2"), Frame2, true);
    konversi = kotak(QStringLiteral("konversi"), Frame2);
    konversi->setAlignment(Qt::AlignRight);
    normal2 = kotak(QStringLiteral("normal2"), Frame2, true);
    for (QLineEdit* cermin : {big2, normal2})
        cermin->setFocusPolicy(Qt::NoFocus);

    txtbeli = kotak(QStringLiteral("txtbeli"), this);
    txthpp = kotak(QStringLiteral("txthpp"), this);
    txthpp->hide();
    txtjual = kotak(QStringLiteral("txtjual"), this);
    txtJualBig = kotak(QStringLiteral("txtJualBig"), this);
    txtstok = kotak(QStringLiteral("txtstok"), this);
    txtjumlah = kotak(QStringLiteral("txtjumlah"), this);
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig, txtstok, txtjumlah})
        k->setAlignment(Qt::AlignRight);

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
    txtPemasok = kotak(QStringLiteral("txtPemasok"), this, true);
    cmdPemasok = tombol(QStringLiteral("cmdPemasok"), QStringLiteral("..."), this);
    for (QLineEdit* k : {pbarang, pb, ppendapatan, pp, phpp, ph, txtKdPemasok, txtPemasok})
        k->setFocusPolicy(Qt::ClickFocus);
    txtKdPemasok->setText(QStringLiteral("CASH"));
    txtPemasok->setText(QStringLiteral("CASH"));
    chkChkKonsi = new QCheckBox(QStringLiteral("Konsinyasi"), this);
    chkChkKonsi->setObjectName(QStringLiteral("chkChkKonsi"));

    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // ---- layout ----
    auto* satuan = new QGridLayout(Frame1);
    satuan->addWidget(label(QStringLiteral("Normal Unit"), Frame1), 0, 0);
    satuan->addWidget(normal1, 0, 1);
    satuan->addWidget(label(QStringLiteral("Big Unit"), Frame1), 1, 0);
    satuan->addWidget(big1, 1, 1);
    auto* konv = new QHBoxLayout(Frame2);
    konv->addWidget(label(QStringLiteral("1"), Frame2));
    konv->addWidget(big2);
    konv->addWidget(label(QStringLiteral("="), Frame2));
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
    tambah(QStringLiteral("Kode Barang"), txtkode, label(QStringLiteral("KodeTerakhir"), this), Text1);
    tambah(QStringLiteral("Nama Barang"), txtnama);
    isian->addWidget(Frame1, baris, 0, 1, 2);
    isian->addWidget(Frame2, baris, 2, 1, 2);
    ++baris;
    tambah(QStringLiteral("Harga Beli"), txtbeli);
    tambah(QStringLiteral("Harga Jual Normal"), txtjual);
    tambah(QStringLiteral("Harga Jual Big Unit"), txtJualBig);
    tambah(QStringLiteral("Minimum Level"), txtstok);
    tambah(QStringLiteral("Jumlah"), txtjumlah);
    tambah(QStringLiteral("Persediaan"), pbarang, pb, Command2);
    tambah(QStringLiteral("Pendapatan"), ppendapatan, pp, Command3);
    tambah(QStringLiteral("HPP"), phpp, ph, Command4);
    tambah(QStringLiteral("Supplier/Pemasok"), txtKdPemasok, txtPemasok, cmdPemasok);
    isian->addWidget(chkChkKonsi, baris, 1);
    isian->setColumnStretch(1, 1);
    isian->setColumnStretch(2, 2);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdsimpan);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(bawah);
    resize(560, 520);

    QWidget* urutan[] = {txtkode, txtnama,  normal1,  big1,     konversi,   txtbeli,    txtjual,  txtJualBig,
                         txtstok, txtjumlah, Command2, Command3, Command4,   cmdPemasok, chkChkKonsi, cmdsimpan,
                         cmdkeluar};
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    // ---- behaviour ----
    ui::pasangEnterSebagaiTab(this);
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig, txtstok, txtjumlah})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus);
    ui::pasangSaringAngka(konversi, ui::SaringAngka::Titik);
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig, txtstok, txtjumlah, konversi})
        ui::pasangPilihSemua(k);
    for (QObject* o : {static_cast<QObject*>(txtkode), static_cast<QObject*>(txtbeli),
                       static_cast<QObject*>(txtjual), static_cast<QObject*>(txtJualBig),
                       static_cast<QObject*>(Command2), static_cast<QObject*>(Command3),
                       static_cast<QObject*>(Command4), static_cast<QObject*>(cmdPemasok)})
        o->installEventFilter(this);

    connect(normal1, &QLineEdit::textChanged, normal2, &QLineEdit::setText);
    connect(big1, &QLineEdit::textChanged, big2, &QLineEdit::setText);
    connect(Command2, &QPushButton::clicked, this, [this] { pilihAkun(Persediaan); });
    connect(Command3, &QPushButton::clicked, this, [this] { pilihAkun(Pendapatan); });
    connect(Command4, &QPushButton::clicked, this, [this] { pilihAkun(Hpp); });
    connect(cmdPemasok, &QPushButton::clicked, this, &Isibarang::pilihPemasok);
    connect(cmdsimpan, &QPushButton::clicked, this, &Isibarang::simpan);
    connect(cmdkeluar, &QPushButton::clicked, this, &Isibarang::keluar);

    // Opening: the last-code row exists, quantities typed by hand only when allowed.
    bool kunciJumlah = false;
    ui::jalankanAtauLapor(this, [&] {
        barang::pastikanKodeTerakhir(db_);
        kunciJumlah = pengaturan::aktif(db_, QStringLiteral("ubahharga"));
    });
    txtjumlah->setEnabled(!kunciJumlah);
    clear();
}

void Isibarang::clear()
{
    txtkode->clear();
    txtnama->clear();
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig})
        k->setText(QStringLiteral("0.00"));
    txthpp->clear();
    txtstok->setText(QStringLiteral("1"));
    txtjumlah->setText(QStringLiteral("0"));
    normal1->setText(QStringLiteral("PCS"));
    big1->setText(QStringLiteral("PCS"));
    konversi->setText(QStringLiteral("1"));
    ui::jalankanAtauLapor(this, [this] { Text1->setText(barang::kodeTerakhir(db_)); });
    txtkode->setFocus();
}

barang::BarangBaru Isibarang::dariLayar() const
{
    barang::BarangBaru b;
    b.kode = txtkode->text().trimmed();
    b.nama = txtnama->text();
    b.nunit = normal1->text();
    b.bunit = big1->text();
    b.konversi = angka::baca(konversi->text());
    // A quantity that may not be typed is 0, whatever the box was left holding.
    b.jumlah = txtjumlah->isEnabled() ? angka::baca(txtjumlah->text()) : 0.0;
    b.hargaBeli = angka::baca(txtbeli->text());
    b.hargaJual = angka::baca(txtjual->text());
    b.hargaJualBig = angka::baca(txtJualBig->text());
    b.stokMin = angka::baca(txtstok->text());
    b.konsinyasi = chkChkKonsi->isChecked();
    b.perkiraanBarang = pbarang->text();
    b.deskripsiBarang = pb->text();
    b.perkiraanPendapatan = ppendapatan->text();
    b.deskripsiPendapatan = pp->text();
    b.perkiraanHpp = phpp->text();
    b.deskripsiHpp = ph->text();
    b.kdPemasok = txtKdPemasok->text();
    return b;
}

void Isibarang::periksaKode()
{
    if (txtkode->text().trimmed().isEmpty())
        return;
    bool dipakai = false;
    if (ui::jalankanAtauLapor(this, [&] { dipakai = barang::kodeDipakai(db_, txtkode->text().trimmed()); }) &&
        dipakai)
        kendali::tolakKode(txtkode);
}

void Isibarang::simpan()
{
    const barang::BarangBaru baru = dariLayar();
    switch (barang::periksaKonversi(baru.konversi, baru.nunit, baru.bunit)) {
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
    // The code is tested again here: a code typed and never left must not slip through.
    bool dipakai = false;
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = barang::kodeDipakai(db_, baru.kode); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    if (!kendali::simpanBarang(this, db_, sesi_.userId, [&](Simpanan& s) { barang::simpanBaru(s, baru); },
                               QStringLiteral("Proses penyimpanan gagal!")))
        return;

    if (setup_)
        emit langkahSetupSelesai();
    BeritaBarang::berubah();
    if (sesi_.kasir &&
        ui::konfirmasi(this,
                       QStringLiteral("Data barang sudah disimpan.\nApakah Anda ingin melanjutkan \n"
                                      "proses penyimpanan untuk etalase ?"),
                       QStringLiteral("Konfirmasi"))) {
        lanjutEtalase(baru);
        clear();
        chkChkKonsi->setChecked(false);
        if (etalase_)
            etalase_->txtbarcode->setFocus();
        return;
    }
    clear();
}

void Isibarang::lanjutEtalase(const barang::BarangBaru& baru)
{
    if (etalase_)
        etalase_->close();
    auto* w = new Isibarang2(db_, sesi_, this);
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->bukaBaru(baru.kode, baru.nama, baru.konversi, baru.nunit);
    etalase_ = w;
    connect(w, &Isibarang2::etalaseBaruDisimpan, this, [this](bool barangBaru) {
        if (barangBaru) {
            clear();
            activateWindow();
        } else {
            close();
        }
    });
    w->show();
    w->raise();
    w->activateWindow();
}

void Isibarang::pilihAkun(int jenis)
{
    static const ledger::SaringAkun saring[] = {ledger::SaringAkun::Aktiva, ledger::SaringAkun::Pendapatan,
                                                ledger::SaringAkun::Hpp};
    QPointer<Isibarang> diri(this);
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
            diri->txtbeli->setFocus();
            break;
        }
    }, db_);
}

void Isibarang::pilihPemasok()
{
    QPointer<Isibarang> diri(this);
    DPemasok2::buka(this, DPemasok2::Pilih::BarangBaru, [diri](const DPemasok2::Terpilih& p) {
        if (!diri)
            return;
        diri->txtKdPemasok->setText(p.kode);
        diri->txtPemasok->setText(p.nama);
        diri->chkChkKonsi->setFocus();
    }, db_);
}

void Isibarang::keluar()
{
    BeritaBarang::mintaDaftar();
    close();
}

bool Isibarang::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtkode && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        keluar();
        return true;
    }
    if (objek == txtkode && kendali::meninggalkan(event)) {
        periksaKode();
    } else if ((objek == txtbeli || objek == txtjual || objek == txtJualBig) && event->type() == QEvent::FocusOut) {
        auto* k = static_cast<QLineEdit*>(objek);
        k->setText(angka::standar(angka::baca(k->text())));
    } else if ((objek == Command2 || objek == Command3 || objek == Command4 || objek == cmdPemasok) &&
               kendali::tombolEnter(event)) {
        static_cast<QPushButton*>(objek)->click();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
