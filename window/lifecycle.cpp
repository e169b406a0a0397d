// Start-up and shut-down of the window, and its side of the saved answers file.
#include "window/frmtalbry.h"

#include "content/content.h"
#include "engine/savedanswers.h"
#include "forms/fatal.h"
#include "forms/usercontrol.h"
#include "platform/apierror.h"
#include "wheel/wheeldcl.h"
#include "window/layout.h"
#include "window/savefailure.h"

#include <QDir>
#include <QScopeGuard>

#include <exception>

namespace mervane::window {

void FrmTalbry::Form_Load() {
    Answers = BuildAnswers(content::answerStore(), content::storeKeys());
    const QStringList SavedAnswers = ReadSavedAnswers();
    Codes = BuildCodes(content::codeStore(), content::storeKeys());
    PlaceSavedAnswers(SavedAnswers);
    // From here on every judgement that changes a field saves (saving.cpp); placing the file's
    // own answers changes nothing worth writing back before the player does.
    m_lastSaved = fieldTexts();
    m_loaded = true;
    // A new game: the header says, discreetly, where the help is, until the first answer.
    m_hintShown = !hasAnyAnswer(m_lastSaved);
    LblAide.setVisible(m_hintShown);

    MinWidth = 7000;
    MaxWidth = 13410;
    MinHeight = 1890;
    StartHeight = 10410;
    // Form_Resize turns this into the centred default window and lays it out.
    setWindowState(forms::WindowState::Maximized);

    // Last, the wheel. A hook the system refuses leaves a zero handle and no wheel, unnoticed; a
    // system function that cannot be called ends the program here, before anything is saved.
    WheelDcl::setWheel(&Wheel);
    try {
        WheelDcl::installHook();
    } catch (const platform::ApiError&) {
        // Called by name, as the control's methods are; a control that cannot take the call is
        // the framework's error, in its error box.
        forms::callByName(Wheel, "unHook");
        forms::endNow(1);
    }
}

void FrmTalbry::Form_Unload([[maybe_unused]] qint16& Cancel) {
    // The save below is the last; judgements raised while the window goes away save nothing.
    m_loaded = false;
    m_unloading = true;
    const auto unloaded = qScopeGuard([this] { m_unloading = false; });
    if (m_options.closing)
        m_options.closing();
    try {
        // With every field empty the file stays as it was, unless the player started over and
        // that empty game has not reached the file yet (its save failed).
        const QStringList answers = fieldTexts();
        if (hasAnyAnswer(answers) || (m_startedOver && answers != m_lastSaved))
            WriteSavedAnswers();
    } catch (const std::exception& error) {
        // The engine's write is atomic, so an earlier file stays whole; the log says why the
        // answers were not kept.
        logLine(QStringLiteral("Vos réponses n'ont pas pu être enregistrées : %1")
                    .arg(QString::fromLocal8Bit(error.what())));
        m_unloadStatus = 1;
    }
    // After the save, whatever became of it. The control removes the hook once more when it is
    // destroyed; that second removal fails harmlessly. A control that cannot take the call by
    // name is not a failed save: it reaches the framework's error box.
    forms::callByName(Wheel, "unHook");
}

QStringList FrmTalbry::ReadSavedAnswers() const {
    recoverInterruptedSaves();
    // A file that exists but cannot be read throws; no handler is armed here, so the error box
    // ends the program before anything could overwrite the file.
    return readSavedAnswers(savedAnswersSource());
}

void FrmTalbry::recoverInterruptedSaves() const {
    bool recovered = false;
    const SaveLocations places = saveLocations();
    for (const QString& path : {places.write, places.instead}) {
        if (path.isEmpty())
            continue;
        if (const QString taken = recoverLeftoverTemporaries(path); !taken.isEmpty()) {
            recovered = true;
            logLine(QStringLiteral("Les réponses d'un enregistrement interrompu ont été reprises "
                                   "de %1 dans %2.")
                        .arg(QDir::toNativeSeparators(taken), QDir::toNativeSeparators(path)));
        }
    }
    // A file that was brought up to date may change which one start-up reads.
    if (recovered)
        m_locations.reset();
}

void FrmTalbry::PlaceSavedAnswers(const QStringList& SavedAnswers) {
    for (int q = 1; q <= QuoteCount; ++q) {
        Txt(q).setText(q <= SavedAnswers.size() ? SavedAnswers.at(q - 1) : QString());
        EvaluateAnswer(q);
    }
}

void FrmTalbry::WriteSavedAnswers() {
    // A failed save leaves the previous file intact. It is never passed over in silence: the
    // player is asked what to do, or, with nobody to ask, the data folder is tried and the log
    // told (saving.cpp).
    const QStringList answers = fieldTexts();
    if (!(m_attended ? saveAskingThePlayer(answers) : saveUnattended(answers)))
        m_unloadStatus = 1;
}

int FrmTalbry::unloadUnattended() {
    m_attended = false;
    if (!m_unloading)
        unload();
    return m_unloadStatus;
}

} // namespace mervane::window
