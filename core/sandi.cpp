/*
 * Makes and checks two kinds of password hash with libsodium, and shifts characters for the
 * cashier program's passwords. Both kinds of hash carry their salt inside the text, so a check
 * needs only the password and the stored string. The functions that use libsodium call
 * siapkanSodium first; the shifting needs no library.
 */
#include "core/sandi.h"

#include <sodium.h>

#include <QByteArray>
#include <QStringList>
#include <stdexcept>

namespace selvantar::sandi {
namespace {
void siapkanSodium()
{
    // Runs once, on the first call. The result is kept, so after a failed start every later call
    // throws too.
    static const bool siap = sodium_init() >= 0;
    if (!siap)
        throw std::runtime_error("libsodium tidak dapat dipakai");
}

// Moves every character's code by one: `ganjil` at positions 1, 3, 5..., the opposite at even ones.
std::optional<QString> geser(const QString& teks, int ganjil)
{
    QString hasil;
    hasil.reserve(teks.size());
    for (qsizetype i = 0; i < teks.size(); ++i) {
        const int kode = teks.at(i).unicode();
        // Index i counts from 0, so an even i is an odd position. MixChars passes -1 and turns
        // "AB" into "@C"; UnmixChars passes +1 and turns "@C" back into "AB".
        const int baru = kode + ((i % 2 == 0) ? ganjil : -ganjil);
        // The code is tested before the shift as well, because 256 moved down would give 255 and
        // pass as a single byte.
        if (kode > 255 || baru < 0 || baru > 255)
            return std::nullopt;
        hasil += QChar(baru);
    }
    return hasil;
}

QByteArray digest(const QByteArray& garam, const QByteArray& sandi)
{
    QByteArray hasil(crypto_generichash_BYTES, '\0');
    const QByteArray isi = garam + sandi;
    crypto_generichash(reinterpret_cast<unsigned char*>(hasil.data()), hasil.size(),
                       reinterpret_cast<const unsigned char*>(isi.constData()), isi.size(), nullptr, 0);
    return hasil;
}
}  // namespace

QString hashPengguna(const QString& sandi)
{
    siapkanSodium();
    const QByteArray teks = sandi.toUtf8();
    char hasil[crypto_pwhash_STRBYTES];
    // The call draws a fresh salt and writes it with the cost limits into the result, so hashing
    // one password twice gives different texts. It fails when the memory it needs cannot be had.
    if (crypto_pwhash_str(hasil, teks.constData(), teks.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("hash password gagal");
    return QString::fromLatin1(hasil);
}

bool cocokPengguna(const QString& sandi, const QString& hash)
{
    siapkanSodium();
    const QByteArray teks = sandi.toUtf8();
    const QByteArray h = hash.toLatin1();
    if (!h.startsWith("$argon2"))
        return false;
    return crypto_pwhash_str_verify(h.constData(), teks.constData(), teks.size()) == 0;
}

QString hashDatabase(const QString& sandi)
{
    siapkanSodium();
    QByteArray garam(16, '\0');
    randombytes_buf(garam.data(), garam.size());
    // The form is 32 hex digits of salt, "$", then 64 of digest; cocokDatabase splits it at that
    // "$".
    return QString::fromLatin1(garam.toHex() + '$' + digest(garam, sandi.toUtf8()).toHex());
}

bool cocokDatabase(const QString& sandi, const QString& hash)
{
    siapkanSodium();
    const QStringList bagian = hash.split(QLatin1Char('$'));
    if (bagian.size() != 2)
        return false;
    const QByteArray garam = QByteArray::fromHex(bagian[0].toLatin1());
    const QByteArray harap = QByteArray::fromHex(bagian[1].toLatin1());
    const QByteArray dapat = digest(garam, sandi.toUtf8());
    // The sizes must be compared first, since sodium_memcmp reads the same number of bytes from
    // both sides. Its running time does not depend on where they differ.
    return harap.size() == dapat.size() && sodium_memcmp(harap.constData(), dapat.constData(), dapat.size()) == 0;
}

std::optional<QString> MixChars(const QString& teks) { return geser(teks, -1); }

std::optional<QString> UnmixChars(const QString& teks) { return geser(teks, +1); }

}  // namespace selvantar::sandi
