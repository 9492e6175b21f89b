#include "shell/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "shell/windows/Form1.h"
#include "shell/windows/MDIForm1.h"
#include "shell/windows/Optimasi.h"
#include "shell/windows/Optimasi2.h"
#include "shell/windows/RegionalSetting.h"
#include "shell/windows/Reminder.h"
#include "shell/windows/Retail.h"
#include "shell/windows/SETUP.h"
#include "shell/windows/SETUP1.h"
#include "shell/windows/SETUP2.h"
#include "shell/windows/UserList2.h"
#include "shell/windows/Userlist.h"
#include "shell/windows/database.h"
#include "shell/windows/databasebaru.h"
#include "shell/windows/frmtambah.h"
#include "shell/windows/frmtambah2.h"
#include "shell/windows/frmuser.h"
#include "shell/windows/ganti.h"
#include "shell/windows/multiuser.h"
#include "shell/windows/perusahaan.h"
#include "ui/registri.h"

namespace selvantar {
namespace {

// Windows opened without a main window (tests, tools) work on a session of their own.
Sesi& sesiDari(const ui::KonteksJendela& k)
{
    static Sesi cadangan;
    return k.sesi ? *k.sesi : cadangan;
}

// A window that takes the shared connection and the login state.
template <typename Jendela>
void registrasi(const char* nama)
{
    ui::daftarJendela(QString::fromLatin1(nama), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Jendela(database::koneksi(), sesiDari(k), k.induk);
    });
}

}  // namespace

void daftarJendelaCore()
{
    // The program's first window; a good login opens the main window from there.
    ui::daftarJendela(QStringLiteral("frmuser"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new frmuser(database::koneksi(), k.induk);
    });
    registrasi<multiuser>("multiuser");
    registrasi<frmtambah>("frmtambah");
    registrasi<frmtambah2>("frmtambah2");
    registrasi<Userlist>("Userlist");
    registrasi<UserList2>("UserList2");
    registrasi<ganti>("ganti");
    ui::daftarJendela(QStringLiteral("perusahaan"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new perusahaan(database::koneksi(), sesiDari(k), k.induk);
        // The main window's caption follows the saved company name, with its sample marker.
        if (auto* utama = qobject_cast<MDIForm1*>(k.induk))
            QObject::connect(w, &perusahaan::namaTersimpan, utama, &MDIForm1::tampilkanJudul);
        return w;
    });
    ui::daftarJendela(QStringLiteral("Retail"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Retail(database::koneksi(), sesiDari(k), qobject_cast<MDIForm1*>(k.induk), k.induk);
    });
    registrasi<Reminder>("Reminder");

    // The first-time setup wizard.
    ui::daftarJendela(QStringLiteral("SETUP"), [](const ui::KonteksJendela& k) -> QWidget* { return new SETUP(k.induk); });
    ui::daftarJendela(QStringLiteral("SETUP1"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new SETUP1(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("SETUP2"), [](const ui::KonteksJendela& k) -> QWidget* { return new SETUP2(k.induk); });
    // The number style, in place of the desktop's regional panel.
    ui::daftarJendela(QStringLiteral("RegionalSetting"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new RegionalSetting(k.induk);
    });

    // Database files: a new company database, another location, backup and the way into compression.
    ui::daftarJendela(QStringLiteral("Form1"), [](const ui::KonteksJendela& k) -> QWidget* { return new Form1(k.induk); });
    ui::daftarJendela(QStringLiteral("databasebaru"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new databasebaru(database::koneksi(), sesiDari(k), k.induk);
        // The main window's caption names the new company at once.
        if (auto* utama = qobject_cast<MDIForm1*>(k.induk))
            QObject::connect(w, &databasebaru::berkasBaruDipakai, utama, &MDIForm1::tampilkanJudul);
        return w;
    });
    ui::daftarJendela(QStringLiteral("database"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new JendelaDatabase(k.induk);
    });
    ui::daftarJendela(QStringLiteral("Optimasi"), [](const ui::KonteksJendela& k) -> QWidget* { return new Optimasi(k.induk); });
    ui::daftarJendela(QStringLiteral("Optimasi2"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Optimasi2(database::koneksi(), k.induk, k.sesi);
    });
}

}  // namespace selvantar
