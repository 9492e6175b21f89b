/*
 * Shows the items of one side that are due on a chosen day, prints them and lets the user move a
 * due date. The constructor builds the widgets for its side and ends with isi_data, which also
 * serves the "Tampilkan" button and the refresh after a stored change. Printing queries the items
 * again instead of reading the grid. The editor is opened on the current row and keeps a pointer
 * to its opener, from which it takes the side and which it refreshes after a successful save.
 */
#include "receivables/windows/Bpiutang2.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cashbank/windows/tanda_tangan.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "platform/report/pratinjau.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace lp = platform::laporan;
using daftar_pos::Sisi;

namespace {

// The order must match the header labels, the widths and the cell texts built in isi_data. kJumlah
// to kSisa must stay adjacent, as isi_data right-aligns them as a range.
enum Kolom { kTanggal, kNomor, kNama, kKeterangan, kJumlah, kBayar, kSisa, kJatuhTempo };

}  // namespace

lp::Laporan cetakReminder(const QSqlDatabase& db, const daftar_pos::DaftarTagihan& tagihan, const QString& tanggal)
{
    QList<QVariantMap> baris;
    // Only the first ten characters of the date are kept, which cuts a text like 2024-05-01
    // 10:00:00 down to 2024-05-01.
    for (const daftar_pos::Tagihan& t : tagihan.baris)
        baris << QVariantMap{{"tanggal", t.tanggal.left(10)}, {"nomor", t.nomor},   {"nama", t.nama},
                             {"keterangan", t.keterangan},    {"bayar", t.bayar}, {"sisa", t.sisa}};
    lp::Laporan l = lp::Laporan::muat(QStringLiteral("ctkreminder"));
    // These names repeat the keys of the maps above; a column added to one must be added to the
    // other.
    l.setData(lp::DataLaporan::dariPeta(baris, {"tanggal", "nomor", "nama", "keterangan", "bayar", "sisa"}));
    l.setTeks(QStringLiteral("Label4"), tanggal);
    // Without a company record the three labels keep the text they have in the layout.
    if (const auto usaha = data_perusahaan::baca(db)) {
        l.setTeks(QStringLiteral("Label20"), usaha->nama);
        l.setTeks(QStringLiteral("Label21"), usaha->alamat);
        l.setTeks(QStringLiteral("Label56"), usaha->telepon);
    }
    isiTandaTangan(l, db);
    return l;
}

