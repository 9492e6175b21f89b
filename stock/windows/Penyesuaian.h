#pragma once
// "Stock Opname": the count of one group of items at one location, in six steps side by side.
// Step 1 chooses the group (an inventory account, or a value of an item attribute) and the
// location; the grid lists the group's active items with their quantities and counts, and a box
// floating over the count column of the current row takes each counted quantity, stored the
// moment Enter is pressed. Step 2 resets the counts of the whole group. Step 3 recaps the
// differences into the user's recap rows and shows them (the selection is then fixed), step 4
// takes the income and expense accounts, step 5 posts the recap, and step 6 prints the stock
// sheet and closes the stock period.
#include <optional>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "masterdata/barang_ubah.h"
#include "masterdata/windows/model_daftar.h"
#include "stock/opname.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace selvantar {

// The count grid: the items of the selection, the columns of the chosen location shown. The
// count cell of a row shows what is being typed for it until the count is stored.
class ModelOpname : public ModelArsir {
    Q_OBJECT
public:
    enum Kolom {
        KolKode = 1, KolNama, KolUnit, KolGudang, KolEtalase, KolTotal,
        KolStockGd, KolSelisihGd, KolHpp, KolStockEt, KolSelisihEt, JumlahKolom
    };

    explicit ModelOpname(QObject* induk = nullptr);

    // New rows; the widths and the count column follow the location.
    void setel(QVector<opname::BarisHitung> baris, opname::Lokasi lokasi);
    opname::Lokasi lokasi() const { return lokasi_; }
    static int kolomHitung(opname::Lokasi l) { return l == opname::Lokasi::Gudang ? KolStockGd : KolStockEt; }

    const opname::BarisHitung& baris(int r) const { return baris_[r]; }
    // The text typed for row r's count, shown in its count cell.
    void setKetikan(int r, const QString& teks);
    // True while row r shows typed text that is not stored yet.
    bool adaKetikan(int r) const { return r >= 0 && r == barisKetik_; }
    // Row r shows its stored count again.
    void batalKetikan(int r);
    // Row r's count as stored.
    void setHitungan(int r, double hitungan);

    QString teks(int r, int k) const override;
    int rowCount(const QModelIndex& induk = {}) const override;

private:
    QVector<opname::BarisHitung> baris_;
    opname::Lokasi lokasi_ = opname::Lokasi::Gudang;
    int barisKetik_ = -1;
    QString ketikan_;
};

class Penyesuaian : public QWidget {
    Q_OBJECT
public:
    // `userId`: the logged-in user, whose recap rows this window makes and posts.
    Penyesuaian(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // The selection of step 1; none while its list is empty.
    std::optional<opname::Pilihan> pilihan() const;
    opname::Lokasi lokasi() const;
    // Refills the grid by the current selection (after a reset, a recap or a posting).
    void isiUlang();

    ModelOpname* model() const { return model_; }
    // The grid row the count box stands on, from 1.
    int barisAktif() const { return barisAktif_; }

    QLabel* Label4;   // "Stock Opname"
    QLabel* Label2;   // instruction
    QLabel* Label25;  // clock
    QTimer* Timer1;

    QGroupBox* Frame4;  // step 1
    QLabel* Label3;
    QRadioButton* Option1;  // by inventory account
    QRadioButton* Option2;  // by attribute
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QGroupBox* Frame11;     // "Stock Opname di :"
    QRadioButton* Option3;  // "Gudang"
    QRadioButton* Option4;  // "Etalase"

    QGroupBox* Frame2;  // step 2
    QLabel* Label5;
    QPushButton* Command4;  // "Reset"
    QGroupBox* Frame5;      // step 3
    QLabel* Label6;
    QPushButton* Command5;  // " Rekap selisih"
    QGroupBox* Frame6;      // step 4
    QLabel* Label7;
    QPushButton* Command6;  // "Perkiraan"
    QGroupBox* Frame7;      // step 5
    QLabel* Label10;
    QPushButton* Command1;  // "Proses"
    QGroupBox* Frame9;      // step 6
    QLabel* Label15;
    QPushButton* Command11;  // "Cetak"
    QPushButton* cetak2;     // "Tutup Stock"

    QGroupBox* Frame3;  // the accounts, hidden until "Perkiraan"
    QLabel* Label20;    // "Pilih Perkiraan"
    QLabel* Label8;     // what a surplus becomes
    QLabel* Label1_0;   // " Pendapatan"
    QLineEdit* t1;      // income account for surpluses
    QLineEdit* t2;      // its name
    QPushButton* Command8;  // chooses t1/t2
    QLabel* Label9;     // what a shortage becomes
    QLabel* Label1_1;   // " Biaya"
    QLineEdit* t3;      // expense account for shortages
    QLineEdit* t4;      // its name
    QPushButton* Command7;  // chooses t3/t4
    QPushButton* cmdsimpan;  // "OK"

    QGroupBox* Frame8;  // "Reset Jumlah Stock", a small window of its own
    QLabel* Label22;
    QPushButton* samanol;
    QPushButton* samajumlah;
    QPushButton* sama_mobile;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label27;
    QLabel* Label24;
    QPushButton* Command9;  // "Batal"

    QTableView* flexgrid;
    QLineEdit* Text1;  // the count box
    QProgressBar* P1;
    QPushButton* Command2;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void susun();
    void hubungkan();
    // Opens the reset or account panel over the grid, wholly on the screen.
    void bukaPanel(QGroupBox* panel);
    void buka();

    void pilihModus(bool keterangan);
    void pilihGrup();
    void pilihAtribut();
    void pilihNilai();
    void pilihLokasi();
    void isiGrid(const std::optional<opname::Pilihan>& p);

    void jalankanReset(opname::Reset cara);

    QString teksGrup() const;
    void rekap();
    // Opens the account list; a typed number `kode` is taken from it at once when listed.
    void pilihAkun(bool pendapatan, const QString& kode = {});
    void periksaAkun();
    void proses();
    void cetak();
    void tutupStok();

    void simpanKotak();
    // Stores the count typed into the current row, if any; false when it could not be stored.
    bool simpanKetikan();
    void maju();
    void naik();
    void keBaris(int baris);
    void letakkanKotak();

    QSqlDatabase db_;
    QString userId_;
    ModelOpname* model_;
    barang::JudulEtalase judul_;
    int barisAktif_ = 1;
    bool mengisi_ = false;   // lists being filled by code: their change is no choice
    bool memindah_ = false;  // the grid scrolls to the count box: the box stays
    bool memuat_ = false;    // the box shows a row's count: nothing typed
    bool adaRekap_ = false;  // a recap found differences that are not posted yet
};

}  // namespace selvantar
