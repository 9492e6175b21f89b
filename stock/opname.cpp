#include "stock/opname.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/dokumen.h"
#include "core/hak.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/perusahaan.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/posting.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "platform/report/format.h"

namespace selvantar::opname {
namespace {

// The selection's filter; the column comes from this fixed list only, the value is bound.
QString saringan(const Pilihan& p)
{
    static const char* const kolom[] = {"deskripsi_barang", "keterangan1", "keterangan2", "keterangan3"};
    const int i = p.cara == Pilihan::Cara::Perkiraan ? 0 : qBound(1, p.keterangan, 3);
    return QStringLiteral("%1 = ? AND Status = 'Aktif'").arg(QLatin1String(kolom[i]));
}

// The columns each reset writes, per location; the right-hand sides read the row as it was.
QString kolomReset(Lokasi lokasi, Reset cara)
{
    const bool gudang = lokasi == Lokasi::Gudang;
    const QString hitung = gudang ? QStringLiteral("manual") : QStringLiteral("manual_e");
    const QString beda = gudang ? QStringLiteral("beda") : QStringLiteral("beda_e");
    const QString jumlah = gudang ? QStringLiteral("jumlah_akhir") : QStringLiteral("jumlah_etalase");
    const QString mobile = gudang ? QStringLiteral("stock_mobile") : QStringLiteral("stock_mobile_e");
    switch (cara) {
    case Reset::Nol:
        return QStringLiteral("%1 = 0, %2 = 0 - IFNULL(%3, 0)").arg(hitung, beda, jumlah);
    case Reset::Jumlah:
        return QStringLiteral("%1 = IFNULL(%3, 0), %2 = 0").arg(hitung, beda, jumlah);
    case Reset::Mobile:
        return QStringLiteral("%1 = IFNULL(%4, 0), %2 = IFNULL(%4, 0) - IFNULL(%3, 0), %4 = 0")
            .arg(hitung, beda, jumlah, mobile);
    }
    return {};
}

// The count columns of a location: count, difference.
QString kolomHitung(Lokasi lokasi) { return lokasi == Lokasi::Gudang ? QStringLiteral("manual") : QStringLiteral("manual_e"); }
QString kolomBeda(Lokasi lokasi) { return lokasi == Lokasi::Gudang ? QStringLiteral("beda") : QStringLiteral("beda_e"); }

namespace lp = platform::laporan;

// The journal of a posting, built in memory before it is written once. An inventory amount
// joins a line of its account that carries its side, so one inventory account can have a debit
// line (surpluses) and a credit line (shortages); an income or expense amount joins any line of
// its account, so equal income and expense accounts share one line with both sides. Lines keep
// the order in which they were opened.
class JurnalSelisih {
public:
    void persediaan(const QString& perkiraan, const QString& deskripsi, bool debet, double nilai)
    {
        tambah(cari(perkiraan, debet ? Sisi::Debet : Sisi::Kredit), perkiraan, deskripsi, debet, nilai);
    }
    void lawan(const QString& perkiraan, const QString& deskripsi, bool debet, double nilai)
    {
        tambah(cari(perkiraan, Sisi::Mana), perkiraan, deskripsi, debet, nilai);
    }
    // The lines with their amounts to the cent.
    QList<ledger::BarisJurnal> baris() const
    {
        QList<ledger::BarisJurnal> hasil;
        for (const Baris& b : baris_) {
            ledger::BarisJurnal j = b.baris;
            j.debet = angka::bulat2(j.debet);
            j.kredit = angka::bulat2(j.kredit);
            hasil.append(j);
        }
        return hasil;
    }

private:
    enum class Sisi { Debet, Kredit, Mana };
    struct Baris {
        ledger::BarisJurnal baris;
        bool debet = false;   // has taken a debit amount
        bool kredit = false;  // has taken a credit amount
    };

