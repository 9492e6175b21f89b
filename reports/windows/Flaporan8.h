#pragma once
// "Laporan": the price lists of one item group (the items' stock-account description): purchase
// prices, selling prices, and the comparison of purchase price, average cost and selling price
// with each item's margin, sorted by name or by margin. The report list's dispatcher shows one
// report button at a time; the group list is read when the window opens.
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"
#include "reports/laporan_stok.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace selvantar {

class Flaporan8 : public QWidget {
    Q_OBJECT
public:
    explicit Flaporan8(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Said after the window is made, so the message stands over it.
    void isiGrup();
    void cetak(reports::DaftarHarga daftar);

    QGroupBox* Frame1;
    QLabel* Label3;
    QComboBox* Combo1;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* CmdBeli;
    QPushButton* CmdJual;
    QPushButton* Cmdbanding;
    QPushButton* Command3;

private:
    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
