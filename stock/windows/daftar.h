#pragma once
namespace selvantar {
// Registers the stock windows by name.
void daftarJendelaStock();
}
