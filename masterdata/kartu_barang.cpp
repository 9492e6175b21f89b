#include "masterdata/kartu_barang.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QHash>
#include <QSqlQuery>

#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "core/skema.h"
#include "masterdata/kartu_stok.h"

namespace selvantar::kartu {
namespace {

std::optional<double> angkaAtauKosong(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// Rows in the column order id, tanggal, no_ref, keluar, masuk, harga, namaP, sisa, waktu.
QVector<BarisKartu> bacaBaris(QSqlQuery& q, qsizetype perkiraan)
{
    QVector<BarisKartu> hasil;
    hasil.reserve(perkiraan);
    while (sql::lanjut(q)) {
        BarisKartu b;
        b.id = q.value(0).toLongLong();
        b.tanggal = q.value(1).toString();
        b.noRef = q.value(2).toString();
        b.keluar = angkaAtauKosong(q.value(3));
        b.masuk = angkaAtauKosong(q.value(4));
        b.harga = angkaAtauKosong(q.value(5));
        b.namaP = q.value(6).toString();
        b.sisa = angkaAtauKosong(q.value(7));
        b.waktu = q.value(8).toString();
        hasil.append(std::move(b));
    }
    return hasil;
}

// The sums, balances and entry range of rows in the order they are shown.
Tampilan susunTampilan(QVector<BarisKartu> baris)
{
    Tampilan t;
    t.baris = std::move(baris);
    if (t.baris.isEmpty())
        return t;
    const BarisKartu& awal = t.baris.first();
    t.awal = awal.sisa.value_or(0) + awal.keluar.value_or(0) - awal.masuk.value_or(0);
    t.akhir = t.baris.last().sisa;
    t.idMin = t.idMax = awal.id;
    for (const BarisKartu& b : std::as_const(t.baris)) {
        t.totalKeluar += b.keluar.value_or(0);
        t.totalMasuk += b.masuk.value_or(0);
        t.idMin = std::min(t.idMin, b.id);
        t.idMax = std::max(t.idMax, b.id);
    }
    return t;
}

// Date, then time of day, then entry (the rows come by id and the sort is stable). Stored
// dates and times of the usual shape become one number each, so a long card sorts quickly;
// any other shape sorts as text.
bool kunciWaktu(const QString& tanggal, const QString& waktu, qint64* kunci)
{
    const auto angka = [](const QString& s, int dari, int panjang, int* hasil) {
        int n = 0;
        for (int i = dari; i < dari + panjang; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return false;
            n = n * 10 + (c - u'0');
        }
        *hasil = n;
        return true;
    };
    int y, m, d, h = 0, i = 0, dt = 0;
    if (tanggal.size() != 10 || !angka(tanggal, 0, 4, &y) || !angka(tanggal, 5, 2, &m) || !angka(tanggal, 8, 2, &d))
        return false;
    if (!waktu.isEmpty() &&
        (waktu.size() != 8 || !angka(waktu, 0, 2, &h) || !angka(waktu, 3, 2, &i) || !angka(waktu, 6, 2, &dt)))
        return false;
    *kunci = ((static_cast<qint64>(y) * 100 + m) * 100 + d) * 1000000 + (h * 100 + i) * 100 + dt;
    return true;
}

void urutkanTanggalWaktu(QVector<BarisKartu>& baris)
{
    std::vector<std::pair<qint64, int>> urut;
    urut.reserve(baris.size());
    bool semuaAngka = true;
    for (int r = 0; r < baris.size() && semuaAngka; ++r) {
        qint64 k = 0;
        semuaAngka = kunciWaktu(baris[r].tanggal, baris[r].waktu, &k);
        urut.emplace_back(k, r);
    }
    if (semuaAngka) {
        if (std::is_sorted(urut.begin(), urut.end()))
            return;  // entered in date order, as a card mostly is
        std::sort(urut.begin(), urut.end());
    } else {
        urut.clear();
        for (int r = 0; r < baris.size(); ++r)
            urut.emplace_back(0, r);
        std::stable_sort(urut.begin(), urut.end(), [&baris](const auto& a, const auto& b) {
            const BarisKartu& x = baris[a.second];
            const BarisKartu& y = baris[b.second];
            if (const int c = x.tanggal.compare(y.tanggal))
                return c < 0;
            return x.waktu.compare(y.waktu) < 0;
        });
    }
    // Put row urut[i] at i in place, cycle by cycle: no second copy of a long card.
    std::vector<bool> selesai(urut.size(), false);
    for (size_t awal = 0; awal < urut.size(); ++awal) {
        if (selesai[awal])
            continue;
        size_t i = awal;
        BarisKartu simpan = std::move(baris[static_cast<qsizetype>(i)]);
        while (true) {
            selesai[i] = true;
            const auto dari = static_cast<size_t>(urut[i].second);
            if (dari == awal)
                break;
            baris[static_cast<qsizetype>(i)] = std::move(baris[static_cast<qsizetype>(dari)]);
            i = dari;
        }
        baris[static_cast<qsizetype>(i)] = std::move(simpan);
    }
}

}  // namespace

Tampilan urutTanggal(const QSqlDatabase& db, const QString& kode, const QDate& mulai, const QDate& sampai)
{
    const QVariantList saring = {kode, teksTanggal(mulai), teksTanggal(sampai)};
    static const QString pilih =
        QStringLiteral("SELECT id FROM keluar_masuk2 WHERE inv_code = ? AND tanggal BETWEEN ? AND ?");
    const qsizetype jumlah =
        sql::satuNilai(db, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(pilih), saring).value_or(0).toLongLong();
    // The index finds the rows; reading them in entry order walks the table forward instead
    // of jumping about it once per row, and sorting them here spares the engine a sort file.
    // A long card opens at once that way.
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT id, tanggal, no_ref, keluar, masuk, harga, namaP, sisa, waktu "
                                               "FROM keluar_masuk2 WHERE id IN (%1) ORDER BY id")
                                    .arg(pilih),
                                saring);
    QVector<BarisKartu> baris = bacaBaris(q, jumlah);
    urutkanTanggalWaktu(baris);
    return susunTampilan(std::move(baris));
}

