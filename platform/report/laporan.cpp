#include "platform/report/laporan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <thread>
#include <vector>
#include <QDateTime>

#include "core/jam.h"
#include "platform/report/galat_laporan.h"
#include "platform/report/ukur_teks.h"

namespace selvantar::platform::laporan {

namespace {

double keAngka(const QVariant& v)
{
    double d = 0;
    bacaAngka(v, &d);
    return d;
}

bool bagianGrup(JenisBagian j) { return j == JenisBagian::KepalaGrup || j == JenisBagian::KakiGrup; }
bool bagianLaporan(JenisBagian j) { return j == JenisBagian::KepalaLaporan || j == JenisBagian::KakiLaporan; }

struct ElemenTerikat {
    const Elemen* e = nullptr;
    int kolom = -1;
    int tingkatKolom = 0;  // the group level whose column it is; 0 for a detail column
    QString teks;          // label: the text to print
    bool token = false;    // label: the layout's own text, with %p, %P, %d, %t
};

struct BagianTerikat {
    const Bagian* b = nullptr;
    QList<ElemenTerikat> isi;
    int teks = 0, garis = 0, kotak = 0;  // what it puts on a page
    // Growing fields: what lies at or below the top one's bottom edge moves down as it grows
    // (infinity: none).
    double bawahTumbuh = std::numeric_limits<double>::infinity();
};

struct Grup {
    QList<int> baris;
    QList<Grup> anak;
};

using Lingkup = std::span<const int>;

Lingkup lingkupDari(const QList<int>& baris) { return Lingkup(baris.constData(), size_t(baris.size())); }

// Where a section goes in the flow of the report: the section, the row its fields show and the
// rows its sums and counts run over. A group's header or footer in rows that come in their
// groups' order names its level instead (`tingkat`, `kaki`): its rows are found when it is laid
// out, so that finding where pages end reads no group's rows.
struct Penempatan {
    const BagianTerikat* bt = nullptr;
    int baris = -1;
    Lingkup lingkup;
    int tingkat = 0;
    bool kaki = false;
};

}  // namespace

// One report bound to its rows, ready to lay out any page: the sections in the order they flow
// (group headers, details, group footers, the report footer), each page's end found by adding
// up the sections' fixed heights. Read-only once built, so another thread may count its pages
// while the window's thread lays out the ones shown.
class Rancangan {
public:
    Rancangan(TataLetak t, DataLaporan d, const QHash<QString, QString>& teks) : t_(std::move(t)), d_(std::move(d))
    {
        const QDateTime kini = jam::sekarang();
        tanggal_ = kini.date().toString(QStringLiteral("dd/MM/yyyy"));
        waktu_ = kini.time().toString(QStringLiteral("HH:mm"));
        ikatGrup();
        for (const Bagian& b : std::as_const(t_.bagian)) {
            if (!b.tampil)
                continue;
            BagianTerikat bt;
            bt.b = &b;
            for (const Elemen& e : b.isi) {
                if (!e.tampil)
                    continue;
                bt.isi.append(ikat(b, e, teks));
                if (e.jenis == JenisElemen::Field && e.tumbuh)
                    bt.bawahTumbuh = std::min(bt.bawahTumbuh, e.kotak.bottom());
                ++(e.jenis == JenisElemen::Garis ? bt.garis : e.jenis == JenisElemen::Kotak ? bt.kotak : bt.teks);
            }
            bagian_.append(bt);
        }
        kl_ = cari(JenisBagian::KepalaLaporan);
        kh_ = cari(JenisBagian::KepalaHalaman);
        kk_ = cari(JenisBagian::KakiHalaman);
        detail_ = cari(JenisBagian::Detail);
        kaki_ = cari(JenisBagian::KakiLaporan);
        for (int j = 0; j <= kunci_.size(); ++j) {
            kepalaGrup_.append(j > 0 ? cari(JenisBagian::KepalaGrup, j) : nullptr);
            kakiGrup_.append(j > 0 ? cari(JenisBagian::KakiGrup, j) : nullptr);
        }

        const int n = d_.jumlahBaris();
        akar_.baris.resize(n);
        std::iota(akar_.baris.begin(), akar_.baris.end(), 0);
        if (n > 0 && tandaiGrupBeruntun()) {
            // Each group's rows stand together: the flow is worked out per row, no group's
            // rows copied, and a page needs only the rows it shows.
            beruntun_ = true;
            hitungPosisi();
            return;
        }
        pertama_.fill(QList<char>(n, 0), kunci_.size() + 1);
        bagi(akar_, 1);
        tempat_.reserve(n + 2);
        alirGrup(akar_, 1);
        tambahTempat(kaki_, n - 1, lingkupDari(akar_.baris));
        jumlahTempat_ = int(tempat_.size());
    }
    Rancangan(const Rancangan&) = delete;
    Rancangan& operator=(const Rancangan&) = delete;

    Dokumen kepala() const
    {
        Dokumen dok;
        dok.nama = t_.nama;
        dok.judul = t_.judul;
        dok.kertas = t_.kertas;
        dok.lanskap = t_.lanskap;
        return dok;
    }

