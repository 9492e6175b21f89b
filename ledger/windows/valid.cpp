/*
 * Lists the unreconciled journal lines of one account between two dates and marks the ticked ones
 * as reconciled. A change of account or date runs isi_data, which reads the lines and fills both
 * the visible list and baris_. Each row stores its index into baris_, and validkan uses it to hand
 * the original lines to the save. The list and baris_ therefore have to be replaced together.
 */
#include "ledger/windows/valid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/angka.h"
#include "core/galat.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "core/simpan.h"
#include "ledger/rekonsiliasi.h"
#include "ledger/windows/Dperkiraan_sok.h"
#include "ui/formulir.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/simpan_ui.h"

namespace selvantar {
namespace {

using ui::kotak;
using ui::pemilihTanggal;

// The order must match the header labels and the widths set in the constructor. The first column
// also carries the tick box and the row's index.
enum KolomValid { KValidTanggal, KValidNomor, KValidReferensi, KValidKeterangan, KValidDebet, KValidKredit };

QString teksJumlah(const QVariant& v)
{
    // A null amount shows as blank, which keeps it apart from a stored 0.
    if (v.isNull())
        return {};
    return angka::standar(v.toDouble());
}

}  // namespace

valid::valid(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk) : QWidget(induk), db_(db), userId_(sesi.userId)
{
    setObjectName(QStringLiteral("valid"));
    setWindowTitle(QStringLiteral("Rekonsiliasi"));

    txtkode = kotak(QStringLiteral("txtkode"), this);
    txtnama = kotak(QStringLiteral("txtnama"), this);
    txtnama->setReadOnly(true);
    Command1 = ui::tombol(QStringLiteral("Command1"), QStringLiteral("\u25BC"), this);
    Command1->setToolTip(QStringLiteral("Pilih Perkiraan"));

    DTPicker2 = pemilihTanggal(QStringLiteral("DTPicker2"), this);
    DTPicker1 = pemilihTanggal(QStringLiteral("DTPicker1"), this);
    // The text copies of the dates, which the list reads.
    Text1 = kotak(QStringLiteral("Text1"), this);
    Text7 = kotak(QStringLiteral("Text7"), this);
    Text1->hide();
    Text7->hide();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setHeaderLabels({QStringLiteral("Tanggal"), QStringLiteral("No. Transaksi"), QStringLiteral("Referensi"),
                                QStringLiteral("Keterangan"), QStringLiteral("Debet"), QStringLiteral("Kredit")});
    const int lebar[] = {100, 120, 110, 260, 110, 110};
    for (int k = 0; k < 6; ++k)
        ListView1->setColumnWidth(k, lebar[k]);

    cmdsimpan = ui::tombol(QStringLiteral("cmdsimpan"), QStringLiteral("Valid"), this);
    Command2 = ui::tombol(QStringLiteral("Command2"), QStringLiteral("Keluar"), this);

    auto* atas = new QGridLayout;
    atas->addWidget(new QLabel(QStringLiteral("Nomor Perkiraan"), this), 0, 0);
    atas->addWidget(txtkode, 0, 1);
    atas->addWidget(Command1, 0, 2);
    atas->addWidget(txtnama, 0, 3);
    atas->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this), 1, 0);
    atas->addWidget(DTPicker2, 1, 1);
    atas->addWidget(new QLabel(QStringLiteral("Sampai Tanggal"), this), 2, 0);
    atas->addWidget(DTPicker1, 2, 1);
    atas->setColumnStretch(3, 1);

    auto* daftar = new QGroupBox(QStringLiteral("Daftar Transaksi"), this);
    auto* tataDaftar = new QVBoxLayout(daftar);
    tataDaftar->addWidget(ListView1);

    auto* tombol = new QHBoxLayout;
    tombol->addStretch();
    tombol->addWidget(cmdsimpan);
    tombol->addWidget(Command2);

    auto* tata = new QVBoxLayout(this);
    tata->addLayout(atas);
    tata->addWidget(daftar, 1);
    tata->addLayout(tombol);
    tata->addWidget(Text1);
    tata->addWidget(Text7);
    resize(820, 480);

    ui::pasangEnterSebagaiTab(this);

    ui::batasiIsian(this);

    // Dates and their text copies are set before the signals are connected, so building the window
    // runs no query. The list stays empty until the account or a date changes.
    const QDate hariIni = jam::hariIni();
    DTPicker2->setDate(hariIni);
    DTPicker1->setDate(hariIni);
    Text1->setText(hariIni.toString(ui::formatTanggal()));
    Text7->setText(hariIni.toString(ui::formatTanggal()));

    // The text copy must be set first, since isi_data reads the copy and not the picker. DTPicker2
    // is the start and feeds Text1; DTPicker1 is the end and feeds Text7.
    connect(DTPicker2, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        Text1->setText(d.toString(ui::formatTanggal()));
        isi_data();
    });
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        Text7->setText(d.toString(ui::formatTanggal()));
        isi_data();
    });
    // Runs on typing as well as on a pick from the account window, so the list follows the number
    // at each change.
    connect(txtkode, &QLineEdit::textChanged, this, &valid::isi_data);
    connect(Command1, &QPushButton::clicked, this, &valid::pilihPerkiraan);
    connect(cmdsimpan, &QPushButton::clicked, this, &valid::validkan);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void valid::isi_data()
{
    // Both are emptied before the read, so a failure leaves no rows pointing at lines that are
    // gone.
    ListView1->clear();
    baris_.clear();
    // Must use the format the copies were written with, or the dates would not parse.
    const QDate dari = QDate::fromString(Text1->text(), ui::formatTanggal());
    const QDate sampai = QDate::fromString(Text7->text(), ui::formatTanggal());
    QList<ledger::BarisRekonsiliasi> baris;
    try {
        baris = ledger::barisBelumRekonsiliasi(db_, txtkode->text().trimmed(), dari, sampai);
    } catch (const Galat& g) {
        ui::pesan(this, g.pesan(), QStringLiteral("Pesan"), ui::Ikon::Kritis);
        return;
    }
    QList<QTreeWidgetItem*> item;
    item.reserve(baris.size());
    for (qsizetype n = 0; n < baris.size(); ++n) {
        const ledger::BarisRekonsiliasi& b = baris[n];
        auto* i = new QTreeWidgetItem;
        i->setText(KValidTanggal, b.tanggal.isValid() ? b.tanggal.toString(ui::formatTanggal()) : QString());
        i->setText(KValidNomor, b.nomor);
        i->setText(KValidReferensi, b.noRef);
        i->setText(KValidKeterangan, b.keterangan);
        i->setText(KValidDebet, teksJumlah(b.debet));
        i->setText(KValidKredit, teksJumlah(b.kredit));
        i->setTextAlignment(KValidDebet, Qt::AlignRight | Qt::AlignVCenter);
        i->setTextAlignment(KValidKredit, Qt::AlignRight | Qt::AlignVCenter);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the tick box appear. A refill starts with all rows
        // unticked.
        i->setCheckState(KValidTanggal, Qt::Unchecked);
        // Row 0 stores 0, row 1 stores 1, and so on: the line is found again by index, not by
        // parsing the formatted texts.
        i->setData(KValidTanggal, peranIndeks, qlonglong(n));
        item << i;
    }
    ListView1->addTopLevelItems(item);
    // Moved last, because the loop above still reads from baris.
    baris_ = std::move(baris);
}

void valid::pilihPerkiraan()
{
    Dperkiraan_sok::buka(
        this, ledger::SaringAkun::KecualiLaba,
        [this](const ledger::Akun& a) {
            // This change triggers isi_data through textChanged. Picking the number already in the
            // box changes nothing and so does not refill the list.
            txtkode->setText(a.perkiraan);
            txtnama->setText(a.deskripsi);
        },
        db_);
}

void valid::validkan()
{
    // Copies of the lines as they were listed, so the save can compare them with what is stored by
    // then.
    QList<ledger::BarisRekonsiliasi> dicentang;
    for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* i = ListView1->topLevelItem(r);
        if (i->checkState(KValidTanggal) == Qt::Checked)
            dicentang << baris_.at(i->data(KValidTanggal, peranIndeks).toLongLong());
    }
    const QString perkiraan = txtkode->text().trimmed();
    const bool jadi = ui::jalankanSimpan(
        this,
        [&] {
            Simpanan s(db_, userId_);
            ledger::tandaiRekonsiliasi(s, perkiraan, dicentang);
            s.selesai();
        },
        QString());
    // The refill drops the lines just marked. After a failed save the list is left alone and the
    // ticks remain.
    if (jadi)
        isi_data();
}

}  // namespace selvantar
