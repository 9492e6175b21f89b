#include "receivables/pelunasan.h"

#include <QSqlQuery>
#include <QVariant>

#include "cashbank/buku.h"
#include "core/angka.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/penghubung.h"
#include "ledger/posting.h"

namespace selvantar::pelunasan {
namespace {

// The text columns of the journal header and the cash book hold 50 characters on the receipt
// side; the bank book keeps the whole description.
QString potong(Sisi sisi, const QString& teks) { return sisi == Sisi::Piutang ? teks.left(50) : teks; }

// The partner's receivable or payable account, as its row names it.
kasbank::AkunKas akunMitra(const QSqlDatabase& db, Sisi sisi, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db,
                                sisi == Sisi::Piutang
                                    ? QStringLiteral("SELECT perkiraan, deskripsi FROM pelanggan WHERE kode = ?")
                                    : QStringLiteral("SELECT perkiraan, deskripsi FROM pemasok WHERE kode = ?"),
                                {kode.trimmed()});
    if (!q.next() || q.value(0).toString().trimmed().isEmpty())
        throw GalatData(sisi == Sisi::Piutang
                            ? QStringLiteral("Perkiraan piutang pelanggan %1 belum diisi.").arg(kode.trimmed())
                            : QStringLiteral("Perkiraan hutang pemasok %1 belum diisi.").arg(kode.trimmed()));
    return {q.value(0).toString(), q.value(1).toString()};
}

// The account the money comes into (a receipt) or goes out of (a payment): the 'kas' link or
// the bank the page keeps.
kasbank::AkunKas akunUang(const QSqlDatabase& db, const Pelunasan& p)
{
    if (p.cara == Cara::Bank) {
        if (p.bank.kode.trimmed().isEmpty() || p.bank.perkiraan.trimmed().isEmpty())
            throw GalatData(QStringLiteral("Bank belum dipilih."));
        return {p.bank.perkiraan, p.bank.deskripsi};
    }
    const auto kas = ledger::bacaPeran(db, QStringLiteral("kas"));
    if (!kas || kas->perkiraan.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Perkiraan penghubung kas belum diisi."));
    return {kas->perkiraan, kas->deskripsi};
}

}  // namespace

QString teksCara(Cara c)
{
    switch (c) {
    case Cara::Kas:
        return QStringLiteral("Kas");
    case Cara::Bank:
        return QStringLiteral("Bank");
    case Cara::Giro:
        break;
    }
    return QStringLiteral("BG");
}

QString kodeJurnal(Sisi sisi) { return sisi == Sisi::Piutang ? QStringLiteral("pt") : QStringLiteral("ht"); }

QVector<pelanggan::PiutangTerbuka> bacaTerbuka(const QSqlDatabase& db, Sisi sisi, const QString& kodeMitra,
                                               const QString& cari)
{
    // Payables have no instalments: they read as 0.
    QString perintah = sisi == Sisi::Piutang
                           ? QStringLiteral("SELECT tanggal, nomor, keterangan, sisa, no_ref, angs, angs_ke, nilai_pot "
                                            "FROM piutang WHERE kode_pelanggan = ? AND status = 'b'")
                           : QStringLiteral("SELECT tanggal, nomor, keterangan, sisa, no_ref, 0, 0, 0 "
                                            "FROM hutang WHERE kode_pemasok = ? AND status = 'b'");
    QVariantList nilai{kodeMitra};
    if (!cari.isEmpty()) {
        perintah += QStringLiteral(" AND keterangan LIKE ? ESCAPE '\\'");
        nilai << sql::polaMengandung(cari);
    }
    perintah += QStringLiteral(" ORDER BY tanggal, rowid");
    QSqlQuery q = sql::jalankan(db, perintah, nilai);
    QVector<pelanggan::PiutangTerbuka> hasil;
    while (q.next()) {
        pelanggan::PiutangTerbuka p;
        p.tanggal = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        p.nomor = q.value(1).toString();
        p.keterangan = q.value(2).toString();
        p.sisa = q.value(3).toDouble();
        p.noRef = q.value(4).toString();
        p.angs = q.value(5);
        p.angsKe = q.value(6);
        p.nilaiPot = q.value(7).toDouble();
        hasil << p;
    }
    return hasil;
}

int angsKeTersimpan(const QSqlDatabase& db, Sisi sisi, const QString& nomor)
{
    if (sisi != Sisi::Piutang)
        return 0;
    // The item the save settles: the open one of that number first.
    return sql::satuNilai(db,
                          QStringLiteral("SELECT IFNULL(angs_ke, 0) FROM piutang WHERE nomor = ? "
                                         "ORDER BY status = 'b' DESC, rowid LIMIT 1"),
                          {nomor.trimmed()})
        .value_or(QVariant(0))
        .toInt();
}

int langkahAngsKe(double jumlah)
{
    const double j = angka::bulat2(jumlah);
    return j > 0 ? 1 : (j < 0 ? -1 : 0);
}

double jumlah(const Pelunasan& p)
{
    double total = 0;
    for (const Baris& b : p.baris)
        total += b.jumlah;
    return total;
}

Hasil simpan(Simpanan& s, Sisi sisi, const Pelunasan& p)
{
    const QSqlDatabase& db = s.db();
    const bool masuk = sisi == Sisi::Piutang;
    const double total = jumlah(p);
    const bool adaUang = angka::bulat2(total) != 0.0;

    // Everything the journal needs is checked before anything is written.
    kasbank::AkunKas mitra;
    kasbank::AkunKas uang;
    QList<ledger::BarisJurnal> barisUang;
    if (adaUang) {
        mitra = akunMitra(db, sisi, p.kodeMitra);
        if (p.cara == Cara::Giro) {
            if (!p.giro)
                throw GalatData(giro::pesanDataKurang());
            // Checked again against the amount as it is now; the rest is that amount less the value.
            barisUang = giro::barisJurnal(db, masuk ? giro::Jenis::Masuk : giro::Jenis::Keluar, *p.giro, total);
        } else {
            uang = akunUang(db, p);
            barisUang.append({uang.perkiraan, uang.deskripsi, masuk ? total : 0.0, masuk ? 0.0 : total});
        }
    }

    pos_terbuka::Pembayaran bayar;
    bayar.nomor = p.nomorDiLayar;
    bayar.tanggal = p.tanggal;
    bayar.kodeMitra = p.kodeMitra;
    bayar.namaMitra = p.namaMitra;
    bayar.caraBayar = teksCara(p.cara);
    if (p.cara == Cara::Bank)
        bayar.kodeBank = p.bank.kode;
    if (p.cara == Cara::Giro && p.giro)
        bayar.noBg = p.giro->noBg;
    bayar.keterangan = p.keterangan;
    for (const Baris& b : p.baris) {
        if (angka::bulat2(b.jumlah) == 0.0)
            continue;
        // Settled from the balance stored now, so a second window's receipt is not undone.
        pos_terbuka::BarisPembayaran baris = pos_terbuka::lunasi(s, sisi, b.nomor, b.jumlah, langkahAngsKe(b.jumlah));
        baris.noRef = b.noRef;
        baris.keterangan = b.keterangan;
        bayar.baris << baris;
    }
    Hasil hasil;
    hasil.nomor = pos_terbuka::tulisPembayaran(s, sisi, bayar);
    if (!adaUang)
        return hasil;

    ledger::Jurnal j;
    j.tanggal = p.tanggal;
    j.kode = kodeJurnal(sisi);
    j.noRef = hasil.nomor;
    j.keterangan = potong(sisi, p.keterangan);
    j.jumlah = total;
    const ledger::BarisJurnal barisMitra{mitra.perkiraan, mitra.deskripsi, masuk ? 0.0 : total, masuk ? total : 0.0};
    if (masuk)
        j.baris = barisUang << barisMitra;
    else
        j.baris = QList<ledger::BarisJurnal>{barisMitra} << barisUang;
    hasil.nomorJurnal = ledger::tulisJurnal(s, j);

    if (p.cara == Cara::Giro) {
        giro::GiroBaru baru = giro::giroBaru(*p.giro);
        if (masuk) {
            // A giro received carries who gave it; no bank of ours, account or supplier.
            baru.namaBank.clear();
            baru.perkiraan.clear();
            baru.deskripsi.clear();
            baru.kodePelanggan = p.kodeMitra;
            baru.pelanggan = p.namaMitra;
        } else {
            baru.kodePemasok = p.kodeMitra;
            baru.pemasok = p.namaMitra;
        }
        baru.tglTerima = p.tanggal;
        baru.noRef = hasil.nomor;
        hasil.nomorGiro =
            giro::catatRegister(s, masuk ? giro::Jenis::Masuk : giro::Jenis::Keluar, *p.giro, baru);
        return hasil;
    }

    kasbank::Entri e;
    e.buku = p.cara == Cara::Bank ? kasbank::Buku::Bank : kasbank::Buku::Kas;
    e.arah = masuk ? kasbank::Arah::Masuk : kasbank::Arah::Keluar;
    e.tanggal = p.tanggal;
    e.noRef = hasil.nomor;
    if (e.buku == kasbank::Buku::Bank) {
        e.keterangan = p.keterangan;
        e.bank = p.bank;
    } else {
        e.keterangan = potong(sisi, p.keterangan);
        e.akunKas = uang;
    }
    e.baris = {{mitra.perkiraan, mitra.deskripsi, total}};
    hasil.nomorBuku = kasbank::tulisBuku(s, e);
    return hasil;
}

}  // namespace selvantar::pelunasan
