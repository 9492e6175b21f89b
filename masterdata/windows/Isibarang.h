#pragma once
// "Isi Data Barang": enters new items one after the other. The window stays open after a save,
// emptied for the next item; with the cashier program in use it offers to go on to the item's
// display-shelf data ("Isi Barang untuk Etalase").
#include <QPointer>

#include "masterdata/barang.h"
#include "masterdata/windows/isi_barang_bersama.h"
#include "ui/tanya_tutup.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Isibarang2;

class Isibarang : public IsianBarang {
    Q_OBJECT
public:
    // `setup`: opened as the setup wizard's item step.
    Isibarang(const QSqlDatabase& db, const Sesi& sesi, bool setup = false, QWidget* induk = nullptr);

    // Empties the window for the next item; the accounts, the supplier and "Konsinyasi" stay.
    // Closing asks while a box holds what was typed since.
    void clear();
    // "Simpan".
    void simpan();

    // What the boxes hold, as a new item.
    barang::BarangBaru dariLayar() const;

    // The display-shelf window this one opened, while it is open.
    Isibarang2* etalase() const { return etalase_; }

    QLineEdit* txtkode;
    QLineEdit* Text1;  // "KodeTerakhir": the last code saved
    QLineEdit* txtnama;
    QGroupBox* Frame1;  // "Satuan"
    QGroupBox* Frame2;  // "Konversi"
    QLineEdit* txtbeli;
    QLineEdit* txthpp;  // hidden
    QLineEdit* txtjual;
    QLineEdit* txtJualBig;
    QLineEdit* txtstok;
    QLineEdit* txtjumlah;
    QLineEdit* txtPemasok;
    QPushButton* cmdPemasok;
    QCheckBox* chkChkKonsi;
    QPushButton* cmdsimpan;
    QPushButton* cmdkeluar;

signals:
    // A new item was saved while the window is the setup wizard's item step.
    void langkahSetupSelesai();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void periksaKode();
    void lanjutEtalase(const barang::BarangBaru& baru);

    bool setup_;
    QPointer<Isibarang2> etalase_;
    // What the boxes held when the window was last emptied.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
