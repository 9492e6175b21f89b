/*
 * Supplies the parts that item entry windows have in common: the account, unit and PPN boxes, the
 * checks made on them, and the pickers that fill them. The deriving window first creates the boxes
 * with buatAkun and buatSatuan; susunAkun, isiAkunUsulan, akunTerisi and the pickers use those
 * pointers without testing them. An account arrives from a typed number or a "..." button through
 * pilihAkun, whose callback writes number and name together and moves the focus to the next box.
 * Pickers answer later, so their callbacks first check that the form still exists.
 */
#include "masterdata/windows/isi_barang_bersama.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "core/hak.h"
#include "ledger/daftar_akun.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "masterdata/barang.h"
#include "masterdata/windows/aksi_barang.h"
#include "masterdata/windows/kendali.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::label;
using ui::tombol;

// The three account rows, in the order of barang::AkunBarang.
enum Akun {
    // pilihAkun uses these values as array indexes, so they have to be 0, 1 and 2 in this order;
    // its arrays must change along with barang::AkunBarang.
    Persediaan = static_cast<int>(barang::AkunBarang::Persediaan),
    Pendapatan = static_cast<int>(barang::AkunBarang::Pendapatan),
    Hpp = static_cast<int>(barang::AkunBarang::Hpp)
};

}  // namespace

// Creates no boxes: the pointers to them are set later by buatAkun, buatSatuan and susunBkp.
IsianBarang::IsianBarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : QWidget(induk), db_(db), sesi_(sesi)
{
}

// The price boxes need both rights, the quantity box only hak::stockOpname. With rights in force
// and `terbuka` false, a user holding editHpp but not ubahHargaJual finds every price box
// read-only, while the quantity may still be open. `terbuka`, or a session whose rights are not in
// force, opens them all. The state is set both ways, so a later call can also unlock.
void kunciSesuaiHak(const Sesi& sesi, std::initializer_list<QLineEdit*> harga, QLineEdit* jumlah, bool terbuka)
{
    const auto boleh = [&](int posisi) { return terbuka || !sesi.hakBerlaku || sesi.boleh(posisi); };
    const bool hargaBoleh = boleh(hak::editHpp) && boleh(hak::ubahHargaJual);
    for (QLineEdit* k : harga)
        k->setReadOnly(!hargaBoleh);
    jumlah->setReadOnly(!boleh(hak::stockOpname));
}

// `setelahHpp` is the widget focused once the HPP account is chosen. It must not be null, since
// pilihAkun focuses it without a test.
void IsianBarang::buatAkun(QWidget* setelahHpp)
{
    setelahHpp_ = setelahHpp;
    // Qt's default tab order follows the order of creation, so moving these lines changes the way
    // the keyboard takes through the form.
    pbarang = kotak(QStringLiteral("pbarang"), this, true);
    pb = kotak(QStringLiteral("pb"), this, true);
    Command2 = tombol(QStringLiteral("Command2"), QStringLiteral("..."), this);
    ppendapatan = kotak(QStringLiteral("ppendapatan"), this, true);
    pp = kotak(QStringLiteral("pp"), this, true);
    Command3 = tombol(QStringLiteral("Command3"), QStringLiteral("..."), this);
    phpp = kotak(QStringLiteral("phpp"), this, true);
    ph = kotak(QStringLiteral("ph"), this, true);
    Command4 = tombol(QStringLiteral("Command4"), QStringLiteral("..."), this);
    txtKdPemasok = kotak(QStringLiteral("txtKdPemasok"), this, true);
    // The names and the supplier's code take no typing: reached by click only. The account
    // numbers are on the keyboard's way, each before its "...".
    for (QLineEdit* k : {pb, pp, ph, txtKdPemasok})
        k->setFocusPolicy(Qt::ClickFocus);
    // An account number typed into its box and Enter takes that account (through the picker's
    // list, so only an account of the right kind); any other text opens the list to choose from.
    const std::pair<QLineEdit*, int> nomor[] = {{pbarang, Persediaan}, {ppendapatan, Pendapatan}, {phpp, Hpp}};
    // `jenis = jenis` makes a copy for the lambda, because C++17 does not allow a structured
    // binding to be captured by its plain name.
    for (const auto& [kotak, jenis] : nomor)
        ui::pasangKodeDiketik(kotak, [this, jenis = jenis](const QString& kode) { pilihAkun(jenis, kode); });

    connect(Command2, &QPushButton::clicked, this, [this] { pilihAkun(Persediaan); });
    connect(Command3, &QPushButton::clicked, this, [this] { pilihAkun(Pendapatan); });
    connect(Command4, &QPushButton::clicked, this, [this] { pilihAkun(Hpp); });
    for (QPushButton* t : {Command2, Command3, Command4})
        kendali::pasangEnterMengklik(t);
    // A number carried from the last item is replaced by what is typed, however the box is reached.
    for (QLineEdit* k : {pbarang, ppendapatan, phpp})
        ui::pasangPilihSemua(k);
}

