/*
 * Builds the printable return and invoice from the database and keeps the per-user scratch rows an
 * invoice is previewed from. A preview takes two steps: simpanPratinjau writes the invoice under
 * the user's id, then cetakFaktur reads those rows back; other kinds of print read the saved
 * tables. Each print runs one joined query whose first row supplies the header texts and whose
 * rows together supply the lines. ambilPratinjau returns the scratch lines to the caller, and
 * gabung rewrites them and stores a merged set beside them.
 */
#include "sales/cetak_jual.h"

#include <algorithm>

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/pengaturan.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "platform/report/format.h"

namespace selvantar::cetak_jual {

namespace lp = platform::laporan;

QString layoutRetur() { return QStringLiteral("rjualreport"); }

bool cetakHarga(const QSqlDatabase& db)
{
    // Prices are shown unless the setting holds "n" or "N"; a missing setting, an empty one or
    // other text leaves them on.
    const std::optional<QString> nilai = pengaturan::baca(db, pengaturan::Bentuk::Saklar, QStringLiteral("cetakharga"));
    return !nilai || nilai->compare(QStringLiteral("n"), Qt::CaseInsensitive) != 0;
}

// The two captions come from the caller, because the query yields only the amounts that stand
// beside them.
lp::Laporan cetakRetur(const QSqlDatabase& db, const QString& nomor, const QString& labelBiaya,
                       const QString& labelPpn)
{
    // A customer whose row is gone still prints, with an empty address.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT hrjual.nomor, hrjual.tanggal, hrjual.no_trans, hrjual.pelanggan, hrjual.keterangan, "
                       "hrjual.total AS htotal, hrjual.biaya_kirim, hrjual.totals, hrjual.ppn, drjual.kode, drjual.nama, "
                       "drjual.jumlah, drjual.satuan, drjual.harga, drjual.total, pelanggan.alamat, pelanggan.telepon, "
                       "pelanggan.fax FROM (drjual INNER JOIN hrjual ON drjual.nomor = hrjual.nomor) "
                       "LEFT JOIN pelanggan ON hrjual.kode_pelanggan = pelanggan.kode WHERE hrjual.nomor = ? "
                       "ORDER BY drjual.ID IS NULL, drjual.ID, drjual.rowid"),
        {nomor});
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    // The inner join gives no row for an unknown number and none for a return without lines, so
    // both stop here, before row 0 is read.
    if (data.jumlahBaris() == 0)
        throw GalatData(QStringLiteral("Transaksi %1 tidak ditemukan.").arg(nomor));
    // The join repeats the header columns on each line's row, so row 0 speaks for the whole
    // document. The header's total is read as htotal, since the plain name total belongs to the
    // line.
    const auto nilai = [&data](const char* kolom) { return data.nilai(0, QString::fromLatin1(kolom)); };
    const auto uang = [&nilai](const char* kolom) { return angka::standar(nilai(kolom).toDouble()); };
    // Without company data the name and address print empty and the print still goes through.
    const data_perusahaan::Data usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    lp::Laporan r = lp::Laporan::muat(layoutRetur());
    r.setTeks({{QStringLiteral("Label2"), nilai("nomor").toString()},
               {QStringLiteral("Label4"), lp::format(nilai("tanggal"), QStringLiteral("Short Date"))},
               {QStringLiteral("Label6"), nilai("no_trans").toString()},
               {QStringLiteral("Label8"), nilai("pelanggan").toString()},
               {QStringLiteral("Label31"), nilai("alamat").toString()},
               {QStringLiteral("Label10"), nilai("telepon").toString()},
               {QStringLiteral("Label25"), nilai("fax").toString()},
               {QStringLiteral("Label34"), nilai("keterangan").toString()},
               {QStringLiteral("Label26"), usaha.nama},
               {QStringLiteral("Label27"), usaha.alamat},
               {QStringLiteral("Label17"), uang("htotal")},
               {QStringLiteral("Label13"), uang("biaya_kirim")},
               {QStringLiteral("Label32"), uang("ppn")},
               {QStringLiteral("Label14"), uang("totals")},
               {QStringLiteral("Label12"), labelBiaya},
               {QStringLiteral("Label16"), labelPpn}});
    // None of the parts hidden here is among those filled above, so the document's totals stay on
    // the paper when prices are off.
    if (!cetakHarga(db)) {
        for (const char* nama : {"Label22", "Label23", "Text5", "Text6"})
            r.setTampil(QString::fromLatin1(nama), false);
    }
    // The move comes last because nilai and uang read from data by reference.
    r.setData(std::move(data));
    return r;
}

