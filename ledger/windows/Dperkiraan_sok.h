#pragma once
// "Pilih Perkiraan": the account picker. The window that needs an account opens it with
// `Dperkiraan_sok::buka`, choosing the list it offers and what receives the pick; Enter or a
// double-click in the list, or "Pilih", hands the chosen account over and closes the picker.
// One picker is open at a time: opening it for a second window closes the first one's, so a
// pick only ever lands in the window that opened the picker last.
#include <functional>
#include <QSqlDatabase>
#include <QWidget>

#include "core/database.h"
#include "ledger/daftar_akun.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace selvantar {

class Dperkiraan_sok : public QWidget {
    Q_OBJECT
public:
    using Terpilih = std::function<void(const ledger::Akun&)>;

    // A fresh picker for `pemanggil` (which owns it: closing the caller takes the picker along)
    // showing the list `saring`; `terpilih` receives the account picked, once. Shown at once,
    // without blocking the caller.
    static Dperkiraan_sok* buka(QWidget* pemanggil, ledger::SaringAkun saring, Terpilih terpilih,
                                const QSqlDatabase& db = database::koneksi());

    // The picker that is open now, or null.
    static Dperkiraan_sok* aktif();

    // A picker with the default list and no receiver ("Pilih" hidden).
    explicit Dperkiraan_sok(const QSqlDatabase& db, QWidget* induk = nullptr);

    // The lists callers choose from; each replaces the list and takes its first account as the
    // current choice.
    void isi_data();   // every detail account but the current-year profit account
    void isi_data1();  // AKTIVA
    void isi_data2();  // HUTANG
    void isi_data3();  // MODAL, the profit account included
    void isi_data4();  // PENDAPATAN
    void isi_data5();  // HPP
    void isi_data7();  // BIAYA and HPP
    void isi_data9();  // AKTIVA
    void tampilkan(ledger::SaringAkun saring);

    // "Mulai cari": by number or by name as chosen, over every detail account.
    void cari();

    // Makes the listed account of that number (letter case ignored) the current choice; false,
    // and the choice left as it was, when the list does not hold it.
    bool pindahKeAkun(const QString& perkiraan);

    // An account number typed into the caller's box: taken at once (as "Pilih" takes it) when the
    // list holds it; otherwise the picker says the number is not among its accounts and stays open
    // to choose from.
    void ambilDiketik(const QString& perkiraan);

    // The numbers of the accounts listed, in order.
    QStringList nomorTerdaftar() const;

    // Hands the current choice to the receiver and closes; nothing happens while the list is empty.
    void pilih();

    // The account Text1 and Text2 show: the last row moved to, or the first of the last list.
    const ledger::Akun& pilihan() const { return pilihan_; }

    QTableView* ListView1;
    QLineEdit* Text1;  // hidden: the chosen number
    QLineEdit* Text2;  // hidden: the chosen name
    QLineEdit* Text3;  // "Tulis yang dicari"
    QRadioButton* Option1;  // "Berdasar Nomor"
    QRadioButton* Option2;  // "Berdasar Nama "
    QPushButton* Command29;  // "Mulai cari"
    QPushButton* cmdpilih;   // "Pilih"
    QPushButton* cmdkeluar;  // "Keluar"

protected:
    bool eventFilter(QObject* objek, QEvent* event) override;

private:
    void isiDaftar(QVector<ledger::Akun> akun);
    void pindahKe(int baris);

    QSqlDatabase db_;
    class Model;
    Model* model_;
    ledger::Akun pilihan_;
    Terpilih terpilih_;
};

}  // namespace selvantar
