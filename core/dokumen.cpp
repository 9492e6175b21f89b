/*
 * Holds the arithmetic, the checks and the message texts that documents with goods, freight, VAT
 * and deposits share. The split of a total into payment, deposit used and remainder starts in
 * sisaSetelahUangMuka; bayaranDokumen builds on it, and periksaJumlah and bacaDetail reach the
 * same rule through these two. The functions returning SQL text express related rules inside
 * queries, so a change to one side has to be carried to the other. Checks report by throwing, and
 * nothing here writes to the database.
 */
#include "core/dokumen.h"

#include <algorithm>

#include "core/angka.h"
#include "core/sql.h"

namespace selvantar::dokumen {

QString pesanBelumLengkap() { return QStringLiteral("Masih ada data yang belum diisi!"); }

QString pesanPilihCaraBayar() { return QStringLiteral("Pilih Cara Pembayaran"); }

namespace {

// One double is enough to compare both as numbers, so a stored integer 5 matches a 5.0, and a
// null, which reads as 0, matches 0.0. Without a double the variants are compared as they are.
bool samaNilai(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return angka::sama(a.toDouble(), b.toDouble());
    return a == b;
}

// Both ends are passed, so lists of different length are unequal rather than read past the shorter
// one.
bool samaDeret(const QVariantList& a, const QVariantList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), samaNilai);
}

}  // namespace

// Rows are compared by position: an added or removed row, or the same rows in another order,
// counts as a change.
bool samaTerbaca(const Terbaca& a, const Terbaca& b)
{
    return samaDeret(a.kepala, b.kepala) &&
           std::equal(a.baris.begin(), a.baris.end(), b.baris.begin(), b.baris.end(), samaDeret);
}

// `dibaca` is what the user's work was based on and `kini` a newer reading; throwing here keeps a
// save from resting on outdated content.
void periksaOrderTidakBerubah(const QString& nomor, const Terbaca& dibaca, const Terbaca& kini)
{
    if (!samaTerbaca(dibaca, kini))
        throw sudahBerubah(QStringLiteral("Order %1 sudah diubah oleh pengguna lain").arg(nomor));
}

QString pesanUangMukaTersisa(const QString& nomorOrder, double uangMuka)
{
    return QStringLiteral("Order %1 masih memiliki uang muka yang belum terpakai sebesar %2, tidak dapat dihapus !\n"
                          "Klik \"Tutup Order\" untuk menjadikan uang muka tersebut kredit.")
        .arg(nomorOrder, angka::standar(uangMuka));
}

QString tanyaTutupOrder(const QString& nomorOrder, const QString& kataKirim, double uangMuka, const QString& namaMitra)
{
    QString teks = QStringLiteral("Order %1 akan ditutup: sisa barang yang belum %2 tidak akan %2 lagi")
                       .arg(nomorOrder, kataKirim);
    // A deposit that rounds to nothing is left out of the question, so the user is not told of a
    // credit of 0.
    if (angka::bulat2(uangMuka) > 0)
        teks += QStringLiteral(", dan uang muka yang belum terpakai sebesar %1 menjadi kredit %2")
                    .arg(angka::standar(uangMuka), namaMitra.trimmed());
    return teks + QStringLiteral(". Lanjutkan?");
}

// A deposit covers at most what is still open, while a payment beyond the total stays visible as a
// negative remainder if there is no deposit. Total 100, payment 30: deposit 50 leaves 20, deposit
// 90 leaves 0. Total 100, payment 120, no deposit: -20.
double sisaSetelahUangMuka(double totals, double bayar, double uangMuka)
{
    const double sisa = totals - bayar - uangMuka;
    return angka::nol(uangMuka) ? sisa : std::max(0.0, sisa);
}

Bayaran bayaranDokumen(double totals, double bayar, double uangMukaDitawarkan)
{
    Bayaran b;
    b.bayar = bayar;
    b.sisa = sisaSetelahUangMuka(totals, bayar, uangMukaDitawarkan);
    // Taken back from the remainder, so that payment, deposit used and remainder add up to the
    // total. Total 100, payment 30, deposit offered 90: the remainder is 0 and 70 of the deposit
    // is used.
    b.uangMuka = angka::nol(uangMukaDitawarkan) ? 0.0 : totals - bayar - b.sisa;
    return b;
}