// ---- invoice ----

QString layoutFaktur() { return QStringLiteral("DataReport1"); }

QString pesanTidakAdaFaktur() { return QStringLiteral(" ada kesalahan proses , silahkan di ulangi ... "); }

namespace {

QString s(const char* teks) { return QString::fromLatin1(teks); }

// The invoice's rows: the preview's from the user's scratch tables, the others from the saved
// invoice. Every print, the reprint too, shows the price before discounts under "Hrg Satuan",
// beside the discount's "%": a reprint reads as the first print did.
lp::DataLaporan barisFaktur(const QSqlDatabase& db, CetakFaktur jenis, const QString& nomor, const QString& userId)
{
    // Table names cannot be bound as values, so they are put into the statement's text from these
    // two fixed pairs; the number and the user id are bound.
    const bool pratinjau = jenis == CetakFaktur::Pratinjau;
    const QString h = pratinjau ? s("hpenjualan1") : s("hpenjualan");
    const QString d = pratinjau ? s("dpenjualan1") : s("dpenjualan");
    // NULLIF turns an hargaasli of 0 into NULL and COALESCE then takes harga, so a line with 0 and
    // a harga of 900 shows 900. The left join keeps an invoice whose customer row is gone, with
    // the address fields empty.
    QString perintah = QStringLiteral(
                           "SELECT h.nomor, h.tanggal, h.keterangan, h.no_so, h.total AS htotal, h.biaya_kirim, h.ppn, "
                           "h.totals, h.uang_muka, IFNULL(h.uang_muka2, 0) AS uang_muka2, %3 AS piutang, h.pelanggan, "
                           "p.alamat, p.telepon, p.kota, p.fax, d.kode, d.nama, d.jumlah, d.satuan, d.harga, "
                           "d.Disc AS disc, COALESCE(NULLIF(d.hargaasli, 0), d.harga) AS hargaasli, d.total "
                           "FROM %2 d INNER JOIN %1 h ON d.nomor = h.nomor "
                           "LEFT JOIN pelanggan p ON h.kode_pelanggan = p.kode WHERE h.nomor = ?")
                           .arg(h, d, dokumen::sqlSisaTerhutang(QStringLiteral("h."), QStringLiteral("piutang")));
    QVariantList nilai{nomor};
    // Two users may preview the same number, and the join matches on the number alone. Both tables
    // are therefore limited to this user; with the condition on h only, the header would also pick
    // up another user's lines. The values must follow the order of the placeholders.
    if (pratinjau) {
        perintah += QStringLiteral(" AND h.user_id = ? AND d.user_id = ?");
        nilai << userId << userId;
    }
    // The IS NULL test gives 0 for a numbered line and 1 for one without ID, so numbered lines
    // come first by ID and the rest follow by rowid.
    perintah += QStringLiteral(" ORDER BY d.ID IS NULL, d.ID, d.rowid");
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    return lp::DataLaporan::dariQuery(q);
}

// The parts the delivery note leaves out: prices, amounts and the due date.
const char* const tanpaHarga[] = {"Label15", "Label8",  "Label16", "Text5",   "Text6",   "Text7",   "Label17",
                                  "Label26", "Label65", "Label27", "Label32", "Label30", "Label24", "Label25",
                                  "Label63", "Label28", "Label29", "Label31", "Label51", "Label52", "Label53",
                                  "Label54", "Label55", "Label64", "Line4",   "Line21",  "Line6"};

}  // namespace

