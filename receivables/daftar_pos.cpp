#include "receivables/daftar_pos.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/dokumen.h"
#include "core/galat.h"
#include "core/hak.h"
#include "core/simpan.h"
#include "core/sql.h"

namespace selvantar::daftar_pos {
namespace {

// The columns of one side. Names come from this fixed list only.
struct Kolom {
    QString dokumen, baris, kode, nama, jumlah, bayar;
};

const Kolom& kolom(Sisi sisi)
{
    static const Kolom piutang{QStringLiteral("piutang"),        QStringLiteral("dtrpiutang"),
                               QStringLiteral("kode_pelanggan"), QStringLiteral("nama_pelanggan"),
                               QStringLiteral("debet"),          QStringLiteral("kredit")};
    static const Kolom hutang{QStringLiteral("hutang"),       QStringLiteral("dtrhutang"),
                              QStringLiteral("kode_pemasok"), QStringLiteral("nama_pemasok"),
                              QStringLiteral("kredit"),       QStringLiteral("debet")};
    return sisi == Sisi::Piutang ? piutang : hutang;
}

// How a refusal names a document of the side.
QString namaItem(Sisi sisi) { return sisi == Sisi::Piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang"); }

// Dates are ISO text, with or without a time: a day runs from its start to the next day's.
QString awal(const QDate& hari) { return hari.toString(Qt::ISODate); }
QString akhir(const QDate& hari) { return hari.addDays(1).toString(Qt::ISODate); }

}  // namespace

DaftarDokumen dokumen(const QSqlDatabase& db, Sisi sisi, bool lunas, const QDate& dari, const QDate& sampai)
{
    const Kolom& k = kolom(sisi);
    // The index of (status, tanggal) gives the rows in this order without a sort.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString perintah =
        QStringLiteral("SELECT nomor, tanggal, %1, %2, keterangan, IFNULL(%3, 0), IFNULL(%4, 0), IFNULL(sisa, 0), "
                       "jatuh_tempo FROM %5 WHERE status = ? AND tanggal >= ? AND tanggal < ? "
                       "ORDER BY status, tanggal, rowid")
            .arg(k.kode, k.nama, k.jumlah, k.bayar, k.dokumen);
    if (!q.prepare(perintah))
        sql::gagal(q);
    q.addBindValue(lunas ? QStringLiteral("l") : QStringLiteral("b"));
    q.addBindValue(awal(dari));
    q.addBindValue(akhir(sampai));
    if (!q.exec())
        sql::gagal(q);
    DaftarDokumen hasil;
    while (sql::lanjut(q)) {
        Dokumen d{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).toString(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                  q.value(8).toString()};
        hasil.total += lunas ? d.jumlah : d.sisa;
        hasil.baris.append(std::move(d));
    }
    return hasil;
}

bool jatuhTempoLewat(const QString& jatuhTempo, const QDate& hariIni)
{
    return !jatuhTempo.isEmpty() && jatuhTempo.left(10) <= awal(hariIni);
}

Detail detail(const QSqlDatabase& db, Sisi sisi, const QString& nomor)
{
    const Kolom& k = kolom(sisi);
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT no_ref, keterangan, IFNULL(%1, 0) FROM %2 WHERE nomor = ? ORDER BY rowid")
                .arg(k.jumlah, k.baris),
        {nomor.trimmed()});
    Detail hasil;
    while (sql::lanjut(q)) {
        hasil.baris.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble()});
        hasil.total += hasil.baris.last().jumlah;
    }
    return hasil;
}

void hapusLunas(Simpanan& s, Sisi sisi, const QString& nomor)
{
    s.periksaHak({sisi == Sisi::Piutang ? hak::daftarPiutang : hak::daftarHutang});
    const Kolom& k = kolom(sisi);
    const QString n = nomor.trimmed();
    // The first settled document of that number, as the list shows it.
    if (sql::jumlahBerubah(s.db(),
                           QStringLiteral("DELETE FROM %1 WHERE rowid = (SELECT rowid FROM %1 WHERE nomor = ? AND "
                                          "status = 'l' ORDER BY rowid LIMIT 1)")
                               .arg(k.dokumen),
                           {n}) == 0)
        // Deleted by another user since the list was read (a settled document changes no more).
        throw dokumen::sudahBerubah(QStringLiteral("%1 lunas %2 sudah tidak ada").arg(namaItem(sisi), n));
    // A number used again after its counter went round still owns its lines.
    sql::jalankan(s.db(),
                  QStringLiteral("DELETE FROM %1 WHERE nomor = ? AND NOT EXISTS (SELECT 1 FROM %2 WHERE nomor = ?)")
                      .arg(k.baris, k.dokumen),
                  {n, n});
}

DaftarTagihan jatuhTempo(const QSqlDatabase& db, Sisi sisi, const QDate& hari)
{
    const Kolom& k = kolom(sisi);
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT tanggal, nomor, %1, keterangan, IFNULL(%2, 0), IFNULL(sisa, 0), jatuh_tempo FROM %3 "
                       "WHERE jatuh_tempo >= ? AND jatuh_tempo < ? AND status = 'b' ORDER BY rowid")
            .arg(k.nama, k.bayar, k.dokumen),
        {awal(hari), akhir(hari)});
    DaftarTagihan hasil;
    while (sql::lanjut(q)) {
        hasil.baris.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toDouble(), q.value(5).toDouble(),
                            q.value(6).toString()});
        hasil.total += hasil.baris.last().sisa;
    }
    return hasil;
}

void ubahJatuhTempo(Simpanan& s, Sisi sisi, const QString& nomor, const QDate& baru)
{
    // The reminder is opened from the receipt or payment window (or the launcher's notice): a due
    // date is moved with that window's right.
    s.periksaHak({pos_terbuka::hakTransaksi(sisi)});
    if (!baru.isValid())
        throw GalatData(QStringLiteral("Tanggal jatuh tempo tidak sah !"));
    if (sql::jumlahBerubah(s.db(),
                           QStringLiteral("UPDATE %1 SET jatuh_tempo = ? WHERE nomor = ? AND status = 'b'")
                               .arg(kolom(sisi).dokumen),
                           {baru.toString(Qt::ISODate), nomor.trimmed()}) == 0)
        // Settled or deleted since the reminder listed it.
        throw dokumen::sudahBerubah(
            QStringLiteral("%1 %2 sudah tidak terbuka lagi").arg(namaItem(sisi), nomor.trimmed()));
}

}  // namespace selvantar::daftar_pos
