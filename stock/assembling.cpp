/*
 * Turns materials into one finished item, and keeps the groups and recurring templates that go
 * with it. In simpan the value flows one way: the lines are written first, their sum gives T, T
 * over the quantity gives the unit cost, and both feed the header, the journal and the stock log.
 * The caller runs periksa and stokAkhirNol first, then opens the Simpanan and finishes it.
 * Templates are stored without posting, and ambilRecurring turns one back into freshly priced
 * lines. Changes to groups and templates open their own transaction and check the user's right
 * inside it.
 */
#include "stock/assembling.h"

#include <QSqlQuery>

#include "core/angka.h"
#include "core/hak.h"
#include "core/galat.h"
#include "core/panjang.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "masterdata/barang.h"
#include "masterdata/baris_barang.h"
#include "masterdata/kartu_stok.h"
#include "stock/penyelesaian.h"

namespace selvantar::assembling {

namespace lp = platform::laporan;

namespace {

// Trims first, so a field holding nothing but spaces counts as not filled.
bool kosong(const QString& teks) { return teks.trimmed().isEmpty(); }

// The finished item's stock-log note holds this much of the description.
constexpr int panjangNamaP = 40;

// Reads by position: a query passed here must select ID first and the name second.
QVector<Grup> bacaGrupDari(QSqlQuery q)
{
    QVector<Grup> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toLongLong(), q.value(1).toString()});
    return hasil;
}

// One change of one group row; a group that is gone is said so.
void ubahBaris(const QSqlDatabase& db, const QString& userId, const QString& perintah, const QVariantList& nilai)
{
    // The right is checked in the same transaction as the change, and the throw on zero rows
    // leaves through that transaction too, so a refused or missed change writes nothing.
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::persediaan});
        if (sql::jumlahBerubah(db, perintah, nilai) == 0)
            throw GalatData(QStringLiteral("Tidak ada data !"));
    });
}

}  // namespace

// ---- groups ----

QVector<Grup> daftarGrup(const QSqlDatabase& db, bool aktif)
{
    // The flag maps to one status letter, so a row with a status other than 'a' or 't' appears in
    // neither list.
    return bacaGrupDari(sql::jalankan(db, QStringLiteral("SELECT ID, nama FROM gassembling WHERE Status = ? ORDER BY ID"),
                                      {aktif ? QStringLiteral("a") : QStringLiteral("t")}));
}

QStringList namaGrupAktif(const QSqlDatabase& db)
{
    QStringList nama;
    for (const Grup& g : daftarGrup(db, true))
        nama << g.nama;
    return nama;
}

std::optional<Grup> bacaGrup(const QSqlDatabase& db, qint64 id)
{
    // There is no condition on Status, so an inactive group can be read by its ID as well; an
    // unknown ID gives nullopt.
    const QVector<Grup> g =
        bacaGrupDari(sql::jalankan(db, QStringLiteral("SELECT ID, nama FROM gassembling WHERE ID = ?"), {id}));
    if (g.isEmpty())
        return std::nullopt;
    return g.first();
}

QString pesanGrupKosong() { return QStringLiteral("Data masih kosong, silahkan dilengkapi terlebih dahulu !"); }
QString pesanTidakAdaGrupAktif() { return QStringLiteral(" Belum ada data grup assembling !"); }

qint64 tambahGrup(const QSqlDatabase& db, const QString& userId, const QString& nama)
{
    // Both checks on the name come before the transaction, so a bad name is turned away without
    // touching the database.
    if (kosong(nama))
        throw GalatData(pesanGrupKosong());
    panjang::periksa({{nama, panjang::nama}});
    qint64 id = 0;
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::persediaan});
        // RETURNING hands back the new key from the insert itself, so no second query has to find
        // a name that may occur more than once.
        QSqlQuery q =
            sql::jalankan(db, QStringLiteral("INSERT INTO gassembling (nama, Status) VALUES (?, 'a') RETURNING ID"), {nama});
        if (sql::lanjut(q))
            id = q.value(0).toLongLong();
    });
    return id;
}

void ubahGrup(const QSqlDatabase& db, const QString& userId, qint64 id, const QString& nama, bool tidakAktif)
{
    panjang::periksa({{nama, panjang::nama}});
    ubahBaris(db, userId, QStringLiteral("UPDATE gassembling SET nama = ?, Status = ? WHERE ID = ?"),
               {nama, tidakAktif ? QStringLiteral("t") : QStringLiteral("a"), id});
}

void aktifkanGrup(const QSqlDatabase& db, const QString& userId, qint64 id)
{
    ubahBaris(db, userId, QStringLiteral("UPDATE gassembling SET Status = 'a' WHERE ID = ?"), {id});
}

