// The JSON node: its exact writer, its lenient reader and the Value rules.
#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

#include "integration/jnode.h"

using namespace selvantar;

namespace {

// Parses the text into a fresh node and returns it by value. A reading error is not caught here,
// so it reaches the calling test as GalatJNode.
JNode dari(const QString& teks)
{
    JNode n;
    n.setJSON(teks);
    return n;
}

// The node read from the text written again on one line, or "ERR" for error 5.
QString ulangSebaris(const QString& teks)
{
    // Reading and writing share one try, so a row marked "ERR" passes whichever of the two fails.
    // Another exception type is not caught and fails the test by itself.
    try {
        return dari(teks).JSON();
    } catch (const GalatJNode& g) {
        EXPECT_EQ(g.nomor(), 5);
        return QStringLiteral("ERR");
    }
}

// One row of the reader's table: the text to read, and its expected one-line form or "ERR".
struct Kasus {
    QString teks;
    QString harapan;
};

}  // namespace

TEST(JNodeTulis, BarisBerindentasi)
{
    const QString empat = QStringLiteral("    ");
    EXPECT_EQ(dari(QStringLiteral(R"({"data":[{"Id":1}]})")).JSON(empat, 0),
              QStringLiteral("{\r\n"
                             "    \"data\": [\r\n"
                             "        {\r\n"
                             "            \"Id\": 1\r\n"
                             "        }\r\n"
                             "    ]\r\n"
                             "}"));
    // An empty container still breaks the line, and its closing bracket stands one level deeper
    // than that of a filled one: at level 0 with four spaces it gets four spaces instead of none.
    EXPECT_EQ(dari(QStringLiteral("[]")).JSON(empat, 0), QStringLiteral("[\r\n    ]"));
    EXPECT_EQ(dari(QStringLiteral("{}")).JSON(empat, 0), QStringLiteral("{\r\n    }"));
    // The second argument is the level of the node itself. With two spaces and level 1 the members
    // stand at level 2 (four spaces), the empty array closes at level 3 (six) and the outer brace
    // at level 1 (two). The first line gets no indent, since the caller has already placed it.
    EXPECT_EQ(dari(QStringLiteral(R"({"a":1,"b":[]})")).JSON(QStringLiteral("  "), 1),
              QStringLiteral("{\r\n    \"a\": 1,\r\n    \"b\": [\r\n      ]\r\n  }"));
    // No indent: one line, no space after the colon.
    EXPECT_EQ(dari(QStringLiteral("{ \"a\" : [ 1 , 2 ] ,\r\n \"b\" : { } }")).JSON(),
              QStringLiteral(R"({"a":[1,2],"b":{}})"));
}

TEST(JNodeTulis, BentukNilai)
{
    const QLocale semula;
    // German writes a decimal comma, so 0.5 would come out as "0,5" if the writer followed the
    // default locale. The default holds for the whole process, hence the saved copy.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        NilaiJNode nilai;
        QString harapan;
    } kasus[] = {
        {0.5, QStringLiteral("0.5")},
        {-0.25, QStringLiteral("-0.25")},
        {1e20, QStringLiteral("1E+20")},
        {1e-7, QStringLiteral("1E-07")},
        {123456789012345.0, QStringLiteral("123456789012345")},
        {1.0 / 3.0, QStringLiteral("0.333333333333333")},
        {-0.0, QStringLiteral("0")},
        {42, QStringLiteral("42")},
        {true, QStringLiteral("true")},
        {false, QStringLiteral("false")},
        {nullptr, QStringLiteral("null")},
        {NilaiJNode(), QStringLiteral("null")},
        {QString(QChar(0x85)), QStringLiteral(R"("\u0085")")},
        {QStringLiteral("\u00e9/"), QStringLiteral("\"\u00e9/\"")},
        {QStringLiteral("a\"b\\c\n\r\t\b\f") + QChar(0x01) + QChar(0x7F) + QChar(0x9F) + QChar(0xA0),
         QStringLiteral(R"("a\"b\\c\n\r\t\b\f\u0001\u007F\u009F)") + QChar(0xA0) + u'"'},
    };
    for (const auto& k : kasus) {
        JNode n;
        // Indexing a fresh node by number makes it an array, which is why the expected text is
        // wrapped in brackets.
        n.Value(0) = k.nilai;
        EXPECT_EQ(n.JSON(), u'[' + k.harapan + u']');
    }
    // Put back before the throwing checks below, so later tests do not run under the German
    // locale.
    QLocale::setDefault(semula);

    // Nothing in JSON stands for an infinity.
    JNode tak;
    // The product overflows a double to infinity. The node accepts it; the error comes when it is
    // written.
    tak.Value(0) = 1e308 * 10;
    EXPECT_THROW(tak.JSON(), GalatJNode);
    EXPECT_THROW(JNode().JSON(), GalatJNode);
}

