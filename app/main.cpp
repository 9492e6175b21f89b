// Start-up: the shared connection, then the login window.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include "app/daftar_semua.h"
#include "core/angka.h"
#include "core/berkas_database.h"
#include "core/database.h"
#include "core/log_program.h"
#include "core/lokasi.h"
#include "core/rahasia.h"
#include "shell/windows/buka_database.h"
#include "shell/windows/kabar_pemulihan.h"
#include "platform/report/pratinjau.h"
#include "reports/windows/cetak_ui.h"
#include "ui/aplikasi.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/tanya_tutup.h"

int main(int argc, char** argv)
{
    // An error a window lets escape is shown and logged there, never the end of the program.
    selvantar::ui::Aplikasi app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Selvantar"));
    // The log file the messages of a failure point to, in the user's own data folder.
    selvantar::logprogram::pasang(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    selvantar::rahasia::setelFolderProgram(QApplication::applicationDirPath());
    selvantar::angka::aturGaya(selvantar::angka::gayaTersimpan());
    selvantar::daftarSemuaJendela();

    if (!selvantar::buka_database())
        return 1;
    // A colleague's "Pakai Cadangan" while this program runs is told at once.
    selvantar::kabar_pemulihan::pasang(&app);
    // Scratch files of copies cut off in an earlier run: beside the company file (new company
    // files) and in the folder the backup window starts in.
    for (const QString& folder : {QFileInfo(selvantar::database::koneksi().databaseName()).absolutePath(),
                                  QDir::homePath()})
        selvantar::berkas_database::bersihkanSementara(folder);
    // A "Lokasi.txt" write cut off at its rename.
    selvantar::lokasi::bersihkanSisa(selvantar::lokasi::folderProgram());

    selvantar::ui::pasangEscMenutupDialog();
    selvantar::ui::pasangEnterMenekanTombol();
    selvantar::ui::pasangJagaDiLayar();
    selvantar::platform::laporan::pasangPenantiBaca();
    selvantar::reports_ui::pasangPengingatPerusahaan();
    QWidget* login = selvantar::ui::buatJendela(QStringLiteral("frmuser"), {});
    if (!login) {
        selvantar::ui::pesan(nullptr, QStringLiteral("Jendela Login belum tersedia."));
        return 1;
    }
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return app.exec();
}
