#include "stock/windows/Penyesuaian.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/daftar_akun.h"
#include "ledger/windows/alat.h"
#include "masterdata/barang.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/Ppenyesuaian.h"
#include "stock/windows/alat.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using opname::Lokasi;

QString belumAdaGrup() { return QStringLiteral(" Belum ada data grup barang !"); }

// The grid's columns; the widths (twips) of the warehouse layout, and of the shelf layout
// where they differ.
QVector<ModelArsir::Kolom> kolomGrid(Lokasi lokasi)
{
    const bool gd = lokasi == Lokasi::Gudang;
    return {
        {QString(), 0},
        {QStringLiteral("Kode"), 1300},
        {QStringLiteral("Nama"), 4700},
        {QStringLiteral("Unit"), 1000},
        {QStringLiteral("Gudang"), gd ? 850 : 0, true},
        {QStringLiteral("Etalase"), gd ? 0 : 850, true},
        {QStringLiteral("Total"), 0, true},
        {QStringLiteral("Stock Gd"), gd ? 900 : 0, true},
        {QStringLiteral("Selisih"), gd ? 800 : 0, true},
        {QString(), 0, true},
        {QStringLiteral("Stock Et"), gd ? 0 : 900, true},
        {QStringLiteral("Selisih"), gd ? 0 : 800, true},
    };
}

// What each reset button asks and says.
struct TeksReset {
    const char* tanya;
    const char* selesai;
};

TeksReset teksReset(opname::Reset cara)
{
    switch (cara) {
    case opname::Reset::Nol:
        return {"Apakah ingin mereset jumlah hitungan stock menjadi = 0 ? ",
                "  Jumlah Manual pada Grup ini sudah di ganti dengan Angka 0 ! "};
    case opname::Reset::Jumlah:
        return {"Apakah ingin mereset jumlah manual sama dengan jumlah yang ada di komputer ? ",
                "  Jumlah Manual pada Grup ini sudah disamakan dengan jumlah yang ada di komputer! "};
    case opname::Reset::Mobile:
        break;
    }
    return {"Apakah ingin mereset jumlah manual sama dengan jumlah di Selvantar Mobile Stock ? ",
            "  Jumlah Manual pada Grup ini sudah disamakan dengan jumlah yang ada di Selvantar Mobile Stock! "};
}

QLabel* labelPanjang(const QString& teks, QWidget* induk, const QString& nama)
{
    QLabel* l = ui::label(teks, induk, nama);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// ---- The grid ----

ModelOpname::ModelOpname(QObject* induk) : ModelArsir(kolomGrid(Lokasi::Gudang), induk) {}

void ModelOpname::setel(QVector<opname::BarisHitung> baris, Lokasi lokasi)
{
    beginResetModel();
    baris_ = std::move(baris);
    lokasi_ = lokasi;
    barisKetik_ = -1;
    ketikan_.clear();
    setKolomArsir(kolomGrid(lokasi));
    // Every second row of the first 500 is shaded.
    setBatasArsir(int(qMin<qsizetype>(baris_.size(), 500)));
    endResetModel();
}

void ModelOpname::setKetikan(int r, const QString& teks)
{
    if (r < 0 || r >= baris_.size())
        return;
    barisKetik_ = r;
    ketikan_ = teks;
    const QModelIndex i = index(r, kolomHitung(lokasi_));
    emit dataChanged(i, i);
}

void ModelOpname::batalKetikan(int r)
{
    if (!adaKetikan(r))
        return;
    barisKetik_ = -1;
    const QModelIndex i = index(r, kolomHitung(lokasi_));
    emit dataChanged(i, i);
}

void ModelOpname::setHitungan(int r, double hitungan)
{
    if (r < 0 || r >= baris_.size())
        return;
    (lokasi_ == Lokasi::Gudang ? baris_[r].manual : baris_[r].manualE) = hitungan;
    if (barisKetik_ == r)
        barisKetik_ = -1;
    emit dataChanged(index(r, KolStockGd), index(r, KolSelisihEt));
}

QString ModelOpname::teks(int r, int k) const
{
    if (r < 0 || r >= baris_.size())
        return {};
    if (r == barisKetik_ && k == kolomHitung(lokasi_))
        return ketikan_;
    const opname::BarisHitung& b = baris_[r];
    switch (k) {
    case KolKode: return b.kode;
    case KolNama: return b.nama;
    case KolUnit: return b.nunit;
    case KolGudang: return stok_ui::angkaPolos(b.jumlahAkhir);
    case KolEtalase: return stok_ui::angkaPolos(b.jumlahEtalase);
    case KolTotal: return stok_ui::angkaPolos(b.jumlahAkhir + b.jumlahEtalase);
    case KolStockGd: return stok_ui::angkaPolos(b.manual);
    case KolSelisihGd: return stok_ui::angkaPolos(b.selisih(Lokasi::Gudang));
    case KolHpp: return stok_ui::angkaPolos(b.hpp);
    case KolStockEt: return stok_ui::angkaPolos(b.manualE);
    case KolSelisihEt: return stok_ui::angkaPolos(b.selisih(Lokasi::Etalase));
    default: return {};
    }
}

int ModelOpname::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(baris_.size()); }

