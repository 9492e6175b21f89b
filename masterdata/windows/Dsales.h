#pragma once
// "Pilih Salesman": the salesman list, and the salesman picker of the customer entry, the sales
// window and the sales report.
//
// As a list (the main window's menu and launcher, the setup wizard) it offers "Isi baru" when its
// opener shows `Command3`, and "Hapus"; the wizard also shows "Lanjutkan Proses Setup"
// (`Command5`), which a salesman saved meanwhile enables and which emits
// `langkahSetupSelesai()` for the wizard's checklist, as closing the list does while it is shown.
//
// As a picker it is opened with `buka`, naming the kind of pick; only that kind's "Pilih" acts,
// for the receiver given at this opening. Picking for a customer or a sale it offers "Isi baru":
// the salesman saved there stands chosen and its entry closes. The customer and invoice picks hide the picker, which
// keeps its rows and place for the next opening; the report's pick closes it.
#include <functional>
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/database.h"
#include "core/sesi.h"
#include "masterdata/salesman.h"
#include "ui/registri.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class Isisales;
class ModelDaftar;

class Dsales : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // The kinds of pick, in the order a double-click looks for a shown button.
    enum class Pilih {
        Pelanggan,  // `Command1`: customer entry (code and name); hides the picker
        Penjualan,  // `Command4`: sales window (name); hides the picker
        Laporan,    // `Command6`: sales report (code and name); closes the picker
    };

    struct Terpilih {
        QString kodes;
        QString namas;
    };
    using Penerima = std::function<void(const Terpilih&)>;

    // Shows the picker for `pemanggil` with the button of `jenis`; `penerima` receives the pick,
    // once. A picker hidden by an earlier pick is shown again as it was (not refilled), now for
    // this opener alone. `userId`: the opener's user, as whom its "Isi Baru" and "Hapus" save.
    static Dsales* buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const QString& userId,
                        const QSqlDatabase& db = database::koneksi());
    // The picker, shown or hidden, while it is loaded.
    static Dsales* pemilih();

    // `sesi` may be null (a picker): then no setup rule applies when it closes.
    Dsales(const QSqlDatabase& db, Sesi* sesi, QWidget* induk = nullptr);

    // Refills the list; the first salesman becomes current.
    void isi_data();
    void segarkanDaftar() override { isi_data(); }
    // A double-click: the first shown pick button.
    void pilih();

    QPushButton* tombolPilih(Pilih jenis) const;

    QLabel* Label1;  // heading
    QTableView* ListView1;
    QLineEdit* Text1;  // hidden: the current salesman's code
    QLineEdit* Text2;  // hidden: the current salesman's name
    QPushButton* Command3;  // "Isi baru"
    QPushButton* cmdhapus;  // "Hapus"
    QPushButton* Command2;  // "Keluar"
    QPushButton* Command5;  // "Lanjutkan Proses Setup"
    QPushButton* Command1;  // "Pilih"
    QPushButton* Command4;  // "Pilih"
    QPushButton* Command6;  // "Pilih"

    Isisales* isian() const;

signals:
    void langkahSetupSelesai();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pindahKe(int baris);
    void jalankan(Pilih jenis);
    void isiBaru();
    void hapus();
    void setelahSimpan(const QString& kode);
    // Whom the saves are made as: the list's login, or the picker's opener's user.
    QString userId() const { return sesi_ ? sesi_->userId : userIdPembuka_; }

    QSqlDatabase db_;
    Sesi* sesi_;
    QString userIdPembuka_;
    ModelDaftar* model_;
    QVector<salesman::Salesman> daftar_;
    Penerima penerima_;
    QPointer<Isisales> isian_;
};

}  // namespace selvantar
