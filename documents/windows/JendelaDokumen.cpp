/*
 * Builds the top bar and the common controls of a document window and carries the steps its pages
 * share. The constructor only creates the bar's widgets; the derived window then builds its page
 * frames and passes them to susun(), which lays them out and remembers their order, while mulai()
 * fills the combos and starts the clock. The page shown is not stored but read from the frames'
 * visibility. Line values are kept as exact numbers in GridBaris::nilai, and box texts reach them
 * through dariKotak(), so that a rounded display does not overwrite them.
 */
#include "documents/windows/JendelaDokumen.h"

#include <algorithm>
#include <ranges>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "cashbank/windows/Dbank.h"
#include "core/angka.h"
#include "core/jam.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

namespace selvantar {

namespace {

QString jamSekarang() { return jam::sekarang().time().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace

JendelaDokumen::JendelaDokumen(const QSqlDatabase& db, const Sesi& sesi, const QString& nama, const QString& judul,
                               const NamaGiro& giro, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(nama);
    setWindowTitle(judul);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    const FrameBank frameBank = buatFrameBank(this, QStringLiteral("Command3"));
    Frame12 = frameBank.Frame12;
    Text6 = frameBank.Text6;
    Command3 = frameBank.tombol;

    giro_.frame = new QGroupBox(this);
    giro_.frame->setObjectName(giro.frame);
    // The pairs hold the addresses of the `giro_` members, so each pass builds a box straight into
    // its member.
    for (auto [kotak, namaKotak] : {std::pair{&giro_.nilai, giro.nilai}, std::pair{&giro_.sisa, giro.sisa}}) {
        *kotak = ui::kotak(namaKotak, giro_.frame, true);
        if (giro.rataKanan)
            (*kotak)->setAlignment(Qt::AlignRight);
    }
    auto* tataGiro = new QHBoxLayout(giro_.frame);
    tataGiro->addWidget(ui::label(QStringLiteral("Nilai BG"), giro_.frame));
    tataGiro->addWidget(giro_.nilai);
    tataGiro->addWidget(ui::label(QStringLiteral("Sisa"), giro_.frame));
    tataGiro->addWidget(giro_.sisa);
    giro_.frame->hide();

    // Not started here: mulai() starts it once the clock label is connected.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    bank_ = std::make_unique<BankDokumen>(Frame12, Text6, giro_.frame);
    // belumDisimpan() is pure virtual here, so it may only run through this callback once the
    // derived window is constructed, not during this constructor.
    ui::tanyaSebelumTutup(this, [this] { return belumDisimpan(); });
}

bool JendelaDokumen::bolehMulaiBaru() { return ui::bolehBuangIsian(this); }

bool JendelaDokumen::bolehGantiHalaman()
{
    if (bolehMulaiBaru())
        return true;
    // `Combo1` already names the new choice, while the old page is still the visible one, so
    // halamanTampil() gives the index to go back to. This must run before the frames are switched.
    // Setting the index emits currentIndexChanged but not activated.
    Combo1->setCurrentIndex(halamanTampil());
    return false;
}

void JendelaDokumen::nolkan(std::initializer_list<QLineEdit*> kotak)
{
    for (QLineEdit* k : kotak)
        k->setText(angka::standar(0));
}

// Lists are recognised by a property holding their registry name. A list is found again only while
// it is a direct child of this window and a window of its own.
QWidget* JendelaDokumen::bukaDaftar(const QString& nama, const ui::KonteksJendela& k,
                                   const std::function<void(QWidget*)>& atur)
{
    static const char* const tanda = "selvantarDaftarDokumen";
    for (QWidget* lama : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (lama->isWindow() && lama->property(tanda).toString() == nama) {
            // A list closed with WA_DeleteOnClose lives on as a child until the event loop deletes
            // it; with its mark cleared, a further call does not take it for an open one.
            lama->setProperty(tanda, QVariant());
            lama->close();
        }
    QWidget* w = ui::buatJendela(nama, k);
    if (!w)
        return nullptr;
    w->setProperty(tanda, nama);
    if (atur)
        atur(w);
    // Without this flag a list created with a parent would be drawn inside it. It is set before
    // show() because changing window flags hides a widget.
    w->setWindowFlag(Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

JendelaDokumen::~JendelaDokumen()
{
    // A giro dialog still open for this window gives it nothing later.
    akhiriRantaiGiro(this);
}

void JendelaDokumen::susun(QLabel* jam, const QList<QGroupBox*>& frame)
{
    auto* atas = new QHBoxLayout;
    atas->addWidget(ui::label(QStringLiteral("Jenis Transaksi"), this));
    atas->addWidget(Combo1);
    atas->addWidget(ui::label(QStringLiteral("Cara Bayar"), this));
    atas->addWidget(Combo2);
    atas->addWidget(Frame12, 1);
    atas->addWidget(giro_.frame, 1);
    atas->addStretch();
    atas->addWidget(jam);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    // Hidden frames take no room in the layout, so the page shown gets the whole height below the
    // bar.
    for (QGroupBox* f : frame)
        tata->addWidget(f, 1);
    // A page's index here must equal its index in `Combo1`; bolehGantiHalaman() writes the one
    // into the other.
    halaman_ = frame;
}

int JendelaDokumen::halamanTampil() const
{
    // isVisibleTo() asks whether the page would show if this window did, so the answer also holds
    // before the window is first shown. The search starts at 1 because page 0 is the fallback:
    // with only page 2 visible, h = 1 fails and h = 2 is returned.
    for (int h = 1; h < halaman_.size(); ++h)
        if (halaman_[h]->isVisibleTo(this))
            return h;
    return 0;
}

// To be called once: a second call would append the combo entries again and connect the clock
// twice.
void JendelaDokumen::mulai(const QStringList& jenis, QLabel* jam)
{
    Combo1->addItems(jenis);
    Combo1->setCurrentIndex(0);
    Combo2->addItems({QStringLiteral("Kas"), QStringLiteral("Bank"), QStringLiteral("BG")});
    Combo2->setCurrentIndex(0);
    connect(Timer1, &QTimer::timeout, jam, [jam] { jam->setText(jamSekarang()); });
    // The first timeout comes a second after the start, so the label is filled at once.
    jam->setText(jamSekarang());
    Timer1->start();
}

void JendelaDokumen::ukuranAwal(const QList<QTableWidget*>& grid)
{
    // The larger of each dimension wins: a hint of 900 by 700 opens the window at 1000 by 700. The
    // hint comes from the layout, so susun() has to come first.
    resize(sizeHint().expandedTo(QSize(1000, 640)));
    // A grid column is never narrower than its title ("Harga Satuan"), so every heading reads whole.
    for (QTableWidget* g : grid)
        for (int k : std::views::iota(0, g->columnCount()))
            g->setColumnWidth(k, std::max(g->columnWidth(k), g->horizontalHeader()->sectionSizeHint(k)));
}

void JendelaDokumen::tutupBankGiro()
{
    Frame12->hide();
    giro_.frame->hide();
    akhiriRantaiGiro(this);
}

void JendelaDokumen::bukaGiroBayar(PemanggilGiro jenis, double jumlah, const QDate& tanggal,
                                   std::function<void(const giro::BayarGiro&)> ok)
{
    Frame12->hide();
    giro_.frame->show();
    // Amounts of an earlier giro must not stand there until the dialogs report new ones.
    giro_.nilai->clear();
    giro_.sisa->clear();
    // The callback can outlive this window, so it holds a QPointer, which turns null with the
    // window, instead of `this`.
    QPointer<JendelaDokumen> saya(this);
    bukaGiro(this, jenis, jumlah,
             {std::move(ok),
              [saya](double nilai, double sisa) {
                  if (!saya)
                      return;
                  saya->giro_.nilai->setText(angka::standar(nilai));
                  saya->giro_.sisa->setText(angka::standar(sisa));
              }},
             db_, tanggal, sesi_);
}

bool JendelaDokumen::cekBelumLolos(QPushButton* cek, const QString& pesan)
{
    // isHidden() tells whether the check itself was hidden, unlike isVisible(), which is also
    // false when only a parent is hidden. False lets the save go on.
    if (cek->isHidden())
        return false;
    ui::pesan(this, pesan, QStringLiteral("Pesan"));
    cek->setFocus();
    return true;
}

void JendelaDokumen::enterKeBaris(const QList<QWidget*>& akhir, const GridBaris& g)
{
    ui::pasangEnterKeBaris(akhir, g.kode);
}

void JendelaDokumen::tutupiSimpan(QPushButton* cek)
{
    cek->show();
    // Both buttons share one cell, and raise() orders siblings only, so they need the same parent
    // for the check to lie on top.
    cek->raise();
}

void JendelaDokumen::tutupHalaman(QGroupBox* halaman, QGroupBox* penutup, bool tertutup)
{
    penutup->setVisible(tertutup);
    penutup->raise();
    // Enabling the page again does not enable a control that was disabled on its own.
    halaman->setEnabled(!tertutup);
}

void JendelaDokumen::tumpukCekStok(QGridLayout* g, QPushButton* simpan, QPushButton* cek)
{
    g->addWidget(simpan, 0, 0);
    g->addWidget(cek, 0, 0);
}

void JendelaDokumen::buatKepala(const NamaKepala& n, const Kepala& ke, QWidget* induk)
{
    // `ke` is const, but its members are references to the window's pointers, so these assignments
    // set the window's own members.
    ke.nomor = ui::kotak(n.nomor, induk, true);
    ke.tanggal = ui::pemilihTanggal(n.tanggal, induk);
    // The text copy is tied to the date picker, which must therefore exist first.
    ke.teksTanggal = ui::kotakTanggal(n.teksTanggal, ke.tanggal, induk);
    ke.teksTanggal->hide();
    ke.kode = ui::kotak(n.kode, induk, true);
    ke.nama = ui::kotak(n.nama, induk, true);
    ke.pilih = ui::tombol(n.pilih, QStringLiteral("q"), induk);
}

baris_dokumen::Baris& JendelaDokumen::nilaiBaris(GridBaris& g, int baris)
{
    if (g.nilai.size() < baris)
        g.nilai.resize(baris);
    return g.nilai[baris - 1];
}

void JendelaDokumen::ikutiNilaiBaris(GridBaris& g)
{
    // The connections keep this address, so `g` must stay in place for as long as its editor can
    // emit.
    GridBaris* p = &g;
    connect(g.editor, &ui::EditorBaris::barisDihapus, this, [p](int baris) {
        if (baris >= 1 && baris <= p->nilai.size())
            p->nilai.remove(baris - 1);
    });
    connect(g.editor, &ui::EditorBaris::dikosongkan, this, [p] { p->nilai.clear(); });
}

double JendelaDokumen::dariKotak(const QString& teks, double nilai, const QString& tampil,
                                 double (*baca)(const QString&, bool*))
{
    // An untouched box returns the exact value: 12.347 shown as "12,35" stays 12.347 instead of
    // becoming 12.35. Both texts are trimmed, so padding does not count as an edit.
    if (teks.trimmed() == tampil.trimmed())
        return nilai;
    bool terbaca = false;
    const double x = baca(teks, &terbaca);
    return terbaca ? x : nilai;
}

void JendelaDokumen::jumlahDariKotak(baris_dokumen::Baris& v, const QString& teks)
{
    baris_dokumen::gantiJumlah(v, dariKotak(teks, v.jumlah, teksJumlah(v.jumlah), angka::bacaKuantitas));
}

void JendelaDokumen::hargaDariKotak(baris_dokumen::Baris& v, const QString& teks)
{
    const double harga = dariKotak(teks, v.harga, teksHarga(v.harga), angka::bacaJumlah);
    // An unchanged price is not set again, so leaving the box untouched does not make it the price
    // the line starts from. Written this way, a NaN counts as a change.
    if (!(harga == v.harga))
        baris_dokumen::aturHarga(v, harga);
}

// Line boxes must be filled with these same texts, because dariKotak() compares against them to
// tell an untouched box from an edited one.
QString JendelaDokumen::teksJumlah(double jumlah) { return angka::kuantitas(jumlah, 12); }
QString JendelaDokumen::teksHarga(double harga) { return angka::standar(harga); }

bool JendelaDokumen::satuanDiterima(const barang::Barang& b, QLineEdit* satuan)
{
    if (barang::jenisSatuan(b, satuan->text().trimmed()) != barang::Satuan::TidakDikenal)
        return true;
    ui::pesan(this, barang::pesanSatuanAsing(b, satuan->text().trimmed()), QStringLiteral("Pesan"));
    satuan->setFocus();
    satuan->selectAll();
    return false;
}

// Copies the pointers as they are now, so the page's grid and boxes must be built before. The
// editor, the name box and the payment options are not copied.
void JendelaDokumen::salinKotak(const GridBaris& g, const Kotak& ke)
{
    ke.grid = g.grid;
    ke.kode = g.kode;
    ke.jumlah = g.jumlah;
    ke.satuan = g.satuan;
    ke.daftarSatuan = g.daftarSatuan;
    ke.harga = g.harga;
    ke.hapus = g.hapus;
}

QGridLayout* JendelaDokumen::susunKepala(QWidget* nomor, QWidget* tanggal, const QString& teksNomor,
                                         const QString& teksMitra, QLayout* barisMitra, QWidget* induk)
{
    auto* g = new QGridLayout;
    baris(g, 0, 0, teksNomor, nomor, induk);
    baris(g, 0, 2, QStringLiteral("Tanggal"), tanggal, induk);
    g->addWidget(ui::label(teksMitra, induk), 1, 0);
    // The number and date pairs take columns 0 to 3, so the partner row spans 1 to 3 to end flush
    // with the date.
    g->addLayout(barisMitra, 1, 1, 1, 3);
    return g;
}

namespace {

// The box is at least wide enough to show `contoh` whole.
void lebarUntuk(QLineEdit* kotak, const QString& contoh)
{
    QStyleOptionFrame opsi;
    opsi.initFrom(kotak);
    // The text is measured in the box's present font; the style then adds its frame around it.
    const QSize teks(kotak->fontMetrics().horizontalAdvance(contoh) + 8, kotak->sizeHint().height());
    kotak->setMinimumWidth(kotak->style()->sizeFromContents(QStyle::CT_LineEdit, &opsi, teks, kotak).width());
}

}  // namespace

QHBoxLayout* JendelaDokumen::barisMitra(std::initializer_list<QWidget*> isi)
{
    auto* tata = new QHBoxLayout;
    // `isi` is read by position: code, picker, name, then optionally the salesman. It needs at
    // least three entries, and the name must be the third.
    QWidget* nama = *(isi.begin() + 2);
    // A partner's name reads whole however the header's frames share the width, and so does its
    // code ("C001", not "001"), and the salesman's name where the row has it.
    nama->setMinimumWidth(nama->fontMetrics().averageCharWidth() * 30);
    if (auto* kode = qobject_cast<QLineEdit*>(*isi.begin()))
        lebarUntuk(kode, QStringLiteral("WWW00000"));
    if (isi.size() > 3)
        if (auto* sales = qobject_cast<QLineEdit*>(*(isi.begin() + 3)))
            lebarUntuk(sales, QStringLiteral("Wwwwwwwwwwwwww"));
    for (QWidget* w : isi)
        tata->addWidget(w, w == nama ? 1 : 0);
    return tata;
}

void JendelaDokumen::lebarNomor(QLineEdit* kotak) { lebarUntuk(kotak, QStringLiteral("WW0000000000")); }

void JendelaDokumen::susunTotal(QGridLayout* g, const Total& t, QWidget* induk)
{
    // Label and box of a row share `r`, which moves on only with the box. With VAT the grand total
    // lands in row 3, without it in row 2. Only `labelPpn` is tested, so `ppn` must be set along
    // with it.
    int r = 0;
    baris(g, r++, 0, t.teksTotal, t.total, induk);
    g->addWidget(t.labelBiaya, r, 0);
    g->addWidget(t.biaya, r++, 1);
    if (t.labelPpn) {
        g->addWidget(t.labelPpn, r, 0);
        g->addWidget(t.ppn, r++, 1);
    }
    baris(g, r, 0, QStringLiteral("Total Seluruhnya"), t.totals, induk);
}

QStringList JendelaDokumen::judulBaris()
{
    return {QStringLiteral("No."),    QStringLiteral("Kode"),   QStringLiteral("Nama Barang"),
            QStringLiteral("Jumlah"), QStringLiteral("Satuan"), QStringLiteral("Harga Satuan"),
            QStringLiteral("Total")};
}

// One width for each title of judulBaris(), in the same order; the two lists must change together.
QList<int> JendelaDokumen::lebarBaris(int lebarTotal) { return {500, 900, 3500, 900, 1200, 1200, lebarTotal}; }

JendelaDokumen::OpsiCara JendelaDokumen::opsiCara(const NamaCara& n, QWidget* induk)
{
    OpsiCara c;
    c.frame = new QGroupBox(QStringLiteral("Cara Pembayaran"), induk);
    if (!n.frame.isEmpty())
        c.frame->setObjectName(n.frame);
    c.kas = ui::pilihan(n.kas, QStringLiteral("Kas"), c.frame);
    c.bank = ui::pilihan(n.bank, QStringLiteral("Bank"), c.frame);
    c.bg = ui::pilihan(n.bg, QStringLiteral("BG"), c.frame);
    auto* tata = new QHBoxLayout(c.frame);
    for (QRadioButton* o : {c.kas, c.bank, c.bg})
        tata->addWidget(o);
    c.kas->setChecked(true);
    c.frame->hide();
    return c;
}

namespace {

// The unit list lies over the line grid: an arrow that cannot move its choice (Up on its first
// row, Down on its last) would pass to the grid and move the line being edited, so the
// quantity typed next would land on another line. The list's moving keys stay in it.
class DaftarSatuan : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* k) override
    {
        // The base class runs first because it ignores a key that does not move the choice, and an
        // ignored key goes on to the parent. Accepting before that call would be undone by it.
        // Other keys keep the base class's answer.
        QListWidget::keyPressEvent(k);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            k->accept();
            break;
        default:
            break;
        }
    }
};

}  // namespace

QListWidget* JendelaDokumen::daftarSatuan(const QString& nama, QWidget* induk)
{
    auto* l = new DaftarSatuan(induk);
    l->setObjectName(nama);
    // Hidden explicitly, so that showing the parent does not bring the list up with it.
    l->hide();
    return l;
}

QCheckBox* JendelaDokumen::centang(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* c = new QCheckBox(teks, induk);
    c->setObjectName(nama);
    return c;
}

// The label goes into column `k` and the box starts at `k` + 1: with `k` 0 and `bentang` 3 the box
// covers columns 1 to 3.
void JendelaDokumen::baris(QGridLayout* g, int r, int k, const QString& teks, QWidget* w, QWidget* induk, int bentang)
{
    g->addWidget(ui::label(teks, induk), r, k);
    g->addWidget(w, r, k + 1, 1, bentang);
}

}  // namespace selvantar
