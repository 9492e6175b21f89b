/*
 * Loads ledger accounts into a list and hands the picked one either to a stock count's callback or
 * to a new PenyesuaianB window for a re-stock. Both opening functions get a fresh chooser from
 * baru, store the receiver, set the mode and fill the list before showing it. The held account
 * lives in the hidden Text1 and Text2: pindahKe writes them as the current row changes, and both
 * pick handlers read them. The mode has no field of its own and is read back from the caption that
 * shows.
 */
#include "stock/windows/Ppenyesuaian.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "masterdata/barang.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "stock/windows/Penyesuaian2.h"
#include "stock/windows/PenyesuaianB.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pemilih.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

QString angkaKuantitas(double nilai) { return angka::kuantitas(nilai); }

// Focus goes to the list last, so the arrow keys move through the accounts as soon as the window
// is active.
void tampilkanPemilih(Ppenyesuaian* p)
{
    p->show();
    p->raise();
    p->activateWindow();
    p->ListView1->setFocus();
}

}  // namespace

Ppenyesuaian* Ppenyesuaian::aktif() { return ui::pemilihTerbuka<Ppenyesuaian>().data(); }

// The one open chooser; the earlier opening loses its receivers before it closes.
Ppenyesuaian* Ppenyesuaian::baru(QWidget* pemanggil, const QSqlDatabase& db)
{
    // The caller becomes the Qt parent, so the chooser is destroyed together with it.
    auto* p = new Ppenyesuaian(db, pemanggil);
    ui::jadikanPemilihTunggal(p, [](Ppenyesuaian& lama) {
        // With terpilih_ empty pilihOpname only closes, and with daftar_ null pilihReStock returns
        // at once, so a late click in the earlier chooser reaches nobody.
        lama.terpilih_ = nullptr;
        lama.daftar_ = nullptr;
    });
    return p;
}

Ppenyesuaian* Ppenyesuaian::bukaOpname(QWidget* pemanggil, Mode mode, Terpilih terpilih, const QSqlDatabase& db)
{
    Ppenyesuaian* p = baru(pemanggil, db);
    p->terpilih_ = std::move(terpilih);
    p->setMode(mode);
    // setMode only switches the captions. The constructor leaves the re-stock button visible, so
    // it is swapped here for the button of the gain or loss role.
    p->cmdpilih->hide();
    (mode == Mode::Keuntungan ? p->cmdpilih2 : p->cmdpilih3)->show();
    if (mode == Mode::Keuntungan)
        p->isi_data2();
    else
        p->isi_data();
    tampilkanPemilih(p);
    return p;
}

Ppenyesuaian* Ppenyesuaian::bukaReStock(Penyesuaian2* pemanggil, const BarangReStock& barang, const Sesi& sesi,
                                        const QSqlDatabase& db)
{
    Ppenyesuaian* p = baru(pemanggil, db);
    p->daftar_ = pemanggil;
    p->barang_ = barang;
    p->sesi_ = sesi;
    // The sign picks the list: a difference of 3 offers the gain accounts, -2 the loss accounts. A
    // 0 would fall into the loss branch, which is why BarangReStock rules it out.
    if (barang.selisih > 0) {
        p->setMode(Mode::Keuntungan);
        p->isi_data2();
    } else {
        p->setMode(Mode::Kerugian);
        p->isi_data();
    }
    // The stock total travels twice: as formatted text through Text3 into the posting window's own
    // Text1, and as the unrounded number in barang_ for setBaris.
    p->Text3->setText(angkaKuantitas(barang.stokTotal));
    p->Check1->setChecked(barang.lokasi == restock::Lokasi::Gudang);
    tampilkanPemilih(p);
    return p;
}

