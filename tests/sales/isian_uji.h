#pragma once
// The table of the document-window tests that type a line as a user does: values by keyboard,
// boxes left by a mouse click instead of Enter, and the stored row compared with the window's.
#include <initializer_list>
#include <ostream>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "core/angka.h"
#include "tests/support/database_uji.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar::uji {

// How the price box is left: a click into the payment box, Tab, or straight on "Simpan".
enum class Tinggalkan { Klik, Tab, Simpan };

// One line typed into a document: the code and Enter, then quantity and price typed over what
// the item brought, the quantity left by a click, the price as `cara` says; `diskon` is a
// percentage given with "d".
struct KasusIsian {
    const char* nama;
    QString jumlah;
    QString harga;
    QString diskon;
    Tinggalkan cara;
    QString keterangan;
    bool diskonTanpaEnter = false;  // the percentage box is left as `cara` says, not by Enter
};

inline void PrintTo(const KasusIsian& k, std::ostream* os) { *os << k.nama; }

inline void klik(QWidget* ke)
{
    QTest::mouseClick(ke, Qt::LeftButton, {}, QPoint(4, 4));
    QApplication::processEvents();
}

// The box's text replaced by `teks`, typed key by key.
inline void ketik(QLineEdit* kotak, const QString& teks)
{
    kotak->setFocus();
    kotak->selectAll();
    QTest::keyClicks(kotak, teks);
}

// The box with the focus left by `cara`; a save straight from it leaves on the button's press.
inline void tinggalkan(Tinggalkan cara, QWidget* kotakBayar, QWidget* simpan)
{
    if (cara == Tinggalkan::Klik)
        klik(kotakBayar);
    else if (cara == Tinggalkan::Tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else
        QTest::mousePress(simpan, Qt::LeftButton, {}, QPoint(4, 4));
    QApplication::processEvents();
}

// "Simpan" clicked, or released where it was pressed.
inline void simpanSetelah(Tinggalkan cara, QWidget* simpan)
{
    if (cara == Tinggalkan::Simpan)
        QTest::mouseRelease(simpan, Qt::LeftButton, {}, QPoint(4, 4));
    else
        klik(simpan);
}

// The price box left as the case says; a save straight from it leaves on the button's press.
inline void tinggalkanHarga(const KasusIsian& k, QWidget* kotakBayar, QWidget* simpan)
{
    tinggalkan(k.cara, kotakBayar, simpan);
}

inline void simpanSetelah(const KasusIsian& k, QWidget* simpan) { simpanSetelah(k.cara, simpan); }

// A stored line "kode|jumlah|satuan|harga|total" in the window's forms.
inline QString barisSepertiTampil(const QString& tersimpan)
{
    const QStringList f = tersimpan.split(QLatin1Char('|'));
    auto standar = [](const QString& n) { return angka::standar(n.toDouble()); };
    return QStringList{f.value(0), angka::ringkas(f.value(1).toDouble()), f.value(2), standar(f.value(3)),
                       standar(f.value(4))}
        .join(QLatin1Char('|'));
}

inline QString standar(const QString& nilai) { return angka::standar(nilai.toDouble()); }

// The header's amount boxes as shown: goods, freight, VAT, grand total, paid, rest.
inline QStringList kepalaTampil(std::initializer_list<const QLineEdit*> kotak)
{
    QStringList teks;
    for (const QLineEdit* k : kotak)
        teks << k->text();
    return teks;
}

// The boxes a header with a part paid is typed into, in the order they are typed.
struct KotakSebagian {
    QLineEdit* persenBiaya;
    QLineEdit* persenPpn;
    QLineEdit* jumlah;  // the line's quantity, once its item is in
    QLineEdit* harga;
    QLineEdit* bayar;
};

// Freight at 2.5 % and VAT at 11 %, one line of 3 at 333.33, each by Enter, then 500 paid now:
// amounts in cents on every row of the header (kepalaSebagian).
inline void ketikSebagian(const KotakSebagian& k)
{
    ketik(k.persenBiaya, QStringLiteral("2.5"));
    ketik(k.persenPpn, QStringLiteral("11"));
    ketik(k.jumlah, QStringLiteral("3"));
    klik(k.harga);
    ketik(k.harga, QStringLiteral("333.33"));
    QTest::keyClick(k.harga, Qt::Key_Return);
    ketik(k.bayar, QStringLiteral("500"));
    QTest::keyClick(k.bayar, Qt::Key_Return);
}
inline const QStringList kepalaSebagian{"999.99", "25.00", "110.00", "1,134.99", "500.00", "634.99"};

// The same amounts as `tabel` stored them (its rest in `kolomSisa`), in the window's form.
inline QStringList kepalaTersimpan(const QSqlDatabase& db, const QString& tabel, const QString& kolomSisa)
{
    const QStringList f = baris(db, QStringLiteral("SELECT total, biaya_kirim, ppn, totals, uang_muka, %1 FROM %2")
                                        .arg(kolomSisa, tabel))
                              .value(0)
                              .split(QLatin1Char('|'));
    QStringList teks;
    for (const QString& n : f)
        teks << standar(n);
    return teks;
}

// The quantity boxes of a document window take no sign: a "-" typed into each is refused aloud,
// saying why, and the number stays as it was. With `penyesuaian` clicked (an adjustment) the first takes it.
inline void ujiJumlahTanpaMinus(const QList<QLineEdit*>& kotak, QAbstractButton* penyesuaian, ui::PerekamPesan& rekam)
{
    const auto ketikMinus = [](QLineEdit* k) {
        k->setText(QStringLiteral("2"));
        k->selectAll();
        QTest::keyClicks(k, QStringLiteral("-5"));
        return k->text();
    };
    for (QLineEdit* k : kotak) {
        SCOPED_TRACE(k->objectName().toStdString());
        rekam.bersihkan();
        EXPECT_EQ(ketikMinus(k), QStringLiteral("5"));
        EXPECT_EQ(rekam.teks(), QStringList{ui::pesanTidakBolehNegatif()});
    }
    penyesuaian->click();
    rekam.bersihkan();
    EXPECT_EQ(ketikMinus(kotak.first()), QStringLiteral("-5"));
    EXPECT_TRUE(rekam.semua().isEmpty());
}

}  // namespace selvantar::uji
