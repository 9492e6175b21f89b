/*
 * Lets the user pick one bank and hands it to whoever opened the picker. buka stores the caller's
 * receiver; moving to a row puts that bank in pilihan_, and a Pilih button, a double-click or
 * Enter in the list ends in serahkan, which closes the picker and calls the receiver. A search
 * replaces the rows but leaves pilihan_ alone. BankDokumen is one such caller: its receiver keeps
 * the bank and shows its name in a document's frame.
 */
#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/Isibank.h"
#include "cashbank/windows/grid_bank.h"

#include <utility>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"
#include "ui/simpan_ui.h"

namespace selvantar {

Dbank* Dbank::aktif() { return ui::pemilihTerbuka<Dbank>().data(); }

Dbank* Dbank::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const QSqlDatabase& db)
{
    auto* p = new Dbank(db, pemanggil);
    // The earlier picker loses its receiver here, so it can no longer deliver a bank to a caller
    // that has been superseded.
    ui::jadikanPemilihTunggal(p, [](Dbank& lama) { lama.penerima_ = nullptr; });
    p->penerima_ = std::move(penerima);
    // The constructor leaves all the Pilih buttons hidden; the one shown here is also the one
    // pilihDariDaftar later finds and clicks.
    p->tombolPilih(jenis)->show();
    kendali::tampilkanJendela(p);
    p->Text7->setFocus();
    return p;
}

Dbank::Dbank(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("Dbank"));
    setWindowTitle(QStringLiteral("Pilih Bank"));

    auto* label = ui::label(QStringLiteral("Pencarian Bank :"), this);
    Text7 = ui::kotak(QStringLiteral("Text7"), this);
    ListView1 = gridbank::buat(this, {QStringLiteral("Kode Bank"), QStringLiteral("Nama Bank"),
                                      QStringLiteral("No. Rekening"), QStringLiteral("No. Perkiraan")});
    ListView1->setToolTip(QStringLiteral(" Pilih salah satu nama Bank berikut, kemudian tekan Enter atau tekan tombol "
                                         "pilih disebelah bawah "));

    // Hidden boxes named Text1 to Text6 by position; pindahKe writes the chosen bank's fields to
    // the first five.
    QLineEdit** tersembunyi[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < int(std::size(tersembunyi)); ++i) {
        *tersembunyi[i] = ui::kotak(QStringLiteral("Text%1").arg(i + 1), this, true);
        (*tersembunyi[i])->hide();
    }

    auto* tombolBawah = new QHBoxLayout;
    tombolBawah->addStretch(1);
    QPushButton** pilih[] = {&cmdpilih, &Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7};
    // Index 0 is cmdpilih and index i is Command i. The index is compared with Pilih::CairGiro, so
    // the order of this array has to agree with the numbering of Pilih.
    for (int i = 0; i < int(std::size(pilih)); ++i) {
        const QString nama = i == 0 ? QStringLiteral("cmdpilih") : QStringLiteral("Command%1").arg(i);
        QPushButton* t = ui::tombol(nama, QStringLiteral("Pilih"), this);
        t->hide();
        if (i <= int(Pilih::CairGiro))
            t->setToolTip(QStringLiteral(" Tombol untuk memilih nama Bank "));
        connect(t, &QPushButton::clicked, this, &Dbank::serahkan);
        tombolBawah->addWidget(t);
        tombol_.append(t);
        *pilih[i] = t;
    }
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Isi baru"), this);
    cmdbaru->hide();
    tombolBawah->insertWidget(0, cmdbaru);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    tombolBawah->addWidget(cmdkeluar);

    auto* barisCari = new QHBoxLayout;
    barisCari->addWidget(label);
    barisCari->addWidget(Text7, 1);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(barisCari);
    tata->addWidget(ListView1, 1);
    tata->addLayout(tombolBawah);
    resize(560, 360);
    // The search box comes first when the picker is tabbed through.
    setTabOrder(Text7, ListView1);

    ui::batasiIsian(this);
    Text7->installEventFilter(this);
    ListView1->installEventFilter(this);
    // The row is -1 when no cell is current, and pindahKe indexes daftar_ without a check, so that
    // case stops here.
    connect(ListView1, &QTableWidget::currentCellChanged, this, [this](int baris) {
        if (baris >= 0)
            pindahKe(baris);
    });
    connect(ListView1, &QTableWidget::cellDoubleClicked, this, &Dbank::pilihDariDaftar);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdbaru, &QPushButton::clicked, this, &Dbank::isiBaru);

    isi_data();
}

// An empty userId hides the button, and isiBaru tests the same value again before it opens an
// entry.
void Dbank::bolehIsiBaru(const QString& userId)
{
    userIdBaru_ = userId;
    cmdbaru->setVisible(!userId.isEmpty());
}

void Dbank::isiBaru()
{
    if (userIdBaru_.isEmpty())
        return;
    // Codes are case-folded, so "kas" and "KAS" count as the same bank. The save handler takes its
    // own copy of the set, since isi_data replaces daftar_ before the comparison is made.
    QSet<QString> lama;
    for (const bank::Bank& b : daftar_)
        lama.insert(b.kode.toCaseFolded());
    auto* isian = new Isibank(db_, userIdBaru_, this);
    isian->setWindowFlag(Qt::Dialog);
    isian->setAttribute(Qt::WA_DeleteOnClose);
    isian->modeBaru();
    // The bank saved is the one this picker was opened for: it stands chosen in the list, and
    // the entry closes.
    connect(isian, &Isibank::disimpan, this, [this, isian, lama] {
        Text7->clear();
        isi_data();
        for (int r = 0; r < daftar_.size(); ++r)
            if (!lama.contains(daftar_[r].kode.toCaseFolded())) {
                ListView1->selectRow(r);
                // Called directly too, because selectRow raises no signal when the row is already
                // current.
                pindahKe(r);
                break;
            }
        isian->close();
        ListView1->setFocus();
    });
    kendali::tampilkanJendela(isian);
    isian->kode->setFocus();
}

