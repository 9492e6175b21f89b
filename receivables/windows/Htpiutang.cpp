/*
 * Shows the documents of a date range in two lists, open and settled, with the lines of the active
 * document below. Each list has its own Model, filled whole from one daftar_pos::dokumen call. A
 * date change reloads both lists, a tab change the one being shown, and the total follows the
 * visible tab. Deleting works from the settled list, which is then read again. The side kept in
 * `sisi_` is passed to every query, so receivables and payables share all of this code.
 */
#include "receivables/windows/Htpiutang.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "ui/formulir.h"
#include "core/jam.h"
#include "ui/baris_aktif.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using daftar_pos::Sisi;

// One list's rows, formatted as they are drawn: a list of a long range holds many thousands.
class Htpiutang::Model : public QAbstractTableModel {
public:
    // The headings also fix the column count, so they must agree with data(): the settled list has
    // 7 columns with the due date in column 6, the open list 9 with the due date in column 8.
    Model(bool lunas, Sisi sisi, QObject* induk) : QAbstractTableModel(induk), lunas_(lunas)
    {
        const bool piutang = sisi == Sisi::Piutang;
        const QString mitra = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Pemasok");
        judul_ = QStringList{"No.Transaksi", "Tanggal", "Kode " + mitra, "Nama " + mitra, "Keterangan"};
        if (lunas)
            judul_ << "Jumlah" << "Jatuh Tempo";
        else
            judul_ << (piutang ? "Jumlah Piutang" : "Jumlah Hutang") << "Jumlah Bayar"
                   << (piutang ? "Sisa Piutang" : "Sisa Hutang") << "Jatuh Tempo";
    }

    void setData(daftar_pos::DaftarDokumen d, const QDate& hariIni)
    {
        // The reset brackets the whole swap, because the new list may have a different number of
        // rows and views must drop their old indexes.
        beginResetModel();
        data_ = std::move(d);
        hariIni_ = hariIni;
        endResetModel();
    }
    const daftar_pos::DaftarDokumen& isi() const { return data_; }

    // A valid parent is a cell, and cells of a flat table have no children, hence 0.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(data_.baris.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(judul_.size()); }

    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole)
            return judul_.value(bagian);
        return {};
    }

    QVariant data(const QModelIndex& i, int peran) const override
    {
        // The row is used unchecked, so callers must pass an index that lies within the loaded
        // rows.
        const daftar_pos::Dokumen& d = data_.baris[i.row()];
        const int jatuhTempo = lunas_ ? 6 : 8;
        // Amounts sit between the description and the due date: column 5 alone in the settled
        // list, columns 5 to 7 in the open one.
        const bool angka = i.column() >= 5 && i.column() < jatuhTempo;
        if (peran == Qt::TextAlignmentRole)
            return angka ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        // No column is tested here, so an overdue document turns red across its whole row.
        if (peran == Qt::ForegroundRole && !lunas_ && daftar_pos::jatuhTempoLewat(d.jatuhTempo, hariIni_))
            return QBrush(Qt::red);
        if (peran != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case 0: return d.nomor;
        case 1: return d.tanggal;
        case 2: return d.kodeMitra;
        case 3: return d.namaMitra;
        case 4: return d.keterangan;
        case 5: return angka::standar(d.jumlah);
        }
        // Must come before the second switch: column 6 is the due date in the settled list but the
        // amount paid in the open one.
        if (lunas_)
            return d.jatuhTempo;
        switch (i.column()) {
        case 6: return angka::standar(d.bayar);
        case 7: return angka::standar(d.sisa);
        }
        return d.jatuhTempo;
    }

private:
    // Chooses the column layout and switches off the overdue colour.
    bool lunas_;
    QStringList judul_;
    daftar_pos::DaftarDokumen data_;
    // The day of the last load. A window left open past midnight goes on judging overdue documents
    // by it until the list is reloaded.
    QDate hariIni_;
};

// The public constructors differ only in the side they pass to the protected one, which builds the
// window.
Htpiutang::Htpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : Htpiutang(db, userId, Sisi::Piutang, induk)
{
}

