#pragma once
// The cash book (`hkasbank`) and the bank book (`hbank`), with their lines in `dkasbank`: every
// receipt into and payment out of the company's cash or a bank account, written by one function
// inside the save of the window that moves the money (cash and bank transactions, receipts and
// payments of open items, return refunds, giro clearing, the cashier import). The journal of the
// same save is the caller's own (ledger::tulisJurnal); the book writes none.
//
//     Simpanan s(db, userId);
//     kasbank::Entri e;
//     e.buku = kasbank::Buku::Bank;
//     e.arah = kasbank::Arah::Keluar;
//     e.tanggal = tanggalDokumen;
//     e.noRef = nomorPembayaran;
//     e.keterangan = keterangan;
//     e.bank = bankPilihan;                       // the bank::Databank the window keeps
//     e.baris = {{akunHutang, namaAkun, jumlah}};
//     const QString nomorBuku = kasbank::tulisBuku(s, e);   // "BK" + MMYY + user + sequence
//     ... ledger::tulisJurnal(s, ...) ...
//     s.selesai();
#include <optional>
#include <QDate>
#include <QList>
#include <QString>

#include "cashbank/bank.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::kasbank {

enum class Buku { Kas, Bank };
enum class Arah {
    Masuk,   // receipt: `tipe` 'i', header `debet`, lines `kredit`
    Keluar,  // payment: `tipe` 'o', header `kredit`, lines `debet`
};

// The prefix of an entry's number: KM, KK, BM or BK (KM and KK share the counter `KM`, BM and BK
// the counter `BM`).
QString prefix(Buku buku, Arah arah);

// `tipe` of the header: "i" or "o".
QString tipe(Arah arah);

// One counter-account of an entry and its part of the amount.
struct BarisBuku {
    QString perkiraan;
    QString deskripsi;
    double jumlah = 0;
};

// The account the money moved in or out of, as the header stores it.
struct AkunKas {
    QString perkiraan;
    QString deskripsi;
};

struct Entri {
    Buku buku = Buku::Kas;
    Arah arah = Arah::Masuk;
    // The number the window has been showing (the cash and bank window): its month and year
    // are kept, the sequence comes from the counter at the save, and the prefix always follows
    // the book and the direction. Empty: this month's number, made now (every other writer).
    QString nomorDiLayar;
    QDate tanggal;
    QString noRef = QStringLiteral("-");
    QString keterangan;
    // The bank of a bank entry (required there): its code, name, account and account name are
    // copied into the header. Ignored for the cash book.
    std::optional<bank::Databank> bank;
    // The cash account of a cash entry; when not given, the 'kas' link account. (The cashier
    // import gives the 'kas' row of its own links.) Ignored for the bank book.
    std::optional<AkunKas> akunKas;
    // In the order they are to be kept; at least one. The header's amount is their sum.
    QList<BarisBuku> baris;
    // The cash and bank window keeps a voucher whose lines were all deleted: a header of 0 and
    // no line. Every other writer has its one line.
    bool bolehTanpaBaris = false;
};

// The header's amount: the sum of the lines.
double jumlah(const Entri& e);

// Writes one entry inside the caller's save: the number taken from the user's counter (raised),
// the header and its lines, nothing else. Returns the stored number. GalatData, and nothing
// written, when there is no line, a bank entry has no bank or the cash book has no 'kas' link.
// Whatever fails after it within the same save takes the entry and its number back with it.
QString tulisBuku(Simpanan& simpanan, const Entri& e);

}  // namespace selvantar::kasbank
