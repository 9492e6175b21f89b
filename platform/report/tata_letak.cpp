/*
 * Turns the JSON text of a report layout into a checked TataLetak, or throws GalatLaporan at the
 * first thing wrong, so a half-read layout is not returned. muat finds the resource by name and
 * hands its bytes to baca, which lets one Pembaca read paper, margins, base font, groups and then
 * sections, each section reading its elements in turn. The order matters: elements inherit from
 * the base font, and a section's level is checked against the groups already read. While sections
 * are added, baca also fills the name index that cari later answers from.
 */
#include "platform/report/tata_letak.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "platform/report/galat_laporan.h"

namespace selvantar::platform::laporan {

namespace {

const QString kFolder = QStringLiteral(":/layouts");
const QString kAkhiran = QStringLiteral(".json");

// Reads one layout, remembering where it is so that every error names the layout and the place.
class Pembaca {
public:
    explicit Pembaca(const QString& nama) : nama_(nama) {}

    // Being noreturn, it lets callers test, call it and carry on without an else: past the call
    // the value is known to be good. An empty `tempat` means the layout as a whole, and the
    // message then leaves the place out.
    [[noreturn]] void salah(const QString& tempat, const QString& alasan) const
    {
        throw GalatLaporan(tempat.isEmpty()
                               ? QStringLiteral("Layout laporan \"%1\": %2.").arg(nama_, alasan)
                               : QStringLiteral("Layout laporan \"%1\", %2: %3.").arg(nama_, tempat, alasan));
    }

    // Stops a misspelt key from quietly turning into a default. The comparison is exact, so
    // "Tinggi" is refused where "tinggi" is allowed. A new key must be added to the caller's list
    // as well as read.
    void hanyaKunci(const QJsonObject& o, const QStringList& boleh, const QString& tempat) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!boleh.contains(it.key()))
                salah(tempat, QStringLiteral("kunci \"%1\" tidak dikenal").arg(it.key()));
    }

    // A missing key gives `bawaan`, but a key present with null is not undefined and is refused
    // like any other non-number. Negative values are refused too, so positions cannot lie left of
    // or above their origin.
    double angka(const QJsonObject& o, const QString& kunci, double bawaan, const QString& tempat) const
    {
        const QJsonValue v = o.value(kunci);
        if (v.isUndefined())
            return bawaan;
        if (!v.isDouble() || v.toDouble() < 0)
            salah(tempat, QStringLiteral("\"%1\" harus angka tidak negatif").arg(kunci));
        return v.toDouble();
    }

    // A missing key and an empty text both come back empty. Callers that must tell them apart have
    // to ask contains() first.
    QString teks(const QJsonObject& o, const QString& kunci, const QString& tempat) const
    {
        const QJsonValue v = o.value(kunci);
        if (v.isUndefined())
            return QString();
        if (!v.isString())
            salah(tempat, QStringLiteral("\"%1\" harus teks").arg(kunci));
        return v.toString();
    }

    bool benar(const QJsonObject& o, const QString& kunci, bool bawaan, const QString& tempat) const
    {
        const QJsonValue v = o.value(kunci);
        if (v.isUndefined())
            return bawaan;
        if (!v.isBool())
            salah(tempat, QStringLiteral("\"%1\" harus true atau false").arg(kunci));
        return v.toBool();
    }

    // `dasar` is a copy that the given keys overwrite, so whatever is left out is inherited. With
    // a base of Arial 8, {"tebal": true} gives Arial 8 bold and leaves the caller's base as it
    // was.
    Huruf huruf(const QJsonValue& v, Huruf dasar, const QString& tempat) const
    {
        if (v.isUndefined())
            return dasar;
        if (!v.isObject())
            salah(tempat, QStringLiteral("\"huruf\" harus objek"));
        const QJsonObject o = v.toObject();
        hanyaKunci(o, {QStringLiteral("nama"), QStringLiteral("ukuran"), QStringLiteral("tebal"),
                       QStringLiteral("miring"), QStringLiteral("garisBawah")},
                   tempat);
        // Read only when present, because teks() gives an empty text for a missing key and that
        // would wipe the inherited font name.
        if (o.contains(QStringLiteral("nama")))
            dasar.nama = teks(o, QStringLiteral("nama"), tempat);
        dasar.ukuran = angka(o, QStringLiteral("ukuran"), dasar.ukuran, tempat);
        // angka() lets 0 through, which is fine for a position but not for a font size.
        if (dasar.ukuran <= 0)
            salah(tempat, QStringLiteral("ukuran huruf harus lebih dari 0"));
        dasar.tebal = benar(o, QStringLiteral("tebal"), dasar.tebal, tempat);
        dasar.miring = benar(o, QStringLiteral("miring"), dasar.miring, tempat);
        dasar.garisBawah = benar(o, QStringLiteral("garisBawah"), dasar.garisBawah, tempat);
        return dasar;
    }

