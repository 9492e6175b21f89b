#pragma once
// The grids of the list windows: rows under the list's headings, every second row of the first
// rows shaded as the lists shade them; columns with no width are hidden. `ModelArsir` does the
// showing; `ModelDaftar` holds rows of texts, `ModelBarang` (model_barang.h) items.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class QTableView;

namespace selvantar {

class ModelArsir : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Kolom {
        QString judul;
        int lebarTwip = 0;  // 0: a hidden column
        bool kanan = false; // right-aligned (amounts)
    };

    explicit ModelArsir(QVector<Kolom> kolom = {}, QObject* induk = nullptr);

    // The text of a cell; empty outside the rows and columns.
    virtual QString teks(int r, int k) const = 0;
    bool diarsir(int r) const { return r < batasArsir_ && r % 2 == 1; }

    // Sets the grid's model (once), column widths and hidden columns.
    void pasang(QTableView* grid);
    // Another width for a column (0 hides it), for the next pasang.
    void setLebar(int kolom, int lebarTwip) { kolom_[kolom].lebarTwip = lebarTwip; }

    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& indeks, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override;

protected:
    // Inside a model reset.
    void setKolomArsir(QVector<Kolom> kolom) { kolom_ = std::move(kolom); }
    // The second, fourth, ... of the first `batas` rows are shaded; inside a model reset.
    void setBatasArsir(int batas) { batasArsir_ = batas; }

private:
    QVector<Kolom> kolom_;
    int batasArsir_ = 0;
};

class ModelDaftar : public ModelArsir {
    Q_OBJECT
public:
    ModelDaftar(QVector<Kolom> kolom, QObject* induk = nullptr);

    // The second, fourth, ... of the first `batasArsir` rows are shaded.
    void setel(QVector<QStringList> baris, int batasArsir = 0);

    const QStringList& baris(int r) const { return baris_[r]; }
    QString teks(int r, int k) const override { return baris_.value(r).value(k); }

    int rowCount(const QModelIndex& induk = {}) const override;

private:
    QVector<QStringList> baris_;
};

}  // namespace selvantar
