#pragma once
// The program-wide options that the settings window edits: switches and values of `tambahan`,
// the zero-stock rule of `jumlahakhir` and the report signature captions of the company row.
#include <QSqlDatabase>
#include <QString>

#include "core/perusahaan.h"

namespace selvantar {
class Simpanan;
}

namespace selvantar::setting_aplikasi {

struct Setting {
    bool retail = false;      // the companion cashier program is in use
    bool cekharga = false;    // warn on a sale below cost
    bool cetakharga = false;  // unit prices may be printed on the invoice
    bool stokNolDilarang = false;  // `jumlahakhir` 'n': no sale at zero stock
    bool ubahharga = false;   // item quantities may not be edited by hand
    bool gudang = false;      // multi-warehouse functions
    bool notakecil = false;   // small invoice format
    bool jatuhtempo = false;  // no sale to a customer with overdue receivables
    bool jobcosting = false;
    bool hidehpp = false;     // costs hidden in the costing windows
    bool pascas = false;      // customer password on cashier credit sales
    bool persenjual = false;  // selling prices follow cost by `nilaipersenjual` percent
    bool qvx = false;         // the online ledger service is used
    QString nilaipersenjual;  // as typed
    QString c1 = QStringLiteral("-");  // database name at the online ledger service
    QString c2 = QStringLiteral("-");  // its access key
    QString h1, h2, h3;       // captions of the three selling-price levels
    QString k1, k2, k3;       // captions of the three item note fields
    data_perusahaan::Footer footer{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                              QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
};

// The window's opening: adds the rows it owns that are missing, with their defaults, in one
// transaction, then reads everything. A row just added shows its default. Rows it does not own
// read as off or empty when missing; without a company row the captions stay "-".
Setting buka(const QSqlDatabase& db);

// Writes every option in one save; the price-level and note captions only when `retail` is on.
// Without a company row nothing is written: GalatData "penyimpanan gagal".
void simpan(Simpanan& simpanan, const Setting& setting);

}  // namespace selvantar::setting_aplikasi
