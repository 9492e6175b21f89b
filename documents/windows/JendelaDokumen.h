#pragma once
// What the document windows of sales (Tpenjualan) and purchases (TPembelian) share, written once:
// each of them shows three pages (the document, its order and its return) under one top bar, and
// derives from JendelaDokumen for that bar and the steps both take.
//
// What the frame builds and owns:
// - The top bar: `Combo1` "Jenis Transaksi" (which page is shown), `Combo2` "Cara Bayar", the bank
//   frame `Frame12` with `Text6` and "q" `Command3`, the giro frame (named as each window names it)
//   and the clock, which `Timer1` keeps. The bank chosen is kept in `bank_`.
// - The payment steps over that bar: cash or a bank hides the giro frame and ends an open giro
//   chain; a giro shows the frame, which follows the giro dialogs' value and rest.
// - Which page is shown (halamanTampil), and the question before the window closes while the page
//   shown holds lines not saved (belumDisimpan, ui/tanya_tutup.h).
// What it builds for the window, under the window's names, through its static builders: the
// header of every page (number, date, partner code and name with its picker "q"), each page's
// payment options in a hidden frame of their own, the totals block, the document line grid's
// columns, the unit list under the unit box, and the stock check laid over "Simpan" until it
// passes. The first size of the window, with every grid column as wide as its title.
// The pages themselves, their controls (declared by each window) and what differs (a page's own
// boxes, its rules, its saves) stay in the window. A name outside those builders may mean another
// control in the other window (`Command5`, `Command7`, `Check2`, `Check3`, `Frame17`, `Frame19`,
// `Label45` do): read it in its own window.
#include <functional>
#include <initializer_list>
#include <memory>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "cashbank/bayar_giro.h"
#include "cashbank/windows/rantai_giro.h"
#include "core/sesi.h"
#include "masterdata/baris_dokumen.h"
#include "ui/registri.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace selvantar {

class BankDokumen;

namespace ui {
class EditorBaris;
}

class JendelaDokumen : public QWidget {
    Q_OBJECT
public:
    ~JendelaDokumen() override;

    QComboBox* Combo1;      // "Jenis Transaksi"
    QComboBox* Combo2;      // "Cara Bayar"
    QGroupBox* Frame12;     // the bank chosen
    QLineEdit* Text6;
    QPushButton* Command3;  // "q": choose the bank again
    QTimer* Timer1;         // the clock

protected:
    // What a page's line entry is made of, as a window keeps it per page: the page, its grid with the
    // floating line editors over the current row, "X", the unit list under the unit box, and the
    // page's payment options (opsiCara) that `Combo2` chooses among.
    struct GridBaris {
        QGroupBox* frame = nullptr;
        QTableWidget* grid = nullptr;
        ui::EditorBaris* editor = nullptr;
        QLineEdit* kode = nullptr;
        QLineEdit* nama = nullptr;  // the document frame only
        QLineEdit* jumlah = nullptr;
        QLineEdit* satuan = nullptr;
        QListWidget* daftarSatuan = nullptr;
        QLineEdit* harga = nullptr;
        QPushButton* hapus = nullptr;  // "X"
        QRadioButton* kas = nullptr;
        QRadioButton* bank = nullptr;
        QRadioButton* bg = nullptr;
        // The page's lines as exact values, line r at r − 1: what its totals and its save read.
        // The grid only shows them; "X" and kosongkan() keep them in step (ikutiNilaiBaris).
        QVector<baris_dokumen::Baris> nilai;
    };
    // The value of line `baris` of the page (a new, empty one past the last).
    static baris_dokumen::Baris& nilaiBaris(GridBaris& g, int baris);
    // Keeps `g.nilai` in step with the lines its editor removes or empties.
    void ikutiNilaiBaris(GridBaris& g);
    // A number as a line box holds it: the value it was shown from (`nilai`) while the box still
    // shows exactly that (`tampil`), else what was typed (`baca`); a text that does not read
    // keeps the value.
    static double dariKotak(const QString& teks, double nilai, const QString& tampil,
                            double (*baca)(const QString&, bool*));
    // A line box's text into the line value, through the line's one edit rule: the quantity box,
    // and the price box (a price typed over the line's is the price it starts from).
    static void jumlahDariKotak(baris_dokumen::Baris& v, const QString& teks);
    static void hargaDariKotak(baris_dokumen::Baris& v, const QString& teks);
    // Enter on a line's unit: a unit the item does not have (neither its small nor its big unit)
    // is refused where it was typed, naming the item's units, and the unit box keeps the focus
    // with its text selected; no line ever takes it. True when the unit is one of the item's.
    bool satuanDiterima(const barang::Barang& b, QLineEdit* satuan);
    // The texts a line value is shown by: its quantity and its price or total.
    static QString teksJumlah(double jumlah);
    static QString teksHarga(double harga);
    // The window's members of a page's grid and line boxes, each given by name, as salinKotak
    // fills them from the page's GridBaris.
    struct Kotak {
        QTableWidget*& grid;
        QLineEdit*& kode;
        QLineEdit*& jumlah;
        QLineEdit*& satuan;
        QListWidget*& daftarSatuan;
        QLineEdit*& harga;
        QPushButton*& hapus;
    };
    static void salinKotak(const GridBaris& g, const Kotak& ke);
    // Enter in `akhir`, the last boxes of a page's header in their order, goes on to the page's
    // first line: the code box `g.kode` (ui::pasangEnterKeBaris).
    static void enterKeBaris(const QList<QWidget*>& akhir, const GridBaris& g);

