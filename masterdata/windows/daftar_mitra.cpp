/*
 * Builds the window that both partner lists share and carries out the steps that do not depend on
 * the partner's type. A typed list reads its partners, turns each into texts with barisMitra and
 * hands them to setelBaris, which fills the grid and has the address panel follow the current row.
 * Buttons, search and double clicks come back through virtual methods, so the typed list decides
 * what they do. The grid's row number is also the index into the typed list's vector, so rows must
 * stay in the order they were handed over.
 */
#include "masterdata/windows/daftar_mitra.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/angka.h"
#include "masterdata/windows/tidak_aktif.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/formulir.h"

namespace selvantar {

using ui::tombol;

// Loads no rows: isi_data is still pure virtual while this constructor runs, so the first load has
// to be started once the derived list exists. The lambdas connected here call virtual methods too,
// but only when a signal arrives.
DaftarMitraDasar::DaftarMitraDasar(const QSqlDatabase& db, Sesi* sesi, const Bentuk& bentuk, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), bentuk_(bentuk)
{
    setWindowTitle(bentuk_.judul);
    Label1 = kendali::judul(bentuk_.judul, this);
    model_ = new ModelDaftar(bentuk_.kolom, this);
    flexgrid = new QTableView(this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));

    alamat_ = new kendali::PanelAlamat(this);
    Frame1 = alamat_;
    txtalamat = alamat_->txtalamat;
    txtkota = alamat_->txtkota;
    txttelepon = alamat_->txttelepon;
    txtfax = alamat_->txtfax;
    txtemail = alamat_->txtemail;
    txtkodepos = alamat_->txtkodepos;

    auto* cari = new kendali::PanelCari(this, [this](mitra::Cari c) { cariDengan(c); }, [this] { isi_data(); });
    Frame2 = cari;
    Text1 = cari->Text1;
    Option1 = cari->Option1;
    Option2 = cari->Option2;
    Command2 = cari->Command2;
    Command3 = cari->Command3;

    Command1 = tombol(QStringLiteral("Command1"), QStringLiteral("Isi baru"), this);
    cmdkoreksi = tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmdhapus = tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), bentuk_.teksTidakAktif, this);
    Command10 = tombol(QStringLiteral("Command10"), QStringLiteral("Export Ke Excel"), this);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("Keluar"), this);
    tombolCek_ = tombol(bentuk_.namaCek, QStringLiteral("Cek Data Double"), this);
    tombolCek_->hide();
    Label10 = ui::label(QString(), this, QStringLiteral("Label10"));
    Label10->hide();

    // ---- layout ----
    kanan_ = new QVBoxLayout;
    kanan_->addWidget(Frame1);
    kanan_->addWidget(Frame2);
    kanan_->addStretch(1);
    kanan_->addWidget(tombolCek_);
    kanan_->addWidget(Label10);

    auto* tengah = new QHBoxLayout;
    tengah->addWidget(flexgrid, 1);
    tengah->addLayout(kanan_);

    bawah_ = new QHBoxLayout;
    for (QPushButton* t : {Command1, cmdkoreksi, cmdhapus, cmdkeluar, Command10})
        bawah_->addWidget(t);
    // The five buttons are items 0 to 4, this stretch is 5 and "Keluar" is 6; code that inserts by
    // index into bawah_ depends on this order.
    bawah_->addStretch(1);
    bawah_->addWidget(Command4);

    // Installed on the window, this layout takes ownership of the nested ones, so kanan_ and
    // bawah_ stay valid for as long as the window does.
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(Label1, 0, Qt::AlignHCenter);
    tata->addLayout(tengah, 1);
    tata->addLayout(bawah_);

    // A view gets a new selection model when a model is set on it, so the connection to
    // currentRowChanged must come after this call.
    model_->pasang(flexgrid);
    Label1->installEventFilter(this);
    flexgrid->installEventFilter(this);

    // ---- behaviour ----
    connect(flexgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { barisBerpindah(); });
    // The double click follows the state of the "Edit" button, so disabling that button closes
    // this way in as well.
    connect(flexgrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && cmdkoreksi->isEnabled())
            koreksi();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { isiBaru(); });
    connect(cmdkoreksi, &QPushButton::clicked, this, [this] { koreksi(); });
    connect(cmdhapus, &QPushButton::clicked, this, [this] { hapus(); });
    connect(cmdkeluar, &QPushButton::clicked, this, &DaftarMitraDasar::bukaTidakAktif);
    connect(Command10, &QPushButton::clicked, this, [this] { ekspor(); });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(tombolCek_, &QPushButton::clicked, this,
            [this] { kendali::cekKodeGanda(this, db_, bentuk_.jenis, tombolCek_, Label10); });
    ui::batasiIsian(this);
}

