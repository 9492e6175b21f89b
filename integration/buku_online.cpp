#include "integration/buku_online.h"

#include <algorithm>
#include <cmath>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QTimer>
#include <QUrlQuery>

#include "core/angka.h"
#include "core/hak.h"
#include "core/panjang.h"
#include "core/dokumen.h"
#include "core/sql.h"
#include "core/simpan.h"
#include "ledger/jurnal.h"
#include "ledger/kelola_akun.h"
#include "masterdata/mitra.h"
#include "masterdata/pelanggan.h"
#include "receivables/pos_terbuka.h"
#include "integration/jnode.h"
#include "integration/json.h"

namespace selvantar::bukuonline {
namespace {

QString jalur(Permintaan p)
{
    switch (p) {
    case Permintaan::Jurnal:
        return QStringLiteral("/rest-api/api/ledger");
    case Permintaan::Detail:
        return QStringLiteral("/rest-api/api/dledger");
    case Permintaan::Piutang:
        return QStringLiteral("/rest-api/api/arecieve");
    }
    return {};
}

// Errors of the connection itself, before any HTTP answer: which failure the user is told.
Jawaban::Kegagalan kegagalanDari(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the transfer time-out cancels the reply
        return Jawaban::Kegagalan::WaktuHabis;
    case QNetworkReply::SslHandshakeFailedError:
        return Jawaban::Kegagalan::Sertifikat;
    default:
        return Jawaban::Kegagalan::TidakTerhubung;
    }
}

// A cell's text: text as it is, a number as written plainly, null or a missing key empty.
QString teksSel(const NilaiJson& entri, const QString& kunci)
{
    const NilaiJson* n = entri.cari(kunci);
    if (!n)
        return {};
    switch (n->jenis()) {
    case NilaiJson::Jenis::Teks:
        return teksBersih(n->teks());
    case NilaiJson::Jenis::Angka:
        return QString::number(n->angka(), 'g', 15);
    case NilaiJson::Jenis::Boolean:
        return n->boolean() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

// An amount: a number, or text holding one with "." as the decimal point.
double jumlahDari(const NilaiJson& entri, const QString& kunci, qsizetype ke)
{
    const NilaiJson* n = entri.cari(kunci);
    bool ok = false;
    double nilai = 0;
    if (n && n->jenis() == NilaiJson::Jenis::Angka) {
        nilai = n->angka();
        ok = true;
    } else if (n && n->jenis() == NilaiJson::Jenis::Teks) {
        nilai = n->teks().trimmed().toDouble(&ok);
    }
    // "nan" reads as a double, but it is no amount at all.
    if (!ok || std::isnan(nilai))
        throw GalatJawaban(QStringLiteral("Jawaban tidak sesuai: \"%1\" data ke-%2 bukan angka").arg(kunci).arg(ke + 1));
    // "inf" and amounts past the ceiling read as numbers, but no book can hold them.
    if (!angka::dalamBatas(nilai))
        throw GalatJawaban(angka::pesanTerlaluBesar() + QStringLiteral("\n\"%1\" data ke-%2").arg(kunci).arg(ke + 1));
    // What the grid shows is what the books get.
    return angka::bulat2(nilai);
}

// The root's "data" list, each entry an object; `isi` fills a row from an entry.
template <typename Isi>
Tabel bacaData(const QString& teks, Isi&& isi)
{
    NilaiJson akar;
    try {
        akar = baca_json(teks);
    } catch (const Galat& g) {
        throw GalatJawaban(QStringLiteral("Jawaban tidak dapat dibaca: ") + g.pesan());
    }
    const NilaiJson* data = akar.cari(QStringLiteral("data"));
    if (!data || !data->adalahDaftar())
        throw GalatJawaban(QStringLiteral("Jawaban tidak sesuai: tidak ada daftar \"data\""));
    Tabel tabel;
    tabel.baris.reserve(data->jumlah());
    for (qsizetype i = 0; i < data->jumlah(); ++i) {
        const NilaiJson& entri = data->elemen(i);
        if (!entri.adalahObjek())
            throw GalatJawaban(QStringLiteral("Jawaban tidak sesuai: data ke-%1 bukan objek").arg(i + 1));
        tabel.baris.append(isi(entri, i, tabel));
    }
    return tabel;
}

}  // namespace

QUrl alamatPermintaan(const Sambungan& s, Permintaan p, const QString& id)
{
    QUrl url(s.alamat.trimmed());
    url.setPath(url.path().chopped(url.path().endsWith(QLatin1Char('/')) ? 1 : 0) + jalur(p));
    QUrlQuery query;
    // Every value fully encoded: a key holding "&" or "+" reaches the service as typed.
    const auto tambah = [&](const QString& kunci, const QString& nilai) {
        query.addQueryItem(kunci, QString::fromLatin1(QUrl::toPercentEncoding(nilai.trimmed())));
    };
    tambah(QStringLiteral("QVX-KEY"), s.kunci);
    tambah(QStringLiteral("dbname"), s.namaDatabase);
    if (p != Permintaan::Jurnal)
        tambah(QStringLiteral("id"), id);
    url.setQuery(query);
    return url;
}

bool alamatAman(const QUrl& alamat)
{
    const QString skema = alamat.scheme().toLower();
    if (skema == QLatin1String("https"))
        return true;
    if (skema != QLatin1String("http"))
        return false;
    const QString host = alamat.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

QString pesanAlamatKosong() { return QStringLiteral("Alamat layanan Quovexa belum diatur (alamat_buku_online)."); }

QString teksGagal(const Jawaban& j)
{
    switch (j.kegagalan) {
    case Jawaban::Kegagalan::TidakTerhubung:
        return QStringLiteral("Tidak dapat terhubung ke layanan Quovexa");
    case Jawaban::Kegagalan::WaktuHabis:
        return QStringLiteral("Layanan Quovexa tidak menjawab");
    case Jawaban::Kegagalan::Sertifikat:
        return QStringLiteral("Sertifikat layanan Quovexa tidak sah");
    case Jawaban::Kegagalan::TerlaluBesar:
        return QStringLiteral("Jawaban layanan Quovexa terlalu besar");
    case Jawaban::Kegagalan::TidakAman:
        return QStringLiteral("Alamat layanan Quovexa harus https: API Key tidak dikirim tanpa enkripsi ke "
                              "komputer lain (http hanya untuk layanan di komputer ini)");
    case Jawaban::Kegagalan::TerlaluBanyakPengalihan:
        return QStringLiteral("Layanan Quovexa mengalihkan permintaan lebih dari %1 kali").arg(batasPengalihan);
    case Jawaban::Kegagalan::Tidak:
        break;
    }
    return QStringLiteral("Status %1 %2").arg(j.status).arg(j.alasan);
}

Klien::Klien(QObject* induk) : QObject(induk), akses_(new QNetworkAccessManager(this)) {}

// One request and the redirects it is sent on: one deadline and one count of hops for them all.
struct Klien::Perjalanan {
    Batas batas;
    QDeadlineTimer tenggat;
    int pengalihan = 0;
    std::function<void(const Jawaban&)> selesai;
};

void Klien::kirim(const Sambungan& s, Permintaan p, const QString& id, std::function<void(const Jawaban&)> selesai)
{
    auto perjalanan = std::make_shared<Perjalanan>();
    perjalanan->batas = s.batas;
    // One deadline for the whole request: a server that sends a byte now and then, or redirects
    // again and again, never lets a time-out between two bytes come.
    perjalanan->tenggat = QDeadlineTimer(s.batas.waktuMs);
    perjalanan->selesai = std::move(selesai);
    minta(alamatPermintaan(s, p, id), perjalanan);
}

void Klien::minta(const QUrl& alamat, const std::shared_ptr<Perjalanan>& perjalanan)
{
    if (!alamatAman(alamat)) {
        // Answered as the network answers, later on this thread, never from inside this call.
        QTimer::singleShot(0, this, [perjalanan] {
            Jawaban j;
            j.kegagalan = Jawaban::Kegagalan::TidakAman;
            perjalanan->selesai(j);
        });
        return;
    }
    // https is always verified (Qt's default); nothing here relaxes it. Redirects are followed here,
    // not by Qt: each hop is one new request, checked by the same rule before anything is sent
    // there (Qt's own policy would follow plain http to any machine, and its per-hop approval
    // stops a longer chain half-way).
    QNetworkRequest permintaan(alamat);
    permintaan.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = akses_->get(permintaan);
    // What was read so far, and why the request was ended here, if it was.
    struct Bacaan {
        QByteArray isi;
        Jawaban::Kegagalan henti = Jawaban::Kegagalan::Tidak;
    };
    auto bacaan = std::make_shared<Bacaan>();
    const auto hentikan = [reply, bacaan](Jawaban::Kegagalan sebab) {
        if (bacaan->henti != Jawaban::Kegagalan::Tidak)
            return;
        bacaan->henti = sebab;
        bacaan->isi.clear();
        reply->abort();
    };
    auto* jam = new QTimer(reply);
    jam->setSingleShot(true);
    connect(jam, &QTimer::timeout, reply, [hentikan] { hentikan(Jawaban::Kegagalan::WaktuHabis); });
    jam->start(std::max<qint64>(0, perjalanan->tenggat.remainingTime()));
    const qint64 ukuran = perjalanan->batas.ukuran;
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, hentikan, ukuran] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > ukuran)
            hentikan(Jawaban::Kegagalan::TerlaluBesar);
    });
    // Read as it comes, so that a large answer is refused before it is held whole.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, bacaan, hentikan, ukuran] {
        if (bacaan->henti != Jawaban::Kegagalan::Tidak)
            return;
        if (bacaan->isi.size() + reply->bytesAvailable() > ukuran)
            hentikan(Jawaban::Kegagalan::TerlaluBesar);
        else
            bacaan->isi += reply->readAll();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, bacaan, ukuran, perjalanan] {
        reply->deleteLater();
        Jawaban j;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError e = reply->error();
        const QUrl ke = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (bacaan->henti != Jawaban::Kegagalan::Tidak) {
            j.kegagalan = bacaan->henti;
        } else if (e != QNetworkReply::NoError && (e < 100 || !status.isValid())) {
            // Connection-level errors have codes below 100; HTTP errors (404, 500 …) still carry an answer.
            j.kegagalan = kegagalanDari(e);
        } else if (status.toInt() / 100 == 3 && !ke.isEmpty()) {
            if (++perjalanan->pengalihan > batasPengalihan) {
                j.kegagalan = Jawaban::Kegagalan::TerlaluBanyakPengalihan;
            } else {
                minta(reply->url().resolved(ke), perjalanan);
                return;
            }
        } else if (bacaan->isi.size() + reply->bytesAvailable() > ukuran) {
            j.kegagalan = Jawaban::Kegagalan::TerlaluBesar;
        } else {
            j.status = status.toInt();
            j.alasan = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            j.isi = QString::fromUtf8(bacaan->isi + reply->readAll());
        }
        perjalanan->selesai(j);
    });
}

