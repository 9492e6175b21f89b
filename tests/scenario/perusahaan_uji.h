#pragma once
// The company file the tests that drive whole days of saves start from: made from the template
// the build makes (business type '0000'), with its items, partners and opening capital.
//   A "Gula" (KG; SAK of 50) and B "Kopi" (PCS; DUS of 12) on 01.131, 04.111 and 05.111; R "Rokok"
//   on consignment for supplier S2, 5 put on the shelf by hand; customers C1 and UMUM on 01.121;
//   suppliers S1 and S2 on 02.111.
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include "core/berkas_database.h"
#include "core/database_baru.h"
#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "masterdata/barang.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/mitra.h"

namespace selvantar::uji {

inline const QDate kHariUsaha(2025, 3, 15);
inline const QDateTime kJamUsaha(kHariUsaha, QTime(10, 0));

namespace akun {
inline const QString kKas = QStringLiteral("01.111");
inline const QString kBank = QStringLiteral("01.112");
inline const QString kPiutang = QStringLiteral("01.121");
inline const QString kPersediaan = QStringLiteral("01.131");
inline const QString kHutang = QStringLiteral("02.111");
inline const QString kModal = QStringLiteral("03.111");
inline const QString kLaba = QStringLiteral("03.122");
inline const QString kPenjualan = QStringLiteral("04.111");
inline const QString kPendapatanLain = QStringLiteral("04.212");
inline const QString kHpp = QStringLiteral("05.111");
inline const QString kSelisih = QStringLiteral("05.112");
inline const QString kListrik = QStringLiteral("06.122");
}  // namespace akun

// A new company file at `path` from the build's template.
inline void buatPerusahaan(const QString& path)
{
    database_baru::buatDariTemplate(QStringLiteral(SELVANTAR_BUILD_DIR "/New/data.db"), path, QStringLiteral("0000"));
}

// The items and partners, in one save, then R's shelf quantity by hand.
inline void isiDataAwal(const QSqlDatabase& db, const QString& userId)
{
    using namespace akun;
    Simpanan s(db, userId);
    const auto barangBaru = [](QString kode, QString nama, QString nunit, QString bunit, double konversi) {
        barang::BarangBaru b;
        b.kode = kode;
        b.nama = nama;
        b.nunit = nunit;
        b.bunit = bunit;
        b.konversi = konversi;
        b.perkiraanBarang = kPersediaan;
        b.deskripsiBarang = QStringLiteral("Persediaan Barang Dagang");
        b.perkiraanPendapatan = kPenjualan;
        b.deskripsiPendapatan = QStringLiteral("Penjualan Barang Dagang");
        b.perkiraanHpp = kHpp;
        b.deskripsiHpp = QStringLiteral("Harga Pokok Penjualan");
        return b;
    };
    barang::tambah(s, barangBaru(QStringLiteral("A"), QStringLiteral("Gula"), QStringLiteral("KG"),
                                 QStringLiteral("SAK"), 50));
    barang::tambah(s, barangBaru(QStringLiteral("B"), QStringLiteral("Kopi"), QStringLiteral("PCS"),
                                 QStringLiteral("DUS"), 12));
    barang::BarangBaru r = barangBaru(QStringLiteral("R"), QStringLiteral("Rokok"), QStringLiteral("PCS"),
                                      QStringLiteral("PCS"), 1);
    r.konsinyasi = true;
    r.kdPemasok = QStringLiteral("S2");
    barang::tambah(s, r);

    const auto mitraBaru = [](QString kode, QString nama, QString perkiraan, QString deskripsi) {
        mitra::Mitra m;
        m.kode = kode;
        m.nama = nama;
        m.perkiraan = perkiraan;
        m.deskripsi = deskripsi;
        m.tglRegistrasi = kHariUsaha;
        return m;
    };
    mitra::tambah(s, mitra::Jenis::Pelanggan,
                  mitraBaru(QStringLiteral("C1"), QStringLiteral("Toko Sumber"), kPiutang,
                            QStringLiteral("Piutang Dagang")));
    mitra::tambah(s, mitra::Jenis::Pelanggan,
                  mitraBaru(QStringLiteral("UMUM"), QStringLiteral("Umum"), kPiutang,
                            QStringLiteral("Piutang Dagang")));
    mitra::tambah(s, mitra::Jenis::Pemasok,
                  mitraBaru(QStringLiteral("S1"), QStringLiteral("PT Gula Manis"), kHutang,
                            QStringLiteral("Hutang Dagang")));
    mitra::tambah(s, mitra::Jenis::Pemasok,
                  mitraBaru(QStringLiteral("S2"), QStringLiteral("CV Rokok Jaya"), kHutang,
                            QStringLiteral("Hutang Dagang")));
    s.selesai();

    // R's five on the shelf, put there by hand in the item's shelf data.
    Simpanan e(db, userId);
    barang::Etalase et;
    et.kode = QStringLiteral("R");
    et.jumlah = 5;
    barang::perbaruiEtalase(e, et, *barang::bacaData(db, et.kode), QStringLiteral("Admin"), kJamUsaha.time());
    e.selesai();
}

// The owner's capital paid into cash by a hand journal.
inline void setorModal(const QSqlDatabase& db, const QString& userId, double jumlah)
{
    using namespace akun;
    Simpanan s(db, userId);
    ledger::simpanJurnalBaru(s, {}, kHariUsaha, QStringLiteral("-"), QStringLiteral("Modal awal"),
                             {{kKas, QStringLiteral("Kas"), jumlah, 0}, {kModal, QStringLiteral("Modal Disetor"), 0, jumlah}});
    s.selesai();
}

}  // namespace selvantar::uji
