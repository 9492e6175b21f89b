#pragma once
// "Daftar Barang": the active items, filtered by inventory account, supplier, group and
// department, consignment or a note, and searched by code, barcode or name; the starting point
// of the item windows (new item, edit, delete, cost edit, display-shelf data, selling prices,
// stock card, inactive items), the printout `barang`, the spreadsheet export and the check for
// doubled codes. It shows five item columns, or six with the warehouse and shelf quantities
// apart while the cashier program is in use.
//
// It is also the first-time setup wizard's item step: opened in setup mode it shows
// "Lanjutkan" (`Command5`, enabled once a new item is saved) and disables the buttons the
// wizard keeps away; "Lanjutkan" marks the step done and emits `langkahSetupSelesai()`, as
// closing the list does while "Lanjutkan" is shown.
//
// Windows that save an item call `Dbarang::setelahSimpan` so the open lists show it. In setup
// mode the new-item window is opened with "setup" true, and its `langkahSetupSelesai()` signal,
// when it has one, enables "Lanjutkan".
#include <functional>
#include <utility>
#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

#include "masterdata/daftar_barang.h"
#include "platform/report/laporan.h"
#include "platform/spreadsheet/lembar.h"
#include "ui/registri.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

struct Sesi;
class ModelBarang;

class Dbarang : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // Opens a window of another folder by name with what it needs to know (an item's "kode").
    using PembukaJendela = std::function<QWidget*(const QString& nama, const QVariantMap& nilai)>;

    // `sesi` may be null (no login state: normal layout, every right). Without `buka` the
    // windows it opens stand on their own. `setup`: the wizard's item step.
    Dbarang(const QSqlDatabase& db, Sesi* sesi, PembukaJendela buka = {}, bool setup = false,
            QWidget* induk = nullptr);
    ~Dbarang() override;

    // The wizard's item step, for a list that is already open when the wizard asks for it.
    Q_INVOKABLE void modeSetup();

    // Every active item in the layout shown, as after a save of an item.
    void segarkanDaftar() override { segarkan(); }

    // After a window saved an item: every open item list refreshes by mode, and with a new
    // item enables its "Lanjutkan"; an open item picker lists afresh.
    static void setelahSimpan(bool barangBaru);

    // ---- fills ----
    // Every active item, normal layout (isi_data) or cashier layout (isi_data1); the consignment
    // items only (isi_datakonsi, isi_data1konsi).
    void isi_data();
    void isi_data1();
    void isi_datakonsi();
    void isi_data1konsi();
    // Refresh by mode: isi_data1 while the cashier program is in use, else isi_data.
    void segarkan();
    // Headings, widths and the hidden column 0 of the normal or the cashier layout.
    void tampil();
    void tampil1();
    void tampilhd();
    void tampilhd1();
    // Search by code (a text of 13 characters or more: by barcode), by name.
    void cari();
    void cari2();

    // The item of the selected row, or null.
    const daftar_barang::Baris* barangKini() const;
    // The list shows the cashier layout.
    bool tataKasir() const { return kasirTampil_; }
    ModelBarang* model() const { return model_; }

    // The printout of the listed rows, bound to the user's scratch rows.
    platform::laporan::Laporan laporanCetak();
    // The filter as the printout names it.
    QString teksSaringan() const;
    // The spreadsheet export of these items.
    static platform::lembar::Lembar lembarEkspor(const QVector<daftar_barang::Baris>& baris);

    QLabel* Label1;  // title "Daftar Barang"; a double click shows the doubled-code check
    QTableView* flexgrid;
    QLineEdit* Text2;  // number of items listed
    QGroupBox* Frame1;  // "Tampilkan"
    QRadioButton* Option1;  // "Semua"
    QRadioButton* Option2;  // "Konsinyasi"
    QRadioButton* Option3;  // "Perkiraan "
    QComboBox* Combo1;
    QRadioButton* Option4;  // "Pemasok "
    QComboBox* ComboPemasok;
    QGroupBox* Frame4;      // "Option": the notes
    QRadioButton* Option5;
    QComboBox* Combo2;      // note captions
    QComboBox* Combo3;      // values of the chosen note
    QGroupBox* Frame5;      // "Group - Departmen"
    QRadioButton* OptionGroup;
    QComboBox* ComboGroup;
    QComboBox* ComboDept;
    QFrame* Frame6;         // the plain panel over the note and group selectors (normal layout)
    QGroupBox* Frame2;      // "Mencari Data"
    QLineEdit* Text1;
    QGroupBox* Frame3;      // "Metode Pencarian"
    QRadioButton* Option6;  // "Berdasarkan Kode"
    QRadioButton* Option7;  // "Berdasarkan Nama"
    QPushButton* cmdcari;     // "Mulai Cari"
    QPushButton* cmdrefresh;  // "Refresh"
    QPushButton* cmdisi;      // "(I)si Baru"
    QPushButton* cmdedit;     // "(E)dit"
    QPushButton* cmdhapus;    // "(H)apus"
    QPushButton* cmdkartu;    // "(K)artu"
    QPushButton* cmdhpp;      // "Cek HPP"
    QPushButton* cmdhargajual;  // "Edit Hrg Jual"
    QPushButton* cmdetalase;  // "Edit Etalase"
    QPushButton* cmdtidakaktif;  // "Brg tdk Aktif"
    QPushButton* cmdcetak;    // "Cetak"
    QPushButton* cmdexcel;    // "Export Ke Excel"
    QPushButton* cmdcekkode;  // "Cek Kode Double"
    QLabel* Label4;
    QPushButton* Command5;    // "Lanjutkan"
    QPushButton* cmdkeluar;   // "Keluar"
    QProgressBar* P1;

signals:
    void langkahSetupSelesai();

private slots:
    // The new-item window of the setup step saved an item: "Lanjutkan" comes on.
    void barangBaruDisimpan();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The row commands and their underlined letters: the letter in the list, Alt and the letter
    // anywhere in the window.
    QList<std::pair<Qt::Key, QPushButton*>> perintahHuruf() const;
    enum class Opsi { Semua, Konsinyasi, Perkiraan, Pemasok, Keterangan, Group };

    void muatAwal();
    void aturTombol();
    void setelTata(bool kasir);
    void muat(QVector<daftar_barang::Baris> baris, bool kasir, bool arsir);
    void isiDengan(const daftar_barang::Saringan& s, bool kasir);
    void cariDengan(daftar_barang::Cari cara);
    void pilihOpsi(Opsi opsi);
    void saringPilihan();
    void gantiKeterangan();
    void gantiGrup();
    bool kasir() const;

    QWidget* bukaJendela(const QString& nama, const QVariantMap& nilai = {});
    void bukaUntukBarang(const QString& nama);
    void isiBaru();
    void hapus();
    void cetak();
    void ekspor();
    void cekKodeDouble();
    void lanjutkan();

    QSqlDatabase db_;
    Sesi* sesi_;
    PembukaJendela buka_;
    bool setup_;
    bool langkahDilaporkan_ = false;
    bool kasirTampil_ = false;
    Opsi opsi_ = Opsi::Semua;
    QVector<daftar_barang::Dept> dept_;  // of the chosen group
    ModelBarang* model_;
};

}  // namespace selvantar
