// The "Where does X live" table of docs/architecture.md sends a newcomer to a file and a name; a
// file that moved or a function that was removed sends them nowhere. Every file the table names
// exists, and every name it gives in code marks is found in the program's code.
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString akarSumber() { return QDir(QStringLiteral(SELVANTAR_DATA_DIR "/..")).absolutePath(); }

// The rows of the table under the heading, as text, without its header and rule.
QStringList barisTabel(const QString& dok, const QString& judul)
{
    QStringList baris;
    bool di = false;
    for (const QString& b : dok.split(QLatin1Char('\n'))) {
        if (b.startsWith(QLatin1String("## ")))
            di = b.mid(3).trimmed() == judul;
        else if (di && b.startsWith(QLatin1Char('|')) && !b.startsWith(QLatin1String("|---")) &&
                 !b.startsWith(QLatin1String("| what |")))
            baris << b;
    }
    return baris;
}

// The program's own code: every source, header, schema and layout outside the tests, the docs
// and the build folders, read once.
const QList<QPair<QString, QString>>& kodeProgram()
{
    static const QList<QPair<QString, QString>> kode = [] {
        QList<QPair<QString, QString>> hasil;
        const QString akar = akarSumber();
        static const QRegularExpression luar(QStringLiteral("^(tests|docs|build[^/]*|\\.[^/]+)/"));
        QDirIterator it(akar, {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.sql")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString berkas = it.next();
            const QString relatif = QDir(akar).relativeFilePath(berkas);
            if (luar.match(relatif).hasMatch())
                continue;
            QFile f(berkas);
            if (f.open(QIODevice::ReadOnly))
                hasil.append({relatif, QString::fromUtf8(f.readAll())});
        }
        return hasil;
    }();
    return kode;
}

bool adaKata(const QString& teks, const QString& kata)
{
    return teks.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(kata))));
}

// A name as the table writes it: `ns::fungsi` or `Kelas::anggota` is found where a file declares
// that namespace, class or struct and also holds the member's name; `tabel.kolom` where the
// table and the column are both named; a bare name anywhere in the code.
bool namaAda(QString nama)
{
    nama.remove(QStringLiteral("()"));
    const qsizetype pisah = nama.lastIndexOf(QStringLiteral("::"));
    if (pisah > 0) {
        const QString wadah = nama.left(pisah).section(QStringLiteral("::"), -1);
        const QString anggota = nama.mid(pisah + 2);
        const QRegularExpression dinyatakan(
            QStringLiteral("\\b(namespace|class|struct)\\s+([\\w:]*::)?%1\\b").arg(QRegularExpression::escape(wadah)));
        for (const auto& [berkas, isi] : kodeProgram())
            if (isi.contains(dinyatakan) && adaKata(isi, anggota))
                return true;
        return false;
    }
    const QStringList bagian = nama.split(QLatin1Char('.'));
    for (const auto& [berkas, isi] : kodeProgram())
        if (std::all_of(bagian.begin(), bagian.end(), [&](const QString& k) { return adaKata(isi, k); }))
            return true;
    return false;
}

bool namaBerkas(const QString& s)
{
    static const QRegularExpression berkas(QStringLiteral("^[\\w./-]+/[\\w.-]*$|^[\\w-]+\\.(h|cpp|sql|json)$"));
    return berkas.match(s).hasMatch();
}

}  // namespace

TEST(PetaKode, SetiapBerkasDanNamaDiTabelAda)
{
    QFile f(akarSumber() + QStringLiteral("/docs/architecture.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QStringList baris = barisTabel(QString::fromUtf8(f.readAll()), QStringLiteral("Where does X live"));
    ASSERT_GT(baris.size(), 10);
    static const QRegularExpression kode(QStringLiteral("`([^`]+)`"));
    QStringList hilang;
    int berkas = 0, nama = 0;
    for (const QString& b : baris) {
        for (auto m = kode.globalMatch(b); m.hasNext();) {
            const QString s = m.next().captured(1).trimmed();
            if (namaBerkas(s)) {
                ++berkas;
                if (!QFileInfo::exists(akarSumber() + QLatin1Char('/') + s))
                    hilang << QStringLiteral("berkas %1").arg(s);
            } else if (s.contains(QRegularExpression(QStringLiteral("^[A-Za-z_][\\w:.]*(\\(\\))?$")))) {
                ++nama;
                if (!namaAda(s))
                    hilang << QStringLiteral("nama %1").arg(s);
            }
        }
    }
    EXPECT_GT(berkas, 10);
    EXPECT_GT(nama, 20);
    EXPECT_TRUE(hilang.isEmpty()) << hilang.join(QLatin1Char('\n')).toStdString();
}

// The rows a newcomer asks for first are in the table, each with its file.
TEST(PetaKode, TabelMenyebutAturanYangDicari)
{
    QFile f(akarSumber() + QStringLiteral("/docs/architecture.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tabel = barisTabel(QString::fromUtf8(f.readAll()), QStringLiteral("Where does X live")).join('\n');
    for (const char* berkas : {"masterdata/ppn_baris.h", "cashbank/bayar_giro.h", "integration/impor_kasir.h",
                               "shell/windows/MDIForm1.cpp"})
        EXPECT_TRUE(tabel.contains(QStringLiteral("`%1`").arg(QLatin1String(berkas)))) << berkas;
}
