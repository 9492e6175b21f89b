/*
 * Turns the shared IsiMitra entry form into the one for customers by adding a salesman, NPWP, a
 * barcode and a voucher balance. IsiMitra handles the common boxes and the change between new and
 * edit mode; the methods here call it first and then treat their own boxes. pelangganDiLayar joins
 * both halves into one record, which bolehSimpan checks and tulisBaru or tulisUbah writes. The
 * voucher balance is only displayed, since top-ups are made in a separate window.
 */
#include "masterdata/windows/Isipelanggan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/angka.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/Dsales.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "masterdata/salesman.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

}  // namespace

Isipelanggan* Isipelanggan::terbuka() { return terbukaDari<Isipelanggan>(); }

Isipelanggan* Isipelanggan::buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
{
    return bukaSatu<Isipelanggan>(db, sesi, induk);
}

// Hands the base what is particular to customers, among it the asset filter for choosing the
// receivables account. The hint texts are matched by position, from code and name down to the
// remarks, so one inserted in the middle would shift all that follow.
Isipelanggan::Isipelanggan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : IsiMitra(db, sesi,
               {mitra::Jenis::Pelanggan,
                ledger::SaringAkun::Aktiva,
                mitra::panjangKode(mitra::Jenis::Pelanggan),
                QStringLiteral("Terakhir"),
                {QStringLiteral(" Masukkan Kode pelanggan disini, bisa Angka atau Huruf (harus di isi) "),
                 QStringLiteral(" Masukkan nama pelanggan disini ( nama perusahaan) "),
                 QStringLiteral(" Masukkan tanggal register pelanggan tersebut dengan menekan tombol sebelah kanan "),
                 QStringLiteral(" Masukkan batas kredit pelanggan tersebut. ( jika tidak ada tulis angka 0) "),
                 QStringLiteral(" Pilih nomer perkiraan PIUTANG dengan menekan tombol sebelah kanan "),
                 QStringLiteral(" Masukkan nama contact person dari nama pelanggan tersebut ( jika tidak ada isi "
                                "dengan  \"-\" ) "),
                 QStringLiteral(" Masukkan alamat pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan kota alamat pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan propinsi  alamat pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan kode pos alamat pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan nomer telephone pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan nomer fax  pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan email pelanggan disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Isi keterangan mengenai pelanggan tersebut ( jika tidak ada isi dengan karakter "
                                "minus \"-\")  ")},
                pelanggan::pesanMasihBerpiutang()},
               induk)
{
    setObjectName(QStringLiteral("Isipelanggan"));
    setWindowTitle(QStringLiteral("Isi Data Pelanggan"));

    Frame2 = new QGroupBox(QStringLiteral("Data Salesman"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    kodes = kotak(QStringLiteral("kodes"), Frame2, true);
    kodes->setMaxLength(salesman::panjangKode);
    namas = kotak(QStringLiteral("namas"), Frame2, true);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("..."), Frame2);
    const QString tipSales = QStringLiteral(
        " Isi Kode dan nama salesman dengan menekan tombol sebelah kanan ( memilih dari daftar salesman) ");
    for (QWidget* w : {static_cast<QWidget*>(kodes), static_cast<QWidget*>(namas), static_cast<QWidget*>(Command2)})
        w->setToolTip(tipSales);
    // Filled by the salesman picker only.
    kodes->setFocusPolicy(Qt::ClickFocus);
    namas->setFocusPolicy(Qt::ClickFocus);
    auto* sales = new QGridLayout(Frame2);
    sales->addWidget(label(QStringLiteral("Kode"), Frame2), 0, 0);
    sales->addWidget(kodes, 0, 1);
    sales->addWidget(label(QStringLiteral("Nama"), Frame2), 0, 2);
    sales->addWidget(namas, 0, 3);
    sales->addWidget(Command2, 0, 4);
    sales->setColumnStretch(3, 1);

    txtNPWP = kotak(QStringLiteral("txtNPWP"), this);
    txtbarcode = kotak(QStringLiteral("txtbarcode"), this);
    Label19 = label(QStringLiteral("Voucher"), this, QStringLiteral("Label19"));
    txtvoucher = kotak(QStringLiteral("txtvoucher"), this, true);
    txtvoucher->setAlignment(Qt::AlignRight);
    txtvoucher->setFocusPolicy(Qt::ClickFocus);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("+"), this);

    // Rows appear in the order of these calls. The caption is empty because the frame carries its
    // own title.
    tambahBaris(QString(), Frame2);
    tambahBaris(QStringLiteral("NPWP"), txtNPWP);
    tambahBaris(QStringLiteral("Barcode"), txtbarcode);
    // Label, balance and button share one container so that they take a single row; the label sits
    // inside it, hence the empty caption.
    auto* voucher = new QWidget(this);
    auto* tataVoucher = new QHBoxLayout(voucher);
    tataVoucher->setContentsMargins(0, 0, 0, 0);
    tataVoucher->addWidget(Label19);
    tataVoucher->addWidget(txtvoucher, 1);
    tataVoucher->addWidget(Command3);
    tambahBaris(QString(), voucher);
    resize(600, 600);

    ui::pasangPilihSemua(txtbarcode);
    // Lets eventFilter see the key presses on "...", where Enter has to open the picker.
    Command2->installEventFilter(this);
    connect(Command2, &QPushButton::clicked, this, &Isipelanggan::pilihSalesman);
    connect(Command3, &QPushButton::clicked, this, &Isipelanggan::tambahVoucher);
    // The voucher windows come with cash and bank; until then "+" stays off.
    Command3->setEnabled(ui::adaJendela(QStringLiteral("tambahvoucher")));
    // Every open customer list follows the saves, whoever opened this window.
    connect(this, &IsiMitra::disimpan, this, [] { Dpelanggan::setelahSimpanDiSemua(true); });
    connect(this, &IsiMitra::diubah, this, [] { Dpelanggan::setelahSimpanDiSemua(false); });

    // Comes after all boxes of this class have been created. The salesman and voucher boxes are
    // not in the list, as code fills them and not the keyboard.
    selesaiDibangun({Command2, txtNPWP, txtbarcode});
    ui::batasiIsian(this, {{namas, panjang::nama}, {txtNPWP, panjang::pendek}, {txtbarcode, panjang::pendek}});
}

