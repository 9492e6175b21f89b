#include "cashbank/slip.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "platform/report/format.h"

namespace selvantar::kasbank {

namespace lp = platform::laporan;

namespace {

const char* const kataAngka[] = {"", "SATU ", "DUA ", "TIGA ", "EMPAT ", "LIMA ", "ENAM ", "TUJUH ", "DELAPAN ", "SEMBILAN "};
const char* const kataSkala[] = {"MILYAR ", "JUTA ", "RIBU ", ""};

QString kata(int digit) { return QString::fromLatin1(kataAngka[digit]); }

// The amount rounded to four decimals as plain text: no thousands separators, no trailing
// zeros, the minus sign only on a value that is not zero.
QString teksPolos(double jumlah) { return angka::polos(jumlah, 4); }

// The header's amount column: a receipt's money came in on the debit side, a payment's went out
// on the credit side; the lines carry the opposite side.
QString kolomKepala(Arah arah) { return arah == Arah::Masuk ? QStringLiteral("debet") : QStringLiteral("kredit"); }
QString kolomBaris(Arah arah) { return arah == Arah::Masuk ? QStringLiteral("kredit") : QStringLiteral("debet"); }
QString tabelKepala(Buku buku) { return buku == Buku::Kas ? QStringLiteral("hkasbank") : QStringLiteral("hbank"); }

// The entry joined to its lines, in the order the lines were written. `nilai` names the line
// amount "nilai" (the receipt) instead of its own column name (the validation print).
lp::DataLaporan barisEntri(const QSqlDatabase& db, Buku buku, Arah arah, const QString& nomor, bool nilai)
{
    const QString h = tabelKepala(buku);
    QString kolom = QStringLiteral("%1.nomor, %1.tanggal, ").arg(h);
    if (buku == Buku::Bank)
        kolom += QStringLiteral("hbank.nama_bank, ");
    kolom += QStringLiteral("%1.%2, %1.no_ref, %1.keterangan, dkasbank.perkiraan, dkasbank.deskripsi, dkasbank.%3")
                 .arg(h, kolomKepala(arah), kolomBaris(arah));
    if (nilai)
        kolom += QStringLiteral(" AS nilai");
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT %1 FROM %2 INNER JOIN dkasbank ON %2.nomor = dkasbank.nomor "
                                               "WHERE %2.nomor = ? ORDER BY dkasbank.rowid")
                                    .arg(kolom, h),
                                {nomor});
    return lp::DataLaporan::dariQuery(q);
}

// The entry's header, on its row: tanggal, nomor, (bank) nama_bank, no_ref, keterangan and the
// amount. GalatData when the number is not stored (the page shows another number by now).
QSqlQuery kepalaEntri(const QSqlDatabase& db, Buku buku, Arah arah, const QString& nomor)
{
    const QString kolomBank = buku == Buku::Bank ? QStringLiteral("nama_bank, ") : QString();
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT tanggal, nomor, %1no_ref, keterangan, %2 FROM %3 WHERE nomor = ? "
                                               "ORDER BY rowid LIMIT 1")
                                    .arg(kolomBank, kolomKepala(arah), tabelKepala(buku)),
                                {nomor});
    if (!sql::lanjut(q))
        throw GalatData(QStringLiteral("Transaksi %1 tidak ditemukan.").arg(nomor));
    return q;
}

}  // namespace

QString terbilang_grup(const QString& grup, int posisi)
{
    const int h = grup.at(0).digitValue();
    const int t = grup.at(1).digitValue();
    const int u = grup.at(2).digitValue();
    QString hasil;
    if (h == 1)
        hasil += QStringLiteral("SERATUS ");
    else if (h > 1)
        hasil += kata(h) + QStringLiteral("RATUS ");
    if (t == 1) {
        if (u == 0)
            hasil += QStringLiteral("SEPULUH ");
        else if (u == 1)
            hasil += QStringLiteral("SEBELAS ");
        else
            hasil += kata(u) + QStringLiteral("BELAS ");
        return hasil;  // the units were read with the tens
    }
    if (t > 1)
        hasil += kata(t) + QStringLiteral("PULUH ");
    if (u == 1 && h == 0 && t == 0 && posisi == 3)
        hasil += QStringLiteral("SE");  // "RIBU " follows: "SERIBU "
    else
        hasil += kata(u);
    return hasil;
}

