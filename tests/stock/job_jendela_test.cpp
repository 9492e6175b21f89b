// The job windows offscreen: the job picker "Daftar Job" for its four callers (the cash and bank
// window through the window registry), the job window "Pekerjaan (Job)" and the job list
// "Daftar Pekerjaan".
#include <gtest/gtest.h>

#include <cstdio>

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "cashbank/windows/Tkas.h"
#include "core/database.h"
#include "core/sql.h"
#include "masterdata/job.h"
#include "stock/windows/DJob.h"
#include "stock/windows/DaftarPekerjaan.h"
#include "stock/windows/daftar.h"
#include "stock/windows/isiJob1.h"
#include "tests/masterdata/mitra_uji.h"
#include "tests/support/database_uji.h"
#include "tests/support/fokus_uji.h"
#include "tests/support/waktu_uji.h"
#include "tests/ui/daftar_baku.h"
#include "ui/formulir.h"
#include "ui/pesan.h"
#include "ui/registri.h"

using namespace selvantar;
using namespace selvantar::uji;

namespace {

// Each test gets its own database with three active jobs in job and one finished job in jobhis, a
// session, and a recorder that collects the message boxes so a test can check their text and
// title. The expected lists and totals below are worked out from the rows SetUp inserts, so
// changing a row there changes results in several tests.
class JendelaJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        mulaiHariUji(sesi);
        // J-02 goes in before J-01, so the lists that expect J-01 first also prove sorting by
        // code. The doubled apostrophe is SQL's escape: the stored name is Gudang O'Neil. The
        // three active jobs add up to 5,900 + 100 + 1,000.50 = 7,000.50 in realbahan and 250,000 +
        // 50 + 0.25 = 250,050.25 in realbiaya.
        d.jalankan(QStringLiteral(
            "INSERT INTO job (kode, nama, grup, kdpelanggan, nmpelanggan, tanggalmulai, realbahan, realbiaya) VALUES"
            " ('J-02', 'Pagar Besi', 'SIPIL', 'P01', 'Toko Maju', '2026-03-01', 5900, 250000),"
            " ('J-01', 'Atap Rumah', 'BANGUNAN', 'P02', 'Toko Jaya', '2026-02-01', 100, 50),"
            " ('K-03', 'Gudang O''Neil', 'SIPIL', 'P02', 'Toko Jaya', '2026-02-10', 1000.5, 0.25);"
            "INSERT INTO jobhis (kode, nama, grup, kdpelanggan) VALUES ('H-01', 'Kanopi', 'LAIN', 'P09')"));
    }
    void TearDown() override
    {
        // Runs while the fixture's database still exists, since the members are destroyed only
        // after TearDown.
        hapusTertunda();
        jam::setel({});
    }

    // The key goes straight to the given widget, whether or not it has the keyboard focus.
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    Sesi sesi;
    DatabaseUji d;
    ui::PerekamPesan perekam;
};

// An opener of the picker, with what it received.
struct Pemanggil {
    QWidget w;
    // One "code name" entry for each job handed over, so an empty list means that no pick arrived.
    QStringList diterima;
    DJob* buka(DJob::Pilih jenis, const QSqlDatabase& db)
    {
        // The callback keeps a pointer to this object, so a Pemanggil must stay in place and alive
        // for as long as its picker can still hand over a job.
        return DJob::buka(&w, jenis, [this](const job::Job& j) { diterima << j.kode + " " + j.nama; }, db);
    }
};

}  // namespace

