// The re-stock windows offscreen: the gain and loss account chooser in its three roles, the
// re-stock list's search and count entry, the posting window from the pick to the note.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "core/database.h"
#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "ledger/daftar_akun.h"
#include "shell/windows/MDIForm1.h"
#include "platform/report/pratinjau.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Penyesuaian2.h"
#include "stock/windows/PenyesuaianB.h"
#include "stock/windows/Ppenyesuaian.h"
#include "stock/windows/daftar.h"
#include "tests/ledger/akun_uji.h"
#include "tests/stock/restock_uji.h"
#include "tests/support/gaya_uji.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;

namespace {

// Takes the display text of one column in row order, so a position in the result is also the row
// in the model.
QStringList kolomModel(const QAbstractItemModel* m, int k)
{
    QStringList isi;
    for (int r = 0; r < m->rowCount(); ++r)
        isi << m->index(r, k).data().toString();
    return isi;
}

// Ground for the chain of three windows: the list (Penyesuaian2) finds an item and takes its
// count, "Re Stock" opens the account chooser (Ppenyesuaian), and its button opens the posting
// window (PenyesuaianB). The tests reach the chooser through Ppenyesuaian::aktif() and the posting
// window through posting(), so each step needs the one before it to have worked.
class JendelaReStock : public uji::BarangReStock {
protected:
    void SetUp() override
    {
        uji::BarangReStock::SetUp();
        // The user number goes into the document numbers, the name into the text of the posted
        // stock movement.
        sesi.userId = QStringLiteral("01");
        sesi.namaUser = QStringLiteral("ADMIN");
    }

    std::unique_ptr<Penyesuaian2> buka()
    {
        auto w = std::make_unique<Penyesuaian2>(d.db(), sesi);
        w->show();
        return w;
    }

    // Searches the key as typed, then Enter.
    static void cari(Penyesuaian2& w, const QString& kunci)
    {
        w.Text2->setText(kunci);
        QTest::keyClick(w.Text2, Qt::Key_Return);
    }

    // Selects all first, so the digits replace the count in the box. It needs an active row, hence
    // a search with a result beforehand; Enter puts the count into the list without writing to the
    // database.
    static void hitung(Penyesuaian2& w, const QString& jumlah)
    {
        w.Text1->selectAll();
        QTest::keyClicks(w.Text1, jumlah);
        QTest::keyClick(w.Text1, Qt::Key_Return);
    }

    // Gives the posting window after a refused save, or nullptr if the chain stopped earlier.
    PenyesuaianB* harapDitolak(Penyesuaian2& w, const QString& ubah, const QString& awal);

