#pragma once
// "Pilih Perkiraan": the chooser of the account that takes a stock gain (PENDAPATAN or HPP
// detail accounts) or a stock loss (BIAYA or HPP), by number; the first account counts as
// chosen until another is clicked. Its opener decides what the pick does, in one of three
// roles, and the pick reaches that opener only (opening the chooser again drops the earlier
// opening):
// - the stock count's gain account (`bukaOpname` with Mode::Keuntungan, button `cmdpilih2`) and
//   its loss account (Mode::Kerugian, `cmdpilih3`): the account goes to the opener's callback,
//   which writes it into its own fields (t1/t2, t3/t4), and the chooser closes;
// - the re-stock of one item (`bukaReStock`, button `cmdpilih`, the mode from the sign of the
//   difference): the pick fills and opens the re-stock posting window and the chooser hides.
#include <functional>
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/daftar_akun.h"
#include "stock/restock.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelDaftar;
class Penyesuaian2;
class PenyesuaianB;

class Ppenyesuaian : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Keuntungan, Kerugian };
    using Terpilih = std::function<void(const ledger::Akun&)>;

    // The item a re-stock list hands over: its current row and the counted location.
    struct BarangReStock {
        QString kode;
        QString nama;
        QString satuan;
        double selisih = 0;    // counted − recorded, not 0
        double stokTotal = 0;  // warehouse + shelf before the re-stock
        restock::Lokasi lokasi = restock::Lokasi::Gudang;
    };

    // The stock count's role: gain or loss list; `terpilih` receives the account, once.
    static Ppenyesuaian* bukaOpname(QWidget* pemanggil, Mode mode, Terpilih terpilih, const QSqlDatabase& db);

    // The re-stock role: the list of the difference's sign; the pick opens the posting window
    // over `pemanggil`, which it empties again when it closes.
    static Ppenyesuaian* bukaReStock(Penyesuaian2* pemanggil, const BarangReStock& barang, const Sesi& sesi,
                                     const QSqlDatabase& db);

    // The chooser open now, or null.
    static Ppenyesuaian* aktif();

    Ppenyesuaian(const QSqlDatabase& db, QWidget* induk = nullptr);

    Mode mode() const;
    // Loss accounts (BIAYA, HPP) / gain accounts (PENDAPATAN, HPP); each takes its first account.
    void isi_data();
    void isi_data2();

    // The account Text1 and Text2 hold.
    ledger::Akun pilihan() const;
    // The stock count's role: takes the listed account of that number (letter case ignored) as
    // "Pilih" does; false, with the list left open, when the list holds none.
    bool pilihNomor(const QString& perkiraan);
    // The posting window the re-stock pick opened, or null.
    PenyesuaianB* posting() const;

    QLabel* Label2;  // gain caption
    QLabel* Label1;  // loss caption
    QTableView* ListView1;
    QLineEdit* Text1;  // chosen number (hidden)
    QLineEdit* Text2;  // chosen name (hidden)
    QLineEdit* Text3;  // the item's total stock (hidden)
    QCheckBox* Check1; // "Gudang": the counted location (hidden)
    QPushButton* cmdpilih;   // re-stock
    QPushButton* cmdpilih2;  // stock count, gain
    QPushButton* cmdpilih3;  // stock count, loss
    QPushButton* cmdkeluar;

private:
    static Ppenyesuaian* baru(QWidget* pemanggil, const QSqlDatabase& db);
    void setMode(Mode mode);
    void isiDaftar(ledger::SaringAkun saring);
    void pindahKe(int baris);
    void pilihOpname();
    void pilihReStock();

    QSqlDatabase db_;
    ModelDaftar* model_;
    QVector<ledger::Akun> akun_;
    Terpilih terpilih_;
    QPointer<Penyesuaian2> daftar_;
    BarangReStock barang_;
    Sesi sesi_;
    QPointer<PenyesuaianB> posting_;
};

}  // namespace selvantar
