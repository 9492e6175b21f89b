#pragma once
// "Pembayaran Hutang": money paid to a supplier against the supplier's open payables. The page
// "Pembayaran Hutang" (`Frame1`) lists the payables of the supplier picked, takes the amount paid
// against each in the editor `bayar` over column 4 (never above the payable's balance), pays
// them all from a row on with "Bayar Semua", and saves the payment by cash, bank or giro in one
// save (pelunasan::simpan). The page "Transaksi Hutang" (`Frame1h`) enters a payable by hand,
// charged to a job when job costing is on. What the window shares with the receivables window is
// JendelaPelunasan's.
#include "masterdata/windows/DPemasok2.h"
#include "receivables/windows/jendela_pelunasan.h"

namespace selvantar {

class bhutang : public JendelaPelunasan {
    Q_OBJECT
public:
    // Columns of the payment grid.
    enum Kolom { KTanggal, KRef, KKet, KHutang, KBayar, KSisa, KNomor, JumlahKolom };

    bhutang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // A new payment: as for every settlement page, and "Bayar Semua" hidden.
    void bersihkan_bayar() override;

    // The payment page filled from the supplier picker's pick: a line per open payable (and ten
    // empty lines), the supplier, the description, the totals, "Bayar Semua" shown, the editor
    // over line 1.
    void isiHalamanBayar(const DPemasok2::Tagihan& t);

    QTableWidget* FlexGrid;
    QLineEdit* thutang;  // "Total Hutang"
    QLineEdit* shutang;  // "Sisa Hutang"
    QPushButton* cmdBayarSemua;
    QPushButton* cmdBuatTagihan;  // no action: never shown
    QPushButton* Command7;        // "Buku Bantu"

    // The payable page (txtnomorh, flexgridh, FraJobCosting, ... as its controls are named).
    HalamanManual* Frame1h;

protected:
    void tulisJudul(bool dariPemilih) override;
    void pilihMitra(const QString& kode = {}) override;
    void halamanManualDibuka() override;
    // "Buku Bantu" prints the supplier's open payables at once.
    void bukaBukuBantu() override { cetakBukuBantu(); }

private:
    void bayarSemua();
};

}  // namespace selvantar
