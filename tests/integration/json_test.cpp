// The answer reader: its values, numbers, lenient forms and error descriptions.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>

#include "integration/json.h"

using namespace selvantar;

namespace {

// A compact picture of a value that tells every kind apart: text in quotes, numbers bare,
// null as null, objects with their keys in order.
QString ringkas(const NilaiJson& n)
{
    // Each kind has its own spelling, so the tests compare whole documents as one string. Text is
    // not escaped: a quote inside it shows bare, as in ["kata "kutip""].
    switch (n.jenis()) {
    case NilaiJson::Jenis::Null: return QStringLiteral("null");
    case NilaiJson::Jenis::Boolean: return n.boolean() ? QStringLiteral("true") : QStringLiteral("false");
    // Seventeen significant digits tell two different doubles apart, so a value read one step off
    // would show.
    case NilaiJson::Jenis::Angka: return QString::number(n.angka(), 'g', 17);
    case NilaiJson::Jenis::Teks: return u'"' + n.teks() + u'"';
    case NilaiJson::Jenis::Daftar: {
        QStringList isi;
        for (qsizetype i = 0; i < n.jumlah(); ++i)
            isi << ringkas(n.elemen(i));
        return u'[' + isi.join(u',') + u']';
    }
    case NilaiJson::Jenis::Objek: {
        QStringList isi;
        // cari gives a null pointer for a missing key; the dereference holds because k comes from
        // kunci() of the same object.
        for (const QString& k : n.kunci())
            isi << k + u':' + ringkas(*n.cari(k));
        return u'{' + isi.join(u',') + u'}';
    }
    }
    return {};
}

// Lets a GalatJson from baca_json pass through; a test with faulty input has to catch it.
QString baca(const QString& teks) { return ringkas(baca_json(teks)); }

// One input with its expected result: a picture from ringkas, the word ERR, or a whole error
// description, depending on the test.
struct Kasus {
    QString teks;
    QString harapan;
};

}  // namespace

TEST(BacaJson, ObjekDaftarDanNullDibedakan)
{
    const NilaiJson jawaban = baca_json(QStringLiteral(R"({"data":[]})"));
    ASSERT_TRUE(jawaban.adalahObjek());
    // ada and the zero count together tell an empty list from a missing key.
    ASSERT_TRUE(jawaban.ada(QStringLiteral("data")));
    EXPECT_TRUE(jawaban.cari(QStringLiteral("data"))->adalahDaftar());
    EXPECT_EQ(jawaban.cari(QStringLiteral("data"))->jumlah(), 0);

    const NilaiJson daftar = baca_json(QStringLiteral("[10,20]"));
    ASSERT_TRUE(daftar.adalahDaftar());
    EXPECT_EQ(daftar.elemen(0).angka(), 10.0);
    EXPECT_EQ(daftar.elemen(1).angka(), 20.0);
    EXPECT_TRUE(daftar.elemen(2).adalahNull());  // outside the list

    // A repeated key keeps its first place and takes the later value.
    EXPECT_EQ(baca(QStringLiteral(R"({"a":1,"b":2,"a":3})")), QStringLiteral("{a:3,b:2}"));

    const NilaiJson o = baca_json(QStringLiteral(R"({"kosong":null,"teks":"","Kode":"x"})"));
    // A key holding null still yields a value of kind Null, while a missing key yields no pointer
    // at all. Empty text stays text and does not turn into null.
    EXPECT_EQ(o.cari(QStringLiteral("kosong"))->jenis(), NilaiJson::Jenis::Null);
    EXPECT_EQ(o.cari(QStringLiteral("teks"))->jenis(), NilaiJson::Jenis::Teks);
    EXPECT_TRUE(o.cari(QStringLiteral("teks"))->teks().isEmpty());
    EXPECT_EQ(o.cari(QStringLiteral("hilang")), nullptr);
    EXPECT_EQ(o.cari(QStringLiteral("kode")), nullptr);  // keys are compared with their case

    EXPECT_EQ(baca(QStringLiteral(R"(  [true,false,null,{"x":[1,"y"]},[]])")),
              QStringLiteral(R"([true,false,null,{x:[1,"y"]},[]])"));
}

