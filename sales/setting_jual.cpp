/*
 * Fills one settings record from the database by separate lookups, and derives from plain text
 * whether a percentage box is hidden and which prefix an invoice number gets.
 */
#include "sales/setting_jual.h"

#include "core/pengaturan.h"
#include "core/sql.h"
#include "masterdata/barang.h"

namespace selvantar::setting_jual {

using pengaturan::Bentuk;

Setting baca(const QSqlDatabase& db)
{
    Setting s;
    s.cekharga = pengaturan::aktif(db, QStringLiteral("cekharga"));
    s.gudang = pengaturan::aktif(db, QStringLiteral("gudang"));
    const auto stok = sql::satuNilai(db, QStringLiteral("SELECT Status FROM jumlahakhir ORDER BY rowid LIMIT 1"));
    // Without a row the check stays off, and so does a stored "N", as the comparison is
    // case-sensitive.
    s.cekStok = stok && stok->toString() == QStringLiteral("n");
    s.jatuhtempo = pengaturan::aktif(db, QStringLiteral("jatuhtempo"));
    s.panjangBarcode = barang::panjangBarcodeDari(pengaturan::baca(db, Bentuk::Saklar, QStringLiteral("barcode")).value_or(QString()));
    const auto nilai = [&](const char* kunci, QString& isi) {
        // Assigned only when a value came back, so the struct's default survives otherwise.
        if (const auto v = pengaturan::baca(db, Bentuk::Nilai, QString::fromLatin1(kunci)))
            isi = *v;
    };
    nilai("p3", s.labelBiaya);
    nilai("p4", s.persenBiaya);
    nilai("p7", s.labelPpn);
    nilai("p8", s.persenPpn);
    return s;
}

// Compares text, not a number: " 0 " hides the box, "0.00" or an empty text does not.
bool persenTersembunyi(const QString& persen) { return persen.trimmed() == QStringLiteral("0"); }

QString prefixFaktur(TipeFaktur tipe)
{
    return tipe == TipeFaktur::Penyesuaian ? QStringLiteral("SA") : QStringLiteral("ST");
}

}  // namespace selvantar::setting_jual
