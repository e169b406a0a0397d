// Start-up and shut-down of the window, and its side of the saved answers file.
#include "frmtalbry.h"

#include "content.h"
#include "layout.h"
#include "savedanswers.h"

#include <exception>

namespace mervane::window {

void FrmTalbry::Form_Load() {
    Answers = BuildAnswers(content::answerStore(), content::storeKeys());
    const QStringList SavedAnswers = ReadSavedAnswers();
    Codes = BuildCodes(content::codeStore(), content::storeKeys());
    PlaceSavedAnswers(SavedAnswers);

    MinWidth = 7000;
    MaxWidth = 13410;
    MinHeight = 1890;
    StartHeight = 10410;
    // Form_Resize turns this into the centred default window and lays it out.
    setWindowState(forms::WindowState::Maximized);

    // Wheel hook: once the wheel control lands, arm an error handler here, take the current
    // thread's identifier and install the hook, keeping the handle as it comes (zero included).
    // If one of those calls fails, Wheel.unHook() and end at once with forms::endNow, so that no
    // Unload runs and nothing is saved.
}

void FrmTalbry::Form_Unload([[maybe_unused]] qint16& Cancel) {
    try {
        if (hasAnyAnswer(fieldTexts()))
            WriteSavedAnswers();
    } catch (const std::exception&) {
        // Saving is abandoned without a word; the engine's write is atomic, so an earlier file
        // stays whole.
    }
    // Wheel hook: Wheel.unHook() goes here, after the save whatever became of it.
}

QStringList FrmTalbry::ReadSavedAnswers() const {
    // A file that exists but cannot be read throws; no handler is armed here, so the error box
    // ends the program before anything could overwrite the file.
    return readSavedAnswers(savedAnswersPath());
}

void FrmTalbry::PlaceSavedAnswers(const QStringList& SavedAnswers) {
    for (int q = 1; q <= QuoteCount; ++q) {
        Txt(q).setText(q <= SavedAnswers.size() ? SavedAnswers.at(q - 1) : QString());
        EvaluateAnswer(q);
    }
}

void FrmTalbry::WriteSavedAnswers() const {
    // A failed save leaves the previous file intact and is not reported, as at any other error
    // while unloading.
    writeSavedAnswers(savedAnswersPath(), fieldTexts());
}

} // namespace mervane::window
