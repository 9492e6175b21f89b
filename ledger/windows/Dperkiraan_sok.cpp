/*
 * Offers ledger accounts in a table and hands the chosen one to a callback supplied by the calling
 * window. Filtered lists and searches both pass through isiDaftar, which fills the model and makes
 * the first row current; later row changes copy that row's account into pilihan_. Text1 and Text2
 * mirror the copy, and pilih passes it to the receiver and closes. A static guarded pointer
 * remembers the open picker, so that buka can disarm and close it before showing another. Enter
 * and "/" are caught by an event filter on the list and the search box.
 */
#include "ledger/windows/Dperkiraan_sok.h"

#include <utility>
#include <QAbstractTableModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/galat.h"
#include "ui/pesan.h"
#include "ui/formulir.h"

namespace selvantar {

// The listed accounts: number, name, class.
class Dperkiraan_sok::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Swaps the whole list inside a model reset. The view loses its current row by this, so
    // isiDaftar has to set one afterwards.
    void setel(QVector<ledger::Akun> akun)
    {
        beginResetModel();
        akun_ = std::move(akun);
        endResetModel();
    }
    // No range check: baris must lie between 0 and rowCount() - 1.
    const ledger::Akun& akun(int baris) const { return akun_[baris]; }

    // The table is flat: rows exist under the invalid root index, and a valid parent has no
    // children.
    int rowCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : int(akun_.size()); }
    int columnCount(const QModelIndex& induk = {}) const override { return induk.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int peran) const override
    {
        if (!i.isValid() || peran != Qt::DisplayRole)
            return {};
        const ledger::Akun& a = akun_[i.row()];
        switch (i.column()) {
        case 0: return a.perkiraan;
        case 1: return a.deskripsi;
        default: return a.grup;
        }
    }
    QVariant headerData(int bagian, Qt::Orientation arah, int peran) const override
    {
        if (arah != Qt::Horizontal || peran != Qt::DisplayRole)
            return QAbstractTableModel::headerData(bagian, arah, peran);
        static const char* judul[] = {"No. Perkiraan", "Nama Perkiraan", "Group"};
        return QString::fromLatin1(judul[bagian]);
    }

private:
    QVector<ledger::Akun> akun_;
};

namespace {
QPointer<Dperkiraan_sok>& terbuka()
{
    // QPointer turns null by itself when the picker is destroyed, so a picker deleted on close
    // leaves no dangling pointer here.
    static QPointer<Dperkiraan_sok> p;
    return p;
}
}  // namespace

Dperkiraan_sok* Dperkiraan_sok::aktif() { return terbuka().data(); }

Dperkiraan_sok* Dperkiraan_sok::buka(QWidget* pemanggil, ledger::SaringAkun saring, Terpilih terpilih,
                                     const QSqlDatabase& db)
{
    // The earlier opener loses its picker: its pick could otherwise land after the window moved on.
    if (Dperkiraan_sok* lama = terbuka()) {
        lama->terpilih_ = nullptr;
        // The picker deletes itself through the event loop, not inside close(), so the old object
        // may still exist when terbuka() is pointed at the new one.
        lama->close();
    }
    auto* p = new Dperkiraan_sok(db, pemanggil);
    // A widget with a parent would be drawn inside it; the Dialog flag gives the picker its own
    // window while the caller still owns it.
    p->setWindowFlag(Qt::Dialog);
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->terpilih_ = std::move(terpilih);
    p->cmdpilih->setVisible(bool(p->terpilih_));
    // The constructor has already loaded the KecualiLaba list, so a second query is needed just
    // for another filter.
    if (saring != ledger::SaringAkun::KecualiLaba)
        p->tampilkan(saring);
    terbuka() = p;
    p->show();
    p->raise();
    p->activateWindow();
    p->ListView1->setFocus();
    return p;
}

