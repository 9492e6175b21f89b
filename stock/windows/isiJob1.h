#pragma once
// "Pekerjaan (Job)": a job's entry window. The job list opens it new ("Simpan"), to edit an
// active job ("Update", the code locked) or to view a finished one (no save). The customer, the
// person in charge (a supplier) and the work-in-progress account come from their pickers; the
// material estimate opens from "Biaya Bahan" once the code is given. In its finishing mode the
// window closes an active job: the finished item and its quantity are chosen in "Pilih Hasil
// Barang Jadi" and "Selesai " runs the job finish (stock/penyelesaian.h). "Cetak" prints the work
// order of the job's estimate.
#include <QSqlDatabase>
#include <QWidget>

#include "masterdata/job.h"
#include "core/sesi.h"
#include "ui/tanya_tutup.h"

class QDateEdit;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace selvantar {

class isiJob1 : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Baru, Edit, Lihat, Selesai };

    isiJob1(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Empty fields, the dates today, "Simpan" shown.
    void modeBaru();
    // Filled from the active (Edit) or finished (Lihat) job of that code; false, and nothing
    // changed, when there is none.
    bool modeEdit(const QString& kode);
    bool modeLihat(const QString& kode);
    // "Penyelesaian Pekerjaan": the active job of that code, everything but the finished item
    // locked; false, and nothing changed, when there is none.
    bool modeSelesai(const QString& kode);
    Mode mode() const { return mode_; }

    // "Simpan": a new job. "Update": the shown job's fields, then the window closes.
    void simpan();
    void update();
    // "Estimasi" of "Biaya Bahan": asks for the code first, then locks it.
    void bukaEstimasi();
    // "Selesai ": the finish of the shown job with the chosen item, after the question.
    void selesai();
    // "Cetak": the work order.
    void cetak();
    // txtHPP := realised material ÷ quantity.
    void hitungHpp();

    QLineEdit* txtkode;
    QLineEdit* txtNama;
    QLineEdit* txtGroup;
    QLineEdit* tkode;  // customer
    QLineEdit* tnama;
    QPushButton* Command1;  // customer picker
    QLineEdit* txtKdJawab;  // person in charge
    QLineEdit* txtJawab;
    QPushButton* cmdPemasok;
    QLineEdit* txtMulai;
    QDateEdit* DTPicker1;
    QLineEdit* txtSampai;
    QDateEdit* DTPicker2;
    QLineEdit* txtTglTrans;
    QDateEdit* DTPicker3;
    QLineEdit* txtKodeProses;  // work-in-progress account
    QLineEdit* txtNamaProses;
    QPushButton* Command2;  // account picker
    QLineEdit* txtestbahan;
    QLineEdit* txtRealbahan;
    QPushButton* Command4;  // material estimate
    QLineEdit* txtestbiaya;
    QLineEdit* txtRealbiaya;
    QPlainTextEdit* txtCatatan;
    QGroupBox* frameHasil;  // "Pilih Hasil Barang Jadi", for finishing a job
    QPushButton* Command3;  // the item picker
    QLineEdit* txtKodeBrg;
    QLineEdit* lblNamaBrg;
    QLineEdit* lblQty;
    QLineEdit* txtSatuan;
    QLineEdit* txtHPP;
    QPushButton* cmdsimpan;
    QPushButton* cmdupdate;
    QPushButton* cmdhapus;  // "Selesai "
    QPushButton* CmdCetak;
    QPushButton* cmdkeluar;

signals:
    // A job was added, updated or finished: the job list shows every active job again.
    void diubah();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void aturMode(Mode mode);
    bool isiDari(const QString& kode, job::Status status);
    // The job as loaded: "Update" refuses when another user changed it since.
    std::optional<job::Job> dimuat_;
    // Finishing: what the job put on its work-in-progress account, the finish's value.
    double nilaiSelesai_ = 0;
    job::Job isian() const;
    void pilihPelanggan();
    void pilihPemasok();
    void pilihAkun();
    void pilihHasil();

    QSqlDatabase db_;
    Sesi sesi_;  // who is logged in: the saves' user and the item picker's columns
    Mode mode_ = Mode::Baru;
    QLabel* judul_ = nullptr;
    // What the boxes held when the mode was set or the job saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
