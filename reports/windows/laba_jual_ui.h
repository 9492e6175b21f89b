#pragma once

namespace selvantar::reports_ui {

// The date-range window's sales profit reports, partner recaps and reward, and the sales chart
// window "GrafikJual".
void daftarLaporanLaba();

}  // namespace selvantar::reports_ui