    // Works in stages: find the one key that names the kind, take the element's name from that
    // key's value, check the remaining keys against what the kind allows, then read them. `bagian`
    // serves only to say where an error is until the element's own name is known.
    Elemen elemen(const QJsonValue& v, const Huruf& hurufDasar, const QString& bagian) const
    {
        if (!v.isObject())
            salah(QStringLiteral("bagian \"%1\"").arg(bagian), QStringLiteral("isi harus berupa objek"));
        const QJsonObject o = v.toObject();
        // A list rather than a hash, so the keys are tried in a fixed order and the message about
        // two kinds is the same each time: an element with both "field" and "label" is reported as
        // using "label" and "field".
        static const QList<QPair<QString, JenisElemen>> jenisJenis = {
            {QStringLiteral("label"), JenisElemen::Label},   {QStringLiteral("field"), JenisElemen::Field},
            {QStringLiteral("jumlah"), JenisElemen::Jumlah}, {QStringLiteral("hitung"), JenisElemen::Hitung},
            {QStringLiteral("garis"), JenisElemen::Garis},   {QStringLiteral("kotak"), JenisElemen::Kotak}};
        Elemen e;
        QString kunciJenis;
        for (const auto& [kunci, jenis] : jenisJenis) {
            if (!o.contains(kunci))
                continue;
            // A kind was already found in an earlier turn of the loop, so the element is
            // ambiguous. This is why the loop goes on after its first match instead of stopping
            // there.
            if (!kunciJenis.isEmpty())
                salah(QStringLiteral("bagian \"%1\"").arg(bagian),
                      QStringLiteral("satu elemen memakai \"%1\" dan \"%2\"").arg(kunciJenis, kunci));
            kunciJenis = kunci;
            e.jenis = jenis;
        }
        if (kunciJenis.isEmpty())
            salah(QStringLiteral("bagian \"%1\"").arg(bagian),
                  QStringLiteral("elemen tanpa jenis (label, field, jumlah, hitung, garis atau kotak)"));
        e.nama = teks(o, kunciJenis, QStringLiteral("bagian \"%1\"").arg(bagian));
        const QString tempat = e.nama.isEmpty()
                                   ? QStringLiteral("bagian \"%1\", %2 tanpa nama").arg(bagian, kunciJenis)
                                   : QStringLiteral("elemen \"%1\"").arg(e.nama);

        // The allowed keys depend on the kind: "x" on a line or "teks" on a field is an error, not
        // something ignored. The kind's own key has to be in the list because it is still part of
        // the object.
        QStringList boleh{kunciJenis, QStringLiteral("tampil")};
        if (e.jenis == JenisElemen::Garis)
            boleh << QStringLiteral("x1") << QStringLiteral("y1") << QStringLiteral("x2") << QStringLiteral("y2")
                  << QStringLiteral("tebal");
        else
            boleh << QStringLiteral("x") << QStringLiteral("y") << QStringLiteral("lebar") << QStringLiteral("tinggi");
        if (e.jenis == JenisElemen::Kotak)
            boleh << QStringLiteral("tebal");
        const bool bertulisan = e.jenis != JenisElemen::Garis && e.jenis != JenisElemen::Kotak;
        if (bertulisan)
            boleh << QStringLiteral("huruf") << QStringLiteral("rata");
        if (e.jenis == JenisElemen::Label)
            boleh << QStringLiteral("teks");
        if (e.jenis == JenisElemen::Field || e.jenis == JenisElemen::Jumlah || e.jenis == JenisElemen::Hitung)
            boleh << QStringLiteral("kolom") << QStringLiteral("format");
        if (e.jenis == JenisElemen::Field)
            boleh << QStringLiteral("tumbuh");
        // Must come before the reads below. They ask for keys such as "tumbuh", "tebal" and "teks"
        // whatever the kind, and rely on a key the kind does not take having been refused here, so
        // that they get the default.
        hanyaKunci(o, boleh, tempat);

        e.tampil = benar(o, QStringLiteral("tampil"), true, tempat);
        e.tumbuh = benar(o, QStringLiteral("tumbuh"), false, tempat);
        // A line keeps its two end points as given, so it may run in either direction; the other
        // kinds are a corner plus a size. Missing coordinates are 0.
        if (e.jenis == JenisElemen::Garis) {
            e.garis = QLineF(angka(o, QStringLiteral("x1"), 0, tempat), angka(o, QStringLiteral("y1"), 0, tempat),
                             angka(o, QStringLiteral("x2"), 0, tempat), angka(o, QStringLiteral("y2"), 0, tempat));
        } else {
            e.kotak = QRectF(angka(o, QStringLiteral("x"), 0, tempat), angka(o, QStringLiteral("y"), 0, tempat),
                             angka(o, QStringLiteral("lebar"), 0, tempat), angka(o, QStringLiteral("tinggi"), 0, tempat));
        }
        e.tebal = angka(o, QStringLiteral("tebal"), e.tebal, tempat);
        if (bertulisan) {
            // Without "huruf" the value is undefined and the element gets the layout's font
            // unchanged.
            e.huruf = huruf(o.value(QStringLiteral("huruf")), hurufDasar, tempat);
            const QString rata = teks(o, QStringLiteral("rata"), tempat);
            if (rata.isEmpty() || rata == QLatin1String("kiri"))
                e.rata = Rata::Kiri;
            else if (rata == QLatin1String("tengah"))
                e.rata = Rata::Tengah;
            else if (rata == QLatin1String("kanan"))
                e.rata = Rata::Kanan;
            else
                salah(tempat, QStringLiteral("rata \"%1\" tidak dikenal (kiri, tengah atau kanan)").arg(rata));
        }
        e.teks = teks(o, QStringLiteral("teks"), tempat);
        if (e.jenis == JenisElemen::Field || e.jenis == JenisElemen::Jumlah || e.jenis == JenisElemen::Hitung) {
            e.kolom = teks(o, QStringLiteral("kolom"), tempat);
            if (e.kolom.isEmpty())
                salah(tempat, QStringLiteral("\"kolom\" harus diisi"));
            // Format reports a bad pattern without knowing which element it belongs to; the error
            // is thrown anew with the layout and the element in front.
            try {
                e.format = Format(teks(o, QStringLiteral("format"), tempat));
            } catch (const GalatLaporan& g) {
                salah(tempat, g.pesan());
            }
        }
        return e;
    }

