#pragma once

namespace selvantar {

// Registers the purchase windows by name.
void daftarJendelaPurchases();

}  // namespace selvantar
