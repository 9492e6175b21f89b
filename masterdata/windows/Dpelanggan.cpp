/*
 * Builds the customer list by handing DaftarMitra its titles, columns and data functions, then
 * adds the buttons and windows that only customers need. The constructor settles cashier mode
 * first, because the column widths and the voucher buttons depend on it, and loads the rows last.
 * Buttons about one customer work on the row given by `kini()`, while the chart and voucher
 * windows are opened by name with keyed values. Saved customers come back through a static method
 * that refreshes each list still alive. Whether `Command5` is hidden serves as the mark of setup
 * mode, read both after a save and on closing.
 */
#include "masterdata/windows/Dpelanggan.h"

#include <algorithm>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QTableView>

#include "core/angka.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/pengguna.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/PLGTA.h"
#include "masterdata/windows/PasKasir.h"
#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::tombol;

// The grid column the current row is shown by.
constexpr int kolomKode = 1;

// The windows of later parts of the program the list opens by name.
const QString jendelaGrafik = QStringLiteral("GrafikJual");
const QString jendelaKartuVoucher = QStringLiteral("KartuV");
const QString jendelaVoucherKolektif = QStringLiteral("postingvoucher");

}  // namespace

// The seven headings given here take widths 1 to 7 of `aturLebar`, and the same order is kept by
// `kolomSendiri` for the last three, so a new column means changing all of these together.
Dpelanggan::Dpelanggan(const QSqlDatabase& db, Sesi* sesi, QWidget* induk)
    : DaftarMitra(db, sesi,
                  {mitra::Jenis::Pelanggan,
                   QStringLiteral("Daftar Pelanggan"),
                   kolomGrid(QStringLiteral("Pelanggan"), {1300, 2500, 900, 1100},
                             {{QStringLiteral("Kode Sales"), 900},
                              {QStringLiteral("Nama Sales"), 1100},
                              {QStringLiteral("Voucher"), 1100, true}}),
                   kolomKode,
                   QStringLiteral(" Pelanggan Tidak Aktif"),
                   QStringLiteral("Command7")},
                  {&pelanggan::daftar, &pelanggan::baca, &Dpelanggan::lembarEkspor},
                  induk)
{
    setObjectName(QStringLiteral("Dpelanggan"));
    // This is the check button the base class already made, under the list's own name. It has to
    // be set before the loop below, which uses it as the insertion mark.
    Command7 = tombolCek_;
    Command6 = tombol(QStringLiteral("Command6"), QStringLiteral("Grafik Penjualan"), this);
    Command8 = tombol(QStringLiteral("Command8"), QStringLiteral("Password"), this);
    Command8->setToolTip(QStringLiteral(" Password untuk transaksi piutang di Selvantar Cashier"));
    cmdkartuv = tombol(QStringLiteral("cmdkartuv"), QStringLiteral("Kartu Voucher"), this);
    Command9 = tombol(QStringLiteral("Command9"), QStringLiteral("Voucher Kolektif"), this);
    Command5 = tombol(QStringLiteral("Command5"), QStringLiteral("Lanjutkan Proses Setup"), this);
    // Hidden is more than looks here: `setelahSimpanDiSemua` and `closeEvent` take a `Command5`
    // that is not hidden to mean setup mode.
    Command5->hide();
    Command5->setEnabled(false);
    // The index is looked up again for each button because every insertion pushes `Command7` one
    // place on. The four therefore end up in the order listed, just before it.
    for (QPushButton* t : {Command6, Command8, cmdkartuv, Command9})
        kanan_->insertWidget(kanan_->indexOf(Command7), t);
    bawah_->insertWidget(bawah_->count() - 1, Command5);
    resize(980, 540);

    // Cashier mode and the password switch are read once, when the list opens.
    bool sandiDipakai = false;
    // A failed read is reported and the list still opens: the password button then stays hidden,
    // and `kasir_` stays false unless the session had already given it.
    ui::jalankanAtauLapor(this, [&] {
        kasir_ = sesi_ ? sesi_->kasir : pengaturan::aktif(db_, QStringLiteral("retail"));
        // Both settings must be on. 'retail' is read from the settings even when a session is
        // given, so this does not simply follow `kasir_`.
        sandiDipakai =
            pengaturan::aktif(db_, QStringLiteral("retail")) && pengaturan::aktif(db_, QStringLiteral("pascas"));
    });
    kasir_ ? tampil() : tampil_nokasir();
    Command8->setVisible(sandiDipakai);
    // The voucher buttons need cashier mode as well as a registered window; the chart further down
    // needs only its window.
    cmdkartuv->setEnabled(kasir_ && ui::adaJendela(jendelaKartuVoucher));
    Command9->setEnabled(kasir_ && ui::adaJendela(jendelaVoucherKolektif));
    Command6->setEnabled(ui::adaJendela(jendelaGrafik));

    connect(Command6, &QPushButton::clicked, this, &Dpelanggan::grafik);
    connect(Command8, &QPushButton::clicked, this, &Dpelanggan::bukaSandi);
    connect(cmdkartuv, &QPushButton::clicked, this, &Dpelanggan::kartuVoucher);
    connect(Command9, &QPushButton::clicked, this, &Dpelanggan::voucherKolektif);
    // The step is reported as the list closes.
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);

    // Loading waits for this constructor's body, since a virtual call made while the base is being
    // constructed would not reach overrides such as `kolomSendiri`.
    isi_data();
}

