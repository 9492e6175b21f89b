#pragma once
// The online ledger service: its three GET requests (the list of ledger entries, an entry's lines,
// the receivables that go with it) and the reading of their JSON answers into the rows the client
// window shows. Requests run on Qt's network access and answer on the thread that sent them.
//
// The address, key and database name are given in; the key never appears in a text this file
// makes (the failure texts are our own, never the network layer's, which may name the address).
#include <functional>
#include <memory>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include "core/galat.h"
#include "ledger/posting.h"

class QNetworkAccessManager;

namespace selvantar {
class Simpanan;
}

namespace selvantar::bukuonline {

enum class Permintaan {
    Jurnal,   // "/rest-api/api/ledger": the list of entries
    Detail,   // "/rest-api/api/dledger": the lines of one entry, by its `Id`
    Piutang,  // "/rest-api/api/arecieve": the receivables of one entry, by its date
};

// How long a request may take in all, and how large its answer may be: a server that trickles
// or an answer too large to read at once ends the request with its own text.
struct Batas {
    int waktuMs = 30000;
    qint64 ukuran = 2 * 1024 * 1024;  // some 50,000 journal lines; read in a blink
};

struct Sambungan {
    QString alamat;        // "http://host[:port]" or https; empty: not set up
    QString kunci;         // QVX-KEY
    QString namaDatabase;  // dbname
    Batas batas;
};

// The request's address: the path of the kind and the query keys, every value percent-encoded.
QUrl alamatPermintaan(const Sambungan& sambungan, Permintaan permintaan, const QString& id = {});

// Whether a request may go to that address: the key travels in it, so only over https, or over
// plain http to this machine (a service run beside the program), where no one else sees it.
bool alamatAman(const QUrl& alamat);

// "Alamat layanan Quovexa belum diatur (alamat_buku_online)."
QString pesanAlamatKosong();

struct Jawaban {
    // TidakAman: not sent, the address is plain http to another machine. TerlaluBanyakPengalihan:
    // the service sent the request on more than `batasPengalihan` times.
    enum class Kegagalan {
        Tidak,
        TidakTerhubung,
        WaktuHabis,
        Sertifikat,
        TerlaluBesar,
        TidakAman,
        TerlaluBanyakPengalihan
    };
    Kegagalan kegagalan = Kegagalan::Tidak;
    int status = 0;
    QString alasan;  // the status's reason phrase
    QString isi;     // the body, read as UTF-8

    bool berhasil() const { return kegagalan == Kegagalan::Tidak && status == 200; }
};

// What the window writes for an answer that is not a success: "Status " code " " reason, or the
// failure's own text.
QString teksGagal(const Jawaban& jawaban);

// How many redirects one request follows: a service behind a proxy or two is reached, a loop ends.
inline constexpr int batasPengalihan = 5;

// Sends the requests. Each answer (or failure) reaches `selesai` once, on this object's thread;
// to an address alamatAman refuses nothing is sent (Kegagalan::TidakAman).
// The answer is read as it arrives, never more than `Batas::ukuran` of it, and the request ends
// at `Batas::waktuMs` however the server sends. A redirect is followed by one new request, only
// to an address alamatAman allows, at most `batasPengalihan` times.
class Klien : public QObject {
public:
    explicit Klien(QObject* induk = nullptr);
    void kirim(const Sambungan& sambungan, Permintaan permintaan, const QString& id,
               std::function<void(const Jawaban&)> selesai);

private:
    struct Perjalanan;
    void minta(const QUrl& alamat, const std::shared_ptr<Perjalanan>& perjalanan);

