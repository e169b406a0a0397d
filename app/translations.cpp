/*
 * Loads Qt's French base texts from Qt's own translations folder and installs them in the
 * application.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mervane::app {

bool installQtFrenchTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load leaves nothing to install, so the translator goes now.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace mervane::app