// ---- The window ----

Penyesuaian::Penyesuaian(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : QWidget(induk), db_(db), userId_(userId), model_(new ModelOpname(this))
{
    setObjectName(QStringLiteral("Penyesuaian"));
    setWindowTitle(QStringLiteral("Stock Opname"));
    stok_ui::bukaMaksimal(this);
    susun();
    hubungkan();
    buka();
    ui::batasiIsian(this);
}

void Penyesuaian::susun()
{
    Label4 = ui::label(QStringLiteral("Stock Opname"), this, QStringLiteral("Label4"));
    QFont besar = Label4->font();
    besar.setBold(true);
    besar.setPointSizeF(besar.pointSizeF() * 1.6);
    Label4->setFont(besar);
    Label2 = ui::label(QStringLiteral("Tulis jumlah barang yang sudah di hitung pada kolom stock"), this,
                       QStringLiteral("Label2"));
    Label25 = ui::label(QString(), this, QStringLiteral("Label25"));
    Timer1 = kendali::pasangJam(Label25, this);

    // A step's frame keeps the height its contents ask for: when the reset or account frame opens
    // below the steps, the grid gives up the room, never the steps' captions and options.
    const auto langkah = [this](const QString& nama, const QString& judul) {
        auto* f = ledger_ui::buat<QGroupBox>(nama, judul, this);
        f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        return f;
    };

    // Step 1: the group and the location.
    Frame4 = langkah(QStringLiteral("Frame4"), QStringLiteral("Langkah 1. Grup Barang yang akan di stock ulang"));
    Label3 = labelPanjang(QStringLiteral("Pilih Grup barang yang akan di lakukan stock opname"), Frame4,
                          QStringLiteral("Label3"));
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Perkiraan Persediaan"), Frame4);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Keterangan"), Frame4);
    Option1->setChecked(true);
    Combo1 = ledger_ui::buat<QComboBox>(QStringLiteral("Combo1"), Frame4);
    Combo2 = ledger_ui::buat<QComboBox>(QStringLiteral("Combo2"), Frame4);
    Combo3 = ledger_ui::buat<QComboBox>(QStringLiteral("Combo3"), Frame4);
    Combo2->setEnabled(false);
    Combo3->setEnabled(false);
    Frame11 = ledger_ui::buat<QGroupBox>(QStringLiteral("Frame11"), QStringLiteral("Stock Opname di :"), Frame4);
    Option3 = kendali::opsi(QStringLiteral("Option3"), QStringLiteral("Gudang"), Frame11);
    Option4 = kendali::opsi(QStringLiteral("Option4"), QStringLiteral("Etalase"), Frame11);
    Option3->setChecked(true);
    // Its two options are never cut to half height, whatever the steps' room.
    Frame11->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* lokasiLayout = new QHBoxLayout(Frame11);
    lokasiLayout->addWidget(Option3);
    lokasiLayout->addWidget(Option4);
    auto* l1 = new QGridLayout(Frame4);
    l1->addWidget(Label3, 0, 0, 1, 3);
    l1->addWidget(Option1, 1, 0);
    l1->addWidget(Combo1, 1, 1, 1, 2);
    l1->addWidget(Option2, 2, 0);
    l1->addWidget(Combo2, 2, 1);
    l1->addWidget(Combo3, 2, 2);
    l1->addWidget(Frame11, 3, 0, 1, 3);

    // Steps 2 to 6.
    Frame2 = langkah(QStringLiteral("Frame2"), QStringLiteral("Langkah 2. Reset"));
    Label5 = labelPanjang(QStringLiteral("Sebelum Anda memasukkan satu persatu data hasil hitungan Stock  ke dalam "
                                         "system, Anda dapat me RESET kolom \"HITUNGAN STOCK\" nya dengan Angka 0 "
                                         "semua, atau dengan jumlah yang sama dengan data komputer"),
                          Frame2, QStringLiteral("Label5"));
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Reset"), Frame2);
    Frame5 = langkah(QStringLiteral("Frame5"), QStringLiteral("Langkah 3. Mencetak selisih barang"));
    Label6 = labelPanjang(QStringLiteral("Setelah Anda menulis jumlah barang yang ada di gudang, maka jika ada SELISIH "
                                         "perhitungan jumlah barang di gudang dengan komputer, akan di rekap "
                                         "laporannya disini"),
                          Frame5, QStringLiteral("Label6"));
    Command5 = ui::tombol(QStringLiteral("Command5"), QStringLiteral(" Rekap selisih"), Frame5);
    Frame6 = langkah(QStringLiteral("Frame6"), QStringLiteral("Langkah 4. Perkiraan (akun) untuk selisih barang"));
    Label7 = labelPanjang(QStringLiteral("Tentukan perkiraan untuk menampung kelebihan dan kekurangan dari perbandingan "
                                         "perhitungan tersebut"),
                          Frame6, QStringLiteral("Label7"));
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Perkiraan"), Frame6);
    Frame7 = langkah(QStringLiteral("Frame7"), QStringLiteral("Langkah 5. Proses Stock Opname"));
    Label10 = labelPanjang(QStringLiteral("Langkah berikutnya adalah melakukan stock opname, yaitu mengganti jumlah "
                                          "barang di komputer disamakan dengan jumlah yang ada di gudang, serta "
                                          "membukukan  (jurnal) pendapatan atau biaya pada selisih jumlah yang ada"),
                           Frame7, QStringLiteral("Label10"));
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Proses"), Frame7);
    Frame9 = langkah(QStringLiteral("Frame9"), QStringLiteral("Langkah 6. Cetak dan Tutup Stock"));
    Label15 = labelPanjang(QStringLiteral("Setelah proses stock opname selesai,atau tidak ada selisih jumlah, maka Anda "
                                          "dapat menutup laporan stock periode ini  dan memulai laporan stock periode "
                                          "berikutnya"),
                           Frame9, QStringLiteral("Label15"));
    Command11 = ui::tombol(QStringLiteral("Command11"), QStringLiteral("Cetak"), Frame9);
    cetak2 = ui::tombol(QStringLiteral("cetak2"), QStringLiteral("Tutup Stock"), Frame9);
    // The steps after the recap open only once the recap has found differences.
    Command6->setEnabled(false);
    Command1->setEnabled(false);
    for (auto [frame, isi] : {std::pair<QGroupBox*, QList<QWidget*>>{Frame2, {Label5, Command4}},
                              {Frame5, {Label6, Command5}}, {Frame6, {Label7, Command6}},
                              {Frame7, {Label10, Command1}}, {Frame9, {Label15, Command11, cetak2}}}) {
        auto* l = new QVBoxLayout(frame);
        for (QWidget* w : isi)
            l->addWidget(w);
        l->addStretch();
    }

    // The reset frame, hidden until "Reset".
    Frame8 = langkah(QStringLiteral("Frame8"), QStringLiteral("Reset Jumlah Stock"));
    Label22 = ui::label(QStringLiteral("Reset Jumlah Hitungan Stock di Gudang"), Frame8, QStringLiteral("Label22"));
    QFont tebal = Label22->font();
    tebal.setBold(true);
    Label22->setFont(tebal);
    samanol = ui::tombol(QStringLiteral("samanol"), QStringLiteral("= 0"), Frame8);
    samajumlah = ui::tombol(QStringLiteral("samajumlah"), QStringLiteral("= Jumlah"), Frame8);
    sama_mobile = ui::tombol(QStringLiteral("sama_mobile"), QStringLiteral("= Mobile"), Frame8);
    Label13 = labelPanjang(
        QStringLiteral("Pilih Tombol ini , Jika Anda ingin mengganti semua jumlah Hitungan Stock (jumlah sebenarnya ), "
                       "diganti dengan angka O, sehingga Anda bisa mengisi ulang satu persatu dengan jumlah hitungan "
                       "Stock yang telah Anda lakukan"),
        Frame8, QStringLiteral("Label13"));
    Label14 = labelPanjang(
        QStringLiteral("Pilih Tombol ini Jika Anda ingin mengganti jumlah Hitungan Stock (jumlah sebenarnya) , "
                       "disamakan dengan jumlah yang terdapat di data komputer, sehingga Anda cukup meng edit jumlah "
                       "yang tidak sama saja (yang selisih)"),
        Frame8, QStringLiteral("Label14"));
    Label27 = labelPanjang(
        QStringLiteral("Pilih Tombol ini Jika Anda ingin mengganti jumlah Hitungan Stock (jumlah sebenarnya) , "
                       "disamakan dengan jumlah yang sudah di stock lewat Selvantar Mobile Stock"),
        Frame8, QStringLiteral("Label27"));
    Label24 = labelPanjang(QStringLiteral("CATATAN: Perhatikan Jika ada barang Anda yang kosong (0), tapi data di "
                                          "komputer masih ada barang (<> 0)"),
                           Frame8, QStringLiteral("Label24"));
    Command9 = ui::tombol(QStringLiteral("Command9"), QStringLiteral("Batal"), Frame8);
    auto* l8 = new QGridLayout(Frame8);
    l8->addWidget(Label22, 0, 0, 1, 2);
    l8->addWidget(samanol, 1, 0);
    l8->addWidget(Label13, 1, 1);
    l8->addWidget(samajumlah, 2, 0);
    l8->addWidget(Label14, 2, 1);
    l8->addWidget(sama_mobile, 3, 0);
    l8->addWidget(Label27, 3, 1);
    l8->addWidget(Label24, 4, 0, 1, 2);
    l8->addWidget(Command9, 5, 0);
    l8->setColumnStretch(1, 1);
    Frame8->hide();

    // The account frame, hidden until "Perkiraan". The accounts come from the chooser only, so
    // each is one of its list.
    Frame3 = langkah(QStringLiteral("Frame3"), QString());
    Label20 = ui::label(QStringLiteral("Pilih Perkiraan"), Frame3, QStringLiteral("Label20"));
    Label20->setFont(tebal);
    Label8 = labelPanjang(QStringLiteral("Jika jumlah barang di gudang LEBIH BESAR dengan yang tertulis di komputer,maka "
                                         "kelebihan barang tersebut akan di anggap sebagai pendapatan yang akan di "
                                         "tampung pada perkiraan pendapatan berikut:"),
                          Frame3, QStringLiteral("Label8"));
    Label1_0 = ui::label(QStringLiteral(" Pendapatan"), Frame3, QStringLiteral("Label1_0"));
    Label9 = labelPanjang(QStringLiteral("Akan tetapi jika barang di gudang LEBIH KECIL dengan yang tertulis di "
                                         "komputer, maka kekurangan/kehilangan barang tersebut akan di anggap sebagai "
                                         "kerugian yang akan di bebankan pada perkiraan biaya berikut:"),
                          Frame3, QStringLiteral("Label9"));
    Label1_1 = ui::label(QStringLiteral(" Biaya"), Frame3, QStringLiteral("Label1_1"));
    t1 = ui::kotak(QStringLiteral("t1"), Frame3);
    t2 = ui::kotak(QStringLiteral("t2"), Frame3);
    t3 = ui::kotak(QStringLiteral("t3"), Frame3);
    t4 = ui::kotak(QStringLiteral("t4"), Frame3);
    for (QLineEdit* t : {t2, t4})
        t->setReadOnly(true);
    // An account number may be typed: Enter, or leaving the box, takes the listed account of it.
    ui::pasangKodeDiketik(t1, [this](const QString& kode) { pilihAkun(true, kode); });
    ui::pasangKodeDiketik(t3, [this](const QString& kode) { pilihAkun(false, kode); });
    Command8 = ui::tombol(QStringLiteral("Command8"), QStringLiteral("▼"), Frame3);
    Command7 = ui::tombol(QStringLiteral("Command7"), QStringLiteral("▼"), Frame3);
    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("OK"), Frame3);
    auto* l3 = new QGridLayout(Frame3);
    l3->addWidget(Label20, 0, 0, 1, 4);
    l3->addWidget(Label8, 1, 0, 1, 4);
    l3->addWidget(Label1_0, 2, 0);
    l3->addWidget(t1, 2, 1);
    l3->addWidget(t2, 2, 2);
    l3->addWidget(Command8, 2, 3);
    l3->addWidget(Label9, 3, 0, 1, 4);
    l3->addWidget(Label1_1, 4, 0);
    l3->addWidget(t3, 4, 1);
    l3->addWidget(t4, 4, 2);
    l3->addWidget(Command7, 4, 3);
    l3->addWidget(cmdsimpan, 5, 3);
    l3->setColumnStretch(2, 1);
    Frame3->hide();

    flexgrid = ledger_ui::buat<QTableView>(QStringLiteral("flexgrid"), this);
    model_->pasang(flexgrid);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the count box, as in any form; the grid would take it to move its own current
    // cell and keep the focus in the box.
    flexgrid->setTabKeyNavigation(false);

    // The count box lives on the grid's cells and moves with the current row.
    Text1 = ui::kotak(QStringLiteral("Text1"), flexgrid->viewport());
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->hide();

    P1 = ledger_ui::buat<QProgressBar>(QStringLiteral("P1"), this);
    P1->hide();
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* atas = new QHBoxLayout;
    atas->addWidget(Label4);
    atas->addStretch();
    atas->addWidget(Label25);
    // The six steps in two rows of three, so that the whole window, "Keluar" and the last
    // step's buttons included, fits a 1366-pixel screen.
    auto* langkahLayout = new QGridLayout;
    QGroupBox* const urutan[] = {Frame4, Frame2, Frame5, Frame6, Frame7, Frame9};
    for (int i = 0; i < 6; ++i)
        langkahLayout->addWidget(urutan[i], i / 3, i % 3);
    for (int k = 0; k < 3; ++k)
        langkahLayout->setColumnStretch(k, 1);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(P1, 1);
    bawah->addStretch();
    bawah->addWidget(Command2);
    // The reset and account panels open as small windows of their own over the grid: on a
    // 1366×768 screen the steps leave no room for a panel inside the window, which would squeeze
    // the steps ("Stock Opname di :" with its options cut to half height).
    for (QGroupBox* panel : {Frame8, Frame3}) {
        panel->setParent(this, Qt::Tool);
        panel->setWindowTitle(panel->title().isEmpty() ? QStringLiteral("Pilih Perkiraan") : panel->title());
    }
    auto* utama = new QVBoxLayout(this);
    utama->addLayout(atas);
    utama->addLayout(langkahLayout);
    utama->addWidget(Label2);
    utama->addWidget(flexgrid, 1);
    utama->addLayout(bawah);
}

