#pragma once
// "Transaksi Penjualan": the window in which every sales document is entered. A document window
// (documents/windows/JendelaDokumen.h): `Combo1` chooses one of three pages, each with its own
// line grid under floating line editors, its totals and its payment: the invoice (`Frame1`,
// `FlexGrid`), the order (`Frame11`, `FlexGrid1`) and the return (`Frame111`, `flexgridR`). Entering a page resets it and shows its next number.
//
// The window reads its settings, the login's rights, the company row and the items once when it
// opens. Each page keeps the way its money moves (cash, the bank picked for it, the giro handed
// over by the giro dialogs, the receivable a return is set against) as one value, `pembayaran`,
// that the page's save reads.
#include <memory>
#include <optional>
#include <QDate>
#include <QSqlDatabase>

#include "cashbank/bank.h"
#include "cashbank/bayar_giro.h"
#include "cashbank/uang.h"
#include "core/perusahaan.h"
#include "core/sesi.h"
#include "documents/windows/JendelaDokumen.h"
#include "masterdata/pelanggan.h"
#include "masterdata/windows/Dbarang3.h"
#include "sales/baris_jual.h"
#include "sales/cache_barang.h"
#include "sales/cetak_jual.h"
#include "sales/faktur.h"
#include "sales/order_jual.h"
#include "sales/retur.h"
#include "sales/setting_jual.h"
#include "sales/total_jual.h"

namespace selvantar {

class Tpenjualan : public JendelaDokumen {
    Q_OBJECT
public:
    enum class Halaman { Faktur, Order, Retur };

    // Columns of the invoice grid; the order and return grids have the first seven. What a line
    // was priced with (the item's box size, the cost its price was held against) is on its value.
    enum Kolom { KNo, KKode, KNama, KJumlah, KSatuan, KHarga, KTotal, KDiskon, KHargaAwal, JumlahKolom };
    // Line rows of every grid: a document holds at most 199 lines.
    static constexpr int barisGrid = 199;

    // How a page's money moves, as its save reads it.
    // Its bank is the one picked for this page, its giro as "OK" of the giro dialog handed it over.
    struct Pembayaran : uang::Uang {
        // The return set against an open receivable: its number (`txtpiutangR`; "t" while none
        // was chosen), reference, outstanding amount and date.
        QString nomorPiutang;
        QString pNoref;
        double pSisa = 0;
        QDate TglPiut;
    };

    Tpenjualan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);
    ~Tpenjualan() override;

    Halaman halaman() const;
    const Pembayaran& pembayaran(Halaman h) const;
    ui::EditorBaris* editor(Halaman h) const;
    // Line `baris` of the page set to `v` and shown, as a pick fills it; the
    // caller counts the lines (EditorBaris::muat).
    void isiBaris(Halaman h, int baris, const baris_dokumen::Baris& v);
    const setting_jual::Setting& setting() const { return setting_; }
    const CacheBarang& cacheBarang() const { return cache_; }
    setting_jual::TipeFaktur tipeFaktur() const;
    // The price basis of new invoice lines ("Multi Gudang").
    Dbarang3::HargaFaktur hargaFaktur() const;

    // Page set-ups and resets.
    void tampil();
    void tampilo();
    void tampilr();
    void clear();
    void clear1();
    void clearR();
    // Totals of the three pages.
    void htotal();
    void htotalo();
    void htotalr();
    // The current line of a page priced by the unit in its unit box, its total again.
    void tunit();
    void tunito();
    void tunitr();
    // The invoice's current line against the warehouse stock, or against the order's remainder.
    void cek_stok();
    void cek_order();
    // "Pilih" of the sales list for a whole-sale return: the return page takes the sale's customer,
    // freight, VAT and what is left of its lines; the line editors are put away.
    void pilihPenjualanRetur(const QString& nomor);

    // The order list's commands on order row `noSo`: into the invoice page for invoicing, into
    // the order page for a further down payment, or into the order page for editing. Each
    // replaces the page shown: with lines not saved it asks first, and false is a No (or an
    // order that could not be read), the window left as it was.
    bool pilihOrderFaktur(const QString& noSo);
    bool pilihOrderUangMuka(const QString& noSo);
    bool editOrder(const QString& noSo);

    // ---- top bar (besides JendelaDokumen's) ----
    QGroupBox* Frame20;  // the giro's value and rest
    QLineEdit* Text8;
    QLineEdit* Text9;
    QLabel* Label45;  // the clock

    // ---- invoice page ----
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
    QGroupBox* Frame17;  // "Pembatasan hak akses"
    QLineEdit* TxtSales;
    QRadioButton* Optjual;
    QRadioButton* Option2;  // "HPP"
    QRadioButton* Option3;  // "Hrg Cover"
    QRadioButton* Option4;  // "H1"
    QRadioButton* Option5;  // "H2"
    QCheckBox* Check3;      // "Pengiriman ke gudang lain"
    QLineEdit* jual;
    QLabel* Label49;
    QLabel* Label50;
    QLabel* Label51;  // the discount chain of the line being entered
    QLabel* Label7;  // freight caption
    QLabel* Label37;  // VAT caption
    QLineEdit* Bkredit;
    QLineEdit* TPiutang;
    QLineEdit* TPiutangJT;
    QCheckBox* Check4;  // hidden: every line covered by the stock
    QCheckBox* Check2;  // hidden: another user's below-cost request blocks this one
    QPushButton* cmdSimpanPenj;
    QPushButton* Command5;  // "Preview"

