#pragma once
// The program's built-in passwords, keys and addresses: read in this one place, from
// "selvantar.ini" beside the program when it names them, else from the compiled-in defaults.
#include <QString>

namespace selvantar::rahasia {

// The value of a key of the [rahasia] group; empty when neither file names it.
QString nilai(const QString& kunci);

QString sandiDatabase();

// The default access key of the online ledger service, given to a company database that has none.
QString kunciBukuOnline();

// True when `sandi` is the maintenance password that guards deleting all journals: exact and
// case-sensitive, checked against the hash the setting holds (never the text itself).
bool cocokSandiPerawatan(const QString& sandi);

// The address of the remote-support web page ("Remote Online"); [program] group, not a secret.
QString alamatRemoteOnline();

// The address of the online ledger service ("http://host" or https); [program] group; empty
// when not set up.
QString alamatBukuOnline();

// Folder whose "selvantar.ini" overrides the defaults; the program sets it at start.
void setelFolderProgram(const QString& folder);

}  // namespace selvantar::rahasia
