#pragma once
// "KartuVoucher": one customer's voucher movements over a period, opened by "Kartu Voucher" of
// the customer list with "kode", "nama" and "tanggal" (both ends of the period). Nothing is
// shown until "Tampilkan".
#include <QDate>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

#include "platform/report/laporan.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

// The printout `kartuvoucher` of the customer's movements in [dari, sampai], ordered by id:
// company, customer and period labels, "Jumlah Awal"/"Jumlah Akhir" ("-" without rows, 0 as an
// empty text) and the signature block.
platform::laporan::Laporan kartuVoucher(const QSqlDatabase& db, const QString& kode, const QString& nama,
                                        const QDate& dari, const QDate& sampai);

class KartuV : public QWidget {
    Q_OBJECT
public:
    KartuV(const QSqlDatabase& db, const QVariantMap& nilai, QWidget* induk = nullptr);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QPushButton* ComButtonEx1;
    QPushButton* cmdCetak;
    QPushButton* cmdExit;
    QTableWidget* flexgrid;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;

    void tampilkan();
    void cetak();

private:
    QSqlDatabase db_;
};

}  // namespace selvantar