TEST(BacaJson, AngkaPanjangTetapTeksDanTitikSelaluDesimal)
{
    // The reading must not follow the machine's decimal comma.
    const QLocale semula;
    // Qt's default locale and the C library's LC_NUMERIC are separate settings, and either could
    // bring in the comma, so both are switched.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string lcSemula = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the machine has it

    // The length limit counts the sign: 15 digits are a number, but a minus and 15 digits, 16
    // characters, stay text. With a decimal point 16 characters are still a number
    // (1234567890123.45) and 17 are text. A malformed number gives its readable start: 1.2.3 gives
    // 1.2, 2e gives 2, and a lone minus gives 0.
    const Kasus kasus[] = {
        {QStringLiteral("[1234567890123456]"), QStringLiteral(R"(["1234567890123456"])")},
        {QStringLiteral("[123456789012345]"), QStringLiteral("[123456789012345]")},
        {QStringLiteral("[-123456789012345]"), QStringLiteral(R"(["-123456789012345"])")},
        {QStringLiteral("[1234567890123.45]"), QStringLiteral("[1234567890123.45]")},
        {QStringLiteral("[1234567890123.456]"), QStringLiteral(R"(["1234567890123.456"])")},
        {QStringLiteral("[2e3]"), QStringLiteral("[2000]")},
        {QStringLiteral("[1-2]"), QStringLiteral("[1]")},
        {QStringLiteral("[-]"), QStringLiteral("[0]")},
        {QStringLiteral("[+5,0.5,-0.25,25E-2,-0]"), QStringLiteral("[5,0.5,-0.25,0.25,0]")},
        {QStringLiteral("[1.2.3,2e,3e+]"), QStringLiteral("[1.2,2,3]")},
        {QStringLiteral("[1e999,-1e999,1e-999]"), QStringLiteral("[inf,-inf,0]")},
    };
    // EXPECT lets the loop go on after a failed case, so the lines below still restore both
    // process-wide locales for later tests.
    for (const Kasus& k : kasus)
        EXPECT_EQ(baca(k.teks), k.harapan) << qPrintable(k.teks);

    std::setlocale(LC_NUMERIC, lcSemula.c_str());
    QLocale::setDefault(semula);
}

