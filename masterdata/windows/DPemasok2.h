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
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/database.h"
#include "masterdata/pemasok.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DPemasok2 : public QWidget {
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
    // `jenis` shown; `penerima` receives the pick, once. (Bayar opens through bukaBayar.)
    static DPemasok2* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima,
                           const QSqlDatabase& db = database::koneksi());
    // The same for the payment page. A supplier without open payables is said so and the
    // picker stays open for another choice.
    static DPemasok2* bukaBayar(QWidget* pemanggil, PenerimaBayar penerima,
                                const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static DPemasok2* aktif();

    // A picker with every pick button hidden and no receiver.
    explicit DPemasok2(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Every active supplier, the first one chosen.
    void isi_data();
    // Headers and widths of the grid.
    void tampil2();
    // Search by code, by name (the search text, trimmed).
    void cari1();
    void cari2();
    // Runs the first shown pick button; nothing while the list is empty.
    void pilih();

    QPushButton* tombolPilih(Pilih jenis) const;

    QTableView* flexgrid;
    QLineEdit* Text1;  // hidden: the chosen code
    QLineEdit* Text2;  // hidden: the chosen name
    QLineEdit* Text3;  // "Tulis yang dicari"
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command8;  // "Isi baru"
    QPushButton* cmdkeluar;
    QPushButton* cmdpilih;
    QPushButton* cmdpilih2;
    QPushButton* Command1;
    QPushButton* command2;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;
    QPushButton* cmdSupplier;
    QPushButton* cmdPemasok;
    QPushButton* cmdCosting;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static DPemasok2* bukaUntuk(QWidget* pemanggil, Pilih jenis, const QSqlDatabase& db);
    void muat(const QVector<pemasok::Pemasok>& daftar);
    void cariDengan(pemasok::Cari cara);
    void pindahKe(int baris);
    void jalankan(Pilih jenis);
    void isiBaru();

    QSqlDatabase db_;
    ModelDaftar* model_;
    QVector<pemasok::Pemasok> daftar_;
    Terpilih pilihan_;
    Penerima penerima_;
    PenerimaBayar penerimaBayar_;
};

}  // namespace selvantar
