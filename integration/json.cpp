/*
 * Turns JSON text into a tree of NilaiJson and answers questions about that tree. baca_json builds
 * one PembacaJson per text; bacaAkar picks the container reader by the opening bracket, and
 * bacaObjek and bacaDaftar call bacaNilai, which calls them back for nested values. They all move
 * the one position pos_ forward and never back. A failure leaves as a GalatJson from gagal, so no
 * partial tree is returned. Reading stops at the root's closing bracket, and what follows it is
 * not looked at.
 */
#include "integration/json.h"


namespace selvantar {

namespace {

const QString harapAkar = QStringLiteral("Expecting '{' or '['");
const QString harapObjek = QStringLiteral("Expecting '{'");
const QString harapDaftar = QStringLiteral("Expecting '['");
const QString harapTitikDua = QStringLiteral("Expecting ':'");
const QString harapKunci = QStringLiteral("Expecting '\"' or '''");
const QString harapNilai = QStringLiteral("Expecting 'STRING', 'NUMBER', null, true, false, '{', or '['");
const QString harapDangkal = QStringLiteral("Expecting no more than %1 nested levels");

// Line breaks and tabs count for nothing anywhere in the text, inside strings too.
QString tanpaBarisDanTab(const QString& teks)
{
    // Only the raw characters are dropped. An escape such as \n is still a backslash and a letter
    // at this point and passes through to bacaTeks.
    const auto dibuang = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t'; };
    const qsizetype pertama = std::find_if(teks.cbegin(), teks.cend(), dibuang) - teks.cbegin();
    // Text with nothing to drop is handed back as it came, without building a second string.
    if (pertama == teks.size())
        return teks;
    QString hasil;
    hasil.reserve(teks.size());
    hasil.append(teks.constData(), pertama);
    for (qsizetype i = pertama; i < teks.size(); ++i)
        if (!dibuang(teks[i]))
            hasil.append(teks[i]);
    return hasil;
}

}  // namespace

// The kind is tested before std::get, which would throw on another alternative. jenis() is the
// variant's index cast to Jenis, so the enum and the variant must list their kinds in the same
// order.
bool NilaiJson::boolean() const { return jenis() == Jenis::Boolean && std::get<bool>(isi_); }

double NilaiJson::angka() const { return jenis() == Jenis::Angka ? std::get<double>(isi_) : 0.0; }

QString NilaiJson::teks() const { return jenis() == Jenis::Teks ? std::get<QString>(isi_) : QString(); }

qsizetype NilaiJson::jumlah() const
{
    if (jenis() == Jenis::Daftar)
        return static_cast<qsizetype>(std::get<std::shared_ptr<const Daftar>>(isi_)->size());
    if (jenis() == Jenis::Objek)
        return std::get<std::shared_ptr<const Objek>>(isi_)->jumlah();
    return 0;
}

const NilaiJson& NilaiJson::elemen(qsizetype i) const
{
    // One lasting null serves every miss, so the returned reference stays valid and chained calls
    // need no check between them.
    static const NilaiJson null;
    if (jenis() != Jenis::Daftar || i < 0 || i >= jumlah())
        return null;
    return (*std::get<std::shared_ptr<const Daftar>>(isi_))[static_cast<size_t>(i)];
}

QStringList NilaiJson::kunci() const
{
    QStringList hasil;
    if (jenis() == Jenis::Objek)
    {
        const Objek& objek = *std::get<std::shared_ptr<const Objek>>(isi_);
        hasil.reserve(objek.jumlah());
        for (qsizetype i = 0; i < objek.jumlah(); ++i)
            hasil.append(objek.kunci(i));
    }
    return hasil;
}

// The pointer leads into the shared object, so it holds only while some copy of this value still
// keeps that object.
const NilaiJson* NilaiJson::cari(const QString& kunci) const
{
    if (jenis() != Jenis::Objek)
        return nullptr;
    const Objek& objek = *std::get<std::shared_ptr<const Objek>>(isi_);
    const qsizetype i = objek.cari(kunci);
    return i < 0 ? nullptr : &objek.nilai(i);
}

NilaiJson NilaiJson::dariDaftar(Daftar daftar)
{
    NilaiJson n;
    // The list moves into a shared constant, so copying the value later copies a pointer and not
    // the elements.
    n.isi_ = std::make_shared<const Daftar>(std::move(daftar));
    return n;
}

NilaiJson NilaiJson::dariObjek(Objek objek)
{
    NilaiJson n;
    n.isi_ = std::make_shared<const Objek>(std::move(objek));
    return n;
}

// One reading: walks the text once, left to right. Positions are 0-based here and shown 1-based
// in the error description.
class PembacaJson {
public:
    explicit PembacaJson(const QString& teks)
        : teks_(tanpaBarisDanTab(teks)), p_(teks_.constData()), n_(teks_.size())
    {
    }

    NilaiJson bacaAkar()
    {
        lewatiSpasi();
        if (adaDi(u'{'))
            return bacaObjek();
        if (adaDi(u'['))
            return bacaDaftar();
        gagal(harapAkar);
    }

private:
    bool habis() const { return pos_ >= n_; }
    bool adaDi(char16_t c) const { return pos_ < n_ && p_[pos_] == c; }
    void lewatiSpasi()
    {
        while (pos_ < n_ && p_[pos_] == u' ')
            ++pos_;
    }

