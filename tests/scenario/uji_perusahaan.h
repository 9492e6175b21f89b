#pragma once
// A test on a company file of its own (perusahaan_uji.h), opened under its own connection on the
// business day: the items and partners, 10,000,000.00 of capital in cash and S1's bill for 100 KG
// of A at 10,000.00 (01.131 1,000,000.00), all saved by ADMIN (01).
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include "core/database.h"
#include "core/jam.h"
#include "tests/scenario/buku_uji.h"
#include "tests/scenario/perusahaan_uji.h"
#include "tests/scenario/transaksi_uji.h"

namespace selvantar::uji {

class UjiPerusahaan : public ::testing::Test {
public:
    explicit UjiPerusahaan(QString koneksi) : koneksi_(std::move(koneksi)) {}

    void SetUp() override
    {
        jam::setel(kJamUsaha);
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("toko.db"));
        buatPerusahaan(path);
        const std::optional<QString> gagal = database::bukaFile(path, koneksi_);
        ASSERT_FALSE(gagal) << gagal->toStdString();
        db = QSqlDatabase::database(koneksi_);
        isiDataAwal(db, kAdmin);
        setorModal(db, kAdmin, 10000000);
        hari::beliKredit(db, kAdmin, 100, 0);
    }
    void TearDown() override
    {
        db = {};
        database::tutup(koneksi_);
        jam::setel({});
    }

    // The account's running balance.
    double saldo(const QString& akun) const
    {
        return satu(db, QStringLiteral("SELECT saldo1 FROM coa WHERE perkiraan = ?"), {akun}).toDouble();
    }

    static inline const QString kAdmin = QStringLiteral("01");
    QTemporaryDir dir;
    QSqlDatabase db;

private:
    QString koneksi_;
};

}  // namespace selvantar::uji
