#pragma once
// Text lengths. Each typed text has the length of its column: the entry boxes take no more and
// the services refuse longer text, whatever a window let through. Codes have their own lengths
// beside their tables; the kinds below are for every column that has none of its own.
#include <initializer_list>
#include <QString>

namespace selvantar::panjang {

inline constexpr int nama = 50;      // names and descriptions of a record
inline constexpr int alamat = 100;   // addresses
inline constexpr int pendek = 30;    // telephone, fax, post code, tax number, references
inline constexpr int lain = 100;     // notes and any other typed text

// The refusal of a text longer than `batas`.
QString pesanTerlaluPanjang(int batas);

struct Isian {
    const QString& teks;
    int batas;
};

// True when every text fits its length.
bool muat(std::initializer_list<Isian> isian);

// Throws GalatData with `pesanTerlaluPanjang` for the first text longer than its length.
void periksa(std::initializer_list<Isian> isian);

}  // namespace selvantar::panjang
