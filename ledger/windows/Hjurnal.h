#pragma once
// "Jurnal": the journal register. Lists the journals of a month by source kind, shows the
// lines of the chosen one with its totals, searches journals by number or description, and is
// the one way to edit a stored journal or delete its lines; both hand the journal to the
// journal window `Isijurnal`.
#include <array>
#include <functional>
#include <QPointer>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/jurnal.h"
#include "ui/registri.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace selvantar {

class Isijurnal;

class Hjurnal : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // How the register opens the journal window and the windows of later folders by name (the
    // main window's way, `atur` running on the window first, `nilai` handed to the registry).
    // Without it the journal window opens on its own and other windows come from the registry,
    // each as a window of its own. Either way the user's right to the window is asked first.
    using PembukaJendela = std::function<QWidget*(const QString& nama, const std::function<void(QWidget*)>& atur,
                                                  const QVariantMap& nilai)>;

    Hjurnal(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela = {}, QWidget* induk = nullptr);

    // Refills one list for the month in the two boxes: 0 "Semua", 1..7 the tabs after it
    // (`isi_data`, `isi_data1` .. `isi_data7`).
    void isi_data(int tab = 0);

    // Shows the lines of row `baris` of a tab's list; on "Semua" also sets what the journal
    // allows. A row that is not there is passed over.
    void pilihJurnal(int tab, int baris);

    // "Semua" filled with the journals whose number or description contains the text.
    void cari(const QString& teks);

    // The list in view re-read for its month and tab; the journal chosen stays chosen.
    void segarkanDaftar() override;

    // The journal window this register last opened (new, edit or re-entry), while it is open.
    Isijurnal* jendelaJurnal() const { return jurnal_; }

    QComboBox* Combo2;  // month
    QComboBox* Combo3;  // year
    QTabWidget* SSTab1;
    std::array<QTableView*, 8> ListView{};  // ListView1 .. ListView8
    QTableWidget* flexgrid;
    QLineEdit* txtdebet;
    QLineEdit* txtkredit;
    QLabel* Label3;         // difference of an unbalanced journal
    QLineEdit* Text1;       // search
    QPushButton* Command1;  // "Isi Jurnal"
    QPushButton* cmdedit;   // "Edit Jurnal"
    QPushButton* Command2;  // "Hapus Jurnal"
    QPushButton* Command3;  // "Hapus Semua Jurnal"
    QPushButton* Command4;  // "Import QVX"
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    class Model;
    Model* model(int tab) const;
    void isiSemua();  // after a change of period
    void gantiTab(int tab);
    void kosongkanDetail();
    void edit();
    void hapus();
    QWidget* buka(const QString& nama, const std::function<void(QWidget*)>& atur = {}, const QVariantMap& nilai = {});
    void bukaJurnal(const QString& mode, const std::function<void(Isijurnal&)>& mulai);

    QSqlDatabase db_;
    Sesi sesi_;
    PembukaJendela bukaJendela_;
    QString pilihan_;  // number of the journal chosen in "Semua"
    QList<ledger::BarisJurnal> barisPilihan_;  // its lines as shown: the delete checks them again
    QPointer<Isijurnal> jurnal_;
};

}  // namespace selvantar
