#pragma once
// "Daftar Laporan": every report of the program in seven tabs, one per report group, titles read
// from `laporan`. "Tampilkan" (or a double click on a row) hands the chosen code to the
// dispatcher (reports/windows/pengirim.h), which opens the report's parameter window or prints
// it at once. A group the login does not grant has its grid disabled and greyed; a code whose
// window or print is not in the program yet shows greyed and does nothing.
#include <array>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "reports/bingkai.h"
#include "ui/jendela_utama.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace selvantar {

class Laporan : public QWidget {
    Q_OBJECT
public:
    // `induk` is the main window, which opens the reports' parameter windows.
    Laporan(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    const QSqlDatabase& db() const { return db_; }
    const Sesi& sesi() const { return sesi_; }
    ui::JendelaUtama* utama() const { return ui::jendelaUtama(utama_); }
    // The printing frame with the company row as it was when this window opened.
    const reports::BingkaiCetak& bingkai() const { return bingkai_; }

    // Selecting tab 0..6: fills its grid and chooses its first code.
    void pilihTab(int tab);
    // "Tampilkan": runs the chosen code.
    void Tampilkan();

    QString kode_laporan;

    QLabel* Label8;
    QTabWidget* SSTab1;
    std::array<QTableView*, 7> flexgrid{};  // flexgrid1..flexgrid7
    QPushButton* Command1;
    QPushButton* Command2;
    QProgressBar* P1;

private:
    class Model;
    void isiGrid(int tab);
    void pilihBaris(int tab, int baris);

    QSqlDatabase db_;
    Sesi sesi_;
    QPointer<QWidget> utama_;  // the main window, when `induk` is one
    reports::BingkaiCetak bingkai_;
    std::array<Model*, 7> model_{};
};

}  // namespace selvantar
