#pragma once
// "Isi Barang untuk Etalase": the data the cashier side of the business uses for one item
// (barcode, group and department, price levels 2 and 3, the quantity on the display shelf,
// discount, VAT status, three notes). Opened new right after an item is entered ("Simpan"), or
// for an existing item from the item list ("Update", which logs an edited shelf quantity).
// It closes after every save.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/barang_ubah.h"
#include "ui/tanya_tutup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace selvantar {

class Isibarang2 : public QWidget {
    Q_OBJECT
public:
    Isibarang2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // New mode for an item just saved: its code, name, conversion, small unit and its "BKP" /
    // "NON-BKP" choice (chosen in the item entry, so the shelf data keep it); the rest at its
    // defaults. The one-argument form reads them from the item.
    void bukaBaru(const QString& kode, const QString& nama, double konversi, const QString& nunit, bool bkp);
    void bukaBaru(const QString& kode);
    // Edit mode: every field from the item, "Update" in place of "Simpan".
    void bukaEdit(const QString& kode);
    void bukaEdit(const barang::DataBarang& b);
    bool modeEdit() const { return edit_; }

    // "Simpan" (new mode) and "Update" (edit mode).
    void simpan();
    void perbarui();

    // What the boxes hold, as the item's shelf data.
    barang::Etalase dariLayar() const;

    QGroupBox* Frame1;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtbarcode;
    QComboBox* namagrup;
    QLineEdit* txtgrup;
    QComboBox* namadept;
    QLineEdit* txtdept;
    QLabel* Label5;  // caption 'h2'
    QLineEdit* txtjual1;
    QLabel* Label4;  // caption 'h3'
    QLineEdit* txtjual;
    QLabel* LabelHargaJualB1;  // caption 'h2'
    QLineEdit* txtjual1BU;
    QLabel* LabelHargaJualB2;  // caption 'h3'
    QLineEdit* txtjual2BU;
    QLabel* LabelKonversi;
    QLabel* Labelnunit;
    QLineEdit* txtjumlah;
    QLineEdit* txtdiskon;
    QLabel* txtket1;  // caption 'k1'
    QComboBox* Combo2;
    QLabel* txtket2;  // caption 'k2'
    QComboBox* Combo1;
    QLabel* txtket3;  // caption 'k3'
    QComboBox* Combo3;
    QRadioButton* OptionBKP;
    QRadioButton* OptionNONBKP;
    QLineEdit* Text1;  // hidden: shelf quantity as loaded
    QLineEdit* Text2;  // hidden: small unit
    QLineEdit* Text3;  // hidden: stock on hand as loaded
    QLineEdit* Text4;  // hidden: average cost
    QLabel* Label3;    // hidden: the clock
    QTimer* Timer1;
    QPushButton* cmdsimpan;
    QPushButton* Command1;  // "Update"
    QPushButton* cmdkeluar;

signals:
    // A new item's shelf data were saved; `barangBaru`: the user goes on with another new item.
    void etalaseBaruDisimpan(bool barangBaru);

private:
    void isiGroup();
    void pilihGroup(int i);
    void pilihDept(int i);

    QSqlDatabase db_;
    Sesi sesi_;
    bool edit_ = false;
    QVector<barang::Kelompok> group_;
    QVector<barang::Kelompok> dept_;
    barang::Dimuat dimuat_;
    // What the boxes held when the item was loaded or saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
