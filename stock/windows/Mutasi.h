#pragma once
// "Mutasi Barang": a transfer of several items between the warehouse and the display shelf,
// typed in the stock line grid. The direction ("Dari Gudang Ke Etalase" / "Dari Etalase Ke
// Gudang") chooses the number prefix ("GE"/"EG") and the location the stock check reads. "Simpan"
// writes the transfer (masterdata/mutasi.h) under the number drawn at the save; "Cetak" shows the
// note "Nota Mutasi" of the saved transfer.
#include <QSqlDatabase>

#include "core/sesi.h"
#include "masterdata/mutasi.h"
#include "platform/report/laporan.h"
#include "stock/windows/JendelaDokumenStok.h"

class QRadioButton;

namespace selvantar {

// The note of a stored transfer: its lines with its header and the company's name, address and
// telephone. Throws Galat when the rows cannot be read.
platform::laporan::Laporan notaMutasi(const QSqlDatabase& db, const QString& nomor);

class Mutasi : public JendelaDokumenStok {
    Q_OBJECT
public:
    Mutasi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    mutasi::Arah arah() const;
    // "Transaksi Baru": empty lines, reference "-", a new number; direction and date stay.
    void baru() override;
    void simpan() override;
    void cetak() override;

    QRadioButton* Option1;  // "Dari Gudang Ke Etalase"
    QRadioButton* Option2;  // "Dari Etalase Ke Gudang"

private:
    void tulisNomorArah();
};

}  // namespace selvantar
