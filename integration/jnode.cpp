/*
 * Holds JSON in memory as a tree and turns it into text and back. A node is empty, an object or a
 * list; its elements are values that carry null, a number, text, a boolean or a further node which
 * the value owns, so copying a value copies the whole subtree. Writing recurses through the tree
 * into one shared string. Reading recurses too, with one reader state and one 1-based position
 * passed down, each step leaving the position on the last character it consumed. The reader is
 * lenient about stray characters between values, but ends in the same exception as misuse of a
 * node when the structure cannot be followed.
 */
#include "integration/jnode.h"

#include <charconv>
#include <cmath>

namespace selvantar {

namespace {

[[noreturn]] void gagal() { throw GalatJNode(); }

// The general decimal form with at most 15 significant digits, "." as the decimal point
// whatever the locale, an exponent such as 1E+20 for very large or small values.
void tulisAngka(QString& keluar, double nilai)
{
    // Tested before anything is appended, so infinity and NaN add no characters of their own to
    // the output.
    if (!std::isfinite(nilai))
        gagal();  // JSON has no form for it
    char buffer[40];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written 0.3. The absolute value is
    // formatted and the sign added apart, so negative zero comes out as plain 0.
    const auto hasil = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(nilai),
                                     std::chars_format::general, 15);
    if (nilai < 0)
        keluar += u'-';
    if (buffer[0] == '.')
        keluar += u'0';
    // to_chars writes a lower-case exponent; 1e+20 becomes 1E+20 here. It adds no terminating
    // zero, so the end has to come from hasil.ptr.
    for (char* c = buffer; c != hasil.ptr; ++c)
        if (*c == 'e')
            *c = 'E';
    keluar += QLatin1StringView(buffer, hasil.ptr - buffer);
}

QString teksAngka(double nilai)
{
    QString teks;
    tulisAngka(teks, nilai);
    return teks;
}

// A key written as any other value takes that value's text form.
QString teksKunci(const NilaiJNode& nilai)
{
    // A null key becomes the empty string, and the number 1.50 becomes the key "1.5". A nested
    // object or list has no text form and fails.
    switch (nilai.jenis()) {
    case NilaiJNode::Jenis::Teks: return nilai.teks();
    case NilaiJNode::Jenis::Angka: return teksAngka(nilai.angka());
    case NilaiJNode::Jenis::Boolean: return nilai.boolean() ? QStringLiteral("true") : QStringLiteral("false");
    case NilaiJNode::Jenis::Kosong: return QString();
    case NilaiJNode::Jenis::Node: break;
    }
    gagal();
}

// Quotes and escapes a text. Ordinary characters are copied in runs rather than one by one: for
// ab"c, the run ab is appended when the quote is met and c after the loop.
void tulisTeks(QString& keluar, const QString& teks)
{
    static const char heksa[] = "0123456789ABCDEF";
    keluar += u'"';
    const QChar* p = teks.constData();
    const qsizetype n = teks.size();
    qsizetype mulai = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        // Besides the control characters below 0x20, DEL and the range up to 0x9F are escaped.
        // Other non-ASCII text, surrogate pairs included, goes out unchanged.
        const bool biasa = c >= 0x20 && c != u'"' && c != u'\\' && (c < 0x7F || c > 0x9F);
        if (biasa)
            continue;
        keluar.append(p + mulai, i - mulai);
        // The next run starts after the escaped character, which the switch below writes itself.
        mulai = i + 1;
        switch (c) {
        case u'"': keluar += QLatin1StringView("\\\""); break;
        case u'\\': keluar += QLatin1StringView("\\\\"); break;
        case u'\n': keluar += QLatin1StringView("\\n"); break;
        case u'\r': keluar += QLatin1StringView("\\r"); break;
        case u'\t': keluar += QLatin1StringView("\\t"); break;
        case 0x08: keluar += QLatin1StringView("\\b"); break;
        case 0x0C: keluar += QLatin1StringView("\\f"); break;
        default: {
            const char kode[] = {'\\', 'u', heksa[(c >> 12) & 0xF], heksa[(c >> 8) & 0xF],
                                 heksa[(c >> 4) & 0xF], heksa[c & 0xF]};
            keluar += QLatin1StringView(kode, 6);
        }
        }
    }
    keluar.append(p + mulai, n - mulai);
    keluar += u'"';
}

void barisBaru(QString& keluar, const QString& indent, int level)
{
    // An empty indent means compact output, with neither line breaks nor padding.
    if (indent.isEmpty())
        return;
    keluar += QLatin1StringView("\r\n");
    for (int i = 0; i < level; ++i)
        keluar += indent;
}

