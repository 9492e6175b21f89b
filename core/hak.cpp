/*
 * Turns a user's rights string into decisions about menus, icons, boxes, windows and saves.
 * Constant tables tie each accounting position to its captions and controls, and each governed
 * window to the positions it needs; they are built on first use and only read afterwards. The
 * string comes from `user1` through bacaFlag, boleh judges one position of it, and the control and
 * window checks are built on that answer. The state changed here is the session's: segarkanHak
 * reads the string again and then has terapkanKotak set the boxes from it, in that order.
 */
#include "core/hak.h"

#include <algorithm>
#include <utility>

#include "core/sesi.h"
#include "core/sql.h"

namespace selvantar::hak {
namespace {

// One row per position: its page and captions in the add-user window and the rights editor,
// and the controls a refused position switches off.
struct BarisPosisi {
    // Written out in each row and 1-based, so it is the index into the rights string plus one.
    // Moving a row does not change its right, but renumbering one would give stored strings
    // another meaning.
    int posisi;
    const char* halaman;
    const char* judul;
    const char* judulEdit;  // null when the rights editor shows the same caption
    // One position may govern several controls of different kinds: position 2 switches off the
    // menu item m11, the toolbar icon ikon1 and the launcher area Label5 together. Each pair
    // becomes a Kendali of its own in buatTabel.
    QList<std::pair<Jenis, const char*>> kendali;
};

// A function-local static is built at the first call, so the other tables can be filled from it
// without depending on the order in which global objects are initialised.
const QList<BarisPosisi>& barisAkuntansi()
{
    using enum Jenis;
    // Rows stay in position order because akuntansi() and tabel() pass that order on. Positions of
    // one page are not contiguous (30 is on "File" between 29 and 31 on "Lain-lain"), so a page's
    // rows have to be found by `halaman`, not by a range of numbers. A new row of kind Kotak also
    // needs its name in kotakSesi, or the session box is not set.
    static const QList<BarisPosisi> baris = {
        {1, "Jurnal", "Jurnal", nullptr, {{Menu, "mjurnal"}}},
        {2, "Jurnal", "Melihat Jurnal", nullptr, {{Menu, "m11"}, {Ikon, "ikon1"}, {Area, "Label5"}}},
        {3, "Jurnal", "Membuat Jurnal baru", nullptr, {{Menu, "m12"}}},
        {4, "Penjualan", "Penjualan", nullptr, {{Menu, "m2"}}},
        {5, "Penjualan", "Membuat Transaksi Baru", nullptr, {{Menu, "m21"}, {Ikon, "ikon2"}, {Area, "Label6"}}},
        {6, "Penjualan", "Melihat Daftar Order", nullptr, {{Menu, "m22"}}},
        {7, "Penjualan", "Melihat Daftar transaksi", "Melihat Daftar Transaksi", {{Menu, "m25"}}},
        {8, "Pembelian", "Pembelian", nullptr, {{Menu, "m4"}}},
        {9, "Pembelian", "Membuat Transaksi Baru", nullptr, {{Menu, "m41"}, {Ikon, "ikon3"}, {Area, "Label7"}}},
        {10, "Pembelian", "Melihat Daftar Order", nullptr, {{Menu, "m42"}}},
        {11, "Pembelian", "Melihat Daftar Transaksi", nullptr, {{Menu, "m44"}}},
        {12, "Pembelian", "Melihat/Edit Harga Beli / HPP", "Melihat/Edit Harga Beli/HPP", {{Kotak, "CEditHpp"}}},
        {13, "Hutang", "Hutang", nullptr, {{Menu, "m5"}}},
        {14, "Hutang", "Membuat Transaksi Baru", nullptr, {{Menu, "m51"}, {Ikon, "ikon6"}, {Area, "Label17"}}},
        {15, "Hutang", "Melihat Daftar Hutang", nullptr, {{Menu, "m52"}}},
        {16, "Piutang", "Piutang", nullptr, {{Menu, "m3"}}},
        {17, "Piutang", "Membuat Transaksi Baru", nullptr, {{Menu, "m31"}, {Ikon, "ikon7"}, {Area, "Label21"}}},
        {18, "Piutang", "Melihat Daftar Piutang", nullptr, {{Menu, "m32"}}},
        {19, "Kas Bank BG", "Kas - Bank - BG", nullptr, {{Menu, "m6"}}},
        {20, "Kas Bank BG", "Membuat Trans. Baru", nullptr, {{Menu, "m61"}, {Ikon, "ikon4"}, {Area, "Label8"}}},
        {21, "Kas Bank BG", "Mengisi Data BG", "Isi Data BG", {{Menu, "m64"}}},
        {22, "Kas Bank BG", "Merubah Daftar Bank", "Melihat Daftar Bank", {{Menu, "m62"}, {Area, "Label13"}}},
        {23, "Kas Bank BG", "Melihat Daftar BG", nullptr, {{Menu, "m63"}, {Area, "Label18"}}},
        {24, "Persediaan", "Persediaan", nullptr, {{Menu, "m7"}}},
        {25, "Persediaan", "Melihat Daftar Brng", "Melihat Daftar  Barang",
         {{Menu, "m71"}, {Ikon, "ikon5"}, {Area, "Label9"}}},
        {26, "Persediaan", "Stock Opname", "Melakukan Stock Opname atau penyesuaian  jumlah barang",
         {{Menu, "m72"}, {Menu, "MnP"}}},
        {27, "Lain-lain", "Lain - Lain", nullptr, {{Menu, "m8"}}},
        {28, "Lain-lain", "Rekonsiliasi / Konsolidasi", "Melakukan Rekonsiliasi / Konsolidasi",
         {{Menu, "m82"}, {Menu, "mks"}, {Area, "Label20"}}},
        {29, "Lain-lain", "Melihat Saldo Perkiraan", nullptr, {{Menu, "m83"}, {Kotak, "CDsaldo"}, {Area, "Label15"}}},
        {30, "File", "Membuka Laporan", nullptr, {{Menu, "m85"}}},
        {31, "Lain-lain", "Mengkonfirmasi Hrg Jual", "Mengkonfirmasi Harga Jual saat di jual di bawah HPP",
         {{Menu, "m86"}}},
        {32, "Lain-lain", "Pengaturan Password", "Bisa melakukan Pengaturan Password dan membuat user baru",
         {{Menu, "mpass"}}},
        {33, "File", "Mengubah Lokasi Database", nullptr, {{Menu, "m101"}}},
        {34, "Lain-lain", "Melihat Buku Bantu", nullptr, {{Kotak, "CBbantu"}}},
        {35, "File", "File", nullptr, {{Menu, "mfile"}}},
        {36, "File", "Membuat Data Baru", "Membuat data baru dan Setting aplikasi ", {{Menu, "m"}, {Menu, "m89"}}},
        {37, "Jurnal", "Import Jurnal dari kasir", nullptr, {{Menu, "m15"}, {Area, "Label10"}}},
        {38, "Persediaan", "Melakukan Costing", nullptr, {{Menu, "m73"}, {Area, "Label14"}}},
        {39, "Persediaan", "Melakukan Mutasi Brg", "Melakukan Mutasi Brng",
         {{Menu, "m75"}, {Area, "Label19"}, {Kotak, "CEtalase"}}},
        // The plain "&Reset" item follows the reset right too: a user refused the reset must not
        // reach the same window through the other item.
        {40, "Lain-lain", "Setting Aplikasi / Reset", "Bisa melakukan Reset (Unlock Saving)",
         {{Menu, "m87"}, {Menu, "mrst"}}},
        // A backup is a full copy of the books and the users' password hashes: the right that names
        // it governs it, as it governs the compression.
        {41, "File", "Melakukan BackUp/Compres", "Melakukan BackUp/Compact", {{Menu, "m99"}, {Menu, "MnBD"}}},
        {42, "Persediaan", "Merakit / campur Barang", "Melakukan Assembling (Merakit / Mencampur) Barang",
         {{Menu, "m991"}, {Area, "Label22"}}},
        {43, "Lain-lain", "Password Kasir", "Bisa Melakukan Pengaturan Password Kasir (Selvantar Cashier)",
         {{Menu, "mpr"}}},
        {44, "File", "Buku Besar", nullptr, {{Kotak, "CCommand1"}}},
        {45, "File", "Kas-Bank-BG", nullptr, {{Kotak, "CCommand2"}}},
        {46, "File", "Pembelian", nullptr, {{Kotak, "CCommand3"}}},
        {47, "File", "Penjualan", nullptr, {{Kotak, "CCommand4"}}},
        {48, "File", "Hutang", nullptr, {{Kotak, "CCommand5"}}},
        {49, "File", "Piutang", nullptr, {{Kotak, "CCommand6"}}},
        {50, "File", "Barang", nullptr, {{Kotak, "CCommand7"}}},
        {51, "Penjualan", "Membuat Transaksi Penjualan", nullptr, {{Kotak, "CTrJual"}}},
        {52, "Penjualan", "Membuat Order Penjualan", nullptr, {{Kotak, "COrJual"}}},
        {53, "Penjualan", "Membuat Retur Penjualan", nullptr, {{Kotak, "CRtJual"}}},
        {54, "Pembelian", "Membuat Transaksi Pembelian", nullptr, {{Kotak, "CTrBeli"}}},
        {55, "Pembelian", "Membuat Order Pembelian", nullptr, {{Kotak, "COrBeli"}}},
        {56, "Pembelian", "Membuat Retur Pembelian", nullptr, {{Kotak, "CRtBeli"}}},
        {57, "Pembelian", "Aktifkan Fasilitas Pengingat Order Pembelian", nullptr, {{Pengingat, "Command3"}}},
        {58, "Penjualan", "Aktifkan Fasilitas Pengingat Order Penjualan", nullptr, {{Pengingat, "Command2"}}},
        {59, "Penjualan", "Boleh Merubah Harga Jual", nullptr, {{Kotak, "EditJual"}}},
    };
    return baris;
}

// The cashier program's positions: captions in the add-user window and, where different, in
// the rights editor. They switch nothing off here; 20 to 23 forbid when ticked.
const std::pair<const char*, const char*> judulKasir[] = {
    {"Menu File", nullptr},
    {"Menghitung Ulang Persediaan ", "Menghitung ulang persediaan"},
    {"Merubah Lokasi Database", nullptr},
    {"Melakukan BackUp Database", "Melakukan BackUp"},
    {"Melihat Daftar Barang ", "Melihat Daftar Barang"},
    {"Membuat Grup Barang", nullptr},
    {"Membuat Departemen Barang ", "Membuat Departemen Barang"},
    {"Setup Nota Penjualan ", "Setup Nota Penjualan"},
    {"Melihat Daftar Pelanggan ", "Melihat Daftar Pelanggan"},
    {"Membuka Laporan ", "Membuka Laporan"},
    {"Transaksi ", "Menu Transaksi"},
    {"Transaksi Penjualan ", "Transaksi Penjualan"},
    {"Mencetak Ulang Nota", "Mencetak ulang Struk "},
    {"Setup Properties", nullptr},
    {"Setup ", "Menu Setup "},
    {"Lain-lain ", "Menu Lain-lain"},
    {"Edit Password ", nullptr},
    {"Melihat Barang yang dihapus ", "Melihat Barang yang di hapus"},
    {"Reset ", nullptr},
    {"Tidak boleh Merubah Harga Jual", "Tidak boleh merubah Harga Jual"},
    {"Tidak boleh Merubah Diskon", nullptr},
    {"Tidak boleh Merubah Harga (Page Up)", nullptr},
    {"Tidak boleh Menonaktifkan Fastkey", "Tidak boleh Menonaktif Fast Key"},
};

// Flattens the rows into one entry per control, repeating the position: row 26 with m72 and MnP
// gives two entries, both with position 26.
QList<Kendali> buatTabel()
{
    QList<Kendali> hasil;
    for (const BarisPosisi& b : barisAkuntansi())
        for (const auto& [jenis, nama] : b.kendali)
            hasil.append({b.posisi, jenis, QString::fromLatin1(nama)});
    return hasil;
}

// The session's box for each box name of the table.
bool Sesi::*kotakSesi(const QString& nama)
{
    // Pointers to members let terapkanKotak set a box from its name in the table. The names are
    // compared with case, so both spellings must agree exactly.
    static const std::pair<const char*, bool Sesi::*> kotak[] = {
        {"CEditHpp", &Sesi::CEditHpp},   {"CEtalase", &Sesi::CEtalase},   {"CDsaldo", &Sesi::CDsaldo},
        {"CBbantu", &Sesi::CBbantu},     {"CCommand1", &Sesi::CCommand1}, {"CCommand2", &Sesi::CCommand2},
        {"CCommand3", &Sesi::CCommand3}, {"CCommand4", &Sesi::CCommand4}, {"CCommand5", &Sesi::CCommand5},
        {"CCommand6", &Sesi::CCommand6}, {"CCommand7", &Sesi::CCommand7}, {"CTrJual", &Sesi::CTrJual},
        {"COrJual", &Sesi::COrJual},     {"CRtJual", &Sesi::CRtJual},     {"CTrBeli", &Sesi::CTrBeli},
        {"COrBeli", &Sesi::COrBeli},     {"CRtBeli", &Sesi::CRtBeli},     {"EditJual", &Sesi::EditJual},
    };
    for (const auto& [n, anggota] : kotak)
        if (nama == QLatin1String(n))
            return anggota;
    // Null tells the caller that the session has no such box; terapkanKotak then skips the entry.
    return nullptr;
}

// Each window a position opens from the main window (its menu item, toolbar icon or launcher
// area), with the positions it needs; the user windows need the password right of their
// sub-menu, the cashier ones the cashier password right too. `bebas` lists what an opener hands
// over ("pilih" or "mode") when the window serves another right: a pick from a document window,
// the journal window editing or re-entering a journal from the register.
struct HakJendela {
    const char* nama;
    // All of these must be granted, not just one: {32, 43} asks for both password rights.
    QList<int> posisi;
    // The values are compared whole and with case, so the pick value "mutasi" is not the window
    // name "Mutasi".
    QStringList bebas;
};

const QList<HakJendela>& tabelJendela()
{
    // The two transaction lists share these values, so a value added here frees both the sales and
    // the purchase list from their own right.
    static const QStringList pilihDokumen = {QStringLiteral("cmdpilih"), QStringLiteral("cmdpilih2"),
                                             QStringLiteral("mutasi"), QStringLiteral("Cmd_Costing")};
    // posisiJendela takes the first row with the window's name, so a name should stand here once.
    // A window without a row counts as governed by no position and opens for everyone.
    static const QList<HakJendela> t = {
        {"Hjurnal", {2}, {}},
        {"Isijurnal", {3}, {QStringLiteral("edit"), QStringLiteral("isiulang")}},
        {"Tpenjualan", {5}, {}},
        {"Hopenjualan", {6}, {}},
        {"Htpenjualan", {7}, pilihDokumen},
        {"TPembelian", {9}, {}},
        {"Hopembelian", {10}, {}},
        {"Htpembelian", {11}, pilihDokumen},
        {"bhutang", {14}, {}},
        {"Hthutang", {15}, {}},
        {"bpiutang", {17}, {}},
        {"Htpiutang", {18}, {}},
        {"Tkas", {20}, {}},
        {"Isibg", {21}, {}},
        {"Bank", {22}, {}},
        {"BG", {23}, {}},
        {"Dbarang", {25}, {}},
        {"Penyesuaian", {26}, {}},
        {"Penyesuaian2", {26}, {}},
        {"valid", {28}, {}},
        {"Konsolidasi", {28}, {}},
        {"DSaldo", {29}, {}},
        {"Laporan", {30}, {}},
        {"frmtambah", {32}, {}},
        {"ganti", {32}, {}},
        {"Userlist", {32}, {}},
        {"frmtambah2", {32, 43}, {}},
        {"UserList2", {32, 43}, {}},
        {"database", {33}, {}},
        {"Form1", {36}, {}},
        {"Retail", {36}, {}},
        {"JRetail", {37}, {}},
        {"Costing", {38}, {}},
        {"HCosting", {38}, {}},
        {"Mutasi", {39}, {}},
        {"multiuser", {40}, {}},
        {"Optimasi", {41}, {}},
        {"Optimasi2", {41}, {}},
        {"Produksi", {42}, {}},
    };
    return t;
}

}  // namespace

// The reference stays valid for the whole run, since the list is built once and kept. Callers can
// hold it without copying.
const QList<Posisi>& akuntansi()
{
    static const QList<Posisi> hasil = [] {
        QList<Posisi> p;
        for (const BarisPosisi& b : barisAkuntansi()) {
            const QString judul = QString::fromLatin1(b.judul);
            // A null edit caption is replaced by the add-user caption here, so users of Posisi
            // find both filled: position 1 gives "Jurnal" twice, position 21 gives "Mengisi Data
            // BG" and "Isi Data BG".
            p.append({b.posisi, QString::fromLatin1(b.halaman), judul,
                      b.judulEdit ? QString::fromLatin1(b.judulEdit) : judul});
        }
        return p;
    }();
    return hasil;
}

const QList<Posisi>& kasir()
{
    static const QList<Posisi> hasil = [] {
        QList<Posisi> p;
        int k = 0;
        for (const auto& [tambah, edit] : judulKasir) {
            const QString judul = QString::fromLatin1(tambah);
            // Cashier positions are numbered by their place in judulKasir, from 1 to 23. Inserting
            // or moving a caption there would shift the meaning of every position after it, unlike
            // the accounting rows, which carry their own number.
            p.append({++k, QString(), judul, edit ? QString::fromLatin1(edit) : judul});
        }
        return p;
    }();
    return hasil;
}

const QStringList& halaman()
{
    // These texts have to match the `halaman` of the rows letter for letter, since that text is
    // what ties a position to its page.
    static const QStringList h = {
        QStringLiteral("File"),      QStringLiteral("Jurnal"),      QStringLiteral("Penjualan"),
        QStringLiteral("Pembelian"), QStringLiteral("Hutang"),      QStringLiteral("Piutang"),
        QStringLiteral("Kas Bank BG"), QStringLiteral("Persediaan"), QStringLiteral("Lain-lain"),
    };
    return h;
}

// Writes one digit per box, so {1, 0, 2} becomes "102". Values outside 0 to 2 are clamped (-1 to
// "0", 7 to "2"), which keeps each position one character wide and the later ones in place.
QString tulis(const QList<int>& nilai)
{
    QString hasil;
    hasil.reserve(nilai.size());
    for (int n : nilai)
        hasil += QChar(u'0' + std::clamp(n, 0, 2));
    return hasil;
}

// The result has `jumlah` values whatever the length of the string. With 57 characters read for 59
// boxes, the last two stay 0 and `lengkap` is false; characters beyond `jumlah` are ignored and do
// not clear it.
Bacaan baca(const QString& flag, int jumlah)
{
    Bacaan b{QList<int>(jumlah, 0), flag.size() >= jumlah};
    for (int i = 0; i < jumlah && i < flag.size(); ++i) {
        // digitValue is -1 for a character that is not a digit, so the range test below catches
        // letters and blanks as well as 3 to 9.
        const int n = flag.at(i).digitValue();
        if (n >= 0 && n <= 2)
            b.nilai[i] = n;
        else
            b.lengkap = false;
    }
    return b;
}

const QList<Kendali>& tabel()
{
    static const QList<Kendali> t = buatTabel();
    return t;
}

bool boleh(const QString& flag, int posisi)
{
    // Positions count from 1 and the string from 0. The test also refuses position 0 and makes an
    // empty string grant nothing.
    if (posisi < 1 || posisi > flag.size())
        return false;
    return flag.at(posisi - 1).digitValue() > 0;
}

bool tetapAktif(const QString& flag, const Kendali& kendali)
{
    // A notice needs exactly "1", so a greyed "2" keeps a menu item on but hides the notice. The
    // length is tested first because at() must not be called beyond the end; the positions in
    // tabel() start at 1, so the index is not negative.
    if (kendali.jenis == Jenis::Pengingat)
        return kendali.posisi <= flag.size() && flag.at(kendali.posisi - 1) == QLatin1Char('1');
    return boleh(flag, kendali.posisi);
}

QSet<QString> dimatikan(const QString& flag, Jenis jenis)
{
    QSet<QString> hasil;
    // A name is collected as soon as one of its entries is refused, so a control listed under two
    // positions would need both.
    for (const Kendali& k : tabel())
        if (k.jenis == jenis && !tetapAktif(flag, k))
            hasil.insert(k.nama);
    return hasil;
}

// Works from `sesi.hak`, which must be set before the call. Boxes are written both ways, so a
// right granted again ticks its box and a withdrawn one clears it.
void terapkanKotak(Sesi& sesi)
{
    for (const Kendali& k : tabel())
        if (k.jenis == Jenis::Kotak)
            if (bool Sesi::*kotak = kotakSesi(k.nama))
                sesi.*kotak = tetapAktif(sesi.hak, k);
}

QList<int> posisiJendela(const QString& nama, const QVariantMap& nilai)
{
    for (const HakJendela& j : tabelJendela()) {
        if (nama != QLatin1String(j.nama))
            continue;
        // Either key can free the window: Isijurnal with "mode" set to "edit" needs no position
        // here. A key not handed over reads as empty text, which no `bebas` list holds, so the
        // window's own positions then apply.
        for (const char* kunci : {"pilih", "mode"})
            if (j.bebas.contains(nilai.value(QLatin1String(kunci)).toString()))
                return {};
        return j.posisi;
    }
    return {};
}

QStringList jendelaBerhak()
{
    QStringList hasil;
    for (const HakJendela& j : tabelJendela())
        hasil << QString::fromLatin1(j.nama);
    return hasil;
}

int jendelaDitolak(const QString& flag, const QString& nama, const QVariantMap& nilai)
{
    // Stops at the first refusal in the row's order: a user lacking both 32 and 43 gets 32.
    // Positions start at 1, so 0 is free to mean that nothing was refused.
    for (int p : posisiJendela(nama, nilai))
        if (!boleh(flag, p))
            return p;
    return 0;
}

QString bacaFlag(const QSqlDatabase& db, const QString& userId)
{
    // The id is bound as a parameter, and the group is part of the search so that a user of
    // another group with the same id is not taken. No row and a NULL Flag both end as an empty
    // string, which refuses every position.
    return sql::satuNilai(db, QStringLiteral("SELECT Flag FROM user1 WHERE user_id = ? AND kelompok = 'a' LIMIT 1"),
                          {userId})
        .value_or(QVariant())
        .toString();
}

QString pesanTanpaHak() { return QStringLiteral(" Maaf keterbatasan Hak Akses... "); }

QString pesanSimpanDitolak(int posisi, bool sebagianTersimpan)
{
    // The bare number is the fallback for a position outside the accounting table, so the message
    // still names something.
    QString judul = QString::number(posisi);
    for (const Posisi& p : akuntansi())
        if (p.posisi == posisi)
            judul = QStringLiteral("%1 (%2)").arg(p.judul, p.halaman);
    const QString akibat = sebagianTersimpan ? QStringLiteral("Proses dihentikan. Data yang sudah diproses tetap "
                                                              "tersimpan; jalankan lagi untuk melanjutkan.")
                                             : QStringLiteral("Data tidak disimpan.");
    return QStringLiteral("Anda tidak punya hak akses: %1.\n%2").arg(judul, akibat);
}

}  // namespace selvantar

namespace selvantar {

// Judges the string the session holds, without reading the file. A right changed by another user
// counts only after segarkanHak.
bool Sesi::boleh(int posisi) const { return selvantar::hak::boleh(this->hak, posisi); }

void Sesi::segarkanHak()
{
    if (koneksi.isEmpty() || userId.isEmpty())
        return;
    // The false argument keeps Qt from opening a closed connection. When there is no open one, the
    // session keeps the rights it already has.
    const QSqlDatabase db = QSqlDatabase::database(koneksi, false);
    if (!db.isOpen())
        return;
    // The boxes are derived from `hak`, so the new string must be stored before they are set. If
    // the user has been removed, the string is empty and every box the table governs is cleared.
    hak = selvantar::hak::bacaFlag(db, userId);
    selvantar::hak::terapkanKotak(*this);
}

}  // namespace selvantar
