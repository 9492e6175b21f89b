#pragma once
// "Transaksi Jurnal": a general journal entered by hand, in three modes. New: an empty grid
// under the next journal number, saved by "Simpan" (`cmdsimpan`). Re-entry: the lines of a
// journal deleted in the register entered again under its kept header (`CmdSimpan2`). Edit:
// the lines of a stored journal loaded by the register, amounts changed and saved by "Update"
// (`Command3`). Lines are typed into editors that float over the grid's current row.
#include <functional>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/jurnal.h"
#include "platform/report/laporan.h"
#include "ui/editor_baris.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class Isijurnal : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Baru, IsiUlang, Edit };

    Isijurnal(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The register hands a journal over: its header after its lines were deleted (re-entry),
    // or the journal loaded for edit.
    void mulaiIsiUlang(const ledger::KepalaJurnal& kepala);
    void mulaiEdit(const ledger::JurnalEdit& jurnal);

    Mode mode() const { return mode_; }
    const ui::AturanBaris& aturan() const { return editor_->aturan(); }

    // The text of a grid cell; `baris` counts lines from 1, `kolom` as headed (0 "No." .. 4 "Kredit").
    QString sel(int baris, int kolom) const;

    // The layout `isijurnalr` bound to a stored journal.
    static platform::laporan::Laporan laporanCetak(const ledger::SlipJurnal& slip);

    QLineEdit* txtnomor;
    QLineEdit* Text2;  // date, from DTPicker1
    QDateEdit* DTPicker1;
    QLineEdit* txtref;
    QLineEdit* txtket;
    QTableWidget* flexgrid;
    QLineEdit* tkode;     // account, over column 1
    QLineEdit* debet;     // over column 3
    QLineEdit* kredit;    // over column 4
    QPushButton* tombol;  // "X", over column 0
    QLineEdit* tdebet;
    QLineEdit* tkredit;
    QLineEdit* selisih;
    QPushButton* cmdsimpan;
    QPushButton* CmdSimpan2;
    QPushButton* Command3;  // "Update"
    QPushButton* Command2;  // "Transaksi Baru"
    QPushButton* Command1;  // "Cetak"
    QPushButton* cmdkeluar;
    QGroupBox* Frame2;  // "Catatan :"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void aturMode(Mode mode);
    void setSel(int baris, int kolom, const QString& teks);
    void enterAkun();
    void enterDebet();
    void enterKredit();
    void akunDipilih(const QString& perkiraan, const QString& nama);
    // The save of the mode shown ("Simpan" or "Update").
    QPushButton* tombolSimpan() const;
    void catatBaris(bool sisiDebet, double nilai);
    void hitungTotal();
    QList<ledger::BarisJurnal> barisGrid() const;
    // The line whose boxes show what its cells do not hold (typed and left without Enter), or 0.
    int barisBelumDicatat() const;
    QDate tanggal() const;
    // Runs a save of the grid's lines: the balance check first, then `simpan` under the lock;
    // failures are said after "Penyimpanan gagal ...".
    bool simpanDengan(const std::function<void(const QList<ledger::BarisJurnal>&)>& simpan, const QString& pesanSukses);

    void transaksiBaru();
    void simpanBaru();
    void simpanIsiUlang();
    void update();
    void cetak();

    QSqlDatabase db_;
    Sesi sesi_;
    Mode mode_ = Mode::Baru;
    ui::EditorBaris* editor_;
};

}  // namespace selvantar
