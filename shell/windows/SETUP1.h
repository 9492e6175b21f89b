#pragma once
// "Setup Awal": the wizard's checklist. One line per step with its state ("belum", or "sudah" in
// blue) and an "Isi disini" button that opens the step's window as a wizard step
// (ui/langkah_setup.h). A state reads "sudah" once the step's data is saved, however
// it was entered: the checklist reads its rows again whenever the user comes back to it (a
// click on it, its window activated, the focus into it) and when a step window reports back.
#include <QHash>
#include <QLabel>
#include <QSqlDatabase>
#include <QWidget>

class QMouseEvent;
class QPushButton;

namespace selvantar {

// A step's state label.
class LabelLangkah : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
public slots:
    void sudah();
};

class SETUP1 : public QWidget {
    Q_OBJECT
public:
    explicit SETUP1(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The state label and the "Isi disini" button of a step (`ceksetup` name).
    LabelLangkah* label(const QString& langkah) const { return label_.value(langkah); }
    QPushButton* tombol(const QString& langkah) const { return tombol_.value(langkah); }

    QPushButton* Command7;  // "OK, Saya ingin memulai"

protected:
    bool event(QEvent* peristiwa) override;
    void mousePressEvent(QMouseEvent* peristiwa) override;

private slots:
    void muat();

private:

    QSqlDatabase db_;
    QHash<QString, LabelLangkah*> label_;
    QHash<QString, QPushButton*> tombol_;
};

}  // namespace selvantar
