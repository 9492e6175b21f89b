#pragma once
// "Isi Data Pelanggan": a new customer ("Simpan", after which the window stays open and empty for
// the next one) or the changes to one ("Update", after which it closes). One entry window is
// open at a time; the customer list and the customer picker open it. A save reloads every open
// customer list.
//
// The voucher top-up window (`tambahvoucher`, opened by "+" through the window registry with
// "kode", "nama" and "voucher" and this window as its parent) shows the new balance here with
// tampilkanVoucher.
#include "masterdata/pelanggan.h"
#include "masterdata/windows/isi_mitra.h"

class QLabel;

namespace selvantar {

class Isipelanggan : public IsiMitra {
    Q_OBJECT
public:
    Isipelanggan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The entry window that is open, or a new one owned by `induk`; shown and brought forward.
    static Isipelanggan* buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk);
    static Isipelanggan* terbuka();

    // New mode: "Simpan" shown; "Update", the Status frame and the voucher hidden.
    void modeBaru() override;
    // Edit mode for the customer: its fields, "Update" and the Status frame shown, the voucher
    // too in cashier mode, the code locked and the focus on the name.
    void modeEdit(const pelanggan::Pelanggan& p);

    // What the boxes hold, as a customer.
    pelanggan::Pelanggan pelangganDiLayar() const;

    // The voucher balance after a top-up.
    void tampilkanVoucher(double saldo);

    QGroupBox* Frame2;  // "Data Salesman"
    QLineEdit* kodes;
    QLineEdit* namas;
    QPushButton* Command2;  // salesman lookup
    QLineEdit* txtNPWP;
    QLineEdit* txtbarcode;
    QLabel* Label19;  // "Voucher"
    QLineEdit* txtvoucher;
    QPushButton* Command3;  // "+": voucher top-up

protected:
    void kosongkan() override;
    bool bolehSimpan() override;
    void tulisBaru(Simpanan& s) override;
    void tulisUbah(Simpanan& s) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void pilihSalesman();
    void tambahVoucher();
    void tampilkanVoucherBox(bool tampil);

    pelanggan::Pelanggan dimuatPelanggan_;  // the customer as edit mode loaded it
};

}  // namespace selvantar
