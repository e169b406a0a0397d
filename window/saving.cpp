// Saving the answers as the player goes, and what happens when a save fails: at closing the
// player is asked, with nobody to ask the data folder is tried and the log told.
#include "window/frmtalbry.h"

#include "engine/savedanswers.h"
#include "forms/commands.h"
#include "forms/msgbox.h"
#include "window/design.h"
#include "window/savefailure.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace mervane::window {

namespace {

// The choices of the box, in this order.
enum Choice { RetryChoice, DataFolderChoice, QuitChoice };

FailedSaveChoice askInMessageBox(forms::Form& owner, const FailedSave& failure) {
    QStringList choices{QStringLiteral("Réessayer")};
    if (!failure.dataFolder.isEmpty())
        choices.append(QStringLiteral("Enregistrer dans mon dossier de données"));
    choices.append(QStringLiteral("Quitter sans enregistrer"));
    const QString detail =
        failure.dataFolder.isEmpty()
            ? QStringLiteral("Libérez de la place ou corrigez le problème, puis réessayez.")
            : QStringLiteral("Dans votre dossier de données, elles iraient dans %1.")
                  .arg(QDir::toNativeSeparators(failure.dataFolder));
    // Escape tries again: the one choice that can lose nothing.
    const int chosen =
        forms::msgBox(owner, forms::MsgBoxIcon::Warning,
                      failedSaveMessage(failure.path, failure.error), detail, choices, 0, 0);
    if (chosen == 0)
        return FailedSaveChoice::Retry;
    if (chosen == int(choices.size()) - 1)
        return FailedSaveChoice::QuitWithoutSaving;
    return FailedSaveChoice::SaveInDataFolder;
}

// Where the answers may go instead of path; empty when path is already there.
QString otherThan(const QString& path, const QString& instead) {
    return instead.isEmpty() ||
                   QFileInfo(instead).absoluteFilePath() == QFileInfo(path).absoluteFilePath()
               ? QString()
               : instead;
}

} // namespace

FileWrite FrmTalbry::writeAnswersTo(const QString& path, const QStringList& answers) const {
    if (path.isEmpty())
        return {false, NoDataFolder};
    // Folders are made in the data folder only: a program folder that went away (a USB stick
    // pulled) is not made again elsewhere, on whatever disk holds its mount point.
    if (path == savedAnswersInsteadPath() ||
        (saveLocations().writeInDataFolder && path == savedAnswersPath()))
        QDir().mkpath(QFileInfo(path).path());
    // Whether an all-empty window is worth a file is the window's decision (a start-over is).
    return m_options.writeAnswers ? m_options.writeAnswers(path, answers)
                                  : replaceSavedAnswers(path, answers);
}

// Called after every judgement. A save here is what keeps the answers when the program cannot
// reach its normal end (the display gone, the machine switched off): at most the field being
// typed in is lost. The same rule as at closing decides whether a file is written at all.
void FrmTalbry::saveAsYouPlay() {
    if (!m_loaded)
        return;
    const QStringList answers = fieldTexts();
    if (answers == m_lastSaved || !hasAnyAnswer(answers))
        return;
    saveInBackground(answers);
}

// The save of a game under way: no box, whatever happens (see below).
void FrmTalbry::saveInBackground(const QStringList& answers) {
    const QString path = savedAnswersPath();
    const FileWrite result = writeAnswersTo(path, answers);
    if (result) {
        m_lastSaved = answers;
        showBackgroundSaveFailed(false);
        return;
    }
    // No box while playing: it would come back at every answer as long as the disk stays full.
    // The title says it and the log names the reason once; closing asks the player.
    if (result.error != m_backgroundError)
        logLine(failedSaveMessage(path, result.error));
    m_backgroundError = result.error;
    showBackgroundSaveFailed(true);
}

void FrmTalbry::showBackgroundSaveFailed(bool failed) {
    if (!failed)
        m_backgroundError = -1;
    // The window system adds the application's name after a title that does not end with it
    // already: this one does, so the name shows once.
    const QString caption = design::frmTalbryDesign().form.caption;
    setCaption(failed ? QStringLiteral("Réponses non enregistrées — ") + caption : caption);
}

bool FrmTalbry::saveAskingThePlayer(const QStringList& answers) {
    const QString instead = savedAnswersInsteadPath();
    QString path = savedAnswersPath();
    for (;;) {
        const FileWrite result = writeAnswersTo(path, answers);
        if (result)
            return true;
        const FailedSave failure{path, result.error, otherThan(path, instead)};
        const FailedSaveChoice choice = askAfterFailedSave(failure);
        // Told to stop while the player was asked: the box is gone, and nobody is left to ask.
        if (!m_attended)
            return saveUnattended(answers);
        switch (choice) {
        case FailedSaveChoice::Retry:
            break;
        case FailedSaveChoice::SaveInDataFolder:
            if (!failure.dataFolder.isEmpty())
                path = failure.dataFolder;
            break;
        case FailedSaveChoice::QuitWithoutSaving:
            // The answers are not kept: the status says so, as after any save that failed.
            logLine(failedSaveMessage(path, result.error) +
                    QStringLiteral(" Le joueur a choisi de quitter sans enregistrer."));
            return false;
        }
    }
}

FailedSaveChoice FrmTalbry::askAfterFailedSave(const FailedSave& failure) {
    const auto& asking = m_options.askingAfterFailedSave;
    // Told once the question is up: the loop that waits for the answer runs this first, after
    // the question is shown. A question answered before its loop ran is not told at all.
    auto askedNow = std::make_shared<bool>(false);
    if (asking)
        forms::later(*this, [&asking, askedNow] {
            if (!std::exchange(*askedNow, true))
                asking(true);
        });
    const FailedSaveChoice choice = m_options.askAfterFailedSave
                                        ? m_options.askAfterFailedSave(failure)
                                        : askInMessageBox(*this, failure);
    if (std::exchange(*askedNow, true) && asking)
        asking(false);
    return choice;
}

bool FrmTalbry::saveUnattended(const QStringList& answers) {
    const QString path = savedAnswersPath();
    const FileWrite result = writeAnswersTo(path, answers);
    if (result)
        return true;
    logLine(failedSaveMessage(path, result.error));
    const QString dataPath = otherThan(path, savedAnswersInsteadPath());
    if (dataPath.isEmpty())
        return false;
    const FileWrite instead = writeAnswersTo(dataPath, answers);
    if (!instead) {
        logLine(failedSaveMessage(dataPath, instead.error));
        return false;
    }
    logLine(QStringLiteral("Vos réponses ont été enregistrées dans %1 à la place.")
                .arg(QDir::toNativeSeparators(dataPath)));
    return true;
}

} // namespace mervane::window
