#pragma once
// "Daftar Piutang": the chooser of the sales return's open item, opened with the customer's
// code, the return's rest and a receiver:
//
//     Dpiutang::buka(this, txtkodeR->text(), angka::baca(txtsisaR->text()),
//                    [this](const Dpiutang::Terpilih& t) { ... });
#include "receivables/windows/pemilih_pos.h"

namespace selvantar {

class Dpiutang : public PemilihPosTunggal<Dpiutang> {
    Q_OBJECT
public:
    Dpiutang(const QSqlDatabase& db, const QString& kodePelanggan, double sisaRetur, Penerima penerima,
             QWidget* induk = nullptr);
};

}  // namespace selvantar