Tampilan urutMasuk(const QSqlDatabase& db, const QString& kode, qint64 idMin, qint64 idMax, const QString& userId)
{
    dalamTransaksi(db, [&] {
        sql::jalankan(db, QStringLiteral("DELETE FROM temp_report WHERE user_id = ?"), {userId});
        sql::jalankan(db,
                      QStringLiteral("INSERT INTO temp_report (user_id, t1, t2, t3, t4, n5, n1, n2, n3, n4) "
                                     "SELECT ?, tanggal, no_ref, namaP, waktu, id, keluar, masuk, harga, sisa "
                                     "FROM keluar_masuk2 WHERE inv_code = ? AND id >= ? AND id <= ? ORDER BY id"),
                      {userId, kode, idMin, idMax});
    });
    QSqlQuery q = sql::jalankan(db,
                                QStringLiteral("SELECT n5, t1, t2, n1, n2, n3, t3, n4, t4 FROM temp_report "
                                               "WHERE user_id = ? ORDER BY n5"),
                                {userId});
    return susunTampilan(bacaBaris(q, 0));
}

LaporanKartu siapkanCetak(const QSqlDatabase& db, const PermintaanCetak& p)
{
    if (p.kode.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Pilih nama barang dulu !"));
    LaporanKartu l;
    l.namaPerusahaan =
        sql::satuNilai(db, QStringLiteral("SELECT nama FROM perusahaan LIMIT 1")).value_or(QVariant()).toString();
    l.namaLaporan = QStringLiteral("Laporan Keluar Masuk Barang");
    l.periodeMulai = p.teksMulai;
    l.periodeSampai = p.teksSampai;
    l.kode = p.kode;
    l.nama = p.nama;
    l.jumlahAwal = p.jumlahAwal;
    l.jumlahAkhir = p.jumlahAkhir;

    static const QString kolom = QStringLiteral(
        "SELECT k.tanggal, k.no_ref, k.masuk, k.keluar, b.nunit, k.namaP, k.sisa, k.waktu "
        "FROM barang b INNER JOIN keluar_masuk2 k ON b.kode = k.inv_code WHERE k.inv_code = ? ");
    QSqlQuery q = [&] {
        switch (p.urutan) {
        case Urutan::Tanggal:
            return sql::jalankan(db, kolom + QStringLiteral("AND k.tanggal BETWEEN ? AND ? ORDER BY k.tanggal, k.waktu, k.id"),
                                 {p.kode, teksTanggal(p.mulai), teksTanggal(p.sampai)});
        case Urutan::Periode:
            return sql::jalankan(db, kolom + QStringLiteral("AND k.tanggal BETWEEN ? AND ? ORDER BY k.id"),
                                 {p.kode, teksTanggal(p.mulai), teksTanggal(p.sampai)});
        case Urutan::Masuk:
            break;
        }
        return sql::jalankan(db, kolom + QStringLiteral("AND k.id >= ? AND k.id <= ? ORDER BY k.id, k.tanggal, k.waktu"),
                             {p.kode, p.idMin, p.idMax});
    }();
    while (sql::lanjut(q)) {
        BarisCetak b;
        b.tanggal = q.value(0).toString();
        b.noRef = q.value(1).toString();
        b.masuk = q.value(2).toDouble();
        b.keluar = q.value(3).toDouble();
        b.nunit = q.value(4).toString();
        b.namaP = q.value(5).toString();
        b.sisa = q.value(6).toDouble();
        b.waktu = q.value(7).toString();
        l.totalMasuk += b.masuk;
        l.totalKeluar += b.keluar;
        l.baris.append(std::move(b));
    }
    if (p.urutan == Urutan::Periode) {
        // The stock before the period's first movement, and after its last one.
        l.jumlahAwal = l.jumlahAkhir = QStringLiteral("-");
        if (!l.baris.isEmpty()) {
            const BarisCetak& awal = l.baris.constFirst();
            l.jumlahAwal = angka::standar(awal.sisa + awal.keluar - awal.masuk);
            l.jumlahAkhir = angka::standar(l.baris.constLast().sisa);
        }
    }
    return l;
}

SalahNilai salahNilaiKasir(const QVariant& nilai, bool tidakNegatif)
{
    if (!angka::adalahAngka(nilai))
        return SalahNilai::BukanAngka;
    const double n = nilai.toDouble();
    if (!angka::dalamBatas(n))
        return SalahNilai::TerlaluBesar;
    // As written: a quantity or price is no amount in cents, and one below 0 by the least
    // part still sends goods or money the wrong way once multiplied.
    if (tidakNegatif && n < 0)
        return SalahNilai::DiBawahNol;
    return SalahNilai::Tidak;
}

std::optional<double> konversiDitulis(const barang::Barang& item, const BarisKasirDitulis& baris)
{
    if (barang::jenisSatuan(item, baris.satuan) != barang::Satuan::Besar || baris.konversiDicatat.isNull())
        return std::nullopt;
    const double konversi = baris.konversiDicatat.toDouble();
    if (!(konversi > 0))
        return std::nullopt;
    return konversi;
}

std::optional<barang::Barang> barangMenurutBarisKasir(const barang::Barang& item, const BarisKasirDitulis& baris)
{
    if (barang::jenisSatuan(item, baris.satuan) != barang::Satuan::Besar)
        return item;
    const std::optional<double> konversi = konversiDitulis(item, baris);
    if (!konversi)
        return std::nullopt;
    barang::Barang b = item;
    b.konversi = *konversi;
    return b;
}

QString teksKonversiBelumPasti(const QString& kdTransaksi, const QString& satuan, const QString& kode)
{
    return QStringLiteral("Penjualan %1 : isi satuan %2 barang %3 saat dijual tidak tercatat dan tidak dapat dipastikan "
                          "dari penjualannya")
        .arg(kdTransaksi, satuan, kode.toUpper());
}

QString teksSalahNilai(SalahNilai salah)
{
    switch (salah) {
    case SalahNilai::BukanAngka:
        return QStringLiteral("bukan angka");
    case SalahNilai::TerlaluBesar:
        return QStringLiteral("terlalu besar");
    case SalahNilai::DiBawahNol:
        return QStringLiteral("di bawah 0");
    case SalahNilai::Tidak:
        break;
    }
    return {};
}

QString namaNilaiKasir(const QString& kolom, const QVariant& nilai)
{
    return QStringLiteral("%1 (\"%2\")").arg(kolom, nilai.toString());
}

double nilaiKasir(const QVariant& nilai, QStringView kolom, QVector<NilaiSalah>& salah, bool tidakNegatif,
                  QStringView akhiran)
{
    const SalahNilai s = salahNilaiKasir(nilai, tidakNegatif);
    if (s == SalahNilai::Tidak)
        return nilai.toDouble();
    salah.append({s, namaNilaiKasir(kolom.toString().append(akhiran), nilai)});
    return 0;
}

JumlahHarga jumlahHargaKasir(const QVariant& jumlah, const QVariant& harga, QStringView akhiran,
                             QVector<NilaiSalah>& salah)
{
    const qsizetype sebelumnya = salah.size();
    JumlahHarga h{nilaiKasir(jumlah, u"JUMLAH_BARANG", salah, true, akhiran),
                  nilaiKasir(harga, u"HARGA_BARANG", salah, true, akhiran)};
    // Each within the ceiling, the line's value may still pass it: the card would carry a
    // quantity the import could never book.
    if (salah.size() == sebelumnya && !angka::dalamBatas(h.jumlah * h.harga)) {
        salah.append({SalahNilai::TerlaluBesar,
                      namaNilaiKasir(QStringLiteral("JUMLAH_BARANG × HARGA_BARANG").append(akhiran),
                                     QStringLiteral("%1 × %2").arg(angka::ringkas(h.jumlah), angka::ringkas(h.harga)))});
        h = {};
    }
    return h;
}

namespace {

// A sale code as the file compares it: COLLATE NOCASE folds the ASCII letters alone.
QString kunciKodeJual(QString kode)
{
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const char16_t c = kode.at(i).unicode();
        if (c >= u'a' && c <= u'z')
            kode[i] = QChar(char16_t(c - u'a' + u'A'));
    }
    return kode;
}

// The values of a cashier line the card reads that are not sound, each with what is wrong
// ("bukan angka di kolom JUMLAH_BARANG (\"2,5\")"), joined; empty when all are.
QString nilaiSalahBaris(const QVariant& jumlah, const QVariant& harga, const QVariant& sisa)
{
    QVector<NilaiSalah> salah;
    jumlahHargaKasir(jumlah, harga, {}, salah);
    nilaiKasir(sisa, u"sisa", salah);
    QStringList teks;
    for (const NilaiSalah& n : std::as_const(salah))
        teks << QStringLiteral("%1 di kolom %2").arg(teksSalahNilai(n.salah), n.nama);
    return teks.join(QStringLiteral(", "));
}

}  // namespace

