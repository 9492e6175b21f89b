/*
 * Lists sales in a date range, shows the lines and amounts of the current row, and hands a chosen
 * sale to the window that asked for it. One window serves several purposes: the constructor hides
 * the purpose-bound buttons, and siapkan shows the ones needed. The hidden Check1 holds the mode,
 * and sumber derives from it whether own sales or handed-over ones are read. In the handed-over
 * mode, ambilData opens the dialog that pulls waiting sales, and terimaMutasi checks one, receives
 * it and passes it to the purchase through the callback set by aturPenerimaMutasi.
 */
#include "sales/windows/Htpenjualan.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "sales/cetak_jual.h"
#include "sales/transfer.h"
#include "sales/windows/Tpenjualan.h"
#include "ui/baris_aktif.h"
#include "ui/detail_dokumen.h"
#include "ui/formulir.h"
#include "sales/windows/pilihdata.h"
#include "ui/editor_baris.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;
using daftar_jual::Sumber;

// The listed sales, formatted as they are drawn: a long range holds many thousands.
class Htpenjualan::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows and mode change inside one model reset, so a view never paints new rows under the old
    // mode. The reset also drops the view's selection and current row.
    void setIsi(QVector<daftar_jual::Penjualan> isi, bool mutasi)
    {
        beginResetModel();
        isi_ = std::move(isi);
        mutasi_ = mutasi;
        endResetModel();
    }
    // The reference and the rows behind it hold only until the next setIsi, so callers copy the
    // number they need.
    const QVector<daftar_jual::Penjualan>& isi() const { return isi_; }

    // A flat table has no children, so a valid parent must answer 0; Qt expects this of table
    // models.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(isi_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 9; }

    // The nine headings have to match columnCount and the cases in data. Vertical headers and
    // other roles get an empty value.
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        static const QStringList judul{"No. Trans.", "Tanggal", "No. Order", "Kode", "Pelanggan",
                                       "Keterangan", "Bayar",   "total",     "cek"};
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole)
            return judul.value(bagian);
        return {};
    }

    // Answers one role at a time, formatting cells only when they are drawn. The tick appears in
    // column 0 and only for handed-over sales; it cannot be clicked, because the model does not
    // make its items user-checkable. The total in column 7 is right-aligned, and column 8 drops
    // through the switch to the raw `cek` value. The row must lie within the loaded sales.
    QVariant data(const QModelIndex& i, int peran) const override
    {
        const daftar_jual::Penjualan& p = isi_[i.row()];
        // A handed-over sale already received as a purchase: red and ticked.
        const bool diproses = mutasi_ && p.cek.compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0;
        if (peran == Qt::ForegroundRole && diproses)
            return QBrush(Qt::red);
        if (peran == Qt::CheckStateRole && i.column() == 0 && mutasi_)
            return diproses ? Qt::Checked : Qt::Unchecked;
        if (peran == Qt::TextAlignmentRole && i.column() == 7)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (peran != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case 0: return p.nomor;
        case 1: return p.tanggal;
        case 2: return p.noSo;
        case 3: return p.kodePelanggan;
        case 4: return p.pelanggan;
        case 5: return p.keterangan;
        case 6: return p.caraBayar;
        case 7: return angka::standar(p.total);
        }
        return p.cek;
    }

private:
    QVector<daftar_jual::Penjualan> isi_;
    bool mutasi_ = false;
};

