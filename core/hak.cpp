#include "core/hak.h"

#include <utility>

#include "core/sesi.h"

namespace selvantar::hak {
namespace {

QList<Kendali> buatTabel()
{
    using enum Jenis;
    const std::pair<int, QList<std::pair<Jenis, const char*>>> baris[] = {
        {1, {{Menu, "mjurnal"}}},
        {2, {{Menu, "m11"}, {Ikon, "ikon1"}, {Area, "Label5"}}},
        {3, {{Menu, "m12"}}},
        {4, {{Menu, "m2"}}},
        {5, {{Menu, "m21"}, {Ikon, "ikon2"}, {Area, "Label6"}}},
        {6, {{Menu, "m22"}}},
        {7, {{Menu, "m25"}}},
        {8, {{Menu, "m4"}}},
        {9, {{Menu, "m41"}, {Ikon, "ikon3"}, {Area, "Label7"}}},
        {10, {{Menu, "m42"}}},
        {11, {{Menu, "m44"}}},
        {12, {{Kotak, "CEditHpp"}}},
        {13, {{Menu, "m5"}}},
        {14, {{Menu, "m51"}, {Ikon, "ikon6"}, {Area, "Label17"}}},
        {15, {{Menu, "m52"}}},
        {16, {{Menu, "m3"}}},
        {17, {{Menu, "m31"}, {Ikon, "ikon7"}, {Area, "Label21"}}},
        {18, {{Menu, "m32"}}},
        {19, {{Menu, "m6"}}},
        {20, {{Menu, "m61"}, {Ikon, "ikon4"}, {Area, "Label8"}}},
        {21, {{Menu, "m64"}}},
        {22, {{Menu, "m62"}, {Area, "Label13"}}},
        {23, {{Menu, "m63"}, {Area, "Label18"}}},
        {24, {{Menu, "m7"}}},
        {25, {{Menu, "m71"}, {Ikon, "ikon5"}, {Area, "Label9"}}},
        {26, {{Menu, "m72"}, {Menu, "MnP"}}},
        {27, {{Menu, "m8"}}},
        {28, {{Menu, "m82"}, {Menu, "mks"}, {Area, "Label20"}}},
        {29, {{Menu, "m83"}, {Kotak, "CDsaldo"}, {Area, "Label15"}}},
        {30, {{Menu, "m85"}}},
        {31, {{Menu, "m86"}}},
        {32, {{Menu, "mpass"}}},
        {33, {{Menu, "m101"}}},
        {34, {{Kotak, "CBbantu"}}},
        {35, {{Menu, "mfile"}}},
        {36, {{Menu, "m"}, {Menu, "m89"}}},
        {37, {{Menu, "m15"}, {Area, "Label10"}}},
        {38, {{Menu, "m73"}, {Area, "Label14"}}},
        {39, {{Menu, "m75"}, {Area, "Label19"}, {Kotak, "CEtalase"}}},
        // The plain "&Reset" item follows the reset right too: a user refused the reset must not
        // reach the same window through the other item.
        {40, {{Menu, "m87"}, {Menu, "mrst"}}},
        {41, {{Menu, "m99"}}},
        {42, {{Menu, "m991"}, {Area, "Label22"}}},
        {43, {{Menu, "mpr"}}},
        {44, {{Kotak, "CCommand1"}}},
        {45, {{Kotak, "CCommand2"}}},
        {46, {{Kotak, "CCommand3"}}},
        {47, {{Kotak, "CCommand4"}}},
        {48, {{Kotak, "CCommand5"}}},
        {49, {{Kotak, "CCommand6"}}},
        {50, {{Kotak, "CCommand7"}}},
        {51, {{Kotak, "CTrJual"}}},
        {52, {{Kotak, "COrJual"}}},
        {53, {{Kotak, "CRtJual"}}},
        {54, {{Kotak, "CTrBeli"}}},
        {55, {{Kotak, "COrBeli"}}},
        {56, {{Kotak, "CRtBeli"}}},
        {57, {{Pengingat, "Command3"}}},
        {58, {{Pengingat, "Command2"}}},
        {59, {{Kotak, "EditJual"}}},
    };
    QList<Kendali> hasil;
    for (const auto& [posisi, kendali] : baris)
        for (const auto& [jenis, nama] : kendali)
            hasil.append({posisi, jenis, QString::fromLatin1(nama)});
    return hasil;
}

// The session's box for each box name of the table.
bool Sesi::*kotakSesi(const QString& nama)
{
    static const std::pair<const char*, bool Sesi::*> kotak[] = {
        {"CEditHpp", &Sesi::CEditHpp},   {"CEtalase", &Sesi::CEtalase},   {"CDsaldo", &Sesi::CDsaldo},
        {"CBbantu", &Sesi::CBbantu},     {"CCommand1", &Sesi::CCommand1}, {"CCommand2", &Sesi::CCommand2},
        {"CCommand3", &Sesi::CCommand3}, {"CCommand4", &Sesi::CCommand4}, {"CCommand5", &Sesi::CCommand5},
        {"CCommand6", &Sesi::CCommand6}, {"CCommand7", &Sesi::CCommand7}, {"CTrJual", &Sesi::CTrJual},
        {"COrJual", &Sesi::COrJual},     {"CRtJual", &Sesi::CRtJual},     {"CTrBeli", &Sesi::CTrBeli},
        {"COrBeli", &Sesi::COrBeli},     {"CRtBeli", &Sesi::CRtBeli},     {"EditJual", &Sesi::EditJual},
    };
    for (const auto& [n, anggota] : kotak)
        if (nama == QLatin1String(n))
            return anggota;
    return nullptr;
}

}  // namespace

const QList<Kendali>& tabel()
{
    static const QList<Kendali> t = buatTabel();
    return t;
}

bool boleh(const QString& flag, int posisi)
{
    if (posisi < 1 || posisi > flag.size())
        return false;
    return flag.at(posisi - 1).digitValue() > 0;
}

bool tetapAktif(const QString& flag, const Kendali& kendali)
{
    if (kendali.jenis == Jenis::Pengingat)
        return kendali.posisi <= flag.size() && flag.at(kendali.posisi - 1) == QLatin1Char('1');
    return boleh(flag, kendali.posisi);
}

QSet<QString> dimatikan(const QString& flag, Jenis jenis)
{
    QSet<QString> hasil;
    for (const Kendali& k : tabel())
        if (k.jenis == jenis && !tetapAktif(flag, k))
            hasil.insert(k.nama);
    return hasil;
}

void terapkanKotak(Sesi& sesi)
{
    for (const Kendali& k : tabel())
        if (k.jenis == Jenis::Kotak)
            if (bool Sesi::*kotak = kotakSesi(k.nama))
                sesi.*kotak = tetapAktif(sesi.hak, k);
}

}  // namespace selvantar

namespace selvantar {

bool Sesi::boleh(int posisi) const { return selvantar::hak::boleh(this->hak, posisi); }

}  // namespace selvantar