    qsizetype cari(const QString& perkiraan, Sisi sisi) const
    {
        for (qsizetype i = 0; i < baris_.size(); ++i) {
            const Baris& b = baris_[i];
            // Account numbers compare without regard to case, as the database compares them.
            if (b.baris.perkiraan.compare(perkiraan, Qt::CaseInsensitive) != 0)
                continue;
            if (sisi == Sisi::Mana || (sisi == Sisi::Debet && b.debet) || (sisi == Sisi::Kredit && b.kredit))
                return i;
        }
        return -1;
    }

    void tambah(qsizetype i, const QString& perkiraan, const QString& deskripsi, bool debet, double nilai)
    {
        if (i < 0) {
            i = baris_.size();
            Baris baru;
            baru.baris.perkiraan = perkiraan;
            baru.baris.deskripsi = deskripsi;
            baris_.append(baru);
        }
        Baris& b = baris_[i];
        (debet ? b.baris.debet : b.baris.kredit) += nilai;
        (debet ? b.debet : b.kredit) = true;
    }

    QList<Baris> baris_;
};

// One recap row as the posting reads it, with its item's inventory account, and whether the
// item still has the count and difference the recap took (another posting, a re-stock, a new
// count or a reset since then changes them), and its system quantity still lies that difference
// away from the count (a sale or purchase since moves the quantity but not the difference).
struct BarisPosting {
    QString kode, nama, satuan;
    double manual = 0, selisih = 0, hpp = 0;
    QString perkiraan, deskripsi;
    bool masihSama = true;
    barang::Barang barang;  // the item's code, average cost and stock on hand as they are now
};

QVector<BarisPosting> bacaRekapPosting(const QSqlDatabase& db, const QString& userId, Lokasi lokasi)
{
    // The count columns come from the fixed location names; the user is bound.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT p.kode, p.nama, p.satuan, p.manual, p.selisih, p.hpp, b.perkiraan_barang, "
                       "b.deskripsi_barang, b.kode IS NOT NULL, IFNULL(b.%1, 0), IFNULL(b.%2, 0), IFNULL(b.%3, 0), "
                       "IFNULL(b.hpp, 0), IFNULL(b.jumlah_akhir, 0), IFNULL(b.jumlah_etalase, 0) "
                       "FROM penyesuaian p LEFT JOIN barang b ON b.kode = p.kode "
                       "WHERE p.user_id = ? ORDER BY p.rowid")
            .arg(kolomHitung(lokasi), kolomBeda(lokasi), kartu::kolomJumlah(lokasi)),
        {userId});
    QVector<BarisPosting> hasil;
    while (sql::lanjut(q)) {
        if (!q.value(8).toBool())
            throw GalatData(
                QStringLiteral("Barang dengan kode : %1 tidak ditemukan!").arg(q.value(0).toString().toUpper()));
        BarisPosting b{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toString(), q.value(7).toString()};
        b.masihSama = angka::sama(q.value(9).toDouble(), b.manual) && angka::sama(q.value(10).toDouble(), b.selisih) &&
                      angka::sama(b.manual - q.value(11).toDouble(), b.selisih);
        b.barang.kode = b.kode;
        b.barang.hpp = q.value(12).toDouble();
        b.barang.jumlahAkhir = q.value(13).toDouble();
        b.barang.jumlahEtalase = q.value(14).toDouble();
        hasil.append(b);
    }
    return hasil;
}

}  // namespace

QStringList daftarGrup(const QSqlDatabase& db)
{
    QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT DISTINCT deskripsi_barang FROM barang "
                                                   "WHERE deskripsi_barang IS NOT NULL ORDER BY deskripsi_barang"));
    QStringList hasil;
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

int nomorKeterangan(const barang::JudulEtalase& judul, const QString& caption)
{
    if (caption == judul.k1)
        return 1;
    if (caption == judul.k2)
        return 2;
    return 3;
}