// Compares with ASCII digits because QChar::isDigit would also accept the digits of other scripts.
bool adalahDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

// ---- NilaiJNode ----

NilaiJNode::NilaiJNode() = default;
NilaiJNode::NilaiJNode(std::nullptr_t) {}
NilaiJNode::NilaiJNode(bool b) : isi_(b) {}
NilaiJNode::NilaiJNode(Angka a) : isi_(a.nilai) {}
NilaiJNode::NilaiJNode(const QString& teks) : isi_(teks) {}
// Without this overload a string literal would become a boolean, since C++ prefers the built-in
// pointer-to-bool conversion over building a QString.
NilaiJNode::NilaiJNode(const char* teks) : isi_(QString::fromUtf8(teks)) {}
NilaiJNode::NilaiJNode(JNode node) : isi_(std::make_unique<JNode>(std::move(node))) {}
// Moving hands over the owned subtree without copying it. These members are defaulted here, where
// JNode is a complete type, because destroying the owned node needs its definition.
NilaiJNode::NilaiJNode(NilaiJNode&& lain) noexcept = default;
NilaiJNode& NilaiJNode::operator=(NilaiJNode&& lain) noexcept = default;
NilaiJNode::~NilaiJNode() = default;

NilaiJNode::NilaiJNode(const NilaiJNode& lain)
{
    // A unique_ptr cannot be copied, so a node is cloned in depth; two values never share a child.
    if (const JNode* anak = lain.node())
        isi_ = std::make_unique<JNode>(*anak);
    else
        std::visit(
            [this](const auto& v) {
                // The visitor is compiled for each alternative, so the pointer one must be
                // excluded at compile time although node() has dealt with it above.
                if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::unique_ptr<JNode>>)
                    isi_ = v;
            },
            lain.isi_);
}

NilaiJNode& NilaiJNode::operator=(const NilaiJNode& lain)
{
    // The copy is complete before the old content goes. That keeps it valid to assign a value
    // taken from this value's own subtree, and leaves this value unchanged if copying throws.
    if (this != &lain)
        *this = NilaiJNode(lain);
    return *this;
}

NilaiJNode::Jenis NilaiJNode::jenis() const
{
    // Indexed by the variant's alternative, so this table must follow the order of the types in
    // isi_; changing one without the other mislabels every value.
    static constexpr Jenis urutan[] = {Jenis::Kosong, Jenis::Angka, Jenis::Teks, Jenis::Boolean, Jenis::Node};
    return urutan[isi_.index()];
}

// The readers from here on do not convert: asked for another type they give false, 0, an empty
// string or a null pointer. The text "1" read with angka() is therefore 0; jenis() tells a real
// zero from a mismatch.
bool NilaiJNode::boolean() const { return std::holds_alternative<bool>(isi_) && std::get<bool>(isi_); }
double NilaiJNode::angka() const { return std::holds_alternative<double>(isi_) ? std::get<double>(isi_) : 0.0; }
QString NilaiJNode::teks() const
{
    return std::holds_alternative<QString>(isi_) ? std::get<QString>(isi_) : QString();
}
JNode* NilaiJNode::node()
{
    return std::holds_alternative<std::unique_ptr<JNode>>(isi_) ? std::get<std::unique_ptr<JNode>>(isi_).get() : nullptr;
}
const JNode* NilaiJNode::node() const
{
    return std::holds_alternative<std::unique_ptr<JNode>>(isi_) ? std::get<std::unique_ptr<JNode>>(isi_).get() : nullptr;
}

// ---- JNode: content ----

JNode::JNode() = default;
JNode::JNode(const JNode& lain) = default;
JNode::JNode(JNode&& lain) noexcept = default;
JNode& JNode::operator=(const JNode& lain) = default;
JNode& JNode::operator=(JNode&& lain) noexcept = default;
JNode::~JNode() = default;

qsizetype JNode::Count() const
{
    if (isi_ == Isi::Objek)
        return objek_.jumlah();
    if (isi_ == Isi::Daftar)
        return static_cast<qsizetype>(daftar_.size());
    return 0;
}

// The kind of id must suit the node: a text key on a list or an empty node throws, as does an
// index on an object. An index on an empty node simply gives false, since its count is 0.
bool JNode::Exists(const IdJNode& id) const
{
    if (isi_ == Isi::Objek) {
        if (!id.adalahTeks())
            gagal();
        return objek_.cari(id.kunci()) >= 0;
    }
    if (id.adalahTeks())
        gagal();
    return id.indeks() >= 0 && id.indeks() < Count();
}