    [[noreturn]] void gagal(const QString& harapan) const
    {
        // Example: failing at pos_ 14 in a text of 40 characters gives posisi 15, awal 5 and akhir
        // 25, so 21 characters are shown and the caret follows 10 spaces. At pos_ 2 the excerpt
        // starts at 1 and the caret follows 2 spaces. Positions count in the text without its line
        // breaks and tabs.
        const qsizetype posisi = pos_ + 1;
        const qsizetype awal = std::max<qsizetype>(1, posisi - 10);
        const qsizetype akhir = std::min(n_, posisi + 10);
        const QString baris = QStringLiteral("\r\n");
        throw GalatJson(QStringLiteral("Error parsing JSON:") + baris
                        + teks_.mid(awal - 1, std::max<qsizetype>(0, akhir - awal + 1)) + baris
                        + QString(posisi - awal, u' ') + u'^' + baris + harapan);
    }

    void masuk()
    {
        // Called while pos_ is still on the opening bracket, so the caret points at the bracket
        // that went one level too deep. Level 512 is accepted and level 513 fails.
        if (++kedalaman_ > json_dasar::kedalamanMaksimum)
            gagal(harapDangkal.arg(json_dasar::kedalamanMaksimum));
    }

    // Between members of an object or elements of a list: false once the closer is passed. A comma
    // may stand before the next one or be left out; the text ending here fails with what the
    // container expects next.
    bool adaAnggota(char16_t penutup, const QString& harapan)
    {
        lewatiSpasi();
        if (habis())
            gagal(harapan);
        if (p_[pos_] == penutup) {
            ++pos_;
            return false;
        }
        // One comma at most is passed. "[1 2]" reads like "[1,2]", while "[1,,2]" and "[1,]" fail
        // in bacaNilai, which meets a comma or a bracket where a value should begin.
        if (p_[pos_] == u',') {
            ++pos_;
            lewatiSpasi();
        }
        return true;
    }

    NilaiJson bacaObjek()
    {
        if (!adaDi(u'{'))
            gagal(harapObjek);
        masuk();
        ++pos_;
        // Members gather on a stack shared by all open objects; the object takes them at its end.
        const size_t dasar = anggota_.size();
        // Everything from dasar upward belongs to this object, because a nested object cuts the
        // stack back to its own start before it returns. In {"a":1,"b":{"c":2}} the inner object
        // starts at 1, takes "c" and leaves only "a" behind; then "b" is added.
        while (adaAnggota(u'}', harapKunci)) {
            QString kunci = bacaKunci();
            // The value is read before the pair is stored, since reading it may push and remove
            // members on the same stack.
            NilaiJson nilai = bacaNilai();
            anggota_.emplace_back(std::move(kunci), std::move(nilai));
        }
        --kedalaman_;
        NilaiJson::Objek objek;
        // An upper bound: repeated keys end up as one member.
        objek.cadangkan(static_cast<qsizetype>(anggota_.size() - dasar));
        for (size_t i = dasar; i < anggota_.size(); ++i)
            objek.pasang(anggota_[i].first, std::move(anggota_[i].second));
        anggota_.resize(dasar);
        return NilaiJson::dariObjek(std::move(objek));
    }

    NilaiJson bacaDaftar()
    {
        if (!adaDi(u'['))
            gagal(harapDaftar);
        masuk();
        ++pos_;
        const size_t dasar = elemen_.size();
        while (adaAnggota(u']', harapNilai)) {
            NilaiJson nilai = bacaNilai();
            elemen_.push_back(std::move(nilai));
        }
        --kedalaman_;
        // Same scheme as in bacaObjek. The elements are moved out, and the emptied places are cut
        // off afterwards.
        NilaiJson::Daftar daftar(std::make_move_iterator(elemen_.begin() + static_cast<ptrdiff_t>(dasar)),
                                 std::make_move_iterator(elemen_.end()));
        elemen_.resize(dasar);
        return NilaiJson::dariDaftar(std::move(daftar));
    }

    QString bacaKunci()
    {
        // bacaTeks takes the character at pos_ as the quote without checking it, so the check has
        // to come first. A key cut off by the end of the text comes back empty and then fails at
        // the colon.
        if (!adaDi(u'"') && !adaDi(u'\''))
            gagal(harapKunci);
        const QString kunci = bacaTeks();
        lewatiSpasi();
        if (!adaDi(u':'))
            gagal(harapTitikDua);
        ++pos_;
        return kunci;
    }

    bool kata(QLatin1StringView k) const
    {
        // The length test comes first so that the view never reaches past the text. Only the word
        // itself is compared, in lower case, so "[truefalse]" gives two elements.
        return n_ - pos_ >= k.size() && QStringView(p_ + pos_, k.size()) == k;
    }

