#pragma once
#include <functional>
// The launcher inside the main window: a picture with eighteen areas that open the most used
// windows, and two notices of orders due today. Closing it ends the program.
#include <array>
#include <QSqlDatabase>
#include <QWidget>

class QLabel;
class QPushButton;

namespace selvantar {
class MDIForm1;

class Menu : public QWidget {
    Q_OBJECT
public:
    Menu(const QSqlDatabase& db, MDIForm1* utama);

    QWidget* Picture1;                 // the background picture
    std::array<QLabel*, 18> Label{};   // Label5..Label22
    std::array<QLabel*, 18> Image{};   // Image1..Image18, the highlight of each area
    QPushButton* Command3;             // "Hari ini ada barang datang..."
    QPushButton* Command2;             // "Hari ini ada barang harus dikirim..."

    // The area `Label<n>` (n = 5..22).
    QLabel* area(int n) const { return Label.at(n - 5); }
    // The window an area opens.
    static QString target(int n);

    // Shows the highlight of area n alone; 0 hides all.
    void sorot(int n);

    // Enables the areas whose window the main window can open (MDIForm1::jendelaTersedia);
    // hides the ones in `mati`.
    void aturArea(const QSet<QString>& mati);

    // Closing the launcher closes the program. `bolehTutup` says whether the launcher may close
    // now; when it answers no, the launcher stays (the program asks its windows first).
    void aturPenutup(std::function<bool()> bolehTutup) { bolehTutup_ = std::move(bolehTutup); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    std::function<bool()> bolehTutup_;

    void buka(int n);
    void pengingat(QPushButton* tombol, const QString& jendela, int posisi);

    QSqlDatabase db_;
    MDIForm1* utama_;
};

}  // namespace selvantar
