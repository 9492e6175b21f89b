#include "cashbank/giro.h"

#include <QHash>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/hak.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::giro {
namespace {

// What each state is called in the giro list, to say why a change was refused.
QString namaStatus(const QString& kodeStatus)
{
    static const QHash<QString, QString> nama = {
        {QStringLiteral("mb"), QStringLiteral("BG Masuk - Belum Cair")},
        {QStringLiteral("ms"), QStringLiteral("BG Masuk - Sudah Cair")},
        {QStringLiteral("mp"), QStringLiteral("BG Masuk - sudah diteruskan sebagai pembayaran")},
        {QStringLiteral("kb"), QStringLiteral("BG Keluar - Belum Cair")},
        {QStringLiteral("ks"), QStringLiteral("BG Keluar - Sudah Cair")},
    };
    return nama.value(kodeStatus.toLower(), kodeStatus);
}

// Runs a change of one row that only applies while the row is in state `dari`. The condition is
// part of the UPDATE, so under the save lock the row is re-read and changed in one step; when
// nothing changed, says whether the row is gone or has moved on, and the caller's save rolls
// back.
void ubahDariStatus(Simpanan& s, const QString& nomor, Status dari, const QString& set, QVariantList nilai)
{
    nilai << nomor << kode(dari);
    const int berubah = sql::jumlahBerubah(
        s.db(), QStringLiteral("UPDATE bg SET %1 WHERE nomor = ? AND Status = ?").arg(set), nilai);
    if (berubah > 0)
        return;
    QSqlQuery q = sql::jalankan(s.db(), QStringLiteral("SELECT no_bg, Status FROM bg WHERE nomor = ?"), {nomor});
    // Refusals, not failures: a document's save paying with this giro shows them as they are.
    if (!sql::lanjut(q))
        throw dokumen::Ditolak(QStringLiteral("Data BG nomor %1 tidak ditemukan!").arg(nomor));
    throw dokumen::Ditolak(QStringLiteral("BG No : %1 sekarang berstatus \"%2\" (diubah oleh user lain?),\n"
                                   "tidak dapat diproses. Silahkan Refresh daftarnya.")
                        .arg(q.value(0).toString(), namaStatus(q.value(1).toString())));
}

QVariant teksTanggal(const QDate& d) { return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(); }

}  // namespace

QString kode(Status s)
{
    switch (s) {
    case Status::MasukBelumCair: return QStringLiteral("mb");
    case Status::MasukSudahCair: return QStringLiteral("ms");
    case Status::MasukDiteruskan: return QStringLiteral("mp");
    case Status::KeluarBelumCair: return QStringLiteral("kb");
    case Status::KeluarSudahCair: return QStringLiteral("ks");
    }
    return {};
}

QString prefix(Jenis j) { return j == Jenis::Masuk ? QStringLiteral("GM") : QStringLiteral("GK"); }

QString tipe(Jenis j) { return j == Jenis::Masuk ? QStringLiteral("i") : QStringLiteral("o"); }

bool nilaiDiterima(double jumlah) { return jumlah > 0 && !angka::nol(jumlah) && angka::dalamBatas(jumlah); }

QString pesanNilaiKosong() { return QStringLiteral("Nilai BG harus lebih besar dari 0 !"); }

QString catat(Simpanan& s, Jenis jenis, const GiroBaru& g)
{
    s.periksaHak({hak::isiGiro});
    panjang::periksa({{g.noBg, panjangNoRef}, {g.noRef, panjangNoRef}, {g.bank, panjangBank}});
    angka::periksaBatas({g.jumlah});
    if (!nilaiDiterima(g.jumlah))
        throw GalatData(pesanNilaiKosong());
    // With no number on screen the prefix alone gives this month's number.
    const QString nomor = s.ambilNomor(prefix(jenis) + g.nomorDiLayar.mid(2));
    const Status status = jenis == Jenis::Masuk ? Status::MasukBelumCair : Status::KeluarBelumCair;
    sql::jalankan(s.db(),
                  QStringLiteral("INSERT INTO bg (nomor, no_bg, Bank, nama_bank, kode_pelanggan, pelanggan, "
                                 "kode_pemasok, pemasok, tgl_terima, tgl_cair, jumlah, perkiraan, deskripsi, tipe, "
                                 "no_ref, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nomor, g.noBg, g.bank, g.namaBank, g.kodePelanggan, g.pelanggan, g.kodePemasok, g.pemasok,
                   teksTanggal(g.tglTerima), teksTanggal(g.tglCair), g.jumlah, g.perkiraan, g.deskripsi, g.tipe,
                   g.noRef, kode(status)});
    return nomor;
}

const QList<int>& hakTeruskan()
{
    static const QList<int> posisi{hak::isiGiro, hak::daftarGiro};
    return posisi;
}

QString pesanNilaiTeruskan(const QString& noBg, double nilaiDaftar, double nilai)
{
    return QStringLiteral("BG No : %1 bernilai %2 di daftar BG, tidak dapat diteruskan senilai %3.\n"
                          "Nilai BG yang diambil dari daftar tidak dapat diubah. Data tidak disimpan.")
        .arg(noBg.trimmed(), angka::standar(nilaiDaftar), angka::standar(nilai));
}

