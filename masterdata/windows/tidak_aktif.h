#pragma once
// The list of inactive partners ("Pelanggan Tidak Aktif", "Pemasok Tidak Aktif"): searchable by
// code or by name, and "Aktifkan lagi" to make the current one active again, without asking.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "masterdata/mitra.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DaftarTidakAktif : public QWidget {
    Q_OBJECT
public:
    // `judulNama` heads the name column.
    DaftarTidakAktif(const QSqlDatabase& db, const QString& userId, mitra::Jenis jenis, const QString& judulNama,
                     QWidget* induk = nullptr);

    // Every inactive partner in code order.
    void isi_data();
    // "Mulai cari": the inactive partners whose code or name contains the search text.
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
    void diaktifkan();  // a partner is active again: the list of active ones reloads

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void muat(const QVector<mitra::Mitra>& daftar);

    QSqlDatabase db_;
    QString userId_;
    mitra::Jenis jenis_;
    ModelDaftar* model_;
};

}  // namespace selvantar
