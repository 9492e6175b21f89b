#include "ui/simpan_ui.h"

#include <exception>
#include <QCoreApplication>
#include <QDebug>

#include "core/dibatalkan.h"
#include "core/dokumen.h"
#include "core/galat.h"
#include "core/log_program.h"
#include "core/simpan.h"
#include "ui/formulir.h"
#include "ui/pesan.h"

namespace selvantar::ui {

bool jalankanSimpan(QWidget* induk, const std::function<void()>& aksi, const QString& pesanSukses,
                    const QString& pesanGagal, const QString& judulGagal)
{
    const auto gagal = [&](const QString& alasan) {
        pesan(induk, pesanGagal.isEmpty() ? alasan : pesanGagal + QLatin1Char('\n') + alasan, judulGagal,
              Ikon::Kritis);
    };
    if (!periksaKotakAngka(induk))
        return false;
    try {
        aksi();
    } catch (const KunciTerpakai& k) {
        pesan(induk, k.pesan(), QStringLiteral("Pesan"), Ikon::Peringatan);
        return false;
    } catch (const GalatData& g) {
        pesan(induk, g.pesan(), QStringLiteral("Pesan"), Ikon::Informasi);
        return false;
    } catch (const Galat& g) {
        gagal(g.pesan());
        return false;
    } catch (const std::exception& e) {
        // Not one of ours, so not worded for the user: the text goes to the log.
        qWarning().noquote() << "Penyimpanan gagal:" << QString::fromLocal8Bit(e.what());
        gagal(QStringLiteral("Terjadi kesalahan. ") + logprogram::rujukan());
        return false;
    }
    if (!pesanSukses.isEmpty())
        pesan(induk, pesanSukses);
    return true;
}

bool jalankanSimpan(QWidget* induk, const QSqlDatabase& db, const QString& userId,
                    const std::function<void(Simpanan&)>& tulis, const QString& pesanSukses,
                    const QString& pesanGagal)
{
    return jalankanSimpan(
        induk,
        [&] {
            Simpanan s(db, userId);
            tulis(s);
            s.selesai();
        },
        pesanSukses, pesanGagal);
}

bool jalankanSimpanAtau(QWidget* induk, const std::function<void()>& aksi, const QString& pesanGagal)
{
    if (!periksaKotakAngka(induk))
        return false;
    try {
        aksi();
    } catch (const KunciTerpakai& k) {
        pesan(induk, k.pesan(), QStringLiteral("Pesan"), Ikon::Peringatan);
        return false;
    } catch (const dokumen::Ditolak& d) {
        // A refusal met under the lock says what another user changed; the fixed text would not.
        pesan(induk, d.pesan(), QStringLiteral("Pesan"));
        return false;
    } catch (const Galat&) {
        pesan(induk, pesanGagal, judulBawaan());
        return false;
    }
    return true;
}

bool jalankanAtauLapor(QWidget* induk, const std::function<void()>& aksi)
{
    try {
        aksi();
    } catch (const Dibatalkan&) {
        return false;
    } catch (const Galat& g) {
        pesan(induk, g.pesan(), QStringLiteral("Pesan"), Ikon::Kritis);
        return false;
    }
    return true;
}

}  // namespace selvantar::ui
