#pragma once
// "Isi Data Pemasok": a new supplier ("Simpan", after which the window stays open and empty for
// the next one) or the changes to one ("Update", after which it closes). One entry window is
// open at a time; the supplier list and the supplier picker open it and follow its signals.
#include "masterdata/pemasok.h"
#include "masterdata/windows/isi_mitra.h"

namespace selvantar {

class IsiPemasok : public IsiMitra {
    Q_OBJECT
public:
    IsiPemasok(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The entry window that is open, or a new one owned by `induk`; shown and brought forward.
    static IsiPemasok* buka(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk);
    static IsiPemasok* terbuka();

    // Edit mode for the supplier: its fields, "Update" and the Status frame shown, the code
    // locked and the focus on the name.
    void modeEdit(const pemasok::Pemasok& p) { tampilkanEdit(p); }

protected:
    void tulisBaru(Simpanan& s) override;
    void tulisUbah(Simpanan& s) override;
};

}  // namespace selvantar
