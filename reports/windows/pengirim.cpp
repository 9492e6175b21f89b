/*
 * Carries out an entry of the report list: it opens a parameter window set up for that report, or
 * runs a registered print operation. kirimLaporan checks access and availability, then branches on
 * the entry's kind. A parameter window is shared by several reports, so each dispatch first undoes
 * the last one with pulihkanJendela and then applies its own steps with terapkan. ubah makes this
 * possible by noting a property's design value on the control before it is first changed. Print
 * operations must be registered through daftarCetak before they can be sent.
 */
#include "reports/windows/pengirim.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "core/jam.h"
#include "reports/daftar_laporan.h"
#include "reports/windows/Laporan.h"
#include "ui/jendela_utama.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {
namespace {

using reports::Aksi;
using reports::EntriLaporan;
using reports::Langkah;

// Twips of the table at 15 to the pixel.
int piksel(const QString& twip) { return twip.toInt() / 15; }

// Built at the first call, so registrations work whatever the order in which other static objects
// are set up.
QHash<QString, OperasiCetak>& operasi()
{
    static QHash<QString, OperasiCetak> semua;
    return semua;
}

// The design value of each property a dispatch changed, kept on the control itself so that a
// window closed and opened again starts clean.
const char* const kAwal = "_awalLaporan";
// Marks a list filled by a dispatch, so that the reset empties it and leaves other lists alone.
const char* const kDiisi = "_diisiLaporan";

// Changes a property so that it can be undone. Only the first change stores the old value: after
// 200 to 300 to 400 the record still says 200.
void ubah(QWidget* w, const char* properti, const QVariant& nilai)
{
    QVariantMap awal = w->property(kAwal).toMap();
    const QString kunci = QLatin1String(properti);
    if (!awal.contains(kunci)) {
        // isHidden is asked because the "visible" property is also false for a control whose
        // window is not shown yet, and restoring that would hide it for good.
        awal.insert(kunci, kunci == QLatin1String("visible") ? QVariant(!w->isHidden()) : w->property(properti));
        w->setProperty(kAwal, awal);
    }
    w->setProperty(properti, nilai);
}

// Group boxes keep their caption in "title"; the other controls are set through "text".
const char* properiJudul(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return "title";
    return "text";
}

// An empty name means the window itself. The result is null when no control has the name, so
// callers have to check it.
QWidget* kendali(QWidget* jendela, const QString& nama)
{
    return nama.isEmpty() ? jendela : jendela->findChild<QWidget*>(nama);
}

// Does nothing if the control is not a combo box or the name has no known content. The old entries
// go before the read, so a failure or an empty result leaves an empty list.
void isiDaftar(QWidget* induk, QComboBox* daftar, const QString& nama, const QSqlDatabase& db)
{
    const reports::IsiDaftar* isian = reports::cariIsian(nama);
    if (!daftar || !isian)
        return;
    daftar->clear();
    daftar->setProperty(kDiisi, true);
    QStringList nilai;
    if (!ui::jalankanAtauLapor(induk, [&] { nilai = reports::bacaIsian(db, *isian); }))
        return;
    if (nilai.isEmpty()) {
        ui::pesan(induk, isian->pesanKosong);
        return;
    }
    daftar->addItems(nilai);
    daftar->setCurrentIndex(0);
}

// The period starts on the first of this month. Set outside what a reset puts back: the
// period keeps its values from one report to the next.
void awalBulan(QWidget* w)
{
    const QDate hariIni = jam::hariIni();
    if (auto* tanggal = qobject_cast<QDateEdit*>(w))
        tanggal->setDate(QDate(hariIni.year(), hariIni.month(), 1));
    else
        w->setProperty("text", reports::awalBulan(hariIni));
}

// Everything but the focus, which needs the window shown.
void terapkan(QWidget* jendela, const EntriLaporan& e, Laporan& daftar)
{
    // The report's own button is shown first; the reset has hidden all report buttons of the
    // window.
    if (!e.tombol.isEmpty())
        if (QWidget* t = kendali(jendela, e.tombol))
            ubah(t, "visible", true);
    for (const Aksi& a : e.aksi) {
        QWidget* w = kendali(jendela, a.kontrol);
        // A step for a control this window lacks is skipped and the rest still apply.
        if (!w)
            continue;
        switch (a.langkah) {
        case Langkah::Tampil: ubah(w, "visible", true); break;
        case Langkah::Sembunyi: ubah(w, "visible", false); break;
        case Langkah::Judul: ubah(w, a.kontrol.isEmpty() ? "windowTitle" : properiJudul(w), a.nilai); break;
        // The table gives only the width, so the height is kept. A value of 3000 becomes 200
        // pixels, and text that is no number becomes 0.
        case Langkah::Lebar: ubah(w, "size", QSize(piksel(a.nilai), w->height())); break;
        case Langkah::Kiri: ubah(w, "pos", QPoint(piksel(a.nilai), w->y())); break;
        case Langkah::Teks: ubah(w, "text", a.nilai); break;
        case Langkah::BukaKunci: ubah(w, "readOnly", false); break;
        case Langkah::RataKanan: ubah(w, "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))); break;
        case Langkah::AwalBulan: awalBulan(w); break;
        case Langkah::Isi: isiDaftar(&daftar, qobject_cast<QComboBox*>(w), a.nilai, daftar.db()); break;
        // Left to fokuskan, which runs once the window is open.
        case Langkah::Fokus: break;
        }
    }
}

// If an entry names several focus steps, the last one found wins.
void fokuskan(QWidget* jendela, const EntriLaporan& e)
{
    for (const Aksi& a : e.aksi)
        if (a.langkah == Langkah::Fokus)
            if (QWidget* w = kendali(jendela, a.kontrol))
                w->setFocus();
}

void bukaParameter(Laporan& daftar, const EntriLaporan& e)
{
    int lebar = 0;
    const auto atur = [&](QWidget* w) {
        // The reset must come before the new steps, or buttons and captions of the previous report
        // would stay.
        pulihkanJendela(w);
        terapkan(w, e, daftar);
        // Noted while the steps are applied, because the frame is resized from it afterwards.
        lebar = w->width();
    };
    QWidget* w = daftar.utama() ? daftar.utama()->bukaJendela(e.jendela, atur) : nullptr;
    if (!w)
        return;
    // In the main window the frame around the window follows the width set (or put back) here.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        const QMargins bingkai = sub->contentsMargins();
        const QMargins tata = sub->layout() ? sub->layout()->contentsMargins() : QMargins();
        // The frame gets the window's width plus both margins: 340 with frame margins of 4 on each
        // side and no layout margins gives 348. The height stays.
        sub->resize(lebar + bingkai.left() + bingkai.right() + tata.left() + tata.right(), sub->height());
    }
    fokuskan(w, e);
}

// A name without an operation does nothing, which can happen when only one of a question's two
// answers is registered.
void cetakSekarang(Laporan& daftar, const QString& nama)
{
    const auto it = operasi().constFind(nama);
    if (it != operasi().constEnd())
        (*it)(daftar);
}

}  // namespace

