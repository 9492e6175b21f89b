/*
 * Shows a laid-out report page by page in a window, prints it and saves it as PDF. tampilkan() has
 * the first page laid out, finds or makes the window for that layout name and hands over the pages
 * through setSusunan(), which starts a background count when their number is unknown. Changes of
 * page, zoom, count or print state end in gambarUlang(), which derives labels, buttons and picture
 * from susunan_, halaman_, zoom_ and kemajuan_. Counting and painting run on pool threads, and
 * their results come back through a QFutureWatcher on the window's thread. pasangPenantiBaca() has
 * to run first for the first page to be laid out behind a progress bar.
 */
#include "platform/report/pratinjau.h"

#include <exception>
#include <limits>
#include <optional>
#include <thread>
#include <memory>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPromise>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/galat_laporan.h"
#include "platform/report/lukis.h"
#include "ui/pesan.h"
#include "ui/tahan_masukan.h"

namespace selvantar::platform::laporan {

namespace {

// Open previews by lower-cased layout name, so that showing a report again reuses its window. The
// windows delete themselves when closed; QPointer then turns null, and the entry left behind
// counts as "not open".
QHash<QString, QPointer<Pratinjau>>& terbuka()
{
    static QHash<QString, QPointer<Pratinjau>> daftar;
    return daftar;
}

QToolButton* tombol(QWidget* induk, const QString& nama, const QString& teks, const QString& petunjuk)
{
    auto* t = new QToolButton(induk);
    t->setObjectName(nama);
    t->setText(teks);
    t->setToolTip(petunjuk);
    t->setAutoRaise(true);
    return t;
}

// Percentages offered in the combo; each is also stored as the item's data, which findData() and
// setZoom() work with instead of the "75%" text.
const int kZoom[] = {50, 75, 100, 125, 150, 200};

// Runs the event loop until `kerja` has finished, holding back input meanwhile; once it lasts, a
// progress bar says `teks()`, with "Batal" (which calls `kerja.batal`) when the work can stop.
void tunggu(const BacaanLatar& kerja, const std::function<QString()>& teks)
{
    QEventLoop putaran;
    QFutureWatcher<void> pengamat;
    // Connected before setFuture(), so that work finishing right away cannot slip past the loop.
    QObject::connect(&pengamat, &QFutureWatcherBase::finished, &putaran, &QEventLoop::quit);
    pengamat.setFuture(kerja.selesai);
    // Work already done needs no loop and no dialog; the queued finished signal dies with the
    // watcher.
    if (kerja.selesai.isFinished())
        return;

    // The range 0 to 0 makes a busy bar, as the total is not known.
    QProgressDialog kemajuan(teks(), QStringLiteral("Batal"), 0, 0, QApplication::activeWindow());
    kemajuan.setObjectName(QStringLiteral("dlgBacaLaporan"));
    kemajuan.setWindowTitle(QStringLiteral("Laporan"));
    kemajuan.setWindowModality(Qt::ApplicationModal);
    kemajuan.setAutoClose(false);
    kemajuan.setAutoReset(false);
    kemajuan.setMinimumDuration(std::numeric_limits<int>::max());  // shown by the timer below only
    if (!kerja.batal)
        kemajuan.setCancelButton(nullptr);
    const ui::TahanMasukan tahan(&kemajuan);
    bool dibatalkan = false;
    QObject::connect(&kemajuan, &QProgressDialog::canceled, &putaran, [&] {
        if (!kerja.batal)
            return;  // closed by its window's button: the work cannot stop, the bar stays
        // Keeps a late tick of the timer from showing the bar again after "Batal".
        dibatalkan = true;
        kerja.batal();
        putaran.quit();
    });
    // One timer does two jobs: its first tick shows the dialog, so short waits pass without one,
    // and later ticks refresh the text. A tick also brings back a bar that was closed while the
    // work cannot be stopped.
    QTimer kabar;
    QObject::connect(&kabar, &QTimer::timeout, &kemajuan, [&] {
        kemajuan.setLabelText(teks());
        if (!kemajuan.isVisible() && !dibatalkan)
            kemajuan.show();
    });
    kabar.start(kTampilBacaMs);
    putaran.exec();
}

void tungguBacaan(const BacaanLatar& bacaan)
{
    tunggu(bacaan, [&bacaan] { return QStringLiteral("Membaca data laporan... %1 baris").arg(bacaan.dibaca()); });
}

// Set by pasangPenantiBaca(). While it is false, susunHalamanPertama() lays out on the calling
// thread and runs no event loop.
bool& penantiTerpasang()
{
    static bool terpasang = false;
    return terpasang;
}

// Page 1 of the report laid out: on a thread of its own while the window waits, when the program
// waits for its reports that way (the rows are in memory: binding and grouping a long report's
// rows takes seconds).
SusunanBertahap susunHalamanPertama(const Laporan& laporan)
{
    const QCoreApplication* app = QCoreApplication::instance();
    // The waiting dialog needs the application and its main thread; from elsewhere the layout
    // simply runs in place.
    if (!penantiTerpasang() || !app || QThread::currentThread() != app->thread())
        return laporan.susunBertahap();
    QPromise<void> janji;
    // Written by the layout thread and read here only after join(), which is what makes the
    // unlocked access valid. Exactly one of `hasil` and `galat` is filled.
    std::optional<SusunanBertahap> hasil;
    std::exception_ptr galat;
    std::thread penyusun([&] {
        janji.start();
        try {
            hasil.emplace(laporan.susunBertahap());
        } catch (...) {
            // An exception leaving a std::thread ends the program, so it is carried over and
            // thrown again on the waiting thread.
            galat = std::current_exception();
        }
        // Reached after success and failure alike; without it the wait would not be told that the
        // layout ended.
        janji.finish();
    });
    // The empty second member means the work cannot be cancelled, so tunggu() removes the "Batal"
    // button.
    const BacaanLatar kerja{janji.future(), {}, [] { return 0; }};
    tunggu(kerja, [] { return QStringLiteral("Menyusun halaman pertama..."); });
    // The wait may end early (the program ends); the layout cannot be stopped, so it is waited for.
    penyusun.join();
    if (galat)
        std::rethrow_exception(galat);
    return std::move(*hasil);
}

}  // namespace

void pasangPenantiBaca()
{
    setPenantiBaca(tungguBacaan);
    penantiTerpasang() = true;
}

Pratinjau::Pratinjau(QWidget* induk) : QWidget(induk, Qt::Window)
{
    setObjectName(QStringLiteral("Pratinjau"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 700);

    auto* atas = new QHBoxLayout;
    cmdAwal = tombol(this, QStringLiteral("cmdAwal"), QStringLiteral("|<"), QStringLiteral("Halaman pertama"));
    cmdSebelum = tombol(this, QStringLiteral("cmdSebelum"), QStringLiteral("<"), QStringLiteral("Halaman sebelumnya"));
    lblHalaman = new QLabel(this);
    lblHalaman->setObjectName(QStringLiteral("lblHalaman"));
    lblHitung = new QLabel(QStringLiteral("Menghitung halaman..."), this);
    lblHitung->setObjectName(QStringLiteral("lblHitung"));
    lblHitung->hide();
    cmdBerikut = tombol(this, QStringLiteral("cmdBerikut"), QStringLiteral(">"), QStringLiteral("Halaman berikutnya"));
    cmdAkhir = tombol(this, QStringLiteral("cmdAkhir"), QStringLiteral(">|"), QStringLiteral("Halaman terakhir"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZoom)
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    // Chosen before the signal is connected below, so that building the window does not draw a
    // page.
    cboZoom->setCurrentIndex(cboZoom->findData(zoom_));
    cmdCetak = tombol(this, QStringLiteral("cmdCetak"), QStringLiteral("Cetak..."), QStringLiteral("Cetak ke printer"));
    cmdPdf = tombol(this, QStringLiteral("cmdPdf"), QStringLiteral("Simpan PDF..."), QStringLiteral("Simpan sebagai file PDF"));
    cmdTutup = tombol(this, QStringLiteral("cmdTutup"), QStringLiteral("Tutup"), QStringLiteral("Tutup pratinjau"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAwal, cmdSebelum, lblHalaman, lblHitung, cmdBerikut, cmdAkhir, cboZoom})
        atas->addWidget(w);
    atas->addStretch();
    atas->addWidget(cmdCetak);
    atas->addWidget(cmdPdf);
    atas->addWidget(cmdTutup);

    // Made without a parent because setWidget() below takes ownership.
    kertas_ = new QLabel;
    kertas_->setObjectName(QStringLiteral("kertas"));
    kertas_->setFrameShape(QFrame::Box);
    gulir_ = new QScrollArea(this);
    gulir_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gulir_->setBackgroundRole(QPalette::Dark);
    gulir_->setWidget(kertas_);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(gulir_, 1);

    connect(cmdAwal, &QToolButton::clicked, this, [this] { keHalaman(0); });
    connect(cmdSebelum, &QToolButton::clicked, this, [this] { keHalaman(halaman_ - 1); });
    connect(cmdBerikut, &QToolButton::clicked, this, [this] { keHalaman(halaman_ + 1); });
    connect(cmdAkhir, &QToolButton::clicked, this, [this] { keHalaman(susunan_.jumlahHalaman() - 1); });
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    connect(cmdCetak, &QToolButton::clicked, this, &Pratinjau::cetakKePrinter);
    connect(cmdPdf, &QToolButton::clicked, this, &Pratinjau::simpanKePdf);
    connect(cmdTutup, &QToolButton::clicked, this, &QWidget::close);
}

// Stops a print or PDF still running after the page it is painting. The task holds its own source
// and printer or file name, so it can end after the window is gone; the watchers are children of
// the window and their handlers go with it.
Pratinjau::~Pratinjau() { cetakan_.cancel(); }

void Pratinjau::setDokumen(Dokumen dokumen) { setSusunan(SusunanBertahap(std::move(dokumen))); }

void Pratinjau::setSusunan(SusunanBertahap susunan)
{
    susunan_ = std::move(susunan);
    // Raised before mulaiHitung(), which remembers the new value. With a count for generation 1
    // still running when a second report arrives, its result finds generation 2 and is ignored.
    ++generasi_;
    const Dokumen& kepala = susunan_.kepala();
    setWindowTitle(kepala.judul.isEmpty() ? kepala.nama : kepala.judul);
    halaman_ = 0;
    if (!jumlahDiketahui())
        mulaiHitung();
    gambarUlang();
}

void Pratinjau::mulaiHitung()
{
    // The count runs over the rows in memory (no connection, no widget) and comes back through
    // the watcher on this window's thread; a count of an earlier report is dropped.
    auto janji = std::make_shared<QPromise<QList<int>>>();
    auto* pengamat = new QFutureWatcher<QList<int>>(this);
    const quint64 generasi = generasi_;
    connect(pengamat, &QFutureWatcherBase::finished, this, [this, pengamat, generasi] {
        pengamat->deleteLater();
        // result() may be read only when there is one, hence the second test.
        if (generasi != generasi_ || pengamat->future().resultCount() == 0)
            return;
        susunan_.terimaHitungan(pengamat->result());
        gambarUlang();
    });
    pengamat->setFuture(janji->future());
    QThreadPool::globalInstance()->start([janji, tugas = susunan_.tugasHitung()] {
        janji->start();
        janji->addResult(tugas());
        janji->finish();
    });
}

Dokumen Pratinjau::dokumen() const { return susunan_.semua(); }

void Pratinjau::keHalaman(int halaman)
{
    const int lama = halaman_;
    int batas = halaman;
    // Steps back to the nearest page that exists: with pages 0 to 2, a request for 5 tries 5, 4
    // and 3 and stays on 2. Index 0 is accepted untested, so an empty report ends there, and a
    // negative request is raised to 0 below.
    while (batas > 0 && !susunan_.ada(batas))
        --batas;
    halaman_ = std::max(0, batas);
    gambarUlang();
    // Another page is read from its top, whatever the scroll on the page before.
    if (halaman_ != lama)
        gulir_->verticalScrollBar()->setValue(0);
}

void Pratinjau::setZoom(int persen)
{
    zoom_ = std::clamp(persen, 10, 400);
    const int i = cboZoom->findData(zoom_);
    if (i >= 0 && i != cboZoom->currentIndex())
        cboZoom->setCurrentIndex(i);
    gambarUlang();
}

void Pratinjau::gambarUlang()
{
    // Negative while the count is still running; the label then shows "…" for the total and the
    // jump to the last page is disabled.
    const int jumlah = susunan_.jumlahHalaman();
    const bool adaHalaman = susunan_.ada(0);
    lblHalaman->setText(QStringLiteral("Halaman %1 dari %2")
                            .arg(adaHalaman ? halaman_ + 1 : 0)
                            .arg(jumlah >= 0 ? QString::number(jumlah) : QStringLiteral("\u2026")));
    lblHitung->setVisible(jumlah < 0);
    cmdAwal->setEnabled(halaman_ > 0);
    cmdSebelum->setEnabled(halaman_ > 0);
    // Asks for the next page itself rather than comparing with the total, so that paging works
    // before the count is in.
    cmdBerikut->setEnabled(susunan_.ada(halaman_ + 1));
    cmdAkhir->setEnabled(jumlah >= 0 && halaman_ + 1 < jumlah);
    cmdCetak->setEnabled(adaHalaman && !kemajuan_);
    cmdPdf->setEnabled(adaHalaman && !kemajuan_);
    // A document of one page with the report's paper size, so the page drawn is index 0. Index -1
    // gives blank paper when the report has no pages.
    Dokumen satu = susunan_.kepala();
    satu.halaman = {susunan_.halaman(halaman_)};
    // At 96 dots per inch and zoom 150 this is 144, which gambarHalaman() turns into 144 / 1440 =
    // 0.1 pixel per twip.
    const double dpi = logicalDpiX() * zoom_ / 100.0;
    kertas_->setPixmap(QPixmap::fromImage(gambarHalaman(satu, adaHalaman ? 0 : -1, dpi)));
    // The scroll area does not resize its widget by default, so the label has to take the
    // picture's size itself.
    kertas_->adjustSize();
}

void Pratinjau::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: keHalaman(halaman_ + 1); break;
    case Qt::Key_PageUp: keHalaman(halaman_ - 1); break;
    case Qt::Key_Home: keHalaman(0); break;
    case Qt::Key_End:
        // With the count unknown the index would be negative and keHalaman() would jump to the
        // first page instead.
        if (jumlahDiketahui())
            keHalaman(susunan_.jumlahHalaman() - 1);
        break;
    case Qt::Key_Escape: close(); break;
    // Keys not handled here return before accept(), leaving the base class to decide about them.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void Pratinjau::cetakKePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(windowTitle());
    // Preset so that the dialog opens with the report's orientation; cetak() sets paper and
    // orientation again before painting.
    printer->setPageOrientation(susunan_.kepala().lanskap ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    cetakKe(std::move(printer));
}

void Pratinjau::cetakKe(std::unique_ptr<QPrinter> printer)
{
    // The printer moves from unique to shared ownership because std::function needs a copyable
    // lambda. It lives until the painting task is released.
    lukisDiLatar(QStringLiteral("Mencetak laporan..."),
                 [printer = std::shared_ptr<QPrinter>(std::move(printer))](const SumberHalaman& s, const LanjutCetak& lanjut) {
                     return cetak(s, *printer, lanjut);
                 });
}

void Pratinjau::simpanKePdf()
{
    const QString usul = QDir::home().filePath(namaBerkasPdf(susunan_.kepala()));
    QString berkas = ui::simpanSebagai(this, QStringLiteral("Simpan PDF"), usul, QStringLiteral("PDF (*.pdf)"));
    if (berkas.isEmpty())
        return;
    // "laba.PDF" is kept as typed, while "laba" becomes "laba.pdf".
    if (!berkas.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        berkas += QStringLiteral(".pdf");
    simpanPdfKe(berkas);
}

void Pratinjau::simpanPdfKe(const QString& berkas)
{
    lukisDiLatar(QStringLiteral("Menyimpan PDF..."), [berkas](const SumberHalaman& s, const LanjutCetak& lanjut) {
        return laporan::simpanPdf(s, berkas, lanjut);
    });
}

void Pratinjau::lukisDiLatar(const QString& teks, std::function<bool(const SumberHalaman&, const LanjutCetak&)> lukis)
{
    // A non-null kemajuan_ marks a print or PDF in progress, for this guard and for the buttons in
    // gambarUlang().
    if (kemajuan_)
        return;
    const SumberHalaman sumber = susunan_.sumber();
    const int n = sumber.jumlahHalaman();
    // Not modal: the pages can be turned while they are painted; no second print starts before
    // this one ends.
    kemajuan_ = new QProgressDialog(teks, QStringLiteral("Batal"), 0, n, this);
    kemajuan_->setObjectName(QStringLiteral("dlgKemajuanCetak"));
    kemajuan_->setWindowTitle(windowTitle());
    kemajuan_->setAutoClose(false);
    kemajuan_->setAutoReset(false);
    kemajuan_->setMinimumDuration(0);
    kemajuan_->setValue(0);
    gambarUlang();  // the page count is known now, and the buttons wait

    // The painting thread reads its own copy of the pages' source and says how far it got
    // through the promise; "Batal" cancels the promise, which stops it after the page it paints.
    auto janji = std::make_shared<QPromise<QString>>();
    cetakan_ = janji->future();
    auto* pengamat = new QFutureWatcher<QString>(this);
    connect(pengamat, &QFutureWatcherBase::progressValueChanged, kemajuan_, &QProgressDialog::setValue);
    connect(kemajuan_, &QProgressDialog::canceled, pengamat, [f = cetakan_]() mutable { f.cancel(); });
    connect(pengamat, &QFutureWatcherBase::finished, this, [this, pengamat] {
        pengamat->deleteLater();
        kemajuan_->deleteLater();
        // Cleared before gambarUlang(), which would otherwise leave the print and PDF buttons
        // disabled.
        kemajuan_ = nullptr;
        const QFuture<QString> f = pengamat->future();
        // A cancelled run has no message to show; the cancellation is tested first because
        // result() needs a result to read.
        const QString galat = f.isCanceled() || f.resultCount() == 0 ? QString() : f.result();
        gambarUlang();
        if (!galat.isEmpty())
            ui::pesan(this, galat);
    });
    pengamat->setFuture(cetakan_);
    QThreadPool::globalInstance()->start([janji, sumber, lukis = std::move(lukis), n] {
        janji->start();
        janji->setProgressRange(0, n);
        QString galat;
        try {
            // The returned bool is not needed: it is false only after a cancel, which the finished
            // handler sees in the future.
            lukis(sumber, [&janji](int selesai, int) {
                janji->setProgressValue(selesai);
                return !janji->isCanceled();
            });
        } catch (const Galat& g) {
            // Widgets belong to the window's thread, so the error travels as text in the promise
            // and is shown by the finished handler.
            galat = g.pesan();
        }
        janji->addResult(galat);
        janji->finish();
    });
}

QString namaBerkasPdf(const Dokumen& dokumen)
{
    // A title of blanks counts as none and gives way to the report's name. "Laba/Rugi: 2024"
    // becomes "Laba Rugi 2024.pdf"; a title made only of forbidden characters ends as
    // "Laporan.pdf".
    QString nama = (dokumen.judul.trimmed().isEmpty() ? dokumen.nama : dokumen.judul).trimmed();
    // Characters a file name cannot hold on one system or another.
    static const QRegularExpression terlarang(QStringLiteral("[\\\\/:*?\"<>|\\r\\n\\t]+"));
    nama.replace(terlarang, QStringLiteral(" "));
    nama = nama.simplified();
    return (nama.isEmpty() ? QStringLiteral("Laporan") : nama) + QStringLiteral(".pdf");
}

namespace {
std::function<void(QWidget*)>& pengingatLaporan()
{
    static std::function<void(QWidget*)> p;
    return p;
}
}  // namespace

// Replaces the hook set before; tampilkan() calls it with the window each time a preview is shown,
// and an empty function turns it off.
void pasangPengingat(std::function<void(QWidget* pratinjau)> pengingat) { pengingatLaporan() = std::move(pengingat); }

Pratinjau* tampilkan(QWidget* induk, const Laporan& laporan)
{
    // Done before the table is touched: an error thrown by the layout leaves an open preview as it
    // was, and the wait runs an event loop in which other previews may be added, which could
    // invalidate a reference into the hash.
    SusunanBertahap susunan = susunHalamanPertama(laporan);
    QPointer<Pratinjau>& w = terbuka()[laporan.nama().toLower()];
    // Owned by the caller's top window (the main window for a window inside it), so that the
    // preview outlives the report window that opened it but not the program.
    if (!w)
        w = new Pratinjau(induk ? induk->window() : nullptr);
    w->setSusunan(std::move(susunan));
    w->show();
    w->raise();
    w->activateWindow();
    if (pengingatLaporan())
        pengingatLaporan()(w);
    return w;
}

Pratinjau* tampilkan(QWidget* induk, const QString& layout, DataLaporan data, const QMap<QString, QString>& teks)
{
    Laporan laporan = Laporan::muat(layout);
    laporan.setData(std::move(data));
    laporan.setTeks(teks);
    return tampilkan(induk, laporan);
}

// Null when that layout was never shown or its window is gone; unlike operator[], value() adds no
// entry.
Pratinjau* pratinjauTerbuka(const QString& layout) { return terbuka().value(layout.toLower()); }

// Writes the PDF without a window, on the calling thread. With no callback to stop it the bool
// result can only be true, so it is dropped; errors reach the caller as exceptions.
void simpanPdf(const Laporan& laporan, const QString& berkas) { simpanPdf(laporan.susunBertahap().sumber(), berkas); }

}  // namespace selvantar::platform::laporan