void teruskan(Simpanan& s, const QString& nomor, double nilai)
{
    // A giro passed on leaves the register's received giros and the asset account: a change of
    // the register like any other.
    for (int p : hakTeruskan())
        s.periksaHak({p});
    // The register moves the whole paper on, so the books must take exactly its value out of the
    // received giros' account; read under the lock, as another user may not change it meanwhile.
    QSqlQuery q = sql::jalankan(s.db(), QStringLiteral("SELECT no_bg, jumlah FROM bg WHERE nomor = ? AND Status = ?"),
                                {nomor, kode(Status::MasukBelumCair)});
    if (sql::lanjut(q) && angka::bulat2(q.value(1).toDouble()) != angka::bulat2(nilai))
        throw dokumen::Ditolak(pesanNilaiTeruskan(q.value(0).toString(), q.value(1).toDouble(), nilai));
    q.finish();
    ubahDariStatus(s, nomor, Status::MasukBelumCair, QStringLiteral("Status = ?"), {kode(Status::MasukDiteruskan)});
}

void setelBank(Simpanan& s, const QString& nomor, const bank::Databank& b)
{
    // Set from the giro register.
    s.periksaHak({hak::daftarGiro});
    ubahDariStatus(s, nomor, Status::KeluarBelumCair,
                   QStringLiteral("Bank = ?, nama_bank = ?, perkiraan = ?, deskripsi = ?"),
                   {b.kode, b.nama, b.perkiraan, b.deskripsi});
}

void cairkan(Simpanan& s, Jenis jenis, const QString& nomor, const QDate& tanggal)
{
    const bool masuk = jenis == Jenis::Masuk;
    ubahDariStatus(s, nomor, masuk ? Status::MasukBelumCair : Status::KeluarBelumCair,
                   QStringLiteral("Status = ?, tgl_dicairkan = ?"),
                   {kode(masuk ? Status::MasukSudahCair : Status::KeluarSudahCair), teksTanggal(tanggal)});
}

QStringList kolomDaftar(Status s)
{
    switch (s) {
    case Status::MasukBelumCair:
        return {"nomor", "no_bg", "bank", "pelanggan", "kode_pelanggan", "tgl_terima", "tgl_cair", "jumlah"};
    case Status::MasukSudahCair:
        return {"nomor", "no_bg", "bank", "pelanggan", "kode_pelanggan", "tgl_cair", "tgl_dicairkan", "jumlah"};
    case Status::MasukDiteruskan:
        return {"nomor", "no_bg", "bank", "pelanggan", "kode_pelanggan", "tgl_cair", "jumlah"};
    case Status::KeluarBelumCair:
        return {"nomor",    "no_bg",  "bank",      "nama_bank", "pemasok", "kode_pemasok", "tgl_terima",
                "tgl_cair", "jumlah", "perkiraan", "deskripsi"};
    case Status::KeluarSudahCair:
        return {"nomor", "no_bg", "bank", "nama_bank", "pemasok", "kode_pemasok", "tgl_cair", "tgl_dicairkan",
                "jumlah"};
    }
    return {};
}

namespace {

// A received giro's partner: the customer, or for a giro received from a supplier (a payable
// entered by hand) the supplier, so the list names who gave it and a search by name finds it.
const QString pemberiGiro = QStringLiteral("COALESCE(NULLIF(pelanggan, ''), pemasok)");
const QString kodePemberiGiro = QStringLiteral("COALESCE(NULLIF(kode_pelanggan, ''), kode_pemasok)");

}  // namespace

Daftar Daftar::baca(const QSqlDatabase& db, Status s, const QString& saring, const QVariantList& nilai)
{
    Daftar d;
    d.kolom_ = kolomDaftar(s);
    d.kolomJumlah_ = int(d.kolom_.indexOf(QStringLiteral("jumlah")));
    QStringList pilih = d.kolom_;
    for (QString& k : pilih) {
        if (k == QLatin1String("pelanggan"))
            k = pemberiGiro;
        else if (k == QLatin1String("kode_pelanggan"))
            k = kodePemberiGiro;
    }
    // Column names come from the fixed lists above; every value is bound.
    QVariantList semua{kode(s)};
    semua << nilai;
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM bg WHERE Status = ?%2 ORDER BY rowid").arg(pilih.join(QStringLiteral(", ")), saring),
        semua);
    const int n = int(d.kolom_.size());
    while (sql::lanjut(q)) {
        for (int k = 0; k < n; ++k)
            d.nilai_.append(q.value(k));
        d.total_ += q.value(d.kolomJumlah_).toDouble();
    }
    return d;
}

Daftar daftar(const QSqlDatabase& db, Status s) { return Daftar::baca(db, s, {}, {}); }

Daftar cari(const QSqlDatabase& db, Jenis jenis, CariMenurut menurut, const QString& teks)
{
    const bool masuk = jenis == Jenis::Masuk;
    const QString kolom = menurut == CariMenurut::NoBg ? QStringLiteral("no_bg")
                          : masuk                      ? pemberiGiro
                                                       : QStringLiteral("pemasok");
    return Daftar::baca(db, masuk ? Status::MasukBelumCair : Status::KeluarBelumCair,
                        QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(kolom), {sql::polaMengandung(teks)});
}

}  // namespace selvantar::giro
