#pragma once
// The report list's data: its seven groups (tab, grid, starting code, right) and the dispatch
// table that says, for each of the 108 report codes, which parameter window opens with which
// report button and what else is set on it, or which report prints at once. The table is data
// the report list window carries out; the report windows and prints only add themselves.
#include <optional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace selvantar {
struct Sesi;
}

namespace selvantar::reports {

// One tab of the report list.
struct Kelompok {
    QString tab;       // caption
    QString grid;      // flexgrid1..flexgrid7
    QChar grup;        // letter of `laporan.grup`
    QString kodeAwal;  // the code chosen when the tab is selected
    int hak;           // position in the rights string (44..50)
};

// The seven groups in tab order.
const QList<Kelompok>& kelompokLaporan();
// The group a code belongs to (by its letter), or nullptr.
const Kelompok* kelompokDari(const QString& kode);
// Whether the login grants the group of that tab (the launcher's rights boxes).
bool bolehKelompok(const Sesi& sesi, const Kelompok& kelompok);

// The query of one tab: code and title of its group, by title; group b in stored order.
QString perintahKelompok(const Kelompok& kelompok);

// What an item of a dispatch does to a control of the parameter window (named by `kontrol`;
// empty for the window itself).
enum class Langkah {
    Tampil,       // made visible
    Sembunyi,     // hidden
    Judul,        // caption := nilai (a window's title for the window itself)
    Lebar,        // width := nilai twips
    Kiri,         // left := nilai twips
    Teks,         // text := nilai
    BukaKunci,    // a read-only text box made editable
    RataKanan,    // text aligned right
    Fokus,        // focus, after everything else
    Isi,          // a list filled by the fill named in nilai (see IsiDaftar)
    AwalBulan,    // a date picker := the first day of the current month, a text := awalBulan;
                  // the period keeps it across dispatches
};

struct Aksi {
    Langkah langkah;
    QString kontrol;
    QString nilai;
};

enum class Jenis {
    Jendela,  // shows `jendela` and makes `tombol` visible
    Cetak,    // prints at once through the report list's operation `cetak`
    Tanya,    // asks the b5 question: Yes prints `cetak`, No `cetakLain`
};

struct EntriLaporan {
    QString kode;
    Jenis jenis = Jenis::Jendela;
    QString jendela;  // parameter window
    QString tombol;   // its report button made visible (empty: the window has only one, shown)
    QList<Aksi> aksi;
    QString cetak;      // print operation of the report list
    QString cetakLain;  // the No answer of the question
};

// The 108 codes.
const QList<EntriLaporan>& tabelLaporan();
// The entry of a code, compared as the whole text; nullptr for a code the table lacks.
const EntriLaporan* cariLaporan(const QString& kode);
// Every report button the table shows in a window, and those its other openers show: what a
// reset of that window hides.
QStringList tombolJendela(const QString& jendela);

// The b5 question.
QString tanyaPersediaan();

// A list the dispatcher fills from the database.
struct IsiDaftar {
    QString nama;     // the name used in the table ("salesman", "user", "bank", "assembling")
    QString perintah;
    QString kolom;
    QString pesanKosong;  // said (title "Pesan") when the query has no row
};
const IsiDaftar* cariIsian(const QString& nama);
// The values of a fill's column, in query order. Throws GalatDatabase.
QStringList bacaIsian(const QSqlDatabase& db, const IsiDaftar& isian);

// "01-" + the month's short name as the reports print it + "-" + the two-digit year of `hari`
// (01-Mar-25, 01-Agu-25).
QString awalBulan(const QDate& hari);

}  // namespace selvantar::reports