QVector<BarisHitung> daftarBarang(const QSqlDatabase& db, const Pilihan& p)
{
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT ID, kode, nama, nunit, jumlah_akhir, jumlah_etalase, manual, manual_e, hpp FROM barang "
                       "WHERE %1 ORDER BY nama")
            .arg(saringan(p)),
        {p.nilai});
    QVector<BarisHitung> hasil;
    while (sql::lanjut(q)) {
        BarisHitung b;
        b.id = q.value(0).toLongLong();
        b.kode = q.value(1).toString();
        b.nama = q.value(2).toString();
        b.nunit = q.value(3).toString();
        b.jumlahAkhir = q.value(4).toDouble();
        b.jumlahEtalase = q.value(5).toDouble();
        b.manual = q.value(6).toDouble();
        b.manualE = q.value(7).toDouble();
        b.hpp = q.value(8).toDouble();
        hasil.append(b);
    }
    return hasil;
}

std::optional<double> bacaHitungan(const QString& teks)
{
    // A count as typed or as the list shows it: "2.5" or "2,5", no thousands.
    bool ok = false;
    const double nilai = angka::bacaKuantitas(teks, &ok);
    if (!ok || teks.trimmed().isEmpty())
        return std::nullopt;
    return nilai;
}

QString pesanHitunganMinus(const QString& kode)
{
    return QStringLiteral("Jumlah hitungan barang %1 tidak boleh kurang dari 0 !").arg(kode.trimmed());
}

double simpanHitungan(const QSqlDatabase& db, const QString& userId, const QString& kode, Lokasi lokasi,
                      const QString& teks)
{
    const std::optional<double> hitungan = bacaHitungan(teks);
    if (!hitungan)
        throw GalatData(QStringLiteral("Jumlah hitungan harus angka."));
    // A count is what lies on the shelf: 0 and more. Below 0 it would post a loss of more than
    // the stock holds.
    if (!(*hitungan >= 0))
        throw GalatData(pesanHitunganMinus(kode));
    const QString perintah =
        lokasi == Lokasi::Gudang
            ? QStringLiteral("UPDATE barang SET manual = ?, beda = ? - IFNULL(jumlah_akhir, 0) WHERE kode = ?")
            : QStringLiteral("UPDATE barang SET manual_e = ?, beda_e = ? - IFNULL(jumlah_etalase, 0) WHERE kode = ?");
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::stockOpname});
        if (sql::jumlahBerubah(db, perintah, {*hitungan, *hitungan, kode}) != 1)
            throw GalatData(QStringLiteral("Barang %1 tidak ada.").arg(kode));
    });
    return *hitungan;
}

void samakanHitungan(const QSqlDatabase& db, const QString& kode, Lokasi lokasi)
{
    const QString perintah =
        QStringLiteral("UPDATE barang SET %1 WHERE kode = ?").arg(kolomReset(lokasi, Reset::Jumlah));
    if (sql::jumlahBerubah(db, perintah, {kode}) != 1)
        throw GalatData(QStringLiteral("Barang %1 tidak ada.").arg(kode));
}

int reset(const QSqlDatabase& db, const QString& userId, const Pilihan& p, Lokasi lokasi, Reset cara,
          const Kemajuan& kemajuan)
{
    int semua = 0;
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::stockOpname});
        // The items first, in the grid's order, then one update per item, so that the progress can be
        // told.
        QVector<qint64> id;
        const QString perintah = QStringLiteral("SELECT ID FROM barang WHERE %1 ORDER BY nama").arg(saringan(p));
        QSqlQuery daftar = sql::jalankan(db, perintah, {p.nilai});
        while (sql::lanjut(daftar))
            id.append(daftar.value(0).toLongLong());
        daftar.finish();
        semua = int(id.size());
        if (kemajuan)
            kemajuan(0, semua);

        QSqlQuery ubah = sql::siapkan(db, QStringLiteral("UPDATE barang SET %1 WHERE ID = ?").arg(kolomReset(lokasi, cara)));
        for (int i = 0; i < semua; ++i) {
            sql::jalankan(ubah, {id[i]});
            if (kemajuan)
                kemajuan(i + 1, semua);
        }
    });
    return semua;
}

