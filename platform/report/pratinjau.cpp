#include "platform/report/pratinjau.h"

#include <memory>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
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
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/galat_laporan.h"
#include "platform/report/lukis.h"
#include "ui/pesan.h"

namespace selvantar::platform::laporan {

namespace {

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

const int kZoom[] = {50, 75, 100, 125, 150, 200};

}  // namespace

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
    cmdBerikut = tombol(this, QStringLiteral("cmdBerikut"), QStringLiteral(">"), QStringLiteral("Halaman berikutnya"));
    cmdAkhir = tombol(this, QStringLiteral("cmdAkhir"), QStringLiteral(">|"), QStringLiteral("Halaman terakhir"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZoom)
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    cboZoom->setCurrentIndex(cboZoom->findData(zoom_));
    cmdCetak = tombol(this, QStringLiteral("cmdCetak"), QStringLiteral("Cetak..."), QStringLiteral("Cetak ke printer"));
    cmdPdf = tombol(this, QStringLiteral("cmdPdf"), QStringLiteral("Simpan PDF..."), QStringLiteral("Simpan sebagai file PDF"));
    cmdTutup = tombol(this, QStringLiteral("cmdTutup"), QStringLiteral("Tutup"), QStringLiteral("Tutup pratinjau"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAwal, cmdSebelum, lblHalaman, cmdBerikut, cmdAkhir, cboZoom})
        atas->addWidget(w);
    atas->addStretch();
    atas->addWidget(cmdCetak);
    atas->addWidget(cmdPdf);
    atas->addWidget(cmdTutup);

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
    connect(cmdAkhir, &QToolButton::clicked, this, [this] { keHalaman(dokumen_.jumlahHalaman() - 1); });
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    connect(cmdCetak, &QToolButton::clicked, this, &Pratinjau::cetakKePrinter);
    connect(cmdPdf, &QToolButton::clicked, this, &Pratinjau::simpanKePdf);
    connect(cmdTutup, &QToolButton::clicked, this, &QWidget::close);
}

void Pratinjau::setDokumen(Dokumen dokumen)
{
    dokumen_ = std::move(dokumen);
    setWindowTitle(dokumen_.judul.isEmpty() ? dokumen_.nama : dokumen_.judul);
    halaman_ = 0;
    gambarUlang();
}

void Pratinjau::keHalaman(int halaman)
{
    const int lama = halaman_;
    halaman_ = std::clamp(halaman, 0, std::max(0, dokumen_.jumlahHalaman() - 1));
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
    const int jumlah = dokumen_.jumlahHalaman();
    lblHalaman->setText(QStringLiteral("Halaman %1 dari %2").arg(jumlah == 0 ? 0 : halaman_ + 1).arg(jumlah));
    cmdAwal->setEnabled(halaman_ > 0);
    cmdSebelum->setEnabled(halaman_ > 0);
    cmdBerikut->setEnabled(halaman_ + 1 < jumlah);
    cmdAkhir->setEnabled(halaman_ + 1 < jumlah);
    cmdCetak->setEnabled(jumlah > 0);
    cmdPdf->setEnabled(jumlah > 0);
    const double dpi = logicalDpiX() * zoom_ / 100.0;
    kertas_->setPixmap(QPixmap::fromImage(gambarHalaman(dokumen_, halaman_, dpi)));
    kertas_->adjustSize();
}

void Pratinjau::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown: keHalaman(halaman_ + 1); break;
    case Qt::Key_PageUp: keHalaman(halaman_ - 1); break;
    case Qt::Key_Home: keHalaman(0); break;
    case Qt::Key_End: keHalaman(dokumen_.jumlahHalaman() - 1); break;
    case Qt::Key_Escape: close(); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void Pratinjau::cetakKePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setPageOrientation(dokumen_.lanskap ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        cetak(dokumen_, printer);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan());
    }
}

void Pratinjau::simpanKePdf()
{
    const QString usul = QDir::home().filePath(namaBerkasPdf(dokumen_));
    QString berkas = ui::simpanSebagai(this, QStringLiteral("Simpan PDF"), usul, QStringLiteral("PDF (*.pdf)"));
    if (berkas.isEmpty())
        return;
    if (!berkas.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        berkas += QStringLiteral(".pdf");
    try {
        laporan::simpanPdf(dokumen_, berkas);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan());
    }
}

QString namaBerkasPdf(const Dokumen& dokumen)
{
    QString nama = (dokumen.judul.trimmed().isEmpty() ? dokumen.nama : dokumen.judul).trimmed();
    // Characters a file name cannot hold on one system or another.
    static const QRegularExpression terlarang(QStringLiteral("[\\\\/:*?\"<>|\\r\\n\\t]+"));
    nama.replace(terlarang, QStringLiteral(" "));
    nama = nama.simplified();
    return (nama.isEmpty() ? QStringLiteral("Laporan") : nama) + QStringLiteral(".pdf");
}

Dokumen susunDenganKemajuan(QWidget* induk, const Laporan& laporan)
{
    QElapsedTimer waktu;
    waktu.start();
    std::unique_ptr<QProgressDialog> kemajuan;
    return laporan.susun([&](int selesai, int semua) {
        if (!kemajuan && waktu.elapsed() > 1000 && selesai < semua) {
            kemajuan = std::make_unique<QProgressDialog>(QStringLiteral("Menyusun laporan..."), QString(), 0, semua, induk);
            kemajuan->setWindowModality(Qt::WindowModal);
            kemajuan->setMinimumDuration(0);
        }
        if (kemajuan)
            kemajuan->setValue(selesai);
    });
}

Pratinjau* tampilkan(QWidget* induk, const Laporan& laporan)
{
    Dokumen dokumen = susunDenganKemajuan(induk, laporan);
    QPointer<Pratinjau>& w = terbuka()[laporan.nama().toLower()];
    // Owned by the caller's top window (the main window for a window inside it), so that the
    // preview outlives the report window that opened it but not the program.
    if (!w)
        w = new Pratinjau(induk ? induk->window() : nullptr);
    w->setDokumen(std::move(dokumen));
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

Pratinjau* tampilkan(QWidget* induk, const QString& layout, DataLaporan data, const QMap<QString, QString>& teks)
{
    Laporan laporan = Laporan::muat(layout);
    laporan.setData(std::move(data));
    laporan.setTeks(teks);
    return tampilkan(induk, laporan);
}

Pratinjau* pratinjauTerbuka(const QString& layout) { return terbuka().value(layout.toLower()); }

void simpanPdf(const Laporan& laporan, const QString& berkas) { simpanPdf(laporan.susun(), berkas); }

}  // namespace selvantar::platform::laporan
