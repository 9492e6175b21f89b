/*
 * Shows the purchases of a date range and works on the one chosen from them. A date change loads
 * just the row keys into the model, which then reads the row fields page by page as the view draws
 * them. A row that becomes active goes through tampilDetail, which sets Label7, detail_ and
 * tanggal_ together; the reprint, shelf move and price tools work from those members, so they must
 * change as one. The pick buttons work from the selected row instead, and hand named values to the
 * receiver stored by siapkan before the window closes. A failed load of the list or of a detail is
 * reported and leaves what was shown before.
 */
#include "purchases/windows/Htpembelian.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QBrush>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/jam.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "platform/report/pratinjau.h"
#include "purchases/cetak_beli.h"
#include "purchases/harga_beli.h"
#include "ui/baris_aktif.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;

// The listed purchases by their row keys; a row's fields are read with its page when it is first
// drawn, so a year of purchases shows at once.
class Htpembelian::Model : public QAbstractTableModel {
public:
    Model(const QSqlDatabase& db, QObject* induk) : QAbstractTableModel(induk), db_(db) {}

    void setKunci(QVector<qint64> kunci)
    {
        // The cached pages are numbered by position in the list, not by key, so they must be
        // dropped together with the old keys. If they stayed, page 0 of the previous range would
        // be drawn for the first 200 rows of the new one.
        beginResetModel();
        kunci_ = std::move(kunci);
        halaman_.clear();
        endResetModel();
    }

    // Row `r` (inside the list); reading it may throw a Galat.
    const daftar_beli::Pembelian& baris(int r) const
    {
        // Row 450 with pages of 200 gives page 2, which starts at key 400; the row is then entry
        // 50 of that page.
        const int h = r / barisHalaman;
        auto it = halaman_.find(h);
        if (it == halaman_.end()) {
            const int awal = h * barisHalaman;
            // The read finishes before the insert, so a throw leaves no entry behind and the page
            // counts as not yet read. The last page may be short: mid() returns just the keys that
            // remain.
            it = halaman_.insert(h, daftar_beli::bacaBaris(db_, kunci_.mid(awal, barisHalaman)));
        }
        // This index holds only if a page has one entry per key, in key order. The reference
        // points into the cache and ends with the next setKunci, so callers that keep a row copy
        // it, as tampilDetail and terpilih do.
        return (*it)[r % barisHalaman];
    }

    // The table is flat: under a valid parent there are no rows or columns, or a view could take
    // the cells for branches of a tree.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(kunci_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 8; }

    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        static const QStringList judul{"No. Trans.", "Tanggal",    "No. Order", "Kode ",
                                       "Pemasok",    "Keterangan", "Bayar",     "Status"};
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole)
            return judul.value(bagian);
        return {};
    }

    QVariant data(const QModelIndex& i, int peran) const override
    {
        if (peran != Qt::DisplayRole && peran != Qt::ForegroundRole)
            return {};
        const daftar_beli::Pembelian* p = nullptr;
        // Qt calls data() while painting and does not support exceptions passing through its event
        // handling, so a failed read has to stop here.
        try {
            p = &baris(i.row());
        } catch (const Galat&) {
            return {};  // a failed page read draws empty cells; the next draw reads it again
        }
        // Moved to the display shelf already.
        if (peran == Qt::ForegroundRole)
            return p->diEtalase() ? QVariant(QBrush(Qt::red)) : QVariant();
        switch (i.column()) {
        case 0: return p->nomor;
        case 1: return p->tanggal;
        case 2: return p->noPo;
        case 3: return p->kodePemasok;
        case 4: return p->pemasok;
        case 5: return p->keterangan;
        case 6: return p->caraBayar;
        }
        // Column 7, the last, is not a case of the switch and ends here.
        return p->status;
    }

private:
    // The page number, the start of a page and the index within it are all derived from this one
    // value, so it can be changed here alone.
    static constexpr int barisHalaman = 200;
    QSqlDatabase db_;
    QVector<qint64> kunci_;
    // Mutable because data() is const and yet fills the cache on the first draw of a page.
    mutable QHash<int, QVector<daftar_beli::Pembelian>> halaman_;
};

