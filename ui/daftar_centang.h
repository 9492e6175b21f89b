#pragma once
// The ticked list of the batch windows (settlements, instalments, vouchers): one row per record
// read by one query, a tick box in the first column, every row ticked when the list is built.
// The totals count ticked rows only; a click on a column header sorts by that column's shown
// text and a second click reverses the order; the search selects the next row whose text in
// one column holds the search text, without regard to case.
//
//     daftar->isi(query, {5, 6, 7});          // columns shown "Standard"
//     daftar->setSemuaCentang(true);
//     const double sisa = daftar->jumlahKolom(7);
//     if (daftar->cari(Text5->text(), 4) == DaftarCentang::Cari::Habis) ui::pesan(...);
#include <QList>
#include <QSet>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QSqlQuery;

namespace selvantar::ui {

class DaftarCentang : public QTableView {
    Q_OBJECT
public:
    explicit DaftarCentang(const QStringList& judul, QWidget* induk = nullptr);

    // Replaces the rows with those of `q` (one column of the list per column of the query, in
    // order); the columns of `kolomAngka` are shown "Standard". Every row is ticked, the search
    // starts afresh and the sort is cleared.
    void isi(QSqlQuery& q, const QSet<int>& kolomAngka = {});
    void kosongkan();

    int jumlahBaris() const { return model_.rowCount(); }
    QString teks(int baris, int kolom) const;
    // Rewrites one cell's text (a row whose record was changed in place).
    void setTeks(int baris, int kolom, const QString& teks);
    bool dicentang(int baris) const;
    void setCentang(int baris, bool centang);
    void setSemuaCentang(bool centang);

    int jumlahDicentang() const;
    // The sum of a column's shown numbers over the ticked rows.
    double jumlahKolom(int kolom) const;
    // The texts of the ticked rows, in list order.
    QList<QStringList> barisDicentang() const;

    // Sorts by the column's shown text: ascending, or reversed when already sorted by it.
    void urutkan(int kolom);

    enum class Cari { Ketemu, TidakAda, Habis };
    // Selects the next row (after the last hit when `teks` is the text searched last and that
    // search hit) whose `kolom` holds `teks`, and scrolls it into view. Habis: a continued search
    // passed the last row; the next one starts at the top. TidakAda: no row holds the text.
    Cari cari(const QString& teks, int kolom);

    // The search box's Enter: on a list with rows, searches as `cari` and says "Data tidak
    // ditemukan" when no row was selected.
    void cariAtauLapor(const QString& teks, int kolom);

signals:
    // A tick was changed by the user or by setSemuaCentang.
    void centangBerubah();

private:
    QStandardItemModel model_;
    int kolomUrut_ = -1;
    Qt::SortOrder arahUrut_ = Qt::AscendingOrder;
    int barisTerakhir_ = -1;
    QString teksTerakhir_;
    bool diam_ = false;
};

// The row above such a list: "Pilih Semua" on the left, "Cari Data :" and the search box on the right.
QHBoxLayout* barisPilihCari(QCheckBox* pilihSemua, QLineEdit* cari, QWidget* induk);

}  // namespace selvantar::ui
