#pragma once
// A worksheet built in memory for the list exports ("Export Ke Excel"): cell values, a cell's
// font name and bold, fill colour, column widths, the automatic table format and subtotals.
// platform/spreadsheet/xlsx.h writes it to an .xlsx file and opens it in the desktop's program.
//
//   lembar::Lembar l;
//   l.tulis(1, 1, "DAFTAR SALDO");
//   l.setHuruf(1, 1, "Verdana", true);
//   l.tulis(3, 2, "0812");            // text stays text, leading zeros and all
//   l.tulisAngka(3, 4, 1250.5);       // a number, shown "#,##0.00"
//   l.tulisTanggal(3, 5, tanggal);    // a date, shown "dd/mm/yyyy"
//   l.subtotal(2, 1, {4});
//   lembar::ekspor(l);
#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace selvantar::platform::lembar {

// The fill the exports give their heading rows (the spreadsheet's colour number 36, light yellow).
inline const QColor kWarnaJudul{255, 255, 153};

struct Sel {
    QVariant nilai;        // a QString stays text; numbers are numbers; a QDate is a date
    QString formatAngka;   // the spreadsheet's number format of a number ("#,##0.00")
    QString huruf;         // font name; empty for the workbook's
    bool tebal = false;
    QColor warnaIsi;       // invalid: no fill
    bool otomatis = false; // inside the automatic table format
    QString rumus;         // a formula ("SUBTOTAL(9,D3:D5)"), `nilai` being its result

    bool kosong() const;
};

class Lembar {
public:
    explicit Lembar(const QString& nama = QStringLiteral("Sheet1"));

    const QString& nama() const { return nama_; }

    // Rows and columns count from 1, as in the spreadsheet.
    void tulis(int baris, int kolom, const QVariant& nilai);
    void tulisAngka(int baris, int kolom, double nilai, const QString& format = QStringLiteral("#,##0.00"));
    // Dates are written as dates (shown dd/mm/yyyy), so the sheet sorts and filters them as dates:
    // an empty cell for no date. The text form takes a date as the file stores it ("2026-12-17",
    // a time after it too); a text that reads as no date stays text.
    void tulisTanggal(int baris, int kolom, const QDate& tanggal);
    void tulisTanggal(int baris, int kolom, const QString& tersimpan);

    const Sel& sel(int baris, int kolom) const;  // an empty cell outside what was written
    QVariant nilai(int baris, int kolom) const { return sel(baris, kolom).nilai; }

    void setHuruf(int baris, int kolom, const QString& nama, bool tebal);
    // Bold over a block of cells (first row and column, last row and column).
    void setTebal(int baris1, int kolom1, int baris2, int kolom2, bool tebal = true);
    void setWarnaIsi(int baris1, int kolom1, int baris2, int kolom2, const QColor& warna);
    // The automatic table format over a block: thin borders round every cell; values and
    // number formats stay as they are.
    void formatOtomatis(int baris1, int kolom1, int baris2, int kolom2);

    void setLebarKolom(int kolom, double lebar);  // in characters, as the spreadsheet counts
    double lebarKolom(int kolom) const;           // -1 for the default width
    const QMap<int, double>& semuaLebarKolom() const { return lebar_; }

    int jumlahBaris() const { return int(sel_.size()); }
    int jumlahKolom() const;

    // The spreadsheet's subtotals: below the heading row `barisJudul`, each run of rows with the
    // same value in `kolomGrup` gets a row "<value> Total" holding the sum of each column of
    // `kolomJumlah` over the run, and a last row "Grand Total" the sums over all the rows. The
    // sums are SUBTOTAL formulas; the rows get outline levels (rows 2, totals 1).
    void subtotal(int barisJudul, int kolomGrup, const QList<int>& kolomJumlah);

    int tingkatBaris(int baris) const;  // outline level, 0 when none

private:
    Sel& ubah(int baris, int kolom);

    QString nama_;
    QList<QList<Sel>> sel_;  // [row - 1][column - 1]
    QList<int> tingkat_;     // [row - 1]
    QMap<int, double> lebar_;
};

// "A", "B", ..., "Z", "AA", ... for column 1, 2, ...
QString hurufKolom(int kolom);

}  // namespace selvantar::platform::lembar