lp::Laporan cetakFaktur(const QSqlDatabase& db, CetakFaktur jenis, const QString& nomor, const QString& userId,
                        const TeksFaktur& teks)
{
    lp::DataLaporan data = barisFaktur(db, jenis, nomor, userId);
    // For a preview this also catches a user with no scratch rows under that number, so
    // simpanPratinjau has to run first.
    if (data.jumlahBaris() == 0)
        throw GalatData(pesanTidakAdaFaktur());
    const auto nilai = [&data](const char* kolom) { return data.nilai(0, s(kolom)); };
    const auto uang = [&nilai](const char* kolom) { return angka::standar(nilai(kolom).toDouble()); };
    const data_perusahaan::Data usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    const bool pratinjau = jenis == CetakFaktur::Pratinjau;
    // The preview and the first print share the invoice page with the caller's captions and due
    // date. The other kinds get a title of their own instead and lose the due date.
    const bool halamanFaktur = pratinjau || jenis == CetakFaktur::Cetak;
    // The paid amount and the rest printed below come from this one calculation over the grand
    // total and both down payment columns, so they agree with each other.
    const dokumen::Bayaran bayaran = dokumen::bayaranDokumen(
        nilai("totals").toDouble(), nilai("uang_muka").toDouble(), nilai("uang_muka2").toDouble());

    lp::Laporan r = lp::Laporan::muat(layoutFaktur());
    // A preview shows fixed text in place of the number and the company name, and takes its tax
    // text from the caller as it stands; the other kinds format the stored ppn.
    r.setTeks({{s("Label2"), pratinjau ? s("XXXXXXX") : nilai("nomor").toString()},
               {s("Label20"), pratinjau ? s("PREVIEW") : usaha.nama},
               {s("Label4"), lp::format(nilai("tanggal"), s("Short Date"))},
               {s("Label6"), nilai("pelanggan").toString()},
               {s("Label10"), nilai("telepon").toString()},
               {s("Label19"), nilai("fax").toString()},
               {s("Label36"), nilai("kota").toString()},
               {s("Label21"), usaha.alamat},
               {s("Label23"), nilai("alamat").toString()},
               {s("Label48"), nilai("keterangan").toString()},
               {s("Label56"), usaha.telepon},
               {s("Label17"), uang("htotal")},
               {s("Label26"), uang("biaya_kirim")},
               {s("Label65"), pratinjau ? teks.ppnLayar : uang("ppn")},
               {s("Label27"), uang("totals")},
               // Paid with it and from the order's down payment: with the rest, the grand total.
               {s("Label30"), angka::standar(bayaran.bayar + bayaran.uangMuka)},
               {s("Label32"), angka::standar(bayaran.sisa)},
               {s("Label69"), teks.namaUser},
               {s("Label71"), QString::number(data.jumlahBaris())}});
    if (halamanFaktur) {
        // Without notaMutasi the layout's own text in Label7 stays.
        if (teks.notaMutasi)
            r.setTeks(s("Label7"), s("Nota Mutasi"));
        r.setTeks({{s("Label25"), teks.labelBiaya}, {s("Label63"), teks.labelPpn}, {s("Label62"), teks.jatuhTempo}});
        // The setting is consulted for the invoice page only; the delivery note drops its prices
        // through tanpaHarga whatever the setting says.
        if (!cetakHarga(db)) {
            for (const char* nama : {"Label15", "Label16", "Text5", "Text6"})
                r.setTampil(s(nama), false);
        }
    } else {
        r.setTeks(s("Label7"), jenis == CetakFaktur::SuratJalan ? s("Surat Jalan") : s("Cetak Ulang Penjualan"));
        for (const char* nama : {"Label60", "Label61", "Label62"})
            r.setTampil(s(nama), false);
        // The note is filled like an invoice and then stripped, so a part with a price or amount
        // that is added to the layout must also be listed in tanpaHarga, or it prints here.
        if (jenis == CetakFaktur::SuratJalan) {
            for (const char* nama : tanpaHarga)
                r.setTampil(s(nama), false);
        }
    }
    // Row 0 and the line count are read from data above, so it may be handed over only now.
    r.setData(std::move(data));
    return r;
}

