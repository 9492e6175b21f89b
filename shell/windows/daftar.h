#pragma once
namespace selvantar {
// Registers the application core's windows by name.
void daftarJendelaCore();
}
