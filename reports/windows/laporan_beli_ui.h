#pragma once

namespace selvantar::reports_ui {

// The purchase document reports: the handlers of their buttons in the date-range window.
void daftarLaporanBeli();

}  // namespace selvantar::reports_ui