    int jumlahTempat() const { return jumlahTempat_; }

    // How many rows have their sections placed once the sections before `q` are: in group order
    // only those up to the row of section `q`; else every row, placed when the rows were bound.
    int barisSebelum(int q) const
    {
        const int n = d_.jumlahBaris();
        if (!beruntun_ || q >= jumlahTempat_)
            return n;
        return int(std::upper_bound(posisi_.begin(), posisi_.end(), q) - posisi_.begin()) - 1;
    }
    int jumlahBaris() const { return d_.jumlahBaris(); }

    // Where the page after page `h` (which starts at section `awal`) starts: the index of its first
    // section, jumlahTempat() when page `h` is the last.
    int akhirHalaman(int h, int awal) const
    {
        double y = t_.margin.top();
        if (h == 0 && kl_)
            y += kl_->b->tinggi;
        if (kh_)
            y += kh_->b->tinggi;
        const double batas = batasBawah();
        bool adaIsi = false;
        int q = awal;
        int akhir = jumlahTempat();
        jalani(awal, [&](const Penempatan& p) {
            const double tinggi = p.bt->b->tinggi + tambahan(p);
            if (adaIsi && y + tinggi > batas + 0.5) {
                akhir = q;
                return false;
            }
            y += tinggi;
            adaIsi = true;
            ++q;
            return true;
        });
        return akhir;
    }

    // The first section of every page.
    QList<int> semuaAwal() const
    {
        QList<int> awal{0};
        for (int a = 0;;) {
            a = akhirHalaman(int(awal.size()) - 1, a);
            if (a >= jumlahTempat())
                return awal;
            awal.append(a);
        }
    }

    // Lays out page `h`, the sections [awal, akhir). `perluJumlah` gets the texts that still hold
    // %P, the page count; `detail` counts the detail rows laid out.
    Halaman susunHalaman(int h, int awal, int akhir, QList<int>* perluJumlah, int* detail = nullptr) const
    {
        Halaman hal;
        QList<Penempatan> isi;
        isi.reserve(akhir - awal);
        jalani(awal, [&](const Penempatan& p) {
            if (awal + isi.size() >= akhir)
                return false;
            isi.append(p);
            return true;
        });
        siapkanRuang(hal, h, isi);
        const int n = d_.jumlahBaris();
        const int buka = h == 0 ? (n > 0 ? 0 : -1) : isi.isEmpty() ? -1 : isi.first().baris;
        double y = t_.margin.top();
        if (h == 0 && kl_) {
            gambar(hal, h, *kl_, y, n > 0 ? 0 : -1, lingkupDari(akar_.baris), perluJumlah);
            y += kl_->b->tinggi;
        }
        if (kh_) {
            gambar(hal, h, *kh_, y, buka, {}, perluJumlah);
            y += kh_->b->tinggi;
        }
        int terakhir = buka;
        for (const Penempatan& p : std::as_const(isi)) {
            const double lebih = tambahan(p);
            gambar(hal, h, *p.bt, y, p.baris, barisLingkup(p), perluJumlah, lebih);
            y += p.bt->b->tinggi + lebih;
            if (p.baris >= 0)
                terakhir = p.baris;
            if (detail && p.bt == detail_)
                ++*detail;
        }
        if (kk_)
            gambar(hal, h, *kk_, tinggiHalaman() - t_.margin.bottom() - kk_->b->tinggi, terakhir, {}, perluJumlah);
        if (h == 0 && d_.berubahSaatDibaca())
            tulisCatatanBerubah(hal);
        return hal;
    }

private:
    // The rows were read while another program saved: said in the top margin of the first page,
    // above everything the layout prints.
    void tulisCatatanBerubah(Halaman& hal) const
    {
        constexpr double kTinggi = 240;
        const double lebar = t_.ukuranHalaman().width() - t_.margin.left() - t_.margin.right();
        Huruf huruf;
        huruf.miring = true;
        hal.teks.append({QRectF(t_.margin.left(), std::max(0.0, t_.margin.top() - kTinggi - 20), lebar, kTinggi),
                         catatanBerubah(), huruf, Rata::Kiri, QStringLiteral("catatanBerubah")});
    }

    // Makes room in page `h` for what its sections `isi` and its header and footer put on it, so
    // that its lists are allocated once.
    void siapkanRuang(Halaman& hal, int h, const QList<Penempatan>& isi) const
    {
        int teks = 0, garis = 0, kotak = 0;
        const auto tambah = [&](const BagianTerikat* bt) {
            if (bt) {
                teks += bt->teks;
                garis += bt->garis;
                kotak += bt->kotak;
            }
        };
        if (h == 0)
            tambah(kl_);
        tambah(kh_);
        tambah(kk_);
        for (const Penempatan& p : isi)
            tambah(p.bt);
        hal.teks.reserve(teks);
        hal.garis.reserve(garis);
        hal.kotak.reserve(kotak);
    }