    // ---- order page ----
    QGroupBox* Frame11;
    QPushButton* cmdupdate;  // "Update" of an order opened for editing
    QGroupBox* Frame19;
    QLineEdit* txtnomor1;
    QDateEdit* DTPicker11;
    QLineEdit* Text21;
    QLineEdit* txtkode1;
    QLineEdit* txtnama1;
    QPushButton* Command41;
    QLineEdit* txtref1;
    QLineEdit* txtket1;
    QDateEdit* DTPicker21;
    QLineEdit* txtkirim1;
    QLineEdit* Text61;  // "Masa Berlaku"
    QLineEdit* Text10;
    QPushButton* cmdQ;
    QLineEdit* txtKdOrder;
    QLineEdit* txtTglOrder;
    QTableWidget* FlexGrid1;
    QLineEdit* tkode1;
    QLineEdit* txtjumlah1;
    QLineEdit* Text11;
    QListWidget* List11;
    QLineEdit* jual0;
    QPushButton* tombol1;
    QLineEdit* txttotal1;
    QLabel* Label26;
    QLineEdit* txtbiaya1;
    QLineEdit* totals1;
    QLineEdit* txtuangmuka1;
    QLabel* lblTerbayar;
    QLineEdit* txtKurang;
    QLineEdit* txtsisa1;
    QRadioButton* optkas1;
    QRadioButton* Optbank1;
    QRadioButton* optbg1;
    QPushButton* cmdsimpan1;
    QPushButton* cmdcetak1;
    QPushButton* cmdbaru1;
    QPushButton* cmdUpdateUM;
    QPushButton* cmdDaftarTransaksi;  // " History Bayar"
    QPushButton* cmdkeluar1;

    // ---- return page ----
    QGroupBox* Frame111;
    QGroupBox* Frame18;  // "Pembatasan hak akses"
    QCheckBox* Check1;   // every line of one earlier document returned
    QLabel* Label44;
    QLineEdit* tjumlahR;  // refunded now
    QLineEdit* txtsisaR;
    QLineEdit* txtnomorR;
    QDateEdit* DTPicker1R;
    QLineEdit* Text2R;
    QLineEdit* txtkodeR;
    QLineEdit* txtnamaR;
    QPushButton* Command4R;
    QLineEdit* txtketR;
    QLineEdit* Text5R;
    QPushButton* Command2R;
    QPushButton* Command7;  // "Cek Barang"
    QTableWidget* flexgridR;
    QLineEdit* tkodeR;
    QLineEdit* txtjumlahR;
    QLineEdit* Text1R;
    QListWidget* List1R;
    QLineEdit* jualR;
    QPushButton* tombolR;
    QLineEdit* txttotalR;
    QLabel* Label34;
    QLineEdit* txtbiayaR;
    QLabel* Label38;
    QLineEdit* txtppnR;
    QLineEdit* totalsR;
    QLineEdit* txtpiutangR;
    QPushButton* cmdpiutangR;  // " Potong Piutang?"
    QPushButton* Command6;     // " Potong piutang"
    QRadioButton* optkasR;
    QRadioButton* optbankR;
    QRadioButton* optbgR;
    QPushButton* cmdsimpanR;
    QPushButton* cmdcetakR;
    QPushButton* cmdbaruR;
    QPushButton* cmdkeluarR;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;
    bool belumDisimpan() const override;

private:
    // What each page has of its own: its line entry and payment options, and its payment.
    struct Halamannya : GridBaris {
        Pembayaran bayar;
    };
    Halamannya& hal(Halaman h) const;