// The SQL counterpart of the deposit part of bayaranDokumen; the column uang_muka stands for the
// payment here. `h` is glued straight onto the column names, so an alias must bring its dot. The
// offered expression is placed in the text twice, and MIN with two arguments yields null if either
// is null.
QString sqlUangMukaTerpakai(const QString& h, const QString& uangMukaDitawarkan)
{
    return QStringLiteral("(CASE WHEN ROUND(%2, 2) = 0 THEN 0 ELSE MIN(%1totals - %1uang_muka, %2) END)")
        .arg(h, uangMukaDitawarkan);
}

namespace {

// A freight or VAT amount after its base changed: its percentage of the new base when a
// percentage is set; with none set (0, or not a number) the amount the user typed stays.
QString ikutPersen(const QString& jumlah, double dasar, const QString& persen)
{
    bool ok = false;
    const double p = angka::baca(persen, &ok);
    return ok && !angka::sama(p, 0) ? angka::standar(dasar * p / 100) : jumlah;
}

}  // namespace

// Works on the formatted texts: only a change that shows in them triggers a new calculation, so an
// amount typed over a percentage survives a call with unchanged goods. VAT follows either base,
// because it is also redone when the goods total alone changes; freight follows the goods total
// only. With 5 percent freight, goods going from 100000 to 200000 give 10000.
void ikutBarang(BiayaPpn& b, double barang, double barangKenaPpn)
{
    const QString baru = angka::standar(barang);
    const QString kena = angka::standar(barangKenaPpn);
    if (baru != b.total || kena != b.kenaPpn)
        b.ppn = ikutPersen(b.ppn, barangKenaPpn, b.persenPpn);
    if (baru != b.total)
        b.biaya = ikutPersen(b.biaya, barang, b.persenBiaya);
    // Stored last, as the comparisons above need the previous values.
    b.total = baru;
    b.kenaPpn = kena;
}

// Hides a negative remainder only where uang_muka2 is set; without it the negative amount is
// returned unchanged. A null uang_muka2 counts as 0.
QString sqlSisaTerhutang(const QString& h, const QString& kolom)
{
    return QStringLiteral("(CASE WHEN IFNULL(%1uang_muka2, 0) <> 0 AND %1%2 < 0 THEN 0 ELSE %1%2 END)").arg(h, kolom);
}

// Guards the time between the question and the save: the user agreed to a certain amount, so
// another one must be asked about again. Both sides are rounded first, so calculation noise does
// not count as a change.
void periksaUangMukaDitanya(const QString& nomorOrder, double kini, double ditanya)
{
    if (angka::bulat2(kini) != angka::bulat2(ditanya))
        throw sudahBerubah(QStringLiteral("Uang muka order %1 yang belum terpakai sekarang %2, bukan %3 seperti yang "
                                          "ditanyakan")
                               .arg(nomorOrder, angka::standar(kini), angka::standar(ditanya)));
}

QString pesanTidakPerluDitutup(const QString& nomorOrder)
{
    return QStringLiteral("Order %1 sudah selesai dan tidak memiliki uang muka yang belum terpakai !").arg(nomorOrder);
}

QString teksTidakAdaLagi(const QString& jenis, const QString& nomor)
{
    return QStringLiteral("%1 %2 sudah tidak ada lagi: sudah dihapus, misalnya oleh kompresi data").arg(jenis, nomor.trimmed());
}

// Only builds the exception; the caller has to throw it. `keadaan` comes without a final full
// stop, which is added here.
Ditolak sudahBerubah(const QString& keadaan)
{
    return Ditolak(QStringLiteral("%1.\nData tidak disimpan: buka kembali datanya dan periksa lagi !").arg(keadaan));
}

// An order without freight sets no limit. Otherwise the amount may equal what is left but not
// exceed it: with 20000 left of 50000, 20000 passes and 20000.01 is refused.
void periksaBiayaKirimOrder(const QString& nomorOrder, double biayaKirimOrder, double sisa, double biayaKirim)
{
    if (angka::nol(biayaKirimOrder) || angka::bulat2(biayaKirim) <= angka::bulat2(sisa))
        return;
    throw Ditolak(QStringLiteral("Biaya kirim order %1 sebesar %2 dan yang belum ditagih tinggal %3, sedangkan biaya "
                                 "kirim yang diisi %4. Isi biaya kirim paling banyak %3 !")
                      .arg(nomorOrder.trimmed(), angka::standar(biayaKirimOrder), angka::standar(sisa),
                           angka::standar(biayaKirim)));
}