namespace {

// `cara_bayar` of the preview: the option chosen, nothing when none is.
QVariant caraPratinjau(penjualan::CaraBayar cara)
{
    switch (cara) {
    case penjualan::CaraBayar::Kas:
        return s("Kas");
    case penjualan::CaraBayar::Bank:
        return s("Bank");
    case penjualan::CaraBayar::BG:
        return s("BG");
    case penjualan::CaraBayar::BelumDipilih:
        break;
    }
    // An invalid QVariant stands for NULL as a bound value, which keeps "none chosen" apart from
    // the named ways.
    return {};
}

// The user's preview lines replaced by the invoice's lines.
void tulisBarisPratinjau(const QSqlDatabase& db, const QString& userId, const penjualan::Faktur& f)
{
    // Call this with a transaction open, as both callers do: the delete and the inserts must stand
    // or fall together, or a failure halfway would leave the user with part of the lines. The
    // number plays no part in the delete, so a user has the lines of one invoice at a time.
    sql::jalankan(db, QStringLiteral("DELETE FROM dpenjualan1 WHERE user_id = ?"), {userId});
    // Lines are numbered from 1 in their order in the invoice; the print and ambilPratinjau sort
    // by this number to give them back in that order.
    int id = 0;
    // The line's one unit fills all three unit columns, and sisa starts at the full quantity with
    // nothing returned: a line of 5 gets jml_kembali 0 and sisa 5.
    for (const penjualan::BarisFaktur& b : f.baris)
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO dpenjualan1 (user_id, ID, nomor, kode, nama, jumlah, satuan, satuan2, "
                                     "satuan3, harga, total, Disc, hargaasli, jml_kembali, sisa) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                      {userId, ++id, f.nomor, b.kode, b.nama, b.jumlah, b.satuan, b.satuan, b.satuan, b.harga, b.total,
                       b.diskon, b.hargaAsli, b.jumlah});
}

}  // namespace

void simpanPratinjau(const QSqlDatabase& db, const QString& userId, const penjualan::Faktur& f)
{
    Simpanan simpanan(db, userId);
    sql::jalankan(db, QStringLiteral("DELETE FROM hpenjualan1 WHERE user_id = ?"), {userId});
    // What no_ref holds depends on the kind of sale: the reference of a direct sale, the source
    // number of an adjustment, and no value for the rest.
    QVariant noRef;
    if (f.jenis == penjualan::Jenis::JualLangsung)
        noRef = f.referensi;
    else if (f.jenis == penjualan::Jenis::Penyesuaian)
        noRef = f.dariNomor;
    // Only a sale from an order stores the order's number and down payment. For other kinds no_so
    // gets no value and uang_muka2 gets 0, even if f carries something in those fields.
    const bool dariOrder = f.jenis == penjualan::Jenis::DariOrder;
    // The amount paid now goes to uang_muka and the order's down payment to uang_muka2, the same
    // two columns cetakFaktur passes to dokumen::bayaranDokumen.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hpenjualan1 (user_id, nomor, tanggal, keterangan, kode_pelanggan, "
                                 "pelanggan, biaya_kirim, ppn, totals, total, uang_muka, uang_muka2, tipe, no_ref, "
                                 "no_so, cara_bayar, piutang) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {userId, f.nomor, f.tanggal.toString(Qt::ISODate), f.keterangan, f.kodePelanggan, f.namaPelanggan,
                   f.biayaKirim, f.ppn, f.totals, f.total, f.bayar, dariOrder ? f.uangMukaOrder : 0.0,
                   penjualan::kodeJenis(f.jenis), noRef, dariOrder ? QVariant(f.nomorOrder) : QVariant(),
                   caraPratinjau(f.caraBayar), f.sisa});
    tulisBarisPratinjau(db, userId, f);
    // Comes after the header and the lines, so that both belong to the same save.
    simpanan.selesai();
}

