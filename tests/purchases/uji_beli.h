#pragma once
// What the purchase and purchase-return save tests share: a company file from the template
// chart with supplier S01 (payable account 02.111) on 1 February 2024, the accounts the saves
// post to, and reading back what was stored.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/jam.h"
#include "core/nomor_dokumen.h"
#include "core/sql.h"
#include "tests/support/database_uji.h"

namespace selvantar::uji {

inline const QString kUserBeli = QStringLiteral("01");
inline const QString kPersediaan = QStringLiteral("01.131");
inline const QString kOngkir = QStringLiteral("05.113");      // 'bkb'
inline const QString kPpnMasukan = QStringLiteral("01.141");  // 'pb'

class UjiBeli : public ::testing::Test {
protected:
    void SetUp() override
    {
        jam::setel(QDateTime(QDate(2024, 2, 1), QTime(9, 30, 15)));
        d.jalankan(QStringLiteral("INSERT INTO pemasok (kode, nama, perkiraan, deskripsi) VALUES ('S01', 'PT Sumber', "
                                  "'02.111', 'Hutang Dagang')"));
    }
    void TearDown() override { jam::setel({}); }

    QVariant nilai(const QString& perintah, const QVariantList& p = {}) const
    {
        return sql::satuNilai(d.db(), perintah, p).value_or(QVariant());
    }
    int hitung(const QString& tabel) const { return nilai(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabel)).toInt(); }
    int penghitung(nomor::Penghitung p) const { return nomor::baca(d.db(), kUserBeli, p); }

    // One row by its key, its columns by name.
    QSqlQuery baris(const QString& perintah, const QVariantList& p = {}) const
    {
        QSqlQuery q = sql::jalankan(d.db(), perintah, p);
        EXPECT_TRUE(q.next()) << perintah.toStdString();
        return q;
    }

    DatabaseUji d;
};

}  // namespace selvantar::uji
