#pragma once
// What the sales window reads once when it opens: its settings rows, each with a default when
// the row is missing (a missing row is never a failure), and the prefixes of its documents.
#include <QSqlDatabase>
#include <QString>

namespace selvantar::setting_jual {

struct Setting {
    bool cekharga = false;    // 'cekharga' "y": a price below cost needs a supervisor
    bool gudang = false;      // 'gudang' "y": the price basis frame "Multi Gudang" is offered
    bool cekStok = false;     // `jumlahakhir` "n": a line may not take more than the warehouse holds
    bool jatuhtempo = false;  // 'jatuhtempo' "y": no credit to a customer with overdue receivables
    int panjangBarcode = 0;   // 'barcode': a typed code this long or longer is a barcode
    QString labelBiaya = QStringLiteral("Biaya Kirim");  // 'p3'
    QString persenBiaya = QStringLiteral("0");           // 'p4'
    QString labelPpn = QStringLiteral("PPN");            // 'p7'
    QString persenPpn = QStringLiteral("0");             // 'p8'
};

Setting baca(const QSqlDatabase& db);

// A percentage whose trimmed text is "0" hides its box and its "%".
bool persenTersembunyi(const QString& persen);

// The kinds of sales invoice and the prefix of each number: "ST", an adjustment "SA".
enum class TipeFaktur { JualLangsung, DariOrder, Penyesuaian };
QString prefixFaktur(TipeFaktur tipe);
inline QString prefixOrder() { return QStringLiteral("SO"); }
inline QString prefixRetur() { return QStringLiteral("SR"); }

}  // namespace selvantar::setting_jual
