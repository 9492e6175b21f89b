#pragma once
// A report ready to print: a layout (platform/report/tata_letak.h), the rows bound to it and
// what the window sets at run time (label texts, hidden elements and sections, orientation,
// computed columns). `susun` lays it out into pages; `susunBertahap` lays out only the pages
// asked for (the preview); platform/report/pratinjau.h shows, prints and saves them.
//
//   laporan::Laporan r = laporan::Laporan::muat("DataReport81");
//   r.setData(laporan::DataLaporan::dariQuery(q));
//   r.setTeks("Label2", namaPerusahaan);
//   r.setTampil("Text7", false);
//   r.tambahKolom("laba", [](const laporan::Baris& b) { return b.angka("total") - b.angka("hpp"); });
//   laporan::tampilkan(this, r);
#include <functional>
#include <memory>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/report/data.h"
#include "platform/report/halaman.h"
#include "platform/report/tata_letak.h"

namespace selvantar::platform::laporan {

// One row as a computed column sees it (the columns of the data and the computed columns
// added before this one).
class Baris {
public:
    Baris(const DataLaporan& data, int baris, const QString& layout) : data_(data), baris_(baris), layout_(layout) {}
    // Throws GalatLaporan naming the layout and the column when there is no such column.
    QVariant nilai(const QString& kolom) const;
    double angka(const QString& kolom) const;  // "Standard" text and empty values read as numbers
    QString teks(const QString& kolom) const;
    int nomor() const { return baris_; }  // 0 for the first row

private:
    const DataLaporan& data_;
    int baris_;
    const QString& layout_;
};

using Penghitung = std::function<QVariant(const Baris&)>;

// Called now and then while pages are laid out: rows done, rows in all.
using Kemajuan = std::function<void(int selesai, int semua)>;

class Rancangan;

// The pages of a report for painting them one after another: each page laid out when it is asked
// for and not kept, so that printing a report of any length holds one page at a time. Reads the
// bound rows only, so it may be used on another thread, also after what it came from is gone.
class SumberHalaman {
public:
    // A report laid out already.
    explicit SumberHalaman(Dokumen dokumen = {});

    // The report's name, caption and paper (with its pages when it was laid out already).
    const Dokumen& kepala() const { return kepala_; }
    int jumlahHalaman() const { return r_ ? int(awal_.size()) : int(kepala_.halaman.size()); }
    // Page `i` (0 for the first), "Halaman n dari N" filled in.
    Halaman halaman(int i) const;

private:
    friend class SusunanBertahap;
    SumberHalaman(std::shared_ptr<const Rancangan> r, Dokumen kepala, QList<int> awal);

    std::shared_ptr<const Rancangan> r_;
    Dokumen kepala_;
    QList<int> awal_;  // the first section of each page
};

// A report laid out page by page as the pages are asked for: the rows bound and page 1 laid out
// at once, any later page when it is first asked for (finding where the pages before it end is
// adding up section heights; a page is laid out from its own rows only). Rows in the order of the
// layout's groups are checked for that order once (each row's group keys against the row above);
// no group's rows are gathered or copied, so page 1 waits for no pass placing every row. Each page is the page
// `Laporan::susun` gives, except that the page count (%P) reads "…" until it is known: known at
// once for a short report, else counted by `tugasHitung` (on any thread, over the rows in memory)
// and handed back with `terimaHitungan`, or counted here when every page is asked for. Only the
// last few pages asked for are kept, so that turning through a long report does not hold it all.
// Used from one thread; copies share what they laid out before the copy only.
class SusunanBertahap {
public:
    // Up to this many sections in the flow the page count is worked out at once (well under a
    // millisecond).
    static constexpr int kHitungLangsung = 20000;
    // Laid-out pages kept for turning back and forth: a page takes about as long to lay out again
    // as to find in a longer list, and each one kept holds all its texts.
    static constexpr int kSimpanHalaman = 8;