QString terbilang(double jumlah)
{
    const QString rupiah = QStringLiteral("RUPIAH");
    const QString polos = teksPolos(jumlah);
    if (polos.size() >= 13)
        return QStringLiteral("Melebihi batas maksimum !") + rupiah;

    // The whole number, the fraction rounded half away from zero, read from the text so that no
    // binary rounding creeps in.
    const bool minus = polos.startsWith(QLatin1Char('-'));
    const QString besar = minus ? polos.mid(1) : polos;
    const int titik = besar.indexOf(QLatin1Char('.'));
    qint64 utuh = (titik < 0 ? besar : besar.left(titik)).toLongLong();
    if (titik >= 0 && besar.at(titik + 1).digitValue() >= 5)
        ++utuh;

    const QString digit = QStringLiteral("%1").arg(utuh, 12, 10, QLatin1Char('0'));
    QString hasil;
    for (int p = 1; p <= 4; ++p) {
        const QString grup = digit.mid((p - 1) * 3, 3);
        if (grup.toInt() > 0)
            hasil += terbilang_grup(grup, p) + QString::fromLatin1(kataSkala[p - 1]);
    }
    if (minus && utuh > 0)
        hasil.prepend(QStringLiteral("MINUS "));
    return hasil + rupiah;
}

QString layoutValidasi(Buku buku, Arah arah)
{
    const int n = 10 + (buku == Buku::Bank ? 2 : 0) + (arah == Arah::Keluar ? 1 : 0);
    return QStringLiteral("DataReport%1").arg(n);
}

QString layoutTandaTerima(Buku buku)
{
    return buku == Buku::Kas ? QStringLiteral("SlipTransKas") : QStringLiteral("SlipTransBank");
}

lp::Laporan slipValidasi(const QSqlDatabase& db, Buku buku, Arah arah, const QString& nomor)
{
    lp::DataLaporan data = barisEntri(db, buku, arah, nomor, false);
    // The heading is the entry's own header; a voucher whose lines were all deleted has it too.
    QSqlQuery q = kepalaEntri(db, buku, arah, nomor);
    QStringList kepala{lp::format(q.value(0), QStringLiteral("Short Date"))};
    const int kolomJumlah = buku == Buku::Kas ? 4 : 5;
    for (int k = 1; k < kolomJumlah; ++k)
        kepala << q.value(k).toString();

    lp::Laporan r = lp::Laporan::muat(layoutValidasi(buku, arah));
    r.setData(std::move(data));
    r.setTeks(buku == Buku::Kas ? QStringLiteral("Label3") : QStringLiteral("Label2"), kepala.join(QStringLiteral(" / ")));
    r.setTeks(QStringLiteral("Label17"), angka::standar(q.value(kolomJumlah).toDouble()));
    return r;
}

lp::Laporan slipTandaTerima(const QSqlDatabase& db, Buku buku, Arah arah, const KepalaSlip& k)
{
    kepalaEntri(db, buku, arah, k.nomor);  // no slip for a number that was not stored
    lp::Laporan r = lp::Laporan::muat(layoutTandaTerima(buku));
    r.setData(barisEntri(db, buku, arah, k.nomor, true));

    const auto usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    const bool masuk = arah == Arah::Masuk;
    QMap<QString, QString> teks{
        {QStringLiteral("Label2"), usaha.nama},
        {QStringLiteral("Label3"), usaha.alamat},
        {QStringLiteral("Label4"), usaha.telepon + QStringLiteral(" / ") + usaha.fax},
        {QStringLiteral("Label15"), k.nomor},
        {QStringLiteral("Label16"), k.tanggal},
        {QStringLiteral("Label25"), k.noRef},
        {QStringLiteral("Label18"), k.keterangan},
        {QStringLiteral("Label22"), k.total},
        {QStringLiteral("Label29"), QStringLiteral("# ") + terbilang(angka::baca(k.total)) + QStringLiteral(" #")},
        {QStringLiteral("Label34"), k.namaUser},
    };
    if (buku == Buku::Kas) {
        teks.insert(QStringLiteral("Label17"), masuk ? QStringLiteral("KAS MASUK") : QStringLiteral("KAS KELUAR"));
        teks.insert(QStringLiteral("Label32"), masuk ? QStringLiteral("Penyetor") : QStringLiteral("Penerima"));
    } else {
        // The bank receipt keeps its designed "Penerima," in both directions.
        teks.insert(QStringLiteral("Label17"), masuk ? QStringLiteral("BANK MASUK") : QStringLiteral("BANK KELUAR"));
        teks.insert(QStringLiteral("Label37"), k.kodeBank + QStringLiteral(" / ") + k.namaBank);
    }
    r.setTeks(teks);
    return r;
}

}  // namespace selvantar::kasbank