void Penyesuaian::bukaPanel(QGroupBox* panel)
{
    panel->adjustSize();
    panel->move(flexgrid->mapToGlobal(QPoint(0, 0)));
    kendali::tampilkanJendela(panel);
}

// The panels are windows of their own, which a hidden parent does not hide: they go with this
// window as it steps aside, is minimized or closes, rather than float over the program without it.
// The whole program minimized takes them down and back up with it.
void Penyesuaian::hideEvent(QHideEvent* peristiwa)
{
    if (!peristiwa->spontaneous()) {
        Frame8->hide();
        Frame3->hide();
    }
    QWidget::hideEvent(peristiwa);
}

void Penyesuaian::hubungkan()
{
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Option1, &QRadioButton::clicked, this, [this] { pilihModus(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { pilihModus(true); });
    connect(Option3, &QRadioButton::clicked, this, &Penyesuaian::pilihLokasi);
    connect(Option4, &QRadioButton::clicked, this, &Penyesuaian::pilihLokasi);
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!mengisi_)
            pilihGrup();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (!mengisi_)
            pilihAtribut();
    });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] {
        if (!mengisi_)
            pilihNilai();
    });

    connect(Command4, &QPushButton::clicked, this, [this] { bukaPanel(Frame8); });
    connect(Command9, &QPushButton::clicked, Frame8, &QWidget::hide);
    connect(samanol, &QPushButton::clicked, this, [this] { jalankanReset(opname::Reset::Nol); });
    connect(samajumlah, &QPushButton::clicked, this, [this] { jalankanReset(opname::Reset::Jumlah); });
    connect(sama_mobile, &QPushButton::clicked, this, [this] { jalankanReset(opname::Reset::Mobile); });

    connect(Command5, &QPushButton::clicked, this, &Penyesuaian::rekap);
    connect(Command6, &QPushButton::clicked, this, [this] { bukaPanel(Frame3); });
    connect(Command8, &QPushButton::clicked, this, [this] { pilihAkun(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { pilihAkun(false); });
    connect(cmdsimpan, &QPushButton::clicked, this, &Penyesuaian::periksaAkun);
    connect(Command1, &QPushButton::clicked, this, &Penyesuaian::proses);
    connect(Command11, &QPushButton::clicked, this, &Penyesuaian::cetak);
    connect(cetak2, &QPushButton::clicked, this, &Penyesuaian::tutupStok);

    connect(flexgrid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            keBaris(i.row() + 1);
    });
    // Scrolling the grid by hand leaves the box behind until the next click or arrow key.
    const auto sembunyikan = [this] {
        if (!memindah_)
            Text1->hide();
    };
    connect(flexgrid->verticalScrollBar(), &QScrollBar::valueChanged, this, sembunyikan);
    connect(flexgrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, sembunyikan);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& teks) {
        if (!memuat_ && Text1->isVisible())
            model_->setKetikan(barisAktif_ - 1, teks);
    });
    ui::pasangPilihSemua(Text1);
    // Installed before the window's own key filter, which answers a wrong key with "Harus
    // angka!" first; this one refuses what still would not read as a count.
    ui::pasangSaringAngka(Text1, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    Text1->installEventFilter(this);
}