Ppenyesuaian::Ppenyesuaian(const QSqlDatabase& db, QWidget* induk)
    : QWidget(induk),
      db_(db),
      model_(new ModelDaftar({{QStringLiteral("No. Perkiraan"), 1400},
                              {QStringLiteral("Nama Perkiraan"), 3600},
                              {QStringLiteral("Group"), 1600}},
                             this))
{
    setObjectName(QStringLiteral("Ppenyesuaian"));
    setWindowTitle(QStringLiteral("Pilih Perkiraan"));

    Label2 = ui::label(QStringLiteral("   Pilih Perkiraan Yang Akan Digunakan Untuk               Memasukkan Jumlah "
                                      "Keuntungan                   "),
                       this, QStringLiteral("Label2"));
    Label1 = ui::label(QStringLiteral("   Pilih Perkiraan Yang Akan Digunakan Untuk                 Memasukkan Jumlah "
                                      "Kerugian                   "),
                       this, QStringLiteral("Label1"));
    for (QLabel* l : {Label1, Label2})
        l->setWordWrap(true);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    kendali::aturGrid(ListView1);
    model_->pasang(ListView1);
    Text1 = ui::kotak(QStringLiteral("Text1"), this);
    Text2 = ui::kotak(QStringLiteral("Text2"), this);
    Text3 = ui::kotak(QStringLiteral("Text3"), this);
    Check1 = new QCheckBox(QStringLiteral("Gudang"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Check1})
        w->hide();
    cmdpilih = ui::tombol(QStringLiteral("cmdpilih"), QStringLiteral("Pilih"), this);
    cmdpilih2 = ui::tombol(QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"), this);
    cmdpilih3 = ui::tombol(QStringLiteral("cmdpilih3"), QStringLiteral("Pilih"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    cmdpilih2->hide();
    cmdpilih3->hide();
    // Gives mode() a defined answer from the start. With neither caption hidden it would report
    // Kerugian, because it looks at Label1 alone.
    setMode(Mode::Keuntungan);

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    for (QPushButton* b : {cmdpilih, cmdpilih2, cmdpilih3, cmdkeluar})
        tombol->addWidget(b);
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label2);
    tata->addWidget(Label1);
    tata->addWidget(ListView1, 1);
    tata->addLayout(tombol);
    resize(560, 420);

    // A view gets a new selection model when a model is set on it, so this connection has to come
    // after model_->pasang. An invalid index, meaning no current row, leaves the held account
    // alone.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& kini) {
                if (kini.isValid())
                    pindahKe(kini.row());
            });
    connect(cmdpilih, &QPushButton::clicked, this, &Ppenyesuaian::pilihReStock);
    connect(cmdpilih2, &QPushButton::clicked, this, &Ppenyesuaian::pilihOpname);
    connect(cmdpilih3, &QPushButton::clicked, this, &Ppenyesuaian::pilihOpname);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    ui::batasiIsian(this);
}

// The two captions are the mode: exactly one of them shows.
void Ppenyesuaian::setMode(Mode mode)
{
    Label2->setVisible(mode == Mode::Keuntungan);
    Label1->setVisible(mode == Mode::Kerugian);
}

// isVisibleTo tells whether the caption would show if this window did, so the answer also holds
// while the chooser is hidden. isVisible would be false then, and a loss would read as a gain.
Ppenyesuaian::Mode Ppenyesuaian::mode() const { return Label1->isVisibleTo(this) ? Mode::Kerugian : Mode::Keuntungan; }

void Ppenyesuaian::isi_data() { isiDaftar(ledger::SaringAkun::BiayaHpp); }

void Ppenyesuaian::isi_data2() { isiDaftar(ledger::SaringAkun::PendapatanHpp); }

// Read afresh at every opening; an empty list leaves the held account as it was.
void Ppenyesuaian::isiDaftar(ledger::SaringAkun saring)
{
    // Read into a local first: when the query fails, akun_ and the rows in the model both stay as
    // they were and still match.
    QVector<ledger::Akun> akun;
    if (!ui::jalankanAtauLapor(this, [&] { akun = ledger::daftarAkun(db_, saring); }))
        return;
    akun_ = std::move(akun);
    QVector<QStringList> baris;
    // The rows go in the order of akun_, because pindahKe uses the view's row number as an index
    // into it.
    for (const ledger::Akun& a : akun_)
        baris.append({a.perkiraan, a.deskripsi, a.grup});
    model_->setel(std::move(baris));
    if (!akun_.isEmpty())
        pindahKe(0);
}

