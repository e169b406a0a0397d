#pragma once
// Qt's own texts (a field's context menu, the button of an error box) in French, whatever the
// desktop's language: the quiz speaks French, and English menus in it would be out of place.

class QCoreApplication;

namespace mervane::app {

// Installs Qt's French translations (qtbase_fr.qm, from the folder Qt was built to read them
// from) into app. Returns false when they are not there, in which case Qt's texts stay English.
bool installQtFrenchTranslations(QCoreApplication& app);

} // namespace mervane::app
