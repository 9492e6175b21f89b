#pragma once
// "Pilih Pemasok": the supplier picker of every window that needs a supplier. The window opens
// it with `buka` (or `bukaBayar` for the payment page), naming its kind of pick; only that
// kind's "Pilih" button is shown, and Enter or a double-click in the list runs it. The pick is
// handed to the receiver given at this opening and the picker closes, so a pick never lands in
// a window that opened the picker earlier: opening it for another window closes the first one's.
//
//     DPemasok2::buka(this, DPemasok2::Pilih::Pembelian, [this](const DPemasok2::Terpilih& p) {
//         txtkode->setText(p.kode);
//         txtnama->setText(p.nama);
//         txtket->setFocus();
//     });
#include <functional>
#include <QVector>

#include "core/database.h"
#include "masterdata/pemasok.h"
#include "masterdata/windows/pemilih_mitra.h"

namespace selvantar {

class DPemasok2 : public PemilihDaftar<pemasok::Pemasok> {
    Q_OBJECT
public:
    // The kinds of pick, in the order Enter and a double-click look for a shown button.
    enum class Pilih {
        Pembelian,     // `cmdpilih`: purchase page of the purchase window
        Bayar,         // `cmdpilih2`: payment page of the payables window (see bukaBayar)
        OrderBeli,     // `Command1`: purchase order page
        HutangManual,  // `command2`: payable entered by hand
        ReturBeli,     // `Command4`: purchase return page
        Giro,          // `Command5`: giro entry
        LaporanHutang, // `Command6`: open items of one supplier (report)
        LaporanSaring, // `Command7`: report filter
        BarangBaru,    // `cmdSupplier`: new item
        BarangEdit,    // `cmdPemasok`: item edit
        Job,           // `cmdCosting`: person in charge of a job
    };

    // The supplier picked.
    struct Terpilih {
        QString kode;
        QString nama;
        double batasKredit = 0;
    };
    using Penerima = std::function<void(const Terpilih&)>;

    // The payment pick: the supplier with its open payables by date, their total (of the rest
    // of each, as shown) and the payment's description "Bayar ke " + name.
    struct Tagihan {
        QString kode;
        QString nama;
        QVector<pemasok::HutangTerbuka> hutang;
        double total = 0;
        QString keterangan;
    };
    using PenerimaBayar = std::function<void(const Tagihan&)>;

    // A fresh picker owned by `pemanggil`, shown at once without blocking it, with the button of
    // `jenis` shown; `penerima` receives the pick, once. (Bayar opens through bukaBayar.) `sesi`:
    // the opener's login, whose rights a supplier added through "Isi baru" is saved with.
    static DPemasok2* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Sesi& sesi,
                           const QSqlDatabase& db = database::koneksi());
    // The same for the payment page. A supplier without open payables is said so and the
    // picker stays open for another choice.
    static DPemasok2* bukaBayar(QWidget* pemanggil, PenerimaBayar penerima, const Sesi& sesi,
                                const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static DPemasok2* aktif();

    // A picker with every pick button hidden and no receiver.
    explicit DPemasok2(const QSqlDatabase& db, QWidget* induk = nullptr);

    QPushButton* tombolPilih(Pilih jenis) const { return tombolKe(int(jenis)); }

    QPushButton* Command8;  // "Isi baru"
    QPushButton* cmdSupplier;
    QPushButton* cmdPemasok;
    QPushButton* cmdCosting;

protected:
    QStringList barisGrid(const pemasok::Pemasok& m) const override;
    void pindahKe(int baris) override;
    void kosongkanPilihan() override { pilihan_ = {}; }
    void jalankan(int tombol) override;
    void isiBaru() override;
    void lepasPenerima() override;

private:
    Terpilih pilihan_;
    Penerima penerima_;
    PenerimaBayar penerimaBayar_;
};

}  // namespace selvantar
