#pragma once
// The reader of the online ledger service's answers: JSON text becomes plain values that the
// client walks to fill its grids. It also takes text that is not strict JSON (single quotes,
// missing commas, raw line breaks), and fails with a description that points at the place in
// the text.
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

#include "core/galat.h"
#include "integration/json_dasar.h"

namespace selvantar {

// A failure of baca_json: error 10001. The description reads "Error parsing JSON:", the text
// around the failing place, a caret under it and what was expected there.
class GalatJson : public Galat {
public:
    explicit GalatJson(const QString& uraian) : Galat(uraian) {}
    int nomor() const { return 10001; }
    QString sumber() const { return QStringLiteral("baca_json"); }
    const QString& uraian() const { return pesan(); }
};

// One value read by baca_json: an object (keys in order of first appearance), a list, text,
// a number, a Boolean or null. Null is a value of its own, apart from empty text and from a
// key that is not there at all. Numbers too long for a double to hold exactly stay text.
class NilaiJson {
public:
    enum class Jenis { Null, Boolean, Angka, Teks, Daftar, Objek };

    NilaiJson() = default;  // null
    explicit NilaiJson(bool b) : isi_(b) {}
    explicit NilaiJson(double d) : isi_(d) {}
    explicit NilaiJson(QString t) : isi_(std::move(t)) {}

    Jenis jenis() const { return static_cast<Jenis>(isi_.index()); }
    bool adalahNull() const { return jenis() == Jenis::Null; }
    bool adalahObjek() const { return jenis() == Jenis::Objek; }
    bool adalahDaftar() const { return jenis() == Jenis::Daftar; }

    // The value itself; a value of another kind gives false, 0 or empty text.
    bool boolean() const;
    double angka() const;
    QString teks() const;

    // Elements of a list or members of an object; 0 for any other value.
    qsizetype jumlah() const;
    // Element i of a list, the first being 0; outside the list, or on another kind, null.
    const NilaiJson& elemen(qsizetype i) const;
    // An object's keys in their order; empty on another kind.
    QStringList kunci() const;
    // The member under the key, or nullptr when the object has no such key (or this is no object).
    const NilaiJson* cari(const QString& kunci) const;
    bool ada(const QString& kunci) const { return cari(kunci) != nullptr; }

private:
    friend class PembacaJson;
    using Daftar = std::vector<NilaiJson>;
    using Objek = json_dasar::KamusUrut<NilaiJson>;

    static NilaiJson dariDaftar(Daftar daftar);
    static NilaiJson dariObjek(Objek objek);

    // Lists and objects are shared between copies: a value never changes once read.
    std::variant<std::monostate, bool, double, QString, std::shared_ptr<const Daftar>,
                 std::shared_ptr<const Objek>>
        isi_;
};

// Reads JSON text whose root is an object or a list. Throws GalatJson.
NilaiJson baca_json(const QString& teks);

}  // namespace selvantar
