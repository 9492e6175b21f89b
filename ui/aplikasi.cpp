/*
 * Stops exceptions at the point where Qt delivers an event. notify wraps the base delivery in
 * antarTerjaga, which hands whatever is thrown to laporLolos; that sorts it by type, logs it and,
 * on the thread of qApp, shows one message.
 */
#include "ui/aplikasi.h"

#include <QDebug>
#include <QThread>

#include "core/dibatalkan.h"
#include "core/galat.h"
#include "core/log_program.h"
#include "ui/pesan.h"

namespace selvantar::ui {

Aplikasi::Aplikasi(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplikasi::notify(QObject* penerima, QEvent* peristiwa)
{
    return antarTerjaga([&] { return QApplication::notify(penerima, peristiwa); });
}

void laporLolos(std::exception_ptr galat)
{
    const QString awal = QStringLiteral("Kesalahan lolos dari penanganan peristiwa:");
    QString teks;
    try {
        std::rethrow_exception(galat);
    } catch (const Dibatalkan&) {
        return;
    } catch (const Galat& g) {
        qCritical().noquote() << awal << g.pesan();
        teks = g.pesan();
    } catch (const std::exception& e) {
        qCritical().noquote() << awal << QString::fromLocal8Bit(e.what());
    } catch (...) {
        qCritical().noquote() << awal << "(bukan std::exception)";
    }
    if (teks.isEmpty())
        teks = QStringLiteral("Terjadi kesalahan. ") + logprogram::rujukan();
    // Static, so that a call arriving while pesan below is still open finds it true and returns
    // with the error already logged.
    static bool melapor = false;
    if (melapor || !qApp || QThread::currentThread() != qApp->thread())
        return;
    melapor = true;
    pesan(QApplication::activeWindow(), teks, judulBawaan(), Ikon::Kritis);
    melapor = false;
}

}  // namespace selvantar::ui
