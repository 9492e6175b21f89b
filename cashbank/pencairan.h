#pragma once
// Clearing a giro: the day the bank pays it, its value leaves the giro link account and reaches
// the cash or a bank account (received giro, less the bank's fee), or leaves the bank account it
// was drawn on (issued giro). One clearing is one save: a journal, the giro's new state with its
// clearing day, and a cash or bank book entry.
//
//     Simpanan s(db, userId);
//     giro::PencairanMasuk p;
//     p.nomor = nomorRegister;  p.biaya = biaya;  p.tanggal = hariDibuka;
//     p.bank = bankPilihan;                       // none: into the cash
//     giro::cairkanMasuk(s, p);
//     s.selesai();
//
// The giro is re-read under the save lock: it must still be uncleared, and its number, amount
// and bank account are the stored ones, not what a list loaded earlier shows. A giro moved on
// meanwhile, a missing link account or an account the chart does not hold is refused with
// GalatData and the save writes nothing.
#include <optional>
#include <QDate>
#include <QString>

#include "cashbank/bank.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::giro {

// The amount a received giro brings in: its value less the bank's fee.
inline double jumlahDicairkan(double jumlahGiro, double biaya) { return jumlahGiro - biaya; }

struct PencairanMasuk {
    QString nomor;   // the register number
    double biaya = 0;
    QDate tanggal;   // of the journal, the book entry and the clearing
    std::optional<bank::Databank> bank;  // the bank the money goes to; none: the cash ('kas' link)
};

struct HasilPencairan {
    QString nomorJurnal;
    QString nomorBuku;  // KM, BM or BK
    double jumlah = 0;  // what moved into the cash or the bank, or out of the bank
};

// A received giro ('mb' → 'ms'), value G, fee F, N = G − F: journal "Pencairan BG : " + no_bg
// (amount N) with Dr cash or bank N, Dr 'ag' F when F is not 0, Cr 'bg' N + F; a KM or BM entry
// of N with one line on 'bg'.
HasilPencairan cairkanMasuk(Simpanan& simpanan, const PencairanMasuk& p);

// An issued giro ('kb' → 'ks'), value A: journal "Pencairan BG Keluar: " + no_bg with Dr 'hg' A,
// Cr the bank account it was drawn on; a BK entry of A on that bank with one line on 'hg'.
// A giro with no bank account is refused with pesanBankGiroKosong().
HasilPencairan cairkanKeluar(Simpanan& simpanan, const QString& nomor, const QDate& tanggal);

// " Isi (pilih) dulu nama Bank rekening giro nya "
QString pesanBankGiroKosong();

}  // namespace selvantar::giro
