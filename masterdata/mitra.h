#pragma once
// What customers (`pelanggan`) and suppliers (`pemasok`) have in common: the fields every partner
// row holds, a complete new partner with an unused code, changes that may not deactivate a
// partner with open documents, deletion only of a partner no document uses, reactivation, the
// lists and searches of active and inactive partners, repeated codes, and what the partner
// windows read of the open receivables or payables. pelanggan.h and pemasok.h build on it.
#include <optional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "core/panjang.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::mitra {

// Which partner table. Each names its table, its setting of the last code saved, its setup
// step, and the table of its open documents with the column naming the partner.
enum class Jenis {
    Pelanggan,  // `pelanggan`, setting 'pl', step 'pelanggan', receivables `piutang`
    Pemasok,    // `pemasok`, setting 'pm', step 'pemasok', payables `hutang`
};

struct Mitra {
    QString kode;
    QString nama;
    QString alamat = QStringLiteral("-");
    QString kota = QStringLiteral("-");
    QString propinsi = QStringLiteral("-");
    QString kodepos = QStringLiteral("-");
    QString kontak = QStringLiteral("-");
    QString telepon = QStringLiteral("-");
    QString fax = QStringLiteral("-");
    QString email = QStringLiteral("-");
    QString keterangan = QStringLiteral("-");
    QDate tglRegistrasi;
    double batasKredit = 0;
    QString perkiraan;  // receivable or payable account (a detail account)
    QString deskripsi;
    QString status = QStringLiteral("b");   // 'b' unused, 'p' used by a document
    QString status2 = QStringLiteral("a");  // 'a' active, 'ta' inactive

    bool aktif() const { return status2.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0; }
    bool dipakai() const { return status.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0; }
};

enum class Cari {
    Semua,
    Kode,  // the code contains the text
    Nama,  // the name contains the text
};

// The longest code of each kind: customers 25 characters, suppliers 12.
int panjangKode(Jenis jenis);

// The longest text of the other typed columns; the entry window's boxes take the same.
inline constexpr int panjangNama = panjang::nama;
inline constexpr int panjangAlamat = panjang::alamat;
inline constexpr int panjangKota = panjang::nama;      // also the province
inline constexpr int panjangKontak = panjang::nama;    // also the e-mail
inline constexpr int panjangTelepon = panjang::pendek; // also the fax and the post code
inline constexpr int panjangKeterangan = panjang::lain;

// Throws GalatData (panjang::pesanTerlaluPanjang) for a typed text longer than its column.
void periksaPanjang(Jenis jenis, const Mitra& m);

// Messages of the partner windows (title "Pesan").
QString pesanTidakLengkap();
QString pesanTidakBolehDihapus();

// Every field a new partner needs is filled (blanks count as empty).
bool lengkap(const Mitra& m);

// A partner, active or not, has this code (trimmed, letter case ignored).
bool kodeDipakai(const QSqlDatabase& db, Jenis jenis, const QString& kode);

// The code of the last partner saved; "-" while there is none.
QString kodeTerakhir(const QSqlDatabase& db, Jenis jenis);

// ---- Reading rows ----
// The common columns come first, in the order dariBaris reads them, then `kolomTambahan`
// (a table's own columns, chosen by code), from index kolomUmum on.
constexpr int kolomUmum = 17;

// The partner with this code (trimmed, letter case ignored), active or not; no row when none.
QSqlQuery pilihKode(const QSqlDatabase& db, Jenis jenis, const QString& kode, const QString& kolomTambahan = {});

// Active ('a') or inactive ('ta') partners in code order; with Kode or Nama only those whose
// code or name contains the trimmed text, letter case ignored, the text's own "%" and "_"
// taken literally.
QSqlQuery pilihDaftar(const QSqlDatabase& db, Jenis jenis, bool aktif, Cari cara, const QString& teks,
                      const QString& kolomTambahan = {});

Mitra dariBaris(const QSqlQuery& q);

// The common fields only, as pilihDaftar lists them.
QVector<Mitra> daftar(const QSqlDatabase& db, Jenis jenis, bool aktif, Cari cara = Cari::Semua,
                      const QString& teks = {});

