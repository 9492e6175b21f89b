#pragma once
// "Ubah Harga Jual": an active item's three selling prices of the small unit and three of the big
// unit, each typed as a price or as a margin over the average cost (Enter computes the other).
// "Simpan" writes the six prices; "Keluar" leaves them, asking first when one was changed. Opened on an item by the purchase list's
// detail and by the item list's "Edit Hrg Jual", only for a user who may see the cost.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/barang.h"
#include "ui/tanya_tutup.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace selvantar {

class ubahhargajual : public QWidget {
    Q_OBJECT
public:
    ubahhargajual(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The window on the active item `kode`, or nullptr after saying why not: the user lacks the
    // right to see the cost, or the item is not an active one.
    static ubahhargajual* buka(const QSqlDatabase& db, const Sesi& sesi, const QString& kode, QWidget* induk);

    // Fills the boxes from the item; false (said) when it is not an active item.
    bool bukaBarang(const QString& kode);
    // "Simpan".
    void simpan();

    QLineEdit* Text1;  // "Kode"
    QLineEdit* Text2;  // "Nama"
    QLineEdit* Text3;  // "HPP"
    QLineEdit* Text4;  // "Harga Beli "
    QLineEdit* Text5;  // "Stock"
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* Text6;  // prices of the small unit
    QLineEdit* Text7;
    QLineEdit* Text8;
    QLineEdit* Text9;  // their margins
    QLineEdit* Text10;
    QLineEdit* Text11;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    QLineEdit* Text21;  // prices of the big unit
    QLineEdit* Text22;
    QLineEdit* Text23;
    QLineEdit* Text12;  // their margins
    QLineEdit* Text13;
    QLineEdit* Text14;
    QLineEdit* txtNilaiSatuan;     // 1
    QLineEdit* txtKonversi;        // big unit
    QLineEdit* txtNilaiSatuanBig;  // small units in it
    QLineEdit* txtKonversiBig;     // small unit
    QPushButton* cmdsimpan;
    QPushButton* cmdkeluar;

private:
    // Enter in a price or margin box: the partner box follows, the box is tidied.
    void enterHarga(QLineEdit* harga, QLineEdit* margin, bool besar);
    void enterMargin(QLineEdit* margin, QLineEdit* harga, bool besar);
    double dasar(bool besar) const;  // the cost the margins are over

    QSqlDatabase db_;
    Sesi sesi_;
    barang::Barang dimuat_;  // the item as shown; its save refuses when it moved since
    // Closing with a price typed and not saved asks first.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
