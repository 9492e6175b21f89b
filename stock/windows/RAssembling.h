#pragma once
// "Daftar Assembling Berulang": the recurring assembling templates. Clicking one shows its
// stored lines and total; "Ambil" hands it, repriced at today's average cost, to the assembling
// window that opened the list and closes; "Hapus " deletes it; Enter in "Keterangan" searches
// the descriptions.
#include <functional>
#include <QSqlDatabase>
#include <QWidget>

#include "stock/assembling.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class RAssembling : public QWidget {
    Q_OBJECT
public:
    using Penerima = std::function<void(const assembling::Ambilan&)>;

    // `userId`: the assembling window's user, whose rights "Hapus " asks.
    RAssembling(const QSqlDatabase& db, QString userId, Penerima penerima, QWidget* induk = nullptr);

    // Every template; with a search text, those whose description holds it.
    void isi(const std::optional<QString>& cari = std::nullopt);
    // The template of that list row becomes the chosen one: its lines and total are shown.
    void klik(int baris);
    void ambil();
    void hapus();

    QTableWidget* ListView1;  // "Header"
    QTableWidget* flexgrid;   // "Detail"
    QLineEdit* Text1;         // "Keterangan" of the search
    QLineEdit* Text2;         // hidden: the template last clicked
    QLineEdit* txttotal;
    QPushButton* cmdambil;
    QPushButton* cmdhapus;
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    QSqlDatabase db_;
    QString userId_;
    Penerima penerima_;
    QVector<assembling::Template> daftar_;
};

}  // namespace selvantar