    [[noreturn]] void salah(const QString& tempat, const QString& alasan) const
    {
        throw GalatLaporan(QStringLiteral("Layout laporan \"%1\", %2: %3.").arg(t_.nama, tempat, alasan));
    }

    void ikatGrup()
    {
        for (int j = 0; j < t_.grup.size(); ++j) {
            QList<int> kolom;
            for (const QString& k : t_.grup[j]) {
                const int i = d_.indeks(k);
                if (i < 0)
                    salah(QStringLiteral("grup tingkat %1").arg(j + 1),
                          QStringLiteral("kolom \"%1\" tidak ada pada data").arg(k));
                kolom.append(i);
            }
            kunci_.append(kolom);
        }
    }

    ElemenTerikat ikat(const Bagian& b, const Elemen& e, const QHash<QString, QString>& teks) const
    {
        ElemenTerikat et;
        et.e = &e;
        const QString tempat = e.nama.isEmpty() ? QStringLiteral("bagian \"%1\"").arg(b.nama)
                                                : QStringLiteral("elemen \"%1\"").arg(e.nama);
        switch (e.jenis) {
        case JenisElemen::Label: {
            const auto it = e.nama.isEmpty() ? teks.cend() : teks.constFind(e.nama.toLower());
            et.token = it == teks.cend();
            et.teks = et.token ? e.teks : *it;
            break;
        }
        case JenisElemen::Jumlah:
        case JenisElemen::Hitung:
            if (!bagianGrup(b.jenis) && !bagianLaporan(b.jenis))
                salah(tempat, QStringLiteral("jumlah dan hitung hanya boleh di kepala/kaki grup atau laporan"));
            [[fallthrough]];
        case JenisElemen::Field:
            et.kolom = d_.indeks(e.kolom);
            if (et.kolom < 0)
                salah(tempat, QStringLiteral("kolom \"%1\" tidak ada pada data").arg(e.kolom));
            for (int j = 0; j < kunci_.size() && et.tingkatKolom == 0; ++j)
                if (kunci_[j].contains(et.kolom))
                    et.tingkatKolom = j + 1;
            break;
        case JenisElemen::Garis:
        case JenisElemen::Kotak:
            break;
        }
        return et;
    }

    const BagianTerikat* cari(JenisBagian jenis, int tingkat = 0) const
    {
        for (const BagianTerikat& bt : bagian_)
            if (bt.b->jenis == jenis && bt.b->tingkat == tingkat)
                return &bt;
        return nullptr;
    }

    QString kunci(int r, int tingkat) const
    {
        QString k;
        for (int i : kunci_[tingkat - 1]) {
            k += d_.nilai(r, i).toString();
            k += QChar(0x1f);
        }
        return k;
    }

    // True when rows `a` and `b` hold the same values, of the same types, in the columns of a
    // group level (so that their keys are the same too).
    bool samaKunci(int a, int b, int tingkat) const
    {
        for (int i : kunci_[tingkat - 1])
            if (!d_.sama(a, b, i))
                return false;
        return true;
    }

    // How many stretches of at least `perPotong` a range of `n` is cut into: one per thread.
    static int jumlahPotong(int n, int perPotong)
    {
        return std::clamp(std::min(n / perPotong, int(std::thread::hardware_concurrency())), 1, 16);
    }

    // `kerja(k, dari, sampai)` for each of the `potong` stretches of [0, n), the first on this
    // thread and the others on threads of their own. Grouping only reads the rows, and comparing
    // and hashing them is most of its work; the stretches write into room made for them here,
    // so the threads allocate nothing.
    template <typename F>
    static void kerjakan(int n, int potong, F kerja)
    {
        std::vector<std::jthread> benang;
        for (int k = 1; k < potong; ++k)
            benang.emplace_back([&, k] { kerja(k, int(qint64(n) * k / potong), int(qint64(n) * (k + 1) / potong)); });
        kerja(0, 0, int(qint64(n) / potong));
    }

    // Where each run of rows holding the same values at a group level starts in `baris`. Rows
    // mostly come sorted, so a row is compared with the row before it, value by value.
    QList<int> awalLari(const QList<int>& baris, int tingkat) const
    {
        const int n = int(baris.size());
        QList<int> awal;
        std::vector<char> mulai(n, 0);
        kerjakan(n, jumlahPotong(n, 25000), [&](int, int dari, int sampai) {
            for (int p = dari; p < sampai; ++p)
                mulai[p] = p == 0 || !samaKunci(baris[p], baris[p - 1], tingkat);
        });
        for (int p = 0; p < n; ++p)
            if (mulai[p])
                awal.append(p);
        return awal;
    }

