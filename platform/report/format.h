#pragma once
// Display formats of report fields and labels, the way the layouts write them:
//   numbers  "#,##0", "#,##0.00", "#,###", "0.00", "#,##0.00;(#,##0.00)" (positive;negative;zero
//            sections), literal text around the digits ("Rp #,##0", quoted "..." or \x);
//   named    "Standard" (the program's "Standard" amount text), "Fixed", "General Number",
//            "Short Date" (DD/MM/YYYY), "Short Time" (HH:NN), "Long Time" (HH:NN:SS);
//   dates    D, DD, M, MM, MMM, MMMM, YY, YYYY, H, HH, N, NN, S, SS (case does not matter; "mm"
//            right after an hour means minutes) with Indonesian month names, e.g.
//            "DD-MMM-YYYY" -> 15-Agu-2025, "DD/MMMM/YYYY" -> 15/Agustus/2025, "DD/MM/YY".
// A value that does not fit its format (text under a number format) prints as it is; an empty
// value prints empty. Dates stored as ISO text ("2025-08-15", "2025-08-15 10:20:30") count as
// dates. Works on QtCore alone, so services and windows can both use it.
#include <memory>
#include <QString>
#include <QVariant>

namespace selvantar::platform::laporan {

// A format read once and applied to many values (a report field).
class Format {
public:
    Format();  // the plain format: the value's own text
    // Throws GalatLaporan, saying why, for a format it cannot read.
    explicit Format(const QString& pola);
    ~Format();
    Format(const Format&);
    Format& operator=(const Format&);

    QString terapkan(const QVariant& nilai) const;
    const QString& pola() const { return pola_; }

    struct Isi;

private:
    QString pola_;
    std::shared_ptr<const Isi> isi_;
};

// The value in the given format (an empty format gives the value's plain text: dates as
// DD/MM/YYYY, whole numbers without decimals). Throws GalatLaporan for a bad format.
QString format(const QVariant& nilai, const QString& pola);

// A value read as a number: numbers as they are, text in "Standard" or plain form. False (and
// 0) for an empty value or text that is no number.
bool bacaAngka(const QVariant& nilai, double* hasil);

// "Januari" ... "Desember" and "Jan" ... "Des" (bulan 1 to 12).
QString namaBulan(int bulan);
QString namaBulanPendek(int bulan);

}  // namespace selvantar::platform::laporan
