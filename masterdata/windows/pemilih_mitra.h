#pragma once
// What the customer picker ("Pilih Pelanggan") and the supplier picker ("Pilih Pemasok") share:
// the list of active partners with its search, "Isi baru", "Keluar" and the pick buttons, all
// "Pilih" in the same place, of which the window that opened the picker shows its own. Enter or
// a double-click in the list runs the first shown pick button; Space moves on.
//
// One picker of a kind is open at a time, for the window that opened it last: opening it for
// another window closes the first one's, so a pick never lands in a window that moved on.
#include <utility>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "masterdata/mitra.h"
#include "masterdata/windows/isi_mitra.h"
#include "masterdata/windows/kendali.h"
#include "masterdata/windows/model_daftar.h"
#include "ui/simpan_ui.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class PemilihMitra : public QWidget {
    Q_OBJECT
public:
    // Search by code, by name (the search text, trimmed).
    void cari1();
    void cari2();
    // Runs the first shown pick button; nothing while the list is empty.
    void pilih();
    // A code typed into a document's partner box: the list searched by code for it, and the
    // partner of exactly that code (in any case) picked at once; otherwise the picker stays open
    // on what the search found.
    void ambilKode(const QString& kode);

    QTableView* flexgrid;
    QLineEdit* Text1;  // hidden: the chosen code
    QLineEdit* Text2;  // hidden: the chosen name
    QLineEdit* Text3;  // "Tulis yang dicari"
    QRadioButton* Option1;  // "Berdasar Kode"
    QRadioButton* Option2;  // "Berdasar Nama"
    QPushButton* Command3;  // "Mulai cari"
    QPushButton* cmdkeluar;
    // The pick buttons every partner picker has, first in the order Enter looks for a shown one:
    // the document (purchase, invoice), the payment or receipt, the order, the amount owed
    // entered by hand, the return, the giro, one partner's open items (report), the report filter.
    QPushButton* cmdpilih;
    QPushButton* cmdpilih2;
    QPushButton* Command1;
    QPushButton* command2;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command7;

protected:
    struct Bentuk {
        QVector<ModelDaftar::Kolom> kolom;
        int kolomKode;            // the grid column the current row is shown by
        QStringList tombolLain;   // names of the picker's own pick buttons, after the shared ones
        QString tombolIsiBaru;    // name of "Isi baru"
        QString teksNama;         // the caption of "by name"
        QString tipCari;          // tool tip of the search text
        QString tipPilih;         // tool tip of the pick buttons, if any
    };

    PemilihMitra(const QSqlDatabase& db, const Bentuk& bentuk, QWidget* induk);

    // How many pick buttons every picker has; its own follow.
    static constexpr int jumlahPilihBersama = 8;

    // Pick button i: the shared ones, then those of Bentuk::tombolLain.
    QPushButton* tombolKe(int i) const { return tombol_[i]; }
    QPushButton* tombolIsiBaru() const { return isiBaru_; }

    // A picker of kind T for `pemanggil` with pick button `jenis` shown and `penerima` given
    // to the receiver member `tujuan`; the one of kind T open before loses its receiver and
    // closes. `sesi` is the opener's login: "Isi baru" saves as that user, with that user's rights.
    template <class T, class P>
    static T* bukaUntuk(QWidget* pemanggil, int jenis, const Sesi& sesi, const QSqlDatabase& db, P T::*tujuan,
                        P penerima)
    {
        QPointer<PemilihMitra>& terbuka = yangTerbuka<T>();
        if (PemilihMitra* lama = terbuka.data()) {
            lama->lepasPenerima();
            lama->close();
        }
        auto* p = new T(db, pemanggil);
        p->*tujuan = std::move(penerima);
        PemilihMitra* dasar = p;
        dasar->sesi_ = sesi;
        dasar->setWindowFlag(Qt::Dialog);
        dasar->setAttribute(Qt::WA_DeleteOnClose);
        dasar->terbuka_ = &terbuka;
        terbuka = dasar;
        dasar->tampilkan(jenis);
        return p;
    }
    // The picker of kind T that is open now, or null.
    template <class T>
    static T* terbukaDari()
    {
        return static_cast<T*>(yangTerbuka<T>().data());
    }

    // Hands the pick to the receiver, once, and closes the picker first, so the focus the
    // receiver gives its own box stays there.
    template <class Penerima, class Nilai>
    void serahkan(Penerima& penerima, const Nilai& nilai)
    {
        const Penerima terima = std::exchange(penerima, nullptr);
        close();
        terima(nilai);
    }

    // Fills the grid; the first row becomes the choice (pindahKe), or none when it is empty.
    void tampilkanBaris(QVector<QStringList> baris);
    void fokusGrid();

    virtual void cariDengan(mitra::Cari cara) = 0;
    virtual void pindahKe(int baris) = 0;
    virtual void kosongkanPilihan() = 0;
    virtual void jalankan(int tombol) = 0;
    // "Isi baru": the entry window in new mode.
    virtual void isiBaru() = 0;
    virtual void lepasPenerima() = 0;

    bool eventFilter(QObject* objek, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QSqlDatabase db_;
    // The opener's login, handed to the entry window of "Isi baru".
    Sesi sesi_;

private:
    template <class T>
    static QPointer<PemilihMitra>& yangTerbuka()
    {
        static QPointer<PemilihMitra> p;
        return p;
    }
    void tampilkan(int jenis);

    QPointer<PemilihMitra>* terbuka_ = nullptr;

    Bentuk bentuk_;
    ModelDaftar* model_;
    QVector<QPushButton*> tombol_;
    QPushButton* isiBaru_;
};

