#pragma once
// One window per answers file: two windows on the same file would each save over the other's
// answers. The first start holds a lock named after the file and listens on a local socket of the
// same name; a second start finds the lock held, asks the first to come to the front and ends. The
// lock goes with the process that holds it (app/instancelock.h): one whose owner is gone (killed,
// crashed) is taken over whatever its file holds. Both live in a folder only this user
// can write in: the user's runtime folder, else one of the program's own in its data folder.

#include "app/instancelock.h"
#include "app/localchannel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace forms {
class Form;
}

namespace mervane::app {

class SingleInstance : public QObject {
public:
    // Takes the lock for answersPath, when it can.
    explicit SingleInstance(const QString& answersPath);
    ~SingleInstance() override;

    // True when this run holds the lock (or no lock can be had at all, in which case the program
    // runs as it always did rather than not at all).
    bool isFirst() const { return m_first; }
    // Something other than a lock file of ours stands in the lock's place (a symbolic link, a
    // folder): it is neither followed nor replaced, and the program does not start. The message
    // says where and what; empty otherwise.
    QString refusal() const { return m_refusal; }
    // For a second run: asks the first one to come to the front. False when it did not answer.
    bool bringFirstToFront();
    // For the first run: called, from the event loop, whenever a later start asks.
    void onRaiseRequest(std::function<void()> raise);
    // For the first run, once its window closes: no more calls, and the socket's descriptors
    // given back for the closing save and its box. The lock stays held to the end.
    void stopListening() { m_listener.close(); }
    // For the first run, while the player is asked what to do with answers a closing save could
    // not keep: calls are taken again, so that a later start brings the question forward.
    // Nothing when it never listened.
    void resumeListening();

private:
    QString socketPath() const; // where the first run listens
    void listen();              // says in the log when it cannot

    QString m_name;
    QString m_folder; // where the lock and the socket are; empty when there is none
    std::unique_ptr<InstanceLock> m_lock;
    LocalListener m_listener;
    bool m_first = true;
    bool m_listens = false; // this run holds the lock and listens while its window is open
    QString m_refusal;
};

// The file this program saves its answers to (where the program keeps them, see
// window/savedlocation.h), found without making any folder.
QString answersFileOfThisProgram();

// Says why the lock was refused; the status to end with.
int refuseToStart(const SingleInstance& instance);
// The second run's side: asks the first window to the front and says so; the status to end with.
int raiseRunningWindow(SingleInstance& instance);
// The first run's side: the window to the front, restored if it was minimized.
void raiseWindow(forms::Form& form);

} // namespace mervane::app