    // `nomor` counts from 1 and names the section in errors until its own name has been read.
    Bagian bagian(const QJsonValue& v, const Huruf& hurufDasar, int nomor) const
    {
        const QString tempatAwal = QStringLiteral("bagian ke-%1").arg(nomor);
        if (!v.isObject())
            salah(tempatAwal, QStringLiteral("harus berupa objek"));
        const QJsonObject o = v.toObject();
        Bagian b;
        b.nama = teks(o, QStringLiteral("nama"), tempatAwal);
        const QString tempat = b.nama.isEmpty() ? tempatAwal : QStringLiteral("bagian \"%1\"").arg(b.nama);
        hanyaKunci(o, {QStringLiteral("nama"), QStringLiteral("jenis"), QStringLiteral("tingkat"),
                       QStringLiteral("tinggi"), QStringLiteral("tampil"), QStringLiteral("isi")},
                   tempat);
        static const QHash<QString, JenisBagian> jenisJenis = {
            {QStringLiteral("kepala laporan"), JenisBagian::KepalaLaporan},
            {QStringLiteral("kepala halaman"), JenisBagian::KepalaHalaman},
            {QStringLiteral("kepala grup"), JenisBagian::KepalaGrup},
            {QStringLiteral("detail"), JenisBagian::Detail},
            {QStringLiteral("kaki grup"), JenisBagian::KakiGrup},
            {QStringLiteral("kaki halaman"), JenisBagian::KakiHalaman},
            {QStringLiteral("kaki laporan"), JenisBagian::KakiLaporan}};
        const QString jenis = teks(o, QStringLiteral("jenis"), tempat);
        // Also what makes "jenis" required: a missing one reads as an empty text, which is not in
        // the table. The match is exact, including case.
        if (!jenisJenis.contains(jenis))
            salah(tempat, QStringLiteral("jenis bagian \"%1\" tidak dikenal").arg(jenis));
        b.jenis = jenisJenis.value(jenis);
        const bool grup = b.jenis == JenisBagian::KepalaGrup || b.jenis == JenisBagian::KakiGrup;
        if (grup) {
            // A fraction is cut off, so 1.9 becomes level 1. Whether the level exists is left to
            // baca, which knows the layout's groups.
            b.tingkat = int(angka(o, QStringLiteral("tingkat"), 1, tempat));
        } else if (o.contains(QStringLiteral("tingkat"))) {
            // Keeps the level of a section that is not a group section at 0, the value cariBagian
            // looks for by default.
            salah(tempat, QStringLiteral("\"tingkat\" hanya untuk kepala dan kaki grup"));
        }
        b.tinggi = angka(o, QStringLiteral("tinggi"), 0, tempat);
        b.tampil = benar(o, QStringLiteral("tampil"), true, tempat);
        const QJsonValue isi = o.value(QStringLiteral("isi"));
        if (!isi.isUndefined() && !isi.isArray())
            salah(tempat, QStringLiteral("\"isi\" harus daftar"));
        const QString namaBagian = b.nama.isEmpty() ? jenis : b.nama;
        // A section without "isi" gives an empty array here and simply has no elements.
        for (const QJsonValue& e : isi.toArray())
            b.isi.append(elemen(e, hurufDasar, namaBagian));
        return b;
    }

private:
    QString nama_;
};

