#pragma once
// The books against the stock: every inventory account's running balance equal, to the cent, to
// the value of the items booked on it as the stock value lists show them (each item's stock on
// hand, warehouse and shelf, times its average cost, rounded per item). Worked out by the test's
// own SQL, never through the services under test.
//
//     EXPECT_TRUE(uji::persediaanSamaNilaiStok(db)) << "seed " << seed;
#include <gtest/gtest.h>

#include <QSqlDatabase>

namespace selvantar::uji {

// Success when every account named by an item's `perkiraan_barang` has `saldo1` equal to its
// items' stock value; otherwise a failure naming each account that differs, with both figures.
::testing::AssertionResult persediaanSamaNilaiStok(const QSqlDatabase& db);

}  // namespace selvantar::uji
