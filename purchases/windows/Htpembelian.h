#pragma once
// "Transaksi Pembelian" ("Daftar Transaksi Pembelian"): the purchases of a date range; a click
// shows a purchase's figures and lines, "Cetak Ulang" reprints it. Its openers show the one pick
// button they need, and the pick goes back to that opener only: `cmdpilih` (the purchase returned
// whole), `cmdpilih2` (the purchase an adjustment corrects), `Cmd_Costing` (the purchase's
// remaining lines into a costing). The tools over the purchase shown: "Transf ke  Etalase", "Update
// Hrg Jual", "Cek Hrg Jual", "Cetak Gondola" and a double-click on a line for its prices.
#include <functional>
#include <optional>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

#include "core/dokumen.h"
#include "core/sesi.h"
#include "purchases/daftar_beli.h"
#include "ui/detail_dokumen.h"
#include "ui/registri.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace selvantar {

class Htpembelian : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    using Penerima = std::function<void(const QVariantMap&)>;

    Htpembelian(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Shows the opener's pick button ("cmdpilih", "cmdpilih2", "Cmd_Costing"; anything else none)
    // and takes the pick's receiver. The costing pick disables "Cetak Gondola".
    void siapkan(const QString& tombolPilih, Penerima penerima);

    // The list of the date range.
    void isi_data();
    void segarkanDaftar() override;
    // A click on row `baris`: its figures and lines.
    void tampilDetail(int baris);

    // The picks hand over, as named values: "cmdpilih" "nomor"; "cmdpilih2" "nomor", "kode",
    // "nama"; "Cmd_Costing" "nomor" and "baris" (maps of "kode", "nama", "sisa", "satuan3").
    void pilihRetur();
    void pilihPenyesuaian();
    void pilihCosting();
    void cetakUlang();
    void transfEtalase();
    void updateHargaJual();
    void cekHargaJual();
    void cetakGondola();
    // The price window on the item of detail line `baris` (from 0).
    void ubahHarga(int baris);

    int jumlah_detail() const { return int(detail_.baris.size()); }

    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;
    QLineEdit* Text2;
    QTableView* ListView1;
    QLabel* Label7;  // the purchase shown
    QTableWidget* flexgrid;
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;
    QLineEdit* tppn;
    QLineEdit* totals;
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QProgressBar* P1;
    QPushButton* cmdpilih;
    QPushButton* cmdpilih2;
    QPushButton* Cmd_Costing;
    QPushButton* cmd_cetak;  // "Cetak Ulang"
    QPushButton* cmdEtalase;  // "Transf ke  Etalase"
    QPushButton* cmd_persenharga;  // "Update Hrg Jual"
    QPushButton* cmd_cek;  // "Cek Hrg Jual"
    QPushButton* Cetak_Gon;  // "Cetak Gondola"
    QPushButton* cmdkeluar;

private:
    class Model;
    // The selected row of the list, or none (a failed read said).
    std::optional<daftar_beli::Pembelian> terpilih();
    void serahkan(const QVariantMap& nilai);
    // The shown purchase's lines into the user's scratch rows with the progress bar; false when
    // nothing is shown (said) or writing failed (said).
    bool tulisSementara(const std::function<void(const QVector<dokumen::BarisDetail>&, const std::function<void(int, int)>&)>& tulis);

    QSqlDatabase db_;
    Sesi sesi_;
    Model* model_;
    ui::KotakDetail kotak_;
    dokumen::Detail detail_;  // the purchase shown (Label7)
    QString tanggal_;          // its date as listed
    Penerima penerima_;
};

}  // namespace selvantar
