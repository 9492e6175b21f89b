#pragma once
// The output-VAT export: the user's list of sales invoices (scratch rows of `temp_report`), the
// tax office's e-Faktur import file built from the ticked ones, and the two serial-number
// settings of the export window.
//
//     efaktur::isiDaftar(db, userId, efaktur::Rentang{dari, sampai});
//     QSqlQuery q = sql::jalankan(db, efaktur::perintahDaftar(), {userId});
//     const auto seri = efaktur::bacaSeri(txtNoSeri->text());          // none: refused
//     const efaktur::Ekspor e = efaktur::susun(db, daftar, *seri);
//     efaktur::tulis(berkas, e);
#include <optional>
#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace selvantar::efaktur {

// A period of invoice dates, both days included; no period means every invoice.
struct Rentang {
    QDate dari;
    QDate sampai;
};

// Rebuilds the user's scratch rows (of `userId` only), one per invoice of the period: t1 date,
// t2 number, t3 customer code, t4 customer name, n1 `totals`, n2 `piutang`, n3 `ppn`,
// t5 payment way, t6 remark. One transaction; returns how many.
int isiDaftar(const QSqlDatabase& db, const QString& userId, const std::optional<Rentang>& rentang);

// Reads the list back: id, t1, t2, t3, t4, n1, n2, n3, t5, t6 of the user's rows by date, then number.
QString perintahDaftar();

// A serial number is a whole number of at most this many digits, written zero-filled to it.
inline constexpr int digitSeri = 13;

// The first serial typed: a whole number of at most 13 digits; none for anything else.
std::optional<qint64> bacaSeri(const QString& teks);

// The message when the first serial (or the last one it leads to) is not such a number.
QString pesanSeriSalah();

// One row of the list, in list order: the invoice number and whether it is ticked.
struct Pilihan {
    QString nomor;
    bool dicentang = false;
};

// The file and what the user is told after it is written.
struct Ekspor {
    // The file's bytes: the three header rows, then per ticked invoice its FK row and its OF
    // rows; 19 cells a row joined by "," unquoted, each row ended by CR LF, 8-bit text (Latin-1).
    QByteArray isi;
    // "<invoice> <column>: <value as stored>" of cells that held a comma, CR, LF or double quote
    // (written as spaces) or characters beyond Latin-1 (written as "?", named after the value:
    // ` (ditulis "?": € Ł)`)
    QStringList dibersihkan;
    QStringList dilewati;        // ticked invoices left out, with the reason
    // "<invoice>: <NPWP as stored>" of buyers whose NPWP is not 15 digits (written as zeros)
    QStringList npwpDiganti;
};

// Builds the file from the ticked rows of `daftar`: per ticked invoice one FK row and one OF row
// per line, the FK row's serial `seriAwal` + its position in the list (from 0, unticked rows
// counted). The FK row holds the buyer's NPWP as 15 digits, the date as dd/MM/yyyy, and whole
// rupiah with the fraction dropped: its DPP is what the invoice's goods were charged, after its
// discount (its freight left out, as its VAT leaves it out). An OF row holds the line's unit price
// before its own discount and its quantity as they are, HARGA_TOTAL their product, and in cents its
// share of the FK row's DPP and VAT (the shares add up to the FK row exactly) with DISKON the rest
// of HARGA_TOTAL: the line's own discount and its share of the invoice's. When no line carries its
// own VAT (the sales window stores it on the header only), each line takes the invoice's rate of
// its DPP. Lines of goods sold VAT-free ("NON-BKP", as the line stored it: ppn_baris::sqlKena) are no part of a tax invoice: they write no OF
// row, and the FK row's DPP is the taxable lines' part of the goods (an invoice of VAT-free goods
// only is left out). An invoice whose customer row is missing (or that is no
// longer stored) is left out but keeps its position. Throws GalatData(pesanSeriSalah()) when the
// serials would need more than 13 digits.
Ekspor susun(const QSqlDatabase& db, const QVector<Pilihan>& daftar, qint64 seriAwal);

// The file's bytes (`susun` already wrote a character Latin-1 lacks as "?" and named it).
QByteArray teks(const Ekspor& ekspor);

// Writes the file, replacing one of that name only once the whole file is written. Throws Galat
// when it cannot be written.
void tulis(const QString& berkas, const Ekspor& ekspor);

// Stores the first serial and the count of serials in the settings 'nonsfp' and 'jmlnsfp', as
// their digits, both or neither. Throws GalatData(pesanSimpanGagal()) when one is not a whole
// number or its settings row is missing. The export sits in the sales menu: `userId` must hold
// its right "Penjualan" as the file holds it now (dokumen::Ditolak, nothing written).
void simpanSeri(const QSqlDatabase& db, const QString& userId, const QString& noSeri, const QString& jumlah);
QString pesanSimpanGagal();

}  // namespace selvantar::efaktur