    Sesi sesi;
    ui::PerekamPesan rekam;
};

TEST_F(JendelaReStock, PemilihDaftarLabaRugiDanPeranOpname)
{
    QWidget pemanggil;
    // They stay empty until a callback runs, so they also show that a choice was not delivered.
    std::optional<ledger::Akun> laba, rugi;
    // Opened for the stock count, where the chosen account goes to a callback; from the re-stock
    // list the choice leads to the posting window instead.
    Ppenyesuaian* p = Ppenyesuaian::bukaOpname(&pemanggil, Ppenyesuaian::Mode::Keuntungan,
                                               [&](const ledger::Akun& a) { laba = a; }, d.db());
    const QStringList untung = kolomModel(p->ListView1->model(), 0);
    // Gain accounts: PENDAPATAN and HPP detail accounts only, by number.
    EXPECT_EQ(untung, uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = 'D' AND grup IN "
                                                        "('PENDAPATAN', 'HPP') ORDER BY perkiraan")));
    EXPECT_TRUE(untung.contains(uji::kPendapatanLain));
    EXPECT_TRUE(untung.contains(uji::kSelisihHpp));
    EXPECT_FALSE(untung.contains(uji::kBiayaLain));
    EXPECT_TRUE(p->Label2->isVisible());
    EXPECT_FALSE(p->Label1->isVisible());
    EXPECT_EQ(p->mode(), Ppenyesuaian::Mode::Keuntungan);
    // One button per role: cmdpilih2 for gains, cmdpilih3 for losses, and cmdpilih when the
    // re-stock list opened the chooser.
    EXPECT_TRUE(p->cmdpilih2->isVisible());
    EXPECT_FALSE(p->cmdpilih->isVisible());
    EXPECT_FALSE(p->cmdpilih3->isVisible());
    // Without a click the first account is the choice.
    p->cmdpilih2->click();
    ASSERT_TRUE(laba);
    EXPECT_EQ(laba->perkiraan, untung.first());
    // deleteLater() waits for an event loop, and none runs between these lines; the pending
    // deletions are carried out here so that aktif() can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ppenyesuaian::aktif(), nullptr);

    p = Ppenyesuaian::bukaOpname(&pemanggil, Ppenyesuaian::Mode::Kerugian, [&](const ledger::Akun& a) { rugi = a; },
                                 d.db());
    const QStringList kerugian = kolomModel(p->ListView1->model(), 0);
    // HPP accounts appear in both lists; what differs is PENDAPATAN for gains and BIAYA for
    // losses.
    EXPECT_EQ(kerugian, uji::kolom(d.db(), QStringLiteral("SELECT perkiraan FROM coa WHERE tingkat = 'D' AND grup IN "
                                                          "('BIAYA', 'HPP') ORDER BY perkiraan")));
    EXPECT_TRUE(kerugian.contains(uji::kSelisihHpp));
    EXPECT_TRUE(kerugian.contains(uji::kBiayaLain));
    EXPECT_TRUE(p->Label1->isVisible());
    EXPECT_FALSE(p->Label2->isVisible());
    EXPECT_TRUE(p->cmdpilih3->isVisible());
    // No group or sub-group level is offered.
    for (const QString& a : untung + kerugian)
        EXPECT_EQ(sql::satuNilai(d.db(), QStringLiteral("SELECT tingkat FROM coa WHERE perkiraan = ?"), {a})
                      ->toString(),
                  QStringLiteral("D"));
    // A click chooses.
    const int baris = int(kerugian.indexOf(uji::kBiayaLain));
    // The index lies in column 1, so the choice must follow the row and not depend on the first
    // column.
    p->ListView1->setCurrentIndex(p->ListView1->model()->index(baris, 1));
    EXPECT_EQ(p->Text1->text(), uji::kBiayaLain);
    EXPECT_EQ(p->Text2->text(), QStringLiteral("Biaya Lain-lain"));
    // A second opening closes the first, whose pick can no longer land anywhere.
    QPointer<Ppenyesuaian> lama = p;
    std::optional<ledger::Akun> kedua;
    p = Ppenyesuaian::bukaOpname(&pemanggil, Ppenyesuaian::Mode::Kerugian,
                                 [&](const ledger::Akun& a) { kedua = a; }, d.db());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lama.isNull());
    p->cmdpilih3->click();
    // The first chooser had an account selected, yet its callback never ran.
    EXPECT_FALSE(rugi);
    ASSERT_TRUE(kedua);
    // The new chooser starts at the first account again and does not keep the earlier selection.
    EXPECT_EQ(kedua->perkiraan, kerugian.first());
}