QStringList JNode::Keys() const
{
    if (isi_ != Isi::Objek)
        gagal();
    QStringList hasil;
    hasil.reserve(objek_.jumlah());
    for (qsizetype i = 0; i < objek_.jumlah(); ++i)
        hasil.append(objek_.kunci(i));
    return hasil;
}

// Discards all content, even when the node is already a list, so it also serves to empty one.
void JNode::MakeArray()
{
    objek_.kosongkan();
    daftar_.clear();
    isi_ = Isi::Daftar;
}

void JNode::MakeObject()
{
    objek_.kosongkan();
    daftar_.clear();
    isi_ = Isi::Objek;
}

void JNode::Remove(const QString& kunci)
{
    if (isi_ != Isi::Objek)
        gagal();
    objek_.hapus(kunci);
}

// Access that creates what is missing. An empty node takes its form from the id, an absent key is
// added with null, and a list grows to reach the index: index 5 on an empty node leaves six
// elements, all null. Use Exists or VarType to look without changing the node.
NilaiJNode& JNode::Value(const IdJNode& id)
{
    if (isi_ == Isi::Kosong) {
        if (id.adalahTeks())
            MakeObject();
        else
            MakeArray();
    }
    if (isi_ == Isi::Objek) {
        if (!id.adalahTeks())
            gagal();
        const qsizetype i = objek_.cari(id.kunci());
        return i >= 0 ? objek_.nilai(i) : objek_.pasang(id.kunci(), NilaiJNode());
    }
    if (id.adalahTeks() || id.indeks() < 0)
        gagal();
    const auto i = static_cast<size_t>(id.indeks());
    // Elements between the old end and the requested index are filled with null.
    if (i >= daftar_.size())
        daftar_.resize(i + 1);
    return daftar_[i];
}

// Lookup without side effects, unlike Value: a missing element, a negative index or an id of the
// wrong kind gives a null pointer.
const NilaiJNode* JNode::elemenAda(const IdJNode& id) const
{
    if (isi_ == Isi::Objek && id.adalahTeks()) {
        const qsizetype i = objek_.cari(id.kunci());
        return i >= 0 ? &objek_.nilai(i) : nullptr;
    }
    if (isi_ == Isi::Daftar && !id.adalahTeks() && id.indeks() >= 0 && id.indeks() < Count())
        return &daftar_[static_cast<size_t>(id.indeks())];
    return nullptr;
}

NilaiJNode::Jenis JNode::VarType(const IdJNode& id) const
{
    const NilaiJNode* nilai = elemenAda(id);
    // A missing element throws, whereas one that is present and null returns Kosong.
    if (!nilai)
        gagal();
    return nilai->jenis();
}

// ---- JNode: writing ----

QString JNode::JSON(const QString& indent, int level) const
{
    QString keluar;
    keluar.reserve(128);
    tulis(keluar, indent, level);
    return keluar;
}

// Appends this container to the shared output. The opening bracket goes where the output stands,
// elements are indented at level + 1 and the closing bracket after the last element at level, so a
// nested container lines up with its key.
void JNode::tulis(QString& keluar, const QString& indent, int level) const
{
    // A node never made an object or a list has no JSON form, so one anywhere in the tree fails
    // the whole writing; a null value is fine and is written as null.
    if (isi_ == Isi::Kosong)
        gagal();
    const bool objek = isi_ == Isi::Objek;
    keluar += objek ? u'{' : u'[';
    barisBaru(keluar, indent, level + 1);
    const qsizetype n = Count();
    for (qsizetype i = 0; i < n; ++i) {
        if (objek) {
            tulisTeks(keluar, objek_.kunci(i));
            keluar += u':';
            if (!indent.isEmpty())
                keluar += u' ';
        }
        const NilaiJNode& nilai = objek ? objek_.nilai(i) : daftar_[static_cast<size_t>(i)];
        switch (nilai.jenis()) {
        case NilaiJNode::Jenis::Teks: tulisTeks(keluar, nilai.teks()); break;
        case NilaiJNode::Jenis::Angka: tulisAngka(keluar, nilai.angka()); break;
        case NilaiJNode::Jenis::Boolean: keluar += nilai.boolean() ? QLatin1StringView("true") : QLatin1StringView("false"); break;
        case NilaiJNode::Jenis::Kosong: keluar += QLatin1StringView("null"); break;
        case NilaiJNode::Jenis::Node: nilai.node()->tulis(keluar, indent, level + 1); break;
        }
        if (i + 1 < n) {
            keluar += u',';
            barisBaru(keluar, indent, level + 1);
        } else {
            barisBaru(keluar, indent, level);
        }
    }
    keluar += objek ? u'}' : u']';
}

