/*
 * Edits one bank row in nine boxes, either as a new bank or as a change to an existing one.
 * modeBaru and modeEdit choose between the two by showing one save button and hiding the other,
 * and that visibility is the only record of the mode. Both saves go through the account check
 * before they write, and a new bank has its code checked as well. tercatat_ holds the contents
 * last known as settled, so it must be renewed after each load, clearing or save, or the question
 * about unsaved input would come up for data already stored.
 */
#include "cashbank/windows/Isibank.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/simpan.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Isibank::Isibank(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId)
{
    setObjectName(QStringLiteral("Isibank"));
    setWindowTitle(QStringLiteral("Isi Data Bank"));

    // The two arrays run in parallel: the box at each position gets the object name at the same
    // position.
    QLineEdit** semua[] = {&kode, &nama, &perkiraan, &deskripsi, &penabung, &no_rek, &alamat, &telepon, &fax};
    const char* nama_[] = {"kode", "nama", "perkiraan", "deskripsi", "penabung", "no_rek", "alamat", "telepon", "fax"};
    for (int i = 0; i < int(std::size(semua)); ++i)
        *semua[i] = ui::kotak(QString::fromLatin1(nama_[i]), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("q"), this);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdupdate = ui::tombol(QStringLiteral("cmdupdate"), QStringLiteral("Update"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    // The account's name labels the bank's book: it is shown from the chart, never typed.
    deskripsi->setReadOnly(true);
    // Without a focus policy the box is skipped by Tab and by clicks as well.
    deskripsi->setFocusPolicy(Qt::NoFocus);

    auto* isian = new QGridLayout;
    kendali::BarisIsian baris{isian, this};
    baris.tambah(QStringLiteral("Kode Bank"), kode);
    baris.tambah(QStringLiteral("Nama Bank"), nama);
    baris.tambah(QStringLiteral("Nomor Perkiraan"), perkiraan, Command1, deskripsi);
    baris.tambah(QStringLiteral("Nama Penabung"), penabung);
    baris.tambah(QStringLiteral("Nomor Rekening"), no_rek);
    auto* bingkai = new QGroupBox(QStringLiteral("Data Alamat Bank"), this);
    auto* alamatIsian = new QGridLayout(bingkai);
    kendali::BarisIsian barisAlamat{alamatIsian, bingkai};
    barisAlamat.tambah(QStringLiteral("Alamat"), alamat);
    barisAlamat.tambah(QStringLiteral("Telepon"), telepon);
    barisAlamat.tambah(QStringLiteral("Fax"), fax);

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    tombolBawah->addWidget(cmdsimpan);
    tombolBawah->addWidget(cmdupdate);
    tombolBawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian);
    tata->addWidget(bingkai);
    tata->addLayout(tombolBawah);
    resize(520, 360);

    ui::pasangEnterSebagaiTab(this, {Command1, cmdsimpan, cmdupdate, cmdkeluar});
    ui::batasiIsian(this, {{kode, bank::panjangKode},
                           {nama, bank::panjangNama},
                           {penabung, bank::panjangNama},
                           {no_rek, bank::panjangNoRek},
                           {alamat, bank::panjangAlamat},
                           {telepon, bank::panjangNoRek},
                           {fax, bank::panjangNoRek}});
    kendali::pasangEnterMengklik(Command1);
    kode->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Isibank::pilihAkun);
    // Typing, a pick from the chart and a loaded row all change this text, so the account name
    // follows by this one connection.
    connect(perkiraan, &QLineEdit::textChanged, this, &Isibank::tampilkanNamaAkun);
    connect(cmdsimpan, &QPushButton::clicked, this, &Isibank::simpan);
    connect(cmdupdate, &QPushButton::clicked, this, &Isibank::update);
    connect(cmdkeluar, &QPushButton::clicked, this, [this] {
        emit keluar();
        close();
    });
    modeBaru();
}

// This order is shared with the array of values in modeEdit, which fills the boxes by position.
QList<QLineEdit*> Isibank::kotak() const
{
    return {kode, nama, perkiraan, deskripsi, penabung, no_rek, alamat, telepon, fax};
}

