#pragma once
// What assistive technology hears of the window: French names and descriptions for the answer
// fields, the verdicts and the header, the site label as a link, every label's caption as its
// text.

namespace forms {
class Label;
}

namespace mervane::window {

class FrmTalbry;

// Names and describes the controls; called once the controls exist.
void nameForAccessibility(FrmTalbry& form);

// The verdict's caption is its description: called whenever the caption changes.
void describeVerdict(forms::Label& verdict);

// The header's count and code are named with what they show: called whenever they change.
void describeScore(FrmTalbry& form);

} // namespace mervane::window
