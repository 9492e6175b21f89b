#pragma once
// The rows of the cashier import window's grids: texts under their headers, with the rows the
// balance check found wrong painted light red from the second column on.
#include <QAbstractTableModel>

class QTableView;
class QWidget;
#include <QStringList>
#include <QVector>

namespace selvantar {

class ModelKasir : public QAbstractTableModel {
    Q_OBJECT
public:
    ModelKasir(QStringList judul, QObject* induk = nullptr);

    // Replaces the rows; `merah` holds the rows to paint.
    void setel(QVector<QStringList> baris, QVector<bool> merah = {});
    void kosongkan() { setel({}); }

    QString teks(int r, int k) const { return baris_.value(r).value(k); }
    bool merah(int r) const { return merah_.value(r); }

    int rowCount(const QModelIndex& induk = {}) const override;
    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& indeks, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override;

private:
    QStringList judul_;
    QVector<QStringList> baris_;
    QVector<bool> merah_;
};

// A read-only grid over such a model: whole rows selected one at a time, no row numbers.
QTableView* gridBaca(const QString& nama, QAbstractItemModel* model, QWidget* induk);

}  // namespace selvantar
