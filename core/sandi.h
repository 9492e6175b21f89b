#pragma once
// Password hashes. Accounting users' passwords are Argon2id hashes (libsodium) that nothing can
// turn back into text; the database password is kept as a salted BLAKE2b digest, which only
// tells a file of this company's program apart from another one.
#include <QString>

namespace selvantar::sandi {

QString hashPengguna(const QString& sandi);
bool cocokPengguna(const QString& sandi, const QString& hash);

QString hashDatabase(const QString& sandi);
bool cocokDatabase(const QString& sandi, const QString& hash);

}  // namespace selvantar::sandi