// The dash means "none" for NPWP and barcode, as the hints of the common boxes also say. The
// salesman is really emptied, so a new one must be picked for the next customer.
void Isipelanggan::kosongkan()
{
    IsiMitra::kosongkan();
    kodes->clear();
    namas->clear();
    txtNPWP->setText(QStringLiteral("-"));
    txtbarcode->setText(QStringLiteral("-"));
    txtvoucher->clear();
}

// Switches all three voucher controls together, so that no label or button is left standing alone.
void Isipelanggan::tampilkanVoucherBox(bool tampil)
{
    Label19->setVisible(tampil);
    txtvoucher->setVisible(tampil);
    Command3->setVisible(tampil);
}

// The mode is asked for only after the base call, because that call may leave the form in edit
// mode. In new mode the voucher row is hidden for everyone; in edit mode it shows for a cashier
// session only.
void Isipelanggan::modeBaru()
{
    IsiMitra::modeBaru();
    // Still in edit mode when its unsaved changes were kept.
    tampilkanVoucherBox(modeEditAktif() && sesi_.kasir);
}

// Shows an existing customer. When tampilkanEdit declines, nothing here may be touched: the boxes
// and dimuatPelanggan_ must go on describing the same customer.
void Isipelanggan::modeEdit(const pelanggan::Pelanggan& p)
{
    if (!tampilkanEdit(p))
        return;
    // The customer as loaded, which tulisUbah later passes along with the edited one.
    dimuatPelanggan_ = p;
    kodes->setText(p.kodeSales);
    namas->setText(p.namaSales);
    txtNPWP->setText(p.npwp);
    txtbarcode->setText(p.barcode);
    txtvoucher->setText(angka::standar(p.voucher));
    tampilkanVoucherBox(sesi_.kasir);
    // Recorded once this class's own boxes are filled too; otherwise their loaded values would
    // look like unsaved typing.
    tercatat_.catat();
}

pelanggan::Pelanggan Isipelanggan::pelangganDiLayar() const
{
    pelanggan::Pelanggan p;
    // Assigns only the common part of the record through its base type; the customer's own fields
    // follow one by one. The voucher is left at its default because this window does not store it.
    static_cast<mitra::Mitra&>(p) = dariLayar();
    p.kodeSales = kodes->text();
    p.namaSales = namas->text();
    p.npwp = txtNPWP->text();
    p.barcode = txtbarcode->text();
    return p;
}

void Isipelanggan::tampilkanVoucher(double saldo)
{
    // The top-up is stored by its own window: the balance shown is no change of this one's.
    const bool bersih = !tercatat_.berubah();
    // Whether the form was unchanged had to be settled before this line, as the new text itself
    // counts as a change. A form without edits stays unchanged after a top-up, while one with a
    // typed name keeps its unsaved state.
    txtvoucher->setText(angka::standar(saldo));
    if (bersih)
        tercatat_.catat();
}

// A customer needs a salesman: without one the user gets a message, and false reports that saving
// may not go ahead.
bool Isipelanggan::bolehSimpan()
{
    if (pelanggan::adaSalesman(pelangganDiLayar()))
        return true;
    ui::pesan(this, pelanggan::pesanTanpaSalesman());
    return false;
}

void Isipelanggan::tulisBaru(Simpanan& s) { pelanggan::tambah(s, pelangganDiLayar()); }

// Passes the loaded state beside the one on screen, so both are at hand when the change is
// written.
void Isipelanggan::tulisUbah(Simpanan& s) { pelanggan::ubah(s, pelangganDiLayar(), dimuatPelanggan_); }

void Isipelanggan::pilihSalesman()
{
    // The picker calls back later, when this window may already be gone. The QPointer then turns
    // null and the choice is dropped, where a plain this would point to a destroyed object.
    QPointer<Isipelanggan> diri(this);
    Dsales::buka(this, Dsales::Pilih::Pelanggan, [diri](const Dsales::Terpilih& t) {
        if (!diri)
            return;
        diri->kodes->setText(t.kodes);
        diri->namas->setText(t.namas);
        // On to the box after the salesman, as Enter goes: Enter on "..." would pick again.
        diri->txtNPWP->setFocus();
    }, sesi_.userId, db_);
}

// Opens the top-up window by its name and gives it the code, the name and the balance on display,
// the latter as a number and not as formatted text.
void Isipelanggan::tambahVoucher()
{
    // The top-up is booked under the user logged in here.
    kendali::bukaDenganNama(QStringLiteral("tambahvoucher"), &sesi_, this,
                            {{QStringLiteral("kode"), txtkode->text().trimmed()},
                             {QStringLiteral("nama"), txtnama->text()},
                             {QStringLiteral("voucher"), angka::baca(txtvoucher->text())}});
}

// Enter on "..." presses the button. Returning true ends the event here, so the base does not
// handle the same key press again; all other events go on to it.
bool Isipelanggan::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == Command2 && kendali::tombolEnter(event)) {
        Command2->click();
        return true;
    }
    return IsiMitra::eventFilter(objek, event);
}

}  // namespace selvantar
