#pragma once

namespace selvantar::reports_ui {

// The receivable, payable, cash, bank, giro and voucher reports: the partner open-items window
// "Flaporan7" by name, and the handlers of their buttons in the date-range window.
void daftarLaporanPos();

}  // namespace selvantar::reports_ui
