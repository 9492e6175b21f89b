/*
 * Shows the journal lines of one account between two dates, and prints or exports them. Almost
 * everything hangs on `buku_`: isi_data fills it, the list's model only points at it, and the
 * totals and the spreadsheet figures are taken from it. A new text in `txtkode` starts that read
 * by itself, while a changed date waits for the refresh button. The row picked in the list leads
 * to a query of its own, which fills the lower grid. Printing does not use `buku_` but reads the
 * lines again, after an optional rebuild of the balances.
 */
#include "ledger/windows/Bbantu.h"

#include <QAbstractTableModel>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "ledger/saldo.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/alat.h"
#include "platform/report/pratinjau.h"
#include "platform/spreadsheet/xlsx.h"
#include "ui/baris_aktif.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

namespace lp = platform::laporan;
namespace lb = platform::lembar;

// The pattern has to match what ledger_ui::teksTanggal puts in the two date boxes, since mulai()
// and sampai() read the range back from that text. A text that does not fit, an empty one
// included, gives an invalid QDate.
QDate bacaTanggal(const QString& teks) { return QDate::fromString(teks.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// The account's lines as the list shows them.
class Bbantu::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Keeps only the pointer, not a copy. isi_data passes the same address each time; it is the
    // reset, not a new pointer, that makes the view drop its old rows and ask again.
    void setel(const ledger::BukuBantu* buku)
    {
        beginResetModel();
        buku_ = buku;
        endResetModel();
    }
    int rowCount(const QModelIndex& induk = {}) const override
    {
        return induk.isValid() || !buku_ ? 0 : buku_->jumlahBaris();
    }
    int columnCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& i, int peran) const override
    {
        // isi_data replaces the ledger before setel announces it, so the view can still ask for
        // rows that are gone. With 50 rows shown and an empty ledger behind them, row 10 gets an
        // empty value here instead of a read past the end.
        if (!i.isValid() || !buku_ || i.row() >= buku_->jumlahBaris())
            return {};
        if (peran == Qt::TextAlignmentRole)
            return i.column() >= 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (peran != Qt::DisplayRole)
            return {};
        const ledger::BarisBukuBantu b = buku_->baris(i.row());
        switch (i.column()) {
        case 0: return b.nomor;
        case 1: return ledger_ui::teksTanggal(b.tanggal);
        case 2: return b.noRef;
        case 3: return b.keterangan;
        case 4: return angka::standar(b.debet);
        default: return angka::standar(b.kredit);
        }
    }
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        // The order must follow the cases in data() and the widths in `lebarKepala`, as all three
        // go by column number.
        static const char* const judul[] = {"Nomor", "Tanggal", "Referensi", "Keterangan", "Debet", "Kredit"};
        if (arah == Qt::Horizontal && peran == Qt::DisplayRole && bagian >= 0 && bagian < 6)
            return QString::fromLatin1(judul[bagian]);
        return QAbstractTableModel::headerData(bagian, arah, peran);
    }

private:
    const ledger::BukuBantu* buku_ = nullptr;
};