TEST_F(JendelaReStock, DaftarCariDanHitung)
{
    // The name is first given an empty factory, so the check below looks at what
    // daftarJendelaStock() registers and not at an entry left by an earlier test.
    ui::daftarJendela(QStringLiteral("Penyesuaian2"), {});
    daftarJendelaStock();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("Penyesuaian2")));

    auto w = buka();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Penyesuaian"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->model()->rowCount(), 0);
    EXPECT_EQ(w->model()->headerData(ModelReStock::KolRak, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Jml di Rak"));
    EXPECT_TRUE(w->flexgrid->isColumnHidden(ModelReStock::KolSemua));

    // Nothing found: said, the list kept.
    cari(*w, QStringLiteral("B"));
    ASSERT_EQ(w->model()->rowCount(), 3);
    cari(*w, QStringLiteral("ZZZ"));
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Data Tidak Ditemukan!")});
    EXPECT_EQ(w->model()->rowCount(), 3);
    // A barcode-long key under "Kode Barang"; an empty key lists every active item.
    cari(*w, QStringLiteral("8991234567890"));
    EXPECT_EQ(kolomModel(w->model(), ModelReStock::KolKode), QStringList{QStringLiteral("B01")});
    cari(*w, QString());
    EXPECT_EQ(w->model()->rowCount(), 3);
    EXPECT_FALSE(kolomModel(w->model(), ModelReStock::KolKode).contains(QStringLiteral("B03")));
    // A location switch empties the list; the shelf shows its own columns.
    w->Option4->click();
    EXPECT_EQ(w->model()->rowCount(), 0);
    // Switches the search to the item name, so "gula" can match.
    w->Option2->setChecked(true);
    cari(*w, QStringLiteral("gula"));
    ASSERT_EQ(w->model()->rowCount(), 1);
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolKomputer), QStringLiteral("6"));
    // -2 against 6 on the shelf comes from a stored count of 4.
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolSelisih), QStringLiteral("-2"));
    // This switch empties the list as well, so the item has to be searched for again before
    // counting.
    w->Option3->click();

    // Typing 7 for 10 in the warehouse: -3; a letter is refused.
    rekam.bersihkan();
    cari(*w, QStringLiteral("gula"));
    EXPECT_TRUE(w->Text1->isVisible());
    QTest::keyClicks(w->Text1, QStringLiteral("a"));
    EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral("Harus angka!")});
    EXPECT_EQ(rekam.semua().first().judul, QStringLiteral("pesan"));
    hitung(*w, QStringLiteral("7"));
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolRak), QStringLiteral("7"));
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolSelisih), QStringLiteral("-3"));
    // After Enter the focus is on "Re Stock", so the next step can be taken from the keyboard.
    EXPECT_EQ(w->focusWidget(), w->Command1);

    // Nothing is written by the list; the stock-count window steps aside for the chooser.
    Penyesuaian opname(d.db(), QStringLiteral("01"));
    opname.show();
    w->Command1->click();
    Ppenyesuaian* p = Ppenyesuaian::aktif();
    ASSERT_NE(p, nullptr);
    // The sign of the difference picks the role: 7 - 10 = -3 is a loss, so the loss accounts are
    // offered.
    EXPECT_EQ(p->mode(), Ppenyesuaian::Mode::Kerugian);
    EXPECT_TRUE(p->cmdpilih->isVisible());
    EXPECT_TRUE(kolomModel(p->ListView1->model(), 0).contains(uji::kBiayaLain));
    // The total over both locations: 10 in the warehouse plus 6 on the shelf.
    EXPECT_EQ(p->Text3->text(), QStringLiteral("16"));
    EXPECT_TRUE(p->Check1->isChecked());
    EXPECT_TRUE(opname.isHidden());
    // The stored count is still 12, although 7 was typed into the list.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT manual FROM barang WHERE kode = 'B01'")), 12);
    // Closed and deleted here, so that the last check of the test, that no chooser is open,
    // concerns the next two attempts alone.
    p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Equal counts, then a cell that is no number.
    rekam.bersihkan();
    // 10 counted against 10 leaves nothing to post, and "." is not a number. Each gives its own
    // message, in this order, and neither opens a chooser.
    hitung(*w, QStringLiteral("10"));
    w->Command1->click();
    hitung(*w, QStringLiteral("."));
    w->Command1->click();
    EXPECT_EQ(rekam.teks(), (QStringList{QStringLiteral("Hasil penghitungan komputer sudah sama dengan\n"
                                                        "         hasil penghitungan manual!!"),
                                         QStringLiteral("Proses tidak berhasil")}));
    EXPECT_EQ(Ppenyesuaian::aktif(), nullptr);
}

// The stock count steps aside for a re-stock (its frame hidden, as the re-stock list does it);
// its menu item brings the same window back.
TEST_F(JendelaReStock, OpnameKembaliLewatMenuSesudahReStock)
{
    daftarJendelaStock();
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    {
        MDIForm1 m(d.db(), QStringLiteral("ADMIN"));
        m.show();
        auto* opname = qobject_cast<Penyesuaian*>(m.bukaJendela(QStringLiteral("Penyesuaian")));
        ASSERT_TRUE(opname);
        auto* bingkai = qobject_cast<QMdiSubWindow*>(opname->parentWidget());
        ASSERT_TRUE(bingkai);
        // Both are hidden: a child hidden by its own call stays hidden when its frame is shown
        // again, so the menu has to show the two of them.
        bingkai->hide();
        opname->hide();
        EXPECT_FALSE(opname->isVisible());

        // The same pointer must come back; a second window would lose the count in progress.
        EXPECT_EQ(m.bukaJendela(QStringLiteral("Penyesuaian")), opname);
        EXPECT_TRUE(opname->isVisible());
    }
    // Carries out deletions still queued by the main window while the connection is open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    database::tutup({});
}

