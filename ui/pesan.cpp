#include "ui/pesan.h"

#include <QApplication>

namespace selvantar::ui {
namespace {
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
        return r->jawaban_.isEmpty() ? true : r->jawaban_.takeFirst();
    }
    QMessageBox kotak(ikonQt(ikon), judul, teks, QMessageBox::Yes | QMessageBox::No, induk);
    return kotak.exec() == QMessageBox::Yes;
}

void bunyi()
{
    if (PerekamPesan* r = perekam()) {
        ++r->bunyi_;
        return;
    }
    QApplication::beep();
}

}  // namespace selvantar::ui
