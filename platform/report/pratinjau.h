#pragma once
// Showing a report: the modeless print preview (page navigation, zoom, print, save as PDF) and
// the one-line calls the windows use. The preview shows page 1 as soon as the rows are read and
// lays out each other page when it is turned to; the page count of a long report is worked out on
// another thread meanwhile ("Halaman 1 dari …" until then).
//
//   laporan::tampilkan(this, "kmbarang", laporan::DataLaporan::dariQuery(q), {{"Label2", nama}});
//   laporan::simpanPdf(laporan::Laporan::muat("kmbarang"), "/tmp/barang.pdf");
//
// Errors of the layout or its rows (GalatLaporan) reach the caller, which says them with
// ui::pesan like any other error of a service.
#include <functional>
#include <memory>
#include <QFuture>
#include <QMap>
#include <QWidget>

#include "platform/report/laporan.h"
#include "platform/report/lukis.h"

class QComboBox;
class QLabel;
class QPrinter;
class QProgressDialog;
class QScrollArea;
class QToolButton;

namespace selvantar::platform::laporan {

// The preview window of one layout. Each layout has at most one: showing the layout again
// refills the same window.
class Pratinjau : public QWidget {
    Q_OBJECT
public:
    explicit Pratinjau(QWidget* induk = nullptr);
    ~Pratinjau() override;  // stops a print or PDF still being painted

    void setDokumen(Dokumen dokumen);
    // Shows page 1 of a report laid out page by page, and counts its pages on another thread
    // when they are not known yet.
    void setSusunan(SusunanBertahap susunan);
    // Every page, laid out now (the window itself keeps only the pages it shows).
    Dokumen dokumen() const;
    // False while the page count is still being worked out.
    bool jumlahDiketahui() const { return susunan_.jumlahHalaman() >= 0; }

    int halaman() const { return halaman_; }  // 0 for the first page
    void keHalaman(int halaman);
    int zoom() const { return zoom_; }        // percent
    void setZoom(int persen);

    QToolButton* cmdAwal = nullptr;
    QToolButton* cmdSebelum = nullptr;
    QToolButton* cmdBerikut = nullptr;
    QToolButton* cmdAkhir = nullptr;
    QLabel* lblHalaman = nullptr;
    QLabel* lblHitung = nullptr;  // "Menghitung halaman..." while the page count is unknown
    QComboBox* cboZoom = nullptr;
    QToolButton* cmdCetak = nullptr;
    QToolButton* cmdPdf = nullptr;
    QToolButton* cmdTutup = nullptr;

    // Prints every page, or writes them to the PDF file `berkas`, on another thread page by page,
    // with a progress bar and "Batal"; the window answers meanwhile. What "Cetak..." and
    // "Simpan PDF..." do once the printer or the file is chosen.
    void cetakKe(std::unique_ptr<QPrinter> printer);
    void simpanPdfKe(const QString& berkas);
    // The progress bar of the print or PDF under way, else nullptr.
    QProgressDialog* kemajuanCetak() const { return kemajuan_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void gambarUlang();
    void cetakKePrinter();
    void simpanKePdf();
    void mulaiHitung();
    // Runs `lukis` over every page on another thread, `teks` above its progress bar.
    void lukisDiLatar(const QString& teks, std::function<bool(const SumberHalaman&, const LanjutCetak&)> lukis);

    mutable SusunanBertahap susunan_;
    QFuture<QString> cetakan_;  // the print or PDF under way: its error message, if any
    QProgressDialog* kemajuan_ = nullptr;
    quint64 generasi_ = 0;                    // which report a page count belongs to
    int halaman_ = 0;
    int zoom_ = 100;
    QScrollArea* gulir_ = nullptr;
    QLabel* kertas_ = nullptr;
};

// Lays out page 1 of the report and shows it in its preview window, modeless; the other pages
// follow as they are turned to. Returns the window.
Pratinjau* tampilkan(QWidget* induk, const Laporan& laporan);
// The same for a layout by name with its rows and label texts.
Pratinjau* tampilkan(QWidget* induk, const QString& layout, DataLaporan data,
                     const QMap<QString, QString>& teks = {});

// Called with the preview window each time a report is shown: the program installs one that
// reminds the user of what the report lacks (the company's data). None by default.
void pasangPengingat(std::function<void(QWidget* pratinjau)> pengingat);

// Reads report rows off the window's thread from now on (DataLaporan::dariPerintah): while they
// are read the event loop runs, input to the program's windows is held back, and a read that
// lasts shows "Membaca data laporan..." with the rows read so far and "Batal". The program
// installs it at its start.
void pasangPenantiBaca();
// The progress bar of that wait: shown after this many milliseconds.
inline constexpr int kTampilBacaMs = 300;

// The open preview of a layout, or nullptr.
Pratinjau* pratinjauTerbuka(const QString& layout);

// The file name "Simpan PDF..." proposes: the report's title (its layout's name when it has
// none), without the characters a file name cannot hold, with ".pdf".
QString namaBerkasPdf(const Dokumen& dokumen);

// Writes the report as a PDF file, laying out each page just before it is painted.
void simpanPdf(const Laporan& laporan, const QString& berkas);

}  // namespace selvantar::platform::laporan
