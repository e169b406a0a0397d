#pragma once
// The quiz window: its controls in their design places, its handlers (named after their control
// and event: Form_Load, Txt_KeyPress, VScroll_Change, ...), and the private routines that judge
// an answer and bring the verdict and the header up to date.

#include "engine/atomicfile.h"
#include "engine/tables.h"
#include "forms/controlarray.h"
#include "forms/controls.h"
#include "forms/fatal.h"
#include "forms/form.h"
#include "platform/hooks.h"
#include "platform/shell.h"
#include "wheel/wheelctl.h"
#include "window/savedlocation.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace mervane::window {

struct Layout;

// A picture box as the container of the controls placed in it; passing the box itself would
// pick its (deleted) copy constructor.
inline forms::Container& inside(forms::PictureBox& box) {
    return box;
}

// Writes the 30 answers to a file, atomically; says why when it could not.
using AnswersWriter = std::function<FileWrite(const QString& path, const QStringList& answers)>;

// The save at closing failed: what the player is asked, and what they may answer.
struct FailedSave {
    QString path;       // where it failed
    int error = 0;      // the system's reason (errno), 0 when none was given
    QString dataFolder; // where the answers may go instead; empty when that is where it failed
};
enum class FailedSaveChoice { Retry, SaveInDataFolder, QuitWithoutSaving };
using FailedSaveQuestion = std::function<FailedSaveChoice(const FailedSave&)>;

// Where the window finds its surroundings and the system; tests replace them. Whatever is left
// empty is the real one.
struct FrmTalbryOptions {
    std::optional<QString> programFolder;       // default: the running program's folder
    std::optional<QString> programName;         // default: its file name without extension
    QSizeF screenSize;                          // twips; empty: the real screen
    AnswersWriter writeAnswers = {};            // default: the engine's replaceSavedAnswers
    FailedSaveQuestion askAfterFailedSave = {}; // default: a message box over the window
    platform::HookApi hooks = {};               // the wheel hook's system calls, each on its own
    platform::ShellExecuteFn shellExecute = {}; // the site label's open
    forms::FatalHandler fatal = {};             // an uncaught error: the error box, then the end
    forms::EndHandler end = {};                 // the end at once (start-up's failed hook)
    // Called as the window starts to unload, before the last save: gives back what the program
    // holds only while it runs, so that at its descriptor limit the save and its box still can
    // open what they need.
    std::function<void()> closing = {};
    // Called with true once the player is being asked what to do with answers the closing save
    // could not keep (the question is on the screen), with false as the question goes: in
    // between, what closing gave back may be taken again.
    std::function<void(bool asking)> askingAfterFailedSave = {};
};

class FrmTalbry : public forms::Form {
    // The first member: in force while the controls are built, work and go.
    forms::EndingsInForce m_endings;

public:
    explicit FrmTalbry(FrmTalbryOptions options = {});
    ~FrmTalbry() override;

    // The controls, named and nested as the design has them. Declaration order is creation
    // order, which is also drawing order among siblings.
    WheelCtl Wheel{*this};
    forms::PictureBox ZoneT1{*this};
    forms::PictureBox ZoneT2{inside(ZoneT1)};
    forms::Label LblNbR{inside(ZoneT2)};
    forms::Label LblTxt4{inside(ZoneT2)};
    forms::Label LblTxt1{inside(ZoneT2)};
    forms::Label LblCode{inside(ZoneT2)};
    forms::Label LblTitre{inside(ZoneT2)};
    forms::Label LblSite{inside(ZoneT2)};
    forms::Label LblAide{inside(ZoneT2)}; // the first start's hint: F1 opens the help
    forms::VScrollBar VScroll{*this};
    forms::PictureBox ZoneP1{*this};
    forms::PictureBox ZoneP2{inside(ZoneP1)};
    // Per quote, 1..30.
    forms::ControlArray<forms::Shape> CadreP;
    forms::ControlArray<forms::PictureBox> CadreT;
    forms::ControlArray<forms::Shape> CadreR;
    forms::ControlArray<forms::Label> No;
    forms::ControlArray<forms::TextBox> Txt;
    forms::ControlArray<forms::Label> Retour;
    // Per dialogue line, 1..44.
    forms::ControlArray<forms::Label> Trt;
    forms::ControlArray<forms::Label> Pfx;