Tabel bacaDaftarJurnal(const QString& isi)
{
    return bacaData(isi, [](const NilaiJson& e, qsizetype, Tabel&) {
        QStringList sel;
        for (const char* k : {"Id", "tanggal", "user", "deskripsi", "status", "status2", "tanggalia"})
            sel << teksSel(e, QString::fromLatin1(k));
        return sel;
    });
}

Tabel bacaDetail(const QString& isi)
{
    return bacaData(isi, [](const NilaiJson& e, qsizetype i, Tabel& t) {
        const double debet = jumlahDari(e, QStringLiteral("debet"), i);
        const double kredit = jumlahDari(e, QStringLiteral("kredit"), i);
        t.nilai1.append(debet);
        t.nilai2.append(kredit);
        t.jumlah1 += debet;
        t.jumlah2 += kredit;
        return QStringList{teksSel(e, QStringLiteral("Id")),       teksSel(e, QStringLiteral("kode")),
                           teksSel(e, QStringLiteral("tanggal")),  teksSel(e, QStringLiteral("nomor")),
                           teksSel(e, QStringLiteral("deskripsi")), angka::standar(debet),
                           angka::standar(kredit),                  teksSel(e, QStringLiteral("user")),
                           teksSel(e, QStringLiteral("status"))};
    });
}

