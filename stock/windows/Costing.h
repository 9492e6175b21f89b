#pragma once
// "Costing": goods taken out of the warehouse at their average cost, typed in the stock line
// grid, charged to an expense account or, when job costing is switched on and "Alokasikan
// costing ini untuk perkerjaan (Job Costing)" is ticked, to a job picked with "Pilih Job".
// "Simpan" writes the costing (stock/costing.h) under the number drawn at the save and has the
// costing list re-read; "Cetak" shows the saved costing's note.
//
// "Dari Pembelian" opens the purchase list ("Htpembelian") by name with "pilih" "Cmd_Costing";
// its pick hands back "nomor" (the purchase number) and "baris", a list of maps with "kode",
// "nama", "sisa" (what is left of the line) and "satuan3" (the line's unit). The window prices
// the lines itself (dariPembelian).
#include <QSqlDatabase>
#include <QVector>

#include "core/sesi.h"
#include "stock/costing.h"
#include "stock/windows/JendelaDokumenStok.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTimer;

namespace selvantar {

class Costing : public JendelaDokumenStok {
    Q_OBJECT
public:
    Costing(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // "Transaksi Baru": empty lines, account and description, reference "-", new numbers; the
    // date, the mode and the job stay.
    void baru() override;
    void simpan() override;
    void cetak() override;
    // The purchase's remaining lines replace the grid's, priced at average cost; "Cek Stock"
    // is offered. Too many lines: said, nothing copied.
    void dariPembelian(const QString& nomor, const QVector<costing::BarisPembelian>& baris);
    // "Cek Stock" over the copied lines.
    void cekStock();
    // The job of that code becomes the charged job (chooser, code, name, group).
    void pilihJob(const QString& kode);

    // The document as the window shows it.
    costing::Costing dokumen() const;

    QGroupBox* Frame1;  // the expense account
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command3;  // the account picker
    QGroupBox* Frame2;      // "Job Costing"
    QCheckBox* Check1;
    QPushButton* Command2;  // "Pilih Job"
    QLineEdit* Text4;       // the job's code
    QLineEdit* txtKerja;    // its name
    QComboBox* Combo1;      // hidden: the job codes
    QLineEdit* txtGroup;    // hidden: the job's group
    QLineEdit* txtnomor1;   // hidden: the JC number
    QLineEdit* Text3;       // hidden: lines copied from a purchase
    QLabel* Label7;         // hidden clock
    QTimer* Timer1;
    QPushButton* Command1;  // "Dari Pembelian"
    QPushButton* cmd_cek;   // "Cek Stock"

private:
    // The costing's number and the JC number, drawn together.
    void tulisNomorDanJc();
    void aturMode();
    // The expense account picker; with `diketik`, the account of that number typed in `txtkode`.
    void bukaAkun(const QString& diketik = {});
    void bukaJob();
    void bukaPembelian();

    bool jobcosting_ = false;
    bool tampilHarga_ = false;
};

}  // namespace selvantar
