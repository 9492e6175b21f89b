#include "receivables/pelunasan.h"

#include <QSqlQuery>
#include <QVariant>

#include "cashbank/buku.h"
#include "core/hak.h"
#include "core/angka.h"
#include "core/dokumen.h"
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

// A settlement that takes the item past 0: an open balance left below 0, or a credit (a
// negative item) left above it. Compared at cents.
bool melampaui(double sebelum, double sesudah)
{
    return angka::bulat2(sebelum) >= 0 ? angka::bulat2(sesudah) < 0 : angka::bulat2(sesudah) > 0;
}

// One paid row against its item as stored now (`lunas`: the balance before and after). The
// page shows each item's balance and what the amount leaves of it, and the user typed the amount
// against that balance: once another save has changed it (the same item paid from a second
// window, say), the amount is refused whatever it is, so one payment is not recorded twice. A
// receipt beyond a receivable's 0 is the user's own choice while the balance is still the one
// shown; anything else beyond 0 is refused (bolehDibayar). A row
// that carries no loaded balance can only be held to what is open now.
void periksaSisa(Sisi sisi, const Baris& b, const pos_terbuka::BarisPembayaran& lunas)
{
    const QString jenis = sisi == Sisi::Piutang ? QStringLiteral("piutang") : QStringLiteral("hutang");
    if (b.sisaDimuat && angka::bulat2(*b.sisaDimuat) != angka::bulat2(lunas.sebelumnya))
        throw dokumen::sudahBerubah(QStringLiteral("Sisa %1 %2 sekarang %3, bukan %4 seperti saat dimuat")
                                        .arg(jenis, b.nomor.trimmed(), angka::standar(lunas.sebelumnya),
                                             angka::standar(*b.sisaDimuat)));
    if (!b.sisaDimuat && melampaui(lunas.sebelumnya, lunas.sisa))
        throw dokumen::sudahBerubah(QStringLiteral("Sisa %1 %2 sekarang %3, jumlah bayar %4 melebihinya")
                                        .arg(jenis, b.nomor.trimmed(), angka::standar(lunas.sebelumnya),
                                             angka::standar(b.jumlah)));
    if (const QString pesan = pesanTolakBayar(sisi, b.nomor, lunas.sebelumnya, b.jumlah); !pesan.isEmpty())
        throw GalatData(pesan);
}

}  // namespace

kasbank::AkunKas akunMitra(const QSqlDatabase& db, Sisi sisi, const QString& kode)
{
    QSqlQuery q = sql::jalankan(db,
                                sisi == Sisi::Piutang
                                    ? QStringLiteral("SELECT perkiraan, deskripsi FROM pelanggan WHERE kode = ?")
                                    : QStringLiteral("SELECT perkiraan, deskripsi FROM pemasok WHERE kode = ?"),
                                {kode.trimmed()});
    if (!sql::lanjut(q) || q.value(0).toString().trimmed().isEmpty())
        throw GalatData(sisi == Sisi::Piutang
                            ? QStringLiteral("Perkiraan piutang pelanggan %1 belum diisi.").arg(kode.trimmed())
                            : QStringLiteral("Perkiraan hutang pemasok %1 belum diisi.").arg(kode.trimmed()));
    return {q.value(0).toString(), q.value(1).toString()};
}

void catatUang(Simpanan& s, kasbank::Arah arah, const Uang& u, const CatatanUang& c, Hasil& hasil)
{
    const bool masuk = arah == kasbank::Arah::Masuk;
    if (u.caraBayar == CaraBayar::BG) {
        giro::GiroBaru baru = giro::giroBaru(*u.giro);
        const bool pelanggan = c.sisi == Sisi::Piutang;
        if (masuk) {
            // A giro received carries who gave it; no bank of ours or account.
            baru.namaBank.clear();
            baru.perkiraan.clear();
            baru.deskripsi.clear();
        }
        // Who gave a received giro; an issued one names its partner in both pairs.
        if (!masuk || pelanggan) {
            baru.kodePelanggan = c.kodeMitra;
            baru.pelanggan = c.namaMitra;
        }
        if (!masuk || !pelanggan) {
            baru.kodePemasok = c.kodeMitra;
            baru.pemasok = c.namaMitra;
        }
        baru.tglTerima = c.tanggal;
        baru.noRef = c.noRef;
        hasil.nomorGiro = giro::catatRegister(s, masuk ? giro::Jenis::Masuk : giro::Jenis::Keluar, *u.giro, baru);
        return;
    }

    kasbank::Entri e;
    e.buku = u.caraBayar == CaraBayar::Bank ? kasbank::Buku::Bank : kasbank::Buku::Kas;
    e.arah = arah;
    e.tanggal = c.tanggal;
    e.noRef = c.noRef;
    if (e.buku == kasbank::Buku::Bank) {
        e.keterangan = c.keterangan;
        e.bank = bank::kini(s.db(), *u.bank);
    } else {
        e.keterangan = c.keteranganKas;
    }
    e.baris = {{c.mitra.perkiraan, c.mitra.deskripsi, c.jumlah}};
    hasil.nomorBuku = kasbank::tulisBuku(s, e);
}

