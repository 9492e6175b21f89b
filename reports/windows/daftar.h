#pragma once

namespace selvantar {

// Registers the report list window by name.
void daftarJendelaReports();

}  // namespace selvantar
