#pragma once
// The grid of the item list and the item picker over the listed items: each column says how it
// shows an item, so a list of many thousand items is formatted only as far as it is seen.
#include <functional>
#include <QVector>

#include "masterdata/daftar_barang.h"
#include "masterdata/windows/model_daftar.h"

namespace selvantar {

class ModelBarang : public ModelArsir {
    Q_OBJECT
public:
    struct KolomBarang {
        Kolom kolom;
        std::function<QString(const daftar_barang::Baris&)> isi;  // none: an empty column
    };

    explicit ModelBarang(QObject* induk = nullptr);

    // New headings and contents; the rows stay.
    void setKolom(QVector<KolomBarang> kolom);
    // The second, fourth, ... of the first `batasArsir` rows are shaded.
    void setel(QVector<daftar_barang::Baris> baris, int batasArsir = 0);

    const QVector<daftar_barang::Baris>& semua() const { return baris_; }
    const daftar_barang::Baris& baris(int r) const { return baris_[r]; }
    QString teks(int r, int k) const override;

    int rowCount(const QModelIndex& induk = {}) const override;

private:
    QVector<std::function<QString(const daftar_barang::Baris&)>> isi_;
    QVector<daftar_barang::Baris> baris_;
};

}  // namespace selvantar