bool bolehDibayar(Sisi sisi, double sisa, double jumlah)
{
    // Only a receivable still owed may be paid past 0; a credit, of either side, never.
    return !melampaui(sisa, sisa - jumlah) || (sisi == Sisi::Piutang && angka::bulat2(sisa) >= 0);
}

QString pesanTolakBayar(Sisi sisi, const QString& nomor, double sisa, double jumlah)
{
    if (bolehDibayar(sisi, sisa, jumlah))
        return {};
    return angka::bulat2(sisa) < 0 ? pesanKembaliLebih(nomor, sisa, jumlah) : pesanBayarLebih();
}

QString pesanBayarLebih() { return QStringLiteral("Jumlah bayar lebih besar, silahkan di rubah"); }

QString pesanKembaliLebih(const QString& nomor, double sisa, double jumlah)
{
    return QStringLiteral("Kredit %1 hanya %2, tidak bisa dikembalikan %3. Isi paling banyak %2 !")
        .arg(nomor.trimmed(), angka::standar(sisa), angka::standar(jumlah));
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
    while (sql::lanjut(q)) {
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

bool adaYangDibayar(const Pelunasan& p)
{
    for (const Baris& b : p.baris)
        if (angka::bulat2(b.jumlah) != 0.0)
            return true;
    return false;
}

Arus arusUang(Sisi sisi, const Pelunasan& p)
{
    // A receipt takes money in, a payment gives it out; a page whose amounts add up below 0 gives
    // a credit back, however it is paid: the customer is paid (cash, bank, or a giro we give), the
    // supplier pays us (a giro we receive).
    const double total = jumlah(p);
    const bool kembali = angka::bulat2(total) < 0;
    const bool masuk = (sisi == Sisi::Piutang) != kembali;
    return {masuk ? kasbank::Arah::Masuk : kasbank::Arah::Keluar, kembali ? -total : total};
}

Hasil simpan(Simpanan& s, Sisi sisi, const Pelunasan& p)
{
    s.periksaHak({pos_terbuka::hakTransaksi(sisi)});
    const QSqlDatabase& db = s.db();
    const double total = jumlah(p);
    const bool adaUang = angka::bulat2(total) != 0.0;
    const Arus arus = arusUang(sisi, p);
    // A receipt or payment that settles nothing would only use up a number.
    if (!adaYangDibayar(p))
        throw GalatData(dokumen::pesanBelumLengkap());

    // Everything the journal needs is checked before anything is written.
    kasbank::AkunKas mitra;
    QList<ledger::BarisJurnal> baris;
    if (adaUang) {
        mitra = akunMitra(db, sisi, p.kodeMitra);
        baris = barisUang(db, arus.arah, p, arus.jumlah);
    }

    pos_terbuka::Pembayaran bayar;
    bayar.nomor = p.nomorDiLayar;
    bayar.tanggal = p.tanggal;
    bayar.kodeMitra = p.kodeMitra;
    bayar.namaMitra = p.namaMitra;
    bayar.caraBayar = uang::teksCara(p.caraBayar);
    if (p.caraBayar == CaraBayar::Bank)
        bayar.kodeBank = p.bank ? p.bank->kode : QString();
    if (p.caraBayar == CaraBayar::BG && p.giro)
        bayar.noBg = p.giro->noBg;
    bayar.keterangan = p.keterangan;
    for (const Baris& b : p.baris) {
        if (angka::bulat2(b.jumlah) == 0.0)
            continue;
        s.tentang(QStringLiteral("%1 %2").arg(sisi == Sisi::Piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang"),
                                              b.nomor.trimmed()));
        // Settled from the balance stored now, so a second window's receipt is not undone.
        // Checked before the item is written, so the page's own messages come before the file's.
        pos_terbuka::BarisPembayaran lunas =
            pos_terbuka::lunasi(s, sisi, b.nomor, b.jumlah, langkahAngsKe(b.jumlah),
                                [&](const pos_terbuka::BarisPembayaran& l) { periksaSisa(sisi, b, l); });
        lunas.noRef = b.noRef;
        lunas.keterangan = b.keterangan;
        bayar.baris << lunas;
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
    j.jumlah = arus.jumlah;
    // The partner's line is credited for money in (after the money) and debited for money out
    // (before it).
    const bool masuk = arus.arah == kasbank::Arah::Masuk;
    const ledger::BarisJurnal barisMitra{mitra.perkiraan, mitra.deskripsi, masuk ? 0.0 : arus.jumlah,
                                         masuk ? arus.jumlah : 0.0};
    if (masuk)
        baris.append(barisMitra);
    else
        baris.prepend(barisMitra);
    j.baris = baris;
    hasil.nomorJurnal = ledger::tulisJurnal(s, j);

    catatUang(s, arus.arah, p,
              {sisi, p.tanggal, hasil.nomor, p.keterangan, potong(sisi, p.keterangan), mitra, p.kodeMitra,
               p.namaMitra, arus.jumlah},
              hasil);
    return hasil;
}

}  // namespace selvantar::pelunasan
