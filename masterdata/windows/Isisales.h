#pragma once
// "Data Salesman": enters new salesmen one after the other; the window stays open after a save,
// and asks before it closes on one typed and not saved.
#include <QSqlDatabase>
#include <QWidget>

#include "ui/tanya_tutup.h"

class QLineEdit;
class QPushButton;

namespace selvantar {

class Isisales : public QWidget {
    Q_OBJECT
public:
    Isisales(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    // "Simpan".
    void simpan();

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtalamat;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QPushButton* Command1;  // "Simpan"
    QPushButton* Command2;  // "Keluar"

signals:
    void disimpan(const QString& kode);  // the new salesman's
    void ditutup();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSqlDatabase db_;
    QString userId_;
    // What the boxes held when the window was opened or last saved.
    ui::IsianTercatat tercatat_{this};
};

}  // namespace selvantar
