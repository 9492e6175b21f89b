#pragma once
// "Transaksi Pembelian": the one window in which purchases, purchase orders and purchase returns
// are entered. A document window (documents/windows/JendelaDokumen.h): `Combo1` shows one of three
// frames (`Frame1` purchase, `Frame11` order, `Frame111` return), each with its header, its line
// grid with floating editors over the current row, its totals and its buttons; `Combo2` chooses how the frame is paid. The purchase
// is saved through the purchase save (pembelian::simpan); the bank chosen is kept by this window.
//
// Each frame keeps its own line state (its ui::EditorBaris), but a frame switch resets the frame
// it shows, so the lines of a frame left behind are gone when it is shown again.
#include <array>
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include "cashbank/bayar_giro.h"
#include "core/sesi.h"
#include "documents/windows/JendelaDokumen.h"
#include "masterdata/retur_baris.h"
#include "masterdata/windows/Dbarang3.h"
#include "purchases/baris_beli.h"
#include "purchases/cetak_beli.h"
#include "purchases/order_beli.h"

namespace selvantar {

class TPembelian : public JendelaDokumen {
    Q_OBJECT
public:
    // The three frames, in the order of `Combo1`.
    enum Halaman { HBeli, HOrder, HRetur };

    TPembelian(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
    ~TPembelian() override;

    // Frame resets ("Transaksi Baru", a frame switch).
    void clear();
    void clear0();
    void clear1();
    // Totals of the three frames from their grids.
    void htotal();
    void htotal0();
    void htotal1();
    // "Sisa" from the grand total, the amount paid and the order's down payment.
    void hitungSisa();
    // Moves a frame's editors to the next row once its line is complete.
    void baris_berikut();
    void baris_berikut0();
    void baris_berikut1();

    // A sale turned into this purchase (the sales list's transfer): "baris" holds the lines as
    // maps of "kode", "nama", "jumlah", "satuan", "harga", "total".
    void terimaMutasi(const QVariantMap& nilai);

    // The order list's picks. "Pilih": the open order `noPo` into the purchase frame for its
    // receipt ("Dari Order"): its supplier, remark, unused down payment and outstanding lines;
    // false (said, the frame reset) when the order cannot be read. "Edit": the order into the
    // order frame with its dates, its down payment locked and "Update" shown. Either replaces the
    // frame shown: with lines not saved it asks first, and a No is false, everything kept.
    bool terimaOrder(const QString& noPo);
    // The purchase list's return pick: the purchase `nomor` into the return frame, its grid
    // cleared first: number, supplier, freight, VAT, remark "Pengembalian barang", consignment
    // tick, each line with what is left of it at the purchase price, the totals and the rest.
    // False (said) when the purchase cannot be read.
    bool terimaReturPembelian(const QString& nomor);
    bool muatOrder(const QString& noPo);

    // Line state of a frame.
    int jumlahBaris(Halaman h) const;
    void totalBarisDariKetikan(Halaman h);
    int barisAktif(Halaman h) const;
    // A cell of a frame's grid; `baris` counts lines from 1.
    QString sel(Halaman h, int baris, int kolom) const;
    ui::EditorBaris* editor(Halaman h) const;
    // Line `baris` of the frame set to `v` and shown, as a pick fills it; the
    // caller counts the lines (EditorBaris::muat).
    void isiBaris(Halaman h, int baris, const baris_dokumen::Baris& v);
    // The giro kept from the giro dialog's "OK" for a frame paid by giro; none otherwise.
    const std::optional<giro::BayarGiro>& giro(Halaman h) const { return giro_[h]; }

    QLabel* Label48;        // the clock
    QGroupBox* Frame19;     // the giro
    QLineEdit* Text9;       // "Nilai BG"
    QLineEdit* Text13;      // "Sisa"
    QRadioButton* optbaru;  // hidden: the giro paid out is a received one
    QLineEdit* Text7;       // hidden: that giro's number
    QCheckBox* Check3;      // hidden: the stock checks met no short line

    // ---- purchase frame ----
    QGroupBox* Frame1;
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text2;    // hidden: the date as text
    QLineEdit* txtkode;  // the partner
    QLineEdit* txtnama;
    QPushButton* Command4;  // "q": the partner picker
    QLineEdit* txtref;
    QLineEdit* txtket;
    QRadioButton* Optorder;  // "Dari Order"
    QRadioButton* Option1;   // "Penyesuaian"
    QLineEdit* Text5;        // the order received or invoiced
    QPushButton* Command2;   // "q": the order list
    QLineEdit* Text4;        // the document an adjustment refers to
    QPushButton* Command1;   // "q": the document list
    QGroupBox* Frame14;      // "Multi Gudang"
    QDateEdit* DTPicker2;    // the due date
    QLineEdit* Text3;
    QRadioButton* optkas;  // hidden: `Combo2` chooses among them
    QRadioButton* optbank;
    QRadioButton* optbg;
    QTableWidget* FlexGrid;
    QLineEdit* tkode;
    QLineEdit* tnama;
    QLineEdit* txtjumlah;
    QLineEdit* Text1;
    QListWidget* List1;
    QPushButton* tombol;  // "X"
    QLineEdit* diskon;    // the line's discount, shown on demand
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;  // freight, with its percentage
    QLineEdit* tBiaya;
    QLabel* Label52;
    QLineEdit* TxtPPn;  // VAT, with its percentage
    QLineEdit* tppn;
    QLabel* Label53;
    QLineEdit* totals;
    QLineEdit* tjumlah;  // paid now
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QPushButton* cekjumlah;  // "Cek Jmlh Stok", over "Simpan" until it passes
    QPushButton* cmdCetak;
    QPushButton* Command8;  // "...": lines of one item merged
    QPushButton* cmdbaru;
    QPushButton* cmdkeluar;
    QPushButton* cmdDaftarTran;
    QGroupBox* Frame16;  // "Pembatasan hak akses"
    QGroupBox* Frame2;  // "Tipe Transaksi"
    QRadioButton* Optbeli;
    QCheckBox* chkKonsi;
    QCheckBox* Check2;  // "Transfer"
    QPushButton* Command5;  // "Ambil dari gudang lain"
    QLineEdit* beli;
    QLabel* Label45;
    QLabel* Label46;
    QLabel* Label47;
    QLineEdit* txttotbeli;
    QLabel* Label51;
    QLabel* Label13;  // freight caption
    QLabel* Label40;  // VAT caption
    QPushButton* cmdsimpan;
    QPushButton* Command7;  // "Preview"

    // ---- order frame ----
    QGroupBox* Frame11;
    QPushButton* cmdupdate;  // "Update" of an order opened for editing
    QGroupBox* Frame17;
    QLineEdit* txtnomor0;
    QDateEdit* DTPicker10;
    QLineEdit* Text20;
    QLineEdit* txtkode0;
    QLineEdit* txtnama0;
    QPushButton* Command40;
    QLineEdit* txtket0;
    QLineEdit* txtref0;
    QDateEdit* DTPicker20;
    QLineEdit* txtkirim0;
    QLineEdit* Text60;
    QRadioButton* optkas0;
    QRadioButton* optbank0;
    QRadioButton* optbg0;
    QTableWidget* flexgrid0;
    QLineEdit* tkode0;
    QLineEdit* txtjumlah0;
    QLineEdit* Text10;
    QListWidget* List10;
    QLineEdit* beli0;
    QPushButton* tombol0;
    QLineEdit* txtuangmuka0;
    QLineEdit* txtsisa0;
    QLineEdit* txttotal0;
    QLabel* Label29;
    QLineEdit* txtbiaya0;
    QLineEdit* totals0;
    QPushButton* cmdsimpan0;
    QPushButton* cmdcetak0;
    QPushButton* cmdbaru0;
    QPushButton* cmdkeluar0;

    // ---- return frame ----
    QGroupBox* Frame111;
    QGroupBox* Frame18;  // "Pembatasan hak akses"
    QCheckBox* Check1;   // every line of one earlier document returned
    QLabel* Label44;
    QLineEdit* tjumlahR;  // refunded now
    QLineEdit* txtsisaR;
    QLineEdit* txtnomor1;
    QDateEdit* DTPicker11;
    QLineEdit* Text21;
    QLineEdit* txtkode1;
    QLineEdit* txtnama1;
    QPushButton* Command41;
    QLineEdit* txtket1;
    QLineEdit* Text51;
    QPushButton* Command21;
    QLineEdit* Text8;  // hidden: lines of the purchase returned whole
    QCheckBox* chkReturKonsi;
    QRadioButton* optkas1;
    QRadioButton* Optbank1;
    QRadioButton* optbg1;
    QTableWidget* FlexGrid1;
    QLineEdit* tkode1;
    QLineEdit* txtjumlah1;
    QLineEdit* Text11;
    QListWidget* List11;
    QLineEdit* beli1;
    QPushButton* tombol1;
    QPushButton* Command6;  // " Potong Hutang?"
    QPushButton* cmdhutangR;
    QLineEdit* txthutangR;
    QLineEdit* hNoref;
    QLineEdit* hSisa;
    QLineEdit* TxtNomorBh;
    QLineEdit* txttotal1;
    QLabel* Label16;
    QLineEdit* txtbiaya1;
    QLabel* Label41;
    QLineEdit* txtppn1;
    QLineEdit* totals1;
    QPushButton* Cekjumlah2;
    QPushButton* cmdsimpan1;
    QPushButton* cmdcetak1;
    QPushButton* cmdbaru1;
    QPushButton* cmdkeluar1;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;
    bool belumDisimpan() const override;

private:
    // What the shared steps need of one frame besides its line entry.
    struct Bingkai : GridBaris {
        QLineEdit* nomor = nullptr;
        QPushButton* simpan = nullptr;
        QPushButton* cetak = nullptr;
        Dbarang3::Pilih pilihBarang = Dbarang3::Pilih::Beli;
    };

    void buatBeli();
    void buatOrder();
    void buatRetur();
    void buatGrid(Halaman h, QGroupBox* frame);
    void lengkapi(Halaman h, QLineEdit* nomor, const std::array<QRadioButton*, 3>& cara, QPushButton* simpan,
                  QPushButton* cetak, Dbarang3::Pilih pilihBarang);
    void bacaPengaturan();
    void terapkanHak();

    void tampil();
    void tampil0();
    void tampil1();
    void kosongkanGrid(Halaman h);
    void gantiFrame();
    Halaman halamanTampil() const;

    // Numbers: false (the reason kept for laporNomor) when the user has no counter row.
    bool nomor_beli();
    bool nomor_order();
    bool nomor_retur();
    bool tulisNomor(QLineEdit* kotak, const QString& prefix);
    void laporNomor();
    void aturSimpan(Halaman h);

    void pilihJenis(QRadioButton* opsi, bool klik);
    void bukaOrder();
    void bukaDaftarPembelian(const QString& tombolPilih);
    void daftarTransaksi();
    void ambilDariGudang();
    void pilihReturSemua(bool centang);

    void pilihCara(int posisi);
    void pilihKas();
    void pilihBank();
    void pilihGiro();

    // The pickers; a code typed in the page's box is searched for (a supplier of that code is
    // taken at once).
    void pilihPemasok(Halaman h, const QString& kode = {});
    void bukaBarang(Halaman h, const QString& kode = {});
    void terimaBarang(Halaman h, const Dbarang3::Terpilih& t);
    void barisBerikut(Halaman h);
    void hitungTotal(Halaman h);
    // The purchase lines' VAT splits added up.
    pembelian::Dpp jumlahPisah() const;
    // The frame's goods: the sum of its lines' totals, from their values.
    double totalNilai(Halaman h) const;
    // The purchase lines' goods that carry VAT (barang::nilaiKenaPpn); all of them when unread.
    double totalKenaPpn();
    // The value of the frame's line `baris` (0: the current line), and its cells written from it.
    baris_dokumen::Baris& nilai(Halaman h, int baris = 0);
    const baris_dokumen::Baris& nilai(Halaman h, int baris = 0) const;
    void tampilkanNilai(Halaman h, int baris = 0);
    // The current line's value follows its quantity and price boxes.
    void nilaiDariKotak(Halaman h);
    void enterHarga(Halaman h);
    void enterKode(Halaman h);
    void hargaLalu(Halaman h, QWidget* berikut);
    void tampilkanDaftarSatuan(Halaman h);
    void pilihDariDaftar(Halaman h, bool hitung);
    void isi_satuan(Halaman h);
    bool harga_satuan(Halaman h);
    bool satuanBarisDiterima(Halaman h);
    pembelian::Dpp pisahBaris(int baris) const;
    void tulisPisah(int baris);
    bool bacaJumlah(Halaman h, double& jumlah);
    bool enterUang(QObject* kotak);
    void aturPanel(QLineEdit* kotak, bool buka);
    void enterDiskon();
    void enterTotalBeli(bool lanjut = true);
    QString satuanMasuk_;  // the unit box's text when it took the focus
    void cekStok(Halaman h);
    // A line of the frame changed: a stock check that had passed lies over "Simpan" again.
    void barisBerubah(Halaman h);

    pembelian::Pembelian bacaPembelian() const;
    void simpan();
    // `berikut`: the box that takes the focus once the line passes (none: the focus stays where
    // the user put it, as when the unit box is left by a click).
    void cek_order(QWidget* berikut);
    void tulisBarisOrder(Halaman h, const QVector<order_beli::BarisTersimpan>& baris);
    pembelian::LabelBiaya labelBiaya(Halaman h) const;
    void cetak(const std::function<platform::laporan::Laporan()>& buat);
    void muatBarisBeli(const QVector<pembelian::BarisPembelian>& baris);
    void preview();
    void gabungBarang();
    bool enterRefund();
    void potongHutang();
    void simpanRetur();
    // The return grid's lines as the save takes them.
    QVector<pembelian::BarisPembelian> barisRetur() const;
    void simpan0();
    void update0();
    // The order frame as the order service takes it.
    order_beli::OrderBeli bacaOrder() const;
    // A frame about to be saved by giro without a giro confirmed for its amount now: says so,
    // opens the giro dialogs again and returns false.
    bool giroSiap(Halaman h, double jumlah);

    std::array<Bingkai, 3> b_;
    std::array<std::optional<giro::BayarGiro>, 3> giro_;
    // The order as "Edit" loaded it: "Update" is refused when it is no longer so.
    std::optional<order_beli::OrderDibaca> orderDiedit_;
    QString prefixBeli_ = QStringLiteral("PT");
    QString kenaPpn_ = QStringLiteral("0");  // the taxable goods the VAT was last put at
    QString galatNomor_;  // why the last number could not be built
    // The transferred sale the purchase frame was filled from, which its save marks received;
    // empty after a reset.
    QString nomorMutasi_;
    std::array<bool, 3> nomorAda_{true, true, true};
    QString barcode_;  // the setting 'barcode' as read at load
};

}  // namespace selvantar