// Gives the portrait size in twips, A4 when "kertas" is missing. Orientation is not applied here:
// ukuranHalaman swaps the sides, so {"lebar": 12240, "tinggi": 15840} with "lanskap" prints 15840
// wide.
QSizeF ukuranKertas(const Pembaca& p, const QJsonValue& v)
{
    if (v.isUndefined())
        return {11906, 16838};
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        p.hanyaKunci(o, {QStringLiteral("lebar"), QStringLiteral("tinggi")}, QStringLiteral("kertas"));
        const QSizeF s(p.angka(o, QStringLiteral("lebar"), 0, QStringLiteral("kertas")),
                       p.angka(o, QStringLiteral("tinggi"), 0, QStringLiteral("kertas")));
        // isEmpty() is true when either side is 0, so an object that leaves one side out is
        // refused as well.
        if (s.isEmpty())
            p.salah(QStringLiteral("kertas"), QStringLiteral("lebar dan tinggi harus lebih dari 0"));
        return s;
    }
    // Millimetres become twips as mm / 25.4 * 1440, rounded: A4's 210 gives 11906 and folio's 330
    // gives 18709. The keys are lower case because the name is lowered before the lookup.
    static const QHash<QString, QSizeF> ukuran = {{QStringLiteral("a4"), {11906, 16838}},
                                                  {QStringLiteral("letter"), {12240, 15840}},
                                                  {QStringLiteral("legal"), {12240, 20160}},
                                                  {QStringLiteral("folio"), {12189, 18709}}};
    const QString nama = v.toString().toLower();
    if (!v.isString() || !ukuran.contains(nama))
        p.salah(QStringLiteral("kertas"), QStringLiteral("ukuran \"%1\" tidak dikenal").arg(v.toString()));
    return ukuran.value(nama);
}

}  // namespace