    // A hash of row `r`'s values at a group level as they were read; nothing when a value is of a
    // type not hashed here or of another type than the values before it in its column (`jenis`,
    // one type per column, UnknownType before the first).
    std::optional<size_t> sidik(int r, int tingkat, int* jenis) const
    {
        const QList<int>& kolom = kunci_[tingkat - 1];
        size_t h = 0;
        for (qsizetype j = 0; j < kolom.size(); ++j) {
            const int t = d_.jenis(r, kolom[j]);
            if (jenis[j] == QMetaType::UnknownType)
                jenis[j] = t;
            const std::optional<size_t> satu = t == jenis[j] ? d_.sidik(r, kolom[j]) : std::nullopt;
            if (!satu)
                return std::nullopt;
            h = gabungSidik(h, *satu);
        }
        return h;
    }

    // The hashes of the values of every run (starting at `awal` in `baris`); nothing when a
    // column holds values of more than one type, or of a type not hashed here.
    std::optional<QList<size_t>> sidikLari(const QList<int>& baris, const QList<int>& awal, int tingkat) const
    {
        const qsizetype kolom = kunci_[tingkat - 1].size();
        const int n = int(awal.size());
        const int potong = jumlahPotong(n, 4000);
        QList<size_t> semua(n);
        size_t* tulis = semua.data();
        std::vector<int> jenis(potong * kolom, QMetaType::UnknownType);  // each stretch's types
        std::vector<char> utuh(potong, 1);
        kerjakan(n, potong, [&](int k, int dari, int sampai) {
            for (int j = dari; j < sampai && utuh[k]; ++j) {
                const std::optional<size_t> h = sidik(baris[awal[j]], tingkat, &jenis[k * kolom]);
                utuh[k] = h.has_value();
                tulis[j] = h.value_or(0);
            }
        });
        for (int k = 0; k < potong; ++k) {
            if (!utuh[k])
                return std::nullopt;
            for (qsizetype j = 0; j < kolom; ++j) {
                const int satu = jenis[k * kolom + j];
                if (satu != QMetaType::UnknownType && jenis[j] != QMetaType::UnknownType && satu != jenis[j])
                    return std::nullopt;
                if (jenis[j] == QMetaType::UnknownType)
                    jenis[j] = satu;
            }
        }
        return semua;
    }

    // The group of each run (starting at `awal` in `baris`), the groups numbered in the order they
    // first occur. Runs are matched by the hash of their values; where values that print alike
    // may not hash alike (another type in a column), or two groups share a hash, by the printed
    // values themselves.
    QList<int> grupLari(const QList<int>& baris, const QList<int>& awal, int tingkat) const
    {
        const std::optional<QList<size_t>> sidik = sidikLari(baris, awal, tingkat);
        if (!sidik)
            return grupMenurutTeks(baris, awal, tingkat);
        QList<int> grup;
        grup.reserve(awal.size());
        QHash<size_t, int> menurutSidik;  // hash -> group
        menurutSidik.reserve(awal.size());
        QList<int> barisPertama;  // group -> its first row
        for (qsizetype j = 0; j < awal.size(); ++j) {
            const int r = baris[awal[j]];
            auto it = menurutSidik.constFind((*sidik)[j]);
            if (it == menurutSidik.cend()) {
                it = menurutSidik.insert((*sidik)[j], int(barisPertama.size()));
                barisPertama.append(r);
            } else if (!samaKunci(r, barisPertama[*it], tingkat)) {
                return grupMenurutTeks(baris, awal, tingkat);
            }
            grup.append(*it);
        }
        return grup;
    }

    QList<int> grupMenurutTeks(const QList<int>& baris, const QList<int>& awal, int tingkat) const
    {
        QList<int> grup;
        grup.reserve(awal.size());
        QHash<QString, int> posisi;
        for (int p : awal) {
            const QString k = kunci(baris[p], tingkat);
            auto it = posisi.constFind(k);
            if (it == posisi.cend())
                it = posisi.insert(k, int(posisi.size()));
            grup.append(*it);
        }
        return grup;
    }

    // Splits a group into the groups of the next level, in the order their values first occur.
    void bagi(Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size())
            return;
        const QList<int> awal = awalLari(g.baris, tingkat);
        const QList<int> grup = grupLari(g.baris, awal, tingkat);
        for (qsizetype j = 0; j < awal.size(); ++j) {
            if (grup[j] == g.anak.size()) {
                g.anak.append(Grup());
                pertama_[tingkat][g.baris[awal[j]]] = 1;
            }
            QList<int>& tujuan = g.anak[grup[j]].baris;
            const int akhir = j + 1 < awal.size() ? awal[j + 1] : int(g.baris.size());
            for (int p = awal[j]; p < akhir; ++p)
                tujuan.append(g.baris[p]);
        }
        for (Grup& a : g.anak)
            bagi(a, tingkat + 1);
    }

    void tambahTempat(const BagianTerikat* bt, int baris, Lingkup lingkup)
    {
        if (bt)
            tempat_.append({bt, baris, lingkup});
    }

