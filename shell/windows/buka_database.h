#pragma once
class QWidget;

namespace selvantar {

// `buka_database`: opens the shared connection once for the run from "Lokasi.txt" in the
// program's folder, or the sample database with the information message. False when not even
// the sample could be opened (after the critical message); the program then ends.
bool buka_database(QWidget* induk = nullptr);

}  // namespace selvantar
