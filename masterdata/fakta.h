#pragma once
// Facts an older program left empty on a document's rows, decided from that document alone by the
// scripts under :/putuskan/ (each subsystem's putuskan/*.sql), which run at every opening. A save
// that meets such a row runs the same script first, so that rows an older program wrote since the
// opening are decided by the same rule; what the document cannot tell stays empty and is listed in
// `fakta_belum_pasti`, and whoever meets it names the document instead of booking a guess.
#include <QSqlDatabase>
#include <QString>

namespace selvantar::fakta {

// Runs the script :/putuskan/<nama> inside the caller's transaction. Throws GalatDatabase.
void putuskan(const QSqlDatabase& db, const QString& nama);

}  // namespace selvantar::fakta
