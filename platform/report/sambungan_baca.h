#pragma once
// The reading connections of reports read on a thread of their own: each opened read only, and the
// last one that ended well kept for the next read of the same file.
#include <mutex>
#include <optional>
#include <utility>

#include <QByteArray>

struct sqlite3;

namespace selvantar::platform::laporan {

// Which file a path names now (device and inode), none where that cannot be told.
using IdentitasBerkas = std::pair<quint64, quint64>;
std::optional<IdentitasBerkas> identitasBerkas(const QByteArray& berkas);

// A reading connection and the file it has open, as its path named it when it was opened.
struct SambunganBaca {
    sqlite3* h = nullptr;
    QByteArray berkas;
    std::optional<IdentitasBerkas> identitas;  // none: not known, never kept
};

// The reading connection of the last read that ended well, kept for the next read of the same
// file: a new connection reads the file's whole schema (hundreds of tables, indexes and triggers)
// before its first statement, which costs a short report more than its rows. It is kept only
// while its path still names the file it was opened on (a restore puts another file under the
// name, maybe while a read runs), and a read takes it for itself, so two reads at once never
// share it. Between reads it holds no lock: a colleague saves as beside no connection at all.
class SambunganTersimpan {
public:
    SambunganTersimpan() = default;
    ~SambunganTersimpan();
    SambunganTersimpan(const SambunganTersimpan&) = delete;
    SambunganTersimpan& operator=(const SambunganTersimpan&) = delete;

    // A connection to `berkas`: the kept one when its path still names its file, else a new one.
    SambunganBaca ambil(const QByteArray& berkas);

    // `s`, after a read that ended well, kept for the next read while its path names its file.
    void simpan(SambunganBaca s);

private:
    static bool masihBerkasnya(const SambunganBaca& s);

    std::mutex kunci_;
    SambunganBaca s_;
};

// The program's one kept connection.
SambunganTersimpan& sambunganTersimpan();

}  // namespace selvantar::platform::laporan
