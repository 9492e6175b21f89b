#pragma once
// "Order penjualan": the sales order rows whose delivery date lies in a range, on three tabs
// (open, delivered, expired), with the clicked row's lines and amounts. From the open tab an
// order is picked for invoicing or for a further down payment, opened for editing or reprinted;
// rows of any tab can be deleted. The picks and the edit write into the sales window that
// opened the list (or an open one, or a new one).
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/perusahaan.h"
#include "core/sesi.h"
#include "ui/registri.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace selvantar {

class Tpenjualan;

class Hopenjualan : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    Hopenjualan(const QSqlDatabase& db, const Sesi& sesi, Tpenjualan* pembuka, QWidget* induk = nullptr);

    // The three tabs' lists.
    void isi_data();
    void isi_data2();
    void isi_data3();
    void tampil_detail();
    void segarkanDaftar() override;
    // The pick for a further down payment takes the place of the invoicing pick, for as long as
    // the window lives.
    void tampilkanPilihOrder();

    QDateEdit* DTPicker1;
    QLineEdit* Text1;
    QDateEdit* DTPicker2;
    QLineEdit* Text2;
    QTabWidget* SSTab1;
    QTableWidget* ListView1;  // "Belum Dikirim"
    QTableWidget* ListView2;  // "Sudah Dikirim"
    QTableWidget* ListView3;  // "Kadaluwarsa"
    QTableWidget* flexgrid;   // "Detail Order Penjualan"
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;
    QLineEdit* totals;
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QPushButton* cmdPilih;       // "Pilih": for invoicing
    QPushButton* cmdPilihOrder;  // "Pilih": for a further down payment
    QPushButton* cmdkoreksi;     // "Edit"
    QPushButton* cmd_cetak;      // "Cetak Ulang"
    QPushButton* cmdhapus;       // "Hapus"
    QPushButton* cmdtutup;       // "Tutup Order"
    QPushButton* Command1;       // "Keluar"

private:
    void isiTab(QTableWidget* daftar, const QString& status);
    QTableWidget* daftarTab(int tab) const;
    // The order status a tab lists: "b", "s", "k".
    static QString statusTab(int tab);
    QString terpilih(QTableWidget* daftar) const;
    void klikBaris(QTableWidget* daftar);
    void kosongkanDetail();
    void gantiTab(int tab);
    void hapus();
    void tutupOrder();
    void cetakUlang();
    Tpenjualan* jendelaJual();

    QSqlDatabase db_;
    Sesi sesi_;
    QPointer<Tpenjualan> pembuka_;
    std::optional<data_perusahaan::Data> perusahaan_;
};

}  // namespace selvantar
