#pragma once
// The giro dialogs as a document window's tests work them: a received giro taken from the list.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "cashbank/windows/Dbg.h"
#include "cashbank/windows/databg.h"
#include "tests/masterdata/mitra_uji.h"

namespace selvantar::uji {

// "Ambil Dari Daftar" (`ambil`, the window's button of "BG") clicked, the list's highlighted giro
// (the first) picked by Enter, and "Isi BG" filled with it confirmed by "OK".
inline void ambilGiroPertama(QPushButton* ambil)
{
    ambil->click();
    hapusTertunda();
    Dbg* daftar = Dbg::aktif();
    ASSERT_TRUE(daftar);
    QTest::keyClick(daftar->flexgrid, Qt::Key_Return);
    hapusTertunda();
    databg* g = databg::aktif();
    ASSERT_TRUE(g);
    g->Command1->click();
}

}  // namespace selvantar::uji