QStringList Dpelanggan::kolomSendiri(const pelanggan::Pelanggan& p) const
{
    return {p.kodeSales, p.namaSales, angka::standar(p.voucher)};
}

Isipelanggan* Dpelanggan::isian() const { return isian_; }
// The cast gives null when no such window is open, so callers must check the result.
PLGTA* Dpelanggan::tidakAktif() const { return qobject_cast<PLGTA*>(DaftarMitraDasar::tidakAktif()); }
PasKasir* Dpelanggan::sandi() const { return sandi_; }

// `Command5` appears but stays disabled until `setelahSimpanDiSemua(true)` reaches this list.
void Dpelanggan::modeSetup()
{
    Command5->show();
    for (QPushButton* t : {Command2, Command3, cmdhapus, cmdkoreksi, cmdkeluar})
        t->setEnabled(false);
}

// The array type fixes the count at eight: a longer list does not compile, while a shorter one
// would be filled up with zeros. All widths are stored in the model before it is applied to the
// grid once.
void Dpelanggan::aturLebar(const int (&lebar)[8])
{
    for (int k = 0; k < 8; ++k)
        model_->setLebar(k, lebar[k]);
    model_->pasang(flexgrid);
}

void Dpelanggan::tampil() { aturLebar({0, 1300, 2500, 900, 1100, 900, 1100, 1100}); }

// Without the voucher column (width 0) its space goes to columns 3 to 6, which grow from 900,
// 1100, 900 and 1100 to 1200 each; the total goes from 8900 to 8600.
void Dpelanggan::tampil_nokasir() { aturLebar({0, 1300, 2500, 1200, 1200, 1200, 1200, 0}); }

void Dpelanggan::setelahSimpanDiSemua(bool baru)
{
    // Going through all widgets of the application finds the lists without any register of them,
    // including lists that are hidden at the moment.
    for (QWidget* w : QApplication::allWidgets()) {
        auto* d = qobject_cast<Dpelanggan*>(w);
        if (!d)
            continue;
        // Changes to an existing customer leave here, so they never enable `Command5`; the setup
        // step asks for a new one.
        if (!baru) {
            d->isi_data2();
            continue;
        }
        // `isHidden` tells whether the button itself was hidden, so this also holds while the list
        // window is not on screen, where `isVisible` would say false.
        if (!d->Command5->isHidden())
            d->Command5->setEnabled(true);
        d->isi_data();
    }
}

Isipelanggan* Dpelanggan::bukaIsian()
{
    // Static, so a reference to this empty session stays valid for as long as the entry window may
    // use it.
    static const Sesi tanpaSesi;
    Isipelanggan* w = Isipelanggan::buka(db_, sesi_ ? *sesi_ : tanpaSesi, this);
    // "Keluar" of the entry window brings the list back.
    connect(w, &IsiMitra::ditutup, this, &Dpelanggan::tampilkanDiri, Qt::UniqueConnection);
    isian_ = w;
    return w;
}

void Dpelanggan::isiBaru() { bukaIsian()->modeBaru(); }

void Dpelanggan::edit(const pelanggan::Pelanggan& m) { bukaIsian()->modeEdit(m); }

DaftarTidakAktif* Dpelanggan::buatTidakAktif() { return new PLGTA(db_, userId(), this); }

