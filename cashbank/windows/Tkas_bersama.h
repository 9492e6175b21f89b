#pragma once
// What the files of the cash-bank window (Tkas*.cpp) share: the grid's columns and limit, the job
// picker's name and one page's controls (Tkas::Halaman).
#include <QRadioButton>
#include <QString>

#include "cashbank/transaksi.h"
#include "cashbank/windows/Tkas.h"

namespace selvantar {

namespace jendela_kas {

enum Kolom { KNo, KPerkiraan, KNama, KJumlah, JumlahKolom };

// Line rows 1 to 199.
inline constexpr int barisMaks = 199;

inline const QString namaJob = QStringLiteral("DJob");

}  // namespace jendela_kas

// One page's controls and its own line state.
struct Tkas::Halaman {
    kasbank::Buku buku = kasbank::Buku::Kas;
    QString pemanggilJob;
    QGroupBox* frame = nullptr;
    QLineEdit* nomor = nullptr;
    QDateEdit* tanggal = nullptr;
    QLineEdit* teksTanggal = nullptr;
    QLineEdit* ref = nullptr;
    QLineEdit* ket = nullptr;
    QGroupBox* frameArah = nullptr;
    QRadioButton* masuk = nullptr;
    QRadioButton* keluar = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* kode = nullptr;
    QLineEdit* jumlah = nullptr;
    QPushButton* hapus = nullptr;
    QLineEdit* total = nullptr;
    bool adaBarisDicatat = false;  // a line was confirmed since the page was emptied
    QGroupBox* frameJob = nullptr;
    QCheckBox* cekJob = nullptr;
    QComboBox* comboJob = nullptr;
    QPushButton* pilihJob = nullptr;
    QLineEdit* kodeJob = nullptr;
    QLineEdit* namaJob = nullptr;
    QLineEdit* grupJob = nullptr;
    QLineEdit* nomorJc = nullptr;
    QPushButton* simpan = nullptr;
    QPushButton* baru = nullptr;
    QPushButton* cetak = nullptr;
    QPushButton* keluarTombol = nullptr;
    QGroupBox* frameCetak = nullptr;
    QRadioButton* validasi = nullptr;
    QRadioButton* tandaTerima = nullptr;
    QPushButton* cetakFrame = nullptr;
    QPushButton* batal = nullptr;
    // Bank page only.
    QLineEdit* kodeBank = nullptr;
    QLineEdit* namaBank = nullptr;
    QLineEdit* rekBank = nullptr;
    QPushButton* pilihBank = nullptr;
    ui::EditorBaris* editor = nullptr;

    kasbank::Arah arah() const { return keluar->isChecked() ? kasbank::Arah::Keluar : kasbank::Arah::Masuk; }
};

}  // namespace selvantar
