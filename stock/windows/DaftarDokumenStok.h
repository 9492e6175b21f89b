#pragma once
// What the lists of stock documents (transfers, costings) have in common: the documents of a date
// range ("Dari", "Sampai" and the button that shows them) in the upper list, and the lines of the
// one clicked in the lower list, padded with empty rows to a least number. Such a list writes
// nothing and re-reads when a save of what it lists asks for it.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "masterdata/windows/model_daftar.h"
#include "ui/registri.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class DaftarDokumenStok : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // Fills the upper list with the documents from the first date to the last, both included.
    virtual void isi_data() = 0;
    void segarkanDaftar() override { isi_data(); }

    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;      // the dates as text, hidden
    QLineEdit* Text2;
    QTableView* ListView1;  // the documents
    QTableView* flexgrid;   // the clicked document's lines

    ModelDaftar* modelKepala() const { return kepala_; }
    ModelDaftar* modelRincian() const { return rincian_; }

protected:
    // The list window named `nama`, titled `judul`: its date range with the button named
    // `namaTombol` (which shows the documents), the upper list headed `kolomKepala` and the lower
    // one headed `kolomRincian`, shown with `barisRincian` empty rows.
    DaftarDokumenStok(const QSqlDatabase& db, const QString& nama, const QString& judul, const QString& namaTombol,
                      QVector<ModelDaftar::Kolom> kolomKepala, QVector<ModelDaftar::Kolom> kolomRincian,
                      int barisRincian, QWidget* induk);

    // The date range frame and its button.
    QGroupBox* frameTanggal() const { return frameTanggal_; }
    QPushButton* tombolTampilkan() const { return tampilkan_; }

    // True when `baris` (0-based) is a row of the upper list.
    bool adaBaris(int baris) const;
    // The lower list shows `isi`, padded with empty rows to its least number.
    void tampilkanRincian(QVector<QStringList> isi);

    QSqlDatabase db_;
    ModelDaftar* kepala_;
    ModelDaftar* rincian_;

private:
    QGroupBox* frameTanggal_;
    QPushButton* tampilkan_;
    int barisRincian_;
};

}  // namespace selvantar
