#pragma once
// The approval of a sale below average cost. A seller files a request in `cekhpp`; a supervisor,
// on the same file, allows or refuses it; the seller then reads the answer and removes the
// request. The table is the whole channel between the two: nothing polls, each step is one
// short transaction (no save lock: the books are not touched), and only one request is pending
// in a file at a time.
#include <optional>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include "core/hak.h"
#include "masterdata/barang.h"

namespace selvantar {
struct Sesi;
}

namespace selvantar::konfirmasi_harga {

// Rights position "Mengkonfirmasi Hrg Jual": open the approval window and decide.
inline constexpr int hakKonfirmasi = hak::konfirmasiHarga;

struct Permintaan {
    qint64 id = 0;  // the row's id, once filed
    QString kode, nama;
    QString satuan;      // the line's unit
    double hpp = 0;      // cost of one unit of the line
    double hargaJual = 0;  // the price asked per unit of the line
    QString kodePelanggan, pelanggan;
    double jumlah = 0;   // in the line's unit
    double jumlahGudang = 0;
    double beli = 0;     // last purchase price
    QString satuanGudang;
    QString userId;      // who filed it
    QString status;      // "k" waiting, "y" allowed, "n" refused

    double rugiBarang() const { return hpp - hargaJual; }
    double rugiSemua() const { return jumlah * rugiBarang(); }
};

// The request of an invoice line: the item as the window read it, the cost for the line's unit
// (the big unit's cost is `hpp` × `konversi`).
Permintaan permintaanDari(const barang::Barang& b, const QString& satuan, double harga, double jumlah,
                          const QString& kodePelanggan, const QString& pelanggan, const QString& userId);

// Files the request as "k" when the table is empty, in one transaction (so of two sellers
// filing at once only one gets in). The request as filed, with its id; none when another
// request is pending.
std::optional<Permintaan> ajukan(const QSqlDatabase& db, const Permintaan& p);

// A request is found by its id and must still be the request read: the id of a deleted request
// is given to the next one filed, which is another seller's line.

enum class Jawaban { Menunggu, Boleh, Ditolak, Hilang };

// The state of request `p`; Hilang when its row is gone or now holds another request.
Jawaban jawaban(const QSqlDatabase& db, const Permintaan& p);

// The seller is done with request `p` (answered or given up): its row is deleted, unless it
// now holds another request.
void tarik(const QSqlDatabase& db, const Permintaan& p);

// "Hapus Data konfirmasi yang lain": every request, whoever filed it. The seller does it from the
// sales window, so `userId` must hold its rights (5 and 51) as the file holds them now, else
// dokumen::Ditolak and nothing is deleted.
void hapusSemua(const QSqlDatabase& db, const QString& userId);

// The oldest waiting request, if any.
std::optional<Permintaan> menunggu(const QSqlDatabase& db);

// The supervisor's answer to request `dilihat`, as the approval window shows it: "Boleh" marks
// it "y" and logs the line in `jualrugi` dated `tanggal`, "Tidak Boleh" marks it "n". Throws
// GalatData without the right in the session, or when the request is gone, replaced by another
// one or no longer waiting; dokumen::Ditolak when the file no longer grants the session's user
// the right (cut since the login, or the user removed). Nothing is written then.
void putuskan(const QSqlDatabase& db, const Sesi& sesi, const Permintaan& dilihat, bool boleh, const QDate& tanggal);

QString pesanTanpaHak();  // the refusal of a user without the right
QString pesanHilang();    // a decision on a request that is gone

}  // namespace selvantar::konfirmasi_harga