TataLetak TataLetak::baca(const QString& nama, const QByteArray& json)
{
    const Pembaca p(nama);
    QJsonParseError galat;
    const QJsonDocument dok = QJsonDocument::fromJson(json, &galat);
    if (galat.error != QJsonParseError::NoError)
        p.salah(QString(), QStringLiteral("JSON rusak di posisi %1 (%2)").arg(galat.offset).arg(galat.errorString()));
    if (!dok.isObject())
        p.salah(QString(), QStringLiteral("isinya harus satu objek JSON"));
    const QJsonObject o = dok.object();
    p.hanyaKunci(o, {QStringLiteral("judul"), QStringLiteral("kertas"), QStringLiteral("orientasi"),
                     QStringLiteral("margin"), QStringLiteral("huruf"), QStringLiteral("grup"), QStringLiteral("bagian")},
                 QString());

    TataLetak t;
    t.nama = nama;
    t.judul = p.teks(o, QStringLiteral("judul"), QString());
    t.kertas = ukuranKertas(p, o.value(QStringLiteral("kertas")));
    const QString orientasi = p.teks(o, QStringLiteral("orientasi"), QString());
    if (orientasi == QLatin1String("lanskap"))
        t.lanskap = true;
    else if (!orientasi.isEmpty() && orientasi != QLatin1String("potret"))
        p.salah(QString(), QStringLiteral("orientasi \"%1\" tidak dikenal (potret atau lanskap)").arg(orientasi));
    if (o.contains(QStringLiteral("margin"))) {
        if (!o.value(QStringLiteral("margin")).isObject())
            p.salah(QStringLiteral("margin"), QStringLiteral("harus objek"));
        const QJsonObject m = o.value(QStringLiteral("margin")).toObject();
        const QString tempat = QStringLiteral("margin");
        p.hanyaKunci(m, {QStringLiteral("kiri"), QStringLiteral("atas"), QStringLiteral("kanan"), QStringLiteral("bawah")},
                     tempat);
        // Each side falls back to 720 by itself: {"kiri": 360} changes the left margin and leaves
        // the other three at 720. QMarginsF takes left, top, right, bottom, in that order.
        t.margin = QMarginsF(p.angka(m, QStringLiteral("kiri"), 720, tempat), p.angka(m, QStringLiteral("atas"), 720, tempat),
                             p.angka(m, QStringLiteral("kanan"), 720, tempat),
                             p.angka(m, QStringLiteral("bawah"), 720, tempat));
    }
    // Read before the sections, which pass it on to their elements as the base font. Its own base
    // is a default Huruf.
    t.huruf = p.huruf(o.value(QStringLiteral("huruf")), Huruf(), QStringLiteral("huruf laporan"));

    const QJsonValue grup = o.value(QStringLiteral("grup"));
    if (!grup.isUndefined() && !grup.isArray())
        p.salah(QStringLiteral("grup"), QStringLiteral("harus daftar tingkat"));
    // A level is appended only once it is complete, so size() + 1 is the number of the level being
    // read. The outermost group comes first and is level 1.
    for (const QJsonValue& tingkat : grup.toArray()) {
        if (!tingkat.isArray())
            p.salah(QStringLiteral("grup tingkat %1").arg(t.grup.size() + 1), QStringLiteral("harus daftar kolom"));
        QStringList kolom;
        for (const QJsonValue& k : tingkat.toArray()) {
            if (!k.isString() || k.toString().isEmpty())
                p.salah(QStringLiteral("grup tingkat %1").arg(t.grup.size() + 1), QStringLiteral("kolom harus teks"));
            kolom << k.toString();
        }
        if (kolom.isEmpty())
            p.salah(QStringLiteral("grup tingkat %1").arg(t.grup.size() + 1),
                    QStringLiteral("harus daftar kolom yang tidak kosong"));
        t.grup.append(kolom);
    }
    if (t.grup.size() > 3)
        p.salah(QStringLiteral("grup"), QStringLiteral("paling banyak tiga tingkat"));

    if (o.contains(QStringLiteral("bagian")) && !o.value(QStringLiteral("bagian")).isArray())
        p.salah(QStringLiteral("bagian"), QStringLiteral("harus daftar bagian"));
    const QJsonArray bagian = o.value(QStringLiteral("bagian")).toArray();
    for (int i = 0; i < bagian.size(); ++i) {
        Bagian b = p.bagian(bagian[i], t.huruf, i + 1);
        const QString tempat = QStringLiteral("bagian \"%1\"").arg(b.nama.isEmpty() ? QString::number(i + 1) : b.nama);
        const bool grupBagian = b.jenis == JenisBagian::KepalaGrup || b.jenis == JenisBagian::KakiGrup;
        // With two levels in "grup", a group section may have level 1 or 2; 0 and 3 end here.
        if (grupBagian && (b.tingkat < 1 || b.tingkat > t.grup.size()))
            p.salah(tempat, QStringLiteral("tingkat grup %1 tidak ada di \"grup\"").arg(b.tingkat));
        // Must run before the append, or the section would find itself. The level is part of the
        // comparison: group headers of levels 1 and 2 may stand side by side, a second page header
        // may not.
        if (t.cariBagian(b.jenis, b.tingkat) >= 0)
            p.salah(tempat, QStringLiteral("jenis bagian ini sudah ada"));
        t.bagian.append(b);
        // Names are addressed by the windows: keep them unique.
        auto daftarkan = [&](const QString& n, int e) {
            if (n.isEmpty())
                return;
            if (t.nama_.contains(n.toLower()))
                p.salah(tempat, QStringLiteral("nama \"%1\" dipakai dua kali").arg(n));
            // The section has been appended already, so its index is size - 1: the second element
            // of the third section is stored as (2, 1). These are positions, so reordering or
            // removing sections or elements afterwards would make the index point at the wrong
            // ones.
            t.nama_.insert(n.toLower(), {int(t.bagian.size()) - 1, e});
        };
        // Sections and elements share one set of names over the whole layout, so an element may
        // not repeat the name of a section, its own included.
        daftarkan(b.nama, -1);
        for (int e = 0; e < b.isi.size(); ++e)
            daftarkan(b.isi[e].nama, e);
    }
    return t;
}

