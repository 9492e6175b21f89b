#pragma once
// Showing a report: the modeless print preview (page navigation, zoom, print, save as PDF) and
// the one-line calls the windows use.
//
//   laporan::tampilkan(this, "kmbarang", laporan::DataLaporan::dariQuery(q), {{"Label2", nama}});
//   laporan::simpanPdf(laporan::Laporan::muat("kmbarang"), "/tmp/barang.pdf");
//
// Errors of the layout or its rows (GalatLaporan) reach the caller, which says them with
// ui::pesan like any other error of a service.
#include <QMap>
#include <QWidget>

#include "platform/report/laporan.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace selvantar::platform::laporan {

// The preview window of one layout. Each layout has at most one: showing the layout again
// refills the same window.
class Pratinjau : public QWidget {
    Q_OBJECT
public:
    explicit Pratinjau(QWidget* induk = nullptr);

    void setDokumen(Dokumen dokumen);
    const Dokumen& dokumen() const { return dokumen_; }

    int halaman() const { return halaman_; }  // 0 for the first page
    void keHalaman(int halaman);
    int zoom() const { return zoom_; }        // percent
    void setZoom(int persen);

    QToolButton* cmdAwal = nullptr;
    QToolButton* cmdSebelum = nullptr;
    QToolButton* cmdBerikut = nullptr;
    QToolButton* cmdAkhir = nullptr;
    QLabel* lblHalaman = nullptr;
    QComboBox* cboZoom = nullptr;
    QToolButton* cmdCetak = nullptr;
    QToolButton* cmdPdf = nullptr;
    QToolButton* cmdTutup = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void gambarUlang();
    void cetakKePrinter();
    void simpanKePdf();

    Dokumen dokumen_;
    int halaman_ = 0;
    int zoom_ = 100;
    QScrollArea* gulir_ = nullptr;
    QLabel* kertas_ = nullptr;
};

// Lays the report out (with a progress bar when that takes longer than a second) and shows it
// in its preview window, modeless. Returns the window.
Pratinjau* tampilkan(QWidget* induk, const Laporan& laporan);
// The same for a layout by name with its rows and label texts.
Pratinjau* tampilkan(QWidget* induk, const QString& layout, DataLaporan data,
                     const QMap<QString, QString>& teks = {});

// The open preview of a layout, or nullptr.
Pratinjau* pratinjauTerbuka(const QString& layout);

// The file name "Simpan PDF..." proposes: the report's title (its layout's name when it has
// none), without the characters a file name cannot hold, with ".pdf".
QString namaBerkasPdf(const Dokumen& dokumen);

// Lays the report out and writes it as a PDF file.
void simpanPdf(const Laporan& laporan, const QString& berkas);

// Lays the report out, with a progress bar under `induk` when that takes longer than a second.
Dokumen susunDenganKemajuan(QWidget* induk, const Laporan& laporan);

}  // namespace selvantar::platform::laporan
