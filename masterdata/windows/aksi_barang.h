#pragma once
// What the item windows share: the news an open item list follows (whoever opened the window
// that saved), the run of an item save, the deletion of the list's current item, how an edit
// window reads the item it opens and keeps the clock its log row takes, and the registration of
// the item windows by name.
//
// The item list connects once:
//     connect(BeritaBarang::ini(), &BeritaBarang::barangBerubah, this, [this] { refill by mode });
//     connect(BeritaBarang::ini(), &BeritaBarang::tampilkanDaftar, this, [this] { come forward });
#include <functional>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include "ui/simpan_ui.h"

class QLabel;
class QTimer;
class QTime;
class QWidget;

namespace selvantar {

class Simpanan;

class BeritaBarang : public QObject {
    Q_OBJECT
public:
    static BeritaBarang* ini();
    static void berubah() { emit ini()->barangBerubah(); }
    static void mintaDaftar() { emit ini()->tampilkanDaftar(); }

signals:
    // An item was added, changed, deleted or made active again: an open item list refills in
    // its current layout (the cashier layout when the cashier switch is on).
    void barangBerubah();
    // A window over the item list was left with "Keluar" (or Esc): the list comes forward.
    void tampilkanDaftar();

private:
    explicit BeritaBarang(QObject* induk = nullptr) : QObject(induk) {}
};

namespace kendali {

// Runs an item save through the save helper. The deactivation and deletion tests' refusals are
// said under the program's title; other refusals (title "Pesan") and the lock warning as
// ui::jalankanSimpan says them; failures prefixed by `pesanGagal`. True when it was written.
bool simpanBarang(QWidget* induk, const QSqlDatabase& db, const QString& userId,
                  const std::function<void(Simpanan&)>& tulis, const QString& pesanGagal = {});

// "(H)apus" of the item list for its current item: asks "Anda yakin ingin menghapus data
// ini?", deletes under the three tests (saying the refusal), says "Tidak ada data ! " when no
// item is left, and tells the list to refill. True when the item was deleted.
bool hapusBarang(QWidget* induk, const QSqlDatabase& db, const QString& userId, const QString& kode);

// The hidden clock of the windows that log a hand-edited quantity: the returned timer (`Timer1`)
// writes the time of day into `label` every second from now on, and the log row takes the time
// the label shows at the save (waktuJam).
QTimer* pasangJam(QLabel* label, QWidget* induk);
QTime waktuJam(const QLabel* label);

// Says "Tidak ada data !" (title "Pesan"): the item a window was opened for is not there.
void laporTidakAdaData(QWidget* induk);

// The item an edit window is opened for, read by `baca` (barang::baca or barang::bacaData): none
// after a failed read (reported), and none after laporTidakAdaData when the item is not there.
template <class Baca>
auto bacaBarangDibuka(QWidget* induk, Baca baca) -> decltype(baca())
{
    decltype(baca()) b;
    if (ui::jalankanAtauLapor(induk, [&] { b = baca(); }) && !b)
        laporTidakAdaData(induk);
    return b;
}

}  // namespace kendali

// Registers "Isibarang", "Isibarang2", "Kbarang", "Kbarang2" and "DBTA". The opener hands over,
// in KonteksJendela::nilai: "kode" the item (Isibarang2, Kbarang, Kbarang2); "baru" true for
// Isibarang2 right after a new item (otherwise it edits); "setup" true for Isibarang opened as
// the setup wizard's item step.
void daftarJendelaBarang();

}  // namespace selvantar
