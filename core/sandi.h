#pragma once
// Password hashes. Accounting users' passwords are Argon2id hashes (libsodium) that nothing can
// turn back into text; the database password is kept as a salted BLAKE2b digest, which only
// tells a file of this company's program apart from another one.
#include <optional>
#include <QString>

namespace selvantar::sandi {

QString hashPengguna(const QString& sandi);
bool cocokPengguna(const QString& sandi, const QString& hash);

QString hashDatabase(const QString& sandi);
bool cocokDatabase(const QString& sandi, const QString& hash);

// The light scrambling of cashier users' passwords, which the companion cashier program reads:
// each character's single-byte code moves by one, down at odd positions and up at even ones
// (`UnmixChars` the other way). Empty when a character has no single-byte code or would leave
// the range 0..255; such a password cannot be stored or read for the cashier program.
std::optional<QString> MixChars(const QString& teks);
std::optional<QString> UnmixChars(const QString& teks);

}  // namespace selvantar::sandi
