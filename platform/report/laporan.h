#pragma once
// A report ready to print: a layout (platform/report/tata_letak.h), the rows bound to it and
// what the window sets at run time (label texts, hidden elements and sections, orientation,
// computed columns). `susun` lays it out into pages; platform/report/pratinjau.h shows, prints
// and saves them.
//
//   laporan::Laporan r = laporan::Laporan::muat("DataReport81");
//   r.setData(laporan::DataLaporan::dariQuery(q));
//   r.setTeks("Label2", namaPerusahaan);
//   r.setTampil("Text7", false);
//   r.tambahKolom("laba", [](const laporan::Baris& b) { return b.angka("total") - b.angka("hpp"); });
//   laporan::tampilkan(this, r);
#include <functional>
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

private:
    TataLetak tata_;
    DataLaporan data_;
    QHash<QString, QString> teks_;  // lower-case label name -> text set at run time
    QList<QPair<QString, Penghitung>> hitung_;
};

}  // namespace selvantar::platform::laporan