// Covers the default search by name and both ways of handing over a job: Enter in the grid for the
// cash caller, the button for the bank caller.
TEST_F(JendelaJob, PemilihMencariDanMenyerahkanJobPertama)
{
    Pemanggil kas;
    DJob* p = kas.buka(DJob::Pilih::Kas, d.db());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Daftar Job"));
    EXPECT_EQ(kolomGrid(p->flexgrid, 1), (QStringList{"J-01", "J-02", "K-03"}));
    EXPECT_EQ(kolomGrid(p->flexgrid, 5), (QStringList{"01/02/2026", "01/03/2026", "10/02/2026"}));
    EXPECT_TRUE(p->Option2->isChecked());
    // The search button is off while the search box is still empty; the next test clicks it after
    // setting a text.
    EXPECT_FALSE(p->Command2->isEnabled());
    // isVisibleTo asks whether the button would show if the picker did, so the check is about the
    // button's own state: the picker shows the choose button of the caller that opened it.
    EXPECT_FALSE(p->CmdPilihCos->isVisibleTo(p));
    EXPECT_TRUE(p->CmdPilihKas->isVisibleTo(p));

    // No hit: said with the program's name; the list and the choice stay.
    p->Text2->setText(QStringLiteral("Kolam"));
    enter(p->Text2);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Data Tidak Ditemukan!"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_EQ(p->flexgrid->model()->rowCount(), 3);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("J-01"));

    // Part of a name in another case, an apostrophe taken as it is; Enter in the grid hands over
    // the first hit.
    p->Text2->setText(QStringLiteral("o'neil"));
    enter(p->Text2);
    EXPECT_EQ(kolomGrid(p->flexgrid, 1), QStringList{"K-03"});
    enter(p->flexgrid);
    // No row was clicked after the search, so the job handed over is the first one of the filtered
    // list.
    EXPECT_EQ(kas.diterima, QStringList{"K-03 Gudang O'Neil"});
    EXPECT_FALSE(DJob::aktif());

    // Without a click the first job (lowest code) is handed over.
    Pemanggil bank;
    // The new picker starts from the full list again; the search for K-03 made for the previous
    // opener is not carried over.
    bank.buka(DJob::Pilih::Bank, d.db())->CmdPilihBank->click();
    EXPECT_EQ(bank.diterima, QStringList{"J-01 Atap Rumah"});
}

TEST_F(JendelaJob, PemilihHutangHanyaLewatTombolnyaDanUntukPembukaTerakhir)
{
    Pemanggil hutang;
    DJob* p = hutang.buka(DJob::Pilih::Hutang, d.db());
    // Option1 turns the search to the code: "j-0" finds J-01 and J-02 whatever the case, and
    // leaves out K-03.
    p->Option1->click();
    p->Text2->setText(QStringLiteral("j-0"));
    p->Command2->click();
    EXPECT_EQ(kolomGrid(p->flexgrid, 1), (QStringList{"J-01", "J-02"}));
    // A row is chosen first, so that the empty result after Enter shows the key being ignored for
    // this caller and not a missing choice.
    pilihBaris(p->flexgrid, 1);
    enter(p->flexgrid);
    EXPECT_TRUE(hutang.diterima.isEmpty());
    EXPECT_EQ(DJob::aktif(), p);

    // A second opener takes the picker: the first one's pick never arrives.
    Pemanggil costing;
    DJob* q = costing.buka(DJob::Pilih::Costing, d.db());
    EXPECT_EQ(DJob::aktif(), q);
    hapusTertunda();
    q->CmdPilihCos->click();
    EXPECT_TRUE(hutang.diterima.isEmpty());
    // J-01 and not J-02: neither the search nor the row chosen for the first opener reaches the
    // second one's pick.
    EXPECT_EQ(costing.diterima, QStringList{"J-01 Atap Rumah"});

    Pemanggil lagi;
    // The same kind of caller does receive the job through its own button, in contrast to the
    // Enter key above.
    lagi.buka(DJob::Pilih::Hutang, d.db())->cmdPilihHtg->click();
    EXPECT_EQ(lagi.diterima, QStringList{"J-01 Atap Rumah"});

    // With no job a pick hands over nothing and the picker stays open.
    d.jalankan(QStringLiteral("DELETE FROM job"));
    Pemanggil kosong;
    // The jobs are deleted before the picker opens, so it has no first row to fall back on; the
    // button and the Enter key are both tried.
    DJob* r = kosong.buka(DJob::Pilih::Kas, d.db());
    r->CmdPilihKas->click();
    enter(r->flexgrid);
    EXPECT_TRUE(kosong.diterima.isEmpty());
    EXPECT_TRUE(r->isVisible());
}

