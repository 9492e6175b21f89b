#pragma once
// Controls created under the names the windows and their tests find them by.
#include <QString>

class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace selvantar::ui {

QPushButton* tombol(const QString& nama, const QString& teks, QWidget* induk);

// A label; `nama` only when something refers to it.
QLabel* label(const QString& teks, QWidget* induk, const QString& nama = {});

QLineEdit* kotak(const QString& nama, QWidget* induk, bool bacaSaja = false);

// A date box showing DD/MM/YYYY with a calendar to drop down.
QDateEdit* pemilihTanggal(const QString& nama, QWidget* induk);

// The date format of the date boxes and of the text boxes that copy them.
inline QString formatTanggal() { return QStringLiteral("dd/MM/yyyy"); }

// A date in that format; empty for no date.
QString teksTanggal(const QDate& tanggal);

// A read-only box showing the picker's date as text; each change of the picker rewrites it.
QLineEdit* kotakTanggal(const QString& nama, QDateEdit* pemilih, QWidget* induk);

}  // namespace selvantar::ui