// ---- the document ----

double total(const QSqlDatabase& db, const Produksi& p) { return costing::total(db, p.baris); }

// One formula serves the window and the save. A total of 1000 over a quantity of 8 gives 125.
double hargaSatuan(double total, double jumlah) { return penyelesaian::hargaSatuan(total, jumlah); }

QString pesanBelumLengkap() { return costing::pesanBelumLengkap(); }
QString pesanJumlahSalah() { return penyelesaian::pesanJumlahSalah(); }

QString pesanStokAkhirNol()
{
    return QStringLiteral(" Assembling menghasilkan barang jadi dengan jumlah akhir = 0, silahkan ulangi... ");
}

QString tanyaProses() { return QStringLiteral(" Apakah yakin ingin melakukan proses assembling data ini ? "); }

void periksa(const QSqlDatabase& db, const Produksi& p)
{
    // The unit cost is tested here as text and its number is not read; simpan works out its own
    // cost from the stored lines.
    for (const QString* teks : {&p.keterangan, &p.noRef, &p.kode, &p.nama, &p.satuan, &p.teksHarga})
        if (kosong(*teks))
            throw GalatData(pesanBelumLengkap());
    // A document without material lines ends here too, since its total is 0.
    if (angka::sama(total(db, p), 0))
        throw GalatData(pesanBelumLengkap());
    // A receipt of nothing (or less) while materials go out has no unit cost.
    if (!(p.jumlah > 0))
        throw GalatData(pesanJumlahSalah());
    // Called for its refusal alone: the item read is dropped, and a finished code that is not on
    // file stops the check.
    barang::bacaWajib(db, p.kode);
    // Stops at the first bad line. The item has to be found before its unit is compared, and
    // periksaBarisKeluar needs the item just read.
    for (const Baris& b : p.baris) {
        barang::periksaJumlahBaris(b.kode, b.nama, b.jumlah);
        const barang::Barang item = barang::bacaWajib(db, b.kode);
        barang::periksaSatuan(db, b.kode, b.satuan);
        costing::periksaBarisKeluar(item, b);
    }
}

bool stokAkhirNol(const QSqlDatabase& db, const Produksi& p)
{
    // After periksa the quantity is above 0, so this can be true just when the stock is negative:
    // -5 on hand plus 5 made gives 0, while -5 plus 8 gives 3 and passes.
    const barang::Barang b = barang::bacaWajib(db, p.kode);
    return angka::sama(b.stokDiTangan() + p.jumlah, 0);
}

Hasil simpan(Simpanan& s, const Produksi& p)
{
    // Comes before any number is drawn or row written. periksa must have run already: this body
    // does not repeat its tests for empty fields or a quantity above 0.
    s.periksaHak({hak::assembling});
    const QSqlDatabase& db = s.db();
    panjang::periksa({{p.noRef, panjang::pendek}, {p.keterangan, panjang::lain}});
    if (stokAkhirNol(db, p))
        throw GalatData(pesanStokAkhirNol());
    // Read for the journal further down, which needs the item's inventory account and description.
    const barang::Barang jadi = barang::bacaWajib(db, p.kode);
    Hasil h;
    // An empty number draws a new one for the date; a number shown goes through the counter as
    // well and may come back changed. From here on use h.nomor, not p.nomor.
    h.nomor = p.nomor.isEmpty() ? s.ambilNomor(kPrefix, p.tanggal) : s.ambilNomor(p.nomor);
    // The same bundle goes to the line rows, the total, the journal and the stock log, so these
    // parts of the save work from one set of lines.
    costing::Pengeluaran bahan{h.nomor, p.tanggal, p.keterangan, p.waktu, p.baris, {}, {}};
    // Must precede totalNilai, so that T is the sum of the lines as stored.
    costing::tulisBaris(db, costing::TabelBaris::Produksi, bahan);
    h.total = costing::totalNilai(bahan);
    // c follows from the stored lines, not from the text shown: a stale text would value the
    // receipt at a cost the journal never moved.
    const double c = hargaSatuan(h.total, p.jumlah);
    // The column name Group is quoted because GROUP is a reserved word in SQL. The hpp column
    // takes c, the rounded unit cost.
    sql::jalankan(db,
                  QStringLiteral("INSERT INTO hproduksi (nomor, tanggal, no_ref, ket, kode, nama, jumlah, satuan, hpp, "
                                 "\"Group\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {h.nomor, kartu::teksTanggal(p.tanggal), p.noRef, p.keterangan, p.kode, p.nama, p.jumlah, p.satuan, c,
                   p.grup});
    // The debit needs an account to go to. A throw this late still undoes the rows above, because
    // they belong to the same save.
    barang::periksaAkunTerisi(jadi.kode, jadi.nama, barang::AkunBarang::Persediaan, jadi.perkiraanBarang);
    h.nomorJurnal = costing::tulisJurnalHpp(s, bahan, jadi.perkiraanBarang, jadi.deskripsiBarang, h.total);

    kartu::Gerak masuk;
    masuk.kode = p.kode;
    masuk.tanggal = p.tanggal;
    masuk.noRef = h.nomor;
    masuk.nama = p.nama;
    masuk.satuan = p.satuan;
    masuk.harga = c;
    masuk.namaP = p.keterangan.left(panjangNamaP);
    masuk.waktu = p.waktu;
    masuk.masuk = p.jumlah;
    // T is passed beside c because c is rounded: T 100.00 over 3 gives c 33.33, and 3 × 33.33 is
    // 99.99. The new average cost therefore rests on the full 100.00 the journal moved.
    h.hppBaru = kartu::catatHasilProduksi(s, masuk, h.total);

    // The recorder is built on the same save, so the material rows stand or fall with the receipt
    // above. For a finished code A1 their note reads "A1(Produksi)".
    kartu::Pencatat pencatat(s);
    costing::catatKeluar(pencatat, bahan, p.kode + QStringLiteral("(Produksi)"));
    return h;
}