QVector<penjualan::BarisFaktur> ambilPratinjau(const QSqlDatabase& db, const QString& userId)
{
    // No number is needed to select the lines, as each write replaces all of the user's earlier
    // ones. A user without scratch lines gets an empty list.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT kode, nama, jumlah, satuan, harga, Disc, hargaasli FROM dpenjualan1 "
                                               "WHERE user_id = ? ORDER BY ID, rowid"),
                                {userId});
    QVector<penjualan::BarisFaktur> hasil;
    while (sql::lanjut(q)) {
        penjualan::BarisFaktur b;
        b.kode = q.value(0).toString();
        b.nama = q.value(1).toString();
        b.jumlah = q.value(2).toDouble();
        b.satuan = q.value(3).toString();
        b.harga = q.value(4).toDouble();
        // The total is worked out again and not read from the table: 3 at 1500 gives 4500,
        // whatever was stored.
        b.total = b.jumlah * b.harga;
        b.diskon = q.value(5).toString();
        b.hargaAsli = q.value(6).toDouble();
        hasil << b;
    }
    return hasil;
}

QVector<penjualan::BarisFaktur> gabung(const QSqlDatabase& db, const QString& userId, const penjualan::Faktur& f)
{
    QVector<penjualan::BarisFaktur> hasil;
    // One transaction covers the scratch lines and the merged ones, so the two tables cannot end
    // up describing different invoices.
    dalamTransaksi(db, [&] {
        tulisBarisPratinjau(db, userId, f);
        // Only lines that agree in item, unit and price are one line: adding the quantity of a
        // line in another unit, or valuing it at another line's price, would change the total.
        for (const penjualan::BarisFaktur& b : f.baris) {
            // Each line is compared with the merged lines so far, which therefore keep the order
            // in which their items first appear. Quantities of 2 and 3 of one item, in the same
            // unit at 1000, become one line of 5 with a total of 5000.
            auto sama = std::find_if(hasil.begin(), hasil.end(), [&b](const penjualan::BarisFaktur& g) {
                return g.kode.compare(b.kode, Qt::CaseInsensitive) == 0 &&
                       g.satuan.compare(b.satuan, Qt::CaseInsensitive) == 0 && angka::sama(g.harga, b.harga);
            });
            if (sama == hasil.end()) {
                penjualan::BarisFaktur g = b;
                // Lines can share a net price through different discounts: 1000 less 10 percent
                // meets an undiscounted 900. No single chain would fit the merged line, so it
                // carries none, and its price before discounts becomes the net price.
                g.diskon.clear();
                g.hargaAsli = b.harga;
                hasil << g;
            } else {
                sama->jumlah += b.jumlah;
                // Totals are added up and not recalculated from quantity and price, so the merged
                // lines sum to the same amount as the lines of the invoice.
                sama->total += b.total;
            }
        }
        // Clears the user's earlier merge, whose rows would otherwise mix with the new ones.
        sql::jalankan(db, QStringLiteral("DELETE FROM dpenjualan_gab WHERE user_id = ?"), {userId});
        for (const penjualan::BarisFaktur& g : hasil)
            sql::jalankan(db,
                          QStringLiteral("INSERT INTO dpenjualan_gab (user_id, kode, nama, jumlah, satuan, harga, total, "
                                         "Disc, hargaasli) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {userId, g.kode, g.nama, g.jumlah, g.satuan, g.harga, g.total, g.diskon, g.hargaAsli});
    });
    return hasil;
}

}  // namespace selvantar::cetak_jual
