#pragma once
// "Pilih Barang": the item picker of every document window that takes items line by line, and
// of the few windows that take one item. The window opens it with `buka`, naming its kind of
// pick; only that kind's "Pilih" button is shown, and Enter or a double-click in the list runs
// it. The pick is handed to the receiver given at this opening and the picker closes, so a pick
// never lands in a window that opened the picker earlier: opening it for another window closes
// the first one's.
//
// A line-grid window writes the pick into its current line with `tulisBaris`, which follows the
// line rule, fills the cells and boxes of that kind of pick, runs the window's total procedure
// and puts the focus on its quantity box:
//
//     Dbarang3::buka(this, Dbarang3::Pilih::Beli, [this](const Dbarang3::Terpilih& t) {
//         Dbarang3::tulisBaris(t, {FlexGrid, &aturan_, tkode, tnama, Text1, List1, beli, txtjumlah,
//                                  {}, [this] { htotal(); }});
//     }, {&sesi_, true});
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/database.h"
#include "masterdata/barang.h"
#include "masterdata/daftar_barang.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

namespace selvantar {

struct Sesi;
class ModelBarang;

namespace ui {
class AturanBaris;
}

class Dbarang3 : public QWidget {
    Q_OBJECT
public:
    // The kinds of pick, in the order Enter and a double-click look for a shown button; the
    // job's finished item is picked by its button only.
    enum class Pilih {
        Jual,        // `tjual`: sales invoice line
        Beli,        // `tbeli`: purchase line
        OrderBeli,   // `obeli`: purchase order line
        OrderJual,   // `ojual`: sales order line
        ReturBeli,   // `rbeli`: purchase return line
        ReturJual,   // `rjual`: sales return line
        Costing,     // `cmdCosting`: stock issue line
        Produksi,    // `cmdproduksi`: production material line
        Mutasi,      // `cmdMutasi`: transfer line
        Estimasi,    // `cmd_estimasi`: job estimate line
        Laporan,     // `cmdlaporan`: the stock-card report's item (code and name only)
        Produksi2,   // `cmdProduksi2`: a production's finished product
        JobSelesai,  // `cmdJobDone`: a job's finished item
    };

    // The sales invoice's price options.
    enum class HargaFaktur { Tidak, Hpp, Cover, H1, H2 };

    // The item picked, read afresh at the pick (the report pick: its code and name as listed).
    struct Terpilih {
        Pilih jenis = Pilih::Jual;
        barang::Barang barang;
    };
    using Penerima = std::function<void(const Terpilih&)>;

    struct Opsi {
        Sesi* sesi = nullptr;   // cashier columns; the login state of "Isi Baru"'s entry window
        bool isiBaru = false;   // show "Isi Baru"
        QString kodeProduk;     // materials pick: the production's product, refused as a material
    };

    // A fresh picker owned by `pemanggil`, shown at once without blocking it, with the button of
    // `jenis` shown; `penerima` receives the pick, once.
    static Dbarang3* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Opsi& opsi,
                          const QSqlDatabase& db = database::koneksi());
    static Dbarang3* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima);
    // The picker that is open now, or null.
    static Dbarang3* aktif();

    // The caller's line that a grid pick writes: grid row `aturan.barisAktif()` (row 0 is the
    // first line) and its columns as the documents number them (column 0 the hidden one).
    struct BarisPemanggil {
        QTableWidget* grid = nullptr;
        ui::AturanBaris* aturan = nullptr;
        QLineEdit* kode = nullptr;
        QLineEdit* nama = nullptr;  // the name box of the invoice and purchase pages, else null
        QLineEdit* satuan = nullptr;
        QListWidget* daftarSatuan = nullptr;
        QLineEdit* harga = nullptr;
        QLineEdit* jumlah = nullptr;
        std::function<HargaFaktur()> opsiHarga;  // the invoice page's price option at the pick
        std::function<void()> htotal;            // the page's total procedure
    };

    // The price a grid pick writes: the invoice's by its option (none without one), the
    // purchase pages' `harga_beli`, costing and materials `hpp`, the others `harga_jual`.
    static std::optional<double> harga(const Terpilih& t, HargaFaktur opsi = HargaFaktur::Tidak);
    // The purchase price without the 11% value-added tax it includes, and that tax.
    static double tanpaPpn(double hargaBeli);

    // Writes a grid pick into the caller's line: counts the line in when it is the first empty
    // one; code box; invoice column 1 the code; column 2 the name; columns 5 and 6 (invoice also
    // 8) and the price box the price; purchase columns 7 and 8 the price without tax and the
    // tax; name box; small unit; unit list small then big unit; quantity "1". Then runs the
    // total procedure and focuses the quantity box. Nothing for the single-item kinds.
    static void tulisBaris(const Terpilih& t, const BarisPemanggil& b);

    // Said when a production's product is picked or typed as one of its materials.
    static QString pesanSamaDenganProduk();

    // A picker with every pick button hidden and no receiver.
    Dbarang3(const QSqlDatabase& db, bool kasir, QWidget* induk = nullptr);

    // Every active item by name, the first one current.
    void isi_data();
    // Headings and widths of the grid by the cashier add-on.
    void tampil();
    // Search by the chosen method ("Mulai cari", Enter in the search box).
    void cari();
    // The list searched by code for `kode` (a code typed in a document's line that names no
    // item); nothing for an empty one.
    void cariKode(const QString& kode);
    // Runs the first shown pick button; nothing while the list is empty.
    void pilih();

    QPushButton* tombolPilih(Pilih jenis) const;
    ModelBarang* model() const { return model_; }

    QTableView* flexgrid;
    QLineEdit* Text1;  // hidden: the current code
    QLineEdit* Text3;  // hidden: the current name
    QLineEdit* Text2;  // "Tulis yang Anda cari"
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* Command1;  // "Isi Baru"
    QPushButton* cmdkeluar;  // "Keluar"
    QPushButton* tjual;
    QPushButton* tbeli;
    QPushButton* obeli;
    QPushButton* ojual;
    QPushButton* rbeli;
    QPushButton* rjual;
    QPushButton* cmdCosting;
    QPushButton* cmdproduksi;
    QPushButton* cmdMutasi;
    QPushButton* cmd_estimasi;
    QPushButton* cmdlaporan;
    QPushButton* cmdProduksi2;
    QPushButton* cmdJobDone;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void muat(QVector<daftar_barang::Baris> daftar);
    void pindahKe(int baris);
    void jalankan(Pilih jenis);
    void isiBaru();

    QSqlDatabase db_;
    bool kasir_;
    Sesi* sesi_ = nullptr;
    QString kodeProduk_;
    ModelBarang* model_;
    Penerima penerima_;
};

}  // namespace selvantar
