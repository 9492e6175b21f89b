/*
 * Moves goods between the warehouse and the shelf, in the direction given by two option buttons.
 * That direction decides three things: the location whose stock a line is checked against, the
 * prefix of the document number, and the direction stored with the document. Saving gathers the
 * header and the grid's lines into one mutasi::Mutasi and hands its check and its write to
 * simpanDokumen. Printing reads the stored document back by its number through notaMutasi and does
 * not use the grid.
 */
#include "stock/windows/Mutasi.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/hak.h"
#include "core/jam.h"
#include "core/simpan.h"
#include "masterdata/windows/kendali.h"
#include "stock/windows/alat.h"
#include "ui/kontrol.h"
#include "ui/registri.h"

namespace selvantar {

namespace lp = platform::laporan;

lp::Laporan notaMutasi(const QSqlDatabase& db, const QString& nomor)
{
    QSqlQuery q = mutasi::bacaNota(db, nomor);
    lp::DataLaporan data = lp::DataLaporan::dariQuery(q);
    lp::Laporan r = lp::Laporan::muat(QStringLiteral("CtkMutasi"));
    // Header values are taken from the first row of the query's result, which also holds the
    // lines. A number with no rows gives empty texts instead of reading a row that does not exist.
    const auto kepala = [&](const char* kolom) {
        return data.jumlahBaris() > 0 ? data.nilai(0, QString::fromLatin1(kolom)).toString() : QString();
    };
    // An empty or unreadable date gives an invalid QDate, whose toString is empty, so the label
    // stays blank.
    const QDate tanggal = QDate::fromString(kepala("tanggal").left(10), Qt::ISODate);
    r.setTeks({{QStringLiteral("Label2"), kepala("nomor")},
               {QStringLiteral("Label4"), tanggal.toString(ui::formatTanggal())},
               {QStringLiteral("Label20"), kepala("cnama")},
               {QStringLiteral("Label36"), kepala("no_ref")},
               {QStringLiteral("Label21"), kepala("calamat")},
               {QStringLiteral("Label48"), kepala("ket")},
               {QStringLiteral("Label56"), kepala("ctelepon")}});
    // Has to follow every use of `kepala`, which reads `data` by reference; after the move there
    // would be no header values left to fetch.
    r.setData(std::move(data));
    return r;
}

Mutasi::Mutasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk)
    : JendelaDokumenStok(db, sesi, QStringLiteral("Mutasi"), QStringLiteral("Mutasi Barang"), induk)
{
    auto* Frame1 = new QGroupBox(QStringLiteral("Jenis Mutasi"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Both options have Frame1 as parent, and Qt lets only one radio button of a parent be checked
    // at a time, so choosing one clears the other.
    Option1 = kendali::opsi(QStringLiteral("Option1"), QStringLiteral("Dari Gudang Ke Etalase"), Frame1);
    Option2 = kendali::opsi(QStringLiteral("Option2"), QStringLiteral("Dari Etalase Ke Gudang"), Frame1);
    auto* tataArah = new QVBoxLayout(Frame1);
    tataArah->addWidget(Option1);
    tataArah->addWidget(Option2);

    GridStok::Opsi opsi;
    opsi.pilih = Dbarang3::Pilih::Mutasi;
    // Asks for the direction at each stock check and does not fix it here, so lines checked after
    // a change of direction are held against the new source location.
    opsi.lokasiStok = [this]() -> std::optional<kartu::Lokasi> { return mutasi::sumber(arah()); };
    pasangGrid(opsi);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Simpan"), this);
    CmdCetak = ui::tombol(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), this);
    cmdbaru = ui::tombol(QStringLiteral("cmdbaru"), QStringLiteral("Transaksi Baru"), this);
    cmdkeluar = ui::tombol(QStringLiteral("cmdkeluar"), QStringLiteral("Keluar"), this);

    auto* atas = new QHBoxLayout;
    atas->addLayout(tataKepala(), 1);
    atas->addWidget(Frame1);
    QHBoxLayout* bawah = stok_ui::barisBawah(this, {cmdsimpan, CmdCetak, cmdbaru, cmdkeluar}, txttotal);
    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(grid, 1);
    tata->addLayout(bawah);
    resize(1000, 640);

    // The direction chosen ends the header.
    ikat({}, {Option1, Option2});

    // `clicked` comes only from the user, not from setChecked, so the default chosen below does
    // not fetch a number by itself; baru() fetches it once, after the form is emptied.
    connect(Option1, &QRadioButton::clicked, this, &Mutasi::tulisNomorArah);
    connect(Option2, &QRadioButton::clicked, this, &Mutasi::tulisNomorArah);

    Option1->setChecked(true);
    baru();
}

// Anything but a checked Option2 counts as warehouse to shelf, including the moment in the
// constructor before either option is set.
mutasi::Arah Mutasi::arah() const
{
    return Option2->isChecked() ? mutasi::Arah::EtalaseKeGudang : mutasi::Arah::GudangKeEtalase;
}

void Mutasi::tulisNomorArah() { tulisNomor(mutasi::prefix(arah())); }

// The direction and the date are left as they were, so several transfers the same way can follow
// one another. The number is fetched for the direction still chosen.
void Mutasi::baru()
{
    kosongkanDokumen();
    txtket->clear();
    tulisNomorArah();
    siapDiisi();
}

void Mutasi::simpan()
{
    if (!grid->angkaTerbaca())
        return;
    mutasi::Mutasi m;
    m.tanggal = DTPicker1->date();
    m.noRef = txtref->text();
    m.ket = txtket->text();
    m.arah = arah();
    // Grid lines count from 1, so the loop includes jumlahBaris() itself: three lines are read as
    // 1, 2 and 3.
    for (int r = 1; r <= grid->jumlahBaris(); ++r)
        m.baris.append({grid->sel(r, GridStok::KKode), grid->sel(r, GridStok::KNama),
                        grid->jumlah(r), grid->sel(r, GridStok::KSatuan),
                        grid->sel(r, GridStok::KBarcode)});
    // The check also receives the total as shown in the box, read back from its text into a
    // number.
    const auto periksa = [&] { mutasi::periksa(m, angka::baca(txttotal->text())); };
    // Runs inside the save: the right is asked for before a number is drawn, and m.nomor is filled
    // before mutasi::tulis gets the document. `m` is captured by reference, so the number returned
    // is the one written, and simpanDokumen then shows it.
    const auto tulis = [&](Simpanan& s) {
        // The right as the file holds it now (the purchase list's move to the shelf asks its own).
        s.periksaHak({hak::mutasiBarang});
        // The shown prefix and month stay; the sequence is the counter's at the save.
        m.nomor = txtnomor->text().isEmpty() ? s.ambilNomor(mutasi::prefix(m.arah), jam::hariIni())
                                             : s.ambilNomor(txtnomor->text());
        mutasi::tulis(s, m);
        return m.nomor;
    };
    // An open list of transfers is refreshed only after a successful save; a refused or failed one
    // has nothing new to show.
    if (simpanDokumen(periksa, tulis))
        ui::segarkanDaftarTerbuka(QStringLiteral("DMutasi"));
}

// Uses the number in the box, which a save has replaced with the one stored, so the note matches
// the document even when the number shown before the save was different.
void Mutasi::cetak()
{
    tampilkanNota([&] { return notaMutasi(db_, txtnomor->text()); });
}

}  // namespace selvantar
