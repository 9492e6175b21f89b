/*
 * Takes in a new item and stores it. The constructor builds the form on top of the unit, account
 * and tax controls of `IsianBarang`, then `clear` gives it the starting values, as it does again
 * after a save. `simpan` reads the boxes once through `dariLayar`, checks that copy, stores it and
 * announces the change. A cashier may then go on to an `Isibarang2` window for the same item,
 * whose signal decides whether this form is readied for another item or closed.
 */
#include "masterdata/windows/Isibarang.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/pengaturan.h"
#include "core/simpan.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"
#include "masterdata/barang.h"

namespace selvantar {

using ui::kotak;
using ui::label;
using ui::tombol;

Isibarang::Isibarang(const QSqlDatabase& db, const Sesi& sesi, bool setup, QWidget* induk)
    : IsianBarang(db, sesi, induk), setup_(setup)
{
    setObjectName(QStringLiteral("Isibarang"));
    setWindowTitle(QStringLiteral("Isi Data Barang"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtkode->setMaxLength(barang::panjangKode);
    Text1 = kotak(QStringLiteral("Text1"), this, true);
    // The last code is for looking at: it takes focus by mouse only, so Tab and Enter pass it by.
    Text1->setFocusPolicy(Qt::ClickFocus);
    txtnama = kotak(QStringLiteral("txtnama"), this);

    Frame1 = new QGroupBox(QStringLiteral("Satuan"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(QStringLiteral("Konversi"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // The unit controls go into these two frames, so both must exist by now.
    buatSatuan(Frame1, Frame2);

    txtbeli = kotak(QStringLiteral("txtbeli"), this);
    txthpp = kotak(QStringLiteral("txthpp"), this);
    txthpp->hide();
    txtjual = kotak(QStringLiteral("txtjual"), this);
    txtJualBig = kotak(QStringLiteral("txtJualBig"), this);
    txtstok = kotak(QStringLiteral("txtstok"), this);
    txtjumlah = kotak(QStringLiteral("txtjumlah"), this);
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig, txtstok, txtjumlah})
        k->setAlignment(Qt::AlignRight);

    buatAkun(nullptr);  // "Simpan", where the HPP pick leads, is made below
    txtPemasok = kotak(QStringLiteral("txtPemasok"), this, true);
    txtPemasok->setFocusPolicy(Qt::ClickFocus);
    cmdPemasok = tombol(QStringLiteral("cmdPemasok"), QStringLiteral("..."), this);
    chkChkKonsi = new QCheckBox(QStringLiteral("Konsinyasi"), this);
    chkChkKonsi->setObjectName(QStringLiteral("chkChkKonsi"));

    cmdsimpan = tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    cmdkeluar = tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);
    // After the HPP account Enter goes on through "Konsinyasi" and
    // "PPN" to "Simpan", not back to the prices, where Enter would go round.
    aturSetelahHpp(chkChkKonsi);

    // ---- layout ----
    kendali::BarisIsian isian{new QGridLayout, this};
    isian.tambah(QStringLiteral("Kode Barang"), txtkode, label(QStringLiteral("KodeTerakhir"), this), Text1);
    isian.tambah(QStringLiteral("Nama Barang"), txtnama);
    isian.grid->addWidget(Frame1, isian.baris, 0, 1, 2);
    isian.grid->addWidget(Frame2, isian.baris, 2, 1, 2);
    // The two frames share one grid row, in columns 0-1 and 2-3. Adding to the grid directly does
    // not move the row count, so it is advanced by hand; otherwise the next row would land on top
    // of them.
    ++isian.baris;
    isian.tambah(QStringLiteral("Harga Beli"), txtbeli);
    isian.tambah(QStringLiteral("Harga Jual Normal"), txtjual);
    isian.tambah(QStringLiteral("Harga Jual Big Unit"), txtJualBig);
    isian.tambah(QStringLiteral("Minimum Level"), txtstok);
    isian.tambah(QStringLiteral("Jumlah"), txtjumlah);
    susunAkun(isian);
    isian.tambah(QStringLiteral("Supplier/Pemasok"), txtKdPemasok, txtPemasok, cmdPemasok);
    isian.grid->addWidget(chkChkKonsi, isian.baris++, 1);
    susunBkp(isian);
    isian.grid->setColumnStretch(1, 1);
    isian.grid->setColumnStretch(2, 2);

    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(cmdsimpan);
    bawah->addWidget(cmdkeluar);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(isian.grid);
    tata->addLayout(bawah);
    resize(560, 520);

    // This is also the path Enter takes, since Enter is made to act as Tab below. A control added
    // to the form needs a place here.
    QWidget* urutan[] = {txtkode,  txtnama,     normal1,  big1,        konversi,   txtbeli,     txtjual,
                         txtJualBig, txtstok,   txtjumlah,   pbarang,  Command2,    ppendapatan, Command3, phpp,
                         Command4,   cmdPemasok, chkChkKonsi, OptionBKP, OptionNONBKP, cmdsimpan,  cmdkeluar};
    // Links neighbours in pairs, first `txtkode` to `txtnama`, then `txtnama` to `normal1`, and so
    // on: 22 controls give 21 links. The pairs must run in order, as each call continues the chain
    // the one before it built.
    for (size_t i = 1; i < std::size(urutan); ++i)
        setTabOrder(urutan[i - 1], urutan[i]);

    // ---- behaviour ----
    ui::pasangEnterSebagaiTab(this);
    ui::batasiIsian(this, {{txtnama, barang::panjangNama}});
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Standar);
    for (QLineEdit* k : {txtstok, txtjumlah})
        ui::pasangSaringAngka(k, ui::SaringAngka::TitikMinus, ui::BentukAngka::Ringkas);
    // Unlike the prices and quantities, the conversion gets the filter without the minus.
    ui::pasangSaringAngka(konversi, ui::SaringAngka::Titik, ui::BentukAngka::Ringkas);
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig, txtstok, txtjumlah, konversi})
        ui::pasangPilihSemua(k);
    // Lets `eventFilter` see Esc in the code box and the moment it is left.
    txtkode->installEventFilter(this);
    kendali::pasangEnterMengklik(cmdPemasok);

    connect(cmdPemasok, &QPushButton::clicked, this,
            [this] { pilihPemasok(DPemasok2::Pilih::BarangBaru, txtPemasok, chkChkKonsi); });
    connect(cmdsimpan, &QPushButton::clicked, this, &Isibarang::simpan);
    connect(cmdkeluar, &QPushButton::clicked, this, &Isibarang::keluar);

    // Opening: the last-code row exists, quantities typed by hand only when allowed.
    bool kunciJumlah = false;
    // If either step fails, `kunciJumlah` stays false and the quantity can be typed. The last-code
    // row has to exist before `clear` reads it below.
    ui::jalankanAtauLapor(this, [&] {
        barang::pastikanKodeTerakhir(db_);
        kunciJumlah = pengaturan::aktif(db_, QStringLiteral("ubahharga"));
    });
    // The active setting locks the box; it does not open it. `dariLayar` looks at this enabled
    // state, so it also decides whether the typed quantity counts.
    txtjumlah->setEnabled(!kunciJumlah);
    clear();
}

// Gives the form its starting state, both on opening and after each save.
void Isibarang::clear()
{
    txtkode->clear();
    txtnama->clear();
    for (QLineEdit* k : {txtbeli, txtjual, txtJualBig})
        k->setText(angka::standar(0));
    txthpp->clear();
    txtstok->setText(QStringLiteral("1"));
    txtjumlah->setText(QStringLiteral("0"));
    normal1->setText(QStringLiteral("PCS"));
    big1->setText(QStringLiteral("PCS"));
    konversi->setText(QStringLiteral("1"));
    // Each new item starts as a new item does, whatever the last one saved was: taxable, the
    // shop's own stock from the supplier a new item names, on the accounts the items use. VAT-free
    // goods and consignment are exceptions the user chooses for each item.
    pilihBkp(true);
    chkChkKonsi->setChecked(false);
    // The supplier and the last code are read in separate guarded steps, so a failure of the first
    // does not keep the second from being shown.
    ui::jalankanAtauLapor(this, [this] {
        const barang::KodeNama pemasok = barang::pemasokAwal(db_);
        txtKdPemasok->setText(pemasok.kode);
        txtPemasok->setText(pemasok.nama);
    });
    isiAkunUsulan();
    // Read from the database each time, so after a save the box shows the code that is on record
    // by then.
    ui::jalankanAtauLapor(this, [this] { Text1->setText(barang::kodeTerakhir(db_)); });
    txtkode->setFocus();
    // Stays last, so that it notes the form with its default values already filled in.
    tercatat_.catat();
}

barang::BarangBaru Isibarang::dariLayar() const
{
    barang::BarangBaru b;
    // Trimmed just as in `periksaKode`, so " A1 " is tested and stored as "A1". The name is taken
    // as typed.
    b.kode = txtkode->text().trimmed();
    b.nama = txtnama->text();
    b.nunit = normal1->text();
    b.bunit = big1->text();
    b.konversi = ui::bacaKotak(konversi);
    // A quantity that may not be typed is 0, whatever the box was left holding.
    b.jumlah = txtjumlah->isEnabled() ? ui::bacaKotak(txtjumlah) : 0.0;
    b.hargaBeli = angka::baca(txtbeli->text());
    b.hargaJual = angka::baca(txtjual->text());
    b.hargaJualBig = angka::baca(txtJualBig->text());
    b.stokMin = ui::bacaKotak(txtstok);
    b.konsinyasi = chkChkKonsi->isChecked();
    b.bkp = OptionBKP->isChecked();
    tulisAkun(b);
    return b;
}

// Runs when the code box is left. An empty code passes without a word, so the user can move about
// the form, and a failed lookup is reported but does not count as a used code.
void Isibarang::periksaKode()
{
    if (txtkode->text().trimmed().isEmpty())
        return;
    bool dipakai = false;
    if (ui::jalankanAtauLapor(this, [&] { dipakai = barang::kodeDipakai(db_, txtkode->text().trimmed()); }) &&
        dipakai)
        kendali::tolakKode(txtkode);
}

void Isibarang::simpan()
{
    // Checked first, because `dariLayar` turns these texts into numbers.
    if (!kendali::angkaTerbaca({txtbeli, txtjual, txtJualBig, txtstok, txtjumlah, konversi}))
        return;
    // Checks, storing and the follow-up window all work from this one copy, so what was checked is
    // what is stored, whatever happens to the boxes in between.
    const barang::BarangBaru baru = dariLayar();
    if (!konversiDiterima(baru.konversi, baru.nunit, baru.bunit) || !akunTerisi())
        return;
    // The code is tested again here: a code typed and never left must not slip through.
    bool dipakai = false;
    // Stricter than `periksaKode`: when the lookup itself fails, nothing is saved.
    if (!ui::jalankanAtauLapor(this, [&] { dipakai = barang::kodeDipakai(db_, baru.kode); }))
        return;
    if (dipakai) {
        kendali::tolakKode(txtkode);
        return;
    }
    // On failure the form keeps what was typed, so the user can try again.
    if (!kendali::simpanBarang(this, db_, sesi_.userId, [&](Simpanan& s) { barang::simpanBaru(s, baru); },
                               QStringLiteral("Proses penyimpanan gagal!")))
        return;

    if (setup_)
        emit langkahSetupSelesai();
    BeritaBarang::berubah();
    // Only a cashier is asked. Answering no goes on to the plain `clear` at the end, without a
    // second message.
    if (sesi_.kasir &&
        ui::konfirmasi(this,
                       QStringLiteral("Data barang sudah disimpan.\nApakah Anda ingin melanjutkan \n"
                                      "proses penyimpanan untuk etalase ?"),
                       QStringLiteral("Konfirmasi"))) {
        lanjutEtalase(baru);
        clear();
        // Has to follow `clear`, which ends by putting the focus on this form's code box.
        if (etalase_)
            etalase_->txtbarcode->setFocus();
        return;
    }
    // The cashier's question above already says it was stored.
    if (!sesi_.kasir)
        ui::pesan(this, ui::teksSudahDisimpan());
    clear();
}

// Opens the follow-up entry for the item just stored, closing an earlier one first so that only
// one is in use. It takes its values from `baru`, so the caller may clear the form right after.
void Isibarang::lanjutEtalase(const barang::BarangBaru& baru)
{
    if (etalase_)
        etalase_->close();
    auto* w = new Isibarang2(db_, sesi_, this);
    // The window is a child of this form, which therefore owns it; the flag makes it a separate
    // window and not a part of the form.
    w->setWindowFlag(Qt::Dialog);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->bukaBaru(baru.kode, baru.nama, baru.konversi, baru.nunit, baru.bkp);
    etalase_ = w;
    // With `barangBaru` true this form is emptied and brought forward for the next item; with
    // false it closes too.
    connect(w, &Isibarang2::etalaseBaruDisimpan, this, [this](bool barangBaru) {
        if (barangBaru) {
            clear();
            activateWindow();
        } else {
            close();
        }
    });
    w->show();
    w->raise();
    w->activateWindow();
}

bool Isibarang::eventFilter(QObject* objek, QEvent* event)
{
    if (objek == txtkode && kendali::tombolEsc(event)) {
        keluar();
        return true;
    }
    // The event is not consumed, so the box still handles being left in the normal way after the
    // check.
    if (objek == txtkode && kendali::meninggalkan(event))
        periksaKode();
    return IsianBarang::eventFilter(objek, event);
}

}  // namespace selvantar
