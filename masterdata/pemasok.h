#pragma once
// The supplier record (`pemasok`) and its rules: a complete new supplier with an unused code,
// changes that may not deactivate a supplier who is still owed money, deletion only of a
// supplier no document uses, reactivation, and the lists and searches of active and inactive
// suppliers. Also what the supplier windows read of the payables (`hutang`, kept by receivables).
#include <optional>
#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace selvantar {
class Simpanan;
}

namespace selvantar::pemasok {

struct Pemasok {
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
    QString perkiraan;  // payable account (a detail HUTANG account)
    QString deskripsi;
    QString status = QStringLiteral("b");   // 'b' unused, 'p' used by a document
    QString status2 = QStringLiteral("a");  // 'a' active, 'ta' inactive

    bool aktif() const { return status2.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0; }
    bool dipakai() const { return status.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0; }
};

// Messages of the supplier windows (titles: "Pesan", none, "Pesan").
QString pesanTidakLengkap();
QString pesanMasihBerhutang();
QString pesanTidakBolehDihapus();

// Every field a new supplier needs is filled (blanks count as empty).
bool lengkap(const Pemasok& p);

// A supplier, active or not, has this code (letter case ignored).
bool kodeDipakai(const QSqlDatabase& db, const QString& kode);

// The supplier with this code (trimmed, letter case ignored), active or not.
std::optional<Pemasok> baca(const QSqlDatabase& db, const QString& kode);

enum class Cari {
    Semua,
    Kode,  // the code contains the text
    Nama,  // the name contains the text
};

// Active ('a') or inactive ('ta') suppliers in code order; with Kode or Nama only those whose
// code or name contains the trimmed text, letter case ignored, the text's own "%" and "_"
// taken literally.
QVector<Pemasok> daftar(const QSqlDatabase& db, bool aktif, Cari cara = Cari::Semua, const QString& teks = {});

// The code of the last supplier saved (setting 'pm'); "-" while there is none.
QString kodeTerakhir(const QSqlDatabase& db);

// A new supplier, 'b' and active, its code trimmed; the setting 'pm' takes its code and the
// setup step 'pemasok' is done. Throws GalatData (pesanTidakLengkap, or the used-code message).
void tambah(Simpanan& s, const Pemasok& p);

// Rewrites an existing supplier's fields and its active state; the code and `Status` stay.
// Throws GalatData(pesanMasihBerhutang) when it would become inactive with an open payable,
// Galat when no supplier has the code.
void ubah(Simpanan& s, const Pemasok& p);

// Deletes an unused supplier. Returns the code of the supplier that followed it in the table
// (the one before it when it was the last), if any. Throws GalatData(pesanTidakBolehDihapus)
// for a used supplier. A code no supplier has deletes nothing.
std::optional<QString> hapus(Simpanan& s, const QString& kode);

// Makes an inactive supplier active again.
void aktifkan(Simpanan& s, const QString& kode);

// All codes, active and inactive, in code order, each with whether it repeats the code before
// it (letter case and surrounding blanks ignored).
struct KodeUrut {
    QString kode;
    bool ganda = false;
};
QVector<KodeUrut> periksaKodeGanda(const QSqlDatabase& db);

// ---- Payables, as the supplier windows read them ----

struct HutangTerbuka {
    QDate tanggal;
    QString nomor;
    QString keterangan;
    QString noRef;
    double sisa = 0;
};

// Open payables ('b') of a supplier.
int jumlahHutangTerbuka(const QSqlDatabase& db, const QString& kode);

// The sum of `sisa` of the open payables per supplier code (as stored in `pemasok`); suppliers
// with none are left out.
QHash<QString, double> sisaHutangTerbuka(const QSqlDatabase& db);

// The supplier's open payables by date.
QVector<HutangTerbuka> hutangTerbuka(const QSqlDatabase& db, const QString& kode);

}  // namespace selvantar::pemasok
