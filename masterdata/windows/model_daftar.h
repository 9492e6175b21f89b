#pragma once
// The grid of a list window: rows of texts under the list's headings, every second row of the
// first rows shaded as the lists shade them; columns with no width are hidden.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class QTableView;

namespace selvantar {

class ModelDaftar : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Kolom {
        QString judul;
        int lebarTwip = 0;  // 0: a hidden column
        bool kanan = false; // right-aligned (amounts)
    };

    ModelDaftar(QVector<Kolom> kolom, QObject* induk = nullptr);

    // The second, fourth, ... of the first `batasArsir` rows are shaded.
    void setel(QVector<QStringList> baris, int batasArsir = 0);

    const QStringList& baris(int r) const { return baris_[r]; }
    QString teks(int r, int k) const { return baris_.value(r).value(k); }
    bool diarsir(int r) const { return r < batasArsir_ && r % 2 == 1; }

    // Sets the grid's model, column widths and hidden columns.
    void pasang(QTableView* grid);

    int rowCount(const QModelIndex& induk = {}) const override;
    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& indeks, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override;

private:
    QVector<Kolom> kolom_;
    QVector<QStringList> baris_;
    int batasArsir_ = 0;
};

}  // namespace selvantar
