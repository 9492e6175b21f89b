#pragma once
// The giro dialogs of the document windows: "BG" (`pbg`, a new giro or one from the received
// list), "Pilih BG" (`Dbg`, the received list) and "Isi BG" (`databg`, the giro's details). A
// document window opens the chain with its kind and the amount it pays or receives, and gets
// the giro back at "OK", once; while "Isi BG" is open it also gets the value and the rest as
// they change, for its giro frame.
//
//     bukaGiro(this, PemanggilGiro::ReturPenjualan, angka::baca(tjumlahR->text()),
//              {[this](const giro::BayarGiro& g) { giro_ = g; tkodeR->setFocus(); },
//               [this](double nilai, double sisa) {
//                   Text8->setText(angka::standar(nilai));
//                   Text9->setText(angka::standar(sisa));
//               }});
//
// The window keeps that copy for its save (giro::barisJurnal, giro::catatRegister) and drops it
// when it turns to cash or a bank, is emptied, or opens the chain again, ending its chain then
// (akhiriRantaiGiro(this)) so a dialog still open gives it nothing later. The dialogs serve only
// the window that opened them last: opening the chain for another window ends the first one's.
#include <functional>
#include <QDate>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QWidget>

#include "cashbank/bayar_giro.h"
#include "core/database.h"
#include "core/sesi.h"

namespace selvantar {

// Who opens the giro dialogs. A window that gives a giro goes through "BG"; one that receives a
// giro fills "Isi BG" at once, for a new giro.
enum class PemanggilGiro {
    Pembelian,       // purchase: "BG" Command1/Command7, "Pilih BG" Command1
    OrderPembelian,  // purchase order: Command3/Command8, Command2
    ReturPenjualan,  // sales return refunded: Command4/Command2, Command3
    BayarHutang,     // payment to a supplier: Command5/Command9, Command4
    PiutangManual,   // receivable entered by hand, paid out: Command6/Command10, Command5
    Penjualan,       // sales invoice, received
    OrderPenjualan,  // sales order's down payment, received
    ReturPembelian,  // purchase return refunded, received
    TerimaPiutang,   // receipt from a customer
    HutangManual,    // payable entered by hand, received
};

// A window that gives a giro (through "BG").
bool memberiGiro(PemanggilGiro p);

// What the window that opened the chain receives.
struct PenerimaGiro {
    std::function<void(const giro::BayarGiro&)> ok;      // "OK": the giro, once
    std::function<void(double nilai, double sisa)> berubah;  // the value and the rest as they change
};

// One opening of the chain: it holds the window, its kind, the amount it pays or receives and
// what it receives, from dialog to dialog.
struct RantaiGiro {
    QPointer<QWidget> pemanggil;
    PemanggilGiro jenis = PemanggilGiro::Penjualan;
    double jumlahBayar = 0;
    PenerimaGiro penerima;
    QSqlDatabase db;
    QDate tanggal;  // the document's date: a new giro's due date starts there (the day when invalid)
    // The user of the window: "Pilih BG" lists the received giros only to a user who may pass
    // them on (giro::hakTeruskan). A session without its rights applied (a test's) may.
    Sesi sesi;
};

// Opens the chain for `pemanggil`: "BG" with the window's pair of buttons for a giro given,
// "Isi BG" for a received giro. Any dialog of the chain open for another window is closed first.
// Returns the dialog shown.
QWidget* bukaGiro(QWidget* pemanggil, PemanggilGiro jenis, double jumlahBayar, PenerimaGiro penerima,
                  const QSqlDatabase& db = database::koneksi(), const QDate& tanggal = {}, const Sesi& sesi = {});

// The way a giro filled in through the chain of that kind goes: given (Keluar) for the windows
// that go through "BG", received (Masuk) for the others.
giro::Jenis arahGiro(PemanggilGiro p);

// Ends the chain of `pemanggil` (of any window when null): "BG" and "Pilih BG" close and a shown
// "Isi BG" is hidden; the window gets nothing. A window calls it when it turns to cash or a bank
// or is emptied while its giro dialog is still open.
void akhiriRantaiGiro(const QWidget* pemanggil = nullptr);

}  // namespace selvantar
