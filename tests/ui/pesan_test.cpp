// The message boxes and the save dialog as the user sees them: their buttons and captions in
// Indonesian.
#include <gtest/gtest.h>

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/pesan.h"

using namespace selvantar;

namespace {

// Runs `periksa` on the modal window that `buka` shows, once it is up.
template <typename Dialog>
void saatTampil(const std::function<void(Dialog*)>& periksa)
{
    // The timer is armed before the call that opens the window, because that call blocks; the zero
    // delay lets the check run inside the window's own event loop. `periksa` is copied since this
    // function returns first, while what the caller's lambda captured by reference stays alive
    // during the blocking call.
    QTimer::singleShot(0, [periksa] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, so `periksa` never receives a null pointer.
        ASSERT_TRUE(d);
        periksa(d);
    });
}

}  // namespace

TEST(PesanIndonesia, TombolKonfirmasiYaTidak)
{
    for (const bool ya : {true, false}) {
        QStringList tombol;
        saatTampil<QMessageBox>([&](QMessageBox* m) {
            // The captions are read before the click, which ends the message box.
            for (QAbstractButton* b : m->buttons())
                tombol << b->text();
            m->button(ya ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(ui::konfirmasi(nullptr, QStringLiteral("Lanjutkan ?")), ya);
        // Button order differs between platform styles, so the captions are sorted before
        // comparing.
        tombol.sort();
        EXPECT_EQ(tombol, (QStringList{QStringLiteral("&Tidak"), QStringLiteral("&Ya")}));
    }
}

TEST(PesanIndonesia, DialogSimpanBerkas)
{
    QTemporaryDir folder;
    const QString usul = folder.filePath(QStringLiteral("Neraca.pdf"));
    saatTampil<QFileDialog>([](QFileDialog* d) {
        EXPECT_EQ(d->labelText(QFileDialog::LookIn), QStringLiteral("Simpan di:"));
        EXPECT_EQ(d->labelText(QFileDialog::FileName), QStringLiteral("Nama File:"));
        EXPECT_EQ(d->labelText(QFileDialog::FileType), QStringLiteral("Jenis File:"));
        EXPECT_EQ(d->labelText(QFileDialog::Accept), QStringLiteral("&Simpan"));
        EXPECT_EQ(d->labelText(QFileDialog::Reject), QStringLiteral("Batal"));
        // `accept` is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own handling.
        static_cast<QDialog*>(d)->accept();  // as "Simpan" does
    });
    EXPECT_EQ(ui::simpanSebagai(nullptr, QStringLiteral("Simpan PDF"), usul, QStringLiteral("PDF (*.pdf)")), usul);
    // The earlier timer fired once, so the second dialog needs its own; rejecting it must give an
    // empty path.
    saatTampil<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_TRUE(ui::simpanSebagai(nullptr, QStringLiteral("Simpan PDF"), usul, QStringLiteral("PDF (*.pdf)")).isEmpty());
}

// A name typed without an extension is saved with the one of the file type chosen.
TEST(PesanIndonesia, DialogSimpanMenambahEkstensi)
{
    QTemporaryDir folder;
    const QString saring = QStringLiteral("CSV Files (*.csv);;All Files (*.*)");
    // With the CSV type, "efaktur-des" gains ".csv" but "data.txt" keeps its own extension; "*.*"
    // has none to add.
    const struct {
        const char* diketik;
        int jenis;  // 0 CSV, 1 all files
        const char* harap;
    } kasus[] = {{"efaktur-des", 0, "efaktur-des.csv"},
                 {"efaktur.csv", 0, "efaktur.csv"},
                 {"data.txt", 0, "data.txt"},
                 {"efaktur-des", 1, "efaktur-des"}};
    for (const auto& k : kasus) {
        saatTampil<QFileDialog>([&](QFileDialog* d) {
            // `jenis` indexes the filters as split at ";;".
            d->selectNameFilter(d->nameFilters().value(k.jenis));
            d->selectFile(QString::fromLatin1(k.diketik));
            static_cast<QDialog*>(d)->accept();
        });
        // The trailing slash proposes a folder without a file name, leaving the name to
        // `selectFile`.
        EXPECT_EQ(ui::simpanSebagai(nullptr, QStringLiteral("Simpan"), folder.path() + QLatin1Char('/'), saring),
                  folder.filePath(QString::fromLatin1(k.harap)))
            << k.diketik << " " << k.jenis;
    }
}