Tabel bacaPiutang(const QString& isi)
{
    return bacaData(isi, [](const NilaiJson& e, qsizetype i, Tabel& t) {
        const double nilai = jumlahDari(e, QStringLiteral("nilai"), i);
        t.nilai1.append(nilai);
        t.jumlah1 += nilai;
        return QStringList{teksSel(e, QStringLiteral("Id")),
                           teksSel(e, QStringLiteral("tanggal")),
                           teksSel(e, QStringLiteral("kode")),
                           QStringLiteral("AR- ") + teksSel(e, QStringLiteral("deskripsi")),
                           angka::standar(nilai),
                           teksSel(e, QStringLiteral("user")),
                           teksSel(e, QStringLiteral("status"))};
    });
}

QString teksBersih(const QString& teks)
{
    const auto arahTulis = [](char16_t u) {
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    };
    QString hasil;
    hasil.reserve(teks.size());
    for (const QChar c : teks) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            hasil += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && !arahTulis(c.unicode()))
            hasil += c;
    }
    return hasil;
}

QString teksJson(const QString& isi)
{
    try {
        JNode node;
        node.setJSON(isi);
        return node.JSON(QStringLiteral("    "), 0);
    } catch (const Galat&) {
        // Shown as it came: the reading of the answer says what is wrong with it.
        return isi;
    }
}

