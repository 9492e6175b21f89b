#pragma once
// The closing rule every document window keeps (ui/tanya_tutup.h), as one table a window's test
// runs on its own kind: nothing entered closes at once; a line entered asks "Data belum disimpan.
// Keluar tanpa menyimpan ?" by "Keluar", by Esc and by the close box, No keeping the window with
// its line, Yes closing it; just saved closes without a word.
#include <functional>
#include <utility>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ui/pesan.h"
#include "ui/tanya_tutup.h"

namespace selvantar::uji {

enum class CaraTutup { Keluar, Esc, KotakTutup };

// One kind of document window: `buka` makes a fresh one, shown, and gives it with its "Keluar";
// `isi` enters a line into it and `simpan` saves what was entered; `jumlahBaris` counts its
// lines on the screen.
struct JendelaTutup {
    std::function<std::pair<QWidget*, QPushButton*>()> buka;
    std::function<void()> isi;
    std::function<void()> simpan;
    std::function<int()> jumlahBaris;
};

inline void tutupDengan(QWidget* w, QPushButton* keluar, CaraTutup cara)
{
    switch (cara) {
    case CaraTutup::Keluar:
        keluar->click();
        break;
    case CaraTutup::Esc:
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        break;
    case CaraTutup::KotakTutup:
        w->close();  // what the close box of the window (or of its frame in the main window) does
        break;
    }
}

inline void ujiTanyaTutup(const JendelaTutup& j, ui::PerekamPesan& rekam)
{
    enum Isi { Kosong, Diisi, Disimpan };
    struct Kasus {
        Isi isi;
        CaraTutup cara;
        bool jawab;
        bool ditanya;
        bool tertutup;
    };
    const Kasus kasus[] = {
        {Kosong, CaraTutup::Keluar, true, false, true},     {Diisi, CaraTutup::Keluar, false, true, false},
        {Diisi, CaraTutup::Keluar, true, true, true},       {Diisi, CaraTutup::KotakTutup, false, true, false},
        {Diisi, CaraTutup::KotakTutup, true, true, true},   {Kosong, CaraTutup::Esc, true, false, true},
        {Diisi, CaraTutup::Esc, false, true, false},        {Diisi, CaraTutup::Esc, true, true, true},
        {Disimpan, CaraTutup::KotakTutup, true, false, true},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(::testing::Message() << "isi " << k.isi << ", cara " << int(k.cara) << ", jawab " << k.jawab);
        const auto [w, keluar] = j.buka();
        if (k.isi != Kosong)
            j.isi();
        if (k.isi == Disimpan)
            j.simpan();
        const int baris = j.jumlahBaris();
        rekam.bersihkan();
        if (k.ditanya)
            rekam.jawabBerikut(k.jawab);
        tutupDengan(w, keluar, k.cara);
        EXPECT_EQ(rekam.teks(), k.ditanya ? QStringList{ui::teksBelumDisimpan()} : QStringList{});
        EXPECT_EQ(!w->isVisible(), k.tertutup);
        if (!k.tertutup)
            EXPECT_EQ(j.jumlahBaris(), baris);
    }
}

}  // namespace selvantar::uji
