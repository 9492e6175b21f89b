#pragma once
// "Pemasok Tidak Aktif": the inactive suppliers, searchable by code or name, and "Aktifkan lagi"
// to make the current one active again.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "masterdata/pemasok.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class PMSTA : public QWidget {
    Q_OBJECT
public:
    PMSTA(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // Every inactive supplier in code order.
    void isi_data();
    // "Mulai cari": the inactive suppliers whose code or name contains the search text.
    void cari();
    // "Aktifkan lagi" on the current row.
    void aktifkan();

    QTableView* flexgrid;
    QLineEdit* Text3;
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* Command1;  // "Aktifkan lagi"
    QPushButton* cmdkeluar;

signals:
    void diaktifkan();  // a supplier is active again: the supplier list reloads

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void muat(const QVector<pemasok::Pemasok>& daftar);

    QSqlDatabase db_;
    QString userId_;
    ModelDaftar* model_;
};

}  // namespace selvantar
