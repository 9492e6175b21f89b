#include "platform/report/laporan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>
#include <QDateTime>

#include "core/jam.h"
#include "platform/report/galat_laporan.h"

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

// True when two values are of one type and equal, so that they print alike. This runs for every
// row and every column of a group's key, so the types rows are read as are compared directly.
bool samaNilai(const QVariant& x, const QVariant& y)
{
    const int jenis = x.typeId();
    if (jenis != y.typeId())
        return false;
    switch (jenis) {
    case QMetaType::QString:
        return *static_cast<const QString*>(x.constData()) == *static_cast<const QString*>(y.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(x.constData()) == *static_cast<const qlonglong*>(y.constData());
    case QMetaType::Double: {
        const double a = *static_cast<const double*>(x.constData());
        const double b = *static_cast<const double*>(y.constData());
        return a == b && std::signbit(a) == std::signbit(b);  // 0 and -0 print differently
    }
    default:
        return x == y;
    }
}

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
};

struct Grup {
    QList<int> baris;
    QList<Grup> anak;
};

// Where a section goes in the flow of the report: the section, the row its fields show and the
// rows its sums and counts run over (nullptr: none).
struct Penempatan {
    const BagianTerikat* bt = nullptr;
    int baris = -1;
    const QList<int>* lingkup = nullptr;
};

const QList<int> kTanpaBaris;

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
            for (const Elemen& e : b.isi)
                if (e.tampil)
                    bt.isi.append(ikat(b, e, teks));
            bagian_.append(bt);
        }
        kl_ = cari(JenisBagian::KepalaLaporan);
        kh_ = cari(JenisBagian::KepalaHalaman);
        kk_ = cari(JenisBagian::KakiHalaman);
        detail_ = cari(JenisBagian::Detail);

        const int n = d_.jumlahBaris();
        akar_.baris.reserve(n);
        for (int r = 0; r < n; ++r)
            akar_.baris.append(r);
        pertama_.fill(QList<char>(n, 0), t_.grup.size() + 1);
        bagi(akar_, 1);
        tempat_.reserve(n + 2);
        alirGrup(akar_, 1);
        tambahTempat(cari(JenisBagian::KakiLaporan), n - 1, &akar_.baris);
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

    int jumlahTempat() const { return int(tempat_.size()); }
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
        const int n = jumlahTempat();
        for (int q = awal; q < n; ++q) {
            const double tinggi = tempat_[q].bt->b->tinggi;
            if (adaIsi && y + tinggi > batas + 0.5)
                return q;
            y += tinggi;
            adaIsi = true;
        }
        return n;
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
        const int n = d_.jumlahBaris();
        const int buka = h == 0 ? (n > 0 ? 0 : -1) : tempat_[awal].baris;
        double y = t_.margin.top();
        if (h == 0 && kl_) {
            gambar(hal, h, *kl_, y, n > 0 ? 0 : -1, akar_.baris, perluJumlah);
            y += kl_->b->tinggi;
        }
        if (kh_) {
            gambar(hal, h, *kh_, y, buka, kTanpaBaris, perluJumlah);
            y += kh_->b->tinggi;
        }
        int terakhir = buka;
        for (int q = awal; q < akhir; ++q) {
            const Penempatan& p = tempat_[q];
            gambar(hal, h, *p.bt, y, p.baris, p.lingkup ? *p.lingkup : kTanpaBaris, perluJumlah);
            y += p.bt->b->tinggi;
            if (p.baris >= 0)
                terakhir = p.baris;
            if (detail && p.bt == detail_)
                ++*detail;
        }
        if (kk_)
            gambar(hal, h, *kk_, tinggiHalaman() - t_.margin.bottom() - kk_->b->tinggi, terakhir, kTanpaBaris, perluJumlah);
        return hal;
    }

