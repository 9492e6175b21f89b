/*
 * Looks up built-in settings by "group/key" in two ini files, the one in the program's folder
 * before the compiled-in one. The public functions only choose the key, and bacaKunci does the
 * lookup anew on each call. setelFolderProgram has to run before the first lookup that should see
 * the local file.
 */
#include "core/rahasia.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "core/sandi.h"

namespace selvantar::rahasia {
namespace {
// Empty until setelFolderProgram is called; until then bacaKunci uses the defaults alone.
QString& folder()
{
    static QString f;
    return f;
}

// The value of "group/key": from "selvantar.ini" beside the program when it names it, else the default.
QString bacaKunci(const QString& nama)
{
    if (!folder().isEmpty()) {
        const QString pathLokal = QDir(folder()).filePath(QStringLiteral("selvantar.ini"));
        if (QFile::exists(pathLokal)) {
            QSettings lokal(pathLokal, QSettings::IniFormat);
            // Presence decides, not content: a key written with no value in the local file still
            // replaces the default.
            if (lokal.contains(nama))
                return lokal.value(nama).toString();
        }
    }
    QSettings bawaan(QStringLiteral(":/core/bawaan.ini"), QSettings::IniFormat);
    return bawaan.value(nama).toString();
}
}  // namespace

void setelFolderProgram(const QString& f) { folder() = f; }

QString nilai(const QString& kunci) { return bacaKunci(QStringLiteral("rahasia/") + kunci); }

QString alamatRemoteOnline() { return bacaKunci(QStringLiteral("program/remote_online")); }

QString alamatBukuOnline() { return bacaKunci(QStringLiteral("program/alamat_buku_online")); }

QString sandiDatabase() { return nilai(QStringLiteral("sandi_database")); }

QString kunciBukuOnline() { return nilai(QStringLiteral("kunci_buku_online")); }

bool cocokSandiPerawatan(const QString& sandi)
{
    // The setting must hold an Argon2 hash string: cocokPengguna refuses every password when the
    // value does not begin with "$argon2".
    return sandi::cocokPengguna(sandi, nilai(QStringLiteral("sandi_perawatan")));
}

}  // namespace selvantar::rahasia
