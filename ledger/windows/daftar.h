#pragma once
namespace selvantar {
// Registers the general ledger's windows by name.
void daftarJendelaLedger();
}
