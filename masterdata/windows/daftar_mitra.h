#pragma once
// What the customer list ("Daftar Pelanggan") and the supplier list ("Daftar Pemasok") share:
// the active partners with their address panel, search by code or name, "Isi baru", "Edit", a
// double-click that edits, "Hapus", the list of inactive partners, the spreadsheet export with
// the open receivables or payables, "Keluar", and the check for repeated codes that a double
// click on the title shows. Each list adds its own columns, buttons and export layout.
#include <optional>
#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/mitra.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "masterdata/windows/tidak_aktif.h"
#include "platform/spreadsheet/lembar.h"
#include "ui/simpan_ui.h"
#include "ui/registri.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace selvantar {

class DaftarMitraDasar : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // Reload with every active partner; the first becomes the current row.
    virtual void isi_data() = 0;
    // The same reload after an Update.
    void isi_data2() { isi_data(); }
    void segarkanDaftar() override { isi_data(); }
    // Search by code, by name (the search text, trimmed).
    void cari() { cariDengan(mitra::Cari::Kode); }
    void cari2() { cariDengan(mitra::Cari::Nama); }

    QLabel* Label1;  // the title; a double click shows the repeated-code check
    QTableView* flexgrid;
    QGroupBox* Frame1;  // "Data Alamat "
    QLineEdit* txtalamat;
    QLineEdit* txtkota;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QLineEdit* txtemail;
    QLineEdit* txtkodepos;
    QGroupBox* Frame2;  // "Pencarian Data"
    QLineEdit* Text1;
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* Command3;  // "Refresh"
    QPushButton* Command1;  // "Isi baru"
    QPushButton* cmdkoreksi;  // "Edit"
    QPushButton* cmdhapus;    // "Hapus"
    QPushButton* cmdkeluar;   // the inactive partners
    QPushButton* Command10;   // "Export Ke Excel"
    QPushButton* Command4;    // "Keluar"
    QLabel* Label10;          // the code the repeated-code check is at

    // The list of inactive partners this list opened, if it is open.
    DaftarTidakAktif* tidakAktif() const { return tidakAktif_; }

signals:
    void langkahSetupSelesai();

protected:
    struct Bentuk {
        mitra::Jenis jenis;
        QString judul;                     // title of the window and of the list
        QVector<ModelDaftar::Kolom> kolom;
        int kolomKode;                     // the grid column the current row is shown by
        QString teksTidakAktif;            // the caption of the inactive partners' button
        QString namaCek;                   // the name of "Cek Data Double"
    };

    DaftarMitraDasar(const QSqlDatabase& db, Sesi* sesi, const Bentuk& bentuk, QWidget* induk);

    // The grid's columns every partner list has: the contact (hidden), the code and name headed
    // "Kode " and "Nama " + `sebutan`, the registration date and the credit limit, at `lebar`
    // twips; then the list's own columns, then the address (hidden, shown in the panel).
    static QVector<ModelDaftar::Kolom> kolomGrid(const QString& sebutan, const int (&lebar)[4],
                                                 const QVector<ModelDaftar::Kolom>& sendiri = {});
    // A partner's row in those columns, its own columns' texts in `sendiri`.
    static QStringList barisMitra(const mitra::Mitra& m, const QStringList& sendiri);

    QString userId() const { return sesi_ ? sesi_->userId : QString(); }
    // Brings the list back (when its entry window closes).
    void tampilkanDiri();
    int barisSekarang() const;
    void fokusGrid();
    // Shows the rows; `barisKini` becomes the current row and the panel shows it.
    void setelBaris(QVector<QStringList> baris, int batasArsir, int barisKini);
    void tampilkanAlamat(const mitra::Mitra* m);
    // "Hapus": asks and deletes the partner; true when it was deleted, with the code of the one
    // that followed it in the table.
    bool hapusKode(const QString& kode, std::optional<QString>& tetangga);
    // After a delete left the list empty: "Tidak ada data ! ".
    void laporKosong();
    // "Export Ke Excel": asks, reads the open documents per partner and hands both to `tulis`.
    void eksporDengan(int jumlahBaris,
                      const std::function<platform::lembar::Lembar(const QHash<QString, double>&, bool)>& tulis);

    virtual void cariDengan(mitra::Cari cara) = 0;
    virtual void barisBerpindah() = 0;
    virtual void koreksi() = 0;
    virtual void isiBaru() = 0;
    virtual void hapus() = 0;
    virtual void ekspor() = 0;
    virtual DaftarTidakAktif* buatTidakAktif() = 0;

    bool eventFilter(QObject* objek, QEvent* event) override;

    QSqlDatabase db_;
    Sesi* sesi_;
    ModelDaftar* model_;
    QPushButton* tombolCek_;
    QBoxLayout* kanan_;  // the right column; a list adds its buttons before the check
    QBoxLayout* bawah_;  // the bottom row; a list adds its buttons before "Keluar"

private:
    void bukaTidakAktif();

    Bentuk bentuk_;
    kendali::PanelAlamat* alamat_;
    QPointer<DaftarTidakAktif> tidakAktif_;
};

