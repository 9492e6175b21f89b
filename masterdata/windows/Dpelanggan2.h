#pragma once
// "Pilih Pelanggan": the customer picker of every window that needs a customer. The window opens
// it with `buka` (or `bukaFaktur` for the sales invoice, `bukaTerima` for the receipt page),
// naming its kind of pick; only that kind's "Pilih" button is shown, and Enter or a double-click
// in the list runs it. The pick is handed to the receiver given at this opening and the picker
// closes, so a pick never lands in a window that opened the picker earlier: opening it for
// another window closes the first one's.
//
//     Dpelanggan2::bukaFaktur(this, [this](const Dpelanggan2::Faktur& f) {
//         txtkode->setText(f.kode);
//         ...
//         tpiutang->setText(angka::standar(f.piutang));
//         TPiutangJT->setText(angka::standar(f.piutangJatuhTempo));
//         txtket->setFocus();
//     });
//     Dpelanggan2::bukaTerima(this, [this](const Dpelanggan2::Tagihan& t) {
//         Dpelanggan2::isiHalamanTerima({flexgrid, txtkode, txtnama, txtket, tpiutang, tbayar, spiutang, bayar,
//                                        cmdsimpan, &barisGrid}, t);
//     });
#include <functional>
#include <QVector>

#include "core/database.h"
#include "masterdata/pelanggan.h"
#include "masterdata/windows/pemilih_mitra.h"

class QTableWidget;

namespace selvantar::ui {
class AturanBaris;
}

namespace selvantar {

class Dpelanggan2 : public PemilihDaftar<pelanggan::Pelanggan> {
    Q_OBJECT
public:
    // The kinds of pick, in the order Enter and a double-click look for a shown button.
    enum class Pilih {
        Faktur,          // `cmdpilih`: sales invoice (see bukaFaktur)
        Terima,          // `cmdpilih2`: receipt from a customer (see bukaTerima)
        Order,           // `Command1`: sales order
        PiutangManual,   // `command2`: receivable entered by hand
        Retur,           // `Command4`: sales return
        Giro,            // `Command5`: giro entry
        LaporanPiutang,  // `Command6`: open items of one customer (report)
        LaporanSaring,   // `Command7`: report filter
        Job,             // `Command8`: job entry
    };

    // The customer picked.
    struct Terpilih {
        QString kode;
        QString nama;
        QString namaSales;
        double batasKredit = 0;
    };
    using Penerima = std::function<void(const Terpilih&)>;

    // The invoice pick: the customer with the sums of its open receivables, all of them and
    // those due today or earlier.
    struct Faktur : Terpilih {
        double piutang = 0;
        double piutangJatuhTempo = 0;
    };
    using PenerimaFaktur = std::function<void(const Faktur&)>;

    // The receipt pick: the customer's open receivables by date (none at all is said, and
    // handed over all the same, so the receipt page is emptied), their total (of the rest of
    // each, as shown) and the receipt's description "Terima dari " + name.
    struct Tagihan {
        QString kode;
        QString nama;
        QString keterangan;
        QVector<pelanggan::PiutangTerbuka> piutang;
        double total = 0;
    };
    using PenerimaTerima = std::function<void(const Tagihan&)>;

    // A fresh picker owned by `pemanggil`, shown at once without blocking it, with the button of
    // `jenis` shown; `penerima` receives the pick, once. (Faktur and Terima open through their
    // own calls.) `sesi`: the opener's login, whose rights a customer added through "Isi baru" is
    // saved with.
    static Dpelanggan2* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Sesi& sesi,
                             const QSqlDatabase& db = database::koneksi());
    static Dpelanggan2* bukaFaktur(QWidget* pemanggil, PenerimaFaktur penerima, const Sesi& sesi,
                                   const QSqlDatabase& db = database::koneksi());
    static Dpelanggan2* bukaTerima(QWidget* pemanggil, PenerimaTerima penerima, const Sesi& sesi,
                                   const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static Dpelanggan2* aktif();

    // The controls of the receipt page a receipt pick fills.
    struct HalamanTerima {
        QTableWidget* flexgrid;
        QLineEdit* txtkode;
        QLineEdit* txtnama;
        QLineEdit* txtket;
        QLineEdit* tpiutang;
        QLineEdit* tbayar;
        QLineEdit* spiutang;
        QLineEdit* bayar;  // the amount paid now, over the current line's column 4
        QPushButton* cmdsimpan;
        ui::AturanBaris* baris;
    };
    // Empties the grid and fills it with the receivables (the ten columns, a line each and ten
    // empty lines), the code, name, description and totals; "bayar" shown over the first line
    // when there is one, hidden otherwise; "Simpan" enabled exactly then.
    static void isiHalamanTerima(const HalamanTerima& h, const Tagihan& t);

    // A picker with every pick button hidden and no receiver.
    explicit Dpelanggan2(const QSqlDatabase& db, QWidget* induk = nullptr);

    QPushButton* tombolPilih(Pilih jenis) const { return tombolKe(int(jenis)); }

    QLineEdit* Text4;  // hidden: the chosen salesman's name
    QPushButton* Command9;  // "Isi baru"
    QPushButton* Command8;

protected:
    QStringList barisGrid(const pelanggan::Pelanggan& m) const override;
    void pindahKe(int baris) override;
    void kosongkanPilihan() override;
    void jalankan(int tombol) override;
    void isiBaru() override;
    void lepasPenerima() override;

private:
    Terpilih pilihan_;
    Penerima penerima_;
    PenerimaFaktur penerimaFaktur_;
    PenerimaTerima penerimaTerima_;
};

}  // namespace selvantar