// Registering a name again replaces the earlier operation.
void daftarCetak(const QString& nama, OperasiCetak cetak) { operasi().insert(nama, std::move(cetak)); }

bool adaCetak(const QString& nama) { return operasi().contains(nama); }

// Tells whether an entry has something behind it. A question counts as soon as one of its two
// answers can be printed.
bool bisaDikirim(const QString& kode)
{
    const EntriLaporan* e = reports::cariLaporan(kode);
    if (!e)
        return false;
    switch (e->jenis) {
    case reports::Jenis::Jendela: return ui::adaJendela(e->jendela);
    case reports::Jenis::Cetak: return adaCetak(e->cetak);
    case reports::Jenis::Tanya: return adaCetak(e->cetak) || adaCetak(e->cetakLain);
    }
    return false;
}

// Puts back what ubah recorded, empties the lists a dispatch filled and hides the report buttons.
// The period set by awalBulan is not recorded and so survives.
void pulihkanJendela(QWidget* jendela)
{
    QList<QWidget*> semua = jendela->findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose title and width may have been changed too.
    semua.prepend(jendela);
    for (QWidget* w : semua) {
        const QVariantMap awal = w->property(kAwal).toMap();
        for (auto it = awal.cbegin(); it != awal.cend(); ++it) {
            if (it.key() == QLatin1String("visible"))
                w->setVisible(it.value().toBool());
            else
                w->setProperty(it.key().toLatin1().constData(), it.value());
        }
        // An invalid value removes the record, so the next dispatch notes the design values
        // afresh.
        w->setProperty(kAwal, QVariant());
        if (w->property(kDiisi).toBool())
            if (auto* daftar = qobject_cast<QComboBox*>(w))
                daftar->clear();
    }
    // Report buttons stand hidden until a dispatch shows one.
    for (const QString& nama : reports::tombolJendela(jendela->objectName()))
        if (QWidget* t = jendela->findChild<QWidget*>(nama))
            t->hide();
}

// An unknown code is ignored without a word. Access is checked before availability, so a user
// without the right gets the warning even for a report that cannot be sent.
void kirimLaporan(Laporan& daftar, const QString& kode)
{
    const EntriLaporan* e = reports::cariLaporan(kode);
    if (!e)
        return;
    const reports::Kelompok* k = reports::kelompokDari(kode);
    // A report that belongs to no group is refused like a forbidden one.
    if (!k || !reports::bolehKelompok(daftar.sesi(), *k)) {
        ui::pesan(&daftar, QStringLiteral("Anda tidak boleh meng-akses kelompok laporan ini !"),
                  QStringLiteral("Peringatan"), ui::Ikon::Kritis);
        return;
    }
    if (!bisaDikirim(kode))
        return;
    switch (e->jenis) {
    case reports::Jenis::Jendela: bukaParameter(daftar, *e); break;
    case reports::Jenis::Cetak: cetakSekarang(daftar, e->cetak); break;
    case reports::Jenis::Tanya:
        // Yes prints the first operation and no the other one.
        cetakSekarang(daftar, ui::konfirmasi(&daftar, reports::tanyaPersediaan()) ? e->cetak : e->cetakLain);
        break;
    }
}

}  // namespace selvantar::reports_ui
