#include "core/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "core/windows/UserList2.h"
#include "core/windows/Userlist.h"
#include "core/windows/frmtambah.h"
#include "core/windows/frmtambah2.h"
#include "core/windows/frmuser.h"
#include "core/windows/ganti.h"
#include "core/windows/multiuser.h"
#include "ui/registri.h"

namespace selvantar {
namespace {

// A window that takes the shared connection and the login state.
template <typename Jendela>
void registrasi(const char* nama)
{
    ui::daftarJendela(QString::fromLatin1(nama), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Jendela(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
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
}

}  // namespace selvantar
