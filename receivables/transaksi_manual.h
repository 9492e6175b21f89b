#pragma once
// A receivable or a payable entered by hand ("Transaksi Piutang", "Transaksi Hutang"): free-text
// lines with amounts whose total becomes one open item of the partner, while the same total
// leaves the company (a receivable: lent out in cash, from a bank or by giro) or comes in (a
// payable: received in cash, into a bank or as a giro). The page gathers the lines and the way
// of payment; the rules live here, by side, so the receivables and the payables windows share
// them.
//
//     Simpanan s(db, userId);
//     transaksi_manual::Transaksi t;      // the page as it stands
//     t.nomorDiLayar = txtnomorp->text(); ...
//     t.baris << transaksi_manual::Baris{kolom0, kolom1};
//     const auto h = transaksi_manual::simpan(s, pos_terbuka::Sisi::Piutang, t);
//     s.selesai();
//
// One save writes, all or nothing: the partner marked in use, the open item ('b', its whole
// amount outstanding) and its lines, the journal ("pt" or "ht", every line through the posting
// rule: the partner's account line by line against the money), the cash or bank entry or the
// giro's row, and for a payable charged to a job the job's cost.
#include <optional>
#include <QDate>
#include <QString>
#include <QVector>

#include "receivables/pelunasan.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::transaksi_manual {

using pos_terbuka::Sisi;

// One line of the page: column 0 and column 1.
struct Baris {
    QString keterangan;
    double jumlah = 0;
};

struct Transaksi : pelunasan::Uang {
    QString nomorDiLayar;  // the RN or PN number shown: its month is kept
    QDate tanggal;
    QDate jatuhTempo;
    QString kodeMitra;
    QString namaMitra;
    QString noRef = QStringLiteral("-");  // the typed reference
    QString keterangan;
    QVector<Baris> baris;
    // Payables only: the job the total is charged to, and the JC number shown.
    std::optional<QString> kodeJob;
    QString nomorJcDiLayar;
};

// The amount: the sum of the lines.
double jumlah(const Transaksi& t);

// The way the money goes: a receivable lends it out, a payable takes it in.
kasbank::Arah arahUang(Sisi sisi);

// Said when the save fails, an empty or unknown partner code among the causes (title "Pesan").
QString pesanGagal();  // "Penyimpanan gagal atau Masih ada data yang belum diisi!"

struct Hasil : pelunasan::Hasil {
    QString nomorJc;  // the job cost's JC number; empty without a job
};

// The save, inside the caller's Simpanan (see above). Refused with GalatData, before anything
// is written: pesanGagal for an empty or unknown partner code; the reasons of pelunasan::akunMitra,
// pelunasan::barisUang and job::catatBiaya otherwise.
Hasil simpan(Simpanan& s, Sisi sisi, const Transaksi& t);

// ---- The instalment term of a receivable ----

// Said when the term is empty or 0 (title "Pesan") and when it is not a whole number (no title).
QString pesanBelumDiisi();  // "Masih ada data yang belum diisi!"
QString pesanDataSalah();   // "Data Salah"

// The term as typed: a whole number above 0. Empty or 0: pesanBelumDiisi; anything else that is
// not a whole number: pesanDataSalah (GalatData both).
int bacaJangka(const QString& teks);

// The instalment amount of a receivable of `debet` over `angs` instalments: the whole amount
// divided by the term, whatever has been settled.
double nilaiAngsuran(double debet, int angs);

// Gives the receivable numbered `nomor` the term `angs` and the instalment amount that follows
// (`nilai_pot`); nothing else changes. Returns the new instalment amount. GalatData
// pesanDataSalah when no receivable has the number.
double ubahJangka(Simpanan& s, const QString& nomor, int angs);

}  // namespace selvantar::transaksi_manual
