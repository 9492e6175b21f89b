#pragma once
// "Isi No. Perkiraan": a new account (its number made of the class prefix and the typed part,
// its level and its parents by name), or an existing account's name, codes, level and parents
// in edit mode. Opened from the account list, which it tells after each save.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/kelola_akun.h"
#include "ui/tanya_tutup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class IsiPerkiraan : public QWidget {
    Q_OBJECT
public:
    IsiPerkiraan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // New mode: "Simpan", the number editable after its prefix, the first class and "Grup".
    // Edit mode for an account of class `kelas` (the list's tab): "Update", the number fixed.
    // Either gives up an account typed and not saved only after the closing question's Yes;
    // false when it is kept.
    bool modeBaru();
    bool modeEdit(const ledger::AkunBagan& akun, int kelas);
    bool modeUbah() const { return edit_; }

    QRadioButton* Option1;  // the six classes
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLineEdit* Text1;       // the class prefix
    QLineEdit* txtnomor;
    QLineEdit* txtnama;
    QLineEdit* Text2;       // number in the consolidation target
    QRadioButton* Option7;  // "Grup"
    QRadioButton* Option8;  // "Sub Grup"
    QRadioButton* Option9;  // "Detail"
    QComboBox* Combo1;      // parent group of a sub-group
    QComboBox* Combo3;      // parent group of a detail account
    QComboBox* Combo2;      // parent sub-group of a detail account
    QGroupBox* Frame1;      // "Group No. Perkiraan"
    QGroupBox* Frame2;      // "Tingkatan No. Perkiraan"
    QPushButton* cmdsimpan;
    QPushButton* Command1;  // "Update"
    QPushButton* cmdkeluar;

signals:
    // An account was added or changed.
    void tersimpan();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    int kelas() const;
    ledger::Tingkat tingkat() const;
    void pilihKelas(int kelas);
    void pilihTingkat();
    void periksaNomor();
    ledger::IsianAkun isian() const;
    void simpan();
    void perbarui();

    QSqlDatabase db_;
    Sesi sesi_;
    bool edit_ = false;
    ledger::AkunBagan dimuat_;  // the account as loaded for edit: "Update" checks it again
    bool memeriksa_ = false;
    // What the boxes and options held when emptied, loaded or saved.
    ui::IsianTercatat tercatat_{this};
    QList<QRadioButton*> opsiKelas_;
    QList<QRadioButton*> opsiTingkat_;
    QLabel* labelCombo1_;
    QLabel* labelCombo3_;
    QLabel* labelCombo2_;
};

}  // namespace selvantar