TataLetak TataLetak::muat(const QString& nama)
{
    // A separator would make the name a path to some other folder, so it is answered like a layout
    // that does not exist.
    if (nama.isEmpty() || nama.contains(QLatin1Char('/')) || nama.contains(QLatin1Char('\\')))
        throw GalatLaporan(QStringLiteral("Layout laporan \"%1\" tidak ada.").arg(nama));
    // Layout names are written with mixed case in places; the file is found whatever the case.
    QString berkas = nama;
    // The exact spelling is tried first, and the folder is listed only when that fails. When
    // nothing matches, `berkas` keeps the name asked for and the open below fails with the error.
    if (!QFile::exists(kFolder + QLatin1Char('/') + berkas + kAkhiran)) {
        for (const QString& ada : semuaNama())
            if (ada.compare(nama, Qt::CaseInsensitive) == 0)
                berkas = ada;
    }
    QFile f(kFolder + QLatin1Char('/') + berkas + kAkhiran);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatLaporan(QStringLiteral("Layout laporan \"%1\" tidak ada.").arg(nama));
    // Passes on the spelling of the file, not the caller's: asking for "KmBarang" when the file is
    // kmbarang.json gives a layout whose nama is "kmbarang".
    return baca(berkas, f.readAll());
}

QStringList TataLetak::semuaNama()
{
    QStringList hasil;
    // The names are sorted, and chopping the suffix turns "kmbarang.json" into "kmbarang", the
    // form muat takes.
    for (const QString& f : QDir(kFolder).entryList({QLatin1Char('*') + kAkhiran}, QDir::Files, QDir::Name))
        hasil << f.chopped(kAkhiran.size());
    return hasil;
}

// For a group section the level must be given: with the default 0 the search gives -1, since baca
// admits group sections from level 1 up. As baca refuses duplicates, the first match is the only
// one in a layout it has read.
int TataLetak::cariBagian(JenisBagian jenis, int tingkat) const
{
    for (int i = 0; i < bagian.size(); ++i)
        if (bagian[i].jenis == jenis && bagian[i].tingkat == tingkat)
            return i;
    return -1;
}

// Looks up the lowered name, as baca stored it. When the name is not found, `b` and `e` are left
// untouched, so the result must be checked before they are used.
bool TataLetak::cari(const QString& n, int* b, int* e) const
{
    const auto it = nama_.constFind(n.toLower());
    if (it == nama_.cend())
        return false;
    *b = it->first;
    *e = it->second;
    return true;
}

}  // namespace selvantar::platform::laporan
