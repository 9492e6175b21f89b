#pragma once
// "Koreksi Data Barang": changes an item's names, prices, units, accounts, supplier, flags and
// warehouse quantity; deactivates it (under the deactivation tests) or makes it active again.
// A hand-edited warehouse quantity is logged in the stock log. "Update" closes the window.
#include "masterdata/barang_ubah.h"
#include "masterdata/windows/isi_barang_bersama.h"
#include "ui/tanya_tutup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace selvantar {

class Kbarang : public IsianBarang {
    Q_OBJECT
public:
    Kbarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Fills the window from the item as the item list's "(E)dit" does.
    void bukaBarang(const QString& kode);
    void bukaBarang(const barang::DataBarang& b);

    // "Update".
    void perbarui();

    // What the boxes hold, as the edit to save.
    barang::Koreksi dariLayar() const;

    QLabel* Label1;  // heading
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtjual;
    QLineEdit* txtjualBig;
    QLineEdit* txtpemasok;
    QPushButton* cmdpemasok;
    QCheckBox* Check1;  // "Barang ini sudah tidak aktif "
    QCheckBox* chkChkKonsi;
    QGroupBox* Frame2;  // "Satuan"
    QGroupBox* Frame3;  // "Konversi"
    QLineEdit* txtjumlah;
    QLabel* Label14;    // small unit
    QLineEdit* Text4;   // warehouse quantity in big units, as opened
    QLabel* Label15;    // big unit
    QLineEdit* txtstok;
    QLineEdit* Text1;   // hidden: warehouse quantity as loaded
    QLineEdit* Text2;   // hidden: stock on hand as loaded
    QLineEdit* Text3;   // hidden: average cost
    QLabel* Label13;    // hidden: the clock
    QTimer* Timer1;
    QPushButton* cmdupdate;
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    barang::Dimuat dimuat_;
    // What the boxes held when the item was loaded or saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