// Qt::Window makes this a window of its own even when it has a parent. No sales are loaded here:
// the caller first chooses the mode with siapkan, and isi_data fills the list later.
Htpenjualan::Htpenjualan(const QSqlDatabase& db, const Sesi& sesi, Tpenjualan* pemanggil, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), sesi_(sesi), pemanggil_(pemanggil)
{
    setObjectName(QStringLiteral("Htpenjualan"));
    setWindowTitle(QStringLiteral("Transaksi Penjualan"));

    Label7 = ui::label(QStringLiteral("Daftar Transaksi Penjualan"), this, QStringLiteral("Label7"));
    QFont f = Label7->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Label7->setFont(f);
    const ui::KisaranTanggal kisaran = ui::kisaranTanggal(this);
    DTPicker1 = kisaran.DTPicker1;
    DTPicker2 = kisaran.DTPicker2;
    Text1 = kisaran.Text1;
    Text2 = kisaran.Text2;
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Tampilkan"), kisaran.frame);
    kisaran.tata->addWidget(Command1);
    kisaran.tata->addStretch();
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->hide();
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Label12 = ui::label(QStringLiteral("= Sudah pernah diproses"), Frame4, QStringLiteral("Label12"));
    auto* merah = ui::label(QStringLiteral("Merah"), Frame4);
    merah->setStyleSheet(QStringLiteral("color: red"));
    auto* tataFrame4 = new QHBoxLayout(Frame4);
    tataFrame4->addWidget(merah);
    tataFrame4->addWidget(Label12);
    Frame4->hide();

    model_ = new Model(this);
    ListView1 = ui::daftarBaris(QStringLiteral("ListView1"), model_, this);

    flexgrid = ui::gridDetail(this);
    Text3 = ui::kotak(QStringLiteral("Text3"), this, true);
    kotak_ = ui::kotakDetail(this, QStringLiteral("TxtPPn"), QStringLiteral("Pajak"));
    txttotal = kotak_.txttotal;
    txtbiaya = kotak_.txtbiaya;
    TxtPPn = kotak_.ppn;
    totals = kotak_.totals;
    txtuangmuka = kotak_.txtuangmuka;
    txtsisa = kotak_.txtsisa;

    cmdpilih = ui::tombol(QStringLiteral("cmdpilih"), QStringLiteral("Pilih"), this);
    cmdpilih2 = ui::tombol(QStringLiteral("cmdpilih2"), QStringLiteral("Pilih"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Pilih"), this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Ambil Data"), this);
    cmd_cetak = ui::tombol(QStringLiteral("cmd_cetak"), QStringLiteral("Cetak Ulang"), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Srt Jalan"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    // These five belong to particular purposes and stay hidden until siapkan shows them; reprint
    // and exit are there in every mode.
    for (QPushButton* t : {cmdpilih, cmdpilih2, Command2, Command3, Command4})
        t->hide();
    // Receiving and pulling stay disabled until the list has been requested once with Command1,
    // whose handler enables both.
    for (QPushButton* t : {Command2, Command3})
        t->setEnabled(false);

    auto* tombol = new QHBoxLayout;
    tombol->addWidget(Text3);
    for (QPushButton* t : {cmdpilih, cmdpilih2, Command2, Command3, cmd_cetak, Command4})
        tombol->addWidget(t);
    tombol->addStretch();
    tombol->addWidget(Frame4);
    tombol->addWidget(cmdkeluar);
    auto* utama = new QVBoxLayout(this);
    utama->addWidget(Label7);
    utama->addWidget(kisaran.frame);
    utama->addWidget(ListView1, 3);
    utama->addWidget(ui::label(QStringLiteral("Detail Transaksi"), this));
    utama->addWidget(flexgrid, 2);
    utama->addLayout(kotak_.tata);
    utama->addLayout(tombol);

    const QDate hariIni = jam::hariIni();
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setDate(hariIni);
        // QDateEdit emits dateChanged only when the date really changes, so a picker already on
        // today would stay silent. Emitting it by hand makes sure that whatever follows the signal
        // runs at least once.
        Q_EMIT d->dateChanged(hariIni);
    }
    connect(Command1, &QPushButton::clicked, this, [this] {
        for (QPushButton* t : {Command2, Command3})
            t->setEnabled(true);
        isi_data();
    });
    connect(Command2, &QPushButton::clicked, this, &Htpenjualan::terimaMutasi);
    connect(Command3, &QPushButton::clicked, this, &Htpenjualan::ambilData);
    ui::ikutiBarisAktif(ListView1, [this](int baris) { tampilDetail(baris); });
    connect(cmdpilih, &QPushButton::clicked, this, &Htpenjualan::pilihRetur);
    connect(cmdpilih2, &QPushButton::clicked, this, &Htpenjualan::pilihPenyesuaian);
    connect(cmd_cetak, &QPushButton::clicked, this, &Htpenjualan::cetakUlang);
    connect(Command4, &QPushButton::clicked, this, &Htpenjualan::suratJalan);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);
    ui::kosongkanDetail(flexgrid);
    ui::batasiIsian(this);
}

