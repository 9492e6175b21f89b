/*
 * Fits the shared entry form `IsiMitra` to suppliers. The constructor hands the base its supplier
 * settings and texts, and the two write methods pass what is on screen to the `pemasok` functions,
 * one for a new supplier and one for changes.
 */
#include "masterdata/windows/IsiPemasok.h"

namespace selvantar {

IsiPemasok* IsiPemasok::terbuka() { return terbukaDari<IsiPemasok>(); }

IsiPemasok* IsiPemasok::buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
{
    return bukaSatu<IsiPemasok>(db, sesi, induk);
}

// The settings are matched by position: kind of partner, account filter (payables), code length,
// caption of the last code, hints, and the message about outstanding debt. The fourteen hints run
// from code, name and date to e-mail and remarks; moving one would attach it to the wrong box.
IsiPemasok::IsiPemasok(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : IsiMitra(db, sesi,
               {mitra::Jenis::Pemasok,
                ledger::SaringAkun::Hutang,
                mitra::panjangKode(mitra::Jenis::Pemasok),
                QStringLiteral("Kode Terakhir"),
                {QStringLiteral(" Masukkan kode pemasok disini (harus diisi) "),
                 QStringLiteral(" Masukkan nama pemasok disini (nama perusahaan) "),
                 QStringLiteral(" Pilih tanggal registrasi dengan menekan tombol sebalah kanan "),
                 QStringLiteral(" Masukkan batas kredit disini (jika tidak ada isi dengan angka 0) "),
                 QStringLiteral(" Pilih nomer perkiraan hutang dengan menekan tombol sebelah kanan "),
                 QStringLiteral(" Masukkan nama Contact person dari pemasok tersebut disini (jika tidak ada isi "
                                "dengan minus \"-\" ) "),
                 QStringLiteral(" Masukkan alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan kota alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan propinsi alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan kode pos alamat pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan nomer telephone pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan nomer fax pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan email pemasok disini ( jika tidak ada isi dengan \"-\" ) "),
                 QStringLiteral(" Masukkan keterangan tentang pemasok tersebut disini (jika tidak ada isi "
                                "dengan karakter minus \"-\" ) ")},
                pemasok::pesanMasihBerhutang()},
               induk)
{
    setObjectName(QStringLiteral("IsiPemasok"));
    setWindowTitle(QStringLiteral("Isi Data Pemasok"));
    resize(560, 520);
    // Called from this body because virtual calls made while the base constructor runs do not yet
    // reach this class's overrides.
    selesaiDibangun();
}

void IsiPemasok::tulisBaru(Simpanan& s) { pemasok::tambah(s, dariLayar()); }

// Passes the record from `dimuat` beside the edited one, so `ubah` receives both.
void IsiPemasok::tulisUbah(Simpanan& s) { pemasok::ubah(s, dariLayar(), dimuat()); }

}  // namespace selvantar