// The typed part: the list of partners of type T, its reloads and searches.
template <class T>
class PemilihDaftar : public PemilihMitra {
public:
    // Every active partner, the first one chosen.
    void isi_data()
    {
        QVector<T> hasil;
        if (ui::jalankanAtauLapor(this, [&] { hasil = baca(mitra::Cari::Semua, {}); }))
            muat(std::move(hasil));
    }
    // Headers and widths of the grid (set when the picker is made).
    void tampil2() {}

protected:
    // How the picker reads its partners: active or inactive ones, all or those a search finds.
    using BacaDaftar = QVector<T> (*)(const QSqlDatabase& db, bool aktif, mitra::Cari cara, const QString& teks);

    PemilihDaftar(const QSqlDatabase& db, const Bentuk& bentuk, BacaDaftar bacaDaftar, QWidget* induk)
        : PemilihMitra(db, bentuk, induk), bacaDaftar_(bacaDaftar)
    {
    }

    virtual QStringList barisGrid(const T& m) const = 0;

    void cariDengan(mitra::Cari cara) override
    {
        // Nothing found: the list and the choice stay as they were.
        if (auto hasil = kendali::cari(Text3, [&] { return baca(cara, Text3->text()); })) {
            muat(std::move(*hasil));
            fokusGrid();
        }
    }

    const QVector<T>& daftar() const { return daftar_; }

    // A partner added through "Isi baru" is saved into the partner records and shows in this
    // list at once.
    void isiBaruDengan(IsiMitra* isian)
    {
        connect(isian, &IsiMitra::disimpan, this, &PemilihDaftar::isi_data, Qt::UniqueConnection);
        isian->modeBaru();
    }
    // The window that owns the entry window "Isi baru" opens.
    QWidget* pemilikIsian() { return parentWidget() ? parentWidget() : this; }

private:
    // The active partners: all, or those the search finds.
    QVector<T> baca(mitra::Cari cara, const QString& teks) { return bacaDaftar_(db_, true, cara, teks); }

    void muat(QVector<T> daftar)
    {
        daftar_ = std::move(daftar);
        QVector<QStringList> baris;
        baris.reserve(daftar_.size());
        for (const T& m : daftar_)
            baris.append(barisGrid(m));
        tampilkanBaris(std::move(baris));
    }

    BacaDaftar bacaDaftar_;
    QVector<T> daftar_;
};

}  // namespace selvantar
