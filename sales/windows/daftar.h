#pragma once
namespace selvantar {
// Registers the sales windows by name.
void daftarJendelaSales();
}
