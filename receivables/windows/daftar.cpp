#include "receivables/windows/daftar.h"

namespace selvantar {

// The choosers of a return's open item are not opened by name: the return pages, above this
// folder, include them and hand over a receiver. The receivables pages the menu opens register
// here.
void daftarJendelaReceivables() {}

}  // namespace selvantar