    void alirGrup(const Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size()) {
            if (detail_)
                for (int r : g.baris)
                    tempat_.append({detail_, r, {}});
            return;
        }
        for (const Grup& a : g.anak) {
            tambahTempat(kepalaGrup_[tingkat], a.baris.first(), lingkupDari(a.baris));
            alirGrup(a, tingkat + 1);
            tambahTempat(kakiGrup_[tingkat], a.baris.last(), lingkupDari(a.baris));
        }
    }

    // How much taller section `p` prints than its layout's height: the extra lines its growing
    // fields need for its row. Never more than leaves the section room on a page of its own, so
    // that a grown row never runs into the page footer (a text longer than that is fitted into the
    // box as any other).
    double tambahan(const Penempatan& p) const
    {
        if (std::isinf(p.bt->bawahTumbuh) || p.baris < 0)
            return 0;
        double lebih = 0;
        for (const ElemenTerikat& et : p.bt->isi)
            if (et.e->jenis == JenisElemen::Field && et.e->tumbuh)
                lebih = std::max(lebih, tambahanTumbuh(et.e->format.terapkan(d_.nilai(p.baris, et.kolom)),
                                                       et.e->huruf, et.e->kotak.width()));
        const double ruang = batasBawah() - t_.margin.top() - (kh_ ? kh_->b->tinggi : 0.0) - p.bt->b->tinggi;
        return std::clamp(lebih, 0.0, std::max(0.0, ruang));
    }

    // Marks where each group of each level starts when every group's rows stand together in row
    // order, as a report's rows mostly come (ordered by what they are grouped by); false when a
    // group's values come again after another group's, or cannot be hashed, and the groups are
    // gathered by bagi(). The check reads each row's keys once, compared with the row above,
    // and hashes one row of each run; no rows are copied.
    bool tandaiGrupBeruntun()
    {
        const int n = d_.jumlahBaris();
        pertama_.clear();
        pertama_.append(QList<char>());
        for (int j = 1; j <= kunci_.size(); ++j) {
            QList<char> buka(n, 0);
            char* tulis = buka.data();
            const char* induk = j > 1 ? pertama_[j - 1].constData() : nullptr;
            kerjakan(n, jumlahPotong(n, 25000), [&](int, int dari, int sampai) {
                for (int r = dari; r < sampai; ++r)
                    tulis[r] = r == 0 || (induk && induk[r]) || !samaKunci(r, r - 1, j);
            });
            QList<int> awal;
            for (int r = 0; r < n; ++r)
                if (tulis[r])
                    awal.append(r);
            const std::optional<QList<size_t>> sidik = sidikLari(akar_.baris, awal, j);
            if (!sidik)
                return false;
            // A run's values met before within the same group of the level above (or two runs
            // sharing a hash): the rows are gathered by group instead. The hashes go into an
            // open table of twice their number, a million runs in a few tens of milliseconds.
            size_t ukuran = 2;
            while (ukuran < size_t(awal.size()) * 2)
                ukuran *= 2;
            std::vector<size_t> tabel(ukuran, 0);
            size_t indukKe = 0;
            for (qsizetype i = 0; i < awal.size(); ++i) {
                if (i > 0 && induk && induk[awal[i]])
                    ++indukKe;
                // 0 marks an empty place: a hash of 0 is taken as 1, which may only make two
                // runs look alike and send the rows the longer way.
                const size_t h = std::max<size_t>(gabungSidik((*sidik)[i], indukKe), 1);
                for (size_t p = (h ^ (h >> 29)) & (ukuran - 1);; p = (p + 1) & (ukuran - 1)) {
                    if (tabel[p] == h)
                        return false;
                    if (tabel[p] == 0) {
                        tabel[p] = h;
                        break;
                    }
                }
            }
            pertama_.append(std::move(buka));
        }
        return true;
    }

    // Whether row `r` is the last of its group of level `j` (rows in their groups' order).
    bool tutupGrup(int r, int j) const { return r + 1 == d_.jumlahBaris() || pertama_[j][r + 1]; }

    // Rows in their groups' order: where each row's sections start in the flow (its groups'
    // headers, its detail, the footers of the groups it ends), and the report footer after them.
    void hitungPosisi()
    {
        const int n = d_.jumlahBaris();
        const int tingkat = int(kunci_.size());
        posisi_.resize(size_t(n) + 1);
        int q = 0;
        for (int r = 0; r < n; ++r) {
            posisi_[r] = q;
            for (int j = 1; j <= tingkat; ++j)
                q += pertama_[j][r] && kepalaGrup_[j];
            q += detail_ != nullptr;
            for (int j = 1; j <= tingkat; ++j)
                q += kakiGrup_[j] && tutupGrup(r, j);
        }
        posisi_[n] = q;
        jumlahTempat_ = q + (kaki_ != nullptr);
    }

    // Calls `f` with each section of the flow from section `dari` on, in order, until it returns
    // false or the flow ends.
    template <typename F>
    void jalani(int dari, F f) const
    {
        if (!beruntun_) {
            for (int q = dari; q < jumlahTempat_; ++q)
                if (!f(tempat_[q]))
                    return;
            return;
        }
        const int n = d_.jumlahBaris();
        const int tingkat = int(kunci_.size());
        // The row whose sections hold `dari` (n: the report footer), and how many of them come
        // before it.
        int r = int(std::upper_bound(posisi_.begin(), posisi_.end(), dari) - posisi_.begin()) - 1;
        int lewati = dari - posisi_[r];
        const auto kirim = [&](const Penempatan& p) {
            if (lewati > 0) {
                --lewati;
                return true;
            }
            return f(p);
        };
        for (; r < n; ++r) {
            for (int j = 1; j <= tingkat; ++j)
                if (kepalaGrup_[j] && pertama_[j][r] && !kirim({kepalaGrup_[j], r, {}, j, false}))
                    return;
            if (detail_ && !kirim({detail_, r, {}, 0, false}))
                return;
            for (int j = tingkat; j >= 1; --j)
                if (kakiGrup_[j] && tutupGrup(r, j) && !kirim({kakiGrup_[j], r, {}, j, true}))
                    return;
        }
        if (kaki_)
            kirim({kaki_, n - 1, lingkupDari(akar_.baris), 0, false});
    }

    // The rows a section's sums and counts run over: a group's, found from its header (its first
    // row) or its footer (its last) when the rows come in their groups' order.
    Lingkup barisLingkup(const Penempatan& p) const
    {
        if (p.tingkat == 0)
            return p.lingkup;
        const char* buka = pertama_[p.tingkat].constData();
        const int n = d_.jumlahBaris();
        int awal = p.baris;
        int akhir = p.baris + 1;
        if (p.kaki)
            while (!buka[awal])
                --awal;
        else
            while (akhir < n && !buka[akhir])
                ++akhir;
        return Lingkup(akar_.baris.constData() + awal, size_t(akhir - awal));
    }

    double tinggiHalaman() const { return t_.ukuranHalaman().height(); }
    double batasBawah() const { return tinggiHalaman() - t_.margin.bottom() - (kk_ ? kk_->b->tinggi : 0.0); }

    QString ringkas(const ElemenTerikat& et, Lingkup lingkup) const
    {
        double jumlah = 0;
        int hitung = 0;
        const QList<char>* awal = et.tingkatKolom > 0 ? &pertama_[et.tingkatKolom] : nullptr;
        for (int r : lingkup) {
            if (awal && !(*awal)[r])
                continue;
            const QVariant& v = d_.nilai(r, et.kolom);
            if (et.e->jenis == JenisElemen::Hitung) {
                if (!v.isNull())
                    ++hitung;
            } else {
                jumlah += keAngka(v);
            }
        }
        return et.e->format.terapkan(et.e->jenis == JenisElemen::Hitung ? QVariant(hitung) : QVariant(jumlah));
    }

    // Section `bt` with its top at `atas`, grown by `lebih`: its growing fields that much taller,
    // and what lies below their top one's bottom edge that much lower (a line or box reaching
    // below it stretched).
    void gambar(Halaman& h, int nomor, const BagianTerikat& bt, double atas, int baris, Lingkup lingkup,
                QList<int>* perluJumlah, double lebih = 0) const
    {
        const double kiri = t_.margin.left();
        const auto turun = [&](double y) { return lebih > 0 && y >= bt.bawahTumbuh - 0.5 ? y + lebih : y; };
        for (const ElemenTerikat& et : bt.isi) {
            const Elemen& e = *et.e;
            if (e.jenis == JenisElemen::Garis) {
                const QLineF g(e.garis.x1(), turun(e.garis.y1()), e.garis.x2(), turun(e.garis.y2()));
                h.garis.append({g.translated(kiri, atas), e.tebal});
                continue;
            }
            // A text beside a growing field keeps its height: only the box drawn round it stretches.
            QRectF kotak = e.kotak;
            if (e.jenis == JenisElemen::Kotak || e.tumbuh)
                kotak.setCoords(kotak.left(), turun(kotak.top()), kotak.right(), turun(kotak.bottom()));
            else
                kotak.moveTop(turun(kotak.top()));
            if (e.jenis == JenisElemen::Kotak) {
                h.kotak.append({kotak.translated(kiri, atas), e.tebal});
                continue;
            }
            QString isi;
            bool perluHalaman = false;
            switch (e.jenis) {
            case JenisElemen::Label:
                isi = et.teks;
                if (et.token && isi.contains(QLatin1Char('%'))) {
                    isi.replace(QLatin1String("%p"), QString::number(nomor + 1));
                    isi.replace(QLatin1String("%d"), tanggal_);
                    isi.replace(QLatin1String("%t"), waktu_);
                    perluHalaman = isi.contains(QLatin1String("%P"));
                }
                break;
            case JenisElemen::Field:
                if (baris >= 0)
                    isi = e.format.terapkan(d_.nilai(baris, et.kolom));
                break;
            default:
                isi = ringkas(et, lingkup);
                break;
            }
            if (perluHalaman)
                perluJumlah->append(int(h.teks.size()));
            h.teks.append({kotak.translated(kiri, atas), isi, e.huruf, e.rata, e.nama});
        }
    }

    const TataLetak t_;
    const DataLaporan d_;
    QString tanggal_;
    QString waktu_;
    QList<BagianTerikat> bagian_;
    const BagianTerikat* kl_ = nullptr;
    const BagianTerikat* kh_ = nullptr;
    const BagianTerikat* kk_ = nullptr;
    const BagianTerikat* detail_ = nullptr;
    const BagianTerikat* kaki_ = nullptr;  // the report footer
    QList<const BagianTerikat*> kepalaGrup_;  // [level] (0 unused)
    QList<const BagianTerikat*> kakiGrup_;
    QList<QList<int>> kunci_;       // column indexes of each group level
    QList<QList<char>> pertama_;    // [level][row]: the row opens a group of that level
    Grup akar_;
    // Rows in their groups' order (beruntun_): the flow is worked out from pertama_ and posisi_,
    // posisi_[r] the index of row r's first section, posisi_[n] the report footer's. Else the
    // flow is in tempat_, one entry a section.
    bool beruntun_ = false;
    std::vector<int> posisi_;
    QList<Penempatan> tempat_;
    int jumlahTempat_ = 0;
};

