/*
 * Turns an in-memory worksheet into an .xlsx file through libxlsxwriter and hands it to a program.
 * An export reserves a temporary name, has the sheet written there, narrows the file's access and
 * tries to open it, moving it to the documents folder when nothing does. Library errors leave the
 * writing step as GalatLembar, which the export turns into an empty result.
 */
#include "platform/spreadsheet/xlsx.h"

#include <xlsxwriter.h>

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QStandardPaths>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QTemporaryFile>
#include <QUrl>

#include "core/angka.h"
#include "core/berkas_pribadi.h"

namespace selvantar::platform::lembar {

namespace {

// Made on first use and shared by the whole process; an empty function means the desktop's own
// opener.
Pembuka& pembukaSekarang()
{
    static Pembuka p;
    return p;
}

// One workbook being written; closes (and so frees) it whatever happens.
class Buku {
public:
    explicit Buku(const QString& berkas) : berkas_(berkas), utf8_(berkas.toUtf8())
    {
        buku_ = workbook_new(utf8_.constData());
        if (!buku_)
            gagal();
    }
    ~Buku()
    {
        // Reached with an open workbook only when something threw before tutup() was done. Closing
        // also writes the file, so an incomplete one may be left on disk for the caller to remove;
        // its error is dropped, as a destructor must not throw.
        if (buku_)
            workbook_close(buku_);
    }
    Buku(const Buku&) = delete;
    Buku& operator=(const Buku&) = delete;

    [[noreturn]] void gagal(const QString& sebab = QString()) const
    {
        throw GalatLembar(QStringLiteral("File spreadsheet \"%1\" tidak dapat ditulis%2.")
                              .arg(berkas_, sebab.isEmpty() ? QString() : QStringLiteral(": ") + sebab));
    }

    lxw_worksheet* lembar(const QString& nama)
    {
        lxw_worksheet* l = workbook_add_worksheet(buku_, nama.toUtf8().constData());
        if (!l)
            gagal();
        return l;
    }

    // The format of a cell, shared by every cell that looks the same; nullptr for a plain cell.
    lxw_format* format(const Sel& s, const QString& formatAngka)
    {
        if (s.huruf.isEmpty() && !s.tebal && !s.warnaIsi.isValid() && !s.otomatis && formatAngka.isEmpty())
            return nullptr;
        // The key must name every property set below, or cells that look different would share a
        // format. A bold cell shown "#,##0.00" has the key "|1||0|#,##0.00".
        const QString kunci = QStringLiteral("%1|%2|%3|%4|%5")
                                  .arg(s.huruf)
                                  .arg(s.tebal)
                                  .arg(s.warnaIsi.isValid() ? s.warnaIsi.name() : QString())
                                  .arg(s.otomatis)
                                  .arg(formatAngka);
        if (lxw_format* ada = format_.value(kunci))
            return ada;
        // The workbook owns its formats and frees them on closing, so the table holds bare
        // pointers that are good until then.
        lxw_format* f = workbook_add_format(buku_);
        if (!s.huruf.isEmpty())
            format_set_font_name(f, s.huruf.toUtf8().constData());
        if (s.tebal)
            format_set_bold(f);
        if (s.warnaIsi.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            // Drops the alpha byte, as the library wants 0xRRGGBB: the colour 255, 255, 153 is
            // 0xFFFFFF99 before the mask and 0xFFFF99 after.
            format_set_bg_color(f, lxw_color_t(s.warnaIsi.rgb() & 0xFFFFFF));
        }
        if (s.otomatis)
            format_set_border(f, LXW_BORDER_THIN);
        if (!formatAngka.isEmpty())
            format_set_num_format(f, formatAngka.toUtf8().constData());
        format_.insert(kunci, f);
        return f;
    }