// The public constructor fixes the side to receivables; Bhutang2 reaches the protected one below
// with the payables side.
Bpiutang2::Bpiutang2(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : Bpiutang2(db, userId, Sisi::Piutang, induk)
{
}

Bhutang2::Bhutang2(const QSqlDatabase& db, const QString& userId, QWidget* induk)
    : Bpiutang2(db, userId, Sisi::Hutang, induk)
{
}

Bpiutang2::Bpiutang2(const QSqlDatabase& db, const QString& userId, Sisi sisi, QWidget* induk)
    : QWidget(induk, Qt::Window), sisi_(sisi), db_(db), userId_(userId)
{
    const bool piutang = sisi == Sisi::Piutang;
    setObjectName(piutang ? QStringLiteral("Bpiutang2") : QStringLiteral("Bhutang2"));
    setWindowTitle(piutang ? QStringLiteral("Reminder Piutang") : QStringLiteral("Reminder Hutang"));
    // Closing the window destroys it, so it has to be created with new, and a pointer to it must
    // not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    Label5 = ui::label(piutang ? QStringLiteral("REMINDER PIUTANG") : QStringLiteral("REMINDER HUTANG"), this,
                       QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label5->setFont(f);
    Label2 = ui::label(jam::hariIni().toString(QStringLiteral("MM/dd/yyyy")), this, QStringLiteral("Label2"));
    Label1 = ui::label(piutang ? QStringLiteral("Piutang yang harus ditagih tanggal")
                               : QStringLiteral("Hutang yang harus dibayar tanggal"),
                       this, QStringLiteral("Label1"));
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), this);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Tampilkan"), this);
    Label4 = ui::label(piutang ? QStringLiteral("Jika piutang belum bisa di lunasi pada tanggal ini, dan pelanggan Anda "
                                                "ingin me Reschedule jadwal pembayaran nya, maka Anda dapat memilih "
                                                "salah satu transaksi dan  merubah tanggal jatuh temponya")
                               : QStringLiteral("Jika Hutang belum bisa di lunasi pada tanggal ini, dan Anda ingin me "
                                                "Reschedule jadwal pembayaran, maka Anda dapat memilih salah satu "
                                                "transaksi dan  merubah tanggal jatuh temponya"),
                       this, QStringLiteral("Label4"));
    Label4->setWordWrap(true);

    flexgrid = new QTableWidget(0, 8, this);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    flexgrid->verticalHeader()->hide();
    flexgrid->setHorizontalHeaderLabels(
        {QStringLiteral("Tanggal"), QStringLiteral("No. Transaksi"), piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Pemasok"),
         QStringLiteral("Keterangan"), piutang ? QStringLiteral("Jumlah Piutang") : QStringLiteral("Jumlah Hutang"),
         QStringLiteral("Jumlah Bayar"), piutang ? QStringLiteral("Sisa Piutang") : QStringLiteral("Sisa Hutang"),
         QStringLiteral("Jth Tempo")});
    // The widths of the layout, in twips (15 to a pixel).
    const int lebar[] = {800, 1400, 1500, 2300, 1200, 1200, 1200, 1000};
    // The division is a whole-number one: 800 twips become 53 pixels and 1400 become 93.
    for (int k = 0; k < 8; ++k)
        flexgrid->setColumnWidth(k, lebar[k] / 15);

    // total_ serves the shared code on both sides. Just one of tpiutang and thutang is pointed at
    // it and the other stays null, so code outside must choose by side.
    total_ = ui::kotak(piutang ? QStringLiteral("tpiutang") : QStringLiteral("thutang"), this, true);
    total_->setAlignment(Qt::AlignRight);
    (piutang ? tpiutang : thutang) = total_;
    Command1 = ui::tombol(QStringLiteral("Command1"), piutang ? QStringLiteral("Reschdle") : QStringLiteral("ReSchdle"),
                          this);
    Command3 = ui::tombol(QStringLiteral("Command3"), QStringLiteral("Cetak"), this);
    Command4 = ui::tombol(QStringLiteral("Command4"), QStringLiteral("Keluar"), this);

    auto* utama = new QVBoxLayout(this);
    auto* atas = new QHBoxLayout;
    atas->addWidget(Label5);
    atas->addStretch();
    atas->addWidget(Label2);
    utama->addLayout(atas);
    auto* tanggal = new QHBoxLayout;
    tanggal->addWidget(Label1);
    tanggal->addWidget(DTPicker1);
    tanggal->addWidget(Text1);
    tanggal->addWidget(Command2);
    tanggal->addStretch();
    utama->addLayout(tanggal);
    utama->addWidget(flexgrid, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(ui::label(QStringLiteral("Total"), this, QStringLiteral("Label3")));
    total->addWidget(total_);
    utama->addLayout(total);
    utama->addWidget(Label4);
    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command1);
    bawah->addWidget(Command3);
    bawah->addStretch();
    bawah->addWidget(Command4);
    utama->addLayout(bawah);

    connect(Command2, &QPushButton::clicked, this, &Bpiutang2::isi_data);
    connect(Command1, &QPushButton::clicked, this, &Bpiutang2::reschedule);
    connect(Command3, &QPushButton::clicked, this, &Bpiutang2::cetak);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);

    // The date must be set before isi_data, which reads it from the picker. The picker is not
    // connected to isi_data here, so a date chosen later reaches the grid through "Tampilkan".
    DTPicker1->setDate(jam::hariIni());
    isi_data();
}

void Bpiutang2::isi_data()
{
    // When the query fails, t stays empty, so the rest of the method clears the grid, disables
    // both buttons and shows a total of 0 instead of leaving the previous day's rows.
    daftar_pos::DaftarTagihan t;
    const bool berhasil =
        ui::jalankanAtauLapor(this, [&] { t = daftar_pos::jatuhTempo(db_, sisi_, DTPicker1->date()); });
    flexgrid->clearContents();
    // The rows must exist before the cells are filled, because QTableWidget ignores an item set
    // outside its range.
    flexgrid->setRowCount(int(t.baris.size()));
    const QBrush arsir = palette().button();
    for (int b = 0; b < t.baris.size(); ++b) {
        // An item of 1,000 with 400 settled shows 600, 0 and 600 in the three amount columns. The
        // print differs: cetakReminder passes on the item's own bayar.
        const daftar_pos::Tagihan& r = t.baris[b];
        // The column "Jumlah" shows the balance, as the list of the day is what is still owed.
        const QStringList isi{r.tanggal.left(10), r.nomor, r.nama, r.keterangan, angka::standar(r.sisa),
                              angka::standar(0), angka::standar(r.sisa), r.jatuhTempo.left(10)};
        for (int k = 0; k < isi.size(); ++k) {
            auto* item = new QTableWidgetItem(isi[k]);
            if (k >= kJumlah && k <= kSisa)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Every second row shaded, counting from the first.
            if (b % 2 == 1)
                item->setBackground(arsir);
            // The table takes ownership of the item and deletes it when the contents are cleared.
            flexgrid->setItem(b, k, item);
        }
    }
    // The user picks the row to reschedule.
    flexgrid->setCurrentCell(-1, -1);
    const bool ada = berhasil && !t.baris.isEmpty();
    Command1->setEnabled(ada);
    Command3->setEnabled(ada);
    // The total comes with the query result and is not summed from the grid.
    total_->setText(angka::standar(ada ? t.total : 0));
}

