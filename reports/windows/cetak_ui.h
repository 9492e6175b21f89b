#pragma once
// Showing a report through the printing frame: its rows read, the layout filled and shown in its
// one preview (a re-run refills it). A failing query or layout is said (title "Pesan") and no
// preview opens.
#include <functional>
#include <QMap>
#include <QString>

#include "platform/report/data.h"
#include "reports/bingkai.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

namespace selvantar::reports_ui {

// From now on the first report shown while the company's data are not entered (on the shared
// connection) says so once, over its preview: each report then prints "Nama Perusahaan :" empty.
void pasangPengingatPerusahaan();

// `baris` reads the report's rows. True when the preview is shown.
bool tampilkanLaporan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                      const std::function<platform::laporan::DataLaporan()>& baris,
                      const QMap<QString, QString>& teks = {}, const QString& labelNama = QStringLiteral("Label2"));

// The period of a report window, in `bingkai`: "Dari" and "Sampai" (`label1`, `Label2`), each with
// a read-only text (`Text1`, `Text2`) that its narrow date picker (`DTPicker1`, `DTPicker2`)
// rewrites, on the rows at y1 and y2. The dates are the caller's to set.
struct KontrolPeriode {
    QLabel* label1;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QLineEdit* Text2;
    QDateEdit* DTPicker2;
};
KontrolPeriode buatPeriode(QWidget* bingkai, int y1, int y2);

// The same, into the window's members of those names.
template <typename Jendela>
void buatPeriode(Jendela& w, QWidget* bingkai, int y1, int y2)
{
    const KontrolPeriode k = buatPeriode(bingkai, y1, y2);
    w.label1 = k.label1;
    w.Text1 = k.Text1;
    w.DTPicker1 = k.DTPicker1;
    w.Label2 = k.Label2;
    w.Text2 = k.Text2;
    w.DTPicker2 = k.DTPicker2;
}

}  // namespace selvantar::reports_ui
