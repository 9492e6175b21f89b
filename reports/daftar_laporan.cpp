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
Aksi judul(const char* kontrol, const char* teks) { return {L::Judul, QLatin1String(kontrol), QString::fromUtf8(teks)}; }
Aksi isi(const char* kontrol, const char* isian) { return {L::Isi, QLatin1String(kontrol), QLatin1String(isian)}; }
Aksi fokus(const char* kontrol) { return {L::Fokus, QLatin1String(kontrol), {}}; }

EntriLaporan jendela(const char* kode, const char* nama, const char* tombol, QList<Aksi> aksi = {})
{
    return {QLatin1String(kode), Jenis::Jendela, QLatin1String(nama), QLatin1String(tombol), std::move(aksi), {}, {}};
}

EntriLaporan cetak(const char* kode, const char* operasi)
{
    return {QLatin1String(kode), Jenis::Cetak, {}, {}, {}, QLatin1String(operasi), {}};
}

// The date-range window's partner fields: the label and the code and name boxes.
QList<Aksi> mitra(QList<Aksi> lain)
{
    QList<Aksi> a{{L::Lebar, {}, QStringLiteral("6600")}, tampil("Label5"), tampil("txtkode"), tampil("txtnama")};
    return a + lain;
}

// The list of a fill with its label and the caption of the period frame.
QList<Aksi> daftarDengan(const char* daftar, const char* label, const char* bingkai, const char* isian)
{
    return {tampil(daftar), tampil(label), judul("Frame1", bingkai), isi(daftar, isian)};
}

// The year-only statements: the month frame hidden, the year frame moved where it stood.
const QList<Aksi> tahunSaja{{L::Sembunyi, QStringLiteral("Frame2"), {}}, {L::Kiri, QStringLiteral("Frame3"), QStringLiteral("1560")}};

}  // namespace

const QList<Kelompok>& kelompokLaporan()
{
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
    if (kode.isEmpty())
        return nullptr;
    for (const Kelompok& k : kelompokLaporan())
        if (k.grup == kode.front())
            return &k;
    return nullptr;
}

bool bolehKelompok(const Sesi& sesi, const Kelompok& kelompok)
{
    static const bool Sesi::*const kotak[] = {&Sesi::CCommand1, &Sesi::CCommand2, &Sesi::CCommand3, &Sesi::CCommand4,
                                              &Sesi::CCommand5, &Sesi::CCommand6, &Sesi::CCommand7};
    const int i = kelompok.hak - 44;
    return i >= 0 && i < 7 && sesi.*kotak[i];
}

QString perintahKelompok(const Kelompok& kelompok)
{
    // The letter comes from the fixed list of groups above.
    const QString dasar = QStringLiteral("SELECT kode, laporan FROM laporan WHERE grup = '%1'").arg(kelompok.grup);
    return kelompok.grup == QLatin1Char('b') ? dasar + QStringLiteral(" ORDER BY rowid")
                                             : dasar + QStringLiteral(" ORDER BY laporan");
}

