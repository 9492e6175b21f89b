#pragma once
// "Order Pembelian": the purchase orders whose delivery date lies in a range, on three tabs by
// status (open, received, expired), with the chosen order's totals and lines. An open order is
// handed to the purchase window for its receipt ("Pilih") or opened there for editing ("Edit");
// a received or expired order can be deleted. Open orders due today are painted light green.
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "purchases/order_beli.h"
#include "ui/registri.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace selvantar {

class TPembelian;
class ModelOrderBeli;

class Hopembelian : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // `pembelian`: the purchase window that opened the list, which its picks fill; without one
    // the picks go to an open purchase window, or a new one.
    Hopembelian(const QSqlDatabase& db, const Sesi& sesi, TPembelian* pembelian = nullptr, QWidget* induk = nullptr);
    ~Hopembelian() override;

    // The fillers of the three tabs.
    void isi_data();
    void isi_data2();
    void isi_data3();
    void segarkanDaftar() override;

    // The order number of the selected row of the tab on show; empty when none.
    QString terpilih() const;
    // Whether a row of the open list is painted as due today.
    bool dicatHariIni(int baris) const;

    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QTabWidget* SSTab1;
    QTableView* ListView1;  // "Belum Dikirim"
    QTableView* ListView2;  // "Sudah Dikirim"
    QTableView* ListView3;  // "Kadaluwarsa"
    QTableWidget* flexgrid;
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;
    QLineEdit* totals;
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QPushButton* cmdpilih;
    QPushButton* cmdkoreksi;
    QPushButton* cmdhapus;
    QPushButton* cmdtutup;  // "Tutup Order"
    QPushButton* cmd_cetak;
    QPushButton* cmd_cetak2;
    QPushButton* cmd_cetak3;
    QPushButton* Command1;  // "Keluar"

private:
    order_beli::Tab tab() const;
    QTableView* list(order_beli::Tab t) const;
    void isi(order_beli::Tab t);
    void aturTombol();
    void gantiTanggal();
    void gantiTab();
    void tampil_detail();
    void kosongkanDetail();
    void tampilkanOrder();
    bool serahkan(bool (TPembelian::*langkah)(const QString&));
    void pilih();
    void koreksi();
    void hapusOrder();
    void tutupOrder();
    void cetakUlang();
    TPembelian* jendelaPembelian();

    QSqlDatabase db_;
    Sesi sesi_;
    QPointer<TPembelian> pembelian_;
    ModelOrderBeli* model_[3];
};

}  // namespace selvantar
