#pragma once
// A JSON document held as a tree of nodes, read leniently and written back with a chosen
// indent. The online ledger client shows every answer of the service re-indented through it.
#include <QString>
#include <QStringList>
#include <concepts>
#include <memory>
#include <variant>
#include <vector>

#include "core/galat.h"
#include "integration/json_dasar.h"

namespace selvantar {

// Every failure of a node: error 5, invalid procedure call or argument.
class GalatJNode : public Galat {
public:
    GalatJNode() : Galat(QStringLiteral("Invalid procedure call or argument")) {}
    int nomor() const { return 5; }
};

class JNode;

// The id of an element: a text key in an object, a whole-number index (from 0) in an array.
class IdJNode {
public:
    IdJNode(const QString& kunci) : isi_(kunci) {}
    IdJNode(const char* kunci) : isi_(QString::fromUtf8(kunci)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    IdJNode(T indeks) : isi_(static_cast<qint64>(indeks))
    {
    }

    bool adalahTeks() const { return std::holds_alternative<QString>(isi_); }
    const QString& kunci() const { return std::get<QString>(isi_); }
    qint64 indeks() const { return std::get<qint64>(isi_); }

private:
    std::variant<QString, qint64> isi_;
};

// One element of a node: empty (JSON null), a number, text, a Boolean or a child node. Whole
// numbers and other numeric kinds are kept as doubles; a child node is owned by its element and
// copied with it.
class NilaiJNode {
public:
    // The kind codes VarType gives.
    enum class Jenis { Kosong = 0, Angka = 5, Teks = 8, Node = 9, Boolean = 11 };

    NilaiJNode();
    NilaiJNode(std::nullptr_t);
    NilaiJNode(bool b);
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
    NilaiJNode(T angka) : NilaiJNode(Angka{static_cast<double>(angka)})
    {
    }
    NilaiJNode(const QString& teks);
    NilaiJNode(const char* teks);
    NilaiJNode(JNode node);
    NilaiJNode(const NilaiJNode& lain);
    NilaiJNode(NilaiJNode&& lain) noexcept;
    NilaiJNode& operator=(const NilaiJNode& lain);
    NilaiJNode& operator=(NilaiJNode&& lain) noexcept;
    ~NilaiJNode();

    Jenis jenis() const;
    bool kosong() const { return jenis() == Jenis::Kosong; }
    // The value itself; a value of another kind gives false, 0, empty text or nullptr.
    bool boolean() const;
    double angka() const;
    QString teks() const;
    JNode* node();
    const JNode* node() const;

private:
    struct Angka {
        double nilai;
    };
    explicit NilaiJNode(Angka a);

    std::variant<std::monostate, double, QString, bool, std::unique_ptr<JNode>> isi_;
};

class JNode {
public:
    JNode();
    JNode(const JNode& lain);
    JNode(JNode&& lain) noexcept;
    JNode& operator=(const JNode& lain);
    JNode& operator=(JNode&& lain) noexcept;
    ~JNode();

    // Keys of an object, elements of an array, 0 when empty.
    qsizetype Count() const;
    // Object: whether the key is there; array: whether the index lies within it.
    bool Exists(const IdJNode& id) const;
    QStringList Keys() const;
    bool IsArray() const { return isi_ == Isi::Daftar; }
    bool IsObject() const { return isi_ == Isi::Objek; }

    // The node as JSON text: with an indent unit, one member or element a line, nested one
    // unit deeper per level, lines ending in CR LF; with no indent, on one line.
    QString JSON(const QString& indent = QString(), int level = 0) const;
    // Reads text into the node, replacing what it held.
    void setJSON(const QString& teks);

    // The element at the id. An empty node becomes an object for a text id and an array for an
    // index; a missing key is added empty and an index past the end enlarges the array with
    // empty elements. Assign to the reference to store a value. The reference is good until the
    // node's content next changes.
    NilaiJNode& Value(const IdJNode& id);
    // The kind of the element at the id, which must already be there.
    NilaiJNode::Jenis VarType(const IdJNode& id) const;

    void MakeArray();
    void MakeObject();
    // Removes the key from an object; a key that is not there is no change.
    void Remove(const QString& kunci);

    // Reads one object or array of the text starting at the 1-based position and leaves the
    // position on that value's closing bracket; panjang is the length of the text.
    void JSONNested(const QString& teks, qsizetype& posisi, qsizetype panjang);

private:
    enum class Isi { Kosong, Objek, Daftar };
    struct Pembaca;

    void bacaBersarang(Pembaca& pembaca, qsizetype& posisi);
    void tulis(QString& keluar, const QString& indent, int level) const;
    const NilaiJNode* elemenAda(const IdJNode& id) const;

    Isi isi_ = Isi::Kosong;
    json_dasar::KamusUrut<NilaiJNode> objek_;
    std::vector<NilaiJNode> daftar_;
};

}  // namespace selvantar
