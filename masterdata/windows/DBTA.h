#pragma once
// "Barang Tidak Aktif": the inactive items, searchable by code or name, and "Aktifkan lagi" (or
// a double-click, or Enter on the list) to make the current one active again.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/barang_ubah.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DBTA : public QWidget {
    Q_OBJECT
public:
    DBTA(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Every inactive item in code order.
    void isi_data();
    // "Mulai cari": the inactive items whose code or name holds the search text.
    void cari();
    // "Aktifkan lagi" on the current row.
    void aktifkan();

    QLabel* Label1;  // heading
    QTableView* flexgrid;
    QLineEdit* Text2;
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command1;  // "Aktifkan lagi"
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void muat(const QVector<barang::BarisBarang>& daftar);

    QSqlDatabase db_;
    Sesi sesi_;
    ModelDaftar* model_;
};

}  // namespace selvantar
