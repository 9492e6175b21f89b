#pragma once
// The closing rule every document window keeps (ui/tanya_tutup.h), as one table a window's test
// runs on its own kind: nothing entered closes at once; a line entered asks "Data belum disimpan.
// Keluar tanpa menyimpan ?" by "Keluar", by Esc and by the close box, No keeping the window with
// its line, Yes closing it; just saved closes without a word.
#include <functional>
#include <utility>

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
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

// One kind of entry window (one record typed into boxes): `buka` makes a fresh one, shown and
// owned by the caller, and gives it with its "Keluar" and a box a user types into.
struct IsianTutup {
    QWidget* jendela;
    QPushButton* keluar;
    QLineEdit* kotak;
};

// Closing such a window: untouched it closes at once; with `ketik` typed into its box, "Keluar",
// the close box and Esc ask "Data belum disimpan. Keluar tanpa menyimpan ?", No keeping the
// window with what was typed, Yes closing it.
inline void ujiIsianTanyaTutup(const std::function<IsianTutup()>& buka, const QString& ketik, ui::PerekamPesan& rekam)
{
    struct Kasus {
        bool diketik;
        CaraTutup cara;
        bool jawab;
    };
    const Kasus kasus[] = {
        {false, CaraTutup::Keluar, true},     {false, CaraTutup::KotakTutup, true}, {true, CaraTutup::Keluar, false},
        {true, CaraTutup::KotakTutup, false}, {true, CaraTutup::Esc, false},        {true, CaraTutup::Keluar, true},
        {true, CaraTutup::KotakTutup, true},
    };
    for (const Kasus& k : kasus) {
        SCOPED_TRACE(::testing::Message() << "diketik " << k.diketik << ", cara " << int(k.cara) << ", jawab " << k.jawab);
        const IsianTutup j = buka();
        QApplication::setActiveWindow(j.jendela->window());
        j.kotak->setFocus();
        if (k.diketik) {
            j.kotak->selectAll();
            QTest::keyClicks(j.kotak, ketik);
        }
        const QString teks = j.kotak->text();
        rekam.bersihkan();
        if (k.diketik)
            rekam.jawabBerikut(k.jawab);
        tutupDengan(j.jendela, j.keluar, k.cara);
        EXPECT_EQ(rekam.teks(), k.diketik ? QStringList{ui::teksBelumDisimpan()} : QStringList{});
        const bool tertutup = !k.diketik || k.jawab;
        EXPECT_EQ(!j.jendela->isVisible(), tertutup);
        EXPECT_EQ(j.kotak->text(), teks);
    }
}

}  // namespace selvantar::uji
