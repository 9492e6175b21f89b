#pragma once
// Typed errors thrown by services. Windows catch them and say what happened in Indonesian;
// the text of every error is already fit to show to the user.
#include <stdexcept>
#include <QString>

namespace selvantar {

class Galat : public std::runtime_error {
public:
    explicit Galat(const QString& pesan) : std::runtime_error(pesan.toStdString()), pesan_(pesan) {}
    const QString& pesan() const { return pesan_; }
private:
    QString pesan_;
};

// Why the engine could not use the company file, as the user can act on it.
enum class SebabGagal {
    Lain,        // anything else; the log has the engine's words
    TidakAda,    // no file at that path
    Sibuk,       // another program holds the file (a save, a recompute, a copy)
    HanyaBaca,   // the file or its folder cannot be written
    Dipindah,    // the file was deleted, moved or replaced while the program ran
    DiskPenuh,   // no room left on the file's disk
    Rusak,       // the file is damaged
    BukanMilik,  // not this program's database, or another database password
};

// A statement failed in the database engine. `sebab` says why, when the engine's code tells.
class GalatDatabase : public Galat {
public:
    explicit GalatDatabase(const QString& pesan, SebabGagal sebab = SebabGagal::Lain) : Galat(pesan), sebab_(sebab) {}
    SebabGagal sebab() const { return sebab_; }
private:
    SebabGagal sebab_;
};

// Input that cannot be saved (missing or inconsistent); the save wrote nothing.
class GalatData : public Galat {
public:
    using Galat::Galat;
};

// Another save holds the save lock, or a failed save left it taken.
class KunciTerpakai : public Galat {
public:
    KunciTerpakai();
protected:
    explicit KunciTerpakai(const QString& pesan) : Galat(pesan) {}
};

// The engine found the file busy past the busy timeout: another program (a save, a recompute,
// a backup) holds it. Unlike a taken save lock a reset cannot help; waiting does.
class FileDipakai : public KunciTerpakai {
public:
    FileDipakai();
    // Held by something the text names (a colleague's restore).
    explicit FileDipakai(const QString& pesan) : KunciTerpakai(pesan) {}
    // Held by a colleague's restore of the file at `pathFile`, which the text names.
    FileDipakai(const QString& pesan, const QString& pathFile) : KunciTerpakai(pesan), pathPemulihan_(pathFile) {}
    // The file a colleague's restore held; empty when the holder was anything else.
    const QString& pathPemulihan() const { return pathPemulihan_; }

private:
    QString pathPemulihan_;
};

// A step of a document that later work brings (a payment way, an order's steps). Refused inside
// the save, so nothing of the document is kept; callers pass it on as a refusal, not as a
// failure of the save.
class BelumTersedia : public GalatData {
public:
    explicit BelumTersedia(const QString& langkah)
        : GalatData(QStringLiteral("%1 belum dapat disimpan di program ini.").arg(langkah))
    {
    }
};

}  // namespace selvantar
