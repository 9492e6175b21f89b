// Saving a page of the cash-bank window and printing its slips.
#include "cashbank/windows/Tkas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cashbank/slip.h"
#include "cashbank/windows/Tkas_bersama.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "platform/report/pratinjau.h"
#include "ui/editor_baris.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

using kasbank::Buku;
using namespace jendela_kas;

void Tkas::simpan(Halaman& h)
{
    const auto gagal = [this](const QString& alasan) {
        ui::pesan(this, kasbank::pesanGagalSimpan() + QLatin1Char('\n') + alasan, QStringLiteral("Pesan"),
                  ui::Ikon::Kritis);
    };
    // A line typed on the row after the last one and left without Enter shows on the page but
    // is no line yet.
    const int aktif = h.editor->aturan().barisAktif();
    if (aktif > h.editor->aturan().jumlahBaris() &&
        !(h.kode->text().trimmed().isEmpty() && h.jumlah->text().trimmed().isEmpty())) {
        gagal(QStringLiteral("Baris %1 belum dicatat: tekan Enter pada jumlahnya, atau kosongkan barisnya.")
                  .arg(aktif));
        h.jumlah->setFocus();
        return;
    }
    // No line was ever confirmed on this page.
    if (!h.adaBarisDicatat) {
        gagal(QStringLiteral("Belum ada baris transaksi yang diisi."));
        return;
    }
    kasbank::Transaksi t;
    t.buku = h.buku;
    t.arah = h.arah();
    t.nomorDiLayar = h.nomor->text();
    t.tanggal = h.tanggal->date();
    t.noRef = h.ref->text();
    t.keterangan = h.ket->text();
    if (h.buku == Buku::Bank)
        t.kodeBank = txtkodeb->text();
    // The lines as they stand, also an amount changed without Enter.
    for (int r = 1; r <= h.editor->aturan().jumlahBaris(); ++r) {
        const QString teks = h.editor->teks(r, KJumlah).trimmed();
        bool ok = false;
        const double jumlah = angka::baca(teks, &ok);
        if (teks.isEmpty() || (ok && angka::sama(jumlah, 0))) {
            gagal(QStringLiteral("Jumlah pada baris %1 harus diisi.").arg(r));
            return;
        }
        if (!ok) {
            gagal(QStringLiteral("Jumlah pada baris %1 bukan angka.").arg(r));
            return;
        }
        t.baris.append({h.editor->teks(r, KPerkiraan).trimmed(), h.editor->teks(r, KNama), jumlah});
    }
    if (h.cekJob->isChecked() && jobcosting_) {
        t.kodeJob = h.comboJob->currentText();
        t.nomorJcDiLayar = h.nomorJc->text();
    }
    hitungTotal(h);

    kasbank::HasilTransaksi hasil;
    const bool tersimpan = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, sesi_.userId);
            try {
                hasil = kasbank::simpanTransaksi(s, t);
            } catch (const GalatData& g) {
                throw Galat(g.pesan());  // said after the save's own failure text
            }
            s.selesai();
        },
        QStringLiteral("Data sudah disimpan !"), kasbank::pesanGagalSimpan());
    if (!tersimpan)
        return;
    // An open journal register lists the voucher's journal at once.
    ui::segarkanDaftarTerbuka(QStringLiteral("Hjurnal"));
    tampilkanTersimpan(h, hasil);
    if (!hasil.nomorJc.isEmpty())
        tulisNomorJc(hasil.nomorJc);
    h.simpan->setEnabled(false);
    h.cetak->setEnabled(true);
}

// The page shows the voucher as stored: the bank and the account names come from their lists at
// the save, whatever the page showed before.
void Tkas::tampilkanTersimpan(Halaman& h, const kasbank::HasilTransaksi& hasil)
{
    h.nomor->setText(hasil.nomor);
    if (hasil.bank)
        tampilkanBank(hasil.bank->kode, hasil.bank->nama, hasil.bank->noRek);
    for (int i = 0; i < hasil.baris.size(); ++i)
        h.editor->tulis(i + 1, KNama, hasil.baris[i].deskripsi);
}

// ---- slips ----------------------------------------------------------------------------------

void Tkas::tampilCetak(Halaman& h)
{
    h.frameCetak->show();
    h.tandaTerima->setFocus();
}

void Tkas::cetak(Halaman& h)
{
    namespace lp = platform::laporan;
    const bool dicetak = ui::jalankanAtauLapor(this, [&] {
        if (h.validasi->isChecked()) {
            lp::tampilkan(this, kasbank::slipValidasi(db_, h.buku, h.arah(), h.nomor->text()));
            return;
        }
        // The receipt, also when neither form was chosen: its heading as the page shows it.
        kasbank::KepalaSlip k;
        k.nomor = h.nomor->text();
        k.tanggal = h.teksTanggal->text();
        k.noRef = h.ref->text();
        k.keterangan = h.ket->text();
        k.total = h.total->text();
        if (h.buku == Buku::Bank) {
            k.kodeBank = txtkodeb->text();
            k.namaBank = txtnamab->text();
        }
        k.namaUser = sesi_.namaUser;
        lp::tampilkan(this, kasbank::slipTandaTerima(db_, h.buku, h.arah(), k));
    });
    if (dicetak)
        h.frameCetak->hide();
}

}  // namespace selvantar
