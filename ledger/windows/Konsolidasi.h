#pragma once
// "Konsolidasi": sends one month's account movements of this database as one journal into
// another company database of this program, in five steps: date and description, the target
// file, the month's sums, the check of the counterpart accounts, and the consolidation.
#include <QSqlDatabase>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QFileSystemModel;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace selvantar {
struct Sesi;

class Konsolidasi : public QWidget {
    Q_OBJECT
public:
    Konsolidasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Points the chooser's folder list and file list at a folder.
    void bukaFolder(const QString& folder);
    QString folderPilihan() const { return folder_; }

    // Step 1
    QGroupBox* Frame1;
    QDateEdit* DTPicker1;
    QLineEdit* Text1;   // date
    QLineEdit* txtket;  // description
    // Step 2
    QGroupBox* Frame2;
    QLineEdit* Text3;        // the target chosen
    QPushButton* Command4;   // "Pilih Database"
    // Step 3
    QGroupBox* Frame3;
    QPushButton* Command3;   // "Hitung Mutasi"
    QLabel* Label15;         // "Data Bulan :"
    QLabel* Label13;         // month
    QLabel* Label17;         // "Tahun"
    QLabel* Label14;         // year
    QLabel* Label16;         // "Siap"
    // Step 4
    QGroupBox* Frame4;
    QPushButton* Command2;   // "Cek Link"
    // Step 5
    QGroupBox* Frame5;
    QPushButton* Command1;   // "Konsolidasi"

    // The target chooser (hidden until "Pilih Database")
    QGroupBox* FrameDatabase;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QListWidget* File1;
    QLineEdit* Text2;        // the path of the file clicked
    QPushButton* Command6;   // "Simpan"
    QPushButton* Command7;   // "Keluar"

    // The period chooser (hidden until "Hitung Mutasi")
    QGroupBox* FramePeriode;
    QComboBox* Combo1;       // month
    QComboBox* Combo2;       // year
    QPushButton* Command5;   // "OK"
    QProgressBar* P1;

private:
    void pilihDatabase();
    void pilihDrive(int indeks);
    void pilihFile();
    void simpanPilihan();
    void hitungMutasi();
    void cekLink();
    void konsolidasi();

    QSqlDatabase db_;
    QString userId_;
    QFileSystemModel* folderModel_;
    QString folder_;
    bool mutasiSiap_ = false;  // step 3 ran in this window
};

}  // namespace selvantar
