#pragma once

namespace selvantar::reports_ui {

// The ledger reports: the one-account window "Flaporan5" by name, and the handlers of the
// journal, journal recap, all-account ledgers and profit-and-loss buttons of the date-range window.
void daftarLaporanBukuBesar();

}  // namespace selvantar::reports_ui