platform::lembar::Lembar Dpelanggan::lembarEkspor(const QVector<pelanggan::Pelanggan>& daftar,
                                                  const QHash<QString, double>& sisaPiutang, bool formatOtomatis)
{
    const QStringList judul{QStringLiteral("KODE"),       QStringLiteral("NAMA"),       QStringLiteral("TGL REG"),
                            QStringLiteral("BATAS KREDIT"), QStringLiteral("KODE SALES"), QStringLiteral("NAMA SALES"),
                            QStringLiteral("ALAMAT"),     QStringLiteral("KOTA"),       QStringLiteral("FAX"),
                            QStringLiteral("EMAIL"),      QStringLiteral("KODE POS"),   QStringLiteral("PIUTANG"),
                            QStringLiteral("VOUCHER"),    QStringLiteral("PENGHUBUNG"), QStringLiteral("NPWP")};
    // The callback writes columns 5 to 15, counted from 1 as in `judul`; the first four, up to
    // BATAS KREDIT, are not written here.
    return lembarMitra(QStringLiteral("DAFTAR PELANGGAN"), judul, daftar, formatOtomatis,
                       [&](platform::lembar::Lembar& l, int baris, const pelanggan::Pelanggan& p) {
                           // Fax numbers are written as text, so "007" keeps its zeros.
                           l.tulis(baris, 5, p.kodeSales);
                           l.tulis(baris, 6, p.namaSales);
                           l.tulis(baris, 7, p.alamat);
                           l.tulis(baris, 8, p.kota);
                           l.tulis(baris, 9, p.fax);
                           l.tulis(baris, 10, p.email);
                           l.tulis(baris, 11, p.kodepos);
                           // A customer without an entry in `sisaPiutang` gets 0. The lookup is
                           // case-sensitive, so the key must be spelled exactly like the listed
                           // code.
                           l.tulisAngka(baris, 12, angka::bulat2(sisaPiutang.value(p.kode, 0.0)));
                           l.tulisAngka(baris, 13, p.voucher);
                           // The PENGHUBUNG column is filled from `deskripsi`.
                           l.tulis(baris, 14, p.deskripsi);
                           l.tulis(baris, 15, p.npwp);
                       });
}

void Dpelanggan::grafik()
{
    QStringList namaPelanggan, namaUser;
    // Both lists are read in one guarded step, so a failure in either one is reported once and no
    // chart opens with half its data.
    if (!ui::jalankanAtauLapor(this, [&] {
            namaPelanggan = pelanggan::semuaNama(db_);
            for (auto k : {pengguna::Kelompok::Akuntansi, pengguna::Kelompok::Kasir})
                for (const pengguna::Ringkas& r : pengguna::daftar(db_, k))
                    namaUser << r.nama;
        }))
        return;
    if (namaPelanggan.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Belum ada data pelanggan !"), QStringLiteral("Pesan"));
        return;
    }
    if (namaUser.isEmpty()) {
        ui::pesan(this, QStringLiteral(" Belum ada data user !"), QStringLiteral("Pesan"));
        return;
    }
    // The names arrive one user group after the other, so they are sorted together here. Ignoring
    // case puts "budi" before "Citra", which a plain comparison would reverse.
    std::sort(namaUser.begin(), namaUser.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The chart fills its customer and user boxes from these, the first of each selected.
    QWidget* w = kendali::bukaDenganNama(jendelaGrafik, sesi_, this,
                                {{QStringLiteral("pelanggan"), namaPelanggan}, {QStringLiteral("user"), namaUser}});
    if (!w)
        return;
    // The button is found by its object name; a chart without one keeps its own focus.
    if (QWidget* segarkan = w->findChild<QWidget*>(QStringLiteral("CmdRefresh")))
        segarkan->setFocus();
}

void Dpelanggan::bukaSandi()
{
    const pelanggan::Pelanggan* p = kini();
    if (!p)
        return;
    // One password window per list: the earlier one is closed, so it cannot stay open for another
    // customer than the current row. The QPointer is null once that window is destroyed.
    if (sandi_)
        sandi_->close();
    sandi_ = PasKasir::buka(this, db_, userId(), p->kode, p->nama);
}

void Dpelanggan::kartuVoucher()
{
    const pelanggan::Pelanggan* p = kini();
    if (!p)
        return;
    // The card's two dates start at today.
    kendali::bukaDenganNama(jendelaKartuVoucher, sesi_, this,
                   {{QStringLiteral("kode"), p->kode},
                    {QStringLiteral("nama"), p->nama},
                    {QStringLiteral("tanggal"), jam::hariIni()}});
}

void Dpelanggan::voucherKolektif() { kendali::bukaDenganNama(jendelaVoucherKolektif, sesi_, this, {}); }

void Dpelanggan::closeEvent(QCloseEvent* event)
{
    // Setup is ended before the signal goes out, so a directly connected slot already sees it
    // ended. The signal depends on `Command5` being shown, not enabled, so it is also sent when no
    // customer was saved.
    kendali::akhiriSetup(this, db_, sesi_);
    if (!Command5->isHidden())
        emit langkahSetupSelesai();
    QWidget::closeEvent(event);
}

}  // namespace selvantar
