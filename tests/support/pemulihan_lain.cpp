/*
 * Plays a second program that holds the company file, using a forked child steered by single bytes
 * over two pipes. The child waits for 'a', takes the mark and an exclusive transaction, answers
 * 'r' or 'x', then holds both until 'l'. klikSaatPemulihan ties this to a window's save: a timer
 * watches for the wait box and sends the 'l' that lets the save go on.
 */
#include "tests/support/pemulihan_lain.h"

#include <optional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/database.h"
#include "core/tanda_pemulihan.h"
#include "ui/pesan.h"

namespace selvantar::uji {

PemulihanProgramLain::PemulihanProgramLain(const QString& path)
{
    int perintah[2];
    int jawaban[2];
    if (::pipe(perintah) != 0 || ::pipe(jawaban) != 0)
        return;
    anak_ = ::fork();
    if (anak_ == 0) {
        ::close(perintah[1]);
        ::close(jawaban[0]);
        char c = 0;
        // Blocks until the parent writes. An 'l' arriving first, from a parent that never called
        // ambil(), makes ok false, so the child skips the second read and exits with 1.
        bool ok = ::read(perintah[0], &c, 1) == 1 && c == 'a';
        // Held in an optional so it can be released by hand: _exit runs no destructors. The file
        // is let go first, the mark after it.
        std::optional<tanda_pemulihan::Tanda> tanda(std::in_place, path);
        {
            // Opened after the fork, since an SQLite connection must not be carried across one.
            // With a busy wait of 0, a file already held is answered with 'x' at once.
            QSqlDatabase h = database::sambung(path, QStringLiteral("pemulih_lain"), 0);
            ok = ok && h.open() && QSqlQuery(h).exec(QStringLiteral("BEGIN EXCLUSIVE"));
            const char siap = ok ? 'r' : 'x';
            (void)!::write(jawaban[1], &siap, 1);
            ok = ok && ::read(perintah[0], &c, 1) == 1 && c == 'l';
            // COMMIT stands left of && so that it runs even when an earlier step failed.
            ok = QSqlQuery(h).exec(QStringLiteral("COMMIT")) && ok;
            h.close();
        }
        tanda.reset();
        ::_exit(ok ? 0 : 1);
    }
    ::close(perintah[0]);
    ::close(jawaban[1]);
    perintah_ = perintah[1];
    jawaban_ = jawaban[0];
}

PemulihanProgramLain::~PemulihanProgramLain()
{
    // Before waitpid, because the child may still be blocked reading for its 'l' and would never
    // exit.
    lepas();
    if (anak_ > 0)
        ::waitpid(anak_, nullptr, 0);
    ::close(perintah_);
    ::close(jawaban_);
}

bool PemulihanProgramLain::ambil()
{
    char c = 'a';
    return ::write(perintah_, &c, 1) == 1 && ::read(jawaban_, &c, 1) == 1 && c == 'r';
}

void PemulihanProgramLain::lepas()
{
    const char c = 'l';
    // Sends one 'l' however often it is called; the timer, selesai() and the destructor may each
    // ask.
    if (!dilepas_)
        dilepas_ = ::write(perintah_, &c, 1) == 1;
}

bool PemulihanProgramLain::selesai()
{
    lepas();
    int status = -1;
    const bool ok = anak_ > 0 && ::waitpid(anak_, &status, 0) == anak_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The child has been reaped, so the destructor must not wait for it again.
    anak_ = -1;
    return ok;
}

LepasSaatKotakTampil::LepasSaatKotakTampil(PemulihanProgramLain& pemulih)
{
    lihat_.setInterval(20);
    QObject::connect(&lihat_, &QTimer::timeout, [this, &pemulih] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* kotak = qobject_cast<QProgressDialog*>(w);
                kotak && kotak->objectName() == QLatin1String("menungguPemulihan") && kotak->isVisible()) {
                teks_ = kotak->labelText();
                pemulih.lepas();
            }
    });
    lihat_.start();
}

QString klikSaatPemulihan(const QString& path, const std::function<void()>& klik, ui::PerekamPesan* saatDitanya)
{
    PemulihanProgramLain pemulih(path);
    bool diambil = false;
    const auto ambil = [&] {
        diambil = pemulih.ambil();
        EXPECT_TRUE(diambil) << "the other program could not take the file";
    };
    // With a recorder the file is taken only when the next question is read, so diambil is checked
    // after the click.
    if (saatDitanya)
        saatDitanya->saatPilihBerikut(ambil);
    else
        ambil();
    QString teks;
    {
        const LepasSaatKotakTampil lepas(pemulih);
        klik();
        teks = lepas.teksKotak();
    }
    EXPECT_TRUE(diambil) << "the restore never began";
    // Sends the 'l' itself if no box appeared, so the child still ends.
    EXPECT_TRUE(pemulih.selesai());
    return teks;
}

}  // namespace selvantar::uji
