#pragma once
// "Daftar Pelanggan": the active customers with their address panel, search by code or name,
// entry of a new customer, edit, delete, the list of inactive customers, the spreadsheet export,
// the check for repeated codes, the customer's cashier password, and the doors to the sales
// chart and the voucher windows (opened by name; a door whose window is not there stays off).
//
// It is also the first-time setup wizard's customer step: opened in setup mode (modeSetup), it
// shows "Lanjutkan Proses Setup" (`Command5`), which the first customer saved enables, and
// disables "Mulai cari", "Refresh", "Hapus", "Edit" and " Pelanggan Tidak Aktif". Closing the
// list while the wizard runs ends the wizard; closing it while "Lanjutkan Proses Setup" is shown
// (by that button or otherwise) emits `langkahSetupSelesai()` for the wizard's checklist.
#include <QPointer>

#include "masterdata/pelanggan.h"
#include "masterdata/windows/daftar_mitra.h"

namespace selvantar {

class Isipelanggan;
class PLGTA;
class PasKasir;

class Dpelanggan : public DaftarMitra<pelanggan::Pelanggan> {
    Q_OBJECT
public:
    // `sesi` may be null (no login state: cashier mode then follows the setting 'retail', and
    // the wizard is taken as not running); the list clears its `setup` switch when it closes
    // during the wizard.
    Dpelanggan(const QSqlDatabase& db, Sesi* sesi, QWidget* induk = nullptr);

    // The wizard's customer step (the wizard calls it by name).
    Q_INVOKABLE void modeSetup();

    // Widths of the grid in cashier mode (with the voucher) and in normal mode; chosen once.
    void tampil();
    void tampil_nokasir();

    // Every open customer list after a customer was saved (a new one, or changes).
    static void setelahSimpanDiSemua(bool baru);

    // The customer of the current row, if any.
    const pelanggan::Pelanggan* pelangganKini() const { return kini(); }

    // The worksheet the export writes: title, the fifteen headings and one row per customer
    // with its open receivables (`sisaPiutang`, by code as listed), with the automatic format
    // or not.
    static platform::lembar::Lembar lembarEkspor(const QVector<pelanggan::Pelanggan>& daftar,
                                                 const QHash<QString, double>& sisaPiutang, bool formatOtomatis);

    QPushButton* Command6;   // "Grafik Penjualan"
    QPushButton* Command8;   // "Password"
    QPushButton* cmdkartuv;  // "Kartu Voucher"
    QPushButton* Command9;   // "Voucher Kolektif"
    QPushButton* Command5;   // "Lanjutkan Proses Setup"
    QPushButton* Command7;   // "Cek Data Double"

    // The windows this list opened, if they are open.
    Isipelanggan* isian() const;
    PLGTA* tidakAktif() const;
    PasKasir* sandi() const;

protected:
    QStringList kolomSendiri(const pelanggan::Pelanggan& p) const override;
    void edit(const pelanggan::Pelanggan& m) override;
    void isiBaru() override;
    DaftarTidakAktif* buatTidakAktif() override;
    void closeEvent(QCloseEvent* event) override;

private:
    Isipelanggan* bukaIsian();
    void aturLebar(const int (&lebar)[8]);
    void grafik();
    void bukaSandi();
    void kartuVoucher();
    void voucherKolektif();

    bool kasir_ = false;
    QPointer<Isipelanggan> isian_;
    QPointer<PasKasir> sandi_;
};

}  // namespace selvantar