TEST_F(JendelaJob, KasBankMemilihJobLewatRegistri)
{
    // The registration has to come before the cash window asks for the picker, because that window
    // reaches it by name through the registry.
    daftarJendelaStock();
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("job")));
    EXPECT_TRUE(ui::adaJendela(QStringLiteral("isiJob1")));
    d.jalankan(QStringLiteral("UPDATE tambahan SET Status = 'y' WHERE aplikasi = 'jobcosting'"));
    // Windows opened by name read the program's connection.
    ASSERT_FALSE(database::bukaFile(d.path()).has_value());
    Tkas t(d.db(), sesi);
    t.show();
    t.Option2->setChecked(true);
    t.Check1->setChecked(true);
    // A click on a disabled button does nothing, so the test stops here rather than going on to a
    // picker that was not opened.
    ASSERT_TRUE(t.Command9->isEnabled());
    t.Command9->click();
    DJob* p = DJob::aktif();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->CmdPilihKas->isVisibleTo(p));
    // Rows count from 0, so row 1 is J-02. Choosing a row only fills Text1: the picker is still
    // the active one afterwards, and the job is handed over by the button.
    pilihBaris(p->flexgrid, 1);
    EXPECT_EQ(p->Text1->text(), QStringLiteral("J-02"));
    EXPECT_EQ(DJob::aktif(), p);
    p->CmdPilihKas->click();
    EXPECT_EQ(t.Combo2->currentText(), QStringLiteral("J-02"));
    EXPECT_EQ(t.Text1->text(), QStringLiteral("J-02"));
    EXPECT_EQ(t.txtKerja->text(), QStringLiteral("Pagar Besi"));
    EXPECT_EQ(t.txtGroup->text(), QStringLiteral("SIPIL"));
    // The connection opened above is the program's and not the fixture's, so the test closes it
    // itself.
    database::tutup({});
}

TEST_F(JendelaJob, SimpanJobBaru)
{
    isiJob1 w(d.db(), sesi);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pekerjaan (Job)"));
    EXPECT_EQ(w.txtMulai->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(w.txtestbiaya->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtCatatan->toPlainText(), QStringLiteral("-"));
    EXPECT_FALSE(w.cmdupdate->isVisibleTo(&w));
    EXPECT_FALSE(w.CmdCetak->isEnabled());

    // Code, name, group and customer are needed; none else.
    QLineEdit* perlu[] = {w.txtkode, w.txtNama, w.txtGroup, w.tkode};
    const QString isi[] = {QStringLiteral("J-10"), QStringLiteral("Teras"), QStringLiteral("SIPIL"),
                           QStringLiteral("P01")};
    // Each round empties one box and fills the other three, so every needed field is proved on its
    // own. The last round leaves only tkode empty, which is why the successful save further down
    // has just that one of the four to fill in.
    for (int kosong = 0; kosong < 4; ++kosong) {
        for (int i = 0; i < 4; ++i)
            perlu[i]->setText(i == kosong ? QString() : isi[i]);
        // Cleared before each click, so that the count of 1 belongs to this round alone.
        perekam.bersihkan();
        w.cmdsimpan->click();
        ASSERT_EQ(perekam.semua().size(), 1);
        EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral(" Data belum lengkap ... "));
        EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    }
    // Still the three jobs of SetUp: the refused saves wrote nothing.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM job")), QStringLiteral("3"));

    w.tkode->setText(QStringLiteral("P01"));
    w.tnama->setText(QStringLiteral("Toko Maju"));
    w.DTPicker2->setDate(QDate(2026, 4, 30));
    // The box starts with 0.00, which would otherwise mix with the typed characters.
    w.txtestbiaya->clear();
    perekam.bersihkan();
    // Typed key by key, because the refusal happens per character: "a" and "-" each bring their
    // own message, in that order, while the digits and the point stay, giving 12.300.
    QTest::keyClicks(w.txtestbiaya, QStringLiteral("12a.-300"));
    EXPECT_EQ(w.txtestbiaya->text(), QStringLiteral("12.300"));  // letters and a sign are refused aloud
    EXPECT_EQ(perekam.teks(), (QStringList{ui::pesanJumlahTidakTerbaca(), ui::pesanTidakBolehNegatif()}));
    tinggalkan(w.txtestbiaya);
    // On leaving the box the point before three digits is read as a thousands separator: 12.300
    // becomes 12,300.00 and not 12.30. The row read below stores 12300.0.
    EXPECT_EQ(w.txtestbiaya->text(), QStringLiteral("12,300.00"));
    perekam.bersihkan();
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // The window stays open with the save button off, so a second click cannot save the same job
    // again.
    EXPECT_FALSE(w.cmdsimpan->isEnabled());
    EXPECT_TRUE(w.isVisible());
    // In SQL, joining with a NULL gives NULL, so this match also proves that none of these columns
    // is NULL. The text ends in "||" because kdperkiraan and tjawab are both empty strings.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT kode || '|' || nama || '|' || tanggalsampai || '|' || estbiaya || "
                                           "'|' || realbahan || '|' || realbiaya || '|' || kdperkiraan || '|' || "
                                           "tjawab FROM job WHERE kode = 'J-10'")),
              QStringLiteral("J-10|Teras|2026-04-30|12300.0|0.0|0.0||"));
}