namespace {

void isiJumlahHalaman(Halaman& h, const QList<int>& perluJumlah, const QString& jumlah)
{
    for (int i : perluJumlah)
        h.teks[i].isi.replace(QLatin1String("%P"), jumlah);
}

}  // namespace

QVariant Baris::nilai(const QString& kolom) const
{
    const int i = data_.indeks(kolom);
    if (i < 0)
        throw GalatLaporan(QStringLiteral("Layout laporan \"%1\", kolom hitungan: kolom \"%2\" tidak ada pada data.")
                               .arg(layout_, kolom));
    return data_.nilai(baris_, i);
}

double Baris::angka(const QString& kolom) const { return keAngka(nilai(kolom)); }

QString Baris::teks(const QString& kolom) const { return nilai(kolom).toString(); }

Laporan::Laporan(TataLetak tataLetak) : tata_(std::move(tataLetak)) {}

Laporan Laporan::muat(const QString& nama) { return Laporan(TataLetak::muat(nama)); }

void Laporan::setTeks(const QString& label, const QString& teks)
{
    int b = -1;
    int e = -1;
    if (!tata_.cari(label, &b, &e) || e < 0 || tata_.bagian[b].isi[e].jenis != JenisElemen::Label)
        throw GalatLaporan(QStringLiteral("Layout laporan \"%1\": tidak ada label \"%2\".").arg(tata_.nama, label));
    teks_.insert(label.toLower(), teks);
}

