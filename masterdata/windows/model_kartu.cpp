/*
 * Turns a stock card's log rows into grid cells: setel stores the rows together with the order and
 * the period as text, and data then derives text, alignment and background from them for each
 * request. The background depends on both merah and diarsir, with red taking precedence over
 * shading. Changing the rows, the order or the period goes through setel, whose model reset makes
 * the view ask again.
 */
#include "masterdata/windows/model_kartu.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QToolTip>

#include "core/angka.h"
#include "masterdata/kartu_stok.h"

namespace selvantar {
namespace {
// An absent number gives empty text, so it can be told apart from a stored 0.
QVariant standarAtauKosong(const std::optional<double>& v)
{
    return v ? QVariant(angka::standar(*v)) : QVariant(QString());
}
}  // namespace

void ModelKartu::setel(QVector<kartu::BarisKartu> baris, bool urutMasuk, const QDate& mulai, const QDate& sampai)
{
    beginResetModel();
    baris_ = std::move(baris);
    urutMasuk_ = urutMasuk;
    mulai_ = kartu::teksTanggal(mulai);
    sampai_ = kartu::teksTanggal(sampai);
    endResetModel();
}

// The defaults of setel also switch entry order off, so the period texts are not consulted
// afterwards.
void ModelKartu::kosongkan() { setel({}); }

bool ModelKartu::diarsir(int r) const
{
    // Grid rows count from 1: the even ones from 2 to n − 1, n the row count capped at 500.
    const int barisGrid = r + 1;
    // The last row counted is never shaded: 5 rows shade grid rows 2 and 4, but 4 rows shade just
    // row 2, since 4 is above n − 1 = 3. With 600 rows n is 500 and the last shaded one is 498.
    const int n = std::min(static_cast<int>(baris_.size()), batasArsir);
    return barisGrid % 2 == 0 && barisGrid <= n - 1;
}

bool ModelKartu::merah(int r) const
{
    if (!urutMasuk_)
        return false;
    // Year-first text with padded months and days sorts as dates do, so "2024-02-10" comes before
    // "2024-03-01" without parsing. Both ends of the period count as inside.
    const QString& t = baris_[r].tanggal;
    return t < mulai_ || t > sampai_;
}

int ModelKartu::rowCount(const QModelIndex& induk) const
{
    return induk.isValid() ? 0 : static_cast<int>(baris_.size());
}

int ModelKartu::columnCount(const QModelIndex& induk) const { return induk.isValid() ? 0 : JumlahKolom; }

QVariant ModelKartu::data(const QModelIndex& indeks, int peran) const
{
    if (!indeks.isValid())
        return {};
    const int r = indeks.row();
    const kartu::BarisKartu& b = baris_[r];
    if (peran == Qt::BackgroundRole) {
        // The Id column keeps the plain background even in a red or shaded row.
        if (indeks.column() == Id)
            return {};
        if (merah(r))
            return QBrush(QColor(255, 0, 0));
        if (diarsir(r))
            return QToolTip::palette().brush(QPalette::ToolTipBase);
        return {};
    }
    if (peran == Qt::TextAlignmentRole) {
        const int k = indeks.column();
        if (k == Keluar || k == Masuk || k == Harga || k == Sisa)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (peran != Qt::DisplayRole)
        return {};
    switch (indeks.column()) {
    case Id:
        return b.id;
    case Tanggal: {
        // Text that does not parse as an ISO date is shown as stored rather than as a blank cell.
        const QDate d = QDate::fromString(b.tanggal, Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : b.tanggal;
    }
    case NoRef:
        return b.noRef;
    case Keluar:
        return standarAtauKosong(b.keluar);
    case Masuk:
        return standarAtauKosong(b.masuk);
    case Harga:
        return standarAtauKosong(b.harga);
    case Keterangan:
        return b.namaP;
    case Sisa:
        return standarAtauKosong(b.sisa);
    case Waktu:
        return b.waktu;
    default:
        return {};
    }
}

QVariant ModelKartu::headerData(int bagian, Qt::Orientation arah, int peran) const
{
    if (arah != Qt::Horizontal || peran != Qt::DisplayRole)
        return QAbstractTableModel::headerData(bagian, arah, peran);
    // The headings are indexed by the Kolom enum, so both must keep the same order; Id has an
    // empty heading.
    static const char* const judul[JumlahKolom] = {"",           "Tanggal", "No. Ref", "Keluar", "Masuk",
                                                   "Harga",      "Keterangan", "Sisa", "Waktu"};
    return bagian >= 0 && bagian < JumlahKolom ? QString::fromLatin1(judul[bagian]) : QString();
}

}  // namespace selvantar
