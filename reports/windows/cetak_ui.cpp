/*
 * Shows reports through the printing frame, hooks the company reminder into the preview and builds
 * the period controls that report windows share. Reading rows, filling the layout and opening the
 * preview run under one guard, so a failure in any of the three ends in the same message and a
 * false result.
 */
#include "reports/windows/cetak_ui.h"

#include <optional>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/database.h"
#include "core/galat.h"
#include "core/perusahaan.h"
#include "platform/report/pratinjau.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

void pasangPengingatPerusahaan()
{
    // The flag lives in the mutable lambda itself, so it lasts as long as the installed hook. It
    // is set only once a reminder is found: after a failed read, or with the data complete, the
    // next preview checks again.
    platform::laporan::pasangPengingat([sudah = false](QWidget* pratinjau) mutable {
        if (sudah)
            return;
        std::optional<QString> pengingat;
        try {
            pengingat = data_perusahaan::pengingatBelumDiisi(database::koneksi());
        } catch (const Galat&) {
            return;  // a file that cannot be read says so where it is read
        }
        if (!pengingat)
            return;
        // Once a run: the user has been told, and every report after it prints the same way.
        sudah = true;
        ui::pesan(pratinjau, *pengingat, QStringLiteral("Pesan"));
    });
}

bool tampilkanLaporan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                      const std::function<platform::laporan::DataLaporan()>& baris,
                      const QMap<QString, QString>& teks, const QString& labelNama)
{
    return ui::jalankanAtauLapor(induk, [&] {
        platform::laporan::tampilkan(induk, bingkai.siapkan(layout, baris(), teks, labelNama));
    });
}

KontrolPeriode buatPeriode(QWidget* bingkai, int y1, int y2)
{
    KontrolPeriode k{};
    // The members refer to the pointers in `k`, so filling `u.label`, `u.teks` and `u.pemilih`
    // fills the returned struct, even though `u` is const.
    struct Ujung {
        QLabel*& label;
        const char* namaLabel;
        const char* judul;
        QLineEdit*& teks;
        const char* namaTeks;
        QDateEdit*& pemilih;
        const char* namaPemilih;
        int y;
    };
    for (const Ujung& u : {Ujung{k.label1, "label1", "Dari", k.Text1, "Text1", k.DTPicker1, "DTPicker1", y1},
                           Ujung{k.Label2, "Label2", "Sampai", k.Text2, "Text2", k.DTPicker2, "DTPicker2", y2}}) {
        u.label = ui::label(QLatin1String(u.judul), bingkai, QLatin1String(u.namaLabel));
        u.label->setGeometry(8, u.y + 2, 46, 20);
        // The picker comes first because the text box is built on it. The box ends at 56 + 150 =
        // 206, two pixels before the picker at 208.
        u.pemilih = ui::pemilihTanggal(QLatin1String(u.namaPemilih), bingkai);
        u.pemilih->setGeometry(208, u.y, 20, 22);
        u.teks = ui::kotakTanggal(QLatin1String(u.namaTeks), u.pemilih, bingkai);
        u.teks->setGeometry(56, u.y, 150, 22);
    }
    return k;
}

}  // namespace selvantar::reports_ui
