/*
 * Reads the till's sales from TBL_TRANSAKSI and their lines from TDL_DETAILTRANSAKSI, mostly one
 * day at a time, and checks them before import. Settings decide the rules: ppnKasir says how VAT
 * enters a price, and cek_balance judges each sale by that and stores its verdict in status2.
 * cekData collects what stands in the way of an import in a HasilCekData, which then words it for
 * the user.
 */
#include "integration/kasir.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/sql.h"
#include "integration/impor_kasir.h"

namespace selvantar::kasir {
// Only the first ten characters count, so "2024-03-05 10:15:00" gives 5 March 2024. An empty or
// other text gives an invalid date, which callers must expect.
QDate tanggalDari(const QVariant& nilai) { return QDate::fromString(nilai.toString().left(10), Qt::ISODate); }

QVariantList rentangHari(const QDate& hari)
{
    // A half-open range for ">= ? AND < ?": 5 March 2024 gives "2024-03-05" and "2024-03-06", and
    // compared as text any time of day on the 5th falls between them.
    return {hari.toString(Qt::ISODate), hari.addDays(1).toString(Qt::ISODate)};
}

bool saklarTidak(const QSqlDatabase& db, const QString& kunci)
{
    // A switch without a value reads as empty text and so does not count as "n": what is not set
    // is on.
    return pengaturan::baca(db, pengaturan::Bentuk::Saklar, kunci).value_or(QString()) == QLatin1String("n");
}

bool aturanClosing(const QSqlDatabase& db) { return pengaturan::aktif(db, QStringLiteral("closing")); }

PpnKasir ppnKasir(const QSqlDatabase& db)
{
    // statusppn goes first, because includeppn has a meaning only while VAT is active. With
    // neither set to "n" the VAT lies within the price.
    if (saklarTidak(db, QStringLiteral("statusppn")))
        return PpnKasir::Tanpa;
    return saklarTidak(db, QStringLiteral("includeppn")) ? PpnKasir::DiAtasHarga : PpnKasir::DalamHarga;
}

QString ppnTidakSesuai(PpnKasir mode, double ppn, std::optional<bool> diAtasHarga)
{
    // An empty result means there is nothing to object to. A sale without VAT fits every mode.
    if (angka::nol(ppn))
        return {};
    if (mode == PpnKasir::Tanpa)
        return QStringLiteral("PPN-nya %1, padahal PPN kasir tidak aktif: periksa pengaturan statusppn !")
            .arg(angka::standar(ppn));
    // diAtasHarga tells how the sale itself was reckoned, and without a value that is unknown, so
    // no reason is given. With DalamHarga and true, the message says the VAT is "di luar" the
    // price while includeppn is "y".
    if (!diAtasHarga || *diAtasHarga == (mode == PpnKasir::DiAtasHarga))
        return {};
    return QStringLiteral("PPN-nya %1 %2 harga, padahal pengaturan includeppn '%3': periksa pengaturan includeppn !")
        .arg(angka::standar(ppn), *diAtasHarga ? QStringLiteral("di luar") : QStringLiteral("termasuk dalam"),
             mode == PpnKasir::DiAtasHarga ? QStringLiteral("n") : QStringLiteral("y"));
}

QDate imporTerakhir(const QSqlDatabase& db)
{
    const QString teks =
        pengaturan::baca(db, pengaturan::Bentuk::Nilai, QStringLiteral("im")).value_or(QString()).trimmed();
    // The four-digit year is tried first; the shorter form is read only when that fails. Text that
    // fits neither gives an invalid date.
    QDate hari = QDate::fromString(teks, QStringLiteral("d/M/yyyy"));
    if (hari.isValid())
        return hari;
    hari = QDate::fromString(teks, QStringLiteral("d/M/yy"));
    // Two-digit years read as this century up to 29, as the import's own date text is meant.
    if (hari.isValid() && hari.year() < 1930)
        hari = hari.addYears(100);
    return hari;
}

QVector<QDate> daftarHari(const QSqlDatabase& db, bool aturanClosing)
{
    // With the closing rule on, only sales marked closing 's' bring their day into the list.
    // Sorting the ISO text also sorts by date.
    QSqlQuery q = sql::jalankan(
        db, aturanClosing ? QStringLiteral("SELECT DISTINCT substr(TGL_TRANSAKSI, 1, 10) FROM TBL_TRANSAKSI "
                                           "WHERE Status = 'b' AND closing = 's' ORDER BY 1")
                          : QStringLiteral("SELECT DISTINCT substr(TGL_TRANSAKSI, 1, 10) FROM TBL_TRANSAKSI "
                                           "WHERE Status = 'b' ORDER BY 1"));
    QVector<QDate> hasil;
    while (sql::lanjut(q)) {
        const QDate hari = tanggalDari(q.value(0));
        if (hari.isValid())
            hasil.append(hari);
    }
    return hasil;
}

QVector<BelumTutup> belumTutup(const QSqlDatabase& db)
{
    // Grouping gives one row per day and KD_KASIR, however many open sales there are. Status is
    // not asked here, and a day that cannot be read stays in the result as an invalid date, unlike
    // in daftarHari.
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT substr(TGL_TRANSAKSI, 1, 10) AS hari, KD_KASIR "
                                                   "FROM TBL_TRANSAKSI WHERE closing = 'b' "
                                                   "GROUP BY hari, KD_KASIR ORDER BY hari, KD_KASIR"));
    QVector<BelumTutup> hasil;
    while (sql::lanjut(q))
        hasil.append({tanggalDari(q.value(0)), q.value(1).toString()});
    return hasil;
}

