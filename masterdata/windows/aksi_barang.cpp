/*
 * Holds the steps the item windows share: running a save, deleting an item, the clock for log
 * rows, and the table that opens windows by name. Saves pass through simpanBarang, which turns a
 * refusal by the item rules into a message and a false result. Deletion builds on it and then
 * sends the news that makes open lists refill. The registered openers read the session, the item
 * code and the flags from the context at the moment a window is opened.
 */
#include "masterdata/windows/aksi_barang.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "core/database.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "masterdata/barang_ubah.h"
#include "masterdata/kartu_stok.h"
#include "masterdata/windows/DBTA.h"
#include "masterdata/windows/Isibarang.h"
#include "masterdata/windows/Isibarang2.h"
#include "masterdata/windows/Kbarang.h"
#include "masterdata/windows/Kbarang2.h"
#include "masterdata/windows/ubahhargajual.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

// Created on first use and owned by the application object, so the first call has to come after
// that object exists. Senders and listeners all get this one instance.
BeritaBarang* BeritaBarang::ini()
{
    static BeritaBarang* berita = new BeritaBarang(QCoreApplication::instance());
    return berita;
}

namespace kendali {

// The refusal is caught inside the callback, so jalankanSimpan sees a normal return and may report
// success. That is why the refusal text is tested before its result is passed on. The message
// waits until the callback has ended, so no save stays open while the user reads it.
bool simpanBarang(QWidget* induk, const QSqlDatabase& db, const QString& userId,
                  const std::function<void(Simpanan&)>& tulis, const QString& pesanGagal)
{
    QString ditolak;
    const bool jalan = ui::jalankanSimpan(
        induk,
        [&] {
            try {
                Simpanan s(db, userId);
                tulis(s);
                // Reached when the writing did not throw; an exception from tulis skips it and
                // leaves the save unfinished.
                s.selesai();
            } catch (const barang::BarangDitolak& t) {
                // Rolled back already: the save helper is gone with the block.
                ditolak = t.pesan();
            }
        },
        QString(), pesanGagal);
    if (!ditolak.isEmpty()) {
        ui::pesan(induk, ditolak, ui::judulBawaan());
        return false;
    }
    return jalan;
}

// A blank code returns before the question is asked. Once the delete is written the result is
// true, even if the following look at the remaining items fails.
bool hapusBarang(QWidget* induk, const QSqlDatabase& db, const QString& userId, const QString& kode)
{
    if (kode.trimmed().isEmpty())
        return false;
    if (!ui::konfirmasi(induk, QStringLiteral("Anda yakin ingin menghapus data ini?"), QStringLiteral("Konfirmasi"),
                        ui::Ikon::Tanya))
        return false;
    if (!simpanBarang(induk, db, userId, [&](Simpanan& s) { barang::hapus(s, kode); }))
        return false;
    // Starts as true so that a failed read does not lead to the message that no items are left.
    bool ada = true;
    ui::jalankanAtauLapor(induk, [&] { ada = barang::adaBarang(db); });
    if (!ada)
        ui::pesan(induk, QStringLiteral("Tidak ada data ! "), QStringLiteral("Pesan"));
    BeritaBarang::berubah();
    return true;
}

// The timer belongs to induk, while the label is the context of the connection, so ticks stop
// reaching the label once it is destroyed.
QTimer* pasangJam(QLabel* label, QWidget* induk)
{
    auto* timer = new QTimer(induk);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    const auto atur = [label] { label->setText(kartu::teksWaktu(jam::sekarang().time())); };
    QObject::connect(timer, &QTimer::timeout, label, atur);
    // Writes the time at once; otherwise the label would lack it for the first second and a save
    // in that time would find nothing to parse.
    atur();
    timer->start();
    return timer;
}

// Expects the text form the clock writes: "14:05:09" gives 14:05:09, while a text in another form
// gives an invalid time.
QTime waktuJam(const QLabel* label) { return QTime::fromString(label->text(), QStringLiteral("HH:mm:ss")); }

void laporTidakAdaData(QWidget* induk)
{
    ui::pesan(induk, QStringLiteral("Tidak ada data !"), QStringLiteral("Pesan"));
}

}  // namespace kendali

namespace {

// An opener without a session gets a default Sesi, not a null dereference.
Sesi sesiDari(const ui::KonteksJendela& k) { return k.sesi ? *k.sesi : Sesi{}; }

// A missing "kode" gives an empty string, which the openers below take as a window to be left
// unfilled.
QString kodeDari(const ui::KonteksJendela& k) { return k.nilai.value(QStringLiteral("kode")).toString(); }

}  // namespace

// Has to run before a window is opened by name. The connection is fetched inside each opener, so
// it is the one current at opening, not at registration.
void daftarJendelaBarang()
{
    ui::daftarJendela(QStringLiteral("Isibarang"), [](const ui::KonteksJendela& k) -> QWidget* {
        // The setup step only when the wizard's own list opens it, never from the session flag.
        const bool setup = k.nilai.value(QStringLiteral("setup")).toBool();
        return new Isibarang(database::koneksi(), sesiDari(k), setup, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Isibarang2"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Isibarang2(database::koneksi(), sesiDari(k), k.induk);
        const QString kode = kodeDari(k);
        if (!kode.isEmpty()) {
            // A missing "baru" reads as false, so a code on its own opens the item for editing.
            if (k.nilai.value(QStringLiteral("baru")).toBool())
                w->bukaBaru(kode);
            else
                w->bukaEdit(kode);
        }
        return w;
    });
    ui::daftarJendela(QStringLiteral("Kbarang"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Kbarang(database::koneksi(), sesiDari(k), k.induk);
        if (const QString kode = kodeDari(k); !kode.isEmpty())
            w->bukaBarang(kode);
        return w;
    });
    ui::daftarJendela(QStringLiteral("Kbarang2"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Kbarang2(database::koneksi(), sesiDari(k), k.induk);
        if (const QString kode = kodeDari(k); !kode.isEmpty())
            w->bukaBarang(kode);
        return w;
    });
    // The price window refuses itself (said) to a user who may not see the cost.
    ui::daftarJendela(QStringLiteral("ubahhargajual"), [](const ui::KonteksJendela& k) -> QWidget* {
        return ubahhargajual::buka(database::koneksi(), sesiDari(k), kodeDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("DBTA"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new DBTA(database::koneksi(), sesiDari(k), k.induk);
    });
}

}  // namespace selvantar
