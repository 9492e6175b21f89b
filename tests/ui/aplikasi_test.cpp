// The last guard where the program's events are delivered: an error a handler lets escape is
// written to the program's log and shown, and the program goes on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/log_program.h"
#include "ui/aplikasi.h"
#include "ui/pesan.h"

using namespace selvantar;

namespace {

// A window whose click handler fails as it is told to.
class JendelaGagal : public QWidget {
public:
    std::function<void()> saatKlik;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { saatKlik(); }
};

}  // namespace

// A click whose handler meets the file busy is told with the program's own message; a fault of
// no kind of the program's says where its details are; a stop by the user says nothing. Each is
// in the log, and the next event is delivered as ever.
TEST(Aplikasi, KesalahanYangLolosDicatatDanDitampilkan)
{
    QTemporaryDir folderLog;
    logprogram::pasang(folderLog.path());
    ui::PerekamPesan perekam;
    JendelaGagal w;
    w.show();
    const auto klik = [&] {
        QMouseEvent lepas(QEvent::MouseButtonRelease, QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        return ui::antarTerjaga([&] { return QApplication::sendEvent(&w, &lepas); });
    };

    const struct {
        const char* nama;
        std::function<void()> lempar;
        QString tampil;      // what the user is told; empty for nothing
        QByteArray dicatat;  // what the log gets
    } kasus[] = {
        {"file sibuk", [] { throw FileDipakai(); }, FileDipakai().pesan(), "sedang dipakai program lain"},
        {"bukan galat program", [] { throw std::out_of_range("vector::_M_range_check"); },
         QStringLiteral("Terjadi kesalahan. ") + logprogram::rujukan(), "vector::_M_range_check"},
        {"dibatalkan", [] { throw Dibatalkan(); }, QString(), QByteArray()},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        perekam.bersihkan();
        w.saatKlik = k.lempar;
        EXPECT_FALSE(klik());
        EXPECT_EQ(perekam.teks(), k.tampil.isEmpty() ? QStringList() : QStringList{k.tampil});
        if (!k.tampil.isEmpty())
            EXPECT_EQ(perekam.semua().first().ikon, ui::Ikon::Kritis);
        QFile log(logprogram::path());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(k.dicatat));
    }

    perekam.bersihkan();
    bool diklik = false;
    w.saatKlik = [&] { diklik = true; };
    klik();
    EXPECT_TRUE(diklik);
    EXPECT_EQ(perekam.teks(), QStringList());
    logprogram::lepas();
}
