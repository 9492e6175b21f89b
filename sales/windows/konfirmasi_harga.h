#pragma once
// The windows of the below-cost approval: the seller's waiting dialog `konfirmasi`, the retry
// dialog `konfirmasi2` a seller gets while another request is pending, and the supervisor's
// approval window `cekhpp`. All three stay above other windows. The seller's dialogs know the
// sales window only through the steps it hands them.
#include <functional>
#include <QDialog>
#include <QSqlDatabase>

#include "core/sesi.h"
#include "sales/konfirmasi_harga.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

// "Konfirmasi": waits for the supervisor's answer to request `permintaan`. "OK, sudah di konfirmasi"
// reads it: still waiting keeps the dialog; allowed runs `diterima`, refused (or a request
// deleted meanwhile) runs `ditolak`, each after removing the request and closing. Closing the
// dialog otherwise gives the request up: it is removed and, unless it was allowed, `ditolak` runs.
class konfirmasi : public QDialog {
    Q_OBJECT
public:
    konfirmasi(const QSqlDatabase& db, konfirmasi_harga::Permintaan permintaan, bool denganPesan,
               std::function<void()> diterima, std::function<void()> ditolak, QWidget* induk);

    QLabel* Label1;
    QPushButton* Command1;  // "OK, sudah di konfirmasi"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void bacaJawaban();
    void selesai(konfirmasi_harga::Jawaban j);

    QSqlDatabase db_;
    konfirmasi_harga::Permintaan permintaan_;
    bool selesai_ = false;
    std::function<void()> diterima_, ditolak_;
};

// "Pesan": another request is pending. "Mencoba Konfirmasi" runs `coba`, which files this
// seller's request when the table is empty by then (true: this dialog closes). Space reveals
// "Hapus Data konfirmasi yang lain", which removes every request as `userId` (the seller logged in
// to the sales window). Closing runs `ditutup`.
class konfirmasi2 : public QDialog {
    Q_OBJECT
public:
    konfirmasi2(const QSqlDatabase& db, QString userId, std::function<bool()> coba, std::function<void()> ditutup,
                QWidget* induk);

    QLabel* Label1;
    QPushButton* Command1;  // "Mencoba Konfirmasi"
    QPushButton* Command2;  // "Hapus Data konfirmasi yang lain"

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void hapusLain();

    QSqlDatabase db_;
    QString userId_;
    std::function<bool()> coba_;
    std::function<void()> ditutup_;
};

// "Konfirmasi Penjualan dibawah HPP": the oldest waiting request with its loss figures, and the
// supervisor's "Boleh" and "Tidak Boleh", which answer the request shown.
class cekhpp : public QDialog {
    Q_OBJECT
public:
    cekhpp(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The grid's headers and size.
    void tampil();

    QTableWidget* FlexGrid;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11;
    QLabel* Label8;   // the line's unit
    QLabel* Label15;  // the stock's unit
    QDateEdit* DTPicker1;
    QLineEdit* tgl;
    QPushButton* Command1;  // "Boleh"
    QPushButton* cmdbatal;  // "Tidak Boleh"

private:
    void isi();
    void putuskan(bool boleh);

    QSqlDatabase db_;
    Sesi sesi_;
    std::optional<konfirmasi_harga::Permintaan> permintaan_;
};

}  // namespace selvantar
