/*
 * Holds the report list as constant data and answers lookups on it. A group gives the query that
 * lists its codes; a chosen code goes through cariLaporan to an entry naming either a window, a
 * button and the actions to carry out there, or a print operation. An action that fills a list
 * carries a fill's name, which cariIsian resolves and bacaIsian runs. The groups, the table and
 * the fills are static lists built on first use and not changed afterwards, so the pointers the
 * lookups hand out stay valid until the program exits.
 */
#include "reports/daftar_laporan.h"

#include <QHash>
#include <QSqlQuery>

#include "core/sesi.h"
#include "core/sql.h"
#include "platform/report/format.h"

namespace selvantar::reports {
namespace {

using L = Langkah;

Aksi tampil(const char* kontrol) { return {L::Tampil, QLatin1String(kontrol), {}}; }
// The caption is read as UTF-8, while control names are plain Latin-1. A window's own title needs
// an empty control name, so a24 writes its action out in full.
Aksi judul(const char* kontrol, const char* teks) { return {L::Judul, QLatin1String(kontrol), QString::fromUtf8(teks)}; }
// `isian` has to be a name cariIsian knows, since the lookup gives nullptr for others.
Aksi isi(const char* kontrol, const char* isian) { return {L::Isi, QLatin1String(kontrol), QLatin1String(isian)}; }
Aksi fokus(const char* kontrol) { return {L::Fokus, QLatin1String(kontrol), {}}; }

// The two print fields stay empty. An empty `tombol`, as b6 has, keeps the window out of the lists
// tombolJendela collects.
EntriLaporan jendela(const char* kode, const char* nama, const char* tombol, QList<Aksi> aksi = {})
{
    return {QLatin1String(kode), Jenis::Jendela, QLatin1String(nama), QLatin1String(tombol), std::move(aksi), {}, {}};
}

// Most codes open the date-range window.
EntriLaporan rentang(const char* kode, const char* tombol, QList<Aksi> aksi = {})
{
    return jendela(kode, "Flaporan2", tombol, std::move(aksi));
}

// Window, button and actions stay empty, so tombolJendela passes over these entries: their empty
// button name is skipped.
EntriLaporan cetak(const char* kode, const char* operasi)
{
    return {QLatin1String(kode), Jenis::Cetak, {}, {}, {}, QLatin1String(operasi), {}};
}

// The date-range window's partner fields: the label and the code and name boxes.
QList<Aksi> mitra(QList<Aksi> lain)
{
    // The caller's actions come after the common ones and can refine them: d19 first shows Label5
    // here, then gives it the caption "Salesman".
    QList<Aksi> a{{L::Lebar, {}, QStringLiteral("6600")}, tampil("Label5"), tampil("txtkode"), tampil("txtnama")};
    return a + lain;
}

// The list of a fill with its label and the caption of the period frame.
QList<Aksi> daftarDengan(const char* daftar, const char* label, const char* bingkai, const char* isian)
{
    // The frame caption goes to Frame1 whatever the list, and `daftar` is used twice: the control
    // made visible is also the one filled.
    return {tampil(daftar), tampil(label), judul("Frame1", bingkai), isi(daftar, isian)};
}

// The action sets several codes share.
// The year-only statements: the month frame hidden, the year frame moved where it stood.
const QList<Aksi> tahunSaja{{L::Sembunyi, QStringLiteral("Frame2"), {}}, {L::Kiri, QStringLiteral("Frame3"), QStringLiteral("1560")}};
// These shared sets are initialised at program start, in the order written, while the table that
// copies them is built on its first call. Another file's static initialiser should therefore not
// call tabelLaporan(), as the sets may not exist yet.
const QList<Aksi> bingkai2{tampil("Frame2")};
const QList<Aksi> bingkai3{tampil("Frame3")};
const QList<Aksi> pilihSales = daftarDengan("Combo1", "Label3", "Pilih Sales dan Kisaran Tanggal", "salesman");
const QList<Aksi> pilihUser = daftarDengan("Combo3", "Label3", "Pilih User dan Kisaran Tanggal", "user");
const QList<Aksi> pilihBank = daftarDengan("Combo2", "Label4", "Pilih Bank dan Kisaran Tanggal", "bank");
// A partner chosen through the picker button Command4.
const QList<Aksi> mitraPilih = mitra({tampil("Command4")});

}  // namespace

const QList<Kelompok>& kelompokLaporan()
{
    // Tab order is not letter order: g stands second and b last. The right follows the tab's
    // position, not its letter, so Kas-Bank (g) has 45 and Persediaan (b) has 50. Moving a row
    // changes the tab order but must leave its right with it.
    static const QList<Kelompok> semua{
        {QStringLiteral("Buku besar"), QStringLiteral("flexgrid1"), QLatin1Char('a'), QStringLiteral("a1"), 44},
        {QStringLiteral("Kas-Bank"), QStringLiteral("flexgrid2"), QLatin1Char('g'), QStringLiteral("g1"), 45},
        {QStringLiteral("Pembelian"), QStringLiteral("flexgrid3"), QLatin1Char('c'), QStringLiteral("c1"), 46},
        {QStringLiteral("Penjualan"), QStringLiteral("flexgrid4"), QLatin1Char('d'), QStringLiteral("d1"), 47},
        {QStringLiteral("Hutang"), QStringLiteral("flexgrid5"), QLatin1Char('e'), QStringLiteral("e1"), 48},
        {QStringLiteral("Piutang"), QStringLiteral("flexgrid6"), QLatin1Char('f'), QStringLiteral("f1"), 49},
        {QStringLiteral("Persediaan"), QStringLiteral("flexgrid7"), QLatin1Char('b'), QStringLiteral("b1"), 50},
    };
    return semua;
}

const Kelompok* kelompokDari(const QString& kode)
{
    // Needed before front(), which must not be called on an empty string.
    if (kode.isEmpty())
        return nullptr;
    // Just the first character counts, compared with its case: "a12a" gives group a, "b81" group
    // b. A match does not mean the code has an entry; "c9" finds group c here but nothing in
    // cariLaporan.
    for (const Kelompok& k : kelompokLaporan())
        if (k.grup == kode.front())
            return &k;
    return nullptr;
}

bool bolehKelompok(const Sesi& sesi, const Kelompok& kelompok)
{
    // The order must follow the rights 44 to 50, since the position in this array is the right
    // less 44.
    static const bool Sesi::*const kotak[] = {&Sesi::CCommand1, &Sesi::CCommand2, &Sesi::CCommand3, &Sesi::CCommand4,
                                              &Sesi::CCommand5, &Sesi::CCommand6, &Sesi::CCommand7};
    // Pembelian has right 46, so i is 2 and CCommand3 decides. A right outside 44..50 is refused
    // before the array is indexed.
    const int i = kelompok.hak - 44;
    return i >= 0 && i < 7 && sesi.*kotak[i];
}

QString perintahKelompok(const Kelompok& kelompok)
{
    // The letter comes from the fixed list of groups above.
    const QString dasar = QStringLiteral("SELECT kode, laporan FROM laporan WHERE grup = '%1'").arg(kelompok.grup);
    // Titles are sorted by the database for the other groups; for b, rowid keeps the rows in the
    // order of their row numbers.
    return kelompok.grup == QLatin1Char('b') ? dasar + QStringLiteral(" ORDER BY rowid")
                                             : dasar + QStringLiteral(" ORDER BY laporan");
}

const QList<EntriLaporan>& tabelLaporan()
{
    // The actions are listed in the order they are meant to take effect. For example d8 shows
    // Flaporan2 with button psales2, then Frame2, Combo1 and Label3, captions Frame1 and fills
    // Combo1 with the salesmen. d18 turns the partner code box into an amount box: captioned
    // "Reward Rp.", editable, starting at "0.00" and right-aligned. b5 is written out because no
    // helper sets the second print operation. Window names must keep their spelling, "FLaporan9"
    // beside "Flaporan8", because they are compared with case.
    static const QList<EntriLaporan> tabel{
        jendela("a1", "Flaporan", "Command3"),
        jendela("a2", "Flaporan", "Command5"),
        jendela("a3", "Flaporan", "Command4"),
        rentang("a4", "jurnal"),
        rentang("a5", "Bbantu"),
        jendela("a6", "Flaporan5", "Bbantu"),
        cetak("a7", "neraca_grup"),
        jendela("a8", "Flaporan", "btnneracasubgrup"),
        cetak("a9", "neraca_percobaan_grup"),
        jendela("a10", "Flaporan", "btnrlsubgrup"),
        jendela("a11", "Flaporan8", "Cmdbanding",
                {tampil("Frame2"), judul("Option1", "Nama"), judul("Option2", "Margin"), fokus("Cmdbanding")}),
        jendela("a12", "Flaporan5", "bbesar"),
        jendela("a12a", "Flaporan", "Command1"),
        rentang("a13", "Command3"),
        jendela("a14", "Flaporan", "Command6"),
        jendela("a15", "Flaporan5", "aKas"),
        cetak("a16", "rugi_laba_bulan_ini"),
        jendela("a17", "Flaporan", "btnperubahanmodal", tahunSaja),
        jendela("a18", "FLaporan9", "Command1"),
        jendela("a19", "FLaporan9", "Command4"),
        jendela("a20", "Flaporan", "btnanggaranNeraca"),
        jendela("a21", "Flaporan", "btnanggaranRL"),
        jendela("a22", "Flaporan", "btnmutasitahunan", tahunSaja),
        jendela("a23", "FLaporan9", "Command5"),
        jendela("a24", "Flaporan4", "cmd_NeracaHarian", {{L::Judul, {}, QStringLiteral("Laporan Neraca Harian")}}),
        // The picker first: its change rewrites its text, which then takes the month's form.
        rentang("a25", "Cmd_RLharian",
                {{L::AwalBulan, QStringLiteral("DTPicker1"), {}}, {L::AwalBulan, QStringLiteral("Text1"), {}}}),

        cetak("b1", "daftar_barang"),
        cetak("b3", "persediaan_barang"),
        {QStringLiteral("b5"), Jenis::Tanya, {}, {}, {}, QStringLiteral("persediaan_per_perkiraan"),
         QStringLiteral("persediaan_konsinyasi")},
        jendela("b6", "Flaporan6", ""),
        cetak("b7", "stok_minimum"),
        jendela("b8", "flaporan_ket", "Command4", bingkai3),
        jendela("b9", "Flaporan8", "CmdBeli", {fokus("CmdBeli")}),
        jendela("b10", "Flaporan8", "CmdJual", {fokus("CmdJual")}),
        rentang("b11", "CmdAssembling"),
        rentang("b12", "cmdCosting"),
        rentang("b13", "cmdMutasi", bingkai3),
        cetak("b14", "cetak_stock_opname"),
        jendela("b15", "flaporan_ket", "Command1"),
        rentang("b16", "cmdrugi"),
        jendela("b17", "flaporan_ket", "cmd_minimum", bingkai2),
        rentang("b18", "cmdrestock"),
        rentang("b19", "cmdSlow"),
        jendela("b20", "flaporan_ket", "Command2"),
        rentang("b21", "cmdAssOpt", {tampil("FrameGroup"), isi("Combo4", "assembling")}),
        rentang("b81", "jBanyak2"),

        rentang("c1", "belil"),
        rentang("c2", "belio"),
        rentang("c3", "obeli"),
        rentang("c4", "obeli2"),
        cetak("c5", "order_beli_dikirim"),
        cetak("c6", "order_beli_kadaluwarsa"),
        rentang("c7", "rbeli"),
        rentang("c8", "pbeli"),
        rentang("c10", "Command7"),
        rentang("c11", "Command10"),

        rentang("d1", "juall"),
        rentang("d2", "jualo"),
        rentang("d3", "ojual"),
        rentang("d4", "ojual2"),
        cetak("d5", "order_jual_dikirim"),
        cetak("d6", "order_jual_kadaluwarsa"),
        rentang("d7", "rjual"),
        rentang("d8", "psales2", bingkai2 + pilihSales),
        rentang("d9", "pjual"),
        rentang("d11", "juall2", mitraPilih),
        rentang("d12", "Command1", bingkai2),
        rentang("d13", "Command5", bingkai2 + pilihUser),
        rentang("d14", "JBest"),
        rentang("d15", "Command6"),
        rentang("d16", "Command8", pilihUser),
        rentang("d17", "jualperpelanggan", mitraPilih),
        rentang("d18", "Command11",
                {tampil("Label5"), judul("Label5", "Reward Rp."), tampil("txtkode"), {L::BukaKunci, QStringLiteral("txtkode"), {}},
                 {L::Teks, QStringLiteral("txtkode"), QStringLiteral("0.00")}, {L::RataKanan, QStringLiteral("txtkode"), {}},
                 fokus("txtkode")}),
        rentang("d19", "JualS1", mitra({judul("Label5", "Salesman"), tampil("Command13")})),
        jendela("d20", "flaporan_ket", "Command3", bingkai3),
        rentang("d21", "cmdbkp", {tampil("FrameBkp")}),

        cetak("e1", "daftar_pemasok"),
        rentang("e2", "hutang"),
        rentang("e3", "bhutang"),
        jendela("e4", "Flaporan4", "uhutang1"),
        jendela("e5", "Flaporan4", "uhutang2"),
        jendela("e6", "Flaporan4", "uhutang3"),
        jendela("e7", "pilihurut", "Command1"),
        jendela("e8", "pilihurut", "Command3"),
        jendela("e9", "Flaporan7", "LHutang", {tampil("Command1"), judul("Label3", "Pemasok")}),
        rentang("e10", "byrhutang", mitra({tampil("Command9")})),
        cetak("e11", "umur_hutang"),

        cetak("f1", "daftar_pelanggan"),
        rentang("f2", "piutang"),
        rentang("f3", "bpiutang"),
        jendela("f4", "Flaporan4", "upiutang1"),
        jendela("f5", "Flaporan4", "upiutang2"),
        jendela("f6", "Flaporan4", "upiutang3"),
        jendela("f7", "pilihurut", "Command2"),
        jendela("f8", "pilihurut", "Command4"),
        jendela("f9", "Flaporan7", "LPiutang", {tampil("Command2")}),
        rentang("f10", "ByrPiutang", mitraPilih),
        jendela("f11", "FLaporan10", "Piutsales"),
        rentang("f11a", "byrpiutang2", pilihSales),
        cetak("f12", "umur_piutang"),
        rentang("f13", "KVoucher", mitraPilih),

        rentang("g1", "cmdkmasuk"),
        rentang("g2", "cmdkkeluar"),
        rentang("g3", "bmasuk", pilihBank),
        rentang("g4", "bkeluar", pilihBank),
        rentang("g5", "bgmasuk"),
        rentang("g6", "bgkeluar"),
        rentang("g7", "bgcair"),
    };
    return tabel;
}

const EntriLaporan* cariLaporan(const QString& kode)
{
    // The index stores addresses of the table's own elements, so the table must stay a constant
    // static list. Codes must be unique: a repeated one would replace the earlier entry here
    // without notice.
    static const QHash<QString, const EntriLaporan*> indeks = [] {
        QHash<QString, const EntriLaporan*> h;
        for (const EntriLaporan& e : tabelLaporan())
            h.insert(e.kode, &e);
        return h;
    }();
    // For a missing key value() returns a default-constructed pointer, which is nullptr.
    return indeks.value(kode);
}

// For "Flaporan7" this gives LHutang and LPiutang, from e9 and f9. Controls shown through an
// entry's actions, such as Command13 of d19, are not included, so a reset has to deal with them
// separately.
QStringList tombolJendela(const QString& jendela)
{
    // The date-range window opened by the receivable and payable windows shows these; the
    // dispatcher may reuse such a window.
    static const QStringList serahan{QStringLiteral("byrpiutang1"), QStringLiteral("BantuPiutang")};
    QStringList hasil = jendela == QLatin1String("Flaporan2") ? serahan : QStringList();
    // Entries without a button add nothing, and a button shared by several codes is listed once,
    // in the place where it first appears.
    for (const EntriLaporan& e : tabelLaporan())
        if (e.jendela == jendela && !e.tombol.isEmpty() && !hasil.contains(e.tombol))
            hasil << e.tombol;
    return hasil;
}

QString tanyaPersediaan()
{
    // The wording is tied to the b5 entry: Yes prints persediaan_per_perkiraan, No
    // persediaan_konsinyasi. Change one and the other must follow.
    return QStringLiteral("Apakah Anda ingin menampilkan barang berdasarkan kelompok akun perkiraan "
                          "(Yes = Perkiraan) / (No = Konsinyasi) ?");
}

const IsiDaftar* cariIsian(const QString& nama)
{
    // The names are those the table's fill actions use, matched with case. A new fill needs a row
    // here, with its value as the query's first column, because bacaIsian reads by position.
    static const QList<IsiDaftar> semua{
        {QStringLiteral("salesman"), QStringLiteral("SELECT namas FROM salesman ORDER BY rowid"), QStringLiteral("namas"),
         QStringLiteral(" Belum ada data salesman !")},
        {QStringLiteral("user"), QStringLiteral("SELECT \"User\" FROM user1 ORDER BY rowid"), QStringLiteral("User"),
         QStringLiteral(" Belum ada data User !")},
        {QStringLiteral("bank"), QStringLiteral("SELECT nama FROM bank ORDER BY rowid"), QStringLiteral("nama"),
         QStringLiteral(" Belum ada data bank !")},
        {QStringLiteral("assembling"), QStringLiteral("SELECT nama FROM gassembling WHERE Status = 'a' ORDER BY nama"),
         QStringLiteral("nama"), QStringLiteral(" Belum ada data grup assembling !")},
    };
    for (const IsiDaftar& i : semua)
        if (i.nama == nama)
            return &i;
    return nullptr;
}

QStringList bacaIsian(const QSqlDatabase& db, const IsiDaftar& isian)
{
    QStringList hasil;
    QSqlQuery q = sql::jalankan(db, isian.perintah);
    // A NULL becomes an empty item rather than being dropped. No rows give an empty list, the case
    // pesanKosong is for.
    while (sql::lanjut(q))
        hasil << q.value(0).toString();
    return hasil;
}

QString awalBulan(const QDate& hari)
{
    // The day is fixed, so every date of a month gives the same text. The month name comes from
    // the report formatter, not from QDate, to match the printed reports.
    return QStringLiteral("01-%1-%2")
        .arg(platform::laporan::namaBulanPendek(hari.month()), hari.toString(QStringLiteral("yy")));
}

}  // namespace selvantar::reports