// The two arrays run in step: index 1 reads the Pendapatan account into ppendapatan and pp. Boxes
// are written as each account is read, so if the second read throws, the first pair already holds
// its new texts.
void IsianBarang::isiAkunUsulan()
{
    const std::pair<QLineEdit*, QLineEdit*> kotak[] = {{pbarang, pb}, {ppendapatan, pp}, {phpp, ph}};
    const barang::AkunBarang jenis[] = {barang::AkunBarang::Persediaan, barang::AkunBarang::Pendapatan,
                                        barang::AkunBarang::Hpp};
    ui::jalankanAtauLapor(this, [&] {
        for (size_t i = 0; i < std::size(kotak); ++i) {
            const barang::KodeNama a = barang::akunUsulan(db_, jenis[i]);
            kotak[i].first->setText(a.kode);
            kotak[i].second->setText(a.nama);
        }
    });
}

// Stops at the first empty box, in the order shown on the form, so the user gets one message at a
// time and lands in the box it is about. A box holding only spaces counts as empty.
bool IsianBarang::akunTerisi()
{
    const std::pair<QLineEdit*, barang::AkunBarang> kotak[] = {{pbarang, barang::AkunBarang::Persediaan},
                                                               {ppendapatan, barang::AkunBarang::Pendapatan},
                                                               {phpp, barang::AkunBarang::Hpp}};
    for (const auto& [k, jenis] : kotak) {
        if (!k->text().trimmed().isEmpty())
            continue;
        ui::pesan(this, barang::pesanAkunKosong(jenis));
        k->setFocus();
        return false;
    }
    return true;
}

// With normal1 "PCS", big1 "BOX" and konversi "12", the second group reads "1 BOX = 12 PCS". big2
// and normal2 only repeat the units typed in the first group and never take the focus.
void IsianBarang::buatSatuan(QGroupBox* satuan, QGroupBox* konv)
{
    normal1 = kotak(QStringLiteral("normal1"), satuan);
    big1 = kotak(QStringLiteral("big1"), satuan);
    normal1->setMaxLength(barang::panjangSatuan);
    big1->setMaxLength(barang::panjangSatuan);
    big2 = kotak(QStringLiteral("big2"), konv, true);
    konversi = kotak(QStringLiteral("konversi"), konv);
    konversi->setAlignment(Qt::AlignRight);
    normal2 = kotak(QStringLiteral("normal2"), konv, true);
    for (QLineEdit* cermin : {big2, normal2})
        cermin->setFocusPolicy(Qt::NoFocus);

    auto* tataSatuan = new QGridLayout(satuan);
    tataSatuan->addWidget(label(QStringLiteral("Normal Unit"), satuan), 0, 0);
    tataSatuan->addWidget(normal1, 0, 1);
    tataSatuan->addWidget(label(QStringLiteral("Big Unit"), satuan), 1, 0);
    tataSatuan->addWidget(big1, 1, 1);
    auto* tataKonversi = new QHBoxLayout(konv);
    tataKonversi->addWidget(label(QStringLiteral("1"), konv));
    tataKonversi->addWidget(big2);
    tataKonversi->addWidget(label(QStringLiteral("="), konv));
    tataKonversi->addWidget(konversi);
    tataKonversi->addWidget(normal2);

    // textChanged also fires when the program sets a text, so units loaded from an item reach the
    // mirrors too; textEdited would miss them. Texts set before these connections would not be
    // copied.
    connect(normal1, &QLineEdit::textChanged, normal2, &QLineEdit::setText);
    connect(big1, &QLineEdit::textChanged, big2, &QLineEdit::setText);
}

// Needs the boxes from buatAkun, so that must have run first.
void IsianBarang::susunAkun(kendali::BarisIsian& isian)
{
    isian.tambah(QStringLiteral("Persediaan"), pbarang, pb, Command2);
    isian.tambah(QStringLiteral("Pendapatan"), ppendapatan, pp, Command3);
    isian.tambah(QStringLiteral("HPP"), phpp, ph, Command4);
}

void IsianBarang::susunBkp(kendali::BarisIsian& isian)
{
    OptionBKP = kendali::opsi(QStringLiteral("OptionBKP"), QStringLiteral("BKP"), this);
    OptionNONBKP = kendali::opsi(QStringLiteral("OptionNONBKP"), QStringLiteral("NON-BKP"), this);
    // Tab and Enter stop on the chosen one only, as on a single box; the arrow keys choose.
    for (QRadioButton* o : {OptionBKP, OptionNONBKP})
        connect(o, &QRadioButton::toggled, o, [o](bool dipilih) {
            o->setFocusPolicy(dipilih ? Qt::StrongFocus : Qt::ClickFocus);
        });
    // Chosen only after the connections above, so that the toggle gives OptionBKP its StrongFocus
    // policy.
    pilihBkp(true);
    // Set by hand because this button starts unchecked and stays so: it sends no toggled signal
    // that would do it.
    OptionNONBKP->setFocusPolicy(Qt::ClickFocus);
    isian.tambah(QStringLiteral("PPN"), OptionBKP, OptionNONBKP);
}

