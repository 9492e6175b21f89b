#pragma once
// Controls and behaviour shared by the item and partner windows (besides ui/kontrol.h).
#include <functional>
#include <initializer_list>
#include <optional>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "core/sesi.h"
#include "masterdata/mitra.h"
#include "platform/spreadsheet/lembar.h"

class QEvent;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;

namespace selvantar::kendali {

inline QRadioButton* opsi(const QString& nama, const QString& teks, QWidget* induk)
{
    auto* o = new QRadioButton(teks, induk);
    o->setObjectName(nama);
    return o;
}

// A column width given in twips, in pixels at 15 twips to the pixel for digits 6 pixels wide,
// grown with the font the widget uses.
int lebarTwip(const QWidget* w, int twip);

// Rows of an entry window's grid: the caption in the first column, then one control across the
// other three columns, two (the second across two) or three. A window may place rows of its own
// at `baris` between them.
struct BarisIsian {
    QGridLayout* grid;
    QWidget* induk;
    int baris = 0;

    void tambah(const QString& teks, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr);
};

// A read-only list grid: whole rows selected one at a time, no row numbers.
void aturGrid(QTableView* grid);

// A key press of Enter (either key).
bool tombolEnter(const QEvent* event);

// A key press of Space (the lists' grids pass the focus on with it).
bool tombolSpasi(const QEvent* event);

// A key press of Esc.
bool tombolEsc(const QEvent* event);

// Enter on the button clicks it, as on the lookup buttons of the entry windows (Enter elsewhere
// moves on like Tab).
void pasangEnterMengklik(QPushButton* tombol);

// True when every box reads as a number as the box reads it (ui::bacaKotak; an empty one as 0);
// otherwise says so with the box's message and puts the focus on the first that does not: a box
// left with "-" is not saved as 0.
bool angkaTerbaca(std::initializer_list<QLineEdit*> kotak);

// The box lost its focus to another control of its window, not to a message box or a popup.
bool meninggalkan(const QEvent* event);

// The used-code message (title "PESAN"); the focus goes back to the code box.
void tolakKode(QLineEdit* kotakKode);

// A list's search: `baca` reads the matching rows. When none matches: "Data Tidak Ditemukan!"
// (no title), the search text selected and focused, and no result; a failed read is reported.
bool laporTidakDitemukan(QLineEdit* teksCari, bool kosong);
bool bacaAtauLapor(QWidget* w, const std::function<void()>& baca);

template <class Baca>
auto cari(QLineEdit* teksCari, Baca baca) -> std::optional<decltype(baca())>
{
    decltype(baca()) hasil;
    if (!bacaAtauLapor(teksCari->window(), [&] { hasil = baca(); }) || laporTidakDitemukan(teksCari, hasil.isEmpty()))
        return std::nullopt;
    return hasil;
}

// Brings a window forward, in the main window's area when it sits there.
void tampilkanJendela(QWidget* w);

// Opens a window of another part of the program by name, handing it `nilai`: a dialog of
// `induk`, deleted when it closes. Null when no window of that name is registered.
QWidget* bukaDenganNama(const QString& nama, Sesi* sesi, QWidget* induk, const QVariantMap& nilai);

// The large bold title of a list.
QLabel* judul(const QString& teks, QWidget* induk, double skala = 1.6);

// "Data Alamat ": the read-only address boxes of the partner lists, showing the current row.
class PanelAlamat : public QGroupBox {
public:
    explicit PanelAlamat(QWidget* induk);
    void tampilkan(const mitra::Mitra& m);

    QLineEdit* txtalamat;
    QLineEdit* txtkota;
    QLineEdit* txttelepon;
    QLineEdit* txtfax;
    QLineEdit* txtemail;
    QLineEdit* txtkodepos;
};

// "Pencarian Data" of the partner lists: the search text, by code or by name, "Mulai cari"
// (enabled only while there is text; Enter in the text does the same) and "Refresh", which
// empties the text. The list gives what each does.
class PanelCari : public QGroupBox {
public:
    PanelCari(QWidget* induk, std::function<void(mitra::Cari)> cari, std::function<void()> segarkan);

    QLineEdit* Text1;
    QRadioButton* Option1;  // "Berdasarkan Kode"
    QRadioButton* Option2;  // "Berdasarkan Nama"
    QPushButton* Command2;  // "Mulai cari"
    QPushButton* Command3;  // "Refresh"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void mulai();
    std::function<void(mitra::Cari)> cari_;
};

// The sheet of a list's export: the title in the first cell, in Verdana bold, and the
// headings in row 2; the rows follow from row 3.
platform::lembar::Lembar lembarDaftar(const QString& judul, const QStringList& kolom);

// "Cek Data Double": each code in turn in `label`, a message "Cek Kode = <code>" (no title) for
// each repeated one; the button and the label are hidden at the end.
void cekKodeGanda(QWidget* w, const QSqlDatabase& db, mitra::Jenis jenis, QPushButton* tombol, QLabel* label);

// "Hapus" of a partner list: asks, then deletes the partner of the current row. Returns whether
// it was deleted, with the code of the partner after it in the table (`tetangga`), if any.
bool hapusMitra(QWidget* w, const QSqlDatabase& db, const QString& userId, mitra::Jenis jenis, const QString& kode,
                std::optional<QString>& tetangga);

// The row of `kode` in a list loaded after a delete; the first when it is not there.
template <class T>
int barisKode(const QVector<T>& daftar, const std::optional<QString>& kode)
{
    for (int r = 0; kode && r < daftar.size(); ++r)
        if (daftar[r].kode == *kode)
            return r;
    return 0;
}

// A setup step's window closing while the wizard runs: every open step is done and the wizard
// ends.
void akhiriSetup(QWidget* w, const QSqlDatabase& db, Sesi* sesi);

// ---- Pickers ----

// A pick button: "Pilih", hidden until the picker's opener shows it.
QPushButton* tombolPilih(const QString& nama, QWidget* induk);

// The search controls of a picker: the text under "judul" with "Mulai cari" beside it, and the
// methods "Berdasar Kode" and "Berdasar Nama" (`Option1`, `Option2`, the name chosen) below.
struct PencarianPemilih {
    QLineEdit* teks = nullptr;
    QRadioButton* kode = nullptr;
    QRadioButton* nama = nullptr;
    QPushButton* cari = nullptr;
};

// Lays a picker out: its grid over a frame with the search controls, and below them `kiri` on
// the left (when given), the pick buttons (one place for all; only one ever shows) and `keluar` on
// the right.
// "Mulai cari" is enabled only while the search text is not empty; a change of the grid's row
// runs `pindah`, a double click `pilih`. Call once the grid has its model.
PencarianPemilih susunPemilih(QWidget* pemilih, QTableView* grid, const QString& judul, const QString& namaTeks,
                              const QString& namaCari, QPushButton* kiri, const QList<QPushButton*>& pilihan,
                              QPushButton* keluar, const std::function<void(int)>& pindah,
                              const std::function<void()>& pilih);

}  // namespace selvantar::kendali
