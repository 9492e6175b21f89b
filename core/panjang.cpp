/*
 * Compares each text's size with its limit, giving either a yes-or-no answer or a GalatData naming
 * the first limit exceeded.
 */
#include "core/panjang.h"

#include "core/galat.h"

namespace selvantar::panjang {

QString pesanTerlaluPanjang(int batas)
{
    return QStringLiteral("Data terlalu panjang !\nPaling banyak %1 karakter.").arg(batas);
}

bool muat(std::initializer_list<Isian> isian)
{
    // size() counts UTF-16 units; a text of exactly batas fits.
    for (const Isian& i : isian)
        if (i.teks.size() > i.batas)
            return false;
    return true;
}

void periksa(std::initializer_list<Isian> isian)
{
    for (const Isian& i : isian)
        if (i.teks.size() > i.batas)
            throw GalatData(pesanTerlaluPanjang(i.batas));
}

}  // namespace selvantar::panjang
