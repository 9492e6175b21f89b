#pragma once
// What the receivables window (`bpiutang`) and the payables window (`bhutang`) share, the
// partner's side being the parameter: the two pages chosen in `Combo1` (the settlement page
// `Frame1`, a receipt or a payment, and the page entered by hand), the way of payment `Combo2`
// with the bank and giro it keeps, and the settlement page's logic: its number, its set-up and
// reset, the amount editor `bayar` over column 4 of the partner's open items, the totals and the
// save (pelunasan::simpan). Each window adds what is its own (the receipts' search and term edit,
// the payments' "Bayar Semua") and fills the grid from its partner picker.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "receivables/pelunasan.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace selvantar {

class CaraBayar;
class HalamanManual;

namespace ui {
class EditorBaris;
}

class JendelaPelunasan : public QWidget {
    Q_OBJECT
public:
    // The names and texts of one side's window.
    struct Uraian {
        const char* nama;            // the window's name
        const char* judul;           // its caption
        const char* halamanManual;   // Combo1's item of the page entered by hand
        const char* halamanBayar;    // and of the settlement page
        const char* judulHalaman;    // the settlement frame's caption
        const char* grid;            // the grid's name
        int kolom;                   // its columns
        int lebar[6];                // widths of columns 0 to 5, in twips
        const char* total[2];        // names of the open total and the rest
        const char* labelTotal[3];   // captions of the three totals
        const char* labelMitra;
        const char* labelDaftar;
        const char* reminder;        // the reminder window opened by "Reminder"
        const char* bukuBantu;       // the name of "Buku Bantu"
        const char* historiBayar;    // the reports window's button of the payment history
    };

    // Columns of the settlement grid both sides have; a window may add more after them.
    enum KolomDasar { KTanggal, KRef, KKet, KJumlahItem, KBayar, KSisa, KNomor };

    ~JendelaPelunasan() override;

    pos_terbuka::Sisi sisi() const { return sisi_; }

    // The settlement page set up: line 1, no lines, today's date, a new number, its headers,
    // 200 rows, "Cetak" off.
    virtual void siapkan_bayar();
    // A new settlement: the page emptied (the date kept), "Kas", a new number, "Simpan" on.
    virtual void bersihkan_bayar();

    // Lines loaded and the editor's row.
    int jumlahBaris() const;
    int barisAktif() const;
    // The text of a grid cell; `baris` counts lines from 1.
    QString sel(int baris, int kolom) const;
    // The bank this window keeps.
    const bank::Databank& bankDipilih() const;
    // The page shown holds what was typed and not saved: an amount on the settlement page, a
    // line (or an amount in its editor) on the page entered by hand, while its "Simpan" is on.
    bool belumDisimpan() const;

    QComboBox* Combo1;  // "Jenis Transaksi"
    QComboBox* Combo2;  // "Cara Bayar"
    QGroupBox* Frame12;
    QLineEdit* Text6;       // the bank's name
    QPushButton* Command1;  // "q": the bank picker again
    QRadioButton* optbaru;  // hidden flag: the giro is a received one passed on
    QLineEdit* Text7;       // hidden: that giro's register number
    QCheckBox* Check1;      // hidden flags: the grid layouts were set once
    QCheckBox* Check2;

    QGroupBox* Frame1;  // the settlement page
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text5;  // hidden: the date as text
    QLineEdit* txtkode;
    QPushButton* Command2;  // "q": the partner picker
    QLineEdit* txtnama;
    QLineEdit* txtket;
    QLineEdit* bayar;
    QGroupBox* Frame3;
    QLineEdit* tbayar;  // "Jumlah Bayar"
    QGroupBox* Frame2;  // never shown: Combo2 chooses
    QRadioButton* optkas;
    QRadioButton* optbank;
    QRadioButton* optbg;
    QPushButton* cmdsimpan;
    QPushButton* Command5;   // "Transaksi Baru"
    QPushButton* Command6;   // "Cetak"
    QPushButton* Command10;  // "Histori Bayar"
    QPushButton* Command13;  // "Reminder"
    QPushButton* cmdkeluar;  // "Keluar"

    // The page entered by hand, its controls named as the page names them.
    HalamanManual* halamanManual;

    // Wide enough, as far as the screen allows, for every column of the grid ("Jumlah Bayar",
    // where the amount is typed, among them) and tall enough for ten lines.
    QSize sizeHint() const override;

protected:
    JendelaPelunasan(pos_terbuka::Sisi sisi, const Uraian& uraian, const QSqlDatabase& db, const Sesi& sesi,
                     QWidget* induk);

    // The headers of the grid: after a pick (`dariPemilih`) or after a reset.
    virtual void tulisJudul(bool dariPemilih) = 0;
    // The partner picker opened by "q" or Enter in `txtkode`, with the code typed there.
    virtual void pilihMitra(const QString& kode = {}) = 0;
    // The page entered by hand is shown.
    virtual void halamanManualDibuka() {}
    // "Buku Bantu" clicked.
    virtual void bukaBukuBantu() = 0;
    // The partner's ledger of open items, printed; without a partner or on a failure, said and
    // false.
    bool cetakBukuBantu();
    // The operational reports window opened on the partner with its report button `tombol`;
    // without a partner, said. False when nothing was opened.
    bool serahkanKeLaporan(const QString& tombol);
    // An amount typed for line `baris` may be taken; false when said why (the editor keeps the focus).
    bool bolehBayar(int baris, double jumlah);
    // Line `baris` recomputed from its amount: its rest, and what a window adds.
    virtual void hitungBaris(int baris);
    void hitungTotal();
    // The grid filled from a pick: lines 1..jumlah written, the editor over line 1, the focus on
    // the description.
    void muatDariPemilih(int jumlah);

    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

    QSqlDatabase db_;
    Sesi sesi_;
    QTableWidget* grid_;
    QLineEdit* tJumlah_;  // the open total
    QLineEdit* tSisa_;    // the rest
    QPushButton* bukuBantu_;
    ui::EditorBaris* editor_ = nullptr;
    CaraBayar* cara_ = nullptr;
    // Where a window adds its own controls: above the grid, below it, and among the buttons.
    QVBoxLayout* tataHalaman_;
    QHBoxLayout* tombolBawah_;

private:
    void gantiHalaman();
    void lebarkanKolom();
    void nomorBaru();
    void enterBayar();
    void bukaReminder();
    void simpan();
    bool adaMitra();

    pos_terbuka::Sisi sisi_;
    QString reminder_;
    QString historiBayar_;
    int lebar_[6];
};

}  // namespace selvantar
