#pragma once
namespace selvantar {
// Registers the item and partner windows by name.
void daftarJendelaMasterdata();
}
