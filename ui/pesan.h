#pragma once
// Every message box of the program goes through here, with the text and title as the windows
// give them. Tests install a recorder in place of the modal box and read what was said.
#include <functional>
#include <optional>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace selvantar::ui {

enum class Ikon { Tidak, Informasi, Peringatan, Kritis, Tanya };

// The title of the messages that carry no title of their own: "Pesan", as the others, so that every
// message of the program comes under one title.
QString judulBawaan();

// A notice with an OK button; title "Pesan" unless given.
void pesan(QWidget* induk, const QString& teks, const QString& judul = QStringLiteral("Pesan"),
           Ikon ikon = Ikon::Tidak);

// A Yes/No question, its buttons "Ya" and "Tidak"; true for "Ya". Title "Konfirmasi" unless given.
bool konfirmasi(QWidget* induk, const QString& teks, const QString& judul = QStringLiteral("Konfirmasi"),
                Ikon ikon = Ikon::Tanya);

// A message with buttons of the caller's own captions; returns the index of the one pressed (Esc
// or the close box: the last one). With `ulangi`, the box calls it every second and closes itself,
// returning -1, once it returns true: a wait the user can also end by a button.
int pilih(QWidget* induk, const QString& teks, const QString& judul, const QStringList& tombol,
          Ikon ikon = Ikon::Tanya, const std::function<bool()>& ulangi = {});

// The file name to save to, asked in the program's own file dialog with its captions in Indonesian
// ("Simpan di:", "Nama File:", "Jenis File:", "Simpan", "Batal"), starting at `usul` (a folder
// and a proposed name); empty when cancelled. `saring` as QFileDialog takes it ("PDF (*.pdf)").
// A name typed without an extension gets the one of the file type chosen (`denganEkstensi`).
QString simpanSebagai(QWidget* induk, const QString& judul, const QString& usul, const QString& saring);

// `berkas` with the extension the file type `saringan` names ("CSV Files (*.csv)": ".csv") when
// it has none; as it is when it has one or the type names none ("All Files (*.*)").
QString denganEkstensi(const QString& berkas, const QString& saringan);

// The system's beep before some messages.
void bunyi();

// Before a list's export to a spreadsheet: "Anda yakin ingin mengekspor <n> baris data ke excel? ",
// then "Apakah ingin menggunakan auto format cell? " (title "Konfirmasi"). No value when the first
// is answered No, else whether the cells are formatted automatically.
std::optional<bool> tanyaEkspor(QWidget* induk, int jumlahBaris);

// After an export to a spreadsheet file: nothing when the spreadsheet program opened it; where the
// file was saved when no program did; that it could not be written when `berkas` is empty.
void kabariEkspor(QWidget* induk, const QString& berkas, bool dibuka);

// What a message box was asked to show, for tests.
struct CatatanPesan {
    QString teks;
    QString judul;
    Ikon ikon = Ikon::Tidak;
    bool pertanyaan = false;
};

// While alive, messages are recorded instead of shown; questions get `jawaban` (Yes by default)
// or the next answer queued with `jawabBerikut`.
class PerekamPesan {
public:
    PerekamPesan();
    ~PerekamPesan();
    PerekamPesan(const PerekamPesan&) = delete;
    PerekamPesan& operator=(const PerekamPesan&) = delete;

    const QList<CatatanPesan>& semua() const { return catatan_; }
    QStringList teks() const;
    QString terakhir() const { return catatan_.isEmpty() ? QString() : catatan_.last().teks; }
    void bersihkan() { catatan_.clear(); }
    void jawabBerikut(bool ya) { jawaban_.append(ya); }
    // The button `pilih` answers next (by index); without one it answers the last button, after
    // one call of its `ulangi`.
    void pilihBerikut(int indeks) { pilihan_.append(indeks); }
    // Runs once, the next time `pilih` or `konfirmasi` asks: what happens while the user reads the
    // question (a colleague's work, say).
    void saatPilihBerikut(std::function<void()> kerja) { saatPilih_ = std::move(kerja); }
    int jumlahBunyi() const { return bunyi_; }

private:
    friend void pesan(QWidget*, const QString&, const QString&, Ikon);
    friend bool konfirmasi(QWidget*, const QString&, const QString&, Ikon);
    friend void bunyi();
    friend int pilih(QWidget*, const QString&, const QString&, const QStringList&, Ikon, const std::function<bool()>&);
    QList<CatatanPesan> catatan_;
    QList<bool> jawaban_;
    QList<int> pilihan_;
    std::function<void()> saatPilih_;
    int bunyi_ = 0;
};

}  // namespace selvantar::ui
