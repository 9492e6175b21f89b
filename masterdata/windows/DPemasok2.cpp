/*
 * Lets another window choose a supplier and hands the choice to a callback. The shared opener
 * stores the callback in one of two members, `penerima_` for an ordinary pick and `penerimaBayar_`
 * for a payment. Moving through the grid copies the row into `pilihan_`, and `jalankan` delivers
 * that copy, with the open payables added for a payment.
 */
#include "masterdata/windows/DPemasok2.h"

#include <utility>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/angka.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/kendali.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "ui/formulir.h"

namespace selvantar {

DPemasok2* DPemasok2::aktif() { return terbukaDari<DPemasok2>(); }

DPemasok2* DPemasok2::buka(QWidget* pemanggil, Pilih jenis, Penerima penerima, const Sesi& sesi,
                           const QSqlDatabase& db)
{
    // The member pointer tells the shared opener which receiver to store in, so `buka` and
    // `bukaBayar` differ only in that and in the kind of pick.
    return bukaUntuk(pemanggil, int(jenis), sesi, db, &DPemasok2::penerima_, std::move(penerima));
}

DPemasok2* DPemasok2::bukaBayar(QWidget* pemanggil, PenerimaBayar penerima, const Sesi& sesi,
                                const QSqlDatabase& db)
{
    return bukaUntuk(pemanggil, int(Pilih::Bayar), sesi, db, &DPemasok2::penerimaBayar_, std::move(penerima));
}

DPemasok2::DPemasok2(const QSqlDatabase& db, QWidget* induk)
    : PemilihDaftar(db,
                   {{{QStringLiteral("Batas Kredit"), 0},
                     {QStringLiteral("Kode"), 1200},
                     {QStringLiteral("Nama Pemasok"), 3180}},
                    1,
                    {QStringLiteral("cmdSupplier"), QStringLiteral("cmdPemasok"), QStringLiteral("cmdCosting")},
                    QStringLiteral("Command8"),
                    QStringLiteral("Berdasar Nama"),
                    QStringLiteral(" Tulis Nama pemasok yang di cari ( atau tulis kode jika pencarian berdasarkan "
                                   "kode) kemudian tekan Enter atau klik tombol cari "),
                    {}},
                   &pemasok::daftar, induk)
{
    setObjectName(QStringLiteral("DPemasok2"));
    setWindowTitle(QStringLiteral("Pilih Pemasok"));
    Command8 = tombolIsiBaru();
    // The buttons belong to the base and are found by the number of the kind: `BarangBaru` is 8,
    // `BarangEdit` 9, `Job` 10. A kind inserted earlier in the enum shifts these numbers.
    cmdSupplier = tombolPilih(Pilih::BarangBaru);
    cmdPemasok = tombolPilih(Pilih::BarangEdit);
    cmdCosting = tombolPilih(Pilih::Job);
    // Called here because a virtual call from the base constructor would not reach `barisGrid` and
    // `pindahKe` of this class.
    isi_data();
    ui::batasiIsian(this);
}

QStringList DPemasok2::barisGrid(const pemasok::Pemasok& p) const
{
    return {angka::standar(p.batasKredit), p.kode, p.nama};
}

void DPemasok2::pindahKe(int baris)
{
    // `baris` must be a valid row of `daftar()`; it is not checked here.
    const pemasok::Pemasok& p = daftar()[baris];
    pilihan_ = {p.kode, p.nama, p.batasKredit};
    Text1->setText(p.kode);
    Text2->setText(p.nama);
}

void DPemasok2::lepasPenerima()
{
    // Clearing both covers either way of opening and releases whatever the callbacks captured.
    penerima_ = nullptr;
    penerimaBayar_ = nullptr;
}

void DPemasok2::jalankan(int tombol)
{
    if (pilihan_.kode.isEmpty())
        return;
    if (Pilih(tombol) == Pilih::Bayar) {
        if (!penerimaBayar_)
            return;
        // `total` starts at 0 and adds rests that are already rounded: 1.004 and 1.004 give 2.00,
        // where rounding the sum 2.008 would give 2.01.
        Tagihan t{pilihan_.kode, pilihan_.nama, {}, 0, QStringLiteral("Bayar ke ") + pilihan_.nama};
        if (!ui::jalankanAtauLapor(this, [&] { t.hutang = pemasok::hutangTerbuka(db_, pilihan_.kode); }))
            return;
        if (t.hutang.isEmpty()) {
            ui::pesan(this, QStringLiteral("Tidak ada hutang pada pemasok tersebut!"), QStringLiteral("PESAN"));
            return;
        }
        // The total of the rests as the grid shows them, each to two decimals.
        for (const pemasok::HutangTerbuka& h : t.hutang)
            t.total += angka::bulat2(h.sisa);
        serahkan(penerimaBayar_, t);
        return;
    }
    // Calling an empty `std::function` throws, so a picker without a receiver does nothing.
    if (!penerima_)
        return;
    serahkan(penerima_, pilihan_);
}

void DPemasok2::isiBaru() { isiBaruDengan(IsiPemasok::buka(db_, sesi_, pemilikIsian())); }

}  // namespace selvantar
