/*
 * Connects the receivable, payable, cash, bank, giro and voucher buttons of the date-range window
 * to their reports, and registers the window "Flaporan7". Most buttons go through daftarPos or
 * daftarHistori, which differ in that the second insists on a partner code. BantuPiutang and
 * KVoucher have handlers of their own because other functions build their reports. All of them end
 * in the local tampilkan, which guards building and showing together.
 */
#include "reports/windows/laporan_pos_ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>

#include "cashbank/voucher.h"
#include "core/database.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "receivables/cetak_pos.h"
#include "reports/laporan_pos.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan7.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

namespace {

namespace lp = platform::laporan;
using pos_terbuka::Sisi;
using reports::LaporanPos;

// Shows what `buat` makes; a failure is said and nothing is shown.
template <typename Buat>
void tampilkan(Flaporan2& w, Buat buat)
{
    // buat is called inside the guard, so an error while the report is built is told just like one
    // while it is shown.
    ui::jalankanAtauLapor(&w, [&] { lp::tampilkan(&w, buat()); });
}

// A report of the period; `pilihan` reads the bank or salesman list it filters on, if any.
void daftarPos(const char* tombol, LaporanPos jenis, QComboBox* Flaporan2::*pilihan = nullptr)
{
    // The member pointer is kept instead of a control, because no window exists yet when the
    // button is registered. It is resolved against the window that was clicked.
    Flaporan2::daftarLaporan(QLatin1String(tombol), [jenis, pilihan](Flaporan2& w) {
        reports::PilihanPos p{w.Text1->text(), w.Text2->text(), w.txtkode->text(), w.txtnama->text(), {}};
        // Without a list the filter stays empty.
        if (pilihan)
            p.pilihan = (w.*pilihan)->currentText();
        tampilkan(w, [&] { return reports::laporanPos(w.bingkai(), jenis, w.DTPicker1->date(), w.DTPicker2->date(), p); });
    });
}

// A partner's payment history: refused without a partner.
void daftarHistori(const char* tombol, Sisi sisi)
{
    // The side picks the report kind once here; the handler still needs the side itself for the
    // wording of its refusal.
    const LaporanPos jenis = sisi == Sisi::Piutang ? LaporanPos::HistoriPiutang : LaporanPos::HistoriHutang;
    Flaporan2::daftarLaporan(QLatin1String(tombol), [sisi, jenis](Flaporan2& w) {
        if (w.txtkode->text().isEmpty()) {
            ui::pesan(&w, reports::pesanPilihMitra(sisi), ui::judulBawaan());
            return;
        }
        const reports::PilihanPos p{w.Text1->text(), w.Text2->text(), w.txtkode->text(), w.txtnama->text(), {}};
        tampilkan(w, [&] { return reports::laporanPos(w.bingkai(), jenis, w.DTPicker1->date(), w.DTPicker2->date(), p); });
    });
}

}  // namespace

void daftarLaporanPos()
{
    ui::daftarJendela(QStringLiteral("Flaporan7"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Without a session the window gets an empty one, so the pointer is never followed when it
        // is null.
        return new Flaporan7(database::koneksi(), k.sesi ? *k.sesi : Sesi{}, k.induk);
    });
    daftarPos("piutang", LaporanPos::Piutang);
    daftarPos("hutang", LaporanPos::Hutang);
    daftarPos("bpiutang", LaporanPos::BayarPiutang);
    daftarPos("bhutang", LaporanPos::BayarHutang);
    // Combo1 supplies the salesman here, and Combo2 the bank for the two bank reports below.
    daftarPos("byrpiutang2", LaporanPos::PiutangSales, &Flaporan2::Combo1);
    daftarPos("cmdkmasuk", LaporanPos::KasMasuk);
    daftarPos("cmdkkeluar", LaporanPos::KasKeluar);
    daftarPos("bmasuk", LaporanPos::BankMasuk, &Flaporan2::Combo2);
    daftarPos("bkeluar", LaporanPos::BankKeluar, &Flaporan2::Combo2);
    daftarPos("bgmasuk", LaporanPos::GiroMasuk);
    daftarPos("bgkeluar", LaporanPos::GiroKeluar);
    daftarPos("bgcair", LaporanPos::GiroCair);
    // This button and the next one lead to the same report.
    daftarHistori("ByrPiutang", Sisi::Piutang);
    daftarHistori("byrpiutang1", Sisi::Piutang);
    daftarHistori("byrhutang", Sisi::Hutang);

    // The customer's receivables of the period, open and settled; without any, the name typed.
    Flaporan2::daftarLaporan(QStringLiteral("BantuPiutang"), [](Flaporan2& w) {
        // The customer code is what the report is made for, so an empty one is refused before any
        // query.
        if (w.txtkode->text().isEmpty()) {
            ui::pesan(&w, cetak_pos::pesanMitraBelumDipilih(Sisi::Piutang), ui::judulBawaan());
            return;
        }
        tampilkan(w, [&] {
            return reports::laporanBukuBantuMitra(w.bingkai(), Sisi::Piutang, w.txtkode->text(), w.txtnama->text(),
                                                  reports::PeriodeMitra{w.DTPicker1->date(), w.DTPicker2->date()});
        });
    });
    // The only handler here whose report is made in the voucher module, so the result still has to
    // pass through the window's print frame.
    Flaporan2::daftarLaporan(QStringLiteral("KVoucher"), [](Flaporan2& w) {
        if (w.txtkode->text().isEmpty()) {
            ui::pesan(&w, QStringLiteral("Pilih nama pelanggan dulu !"));
            return;
        }
        tampilkan(w, [&] {
            lp::Laporan kartu = voucher::laporanKartu(w.db(), w.txtkode->text(), w.txtnama->text(), w.DTPicker1->date(),
                                                      w.DTPicker2->date(), w.Text1->text(), w.Text2->text());
            // The rows have to be taken before the card is moved in the next statement. Doing both
            // inside one call would leave their order open, and the rows might be read from an
            // emptied card.
            lp::DataLaporan baris = kartu.data();
            return w.bingkai().siapkan(std::move(kartu), std::move(baris));
        });
    });
}

}  // namespace selvantar::reports_ui