// What the window only shows looks so and is off the keyboard's way; a click on a date's text
// gives its picker the keyboard, so a date typed after it is that date, never typing that lands in
// another box ("Estimasi Rp." of "Biaya Lain").
TEST_F(JendelaJob, KotakTampilanDanTanggalDiketik)
{
    isiJob1 w(d.db(), sesi);
    w.show();
    w.activateWindow();
    // Without an active window the application has no focus widget, and the focus checks below
    // would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (QLineEdit* k : {w.tkode, w.tnama, w.txtKdJawab, w.txtKodeProses, w.txtNamaProses, w.txtestbahan,
                         w.txtRealbahan, w.txtRealbiaya, w.txtMulai, w.txtSampai, w.txtTglTrans}) {
        SCOPED_TRACE(k->objectName().toStdString());
        EXPECT_TRUE(k->isReadOnly());
        EXPECT_EQ(k->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(k->palette().color(QPalette::Base), k->palette().color(QPalette::Window));
    }

    // The keyboard starts in the cost box, so digits that miss a date picker would land there; the
    // check for 0.00 after the loop would show it.
    w.txtestbiaya->setFocus();
    const struct {
        QLineEdit* teks;
        QDateEdit* pemilih;
        const char* ketik;
        QDate jadi;
    } tanggal[] = {{w.txtMulai, w.DTPicker1, "20112026", QDate(2026, 11, 20)},
                   {w.txtSampai, w.DTPicker2, "31122026", QDate(2026, 12, 31)}};
    for (const auto& t : tanggal) {
        SCOPED_TRACE(t.ketik);
        QTest::mouseClick(t.teks, Qt::LeftButton);
        QWidget* fokus = QApplication::focusWidget();
        // The focus may sit on the picker or on a child widget inside it, such as its editor, so
        // both are accepted.
        ASSERT_TRUE(fokus == t.pemilih || t.pemilih->isAncestorOf(fokus));
        // Eight digits without separators, in the order day, month, year: 20112026 gives 20
        // November 2026.
        uji::ketikPerTombol(QString::fromLatin1(t.ketik));
        EXPECT_EQ(t.pemilih->date(), t.jadi);
        EXPECT_EQ(t.teks->text(), t.jadi.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(w.txtestbiaya->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(perekam.teks().isEmpty()) << perekam.terakhir().toStdString();
}

TEST_F(JendelaJob, KodeJobAktifDitolakKodeJobSelesaiBoleh)
{
    isiJob1 w(d.db(), sesi);
    w.show();
    const QString dipakai = QStringLiteral("Kode tersebut sudah dipakai,\n     Cari kode yang lain! ");
    w.txtkode->setText(QStringLiteral("j-02"));
    // Leaving the box already triggers the check. "j-02" clashes with J-02, so case is ignored,
    // and the typed text is kept for the user to correct.
    tinggalkan(w.txtkode);
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, dipakai);
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("PESAN"));
    EXPECT_EQ(w.txtkode->text(), QStringLiteral("j-02"));

    // The other needed fields are filled in, so that the save is refused for the code and not for
    // missing data. The save repeats the check made on leaving the box.
    w.txtNama->setText(QStringLiteral("Pagar Lagi"));
    w.txtGroup->setText(QStringLiteral("SIPIL"));
    w.tkode->setText(QStringLiteral("P01"));
    perekam.bersihkan();
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{dipakai});
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT COUNT(*) FROM job")), QStringLiteral("3"));

    // A finished job's code is free.
    w.txtkode->setText(QStringLiteral("h-01"));
    perekam.bersihkan();
    tinggalkan(w.txtkode);
    EXPECT_TRUE(perekam.teks().isEmpty());
    w.cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // Typed as "h-01" and found as H-01. The finished job of that code is in jobhis, which does
    // not block a new row in job.
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nama FROM job WHERE kode = 'H-01'")), QStringLiteral("Pagar Lagi"));
}

TEST_F(JendelaJob, EstimasiPerluKode)
{
    isiJob1 w(d.db(), sesi);
    w.show();
    w.Command4->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Silahkan isi kode pekerjaan terlebih dahulu"));
    EXPECT_EQ(perekam.semua()[0].judul, ui::judulBawaan());
    EXPECT_FALSE(w.txtkode->isReadOnly());
    w.txtkode->setText(QStringLiteral("J-20"));
    w.Command4->click();
    // Once a code is given, the same button locks the code box, so the code can no longer be
    // edited in this window.
    EXPECT_TRUE(w.txtkode->isReadOnly());
}