const QList<EntriLaporan>& tabelLaporan()
{
    static const QList<EntriLaporan> tabel{
        jendela("a1", "Flaporan", "Command3"),
        jendela("a2", "Flaporan", "Command5"),
        jendela("a3", "Flaporan", "Command4"),
        jendela("a4", "Flaporan2", "jurnal"),
        jendela("a5", "Flaporan2", "Bbantu"),
        jendela("a6", "Flaporan5", "Bbantu"),
        cetak("a7", "neraca_grup"),
        jendela("a8", "Flaporan", "btnneracasubgrup"),
        cetak("a9", "neraca_percobaan_grup"),
        jendela("a10", "Flaporan", "btnrlsubgrup"),
        jendela("a11", "Flaporan8", "Cmdbanding",
                {tampil("Frame2"), judul("Option1", "Nama"), judul("Option2", "Margin"), fokus("Cmdbanding")}),
        jendela("a12", "Flaporan5", "bbesar"),
        jendela("a12a", "Flaporan", "Command1"),
        jendela("a13", "Flaporan2", "Command3"),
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
        jendela("a25", "Flaporan2", "Cmd_RLharian",
                {{L::AwalBulan, QStringLiteral("DTPicker1"), {}}, {L::AwalBulan, QStringLiteral("Text1"), {}}}),

        cetak("b1", "daftar_barang"),
        cetak("b3", "persediaan_barang"),
        {QStringLiteral("b5"), Jenis::Tanya, {}, {}, {}, QStringLiteral("persediaan_per_perkiraan"),
         QStringLiteral("persediaan_konsinyasi")},
        jendela("b6", "Flaporan6", ""),
        cetak("b7", "stok_minimum"),
        jendela("b8", "flaporan_ket", "Command4", {tampil("Frame3")}),
        jendela("b9", "Flaporan8", "CmdBeli", {fokus("CmdBeli")}),
        jendela("b10", "Flaporan8", "CmdJual", {fokus("CmdJual")}),
        jendela("b11", "Flaporan2", "CmdAssembling"),
        jendela("b12", "Flaporan2", "cmdCosting"),
        jendela("b13", "Flaporan2", "cmdMutasi", {tampil("Frame3")}),
        cetak("b14", "cetak_stock_opname"),
        jendela("b15", "flaporan_ket", "Command1"),
        jendela("b16", "Flaporan2", "cmdrugi"),
        jendela("b17", "flaporan_ket", "cmd_minimum", {tampil("Frame2")}),
        jendela("b18", "Flaporan2", "cmdrestock"),
        jendela("b19", "Flaporan2", "cmdSlow"),
        jendela("b20", "flaporan_ket", "Command2"),
        jendela("b21", "Flaporan2", "cmdAssOpt", {tampil("FrameGroup"), isi("Combo4", "assembling")}),
        jendela("b81", "Flaporan2", "jBanyak2"),

        jendela("c1", "Flaporan2", "belil"),
        jendela("c2", "Flaporan2", "belio"),
        jendela("c3", "Flaporan2", "obeli"),
        jendela("c4", "Flaporan2", "obeli2"),
        cetak("c5", "order_beli_dikirim"),
        cetak("c6", "order_beli_kadaluwarsa"),
        jendela("c7", "Flaporan2", "rbeli"),
        jendela("c8", "Flaporan2", "pbeli"),
        jendela("c10", "Flaporan2", "Command7"),
        jendela("c11", "Flaporan2", "Command10"),

        jendela("d1", "Flaporan2", "juall"),
        jendela("d2", "Flaporan2", "jualo"),
        jendela("d3", "Flaporan2", "ojual"),
        jendela("d4", "Flaporan2", "ojual2"),
        cetak("d5", "order_jual_dikirim"),
        cetak("d6", "order_jual_kadaluwarsa"),
        jendela("d7", "Flaporan2", "rjual"),
        jendela("d8", "Flaporan2", "psales2",
                QList<Aksi>{tampil("Frame2")} +
                    daftarDengan("Combo1", "Label3", "Pilih Sales dan Kisaran Tanggal", "salesman")),
        jendela("d9", "Flaporan2", "pjual"),
        jendela("d11", "Flaporan2", "juall2", mitra({tampil("Command4")})),
        jendela("d12", "Flaporan2", "Command1", {tampil("Frame2")}),
        jendela("d13", "Flaporan2", "Command5",
                QList<Aksi>{tampil("Frame2")} + daftarDengan("Combo3", "Label3", "Pilih User dan Kisaran Tanggal", "user")),
        jendela("d14", "Flaporan2", "JBest"),
        jendela("d15", "Flaporan2", "Command6"),
        jendela("d16", "Flaporan2", "Command8", daftarDengan("Combo3", "Label3", "Pilih User dan Kisaran Tanggal", "user")),
        jendela("d17", "Flaporan2", "jualperpelanggan", mitra({tampil("Command4")})),
        jendela("d18", "Flaporan2", "Command11",
                {tampil("Label5"), judul("Label5", "Reward Rp."), tampil("txtkode"), {L::BukaKunci, QStringLiteral("txtkode"), {}},
                 {L::Teks, QStringLiteral("txtkode"), QStringLiteral("0.00")}, {L::RataKanan, QStringLiteral("txtkode"), {}},
                 fokus("txtkode")}),
        jendela("d19", "Flaporan2", "JualS1", mitra({judul("Label5", "Salesman"), tampil("Command13")})),
        jendela("d20", "flaporan_ket", "Command3", {tampil("Frame3")}),
        jendela("d21", "Flaporan2", "cmdbkp", {tampil("FrameBkp")}),

        cetak("e1", "daftar_pemasok"),
        jendela("e2", "Flaporan2", "hutang"),
        jendela("e3", "Flaporan2", "bhutang"),
        jendela("e4", "Flaporan4", "uhutang1"),
        jendela("e5", "Flaporan4", "uhutang2"),
        jendela("e6", "Flaporan4", "uhutang3"),
        jendela("e7", "pilihurut", "Command1"),
        jendela("e8", "pilihurut", "Command3"),
        jendela("e9", "Flaporan7", "LHutang", {tampil("Command1"), judul("Label3", "Pemasok")}),
        jendela("e10", "Flaporan2", "byrhutang", mitra({tampil("Command9")})),
        cetak("e11", "umur_hutang"),

        cetak("f1", "daftar_pelanggan"),
        jendela("f2", "Flaporan2", "piutang"),
        jendela("f3", "Flaporan2", "bpiutang"),
        jendela("f4", "Flaporan4", "upiutang1"),
        jendela("f5", "Flaporan4", "upiutang2"),
        jendela("f6", "Flaporan4", "upiutang3"),
        jendela("f7", "pilihurut", "Command2"),
        jendela("f8", "pilihurut", "Command4"),
        jendela("f9", "Flaporan7", "LPiutang", {tampil("Command2")}),
        jendela("f10", "Flaporan2", "ByrPiutang", mitra({tampil("Command4")})),
        jendela("f11", "FLaporan10", "Piutsales"),
        jendela("f11a", "Flaporan2", "byrpiutang2", daftarDengan("Combo1", "Label3", "Pilih Sales dan Kisaran Tanggal", "salesman")),
        cetak("f12", "umur_piutang"),
        jendela("f13", "Flaporan2", "KVoucher", mitra({tampil("Command4")})),

        jendela("g1", "Flaporan2", "cmdkmasuk"),
        jendela("g2", "Flaporan2", "cmdkkeluar"),
        jendela("g3", "Flaporan2", "bmasuk", daftarDengan("Combo2", "Label4", "Pilih Bank dan Kisaran Tanggal", "bank")),
        jendela("g4", "Flaporan2", "bkeluar", daftarDengan("Combo2", "Label4", "Pilih Bank dan Kisaran Tanggal", "bank")),
        jendela("g5", "Flaporan2", "bgmasuk"),
        jendela("g6", "Flaporan2", "bgkeluar"),
        jendela("g7", "Flaporan2", "bgcair"),
    };
    return tabel;
}

