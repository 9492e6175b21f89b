/*
 * Sets owner-only permissions on a file.
 */
#include "core/berkas_pribadi.h"

namespace selvantar::berkas_pribadi {

bool hanyaPemilik(QFileDevice& berkas)
{
    // Replaces the whole set, so group and other bits are cleared.
    return berkas.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace selvantar::berkas_pribadi