// ---- JNode: reading ----

// State of one reading shared by the nodes it builds: the text, the string buffer and the depth.
struct JNode::Pembaca {
    const QChar* p;
    qsizetype n;
    QString penampung;
    json_dasar::TeksBersama teksBersama;
    int kedalaman = 0;

    // The character at a 1-based position.
    QChar di(qsizetype posisi) const { return p[posisi - 1]; }

    // Text up to the next double quote that is not escaped; the position is left on that quote.
    QString bacaTeks(qsizetype& posisi)
    {
        // On entry the position is on the opening quote; the text starts one further.
        const qsizetype awal = posisi + 1;
        qsizetype i = awal;
        while (i <= n && di(i) != u'"' && di(i) != u'\\')
            ++i;
        if (i > n)
            gagal();
        // Without escapes the text is taken straight from the source, bypassing the buffer.
        if (di(i) == u'"') {
            posisi = i;
            return teksBersama.ambil(QStringView(p + awal - 1, i - awal));
        }
        // resize(0) empties the buffer but lets it keep its storage for the next escaped string,
        // which clear() would give up.
        penampung.resize(0);
        penampung.append(p + awal - 1, i - awal);
        for (;;) {
            if (i > n)
                gagal();
            const QChar c = di(i);
            if (c == u'"')
                break;
            if (c != u'\\') {
                const qsizetype mulai = i;
                while (i <= n && di(i) != u'"' && di(i) != u'\\')
                    ++i;
                penampung.append(p + mulai - 1, i - mulai);
                continue;
            }
            if (++i > n)
                gagal();
            const QChar e = di(i);
            // Escape letters are matched without regard to case, so \N is a line break as \n is.
            switch (e.toLower().unicode()) {
            case u'n': penampung.append(QChar(u'\n')); break;
            case u'r': penampung.append(QChar(u'\r')); break;
            case u't': penampung.append(QChar(u'\t')); break;
            case u'b': penampung.append(QChar(0x08)); break;
            case u'f': penampung.append(QChar(0x0C)); break;
            case u'u': {
                // One to four hexadecimal digits make one UTF-16 code unit.
                char16_t unit = 0;
                int digit = 0;
                while (digit < 4 && i + 1 <= n && json_dasar::nilaiHeksa(di(i + 1)) >= 0) {
                    unit = static_cast<char16_t>(unit * 16 + json_dasar::nilaiHeksa(di(i + 1)));
                    ++i;
                    ++digit;
                }
                if (digit == 0)
                    gagal();
                penampung.append(QChar(unit));
                break;
            }
            default:
                // Backslash, slash and quote give themselves; before anything else it is dropped.
                penampung.append(e);
                break;
            }
            ++i;
        }
        posisi = i;
        return teksBersama.ambil(penampung);
    }

    // Position left on the number's last character.
    double bacaAngka(qsizetype& posisi) const
    {
        qsizetype akhir = posisi;
        while (akhir + 1 <= n && json_dasar::karakterAngka(di(akhir + 1)))
            ++akhir;
        const double nilai = json_dasar::angkaDariKiri(QStringView(p + posisi - 1, akhir - posisi + 1));
        posisi = akhir;
        return nilai;
    }

    // true, false or null, matched on the first letter and the lower-case letters a to u after it.
    NilaiJNode bacaKata(qsizetype& posisi) const
    {
        // Every letter of the three words lies between a and u. The scan stops at any other
        // character, so "nulls" is read whole and fails, while "truex" yields true and leaves the
        // x to be skipped.
        qsizetype akhir = posisi;
        while (akhir + 1 <= n && di(akhir + 1) >= u'a' && di(akhir + 1) <= u'u')
            ++akhir;
        const QStringView kata(p + posisi - 1, akhir - posisi + 1);
        posisi = akhir;
        if (kata == QLatin1StringView("true"))
            return NilaiJNode(true);
        if (kata == QLatin1StringView("false"))
            return NilaiJNode(false);
        if (kata == QLatin1StringView("null"))
            return NilaiJNode();
        gagal();
    }

    // Moves forward to the next character of the set; the text ending first is a failure.
    void majuKe(qsizetype& posisi, QStringView himpunan) const
    {
        // Steps before it tests, because the position still stands on the last character of the
        // value just read. Whatever lies before the delimiter is passed over: [1 2, 3] gives 1 and
        // 3.
        do {
            if (++posisi > n)
                gagal();
        } while (!himpunan.contains(di(posisi)));
    }
};

