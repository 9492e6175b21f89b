#include "masterdata/kartu_stok.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/perintah.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"

namespace selvantar::kartu {
namespace {

QVariant teksAtauNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// A log row whose every value the writer gives.
QString perintahTulisBaris()
{
    return QStringLiteral("INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, "
                          "keluar, harga, sisa, total, nomor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

QVariantList nilaiBaris(const Gerak& g, const QString& nama, const QString& satuan, const QVariant& sisa)
{
    return {g.kode, g.tanggal.isValid() ? QVariant(teksTanggal(g.tanggal)) : QVariant(), g.noRef, nama, g.namaP,
            satuan, g.waktu, g.masuk, g.keluar, g.harga, sisa, g.total ? QVariant(*g.total) : QVariant(0.0),
            teksAtauNull(g.nomor)};
}

qint64 tulisBaris(const QSqlDatabase& db, const Gerak& g, const QString& nama, double sisa)
{
    QSqlQuery q = sql::jalankan(db, perintahTulisBaris(), nilaiBaris(g, nama, g.satuan, sisa));
    return q.lastInsertId().toLongLong();
}

}  // namespace

QString kolomJumlah(Lokasi lokasi)
{
    return lokasi == Lokasi::Gudang ? QStringLiteral("jumlah_akhir") : QStringLiteral("jumlah_etalase");
}

QString teksTanggal(const QDate& tanggal) { return tanggal.toString(QStringLiteral("yyyy-MM-dd")); }

QString teksWaktu(const QTime& waktu) { return waktu.toString(QStringLiteral("HH:mm:ss")); }

// The statements of the log, taken on first use within one save (kept prepared on the
// connection between saves).
struct Pencatat::Siap {
    explicit Siap(const QSqlDatabase& db) : db(db) {}

    // The statement's text is only made the first time.
    template <typename Teks>
    sql::Perintah& siapkan(std::optional<sql::Perintah>& q, const Teks& teks)
    {
        if (!q)
            q.emplace(db, teks());
        return *q;
    }

    QSqlDatabase db;
    std::optional<sql::Perintah> ubah[16];  // by location and the columns moved (Pencatat::catatGerak)
    std::optional<sql::Perintah> tulis;
    std::optional<sql::Perintah> tulisLengkap;
    std::optional<sql::Perintah> bacaSisa;
};

Pencatat::Pencatat(Simpanan& s) : simpanan_(s) {}

Pencatat::~Pencatat() = default;

namespace {

// What a refusal of the file names for one item's movement: its document and the item.
QString subjekGerak(const Gerak& g)
{
    return g.noRef.isEmpty() ? QStringLiteral("Barang %1").arg(g.kode)
                             : QStringLiteral("%1, barang %2").arg(g.noRef, g.kode);
}

}  // namespace

Tercatat Pencatat::catatGerak(const Gerak& g)
{
    const SubjekSementara subjek(simpanan_, subjekGerak(g));
    if (!siap_)
        siap_ = std::make_unique<Siap>(simpanan_.db());
    const auto hilang = [&] {
        return GalatData(barang::pesanTidakAda(g.kode));
    };
    const double gerak = g.masuk - g.keluar;
    if (g.ubahGudang || g.tambahPenghitung || g.hapusSelisih) {
        const bool gudang = g.lokasi == Lokasi::Gudang;
        // Only the columns the movement moves are written: a column set to itself would still
        // be written, and the location's quantity wakes the file's rule on stock below 0.
        const int bentuk = (gudang ? 0 : 1) | (g.ubahGudang ? 2 : 0) | (g.tambahPenghitung ? 4 : 0) |
                           (g.hapusSelisih ? 8 : 0);
        sql::Perintah& ubah = siap_->siapkan(siap_->ubah[bentuk], [&] {
            // The columns come from the fixed location columns.
            QStringList kolom;
            if (g.ubahGudang)
                kolom << QStringLiteral("%1 = COALESCE(%1, 0) + ?").arg(kolomJumlah(g.lokasi));
            if (g.tambahPenghitung)
                kolom << QStringLiteral("masuk = COALESCE(masuk, 0) + ?, keluar = COALESCE(keluar, 0) + ?");
            if (g.hapusSelisih)
                kolom << QStringLiteral("%1 = 0, %2 = COALESCE(?, %2)")
                             .arg(gudang ? QStringLiteral("beda") : QStringLiteral("beda_e"),
                                  gudang ? QStringLiteral("manual") : QStringLiteral("manual_e"));
            return QStringLiteral("UPDATE barang SET %1 WHERE kode = ?").arg(kolom.join(QStringLiteral(", ")));
        });
        QVariantList nilai;
        if (g.ubahGudang)
            nilai << gerak;
        if (g.tambahPenghitung)
            nilai << g.masuk << g.keluar;
        if (g.hapusSelisih)
            nilai << (g.hitungan ? QVariant(*g.hitungan) : QVariant());
        nilai << g.kode;
        if (ubah.jalankan(nilai).numRowsAffected() == 0)
            throw hilang();
        // The item is there: a row whose name, unit and balance the writer gives (a cashier
        // line) needs nothing of it, and is written without reading it again.
        if (!g.nama.isEmpty() && !g.satuan.isEmpty() && g.sisa) {
            QSqlQuery& ditulis = siap_->siapkan(siap_->tulisLengkap, perintahTulisBaris)
                                     .jalankan(nilaiBaris(g, g.nama, g.satuan, *g.sisa));
            return {ditulis.lastInsertId().toLongLong(), *g.sisa};
        }
    }
    // The row takes the item's name and small unit unless the writer gives its own, and as
    // balance the stock on hand before the movement + masuk − keluar: the stock read now, after
    // the item moved, plus whatever of the movement it did not take.
    // No RETURNING here: on a large file, resetting such a statement inside the save freed and
    // took back a large block of memory on every line. The new row's id is the connection's last
    // one, and its balance is read back by that id only when the writer did not give it.
    sql::Perintah& tulis = siap_->siapkan(siap_->tulis, [] {
        return QStringLiteral(
            "INSERT INTO keluar_masuk2 (inv_code, tanggal, no_ref, nama, namaP, satuan, waktu, masuk, keluar, "
            "harga, sisa, total, nomor) "
            "SELECT ?, ?, ?, COALESCE(NULLIF(?, ''), nama, ''), ?, COALESCE(NULLIF(?, ''), nunit, ''), ?, ?, ?, "
            "?, COALESCE(?, COALESCE(jumlah_akhir, 0) + COALESCE(jumlah_etalase, 0) + ?), ?, ? "
            "FROM barang WHERE kode = ?");
    });
    QSqlQuery& ditulis = tulis.jalankan(
        {g.kode, g.tanggal.isValid() ? QVariant(teksTanggal(g.tanggal)) : QVariant(), g.noRef, g.nama, g.namaP,
         g.satuan, g.waktu, g.masuk, g.keluar, g.harga, g.sisa ? QVariant(*g.sisa) : QVariant(),
         g.ubahGudang ? 0.0 : gerak, g.total ? QVariant(*g.total) : QVariant(0.0), teksAtauNull(g.nomor), g.kode});
    if (ditulis.numRowsAffected() == 0)
        throw hilang();
    Tercatat hasil{ditulis.lastInsertId().toLongLong(), g.sisa.value_or(0.0)};
    if (!g.sisa) {
        QSqlQuery& sisa = siap_->siapkan(siap_->bacaSisa, [] { return QStringLiteral("SELECT sisa FROM keluar_masuk2 WHERE id = ?"); })
                              .jalankan({hasil.id});
        sql::lanjut(sisa);
        hasil.sisa = sisa.value(0).toDouble();
        sisa.finish();
    }
    return hasil;
}

Tercatat catatGerak(Simpanan& s, const Gerak& g) { return Pencatat(s).catatGerak(g); }

namespace {

// A purchase line (q small units worth `nilai` in) or its return (both negative): the movement of
// catatGerak, with the item's purchase figures moved by q and `nilai`, the average cost over the
// stock on hand as it stands after the movement, and for a purchase its last price and date.
// The item's cost and quantities are known before anything moves (`brg`): the stock after the
// movement and the logged balance follow from them by the same additions the statements of
// catatGerak make, so the row's quantities, figures and cost move in one update, the log row
// needs no read back, and `brg` is left as the row now stands.
Tercatat catatNilaiBeli(Simpanan& s, Gerak g, double q, double nilai, bool hargaTerakhir, barang::Barang& brg)
{
    const SubjekSementara subjek(s, subjekGerak(g));
    nilai = angka::bulat2(nilai);  // what the save books
    const double gerak = g.masuk - g.keluar;
    const double jumlah = g.ubahGudang ? gerak : 0.0;
    (g.lokasi == Lokasi::Gudang ? brg.jumlahAkhir : brg.jumlahEtalase) += jumlah;
    const double stok = brg.jumlahAkhir + brg.jumlahEtalase;
    const double hpp = barang::hppRataRata(brg.hpp, stok, q, nilai);
    // The stock value before (by the average rule, stok − q) and after, each to the cent as the
    // stock lists show it: what the books move beyond that change stays with the save to book.
    const double selisih = angka::bulat2(angka::bulat2(brg.hpp * (stok - q)) + nilai - angka::bulat2(hpp * stok));
    brg.hpp = hpp;

    const QString terakhir = hargaTerakhir ? QStringLiteral(", harga_beli = ?, tgl_beli = ?") : QString();
    // Counted once, among the purchases: `masuk` moves with `jumlah_beli` (down for a return or a
    // lowering adjustment) and `keluar` not at all, so the stock sheet's other receipts
    // (masuk − jumlah_beli) hold none of it and its issues none of a return.
    QVariantList nilaiKolom{jumlah, g.tambahPenghitung ? q : 0.0, 0.0, q, nilai, hpp};
    if (hargaTerakhir)
        nilaiKolom << g.harga << teksTanggal(g.tanggal);
    nilaiKolom << g.kode;
    sql::jalankan(s.db(),
                  QStringLiteral("UPDATE barang SET %1 = COALESCE(%1, 0) + ?, masuk = COALESCE(masuk, 0) + ?, "
                                 "keluar = COALESCE(keluar, 0) + ?, jumlah_beli = COALESCE(jumlah_beli, 0) + ?, "
                                 "total_beli = COALESCE(total_beli, 0) + ?, hpp = ?%2 WHERE kode = ?")
                      .arg(kolomJumlah(g.lokasi), terakhir),
                  nilaiKolom);

    // The row is moved; what is left is the log row with the balance catatGerak would read.
    g.sisa = stok + (g.ubahGudang ? 0.0 : gerak);
    g.ubahGudang = false;
    g.tambahPenghitung = false;
    Tercatat t = catatGerak(s, g);
    t.selisihNilai = angka::nol(selisih) ? 0.0 : selisih;
    return t;
}

// The item's cost and quantities as they stand (a NULL reads as 0, as COALESCE makes it).
barang::Barang bacaNilai(const QSqlDatabase& db, const QString& kode)
{
    sql::Perintah baca(db, QStringLiteral("SELECT hpp, jumlah_akhir, jumlah_etalase FROM barang WHERE kode = ? "
                                          "ORDER BY rowid LIMIT 1"));
    QSqlQuery& q = baca.jalankan({kode});
    if (!sql::lanjut(q))
        throw GalatData(barang::pesanTidakAda(kode));
    barang::Barang b;
    b.hpp = q.value(0).toDouble();
    b.jumlahAkhir = q.value(1).toDouble();
    b.jumlahEtalase = q.value(2).toDouble();
    return b;
}

}  // namespace

Tercatat catatPembelian(Simpanan& s, const Gerak& g, double nilai)
{
    barang::Barang brg = bacaNilai(s.db(), g.kode);
    return catatNilaiBeli(s, g, g.masuk, nilai, true, brg);
}

Tercatat catatPembelian(Simpanan& s, const Gerak& g, double nilai, barang::Barang& barang)
{
    return catatNilaiBeli(s, g, g.masuk, nilai, true, barang);
}

double catatHasilProduksi(Simpanan& s, const Gerak& g, double nilai)
{
    const barang::Barang b = barang::bacaWajib(s.db(), g.kode);
    catatGerak(s, g);
    const double hpp = barang::hppRataRata(b.hpp, b.stokDiTangan() + g.masuk, g.masuk, nilai);
    sql::jalankan(s.db(), QStringLiteral("UPDATE barang SET hpp = ? WHERE kode = ?"), {hpp, g.kode});
    return hpp;
}

Tercatat catatReturBeli(Simpanan& s, const Gerak& g, double nilai)
{
    barang::Barang brg = bacaNilai(s.db(), g.kode);
    return catatNilaiBeli(s, g, -g.keluar, -nilai, false, brg);
}

bool catatKartu(Simpanan& s, const EditJumlah& e)
{
    if (angka::sama(e.lama, e.baru))
        return false;
    Gerak g;
    g.kode = e.kode;
    g.tanggal = jam::hariIni();
    g.noRef = QStringLiteral("000000");
    g.namaP = (e.lokasi == Lokasi::Gudang ? QStringLiteral("Edit (Gd) by: ") : QStringLiteral("Edit (Et) by: ")) +
              e.namaUser;
    g.satuan = e.satuan;
    g.waktu = teksWaktu(e.waktu);
    if (e.baru > e.lama)
        g.masuk = e.baru - e.lama;
    else
        g.keluar = e.lama - e.baru;
    g.harga = angka::bulat2(e.hpp);  // the cost as the window shows it
    tulisBaris(s.db(), g, e.nama, e.stokSebelum + e.baru - e.lama);
    return true;
}

void SelisihNilai::tambah(const QString& kode, const Tercatat& t)
{
    if (!angka::nol(t.selisihNilai))
        selisih_.append({kode, t.selisihNilai});
}

void SelisihNilai::bukukan(Simpanan& s, const QString& nomor, const QDate& tanggal) const
{
    if (selisih_.isEmpty() || nomor.isEmpty())
        return;
    QList<ledger::BarisJurnal> baris;
    sql::Perintah akun(s.db(), QStringLiteral("SELECT perkiraan_barang, deskripsi_barang, perkiraan_hpp, deskripsi_hpp "
                                              "FROM barang WHERE kode = ? ORDER BY rowid LIMIT 1"));
    for (const auto& [kode, jumlah] : selisih_) {
        QSqlQuery& q = akun.jalankan({kode});
        if (!sql::lanjut(q))
            throw GalatData(barang::pesanTidakAda(kode));
        // An item with no cost account keeps the rest on its inventory account: a purchase is not
        // refused for an account that only the cost of a sale needs.
        if (q.value(2).toString().trimmed().isEmpty())
            continue;
        // Above the stock value the rest leaves the inventory for the cost of goods; below it,
        // the other way round.
        const double keluar = std::max(jumlah, 0.0);
        const double masuk = std::max(-jumlah, 0.0);
        baris << ledger::BarisJurnal{q.value(2).toString(), q.value(3).toString(), keluar, masuk}
              << ledger::BarisJurnal{q.value(0).toString(), q.value(1).toString(), masuk, keluar};
    }
    if (!baris.isEmpty())
        ledger::Pembukuan(s).tulisBaris(nomor, tanggal, baris);
}

}  // namespace selvantar::kartu
