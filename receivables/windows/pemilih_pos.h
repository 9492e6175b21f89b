#pragma once
// What the choosers of a return's open item share ("Daftar Piutang" of the sales return,
// "Daftar Hutang" of the purchase return): the partner's open items by date and number, the first
// one preselected, the current row copied into the hidden holder fields as it moves (click,
// Up, Down), and "Pilih" (Enter and a double click do the same), which refuses an item smaller
// than the return's rest and otherwise hands the row over and closes. "Keluar" closes without a
// choice, so the opener keeps what it had.
//
// One chooser of a kind is open at a time, for the window that opened it last: opening it again
// closes the earlier one, whose pick never arrives.
#include <functional>
#include <utility>
#include <QDate>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <QWidget>

#include "core/database.h"
#include "receivables/pos_terbuka.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class PemilihPos : public QWidget {
    Q_OBJECT
public:
    // The item chosen. The payable chooser hands over no date.
    struct Terpilih {
        QString nomor;
        QDate tanggal;
        double sisa = 0;
        QString noRef;
    };
    using Penerima = std::function<void(const Terpilih&)>;

    // "Pilih": the current row (the first when none was moved to), when it is not smaller than
    // the return's rest at two decimals; otherwise the message, and the chooser stays.
    void pilih();

    QTableView* flexgrid;
    QLineEdit* Text1;  // hidden: the chosen item's number
    QLineEdit* Text2;  // hidden: its date
    QLineEdit* Text3;  // hidden: its remaining amount
    QLineEdit* Text4;  // hidden: its reference
    QPushButton* cmdpilih;
    QPushButton* cmdkeluar;

protected:
    struct Bentuk {
        pos_terbuka::Sisi sisi;
        QString nama;    // objectName
        QString judul;   // caption
        int lebarNomor;  // twips
        int lebarJumlah;
        bool keterangan;  // a sixth column with the item's description, 1600 twips, no header
        QString pesanKecil;  // the refusal of a smaller item
    };

    PemilihPos(const QSqlDatabase& db, const Bentuk& bentuk, const QString& kodeMitra, double sisaRetur,
               Penerima penerima, QWidget* induk);

    // Shows `baru` for its opener and keeps it in `terbuka`, the slot of its kind; the chooser
    // held there before loses its receiver and closes.
    static void gantikan(QPointer<PemilihPos>& terbuka, PemilihPos* baru);

    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Pos {
        QString nomor;
        QDate tanggal;
        double sisa = 0;
        QString noRef;
        QString keterangan;
    };

    void isi(const QString& kodeMitra);
    void pindahKe(int baris);
    int barisKini() const;

    Bentuk bentuk_;
    QSqlDatabase db_;
    double sisaRetur_;
    Penerima penerima_;
    ModelDaftar* model_;
    QVector<Pos> daftar_;
    QPointer<PemilihPos>* terbuka_ = nullptr;
};

// The opening of a chooser of kind T, one open at a time.
template <class T>
class PemilihPosTunggal : public PemilihPos {
public:
    // A new chooser of the partner's open items for `pemanggil`, shown at once without blocking
    // it; `penerima` receives the pick, once. The one of kind T open before closes without a pick.
    static T* buka(QWidget* pemanggil, const QString& kodeMitra, double sisaRetur, Penerima penerima,
                   const QSqlDatabase& db = database::koneksi())
    {
        auto* baru = new T(db, kodeMitra, sisaRetur, std::move(penerima), pemanggil);
        gantikan(terbuka(), baru);
        return baru;
    }
    // The chooser of kind T that is open now, or null.
    static T* aktif() { return static_cast<T*>(terbuka().data()); }

protected:
    using PemilihPos::PemilihPos;

private:
    static QPointer<PemilihPos>& terbuka()
    {
        static QPointer<PemilihPos> p;
        return p;
    }
};

}  // namespace selvantar
