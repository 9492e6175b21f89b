#pragma once
// "Daftar Saldo": the balance of every detail account for a month, the current one from the
// running totals, a past one from the journal lines; the rebuild of the running totals ("Hitung
// Ulang", full or quick); and the way to an account's ledger, the budget and the spreadsheet.
#include <QPointer>
#include <QSqlDatabase>
#include <QVector>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/saldo.h"
#include "ledger/windows/Anggaran.h"
#include "ledger/windows/Bbantu.h"
#include "platform/spreadsheet/lembar.h"
#include "ui/registri.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace selvantar {

class DSaldo : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    DSaldo(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The current month from the running totals.
    void isi_data0();
    // The chosen month from the journal lines.
    void isi_data();
    // The month in view read again, the class kept.
    void segarkanDaftar() override;

    // "Hitung Ulang" after its two questions: Yes runs the full recompute, No the quick one.
    void hitungUlang();
    // The full recompute (`Command1`).
    void hitungUlangPenuh();

    // What "Export Ke Excel" writes for the list as shown.
    platform::lembar::Lembar lembarEkspor(bool formatOtomatis) const;

    // The windows this list opened last (null when closed).
    Bbantu* bukuBantu() const { return bbantu_; }
    Anggaran* anggaran() const { return anggaran_; }

    QComboBox* Combo2;  // month
    QComboBox* Combo3;  // year
    QComboBox* Combo1;  // class
    QTreeWidget* ListView1;
    QPushButton* Command3;  // "Hitung Ulang": asks, then one of the two
    QPushButton* Command1;  // "Hitung Ulang": the full recompute
    QPushButton* Command5;  // "Buku Bantu"
    QPushButton* Command4;  // "Anggaran"
    QPushButton* Command9;  // "Export Ke Excel"
    QPushButton* Command2;  // "Keluar"
    QPushButton* cmdbatal;  // "Batal": stops the full recompute between two of its pieces
    QProgressBar* P1;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

private:
    void gantiPeriode();
    void gantiKelas();
    void tampilkanDaftar();
    void jalankanHitung(bool penuh);
    void tampilkanKemajuan(bool tampil, bool penuh);
    void kembaliKeBerjalan();
    void bukaBukuBantu();
    void bukaAnggaran();
    void ekspor();
    int bulan() const;
    int tahun() const;

    QSqlDatabase db_;
    Sesi sesi_;
    QVector<ledger::SaldoAkun> saldo_;  // the period shown, every class
    bool berjalan_ = true;
    bool batal_ = false;
    QPointer<Bbantu> bbantu_;
    QPointer<Anggaran> anggaran_;
};

}  // namespace selvantar