TEST_F(JendelaReStock, DariPilihanSampaiNota)
{
    // The heading of the note is taken from this row; the test looks for its name, address and
    // telephone below.
    d.jalankan(QStringLiteral("INSERT INTO perusahaan (kode, nama, alamat, telepon, fax) VALUES ('P', 'TOKO UJI', "
                              "'Jl. Uji 1', '021-555', '-')"));
    auto w = buka();
    w->Option2->setChecked(true);
    // The second case builds on what the first one posted. Loss: 2.5 - 5 = -2.5, worth 2.5 x 500 =
    // 1,250, with 5 + 7 = 12 in stock before. Gain: 6.5 - 2.5 = 4, worth 2,000, with 2.5 + 7 = 9.5
    // before.
    struct Kasus {
        const char* nama;
        QString ketik;
        QString jumlah;
        bool untung;
        QString stok;
    };
    // B02 has 5 in the warehouse and 7 on the shelf; the loss leaves 2.5 in the warehouse.
    const Kasus kasus[] = {{"loss of 2.5", QStringLiteral("2.5"), QStringLiteral("2.5"), false, QStringLiteral("12")},
                           {"gain of 4", QStringLiteral("6.5"), QStringLiteral("4"), true, QStringLiteral("9.5")}};
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(k.nama);
        cari(*w, QStringLiteral("beras"));
        hitung(*w, k.ketik);
        w->Command1->click();
        Ppenyesuaian* p = Ppenyesuaian::aktif();
        ASSERT_NE(p, nullptr);
        p->cmdpilih->click();
        // The chooser is hidden and not closed, since the posting window is still reached through
        // it.
        EXPECT_TRUE(p->isHidden());
        PenyesuaianB* b = p->posting();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Penyesuaian Barang"));
        // The direction is carried by the two radio buttons; the quantity in the grid has no sign.
        EXPECT_EQ(b->untung->isChecked(), k.untung);
        EXPECT_EQ(b->rugi->isChecked(), !k.untung);
        EXPECT_EQ(b->flexgrid->item(0, PenyesuaianB::KolJumlah)->text(), k.jumlah);
        EXPECT_EQ(b->flexgrid->item(0, PenyesuaianB::KolHarga)->text(), QStringLiteral("500.00"));
        EXPECT_EQ(b->beli->text(), QStringLiteral("500.00"));
        EXPECT_EQ(b->flexgrid->item(0, PenyesuaianB::KolTotal)->text(),
                  k.untung ? QStringLiteral("2,000.00") : QStringLiteral("1,250.00"));
        // The account chosen before must arrive unchanged, both number and name.
        EXPECT_EQ(b->txtkode->text(), p->Text1->text());
        EXPECT_EQ(b->txtnama->text(), p->Text2->text());
        EXPECT_EQ(b->txtket->text(), QStringLiteral("Re-Stock: B02"));
        EXPECT_EQ(b->Text1->text(), k.stok);
        EXPECT_TRUE(b->Check1->isChecked());
        EXPECT_TRUE(b->cmdsimpan->isEnabled());
        EXPECT_FALSE(b->CmdCetak->isEnabled());
        // berikut() is asked again here and must give the number the window shows, so showing a
        // number does not use it up.
        EXPECT_EQ(b->txtnomor->text(), nomor::berikut(d.db(), QStringLiteral("GL"), QStringLiteral("01"), jam::hariIni()));
        EXPECT_EQ(b->txtnomorrs->text(),
                  nomor::berikut(d.db(), QStringLiteral("RS"), QStringLiteral("01"), jam::hariIni()));
        EXPECT_EQ(b->Text2->text(), QStringLiteral("05/03/2026"));

        rekam.bersihkan();
        b->cmdsimpan->click();
        EXPECT_EQ(rekam.teks(), QStringList{QStringLiteral(" data sudah di Re-Stock ... ")});
        EXPECT_FALSE(b->cmdsimpan->isEnabled());
        EXPECT_TRUE(b->CmdCetak->isEnabled());
        // Read after saving, because these boxes name the documents just stored. The newest rows
        // are taken by rowid, since the second case adds to those of the first.
        const QString nomorRs = b->txtnomorrs->text();
        EXPECT_EQ(teks(QStringLiteral("SELECT nomor FROM hstock ORDER BY rowid DESC LIMIT 1")), nomorRs);
        EXPECT_EQ(teks(QStringLiteral("SELECT nomor FROM hjurnal ORDER BY rowid DESC LIMIT 1")), b->txtnomor->text());
        // After posting, the warehouse stock equals the count: 2.5, then 6.5.
        EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B02'")),
                         angka(QStringLiteral("SELECT manual FROM barang WHERE kode = 'B02'")));
        EXPECT_EQ(teks(QStringLiteral("SELECT namaP FROM keluar_masuk2 ORDER BY rowid DESC LIMIT 1")),
                  (k.untung ? QStringLiteral("Re-Stock (+) by: ") : QStringLiteral("Re-Stock (-) by: ")) +
                      QStringLiteral("ADMIN"));

        // The note shows the stored numbers.
        const auto dok = notaReStock(d.db(), nomorRs, b->txtnomor->text()).susun();
        // Ends the test if there is no page, because the next line takes the first one.
        ASSERT_EQ(dok.jumlahHalaman(), 1);
        const auto& h = dok.halaman.first();
        for (const QString& t : {QStringLiteral("Nota Re-Stock"), nomorRs, b->txtnomor->text(),
                                 QStringLiteral("TOKO UJI"), QStringLiteral("Jl. Uji 1"), QStringLiteral("021-555"),
                                 QStringLiteral("05/03/2026"), QStringLiteral("500.00"),
                                 k.untung ? QStringLiteral("Laba") : QStringLiteral("Rugi"), QStringLiteral("Gudang")})
            EXPECT_TRUE(h.ada(t)) << t.toStdString();
        b->CmdCetak->click();
        EXPECT_NE(platform::laporan::pratinjauTerbuka(QStringLiteral("CtkReStock")), nullptr);

        // "Keluar" empties the list behind it.
        b->Command2->click();
        // An empty list cannot offer the old difference for a second posting; the next case
        // searches afresh.
        EXPECT_EQ(w->model()->rowCount(), 0);
    }
}

