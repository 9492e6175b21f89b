#include "cashbank/transaksi.h"

#include "cashbank/bank.h"
#include "core/angka.h"
#include "core/hak.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/daftar_akun.h"
#include "ledger/jurnal.h"
#include "ledger/penghubung.h"
#include "masterdata/job.h"

namespace selvantar::kasbank {
namespace {

const QString kBelum = QStringLiteral("Belum");

std::optional<bank::Bank> bankTransaksi(const QSqlDatabase& db, const Transaksi& t)
{
    if (t.kodeBank.trimmed().isEmpty())
        throw GalatData(QStringLiteral("Bank belum dipilih!"));
    auto b = bank::baca(db, t.kodeBank);
    if (!b)
        throw GalatData(QStringLiteral("Kode bank %1 tidak ada dalam daftar bank.").arg(t.kodeBank.trimmed()));
    return b;
}

// The book entry of the voucher: the bank's code, name, account number and account as `bank`
// holds them; the cash account is the 'kas' link's.
Entri entri(const QSqlDatabase& db, const Transaksi& t)
{
    Entri e;
    e.buku = t.buku;
    e.arah = t.arah;
    e.nomorDiLayar = t.nomorDiLayar;
    e.tanggal = t.tanggal;
    e.noRef = t.noRef;
    e.keterangan = t.keterangan;
    e.baris = t.baris;
    e.bolehTanpaBaris = true;
    if (t.buku == Buku::Bank) {
        const auto b = bankTransaksi(db, t);
        e.bank = bank::Databank{b->kode, b->nama, b->noRek, b->perkiraan, b->deskripsi};
    } else if (const auto kas = ledger::bacaPeran(db, QStringLiteral("kas")); kas && !kas->perkiraan.isEmpty()) {
        e.akunKas = AkunKas{kas->perkiraan, kas->deskripsi};
    }
    return e;
}

}  // namespace

QString pesanGagalSimpan() { return QStringLiteral("Penyimpanan gagal atau Masih ada data yang belum diisi!"); }

bool dibebankanKeJob(const Transaksi& t) { return t.arah == Arah::Keluar && !t.kodeJob.trimmed().isEmpty(); }

QList<ledger::BarisJurnal> barisJurnal(const Transaksi& t, const AkunKas& akun)
{
    const bool masuk = t.arah == Arah::Masuk;
    double total = 0;
    for (const BarisBuku& b : t.baris)
        total += b.jumlah;
    // A bank receipt's bank line and a receipt's counter lines are the ones left unvalidated.
    const bool validKas = t.buku == Buku::Kas || !masuk;
    QList<ledger::BarisJurnal> baris;
    baris.reserve(t.baris.size() + 1);
    baris.append({akun.perkiraan, akun.deskripsi, masuk ? total : 0.0, masuk ? 0.0 : total,
                  validKas ? kBelum : QString()});
    for (const BarisBuku& b : t.baris)
        baris.append({b.perkiraan, b.deskripsi, masuk ? 0.0 : b.jumlah, masuk ? b.jumlah : 0.0,
                      masuk ? QString() : kBelum});
    return baris;
}

QString pesanJumlahBaris(const QString& perkiraan)
{
    return QStringLiteral("Jumlah perkiraan %1 harus lebih dari 0 !").arg(perkiraan.trimmed());
}

Transaksi periksa(const QSqlDatabase& db, const Transaksi& t)
{
    // The book entry and the journal take the same texts.
    panjang::periksa({{t.noRef, ledger::panjangNoRef}, {t.keterangan, ledger::panjangKeterangan}});
    if (t.buku == Buku::Bank)
        bankTransaksi(db, t);
    Transaksi tersimpan = t;
    for (BarisBuku& b : tersimpan.baris) {
        // The page fixes the direction (in or out): a line's amount is above 0. Written so that
        // an amount that is no number is refused too.
        if (!(angka::bulat2(b.jumlah) > 0))
            throw GalatData(pesanJumlahBaris(b.perkiraan));
        const auto akun = ledger::akunDetail(db, b.perkiraan);
        if (!akun)
            throw GalatData(QStringLiteral("Nomor perkiraan %1 bukan perkiraan detail.").arg(b.perkiraan.trimmed()));
        // The grid's name may be empty or another account's when the number was typed and
        // left without Enter.
        b.deskripsi = akun->deskripsi;
    }
    if (dibebankanKeJob(t))
        job::periksa(db, t.kodeJob);
    return tersimpan;
}

HasilTransaksi simpanTransaksi(Simpanan& s, const Transaksi& dariLayar)
{
    s.periksaHak({hak::transaksiKas});
    const Transaksi t = periksa(s.db(), dariLayar);
    const Entri e = entri(s.db(), t);
    HasilTransaksi hasil;
    hasil.bank = e.bank;
    hasil.baris = t.baris;
    hasil.nomor = tulisBuku(s, e);
    // The book has taken the 'kas' link by now: a cash entry without one is refused there.
    const AkunKas akun =
        e.buku == Buku::Bank ? AkunKas{e.bank->perkiraan, e.bank->deskripsi} : e.akunKas.value_or(AkunKas{});
    const double total = jumlah(e);

    ledger::Jurnal j;
    j.tanggal = t.tanggal;
    j.noRef = t.noRef;
    j.keterangan = t.keterangan;
    j.kode = QStringLiteral("kas");
    j.jumlah = total;
    j.baris = barisJurnal(t, akun);
    hasil.nomorJurnal = ledger::tulisJurnal(s, j);

    if (dibebankanKeJob(t))
        hasil.nomorJc =
            job::catatBiaya(s, {t.nomorJcDiLayar, t.tanggal, t.kodeJob, hasil.nomor, t.keterangan, total});
    return hasil;
}

}  // namespace selvantar::kasbank