// A failed read keeps the old rows and choice. Otherwise pilihan_ is emptied and then set again
// through the signal that selectRow(0) raises; with no banks it stays empty and serahkan does
// nothing.
void Dbank::isi_data()
{
    QVector<bank::Bank> semua;
    if (!ui::jalankanAtauLapor(this, [&] { semua = bank::daftar(db_); }))
        return;
    tampilkanDaftar(semua);
    pilihan_ = {};
    // The first bank is the choice until another row is moved to.
    if (!daftar_.isEmpty())
        ListView1->selectRow(0);
}

void Dbank::tampilkanDaftar(const QVector<bank::Bank>& daftar)
{
    // Refilling the list is not a choice: the bank chosen stays until a row is moved to.
    const QSignalBlocker tahan(ListView1);
    daftar_ = daftar;
    gridbank::isi(ListView1, daftar_,
                  [](const bank::Bank& b) { return QStringList{b.kode, b.nama, b.noRek, b.perkiraan}; });
    // With no current cell, a later move to row 0 counts as a change and reaches pindahKe; were
    // row 0 still current, selecting it would go unnoticed.
    ListView1->setCurrentCell(-1, -1);
}

// The row must be a valid index into daftar_, which holds the banks in grid order.
void Dbank::pindahKe(int baris)
{
    pilihan_ = bank::dataPilihan(daftar_[baris]);
    Text1->setText(pilihan_.kode);
    Text2->setText(pilihan_.nama);
    Text3->setText(pilihan_.noRek);
    Text4->setText(pilihan_.perkiraan);
    Text5->setText(pilihan_.deskripsi);
}

// When the search gives no result object the rows stay as they are; the search box is emptied
// either way.
void Dbank::cari()
{
    const QString teks = Text7->text();
    if (auto hasil = kendali::cari(Text7, [&] { return bank::cari(db_, teks); }))
        tampilkanDaftar(*hasil);
    Text7->clear();
}

// isHidden tells whether a button itself was hidden, whatever the state of the window around it.
// Going through click() keeps one route to serahkan.
void Dbank::pilihDariDaftar()
{
    // Whichever opener's button is shown, the giro dialogs' included.
    for (QPushButton* t : tombol_)
        if (!t->isHidden()) {
            t->click();
            return;
        }
}

void Dbank::serahkan()
{
    // No bank in the table: there is nothing to hand over.
    if (pilihan_.kosong() || !penerima_)
        return;
    // The receiver is taken out before closing, so a second click finds it null and one opening
    // delivers at most one bank. Receiver and bank are locals, so the call after close() reads
    // nothing from the picker.
    const Penerima terima = std::exchange(penerima_, nullptr);
    const bank::Databank b = pilihan_;
    close();
    terima(b);
}

bool Dbank::eventFilter(QObject* objek, QEvent* event)
{
    if (kendali::tombolEnter(event)) {
        if (objek == Text7) {
            // Enter searches for what was typed; in an empty search box it takes the highlighted
            // bank.
            if (Text7->text().trimmed().isEmpty())
                pilihDariDaftar();
            else
                cari();
            return true;
        }
        if (objek == ListView1) {
            pilihDariDaftar();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

// The widgets belong to their Qt parents; the returned struct just points at them. The frame
// starts hidden and BankDokumen::setel shows it once a bank is set.
FrameBank buatFrameBank(QWidget* induk, const QString& namaTombol)
{
    FrameBank f;
    f.Frame12 = new QGroupBox(induk);
    f.Frame12->setObjectName(QStringLiteral("Frame12"));
    f.Text6 = ui::kotak(QStringLiteral("Text6"), f.Frame12, true);
    f.tombol = ui::tombol(namaTombol, QStringLiteral("q"), f.Frame12);
    auto* tata = new QHBoxLayout(f.Frame12);
    tata->addWidget(ui::label(QStringLiteral("Nama Bank"), f.Frame12));
    tata->addWidget(f.Text6, 1);
    tata->addWidget(f.tombol);
    f.Frame12->hide();
    return f;
}

BankDokumen::BankDokumen(QWidget* Frame12, QLineEdit* Text6, QWidget* frameLain)
    : Frame12_(Frame12), Text6_(Text6), frameLain_(frameLain)
{
}

// The receiver captures this object, so it has to outlive the open picker. An empty userId opens
// the picker without the button for a new bank.
Dbank* BankDokumen::pilih(QWidget* pemanggil, Dbank::Pilih jenis, const QSqlDatabase& db, const QString& userId)
{
    Dbank* p = Dbank::buka(pemanggil, jenis, [this](const bank::Databank& b) { setel(b); }, db);
    p->bolehIsiBaru(userId);
    return p;
}

// Shows the bank frame in place of the other one; frameLain_ may be null when the form has nothing
// to swap out.
void BankDokumen::setel(const bank::Databank& b)
{
    data_ = b;
    Frame12_->show();
    if (frameLain_)
        frameLain_->hide();
    Text6_->setText(b.nama);
}

}  // namespace selvantar
