#pragma once

namespace selvantar::reports_ui {

// The sales document reports: the handlers of their buttons in the date-range window.
void daftarLaporanJual();

}  // namespace selvantar::reports_ui
