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
#include <optional>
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
    // Shows page 1 of a report laid out page by page, and counts its pages on another thread
    // when they are not known yet.
    void setSusunan(SusunanBertahap susunan);
    // Every page (those not laid out yet are laid out now).
    const Dokumen& dokumen() const;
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

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void gambarUlang();
    void cetakKePrinter();
    void simpanKePdf();
    void mulaiHitung();
    const Dokumen& dokumenUntukCetak();  // every page, with a progress bar when that takes long

    mutable SusunanBertahap susunan_;
    mutable std::optional<Dokumen> dokumen_;  // every page, once asked for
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