int rekapSelisih(const QSqlDatabase& db, const QString& userId, const Pilihan& p, Lokasi lokasi)
{
    const QString beda = kolomBeda(lokasi);
    int jumlah = 0;
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::stockOpname});
        sql::jalankan(db, QStringLiteral("DELETE FROM penyesuaian WHERE user_id = ?"), {userId});
        // The columns come from the fixed location names; the user and the selection are bound.
        jumlah = sql::jumlahBerubah(
            db,
            QStringLiteral("INSERT INTO penyesuaian (user_id, kode, nama, satuan, komputer, manual, selisih, hpp, \"Group\", "
                           "jumlah, debet, kredit) "
                           "SELECT ?, kode, nama, nunit, IFNULL(%1, 0), IFNULL(%2, 0), %3, IFNULL(hpp, 0), "
                           "deskripsi_barang, IFNULL(jumlah_akhir, 0) + IFNULL(jumlah_etalase, 0), "
                           "CASE WHEN %3 > 0 THEN IFNULL(hpp, 0) * %3 ELSE 0 END, "
                           "CASE WHEN %3 > 0 THEN 0 ELSE -(IFNULL(hpp, 0) * %3) END "
                           "FROM barang WHERE %4 AND %3 <> 0 ORDER BY nama, kode")
                .arg(kartu::kolomJumlah(lokasi), kolomHitung(lokasi), beda, saringan(p)),
            {userId, p.nilai});
    });
    return jumlah;
}

int jumlahRekap(const QSqlDatabase& db, const QString& userId)
{
    return sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM penyesuaian WHERE user_id = ?"), {userId})
        .value_or(0)
        .toInt();
}

QString keadaanDilewati(const QStringList& kode)
{
    return QStringLiteral("Selisih barang %1 sudah berubah sejak direkap (sudah dibukukan, dihitung ulang atau stoknya berubah)")
        .arg(kode.join(QStringLiteral(", ")));
}

lp::Laporan laporanRekap(const QSqlDatabase& db, const QString& userId, const QString& grup)
{
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("LStockOpname"));
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT kode, nama, satuan, komputer, manual, selisih, hpp, debet, kredit, "
                                               "debet - kredit AS mutasi FROM penyesuaian WHERE user_id = ? "
                                               "ORDER BY nama, kode"),
                                {userId});
    r.setData(lp::DataLaporan::dariQuery(q));
    r.setTeks(QStringLiteral("Label9"), lp::format(jam::hariIni(), QStringLiteral("DD-MMM-YYYY")));
    r.setTeks(QStringLiteral("Label15"), grup);
    return r;
}