    // Size limits in twips, set by Form_Load before the first layout.
    qint16 MinWidth = 0;
    qint16 MaxWidth = 0;
    qint16 MinHeight = 0;
    qint16 StartHeight = 0;

    // Event handlers, bound in the constructor; public so that tests and benchmarks can run one
    // directly.
    void Form_Load();
    void Form_Resize();
    void Form_Unload(qint16& Cancel);
    void Txt_KeyPress(int Index, qint16& KeyAscii);
    void Txt_LostFocus(int Index);
    void Txt_GotFocus(int Index);
    void CadreT_Click(int Index);
    void VScroll_Change();
    void VScroll_Scroll();
    void LblSite_Click();
    void Wheel_WheelRotate(qint32& Delta, qint32& Shift, qint32& x, qint32& y);

    // The player's commands beyond the quiz's own rules (playercommands.cpp): Ctrl+N and the
    // header's menu start over after asking; F1 and the menu show the help, the menu the
    // program's version; Ctrl+Q and Ctrl+W close the window as its close button does.
    void startOver();
    void showHelp();
    void showAbout();

    // The saved answers file, decided once, at the first use (start-up), for the whole run: where
    // saves go (empty when that is a data folder there is none of), where they may go instead
    // when that fails (empty when nowhere else), and where start-up reads.
    QString savedAnswersPath() const;
    QString savedAnswersInsteadPath() const;
    QString savedAnswersSource() const;

    // Unloads with nobody to ask (a signal, the end of the session, the window destroyed): a
    // failed save goes to the data folder instead, and what could not be saved is written to
    // standard error. Returns the status the program should end with: 0 when the answers are
    // kept, 1 when they could not be saved anywhere.
    // Called while an unload is under way (a stop that comes while the player is asked), it
    // lets that unload go on unattended and returns the status known so far.
    int unloadUnattended();
    // 0 while the answers were kept at every unload so far, 1 once they could not be saved.
    int unloadStatus() const { return m_unloadStatus; }

private:
    void buildControls();
    void bindEvents();
    void bindNavigation();
    void applyLayout(const Layout& layout);
    void bindPlayerCommands();
    void showFocusFrame(int quote, bool shown);
    void followScore(int count);
    void congratulate();
    void siteNotOpened();

    void EvaluateAnswer(int n);
    void ShowVerdict(int n, qint16 s);
    void UpdateScore();

    QStringList ReadSavedAnswers() const;
    // The temporaries a save cut off by a kill left behind: the newest whole one becomes the file
    // when it is newer, and all are removed (engine/savedanswers.h).
    void recoverInterruptedSaves() const;
    void PlaceSavedAnswers(const QStringList& SavedAnswers);
    void WriteSavedAnswers();
    QStringList fieldTexts() const;

    // Saving as the player goes, and what happens when a save fails (saving.cpp).
    FileWrite writeAnswersTo(const QString& path, const QStringList& answers) const;
    void saveAsYouPlay();
    void saveInBackground(const QStringList& answers);
    void showBackgroundSaveFailed(bool failed);
    bool saveAskingThePlayer(const QStringList& answers);
    FailedSaveChoice askAfterFailedSave(const FailedSave& failure);
    bool saveUnattended(const QStringList& answers);

    const SaveLocations& saveLocations() const;

    FrmTalbryOptions m_options;
    mutable std::optional<SaveLocations> m_locations; // decided at the first use
    bool m_loaded = false;      // saving as the player goes starts once the file has been placed
    bool m_attended = true;     // a player is there to be asked when the save at closing fails
    int m_unloadStatus = 0;     // see unloadUnattended
    bool m_unloading = false;   // within Form_Unload
    QStringList m_lastSaved;    // the fields as the last save (or the start-up) left them
    int m_count = 0;            // the count as the header last showed it
    bool m_hintShown = false;   // LblAide is up: a new game without an answer yet
    bool m_startedOver = false; // the player started over: an empty game is worth saving
    int m_backgroundError = -1; // reason of the failing background save; -1 while saves succeed
    AnswerTable Answers;
    CodeTable Codes;
};

} // namespace mervane::window
