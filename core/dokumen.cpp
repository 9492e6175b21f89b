#include "core/dokumen.h"

#include "core/angka.h"

namespace selvantar::dokumen {

QString pesanBelumLengkap() { return QStringLiteral("Masih ada data yang belum diisi!"); }

QString pesanPilihCaraBayar() { return QStringLiteral("Pilih Cara Pembayaran"); }

void periksaIsian(std::initializer_list<QString> wajib, double total)
{
    for (const QString& s : wajib)
        if (s.trimmed().isEmpty())
            throw GalatData(pesanBelumLengkap());
    if (angka::sama(total, 0))
        throw GalatData(pesanBelumLengkap());
}

void periksaCaraBayar(double bayar, bool caraDipilih)
{
    if (!angka::sama(bayar, 0) && !caraDipilih)
        throw GalatData(pesanPilihCaraBayar());
}

}  // namespace selvantar::dokumen