// Follows the list through its group filter, a successful edit and an edit whose job has vanished.
// The order matters: the edit starts from the filtered list, and the full list it brings back is
// what the last part picks its row from.
TEST_F(JendelaJob, DaftarMengeditDanMemperbarui)
{
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Daftar Pekerjaan"));
    EXPECT_EQ(kolomGrid(l.flexgrid, 1), (QStringList{"J-01", "J-02", "K-03"}));
    EXPECT_EQ(kolomGrid(l.flexgrid, 7), (QStringList{"100.00", "5,900.00", "1,000.50"}));
    EXPECT_EQ(l.Text1->text(), QStringLiteral("7,000.50"));
    EXPECT_EQ(l.Text2->text(), QStringLiteral("250,050.25"));

    // Only the group's rows, and their totals.
    l.Option1->click();
    EXPECT_TRUE(l.Combo2->isEnabled());
    EXPECT_FALSE(l.Combo1->isEnabled());
    // The groups are in alphabetical order, so BANGUNAN is at index 0 and SIPIL at index 1.
    EXPECT_EQ(l.Combo2->currentText(), QStringLiteral("BANGUNAN"));
    l.Combo2->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit l.Combo2->activated(1);
    EXPECT_EQ(kolomGrid(l.flexgrid, 1), (QStringList{"J-02", "K-03"}));
    // J-02 and K-03 only: 5,900 + 1,000.50 = 6,900.50 here, and 250,000 + 0.25 = 250,000.25 in the
    // other total.
    EXPECT_EQ(l.Text1->text(), QStringLiteral("6,900.50"));
    EXPECT_EQ(l.Text2->text(), QStringLiteral("250,000.25"));

    // Edit J-02: every field but the code and the actual costs is written; the list shows every
    // active job again.
    pilihBaris(l.flexgrid, 0);
    l.cmdkoreksi->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->mode(), isiJob1::Mode::Edit);
    EXPECT_TRUE(w->txtkode->isReadOnly());
    EXPECT_FALSE(w->cmdsimpan->isVisibleTo(w));
    EXPECT_EQ(w->txtRealbiaya->text(), QStringLiteral("250,000.00"));
    w->txtNama->setText(QStringLiteral("Pagar Baja"));
    // setText works even on a box the user cannot type in. The changed figure must not reach the
    // database: realbiaya is still 250000.0 after the update.
    w->txtRealbiaya->setText(QStringLiteral("1.00"));
    w->txtCatatan->setPlainText(QStringLiteral("cat ulang"));
    w->cmdupdate->click();
    // A successful update gives no message and closes the window, unlike a new job, which reports
    // the save and stays open.
    EXPECT_TRUE(perekam.teks().isEmpty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(nilai(d.db(), QStringLiteral("SELECT nama || '|' || realbiaya || '|' || catatan || '|' || "
                                           "tanggalmulai FROM job WHERE kode = 'J-02'")),
              QStringLiteral("Pagar Baja|250000.0|cat ulang|2026-03-01"));
    EXPECT_EQ(kolomGrid(l.flexgrid, 1), (QStringList{"J-01", "J-02", "K-03"}));
    EXPECT_TRUE(l.Option3->isChecked());

    // An update of a job that has gone says so and the window stays.
    hapusTertunda();
    pilihBaris(l.flexgrid, 0);
    l.cmdkoreksi->click();
    // The window is asked for again, since the pointer from the first edit belongs to a window
    // that has been closed.
    w = l.jendelaJob();
    // Deleted behind the open window, so that the update finds no row to change.
    d.jalankan(QStringLiteral("DELETE FROM job WHERE kode = 'J-01'"));
    w->cmdupdate->click();
    ASSERT_EQ(perekam.semua().size(), 1);
    EXPECT_EQ(perekam.semua()[0].teks, QStringLiteral("Proses update data tidak berhasil!"));
    EXPECT_EQ(perekam.semua()[0].judul, QStringLiteral("Pesan"));
    EXPECT_TRUE(w->isVisible());
}