bool Isibank::modeBaru()
{
    // The question comes before anything is touched, so a refusal leaves the boxes and the mode as
    // they were.
    if (!ui::bolehBuangIsian(this))
        return false;
    for (QLineEdit* k : kotak())
        k->clear();
    kode->setReadOnly(false);
    cmdsimpan->show();
    cmdupdate->hide();
    kode->setFocus();
    tercatat_.catat();
    return true;
}

bool Isibank::modeEdit(const bank::Bank& b)
{
    if (!ui::bolehBuangIsian(this))
        return false;
    // The row as loaded is kept for update, which hands it to bank::ubah beside the new values.
    dibaca_ = b;
    const QString isi[] = {b.kode, b.nama, b.perkiraan, b.deskripsi, b.penabung, b.noRek, b.alamat, b.telepon, b.fax};
    const QList<QLineEdit*> k = kotak();
    // Setting perkiraan (index 2) looks up the account name, but deskripsi (index 3) is written
    // next with the stored text and covers it. The lookup is therefore run again after the loop.
    for (int i = 0; i < k.size(); ++i)
        k[i]->setText(isi[i]);
    // An older row may carry a typed description: the box shows the account's name the save stores.
    tampilkanNamaAkun();
    kode->setReadOnly(true);
    cmdsimpan->hide();
    cmdupdate->show();
    nama->setFocus();
    tercatat_.catat();
    return true;
}

// Only the code is trimmed, so " B01 " becomes "B01" while the name and the rest go out as typed.
// The values are placed by position and must follow the field order of bank::Bank.
bank::Bank Isibank::isian() const
{
    return {kode->text().trimmed(), nama->text(),    perkiraan->text(), deskripsi->text(), penabung->text(),
            no_rek->text(),         alamat->text(), telepon->text(),   fax->text()};
}

void Isibank::tampilkanNamaAkun()
{
    // This local hides the box of the same name. It stays empty when the lookup fails, so the box
    // never keeps the name of a previous account.
    QString nama;
    ui::jalankanAtauLapor(this, [&] { nama = bank::namaAkun(db_, perkiraan->text()); });
    deskripsi->setText(nama);
}

void Isibank::pilihAkun()
{
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::KecualiLaba,
        [this](const ledger::Akun& a) {
            // Only the number is taken from the pick; the name arrives through the textChanged
            // connection.
            perkiraan->setText(a.perkiraan);
            penabung->setFocus();
        },
        db_);
}

// True means the code was found in use. A check that could not run counts as not refused, and the
// caller goes on.
bool Isibank::tolakKodeDipakai()
{
    bool dipakai = false;
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = bank::kodeDipakai(db_, kode->text()); }) || !dipakai)
        return false;
    kendali::tolakKode(kode);
    return true;
}

// The result is the reverse of the check's: any failure while checking the account counts as a
// refusal, which stops the save.
bool Isibank::tolakTanpaAkun(const bank::Bank& b)
{
    if (ui::jalankanAtauLapor(this, [&] { bank::periksaAkun(db_, b); }))
        return false;
    perkiraan->setFocus();
    return true;
}

void Isibank::simpan()
{
    if (tolakKodeDipakai())
        return;
    // The boxes are read once, so the row that is checked is the row that is saved.
    const bank::Bank b = isian();
    if (tolakTanpaAkun(b))
        return;
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { bank::tambah(s, b); }, ui::teksSudahDisimpan(),
                            bank::pesanSimpanGagal()))
        return;
    // Ready for the next bank.
    tercatat_.catat();
    // This would ask about unsaved input if the saved contents had not been recorded just before.
    modeBaru();
    emit disimpan();
}

void Isibank::update()
{
    const bank::Bank b = isian();
    if (tolakTanpaAkun(b))
        return;
    // After a failed save the window stays open with the typed values, and dibaca_ is unchanged
    // for another try.
    if (!ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { bank::ubah(s, b, dibaca_); }, ui::teksSudahDisimpan(),
                            bank::pesanUpdateGagal()))
        return;
    // Recorded before close(), so that closing finds nothing unsaved to ask about.
    tercatat_.catat();
    emit disimpan();
    close();
}

bool Isibank::eventFilter(QObject* objek, QEvent* event)
{
    // The check runs only while adding: in edit mode the locked code belongs to the bank itself
    // and would be found in use. The event is still passed on, so the box handles the loss of
    // focus normally.
    if (objek == kode && !cmdsimpan->isHidden() && kendali::meninggalkan(event))
        tolakKodeDipakai();
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