    // The giro frame of the top bar as the window names it: its value and rest boxes, right-aligned
    // or not.
    struct NamaGiro {
        QString frame, nilai, sisa;
        bool rataKanan = false;
    };
    struct FrameGiro {
        QGroupBox* frame = nullptr;
        QLineEdit* nilai = nullptr;
        QLineEdit* sisa = nullptr;
    };
    // A frame's header as the window names it: number, date (with its hidden text copy), partner
    // code and name (read only) and the partner picker "q".
    struct NamaKepala {
        QString nomor, tanggal, teksTanggal, kode, nama, pilih;
    };
    // The window's members the header is built into, each given by name:
    //     buatKepala(nama, {.nomor = txtnomor, .tanggal = DTPicker1, ...}, f);
    struct Kepala {
        QLineEdit*& nomor;
        QDateEdit*& tanggal;
        QLineEdit*& teksTanggal;  // hidden
        QLineEdit*& kode;
        QLineEdit*& nama;
        QPushButton*& pilih;
    };

    // Builds `Combo1`, `Combo2` and the bank frame (in this order, which is the tab order) and the
    // giro frame `giro`; the window builds its frames next, then calls susun().
    JendelaDokumen(const QSqlDatabase& db, const Sesi& sesi, const QString& nama, const QString& judul,
                   const NamaGiro& giro, QWidget* induk);

    const FrameGiro& frameGiro() const { return giro_; }

    // The page shown holds lines not yet saved: closing the window, however it is closed, asks
    // "Data belum disimpan. Keluar tanpa menyimpan ?" first (ui/tanya_tutup.h).
    virtual bool belumDisimpan() const = 0;
    // "Transaksi Baru" of the page shown: true when the page may be cleared, after the question
    // closing asks while its lines are not yet saved (a No keeps everything as typed).
    bool bolehMulaiBaru();
    // "Jenis Transaksi" chosen (the same page again too): the page shown is left and the chosen
    // one starts empty. True when that may go ahead; after a No, `Combo1` names the page shown
    // again and everything stays as typed.
    bool bolehGantiHalaman();
    // Sets money boxes to 0 shown as every amount is shown ("0,00"), not a bare "0".
    static void nolkan(std::initializer_list<QLineEdit*> kotak);
    // Opens the list window `nama` of the registry over this window, as a window of its own, for
    // the pick `k` asks (`atur` adjusts it before it shows). One such list at a time: a list of
    // that name still open from an earlier button is closed first, so no second copy stands
    // beside it and no pick lands through the request before.
    QWidget* bukaDaftar(const QString& nama, const ui::KonteksJendela& k, const std::function<void(QWidget*)>& atur = {});

    // The top bar over the frames, each frame below it taking the room left; `jam` is the clock.
    // The frames are the window's pages in the order of `Combo1`.
    void susun(QLabel* jam, const QList<QGroupBox*>& frame);
    // The page shown: its place in the list given to susun() (the first when none is shown).
    int halamanTampil() const;
    // `Combo1` with the frames' names, `Combo2` with "Kas", "Bank" and "BG", the first of each
    // chosen, and the clock `jam` showing the time and going on.
    void mulai(const QStringList& jenis, QLabel* jam);
    // The first size of the window; every column of `grid` at least as wide as its title.
    void ukuranAwal(const QList<QTableWidget*>& grid);

