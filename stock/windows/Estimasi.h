#pragma once
// "Estimasi Bahan": a job's material estimate typed in the stock line grid (no stock check; a
// line is priced at average cost once its quantity is confirmed). "Simpan" adds the lines under
// the job's code; "Update", shown when the job already had lines, replaces them. Both announce
// the total (tersimpan) for the job window's material estimate.
#include <QSqlDatabase>
#include <QWidget>

#include "stock/estimasi.h"
#include "core/sesi.h"

class QLineEdit;
class QPushButton;

namespace selvantar {

class GridStok;

class Estimasi : public QWidget {
    Q_OBJECT
public:
    Estimasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The job's code; its stored lines, when there are any, are loaded for "Update" with the
    // editors put away until a line is clicked.
    void muat(const QString& kodeJob);
    void simpan();
    void update();
    // "Reset Daftar": an empty list, "Simpan" enabled again.
    void reset();

    QVector<estimasi::Baris> baris() const;

    QLineEdit* txtnomor;
    GridStok* grid;
    QLineEdit* txttotal;
    QPushButton* cmdsimpan;
    QPushButton* cmd_update;
    QPushButton* Command1;  // "Reset Daftar"
    QPushButton* cmdkeluar;

signals:
    // A save stored the lines: the total of the job's stored lines, "Standard" text.
    void tersimpan(const QString& total);

private:
    // "Simpan" and "Update": the job's lines become the list shown.
    bool tulis();

    QSqlDatabase db_;
    Sesi sesi_;  // who is logged in: the saves' user and the item picker's columns
    QVector<estimasi::Baris> dibaca_;  // the job's stored lines as this window last read or saved them
};

}  // namespace selvantar
