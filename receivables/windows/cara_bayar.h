#pragma once
// The way of payment of a receivables or payables window ("Cara Bayar", `Combo2`), shared by its
// two pages: the settlement page (a receipt or a payment, with its options `optkas`, `optbank`,
// `optbg`) and the page entered by hand (HalamanManual, with its own three). Kas and Bank choose
// on both pages, BG on the page shown. It keeps the bank the window chose (`Frame12` shows its
// name in `Text6`; `Command1` picks again) and the settlement page's giro as the giro dialogs
// handed it over (`optbaru` and `Text7` mirror a received giro passed on); the page entered by
// hand keeps its own giro.
#include <functional>
#include <optional>
#include <QObject>
#include <QSqlDatabase>

#include "cashbank/windows/Dbank.h"
#include "cashbank/windows/rantai_giro.h"
#include "receivables/pelunasan.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace selvantar {

class HalamanManual;

class CaraBayar : public QObject {
    Q_OBJECT
public:
    struct Susunan {
        QWidget* jendela = nullptr;  // opens the pickers and the giro dialogs
        QComboBox* Combo2 = nullptr;
        QGroupBox* Frame12 = nullptr;
        QLineEdit* Text6 = nullptr;
        QPushButton* Command1 = nullptr;
        QRadioButton* optbaru = nullptr;
        QLineEdit* Text7 = nullptr;
        QRadioButton* optkas = nullptr;  // the settlement page's options
        QRadioButton* optbank = nullptr;
        QRadioButton* optbg = nullptr;
        Dbank::Pilih jenisBank = Dbank::Pilih::Piutang;
        PemanggilGiro jenisGiro = PemanggilGiro::TerimaPiutang;  // the settlement page's giro
        std::function<double()> jumlahBayar;  // the settlement page's amount, as it stands
        QDateEdit* tanggal = nullptr;         // the settlement page's date: a new giro's due date starts there
        QLineEdit* kodeMitra = nullptr;       // the partner's code: a giro needs the partner first
        QString pesanTanpaMitra;              // what asks for the partner
        QSqlDatabase db;
        Sesi sesi;  // the user logged in: the bank picker can add a bank under it, "Pilih BG" asks its rights
    };

    CaraBayar(const Susunan& susunan, QObject* induk);
    ~CaraBayar() override;

    // The page entered by hand, once it exists (it reads the bank kept here).
    void setManual(HalamanManual* halaman);
    const BankDokumen& bankDokumen() const { return *bank_; }
    const bank::Databank& bank() const { return bank_->data(); }

    // `Combo2` chose position 0 (Kas), 1 (Bank) or 2 (BG): the option of the page shown is
    // selected and, when it was not, its choice runs.
    void pilih(int posisi);
    // Back to Kas on both pages.
    void keKas();

    // The settlement page's amount is now `jumlah`. A giro kept for the other way (the page turned
    // from money in to money out, or back, since it was filled in) is dropped, named, and the giro
    // dialogs open again for the way the money goes now: one giro is never saved as both.
    void jumlahBerubah(double jumlah);

    // Whether the settlement page has a way chosen, and the money of its save.
    bool adaPilihan() const;
    void isiUang(pelunasan::Uang& u) const;

private:
    void pilihKas();
    void pilihBank();
    void pilihGiro();
    void lepasGiro();
    // The giro dialogs' kind for the settlement page's amount `jumlah`.
    PemanggilGiro jenisGiro(double jumlah) const;

    Susunan s_;
    HalamanManual* manual_ = nullptr;
    std::unique_ptr<BankDokumen> bank_;
    std::optional<giro::BayarGiro> giro_;
};

}  // namespace selvantar