const EntriLaporan* cariLaporan(const QString& kode)
{
    static const QHash<QString, const EntriLaporan*> indeks = [] {
        QHash<QString, const EntriLaporan*> h;
        for (const EntriLaporan& e : tabelLaporan())
            h.insert(e.kode, &e);
        return h;
    }();
    return indeks.value(kode);
}

QStringList tombolJendela(const QString& jendela)
{
    // The date-range window opened by the receivable and payable windows shows these; the
    // dispatcher may reuse such a window.
    static const QStringList serahan{QStringLiteral("byrpiutang1"), QStringLiteral("BantuPiutang")};
    QStringList hasil = jendela == QLatin1String("Flaporan2") ? serahan : QStringList();
    for (const EntriLaporan& e : tabelLaporan())
        if (e.jendela == jendela && !e.tombol.isEmpty() && !hasil.contains(e.tombol))
            hasil << e.tombol;
    return hasil;
}

QString tanyaPersediaan()
{
    return QStringLiteral("Apakah Anda ingin menampilkan barang berdasarkan kelompok akun perkiraan "
                          "(Yes = Perkiraan) / (No = Konsinyasi) ?");
}

const IsiDaftar* cariIsian(const QString& nama)
{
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
    while (q.next())
        hasil << q.value(0).toString();
    return hasil;
}

QString awalBulan(const QDate& hari)
{
    return QStringLiteral("01-%1-%2")
        .arg(platform::laporan::namaBulanPendek(hari.month()), hari.toString(QStringLiteral("yy")));
}

}  // namespace selvantar::reports