TEST(BacaJson, BentukLonggar)
{
    // Expected leniency: the escape \n becomes CR LF, a raw tab inside text is dropped, and an
    // unknown escape gives its own character. Missing commas and leading commas pass, and whatever
    // follows the closed root is ignored. Unreadable hex digits give U+0000, which the comparison
    // sees because QStringLiteral takes its length from the literal. Unclosed text, the x after
    // true and a number starting with a point are errors.
    const Kasus kasus[] = {
        {QStringLiteral(R"(["a\nb"])"), QStringLiteral("[\"a\r\nb\"]")},
        {QStringLiteral("[\"a\tb\"]"), QStringLiteral(R"(["ab"])")},
        {QStringLiteral("{\r\n\t\"a\":\r\n1}"), QStringLiteral("{a:1}")},
        {QStringLiteral(R"(['kata "kutip"'])"), QStringLiteral(R"(["kata "kutip""])")},
        {QStringLiteral(R"({'k':'it\'s'})"), QStringLiteral(R"({k:"it's"})")},
        {QStringLiteral(R"(["\q\/\\\"\r\t\b\f"])"), QStringLiteral("[\"q/\\\"\r\t\b\f\"]")},
        {QStringLiteral(R"({"a":1 "b":2})"), QStringLiteral("{a:1,b:2}")},
        {QStringLiteral(R"([1 2,3])"), QStringLiteral("[1,2,3]")},
        {QStringLiteral(R"({ ,"a":1})"), QStringLiteral("{a:1}")},
        {QStringLiteral(R"([,1])"), QStringLiteral("[1]")},
        {QStringLiteral(R"({"a":1} sisa [ ")"), QStringLiteral("{a:1}")},
        {QStringLiteral(R"(["\u00e9\u00E9x","\u00zz"])"), QStringLiteral("[\"\u00e9\u00e9x\",\"\u0000\"]")},
        {QStringLiteral(R"({"a":"tanpa penutup})"), QStringLiteral("ERR")},
        {QStringLiteral(R"([truefalse,nullnull])"), QStringLiteral("[true,false,null,null]")},
        {QStringLiteral(R"([truex])"), QStringLiteral("ERR")},
        {QStringLiteral(R"([.5])"), QStringLiteral("ERR")},
    };
    for (const Kasus& k : kasus) {
        QString hasil;
        try {
            hasil = baca(k.teks);
        } catch (const GalatJson&) {
            // ERR cannot be mistaken for a picture, since ringkas puts text in quotes.
            hasil = QStringLiteral("ERR");
        }
        EXPECT_EQ(hasil, k.harapan) << qPrintable(k.teks);
    }
}

TEST(BacaJson, GalatMenunjukTempatDanHarapan)
{
    const QString kunci = QStringLiteral("Expecting '\"' or '''");
    const QString nilai = QStringLiteral("Expecting 'STRING', 'NUMBER', null, true, false, '{', or '['");
    // Builds the expected description: the excerpt, then a caret after spasi blanks, then what was
    // expected. For {"ab"1} five characters come before the 1, so five blanks put the caret under
    // it.
    const auto uraian = [](const QString& kutipan, int spasi, const QString& harapan) {
        return QStringLiteral("Error parsing JSON:\r\n") + kutipan + QStringLiteral("\r\n")
               + QString(spasi, u' ') + QStringLiteral("^\r\n") + harapan;
    };
    // Line breaks and tabs are left out of both the excerpt and the caret's count, so the second
    // case matches the first. Input ending after a colon asks for a key, not a value. In the long
    // list the excerpt is cut to ten characters before the fault, the faulty x and ten after it.
    const Kasus kasus[] = {
        {QStringLiteral(R"({"ab"1})"), uraian(QStringLiteral(R"({"ab"1})"), 5, QStringLiteral("Expecting ':'"))},
        {QStringLiteral("\r\n{\"ab\"\t1}"), uraian(QStringLiteral(R"({"ab"1})"), 5, QStringLiteral("Expecting ':'"))},
        {QStringLiteral("\uFEFF{}"), uraian(QStringLiteral("\uFEFF{}"), 0, QStringLiteral("Expecting '{' or '['"))},
        {QString(), uraian(QString(), 0, QStringLiteral("Expecting '{' or '['"))},
        {QStringLiteral("[1,"), uraian(QStringLiteral("[1,"), 3, nilai)},
        {QStringLiteral("[1,]"), uraian(QStringLiteral("[1,]"), 3, nilai)},
        {QStringLiteral("[1"), uraian(QStringLiteral("[1"), 2, nilai)},
        {QStringLiteral("[x]"), uraian(QStringLiteral("[x]"), 1, nilai)},
        {QStringLiteral("{a:1}"), uraian(QStringLiteral("{a:1}"), 1, kunci)},
        {QStringLiteral(R"({"a":1,})"), uraian(QStringLiteral(R"({"a":1,})"), 7, kunci)},
        {QStringLiteral(R"({"a":)"), uraian(QStringLiteral(R"({"a":)"), 5, kunci)},
        {QStringLiteral(R"({"a")"), uraian(QStringLiteral(R"({"a")"), 4, QStringLiteral("Expecting ':'"))},
        {QStringLiteral("[10,11,12,13,14,15,16,17,18,19,x,20,21,22,23,24,25,26]"),
         uraian(QStringLiteral(",17,18,19,x,20,21,22,"), 10, nilai)},
    };
    for (const Kasus& k : kasus) {
        try {
            baca_json(k.teks);
            // Reached only when baca_json did not throw; without it, a case that wrongly succeeds
            // would pass unnoticed.
            ADD_FAILURE() << "read without error: " << qPrintable(k.teks);
        } catch (const GalatJson& g) {
            EXPECT_EQ(g.uraian(), k.harapan) << qPrintable(k.teks);
            EXPECT_EQ(g.nomor(), 10001);
            EXPECT_EQ(g.sumber(), QStringLiteral("baca_json"));
            // Reads the message through the base type, so a handler that knows only Galat gets the
            // same text.
            EXPECT_EQ(static_cast<const Galat&>(g).pesan(), k.harapan);
        }
    }
}