// Each row counts on its own, so an over-delivered row cannot cancel what is open on another: rows
// of 3, -2 and 0.004 give 3. TOTAL returns 0 when no row matches. `tabel` and `kolom` go into the
// text unbound and must be names from the program, never input.
double sisaOrder(const QSqlDatabase& db, const QString& tabel, const QString& kolom, const QString& nomor)
{
    return sql::satuNilai(db,
                          QStringLiteral("SELECT TOTAL(CASE WHEN sisa >= 0.005 THEN sisa ELSE 0 END) FROM %1 WHERE %2 = ?")
                              .arg(tabel, kolom),
                          {nomor})
        .value_or(0)
        .toDouble();
}

// Blanks alone count as empty. A negative total passes; only zero is refused.
void periksaIsian(std::initializer_list<QString> wajib, double total)
{
    for (const QString& s : wajib)
        if (s.trimmed().isEmpty())
            throw GalatData(pesanBelumLengkap());
    if (angka::sama(total, 0))
        throw GalatData(pesanBelumLengkap());
}

// Each amount is checked against the ones before it, and the first mismatch throws. Goods 100000,
// freight 10000 and VAT 11000 require a total of 121000; with 21000 paid and a deposit of 120000
// the remainder must be 0, not -20000.
void periksaJumlah(const JumlahDokumen& j, double barisBarang)
{
    const auto periksa = [](const QString& apa, double ada, const QString& dari, double harus) {
        // Both sides are rounded, so fractions left by multiplying quantity and price do not raise
        // a false mismatch.
        if (!angka::sama(angka::bulat2(ada), angka::bulat2(harus)))
            throw GalatData(QStringLiteral("%1 %2 tidak sama dengan %3 %4, hitung ulang transaksi Anda !")
                                .arg(apa, angka::standar(ada), dari, angka::standar(angka::bulat2(harus))));
    };
    periksa(QStringLiteral("Total barang"), j.total, QStringLiteral("jumlah baris-barisnya"), barisBarang);
    periksa(QStringLiteral("Total seluruhnya"), j.totals, QStringLiteral("total barang + biaya kirim + PPN"),
            j.total + j.biayaKirim + j.ppn);
    periksa(QStringLiteral("Sisa"), j.sisa, QStringLiteral("total seluruhnya - uang muka - bayar"),
            sisaSetelahUangMuka(j.totals, j.bayar, j.uangMuka));
}

void periksaCaraBayar(double bayar, bool caraDipilih)
{
    if (!angka::sama(bayar, 0) && !caraDipilih)
        throw GalatData(pesanPilihCaraBayar());
}

std::optional<Detail> bacaDetail(const QSqlDatabase& db, const TabelDetail& tabel, const QString& nomor)
{
    QSqlQuery h = sql::jalankan(db,
                                QStringLiteral("SELECT total, biaya_kirim, ppn, totals, uang_muka, %2 FROM %1 "
                                               "WHERE nomor = ? ORDER BY rowid LIMIT 1")
                                    .arg(tabel.kepala, tabel.uangMukaDitawarkan),
                                {nomor});
    if (!sql::lanjut(h))
        return std::nullopt;
    Detail d;
    d.total = h.value(0).toDouble();
    d.biayaKirim = h.value(1).toDouble();
    d.ppn = h.value(2).toDouble();
    d.totals = h.value(3).toDouble();
    d.uangMuka = h.value(4).toDouble();
    // The header's uang_muka enters as the payment, and the sixth column as the deposit offered.
    // The remainder is therefore computed anew here, not read from a stored column.
    const Bayaran bayaran = bayaranDokumen(d.totals, d.uangMuka, h.value(5).toDouble());
    d.uangMukaDipakai = bayaran.uangMuka;
    d.sisa = bayaran.sisa;
    // A header without rows still gives a Detail, with an empty list; only a missing header gives
    // nullopt.
    QSqlQuery b = sql::jalankan(db,
                                QStringLiteral("SELECT kode, nama, jumlah, satuan, harga, total FROM %1 WHERE nomor = ? "
                                               "ORDER BY %2")
                                    .arg(tabel.baris, tabel.urut),
                                {nomor});
    while (sql::lanjut(b))
        d.baris << BarisDetail{b.value(0).toString(), b.value(1).toString(), b.value(2).toDouble(),
                               b.value(3).toString(), b.value(4).toDouble(), b.value(5).toDouble()};
    return d;
}

}  // namespace selvantar::dokumen