void Laporan::setTeks(const QMap<QString, QString>& teks)
{
    for (auto it = teks.cbegin(); it != teks.cend(); ++it)
        setTeks(it.key(), it.value());
}

QString Laporan::teks(const QString& label) const
{
    const auto it = teks_.constFind(label.toLower());
    if (it != teks_.cend())
        return *it;
    int b = -1;
    int e = -1;
    return tata_.cari(label, &b, &e) && e >= 0 ? tata_.bagian[b].isi[e].teks : QString();
}

void Laporan::setTampil(const QString& nama, bool tampil)
{
    int b = -1;
    int e = -1;
    if (!tata_.cari(nama, &b, &e))
        throw GalatLaporan(
            QStringLiteral("Layout laporan \"%1\": tidak ada bagian atau elemen \"%2\".").arg(tata_.nama, nama));
    if (e < 0)
        tata_.bagian[b].tampil = tampil;
    else
        tata_.bagian[b].isi[e].tampil = tampil;
}

void Laporan::tambahKolom(const QString& nama, Penghitung hitung) { hitung_.append({nama, std::move(hitung)}); }

DataLaporan Laporan::dataLengkap() const
{
    if (hitung_.isEmpty())
        return data_;
    DataLaporan data = data_;
    for (const auto& [nama, hitung] : hitung_) {
        const int k = data.tambahKolom(nama);
        for (int r = 0; r < data.jumlahBaris(); ++r)
            data.setNilai(r, k, hitung(Baris(data, r, tata_.nama)));
    }
    return data;
}

Dokumen Laporan::susun(const Kemajuan& kemajuan) const
{
    const Rancangan r(tata_, dataLengkap(), teks_);
    Dokumen dok = r.kepala();
    const int n = r.jumlahBaris();
    QList<QPair<int, QList<int>>> perluJumlah;  // (page, texts still holding %P)
    int detail = 0;
    for (int h = 0, awal = 0;; ++h) {
        const int akhir = r.akhirHalaman(h, awal);
        QList<int> perlu;
        const int sebelum = detail;
        dok.halaman.append(r.susunHalaman(h, awal, akhir, &perlu, &detail));
        if (!perlu.isEmpty())
            perluJumlah.append({h, std::move(perlu)});
        if (kemajuan && detail / 256 != sebelum / 256)
            kemajuan(detail, n);
        if (akhir >= r.jumlahTempat())
            break;
        awal = akhir;
    }
    const QString semua = QString::number(dok.halaman.size());
    for (const auto& [h, perlu] : std::as_const(perluJumlah))
        isiJumlahHalaman(dok.halaman[h], perlu, semua);
    if (kemajuan)
        kemajuan(n, n);
    return dok;
}

