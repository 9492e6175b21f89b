#pragma once
namespace selvantar {
// Registers every linked windows library's windows by name.
void daftarSemuaJendela();
}
