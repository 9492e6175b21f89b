/*
 * Serves item rows to a grid by formatting a cell when it is asked for: setKolom splits each
 * column into a heading, kept by ModelArsir, and a function, kept here at the same index, which
 * teks applies to the row's item.
 */
#include "masterdata/windows/model_barang.h"

namespace selvantar {

ModelBarang::ModelBarang(QObject* induk) : ModelArsir({}, induk) {}

void ModelBarang::setKolom(QVector<KolomBarang> kolom)
{
    beginResetModel();
    QVector<Kolom> judul;
    isi_.clear();
    for (KolomBarang& k : kolom) {
        judul.append(std::move(k.kolom));
        isi_.append(std::move(k.isi));
    }
    setKolomArsir(std::move(judul));
    endResetModel();
}

void ModelBarang::setel(QVector<daftar_barang::Baris> baris, int batasArsir)
{
    beginResetModel();
    baris_ = std::move(baris);
    setBatasArsir(batasArsir);
    endResetModel();
}

QString ModelBarang::teks(int r, int k) const
{
    // A column may come without a function and then shows empty text; calling an empty
    // std::function would throw.
    if (r < 0 || r >= baris_.size() || k < 0 || k >= isi_.size() || !isi_[k])
        return {};
    return isi_[k](baris_[r]);
}

int ModelBarang::rowCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : int(baris_.size()); }

}  // namespace selvantar
