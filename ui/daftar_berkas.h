#pragma once
// The drive, folder and file lists of the database file windows (`Drive1`, `Dir1`, `File1`):
// changing the drive sets the folder list to its root, changing the folder (double-click or Enter
// on a folder) sets the file list to it. The folder list shows the current folder's path from
// its drive down, then its sub-folders. Listing is synchronous, so a test sees it at once.
#include <functional>
#include <optional>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/berkas_database.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QWidget;

namespace selvantar {

class DaftarBerkas : public QObject {
    Q_OBJECT
public:
    // `pola`: the file list's name patterns ("*.db").
    DaftarBerkas(QWidget* induk, const QStringList& pola);

    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;

    // The drives offered: the file system root, the user's home and mounted media.
    static QStringList drive();

    QString folder() const { return folder_; }
    // The drive list follows to the drive the folder lies on.
    void aturFolder(const QString& folder);
    void aturDrive(const QString& drive);

    // Full path of a file of the file list.
    QString pathFile(const QString& nama) const;

signals:
    void folderBerubah(const QString& folder);
    // A file of the list was clicked; its full path.
    void fileDiklik(const QString& path);

private:
    void isiFolder();
    void isiFile();

    QStringList pola_;
    QString folder_;
};

// Runs a copy with its progress on `bar`, shown meanwhile; the window takes no input until it
// ends (what was typed or clicked meanwhile is handled afterwards). The copy's errors pass through.
// A progress whose total is `berkas_database::memeriksa` turns the bar to "memeriksa".
void salinDenganKemajuan(QWidget* jendela, QProgressBar* bar,
                         const std::function<void(const berkas_database::Kemajuan&)>& salin);

// The file a database file window writes, the name typed in `nama` in the folder of `berkas`,
// checked as every such window checks it before writing. Nothing when the window must stop: the
// name is refused (said, and the name selected to be typed again), it names the database in use
// (`dipakai`), or that file exists and the user would not replace it.
std::optional<QString> tujuanBerkas(QWidget* jendela, const DaftarBerkas& berkas, QLineEdit* nama,
                                    const QString& dipakai);

// salinDenganKemajuan, and when the copy fails, `gagal` followed by its reason as a critical
// message. True when it was written.
bool salinAtauLapor(QWidget* jendela, QProgressBar* bar, const QString& gagal,
                    const std::function<void(const berkas_database::Kemajuan&)>& salin);

// As salinAtauLapor, but `salin` runs on a thread of its own, so it must use connections of its
// own (as every copy of `berkas_database` does), never one of the window's thread. Meanwhile
// every window repaints, timers run and the bar moves (through the check it shows "memeriksa"),
// but what the user presses, clicks or closes in any window of the program is dropped, not kept
// for later: the copy is not started twice, its window not closed, and nothing else writes while
// the copy reads. Returns once the copy has ended, its outcome said.
bool salinDiLatarAtauLapor(QWidget* jendela, QProgressBar* bar, const QString& gagal,
                           const std::function<void(const berkas_database::Kemajuan&)>& salin);

}  // namespace selvantar