QList<ledger::BarisJurnal> barisJurnal(const Tabel& detail)
{
    QList<ledger::BarisJurnal> hasil;
    for (qsizetype i = 0; i < detail.baris.size(); ++i)
        hasil.append({detail.baris[i].value(3), detail.baris[i].value(4), detail.nilai1.value(i), detail.nilai2.value(i)});
    return hasil;
}

QVector<PiutangEntri> daftarPiutang(const Tabel& piutang)
{
    QVector<PiutangEntri> hasil;
    for (qsizetype i = 0; i < piutang.baris.size(); ++i)
        hasil.append({piutang.baris[i].value(2), piutang.baris[i].value(3), piutang.nilai1.value(i),
                      piutang.baris[i].value(0)});
    return hasil;
}

QString pesanImporGagal()
{
    return QStringLiteral("Import gagal!!! Masih ada perkiraan dan atau kode pelanggan yang belum di setup !");
}

namespace {

// Every account of the lines is in the chart and every customer of the receivables in the list.
void periksaSetup(const QSqlDatabase& db, const EntriImpor& e)
{
    QStringList kurang;
    for (const ledger::BarisJurnal& b : e.baris)
        if (!sql::satuNilai(db, QStringLiteral("SELECT 1 FROM coa WHERE perkiraan = ?"), {b.perkiraan}))
            kurang << QStringLiteral("Nomor perkiraan \"%1\" tidak ada di daftar perkiraan !").arg(b.perkiraan);
    for (const PiutangEntri& p : e.piutang)
        if (!pelanggan::baca(db, p.kodePelanggan))
            kurang << QStringLiteral("Pelanggan dengan kode : %1 tidak ditemukan!").arg(p.kodePelanggan);
    kurang.removeDuplicates();
    if (!kurang.isEmpty())
        throw BelumDisetup(pesanImporGagal() + QLatin1Char('\n') + kurang.join(QLatin1Char('\n')));
}

}  // namespace