// Only ever checks a button; the other one is cleared by the exclusion between radio buttons of
// the same parent. Unchecking the chosen one directly would have no effect in such a group.
void IsianBarang::pilihBkp(bool bkp) { (bkp ? OptionBKP : OptionNONBKP)->setChecked(true); }

// Tests the values passed in, not the boxes, but sends the focus to the box to correct: konversi
// for the number, big1 for equal units, with its text selected so that typing replaces it.
bool IsianBarang::konversiDiterima(double nilai, const QString& nunit, const QString& bunit)
{
    const barang::CekKonversi cek = barang::periksaKonversi(nilai, nunit, bunit);
    // There is no default case, so a result added to CekKonversi would count as accepted until it
    // gets a case of its own.
    switch (cek) {
    case barang::CekKonversi::KurangDariSatu:
        ui::pesan(this, barang::pesanKonversi(cek));
        konversi->setFocus();
        return false;
    case barang::CekKonversi::SatuanSama:
        ui::pesan(this, barang::pesanKonversi(cek));
        big1->setFocus();
        big1->selectAll();
        return false;
    case barang::CekKonversi::Baik:
        break;
    }
    return true;
}

// The request goes out before close(), so it is made even when a close handler refuses to close
// the window.
void IsianBarang::keluar()
{
    BeritaBarang::mintaDaftar();
    close();
}

// Only the form itself is guarded by the QPointer. `nama` and `setelah` are plain pointers used
// after this method has returned, so they must live as long as the form; `setelah` may be null,
// `nama` may not.
void IsianBarang::pilihPemasok(DPemasok2::Pilih untuk, QLineEdit* nama, QWidget* setelah)
{
    QPointer<IsianBarang> diri(this);
    DPemasok2::buka(this, untuk, [diri, nama, setelah](const DPemasok2::Terpilih& p) {
        if (!diri)
            return;
        diri->txtKdPemasok->setText(p.kode);
        nama->setText(p.nama);
        if (setelah)
            setelah->setFocus();
    }, sesi_, db_);
}

// `jenis` is one of the Akun values and selects both the picker's filter and the box. With
// `diketik` the picker is asked to take that text; without it, the picker only opens on a fitting
// row.
void IsianBarang::pilihAkun(int jenis, const QString& diketik)
{
    static const ledger::SaringAkun saring[] = {ledger::SaringAkun::Aktiva, ledger::SaringAkun::Pendapatan,
                                                ledger::SaringAkun::Hpp};
    QPointer<IsianBarang> diri(this);
    Dperkiraan_sok* p = Dperkiraan_sok::buka(this, saring[jenis], [diri, jenis](const ledger::Akun& a) {
        if (!diri)
            return;
        // The next box is entered with its number selected, so that a number typed replaces it.
        const auto masuki = [](QWidget* w) {
            w->setFocus(Qt::TabFocusReason);
            if (auto* baris = qobject_cast<QLineEdit*>(w))
                baris->selectAll();
        };
        // The focus runs from pbarang to ppendapatan to phpp and then to setelahHpp_, so three
        // choices in a row fill all the accounts without the mouse.
        switch (jenis) {
        case Persediaan:
            diri->pbarang->setText(a.perkiraan);
            diri->pb->setText(a.deskripsi);
            masuki(diri->ppendapatan);
            break;
        case Pendapatan:
            diri->ppendapatan->setText(a.perkiraan);
            diri->pp->setText(a.deskripsi);
            masuki(diri->phpp);
            break;
        default:
            diri->phpp->setText(a.perkiraan);
            diri->ph->setText(a.deskripsi);
            masuki(diri->setelahHpp_);
            break;
        }
    }, db_);
    // Returns at once, so the preselection below cannot move the picker away from what the typed
    // text led to.
    if (!diketik.isEmpty()) {
        p->ambilDiketik(diketik);
        return;
    }
    // A list may start with an account Enter must not take (the inventory list starts with the
    // cash): it opens on the item's account, or on the one a new item would be given.
    QLineEdit* const nomor[] = {pbarang, ppendapatan, phpp};
    // False means the box's number was not found in the list, as with an empty box, and the
    // suggested account is tried instead.
    if (p->pindahKeAkun(nomor[jenis]->text()))
        return;
    // The picker is already open here, so a failed lookup costs only the preselection.
    ui::jalankanAtauLapor(this, [&] {
        p->pindahKeAkun(barang::akunUsulan(db_, static_cast<barang::AkunBarang>(jenis), p->nomorTerdaftar()));
    });
}

}  // namespace selvantar