HariKasir penjualanHari(const QSqlDatabase& db, const QDate& hari, bool hanyaTutup)
{
    // The text put in for %1 is one of two fixed pieces; the day's bounds are bound as values.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT KD_COUNTER, KD_TRANSAKSI, TGL_TRANSAKSI, kd_pelanggan, pelanggan, "
                                               "total, cara_bayar, Status, status2, kembalidisc, voucher "
                                               "FROM TBL_TRANSAKSI WHERE Status = 'b' AND TGL_TRANSAKSI >= ? "
                                               "AND TGL_TRANSAKSI < ?%1 ORDER BY rowid")
                                    .arg(hanyaTutup ? QStringLiteral(" AND closing = 's'") : QString()),
                                rentangHari(hari));
    HariKasir hasil;
    while (sql::lanjut(q)) {
        Penjualan p;
        p.kdCounter = q.value(0).toString();
        p.kdTransaksi = q.value(1).toString();
        p.tanggal = q.value(2);
        p.kdPelanggan = q.value(3).toString();
        p.pelanggan = q.value(4).toString();
        p.total = q.value(5).toDouble();
        p.caraBayar = q.value(6).toString();
        p.status = q.value(7).toString();
        p.status2 = q.value(8).toString();
        // Kept as variants, like the date and the voucher, so that an empty field can still be
        // told from 0.
        p.kembalidisc = q.value(9);
        p.voucher = q.value(10);
        hasil.jumlah += p.total;
        hasil.penjualan.append(std::move(p));
    }
    return hasil;
}

QVector<BarisPenjualan> barisPenjualan(const QSqlDatabase& db, const QString& kdTransaksi)
{
    // The line amount is the plain product, without the rounding to two decimals that cek_balance
    // applies.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT ID, KD_TRANSAKSI, kode, nama, JUMLAH_BARANG, satuan, discount, "
                                               "HARGA_BARANG, HARGA_BARANG * JUMLAH_BARANG "
                                               "FROM TDL_DETAILTRANSAKSI WHERE KD_TRANSAKSI = ? ORDER BY ID"),
                                {kdTransaksi});
    QVector<BarisPenjualan> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toDouble(), q.value(5).toString(), q.value(6).toDouble(), q.value(7).toDouble(),
                      q.value(8).toDouble()});
    return hasil;
}

