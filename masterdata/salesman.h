#pragma once
// The salesmen (`salesman`): entered and deleted, never edited. Customers and invoices copy a
// salesman's code and name, so deleting one changes nothing else.
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace selvantar {
class Simpanan;
}

namespace selvantar::salesman {

struct Salesman {
    QString kodes;
    QString namas;
    QString alamats;
    QString telepons;
    QString faxs;
};

// The longest salesman code (the customer's salesman box takes the same).
inline constexpr int panjangKode = 12;

// Said when a code or a name is missing (title "Pesan").
QString pesanBelumDiisi();

// Every salesman in code order.
QVector<Salesman> daftar(const QSqlDatabase& db);

// A salesman has this code (letter case ignored).
bool kodeDipakai(const QSqlDatabase& db, const QString& kode);

// A new salesman, its code trimmed; an empty address, telephone or fax is stored as "-". The
// setup step 'salesman' is done. Throws GalatData (pesanBelumDiisi, or the used-code message).
void tambah(Simpanan& s, const Salesman& baru);

// Deletes the salesman with this code; nothing when there is none.
void hapus(Simpanan& s, const QString& kode);

}  // namespace selvantar::salesman
