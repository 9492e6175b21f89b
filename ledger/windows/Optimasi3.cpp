/*
 * Builds the database compression window and drives its chain of purge steps and the closing
 * recap. A button click enters jalankanDari, which calls jalankanLangkah for each purge step and
 * rekap at the end; the work itself is done by the ledger functions, which report progress and ask
 * for cancellation through callbacks. The cut-off date comes from Text2 through batas(), so the
 * steps, the heading check and the recap share one limit. sibuk_ keeps a second run from starting
 * inside the first, and batal_ carries the click on cmdbatal to the running callback.
 */
#include "ledger/windows/Optimasi3.h"

#include <array>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/galat.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/simpan.h"
#include "ledger/saldo.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ledger/windows/JurnalSalah.h"
#include "ledger/windows/alat.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/tahan_masukan.h"
#include "ui/formulir.h"

namespace selvantar {
namespace {

// One row per chain button. The index of a row is its position in the chain, and jalankanLangkah
// turns that position into a ledger step by adding 1, so row 7 (Command11) runs the step with
// value 8. Moving a row without changing the step order would put a caption on a different
// deletion.
struct Tombol {
    const char* nama;
    const char* teks;
    const char* pesanSelesai;  // when the step ran alone
    const char* pesanGagal;
};

// In chain order; the last is the recap.
constexpr std::array<Tombol, ledger::kJumlahLangkah + 1> kTombol{{
    {"Command4", "Transaksi Penjualan", "Data transaksi penjualan sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus tidak sukses ..... "},
    {"Command3", "Pembayaran Piutang", "Data pembayaran piutang sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus tidak berhasil.... "},
    {"Command10", "Order Penjualan terkirim", "Data order penjualan yang sudah terkirim sudah dihapus!",
     " Proses Hapus tidak berhasil.... "},
    {"Command6", " Retur Penjualan", "Data retur penjualan sampai dengan tanggal tersebut sudah dihapus!",
     " Proses hapus tidak berhasil ..... "},
    {"Command9", "Piutang Lunas", "Data piutang yang sudah lunas sudah dihapus!", " Proses Hapus tidak berhasil .... "},
    {"Command5", "Transaksi Pembelian", "Data transaksi pembelian sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus tidak berhasil... "},
    {"Command2", "Pembayaran hutang", "Data pembayaran hutang sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus data tidak berhasil....! "},
    {"Command11", "Order Pembelian diterima", "Data order pembelian barang yang sudah diterima sudah dihapus!",
     " Proses Hapus tidak berhasil .... "},
    {"Command7", " Retur Pembelian", "Data retur pembelian sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus tidak berhasil.... "},
    {"Command8", "Hutang Lunas", "Data hutang yang sudah lunas sudah dihapus!", " Proses Hapus tidak berhasil .... "},
    {"Command15", "Transaksi Penjualan (Cashier)",
     "Data transaksi pejualan kasir sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus Data Transaksi Penjualan Selvantar Cashier Tidak berhasil .... "},
    {"Command16", "History Penjualan (Cashier)",
     "Data history penjualan kasir sampai dengan tanggal tersebut sudah di hapus!",
     " Proses Hapus Data Histori Penjualan Selvantar Cashier tidak berhasil.... "},
    {"Command13", "Kartu Persediaan", "Data kartu persediaan sampai dengan tanggal tersebut sudah dihapus!",
     " Proses hapus tidak berhasil.... "},
    {"Command12", " Transaksi Kas Bank", "Data transaksi kas bank sampai dengan tanggal tersebut sudah dihapus!",
     " Proses Hapus tidak berhasil .... "},
    {"Command1", "Rekap Jurnal ", "Proses rekap jurnal sudah selesai !", " Proses Hapus tidak berhasil.... "},
}};
// Index of the recap, the last row of kTombol, and also the number of purge steps before it, which
// is why loops over all buttons run to i <= kRekap.
constexpr int kRekap = ledger::kJumlahLangkah;

QLabel* teks(const QString& isi, QWidget* induk)
{
    QLabel* l = ui::label(isi, induk);
    l->setWordWrap(true);
    return l;
}

// Repainting after every block would cost more than the blocks themselves.
bool waktunyaMelukis(QElapsedTimer& jam)
{
    // A timer not yet started counts as due, so the first report of a run is painted at once;
    // after that, reports less than 40 ms after the last painting are passed over.
    if (jam.isValid() && jam.elapsed() < 40)
        return false;
    jam.start();
    return true;
}

}  // namespace

Optimasi3::Optimasi3(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), sesi_(sesi)
{
    setObjectName(QStringLiteral("Optimasi3"));
    setWindowTitle(QStringLiteral("Kompressi Database"));

    Frame3 = new QGroupBox(QStringLiteral("Kondisi Fiskal"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    DTPicker1 = ui::pemilihTanggal(QStringLiteral("DTPicker1"), Frame3);
    Text2 = ui::kotak(QStringLiteral("Text2"), Frame3, true);
    auto* tataFiskal = new QHBoxLayout(Frame3);
    tataFiskal->addWidget(ui::label(QStringLiteral("s/d Tanggal"), Frame3));
    tataFiskal->addWidget(Text2);
    tataFiskal->addWidget(DTPicker1);
    tataFiskal->addStretch(1);

    // All the buttons must exist before the rows below take them over. Their object names and
    // captions come from kTombol, in the same order.
    for (int i = 0; i <= kRekap; ++i)
        tombol[i] = ui::tombol(QLatin1String(kTombol[i].nama), QLatin1String(kTombol[i].teks), this);
    const QStringList kelompok = {QStringLiteral("Data-data penjualan dan piutang"),
                                  QStringLiteral("Data-data pembelian dan hutang"),
                                  QStringLiteral("Data-data penjualan kasir , kas bank dan rekap jurnal")};
    auto* tataTombol = new QVBoxLayout;
    // Three rows of five cover the fifteen entries of the chain: row 1, column 2 is tombol[1 * 5 +
    // 2], that is tombol[7]. Another number of steps needs these two loop limits changed as well.
    for (int baris = 0; baris < 3; ++baris) {
        auto* b = new QGroupBox(kelompok[baris], this);
        auto* l = new QHBoxLayout(b);
        for (int k = 0; k < 5; ++k) {
            tombol[baris * 5 + k]->setParent(b);
            l->addWidget(tombol[baris * 5 + k]);
        }
        tataTombol->addWidget(b);
    }

    Check1 = new QCheckBox(QStringLiteral("Jalankan langsung tombol berikutnya"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    P1 = ledger_ui::buat<QProgressBar>(QStringLiteral("P1"), this);
    P2 = ledger_ui::buat<QProgressBar>(QStringLiteral("P2"), this);
    P2->setTextVisible(false);
    lblpersen = ui::label({}, this, QStringLiteral("lblpersen"));
    lbljudul = ui::label({}, this, QStringLiteral("lbljudul"));
    lblkunci = ui::label({}, this, QStringLiteral("lblkunci"));
    lblbaris = ui::label({}, this, QStringLiteral("lblbaris"));
    cmdbatal = ui::tombol(QStringLiteral("cmdbatal"), QStringLiteral("Batal"), this);
    Command17 = ui::tombol(QStringLiteral("Command17"), QStringLiteral("Cari Jurnal tidak balance "), this);
    Command18 = ui::tombol(QStringLiteral("Command18"), QStringLiteral("Hitung Ulang Saldo"), this);
    Command14 = ui::tombol(QStringLiteral("Command14"), QStringLiteral("Keluar"), this);
    // Stays disabled until rekapSetelahInduk has finished a recap; until then the window can still
    // be closed by its frame, subject to closeEvent.
    Command14->setEnabled(false);
    txtnomor = ui::kotak(QStringLiteral("txtnomor"), this, true);
    txtnomor->hide();

    // ---- layout ----
    auto* kemajuan = new QGridLayout;
    kemajuan->addWidget(lbljudul, 0, 0, 1, 2);
    kemajuan->addWidget(P2, 1, 0);
    kemajuan->addWidget(lblpersen, 1, 1);
    kemajuan->addWidget(lblkunci, 2, 0, 1, 2);
    kemajuan->addWidget(P1, 3, 0);
    kemajuan->addWidget(lblbaris, 4, 0, 1, 2);
    kemajuan->addWidget(cmdbatal, 5, 1);
    kemajuan->setColumnStretch(0, 1);

    auto* bawah = new QHBoxLayout;
    bawah->addWidget(Command17);
    bawah->addWidget(Command18);
    bawah->addStretch(1);
    bawah->addWidget(Command14);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ledger_ui::judulBesar(QStringLiteral("Kompressi Database"), this));
    tata->addWidget(teks(QStringLiteral("Tentukan batas terakhir data yang ingin dihapus"), this));
    tata->addWidget(Frame3);
    tata->addWidget(teks(QStringLiteral("Klik tombol-tombol dibawah untuk menghapus data"), this));
    tata->addLayout(tataTombol);
    tata->addWidget(Check1);
    tata->addLayout(kemajuan);
    tata->addWidget(teks(QStringLiteral("Jika suatu saat Anda memerlukan data-data yang sudah terlanjur dihapus, Anda "
                                        "bisa membuka kembali database BackUp dengan cara mengubah lokasi database ke "
                                        "direktori tempat Anda menyimpan database BackUp. "),
                         this));
    tata->addLayout(bawah);
    tata->addWidget(txtnomor);
    // Needs the progress widgets created above. From here on they show up only while work reports
    // progress.
    tampilkanKemajuan(false);

    // ---- behaviour ----
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { Text2->setText(d.toString(ui::formatTanggal())); });
    DTPicker1->setDate(jam::hariIni());
    // Set by hand as well, because QDateEdit emits dateChanged only on a real change: if the
    // picker already held today's date, the connection above would leave Text2 empty and batas()
    // without a date.
    Text2->setText(jam::hariIni().toString(ui::formatTanggal()));
    for (int i = 0; i <= kRekap; ++i)
        connect(tombol[i], &QPushButton::clicked, this, [this, i] { jalankanDari(i); });
    // The new window gets no parent here; tampilkanDiSamping places it and sets it to delete
    // itself on closing.
    connect(Command17, &QPushButton::clicked, this,
            [this] { ledger_ui::tampilkanDiSamping(this, new JurnalSalah(db_, sesi_)); });
    connect(Command18, &QPushButton::clicked, this, &Optimasi3::hitungUlangSaldo);
    connect(Command14, &QPushButton::clicked, this, &QWidget::close);
    // Only raises the flag. The running step or recap learns of it when it next calls the lambda
    // that returns batal_, and the click itself gets through during the event processing in
    // segarkan.
    connect(cmdbatal, &QPushButton::clicked, this, [this] { batal_ = true; });

    // The number the opening journal is expected to get; the recap takes the real one under the
    // save lock.
    try {
        txtnomor->setText(nomor::berikut(db_, QStringLiteral("GL"), sesi_.userId, jam::hariIni()));
    } catch (const Galat&) {
        // a user without counters: the recap numbers the journal from today
    }
    ui::batasiIsian(this);
}

// Reads the text, not the picker, so writing and reading must use the same ui::formatTanggal();
// text that doesn't match it gives an invalid date.
QDate Optimasi3::batas() const { return QDate::fromString(Text2->text(), ui::formatTanggal()); }

void Optimasi3::tampilkanKemajuan(bool tampil)
{
    for (QWidget* w : std::initializer_list<QWidget*>{P1, P2, lblpersen, lbljudul, lblkunci, lblbaris, cmdbatal})
        w->setVisible(tampil);
    // Hiding also empties the bars and labels, so the next run doesn't open with the last one's
    // figures.
    if (!tampil) {
        P1->reset();
        P2->reset();
        for (QLabel* l : {lblpersen, lbljudul, lblkunci, lblbaris})
            l->clear();
    }
}

void Optimasi3::segarkan()
{
    // While a step runs between its saves, the program answers only "Batal".
    const ui::TahanMasukan hanyaBatal(cmdbatal);
    QCoreApplication::processEvents();
}

void Optimasi3::jalankanDari(int posisi)
{
    // segarkan processes events in the middle of a step, so this method could be entered again
    // while it is still running; sibuk_ turns such a call away. Positions outside 0 to kRekap are
    // ignored.
    if (sibuk_ || posisi < 0 || posisi > kRekap)
        return;
    sibuk_ = true;
    batal_ = false;
    // The cut-off is frozen from the first run on, as nothing here enables the frame again. Later
    // steps and the recap therefore work up to the same date as the earlier ones.
    Frame3->setEnabled(false);
    dilewati_.clear();
    // With Check1 ticked, a start at 12 runs steps 12 and 13 and then the recap at 14; unticked,
    // it stops after 12. A step whose button is already disabled is run again when the chain
    // passes over it, whereas the recap is skipped in that case.
    for (int i = posisi; i <= kRekap; ++i) {
        if (i == kRekap) {
            // Once per opening of the window.
            if (tombol[kRekap]->isEnabled())
                rekap();
            break;
        }
        const Hasil hasil = jalankanLangkah(i);
        // Leaves the button of the failed step enabled, so it can be tried again, and keeps the
        // later steps from running.
        if (hasil == Hasil::Gagal)
            break;
        tombol[i]->setEnabled(false);
        // The closing message belongs to a step run alone; in a chain the steps follow each other
        // without one. Kosong means that the step found nothing to delete, which still counts as
        // done.
        if (!Check1->isChecked()) {
            ui::pesan(this, hasil == Hasil::Kosong ? QStringLiteral("Data sudah dihapus!")
                                                   : QLatin1String(kTombol[i].pesanSelesai));
            break;
        }
    }
    // Comes after the loop, so that what earlier steps kept is told even when a later one failed.
    if (!dilewati_.isEmpty())
        ui::pesan(this, dilewati_.join(QLatin1Char('\n')));
    sibuk_ = false;
}

// Runs one purge step and turns its outcome into a Hasil: Gagal when the save didn't succeed,
// Kosong when the count of deletions is 0, otherwise Selesai. It shows no closing message itself;
// that is left to jalankanDari.
Optimasi3::Hasil Optimasi3::jalankanLangkah(int posisi)
{
    const auto langkah = static_cast<ledger::LangkahKompresi>(posisi + 1);
    int jumlah = 0;
    QStringList dilewati;
    QElapsedTimer jam;
    const auto lapor = [&](const ledger::KemajuanHapus& k) {
        // The progress area appears with the first report, so a step that reports nothing doesn't
        // make it flash up.
        if (!lbljudul->isVisible())
            tampilkanKemajuan(true);
        lbljudul->setText(k.judul);
        lblkunci->setText(k.kunci);
        lblbaris->setText(k.baris);
        // The maximum is kept at 1 or more because a QProgressBar with a range of 0 to 0 shows a
        // busy animation instead of a value.
        P2->setMaximum(std::max(1, k.semuaDokumen));
        P2->setValue(k.dokumen);
        P1->setMaximum(std::max(1, k.barisDihapus));
        P1->setValue(k.barisDihapus);
        // Integer division rounds down: 3 of 8 documents show as 37%. Without documents the 0 is
        // given directly, which avoids dividing by zero.
        lblpersen->setText(QStringLiteral("%1%").arg(k.semuaDokumen ? k.dokumen * 100 / k.semuaDokumen : 0));
        // The last document is painted even within the 40 ms, so the display doesn't stop short of
        // the end.
        if (waktunyaMelukis(jam) || k.dokumen == k.semuaDokumen)
            segarkan();
    };
    // Block by block, each in a save of its own: others keep saving while a large file is purged.
    const bool jadi = ui::jalankanSimpan(
        this, [&] { jumlah = ledger::hapusLangkahBertahap(db_, sesi_.userId, langkah, batas(), lapor, &dilewati,
                                                               [this] { return batal_; }); }, {},
        QLatin1String(kTombol[posisi].pesanGagal));
    tampilkanKemajuan(false);
    if (!jadi)
        return Hasil::Gagal;
    // Reached only after a successful step: what a failed one had collected is dropped.
    if (!dilewati.isEmpty())
        dilewati_ << ledger::pesanDilewati(langkah, dilewati);
    return jumlah == 0 ? Hasil::Kosong : Hasil::Selesai;
}

bool Optimasi3::rekap()
{
    if (!ui::konfirmasi(this,
                        QStringLiteral(" Sebelum melakukan REKAP JURNAL, Pastikan Anda sudah melakukan HITUNG ULANG "
                                       "SALDO \ndan memeriksa tidak ada JURNAL YANG TIDAK BALANCE,\n"
                                       "Apakah Anda ingin melanjutkan Proses ini?"),
                        QStringLiteral("PESAN")))
        return false;
    return rekapSetelahInduk();
}

namespace {

// The picker's list of the detail accounts of a heading's class, the only ones the move takes.
ledger::SaringAkun saringKelas(const QString& grup)
{
    // Built once, on the first call. The heading's class must match a key exactly; anything else
    // falls back to KecualiLaba.
    static const QHash<QString, ledger::SaringAkun> saring = {
        {QStringLiteral("AKTIVA"), ledger::SaringAkun::Aktiva},
        {QStringLiteral("HUTANG"), ledger::SaringAkun::Hutang},
        {QStringLiteral("MODAL"), ledger::SaringAkun::Modal},
        {QStringLiteral("PENDAPATAN"), ledger::SaringAkun::Pendapatan},
        {QStringLiteral("HPP"), ledger::SaringAkun::Hpp},
        {QStringLiteral("BIAYA"), ledger::SaringAkun::Biaya},
    };
    return saring.value(grup, ledger::SaringAkun::KecualiLaba);
}

}  // namespace

// Looks up the headings anew on each call. With two of them left, the first call asks about one
// and returns false; pindahkanInduk moves its lines and calls again, which asks about the second;
// the call after that finds none and runs the recap. True is returned only once the recap has been
// saved.
bool Optimasi3::rekapSetelahInduk()
{
    // Lines an older version left on heading accounts up to the cut-off cannot be carried into the
    // opening journal: each heading's go first onto the detail account the user picks, then the
    // recap runs.
    QList<ledger::IndukBerbaris> induk;
    if (!ui::jalankanAtauLapor(this, [&] { induk = ledger::indukBerbaris(db_, batas()); }))
        return false;
    if (!induk.isEmpty()) {
        tanyaPindahInduk(induk.constFirst());
        return false;
    }
    Frame3->setEnabled(false);
    tampilkanKemajuan(true);
    QElapsedTimer jam;
    const auto lapor = [&](int selesai, int semua) {
        P2->setMaximum(std::max(1, semua));
        P2->setValue(selesai);
        lblpersen->setText(QStringLiteral("%1%").arg(semua ? selesai * 100 / semua : 0));
        if (waktunyaMelukis(jam) || selesai == semua)
            segarkan();
    };
    // Piece by piece, each in a save of its own: others keep saving while a large journal is recapped.
    ledger::HasilRekap hasil;
    const bool jadi = ui::jalankanSimpan(
        this, [&] { hasil = ledger::rekapJurnalBertahap(db_, sesi_.userId, batas(), txtnomor->text(), lapor,
                                                                     [this] { return batal_; }); }, {},
        QLatin1String(kTombol[kRekap].pesanGagal));
    tampilkanKemajuan(false);
    if (!jadi)
        return false;
    // The number the journal really got replaces the expected one filled in by the constructor.
    txtnomor->setText(hasil.nomor);
    ui::pesan(this, QLatin1String(kTombol[kRekap].pesanSelesai));
    // Blocks a second recap in this window: jalankanDari checks this button before it calls rekap.
    tombol[kRekap]->setEnabled(false);
    Command14->setEnabled(true);
    return true;
}

void Optimasi3::tanyaPindahInduk(const ledger::IndukBerbaris& induk)
{
    // At most ten journals are named. Twelve give ten names and ", dan lainnya"; exactly ten give
    // no such ending.
    constexpr int disebut = 10;
    QString jurnal = induk.jurnal.mid(0, disebut).join(QStringLiteral(", "));
    if (induk.jurnal.size() > disebut)
        jurnal += QStringLiteral(", dan lainnya");
    // The values go in through a single arg() call, which fills all places at once; in chained
    // calls, a "%1" inside a description would be taken for a place to fill.
    const QString teks =
        QStringLiteral("Perkiraan induk %1 %2 masih mempunyai baris jurnal sampai tanggal %3 (%4), yang tidak dapat "
                       "dibawa ke saldo awal.\nPilih perkiraan detail kelompok %5 tempat baris itu dipindahkan, lalu "
                       "rekap jurnal dilanjutkan.")
            .arg(induk.perkiraan, induk.deskripsi, batas().toString(QStringLiteral("dd-MM-yyyy")), jurnal, induk.grup);
    // 0 is the first choice, "Pilih Perkiraan". With any other answer the lines stay on the
    // heading and the recap isn't run.
    if (ui::pilih(this, teks, QStringLiteral("PESAN"), {QStringLiteral("Pilih Perkiraan"), QStringLiteral("Batal")}) != 0)
        return;
    // Copied for the callback, which may run after this method has returned: `induk` refers to an
    // entry of a list local to rekapSetelahInduk.
    const QString nomor = induk.perkiraan;
    Dperkiraan_sok::buka(
        this, saringKelas(induk.grup), [this, nomor](const ledger::Akun& akun) { pindahkanInduk(nomor, akun.perkiraan); },
        db_);
}

void Optimasi3::pindahkanInduk(const QString& induk, const QString& detail)
{
    // The move is a save of its own, before the recap. If it fails, the recap isn't tried.
    if (!ui::jalankanSimpan(
            this, db_, sesi_.userId,
            [&](Simpanan& s) { ledger::pindahkanBarisInduk(s, induk, detail, batas()); }, {}))
        return;
    rekapSetelahInduk();
}

void Optimasi3::hitungUlangSaldo()
{
    if (sibuk_ || !ui::konfirmasi(this, QStringLiteral("Apakah Anda yakin ingin menghitung ulang saldo ?")))
        return;
    sibuk_ = true;
    // Only the widgets this work fills are shown; cmdbatal stays hidden, since the recompute is
    // given no way to ask for a cancellation.
    P1->show();
    lblkunci->show();
    lblbaris->show();
    bool dihitung = false;
    const bool jadi = ui::jalankanSimpan(
        this, db_, sesi_.userId,
        [&](Simpanan& s) { dihitung = ledger::hitung_ulang_total(s, hak::kompresi, ledger_ui::kemajuanDi(P1, lblkunci, lblbaris)); },
        {});
    tampilkanKemajuan(false);
    sibuk_ = false;
    // Without any journal line there is nothing to recompute, and nothing is said.
    if (jadi && dihitung)
        ui::pesan(this, QStringLiteral("Hitung ulang selesai !"));
}

// A step or the recap runs to its end before the window goes.
void Optimasi3::closeEvent(QCloseEvent* event)
{
    // While sibuk_ is set, a method of this window is still on the call stack and goes on using
    // its widgets, so the close request is refused rather than put off; the user has to close
    // again later.
    if (sibuk_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace selvantar
