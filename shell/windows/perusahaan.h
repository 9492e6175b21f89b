#pragma once
// "Data Perusahaan": the company row. Opened from the menu it edits the row and closes after a
// save; as the first step of the setup wizard ("Lanjutkan" shown, ui/langkah_setup.h)
// it stays open after the save until "Lanjutkan".
#include <QSqlDatabase>
#include <QWidget>

#include "ui/tanya_tutup.h"

class QLineEdit;
class QPushButton;

namespace selvantar {
struct Sesi;

class perusahaan : public QWidget {
    Q_OBJECT
public:
    perusahaan(const QSqlDatabase& db, Sesi& sesi, QWidget* induk = nullptr);

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;  // "Badan Hukum"
    QLineEdit* txtKetua;
    QLineEdit* txtNoKetua;
    QLineEdit* txtBendahara;
    QLineEdit* txtNoBendahara;
    QLineEdit* txtManajer;
    QLineEdit* txtNoManajer;
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"
    QPushButton* Command4;  // "Lanjutkan"

signals:
    // The company name was saved: the main window takes it as its caption.
    void namaTersimpan(const QString& nama);
    // The wizard's company step is done (its checklist shows "sudah").
    void langkahSetupSelesai();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void muat();
    void simpan();
    void lanjutkan();

    QSqlDatabase db_;
    Sesi& sesi_;
    bool langkahDilaporkan_ = false;
    // Closing with the data typed and not saved ("Keluar", the close box, Esc) asks first.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