// "Proses" of B01's stored difference +2 (no typing) refused after `ubah`: the message starts with
// `awal`, nothing is posted and "Proses" stays available.
PenyesuaianB* JendelaReStock::harapDitolak(Penyesuaian2& w, const QString& ubah, const QString& awal)
{
    cari(w, QStringLiteral("B01"));
    w.Command1->click();
    Ppenyesuaian* p = Ppenyesuaian::aktif();
    EXPECT_NE(p, nullptr);
    if (!p)
        return nullptr;
    EXPECT_EQ(p->mode(), Ppenyesuaian::Mode::Keuntungan);
    p->cmdpilih->click();
    PenyesuaianB* b = p->posting();
    EXPECT_NE(b, nullptr);
    if (!b)
        return nullptr;
    // Run after the posting window has taken over its figures, so the change falls between reading
    // and saving. Before that point it would just be read along with the list.
    d.jalankan(ubah);
    rekam.bersihkan();
    b->cmdsimpan->click();
    EXPECT_EQ(rekam.semua().size(), 1);
    EXPECT_TRUE(rekam.terakhir().startsWith(awal)) << rekam.terakhir().toStdString();
    EXPECT_TRUE(b->cmdsimpan->isEnabled());
    EXPECT_FALSE(b->CmdCetak->isEnabled());
    // The test has posted nothing earlier, so both tables must be empty, and the RS counter at 0
    // shows that a refusal uses up no number.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hjurnal")), 0);
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT COUNT(*) FROM hstock")), 0);
    EXPECT_EQ(nomor::baca(d.db(), QStringLiteral("01"), nomor::Penghitung::RS), 0);
    return b;
}

// The item re-stocked by another user after the list was read: "Proses" shows why nothing was posted.
TEST_F(JendelaReStock, StokBerubahSejakDaftarDitolak)
{
    auto w = buka();
    harapDitolak(*w, QStringLiteral("UPDATE barang SET jumlah_akhir = 12, manual = 12, beda = 0 WHERE kode = 'B01'"),
                 QStringLiteral("Stok barang B01 sudah berubah sejak daftar dibaca (16, sekarang 18).\nData tidak disimpan"));
    // 12 is the other user's result; adding the stale difference of +2 would have made it 14.
    EXPECT_DOUBLE_EQ(angka(QStringLiteral("SELECT jumlah_akhir FROM barang WHERE kode = 'B01'")), 12);
}