// Takes either "mutasi" or the object name of the hidden button to show, for example "cmdpilih2".
// An unknown name shows nothing. It belongs before the first isi_data, because the ticked Check1
// decides which sales are read.
void Htpenjualan::siapkan(const QString& untuk)
{
    if (untuk == QStringLiteral("mutasi")) {
        Check1->setChecked(true);
        // The element type is spelled out because the widgets are of different classes, from which
        // the loop could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Frame4, Label12})
            w->show();
        Label7->setText(QStringLiteral("Daftar Transaksi Mutasi Gudang"));
        return;
    }
    if (QPushButton* t = findChild<QPushButton*>(untuk))
        t->show();
}

// The single place where the mode is turned into a source. The list, the detail and the model's
// colouring all ask here, so they cannot disagree.
Sumber Htpenjualan::sumber() const { return Check1->isChecked() ? Sumber::Mutasi : Sumber::Sendiri; }

void Htpenjualan::isi_data()
{
    ui::jalankanAtauLapor(this, [this] {
        model_->setIsi(daftar_jual::daftar(db_, DTPicker1->date(), DTPicker2->date(), sumber(), kodePelanggan_),
                       sumber() == Sumber::Mutasi);
    });
}

// Runs as the current row changes. The range check covers a row of -1 and a row that no longer
// exists after the model was reloaded.
void Htpenjualan::tampilDetail(int baris)
{
    if (baris < 0 || baris >= model_->rowCount())
        return;
    const QString nomor = model_->isi()[baris].nomor;
    // This box is more than display: cetak prints the sale whose number stands here, not the
    // selected one.
    Text3->setText(nomor);
    std::optional<daftar_jual::Detail> d;
    if (!ui::jalankanAtauLapor(this, [&] { d = daftar_jual::detail(db_, nomor, sumber()); }) || !d)
        return;
    ui::tampilkanDetail(kotak_, flexgrid, *d);
}

// Uses the view's row directly as an index into the model's sales, which is right only while the
// view shows the model without sorting or filtering in between. Without a selection it returns an
// empty string, which the callers test.
QString Htpenjualan::nomorTerpilih() const
{
    const QModelIndexList pilih = ListView1->selectionModel()->selectedRows();
    if (pilih.isEmpty())
        return {};
    return model_->isi()[pilih.first().row()].nomor;
}

// The calling window does the work with the number; this window only closes. Without a caller, or
// with nothing selected, it stays open and nothing happens.
void Htpenjualan::pilihRetur()
{
    const QString nomor = nomorTerpilih();
    if (nomor.isEmpty() || !pemanggil_)
        return;
    pemanggil_->pilihPenjualanRetur(nomor);
    close();
}

// The sale's origin is read before any field of the caller is touched, so a failed read or a
// missing sale leaves the caller's form as it was and this window open.
void Htpenjualan::pilihPenyesuaian()
{
    const QString nomor = nomorTerpilih();
    if (nomor.isEmpty() || !pemanggil_)
        return;
    std::optional<daftar_jual::Asal> a;
    if (!ui::jalankanAtauLapor(this, [&] { a = daftar_jual::asal(db_, nomor); }) || !a)
        return;
    // `kosongkan_pelanggan`, then the sale's number and customer.
    Tpenjualan* t = pemanggil_;
    for (QLineEdit* k : {t->txtkode, t->txtnama, t->txtket})
        k->clear();
    t->Text4->setText(a->nomor);
    t->txtnama->setText(a->pelanggan);
    t->txtkode->setText(a->kodePelanggan);
    t->txtket->setText(QStringLiteral("Penyesuaian"));
    close();
}