// Replaces the node's content with the parsed text. Text before the first bracket is skipped, but
// after the closing one only white space may follow. That check comes last, so when it throws the
// node already holds what was read.
void JNode::setJSON(const QString& teks)
{
    qsizetype posisi = 1;
    JSONNested(teks, posisi, teks.size());
    for (qsizetype i = posisi + 1; i <= teks.size(); ++i) {
        const char16_t c = teks[i - 1].unicode();
        if (c != u' ' && c != u'\r' && c != u'\n' && c != u'\t' && c != 0x08 && c != 0x0C)
            gagal();
    }
}

// Reads one object or list starting at or after the 1-based posisi and leaves posisi on its
// closing bracket, so a caller can go on from there. panjang is the last position that may be
// read, not a count from posisi.
void JNode::JSONNested(const QString& teks, qsizetype& posisi, qsizetype panjang)
{
    // Never read past the text, whatever length the caller gives.
    Pembaca pembaca{teks.constData(), std::clamp<qsizetype>(panjang, 0, teks.size()), {}, {}};
    if (posisi < 1)
        gagal();
    bacaBersarang(pembaca, posisi);
}

void JNode::bacaBersarang(Pembaca& pembaca, qsizetype& posisi)
{
    // The old content is dropped before reading, so a failure does not bring it back; the node may
    // then be empty or partly filled.
    isi_ = Isi::Kosong;
    objek_.kosongkan();
    daftar_.clear();

    // For a nested container the position is already on its bracket and this loop ends at once.
    while (posisi <= pembaca.n && pembaca.di(posisi) != u'{' && pembaca.di(posisi) != u'[')
        ++posisi;
    if (posisi > pembaca.n)
        gagal();
    const bool objek = pembaca.di(posisi) == u'{';
    if (objek)
        MakeObject();
    else
        MakeArray();
    const QChar penutup = objek ? u'}' : u']';
    // Bounds the recursion, so deeply nested text ends in an exception and not in an exhausted
    // stack.
    if (++pembaca.kedalaman > json_dasar::kedalamanMaksimum)
        gagal();

    QString kunci;
    bool adaKunci = false;
    size_t indeks = 0;
    // Each turn reads one key or one value. For {"a":1} the first turn stores the key a and stops
    // on the colon; the second reads 1, moves to the closing brace and ends the loop.
    for (;;) {
        if (++posisi > pembaca.n)
            gagal();
        QChar c = pembaca.di(posisi);
        NilaiJNode nilai;
        if (c == u'"') {
            nilai = pembaca.bacaTeks(posisi);
        } else if (adalahDigit(c) || c == u'-') {
            nilai = pembaca.bacaAngka(posisi);
        } else if (c == u'{' || c == u'[') {
            JNode anak;
            // The child shares the reader, and with it the depth and string buffer, and returns
            // with the position on its own closing bracket.
            anak.bacaBersarang(pembaca, posisi);
            nilai = std::move(anak);
        } else if (c == u'f' || c == u't' || c == u'n') {
            nilai = pembaca.bacaKata(posisi);
        } else if (c != u'}' && c != u']') {
            continue;  // stray characters between values go unnoticed
        }

        // A closing bracket met where a value could start skips this block, which is how empty
        // containers and a comma before the bracket, as in [1,], are accepted.
        if (c != u'}' && c != u']') {
            if (objek && !adaKunci) {
                // The value just read was a key.
                kunci = teksKunci(nilai);
                adaKunci = true;
                pembaca.majuKe(posisi, u":");
                continue;
            }
            if (objek) {
                objek_.pasang(kunci, std::move(nilai));
                adaKunci = false;
            } else {
                // Room for eleven more at a time; cut back when the array closes.
                if (indeks >= daftar_.size())
                    daftar_.resize(indeks + 11);
                daftar_[indeks++] = std::move(nilai);
            }
            // Lands on the comma or bracket after the value; c is read again because the tests
            // below decide on that delimiter.
            pembaca.majuKe(posisi, u",}]");
            c = pembaca.di(posisi);
        }

        if (c == u',')
            continue;
        // The bracket must match the one that opened the container: [1} fails.
        if (c != penutup)
            gagal();
        break;
    }
    // Drops the unused room: three values sit in eleven slots until here, and Count() would
    // otherwise report eleven.
    if (!objek)
        daftar_.resize(indeks);
    // Leaving the container gives its level back, so containers side by side do not add up towards
    // the limit.
    --pembaca.kedalaman;
}

}  // namespace selvantar
