#pragma once
// "Re Stock Barang": the re-stock of single items. The user finds active items by code (or
// barcode) or by name, types the quantity found at the chosen location into the box floating over
// the count column, and "Re Stock" takes the row's difference to the account chooser and from
// there to the posting window. The window itself writes nothing.
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/windows/model_daftar.h"
#include "stock/restock.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

// The list: rows of texts whose count and difference cells the window rewrites.
class ModelReStock : public ModelArsir {
    Q_OBJECT
public:
    enum Kolom { KolKode = 1, KolNama, KolUnit, KolKomputer, KolRak, KolSelisih, KolSemua, JumlahKolom };

    explicit ModelReStock(QObject* induk = nullptr);

    void setel(const QVector<restock::Baris>& baris);
    void setTeks(int r, int k, const QString& teks);

    QString teks(int r, int k) const override { return baris_.value(r).value(k); }
    int rowCount(const QModelIndex& induk = {}) const override;

private:
    QVector<QStringList> baris_;
};

class Penyesuaian2 : public QWidget {
    Q_OBJECT
public:
    Penyesuaian2(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Headings, and the count box over row 1's count.
    void tampil();
    // Empties the list and the count box; row 1 is current.
    void clear();
    // "Mulai cari".
    void cari();
    // "Re Stock" on the current row.
    void reStock();

    restock::Lokasi lokasi() const;
    ModelReStock* model() const { return model_; }
    int barisAktif() const { return barisAktif_; }  // from 1

    QLabel* Label1;  // the window's explanation
    QGroupBox* Frame1;      // "Lokasi Rak:"
    QRadioButton* Option3;  // "Gudang"
    QRadioButton* Option4;  // "Etalase"
    QGroupBox* Frame2;      // "Mencari data yang akan di sesuaikan jumlahnya"
    QRadioButton* Option1;  // "Kode Barang"
    QRadioButton* Option2;  // "Nama Barang"
    QLineEdit* Text2;       // the search text
    QPushButton* Command4;  // "Mulai cari"
    QPushButton* Command3;  // "Clear"
    QTableView* flexgrid;
    QLineEdit* Text1;       // the count box
    QPushButton* Command1;  // "Re Stock"
    QPushButton* Command2;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void keBaris(int baris);
    void hitungSelisih();
    void sembunyikanOpname();

    QSqlDatabase db_;
    Sesi sesi_;
    ModelReStock* model_;
    int barisAktif_ = 1;
    bool memuat_ = false;  // the box shows a row's count: nothing typed
};

}  // namespace selvantar
