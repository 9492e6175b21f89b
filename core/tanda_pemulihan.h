#pragma once
// "Pakai Cadangan" under way on a company file: a mark beside the file ("<file>.sedang-dipulihkan")
// that the restore holds while it holds the file, so that a colleague's program whose save or read
// meets the busy file knows what it waits for: it waits for the restore (longer than for a save)
// and, should it give up, says that a restore is running instead of sending the user to look for a
// colleague's save.
//
// The mark is live only while its restorer holds a lock on it (an advisory lock of the system on
// the whole mark, the kind the database engine itself relies on for the file, so it is seen from
// every machine that shares the folder). The lock ends with the restorer's process however that
// ends (a kill, a crash, a power cut), so a mark left behind is known for stale whatever its text
// says and whichever process now has the id written in it.
#include <optional>
#include <QString>

namespace selvantar::tanda_pemulihan {

QString pathTanda(const QString& pathDatabase);

// How long a colleague waits for a restore at most before it gives up and says so, in ms: a
// restore holds the file only while it writes its pages, seconds even at five years of data.
inline constexpr int tungguMaksMs = 5 * 60 * 1000;

// Held by the restore from before it takes the file until it let it go; the mark goes with it.
class Tanda {
public:
    explicit Tanda(const QString& pathDatabase);
    ~Tanda();
    Tanda(const Tanda&) = delete;
    Tanda& operator=(const Tanda&) = delete;

private:
    int fd_ = -1;
    QString path_;
};

// What a colleague is told while a restore of the file runs; nothing when none runs.
std::optional<QString> berjalan(const QString& pathDatabase);

// Who runs the restore of the file, as a colleague is told ("program di komputer KASIR-2"); nothing
// when none runs.
std::optional<QString> pemulih(const QString& pathDatabase);

// A restore of the file runs in another program (another process here, or another machine): a
// save of this one can wait for it. One of this very program never ends while its saves wait.
bool olehProgramLain(const QString& pathDatabase);

// A mark left beside the file by a restore that was cut off (none runs now).
bool terputus(const QString& pathDatabase);

// Removes a mark left by a restore cut off; one of a restore running stays.
void rapikan(const QString& pathDatabase);

}  // namespace selvantar::tanda_pemulihan
