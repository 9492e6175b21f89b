#pragma once

namespace selvantar {

// Registers the cash and bank windows that are opened by name.
void daftarJendelaCashbank();

}  // namespace selvantar