    struct NamaGrid {
        const char *grid, *kode, *jumlah, *satuan, *daftar, *harga, *hapus;
    };
    struct NamaOpsi {
        const char *kas, *bank, *bg;
    };
    void bangunGridHalaman(Halaman h, const NamaGrid& n, QWidget* f);
    void opsiBayar(Halaman h, const NamaOpsi& n, QWidget* f);
    void bangunFaktur();
    void bangunOrder();
    void bangunRetur();
    void terapkanHak();
    void gantiHalaman();
    void pilihCara(int posisi);
    void pilihKas(Halaman h);
    void pilihBank(Halaman h);
    void pilihGiro(Halaman h);
    void tipeFakturDipilih();
    void nomor_jual();
    void nomor_order();
    void nomor_retur();
    void bukaDaftarOrder(bool pilihOrder);
    void bukaDaftarJual(const QString& tombolPilih);
    void gudangLain(bool centang);
    // The pickers; a code typed in the page's box is searched for (a partner of that code is
    // taken at once).
    void pilihPelanggan(Halaman h, const QString& kode = {});
    // The invoice page's customer boxes beside the code and name: salesman, credit limit, open and
    // overdue receivables, as the picker hands them and as an invoice from an order shows them.
    void isiDataPelangganFaktur(const QString& namaSales, double batasKredit, const pelanggan::TotalPiutang& piutang);
    void pilihBarang(Halaman h, const QString& kode = {});
    std::optional<baris_jual::DasarHarga> dasarHarga() const;
    std::optional<double> hargaBaris(Halaman h, const barang::Barang& b, const QString& satuan) const;
    void hitungTotal(Halaman h);
    QVector<baris_jual::Baris> barisHalaman(Halaman h) const;
    void cariKode(Halaman h);
    void hargaiSatuan(Halaman h);
    void setelUlangBaris(const barang::Barang& b, double jumlah, const QString& satuan);
    void langkahSatuan(Halaman h);
    void tampilkanDaftarSatuan(Halaman h);
    void pilihDariDaftar(Halaman h, bool enter);
    void panelDiskon(bool buka);
    // Enter in the discount box: a percentage takes it off the price (terapkanDiskon, as leaving
    // the box by a click does); "0" closes the panel and takes the price as its Enter does.
    void enterDiskon();
    void terapkanDiskon();
    void cekJumlahStok();
    void cekBarangRetur();
    void pasangEditorBaris();
    bool kunciBaris(QObject* objek, QEvent* peristiwa);
    void potongPiutang();
    void riwayatBayar();
    void terimaHarga(Halaman h);
    void tulisHargaBaris(Halaman h);
    void tulisHargaDiBaris(Halaman h, double harga);
    void hitungTotalBaris(Halaman h);
    void hargaDitinggalkan(Halaman h);
    // The below-cost approval of the invoice's current line.
    bool perluKonfirmasiHarga();
    QString satuanMasuk_;  // the unit box's text when it took the focus
    QString hargaMasuk_;   // the price box's text when it took the focus
    // The invoice's name box holds the name its code gave it, untouched since Enter on the code.
    bool namaDariKode_ = false;
    void mintaKonfirmasiHarga();
    bool ajukanKonfirmasiHarga();
    void hargaKonfirmasiDitolak();
    void hapusBarisSelesai(Halaman h);
    // The value of the page's line `baris` (0: the current line), and its cells written from it.
    baris_dokumen::Baris& nilai(Halaman h, int baris = 0) const;
    void tampilkanNilai(Halaman h, int baris = 0);
    // The current line's value follows its quantity and price boxes.
    void nilaiDariKotak(Halaman h);
    // The price "d" started the current discount chain from.
    double dasarDiskon_ = 0;
    void isiSatuan(Halaman h);
    double jumlahBarang(Halaman h) const;
    // The invoice's goods of taxable items, on which its VAT percentage is charged.
    double jumlahBarangKenaPpn();
    // The invoice's taxable goods its VAT was last put at (total_jual::Faktur::kenaPpn).
    QString kenaPpn_ = QStringLiteral("0");
    total_jual::Faktur bacaFaktur() const;
    // The page's way of paying as its save reads it: the option chosen, the bank and the giro kept.
    void caraBayarDiLayar(Halaman h, uang::Uang& u) const;
    penjualan::Faktur fakturDiLayar() const;
    void simpanFaktur();
    void tulisFaktur(const total_jual::Faktur& f);
    total_jual::Order bacaOrder() const;
    void tulisOrder(const total_jual::Order& o);
    total_jual::Retur bacaRetur() const;
    void tulisRetur(const total_jual::Retur& r);
    void enterBiayaPpn();
    void enterBayar();
    order_jual::Order orderDiLayar() const;
    void pasangOrder();
    void tampilkanHalaman(Halaman h);
    ui::EditorBaris* isiGridOrder(Halaman h, const QVector<order_jual::BarisOrder>& baris);
    void simpanOrder(bool uangMukaLanjutan);
    void ubahOrder();
    void cetakOrder();
    void enterBiayaOrder();
    void enterUangMuka(bool enter);
    void enterBiayaPpnRetur();
    cetak_jual::TeksFaktur teksFaktur() const;
    void pratinjau();
    void ambil_preview();
    void gabungBaris();
    void isiGridFaktur(const QVector<penjualan::BarisFaktur>& baris);
    void cetakFaktur();
    penjualan::Retur returDiLayar() const;
    void simpanRetur();
    void cetakRetur();
    bool enterBayarRetur(bool enter);

    setting_jual::Setting setting_;
    CacheBarang cache_;
    std::optional<data_perusahaan::Data> perusahaan_;
    // The order as "Edit" loaded it, which "Update" must still find; none on a new order.
    std::optional<order_jual::OrderDibaca> orderDibaca_;
    // The cost of one unit of the active invoice line that its price was last held against
    // ('cekharga'), for the line's hppDisetujui.
    std::optional<double> hppDiperiksa_;
    std::unique_ptr<Halamannya> halaman_[3];
};

}  // namespace selvantar