// The group list, then the attribute captions and the first attribute's values; the grid opens
// on the first group in the warehouse. Items keep an empty attribute until one is given, so an
// attribute without values does not stop the opening: it is said when that attribute is chosen.
void Penyesuaian::buka()
{
    QStringList grup;
    if (!ui::jalankanAtauLapor(this, [&] { grup = opname::daftarGrup(db_); }))
        return;
    if (grup.isEmpty()) {
        ui::pesan(this, belumAdaGrup(), QStringLiteral("Pesan"));
        return;
    }
    mengisi_ = true;
    Combo1->addItems(grup);
    Combo1->setCurrentIndex(0);
    // A database without the caption rows gets them as the shelf-data window would write them.
    ui::jalankanAtauLapor(this, [&] {
        judul_ = barang::judulEtalase(db_);
        Combo2->addItems({judul_.k1, judul_.k2, judul_.k3});
        Combo2->setCurrentIndex(0);
        Combo3->addItems(barang::nilaiKeterangan(db_, opname::nomorKeterangan(judul_, Combo2->currentText())));
        Combo3->setCurrentIndex(Combo3->count() > 0 ? 0 : -1);
    });
    mengisi_ = false;
    pilihGrup();
}

// ---- Step 1 ----

std::optional<opname::Pilihan> Penyesuaian::pilihan() const
{
    opname::Pilihan p;
    if (Option1->isChecked()) {
        if (Combo1->currentIndex() < 0)
            return std::nullopt;
        p.nilai = Combo1->currentText();
        return p;
    }
    if (Combo3->currentIndex() < 0)
        return std::nullopt;
    p.cara = opname::Pilihan::Cara::Keterangan;
    p.keterangan = opname::nomorKeterangan(judul_, Combo2->currentText());
    p.nilai = Combo3->currentText();
    return p;
}

