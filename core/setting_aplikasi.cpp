/*
 * Loads the settings window's options into one Setting and writes them back. Small tables pair
 * each stored key with a field of Setting, and both buka and simpan loop over them, so an option
 * added to a table is read and written alike. buka first creates missing rows and then reads;
 * simpan checks the right, then writes the captions, the switches, the zero-stock rule and the
 * values.
 */
#include "core/hak.h"
#include "core/setting_aplikasi.h"

#include "core/pengaturan.h"
#include "core/rahasia.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::setting_aplikasi {
namespace {

using pengaturan::Bentuk;

struct Bawaan {
    const char* kunci;
    Bentuk bentuk;
    QString isi;
};

// The rows this window creates when they are missing, with their defaults.
QList<Bawaan> barisMilik()
{
    // Built on each call, since the default of "c2" comes from the program's settings at that
    // moment. Switches such as "retail" or "cekharga" are not listed, so buka reads them without
    // creating them.
    return {
        {"ubahharga", Bentuk::Saklar, QStringLiteral("y")},
        {"gudang", Bentuk::Saklar, QStringLiteral("y")},
        {"notakecil", Bentuk::Saklar, QStringLiteral("n")},
        {"jatuhtempo", Bentuk::Saklar, QStringLiteral("y")},
        {"pascas", Bentuk::Saklar, QStringLiteral("n")},
        {"qvx", Bentuk::Saklar, QStringLiteral("n")},
        {"h1", Bentuk::Nilai, QStringLiteral("Cover")},
        {"h2", Bentuk::Nilai, QStringLiteral("Harga Jual 1")},
        {"h3", Bentuk::Nilai, QStringLiteral("Harga Jual 2")},
        {"k1", Bentuk::Nilai, QStringLiteral("Kode Pemasok")},
        {"k2", Bentuk::Nilai, QStringLiteral("Kode Letak Rak")},
        {"k3", Bentuk::Nilai, QStringLiteral("Expired ")},
        {"c1", Bentuk::Nilai, QStringLiteral("selvantar")},
        {"c2", Bentuk::Nilai, rahasia::kunciBukuOnline()},
    };
}

// The switches the window reads and writes, each with its field.
struct Saklar {
    const char* kunci;
    // A pointer to member: `s.*k.isi` reaches this switch's field in whichever Setting is at hand.
    bool Setting::*isi;
};
constexpr Saklar saklarSemua[] = {
    {"retail", &Setting::retail},       {"cekharga", &Setting::cekharga},   {"cetakharga", &Setting::cetakharga},
    {"ubahharga", &Setting::ubahharga}, {"gudang", &Setting::gudang},       {"notakecil", &Setting::notakecil},
    {"jatuhtempo", &Setting::jatuhtempo}, {"jobcosting", &Setting::jobcosting}, {"hidehpp", &Setting::hidehpp},
    {"pascas", &Setting::pascas},       {"persenjual", &Setting::persenjual}, {"qvx", &Setting::qvx},
};

// Value rows: the online ledger's name and key, and the captions saved only in cashier mode.
struct Nilai {
    const char* kunci;
    QString Setting::*isi;
};
constexpr Nilai nilaiOnline[] = {{"c1", &Setting::c1}, {"c2", &Setting::c2}};
// Kept apart from nilaiOnline because simpan writes these only when `retail` is on, while buka
// reads both lists.
constexpr Nilai nilaiKasir[] = {{"h1", &Setting::h1}, {"h2", &Setting::h2}, {"h3", &Setting::h3},
                                {"k1", &Setting::k1}, {"k2", &Setting::k2}, {"k3", &Setting::k3}};

}  // namespace

Setting buka(const QSqlDatabase& db)
{
    dalamTransaksi(db, [&] {
        for (const Bawaan& b : barisMilik())
            pengaturan::pastikan(db, b.bentuk, QString::fromLatin1(b.kunci), b.isi);
    });

    Setting s;
    if (const auto f = data_perusahaan::bacaFooter(db))
        s.footer = *f;
    for (const Saklar& k : saklarSemua)
        s.*k.isi = pengaturan::aktif(db, QString::fromLatin1(k.kunci));
    // Generic because the two lists have different lengths, and so different array types.
    const auto bacaNilai = [&](const auto& daftar) {
        for (const Nilai& n : daftar)
            s.*n.isi = pengaturan::baca(db, Bentuk::Nilai, QString::fromLatin1(n.kunci)).value_or(QString());
    };
    bacaNilai(nilaiOnline);
    bacaNilai(nilaiKasir);
    // A text, yet kept under Bentuk::Saklar; simpan must write it with the same form for this read
    // to find it.
    s.nilaipersenjual = pengaturan::baca(db, Bentuk::Saklar, QStringLiteral("nilaipersenjual")).value_or(QString());
    // The row states the permission, the check box the prohibition.
    const auto stok = sql::satuNilai(db, QStringLiteral("SELECT Status FROM jumlahakhir ORDER BY rowid LIMIT 1"));
    // A stored "y" gives false and "n" gives true. Without a row it is false, so selling at zero
    // stock is not forbidden.
    s.stokNolDilarang = stok && stok->toString() != QLatin1String("y");
    return s;
}

void simpan(Simpanan& simpanan, const Setting& s)
{
    simpanan.periksaHak({hak::dataBaru});
    const QSqlDatabase& db = simpanan.db();
    // Goes before the other writes because it can refuse: captions typed without a company row
    // throw here, before any option has been written.
    data_perusahaan::simpanFooter(simpanan, s.footer);
    for (const Saklar& k : saklarSemua)
        pengaturan::tulis(db, Bentuk::Saklar, QString::fromLatin1(k.kunci), pengaturan::yaTidak(s.*k.isi));
    const QString stok = pengaturan::yaTidak(!s.stokNolDilarang);
    // With no WHERE the rule goes into every row, so 0 changed rows means the table is empty and
    // the row must be added.
    if (sql::jumlahBerubah(db, QStringLiteral("UPDATE jumlahakhir SET Status = ?"), {stok}) == 0)
        sql::jalankan(db, QStringLiteral("INSERT INTO jumlahakhir (Status) VALUES (?)"), {stok});
    for (const Nilai& n : nilaiOnline)
        pengaturan::tulis(db, Bentuk::Nilai, QString::fromLatin1(n.kunci), s.*n.isi);
    pengaturan::tulis(db, Bentuk::Saklar, QStringLiteral("nilaipersenjual"), s.nilaipersenjual);
    // The value being saved decides, not the stored one. With it off, the captions already in the
    // file stay as they are.
    if (s.retail)
        for (const Nilai& n : nilaiKasir)
            pengaturan::tulis(db, Bentuk::Nilai, QString::fromLatin1(n.kunci), s.*n.isi);
}

}  // namespace selvantar::setting_aplikasi
