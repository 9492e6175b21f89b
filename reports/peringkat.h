#pragma once
// The item rankings over the stock log of a period: how often each item was sold (all users, one
// user, or the items of one attribute value), which items sold for the most, how often and for
// how much each was received, which sold the most pieces; and the slow-moving stock mark. An
// item's rows are folded in the order they were written into one ranking row; the ranking is
// computed per run in memory, so two users' runs never mix.
#include <optional>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/report/data.h"

namespace selvantar::reports {

enum class JenisPeringkat {
    BestBuy,      // sales rows of items in the master, counted rows, with today's stock
    BestBuyUser,  // sales rows whose reference carries the user's id
    Nominal,      // every row, ranked by the value sold
    BarangMasuk,  // purchase rows, counted on the quantity in
    Atribut,      // sales rows, then the items of one attribute value with their stock on hand
    Kuantitas,    // every row of the items of one attribute value, ranked by the quantity out
};

// One ranking row; the stock columns are empty where the ranking has none.
struct BarisPeringkat {
    QString kode, nama, satuan;
    double beli = 0;
    double jual = 0;
    double total = 0;  // the count of rows, or the value sold
    double nilai = 0;
    std::optional<double> totals, etalase, barcode;  // warehouse, shelf, on hand (BestBuy)
    std::optional<double> sisa;                      // on hand (Atribut)
    QString keterangan1, keterangan2, keterangan3;
};

struct PermintaanPeringkat {
    JenisPeringkat jenis = JenisPeringkat::BestBuy;
    QDate mulai, sampai;
    QString userId;  // BestBuyUser
    QString kolom;   // Atribut, Kuantitas: keterangan1..3 (see kolomAtribut)
    QString nilai;   // Atribut, Kuantitas: the attribute's value
};

struct HasilPeringkat {
    QList<BarisPeringkat> baris;  // in print order; empty when the period has no row to count
    QStringList tidakKetemu;      // Atribut: codes of the period that are not in the master
    // The period had rows to count; for Atribut, before the chosen value kept some of them (a
    // period with sales but none of that value prints an empty report).
    bool adaData = false;
    // Another program saved into the file while the stock log was read (see DataLaporan).
    bool berubahSaatDibaca = false;
};

// The ranking. Throws GalatDatabase, or GalatData for an attribute column outside the three.
HasilPeringkat peringkat(const QSqlDatabase& db, const PermintaanPeringkat& p);

// The rows as the ranking layouts bind them: kode, nama, beli, jual, satuan, total, Nilai,
// totals, etalase, barcode, sisa, keterangan1..3.
platform::laporan::DataLaporan dataPeringkat(const QList<BarisPeringkat>& baris, bool berubahSaatDibaca = false);

// The item column of an attribute settings key: "k1" keterangan1, "k2" keterangan2, any other
// keterangan3.
QString kolomAtribut(const QString& kunci);

// `kolom` when it is one of the three attribute columns, which enter statements as names; else
// GalatData.
QString kolomAtributSah(const QString& kolom);

// The layout of a ranking: KMBarang4, KMBarang3, KMBarang5 or KMBarang2.
QString layoutPeringkat(JenisPeringkat jenis);

// The id of a login user by name; none for a name that no user has. Throws GalatDatabase.
std::optional<QString> idUser(const QSqlDatabase& db, const QString& nama);

// The user id a sales reference carries: the two characters before its last four.
QString userDariReferensi(const QString& noRef);

// What a ranking says before it runs (BestBuy, BestBuyUser, BarangMasuk, Atribut; empty for
// the others), and when it finds nothing.
QString pemberitahuanPeringkat(JenisPeringkat jenis);
QString pesanPeringkatKosong();  // "Belum ada data !"

// Marks every item slow ("Y") except those with a sale, a purchase or a cashier sale in the
// period ("N"), in one transaction. False, and nothing written, when there is no item.
// Throws GalatDatabase.
bool tandaiSlow(const QSqlDatabase& db, const QDate& mulai, const QDate& sampai);
// The items marked slow that have stock on hand, for `pbarangr2`; its `total` is left for
// isiNilaiStok (laporan_stok.h).
QString perintahSlow();

}  // namespace selvantar::reports