    void tutup()
    {
        // workbook_close frees the workbook even when it fails, so the pointer is cleared before
        // the throw; otherwise the destructor would close it a second time.
        const lxw_error e = workbook_close(buku_);
        buku_ = nullptr;
        if (e != LXW_NO_ERROR)
            gagal(QString::fromUtf8(lxw_strerror(e)));
    }

private:
    QString berkas_;
    QByteArray utf8_;
    lxw_workbook* buku_ = nullptr;
    QHash<QString, lxw_format*> format_;
};

}  // namespace

void tulisXlsx(const Lembar& lembar, const QString& berkas)
{
    Buku buku(berkas);
    lxw_worksheet* ws = buku.lembar(lembar.nama());
    for (auto it = lembar.semuaLebarKolom().cbegin(); it != lembar.semuaLebarKolom().cend(); ++it)
        worksheet_set_column(ws, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);

    const int kolom = lembar.jumlahKolom();
    for (int b = 1; b <= lembar.jumlahBaris(); ++b) {
        const lxw_row_t r = lxw_row_t(b - 1);
        if (const int tingkat = lembar.tingkatBaris(b)) {
            lxw_row_col_options opsi{};
            opsi.level = uint8_t(tingkat);
            worksheet_set_row_opt(ws, r, LXW_DEF_ROW_HEIGHT, nullptr, &opsi);
        }
        for (int k = 1; k <= kolom; ++k) {
            const Sel& s = lembar.sel(b, k);
            if (s.kosong())
                continue;
            const lxw_col_t c = lxw_col_t(k - 1);
            lxw_error e = LXW_NO_ERROR;
            // The order of the tests matters. A total holds both a formula and a number, so the
            // formula comes first, with the number stored as its result until the program
            // recalculates. A cell without a value but with a look still gets a blank cell, as
            // that carries its fill or border.
            if (!s.rumus.isEmpty()) {
                e = worksheet_write_formula_num(ws, r, c, (QLatin1Char('=') + s.rumus).toUtf8().constData(),
                                                buku.format(s, s.formatAngka), s.nilai.toDouble());
            } else if (s.nilai.typeId() == QMetaType::QDate && s.nilai.toDate().isValid()) {
                const QDate d = s.nilai.toDate();
                lxw_datetime w{d.year(), d.month(), d.day(), 0, 0, 0};
                e = worksheet_write_datetime(ws, r, c, &w,
                                             buku.format(s, s.formatAngka.isEmpty() ? QStringLiteral("dd/mm/yyyy")
                                                                                    : s.formatAngka));
            } else if (angka::adalahAngka(s.nilai) && std::isfinite(s.nilai.toDouble())) {
                e = worksheet_write_number(ws, r, c, s.nilai.toDouble(), buku.format(s, s.formatAngka));
            } else if (s.nilai.isNull() || angka::adalahAngka(s.nilai) || s.nilai.toString().isEmpty()) {
                // An infinite or NaN number is no value a cell takes ("INF" would break the sheet).
                e = worksheet_write_blank(ws, r, c, buku.format(s, QString()));
            } else {
                // Written as a string cell, so "0812" or "007" stays text in the spreadsheet.
                e = worksheet_write_string(ws, r, c, s.nilai.toString().toUtf8().constData(), buku.format(s, QString()));
            }
            // One refused cell, such as a text over 32767 characters, gives up the whole workbook.
            if (e != LXW_NO_ERROR)
                buku.gagal(QString::fromUtf8(lxw_strerror(e)));
        }
    }
    // Closed by hand, because the file is put together here and only tutup() can report a failure.
    buku.tutup();
}

bool buka(const QString& berkas)
{
    if (const Pembuka& p = pembukaSekarang())
        return p(berkas);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(berkas));
}

void setPembuka(Pembuka pembuka) { pembukaSekarang() = std::move(pembuka); }

namespace {

// A file no program opened, moved where the user finds it: the documents folder, under a name
// that says when it was made. It stays where it is when that folder cannot take it.
QString pindahKeDokumen(const QString& berkas)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return berkas;
    const QString dasar = QStringLiteral("Ekspor-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString tujuan = QDir(folder).filePath(dasar + QStringLiteral(".xlsx"));
    // Exports within the same second get -2, -3 and so on.
    for (int i = 2; QFileInfo::exists(tujuan); ++i)
        tujuan = QDir(folder).filePath(dasar + QStringLiteral("-%1.xlsx").arg(i));
    // QFile::rename does not replace an existing file, and falls back to copying when a plain
    // rename fails, as between two drives.
    return QFile::rename(berkas, tujuan) ? tujuan : berkas;
}

}  // namespace

HasilEkspor ekspor(const Lembar& lembar)
{
    // A name of our own in the temporary folder; the spreadsheet program gets the file as is.
    QTemporaryFile tempat(QDir(QDir::tempPath()).filePath(QStringLiteral("selvantar-XXXXXX.xlsx")));
    // The file must outlive this object, as another program reads it afterwards.
    tempat.setAutoRemove(false);
    if (!tempat.open())
        return {};
    // Opening has made the file and filled in its real name, which reserves it; closing then
    // leaves the path to the library.
    const QString berkas = tempat.fileName();
    tempat.close();
    try {
        tulisXlsx(lembar, berkas);
    } catch (const GalatLembar&) {
        // Clears away the empty or incomplete file. Only GalatLembar becomes an empty result;
        // other exceptions pass on to the caller.
        QFile::remove(berkas);
        return {};
    }
    // The writer may have made the file anew: the owner's alone, wherever it goes from here.
    QFile dibuat(berkas);
    berkas_pribadi::hanyaPemilik(dibuat);
    if (buka(berkas))
        return {berkas, true};
    return {pindahKeDokumen(berkas), false};
}

}  // namespace selvantar::platform::lembar