Dperkiraan_sok::Dperkiraan_sok(const QSqlDatabase& db, QWidget* induk) : QWidget(induk), db_(db)
{
    setObjectName(QStringLiteral("Dperkiraan_sok"));
    setWindowTitle(QStringLiteral("Pilih Perkiraan"));

    model_ = new Model(this);
    ListView1 = new QTableView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setModel(model_);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAlternatingRowColors(true);
    ListView1->verticalHeader()->hide();
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->setColumnWidth(0, 110);
    ListView1->setColumnWidth(1, 260);
    ListView1->installEventFilter(this);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    auto* bingkai = new QGroupBox(QStringLiteral("Mencari data"), this);
    Text3 = new QLineEdit(bingkai);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->installEventFilter(this);
    Option1 = new QRadioButton(QStringLiteral("Berdasar Nomor"), bingkai);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Berdasar Nama "), bingkai);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setChecked(true);
    Command29 = new QPushButton(QStringLiteral("Mulai cari"), bingkai);
    Command29->setObjectName(QStringLiteral("Command29"));
    Command29->setEnabled(false);

    auto* tataCari = new QVBoxLayout(bingkai);
    auto* barisTeks = new QHBoxLayout;
    barisTeks->addWidget(new QLabel(QStringLiteral("Tulis yang dicari"), bingkai));
    barisTeks->addWidget(Text3, 1);
    barisTeks->addWidget(Command29);
    tataCari->addLayout(barisTeks);
    auto* barisCara = new QHBoxLayout;
    barisCara->addWidget(new QLabel(QStringLiteral("Metode pencarian (/) "), bingkai));
    barisCara->addWidget(Option1);
    barisCara->addWidget(Option2);
    barisCara->addStretch();
    tataCari->addLayout(barisCara);

    cmdpilih = new QPushButton(QStringLiteral("Pilih"), this);
    cmdpilih->setObjectName(QStringLiteral("cmdpilih"));
    cmdpilih->hide();
    cmdkeluar = new QPushButton(QStringLiteral("Keluar"), this);
    cmdkeluar->setObjectName(QStringLiteral("cmdkeluar"));

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(cmdpilih);
    tombol->addWidget(cmdkeluar);

    auto* tata = new QVBoxLayout(this);
    tata->addWidget(ListView1, 1);
    tata->addWidget(bingkai);
    tata->addLayout(tombol);
    resize(560, 460);

    // Has to come after setModel, which creates the selection model connected here. Moving through
    // the rows by mouse or keyboard keeps pilihan_ in step; an invalid index is ignored, so the
    // last choice stays.
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& kini) {
                if (kini.isValid())
                    pindahKe(kini.row());
            });
    // The first click of the pair has already made the row current, so pilihan_ holds it when
    // pilih runs.
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            pilih();
    });
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& t) { Command29->setEnabled(!t.isEmpty()); });
    connect(Command29, &QPushButton::clicked, this, &Dperkiraan_sok::cari);
    // clicked fires on user action but not on setChecked, so switching the method with "/" does
    // not come through here; the cursor is in Text3 already at that moment.
    connect(Option1, &QRadioButton::clicked, Text3, [this] { Text3->setFocus(); });
    connect(Option2, &QRadioButton::clicked, Text3, [this] { Text3->setFocus(); });
    connect(cmdpilih, &QPushButton::clicked, this, &Dperkiraan_sok::pilih);
    connect(cmdkeluar, &QPushButton::clicked, this, &QWidget::close);

    // Loaded after the connections and after all boxes exist, because filling the list writes to
    // Text1 and Text2.
    isi_data();
    ui::batasiIsian(this);
}

// Fixed names for the filters of tampilkan; isi_data1 and isi_data9 ask for the same list.
void Dperkiraan_sok::isi_data() { tampilkan(ledger::SaringAkun::KecualiLaba); }
void Dperkiraan_sok::isi_data1() { tampilkan(ledger::SaringAkun::Aktiva); }
void Dperkiraan_sok::isi_data2() { tampilkan(ledger::SaringAkun::Hutang); }
void Dperkiraan_sok::isi_data3() { tampilkan(ledger::SaringAkun::Modal); }
void Dperkiraan_sok::isi_data4() { tampilkan(ledger::SaringAkun::Pendapatan); }
void Dperkiraan_sok::isi_data5() { tampilkan(ledger::SaringAkun::Hpp); }
void Dperkiraan_sok::isi_data7() { tampilkan(ledger::SaringAkun::BiayaHpp); }
void Dperkiraan_sok::isi_data9() { tampilkan(ledger::SaringAkun::Aktiva); }

