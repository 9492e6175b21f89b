#pragma once
// "Reminder": today's due dates. One button for receivables customers should pay today, one for
// payables the business should pay today; each says so when nothing is due, then opens the
// matching due-date list of the receivables folder by name.
#include <functional>
#include <QSqlDatabase>
#include <QWidget>

class QPushButton;

namespace selvantar {
struct Sesi;

class Reminder : public QWidget {
    Q_OBJECT
public:
    // How the window opens a window of a later folder by name (the main window's way). Without
    // it the window comes from the registry as a window of its own.
    using PembukaJendela = std::function<QWidget*(const QString& nama)>;

    Reminder(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela = {}, QWidget* induk = nullptr);

    QPushButton* Command2;  // "Piutang Yang Harus Ditagih "
    QPushButton* Command1;  // "Hutang Yang Harus Dibayar "

private:
    void periksa(bool piutang);

    QSqlDatabase db_;
    PembukaJendela bukaJendela_;
};

}  // namespace selvantar