// The document and company columns carry aliases such as kodeh and cnama, since the lines have
// kode and nama of their own and values are fetched by column name.
lp::Laporan nota(const QSqlDatabase& db, const QString& nomor)
{
    // The company row joins every line; a file without one still prints its lines.
    QSqlQuery q = sql::jalankan(
        db,
        QStringLiteral("SELECT p.nama AS cnama, p.alamat AS calamat, p.telepon AS ctelepon, p.fax AS cfax, h.nomor, "
                       "h.tanggal, h.no_ref, h.ket, h.kode AS kodeh, h.nama AS namah, h.jumlah AS jumlahh, "
                       "h.satuan AS satuanh, h.hpp, d.kode, d.nama, d.jumlah, d.satuan, d.harga, d.total "
                       "FROM dproduksi d INNER JOIN hproduksi h ON d.nomor = h.nomor "
                       "LEFT JOIN (SELECT * FROM perusahaan ORDER BY rowid LIMIT 1) p ON 1 = 1 "
                       "WHERE h.nomor = ? ORDER BY d.ID"),
        {nomor});
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    // The header repeats on each joined row, so row 0 is enough. A number that is unknown or has
    // no lines gives no rows, and then the labels stay empty.
    const auto kepala = [&](const char* kolom) {
        return data.jumlahBaris() > 0 ? data.nilai(0, QString::fromLatin1(kolom)).toString() : QString();
    };
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CtkProduksi"));
    // The header labels take the first row's values as they are.
    r.setTeks({{QStringLiteral("lblNama"), kepala("cnama")},
               {QStringLiteral("lblAlamat"), kepala("calamat")},
               {QStringLiteral("lblTelepon"), kepala("ctelepon")},
               {QStringLiteral("lblNomor"), kepala("nomor")},
               {QStringLiteral("lblTanggal"), kepala("tanggal")},
               {QStringLiteral("lblRef"), kepala("no_ref")},
               {QStringLiteral("lblKet"), kepala("ket")},
               {QStringLiteral("lblKodeH"), kepala("kodeh")},
               {QStringLiteral("lblNamaH"), kepala("namah")},
               {QStringLiteral("lblJumlahH"), kepala("jumlahh")},
               {QStringLiteral("lblSatuanH"), kepala("satuanh")},
               {QStringLiteral("lblHpp"), kepala("hpp")}});
    // Has to follow the header labels: kepala holds data by reference, and the move gives its rows
    // away.
    r.setData(std::move(data));
    return r;
}

// ---- recurring templates ----

namespace {

// Insert and selects share this list. bacaTemplate reads by position and simpanRecurring binds in
// this order, so a change of column here must be made in both.
const QString kKolomTemplate = QStringLiteral("nomor, keterangan, kode, nama, jumlah, satuan, total");

QVector<Template> bacaTemplate(QSqlQuery q)
{
    QVector<Template> hasil;
    while (sql::lanjut(q))
        hasil.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                      q.value(4).toDouble(), q.value(5).toString(), q.value(6).toDouble()});
    return hasil;
}

}  // namespace

