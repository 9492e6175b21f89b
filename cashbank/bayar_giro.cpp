#include "cashbank/bayar_giro.h"

#include <cmath>

#include "cashbank/bank.h"
#include "core/angka.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/simpan.h"
#include "ledger/penghubung.h"

namespace selvantar::giro {

QString pesanDataKurang() { return QStringLiteral(" Data harus dilengkapi!"); }
QString pesanPerkiraanKosong() { return QStringLiteral(" Perkiraan harus diisi"); }
QString pesanMelebihi() { return QStringLiteral(" Nilai BG Tidak boleh melebihi Jumlah Bayar "); }
QString pesanBankTidakAda(const QString& kode)
{
    return QStringLiteral("Bank %1 tidak ada dalam Daftar Bank, pilih bank BG dengan tombol \"q\" !").arg(kode.trimmed());
}

std::optional<bank::Databank> bankGiro(const QSqlDatabase& db, const QString& kode)
{
    const std::optional<bank::Bank> b = bank::baca(db, kode);
    if (!b)
        return std::nullopt;
    bank::Databank hasil = bank::dataPilihan(*b);
    hasil.deskripsi = bank::namaAkun(db, b->perkiraan);
    return hasil;
}

std::optional<double> bacaNilai(const QString& teks)
{
    bool ok = false;
    const double nilai = angka::baca(teks, &ok);
    if (teks.trimmed().isEmpty() || !ok || !std::isfinite(nilai))
        return std::nullopt;
    return nilai;
}

std::optional<Jenis> arahDipilih(const BayarGiro& g)
{
    if (g.diteruskan())
        return Jenis::Keluar;
    return g.arah;
}

QString pesanArahBerubah(const BayarGiro& g, Jenis arah)
{
    const std::optional<Jenis> dipilih = arahDipilih(g);
    if (!dipilih || *dipilih == arah)
        return {};
    const QString sebagai = g.diteruskan()                ? QStringLiteral("diambil dari daftar BG untuk diberikan")
                            : *dipilih == Jenis::Keluar ? QStringLiteral("diisi sebagai BG yang diberikan")
                                                        : QStringLiteral("diisi sebagai BG yang diterima");
    const QString sekarang = arah == Jenis::Masuk ? QStringLiteral("menerima") : QStringLiteral("memberikan");
    return QStringLiteral("BG No : %1 %2, tetapi jumlah bayar sekarang %3 BG. Isi BG lagi !")
        .arg(g.noBg.trimmed(), sebagai, sekarang);
}

bool adaSisa(double nilai, double jumlah) { return angka::bulat2(nilai) < angka::bulat2(jumlah); }

QString periksa(const BayarGiro& g, std::optional<double> jumlah)
{
    if (g.noBg.trimmed().isEmpty() || g.bank.trimmed().isEmpty() || !g.tglCair.isValid() || !g.nilai || !jumlah)
        return pesanDataKurang();
    // A giro is worth something: the register refuses any other, so "OK" does too.
    if (angka::bulat2(*g.nilai) <= 0)
        return pesanNilaiKosong();
    if (adaSisa(*g.nilai, *jumlah) && g.akunSisa.trimmed().isEmpty())
        return pesanPerkiraanKosong();
    if (angka::bulat2(*g.nilai) > angka::bulat2(*jumlah))
        return pesanMelebihi();
    return {};
}

QString kodePenghubung(Jenis arah, const BayarGiro& g)
{
    return arah == Jenis::Keluar && !g.diteruskan() ? QStringLiteral("hg") : QStringLiteral("bg");
}

QList<ledger::BarisJurnal> barisJurnal(const QSqlDatabase& db, Jenis arah, const BayarGiro& g, double jumlah)
{
    if (const QString pesan = periksa(g, jumlah); !pesan.isEmpty())
        throw GalatData(pesan);
    if (const QString pesan = pesanArahBerubah(g, arah); !pesan.isEmpty())
        throw GalatData(pesan);
    const QString kode = kodePenghubung(arah, g);
    const ledger::Peran akun = ledger::peranWajib(db, kode);

    const bool masuk = arah == Jenis::Masuk;
    const auto baris = [masuk](const QString& perkiraan, const QString& deskripsi, double nilai) {
        return ledger::BarisJurnal{perkiraan, deskripsi, masuk ? nilai : 0.0, masuk ? 0.0 : nilai};
    };
    QList<ledger::BarisJurnal> hasil{baris(akun.perkiraan, akun.deskripsi, *g.nilai)};
    // The rest is what the document pays now less the giro, whatever the amount the dialog showed.
    if (adaSisa(*g.nilai, jumlah))
        hasil.append(baris(g.akunSisa, g.namaAkunSisa, jumlah - *g.nilai));
    return hasil;
}

GiroBaru giroBaru(const BayarGiro& g)
{
    GiroBaru baru;
    baru.noBg = g.noBg;
    baru.bank = g.bank;
    baru.namaBank = g.namaBank;
    baru.perkiraan = g.perkiraan;
    baru.deskripsi = g.deskripsi;
    baru.tglCair = g.tglCair;
    baru.jumlah = g.nilai.value_or(0.0);
    return baru;
}

QString catatRegister(Simpanan& simpanan, Jenis arah, const BayarGiro& g, const GiroBaru& baru)
{
    // One giro, one row: a giro filled in for the other way would add a second row for a giro
    // already listed, or list the partner's giro as one of ours.
    if (const QString pesan = pesanArahBerubah(g, arah); !pesan.isEmpty())
        throw GalatData(pesan);
    // A received giro is always new: only a giro given can be one taken from the list.
    if (g.diteruskan()) {
        teruskan(simpanan, g.nomorDiteruskan, g.nilai.value_or(0.0));
        return g.nomorDiteruskan;
    }
    if (arah == Jenis::Masuk)
        return catat(simpanan, arah, baru);
    // A giro the company gives is drawn on one of its banks: its clearing takes the money from
    // that bank's account. Name and account are the bank's of the code, as the list holds it now,
    // whatever the dialog showed.
    const std::optional<bank::Databank> b = bankGiro(simpanan.db(), baru.bank);
    // The dialog took the bank from the list: one gone since is another user's change, a refusal.
    if (!b || b->perkiraan.trimmed().isEmpty())
        throw dokumen::Ditolak(pesanBankTidakAda(baru.bank));
    GiroBaru dariBank = baru;
    dariBank.bank = b->kode;
    dariBank.namaBank = b->nama;
    dariBank.perkiraan = b->perkiraan;
    dariBank.deskripsi = b->deskripsi;
    return catat(simpanan, arah, dariBank);
}

QString periksaSimpan(const std::optional<BayarGiro>& g, double jumlah)
{
    if (!g || !g->jumlahBayar || angka::bulat2(*g->jumlahBayar) != angka::bulat2(jumlah))
        return pesanDataKurang();
    return periksa(*g, jumlah);
}

GiroTercatat catatGiro(Simpanan& simpanan, Jenis arah, const BayarGiro& g, double jumlah, const GiroBaru& baru)
{
    GiroTercatat hasil;
    hasil.baris = barisJurnal(simpanan.db(), arah, g, jumlah);
    hasil.nomor = catatRegister(simpanan, arah, g, baru);
    return hasil;
}

GiroTercatat beriGiro(Simpanan& simpanan, const BayarGiro& g, double jumlah, const DokumenGiro& d)
{
    GiroBaru baru = giroBaru(g);
    baru.kodePelanggan = baru.kodePemasok = d.kodeMitra;
    baru.pelanggan = baru.pemasok = d.namaMitra;
    baru.tglTerima = d.tanggal;
    baru.noRef = d.nomor;
    return catatGiro(simpanan, Jenis::Keluar, g, jumlah, baru);
}

}  // namespace selvantar::giro
