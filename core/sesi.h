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

    // Position k (1-based) is granted unless it reads "0"; a missing position counts as "0".
    bool boleh(int posisi) const
    {
        if (posisi < 1 || posisi > hak.size())
            return false;
        return hak.at(posisi - 1) != QLatin1Char('0');
    }
};

}  // namespace selvantar