Bbantu::Bbantu(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), model_(new Model(this))
{
    setObjectName(QStringLiteral("Bbantu"));
    setWindowTitle(QStringLiteral("Buku Bantu"));

    txtkode = ui::kotak(QStringLiteral("txtkode"), this, true);
    txtnama = ui::kotak(QStringLiteral("txtnama"), this, true);
    Command1 = ledger_ui::buat<QPushButton>(QStringLiteral("Command1"), QStringLiteral("▼"), this);
    Command1->setToolTip(QStringLiteral("Pilih Perkiraan"));
    Command1->setMaximumWidth(32);

    auto* rentang = new QGroupBox(QStringLiteral("Pilih Kisaran Tanggal"), this);
    Text6 = ui::kotak(QStringLiteral("Text6"), rentang, true);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), rentang);
    Text7 = ui::kotak(QStringLiteral("Text7"), rentang, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), rentang);
    Command3 = ledger_ui::buat<QPushButton>(QStringLiteral("Command3"), QStringLiteral("Tampilkan"), this);

    auto* kepala = new QGroupBox(QStringLiteral("Header Jurnal"), this);
    ListView1 = new QTableView(kepala);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(model_);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->verticalHeader()->hide();
    ListView1->horizontalHeader()->setStretchLastSection(true);
    const int lebarKepala[] = {100, 80, 100, 240, 95, 95};
    for (int k = 0; k < 6; ++k)
        ListView1->setColumnWidth(k, lebarKepala[k]);

    txtdebet = ui::kotakJumlah(QStringLiteral("txtdebet"), this);
    txtkredit = ui::kotakJumlah(QStringLiteral("txtkredit"), this);
    txtsaldo = ui::kotakJumlah(QStringLiteral("txtsaldo"), this);
    txtSalAwal = ui::kotakJumlah(QStringLiteral("txtSalAwal"), this);
    TxtSalAkhir = ui::kotakJumlah(QStringLiteral("TxtSalAkhir"), this);

    auto* detail = new QGroupBox(QStringLiteral("Detail Jurnal"), this);
    flexgrid = new QTableWidget(detail);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->verticalHeader()->hide();
    flexgrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    txtdebet2 = ui::kotak(QStringLiteral("txtdebet2"), detail, true);
    txtkredit2 = ui::kotak(QStringLiteral("txtkredit2"), detail, true);
    txtdebet2->setAlignment(Qt::AlignRight);
    txtkredit2->setAlignment(Qt::AlignRight);
    Label8 = new QLabel(QStringLiteral("Klik salah satu Header diatas untuk melihat detail jurnalnya"), this);
    Label8->setObjectName(QStringLiteral("Label8"));

    CmdCetak = ledger_ui::buat<QPushButton>(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    Command9 = ledger_ui::buat<QPushButton>(QStringLiteral("Command9"), QStringLiteral("Export Ke Excel"), this);
    Command2 = ledger_ui::buat<QPushButton>(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);
    Command9->setEnabled(false);
    P1 = new QProgressBar(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->hide();

    // ---- layout ----
    QLabel* judul = ledger_ui::judulBesar(QStringLiteral("Buku Bantu Perkiraan"), this);

    auto* akun = new QHBoxLayout;
    akun->addWidget(new QLabel(QStringLiteral("Pilih Perkiraan"), this));
    akun->addWidget(txtkode);
    akun->addWidget(Command1);
    akun->addWidget(txtnama, 1);

    auto* tanggal = new QGridLayout(rentang);
    tanggal->addWidget(new QLabel(QStringLiteral("Dari"), rentang), 0, 0);
    tanggal->addWidget(Text6, 0, 1);
    tanggal->addWidget(DTPicker2, 0, 2);
    tanggal->addWidget(new QLabel(QStringLiteral("Sampai"), rentang), 0, 3);
    tanggal->addWidget(Text7, 0, 4);
    tanggal->addWidget(DTPicker1, 0, 5);

    auto* atas = new QHBoxLayout;
    atas->addWidget(rentang, 1);
    atas->addWidget(Command3);

    auto* tataKepala = new QVBoxLayout(kepala);
    tataKepala->addWidget(ListView1);

    auto* total = new QGridLayout;
    total->addWidget(new QLabel(QStringLiteral("Saldo Awal :"), this), 0, 0);
    total->addWidget(txtSalAwal, 0, 1);
    total->addWidget(new QLabel(QStringLiteral("Total"), this), 0, 2, Qt::AlignRight);
    total->addWidget(txtdebet, 0, 3);
    total->addWidget(txtkredit, 0, 4);
    total->addWidget(new QLabel(QStringLiteral("Mutasi"), this), 1, 2, Qt::AlignRight);
    total->addWidget(txtsaldo, 1, 3);
    total->addWidget(new QLabel(QStringLiteral("Saldo Akhir :"), this), 1, 0);
    total->addWidget(TxtSalAkhir, 1, 1);

    auto* tataDetail = new QVBoxLayout(detail);
    tataDetail->addWidget(flexgrid);
    auto* totalDetail = new QHBoxLayout;
    totalDetail->addStretch(1);
    totalDetail->addWidget(new QLabel(QStringLiteral("Total"), detail));
    totalDetail->addWidget(txtdebet2);
    totalDetail->addWidget(txtkredit2);
    tataDetail->addLayout(totalDetail);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(P1, 1);
    bawah->addStretch(1);
    bawah->addWidget(CmdCetak);
    bawah->addWidget(Command9);
    bawah->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(judul);
    tata->addLayout(akun);
    tata->addLayout(atas);
    tata->addWidget(kepala, 3);
    tata->addLayout(total);
    tata->addWidget(Label8);
    tata->addWidget(detail, 2);
    tata->addLayout(bawah);
    resize(820, 640);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);
    tampil();

    // ---- behaviour ----
    const QDate hariIni = jam::hariIni();
    // The pickers are not connected yet, so setting them does not fill Text6 and Text7; the two
    // lines after them do it by hand. Both ends start on today.
    DTPicker2->setDate(hariIni);
    DTPicker1->setDate(hariIni);
    Text6->setText(ledger_ui::teksTanggal(hariIni));
    Text7->setText(ledger_ui::teksTanggal(hariIni));
    // From here the pickers write the boxes, and isi_data reads only the boxes. Picking a date
    // therefore changes the range but not the list until the ledger is read again.
    connect(DTPicker2, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text6->setText(ledger_ui::teksTanggal(d)); });
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) { Text7->setText(ledger_ui::teksTanggal(d)); });
    connect(txtkode, &QLineEdit::textChanged, this, &Bbantu::isi_data);
    connect(Command1, &QPushButton::clicked, this, &Bbantu::pilihAkun);
    connect(Command3, &QPushButton::clicked, this, &Bbantu::isi_data);
    ui::ikutiBarisAktif(ListView1, [this](int baris) { tampilkanJurnal(baris); });
    connect(CmdCetak, &QPushButton::clicked, this, &Bbantu::cetak);
    connect(Command9, &QPushButton::clicked, this, &Bbantu::ekspor);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // No account is chosen yet, so this reads nothing from the database; it gives the model its
    // first ledger, an empty one, and fills the total boxes from it.
    isi_data();
}