HasilBalance cek_balance(const QSqlDatabase& db, const QDate& hari, const Kemajuan& kemajuan)
{
    // Read once, so all sales of the run are judged by the same mode.
    const PpnKasir modePpn = ppnKasir(db);
    struct Kepala {
        qint64 rowid;
        QString kode;
        QVariant total, kembalidisc, voucher, ppn;
        int baris;
        double diskon, nilai;
        int kosong;
    };
    // Every header of the day with its lines' sums, in one pass. A line amount that holds no
    // number (empty, or text) is counted instead of summed: it makes its sale unbalanced.
    QVector<Kepala> kepala;
    {
        // The LEFT JOIN keeps headers without lines: COUNT(d.ID) gives them 0 and TOTAL gives 0
        // where SUM would give NULL. The test on d.ID keeps their empty joined row from counting
        // as a bad amount. Status is not filtered, so every header of the day is covered. The
        // enclosing block ends this query before the updates to the same table begin.
        QSqlQuery q = sql::jalankan(
            db,
            QStringLiteral(
                "SELECT t.rowid, t.KD_TRANSAKSI, t.total, t.kembalidisc, t.voucher, t.ppn, COUNT(d.ID), "
                "TOTAL(round(d.discount, 2)), TOTAL(round(d.HARGA_BARANG * d.JUMLAH_BARANG, 2)), "
                "TOTAL(d.ID IS NOT NULL AND (typeof(d.discount) NOT IN ('integer', 'real') "
                "OR typeof(d.HARGA_BARANG) NOT IN ('integer', 'real') "
                "OR typeof(d.JUMLAH_BARANG) NOT IN ('integer', 'real'))) "
                "FROM TBL_TRANSAKSI t LEFT JOIN TDL_DETAILTRANSAKSI d ON d.KD_TRANSAKSI = t.KD_TRANSAKSI "
                "WHERE t.TGL_TRANSAKSI >= ? AND t.TGL_TRANSAKSI < ? GROUP BY t.rowid ORDER BY t.rowid"),
            rentangHari(hari));
        while (sql::lanjut(q))
            kepala.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2), q.value(3), q.value(4), q.value(5),
                           q.value(6).toInt(), q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toInt()});
    }

    HasilBalance hasil;
    hasil.diperiksa = static_cast<int>(kepala.size());
    QSqlQuery tandai(db);
    tandai.prepare(QStringLiteral("UPDATE TBL_TRANSAKSI SET status2 = ? WHERE rowid = ?"));
    for (int i = 0; i < kepala.size(); ++i) {
        const Kepala& k = kepala[i];
        bool balance = false;
        // A sale without lines is never balanced, so it counts in tidakBalance as well as here.
        if (k.baris == 0) {
            ++hasil.tanpaBaris;
            hasil.totalTanpaBaris += k.total.toDouble();
        } else if (k.kosong == 0 && angka::adalahAngka(k.total) && angka::adalahAngka(k.kembalidisc) &&
                   angka::adalahAngka(k.voucher) && angka::adalahAngka(k.ppn)) {
            // Reached only when every amount is a number; otherwise the sale stays unbalanced with
            // no VAT reason. Example with lines of 100 and VAT of 11: a total of 111 balances as
            // VAT above the price (111 - 11), a total of 100 as VAT within it.
            const double kiri = k.total.toDouble() + k.kembalidisc.toDouble() + k.voucher.toDouble() + k.diskon;
            const double ppn = k.ppn.toDouble();
            const bool seimbangDiAtas = angka::sama(kiri - ppn, k.nilai);
            const bool seimbangDalam = angka::sama(kiri, k.nilai);
            // Tanpa shares the second test: without VAT both sums are equal, and a sale that does
            // carry VAT is turned down next.
            balance = modePpn == PpnKasir::DalamHarga ? seimbangDalam : seimbangDiAtas;
            // A till that charges no VAT cannot have charged this sale's.
            if (modePpn == PpnKasir::Tanpa && !angka::nol(ppn))
                balance = false;
            if (!balance) {
                // Finds the way in which the sale would have balanced. Under DalamHarga, the total
                // of 111 above fails but balances as VAT above the price, so the message points at
                // includeppn. A sale that balances neither way passes no value.
                const std::optional<bool> diAtas =
                    seimbangDiAtas ? std::optional(true) : seimbangDalam ? std::optional(false) : std::nullopt;
                if (const QString alasan = ppnTidakSesuai(modePpn, ppn, diAtas); !alasan.isEmpty())
                    hasil.ppnTidakSesuai << QStringLiteral("Penjualan %1 tidak balance: %2").arg(k.kode, alasan);
            }
        }
        if (!balance)
            ++hasil.tidakBalance;
        // Every header gets a mark, 'a' for balanced and 't' for not, so a mark from an earlier
        // run is replaced. The values must be bound in the order of the placeholders.
        tandai.addBindValue(balance ? QStringLiteral("a") : QStringLiteral("t"));
        tandai.addBindValue(k.rowid);
        if (!tandai.exec())
            sql::gagal(tandai);
        // The callback may be empty; otherwise it gets the count done, from 1 up to the total.
        if (kemajuan)
            kemajuan(i + 1, hasil.diperiksa);
    }
    return hasil;
}

