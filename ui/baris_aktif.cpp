#include "ui/baris_aktif.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

namespace selvantar::ui {

namespace {

class PengikutBaris : public QObject {
public:
    PengikutBaris(QAbstractItemView* daftar, std::function<void(int)> tampil)
        : QObject(daftar), daftar_(daftar), tampil_(std::move(tampil))
    {
        daftar->viewport()->installEventFilter(this);
        // A view makes a row current before it highlights it (a click, selectRow) or after (the
        // arrow keys): both steps are followed, and the row is shown once it is both.
        QItemSelectionModel* pilihan = daftar->selectionModel();
        connect(pilihan, &QItemSelectionModel::currentRowChanged, this, &PengikutBaris::ikuti);
        connect(pilihan, &QItemSelectionModel::selectionChanged, this, &PengikutBaris::ikuti);
        if (QAbstractItemModel* model = daftar->model()) {
            const auto lupakan = [this] { ditampilkan_ = -1; };
            connect(model, &QAbstractItemModel::modelReset, this, lupakan);
            connect(model, &QAbstractItemModel::layoutChanged, this, lupakan);
            connect(model, &QAbstractItemModel::rowsInserted, this, lupakan);
            connect(model, &QAbstractItemModel::rowsRemoved, this, lupakan);
        }
        connect(daftar, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
            // A click that highlighted this row has shown it already; one on the row highlighted
            // before shows it again.
            if (i.isValid() && i.row() != sejakTekan_)
                tampilkan(i.row());
            sejakTekan_ = -1;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* peristiwa) override
    {
        if (peristiwa->type() == QEvent::MouseButtonPress)
            sejakTekan_ = -1;
        return false;
    }

private:
    void ikuti()
    {
        const QModelIndex kini = daftar_->selectionModel()->currentIndex();
        // A row made current without being highlighted (the list taking the focus) is not
        // chosen; in a list that highlights nothing the current row is.
        const bool dipilih = kini.isValid() && (daftar_->selectionMode() == QAbstractItemView::NoSelection ||
                                                daftar_->selectionModel()->isSelected(kini));
        if (!dipilih) {
            ditampilkan_ = -1;
            return;
        }
        if (kini.row() == ditampilkan_)
            return;
        tampilkan(kini.row());
        sejakTekan_ = kini.row();
    }

    void tampilkan(int baris)
    {
        ditampilkan_ = baris;
        tampil_(baris);
    }

    QAbstractItemView* daftar_;
    std::function<void(int)> tampil_;
    int ditampilkan_ = -1;  // the highlighted row last shown
    int sejakTekan_ = -1;   // the row a move showed since the last press or click
};

}  // namespace

void ikutiBarisAktif(QAbstractItemView* daftar, std::function<void(int)> tampil)
{
    new PengikutBaris(daftar, std::move(tampil));
}

}  // namespace selvantar::ui