void Bbantu::setAkun(const QString& perkiraan, const QString& nama)
{
    txtnama->setText(nama);
    // setText emits textChanged only when the text differs. Going from 1101 to 1102 therefore
    // refreshes through the connection, while 1101 again would emit nothing and needs the direct
    // call. Either way isi_data runs once.
    if (txtkode->text() == perkiraan)
        isi_data();  // the same account again: show it afresh all the same
    else
        txtkode->setText(perkiraan);
}

void Bbantu::tampil()
{
    // clear() takes the headings away along with the cells, so they are set again each time. The
    // row count also goes back to 200, whatever a longer journal raised it to.
    flexgrid->clear();
    flexgrid->setColumnCount(4);
    flexgrid->setRowCount(200);
    flexgrid->setHorizontalHeaderLabels({QStringLiteral("No. Perkiraan"), QStringLiteral("Nama Perkiraan"),
                                         QStringLiteral("Debet"), QStringLiteral("Kredit")});
    // Widths in twips at 15 to the pixel.
    const int lebar[] = {1500, 4670, 1500, 1500};
    // Whole-number division: 1500 gives 100 pixels, and 4670 gives 311, the rest being dropped.
    for (int k = 0; k < 4; ++k)
        flexgrid->setColumnWidth(k, lebar[k] / 15);
}

QDate Bbantu::mulai() const { return bacaTanggal(Text6->text()); }
QDate Bbantu::sampai() const { return bacaTanggal(Text7->text()); }

