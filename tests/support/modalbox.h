#pragma once
// Answers the next message box that the code under test opens, as the player would: watches for
// it from the event loop (the box runs its own), notes what it shows, then lets answer press
// its keys or buttons. Made before the action that opens the box.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace mervane::testing {

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QString detail;
    QStringList buttons; // in the order shown
    QString defaultButton;
    QString accessibleName;
    Qt::TextInteractionFlags interaction;
};

class ModalBoxAnswer : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QMessageBox& box)>;
    explicit ModalBoxAnswer(Answer answer);

    const SeenBox& box() const { return m_seen; }

    // Answers: a key, or a click on the button whose text is given.
    static Answer key(Qt::Key key);
    static Answer click(const QString& button);

private:
    void look();

    Answer m_answer;
    SeenBox m_seen;
    QTimer m_timer;
};

} // namespace mervane::testing