namespace {

// The codes of the day's pending sales `t` that meet `syarat`, one per code (letter case aside).
QStringList kodePenjualanHari(const QSqlDatabase& db, const QDate& hari, const QString& syarat)
{
    // The brackets around %1 are needed because kodeDouble passes several conditions joined by OR,
    // which would otherwise escape the day and status filters. MIN with binary order settles on
    // one spelling: of "a1" and "A1" it gives "A1".
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT MIN(t.KD_TRANSAKSI COLLATE BINARY) FROM TBL_TRANSAKSI t "
                                               "WHERE t.Status = 'b' AND t.TGL_TRANSAKSI >= ? AND t.TGL_TRANSAKSI < ? "
                                               "AND (%1) GROUP BY t.KD_TRANSAKSI ORDER BY t.KD_TRANSAKSI")
                                    .arg(syarat),
                                rentangHari(hari));
    QStringList hasil;
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

}  // namespace

QStringList kodeDouble(const QSqlDatabase& db, const QDate& hari)
{
    // The other sale may be from any day, and the rowid test keeps a sale from matching itself. A
    // code also counts as used when it is in TBL_TRANSAKSIHIS or is a nomor in hpenjualan.
    return kodePenjualanHari(
        db, hari,
        QStringLiteral("EXISTS (SELECT 1 FROM TBL_TRANSAKSI o WHERE o.KD_TRANSAKSI = t.KD_TRANSAKSI "
                       "AND o.Status = 'b' AND o.rowid <> t.rowid) "
                       "OR EXISTS (SELECT 1 FROM TBL_TRANSAKSIHIS h WHERE h.KD_TRANSAKSI = t.KD_TRANSAKSI) "
                       "OR EXISTS (SELECT 1 FROM hpenjualan p WHERE p.nomor = t.KD_TRANSAKSI)"));
}

QStringList kodeTanpaBaris(const QSqlDatabase& db, const QDate& hari)
{
    return kodePenjualanHari(
        db, hari,
        QStringLiteral("NOT EXISTS (SELECT 1 FROM TDL_DETAILTRANSAKSI d WHERE d.KD_TRANSAKSI = t.KD_TRANSAKSI)"));
}

QString HasilCekData::uraian() const
{
    // One line per kind of finding, plus one for each refused sale. When nothing was found the
    // result is empty.
    QStringList baris;
    if (!kodeDouble.isEmpty())
        baris << QStringLiteral("Kode transaksi yang sudah dipakai penjualan lain: %1")
                     .arg(kodeDouble.join(QStringLiteral(", ")));
    if (!tanpaBaris.isEmpty())
        baris << QStringLiteral("Penjualan tanpa detail tidak dapat diimpor: %1").arg(tanpaBaris.join(QStringLiteral(", ")));
    for (const PenjualanDitolak& d : ditolak)
        baris << QStringLiteral("Penjualan %1 tidak dapat diimpor: %2").arg(d.kode, d.alasan);
    if (!jurnalHari.isEmpty())
        baris << QStringLiteral("Jurnal gabungan penjualan tanggal tersebut tidak dapat diimpor: %1").arg(jurnalHari);
    return baris.join(QLatin1Char('\n'));
}

QString HasilCekData::kodeTerakhir() const
{
    // Follows the order of uraian and takes the last code of the first list that has one. A
    // finding in jurnalHari alone has no code and gives empty text.
    if (!kodeDouble.isEmpty())
        return kodeDouble.last();
    if (!tanpaBaris.isEmpty())
        return tanpaBaris.last();
    return ditolak.isEmpty() ? QString() : ditolak.last().kode;
}

HasilCekData cekData(const QSqlDatabase& db, const QDate& hari)
{
    HasilCekData hasil{kodeDouble(db, hari), kodeTanpaBaris(db, hari), {}, {}};
    // The day's sales are read and examined in detail only when no code is double. Otherwise the
    // refused sales and the journal finding stay empty, which does not mean that they passed.
    if (hasil.kodeDouble.isEmpty())
        periksaHari(db, hari, bacaImpor(db, hari, Pilihan::SemuaTertunda), hasil);
    return hasil;
}

void PersiapanHari::pilihHari(const QDate& hari)
{
    hari_ = hari;
    // Both are marked as due again even when the same day is chosen twice.
    perluKartu_ = true;
    perluCek_ = true;
}

}  // namespace selvantar::kasir
