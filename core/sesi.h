#pragma once
// Who is logged in: owned by the main window and handed to every window that reads it.
#include <QString>

namespace selvantar {

struct Sesi {
    QString namaUser;      // as typed at the login
    QString userId;        // two characters inside every document number
    QString hak;           // rights string, one character per position
    bool kasir = false;    // the companion cashier program is in use ('retail')
    bool setup = false;    // the first-time setup wizard is running
    // The login applied the rights string: from then on every window opened with this session
    // asks it (ui/registri.h). Windows made without a login (a tool, a test) open freely.
    bool hakBerlaku = false;
    // The connection of the company file the rights are read from: set, `segarkanHak` takes the
    // rights as the administrator left them in the file, not as they were at the login.
    QString koneksi;

    // The launcher's rights boxes: granted until the login's rights string switches them off
    // (core/hak.h gives the position of each).
    bool CEditHpp = true;   // see and edit purchase price and average cost
    bool CEtalase = true;   // move stock between warehouse and display shelf
    bool CDsaldo = true;    // see account balances
    bool CBbantu = true;    // see the subsidiary ledger
    bool CCommand1 = true;  // report groups 1..7 of the report list
    bool CCommand2 = true;
    bool CCommand3 = true;
    bool CCommand4 = true;
    bool CCommand5 = true;
    bool CCommand6 = true;
    bool CCommand7 = true;
    bool CTrJual = true;    // create sales invoices, orders, returns
    bool COrJual = true;
    bool CRtJual = true;
    bool CTrBeli = true;    // create purchases, purchase orders, purchase returns
    bool COrBeli = true;
    bool CRtBeli = true;
    bool EditJual = true;   // change the selling price on a sale

    // Position k (1-based) is granted when its character reads as a number other than 0
    // ("1", or "2" for a greyed box); a missing position counts as "0".
    bool boleh(int posisi) const;

    // The rights string and boxes read again from the file (`koneksi`), before a window opens:
    // a change the administrator saved since the login applies. Nothing without a connection.
    void segarkanHak();
};

}  // namespace selvantar
