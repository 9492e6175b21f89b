#include "masterdata/windows/IsiPemasok.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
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

const QString formatTanggal = ui::formatTanggal();

QPointer<IsiPemasok>& yangTerbuka()
{
    static QPointer<IsiPemasok> w;
    return w;
}

}  // namespace

IsiPemasok* IsiPemasok::terbuka() { return yangTerbuka().data(); }

IsiPemasok* IsiPemasok::buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
{
    IsiPemasok* w = yangTerbuka();
    if (!w) {
        w = new IsiPemasok(db, sesi, induk);
        w->setWindowFlag(Qt::Dialog);
        w->setAttribute(Qt::WA_DeleteOnClose);
        yangTerbuka() = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

IsiPemasok::IsiPemasok(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("IsiPemasok"));
    setWindowTitle(QStringLiteral("Isi Data Pemasok"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtkode->setMaxLength(12);
    txtkode->setToolTip(QStringLiteral(" Masukkan kode pemasok disini (harus diisi) "));
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtnama->setToolTip(QStringLiteral(" Masukkan nama pemasok disini (nama perusahaan) "));
    txttanggal = kotak(QStringLiteral("txttanggal"), this, true);
    txttanggal->setToolTip(QStringLiteral(" Pilih tanggal registrasi dengan menekan tombol sebalah kanan "));
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    txtbataskredit = kotak(QStringLiteral("txtbataskredit"), this);
    txtbataskredit->setAlignment(Qt::AlignRight);
    txtbataskredit->setToolTip(QStringLiteral(" Masukkan batas kredit disini (jika tidak ada isi dengan angka 0) "));
    txtperkiraan = kotak(QStringLiteral("txtperkiraan"), this, true);
    txtperkiraan->setToolTip(QStringLiteral(" Pilih nomer perkiraan hutang dengan menekan tombol sebelah kanan "));
    deskripsi = kotak(QStringLiteral("deskripsi"), this, true);
    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("..."), this);
    txtkontak = kotak(QStringLiteral("txtkontak"), this);
    txtkontak->setToolTip(QStringLiteral(" Masukkan nama Contact person dari pemasok tersebut disini (jika tidak ada isi "
                                         "dengan minus \"-\" ) "));
    txtalamat = new QPlainTextEdit(this);
    txtalamat->setObjectName(QStringLiteral("txtalamat"));
    txtalamat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtalamat->setTabChangesFocus(true);
    txtalamat->setFixedHeight(txtalamat->fontMetrics().lineSpacing() * 3 + 12);
    txtalamat->setToolTip(QStringLiteral(" Masukkan alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtkota = kotak(QStringLiteral("txtkota"), this);
    txtkota->setToolTip(QStringLiteral(" Masukkan kota alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtpropinsi = kotak(QStringLiteral("txtpropinsi"), this);
    txtpropinsi->setToolTip(QStringLiteral(" Masukkan propinsi alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtkodepos = kotak(QStringLiteral("txtkodepos"), this);
    txtkodepos->setToolTip(QStringLiteral(" Masukkan kode pos alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txttelepon = kotak(QStringLiteral("txttelepon"), this);
    txttelepon->setToolTip(QStringLiteral(" Masukkan nomer telephone pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtfax = kotak(QStringLiteral("txtfax"), this);
    txtfax->setToolTip(QStringLiteral(" Masukkan nomer fax pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtemail = kotak(QStringLiteral("txtemail"), this);
    txtemail->setToolTip(QStringLiteral(" Masukkan email pemasok disini ( jika tidak ada isi dengan \"-\" ) "));
    txtketerangan = kotak(QStringLiteral("txtketerangan"), this);
    txtketerangan->setToolTip(QStringLiteral(" Masukkan keterangan tentang pemasok tersebut disini (jika tidak ada isi "
                                             "dengan karakter minus \"-\" ) "));
    Frame1 = new QGroupBox(QStringLiteral("Status"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Aktif"), Frame1);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Tidak Aktif"), Frame1);
    Option1->setChecked(true);
    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdupdate = tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    // Boxes filled by the program are not stops of the Tab key.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(txttanggal),
                       static_cast<QWidget*>(txtperkiraan), static_cast<QWidget*>(deskripsi)})
        w->setFocusPolicy(Qt::ClickFocus);

    // ---- layout ----
    auto* isian = new QGridLayout;
    int baris = 0;
    const auto tambah = [&](const QString& teks, QWidget* w, QWidget* kanan = nullptr, QWidget* kanan2 = nullptr) {
        isian->addWidget(label(teks, this), baris, 0);
        isian->addWidget(w, baris, 1, 1, kanan ? 1 : 3);
        if (kanan)
            isian->addWidget(kanan, baris, 2, 1, kanan2 ? 1 : 2);
        if (kanan2)
            isian->addWidget(kanan2, baris, 3);
        ++baris;
    };
    tambah(QStringLiteral("Kode"), txtkode, label(QStringLiteral("Kode Terakhir"), this), Text1);
    tambah(QStringLiteral("Nama"), txtnama);
    tambah(QStringLiteral("Tgl. Reg."), txttanggal, DTPicker1);
    tambah(QStringLiteral("Batas Kredit"), txtbataskredit);
    tambah(QStringLiteral("No. Perk."), txtperkiraan, deskripsi, Command1);
    tambah(QStringLiteral("Kontak"), txtkontak);
    tambah(QStringLiteral("Alamat"), txtalamat);
    tambah(QStringLiteral("Kota"), txtkota);
    tambah(QStringLiteral("Propinsi"), txtpropinsi);
    tambah(QStringLiteral("Kode Pos"), txtkodepos);
    tambah(QStringLiteral("Telepon"), txttelepon);
    tambah(QStringLiteral("Fax"), txtfax);
    tambah(QStringLiteral("Email"), txtemail);
    tambah(QStringLiteral("Keterangan"), txtketerangan);
    isian->setColumnStretch(1, 1);
    isian->setColumnStretch(2, 1);

    auto* status = new QHBoxLayout(Frame1);
    status->addWidget(Option1);
    status->addWidget(Option2);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Frame1);
    bawah->addStretch(1);
    bawah->addWidget(cmdsimpan);
    bawah->addWidget(cmdupdate);
    bawah->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addLayout(bawah);
    resize(560, 520);

    QWidget* urutan[] = {txtkode,   txtnama,    DTPicker1, txtbataskredit, txtkontak, txtalamat, txtkota,
                         txtpropinsi, txtkodepos, txttelepon, txtfax,       txtemail,  txtketerangan, Option1,
                         Option2,   cmdsimpan,  cmdupdate, cmdkeluar,      Command1};
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    ui::pasangEnterSebagaiTab(this);
    ui::pasangSaringAngka(txtbataskredit, ui::SaringAngka::Polos);
    for (QWidget* w : {static_cast<QWidget*>(txtalamat), static_cast<QWidget*>(txtkota),
                       static_cast<QWidget*>(txtpropinsi), static_cast<QWidget*>(txtkodepos),
                       static_cast<QWidget*>(txtkontak), static_cast<QWidget*>(txttelepon),
                       static_cast<QWidget*>(txtfax), static_cast<QWidget*>(txtemail),
                       static_cast<QWidget*>(txtketerangan), static_cast<QWidget*>(txtbataskredit)})
        ui::pasangPilihSemua(w);
    txtkode->installEventFilter(this);
    txtalamat->installEventFilter(this);
    txtbataskredit->installEventFilter(this);
    Command1->installEventFilter(this);

    // ---- behaviour ----
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { txttanggal->setText(d.toString(formatTanggal)); });
    connect(Command1, &QPushButton::clicked, this, &IsiPemasok::pilihPerkiraan);
    connect(cmdsimpan, &QPushButton::clicked, this, &IsiPemasok::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &IsiPemasok::perbarui);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Opening: registration date today, the last code saved.
    const QDate hariIni = jam::hariIni();
    DTPicker1->setDate(hariIni);
    txttanggal->setText(hariIni.toString(formatTanggal));
    ui::jalankanAtauLapor(this, [this] { Text1->setText(pemasok::kodeTerakhir(db_)); });
    kosongkan();
    modeBaru();
}

void IsiPemasok::kosongkan()
{
    for (QLineEdit* k : {txtkode, txtnama, txtperkiraan, deskripsi})
        k->clear();
    for (QLineEdit* k : {txtkota, txtpropinsi, txtkodepos, txtkontak, txttelepon, txtfax, txtemail, txtketerangan})
        k->setText(QStringLiteral("-"));
    txtalamat->setPlainText(QStringLiteral("-"));
    txtbataskredit->setText(QStringLiteral("0.00"));
    Option1->setChecked(true);
}

void IsiPemasok::modeBaru()
{
    if (edit_)
        kosongkan();
    edit_ = false;
    cmdupdate->hide();
    Frame1->hide();
    cmdsimpan->show();
    txtkode->setReadOnly(false);
    txtkode->setFocus();
}

void IsiPemasok::modeEdit(const pemasok::Pemasok& p)
{
    edit_ = true;
    txtkode->setText(p.kode);
    txtnama->setText(p.nama);
    if (p.tglRegistrasi.isValid()) {
        DTPicker1->setDate(p.tglRegistrasi);
        txttanggal->setText(p.tglRegistrasi.toString(formatTanggal));
    } else {
        txttanggal->clear();
    }
    txtbataskredit->setText(angka::standar(p.batasKredit));
    txtperkiraan->setText(p.perkiraan);
    deskripsi->setText(p.deskripsi);
    txtkontak->setText(p.kontak);
    txtalamat->setPlainText(p.alamat);
    txtkota->setText(p.kota);
    txtpropinsi->setText(p.propinsi);
    txtkodepos->setText(p.kodepos);
    txttelepon->setText(p.telepon);
    txtfax->setText(p.fax);
    txtemail->setText(p.email);
    txtketerangan->setText(p.keterangan);
    (p.aktif() ? Option1 : Option2)->setChecked(true);
    cmdsimpan->hide();
    cmdupdate->show();
    Frame1->show();
    txtkode->setReadOnly(true);
    txtnama->setFocus();
}

pemasok::Pemasok IsiPemasok::dariLayar() const
{
    pemasok::Pemasok p;
    p.kode = txtkode->text().trimmed();
    p.nama = txtnama->text();
    p.alamat = txtalamat->toPlainText();
    p.kota = txtkota->text();
    p.propinsi = txtpropinsi->text();
    p.kodepos = txtkodepos->text();
    p.kontak = txtkontak->text();
    p.telepon = txttelepon->text();
    p.fax = txtfax->text();
    p.email = txtemail->text();
    p.keterangan = txtketerangan->text();
    p.tglRegistrasi = QDate::fromString(txttanggal->text().trimmed(), formatTanggal);
    p.batasKredit = angka::baca(txtbataskredit->text());
    p.perkiraan = txtperkiraan->text();
    p.deskripsi = deskripsi->text();
    p.status2 = Option2->isChecked() ? QStringLiteral("ta") : QStringLiteral("a");
    return p;
}

void IsiPemasok::periksaKode()
{
    if (edit_ || txtkode->text().trimmed().isEmpty())
        return;
    bool dipakai = false;
    if (ui::jalankanAtauLapor(this, [&] { dipakai = pemasok::kodeDipakai(db_, txtkode->text()); }) && dipakai)
        kendali::tolakKode(txtkode);
}

void IsiPemasok::simpan()
{
    const pemasok::Pemasok p = dariLayar();
    if (!pemasok::lengkap(p) || txtbataskredit->text().trimmed().isEmpty()) {
        ui::pesan(this, pemasok::pesanTidakLengkap());
        return;
    }
    // The code is tested again here: a code typed and never left must not slip through.
    bool dipakai = false;
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = pemasok::kodeDipakai(db_, p.kode); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { pemasok::tambah(s, p); }, QString(),
                            QStringLiteral("Proses penyimpanan gagal!")))
        return;
    kosongkan();
    Text1->setText(p.kode);
    ui::pesan(this, QStringLiteral("Data sudah di simpan"), QCoreApplication::applicationName());
    Command1->setFocus();
    emit disimpan();
}

void IsiPemasok::perbarui()
{
    const pemasok::Pemasok p = dariLayar();
    int hutang = 0;
    if (!p.aktif() && !ui::jalankanAtauLapor(this, [&] { hutang = pemasok::jumlahHutangTerbuka(db_, p.kode); }))
        return;
    if (hutang > 0) {
        ui::pesan(this, pemasok::pesanMasihBerhutang(), QCoreApplication::applicationName());
        return;
    }
    if (!ui::jalankanSimpan(this, db_, sesi_.userId, [&](Simpanan& s) { pemasok::ubah(s, p); }, QString(),
                            QStringLiteral("Proses update data tidak berhasil!")))
        return;
    emit diubah();
    close();
}

void IsiPemasok::pilihPerkiraan()
{
    QPointer<IsiPemasok> diri(this);
    Dperkiraan_sok::buka(this, ledger::SaringAkun::Hutang, [diri](const ledger::Akun& a) {
        if (!diri)
            return;
        diri->txtperkiraan->setText(a.perkiraan);
        diri->deskripsi->setText(a.deskripsi);
        diri->txtkode->setFocus();
    }, db_);
}

bool IsiPemasok::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtkode && kendali::meninggalkan(event)) {
        periksaKode();
    } else if (objek == txtbataskredit && event->type() == QEvent::FocusOut) {
        txtbataskredit->setText(angka::standar(angka::baca(txtbataskredit->text())));
    } else if (objek == txtalamat && kendali::tombolEnter(event)) {
        // The address moves on with Enter like every other box; it takes no line breaks.
        focusNextChild();
        return true;
    } else if (objek == Command1 && kendali::tombolEnter(event)) {
        Command1->click();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

void IsiPemasok::closeEvent(QCloseEvent* event)
{
    // A closed window is on its way out: the next opening makes a new one.
    if (yangTerbuka() == this)
        yangTerbuka() = nullptr;
    QWidget::closeEvent(event);
    emit ditutup();
}

}  // namespace selvantar
