#pragma once
// Rules of the item lines of a trading document that the sales and purchase saves share beyond
// barang.h: the warehouse a save takes goods out of, and a return line's quantity.
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "masterdata/barang.h"

namespace selvantar::barang {

// ---- Goods taken out of the warehouse ----

// "No negative stock": the `jumlahakhir` row is there and reads other than "y", as the file's own
// rule reads it (no item's warehouse or shelf quantity may then go below 0).
bool stokMinusDilarang(const QSqlDatabase& db);

// "Jumlah stok <nama> di gudang tidak mencukupi, tinggal <jumlah_akhir> <nunit> !"
QString pesanStokKurang(const Barang& b);

// What one save takes out of the warehouse, item by item in small units: the lines of one item
// count together. A window checks the stock when the lines are entered, on what the file held
// then; the save adds its lines with the items as it read them under the lock and calls periksa
// before it writes, so another user's sale in between is refused with the item and what is left
// instead of by the file's own rule.
class AmbilGudang {
public:
    void tambah(const Barang& b, double jumlahKecil);
    // With "no negative stock": dokumen::Ditolak(pesanStokKurang) for the first item, in the order
    // added, whose lines take more than its warehouse quantity. Nothing otherwise.
    void periksa(const QSqlDatabase& db) const;

private:
    struct Ambil {
        Barang barang;
        double jumlah = 0;
    };
    QVector<Ambil> ambil_;
};

// ---- Return lines ----

// A return line's quantity, in the window as it is entered and again in the save: above 0. The
// line of a whole return (`returSemua`: its pick loads every line of the document, also one
// returned in full) may also stay at 0, which leaves that line of the document as it is. A
// negative quantity would move goods and money the wrong way and make the document's line
// returnable beyond what it held. The refusal names the item; empty when the quantity is taken.
QString pesanJumlahRetur(const QString& kode, const QString& nama, double jumlah, bool returSemua);
// GalatData(pesanJumlahRetur) when it is not empty.
void periksaJumlahRetur(const QString& kode, const QString& nama, double jumlah, bool returSemua);

// ---- Lines of the other documents ----

// A document line's quantity, in the save: above 0. A line of nothing moves nothing and is only
// a stray row; a line below 0 would move goods and money the other way than the document says
// (a sale taking goods in, an issue putting them back). An adjustment (`koreksi`) corrects an
// earlier document and may lower what it moved: its line may be below 0, never 0. The refusal
// names the item; empty when the quantity is taken (a quantity that is no number is refused).
QString pesanJumlahBaris(const QString& kode, const QString& nama, double jumlah, bool koreksi = false);
// GalatData(pesanJumlahBaris) when it is not empty.
void periksaJumlahBaris(const QString& kode, const QString& nama, double jumlah, bool koreksi = false);

}  // namespace selvantar::barang