std::optional<HasilPosting> postingSelisih(Simpanan& s, const PostingSelisih& p, const Kemajuan& kemajuan)
{
    s.periksaHak({hak::stockOpname});
    QVector<BarisPosting> rekap = bacaRekapPosting(s.db(), s.userId(), p.lokasi);
    if (rekap.isEmpty())
        return std::nullopt;
    // Only the rows whose item still has the recapped difference are booked: the others were
    // booked by another posting or counted again since the recap.
    QStringList dilewati;
    rekap.removeIf([&](const BarisPosting& b) {
        if (!b.masihSama)
            dilewati << b.kode;
        return !b.masihSama;
    });
    if (rekap.isEmpty())
        throw dokumen::sudahBerubah(keadaanDilewati(dilewati));
    const QDate hariIni = jam::hariIni();

    // Surplus d > 0 is worth x, a shortage y = −x, x being the change of the item's stock value
    // at its average cost, so the inventory account keeps equal to the stock value.
    JurnalSelisih susun;
    double jumlah = 0;
    barang::PokokKeluar pokok;
    for (const BarisPosting& b : rekap) {
        barang::periksaAkunTerisi(b.kode, b.nama, barang::AkunBarang::Persediaan, b.perkiraan);
        const double nilai = -pokok.keluar(b.barang, -b.selisih);
        if (b.selisih > 0) {
            susun.persediaan(b.perkiraan, b.deskripsi, true, nilai);
            susun.lawan(p.perkiraanPendapatan, p.namaPendapatan, false, nilai);
            jumlah += nilai;
        } else {
            susun.lawan(p.perkiraanBiaya, p.namaBiaya, true, -nilai);
            susun.persediaan(b.perkiraan, b.deskripsi, false, -nilai);
            jumlah -= nilai;
        }
    }
    ledger::Jurnal j;
    j.tanggal = hariIni;
    j.kode = QStringLiteral("py");
    j.noRef = QStringLiteral("-");
    j.keterangan = QStringLiteral("Stock Opname");
    j.jumlah = angka::bulat2(jumlah);
    j.baris = susun.baris();
    HasilPosting h;
    h.nomor = ledger::tulisJurnal(s, j);
    h.jumlah = j.jumlah;

    kartu::Pencatat pencatat(s);
    const int semua = int(rekap.size());
    if (kemajuan)
        kemajuan(0, semua);
    for (int i = 0; i < semua; ++i) {
        const BarisPosting& b = rekap[i];
        const bool lebih = b.selisih > 0;
        kartu::Gerak g;
        g.kode = b.kode;
        g.tanggal = hariIni;
        g.noRef = lebih ? QStringLiteral("StckOp") : QStringLiteral("-");
        g.namaP = QStringLiteral("Stock Opname");
        g.nama = b.nama;
        g.satuan = b.satuan;
        g.waktu = p.waktu;
        g.harga = b.hpp;
        g.total = b.hpp * b.selisih;
        (lebih ? g.masuk : g.keluar) = lebih ? b.selisih : -b.selisih;
        g.lokasi = p.lokasi;
        // The difference cleared; a surplus keeps the count it was taken from.
        g.hapusSelisih = true;
        if (lebih)
            g.hitungan = b.manual;
        pencatat.catatGerak(g);
        if (kemajuan)
            kemajuan(i + 1, semua);
    }
    sql::jalankan(s.db(), QStringLiteral("DELETE FROM penyesuaian WHERE user_id = ?"), {s.userId()});
    h.baris = semua;
    h.dilewati = dilewati;
    return h;
}

lp::Laporan lembarStok(const QSqlDatabase& db)
{
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("stockopname"));
    QSqlQuery q = sql::jalankan(
        db, QStringLiteral("SELECT kode, nama, nunit, perkiraan_barang, deskripsi_barang, jumlah_awal, jumlah_beli, masuk, "
                           "keluar, jumlah_akhir, jumlah_etalase, "
                           "IFNULL(jumlah_akhir, 0) + IFNULL(jumlah_etalase, 0) AS total, "
                           "IFNULL(masuk, 0) - IFNULL(jumlah_beli, 0) AS lain "
                           "FROM barang WHERE Status = 'Aktif' "
                           "ORDER BY perkiraan_barang, deskripsi_barang, nama, kode"));
    r.setData(lp::DataLaporan::dariQuery(q));
    r.setTeks(data_perusahaan::teksLabel(db));
    const std::optional<QDate> awal = barang::tanggalTutupStok(db);
    r.setTeks(QStringLiteral("Label8"), awal ? lp::format(*awal, QStringLiteral("DD-MMM-YYYY")) : QString());
    r.setTeks(QStringLiteral("Label11"), lp::format(jam::hariIni(), QStringLiteral("DD/MMM/YYYY")));
    return r;
}

}  // namespace selvantar::opname
