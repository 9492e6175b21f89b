#pragma once
// "Isi Data Pemasok": a new supplier ("Simpan", after which the window stays open and empty for
// the next one) or the changes to one ("Update", after which it closes). One entry window is
// open at a time; the supplier list and the supplier picker open it and follow its signals.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/pemasok.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class IsiPemasok : public QWidget {
    Q_OBJECT
public:
    IsiPemasok(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The entry window that is open, or a new one owned by `induk`; shown and brought forward.
    static IsiPemasok* buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk);
    static IsiPemasok* terbuka();

    // New mode: "Simpan" shown, the code open for typing, "Update" and the Status frame hidden.
    // A window coming from edit mode is emptied first.
    void modeBaru();
    // Edit mode for the supplier: its fields, "Update" and the Status frame shown, the code
    // locked and the focus on the name.
    void modeEdit(const pemasok::Pemasok& p);
    bool modeEditAktif() const { return edit_; }

    // What the boxes hold, as a supplier.
    pemasok::Pemasok dariLayar() const;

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
    void disimpan();  // a new supplier was saved
    void diubah();    // a supplier's changes were saved
    void ditutup();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void simpan();
    void perbarui();
    void pilihPerkiraan();
    // Leaving the code box in new mode: a used code is refused.
    void periksaKode();
    void kosongkan();

    QSqlDatabase db_;
    Sesi sesi_;
    bool edit_ = false;
};

}  // namespace selvantar
