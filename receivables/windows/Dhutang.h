#pragma once
// "Daftar Hutang": the chooser of the purchase return's open item, opened with the supplier's
// code, the return's rest and a receiver:
//
//     Dhutang::buka(this, txtkode1->text(), angka::baca(txtsisaR->text()),
//                   [this](const Dhutang::Terpilih& t) { ... });
#include "receivables/windows/pemilih_pos.h"

namespace selvantar {

class Dhutang : public PemilihPosTunggal<Dhutang> {
    Q_OBJECT
public:
    Dhutang(const QSqlDatabase& db, const QString& kodePemasok, double sisaRetur, Penerima penerima,
             QWidget* induk = nullptr);
};

}  // namespace selvantar
