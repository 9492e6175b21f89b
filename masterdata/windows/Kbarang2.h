#pragma once
// "Cek HPP dan Harga Beli": sets an item's name, last purchase price and average cost by hand.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/barang.h"
#include "ui/tanya_tutup.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Kbarang2 : public QWidget {
    Q_OBJECT
public:
    Kbarang2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Fills the window from the item as the item list's "Cek HPP" does.
    void bukaBarang(const QString& kode);

    // "Update".
    void perbarui();

    QLabel* Label1;  // heading
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtbeli;
    QLineEdit* txtHPP;
    QPushButton* cmdupdate;
    QPushButton* cmdkeluar;

private:
    QSqlDatabase db_;
    Sesi sesi_;
    barang::Barang dimuat_;  // the item as opened; its save refuses when it moved since
    // Closing with a name or price typed and not saved asks first.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
