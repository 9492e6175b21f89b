#pragma once
// A job's material estimate: priced lines kept in `jobbahan` under the job's code. It moves no
// stock and posts nothing; its total becomes the job's material estimate when the job is saved.
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace selvantar {
class Simpanan;
}

namespace selvantar::estimasi {

struct Baris {
    QString kode;
    QString nama;
    double jumlah = 0;  // in the line's unit
    QString satuan;
    double harga = 0;   // per that unit
};

// The lines' value, Σ jumlah × harga to the cent.
double total(const QVector<Baris>& baris);

// The job's stored lines in the order they were stored.
QVector<Baris> baca(const QSqlDatabase& db, const QString& nomor);

// Refused before the lock (GalatData "Masih ada data yang belum diisi!") when the total is 0.
void periksa(const QVector<Baris>& baris);

// Inside the save ("Simpan" and "Update" alike): the job's stored lines become `baris`, in their
// order, so that the estimate stored is the list the window shows (after "Reset Daftar" too).
// `dibaca` are the stored lines the window loaded or last saved (none for a job without an
// estimate): when the job's lines are no longer those, another window saved the estimate since,
// and the save is refused (dokumen::Ditolak naming the job, nothing written) rather than replace
// that window's lines unseen. Returns the total of the lines now stored, the job's estimate.
double simpan(Simpanan& s, const QString& nomor, const QVector<Baris>& dibaca, const QVector<Baris>& baris);

}  // namespace selvantar::estimasi