namespace {

// An amount from outside: a number, within the ceiling. `apa` names it.
void periksaJumlah(double nilai, const QString& apa)
{
    if (std::isnan(nilai))
        throw GalatData(QStringLiteral("%1 bukan angka !").arg(apa));
    angka::periksaBatas({nilai});
}

// A text that its column cannot hold: the refusal names it.
void periksaPanjang(const QString& teks, int batas, const QString& apa)
{
    if (!panjang::muat({{teks, batas}}))
        throw GalatData(panjang::pesanTerlaluPanjang(batas) + QLatin1Char('\n') + apa);
}

// A value of the service's answer as a refusal names it: its key, the grid and its row there (as
// the answer listed them), what the row is about and the entry. `dariEntri` may be empty.
QString dataLayanan(const char* kunci, const char* daftar, qsizetype ke, const QString& tentang,
                    const QString& dariEntri)
{
    return QStringLiteral("\"%1\" %2 data ke-%3 (%4)%5")
        .arg(QLatin1String(kunci), QLatin1String(daftar))
        .arg(ke + 1)
        .arg(tentang, dariEntri);
}

// What the user is told to do about data of the service that cannot be booked as it came.
QString perbaikiDiLayanan()
{
    return QStringLiteral("Data dari layanan Quovexa: perbaiki di layanan Quovexa, lalu ambil datanya lagi.");
}

// A text of the service too long for its column: the user cannot shorten it here, only at the
// service.
void periksaPanjangLayanan(const QString& teks, int batas, const QString& apa)
{
    periksaPanjang(teks, batas, apa + QStringLiteral(" terlalu panjang.\n") + perbaikiDiLayanan());
}

// The `Id` of the service is what tells an entry or a receivable imported before: one without it
// would be booked again by every import of the same data, so it is refused. `apa` names it.
void periksaAdaId(const QString& id, const QString& apa)
{
    if (id.isEmpty())
        throw GalatData(QStringLiteral("%1 tidak mempunyai ID: tanpa ID, data yang sudah diimpor tidak dapat dikenali "
                                       "dan akan dibukukan dua kali.\n")
                            .arg(apa) +
                        perbaikiDiLayanan());
}

// A receivable from outside is an amount the customer owes: above 0, as a journal line is never
// below it. `apa` names where it came from.
void periksaPiutangPositif(double nilai, const QString& kodePelanggan, const QString& apa)
{
    if (!(angka::bulat2(nilai) > 0))
        throw GalatData(QStringLiteral("Nilai piutang pelanggan %1 harus lebih dari 0 !\n%2\n")
                            .arg(kodePelanggan.trimmed(), apa) +
                        perbaikiDiLayanan());
}

// A receivable of the service as the message names it: "ID R50: C001 10,000.00".
QString namaPiutang(const QString& id, const QString& kodePelanggan, double jumlah)
{
    return QStringLiteral("ID %1: %2 %3").arg(id, kodePelanggan.trimmed(), angka::standar(jumlah));
}

// The same receivable handed again: the same customer and amount. An `Id` the service reused for
// another customer or amount is other data, and skipping it would book the entry's journal without
// the receivable it carries, so the entry is refused, naming both.
void periksaSamaDenganSebelumnya(const PiutangEntri& p, const QString& kodeSebelumnya, double jumlahSebelumnya,
                                 const QString& sebelumnya, const QString& dariEntri)
{
    if (QString::compare(p.kodePelanggan.trimmed(), kodeSebelumnya.trimmed(), Qt::CaseInsensitive) == 0 &&
        angka::sama(p.jumlah, jumlahSebelumnya))
        return;
    throw GalatData(QStringLiteral("Piutang %1%2 memakai ID yang sudah dipakai piutang lain: %3 (%4).\n"
                                   "Data tidak disimpan.\n")
                        .arg(namaPiutang(p.idLayanan, p.kodePelanggan, p.jumlah), dariEntri,
                             namaPiutang(p.idLayanan, kodeSebelumnya, jumlahSebelumnya), sebelumnya) +
                    perbaikiDiLayanan());
}

// A receivable's `Id` met a second time where it cannot be the same receivable handed again: the
// entry's journal would be booked without one of them, so the entry is refused, naming it and why.
[[noreturn]] void tolakIdBerulang(const PiutangEntri& p, const QString& dariEntri, const QString& sebab)
{
    throw GalatData(QStringLiteral("Piutang %1%2 %3: jurnal entri ini tidak dapat dibukukan tanpa piutangnya.\n"
                                   "Data tidak disimpan.\n")
                        .arg(namaPiutang(p.idLayanan, p.kodePelanggan, p.jumlah), dariEntri, sebab) +
                    perbaikiDiLayanan());
}

// The entry as the books take it: texts cleaned, and the receivables imported before with another
// entry of the same date (whose service `Id` is remembered with its answer's date) left out and
// named in `dilewati`. `barisPiutang`: for each receivable kept, its row in the answer. A
// receivable without an `Id`, with the `Id` of another receivable, listed twice in the answer, or
// imported before from another date's answer or by an earlier version that kept no date, is
// refused, naming it.
EntriImpor siapkan(const QSqlDatabase& db, const EntriImpor& asal, const QString& dariEntri, QStringList& dilewati,
                   QVector<qsizetype>& barisPiutang)
{
    EntriImpor e = asal;
    e.noRef = teksBersih(e.noRef);
    e.keterangan = teksBersih(e.keterangan);
    e.tanggalPiutang = e.tanggalPiutang.trimmed();
    for (ledger::BarisJurnal& b : e.baris)
        b.deskripsi = teksBersih(b.deskripsi);
    e.piutang.clear();
    for (qsizetype i = 0; i < asal.piutang.size(); ++i) {
        PiutangEntri p = asal.piutang[i];
        p.idLayanan = p.idLayanan.trimmed();
        p.keterangan = teksBersih(p.keterangan);
        periksaAdaId(p.idLayanan,
                     QStringLiteral("Piutang data ke-%1 (pelanggan %2)%3").arg(i + 1).arg(p.kodePelanggan, dariEntri));
        // A row of before keeps no customer or amount: its receivable tells them, unless a
        // compression purged it, and then nothing is left to compare.
        QSqlQuery q = sql::jalankan(
            db,
            QStringLiteral("SELECT i.nomor, COALESCE(i.kode_pelanggan, p.kode_pelanggan), COALESCE(i.jumlah, p.debet), "
                           "i.tanggal FROM impor_qvx_piutang i LEFT JOIN piutang p ON p.nomor = i.nomor WHERE i.id = ?"),
            {p.idLayanan});
        const auto sama = std::find_if(e.piutang.cbegin(), e.piutang.cend(),
                                       [&](const PiutangEntri& x) { return x.idLayanan == p.idLayanan; });
        if (sama != e.piutang.cend()) {
            // One answer names one receivable by an `Id` once: listed twice, it is two receivables
            // or one doubled, and the entry's journal cannot say which.
            periksaSamaDenganSebelumnya(p, sama->kodePelanggan, sama->jumlah, QStringLiteral("dua kali dalam entri ini"),
                                        dariEntri);
            tolakIdBerulang(p, dariEntri,
                            e.tanggalPiutang.isEmpty()
                                ? QStringLiteral("tercantum dua kali dalam data piutangnya")
                                : QStringLiteral("tercantum dua kali dalam data piutang tanggal %1").arg(e.tanggalPiutang));
        }
        if (!sql::lanjut(q)) {
            e.piutang.append(p);
            barisPiutang.append(i);
            continue;
        }
        const QString sebelumnya = q.value(0).toString();
        if (!q.value(1).isNull())
            periksaSamaDenganSebelumnya(p, q.value(1).toString(), q.value(2).toDouble(), sebelumnya, dariEntri);
        // Handed again with another entry of the date it came with, it is booked already; another
        // date's answer is another receivable. A row an earlier version wrote kept no date, so
        // nothing tells which: skipped, it could leave the entry's journal without its receivable.
        const QString tanggalSebelumnya = q.value(3).toString().trimmed();
        if (tanggalSebelumnya.isEmpty() && !e.tanggalPiutang.isEmpty())
            tolakIdBerulang(p, dariEntri,
                            QStringLiteral("sudah diimpor sebagai %1 oleh versi program sebelumnya, yang tidak mencatat "
                                           "tanggal data piutangnya: tidak dapat dipastikan sama dengan piutang data "
                                           "tanggal %2")
                                .arg(sebelumnya, e.tanggalPiutang));
        if (!tanggalSebelumnya.isEmpty() && tanggalSebelumnya != e.tanggalPiutang)
            tolakIdBerulang(p, dariEntri,
                            QStringLiteral("sudah diimpor sebagai %1 dari data piutang tanggal %2, bukan %3")
                                .arg(sebelumnya, tanggalSebelumnya, e.tanggalPiutang));
        dilewati << QStringLiteral("%1 (%2)").arg(namaPiutang(p.idLayanan, p.kodePelanggan, p.jumlah), sebelumnya);
    }
    return e;
}

}  // namespace

