// The keys and line editors of the cash-bank window: Enter on the account, the amount, the bank
// code and the print choices; the account picker; the page's total.
#include "cashbank/windows/Tkas.h"

#include <optional>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "cashbank/windows/Tkas_bersama.h"
#include "core/angka.h"
#include "ledger/daftar_akun.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ui/editor_baris.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using namespace jendela_kas;

// Sees the events of the widgets on which the constructor installed this filter. Returning true
// consumes Enter; other events go on to the widget, including the focus loss, which the box still
// needs for itself.
bool Tkas::eventFilter(QObject* objek, QEvent* peristiwa)
{
    // An amount left by Tab or a click counts in the total at once.
    if (peristiwa->type() == QEvent::FocusOut) {
        for (Halaman* h : {kas_.get(), bank_.get()})
            if (objek == h->jumlah)
                hitungTotal(*h);
        return QWidget::eventFilter(objek, peristiwa);
    }
    if (peristiwa->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objek, peristiwa);
    const int kunci = static_cast<QKeyEvent*>(peristiwa)->key();
    if (kunci != Qt::Key_Return && kunci != Qt::Key_Enter)
        return QWidget::eventFilter(objek, peristiwa);
    // Only the bank page has this box, so it is handled outside the page loop. An empty code goes
    // straight to the picker; cari_bank opens it too when the code is unknown.
    if (objek == txtkodeb) {
        if (txtkodeb->text().isEmpty())
            pilihBank();
        else
            cari_bank();
        return true;
    }
    for (Halaman* h : {kas_.get(), bank_.get()}) {
        if (objek == h->kode) {
            enterAkun(*h);
            return true;
        }
        if (objek == h->jumlah) {
            enterJumlah(*h);
            return true;
        }
        if (objek == h->validasi || objek == h->tandaTerima) {
            cetak(*h);
            return true;
        }
    }
    return QWidget::eventFilter(objek, peristiwa);
}

// A known account puts its name in the active line and moves on to the amount. An empty or unknown
// number opens the picker, while a failed lookup stops here so that it is not taken for an unknown
// account.
void Tkas::enterAkun(Halaman& h)
{
    const QString nomor = h.kode->text().trimmed();
    std::optional<ledger::Akun> akun;
    if (!nomor.isEmpty() && !ui::jalankanAtauLapor(this, [&] { akun = ledger::akunDetail(db_, nomor); }))
        return;
    if (akun) {
        h.editor->tulis(h.editor->aturan().barisAktif(), KNama, akun->deskripsi);
        h.jumlah->setFocus();
        return;
    }
    // The picker's answer may come after this window is gone. The page belongs to the window, so
    // the pointer p may be used only once saya is found still set.
    QPointer<Tkas> saya(this);
    Halaman* p = &h;
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::KecualiLaba,
        [saya, p](const ledger::Akun& a) {
            if (saya)
                saya->akunDipilih(*p, a.perkiraan, a.deskripsi);
        },
        db_);
}

void Tkas::akunDipilih(Halaman& h, const QString& perkiraan, const QString& nama)
{
    h.kode->setText(perkiraan);
    h.editor->tulis(h.editor->aturan().barisAktif(), KNama, nama);
    h.jumlah->setFocus();
}

void Tkas::enterJumlah(Halaman& h)
{
    const QString teks = h.jumlah->text().trimmed();
    bool terbaca = false;
    const double nilai = angka::baca(teks, &terbaca);
    // Zero counts as empty only if the text was readable. Without that condition "abc" could be
    // reported as a missing amount instead of an unreadable one.
    if (teks.isEmpty() || (terbaca && angka::sama(nilai, 0))) {
        ui::pesan(this, QStringLiteral("Jumlah harus diisi !"));
        h.jumlah->setFocus();
        return;
    }
    if (!terbaca) {
        ui::pesan(this, ui::pesanAngkaTidakTerbaca());
        h.jumlah->setFocus();
        return;
    }
    if (nilai < 0) {
        ui::pesan(this, kasbank::pesanJumlahBaris(h.kode->text()));
        h.jumlah->setFocus();
        return;
    }
    if (h.kode->text().isEmpty()) {
        ui::pesan(this, QStringLiteral("Kode harus diisi !"));
        h.kode->setFocus();
        return;
    }
    // The account number reaches the grid only here, after amount and account have passed the
    // checks. Both cells are written before the editor accepts the line.
    const int r = h.editor->aturan().barisAktif();
    h.editor->tulis(r, KPerkiraan, h.kode->text());
    h.editor->tulis(r, KJumlah, angka::standar(nilai));
    h.editor->terima();
}

// Adds up the grid's texts afresh each time, so a changed line is not counted twice: lines of 150
// and 50 give 200. Lines count from 1.
void Tkas::hitungTotal(Halaman& h)
{
    double total = 0;
    for (int r = 1; r <= h.editor->aturan().jumlahBaris(); ++r)
        total += angka::baca(h.editor->teks(r, KJumlah));
    h.total->setText(angka::standar(total));
    h.adaBarisDicatat = true;
}

}  // namespace selvantar