Hthutang::Hthutang(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : Htpiutang(db, userId, Sisi::Hutang, induk)
{
}

Htpiutang::Htpiutang(const QSqlDatabase& db, const QString& userId, Sisi sisi, QWidget* induk)
    : QWidget(induk, Qt::Window), sisi_(sisi), db_(db), userId_(userId)
{
    const bool piutang = sisi == Sisi::Piutang;
    setObjectName(piutang ? QStringLiteral("Htpiutang") : QStringLiteral("Hthutang"));
    setWindowTitle(piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang"));
    // Closing destroys the window, so it has to be created with new, and pointers to it end with
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* judul = ui::label(piutang ? QStringLiteral("Daftar transaksi piutang") : QStringLiteral("Daftar Transaksi Hutang"),
                            this);
    QFont f = judul->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    judul->setFont(f);

    const ui::KisaranTanggal kisaran = ui::kisaranTanggal(this);
    DTPicker1 = kisaran.DTPicker1;
    DTPicker2 = kisaran.DTPicker2;
    Text1 = kisaran.Text1;
    Text2 = kisaran.Text2;
    kisaran.tata->addStretch();

    terbuka_ = new Model(false, sisi, this);
    lunas_ = new Model(true, sisi, this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QString kepala = QString(62, QLatin1Char(' ')) +
                           (piutang ? QStringLiteral("Header Transaksi Piutang") : QStringLiteral("Header Transaksi Hutang"));
    ListView1 = ui::daftarBaris(QStringLiteral("ListView1"), terbuka_, this);
    ListView2 = ui::daftarBaris(QStringLiteral("ListView2"), lunas_, this);
    for (QTableView* v : {ListView1, ListView2}) {
        auto* tab = new QWidget(SSTab1);
        auto* lt = new QVBoxLayout(tab);
        lt->addWidget(ui::label(kepala, tab));
        lt->addWidget(v, 1);
        SSTab1->addTab(tab, v == ListView1 ? QStringLiteral("Belum Lunas") : QStringLiteral("Sudah Lunas"));
    }

    totals = ui::kotak(QStringLiteral("totals"), this, true);
    totals->setAlignment(Qt::AlignRight);
    flexgrid = new QTableWidget(0, 3, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();
    // The widths of the layout, in twips (15 to a pixel).
    const int lebar[] = {1300, 2400, 1500};
    // Integer division: 1300 / 15 gives 86 pixels, 2400 / 15 gives 160 and 1500 / 15 gives 100.
    for (int k = 0; k < 3; ++k)
        flexgrid->setColumnWidth(k, lebar[k] / 15);
    txttotal = ui::kotakJumlah(QStringLiteral("txttotal"), this);
    cmdhapus = ui::tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* utama = new QVBoxLayout(this);
    utama->addWidget(judul);
    utama->addWidget(kisaran.frame);
    utama->addWidget(SSTab1, 3);
    auto* baris = new QHBoxLayout;
    baris->addStretch();
    baris->addWidget(ui::label(piutang ? QStringLiteral("Total Piutang") : QStringLiteral("Total Hutang"), this));
    baris->addWidget(totals);
    utama->addLayout(baris);
    utama->addWidget(ui::label(QString(31, QLatin1Char(' ')) + (piutang ? QStringLiteral("Detail Transaksi Piutang")
                                                                         : QStringLiteral("Detail Transaksi Hutang")),
                               this));
    utama->addWidget(flexgrid, 2);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(cmdhapus);
    bawah->addWidget(cmdkeluar);
    bawah->addStretch();
    bawah->addWidget(ui::label(QStringLiteral("Total "), this));
    bawah->addWidget(txttotal);
    utama->addLayout(bawah);

    DTPicker1->setDate(jam::hariIni());
    DTPicker2->setDate(jam::hariIni());
    // A date change reloads both lists; connected after the first dates are set.
    for (QDateEdit* p : {DTPicker1, DTPicker2})
        connect(p, &QDateEdit::dateChanged, this, [this] {
            isi_data();
            isi_data2();
        });
    // Connected only after both tabs are added, because adding the first tab already emits
    // currentChanged and gantiTab needs the detail grid and buttons.
    connect(SSTab1, &QTabWidget::currentChanged, this, &Htpiutang::gantiTab);
    for (QTableView* v : {ListView1, ListView2})
        ui::ikutiBarisAktif(v, [this, v](int baris) { tampilDetail(v, baris); });
    connect(cmdhapus, &QPushButton::clicked, this, &Htpiutang::hapus);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Only the open list is read at the start; the settled one waits for its tab or a date change.
    isi_data();
    tampil_detail();
    // The window opens on the open documents, which cannot be deleted here.
    cmdhapus->setEnabled(false);
}

void Htpiutang::isi_data()
{
    // The query is evaluated before setData is entered, so a failed read leaves the previous rows
    // and their total in place.
    ui::jalankanAtauLapor(this, [this] {
        terbuka_->setData(daftar_pos::dokumen(db_, sisi_, false, DTPicker1->date(), DTPicker2->date()), jam::hariIni());
    });
    aturTotal();
}

void Htpiutang::isi_data2()
{
    ui::jalankanAtauLapor(this, [this] {
        lunas_->setData(daftar_pos::dokumen(db_, sisi_, true, DTPicker1->date(), DTPicker2->date()), jam::hariIni());
    });
    aturTotal();
}

// The total is that of the tab shown.
void Htpiutang::aturTotal()
{
    // Takes the total delivered with the list rather than adding up the rows, so it must run after
    // each load.
    totals->setText(angka::standar((SSTab1->currentIndex() == 0 ? terbuka_ : lunas_)->isi().total));
}

// Reads the list again on each switch, so the tab shows what is stored now. The detail is emptied
// because it belonged to the other list.
void Htpiutang::gantiTab(int tab)
{
    if (tab == 0)
        isi_data();
    else
        isi_data2();
    cmdhapus->setEnabled(tab == 1);
    tampil_detail();
}

// Brings the detail back to no lines, fresh headings and a zero total. It is also the first step
// of showing a document, so no old line survives.
void Htpiutang::tampil_detail()
{
    flexgrid->clearContents();
    flexgrid->setRowCount(0);
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No. Ref."), QStringLiteral("Keterangan"), QStringLiteral("Jumlah")});
    txttotal->setText(angka::standar(0));
}

void Htpiutang::tampilDetail(QTableView* daftar, int baris)
{
    const auto* model = static_cast<const Model*>(daftar->model());
    // Turns away -1 as well as a row beyond the loaded list, which keeps the lookup below in
    // range.
    if (baris < 0 || baris >= model->rowCount())
        return;
    const QString nomor = model->isi().baris[baris].nomor;
    daftar_pos::Detail d;
    // The old lines are cleared only after a successful read, so after an error the detail still
    // shows the earlier document.
    if (!ui::jalankanAtauLapor(this, [&] { d = daftar_pos::detail(db_, sisi_, nomor); }))
        return;
    tampil_detail();
    flexgrid->setRowCount(int(d.baris.size()));
    for (int b = 0; b < d.baris.size(); ++b) {
        flexgrid->setItem(b, 0, new QTableWidgetItem(d.baris[b].noRef));
        flexgrid->setItem(b, 1, new QTableWidgetItem(d.baris[b].keterangan));
        auto* jumlah = new QTableWidgetItem(angka::standar(d.baris[b].jumlah));
        jumlah->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        flexgrid->setItem(b, 2, jumlah);
    }
    txttotal->setText(angka::standar(d.total));
}

void Htpiutang::hapus()
{
    const QModelIndexList pilih = ListView2->selectionModel()->selectedRows();
    // The settled list keeps its selection while its tab is hidden, so the tab is checked too;
    // otherwise an unseen document could be deleted.
    if (SSTab1->currentIndex() != 1 || pilih.isEmpty())
        return;
    // Copied out here because the reload below replaces the rows it comes from.
    const QString nomor = lunas_->isi().baris[pilih.first().row()].nomor;
    const bool ya = ui::konfirmasi(this, QStringLiteral("Anda yakin ingin menghapus data ini?"),
                                   QStringLiteral("Konfirmasi"), ui::Ikon::Tanya);
    if (ya)
        ui::jalankanSimpan(this, db_, userId_, [&](Simpanan& s) { daftar_pos::hapusLunas(s, sisi_, nomor); }, {});
    // The detail is emptied whatever the answer. After a yes the list is read again even if the
    // save did not succeed, so it shows what is stored.
    tampil_detail();
    if (ya)
        isi_data2();
}

}  // namespace selvantar
