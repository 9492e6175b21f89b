#pragma once
// The stock card's grid: one item's log rows, formatted as the card shows them, with the even
// rows of the first 500 shaded and, in entry order, the rows dated outside the period in red.
#include <QAbstractTableModel>
#include <QDate>
#include <QVector>

#include "masterdata/kartu_barang.h"

namespace selvantar {

class ModelKartu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolom { Id, Tanggal, NoRef, Keluar, Masuk, Harga, Keterangan, Sisa, Waktu, JumlahKolom };

    // Shading stops after this many rows, so a long card shows at once.
    static constexpr int batasArsir = 500;

    using QAbstractTableModel::QAbstractTableModel;

    // Date order: no row is marked. Entry order: rows dated outside mulai..sampai are red.
    void setel(QVector<kartu::BarisKartu> baris, bool urutMasuk = false, const QDate& mulai = {},
               const QDate& sampai = {});
    void kosongkan();

    const kartu::BarisKartu& baris(int r) const { return baris_[r]; }
    bool diarsir(int r) const;
    bool merah(int r) const;

    int rowCount(const QModelIndex& induk = {}) const override;
    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& indeks, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override;

private:
    QVector<kartu::BarisKartu> baris_;
    bool urutMasuk_ = false;
    QString mulai_, sampai_;  // "YYYY-MM-DD", compared as stored
};

}  // namespace selvantar
