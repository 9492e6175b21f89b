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

// A statement failed in the database engine.
class GalatDatabase : public Galat {
public:
    using Galat::Galat;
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