    // Cash or a bank chosen: the bank and giro frames hidden, an open giro chain ended.
    void tutupBankGiro();
    // A giro chosen: the giro frame shown and emptied, the giro dialogs opened for `jumlah` on the
    // document's date `tanggal`; `ok` gets the giro of their "OK".
    void bukaGiroBayar(PemanggilGiro jenis, double jumlah, const QDate& tanggal,
                       std::function<void(const giro::BayarGiro&)> ok);

    // "Simpan" while the stock check laid over it has not passed (reached by the keyboard): says
    // `pesan` and puts the focus on the check.
    bool cekBelumLolos(QPushButton* cek, const QString& pesan);
    // The stock check shown over "Simpan", which it covers until it passes.
    static void tutupiSimpan(QPushButton* cek);
    // "Simpan" and its stock check in one cell (0, 0) of `g`: the check, shown above "Simpan"
    // (tutupiSimpan), is what the mouse reaches there until it passes.
    static void tumpukCekStok(QGridLayout* g, QPushButton* simpan, QPushButton* cek);
    // A page whose right the user lacks: its cover "Pembatasan hak akses" shown over it and the
    // whole page disabled, so that neither the mouse nor the keyboard (Tab, Shift+Tab, a
    // button's shortcut) reaches a box or "Simpan" under the cover. Granted: the cover hidden.
    static void tutupHalaman(QGroupBox* halaman, QGroupBox* penutup, bool tertutup);

    static void buatKepala(const NamaKepala& n, const Kepala& ke, QWidget* induk);
    // The header's first two rows: the number and the date, then the partner's caption `teksMitra`
    // and its row `barisMitra` (code, "q", name and what the window adds) across three columns.
    static QGridLayout* susunKepala(QWidget* nomor, QWidget* tanggal, const QString& teksNomor, const QString& teksMitra,
                                    QLayout* barisMitra, QWidget* induk);
    // The partner's code, its picker button "q", its name (which takes the room left) and what
    // the window adds, in a row.
    static QHBoxLayout* barisMitra(std::initializer_list<QWidget*> isi);
    // A box that shows a document number ("PO1226010001") is never narrower than one.
    static void lebarNomor(QLineEdit* kotak);
    // The totals of a frame, a row each from `baris` on: the goods total, the freight under its
    // caption, the VAT under its caption (when the frame has one) and "Total Seluruhnya".
    struct Total {
        QString teksTotal;
        QLineEdit* total = nullptr;
        QLabel* labelBiaya = nullptr;
        QLineEdit* biaya = nullptr;
        QLabel* labelPpn = nullptr;  // none on an order
        QLineEdit* ppn = nullptr;
        QLineEdit* totals = nullptr;
    };
    static void susunTotal(QGridLayout* g, const Total& t, QWidget* induk);
    // The columns every document line grid starts with ("No." .. "Total") and their widths in
    // twips; `lebarTotal` is the width of "Total".
    static QStringList judulBaris();
    static QList<int> lebarBaris(int lebarTotal = 1700);
    // A frame's payment options "Kas", "Bank" and "BG", named as the window names them, in a hidden
    // frame "Cara Pembayaran" (`frame`, unnamed when empty) of their own: choosing one clears the
    // other two whatever other options the page holds, and no other page's. "Kas" is chosen.
    struct NamaCara {
        QString frame, kas, bank, bg;
    };
    struct OpsiCara {
        QGroupBox* frame = nullptr;
        QRadioButton* kas = nullptr;
        QRadioButton* bank = nullptr;
        QRadioButton* bg = nullptr;
    };
    static OpsiCara opsiCara(const NamaCara& n, QWidget* induk);
    // The unit list shown under a line's unit box, hidden until asked for.
    static QListWidget* daftarSatuan(const QString& nama, QWidget* induk);
    static QCheckBox* centang(const QString& nama, const QString& teks, QWidget* induk);
    // A label and its box side by side in a grid layout, the box `bentang` columns wide.
    static void baris(QGridLayout* g, int r, int k, const QString& teks, QWidget* w, QWidget* induk, int bentang = 1);

    QSqlDatabase db_;
    Sesi sesi_;
    std::unique_ptr<BankDokumen> bank_;

private:
    FrameGiro giro_;
    QList<QGroupBox*> halaman_;
};

}  // namespace selvantar
