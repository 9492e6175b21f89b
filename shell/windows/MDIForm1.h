#pragma once
// The main window: one "&Menu" that reaches every function, a toolbar of seven icons, and the
// launcher inside. It owns the login state and hands it to every window it opens; windows are
// opened by name through the registry, and a name with nothing registered stays disabled.
#include <array>
#include <functional>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QVariantMap>

#include "core/sesi.h"
#include "ui/jendela_utama.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace selvantar {
class Menu;

class MDIForm1 : public QMainWindow, public ui::JendelaUtama {
    Q_OBJECT
public:
    // Runs the window's load: the launcher, the company name as caption, expired orders.
    MDIForm1(const QSqlDatabase& db, const QString& namaUser, QWidget* induk = nullptr);
    ~MDIForm1() override;

    Sesi& sesi() { return sesi_; }
    const Sesi& sesi() const { return sesi_; }

    // Switches off what the session's rights string refuses and what needs the cashier add-on,
    // and sets the session's rights boxes. The login calls it once.
    void terapkanHak();

    // Cashier mode switched while the program runs (the settings window): "&Mutasi" (in the menu
    // and on the launcher), "Password &Kasir" and an open purchase list's transfer button follow
    // it, within the user's rights.
    void aturKasir(bool kasir);

    // Whether the window of that name can be opened here: it is registered and, for the transfer
    // to and from the display shelf the cashier program sells from, the cashier add-on is in use.
    // The menu's items and the launcher's areas follow this one rule (and the user's rights).
    bool jendelaTersedia(const QString& nama) const;

    // Opens the window registered under that name, or brings it forward when it is open;
    // `atur` runs on the window first (to show a button of it, say). Null when the name has no
    // window. Windows get the session and this window as parent through the registry.
    // `nilai` goes to the registry for a window opened on one record (an item's "kode"): such a
    // window is always a new one, beside any open window of that name; a "mode" alone is no
    // record. A window the user's rights refuse is not opened nor brought forward (null), and
    // the user is told (ui::bolehBuka).
    QWidget* bukaJendela(const QString& nama, const std::function<void(QWidget*)>& atur = {},
                         const QVariantMap& nilai = {}) override;

    // Hides the 28 highlight lines of the toolbar icons.
    void Sembunyi();

    // The caption names the company of the file in use: its name in the company data, or the
    // file's own name while it has none (a company just made), and " - DATA CONTOH" on the sample.
    void tampilkanJudul();

    // Closes every window but the launcher and the one holding `kecuali`, each window with
    // unsaved work asking first; false when one was kept open (its "Tidak"), the rest of them
    // then still open. A command that leaves the company file in use calls it first.
    bool tutupJendelaLain(const QWidget* kecuali);

    // A menu item or sub-menu by its control name (`m11`, `mjurnal`...).
    QAction* item(const QString& nama) const { return item_.value(nama); }

    QMdiArea* mdiArea;
    QWidget* Picture1;  // the toolbar
    QWidget* Picture2;  // the strip below
    QLineEdit* Text2;   // user name as typed
    std::array<QLabel*, 7> ikon{};               // ikon1..ikon7
    std::array<std::array<QFrame*, 4>, 7> grs{};  // grs1a..grs7d: top, left, bottom, right
    QPointer<Menu> launcher;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void buatMenu();
    void buatToolbar();
    void muat();
    // A window's frame in the area: at the size the window asked for (`diminta`, when valid),
    // and whole in sight, within the area.
    void letakkanDiArea(QMdiSubWindow* sub, const QSize& diminta);
    void jalankanItem(const QString& nama);
    void perbaruiKendali();
    void sorot(int k, bool ditekan);
    QWidget* jendelaTerbuka(const QString& nama) const;

    void stockOpname();
    void konfirmasiHarga();
    void daftarTransPembelian();
    void mulaiProgram(const QStringList& kandidat, const QString& pesanTidakAda);
    void infoVersi();
    // Closes every window, asking those with unsaved work; false when one stayed open.
    bool tutupSemuaJendela();
    bool launcherTutup();

    QSqlDatabase db_;
    Sesi sesi_;
    QHash<QString, QAction*> item_;
    QHash<QString, QString> target_;  // menu item → window name
    QSet<QString> matiHak_;           // controls the rights string switched off
    bool menutup_ = false;
};

}  // namespace selvantar
