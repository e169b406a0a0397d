#pragma once
// What assistive technology hears of the window: French names and descriptions for the answer
// fields, the verdicts and the header, the site label as a link, every label's caption as its
// text.

#include <QString>

namespace mervane::window {

class FrmTalbry;

// Names and describes the controls; called once the controls exist.
void nameForAccessibility(FrmTalbry& form);

// The verdict reads "Verdict : " and its caption, and the answer field's description is its
// quote's dialogue followed by the verdict: called whenever the verdict changes.
void describeVerdict(FrmTalbry& form, int quote);

// The header's count and code are named with what they show: called whenever they change.
void describeScore(FrmTalbry& form);

// After a judgement of the player's: a verdict it changed is said at once, with the count if it
// changed too.
void announceJudgement(FrmTalbry& form, int quote, const QString& verdictBefore,
                       const QString& countBefore);

} // namespace mervane::window