// A job saved from the list's "Isi Baru" shows in the list at once.
TEST_F(JendelaJob, DaftarMenampilkanJobBaruSetelahDisimpan)
{
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.cmdisi->click();
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w && w->isVisible());
    w->txtkode->setText(QStringLiteral("J-30"));
    w->txtNama->setText(QStringLiteral("Gudang Baru"));
    w->txtGroup->setText(QStringLiteral("SIPIL"));
    w->tkode->setText(QStringLiteral("P01"));
    w->tnama->setText(QStringLiteral("Toko Maju"));
    w->cmdsimpan->click();
    EXPECT_EQ(perekam.teks(), QStringList{"Data sudah disimpan !"});
    // J-30 takes its place in code order, between J-02 and K-03, without any action on the list.
    EXPECT_EQ(kolomGrid(l.flexgrid, 1), (QStringList{"J-01", "J-02", "J-30", "K-03"}));
}

// Finished jobs can be looked at but not changed, and an empty list stays silent, whether it comes
// from a filter or from a window opened on an empty table.
TEST_F(JendelaJob, DaftarJobSelesaiDanKosong)
{
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    l.Option5->click();
    EXPECT_FALSE(l.cmdkoreksi->isEnabled());
    EXPECT_FALSE(l.cmdhapus->isEnabled());
    EXPECT_EQ(kolomGrid(l.flexgrid, 1), QStringList{"H-01"});
    EXPECT_EQ(l.Text1->text(), QStringLiteral("0.00"));
    // Emitting the signal stands in for a double click on the first row. It opens the job window
    // in its view mode, where the save and update buttons are both hidden.
    emit l.flexgrid->doubleClicked(l.flexgrid->model()->index(0, 1));
    isiJob1* w = l.jendelaJob();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->mode(), isiJob1::Mode::Lihat);
    EXPECT_EQ(w->txtNama->text(), QStringLiteral("Kanopi"));
    EXPECT_FALSE(w->cmdsimpan->isVisibleTo(w));
    EXPECT_FALSE(w->cmdupdate->isVisibleTo(w));

    // No job of the status: an empty list, which is no fault and asks for no message.
    d.jalankan(QStringLiteral("DELETE FROM jobhis"));
    // Earlier messages are dropped, so the check covers just the click on Option4.
    perekam.bersihkan();
    l.Option4->click();
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(l.Combo1->count(), 0);
    // Nor does the list opened with no job at all greet with one.
    d.jalankan(QStringLiteral("DELETE FROM job"));
    DaftarPekerjaan kosong(d.db(), sesi);
    // The window is built but not shown: constructing it on an empty table must already pass
    // without a message.
    EXPECT_TRUE(perekam.semua().isEmpty()) << perekam.terakhir().toStdString();
    EXPECT_EQ(kosong.flexgrid->model()->rowCount(), 0);
    EXPECT_EQ(l.flexgrid->model()->rowCount(), 0);
    EXPECT_EQ(l.Text2->text(), QStringLiteral("0.00"));
}

TEST_F(JendelaJob, DaftarSepuluhRibuJobCepat)
{
    // The recursive query makes the codes X00001 to X10000 in a single statement. It runs before
    // the timer starts, so the insert does not count.
    sql::jalankan(d.db(),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                 "INSERT INTO job (kode, nama, grup, kdpelanggan, realbahan, realbiaya) "
                                 "SELECT printf('X%05d', i), 'Job ' || i, 'MASSAL', 'P01', 1.25, 2 FROM n"));
    QElapsedTimer t;
    t.start();
    DaftarPekerjaan l(d.db(), sesi);
    l.show();
    // Pending events are handled inside the measured time, so the work that showing the window
    // queues up counts as well.
    QCoreApplication::processEvents();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(l.flexgrid->model()->rowCount(), 10003);
    // 10,000 × 1.25 = 12,500, plus the 7,000.50 of the three jobs from SetUp, makes 19,500.50; the
    // same three jobs explain the 10,003 rows.
    EXPECT_EQ(l.Text1->text(), QStringLiteral("19,500.50"));
    // Against the bare read of the jobs into a plain grid, in this run.
    const qint64 baku = uji::msDaftarBaku(
        d.db(), QStringLiteral("SELECT kode, nama, grup, kdpelanggan, realbahan, realbiaya FROM job ORDER BY kode"),
        l.flexgrid->model()->columnCount());
    std::printf("10,000 jobs listed in %lld ms (bare %lld ms)\n", static_cast<long long>(ms),
                static_cast<long long>(baku));
    // The fixed second keeps a very quick bare read from making the limit too tight: a bare read
    // of 50 ms gives 4 × 50 + 1,000 = 1,200 ms.
    uji::catatWaktu("JendelaJob: 10.000 job didaftar (ms)", ms, 4 * baku + 1000, "4 x daftar polos + 1 s");
}