// Both values are needed together: terimaMutasi does nothing unless the opening window and the
// callback are both there. The callback receives a map with "nomor" and with "baris", a list of
// one map per line.
void Htpenjualan::aturPenerimaMutasi(QWidget* pembuka, std::function<void(const QVariantMap&)> penerima)
{
    pembukaMutasi_ = pembuka;
    penerimaMutasi_ = std::move(penerima);
}

// The dialog is shown without blocking and deletes itself on closing, so the result comes back by
// signal. The reload keeps the dates in the pickers, so a pulled sale dated outside them does not
// appear.
void Htpenjualan::ambilData()
{
    auto* w = new pilihdata(db_, sesi_, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The pulled sales appear at once.
    connect(w, &pilihdata::diambil, this, &Htpenjualan::isi_data);
    w->siapkanAmbil();
    w->show();
}

// Receives the selected sale in two passes. periksa only looks, and its findings are told to the
// user; terima then checks again under the save lock. Message boxes stand between the two, so the
// state may have changed by then. The window closes only after the purchase has been given the
// lines.
void Htpenjualan::terimaMutasi()
{
    const QString nomor = nomorTerpilih();
    // The purchase that receives the sale must still be open: the sale counts as received.
    if (nomor.isEmpty() || !pembukaMutasi_ || !penerimaMutasi_)
        return;
    try {
        const transfer::Penerimaan cek = transfer::periksa(db_, nomor);
        if (cek.sudahDiproses) {
            ui::pesan(this, transfer::pesanSudahDiproses(), ui::judulBawaan());
        } else {
            for (const transfer::BarangBaru& b : cek.barangBaru)
                ui::pesan(this, transfer::pesanBarangBaru(b), ui::judulBawaan());
            ui::pesan(this, transfer::pesanBarangLengkap(), ui::judulBawaan());
        }
        // Handing over `cek` lets terima compare what the user was told with the present state: a
        // sale announced as waiting but received by someone else in the meantime is refused, and
        // the catch below shows the message.
        const transfer::Penerimaan p = transfer::terima(db_, sesi_.userId, nomor, cek);
        // The lines travel as maps with text keys, so the receiver must use exactly these names.
        // Amounts are copied, not computed: 3 units at 5,000 with a stored total of 15,000 arrive
        // as those three values.
        QVariantList baris;
        for (const daftar_jual::BarisDetail& b : p.baris)
            baris << QVariantMap{{QStringLiteral("kode"), b.kode},     {QStringLiteral("nama"), b.nama},
                                 {QStringLiteral("jumlah"), b.jumlah}, {QStringLiteral("satuan"), b.satuan},
                                 {QStringLiteral("harga"), b.harga},   {QStringLiteral("total"), b.total}};
        penerimaMutasi_({{QStringLiteral("nomor"), nomor}, {QStringLiteral("baris"), baris}});
    } catch (const Galat& g) {
        // Errors from the check, the save or the callback end here. The window stays open, so
        // another sale can be chosen.
        ui::pesan(this, g.pesan(), ui::judulBawaan());
        return;
    }
    close();
}

// Prints the invoice or the delivery note of the sale whose number is in Text3, so a row must have
// been shown before. The two documents differ only in the kind passed to cetakFaktur.
void Htpenjualan::cetak(bool suratJalan)
{
    try {
        cetak_jual::TeksFaktur teks;
        teks.namaUser = sesi_.namaUser;
        lp::tampilkan(this, cetak_jual::cetakFaktur(db_,
                                                    suratJalan ? cetak_jual::CetakFaktur::SuratJalan
                                                               : cetak_jual::CetakFaktur::CetakUlang,
                                                    Text3->text(), sesi_.userId, teks));
    } catch (const GalatData&) {
        // GalatData is handled ahead of Galat and answered with the fixed no-invoice message;
        // other errors show their own text in a critical box.
        ui::pesan(this, cetak_jual::pesanTidakAdaFaktur(), ui::judulBawaan());
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void Htpenjualan::cetakUlang() { cetak(false); }
void Htpenjualan::suratJalan() { cetak(true); }

}  // namespace selvantar