    // A report laid out already, every page known.
    explicit SusunanBertahap(Dokumen dokumen = {});

    // The report's name, caption and paper, without pages.
    const Dokumen& kepala() const { return kepala_; }
    // -1 while the page count is not known yet.
    int jumlahHalaman() const;
    // Whether page `halaman` (0 for the first) exists; finds the pages before it.
    bool ada(int halaman);
    // Page `i` (an empty page when there is none).
    Halaman halaman(int i);
    // How many laid-out pages are kept: at most kSimpanHalaman (a report laid out already: all).
    int halamanTersusun() const { return r_ ? int(tersusun_.size()) : int(kepala_.halaman.size()); }
    // How many of the rows are placed in the pages found so far. Rows that come in the order of the
    // layout's groups (each group's rows together, as a report ordered by what it groups by reads
    // them) are placed as their pages are found: page 1 from the first rows, the rest as later
    // pages are asked for or counted. Other rows are all placed, gathered into their groups,
    // before page 1. -1 for a report laid out already.
    int barisDitempatkan() const;

    // Counts the pages: safe to run on another thread, also after this object is gone.
    std::function<QList<int>()> tugasHitung() const;
    // Takes what `tugasHitung` counted.
    void terimaHitungan(const QList<int>& awal);
    // Counts the pages here and now.
    void hitungSemua();
    // Every page, as `Laporan::susun` gives them; `kemajuan` hears of the pages done.
    Dokumen semua(const Kemajuan& kemajuan = {});
    // The pages for painting one by one (counts them first when they are not counted yet).
    SumberHalaman sumber();

private:
    friend class Laporan;
    explicit SusunanBertahap(std::shared_ptr<const Rancangan> r);
    int akhirDari(int i) const;  // where page `i` (found already) ends

    std::shared_ptr<const Rancangan> r_;
    Dokumen kepala_;
    QList<int> awal_;  // the first section of each page found so far
    bool lengkap_ = false;
    struct Tersusun {
        int nomor;
        Halaman halaman;
        QList<int> perluJumlah;  // its texts holding %P
    };
    QList<Tersusun> tersusun_;  // the pages laid out last, the latest asked for first
};

class Laporan {
public:
    explicit Laporan(TataLetak tataLetak);
    // The layout of that name from the program's layouts. Throws GalatLaporan.
    static Laporan muat(const QString& nama);

    const TataLetak& tataLetak() const { return tata_; }
    const QString& nama() const { return tata_.nama; }
    QString judul() const { return tata_.judul; }

    void setData(DataLaporan data) { data_ = std::move(data); }
    const DataLaporan& data() const { return data_; }

    // The text of a label (the layout's design text until then). Throws GalatLaporan when the
    // layout has no label of that name.
    void setTeks(const QString& label, const QString& teks);
    void setTeks(const QMap<QString, QString>& teks);
    QString teks(const QString& label) const;

    // Shows or hides an element or a whole section by name. Throws GalatLaporan for a name
    // the layout does not have.
    void setTampil(const QString& nama, bool tampil);

    void setLanskap(bool lanskap) { tata_.lanskap = lanskap; }

    // A column computed from each row, in row order, before the rows are laid out; fields,
    // sums and groups use it like any column.
    void tambahKolom(const QString& nama, Penghitung hitung);

    // Lays the rows out into pages. Throws GalatLaporan naming the layout and the element for
    // a column the rows do not have.
    Dokumen susun(const Kemajuan& kemajuan = {}) const;
    // Binds the rows and lays out page 1 only; the other pages when asked for. Throws as `susun`.
    SusunanBertahap susunBertahap() const;

private:
    DataLaporan dataLengkap() const;  // the rows with the computed columns

    TataLetak tata_;
    DataLaporan data_;
    QHash<QString, QString> teks_;  // lower-case label name -> text set at run time
    QList<QPair<QString, Penghitung>> hitung_;
};

}  // namespace selvantar::platform::laporan
