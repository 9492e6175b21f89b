#pragma once
// "Reminder": today's due dates. One button for receivables customers should pay today, one for
// payables the business should pay today; each says so when nothing is due, then opens the
// matching due-date list of the receivables folder by name.
#include <QSqlDatabase>
#include <QWidget>

class QPushButton;

namespace selvantar {
struct Sesi;

class Reminder : public QWidget {
    Q_OBJECT
public:
    Reminder(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    QPushButton* Command2;  // "Piutang Yang Harus Ditagih "
    QPushButton* Command1;  // "Hutang Yang Harus Dibayar "

private:
    void periksa(bool piutang);

    QSqlDatabase db_;
};

}  // namespace selvantar