    NilaiJson bacaNilai()
    {
        lewatiSpasi();
        if (habis())
            return NilaiJson();  // the container then fails at what it expects next
        const QChar c = p_[pos_];
        if (c == u'{')
            return bacaObjek();
        if (c == u'[')
            return bacaDaftar();
        if (c == u'"' || c == u'\'')
            return NilaiJson(bacaTeks());
        if (kata(QLatin1StringView("true"))) {
            pos_ += 4;
            return NilaiJson(true);
        }
        if (kata(QLatin1StringView("false"))) {
            pos_ += 5;
            return NilaiJson(false);
        }
        if (kata(QLatin1StringView("null"))) {
            pos_ += 4;
            return NilaiJson();
        }
        if (c == u'+' || c == u'-' || (c >= u'0' && c <= u'9'))
            return bacaAngka();
        gagal(harapNilai);
    }

    // A number is text when a double could not hold all its digits: 16 characters or more
    // without a point, 17 or more with one.
    NilaiJson bacaAngka()
    {
        const qsizetype awal = pos_;
        bool titik = false;
        // Gathers by character alone; angkaDariKiri then decides how much of it forms a number.
        // All gathered characters are consumed, even those after the number's end.
        while (pos_ < n_ && json_dasar::karakterAngka(p_[pos_])) {
            titik = titik || p_[pos_] == u'.';
            ++pos_;
        }
        if (habis())
            return NilaiJson();  // cut off: the container fails next
        const QStringView angka(p_ + awal, pos_ - awal);
        // The sign and the exponent count as characters too: "123456789012345" is a number,
        // "-123456789012345" has 16 characters and stays text, and "1234567890.12345", also 16, is
        // a number because of its point.
        if (angka.size() >= (titik ? 17 : 16))
            return NilaiJson(angka.toString());
        return NilaiJson(json_dasar::angkaDariKiri(angka));
    }

    // Text between quotes of the same kind. Text that ends before its closing quote is empty.
    QString bacaTeks()
    {
        const QChar kutip = p_[pos_++];
        const qsizetype awal = pos_;
        // Text without a backslash is taken straight from the source, with no need for the buffer.
        while (pos_ < n_ && p_[pos_] != kutip && p_[pos_] != u'\\')
            ++pos_;
        if (habis())
            return QString();
        if (p_[pos_] == kutip) {
            const QStringView isi(p_ + awal, pos_ - awal);
            ++pos_;
            return teksBersama_.ambil(isi);
        }

        // The buffer serves each text with escapes in this reading, so it is emptied before the
        // part already scanned goes in.
        penampung_.resize(0);
        penampung_.append(p_ + awal, pos_ - awal);
        while (pos_ < n_) {
            const QChar c = p_[pos_];
            if (c == kutip) {
                ++pos_;
                return teksBersama_.ambil(penampung_);
            }
            if (c != u'\\') {
                const qsizetype mulai = pos_;
                // Plain characters are copied a run at a time. A quote of the other kind is plain
                // here, so "it's" needs no escape.
                while (pos_ < n_ && p_[pos_] != kutip && p_[pos_] != u'\\')
                    ++pos_;
                penampung_.append(p_ + mulai, pos_ - mulai);
                continue;
            }
            if (++pos_ >= n_)
                break;
            const QChar e = p_[pos_];
            switch (e.unicode()) {
            case u'b': penampung_.append(QChar(0x08)); ++pos_; break;
            case u'f': penampung_.append(QChar(0x0C)); ++pos_; break;
            // An escaped line feed becomes the pair CR LF: "a\nb" gives four characters.
            case u'n': penampung_.append(QLatin1StringView("\r\n")); ++pos_; break;
            case u'r': penampung_.append(QChar(u'\r')); ++pos_; break;
            case u't': penampung_.append(QChar(u'\t')); ++pos_; break;
            case u'u': {
                // The next four characters, as far as they are hexadecimal digits.
                ++pos_;
                const qsizetype ambil = std::min<qsizetype>(4, n_ - pos_);
                char16_t unit = 0;
                for (qsizetype i = 0; i < ambil; ++i) {
                    const int d = json_dasar::nilaiHeksa(p_[pos_ + i]);
                    if (d < 0)
                        break;
                    unit = static_cast<char16_t>(unit * 16 + d);
                }
                penampung_.append(QChar(unit));
                pos_ += ambil;
                break;
            }
            default:
                // Quotes, backslash and slash give themselves; any other letter loses its backslash.
                penampung_.append(e);
                ++pos_;
                break;
            }
        }
        // Here pos_ has reached n_, so the empty text never gets into a result: the colon check or
        // the container's next step fails.
        return QString();
    }

    const QString teks_;
    // Points into teks_, which must therefore be declared, and so initialised, before it.
    const QChar* p_;
    qsizetype n_;
    qsizetype pos_ = 0;
    int kedalaman_ = 0;
    QString penampung_;
    json_dasar::TeksBersama teksBersama_;
    // Open objects and open lists each have their own stack; an entry is there only until its
    // container closes.
    std::vector<std::pair<QString, NilaiJson>> anggota_;
    std::vector<NilaiJson> elemen_;
};

NilaiJson baca_json(const QString& teks)
{
    PembacaJson pembaca(teks);
    return pembaca.bacaAkar();
}

}  // namespace selvantar
