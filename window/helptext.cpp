/*
 * Builds the rich-text strings for the help and about boxes by joining literals with a few
 * run-time values. Two-column rows all come from one helper, so the verdict table and the key
 * table share a layout. Nothing is stored: each call composes its string afresh, and the only
 * outside input is the path of the saved answers.
 */
#include "window/helptext.h"

#include "window/site.h"

#include <QDir>

namespace mervane::window {

namespace {

// Both arguments go into the markup unescaped, so a caller with text containing < or & must escape
// it first. The two-argument arg() fills both places in one pass, so a %1 inside name would not be
// replaced by meaning.
QString row(const QString& name, const QString& meaning) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;%2</td></tr>").arg(name, meaning);
}

} // namespace

QString helpHeading() {
    return QStringLiteral("Retrouvez le film dont vient chaque réplique.");
}

QString helpText(const QString& savedPath) {
    // Keeps each number on the same line as its % sign when the table cell wraps.
    const QString nbsp = QStringLiteral("\u00a0");
    // The closing arg() binds to the last literal only, so its %1 is the sole placeholder it sees,
    // not the % signs in the rows above. The path is escaped because a folder named "A&B" would
    // otherwise be read as markup. The 30 and the 90, 80 and 70 limits are typed in as text, so
    // they must be changed by hand if the scoring changes.
    return QStringLiteral("<p>Tapez le titre du film dans le champ blanc à droite de la réplique, "
                          "puis appuyez sur Entrée (quitter le champ le fait juger aussi). Les "
                          "majuscules et les espaces autour ne comptent pas ; une bonne réponse "
                          "est remplacée par le titre usuel du film.</p>") +
           QStringLiteral("<p><b>Les verdicts</b></p><table>") +
           row(QStringLiteral("Correct"), QStringLiteral("un des titres acceptés (en vert)")) +
           row(QStringLiteral("Quasiment"), QStringLiteral("très proche : 90") + nbsp +
                                                QStringLiteral("% de ressemblance ou plus")) +
           row(QStringLiteral("Presque"),
               QStringLiteral("proche : de 80 à 89") + nbsp + QStringLiteral("%")) +
           row(QStringLiteral("à peu près"),
               QStringLiteral("de 70 à 79") + nbsp + QStringLiteral("%")) +
           row(QStringLiteral("Faux"), QStringLiteral("ce n'est pas ce film")) +
           row(QStringLiteral("?"), QStringLiteral("pas encore de réponse")) +
           QStringLiteral("</table><p>Le haut de la fenêtre compte vos bonnes réponses sur 30 et "
                          "donne un code qui valide ce score sur le classement permanent de ") +
           SiteName + QStringLiteral(".</p><p><b>Les touches</b></p><table>") +
           row(QStringLiteral("Entrée"), QStringLiteral("juger la réponse")) +
           row(QStringLiteral("Tab, Maj+Tab"), QStringLiteral("réponse suivante, précédente")) +
           row(QStringLiteral("Ctrl+C"), QStringLiteral("copier le code, quand vous l'avez "
                                                        "sélectionné")) +
           row(QStringLiteral("Ctrl+N"), QStringLiteral("recommencer une partie")) +
           row(QStringLiteral("F1"), QStringLiteral("cette aide")) +
           row(QStringLiteral("Ctrl+Q, Ctrl+W"), QStringLiteral("quitter")) +
           row(QStringLiteral("Clic droit en haut"),
               QStringLiteral("recommencer, l'aide, la version")) +
           QStringLiteral("</table><p><b>Vos réponses</b> sont enregistrées à chaque réponse et en "
                          "quittant, dans %1, et reprises au démarrage suivant.</p>")
               .arg(QDir::toNativeSeparators(savedPath).toHtmlEscaped());
}

QString aboutHeading() {
    // MERVANE_VERSION must expand to a string literal, as QStringLiteral takes nothing else.
    return QStringLiteral("Mervane ") + QStringLiteral(MERVANE_VERSION);
}

QString aboutText() {
    // The <br> needs a rich-text display; shown as plain text, it would appear as typed.
    return QStringLiteral("Quiz de répliques de films français.<br>Site : ") + SiteAddress;
}

} // namespace mervane::window
