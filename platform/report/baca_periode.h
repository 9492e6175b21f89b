#pragma once
// The reader of a report's period in stretches of days (DataLaporan::dariPerintahPerPeriode): what
// the column store needs of it to tell a stretch stopped at its time bound from a fault.

namespace selvantar::platform::laporan {

// A piece of a read in pieces stopped at its time bound (not by "Batal", not by a fault).
struct PotonganLewat {};

// The piece being read on this thread ran past its bound and was stopped for it.
bool potonganLewat();

}  // namespace selvantar::platform::laporan