TEST(JNodeBaca, LonggarDanGagal)
{
    const Kasus kasus[] = {
        {QStringLiteral("\uFEFF[1]"), QStringLiteral("[1]")},
        {QStringLiteral("teks di depan {\"a\":1}"), QStringLiteral(R"({"a":1})")},
        {QStringLiteral("[1,2,]"), QStringLiteral("[1,2]")},
        {QStringLiteral("[1,,2 ; x,3]"), QStringLiteral("[1,2,3]")},
        {QStringLiteral(R"({1:2, true: "t", "a" "b", "c":null})"), QStringLiteral(R"({"1":2,"true":"t","a":null})")},
        {QStringLiteral(R"({"a":1,"b":2,"a":3})"), QStringLiteral(R"({"a":3,"b":2})")},
        {QStringLiteral(R"(["\N\U00e9\u41\/\x"])"), QStringLiteral("[\"\\n\u00e9A/x\"]")},
        {QStringLiteral("[1e3,-2.5,1-2,-]"), QStringLiteral("[1000,-2.5,1,0]")},
        {QStringLiteral("[1 junk, nullx]"), QStringLiteral("[1,null]")},
        {QStringLiteral("[1] \r\n\t\b\f"), QStringLiteral("[1]")},
        {QStringLiteral("[1,"), QStringLiteral("ERR")},
        {QStringLiteral("[1}"), QStringLiteral("ERR")},
        {QStringLiteral("{\"a\":1]"), QStringLiteral("ERR")},
        {QStringLiteral("[1]x"), QStringLiteral("ERR")},
        {QStringLiteral(R"(["\u"])"), QStringLiteral("ERR")},
        {QStringLiteral(R"(["\uxyz"])"), QStringLiteral("ERR")},
        {QStringLiteral("[nul]"), QStringLiteral("ERR")},
        {QStringLiteral("[+1]"), QStringLiteral("[1]")},
        {QStringLiteral(R"(["tanpa penutup)"), QStringLiteral("ERR")},
        {QStringLiteral(R"({"a"})"), QStringLiteral("ERR")},
        {QStringLiteral("   "), QStringLiteral("ERR")},
    };
    for (const Kasus& k : kasus)
        EXPECT_EQ(ulangSebaris(k.teks), k.harapan) << qPrintable(k.teks);

    // An escaped n is one line feed.
    JNode n = dari(QStringLiteral(R"({"k":"a\nb"})"));
    EXPECT_EQ(n.Value("k").teks(), QStringLiteral("a\nb"));
}

TEST(JNodeBaca, NestedMeninggalkanPosisiDiPenutup)
{
    const QString teks = QStringLiteral(R"(x [1,[2]] y)");
    // Positions count from 1. In "x [1,[2]] y" the outer bracket opens at 3 and closes at 9, and
    // the position stops on that closing bracket, not after it.
    qsizetype posisi = 1;
    JNode n;
    n.JSONNested(teks, posisi, teks.size());
    EXPECT_EQ(posisi, 9);
    EXPECT_EQ(n.JSON(), QStringLiteral("[1,[2]]"));

    // A length beyond the text reads no further than the text.
    posisi = 1;
    EXPECT_THROW(n.JSONNested(QStringLiteral("[1,"), posisi, 100), GalatJNode);
    // A failure keeps what was read so far.
    EXPECT_EQ(n.Value(0).angka(), 1.0);
}

TEST(JNodeValue, PersiapanPembesaranDanAnak)
{
    JNode daftar = dari(QStringLiteral("[1,2]"));
    // Asking for an index past the end grows the array: Value(5) on two elements leaves six, the
    // four new ones empty and written as null. Exists and VarType do not grow it.
    EXPECT_TRUE(daftar.Value(5).kosong());
    EXPECT_EQ(daftar.Count(), 6);
    EXPECT_TRUE(daftar.Exists(5));
    EXPECT_FALSE(daftar.Exists(6));
    EXPECT_FALSE(daftar.Exists(-1));
    EXPECT_EQ(daftar.VarType(0), NilaiJNode::Jenis::Angka);
    EXPECT_EQ(daftar.VarType(5), NilaiJNode::Jenis::Kosong);
    EXPECT_EQ(daftar.JSON(), QStringLiteral("[1,2,null,null,null,null]"));

    JNode objek = dari(QStringLiteral(R"({"a":"x"})"));
    // Reading an absent key also adds it, at the end of the key order.
    EXPECT_TRUE(objek.Value("b").kosong());
    EXPECT_EQ(objek.Keys(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(objek.VarType("a"), NilaiJNode::Jenis::Teks);
    objek.Value("a") = 7;  // whole numbers are kept as doubles
    EXPECT_EQ(objek.VarType("a"), NilaiJNode::Jenis::Angka);
    objek.Remove(QStringLiteral("b"));
    // Removing an absent key from an object does nothing; on an array or an untouched node it is
    // error 5.
    objek.Remove(QStringLiteral("tidak ada"));
    EXPECT_EQ(objek.JSON(), QStringLiteral(R"({"a":7})"));

    JNode teks;
    // The first index given to an untouched node decides its kind: a string key makes an object, a
    // number an array.
    teks.Value("k") = "v";
    EXPECT_TRUE(teks.IsObject());
    JNode angka;
    angka.Value(1) = true;
    EXPECT_TRUE(angka.IsArray());
    EXPECT_EQ(angka.JSON(), QStringLiteral("[null,true]"));

    // A stored node is nested as a child, written one level deeper; the child is a copy.
    JNode akar;
    akar.Value("data") = angka;
    // Changes the source after it was stored; the null in the first place of the output below
    // shows that the stored child did not follow.
    angka.Value(0) = 1;
    EXPECT_EQ(akar.VarType("data"), NilaiJNode::Jenis::Node);
    EXPECT_EQ(akar.Value("data").node()->Count(), 2);
    EXPECT_EQ(akar.JSON(QStringLiteral(" ")),
              QStringLiteral("{\r\n \"data\": [\r\n  null,\r\n  true\r\n ]\r\n}"));
    // Copying a node copies its children too, so a change made through the copy's child pointer
    // leaves akar as it was.
    JNode salinan = akar;
    salinan.Value("data").node()->Value(0) = "baru";
    EXPECT_EQ(akar.JSON(), QStringLiteral(R"({"data":[null,true]})"));
    EXPECT_EQ(salinan.JSON(), QStringLiteral(R"({"data":["baru",true]})"));

    JNode kosong;
    EXPECT_EQ(kosong.Count(), 0);
    EXPECT_FALSE(kosong.IsArray());
    EXPECT_FALSE(kosong.IsObject());
    EXPECT_FALSE(kosong.Exists(0));
    kosong.MakeObject();
    EXPECT_EQ(kosong.JSON(), QStringLiteral("{}"));
    // Turns the object into an empty array; the kind is not fixed once set.
    kosong.MakeArray();
    EXPECT_EQ(kosong.JSON(), QStringLiteral("[]"));
}

TEST(JNodeValue, Galat5)
{
    JNode daftar = dari(QStringLiteral("[1,2]"));
    JNode objek = dari(QStringLiteral(R"({"a":1})"));
    JNode kosong;
    // The lambdas capture by reference, so the checks after the loop see the same nodes the calls
    // worked on. VarType(2) is the first index past the end: Value would grow the array there,
    // VarType refuses.
    const std::function<void()> salah[] = {
        [&] { daftar.Keys(); },
        [&] { daftar.Remove(QStringLiteral("a")); },
        [&] { daftar.Value(-1); },
        [&] { daftar.Value("a"); },
        [&] { daftar.Exists("a"); },
        [&] { daftar.VarType(2); },
        [&] { objek.Exists(0); },
        [&] { objek.Value(0); },
        [&] { objek.VarType("b"); },
        [&] { kosong.Exists("a"); },
        [&] { kosong.Keys(); },
        [&] { kosong.Remove(QStringLiteral("a")); },
        [&] { kosong.VarType(0); },
        [&] { kosong.JSON(QStringLiteral("    ")); },
    };
    for (size_t i = 0; i < std::size(salah); ++i) {
        try {
            salah[i]();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error in case " << i;
        } catch (const GalatJNode& g) {
            EXPECT_EQ(g.nomor(), 5);
        }
    }
    // None of them changed the nodes.
    EXPECT_EQ(daftar.JSON(), QStringLiteral("[1,2]"));
    EXPECT_EQ(objek.JSON(), QStringLiteral(R"({"a":1})"));
    EXPECT_EQ(kosong.Count(), 0);

    // A child that is empty cannot be written either.
    JNode akar;
    // Storing the empty node is accepted; the error comes from writing the parent, when the child
    // turns out to be neither array nor object.
    akar.Value("anak") = JNode();
    EXPECT_THROW(akar.JSON(), GalatJNode);
}
