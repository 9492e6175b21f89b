#pragma once
// "Pilih Jenis Usaha Anda": the business types of the database in use, for a new company
// database. "Pilih" (or a double-click) hands the code and name to the opener and closes; without
// a click on the list it hands the design values "0000" "DAGANG-UMUM".
#include <functional>
#include <QSqlDatabase>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace selvantar {

class jenisusaha : public QWidget {
    Q_OBJECT
public:
    using Penerima = std::function<void(const QString& kode, const QString& jenis)>;

    jenisusaha(const QSqlDatabase& db, Penerima penerima, QWidget* induk = nullptr);

    QTreeWidget* ListView1;
    QLineEdit* Text1;  // business-type name
    QLineEdit* Text2;  // business-type code
    QPushButton* Command1;  // "Pilih"
    QPushButton* Command2;  // "Keluar"

private:
    void isi();
    void klik(QTreeWidgetItem* item);
    void pilih();

    QSqlDatabase db_;
    Penerima penerima_;
};

}  // namespace selvantar
