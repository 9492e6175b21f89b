#pragma once
// The laid-out report: pages of positioned texts, lines and boxes, in twips from the top left
// corner of the paper. The preview, the printer and the PDF all paint this; tests read it.
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/report/tata_letak.h"

namespace selvantar::platform::laporan {

struct TeksHalaman {
    QRectF kotak;
    QString isi;
    Huruf huruf;
    Rata rata = Rata::Kiri;
    QString nama;  // the layout element it comes from ("" for unnamed ones)
};

struct GarisHalaman {
    QLineF garis;
    double tebal = 15;
};

struct KotakHalaman {
    QRectF kotak;
    double tebal = 15;
};

struct Halaman {
    QList<TeksHalaman> teks;
    QList<GarisHalaman> garis;
    QList<KotakHalaman> kotak;

    // Every text of the page, top to bottom and left to right.
    QStringList semuaTeks() const;
    // The texts printed by one element (name without regard to case), in order.
    QStringList teksDari(const QString& elemen) const;
    // True when some text of the page is exactly `isi`.
    bool ada(const QString& isi) const;
};

struct Dokumen {
    QString nama;   // the layout's name
    QString judul;  // caption of the preview
    QSizeF kertas;  // portrait size of the paper, twips
    bool lanskap = false;
    QList<Halaman> halaman;

    QSizeF ukuranHalaman() const { return lanskap ? kertas.transposed() : kertas; }
    int jumlahHalaman() const { return int(halaman.size()); }
    // The texts of one element over all pages, in order.
    QStringList teksDari(const QString& elemen) const;
};

}  // namespace selvantar::platform::laporan

// Moved in memory as they are: a page's lists grow without copying their texts one by one.
Q_DECLARE_TYPEINFO(selvantar::platform::laporan::TeksHalaman, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(selvantar::platform::laporan::Halaman, Q_RELOCATABLE_TYPE);
