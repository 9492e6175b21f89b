#pragma once

namespace selvantar {

// Registers the item, partner and stock reports: the lists the report list prints at once, the
// transfer and re-stock buttons of the date-range window, and the item card and price list
// windows.
void daftarLaporanStok();

}  // namespace selvantar
