/*
 * Shows notices and questions as modal message boxes, asks for a file name to save to, and words
 * the questions and results around a spreadsheet export. The notice, the questions and the beep
 * first look at one shared recorder pointer: while it is set, they write to that PerekamPesan,
 * take queued answers and show nothing. The export helpers are built on those calls and so follow
 * the recorder too; the save dialog does not consult it.
 */
#include "ui/pesan.h"

#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPushButton>
#include <QTimer>

namespace selvantar::ui {
namespace {
// Returned by reference so that the recorder's constructor and destructor can set and clear the
// pointer itself; it does not own the object.
PerekamPesan*& perekam()
{
    static PerekamPesan* aktif = nullptr;
    return aktif;
}

QMessageBox::Icon ikonQt(Ikon ikon)
{
    switch (ikon) {
    case Ikon::Informasi: return QMessageBox::Information;
    case Ikon::Peringatan: return QMessageBox::Warning;
    case Ikon::Kritis: return QMessageBox::Critical;
    case Ikon::Tanya: return QMessageBox::Question;
    case Ikon::Tidak: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

PerekamPesan::PerekamPesan() { perekam() = this; }
PerekamPesan::~PerekamPesan() { perekam() = nullptr; }

QStringList PerekamPesan::teks() const
{
    QStringList hasil;
    for (const CatatanPesan& c : catatan_)
        hasil << c.teks;
    return hasil;
}

QString judulBawaan() { return QStringLiteral("Pesan"); }

void pesan(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon)
{
    if (PerekamPesan* r = perekam()) {
        r->catatan_.append({teks, judul, ikon, false});
        return;
    }
    QMessageBox kotak(ikonQt(ikon), judul, teks, QMessageBox::Ok, induk);
    kotak.exec();
}

bool konfirmasi(QWidget* induk, const QString& teks, const QString& judul, Ikon ikon)
{
    if (PerekamPesan* r = perekam()) {
        r->catatan_.append({teks, judul, ikon, true});
        // The hook is moved out before it runs, so a question asked inside it does not run it
        // again, and it may set a new one. The answer is taken afterwards, so one queued by the
        // hook counts.
        if (const std::function<void()> kerja = std::exchange(r->saatPilih_, {}))
            kerja();
        return r->jawaban_.isEmpty() ? true : r->jawaban_.takeFirst();
    }
    QMessageBox kotak(ikonQt(ikon), judul, teks, QMessageBox::Yes | QMessageBox::No, induk);
    // button() finds only buttons in the constructor's set, so Yes and No must stay there. Esc and
    // the close box count as No.
    kotak.button(QMessageBox::Yes)->setText(QStringLiteral("&Ya"));
    kotak.button(QMessageBox::No)->setText(QStringLiteral("&Tidak"));
    return kotak.exec() == QMessageBox::Yes;
}

int pilih(QWidget* induk, const QString& teks, const QString& judul, const QStringList& tombol, Ikon ikon,
          const std::function<bool()>& ulangi)
{
    if (PerekamPesan* r = perekam()) {
        r->catatan_.append({teks, judul, ikon, true});
        if (const std::function<void()> kerja = std::exchange(r->saatPilih_, {}))
            kerja();
        if (!r->pilihan_.isEmpty())
            return r->pilihan_.takeFirst();
        // With no queued index, one call of ulangi stands in for the timer: true gives -1,
        // otherwise three captions give 2.
        if (ulangi && ulangi())
            return -1;
        return static_cast<int>(tombol.size()) - 1;
    }
    QMessageBox kotak(ikonQt(ikon), judul, teks, QMessageBox::NoButton, induk);
    QList<QAbstractButton*> daftar;
    for (const QString& t : tombol)
        daftar << kotak.addButton(t, QMessageBox::AcceptRole);
    // Among several buttons of the same accept role Qt picks no escape button by itself, and Esc
    // would do nothing.
    if (!daftar.isEmpty())
        kotak.setEscapeButton(daftar.last());
    QTimer waktu;
    // Closing the box from code registers the escape button as clicked, so only this flag tells a
    // finished wait from the user's last button.
    bool selesaiSendiri = false;
    if (ulangi) {
        QObject::connect(&waktu, &QTimer::timeout, &kotak, [&] {
            if (ulangi()) {
                selesaiSendiri = true;
                kotak.close();
            }
        });
        waktu.start(1000);
    }
    kotak.exec();
    if (selesaiSendiri)
        return -1;
    const int indeks = static_cast<int>(daftar.indexOf(kotak.clickedButton()));
    return indeks < 0 ? static_cast<int>(tombol.size()) - 1 : indeks;
}

QString simpanSebagai(QWidget* induk, const QString& judul, const QString& usul, const QString& saring)
{
    QFileDialog dialog(induk, judul, usul, saring);
    // Qt's own dialog, whose captions can be set; the desktop's would speak its own language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Simpan di:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nama File:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Jenis File:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Simpan"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Batal"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return denganEkstensi(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString denganEkstensi(const QString& berkas, const QString& saringan)
{
    // One pattern "*.ext" names the extension; "*.*" or several patterns name none.
    static const QRegularExpression pola(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
    const QRegularExpressionMatch cocok = pola.match(saringan);
    // suffix() is whatever follows the last dot: under "CSV Files (*.csv)", "data" becomes
    // "data.csv", while "data.v2" counts as having an extension and stays.
    if (!cocok.hasMatch() || !QFileInfo(berkas).suffix().isEmpty())
        return berkas;
    return berkas + QLatin1Char('.') + cocok.captured(1);
}

void bunyi()
{
    if (PerekamPesan* r = perekam()) {
        ++r->bunyi_;
        return;
    }
    QApplication::beep();
}

std::optional<bool> tanyaEkspor(QWidget* induk, int jumlahBaris)
{
    if (!konfirmasi(induk, QStringLiteral("Anda yakin ingin mengekspor %1 baris data ke excel? ").arg(jumlahBaris)))
        return std::nullopt;
    // No here gives an optional that holds false; only No to the first question leaves it empty.
    return konfirmasi(induk, QStringLiteral("Apakah ingin menggunakan auto format cell? "));
}

void kabariEkspor(QWidget* induk, const QString& berkas, bool dibuka)
{
    // Tested before the path, so nothing is said when dibuka is true, even with an empty berkas.
    if (dibuka)
        return;
    if (berkas.isEmpty()) {
        pesan(induk, QStringLiteral("File Excel tidak dapat ditulis."), QStringLiteral("Pesan"), Ikon::Peringatan);
        return;
    }
    pesan(induk,
          QStringLiteral("Tidak ada program lembar kerja yang membuka file ini.\nFile Excel disimpan di:\n") +
              QDir::toNativeSeparators(berkas),
          QStringLiteral("Pesan"));
}

}  // namespace selvantar::ui