HasilUpdateKasir updateKartuKasir(Simpanan& s, int hakJendela, const std::function<void(int, int)>& kemajuan,
                                  const std::function<void(const QString&)>& barisKini)
{
    s.periksaHak({hakJendela});
    // Lines an older program wrote since the file was opened have their box decided as at the
    // opening, by the same script.
    skema::putuskan(s.db(), QStringLiteral("konversi-baris-kasir.sql"));
    struct Baris {
        qint64 id;
        QString kdTransaksi, kode, nama, satuan, waktu;
        QVariant jumlah, harga, sisa;
        bool adaKode;  // a line without a sale code has no sale
        BarisKasirDitulis ditulis;
    };
    // The pending lines in one query, and their sales in another, one row per sale: a day's lines
    // are carried in one pass, not one look-up per line. A line whose item was not found ('x')
    // keeps its mark, but while its sale waits it is looked at again, so that its goods reach the
    // card once the item is found (the import refuses its sale until then).
    QVector<Baris> semua;
    {
        QSqlQuery q = sql::jalankan(
            s.db(), QStringLiteral("SELECT d.ID, d.KD_TRANSAKSI, d.kode, d.nama, d.satuan, d.waktu, d.JUMLAH_BARANG, "
                                   "d.HARGA_BARANG, d.sisa, k.konversi "
                                   "FROM TDL_DETAILTRANSAKSI d "
                                   "LEFT JOIN hpp_baris_kasir k ON k.ID = d.ID WHERE d.Status = 'b' "
                                   "OR (d.Status = 'x' AND d.KD_TRANSAKSI IN "
                                   "(SELECT KD_TRANSAKSI FROM TBL_TRANSAKSI WHERE Status = 'b')) ORDER BY d.ID"));
        while (sql::lanjut(q))
            semua.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), q.value(5).toString(), q.value(6), q.value(7), q.value(8),
                          !q.isNull(1), {q.value(4).toString(), q.value(9)}});
    }
    // A line belongs to the pending sale of its code (an imported sale may have left a header with
    // the same code behind); a code that two pending sales carry, on one day or two, cannot tell
    // whose line it is.
    struct Kepala {
        bool ganda = false;
        QDate tanggal;
        QString namaP;
    };
    QHash<QString, Kepala> kepala;
    {
        QSqlQuery q = sql::jalankan(
            s.db(), QStringLiteral("SELECT c.kd, (SELECT COUNT(*) FROM TBL_TRANSAKSI g WHERE g.KD_TRANSAKSI = c.kd "
                                   "AND g.Status = 'b') > 1, h.TGL_TRANSAKSI, h.pelanggan "
                                   "FROM (SELECT DISTINCT KD_TRANSAKSI AS kd FROM TDL_DETAILTRANSAKSI "
                                   "WHERE Status IN ('b', 'x') AND KD_TRANSAKSI IS NOT NULL) c "
                                   "JOIN TBL_TRANSAKSI h ON h.rowid = (SELECT rowid FROM TBL_TRANSAKSI "
                                   "WHERE KD_TRANSAKSI = c.kd ORDER BY Status = 'b' DESC, rowid LIMIT 1)"));
        while (sql::lanjut(q))
            kepala.insert(kunciKodeJual(q.value(0).toString()),
                          {q.value(1).toBool(), QDate::fromString(q.value(2).toString().left(10), Qt::ISODate),
                           q.value(3).toString()});
    }
    HasilUpdateKasir hasil;
    hasil.jumlahBaris = static_cast<int>(semua.size());
    QSqlQuery tandai(s.db());
    tandai.prepare(QStringLiteral("UPDATE TDL_DETAILTRANSAKSI SET Status = ? WHERE ID = ?"));
    const QVariant tercatat = QStringLiteral("s");
    const QVariant hilang = QStringLiteral("x");
    const auto tandaiBaris = [&](qint64 id, const QVariant& status) {
        tandai.bindValue(0, status);
        tandai.bindValue(1, id);
        if (!tandai.exec())
            sql::gagal(tandai);
    };
    // Items by code (codes compare without regard to case), their units only; the units and the
    // conversion a line reads do not change during the run.
    QHash<QString, std::optional<barang::Barang>> barangDibaca;
    const auto bacaBarang = [&](const QString& kode) -> const std::optional<barang::Barang>& {
        const QString kunci = kode.toUpper();
        auto it = barangDibaca.find(kunci);
        if (it == barangDibaca.end())
            it = barangDibaca.insert(kunci, barang::bacaSatuan(s.db(), kode));
        return *it;
    };
    // A big-unit line counts the box it was written with, which the file has noted: the import
    // reads the same note.
    const auto keSatuanKecil = [&](const Baris& l, const barang::Barang& item) {
        return barang::keSatuanKecil(item, l.satuan, l.jumlah.toDouble(), l.harga.toDouble());
    };
    Pencatat pencatat(s);
    for (int i = 0; i < semua.size(); ++i) {
        Baris& l = semua[i];
        if (barisKini)
            barisKini(l.kdTransaksi);
        const std::optional<barang::Barang>& b = bacaBarang(l.kode);
        const auto h = l.adaKode ? kepala.constFind(kunciKodeJual(l.kdTransaksi)) : kepala.constEnd();
        if (h != kepala.constEnd() && h->ganda) {
            // Left pending until the cashier program tells the two sales apart; "Cek Data" names them.
            hasil.pesan << QStringLiteral("Kode transaksi %1 dipakai lebih dari satu penjualan, barang dengan kode : %2 "
                                          "belum di-Update!")
                               .arg(l.kdTransaksi, l.kode.toUpper());
        } else if (!b) {
            hasil.pesan << QStringLiteral("Barang dengan kode : %1, nama : %2 sudah dihapus!")
                               .arg(l.kode.toUpper(), l.nama.toUpper());
            tandaiBaris(l.id, hilang);
        } else if (h == kepala.constEnd()) {
            // Without its sale the line has no date and would never show on a card: it waits
            // for its header instead.
            hasil.pesan << QStringLiteral("Transaksi kasir %1 tidak ditemukan, barang dengan kode : %2 belum "
                                          "di-Update!")
                               .arg(l.kdTransaksi, l.kode.toUpper());
        } else if (const QString salah = nilaiSalahBaris(l.jumlah, l.harga, l.sisa); !salah.isEmpty()) {
            // What the import would not book does not reach the card either: the line waits,
            // to be carried as the cashier program puts it right.
            hasil.pesan << QStringLiteral("Penjualan %1 : nilai %2, barang dengan kode : %3 belum di-Update!")
                               .arg(l.kdTransaksi, salah, l.kode.toUpper());
        } else if (const std::optional<barang::Barang> menurutBaris = barangMenurutBarisKasir(*b, l.ditulis);
                   !menurutBaris) {
            // Its box is not known: carried at the item's box now it could take another quantity
            // off the card than the till took. It waits, named, and so does its sale.
            hasil.pesan << QStringLiteral("%1, barang dengan kode : %2 belum di-Update!")
                               .arg(teksKonversiBelumPasti(l.kdTransaksi, l.satuan, l.kode), l.kode.toUpper());
        } else if (const barang::JumlahKecil k = keSatuanKecil(l, *menurutBaris); !k.dikenal) {
            // Its quantity cannot be counted: it waits, to be carried once the unit is put right
            // (in the till, or the item's), rather than reach the card as 0 for good.
            hasil.pesan << QStringLiteral("Satuan %1 tidak dikenal untuk barang dengan kode : %2, belum di-Update!")
                               .arg(l.satuan, l.kode.toUpper());
        } else {
            Gerak g;
            g.kode = b->kode;
            g.tanggal = h->tanggal;
            g.noRef = l.kdTransaksi;
            g.nama = l.nama;
            g.namaP = h->namaP;
            g.satuan = l.satuan;
            g.waktu = l.waktu;
            g.keluar = k.jumlah;
            g.harga = k.harga;
            g.sisa = l.sisa.toDouble();
            g.ubahGudang = false;  // the cashier program moved the quantities itself
            pencatat.catatGerak(g);
            tandaiBaris(l.id, tercatat);
            ++hasil.tercatat;
        }
        if (kemajuan)
            kemajuan(i + 1, hasil.jumlahBaris);
    }
    return hasil;
}

}  // namespace selvantar::kartu