QString pesanPiutangDilewati(const QStringList& dilewati)
{
    return QStringLiteral("Piutang berikut sudah pernah diimpor dan tidak dibukukan lagi:\n") +
           dilewati.join(QLatin1Char('\n'));
}

HasilImporEntri imporEntri(Simpanan& s, const EntriImpor& entri)
{
    // Fetched from the journal register, and posted under its right.
    s.periksaHak({hak::melihatJurnal});
    // The window fetched the entry before the lock: another window (or this one before) may have
    // imported it since, and posting it again would double its journal and receivables.
    const QString id = entri.idLayanan.trimmed();
    periksaAdaId(id, QStringLiteral("Entri Quovexa \"%1\"").arg(teksBersih(entri.keterangan)));
    if (const auto nomor = sql::satuNilai(s.db(), QStringLiteral("SELECT nomor FROM impor_qvx WHERE id = ?"), {id}))
        throw dokumen::sudahBerubah(
            QStringLiteral("Entri Quovexa ID %1 sudah diimpor ke jurnal %2").arg(id, nomor->toString()));
    const QString dariEntri = QStringLiteral(" entri Quovexa ID %1").arg(id);
    HasilImporEntri hasil;
    QVector<qsizetype> barisPiutang;
    const EntriImpor e = siapkan(s.db(), entri, dariEntri, hasil.dilewati, barisPiutang);
    periksaSetup(s.db(), e);
    // Amounts and texts from outside: an impossible one is told as such, naming it, before any
    // sum is made of it. A line's description takes the place of its account's name.
    periksaPanjang(e.keterangan, ledger::panjangKeterangan, QStringLiteral("Keterangan") + dariEntri);
    periksaPanjang(e.noRef, ledger::panjangNoRef, QStringLiteral("No Reff") + dariEntri);
    for (qsizetype i = 0; i < e.baris.size(); ++i) {
        const ledger::BarisJurnal& b = e.baris[i];
        const QString perkiraan = QStringLiteral("perkiraan ") + b.perkiraan;
        periksaJumlah(b.debet, dataLayanan("debet", "detail jurnal", i, perkiraan, dariEntri));
        periksaJumlah(b.kredit, dataLayanan("kredit", "detail jurnal", i, perkiraan, dariEntri));
        periksaPanjangLayanan(b.deskripsi, ledger::panjangNama,
                              dataLayanan("deskripsi", "detail jurnal", i, perkiraan, dariEntri));
    }
    for (qsizetype i = 0; i < e.piutang.size(); ++i) {
        const PiutangEntri& p = e.piutang[i];
        const QString pelanggan = QStringLiteral("pelanggan ") + p.kodePelanggan;
        const QString nilai = dataLayanan("nilai", "piutang", barisPiutang[i], pelanggan, dariEntri);
        periksaJumlah(p.jumlah, nilai);
        periksaPiutangPositif(p.jumlah, p.kodePelanggan, nilai);
        periksaPanjangLayanan(p.keterangan, pos_terbuka::panjangKeterangan,
                              dataLayanan("deskripsi", "piutang", barisPiutang[i], pelanggan, dariEntri));
    }
    hasil.nomorJurnal = ledger::simpanJurnalBaru(s, e.nomorDiLayar, e.tanggal, e.noRef, e.keterangan, e.baris,
                                                  ledger::NamaAkun::SepertiDiberikan);
    sql::jalankan(s.db(), QStringLiteral("INSERT INTO impor_qvx (id, nomor) VALUES (?, ?)"), {id, hasil.nomorJurnal});
    for (const PiutangEntri& p : e.piutang) {
        mitra::tandaiDipakai(s, mitra::Jenis::Pelanggan, p.kodePelanggan);
        const std::optional<pelanggan::Pelanggan> pl = pelanggan::baca(s.db(), p.kodePelanggan);
        pos_terbuka::Dokumen d;
        d.tanggal = e.tanggal;
        d.jatuhTempo = e.tanggal;
        d.tglTagih = e.tanggal;
        d.kodeMitra = pl->kode;
        d.namaMitra = pl->nama;
        d.noRef = QStringLiteral("import-qvx");
        d.keterangan = p.keterangan;
        d.jumlah = p.jumlah;
        d.baris = {{d.noRef, p.keterangan, p.jumlah}};
        const QString nomor = pos_terbuka::tulisDokumen(s, pos_terbuka::Sisi::Piutang, d);
        hasil.nomorPiutang << nomor;
        sql::jalankan(s.db(),
                      QStringLiteral("INSERT INTO impor_qvx_piutang (id, nomor, kode_pelanggan, jumlah, tanggal) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {p.idLayanan, nomor, pl->kode, p.jumlah,
                       e.tanggalPiutang.isEmpty() ? QVariant() : QVariant(e.tanggalPiutang)});
    }
    return hasil;
}

}  // namespace selvantar::bukuonline
