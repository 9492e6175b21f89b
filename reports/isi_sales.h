#pragma once
// The salesman fill utility of the date-range report window: every sale takes the salesman its
// customer has now, so the reports per salesman count old sales under the current one.
namespace selvantar {
class Simpanan;
}

namespace selvantar::reports {

// Sets `sales` of every sale whose customer code names an existing customer to that customer's
// `nama_sales`, in one statement inside the caller's save (all or nothing). A sale without a
// code, or with a code no customer has, keeps its `sales`. Returns how many sales changed.
// Throws GalatDatabase.
int isiSalesPenjualan(Simpanan& simpan);

}  // namespace selvantar::reports
