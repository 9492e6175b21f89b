#include "platform/report/laporan.h"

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

// Lays one report out. Lives for one call of `susun`.
class Penyusun {
public:
    Penyusun(const TataLetak& t, const DataLaporan& d, const QHash<QString, QString>& teks, const Kemajuan& k)
        : t_(t), d_(d), kemajuan_(k)
    {
        const QDateTime kini = jam::sekarang();
        tanggal_ = kini.date().toString(QStringLiteral("dd/MM/yyyy"));
        waktu_ = kini.time().toString(QStringLiteral("HH:mm"));
        ikatGrup();
        for (const Bagian& b : t_.bagian) {
            if (!b.tampil)
                continue;
            BagianTerikat bt;
            bt.b = &b;
            for (const Elemen& e : b.isi)
                if (e.tampil)
                    bt.isi.append(ikat(b, e, teks));
            bagian_.append(bt);
        }
    }

    Dokumen jalankan()
    {
        dok_.nama = t_.nama;
        dok_.judul = t_.judul;
        dok_.kertas = t_.kertas;
        dok_.lanskap = t_.lanskap;
        const int n = d_.jumlahBaris();
        Grup akar;
        akar.baris.reserve(n);
        for (int r = 0; r < n; ++r)
            akar.baris.append(r);
        pertama_.fill(QList<char>(n, 0), t_.grup.size() + 1);
        bagi(akar, 1);

        bukaHalaman(n > 0 ? 0 : -1, akar.baris);
        susunGrup(akar, 1);
        tempatkan(cari(JenisBagian::KakiLaporan), n - 1, akar.baris);
        tutupHalaman();

        const QString semua = QString::number(dok_.halaman.size());
        for (const auto& [h, i] : std::as_const(perluJumlahHalaman_)) {
            QString& isi = dok_.halaman[h].teks[i].isi;
            isi.replace(QLatin1String("%P"), semua);
        }
        if (kemajuan_)
            kemajuan_(n, n);
        return std::move(dok_);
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

    // Splits a group into the groups of the next level, in the order their values first occur.
    void bagi(Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size())
            return;
        QHash<QString, int> posisi;
        for (int r : std::as_const(g.baris)) {
            const QString k = kunci(r, tingkat);
            auto it = posisi.constFind(k);
            int i = 0;
            if (it == posisi.cend()) {
                i = int(g.anak.size());
                posisi.insert(k, i);
                g.anak.append(Grup());
                pertama_[tingkat][r] = 1;
            } else {
                i = *it;
            }
            g.anak[i].baris.append(r);
        }
        for (Grup& a : g.anak)
            bagi(a, tingkat + 1);
    }

    void susunGrup(const Grup& g, int tingkat)
    {
        if (tingkat > kunci_.size()) {
            const BagianTerikat* detail = cari(JenisBagian::Detail);
            for (int r : g.baris) {
                tempatkan(detail, r, {});
                if (kemajuan_ && (++selesai_ % 256) == 0)
                    kemajuan_(selesai_, d_.jumlahBaris());
            }
            return;
        }
        const BagianTerikat* kepala = cari(JenisBagian::KepalaGrup, tingkat);
        const BagianTerikat* kaki = cari(JenisBagian::KakiGrup, tingkat);
        for (const Grup& a : g.anak) {
            tempatkan(kepala, a.baris.first(), a.baris);
            susunGrup(a, tingkat + 1);
            tempatkan(kaki, a.baris.last(), a.baris);
        }
    }

    double tinggiHalaman() const { return t_.ukuranHalaman().height(); }

    void bukaHalaman(int baris, const QList<int>& semua)
    {
        dok_.halaman.append(Halaman());
        y_ = t_.margin.top();
        if (dok_.halaman.size() == 1) {
            if (const BagianTerikat* kl = cari(JenisBagian::KepalaLaporan)) {
                gambar(*kl, y_, d_.jumlahBaris() > 0 ? 0 : -1, semua);
                y_ += kl->b->tinggi;
            }
        }
        if (const BagianTerikat* kh = cari(JenisBagian::KepalaHalaman)) {
            gambar(*kh, y_, baris, {});
            y_ += kh->b->tinggi;
        }
        const BagianTerikat* kk = cari(JenisBagian::KakiHalaman);
        batasBawah_ = tinggiHalaman() - t_.margin.bottom() - (kk ? kk->b->tinggi : 0.0);
        adaIsi_ = false;
        barisTerakhir_ = baris;
    }

    void tutupHalaman()
    {
        if (const BagianTerikat* kk = cari(JenisBagian::KakiHalaman))
            gambar(*kk, tinggiHalaman() - t_.margin.bottom() - kk->b->tinggi, barisTerakhir_, {});
    }

    // Puts a section below what the page holds, on a new page when it does not fit.
    void tempatkan(const BagianTerikat* bt, int baris, const QList<int>& lingkup)
    {
        if (!bt)
            return;
        const double tinggi = bt->b->tinggi;
        if (adaIsi_ && y_ + tinggi > batasBawah_ + 0.5) {
            tutupHalaman();
            bukaHalaman(baris, lingkup);
        }
        gambar(*bt, y_, baris, lingkup);
        y_ += tinggi;
        adaIsi_ = true;
        if (baris >= 0)
            barisTerakhir_ = baris;
    }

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

    void gambar(const BagianTerikat& bt, double atas, int baris, const QList<int>& lingkup)
    {
        Halaman& h = dok_.halaman.last();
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
            bool perluJumlah = false;
            switch (e.jenis) {
            case JenisElemen::Label:
                isi = et.teks;
                if (et.token && isi.contains(QLatin1Char('%'))) {
                    isi.replace(QLatin1String("%p"), QString::number(dok_.halaman.size()));
                    isi.replace(QLatin1String("%d"), tanggal_);
                    isi.replace(QLatin1String("%t"), waktu_);
                    perluJumlah = isi.contains(QLatin1String("%P"));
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
            if (perluJumlah)
                perluJumlahHalaman_.append({int(dok_.halaman.size()) - 1, int(h.teks.size())});
            h.teks.append({e.kotak.translated(kiri, atas), isi, e.huruf, e.rata, e.nama});
        }
    }

    const TataLetak& t_;
    const DataLaporan& d_;
    const Kemajuan& kemajuan_;
    QString tanggal_;
    QString waktu_;
    QList<BagianTerikat> bagian_;
    QList<QList<int>> kunci_;       // column indexes of each group level
    QList<QList<char>> pertama_;    // [level][row]: the row opens a group of that level
    Dokumen dok_;
    QList<QPair<int, int>> perluJumlahHalaman_;  // (page, text) still holding %P
    double y_ = 0;
    double batasBawah_ = 0;
    bool adaIsi_ = false;
    int barisTerakhir_ = -1;
    int selesai_ = 0;
};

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

Dokumen Laporan::susun(const Kemajuan& kemajuan) const
{
    if (hitung_.isEmpty())
        return Penyusun(tata_, data_, teks_, kemajuan).jalankan();
    DataLaporan data = data_;
    for (const auto& [nama, hitung] : hitung_) {
        const int k = data.tambahKolom(nama);
        for (int r = 0; r < data.jumlahBaris(); ++r)
            data.setNilai(r, k, hitung(Baris(data, r, tata_.nama)));
    }
    return Penyusun(tata_, data, teks_, kemajuan).jalankan();
}

}  // namespace selvantar::platform::laporan
