#pragma once
// "Data Salesman": enters new salesmen one after the other; the window stays open after a save.
#include <QSqlDatabase>
#include <QWidget>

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
    void disimpan();
    void ditutup();

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QSqlDatabase db_;
    QString userId_;
};

}  // namespace selvantar