void Ppenyesuaian::pindahKe(int baris)
{
    if (baris < 0 || baris >= akun_.size())
        return;
    Text1->setText(akun_[baris].perkiraan);
    Text2->setText(akun_[baris].deskripsi);
}

// Carries the number and the name only; the group and other fields of the account keep their
// defaults.
ledger::Akun Ppenyesuaian::pilihan() const
{
    ledger::Akun a;
    a.perkiraan = Text1->text();
    a.deskripsi = Text2->text();
    return a;
}

bool Ppenyesuaian::pilihNomor(const QString& perkiraan)
{
    // The first match wins. pindahKe is called directly because selectRow sends no row change when
    // that row is already current.
    for (int baris = 0; baris < akun_.size(); ++baris) {
        if (akun_[baris].perkiraan.compare(perkiraan, Qt::CaseInsensitive) == 0) {
            pindahKe(baris);
            ListView1->selectRow(baris);
            pilihOpname();
            return true;
        }
    }
    return false;
}

PenyesuaianB* Ppenyesuaian::posting() const { return posting_.data(); }

void Ppenyesuaian::pilihOpname()
{
    // The callback is taken out of the member before it runs, so a second pick, even one made from
    // inside the callback, finds nothing to call.
    Terpilih terpilih = std::exchange(terpilih_, nullptr);
    if (terpilih)
        terpilih(pilihan());
    close();
}

// Fills the posting window from the item handed over and the account held, then hides.
void Ppenyesuaian::pilihReStock()
{
    // daftar_ is a QPointer and turns null when the re-stock list is destroyed; there is then no
    // parent for the posting window.
    if (!daftar_)
        return;
    std::optional<barang::Barang> b;
    QString nomorJurnal, nomorRs;
    // Everything that can fail is read before a window is created. On an error the chooser stays
    // open with its account, and no half-filled posting window appears.
    const bool terbaca = ui::jalankanAtauLapor(this, [&] {
        b = barang::baca(db_, barang_.kode);
        if (!b)
            throw GalatData(QStringLiteral("Barang dengan kode : %1 tidak ditemukan!").arg(barang_.kode.toUpper()));
        // Only read here: the posting raises the counters.
        nomorJurnal = nomor::berikut(db_, QStringLiteral("GL"), sesi_.userId, jam::hariIni());
        nomorRs = nomor::berikut(db_, QStringLiteral("RS"), sesi_.userId, jam::hariIni());
    });
    if (!terbaca)
        return;

    // The earlier posting window is closed while posting_ still points to it; the assignment below
    // would lose track of it.
    if (posting_)
        posting_->close();
    auto* w = new PenyesuaianB(db_, sesi_, daftar_);
    posting_ = w;
    // Qt::Dialog makes the widget a window of its own although daftar_ is its parent. It is set
    // before show() because changing the flags of a visible widget hides it.
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();

    const bool untung = mode() == Mode::Keuntungan;
    (untung ? w->untung : w->rugi)->setChecked(true);
    // The quantity is handed over as a positive number and the radio button carries the direction:
    // a difference of -2 gives rugi with 2, a difference of 3 gives untung with 3. The cost beside
    // it comes from the item just read, not from the list.
    const double jumlah = untung ? barang_.selisih : -barang_.selisih;
    w->setBaris(barang_.kode, barang_.nama, barang_.satuan, jumlah, b->hpp, barang_.stokTotal);
    w->txtkode->setText(Text1->text());
    w->txtnama->setText(Text2->text());
    w->txtket->setText(QStringLiteral("Re-Stock: ") + barang_.kode);
    w->Text1->setText(Text3->text());
    w->cmdsimpan->setEnabled(true);
    w->txtnomor->setText(nomorJurnal);
    w->txtnomorrs->setText(nomorRs);
    w->Check1->setChecked(Check1->isChecked());
    // Hiding keeps this object and its posting_ pointer, through which posting() still finds the
    // window.
    hide();
}

}  // namespace selvantar
