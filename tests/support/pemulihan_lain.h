#pragma once
// Another program restoring the company file while a test saves, and the wait box a save shows
// meanwhile.
#include <functional>

#include <sys/types.h>

#include <QString>
#include <QTimer>

namespace selvantar::ui {
class PerekamPesan;
}

namespace selvantar::uji {

// Another program on this machine that restores the company file when told: it takes the restore's
// mark and the file ('a'), says so ('r'), and lets both go when told ('l').
class PemulihanProgramLain {
public:
    explicit PemulihanProgramLain(const QString& path);
    ~PemulihanProgramLain();
    PemulihanProgramLain(const PemulihanProgramLain&) = delete;
    PemulihanProgramLain& operator=(const PemulihanProgramLain&) = delete;

    // Takes the file; true once it holds it.
    bool ambil();
    void lepas();
    // The program ended well (it held the file and let it go).
    bool selesai();

private:
    pid_t anak_ = -1;
    int perintah_ = -1;
    int jawaban_ = -1;
    bool dilepas_ = false;
};

// While it lives, lets `pemulih` go once a save's wait box for the restore shows, keeping the
// box's text. It looks through a timer, which fires only while an event loop turns: a save that
// waits without one never sees its restore end.
class LepasSaatKotakTampil {
public:
    explicit LepasSaatKotakTampil(PemulihanProgramLain& pemulih);
    // Empty while no box showed.
    const QString& teksKotak() const { return teks_; }

private:
    QTimer lihat_;
    QString teks_;
};

// Clicks a window's save (`klik`) while another program restores the file at `path`: the restore
// holds the file from before the click, or, given `saatDitanya`, from the moment the window's next
// question is read (its checks before the question done), until the save's wait box shows.
// Returns the box's text (empty when none showed); a restorer that did not end well fails the
// test.
QString klikSaatPemulihan(const QString& path, const std::function<void()>& klik,
                          ui::PerekamPesan* saatDitanya = nullptr);

}  // namespace selvantar::uji