SusunanBertahap Laporan::susunBertahap() const
{
    SusunanBertahap s(std::make_shared<const Rancangan>(tata_, dataLengkap(), teks_));
    s.halaman(0);  // page 1, and where it ends
    if (s.r_->jumlahTempat() <= SusunanBertahap::kHitungLangsung)
        s.hitungSemua();
    return s;
}

SusunanBertahap::SusunanBertahap(std::shared_ptr<const Rancangan> r) : r_(std::move(r)), kepala_(r_->kepala()), awal_{0} {}

SusunanBertahap::SusunanBertahap(Dokumen dokumen) : kepala_(std::move(dokumen)), lengkap_(true)
{
    for (int i = 0; i < kepala_.halaman.size(); ++i)
        awal_.append(i);
}

int SusunanBertahap::jumlahHalaman() const { return lengkap_ ? int(awal_.size()) : -1; }

bool SusunanBertahap::ada(int halaman)
{
    if (halaman < 0)
        return false;
    while (!lengkap_ && halaman >= awal_.size()) {
        const int h = int(awal_.size()) - 1;
        const int akhir = r_->akhirHalaman(h, awal_.last());
        if (akhir >= r_->jumlahTempat())
            lengkap_ = true;
        else
            awal_.append(akhir);
    }
    return halaman < awal_.size();
}

Halaman SusunanBertahap::halaman(int i)
{
    if (!ada(i))
        return {};
    if (!r_)
        return kepala_.halaman[i];
    auto it = std::find_if(tersusun_.begin(), tersusun_.end(), [i](const Tersusun& t) { return t.nomor == i; });
    if (it == tersusun_.end()) {
        QList<int> perlu;
        Halaman h = r_->susunHalaman(i, awal_[i], akhirDari(i), &perlu);
        if (tersusun_.size() >= kSimpanHalaman)
            tersusun_.removeLast();
        tersusun_.prepend({i, std::move(h), std::move(perlu)});
    } else if (it != tersusun_.begin()) {
        std::rotate(tersusun_.begin(), it, it + 1);
    }
    Halaman h = tersusun_.first().halaman;
    isiJumlahHalaman(h, tersusun_.first().perluJumlah,
                     lengkap_ ? QString::number(awal_.size()) : QStringLiteral("\u2026"));
    return h;
}

int SusunanBertahap::barisDitempatkan() const
{
    if (!r_)
        return -1;
    return lengkap_ ? r_->jumlahBaris() : r_->barisSebelum(akhirDari(int(awal_.size()) - 1));
}

int SusunanBertahap::akhirDari(int i) const
{
    return i + 1 < awal_.size() ? awal_[i + 1] : r_->akhirHalaman(i, awal_[i]);
}

std::function<QList<int>()> SusunanBertahap::tugasHitung() const
{
    if (!r_)
        return [awal = awal_] { return awal; };
    return [r = r_] { return r->semuaAwal(); };
}

void SusunanBertahap::terimaHitungan(const QList<int>& awal)
{
    if (lengkap_ || awal.size() < awal_.size())
        return;
    awal_ = awal;
    lengkap_ = true;
}

void SusunanBertahap::hitungSemua()
{
    if (!lengkap_)
        ada(std::numeric_limits<int>::max());
}

SumberHalaman SusunanBertahap::sumber()
{
    if (!r_)
        return SumberHalaman(kepala_);
    hitungSemua();
    return SumberHalaman(r_, kepala_, awal_);
}

Dokumen SusunanBertahap::semua(const Kemajuan& kemajuan)
{
    const SumberHalaman s = sumber();
    if (!r_)
        return s.kepala();
    Dokumen dok = s.kepala();
    const int n = s.jumlahHalaman();
    dok.halaman.reserve(n);
    for (int i = 0; i < n; ++i) {
        dok.halaman.append(s.halaman(i));
        if (kemajuan && i % 16 == 15)
            kemajuan(i + 1, n);
    }
    if (kemajuan)
        kemajuan(n, n);
    return dok;
}

SumberHalaman::SumberHalaman(Dokumen dokumen) : kepala_(std::move(dokumen)) {}

SumberHalaman::SumberHalaman(std::shared_ptr<const Rancangan> r, Dokumen kepala, QList<int> awal)
    : r_(std::move(r)), kepala_(std::move(kepala)), awal_(std::move(awal))
{
}

Halaman SumberHalaman::halaman(int i) const
{
    if (i < 0 || i >= jumlahHalaman())
        return {};
    if (!r_)
        return kepala_.halaman[i];
    QList<int> perlu;
    Halaman h = r_->susunHalaman(i, awal_[i], i + 1 < awal_.size() ? awal_[i + 1] : r_->jumlahTempat(), &perlu);
    isiJumlahHalaman(h, perlu, QString::number(awal_.size()));
    return h;
}

}  // namespace selvantar::platform::laporan
