#pragma once
// A report layout: one JSON file per layout in reports/layouts/, named after the layout
// (reports/layouts/kmbarang.json), compiled into the program and loaded by name from
// ":/layouts/<nama>.json". Adding a layout is dropping its file into that folder.
//
// All positions and sizes are in twips (1/1440 inch). Keys, all optional except where said:
//
// {
//   "judul": "Daftar Barang",               caption of the preview window
//   "kertas": "A4",                          A4 (default), Letter, Legal, Folio (215 x 330 mm),
//                                            or {"lebar": 12240, "tinggi": 15840}
//   "orientasi": "potret",                   potret (default) or lanskap
//   "margin": {"kiri": 720, "atas": 720, "kanan": 720, "bawah": 720},   (720 each by default)
//   "huruf": {"nama": "Arial", "ukuran": 8, "tebal": false, "miring": false, "garisBawah": false},
//   "grup": [["wilayah"], ["kota", "kode_kota"]],
//                                            group levels, outermost first (at most three); a
//                                            group is every row with the same values in its
//                                            columns, in the order the values first occur
//   "bagian": [ sections, each
//     {"nama": "Section2", "jenis": "kepala halaman", "tinggi": 900, "tampil": true,
//      "tingkat": 1, "isi": [elements]}
//   ]
// }
//
// "jenis" (required) is one of: "kepala laporan" (report header, top of the first page),
// "kepala halaman" (page header), "kepala grup" and "kaki grup" with "tingkat" 1..3 (group
// header and footer of that level), "detail" (once per row), "kaki halaman" (page footer, at
// the bottom of every page) and "kaki laporan" (report footer, after the last row).
// A hidden section ("tampil": false, or hidden at run time) takes no space.
//
// Elements: the key that names the kind carries the element's name (the name the windows use to
// set a text or hide it; may be "" when nothing refers to it). Common keys: "x", "y", "lebar",
// "tinggi" (inside the section, x from the left margin), "huruf" (only what differs from the
// layout's), "rata" ("kiri", "tengah", "kanan"), "tampil".
//   {"label": "Label2", "teks": "Halaman : %p dari %P"}
//        fixed text; in the layout's own text %p is the page number, %P the page count,
//        %d the print date (DD/MM/YYYY) and %t the print time (HH:NN)
//   {"field": "Text1", "kolom": "total", "format": "#,##0.00", "tumbuh": true}
//        a column of the row: the detail's row; in a group header the group's first row and
//        in a group footer its last; in the page header the page's first row and in the page
//        footer its last; in the report header the first row and in the report footer the last.
//        "tumbuh" (a field of a group section, the detail or the report footer): a text too wide
//        for one line of its box wraps at its words onto as many lines as it needs, and its
//        section grows by the extra lines for that row only, moving what lies below the box down
//   {"jumlah": "Function1", "kolom": "total", "format": "#,##0.00;(#,##0.00)"}
//   {"hitung": "Function2", "kolom": "nomor"}
//        sum or count over the section's rows (a group section: its group; a report section:
//        every row); only in group and report sections. A column that is a group column is
//        counted once per group of that level (the sum of document totals over documents).
//   {"garis": "Line1", "x1": 0, "y1": 0, "x2": 10400, "y2": 0, "tebal": 15}
//   {"kotak": "Shape1", "x": 0, "y": 0, "lebar": 2000, "tinggi": 500, "tebal": 15}
// Formats: see platform/report/format.h.
//
// Names of sections and elements are unique in a layout and found without regard to case.
// Anything unknown (a key, a section kind, a format) is an error naming the layout.
#include <QHash>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "platform/report/format.h"

namespace selvantar::platform::laporan {

struct Huruf {
    QString nama = QStringLiteral("Arial");
    double ukuran = 8;  // points
    bool tebal = false;
    bool miring = false;
    bool garisBawah = false;
};

enum class Rata { Kiri, Tengah, Kanan };

enum class JenisBagian { KepalaLaporan, KepalaHalaman, KepalaGrup, Detail, KakiGrup, KakiHalaman, KakiLaporan };

enum class JenisElemen { Label, Field, Jumlah, Hitung, Garis, Kotak };

struct Elemen {
    JenisElemen jenis = JenisElemen::Label;
    QString nama;
    QRectF kotak;   // label, field, sum, count, box
    QLineF garis;   // line
    double tebal = 15;
    QString teks;   // label
    QString kolom;  // field, sum, count
    Format format;
    Huruf huruf;
    Rata rata = Rata::Kiri;
    bool tampil = true;
    bool tumbuh = false;  // field: grows downwards to the lines its text needs
};

struct Bagian {
    JenisBagian jenis = JenisBagian::Detail;
    int tingkat = 0;  // group level 1..3 for group sections
    QString nama;
    double tinggi = 0;
    bool tampil = true;
    QList<Elemen> isi;
};

struct TataLetak {
    QString nama;
    QString judul;
    QSizeF kertas{11906, 16838};  // portrait size
    bool lanskap = false;
    QMarginsF margin{720, 720, 720, 720};
    Huruf huruf;
    QList<QStringList> grup;
    QList<Bagian> bagian;

    // The layout ":/layouts/<nama>.json". Throws GalatLaporan.
    static TataLetak muat(const QString& nama);
    // Reads a layout from its JSON text. Throws GalatLaporan naming `nama` and what is wrong.
    static TataLetak baca(const QString& nama, const QByteArray& json);
    // Names of the layouts in the program's resources.
    static QStringList semuaNama();

    // The page's size as it is printed (landscape swaps the sides).
    QSizeF ukuranHalaman() const { return lanskap ? kertas.transposed() : kertas; }

    // Index of the section of that kind (and level), or -1.
    int cariBagian(JenisBagian jenis, int tingkat = 0) const;

    // Where a named section or element is: element index -1 for a section. False when none.
    bool cari(const QString& nama, int* bagian, int* elemen) const;

private:
    QHash<QString, QPair<int, int>> nama_;
};

}  // namespace selvantar::platform::laporan