Lokasi Penyesuaian::lokasi() const { return Option4->isChecked() ? Lokasi::Etalase : Lokasi::Gudang; }

void Penyesuaian::pilihModus(bool keterangan)
{
    Combo1->setEnabled(!keterangan);
    Combo2->setEnabled(keterangan);
    Combo3->setEnabled(keterangan);
    if (keterangan)
        pilihAtribut();
    else
        pilihGrup();
}

void Penyesuaian::pilihGrup() { isiGrid(pilihan()); }

// Another attribute: its values listed afresh, the grid filled for the first of them.
void Penyesuaian::pilihAtribut()
{
    isiGrid(std::nullopt);
    QStringList nilai;
    if (Combo2->currentIndex() >= 0 &&
        !ui::jalankanAtauLapor(this, [&] {
            nilai = barang::nilaiKeterangan(db_, opname::nomorKeterangan(judul_, Combo2->currentText()));
        }))
        return;
    mengisi_ = true;
    Combo3->clear();
    Combo3->addItems(nilai);
    mengisi_ = false;
    if (nilai.isEmpty()) {
        ui::pesan(this, belumAdaGrup(), QStringLiteral("Pesan"));
        return;
    }
    mengisi_ = true;
    Combo3->setCurrentIndex(0);
    mengisi_ = false;
    pilihNilai();
}