namespace {

QString pesanKesalahan() { return QStringLiteral("Ada kesalahan proses, silahkan ulangi .. "); }
QString pesanBelumDipilih() { return QStringLiteral(" data belum di pilih ..."); }

}  // namespace

Htpembelian::Htpembelian(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Htpembelian"));
    setWindowTitle(QStringLiteral("Transaksi Pembelian"));

    QLabel* judul = kendali::judul(QStringLiteral("Daftar Transaksi Pembelian"), this, 1.3);
    const ui::KisaranTanggal kisaran = ui::kisaranTanggal(this);
    DTPicker1 = kisaran.DTPicker1;
    DTPicker2 = kisaran.DTPicker2;
    Text1 = kisaran.Text1;
    Text2 = kisaran.Text2;
    kisaran.tata->addStretch();

    model_ = new Model(db_, this);
    ListView1 = ui::daftarBaris(QStringLiteral("ListView1"), model_, this);
    Label7 = ui::label(QString(), this, QStringLiteral("Label7"));
    flexgrid = ui::gridDetail(this);
    kotak_ = ui::kotakDetail(this, QStringLiteral("tppn"), QStringLiteral("PPN"));
    txttotal = kotak_.txttotal;
    txtbiaya = kotak_.txtbiaya;
    tppn = kotak_.ppn;
    totals = kotak_.totals;
    txtuangmuka = kotak_.txtuangmuka;
    txtsisa = kotak_.txtsisa;
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    cmdpilih = ui::tombol(QStringLiteral("cmdpilih"), QStringLiteral("Pilih"), this);
    cmdpilih2 = ui::tombol(QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"), this);
    Cmd_Costing = ui::tombol(QStringLiteral("Cmd_Costing"), QStringLiteral("Pilih"), this);
    cmd_cetak = ui::tombol(QStringLiteral("cmd_cetak"), QStringLiteral("Cetak Ulang"), this);
    cmdEtalase = ui::tombol(QStringLiteral("cmdEtalase"), QStringLiteral("Transf ke  Etalase"), this);
    cmd_persenharga = ui::tombol(QStringLiteral("cmd_persenharga"), QStringLiteral("Update Hrg Jual"), this);
    cmd_cek = ui::tombol(QStringLiteral("cmd_cek"), QStringLiteral("Cek Hrg Jual"), this);
    Cetak_Gon = ui::tombol(QStringLiteral("Cetak_Gon"), QStringLiteral("Cetak Gondola"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    for (QPushButton* t : {cmdpilih, cmdpilih2, Cmd_Costing, cmdEtalase})
        t->hide();
    // Reprinting waits until tampilDetail has shown a purchase with lines; "Cetak Gondola" gets
    // its state from the login further down.
    for (QPushButton* t : {cmd_cetak, cmd_cek, Cetak_Gon})
        t->setEnabled(false);

    auto* tombol = new QHBoxLayout;
    for (QPushButton* t : {cmdpilih, cmdpilih2, Cmd_Costing, cmd_cetak, cmdEtalase, cmd_persenharga, cmd_cek, Cetak_Gon})
        tombol->addWidget(t);
    tombol->addStretch();
    tombol->addWidget(cmdkeluar);
    auto* detail = new QHBoxLayout;
    detail->addWidget(ui::label(QStringLiteral("Detail Transaksi"), this));
    detail->addWidget(Label7);
    detail->addStretch();
    auto* utama = new QVBoxLayout(this);
    utama->addWidget(judul);
    utama->addWidget(kisaran.frame);
    utama->addWidget(ListView1, 3);
    utama->addLayout(detail);
    utama->addWidget(flexgrid, 2);
    utama->addLayout(kotak_.tata);
    utama->addWidget(P1);
    utama->addLayout(tombol);

    // The settings and the login as the window opens.
    cmd_persenharga->setEnabled(pengaturan::aktif(db_, QStringLiteral("persenjual")));
    Cetak_Gon->setEnabled(sesi_.kasir);
    const QDate hariIni = jam::hariIni();
    // The dates are set and announced before isi_data is connected, so opening the window does not
    // load the list once per date box. The single isi_data() at the end of the constructor makes
    // the first load, when the model and the message helpers have everything they use.
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setDate(hariIni);
        Q_EMIT d->dateChanged(hariIni);
        connect(d, &QDateEdit::dateChanged, this, &Htpembelian::isi_data);
    }
    ui::ikutiBarisAktif(ListView1, [this](int baris) { tampilDetail(baris); });
    connect(flexgrid, &QTableWidget::cellDoubleClicked, this, [this](int baris, int) { ubahHarga(baris); });
    connect(cmdpilih, &QPushButton::clicked, this, &Htpembelian::pilihRetur);
    connect(cmdpilih2, &QPushButton::clicked, this, &Htpembelian::pilihPenyesuaian);
    connect(Cmd_Costing, &QPushButton::clicked, this, &Htpembelian::pilihCosting);
    connect(cmd_cetak, &QPushButton::clicked, this, &Htpembelian::cetakUlang);
    connect(cmdEtalase, &QPushButton::clicked, this, &Htpembelian::transfEtalase);
    connect(cmd_persenharga, &QPushButton::clicked, this, &Htpembelian::updateHargaJual);
    connect(cmd_cek, &QPushButton::clicked, this, &Htpembelian::cekHargaJual);
    connect(Cetak_Gon, &QPushButton::clicked, this, &Htpembelian::cetakGondola);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    isi_data();
    ui::batasiIsian(this);
}

void Htpembelian::siapkan(const QString& tombolPilih, Penerima penerima)
{
    // Call this once per window: it shows a button but hides none, so a second call with another
    // name would leave two pick buttons on view. The name is compared with the object names given
    // in the constructor, so renaming a button there also changes what openers must pass.
    penerima_ = std::move(penerima);
    for (QPushButton* t : {cmdpilih, cmdpilih2, Cmd_Costing})
        if (t->objectName() == tombolPilih)
            t->show();
    if (tombolPilih == Cmd_Costing->objectName())
        Cetak_Gon->setEnabled(false);
}

void Htpembelian::isi_data()
{
    // If reading the keys fails, setKunci is not reached and the model keeps its previous list.
    ui::jalankanAtauLapor(this, [this] { model_->setKunci(daftar_beli::daftar(db_, DTPicker1->date(), DTPicker2->date())); });
}

void Htpembelian::segarkanDaftar() { isi_data(); }

void Htpembelian::tampilDetail(int baris)
{
    if (baris < 0 || baris >= model_->rowCount())
        return;
    // Everything is read into locals first. When the row or its detail cannot be read, or there is
    // no detail, the method leaves with the former purchase still shown and the members still
    // matching each other.
    daftar_beli::Pembelian p;
    std::optional<dokumen::Detail> d;
    if (!ui::jalankanAtauLapor(this, [&] {
            p = model_->baris(baris);
            d = daftar_beli::detail(db_, p.nomor);
        }) ||
        !d)
        return;
    // From here nothing is read again: the lines, the date, the number and the grid are switched
    // to the new purchase in one go.
    detail_ = *d;
    tanggal_ = p.tanggal;
    Label7->setText(p.nomor);
    ui::tampilkanDetail(kotak_, flexgrid, detail_);
    cmd_cetak->setEnabled(!detail_.baris.isEmpty());
    cmdEtalase->setEnabled(!p.diEtalase());
}

std::optional<daftar_beli::Pembelian> Htpembelian::terpilih()
{
    // The selection decides here, not Label7: a pick concerns the row marked in the list, even if
    // its detail could not be shown. When the read throws, the assignment does not happen and the
    // result stays empty.
    const QModelIndexList pilih = ListView1->selectionModel()->selectedRows();
    std::optional<daftar_beli::Pembelian> p;
    if (!pilih.isEmpty())
        ui::jalankanAtauLapor(this, [&] { p = model_->baris(pilih.first().row()); });
    return p;
}

void Htpembelian::serahkan(const QVariantMap& nilai)
{
    if (penerima_)
        penerima_(nilai);
    // Done with: closed, not hidden, so that no second window of its title lingers.
    close();
}

void Htpembelian::pilihRetur()
{
    // Without a selected row nothing is handed over and the window stays open for another try; the
    // other two picks do the same.
    if (const auto p = terpilih())
        serahkan({{QStringLiteral("nomor"), p->nomor}});
}

void Htpembelian::pilihPenyesuaian()
{
    const auto p = terpilih();
    if (!p)
        return;
    serahkan({{QStringLiteral("nomor"), p->nomor},
              {QStringLiteral("kode"), p->kodePemasok},
              {QStringLiteral("nama"), p->pemasok}});
}

void Htpembelian::pilihCosting()
{
    const auto p = terpilih();
    if (!p)
        return;
    QVariantList baris;
    // The remaining lines are gathered completely before anything is handed over. If the read
    // fails halfway, the receiver gets no partial list, the window stays open and the button stays
    // visible.
    try {
        for (const daftar_beli::BarisSisa& b : daftar_beli::barisSisa(db_, p->nomor))
            baris.append(QVariantMap{{QStringLiteral("kode"), b.kode},
                                     {QStringLiteral("nama"), b.nama},
                                     {QStringLiteral("sisa"), b.sisa},
                                     {QStringLiteral("satuan3"), b.satuan3}});
    } catch (const Galat&) {
        ui::pesan(this, pesanKesalahan(), ui::judulBawaan());
        return;
    }
    Cmd_Costing->hide();
    serahkan({{QStringLiteral("nomor"), p->nomor}, {QStringLiteral("baris"), baris}});
}

void Htpembelian::cetakUlang()
{
    // The purchase is printed from the database by the number in Label7, not from the lines in the
    // grid, and the cost captions are read afresh for each print.
    try {
        lp::tampilkan(this, pembelian::cetakPembelian(db_, Label7->text(), pembelian::bacaLabelBiaya(db_)));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"));
    }
}

// ---- move to the display shelf ------------------------------------------------------------------

void Htpembelian::transfEtalase()
{
    // Moves the shown purchase in three steps: plan from the database, settle the short lines with
    // the user, then save the lines collected in `pindah`.
    const QString nomor = Label7->text();
    if (nomor.isEmpty())
        return;
    QVector<daftar_beli::BarisEtalase> rencana;
    if (!ui::jalankanAtauLapor(this, [&] { rencana = daftar_beli::rencanaEtalase(db_, nomor); }))
        return;
    // Short lines are asked about before the lock: skipped on Yes, the rest left on No.
    QVector<mutasi::Baris> pindah;
    for (int i = 0; i < rencana.size(); ++i) {
        const daftar_beli::BarisEtalase& b = rencana[i];
        if (b.keadaan == daftar_beli::Keadaan::Pindah)
            pindah.append(b.baris);
        if (b.keadaan != daftar_beli::Keadaan::Kurang)
            continue;
        ui::pesan(this, mutasi::pesanKurangDiGudang(b.baris.nama), ui::judulBawaan());
        // After a short line at the very end there is nothing left to continue with, so the
        // question is not asked.
        if (i + 1 == rencana.size() || !ui::konfirmasi(this, mutasi::pertanyaanLanjut()))
            break;
    }
    if (!ui::jalankanSimpan(this, [&] { daftar_beli::pindahKeEtalase(db_, sesi_.userId, nomor, pindah); },
                            QStringLiteral("Proses selesai !")))
        return;
    ui::segarkanDaftarTerbuka(QStringLiteral("DMutasi"));
    // The cached rows still carry the state from before the move, so the list is loaded again to
    // colour the purchase. The button is switched off directly because its state otherwise changes
    // only when a row is shown.
    isi_data();
    cmdEtalase->setEnabled(false);
}

// ---- selling prices -----------------------------------------------------------------------------

void Htpembelian::updateHargaJual()
{
    // The percentage is read before the save begins, so a failure there is reported without
    // starting one. The codes are passed on as they stand in the shown lines, repeated ones
    // included.
    double persen = 0;
    if (!ui::jalankanAtauLapor(this, [&] { persen = harga_beli::persenJual(db_); }))
        return;
    QStringList kode;
    for (const dokumen::BarisDetail& b : detail_.baris)
        kode.append(b.kode);
    ui::jalankanSimpan(
        this, db_, sesi_.userId, [&](Simpanan& s) { harga_beli::updateHargaJual(s, kode, persen); },
        harga_beli::pesanUpdateSelesai());
}

bool Htpembelian::tulisSementara(
    const std::function<void(const QVector<dokumen::BarisDetail>&, const std::function<void(int, int)>&)>& tulis)
{
    if (Label7->text().isEmpty()) {
        ui::pesan(this, pesanBelumDipilih(), ui::judulBawaan());
        return false;
    }
    // A purchase without lines gives the range 0 to 1, since Qt draws a range of 0 to 0 as an
    // endless busy bar.
    P1->setRange(0, std::max(1, int(detail_.baris.size())));
    P1->setValue(0);
    P1->show();
    const bool jadi = ui::jalankanAtauLapor(this, [&] {
        // The callback's second number is ignored because the range was already set from the
        // number of lines.
        tulis(detail_.baris, [this](int selesai, int) { P1->setValue(selesai); });
    });
    // Reached after a failure too, because the helper reports the error and returns false instead
    // of throwing.
    P1->hide();
    return jadi;
}

void Htpembelian::cekHargaJual()
{
    if (!sesi_.CEditHpp) {
        ui::pesan(this, QStringLiteral(" Tidak bisa cek harga jual... keterbatasan hak akses.."), ui::judulBawaan());
        return;
    }
    // The report reads the rows written under this user id, so it is printed only after the
    // writing succeeded; otherwise it would show what an earlier run left there.
    const QString userId = sesi_.userId;
    if (!tulisSementara([&](const auto& baris, const auto& kemajuan) {
            harga_beli::tulisCekHarga(db_, userId, baris, kemajuan);
        }))
        return;
    // The first ten characters are the year-month-day part; a time following them would make the
    // ISO date parse fail.
    const QString tanggal = ui::teksTanggal(QDate::fromString(tanggal_.left(10), Qt::ISODate));
    ui::jalankanAtauLapor(
        this, [&] { lp::tampilkan(this, harga_beli::cetakCekHarga(db_, userId, Label7->text(), tanggal)); });
}

void Htpembelian::cetakGondola()
{
    const QString userId = sesi_.userId;
    // Same two steps as cekHargaJual, writing first and printing second, but without the check of
    // CEditHpp.
    if (!tulisSementara([&](const auto& baris, const auto& kemajuan) {
            harga_beli::tulisGondola(db_, userId, baris, kemajuan);
        }))
        return;
    ui::jalankanAtauLapor(this, [&] { lp::tampilkan(this, harga_beli::cetakGondola(db_, userId)); });
}

void Htpembelian::ubahHarga(int baris)
{
    // A row below the last line names no item.
    if (baris < 0 || baris >= detail_.baris.size() || detail_.baris[baris].kode.isEmpty())
        return;
    ui::KonteksJendela k;
    k.sesi = &sesi_;
    k.induk = this;
    k.nilai.insert(QStringLiteral("kode"), detail_.baris[baris].kode);
    // No window may come back, and then the double-click does nothing. The new window has this one
    // as its parent, so the Qt::Window flag is needed to make it float on its own. Changing that
    // flag can hide a widget in Qt, which is why show() comes last.
    if (QWidget* w = ui::buatJendela(QStringLiteral("ubahhargajual"), k)) {
        w->setWindowFlag(Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

}  // namespace selvantar