void Bbantu::isi_data()
{
    // Printing is off while the read runs and comes back on after it, also when the read was
    // cancelled or failed, because both exceptions end in their handlers.
    CmdCetak->setEnabled(false);
    // Emptied before the read, so a cancelled or failed one leaves no lines of the previous
    // account. The new ledger is assigned only if bacaBukuBantu returns; when it throws, an empty
    // one with just the account number remains.
    buku_ = ledger::BukuBantu{};
    buku_.perkiraan = txtkode->text();
    if (!txtkode->text().isEmpty()) {
        try {
            buku_ = ledger::bacaBukuBantu(db_, txtkode->text(), mulai(), sampai());
        } catch (const Dibatalkan&) {
            // "Batal" during the read: the ledger stays empty, nothing to say.
        } catch (const Galat& g) {
            ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        }
    }
    // Must follow the read: the reset makes the view take its row count from `buku_` as it stands
    // now.
    model_->setel(&buku_);
    CmdCetak->setEnabled(true);
    Command9->setEnabled(true);
    txtSalAwal->setText(angka::standar(buku_.awal));
    txtdebet->setText(angka::standar(buku_.debet));
    txtkredit->setText(angka::standar(buku_.kredit));
    txtsaldo->setText(angka::standar(buku_.mutasi()));
    TxtSalAkhir->setText(angka::standar(buku_.akhir()));
}

void Bbantu::pilihAkun()
{
    Dperkiraan_sok::buka(this, ledger::SaringAkun::KecualiLaba, [this](const ledger::Akun& a) {
        // The journal of the previous account is cleared first, because isi_data itself touches
        // neither the lower grid nor its two totals. setAkun comes last, as it starts the read for
        // the new account.
        tampil();
        txtdebet2->clear();
        txtkredit2->clear();
        setAkun(a.perkiraan, a.deskripsi);
    }, db_);
}

void Bbantu::tampilkanJurnal(int baris)
{
    if (baris < 0 || baris >= buku_.jumlahBaris())
        return;
    QVector<ledger::BarisDetailJurnal> detail;
    try {
        detail = ledger::detailJurnal(db_, buku_.baris(baris).nomor);
    } catch (const Galat&) {
        // A failed read is passed over without a message, and since tampil() has not run yet, the
        // journal shown before stays. An empty result does the same.
        return;
    }
    if (detail.isEmpty())
        return;
    tampil();
    // tampil() leaves 200 rows, so only a longer journal needs more: 250 lines raise the count to
    // 250, while 3 lines leave 197 blank rows below them. setItem does not add rows by itself.
    if (detail.size() > flexgrid->rowCount())
        flexgrid->setRowCount(int(detail.size()));
    double debet = 0.0;
    double kredit = 0.0;
    for (int r = 0; r < detail.size(); ++r) {
        const ledger::BarisDetailJurnal& d = detail[r];
        const QString isi[] = {d.perkiraan, d.deskripsi, angka::standar(d.debet), angka::standar(d.kredit)};
        for (int k = 0; k < 4; ++k) {
            auto* sel = new QTableWidgetItem(isi[k]);
            if (k >= 2)
                sel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            flexgrid->setItem(r, k, sel);
        }
        debet += d.debet;
        kredit += d.kredit;
    }
    txtdebet2->setText(angka::standar(debet));
    txtkredit2->setText(angka::standar(kredit));
}

lp::Laporan Bbantu::laporanCetak(bool saldoPerBaris) const
{
    // Reads the ledger again instead of using `buku_`, so line balances that cetak has just
    // rebuilt are in the print. A Galat from the read goes up to the caller, which is why cetak
    // calls this inside its try.
    return ledger::laporanBukuBantu(
        db_, ledger::bacaBukuBantu(db_, txtkode->text(), mulai(), sampai()),
        {Text6->text(), Text7->text(), txtnama->text(), txtSalAwal->text(), TxtSalAkhir->text(), saldoPerBaris});
}