// ---- Writing ----
// Each write below first asks the saving user's right of the menu the partner list sits in
// ("Penjualan" for customers, "Pembelian" for suppliers) under the lock: refused, dokumen::Ditolak
// and nothing written, whichever window (the list, or a document window's picker) it came from.

// A table's own columns with their values (names from the table's fixed list).
struct Tambahan {
    QStringList kolom;
    QVariantList nilai;
};

// A new partner, 'b' and active, its code trimmed; the last-code setting takes its code and the
// setup step is done. Throws GalatData (pesanTidakLengkap, or the used-code message).
void tambah(Simpanan& s, Jenis jenis, const Mitra& m, const Tambahan& tambahan = {});

// Rewrites the fields and active state of the partner an edit window loaded (`dimuat`, with its
// own columns as loaded in `tambahanDimuat`); the code and `Status` stay. Refused (dokumen::
// Ditolak naming the partner) when the partner is gone or one of the fields it writes is no
// longer as loaded: another user changed it since. Throws GalatData(pesanMasihTerbuka) when it
// would become inactive with an open document.
void ubah(Simpanan& s, Jenis jenis, const Mitra& m, const Mitra& dimuat, const QString& pesanMasihTerbuka,
          const Tambahan& tambahan = {}, const Tambahan& tambahanDimuat = {});

// Deletes an unused partner. Returns the code of the partner that followed it in the table
// (the one before it when it was the last), if any. Throws GalatData(pesanTidakBolehDihapus)
// for a used partner. A code no partner has deletes nothing.
std::optional<QString> hapus(Simpanan& s, Jenis jenis, const QString& kode);

// The partner's own account: its receivable (customer) or payable (supplier) account.
struct AkunMitra {
    QString perkiraan;
    QString deskripsi;
};

// What a document asks of the partner it names at its save: that it is stored, or (a new sale,
// purchase or order) that it is also still active: another user may have deactivated or deleted
// it since the window picked it.
enum class Syarat { Ada, Aktif };

// A document names the partner: its `Status` becomes 'p' (used, so never deleted) and its
// account is returned. Throws GalatData "Pelanggan (Pemasok) dengan kode : <kode> tidak
// ditemukan!" when no partner has the code; with Syarat::Aktif a missing or inactive partner is
// refused with dokumen::Ditolak naming it instead.
AkunMitra tandaiDipakai(Simpanan& s, Jenis jenis, const QString& kode, Syarat syarat = Syarat::Ada);

// The partner's account without marking it; the same refusal for an unknown code.
AkunMitra akun(const QSqlDatabase& db, Jenis jenis, const QString& kode);

// A partner's account is never the cash or a bank's account (ledger::sebutanKasAtauBank): its
// credit sales or purchases would move the cash while the open item is listed. GalatData naming
// the account, as "Perkiraan 01.111 Kas adalah perkiraan kas, tidak dapat dipakai sebagai
// perkiraan piutang pelanggan !". `tambah` and `ubah` check it under the lock.
void periksaAkun(const QSqlDatabase& db, Jenis jenis, const Mitra& m);

// The account the account picker of the entry window opens on when its box is empty: the one the
// partners of the kind use most, else the first of `calon` (the picker's list, in order), passing
// over the cash and bank accounts and the other accounts of the cash account's sub-group. Empty
// when none is left.
QString akunUsulan(const QSqlDatabase& db, Jenis jenis, const QStringList& calon);

// Makes an inactive partner active again.
void aktifkan(Simpanan& s, Jenis jenis, const QString& kode);

// All codes, active and inactive, in code order, each with whether it repeats the code before
// it (letter case and surrounding blanks ignored).
struct KodeUrut {
    QString kode;
    bool ganda = false;
};
QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db, Jenis jenis);

// ---- Open receivables or payables ('b') ----

int jumlahTerbuka(const QSqlDatabase& db, Jenis jenis, const QString& kode);

// The sum of `sisa` of the open documents per partner code (as stored in the partner table);
// partners with none are left out.
QHash<QString, double> sisaTerbuka(const QSqlDatabase& db, Jenis jenis);

}  // namespace selvantar::mitra