// When the query throws, isiDaftar is not reached: the message appears and both the old list and
// the old choice remain.
void Dperkiraan_sok::tampilkan(ledger::SaringAkun saring)
{
    try {
        isiDaftar(ledger::daftarAkun(db_, saring));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
    }
}

void Dperkiraan_sok::cari()
{
    // The two radio buttons share a parent and so exclude each other; with Option1 off, the search
    // goes by name.
    const auto cara = Option1->isChecked() ? ledger::CariAkun::Nomor : ledger::CariAkun::Nama;
    try {
        isiDaftar(ledger::cariAkun(db_, cara, Text3->text()));
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    // With a hit the focus moves to the list, so a second Enter picks the first account found.
    // Without one the focus stays where it was, ready for another search.
    if (model_->rowCount() > 0)
        ListView1->setFocus();
}

// A list that finds nothing leaves the previous choice.
void Dperkiraan_sok::isiDaftar(QVector<ledger::Akun> akun)
{
    model_->setel(std::move(akun));
    if (model_->rowCount() > 0) {
        // Normally this already reaches pindahKe through currentRowChanged; the direct call after
        // it sets the choice without relying on that signal.
        ListView1->setCurrentIndex(model_->index(0, 0));
        pindahKe(0);
    }
}

void Dperkiraan_sok::pindahKe(int baris)
{
    // A copy, not a reference into the model, so the choice outlives the next reset of the list.
    pilihan_ = model_->akun(baris);
    Text1->setText(pilihan_.perkiraan);
    Text2->setText(pilihan_.deskripsi);
}

void Dperkiraan_sok::ambilDiketik(const QString& perkiraan)
{
    // On a miss neither pilihan_ nor the receiver is touched, so the user can still pick from the
    // list.
    if (pindahKeAkun(perkiraan))
        pilih();
    else
        ui::pesan(this, ledger::pesanAkunDiluarDaftar(perkiraan), ui::judulBawaan());
}

bool Dperkiraan_sok::pindahKeAkun(const QString& perkiraan)
{
    for (int baris = 0; baris < model_->rowCount(); ++baris) {
        // Blanks around the typed number and letter case do not count: " 11a " finds "11A". The
        // first matching row wins.
        if (model_->akun(baris).perkiraan.compare(perkiraan.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        ListView1->setCurrentIndex(model_->index(baris, 0));
        ListView1->scrollTo(model_->index(baris, 0));
        // Needed when the matching row is current already, since setCurrentIndex then emits no
        // change.
        pindahKe(baris);
        return true;
    }
    return false;
}

QStringList Dperkiraan_sok::nomorTerdaftar() const
{
    QStringList hasil;
    for (int baris = 0; baris < model_->rowCount(); ++baris)
        hasil << model_->akun(baris).perkiraan;
    return hasil;
}

void Dperkiraan_sok::pilih()
{
    // An empty list offers nothing to pick, whatever was chosen before it.
    if (!terpilih_ || pilihan_.perkiraan.isEmpty() || model_->rowCount() == 0)
        return;
    // The receiver runs once, then the picker closes (the caller owns it, so a caller that is
    // gone has taken its picker along).
    const Terpilih terima = std::exchange(terpilih_, nullptr);
    // terpilih_ is empty by now, so if the receiver itself leads back into pilih, the test at the
    // top ends that second call.
    terima(pilihan_);
    close();
}

// Returning true swallows the key; other keys and objects go on to the base class.
bool Dperkiraan_sok::eventFilter(QObject* objek, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (objek == Text3) {
            // Compares the text produced, not the key code, so "/" works from the main keys and
            // the number pad alike.
            if (k->text() == QLatin1String("/")) {
                // "/" switches the method and is not typed.
                (Option1->isChecked() ? Option2 : Option1)->setChecked(true);
                return true;
            }
            if (enter) {
                cari();
                return true;
            }
        } else if (objek == ListView1 && enter) {
            // Handled here so that Enter picks the account instead of getting the table's own
            // treatment of the key.
            pilih();
            return true;
        }
    }
    return QWidget::eventFilter(objek, event);
}

}  // namespace selvantar
