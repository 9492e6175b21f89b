#pragma once
// Repair of bank book rows whose date holds only a time of day ("10:15:00": the third character
// is ':'), left by an old fault. The headers take their date back from the journal of the same
// reference; the lines, which carry their entry's reference in `nomor` instead of the entry
// number, take the number and date of the bank entry with that reference. The cash book is left
// as it is. Each runs inside the caller's save (under the save lock, all or nothing).
namespace selvantar {
class Simpanan;
}

namespace selvantar::kasbank {

// Every damaged `hbank` row, in stored order, gets the date of the first journal (in stored
// order) with its `no_ref`; a row without such a journal stays as it is. Returns the rows
// repaired.
int betulkanKepalaBank(Simpanan& simpanan);

// Every damaged `dkasbank` row, in stored order, gets the `nomor` and `tanggal` of the first
// `hbank` row (in stored order) whose `no_ref` is the line's `nomor`; a line without such an
// entry stays as it is. Returns the rows repaired.
int betulkanBarisBank(Simpanan& simpanan);

}  // namespace selvantar::kasbank
