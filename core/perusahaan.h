#pragma once
// The company row of `perusahaan`: the data the company window edits, and the six signature
// captions of reports that the settings window edits.
#include <optional>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

namespace selvantar {
class Simpanan;
}

namespace selvantar::data_perusahaan {

struct Data {
    QString kode;
    QString nama;
    QString alamat;
    QString telepon;
    QString fax;
    QString ketua, no_ketua;
    QString bendahara, no_bendahara;
    QString manajer, no_manajer;
};

// Signature captions: left, centre and right, upper and lower line.
struct Footer {
    QString lt, lb, ct, cb, rt, rb;
};

// The first row; empty optional while the table is empty.
std::optional<Data> baca(const QSqlDatabase& db);
std::optional<Footer> bacaFooter(const QSqlDatabase& db);

// The twelve signature labels of every printed report, each with the company column it shows,
// in the order left, centre, right column.
const QList<QPair<QString, QString>>& labelTandaTangan();

// The texts the company row gives a report's labels: the company name under `labelNama` and the
// twelve signature labels, each column's text unchanged. Empty while the table is empty, so the
// layout's design captions print.
QMap<QString, QString> teksLabel(const QSqlDatabase& db, const QString& labelNama = QStringLiteral("Label2"));

// What a report shown while the company's name is not entered says (every report then prints
// "Nama Perusahaan :" with nothing after it); none once a name is stored.
std::optional<QString> pengingatBelumDiisi(const QSqlDatabase& db);

// Code, name, address, telephone and fax must all be filled: GalatData "Data harus dilengkapi !";
// no text may be longer than its column: GalatData "isian terlalu panjang!".
void periksa(const Data& data);

// Checks the data, then adds the row when the table is empty, or rewrites the row of that code
// (the code itself stays); marks the company step of the setup checklist done. A code that
// matches no row writes nothing: GalatData "isian terlalu panjang!".
void simpan(Simpanan& simpanan, const Data& data);

// Writes the captions into the company row. Without one (a new company whose data are not
// entered yet) empty captions write nothing and pass, so the other settings still save; typed
// ones are refused with GalatData pesanFooterTanpaPerusahaan, which says what to do.
void simpanFooter(Simpanan& simpanan, const Footer& footer);
QString pesanFooterTanpaPerusahaan();

}  // namespace selvantar::data_perusahaan