void Penyesuaian::pilihNilai() { isiGrid(pilihan()); }

// The location refills the grid as the chosen group option does, in the location's layout.
void Penyesuaian::pilihLokasi()
{
    Label22->setText(lokasi() == Lokasi::Gudang ? QStringLiteral("Reset Jumlah Hitungan Stock di Gudang")
                                                : QStringLiteral("Reset Jumlah Hitungan Stock di Etalase"));
    pilihModus(Option2->isChecked());
}

void Penyesuaian::isiUlang() { isiGrid(pilihan()); }

// The selection's active items, their differences taken afresh from the stored quantities; the
// box over row 1.
void Penyesuaian::isiGrid(const std::optional<opname::Pilihan>& p)
{
    QVector<opname::BarisHitung> baris;
    if (p)
        ui::jalankanAtauLapor(this, [&] { baris = opname::daftarBarang(db_, *p); });
    model_->setel(std::move(baris), lokasi());
    model_->pasang(flexgrid);
    barisAktif_ = 1;
    if (model_->rowCount() == 0) {
        Text1->hide();
        return;
    }
    memindah_ = true;
    flexgrid->scrollToTop();
    memindah_ = false;
    keBaris(1);
}

// ---- Step 2 ----

void Penyesuaian::jalankanReset(opname::Reset cara)
{
    const TeksReset teks = teksReset(cara);
    if (!ui::konfirmasi(this, QString::fromUtf8(teks.tanya), QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
        return;
    const std::optional<opname::Pilihan> p = pilihan();
    if (p) {
        P1->setRange(0, model_->rowCount());
        P1->setValue(0);
        P1->show();
        const auto lapor = ledger_ui::kemajuanDi(P1);
        try {
            opname::reset(db_, userId_, *p, lokasi(), cara,
                          [&](int selesai, int semua) { lapor(selesai, semua, {}, {}); });
        } catch (const Galat& g) {
            P1->hide();
            const QString sebab = QStringLiteral("Reset dibatalkan, tidak ada jumlah hitungan yang diubah.\n%1");
            ui::pesan(this, sebab.arg(g.pesan()), QStringLiteral("Pesan"), ui::Ikon::Kritis);
            return;
        }
        P1->setValue(P1->maximum());
        P1->hide();
    }
    ui::pesan(this, QString::fromUtf8(teks.selesai), QStringLiteral("Pesan"));
    Frame8->hide();
    isiUlang();
}

// ---- Step 3: the recap ----

// The group the recap report names: the inventory-account group, or the attribute's caption, a
// blank and its value.
QString Penyesuaian::teksGrup() const
{
    if (Option1->isChecked())
        return Combo1->currentText();
    return Combo2->currentText() + QLatin1Char(' ') + Combo3->currentText();
}

void Penyesuaian::rekap()
{
    const std::optional<opname::Pilihan> p = pilihan();
    int jumlah = 0;
    if (p && !ui::jalankanAtauLapor(this, [&] { jumlah = opname::rekapSelisih(db_, userId_, *p, lokasi()); }))
        return;
    adaRekap_ = jumlah > 0;
    if (jumlah == 0) {
        ui::pesan(this, QStringLiteral("Tidak ada selisih ! "), ui::judulBawaan());
        return;
    }
    ui::jalankanAtauLapor(this, [&] {
        platform::laporan::tampilkan(this, opname::laporanRekap(db_, userId_, teksGrup()));
    });
    // From now on the selection and its resets stay as they were recapped.
    Command6->setEnabled(true);
    Frame4->setEnabled(false);
    Combo1->setEnabled(false);
    Command4->setEnabled(false);
}

// ---- Step 4: the accounts ----

void Penyesuaian::pilihAkun(bool pendapatan, const QString& kode)
{
    QLineEdit* nomor = pendapatan ? t1 : t3;
    QLineEdit* nama = pendapatan ? t2 : t4;
    // Once an account is taken the focus moves on, as Enter does elsewhere: the revenue account
    // to the cost account, that one to "OK"; the next code typed is never joined onto this one.
    QWidget* berikut = pendapatan ? static_cast<QWidget*>(t3) : static_cast<QWidget*>(cmdsimpan);
    Ppenyesuaian* p = Ppenyesuaian::bukaOpname(
        this, pendapatan ? Ppenyesuaian::Mode::Keuntungan : Ppenyesuaian::Mode::Kerugian,
        [nomor, nama, berikut](const ledger::Akun& a) {
            nomor->setText(a.perkiraan);
            nama->setText(a.deskripsi);
            berikut->setFocus();
        },
        db_);
    if (!kode.isEmpty() && !p->pilihNomor(kode))
        ui::pesan(p, ledger::pesanAkunDiluarDaftar(kode), ui::judulBawaan());
}

// Both accounts are needed; their names may be empty. "Proses" opens only for a recap that has
// not been posted, so one recap is never posted twice.
void Penyesuaian::periksaAkun()
{
    if (t1->text().isEmpty() || t3->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Semua perkiraan harus di-isi ! "), ui::judulBawaan());
        return;
    }
    Frame3->hide();
    Command1->setEnabled(adaRekap_);
}

// ---- Step 5: the posting ----

void Penyesuaian::proses()
{
    if (!ui::konfirmasi(this,
                        QStringLiteral("Apakah Anda yakin ingin melakukan proses pengakuan selisih Jumlah Stock "
                                       "Opname? "),
                        QStringLiteral("Konfirmasi"), ui::Ikon::Tanya))
        return;
    const QString tidakAda = QStringLiteral(" Tidak ada selisih");
    int jumlah = 0;
    if (!ui::jalankanAtauLapor(this, [&] { jumlah = opname::jumlahRekap(db_, userId_); }))
        return;
    if (jumlah == 0) {
        ui::pesan(this, tidakAda, ui::judulBawaan());
        return;
    }
    opname::PostingSelisih p;
    p.lokasi = lokasi();
    p.perkiraanPendapatan = t1->text();
    p.namaPendapatan = t2->text();
    p.perkiraanBiaya = t3->text();
    p.namaBiaya = t4->text();
    p.waktu = Label25->text();

    P1->setRange(0, jumlah);
    P1->setValue(0);
    P1->show();
    const auto lapor = ledger_ui::kemajuanDi(P1);
    std::optional<opname::HasilPosting> hasil;
    const bool tersimpan = ui::jalankanSimpan(
        this, db_, userId_,
        [&](Simpanan& s) {
            hasil = opname::postingSelisih(s, p, [&](int selesai, int semua) { lapor(selesai, semua, {}, {}); });
        },
        QString());
    P1->hide();
    if (!tersimpan)
        return;
    if (!hasil) {
        ui::pesan(this, tidakAda, ui::judulBawaan());
        return;
    }
    QString selesai = QStringLiteral("Proses Selesai !");
    if (!hasil->dilewati.isEmpty())
        selesai += QStringLiteral("\n") + opname::keadaanDilewati(hasil->dilewati) + QStringLiteral(": tidak dibukukan.");
    ui::pesan(this, selesai, QStringLiteral("Pesan"));
    adaRekap_ = false;
    Command1->setEnabled(false);
    isiUlang();
}

// ---- Step 6: the stock sheet and the close ----

void Penyesuaian::cetak()
{
    ui::jalankanAtauLapor(this, [&] { platform::laporan::tampilkan(this, opname::lembarStok(db_)); });
}

void Penyesuaian::tutupStok()
{
    if (!ui::konfirmasi(this, QStringLiteral(" Apakah yakin ingin melakukan tutup stock di hari ini ? "),
                        QStringLiteral("PESAN"), ui::Ikon::Tidak))
        return;
    if (!ui::jalankanSimpan(this, db_, userId_, [](Simpanan& s) { barang::tutupStok(s); }, QString()))
        return;
    ui::pesan(this, QStringLiteral(" Tutup Stock Selesai "), ui::judulBawaan());
    close();
}

// ---- Count entry ----

bool Penyesuaian::eventFilter(QObject* objek, QEvent* peristiwa)
{
    if (objek == Text1 && kendali::meninggalkan(peristiwa)) {
        // A count left by a click or Tab is stored as the grid shows it, as Enter would.
        simpanKetikan();
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (objek != Text1 || peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    auto* tombol = static_cast<QKeyEvent*>(peristiwa);
    switch (tombol->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        simpanKotak();
        return true;
    case Qt::Key_Down:
        maju();
        return true;
    case Qt::Key_Up:
        naik();
        return true;
    default:
        break;
    }
    return stok_ui::tolakBukanAngka(this, tombol);
}

namespace {

// What a count that could not be stored tells the user: a right taken away says which; anything
// else asks to try again.
QString pesanHitunganGagal(const Galat& g)
{
    if (dynamic_cast<const dokumen::Ditolak*>(&g))
        return g.pesan();
    return QStringLiteral(" Ada kesalahan proses silahkan ulangi");
}

}  // namespace

// Enter: the count of the current row goes into its item row at once, then the box moves on.
void Penyesuaian::simpanKotak()
{
    const int r = barisAktif_ - 1;
    if (r < 0 || r >= model_->rowCount())
        return;
    try {
        const double hitungan = opname::simpanHitungan(db_, userId_, model_->baris(r).kode, lokasi(), Text1->text());
        model_->setHitungan(r, hitungan);
    } catch (const Galat& g) {
        ui::pesan(this, pesanHitunganGagal(g), ui::judulBawaan());
        return;
    }
    maju();
}

bool Penyesuaian::simpanKetikan()
{
    const int r = barisAktif_ - 1;
    if (!model_->adaKetikan(r))
        return true;
    // Text that is only the start of a number is the number filter's to refuse.
    bool terbaca = false;
    angka::baca(Text1->text(), &terbaca);
    if (!terbaca)
        return false;
    // An emptied box stores nothing: the row shows its stored count again.
    if (Text1->text().trimmed().isEmpty()) {
        model_->batalKetikan(r);
        return true;
    }
    try {
        model_->setHitungan(r, opname::simpanHitungan(db_, userId_, model_->baris(r).kode, lokasi(), Text1->text()));
    } catch (const Galat& g) {
        QTimer::singleShot(0, this, [this, pesan = pesanHitunganGagal(g)] {
            ui::pesan(this, pesan, ui::judulBawaan());
        });
        return false;
    }
    return true;
}

// One row down; on the last row the box stays and shows that row's count again.
void Penyesuaian::maju() { keBaris(qMin(barisAktif_ + 1, model_->rowCount())); }

void Penyesuaian::naik() { keBaris(qMax(barisAktif_ - 1, 1)); }

// The box over the given row (from 1), showing its count, focused and selected.
void Penyesuaian::keBaris(int baris)
{
    if (baris < 1 || baris > model_->rowCount())
        return;
    // The arrows move the box without it losing the focus: what was typed is stored first.
    if (baris != barisAktif_ && Text1->isVisible() && !simpanKetikan())
        return;
    barisAktif_ = baris;
    const QModelIndex i = model_->index(baris - 1, ModelOpname::kolomHitung(model_->lokasi()));
    flexgrid->setCurrentIndex(i);
    letakkanKotak();
    stok_ui::muatKotak(Text1, model_->teks(i.row(), i.column()), memuat_);
}

void Penyesuaian::letakkanKotak()
{
    const QModelIndex i = model_->index(barisAktif_ - 1, ModelOpname::kolomHitung(model_->lokasi()));
    memindah_ = true;
    flexgrid->scrollTo(i);
    memindah_ = false;
    Text1->setGeometry(flexgrid->visualRect(i));
}

}  // namespace selvantar
