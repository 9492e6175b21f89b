#include "masterdata/windows/DPemasok.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "core/angka.h"
#include "core/windows/langkah_setup.h"
#include "masterdata/windows/IsiPemasok.h"
#include "masterdata/windows/PMSTA.h"
#include "masterdata/windows/kendali.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

DPemasok::DPemasok(const QSqlDatabase& db, Sesi* sesi, QWidget* induk)
    : DaftarMitra(db, sesi,
                  {mitra::Jenis::Pemasok,
                   QStringLiteral("Daftar Pemasok"),
                   {{QStringLiteral("Kontak"), 0},
                    {QStringLiteral("Kode Pemasok"), 1400},
                    {QStringLiteral("Nama Pemasok"), 5240},
                    {QStringLiteral("Tgl. Registrasi"), 1200},
                    {QStringLiteral("Batas Kredit"), 1200, true},
                    {QStringLiteral("Alamat"), 0},
                    {QStringLiteral("Kota"), 0},
                    {QStringLiteral("Telepon"), 0},
                    {QStringLiteral("Fax"), 0},
                    {QStringLiteral("Email"), 0},
                    {QStringLiteral("Kodepos"), 0}},
                   1,
                   QStringLiteral(" Pemasok Tidak Aktif"),
                   QStringLiteral("Command5")},
                  induk)
{
    setObjectName(QStringLiteral("DPemasok"));
    Command5 = tombolCek_;
    Command6 = ui::tombol(QStringLiteral("Command6"), QStringLiteral("Lanjut"), this);
    Command6->hide();
    bawah_->insertWidget(bawah_->count() - 1, Command6);
    resize(900, 520);

    connect(Command6, &QPushButton::clicked, this, [this] {
        emit langkahSetupSelesai();
        close();
    });

    isi_data();
}

IsiPemasok* DPemasok::isian() const { return isian_; }
PMSTA* DPemasok::tidakAktif() const { return qobject_cast<PMSTA*>(DaftarMitraDasar::tidakAktif()); }

void DPemasok::tampil() { model_->pasang(flexgrid); }

QVector<pemasok::Pemasok> DPemasok::baca(mitra::Cari cara, const QString& teks)
{
    return pemasok::daftar(db_, true, cara, teks);
}

QStringList DPemasok::barisGrid(const pemasok::Pemasok& p) const
{
    return {p.kontak,
            p.kode,
            p.nama,
            p.tglRegistrasi.toString(QStringLiteral("dd/MM/yyyy")),
            angka::standar(p.batasKredit),
            p.alamat,
            p.kota,
            p.telepon,
            p.fax,
            p.email,
            p.kodepos};
}

IsiPemasok* DPemasok::bukaIsian()
{
    IsiPemasok* w = IsiPemasok::buka(db_, sesi_ ? *sesi_ : Sesi{}, this);
    connect(w, &IsiMitra::disimpan, this, &DPemasok::isi_data, Qt::UniqueConnection);
    connect(w, &IsiMitra::diubah, this, &DPemasok::isi_data2, Qt::UniqueConnection);
    connect(w, &IsiMitra::ditutup, this, &DPemasok::tampilkanDiri, Qt::UniqueConnection);
    isian_ = w;
    return w;
}

void DPemasok::isiBaru() { bukaIsian()->modeBaru(); }

std::optional<pemasok::Pemasok> DPemasok::bacaSatu(const QString& kode) { return pemasok::baca(db_, kode); }

void DPemasok::edit(const pemasok::Pemasok& m) { bukaIsian()->modeEdit(m); }

DaftarTidakAktif* DPemasok::buatTidakAktif() { return new PMSTA(db_, userId(), this); }

platform::lembar::Lembar DPemasok::lembarEkspor(const QVector<pemasok::Pemasok>& daftar,
                                                const QHash<QString, double>& sisaHutang, bool formatOtomatis)
{
    platform::lembar::Lembar l = kendali::lembarDaftar(
        QStringLiteral("DAFTAR PEMASOK"),
        {QStringLiteral("KODE"), QStringLiteral("NAMA"), QStringLiteral("TGL REG"), QStringLiteral("BATAS KREDIT"),
         QStringLiteral("ALAMAT"), QStringLiteral("KOTA"), QStringLiteral("TELEPON"), QStringLiteral("FAX"),
         QStringLiteral("EMAIL"), QStringLiteral("KODEPOS"), QStringLiteral("HUTANG"), QStringLiteral("PENGHUBUNG")});
    int baris = 3;
    for (const pemasok::Pemasok& p : daftar) {
        // Codes and telephone numbers are written as text, so "0812" keeps its zero.
        l.tulis(baris, 1, p.kode);
        l.tulis(baris, 2, p.nama);
        l.tulis(baris, 3, p.tglRegistrasi.isValid() ? QVariant(p.tglRegistrasi) : QVariant(QString()));
        l.tulisAngka(baris, 4, p.batasKredit);
        l.tulis(baris, 5, p.alamat);
        l.tulis(baris, 6, p.kota);
        l.tulis(baris, 7, p.telepon);
        l.tulis(baris, 8, p.fax);
        l.tulis(baris, 9, p.email);
        l.tulis(baris, 10, p.kodepos);
        l.tulisAngka(baris, 11, angka::bulat2(sisaHutang.value(p.kode, 0.0)));
        l.tulis(baris, 12, p.deskripsi);
        if (formatOtomatis)
            l.formatOtomatis(baris, 1, baris, 12);
        ++baris;
    }
    return l;
}

void DPemasok::ekspor()
{
    eksporDengan(int(daftar().size()), [this](const QHash<QString, double>& sisa, bool otomatis) {
        return lembarEkspor(daftar(), sisa, otomatis);
    });
}

void DPemasok::aturanSetupSaatTutup()
{
    // The wizard's closing rule for its last step lives with the wizard.
    bool laporLangkah = true;
    if (sesi_)
        ui::jalankanAtauLapor(this, [&] { laporLangkah = langkah_setup::tutupDaftarPemasok(this, db_, *sesi_); });
    if (laporLangkah && !Command6->isHidden())
        emit langkahSetupSelesai();
}

void DPemasok::closeEvent(QCloseEvent* event)
{
    aturanSetupSaatTutup();
    QWidget::closeEvent(event);
}

}  // namespace selvantar
