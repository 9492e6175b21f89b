/*
 * Builds the small top-up form and carries one amount from its text field to the customer's
 * voucher balance. The constructor fills the fields from the caller's map and wires the buttons;
 * tambah() then reads the amount, checks it against the database, asks for confirmation, saves,
 * and hands the resulting balance to the entry window. Each refusal or failure on that path
 * returns early and leaves the form open with the typed amount, and the form closes itself after a
 * completed save.
 */
#include "cashbank/windows/tambahvoucher.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cashbank/voucher.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "masterdata/windows/Isipelanggan.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

tambahvoucher::tambahvoucher(const QSqlDatabase& db, const QString& userId, const QVariantMap& nilai, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), userId_(userId), pemanggil_(qobject_cast<Isipelanggan*>(induk))
{
    setObjectName(QStringLiteral("tambahvoucher"));
    setWindowTitle(QStringLiteral("Tambah Voucher"));
    Text1 = ui::kotak(QStringLiteral("Text1"), this, true);
    Text2 = ui::kotak(QStringLiteral("Text2"), this, true);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    Text4 = ui::kotak(QStringLiteral("Text4"), this);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    Text5 = ui::kotakTanggal(QStringLiteral("Text5"), DTPicker1, this);
    // Both date fields are hidden, so the date tambah() reads is the one set here, even if the
    // window stays open past midnight.
    DTPicker1->setDate(jam::hariIni());
    DTPicker1->hide();
    Text5->hide();
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Tambah"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    Text1->setText(nilai.value(QStringLiteral("kode")).toString());
    Text2->setText(nilai.value(QStringLiteral("nama")).toString());
    Text3->setText(angka::standar(nilai.value(QStringLiteral("voucher")).toDouble()));
    Text4->setText(angka::standar(0));

    auto* g = new QGridLayout(this);
    g->addWidget(kendali::judul(QStringLiteral("Tambah Voucher"), this), 0, 0, 1, 3);
    g->addWidget(ui::label(QStringLiteral("Kode"), this), 1, 0);
    g->addWidget(Text1, 1, 1, 1, 2);
    g->addWidget(ui::label(QStringLiteral("Nama"), this), 2, 0);
    g->addWidget(Text2, 2, 1, 1, 2);
    g->addWidget(ui::label(QStringLiteral("Voucher"), this), 3, 0);
    g->addWidget(Text3, 3, 1, 1, 2);
    g->addWidget(ui::label(QStringLiteral("Rp."), this), 4, 0);
    g->addWidget(Text4, 4, 1, 1, 2);
    g->addWidget(Command1, 5, 1);
    g->addWidget(Command2, 5, 2);

    // Whole rupiahs, signed: no decimal point.
    ui::pasangSaringAngka(Text4, ui::SaringAngka::Minus, ui::BentukAngka::Standar);
    ui::pasangPilihSemua(Text4);
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this);
    connect(Command1, &QPushButton::clicked, this, &tambahvoucher::tambah);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    Text4->setFocus();
}

void tambahvoucher::tambah()
{
    bool terbaca = false;
    // An empty field reads as 0 with terbaca true, so it passes this test and is left to
    // periksaTambah; text such as "abc" stops here.
    const double jumlah = angka::baca(Text4->text(), &terbaca);
    if (!terbaca) {
        ui::pesan(this, ui::pesanAngkaTidakTerbaca());
        Text4->setFocus();
        return;
    }
    const QString judul = ui::judulBawaan();
    const voucher::TambahVoucher t{Text1->text(), Text2->text(), jumlah, DTPicker1->date()};
    // An amount the save would refuse is said before the question; a colleague's restore met
    // here is waited for as the save waits for it.
    try {
        if (!ui::simpanMelewatiPemulihan(this, [&] { voucher::periksaTambah(db_, t); }))
            return;
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), judul);
        Text4->setFocus();
        return;
    }
    if (!ui::konfirmasi(this, QStringLiteral("Apakah Anda akan menambahkan nilai ini kedalam Voucher pelanggan ini?"),
                        QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
        return;
    voucher::HasilTambah h;
    try {
        // The Simpanan lives inside the lambda, so a repeated run would start with a fresh one,
        // and h holds the result of the latest run.
        const bool selesai = ui::simpanMelewatiPemulihan(this, [&] {
            Simpanan s(db_, userId_);
            h = voucher::tambah(s, t);
            s.selesai();
        });
        if (!selesai)
            return;
    } catch (const KunciTerpakai& k) {
        ui::pesan(this, k.pesan(), QStringLiteral("Pesan"), ui::Ikon::Peringatan);
        return;
    } catch (const GalatData& g) {
        // The refusals of the amount, or the links (pesanGagal).
        ui::pesan(this, g.pesan(), judul);
        // This handler and the one above must precede the Galat one, which drops the error's own
        // text for the fixed message of pesanGagal().
        return;
    } catch (const Galat&) {
        ui::pesan(this, voucher::pesanGagal(), judul);
        return;
    }
    // The pointer is null when the parent is not an Isipelanggan. The balance passed on is the one
    // voucher::tambah returned, not Text3 plus the amount, because Text3 still shows the figure
    // from the opening of the form.
    if (pemanggil_)
        pemanggil_->tampilkanVoucher(h.saldo);
    ui::pesan(this, QStringLiteral(" Voucher berhasil di tambahkan"), judul);
    close();
}

}  // namespace selvantar
