#pragma once
// "Isi Data Barang": enters new items one after the other. The window stays open after a save,
// emptied for the next item; with the cashier program in use it offers to go on to the item's
// display-shelf data ("Isi Barang untuk Etalase").
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/barang.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace selvantar {

class Isibarang2;

class Isibarang : public QWidget {
    Q_OBJECT
public:
    // `setup`: opened as the setup wizard's item step.
    Isibarang(const QSqlDatabase& db, const Sesi& sesi, bool setup = false, QWidget* induk = nullptr);

    // Empties the window for the next item; the accounts, the supplier and "Konsinyasi" stay.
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
    QLineEdit* normal1;
    QLineEdit* big1;
    QGroupBox* Frame2;  // "Konversi": 1 big2 = konversi normal2
    QLineEdit* big2;
    QLineEdit* konversi;
    QLineEdit* normal2;
    QLineEdit* txtbeli;
    QLineEdit* txthpp;  // hidden
    QLineEdit* txtjual;
    QLineEdit* txtJualBig;
    QLineEdit* txtstok;
    QLineEdit* txtjumlah;
    QLineEdit* pbarang;
    QLineEdit* pb;
    QPushButton* Command2;  // inventory account
    QLineEdit* ppendapatan;
    QLineEdit* pp;
    QPushButton* Command3;  // revenue account
    QLineEdit* phpp;
    QLineEdit* ph;
    QPushButton* Command4;  // cost-of-goods-sold account
    QLineEdit* txtKdPemasok;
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
    void pilihAkun(int jenis);
    void pilihPemasok();
    void periksaKode();
    void lanjutEtalase(const barang::BarangBaru& baru);
    void keluar();

    QSqlDatabase db_;
    Sesi sesi_;
    bool setup_;
    QPointer<Isibarang2> etalase_;
};

}  // namespace selvantar