TEST_F(JendelaReStock, KunciTerpakaiTidakMenulis)
{
    auto w = buka();
    // 'n' in the 'simpan' row marks saving as taken by someone else, 'y' as free.
    PenyesuaianB* b = harapDitolak(*w, QStringLiteral("UPDATE status SET Status = 'n' WHERE transaksi = 'simpan'"),
                                   QStringLiteral("User lain sedang melakukan penyimpanan."));
    ASSERT_NE(b, nullptr);

    // Once free it posts; a note whose rows cannot be read is said, with no preview.
    d.jalankan(QStringLiteral("UPDATE status SET Status = 'y' WHERE transaksi = 'simpan'"));
    // Saved from the same window without a new search: the stock has not changed since the list
    // was read, so freeing the lock is enough.
    b->cmdsimpan->click();
    ASSERT_TRUE(b->CmdCetak->isEnabled());
    // Dropped after the posting, so just the reading of the note can fail.
    d.jalankan(QStringLiteral("DROP TABLE dstock"));
    rekam.bersihkan();
    b->CmdCetak->click();
    EXPECT_EQ(rekam.semua().size(), 1);
    EXPECT_EQ(b->findChild<platform::laporan::Pratinjau*>(), nullptr);
}

}  // namespace

// A count typed the Indonesian way ("2,5") or with a dot that groups nothing ("3.5") reads as the
// same quantity, "1.000" as a thousand, and the list shows counts and differences in the
// Indonesian style.
TEST_F(JendelaReStock, HitunganGayaIndonesia)
{
    // In force before the window is built, so the list is set up and filled under the Indonesian
    // style.
    uji::GayaUji gaya(angka::GayaAngka::Indonesia);
    auto w = buka();
    QApplication::setActiveWindow(w.get());
    w->Option2->setChecked(true);
    cari(*w, QStringLiteral("beras"));
    // Typed text, count shown, difference shown. A dot before three digits groups thousands:
    // "1.000" is 1000, and 1000 - 5 = 995. In "3.5" just one digit follows, so it is a decimal:
    // 3.5 - 5 = -1.5. Counts are shown without grouping.
    for (const auto& [ketik, rak, selisih] : {std::tuple{"2,5", "2,5", "-2,5"}, std::tuple{"3.5", "3,5", "-1,5"},
                                              std::tuple{"1.000", "1000", "995"}, std::tuple{"1.000,5", "1000,5", "995,5"}}) {
        hitung(*w, QString::fromLatin1(ketik));
        EXPECT_EQ(w->model()->teks(0, ModelReStock::KolRak), QLatin1String(rak)) << ketik;
        EXPECT_EQ(w->model()->teks(0, ModelReStock::KolSelisih), QLatin1String(selisih)) << ketik;
    }
    // The comma and the dots pass the key filter without a refusal.
    EXPECT_TRUE(rekam.semua().isEmpty());
}

TEST_F(JendelaReStock, HitunganDitinggalTanpaEnterDipakaiSepertiTampil)
{
    // Beras: 5 in the warehouse. A count typed ("2.50") and left by a click on "Re Stock"
    // instead of Enter: the row shows the count as read and its difference, and the re-stock
    // takes that difference, not the one of an earlier count.
    auto w = buka();
    // Focus changes reach the boxes of the active window only, as on a desktop.
    QApplication::setActiveWindow(w.get());
    w->Option2->setChecked(true);
    cari(*w, QStringLiteral("beras"));
    // Leaves an earlier difference in the row, 9 - 5 = 4, which a re-stock on old data would post
    // as a gain.
    hitung(*w, QStringLiteral("9"));
    ASSERT_EQ(w->model()->teks(0, ModelReStock::KolSelisih), QStringLiteral("4"));
    // Enter had moved the focus to the button; this click brings the box back to the row.
    QTest::mouseClick(w->flexgrid->viewport(), Qt::LeftButton, {},
                      w->flexgrid->visualRect(w->model()->index(0, ModelReStock::KolRak)).center());
    w->Text1->selectAll();
    QTest::keyClicks(w->Text1, QStringLiteral("2.50"));
    // The press moves the focus out of the box and the release triggers the button, so the count
    // has to be taken over when the box loses focus, before the re-stock starts.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // The box is rewritten as the number was read, so "2.50" becomes "2.5" there and in the list.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolRak), QStringLiteral("2.5"));
    EXPECT_EQ(w->model()->teks(0, ModelReStock::KolSelisih), QStringLiteral("-2.5"));
    Ppenyesuaian* p = Ppenyesuaian::aktif();
    ASSERT_NE(p, nullptr);
    p->cmdpilih->click();
    PenyesuaianB* b = p->posting();
    ASSERT_NE(b, nullptr);
    // A loss of 2.5 comes from the count just typed; the earlier one would have given a gain of 4.
    EXPECT_TRUE(b->rugi->isChecked());
    EXPECT_EQ(b->flexgrid->item(0, PenyesuaianB::KolJumlah)->text(), QStringLiteral("2.5"));
}