// Must keep the same order as barisMitra. Five common columns come first, so with two columns of
// its own a list has them at 5 and 6, and "Alamat" moves from 5 to 7. The array reference makes
// the compiler insist on exactly four widths.
QVector<ModelDaftar::Kolom> DaftarMitraDasar::kolomGrid(const QString& sebutan, const int (&lebar)[4],
                                                        const QVector<ModelDaftar::Kolom>& sendiri)
{
    QVector<ModelDaftar::Kolom> kolom{{QStringLiteral("Kontak"), 0},
                                      {QStringLiteral("Kode ") + sebutan, lebar[0]},
                                      {QStringLiteral("Nama ") + sebutan, lebar[1]},
                                      {QStringLiteral("Tgl. Registrasi"), lebar[2]},
                                      {QStringLiteral("Batas Kredit"), lebar[3], true}};
    kolom += sendiri;
    for (const char* alamat : {"Alamat", "Kota", "Telepon", "Fax", "Email", "Kodepos"})
        kolom.append(ModelDaftar::Kolom{QLatin1String(alamat), 0});
    return kolom;
}

// `sendiri` needs one text for each of the list's own columns, even an empty one; one too few
// would put the address under the last of them.
QStringList DaftarMitraDasar::barisMitra(const mitra::Mitra& m, const QStringList& sendiri)
{
    return QStringList{m.kontak, m.kode, m.nama, m.tglRegistrasi.toString(ui::formatTanggal()),
                       angka::standar(m.batasKredit)} +
           sendiri + QStringList{m.alamat, m.kota, m.telepon, m.fax, m.email, m.kodepos};
}

void DaftarMitraDasar::tampilkanDiri() { kendali::tampilkanJendela(this); }

// Gives -1 when no row is current, which kini() turns into a null partner.
int DaftarMitraDasar::barisSekarang() const { return flexgrid->currentIndex().row(); }

void DaftarMitraDasar::fokusGrid() { flexgrid->setFocus(); }

// `barisKini` counts from 0 and is ignored when there are no rows.
void DaftarMitraDasar::setelBaris(QVector<QStringList> baris, int batasArsir, int barisKini)
{
    // Noted before the move, after which `baris` can no longer be asked.
    const bool ada = !baris.isEmpty();
    model_->setel(std::move(baris), batasArsir);
    if (ada)
        flexgrid->setCurrentIndex(model_->index(barisKini, bentuk_.kolomKode));
    // Called directly because the selection signal does not cover every case: an empty list sets
    // no current index, and a current row that keeps its number need not report a change.
    barisBerpindah();
}

void DaftarMitraDasar::tampilkanAlamat(const mitra::Mitra* m)
{
    if (m)
        alamat_->tampilkan(*m);
}

bool DaftarMitraDasar::hapusKode(const QString& kode, std::optional<QString>& tetangga)
{
    return kendali::hapusMitra(this, db_, userId(), bentuk_.jenis, kode, tetangga);
}

void DaftarMitraDasar::laporKosong() { ui::pesan(this, QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan")); }

void DaftarMitraDasar::eksporDengan(
    int jumlahBaris, const std::function<platform::lembar::Lembar(const QHash<QString, double>&, bool)>& tulis)
{
    // No value means the export was called off; false still exports, only without the automatic
    // format.
    const std::optional<bool> otomatis = ui::tanyaEkspor(this, jumlahBaris);
    if (!otomatis)
        return;
    QHash<QString, double> sisa;
    // A failed read ends here, before `tulis` runs, so no sheet is made without the open amounts.
    if (!ui::jalankanAtauLapor(this, [&] { sisa = mitra::sisaTerbuka(db_, bentuk_.jenis); }))
        return;
    const platform::lembar::HasilEkspor hasil = platform::lembar::ekspor(tulis(sisa, *otomatis));
    ui::kabariEkspor(this, hasil.berkas, hasil.dibuka);
}

void DaftarMitraDasar::bukaTidakAktif()
{
    // At most one such window exists per list. WA_DeleteOnClose destroys it on closing, the
    // QPointer then becomes null, and the next click builds a new one; while it is open, a click
    // only brings it up again.
    if (!tidakAktif_) {
        tidakAktif_ = buatTidakAktif();
        tidakAktif_->setWindowFlag(Qt::Dialog);
        tidakAktif_->setAttribute(Qt::WA_DeleteOnClose);
        connect(tidakAktif_, &DaftarTidakAktif::diaktifkan, this, [this] { isi_data(); });
    }
    kendali::tampilkanJendela(tidakAktif_);
}

bool DaftarMitraDasar::eventFilter(QObject* objek, QEvent* event)
{
    // The double click is not consumed and still reaches the label, whereas the key taken below
    // ends here: the focus moves on and the grid never sees it.
    if (objek == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        tombolCek_->show();
        Label10->show();
    } else if (objek == flexgrid && kendali::tombolSpasi(event)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
