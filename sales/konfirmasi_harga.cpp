/*
 * Carries a request to sell below cost to the supervisor and the answer back, through rows of
 * `cekhpp`. A caller keeps the request that ajukan returned and hands it to the later steps, which
 * look the row up again and compare it before they trust its status or change it. Each change runs
 * in one transaction with its check, so the row cannot be swapped between the two. A price that is
 * allowed also leaves a record of the loss in `jualrugi`.
 */
#include "sales/konfirmasi_harga.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "sales/baris_jual.h"

namespace selvantar::konfirmasi_harga {

namespace {

// dariBaris reads these columns by position, so one added or moved here must be added or moved
// there too.
const QString kKolom = QStringLiteral(
    "rowid, kode, nama, satuan, hpp, harga_jual, kode_pelanggan, pelanggan, jumlah, jumlah_gudang, beli, "
    "satuan_gudang, user_id, Status");

Permintaan dariBaris(const QSqlQuery& q)
{
    Permintaan p;
    p.id = q.value(0).toLongLong();
    p.kode = q.value(1).toString();
    p.nama = q.value(2).toString();
    p.satuan = q.value(3).toString();
    p.hpp = q.value(4).toDouble();
    p.hargaJual = q.value(5).toDouble();
    p.kodePelanggan = q.value(6).toString();
    p.pelanggan = q.value(7).toString();
    p.jumlah = q.value(8).toDouble();
    p.jumlahGudang = q.value(9).toDouble();
    p.beli = q.value(10).toDouble();
    p.satuanGudang = q.value(11).toString();
    p.userId = q.value(12).toString();
    p.status = q.value(13).toString();
    return p;
}

// `syarat` becomes part of the SQL text, so callers pass a fixed clause and bind their values
// through `nilai`.
std::optional<Permintaan> bacaSatu(const QSqlDatabase& db, const QString& syarat, const QVariantList& nilai)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT %1 FROM cekhpp %2 LIMIT 1").arg(kKolom, syarat), nilai);
    if (!sql::lanjut(q))
        return std::nullopt;
    return dariBaris(q);
}

bool samaTeks(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Request `p` as its row holds it now; none when the row is gone or holds another request.
std::optional<Permintaan> bacaKini(const QSqlDatabase& db, const Permintaan& p)
{
    const std::optional<Permintaan> kini = bacaSatu(db, QStringLiteral("WHERE rowid = ?"), {p.id});
    // The seller, item, unit, customer, price and quantity together identify the request. The
    // prices and quantities are compared with angka::sama because they are doubles.
    if (!kini || !samaTeks(kini->userId, p.userId) || !samaTeks(kini->kode, p.kode) ||
        !samaTeks(kini->satuan, p.satuan) || !samaTeks(kini->kodePelanggan, p.kodePelanggan) ||
        !angka::sama(kini->hargaJual, p.hargaJual) || !angka::sama(kini->jumlah, p.jumlah))
        return std::nullopt;
    return kini;
}

}  // namespace

QString pesanTanpaHak() { return QStringLiteral("Anda tidak berhak mengkonfirmasi harga jual !"); }
QString pesanHilang() { return QStringLiteral("Permintaan konfirmasi harga ini sudah tidak ada !"); }

Permintaan permintaanDari(const barang::Barang& b, const QString& satuan, double harga, double jumlah,
                          const QString& kodePelanggan, const QString& pelanggan, const QString& userId)
{
    Permintaan p;
    p.kode = b.kode;
    p.nama = b.nama;
    p.satuan = satuan;
    // A unit for which no cost is known files the request with a cost of 0.
    p.hpp = baris_jual::hargaSatuan(b, baris_jual::DasarHarga::Hpp, satuan).value_or(0);
    p.hargaJual = harga;
    p.kodePelanggan = kodePelanggan;
    p.pelanggan = pelanggan;
    p.jumlah = jumlah;
    p.jumlahGudang = b.jumlahAkhir;
    p.beli = b.hargaBeli;
    p.satuanGudang = b.nunit;
    p.userId = userId;
    p.status = QStringLiteral("k");
    return p;
}

std::optional<Permintaan> ajukan(const QSqlDatabase& db, const Permintaan& p)
{
    std::optional<Permintaan> hasil;
    dalamTransaksi(db, [&] {
        // The check and the insert are one statement inside an immediate transaction: a second
        // seller filing at the same moment waits and then finds the first request.
        QSqlQuery q = sql::jalankan(
            db,
            QStringLiteral("INSERT INTO cekhpp (kode, nama, satuan, hpp, harga_jual, kode_pelanggan, pelanggan, jumlah, "
                           "jumlah_gudang, beli, satuan_gudang, user_id, Status) "
                           "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'k' WHERE NOT EXISTS (SELECT 1 FROM cekhpp)"),
            {p.kode, p.nama, p.satuan, p.hpp, p.hargaJual, p.kodePelanggan, p.pelanggan, p.jumlah, p.jumlahGudang,
             p.beli, p.satuanGudang, p.userId});
        // Nothing is inserted while the table holds a row of whatever status. An answered request
        // therefore blocks the next one until tarik or hapusSemua removes it.
        if (q.numRowsAffected() == 1) {
            hasil = p;
            hasil->id = q.lastInsertId().toLongLong();
            hasil->status = QStringLiteral("k");
        }
    });
    return hasil;
}

Jawaban jawaban(const QSqlDatabase& db, const Permintaan& p)
{
    const std::optional<Permintaan> kini = bacaKini(db, p);
    if (!kini)
        return Jawaban::Hilang;
    const QString s = kini->status.trimmed().toLower();
    if (s == QLatin1String("y"))
        return Jawaban::Boleh;
    if (s == QLatin1String("n"))
        return Jawaban::Ditolak;
    // A status other than "y" or "n" counts as still waiting.
    return Jawaban::Menunggu;
}

void tarik(const QSqlDatabase& db, const Permintaan& p)
{
    dalamTransaksi(db, [&] {
        // A request already gone or replaced is no error: nothing is deleted and the caller goes
        // on.
        if (bacaKini(db, p))
            sql::jalankan(db, QStringLiteral("DELETE FROM cekhpp WHERE rowid = ?"), {p.id});
    });
}

void hapusSemua(const QSqlDatabase& db, const QString& userId)
{
    dalamTransaksi(db, [&] {
        // Asked inside the transaction, so a refusal is thrown before the delete runs.
        periksaHak(db, userId, {hak::transaksiJual, hak::fakturJual});
        sql::jalankan(db, QStringLiteral("DELETE FROM cekhpp"));
    });
}

std::optional<Permintaan> menunggu(const QSqlDatabase& db)
{
    return bacaSatu(db, QStringLiteral("WHERE Status = 'k' ORDER BY rowid"), {});
}

void putuskan(const QSqlDatabase& db, const Sesi& sesi, const Permintaan& dilihat, bool boleh, const QDate& tanggal)
{
    if (!sesi.boleh(hakKonfirmasi))
        throw GalatData(pesanTanpaHak());
    dalamTransaksi(db, [&] {
        periksaHak(db, sesi.userId, {hakKonfirmasi});
        const std::optional<Permintaan> p = bacaKini(db, dilihat);
        if (!p || p->status.trimmed().compare(QLatin1String("k"), Qt::CaseInsensitive) != 0)
            throw GalatData(pesanHilang());
        sql::jalankan(db, QStringLiteral("UPDATE cekhpp SET Status = ? WHERE rowid = ?"),
                      {boleh ? QStringLiteral("y") : QStringLiteral("n"), p->id});
        // This leaves only the lambda, so the "n" written above is still committed; a refused
        // price gets no loss record.
        if (!boleh)
            return;
        // The figures come from the row just read, not from the window. With a cost of 10000, a
        // price of 9000 and 5 units, the loss is 1000 per unit and 5000 for the line.
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO jualrugi (tanggal, kode, nama, jumlah, harga, stock, hpp, hargabeli, "
                                     "rugibarang, rugisemua, kodep, namaP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {tanggal.toString(Qt::ISODate), p->kode, p->nama, p->jumlah, p->hargaJual, p->jumlahGudang,
                       p->hpp, p->beli, p->rugiBarang(), p->rugiSemua(), p->kodePelanggan, p->pelanggan});
    });
}

}  // namespace selvantar::konfirmasi_harga
