/*
 * Lists sales orders by delivery date on three tabs, shows the clicked order's lines and amounts,
 * and passes a picked order to a sales window. isiTab fills a tab from order_jual and then sets
 * the shared command buttons, so the list loaded last decides which buttons are enabled. Selecting
 * a row runs klikBaris, which reads the order afresh from the database. Deleting and closing go
 * through a question and a save, then reload. Picks and edits go through jendelaJual, which finds
 * or opens the sales window, and the list closes once that window has accepted the order.
 */
#include "sales/windows/Hopenjualan.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/jam.h"
#include "core/menu_utama.h"
#include "core/sql.h"
#include "ui/jendela_utama.h"
#include "ui/pembuka.h"
#include "platform/report/pratinjau.h"
#include "sales/order_jual.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/cetak_order.h"
#include "ui/kontrol.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// Orders to deliver today stand out in the open list.
const QColor hijauMuda(0x80, 0xFF, 0x80);

// The seven columns follow the order in which isiTab writes its values. Column 0 has to stay the
// order number, because terpilih reads it from there. Whole rows are selected, one at a time, so a
// selection means exactly one order.
QTableWidget* daftarBaru(const QString& nama, QWidget* induk)
{
    auto* t = new QTableWidget(0, 7, induk);
    t->setObjectName(nama);
    t->setHorizontalHeaderLabels({QStringLiteral("No. Order"), QStringLiteral("Tanggal"),
                                  QStringLiteral("Nama Pelanggan"), QStringLiteral("Total"),
                                  QStringLiteral("Uang Muka"), QStringLiteral("Tgl. Kirim"),
                                  QStringLiteral("Keterangan")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    ui::kolomMengikutiIsi(t);
    return t;
}

// Only the first ten characters are parsed, so a stored value with a time still gives its day:
// "2024-03-05 14:30:00" is read as 2024-03-05. NULL or text that is no ISO date becomes an invalid
// QDate, which is handed on as it is.
QString teksTanggal(const QVariant& v)
{
    return ui::teksTanggal(QDate::fromString(v.toString().left(10), Qt::ISODate));
}

}  // namespace

// The order of the steps matters. The widgets come first, since isiTab reads both date pickers and
// sets buttons; the signals are connected after the dates are set, so that setting them loads
// nothing yet; the lists are filled last.
Hopenjualan::Hopenjualan(const QSqlDatabase& db, const Sesi& sesi, Tpenjualan* pembuka, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi), pembuka_(pembuka)
{
    setObjectName(QStringLiteral("Hopenjualan"));
    setWindowTitle(QStringLiteral("Order penjualan"));
    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ui::label(QStringLiteral("Daftar Order Penjualan"), this));

    auto* kisaran = new QGroupBox(QStringLiteral("Kisaran Tanggal Kirim"), this);
    auto* lk = new QHBoxLayout(kisaran);
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), kisaran);
    DTPicker2 = ui::pemilihTanggal(QStringLiteral("DTPicker2"), kisaran);
    // Every open order shows as the list opens, overdue or due later.
    std::pair<QDate, QDate> rentang{jam::hariIni(), jam::hariIni()};
    // When the range cannot be read, the error is reported and both dates stay on today, the value
    // set just before, so the window still opens.
    ui::jalankanAtauLapor(this, [&] { rentang = utama::rentangKirimTerbuka(db_, utama::Order::Jual, jam::hariIni()); });
    DTPicker1->setDate(rentang.first);
    DTPicker2->setDate(rentang.second);
    Text1 = ui::kotakTanggal(QStringLiteral("Text1"), DTPicker1, kisaran);
    Text2 = ui::kotakTanggal(QStringLiteral("Text2"), DTPicker2, kisaran);
    Text1->hide();
    Text2->hide();
    lk->addWidget(ui::label(QStringLiteral("Dari"), kisaran));
    lk->addWidget(DTPicker1);
    lk->addWidget(ui::label(QStringLiteral("Sampai"), kisaran));
    lk->addWidget(DTPicker2);
    lk->addStretch();
    tata->addWidget(kisaran);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    ListView1 = daftarBaru(QStringLiteral("ListView1"), SSTab1);
    ListView2 = daftarBaru(QStringLiteral("ListView2"), SSTab1);
    ListView3 = daftarBaru(QStringLiteral("ListView3"), SSTab1);
    SSTab1->addTab(ListView1, QStringLiteral("Belum Dikirim"));
    SSTab1->addTab(ListView2, QStringLiteral("Sudah Dikirim"));
    SSTab1->addTab(ListView3, QStringLiteral("Kadaluwarsa"));
    tata->addWidget(SSTab1, 1);

    auto* detail = new QGroupBox(QStringLiteral("Detail Order Penjualan"), this);
    auto* ld = new QVBoxLayout(detail);
    flexgrid = new QTableWidget(detail);
    flexgrid->setObjectName(QStringLiteral("flexgrid"));
    flexgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexgrid->verticalHeader()->hide();
    ld->addWidget(flexgrid);
    tata->addWidget(detail, 1);

    auto* jumlah = new QGridLayout;
    // Puts a caption at the given column and its amount box one further right, so a pair at column
    // 0 takes 0 and 1 and a pair at column 2 takes 2 and 3. It captures locals by reference and
    // may be used only inside this constructor.
    auto kotakUang = [&](const QString& nama, const QString& judul, int baris, int kolom) {
        QLineEdit* k = ui::kotakJumlah(nama, this);
        jumlah->addWidget(ui::label(judul, this), baris, kolom);
        jumlah->addWidget(k, baris, kolom + 1);
        return k;
    };
    txttotal = kotakUang(QStringLiteral("txttotal"), QStringLiteral("Total "), 0, 0);
    txtbiaya = kotakUang(QStringLiteral("txtbiaya"), QStringLiteral("Biaya Kirim"), 1, 0);
    totals = kotakUang(QStringLiteral("totals"), QStringLiteral("Total Seluruhnya"), 2, 0);
    txtuangmuka = kotakUang(QStringLiteral("txtuangmuka"), QStringLiteral("Jumlah"), 0, 2);
    txtsisa = kotakUang(QStringLiteral("txtsisa"), QStringLiteral("Sisa"), 1, 2);
    tata->addLayout(jumlah);

    cmdPilih = ui::tombol(QStringLiteral("cmdPilih"), QStringLiteral("Pilih"), this);
    cmdPilihOrder = ui::tombol(QStringLiteral("cmdPilihOrder"), QStringLiteral("Pilih"), this);
    cmdkoreksi = ui::tombol(QStringLiteral("cmdkoreksi"), QStringLiteral("Edit"), this);
    cmd_cetak = ui::tombol(QStringLiteral("cmd_cetak"), QStringLiteral("Cetak Ulang"), this);
    cmdhapus = ui::tombol(QStringLiteral("cmdhapus"), QStringLiteral("Hapus"), this);
    cmdtutup = ui::tombol(QStringLiteral("cmdtutup"), QStringLiteral("Tutup Order"), this);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("Keluar"), this);
    cmdPilihOrder->hide();
    auto* tombol = new QHBoxLayout;
    for (QPushButton* t : {cmdPilih, cmdPilihOrder, cmdkoreksi, cmd_cetak, cmdhapus, cmdtutup})
        tombol->addWidget(t);
    tombol->addStretch();
    tombol->addWidget(Command1);
    tata->addLayout(tombol);

    // Each connection copies its own list pointer, so klikBaris knows which tab the click came
    // from and does not have to ask for the current tab.
    for (QTableWidget* d : {ListView1, ListView2, ListView3})
        connect(d, &QTableWidget::itemSelectionChanged, this, [this, d] { klikBaris(d); });
    connect(SSTab1, &QTabWidget::currentChanged, this, &Hopenjualan::gantiTab);
    for (QDateEdit* t : {DTPicker1, DTPicker2})
        connect(t, &QDateEdit::dateChanged, this, [this] {
            isi_data();
            isi_data2();
            isi_data3();
        });
    connect(cmdhapus, &QPushButton::clicked, this, &Hopenjualan::hapus);
    connect(cmdtutup, &QPushButton::clicked, this, &Hopenjualan::tutupOrder);
    connect(cmd_cetak, &QPushButton::clicked, this, &Hopenjualan::cetakUlang);
    // The three commands differ only in the Tpenjualan method they run, so that method is passed
    // as a member pointer. The order is taken from the open list whichever tab is in front. The
    // connections below capture this lambda by value, because the local variable is gone once the
    // constructor returns.
    const auto perintah = [this](bool (Tpenjualan::*langkah)(const QString&)) {
        const QString noSo = terpilih(ListView1);
        if (noSo.isEmpty())
            return;
        // Done with: closed, not hidden, so that no second window of its title lingers. Kept
        // when the sales window kept what it holds (its question answered No).
        if (Tpenjualan* t = jendelaJual(); t && (t->*langkah)(noSo))
            close();
    };
    connect(cmdPilih, &QPushButton::clicked, this, [perintah] { perintah(&Tpenjualan::pilihOrderFaktur); });
    connect(cmdPilihOrder, &QPushButton::clicked, this, [perintah] { perintah(&Tpenjualan::pilihOrderUangMuka); });
    connect(cmdkoreksi, &QPushButton::clicked, this, [perintah] { perintah(&Tpenjualan::editOrder); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Read once as the window opens and reused by each reprint. After a failure the optional stays
    // empty and the window remains usable.
    ui::jalankanAtauLapor(this, [this] { perusahaan_ = data_perusahaan::baca(db_); });
    tampil_detail();
    isi_data();
    isi_data2();
    isi_data3();
    // The open list is loaded a second time for its effect on the buttons: isi_data3 has just set
    // them for the expired tab, with edit and reprint disabled, while the tab in front is the open
    // one.
    isi_data();
    // As wide as the purchase orders' list: an order's number and customer read side by side.
    resize(900, 600);
    ui::batasiIsian(this);
}

// Has to agree with statusTab on which index means which tab: 1 is delivered, 2 is expired, and
// any other index falls back to the open list.
QTableWidget* Hopenjualan::daftarTab(int tab) const
{
    return tab == 1 ? ListView2 : tab == 2 ? ListView3 : ListView1;
}

// The code is what order_jual filters by when listing, and what hapus and tutupOrder pass along so
// that the save knows which tab the order was chosen from.
QString Hopenjualan::statusTab(int tab)
{
    return tab == 1 ? QStringLiteral("s") : tab == 2 ? QStringLiteral("k") : QStringLiteral("b");
}

// Replaces one tab's rows with the orders of that status between the two dates, both read from the
// pickers at the time of the call. It then sets the command buttons for this list, even when the
// list is not the tab in front; callers that load several lists therefore finish with the visible
// one.
void Hopenjualan::isiTab(QTableWidget* daftar, const QString& status)
{
    const bool terbuka = daftar == ListView1;
    const QString hariIni = ui::teksTanggal(jam::hariIni());
    int n = 0;
    daftar->setUpdatesEnabled(false);
    // Emptying a list with a selected row would otherwise emit itemSelectionChanged and send
    // klikBaris into a half-built list. Updates are off as well, so the table is not repainted for
    // each row.
    daftar->blockSignals(true);
    daftar->setRowCount(0);
    ui::jalankanAtauLapor(this, [&] {
        QSqlQuery q = order_jual::daftar(db_, status, DTPicker1->date(), DTPicker2->date());
        while (sql::lanjut(q)) {
            daftar->insertRow(n);
            const QStringList isi = {q.value(0).toString(),
                                     teksTanggal(q.value(1)),
                                     q.value(2).toString(),
                                     angka::standar(q.value(3).toDouble()),
                                     angka::standar(q.value(4).toDouble()),
                                     teksTanggal(q.value(5)),
                                     q.value(6).toString()};
            // Index 5 is the delivery date. The comparison is between texts, which works because
            // both sides were formatted by ui::teksTanggal. Only the open list is highlighted.
            const bool kirimHariIni = terbuka && isi.at(5) == hariIni;
            for (int k = 0; k < isi.size(); ++k) {
                auto* item = new QTableWidgetItem(isi.at(k));
                if (k == 3 || k == 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (kirimHariIni)
                    item->setBackground(hijauMuda);
                daftar->setItem(n, k, item);
            }
            ++n;
        }
    });
    // This stands outside the guarded block so that a reported read error does not leave the list
    // mute and frozen. The row count then covers the rows that did arrive, and the buttons follow
    // it.
    daftar->blockSignals(false);
    daftar->setUpdatesEnabled(true);
    // Every tab sets the buttons as its list came out; the open list's commands act on it only.
    for (QPushButton* t : {cmdPilihOrder, cmdkoreksi, cmd_cetak})
        t->setEnabled(terbuka && n > 0);
    cmdhapus->setEnabled(!terbuka && n > 0);
    // An order of any tab can be closed: open or expired ones whose rest will not be delivered,
    // and delivered ones still holding a down payment.
    cmdtutup->setEnabled(n > 0);
}

void Hopenjualan::isi_data() { isiTab(ListView1, statusTab(0)); }
void Hopenjualan::isi_data2() { isiTab(ListView2, statusTab(1)); }
void Hopenjualan::isi_data3() { isiTab(ListView3, statusTab(2)); }

// Called from outside through ui::DaftarSegar and after an order is closed. All three lists are
// reloaded because an order may have moved between tabs; the closing gantiTab loads the visible
// one again so that the buttons fit it, and clears the detail.
void Hopenjualan::segarkanDaftar()
{
    isi_data();
    isi_data2();
    isi_data3();
    gantiTab(SSTab1->currentIndex());
}

void Hopenjualan::tampilkanPilihOrder()
{
    cmdPilihOrder->show();
    cmdPilih->hide();
}

// Sets headings and widths only and leaves the rows alone, so it can be called repeatedly. The two
// arrays must keep the same length, eleven entries each. A width of 1200 becomes 1200 / 15 = 80
// pixels, and a width of 0 hides the column, here the unit price and the line total.
void Hopenjualan::tampil_detail()
{
    const QStringList judul = {"No.", "Kode", "Nama Barang", "Jml Order", "Satuan", "Harga Satuan", "Total",
                               "Jml Kirim", "Satuan", "Sisa", "Satuan"};
    const int lebar[] = {400, 1200, 1500, 900, 1200, 0, 0, 900, 1200, 900, 1200};
    flexgrid->setColumnCount(int(judul.size()));
    flexgrid->setHorizontalHeaderLabels(judul);
    for (int k = 0; k < judul.size(); ++k) {
        flexgrid->setColumnWidth(k, lebar[k] / 15);
        flexgrid->setColumnHidden(k, lebar[k] == 0);  // prices are not shown here
    }
}

// Returns the order number of the selected row, or an empty string when nothing is selected; the
// callers take the empty string as "do nothing". Any selected cell will do to find the row, since
// whole rows are selected.
QString Hopenjualan::terpilih(QTableWidget* daftar) const
{
    const QList<QTableWidgetItem*> pilih = daftar->selectedItems();
    if (pilih.isEmpty())
        return {};
    const QTableWidgetItem* nomor = daftar->item(pilih.first()->row(), 0);
    return nomor ? nomor->text() : QString();
}

void Hopenjualan::kosongkanDetail()
{
    flexgrid->setRowCount(0);
    tampil_detail();
    for (QLineEdit* k : {txtuangmuka, txtbiaya, txtsisa, totals, txttotal})
        k->clear();
}

// Fills the amounts and the line grid for the selected order. Clearing a selection also emits the
// signal that leads here, hence the early return. The header is read again from the database, so
// the amounts are current even if the list was loaded earlier.
void Hopenjualan::klikBaris(QTableWidget* daftar)
{
    const QString noSo = terpilih(daftar);
    if (noSo.isEmpty())
        return;
    ui::jalankanAtauLapor(this, [&] {
        const auto k = order_jual::bacaKepala(db_, noSo);
        if (!k)
            return;
        // The down payments of all of the order's rows, as its slip shows them.
        const double uangMuka = order_jual::uangMukaTerbayar(db_, *k);
        txttotal->setText(angka::standar(k->total));
        txtbiaya->setText(angka::standar(k->biayaKirim));
        totals->setText(angka::standar(k->totals));
        txtuangmuka->setText(angka::standar(uangMuka));
        // What is left to pay is the grand total less the down payments: 1,000,000 with 300,000
        // paid down shows 700,000.
        txtsisa->setText(angka::standar(k->totals - uangMuka));
        flexgrid->setRowCount(0);
        QSqlQuery q = order_jual::barisDetail(db_, noSo);
        int r = 0;
        while (sql::lanjut(q)) {
            flexgrid->insertRow(r);
            flexgrid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            // Query column c goes into grid column c + 1, because grid column 0 holds the running
            // number. Columns 4 and 5 are money and land in the hidden price columns 5 and 6.
            // Other floating-point values are written as quantities, and the rest as plain text.
            for (int c = 0; c < 10; ++c) {
                const bool uang = c == 4 || c == 5;
                const QVariant v = q.value(c);
                const QString teks = uang ? angka::standar(v.toDouble())
                                     : v.typeId() == QMetaType::Double ? angka::kuantitas(v.toDouble())
                                                                       : v.toString();
                flexgrid->setItem(r, c + 1, new QTableWidgetItem(teks));
            }
            ++r;
        }
        tampil_detail();
        // isiTab enabled editing for the list as a whole; here it is decided again for the clicked
        // order, and switched off when adaTerkirim answers true. Orders on the other tabs are not
        // asked about, since editing acts on the open list.
        if (daftar == ListView1)
            cmdkoreksi->setEnabled(!order_jual::adaTerkirim(db_, noSo));
    });
}

// Reloading the tab drops its selection and sets the buttons for it. The detail is cleared
// afterwards, as it would otherwise still show an order that is no longer selected.
void Hopenjualan::gantiTab(int tab)
{
    if (tab == 0)
        isi_data();
    else if (tab == 1)
        isi_data2();
    else
        isi_data3();
    kosongkanDetail();
}

// Works on the tab in front. The list is reloaded only after a successful save; a refusal at the
// question or a failed save leaves the list and the detail as they were.
void Hopenjualan::hapus()
{
    QTableWidget* daftar = daftarTab(SSTab1->currentIndex());
    const QString noSo = terpilih(daftar);
    if (noSo.isEmpty())
        return;
    if (!ui::konfirmasi(this, QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("Konfirmasi")))
        return;
    if (!ui::jalankanSimpan(
            this, [&] { order_jual::hapus(db_, sesi_.userId, noSo, statusTab(SSTab1->currentIndex())); }, QString()))
        return;
    gantiTab(SSTab1->currentIndex());
}

// "Tutup Order": the selected order's rest will not be delivered; its unused down payment becomes
// the customer's credit, which "Penerimaan Piutang" sets off.
void Hopenjualan::tutupOrder()
{
    // The tab is read once and kept, so the selected order and the status handed to the save come
    // from the same list.
    const int tab = SSTab1->currentIndex();
    const QString noSo = terpilih(daftarTab(tab));
    if (noSo.isEmpty())
        return;
    std::optional<order_jual::KepalaOrder> k;
    double uangMuka = 0;
    // The header must be found before anything is asked, since the question names the customer and
    // the unused down payment. `!k` is tested only after a successful read, and covers an order
    // that has gone since the list was loaded.
    if (!ui::jalankanAtauLapor(this, [&] {
            k = order_jual::bacaKepala(db_, noSo);
            if (k)
                uangMuka = order_jual::sisaUangMuka(db_, *k);
        }) ||
        !k)
        return;
    if (!ui::konfirmasi(this, dokumen::tanyaTutupOrder(noSo, QStringLiteral("dikirim"), uangMuka, k->namaPelanggan),
                        QStringLiteral("Konfirmasi")))
        return;
    // The save receives the very down payment amount the user was shown and agreed to, not one
    // read again after the question.
    if (!ui::jalankanSimpan(
            this, [&] { order_jual::tutup(db_, sesi_.userId, noSo, statusTab(tab), uangMuka, jam::hariIni()); }))
        return;
    segarkanDaftar();
}

// Reprints from the open list, the only tab for which isiTab enables this button. The company data
// is the copy read when the window opened.
void Hopenjualan::cetakUlang()
{
    const QString noSo = terpilih(ListView1);
    if (noSo.isEmpty())
        return;
    cetak_order::Pilihan p;
    p.ulang = true;
    p.perusahaan = perusahaan_;
    ui::jalankanAtauLapor(this, [&] { platform::laporan::tampilkan(this, cetak_order::laporan(db_, noSo, p)); });
}

// Finds the sales window that takes a pick, trying in turn the remembered one, the main window's,
// any visible one and finally a new one. The result is remembered in pembuka_ for the next pick.
// It can be null, for instance when the user has no right to the window, and the caller then
// leaves this list open.
Tpenjualan* Hopenjualan::jendelaJual()
{
    // A QPointer turns null by itself when its window is destroyed, so a sales window deleted in
    // the meantime leads to a new search and not to a dangling pointer.
    if (pembuka_)
        return pembuka_;
    // Opened from the menu: the main window's sales window takes the pick, opened there as its
    // menu opens it (right checked) when there is none, never as a window of its own behind it.
    if (ui::JendelaUtama* utama = utamaDari(this))
        return pembuka_ = qobject_cast<Tpenjualan*>(utama->bukaJendela(QStringLiteral("Tpenjualan")));
    // Without a main window: an open sales window takes the pick, else a new one opens.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<Tpenjualan*>(w); t && t->isVisible())
            return pembuka_ = t;
    // A new sales window needs the user's right to it, as from the menu.
    if (!ui::bolehBuka(QStringLiteral("Tpenjualan"), {&sesi_, this, {}}))
        return nullptr;
    auto* t = new Tpenjualan(db_, sesi_);
    // Without a parent, nothing else would delete this window, so it deletes itself on closing,
    // which also resets pembuka_.
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
    return pembuka_ = t;
}

}  // namespace selvantar
