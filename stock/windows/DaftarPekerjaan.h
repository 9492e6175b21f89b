#pragma once
// "Daftar Pekerjaan", the job list (opened by the name "job"): the active or the finished jobs,
// all of them or those of one customer or one group, with their actual costs and the totals of
// the rows shown. From it the user creates a job, edits an active one or views a finished one.
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "masterdata/job.h"
#include "stock/cetak_job.h"
#include "stock/windows/isiJob1.h"
#include "ui/registri.h"
#include "core/sesi.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DaftarPekerjaan : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    DaftarPekerjaan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // All jobs, those of the customer in Combo1, those of the group in Combo2, of the status
    // chosen; the totals cover exactly these rows.
    void isi_data();
    void isi_dataa();
    void isi_datab();
    // The choice boxes from the jobs of the status chosen; empty, without a word, when there is none.
    void isiPilihan();
    void segarkanDaftar() override;

    // The job window for a new job, for the current row's job (edit), or to view it.
    void isiBaru();
    void edit();
    void lihat();
    // "Selesai ": the current active job in the job window's finishing mode.
    void selesai();
    // "Cetak Daftar": the rows shown.
    void cetakDaftar();
    // "Tampilkan" of the detail frame: the current job's cost lines, or the materials it used.
    void cetakBiaya();
    void cetakTerpakai();
    // The job window open now, or null.
    isiJob1* jendelaJob() const { return jendela_; }

    QTableView* flexgrid;
    QLineEdit* Text1;  // sum of "Bahan Terpakai"
    QLineEdit* Text2;  // sum of "Biaya Dikeluarkan"
    QRadioButton* Option2;  // "Aktif"
    QRadioButton* Option5;  // "Selesai "
    QRadioButton* Option3;  // "Semua"
    QRadioButton* Option4;  // "Kode Pelanggan"
    QRadioButton* Option1;  // "Group"
    QComboBox* Combo1;
    QComboBox* Combo2;
    QPushButton* cmdisi;
    QPushButton* cmdkoreksi;
    QPushButton* cmdhapus;
    QPushButton* CmdCetak;
    QPushButton* Command1;  // "Cetak Detail"
    QPushButton* CmdPakai1;  // "Bahan Terpakai"
    QPushButton* cmdkeluar;
    QGroupBox* frameDetail;
    QRadioButton* Option6;  // "Semua "
    QRadioButton* Option7;  // "Tanggal"
    QGroupBox* frameTanggal;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QPushButton* Command2;  // "Tampilkan": the cost lines
    QPushButton* Command4;  // "Tampilkan": the materials used
    QPushButton* Command3;  // "Batal"
    QProgressBar* P1;

private:
    job::Status status() const;
    void isiDengan(job::Saring saring, const QString& nilai);
    void pilihStatus();
    void pilihSaring();
    void tampilkanDetail(QPushButton* tampilkan);
    QString kodeBaris() const;
    std::optional<cetak_job::Periode> periode() const;
    isiJob1* bukaJendela();
    void bukaJob(isiJob1::Mode mode);

    QSqlDatabase db_;
    Sesi sesi_;  // who is logged in: the saves' user and the item picker's columns
    ModelDaftar* model_;
    QVector<job::Job> daftar_;
    QPointer<isiJob1> jendela_;
};

}  // namespace selvantar