    QNetworkAccessManager* akses_;
};

// An answer that cannot be shown: its text says why ("Jawaban tidak dapat dibaca: …" or
// "Jawaban tidak sesuai: …").
class GalatJawaban : public Galat {
public:
    using Galat::Galat;
};

// The rows of one grid (its columns from 1, texts as shown) and the sums of its amount columns.
struct Tabel {
    QVector<QStringList> baris;
    // Each row's amounts at the two decimals shown: debit and credit, or the receivable's amount.
    QVector<double> nilai1, nilai2;
    double jumlah1 = 0;  // their sums
    double jumlah2 = 0;
};

// The list of entries: Id, tanggal, user, deskripsi, status, status2, tanggalia.
Tabel bacaDaftarJurnal(const QString& isi);
// The lines: Id, kode, tanggal, nomor, deskripsi, debet, kredit (standard format), user, status.
Tabel bacaDetail(const QString& isi);
// The receivables: Id, tanggal, kode, "AR- " deskripsi, nilai (standard format), user, status.
Tabel bacaPiutang(const QString& isi);

// A text of the service as the books take it: control characters (NUL, BEL, ...) and the marks
// that turn the writing direction (right-to-left overrides and the like) left out, a tab or a line
// break made a space.
QString teksBersih(const QString& teks);

// The answer re-indented for reading ("    " a level).
QString teksJson(const QString& isi);

// ---- The import of one entry ----

// A receivable of the entry, as its grid shows it.
struct PiutangEntri {
    QString kodePelanggan;
    QString keterangan;  // "AR- " + the service's description
    double jumlah = 0;
    QString idLayanan;   // the receivable's `Id` at the service; one without it is not imported
};

// One entry of the service as the window holds it; amounts at the two decimals shown.
struct EntriImpor {
    QString nomorDiLayar;  // the journal number the window shows
    QDate tanggal;
    QString noRef;
    QString keterangan;
    QList<ledger::BarisJurnal> baris;
    QVector<PiutangEntri> piutang;
    QString idLayanan;  // the entry's `Id` at the service, which its lines were fetched by
    // The date the receivables were fetched by (the entry's `tanggal` as the list shows it): the
    // service hands every entry of that date the same answer.
    QString tanggalPiutang;
};

struct HasilImporEntri {
    QString nomorJurnal;
    QStringList nomorPiutang;  // in the order of the receivables written
    QStringList dilewati;      // the receivables left out as imported before, each named
};

// What the user is told after an import that left receivables out: `dilewati`, one a line.
QString pesanPiutangDilewati(const QStringList& dilewati);

// The lines and receivables of the last answers, as values for the import.
QList<ledger::BarisJurnal> barisJurnal(const Tabel& detail);
QVector<PiutangEntri> daftarPiutang(const Tabel& piutang);

// "Import gagal!!! Masih ada perkiraan dan atau kode pelanggan yang belum di setup !"
QString pesanImporGagal();

// An account of the lines or a customer of the receivables is not in the books: the text begins
// with `pesanImporGagal()` and names what is missing.
class BelumDisetup : public GalatData {
public:
    using GalatData::GalatData;
};

// `imporEntri`: the entry as one hand-entered journal ('um', 'e', its number from the counter with
// the shown number's month) with every line through the posting rule, then per receivable the
// customer marked used and one open receivable ("RN" of today's month) with its line, all inside
// the caller's save; the entry's service `Id` is kept with the journal's number, and each
// receivable's with its own and the date of its answer. The service gives every entry of a date
// the receivables of that date: a receivable whose `Id` was imported before from that date's
// answer (with another entry) for the same customer and amount is left out and named in
// `dilewati`. One whose `Id` came before with another customer or amount, from another date's
// answer, or twice in this answer refuses the entry (GalatData), naming it, as its journal would
// otherwise be booked without it. Texts are taken as `teksBersih` makes them. Throws BelumDisetup for a
// missing account or customer, GalatData for an entry or a receivable without an `Id` (nothing
// would tell a second import of it), an unbalanced entry, a line on a heading account, an amount
// that is not a number or above the ceiling, a receivable not above 0, or a text longer than its
// column (naming the field, the line and the entry), and dokumen::Ditolak for an entry whose `Id`
// was imported before (by anyone).
HasilImporEntri imporEntri(Simpanan& simpanan, const EntriImpor& entri);

}  // namespace selvantar::bukuonline
