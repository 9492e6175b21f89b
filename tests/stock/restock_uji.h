/*
 * Gives stock tests a shared fixture and the account numbers they post to. SetUp fixes the clock
 * and adds the item rows to the fixture's own database; a test then acts on that database and
 * reads single values back through angka and teks. TearDown must follow, because the clock lives
 * outside the fixture.
 */
#pragma once
// The re-stock tests' company: the template chart, three items on the inventory account 01.131
// (one of them inactive, one with a barcode and a code full of LIKE characters), user "01",
// and the clock at 5 March 2026, 10:00.
#include <gtest/gtest.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "core/jam.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

inline const QString kPersediaan = QStringLiteral("01.131");
inline const QString kPendapatanLain = QStringLiteral("04.212");
inline const QString kSelisihHpp = QStringLiteral("05.112");
inline const QString kBiayaLain = QStringLiteral("06.212");
inline const QString kLabaBerjalan = QStringLiteral("03.122");

class BarangReStock : public ::testing::Test {
protected:
    // B01 holds 10 in the warehouse and 6 on the shelf, counted as 12 and 4, hence beda 2 and
    // beda_e -2. The doubled quote in the third code is SQL escaping for one quote.
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        d.jalankan(QStringLiteral(
            "INSERT INTO barang (kode, nama, nunit, perkiraan_barang, deskripsi_barang, jumlah_akhir, jumlah_etalase,"
            " manual, beda, manual_e, beda_e, masuk, keluar, hpp, barcode, Status) VALUES"
            " ('B01', 'Gula Pasir', 'KG', '01.131', 'Persediaan Barang Dagang', 10, 6, 12, 2, 4, -2, 1, 1, 1000,"
            "  '8991234567890', 'Aktif'),"
            " ('B02', 'Beras', 'KG', '01.131', 'Persediaan Barang Dagang', 5, 7, 5, 0, 7, 0, 0, 0, 500, NULL,"
            "  'Aktif'),"
            " ('B%_''9', 'Kopi', 'PCS', '01.131', 'Persediaan Barang Dagang', 3, 0, 0, 0, 0, 0, 0, 0, 0, NULL,"
            "  'Aktif'),"
            " ('B03', 'Lama', 'PCS', '01.131', 'Persediaan Barang Dagang', 1, 0, 0, 0, 0, 0, 0, 0, 50, NULL,"
            "  'Tidak Aktif')"));
    }

    void TearDown() override { jam::setel({}); }

    // A missing row and a NULL both come back as 0, so expecting 0 does not prove that a row
    // exists.
    double angka(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return sql::satuNilai(d.db(), perintah, nilai).value_or(QVariant()).toDouble();
    }

    QString teks(const QString& perintah, const QVariantList& nilai = {}) const
    {
        return sql::satuNilai(d.db(), perintah, nilai).value_or(QVariant()).toString();
    }

    DatabaseUji d;
};

}  // namespace selvantar::uji