// What a typed list reads of its partners and how it exports them: the active ones (all, or
// those a search finds), one by code for the entry window, and the worksheet of the export.
template <class T>
struct RekamanMitra {
    QVector<T> (*daftar)(const QSqlDatabase& db, bool aktif, mitra::Cari cara, const QString& teks);
    std::optional<T> (*baca)(const QSqlDatabase& db, const QString& kode);
    platform::lembar::Lembar (*lembarEkspor)(const QVector<T>& daftar, const QHash<QString, double>& sisa,
                                             bool formatOtomatis);
};

// The typed part: the list of partners of type T (their rows, the current one, reloads,
// searches, edits, deletes and the export).
template <class T>
class DaftarMitra : public DaftarMitraDasar {
public:
    void isi_data() override
    {
        QVector<T> hasil;
        if (ui::jalankanAtauLapor(this, [&] { hasil = baca(mitra::Cari::Semua, {}); }))
            muat(std::move(hasil), 1000);
    }

    // The partner of the current row, if any.
    const T* kini() const;

protected:
    DaftarMitra(const QSqlDatabase& db, Sesi* sesi, const Bentuk& bentuk, const RekamanMitra<T>& rekaman,
                QWidget* induk)
        : DaftarMitraDasar(db, sesi, bentuk, induk), rekaman_(rekaman)
    {
    }

    // The texts of the list's own grid columns (see kolomGrid) for a partner.
    virtual QStringList kolomSendiri(const T&) const { return {}; }
    // The entry window in edit mode with the partner read again.
    virtual void edit(const T& m) = 0;

    // The export's sheet: the title, the headings and a row per partner from row 3, with its
    // code, name, registration date and credit limit in columns 1 to 4 and what `sisanya`
    // writes from column 5; each row in the automatic format when asked.
    template <class Tulis>
    static platform::lembar::Lembar lembarMitra(const QString& judul, const QStringList& kolom,
                                                const QVector<T>& daftar, bool formatOtomatis, Tulis sisanya)
    {
        platform::lembar::Lembar l = kendali::lembarDaftar(judul, kolom);
        int baris = 3;
        for (const T& m : daftar) {
            // Codes are written as text, so "007" keeps its zeros.
            l.tulis(baris, 1, m.kode);
            l.tulis(baris, 2, m.nama);
            l.tulisTanggal(baris, 3, m.tglRegistrasi);
            l.tulisAngka(baris, 4, m.batasKredit);
            sisanya(l, baris, m);
            if (formatOtomatis)
                l.formatOtomatis(baris, 1, baris, int(kolom.size()));
            ++baris;
        }
        return l;
    }

    void muat(QVector<T> daftar, int batasArsir, int barisKini = 0);
    void cariDengan(mitra::Cari cara) override;
    void barisBerpindah() override { tampilkanAlamat(kini()); }
    void hapus() override;
    void koreksi() override
    {
        const T* sekarang = kini();
        std::optional<T> m;
        if (sekarang && ui::jalankanAtauLapor(this, [&] { m = rekaman_.baca(db_, sekarang->kode); }) && m)
            edit(*m);
    }

    void ekspor() override
    {
        eksporDengan(int(daftar_.size()), [this](const QHash<QString, double>& sisa, bool otomatis) {
            return rekaman_.lembarEkspor(daftar_, sisa, otomatis);
        });
    }

    const QVector<T>& daftar() const { return daftar_; }

private:
    // The active partners: all, or those the search finds.
    QVector<T> baca(mitra::Cari cara, const QString& teks) { return rekaman_.daftar(db_, true, cara, teks); }

    RekamanMitra<T> rekaman_;
    QVector<T> daftar_;
};

// ---- template members ----

template <class T>
const T* DaftarMitra<T>::kini() const
{
    const int r = barisSekarang();
    return r >= 0 && r < daftar_.size() ? &daftar_[r] : nullptr;
}

template <class T>
void DaftarMitra<T>::muat(QVector<T> daftar, int batasArsir, int barisKini)
{
    daftar_ = std::move(daftar);
    QVector<QStringList> baris;
    baris.reserve(daftar_.size());
    for (const T& m : daftar_)
        baris.append(barisMitra(m, kolomSendiri(m)));
    setelBaris(std::move(baris), batasArsir, barisKini);
}

template <class T>
void DaftarMitra<T>::cariDengan(mitra::Cari cara)
{
    // Nothing found: the list keeps its rows.
    if (auto hasil = kendali::cari(Text1, [&] { return baca(cara, Text1->text()); })) {
        muat(std::move(*hasil), 500);
        fokusGrid();
    }
}

template <class T>
void DaftarMitra<T>::hapus()
{
    const T* m = kini();
    std::optional<QString> tetangga;
    if (!m || !hapusKode(m->kode, tetangga))
        return;
    QVector<T> sisa;
    if (!ui::jalankanAtauLapor(this, [&] { sisa = baca(mitra::Cari::Semua, {}); }))
        return;
    // The partner that followed the deleted one becomes current when it is listed.
    const int barisKini = kendali::barisKode(sisa, tetangga);
    muat(std::move(sisa), 1000, barisKini);
    if (daftar_.isEmpty())
        laporKosong();
}

}  // namespace selvantar
