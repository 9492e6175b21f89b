#pragma once
namespace selvantar {
// Registers the receivables windows by name.
void daftarJendelaReceivables();
}
