#pragma once
// "Daftar Pemasok": the active suppliers with their address panel, search by code or name,
// entry of a new supplier, edit, delete, the list of inactive suppliers, the spreadsheet export
// and the check for repeated codes. It is also the first-time setup wizard's supplier step:
// the wizard shows "Lanjut" (`Command6`) and disables "Mulai cari", "Refresh", "Hapus" and
// "Edit" by name; "Lanjut", and closing the list when "Lanjut" is shown, emit
// `langkahSetupSelesai()` for the wizard's checklist.
#include <QPointer>

#include "masterdata/pemasok.h"
#include "masterdata/windows/daftar_mitra.h"

namespace selvantar {

class IsiPemasok;
class PMSTA;

class DPemasok : public DaftarMitra<pemasok::Pemasok> {
    Q_OBJECT
public:
    // `sesi` may be null (no login state: the setup wizard is then taken as not running); the
    // list clears its `setup` switch when it closes during the wizard.
    DPemasok(const QSqlDatabase& db, Sesi* sesi, QWidget* induk = nullptr);

    // Headers and widths of the grid.
    void tampil();

    // The supplier of the current row, if any.
    const pemasok::Pemasok* pemasokKini() const { return kini(); }

    // The worksheet the export writes: title, the twelve headings and one row per supplier with
    // its open payables (`sisaHutang`, by code as listed), with the automatic format or not.
    static platform::lembar::Lembar lembarEkspor(const QVector<pemasok::Pemasok>& daftar,
                                                 const QHash<QString, double>& sisaHutang, bool formatOtomatis);

    QPushButton* Command6;  // "Lanjut"
    QPushButton* Command5;  // "Cek Data Double"

    // The entry window this list opened, if it is open.
    IsiPemasok* isian() const;
    PMSTA* tidakAktif() const;

protected:
    void edit(const pemasok::Pemasok& m) override;
    void isiBaru() override;
    DaftarTidakAktif* buatTidakAktif() override;
    void closeEvent(QCloseEvent* event) override;

private:
    IsiPemasok* bukaIsian();
    void aturanSetupSaatTutup();

    QPointer<IsiPemasok> isian_;
};

}  // namespace selvantar