void Bbantu::cetak()
{
    const bool saldoPerBaris = ui::konfirmasi(this, ledger::tanyaSaldoPerBaris());
    if (txtkode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Pilih perkiraan dulu !"));
        return;
    }
    if (saldoPerBaris) {
        P1->setValue(0);
        P1->show();
        const bool jadi = ui::jalankanSimpan(
            this,
            [this] {
                Simpanan s(db_, sesi_.userId);
                ledger::hitung_ulang_perkiraan(s, hak::bukuBantu, txtkode->text(), ledger_ui::kemajuanDi(P1));
                s.selesai();
            },
            QString());
        // Hidden before the result is looked at, so the bar goes away also when the rebuild did
        // not succeed. In that case nothing is printed.
        P1->hide();
        if (!jadi)
            return;
    }
    try {
        lp::tampilkan(this, laporanCetak(saldoPerBaris));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

lb::Lembar Bbantu::lembarEkspor(bool formatOtomatis) const
{
    const QString verdana = QStringLiteral("Verdana");
    // The lines come from `buku_` as last read, without a new query. Rows and columns count from
    // 1: rows 1 to 4 are the heading, row 5 the column names, and the lines start at row 6.
    lb::Lembar l;
    l.tulis(1, 5, QStringLiteral("BUKU BANTU PERKIRAAN"));
    l.setHuruf(1, 5, verdana, true);
    l.tulis(2, 1, QStringLiteral("PERKIRAAN"));
    l.setHuruf(2, 1, verdana, true);
    l.tulis(2, 2, txtkode->text());
    l.tulis(2, 3, txtnama->text());
    l.tulis(3, 1, QStringLiteral("Mulai :"));
    l.tulisTanggal(3, 2, mulai());
    l.tulis(3, 3, QStringLiteral("Sampai :"));
    l.tulisTanggal(3, 4, sampai());
    l.tulis(4, 7, QStringLiteral("SALDO AWAL :"));
    l.tulisAngka(4, 8, angka::bulat2(buku_.awal));
    const char* const judul[] = {"kode", "NOMOR", "TANGGAL", "NO REFF", "KETERANGAN", "DEBET", "KREDIT", "SALDO"};
    for (int k = 0; k < 8; ++k)
        l.tulis(5, k + 1, QString::fromLatin1(judul[k]));

    // The running balance is carried at full precision and shown to two decimals.
    ledger::SaldoBerjalan saldo = buku_.saldoBerjalan();
    // After the loop `r` is the first free row. With 3 lines they take rows 6 to 8, the totals go
    // to row 9 and the closing balance to row 10; with none the totals go to row 6.
    int r = 6;
    for (int i = 0; i < buku_.jumlahBaris(); ++i) {
        const ledger::BarisBukuBantu b = buku_.baris(i);
        l.tulis(r, 1, buku_.perkiraan);
        l.tulis(r, 2, b.nomor);
        l.tulisTanggal(r, 3, b.tanggal);
        l.tulis(r, 4, b.noRef);
        l.tulis(r, 5, b.keterangan);
        l.tulisAngka(r, 6, b.debet);
        l.tulisAngka(r, 7, b.kredit);
        // tambah() has to run once for each line and in list order, since every result builds on
        // the lines before it.
        l.tulisAngka(r, 8, angka::bulat2(saldo.tambah(b.debet, b.kredit)));
        ++r;
    }
    // `r` is still 6 when there were no lines, and the range would then end at row 5, above its
    // start. Column 1 with the account number stays outside the range.
    if (formatOtomatis && r > 6)
        l.formatOtomatis(6, 2, r - 1, 8);
    l.tulisAngka(r, 6, buku_.debet);
    l.tulisAngka(r, 7, buku_.kredit);
    l.tulis(r + 1, 7, QStringLiteral("Saldo Akhir :"));
    l.tulisAngka(r + 1, 8, angka::bulat2(buku_.akhir()));
    return l;
}

void Bbantu::ekspor()
{
    // An empty optional means no export; otherwise its value says whether the sheet gets the
    // automatic format.
    const std::optional<bool> otomatis = ui::tanyaEkspor(this, buku_.jumlahBaris());
    if (!otomatis)
        return;
    const lb::HasilEkspor hasil = lb::ekspor(lembarEkspor(*otomatis));
    ui::kabariEkspor(this, hasil.berkas, hasil.dibuka);
}

}  // namespace selvantar