// Returns the opened editor, or nullptr when no row is current. The editor deletes itself on
// closing, so the pointer is good only while it is open.
BhutangJT* Bpiutang2::reschedule()
{
    const int baris = flexgrid->currentRow();
    if (baris < 0 || baris >= flexgrid->rowCount()) {
        ui::pesan(this, QStringLiteral("Pilih dulu transaksi yang akan di-edit !"), ui::judulBawaan());
        return nullptr;
    }
    // This window is passed both as opener and as parent. As the parent it deletes the editor
    // along with itself, so the editor's pembuka_ cannot outlive its target.
    auto* jt = new BhutangJT(db_, userId_, this, this);
    // The number shown in the grid is what the save later uses to find the item; the old due date
    // is copied for display only.
    jt->txtnomor->setText(flexgrid->item(baris, kNomor)->text());
    jt->Text2->setText(flexgrid->item(baris, kJatuhTempo)->text());
    (sisi_ == Sisi::Piutang ? jt->CPiutang : jt->CHutang)->setVisible(true);
    jt->show();
    return jt;
}

// The items are read again for the picker's current date. If the date was changed without pressing
// "Tampilkan", the print follows the new date while the grid still shows the old one.
void Bpiutang2::cetak()
{
    ui::jalankanAtauLapor(this, [this] {
        lp::tampilkan(this, cetakReminder(db_, daftar_pos::jatuhTempo(db_, sisi_, DTPicker1->date()), Text1->text()));
    });
}

BhutangJT::BhutangJT(const QSqlDatabase& db, const QString& userId, Bpiutang2* pembuka, QWidget* induk)
    : QWidget(induk, Qt::Window), db_(db), userId_(userId), pembuka_(pembuka)
{
    setObjectName(QStringLiteral("BhutangJT"));
    setWindowTitle(QStringLiteral("Edit Jatuh Tempo"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Window modality blocks the opener while the editor is open, so the user cannot change its
    // date or row in the meantime.
    setWindowModality(Qt::WindowModal);

    auto* frame = new QGroupBox(QStringLiteral("Pilih Tanggal"), this);
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), frame, true);
    Text2 = ui::kotak(QStringLiteral("Text2"), frame, true);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), frame);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, frame);
    // The text box is kept as a member but hidden; the user sets the new date in the picker.
    Text1->hide();
    CPiutang = ui::tombol(QStringLiteral("CPiutang"), QStringLiteral("Update"), frame);
    CHutang = ui::tombol(QStringLiteral("CHutang"), QStringLiteral("Update"), frame);
    // Both buttons start hidden and reschedule shows the one for its side. An editor opened by
    // other code has no visible "Update" until that code shows one.
    CPiutang->hide();
    CHutang->hide();
    auto* g = new QGridLayout(frame);
    g->addWidget(ui::label(QStringLiteral("No. Transaksi"), frame), 0, 0);
    g->addWidget(txtnomor, 0, 1);
    g->addWidget(ui::label(QStringLiteral("Jatuh Tempo Lama"), frame), 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(ui::label(QStringLiteral("Jatuh Tempo Baru"), frame), 2, 0);
    g->addWidget(DTPicker1, 2, 1);
    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(CPiutang);
    tombol->addWidget(CHutang);
    g->addLayout(tombol, 3, 0, 1, 2);
    (new QVBoxLayout(this))->addWidget(frame);

    // The new date starts at today, not at the old due date, so pressing "Update" straight away
    // moves the item to today.
    DTPicker1->setDate(jam::hariIni());
    // Both buttons run the same update; the side is taken from the opener, not from the button
    // pressed.
    connect(CPiutang, &QPushButton::clicked, this, &BhutangJT::update);
    connect(CHutang, &QPushButton::clicked, this, &BhutangJT::update);
}

void BhutangJT::update()
{
    const bool berhasil = ui::jalankanSimpanAtau(
        this,
        [this] {
            // The Simpanan lives only inside this lambda, and selesai comes last, so an exception
            // from ubahJatuhTempo leaves the save unfinished.
            Simpanan s(db_, userId_);
            daftar_pos::ubahJatuhTempo(s, pembuka_->sisi(), txtnomor->text(), DTPicker1->date());
            s.selesai();
        },
        QStringLiteral("Data Salah"));
    // After a failure the editor stays open with its values, so the user can choose another date
    // and try again.
    if (!berhasil)
        return;
    // The opener shows its day again: a moved item leaves it unless moved to that day.
    close();
    // close() only schedules the deletion that WA_DeleteOnClose asks for, so pembuka_ can still be
    // read here.
    pembuka_->isi_data();
}

}  // namespace selvantar
