#include "receivables/cetak_pos.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/perusahaan.h"
#include "core/sql.h"
#include "platform/report/format.h"

namespace selvantar::cetak_pos {

namespace lp = platform::laporan;

namespace {

// One slip: its layout, its query and the header columns its labels take. The document is the
// left side of the join so that a document without lines still gives its header; `dnomor`
// tells such a row from a line.
struct Slip {
    const char* layout;
    const char* perintah;
    const char* mitra;       // Label6: the partner's name
    const char* keterangan;  // Label19
    const char* label23;     // the way of payment, or the due date
    bool label23Tanggal;
    const char* jumlah;      // Label17: the document's amount
};

// What the printouts of one side read.
struct Sumber {
    Slip pelunasan;  // the receipt or payment
    Slip manual;     // the receivable or payable entered by hand
    const char* ledger;
    const char* tabelPos;  // the open items
    const char* kodePos;
    const char* namaPos;
};

const Sumber& sumber(Sisi sisi)
{
    static const Sumber piutang{
        {"DataReport9",
         "SELECT bpiutang.rowid AS hrowid, bpiutang.nomor, bpiutang.tanggal, bpiutang.keterangan, bpiutang.pelanggan, "
         "bpiutang.cara_bayar, bpiutang.jumlah, dbpiutang.nomor AS dnomor, dbpiutang.jumlah AS djumlah, "
         "dbpiutang.no_ref AS dno_ref, dbpiutang.keterangan AS dketerangan, dbpiutang.sebelumnya AS dsebelumnya, "
         "dbpiutang.sisa AS dsisa, dbpiutang.tanggal_st AS dtanggal_st "
         "FROM bpiutang LEFT JOIN dbpiutang ON bpiutang.nomor = dbpiutang.nomor WHERE bpiutang.nomor = ? "
         "ORDER BY bpiutang.rowid DESC, dbpiutang.rowid",
         "pelanggan", "keterangan", "cara_bayar", false, "jumlah"},
        {"DataReport4",
         "SELECT piutang.rowid AS hrowid, piutang.nomor, piutang.tanggal, piutang.nama_pelanggan, "
         "piutang.keterangan AS hketerangan, piutang.debet AS jdebet, piutang.jatuh_tempo, dtrpiutang.nomor AS dnomor, "
         "dtrpiutang.keterangan, dtrpiutang.debet "
         "FROM piutang LEFT JOIN dtrpiutang ON dtrpiutang.nomor = piutang.nomor WHERE piutang.nomor = ? "
         "ORDER BY piutang.rowid DESC, dtrpiutang.rowid",
         "nama_pelanggan", "hketerangan", "jatuh_tempo", true, "jdebet"},
        "tPiutangR3",
        "piutang",
        "kode_pelanggan",
        "nama_pelanggan",
    };
    static const Sumber hutang{
        {"DataReport5",
         "SELECT bhutang.rowid AS hrowid, bhutang.nomor, bhutang.tanggal, bhutang.keterangan, bhutang.pemasok, "
         "bhutang.cara_bayar, bhutang.jumlah, dbhutang.nomor AS dnomor, dbhutang.jumlah AS djumlah, "
         "dbhutang.keterangan AS dketerangan "
         "FROM bhutang LEFT JOIN dbhutang ON bhutang.nomor = dbhutang.nomor WHERE bhutang.nomor = ? "
         "ORDER BY bhutang.rowid DESC, dbhutang.rowid",
         "pemasok", "keterangan", "cara_bayar", false, "jumlah"},
        {"Datareport2",
         "SELECT hutang.rowid AS hrowid, hutang.nomor, hutang.tanggal, hutang.nama_pemasok, "
         "hutang.keterangan AS hketerangan, hutang.kredit AS jkredit, hutang.jatuh_tempo, dtrhutang.nomor AS dnomor, "
         "dtrhutang.keterangan, dtrhutang.kredit "
         "FROM hutang LEFT JOIN dtrhutang ON dtrhutang.nomor = hutang.nomor WHERE hutang.nomor = ? "
         "ORDER BY hutang.rowid DESC, dtrhutang.rowid",
         "nama_pemasok", "hketerangan", "jatuh_tempo", true, "jkredit"},
        "tHutangR3",
        "hutang",
        "kode_pemasok",
        "nama_pemasok",
    };
    return sisi == Sisi::Piutang ? piutang : hutang;
}

QString s(const char* teks) { return QString::fromLatin1(teks); }

QString tanggal(const QVariant& nilai) { return lp::format(nilai, QStringLiteral("Short Date")); }

// The document's rows of a slip query: the header values from its first row, the detail rows
// those that come from a line. Should the number be stored twice, the latest document is the
// one printed (the one just saved) and the other's rows are left out.
struct Dokumen {
    lp::DataLaporan baris;
    QVariantMap kepala;
};

Dokumen bacaDokumen(const QSqlDatabase& db, const char* perintah, const QString& nomor)
{
    QSqlQuery q = sql::jalankan(db, s(perintah), {nomor});
    const lp::DataLaporan semua = lp::DataLaporan::dariQuery(q);
    if (semua.jumlahBaris() == 0)
        throw GalatData(QStringLiteral("Transaksi %1 tidak ditemukan.").arg(nomor));
    Dokumen d{lp::DataLaporan(semua.kolom()), {}};
    for (int k = 0; k < semua.kolom().size(); ++k)
        d.kepala.insert(semua.kolom().at(k), semua.nilai(0, k));
    const int dnomor = semua.indeks(QStringLiteral("dnomor"));
    const int hrowid = semua.indeks(QStringLiteral("hrowid"));
    for (int r = 0; r < semua.jumlahBaris(); ++r) {
        if (semua.nilai(r, dnomor).isNull() || semua.nilai(r, hrowid) != semua.nilai(0, hrowid))
            continue;
        QVariantList nilai;
        for (int k = 0; k < semua.kolom().size(); ++k)
            nilai << semua.nilai(r, k);
        d.baris.tambah(std::move(nilai));
    }
    return d;
}

// The slip of document `nomor`: its rows, the company heading and the header labels.
lp::Laporan cetakSlip(const QSqlDatabase& db, const Slip& slip, const QString& nomor)
{
    Dokumen d = bacaDokumen(db, slip.perintah, nomor);
    const QVariantMap& k = d.kepala;
    lp::Laporan r = lp::Laporan::muat(s(slip.layout));
    const QVariant label23 = k.value(s(slip.label23));
    const auto usaha = data_perusahaan::baca(db).value_or(data_perusahaan::Data{});
    r.setTeks({{QStringLiteral("Label20"), usaha.nama},
               {QStringLiteral("Label21"), usaha.alamat},
               {QStringLiteral("Label2"), k.value(QStringLiteral("nomor")).toString()},
               {QStringLiteral("Label4"), tanggal(k.value(QStringLiteral("tanggal")))},
               {QStringLiteral("Label6"), k.value(s(slip.mitra)).toString()},
               {QStringLiteral("Label19"), k.value(s(slip.keterangan)).toString()},
               {QStringLiteral("Label23"), slip.label23Tanggal ? tanggal(label23) : label23.toString()},
               {QStringLiteral("Label17"), angka::standar(k.value(s(slip.jumlah)).toDouble())}});
    r.setData(std::move(d.baris));
    return r;
}

}  // namespace

QString layoutSlipPelunasan(Sisi sisi) { return s(sumber(sisi).pelunasan.layout); }
QString layoutSlipManual(Sisi sisi) { return s(sumber(sisi).manual.layout); }
QString layoutBukuBantu(Sisi sisi) { return s(sumber(sisi).ledger); }

QString pesanMitraBelumDipilih(Sisi sisi)
{
    return sisi == Sisi::Piutang ? QStringLiteral(" Nama Pelanggan Belum dipilih...")
                                 : QStringLiteral(" Nama Pemasok Belum dipilih...");
}

lp::Laporan slipPelunasan(const QSqlDatabase& db, Sisi sisi, const QString& nomor)
{
    return cetakSlip(db, sumber(sisi).pelunasan, nomor);
}

lp::Laporan slipManual(const QSqlDatabase& db, Sisi sisi, const QString& nomor)
{
    return cetakSlip(db, sumber(sisi).manual, nomor);
}

lp::DataLaporan barisBukuBantu(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra,
                               const SaringanBukuBantu& saringan)
{
    const Sumber& u = sumber(sisi);
    // The code as asked for, not as each item stores it: codes match without regard to case, and
    // the items of one partner make one group.
    QString perintah = QStringLiteral("SELECT ? AS %1, %2, nomor, tanggal, no_ref, keterangan, debet, kredit, sisa "
                                      "FROM %3 WHERE %1 = ?")
                           .arg(s(u.kodePos), s(u.namaPos), s(u.tabelPos));
    QVariantList nilai{kodeMitra.trimmed(), kodeMitra.trimmed()};
    if (saringan.belumLunasSaja)
        perintah += QStringLiteral(" AND status = 'b'");
    if (saringan.dari.isValid() && saringan.sampai.isValid()) {
        // Stored dates may carry a time: the end day counts whole.
        perintah += QStringLiteral(" AND substr(tanggal, 1, 10) BETWEEN ? AND ?");
        nilai << saringan.dari.toString(Qt::ISODate) << saringan.sampai.toString(Qt::ISODate);
    }
    perintah += QStringLiteral(" ORDER BY tanggal, rowid");
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    return lp::DataLaporan::dariQuery(q);
}

lp::Laporan bukuBantu(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra, const QString& namaMitra,
                      const SaringanBukuBantu& saringan)
{
    lp::DataLaporan data = barisBukuBantu(db, sisi, kodeMitra, saringan);
    QMap<QString, QString> teks{
        {QStringLiteral("Label2"), data_perusahaan::baca(db).value_or(data_perusahaan::Data{}).nama},
        {QStringLiteral("Label6"), namaMitra}};
    if (sisi == Sisi::Piutang) {
        // The customer's name as the listed items carry it.
        if (data.jumlahBaris() > 0)
            teks[QStringLiteral("Label6")] = data.nilai(0, QStringLiteral("nama_pelanggan")).toString();
    } else {
        teks.insert(QStringLiteral("Label1"), kodeMitra.trimmed());
    }
    lp::Laporan r = lp::Laporan::muat(layoutBukuBantu(sisi));
    r.setData(std::move(data));
    r.setTeks(teks);
    return r;
}

}  // namespace selvantar::cetak_pos