// The total stored is the one at the moment of storing; it serves the list, and ambilRecurring
// works out a new one. The number is taken from the document as it stands, without drawing on the
// counter.
void simpanRecurring(const QSqlDatabase& db, const QString& userId, const Produksi& p)
{
    panjang::periksa({{p.keterangan, panjang::lain}});
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::assembling});
        sql::jalankan(db, QStringLiteral("INSERT INTO hrassembling (%1) VALUES (?, ?, ?, ?, ?, ?, ?)").arg(kKolomTemplate),
                      {p.nomor, p.keterangan, p.kode, p.nama, p.jumlah, p.satuan, total(db, p)});
        costing::simpanBaris(db, costing::TabelBaris::Recurring, p.nomor, p.baris);
    });
}

// Without a search the templates come in the order stored, with one by number. A search text that
// is present but empty still takes the second path. ESCAPE names the backslash as the mark that
// makes a typed % or _ count as itself.
QVector<Template> daftarRecurring(const QSqlDatabase& db, const std::optional<QString>& cari)
{
    if (!cari)
        return bacaTemplate(
            sql::jalankan(db, QStringLiteral("SELECT %1 FROM hrassembling ORDER BY rowid").arg(kKolomTemplate)));
    return bacaTemplate(sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM hrassembling WHERE keterangan LIKE ? ESCAPE '\\' ORDER BY nomor").arg(kKolomTemplate),
        {sql::polaMengandung(*cari)}));
}

QVector<Baris> rincianRecurring(const QSqlDatabase& db, const QString& nomor)
{
    return costing::bacaBaris(db, costing::TabelBaris::Recurring, nomor);
}

QString pesanPilihDulu() { return QStringLiteral(" Pilih Data terlebih dahulu ... "); }

QString pesanBahanTidakAda(const QString& kode)
{
    return QStringLiteral(" Barang dengan kode :") + kode + QStringLiteral(" TIDAK ADA, ulangi proses dari awal..");
}

// Callers must look at bahanHilang before using the lines: when it is set, the header is filled
// but the lines are empty and both total and unit cost are 0.
Ambilan ambilRecurring(const QSqlDatabase& db, const QString& nomor)
{
    const QVector<Template> kepala = bacaTemplate(sql::jalankan(
        db, QStringLiteral("SELECT %1 FROM hrassembling WHERE nomor = ? ORDER BY rowid LIMIT 1").arg(kKolomTemplate),
        {nomor}));
    if (kepala.isEmpty())
        throw GalatData(pesanPilihDulu());
    Ambilan a;
    a.kepala = kepala.first();
    for (Baris b : rincianRecurring(db, nomor)) {
        const QString kode = b.kode.trimmed();
        const auto brg = barang::baca(db, kode);
        if (!brg) {
            // Lines already priced are dropped as well, so a template is taken whole or not at
            // all.
            a.baris.clear();
            a.bahanHilang = kode;
            break;
        }
        // Priced by its unit as a typed line is; a unit that is neither takes the small unit's cost.
        b.harga = barang::hppSatuan(*brg, b.satuan).value_or(brg->hpp);
        // Keeps the cost per small unit whatever the line's unit is. With hpp 500 and 12 small
        // units in the big one, a line in the big unit has harga 6000 and hppDibaca 500.
        b.hppDibaca = brg->hpp;
        a.baris.append(b);
    }
    // Each line at the value the save would post.
    const QVector<double> nilai = costing::nilaiKeluar(db, a.baris);
    double total = 0;
    // The values pair with the lines by index, so the lines must not be reordered or filtered
    // after nilaiKeluar.
    for (int i = 0; i < a.baris.size(); ++i) {
        a.baris[i].total = nilai[i];
        total += nilai[i];
    }
    // Rounded after adding, because sums of doubles drift: 0.1 + 0.2 comes out slightly above 0.3.
    a.total = angka::bulat2(total);
    a.hargaSatuan = hargaSatuan(a.total, a.kepala.jumlah);
    return a;
}

void hapusRecurring(const QSqlDatabase& db, const QString& userId, const QString& nomor)
{
    dalamTransaksi(db, [&] {
        periksaHak(db, userId, {hak::assembling});
        // Lines and header go together, so a failure between the two deletes leaves the template
        // complete. A number without rows passes silently, unlike a missing group in ubahBaris.
        sql::jalankan(db, QStringLiteral("DELETE FROM drassembling WHERE nomor = ?"), {nomor});
        sql::jalankan(db, QStringLiteral("DELETE FROM hrassembling WHERE nomor = ?"), {nomor});
    });
}

}  // namespace selvantar::assembling
