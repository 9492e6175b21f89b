#pragma once
// "Daftar Job": the job picker. A window that charges a document to a job opens it with `buka`,
// naming its kind of pick; only that kind's "Pilih" is shown. Enter or a double-click in the list
// runs it for the costing, cash and bank picks, while a payable's pick takes its own button. The
// pick goes to the receiver given at this opening and the picker closes; opening it for another
// window closes the first one's, so a pick never lands in a window that has moved on.
//
// Windows below stock (cash and bank, payables) open it by the name "DJob" through the window
// registry, with "tombol" the pick button's name, and receive the job as named values ("kode",
// "nama", "grup").
#include <functional>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/database.h"
#include "masterdata/job.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DJob : public QWidget {
    Q_OBJECT
public:
    // The kinds of pick, in the order Enter and a double-click look for a shown button.
    enum class Pilih {
        Costing,  // `CmdPilihCos`
        Kas,      // `CmdPilihKas`: cash payment
        Bank,     // `CmdPilihBank`: bank payment
        Hutang,   // `cmdPilihHtg`: payable entered by hand; its button only
    };

    using Penerima = std::function<void(const job::Job&)>;

    // A fresh picker owned by `pemanggil`, shown at once without blocking it, with the button of
    // `jenis` shown; `penerima` receives the pick, once.
    static DJob* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima,
                      const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static DJob* aktif();

    // Registers "DJob" for the windows that open it by name.
    static void daftarkan();

    // A picker with every pick button hidden and no receiver, listing every active job.
    explicit DJob(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Every active job by code, the first one chosen.
    void isi_data();
    // Search by code, by name (the search text, trimmed). Nothing found: said, and the list
    // and the choice stay.
    void cari1();
    void cari2();
    // Enter or a double-click: the first shown button among the costing, cash and bank picks.
    void pilih();

    QTableView* flexgrid;
    QLineEdit* Text1;  // hidden: the chosen job's code
    QLineEdit* Text3;  // hidden: the chosen job's name
    QLineEdit* Text2;  // "Tulis yang dicari"
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* CmdPilihCos;
    QPushButton* CmdPilihKas;
    QPushButton* CmdPilihBank;
    QPushButton* cmdPilihHtg;
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cariDengan(job::Cari cara);
    void muat(QVector<job::Job> daftar);
    void pindahKe(int baris);
    void serahkan();

    QSqlDatabase db_;
    ModelDaftar* model_;
    QVector<job::Job> daftar_;
    int pilihan_ = -1;  // the chosen row of daftar_, -1 for none
    Penerima penerima_;
};

}  // namespace selvantar
