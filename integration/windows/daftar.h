#pragma once
namespace selvantar {
// Registers the cashier import window by name.
void daftarJendelaIntegration();
}