private:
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
            if (!samaNilai(d_.nilai(a, i), d_.nilai(b, i)))
                return false;
        return true;
    }

    // A stretch of a group's rows holding the same values at one group level: where it starts in
    // the group's rows, and the key of those values.
    struct Lari {
        int awal = 0;
        QString kunci;
    };

    // The runs that start in positions [dari, sampai) of `baris`. Rows mostly come sorted, so
    // only a row whose values differ from the row before it builds a key.
    QList<Lari> cariLari(const QList<int>& baris, int dari, int sampai, int tingkat) const
    {
        QList<Lari> lari;
        for (int p = dari; p < sampai; ++p)
            if (p == 0 || !samaKunci(baris[p], baris[p - 1], tingkat))
                lari.append({p, kunci(baris[p], tingkat)});
        return lari;
    }

    // All the runs of `baris`, in order. A long list is cut into stretches, one per thread: the
    // rows are read-only here, and comparing and keying them is most of the grouping's work.
    QList<Lari> semuaLari(const QList<int>& baris, int tingkat) const
    {
        constexpr int kPerPotong = 25000;
        const int n = int(baris.size());
        const int potong = std::clamp(std::min(n / kPerPotong, int(std::thread::hardware_concurrency())), 1, 16);
        if (potong == 1)
            return cariLari(baris, 0, n, tingkat);
        std::vector<QList<Lari>> hasil(potong);
        {
            std::vector<std::jthread> kerja;
            for (int k = 1; k < potong; ++k)
                kerja.emplace_back([&, k] { hasil[k] = cariLari(baris, n * qint64(k) / potong, n * qint64(k + 1) / potong, tingkat); });
            hasil[0] = cariLari(baris, 0, n / potong, tingkat);
        }
        QList<Lari> lari = std::move(hasil[0]);
        for (int k = 1; k < potong; ++k)
            lari.append(std::move(hasil[k]));
        return lari;
    }

    // Splits a group into the groups of the next level, in the order their values first occur.
    void bagi(Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size())
            return;
        const QList<Lari> lari = semuaLari(g.baris, tingkat);
        QHash<QString, int> posisi;
        posisi.reserve(lari.size());
        g.anak.reserve(lari.size());
        for (qsizetype j = 0; j < lari.size(); ++j) {
            auto it = posisi.constFind(lari[j].kunci);
            int i = 0;
            if (it == posisi.cend()) {
                i = int(g.anak.size());
                posisi.insert(lari[j].kunci, i);
                g.anak.append(Grup());
                pertama_[tingkat][g.baris[lari[j].awal]] = 1;
            } else {
                i = *it;
            }
            QList<int>& tujuan = g.anak[i].baris;
            const int akhir = j + 1 < lari.size() ? lari[j + 1].awal : int(g.baris.size());
            for (int p = lari[j].awal; p < akhir; ++p)
                tujuan.append(g.baris[p]);
        }
        for (Grup& a : g.anak)
            bagi(a, tingkat + 1);
    }

    void tambahTempat(const BagianTerikat* bt, int baris, const QList<int>* lingkup)
    {
        if (bt)
            tempat_.append({bt, baris, lingkup});
    }

    void alirGrup(const Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size()) {
            if (detail_)
                for (int r : g.baris)
                    tempat_.append({detail_, r, nullptr});
            return;
        }
        const BagianTerikat* kepala = cari(JenisBagian::KepalaGrup, tingkat);
        const BagianTerikat* kaki = cari(JenisBagian::KakiGrup, tingkat);
        for (const Grup& a : g.anak) {
            tambahTempat(kepala, a.baris.first(), &a.baris);
            alirGrup(a, tingkat + 1);
            tambahTempat(kaki, a.baris.last(), &a.baris);
        }
    }

    double tinggiHalaman() const { return t_.ukuranHalaman().height(); }
    double batasBawah() const { return tinggiHalaman() - t_.margin.bottom() - (kk_ ? kk_->b->tinggi : 0.0); }

    QString ringkas(const ElemenTerikat& et, const QList<int>& lingkup) const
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

    void gambar(Halaman& h, int nomor, const BagianTerikat& bt, double atas, int baris, const QList<int>& lingkup,
                QList<int>* perluJumlah) const
    {
        const double kiri = t_.margin.left();
        for (const ElemenTerikat& et : bt.isi) {
            const Elemen& e = *et.e;
            if (e.jenis == JenisElemen::Garis) {
                h.garis.append({e.garis.translated(kiri, atas), e.tebal});
                continue;
            }
            if (e.jenis == JenisElemen::Kotak) {
                h.kotak.append({e.kotak.translated(kiri, atas), e.tebal});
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
            h.teks.append({e.kotak.translated(kiri, atas), isi, e.huruf, e.rata, e.nama});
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
    QList<QList<int>> kunci_;       // column indexes of each group level
    QList<QList<char>> pertama_;    // [level][row]: the row opens a group of that level
    Grup akar_;
    QList<Penempatan> tempat_;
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
    auto it = tersusun_.find(i);
    if (it == tersusun_.end()) {
        QList<int> perlu;
        const int awal = awal_[i];
        const int akhir = i + 1 < awal_.size() ? awal_[i + 1] : r_->akhirHalaman(i, awal);
        Halaman h = r_->susunHalaman(i, awal, akhir, &perlu);
        it = tersusun_.insert(i, {std::move(h), std::move(perlu)});
    }
    Halaman h = it->first;
    isiJumlahHalaman(h, it->second, lengkap_ ? QString::number(awal_.size()) : QStringLiteral("\u2026"));
    return h;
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

Dokumen SusunanBertahap::semua(const Kemajuan& kemajuan)
{
    if (!r_)
        return kepala_;
    hitungSemua();
    Dokumen dok = kepala_;
    dok.halaman.reserve(awal_.size());
    const QString jumlah = QString::number(awal_.size());
    for (int i = 0; i < awal_.size(); ++i) {
        if (tersusun_.contains(i)) {
            dok.halaman.append(halaman(i));
            continue;
        }
        QList<int> perlu;
        dok.halaman.append(r_->susunHalaman(i, awal_[i], i + 1 < awal_.size() ? awal_[i + 1] : r_->jumlahTempat(), &perlu));
        isiJumlahHalaman(dok.halaman.last(), perlu, jumlah);
        if (kemajuan && i % 16 == 15)
            kemajuan(i + 1, int(awal_.size()));
    }
    if (kemajuan)
        kemajuan(int(awal_.size()), int(awal_.size()));
    return dok;
}

}  // namespace selvantar::platform::laporan
