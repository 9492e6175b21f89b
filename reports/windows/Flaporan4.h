#pragma once
// "Laporan": the reports that count up to one day. It holds the day (a read-only date text fed by
// its date picker, today when it opens), a progress bar and one "OK" button per report, all hidden
// at one place; the report list's dispatcher shows the chosen report's button. The daily balance
// sheet is built in; the receivable and payable ageing buttons wait for their handlers and stay
// disabled until then (`daftarLaporan`).
#include <functional>
#include <QList>
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace selvantar {

class Flaporan4 : public QWidget {
    Q_OBJECT
public:
    using Pencetak = std::function<void(Flaporan4& jendela)>;
    // The handler of a report button; windows made afterwards have that button enabled.
    static void daftarLaporan(const QString& tombol, Pencetak cetak);

    explicit Flaporan4(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The daily balance sheet up to the chosen day.
    void cmd_NeracaHarian_Click();

    // What a report handler reads: the day, the frame, the connection.
    QDate tanggal() const;
    const reports::BingkaiCetak& bingkai() const { return bingkai_; }
    const QSqlDatabase& db() const { return db_; }

    QGroupBox* Frame1;
    QLabel* label1;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QProgressBar* P1;
    QPushButton* cmd_NeracaHarian;
    QPushButton* upiutang1;
    QPushButton* upiutang2;
    QPushButton* upiutang3;
    QPushButton* uhutang1;
    QPushButton* uhutang2;
    QPushButton* uhutang3;
    QPushButton* Command2;

private:
    QSqlDatabase db_;
    reports::BingkaiCetak bingkai_;
    QList<QPushButton*> tombolLaporan_;
};

}  // namespace selvantar
