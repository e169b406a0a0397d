// Judging an answer on screen: the field, its verdict and the header's count and code.
#include "window/frmtalbry.h"

#include "content/content.h"
#include "engine/judge.h"
#include "engine/verdict.h"
#include "window/accessibility.h"
#include "window/design.h"
#include "window/layout.h"

#include <QColor>

namespace mervane::window {

void FrmTalbry::Txt_KeyPress(int Index, qint16& KeyAscii) {
    if (KeyAscii == forms::KeyAsciiEnter) {
        // Zeroed through the reference, so the caller gets back no character for this Enter.
        KeyAscii = 0;
        EvaluateAnswer(Index);
    }
}

void FrmTalbry::Txt_LostFocus(int Index) {
    EvaluateAnswer(Index);
}

// Both captions are read first because the calls below overwrite them, and the announcement needs
// the old values. ShowVerdict must precede UpdateScore, which counts from the verdict captions on
// screen.
void FrmTalbry::EvaluateAnswer(int n) {
    const QString verdictBefore = Retour(n).caption();
    const QString countBefore = LblNbR.caption();
    const Judgement judgement = judgeAnswer(Answers, n, Txt(n).text());
    Txt(n).setText(judgement.text);
    ShowVerdict(n, judgement.score);
    UpdateScore();
    // The saved answers judged at start are no news to anyone.
    if (m_loaded)
        announceJudgement(*this, n, verdictBefore, countBefore);
    // Comes after setText, so the fields already hold the judged text, not what was typed.
    saveAsYouPlay();
}

// Caption and surrounding frame get the same colour, so they look like one box. The description
// comes last, once the new caption is in place.
void FrmTalbry::ShowVerdict(int n, qint16 s) {
    const Verdict verdict = verdictFor(s);
    const QColor colour = design::colourOf(verdict.colour);
    Retour(n).setCaption(verdict.caption);
    Retour(n).setBackColor(colour);
    Retour(n).setBold(verdict.bold);
    CadreR(n).setFillColor(colour);
    describeVerdict(*this, n);
}

// No separate tally is kept: the score is recounted from every caption, so judging a field twice
// cannot count it twice.
void FrmTalbry::UpdateScore() {
    QStringList captions;
    captions.reserve(QuoteCount);
    // Quotes are numbered from 1 but the list from 0: quote 1 lands at index 0.
    for (int q = 1; q <= QuoteCount; ++q)
        captions.append(Retour(q).caption());
    const int c = countCorrect(captions);
    // The fields matter only to the full-score code.
    const HeaderState header = headerFor(c, Codes, c == QuoteCount ? fieldTexts() : QStringList(),
                                         content::codeMultiplier());
    LblNbR.setCaption(header.count);
    LblTxt1.setVisible(header.codeVisible);
    LblCode.setVisible(header.codeVisible);
    LblCode.setCaption(header.code);
    describeScore(*this);
    followScore(c);
}

} // namespace mervane::window
