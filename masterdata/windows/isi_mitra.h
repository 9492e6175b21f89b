#pragma once
// The entry window of a partner ("Isi Data Pelanggan", "Isi Data Pemasok"): a new partner
// ("Simpan", after which the window stays open and empty for the next one) or the changes to one
// ("Update", after which it closes). It holds the fields every partner has; the customer and
// supplier windows add their own fields and say how a partner is written.
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/daftar_akun.h"
#include "masterdata/mitra.h"
#include "masterdata/windows/kendali.h"
#include "ui/tanya_tutup.h"

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class Simpanan;

class IsiMitra : public QWidget {
    Q_OBJECT
public:
    // New mode: "Simpan" shown, the code open for typing, "Update" and the Status frame hidden.
    // A window coming from edit mode is emptied first, once unsaved changes may go.
    virtual void modeBaru();
    bool modeEditAktif() const { return edit_; }

    // What the common boxes hold, as a partner.
    mitra::Mitra dariLayar() const;

    QLineEdit* txtkode;
    QLineEdit* Text1;  // the last code saved
    QLineEdit* txtnama;
    QLineEdit* txttanggal;
    QDateEdit* DTPicker1;
    QLineEdit* txtbataskredit;
    QLineEdit* txtperkiraan;
    QLineEdit* deskripsi;
    QPushButton* Command1;  // account lookup
    QLineEdit* txtkontak;
    QPlainTextEdit* txtalamat;
    QLineEdit* txtkota;
    QLineEdit* txtpropinsi;
    QLineEdit* txtkodepos;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QLineEdit* txtemail;
    QLineEdit* txtketerangan;
    QGroupBox* Frame1;  // "Status"
    QRadioButton* Option1;  // "Aktif"
    QRadioButton* Option2;  // "Tidak Aktif"
    QPushButton* cmdsimpan;
    QPushButton* cmdupdate;
    QPushButton* cmdkeluar;

signals:
    void disimpan();  // a new partner was saved
    void diubah();    // a partner's changes were saved
    void ditutup();

protected:
    // How the window differs between customers and suppliers.
    struct Jenis {
        mitra::Jenis mitra;
        ledger::SaringAkun akun;  // the accounts the lookup offers
        int panjangKode;
        QString labelTerakhir;     // the label of the last code saved
        // Tool tips of the code, name, registration date, credit limit, account, contact,
        // address, city, province, post code, telephone, fax, e-mail and note boxes.
        QStringList tip;
        QString pesanMasihTerbuka;  // refusal to deactivate a partner with open documents
    };

    IsiMitra(const QSqlDatabase& db, const Sesi& sesi, const Jenis& jenis, QWidget* induk);

    // The entry window of kind T that is open, or a new one owned by `induk` (a dialog deleted
    // when it closes); shown and brought forward.
    template <class T>
    static T* bukaSatu(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    {
        QPointer<IsiMitra>& terbuka = yangTerbuka<T>();
        IsiMitra* w = terbuka.data();
        if (!w) {
            w = new T(db, sesi, induk);
            w->setWindowFlag(Qt::Dialog);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->terbuka_ = &terbuka;
            terbuka = w;
        }
        w->show();
        w->raise();
        w->activateWindow();
        return static_cast<T*>(w);
    }
    template <class T>
    static T* terbukaDari()
    {
        return static_cast<T*>(yangTerbuka<T>().data());
    }

    // The grid of labelled fields; a window adds its own rows below the common ones.
    void tambahBaris(const QString& teks, QWidget* w, QWidget* kanan = nullptr, QWidget* kanan2 = nullptr);
    // Called last by the window's constructor: `sendiri` are its own fields, in tab order after
    // the note.
    void selesaiDibangun(const QList<QWidget*>& sendiri = {});

    // Edit mode for the partner: the common fields, "Update" and the Status frame shown, the
    // code locked and the focus on the name. Unsaved work in the window is given up only after
    // the closing question's Yes; false when it is kept.
    bool tampilkanEdit(const mitra::Mitra& m);
    // The partner as edit mode loaded it: "Update" is refused when it changed since.
    const mitra::Mitra& dimuat() const { return dimuat_; }
    virtual void kosongkan();

    // A window's own test before a new partner is written (after the completeness test); it
    // says why it refuses.
    virtual bool bolehSimpan() { return true; }
    virtual void tulisBaru(Simpanan& s) = 0;
    virtual void tulisUbah(Simpanan& s) = 0;

    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QSqlDatabase db_;
    Sesi sesi_;
    // What the boxes held when the window was last emptied, loaded or saved.
    ui::IsianTercatat tercatat_{this};

private:
    template <class T>
    static QPointer<IsiMitra>& yangTerbuka()
    {
        static QPointer<IsiMitra> w;
        return w;
    }
    void tunjukkanYangKosong();
    void simpan();
    void perbarui();
    void pilihPerkiraan();
    // The account is neither the cash nor a bank's: otherwise said, the focus on the picker's button.
    bool akunBoleh(const mitra::Mitra& m);
    // Leaving the code box in new mode: a used code is refused.
    void periksaKode();

    Jenis jenis_;
    QPointer<IsiMitra>* terbuka_ = nullptr;
    kendali::BarisIsian isian_{nullptr, this};
    bool edit_ = false;
    mitra::Mitra dimuat_;
};

}  // namespace selvantar
