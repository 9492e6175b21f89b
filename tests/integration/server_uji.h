/*
 * Lets tests drive an HTTP client against answers that may be late, cut off or missing altogether.
 * A connection goes to layani, which gathers the request header, records it, looks up the answer
 * by path and sends it from a timer. All of this runs on the event loop of the server's thread, so
 * nothing is answered while a test blocks that loop. An answer has to be set with atur before its
 * request arrives.
 */
#pragma once
// A small HTTP/1.1 server for the tests, on 127.0.0.1 and a free port: canned answers by path and
// a record of every request. With a certificate it speaks https. No test reaches the internet.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVector>
#include <memory>

namespace selvantar::uji {

// After the wait of tundaMs, diam is looked at first, then putus, then tetesMs; potong matters
// only when none of these applies.
struct JawabanServer {
    int status = 200;
    QByteArray alasan = "OK";
    QByteArray isi;
    int tundaMs = 0;      // wait before answering
    bool potong = false;  // announce the whole body, send half, close
    bool putus = false;   // close without a word
    bool diam = false;    // never answer
    int tetesMs = 0;      // after the header (no length), one byte of the body every tetesMs, for ever
    bool tanpaPanjang = false;  // no Content-Length: the body ends when the connection closes
    QByteArray lokasi;          // a Location header (with a 3xx status: a redirect)
};

// Header names are stored in lower case, so look them up that way. A repeated query key or header
// keeps its last value.
struct PermintaanTercatat {
    QString jalur;
    QMap<QString, QString> query;  // decoded
    QHash<QByteArray, QByteArray> header;
};

class ServerUji : public QObject {
public:
    // https when a certificate and key (PEM files) are given.
    explicit ServerUji(const QString& sertifikat = {}, const QString& kunci = {})
    {
        if (!sertifikat.isEmpty()) {
            auto* ssl = new QSslServer(this);
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            QFile fs(sertifikat), fk(kunci);
            fs.open(QIODevice::ReadOnly);
            fk.open(QIODevice::ReadOnly);
            c.setLocalCertificate(QSslCertificate(&fs, QSsl::Pem));
            // The key file must hold an RSA key; another kind would not load here.
            c.setPrivateKey(QSslKey(&fk, QSsl::Rsa, QSsl::Pem));
            ssl->setSslConfiguration(c);
            server_ = ssl;
            https_ = true;
        } else {
            server_ = new QTcpServer(this);
        }
        // Port 0 lets the system pick a free one; alamat() reads it back, so parallel runs do not
        // collide.
        server_->listen(QHostAddress::LocalHost, 0);
        connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = server_->nextPendingConnection())
                layani(s);
        });
    }

    QString alamat() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(https_ ? "https" : "http").arg(server_->serverPort());
    }
    // Replaces an earlier answer for the same path; the query is not part of the key.
    void atur(const QString& jalur, const JawabanServer& j) { jawaban_[jalur] = j; }
    const QVector<PermintaanTercatat>& tercatat() const { return tercatat_; }

private:
    void layani(QTcpSocket* s)
    {
        // One buffer per connection, shared with the lambda so that it outlives this call.
        auto masuk = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s, masuk] {
            masuk->append(s->readAll());
            const qsizetype akhir = masuk->indexOf("\r\n\r\n");
            // A header can arrive in pieces; wait until the blank line that ends it is there.
            if (akhir < 0)
                return;
            // Splitting at LF leaves a CR on the lines, which trimmed() removes below. Bytes after
            // the header, such as a request body, are dropped by the clear.
            const QList<QByteArray> baris = masuk->left(akhir).split('\n');
            masuk->clear();
            // For "GET /a?x=1 HTTP/1.1" the second part is the target. value() gives empty text
            // where a malformed line has no such part.
            const QList<QByteArray> awal = baris.value(0).trimmed().split(' ');
            const QUrl url(QString::fromLatin1(awal.value(1)));
            PermintaanTercatat p;
            p.jalur = url.path();
            for (const auto& [k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
                p.query.insert(k, v);
            for (qsizetype i = 1; i < baris.size(); ++i) {
                // Only the first colon separates, so a Host value keeps its port.
                const qsizetype t = baris[i].indexOf(':');
                if (t > 0)
                    p.header.insert(baris[i].left(t).trimmed().toLower(), baris[i].mid(t + 1).trimmed());
            }
            // Recorded before the wait, so a request that gets no answer is still counted.
            tercatat_.append(p);
            const JawabanServer j = jawaban_.value(p.jalur, JawabanServer{404, "Not Found", "{}"});
            // The client may hang up during the wait and the socket be deleted; QPointer then
            // turns null and the timer does nothing.
            QPointer<QTcpSocket> sok(s);
            QTimer::singleShot(j.tundaMs, this, [sok, j] {
                if (!sok || j.diam)
                    return;
                if (j.putus) {
                    sok->abort();
                    return;
                }
                QByteArray keluar = "HTTP/1.1 " + QByteArray::number(j.status) + ' ' + j.alasan +
                                    "\r\nContent-Type: application/json; charset=utf-8\r\n";
                if (!j.lokasi.isEmpty())
                    keluar += "Location: " + j.lokasi + "\r\n";
                // A dripping answer has no length either, so the client cannot tell where it ends.
                if (!j.tanpaPanjang && j.tetesMs == 0)
                    keluar += "Content-Length: " + QByteArray::number(j.isi.size()) + "\r\n";
                keluar += "Connection: close\r\n\r\n";
                if (j.tetesMs > 0) {
                    sok->write(keluar);
                    // Owned by the socket, so the drip stops when the socket is deleted. Each tick
                    // sends one blank.
                    auto* tetes = new QTimer(sok);
                    QObject::connect(tetes, &QTimer::timeout, sok, [sok] { sok->write(" "); });
                    tetes->start(j.tetesMs);
                    return;
                }
                // The length above is that of the whole body: with 10 bytes announced, potong
                // sends 5 and closes.
                keluar += j.potong ? j.isi.left(j.isi.size() / 2) : j.isi;
                sok->write(keluar);
                sok->flush();
                // Closes only after the pending bytes are written, unlike abort() above, which
                // drops them.
                sok->disconnectFromHost();
            });
        });
    }

    QTcpServer* server_ = nullptr;
    bool https_ = false;
    QHash<QString, JawabanServer> jawaban_;
    QVector<PermintaanTercatat> tercatat_;
};

}  // namespace selvantar::uji
